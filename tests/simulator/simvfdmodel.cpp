#include "simvfdmodel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTextCodec>

namespace DeviceSim {

namespace {

void put16(QByteArray& out, uint16_t v)
{
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
}

ModbusReply exception(uint8_t function, uint8_t code)
{
    ModbusReply r;
    r.function = uint8_t(function | 0x80);
    r.data = QByteArray(1, char(code));
    return r;
}

QByteArray localText(const QString& text, int size, char pad)
{
    static QTextCodec* codec = QTextCodec::codecForName("GB18030");
    QByteArray bytes = codec ? codec->fromUnicode(text) : text.toLatin1();
    bytes = bytes.left(size);
    bytes.append(QByteArray(size - bytes.size(), pad));
    return bytes;
}

struct Parameter {
    qint64 value = 0;
    int max = 65535;
    int min = 0;
    int def = 0;
    int decimals = 0;
    bool isSigned = false;
    bool readOnly = false;
    bool runSet = false;
    QString description;
    QString unit;
    int registers = 1;
};

} // namespace

struct SimVfdModel::State {
    mutable QMutex mutex;
    QMap<uint16_t, uint16_t> registers;
    // Description blocks by (d << 8 | p), without the current value word.
    QMap<uint16_t, QByteArray> blocks;
    QMap<uint16_t, uint16_t> valueOfBlock; // block address -> value register
    // Group names by their address 7A00 + g: a 10-register read there
    // answers the whole name, whatever the next group's address holds.
    QMap<uint16_t, QByteArray> names;
    QSet<uint16_t> failing;
    QSet<uint16_t> refusedWrites;
    bool silent = false;
    QList<ModbusFrame> log;
    QList<qint64> logTimes;
    QElapsedTimer clock;
    // A write to silenceAddress makes the drive silent until silentUntil.
    int silenceAddress = -1;
    int silenceMs = 0;
    bool answerSilencingWrite = true;
    qint64 silentUntil = -1;
    QList<uint16_t> statusScript;

    static constexpr uint16_t StatusRegister = 0x2100;

    bool writesTo(const ModbusFrame& request, int address) const
    {
        if ((request.function != 6 && request.function != 16) || request.data.size() < 4 || address < 0)
            return false;
        const int start = be16(request.data, 0);
        const int count = request.function == 6 ? 1 : be16(request.data, 2);
        return address >= start && address < start + count;
    }

    bool refused(const ModbusFrame& request) const
    {
        for (uint16_t address : refusedWrites) {
            if (writesTo(request, address))
                return true;
        }
        return false;
    }

    ModbusReply read(const ModbusFrame& request)
    {
        if (request.data.size() < 4)
            return exception(3, 3);
        const uint16_t start = be16(request.data, 0);
        const int count = be16(request.data, 2);
        if (count < 1 || count > 125)
            return exception(3, 3);
        // A name or a description block fails by its own address; plain
        // registers by any address they cover.
        const bool special = (count == 10 && names.contains(start)) || (count == 15 && blocks.contains(start));
        for (int i = 0; i < (special ? 1 : count); ++i) {
            if (failing.contains(uint16_t(start + i)))
                return exception(3, 2);
        }
        ModbusReply reply;
        reply.function = 3;
        reply.data.append(char(count * 2));
        if (count == 10 && names.contains(start)) {
            reply.data.append(names.value(start));
            return reply;
        }
        if (count == 15 && blocks.contains(start)) {
            QByteArray block = blocks.value(start);
            const uint16_t value = registers.value(valueOfBlock.value(start));
            block[0] = char(value >> 8);
            block[1] = char(value & 0xFF);
            reply.data.append(block);
            return reply;
        }
        if (start == StatusRegister && count == 1 && !statusScript.isEmpty()) {
            put16(reply.data, statusScript.size() > 1 ? statusScript.takeFirst() : statusScript.first());
            return reply;
        }
        for (int i = 0; i < count; ++i) {
            const auto it = registers.constFind(uint16_t(start + i));
            if (it == registers.constEnd())
                return exception(3, 2);
            put16(reply.data, it.value());
        }
        return reply;
    }

    ModbusReply write(const ModbusFrame& request)
    {
        const uint8_t function = request.function;
        if (function == 6) {
            if (request.data.size() < 4)
                return exception(6, 3);
            const uint16_t address = be16(request.data, 0);
            if (!registers.contains(address) || failing.contains(address))
                return exception(6, 2);
            registers[address] = be16(request.data, 2);
            ModbusReply reply;
            reply.function = 6;
            reply.data = request.data.left(4);
            return reply;
        }
        if (request.data.size() < 5)
            return exception(16, 3);
        const uint16_t address = be16(request.data, 0);
        const int count = be16(request.data, 2);
        if (uint8_t(request.data.at(4)) != count * 2 || request.data.size() < 5 + count * 2)
            return exception(16, 3);
        for (int i = 0; i < count; ++i) {
            if (!registers.contains(uint16_t(address + i)) || failing.contains(uint16_t(address + i)))
                return exception(16, 2);
        }
        for (int i = 0; i < count; ++i)
            registers[uint16_t(address + i)] = be16(request.data, 5 + 2 * i);
        ModbusReply reply;
        reply.function = 16;
        reply.data = request.data.left(4);
        return reply;
    }
};

SimVfdModel::SimVfdModel(std::shared_ptr<State> state) : state(std::move(state)) {}

std::unique_ptr<SimVfdModel> SimVfdModel::loadFile(SimDevice& device, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return nullptr;
    return load(device, document.object());
}

std::unique_ptr<SimVfdModel> SimVfdModel::load(SimDevice& device, const QJsonObject& map)
{
    auto state = std::make_shared<State>();
    const QJsonArray groups = map.value(QStringLiteral("groups")).toArray();
    const int lastGroup = groups.size() - 1;
    const int reported = map.value(QStringLiteral("reportedLastGroup")).toInt(lastGroup);
    const int offset = map.value(QStringLiteral("addressOffset")).toInt(0);
    const int f = map.value(QStringLiteral("fGroups")).toInt();
    state->registers[0x2111] = uint16_t((f & 0xFF) << 8 | (reported & 0xFF));
    state->registers[0x2110] = uint16_t((offset & 0xFF) << 8 | (map.value(QStringLiteral("hGroups")).toInt() & 0xFF));
    state->registers[0x212B] = uint16_t((map.value(QStringLiteral("hlGroups")).toInt() & 0xFF) << 8
                                        | (map.value(QStringLiteral("rGroups")).toInt() & 0xFF));
    state->registers[0x0000] = 0;
    state->registers[0x2000] = 0;
    state->registers[State::StatusRegister] = 0;
    state->registers[0x2001] = uint16_t(map.value(QStringLiteral("setFrequency")).toInt());
    for (int g = 0; g < groups.size(); ++g) {
        const QJsonObject group = groups.at(g).toObject();
        const QByteArray name = localText(group.value(QStringLiteral("name")).toString(), 20, '\0');
        state->names[uint16_t(0x7A00 + g)] = name;
        QList<Parameter> parameters;
        const QJsonArray listed = group.value(QStringLiteral("parameters")).toArray();
        for (const QJsonValue& value : listed) {
            const QJsonObject p = value.toObject();
            Parameter parameter;
            parameter.value = qint64(p.value(QStringLiteral("value")).toDouble());
            parameter.max = p.value(QStringLiteral("max")).toInt(65535);
            parameter.min = p.value(QStringLiteral("min")).toInt(0);
            parameter.def = p.value(QStringLiteral("default")).toInt(int(parameter.value));
            parameter.decimals = p.value(QStringLiteral("decimals")).toInt(0);
            parameter.isSigned = p.value(QStringLiteral("signed")).toBool(false);
            parameter.readOnly = p.value(QStringLiteral("readOnly")).toBool(false);
            parameter.runSet = p.value(QStringLiteral("runSet")).toBool(false);
            parameter.description = p.value(QStringLiteral("description")).toString();
            parameter.unit = p.value(QStringLiteral("unit")).toString();
            parameter.registers = p.value(QStringLiteral("registers")).toInt(1);
            parameters << parameter;
        }
        const int generated = group.value(QStringLiteral("count")).toInt(0);
        for (int i = 0; i < generated; ++i) {
            Parameter parameter;
            parameter.value = i;
            parameter.def = i;
            parameter.description = QStringLiteral("P%1.%2").arg(g).arg(i);
            parameters << parameter;
        }
        const int lastIndex = qMax(0, parameters.size() - 1);
        // The counts sit behind the last group, 38 when it is 34 (as the
        // drive keeps them whether it reports 34 or 38).
        const int countsHigh = (lastGroup == 34 || reported == 38 ? 38 : reported) + 1;
        state->registers[uint16_t((countsHigh & 0xFF) << 8 | g)] = uint16_t(lastIndex);
        const int d = g < 32 ? g : g + 16;
        const int a = g <= 31 ? g : g + offset;
        for (int p = 0; p < parameters.size(); ++p) {
            const Parameter& parameter = parameters.at(p);
            const uint16_t valueAddress = uint16_t((a & 0xFF) << 8 | p);
            if (parameter.registers == 2) {
                state->registers[valueAddress] = uint16_t(quint64(parameter.value) >> 16);
                state->registers[uint16_t(valueAddress + 1)] = uint16_t(quint64(parameter.value) & 0xFFFF);
            } else {
                state->registers[valueAddress] = uint16_t(parameter.value & 0xFFFF);
            }
            QByteArray block;
            put16(block, 0);
            put16(block, uint16_t(parameter.max));
            put16(block, uint16_t(parameter.min));
            const uint16_t attributes = uint16_t((parameter.runSet ? 1 << 1 : 0) | (parameter.readOnly ? 1 << 3 : 0)
                                                 | (parameter.isSigned ? 1 << 7 : 0)
                                                 | ((parameter.decimals & 3) << 8));
            put16(block, attributes);
            put16(block, uint16_t(parameter.def));
            block.append(localText(parameter.description, 16, ' '));
            block.append(localText(parameter.unit, 4, ' '));
            const uint16_t blockAddress = uint16_t((d & 0xFF) << 8 | p);
            state->blocks[blockAddress] = block;
            state->valueOfBlock[blockAddress] = valueAddress;
        }
    }
    for (const QJsonValue& value : map.value(QStringLiteral("failingAddresses")).toArray())
        state->failing.insert(uint16_t(value.toString().toUInt(nullptr, 16)));
    for (const QJsonValue& value : map.value(QStringLiteral("refusedWrites")).toArray())
        state->refusedWrites.insert(uint16_t(value.toString().toUInt(nullptr, 16)));
    for (const QJsonValue& value : map.value(QStringLiteral("statusScript")).toArray())
        state->statusScript << uint16_t(value.toInt());
    state->silent = map.value(QStringLiteral("silent")).toBool(false);
    state->clock.start();
    if (map.contains(QStringLiteral("station")))
        device.setStationAddress(uint8_t(map.value(QStringLiteral("station")).toInt()));

    std::weak_ptr<State> weak = state;
    const auto handler = [weak](const ModbusFrame& request) {
        const auto held = weak.lock();
        if (!held)
            return exception(request.function, 4);
        QMutexLocker locker(&held->mutex);
        held->log << request;
        held->logTimes << held->clock.elapsed();
        ModbusReply none;
        none.silent = true;
        if (held->silent || held->clock.elapsed() < held->silentUntil)
            return none;
        if (held->refused(request))
            return exception(request.function, 4);
        if (held->writesTo(request, held->silenceAddress)) {
            held->silentUntil = held->clock.elapsed() + held->silenceMs;
            if (!held->answerSilencingWrite)
                return none;
        }
        return request.function == 3 ? held->read(request) : held->write(request);
    };
    device.setModbusHandler(3, handler);
    device.setModbusHandler(6, handler);
    device.setModbusHandler(16, handler);
    return std::unique_ptr<SimVfdModel>(new SimVfdModel(state));
}

uint16_t SimVfdModel::registerValue(uint16_t address) const
{
    QMutexLocker locker(&state->mutex);
    return state->registers.value(address);
}

void SimVfdModel::setRegister(uint16_t address, uint16_t value)
{
    QMutexLocker locker(&state->mutex);
    state->registers[address] = value;
}

QList<QByteArray> SimVfdModel::rawRequests() const
{
    QMutexLocker locker(&state->mutex);
    QList<QByteArray> out;
    for (const ModbusFrame& frame : state->log)
        out << frame.raw;
    return out;
}

QList<ModbusFrame> SimVfdModel::requests() const
{
    QMutexLocker locker(&state->mutex);
    return state->log;
}

void SimVfdModel::clearRequests()
{
    QMutexLocker locker(&state->mutex);
    state->log.clear();
    state->logTimes.clear();
}

void SimVfdModel::setFailingAddress(uint16_t address, bool failing)
{
    QMutexLocker locker(&state->mutex);
    if (failing)
        state->failing.insert(address);
    else
        state->failing.remove(address);
}

void SimVfdModel::setRefusedWrite(uint16_t address, bool refused)
{
    QMutexLocker locker(&state->mutex);
    if (refused)
        state->refusedWrites.insert(address);
    else
        state->refusedWrites.remove(address);
}

void SimVfdModel::setSilenceAfterWrite(uint16_t address, int silentMs, bool answerWrite)
{
    QMutexLocker locker(&state->mutex);
    state->silenceAddress = address;
    state->silenceMs = silentMs;
    state->answerSilencingWrite = answerWrite;
}

void SimVfdModel::setStatusScript(const QList<uint16_t>& values)
{
    QMutexLocker locker(&state->mutex);
    state->statusScript = values;
}

QList<qint64> SimVfdModel::requestTimes() const
{
    QMutexLocker locker(&state->mutex);
    return state->logTimes;
}

void SimVfdModel::setSilent(bool silent)
{
    QMutexLocker locker(&state->mutex);
    state->silent = silent;
}

} // namespace DeviceSim
