#include "simstationregisters.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>

namespace DeviceSim {

struct SimStationRegisters::State {
    mutable QMutex mutex;
    QHash<uint32_t, uint16_t> registers;   // unit << 16 | address
    QList<Request> log;
    Interceptor interceptor;
    QElapsedTimer clock;

    static uint32_t key(uint8_t unit, uint16_t address) { return (uint32_t(unit) << 16) | address; }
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
        ModbusReply r;
        r.function = request.function;
        const QByteArray& d = request.data;
        switch (request.function) {
        case 3: {
            if (d.size() != 4)
                return exceptionReply(3, 3);
            const uint16_t start = be16(d, 0);
            const uint16_t count = be16(d, 2);
            if (count == 0 || count > 125)
                return exceptionReply(3, 3);
            QMutexLocker lock(&s->mutex);
            r.data.append(char(count * 2));
            for (int i = 0; i < count; ++i)
                appendBe16(r.data, s->registers.value(State::key(request.unit, uint16_t(start + i))));
            return r;
        }
        case 6: {
            if (d.size() != 4)
                return exceptionReply(6, 3);
            QMutexLocker lock(&s->mutex);
            s->registers.insert(State::key(request.unit, be16(d, 0)), be16(d, 2));
            r.data = d;
            return r;
        }
        case 16: {
            if (d.size() < 5)
                return exceptionReply(16, 3);
            const uint16_t start = be16(d, 0);
            const uint16_t count = be16(d, 2);
            if (count == 0 || count > 123 || uint8_t(d.at(4)) != count * 2 || d.size() != 5 + count * 2)
                return exceptionReply(16, 3);
            QMutexLocker lock(&s->mutex);
            for (int i = 0; i < count; ++i)
                s->registers.insert(State::key(request.unit, uint16_t(start + i)), be16(d, 5 + 2 * i));
            r.data = d.left(4);
            return r;
        }
        default: // 0x30: a text command line as the data
            r.data = dev->handleTextLine(d);
            return r;
        }
    };
    device.setModbusHandler(3, handler);
    device.setModbusHandler(6, handler);
    device.setModbusHandler(16, handler);
    device.setModbusHandler(0x30, handler);
}

void SimStationRegisters::setRegister(uint8_t unit, uint16_t address, uint16_t value)
{
    QMutexLocker lock(&state->mutex);
    state->registers.insert(State::key(unit, address), value);
}

void SimStationRegisters::setRegisters(uint8_t unit, uint16_t start, const QVector<uint16_t>& values)
{
    QMutexLocker lock(&state->mutex);
    for (int i = 0; i < values.size(); ++i)
        state->registers.insert(State::key(unit, uint16_t(start + i)), values.at(i));
}

uint16_t SimStationRegisters::registerValue(uint8_t unit, uint16_t address) const
{
    QMutexLocker lock(&state->mutex);
    return state->registers.value(State::key(unit, address));
}

QVector<uint16_t> SimStationRegisters::registerValues(uint8_t unit, uint16_t start, int count) const
{
    QMutexLocker lock(&state->mutex);
    QVector<uint16_t> out;
    for (int i = 0; i < count; ++i)
        out.append(state->registers.value(State::key(unit, uint16_t(start + i))));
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
