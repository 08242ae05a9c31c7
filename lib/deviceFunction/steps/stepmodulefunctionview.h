#pragma once

// A drive function view built from step pages: one step container in a
// "widgetPageHost" host, filled from the module's layout. Upload and
// Download act on the current page.

#include "devicefunctionbaseview.h"
#include "devicefunctionmodulelayout.h"

namespace ZELStudio {

class DeviceFunctionStepContainer;

class StepModuleFunctionView : public DeviceFunctionBaseView
{
    Q_OBJECT
public:
    StepModuleFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                           const SDeviceFunctionModuleLayout& layout, QWidget* parent = nullptr);

    void loadData() override;
    bool download() override;
    bool upload() override;
    void initLanguageText() override;
    void onlineState() override;
    void offlineState() override;
    void setDeviceName(const QString& name) override;

    DeviceFunctionStepContainer* stepContainer() const { return m_container; }
    QWidget* pageHost() const { return m_host; }

private:
    DeviceFunctionStepContainer* m_container = nullptr;
    QWidget* m_host = nullptr;
};

} // namespace ZELStudio
