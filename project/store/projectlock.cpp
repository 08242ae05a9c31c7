#include "store/projectlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

ProjectLock::~ProjectLock()
{
    release();
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : m_fd(other.m_fd)
    , m_projectFile(std::move(other.m_projectFile))
    , m_lockFile(std::move(other.m_lockFile))
{
    other.m_fd = -1;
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
        other.m_fd = -1;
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
    int fd = openCloseOnExec(lockFile, O_RDWR | O_CREAT);
    QString lockedFile = lockFile;
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A read-only folder: lock the project file itself instead.
        fd = openCloseOnExec(projectFilePath, O_RDONLY);
        lockedFile = projectFilePath;
    }
    if (fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!lockNoWait(fd)) {
        const int reason = errno;
        ::close(fd);
        if (error)
            *error = reason == EWOULDBLOCK ? QStringLiteral("the project is open in another instance")
                                           : QString::fromLocal8Bit(std::strerror(reason));
        if (heldElsewhere)
            *heldElsewhere = reason == EWOULDBLOCK;
        return false;
    }
    m_fd = fd;
    m_projectFile = canonicalProjectPath(projectFilePath);
    m_lockFile = lockedFile;
    return true;
}

void ProjectLock::release()
{
    if (m_fd >= 0) {
        // Closing the only descriptor of the open file description drops
        // the flock; the side file stays (unlinking it would race with a
        // process about to lock it).
        ::close(m_fd);
        m_fd = -1;
    }
    m_projectFile.clear();
    m_lockFile.clear();
}

} // namespace ZELStudio
