#pragma once

// Which loop pages a drive model has. Only the K720T builds any.

#include <QString>

#include <memory>

namespace ZELStudio {

class BaseWizardViewer;

class DeviceLoop
{
public:
    virtual ~DeviceLoop() = default;
    // A new page without parent for the page name, or null.
    virtual BaseWizardViewer* buildLoopView(const QString& page) = 0;
};

class ServoK720TLoop : public DeviceLoop
{
public:
    ~ServoK720TLoop() override = default;
    BaseWizardViewer* buildLoopView(const QString& page) override;
};

class LoopFactory
{
public:
    std::shared_ptr<DeviceLoop> createLoop(const QString& model) const;
};

} // namespace ZELStudio
