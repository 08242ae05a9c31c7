#pragma once

// Reading the JSON files of the libraries area (the built-in type file,
// the catalogue files, installed library descriptions): one object per
// file, read up to a first NUL byte; members of the wrong JSON type count
// as absent and array elements that are not objects are skipped.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

namespace ZELStudio {
namespace LibraryJson {

// Parses the file into `root`; false for an empty path, a file that
// cannot be opened or no JSON (then `error` tells why, when given).
bool readRoot(const QString& path, QJsonObject& root, QJsonParseError* error = nullptr);

// The member as a string, or "" when it is missing or no string.
inline QString stringOf(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

inline bool hasString(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).isString();
}

// Calls visit(object) for each object element of an array value; nothing
// for a value that is no array.
template <typename Visit>
void forEachObject(const QJsonValue& value, Visit visit)
{
    if (!value.isArray())
        return;
    for (const QJsonValue& element : value.toArray()) {
        if (element.isObject())
            visit(element.toObject());
    }
}

} // namespace LibraryJson
} // namespace ZELStudio
