#include "libhelppages.h"

#include "apppaths.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace ZELLibManage {

QString LibHelpPages::find(const QString& folder, const QString& relative)
{
    if (relative.isEmpty())
        return QString();
    QStringList roots;
    if (!ZELStudio::AppPaths::appdataPath().isEmpty())
        roots << ZELStudio::AppPaths::appdataPath();
    roots << ZELStudio::AppPaths::programDir();
    for (const QString& root : roots) {
        const QString base = QDir(root + QLatin1Char('/') + folder).canonicalPath();
        if (base.isEmpty())
            continue;
        const QFileInfo page(root + QLatin1Char('/') + folder + QLatin1Char('/') + relative);
        const QString canonical = page.canonicalFilePath();
        if (!canonical.isEmpty() && QFileInfo(canonical).isFile() && canonical.startsWith(base + QLatin1Char('/')))
            return canonical;
    }
    return QString();
}

QString LibHelpPages::builtInPage(const QString& folder, const QString& name)
{
    QString relative = QStringLiteral("%1/%2/%3.html").arg(folder, name, name);
    relative.replace(QStringLiteral("???"), QStringLiteral("ANY"));
    return relative;
}

QString LibHelpPages::importedPage(const QString& company, const QString& libName, const QString& version,
                                   const QString& name)
{
    return find(QStringLiteral("lib"),
                QStringLiteral("%1/%2/%3/Default/%4/%5.html").arg(company, libName, version, name, name));
}

bool LibHelpPages::open(const QString& relative)
{
    const QString page = find(QStringLiteral("html"), relative);
    if (page.isEmpty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

} // namespace ZELLibManage
