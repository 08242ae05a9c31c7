#include "commissioningfunctionfactories.h"

#include "connector.h"
#include "devicefunctionmoduleregistry.h"
#include "homefunctionview.h"
#include "loadestimationfunctionview.h"
#include "motorsettingsfunctionview.h"

namespace ZELStudio {

namespace {

// The description to build the window on (see projectFunctionDescription);
// null also when the version is not 0 or 1 (a version that is no number
// counts as 0).
std::shared_ptr<HardwareConfiguration> wizardDescription(const QString& deviceName, const QString& deviceType,
                                                         const QString& descriptionName, const QString& version)
{
    auto description = projectFunctionDescription(deviceName, deviceType, descriptionName, version);
    if (!description)
        return nullptr;
    const int number = version.toInt(nullptr, 10);
    if (number != 0 && number != 1)
        return nullptr;
    return description;
}

template <typename Window>
DeviceFunctionBaseView* createWizard(const QString& deviceName, const QString& deviceType,
                                     const QString& descriptionName, const QString& version, QWidget* parent)
{
    const auto description = wizardDescription(deviceName, deviceType, descriptionName, version);
    if (!description)
        return nullptr;
    auto* window = new Window(deviceName, description, parent);
    window->setAxisIndex();
    return window;
}

using Factory = DeviceFunctionBaseView* (*)(const QString&, const QString&, const QString&, const QString&, QWidget*);

void registerFactory(int id, const char* icon, Factory factory)
{
    DeviceFunctionModuleRegistry::instance().registerModule(
        id, QLatin1String(icon), [factory](const SDeviceFunctionCreateContext& context) -> DeviceFunctionBaseView* {
            const SlotStructure slot =
                context.connector && context.connector->slotData ? *context.connector->slotData : SlotStructure();
            return factory(context.deviceName, slot.type, slot.id, slot.version, context.parent);
        });
}

} // namespace

DeviceFunctionBaseView* LoadEstimationFunctionFactory::createLoadEstimationFunctionView(
    const QString& deviceName, const QString& deviceType, const QString& descriptionName, const QString& version,
    QWidget* parent)
{
    return createWizard<LoadEstimationFunctionView>(deviceName, deviceType, descriptionName, version, parent);
}

DeviceFunctionBaseView* HomeFunctionFactory::createHomeFunctionView(const QString& deviceName,
                                                                    const QString& deviceType,
                                                                    const QString& descriptionName,
                                                                    const QString& version, QWidget* parent)
{
    return createWizard<HomeFunctionView>(deviceName, deviceType, descriptionName, version, parent);
}

DeviceFunctionBaseView* MotorSettingsFunctionFactory::createMotorSettingsFunctionView(
    const QString& deviceName, const QString& deviceType, const QString& descriptionName, const QString& version,
    QWidget* parent)
{
    return createWizard<MotorSettingsFunctionView>(deviceName, deviceType, descriptionName, version, parent);
}

void registerCommissioningFunctions()
{
    registerFactory(60023, ":/resource/images/loadEst.png",
                    &LoadEstimationFunctionFactory::createLoadEstimationFunctionView);
    registerFactory(60025, ":/resource/images/home.png", &HomeFunctionFactory::createHomeFunctionView);
    registerFactory(60027, ":/resource/images/ProjectTree/module_configuration.png",
                    &MotorSettingsFunctionFactory::createMotorSettingsFunctionView);
}

} // namespace ZELStudio
