#include "xmlbounds.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace XmlBounds {

bool deeperThan(const QByteArray& xml, int maxDepth)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth)
                return true;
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

bool loadDocument(QDomDocument& document, const QByteArray& xml, bool namespaceProcessing, QString* message,
                  int* line, int* column)
{
    document.clear();
    if (deeperThan(xml)) {
        if (message)
            *message = QStringLiteral("elements nested deeper than %1 levels").arg(MaxDepth);
        if (line)
            *line = 0;
        if (column)
            *column = 0;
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
