#include "devicebase.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QTextCodec>

#include <cstring>

namespace TarselMonitor {

bool DeviceBase::m_bMinEndMode = false;

namespace {

void putLe32(char* out, uint32_t v)
{
    out[0] = char(v & 0xFF);
    out[1] = char((v >> 8) & 0xFF);
    out[2] = char((v >> 16) & 0xFF);
    out[3] = char((v >> 24) & 0xFF);
}

} // namespace

bool DeviceBase::isUdapCommand(uint8_t code)
{
    switch (code) {
    case UDAP_IDENTITY:
    case UDAP_CMD_A:
    case UDAP_UPLOAD:
    case UDAP_DOWNLOAD:
    case UDAP_SCOPE:
    case UDAP_CMD_a:
    case UDAP_CMD_b:
    case UDAP_CMD_c:
    case UDAP_CMD_e:
    case UDAP_CMD_p:
        return true;
    default:
        return false;
    }
}

DeviceBase::DeviceMark::DeviceMark()
{
    std::memset(static_cast<void*>(this), 0, sizeof(DeviceMark));
    deviceType = MODEL_PLC;
}

QString DeviceBase::deviceText(const char* bytes, int size)
{
    int n = 0;
    while (n < size && bytes[n] != '\0')
        ++n;
    return localCodec()->toUnicode(bytes, n);
}

QString DeviceBase::DeviceMark::modelText() const { return deviceText(modelName, sizeof(modelName)); }
QString DeviceBase::DeviceMark::serialText() const { return deviceText(serialNumber, sizeof(serialNumber)); }
QString DeviceBase::DeviceMark::firmwareText() const
{
    return deviceText(firmwareVersion, sizeof(firmwareVersion));
}

DeviceBase::DeviceBaseInfo::DeviceBaseInfo()
    : linkType(LINK_NONE), protocolType(PROTOCOL_AUTO), baudRate(1000000), dataBits(8),
      stopBits(0), parity(0), slaveAddress(0), lanPort(502), udapTcpPort(503), lanStation(0)
{
}

DeviceBase::DeviceBaseInfo::DeviceBaseInfo(const DeviceBaseInfo& other) { *this = other; }

DeviceBase::DeviceBaseInfo& DeviceBase::DeviceBaseInfo::operator=(const DeviceBaseInfo& other)
{
    if (this == &other)
        return *this;
    linkType = other.linkType;
    protocolType = other.protocolType;
    deviceName = other.deviceName;
    portName = other.portName;
    baudRate = other.baudRate;
    dataBits = other.dataBits;
    stopBits = other.stopBits;
    parity = other.parity;
    std::memcpy(static_cast<void*>(&uartMark), &other.uartMark, sizeof(DeviceMark));
    slaveAddress = other.slaveAddress;
    ipAddress = other.ipAddress;
    lanPort = other.lanPort;
    udapTcpPort = other.udapTcpPort;
    std::memcpy(static_cast<void*>(&lanMark), &other.lanMark, sizeof(DeviceMark));
    lanStation = other.lanStation;
    return *this;
}

DeviceBase::CommandBaseFrame::CommandBaseFrame()
    : udapAddress(1), udapCommand(0), udapParam1(0), udapParam2(0), udapStatus(0), serviceCode(0),
      rtuAddress(0), rtuFunction(0), rtuRegister(0), tcpTransactionId(0), tcpProtocolId(0),
      tcpLength(0), tcpUnitId(1), tcpFunction(0), tcpRegister(0), lineEnd{'\r', '\n'},
      replyPrompt{'\r', '\n', '-', '-', '>'}, commandCode(0), dataLength(0),
      protocolType(PROTOCOL_AUTO)
{
}

int DeviceBase::CommandBaseFrame::encodedLength(int n, const PROTOCOLTYPE& protocol,
                                                const COMMANDTYPE& type)
{
    switch (protocol) {
    case UDAP_UART:
        return n + 11;
    case UDAP_TCP:
    case UDAP_UDP:
        return n + 13;
    case MODBUS_RTU:
        if (type == COMMAND_UDAP)
            return n + 11;
        return type == COMMAND_MODBUS ? n + 4 : -1;
    case MODBUS_TCP:
        if (type == COMMAND_UDAP)
            return n + 13;
        return type == COMMAND_MODBUS ? n + 8 : -1;
    case MODBUS_ASCII:
        return n;
    default:
        return -1;
    }
}

void DeviceBase::CommandBaseFrame::toStream(char* out, int& outLength, const PROTOCOLTYPE& protocol,
                                            const COMMANDTYPE& type)
{
    const int n = data.size();
    const int total = encodedLength(n, protocol, type);
    if (total < 0)
        return;
    const bool serialUdap =
        protocol == UDAP_UART || (protocol == MODBUS_RTU && type == COMMAND_UDAP);
    const bool networkUdap = protocol == UDAP_TCP || protocol == UDAP_UDP
                             || (protocol == MODBUS_TCP && type == COMMAND_UDAP);
    dataLength = n;
    if (serialUdap) {
        out[0] = char(udapAddress);
        out[1] = char(udapCommand);
        out[2] = char(udapParam1);
        out[3] = char(udapParam2);
        out[4] = char(udapStatus);
        putLe32(out + 5, uint32_t(n));
        if (n > 0) {
            std::memcpy(out + 9, data.constData(), size_t(n));
            serviceCode = uint8_t(data.at(0));
        }
        get_crc_rtu(reinterpret_cast<const uchar*>(out), uint(9 + n), out + 9 + n);
    } else if (networkUdap) {
        out[0] = char(0xA5);
        out[1] = char(0xA5);
        out[2] = char(udapAddress);
        out[3] = char(udapCommand);
        out[4] = char(udapParam1);
        out[5] = char(udapParam2);
        out[6] = char(udapStatus);
        putLe32(out + 7, uint32_t(n));
        if (n > 0) {
            std::memcpy(out + 11, data.constData(), size_t(n));
            if (protocol != MODBUS_TCP)
                serviceCode = uint8_t(data.at(0));
        }
        out[11 + n] = char(0xA5);
        out[12 + n] = char(0xA5);
    } else if (protocol == MODBUS_RTU) {
        out[0] = char(rtuAddress);
        out[1] = char(rtuFunction);
        if (n > 0)
            std::memcpy(out + 2, data.constData(), size_t(n));
        if (n >= 2)
            std::memcpy(&rtuRegister, data.constData(), 2);
        get_crc_rtu(reinterpret_cast<const uchar*>(out), uint(2 + n), out + 2 + n);
    } else if (protocol == MODBUS_TCP) {
        std::memcpy(out, &tcpTransactionId, 2);
        std::memcpy(out + 2, &tcpProtocolId, 2);
        const uint16_t len = uint16_t(n + 2);
        out[4] = char(len >> 8);
        out[5] = char(len & 0xFF);
        std::memcpy(&tcpLength, out + 4, 2);
        out[6] = char(tcpUnitId);
        out[7] = char(tcpFunction);
        if (n > 0)
            std::memcpy(out + 8, data.constData(), size_t(n));
        if (n >= 2)
            std::memcpy(&tcpRegister, data.constData(), 2);
    } else { // text line
        if (n > 0)
            std::memcpy(out, data.constData(), size_t(n));
    }
    outLength = total;
}

void DeviceBase::CommandBaseFrame::toStruct(const char* in, int length, const PROTOCOLTYPE& protocol,
                                            const COMMANDTYPE& type)
{
    const bool serialUdap =
        protocol == UDAP_UART || (protocol == MODBUS_RTU && type == COMMAND_UDAP);
    const bool networkUdap = protocol == UDAP_TCP || protocol == UDAP_UDP
                             || (protocol == MODBUS_TCP && type == COMMAND_UDAP);
    if (serialUdap) {
        if (length < 12)
            return;
        udapAddress = uint8_t(in[0]);
        udapCommand = uint8_t(in[1]);
        udapParam1 = uint8_t(in[2]);
        udapParam2 = uint8_t(in[3]);
        udapStatus = uint8_t(in[4]);
        serviceCode = uint8_t(in[9]);
        commandCode = udapCommand;
        data = QByteArray(in + 9, length - 11);
    } else if (networkUdap) {
        if (length < 13)
            return;
        udapAddress = uint8_t(in[2]);
        udapCommand = uint8_t(in[3]);
        udapParam1 = uint8_t(in[4]);
        udapParam2 = uint8_t(in[5]);
        udapStatus = uint8_t(in[6]);
        commandCode = udapCommand;
        data = QByteArray(in + 11, length - 13);
        if (length > 13)
            serviceCode = uint8_t(in[11]);
    } else if (protocol == MODBUS_RTU && type == COMMAND_MODBUS) {
        if (length < 4)
            return;
        rtuAddress = uint8_t(in[0]);
        rtuFunction = uint8_t(in[1]);
        commandCode = rtuFunction;
        if (length > 4)
            data = QByteArray(in + 2, length - 4);
    } else if (protocol == MODBUS_TCP && type == COMMAND_MODBUS) {
        if (length < 8)
            return;
        std::memcpy(&tcpTransactionId, in, 2);
        std::memcpy(&tcpProtocolId, in + 2, 2);
        tcpLength = uint16_t((uint8_t(in[4]) << 8) | uint8_t(in[5]));
        tcpUnitId = uint8_t(in[6]);
        tcpFunction = uint8_t(in[7]);
        commandCode = tcpFunction;
        data = QByteArray(in + 8, length - 8);
    } else if (protocol == MODBUS_ASCII) {
        if (length < 0)
            return;
        data = QByteArray(in, length);
    } else {
        return;
    }
    dataLength = data.size();
}

DeviceBase::DeviceBase(QObject* parent) : QObject(parent)
{
    m_bMinEndMode = true;
}

void DeviceBase::registerMetaTypes()
{
    static const bool once = [] {
        qRegisterMetaType<DeviceBaseInfo>("TarselMonitor::DeviceBase::DeviceBaseInfo");
        qRegisterMetaType<DeviceBaseInfo>("TarselMonitor::DeviceBase::sDeviceBaseInfo");
        qRegisterMetaType<QList<DeviceBaseInfo>>("QList<TarselMonitor::DeviceBase::sDeviceBaseInfo>");
        qRegisterMetaType<ScopeBaseFrame>("TarselMonitor::DeviceBase::sScopeBaseFrame");
        qRegisterMetaType<ScanProgressUart>("TarselMonitor::DeviceBase::sScanProgressUart");
        qRegisterMetaType<ScanProgressLan>("TarselMonitor::DeviceBase::sScanProgressLan");
        qRegisterMetaType<CommandBaseFrame>("TarselMonitor::DeviceBase::CommandBaseFrame");
        return true;
    }();
    Q_UNUSED(once);
}

const char* DeviceBase::localCodecName()
{
    // Device identities and port names come in the devices' Chinese 8-bit code page.
    return "GBK";
}

QTextCodec* DeviceBase::localCodec()
{
    static QTextCodec* codec = [] {
        QTextCodec* c = QTextCodec::codecForName(localCodecName());
        return c ? c : QTextCodec::codecForName("ISO-8859-1");
    }();
    return codec;
}

uint16_t DeviceBase::get_crc_rtu(const uchar* data, uint length)
{
    uint16_t crc = 0xFFFF;
    for (uint i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            const bool carry = crc & 1u;
            crc >>= 1;
            if (carry)
                crc ^= 0xA001;
        }
    }
    return crc;
}

void DeviceBase::get_crc_rtu(const uchar* data, uint length, char* out)
{
    const uint16_t crc = get_crc_rtu(data, length);
    out[0] = char(crc & 0xFF);
    out[1] = char(crc >> 8);
}

bool DeviceBase::check_crc_rtu(const uchar* data, int length, uchar high, uchar low)
{
    if (length <= 0)
        return false;
    const uint16_t crc = get_crc_rtu(data, uint(length));
    return uchar(crc >> 8) == high && uchar(crc & 0xFF) == low;
}

bool DeviceBase::check_lan_command(const char* buffer, uint length, const PROTOCOLTYPE& protocol,
                                   const COMMANDTYPE& type)
{
    const auto* b = reinterpret_cast<const uint8_t*>(buffer);
    const bool udapFramed = protocol == UDAP_TCP || protocol == UDAP_UDP
                            || (protocol == MODBUS_TCP && type == COMMAND_UDAP);
    const bool textFramed = protocol == MODBUS_ASCII
                            || (protocol == MODBUS_TCP && type != COMMAND_UDAP
                                && type != COMMAND_MODBUS);
    if (udapFramed) {
        return length > 3 && b[0] == 0xA5 && b[1] == 0xA5 && b[length - 2] == 0xA5
               && b[length - 1] == 0xA5;
    }
    if (protocol == MODBUS_TCP && type == COMMAND_MODBUS) {
        if (length <= 7)
            return false;
        const uint l = (uint(b[4]) << 8) | b[5];
        return length >= 6 + l;
    }
    if (textFramed)
        return length > 4 && std::memcmp(buffer + length - 5, "\r\n-->", 5) == 0;
    return false;
}

bool DeviceBase::isMinEnd() { return true; }

void DeviceBase::charArray2ushort(const char* in, ushort& out)
{
    const auto* b = reinterpret_cast<const uint8_t*>(in);
    if (m_bMinEndMode)
        out = ushort(b[0] | (b[1] << 8));
    else
        out = ushort((b[0] << 8) | b[1]);
}

void DeviceBase::charArray2DWORD(const char* in, ulong& out)
{
    const auto* b = reinterpret_cast<const uint8_t*>(in);
    if (m_bMinEndMode)
        out = ulong(b[0]) | (ulong(b[1]) << 8) | (ulong(b[2]) << 16) | (ulong(b[3]) << 24);
    else
        out = (ulong(b[0]) << 24) | (ulong(b[1]) << 16) | (ulong(b[2]) << 8) | ulong(b[3]);
}

bool DeviceBase::makeMd5Info(const char* data, ulong length, char* out, int& outLength)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromRawData(data, int(length)), QCryptographicHash::Md5);
    if (digest.size() != 16) {
        qDebug() << "md5 failed";
        return false;
    }
    std::memcpy(out, digest.constData(), 16);
    outLength = 16;
    return true;
}

} // namespace TarselMonitor
