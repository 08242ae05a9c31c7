#include "simrecordermodel.h"

#include <QMutex>
#include <QMutexLocker>

namespace DeviceSim {

namespace {

constexpr uint8_t kReadCommand = 0x65;
constexpr uint8_t kReadService = 0x30;
constexpr int kRequestSize = 9;

uint32_t le32At(const QByteArray& d, int o)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(d.at(o + i));
    return v;
}

} // namespace

struct SimRecorderModel::State {
    mutable QMutex mutex;
    QByteArray recording;
    uint32_t memoryBase = 0;
    int failChunk = -1;
    int shortChunk = -1;
    bool stuck = false;
    bool armed = false;
    int triggerState = 0;
    int served = 0;
    std::function<void(int)> hook;
};

SimRecorderModel::SimRecorderModel(SimDevice& device, SimStationRegisters& registers, uint8_t unit,
                                   const RecorderAddresses& addresses)
    : state(std::make_shared<State>())
{
    std::weak_ptr<State> weak = state;
    registers.setInterceptor([weak, unit, addresses](const ModbusFrame& request) -> std::optional<ModbusReply> {
        const auto held = weak.lock();
        if (!held || request.unit != unit || request.data.size() < 4)
            return std::nullopt;
        const uint16_t address = uint16_t((uint8_t(request.data.at(0)) << 8) | uint8_t(request.data.at(1)));
        const uint16_t value = uint16_t((uint8_t(request.data.at(2)) << 8) | uint8_t(request.data.at(3)));
        QMutexLocker locker(&held->mutex);
        if (request.function == 6 && address == addresses.triggerEnable) {
            if (value == 1) {
                held->armed = true;
                held->triggerState = 0;
            } else if (value == 2) {
                held->armed = false;
            }
        } else if (request.function == 3 && address == addresses.triggerState && value == 1) {
            ModbusReply reply;
            reply.function = 3;
            const int now = held->triggerState;
            if (held->armed && !held->stuck && held->triggerState < 2)
                ++held->triggerState;
            else if (held->stuck)
                held->triggerState = 1;
            reply.data = QByteArray(1, char(2)) + char(0) + char(held->stuck ? 1 : now);
            return reply;
        }
        return std::nullopt;
    });
    device.setModbusHandler(kReadCommand, [weak](const ModbusFrame& request) {
        ModbusReply reply;
        reply.function = kReadCommand;
        const auto held = weak.lock();
        if (!held || request.data.size() < kRequestSize || uint8_t(request.data.at(0)) != kReadService)
            return SimStationRegisters::exceptionReply(kReadCommand, 3);
        std::function<void(int)> hook;
        int chunk = 0;
        {
            QMutexLocker locker(&held->mutex);
            chunk = held->served++;
            hook = held->hook;
        }
        if (hook)
            hook(chunk);
        QMutexLocker locker(&held->mutex);
        if (chunk == held->failChunk)
            return SimStationRegisters::exceptionReply(kReadCommand, 4);
        const qint64 offset = qint64(le32At(request.data, 1)) - qint64(held->memoryBase);
        int length = int(le32At(request.data, 5));
        if (chunk == held->shortChunk)
            --length;
        QByteArray data = offset < 0 ? QByteArray() : held->recording.mid(int(offset), length);
        data.append(QByteArray(length - data.size(), '\0'));
        reply.data = request.data.left(kRequestSize) + data;
        return reply;
    });
}

QByteArray SimRecorderModel::synthesize(int samples, int width, bool delayed)
{
    QByteArray out;
    qint64 previous = 0;
    for (int i = 0; i < samples; ++i) {
        // A deterministic broadband excitation.
        const qint64 input = qint64((i * 7919) % 2001) - 1000;
        const qint64 output = delayed ? previous : 2 * input;
        previous = input;
        for (qint64 v : {input, output})
            for (int b = 0; b < width; ++b)
                out.append(char((quint64(v) >> (8 * b)) & 0xFF));
    }
    return out;
}

void SimRecorderModel::setRecording(const QByteArray& bytes)
{
    QMutexLocker locker(&state->mutex);
    state->recording = bytes;
}

void SimRecorderModel::setMemoryBase(uint32_t address)
{
    QMutexLocker locker(&state->mutex);
    state->memoryBase = address;
}

void SimRecorderModel::failChunk(int chunk)
{
    QMutexLocker locker(&state->mutex);
    state->failChunk = chunk;
}

void SimRecorderModel::shortenChunk(int chunk)
{
    QMutexLocker locker(&state->mutex);
    state->shortChunk = chunk;
}

void SimRecorderModel::setStuck(bool stuck)
{
    QMutexLocker locker(&state->mutex);
    state->stuck = stuck;
}

void SimRecorderModel::setChunkHook(std::function<void(int)> hook)
{
    QMutexLocker locker(&state->mutex);
    state->hook = std::move(hook);
}

int SimRecorderModel::chunksServed() const
{
    QMutexLocker locker(&state->mutex);
    return state->served;
}

bool SimRecorderModel::armed() const
{
    QMutexLocker locker(&state->mutex);
    return state->armed;
}

} // namespace DeviceSim
