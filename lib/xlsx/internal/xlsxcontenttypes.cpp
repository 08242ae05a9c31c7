#include "xlsxcontenttypes.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace QXlsx {
namespace Internal {

namespace ContentType {
const char Workbook[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
const char Worksheet[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
const char Styles[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
const char SharedStrings[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
const char Relationships[] = "application/vnd.openxmlformats-package.relationships+xml";
}

bool ContentTypes::load(const QByteArray &xml)
{
    m_defaults.clear();
    m_overrides.clear();
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("Default")) {
            m_defaults.insert(attributes.value(QLatin1String("Extension")).toString().toLower(),
                              attributes.value(QLatin1String("ContentType")).toString());
        } else if (reader.name() == QLatin1String("Override")) {
            QString part = attributes.value(QLatin1String("PartName")).toString();
            while (part.startsWith(QLatin1Char('/')))
                part.remove(0, 1);
            m_overrides.insert(part, attributes.value(QLatin1String("ContentType")).toString());
        }
    }
    return !reader.hasError();
}

QString ContentTypes::typeOf(const QString &partName) const
{
    for (auto it = m_overrides.cbegin(); it != m_overrides.cend(); ++it) {
        if (it.key().compare(partName, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    const int dot = partName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? m_defaults.value(partName.mid(dot + 1).toLower()) : QString();
}

QByteArray ContentTypes::save(const Package &package, const QMap<QString, QString> &assigned) const
{
    QMap<QString, QString> defaults = m_defaults;
    defaults.insert(QStringLiteral("rels"), QString::fromLatin1(ContentType::Relationships));
    if (!defaults.contains(QStringLiteral("xml")))
        defaults.insert(QStringLiteral("xml"), QStringLiteral("application/xml"));

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writer.writeStartElement(QStringLiteral("Types"));
    writer.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        writer.writeEmptyElement(QStringLiteral("Default"));
        writer.writeAttribute(QStringLiteral("Extension"), it.key());
        writer.writeAttribute(QStringLiteral("ContentType"), it.value());
    }
    for (auto it = package.parts.cbegin(); it != package.parts.cend(); ++it) {
        const QString &part = it.key();
        if (part == QLatin1String("[Content_Types].xml") || part.endsWith(QLatin1String(".rels")))
            continue;
        QString type = assigned.value(part);
        if (type.isEmpty())
            type = typeOf(part);
        const int dot = part.lastIndexOf(QLatin1Char('.'));
        const QString byExtension = dot >= 0 ? defaults.value(part.mid(dot + 1).toLower()) : QString();
        if (type.isEmpty() || type == byExtension)
            continue;
        writer.writeEmptyElement(QStringLiteral("Override"));
        writer.writeAttribute(QStringLiteral("PartName"), QLatin1Char('/') + part);
        writer.writeAttribute(QStringLiteral("ContentType"), type);
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return data;
}

} // namespace Internal
} // namespace QXlsx
