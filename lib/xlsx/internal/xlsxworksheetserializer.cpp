#include "xlsxworksheetserializer.h"

#include "xlsxworksheet.h"
#include "xlsxworksheetdata.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

namespace QXlsx {
namespace Internal {

namespace {

// Elements that follow <mergeCells> in a worksheet, in the format's order.
const QStringList AfterMergeCells = {
    QStringLiteral("phoneticPr"), QStringLiteral("conditionalFormatting"), QStringLiteral("dataValidations"),
    QStringLiteral("hyperlinks"), QStringLiteral("printOptions"), QStringLiteral("pageMargins"),
    QStringLiteral("pageSetup"), QStringLiteral("headerFooter"), QStringLiteral("rowBreaks"),
    QStringLiteral("colBreaks"), QStringLiteral("customProperties"), QStringLiteral("cellWatches"),
    QStringLiteral("ignoredErrors"), QStringLiteral("smartTags"), QStringLiteral("drawing"),
    QStringLiteral("legacyDrawing"), QStringLiteral("legacyDrawingHF"), QStringLiteral("drawingHF"),
    QStringLiteral("picture"), QStringLiteral("oleObjects"), QStringLiteral("controls"),
    QStringLiteral("webPublishItems"), QStringLiteral("tableParts"), QStringLiteral("extLst"),
};
const QStringList AfterDimension = {
    QStringLiteral("sheetViews"), QStringLiteral("sheetFormatPr"), QStringLiteral("cols"), QStringLiteral("sheetData"),
};

QByteArray attributeText(const AttributeList &attributes)
{
    QByteArray text;
    for (const auto &attribute : attributes)
        text += ' ' + attribute.first.toUtf8() + "=\"" + xmlEscaped(attribute.second, true) + '"';
    return text;
}

void appendNumber(QByteArray *out, double value)
{
    *out += QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1();
}

bool isTabSelected(const QString &tag)
{
    const QRegularExpression pattern(QStringLiteral("\\stabSelected\\s*=\\s*[\"'](1|true)[\"']"));
    return pattern.match(tag).hasMatch();
}

} // namespace

class WorksheetSerializer::Writer
{
public:
    Writer(const WorksheetData &d, SharedStrings::Builder *strings, const QVector<int> &xfForFormat)
        : d(d), m_strings(strings), m_xfForFormat(xfForFormat), m_prefix(d.outline.prefix().toUtf8())
    {
    }

    QByteArray dimension(const CellRange &range) const
    {
        const QString ref = range.isValid() ? range.toString() : QStringLiteral("A1");
        return '<' + m_prefix + "dimension ref=\"" + ref.toLatin1() + "\"/>";
    }

    QByteArray columns() const
    {
        QByteArray out;
        const QMap<int, ColumnMap::Span> &spans = d.columns.spans();
        auto it = spans.constBegin();
        while (it != spans.constEnd()) {
            const int first = it.key();
            const ColumnInfo info = it->info;
            int last = it->last;
            auto next = it + 1;
            while (next != spans.constEnd() && next.key() == last + 1 && next->info == info) {
                last = next->last;
                ++next;
            }
            it = next;
            if (info.width < 0 && info.attributes.isEmpty())
                continue;
            out += '<' + m_prefix + "col min=\"" + QByteArray::number(first) + "\" max=\"" + QByteArray::number(last) + '"';
            if (info.width >= 0) {
                out += " width=\"";
                appendNumber(&out, info.width);
                out += '"';
            }
            out += attributeText(info.attributes) + "/>";
        }
        if (out.isEmpty())
            return out;
        return '<' + m_prefix + "cols>" + out + "</" + m_prefix + "cols>";
    }

    QByteArray merges() const
    {
        if (d.merges.isEmpty())
            return QByteArray();
        QByteArray out = '<' + m_prefix + "mergeCells count=\"" + QByteArray::number(d.merges.size()) + "\">";
        for (const CellRange &range : d.merges)
            out += '<' + m_prefix + "mergeCell ref=\"" + range.toString().toLatin1() + "\"/>";
        return out + "</" + m_prefix + "mergeCells>";
    }

    QByteArray sheetData()
    {
        // Shared formulas whose defining cell was overwritten cannot be
        // written back; their other cells keep their values only.
        for (const auto &row : d.cells) {
            for (const auto &cell : row.second) {
                if (cell.second.m_formula && cell.second.m_formula->isSharedMaster)
                    m_sharedMasters.insert(cell.second.m_formula->sharedIndex);
            }
        }
        QList<int> attributeRows = d.rowAttributes.keys();
        std::sort(attributeRows.begin(), attributeRows.end());
        QByteArray out;
        out.reserve(int(qMin<size_t>(size_t(64) * 1024 * 1024, d.cells.size() * 64 + 64)));
        out += '<' + m_prefix + "sheetData>";
        auto rowIt = d.cells.begin();
        int attributeIndex = 0;
        while (rowIt != d.cells.end() || attributeIndex < attributeRows.size()) {
            int row;
            if (rowIt == d.cells.end()
                || (attributeIndex < attributeRows.size() && attributeRows.at(attributeIndex) < rowIt->first))
                row = attributeRows.at(attributeIndex);
            else
                row = rowIt->first;
            if (attributeIndex < attributeRows.size() && attributeRows.at(attributeIndex) == row)
                ++attributeIndex;
            out += '<' + m_prefix + "row r=\"" + QByteArray::number(row) + '"'
                + attributeText(d.rowAttributes.value(row));
            if (rowIt != d.cells.end() && rowIt->first == row) {
                out += '>';
                const QByteArray rowNumber = QByteArray::number(row);
                for (const auto &cell : rowIt->second)
                    appendCell(&out, rowNumber, cell.first, cell.second);
                out += "</" + m_prefix + "row>";
                ++rowIt;
            } else {
                out += "/>";
            }
        }
        out += "</" + m_prefix + "sheetData>";
        return out;
    }

private:
    void appendCell(QByteArray *out, const QByteArray &rowNumber, int column, const Cell &cell)
    {
        *out += '<' + m_prefix + "c r=\"" + CellReference::columnName(column).toLatin1() + rowNumber + '"';
        int style = cell.m_styleIndex;
        if (cell.m_format >= 0 && cell.m_format < m_xfForFormat.size())
            style = m_xfForFormat.at(cell.m_format);
        if (style != 0)
            *out += " s=\"" + QByteArray::number(style) + '"';
        QByteArray value;
        switch (cell.m_type) {
        case Cell::Type::Blank:
            break;
        case Cell::Type::Number:
            appendNumber(&value, cell.m_value.toDouble());
            break;
        case Cell::Type::String: {
            *out += " t=\"s\"";
            const int index = cell.m_sharedString >= 0 ? cell.m_sharedString : m_strings->indexOf(cell.m_value.toString());
            value = QByteArray::number(index);
            break;
        }
        case Cell::Type::Boolean:
            *out += " t=\"b\"";
            value = cell.m_value.toBool() ? "1" : "0";
            break;
        case Cell::Type::Error:
            *out += " t=\"e\"";
            value = xmlEscaped(cell.m_value.toString(), false);
            break;
        case Cell::Type::FormulaString:
            *out += " t=\"str\"";
            value = xmlEscaped(encodeEscapes(cell.m_value.toString()), false);
            break;
        }
        QByteArray formula;
        if (const FormulaData *f = cell.m_formula.get()) {
            if (f->sharedIndex.isEmpty() || m_sharedMasters.contains(f->sharedIndex)) {
                formula = '<' + m_prefix + 'f' + attributeText(f->attributes);
                formula += f->text.isEmpty() ? QByteArray("/>")
                                             : '>' + xmlEscaped(f->text, false) + "</" + m_prefix + "f>";
            }
        }
        if (formula.isEmpty() && cell.m_type == Cell::Type::Blank) {
            *out += "/>";
            return;
        }
        *out += '>' + formula;
        if (cell.m_type != Cell::Type::Blank)
            *out += '<' + m_prefix + "v>" + value + "</" + m_prefix + "v>";
        *out += "</" + m_prefix + "c>";
    }

    const WorksheetData &d;
    SharedStrings::Builder *m_strings;
    const QVector<int> &m_xfForFormat;
    QByteArray m_prefix;
    QSet<QString> m_sharedMasters;
};

bool WorksheetSerializer::serialize(const Worksheet &sheet, bool active, SharedStrings::Builder *strings,
                                    const QVector<int> &xfForFormat, QByteArray *out, QString *error)
{
    const WorksheetData &d = *sheet.d;
    ElementSpan view = d.firstSheetView;
    if (!d.modified) {
        if (!d.isWorksheet || view.startTagEnd < 0) {
            *out = d.originalXml;
            return true;
        }
        // Quick look without decoding the whole part: the tag sits early.
        const QString head = QString::fromUtf8(d.originalXml.left(int(qMin<qint64>(d.originalXml.size(), view.startTagEnd * 4 + 16))));
        ElementSpan headView = view;
        if (resolveSpan(head, &headView)
            && isTabSelected(head.mid(int(headView.start), int(headView.startTagEnd - headView.start))) == active) {
            *out = d.originalXml;
            return true;
        }
    }

    const QString text = QString::fromUtf8(d.originalXml);
    XmlOutline outline = d.outline;
    const ElementSpan *sheetData = outline.child(QStringLiteral("sheetData"));
    if (!outline.resolve(text) || !sheetData) {
        *error = QStringLiteral("cannot rewrite sheet %1").arg(d.name);
        return false;
    }
    TextSplicer splicer(text);
    if (view.startTagEnd > 0 && resolveSpan(text, &view)) {
        const QString tag = text.mid(int(view.start), int(view.startTagEnd - view.start));
        const QString patched = setTagAttribute(tag, QStringLiteral("tabSelected"),
                                                active ? QStringLiteral("1") : QString());
        splicer.replace(view.start, view.startTagEnd, patched.toUtf8());
    }
    if (d.modified) {
        Writer writer(d, strings, xfForFormat);
        const QByteArray dimension = writer.dimension(sheet.dimension());
        if (const ElementSpan *span = outline.child(QStringLiteral("dimension")))
            splicer.replace(span->start, span->end, dimension);
        else
            splicer.insert(outline.firstChildStart(AfterDimension), dimension);

        const QByteArray columns = writer.columns();
        if (const ElementSpan *span = outline.child(QStringLiteral("cols")))
            splicer.replace(span->start, span->end, columns);
        else
            splicer.insert(sheetData->start, columns);

        splicer.replace(sheetData->start, sheetData->end, writer.sheetData());

        const QByteArray merges = writer.merges();
        if (const ElementSpan *span = outline.child(QStringLiteral("mergeCells"))) {
            splicer.replace(span->start, span->end, merges);
        } else if (!merges.isEmpty()) {
            const qint64 position = outline.firstChildStart(AfterMergeCells);
            splicer.insert(position >= 0 ? position : outline.root().contentEnd, merges);
        }
    }
    if (!splicer.result(out)) {
        *error = QStringLiteral("cannot rewrite sheet %1").arg(d.name);
        return false;
    }
    return true;
}

} // namespace Internal
} // namespace QXlsx
