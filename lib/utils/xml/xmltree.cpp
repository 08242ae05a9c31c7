#include "xmltree.h"

#include "xmlbounds.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QHash>
#include <QBuffer>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Well-formed UTF-8 of characters XML allows: no controls other than tab
// and line ends, no U+FFFE or U+FFFF, no surrogates, no overlong forms.
bool plainUtf8(const char* data, qsizetype size)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* end = p + size;
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return false;
            ++p;
            continue;
        }
        int length = 0;
        uint code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        if ((code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF)
            return false;
        p += length;
    }
    return true;
}

} // namespace

// One pass over the bytes; every method returns false as soon as the text
// holds something it leaves to the DOM reader.
class XmlTree::Reader
{
public:
    Reader(XmlTree& tree, const QByteArray& xml)
        : m_lineCounted(xml.constData()), m_tree(tree), m_p(xml.constData()), m_end(xml.constData() + xml.size())
    {
    }

    bool read()
    {
        if (m_end - m_p >= 3 && memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
        if (!plainUtf8(m_p, m_end - m_p))
            return false;
        if (startsWith("<?xml") && m_end - m_p > 5 && (isBlank(m_p[5]) || m_p[5] == '?')) {
            if (!declaration())
                return false;
        }
        if (!misc())
            return false;
        if (m_p >= m_end || *m_p != '<' || !element())
            return false;
        return misc() && m_p == m_end;
    }

private:
    bool startsWith(const char* token) const
    {
        const size_t length = strlen(token);
        return size_t(m_end - m_p) >= length && memcmp(m_p, token, length) == 0;
    }

    void skipBlanks()
    {
        while (m_p < m_end && isBlank(*m_p))
            ++m_p;
    }

    bool name(const char*& begin, const char*& end)
    {
        if (m_p >= m_end || !isNameStart(*m_p))
            return false;
        begin = m_p++;
        while (m_p < m_end && isNameChar(*m_p))
            ++m_p;
        end = m_p;
        return true;
    }

    struct NamedValue
    {
        const char* begin = nullptr;
        const char* end = nullptr;
        const char* valueBegin = nullptr;
        const char* valueEnd = nullptr;
    };

    // `name = "value"` (or with single quotes) ending before limit; m_p
    // then stands after the closing quote.
    bool namedValue(const char* limit, NamedValue& pair)
    {
        const char*& valueBegin = pair.valueBegin;
        const char*& valueEnd = pair.valueEnd;
        if (!name(pair.begin, pair.end))
            return false;
        skipBlanks();
        if (m_p >= limit || *m_p != '=')
            return false;
        ++m_p;
        skipBlanks();
        if (m_p >= limit || (*m_p != '"' && *m_p != '\''))
            return false;
        const char quote = *m_p++;
        valueBegin = m_p;
        valueEnd = static_cast<const char*>(memchr(m_p, quote, size_t(limit - m_p)));
        if (!valueEnd)
            return false;
        m_p = valueEnd + 1;
        return true;
    }

    // `version="1.0"` and optionally encoding UTF-8 and standalone.
    bool declaration()
    {
        m_p += 5;
        const char* close = static_cast<const char*>(memmem(m_p, size_t(m_end - m_p), "?>", 2));
        if (!close)
            return false;
        QByteArray version;
        QByteArray encoding;
        QByteArray standalone;
        int seen = 0;
        while (true) {
            const char* before = m_p;
            skipBlanks();
            if (m_p == close)
                break;
            if (m_p == before)
                return false;
            NamedValue pair;
            if (!namedValue(close, pair))
                return false;
            const QByteArray key(pair.begin, int(pair.end - pair.begin));
            const QByteArray value(pair.valueBegin, int(pair.valueEnd - pair.valueBegin));
            if (key == "version" && seen == 0)
                version = value;
            else if (key == "encoding" && seen == 1)
                encoding = value.toLower();
            else if (key == "standalone" && (seen == 1 || seen == 2))
                standalone = value;
            else
                return false;
            seen = key == "version" ? 1 : key == "encoding" ? 2 : 3;
        }
        m_p = close + 2;
        if (version != "1.0")
            return false;
        if (!encoding.isEmpty() && encoding != "utf-8" && encoding != "utf8")
            return false;
        return standalone.isEmpty() || standalone == "yes" || standalone == "no";
    }

    // Blanks, comments and processing instructions outside the root.
    bool misc()
    {
        while (true) {
            skipBlanks();
            if (m_p >= m_end)
                return true;
            if (startsWith("<!--")) {
                if (!comment())
                    return false;
            } else if (startsWith("<?")) {
                if (!instruction())
                    return false;
            } else {
                return true;
            }
        }
    }

    bool comment()
    {
        m_p += 4;
        const char* dashes = static_cast<const char*>(memmem(m_p, size_t(m_end - m_p), "--", 2));
        if (!dashes || dashes + 2 >= m_end || dashes[2] != '>')
            return false;
        m_p = dashes + 3;
        return true;
    }

    bool instruction()
    {
        m_p += 2;
        const char* begin = nullptr;
        const char* end = nullptr;
        if (!name(begin, end))
            return false;
        if (end - begin == 3 && qstrnicmp(begin, "xml", 3) == 0)
            return false;
        if (m_p < m_end && !isBlank(*m_p) && *m_p != '?')
            return false;
        const char* close = static_cast<const char*>(memmem(m_p, size_t(m_end - m_p), "?>", 2));
        if (!close)
            return false;
        m_p = close + 2;
        return true;
    }

    // Element and attribute names repeat across the files of one kind: each
    // is made once per thread and then shared. The table is bounded; when
    // full it starts over.
    static QString internName(const char* begin, const char* end)
    {
        static thread_local QHash<QByteArray, QString> names;
        const QByteArray key = QByteArray::fromRawData(begin, int(end - begin));
        auto it = names.constFind(key);
        if (it != names.constEnd())
            return it.value();
        if (names.size() >= 4096)
            names.clear();
        const QString value = QString::fromUtf8(begin, int(end - begin));
        names.insert(QByteArray(begin, int(end - begin)), value);
        return value;
    }

    // Short texts repeat within a file: each is made once per reading.
    QString intern(const char* begin, const char* end)
    {
        const QByteArray key = QByteArray::fromRawData(begin, int(end - begin));
        auto it = m_texts.constFind(key);
        if (it != m_texts.constEnd())
            return it.value();
        const QString value = QString::fromUtf8(begin, int(end - begin));
        m_texts.insert(key, value);
        return value;
    }

    // A reference after '&' into out; only the five named ones and
    // character references to characters XML allows.
    bool reference(QString& out)
    {
        const char* semicolon = static_cast<const char*>(memchr(m_p, ';', size_t(std::min<qsizetype>(m_end - m_p, 12))));
        if (!semicolon)
            return false;
        const QByteArray ref(m_p, int(semicolon - m_p));
        m_p = semicolon + 1;
        if (ref == "lt")
            out += QLatin1Char('<');
        else if (ref == "gt")
            out += QLatin1Char('>');
        else if (ref == "amp")
            out += QLatin1Char('&');
        else if (ref == "quot")
            out += QLatin1Char('"');
        else if (ref == "apos")
            out += QLatin1Char('\'');
        else if (ref.startsWith('#')) {
            bool ok = false;
            const bool hex = ref.size() > 1 && ref.at(1) == 'x';
            const QByteArray digits = ref.mid(hex ? 2 : 1);
            for (char c : digits) {
                if (!(c >= '0' && c <= '9') && !(hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))))
                    return false;
            }
            const uint code = digits.toUInt(&ok, hex ? 16 : 10);
            if (!ok || digits.isEmpty())
                return false;
            if (!(code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
                  || (code >= 0xE000 && code <= 0xFFFD)))
                return false;
            out += QChar(ushort(code));
        } else {
            return false;
        }
        return true;
    }

    // Character data from begin up to stop (exclusive), references expanded.
    bool decode(const char* begin, const char* stop, QString& out)
    {
        const char* p = begin;
        while (p < stop) {
            const char* amp = static_cast<const char*>(memchr(p, '&', size_t(stop - p)));
            const char* chunkEnd = amp ? amp : stop;
            out += QString::fromUtf8(p, int(chunkEnd - p));
            if (!amp)
                break;
            m_p = amp + 1;
            const char* saved = m_end;
            m_end = stop;
            const bool ok = reference(out);
            m_end = saved;
            if (!ok)
                return false;
            p = m_p;
        }
        return true;
    }

    bool attributes(Node& node, bool& empty)
    {
        node.firstAttribute = m_tree.m_attributes.size();
        while (true) {
            const char* before = m_p;
            skipBlanks();
            if (m_p >= m_end)
                return false;
            if (*m_p == '>') {
                ++m_p;
                empty = false;
                return true;
            }
            if (*m_p == '/') {
                if (m_p + 1 >= m_end || m_p[1] != '>')
                    return false;
                m_p += 2;
                empty = true;
                return true;
            }
            if (m_p == before)
                return false;
            NamedValue pair;
            if (!namedValue(m_end, pair) || memchr(pair.valueBegin, '<', size_t(pair.valueEnd - pair.valueBegin)))
                return false;
            const char* valueBegin = pair.valueBegin;
            const char* valueEnd = pair.valueEnd;
            Attribute attribute;
            attribute.name = internName(pair.begin, pair.end);
            for (int i = node.firstAttribute; i < m_tree.m_attributes.size(); ++i) {
                if (m_tree.m_attributes.at(i).name == attribute.name)
                    return false;
            }
            if (memchr(valueBegin, '&', size_t(valueEnd - valueBegin))) {
                attribute.value = QString(QLatin1String(""));
                if (!decode(valueBegin, valueEnd, attribute.value))
                    return false;
            } else {
                attribute.value = intern(valueBegin, valueEnd);
            }
            m_p = valueEnd + 1;
            m_tree.m_attributes.append(attribute);
            ++node.attributeCount;
        }
    }

    // A run of character data up to the next markup; dropped when it is
    // white space alone, as the DOM reader drops it.
    bool text()
    {
        const char* begin = m_p;
        const char* lt = static_cast<const char*>(memchr(m_p, '<', size_t(m_end - m_p)));
        const char* stop = lt ? lt : m_end;
        if (memmem(begin, size_t(stop - begin), "]]>", 3))
            return false;
        QString run;
        if (memchr(begin, '&', size_t(stop - begin))) {
            if (!decode(begin, stop, run))
                return false;
        } else if (stop - begin <= 32) {
            run = intern(begin, stop);
        } else {
            run = QString::fromUtf8(begin, int(stop - begin));
        }
        m_p = stop;
        for (const QChar c : qAsConst(run)) {
            if (!c.isSpace()) {
                m_tree.m_texts.append(run);
                m_slotStack.append(-1);
                return true;
            }
        }
        // Kept aside: it is an element's blank text when it turns out to be
        // all the element holds (see Element::fullText()).
        if (!run.isEmpty()) {
            m_blankRun = run;
            m_blankEnd = stop;
        }
        return true;
    }

    bool element()
    {
        struct Open
        {
            int index;
            int lastChild;
            const char* nameBegin;
            const char* nameEnd;
            int slotStart;
        };
        QVector<Open> open;
        while (true) {
            // At a '<' that opens an element.
            ++m_p;
            const char* begin = nullptr;
            const char* end = nullptr;
            if (!name(begin, end))
                return false;
            if (open.size() + 1 > XmlBounds::MaxDepth)
                return false;
            const int index = m_tree.m_nodes.size();
            Node node;
            if (!open.isEmpty()) {
                node.parent = open.last().index;
                Open& parent = open.last();
                if (parent.lastChild < 0)
                    m_tree.m_nodes[parent.index].firstChild = index;
                else
                    m_tree.m_nodes[parent.lastChild].nextSibling = index;
                parent.lastChild = index;
                m_slotStack.append(index);
            }
            node.name = internName(begin, end);
            bool empty = false;
            if (!attributes(node, empty))
                return false;
            // The DOM reader places an element at the '>' of its start tag,
            // or at the '/' of an empty one.
            node.line = lineAt(m_p - (empty ? 2 : 1));
            node.firstText = node.endText = m_tree.m_texts.size();
            node.firstSlot = m_tree.m_slots.size();
            m_tree.m_nodes.append(node);
            if (!empty)
                open.append(Open{index, -1, begin, end, int(m_slotStack.size())});

            // Content up to the next start tag, or to the end of the root.
            while (!open.isEmpty()) {
                if (m_p >= m_end)
                    return false;
                if (*m_p != '<') {
                    if (!text())
                        return false;
                    continue;
                }
                if (startsWith("</")) {
                    const char* closeAt = m_p;
                    m_p += 2;
                    const Open& current = open.last();
                    const qsizetype length = current.nameEnd - current.nameBegin;
                    if (m_end - m_p < length || memcmp(m_p, current.nameBegin, size_t(length)) != 0)
                        return false;
                    m_p += length;
                    if (m_p < m_end && isNameChar(*m_p))
                        return false;
                    skipBlanks();
                    if (m_p >= m_end || *m_p != '>')
                        return false;
                    ++m_p;
                    Node& closed = m_tree.m_nodes[current.index];
                    closed.endText = m_tree.m_texts.size();
                    closed.firstSlot = m_tree.m_slots.size();
                    closed.slotCount = int(m_slotStack.size()) - current.slotStart;
                    if (closed.slotCount == 0 && m_blankEnd == closeAt)
                        m_tree.m_blankTexts.insert(current.index, m_blankRun);
                    for (int i = current.slotStart; i < m_slotStack.size(); ++i)
                        m_tree.m_slots.append(m_slotStack.at(i));
                    m_slotStack.resize(current.slotStart);
                    open.removeLast();
                    continue;
                }
                if (startsWith("<!--")) {
                    if (!comment())
                        return false;
                    m_slotStack.append(-1);
                    continue;
                }
                if (startsWith("<![CDATA[")) {
                    m_p += 9;
                    const char* close = static_cast<const char*>(memmem(m_p, size_t(m_end - m_p), "]]>", 3));
                    // Whether an empty section makes a node is the DOM reader's to say.
                    if (!close || close == m_p)
                        return false;
                    m_tree.m_texts.append(QString::fromUtf8(m_p, int(close - m_p)));
                    m_slotStack.append(-1);
                    m_p = close + 3;
                    continue;
                }
                if (startsWith("<?")) {
                    if (!instruction())
                        return false;
                    m_slotStack.append(-1);
                    continue;
                }
                if (startsWith("<!"))
                    return false;
                break; // a child element
            }
            if (open.isEmpty()) {
                // Texts of an empty root end where they start.
                return true;
            }
        }
    }

    // The child nodes of the open elements, innermost last; each element's
    // run moves to the tree when it closes.
    QVector<int> m_slotStack;
    // The last run of white space alone, and where it ended.
    QString m_blankRun;
    const char* m_blankEnd = nullptr;
    // 1 + the line ends before position; counted on from the last call.
    int lineAt(const char* position)
    {
        for (const char* p = m_lineCounted; p < position; ++p) {
            if (*p == '\n' || (*p == '\r' && (p + 1 >= m_end || p[1] != '\n')))
                ++m_line;
        }
        m_lineCounted = std::max(m_lineCounted, position);
        return m_line;
    }

    int m_line = 1;
    const char* m_lineCounted = nullptr;
    // Keys point into the text being read, which outlives the reading.
    QHash<QByteArray, QString> m_texts;
    XmlTree& m_tree;
    const char* m_p;
    const char* m_end;
};

// ---- Element ----

QString XmlTree::Element::tagName() const
{
    return m_tree ? m_tree->m_nodes.at(m_index).name : QString();
}

const XmlTree::Attribute* XmlTree::Element::findAttribute(const QString& name) const
{
    if (!m_tree)
        return nullptr;
    const Node& node = m_tree->m_nodes.at(m_index);
    for (int i = 0; i < node.attributeCount; ++i) {
        const Attribute& attribute = m_tree->m_attributes.at(node.firstAttribute + i);
        if (attribute.name == name)
            return &attribute;
    }
    return nullptr;
}

bool XmlTree::Element::hasAttribute(const QString& name) const
{
    return findAttribute(name) != nullptr;
}

QString XmlTree::Element::attribute(const QString& name, const QString& fallback) const
{
    const Attribute* attribute = findAttribute(name);
    return attribute ? attribute->value : fallback;
}

XmlTree::Element XmlTree::Element::firstFrom(int index, const QString& tag) const
{
    for (; index >= 0; index = m_tree->m_nodes.at(index).nextSibling) {
        if (tag.isEmpty() || m_tree->m_nodes.at(index).name == tag)
            return Element(m_tree, index);
    }
    return Element();
}

XmlTree::Element XmlTree::Element::firstChildElement(const QString& tag) const
{
    return m_tree ? firstFrom(m_tree->m_nodes.at(m_index).firstChild, tag) : Element();
}

XmlTree::Element XmlTree::Element::nextSiblingElement(const QString& tag) const
{
    return m_tree ? firstFrom(m_tree->m_nodes.at(m_index).nextSibling, tag) : Element();
}

XmlTree::Element XmlTree::Element::parentNode() const
{
    if (!m_tree)
        return Element();
    const int parent = m_tree->m_nodes.at(m_index).parent;
    return parent < 0 ? Element() : Element(m_tree, parent);
}

int XmlTree::Element::lineNumber() const
{
    return m_tree ? m_tree->m_nodes.at(m_index).line : -1;
}

int XmlTree::Element::childNodeCount() const
{
    return m_tree ? m_tree->m_nodes.at(m_index).slotCount : 0;
}

XmlTree::Element XmlTree::Element::childNode(int i) const
{
    if (!m_tree || i < 0 || i >= childNodeCount())
        return Element();
    const int slot = m_tree->m_slots.at(m_tree->m_nodes.at(m_index).firstSlot + i);
    return slot < 0 ? Element() : Element(m_tree, slot);
}

QString XmlTree::Element::text() const
{
    if (!m_tree)
        return QString();
    const Node& node = m_tree->m_nodes.at(m_index);
    if (node.endText - node.firstText == 1 && !m_tree->m_texts.at(node.firstText).isNull())
        return m_tree->m_texts.at(node.firstText);
    QString text(QLatin1String(""));
    for (int i = node.firstText; i < node.endText; ++i)
        text += m_tree->m_texts.at(i);
    return text;
}

QString XmlTree::Element::fullText() const
{
    if (!m_tree)
        return QString();
    const auto blank = m_tree->m_blankTexts.constFind(m_index);
    return blank != m_tree->m_blankTexts.constEnd() ? *blank : text();
}

// ---- XmlTree ----

void XmlTree::clear()
{
    m_blankTexts.clear();
    m_nodes.clear();
    m_attributes.clear();
    m_texts.clear();
    m_slots.clear();
}

bool XmlTree::readDirect(const QByteArray& xml)
{
    clear();
    // Room for what a file of this size usually holds, so the tables grow
    // without copying themselves over and over.
    const int guess = xml.size() / 48 + 16;
    m_nodes.reserve(guess);
    m_attributes.reserve(guess);
    m_texts.reserve(guess);
    m_slots.reserve(guess * 2);
    Reader reader(*this, xml);
    if (reader.read())
        return true;
    clear();
    return false;
}

bool XmlTree::load(const QByteArray& xml)
{
    if (readDirect(xml))
        return true;
    QDomDocument document;
    if (!XmlBounds::loadDocument(document, xml, false, nullptr))
        return false;
    copy(document);
    addBlankTexts(xml);
    return true;
}

void XmlTree::addBlankTexts(const QByteArray& xml)
{
    // The DOM reader drops white space alone. The same reader, told to keep
    // it, reads the text again; its elements come in the order copy() gave
    // them their indexes.
    // (The reader setting that keeps it exists on the older interface only.)
    QDomDocument document;
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QXmlInputSource source(&buffer);
    QXmlSimpleReader reader;
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespaces"), false);
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespace-prefixes"), true);
    reader.setFeature(QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), true);
    const bool read = document.setContent(&source, &reader);
    QT_WARNING_POP
    if (!read)
        return;
    QHash<int, QString> found;
    int next = 0;
    std::function<void(const QDomElement&)> visit = [&](const QDomElement& element) {
        const int index = next++;
        QString blank;
        bool onlyBlank = element.hasChildNodes();
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement())
                visit(child.toElement());
            if (!onlyBlank)
                continue;
            if (child.isText() && !child.isCDATASection())
                blank += child.nodeValue();
            else
                onlyBlank = false;
        }
        if (onlyBlank && !blank.isEmpty())
            found.insert(index, blank);
    };
    visit(document.documentElement());
    // A text the two readings do not count alike adds nothing.
    if (next != m_nodes.size())
        return;
    for (auto it = found.constBegin(); it != found.constEnd(); ++it) {
        if (m_nodes.at(it.key()).slotCount == 0)
            m_blankTexts.insert(it.key(), it.value());
    }
}

void XmlTree::copy(const QDomDocument& document)
{
    copy(document.documentElement());
}

void XmlTree::copy(const QDomElement& top)
{
    clear();
    if (top.isNull())
        return;
    // Pre-order, like the one-pass reading: an element's index comes before
    // its children's, and the texts below it are contiguous.
    std::function<int(const QDomElement&, int)> add = [this, &add](const QDomElement& element, int parent) -> int {
        const int index = m_nodes.size();
        Node node;
        node.parent = parent;
        node.line = element.lineNumber();
        node.name = element.tagName();
        node.firstAttribute = m_attributes.size();
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomNode attribute = attributes.item(i);
            m_attributes.append(Attribute{attribute.nodeName(), attribute.nodeValue()});
        }
        node.attributeCount = attributes.count();
        node.firstText = m_texts.size();
        m_nodes.append(node);
        QVector<int> childSlots;
        int lastChild = -1;
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isText() || child.isCDATASection()) {
                m_texts.append(child.nodeValue());
                childSlots.append(-1);
            } else if (child.isElement()) {
                const int childIndex = add(child.toElement(), index);
                if (lastChild < 0)
                    m_nodes[index].firstChild = childIndex;
                else
                    m_nodes[lastChild].nextSibling = childIndex;
                lastChild = childIndex;
                childSlots.append(childIndex);
            } else {
                childSlots.append(-1);
            }
        }
        m_nodes[index].endText = m_texts.size();
        m_nodes[index].firstSlot = m_slots.size();
        m_nodes[index].slotCount = childSlots.size();
        m_slots += childSlots;
        return index;
    };
    add(top, -1);
}
