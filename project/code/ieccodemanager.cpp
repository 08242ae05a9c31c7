#include "code/ieccodemanager.h"

#include "log.h"
#include "qsingleton.h"
#include "storedCodeCipher.h"
#include "store/atomicfilewriter.h"
#include "store/projectpathrules.h"
#include "store/zelparsermanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

QString codeFileOf(const QString& buildPath)
{
    return buildPath + QStringLiteral("/project.st");
}

} // namespace

IECCodeManager::IECCodeManager() = default;

QString IECCodeManager::getDevicePath(const QString& device) const
{
    return store()->getProjectDirectoryPath() + QLatin1Char('/') + device;
}

QString IECCodeManager::getBuildPath(const QString& device) const
{
    return getDevicePath(device) + QStringLiteral("/build");
}

QString IECCodeManager::noCodePlaceholder()
{
    return QStringLiteral("(* %1 *)").arg(QCoreApplication::translate("QObject", "No IEC code generated!"));
}

bool IECCodeManager::saveIECCode(const QString& device, const QString& code, const QVector<QString>& resources)
{
    if (!isSafeDeviceFolderName(device)) {
        ZELLogger::writeLogInfo(
            2,
            QCoreApplication::translate("ZELStudio::IECCodeManager",
                                        "The device name cannot be a folder name, IEC code not saved: %1")
                .arg(device),
            false);
        return false;
    }
    const QString buildPath = getBuildPath(device);
    const QString codeFile = codeFileOf(buildPath);
    QString failure;
    if (store()->getProjectDirectoryPath().isEmpty()) {
        failure = QStringLiteral("no project is open");
    } else if (!QDir().mkpath(buildPath)) {
        failure = QStringLiteral("cannot create %1").arg(buildPath);
    } else {
        if (!AtomicFileWriter::write(codeFile, dataEncryption(code).toLatin1(), &failure) && failure.isEmpty())
            failure = QStringLiteral("write failed");
    }
    if (!failure.isEmpty()) {
        ZELLogger::writeLogInfo(
            2,
            QCoreApplication::translate("ZELStudio::IECCodeManager", "IEC code could not be saved %1: %2")
                .arg(codeFile, failure),
            false);
        // Older code must not be built in place of the code that failed.
        if (QFileInfo::exists(codeFile))
            QFile::remove(codeFile);
        recordFile(device, resources, failure);
        return false;
    }
    recordFile(device, resources, QString());
    return true;
}

QString IECCodeManager::getIECCode(const QString& device) const
{
    if (!isSafeDeviceFolderName(device))
        return noCodePlaceholder();
    QFile file(codeFileOf(getBuildPath(device)));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return noCodePlaceholder();
    const QString cipher = QString::fromLatin1(file.readAll());
    file.close();
    bool ok = true;
    const QString code = dataDecryption(cipher, &ok);
    if (!ok)
        ZELLogger::writeLogInfo(
            1,
            QCoreApplication::translate("ZELStudio::IECCodeManager", "IEC code file content is invalid: %1")
                .arg(file.fileName()),
            false);
    return code;
}

void IECCodeManager::addIecFile(const QString& device, const QVector<QString>& resources)
{
    recordFile(device, resources, QString());
}

void IECCodeManager::recordFile(const QString& device, const QVector<QString>& resources, const QString& saveError)
{
    for (auto& entry : m_iecFiles) {
        if (entry.deviceName.compare(device, Qt::CaseInsensitive) == 0) {
            // The first record of the run stays; only the verdict of the
            // latest save counts.
            entry.saveError = saveError;
            return;
        }
    }
    IecFile entry;
    entry.deviceName = device;
    entry.buildPath = getBuildPath(device);
    entry.stFilePath = codeFileOf(entry.buildPath);
    entry.resources = resources;
    entry.saveError = saveError;
    if (const auto description = store()->getMainConfiguration(device))
        entry.deviceType = description->device.identification.type;
    m_iecFiles.append(entry);
}

QVector<IecFile> IECCodeManager::getIecFile() const
{
    return m_iecFiles;
}

void IECCodeManager::clearData()
{
    m_iecFiles.clear();
}

void IECCodeManager::renameIecFile(const QString& oldName, const QString& newName)
{
    for (auto& entry : m_iecFiles) {
        if (entry.deviceName != oldName)
            continue;
        if (!isSafeDeviceFolderName(oldName) || !isSafeDeviceFolderName(newName))
            return;
        if (!QFileInfo(entry.buildPath).isDir())
            return;
        if (!QDir().rename(getDevicePath(oldName), getDevicePath(newName)))
            return;
        entry.deviceName = newName;
        entry.buildPath = getBuildPath(newName);
        entry.stFilePath = codeFileOf(entry.buildPath);
        return;
    }
}

void IECCodeManager::deleteIecFile(const QString& device)
{
    if (isSafeDeviceFolderName(device))
        removeDir(getDevicePath(device));
    for (int i = 0; i < m_iecFiles.size(); ++i) {
        if (m_iecFiles.at(i).deviceName.compare(device, Qt::CaseInsensitive) == 0) {
            m_iecFiles.remove(i);
            return;
        }
    }
}

bool IECCodeManager::removeDir(const QString& path)
{
    QDir dir(path);
    if (path.isEmpty() || !dir.exists())
        return false;
    return dir.removeRecursively();
}

void IECCodeManager::insertVarConflictInfo(const QString& device, const QStringList& row)
{
    m_varConflictInfo[device.toUpper()].append(row);
}

void IECCodeManager::insertLibConflictInfo(const QString& device, const QStringList& row)
{
    m_libConflictInfo[device.toUpper()].append(row);
}

void IECCodeManager::insertConfigurationIOAddressCxceedInfo(const QString& device, const QStringList& row)
{
    m_configurationIOAddressCxceedInfo[device.toUpper()].append(row);
}

QList<QStringList> IECCodeManager::getVarConflictInfo(const QString& device) const
{
    return m_varConflictInfo.value(device.toUpper());
}

QList<QStringList> IECCodeManager::getLibConflictInfo(const QString& device) const
{
    return m_libConflictInfo.value(device.toUpper());
}

QList<QStringList> IECCodeManager::getConfigurationIOAddressCxceedInfo(const QString& device) const
{
    return m_configurationIOAddressCxceedInfo.value(device.toUpper());
}

void IECCodeManager::clearVarConflictInfo(const QString& device)
{
    m_varConflictInfo.remove(device.toUpper());
}

void IECCodeManager::clearLibConflictInfo(const QString& device)
{
    m_libConflictInfo.remove(device.toUpper());
}

void IECCodeManager::clearConfigurationIOAddressCxceedInfo(const QString& device)
{
    m_configurationIOAddressCxceedInfo.remove(device.toUpper());
}

void IECCodeManager::clearVarConflictInfo()
{
    m_varConflictInfo.clear();
}

void IECCodeManager::clearLibConflictInfo()
{
    m_libConflictInfo.clear();
}

} // namespace ZELStudio
