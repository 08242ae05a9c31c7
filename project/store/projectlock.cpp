#include "store/projectlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZELStudio {

namespace {

int openCloseOnExec(const QString& path, int flags)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), flags | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool lockNoWait(int fd)
{
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Takes the lock on fd; else closes fd and says why.
bool lockOrExplain(int fd, QString* error, bool* heldElsewhere)
{
    if (lockNoWait(fd))
        return true;
    const int reason = errno;
    ::close(fd);
    if (error)
        *error = reason == EWOULDBLOCK ? QStringLiteral("the project is open in another instance")
                                       : QString::fromLocal8Bit(std::strerror(reason));
    if (heldElsewhere)
        *heldElsewhere = reason == EWOULDBLOCK;
    return false;
}

// Whether the path still names the file open at fd.
bool namesDescriptor(const QString& path, int fd)
{
    struct stat byName;
    struct stat byDescriptor;
    if (::stat(QFile::encodeName(path).constData(), &byName) != 0 || ::fstat(fd, &byDescriptor) != 0)
        return false;
    return byName.st_dev == byDescriptor.st_dev && byName.st_ino == byDescriptor.st_ino;
}

} // namespace

ProjectLock::~ProjectLock()
{
    release();
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : m_fd(other.m_fd)
    , m_projectFile(std::move(other.m_projectFile))
    , m_lockFile(std::move(other.m_lockFile))
    , m_removeOnRelease(other.m_removeOnRelease)
{
    other.m_fd = -1;
    other.m_removeOnRelease = false;
    other.m_projectFile.clear();
    other.m_lockFile.clear();
}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept
{
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        m_projectFile = std::move(other.m_projectFile);
        m_lockFile = std::move(other.m_lockFile);
        m_removeOnRelease = other.m_removeOnRelease;
        other.m_fd = -1;
        other.m_removeOnRelease = false;
        other.m_projectFile.clear();
        other.m_lockFile.clear();
    }
    return *this;
}

QString ProjectLock::lockPathFor(const QString& projectFilePath)
{
    return projectFilePath + QStringLiteral(".lock");
}

QString ProjectLock::canonicalProjectPath(const QString& projectFilePath)
{
    // The folder is resolved (links, "..", "//"), the file name kept: the
    // project file itself may not exist yet.
    const QFileInfo info(projectFilePath);
    const QString folder = info.absoluteDir().canonicalPath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return folder + QLatin1Char('/') + info.fileName();
}

bool ProjectLock::holds(const QString& projectFilePath) const
{
    return isHeld() && canonicalProjectPath(projectFilePath) == m_projectFile;
}

bool ProjectLock::acquire(const QString& projectFilePath, QString* error, bool* heldElsewhere)
{
    release();
    if (heldElsewhere)
        *heldElsewhere = false;
    const QString lockFile = lockPathFor(projectFilePath);
    // A holder removes the side file while it still holds it (release()):
    // a lock won on a file that no longer has that name is taken again on
    // the file the name now gives.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = openCloseOnExec(lockFile, O_RDWR | O_CREAT);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            // A read-only folder: lock the project file itself instead.
            const int projectFd = openCloseOnExec(projectFilePath, O_RDONLY);
            if (projectFd < 0 || !lockOrExplain(projectFd, error, heldElsewhere)) {
                if (projectFd < 0 && error)
                    *error = QString::fromLocal8Bit(std::strerror(errno));
                return false;
            }
            m_fd = projectFd;
            m_projectFile = canonicalProjectPath(projectFilePath);
            m_lockFile = projectFilePath;
            return true;
        }
        if (fd < 0) {
            if (error)
                *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (!lockOrExplain(fd, error, heldElsewhere))
            return false;
        if (namesDescriptor(lockFile, fd)) {
            m_fd = fd;
            m_projectFile = canonicalProjectPath(projectFilePath);
            m_lockFile = lockFile;
            m_removeOnRelease = true;
            return true;
        }
        ::close(fd);
    }
    if (error)
        *error = QStringLiteral("the lock file keeps being replaced");
    return false;
}

void ProjectLock::release()
{
    if (m_fd >= 0) {
        // The side file goes while the lock is still held, so that no lock
        // file is left beside a closed project; a process that opened it
        // before sees, once it has the lock, that the name now gives another
        // file (acquire()). Closing the only descriptor of the open file
        // description drops the flock.
        if (m_removeOnRelease)
            ::unlink(QFile::encodeName(m_lockFile).constData());
        ::close(m_fd);
        m_fd = -1;
    }
    m_projectFile.clear();
    m_lockFile.clear();
    m_removeOnRelease = false;
}

} // namespace ZELStudio
