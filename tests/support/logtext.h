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

} // namespace VelmoraTest
