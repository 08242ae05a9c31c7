#pragma once

// The markup files the XML tests read: every file up to 16 MiB with a '<'
// in it below the tests and the shipped device library, by path.

#include <QDirIterator>
#include <QFile>
#include <QMap>

inline QMap<QString, QByteArray> markupFiles()
{
    QMap<QString, QByteArray> files;
    for (const char* folder : {"/tests", "/catalogue"}) {
        QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR) + QLatin1String(folder), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.size() > 16 * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            if (bytes.contains('<'))
                files.insert(file.fileName(), bytes);
        }
    }
    return files;
}
