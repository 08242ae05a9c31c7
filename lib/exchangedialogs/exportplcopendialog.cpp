#include "exportplcopendialog.h"

#include "exportplcopendialogform.h"

#include "configuration.h"
#include "exchange/exchangedialogs.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"
#include "widgets/classictreestyle.h"

#include <QTreeWidget>

#include <algorithm>
#include <map>

namespace ZELStudio {

namespace {

const int RecordRole = Qt::UserRole;

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

QString treeIcon(const QString& name)
{
    return QStringLiteral(":/resource/images/ProjectTree/") + name;
}

// "protocol_role": the protocol name is the part before the first "_", the
// role the part after it; both empty without "_".
void splitSubName(const QString& subName, QString& protocol, QString& role)
{
    const QStringList parts = subName.split(QLatin1Char('_'));
    if (parts.size() < 2) {
        protocol.clear();
        role.clear();
        return;
    }
    protocol = parts.at(0);
    role = parts.at(1);
}

// A flag raised by a checked node below: set only while it is false.
void raiseFlag(bool& flag, bool checked)
{
    if (!flag)
        flag = checked;
}

} // namespace

ExportPLCOpenDialog::ExportPLCOpenDialog(std::shared_ptr<PLCOPENProject> project, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_ExportPLCOpenDialog>())
{
    qRegisterMetaType<ProjectTreeNodeInfo>("ZELStudio::SProjectTreeNodeInfo");
    m_ui->setupUi(this);
    setWindowTitle(tr("Export PLCOPEN"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->pushButtonOK->setText(tr("Ok"));
    m_ui->pushButtonCancel->setText(tr("Cancel"));
    m_ui->labelTitle->setText(tr("Please select the objects to export"));

    QTreeWidget* tree = m_ui->treeWidget;
    tree->setHeaderHidden(true);
    tree->setExpandsOnDoubleClick(false);
    ClassicTreeStyle::apply(tree);
    initTree(project);
    connect(tree, &QTreeWidget::itemChanged, this, &ExportPLCOpenDialog::treeItemChanged);
    ZELConfig::setQSS(this);
}

ExportPLCOpenDialog::~ExportPLCOpenDialog() = default;

QTreeWidget* ExportPLCOpenDialog::tree() const
{
    return m_ui->treeWidget;
}

ProjectTreeNodeInfo ExportPLCOpenDialog::nodeInfo(const QTreeWidgetItem* item)
{
    if (!item)
        return ProjectTreeNodeInfo();
    return item->data(0, RecordRole).value<ProjectTreeNodeInfo>();
}

bool ExportPLCOpenDialog::choose(std::shared_ptr<PLCOPENProject> project)
{
    ExportPLCOpenDialog dialog(std::move(project), nullptr);
    return dialog.exec() == QDialog::Accepted;
}

void ExportPLCOpenDialog::install()
{
    ExportSelection::setChooser(&ExportPLCOpenDialog::choose);
}

// ------------------------------------------------------------------ building

void ExportPLCOpenDialog::initTree(const std::shared_ptr<PLCOPENProject>& project)
{
    QTreeWidget* tree = m_ui->treeWidget;
    if (project) {
        for (const auto& device : project->configurations.configurations) {
            if (!device)
                continue;
            m_deviceName = device->name;
            QTreeWidgetItem* item = addNode(nullptr, DeviceNode, device->name, device->name,
                                            treeIcon(QStringLiteral("device_config.png")));
            initDataTypeNode(item, device);
            initVarManageNode(item, device);
            initPouManageNode(item, device);
            initTaskManageNode(item, device);
            initAxisPoolNode(item, device);
            initOutwardExpansionNode(item, device);
            initConnectorNode(item, device);
        }
    }
    tree->setCurrentItem(nullptr);
    tree->expandAll();
}

QTreeWidgetItem* ExportPLCOpenDialog::addNode(QTreeWidgetItem* parent, int kind, const QString& text,
                                              const QString& name, const QString& icon)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_ui->treeWidget);
    item->setText(0, text);
    if (!icon.isEmpty())
        item->setIcon(0, ZELConfig::getIcon(icon));
    item->setCheckState(0, Qt::Unchecked);
    setDataByTreeWidgetItem(item, kind, name);
    return item;
}

void ExportPLCOpenDialog::setDataByTreeWidgetItem(QTreeWidgetItem* item, int kind, const QString& name)
{
    ProjectTreeNodeInfo info = ProjectTreeNodeInfo::make(kind, name);
    info.deviceName = m_deviceName;
    item->setData(0, RecordRole, QVariant::fromValue(info));
}

void ExportPLCOpenDialog::initDataTypeNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device)
{
    if (device->pouManage.customDataTypeLists.empty())
        return;
    QTreeWidgetItem* types =
        addNode(deviceItem, DataTypeFolderNode, tr("Data type"), tr("Data type"), treeIcon(QStringLiteral("pou.png")));
    initDataTypeList(types, device);
    types->sortChildren(0, Qt::AscendingOrder);
}

void ExportPLCOpenDialog::initDataTypeList(QTreeWidgetItem* parent, const std::shared_ptr<Configuration>& device)
{
    for (const auto& type : device->pouManage.customDataTypeLists) {
        if (!type)
            continue;
        const QString text = type->name + type->kindSuffix();
        addNode(parent, DataTypeNode, text, type->name, treeIcon(QStringLiteral("DataType/data_type.png")));
    }
}

void ExportPLCOpenDialog::initVarManageNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device)
{
    if (device->variableManage.globalVars.empty())
        return;
    // The device model has no place for the stored node names yet; the
    // translated texts are shown as they are.
    const QString manageName = tr("Variable management");
    const QString listsName = tr("Global variables table");
    QTreeWidgetItem* manage =
        addNode(deviceItem, VarManageNode, manageName, manageName, treeIcon(QStringLiteral("variable_management.png")));
    QTreeWidgetItem* lists =
        addNode(manage, GlobalVarFolderNode, listsName, listsName, treeIcon(QStringLiteral("global_variables.png")));
    initFolderNodes(lists, device, GlobalVarFolder);
    initGlobalVarList(lists, device);
    sortChildrenOfFolders(lists);
}

void ExportPLCOpenDialog::initGlobalVarList(QTreeWidgetItem* listsItem, const std::shared_ptr<Configuration>& device)
{
    for (const auto& list : device->variableManage.globalVars) {
        if (!list)
            continue;
        QTreeWidgetItem* parent = initNodePos(listsItem, device, GlobalVarFolder, list->name);
        addNode(parent, GlobalVarListNode, list->name, list->name, treeIcon(QStringLiteral("global_variables_child.png")));
    }
}

void ExportPLCOpenDialog::initPouManageNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device)
{
    if (device->pouManage.pous.empty() && device->pouManage.customDataTypeLists.empty())
        return;
    const QString pouName = tr("POU");
    QTreeWidgetItem* pous = addNode(deviceItem, PouManageNode, pouName, pouName, treeIcon(QStringLiteral("pou.png")));
    initFolderNodes(pous, device, PouFolder);
    initPouNode(pous, device);
    sortChildrenOfFolders(pous);
}

void ExportPLCOpenDialog::initPouNode(QTreeWidgetItem* pousItem, const std::shared_ptr<Configuration>& device)
{
    for (const auto& pou : device->pouManage.pous) {
        if (!pou)
            continue;
        QString suffix = QStringLiteral(" (PRG)");
        if (pou->pouType == FunctionBlockPou)
            suffix = QStringLiteral(" (FB)");
        else if (pou->pouType == FunctionPou)
            suffix = QStringLiteral(" (FUN)");
        QTreeWidgetItem* parent = initNodePos(pousItem, device, PouFolder, pou->name);
        addNode(parent, PouNode, pou->name + suffix, pou->name, QString());
    }
}

void ExportPLCOpenDialog::initFolderNodes(QTreeWidgetItem* managementItem, const std::shared_ptr<Configuration>& device,
                                          int folderKind)
{
    const auto folders = device->folders.find(folderKind);
    if (folders == device->folders.end())
        return;
    for (const auto& folder : folders->second)
        initFolderNode(managementItem, folder);
}

void ExportPLCOpenDialog::initFolderNode(QTreeWidgetItem* parent, const std::shared_ptr<FolderInfo>& folder)
{
    if (!folder)
        return;
    QTreeWidgetItem* item =
        addNode(parent, FolderNode, folder->name, folder->name, QStringLiteral(":/resource/images/open.png"));
    for (const auto& sub : folder->subFolders)
        initFolderNode(item, sub);
}

QTreeWidgetItem* ExportPLCOpenDialog::initNodePos(QTreeWidgetItem* managementItem,
                                                  const std::shared_ptr<Configuration>& device, int folderKind,
                                                  const QString& objectName)
{
    const auto folders = device->folders.find(folderKind);
    QVector<QString> path;
    if (folders == device->folders.end() || !objectFolderPath(folders->second, objectName, path))
        return managementItem;
    QTreeWidgetItem* node = managementItem;
    for (const QString& step : path) {
        node = getNodeByNodeRecursion(node, step);
        if (!node)
            return managementItem;
    }
    return node;
}

void ExportPLCOpenDialog::sortChildrenOfFolders(QTreeWidgetItem* managementItem)
{
    managementItem->sortChildren(0, Qt::AscendingOrder);
    QList<QTreeWidgetItem*> folders;
    getItemsByType(managementItem, FolderNode, folders);
    for (QTreeWidgetItem* folder : folders) {
        if (folder->childCount() > 0)
            folder->sortChildren(0, Qt::AscendingOrder);
    }
}

void ExportPLCOpenDialog::initTaskManageNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device)
{
    if (device->taskConfig.tasks.empty())
        return;
    const QString taskName = tr("Task Config");
    QTreeWidgetItem* tasks =
        addNode(deviceItem, TaskManageNode, taskName, taskName, treeIcon(QStringLiteral("task_config.png")));
    initTaskNode(tasks, device);
}

void ExportPLCOpenDialog::initTaskNode(QTreeWidgetItem* tasksItem, const std::shared_ptr<Configuration>& device)
{
    for (const auto& task : device->taskConfig.tasks) {
        if (task)
            addNode(tasksItem, TaskNode, task->name, task->name, treeIcon(QStringLiteral("task_config_child.png")));
    }
}

void ExportPLCOpenDialog::initAxisPoolNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device)
{
    if (device->axes.empty())
        return;
    const QString axesName = tr("Motion control axis");
    QTreeWidgetItem* axes =
        addNode(deviceItem, AxisPoolNode, axesName, axesName, treeIcon(QStringLiteral("device_config_child.png")));
    initAxisNode(axes, device);
    sortTreeNode(axes, device->axes, AxisNode, QStringLiteral("AxisConfigParameter"), QStringLiteral("AxisNumber"));
}

void ExportPLCOpenDialog::initAxisNode(QTreeWidgetItem* axesItem, const std::shared_ptr<Configuration>& device)
{
    for (const auto& axis : device->axes) {
        if (axis)
            addNode(axesItem, AxisNode, axis->name, axis->name, treeIcon(QStringLiteral("device_config_child.png")));
    }
}

void ExportPLCOpenDialog::initOutwardExpansionNode(QTreeWidgetItem* deviceItem,
                                                   const std::shared_ptr<Configuration>& device)
{
    for (const auto& child : device->childConfigurations) {
        if (!child || !child->hardwareConfiguration)
            continue;
        const QString name = child->hardwareConfiguration->name;
        QTreeWidgetItem* item =
            addNode(deviceItem, ChildDeviceNode, name, name, treeIcon(QStringLiteral("device_config.png")));
        for (const auto& bus : child->netWorkConfigurations)
            initChildDeviceNode(item, bus);
        item->setExpanded(true);
    }
}

void ExportPLCOpenDialog::initChildDeviceNode(QTreeWidgetItem* childItem, const std::shared_ptr<NetWorkConfiguration>& bus)
{
    if (!bus || !bus->hardwareConfiguration)
        return;
    const QString record =
        bus->hardwareConfiguration->name + QLatin1Char(':') + bus->protocolName + QLatin1Char('_') + bus->role;
    QTreeWidgetItem* item = addNode(childItem, ExpansionBusNode, bus->hardwareConfiguration->name, record,
                                    treeIcon(QStringLiteral("device_config.png")));
    initBusProtocolNode(item, bus, ExpansionSlaveNode);
}

void ExportPLCOpenDialog::initConnectorNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device)
{
    for (const auto& bus : device->netWorkConfigurations) {
        if (!bus || !bus->hardwareConfiguration)
            continue;
        const QString record =
            bus->hardwareConfiguration->name + QLatin1Char(':') + bus->protocolName + QLatin1Char('_') + bus->role;
        QTreeWidgetItem* item = addNode(deviceItem, BusProtocolNode, bus->hardwareConfiguration->name, record,
                                        treeIcon(QStringLiteral("device_config.png")));
        initBusProtocolNode(item, bus, BusSlaveNode);
        item->setExpanded(true);
    }
}

void ExportPLCOpenDialog::initBusProtocolNode(QTreeWidgetItem* busItem, const std::shared_ptr<NetWorkConfiguration>& bus,
                                              int slaveKind)
{
    for (const auto& slave : bus->slaveStations) {
        if (!slave)
            continue;
        QTreeWidgetItem* item =
            addNode(busItem, slaveKind, slave->name, slave->name, treeIcon(QStringLiteral("device_config.png")));
        initBusSlaveNode(item, slave);
    }
}

void ExportPLCOpenDialog::initBusSlaveNode(QTreeWidgetItem* slaveItem, const std::shared_ptr<HardwareConfiguration>& slave)
{
    initCouplerModuleNode(slaveItem, slave);
}

void ExportPLCOpenDialog::initCouplerModuleNode(QTreeWidgetItem* slaveItem,
                                                const std::shared_ptr<HardwareConfiguration>& slave)
{
    for (const auto& module : slave->childConfigurations) {
        if (module)
            addNode(slaveItem, CouplerModuleNode, module->name, module->name, treeIcon(QStringLiteral("ethernet.png")));
    }
    sortTreeNode(slaveItem, slave->childConfigurations, CouplerModuleNode, QStringLiteral("ModuleConfigParameter"),
                 QStringLiteral("SlotNum"));
}

// ------------------------------------------------------------------ helpers

void ExportPLCOpenDialog::getItemsByType(QTreeWidgetItem* item, int kind, QList<QTreeWidgetItem*>& list)
{
    if (!item)
        return;
    if (nodeInfo(item).nodeType == kind)
        list.append(item);
    for (int i = 0; i < item->childCount(); ++i)
        getItemsByType(item->child(i), kind, list);
}

QTreeWidgetItem* ExportPLCOpenDialog::getNodeByNodeRecursion(QTreeWidgetItem* item, const QString& name)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        const ProjectTreeNodeInfo info = nodeInfo(child);
        if (info.nodeType == FolderNode && info.nodeName.compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

QTreeWidgetItem* ExportPLCOpenDialog::getFolderParentNodeInfo(QTreeWidgetItem* item, QVector<QString>& path)
{
    while (item && nodeInfo(item).nodeType == FolderNode) {
        path.prepend(nodeInfo(item).nodeName);
        item = item->parent();
    }
    return item;
}

void ExportPLCOpenDialog::sortTreeNode(QTreeWidgetItem* parent,
                                       const std::vector<std::shared_ptr<HardwareConfiguration>>& descriptions,
                                       int kind, const QString& parameter, const QString& identifier)
{
    QList<QTreeWidgetItem*> collected;
    for (int i = 0; i < parent->childCount(); ++i)
        getItemsByType(parent->child(i), kind, collected);

    std::map<int, QTreeWidgetItem*> keyed; // key -> first node collected with it
    for (QTreeWidgetItem* node : collected) {
        const QString name = nodeInfo(node).nodeName;
        const auto description =
            std::find_if(descriptions.begin(), descriptions.end(), [&name](const std::shared_ptr<HardwareConfiguration>& d) {
                return d && d->name.compare(name, Qt::CaseInsensitive) == 0;
            });
        if (description == descriptions.end())
            continue;
        const int key = store()->getIdentifierValue(*description, QString(), parameter, identifier).toInt();
        keyed.emplace(key, node); // a later node with the same key keeps its place
    }
    QList<QTreeWidgetItem*> ordered;
    int first = parent->childCount();
    for (const auto& entry : keyed) {
        ordered.append(entry.second);
        const int position = parent->indexOfChild(entry.second);
        if (position >= 0)
            first = std::min(first, position);
    }
    if (ordered == collected || ordered.isEmpty())
        return;
    QTreeWidget* tree = m_ui->treeWidget;
    QTreeWidgetItem* current = tree->currentItem();
    for (int rank = 0; rank < ordered.size(); ++rank) {
        QTreeWidgetItem* node = ordered.at(rank);
        QTreeWidgetItem* holder = node->parent();
        if (holder != parent)
            continue; // only direct children can be placed here
        holder->takeChild(holder->indexOfChild(node));
        parent->insertChild(first + rank, node);
    }
    tree->setCurrentItem(current);
}

// ------------------------------------------------------------------ check states

void ExportPLCOpenDialog::treeItemChanged(QTreeWidgetItem* item, int /*column*/)
{
    if (!item)
        return;
    const Qt::CheckState state = item->checkState(0);
    QTreeWidget* tree = m_ui->treeWidget;
    const bool blocked = tree->blockSignals(true);
    updateNodeState(item, state);
    tree->blockSignals(blocked);
    tree->viewport()->update();
}

void ExportPLCOpenDialog::updateNodeState(QTreeWidgetItem* item, Qt::CheckState state)
{
    item->setCheckState(0, state);
    for (int i = 0; i < item->childCount(); ++i)
        updateNodeState(item->child(i), state);
}

// ------------------------------------------------------------------ flags

void ExportPLCOpenDialog::on_pushButtonOK_clicked()
{
    QTreeWidget* tree = m_ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* deviceItem = tree->topLevelItem(i);
        bool any = false;
        SyncCacheExportFlag(deviceItem, any);
        ergodicNode(deviceItem, any);
        if (const auto device = store()->getDevice(nodeInfo(deviceItem).deviceName))
            device->hasExportContent = any;
    }
    accept();
}

void ExportPLCOpenDialog::on_pushButtonCancel_clicked()
{
    reject();
}

void ExportPLCOpenDialog::ergodicNode(QTreeWidgetItem* item, bool& any)
{
    for (int i = 0; i < item->childCount(); ++i) {
        SyncCacheExportFlag(item->child(i), any);
        ergodicNode(item->child(i), any);
    }
}

void ExportPLCOpenDialog::SyncCacheExportFlag(QTreeWidgetItem* item, bool& any)
{
    const ProjectTreeNodeInfo info = nodeInfo(item);
    const bool checked = item->checkState(0) == Qt::Checked;
    const QString& device = info.deviceName;
    const ProjectTreeNodeInfo parent = nodeInfo(item->parent());
    const ProjectTreeNodeInfo grandparent = item->parent() ? nodeInfo(item->parent()->parent()) : ProjectTreeNodeInfo();
    auto mark = [&any](bool flag) {
        if (!any)
            any = flag;
    };
    QString protocol;
    QString role;

    switch (info.nodeType) {
    case DeviceNode:
        if (const auto found = store()->getDevice(device)) {
            found->exportFlag = checked;
            mark(checked);
        }
        break;
    case ChildDeviceNode:
        if (const auto found = store()->getChildConfiguration(device, info.nodeName)) {
            found->exportFlag = checked;
            mark(checked);
        }
        break;
    case DataTypeNode:
        if (const auto found = store()->getDataTypeVarList(device, info.nodeName)) {
            found->exportFlag = checked;
            mark(checked);
        }
        break;
    case GlobalVarListNode:
    case PouNode: {
        const bool isList = info.nodeType == GlobalVarListNode;
        QString name;
        if (isList) {
            const auto list = store()->getGlobalVarList(device, info.nodeName);
            if (!list)
                break;
            list->exportFlag = checked;
            name = list->name;
        } else {
            const auto pou = store()->getPou(device, info.nodeName);
            if (!pou)
                break;
            pou->exportFlag = checked;
            name = pou->name;
        }
        QVector<QString> path;
        getFolderParentNodeInfo(item->parent(), path);
        if (!path.isEmpty())
            store()->setFolderContentExportFlag(device, isList ? GlobalVarFolder : PouFolder, name, path, checked);
        mark(checked);
        break;
    }
    case TaskNode:
        if (const auto found = store()->getTask(device, info.nodeName)) {
            found->exportFlag = checked;
            mark(checked);
        }
        break;
    case FolderNode: {
        QVector<QString> path;
        const QTreeWidgetItem* stop = getFolderParentNodeInfo(item, path);
        int folderKind = -1;
        switch (nodeInfo(stop).nodeType) {
        case DataTypeFolderNode: folderKind = DataTypeFolder; break;
        case GlobalVarFolderNode: folderKind = GlobalVarFolder; break;
        case PouManageNode: folderKind = PouFolder; break;
        case TransitionFolderNode: folderKind = TransitionFolder; break;
        case ActionFolderNode: folderKind = ActionFolder; break;
        default: break;
        }
        if (const auto found = store()->getFolderInfo(device, folderKind, path))
            found->exportFlag = checked;
        break;
    }
    case BusProtocolNode:
        splitSubName(info.nodeSubName, protocol, role);
        if (const auto bus = store()->getBusProtocol(device, protocol, role, info.nodeName)) {
            bus->exportFlag = checked;
            mark(checked);
        }
        break;
    case BusSlaveNode: {
        splitSubName(parent.nodeSubName, protocol, role);
        const auto slave = store()->getNetWorkSlaveStation(device, protocol, info.nodeName);
        if (!slave)
            break;
        slave->exportFlag = checked;
        if (const auto bus = store()->getBusProtocol(device, protocol, role, parent.nodeName))
            raiseFlag(bus->exportFlag, checked);
        mark(slave->exportFlag);
        break;
    }
    case ExpansionBusNode: {
        splitSubName(info.nodeSubName, protocol, role);
        const QString child = parent.nodeName;
        const auto bus = store()->getBusProtocol(device, child, protocol, role, info.nodeName);
        if (!bus)
            break;
        bus->exportFlag = checked;
        if (const auto module = store()->getChildConfiguration(device, child))
            raiseFlag(module->exportFlag, checked);
        mark(bus->exportFlag);
        break;
    }
    case ExpansionSlaveNode: {
        splitSubName(parent.nodeSubName, protocol, role);
        const QString child = grandparent.nodeName;
        const auto slave = store()->getNetWorkSlaveStation(device, child, protocol, info.nodeName);
        if (!slave)
            break;
        slave->exportFlag = checked;
        if (const auto module = store()->getChildConfiguration(device, child))
            raiseFlag(module->exportFlag, checked);
        if (const auto bus = store()->getBusProtocol(device, child, protocol, role, parent.nodeName))
            raiseFlag(bus->exportFlag, checked);
        mark(slave->exportFlag);
        break;
    }
    case AxisNode:
        if (const auto found = store()->getAxis(device, info.nodeName)) {
            found->exportFlag = checked;
            mark(checked);
        }
        break;
    case CouplerModuleNode: {
        splitSubName(grandparent.nodeSubName, protocol, role);
        // A module below an expansion slave is found on that expansion's
        // bus, one below a bus slave on the device's own bus.
        const bool onExpansion = grandparent.nodeType == ExpansionBusNode;
        const QString child =
            onExpansion && item->parent()->parent()->parent() ? nodeInfo(item->parent()->parent()->parent()).nodeName
                                                               : QString();
        const auto slave = onExpansion ? store()->getNetWorkSlaveStation(device, child, protocol, parent.nodeName)
                                       : store()->getNetWorkSlaveStation(device, protocol, parent.nodeName);
        if (!slave)
            break;
        const auto module = std::find_if(slave->childConfigurations.begin(), slave->childConfigurations.end(),
                                         [&info](const std::shared_ptr<HardwareConfiguration>& m) {
                                             return m && m->name.compare(info.nodeName, Qt::CaseInsensitive) == 0;
                                         });
        if (module == slave->childConfigurations.end())
            break;
        (*module)->exportFlag = checked;
        raiseFlag(slave->exportFlag, checked);
        const auto bus = onExpansion ? store()->getBusProtocol(device, child, protocol, role, grandparent.nodeName)
                                     : store()->getBusProtocol(device, protocol, role, grandparent.nodeName);
        if (bus)
            raiseFlag(bus->exportFlag, checked);
        mark((*module)->exportFlag);
        break;
    }
    default:
        break;
    }
}

} // namespace ZELStudio
