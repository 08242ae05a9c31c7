#include "protectionmodules.h"

#include "basedevicefunctionsteppageview.h"

#include <QCoreApplication>

namespace ZELStudio {

const SProtectionModuleTraits& limitValueModuleTraits()
{
    static const SProtectionModuleTraits traits{
        "limitvalue", "LimitValueFunctionView", QT_TRANSLATE_NOOP("LimitValueFunctionView", "Limit Value"),
        "BaseLimitValueFunctionView initStepContainer failed, device=%1",
        {QStringLiteral("limitvalue.position"), QStringLiteral("limitvalue.velocity"),
         QStringLiteral("limitvalue.current"), QStringLiteral("limitvalue.runaway")}};
    return traits;
}

const SProtectionModuleTraits& currentFoldbackModuleTraits()
{
    static const SProtectionModuleTraits traits{
        "currentfoldback", "CurrentFoldbackFunctionView",
        QT_TRANSLATE_NOOP("CurrentFoldbackFunctionView", "Current Foldback"),
        "BaseCurrentFoldbackFunctionView initStepContainer failed, device=%1",
        {QStringLiteral("currentfoldback.drive"), QStringLiteral("currentfoldback.motor")}};
    return traits;
}

const SProtectionModuleTraits& powerStageModuleTraits()
{
    static const SProtectionModuleTraits traits{
        "powerstage", "PowerStageFunctionView", QT_TRANSLATE_NOOP("PowerStageFunctionView", "Power Stage"),
        "BasePowerStageFunctionView initStepContainer failed, device=%1",
        {QStringLiteral("powerstage.maincircuit"), QStringLiteral("powerstage.phaseloss")}};
    return traits;
}

#define VELMORA_PROTECTION_MODULE_IMPL(Base, View, Factory, create, version, build, traits)                          \
    Base::Base(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent)               \
        : ProtectionModuleFunctionView(deviceName, hw, traits(), parent)                                              \
    {                                                                                                               \
    }                                                                                                               \
    View::View(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent)               \
        : Base(deviceName, hw, parent)                                                                              \
    {                                                                                                               \
        setupModule(build(getHardwareConfiguration()));                                                             \
    }                                                                                                               \
    DeviceFunctionBaseView* Factory::create(const QString& deviceName, const QString& deviceType,                  \
                                            const QString& deviceId, const QString& version, QWidget* parent)       \
    {                                                                                                               \
        return createProtectionModuleView<View>(deviceName, deviceType, deviceId, version, parent);                 \
    }                                                                                                               \
    int version(std::shared_ptr<HardwareConfiguration> hardwareConfiguration)                                      \
    {                                                                                                               \
        return protectionModuleVersion(hardwareConfiguration);                                                      \
    }                                                                                                               \
    SDeviceFunctionModuleLayout build(int)                                                                          \
    {                                                                                                               \
        return builtinProtectionLayout(traits().builtinSteps, traits().navigationMode);                             \
    }                                                                                                               \
    SDeviceFunctionModuleLayout build(std::shared_ptr<HardwareConfiguration> hardwareConfiguration)                \
    {                                                                                                               \
        return protectionLayoutFor(hardwareConfiguration, traits());                                                  \
    }

VELMORA_PROTECTION_MODULE_IMPL(BaseLimitValueFunctionView, LimitValueFunctionView, LimitValueFunctionFactory,
                               createLimitValueFunctionView, getLimitValueVersion, buildLimitValueModuleLayout,
                               limitValueModuleTraits)
VELMORA_PROTECTION_MODULE_IMPL(BaseCurrentFoldbackFunctionView, CurrentFoldbackFunctionView,
                               CurrentFoldbackFunctionFactory, createCurrentFoldbackFunctionView,
                               getCurrentFoldbackVersion, buildCurrentFoldbackModuleLayout, currentFoldbackModuleTraits)
VELMORA_PROTECTION_MODULE_IMPL(BasePowerStageFunctionView, PowerStageFunctionView, PowerStageFunctionFactory,
                               createPowerStageFunctionView, getPowerStageVersion, buildPowerStageModuleLayout,
                               powerStageModuleTraits)
#undef VELMORA_PROTECTION_MODULE_IMPL

} // namespace ZELStudio
