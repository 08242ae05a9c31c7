#include "programseams.h"

#include "acquisitionthreadfactory.h"
#include "commissioningfunctionfactories.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "pou.h"
#include "projecttreefactories.h"
#include "qsingleton.h"
#include "stpouviewer.h"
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

} // namespace

void ProgramSeams::install()
{
    // The device links make the oscilloscope's acquisition threads through it.
    TarselMonitor::AcquisitionThreadFactory::registerInstance();
    note("acquisition threads");
    // The project tree opens the commissioning wizards through the registry.
    registerCommissioningFunctions();
    note("commissioning functions");
    // The project tree binds an ST POU to the ST window.
    installPouEditor();
    note("POU editor");
    installDebugViews();
    note("debug views");
}

QStringList ProgramSeams::installed()
{
    return g_installed;
}

} // namespace ZELStudio
