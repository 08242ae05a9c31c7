#include "programseams.h"

#include "acquisitionthreadfactory.h"
#include "adddevicechoice.h"
#include "autotunefunctionfactory.h"
#include "commissioningfunctionfactories.h"
#include "debugmanager.h"
#include "connector.h"
#include "debugmodule.h"
#include "devicepagefactories.h"
#include "deviceparameterdownloadmanage.h"
#include "diagnosticfaultlist.h"
#include "netproviewer.h"
#include "hardwareconfiguration.h"
#include "messageboxsink.h"
#include "oscilloscopewidget.h"
#include "base/projecttreenodeinfo.h"
#include "pou.h"
#include "projecttreefactories.h"
#include "qsingleton.h"
#include "stpouviewer.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include <QPointer>

namespace ZELStudio {

namespace {
QStringList g_installed;

void note(const char* name)
{
    const QString text = QString::fromLatin1(name);
    if (!g_installed.contains(text))
        g_installed << text;
}

// The POU editors: an ST POU opens the ST window; the other languages keep
// what the tree had until their windows land.
void installPouEditor()
{
    // What the tree had before the first install (its default); a second
    // install must not wrap the ST window in itself.
    static const auto others = ProjectTreeFactories::pouEditor;
    ProjectTreeFactories::pouEditor = [](QWidget* tree, const QString& device, std::shared_ptr<Pou> pou) -> QWidget* {
        if (pou && pou->language == StLanguage)
            return new ZELEditor::STPouViewer(tree, device, pou);
        return others ? others(tree, device, pou) : nullptr;
    };
}

// The debugger shows a POU instance online in a copy of the POU's window
// made for that instance.
void installDebugViews()
{
    ZELDebugger::DebugModule::DebugViewHooks hooks;
    hooks.create = [](ZELEditor::BaseViewer* source, const QString& instance) -> ZELEditor::BaseViewer* {
        auto* window = qobject_cast<ZELEditor::STPouViewer*>(source);
        if (!window)
            return nullptr;
        const auto pou = QSingleton<ZELParserManager>::getInstance()->getPou(window->deviceName(), window->fileName());
        return pou ? new ZELEditor::STPouViewer(nullptr, window->deviceName(), pou, instance) : nullptr;
    };
    hooks.destroy = [](ZELEditor::BaseViewer* copy) { delete copy; };
    hooks.widget = [](ZELEditor::BaseViewer* view) -> QWidget* { return view; };
    QSingleton<DebugManager>::getInstance()->getDebugModule()->setDebugViewHooks(hooks);
}

// A drive's oscilloscope: the scope view on the drive's description when
// the description lists the oscilloscope function (60001).
QWidget* traceView(QWidget* tree, const QString& device, const std::shared_ptr<HardwareConfiguration>& main)
{
    if (!main)
        return nullptr;
    for (const auto& connector : main->device.connectors) {
        if (!connector || connector->moduleType != QLatin1String("60001"))
            continue;
        auto* scope = new TarselMonitor::OscilloscopeWidget(main, tree);
        scope->setDeviceName(device);
        scope->setTreeNodeIsShow(connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        const QString slot = connector->slotData ? connector->slotData->slotName : QString();
        if (!slot.isEmpty())
            scope->setTreeNodeShowText(QSingleton<ZELParserManager>::getInstance()->getLanguageString(main, slot, slot));
        return scope;
    }
    return nullptr;
}

// The drive function pages the tree's defaults leave out; the other kinds
// keep the tree's own.
void installDrivePages()
{
    static const auto others = DevicePageFactories::drivePage;
    DevicePageFactories::drivePage = [](QWidget* tree, const QString& device, int kind,
                                        std::shared_ptr<HardwareConfiguration> main) -> QWidget* {
        if (kind == OscilloscopeNode)
            return traceView(tree, device, main);
        return others ? others(tree, device, kind, std::move(main)) : nullptr;
    };
}

// The tree pages the tree's defaults leave plain; the other kinds keep the
// tree's own.
void installTreePages()
{
    static const auto others = DevicePageFactories::treePage;
    DevicePageFactories::treePage = [](QWidget* tree, const QString& device, int kind) -> QWidget* {
        if (kind == NetworkConfigNode)
            return NetProViewer::forDevice(tree, device);
        if (kind == FaultListNode) {
            auto* page = new DiagnosticFaultList(tree);
            page->setDeviceName(device);
            return page;
        }
        return others ? others(tree, device, kind) : nullptr;
    };
}

} // namespace

void ProgramSeams::install()
{
    // The device links make the oscilloscope's acquisition threads through it.
    TarselMonitor::AcquisitionThreadFactory::registerInstance();
    note("acquisition threads");
    // The project tree opens the commissioning wizards through the registry.
    registerCommissioningFunctions();
    note("commissioning functions");
    // And the auto-tune wizards (function 60022).
    registerAutoTuneFunction();
    note("auto tuning function");
    // The project tree binds an ST POU to the ST window.
    installPouEditor();
    note("POU editor");
    installDebugViews();
    note("debug views");
    // A drive's oscilloscope node opens the scope view.
    installDrivePages();
    note("drive pages");
    // The tree's add-device and change-device commands ask through the
    // add-device dialog.
    ZELProjectTreeViewer::addDeviceDialog = &AddDeviceChoice::ask;
    note("add-device dialog");
    // A controller's "Network Config" node shows its bus topology, its
    // "Fault List" node the faults it reports.
    installTreePages();
    note("network topology page");
    // The store's and the project commands' messages open message boxes; a
    // command-line run replaces them when its window is made.
    ProjectMessages::setSink(std::make_shared<MessageBoxSink>());
    note("message boxes");
    // The tree sends a controller's configuration (with the program download
    // and from the hardware view) through the configuration download
    // session: start request, every page container, end request.
    ProjectTreeFactories::parameterDownload = [] {
        return std::make_shared<DeviceParameterDownloadManage>(0, nullptr);
    };
    note("configuration download");
    note("fault list page");
    // The tree's black box row opens the black box page through its getter.
    note("black box page");
}

QStringList ProgramSeams::installed()
{
    return g_installed;
}

} // namespace ZELStudio
