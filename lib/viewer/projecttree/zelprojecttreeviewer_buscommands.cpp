// Bus protocols of a device: switching a protocol on and off from the rack
// and topology views, adding a catalogue device as a slave of the matching
// master bus and removing a bus item. The store changes first; the tree
// follows only what the store accepted, then the views hear of it.

#include "zelprojecttreeviewer.h"

#include "busmastersource.h"
#include "configuration.h"
#include "debugmanager.h"
#include "deviceconfigurationviewer.h"
#include "devicefactory.h"
#include "devicehardwarecatalogviewer.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "projecttreeshared.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

#include <QRegularExpression>

namespace ZELStudio {

using ProjectTreeShared::log;
using ProjectTreeShared::store;

namespace {

const QString kMaster = QStringLiteral("Master");
const QString kBasicConfig = QStringLiteral("BasicConfig");
const QString kBasicParameter = QStringLiteral("BasicConfigParameter");

bool same(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The installed catalogue: bus masters as the description tool finds them,
// network devices by the catalogue's slave lists, modules from the rack
// catalogue of the main window.
class InstalledCatalogues : public ZELProjectTreeViewer::HardwareCatalogues
{
public:
    // rack is the tree's own member, read at each look-up: the main window
    // may set the rack catalogue after the first look-up.
    explicit InstalledCatalogues(DeviceHardwareCatalogViewer* const& rack)
        : m_rack(rack)
    {
    }

    std::shared_ptr<HardwareConfiguration> busMaster(const QString& busType, const QString& protocol) const override
    {
        return m_masters.getBusMasterConfiguration(busType, protocol);
    }

    std::shared_ptr<HardwareConfiguration> networkDevice(const QString& busType, const QString& name) const override
    {
        using Getter = DeviceListManager::NameMap (DeviceListManager::*)(std::shared_ptr<HardwareConfiguration>) const;
        static const QMap<QString, Getter> lists{
            {QStringLiteral("rs232"), &DeviceListManager::getRS232SlaveTypeDevices},
            {QStringLiteral("rs485"), &DeviceListManager::getRS485SlaveTypeDevices},
            {QStringLiteral("ethernet"), &DeviceListManager::getModbusTcpSlaveTypeDevices},
            {QStringLiteral("canopen"), &DeviceListManager::getCANopenSlaveTypeDevices},
            {QStringLiteral("ethercat"), &DeviceListManager::getEtherCATSlaveTypeDevices},
        };
        const Getter getter = lists.value(busType.toLower(), nullptr);
        if (!getter)
            return nullptr;
        return (QSingleton<DeviceListManager>::getInstance()->*getter)(nullptr).value(name);
    }

    std::shared_ptr<HardwareConfiguration> module(const QString& moduleType, const QString& name) const override
    {
        return m_rack ? m_rack->getHardwareConfiguration(moduleType, name) : nullptr;
    }

private:
    DeviceHardwareCatalogViewer* const& m_rack;
    mutable ZELCONFIG::CatalogueBusMasterSource m_masters;
};

} // namespace

std::function<bool(QWidget*, const QString&, const std::vector<std::shared_ptr<HardwareConfiguration>>&,
                   std::vector<std::shared_ptr<HardwareConfiguration>>&)>
    ZELProjectTreeViewer::scanEtherCATDialog;

void ZELProjectTreeViewer::setHardwareCatalogues(std::shared_ptr<HardwareCatalogues> catalogues)
{
    m_catalogues = std::move(catalogues);
}

std::shared_ptr<ZELProjectTreeViewer::HardwareCatalogues> ZELProjectTreeViewer::catalogues()
{
    if (!m_catalogues)
        m_catalogues = std::make_shared<InstalledCatalogues>(m_catalogue);
    return m_catalogues;
}

// ---- helpers shared by the bus, slave and module commands -----------------------------------

QPair<QString, QString> ZELProjectTreeViewer::busTypeAndProtocol(QTreeWidgetItem* busItem)
{
    const QStringList parts = nodeInfo(busItem).nodeSubName.split(QLatin1Char('_'));
    if (!busItem || parts.size() < 2)
        return {};
    return {parts.at(0), parts.at(1)};
}

QString ZELProjectTreeViewer::busKey(const QString& deviceName, const QString& moduleName,
                                     const QString& busType) const
{
    if (moduleName.isEmpty())
        return busType;
    const QString slot = store()->getIdentifierValue(store()->getChildConfiguration(deviceName, moduleName),
                                                     kBasicConfig, kBasicParameter, QStringLiteral("SlotNum"));
    return busType + QStringLiteral("_EXTEND_") + slot;
}

bool ZELProjectTreeViewer::isBusFull(std::shared_ptr<NetWorkConfiguration> bus, QTreeWidgetItem* busItem) const
{
    if (!bus || !busItem)
        return false;
    const QString limit = store()->getIdentifierValue(bus->hardwareConfiguration, kBasicConfig, kBasicParameter,
                                                      QStringLiteral("SlaveStationMaxNum"));
    if (limit.isEmpty())
        return false;
    bool ok = false;
    const int maximum = limit.trimmed().toInt(&ok);
    // A description whose limit is no number would otherwise read 0 and
    // refuse every slave; it sets no limit instead.
    if (!ok) {
        log(QStringLiteral("SlaveStationMaxNum of %1 is not a number (%2): no limit")
                .arg(nodeInfo(busItem).nodeName, limit));
        return false;
    }
    return maximum <= busItem->childCount();
}

QString ZELProjectTreeViewer::newSlaveName(QTreeWidgetItem* busItem, const QString& catalogueName, int kind) const
{
    QSet<QString> names;
    for (int i = 0; busItem && i < busItem->childCount(); ++i) {
        const ProjectTreeNodeInfo info = nodeInfo(busItem->child(i));
        if (info.nodeType == kind)
            names.insert(info.nodeName);
    }
    QString base = catalogueName;
    base.remove(QRegularExpression(QStringLiteral("\\s")));
    int n = 1;
    while (names.contains(base + QLatin1Char('_') + QString::number(n)))
        ++n;
    return base + QLatin1Char('_') + QString::number(n);
}

QString ZELProjectTreeViewer::moduleNameOf(QTreeWidgetItem* item) const
{
    const int kind = nodeInfo(item).nodeType;
    if (kind != ExpansionBusNode && kind != ExpansionSlaveNode)
        return QString();
    return getTreeItemBindName(getNodeByNodeRecursion(item, int(ChildDeviceNode)));
}

std::shared_ptr<NetWorkConfiguration> ZELProjectTreeViewer::storedBus(QTreeWidgetItem* busItem) const
{
    const ProjectTreeNodeInfo info = nodeInfo(busItem);
    const auto typeAndProtocol = busTypeAndProtocol(busItem);
    if (typeAndProtocol.first.isEmpty())
        return nullptr;
    if (info.nodeType == BusProtocolNode)
        return store()->getBusProtocol(info.deviceName, typeAndProtocol.first, typeAndProtocol.second, QString());
    if (info.nodeType != ExpansionBusNode)
        return nullptr;
    const QString module = moduleNameOf(busItem);
    if (module.isEmpty())
        return nullptr;
    return store()->getBusProtocol(info.deviceName, module, typeAndProtocol.first, typeAndProtocol.second,
                                   QString());
}

QTreeWidgetItem* ZELProjectTreeViewer::placeNewSlave(QTreeWidgetItem* busItem, std::shared_ptr<NetWorkConfiguration> bus,
                                                     std::shared_ptr<HardwareConfiguration> slave, bool open)
{
    const ProjectTreeNodeInfo info = nodeInfo(busItem);
    const QString busType = busTypeAndProtocol(busItem).first;
    if (!bus || !slave || busType.isEmpty())
        return nullptr;
    if (!pasteSlaveStationConflictCheck(info.deviceName, bus, slave))
        return nullptr;
    const QString module = moduleNameOf(busItem);
    const bool stored = module.isEmpty()
        ? m_nodeManager.addNetWorkConfiguration(info.deviceName, busType, slave)
        : store()->addNetWorkConfiguration(info.deviceName, module, busType, slave);
    if (!stored)
        return nullptr;
    QTreeWidgetItem* item =
        initBusSlaveNode(busItem, slave, info.nodeType == ExpansionBusNode ? ExpansionSlaveNode : BusSlaveNode);
    busItem->setExpanded(true);
    if (open)
        treeItemDoubleClicked(item, 0);
    setCurrentItem(item);
    emit addNetworkDeviceSignals(info.deviceName, module, busKey(info.deviceName, module, busType), slave->name);
    if (isHaveAxisForSlaveStation({slave}))
        updateAxisLinkDeviceInstName(info.deviceName, QString(), QString());
    calcuIoAddressSlots(info.deviceName, nullptr);
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
    return item;
}

// ---- switching bus protocols ---------------------------------------------------------------

void ZELProjectTreeViewer::busProtocolConfigChangeSlots(const QString& name, const QString& type, bool select)
{
    QTreeWidgetItem* device = getDeviceNode(currentItem());
    if (!device)
        return;
    const QString deviceName = nodeInfo(device).nodeName;
    const auto master = catalogues()->busMaster(name, type);
    if (!master)
        return;
    const QString subName = name + QLatin1Char('_') + type;
    QList<QTreeWidgetItem*> buses;
    getItemsByType(device, BusProtocolNode, buses);

    if (!select) {
        if (!store()->takeBusProtocol(deviceName, name, type, QString()))
            return;
        for (QTreeWidgetItem* bus : buses) {
            if (same(nodeInfo(bus).nodeSubName, subName)) {
                setCurrentItem(bus);
                deleteNode(bus);
                break;
            }
        }
        if (same(type, kMaster))
            emit deleteBusMasterSignals(deviceName, name);
        calcuIoAddressSlots(deviceName, nullptr);
        return;
    }

    QSet<QString> names;
    for (QTreeWidgetItem* bus : buses) {
        const ProjectTreeNodeInfo info = nodeInfo(bus);
        if (same(info.nodeSubName, subName))
            return;
        names.insert(info.nodeName);
    }
    const auto network = newBusNetwork(*master, name, type, names);
    if (!store()->addBusProtocol(deviceName, network))
        return;
    QTreeWidgetItem* item = initBusProtocolNode(device, network, BusProtocolNode);
    if (!item)
        return;
    setCurrentItem(item);
    item->setExpanded(true);
    if (same(type, kMaster))
        emit addBusMasterSignals(deviceName, name);
    calcuIoAddressSlots(deviceName, nullptr);
    if (same(name, QStringLiteral("EtherCAT")) && same(type, kMaster))
        addEtherCATTask(item, network->hardwareConfiguration);
}

// ---- a catalogue device becomes a slave --------------------------------------------------------

void ZELProjectTreeViewer::addNetworkDeviceSlots(QString deviceType, QString deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(currentItem());
    if (!device)
        return;
    const QString owner = nodeInfo(device).nodeName;
    // The device being debugged online is not changed.
    const QString debugged = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    if (ProjectTreeShared::online() && owner == debugged)
        return;
    if (isSelectExtendDeviceBusByNetConfig(device, deviceType))
        return;

    QTreeWidgetItem* masterBus = nullptr;
    QList<QTreeWidgetItem*> buses;
    getItemsByType(device, BusProtocolNode, buses);
    for (QTreeWidgetItem* bus : buses) {
        if (!nodeInfo(bus).nodeSubName.startsWith(deviceType, Qt::CaseInsensitive))
            continue;
        const auto typeAndProtocol = busTypeAndProtocol(bus);
        if (same(typeAndProtocol.second, kMaster)) {
            masterBus = bus;
            break;
        }
        static const QStringList portBuses{QStringLiteral("RS232"), QStringLiteral("RS485"),
                                           QStringLiteral("CANopen")};
        if (!portBuses.contains(typeAndProtocol.first, Qt::CaseInsensitive))
            continue;
        // The port runs another protocol: it goes only when the user agrees.
        const QString portText =
            store()->getLanguageString(store()->getMainConfiguration(owner), typeAndProtocol.first,
                                       typeAndProtocol.first);
        const QString question = tr("%1 has been configured with '%2'. Do you want to remove it first?")
                                     .arg(portText, getBusProtocolShowName(typeAndProtocol.first,
                                                                           typeAndProtocol.second));
        if (!askYesNo || !askYesNo(nullptr, tr("Tips"), question))
            return;
        setCurrentItem(device);
        busProtocolConfigChangeSlots(typeAndProtocol.first, typeAndProtocol.second, false);
        emit busMainProtocolConfigChangeSignals(typeAndProtocol.first, typeAndProtocol.second, false);
    }
    if (!masterBus) {
        setCurrentItem(device);
        busProtocolConfigChangeSlots(deviceType, kMaster, true);
        masterBus = getBusNode(owner, deviceType, kMaster);
        if (!masterBus)
            return;
    }
    emit busMainProtocolConfigChangeSignals(deviceType, kMaster, true);

    const QString slaveName = newSlaveName(masterBus, deviceName, BusSlaveNode);
    const auto description = catalogues()->networkDevice(deviceType, deviceName);
    if (!description)
        return;
    const auto bus = store()->getBusProtocol(owner, deviceType, kMaster, QString());
    if (isBusFull(bus, masterBus))
        return;
    auto slave = std::make_shared<HardwareConfiguration>(*description);
    slave->name = slaveName;
    placeNewSlave(masterBus, bus, slave, false);
}

// ---- removing a bus ------------------------------------------------------------------------------

void ZELProjectTreeViewer::deleteBusMaster()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (!item || (info.nodeType != BusProtocolNode && info.nodeType != ExpansionBusNode))
        return;
    const QString busName = info.nodeName;
    const auto typeAndProtocol = busTypeAndProtocol(item);
    std::shared_ptr<NetWorkConfiguration> taken;
    QString module;
    if (info.nodeType == BusProtocolNode) {
        taken = store()->takeBusProtocol(info.deviceName, typeAndProtocol.first, typeAndProtocol.second, busName);
    } else {
        module = moduleNameOf(item);
        if (module.isEmpty())
            return;
        taken = store()->takeBusProtocol(info.deviceName, module, typeAndProtocol.first, typeAndProtocol.second,
                                         busName);
    }
    if (!taken)
        return;
    deleteNode(item);
    if (info.nodeType == BusProtocolNode)
        emit busMainProtocolConfigChangeSignals(typeAndProtocol.first, typeAndProtocol.second, false);
    else
        emit communicationBoardProtocolConfigChangeSignals(info.deviceName, module, typeAndProtocol.first,
                                                           typeAndProtocol.second, false);
    if (same(typeAndProtocol.second, kMaster))
        emit deleteBusMasterSignals(info.deviceName, typeAndProtocol.first);
    if (isHaveAxisForSlaveStation(taken->slaveStations))
        updateAxisLinkDeviceInstName(info.deviceName, QString(), QString());
    calcuIoAddressSlots(info.deviceName, nullptr);
    log(QStringLiteral("deleteBusMaster(%1)").arg(busName));
}

} // namespace ZELStudio
