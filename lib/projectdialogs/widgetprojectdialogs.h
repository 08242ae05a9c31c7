#pragma once

// The project store's questions asked with widgets: the login and account
// dialogs and the standard file dialogs. The new-project wizard needs the
// device links; WizardProjectDialogs adds it.

#include "lifecycle/projectdialogs.h"

namespace ZELStudio {

class WidgetProjectDialogs : public ProjectDialogs
{
public:
    bool askNewProject(QString& name, QString& position,
                       QVector<std::shared_ptr<HardwareConfiguration>>& descriptions) override;
    bool askLogin(std::shared_ptr<PLCOPENProject> project) override;
    QString askProjectFile() override;
    QString askSaveAsDirectory(const QString& startDirectory) override;
    bool manageAccounts(std::shared_ptr<PLCOPENProject> project, QTreeWidgetItem* pouRoot) override;
};

} // namespace ZELStudio
