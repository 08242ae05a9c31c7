#pragma once

// STAND-IN: the step-page modules of the feedback area, and the
// protection pages not built yet, as far as the framework needs them:
// their step registrations (ids and titles), empty pages, view factories
// and layout builders. Each area replaces its part under the same names.

#include "basedevicefunctionsteppageview.h"
#include "basediagramsteppageview.h"
#include "devicefunctionmodulelayout.h"
#include "stepmodulefunctionview.h"

#include <memory>

namespace ZELStudio {

class HardwareConfiguration;

// An empty page of a module whose real pages have not landed yet.
class StandInStepPageView : public BaseDeviceFunctionStepPageView
{
    Q_OBJECT
public:
    using BaseDeviceFunctionStepPageView::BaseDeviceFunctionStepPageView;
    void loadData() override {}
};

#define VELMORA_STANDIN_PAGE(Name)                                                                                  \
    class Name : public StandInStepPageView                                                                         \
    {                                                                                                               \
    public:                                                                                                         \
        explicit Name(QWidget* parent = nullptr)                                                                    \
            : StandInStepPageView(parent)                                                                           \
        {                                                                                                           \
        }                                                                                                           \
    };

VELMORA_STANDIN_PAGE(PositionLimitPageView)
VELMORA_STANDIN_PAGE(DriveCurrentFoldbackPageView)
VELMORA_STANDIN_PAGE(MotorCurrentFoldbackPageView)
VELMORA_STANDIN_PAGE(FeedbackPageView)
VELMORA_STANDIN_PAGE(MotionUnitsPageView)
VELMORA_STANDIN_PAGE(ReciprocatingMotionPageView)
#undef VELMORA_STANDIN_PAGE

#define VELMORA_STANDIN_DIAGRAM_PAGE(Name)                                                                          \
    class Name : public BaseDiagramStepPageView                                                                     \
    {                                                                                                               \
    public:                                                                                                         \
        explicit Name(QWidget* parent = nullptr)                                                                    \
            : BaseDiagramStepPageView(parent)                                                                       \
        {                                                                                                           \
        }                                                                                                           \
    };

VELMORA_STANDIN_DIAGRAM_PAGE(CurrentLimitPageView)
#undef VELMORA_STANDIN_DIAGRAM_PAGE

void registerFeedbackSteps();
void registerMotionUnitsSteps();
void registerReciprocatingMotionSteps();

#define VELMORA_STANDIN_MODULE(View, Factory, create, build)                                                       \
    class View : public StepModuleFunctionView                                                                      \
    {                                                                                                               \
    public:                                                                                                         \
        View(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent = nullptr);      \
    };                                                                                                              \
    class Factory                                                                                                   \
    {                                                                                                               \
    public:                                                                                                         \
        static DeviceFunctionBaseView* create(const QString& deviceName, const QString& type, const QString& id,   \
                                              const QString& version, QWidget* parent);                             \
    };                                                                                                              \
    SDeviceFunctionModuleLayout build(std::shared_ptr<HardwareConfiguration> hardwareConfiguration);              \
    SDeviceFunctionModuleLayout build(int version);

VELMORA_STANDIN_MODULE(FeedbackFunctionView, FeedbackFunctionFactory, createFeedbackFunctionView,
                       buildFeedbackModuleLayout)
VELMORA_STANDIN_MODULE(MotionUnitsFunctionView, MotionUnitsFunctionFactory, createMotionUnitsFunctionView,
                       buildMotionUnitsModuleLayout)
VELMORA_STANDIN_MODULE(ReciprocatingMotionFunctionView, ReciprocatingMotionFunctionFactory,
                       createReciprocatingMotionFunctionView, buildReciprocatingMotionModuleLayout)
#undef VELMORA_STANDIN_MODULE

} // namespace ZELStudio
