#include "xlsxdocument.h"

#include "internal/xlsxdocumentdata.h"
#include "internal/xlsxworksheetdata.h"
#include "internal/xlsxworksheetparser.h"
#include "internal/xlsxworksheetserializer.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace QXlsx {

using namespace Internal;

namespace {

const char RelationshipBase[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const QString RootRelationships = QStringLiteral("_rels/.rels");
const QString ContentTypesPart = QStringLiteral("[Content_Types].xml");

QString relationshipType(const char *kind)
{
    return QString::fromLatin1(RelationshipBase) + QLatin1String(kind);
}

bool isSheetRelationship(const QString &type)
{
    return typeIs(type, "worksheet") || typeIs(type, "chartsheet") || typeIs(type, "dialogsheet")
        || typeIs(type, "xlMacrosheet") || typeIs(type, "xlIntlMacrosheet");
}

// Parts reachable from the package's root relationships; everything else
// (drawings of deleted sheets, an old calculation chain) is dropped.
bool reachableParts(const Package &package, QSet<QString> *reachable)
{
    QStringList pending;
    pending.append(QString()); // the package root
    QSet<QString> visited;
    while (!pending.isEmpty()) {
        const QString source = pending.takeFirst();
        const QString relsPart = source.isEmpty() ? RootRelationships : relationshipsPartFor(source);
        const QString found = package.find(relsPart);
        if (found.isEmpty())
            continue;
        reachable->insert(found);
        bool ok = false;
        const QVector<Relationship> relationships = parseRelationships(package.parts.value(found), &ok);
        if (!ok)
            return false;
        for (const Relationship &relationship : relationships) {
            if (relationship.targetMode.compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
                continue;
            QString target = relationship.target;
            target = target.left(target.indexOf(QLatin1Char('#')) >= 0 ? target.indexOf(QLatin1Char('#')) : target.size());
            const QString part = package.find(resolveTarget(source, target));
            if (part.isEmpty() || visited.contains(part))
                continue;
            visited.insert(part);
            reachable->insert(part);
            pending.append(part);
        }
    }
    return true;
}

QString uniqueId(const QSet<QString> &used, int *counter)
{
    QString id;
    do {
        id = QStringLiteral("rId%1").arg(++*counter);
    } while (used.contains(id));
    return id;
}

} // namespace

Document::Document()
    : d(new DocumentData)
{
    QString error;
    d->workbook.load(WorkbookPart::newWorkbookXml(), &error);
}

Document::Document(const QString &path)
    : Document()
{
    d->path = path;
    if (QFileInfo::exists(path))
        load();
}

Document::~Document() = default;

void Document::load()
{
    auto fail = [this](const QString &message) {
        const QString path = d->path;
        d.reset(new DocumentData);
        QString ignored;
        d->workbook.load(WorkbookPart::newWorkbookXml(), &ignored);
        d->path = path;
        d->error = message;
    };

    QString error;
    if (!readPackage(d->path, &d->package, &error))
        return fail(error);
    const QString contentTypesName = d->package.find(ContentTypesPart);
    if (contentTypesName.isEmpty() || !d->contentTypes.load(d->package.parts.value(contentTypesName)))
        return fail(QStringLiteral("not an xlsx workbook: %1").arg(d->path));

    bool ok = false;
    const QVector<Relationship> rootRelationships =
        parseRelationships(d->package.parts.value(d->package.find(RootRelationships)), &ok);
    QString workbookName;
    for (const Relationship &relationship : rootRelationships) {
        if (typeIs(relationship.type, "officeDocument"))
            workbookName = d->package.find(resolveTarget(QString(), relationship.target));
    }
    if (!ok || workbookName.isEmpty())
        return fail(QStringLiteral("not an xlsx workbook: %1").arg(d->path));
    d->workbookPartName = workbookName;
    if (!d->workbook.load(d->package.parts.value(workbookName), &error))
        return fail(error);

    const QString relsName = d->package.find(relationshipsPartFor(workbookName));
    d->workbookRelationships = parseRelationships(d->package.parts.value(relsName), &ok);
    if (relsName.isEmpty() || !ok)
        return fail(QStringLiteral("workbook without relationships: %1").arg(d->path));

    QHash<QString, Relationship> byId;
    for (const Relationship &relationship : qAsConst(d->workbookRelationships)) {
        byId.insert(relationship.id, relationship);
        const QString part = d->package.find(resolveTarget(workbookName, relationship.target));
        if (typeIs(relationship.type, "styles") && !part.isEmpty())
            d->stylesPartName = part;
        else if (typeIs(relationship.type, "sharedStrings") && !part.isEmpty())
            d->sharedStringsPartName = part;
    }
    if (!d->sharedStringsPartName.isEmpty()
        && !d->strings.load(d->package.parts.value(d->sharedStringsPartName), &error))
        return fail(error);
    if (!d->stylesPartName.isEmpty() && !d->styles.load(d->package.parts.value(d->stylesPartName), &error)) {
        // Cells still read; the look of the file cannot be kept.
        d->stylesPartName.clear();
    }

    QSet<QString> names;
    qint64 cells = 0; // of all sheets: the workbook's bound
    for (int i = 0; i < d->workbook.sheets.size(); ++i) {
        const SheetEntry &entry = d->workbook.sheets.at(i);
        if (entry.name.isEmpty() || names.contains(entry.name.toCaseFolded()))
            return fail(QStringLiteral("sheet names missing or repeated in %1").arg(d->path));
        names.insert(entry.name.toCaseFolded());
        const Relationship relationship = byId.value(entry.relationshipId);
        const QString part = d->package.find(resolveTarget(workbookName, relationship.target));
        if (relationship.id.isEmpty() || part.isEmpty())
            return fail(QStringLiteral("sheet %1 is missing from %2").arg(entry.name, d->path));

        std::unique_ptr<Worksheet> sheet(new Worksheet);
        WorksheetData *data = sheet->d.get();
        data->name = entry.name;
        data->state = entry.state;
        data->sheetId = entry.sheetId;
        data->relationshipId = entry.relationshipId;
        data->relationshipType = relationship.type;
        data->partName = part;
        data->loadedIndex = i;
        if (typeIs(relationship.type, "worksheet")) {
            if (!WorksheetParser::parse(d->package.parts.value(part), d->strings, sheet.get(), &error, &cells))
                return fail(QStringLiteral("sheet %1: %2").arg(entry.name, error));
        } else {
            data->isWorksheet = false;
            data->originalXml = d->package.parts.value(part);
        }
        d->maxSheetId = qMax(d->maxSheetId, entry.sheetId);
        d->sheets.push_back(std::move(sheet));
    }
    d->loaded = true;
    if (!d->sheets.empty())
        d->current = qBound(0, d->workbook.activeTab, int(d->sheets.size()) - 1);
}

bool Document::isLoaded() const
{
    return d->loaded;
}

QString Document::errorString() const
{
    return d->error;
}

bool Document::isValidSheetName(const QString &name)
{
    if (name.isEmpty() || name.size() > 31 || name.startsWith(QLatin1Char('\''))
        || name.endsWith(QLatin1Char('\'')))
        return false;
    for (const QChar ch : name) {
        if (QStringLiteral("[]:*?/\\").contains(ch) || ch.unicode() < 0x20)
            return false;
    }
    return true;
}

int Document::indexOfSheet(const QString &name) const
{
    for (size_t i = 0; i < d->sheets.size(); ++i) {
        if (d->sheets[i]->d->name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QStringList Document::sheetNames() const
{
    QStringList names;
    for (const auto &sheet : d->sheets)
        names.append(sheet->d->name);
    return names;
}

Worksheet *Document::sheet(const QString &name) const
{
    const int index = indexOfSheet(name);
    return index >= 0 ? d->sheets[size_t(index)].get() : nullptr;
}

Worksheet *Document::currentWorksheet() const
{
    return d->current >= 0 ? d->sheets[size_t(d->current)].get() : nullptr;
}

bool Document::selectSheet(const QString &name)
{
    const int index = indexOfSheet(name);
    if (index < 0)
        return false;
    d->current = index;
    return true;
}

bool Document::selectSheet(int index)
{
    if (index < 0 || index >= int(d->sheets.size()))
        return false;
    d->current = index;
    return true;
}

Worksheet *Document::createSheet(const QString &name)
{
    std::unique_ptr<Worksheet> sheet(new Worksheet);
    QString error;
    SharedStrings none;
    if (!WorksheetParser::parse(WorksheetParser::newSheetXml(), none, sheet.get(), &error))
        return nullptr;
    WorksheetData *data = sheet->d.get();
    data->name = name;
    data->sheetId = ++d->maxSheetId;
    data->relationshipType = relationshipType("worksheet");
    data->modified = true;
    return sheet.release();
}

bool Document::addSheet(const QString &name)
{
    return insertSheet(int(d->sheets.size()), name);
}

bool Document::insertSheet(int index, const QString &name)
{
    QString sheetName = name;
    if (sheetName.isEmpty()) {
        int number = int(d->sheets.size());
        do {
            sheetName = QStringLiteral("Sheet%1").arg(++number);
        } while (indexOfSheet(sheetName) >= 0);
    }
    if (!isValidSheetName(sheetName) || indexOfSheet(sheetName) >= 0)
        return false;
    std::unique_ptr<Worksheet> sheet(createSheet(sheetName));
    if (!sheet)
        return false;
    index = qBound(0, index, int(d->sheets.size()));
    d->sheets.insert(d->sheets.begin() + index, std::move(sheet));
    d->current = index;
    return true;
}

bool Document::renameSheet(const QString &oldName, const QString &newName)
{
    const int index = indexOfSheet(oldName);
    if (index < 0 || !isValidSheetName(newName))
        return false;
    const int clash = indexOfSheet(newName);
    if (clash >= 0 && clash != index)
        return false;
    d->sheets[size_t(index)]->d->name = newName;
    return true;
}

bool Document::deleteSheet(const QString &name)
{
    const int index = indexOfSheet(name);
    if (index < 0)
        return false;
    const WorksheetData *data = d->sheets[size_t(index)]->d.get();
    if (data->loadedIndex >= 0)
        d->deletedParts.append(data->partName);
    d->sheetsDeleted = true;
    d->sheets.erase(d->sheets.begin() + index);
    if (d->sheets.empty())
        d->current = -1;
    else if (index < d->current || d->current >= int(d->sheets.size()))
        d->current = qMax(0, d->current - 1);
    return true;
}

CellRange Document::dimension() const
{
    const Worksheet *sheet = currentWorksheet();
    return sheet ? sheet->dimension() : CellRange();
}

Cell *Document::cellAt(int row, int column) const
{
    const Worksheet *sheet = currentWorksheet();
    return sheet ? sheet->cellAt(row, column) : nullptr;
}

Cell *Document::cellAt(const CellReference &reference) const
{
    return cellAt(reference.row(), reference.column());
}

QVariant Document::read(int row, int column) const
{
    const Worksheet *sheet = currentWorksheet();
    return sheet ? sheet->read(row, column) : QVariant();
}

QVariant Document::read(const CellReference &reference) const
{
    return read(reference.row(), reference.column());
}

bool Document::write(int row, int column, const QVariant &value, const Format &format)
{
    Worksheet *sheet = currentWorksheet();
    return sheet && sheet->write(row, column, value, format);
}

bool Document::write(const CellReference &reference, const QVariant &value, const Format &format)
{
    return write(reference.row(), reference.column(), value, format);
}

bool Document::mergeCells(const CellRange &range, const Format &format)
{
    Worksheet *sheet = currentWorksheet();
    return sheet && sheet->mergeCells(range, format);
}

bool Document::setColumnWidth(int column, double width)
{
    Worksheet *sheet = currentWorksheet();
    return sheet && sheet->setColumnWidth(column, width);
}

bool Document::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    Worksheet *sheet = currentWorksheet();
    return sheet && sheet->setColumnWidth(firstColumn, lastColumn, width);
}

bool Document::setColumnWidth(const CellRange &range, double width)
{
    Worksheet *sheet = currentWorksheet();
    return sheet && sheet->setColumnWidth(range, width);
}

bool Document::save()
{
    return saveAs(d->path);
}

bool Document::saveAs(const QString &path)
{
    auto fail = [this](const QString &message) {
        d->error = message;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name to save to"));
    if (d->sheets.empty())
        return fail(QStringLiteral("a workbook needs at least one sheet"));

    Package out = d->package;
    QMap<QString, QString> assignedTypes;
    QString error;

    // Part names: sheets keep theirs; new sheets get unused ones.
    QSet<QString> takenParts;
    for (auto it = out.parts.cbegin(); it != out.parts.cend(); ++it)
        takenParts.insert(it.key().toLower());
    for (const QString &part : qAsConst(d->deletedParts)) {
        out.parts.remove(part);
        out.parts.remove(relationshipsPartFor(part));
    }
    int sheetNumber = 0;
    for (const auto &sheet : d->sheets) {
        WorksheetData *data = sheet->d.get();
        if (!data->partName.isEmpty())
            continue;
        QString part;
        do {
            part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(++sheetNumber);
        } while (takenParts.contains(part.toLower()));
        takenParts.insert(part.toLower());
        data->partName = part;
        assignedTypes.insert(part, QString::fromLatin1(ContentType::Worksheet));
    }

    // New looks become styles appended to the file's own.
    QVector<Format> formats;
    QHash<const Worksheet *, QVector<int>> sheetFormats;
    for (const auto &sheet : d->sheets) {
        const WorksheetData *data = sheet->d.get();
        if (!data->modified)
            continue;
        QVector<int> &indexes = sheetFormats[sheet.get()];
        for (const Format &format : data->formats) {
            int index = formats.indexOf(format);
            if (index < 0) {
                index = formats.size();
                formats.append(format);
            }
            indexes.append(index);
        }
    }
    QVector<int> xfIndexes;
    QByteArray stylesXml;
    if (!d->styles.save(formats, &xfIndexes, &stylesXml, &error))
        return fail(error);
    const QString stylesPart = d->stylesPartName.isEmpty() ? QStringLiteral("xl/styles.xml") : d->stylesPartName;
    out.parts.insert(stylesPart, stylesXml);
    assignedTypes.insert(stylesPart, QString::fromLatin1(ContentType::Styles));

    SharedStrings::Builder strings(d->strings);
    bool recalculate = false;
    for (size_t i = 0; i < d->sheets.size(); ++i) {
        const Worksheet *sheet = d->sheets[i].get();
        const WorksheetData *data = sheet->d.get();
        QVector<int> xfForFormat;
        for (int index : sheetFormats.value(sheet))
            xfForFormat.append(xfIndexes.at(index));
        QByteArray xml;
        if (!WorksheetSerializer::serialize(*sheet, int(i) == d->current, &strings, xfForFormat, &xml, &error))
            return fail(error);
        out.parts.insert(data->partName, xml);
        recalculate = recalculate || data->hasFormulas;
    }
    // Formulas may depend on changed cells or deleted sheets.
    bool changed = d->sheetsDeleted;
    for (const auto &sheet : d->sheets)
        changed = changed || sheet->d->modified;
    recalculate = recalculate && changed;

    QByteArray stringsXml;
    if (!strings.save(&stringsXml, &error))
        return fail(error);
    const QString stringsPart =
        d->sharedStringsPartName.isEmpty() ? QStringLiteral("xl/sharedStrings.xml") : d->sharedStringsPartName;
    out.parts.insert(stringsPart, stringsXml);
    assignedTypes.insert(stringsPart, QString::fromLatin1(ContentType::SharedStrings));

    // The workbook's relationships: its other parts as they were, then
    // sheets, styles and strings.
    QVector<Relationship> relationships;
    QSet<QString> usedIds;
    for (const Relationship &relationship : qAsConst(d->workbookRelationships)) {
        if (isSheetRelationship(relationship.type) || typeIs(relationship.type, "calcChain")
            || typeIs(relationship.type, "styles") || typeIs(relationship.type, "sharedStrings"))
            continue;
        relationships.append(relationship);
        usedIds.insert(relationship.id);
    }
    for (const auto &sheet : d->sheets)
        usedIds.insert(sheet->d->relationshipId);
    int idCounter = 0;
    QVector<WorkbookPart::SaveSheet> entries;
    for (const auto &sheet : d->sheets) {
        const WorksheetData *data = sheet->d.get();
        Relationship relationship;
        relationship.id = data->relationshipId.isEmpty() ? uniqueId(usedIds, &idCounter) : data->relationshipId;
        usedIds.insert(relationship.id);
        relationship.type = data->relationshipType;
        relationship.target = relativeTarget(d->workbookPartName, data->partName);
        relationships.append(relationship);
        WorkbookPart::SaveSheet entry;
        entry.entry.name = data->name;
        entry.entry.sheetId = data->sheetId;
        entry.entry.state = data->state;
        entry.entry.relationshipId = relationship.id;
        entry.loadedIndex = data->loadedIndex;
        entries.append(entry);
    }
    relationships.append({uniqueId(usedIds, &idCounter), relationshipType("styles"),
                          relativeTarget(d->workbookPartName, stylesPart), QString()});
    usedIds.insert(relationships.last().id);
    relationships.append({uniqueId(usedIds, &idCounter), relationshipType("sharedStrings"),
                          relativeTarget(d->workbookPartName, stringsPart), QString()});
    out.parts.insert(relationshipsPartFor(d->workbookPartName), writeRelationships(relationships));

    QByteArray workbookXml;
    if (!d->workbook.save(entries, d->current, recalculate, &workbookXml, &error))
        return fail(error);
    out.parts.insert(d->workbookPartName, workbookXml);
    if (!d->loaded || d->contentTypes.typeOf(d->workbookPartName).isEmpty())
        assignedTypes.insert(d->workbookPartName, QString::fromLatin1(ContentType::Workbook));

    if (out.find(RootRelationships).isEmpty()) {
        out.parts.insert(RootRelationships,
                         writeRelationships({{QStringLiteral("rId1"), relationshipType("officeDocument"),
                                              d->workbookPartName, QString()}}));
    }

    QSet<QString> reachable;
    if (reachableParts(out, &reachable)) {
        for (auto it = out.parts.begin(); it != out.parts.end();) {
            if (!reachable.contains(it.key()))
                it = out.parts.erase(it);
            else
                ++it;
        }
    }
    out.parts.insert(ContentTypesPart, d->contentTypes.save(out, assignedTypes));

    if (!writePackage(path, out, {ContentTypesPart, RootRelationships, d->workbookPartName}, &error))
        return fail(error);
    d->error.clear();
    return true;
}

} // namespace QXlsx
