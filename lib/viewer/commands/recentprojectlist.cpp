#include "recentprojectlist.h"

#include "paths/apppaths.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace ZELStudio {

RecentProjectList::RecentProjectList()
    : m_readPath(AppPaths::findDataFile(QStringLiteral("recentlist.txt")))
    , m_writePath(AppPaths::userDataFile(QStringLiteral("recentlist.txt")))
{
}

RecentProjectList::RecentProjectList(const QString& filePath)
    : m_readPath(filePath)
    , m_writePath(filePath)
{
}

QVector<QString> RecentProjectList::readFile(const QString& filePath, bool* ok)
{
    QVector<QString> paths;
    QFile file(filePath);
    if (filePath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return paths;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QDataStream in(bytes);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString path;
        in >> path;
        if (in.status() != QDataStream::Ok)
            break;
        paths.append(path);
    }
    if (ok)
        *ok = true;
    return paths;
}

bool RecentProjectList::load()
{
    m_paths.clear();
    bool ok = false;
    const QVector<QString> stored = readFile(m_readPath, &ok);
    for (const QString& path : stored) {
        if (QFile::exists(path))
            m_paths.append(path);
    }
    return ok;
}

void RecentProjectList::insert(const QString& path)
{
    for (int i = 0; i < m_paths.size(); ++i) {
        if (QString::compare(m_paths.at(i), path, Qt::CaseInsensitive) == 0) {
            m_paths.removeAt(i);
            break;
        }
    }
    if (m_paths.size() > 9)
        m_paths.removeLast();
    m_paths.prepend(path);
    save();
}

void RecentProjectList::remove(const QString& path)
{
    for (int i = 0; i < m_paths.size(); ++i) {
        if (QString::compare(m_paths.at(i), path, Qt::CaseInsensitive) == 0) {
            m_paths.removeAt(i);
            break;
        }
    }
    save();
}

bool RecentProjectList::save() const
{
    if (m_writePath.isEmpty())
        return false;
    QSaveFile file(m_writePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << qint32(m_paths.size());
    for (const QString& path : m_paths)
        out << path;
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ZELStudio
