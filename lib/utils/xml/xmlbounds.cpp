#include "xmlbounds.h"

#include <QDomDocument>
#include <QXmlStreamReader>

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
    if (findTooDeep(xml, MaxDepth, &deepLine, &deepColumn)) {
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

QList<QDomElement> everyBelow(const QDomElement& element, const QString& tag, const QString& stop)
{
    QList<QDomElement> result;
    QDomNode node = element.firstChild();
    while (!node.isNull()) {
        bool enter = true;
        if (node.isElement()) {
            const QString name = node.toElement().tagName();
            if (name == tag)
                result.append(node.toElement());
            else if (!stop.isEmpty() && name == stop)
                enter = false;
        }
        if (enter && !node.firstChild().isNull()) {
            node = node.firstChild();
            continue;
        }
        while (node != element && node.nextSibling().isNull())
            node = node.parentNode();
        if (node == element)
            break;
        node = node.nextSibling();
    }
    return result;
}

} // namespace XmlBounds
