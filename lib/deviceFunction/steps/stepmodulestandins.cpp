// STAND-IN: see stepmodulestandins.h.

#include "stepmodulestandins.h"

#include "basediagramsteppageview.h"
#include "devicefunctionmoduleconfigparser.h"
#include "devicefunctionstepregistry.h"
#include "devicelistmanager.h"
#include "projectfunctiondescription.h"
#include "qsingleton.h"

#include <QObject>

#include <initializer_list>

namespace ZELStudio {

namespace {

struct StepEntry {
    const char* id;
    const char* title;
    std::function<BaseDeviceFunctionStepPageView*(QWidget*)> creator;
};

template <typename Page>
std::function<BaseDeviceFunctionStepPageView*(QWidget*)> pageCreator()
{
    return [](QWidget* parent) -> BaseDeviceFunctionStepPageView* { return new Page(parent); };
}

void registerSteps(std::initializer_list<StepEntry> entries)
{
    DeviceFunctionStepRegistry& registry = DeviceFunctionStepRegistry::instance();
    for (const StepEntry& entry : entries) {
        SDeviceFunctionStepDescriptor descriptor;
        descriptor.id = QLatin1String(entry.id);
        descriptor.title = QObject::tr(entry.title);
        descriptor.tabTitle = descriptor.title;
        descriptor.enabled = true;
        descriptor.creator = entry.creator;
        registry.registerStep(descriptor);
    }
}

// The module's description (the project device's own); only version 0
// has a view.
std::shared_ptr<HardwareConfiguration> moduleDescription(const QString& deviceName, const QString& type,
                                                         const QString& id, const QString& version)
{
    if (version.isEmpty())
        return nullptr;
    bool ok = false;
    if (version.toInt(&ok, 10) != 0 || !ok)
        return nullptr;
    return projectFunctionDescription(deviceName, type, id, version);
}

template <typename View>
DeviceFunctionBaseView* createModuleView(const QString& deviceName, const QString& type, const QString& id,
                                         const QString& version, QWidget* parent)
{
    const auto description = moduleDescription(deviceName, type, id, version);
    if (!description)
        return nullptr;
    return new View(deviceName, description, parent);
}

SDeviceFunctionModuleLayout builtinLayout(std::initializer_list<const char*> steps)
{
    SDeviceFunctionModuleLayout layout;
    layout.navigationMode = EStepNavigationMode::Tab;
    layout.showUploadButton = true;
    layout.showDownloadButton = true;
    for (const char* step : steps)
        layout.stepIds.append(QLatin1String(step));
    return layout;
}

SDeviceFunctionModuleLayout layoutFromFile(std::shared_ptr<HardwareConfiguration> hw, const char* key,
                                           SDeviceFunctionModuleLayout (*builtin)(int))
{
    SDeviceFunctionModuleLayout layout;
    const QString path = DeviceFunctionModuleConfigParser::moduleConfigFilePath(hw);
    if (!path.isEmpty() && DeviceFunctionModuleConfigParser::parseModuleConfig(path, layout, QLatin1String(key)))
        return layout;
    return builtin(hw ? hw->device.identification.version.toInt() : 0);
}

} // namespace

void registerFeedbackSteps()
{
    registerSteps({{"feedback.motor", QT_TRANSLATE_NOOP("QObject", "Feedback"), pageCreator<FeedbackPageView>()}});
}

void registerMotionUnitsSteps()
{
    registerSteps({{"motionunits.unit", QT_TRANSLATE_NOOP("QObject", "Motion Units"), pageCreator<MotionUnitsPageView>()}});
}

void registerReciprocatingMotionSteps()
{
    registerSteps({{"reciprocatingmotion.position", QT_TRANSLATE_NOOP("QObject", "Point Motion"),
                    pageCreator<ReciprocatingMotionPageView>()}});
}

#define VELMORA_STANDIN_MODULE_IMPL(View, Factory, create, build, key, ...)                                         \
    View::View(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent)               \
        : StepModuleFunctionView(deviceName, hw, build(hw), parent)                                                 \
    {                                                                                                               \
    }                                                                                                               \
    DeviceFunctionBaseView* Factory::create(const QString& deviceName, const QString& type, const QString& id,     \
                                            const QString& version, QWidget* parent)                                \
    {                                                                                                               \
        return createModuleView<View>(deviceName, type, id, version, parent);                                       \
    }                                                                                                               \
    SDeviceFunctionModuleLayout build(int)                                                                          \
    {                                                                                                               \
        return builtinLayout({__VA_ARGS__});                                                                        \
    }                                                                                                               \
    SDeviceFunctionModuleLayout build(std::shared_ptr<HardwareConfiguration> hardwareConfiguration)                \
    {                                                                                                               \
        return layoutFromFile(hardwareConfiguration, key, static_cast<SDeviceFunctionModuleLayout (*)(int)>(&build)); \
    }

VELMORA_STANDIN_MODULE_IMPL(FeedbackFunctionView, FeedbackFunctionFactory, createFeedbackFunctionView,
                            buildFeedbackModuleLayout, "feedback", "feedback.motor")
VELMORA_STANDIN_MODULE_IMPL(MotionUnitsFunctionView, MotionUnitsFunctionFactory, createMotionUnitsFunctionView,
                            buildMotionUnitsModuleLayout, "motionunits", "motionunits.unit")
VELMORA_STANDIN_MODULE_IMPL(ReciprocatingMotionFunctionView, ReciprocatingMotionFunctionFactory,
                            createReciprocatingMotionFunctionView, buildReciprocatingMotionModuleLayout,
                            "reciprocatingmotion", "reciprocatingmotion.position")
#undef VELMORA_STANDIN_MODULE_IMPL

} // namespace ZELStudio
