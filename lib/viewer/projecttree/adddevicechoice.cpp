#include "adddevicechoice.h"

#include "adddevicedialog.h"

namespace ZELStudio {

bool AddDeviceChoice::ask(QWidget*, ZELProjectTreeViewer::DeviceChoice& choice)
{
    // Made without a parent: the dialog is a window of its own over the
    // main window, styled by the program's style sheet.
    addDeviceDialog dialog;
    if (choice.nameEditable) {
        // The dialog compares the lower-case name with these.
        QSet<QString> taken;
        for (const QString& name : qAsConst(choice.usedNames))
            taken.insert(name.toLower());
        dialog.setDevicesName(taken);
        dialog.setCandidateDevicesInfo(choice.candidates);
    } else {
        dialog.setCandidateDevicesInfo(choice.candidates);
        dialog.setDeviceName(choice.presetName);
        dialog.setDeviceNameEditEnable(false);
    }
    if (!choice.title.isEmpty())
        dialog.setDialogTitle(choice.title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choice.deviceName = dialog.getDeviceName();
    choice.modelKey = dialog.getDeviceType();
    return true;
}

} // namespace ZELStudio
