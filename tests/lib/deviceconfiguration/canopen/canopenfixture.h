#pragma once

// Shared by the CANopen page tests: the configuration-memory writes the
// simulated controller received, as "address:hex bytes".

#include "simconfigmemory.h"

#include <QStringList>

namespace CanopenFixture {

inline QStringList writes(const DeviceSim::SimConfigMemory& memory)
{
    QStringList list;
    for (const auto& request : memory.requests())
        if (request.subCommand == DeviceSim::SimConfigMemory::kWrite)
            list << QStringLiteral("%1:%2").arg(request.address, 0, 16).arg(QString(request.data.toHex(' ')));
    return list;
}

} // namespace CanopenFixture
