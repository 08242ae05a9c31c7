#include "xlsxworkbookpart.h"

namespace QXlsx {
namespace Internal {

namespace {
const char RelationshipsNamespace[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char StrictRelationshipsNamespace[] = "http://purl.oclc.org/ooxml/officeDocument/relationships";

const QStringList AfterCalcPr = {
    QStringLiteral("oleSize"), QStringLiteral("customWorkbookViews"), QStringLiteral("pivotCaches"),
    QStringLiteral("smartTagPr"), QStringLiteral("smartTagTypes"), QStringLiteral("webPublishing"),
    QStringLiteral("fileRecoveryPr"), QStringLiteral("webPublishObjects"), QStringLiteral("extLst"),
};
} // namespace

QByteArray WorkbookPart::newWorkbookXml()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<bookViews><workbookView activeTab=\"0\"/></bookViews>"
        "<sheets/>"
        "</workbook>");
}

bool WorkbookPart::load(const QByteArray &xml, QString *error)
{
    m_original = normalizedXml(xml);
    m_outline = XmlOutline();
    m_firstWorkbookView = ElementSpan();
    sheets.clear();
    definedNames.clear();
    activeTab = 0;
    QXmlStreamReader reader(m_original);
    int depth = 0;
    QString section;
    qint64 before = reader.characterOffset();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        qint64 after = reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            m_outline.startElement(reader, depth, before, after);
            const QXmlStreamAttributes attributes = reader.attributes();
            if (depth == 1 && reader.name() != QLatin1String("workbook")) {
                *error = QStringLiteral("the workbook part is no workbook");
                return false;
            }
            if (depth == 2) {
                section = reader.name().toString();
            } else if (depth == 3 && section == QLatin1String("sheets") && reader.name() == QLatin1String("sheet")) {
                SheetEntry entry;
                entry.name = attributes.value(QLatin1String("name")).toString();
                entry.sheetId = attributes.value(QLatin1String("sheetId")).toInt();
                entry.state = attributes.value(QLatin1String("state")).toString();
                for (const QXmlStreamAttribute &attribute : attributes) {
                    if (attribute.name() == QLatin1String("id")
                        && (attribute.namespaceUri() == QLatin1String(RelationshipsNamespace)
                            || attribute.namespaceUri() == QLatin1String(StrictRelationshipsNamespace)))
                        entry.relationshipId = attribute.value().toString();
                }
                sheets.append(entry);
            } else if (depth == 3 && section == QLatin1String("bookViews")
                       && reader.name() == QLatin1String("workbookView") && !m_firstWorkbookView.isValid()) {
                m_firstWorkbookView.qualifiedName = reader.qualifiedName().toString();
                m_firstWorkbookView.start = before;
                m_firstWorkbookView.startTagEnd = after;
                activeTab = attributes.value(QLatin1String("activeTab")).toInt();
            } else if (depth == 3 && section == QLatin1String("definedNames")
                       && reader.name() == QLatin1String("definedName")) {
                DefinedName name;
                for (const QXmlStreamAttribute &attribute : attributes) {
                    if (attribute.qualifiedName() == QLatin1String("localSheetId"))
                        name.scope = attribute.value().toInt();
                    else
                        name.attributes.append(qMakePair(attribute.qualifiedName().toString(), attribute.value().toString()));
                }
                name.text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                definedNames.append(name);
                --depth;
                after = reader.characterOffset();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            m_outline.endElement(depth, before, after);
            if (depth == 2)
                section.clear();
            --depth;
        }
        before = after;
    }
    if (reader.hasError() || !m_outline.isComplete() || !m_outline.child(QStringLiteral("sheets"))) {
        *error = QStringLiteral("malformed workbook part: %1").arg(reader.errorString());
        return false;
    }
    return true;
}

bool WorkbookPart::save(const QVector<SaveSheet> &sheetsToWrite, int activeIndex, bool recalculate,
                        QByteArray *out, QString *error) const
{
    const QString text = QString::fromUtf8(m_original);
    XmlOutline outline = m_outline;
    ElementSpan view = m_firstWorkbookView;
    const QByteArray prefix = outline.prefix().toUtf8();
    const ElementSpan *sheetsSpan = outline.child(QStringLiteral("sheets"));
    if (!outline.resolve(text) || !sheetsSpan) {
        *error = QStringLiteral("cannot rewrite the workbook part");
        return false;
    }
    TextSplicer splicer(text);

    QByteArray relationshipPrefix = outline.namespacePrefix(QString::fromLatin1(RelationshipsNamespace)).toUtf8();
    QByteArray sheetsTag = '<' + prefix + "sheets";
    if (relationshipPrefix.isEmpty()) {
        relationshipPrefix = "r";
        sheetsTag += QByteArray(" xmlns:r=\"") + RelationshipsNamespace + '"';
    }
    QByteArray sheetList = sheetsTag + '>';
    for (const SaveSheet &sheet : sheetsToWrite) {
        sheetList += '<' + prefix + "sheet name=\"" + xmlEscaped(sheet.entry.name, true) + "\" sheetId=\""
            + QByteArray::number(sheet.entry.sheetId) + '"';
        if (!sheet.entry.state.isEmpty())
            sheetList += " state=\"" + xmlEscaped(sheet.entry.state, true) + '"';
        sheetList += ' ' + relationshipPrefix + ":id=\"" + xmlEscaped(sheet.entry.relationshipId, true) + "\"/>";
    }
    sheetList += "</" + prefix + "sheets>";
    splicer.replace(sheetsSpan->start, sheetsSpan->end, sheetList);

    if (view.startTagEnd > 0 && resolveSpan(text, &view)) {
        QString tag = text.mid(int(view.start), int(view.startTagEnd - view.start));
        tag = setTagAttribute(tag, QStringLiteral("activeTab"), QString::number(activeIndex));
        // The first visible tab may no longer exist.
        tag = setTagAttribute(tag, QStringLiteral("firstSheet"), QString());
        splicer.replace(view.start, view.startTagEnd, tag.toUtf8());
    } else if (!outline.child(QStringLiteral("bookViews"))) {
        splicer.insert(sheetsSpan->start, '<' + prefix + "bookViews><" + prefix + "workbookView activeTab=\""
                                              + QByteArray::number(activeIndex) + "\"/></" + prefix + "bookViews>");
    }

    if (const ElementSpan *span = outline.child(QStringLiteral("definedNames"))) {
        // Names scoped to a sheet refer to it by position; follow the sheets
        // and drop names of sheets that are gone.
        QByteArray names;
        for (const DefinedName &name : definedNames) {
            int scope = -1;
            if (name.scope >= 0) {
                for (int i = 0; i < sheetsToWrite.size(); ++i) {
                    if (sheetsToWrite.at(i).loadedIndex == name.scope)
                        scope = i;
                }
                if (scope < 0)
                    continue;
            }
            names += '<' + prefix + "definedName";
            for (const auto &attribute : name.attributes)
                names += ' ' + attribute.first.toUtf8() + "=\"" + xmlEscaped(attribute.second, true) + '"';
            if (scope >= 0)
                names += " localSheetId=\"" + QByteArray::number(scope) + '"';
            names += '>' + xmlEscaped(name.text, false) + "</" + prefix + "definedName>";
        }
        if (!names.isEmpty())
            names = '<' + prefix + "definedNames>" + names + "</" + prefix + "definedNames>";
        splicer.replace(span->start, span->end, names);
    }

    if (recalculate) {
        if (const ElementSpan *span = outline.child(QStringLiteral("calcPr"))) {
            QString tag = text.mid(int(span->start), int(span->startTagEnd - span->start));
            splicer.replace(span->start, span->startTagEnd,
                            setTagAttribute(tag, QStringLiteral("fullCalcOnLoad"), QStringLiteral("1")).toUtf8());
        } else {
            const qint64 position = outline.firstChildStart(AfterCalcPr);
            splicer.insert(position >= 0 ? position : outline.root().contentEnd,
                           '<' + prefix + "calcPr fullCalcOnLoad=\"1\"/>");
        }
    }
    if (!splicer.result(out)) {
        *error = QStringLiteral("cannot rewrite the workbook part");
        return false;
    }
    return true;
}

} // namespace Internal
} // namespace QXlsx
