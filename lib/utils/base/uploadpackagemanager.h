#pragma once

#include "exceptioninfo.h"

#include <QDateTime>
#include <QMutex>
#include <QSet>
#include <QString>

#include <memory>

class QuaZip;

namespace ZELStudio {

// What the support package needs to know about the open project's devices.
// The project store lives above this library, so the program hands an
// implementation in at start-up (UploadPackageManager::setDeviceSource).
class PackageDeviceSource
{
public:
    virtual ~PackageDeviceSource() = default;
    // The serial number and model texts read from the connected device;
    // empty when unknown or when the project has no such device.
    virtual QString serialNumber(const QString& deviceName) const = 0;
    virtual QString deviceModel(const QString& deviceName) const = 0;
    // The device information text (device, modules, buses and slaves);
    // false when the project has no device of that name.
    virtual bool deviceInfoText(const QString& deviceName, QString& text) const = 0;
};

// The support package tree under the per-user data directory:
//   PackageInfo/SoftwareInfo/SoftwareInfo.txt  the software text
//   PackageInfo/SoftwareInfo/SoftwareLog       log files
//   PackageInfo/SoftwareInfo/DumpLog           crash dumps
//   PackageInfo/<device folder>/FaultList, DeviceLog, DiagnosisInfo, DeviceInfo
// A device folder is named after the serial number and model the device
// reported. The tree is packed, limited to chosen devices and recent files,
// into one zip. Held by QSingleton.
class UploadPackageManager
{
public:
    enum Category {
        FaultList = 0,
        DeviceLog = 1,
        DiagnosisInfo = 2,
        DeviceInfo = 3,
        SoftwareLog = 4,
        DumpLog = 5,
    };

    UploadPackageManager();
    ~UploadPackageManager();

    void setDeviceSource(std::shared_ptr<PackageDeviceSource> source);
    std::shared_ptr<PackageDeviceSource> deviceSource() const;

    // <per-user data directory>/PackageInfo
    QString getRootPath() const;
    // The log folder; created with all missing parents on every call.
    QString getSoftwareLogPath();
    // The crash dump folder (not created here).
    QString getDumpLogPath() const;

    // Captures everything writeDumpFile needs (folder, version, time zone)
    // so that it can run inside a fatal-signal handler. Called when the
    // crash handler is installed; call again after the version changes.
    void prepareDumpWriting();

    // Writes a crash dump for info into the dump folder, named
    // "v<version>_yyyy-MM-dd-hh-mm-ss.dmp" (local time): the fault, the
    // registers, the call stack and the memory map. Async-signal-safe once
    // prepared. Returns whether the file was written.
    bool writeDumpFile(const ExceptionPointers* info);

    // Path of the last dump written (empty before the first).
    QString lastDumpFilePath() const;

    static QString dumpFileName(const QString& version, const QDateTime& localTime);

    // Writes text into the category's file of today ("yyyy-MM-dd.txt"; for
    // category 5 a time-stamped ".dmp" file), appending or replacing. A
    // non-empty text is followed by "\n". Categories 0 to 3 go to the
    // device's folder and fail when the device reported neither serial
    // number nor model; 4 and 5 go under "SoftwareInfo". False when the
    // category is unknown or the folder or file cannot be written.
    bool writeFile(const QString& deviceName, int category, const QString& text, bool append);
    // Replaces today's "DeviceInfo" text of the device; false only when the
    // project has no such device.
    bool generateDeviceInfo(const QString& deviceName);
    // Writes "SoftwareInfo/SoftwareInfo.txt" with the program's version.
    bool generateSoftwareInfo();
    // Writes the software and device texts afresh and packs the software
    // folder and the folders of the chosen devices into zipPath. Per folder
    // only files at most 6 days older than its newest file are packed.
    // False when nothing could be packed or the zip could not be written
    // (an existing file at zipPath is then left as it was).
    bool packageFiles(const QString& zipPath, const QSet<QString>& deviceNames);
    // Packs folderPath into zipPath through a temporary file beside it,
    // renamed into place only when complete.
    bool zipFolder(const QString& folderPath, const QString& zipPath);
    // One folder level: on the top level only the folders of the current
    // device folder set are entered. False on a null or closed writer, a
    // missing folder or a failed zip write; a file that cannot be read is
    // left out.
    bool zipFolder(QuaZip* writer, const QString& folder, bool isTop, const QString& prefix);

    // The folder name of a device: serial number, then "_" and the model
    // when there is one, each with every character outside [a-zA-Z0-9_]
    // turned into "_" and runs of "_" made one.
    static QString deviceFolderName(const QString& serialNumber, const QString& model);
    // The folder of a category (empty for an unknown category).
    static QString categoryFolder(int category);

private:
    QString deviceFolderOf(const QString& deviceName) const;

    QString m_rootPath;
    QSet<QString> m_deviceFolders;
    // The zip being written, never packed into itself (a target inside the
    // package tree).
    QString m_writingPath;
    mutable QMutex m_sourceMutex;
    std::shared_ptr<PackageDeviceSource> m_source;
};

} // namespace ZELStudio
