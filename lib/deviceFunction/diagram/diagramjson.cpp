#include "diagramjson.h"

#include "log.h"

#include <QJsonArray>

#include <cmath>
#include <limits>

namespace DiagramJson {

QString readString(const QJsonObject& object, const char* key, const QString& fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

double readReal(const QJsonObject& object, const char* key, double fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isDouble() ? value.toDouble() : fallback;
}

bool readBool(const QJsonObject& object, const char* key, bool fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

int readInt(const QJsonObject& object, const char* key, int fallback)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // A plain cast of a number outside the int range is undefined.
    if (!std::isfinite(number) || std::floor(number) != number
        || number < double(std::numeric_limits<int>::min()) || number > double(std::numeric_limits<int>::max()))
        return fallback;
    return int(number);
}

QStringList readStringList(const QJsonValue& value)
{
    QStringList list;
    if (!value.isArray())
        return list;
    for (const QJsonValue& element : value.toArray())
        list.append(element.isString() ? element.toString() : QString());
    return list;
}

double readLength(const QJsonObject& object, const char* key, double fallback, const QString& what)
{
    const double value = readReal(object, key, fallback);
    if (value >= -kMaxLayoutLength && value <= kMaxLayoutLength)
        return value;
    const double clamped = value < 0 ? -kMaxLayoutLength : kMaxLayoutLength;
    ZELLogger::writeLogInfo(
        1, QStringLiteral("%1 \"%2\" = %3 clamped to %4").arg(what, QLatin1String(key)).arg(value).arg(clamped),
        false);
    return clamped;
}

} // namespace DiagramJson
