#pragma once

// What the three protection modules (limit values, current foldback,
// power stage) share: a function view whose window is one step container
// filled from the device's "moduleLayout.xml" or the module's built-in
// layout, the factory rule that only version 0 descriptions get a view,
// and the choice between the two layouts. Each module is a thin subclass
// naming its key, texts and steps.

#include "devicefunctionbaseview.h"
#include "devicefunctionmodulelayout.h"
#include "devicefunctionstepcontainer.h"

#include <QStringList>

#include <memory>

class QVBoxLayout;

namespace ZELStudio {

class BaseDeviceFunctionStepPageView;

// The texts and steps that tell one protection module from the others.
struct SProtectionModuleTraits {
    const char* moduleKey;     // the "module" attribute of moduleLayout.xml
    const char* objectName;    // the view's object name and its title's translation context
    const char* windowTitle;   // untranslated; translated in the objectName context
    const char* failureLog;    // logged with %1 = device name when no page can be made
    QStringList builtinSteps;  // step ids of the built-in layout, in order
    EStepNavigationMode navigationMode = EStepNavigationMode::Tab; // of the built-in layout
};

// The integer value of the description's version text; a text that is not
// a whole number, and a missing description, count as 0.
int protectionModuleVersion(const std::shared_ptr<HardwareConfiguration>& description);
int protectionVersionNumber(const QString& version);

// Tabs along the top (or the navigation given), no indicator, no footer
// buttons.
SDeviceFunctionModuleLayout builtinProtectionLayout(const QStringList& steps,
                                                    EStepNavigationMode navigation = EStepNavigationMode::Tab);
// The device folder's layout file when it names this module and yields a
// registered step, else the built-in layout.
SDeviceFunctionModuleLayout protectionLayoutFor(const std::shared_ptr<HardwareConfiguration>& description,
                                                const SProtectionModuleTraits& traits);

// The description a module view is built on: the catalogue must know the
// device type, id and version (only version 0 has a view); the view then
// works on the project's own description of the device when there is one,
// so that the parameter cache the pages fill is the one the rest of the
// program reads. Null when no view is to be made.
std::shared_ptr<HardwareConfiguration> protectionModuleDescription(const QString& deviceName, const QString& type,
                                                                   const QString& id, const QString& version);

class ProtectionModuleFunctionView : public DeviceFunctionBaseView
{
    Q_OBJECT
public:
    ProtectionModuleFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                 const SProtectionModuleTraits& traits, QWidget* parent = nullptr);
    ~ProtectionModuleFunctionView() override;

    void loadData() override;
    bool download() override;
    bool upload() override;
    void initLanguageText() override;
    void onlineState() override;
    void offlineState() override;
    void setDeviceName(const QString& name) override;

    bool initStepContainer(QWidget* host, const SDeviceFunctionModuleLayout& layout);

    DeviceFunctionStepContainer* stepContainer() { return &m_container; }
    QWidget* pageHost() const { return m_pageHost; }
    const SProtectionModuleTraits& moduleTraits() const { return m_traits; }

    static QString failureText();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Builds the form and the container; called by the module's own view
    // class once it exists, so the layout builder sees the final object.
    void setupModule(const SDeviceFunctionModuleLayout& layout);

private:
    bool transferCurrentPage(bool upload);
    void enterShownPage();

    DeviceFunctionStepContainer m_container;
    SProtectionModuleTraits m_traits;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_pageHost = nullptr;
    bool m_transferring = false;
};

// Makes the module's view class when the description qualifies.
template <typename View>
View* createProtectionModuleView(const QString& deviceName, const QString& type, const QString& id,
                                 const QString& version, QWidget* parent)
{
    const auto description = protectionModuleDescription(deviceName, type, id, version);
    return description ? new View(deviceName, description, parent) : nullptr;
}

// The factory, version function and both layout builders of one module,
// all from its traits; HwArg is how the builders take the description.
#define VELMORA_STEP_MODULE_FUNCTIONS_IMPL(View, Factory, create, version, build, traits, HwArg)                    \
    DeviceFunctionBaseView* Factory::create(const QString& deviceName, const QString& deviceType,                   \
                                            const QString& deviceId, const QString& version, QWidget* parent)       \
    {                                                                                                               \
        return createProtectionModuleView<View>(deviceName, deviceType, deviceId, version, parent);                 \
    }                                                                                                               \
    int version(HwArg hardwareConfiguration)                                                                        \
    {                                                                                                               \
        return protectionModuleVersion(hardwareConfiguration);                                                      \
    }                                                                                                               \
    SDeviceFunctionModuleLayout build(int)                                                                          \
    {                                                                                                               \
        return builtinProtectionLayout(traits().builtinSteps, traits().navigationMode);                             \
    }                                                                                                               \
    SDeviceFunctionModuleLayout build(HwArg hardwareConfiguration)                                                  \
    {                                                                                                               \
        return protectionLayoutFor(hardwareConfiguration, traits());                                                \
    }

} // namespace ZELStudio
