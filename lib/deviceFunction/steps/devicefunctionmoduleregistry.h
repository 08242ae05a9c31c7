#pragma once

// The step-page modules by drive function id: the project tree icon and a
// creator of the module's view. Building the registry registers every
// step page, so the step registry is complete before the first module
// view is made.

#include "projectfunctiondescription.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace ZELStudio {

class Connector;
class DeviceFunctionBaseView;
class HardwareConfiguration;

// Drive function ids as the connectors' moduleType gives them.
using DEVICE_FUNCTION_ENUM = int;

struct SDeviceFunctionCreateContext {
    QString deviceName;
    std::shared_ptr<Connector> connector;
    QWidget* parent = nullptr;
};

class DeviceFunctionModuleRegistry
{
public:
    using Creator = std::function<DeviceFunctionBaseView*(const SDeviceFunctionCreateContext&)>;
    struct SModuleRegistration {
        QString iconPath;
        Creator creator;
    };

    static DeviceFunctionModuleRegistry& instance();

    // An empty creator is ignored; a later registration of an id wins.
    void registerModule(DEVICE_FUNCTION_ENUM id, const QString& iconPath, const Creator& creator);
    bool isRegistered(DEVICE_FUNCTION_ENUM id) const;
    QString iconPath(DEVICE_FUNCTION_ENUM id) const;
    DeviceFunctionBaseView* tryCreate(const SDeviceFunctionCreateContext& context) const;

private:
    DeviceFunctionModuleRegistry();
    void registerBuiltinModules();

    QMap<DEVICE_FUNCTION_ENUM, SModuleRegistration> m_modules;
};

} // namespace ZELStudio
