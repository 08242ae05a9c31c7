#include "protectionsteps.h"

#include "devicefunctionstepregistry.h"
#include "protectionpages.h"

#include <QObject>

#include <initializer_list>

namespace ZELStudio {

namespace {

struct ProtectionStep {
    const char* id;
    const char* title;
    std::function<BaseDeviceFunctionStepPageView*(QWidget*)> creator;
};

template <typename Page>
std::function<BaseDeviceFunctionStepPageView*(QWidget*)> pageOf()
{
    return [](QWidget* parent) -> BaseDeviceFunctionStepPageView* { return new Page(parent); };
}

void registerProtectionSteps(std::initializer_list<ProtectionStep> steps)
{
    DeviceFunctionStepRegistry& registry = DeviceFunctionStepRegistry::instance();
    for (const ProtectionStep& step : steps) {
        SDeviceFunctionStepDescriptor descriptor;
        descriptor.id = QLatin1String(step.id);
        // Translated now: the registered title keeps the language active
        // at registration.
        descriptor.title = QObject::tr(step.title);
        descriptor.tabTitle = descriptor.title;
        descriptor.enabled = true;
        descriptor.creator = step.creator;
        registry.registerStep(descriptor);
    }
}

} // namespace

void registerLimitValueSteps()
{
    registerProtectionSteps(
        {{"limitvalue.position", QT_TRANSLATE_NOOP("QObject", "Position limit"), pageOf<PositionLimitPageView>()},
         {"limitvalue.velocity", QT_TRANSLATE_NOOP("QObject", "Velocity limit"), pageOf<VelocityLimitPageView>()},
         {"limitvalue.current", QT_TRANSLATE_NOOP("QObject", "Current limit"), pageOf<CurrentLimitPageView>()},
         {"limitvalue.runaway", QT_TRANSLATE_NOOP("QObject", "Runaway limit"), pageOf<RunawayLimitPageView>()}});
}

void registerCurrentFoldbackSteps()
{
    registerProtectionSteps({{"currentfoldback.drive", QT_TRANSLATE_NOOP("QObject", "Drive overload"),
                              pageOf<DriveCurrentFoldbackPageView>()},
                             {"currentfoldback.motor", QT_TRANSLATE_NOOP("QObject", "Motor overload"),
                              pageOf<MotorCurrentFoldbackPageView>()}});
}

void registerPowerStageSteps()
{
    registerProtectionSteps(
        {{"powerstage.maincircuit", QT_TRANSLATE_NOOP("QObject", "Main circuit"), pageOf<MainCircuitPageView>()},
         {"powerstage.phaseloss", QT_TRANSLATE_NOOP("QObject", "Phase loss detection"), pageOf<PhaseLossPageView>()}});
}

} // namespace ZELStudio
