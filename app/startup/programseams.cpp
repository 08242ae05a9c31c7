#include "programseams.h"

#include "acquisitionthreadfactory.h"
#include "adddevicechoice.h"
#include "commissioningfunctionfactories.h"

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
    // The tree's add-device and change-device commands ask through the
    // add-device dialog.
    ZELProjectTreeViewer::addDeviceDialog = &AddDeviceChoice::ask;
    note("add-device dialog");
}

QStringList ProgramSeams::installed()
{
    return g_installed;
}

} // namespace ZELStudio
