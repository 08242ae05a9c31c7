#include "lanlinker.h"

#include <algorithm>

namespace TarselMonitor {

namespace {

QString addressOf(const DeviceBase::DeviceBaseInfo& info)
{
    return QString::fromStdString(info.ipAddress);
}

template <typename Link>
void replaceIfOther(std::unique_ptr<Link>& link, const QString& address, uint16_t port)
{
    if (link && (link->getAddress() != address || link->getPort() != port))
        link.reset();
}

} // namespace

LanLinker::LanLinker(QObject* parent) : LinkerBase(parent) {}

LanLinker::~LanLinker() = default;

void LanLinker::setDeviceInfo(const DeviceBase::DeviceBaseInfo& info)
{
    device = info;
    protocolType = info.protocolType;
}

void LanLinker::ensureRecords(const DeviceBase::PROTOCOLTYPE& protocol)
{
    const QString address = addressOf(device);
    switch (protocol) {
    case DeviceBase::UDAP_TCP:
        replaceIfOther(udapTcp, address, uint16_t(device.udapTcpPort));
        if (!udapTcp)
            udapTcp = std::make_unique<TcpClientLink>(address, uint16_t(device.udapTcpPort));
        break;
    case DeviceBase::UDAP_UDP:
        if (udapUdp && (udapUdp->getAddress() != address || udapUdp->getPort() != device.lanPort
                        || udapUdp->getLocalPort() != device.lanPort))
            udapUdp.reset();
        if (!udapUdp)
            udapUdp = std::make_unique<UdpLink>(address, uint16_t(device.lanPort), uint16_t(device.lanPort));
        break;
    case DeviceBase::MODBUS_TCP:
    case DeviceBase::MODBUS_ASCII:
        replaceIfOther(modbusLink, address, uint16_t(device.lanPort));
        if (!modbusLink)
            modbusLink = std::make_unique<TcpClientLink>(address, uint16_t(device.lanPort));
        break;
    default:
        break;
    }
}

bool LanLinker::isOpen(const DeviceBase::PROTOCOLTYPE& protocol)
{
    ensureRecords(protocol);
    switch (protocol) {
    case DeviceBase::UDAP_TCP: return udapTcp->isLinked();
    case DeviceBase::UDAP_UDP: return udapUdp->isBound();
    case DeviceBase::MODBUS_TCP:
    case DeviceBase::MODBUS_ASCII: return modbusLink->isLinked();
    default: return false;
    }
}

bool LanLinker::connectionLost(const DeviceBase::PROTOCOLTYPE& protocol)
{
    ensureRecords(protocol);
    switch (protocol) {
    case DeviceBase::UDAP_TCP: return udapTcp->wasLost();
    case DeviceBase::MODBUS_TCP:
    case DeviceBase::MODBUS_ASCII: return modbusLink->wasLost();
    default: return false;
    }
}

bool LanLinker::ensureConnected(const DeviceBase::PROTOCOLTYPE& protocol)
{
    ensureRecords(protocol);
    switch (protocol) {
    case DeviceBase::UDAP_TCP: return udapTcp->linkServer(500);
    case DeviceBase::UDAP_UDP: return udapUdp->bindLocal();
    case DeviceBase::MODBUS_TCP:
    case DeviceBase::MODBUS_ASCII: return modbusLink->linkServer(500);
    default: return false;
    }
}

bool LanLinker::open(const DeviceBase::DeviceBaseInfo& info, const DeviceBase::PROTOCOLTYPE& protocol)
{
    setDeviceInfo(info);
    return ensureConnected(protocol);
}

bool LanLinker::close(const DeviceBase::COMMANDTYPE& type)
{
    if (type == DeviceBase::COMMAND_UDAP) {
        if (udapTcp)
            udapTcp->linkClose();
        if (scopeUdp)
            scopeUdp->closeSocket();
    } else {
        if (modbusLink)
            modbusLink->linkClose();
        if (udapUdp)
            udapUdp->closeSocket();
    }
    return true;
}

bool LanLinker::closeAll()
{
    close(DeviceBase::COMMAND_UDAP);
    close(DeviceBase::COMMAND_MODBUS);
    return true;
}

void LanLinker::ReadAllToClearCache()
{
    if (udapTcp)
        udapTcp->discardPending();
    if (modbusLink)
        modbusLink->discardPending();
    if (udapUdp) {
        while (!udapUdp->receiveOne(0, 65536).isEmpty()) {
        }
    }
}

ulong LanLinker::writeBytes(char* data, ulong length, DeviceBase::PROTOCOLTYPE protocol,
                            DeviceBase::COMMANDTYPE)
{
    if (!isOpen(protocol))
        return 0;
    LinkerBase::write(data, length);
    switch (protocol) {
    case DeviceBase::UDAP_TCP: return udapTcp->sendData(data, length);
    case DeviceBase::UDAP_UDP: return udapUdp->sendTo(data, length);
    case DeviceBase::MODBUS_TCP:
    case DeviceBase::MODBUS_ASCII: return modbusLink->sendData(data, length);
    default: return 0;
    }
}

void LanLinker::readBytes(char* out, ulong& length, DeviceBase::PROTOCOLTYPE protocol,
                          DeviceBase::COMMANDTYPE)
{
    const int room = int(std::min<ulong>(length, 1u << 30));
    length = 0;
    if (room <= 0 || !isOpen(protocol))
        return;
    switch (protocol) {
    // TCP replies go straight into the caller's buffer.
    case DeviceBase::UDAP_TCP: length = ulong(udapTcp->recvInto(out, room, 100)); break;
    case DeviceBase::MODBUS_TCP:
    case DeviceBase::MODBUS_ASCII: length = ulong(modbusLink->recvInto(out, room, 100)); break;
    case DeviceBase::UDAP_UDP: {
        const QByteArray got = udapUdp->receiveLatest(100, room, addressOf(device));
        std::copy(got.constBegin(), got.constEnd(), out);
        length = ulong(got.size());
        break;
    }
    default: return;
    }
    LinkerBase::read(out, length);
}

void LanLinker::readBytesInScope(char* out, ulong& length, DeviceBase::PROTOCOLTYPE protocol)
{
    const int room = int(std::min<ulong>(length, 1u << 30));
    length = 0;
    QByteArray got;
    if (protocol == DeviceBase::UDAP_TCP || protocol == DeviceBase::MODBUS_TCP
        || protocol == DeviceBase::MODBUS_ASCII) {
        ensureRecords(DeviceBase::UDAP_TCP);
        if (!udapTcp->linkServer(500))
            return;
        got = udapTcp->recvData(100, kMaxScopeChunk + 1);
        if (got.size() > kMaxScopeChunk || got.size() > room)
            return;   // more than one read may take: dropped
    } else if (protocol == DeviceBase::UDAP_UDP) {
        const QString address = addressOf(device);
        if (scopeUdp && scopeUdp->getLocalPort() != device.udapTcpPort)
            scopeUdp.reset();
        if (!scopeUdp)
            scopeUdp = std::make_unique<UdpLink>(address, uint16_t(device.udapTcpPort),
                                                 uint16_t(device.udapTcpPort));
        if (!scopeUdp->bindLocal())
            return;
        got = scopeUdp->receiveOne(100, room);
    } else {
        return;
    }
    std::copy(got.constBegin(), got.constEnd(), out);
    length = ulong(got.size());
    LinkerBase::read(out, length);
}

bool LanLinker::compareConnectInfo(const DeviceBase::PROTOCOLTYPE& protocol,
                                   const DeviceBase::DeviceBaseInfo& info) const
{
    const QString address = addressOf(info);
    switch (protocol) {
    case DeviceBase::UDAP_TCP:
        return udapTcp && udapTcp->getAddress() == address && udapTcp->getPort() == info.udapTcpPort;
    case DeviceBase::UDAP_UDP:
        return udapUdp && udapUdp->getAddress() == address && udapUdp->getPort() == info.lanPort;
    case DeviceBase::MODBUS_TCP:
    case DeviceBase::MODBUS_ASCII:
        return modbusLink && modbusLink->getAddress() == address && modbusLink->getPort() == info.lanPort;
    default:
        return false;
    }
}

void LanLinker::closeProtocolLinker()
{
    if (modbusLink)
        modbusLink->linkClose();
}

void LanLinker::closeScopeLinker()
{
    if (udapTcp)
        udapTcp->linkClose();
}

} // namespace TarselMonitor
