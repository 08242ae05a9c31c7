#include "loopmodules.h"

#include "currentlooppageview.h"
#include "positionlooppageview.h"
#include "protectionsteps.h"
#include "speedlooppageview.h"

#include <QCoreApplication>

namespace ZELStudio {

namespace {

SProtectionModuleTraits loopTraits(const char* key, const char* objectName, const char* title, const char* log,
                                   const char* step)
{
    SProtectionModuleTraits traits{key, objectName, title, log, {QLatin1String(step)}};
    traits.navigationMode = EStepNavigationMode::SinglePage;
    return traits;
}

} // namespace

const SProtectionModuleTraits& currentLoopModuleTraits()
{
    static const SProtectionModuleTraits traits =
        loopTraits("currentloop", "CurrentLoopFunctionView", QT_TRANSLATE_NOOP("CurrentLoopFunctionView", "Current Loop"),
                   "BaseThreeLoopFunctionView initStepContainer failed, device=%1", "currentloop.config");
    return traits;
}

const SProtectionModuleTraits& speedLoopModuleTraits()
{
    static const SProtectionModuleTraits traits =
        loopTraits("speedloop", "SpeedLoopFunctionView", QT_TRANSLATE_NOOP("SpeedLoopFunctionView", "Speed Loop"),
                   "BaseThreeLoopFunctionView initStepContainer failed, device=%1", "speedloop.config");
    return traits;
}

const SProtectionModuleTraits& positionLoopModuleTraits()
{
    static const SProtectionModuleTraits traits = loopTraits(
        "positionloop", "PositionLoopFunctionView", QT_TRANSLATE_NOOP("PositionLoopFunctionView", "Position Loop"),
        "BaseThreeLoopFunctionView initStepContainer failed, device=%1", "positionloop.config");
    return traits;
}

BaseThreeLoopFunctionView::BaseThreeLoopFunctionView(const QString& deviceName,
                                                     std::shared_ptr<HardwareConfiguration> hw,
                                                     const SProtectionModuleTraits& traits, QWidget* parent)
    : ProtectionModuleFunctionView(deviceName, hw, traits, parent)
{
}

void registerCurrentLoopSteps()
{
    registerStepPages(
        {{"currentloop.config", QT_TRANSLATE_NOOP("QObject", "Current Loop"), stepPageOf<CurrentLoopPageView>()}});
}

void registerSpeedLoopSteps()
{
    registerStepPages(
        {{"speedloop.config", QT_TRANSLATE_NOOP("QObject", "Speed Loop"), stepPageOf<SpeedLoopPageView>()}});
}

void registerPositionLoopSteps()
{
    registerStepPages(
        {{"positionloop.config", QT_TRANSLATE_NOOP("QObject", "Position Loop"), stepPageOf<PositionLoopPageView>()}});
}

#define VELMORA_LOOP_MODULE_IMPL(View, Factory, create, version, build, traits)                                     \
    View::View(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent)               \
        : BaseThreeLoopFunctionView(deviceName, hw, traits(), parent)                                               \
    {                                                                                                               \
        setupModule(build(getHardwareConfiguration()));                                                             \
    }                                                                                                               \
    VELMORA_STEP_MODULE_FUNCTIONS_IMPL(View, Factory, create, version, build, traits,                               \
                                       const std::shared_ptr<HardwareConfiguration>&)

VELMORA_LOOP_MODULE_IMPL(CurrentLoopFunctionView, CurrentLoopFunctionFactory, createCurrentLoopFunctionView,
                         getCurrentLoopVersion, buildCurrentLoopModuleLayout, currentLoopModuleTraits)
VELMORA_LOOP_MODULE_IMPL(SpeedLoopFunctionView, SpeedLoopFunctionFactory, createSpeedLoopFunctionView,
                         getSpeedLoopVersion, buildSpeedLoopModuleLayout, speedLoopModuleTraits)
VELMORA_LOOP_MODULE_IMPL(PositionLoopFunctionView, PositionLoopFunctionFactory, createPositionLoopFunctionView,
                         getPositionLoopVersion, buildPositionLoopModuleLayout, positionLoopModuleTraits)
#undef VELMORA_LOOP_MODULE_IMPL

} // namespace ZELStudio
