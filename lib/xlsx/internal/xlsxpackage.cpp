#include "xlsxpackage.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>
#include <quazip5/quazipfileinfo.h>
#include <quazip5/quazipnewinfo.h>
#include <quazip5/unzip.h>

namespace QXlsx {
namespace Internal {

namespace {
const char RelationshipsNamespace[] = "http://schemas.openxmlformats.org/package/2006/relationships";
}

QString Package::find(const QString &name) const
{
    if (parts.contains(name))
        return name;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return QString();
}

bool readPackage(const QString &path, Package *package, QString *error)
{
    package->parts.clear();
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        *error = QStringLiteral("not a zip archive or damaged: %1").arg(path);
        return false;
    }
    if (zip.getEntriesCount() > MaxPartCount) {
        *error = QStringLiteral("too many parts in %1").arg(path);
        return false;
    }
    // Parts are held in memory; what they may inflate to is bounded before
    // any of it is held, so a bomb is refused after at most this much.
    const qint64 allowance =
        qMin(MaxPackageSize, qMax(InflateAllowanceFloor, QFileInfo(path).size() * MaxInflateRatio));
    qint64 total = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (name.isEmpty() || name.endsWith(QLatin1Char('/')))
            continue;
        // The size the archive's directory gives decides, before anything
        // is inflated, whether the part fits; the bytes that come out are
        // then held to it, so a lying directory cannot make us hold more.
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            *error = QStringLiteral("cannot read part %1").arg(name);
            return false;
        }
        if (info.uncompressedSize > quint64(MaxPartSize) || total + qint64(info.uncompressedSize) > MaxPackageSize) {
            *error = QStringLiteral("part %1 is too large").arg(name);
            return false;
        }
        const qint64 declared = qint64(info.uncompressedSize);
        const qint64 partAllowance = qMax(PartInflateAllowanceFloor, qint64(info.compressedSize) * MaxInflateRatio);
        if (declared > partAllowance) {
            *error = QStringLiteral("part %1 inflates to more than %2 times its compressed size")
                         .arg(name)
                         .arg(MaxInflateRatio);
            return false;
        }
        if (total + declared > allowance) {
            *error = QStringLiteral("part %1 inflates to more than %2 times the size of the file")
                         .arg(name)
                         .arg(MaxInflateRatio);
            return false;
        }
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read part %1").arg(name);
            return false;
        }
        QByteArray data;
        // The directory's sizes may lie: room grows with what really comes
        // out, and the compressed bytes really taken hold the ratio too.
        data.reserve(int(qMin(declared, PartInflateAllowanceFloor)));
        const ZPOS64_T compressedStart = unzGetCurrentFileZStreamPos64(zip.getUnzFile());
        char buffer[65536];
        for (;;) {
            const qint64 n = file.read(buffer, sizeof buffer);
            if (n < 0) {
                *error = QStringLiteral("damaged part %1").arg(name);
                return false;
            }
            if (n == 0)
                break;
            if (data.size() + n > declared) {
                *error = QStringLiteral("damaged part %1 (larger than the archive says)").arg(name);
                return false;
            }
            const qint64 taken = qint64(unzGetCurrentFileZStreamPos64(zip.getUnzFile()) - compressedStart);
            if (data.size() + n > qMax(PartInflateAllowanceFloor, taken * MaxInflateRatio)) {
                *error = QStringLiteral("part %1 inflates to more than %2 times its compressed size")
                             .arg(name)
                             .arg(MaxInflateRatio);
                return false;
            }
            data.append(buffer, int(n));
        }
        if (data.size() != declared) {
            *error = QStringLiteral("damaged part %1 (smaller than the archive says)").arg(name);
            return false;
        }
        total += data.size();
        file.close();
        if (file.getZipError() != UNZ_OK) {
            *error = QStringLiteral("damaged part %1 (checksum)").arg(name);
            return false;
        }
        QString partName = name;
        partName.replace(QLatin1Char('\\'), QLatin1Char('/'));
        while (partName.startsWith(QLatin1Char('/')))
            partName.remove(0, 1);
        package->parts.insert(partName, data);
    }
    if (zip.getZipError() != UNZ_OK) {
        *error = QStringLiteral("damaged zip archive: %1").arg(path);
        return false;
    }
    zip.close();
    return true;
}

bool writePackage(const QString &path, const Package &package, const QStringList &firstParts, QString *error)
{
    QSaveFile saveFile(path);
    if (!saveFile.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, saveFile.errorString());
        return false;
    }
    {
        QuaZip zip(&saveFile);
        zip.setAutoClose(false);
        if (!zip.open(QuaZip::mdCreate)) {
            *error = QStringLiteral("cannot create zip archive %1").arg(path);
            saveFile.cancelWriting();
            return false;
        }
        QStringList order;
        for (const QString &name : firstParts) {
            if (package.parts.contains(name))
                order.append(name);
        }
        for (auto it = package.parts.cbegin(); it != package.parts.cend(); ++it) {
            if (!order.contains(it.key()))
                order.append(it.key());
        }
        for (const QString &name : order) {
            QuaZipFile file(&zip);
            QuaZipNewInfo info(name);
            info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                | QFileDevice::ReadOther);
            const QByteArray &data = package.parts.value(name);
            bool ok = file.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, 6);
            ok = ok && file.write(data) == data.size();
            file.close();
            ok = ok && file.getZipError() == ZIP_OK;
            if (!ok) {
                *error = QStringLiteral("cannot write part %1 to %2").arg(name, path);
                zip.close();
                saveFile.cancelWriting();
                return false;
            }
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK) {
            *error = QStringLiteral("cannot finish zip archive %1").arg(path);
            saveFile.cancelWriting();
            return false;
        }
    }
    if (!saveFile.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, saveFile.errorString());
        return false;
    }
    return true;
}

QVector<Relationship> parseRelationships(const QByteArray &xml, bool *ok)
{
    QVector<Relationship> result;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            Relationship relationship;
            relationship.id = attributes.value(QLatin1String("Id")).toString();
            relationship.type = attributes.value(QLatin1String("Type")).toString();
            relationship.target = attributes.value(QLatin1String("Target")).toString();
            relationship.targetMode = attributes.value(QLatin1String("TargetMode")).toString();
            result.append(relationship);
        }
    }
    *ok = !reader.hasError();
    return result;
}

QByteArray writeRelationships(const QVector<Relationship> &relationships)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writer.writeStartElement(QStringLiteral("Relationships"));
    writer.writeDefaultNamespace(QString::fromLatin1(RelationshipsNamespace));
    for (const Relationship &relationship : relationships) {
        writer.writeStartElement(QStringLiteral("Relationship"));
        writer.writeAttribute(QStringLiteral("Id"), relationship.id);
        writer.writeAttribute(QStringLiteral("Type"), relationship.type);
        writer.writeAttribute(QStringLiteral("Target"), relationship.target);
        if (!relationship.targetMode.isEmpty())
            writer.writeAttribute(QStringLiteral("TargetMode"), relationship.targetMode);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return data;
}

QString relationshipsPartFor(const QString &partName)
{
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash >= 0 ? partName.left(slash + 1) : QString();
    return folder + QStringLiteral("_rels/") + partName.mid(slash + 1) + QStringLiteral(".rels");
}

QString resolveTarget(const QString &sourcePart, const QString &target)
{
    QString path;
    if (target.startsWith(QLatin1Char('/'))) {
        path = target.mid(1);
    } else {
        const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
        path = (slash >= 0 ? sourcePart.left(slash + 1) : QString()) + target;
    }
    QStringList result;
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            if (!result.isEmpty())
                result.removeLast();
            continue;
        }
        result.append(segment);
    }
    return result.join(QLatin1Char('/'));
}

QString relativeTarget(const QString &sourcePart, const QString &targetPart)
{
    const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash >= 0 ? sourcePart.left(slash + 1) : QString();
    if (targetPart.startsWith(folder))
        return targetPart.mid(folder.size());
    return QLatin1Char('/') + targetPart;
}

bool typeIs(const QString &type, const char *suffix)
{
    return type.endsWith(QLatin1Char('/') + QLatin1String(suffix));
}

} // namespace Internal
} // namespace QXlsx
