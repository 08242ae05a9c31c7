#include "devicemanager_p.h"

#include "lanlinker.h"
#include "uartlinker.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace TarselMonitor {

using detail::libraryMutex;

namespace {

bool isUdapFramed(DeviceBase::PROTOCOLTYPE protocol, DeviceBase::COMMANDTYPE type)
{
    return protocol <= DeviceBase::UDAP_UDP
           || ((protocol == DeviceBase::MODBUS_RTU || protocol == DeviceBase::MODBUS_TCP)
               && type == DeviceBase::COMMAND_UDAP);
}

uint16_t beWord(const QByteArray& data, int offset)
{
    return uint16_t((uint8_t(data.at(offset)) << 8) | uint8_t(data.at(offset + 1)));
}

// Compares a Modbus reply payload with its request: the echoed address of
// the single and multiple writes, the byte count of the reads. Other
// function codes belong to the devices and stay unchecked.
int checkModbusPayload(uint8_t function, const QByteArray& request, const QByteArray& reply)
{
    switch (function) {
    case 5: case 6: case 15: case 16:
        if (request.size() >= 2 && (reply.size() < 2 || beWord(reply, 0) != beWord(request, 0)))
            return DeviceBase::ERR_REGISTER_ADDRESS;
        return DeviceBase::ERR_OK;
    case 1: case 2: case 3: case 4: {
        if (request.size() < 4)
            return DeviceBase::ERR_OK;
        const int quantity = beWord(request, 2);
        const int expected = function >= 3 ? 2 * quantity : (quantity + 7) / 8;
        if (reply.isEmpty() || uint8_t(reply.at(0)) != expected || reply.size() != expected + 1)
            return DeviceBase::ERR_REPLY_LENGTH;
        return DeviceBase::ERR_OK;
    }
    default:
        return DeviceBase::ERR_OK;
    }
}

} // namespace

bool DeviceManager::getCommandType(const CommandBaseFrame& frame, COMMANDTYPE& type, PROTOCOLTYPE& protocol)
{
    if (frame.commandCode == 0)
        return false;
    if (device.linkType == DeviceBase::LINK_NONE)
        return false;
    const bool serial = device.linkType == DeviceBase::LINK_UART;
    if (DeviceBase::isUdapCommand(frame.commandCode)) {
        type = DeviceBase::COMMAND_UDAP;
        protocol = serial ? DeviceBase::UDAP_UART : DeviceBase::UDAP_TCP;
    } else {
        type = DeviceBase::COMMAND_MODBUS;
        protocol = serial ? DeviceBase::MODBUS_RTU : DeviceBase::MODBUS_TCP;
    }
    if (frame.protocolType != DeviceBase::PROTOCOL_AUTO) {
        type = DeviceBase::COMMAND_MODBUS;
        protocol = frame.protocolType;
    }
    return true;
}

void DeviceManager::fillSlaveAddress(CommandBaseFrame& frame, const COMMANDTYPE& type, const PROTOCOLTYPE& protocol)
{
    switch (protocol) {
    case DeviceBase::UDAP_TCP:
    case DeviceBase::MODBUS_ASCII:
        sequence = sequence >= 255 ? 1 : sequence + 1;
        frame.udapAddress = uint8_t(sequence);
        break;
    case DeviceBase::UDAP_UART:
        frame.udapAddress = device.slaveAddress;
        break;
    case DeviceBase::MODBUS_RTU:
        if (type == DeviceBase::COMMAND_UDAP)
            frame.udapAddress = device.slaveAddress;
        else
            frame.rtuAddress = device.slaveAddress;
        break;
    default:
        break;
    }
}

void DeviceManager::fillReplyFlag(const CommandBaseFrame& request, CommandBaseFrame& reply,
                                  const COMMANDTYPE& type, const PROTOCOLTYPE& protocol)
{
    auto copyUdapHeader = [&] {
        reply.udapAddress = request.udapAddress;
        reply.udapCommand = request.udapCommand;
        reply.udapParam1 = request.udapParam1;
        reply.udapParam2 = request.udapParam2;
        reply.udapStatus = request.udapStatus;
        reply.serviceCode = request.serviceCode;
    };
    if (isUdapFramed(protocol, type)) {
        copyUdapHeader();
        reply.commandCode = request.udapCommand;
        if (!request.data.isEmpty())
            reply.serviceCode = uint8_t(request.data.at(0));
    } else if (protocol == DeviceBase::MODBUS_RTU) {
        reply.rtuAddress = request.rtuAddress;
        reply.rtuFunction = request.rtuFunction;
        reply.rtuRegister = request.rtuRegister;
        reply.commandCode = request.rtuFunction;
    } else if (protocol == DeviceBase::MODBUS_TCP) {
        reply.tcpTransactionId = request.tcpTransactionId;
        reply.tcpProtocolId = request.tcpProtocolId;
        reply.tcpLength = request.tcpLength;
        reply.tcpUnitId = request.tcpUnitId;
        reply.tcpFunction = request.tcpFunction;
        reply.tcpRegister = request.tcpRegister;
        reply.commandCode = request.tcpFunction;
    } else if (protocol == DeviceBase::MODBUS_ASCII) {
        copyUdapHeader();
        reply.commandCode = request.udapCommand;
        reply.protocolType = request.protocolType;
        std::memcpy(reply.lineEnd, request.lineEnd, sizeof(reply.lineEnd));
        std::memcpy(reply.replyPrompt, request.replyPrompt, sizeof(reply.replyPrompt));
    }
}

int DeviceManager::commandWrite(CommandBaseFrame& request, bool fillAddress)
{
    if (!scanning && name.isEmpty())
        return DeviceBase::ERR_NO_DEVICE_NAME;
    COMMANDTYPE type = DeviceBase::COMMAND_UDAP;
    PROTOCOLTYPE protocol = device.protocolType;
    if (!getCommandType(request, type, protocol))
        return DeviceBase::ERR_SERVICE_CODE;
    const bool bulk = request.commandCode == DeviceBase::UDAP_DOWNLOAD
                      || request.commandCode == DeviceBase::UDAP_UPLOAD;
    if (!request.data.isEmpty())
        request.dataLength = request.data.size();
    const int encoded = CommandBaseFrame::encodedLength(request.data.size(), protocol, type);
    if (encoded < 0)
        return DeviceBase::ERR_SERVICE_CODE;
    if (!bulk && encoded > sendMaxLength())
        return DeviceBase::ERR_REQUEST_TOO_LONG;
    if (fillAddress)
        fillSlaveAddress(request, type, protocol);

    std::vector<char> buffer(size_t(encoded) + 16, 0);
    int length = 0;
    if (device.linkType == DeviceBase::LINK_LAN) {
        lanLinker->setDeviceInfo(device);
        if (!lanLinker->isOpen(protocol)) {
            if (!lanLinker->open(device, protocol))
                return DeviceBase::ERR_NOT_CONNECTED;
            lanLinker->ReadAllToClearCache();
        }
        request.toStream(buffer.data(), length, protocol, type);
        lanLinker->transferInit();
        const ulong written = lanLinker->writeBytes(buffer.data(), ulong(length), protocol, type);
        return written == ulong(length) ? DeviceBase::ERR_OK : DeviceBase::ERR_SEND_FAILED;
    }
    if (device.linkType == DeviceBase::LINK_UART) {
        UartLinker* link = getUartLinkInstance();
        if (!link)
            return DeviceBase::ERR_NOT_CONNECTED;
        request.toStream(buffer.data(), length, protocol, type);
        link->transferInit();
        const ulong written = link->write(buffer.data(), ulong(length));
        return written == ulong(length) ? DeviceBase::ERR_OK : DeviceBase::ERR_SEND_FAILED;
    }
    return DeviceBase::ERR_LINK;
}

namespace {

// The whole length of a serial reply that announces it once its header is
// in (0: not yet known, or a frame that announces none, such as a text
// line): serial UDAP by its length field, Modbus RTU by its function and
// byte count.
int announcedSerialLength(const uchar* bytes, int have, DeviceBase::PROTOCOLTYPE protocol,
                          DeviceBase::COMMANDTYPE type, int room)
{
    const bool serialUdap = protocol == DeviceBase::UDAP_UART
                            || (protocol == DeviceBase::MODBUS_RTU && type == DeviceBase::COMMAND_UDAP);
    if (serialUdap) {
        if (have < 9)
            return 0;
        const uint32_t payload = detail::readLe32(reinterpret_cast<const char*>(bytes) + 5);
        return payload <= uint32_t(room) ? int(payload) + 11 : 0;
    }
    if (protocol != DeviceBase::MODBUS_RTU || have < 2)
        return 0;
    const uint8_t function = bytes[1];
    if (function & 0x80)
        return 5;   // exception: address, function, code, CRC
    switch (function) {
    case 1: case 2: case 3: case 4:
        return have < 3 ? 0 : 5 + bytes[2];
    case 5: case 6: case 15: case 16:
        return 8;
    default:
        return 0;
    }
}

} // namespace

int DeviceManager::readUartCommand(char* out, int& length, const PROTOCOLTYPE& protocol, const COMMANDTYPE& type)
{
    int rounds = scanning ? 1 : readRetryCounts[0];
    int spare = 50;
    int total = 0;
    // An announced long reply, with room for its frame and some noise.
    const bool announced = expectedReplyLength > 0 && !scanning;
    const int max = announced ? std::max(readMaxLengths[0], expectedReplyLength + 1024) : readMaxLengths[0];
    length = 0;
    UartLinker* link = getUartLinkInstance();
    if (!link)
        return DeviceBase::ERR_NOT_CONNECTED;
    link->transferInit();
    const auto* bytes = reinterpret_cast<const uchar*>(out);
    for (;;) {
        if (total >= max) {
            length = total;
            return DeviceBase::ERR_REPLY_TOO_LONG;
        }
        ulong got = ulong(max - total);
        const int before = total;
        link->readUntil(out + total, got, [&](const char*, ulong sofar) {
            const int have = before + int(sofar);
            const int whole = announcedSerialLength(bytes, have, protocol, type, max);
            return whole > 0 && have >= whole;
        });
        if (got == 0) {
            if (--rounds <= 0)
                break;
            continue;
        }
        total += int(got);
        if (total >= max) {
            link->ReadAllToClearCache();
            length = total;
            return DeviceBase::ERR_REPLY_TOO_LONG;
        }
        // A text console's reply ends with its prompt; it carries no checksum.
        if (protocol == DeviceBase::MODBUS_ASCII) {
            if (DeviceBase::check_lan_command(out, uint(total), protocol, type)) {
                length = total;
                return DeviceBase::ERR_OK;
            }
        } else if (total > 3) {
            if (DeviceBase::check_crc_rtu(bytes, total - 2, bytes[total - 1], bytes[total - 2])) {
                length = total;
                return DeviceBase::ERR_OK;
            }
            // One stray byte (line noise, a turned-around driver) before the frame.
            if (DeviceBase::check_crc_rtu(bytes + 1, total - 3, bytes[total - 1], bytes[total - 2])) {
                std::memmove(out, out + 1, size_t(total - 1));
                length = total - 1;
                return DeviceBase::ERR_OK;
            }
        }
        if (announced)
            continue;   // still arriving; the first quiet round ends it
        if (rounds > 1) {
            --rounds;
            continue;
        }
        if (--spare >= 0)
            continue;
        break;
    }
    length = total;
    if (total == 0)
        return DeviceBase::ERR_TIMEOUT;
    if (total <= 3)
        return DeviceBase::ERR_REPLY_COMMAND;
    return DeviceBase::ERR_REPLY_CRC;
}

int DeviceManager::readLanCommand(char* out, int& length, const PROTOCOLTYPE& protocol, const COMMANDTYPE& type)
{
    int rounds = scanning ? 1 : readRetryCounts[1];
    int spare = 50;
    int total = 0;
    const int max = readMaxLengths[1];
    length = 0;
    lanLinker->setDeviceInfo(device);
    // The reply comes on the connection the request went out on; a new
    // connection would only wait for a reply to nothing.
    if (!lanLinker->isOpen(protocol))
        return DeviceBase::ERR_NOT_CONNECTED;
    lanLinker->transferInit();
    const bool udapFramed = isUdapFramed(protocol, type);
    for (;;) {
        ulong got = ulong(max - total);
        lanLinker->readBytes(out + total, got, protocol, type);
        if (got == 0) {
            // The connection closed under the reply: no reply can come.
            if (lanLinker->connectionLost(protocol)) {
                length = total;
                return DeviceBase::ERR_NOT_CONNECTED;
            }
            if (--rounds <= 0) {
                length = total;
                if (total > 0)
                    return DeviceBase::ERR_LINK;
                lanLinker->closeProtocolLinker();
                return DeviceBase::ERR_TIMEOUT;
            }
            continue;
        }
        total += int(got);
        if (total >= max) {
            lanLinker->ReadAllToClearCache();
            length = total;
            return DeviceBase::ERR_REPLY_TOO_LONG;
        }
        bool complete = DeviceBase::check_lan_command(out, uint(total), protocol, type);
        if (complete && udapFramed && total >= 11) {
            // Delimiter bytes can also occur inside the payload: a frame is
            // complete only once its announced length has arrived.
            const ulong n = detail::readLe32(out + 7);
            complete = ulong(total) >= n + 13;
        }
        if (complete) {
            length = total;
            if (protocol == DeviceBase::UDAP_TCP && uint8_t(out[2]) != uint8_t(sequence))
                return DeviceBase::ERR_REPLY_INDEX;
            return DeviceBase::ERR_OK;
        }
        if (rounds > 1) {
            --rounds;
            continue;
        }
        if (--spare >= 0)
            continue;
        length = total;
        return DeviceBase::ERR_LINK;
    }
}

int DeviceManager::commandRead(CommandBaseFrame& reply, const COMMANDTYPE& type, const PROTOCOLTYPE& protocol)
{
    if (!scanning && name.isEmpty())
        return DeviceBase::ERR_NO_DEVICE_NAME;
    const int room = std::max(readMaxLength(), expectedReplyLength > 0 ? expectedReplyLength + 1024 : 0);
    std::vector<char> buffer(size_t(room) + 16, 0);
    int length = 0;
    if (device.linkType == DeviceBase::LINK_UART) {
        const int code = readUartCommand(buffer.data(), length, protocol, type);
        if (code == DeviceBase::ERR_OK) {
            reply.toStruct(buffer.data(), length, protocol, type);
            // A bare prompt is a whole text reply; a binary frame is longer.
            const int shortest = protocol == DeviceBase::MODBUS_ASCII ? 5 : 6;
            return length >= shortest ? DeviceBase::ERR_OK : DeviceBase::ERR_REPLY_COMMAND;
        }
        if (code == DeviceBase::ERR_REPLY_CRC)
            reply.toStruct(buffer.data(), length, protocol, type);
        return code;
    }
    if (device.linkType == DeviceBase::LINK_LAN) {
        const int code = readLanCommand(buffer.data(), length, protocol, type);
        if (code == DeviceBase::ERR_OK)
            reply.toStruct(buffer.data(), length, protocol, type);
        return code;
    }
    return DeviceBase::ERR_LINK;
}

int DeviceManager::commandWriteAndRead(CommandBaseFrame& request, CommandBaseFrame& reply)
{
    QMutexLocker lock(&libraryMutex());
    COMMANDTYPE type = DeviceBase::COMMAND_UDAP;
    PROTOCOLTYPE protocol = device.protocolType;
    if (!getCommandType(request, type, protocol))
        return DeviceBase::ERR_SERVICE_CODE;
    int attempts = scanning ? 1 : sendRetryCount();
    if (request.commandCode == DeviceBase::UDAP_DOWNLOAD)
        return downloadBigData(request, reply);
    if (request.commandCode == DeviceBase::UDAP_UPLOAD)
        return uploadBigData(request, reply);

    // Whether the request's network connection ended under its send or
    // read (a serial line does not close under a request). A connection
    // closed on purpose, after a silent device, is not lost.
    const auto connectionLost = [&] {
        if (device.linkType != DeviceBase::LINK_LAN)
            return false;
        lanLinker->setDeviceInfo(device);
        return lanLinker->connectionLost(protocol);
    };
    int code = DeviceBase::ERR_OK;
    bool first = true;
    for (;;) {
        code = commandWrite(request, first);
        first = false;
        // The request went out on an open connection, whole or in part.
        const bool wentOut = code == DeviceBase::ERR_OK || code == DeviceBase::ERR_SEND_FAILED;
        fillReplyFlag(request, reply, type, protocol);
        if (code == DeviceBase::ERR_OK) {
            code = commandRead(reply, type, protocol);
            if (code == DeviceBase::ERR_OK) {
                if (reply.commandCode != request.commandCode)
                    return DeviceBase::ERR_REPLY_COMMAND;
                return getFrameErrorCode(request, reply, type, protocol);
            }
        }
        if (!isLinked(device))
            return DeviceBase::ERR_NOT_CONNECTED;
        // The connection closed under this request: the device or the
        // network refused it. Another attempt would open a new connection
        // and deliver it after all, without the caller knowing whether it
        // ran; the caller hears of the refusal once, and its next request
        // connects again.
        if (wentOut && connectionLost())
            return DeviceBase::ERR_NOT_CONNECTED;
        if (--attempts <= 0)
            break;
    }
    if (code == DeviceBase::ERR_REPLY_INDEX && device.linkType == DeviceBase::LINK_LAN)
        errorIndexReadLanCommand(protocol, type);
    return code;
}

int DeviceManager::getFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply,
                                     const COMMANDTYPE& type, const PROTOCOLTYPE& protocol)
{
    if (request.commandCode != reply.commandCode)
        return DeviceBase::ERR_REPLY_COMMAND;
    if (protocol > DeviceBase::MODBUS_ASCII)
        return DeviceBase::ERR_OK;
    if (isUdapFramed(protocol, type))
        return getUdapFrameErrorCode(request, reply);
    if (protocol == DeviceBase::MODBUS_RTU && type == DeviceBase::COMMAND_MODBUS)
        return getModbusRTUFrameErrorCode(request, reply);
    if (protocol == DeviceBase::MODBUS_TCP && type == DeviceBase::COMMAND_MODBUS)
        return getModbusTCPFrameErrorCode(request, reply);
    if (protocol == DeviceBase::MODBUS_ASCII) {
        if (request.udapCommand != reply.udapCommand)
            return DeviceBase::ERR_REPLY_COMMAND;
        if (reply.dataLength != reply.data.size())
            return DeviceBase::ERR_REPLY_LENGTH;
        return DeviceBase::ERR_OK;
    }
    return DeviceBase::ERR_OK;
}

int DeviceManager::getUdapFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply)
{
    if (request.commandCode != reply.commandCode)
        return DeviceBase::ERR_REPLY_COMMAND;
    if (request.udapAddress != reply.udapAddress)
        return DeviceBase::ERR_REPLY_ADDRESS;
    if (request.udapCommand != reply.udapCommand)
        return DeviceBase::ERR_REPLY_COMMAND;
    if (request.udapParam1 != reply.udapParam1)
        return DeviceBase::ERR_REPLY_PARAM1;
    if (request.udapParam2 != reply.udapParam2)
        return DeviceBase::ERR_REPLY_PARAM2;
    switch (reply.udapStatus) {
    case 0: return DeviceBase::ERR_REPLY_COMMAND;
    case 2: return DeviceBase::ERR_DEVICE_STATUS_2;
    case 3: return DeviceBase::ERR_DEVICE_STATUS_3;
    case 4: return DeviceBase::ERR_DEVICE_STATUS_4;
    case 0x80: return DeviceBase::ERR_OK;
    default: break;
    }
    if (reply.udapStatus > 0x80)
        return DeviceBase::ERR_BIG_DATA_DOWNLOAD;
    return reply.dataLength != reply.data.size() ? DeviceBase::ERR_REPLY_LENGTH : DeviceBase::ERR_OK;
}

int DeviceManager::getModbusRTUFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply)
{
    if (request.rtuAddress != reply.rtuAddress)
        return DeviceBase::ERR_REPLY_ADDRESS;
    if (request.rtuFunction != reply.rtuFunction)
        return DeviceBase::ERR_REPLY_COMMAND;
    return checkModbusPayload(request.rtuFunction, request.data, reply.data);
}

int DeviceManager::getModbusTCPFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply)
{
    if (request.tcpUnitId != reply.tcpUnitId)
        return DeviceBase::ERR_REPLY_ADDRESS;
    if (request.tcpFunction != reply.tcpFunction)
        return DeviceBase::ERR_REPLY_COMMAND;
    const int check = checkModbusPayload(request.tcpFunction, request.data, reply.data);
    if (check != DeviceBase::ERR_OK)
        return check;
    if (reply.tcpLength != reply.data.size() + 2 || reply.dataLength != reply.data.size())
        return DeviceBase::ERR_REPLY_LENGTH;
    return DeviceBase::ERR_OK;
}

int DeviceManager::getModbusASCIIFrameErrorCode(const CommandBaseFrame& request, const CommandBaseFrame& reply)
{
    if (request.commandCode != reply.commandCode || request.udapCommand != reply.udapCommand)
        return DeviceBase::ERR_REPLY_COMMAND;
    return reply.dataLength != reply.data.size() ? DeviceBase::ERR_REPLY_LENGTH : DeviceBase::ERR_OK;
}

int DeviceManager::getBigDataFrameErrorCode(const CommandBaseFrame& reply, const COMMANDTYPE& type,
                                            const PROTOCOLTYPE& protocol)
{
    if (isUdapFramed(protocol, type) && reply.udapStatus > 0x80)
        return DeviceBase::ERR_BIG_DATA_DOWNLOAD;
    return DeviceBase::ERR_OK;
}

void DeviceManager::errorIndexRead(const COMMANDTYPE& type, const PROTOCOLTYPE& protocol)
{
    if (device.linkType == DeviceBase::LINK_LAN)
        errorIndexReadLanCommand(protocol, type);
}

void DeviceManager::errorIndexReadLanCommand(const PROTOCOLTYPE& protocol, const COMMANDTYPE& type)
{
    lanLinker->setDeviceInfo(device);
    // Stale replies wait on the connection the requests went out on only.
    if (!lanLinker->isOpen(protocol))
        return;
    lanLinker->transferInit();
    std::vector<char> buffer(size_t(readMaxLengths[1]), 0);
    const int rounds = scanning ? 1 : readRetryCounts[1];
    for (int i = 0; i < rounds; ++i) {
        ulong got = ulong(buffer.size());
        lanLinker->readBytes(buffer.data(), got, protocol, type);
    }
}

bool DeviceManager::readBytes(char* out, ulong& length)
{
    if (device.linkType == DeviceBase::LINK_UART) {
        if (!uartLinker || !uartLinker->hasHandle()) {
            length = 0;
            return false;
        }
        const ulong room = length == 0 ? 1024 : qMin<ulong>(length, 1024);
        length = room;
        uartLinker->read(out, length);
        return length > 0;
    }
    if (device.linkType == DeviceBase::LINK_LAN) {
        lanLinker->setDeviceInfo(device);
        lanLinker->readBytesInScope(out, length, device.protocolType);
        return length > 0;
    }
    return false;
}

bool DeviceManager::entryUartMode(ulong baudRate, bool on)
{
    if (device.linkType != DeviceBase::LINK_UART || !uartLinker)
        return false;
    return uartLinker->entryScopeMode(baudRate, on);
}

} // namespace TarselMonitor
