#include "simframes.h"

namespace DeviceSim {

uint16_t crc16Modbus(const char* data, int length)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < length; ++i) {
        crc ^= uint8_t(data[i]);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

void appendCrc(QByteArray& frame)
{
    const uint16_t crc = crc16Modbus(frame);
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
}

void appendLe16(QByteArray& out, uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void appendLe32(QByteArray& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void appendBe16(QByteArray& out, uint16_t v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

uint16_t le16(const QByteArray& d, int o) { return uint16_t(uint8_t(d.at(o)) | (uint8_t(d.at(o + 1)) << 8)); }

uint32_t le32(const QByteArray& d, int o)
{
    return uint32_t(uint8_t(d.at(o))) | (uint32_t(uint8_t(d.at(o + 1))) << 8)
           | (uint32_t(uint8_t(d.at(o + 2))) << 16) | (uint32_t(uint8_t(d.at(o + 3))) << 24);
}

uint16_t be16(const QByteArray& d, int o) { return uint16_t((uint8_t(d.at(o)) << 8) | uint8_t(d.at(o + 1))); }

bool isUdapCommand(uint8_t c)
{
    switch (c) {
    case 0x40: case 0x41: case 0x50: case 0x51: case 0x60:
    case 0x61: case 0x62: case 0x63: case 0x65: case 0x70:
        return true;
    default:
        return false;
    }
}

QByteArray encodeSerialUdap(const UdapFrame& f)
{
    QByteArray out;
    out.append(char(f.address)).append(char(f.command)).append(char(f.param1)).append(char(f.param2));
    out.append(char(f.status));
    appendLe32(out, uint32_t(f.payload.size()));
    out.append(f.payload);
    appendCrc(out);
    return out;
}

QByteArray encodeNetworkUdap(const UdapFrame& f)
{
    QByteArray out("\xA5\xA5", 2);
    out.append(char(f.address)).append(char(f.command)).append(char(f.param1)).append(char(f.param2));
    out.append(char(f.status));
    appendLe32(out, uint32_t(f.payload.size()));
    out.append(f.payload);
    out.append("\xA5\xA5", 2);
    return out;
}

Scan takeSerialUdap(const QByteArray& b, UdapFrame& out, int& used)
{
    if (b.size() < 2)
        return Scan::Incomplete;
    if (!isUdapCommand(uint8_t(b.at(1))))
        return Scan::Invalid;
    if (b.size() < 11)
        return Scan::Incomplete;
    const uint32_t n = le32(b, 5);
    if (n > 1u << 20)
        return Scan::Invalid;
    const int total = int(n) + 11;
    if (b.size() < total)
        return Scan::Incomplete;
    const uint16_t crc = crc16Modbus(b.constData(), total - 2);
    if (uint8_t(b.at(total - 2)) != (crc & 0xFF) || uint8_t(b.at(total - 1)) != (crc >> 8))
        return Scan::Invalid;
    out.address = uint8_t(b.at(0));
    out.command = uint8_t(b.at(1));
    out.param1 = uint8_t(b.at(2));
    out.param2 = uint8_t(b.at(3));
    out.status = uint8_t(b.at(4));
    out.payload = b.mid(9, int(n));
    used = total;
    return Scan::Frame;
}

Scan takeNetworkUdap(const QByteArray& b, UdapFrame& out, int& used)
{
    if (b.size() < 2)
        return Scan::Incomplete;
    if (uint8_t(b.at(0)) != 0xA5 || uint8_t(b.at(1)) != 0xA5)
        return Scan::Invalid;
    if (b.size() < 13)
        return Scan::Incomplete;
    const uint32_t n = le32(b, 7);
    if (n > 1u << 20)
        return Scan::Invalid;
    const int total = int(n) + 13;
    if (b.size() < total)
        return Scan::Incomplete;
    if (uint8_t(b.at(total - 2)) != 0xA5 || uint8_t(b.at(total - 1)) != 0xA5)
        return Scan::Invalid;
    out.address = uint8_t(b.at(2));
    out.command = uint8_t(b.at(3));
    out.param1 = uint8_t(b.at(4));
    out.param2 = uint8_t(b.at(5));
    out.status = uint8_t(b.at(6));
    out.payload = b.mid(11, int(n));
    used = total;
    return Scan::Frame;
}

QByteArray encodeModbusRtu(const ModbusFrame& f)
{
    QByteArray out;
    out.append(char(f.unit)).append(char(f.function)).append(f.data);
    appendCrc(out);
    return out;
}

QByteArray encodeModbusTcp(const ModbusFrame& f)
{
    QByteArray out = f.transaction.left(2);
    out.append('\0').append('\0');
    appendBe16(out, uint16_t(f.data.size() + 2));
    out.append(char(f.unit)).append(char(f.function)).append(f.data);
    return out;
}

Scan takeModbusRtu(const QByteArray& b, ModbusFrame& out, int& used)
{
    if (b.size() < 4)
        return Scan::Incomplete;
    const uint8_t function = uint8_t(b.at(1));
    int total = -1;
    if (function >= 1 && function <= 6)
        total = 8;
    else if (function == 15 || function == 16)
        total = b.size() >= 7 ? 9 + uint8_t(b.at(6)) : -2;
    if (total == -2)
        return Scan::Incomplete;
    auto checks = [&b](int length) {
        const uint16_t crc = crc16Modbus(b.constData(), length - 2);
        return uint8_t(b.at(length - 2)) == (crc & 0xFF) && uint8_t(b.at(length - 1)) == (crc >> 8);
    };
    if (total < 0) {
        // Device-specific function codes: a frame is whatever checks out.
        // A real line parts two frames by their silence; a pseudo-terminal
        // read of a loaded machine may hand over both at once, so a buffer
        // that does not check whole is parted after the first piece that
        // checks and is followed by the same station's next frame.
        total = b.size();
        if (!checks(total)) {
            for (int length = 4; length < b.size(); ++length) {
                if (b.at(length) == b.at(0) && checks(length)) {
                    total = length;
                    break;
                }
            }
        }
    }
    if (b.size() < total)
        return Scan::Incomplete;
    if (!checks(total))
        return (function >= 1 && function <= 16) ? Scan::Invalid : Scan::Incomplete;
    out.unit = uint8_t(b.at(0));
    out.function = function;
    out.data = b.mid(2, total - 4);
    out.raw = b.left(total);
    used = total;
    return Scan::Frame;
}

Scan takeModbusTcp(const QByteArray& b, ModbusFrame& out, int& used)
{
    if (b.size() < 8)
        return Scan::Incomplete;
    if (b.at(2) != 0 || b.at(3) != 0)
        return Scan::Invalid;
    const int len = be16(b, 4);
    if (len < 2)
        return Scan::Invalid;
    if (b.size() < 6 + len)
        return Scan::Incomplete;
    out.transaction = b.left(2);
    out.unit = uint8_t(b.at(6));
    out.function = uint8_t(b.at(7));
    out.data = b.mid(8, len - 2);
    out.raw = b.left(6 + len);
    used = 6 + len;
    return Scan::Frame;
}

} // namespace DeviceSim
