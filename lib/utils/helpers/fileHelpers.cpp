#include "fileHelpers.h"

#include "log/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ZELStudio {

namespace {

void logFailedRemoval(const QString& what, const QString& path)
{
    ZELLogger::writeLogInfo(1, QStringLiteral("%1 could not be removed: %2").arg(what, path), false);
}

bool removeRegularFile(const QString& path)
{
    if (QFile::remove(path))
        return true;
    logFailedRemoval(QStringLiteral("File"), path);
    return false;
}

} // namespace

bool createHideDirectory(const QString& path, bool recreate)
{
    if (path.isEmpty())
        return false;
    QDir dir(path);
    if (dir.exists() && recreate) {
        if (!dir.removeRecursively())
            logFailedRemoval(QStringLiteral("Directory"), path);
    }
    if (dir.exists())
        return true;
    return QDir().mkdir(path);
}

QString getDataTimeString()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return QStringLiteral("%1_%2_%3_%4_%5_%6_%7")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second())
        .arg(time.msec());
}

bool deleteFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (info.isFile())
        removeRegularFile(path);
    return true;
}

bool deleteFiles(const QString& dir, const QStringList& nameFilters)
{
    if (dir.isEmpty())
        return false;
    QDir directory(dir);
    if (!directory.exists())
        return true;
    const QFileInfoList files = directory.entryInfoList(nameFilters, QDir::Files);
    for (const QFileInfo& file : files)
        removeRegularFile(file.absoluteFilePath());
    return true;
}

bool isExistSuffixFile(const QString& dir, const QStringList& nameFilters)
{
    if (dir.isEmpty())
        return false;
    QDir directory(dir);
    if (!directory.exists())
        return false;
    return !directory.entryList(nameFilters, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

bool DeleteDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    QDir dir(path);
    if (!dir.exists())
        return true;
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isDir())
            removeRegularFile(entry.absoluteFilePath());
        else
            DeleteDir(entry.absoluteFilePath());
    }
    const QString absolute = dir.absolutePath();
    if (QDir().rmdir(absolute))
        return true;
    logFailedRemoval(QStringLiteral("Directory"), absolute);
    return false;
}

bool readFile(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty()) {
        text = QString();
        return true;
    }
    const int end = bytes.indexOf('\0');
    text = QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
    return true;
}

bool writeFile(const QString& path, const QString& text)
{
    const int end = text.indexOf(QChar(0));
    const QByteArray bytes = (end < 0 ? text : text.left(end)).toUtf8();
    QSaveFile file(path);
    // Folders without room for a temporary file still get written.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ZELStudio
