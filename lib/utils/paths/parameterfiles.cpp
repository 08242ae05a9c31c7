#include "parameterfiles.h"

#include "apppaths.h"

#include <QDir>
#include <QFileInfo>

namespace ZELStudio {

namespace {

const QString kFolder = QStringLiteral("parameter");

bool isSafeComponent(const QString& part)
{
    return !part.isEmpty() && !part.contains(QLatin1Char('/')) && !part.contains(QLatin1Char('\\'))
           && part != QLatin1String(".") && !part.contains(QLatin1String("..")) && !part.contains(QChar(0));
}

bool isSafeRelative(const QString& fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('\\')))
        return false;
    for (const QString& part : fileName.split(QLatin1Char('/'))) {
        if (!isSafeComponent(part))
            return false;
    }
    return true;
}

// The sub-folder of parent named like name: the exact spelling first, else
// the first one, in name order, equal to it ignoring case.
QString childFolder(const QString& parent, const QString& name)
{
    const QString exact = parent + QLatin1Char('/') + name;
    if (QFileInfo(exact).isDir())
        return exact;
    const QStringList folders = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        if (folder.compare(name, Qt::CaseInsensitive) == 0)
            return parent + QLatin1Char('/') + folder;
    }
    return QString();
}

QString findUnder(const QString& root, const QString& group, const QString& model, const QString& fileName)
{
    if (root.isEmpty())
        return QString();
    const QString parameter = root + QLatin1Char('/') + kFolder;
    QString folder = childFolder(parameter, group);
    if (!folder.isEmpty() && !model.isEmpty())
        folder = childFolder(folder, model);
    if (folder.isEmpty())
        return QString();
    const QString path = folder + QLatin1Char('/') + fileName;
    const QFileInfo info(path);
    if (!info.isFile())
        return QString();
    const QString inside = QDir(parameter).canonicalPath();
    if (inside.isEmpty() || !info.canonicalFilePath().startsWith(inside + QLatin1Char('/')))
        return QString();
    return path;
}

} // namespace

QString ParameterFiles::find(const QString& group, const QString& model, const QString& fileName)
{
    if (!isSafeComponent(group) || (!model.isEmpty() && !isSafeComponent(model)) || !isSafeRelative(fileName))
        return QString();
    const QString user = findUnder(AppPaths::appdataPath(), group, model, fileName);
    return user.isEmpty() ? findUnder(AppPaths::programDir(), group, model, fileName) : user;
}

QString ParameterFiles::installedPath(const QString& group, const QString& model, const QString& fileName)
{
    QString path = AppPaths::programDir() + QLatin1Char('/') + kFolder + QLatin1Char('/') + group;
    if (!model.isEmpty())
        path += QLatin1Char('/') + model;
    return path + QLatin1Char('/') + fileName;
}

} // namespace ZELStudio
