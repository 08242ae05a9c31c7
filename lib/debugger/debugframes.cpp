#include "debugframes.h"

namespace ZELDebugger {
namespace DebugFrames {

void appendU32(QByteArray& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

Frame request(uint8_t group, const QByteArray& payload)
{
    Frame frame;
    frame.udapCommand = group;
    frame.commandCode = group;
    frame.serviceCode = payload.isEmpty() ? 0 : uint8_t(payload.at(0));
    frame.protocolType = TarselMonitor::DeviceBase::PROTOCOL_AUTO;
    frame.data = payload;
    frame.dataLength = payload.size();
    return frame;
}

Frame commandRequest(uint8_t group, uint8_t command)
{
    return request(group, QByteArray(1, char(command)));
}

Frame resetRequest(uint8_t mode)
{
    QByteArray payload;
    payload.append(char(kReset)).append(char(mode));
    return request(kControlGroup, payload);
}

Frame breakPointRequest(uint8_t command, const std::vector<uint32_t>& addresses)
{
    QByteArray payload;
    payload.append(char(command)).append(char(uint8_t(addresses.size())));
    for (uint32_t address : addresses)
        appendU32(payload, address);
    return request(kBreakGroup, payload);
}

Frame stepRequest(const std::vector<uint32_t>& addresses)
{
    QByteArray payload;
    payload.append(char(kStep)).append('\0').append(char(uint8_t(addresses.size())));
    for (uint32_t address : addresses)
        appendU32(payload, address);
    return request(kBreakGroup, payload);
}

Frame textRequest(const QByteArray& command, uint8_t subCommand)
{
    Frame frame;
    frame.udapCommand = kTextGroup;
    frame.commandCode = TarselMonitor::DeviceBase::TEXT_COMMAND;
    frame.serviceCode = subCommand;
    frame.protocolType = TarselMonitor::DeviceBase::MODBUS_ASCII;
    frame.data = command.endsWith("\r\n") ? command : command + "\r\n";
    frame.dataLength = frame.data.size();
    return frame;
}

Frame driveInfoRequest()
{
    return textRequest(QByteArrayLiteral("INFO"));
}

uint8_t wireZone(int zone)
{
    switch (zone) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 4;
    default:
        return 3;
    }
}

Frame readAreaRequest(const std::vector<ZELStudio::VariableInfo*>& batch)
{
    QByteArray payload;
    payload.append(char(kReadArea)).append(char(uint8_t(batch.size())));
    for (const ZELStudio::VariableInfo* v : batch) {
        payload.append(char(wireZone(v->areaCode)));
        appendU32(payload, uint32_t(v->address));
        appendU32(payload, v->byteLen);
    }
    return request(kDataGroup, payload);
}

Frame readMemoryRequest(const std::vector<ZELStudio::VariableInfo*>& batch)
{
    QByteArray payload;
    payload.append(char(kReadMemory));
    appendU32(payload, uint32_t(batch.size()));
    for (const ZELStudio::VariableInfo* v : batch) {
        appendU32(payload, uint32_t(v->address));
        appendU32(payload, v->byteLen);
    }
    return request(kDataGroup, payload);
}

bool readU8(const QByteArray& payload, int offset, uint32_t& value)
{
    if (offset < 0 || offset + 1 > payload.size())
        return false;
    value = uint8_t(payload.at(offset));
    return true;
}

bool readU32(const QByteArray& payload, int offset, uint32_t& value)
{
    if (offset < 0 || offset + 4 > payload.size())
        return false;
    value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uint8_t(payload.at(offset + i));
    return true;
}

} // namespace DebugFrames
} // namespace ZELDebugger
