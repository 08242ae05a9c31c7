#include "devicelibraryroots.h"

#include "paths/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace ZELStudio {

namespace {

struct RootState
{
    QMutex mutex;
    bool custom = false;
    QStringList roots;
};

RootState& state()
{
    static RootState s;
    return s;
}

QString normalised(const QString& folder)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

QStringList defaultRoots()
{
    QStringList roots;
    if (QCoreApplication::instance())
        roots << AppPaths::programDir() + QStringLiteral("/devices");
    const QString userData = AppPaths::appdataPath();
    if (!userData.isEmpty())
        roots << userData + QStringLiteral("/devices");
    return roots;
}

} // namespace

QStringList DeviceLibraryRoots::roots()
{
    RootState& s = state();
    QMutexLocker lock(&s.mutex);
    return s.custom ? s.roots : defaultRoots();
}

void DeviceLibraryRoots::setRoots(const QStringList& roots)
{
    RootState& s = state();
    QMutexLocker lock(&s.mutex);
    s.custom = true;
    s.roots = roots;
}

void DeviceLibraryRoots::resetRoots()
{
    RootState& s = state();
    QMutexLocker lock(&s.mutex);
    s.custom = false;
    s.roots.clear();
}

bool DeviceLibraryRoots::contains(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString path = normalised(folder);
    if (!QDir::isAbsolutePath(path))
        return false;
    const Qt::CaseSensitivity cs =
#ifdef Q_OS_WIN
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif
    for (const QString& root : roots()) {
        const QString base = normalised(root);
        if (base.isEmpty() || !QDir::isAbsolutePath(base))
            continue;
        if (path.compare(base, cs) == 0)
            return true;
        const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
        if (path.startsWith(prefix, cs))
            return true;
    }
    return false;
}

} // namespace ZELStudio
