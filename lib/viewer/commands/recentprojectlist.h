#pragma once

#include <QString>
#include <QVector>

namespace ZELStudio {

// The recent project list behind "Recent projects": project file paths,
// newest first, kept in "recentlist.txt" (a qint32 count, then that many
// QStrings of a default QDataStream) in the per-user data directory.
class RecentProjectList
{
public:
    // The file of the per-user data directory; an installed copy beside the
    // program is read when the user has none yet.
    RecentProjectList();
    explicit RecentProjectList(const QString& filePath);

    // Reads the file (all of it first; a damaged tail is dropped) and keeps
    // the paths of files that exist. False when the file cannot be read.
    bool load();
    // Removes an entry equal to path without regard to case, drops the last
    // entry while more than nine remain, puts path first and saves.
    void insert(const QString& path);
    // Removes the first entry equal to path without regard to case and saves.
    void remove(const QString& path);
    // Writes the whole list; false when the file cannot be written.
    bool save() const;

    // The paths of a list file, without the existence check; reading stops
    // at the first damaged entry.
    static QVector<QString> readFile(const QString& filePath, bool* ok = nullptr);

    const QVector<QString>& paths() const { return m_paths; }
    QString filePath() const { return m_writePath; }

private:
    QVector<QString> m_paths;
    QString m_readPath;
    QString m_writePath;
};

} // namespace ZELStudio
