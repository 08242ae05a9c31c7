#include "driveparameterlink.h"

#include "commcontroller.h"
#include "devicemanager.h"

#include <QMutexLocker>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

QByteArray DriveParameterLink::be16(quint16 value)
{
    QByteArray out(2, '\0');
    out[0] = char(value >> 8);
    out[1] = char(value & 0xFF);
    return out;
}

DriveParameterLink::~DriveParameterLink()
{
    const QString name = deviceName();
    if (!name.isEmpty() && ZELDebugger::CommController::sm_pInstance)
        clearAllCommandByCaller(name);
}

void DriveParameterLink::setDeviceName(const QString& name)
{
    QMutexLocker locker(&m_dataLock);
    m_deviceName = name;
}

QString DriveParameterLink::deviceName() const
{
    QMutexLocker locker(&m_dataLock);
    return m_deviceName;
}

bool DriveParameterLink::refreshLinkInfo()
{
    const auto manager = TarselMonitor::DeviceManager::getInstance(deviceName());
    if (!manager)
        return false;
    setLinkInfo(manager->getDeviceInfo());
    return true;
}

void DriveParameterLink::setLinkInfo(const TarselMonitor::DeviceBase::DeviceBaseInfo& info)
{
    QMutexLocker locker(&m_dataLock);
    m_linkInfo = info;
}

int DriveParameterLink::protocolType() const
{
    QMutexLocker locker(&m_dataLock);
    return int(m_linkInfo.protocolType);
}

DriveParameterLink::Frame DriveParameterLink::buildRequest(quint8 function, const QByteArray& payload) const
{
    QMutexLocker locker(&m_dataLock);
    return requestFor(m_linkInfo, function, payload);
}

DriveParameterLink::Frame DriveParameterLink::requestFor(const DeviceBase::DeviceBaseInfo& link, quint8 function,
                                                         const QByteArray& payload)
{
    Frame request;
    request.commandCode = function;
    if (link.protocolType == DeviceBase::MODBUS_TCP) {
        request.tcpFunction = function;
        request.tcpUnitId = 0; // the page's one "Common" page
    } else {
        request.rtuFunction = function;
        request.rtuAddress = link.slaveAddress;
    }
    request.data = payload;
    request.dataLength = payload.size();
    return request;
}

bool DriveParameterLink::commandOperat(const Frame& request, Frame& reply)
{
    const int protocol = protocolType();
    if (protocol != DeviceBase::MODBUS_RTU && protocol != DeviceBase::MODBUS_TCP)
        return false;
    QMutexLocker locker(&m_linkMutex);
    DeviceBase::ErrorType error = DeviceBase::ErrorType(255);
    const qint64 id = groupAndSendSync(deviceName(), request, error, reply, ZELDebugger::CommandPriority(0), false,
                                       true);
    return id != -1 && error == DeviceBase::ERR_OK && !reply.data.isEmpty();
}

bool DriveParameterLink::readRegisters(quint16 address, int count, QByteArray& bytes)
{
    Frame reply;
    if (!commandOperat(buildRequest(3, be16(address) + be16(quint16(count))), reply))
        return false;
    const QByteArray& data = reply.data;
    if (quint8(data.at(0)) != data.size() - 1 || data.size() - 1 != count * 2)
        return false;
    bytes = data.mid(1);
    return true;
}

bool DriveParameterLink::writeRegister(quint16 address, const QByteArray& twoBytes)
{
    if (twoBytes.size() != 2)
        return false;
    const QByteArray payload = be16(address) + twoBytes;
    Frame reply;
    if (!commandOperat(buildRequest(6, payload), reply))
        return false;
    // A reply that does not echo the request confirms nothing.
    return reply.data.size() >= 4 && reply.data.left(4) == payload;
}

bool DriveParameterLink::writeRegisters(quint16 address, const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() % 2 != 0 || bytes.size() > 246)
        return false;
    const quint16 registers = quint16(bytes.size() / 2);
    const QByteArray payload = be16(address) + be16(registers) + QByteArray(1, char(bytes.size())) + bytes;
    Frame reply;
    if (!commandOperat(buildRequest(16, payload), reply))
        return false;
    return reply.data.size() >= 4 && reply.data.left(4) == be16(address) + be16(registers);
}

bool DriveParameterLink::writeValue(quint16 address, const QByteArray& bytes)
{
    return bytes.size() == 2 ? writeRegister(address, bytes) : writeRegisters(address, bytes);
}

bool DriveParameterLink::readCounts(DriveDirectoryCounts& counts)
{
    quint16 words[3] = {0, 0, 0};
    const quint16 registers[3] = {DriveParameterDirectory::GroupCountRegister,
                                  DriveParameterDirectory::GroupOffsetRegister,
                                  DriveParameterDirectory::RangeCountRegister};
    for (int i = 0; i < 3; ++i) {
        QByteArray bytes;
        if (!readRegisters(registers[i], 1, bytes))
            return false;
        words[i] = quint16((quint8(bytes.at(0)) << 8) | quint8(bytes.at(1)));
    }
    const DriveDirectoryCounts read = DriveDirectoryCounts::fromRegisters(words[0], words[1], words[2]);
    if (!read.isValid())
        return false;
    counts = read;
    return true;
}

bool DriveParameterLink::readGroupName(int group, QString& name)
{
    QByteArray bytes;
    if (!readRegisters(DriveParameterDirectory::groupNameAddress(group), DriveParameterDirectory::GroupNameRegisters,
                       bytes))
        return false;
    name = DriveParameterDirectory::decodeGroupName(bytes);
    return true;
}

bool DriveParameterLink::readLastIndex(const DriveDirectoryCounts& counts, int group, int& lastIndex)
{
    QByteArray bytes;
    if (!readRegisters(DriveParameterDirectory::lastIndexAddress(counts, group), 1, bytes))
        return false;
    const int value = (quint8(bytes.at(0)) << 8) | quint8(bytes.at(1));
    lastIndex = qMin(value, int(DriveParameterDirectory::MaxParameterIndex));
    return true;
}

std::optional<DriveParamEntry> DriveParameterLink::readDescription(int group, int index)
{
    Frame reply;
    const quint16 address = DriveParameterDirectory::descriptionAddress(group, index);
    if (!commandOperat(buildRequest(3, be16(address) + be16(DriveParameterDirectory::DescriptionRegisters)), reply))
        return std::nullopt;
    return DriveParameterDirectory::parseDescriptionBlock(reply.data);
}

bool DriveParameterLink::readSetFrequency(quint16& raw)
{
    QByteArray bytes;
    if (!readRegisters(DriveParameterDirectory::SetFrequencyRegister, 1, bytes))
        return false;
    raw = quint16((quint8(bytes.at(0)) << 8) | quint8(bytes.at(1)));
    return true;
}

bool DriveParameterLink::writeSetFrequency(quint16 raw)
{
    return writeRegister(DriveParameterDirectory::SetFrequencyRegister, be16(raw));
}

bool DriveParameterLink::probe()
{
    QByteArray bytes;
    return readRegisters(DriveParameterDirectory::ProbeRegister, 1, bytes);
}

void DriveParameterLink::handleData(TarselMonitor::DeviceBase::ErrorType, qint64, const Frame&)
{
    // Every request of the page waits for its own reply.
}

} // namespace ZELStudio
