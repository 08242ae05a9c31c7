#include "xlsxworksheetparser.h"

#include "xlsxsharedstrings.h"
#include "xlsxworksheet.h"
#include "xlsxworksheetdata.h"

#include <cmath>

namespace QXlsx {
namespace Internal {

namespace {

struct PendingCell
{
    int row = 0;
    int column = 0;
    QString type;
    int style = 0;
    QString value;
    bool hasValue = false;
    QString inlineText;
    bool hasInline = false;
    std::shared_ptr<FormulaData> formula;
};

} // namespace

class WorksheetParser::Impl
{
public:
    Impl(const QByteArray &xml, const SharedStrings &strings, WorksheetData *d, qint64 *workbookCells)
        : m_part(xml), m_reader(m_part.reader()), m_strings(strings), d(d), m_workbookCells(workbookCells)
    {
    }

    bool run(QString *error);

private:
    bool fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message;
        return false;
    }
    bool startRow();
    bool startCell();
    bool finishCell();
    bool readColumn();
    bool readMerge();

    PartReader m_part;
    QXmlStreamReader &m_reader;
    const SharedStrings &m_strings;
    WorksheetData *d;
    qint64 *m_workbookCells;
    QString m_error;
    int m_row = 0;
    int m_lastColumn = 0;
    PendingCell m_cell;
};

namespace {
AttributeList attributesExcept(const QXmlStreamAttributes &attributes, std::initializer_list<const char *> skipped)
{
    AttributeList list;
    for (const QXmlStreamAttribute &attribute : attributes) {
        bool skip = false;
        for (const char *name : skipped)
            skip = skip || (attribute.namespaceUri().isEmpty() && attribute.name() == QLatin1String(name));
        if (!skip)
            list.append(qMakePair(attribute.qualifiedName().toString(), attribute.value().toString()));
    }
    return list;
}

} // namespace

bool WorksheetParser::Impl::run(QString *error)
{
    int depth = 0;
    QString section; // the root's child we are in
    qint64 before = m_reader.characterOffset();
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        qint64 after = m_reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth <= 2)
                d->outline.startElement(m_reader, depth, before, after);
            const QStringRef name = m_reader.name();
            if (depth == 1) {
                if (name != QLatin1String("worksheet")) {
                    *error = QStringLiteral("not a worksheet");
                    return false;
                }
            } else if (depth == 2) {
                section = name.toString();
            } else if (section == QLatin1String("sheetData")) {
                bool ok = true;
                if (depth == 3 && name == QLatin1String("row")) {
                    ok = startRow();
                } else if (depth == 4 && name == QLatin1String("c")) {
                    ok = startCell();
                } else if (depth == 5 && name == QLatin1String("v")) {
                    m_cell.value.clear();
                    readBoundedText(m_reader, MaxCellTextLength, &m_cell.value);
                    m_cell.hasValue = true;
                    --depth;
                } else if (depth == 5 && name == QLatin1String("f")) {
                    auto formula = std::make_shared<FormulaData>();
                    formula->attributes = attributesExcept(m_reader.attributes(), {});
                    const QXmlStreamAttributes attributes = m_reader.attributes();
                    if (attributes.value(QLatin1String("t")) == QLatin1String("shared"))
                        formula->sharedIndex = attributes.value(QLatin1String("si")).toString();
                    readBoundedText(m_reader, MaxCellTextLength, &formula->text);
                    formula->isSharedMaster = !formula->sharedIndex.isEmpty() && !formula->text.isEmpty();
                    m_cell.formula = formula;
                    d->hasFormulas = true;
                    --depth;
                } else if (depth == 5 && name == QLatin1String("is")) {
                    m_cell.inlineText = readStringItem(m_reader, nullptr);
                    m_cell.hasInline = true;
                    --depth;
                }
                if (!ok) {
                    *error = m_error;
                    return false;
                }
                after = m_reader.characterOffset();
            } else if (section == QLatin1String("cols") && depth == 3 && name == QLatin1String("col")) {
                if (!readColumn()) {
                    *error = m_error;
                    return false;
                }
            } else if (section == QLatin1String("mergeCells") && depth == 3 && name == QLatin1String("mergeCell")) {
                if (!readMerge()) {
                    *error = m_error;
                    return false;
                }
            } else if (section == QLatin1String("sheetViews") && depth == 3 && name == QLatin1String("sheetView")
                       && d->firstSheetView.startTagEnd < 0) {
                d->firstSheetView.qualifiedName = m_reader.qualifiedName().toString();
                d->firstSheetView.localName = name.toString();
                d->firstSheetView.start = before;
                d->firstSheetView.startTagEnd = after;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (section == QLatin1String("sheetData") && depth == 4 && m_reader.name() == QLatin1String("c")
                && !finishCell()) {
                *error = m_error;
                return false;
            }
            if (depth <= 2)
                d->outline.endElement(depth, before, after);
            if (depth == 2)
                section.clear();
            --depth;
        }
        before = after;
    }
    if (m_reader.hasError()) {
        *error = QStringLiteral("malformed worksheet: %1 (line %2)")
                     .arg(m_reader.errorString()).arg(m_reader.lineNumber());
        return false;
    }
    if (d->outline.isOverfull()) {
        *error = QStringLiteral("more than %1 elements in the worksheet").arg(XmlOutline::MaxChildren);
        return false;
    }
    if (!d->outline.isComplete() || !d->outline.child(QStringLiteral("sheetData"))) {
        *error = QStringLiteral("worksheet without cell data");
        return false;
    }
    return true;
}

bool WorksheetParser::Impl::startRow()
{
    const QXmlStreamAttributes attributes = m_reader.attributes();
    const QStringRef number = attributes.value(QLatin1String("r"));
    if (number.isEmpty()) {
        ++m_row;
    } else {
        bool ok = false;
        m_row = number.toInt(&ok);
        if (!ok)
            m_row = 0;
    }
    if (m_row < 1 || m_row > MaxRowCount)
        return fail(QStringLiteral("row number out of range: %1").arg(number.toString()));
    m_lastColumn = 0;
    AttributeList extra = attributesExcept(attributes, {"r", "spans"});
    if (!extra.isEmpty())
        d->rowAttributes.insert(m_row, extra);
    return true;
}

bool WorksheetParser::Impl::startCell()
{
    m_cell = PendingCell();
    const QXmlStreamAttributes attributes = m_reader.attributes();
    const QStringRef reference = attributes.value(QLatin1String("r"));
    if (reference.isEmpty()) {
        m_cell.row = m_row;
        m_cell.column = m_lastColumn + 1;
    } else {
        const CellReference parsed(reference.toString());
        if (!parsed.isValid())
            return fail(QStringLiteral("bad cell reference: %1").arg(reference.toString()));
        m_cell.row = parsed.row();
        m_cell.column = parsed.column();
    }
    if (m_cell.row < 1 || !CellReference(m_cell.row, m_cell.column).isValid())
        return fail(QStringLiteral("cell outside the sheet"));
    m_lastColumn = m_cell.column;
    m_cell.type = attributes.value(QLatin1String("t")).toString();
    const QStringRef style = attributes.value(QLatin1String("s"));
    if (!style.isEmpty()) {
        bool ok = false;
        m_cell.style = style.toInt(&ok);
        if (!ok || m_cell.style < 0)
            return fail(QStringLiteral("bad cell style: %1").arg(style.toString()));
    }
    return true;
}

bool WorksheetParser::Impl::finishCell()
{
    if (m_workbookCells && ++*m_workbookCells > MaxWorkbookCells)
        return fail(QStringLiteral("more than %1 cells in the workbook").arg(MaxWorkbookCells));
    Cell cell;
    cell.m_styleIndex = m_cell.style;
    cell.m_formula = m_cell.formula;
    const QString &type = m_cell.type;
    if (type == QLatin1String("inlineStr") || (m_cell.hasInline && !m_cell.hasValue)) {
        if (m_cell.hasInline) {
            cell.m_type = Cell::Type::String;
            cell.m_value = m_cell.inlineText;
        }
    } else if (!m_cell.hasValue) {
        // Only a look (or a formula not yet calculated).
    } else if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = m_cell.value.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= m_strings.count())
            return fail(QStringLiteral("shared string index out of range in %1")
                            .arg(CellReference(m_cell.row, m_cell.column).toString()));
        cell.m_type = Cell::Type::String;
        cell.m_value = m_strings.at(index);
        cell.m_sharedString = index;
    } else if (type == QLatin1String("b")) {
        const QString text = m_cell.value.trimmed();
        cell.m_type = Cell::Type::Boolean;
        cell.m_value = text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    } else if (type == QLatin1String("e")) {
        cell.m_type = Cell::Type::Error;
        cell.m_value = m_cell.value;
    } else if (type == QLatin1String("str")) {
        cell.m_type = Cell::Type::FormulaString;
        cell.m_value = decodeEscapes(m_cell.value);
    } else if (type == QLatin1String("d")) {
        cell.m_type = Cell::Type::String;
        cell.m_value = m_cell.value;
    } else {
        bool ok = false;
        const double number = m_cell.value.trimmed().toDouble(&ok);
        if (ok && std::isfinite(number)) {
            cell.m_type = Cell::Type::Number;
            cell.m_value = number;
        } else {
            cell.m_type = Cell::Type::String;
            cell.m_value = m_cell.value;
        }
    }
    if (cell.m_type == Cell::Type::Blank && cell.m_styleIndex == 0 && !cell.m_formula)
        return true; // <c r="A1"/>: nothing there
    d->cells[m_cell.row][m_cell.column] = cell;
    return true;
}

bool WorksheetParser::Impl::readColumn()
{
    const QXmlStreamAttributes attributes = m_reader.attributes();
    bool minOk = false;
    bool maxOk = false;
    const int first = attributes.value(QLatin1String("min")).toInt(&minOk);
    const int last = attributes.value(QLatin1String("max")).toInt(&maxOk);
    if (!minOk || !maxOk || first < 1 || last > MaxColumnCount || first > last)
        return fail(QStringLiteral("bad column range"));
    ColumnInfo info;
    const QStringRef width = attributes.value(QLatin1String("width"));
    if (!width.isEmpty()) {
        bool ok = false;
        info.width = width.toDouble(&ok);
        if (!ok || !(info.width >= 0))
            info.width = -1;
    }
    info.attributes = attributesExcept(attributes, {"min", "max", "width"});
    d->columns.assign(first, last, info);
    return true;
}

bool WorksheetParser::Impl::readMerge()
{
    const CellRange range(m_reader.attributes().value(QLatin1String("ref")).toString());
    if (!range.isValid())
        return fail(QStringLiteral("bad merged range"));
    d->merges.append(range);
    return true;
}

bool WorksheetParser::parse(const QByteArray &xml, const SharedStrings &strings, Worksheet *sheet, QString *error,
                            qint64 *workbookCells)
{
    WorksheetData *d = sheet->d.get();
    d->originalXml = normalizedXml(xml);
    Impl parser(d->originalXml, strings, d, workbookCells);
    return parser.run(error);
}

QByteArray WorksheetParser::newSheetXml()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<dimension ref=\"A1\"/>"
        "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"15\"/>"
        "<sheetData/>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "</worksheet>");
}

} // namespace Internal
} // namespace QXlsx
