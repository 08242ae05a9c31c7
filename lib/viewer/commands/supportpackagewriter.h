#pragma once

#include <QSet>
#include <QString>

namespace ZELStudio {

// Writes a support package: the program's log files and crash dumps, the
// open project's file and the folders of the chosen devices, as one zip.
// The package is written beside its target and renamed into place only
// when complete, so a failed write leaves no half package.
class SupportPackageWriter
{
public:
    // logFolder and dumpFolder are read whole; projectFolder gives the
    // project file and one folder per chosen device (when present).
    static bool write(const QString& zipPath, const QString& logFolder, const QString& dumpFolder,
                      const QString& projectFolder, const QSet<QString>& devices, QString* error = nullptr);
};

} // namespace ZELStudio
