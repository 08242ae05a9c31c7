#ifndef DEVICESIM_SIMCONFIGMEMORY_H
#define DEVICESIM_SIMCONFIGMEMORY_H

// The configuration memory of a simulated device: a byte image written and
// read with command group 0x40, sub-commands 0x11 (start of a configuration
// download), 0x12 (its end), 0x13 (write: address u32 LE, length u32 LE,
// data) and 0x14 (read: address u32 LE, length u32 LE; the reply echoes
// both and carries the data). Faults: a UDAP status for the next replies,
// a read reply with a wrong address or length field, or with fewer data
// bytes than announced. Time-outs and cut frames are SimDevice's Silence
// and ShortReply.
//
// Beside the memory the controller's system settings live here: the UTC
// clock (0x40: 0x50 read, 0x51 write), the time-zone byte (0x52 read, 0x53
// write), the MAC address (0x56) and the LAN address, mask and gateway
// (0x41: 0x03 read, 0x04 write, both answered with what is stored). Each of
// these commands can answer with a status, a reply cut to a few payload
// bytes, or not at all.

#include "simdevice.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>

#include <memory>

namespace DeviceSim {

// How a system-settings command answers: normally, with a status other
// than OK, with only the first `keep` payload bytes, or not at all.
struct SystemFault {
    enum Kind { None, Status, Short, Silent } kind = None;
    uint8_t status = 3;
    int keep = 1;
};

struct ConfigRequest {
    uint8_t subCommand = 0;
    uint32_t address = 0;
    uint32_t length = 0;
    QByteArray data;     // the written bytes of a 0x13 request
    bool malformed = false;
};

class SimConfigMemory
{
public:
    static constexpr uint8_t kGroup = 0x40;
    static constexpr uint8_t kStart = 0x11;
    static constexpr uint8_t kEnd = 0x12;
    static constexpr uint8_t kWrite = 0x13;
    static constexpr uint8_t kRead = 0x14;

    // Registers the handlers on the device and keeps the model alive with it.
    static std::shared_ptr<SimConfigMemory> install(SimDevice& device, int size = 0x10000);

    QByteArray bytes(uint32_t address, int length) const;
    void setBytes(uint32_t address, const QByteArray& data);

    // The next `count` requests of the service (0 any) answer with status.
    void failNext(uint8_t status, int count = 1, uint8_t subCommand = 0);
    // The next write to `address` answers with status (other writes go through).
    void failWriteAt(uint8_t status, uint32_t address);
    // Read replies carry address + delta / length + delta in their header.
    void setReplyAddressDelta(int delta);
    void setReplyLengthDelta(int delta);
    // Read replies leave off this many data bytes (header unchanged).
    void setMissingDataBytes(int missing);

    QList<ConfigRequest> requests() const;
    void clearRequests();

    // ---- system settings (group 0x40 / 0x41) ----
    static constexpr uint8_t kNetworkGroup = 0x41;
    // The clock stands still between writes, so replies are predictable.
    QDateTime clockUtc() const;
    void setClockUtc(const QDateTime& utc);
    QByteArray lastClockWrite() const;          // the 7 record bytes of the last 0x51
    uint8_t zoneByte() const;
    void setZoneByte(uint8_t zone);
    void setMac(const QByteArray& six);
    QByteArray network() const;                 // 12 bytes: address, mask, gateway
    void setNetwork(const QByteArray& twelve);
    // Replaces the address, mask and gateway a 0x04 write stores (and
    // echoes) by these 12 bytes, as a PLC that adjusts what it was sent.
    void setNetworkEcho(const QByteArray& twelve);
    void setSystemFault(uint8_t group, uint8_t command, const SystemFault& fault);
    // The system-settings commands received, as (group << 8) | command.
    QList<int> systemRequests() const;

private:
    SimConfigMemory(int size) : image(size, '\0') {}
    UdapReply handle(const UdapFrame& request);
    UdapReply handleSystem(const UdapFrame& request);

    mutable QMutex mutex;
    QByteArray image;
    QList<ConfigRequest> log;
    int failCount = 0;
    uint8_t failStatus = 1;
    uint8_t failSub = 0;
    bool failAtArmed = false;
    uint32_t failAtAddress = 0;
    uint8_t failAtStatus = 1;
    int addressDelta = 0;
    int lengthDelta = 0;
    int missingBytes = 0;
    QDateTime clockBase = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    QByteArray clockWrite;
    uint8_t zone = 20;
    QByteArray mac = QByteArray::fromHex("001A2B3C4D5E");
    QByteArray net = QByteArray::fromHex("C0A8010AFFFFFF00C0A80101");
    QByteArray netEcho;
    QHash<int, SystemFault> systemFaults;
    QList<int> systemLog;
};

} // namespace DeviceSim

#endif
