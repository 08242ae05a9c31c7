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

} // namespace DeviceSim
