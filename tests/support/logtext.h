#pragma once

// The text of every log file below a folder, for tests that check what the
// program logged.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

namespace VelmoraTest {

inline QString logText(const QString& folder)
{
    QString all;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll());
    }
    return all;
}

// The text of the log files of one severity ("INFO", "WARNING", "ERROR")
// below a folder. Each line is there once: glog writes a line into the file
// of its own severity and of every lower one, and links the latest files.
inline QString logText(const QString& folder, const QString& severity)
{
    QString all;
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileName().contains(QLatin1Char('.') + severity + QLatin1Char('.')))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll());
    }
    return all;
}

} // namespace VelmoraTest
