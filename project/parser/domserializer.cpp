#include "parser/domserializer.h"

#include <QDomNamedNodeMap>
#include <QStringList>

#include <algorithm>

namespace ZELStudio {

namespace {

// Markup characters as references; in attributes also quotes and the
// whitespace that attribute normalisation would otherwise fold; in text a
// lone CR, which a reader would turn into LF.
void appendEscaped(QString& out, const QString& text, bool attribute)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '>':
            // Only "]]>" must not appear in text.
            if (i >= 2 && text.at(i - 1) == QLatin1Char(']') && text.at(i - 2) == QLatin1Char(']'))
                out += QLatin1String("&gt;");
            else
                out += c;
            break;
        case '"':
            out += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case 0x9:
            out += attribute ? QLatin1String("&#x9;") : QLatin1String("\t");
            break;
        case 0xA:
            out += attribute ? QLatin1String("&#xa;") : QLatin1String("\n");
            break;
        case 0xD:
            out += QLatin1String("&#xd;");
            break;
        default:
            out += c;
            break;
        }
    }
}

bool isTextual(const QDomNode& node)
{
    return node.isText() || node.isCDATASection();
}

class Writer
{
public:
    explicit Writer(int indent)
        : m_indent(indent)
    {
    }

    void node(const QDomNode& n, int depth)
    {
        if (n.isElement())
            element(n.toElement(), depth);
        else if (n.isCDATASection())
            m_out += QLatin1String("<![CDATA[") + n.nodeValue() + QLatin1String("]]>");
        else if (n.isText())
            appendEscaped(m_out, n.nodeValue(), false);
        else if (n.isProcessingInstruction())
            m_out += QLatin1String("<?") + n.nodeName() + QLatin1Char(' ') + n.nodeValue() + QLatin1String("?>\n");
        else if (n.isComment())
            m_out += QLatin1String("<!--") + n.nodeValue() + QLatin1String("-->");
    }

    void element(const QDomElement& e, int depth)
    {
        if (!isTextual(e.previousSibling()))
            m_out += QString(depth * m_indent, QLatin1Char(' '));
        m_out += QLatin1Char('<') + e.tagName();

        const QDomNamedNodeMap attributes = e.attributes();
        QStringList names;
        names.reserve(attributes.count());
        for (int i = 0; i < attributes.count(); ++i)
            names << attributes.item(i).nodeName();
        std::sort(names.begin(), names.end());
        for (const QString& name : qAsConst(names)) {
            m_out += QLatin1Char(' ') + name + QLatin1String("=\"");
            appendEscaped(m_out, e.attribute(name), true);
            m_out += QLatin1Char('"');
        }

        const QDomNode first = e.firstChild();
        if (first.isNull()) {
            m_out += QLatin1String("/>");
        } else {
            m_out += QLatin1Char('>');
            if (!isTextual(first))
                m_out += QLatin1Char('\n');
            for (QDomNode child = first; !child.isNull(); child = child.nextSibling())
                node(child, depth + 1);
            if (!isTextual(e.lastChild()))
                m_out += QString(depth * m_indent, QLatin1Char(' '));
            m_out += QLatin1String("</") + e.tagName() + QLatin1Char('>');
        }
        if (!isTextual(e.nextSibling()))
            m_out += QLatin1Char('\n');
    }

    QString take() { return std::move(m_out); }

private:
    int m_indent;
    QString m_out;
};

} // namespace

QString DomSerializer::toText(const QDomDocument& doc, int indent)
{
    Writer writer(indent);
    for (QDomNode child = doc.firstChild(); !child.isNull(); child = child.nextSibling())
        writer.node(child, 0);
    return writer.take();
}

} // namespace ZELStudio
