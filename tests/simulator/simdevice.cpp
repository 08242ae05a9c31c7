#include "simdevice.h"

#include <chrono>

#include <QCryptographicHash>
#include <QList>
#include <QThread>

namespace DeviceSim {

namespace {

QByteArray fixed(const QByteArray& text, int size)
{
    QByteArray out = text.left(size);
    out.append(QByteArray(size - out.size(), '\0'));
    return out;
}

uint32_t handlerKey(uint8_t command, int service) { return (uint32_t(command) << 16) | uint32_t(service + 1); }

ModbusReply exception(uint8_t function, uint8_t code)
{
    ModbusReply r;
    r.function = uint8_t(function | 0x80);
    r.data = QByteArray(1, char(code));
    return r;
}

} // namespace

Identity identityOf(DeviceKind kind)
{
    Identity id;
    id.deviceType = int8_t(kind);
    switch (kind) {
    case DeviceKind::Converter:
        id.modelName = "VF300-2R2G";     // VF300
        id.serialNumber = "SN-VF-0001";
        break;
    case DeviceKind::Servo:
        break;                           // SIM-SERVO-100: RX7T-MQ
    case DeviceKind::Plc:
        id.modelName = "VP500-16T";      // VP500
        id.serialNumber = "SN-VP-0001";
        break;
    case DeviceKind::MotionControl:
        id.modelName = "VM600-8A";       // VM600
        id.serialNumber = "SN-VM-0001";
        break;
    }
    return id;
}

SimDevice::SimDevice() { installDefaults(); }

void SimDevice::installDefaults()
{
    // Identity: group 0x40 with service code 0 (standard) or 1 (extended).
    for (int service : {0, 1}) {
        setUdapHandler(0x40, service, [this](const UdapFrame& request, Transport) {
            UdapReply r;
            r.payload = identityPayload(request.serviceCode());
            return r;
        });
    }
    setUdapHandler(0x51, -1, [this](const UdapFrame& request, Transport) { return downloadStep(request); });
    setUdapHandler(0x50, -1, [this](const UdapFrame& request, Transport) { return uploadStep(request); });
    for (uint8_t function : {3, 4, 6, 16})
        setModbusHandler(function, [this](const ModbusFrame& r) { return registerReply(r); });
    setTextCommand("INFO", [this](const QByteArray&) {
        const Identity id = identity();
        return QByteArray("Drive model number: ") + id.modelName + "\r\nProduct S/N: " + id.serialNumber
               + "\r\nFirmware Version: " + id.firmwareVersion;
    });
}

Identity SimDevice::identity() const
{
    QMutexLocker lock(&mutex);
    return ident;
}

void SimDevice::setIdentity(const Identity& identity)
{
    QMutexLocker lock(&mutex);
    ident = identity;
}

uint8_t SimDevice::stationAddress() const
{
    QMutexLocker lock(&mutex);
    return station;
}

void SimDevice::setStationAddress(uint8_t address)
{
    QMutexLocker lock(&mutex);
    station = address;
}

void SimDevice::setRequiredBaudRate(unsigned rate)
{
    QMutexLocker lock(&mutex);
    requiredBaud = rate;
}

unsigned SimDevice::requiredBaudRate() const
{
    QMutexLocker lock(&mutex);
    return requiredBaud;
}

uint16_t SimDevice::registerValue(uint16_t address) const
{
    QMutexLocker lock(&mutex);
    return registers.value(address, 0);
}

void SimDevice::setRegister(uint16_t address, uint16_t value)
{
    QMutexLocker lock(&mutex);
    registers.insert(address, value);
}

void SimDevice::setRegisters(uint16_t start, const QVector<uint16_t>& values)
{
    QMutexLocker lock(&mutex);
    for (int i = 0; i < values.size(); ++i)
        registers.insert(uint16_t(start + i), values.at(i));
}

bool SimDevice::isOwnUnit(uint8_t unit) const
{
    QMutexLocker lock(&mutex);
    return unit == 0 || unit == 255 || unit == station;
}

void SimDevice::addUnit(uint8_t unit)
{
    QMutexLocker lock(&mutex);
    if (!isOwnUnit(unit))
        unitRegisters[unit];
}

uint16_t SimDevice::unitRegisterValue(uint8_t unit, uint16_t address) const
{
    QMutexLocker lock(&mutex);
    return isOwnUnit(unit) ? registers.value(address, 0) : unitRegisters.value(unit).value(address, 0);
}

void SimDevice::setUnitRegisters(uint8_t unit, uint16_t start, const QVector<uint16_t>& values)
{
    QMutexLocker lock(&mutex);
    addUnit(unit);
    QMap<uint16_t, uint16_t>* map = registersOf(unit);
    for (int i = 0; i < values.size(); ++i)
        map->insert(uint16_t(start + i), values.at(i));
}

QMap<uint16_t, uint16_t>* SimDevice::registersOf(uint8_t unit)
{
    QMutexLocker lock(&mutex);
    if (isOwnUnit(unit))
        return &registers;
    const auto it = unitRegisters.find(unit);
    return it == unitRegisters.end() ? nullptr : &it.value();
}

ModbusReply SimDevice::registerReply(const ModbusFrame& request)
{
    switch (request.function) {
    case 3:
    case 4:
        return readRegisters(request);
    case 6:
        return writeRegister(request);
    case 16:
        return writeRegisters(request);
    default:
        return exception(request.function, 1);
    }
}

void SimDevice::setEncryption(bool on)
{
    QMutexLocker lock(&mutex);
    cipherOn = on;
}

bool SimDevice::encryption() const
{
    QMutexLocker lock(&mutex);
    return cipherOn;
}

void SimDevice::setUdapHandler(uint8_t command, int serviceCode, UdapHandler handler)
{
    QMutexLocker lock(&mutex);
    udapHandlers.insert(handlerKey(command, serviceCode), std::move(handler));
}

void SimDevice::setModbusHandler(uint8_t function, ModbusHandler handler)
{
    QMutexLocker lock(&mutex);
    modbusHandlers.insert(function, std::move(handler));
}

void SimDevice::setTextCommand(const QByteArray& word, TextHandler handler)
{
    QMutexLocker lock(&mutex);
    textHandlers.insert(word.toUpper(), std::move(handler));
}

void SimDevice::setTextReply(const QByteArray& word, const QByteArray& lines)
{
    setTextCommand(word, [lines](const QByteArray&) { return lines; });
}

void SimDevice::injectFault(Fault fault, int count, int after)
{
    QMutexLocker lock(&mutex);
    faults.insert(int(fault), FaultState{count, after});
}

void SimDevice::setReplyDelay(int ms)
{
    QMutexLocker lock(&mutex);
    replyDelayMs = qMax(0, ms);
}

int SimDevice::replyDelay() const
{
    QMutexLocker lock(&mutex);
    return replyDelayMs;
}

void SimDevice::delayReply() const
{
    const int ms = replyDelay();
    if (ms > 0)
        QThread::msleep(unsigned(ms));
}

void SimDevice::clearFaults()
{
    QMutexLocker lock(&mutex);
    faults.clear();
    statusOverrideCount = 0;
}

bool SimDevice::takeFault(Fault fault)
{
    QMutexLocker lock(&mutex);
    auto it = faults.find(int(fault));
    if (it == faults.end() || it->count == 0)
        return false;
    if (it->after > 0) {
        --it->after;
        return false;
    }
    if (it->count > 0)
        --it->count;
    return true;
}

void SimDevice::setUdapStatus(uint8_t status, int count)
{
    QMutexLocker lock(&mutex);
    statusOverride = status;
    statusOverrideCount = count;
}

void SimDevice::clearUdapStatus()
{
    QMutexLocker lock(&mutex);
    statusOverrideCount = 0;
}

void SimDevice::setUploadFile(const UploadFile& file)
{
    QMutexLocker lock(&mutex);
    upload = file;
    uploadNotReadyLeft = file.notReadyReplies;
}

DownloadRecord SimDevice::lastDownload() const
{
    QMutexLocker lock(&mutex);
    return download;
}

void SimDevice::setDownloadCheck(DownloadCheck check)
{
    QMutexLocker lock(&mutex);
    downloadCheck = std::move(check);
}

void SimDevice::attachModel(std::shared_ptr<void> model)
{
    QMutexLocker lock(&mutex);
    models.append(std::move(model));
}

qint64 steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QList<RequestRecord> SimDevice::requestLog() const
{
    QMutexLocker lock(&mutex);
    return requests;
}

void SimDevice::clearRequestLog()
{
    QMutexLocker lock(&mutex);
    requests.clear();
}

int SimDevice::requestCount(Transport transport) const
{
    QMutexLocker lock(&mutex);
    return counters.value(int(transport), 0);
}

int SimDevice::totalRequests() const
{
    QMutexLocker lock(&mutex);
    int sum = 0;
    for (int c : counters)
        sum += c;
    return sum;
}

uint8_t SimDevice::lastUdapAddress() const
{
    QMutexLocker lock(&mutex);
    return lastAddress;
}

QByteArray SimDevice::lastTextLine() const
{
    QMutexLocker lock(&mutex);
    return lastLine;
}

void SimDevice::resetCounters()
{
    QMutexLocker lock(&mutex);
    counters.clear();
}

QByteArray SimDevice::identityPayload(uint8_t serviceCode) const
{
    const Identity id = identity();
    QByteArray p;
    p.append(char(serviceCode));
    p.append(char(id.deviceType));
    p.append(fixed(id.version, 4));
    p.append(fixed(id.modelName, 20));
    p.append(fixed(id.serialNumber, 32));
    if (serviceCode == 1)
        p.append(fixed(id.identityExtra, 4));
    p.append(fixed(id.identityWord, 4));
    p.append(char(id.identityByte));
    return p;
}

std::optional<UdapFrame> SimDevice::handleUdap(const UdapFrame& request, Transport transport)
{
    const qint64 received = steadyNowNs();
    UdapHandler handler;
    {
        QMutexLocker lock(&mutex);
        counters[int(transport)]++;
        if (transport == Transport::UdapTcp)
            lastAddress = request.address;
        handler = udapHandlers.value(handlerKey(request.command, request.serviceCode()));
        if (!handler)
            handler = udapHandlers.value(handlerKey(request.command, -1));
    }
    delayReply();
    UdapReply r;
    if (handler) {
        r = handler(request, transport);
    } else {
        r.status = 2;   // unknown command
    }
    QMutexLocker lock(&mutex);
    if (!r.silent && statusOverrideCount != 0) {
        r.status = statusOverride;
        if (statusOverrideCount > 0)
            --statusOverrideCount;
    }
    RequestRecord record;
    record.transport = transport;
    record.command = request.command;
    record.payload = request.payload;
    record.status = r.status;
    record.silent = r.silent;
    record.receivedNs = received;
    requests.append(record);
    if (requests.size() > 4096)
        requests.removeFirst();
    if (r.silent)
        return std::nullopt;
    UdapFrame reply;
    reply.address = request.address;
    reply.command = request.command;
    reply.param1 = request.param1;
    reply.param2 = request.param2;
    reply.status = r.status;
    reply.payload = r.payload;
    return reply;
}

std::optional<ModbusFrame> SimDevice::handleModbus(const ModbusFrame& request, Transport transport)
{
    const qint64 received = steadyNowNs();
    ModbusHandler handler;
    bool unitKnown = true;
    {
        QMutexLocker lock(&mutex);
        counters[int(transport)]++;
        handler = modbusHandlers.value(request.function);
        // A serial line delivers only this station's requests; behind a TCP
        // address only the configured units answer.
        unitKnown = transport != Transport::ModbusTcp || registersOf(request.unit);
    }
    delayReply();
    ModbusReply r;
    if (!unitKnown)
        r.silent = true;
    else
        r = handler ? handler(request) : exception(request.function, 1);
    {
        QMutexLocker lock(&mutex);
        RequestRecord record;
        record.transport = transport;
        record.command = request.function;
        record.payload = request.data;
        record.silent = r.silent;
        record.modbus = true;
        record.station = request.unit;
        record.receivedNs = received;
        requests.append(record);
        if (requests.size() > 4096)
            requests.removeFirst();
    }
    if (r.silent)
        return std::nullopt;
    ModbusFrame reply;
    reply.unit = request.unit;
    reply.function = r.function ? r.function : request.function;
    reply.data = r.data;
    reply.transaction = request.transaction;
    reply.raw = r.raw;
    return reply;
}

void SimDevice::setRawTextCommand(const QByteArray& word, TextHandler handler)
{
    QMutexLocker lock(&mutex);
    rawTextHandlers.insert(word.toUpper(), std::move(handler));
}

QByteArray SimDevice::handleTextRequest(const QByteArray& line)
{
    {
        QMutexLocker lock(&mutex);
        RequestRecord record;
        record.transport = Transport::Text;
        record.payload = line;
        record.receivedNs = steadyNowNs();
        requests.append(record);
        if (requests.size() > 4096)
            requests.removeFirst();
    }
    return handleTextLine(line);
}

QByteArray SimDevice::handleTextLine(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    const QByteArray word = trimmed.split(' ').value(0).toUpper();
    TextHandler handler;
    TextHandler raw;
    {
        QMutexLocker lock(&mutex);
        counters[int(Transport::Text)]++;
        lastLine = trimmed;
        handler = textHandlers.value(word);
        raw = rawTextHandlers.value(word);
    }
    delayReply();
    if (raw)
        return raw(trimmed);
    const QByteArray body = handler ? handler(trimmed) : QByteArray("Unknown command");
    return trimmed + "\r\n" + body + "\r\n-->";
}

// The Modbus limits: at most 125 registers read and 123 written at once,
// and no range past address 65535.
ModbusReply SimDevice::readRegisters(const ModbusFrame& request)
{
    if (request.data.size() != 4)
        return exception(request.function, 3);
    const uint16_t start = be16(request.data, 0);
    const uint16_t count = be16(request.data, 2);
    if (count == 0 || count > 125)
        return exception(request.function, 3);
    if (uint32_t(start) + count > 0x10000)
        return exception(request.function, 2);
    QMutexLocker lock(&mutex);
    const QMap<uint16_t, uint16_t>* map = registersOf(request.unit);
    if (!map)
        return exception(request.function, 2);
    ModbusReply r;
    r.function = request.function;
    r.data.append(char(count * 2));
    for (uint16_t i = 0; i < count; ++i)
        appendBe16(r.data, map->value(uint16_t(start + i), 0));
    return r;
}

ModbusReply SimDevice::writeRegister(const ModbusFrame& request)
{
    if (request.data.size() != 4)
        return exception(request.function, 3);
    QMutexLocker lock(&mutex);
    QMap<uint16_t, uint16_t>* map = registersOf(request.unit);
    if (!map)
        return exception(request.function, 2);
    map->insert(be16(request.data, 0), be16(request.data, 2));
    ModbusReply r;
    r.function = request.function;
    r.data = request.data;
    return r;
}

ModbusReply SimDevice::writeRegisters(const ModbusFrame& request)
{
    if (request.data.size() < 5)
        return exception(request.function, 3);
    const uint16_t start = be16(request.data, 0);
    const uint16_t count = be16(request.data, 2);
    if (count == 0 || count > 123 || uint8_t(request.data.at(4)) != count * 2
        || request.data.size() != 5 + count * 2)
        return exception(request.function, 3);
    if (uint32_t(start) + count > 0x10000)
        return exception(request.function, 2);
    QMutexLocker lock(&mutex);
    QMap<uint16_t, uint16_t>* map = registersOf(request.unit);
    if (!map)
        return exception(request.function, 2);
    for (uint16_t i = 0; i < count; ++i)
        map->insert(uint16_t(start + i), be16(request.data, 5 + 2 * i));
    ModbusReply r;
    r.function = request.function;
    r.data = request.data.left(4);
    return r;
}

UdapReply SimDevice::downloadStep(const UdapFrame& request)
{
    const QByteArray& p = request.payload;
    UdapReply r;
    const uint8_t sub = request.serviceCode();
    QMutexLocker lock(&mutex);
    auto ask = [&](uint16_t index) {
        r.payload.append(char(0xA1));
        r.payload.append(downloadToken);
        appendLe16(r.payload, index);
    };
    if ((sub == 0xA0 || sub == 0xB0) && p.size() == 103) {
        download = DownloadRecord();
        download.startCode = sub;
        download.kind = uint8_t(p.at(1));
        downloadToken = p.mid(2, 16);
        download.description = p.mid(18, 79);
        download.announcedLength = le32(p, 97);
        download.announcedBlocks = le16(p, 101);
        download.data = QByteArray(int(download.announcedLength), '\0');
        ask(0);
        return r;
    }
    if (sub == 0xA1 && p.size() >= 21 && p.mid(1, 16) == downloadToken) {
        const uint16_t index = le16(p, 19);
        const QByteArray chunk = p.mid(21);
        const int offset = int(index) * 512;
        if (offset + chunk.size() <= download.data.size())
            download.data.replace(offset, chunk.size(), chunk);
        ++download.blockFrames;
        ask(uint16_t(index + 1));
        return r;
    }
    if (sub == 0xAA && p.size() >= 17 && p.mid(1, 16) == downloadToken) {
        ++download.endFrames;
        const bool first = !download.finished;
        download.finished = true;
        r.payload.append(char(0xAA));
        r.payload.append(downloadToken);
        const DownloadCheck check = downloadCheck;
        const DownloadRecord received = download;
        lock.unlock();
        // The check may load the program, so it runs without the lock; an
        // end frame sent again gets the same verdict.
        if (first)
            downloadVerdict = check ? check(received) : 0;
        const bool unconfirmed = takeFault(Fault::EndNotConfirmed);
        r.payload.append(unconfirmed ? char(2) : char(downloadVerdict));
        return r;
    }
    r.status = 3;
    return r;
}

UdapReply SimDevice::uploadStep(const UdapFrame& request)
{
    const QByteArray& p = request.payload;
    UdapReply r;
    const uint8_t sub = request.serviceCode();
    QMutexLocker lock(&mutex);
    const QByteArray content = upload.content;
    if (sub == 0xA0 && p.size() >= 18) {
        uploadToken = p.mid(1, 16);
        r.payload.append(char(0xA0));
        r.payload.append(p.at(17));
        r.payload.append(uploadToken);
        r.payload.append(upload.digestOverride.value_or(QCryptographicHash::hash(content, QCryptographicHash::Md5)));
        r.payload.append(QByteArray(8, '\0'));
        r.payload.append(fixed(upload.name, 48));
        r.payload.append(QByteArray(6, '\0'));
        r.payload.append(uploadNotReadyLeft > 0 ? char(2) : char(0));
        if (uploadNotReadyLeft > 0)
            --uploadNotReadyLeft;
        appendLe32(r.payload, upload.sizeOverride.value_or(uint32_t(content.size())));
        appendLe16(r.payload, upload.blocksOverride.value_or(uint16_t((content.size() + 511) / 512)));
        return r;
    }
    if (sub == 0xA1 && p.size() >= 19 && p.mid(1, 16) == uploadToken) {
        const uint16_t index = le16(p, 17);
        const QByteArray chunk = content.mid(int(index) * 512, 512);
        r.payload.append(char(0xA1));
        r.payload.append(uploadToken);
        appendLe16(r.payload, index);
        appendLe16(r.payload, uint16_t(chunk.size()));
        r.payload.append(chunk);
        return r;
    }
    if (sub == 0xAA && p.size() >= 17) {
        r.payload.append(char(0xAA));
        r.payload.append(uploadToken);
        r.payload.append(char(0));
        return r;
    }
    r.status = 3;
    return r;
}

} // namespace DeviceSim
