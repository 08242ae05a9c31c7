#pragma once

#include <QString>

namespace TarselMonitor {

// A time in seconds written as its hours, minutes, seconds, milliseconds and
// microseconds parts ("1h2m5s250us", "1.050us"); parts that are 0 are left
// out, so 0 s gives an empty text. With 6 decimals the time is first
// rounded to whole microseconds ("1ms2us"), as the measuring cursors show it.
QString scopeTimeParts(double seconds, int decimals = 9);

// A value with three decimals and trailing zeros removed ("12.5", "3").
QString scopeTrimmedValue(double value);

} // namespace TarselMonitor
