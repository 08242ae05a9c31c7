#pragma once

// The bytes of a register write: two address bytes, high byte first, then
// each packed value with its most significant byte first. Shared by the
// parameter channel and its tests so both read texts the same way.

#include "base/parameteriteminfo.h"

#include <QByteArray>
#include <QString>

namespace ZELStudio {

// Packs one value text for the item onto out. With decimal places d > 0 the
// text is read as a number, scaled by 10^d and rounded half up; otherwise it
// is read as an integer. A text that does not read, or a result outside
// both the signed and the unsigned range of the item's bytes, appends
// nothing and gives false with the reason in error.
bool packRegisterValue(const TarselMonitor::ParameterItemInfo& item, const QString& value,
                       QByteArray& out, QString* error = nullptr);

// The two address bytes of an address text: 1 to 4 hexadecimal digits with
// an optional "0x" prefix. Anything else gives false and no bytes, so a
// payload never shifts because an address did not read.
bool registerAddressBytes(const QString& address, QByteArray& out);

} // namespace ZELStudio
