#include "projectsettings.h"

#include "paths/apppaths.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QTextCodec>

namespace ZELStudio {

namespace {

QMutex& fileMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& overriddenFile()
{
    static QString path;
    return path;
}

QString defaultConfigFile()
{
    const QString dataDir = AppPaths::appdataPath();
    if (dataDir.isEmpty())
        return QString();
    return dataDir + QStringLiteral("/Config/Config.ini");
}

} // namespace

QString ProjectSettings::initialAdministratorPasswordKey()
{
    return QStringLiteral("Project/InitialAdministratorPassword");
}

QString ProjectSettings::defaultInitialAdministratorPassword()
{
    return QStringLiteral("Quenchbrowsel");
}

QString ProjectSettings::initialAdministratorPassword()
{
    const QString path = configFile();
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        if (QTextCodec* codec = QTextCodec::codecForName("GB2312"))
            settings.setIniCodec(codec);
        const QString value = settings.value(initialAdministratorPasswordKey()).toString();
        if (!value.isEmpty())
            return value;
    }
    return defaultInitialAdministratorPassword();
}

void ProjectSettings::setConfigFile(const QString& path)
{
    QMutexLocker lock(&fileMutex());
    overriddenFile() = path;
}

QString ProjectSettings::configFile()
{
    QMutexLocker lock(&fileMutex());
    return overriddenFile().isEmpty() ? defaultConfigFile() : overriddenFile();
}

} // namespace ZELStudio
