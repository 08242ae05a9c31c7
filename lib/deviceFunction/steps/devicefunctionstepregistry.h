#pragma once

// Every page a step-page module can show, registered once under its step
// id ("<module key>.<step>") with its labels and a creator. Layouts refer
// to pages only by id; the module registry fills this registry when it is
// first built.

#include <QIcon>
#include <QMap>
#include <QString>

#include <functional>

class QWidget;

namespace ZELStudio {

class BaseDeviceFunctionStepPageView;

struct SDeviceFunctionStepDescriptor {
    QString id;
    QString title;
    QString tabTitle;
    QIcon icon;
    bool enabled = true;
    std::function<BaseDeviceFunctionStepPageView*(QWidget*)> creator;
};

class DeviceFunctionStepRegistry
{
public:
    static DeviceFunctionStepRegistry& instance();

    // An empty id or creator is ignored; an id registered again is replaced.
    void registerStep(const SDeviceFunctionStepDescriptor& descriptor);
    bool contains(const QString& id) const;
    SDeviceFunctionStepDescriptor descriptor(const QString& id) const;
    // A new page with its step id and title set, or null for an unknown or
    // disabled step; the caller owns the page.
    BaseDeviceFunctionStepPageView* create(const QString& id, QWidget* parent) const;

private:
    DeviceFunctionStepRegistry() = default;
    QMap<QString, SDeviceFunctionStepDescriptor> m_steps;
};

} // namespace ZELStudio
