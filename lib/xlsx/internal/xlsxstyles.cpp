#include "xlsxstyles.h"

#include <QHash>

namespace QXlsx {
namespace Internal {

namespace {

const char DefaultStyles[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "<dxfs count=\"0\"/><tableStyles count=\"0\"/>"
    "</styleSheet>";

// Number formats every spreadsheet program knows by number.
int builtInNumberFormat(const QString &code)
{
    static const QHash<QString, int> known = {
        {QStringLiteral("General"), 0}, {QStringLiteral("0"), 1},        {QStringLiteral("0.00"), 2},
        {QStringLiteral("#,##0"), 3},   {QStringLiteral("#,##0.00"), 4}, {QStringLiteral("0%"), 9},
        {QStringLiteral("0.00%"), 10},  {QStringLiteral("0.00E+00"), 11}, {QStringLiteral("@"), 49},
    };
    return known.value(code, -1);
}

const char *alignmentName(Format::HorizontalAlignment alignment)
{
    switch (alignment) {
    case Format::AlignLeft: return "left";
    case Format::AlignHCenter: return "center";
    case Format::AlignRight: return "right";
    case Format::AlignHFill: return "fill";
    case Format::AlignHJustify: return "justify";
    case Format::AlignHMerge: return "centerContinuous";
    case Format::AlignHDistributed: return "distributed";
    case Format::AlignHGeneral: break;
    }
    return nullptr;
}

QByteArray attr(const char *name, const QString &value)
{
    return QByteArray(" ") + name + "=\"" + xmlEscaped(value, true) + '"';
}

} // namespace

Styles::Styles()
{
    QString error;
    load(QByteArray(DefaultStyles), &error);
}

bool Styles::load(const QByteArray &xml, QString *error)
{
    m_original = normalizedXml(xml);
    m_outline = XmlOutline();
    m_fontCount = m_cellXfCount = m_numFmtCount = m_maxNumFmtId = 0;
    m_fontName.clear();
    m_fontSize.clear();
    QXmlStreamReader reader(m_original);
    int depth = 0;
    QString section;
    bool inFirstFont = false;
    qint64 before = reader.characterOffset();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const qint64 after = reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            m_outline.startElement(reader, depth, before, after);
            const QStringRef name = reader.name();
            if (depth == 2) {
                section = name.toString();
            } else if (depth == 3 && section == QLatin1String("fonts") && name == QLatin1String("font")) {
                inFirstFont = m_fontCount == 0;
                ++m_fontCount;
            } else if (depth == 3 && section == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
                ++m_cellXfCount;
            } else if (depth == 3 && section == QLatin1String("numFmts") && name == QLatin1String("numFmt")) {
                ++m_numFmtCount;
                m_maxNumFmtId = qMax(m_maxNumFmtId, reader.attributes().value(QLatin1String("numFmtId")).toInt());
            } else if (depth == 4 && inFirstFont) {
                if (name == QLatin1String("name"))
                    m_fontName = reader.attributes().value(QLatin1String("val")).toString();
                else if (name == QLatin1String("sz"))
                    m_fontSize = reader.attributes().value(QLatin1String("val")).toString();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            m_outline.endElement(depth, before, after);
            if (depth == 3)
                inFirstFont = false;
            --depth;
        }
        before = after;
    }
    if (reader.hasError() || !m_outline.isComplete() || m_outline.root().localName != QLatin1String("styleSheet")
        || !m_outline.child(QStringLiteral("fonts")) || !m_outline.child(QStringLiteral("cellXfs"))) {
        *error = QStringLiteral("unusable style part: %1").arg(reader.errorString());
        if (xml != DefaultStyles)
            load(QByteArray(DefaultStyles), error);
        return false;
    }
    return true;
}

bool Styles::save(const QVector<Format> &formats, QVector<int> *xfIndexes, QByteArray *out, QString *error) const
{
    xfIndexes->clear();
    if (formats.isEmpty()) {
        *out = m_original;
        return true;
    }
    const QByteArray prefix = m_outline.prefix().toUtf8();
    QByteArray numFmts;
    QByteArray fonts;
    QByteArray xfs;
    int addedNumFmts = 0;
    int addedFonts = 0;
    QHash<QString, int> customCodes;
    int nextNumFmtId = qMax(164, m_maxNumFmtId + 1);
    for (const Format &format : formats) {
        int numFmtId = 0;
        if (!format.numberFormat().isEmpty()) {
            numFmtId = builtInNumberFormat(format.numberFormat());
            if (numFmtId < 0) {
                numFmtId = customCodes.value(format.numberFormat(), -1);
                if (numFmtId < 0) {
                    numFmtId = nextNumFmtId++;
                    customCodes.insert(format.numberFormat(), numFmtId);
                    numFmts += '<' + prefix + "numFmt numFmtId=\"" + QByteArray::number(numFmtId) + '"'
                        + attr("formatCode", format.numberFormat()) + "/>";
                    ++addedNumFmts;
                }
            }
        }
        int fontId = 0;
        if (format.hasFont()) {
            fontId = m_fontCount + addedFonts++;
            const QString size = format.fontSize() > 0 ? QString::number(format.fontSize())
                                                       : (m_fontSize.isEmpty() ? QStringLiteral("11") : m_fontSize);
            fonts += '<' + prefix + "font><" + prefix + "sz" + attr("val", size) + "/>";
            if (format.fontColor().isValid()) {
                const QString argb = QStringLiteral("%1").arg(format.fontColor().rgba(), 8, 16, QLatin1Char('0')).toUpper();
                fonts += '<' + prefix + "color" + attr("rgb", argb) + "/>";
            }
            fonts += '<' + prefix + "name"
                + attr("val", m_fontName.isEmpty() ? QStringLiteral("Calibri") : m_fontName) + "/>";
            fonts += "</" + prefix + "font>";
        }
        const char *alignment = alignmentName(format.horizontalAlignment());
        xfs += '<' + prefix + "xf numFmtId=\"" + QByteArray::number(numFmtId) + "\" fontId=\""
            + QByteArray::number(fontId) + "\" fillId=\"0\" borderId=\"0\" xfId=\"0\"";
        if (numFmtId != 0)
            xfs += " applyNumberFormat=\"1\"";
        if (fontId != 0)
            xfs += " applyFont=\"1\"";
        if (alignment) {
            xfs += " applyAlignment=\"1\"><" + prefix + "alignment horizontal=\"" + alignment + "\"/></" + prefix + "xf>";
        } else {
            xfs += "/>";
        }
        xfIndexes->append(m_cellXfCount + xfIndexes->size());
    }

    const QString text = QString::fromUtf8(m_original);
    XmlOutline outline = m_outline;
    if (!outline.resolve(text)) {
        *error = QStringLiteral("cannot update the style part");
        return false;
    }
    TextSplicer splicer(text);
    auto extend = [&](const ElementSpan &span, int newCount, const QByteArray &items) {
        QString tag = text.mid(int(span.start), int(span.startTagEnd - span.start));
        tag = setTagAttribute(tag, QStringLiteral("count"), QString::number(newCount));
        if (span.selfClosing) {
            splicer.replace(span.start, span.end,
                            openedTag(tag).toUtf8() + items + "</" + span.qualifiedName.toUtf8() + '>');
        } else {
            splicer.replace(span.start, span.startTagEnd, tag.toUtf8());
            splicer.insert(span.contentEnd, items);
        }
    };
    const ElementSpan *fontsSpan = outline.child(QStringLiteral("fonts"));
    const ElementSpan *xfsSpan = outline.child(QStringLiteral("cellXfs"));
    if (!fontsSpan || !xfsSpan) {
        *error = QStringLiteral("cannot update the style part");
        return false;
    }
    if (addedNumFmts > 0) {
        if (const ElementSpan *span = outline.child(QStringLiteral("numFmts"))) {
            extend(*span, m_numFmtCount + addedNumFmts, numFmts);
        } else {
            // The number formats come first in the style part.
            splicer.insert(outline.root().startTagEnd, '<' + prefix + "numFmts count=\""
                           + QByteArray::number(addedNumFmts) + "\">" + numFmts + "</" + prefix + "numFmts>");
        }
    }
    if (addedFonts > 0)
        extend(*fontsSpan, m_fontCount + addedFonts, fonts);
    extend(*xfsSpan, m_cellXfCount + formats.size(), xfs);
    if (!splicer.result(out)) {
        *error = QStringLiteral("cannot update the style part");
        return false;
    }
    return true;
}

} // namespace Internal
} // namespace QXlsx
