#include "simprocedure.h"

#include <QHash>
#include <QMutex>
#include <QThread>

namespace DeviceSim {

struct SimRegisterProcedure::State {
    mutable QMutex mutex;
    uint8_t unit = 0;
    uint16_t startAddress = 0;
    uint16_t stateAddress = 0;
    uint16_t trigger = 0;
    QVector<uint16_t> states;
    QVector<uint16_t> writes;
    bool running = false;
    int reads = 0;
    int stateDelayMs = 0;
    bool stateFails = false;
    QVector<uint16_t> refused;
};

SimRegisterProcedure::SimRegisterProcedure(SimStationRegisters& station, uint8_t unit, uint16_t startAddress,
                                           uint16_t stateAddress)
    : state(std::make_shared<State>())
{
    state->unit = unit;
    state->startAddress = startAddress;
    state->stateAddress = stateAddress;
    std::shared_ptr<State> s = state;
    SimStationRegisters* registers = &station;
    station.setInterceptor([s, registers](const ModbusFrame& request) -> std::optional<ModbusReply> {
        const QByteArray& d = request.data;
        if (request.unit != s->unit || d.size() < 4)
            return std::nullopt;
        const uint16_t address = be16(d, 0);
        if (request.function == 3 && address == s->stateAddress) {
            int delay = 0;
            {
                QMutexLocker lock(&s->mutex);
                delay = s->stateDelayMs;
            }
            if (delay > 0)
                QThread::msleep(unsigned(delay));
        }
        QMutexLocker lock(&s->mutex);
        if (request.function == 6 && address == s->startAddress) {
            const uint16_t value = be16(d, 2);
            s->writes.append(value);
            if (s->refused.contains(value))
                return SimStationRegisters::exceptionReply(6, 4);
            if (value == s->trigger && !s->states.isEmpty()) {
                s->running = true;
                s->reads = 0;
            }
        } else if (request.function == 3 && address == s->stateAddress && s->stateFails) {
            return SimStationRegisters::exceptionReply(3, 4);
        } else if (request.function == 3 && address == s->stateAddress && s->running) {
            const uint16_t next = s->states.at(qMin(s->reads, s->states.size() - 1));
            ++s->reads;
            registers->setRegister(s->unit, s->stateAddress, next);
        }
        return std::nullopt;
    });
}

void SimRegisterProcedure::setSequence(uint16_t trigger, const QVector<uint16_t>& states)
{
    QMutexLocker lock(&state->mutex);
    state->trigger = trigger;
    state->states = states;
    state->running = false;
}

QVector<uint16_t> SimRegisterProcedure::startWrites() const
{
    QMutexLocker lock(&state->mutex);
    return state->writes;
}

int SimRegisterProcedure::stateReads() const
{
    QMutexLocker lock(&state->mutex);
    return state->reads;
}

void SimRegisterProcedure::setStateReplyDelay(int ms)
{
    QMutexLocker lock(&state->mutex);
    state->stateDelayMs = qMax(0, ms);
}

void SimRegisterProcedure::setStateReadFails(bool fail)
{
    QMutexLocker lock(&state->mutex);
    state->stateFails = fail;
}

void SimRegisterProcedure::setRefusedStartValues(const QVector<uint16_t>& values)
{
    QMutexLocker lock(&state->mutex);
    state->refused = values;
}

void SimRegisterProcedure::startOnDrive()
{
    QMutexLocker lock(&state->mutex);
    state->running = !state->states.isEmpty();
    state->reads = 0;
}

struct SimTextProcedure::State {
    mutable QMutex mutex;
    QByteArray trigger;
    QList<QByteArray> states;
    QList<QByteArray> writes;
    QHash<QByteArray, QByteArray> startReplies;
    bool running = false;
    int reads = 0;
    int stateDelayMs = 0;
};

SimTextProcedure::SimTextProcedure(SimDevice& device, const QByteArray& startWord, const QByteArray& stateWord)
    : state(std::make_shared<State>())
{
    std::shared_ptr<State> s = state;
    device.setTextCommand(startWord, [s](const QByteArray& line) {
        const QByteArray argument = line.mid(line.indexOf(' ') + 1).trimmed();
        const QByteArray value = line.contains(' ') ? argument : QByteArray();
        QMutexLocker lock(&s->mutex);
        s->writes.append(value);
        if (value == s->trigger && !s->states.isEmpty()) {
            s->running = true;
            s->reads = 0;
        }
        return s->startReplies.value(value);
    });
    device.setTextCommand(stateWord, [s](const QByteArray&) {
        int delay = 0;
        {
            QMutexLocker lock(&s->mutex);
            delay = s->stateDelayMs;
        }
        if (delay > 0)
            QThread::msleep(unsigned(delay));
        QMutexLocker lock(&s->mutex);
        if (!s->running)
            return QByteArray("0");
        const QByteArray next = s->states.at(qMin(s->reads, s->states.size() - 1));
        ++s->reads;
        return next;
    });
}

void SimTextProcedure::setSequence(const QByteArray& trigger, const QList<QByteArray>& states)
{
    QMutexLocker lock(&state->mutex);
    state->trigger = trigger;
    state->states = states;
    state->running = false;
}

QList<QByteArray> SimTextProcedure::startWrites() const
{
    QMutexLocker lock(&state->mutex);
    return state->writes;
}

int SimTextProcedure::stateReads() const
{
    QMutexLocker lock(&state->mutex);
    return state->reads;
}

void SimTextProcedure::setStartReply(const QByteArray& argument, const QByteArray& reply)
{
    QMutexLocker lock(&state->mutex);
    state->startReplies.insert(argument, reply);
}

void SimTextProcedure::setStateReplyDelay(int ms)
{
    QMutexLocker lock(&state->mutex);
    state->stateDelayMs = qMax(0, ms);
}

} // namespace DeviceSim
