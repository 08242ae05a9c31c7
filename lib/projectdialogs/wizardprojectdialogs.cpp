#include "wizardprojectdialogs.h"

#include "hardwareconfiguration.h"
#include "projectwizarddialog.h"

namespace ZELStudio {

bool WizardProjectDialogs::askNewProject(QString& name, QString& position,
                                         QVector<std::shared_ptr<HardwareConfiguration>>& descriptions)
{
    ProjectWizardDialog wizard;
    const bool accepted = wizard.exec() == QDialog::Accepted;
    if (accepted) {
        name = wizard.getProjectName();
        position = wizard.getProjectPosition();
        descriptions = wizard.getHardwareConfigurations();
    }
    wizard.stopOnlineScanDevice();
    return accepted;
}

} // namespace ZELStudio
