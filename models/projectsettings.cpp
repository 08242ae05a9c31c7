#include "projectsettings.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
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

// The per-user data directory as the application names it: Qt's writable
// data location without white space in its last component.
QString defaultConfigFile()
{
    QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataDir.isEmpty())
        return QString();
    const int slash = dataDir.lastIndexOf(QLatin1Char('/'));
    QString last = dataDir.mid(slash + 1);
    last.remove(QRegularExpression(QStringLiteral("\\s")));
    dataDir = dataDir.left(slash + 1) + last;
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
