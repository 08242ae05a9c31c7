#include "programseams.h"

#include "acquisitionthreadfactory.h"
#include "commissioningfunctionfactories.h"
#include "base/projecttreenodeinfo.h"
#include "devicepagefactories.h"
#include "netproviewer.h"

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
    // A controller's "Network Config" node shows its bus topology; the
    // other tree pages stay as they were.
    static const auto otherTreePages = DevicePageFactories::treePage;
    DevicePageFactories::treePage = [](QWidget* tree, const QString& device, int kind) -> QWidget* {
        if (kind == NetworkConfigNode)
            return NetProViewer::forDevice(tree, device);
        return otherTreePages ? otherTreePages(tree, device, kind) : nullptr;
    };
    note("network topology page");
}

QStringList ProgramSeams::installed()
{
    return g_installed;
}

} // namespace ZELStudio
