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

#include "simdevice.h"

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <memory>

namespace DeviceSim {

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
    // Read replies carry address + delta / length + delta in their header.
    void setReplyAddressDelta(int delta);
    void setReplyLengthDelta(int delta);
    // Read replies leave off this many data bytes (header unchanged).
    void setMissingDataBytes(int missing);

    QList<ConfigRequest> requests() const;
    void clearRequests();

private:
    SimConfigMemory(int size) : image(size, '\0') {}
    UdapReply handle(const UdapFrame& request);

    mutable QMutex mutex;
    QByteArray image;
    QList<ConfigRequest> log;
    int failCount = 0;
    uint8_t failStatus = 1;
    uint8_t failSub = 0;
    int addressDelta = 0;
    int lengthDelta = 0;
    int missingBytes = 0;
};

} // namespace DeviceSim

#endif
