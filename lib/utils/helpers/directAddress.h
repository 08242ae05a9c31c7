#pragma once

#include "variableInfo.h"

#include <QChar>
#include <QMap>
#include <QString>

// IEC 61131-3 direct addresses such as %IX0.3, %MW10 or %SMB5: area, optional
// size letter, a number counted in units of that size, and for bits "." and a
// bit number.
namespace ZELStudio {

// Size letter -> byte size (X and B 1, W 2, D 4, L 8).
extern const QMap<QChar, int> CHARTOLEN;
// Area letter -> area code (I 1, Q 2, M 3, S(M) 4).
extern const QMap<QChar, int> CHARTOVARFLAG;

// Fills the area code, byte offset and, for BOOL bit addresses, bit number and
// mask of info. An address whose bit number is not 0 to 7, or whose offset
// does not fit, is refused: info is left untouched and the result is false.
bool explainAddressIQM(const QString& address, const QString& typeName, VariableInfo& info);

// Byte start address of %I/%Q/%M/%SM addresses; 0 when the text is not one.
int getStartAddress(const QString& address);

} // namespace ZELStudio
