#include "xmlbounds.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <cstring>

namespace XmlBounds {

namespace {

// True when an element lies deeper than maxDepth; line and column tell where.
bool findTooDeep(const QByteArray& xml, int maxDepth, qint64* line, qint64* column)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth) {
                *line = reader.lineNumber();
                *column = reader.columnNumber();
                return true;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

// What a look at the bytes alone can tell about the nesting.
enum class ByteVerdict { Shallow, Deep, Unsure };

// Whether the declared encoding keeps the markup characters as their ASCII
// bytes (and never uses those bytes inside a multi-byte character).
bool asciiMarkup(const QByteArray& xml, int start)
{
    if (xml.size() - start < 5 || memcmp(xml.constData() + start, "<?xml", 5) != 0)
        return true;
    const int end = xml.indexOf("?>", start);
    if (end < 0)
        return false;
    const QByteArray declaration = xml.mid(start, end - start);
    const int at = declaration.indexOf("encoding");
    if (at < 0)
        return true;
    int quote = at + 8;
    while (quote < declaration.size() && declaration.at(quote) != '"' && declaration.at(quote) != '\'')
        ++quote;
    if (quote >= declaration.size())
        return false;
    const int close = declaration.indexOf(declaration.at(quote), quote + 1);
    if (close < 0)
        return false;
    const QByteArray name = declaration.mid(quote + 1, close - quote - 1).toLower();
    return name == "utf-8" || name == "utf8" || name == "us-ascii" || name == "ascii" || name.startsWith("iso-8859-")
        || name == "latin1" || name == "gbk" || name == "gb2312" || name == "gb18030";
}

// The nesting of the elements judged from the bytes in one pass over
// them, without building any text: markup in comments, CDATA sections,
// processing instructions and attribute values is skipped as a reader
// would. Up to the first fault of a damaged text a reader splits it
// exactly so, so the depth it reaches is never greater than the one
// found here. A document type (whose entities may expand to elements)
// and encodings whose bytes are not ASCII markup are left to the reader.
ByteVerdict judgeBytes(const QByteArray& xml, int maxDepth)
{
    const char* const begin = xml.constData();
    const char* const end = begin + xml.size();
    int start = 0;
    if (xml.startsWith("\xEF\xBB\xBF"))
        start = 3;
    if (xml.size() - start >= 2 && (begin[start] == '\0' || begin[start + 1] == '\0'))
        return ByteVerdict::Unsure;
    if (xml.startsWith("\xFE\xFF") || xml.startsWith("\xFF\xFE") || !asciiMarkup(xml, start))
        return ByteVerdict::Unsure;

    auto skipPast = [end](const char* from, const char* token, size_t length) -> const char* {
        for (const char* p = from; p + length <= end; ++p) {
            p = static_cast<const char*>(memchr(p, token[0], size_t(end - p)));
            if (!p || p + length > end)
                return end;
            if (memcmp(p, token, length) == 0)
                return p + length;
        }
        return end;
    };

    int depth = 0;
    const char* p = begin + start;
    while (p < end) {
        p = static_cast<const char*>(memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        const qsizetype left = end - p;
        if (left >= 4 && memcmp(p, "<!--", 4) == 0) {
            p = skipPast(p + 4, "-->", 3);
        } else if (left >= 9 && memcmp(p, "<![CDATA[", 9) == 0) {
            p = skipPast(p + 9, "]]>", 3);
        } else if (left >= 2 && p[1] == '!') {
            return ByteVerdict::Unsure;
        } else if (left >= 2 && p[1] == '?') {
            p = skipPast(p + 2, "?>", 2);
        } else if (left >= 2 && p[1] == '/') {
            --depth;
            p = skipPast(p + 2, ">", 1);
        } else {
            // A start tag: its end is the first '>' outside quoted values.
            const char* q = p + 1;
            bool closed = false;
            bool empty = false;
            while (q < end) {
                const char c = *q;
                if (c == '"' || c == '\'') {
                    const void* close = memchr(q + 1, c, size_t(end - q - 1));
                    q = close ? static_cast<const char*>(close) + 1 : end;
                    continue;
                }
                if (c == '>') {
                    closed = true;
                    empty = q[-1] == '/';
                    break;
                }
                ++q;
            }
            if (depth + 1 > maxDepth)
                return ByteVerdict::Deep;
            if (!closed)
                break;
            if (!empty)
                ++depth;
            p = q + 1;
        }
    }
    return ByteVerdict::Shallow;
}

} // namespace

bool deeperThan(const QByteArray& xml, int maxDepth)
{
    qint64 line = 0;
    qint64 column = 0;
    return findTooDeep(xml, maxDepth, &line, &column);
}

bool loadDocument(QDomDocument& document, const QByteArray& xml, bool namespaceProcessing, QString* message,
                  int* line, int* column)
{
    document.clear();
    qint64 deepLine = 0;
    qint64 deepColumn = 0;
    // The bytes settle nearly every real file; the full reader pass (which
    // also tells where the nesting went too deep) runs only when they do not.
    if (judgeBytes(xml, MaxDepth) != ByteVerdict::Shallow && findTooDeep(xml, MaxDepth, &deepLine, &deepColumn)) {
        if (message)
            *message = QStringLiteral("elements nested deeper than %1 levels").arg(MaxDepth);
        if (line)
            *line = int(deepLine);
        if (column)
            *column = int(deepColumn);
        return false;
    }
    if (document.setContent(xml, namespaceProcessing, message, line, column))
        return true;
    document.clear();
    return false;
}

} // namespace XmlBounds
