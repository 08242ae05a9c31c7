#include "protectionmodules.h"

#include "basedevicefunctionsteppageview.h"

#include <QCoreApplication>

namespace ZELStudio {

const SProtectionModuleSpec& limitValueModuleSpec()
{
    static const SProtectionModuleSpec spec{
        "limitvalue", "LimitValueFunctionView", QT_TRANSLATE_NOOP("LimitValueFunctionView", "Limit Value"),
        "BaseLimitValueFunctionView initStepContainer failed, device=%1",
        {QStringLiteral("limitvalue.position"), QStringLiteral("limitvalue.velocity"),
         QStringLiteral("limitvalue.current"), QStringLiteral("limitvalue.runaway")}};
    return spec;
}

const SProtectionModuleSpec& currentFoldbackModuleSpec()
{
    static const SProtectionModuleSpec spec{
        "currentfoldback", "CurrentFoldbackFunctionView",
        QT_TRANSLATE_NOOP("CurrentFoldbackFunctionView", "Current Foldback"),
        "BaseCurrentFoldbackFunctionView initStepContainer failed, device=%1",
        {QStringLiteral("currentfoldback.drive"), QStringLiteral("currentfoldback.motor")}};
    return spec;
}

const SProtectionModuleSpec& powerStageModuleSpec()
{
    static const SProtectionModuleSpec spec{
        "powerstage", "PowerStageFunctionView", QT_TRANSLATE_NOOP("PowerStageFunctionView", "Power Stage"),
        "BasePowerStageFunctionView initStepContainer failed, device=%1",
        {QStringLiteral("powerstage.maincircuit"), QStringLiteral("powerstage.phaseloss")}};
    return spec;
}

#define VELMORA_PROTECTION_MODULE_IMPL(Base, View, Factory, create, version, build, spec)                          \
    Base::Base(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent)               \
        : ProtectionModuleFunctionView(deviceName, hw, spec(), parent)                                              \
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
        return builtinProtectionLayout(spec().builtinSteps);                                                        \
    }                                                                                                               \
    SDeviceFunctionModuleLayout build(std::shared_ptr<HardwareConfiguration> hardwareConfiguration)                \
    {                                                                                                               \
        return protectionLayoutFor(hardwareConfiguration, spec());                                                  \
    }

VELMORA_PROTECTION_MODULE_IMPL(BaseLimitValueFunctionView, LimitValueFunctionView, LimitValueFunctionFactory,
                               createLimitValueFunctionView, getLimitValueVersion, buildLimitValueModuleLayout,
                               limitValueModuleSpec)
VELMORA_PROTECTION_MODULE_IMPL(BaseCurrentFoldbackFunctionView, CurrentFoldbackFunctionView,
                               CurrentFoldbackFunctionFactory, createCurrentFoldbackFunctionView,
                               getCurrentFoldbackVersion, buildCurrentFoldbackModuleLayout, currentFoldbackModuleSpec)
VELMORA_PROTECTION_MODULE_IMPL(BasePowerStageFunctionView, PowerStageFunctionView, PowerStageFunctionFactory,
                               createPowerStageFunctionView, getPowerStageVersion, buildPowerStageModuleLayout,
                               powerStageModuleSpec)
#undef VELMORA_PROTECTION_MODULE_IMPL

void BaseLimitValueFunctionView::setDeviceName(const QString& name)
{
    DeviceFunctionBaseView::setDeviceName(name);
    propagateDeviceNameToPages();
}

void BaseLimitValueFunctionView::propagateDeviceNameToPages()
{
    for (BaseDeviceFunctionStepPageView* page : stepContainer()->stepPages()) {
        if (page)
            page->setDeviceName(DeviceName());
    }
}

} // namespace ZELStudio
