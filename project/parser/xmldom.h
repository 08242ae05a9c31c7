#pragma once

// Small DOM helpers shared by the PLCopen XML readers and writers.

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include "xmltree.h"

namespace ZELStudio {
namespace XmlDom {

inline QDomElement append(QDomDocument& doc, QDomElement& parent, const QString& tag)
{
    QDomElement element = doc.createElement(tag);
    parent.appendChild(element);
    return element;
}

inline QDomElement appendText(QDomDocument& doc, QDomElement& parent, const QString& tag, const QString& text)
{
    QDomElement element = doc.createElement(tag);
    element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
    return element;
}

// "position" with "x" and "y".
inline void appendPosition(QDomDocument& doc, QDomElement& parent, const QString& tag, int x, int y)
{
    QDomElement position = append(doc, parent, tag);
    position.setAttribute(QStringLiteral("x"), QString::number(x));
    position.setAttribute(QStringLiteral("y"), QString::number(y));
}

// The first element at any depth below element (document order) with that
// tag. Stops at the first match: a node list would walk the whole subtree.
// Element is QDomElement or XmlTree::Element.
template <typename Element>
Element firstDescendant(const Element& element, const QString& tag)
{
    for (Element child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == tag)
            return child;
        const Element below = firstDescendant(child, tag);
        if (!below.isNull())
            return below;
    }
    return Element();
}

// Where a search below holder stops: a configuration nested in another is
// a holder of its own, read on its own, so what lies in it is not read
// again for every configuration around it.
template <typename Element>
QString innerHolderTag(const Element& holder)
{
    return holder.tagName() == QLatin1String("configuration") ? holder.tagName() : QString();
}

// The namespaces of a standard project file and of its formatted text.
inline const QString& tc6Namespace()
{
    static const QString uri = QStringLiteral("http://www.plcopen.org/xml/tc6_0201");
    return uri;
}

inline const QString& xhtmlNamespace()
{
    static const QString uri = QStringLiteral("http://www.w3.org/1999/xhtml");
    return uri;
}

// Formatted text as this program writes it: one "xhtml" element that
// declares the XHTML namespace (a schema requires formatted text to be
// XHTML; readers that look for the "xhtml" tag find it as before).
inline QDomElement appendXhtml(QDomDocument& doc, QDomElement& parent, const QString& text)
{
    QDomElement element = appendText(doc, parent, QStringLiteral("xhtml"), text);
    element.setAttribute(QStringLiteral("xmlns"), xhtmlNamespace());
    return element;
}

// The namespace URI an element's (possibly prefixed) tag stands in, from
// the declarations of the element and its ancestors; the document is read
// without namespace processing.
inline QString namespaceOf(const QDomElement& element)
{
    const QString tag = element.tagName();
    const int colon = tag.indexOf(QLatin1Char(':'));
    const QString attribute
        = colon < 0 ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + tag.left(colon);
    for (QDomNode node = element; node.isElement(); node = node.parentNode()) {
        const QDomElement e = node.toElement();
        if (e.hasAttribute(attribute))
            return e.attribute(attribute);
    }
    return QString();
}

inline QString namespaceOf(const XmlTree::Element& element)
{
    const QString tag = element.tagName();
    const int colon = tag.indexOf(QLatin1Char(':'));
    const QString attribute
        = colon < 0 ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + tag.left(colon);
    for (XmlTree::Element e = element; !e.isNull(); e = e.parentNode()) {
        if (e.hasAttribute(attribute))
            return e.attribute(attribute);
    }
    return QString();
}

// The first element at any depth below element (document order) in the
// XHTML namespace, such as <xhtml:p xmlns:xhtml="..."> or <div xmlns="...">.
template <typename Element>
Element firstXhtmlNamespaceDescendant(const Element& element)
{
    for (Element child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (namespaceOf(child) == xhtmlNamespace())
            return child;
        const Element below = firstXhtmlNamespaceDescendant(child);
        if (!below.isNull())
            return below;
    }
    return Element();
}

// An element's text where white space alone is a text of its own (bodies,
// comments, documentation, description values): the tree keeps it, a DOM
// element has already lost it.
inline QString keptText(const QDomElement& element)
{
    return element.text();
}

inline QString keptText(const XmlTree::Element& element)
{
    return element.fullText();
}

// The formatted text below element: the text of the first "xhtml" element
// at any depth, as this program writes it; when there is none, the text
// of the first element in the XHTML namespace, as other tools write it.
// isNull() of neither tells found = false.
template <typename Element>
QString formattedText(const Element& element, bool* found = nullptr)
{
    Element text = firstDescendant(element, QStringLiteral("xhtml"));
    if (text.isNull())
        text = firstXhtmlNamespaceDescendant(element);
    if (found)
        *found = !text.isNull();
    return text.isNull() ? QString() : keptText(text);
}

template <typename Element>
bool tagIs(const Element& element, const char* tag)
{
    return element.tagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

// The text of the first descendant with that tag; isNull() tells whether
// there was one.
template <typename Element>
QString firstDescendantText(const Element& element, const QString& tag, bool* found = nullptr)
{
    const Element child = firstDescendant(element, tag);
    if (found)
        *found = !child.isNull();
    return child.isNull() ? QString() : child.text();
}

inline unsigned long long toULongLong(const QString& text)
{
    bool ok = false;
    const unsigned long long value = text.toULongLong(&ok, 10);
    return ok ? value : 0;
}

inline int toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Every CR LF pair as a single LF.
inline QString unixLines(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return result;
}

} // namespace XmlDom
} // namespace ZELStudio
