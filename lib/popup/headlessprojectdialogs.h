#pragma once

#include "lifecycle/projectdialogs.h"

namespace ZELStudio {

// The project commands' questions in a command-line run: nothing is asked.
// A project that needs a login cannot be opened there (the window is
// hidden, a login dialog would wait for ever); it is refused with a
// message on stderr and in the log.
class HeadlessProjectDialogs : public ProjectDialogs
{
public:
    bool askNewProject(QString& name, QString& position,
                       QVector<std::shared_ptr<HardwareConfiguration>>& descriptions) override;
    bool askLogin(std::shared_ptr<PLCOPENProject> project) override;
    QString askProjectFile() override { return QString(); }
    QString askSaveAsDirectory(const QString&) override { return QString(); }
    bool manageAccounts(std::shared_ptr<PLCOPENProject>, QTreeWidgetItem*) override { return false; }
};

} // namespace ZELStudio
