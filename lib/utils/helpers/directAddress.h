#pragma once

#include "variableInfo.h"

#include <QString>

// IEC 61131-3 direct addresses such as %IX0.3, %MW10 or %SMB5: area, optional
// size letter, a number counted in units of that size, and for bits "." and a
// bit number.
namespace ZELStudio {

// The size letters (CHARTOLEN) and area letters (CHARTOVARFLAG) are the
// IEC tables (iectables.h).

// Fills the area code, byte offset and, for BOOL bit addresses, bit number and
// mask of info. An address whose bit number is not 0 to 7, or whose offset
// does not fit, is refused: info is left untouched and the result is false.
bool explainAddressIQM(const QString& address, const QString& typeName, VariableInfo& info);

// Byte start address of %I/%Q/%M/%SM addresses; 0 when the text is not one.
int getStartAddress(const QString& address);

} // namespace ZELStudio
