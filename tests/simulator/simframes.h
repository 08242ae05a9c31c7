#ifndef DEVICESIM_SIMFRAMES_H
#define DEVICESIM_SIMFRAMES_H

// The device side of the wire formats, written independently of the
// library under test so that an encoding fault on either side shows up.

#include <QByteArray>

#include <cstdint>

namespace DeviceSim {

uint16_t crc16Modbus(const char* data, int length);
inline uint16_t crc16Modbus(const QByteArray& d) { return crc16Modbus(d.constData(), d.size()); }
void appendCrc(QByteArray& frame);   // low byte first

void appendLe16(QByteArray& out, uint16_t v);
void appendLe32(QByteArray& out, uint32_t v);
void appendBe16(QByteArray& out, uint16_t v);
uint16_t le16(const QByteArray& d, int offset);
uint32_t le32(const QByteArray& d, int offset);
uint16_t be16(const QByteArray& d, int offset);

// The five header bytes of a UDAP frame and its payload.
struct UdapFrame {
    uint8_t address = 0;   // station address (serial) or sequence number (TCP)
    uint8_t command = 0;
    uint8_t param1 = 0;
    uint8_t param2 = 0;
    uint8_t status = 0;
    QByteArray payload;
    uint8_t serviceCode() const { return payload.isEmpty() ? 0 : uint8_t(payload.at(0)); }
};

QByteArray encodeSerialUdap(const UdapFrame& f);
QByteArray encodeNetworkUdap(const UdapFrame& f);

// Result of looking for one request at the start of a receive buffer.
enum class Scan { Incomplete, Frame, Invalid };

// Serial UDAP: address, command, p1, p2, status, LE32 length, payload, CRC.
Scan takeSerialUdap(const QByteArray& buffer, UdapFrame& out, int& used);
// Network UDAP between 0xA5 0xA5 delimiters.
Scan takeNetworkUdap(const QByteArray& buffer, UdapFrame& out, int& used);

// Modbus PDU with its unit (RTU address or TCP unit id).
struct ModbusFrame {
    uint8_t unit = 0;
    uint8_t function = 0;
    QByteArray data;                 // after the function code
    QByteArray transaction{2, '\0'}; // Modbus TCP only, wire order
    QByteArray raw;                  // the whole frame as received (decoders fill it); in a
                                     // serial reply, bytes sent as they are
};

QByteArray encodeModbusRtu(const ModbusFrame& f);
QByteArray encodeModbusTcp(const ModbusFrame& f);
Scan takeModbusRtu(const QByteArray& buffer, ModbusFrame& out, int& used);
Scan takeModbusTcp(const QByteArray& buffer, ModbusFrame& out, int& used);

bool isUdapCommand(uint8_t command);

} // namespace DeviceSim

#endif
