#include "xlsxsharedstrings.h"


namespace QXlsx {
namespace Internal {

namespace {
const char MainNamespace[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
}

namespace {

// Escapes ("_x0041_") take up to seven characters for one, so the text as
// written may be that much longer than the cell's.
constexpr int MaxWrittenTextLength = 7 * MaxCellTextLength;

void raiseTooLong(QXmlStreamReader &reader)
{
    reader.raiseError(QStringLiteral("a cell text longer than %1 characters").arg(MaxCellTextLength));
}

} // namespace

bool readBoundedText(QXmlStreamReader &reader, int limit, QString *text)
{
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (text->size() + reader.text().size() > limit) {
                raiseTooLong(reader);
                return false;
            }
            text->append(reader.text());
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

QString readStringItem(QXmlStreamReader &reader, bool *rich)
{
    // The reader stands on the item's start element.
    QString text;
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == QLatin1String("t")) {
                if (!readBoundedText(reader, MaxWrittenTextLength, &text))
                    return QString();
            } else if (reader.name() == QLatin1String("rPh")) {
                reader.skipCurrentElement();
            } else {
                if (reader.name() == QLatin1String("r") && rich)
                    *rich = true;
                ++depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    QString decoded = decodeEscapes(text);
    if (decoded.size() > MaxCellTextLength) {
        raiseTooLong(reader);
        return QString();
    }
    return decoded;
}

namespace {

bool isHexDigit(QChar ch)
{
    const ushort c = ch.unicode();
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Length 7 escape "_xHHHH_" at position i?
bool isEscapeAt(const QString &text, int i)
{
    if (i + 7 > text.size() || text.at(i) != QLatin1Char('_') || text.at(i + 1) != QLatin1Char('x')
        || text.at(i + 6) != QLatin1Char('_'))
        return false;
    for (int k = 2; k < 6; ++k) {
        if (!isHexDigit(text.at(i + k)))
            return false;
    }
    return true;
}

} // namespace

QString decodeEscapes(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size();) {
        if (isEscapeAt(text, i)) {
            result += QChar(text.midRef(i + 2, 4).toUShort(nullptr, 16));
            i += 7;
        } else {
            result += text.at(i++);
        }
    }
    return result;
}

QString encodeEscapes(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const ushort code = ch.unicode();
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r') {
            result += QString::asprintf("_x%04X_", unsigned(code));
        } else if (isEscapeAt(text, i)) {
            // A literal "_x0041_" would otherwise read back as "A".
            result += QLatin1String("_x005F_");
        } else {
            result += ch;
        }
    }
    return result;
}

void appendTextElement(QByteArray *out, const QString &prefix, const QString &text)
{
    const QByteArray tag = prefix.toUtf8() + "t";
    const bool keepSpaces = !text.isEmpty()
        && (text.at(0).isSpace() || text.at(text.size() - 1).isSpace() || text.contains(QLatin1String("  "))
            || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\t')));
    *out += '<' + tag;
    if (keepSpaces)
        *out += " xml:space=\"preserve\"";
    *out += '>';
    *out += xmlEscaped(encodeEscapes(text), false);
    *out += "</" + tag + '>';
}

bool SharedStrings::load(const QByteArray &xml, QString *error)
{
    m_original = normalizedXml(xml);
    m_items.clear();
    m_rich.clear();
    m_outline = XmlOutline();
    PartReader part(m_original);
    QXmlStreamReader &reader = part.reader();
    int depth = 0;
    qint64 before = reader.characterOffset();
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        qint64 after = reader.characterOffset();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2 && reader.name() == QLatin1String("si")) {
                // Items are not outlined: a table may hold a million of them.
                // No workbook holds more texts than its bound on cells.
                if (m_items.size() >= MaxItems) {
                    *error = QStringLiteral("more than %1 shared strings").arg(MaxItems);
                    m_original.clear();
                    return false;
                }
                bool rich = false;
                m_items.append(readStringItem(reader, &rich));
                m_rich.append(rich);
                after = reader.characterOffset();
                --depth;
            } else {
                m_outline.startElement(reader, depth, before, after);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            m_outline.endElement(depth, before, after);
            --depth;
        }
        before = after;
    }
    if (reader.hasError() || !m_outline.isComplete() || m_outline.root().localName != QLatin1String("sst")) {
        *error = QStringLiteral("broken shared string table: %1").arg(reader.errorString());
        m_original.clear();
        return false;
    }
    return true;
}

SharedStrings::Builder::Builder(const SharedStrings &table)
    : m_table(table)
{
}

int SharedStrings::Builder::indexOf(const QString &text)
{
    if (!m_indexed) {
        m_indexed = true;
        // Reuse a plain item of the file; rich items keep their runs and
        // are not handed out for plain text.
        for (int i = m_table.m_items.size() - 1; i >= 0; --i) {
            if (!m_table.m_rich.at(i))
                m_index.insert(m_table.m_items.at(i), i);
        }
    }
    const auto it = m_index.constFind(text);
    if (it != m_index.constEnd())
        return it.value();
    const int index = m_table.m_items.size() + m_added.size();
    m_added.append(text);
    m_index.insert(text, index);
    return index;
}

bool SharedStrings::Builder::save(QByteArray *out, QString *error) const
{
    const int total = m_table.m_items.size() + m_added.size();
    if (!m_table.isLoaded()) {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"";
        xml += MainNamespace;
        xml += "\" uniqueCount=\"" + QByteArray::number(total) + "\">";
        for (const QString &text : m_added) {
            xml += "<si>";
            appendTextElement(&xml, QString(), text);
            xml += "</si>";
        }
        xml += "</sst>";
        *out = xml;
        return true;
    }
    const QString text = QString::fromUtf8(m_table.m_original);
    XmlOutline outline = m_table.m_outline;
    const ElementSpan &root = outline.root();
    if (!outline.resolve(text)) {
        *error = QStringLiteral("cannot update the shared string table");
        return false;
    }
    const QString prefix = outline.prefix();
    QString tag = text.mid(int(root.start), int(root.startTagEnd - root.start));
    // The total of references is optional and would be stale; the number of
    // items is what readers size their table by.
    tag = setTagAttribute(tag, QStringLiteral("count"), QString());
    tag = setTagAttribute(tag, QStringLiteral("uniqueCount"), QString::number(total));
    QByteArray added;
    for (const QString &item : m_added) {
        added += '<' + prefix.toUtf8() + "si>";
        appendTextElement(&added, prefix, item);
        added += "</" + prefix.toUtf8() + "si>";
    }
    TextSplicer splicer(text);
    if (root.selfClosing) {
        splicer.replace(root.start, root.end,
                        openedTag(tag).toUtf8() + added + "</" + root.qualifiedName.toUtf8() + '>');
    } else {
        splicer.replace(root.start, root.startTagEnd, tag.toUtf8());
        splicer.insert(root.contentEnd, added);
    }
    if (!splicer.result(out)) {
        *error = QStringLiteral("cannot update the shared string table");
        return false;
    }
    return true;
}

} // namespace Internal
} // namespace QXlsx
