// The program calls of a task as the task editor and drops change them:
// store, tree and undo history in step.

#include "zelprojecttreeviewer.h"

#include "projecttreeshared.h"

#include "log/log.h"
#include "pou.h"
#include "projecttreecommands.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

#include <QUndoStack>

namespace ZELStudio {

using ProjectTreeShared::log;

QTreeWidgetItem* ZELProjectTreeViewer::taskItemOr(QTreeWidgetItem* item) const
{
    return item ? item : currentItem();
}

void ZELProjectTreeViewer::addTaskInstance(const QString& pouName, int position, QTreeWidgetItem* taskItem)
{
    taskItem = taskItemOr(taskItem);
    QTreeWidgetItem* deviceNode = getDeviceNode(taskItem);
    if (!deviceNode)
        return;
    const QString device = nodeInfo(deviceNode).nodeName;
    const auto pou = m_nodeManager.getPou(device, pouName);
    if (!pou)
        return;
    auto call = std::make_shared<PouInstance>();
    call->name = pou->name;
    if (!m_nodeManager.insertTaskInstance(position, device, getTreeItemBindName(taskItem), call))
        return;
    placeCall(taskItem, call, position);
}

QTreeWidgetItem* ZELProjectTreeViewer::placeCall(QTreeWidgetItem* taskItem, std::shared_ptr<PouInstance> call,
                                                 int position)
{
    QTreeWidgetItem* item = initPouInstanceNode(taskItem, call);
    taskItem->takeChild(taskItem->indexOfChild(item));
    taskItem->insertChild(qBound(0, position, taskItem->childCount()), item);
    taskItem->setExpanded(true);
    auto* command = new AddCommand(this, item, taskItem, Commands::NodeTaskInstance);
    command->savePouInstance(call);
    pushCommand(command);
    return item;
}

void ZELProjectTreeViewer::updateTaskInstanceName()
{
    QTreeWidgetItem* taskManage = getTaskManageNode(m_currentDeviceItem);
    if (!taskManage)
        return;
    const QString device = nodeInfo(m_currentDeviceItem).nodeName;
    for (int t = 0; t < taskManage->childCount(); ++t) {
        QTreeWidgetItem* task = taskManage->child(t);
        const QString taskName = nodeInfo(task).nodeName;
        for (int j = 0; j < task->childCount(); ++j) {
            const auto call = m_nodeManager.getPouInstance(device, taskName, j);
            if (!call)
                continue;
            const QString label = QStringLiteral("%1(%2_inst%3)")
                                      .arg(call->name.section(QLatin1Char('('), 0, 0), taskName)
                                      .arg(j + 1);
            QTreeWidgetItem* item = task->child(j);
            ProjectTreeNodeInfo info = nodeInfo(item);
            item->setText(0, label);
            info.nodeName = label;
            item->setData(0, RecordRole, QVariant::fromValue(info));
        }
    }
}

void ZELProjectTreeViewer::deleteTaskInstance(QTreeWidgetItem* taskItem, int position)
{
    taskItem = taskItemOr(taskItem);
    QTreeWidgetItem* deviceNode = getDeviceNode(taskItem);
    if (deviceNode)
        takeCall(taskItem, taskItem->child(position), position);
}

bool ZELProjectTreeViewer::takeCall(QTreeWidgetItem* taskItem, QTreeWidgetItem* item, int position)
{
    if (!taskItem || !item)
        return false;
    const auto call = m_nodeManager.takeTaskInstance(nodeInfo(getDeviceNode(taskItem)).nodeName,
                                                     getTreeItemBindName(taskItem), position);
    if (!call)
        return false;
    auto* command = new DeleteCommand(this, item, taskItem, Commands::NodeTaskInstance);
    command->savePouInstance(call);
    pushCommand(command);
    taskItem->takeChild(position);
    return true;
}

void ZELProjectTreeViewer::moveTaskInstance(QTreeWidgetItem* taskItem, int from, int to)
{
    QTreeWidgetItem* moved = taskItem ? taskItem->child(from) : nullptr;
    QTreeWidgetItem* target = taskItem ? taskItem->child(to) : nullptr;
    if (!moved || !target || moved == target || nodeInfo(moved).nodeType != PouInstanceNode)
        return;
    const int kind = nodeInfo(target).nodeType;
    if ((kind != TaskNode && kind != PouInstanceNode) || getDeviceNode(moved) != getDeviceNode(target))
        return;
    if (!m_nodeManager.moveTaskInstance(nodeInfo(getDeviceNode(taskItem)).nodeName, getTreeItemBindName(taskItem),
                                        from, to))
        return;
    taskItem->takeChild(from);
    taskItem->insertChild(to, moved);
    pushCommand(new MoveCommand(this, moved, taskItem, from, to));
}

void ZELProjectTreeViewer::updateTaskInstance(QTreeWidgetItem* taskItem, int position, const QString& text)
{
    taskItem = taskItemOr(taskItem);
    QTreeWidgetItem* deviceNode = getDeviceNode(taskItem);
    if (!deviceNode)
        return;
    if (const auto call =
            m_nodeManager.getPouInstance(nodeInfo(deviceNode).nodeName, getTreeItemBindName(taskItem), position))
        call->documentation = text;
}

void ZELProjectTreeViewer::updateTaskInfo(QTreeWidgetItem* taskItem, int type, const QString& interval,
                                          const QString& priority, const QString& edge, const QString& signal,
                                          const QString& offset)
{
    QTreeWidgetItem* deviceNode = getDeviceNode(taskItem);
    if (!deviceNode)
        return;
    m_nodeManager.updateTask(nodeInfo(deviceNode).nodeName, getTreeItemBindName(taskItem), TaskKind(type), interval,
                             priority, edge, signal, offset);
}

bool ZELProjectTreeViewer::insertTaskProgramNode(QTreeWidgetItem* context, QTreeWidgetItem* dragged,
                                                 QTreeWidgetItem* taskItem, int position)
{
    if (!context || !dragged || !taskItem)
        return false;
    const QString device = nodeInfo(getDeviceNode(context)).nodeName;
    const QString pouName = getTreeItemBindName(dragged).section(QLatin1Char('('), 0, 0);
    const auto pou = QSingleton<ZELParserManager>::getInstance()->getPou(device, pouName);
    if (!pou || pou->pouType != ProgramPou)
        return false;
    auto call = std::make_shared<PouInstance>();
    call->name = pouName;
    if (!m_nodeManager.insertTaskInstance(position, device, getTreeItemBindName(taskItem), call))
        return false;
    placeCall(taskItem, call, position);
    refreshPouTable(taskItem);
    log(QStringLiteral("insertTaskProgram(%1)").arg(getTreeItemBindName(taskItem)));
    return true;
}

void ZELProjectTreeViewer::deleteTaskProgramNode(QTreeWidgetItem* item, int position)
{
    QTreeWidgetItem* taskItem = item ? item->parent() : nullptr;
    if (!takeCall(taskItem, item, position))
        return;
    refreshPouTable(taskItem);
    log(QStringLiteral("deleteTaskProgram(%1)").arg(getTreeItemBindName(taskItem)));
}

void ZELProjectTreeViewer::dropItemInsideOfTaskManageNode(const ProjectTreeNodeInfo& dragged,
                                                          const ProjectTreeNodeInfo& target,
                                                          QTreeWidgetItem* targetItem, QTreeWidgetItem* draggedItem)
{
    log(QStringLiteral("dropPouItemToTaskItem, src:%1, dst:%2").arg(dragged.nodeName, target.nodeName));
    if (dragged.nodeType != PouInstanceNode || (target.nodeType != TaskNode && target.nodeType != PouInstanceNode)
        || !draggedItem || !targetItem || !draggedItem->parent())
        return;
    m_editStack->beginMacro(QString());
    QTreeWidgetItem* sourceTask = draggedItem->parent();
    int oldPosition = sourceTask->indexOfChild(draggedItem);
    bool added = false;
    if (targetItem == sourceTask) {
        added = insertTaskProgramNode(draggedItem, draggedItem, sourceTask, sourceTask->childCount());
    } else if (targetItem->parent() == sourceTask) {
        const int at = sourceTask->indexOfChild(targetItem);
        added = insertTaskProgramNode(draggedItem, draggedItem, sourceTask, at);
        if (added && at < oldPosition)
            ++oldPosition;
    } else if (target.nodeType == TaskNode) {
        added = insertTaskProgramNode(draggedItem, draggedItem, targetItem, targetItem->childCount());
    } else if (QTreeWidgetItem* task = targetItem->parent()) {
        added = insertTaskProgramNode(draggedItem, draggedItem, task, qMax(0, task->indexOfChild(targetItem)));
    }
    if (added)
        deleteTaskProgramNode(draggedItem, oldPosition);
    m_editStack->endMacro();
}

} // namespace ZELStudio
