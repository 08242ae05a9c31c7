#pragma once

// One transfer item of a drive parameter: how many bytes its value has on
// the wire, where it lives on the drive, how its integer is scaled and which
// data type it is. Shared by the scope's acquisition code and the drive
// functions' transfer lists, so both describe an item the same way.

#include <QString>

namespace TarselMonitor {

struct ParameterItemInfo {
    int byteSize = 0;       // bytes of the value on the wire
    QString address;        // "0x…" hexadecimal, else decimal; the command mnemonic on text-command drives
    QString decimalPoint;   // number of decimal places, as text
    QString dataType;       // the data type's name
};

} // namespace TarselMonitor
