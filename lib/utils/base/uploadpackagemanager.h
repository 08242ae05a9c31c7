#pragma once

#include "exceptioninfo.h"

#include <QDateTime>
#include <QString>

namespace ZELStudio {

// The support package tree under the per-user data directory:
//   PackageInfo/SoftwareInfo/SoftwareLog   log files
//   PackageInfo/SoftwareInfo/DumpLog       crash dumps
// Held by QSingleton. (The packing of the support package itself belongs to
// the build and diagnostics area.)
class UploadPackageManager
{
public:
    UploadPackageManager();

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

private:
    QString m_rootPath;
};

} // namespace ZELStudio
