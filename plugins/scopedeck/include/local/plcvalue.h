#pragma once

#include "helpers/variableInfo.h"

namespace TarselMonitor {

// Byte width of an IEC elementary type code (BOOL 0 ... LREAL 14); 0 for a
// code the scope cannot read.
int plcTypeWidth(int typeCode);

// Reads a PLC variable's current value from its value bytes (little-endian).
// ok is false for type codes outside 0 to 14 and for value bytes shorter
// than the type's width; the result is then 0.0. A BOOL is read with its bit
// mask and shift unless boolAsByte is set.
double readPlcValue(const ZELStudio::VariableInfo& info, bool& ok, bool boolAsByte);

} // namespace TarselMonitor
