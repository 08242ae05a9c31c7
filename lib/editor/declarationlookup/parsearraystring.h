#pragma once

// Reads an IEC array type text such as ARRAY[0..9, 1..3] OF INT into a
// declaration's bound list and element type text. No checking: callers
// decide beforehand that the text is an array type.

#include "varattribute.h"

#include <QString>

namespace ZELEditor {

// Replaces declaration.dimensions (one (lower, upper) text pair per
// "a..b" range between the first "[" and the first "]") and
// declaration.arrayElementType (the text behind the word OF that follows the
// outermost closing bracket, trimmed, case kept).
void parseArrayString(const QString& text, ZELStudio::VarAttribute& declaration);

} // namespace ZELEditor
