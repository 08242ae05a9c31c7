// Dragging programming objects inside a device: POUs and global lists into
// folders, programs and POU folders onto tasks, calls between tasks; the
// export of POUs and data types to an "*.export" file; the delete key and
// the delete dispatch.

#include "zelprojecttreeviewer.h"

#include "projecttreeshared.h"

#include "code/ieccodemanager.h"
#include "configuration.h"
#include "debugmanager.h"
#include "log/log.h"
#include "parser/customimportexportinfo.h"
#include "parser/xmlparser.h"
#include "pou.h"
#include "projecttreecommands.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "taskeditor.h"
#include "zelundomanager.h"
#include "variablelists.h"

#include <QDir>
#include <QDragMoveEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QUndoStack>

namespace ZELStudio {

using ProjectTreeShared::store;
using ProjectTreeShared::log;
using ProjectTreeShared::online;

namespace {

bool isProgram(const QString& device, const QString& name)
{
    const auto pou = store()->getPou(device, name);
    return pou && pou->pouType == ProgramPou;
}

} // namespace

std::function<QString(QWidget*, const QString&, const QString&, const QString&)> ZELProjectTreeViewer::chooseSaveFile =
    [](QWidget*, const QString& caption, const QString& start, const QString& filter) {
        return QFileDialog::getSaveFileName(nullptr, caption, start, filter);
    };

// ---- the rules --------------------------------------------------------------------------

bool ZELProjectTreeViewer::dragTarget(QTreeWidgetItem* target, DragPlan& plan) const
{
    QTreeWidgetItem* dragged = m_dragItem;
    if (!target || !dragged || target == dragged || target == dragged->parent()
        || getNodeByNodeRecursion(target, DeviceNode) != getNodeByNodeRecursion(dragged, DeviceNode)
        || isTreeChildNode(dragged, target) || isEncrypted(target))
        return false;
    plan = DragPlan();
    plan.targetOwner = getFolderParentNodeInfo(target, plan.targetPath);
    plan.draggedOwner = getFolderParentNodeInfo(dragged, plan.draggedPath);
    if (!plan.targetOwner || !plan.draggedOwner)
        return false;
    plan.target = nodeInfo(plan.targetOwner).nodeType;
    plan.dragged = nodeInfo(plan.draggedOwner).nodeType;
    return true;
}

bool ZELProjectTreeViewer::acceptsDrag(QTreeWidgetItem* target) const
{
    DragPlan plan;
    if (!dragTarget(target, plan))
        return false;
    const ProjectTreeNodeInfo dragged = nodeInfo(plan.draggedOwner);
    switch (plan.target) {
    case GlobalVarFolderNode:
        return plan.dragged == GlobalVarFolderNode || plan.dragged == GlobalVarListNode;
    case PouManageNode:
        return plan.dragged == PouManageNode || plan.dragged == PouNode;
    case TaskNode:
    case PouInstanceNode:
        if (plan.dragged == PouManageNode || plan.dragged == PouInstanceNode)
            return true;
        if (plan.dragged != PouNode || !isProgram(dragged.deviceName, dragged.nodeName))
            return false;
        return plan.target == PouInstanceNode || (target->flags() & Qt::ItemIsEnabled);
    default:
        return false;
    }
}

// ---- the events ------------------------------------------------------------------------

void ZELProjectTreeViewer::dragEnterEvent(QDragEnterEvent* event)
{
    if (online())
        return;
    // Only the tree's own items are dragged here; a drag of files or text
    // from outside is not one of them.
    QTreeWidgetItem* item = currentItem();
    const int kind = nodeInfo(item).nodeType;
    if (event->source() != this || !item || isEncrypted(item)
        || (kind != GlobalVarListNode && kind != PouNode && kind != TaskNode && kind != PouInstanceNode
            && kind != FolderNode)) {
        event->ignore();
        return;
    }
    m_dragItem = item;
    event->accept();
}

void ZELProjectTreeViewer::dragMoveEvent(QDragMoveEvent* event)
{
    if (online())
        return;
    if (event->source() == this && acceptsDrag(itemAt(event->pos())))
        event->accept();
    else
        event->ignore();
}

void ZELProjectTreeViewer::dropEvent(QDropEvent* event)
{
    if (online() || event->source() != this)
        return;
    if (dropOn(itemAt(event->pos())))
        event->accept();
    else
        event->ignore();
}

bool ZELProjectTreeViewer::dropOn(QTreeWidgetItem* target)
{
    DragPlan plan;
    if (online() || !dragTarget(target, plan))
        return false;
    const ProjectTreeNodeInfo dragged = nodeInfo(plan.draggedOwner);
    const ProjectTreeNodeInfo owner = nodeInfo(plan.targetOwner);
    if (plan.target == GlobalVarFolderNode && (plan.dragged == GlobalVarFolderNode || plan.dragged == GlobalVarListNode))
        dropIntoFolder(plan, target, GlobalVarFolder);
    else if (plan.target == PouManageNode && (plan.dragged == PouManageNode || plan.dragged == PouNode))
        dropIntoFolder(plan, target, PouFolder);
    else if ((plan.target == TaskNode || plan.target == PouInstanceNode)
             && (plan.dragged == PouManageNode || plan.dragged == PouNode))
        dropPouItemToTaskItem(dragged, owner, plan.draggedPath, target);
    else if ((plan.target == TaskNode || plan.target == PouInstanceNode) && plan.dragged == PouInstanceNode)
        dropItemInsideOfTaskManageNode(dragged, owner, target, m_dragItem);
    return true;
}

// ---- drops onto a task ----------------------------------------------------------------------

void ZELProjectTreeViewer::dropPouItemToTaskItem(const ProjectTreeNodeInfo& src, const ProjectTreeNodeInfo& dst,
                                                 QVector<QString>& srcFolderPath, QTreeWidgetItem* target)
{
    log(QStringLiteral("dropPouItemToTaskItem, src:%1, dst:%2").arg(src.nodeName, dst.nodeName));
    QTreeWidgetItem* taskItem = nullptr;
    int position = 0;
    if (dst.nodeType == PouInstanceNode && target) {
        taskItem = target->parent();
        position = taskItem ? qMax(0, taskItem->indexOfChild(target)) : 0;
    } else if (dst.nodeType == TaskNode && dst.bindWidget) {
        taskItem = target;
        position = target ? target->childCount() : 0;
    }
    if (!taskItem || !qobject_cast<TaskEditor*>(nodeInfo(taskItem).bindWidget))
        return;
    const QString taskName = getTreeItemBindName(taskItem);
    std::vector<std::shared_ptr<Pou>> programs;
    if (src.nodeType == PouManageNode) {
        if (const auto folder = store()->getFolderInfo(src.deviceName, PouFolder, srcFolderPath)) {
            for (const auto& pou : store()->getPouByFolder(src.deviceName, folder)) {
                if (pou && pou->pouType == ProgramPou)
                    programs.push_back(pou);
            }
        }
    } else if (src.nodeType == PouNode) {
        const auto pou = store()->getPou(src.deviceName, src.nodeName);
        if (pou && pou->pouType == ProgramPou)
            programs.push_back(pou);
    }
    if (programs.empty())
        return;
    m_editStack->beginMacro(QString());
    // Inserting at one position from the last to the first keeps the order.
    for (auto it = programs.rbegin(); it != programs.rend(); ++it) {
        auto call = std::make_shared<PouInstance>();
        call->name = (*it)->name;
        if (store()->insertTaskInstance(position, dst.deviceName, taskName, call))
            placeCall(taskItem, call, position);
    }
    m_editStack->endMacro();
    taskItem->setExpanded(true);
    refreshPouTable(taskItem);
}

// ---- drops into folders ----------------------------------------------------------------------

void ZELProjectTreeViewer::dropIntoFolder(const DragPlan& plan, QTreeWidgetItem* target, int kind)
{
    const bool lists = kind == GlobalVarFolder;
    const ProjectTreeNodeInfo dragged = nodeInfo(plan.draggedOwner);
    const ProjectTreeNodeInfo owner = nodeInfo(plan.targetOwner);
    log(QString::fromLatin1(lists ? "dropGlobalVarListItem, src:%1, dst:%2" : "dropPouItem, src:%1, dst:%2")
            .arg(dragged.nodeName, owner.nodeName));
    QTreeWidgetItem* item = m_dragItem;
    QTreeWidgetItem* oldParent = item->parent();
    const bool folder = nodeInfo(item).nodeType == FolderNode;
    QVector<QString> from = plan.draggedPath;
    if (!folder)
        getFolderParentNodeInfo(oldParent, from);
    QVector<QString> to = plan.targetPath;

    m_editStack->beginMacro(QString());
    std::vector<std::shared_ptr<Pou>> pous;
    std::vector<std::shared_ptr<GlobalVars>> listObjects;
    std::shared_ptr<FolderInfo> folderInfo;
    std::shared_ptr<Pou> pou;
    std::shared_ptr<GlobalVars> list;
    if (folder) {
        const QString name = from.takeLast();
        folderInfo = lists ? store()->takeFolderGlobalVarList(dragged.deviceName, name, kind, from, listObjects)
                           : store()->takeFolderPou(dragged.deviceName, name, kind, from, pous);
    } else if (lists) {
        list = m_nodeManager.takeGlobalVarList(dragged.deviceName, dragged.nodeName, from);
    } else {
        pou = m_nodeManager.takePou(dragged.deviceName, dragged.nodeName, from);
    }
    if (!folderInfo && !list && !pou) {
        m_editStack->endMacro();
        return;
    }
    const Commands::CommandNode node =
        folder ? Commands::NodeFolder : lists ? Commands::NodeGlobalVarList : Commands::NodePou;
    auto* removal = new DeleteCommand(this, item, oldParent, node);
    auto snapshot = [&](Commands* command, const QVector<QString>& path) {
        if (folderInfo && lists)
            command->saveFolder(folderInfo, listObjects);
        else if (folderInfo)
            command->saveFolder(folderInfo, pous);
        else if (list)
            command->saveGlobalVarList(list);
        else
            command->insertPou(pou);
        command->saveFolderNames(path);
    };
    snapshot(removal, from);
    pushCommand(removal);
    oldParent->takeChild(oldParent->indexOfChild(item));
    closeNodeWidgetOther(item);
    QVector<QString> oldChain = from;
    setFolderParentNodeEncrypt(oldParent, oldChain, kind);

    bool added = false;
    if (folderInfo)
        added = lists ? store()->addFolderGlobalVarList(owner.deviceName, folderInfo, to, listObjects)
                      : store()->addFolderPou(owner.deviceName, folderInfo, to, pous);
    else if (list)
        added = m_nodeManager.addGlobalVarList(owner.deviceName, list, to);
    else
        added = m_nodeManager.addPou(owner.deviceName, pou, to);
    if (added) {
        QTreeWidgetItem* placed = nullptr;
        if (folderInfo) {
            placed = initFolderNode(target, folderInfo);
            const auto configuration = store()->getDevice(owner.deviceName);
            for (const auto& each : pous)
                initPouNode(initNodePos(plan.targetOwner, PouFolder, each->name, configuration), each);
            for (const auto& each : listObjects)
                initGlobalVarList(initNodePos(plan.targetOwner, GlobalVarFolder, each->name, configuration), each);
            sortChildren(target);
        } else {
            placed = list ? initGlobalVarList(target, list) : initPouNode(target, pou);
            target->sortChildren(0, Qt::AscendingOrder);
        }
        expandNode(target, false);
        setCurrentItem(placed);
        QVector<QString> newChain = to;
        setFolderParentNodeEncrypt(target, newChain, kind);
        auto* addition = new AddCommand(this, placed, target, node);
        snapshot(addition, to);
        pushCommand(addition);
    }
    m_editStack->endMacro();
}

// ---- export --------------------------------------------------------------------------------

void ZELProjectTreeViewer::exportSlots()
{
    const QList<QTreeWidgetItem*> items = selectedItems();
    if (items.isEmpty())
        return;
    auto info = std::make_shared<CustomImportExportInfo>();
    for (QTreeWidgetItem* item : items) {
        const ProjectTreeNodeInfo record = nodeInfo(item);
        if (record.nodeType == PouNode) {
            if (const auto pou = store()->getPou(record.deviceName, record.nodeName))
                info->addPou(pou);
        } else if (record.nodeType == DataTypeNode) {
            if (const auto type = store()->getCustomDataType(record.deviceName, record.nodeName))
                info->addCustomDataType(type);
        }
    }
    const QString name = !info->pous.empty()               ? info->pous.front()->name
                         : !info->customDataTypes.empty() ? info->customDataTypes.front()->name
                                                          : QString();
    if (m_exportDirectory.isEmpty())
        m_exportDirectory = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString path = chooseSaveFile ? chooseSaveFile(this, tr("Export"),
                                                         m_exportDirectory + QLatin1Char('/') + name
                                                             + QStringLiteral(".export"),
                                                         QStringLiteral("*.export"))
                                        : QString();
    if (path.isEmpty())
        return;
    m_exportDirectory = QFileInfo(path).absolutePath();
    XmlParser parser;
    if (!parser.save(path, info) && showCritical)
        showCritical(this, QObject::tr("Export failed"));
    log(QStringLiteral("export %1 to %2").arg(name, m_exportDirectory));
}

// ---- deleting by key and by menu --------------------------------------------------------------

void ZELProjectTreeViewer::commonDeleteObjectSlot(int objType)
{
    using Delete = void (ZELProjectTreeViewer::*)();
    static const QMap<int, Delete> deletes{
        {DeviceNode, &ZELProjectTreeViewer::deleteDevice},
        {ChildDeviceNode, &ZELProjectTreeViewer::deleteChildConfiguration},
        {BusProtocolNode, &ZELProjectTreeViewer::deleteBusMaster},
        {ExpansionBusNode, &ZELProjectTreeViewer::deleteBusMaster},
        {BusSlaveNode, &ZELProjectTreeViewer::deleteBusSlave},
        {ExpansionSlaveNode, &ZELProjectTreeViewer::deleteBusSlave},
        {DataTypeNode, &ZELProjectTreeViewer::deleteDataTypeList},
        {GlobalVarListNode, &ZELProjectTreeViewer::deleteGlobalVarList},
        {PouNode, &ZELProjectTreeViewer::deletePou},
        {TaskNode, &ZELProjectTreeViewer::deleteTask},
        {PouInstanceNode, &ZELProjectTreeViewer::deleteTaskProgram},
        {FolderNode, &ZELProjectTreeViewer::deleteFolder},
        {SymbolConfigNode, &ZELProjectTreeViewer::deleteSymbolConfiguration},
        {AxisNode, &ZELProjectTreeViewer::deleteAxisConfiguration},
        {CamNode, &ZELProjectTreeViewer::deleteCamForm},
    };
    const auto found = deletes.constFind(objType);
    if (objType == TaskNode && !isCanDeleteEtherCATTaskNode(currentItem()))
        return;
    if (found != deletes.cend() && isContinueDeleteObject())
        (this->*found.value())();
}

void ZELProjectTreeViewer::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* item = currentItem();
    if (event->key() != Qt::Key_Delete || !item) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    if (checkEncrypted(item))
        return;
    const QString debugged = QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
    if (online() && nodeInfo(item).deviceName.compare(debugged, Qt::CaseInsensitive) == 0)
        return;
    commonDeleteObjectSlot(nodeInfo(item).nodeType);
    QTreeWidget::keyPressEvent(event);
}

// ---- cut and paste by the kind of the folder owner -------------------------------------------

void ZELProjectTreeViewer::cut()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const int kind = nodeInfo(item).nodeType;
    QVector<QString> path;
    QTreeWidgetItem* owner =
        getFolderParentNodeInfo(kind == PouNode || kind == GlobalVarListNode ? item->parent() : item, path);
    if (!owner || checkEncrypted(item))
        return;
    if (nodeInfo(owner).nodeType == PouManageNode)
        cutPou();
    else if (nodeInfo(owner).nodeType == GlobalVarFolderNode)
        cutGlobalVarList();
}

void ZELProjectTreeViewer::cutGlobalVarList()
{
    cutObject(&ZELProjectTreeViewer::copyGlobalVarList, GlobalVarListNode, &ZELProjectTreeViewer::deleteGlobalVarList,
              true, "cutGlobalVarList");
}

void ZELProjectTreeViewer::paste()
{
    QTreeWidgetItem* item = currentItem();
    QVector<QString> path;
    QTreeWidgetItem* owner = getFolderParentNodeInfo(item, path);
    if (!owner || isEncrypted(item))
        return;
    switch (nodeInfo(owner).nodeType) {
    case DeviceNode:
    case DataTypeFolderNode:
        pasteDataType();
        break;
    case VarManageNode:
    case GlobalVarFolderNode:
        pasteGlobalVarList();
        break;
    case PouManageNode:
        pastePou();
        break;
    default:
        break; // buses and axes paste in their own areas
    }
}

void ZELProjectTreeViewer::mousePressEvent(QMouseEvent* event)
{
    const auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    if (machine && machine->getCurrentState() == ZELDebugger::StateMachine::ProjectOpen && !m_editStack->isActive())
        m_editStack->setActive(true);
    QTreeWidget::mousePressEvent(event);
}

// ---- symbol configurations ------------------------------------------------------------------

void ZELProjectTreeViewer::deleteSymbolConfiguration()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (!item || !item->parent() || !store()->deleteSymbolConfiguratio(info.deviceName, info.nodeName))
        return;
    item->parent()->takeChild(item->parent()->indexOfChild(item));
    closeNodeWidgetOther(item);
    clearNode(item);
    QFile::remove(QSingleton<IECCodeManager>::getInstance()->getBuildPath(info.deviceName)
                  + QStringLiteral("/PLCopen-Nodes.xml"));
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

} // namespace ZELStudio
