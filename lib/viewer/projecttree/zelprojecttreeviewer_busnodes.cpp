// The buses of a PLC with their slaves, and its modules with their mapped
// I/O variables: each node bound to the page container of its description.

#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "deviceconfigurationviewer.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"
#include "projecttreeshared.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

namespace ZELStudio {

using ProjectTreeShared::store;

namespace {

QString modelName(const std::shared_ptr<HardwareConfiguration>& description)
{
    return store()->getLanguageString(description, QStringLiteral("ModelName"), description->device.info.name);
}

QString busIcon(const QString& masterName)
{
    const QString name = masterName.toLower();
    if (name.contains(QLatin1String("rs232")) || name.contains(QLatin1String("rs485")))
        return QStringLiteral(":/resource/images/ProjectTree/com.png");
    if (name.contains(QLatin1String("ethernet")))
        return QStringLiteral(":/resource/images/ProjectTree/internet.png");
    if (name.contains(QLatin1String("canopen")))
        return QStringLiteral(":/resource/images/MenuBar/CAN_config.png");
    if (name.contains(QLatin1String("ethercat")) || name.contains(QLatin1String("opc ua")))
        return QStringLiteral(":/resource/images/ProjectTree/ethernet.png");
    return QString();
}

} // namespace

DeviceConfigurationViewer* ZELProjectTreeViewer::createPageContainer(QTreeWidgetItem* parent,
                                                                     std::shared_ptr<HardwareConfiguration> description)
{
    const ProjectTreeNodeInfo info = nodeInfo(parent);
    const QString deviceName = info.nodeType == DeviceNode ? info.nodeName : info.deviceName;
    auto* pages = new DeviceConfigurationViewer(description, m_libView, deviceName, this);
    connect(pages, &DeviceConfigurationViewer::calcuIoAddressSignals, this,
            &ZELProjectTreeViewer::calcuIoAddressSlots);
    connect(pages, &DeviceConfigurationViewer::refactorVarNameSignal, this,
            &ZELProjectTreeViewer::refactorRelatedStringSlot);
    return pages;
}

QTreeWidgetItem* ZELProjectTreeViewer::initBusProtocolNode(QTreeWidgetItem* parent,
                                                           std::shared_ptr<NetWorkConfiguration> network, int kind)
{
    if (!parent || !network || !network->hardwareConfiguration)
        return nullptr;
    const auto master = network->hardwareConfiguration;
    const auto main = store()->getMainConfiguration(nodeInfo(parent).deviceName.isEmpty()
                                                        ? nodeInfo(parent).nodeName
                                                        : nodeInfo(parent).deviceName);
    const QString protocolText =
        main ? store()->getLanguageString(main, network->protocolName, network->protocolName) : network->protocolName;
    QString busName = master->name;
    if (!network->protocolName.isEmpty())
        busName.replace(network->protocolName, protocolText, Qt::CaseInsensitive);
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, QStringLiteral("%1(%2)").arg(busName, modelName(master)));
    const QString icon = busIcon(master->name);
    if (!icon.isEmpty())
        item->setIcon(0, treeIcon(icon));
    DeviceConfigurationViewer* pages = createPageContainer(parent, master);
    connect(pages, &DeviceConfigurationViewer::updateChildDeviceIOSignals, this,
            &ZELProjectTreeViewer::updateChildDeviceIOSlots);
    connect(pages, &DeviceConfigurationViewer::ecMasterChangeBusCycleTaskOptionSignal, this,
            &ZELProjectTreeViewer::ecMasterChangeBusCycleTaskOptionSlot);
    setDataByTreeWidgetItem(item, kind,
                            master->name + QLatin1Char(':') + network->protocolName + QLatin1Char('_') + network->role,
                            pages);
    hideIfInhibited(item);
    return item;
}

QTreeWidgetItem* ZELProjectTreeViewer::initBusSlaveNode(QTreeWidgetItem* bus,
                                                        std::shared_ptr<HardwareConfiguration> slave, int kind)
{
    if (!bus || !slave)
        return nullptr;
    auto* item = new QTreeWidgetItem(bus);
    item->setText(0, QStringLiteral("%1(%2)").arg(slave->name, modelName(slave)));
    // The icon follows the bus the slave sits on.
    const QString busName = nodeInfo(bus).nodeName;
    const QString icon = busName.contains(QLatin1String("opc ua"), Qt::CaseInsensitive) ? QString() : busIcon(busName);
    if (!icon.isEmpty())
        item->setIcon(0, treeIcon(icon));
    DeviceConfigurationViewer* pages = createPageContainer(bus, slave);
    connect(pages, &DeviceConfigurationViewer::updateChildDeviceIOSignals, this,
            &ZELProjectTreeViewer::updateChildDeviceIOSlots);
    connect(pages, &DeviceConfigurationViewer::modifyPdoSiganls, this, &ZELProjectTreeViewer::updatePdoList);
    // Slaves follow the cycle time of their master.
    if (auto* master = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(bus).bindWidget))
        connect(master, &DeviceConfigurationViewer::ecMasterChangeCycleTimeSignal, pages,
                &DeviceConfigurationViewer::updateECSlaveCycleTime);
    setDataByTreeWidgetItem(item, kind, slave->name + QLatin1Char(':') + slave->device.info.name, pages);
    hideIfInhibited(item);
    initCouplerModuleNodes(item, slave);
    item->setExpanded(true);
    return item;
}

QTreeWidgetItem* ZELProjectTreeViewer::initChildDeviceNode(QTreeWidgetItem* parent,
                                                           std::shared_ptr<HardwareConfiguration> module, int index)
{
    if (!parent || !module)
        return nullptr;
    auto* item = new QTreeWidgetItem;
    item->setText(0, QStringLiteral("%1(%2)").arg(module->name, modelName(module)));
    item->setIcon(0, treeIcon(QStringLiteral(":/resource/images/ProjectTree/device_config_child.png")));
    parent->insertChild(index < 0 ? parent->childCount() : std::min(index, parent->childCount()), item);
    DeviceConfigurationViewer* pages = createPageContainer(parent, module);
    connect(pages, &DeviceConfigurationViewer::updateChildDeviceIOSignals, this,
            &ZELProjectTreeViewer::updateChildDeviceIOSlots);
    setDataByTreeWidgetItem(item, ChildDeviceNode, module->name + QLatin1Char(':') + module->device.info.name, pages);
    hideIfInhibited(item);
    initChildDeviceIoNode(item, module);
    return item;
}

void ZELProjectTreeViewer::initChildDeviceIoNode(QTreeWidgetItem* module, std::shared_ptr<HardwareConfiguration>)
{
    auto* pages = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(module).bindWidget);
    if (!pages)
        return;
    for (const auto& parameter : pages->getParametersByChannel()) {
        if (!parameter)
            continue;
        for (const ParameterIoValueElement& element : parameter->ioValueElements) {
            if (!element.extraText.isEmpty()) {
                addChildDeviceIoNode(module, element.extraText, element.ioAddress);
                continue;
            }
            for (const ParameterIoValueElement& sub : element.elements) {
                if (!sub.extraText.isEmpty())
                    addChildDeviceIoNode(module, sub.extraText, sub.ioAddress);
            }
        }
    }
}

QTreeWidgetItem* ZELProjectTreeViewer::addChildDeviceIoNode(QTreeWidgetItem* module, const QString& variable,
                                                            const QString& address)
{
    auto* item = new QTreeWidgetItem(module);
    item->setText(0, variable + QStringLiteral(" (%1)").arg(address));
    item->setIcon(0, treeIcon(QStringLiteral(":/resource/images/ProjectTree/device_config.png")));
    setDataByTreeWidgetItem(item, ChildDeviceIoNode, variable + QLatin1Char(':') + address, nullptr);
    return item;
}

void ZELProjectTreeViewer::initOutwardExpansionNode(QTreeWidgetItem* device,
                                                    std::shared_ptr<Configuration> configuration)
{
    if (!device || !configuration)
        return;
    for (const auto& module : configuration->childConfigurations) {
        if (!module)
            continue;
        QTreeWidgetItem* item = initChildDeviceNode(device, module->hardwareConfiguration, -1);
        if (!item)
            continue;
        // A communication board carries buses of its own.
        for (const auto& network : module->netWorkConfigurations) {
            QTreeWidgetItem* bus = initBusProtocolNode(item, network, ExpansionBusNode);
            if (!bus)
                continue;
            for (const auto& slave : network->slaveStations)
                initBusSlaveNode(bus, slave, ExpansionSlaveNode);
        }
    }
}

void ZELProjectTreeViewer::updateChildDeviceIOSlots(const QString& deviceName, const QString& childDeviceName)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (QTreeWidgetItem* module = getTreeNodeByName(device, ChildDeviceNode, childDeviceName)) {
        for (int i = module->childCount() - 1; i >= 0; --i) {
            if (nodeInfo(module->child(i)).nodeType == ChildDeviceIoNode)
                delete module->takeChild(i);
        }
        initChildDeviceIoNode(module, nullptr);
        QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
    }
    if (!m_projectItem)
        return;
    setHardwareNodeShowState(device);
    emit updateVarManageViewerSignal();
}

} // namespace ZELStudio
