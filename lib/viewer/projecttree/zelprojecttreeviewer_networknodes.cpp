// A PLC's network and rack views, its local I/O, its modules in slot
// order, the coupler modules of EtherCAT slaves, and what keeps those
// nodes in step with the configuration pages: refreshing mapped I/O, the
// hardware variable node, and the jumps from other views to a page.

#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "connector.h"
#include "deviceconfigurationviewer.h"
#include "devicepagefactories.h"
#include "hardwareconfiguration.h"
#include "projecttreeshared.h"

#include <map>

namespace ZELStudio {

using ProjectTreeShared::store;
using ProjectTreeShared::enableSave;

namespace {

QString modelName(const std::shared_ptr<HardwareConfiguration>& description)
{
    return store()->getLanguageString(description, QStringLiteral("ModelName"), description->device.info.name);
}

// "true", or any text but "false": an explicit connector is switched on.
bool isExplicit(const std::shared_ptr<Connector>& connector, const QString& interfaceName)
{
    return connector && !connector->strexplicit.isEmpty()
        && connector->strexplicit.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0
        && connector->interfaceName.compare(interfaceName, Qt::CaseInsensitive) == 0;
}

} // namespace

void ZELProjectTreeViewer::placeNodesInOrder(QTreeWidgetItem* parent, const QList<QTreeWidgetItem*>& present,
                                             const QList<QTreeWidgetItem*>& ordered, bool keepExpanded)
{
    if (!parent || ordered.isEmpty())
        return;
    int start = -1;
    for (QTreeWidgetItem* item : ordered) {
        const int index = parent->indexOfChild(item);
        if (index >= 0)
            start = start < 0 ? index : std::min(start, index);
    }
    QList<QTreeWidgetItem*> presentOrdered;
    for (QTreeWidgetItem* item : present) {
        if (ordered.contains(item))
            presentOrdered.append(item);
    }
    if (start < 0 || presentOrdered == ordered)
        return;
    QTreeWidgetItem* current = currentItem();
    int position = start;
    for (QTreeWidgetItem* item : ordered) {
        const int index = parent->indexOfChild(item);
        if (index < 0)
            continue;
        const bool expanded = item->isExpanded();
        QTreeWidgetItem* first = item->childCount() > 0 && item->child(0)->childCount() > 0 ? item->child(0) : nullptr;
        const bool firstExpanded = first && first->isExpanded();
        parent->insertChild(position++, parent->takeChild(index));
        if (keepExpanded) {
            item->setExpanded(expanded);
            if (first)
                first->setExpanded(firstExpanded);
        }
    }
    if (current)
        setCurrentItem(current);
}

// ---- the network and rack views ---------------------------------------------------------------

void ZELProjectTreeViewer::initNetProNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    if (!device)
        return;
    QWidget* view = nodeInfo(addTreePageNode(device, NetworkConfigNode, tr("Network Config"),
                                             ":/resource/images/ProjectTree/net_config.png"))
                        .bindWidget;
    // The view names its ends as the tree does; the ends the view or the
    // tree does not have yet stay unconnected.
    connectPageByName(this, SIGNAL(addNetworkDeviceSignals(QString, QString, QString, QString)), view,
                      SLOT(addDevice(QString, QString, QString, QString)));
    connectPageByName(this, SIGNAL(deleteNetworkDeviceSignals(QString, QString, QString)), view,
                      SLOT(deleteDevice(QString, QString, QString)));
    connectPageByName(this, SIGNAL(renameNetworkDeviceSignals(QString, QString, QString, QString)), view,
                      SLOT(renameDevice(QString, QString, QString, QString)));
    connectPageByName(view, SIGNAL(deleteSlaveSignal(QString, QString, QString)), this,
                      SLOT(deleteNetworkDeviceSlots(QString, QString, QString)));
    connectPageByName(view, SIGNAL(jumpNetWorkDeviceDescribeView(QString, QString, QString, bool)), this,
                      SLOT(jumpNetWorkDeviceDescribeView(QString, QString, QString, bool)));
    connectPageByName(this, SIGNAL(addBusMasterSignals(QString, QString)), view,
                      SLOT(addBusMasterSlots(QString, QString)));
    connectPageByName(this, SIGNAL(deleteBusMasterSignals(QString, QString)), view,
                      SLOT(deleteBusMasterSlots(QString, QString)));
    connectPageByName(view, SIGNAL(busProtocolConfigChangeSignals(QString, QString, bool)), this,
                      SLOT(busProtocolConfigChangeSlots(QString, QString, bool)));
    connectPageByName(this, SIGNAL(busMainProtocolConfigChangeSignals(QString, QString, bool)), view,
                      SIGNAL(busMainProtocolConfigChangeSignals(QString, QString, bool)));
}

void ZELProjectTreeViewer::initDeviceViewNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration)
{
    if (!device)
        return;
    QTreeWidgetItem* item = addTreePageNode(device, DeviceConfigNode, tr("Device Config"),
                                            ":/resource/images/ProjectTree/device_config.png");
    QWidget* view = nodeInfo(item).bindWidget;
    connectPageByName(this, SIGNAL(addDeviceViewSignals(QString, QString)), view, SLOT(addDevice(QString, QString)));
    connectPageByName(this, SIGNAL(deleteDeviceViewSignals(QString, QString)), view,
                      SLOT(deleteDeviceViewSlots(QString, QString)));
    connectPageByName(view, SIGNAL(deleteDeviceViewSignals(QString, QString)), this,
                      SLOT(deleteDeviceViewSlots(QString, QString)));
    connectPageByName(this, SIGNAL(renameChildDeviceDeviceSignals(QString, QString, QString)), view,
                      SLOT(renameChildDevice(QString, QString, QString)));
    connectPageByName(this, SIGNAL(changeSelectDevice(QString, QString)), view,
                      SLOT(changeSelectDevice(QString, QString)));
    connectPageByName(view, SIGNAL(updateChildDeviceIOSignals(QString, QString)), this,
                      SLOT(updateChildDeviceIOSlots(QString, QString)));
    connectPageByName(view, SIGNAL(busProtocolConfigChangeSignals(QString, QString, bool)), this,
                      SLOT(busProtocolConfigChangeSlots(QString, QString, bool)));
    connectPageByName(this, SIGNAL(busMainProtocolConfigChangeSignals(QString, QString, bool)), view,
                      SIGNAL(busMainProtocolConfigChangeSignals(QString, QString, bool)));
    connectPageByName(view, SIGNAL(downloadDeviceParameterSignals(QString)), this,
                      SLOT(downloadDeviceParameterSlots(QString)));
    connectPageByName(view,
                      SIGNAL(sendCommunicationBoardProtocolConfigChangeSignals(QString, QString, QString, QString, bool)),
                      this, SLOT(communicationBoardProtocolConfigChangeSlots(QString, QString, QString, QString, bool)));
    connectPageByName(this,
                      SIGNAL(communicationBoardProtocolConfigChangeSignals(QString, QString, QString, QString, bool)),
                      view,
                      SIGNAL(receiveCommunicationBoardProtocolConfigChangeSignals(QString, QString, QString, QString,
                                                                                  bool)));
    connectPageByName(view, SIGNAL(jumpDeviceConfigurationViewerSignals(QString, QString, bool)), this,
                      SLOT(jumpDeviceConfigurationViewerSlots(QString, QString, bool)));
    connectPageByName(view, SIGNAL(resetExtendSlotNumToNetProViewerSignals(QString)), this,
                      SLOT(resetExtendSlotNumToNetProViewerSlots(QString)));
    connectPageByName(view, SIGNAL(insertExtendDeviceSignals(QString, QString, int)), this,
                      SLOT(insertExtendDeviceSlots(QString, QString, int)));
    connectPageByName(this, SIGNAL(insertExtendDeviceSignals(QString, QString, int)), view,
                      SLOT(insertExtendDeviceSlots(QString, QString, int)));
    initDeviceInternalConnectorNode(item, configuration);
}

// ---- local I/O --------------------------------------------------------------------------------

void ZELProjectTreeViewer::initDeviceInternalConnectorNode(QTreeWidgetItem* parent,
                                                           std::shared_ptr<Configuration> configuration)
{
    const auto main = configuration ? configuration->hardwareConfiguration : nullptr;
    if (!parent || !main)
        return;
    for (const auto& connector : main->device.connectors) {
        if (isExplicit(connector, QStringLiteral("Common.HighSpeedIO")))
            initHighSpeedIONode(parent, configuration);
    }
}

void ZELProjectTreeViewer::initHighSpeedIONode(QTreeWidgetItem* parent, std::shared_ptr<Configuration> configuration)
{
    const auto main = configuration ? configuration->hardwareConfiguration : nullptr;
    if (!parent || !main)
        return;
    QTreeWidgetItem* item =
        newItem(parent, tr("Local IO"), QStringLiteral(":/resource/images/ProjectTree/device_config_child.png"));
    setItemEncrypt(item, main->encrypt);
    auto* pages = new DeviceConfigurationViewer(main, m_libView, configuration->name, this,
                                                QStringLiteral("HighSpeedIO"), QStringLiteral("Common.HighSpeedIO"),
                                                false);
    connectContainer(pages);
    connect(pages, &DeviceConfigurationViewer::resetInputCaptureOptionsToTaskSignals, this,
            &ZELProjectTreeViewer::resetInputCaptureOptionsToTaskSignals);
    connect(pages, &DeviceConfigurationViewer::pulseOutputChangeSignals, this,
            &ZELProjectTreeViewer::updateVarListToVarManage);
    connectPageByName(pages, SIGNAL(pulseOutputEnableSignal(QString, int, bool)), this,
                      SLOT(pulseOutputEnableSlot(QString, int, bool)));
    setDataByTreeWidgetItem(item, LocalIoNode, tr("Local IO"), pages);
    hideIfInhibited(item);
}

void ZELProjectTreeViewer::connectContainer(DeviceConfigurationViewer* pages)
{
    connect(pages, &DeviceConfigurationViewer::calcuIoAddressSignals, this, &ZELProjectTreeViewer::calcuIoAddressSlots);
    connect(pages, &DeviceConfigurationViewer::updateChildDeviceIOSignals, this,
            &ZELProjectTreeViewer::updateChildDeviceIOSlots);
    connect(pages, &DeviceConfigurationViewer::refactorVarNameSignal, this,
            &ZELProjectTreeViewer::refactorRelatedStringSlot);
}

// ---- modules in slot order --------------------------------------------------------------------

bool ZELProjectTreeViewer::moduleSlot(const QString& deviceName, const QString& moduleName, bool& outward,
                                      int& slot) const
{
    const auto configuration = store()->getChildConfiguration(deviceName, moduleName);
    if (!configuration)
        return false;
    outward = store()
                  ->getDeviceBaseInfo(configuration->typeNode, QStringLiteral("ModuleBaseInfoStruct"),
                                      QStringLiteral("OutwardExpansionType"))
                  .toInt()
        == 1;
    slot = store()->getSlotNumByChildConfiguration(deviceName, moduleName).toInt();
    return true;
}

void ZELProjectTreeViewer::sortChildDeviceItems(QTreeWidgetItem* device, const QList<QTreeWidgetItem*>& modules,
                                                QList<QTreeWidgetItem*>& out)
{
    std::map<int, QTreeWidgetItem*> local;
    std::map<int, QTreeWidgetItem*> outward;
    for (QTreeWidgetItem* module : modules) {
        const ProjectTreeNodeInfo info = nodeInfo(module);
        bool isOutward = false;
        int slot = 0;
        // A module the project does not know has no place in the rack.
        if (!moduleSlot(info.deviceName, info.nodeName, isOutward, slot))
            continue;
        // The first module of a slot keeps it.
        (isOutward ? outward : local).emplace(slot, module);
    }
    QList<QTreeWidgetItem*> ordered;
    for (const auto& entry : local)
        ordered.append(entry.second);
    for (const auto& entry : outward)
        ordered.append(entry.second);
    out.append(ordered);
    if (ordered != modules)
        placeNodesInOrder(device, modules, ordered, true);
}

void ZELProjectTreeViewer::sortTreeNode(QTreeWidgetItem* parent,
                                        std::vector<std::shared_ptr<HardwareConfiguration>> configurations, int kind,
                                        const QString& parameterName, const QString& identifier)
{
    if (!parent)
        return;
    QList<QTreeWidgetItem*> present;
    getItemsByType(parent, kind, present);
    std::map<int, QTreeWidgetItem*> byKey;
    for (QTreeWidgetItem* item : present) {
        const QString name = nodeInfo(item).nodeName;
        for (const auto& configuration : configurations) {
            if (!configuration || configuration->name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            byKey.emplace(store()->getIdentifierValue(configuration, QString(), parameterName, identifier).toInt(),
                          item);
            break;
        }
    }
    QList<QTreeWidgetItem*> ordered;
    for (const auto& entry : byKey)
        ordered.append(entry.second);
    placeNodesInOrder(parent, present, ordered, false);
}

// ---- coupler modules of an EtherCAT slave ---------------------------------------------------

QTreeWidgetItem* ZELProjectTreeViewer::initCouplerModuleNode(QTreeWidgetItem* slave,
                                                             std::shared_ptr<HardwareConfiguration> module)
{
    if (!slave || !module)
        return nullptr;
    const QString slot = store()->getIdentifierValue(module, QString(), QStringLiteral("ModuleConfigParameter"),
                                                     QStringLiteral("SlotNum"));
    QTreeWidgetItem* item = newItem(slave, QStringLiteral("%1(%2#%3)").arg(module->name, modelName(module), slot),
                                    QStringLiteral(":/resource/images/ProjectTree/ethernet.png"));
    DeviceConfigurationViewer* pages = createPageContainer(slave, module);
    if (auto* slavePages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(slave).bindWidget))
        connect(pages, &DeviceConfigurationViewer::updateCouplerSDODataSignal, slavePages,
                &DeviceConfigurationViewer::updateCouplerSDOData);
    setDataByTreeWidgetItem(item, CouplerModuleNode, module->name, pages);
    hideIfInhibited(item);
    return item;
}

void ZELProjectTreeViewer::initCouplerModuleNodes(QTreeWidgetItem* slave, std::shared_ptr<HardwareConfiguration> station)
{
    if (!slave || !station)
        return;
    for (const auto& module : station->childConfigurations)
        initCouplerModuleNode(slave, module);
    sortTreeNode(slave, station->childConfigurations, CouplerModuleNode, QStringLiteral("ModuleConfigParameter"),
                 QStringLiteral("SlotNum"));
    if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(slave).bindWidget)) {
        connect(pages, &DeviceConfigurationViewer::addCouplerModuleSignal, this,
                &ZELProjectTreeViewer::addCouplerModuleSlot);
        connect(pages, &DeviceConfigurationViewer::deleteCouplerModuleSignal, this,
                &ZELProjectTreeViewer::deleteCouplerModuleSlot);
    }
}

QTreeWidgetItem* ZELProjectTreeViewer::etherCATSlaveNode(const QString& deviceName, const QString& slaveName) const
{
    QTreeWidgetItem* bus = getBusNode(deviceName, QStringLiteral("EtherCAT"), QStringLiteral("Master"));
    QList<QTreeWidgetItem*> slaves;
    getItemsByType(bus, BusSlaveNode, slaves);
    for (QTreeWidgetItem* slave : slaves) {
        if (nodeInfo(slave).nodeName.compare(slaveName, Qt::CaseInsensitive) == 0)
            return slave;
    }
    return nullptr;
}

void ZELProjectTreeViewer::updateCouplerData(QTreeWidgetItem* slave)
{
    if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(slave).bindWidget)) {
        pages->updateCouplerSDOData();
        pages->updateCouplerPDOData();
    }
    enableSave();
}

void ZELProjectTreeViewer::addCouplerModuleSlot(const QString& deviceName, const QString& slaveName,
                                                const QString& moduleName)
{
    QTreeWidgetItem* slave = etherCATSlaveNode(deviceName, slaveName);
    if (!slave)
        return;
    const auto station = store()->getNetWorkSlaveStation(deviceName, QStringLiteral("EtherCAT"), slaveName);
    if (!station)
        return;
    for (const auto& module : station->childConfigurations) {
        if (module && module->name.compare(moduleName, Qt::CaseInsensitive) == 0) {
            initCouplerModuleNode(slave, module);
            break;
        }
    }
    sortTreeNode(slave, station->childConfigurations, CouplerModuleNode, QStringLiteral("ModuleConfigParameter"),
                 QStringLiteral("SlotNum"));
    updateCouplerData(slave);
}

void ZELProjectTreeViewer::deleteCouplerModuleSlot(const QString& deviceName, const QString& slaveName,
                                                   const QString& moduleName)
{
    QTreeWidgetItem* slave = etherCATSlaveNode(deviceName, slaveName);
    if (!slave)
        return;
    QTreeWidgetItem* module = getTreeNodeByName(slave, CouplerModuleNode, moduleName);
    if (module) {
        closeNodeWidgetOther(module);
        clearNode(module);
    }
    updateCouplerData(slave);
}

// ---- mapped I/O -------------------------------------------------------------------------------

void ZELProjectTreeViewer::updateChildDeviceIoItem(const QString& deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return;
    QList<QTreeWidgetItem*> modules;
    getItemsByType(device, ChildDeviceNode, modules);
    for (QTreeWidgetItem* module : modules) {
        for (int i = module->childCount() - 1; i >= 0; --i) {
            if (nodeInfo(module->child(i)).nodeType == ChildDeviceIoNode)
                delete module->takeChild(i);
        }
        initChildDeviceIoNode(module, nullptr);
    }
    setHardwareNodeShowState(device);
}

void ZELProjectTreeViewer::setHardwareNodeShowState(QTreeWidgetItem* device)
{
    QTreeWidgetItem* variables = getNodeByType(getVarManageNode(device), HardwareVarNode);
    if (!variables)
        return;
    const bool none = store()->getAllIoMappingVariable(nodeInfo(device).nodeName).isEmpty();
    variables->setHidden(none);
    if (none)
        closeNodeWidgetOther(variables);
}

// ---- jumps from other views -------------------------------------------------------------------

void ZELProjectTreeViewer::openAndSelect(QTreeWidgetItem* item)
{
    if (!item)
        return;
    treeItemDoubleClicked(item, 0);
    setCurrentItem(item);
}

void ZELProjectTreeViewer::jumpDeviceConfigurationViewerSlots(const QString& mainDeviceName,
                                                              const QString& childDeviceName, bool isMasterDevice)
{
    QTreeWidgetItem* device = getDeviceNode(mainDeviceName);
    openAndSelect(isMasterDevice ? device : getTreeNodeByName(device, ChildDeviceNode, childDeviceName));
}

bool ZELProjectTreeViewer::splitExtendedBusName(const QString& name, QString& bus, QString& slot)
{
    // bus may be name itself.
    const int at = name.indexOf(QLatin1String("_EXTEND"), 0, Qt::CaseInsensitive);
    slot = at < 0 ? QString() : name.mid(at + 8);
    bus = at < 0 ? name : name.left(at);
    return at >= 0;
}

QString ZELProjectTreeViewer::boardSlotOf(QTreeWidgetItem* bus) const
{
    const ProjectTreeNodeInfo board = nodeInfo(bus ? bus->parent() : nullptr);
    const auto configuration = store()->getChildConfiguration(board.deviceName, board.nodeName);
    return configuration ? store()->getIdentifierValue(configuration, QStringLiteral("BasicConfig"),
                                                       QStringLiteral("BasicConfigParameter"),
                                                       QStringLiteral("SlotNum"))
                         : QString();
}

QTreeWidgetItem* ZELProjectTreeViewer::findSlaveNode(QTreeWidgetItem* device, const QString& busType,
                                                     const QString& slaveName) const
{
    QString busName;
    QString slot;
    const bool extended = splitExtendedBusName(busType, busName, slot);
    QList<QTreeWidgetItem*> buses;
    getItemsByType(device, extended ? ExpansionBusNode : BusProtocolNode, buses);
    for (QTreeWidgetItem* bus : buses) {
        if (nodeInfo(bus).nodeName.compare(busName, Qt::CaseInsensitive) != 0)
            continue;
        // A main bus is found by its name; a communication board's by the
        // board's slot as well.
        if (!extended)
            return getTreeNodeByName(bus, BusSlaveNode, slaveName);
        if (boardSlotOf(bus) == slot)
            return getTreeNodeByName(bus, ExpansionSlaveNode, slaveName);
    }
    return nullptr;
}

void ZELProjectTreeViewer::jumpNetWorkDeviceDescribeView(QString deviceName, QString busType, QString slaveName,
                                                         bool isMasterDevice)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return;
    openAndSelect(isMasterDevice ? device : findSlaveNode(device, busType, slaveName));
}

void ZELProjectTreeViewer::jumpToHardwareConfigurationSlots(const QString& deviceName, const QString& childDeviceName,
                                                            const QString& varName, const QString& varAddress)
{
    QList<QTreeWidgetItem*> items;
    getDeviceConfigurationItems(getDeviceNode(deviceName), items);
    for (QTreeWidgetItem* item : items) {
        auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(item).bindWidget);
        if (!pages
            || !store()->isHardwareVariable(pages->getHardwareConfiguration(), childDeviceName, varName, varAddress))
            continue;
        setCurrentItem(item);
        treeItemDoubleClicked(item, 0);
        pages->jumpToIoMapping(deviceName, childDeviceName, varName, varAddress);
        return;
    }
}

// ---- other requests of the pages --------------------------------------------------------------

void ZELProjectTreeViewer::updateDeviceConnInfoSlots(const QString& deviceName)
{
    if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(getDeviceNode(deviceName)).bindWidget))
        pages->updateDeviceConnInfo();
}

void ZELProjectTreeViewer::updateMacInfoSlots(const QString& deviceName)
{
    if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(getDeviceNode(deviceName)).bindWidget))
        pages->updateMacInfo();
}

void ZELProjectTreeViewer::resetExtendSlotNumToNetProViewerSlots(const QString& deviceName)
{
    emit deleteBusMasterSignals(deviceName, QString());
}

void ZELProjectTreeViewer::showNetViewSlot()
{
    ProjectTreeNodeInfo info;
    info.nodeType = NetworkConfigNode;
    emit projectTreeItemDoubleClicked(info, nullptr);
}

void ZELProjectTreeViewer::showDeviceViewSlot()
{
    ProjectTreeNodeInfo info;
    info.nodeType = DeviceConfigNode;
    emit projectTreeItemDoubleClicked(info, nullptr);
}

void ZELProjectTreeViewer::ecMasterChangeBusCycleTaskOptionSlot(const QString& deviceName)
{
    QList<QTreeWidgetItem*> axes;
    getItemsByType(getDeviceNode(deviceName), AxisNode, axes);
    for (QTreeWidgetItem* axis : axes) {
        if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(axis).bindWidget))
            pages->initBusCycleTaskOption();
    }
}

void ZELProjectTreeViewer::updateEtherCATBusCycleTaskOption(const QString& deviceName)
{
    QTreeWidgetItem* bus = getBusNode(deviceName, QStringLiteral("EtherCAT"), QStringLiteral("Master"));
    if (!bus)
        return;
    if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(bus).bindWidget))
        pages->initBusCycleTaskOption();
    ecMasterChangeBusCycleTaskOptionSlot(deviceName);
}

void ZELProjectTreeViewer::homeChangeSlots(const QString& deviceName)
{
    QList<QTreeWidgetItem*> localIo;
    getItemsByType(getDeviceNode(deviceName), LocalIoNode, localIo);
    for (QTreeWidgetItem* item : localIo) {
        if (auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(item).bindWidget))
            pages->homeChangeToUpdateHsPortShow(deviceName);
    }
}

} // namespace ZELStudio
