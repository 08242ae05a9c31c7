#include "devicefunctionmoduleregistry.h"

#include "connector.h"
#include "loopmodules.h"
#include "protectionmodules.h"
#include "protectionsteps.h"
#include "qsingleton.h"
#include "stepmodulestandins.h"

namespace ZELStudio {

namespace {

using ModuleFactory = DeviceFunctionBaseView* (*)(const QString&, const QString&, const QString&, const QString&,
                                                  QWidget*);

DeviceFunctionModuleRegistry::Creator creatorOf(ModuleFactory factory)
{
    return [factory](const SDeviceFunctionCreateContext& context) -> DeviceFunctionBaseView* {
        if (!context.connector || !context.connector->slotData)
            return nullptr;
        const SlotStructure& slot = *context.connector->slotData;
        return factory(context.deviceName, slot.type, slot.id, slot.version, context.parent);
    };
}

} // namespace

DeviceFunctionModuleRegistry& DeviceFunctionModuleRegistry::instance()
{
    static DeviceFunctionModuleRegistry registry;
    return registry;
}

DeviceFunctionModuleRegistry::DeviceFunctionModuleRegistry()
{
    registerLimitValueSteps();
    registerCurrentFoldbackSteps();
    registerPowerStageSteps();
    registerFeedbackSteps();
    registerMotionUnitsSteps();
    registerReciprocatingMotionSteps();
    registerCurrentLoopSteps();
    registerSpeedLoopSteps();
    registerPositionLoopSteps();
    registerBuiltinModules();
}

void DeviceFunctionModuleRegistry::registerBuiltinModules()
{
    registerModule(60026, QStringLiteral(":/resource/images/verify.png"),
                   creatorOf(&LimitValueFunctionFactory::createLimitValueFunctionView));
    registerModule(60028, QStringLiteral(":/resource/images/ProjectTree/Overload.png"),
                   creatorOf(&CurrentFoldbackFunctionFactory::createCurrentFoldbackFunctionView));
    registerModule(60029, QStringLiteral(":/resource/images/ProjectTree/power_stage.png"),
                   creatorOf(&PowerStageFunctionFactory::createPowerStageFunctionView));
    registerModule(60030, QStringLiteral(":/resource/images/ProjectTree/feedback.png"),
                   creatorOf(&FeedbackFunctionFactory::createFeedbackFunctionView));
    registerModule(60031, QStringLiteral(":/resource/images/ProjectTree/global_variables.png"),
                   creatorOf(&MotionUnitsFunctionFactory::createMotionUnitsFunctionView));
    registerModule(60035, QStringLiteral(":/resource/images/app-switch.png"),
                   creatorOf(&ReciprocatingMotionFunctionFactory::createReciprocatingMotionFunctionView));
    registerModule(60032, QStringLiteral(":/resource/images/ProjectTree/current_ring.png"),
                   creatorOf(&CurrentLoopFunctionFactory::createCurrentLoopFunctionView));
    registerModule(60033, QStringLiteral(":/resource/images/ProjectTree/speed_ring.png"),
                   creatorOf(&SpeedLoopFunctionFactory::createSpeedLoopFunctionView));
    registerModule(60034, QStringLiteral(":/resource/images/ProjectTree/position_ring.png"),
                   creatorOf(&PositionLoopFunctionFactory::createPositionLoopFunctionView));
}

void DeviceFunctionModuleRegistry::registerModule(DEVICE_FUNCTION_ENUM id, const QString& iconPath,
                                                  const Creator& creator)
{
    if (!creator)
        return;
    m_modules.insert(id, SModuleRegistration{iconPath, creator});
}

bool DeviceFunctionModuleRegistry::isRegistered(DEVICE_FUNCTION_ENUM id) const
{
    return m_modules.contains(id);
}

QString DeviceFunctionModuleRegistry::iconPath(DEVICE_FUNCTION_ENUM id) const
{
    return m_modules.value(id).iconPath;
}

DeviceFunctionBaseView* DeviceFunctionModuleRegistry::tryCreate(const SDeviceFunctionCreateContext& context) const
{
    if (!context.connector)
        return nullptr;
    const int id = context.connector->moduleType.toInt(nullptr, 10);
    const auto it = m_modules.constFind(id);
    if (it == m_modules.constEnd())
        return nullptr;
    const Creator creator = it.value().creator;
    if (!creator)
        return nullptr;
    return creator(context);
}

} // namespace ZELStudio
