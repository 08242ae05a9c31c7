// What the tree does when the hardware catalogue, the rack or the network
// view changes a PLC's modules, slaves or communication board protocols:
// the store first, then the nodes (a removed node's editor is closed and
// the node deleted with its pages), the other views, and the I/O
// addresses. Also the axis pages' view of the drives on the buses.

#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "connector.h"
#include "devicefactory.h"
#include "devicehardwarecatalogviewer.h"
#include "deviceconfigurationviewer.h"
#include "hardwareconfiguration.h"
#include "projecttreeshared.h"

namespace ZELStudio {

using ProjectTreeShared::store;
using ProjectTreeShared::enableSave;

namespace {

bool isOutwardExpansion(const std::shared_ptr<HardwareConfiguration>& module)
{
    return module
        && store()->getDeviceBaseInfo(module->typeNode, QStringLiteral("ModuleBaseInfoStruct"),
                                      QStringLiteral("OutwardExpansionType"))
               == QLatin1String("1");
}

} // namespace

void ZELProjectTreeViewer::takeOutNode(QTreeWidgetItem* item)
{
    // The node leaves with its pages: nothing may stay connected to a
    // module, bus or slave the project no longer has.
    setCurrentItem(item);
    closeNodeWidgetOther(item);
    clearNode(item);
}

QTreeWidgetItem* ZELProjectTreeViewer::projectDeviceNamed(const QString& deviceName) const
{
    for (int i = 0; m_projectItem && i < m_projectItem->childCount(); ++i) {
        if (nodeInfo(m_projectItem->child(i)).nodeName.compare(deviceName, Qt::CaseInsensitive) == 0)
            return m_projectItem->child(i);
    }
    return nullptr;
}

void ZELProjectTreeViewer::addDeviceViewSlots(QString deviceType, QString deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(currentItem());
    if (!device)
        return;
    const auto description = catalogues()->module(deviceType, deviceName);
    if (!description)
        return;
    const ProjectTreeNodeInfo deviceInfo = nodeInfo(device);
    QWidget* rack = nullptr;
    for (int i = 0; i < device->childCount() && !rack; ++i) {
        const ProjectTreeNodeInfo info = nodeInfo(device->child(i));
        if (info.nodeType == DeviceConfigNode && info.bindWidget)
            rack = info.bindWidget;
    }
    const char* const check = "isCanAddDevice(QString,std::shared_ptr<ZELStudio::HardwareConfiguration>)";
    bool accepted = false;
    if (!rack || rack->metaObject()->indexOfMethod(check) < 0
        || !QMetaObject::invokeMethod(rack, "isCanAddDevice", Qt::DirectConnection, Q_RETURN_ARG(bool, accepted),
                                      Q_ARG(QString, deviceInfo.deviceName),
                                      Q_ARG(std::shared_ptr<ZELStudio::HardwareConfiguration>, description))
        || !accepted)
        return;

    QList<QTreeWidgetItem*> modules;
    getItemsByType(device, ChildDeviceNode, modules);
    QSet<QString> names;
    for (QTreeWidgetItem* module : modules)
        names.insert(nodeInfo(module).nodeName);
    const QString base = store()
                             ->getLanguageString(description, QStringLiteral("ModelName"), deviceName)
                             .replace(QLatin1Char('-'), QLatin1Char('_'));
    int n = 1;
    while (names.contains(base + QLatin1Char('_') + QString::number(n)))
        ++n;
    auto module = std::make_shared<HardwareConfiguration>(*description);
    module->name = base + QLatin1Char('_') + QString::number(n);
    const QString owner = deviceInfo.nodeName;
    if (!store()->addChildConfiguration(owner, module))
        return;
    emit addDeviceViewSignals(owner, module->name);
    // Modules stay above the buses.
    QTreeWidgetItem* firstBus = getNodeByType(device, BusProtocolNode);
    QTreeWidgetItem* item = initChildDeviceNode(device, module, firstBus ? device->indexOfChild(firstBus) : -1);
    setCurrentItem(item);
    calcuIoAddressSlots(owner, nullptr);
    enableSave();
}

void ZELProjectTreeViewer::deleteDeviceViewSlots(QString deviceName, QString childDeviceName)
{
    QTreeWidgetItem* device = projectDeviceNamed(deviceName);
    QTreeWidgetItem* module = getTreeNodeByName(device, ChildDeviceNode, childDeviceName);
    if (!module)
        return;
    const auto removed = store()->takeChildConfiguration(deviceName, childDeviceName);
    if (!removed)
        return;
    takeOutNode(module);
    // A communication board takes its own buses out of the network view.
    if (isOutwardExpansion(removed->hardwareConfiguration))
        emit deleteBusMasterSignals(nodeInfo(device).nodeName, QString());
    calcuIoAddressSlots(deviceName, nullptr);
    enableSave();
}

void ZELProjectTreeViewer::deleteNetworkDeviceSlots(QString deviceName, QString masterName, QString slaveName)
{
    if (!m_projectItem)
        return;
    QString slot;
    const bool extended = splitExtendedBusName(masterName, masterName, slot);
    QList<QTreeWidgetItem*> devices;
    getItemsByType(m_projectItem, DeviceNode, devices);
    QTreeWidgetItem* device = nullptr;
    for (QTreeWidgetItem* item : devices) {
        if (nodeInfo(item).nodeName.compare(deviceName, Qt::CaseInsensitive) == 0) {
            device = item;
            break;
        }
    }
    if (!device)
        return;
    QList<QTreeWidgetItem*> buses;
    getItemsByType(device, extended ? ExpansionBusNode : BusProtocolNode, buses);
    QTreeWidgetItem* bus = nullptr;
    for (QTreeWidgetItem* item : buses) {
        const QStringList parts = nodeInfo(item).nodeSubName.split(QLatin1Char('_'));
        if (parts.size() < 2 || parts.at(0).compare(masterName, Qt::CaseInsensitive) != 0
            || parts.at(1).compare(QLatin1String("Master"), Qt::CaseInsensitive) != 0)
            continue;
        if (extended && boardSlotOf(item) != slot)
            continue;
        bus = item;
        break;
    }
    QTreeWidgetItem* slave = getTreeNodeByName(bus, extended ? ExpansionSlaveNode : BusSlaveNode, slaveName);
    if (!slave)
        return;
    std::shared_ptr<HardwareConfiguration> removed;
    if (extended) {
        QTreeWidgetItem* board = getNodeByNodeRecursion(slave, int(ChildDeviceNode));
        if (!board)
            return;
        const ProjectTreeNodeInfo info = nodeInfo(board);
        removed = store()->takeNetWorkSlaveStation(info.deviceName, info.nodeName, masterName, slaveName);
    } else {
        removed = store()->takeNetWorkSlaveStation(deviceName, masterName, slaveName);
    }
    if (!removed)
        return;
    takeOutNode(slave);
    if (isHaveAxisForSlaveStation({removed}))
        updateAxisLinkDeviceInstName(deviceName, QString(), QString());
    calcuIoAddressSlots(deviceName, nullptr);
    enableSave();
}

void ZELProjectTreeViewer::communicationBoardProtocolConfigChangeSlots(const QString& mainDeviceName,
                                                                       const QString& childDeviceName,
                                                                       const QString& protocolName,
                                                                       const QString& protocolType, bool select)
{
    QTreeWidgetItem* board = getTreeNodeByName(getDeviceNode(mainDeviceName), ChildDeviceNode, childDeviceName);
    if (!board)
        return;
    const auto master = catalogues()->busMaster(protocolName, protocolType);
    if (!master)
        return;
    const QString subName = protocolName + QLatin1Char('_') + protocolType;
    const bool isMaster = protocolType.compare(QLatin1String("Master"), Qt::CaseInsensitive) == 0;
    QList<QTreeWidgetItem*> buses;
    getItemsByType(board, ExpansionBusNode, buses);
    QTreeWidgetItem* present = nullptr;
    QSet<QString> names;
    for (QTreeWidgetItem* bus : buses) {
        const ProjectTreeNodeInfo info = nodeInfo(bus);
        names.insert(info.nodeName);
        if (!present && info.nodeSubName.compare(subName, Qt::CaseInsensitive) == 0)
            present = bus;
    }
    if (select) {
        if (present)
            return;
        const auto network = newBusNetwork(*master, protocolName, protocolType, names);
        if (!store()->addBusProtocol(mainDeviceName, childDeviceName, network))
            return;
        setCurrentItem(initBusProtocolNode(board, network, ExpansionBusNode));
        if (isMaster)
            emit addBusMasterSignals(mainDeviceName, protocolName);
    } else {
        if (!store()->takeBusProtocol(mainDeviceName, childDeviceName, protocolName, protocolType, QString()))
            return;
        if (present)
            takeOutNode(present);
        if (isMaster)
            emit deleteBusMasterSignals(mainDeviceName, protocolName);
    }
    calcuIoAddressSlots(mainDeviceName, nullptr);
}

// ---- the drives the axes can be bound to ------------------------------------------------------

bool ZELProjectTreeViewer::isHaveAxisForSlaveStation(
    const std::vector<std::shared_ptr<HardwareConfiguration>>& slaves)
{
    for (const auto& slave : slaves) {
        if (!slave)
            continue;
        for (const auto& connector : slave->device.connectors) {
            if (connector && !connector->moduleType.isEmpty() && !connector->interfaceName.isEmpty()
                && DeviceFactory::isAxisType(connector->moduleType.toInt(nullptr, 10)))
                return true;
        }
    }
    return false;
}

void ZELProjectTreeViewer::updateAxisLinkDeviceInstName(const QString& deviceName, const QString& oldName,
                                                        const QString& newName)
{
    if (!oldName.isEmpty() && !newName.isEmpty())
        store()->updateAxisLinkDeviceInstName(deviceName, oldName, newName);
    QList<QTreeWidgetItem*> axes;
    getItemsByType(getDeviceNode(deviceName), AxisNode, axes);
    for (QTreeWidgetItem* item : axes) {
        const ProjectTreeNodeInfo info = nodeInfo(item);
        if (!info.bindWidget)
            continue;
        if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(info.bindWidget)) {
            pages->loadAxisLinkDeviceList();
            pages->refreshData();
        }
        if (const auto axis = store()->getAxis(deviceName, info.nodeName))
            item->setText(0, axisNodeText(axis));
    }
}

void ZELProjectTreeViewer::updateAxisLinkDeviceInstNameSlot(const QString& deviceName)
{
    updateAxisLinkDeviceInstName(deviceName, QString(), QString());
    updateAxisMappingPdoInfo(deviceName);
}

void ZELProjectTreeViewer::updateAxisMappingPdoInfo(const QString& deviceName)
{
    QList<QTreeWidgetItem*> axes;
    getItemsByType(getDeviceNode(deviceName), AxisNode, axes);
    for (QTreeWidgetItem* item : axes) {
        if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(item).bindWidget))
            pages->loadAxisProcessDataMappingList();
    }
}

} // namespace ZELStudio
