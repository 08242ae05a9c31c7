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
    VELMORA_STEP_MODULE_FUNCTIONS_IMPL(View, Factory, create, version, build, traits,                               \
                                       std::shared_ptr<HardwareConfiguration>)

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
