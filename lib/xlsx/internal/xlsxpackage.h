#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

namespace QXlsx {
namespace Internal {

// The parts of an xlsx file (a zip archive), held in memory by part name
// ("xl/workbook.xml"), in the order they are written.
struct Package
{
    QMap<QString, QByteArray> parts;

    bool contains(const QString &name) const { return parts.contains(name); }
    // Exact part name, or the one that matches without regard to case
    // (part names are case-insensitive); empty when missing.
    QString find(const QString &name) const;
};

// Limits for what a file may make us allocate.
constexpr qint64 MaxPartSize = qint64(512) * 1024 * 1024;
constexpr qint64 MaxPackageSize = qint64(1024) * 1024 * 1024;
constexpr int MaxPartCount = 20000;
// A zip bomb inflates a small file into gigabytes. Like other readers of
// office files we refuse a part that inflates to more than a hundred times
// its own compressed size (real workbooks stay near ten). The ratio is
// judged per part, never against the whole file: a large incompressible
// part (a picture, a stored part) must not lend its size to a bomb beside
// it. Small parts get a fixed allowance so that they are never judged by
// it, and all parts together stay within the floor or a hundred times the
// file.
constexpr qint64 MaxInflateRatio = 100;
constexpr qint64 PartInflateAllowanceFloor = qint64(256) * 1024;
constexpr qint64 InflateAllowanceFloor = qint64(4) * 1024 * 1024;

// Reads every file of the archive. False (with a reason) when the file is
// not a zip archive, is truncated or damaged, or exceeds the limits.
bool readPackage(const QString &path, Package *package, QString *error);

// Writes the parts to a temporary file beside path and renames it over path
// only when everything was written; a failure leaves path as it was.
// firstParts are written first, in that order.
bool writePackage(const QString &path, const Package &package, const QStringList &firstParts, QString *error);

// Relationship parts.
struct Relationship
{
    QString id;
    QString type;
    QString target;      // as written in the file
    QString targetMode;  // "External" or empty
};

QVector<Relationship> parseRelationships(const QByteArray &xml, bool *ok);
QByteArray writeRelationships(const QVector<Relationship> &relationships);
QString relationshipsPartFor(const QString &partName); // xl/a.xml -> xl/_rels/a.xml.rels
// Resolves a relationship target against the part that owns the relationship.
QString resolveTarget(const QString &sourcePart, const QString &target);
// The target to write for targetPart when the source is sourcePart.
QString relativeTarget(const QString &sourcePart, const QString &targetPart);
bool typeIs(const QString &type, const char *suffix); // ".../worksheet" etc.

} // namespace Internal
} // namespace QXlsx
