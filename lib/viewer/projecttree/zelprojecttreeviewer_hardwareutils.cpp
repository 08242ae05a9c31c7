// Rules of the hardware side that need no page: data type sizes of device
// descriptions, bus show names, free station numbers, axis names, the
// configuration digest and the clash rules of a pasted bus slave.

#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "deviceparameterdownloadmanage.h"
#include "hardwareconfiguration.h"
#include "log/log.h"
#include "projecttreeshared.h"
#include "store/zelparsermanager.h"

#include <QElapsedTimer>

#include <algorithm>
#include <set>

namespace ZELStudio {

using ProjectTreeShared::store;

namespace {

const QString kSlaveConnector = QStringLiteral("SlaveStationConfig");
const QString kSlaveParameter = QStringLiteral("SlaveStationConfigParameter");

QString slaveValue(const std::shared_ptr<HardwareConfiguration>& slave, const QString& identifier)
{
    return store()->getIdentifierValue(slave, kSlaveConnector, kSlaveParameter, identifier);
}

void setSlaveValue(const std::shared_ptr<HardwareConfiguration>& slave, const QString& identifier,
                   const QString& value)
{
    store()->modifyIdentifierValue(slave, kSlaveConnector, kSlaveParameter, identifier, value);
}

QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

int ZELProjectTreeViewer::getDataTypeSize(QString type)
{
    static const QHash<QString, int> sizes{
        {QStringLiteral("std:BOOL"), 1},   {QStringLiteral("std:BIT"), 8},    {QStringLiteral("std:BYTE"), 8},
        {QStringLiteral("std:USINT"), 8},  {QStringLiteral("std:SINT"), 8},   {QStringLiteral("std:INT"), 16},
        {QStringLiteral("std:UINT"), 16},  {QStringLiteral("std:WORD"), 16},  {QStringLiteral("std:DINT"), 32},
        {QStringLiteral("std:UDINT"), 32}, {QStringLiteral("std:DWORD"), 32}, {QStringLiteral("std:REAL"), 32},
        {QStringLiteral("std:LINT"), 64},  {QStringLiteral("std:ULINT"), 64}, {QStringLiteral("std:LWORD"), 64},
        {QStringLiteral("std:LREAL"), 64}};
    return sizes.value(type, 0);
}

QString ZELProjectTreeViewer::getDataTypeString(int bits)
{
    switch (bits) {
    case 1: return QStringLiteral("X");
    case 8: return QStringLiteral("B");
    case 16: return QStringLiteral("W");
    case 32: return QStringLiteral("D");
    case 64: return QStringLiteral("L");
    default: return QString();
    }
}

unsigned ZELProjectTreeViewer::calc_align(unsigned value, unsigned alignment)
{
    if (alignment == 0)
        return value;
    return (value + alignment - 1) / alignment * alignment;
}

QString ZELProjectTreeViewer::getBusProtocolShowName(const QString& protocolName, const QString& protocolType)
{
    QString text;
    if (protocolName.compare(QLatin1String("RS232"), Qt::CaseInsensitive) == 0
        || protocolName.compare(QLatin1String("RS485"), Qt::CaseInsensitive) == 0)
        text = QStringLiteral("Modbus");
    else if (protocolName.compare(QLatin1String("CANopen"), Qt::CaseInsensitive) == 0)
        text = protocolName;
    if (protocolType.compare(QLatin1String("Master"), Qt::CaseInsensitive) == 0)
        text += QLatin1Char(' ') + tr("Master Station");
    else if (protocolType.compare(QLatin1String("Slave"), Qt::CaseInsensitive) == 0)
        text += QLatin1Char(' ') + tr("Local Slave Station");
    else if (protocolType.compare(QLatin1String("Freedom"), Qt::CaseInsensitive) == 0)
        text += QLatin1Char(' ') + tr("Free Protocol");
    return text;
}

int ZELProjectTreeViewer::freeStationNumber(const QList<int>& taken, int maximum, int minimum)
{
    const std::set<int> distinct(taken.begin(), taken.end());
    return calcIncreaseNumber(QList<int>(distinct.begin(), distinct.end()), maximum, minimum);
}

int ZELProjectTreeViewer::calcSlaveStationNum(std::shared_ptr<NetWorkConfiguration> network, int maximum,
                                              int minimum)
{
    QElapsedTimer timer;
    timer.start();
    QList<int> taken;
    if (network) {
        for (const auto& slave : network->slaveStations)
            taken.append(slaveValue(slave, QStringLiteral("StationNumber")).toInt());
    }
    const int result = freeStationNumber(taken, maximum, minimum);
    ZELLogger::writeLogInfo(timer.elapsed(), QStringLiteral("calcSlaveStationNum done"), 1);
    return result;
}

QString ZELProjectTreeViewer::getAxisName(QTreeWidgetItem* item, const QString& name, const QString& baseName) const
{
    QList<QTreeWidgetItem*> axes;
    getItemsByType(item, AxisNode, axes);
    QSet<QString> names;
    for (QTreeWidgetItem* axis : axes)
        names.insert(nodeInfo(axis).nodeName.toLower());
    QString candidate = name;
    for (int n = 1; names.contains(candidate.toLower()); ++n)
        candidate = baseName + QLatin1Char('_') + QString::number(n);
    return candidate;
}

QByteArray ZELProjectTreeViewer::deviceParameterDigest(const QList<QPair<quint32, QByteArray>>& items)
{
    // The controller's own digest of its configuration is compared with it.
    return DeviceParameterDownloadManage::digest(items);
}

QString ZELProjectTreeViewer::freeSlaveName(const QString& name, const QSet<QString>& names)
{
    QString candidate = name;
    for (int n = 1; names.contains(candidate); ++n)
        candidate = name + QLatin1Char('_') + QString::number(n);
    return candidate;
}

std::shared_ptr<NetWorkConfiguration> ZELProjectTreeViewer::newBusNetwork(const HardwareConfiguration& master,
                                                                          const QString& protocol,
                                                                          const QString& role,
                                                                          const QSet<QString>& names)
{
    auto network = std::make_shared<NetWorkConfiguration>();
    network->hardwareConfiguration = std::make_shared<HardwareConfiguration>(master);
    network->hardwareConfiguration->name = freeSlaveName(protocol, names);
    network->protocolName = protocol;
    network->role = role;
    return network;
}

int ZELProjectTreeViewer::freeEnableAddress(int address, const QSet<int>& taken)
{
    while (taken.contains(address))
        ++address;
    return address;
}

QString ZELProjectTreeViewer::freeIpAddress(const QString& address, const QSet<QString>& taken)
{
    const QString value = withoutBlanks(address);
    const QStringList parts = value.split(QLatin1Char('.'));
    if (value.isEmpty() || parts.size() != 4)
        return address;
    QString candidate = value;
    // The last part of an IPv4 address ends at 255; past it there is no
    // address left on that network.
    for (int last = parts.at(3).toInt() + 1; taken.contains(candidate); ++last) {
        if (last > 255)
            return QString();
        candidate = QStringLiteral("%1.%2.%3.%4").arg(parts.at(0), parts.at(1), parts.at(2)).arg(last);
    }
    return candidate;
}

QTreeWidgetItem* ZELProjectTreeViewer::getBusNode(const QString& deviceName, const QString& protocolName,
                                                  const QString& protocolType) const
{
    QList<QTreeWidgetItem*> buses;
    getItemsByType(getDeviceNode(deviceName), BusProtocolNode, buses);
    for (QTreeWidgetItem* bus : buses) {
        const QStringList parts = nodeInfo(bus).nodeSubName.split(QLatin1Char('_'));
        if (parts.size() >= 2 && parts.at(0).compare(protocolName, Qt::CaseInsensitive) == 0
            && parts.at(1).compare(protocolType, Qt::CaseInsensitive) == 0)
            return bus;
    }
    return nullptr;
}

bool ZELProjectTreeViewer::isCanDeleteEtherCATTaskNode(QTreeWidgetItem* item)
{
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (!item || info.nodeType != TaskNode
        || info.nodeName.compare(QLatin1String("EtherCAT_Task"), Qt::CaseInsensitive) != 0)
        return true;
    QTreeWidgetItem* device = getDeviceNode(item);
    if (!device || !getBusNode(nodeInfo(device).nodeName, QStringLiteral("EtherCAT"), QStringLiteral("Master")))
        return true;
    if (showInformation)
        showInformation(this, tr("Info"), tr("EtherCAT master station enabled, this task cannot be deleted"));
    return false;
}

void ZELProjectTreeViewer::setGlobalVarListShowState(QTreeWidgetItem* deviceNode)
{
    QTreeWidgetItem* folder = getNodeByType(getVarManageNode(deviceNode), GlobalVarFolderNode);
    // A folder the logged-in user may not see stays hidden.
    if (folder)
        folder->setHidden(folder->childCount() == 0 || isInhibitedItem(folder));
}

bool ZELProjectTreeViewer::pasteSlaveStationConflictCheck(const QString& deviceName,
                                                          std::shared_ptr<NetWorkConfiguration> bus,
                                                          std::shared_ptr<HardwareConfiguration> slave)
{
    if (!bus || !slave)
        return false;
    QSet<int> stations;
    QSet<int> enables;
    QSet<QString> addresses;
    QSet<QString> names;
    for (const auto& other : bus->slaveStations) {
        if (!other)
            continue;
        const QString station = slaveValue(other, QStringLiteral("StationNumber"));
        if (!station.isEmpty())
            stations.insert(station.toInt());
        const QString enable = slaveValue(other, QStringLiteral("EnableAddr"));
        if (!enable.isEmpty())
            enables.insert(enable.toInt());
        const QString address = withoutBlanks(slaveValue(other, QStringLiteral("IpAddr")));
        if (!address.isEmpty())
            addresses.insert(address);
        names.insert(other->name);
    }

    // Check every setting before changing any, so a refused paste leaves
    // the copy as it was.
    const QString station = slaveValue(slave, QStringLiteral("StationNumber"));
    QString newStation;
    if (!station.isEmpty() && stations.contains(station.toInt())) {
        const QPair<int, int> range = store()->getRangeValue(slave, QStringLiteral("StationNumberRange"));
        const int number = calcSlaveStationNum(bus, range.second, range.first);
        if (stations.contains(number)) {
            showCritical(this, tr("No free station number is left on the bus in the range %1 to %2.")
                                   .arg(range.first)
                                   .arg(range.second));
            return false;
        }
        newStation = QString::number(number);
    }
    const QString address = slaveValue(slave, QStringLiteral("IpAddr"));
    const QString newAddress = freeIpAddress(address, addresses);
    if (newAddress.isEmpty() && !withoutBlanks(address).isEmpty()) {
        showCritical(this, tr("No free IP address is left on the bus after %1.").arg(withoutBlanks(address)));
        return false;
    }

    slave->name = freeSlaveName(slave->name, names);
    if (!newStation.isEmpty())
        setSlaveValue(slave, QStringLiteral("StationNumber"), newStation);
    const QString enable = slaveValue(slave, QStringLiteral("EnableAddr"));
    if (!enable.isEmpty())
        setSlaveValue(slave, QStringLiteral("EnableAddr"), QString::number(freeEnableAddress(enable.toInt(), enables)));
    if (newAddress != address)
        setSlaveValue(slave, QStringLiteral("IpAddr"), newAddress);
    // The copy's I/O variables would repeat names the device already binds.
    ZELParserManager::IoVariableMap bound = store()->getAllIoMappingVariable(deviceName);
    const int stationNumber = slaveValue(slave, QStringLiteral("StationNumber")).toInt();
    for (const auto& parameter : store()->getParametersByChannel(slave)) {
        if (parameter)
            store()->modifyIoParameterBindVar(stationNumber, bound, parameter->ioValueElements);
    }
    return true;
}

} // namespace ZELStudio
