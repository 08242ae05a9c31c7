#include "simstationregisters.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>

namespace DeviceSim {

struct SimStationRegisters::State {
    mutable QMutex mutex;
    SimDevice* device = nullptr;   // holds the registers of every unit
    QList<Request> log;
    Interceptor interceptor;
    QElapsedTimer clock;
};

ModbusReply SimStationRegisters::exceptionReply(uint8_t function, uint8_t code)
{
    ModbusReply r;
    r.function = uint8_t(function | 0x80);
    r.data = QByteArray(1, char(code));
    return r;
}

SimStationRegisters::SimStationRegisters(SimDevice& device) : state(std::make_shared<State>())
{
    state->clock.start();
    state->device = &device;
    std::shared_ptr<State> s = state;
    SimDevice* dev = &device;
    auto handler = [s, dev](const ModbusFrame& request) -> ModbusReply {
        Interceptor interceptor;
        {
            QMutexLocker lock(&s->mutex);
            Request logged;
            logged.unit = request.unit;
            logged.function = request.function;
            logged.atMs = s->clock.elapsed();
            logged.data = request.data;
            logged.raw = request.raw;
            if ((request.function == 3 || request.function == 16) && request.data.size() >= 4)
                logged.count = be16(request.data, 2);
            else if (request.function == 6)
                logged.count = 1;
            s->log.append(logged);
            interceptor = s->interceptor;
        }
        if (interceptor) {
            if (auto reply = interceptor(request))
                return *reply;
        }
        if (request.function == 0x30) {
            // A text command line as the data.
            ModbusReply r;
            r.function = request.function;
            r.data = dev->handleTextLine(request.data);
            return r;
        }
        return dev->registerReply(request);
    };
    device.setModbusHandler(3, handler);
    device.setModbusHandler(6, handler);
    device.setModbusHandler(16, handler);
    device.setModbusHandler(0x30, handler);
}

void SimStationRegisters::setRegister(uint8_t unit, uint16_t address, uint16_t value)
{
    state->device->setUnitRegisters(unit, address, {value});
}

void SimStationRegisters::setRegisters(uint8_t unit, uint16_t start, const QVector<uint16_t>& values)
{
    state->device->setUnitRegisters(unit, start, values);
}

uint16_t SimStationRegisters::registerValue(uint8_t unit, uint16_t address) const
{
    return state->device->unitRegisterValue(unit, address);
}

QVector<uint16_t> SimStationRegisters::registerValues(uint8_t unit, uint16_t start, int count) const
{
    QVector<uint16_t> out;
    for (int i = 0; i < count; ++i)
        out.append(state->device->unitRegisterValue(unit, uint16_t(start + i)));
    return out;
}

QList<SimStationRegisters::Request> SimStationRegisters::requests() const
{
    QMutexLocker lock(&state->mutex);
    return state->log;
}

void SimStationRegisters::clearRequests()
{
    QMutexLocker lock(&state->mutex);
    state->log.clear();
}

void SimStationRegisters::setInterceptor(Interceptor interceptor)
{
    QMutexLocker lock(&state->mutex);
    state->interceptor = std::move(interceptor);
}

} // namespace DeviceSim
