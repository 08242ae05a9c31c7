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

// The keys that every diagram block shares with its parameter editor, read
// into a limit or a loop node; each absent key keeps the node's default.
template <typename Node>
void readBlockKeys(const QJsonObject& object, Node* node)
{
    node->id = readString(object, "id", node->id);
    node->type = readString(object, "type", node->type);
    node->title = readString(object, "title", node->title);
    node->value = readString(object, "value", node->value);
    node->readOnly = readBool(object, "readOnly", node->readOnly);
    node->valueBinding = readString(object, "valueBinding", node->valueBinding);
    node->unit = readString(object, "unit", node->unit);
    node->showUnit = readBool(object, "showUnit", node->showUnit);
    node->editorType = readString(object, "editorType", node->editorType);
    node->buttonText = readString(object, "buttonText", node->buttonText);
    node->options = readStringList(object.value(QLatin1String("options")));
    node->minimum = readReal(object, "minimum", node->minimum);
    node->maximum = readReal(object, "maximum", node->maximum);
    node->step = readReal(object, "step", node->step);
    node->decimals = readInt(object, "decimals", node->decimals);
    node->showSpinButtons = readBool(object, "showSpinButtons", node->showSpinButtons);
}

} // namespace DiagramJson
