// Renaming the project, devices, tasks, global lists, data types, POUs and
// program calls: store first, then the node, its editor and what refers to
// it; each rename is one undo step.

#include "zelprojecttreeviewer.h"

#include "projecttreeshared.h"

#include "baseviewer.h"
#include "code/ieccodemanager.h"
#include "debugmanager.h"
#include "parametertableuserpermissionsmanager.h"
#include "devicemanager.h"
#include "log/log.h"
#include "pou.h"
#include "projecttreecommands.h"
#include "taskeditor.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace ZELStudio {

using ProjectTreeShared::store;
using ProjectTreeShared::log;

namespace {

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
            if (!type->kindSuffix().isEmpty())
                item->setText(0, newName + type->kindSuffix());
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
        // The task pages ask the store by device name.
        QList<QTreeWidgetItem*> tasks;
        getItemsByType(item, TaskNode, tasks);
        for (QTreeWidgetItem* task : tasks) {
            if (auto* editor = qobject_cast<TaskEditor*>(nodeInfo(task).bindWidget))
                editor->setDeviceName(newName);
        }
        emit renameDeviceTreeItem(from, to);
        QSingleton<ParameterTableUserPermissionsManager>::getInstance()->renameDevice(from, to);
        // Breakpoints, prepared values and watched views of a device being
        // debugged stay with it under its new name.
        QSingleton<DebugManager>::getInstance()->renameDevice(from.toStdString(), to.toStdString());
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
    case ChildDeviceNode:
        renamed = m_nodeManager.renameChildConfiguration(device, oldName, newName);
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

void ZELProjectTreeViewer::refactorVarEditor(const QString& deviceName, const RefactorInfoMap& references)
{
    QElapsedTimer timer;
    timer.start();
    QTreeWidgetItem* device = projectDeviceExact(deviceName);
    if (!device)
        return;
    // The declaration editors of lists and data types take their share when
    // their area gives them this entry; the POU editors take theirs here.
    for (QTreeWidgetItem* item : getPous(device)) {
        const ProjectTreeNodeInfo info = nodeInfo(item);
        const auto entry = references.constFind(info.nodeName.toUpper());
        if (entry == references.cend())
            continue;
        if (auto* editor = qobject_cast<ZELEditor::BaseViewer*>(info.bindWidget))
            editor->refactorVarEditor(entry.value());
    }
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("refactorVarEditor done"), 1);
}

// ---- the rename slots ------------------------------------------------------------------

void ZELProjectTreeViewer::getNamesByNodeType(int kind, QSet<QString>& names)
{
    names.clear();
    QTreeWidgetItem* item = currentItem();
    const int current = nodeInfo(item).nodeType;
    QTreeWidgetItem* parent = nullptr;
    switch (kind) {
    case ProjectNode:
        if (current == ProjectNode)
            names.insert(nodeInfo(item).nodeName.toLower());
        return;
    case DeviceNode:
        parent = current == ProjectNode ? item : current == DeviceNode ? item->parent() : nullptr;
        break;
    case GlobalVarListNode:
        parent = current == GlobalVarFolderNode ? item : current == GlobalVarListNode ? item->parent() : nullptr;
        break;
    case TaskNode:
        parent = current == TaskManageNode ? item : current == TaskNode ? item->parent() : nullptr;
        break;
    case SlaveStationNode:
        parent = current == EtherCatNode ? item : current == SlaveStationNode ? item->parent() : nullptr;
        break;
    default:
        return;
    }
    names = getNamesForSameLevelNodes(parent, kind);
}

bool ZELProjectTreeViewer::askNewName(const QString& title, const QSet<QString>& names, bool projectName,
                                      QString& newName)
{
    NameRequest request;
    request.title = title;
    request.names = names;
    request.defaultText = getTreeItemBindName(currentItem());
    request.projectName = projectName;
    request.libNames = defaultLibNames();
    if (!nameDialog || !nameDialog(this, request))
        return false;
    newName = request.name;
    return true;
}

void ZELProjectTreeViewer::commitRename(QTreeWidgetItem* item, const QString& oldName, const QString& newName,
                                        const QVector<QString>& folderPath, bool sort)
{
    renameNode(item, newName);
    if (sort && item->parent())
        item->parent()->sortChildren(0, Qt::AscendingOrder);
    pushCommand(new RenameCommand(this, item, oldName, newName, folderPath));
}

void ZELProjectTreeViewer::renameProject()
{
    QTreeWidgetItem* item = currentItem();
    const QString oldName = getTreeItemBindName(item);
    QSet<QString> names;
    getNamesByNodeType(ProjectNode, names);
    QString newName;
    if (!item || !askNewName(tr("Project rename"), names, true, newName))
        return;
    if (m_nodeManager.renameProject(oldName, newName))
        commitRename(item, oldName, newName, {}, false);
    log(QStringLiteral("renameProject(%1->%2)").arg(oldName, newName));
}

void ZELProjectTreeViewer::renameDevice()
{
    QTreeWidgetItem* item = currentItem();
    if (nodeInfo(item).nodeType != DeviceNode)
        return;
    const QString oldName = getTreeItemBindName(item);
    QSet<QString> names;
    getNamesByNodeType(DeviceNode, names);
    QString newName;
    if (!askNewName(tr("Device rename"), names, true, newName))
        return;
    if (m_nodeManager.renameDevice(oldName, newName)) {
        commitRename(item, oldName, newName, {}, false);
        emit updateDeviceState();
    }
    log(QStringLiteral("renameDevice(%1->%2)").arg(oldName, newName));
}

void ZELProjectTreeViewer::renameTask()
{
    QTreeWidgetItem* item = currentItem();
    QTreeWidgetItem* deviceNode = getDeviceNode(item);
    if (nodeInfo(item).nodeType != TaskNode || !deviceNode)
        return;
    const QString device = nodeInfo(deviceNode).nodeName;
    const QString oldName = getTreeItemBindName(item);
    QString newName;
    if (!askNewName(tr("Task rename"), getTaskNames(device), false, newName))
        return;
    if (m_nodeManager.renameTask(device, oldName, newName)) {
        commitRename(item, oldName, newName, {}, false);
        refreshTaskTable(deviceNode);
        updateEtherCATBusCycleTaskOption(device);
    }
    log(QStringLiteral("renameTask(%1->%2)").arg(oldName, newName));
}

void ZELProjectTreeViewer::renameFolder()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (info.nodeType != FolderNode || !item->parent())
        return;
    NameRequest request;
    request.title = tr("Folder rename");
    request.defaultText = info.nodeName;
    request.folder = true;
    // The folder's own name counts as taken: an unchanged name is no rename.
    getSameLevelFolderNames(item->parent(), request.names);
    if (!nameDialog || !nameDialog(this, request))
        return;
    QVector<QString> path;
    if (QTreeWidgetItem* owner = getFolderParentNodeInfo(item, path)) {
        const ProjectTreeNodeInfo root = nodeInfo(owner);
        if (store()->renameFolder(root.deviceName, getFolderAttribute(root.nodeType), info.nodeName, request.name,
                                  path))
            commitRename(item, info.nodeName, request.name, path, true);
    }
    log(QStringLiteral("renameFolder(%1->%2)").arg(info.nodeName, request.name));
}

void ZELProjectTreeViewer::renameGlobalVarList()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    QVector<QString> path;
    if (info.nodeType != GlobalVarListNode || !getFolderParentNodeInfo(item->parent(), path))
        return;
    QSet<QString> names;
    getExistPouNames(info.deviceName, names);
    QString newName;
    if (!askNewName(tr("Rename"), names, false, newName))
        return;
    RefactorRequest refactor{info.deviceName, info.nodeName, info.nodeName, newName, REFACTOR_GLOBAL_VARIABLE_LIST, {}};
    if (refactorDialog && !refactorDialog(this, refactor))
        return;
    // References change only once the store took the new name: a refused
    // rename must not leave them pointing at a name nothing carries.
    if (m_nodeManager.renameGlobalVarList(info.deviceName, info.nodeName, newName, path)) {
        commitRename(item, info.nodeName, newName, path, true);
        if (!refactor.references.isEmpty())
            refactorRelatedStringSlot(info.deviceName, info.nodeName, info.nodeName, newName, refactor.references,
                                      REFACTOR_GLOBAL_VARIABLE_LIST);
    }
    log(QStringLiteral("renameGlobalVarList(%1->%2)").arg(info.nodeName, newName));
}

void ZELProjectTreeViewer::renameDataTypeVarList()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    QVector<QString> path;
    if (info.nodeType != DataTypeNode || !getFolderParentNodeInfo(item->parent(), path))
        return;
    const auto type = store()->getDataTypeVarList(info.deviceName, info.nodeName);
    const bool isEnum = type && type->customDataType == CustomEnumType;
    QSet<QString> names;
    getExistPouNames(info.deviceName, names);
    QString newName;
    if (!askNewName(tr("Rename"), names, false, newName))
        return;
    RefactorRequest refactor{info.deviceName,      info.nodeName, info.nodeName, newName,
                             isEnum ? REFACTOR_ENUM_TYPE : REFACTOR_STRUCT_TYPE, {}};
    if (refactorDialog && !refactorDialog(this, refactor))
        return;
    if (m_nodeManager.renameDataTypeVarList(info.deviceName, info.nodeName, newName, path)) {
        commitRename(item, info.nodeName, newName, path, true);
        if (!refactor.references.isEmpty()) {
            if (isEnum)
                refactorRelatedStringSlot(info.deviceName, info.nodeName, info.nodeName, newName,
                                          refactor.references, REFACTOR_ENUM_TYPE);
            refactorVarEditor(info.deviceName, refactor.references);
        }
    }
    log(QStringLiteral("renameDataTypeVarList(%1->%2)").arg(info.nodeName, newName));
}

void ZELProjectTreeViewer::renamePou()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    QVector<QString> path;
    if (info.nodeType != PouNode || !getFolderParentNodeInfo(item->parent(), path))
        return;
    QSet<QString> names;
    getExistPouNames(info.deviceName, names);
    QString newName;
    if (askNewName(tr("POU rename"), names, false, newName)) {
        const auto pou = store()->getPou(info.deviceName, info.nodeName);
        RefactorRequest refactor{info.deviceName, info.nodeName, info.nodeName, newName, 0, {}};
        if (pou && (pou->pouType == FunctionBlockPou || pou->pouType == FunctionPou)) {
            refactor.objectType = pou->pouType == FunctionBlockPou ? REFACTOR_FUNCTION_BLOCK : REFACTOR_FUNCTION;
            if (refactorDialog && !refactorDialog(this, refactor))
                return;
        }
        if (m_nodeManager.renamePou(info.deviceName, info.nodeName, newName, path)) {
            emit pouVariablesChangedSignal(info.deviceName, info.nodeName, QString(), true);
            commitRename(item, info.nodeName, newName, path, true);
            emit updateUserDIYlibItemTreeSignal();
            // After the store took the name: see renameGlobalVarList.
            if (!refactor.references.isEmpty()) {
                if (pou->pouType == FunctionBlockPou)
                    refactorVarEditor(info.deviceName, refactor.references);
                refactorRelatedStringSlot(info.deviceName, info.nodeName, info.nodeName, newName,
                                          refactor.references, REFACTOR_FUNCTION);
            }
        }
        log(QStringLiteral("renamePou(%1->%2)").arg(info.nodeName, newName));
    }
    refreshTaskEditors(getDeviceNode(item));
}

void ZELProjectTreeViewer::renamePouInstance(const QString& taskName, int row, const QString& newName)
{
    QTreeWidgetItem* deviceNode = getDeviceNode(currentItem());
    QTreeWidgetItem* taskItem = getTreeNodeByName(getTaskManageNode(deviceNode), TaskNode, taskName);
    QTreeWidgetItem* call = taskItem ? taskItem->child(row) : nullptr;
    if (!call)
        return;
    const QString device = nodeInfo(deviceNode).nodeName;
    const QString oldName = getTreeItemBindName(call);
    if (!m_nodeManager.renamePouInstance(device, taskName, row, newName))
        return;
    renameNode(call, newName);
    pushCommand(new RenameCommand(this, call, oldName, newName, {}));
    updatePouItemIcon(device, newName, call);
    if (const auto pou = store()->getPou(device, newName))
        setItemEncrypt(call, pou->encrypt);
}

} // namespace ZELStudio
