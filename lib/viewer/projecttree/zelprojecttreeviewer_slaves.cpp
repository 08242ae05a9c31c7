// Slave stations below a bus item: copying one into the tree's slave
// clipboard, pasting it onto a bus of the same type, deleting and renaming
// it. A slave on a module's bus is known to the topology view by the bus
// key "<type>_EXTEND_<slot>".

#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "hardwareconfiguration.h"
#include "projecttreeshared.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

namespace ZELStudio {

using ProjectTreeShared::log;
using ProjectTreeShared::store;

namespace {

bool isSlaveKind(int kind)
{
    return kind == BusSlaveNode || kind == ExpansionSlaveNode;
}

} // namespace

void ZELProjectTreeViewer::copySlaveStation()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (!item || !isSlaveKind(info.nodeType) || !item->parent())
        return;
    const QString busType = nodeInfo(item->parent()).nodeSubName.split(QLatin1Char('_')).value(0);
    if (busType.isEmpty())
        return;
    std::shared_ptr<HardwareConfiguration> slave;
    if (info.nodeType == BusSlaveNode) {
        slave = store()->getNetWorkSlaveStation(info.deviceName, busType, info.nodeName);
    } else {
        const QString module = moduleNameOf(item);
        if (!module.isEmpty())
            slave = store()->getNetWorkSlaveStation(info.deviceName, module, busType, info.nodeName);
    }
    if (!slave)
        return;
    m_copiedBusName = busType;
    m_copiedSlave = std::make_shared<HardwareConfiguration>(*slave);
    m_copiedSlave->name = slave->name;
    log(QStringLiteral("copySlaveStation(%1-%2)").arg(busType, m_copiedSlave->name));
}

void ZELProjectTreeViewer::pasteSlaveStation()
{
    QTreeWidgetItem* busItem = currentItem();
    const int kind = nodeInfo(busItem).nodeType;
    if (m_copiedBusName.isEmpty() || !m_copiedSlave || !busItem
        || (kind != BusProtocolNode && kind != ExpansionBusNode))
        return;
    const QString busType = nodeInfo(busItem).nodeSubName.split(QLatin1Char('_')).value(0);
    if (busType.isEmpty() || busType.compare(m_copiedBusName, Qt::CaseInsensitive) != 0)
        return;
    // Slaves join only a master bus, and only the one of this item: on a
    // port running another protocol the store would put the slave on the
    // device's master bus of that type while the item showed it here.
    if (busTypeAndProtocol(busItem).second.compare(QLatin1String("Master"), Qt::CaseInsensitive) != 0)
        return;
    const QString deviceName = nodeInfo(busItem).deviceName;
    std::shared_ptr<NetWorkConfiguration> bus;
    if (kind == BusProtocolNode) {
        bus = store()->getBusProtocol(deviceName, busType, QStringLiteral("Master"), QString());
    } else {
        const QString module = moduleNameOf(busItem);
        if (!module.isEmpty())
            bus = store()->getBusProtocol(deviceName, module, busType, QStringLiteral("Master"), QString());
    }
    if (!bus || isBusFull(bus, busItem))
        return;
    // Each paste prepares a fresh copy; the clipboard keeps its own.
    auto slave = std::make_shared<HardwareConfiguration>(*m_copiedSlave);
    slave->name = m_copiedSlave->name;
    placeNewSlave(busItem, bus, slave, true);
}

void ZELProjectTreeViewer::deleteBusSlave()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (!item || !isSlaveKind(info.nodeType) || !item->parent())
        return;
    const QString busType = nodeInfo(item->parent()).nodeSubName.split(QLatin1Char('_')).value(0);
    QString module;
    QString owner = getTreeItemBindName(item->parent());
    std::shared_ptr<HardwareConfiguration> taken;
    if (info.nodeType == BusSlaveNode) {
        taken = store()->takeNetWorkSlaveStation(info.deviceName, busType, info.nodeName);
    } else {
        module = moduleNameOf(item);
        if (module.isEmpty())
            return;
        owner = module;
        taken = store()->takeNetWorkSlaveStation(info.deviceName, module, busType, info.nodeName);
    }
    if (!taken)
        return;
    emit deleteNetworkDeviceSignals(info.deviceName, busKey(info.deviceName, module, busType), info.nodeName);
    if (isHaveAxisForSlaveStation({taken}))
        updateAxisLinkDeviceInstName(info.deviceName, QString(), QString());
    deleteNode(item);
    calcuIoAddressSlots(info.deviceName, nullptr);
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
    log(QStringLiteral("deleteBusSlave(%1)").arg(owner));
}

void ZELProjectTreeViewer::renameBusSlaveSlots()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (!item || !isSlaveKind(info.nodeType) || !item->parent())
        return;
    const QString busType = busTypeAndProtocol(item->parent()).first;
    if (busType.isEmpty())
        return;
    const QString module = moduleNameOf(item);
    if (info.nodeType == ExpansionSlaveNode && module.isEmpty())
        return;
    const QString oldName = info.nodeName;
    QString newName;
    if (!askNewName(tr("Slave station rename"), getNamesForSameLevelNodes(item->parent(), info.nodeType), false,
                    newName))
        return;
    if (!store()->renameBusSlave(info.deviceName, module, busType, oldName, newName))
        return;
    emit renameNetworkDeviceSignals(info.deviceName, busKey(info.deviceName, module, busType), oldName, newName);
    const QString oldText = item->text(0);
    renameNode(item, newName);
    const QString newText = item->text(0);
    const auto slave = module.isEmpty() ? store()->getNetWorkSlaveStation(info.deviceName, busType, newName)
                                        : store()->getNetWorkSlaveStation(info.deviceName, module, busType, newName);
    if (slave && isHaveAxisForSlaveStation({slave}))
        updateAxisLinkDeviceInstName(info.deviceName, oldText, newText);
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
    log(QStringLiteral("renameBusSlave(%1->%2)").arg(oldName, newName));
}

} // namespace ZELStudio
