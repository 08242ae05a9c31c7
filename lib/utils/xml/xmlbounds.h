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

// Every element tagged tag anywhere below element, in document order,
// without entering elements tagged stop (when stop is not empty).
QList<QDomElement> everyBelow(const QDomElement& element, const QString& tag, const QString& stop = QString());

// everyBelow(element, tags[i]) for each i, from one walk of the subtree.
QVector<QList<QDomElement>> everyBelowEach(const QDomElement& element, const QStringList& tags);

} // namespace XmlBounds
