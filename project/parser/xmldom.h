#pragma once

// Small DOM helpers shared by the PLCopen XML readers and writers.

#include <QDomDocument>
#include <QDomElement>
#include <QString>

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

inline bool tagIs(const QDomElement& element, const char* tag)
{
    return element.tagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

inline QDomElement firstDescendant(const QDomElement& element, const QString& tag)
{
    return element.elementsByTagName(tag).item(0).toElement();
}

// The text of the first descendant with that tag; isNull() tells whether
// there was one.
inline QString firstDescendantText(const QDomElement& element, const QString& tag, bool* found = nullptr)
{
    const QDomElement child = firstDescendant(element, tag);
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
