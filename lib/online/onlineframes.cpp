#include "onlineframes.h"

#include "debugframes.h"

namespace ZELStudio {
namespace OnlineFrames {

using TarselMonitor::DeviceBase;

Frame debugGroupRequest(const QByteArray& payload)
{
    return ZELDebugger::DebugFrames::request(kDebugGroup, payload);
}

Frame loginRequest()
{
    return debugGroupRequest(QByteArray(1, char(kLogin)) + QByteArray(20, '\0'));
}

Frame linkStateRequest()
{
    return debugGroupRequest(QByteArray(1, char(kLinkState)));
}

Frame bootModeRequest()
{
    return debugGroupRequest(QByteArray(1, char(kBootMode)));
}

Frame checkValueRequest(quint16 checkType)
{
    Frame frame = debugGroupRequest(QByteArray(1, char(checkType & 0xFF)));
    frame.udapCommand = uint8_t(checkType >> 8);
    frame.commandCode = uint8_t(checkType >> 8);
    return frame;
}

Frame opcuaCheckRequest()
{
    return debugGroupRequest(QByteArray(1, char(kOpcuaCheck)) + QByteArray(1, char(kOpcuaCheckKind)));
}

Frame textRequest(const QByteArray& command, uint8_t subCommand)
{
    return ZELDebugger::DebugFrames::textRequest(command, subCommand);
}

namespace {

// Behind a Modbus TCP gateway every unit id is another drive, so reads and
// writes of one drive both carry its station number.
uint8_t stationUnit(const DeviceBase::DeviceBaseInfo& link)
{
    return uint8_t(link.slaveAddress);
}

} // namespace

Frame modbusReadRequest(int address, int count, const DeviceBase::DeviceBaseInfo& link)
{
    Frame frame;
    QByteArray payload;
    payload.append(char((address >> 8) & 0xFF));
    payload.append(char(address & 0xFF));
    payload.append(char((count >> 8) & 0xFF));
    payload.append(char(count & 0xFF));
    frame.commandCode = 3;
    frame.protocolType = DeviceBase::PROTOCOL_AUTO;
    frame.data = payload;
    frame.dataLength = payload.size();
    // The link picks the framing: both function fields are filled, so the
    // request is complete whichever it picks.
    frame.tcpFunction = 3;
    frame.rtuFunction = 3;
    frame.rtuAddress = uint8_t(link.slaveAddress);
    frame.tcpUnitId = stationUnit(link);
    return frame;
}

Frame modbusWriteRequest(int address, const QByteArray& payload, const DeviceBase::DeviceBaseInfo& link)
{
    QByteArray values = payload;
    if (values.size() % 2)
        values.prepend('\0');
    if (values.isEmpty())
        values = QByteArray(2, '\0');
    QByteArray data;
    data.append(char((address >> 8) & 0xFF));
    data.append(char(address & 0xFF));
    uint8_t function = 6;
    if (values.size() == 2) {
        data.append(values);
    } else {
        function = 16;
        const int count = values.size() / 2;
        data.append(char((count >> 8) & 0xFF));
        data.append(char(count & 0xFF));
        data.append(char(values.size()));
        data.append(values);
    }
    Frame frame;
    frame.commandCode = function;
    frame.tcpFunction = function;
    frame.rtuFunction = function;
    frame.rtuAddress = uint8_t(link.slaveAddress);
    frame.tcpUnitId = stationUnit(link);
    frame.protocolType = DeviceBase::PROTOCOL_AUTO;
    frame.data = data;
    frame.dataLength = data.size();
    return frame;
}

bool isReplyTo(const Frame& reply, uint8_t group, uint8_t subCommand)
{
    return reply.udapCommand == group && !reply.data.isEmpty() && uint8_t(reply.data.at(0)) == subCommand;
}

bool isTextReply(const Frame& reply)
{
    return reply.udapCommand == kTextGroup;
}

bool isModbusReadReply(const Frame& reply)
{
    return reply.udapCommand != kTextGroup && reply.udapCommand != kDebugGroup
           && (reply.rtuFunction == 3 || reply.tcpFunction == 3 || reply.commandCode == 3);
}

int payloadByte(const Frame& reply, int index)
{
    if (index < 0 || index >= reply.data.size())
        return -1;
    return uint8_t(reply.data.at(index));
}

bool modbusReadData(const Frame& reply, QByteArray& data)
{
    if (reply.data.isEmpty())
        return false;
    const int count = uint8_t(reply.data.at(0));
    if (reply.data.size() != count + 1)
        return false;
    data = reply.data.mid(1);
    return true;
}

QString deviceText(const QByteArray& bytes)
{
    return DeviceBase::deviceText(bytes.constData(), bytes.size());
}

} // namespace OnlineFrames
} // namespace ZELStudio
