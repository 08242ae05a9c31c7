#include "devicemanager_p.h"

#include "lanlinker.h"
#include "serialportmap.h"
#include "uartlinker.h"

#include <QMetaObject>
#include <QNetworkDatagram>
#include <QTextCodec>
#include <QThread>
#include <QUdpSocket>

#include <cstring>

namespace TarselMonitor {

namespace {

void copyText(char* field, int size, const QByteArray& text)
{
    std::memset(field, 0, size_t(size));
    std::memcpy(field, text.constData(), size_t(qMin(size, text.size())));
}

} // namespace

QList<QByteArray> DeviceManager::scanSerialPort()
{
    QList<QByteArray> out;
    for (const QString& n : SerialPortMap::portNames())
        out << DeviceBase::localCodec()->fromUnicode(n);
    return out;
}

void DeviceManager::armScan()
{
    scanning = true;
    scanArmed = true;
}

bool DeviceManager::scanOnlineDevices(const DeviceBase::ScanBaseStruct& scan, const bool& extended)
{
    if (scanArmed.exchange(false)) {
        if (!scanning)
            return false;   // stopped before the scan began
    } else {
        scanning = true;
    }
    extendedIdentity = extended;
    if (scan.linkType == DeviceBase::LINK_UART)
        return scanUartDevices(scan.uartInfo, scan.protocolType, scan.linkType, scan.modelType);
    if (scan.linkType == DeviceBase::LINK_LAN)
        return scanLanDevices(scan.lanInfo, scan.protocolType, scan.linkType, scan.modelType, scan.scanMode);
    scanning = false;
    return false;
}

void DeviceManager::closeRegisteredSerialPort(const std::string& portName)
{
    // Every registered device of the port uses its one shared link.
    QMutexLocker lock(&detail::libraryMutex());
    detail::sharedUartLink(portName)->close(DeviceBase::COMMAND_UDAP);
}

bool DeviceManager::scanUartDevices(const DeviceBase::ScanUartInfo& info, const PROTOCOLTYPE& protocol,
                                    const LINKTYPEDEF& link, const DEVICEMODELTYPE& model)
{
    const QList<QByteArray> ports = scanSerialPort();
    for (const QByteArray& port : ports) {
        if (!scanning)
            break;
        DeviceBaseInfo record;
        record.portName = port.toStdString();
        record.baudRate = info.baudRate;
        record.dataBits = info.dataBits;
        record.stopBits = info.stopBits;
        record.parity = info.parity;
        record.uartMark.deviceType = model;
        record.linkType = link;
        record.protocolType = protocol;
        changeDevice([&](DeviceBaseInfo& d) { d = record; });
        closeRegisteredSerialPort(record.portName);
        if (info.scanAllBaudRates) {
            for (int rate : info.baudRates) {
                if (!scanning)
                    break;
                record.baudRate = uint32_t(rate);
                scanUartAddress(record, info);
            }
        } else {
            scanUartAddress(record, info);
        }
    }
    scanning = false;
    return true;
}

bool DeviceManager::scanUartAddress(DeviceBaseInfo& record, const DeviceBase::ScanUartInfo& info)
{
    for (int address = info.startAddress; address <= info.endAddress && scanning; ++address) {
        record.slaveAddress = uint8_t(address);
        DeviceBase::ScanProgressUart progress;
        progress.portName = DeviceBase::localCodec()->toUnicode(record.portName.c_str());
        progress.address = uint8_t(address);
        progress.baudRate = record.baudRate;
        progress.dataBits = record.dataBits;
        progress.stopBits = record.stopBits;
        progress.parity = record.parity;
        emit onScanProgressUart(progress);
        const char a = char(address);
        if (scanOneUartDevice(a, record))
            emit onDeviceDiscovery({record});
        uartLinker->close(DeviceBase::COMMAND_UDAP);
    }
    uartLinker->close(DeviceBase::COMMAND_UDAP);
    return true;
}

bool DeviceManager::scanOneUartDevice(const char& address, DeviceBaseInfo& record)
{
    record.slaveAddress = uint8_t(address);
    changeDevice([&](DeviceBaseInfo& d) { d = record; });
    uartLinker->setDevice(device);
    if (uartLinker->hasHandle() && uartLinker->getBaudRate() != record.baudRate)
        uartLinker->close(DeviceBase::COMMAND_UDAP);
    bool found = false;
    const int type = record.uartMark.deviceType;
    if (type == DeviceBase::MODEL_VFD) {
        // Frequency converters answer a Modbus read of two registers at 0x0012.
        CommandBaseFrame probe;
        probe.commandCode = 3;
        probe.rtuFunction = 3;
        probe.data = QByteArray("\x00\x12\x00\x02", 4);
        CommandBaseFrame answer;
        if (commandWriteAndRead(probe, answer) == DeviceBase::ERR_OK) {
            DeviceMark mark;
            mark.deviceType = DeviceBase::MODEL_VFD;
            mark.version[0] = 1;
            copyText(mark.modelName, sizeof(mark.modelName), "VFD");
            copyText(mark.serialNumber, sizeof(mark.serialNumber), "10001");
            record.uartMark = mark;
            found = true;
        }
    }
    if (type >= DeviceBase::MODEL_VFD && type <= DeviceBase::MODEL_MOTION) {
        CommandBaseFrame request;
        request.udapAddress = record.slaveAddress;
        bool identity = false;
        scanDeviceOnUDAP(identity, request, record);
        found = found || identity;
    }
    return found;
}

void DeviceManager::scanDeviceOnUDAP(bool& found, CommandBaseFrame& request, DeviceBaseInfo& record)
{
    request.udapCommand = DeviceBase::UDAP_IDENTITY;
    request.commandCode = DeviceBase::UDAP_IDENTITY;
    request.data = QByteArray(1, extendedIdentity ? char(1) : char(0));
    CommandBaseFrame answer;
    found = false;
    if (commandWriteAndRead(request, answer) == DeviceBase::ERR_OK) {
        DeviceMark mark;
        buildDmark(mark, answer);
        record.linkMark() = mark;
        found = true;
    }
}

void DeviceManager::scanDeviceOnModbusASCII(bool& found, CommandBaseFrame& request, DeviceBaseInfo& record)
{
    request.commandCode = DeviceBase::TEXT_COMMAND;
    request.udapCommand = DeviceBase::TEXT_COMMAND;
    request.protocolType = DeviceBase::MODBUS_ASCII;
    request.data = QByteArray("INFO\r\n");
    CommandBaseFrame answer;
    found = false;
    if (commandWriteAndRead(request, answer) == DeviceBase::ERR_OK) {
        DeviceMark mark = record.linkMark();
        buildDmarkOnModbusASCII(mark, answer);
        record.linkMark() = mark;
        found = true;
    }
}

void DeviceManager::buildDmark(DeviceMark& mark, const CommandBaseFrame& reply)
{
    const QByteArray& d = reply.data;
    const int n = d.size();
    const auto* b = reinterpret_cast<const uint8_t*>(d.constData());
    if (n > 1)
        mark.deviceType = int8_t(b[1]);
    if (n > 5)
        std::memcpy(mark.version, b + 2, 4);
    if (n > 25)
        std::memcpy(mark.modelName, b + 6, 20);
    if (n > 57)
        std::memcpy(mark.serialNumber, b + 26, 32);
    const bool extended = n > 66;
    if (extended) {
        std::memcpy(mark.identityExtra, b + 58, 4);
        std::memcpy(mark.identityWord, b + 62, 4);
        mark.identityByte = b[66];
    } else if (n > 62) {
        std::memcpy(mark.identityWord, b + 58, 4);
        mark.identityByte = b[62];
    } else {
        std::memset(mark.identityWord, 0, sizeof(mark.identityWord));
        mark.identityByte = 0;
    }
}

void DeviceManager::buildDmarkOnModbusASCII(DeviceMark& mark, const CommandBaseFrame& reply)
{
    QByteArray raw = reply.data;
    const int nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    const QString text = DeviceBase::localCodec()->toUnicode(raw);
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed().toLatin1();
        if (key.compare(QLatin1String("Drive model number"), Qt::CaseInsensitive) == 0)
            copyText(mark.modelName, sizeof(mark.modelName), value);
        else if (key.compare(QLatin1String("Product S/N"), Qt::CaseInsensitive) == 0)
            copyText(mark.serialNumber, sizeof(mark.serialNumber), value);
        else if (key.compare(QLatin1String("Firmware Version"), Qt::CaseInsensitive) == 0)
            copyText(mark.firmwareVersion, sizeof(mark.firmwareVersion), value);
    }
}

bool DeviceManager::scanLanDevices(const DeviceBase::ScanLanInfo& info, const PROTOCOLTYPE& protocol,
                                   const LINKTYPEDEF& link, const DEVICEMODELTYPE& model, const SCANDEVMODE& mode)
{
    if (mode == DeviceBase::SCAN_UDP_BROADCAST) {
        return scanLanDeviceUDPBroadcast(info);
    }
    const QStringList start = info.startAddress.split(QLatin1Char('.'));
    const QStringList end = info.endAddress.split(QLatin1Char('.'));
    if (start.size() != 4 || end.size() != 4) {
        scanning = false;
        return false;
    }
    const QString prefix = start.mid(0, 3).join(QLatin1Char('.'));
    const int first = start.at(3).toInt();
    const int last = end.at(3).toInt();
    for (int i = first; i <= last; ++i) {
        if (!scanning) {
            lanLinker->closeAll();
            lanLinker = ownLanLinker;
            return true;
        }
        DeviceBaseInfo record;
        record.ipAddress = QStringLiteral("%1.%2").arg(prefix).arg(i).toStdString();
        record.udapTcpPort = info.udapTcpPort;
        record.lanPort = info.lanPort;
        record.lanMark.deviceType = model;
        record.linkType = link;
        record.protocolType = protocol;
        changeDevice([&](DeviceBaseInfo& d) { d = record; });

        DeviceBase::ScanProgressLan progress;
        progress.ipAddress = QString::fromStdString(record.ipAddress);
        progress.port = (protocol == DeviceBase::MODBUS_TCP || protocol == DeviceBase::MODBUS_ASCII)
                            ? info.lanPort
                            : info.udapTcpPort;
        emit onScanProgressLan(progress);

        // A bound device at this address keeps its connection: probe through it.
        const Ptr registered = lanRegister(record);
        lanLinker = registered ? registered->lanLinker : ownLanLinker;
        if (scanOneLanDevice(record)) {
            lanLinker->closeAll();
            const PROTOCOLTYPE used = protocol == DeviceBase::MODBUS_ASCII ? DeviceBase::MODBUS_ASCII
                                                                           : DeviceBase::UDAP_TCP;
            if (lanLinker->compareConnectInfo(used, record))
                emit onDeviceDiscovery({record});
        }
        lanLinker = ownLanLinker;
    }
    scanning = false;
    return true;
}

bool DeviceManager::scanOneLanDevice(DeviceBaseInfo& record)
{
    const int type = record.lanMark.deviceType;
    if (type < DeviceBase::MODEL_SERVO || type > DeviceBase::MODEL_MOTION)
        return false;
    changeDevice([&](DeviceBaseInfo& d) { d = record; });
    bool found = false;
    CommandBaseFrame request;
    if (record.protocolType == DeviceBase::MODBUS_ASCII) {
        scanDeviceOnModbusASCII(found, request, record);
    } else {
        request.udapAddress = record.lanStation;
        scanDeviceOnUDAP(found, request, record);
    }
    changeDevice([&](DeviceBaseInfo& d) { d = record; });
    return found;
}

bool DeviceManager::scanLanDeviceUDPBroadcast(const DeviceBase::ScanLanInfo& info)
{
    CommandBaseFrame request;
    request.udapAddress = 1;
    request.udapCommand = DeviceBase::UDAP_IDENTITY;
    request.commandCode = DeviceBase::UDAP_IDENTITY;
    request.data = QByteArray(1, extendedIdentity ? char(1) : char(0));
    char frame[32] = {};
    int length = 0;
    request.toStream(frame, length, DeviceBase::UDAP_UDP, DeviceBase::COMMAND_UDAP);

    closeUdpScopeSocket();
    if (scanSocket) {
        scanSocket->abort();
    } else {
        scanSocket = new QUdpSocket;
        // Replies are handled on the thread that owns the socket.
        connect(scanSocket, &QUdpSocket::readyRead, this, &DeviceManager::udpScanRead, Qt::DirectConnection);
    }
    const QHostAddress local = info.localAddress.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4)
                                                           : QHostAddress(info.localAddress);
    if (!scanSocket->bind(local, info.localPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    const qint64 sent = scanSocket->writeDatagram(frame, length, broadcastAddress(), info.broadcastPort);
    return sent == length;
}

void DeviceManager::udpScanRead()
{
    QUdpSocket* socket = scanSocket;
    if (!socket)
        return;
    QList<DeviceBaseInfo> found;
    while (socket->state() == QAbstractSocket::BoundState && socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        const QByteArray d = datagram.data();
        // Only identity replies in full network form count.
        if (d.size() < 13 || uint8_t(d.at(0)) != 0xA5 || uint8_t(d.at(1)) != 0xA5
            || uint8_t(d.at(d.size() - 2)) != 0xA5 || uint8_t(d.at(d.size() - 1)) != 0xA5)
            continue;
        const ulong n = detail::readLe32(d.constData() + 7);
        if (n + 13 != ulong(d.size()) || uint8_t(d.at(3)) != DeviceBase::UDAP_IDENTITY)
            continue;
        CommandBaseFrame reply;
        reply.toStruct(d.constData(), d.size(), DeviceBase::UDAP_UDP, DeviceBase::COMMAND_UDAP);
        DeviceBaseInfo record;
        record.linkType = DeviceBase::LINK_LAN;
        record.protocolType = DeviceBase::MODBUS_TCP;
        bool ok = false;
        const QHostAddress sender(datagram.senderAddress().toIPv4Address(&ok));
        record.ipAddress = (ok ? sender : datagram.senderAddress()).toString().toStdString();
        buildDmark(record.lanMark, reply);
        found << record;
    }
    if (socket->state() != QAbstractSocket::BoundState || !scanning || found.isEmpty())
        return;
    emit onDeviceDiscovery(found);
}

void DeviceManager::stopScanDevice()
{
    scanning = false;
    closeScanUdpSocket();
}

void DeviceManager::closeScanUdpSocket()
{
    if (!scanSocket)
        return;
    if (scanSocket->thread() == QThread::currentThread())
        scanSocket->abort();
    else
        QMetaObject::invokeMethod(scanSocket, [socket = scanSocket] { socket->abort(); }, Qt::QueuedConnection);
}

} // namespace TarselMonitor
