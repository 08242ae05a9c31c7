#include "xlsxxmloutline.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>

namespace QXlsx {
namespace Internal {

void XmlOutline::startElement(const QXmlStreamReader &reader, int depth, qint64 offsetBefore, qint64 offsetAfter)
{
    if (depth == 1) {
        m_root = ElementSpan();
        m_root.qualifiedName = reader.qualifiedName().toString();
        m_root.localName = reader.name().toString();
        m_root.start = offsetBefore;
        m_root.startTagEnd = offsetAfter;
        m_rootNamespaces = reader.namespaceDeclarations();
    } else if (depth == 2) {
        if (m_children.size() >= MaxChildren) {
            m_overfull = true;
            return;
        }
        ElementSpan span;
        span.qualifiedName = reader.qualifiedName().toString();
        span.localName = reader.name().toString();
        span.start = offsetBefore;
        span.startTagEnd = offsetAfter;
        m_children.append(span);
    }
}

void XmlOutline::endElement(int depth, qint64 offsetBefore, qint64 offsetAfter)
{
    ElementSpan *span = nullptr;
    if (depth == 1)
        span = &m_root;
    else if (depth == 2 && !m_children.isEmpty())
        span = &m_children.last();
    if (!span)
        return;
    span->contentEnd = offsetBefore;
    span->end = offsetAfter;
    span->selfClosing = offsetBefore == offsetAfter;
    if (span->selfClosing)
        span->contentEnd = span->startTagEnd;
}

const ElementSpan *XmlOutline::child(const QString &localName) const
{
    for (const ElementSpan &span : m_children) {
        if (span.localName == localName)
            return &span;
    }
    return nullptr;
}

qint64 XmlOutline::firstChildStart(const QStringList &localNames) const
{
    for (const ElementSpan &span : m_children) {
        if (localNames.contains(span.localName))
            return span.start;
    }
    return -1;
}

bool XmlOutline::resolve(const QString &text)
{
    if (!resolveSpan(text, &m_root))
        return false;
    for (ElementSpan &span : m_children) {
        if (!resolveSpan(text, &span))
            return false;
    }
    return true;
}

bool resolveSpan(const QString &text, ElementSpan *span)
{
    if (span->startTagEnd <= 0 || span->startTagEnd > text.size())
        return false;
    span->start = text.lastIndexOf(QLatin1Char('<'), int(span->startTagEnd - 1));
    if (span->end >= 0) {
        if (span->end > text.size())
            return false;
        span->contentEnd = span->selfClosing ? span->startTagEnd
                                             : text.lastIndexOf(QLatin1Char('<'), int(span->end - 1));
        if (span->contentEnd < span->startTagEnd)
            return false;
    }
    return spanMatches(text, *span);
}

QString XmlOutline::prefix() const
{
    const int colon = m_root.qualifiedName.indexOf(QLatin1Char(':'));
    return colon > 0 ? m_root.qualifiedName.left(colon + 1) : QString();
}

QString XmlOutline::namespacePrefix(const QString &namespaceUri) const
{
    for (const QXmlStreamNamespaceDeclaration &declaration : m_rootNamespaces) {
        if (declaration.namespaceUri() == namespaceUri && !declaration.prefix().isEmpty())
            return declaration.prefix().toString();
    }
    return QString();
}

PartReader::PartReader(const QByteArray &xml)
{
    m_buffer.setData(xml);
    m_buffer.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_buffer);
}

QByteArray normalizedXml(const QByteArray &raw)
{
    if (raw.startsWith("\xEF\xBB\xBF"))
        return raw.mid(3);
    if (raw.startsWith("\xFF\xFE") || raw.startsWith("\xFE\xFF")) {
        QTextCodec *codec = QTextCodec::codecForName("UTF-16");
        QString text = codec ? codec->toUnicode(raw) : QString();
        // The declaration still names UTF-16; the bytes are UTF-8 from here on.
        text.replace(QRegularExpression(QStringLiteral("encoding\\s*=\\s*[\"'][Uu][Tt][Ff]-?16[^\"']*[\"']")),
                     QStringLiteral("encoding=\"UTF-8\""));
        return text.toUtf8();
    }
    return raw;
}

void TextSplicer::replace(qint64 start, qint64 end, const QByteArray &utf8)
{
    m_edits.append(Edit{start, end, utf8});
}

bool TextSplicer::result(QByteArray *out) const
{
    QVector<Edit> edits = m_edits;
    // Insertions at a position go before a replacement starting there.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        if (a.start != b.start)
            return a.start < b.start;
        return a.end == a.start && b.end != b.start;
    });
    QByteArray result;
    qint64 position = 0;
    for (const Edit &edit : edits) {
        if (edit.start < position || edit.end < edit.start || edit.end > m_text.size())
            return false;
        result += slice(position, edit.start).toUtf8();
        result += edit.text;
        position = edit.end;
    }
    result += slice(position, m_text.size()).toUtf8();
    *out = result;
    return true;
}

QString setTagAttribute(const QString &tag, const QString &name, const QString &value)
{
    const QRegularExpression pattern(QStringLiteral("\\s") + QRegularExpression::escape(name)
                                     + QStringLiteral("\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    QString result = tag;
    result.remove(pattern);
    if (value.isNull())
        return result;
    const QString attribute = QLatin1Char(' ') + name + QStringLiteral("=\"")
        + QString::fromUtf8(xmlEscaped(value, true)) + QLatin1Char('"');
    int insertAt = result.endsWith(QLatin1String("/>")) ? result.size() - 2 : result.size() - 1;
    while (insertAt > 0 && result.at(insertAt - 1).isSpace())
        --insertAt;
    result.insert(insertAt, attribute);
    return result;
}

QString openedTag(const QString &tag)
{
    if (!tag.endsWith(QLatin1String("/>")))
        return tag;
    return tag.left(tag.size() - 2) + QLatin1Char('>');
}

bool spanMatches(const QString &text, const ElementSpan &span)
{
    if (span.start < 0 || span.startTagEnd > text.size() || span.end > text.size())
        return false;
    const QString expected = QLatin1Char('<') + span.qualifiedName;
    if (text.midRef(int(span.start), expected.size()) != expected)
        return false;
    const QChar after = text.at(int(span.start) + expected.size());
    return after.isSpace() || after == QLatin1Char('>') || after == QLatin1Char('/');
}

QByteArray xmlEscaped(const QString &text, bool attribute)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += attribute ? QLatin1String("&quot;") : QLatin1String("\""); break;
        case '\n': out += attribute ? QLatin1String("&#10;") : QLatin1String("\n"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        case '\t': out += attribute ? QLatin1String("&#9;") : QLatin1String("\t"); break;
        default:
            // Control characters cannot appear in XML 1.0 at all.
            if (ch.unicode() < 0x20)
                break;
            out += ch;
        }
    }
    return out.toUtf8();
}

} // namespace Internal
} // namespace QXlsx
