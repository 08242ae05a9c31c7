#pragma once

// The questions the project commands ask the user. The store has no
// widgets: the widget form (WidgetProjectDialogs, with the project dialogs)
// is put in place by the main window; tests and command-line runs put their
// own answers there. Until then every question is declined.

#include <QString>
#include <QVector>

#include <memory>

class QTreeWidgetItem;

namespace ZELStudio {

class HardwareConfiguration;
class PLCOPENProject;

class ProjectDialogs
{
public:
    virtual ~ProjectDialogs();

    // The new-project wizard; false when it is not finished. Any online scan
    // it started is stopped before it returns.
    virtual bool askNewProject(QString& name, QString& position,
                               QVector<std::shared_ptr<HardwareConfiguration>>& descriptions) = 0;
    // The login to a project with accounts; true when an account matched.
    virtual bool askLogin(std::shared_ptr<PLCOPENProject> project) = 0;
    // A project file to open ("Select project file", "*.prj"); empty when
    // none was chosen.
    virtual QString askProjectFile() = 0;
    // A directory to save the project in ("Select Directory"), starting in
    // startDirectory; empty when none was chosen.
    virtual QString askSaveAsDirectory(const QString& startDirectory) = 0;
    // The account dialog; false when the logged-in account may not manage
    // accounts or the dialog was cancelled.
    virtual bool manageAccounts(std::shared_ptr<PLCOPENProject> project, QTreeWidgetItem* pouRoot) = 0;
};

// Answers no to every question: no wizard, no login, no file.
class DecliningProjectDialogs : public ProjectDialogs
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
