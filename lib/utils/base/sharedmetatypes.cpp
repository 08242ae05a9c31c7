#include "sharedmetatypes.h"

namespace ZELStudio {

namespace {

const QString kAddressKey = QStringLiteral("address");
const QString kAxisKey = QStringLiteral("axisNum");

QString* carriedMember(ParameterTableInfo& info, const QString& key)
{
    if (key == kAddressKey)
        return &info.address;
    if (key == kAxisKey)
        return &info.axisNum;
    return nullptr;
}

void skipValue(QDataStream& stream, const QString& type)
{
    if (type == QLatin1String("INT")) {
        qint32 dropped = 0;
        stream >> dropped;
    } else if (type == QLatin1String("STRING")) {
        QString dropped;
        stream >> dropped;
    }
}

} // namespace

QDataStream& operator<<(QDataStream& stream, const ParameterTableInfo& info)
{
    stream << qint32(info.fieldTypes.size());
    for (auto it = info.fieldTypes.cbegin(); it != info.fieldTypes.cend(); ++it) {
        stream << it.key() << it.value();
        // Keys are matched without regard to case, as older files wrote them.
        if (it.key().compare(kAxisKey, Qt::CaseInsensitive) == 0)
            stream << info.axisNum;
        else if (it.key().compare(kAddressKey, Qt::CaseInsensitive) == 0)
            stream << info.address;
    }
    return stream;
}

QDataStream& operator>>(QDataStream& stream, ParameterTableInfo& info)
{
    qint32 count = 0;
    stream >> count;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString key;
        QString type;
        stream >> key >> type;
        const auto known = info.fieldTypes.constFind(key);
        if (known == info.fieldTypes.cend() || known.value() != type) {
            skipValue(stream, type);
            continue;
        }
        QString* member = carriedMember(info, key);
        if (!member)
            continue;
        QString text;
        stream >> text;
        if (stream.status() == QDataStream::Ok)
            *member = text;
    }
    return stream;
}

} // namespace ZELStudio
