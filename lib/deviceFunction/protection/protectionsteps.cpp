#include "protectionsteps.h"

#include "devicefunctionstepregistry.h"
#include "protectionpages.h"

#include <QObject>

#include <initializer_list>

namespace ZELStudio {

void registerStepPages(std::initializer_list<SStepPageRegistration> steps)
{
    DeviceFunctionStepRegistry& registry = DeviceFunctionStepRegistry::instance();
    for (const SStepPageRegistration& step : steps) {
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

void registerLimitValueSteps()
{
    registerStepPages(
        {{"limitvalue.position", QT_TRANSLATE_NOOP("QObject", "Position limit"), stepPageOf<PositionLimitPageView>()},
         {"limitvalue.velocity", QT_TRANSLATE_NOOP("QObject", "Velocity limit"), stepPageOf<VelocityLimitPageView>()},
         {"limitvalue.current", QT_TRANSLATE_NOOP("QObject", "Current limit"), stepPageOf<CurrentLimitPageView>()},
         {"limitvalue.runaway", QT_TRANSLATE_NOOP("QObject", "Runaway limit"), stepPageOf<RunawayLimitPageView>()}});
}

void registerCurrentFoldbackSteps()
{
    registerStepPages({{"currentfoldback.drive", QT_TRANSLATE_NOOP("QObject", "Drive overload"),
                              stepPageOf<DriveCurrentFoldbackPageView>()},
                             {"currentfoldback.motor", QT_TRANSLATE_NOOP("QObject", "Motor overload"),
                              stepPageOf<MotorCurrentFoldbackPageView>()}});
}

void registerPowerStageSteps()
{
    registerStepPages(
        {{"powerstage.maincircuit", QT_TRANSLATE_NOOP("QObject", "Main circuit"), stepPageOf<MainCircuitPageView>()},
         {"powerstage.phaseloss", QT_TRANSLATE_NOOP("QObject", "Phase loss detection"), stepPageOf<PhaseLossPageView>()}});
}

} // namespace ZELStudio
