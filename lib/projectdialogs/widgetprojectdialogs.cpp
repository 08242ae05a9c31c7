#include "widgetprojectdialogs.h"

#include "accountmanagedialog.h"
#include "hardwareconfiguration.h"
#include "logindialog.h"
#include "plcopenproject.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace ZELStudio {

namespace {
QString translated(const char* text)
{
    return QCoreApplication::translate("ZELStudioManager", text);
}
} // namespace

bool WidgetProjectDialogs::askNewProject(QString&, QString&, QVector<std::shared_ptr<HardwareConfiguration>>&)
{
    // The wizard with its device pickers needs the device links, which this
    // layer does not reach; the main window puts WizardProjectDialogs in
    // place of these questions.
    return false;
}

bool WidgetProjectDialogs::askLogin(std::shared_ptr<PLCOPENProject> project)
{
    LoginDialog login;
    login.setAccounts(std::move(project));
    return login.exec() == QDialog::Accepted;
}

QString WidgetProjectDialogs::askProjectFile()
{
    return QFileDialog::getOpenFileName(nullptr, translated(QT_TRANSLATE_NOOP("ZELStudioManager", "Select project file")), QString(), QStringLiteral("*.prj"));
}

QString WidgetProjectDialogs::askSaveAsDirectory(const QString& startDirectory)
{
    return QFileDialog::getSaveFileName(nullptr, translated(QT_TRANSLATE_NOOP("ZELStudioManager", "Select Directory")), startDirectory);
}

bool WidgetProjectDialogs::manageAccounts(std::shared_ptr<PLCOPENProject> project, QTreeWidgetItem* pouRoot)
{
    AccountManageDialog dialog;
    dialog.initPouTree(pouRoot);
    if (!dialog.initDialog(std::move(project)))
        return false;
    return dialog.exec() == QDialog::Accepted;
}

} // namespace ZELStudio
