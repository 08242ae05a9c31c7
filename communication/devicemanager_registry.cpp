#include "devicemanager_p.h"

#include "lanlinker.h"
#include "socketlinks.h"
#include "uartlinker.h"

#include <QCryptographicHash>

#include <algorithm>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QTextCodec>
#include <QThread>
#include <QUdpSocket>

#include <cstring>
#include <cwchar>

namespace TarselMonitor {

namespace detail {

QMutex& libraryMutex()
{
    static QMutex mutexCloseInst;
    return mutexCloseInst;
}

Registry& registry()
{
    static Registry* r = new Registry;   // outlives every manager
    return *r;
}

bool samePort(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

std::shared_ptr<UartLinker> sharedUartLink(const std::string& portName)
{
    static QMutex poolMutex;
    static auto* pool = new QMap<QString, std::weak_ptr<UartLinker>>;   // outlives every manager
    const QString key = QString::fromStdString(portName).toLower();
    QMutexLocker lock(&poolMutex);
    std::shared_ptr<UartLinker> link = pool->value(key).lock();
    if (!link) {
        link = std::make_shared<UartLinker>();
        link->setPortName(portName);
        pool->insert(key, link);
    }
    return link;
}

} // namespace detail

namespace {

QMutex endpointMutex;
QHostAddress gBroadcastAddress(QHostAddress::Broadcast);
quint16 gScopeUdpPort = 1111;

} // namespace

using detail::libraryMutex;
using detail::registry;

DeviceManager::DeviceManager(const QString& n)
    : name(n), uartLinker(std::make_shared<UartLinker>()), ownLanLinker(QSharedPointer<LanLinker>::create())
{
    DeviceBase::registerMetaTypes();
    DeviceBase marker;   // sets the host byte-order flag of the helpers
    Q_UNUSED(marker);
    lanLinker = ownLanLinker;
}

DeviceManager::~DeviceManager()
{
    if (scanSocket) {
        if (scanSocket->thread() == QThread::currentThread())
            delete scanSocket;
        else
            scanSocket->deleteLater();
    }
}

DeviceManager::Ptr DeviceManager::getInstance(const QString& n)
{
    detail::Registry& r = registry();
    QReadLocker lock(&r.lock);
    return r.managers.value(n);
}

DeviceManager* DeviceManager::getScanInstance()
{
    static DeviceManager* scanInstance = new DeviceManager(QString());
    return scanInstance;
}

bool DeviceManager::bindDevice(const QString& n, const DeviceBaseInfo& info)
{
    QMutexLocker lock(&libraryMutex());
    Ptr manager = getInstance(n);
    if (!manager) {
        manager = Ptr(new DeviceManager(n));
        manager->changeDevice([&](DeviceBaseInfo& d) { d = info; });
        detail::Registry& r = registry();
        QWriteLocker w(&r.lock);
        r.managers.insert(n, manager);
        return true;
    }
    if (info.linkType == DeviceBase::LINK_LAN) {
        manager->lanLinker->closeAll();
        manager->changeDevice([&](DeviceBaseInfo& d) { d = info; });
        manager->lanLinker->setDeviceInfo(info);
        return true;
    }
    if (info.linkType == DeviceBase::LINK_UART) {
        // New settings take effect on the next open; a port this device
        // leaves is closed only when no other device uses it.
        const DeviceBaseInfo before = manager->getDeviceInfo();
        if (before.linkType == DeviceBase::LINK_UART)
            releaseSerialPort(before.portName, manager.data());
        manager->changeDevice([&](DeviceBaseInfo& d) { d = info; });
        return true;
    }
    return true;
}

void DeviceManager::releaseSerialPort(const std::string& portName, const DeviceManager* leaving)
{
    {
        detail::Registry& r = registry();
        QReadLocker lock(&r.lock);
        for (const Ptr& m : r.managers) {
            if (m.data() == leaving)
                continue;
            const DeviceBaseInfo d = m->getDeviceInfo();
            if (d.linkType == DeviceBase::LINK_UART && detail::samePort(d.portName, portName))
                return;
        }
    }
    detail::sharedUartLink(portName)->close(DeviceBase::COMMAND_UDAP);
}

bool DeviceManager::unBindDevice(const QString& n)
{
    QMutexLocker lock(&libraryMutex());
    Ptr manager = getInstance(n);
    if (!manager)
        return true;
    switch (manager->device.linkType) {
    case DeviceBase::LINK_UART:
        releaseSerialPort(manager->device.portName, manager.data());
        break;
    case DeviceBase::LINK_LAN:
        manager->lanLinker->closeAll();
        break;
    default:
        break;
    }
    detail::Registry& r = registry();
    QWriteLocker w(&r.lock);
    r.managers.remove(n);
    return true;   // a caller still holding the manager keeps it alive
}

bool DeviceManager::changeDeviceName(const QString& oldName, const QString& newName)
{
    QMutexLocker lock(&libraryMutex());
    detail::Registry& r = registry();
    QWriteLocker w(&r.lock);
    const auto it = r.managers.constFind(oldName);
    if (it == r.managers.constEnd())
        return false;
    Ptr manager = it.value();
    manager->changeDevice([&](DeviceBaseInfo& d) { d.deviceName = newName.toUtf8().toStdString(); });
    if (oldName == newName)
        return true;
    r.managers.remove(oldName);
    r.managers.insert(newName, manager);
    return true;
}

DeviceManager::Ptr DeviceManager::lanRegister(const DeviceBaseInfo& info)
{
    detail::Registry& r = registry();
    QReadLocker lock(&r.lock);
    for (const Ptr& m : r.managers) {
        const DeviceBaseInfo d = m->getDeviceInfo();
        if (d.ipAddress == info.ipAddress && d.lanPort == info.lanPort && d.udapTcpPort == info.udapTcpPort)
            return m;
    }
    return Ptr();
}

int DeviceManager::linkIndex() const { return device.linkType == DeviceBase::LINK_LAN ? 1 : 0; }

int DeviceManager::sendMaxLength() const { return sendMaxLengths[linkIndex()]; }
int DeviceManager::readMaxLength() const { return readMaxLengths[linkIndex()]; }
int DeviceManager::readRetryCount() const { return readRetryCounts[linkIndex()]; }
int DeviceManager::sendRetryCount() const { return sendRetryCounts[linkIndex()]; }

namespace {

template <typename Apply>
bool withRegistered(const QString& n, Apply apply)
{
    QMutexLocker lock(&libraryMutex());
    DeviceManager::Ptr m = DeviceManager::getInstance(n);
    if (!m)
        return false;
    apply(*m);
    return true;
}

} // namespace

bool DeviceManager::setSendCommandMaxlength(const QString& n, const int& length)
{
    return withRegistered(n, [&](DeviceManager& m) {
        if (m.device.linkType != DeviceBase::LINK_NONE)
            m.sendMaxLengths[m.linkIndex()] = length;
    });
}

bool DeviceManager::setReadCommandMaxlength(const QString& n, const int& length)
{
    return withRegistered(n, [&](DeviceManager& m) {
        // The reader needs room for at least one frame header.
        if (m.device.linkType != DeviceBase::LINK_NONE)
            m.readMaxLengths[m.linkIndex()] = qMax(length, 16);
    });
}

bool DeviceManager::setSendCommandMaxRetryCount(const QString& n, int count)
{
    return withRegistered(n, [&](DeviceManager& m) { m.setSendCommandMaxRetryCount(count); });
}

bool DeviceManager::setReadCommandMaxRetryCount(const QString& n, int count)
{
    return withRegistered(n, [&](DeviceManager& m) { m.setReadCommandMaxRetryCount(count); });
}

int DeviceManager::setSendCommandMaxRetryCount(int count)
{
    if (device.linkType == DeviceBase::LINK_NONE)
        return count;
    sendRetryCounts[linkIndex()] = qMax(count, 1);
    return sendRetryCounts[linkIndex()];
}

void DeviceManager::setExpectedReplyLength(int bytes)
{
    expectedReplyLength = std::max(0, bytes);
}

int DeviceManager::setReadCommandMaxRetryCount(int count)
{
    if (device.linkType == DeviceBase::LINK_NONE)
        return count;
    readRetryCounts[linkIndex()] = qMax(count, 1);
    return readRetryCounts[linkIndex()];
}

bool DeviceManager::enableEncryption(const QString& n, const bool& on)
{
    return withRegistered(n, [&](DeviceManager& m) {
        m.uartEncryption = on;
        m.uartLinker->enableEncryption(on);
        m.lanLinker->enableEncryption(on);
    });
}

bool DeviceManager::setUDAPTcpPort(const QString& n, const int& port)
{
    return withRegistered(n, [&](DeviceManager& m) {
        m.lanLinker->closeAll();
        m.changeDevice([&](DeviceBaseInfo& d) { d.udapTcpPort = uint32_t(port); });
        m.lanLinker->setDeviceInfo(m.device);
    });
}

bool DeviceManager::sameNetworkSegment(const QHostAddress& mask, const QHostAddress& a, const QHostAddress& b)
{
    bool okMask = false, okA = false, okB = false;
    const quint32 m = mask.toIPv4Address(&okMask);
    const quint32 x = a.toIPv4Address(&okA);
    const quint32 y = b.toIPv4Address(&okB);
    if (!okMask || !okA || !okB)
        return false;
    return (x & m) == (y & m);
}

void DeviceManager::setBroadcastAddress(const QHostAddress& address)
{
    QMutexLocker lock(&endpointMutex);
    gBroadcastAddress = address;
}

QHostAddress DeviceManager::broadcastAddress()
{
    QMutexLocker lock(&endpointMutex);
    return gBroadcastAddress;
}

void DeviceManager::setScopeUdpPort(quint16 port)
{
    QMutexLocker lock(&endpointMutex);
    gScopeUdpPort = port;
}

quint16 DeviceManager::scopeUdpPort()
{
    QMutexLocker lock(&endpointMutex);
    return gScopeUdpPort;
}

DeviceManager::DeviceBaseInfo DeviceManager::getDeviceInfo() const
{
    QReadLocker lock(&deviceLock);
    return device;
}

bool DeviceManager::closeInstanceLink(const COMMANDTYPE& type)
{
    QMutexLocker lock(&libraryMutex());
    uartLinker->close(type);
    lanLinker->close(type);
    return true;
}

bool DeviceManager::isLinkOpen(const CommandBaseFrame& request)
{
    QMutexLocker lock(&libraryMutex());
    COMMANDTYPE type = DeviceBase::COMMAND_UDAP;
    PROTOCOLTYPE protocol = device.protocolType;
    if (!getCommandType(request, type, protocol))
        return false;
    return linkOpenLocked(protocol);
}

bool DeviceManager::isAnyLinkOpen()
{
    QMutexLocker lock(&libraryMutex());
    if (device.linkType == DeviceBase::LINK_LAN && device.protocolType != DeviceBase::UDAP_TCP
        && linkOpenLocked(DeviceBase::UDAP_TCP))
        return true;
    return linkOpenLocked(device.protocolType);
}

bool DeviceManager::linkOpenLocked(PROTOCOLTYPE protocol)
{
    if (device.linkType == DeviceBase::LINK_LAN) {
        lanLinker->setDeviceInfo(device);
        return lanLinker->isOpen(protocol);
    }
    if (device.linkType == DeviceBase::LINK_UART)
        return uartLinker && uartLinker->hasHandle();
    return false;
}

bool DeviceManager::isLinked(const DeviceBaseInfo& info)
{
    if (info.linkType != DeviceBase::LINK_LAN)
        return true;
    const QHostAddress target(QString::fromStdString(info.ipAddress));
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        if (!iface.isValid() || !(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if (sameNetworkSegment(entry.netmask(), entry.ip(), target))
                return true;
        }
    }
    lanLinker->closeProtocolLinker();
    return false;
}

UartLinker* DeviceManager::getUartLinkInstance()
{
    // The scan manager keeps the link it was made with.
    if (this != getScanInstance())
        uartLinker = detail::sharedUartLink(device.portName);
    // On a shared link each request runs with its own device's choices.
    if (uartLinker->isEncryptionOn() != uartEncryption)
        uartLinker->enableEncryption(uartEncryption);
    // Another device of the port may have opened it with other line
    // settings; a streaming link keeps its scope rate.
    if (uartLinker->hasHandle() && !uartLinker->inScopeMode() && !uartLinker->lineMatches(device))
        uartLinker->close(DeviceBase::COMMAND_UDAP);
    uartLinker->setDevice(device);
    if (!uartLinker->hasHandle() && !uartLinker->isOpen(DeviceBase::MODBUS_RTU)) {
        if (!uartLinker->open(device, device.protocolType))
            return nullptr;
    }
    return uartLinker.get();   // without a handle when another program holds the port
}

LanLinker* DeviceManager::getLanLinkInstance() { return lanLinker.data(); }

void DeviceManager::setReadWriteIntervalTimeout(const unsigned& ms)
{
    if (device.linkType == DeviceBase::LINK_UART) {
        if (UartLinker* link = getUartLinkInstance())
            link->setIntervalTimeout(ms);
    } else {
        lanLinker->setIntervalTimeout(ms);
    }
}

QByteArray DeviceManager::calcMd5Hash(const char* data, int length)
{
    const QByteArray hex = QCryptographicHash::hash(QByteArray(data, length), QCryptographicHash::Md5).toHex();
    QByteArray out;
    for (int i = 0; i + 1 < hex.size(); i += 2)
        out.append(char(hex.mid(i, 2).toInt(nullptr, 16)));
    return out;
}

char* DeviceManager::wideCharToMultiByte(const wchar_t* text)
{
    const QString s = text ? QString::fromWCharArray(text) : QString();
    const QByteArray bytes = DeviceBase::localCodec()->fromUnicode(s);
    char* out = new char[size_t(bytes.size()) + 1];
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    out[bytes.size()] = '\0';
    return out;
}

} // namespace TarselMonitor
