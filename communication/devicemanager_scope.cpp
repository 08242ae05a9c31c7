#include "devicemanager_p.h"

#include "lanlinker.h"
#include "socketlinks.h"
#include "uartlinker.h"

#include <vector>

namespace TarselMonitor {

namespace {

constexpr ulong kConverterScopeRate = 750000;
constexpr ulong kConverterNormalRate = 115200;

} // namespace

bool DeviceManager::entryScopeMode(bool on)
{
    if (device.linkType != DeviceBase::LINK_UART)
        return true;
    UartLinker* link = getUartLinkInstance();
    if (!link || !link->hasHandle())
        return false;
    scopeMode = on;
    if (device.uartMark.deviceType != DeviceBase::MODEL_VFD)
        return true;
    const ulong rate = on ? kConverterScopeRate : kConverterNormalRate;
    if (!link->setBaudrate(rate))
        return false;
    changeDevice([&](DeviceBaseInfo& d) { d.baudRate = uint32_t(rate); });
    return true;
}

int DeviceManager::readScopeData(ScopeBaseFrame& out, CommandBaseFrame& command, bool& gotBlock, bool& second,
                                 bool& third)
{
    if (device.linkType == DeviceBase::LINK_LAN) {
        second = false;
        third = false;
        if (!lanLinker) {
            gotBlock = false;
            return DeviceBase::ERR_NOT_CONNECTED;
        }
        return readLanScopeData(out, device.protocolType, gotBlock);
    }
    if (device.linkType == DeviceBase::LINK_UART && scopeMode && uartLinker && uartLinker->hasHandle())
        return readUartScopeData(out, command, gotBlock, second, third);
    gotBlock = second = third = false;
    return DeviceBase::ERR_OK;
}

int DeviceManager::readUartScopeData(ScopeBaseFrame& out, CommandBaseFrame& command, bool& gotBlock,
                                     bool& second, bool& third)
{
    // Serial streams are framed by the program's own acquisition threads;
    // only the PLC path would read here, and it has nothing to do.
    if (device.uartMark.deviceType == DeviceBase::MODEL_PLC && getUartLinkInstance()) {
        readScopeDataFromUartPLC(uartLinker.get(), out, command, gotBlock, second, third);
        return DeviceBase::ERR_OK;
    }
    gotBlock = second = third = false;
    return DeviceBase::ERR_OK;
}

void DeviceManager::readScopeDataFromUartPLC(UartLinker*, ScopeBaseFrame&, CommandBaseFrame&, bool&, bool&, bool&)
{
}

int DeviceManager::readLanScopeData(ScopeBaseFrame& out, const PROTOCOLTYPE& protocol, bool& gotBlock)
{
    int attempts = readRetryCounts[1];
    std::vector<char> buffer(size_t(readMaxLengths[1]), 0);
    ulong total = 0;
    lanLinker->setDeviceInfo(device);
    gotBlock = false;
    while (attempts > 0) {
        ulong got = ulong(buffer.size()) - total;
        if (got == 0)
            break;
        lanLinker->readBytesInScope(buffer.data() + total, got, protocol);
        if (got == 0)
            break;
        total += got;
        if (DeviceBase::check_lan_command(buffer.data(), uint(total), DeviceBase::UDAP_TCP, DeviceBase::COMMAND_UDAP)) {
            CommandBaseFrame frame;
            frame.toStruct(buffer.data(), int(total), DeviceBase::UDAP_TCP, DeviceBase::COMMAND_UDAP);
            if (frame.data.size() >= 2) {
                gotBlock = true;
                out.frameType = 1;
                out.headWord = int16_t(uint8_t(frame.data.at(0)) | (uint8_t(frame.data.at(1)) << 8));
                out.data = frame.data.mid(2);
                out.errorCode = 0;
                return DeviceBase::ERR_OK;
            }
        }
        --attempts;
    }
    lanLinker->closeScopeLinker();
    return DeviceBase::ERR_TIMEOUT;
}

bool DeviceManager::initScopeUdpsocket()
{
    if (DeviceManager* scan = getScanInstance())
        scan->closeScanUdpSocket();
    closeScanUdpSocket();
    scopeSocket.reset(new UdpLink(QString(), 0, scopeUdpPort()));
    return scopeSocket->bindLocal();
}

void DeviceManager::closeUdpScopeSocket()
{
    if (scopeSocket)
        scopeSocket->closeSocket();
}

int DeviceManager::parseUdpScopeDatagram(const QByteArray& d, QList<ScopeBaseFrame>& out)
{
    if (d.size() < 13)
        return 0;
    const ulong payload = detail::readLe32(d.constData() + 7);
    if (payload > ulong(d.size() - 13))
        return 0;
    const int frameSize = int(payload) + 13;
    const int frames = d.size() / frameSize;
    int added = 0;
    for (int f = 0; f < frames; ++f) {
        const char* p = d.constData() + f * frameSize;
        const auto* b = reinterpret_cast<const uint8_t*>(p);
        // Every frame of the datagram in full network form, same length.
        if (b[0] != 0xA5 || b[1] != 0xA5 || b[frameSize - 2] != 0xA5 || b[frameSize - 1] != 0xA5)
            continue;
        const ulong own = detail::readLe32(p + 7);
        if (own != payload || b[3] != DeviceBase::UDAP_SCOPE || payload < 5 || b[11] != 0x23)
            continue;
        ScopeBaseFrame frame;
        frame.frameType = 1;
        frame.headWord = int16_t(b[12] | (b[13] << 8));
        frame.data = QByteArray(p + 11 + 5, int(payload) - 5);
        frame.errorCode = 0;
        out.append(frame);
        ++added;
    }
    return added;
}

bool DeviceManager::readUdpScopeData(QList<ScopeBaseFrame>& out)
{
    if (!scopeSocket || !scopeSocket->isBound())
        return false;
    const QString from = QString::fromStdString(device.ipAddress);
    bool any = false;
    for (;;) {
        QString sender;
        const QByteArray d = scopeSocket->receiveOne(0, 65536, &sender);
        if (d.isEmpty())
            break;
        any = true;
        // Only the streaming device's data count.
        if (!from.isEmpty() && sender != from)
            continue;
        parseUdpScopeDatagram(d, out);
    }
    return any;
}

} // namespace TarselMonitor
