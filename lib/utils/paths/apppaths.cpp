#include "apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <mutex>

namespace ZELStudio {

QString AppPaths::stripBlanksFromLastComponent(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    QString last = path.mid(slash + 1);
    QString stripped;
    stripped.reserve(last.size());
    for (const QChar c : last) {
        if (!c.isSpace())
            stripped.append(c);
    }
    return path.left(slash + 1) + stripped;
}

QString AppPaths::appdataPath()
{
    static std::mutex mutex;
    static QString path;
    std::lock_guard<std::mutex> lock(mutex);
    if (!path.isEmpty())
        return path;
    const QString computed = stripBlanksFromLastComponent(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Before the application object exists the location lacks the program's
    // name; such an answer is not kept.
    if (QCoreApplication::instance())
        path = computed;
    return computed;
}

bool AppPaths::ensureAppdataPath()
{
    const QString path = appdataPath();
    if (path.isEmpty())
        return false;
    return QDir().mkpath(path);
}

QString AppPaths::programDir()
{
    return QCoreApplication::applicationDirPath();
}

QString AppPaths::userDataFile(const QString& relativePath)
{
    return appdataPath() + QLatin1Char('/') + relativePath;
}

QString AppPaths::findDataFile(const QString& relativePath)
{
    if (relativePath.isEmpty())
        return QString();
    const QString user = userDataFile(relativePath);
    if (!appdataPath().isEmpty() && QFileInfo::exists(user))
        return user;
    const QString installed = programDir() + QLatin1Char('/') + relativePath;
    if (QFileInfo::exists(installed))
        return installed;
    return QString();
}

} // namespace ZELStudio
