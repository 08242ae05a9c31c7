// Device information and the link settings with which the device link binds
// a project device.
//
// The link record is asked for on the thread that first sends to a device,
// which need not be the GUI thread, while the project is edited on the GUI
// thread without locks. So the record is only ever built on the GUI thread:
// there each call builds it afresh, and a copy is kept per device under a
// mutex. Other threads get that copy. The copies are rebuilt whenever the
// store changes devices or link settings and whenever an edit marks the
// project as changed (setChangedFlag(true)).

#include "store/zelparsermanager.h"

#include "configuration.h"
#include "log.h"
#include "plcopenproject.h"
#include "store/messagesink.h"

#include <QCoreApplication>
#include <QThread>

namespace ZELStudio {

namespace {

using TarselMonitor::DeviceBase;

uint32_t unsignedOrZero(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    return ok ? value : 0;
}

int intOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

bool ZELParserManager::onOwnerThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// ------------------------------------------------------- device information

QString ZELParserManager::getDeviceSerialNumber(const QString& deviceName) const
{
    const auto description = getMainConfiguration(deviceName);
    return description ? description->device.info.serialNumber : QString();
}

bool ZELParserManager::modifyDeviceSerialNumber(const QString& deviceName, const QString& serialNumber)
{
    const auto description = getMainConfiguration(deviceName);
    if (!description)
        return false;
    description->device.info.serialNumber = serialNumber;
    return true;
}

QString ZELParserManager::getDeviceModel(const QString& deviceName) const
{
    const auto description = getMainConfiguration(deviceName);
    return description ? description->deviceModel : QString();
}

bool ZELParserManager::modifyDeviceModel(const QString& deviceName, const QString& model)
{
    const auto description = getMainConfiguration(deviceName);
    if (!description)
        return false;
    description->deviceModel = model;
    return true;
}

QString ZELParserManager::getDeviceInfoName(const QString& deviceName) const
{
    const auto description = getMainConfiguration(deviceName);
    return description ? description->device.info.name : QString();
}

QString ZELParserManager::getDeviceCategoryInfo(const QString& deviceName) const
{
    return getValueByBaseExtendType(getMainConfiguration(deviceName), QStringLiteral("FunctionConfigStruct"),
                                    QStringLiteral("DeviceCategory"));
}

bool ZELParserManager::isRX7TLCDeviceCategory(const QString& deviceName) const
{
    return getDeviceCategoryInfo(deviceName).compare(QLatin1String("RX7T-LC"), Qt::CaseInsensitive) == 0;
}

QString ZELParserManager::getOscMaxChannelNumInfo(const QString& deviceName) const
{
    return getValueByBaseExtendType(getMainConfiguration(deviceName), QStringLiteral("FunctionConfigStruct"),
                                    QStringLiteral("OscMaxChannelNum"));
}

QString ZELParserManager::getOscGapCommandThresholdInfo(const QString& deviceName) const
{
    return getValueByBaseExtendType(getMainConfiguration(deviceName), QStringLiteral("FunctionConfigStruct"),
                                    QStringLiteral("OscGapThreshold"));
}

QString ZELParserManager::getContinueOscMinSamplingInfo(const QString& deviceName) const
{
    return getValueByBaseExtendType(getMainConfiguration(deviceName), QStringLiteral("FunctionConfigStruct"),
                                    QStringLiteral("ContinueOscMinSampling"));
}

// ------------------------------------------------------------ link settings

DeviceLinkCheck ZELParserManager::buildDeviceLinkInfo(const QString& deviceName, bool writeStation)
{
    DeviceLinkCheck check;
    DeviceBase::DeviceBaseInfo& info = check.info;
    info.deviceName = deviceName.toUtf8().toStdString();

    const std::shared_ptr<HardwareConfiguration> description = getMainConfiguration(deviceName);
    if (!description)
        return check;

    const QString set = communicationSettingParameter();
    const auto parameter = getParameterByName(description, set);
    auto valueOf = [&](const char* identifier) {
        return getParameterValue(parameter, QString::fromLatin1(identifier));
    };

    info.baudRate = unsignedOrZero(valueOf("Baudrate"));
    info.parity = unsignedOrZero(valueOf("Parity"));
    info.dataBits = unsignedOrZero(valueOf("DataBits"));
    info.stopBits = unsignedOrZero(valueOf("StopBits"));
    info.portName = (QStringLiteral("COM") + valueOf("ComPort")).toUtf8().toStdString();

    // The station text of the connection settings is the device's own; a
    // value from the parameters replaces it first.
    const QString station = valueOf("SlaveStationNumber");
    QString stationText = description->connectInfo.stationNumber;
    if (!station.isEmpty()) {
        stationText = station;
        if (writeStation)
            description->connectInfo.stationNumber = station;
    }

    // The link kind is kept as the description gives it; only the serial
    // line and the network set up their mark and protocol. Another kind
    // binds to no link (the communication library knows only 0 and 1).
    const int linkKind = intOrZero(valueOf("CommunicationType"));
    info.linkType = DeviceBase::LINKTYPEDEF(linkKind);
    switch (linkKind) {
    case DeviceBase::LINK_UART:
        info.uartMark.deviceType = DeviceBase::MODEL_SERVO;
        info.protocolType = DeviceBase::MODBUS_RTU;
        break;
    case DeviceBase::LINK_LAN:
        info.lanMark.deviceType = DeviceBase::MODEL_SERVO;
        info.protocolType = DeviceBase::MODBUS_ASCII;
        break;
    default:
        break;
    }

    info.ipAddress = valueOf("IpAddr").toUtf8().toStdString();
    const uint32_t port = unsignedOrZero(valueOf("Port"));
    info.lanPort = port;
    info.udapTcpPort = port;

    // A station that one byte cannot hold is refused rather than wrapped
    // onto another station (or onto 0, the broadcast address).
    bool numeric = false;
    const uint stationNumber = stationText.trimmed().toUInt(&numeric, 10);
    if (!numeric || stationNumber > 255) {
        check.ok = false;
        check.error = QCoreApplication::translate("ZELParserManager",
                                                  "Station number \"%1\" of device \"%2\" is out of range (0 to 255)")
                          .arg(stationText, deviceName);
        info.linkType = DeviceBase::LINK_NONE;
        info.protocolType = DeviceBase::PROTOCOL_AUTO;
        info.uartMark.deviceType = DeviceBase::DeviceBaseInfo().uartMark.deviceType;
        info.lanMark.deviceType = DeviceBase::DeviceBaseInfo().lanMark.deviceType;
        info.slaveAddress = 0;
        return check;
    }
    info.slaveAddress = static_cast<uint8_t>(stationNumber);
    return check;
}

DeviceLinkCheck ZELParserManager::checkDeviceLinkInfo(const QString& deviceName)
{
    DeviceLinkCheck check;
    if (onOwnerThread()) {
        check = buildDeviceLinkInfo(deviceName, true);
        QMutexLocker lock(&m_linkMutex);
        if (getDevice(deviceName))
            m_linkRecords[deviceName.toUpper()] = check;
    } else {
        QMutexLocker lock(&m_linkMutex);
        const auto it = m_linkRecords.find(deviceName.toUpper());
        if (it != m_linkRecords.end()) {
            check = it->second;
            check.info.deviceName = deviceName.toUtf8().toStdString();
        } else {
            check.info.deviceName = deviceName.toUtf8().toStdString();
        }
    }
    return check;
}

TarselMonitor::DeviceBase::DeviceBaseInfo ZELParserManager::getDeviceLinkInfo(const QString& deviceName)
{
    const DeviceLinkCheck check = checkDeviceLinkInfo(deviceName);
    if (!check.ok) {
        ZELLogger::writeLogInfo(2,
                                QCoreApplication::translate("ZELStudio::ZELParserManager",
                                                            "Device station number out of range, binding refused: %1")
                                    .arg(check.error),
                                false);
        ProjectMessages::critical(QCoreApplication::translate("ZELParserManager", "Error"), check.error);
    }
    return check.info;
}

void ZELParserManager::refreshDeviceLinkInfo()
{
    if (!onOwnerThread())
        return;
    std::map<QString, DeviceLinkCheck> records;
    for (const QString& name : getDevicesList()) {
        const QString key = name.toUpper();
        if (records.count(key))
            continue; // the first device of a name is the one found by it
        records[key] = buildDeviceLinkInfo(name, true);
    }
    QMutexLocker lock(&m_linkMutex);
    m_linkRecords.swap(records);
}

void ZELParserManager::refreshDeviceLinkInfoOf(const std::shared_ptr<HardwareConfiguration>& description)
{
    if (!description || !m_project || !onOwnerThread())
        return;
    for (const auto& device : m_project->configurations.configurations) {
        if (!device || device->hardwareConfiguration != description)
            continue;
        const DeviceLinkCheck check = buildDeviceLinkInfo(device->name, true);
        if (getDevice(device->name) != device)
            continue; // an earlier device of the same name answers for it
        QMutexLocker lock(&m_linkMutex);
        m_linkRecords[device->name.toUpper()] = check;
    }
}

// ------------------------------------------------------------------ timeout

int ZELParserManager::getTimeoutByConnectMode(const QString& deviceName) const
{
    const auto description = getMainConfiguration(deviceName);
    if (!description)
        return 1;
    switch (description->connectInfo.connectMode) {
    case DeviceConnectInfo::Network: {
        const QString value = getDefaultParameterValue(
            description->typeNode, getMainDeviceConfigParameter(deviceName, QStringLiteral("NetPortInfoStruct")),
            QStringLiteral("NetTimeout"));
        return value.isEmpty() ? 50 : intOrZero(value);
    }
    case DeviceConnectInfo::Serial: {
        const QString value = getDefaultParameterValue(
            description->typeNode, getMainDeviceConfigParameter(deviceName, QStringLiteral("SerialPortInfoStruct")),
            QStringLiteral("SerialPortTimeout"));
        if (!value.isEmpty())
            return intOrZero(value);
        return description->deviceCategory.compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0 ? 10 : 1;
    }
    }
    return 1;
}

bool ZELParserManager::isEnableForOPCUAServer(const QString& deviceName) const
{
    const QString value =
        getIdentifierValue(getMainConfiguration(deviceName), QString(), QStringLiteral("OPC UA"), QStringLiteral("Master"));
    return !value.isEmpty() && value != QLatin1String("-1");
}

} // namespace ZELStudio
