#include "lifecycle/projectdialogs.h"

namespace ZELStudio {

ProjectDialogs::~ProjectDialogs() = default;

bool DecliningProjectDialogs::askNewProject(QString&, QString&, QVector<std::shared_ptr<HardwareConfiguration>>&)
{
    return false;
}

bool DecliningProjectDialogs::askLogin(std::shared_ptr<PLCOPENProject>)
{
    return false;
}

QString DecliningProjectDialogs::askProjectFile()
{
    return QString();
}

QString DecliningProjectDialogs::askSaveAsDirectory(const QString&)
{
    return QString();
}

bool DecliningProjectDialogs::manageAccounts(std::shared_ptr<PLCOPENProject>, QTreeWidgetItem*)
{
    return false;
}

} // namespace ZELStudio
