#pragma once

// What a reader of outside XML files does so that a small hostile file
// cannot cost unbounded time or memory: refuse nesting deeper than any
// real file needs, and collect "every X below Y" in one pass that does not
// read an X again for each Y nested around it.

#include <QByteArray>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace XmlBounds {

// Deeper element nesting is refused; the stream readers hold the same bound.
constexpr int MaxDepth = 256;

// True when some element of the XML text lies more than maxDepth levels
// deep. Text that is not well-formed XML is judged up to its first fault
// (the DOM reader then reports the fault itself).
bool deeperThan(const QByteArray& xml, int maxDepth = MaxDepth);

// Loads xml into document unless it nests deeper than MaxDepth; message
// tells why not (the DOM reader's text, or the depth).
bool loadDocument(QDomDocument& document, const QByteArray& xml, bool namespaceProcessing, QString* message,
                  int* line = nullptr, int* column = nullptr);

// Calls visit(child) for every element below element in document order;
// visit tells whether to go below the child. Element is QDomElement or
// XmlTree::Element; the documents are bounded in depth, so the recursion is.
template <typename Element, typename Visit>
void walkBelow(const Element& element, Visit& visit)
{
    for (Element child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (visit(child))
            walkBelow(child, visit);
    }
}

// Every element tagged tag anywhere below element, in document order,
// without entering elements tagged stop (when stop is not empty).
template <typename Element>
QList<Element> everyBelow(const Element& element, const QString& tag, const QString& stop = QString())
{
    QList<Element> result;
    auto visit = [&](const Element& child) {
        const QString name = child.tagName();
        if (name == tag)
            result.append(child);
        else if (!stop.isEmpty() && name == stop)
            return false;
        return true;
    };
    walkBelow(element, visit);
    return result;
}

// everyBelow(element, tags[i]) for each i, from one walk of the subtree.
template <typename Element>
QVector<QList<Element>> everyBelowEach(const Element& element, const QStringList& tags)
{
    QVector<QList<Element>> result(tags.size());
    auto visit = [&](const Element& child) {
        const int at = tags.indexOf(child.tagName());
        if (at >= 0)
            result[at].append(child);
        return true;
    };
    walkBelow(element, visit);
    return result;
}

} // namespace XmlBounds
