#ifndef TARSELMONITOR_UARTLINKER_H
#define TARSELMONITOR_UARTLINKER_H

#include "linkerbase.h"

#include <functional>
#include <string>

namespace TarselMonitor {

// A device manager's serial link on a POSIX terminal device. The port name
// ("COM7") is turned into a device path by SerialPortMap.
//
// Reads behave like the device protocol expects: the first byte must come
// within a rate-dependent wait (1000 ms up to 9600 baud, 800 ms up to 19200,
// 100 ms above), after which the read returns once the line has been quiet
// for the read interval (5 ms by default). In scope mode reads return at once
// with what has arrived.
//
// Line settings: parity codes 0 and 4 none, 1 odd, 2 even, 3 mark; stop-bit
// codes 0 and 1 one, 2 two, 3 (one and a half, which terminals cannot send)
// two stop bits, which receivers set to one and a half accept.
class NETVIA32_EXPORT UartLinker : public LinkerBase
{
    Q_OBJECT
public:
    explicit UartLinker(QObject* parent = nullptr);
    ~UartLinker() override;

    // length: in, the room of data; out, the bytes read (at most 1024).
    void read(char* data, ulong& length) override;
    // The same, but the read ends as soon as `complete` says the bytes read
    // so far make a whole frame, without waiting for the line to go quiet.
    // Ignored while the cipher is on (the bytes are read still enciphered).
    void readUntil(char* data, ulong& length, const std::function<bool(const char*, ulong)>& complete);
    // Returns length when every byte was written, else 0.
    ulong write(char* data, const ulong& length) override;
    // True when this link holds the port or when the port cannot be opened
    // exclusively (held by another program).
    bool isOpen(const DeviceBase::PROTOCOLTYPE& protocol) override;
    bool open(const DeviceBase::DeviceBaseInfo& info, const DeviceBase::PROTOCOLTYPE& protocol) override;
    bool close(const DeviceBase::COMMANDTYPE& type) override;
    bool closeAll() override;
    void ReadAllToClearCache() override;

    void readBytes(char* data, ulong& length) { read(data, length); }
    ulong writeBytes(char* data, ulong length) { return write(data, length); }

    void setPortName(const std::string& name) { portName = name; }
    void setDevice(const DeviceBase::DeviceBaseInfo& info);
    void setIntervalTimeout(const unsigned& ms);
    bool setBaudrate(const ulong& rate);
    // Streaming mode: parity check off, the given rate, reads return at once.
    bool entryScopeMode(ulong rate, bool on);
    // Explicit read timing: gap after which a read ends, and the wait for its
    // first byte. Multipliers and write values are accepted for form only.
    bool setCommIntervalTimeout(unsigned readIntervalMs, unsigned readMultiplier,
                                unsigned readConstantMs, unsigned writeMultiplier,
                                unsigned writeConstantMs);

    bool hasHandle() const { return fd >= 0; }
    // True when the open line runs with the device's rate and frame format.
    bool lineMatches(const DeviceBase::DeviceBaseInfo& info) const;
    const std::string& getPortName() const { return portName; }
    unsigned getBaudRate() const { return baudRate; }
    unsigned getReadInterval() const { return readInterval; }
    // Wait for the first byte of a read at the current rate, in ms.
    unsigned getReadConstant() const { return readConstant; }
    bool inScopeMode() const { return scopeMode; }

    // Read-constant rule: 1000 ms up to 9600 baud, 800 up to 19200, else 100.
    static unsigned readConstantForRate(unsigned rate);

private:
    int openDevice(bool exclusiveTrial) const;
    bool applyLineSettings(unsigned rate, bool parityCheck);

    int fd = -1;
    std::string portName;
    unsigned baudRate = 0;
    uint8_t stopBits = 0;
    uint8_t dataBits = 0;
    uint8_t parity = 0;
    unsigned readInterval = 5;
    unsigned readConstant = 100;
    bool scopeMode = false;
    DeviceBase::DeviceBaseInfo device;
};

} // namespace TarselMonitor

#endif
