#ifndef NETVIA32_TESTSUPPORT_H
#define NETVIA32_TESTSUPPORT_H

// Small builders shared by the netvia32 tests.

#include "devicebase.h"

#include <QByteArray>

namespace TestSupport {

using DB = TarselMonitor::DeviceBase;

inline DB::CommandBaseFrame udapRequest(uint8_t command, const QByteArray& payload = QByteArray())
{
    DB::CommandBaseFrame f;
    f.commandCode = command;
    f.udapCommand = command;
    f.data = payload;
    return f;
}

inline DB::CommandBaseFrame modbusRequest(uint8_t function, const QByteArray& payload, uint8_t unit = 1)
{
    DB::CommandBaseFrame f;
    f.commandCode = function;
    f.rtuFunction = function;
    f.tcpFunction = function;
    f.tcpUnitId = unit;
    f.data = payload;
    return f;
}

inline DB::CommandBaseFrame textRequest(const QByteArray& line)
{
    DB::CommandBaseFrame f;
    f.commandCode = DB::TEXT_COMMAND;
    f.udapCommand = DB::TEXT_COMMAND;
    f.protocolType = DB::MODBUS_ASCII;
    f.data = line;
    return f;
}

// A bulk download request: data kind, 79 description bytes, variant byte, data.
inline DB::CommandBaseFrame downloadRequest(const QByteArray& data, uint8_t kind = 7, bool variant = false)
{
    QByteArray p(1, char(kind));
    p.append(QByteArray("program image").leftJustified(79, '\0'));
    p.append(variant ? '\1' : '\0');
    p.append(data);
    return udapRequest(DB::UDAP_DOWNLOAD, p);
}

// A bulk upload request into a directory.
inline DB::CommandBaseFrame uploadRequest(const QByteArray& directory, uint8_t kind = 3)
{
    QByteArray p(1, char(kind));
    p.append(QByteArray(79, '\0'));
    p.append(directory);
    return udapRequest(DB::UDAP_UPLOAD, p);
}

inline QByteArray pattern(int size)
{
    QByteArray d(size, '\0');
    for (int i = 0; i < size; ++i)
        d[i] = char((i * 31 + 7) & 0xFF);
    return d;
}

} // namespace TestSupport

#endif
