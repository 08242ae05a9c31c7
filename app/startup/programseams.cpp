#include "programseams.h"

#include "acquisitionthreadfactory.h"
#include "commissioningfunctionfactories.h"
#include "pou.h"
#include "projecttreefactories.h"
#include "textviewer.h"

namespace ZELStudio {

namespace {
QStringList g_installed;

void note(const char* name)
{
    const QString text = QString::fromLatin1(name);
    if (!g_installed.contains(text))
        g_installed << text;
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
    // The project tree opens a POU in the ST window; the build compiles
    // what the project stores for a POU whose window gives no text.
    // The other languages keep the tree's own pages until their editors
    // are installed.
    static const auto otherLanguages = ProjectTreeFactories::pouEditor;
    ProjectTreeFactories::pouEditor = [](QWidget* tree, const QString& device, std::shared_ptr<Pou> pou) -> QWidget* {
        if (!pou || pou->language != StLanguage)
            return otherLanguages ? otherLanguages(tree, device, pou) : nullptr;
        auto* editor = new ZELEditor::TextViewer(pou->name, tree);
        editor->setObjectName(pou->name);
        return editor;
    };
    note("POU editor");
}

QStringList ProgramSeams::installed()
{
    return g_installed;
}

} // namespace ZELStudio
