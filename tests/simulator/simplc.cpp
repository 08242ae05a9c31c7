#include "simplc.h"

#include "plcrunnerprotocol.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <cstring>

#include <map>

namespace DeviceSim {

namespace {

constexpr uint8_t kGroupControl = 0x40;
constexpr uint8_t kGroupBreak = 0x61;
constexpr uint8_t kGroupData = 0x65;
constexpr int kMaxReplyItems = 1024;     // bytes of item data one reply may carry
constexpr int kPacketBytes = 480;        // entry bytes of one force-information packet
constexpr uint8_t kProgramImage = 1;

// Little-endian field writers and readers over a request that has already
// been length-checked.
void put32(QByteArray& out, uint32_t v) { appendLe32(out, v); }
uint32_t at32(const QByteArray& p, int offset) { return le32(p, offset); }

char areaOfZone(uint8_t zone)
{
    switch (zone) {
    case 0: return 'I';
    case 1: return 'Q';
    case 2: return 'M';
    case 3: return 'Z';
    case 4: return 'S';
    default: return 0;
    }
}

QByteArray fullMask(int size) { return QByteArray(size, char(0xFF)); }

} // namespace

std::shared_ptr<SimPlc> SimPlc::install(SimDevice& device, PlcModel model)
{
    std::shared_ptr<SimPlc> plc(new SimPlc(device, model));
    // The device answers scans and identity reads as the installed PLC or
    // motion controller, so the program takes it for that model.
    device.setIdentity(identityOf(model == PlcModel::Plc ? DeviceKind::Plc : DeviceKind::MotionControl));
    plc->installHandlers(plc);
    device.attachModel(plc);
    return plc;
}

SimPlc::SimPlc(SimDevice& device, PlcModel model) : dev(device), kind(model)
{
    runnerProgram = PlcRunner::defaultProgram();
    if (kind == PlcModel::Plc) {
        areas.insert('I', QByteArray(int(Runner::kAreaSizeI), '\0'));
        areas.insert('Q', QByteArray(int(Runner::kAreaSizeQ), '\0'));
        areas.insert('M', QByteArray(int(Runner::kAreaSizeM), '\0'));
        areas.insert('S', QByteArray(int(Runner::kAreaSizeSM), '\0'));
        areas.insert('Z', QByteArray(int(Runner::kZoneMax), '\0'));
    }
    tasks = {TaskCycleRecord{10000, 120, 480, 1}};
}

SimPlc::~SimPlc()
{
    QMutexLocker lock(&mutex);
    runner.stop();
}

void SimPlc::installHandlers(const std::weak_ptr<SimPlc>& self)
{
    auto route = [self](UdapReply (SimPlc::*member)(const UdapFrame&)) {
        return [self, member](const UdapFrame& request, Transport) {
            if (auto plc = self.lock())
                return (plc.get()->*member)(request);
            UdapReply gone;
            gone.status = 2;
            return gone;
        };
    };
    for (int sub : {0x24, 0x25, 0x30, 0x33, 0x34, 0x35, 0x36, 0x52})
        dev.setUdapHandler(kGroupControl, sub, route(&SimPlc::control));
    dev.setUdapHandler(kGroupBreak, -1, route(&SimPlc::breakpoints));
    dev.setUdapHandler(kGroupData, -1, route(&SimPlc::data));
    dev.setDownloadCheck([self](const DownloadRecord& download) -> uint8_t {
        auto plc = self.lock();
        return plc ? plc->downloaded(download) : 0;
    });
}

// ---- Configuration and hooks ------------------------------------------------------------

void SimPlc::setTimeZoneByte(uint8_t hoursPlus12)
{
    QMutexLocker lock(&mutex);
    timeZone = hoursPlus12;
}

void SimPlc::setTaskCycles(const QVector<TaskCycleRecord>& records)
{
    QMutexLocker lock(&mutex);
    tasks = records;
}

void SimPlc::setRunnerLimits(const RunnerLimits& l)
{
    QMutexLocker lock(&mutex);
    limits = l;
}

void SimPlc::setRunnerProgram(const QString& path)
{
    QMutexLocker lock(&mutex);
    runnerProgram = path;
}

void SimPlc::injectFault(PlcFault fault, int count)
{
    QMutexLocker lock(&mutex);
    faults.insert(int(fault), count);
}

void SimPlc::clearFaults()
{
    QMutexLocker lock(&mutex);
    faults.clear();
}

bool SimPlc::takeFault(PlcFault fault)
{
    QMutexLocker lock(&mutex);
    auto it = faults.find(int(fault));
    if (it == faults.end() || it.value() == 0)
        return false;
    if (it.value() > 0)
        --it.value();
    return true;
}

bool SimPlc::read(uint8_t zone, uint32_t offset, uint32_t length, QByteArray& out)
{
    QMutexLocker lock(&mutex);
    const char area = areaOfZone(zone);
    return area && memRead(area, offset, length, out);
}

bool SimPlc::write(uint8_t zone, uint32_t offset, const QByteArray& bytes)
{
    QMutexLocker lock(&mutex);
    const char area = areaOfZone(zone);
    return area && memWrite(area, offset, bytes, fullMask(bytes.size()));
}

bool SimPlc::setInputs(uint32_t offset, const QByteArray& bytes)
{
    QMutexLocker lock(&mutex);
    if (kind == PlcModel::Plc)
        return memWrite('I', offset, bytes, fullMask(bytes.size()));
    QByteArray message(1, char(Runner::OpInputs)), answer;
    put32(message, offset);
    put32(message, uint32_t(bytes.size()));
    message.append(bytes);
    return runnerCall(message, answer) && answer.size() == 1 && answer.at(0) == char(Runner::RunnerOk);
}

bool SimPlc::loggedIn() const
{
    QMutexLocker lock(&mutex);
    return logged;
}

SimPlc::RunStatus SimPlc::status()
{
    QMutexLocker lock(&mutex);
    RunStatus st;
    if (kind == PlcModel::Plc) {
        st.state = localState;
        return st;
    }
    QByteArray answer;
    if (!runnerCall(QByteArray(1, char(Runner::OpStatus)), answer) || answer.size() != 26
        || answer.at(0) != char(Runner::RunnerOk))
        return st;
    st.state = uint8_t(answer.at(1));
    st.line = int(le32(answer, 2));
    std::memcpy(&st.cycles, answer.constData() + 6, 8);
    st.fault = int(le32(answer, 18));
    st.faultLine = int(le32(answer, 22));
    return st;
}

int SimPlc::runState() { return status().state; }

int SimPlc::programFault() { return status().fault; }

int SimPlc::programFaultLine() { return status().faultLine; }

int SimPlc::breakPosition() { return status().line; }

quint64 SimPlc::cycles() { return status().cycles; }

QByteArray SimPlc::program() const
{
    QMutexLocker lock(&mutex);
    return image;
}

uint8_t SimPlc::startMode() const
{
    QMutexLocker lock(&mutex);
    return lastStartMode;
}

QList<ForceEntry> SimPlc::forces() const
{
    QMutexLocker lock(&mutex);
    return forceTable;
}

QStringList SimPlc::events() const
{
    QMutexLocker lock(&mutex);
    return eventLog;
}

bool SimPlc::runnerIsolated() const
{
    QMutexLocker lock(&mutex);
    return runner.isRunning() && runner.ownNetwork();
}

QString SimPlc::runnerExitText() const
{
    QMutexLocker lock(&mutex);
    return runner.exitText();
}

long SimPlc::runnerProcessId() const
{
    QMutexLocker lock(&mutex);
    return runner.processId();
}

QString SimPlc::runnerFolder() const
{
    QMutexLocker lock(&mutex);
    return runner.folderPath();
}

void SimPlc::logEvent(const QString& text)
{
    QMutexLocker lock(&mutex);
    eventLog.append(text);
    qInfo().noquote() << "simulated PLC:" << text;
}

// ---- Memory --------------------------------------------------------------------------------

bool SimPlc::locate(uint8_t zone, uint32_t address, bool absolute, char& area, uint32_t& offset) const
{
    area = areaOfZone(zone);
    if (!area)
        return false;
    offset = address;
    if (area == 'Z' && absolute && kind == PlcModel::Plc) {
        if (address < kPlcZoneBase)
            return false;
        offset = address - kPlcZoneBase;
    }
    return true;
}

uint32_t SimPlc::limitOf(char area)
{
    if (area == 'Z')
        return kind == PlcModel::Plc ? Runner::kZoneMax : runner.zoneSize();
    return Runner::areaSize(area);
}

bool SimPlc::memRead(char area, uint32_t offset, uint32_t length, QByteArray& out)
{
    const uint32_t size = limitOf(area);
    if (length == 0 || offset > size || length > size - offset)
        return false;
    if (kind == PlcModel::Plc) {
        out = areas.value(area).mid(int(offset), int(length));
        return true;
    }
    QByteArray message(1, char(Runner::OpRead)), answer;
    message.append(area);
    put32(message, offset);
    put32(message, length);
    if (!runnerCall(message, answer) || answer.size() != int(length) + 1 || answer.at(0) != char(Runner::RunnerOk))
        return false;
    out = answer.mid(1);
    return true;
}

bool SimPlc::memWrite(char area, uint32_t offset, const QByteArray& value, const QByteArray& mask)
{
    const uint32_t size = limitOf(area);
    const uint32_t length = uint32_t(value.size());
    if (length == 0 || mask.size() != value.size() || offset > size || length > size - offset)
        return false;
    if (kind == PlcModel::Plc) {
        QByteArray& mem = areas[area];
        for (uint32_t i = 0; i < length; ++i) {
            const uint8_t m = uint8_t(mask.at(int(i)));
            mem[int(offset + i)] = char((uint8_t(mem.at(int(offset + i))) & ~m) | (uint8_t(value.at(int(i))) & m));
        }
        applyLocalForces();
        return true;
    }
    QByteArray message(1, char(Runner::OpWrite)), answer;
    message.append(area);
    put32(message, offset);
    put32(message, length);
    message.append(value);
    message.append(mask);
    return runnerCall(message, answer) && answer.size() == 1 && answer.at(0) == char(Runner::RunnerOk);
}

void SimPlc::applyLocalForces()
{
    for (const ForceEntry& f : forceTable) {
        char area = 0;
        uint32_t offset = 0;
        if (!locate(f.zone, f.address, false, area, offset))
            continue;
        QByteArray& mem = areas[area];
        for (int i = 0; i < f.value.size() && int(offset) + i < mem.size(); ++i) {
            const uint8_t m = uint8_t(f.mask.at(i));
            mem[int(offset) + i] = char((uint8_t(mem.at(int(offset) + i)) & ~m) | (uint8_t(f.value.at(i)) & m));
        }
    }
}

// Hands the whole force table to the holder of the memory.
bool SimPlc::pushForces()
{
    if (kind == PlcModel::Plc) {
        applyLocalForces();
        return true;
    }
    QByteArray message(1, char(Runner::OpForces)), answer;
    put32(message, uint32_t(forceTable.size()));
    for (const ForceEntry& f : forceTable) {
        char area = 0;
        uint32_t offset = 0;
        locate(f.zone, f.address, false, area, offset);
        message.append(area);
        put32(message, offset);
        put32(message, uint32_t(f.value.size()));
        message.append(f.value);
        message.append(f.mask);
    }
    return runnerCall(message, answer) && answer.size() == 1 && answer.at(0) == char(Runner::RunnerOk);
}

bool SimPlc::runnerCall(const QByteArray& message, QByteArray& answer)
{
    if (!runner.isRunning())
        return false;
    if (runner.request(message, answer))
        return true;
    noteRunnerEnd();
    return false;
}

void SimPlc::noteRunnerEnd()
{
    logEvent(QStringLiteral("program stopped: ") + runner.exitText());
}

// ---- Download ----------------------------------------------------------------------------------

uint8_t SimPlc::downloaded(const DownloadRecord& download)
{
    const QByteArray digest = download.description.left(16);
    const bool forcedFailure = takeFault(PlcFault::ChecksumFailure);
    if (forcedFailure || digest != QCryptographicHash::hash(download.data, QCryptographicHash::Md5)) {
        logEvent(QStringLiteral("download of type %1 refused: checksum error").arg(download.kind));
        return 1;
    }
    if (download.kind != kProgramImage) {
        logEvent(QStringLiteral("file of type %1 kept (%2 bytes)").arg(download.kind).arg(download.data.size()));
        return 0;
    }
    const uint8_t mode = download.description.size() > 78 ? uint8_t(download.description.at(78)) : 0;
    QMutexLocker lock(&mutex);
    image = download.data;
    lastStartMode = mode;
    forceTable.clear();
    preparedPackets.clear();
    startProgram(image, mode);
    return 0;
}

// Start modes: 0 keep stop, 1 cold reset, 2 hot reset (both then run).
bool SimPlc::startProgram(const QByteArray& bytes, uint8_t mode)
{
    if (kind == PlcModel::Plc) {
        for (auto it = areas.begin(); it != areas.end(); ++it)
            it.value().fill('\0');
        localState = mode == 0 ? 1 : 0;
        logEvent(QStringLiteral("image of %1 bytes stored, start mode %2").arg(bytes.size()).arg(mode));
        return true;
    }
    QString error;
    if (!runner.start(bytes, limits, runnerProgram, error)) {
        logEvent(QStringLiteral("program not started: ") + error);
        return false;
    }
    logEvent(QStringLiteral("program started in a runner (zone %1 bytes, %2 network namespace), start mode %3")
                 .arg(runner.zoneSize())
                 .arg(runner.ownNetwork() ? QStringLiteral("own") : QStringLiteral("shared"))
                 .arg(mode));
    if (mode != 0) {
        QByteArray answer;
        runnerCall(QByteArray(1, char(Runner::OpRun)) + char(1), answer);
    }
    return true;
}

// ---- Replies ---------------------------------------------------------------------------------------

UdapReply SimPlc::reply(uint8_t command, const QByteArray& rest)
{
    UdapReply r;
    const uint8_t echo = takeFault(PlcFault::WrongCommand) ? uint8_t(command ^ 0x80) : command;
    r.payload = QByteArray(1, char(echo)) + rest;
    return r;
}

UdapReply SimPlc::refused(uint8_t command, uint8_t status)
{
    UdapReply r;
    r.status = status;
    r.payload = QByteArray(1, char(command));
    return r;
}

UdapReply SimPlc::control(const UdapFrame& request)
{
    const QByteArray& p = request.payload;
    const uint8_t cmd = request.serviceCode();
    QMutexLocker lock(&mutex);
    QByteArray result;
    auto resultCode = [&](uint32_t code) {
        put32(result, code);
        return reply(cmd, result);
    };
    switch (cmd) {
    case 0x30:   // login: 0x30 and 20 bytes
        if (p.size() != 21)
            return refused(cmd);
        logged = true;
        return reply(cmd, QByteArray(1, '\0'));
    case 0x34:   // run
    case 0x35: { // stop
        if (p.size() != 1)
            return refused(cmd);
        const bool run = cmd == 0x34;
        if (kind == PlcModel::Plc) {
            localState = run ? 0 : 1;
            return resultCode(0);
        }
        QByteArray answer;
        if (!runnerCall(QByteArray(1, char(Runner::OpRun)) + char(run ? 1 : 0), answer))
            return resultCode(1);   // no program to run
        return resultCode(0);
    }
    case 0x33: { // reset: mode 1 cold, 2 hot, 3 initial values
        if (p.size() != 2)
            return refused(cmd);
        const uint8_t mode = uint8_t(p.at(1));
        if (mode < 1 || mode > 3)
            return resultCode(1);
        forceTable.clear();
        preparedPackets.clear();
        if (kind == PlcModel::Plc) {
            if (mode != 2)
                for (char a : {'Q', 'M', 'S', 'Z'})
                    areas[a].fill('\0');
            localState = 1;
            return resultCode(0);
        }
        QByteArray answer;
        const bool done = runnerCall(QByteArray(1, char(Runner::OpReset)) + char(mode), answer) && pushForces();
        return resultCode(done ? 0 : 1);
    }
    case 0x36:   // link / run state
        if (p.size() != 1)
            return refused(cmd);
        return reply(cmd, QByteArray(1, char(runState())));
    case 0x52:   // time zone: hours + 12
        if (p.size() != 1)
            return refused(cmd);
        return reply(cmd, QByteArray(1, char(timeZone)));
    case 0x24: { // task cycles: alone (all from 0) or with first task and count
        if (p.size() != 1 && p.size() != 3)
            return refused(cmd);
        const int first = p.size() == 3 ? uint8_t(p.at(1)) : 0;
        const int wanted = p.size() == 3 ? uint8_t(p.at(2)) : tasks.size();
        const int count = qBound(0, qMin(wanted, tasks.size() - first), 255);
        QByteArray body;
        body.append(char(first));
        body.append(char(count));
        for (int i = first; i < first + count; ++i) {
            const TaskCycleRecord& t = tasks.at(i);
            put32(body, t.first);
            put32(body, t.second);
            put32(body, t.third);
            appendLe16(body, t.fourth);
        }
        return reply(cmd, body);
    }
    case 0x25:
        if (p.size() != 1)
            return refused(cmd);
        return resultCode(0);
    default:
        return refused(cmd, 2);
    }
}

UdapReply SimPlc::breakpoints(const UdapFrame& request)
{
    const QByteArray& p = request.payload;
    const uint8_t cmd = request.serviceCode();
    QMutexLocker lock(&mutex);
    switch (cmd) {
    case 0x01:   // add
    case 0x02: { // delete: count u8, addresses u32
        if (p.size() < 2 || p.size() != 2 + 4 * uint8_t(p.at(1)))
            return refused(cmd);
        QByteArray accepted;
        int count = 0;
        for (int i = 0; i < uint8_t(p.at(1)); ++i) {
            const uint32_t address = at32(p, 2 + 4 * i);
            if (kind == PlcModel::MotionControl) {
                QByteArray message(1, char(Runner::OpBreak)), answer;
                message.append(char(cmd == 0x01 ? 1 : 0));
                put32(message, address);
                if (!runnerCall(message, answer) || answer != QByteArray(1, char(Runner::RunnerOk)))
                    continue;
            }
            put32(accepted, address);
            ++count;
        }
        return reply(cmd, QByteArray(1, char(count)) + accepted);
    }
    case 0x04: { // break position
        if (p.size() != 1)
            return refused(cmd);
        QByteArray body;
        put32(body, uint32_t(breakPosition()));
        return reply(cmd, body);
    }
    case 0x05: { // step: 0, count u8, candidate addresses u32
        if (p.size() < 3 || p.at(1) != 0 || p.size() != 3 + 4 * uint8_t(p.at(2)))
            return refused(cmd);
        QByteArray body;
        if (kind == PlcModel::Plc) {
            put32(body, 0);
            return reply(cmd, body);
        }
        const int count = uint8_t(p.at(2));
        QByteArray message(1, char(Runner::OpStep)), answer;
        put32(message, uint32_t(count));
        message.append(p.mid(3));
        if (!runnerCall(message, answer) || answer != QByteArray(1, char(Runner::RunnerOk)))
            return refused(cmd);
        // The reply names the line reached when the program gets there soon;
        // otherwise 0, and the break position query reports it later.
        QElapsedTimer waited;
        waited.start();
        uint32_t reached = 0;
        while (waited.elapsed() < 200 && runner.isRunning()) {
            const RunStatus st = status();
            if (st.state == 2) {
                for (int i = 0; i < count; ++i)
                    if (at32(p, 3 + 4 * i) == uint32_t(st.line))
                        reached = uint32_t(st.line);
                break;
            }
            QThread::msleep(2);
        }
        put32(body, reached);
        return reply(cmd, body);
    }
    default:
        return refused(cmd, 2);
    }
}

UdapReply SimPlc::data(const UdapFrame& request)
{
    const QByteArray& p = request.payload;
    const uint8_t cmd = request.serviceCode();
    QMutexLocker lock(&mutex);
    switch (cmd) {
    case 0x01: return readArea(p);
    case 0x02: return readZones(p);
    case 0x32: return readMemory(p);
    case 0x06: return writeZones(p);
    case 0x33: return writeMemory(p);
    case 0x10: return force(p);
    case 0x11:
        if (p.size() != 1)
            return refused(cmd);
        forceTable.clear();
        preparedPackets.clear();
        return reply(cmd, QByteArray(1, char(pushForces() ? 0 : 1)));
    case 0x16: return release(p);
    case 0x14: return prepareForceTable();
    case 0x13: return forcePacket(p);
    default: return refused(cmd, 2);
    }
}

// 0x02: count u8, items (zone u8, address u32, length u32).
UdapReply SimPlc::readZones(const QByteArray& p)
{
    const uint8_t cmd = 0x02;
    if (p.size() < 2 || p.size() != 2 + 9 * uint8_t(p.at(1)))
        return refused(cmd);
    const int count = uint8_t(p.at(1));
    QByteArray body(1, char(count));
    int total = 0;
    for (int i = 0; i < count; ++i) {
        const int at = 2 + 9 * i;
        const uint8_t zone = uint8_t(p.at(at));
        const uint32_t address = at32(p, at + 1), length = at32(p, at + 5);
        char area = 0;
        uint32_t offset = 0;
        QByteArray bytes;
        total += int(qMin<uint32_t>(length, kMaxReplyItems + 1));
        if (total > kMaxReplyItems || !locate(zone, address, true, area, offset) || !memRead(area, offset, length, bytes))
            return refused(cmd);
        body.append(char(zone));
        put32(body, address);
        put32(body, length);
        body.append(bytes);
    }
    return reply(cmd, body);
}

// 0x01: area u8, start u32, length u32; one area's bytes from its start
// (the diagnostics read the fault area of the SM this way).
UdapReply SimPlc::readArea(const QByteArray& p)
{
    const uint8_t cmd = 0x01;
    if (p.size() != 10)
        return refused(cmd);
    const uint32_t start = at32(p, 2), length = at32(p, 6);
    char area = 0;
    uint32_t offset = 0;
    QByteArray bytes;
    if (length > uint32_t(kMaxReplyItems) || !locate(uint8_t(p.at(1)), start, false, area, offset)
        || !memRead(area, offset, length, bytes))
        return refused(cmd);
    QByteArray body(1, p.at(1));
    put32(body, start);
    put32(body, length);
    body.append(bytes);
    return reply(cmd, body);
}

// 0x32: count u32, items (address u32, length u32); plain memory.
UdapReply SimPlc::readMemory(const QByteArray& p)
{
    const uint8_t cmd = 0x32;
    if (p.size() < 5 || uint64_t(p.size()) != 5 + 8ULL * at32(p, 1))
        return refused(cmd);
    const uint32_t count = at32(p, 1);
    QByteArray body;
    put32(body, count);
    int total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const int at = 5 + 8 * int(i);
        const uint32_t address = at32(p, at), length = at32(p, at + 4);
        char area = 0;
        uint32_t offset = 0;
        QByteArray bytes;
        total += int(qMin<uint32_t>(length, kMaxReplyItems + 1));
        if (total > kMaxReplyItems || !locate(3, address, true, area, offset) || !memRead(area, offset, length, bytes))
            return refused(cmd);
        put32(body, address);
        put32(body, length);
        body.append(bytes);
    }
    return reply(cmd, body);
}

// Walks records of (head bytes, size u32 at sizeAt, then size bytes per
// part); false when the payload does not end exactly after count records.
template <typename Visit>
static bool walkRecords(const QByteArray& p, int from, uint32_t count, int head, int sizeAt, int parts, Visit visit)
{
    int at = from;
    for (uint32_t i = 0; i < count; ++i) {
        if (p.size() - at < head)
            return false;
        const uint32_t size = le32(p, at + sizeAt);
        if (size == 0 || size > Runner::kZoneMax || uint64_t(p.size() - at - head) < uint64_t(size) * parts)
            return false;
        if (!visit(at, size))
            return false;
        at += head + int(size) * parts;
    }
    return at == p.size();
}

// 0x06: count u8, records (zone u8, address u32, size u32, value, mask).
UdapReply SimPlc::writeZones(const QByteArray& p)
{
    const uint8_t cmd = 0x06;
    if (p.size() < 2)
        return refused(cmd);
    struct Item { char area; uint32_t offset; QByteArray value, mask; };
    QList<Item> items;
    const bool ok = walkRecords(p, 2, uint8_t(p.at(1)), 9, 5, 2, [&](int at, uint32_t size) {
        Item item;
        if (!locate(uint8_t(p.at(at)), at32(p, at + 1), true, item.area, item.offset))
            return false;
        item.value = p.mid(at + 9, int(size));
        item.mask = p.mid(at + 9 + int(size), int(size));
        items.append(item);
        return true;
    });
    if (!ok)
        return refused(cmd);
    // Every record is checked before any is written.
    for (const Item& item : items) {
        const uint32_t limit = limitOf(item.area);
        if (item.offset > limit || uint32_t(item.value.size()) > limit - item.offset)
            return refused(cmd);
    }
    for (const Item& item : items)
        if (!memWrite(item.area, item.offset, item.value, item.mask))
            return refused(cmd);
    return reply(cmd, QByteArray(1, '\0'));
}

// 0x33: count u32, records (address u32, size u32, value); plain memory.
UdapReply SimPlc::writeMemory(const QByteArray& p)
{
    const uint8_t cmd = 0x33;
    if (p.size() < 5)
        return refused(cmd);
    QList<QPair<uint32_t, QByteArray>> items;
    const bool ok = walkRecords(p, 5, at32(p, 1), 8, 4, 1, [&](int at, uint32_t size) {
        char area = 0;
        uint32_t offset = 0;
        if (!locate(3, at32(p, at), true, area, offset))
            return false;
        const uint32_t limit = limitOf(area);
        if (offset > limit || size > limit - offset)
            return false;
        items.append({offset, p.mid(at + 8, int(size))});
        return true;
    });
    if (!ok)
        return refused(cmd);
    for (const auto& item : items)
        if (!memWrite('Z', item.first, item.second, fullMask(item.second.size())))
            return refused(cmd);
    return reply(cmd, QByteArray(1, '\0'));
}

// 0x10: zone u8, count u32, records (address u32, size u32, value, mask).
UdapReply SimPlc::force(const QByteArray& p)
{
    const uint8_t cmd = 0x10;
    if (p.size() < 6)
        return refused(cmd);
    const uint8_t zone = uint8_t(p.at(1));
    QList<ForceEntry> entries;
    const bool ok = walkRecords(p, 6, at32(p, 2), 8, 4, 2, [&](int at, uint32_t size) {
        ForceEntry e;
        e.zone = zone;
        e.address = at32(p, at);
        e.value = p.mid(at + 8, int(size));
        e.mask = p.mid(at + 8 + int(size), int(size));
        char area = 0;
        uint32_t offset = 0;
        if (!locate(zone, e.address, false, area, offset))
            return false;
        const uint32_t limit = limitOf(area);
        if (offset > limit || size > limit - offset)
            return false;
        entries.append(e);
        return true;
    });
    if (!ok)
        return refused(cmd);
    if (takeFault(PlcFault::PartialForce) && !entries.isEmpty())
        entries.removeLast();
    for (const ForceEntry& e : entries) {
        bool merged = false;
        for (ForceEntry& f : forceTable) {
            if (f.zone != e.zone || f.address != e.address || f.value.size() != e.value.size())
                continue;
            for (int i = 0; i < e.value.size(); ++i) {
                const uint8_t m = uint8_t(e.mask.at(i));
                f.value[i] = char((uint8_t(f.value.at(i)) & ~m) | (uint8_t(e.value.at(i)) & m));
                f.mask[i] = char(uint8_t(f.mask.at(i)) | m);
            }
            merged = true;
            break;
        }
        if (!merged)
            forceTable.append(e);
    }
    if (!pushForces())
        return refused(cmd);
    QByteArray body(1, '\0');
    put32(body, uint32_t(entries.size()));
    return reply(cmd, body);
}

// 0x16: zone u8, address u32, size u32, mask.
UdapReply SimPlc::release(const QByteArray& p)
{
    const uint8_t cmd = 0x16;
    if (p.size() < 10 || uint64_t(p.size()) != 10ULL + at32(p, 6) || at32(p, 6) == 0)
        return refused(cmd);
    const uint8_t zone = uint8_t(p.at(1));
    const uint32_t address = at32(p, 2);
    const QByteArray mask = p.mid(10);
    bool found = false;
    for (int n = forceTable.size() - 1; n >= 0; --n) {
        ForceEntry& f = forceTable[n];
        if (f.zone != zone || f.address != address || f.mask.size() != mask.size())
            continue;
        found = true;
        bool any = false;
        for (int i = 0; i < mask.size(); ++i) {
            f.mask[i] = char(uint8_t(f.mask.at(i)) & ~uint8_t(mask.at(i)));
            any = any || f.mask.at(i) != 0;
        }
        if (!any)
            forceTable.removeAt(n);
    }
    if (found && !pushForces())
        return refused(cmd);
    return reply(cmd, QByteArray(1, char(found ? 0 : 1)));
}

// 0x14: the table is cut into packets of one zone code each.
UdapReply SimPlc::prepareForceTable()
{
    std::map<uint8_t, QList<ForceEntry>> byZone;
    for (const ForceEntry& f : forceTable)
        byZone[f.zone].append(f);
    preparedPackets.clear();
    for (const auto& zone : byZone) {
        QList<ForceEntry> packet;
        int bytes = 0;
        for (const ForceEntry& f : zone.second) {
            const int cost = 8 + 2 * f.value.size();
            if (!packet.isEmpty() && bytes + cost > kPacketBytes) {
                preparedPackets.append(packet);
                packet.clear();
                bytes = 0;
            }
            packet.append(f);
            bytes += cost;
        }
        if (!packet.isEmpty())
            preparedPackets.append(packet);
    }
    int count = qMin(preparedPackets.size(), 127);
    if (takeFault(PlcFault::ForcePacketsZero))
        count = 0;
    else if (takeFault(PlcFault::ForcePackets200))
        count = 200;
    return reply(0x14, QByteArray(1, char(count)));
}

// 0x13: packet index u8 -> index, zone code, entry count u16, entries.
UdapReply SimPlc::forcePacket(const QByteArray& p)
{
    const uint8_t cmd = 0x13;
    if (p.size() != 2)
        return refused(cmd);
    const int index = uint8_t(p.at(1));
    if (index >= preparedPackets.size())
        return refused(cmd);
    const QList<ForceEntry>& packet = preparedPackets.at(index);
    QByteArray body(1, char(index));
    body.append(char(packet.first().zone));
    appendLe16(body, uint16_t(packet.size()));
    for (const ForceEntry& f : packet) {
        put32(body, f.address);
        put32(body, uint32_t(f.value.size()));
        body.append(f.value);
        body.append(f.mask);
    }
    return reply(cmd, body);
}

} // namespace DeviceSim
