#include "namedragformat.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace ZELCONFIG {

QByteArray NameDragFormat::encode(const QString& name)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << name;
    return payload;
}

QString NameDragFormat::decode(const QByteArray& payload)
{
    QDataStream stream(payload);
    QString name;
    stream >> name;
    if (stream.status() != QDataStream::Ok)
        return QString();
    return name;
}

QMimeData* NameDragFormat::createMimeData(const QString& name)
{
    auto* data = new QMimeData;
    data->setData(mimeFormat(), encode(name));
    return data;
}

bool NameDragFormat::hasName(const QMimeData* data)
{
    return data && data->hasFormat(mimeFormat());
}

} // namespace ZELCONFIG
