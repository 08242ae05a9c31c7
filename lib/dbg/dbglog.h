#pragma once

#include <QString>

namespace ZELDebugger {

// Writes one line to the program log: level 0 progress, 1 handled anomaly,
// 2 failure.
void dbgLog(int level, const QString& text);

} // namespace ZELDebugger
