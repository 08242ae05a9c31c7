#include "simconfigmemory.h"

namespace DeviceSim {

namespace {

constexpr uint8_t kOk = 1;
constexpr uint8_t kRefused = 3;

} // namespace

std::shared_ptr<SimConfigMemory> SimConfigMemory::install(SimDevice& device, int size)
{
    std::shared_ptr<SimConfigMemory> memory(new SimConfigMemory(size));
    std::weak_ptr<SimConfigMemory> weak = memory;
    for (int sub : {kStart, kEnd, kWrite, kRead}) {
        device.setUdapHandler(kGroup, sub, [weak](const UdapFrame& request, Transport) {
            if (auto self = weak.lock())
                return self->handle(request);
            UdapReply gone;
            gone.status = 2;
            return gone;
        });
    }
    auto system = [weak](const UdapFrame& request, Transport) {
        if (auto self = weak.lock())
            return self->handleSystem(request);
        UdapReply gone;
        gone.status = 2;
        return gone;
    };
    for (int sub : {0x50, 0x51, 0x52, 0x53, 0x56})
        device.setUdapHandler(kGroup, sub, system);
    for (int sub : {0x03, 0x04})
        device.setUdapHandler(kNetworkGroup, sub, system);
    device.attachModel(memory);
    return memory;
}

QByteArray SimConfigMemory::bytes(uint32_t address, int length) const
{
    QMutexLocker lock(&mutex);
    if (qint64(address) + length > image.size())
        return QByteArray();
    return image.mid(int(address), length);
}

void SimConfigMemory::setBytes(uint32_t address, const QByteArray& data)
{
    QMutexLocker lock(&mutex);
    if (qint64(address) + data.size() <= image.size())
        image.replace(int(address), data.size(), data);
}

void SimConfigMemory::failNext(uint8_t status, int count, uint8_t subCommand)
{
    QMutexLocker lock(&mutex);
    failStatus = status;
    failCount = count;
    failSub = subCommand;
}

void SimConfigMemory::failWriteAt(uint8_t status, uint32_t address)
{
    QMutexLocker lock(&mutex);
    failAtArmed = true;
    failAtAddress = address;
    failAtStatus = status;
}

void SimConfigMemory::setReplyAddressDelta(int delta)
{
    QMutexLocker lock(&mutex);
    addressDelta = delta;
}

void SimConfigMemory::setReplyLengthDelta(int delta)
{
    QMutexLocker lock(&mutex);
    lengthDelta = delta;
}

void SimConfigMemory::setMissingDataBytes(int missing)
{
    QMutexLocker lock(&mutex);
    missingBytes = missing;
}

QList<ConfigRequest> SimConfigMemory::requests() const
{
    QMutexLocker lock(&mutex);
    return log;
}

void SimConfigMemory::clearRequests()
{
    QMutexLocker lock(&mutex);
    log.clear();
}

UdapReply SimConfigMemory::handle(const UdapFrame& request)
{
    const QByteArray& p = request.payload;
    QMutexLocker lock(&mutex);
    ConfigRequest record;
    record.subCommand = request.serviceCode();
    UdapReply reply;
    reply.payload = QByteArray(1, char(record.subCommand));
    const bool addressed = record.subCommand == kWrite || record.subCommand == kRead;
    if (addressed) {
        if (p.size() < 9) {
            record.malformed = true;
        } else {
            record.address = le32(p, 1);
            record.length = le32(p, 5);
            if (record.subCommand == kWrite) {
                record.data = p.mid(9);
                record.malformed = record.data.size() != int(record.length);
            } else {
                record.malformed = p.size() != 9;
            }
        }
        if (!record.malformed && qint64(record.address) + qint64(record.length) > image.size())
            record.malformed = true;
    } else if (p.size() != 1) {
        record.malformed = true;
    }
    log.append(record);
    if (log.size() > 4096)
        log.removeFirst();

    if (failAtArmed && record.subCommand == kWrite && record.address == failAtAddress) {
        failAtArmed = false;
        reply.status = failAtStatus;
        return reply;
    }
    if (failCount != 0 && (failSub == 0 || failSub == record.subCommand)) {
        if (failCount > 0)
            --failCount;
        reply.status = failStatus;
        return reply;
    }
    if (record.malformed) {
        reply.status = kRefused;
        return reply;
    }
    reply.status = kOk;
    if (record.subCommand == kWrite) {
        image.replace(int(record.address), record.data.size(), record.data);
    } else if (record.subCommand == kRead) {
        appendLe32(reply.payload, uint32_t(qint64(record.address) + addressDelta));
        appendLe32(reply.payload, uint32_t(qint64(record.length) + lengthDelta));
        const int count = qMax(0, int(record.length) - missingBytes);
        reply.payload += image.mid(int(record.address), count);
    }
    return reply;
}

QDateTime SimConfigMemory::clockUtc() const
{
    QMutexLocker lock(&mutex);
    return clockBase;
}

void SimConfigMemory::setClockUtc(const QDateTime& utc)
{
    QMutexLocker lock(&mutex);
    clockBase = utc.toUTC();
}

QByteArray SimConfigMemory::lastClockWrite() const
{
    QMutexLocker lock(&mutex);
    return clockWrite;
}

uint8_t SimConfigMemory::zoneByte() const
{
    QMutexLocker lock(&mutex);
    return zone;
}

void SimConfigMemory::setZoneByte(uint8_t value)
{
    QMutexLocker lock(&mutex);
    zone = value;
}

void SimConfigMemory::setMac(const QByteArray& six)
{
    QMutexLocker lock(&mutex);
    mac = six;
}

QByteArray SimConfigMemory::network() const
{
    QMutexLocker lock(&mutex);
    return net;
}

void SimConfigMemory::setNetwork(const QByteArray& twelve)
{
    QMutexLocker lock(&mutex);
    net = twelve;
}

void SimConfigMemory::setNetworkEcho(const QByteArray& twelve)
{
    QMutexLocker lock(&mutex);
    netEcho = twelve;
}

void SimConfigMemory::setSystemFault(uint8_t group, uint8_t command, const SystemFault& fault)
{
    QMutexLocker lock(&mutex);
    systemFaults.insert((int(group) << 8) | command, fault);
}

QList<int> SimConfigMemory::systemRequests() const
{
    QMutexLocker lock(&mutex);
    return systemLog;
}

UdapReply SimConfigMemory::handleSystem(const UdapFrame& request)
{
    const QByteArray& p = request.payload;
    QMutexLocker lock(&mutex);
    const uint8_t command = request.serviceCode();
    const int code = (int(request.command) << 8) | command;
    systemLog.append(code);
    UdapReply reply;
    reply.payload = QByteArray(1, char(command));
    const SystemFault fault = systemFaults.value(code);
    if (fault.kind == SystemFault::Silent) {
        reply.silent = true;
        return reply;
    }
    if (fault.kind == SystemFault::Status) {
        reply.status = fault.status;
        return reply;
    }
    bool wellFormed = true;
    switch (code) {
    case 0x4050: {
        const QDateTime now = clockBase;
        wellFormed = p.size() == 1;
        reply.payload.append(char(now.date().year() - 2000));
        reply.payload.append(char(now.date().month()));
        reply.payload.append(char(now.date().day()));
        reply.payload.append(char(now.time().hour()));
        reply.payload.append(char(now.time().minute()));
        reply.payload.append(char(now.time().second()));
        break;
    }
    case 0x4051:
        wellFormed = p.size() == 8;
        if (wellFormed) {
            clockWrite = p.mid(1);
            clockBase = QDateTime(QDate(2000 + uint8_t(p.at(1)), uint8_t(p.at(2)), uint8_t(p.at(3))),
                                  QTime(uint8_t(p.at(4)), uint8_t(p.at(5)), uint8_t(p.at(6))), Qt::UTC);
        }
        break;
    case 0x4052:
        wellFormed = p.size() == 1;
        reply.payload.append(char(zone));
        break;
    case 0x4053:
        wellFormed = p.size() == 2;
        if (wellFormed)
            zone = uint8_t(p.at(1));
        break;
    case 0x4056:
        wellFormed = p.size() == 1;
        reply.payload.append(mac);
        break;
    case 0x4103:
        wellFormed = p.size() == 1;
        reply.payload.append(net);
        break;
    case 0x4104:
        wellFormed = p.size() == 13;
        if (wellFormed) {
            net = netEcho.size() == 12 ? netEcho : p.mid(1);
            reply.payload.append(net);
        }
        break;
    default:
        wellFormed = false;
    }
    if (!wellFormed) {
        reply.status = kRefused;
        reply.payload.truncate(1);
        return reply;
    }
    if (fault.kind == SystemFault::Short)
        reply.payload.truncate(fault.keep);
    return reply;
}

} // namespace DeviceSim
