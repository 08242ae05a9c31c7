#include "supportpackagewriter.h"

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipnewinfo.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace ZELStudio {

namespace {

bool addFile(QuaZip& zip, const QString& source, const QString& name)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return true; // a log that went away meanwhile is skipped
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(name, source)))
        return false;
    char buffer[64 * 1024];
    qint64 read = 0;
    while ((read = in.read(buffer, sizeof buffer)) > 0) {
        if (out.write(buffer, read) != read)
            return false;
    }
    out.close();
    return read == 0 && out.getZipError() == 0;
}

bool addFolder(QuaZip& zip, const QString& folder, const QString& prefix)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return true;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!addFile(zip, path, prefix + QLatin1Char('/') + base.relativeFilePath(path)))
            return false;
    }
    return true;
}

} // namespace

bool SupportPackageWriter::write(const QString& zipPath, const QString& logFolder, const QString& dumpFolder,
                                 const QString& projectFolder, const QSet<QString>& devices, QString* error)
{
    const QString partial = zipPath + QStringLiteral(".part");
    QFile::remove(partial);
    bool ok = true;
    {
        QuaZip zip(partial);
        if (!zip.open(QuaZip::mdCreate)) {
            if (error)
                *error = QStringLiteral("cannot create %1").arg(partial);
            return false;
        }
        ok = addFolder(zip, logFolder, QStringLiteral("SoftwareLog")) && addFolder(zip, dumpFolder, QStringLiteral("DumpLog"));
        if (ok && !projectFolder.isEmpty()) {
            const QString projectFile = projectFolder + QStringLiteral("/project.prj");
            if (QFile::exists(projectFile))
                ok = addFile(zip, projectFile, QStringLiteral("Project/project.prj"));
            for (const QString& device : devices) {
                // Device names become folder names: nothing that climbs out.
                if (!ok || device.isEmpty() || device.contains(QLatin1Char('/')) || device.contains(QLatin1Char('\\'))
                    || device == QLatin1String(".") || device == QLatin1String(".."))
                    continue;
                ok = addFolder(zip, projectFolder + QLatin1Char('/') + device, QStringLiteral("Project/") + device);
            }
        }
        zip.close();
        ok = ok && zip.getZipError() == 0;
    }
    if (!ok) {
        QFile::remove(partial);
        if (error)
            *error = QStringLiteral("writing %1 failed").arg(partial);
        return false;
    }
    QFile::remove(zipPath);
    if (!QFile::rename(partial, zipPath)) {
        QFile::remove(partial);
        if (error)
            *error = QStringLiteral("cannot move the package to %1").arg(zipPath);
        return false;
    }
    return true;
}

} // namespace ZELStudio
