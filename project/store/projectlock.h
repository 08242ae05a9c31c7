#pragma once

// The lock that keeps a project to one instance of the program while it is
// open. It is an exclusive advisory lock (flock) on a side file beside the
// project file, "project.prj.lock", so that saving may replace the project
// file itself by renaming a complete new one over it. The descriptor is
// close-on-exec: compiler and other child processes never inherit the lock.
//
// flock locks belong to an open file description: a second lock on the same
// file fails even inside one process, so the holder of a project must reuse
// its lock when it opens that project again (holds()).

#include <QString>

namespace ZELStudio {

class ProjectLock
{
public:
    ProjectLock() = default;
    ~ProjectLock();
    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock&& other) noexcept;
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // The side lock file of a project file.
    static QString lockPathFor(const QString& projectFilePath);

    // Takes the lock of the project file at projectFilePath without
    // waiting. False (with a reason) when another holder has it or the lock
    // file cannot be made; in a folder where no lock file can be created the
    // project file itself is locked, when it exists.
    // heldElsewhere tells the first case apart, for the user's message.
    bool acquire(const QString& projectFilePath, QString* error = nullptr, bool* heldElsewhere = nullptr);
    void release();

    bool isHeld() const { return m_fd >= 0; }
    // Whether this object holds the lock of that project file.
    bool holds(const QString& projectFilePath) const;
    QString projectFilePath() const { return m_projectFile; }
    QString lockFilePath() const { return m_lockFile; }

private:
    static QString canonicalProjectPath(const QString& projectFilePath);

    int m_fd = -1;
    QString m_projectFile; // canonical form, for holds()
    QString m_lockFile;
    bool m_removeOnRelease = false; // the side file, never the project file
};

} // namespace ZELStudio
