#ifndef DEVICESIM_SIMSTATIONREGISTERS_H
#define DEVICESIM_SIMSTATIONREGISTERS_H

// Register maps per Modbus station (RTU address or TCP unit), a log of the
// requests the device received, and text command lines carried as the data
// of Modbus function 0x30. Installed on a SimDevice as its handlers for the
// functions 3, 6, 16 and 0x30. The maps are the device's own (its units,
// SimDevice::setUnitRegisters): a TCP unit answers once it is set or added.
//
// Tests fill the maps (from a fixture description, through their own
// support code) and read back what the program wrote.

#include "simdevice.h"

#include <QByteArray>
#include <QList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace DeviceSim {

class SimStationRegisters
{
public:
    struct Request {
        uint8_t unit = 0;
        uint8_t function = 0;
        int count = 0;          // registers read or written; 0 for text lines
        qint64 atMs = 0;        // monotonic milliseconds
        QByteArray data;        // request data after the function code
        QByteArray raw;         // the whole request as it came off the line
    };
    // Answers a request before the maps do when it returns a reply.
    using Interceptor = std::function<std::optional<ModbusReply>(const ModbusFrame& request)>;

    explicit SimStationRegisters(SimDevice& device);

    // An exception reply (function | 0x80, one code byte).
    static ModbusReply exceptionReply(uint8_t function, uint8_t code);

    void setRegister(uint8_t unit, uint16_t address, uint16_t value);
    void setRegisters(uint8_t unit, uint16_t start, const QVector<uint16_t>& values);
    uint16_t registerValue(uint8_t unit, uint16_t address) const;
    QVector<uint16_t> registerValues(uint8_t unit, uint16_t start, int count) const;

    QList<Request> requests() const;
    void clearRequests();
    void setInterceptor(Interceptor interceptor);

private:
    struct State;
    std::shared_ptr<State> state;
};

} // namespace DeviceSim

#endif
