// Expansion modules of a PLC: adding one from the rack view, adding a
// slave to a module's own bus, routing a catalogue device to the module bus
// selected in the topology view, deleting and renaming a module.

#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "hardwareconfiguration.h"
#include "projecttreecommands.h"
#include "projecttreeshared.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

namespace ZELStudio {

using ProjectTreeShared::log;
using ProjectTreeShared::store;

namespace {

const QString kExtend = QStringLiteral("_EXTEND");

QString slotNumber(const QString& deviceName, const QString& moduleName)
{
    return store()->getIdentifierValue(store()->getChildConfiguration(deviceName, moduleName),
                                       QStringLiteral("BasicConfig"), QStringLiteral("BasicConfigParameter"),
                                       QStringLiteral("SlotNum"));
}

} // namespace

void ZELProjectTreeViewer::insertExtendDeviceSlots(QString deviceType, QString extendDeviceName, int slotNum)
{
    QTreeWidgetItem* device = getDeviceNode(currentItem());
    if (!device)
        return;
    const auto description = catalogues()->module(deviceType, extendDeviceName);
    if (!description)
        return;
    const QString deviceName = nodeInfo(device).nodeName;
    QList<QTreeWidgetItem*> modules;
    getItemsByType(device, ChildDeviceNode, modules);
    QSet<QString> names;
    for (QTreeWidgetItem* module : modules)
        names.insert(nodeInfo(module).nodeName.toLower());
    QString base = store()->getLanguageString(description, QStringLiteral("ModelName"), extendDeviceName);
    base.replace(QLatin1Char('_'), QLatin1Char('-'));
    int n = 1;
    while (names.contains((base + QLatin1Char('_') + QString::number(n)).toLower()))
        ++n;
    const QString moduleName = base + QLatin1Char('_') + QString::number(n);

    auto module = std::make_shared<HardwareConfiguration>(*description);
    module->name = moduleName;
    if (m_nodeManager.addChildConfiguration(deviceName, module)) {
        emit insertExtendDeviceSignals(deviceName, moduleName, slotNum);
        int position = -1;
        for (int i = 0; i < device->childCount(); ++i) {
            if (nodeInfo(device->child(i)).nodeType == BusProtocolNode) {
                position = i;
                break;
            }
        }
        QTreeWidgetItem* item = initChildDeviceNode(device, module, position);
        setCurrentItem(item);
        calcuIoAddressSlots(deviceName, nullptr);
        QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
    }
    log(QStringLiteral("insertExtendDeviceSlots, deviceType:%1, extendDeviceName:%2, slotNum:%3")
            .arg(deviceType, extendDeviceName)
            .arg(slotNum));
}

void ZELProjectTreeViewer::addOutwardExpansionSlaveStation()
{
    addExtendDeviceSlave(currentItem());
}

void ZELProjectTreeViewer::addExtendDeviceSlave(QTreeWidgetItem* busItem)
{
    if (!busItem || nodeInfo(busItem).nodeType != ExpansionBusNode)
        return;
    const auto typeAndProtocol = busTypeAndProtocol(busItem);
    // The store adds slaves to a module's master bus only.
    if (typeAndProtocol.first.isEmpty()
        || typeAndProtocol.second.compare(QLatin1String("Master"), Qt::CaseInsensitive) != 0)
        return;
    const QString module = moduleNameOf(busItem);
    if (module.isEmpty())
        return;
    const QString catalogueName = QStringLiteral("Modbus Slave");
    const auto description = catalogues()->networkDevice(typeAndProtocol.first, catalogueName);
    if (!description)
        return;
    const QString slaveName = newSlaveName(busItem, catalogueName, ExpansionSlaveNode);
    const auto bus = storedBus(busItem);
    if (isBusFull(bus, busItem))
        return;
    auto slave = std::make_shared<HardwareConfiguration>(*description);
    slave->name = slaveName;
    placeNewSlave(busItem, bus, slave, false);
    log(QStringLiteral("addExtendDeviceSlave(%1)").arg(module));
}

bool ZELProjectTreeViewer::isSelectExtendDeviceBusByNetConfig(QTreeWidgetItem* device, const QString& busType)
{
    QWidget* view = nodeInfo(getNodeByType(device, NetworkConfigNode)).bindWidget;
    QString key;
    // The topology view answers which bus the user selected there.
    if (!view || !QMetaObject::invokeMethod(view, "selectedBusType", Qt::DirectConnection, Q_RETURN_ARG(QString, key)))
        return false;
    if (key.isEmpty() || !key.startsWith(busType + kExtend, Qt::CaseInsensitive))
        return false;
    const int at = key.indexOf(kExtend, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    const QString slot = key.mid(at + kExtend.size() + 1);
    QList<QTreeWidgetItem*> buses;
    getItemsByType(device, ExpansionBusNode, buses);
    for (QTreeWidgetItem* bus : buses) {
        if (nodeInfo(bus).nodeName.compare(busType, Qt::CaseInsensitive) != 0 || !bus->parent()
            || busTypeAndProtocol(bus).second.compare(QLatin1String("Master"), Qt::CaseInsensitive) != 0)
            continue;
        const ProjectTreeNodeInfo module = nodeInfo(bus->parent());
        if (slotNumber(module.deviceName, module.nodeName) == slot) {
            addExtendDeviceSlave(bus);
            return true;
        }
    }
    return false;
}

void ZELProjectTreeViewer::deleteChildConfiguration()
{
    QTreeWidgetItem* item = currentItem();
    QTreeWidgetItem* device = getDeviceNode(item);
    if (!item || !device || item == device)
        return;
    const QString deviceName = nodeInfo(device).nodeName;
    const QString moduleName = nodeInfo(item).nodeName;
    const auto taken = m_nodeManager.takeChildConfiguration(deviceName, moduleName);
    if (!taken)
        return;
    emit deleteDeviceViewSignals(deviceName, moduleName);
    deleteNode(item);
    if (taken->hardwareConfiguration
        && store()->getDeviceBaseInfo(taken->hardwareConfiguration->typeNode, QStringLiteral("ModuleBaseInfoStruct"),
                                      QStringLiteral("OutwardExpansionType"))
               == QLatin1String("1"))
        emit deleteBusMasterSignals(deviceName, QString());
    calcuIoAddressSlots(deviceName, nullptr);
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
    log(QStringLiteral("deleteChildConfiguration(%1)").arg(moduleName));
}

void ZELProjectTreeViewer::renameChildConfiguration()
{
    QTreeWidgetItem* item = currentItem();
    if (!item || nodeInfo(item).nodeType != ChildDeviceNode)
        return;
    // The store finds a module by its name ignoring case, first match: a
    // name another module of the device has would make later deletes and
    // renames hit the wrong module, so the siblings' names are in use.
    QSet<QString> names;
    getNamesByNodeType(ChildDeviceNode, names);
    names += getNamesForSameLevelNodes(item->parent(), ChildDeviceNode);
    const QString oldName = nodeInfo(item).nodeName;
    QString newName;
    if (!askNewName(tr("Device rename"), names, false, newName))
        return;
    QTreeWidgetItem* device = getDeviceNode(item);
    if (!device || device == item)
        return;
    const QString deviceName = nodeInfo(device).nodeName;
    if (!m_nodeManager.renameChildConfiguration(deviceName, oldName, newName))
        return;
    emit renameChildDeviceDeviceSignals(deviceName, oldName, newName);
    renameNode(item, newName);
    pushCommand(new RenameCommand(this, item, oldName, newName, {}));
    log(QStringLiteral("renameChildConfiguration(%1->%2)").arg(oldName, newName));
}

} // namespace ZELStudio
