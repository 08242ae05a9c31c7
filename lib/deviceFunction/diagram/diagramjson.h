#pragma once

// The lenient readers shared by the diagram file parsers: a key of the
// wrong JSON type counts as absent and yields the caller's default.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace DiagramJson {

// Layout lengths are clamped to this range so that a stray huge number
// cannot make the scene arithmetic overflow.
constexpr double kMaxLayoutLength = 100000.0;

QString readString(const QJsonObject& object, const char* key, const QString& fallback);
double readReal(const QJsonObject& object, const char* key, double fallback);
bool readBool(const QJsonObject& object, const char* key, bool fallback);
// Only integral numbers that fit an int count; anything else is absent.
int readInt(const QJsonObject& object, const char* key, int fallback);
// One entry per array element; an element that is no string gives "".
QStringList readStringList(const QJsonValue& value);
// readReal clamped to +-kMaxLayoutLength, with a level-1 log line naming
// the key (prefixed by what) when it had to be clamped.
double readLength(const QJsonObject& object, const char* key, double fallback, const QString& what);

} // namespace DiagramJson
