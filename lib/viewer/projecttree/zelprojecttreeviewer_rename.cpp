// Renaming the project, devices, tasks, global lists, data types, POUs and
// program calls: store first, then the node, its editor and what refers to
// it; each rename is one undo step.

#include "zelprojecttreeviewer.h"

#include "code/ieccodemanager.h"
#include "parametertableuserpermissionsmanager.h"
#include "devicemanager.h"
#include "log/log.h"
#include "pou.h"
#include "projecttreecommands.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QRegularExpression>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

void log(const QString& text)
{
    ZELLogger::writeLogInfo(0, text, false);
}

QString baseName(const QString& callName)
{
    return callName.section(QLatin1Char('('), 0, 0);
}

} // namespace

void ZELProjectTreeViewer::renameNode(QTreeWidgetItem* item, const QString& newName)
{
    if (!item)
        return;
    ProjectTreeNodeInfo info = nodeInfo(item);
    const QString oldName = info.nodeName;
    const QString oldText = item->text(0);
    item->setText(0, newName);
    switch (info.nodeType) {
    case DeviceNode:
    case ChildDeviceNode:
    case SlaveStationNode:
    case BusSlaveNode:
    case ExpansionSlaveNode:
    case AxisNode: {
        // "Name(Model)": only the name changes.
        QString text = oldText;
        text.replace(QRegularExpression(QRegularExpression::escape(oldName + QLatin1Char('(')),
                                        QRegularExpression::CaseInsensitiveOption),
                     newName + QLatin1Char('('));
        item->setText(0, text);
        if (info.nodeType == DeviceNode)
            info.deviceName = newName;
        break;
    }
    case DataTypeNode:
        if (const auto type = store()->getDataTypeVarList(info.deviceName, newName)) {
            if (type->customDataType == CustomStructType)
                item->setText(0, newName + QStringLiteral(" (STRUCT)"));
            else if (type->customDataType == CustomEnumType)
                item->setText(0, newName + QStringLiteral(" (ENUM)"));
        }
        break;
    case PouNode:
        if (const auto pou = store()->getPou(info.deviceName, newName))
            item->setText(0, newName + getPouSuffixName(pou->pouType));
        renameTaskProgramNode(item, oldName, newName);
        break;
    default:
        break;
    }
    info.nodeName = newName;
    item->setData(0, RecordRole, QVariant::fromValue(info));
    info.treePath = getTreePath(item);
    item->setData(0, RecordRole, QVariant::fromValue(info));
    if (info.bindWidget) {
        emit renameProjectTreeItem(info);
        ayncNodeNameToWidget(info);
    }
    if (info.nodeType == DeviceNode) {
        QString from = oldName;
        QString to = newName;
        QSingleton<IECCodeManager>::getInstance()->renameIecFile(from, to);
        emit renameIECCodeItem(from, to);
        for (int i = 0; i < item->childCount(); ++i)
            updateNodeData(item->child(i), newName);
        emit renameDeviceTreeItem(from, to);
        QSingleton<ParameterTableUserPermissionsManager>::getInstance()->renameDevice(from, to);
    }
}

void ZELProjectTreeViewer::renameTaskProgramNode(QTreeWidgetItem* pouItem, const QString& oldName,
                                                 const QString& newName)
{
    for (QTreeWidgetItem* call : getTaskPrograms(pouItem)) {
        ProjectTreeNodeInfo info = nodeInfo(call);
        if (baseName(info.nodeName).compare(oldName, Qt::CaseInsensitive) != 0)
            continue;
        call->setText(0, newName);
        info.nodeName = newName;
        call->setData(0, RecordRole, QVariant::fromValue(info));
        info.treePath = getTreePath(call);
        call->setData(0, RecordRole, QVariant::fromValue(info));
    }
}

void ZELProjectTreeViewer::renameNodeCommand(QTreeWidgetItem* item, const QString& newName,
                                             const QVector<QString>& folderPath)
{
    if (!item)
        return;
    const ProjectTreeNodeInfo info = nodeInfo(item);
    const QString& device = info.deviceName;
    const QString& oldName = info.nodeName;
    bool renamed = false;
    switch (info.nodeType) {
    case ProjectNode:
        renamed = m_nodeManager.renameProject(oldName, newName);
        break;
    case DeviceNode:
        renamed = m_nodeManager.renameDevice(oldName, newName);
        break;
    case DataTypeNode:
        renamed = m_nodeManager.renameDataTypeVarList(device, oldName, newName, folderPath);
        break;
    case GlobalVarListNode:
        renamed = m_nodeManager.renameGlobalVarList(device, oldName, newName, folderPath);
        break;
    case PouNode:
        renamed = m_nodeManager.renamePou(device, oldName, newName, folderPath);
        break;
    case TaskNode:
        renamed = m_nodeManager.renameTask(device, oldName, newName);
        break;
    case PouInstanceNode:
        renamed = item->parent()
                  && m_nodeManager.renamePouInstance(device, getTreeItemBindName(item->parent()),
                                                     item->parent()->indexOfChild(item), newName);
        break;
    case FolderNode: {
        QVector<QString> path;
        if (QTreeWidgetItem* owner = getFolderParentNodeInfo(item->parent(), path))
            renamed = store()->renameFolder(device, getFolderAttribute(nodeInfo(owner).nodeType), oldName, newName,
                                            folderPath);
        break;
    }
    case AxisNode:
        renamed = store()->renameAxis(device, oldName, newName);
        break;
    default:
        break;
    }
    if (!renamed)
        return;
    renameNode(item, newName);
    switch (info.nodeType) {
    case PouNode:
        if (item->parent())
            item->parent()->sortChildren(0, Qt::AscendingOrder);
        emit updateUserDIYlibItemTreeSignal();
        refreshTaskEditors(getDeviceNode(item));
        break;
    case GlobalVarListNode:
        if (item->parent())
            item->parent()->sortChildren(0, Qt::AscendingOrder);
        break;
    case PouInstanceNode:
        updatePouItemIcon(device, newName, item);
        refreshPouTable(item->parent());
        break;
    case TaskNode:
        refreshTaskTable(getDeviceNode(item));
        updateEtherCATBusCycleTaskOption(device);
        break;
    default:
        break;
    }
}

void ZELProjectTreeViewer::renameToUpdate(QTreeWidgetItem* item, const QString& oldName, const QString& newName)
{
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (info.nodeType == DeviceNode) {
        emit updateHistory(oldName, newName);
        if (TarselMonitor::DeviceManager::getInstance(oldName))
            TarselMonitor::DeviceManager::changeDeviceName(oldName, newName);
        return;
    }
    if (info.bindWidget)
        emit updateHistory(info.bindWidget, newName);
}

} // namespace ZELStudio
