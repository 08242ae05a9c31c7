#include "abandonedimport.h"

#include <QDir>
#include <QFile>

namespace ZELStudio {

bool removeAbandonedImport(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QDir dir(folder);
    if (!dir.exists())
        return false;
    bool ok = true;
    for (const QString& name : {QStringLiteral("project.prj"), QStringLiteral("project.prj.lock")}) {
        if (dir.exists(name))
            ok = dir.remove(name) && ok;
    }
    if (dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        ok = QDir().rmdir(dir.absolutePath()) && ok;
    return ok;
}

} // namespace ZELStudio
