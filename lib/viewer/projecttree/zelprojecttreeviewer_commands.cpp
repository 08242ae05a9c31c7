// The handlers the undo steps call: each puts an object back into the
// store or takes it out, and the tree follows only when the store did.

#include "zelprojecttreeviewer.h"

#include "projecttreeshared.h"

#include "configuration.h"
#include "hardwareconfiguration.h"
#include "pou.h"
#include "qsingleton.h"
#include "resourceeditor.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

namespace ZELStudio {

using ProjectTreeShared::store;

namespace {

void insertAt(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index)
{
    parent->insertChild(qBound(0, index, parent->childCount()), item);
}

// Takes the item out of its parent; its former index, -1 when it was not
// there.
int takeOut(QTreeWidgetItem* parent, QTreeWidgetItem* item)
{
    const int index = parent->indexOfChild(item);
    if (index >= 0)
        parent->takeChild(index);
    return index;
}

QString deviceOf(QTreeWidgetItem* item)
{
    return ZELProjectTreeViewer::nodeInfo(item).deviceName;
}

} // namespace

void ZELProjectTreeViewer::refreshTaskTable(QTreeWidgetItem* device)
{
    if (auto* editor = qobject_cast<ResourceEditor*>(nodeInfo(getTaskManageNode(device)).bindWidget))
        editor->setTaskTable();
}

void ZELProjectTreeViewer::refreshPouTable(QTreeWidgetItem* taskItem)
{
    // The task editor is reached by its slot's name: its area fills the
    // factory, this tree only asks it to re-read.
    QWidget* editor = nodeInfo(taskItem).bindWidget;
    if (editor && editor->metaObject()->indexOfMethod("setPouTable()") >= 0)
        QMetaObject::invokeMethod(editor, "setPouTable");
}

void ZELProjectTreeViewer::refreshTaskEditors(QTreeWidgetItem* device)
{
    QTreeWidgetItem* manage = getTaskManageNode(device);
    for (int i = 0; manage && i < manage->childCount(); ++i)
        refreshPouTable(manage->child(i));
}

// ---- devices ------------------------------------------------------------------

void ZELProjectTreeViewer::addDeviceCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                            std::shared_ptr<Configuration> device)
{
    if (!parent || !item || !device || index < 0 || !m_nodeManager.insertDevice(index, device))
        return;
    insertAt(parent, item, index);
    expandNode(parent, false);
    expandNode(item, true);
}

int ZELProjectTreeViewer::deleteDeviceCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                              std::shared_ptr<Configuration> device)
{
    if (!parent || !item || !device || !m_nodeManager.deleteDevice(device->name))
        return -1;
    const int index = takeOut(parent, item);
    if (item == m_currentDeviceItem)
        m_currentDeviceItem = nullptr;
    closeNodeWidgetOther(item);
    return index;
}

// ---- POUs ---------------------------------------------------------------------

void ZELProjectTreeViewer::addPouCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                         const std::vector<std::shared_ptr<Pou>>& pous,
                                         const QVector<QString>& folderPath)
{
    if (!parent || !item || pous.empty() || index < 0)
        return;
    const QString device = deviceOf(item);
    bool added = false;
    for (const auto& pou : pous)
        added = (pou && m_nodeManager.addPou(device, pou, folderPath)) || added;
    // A node without its POU in the store would be a dead node.
    if (!added)
        return;
    insertAt(parent, item, index);
    expandNode(parent, false);
    expandNode(item, false);
    emit updateUserDIYlibItemTreeSignal();
}

int ZELProjectTreeViewer::deletePouCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                           const std::vector<std::shared_ptr<Pou>>& pous,
                                           const QVector<QString>& folderPath)
{
    if (!parent || !item || pous.empty())
        return -1;
    const QString device = deviceOf(item);
    bool deleted = false;
    for (const auto& pou : pous)
        deleted = (pou && m_nodeManager.deletePou(device, pou->name, folderPath)) || deleted;
    if (!deleted)
        return -1;
    const int index = takeOut(parent, item);
    closeNodeWidgetOther(item);
    emit updateUserDIYlibItemTreeSignal();
    return index;
}

// ---- tasks and their calls ----------------------------------------------------------

void ZELProjectTreeViewer::addTaskCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                          std::shared_ptr<Task> task)
{
    if (!parent || !item || !task || index < 0)
        return;
    const QString device = deviceOf(item);
    if (!m_nodeManager.insertTask(index, device, task))
        return;
    insertAt(parent, item, index);
    expandNode(parent, false);
    expandNode(item, false);
    refreshTaskTable(getDeviceNode(parent));
    if (task->kind == EventTask)
        homeChangeSlots(device);
    updateEtherCATBusCycleTaskOption(device);
}

int ZELProjectTreeViewer::deleteTaskCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                            std::shared_ptr<Task> task)
{
    if (!parent || !item || !task)
        return -1;
    const QString device = deviceOf(item);
    if (!m_nodeManager.deleteTask(device, task->name))
        return -1;
    const int index = takeOut(parent, item);
    ProjectTreeNodeInfo info = nodeInfo(item);
    if (info.bindWidget)
        emit projectTreeItemDelete(info);
    refreshTaskTable(getDeviceNode(parent));
    if (task->kind == EventTask)
        homeChangeSlots(device);
    updateEtherCATBusCycleTaskOption(device);
    return index;
}

void ZELProjectTreeViewer::addTaskInstanceCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                                  std::shared_ptr<PouInstance> call)
{
    if (!parent || !item || !call || index < 0)
        return;
    if (m_nodeManager.insertTaskInstance(index, deviceOf(parent), getTreeItemBindName(parent), call)) {
        insertAt(parent, item, index);
        expandNode(parent, false);
    }
    refreshPouTable(parent);
}

int ZELProjectTreeViewer::deleteTaskInstanceCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                                    std::shared_ptr<PouInstance> call)
{
    if (!parent || !item || !call)
        return -1;
    int index = parent->indexOfChild(item);
    if (index < 0 || !m_nodeManager.deleteTaskInstance(deviceOf(parent), getTreeItemBindName(parent), index))
        index = -1;
    else
        parent->takeChild(index);
    refreshPouTable(parent);
    return index;
}

void ZELProjectTreeViewer::moveNodeCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int from, int to)
{
    if (!parent || !item)
        return;
    if (m_nodeManager.moveTaskInstance(deviceOf(parent), getTreeItemBindName(parent), from, to)) {
        parent->takeChild(from);
        insertAt(parent, item, to);
    }
    refreshPouTable(parent);
}

// ---- SFC actions and transitions ----------------------------------------------------

// The SFC POU node is the parent of the folder the element sits in.
void ZELProjectTreeViewer::addSfcTranslateCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                                  std::shared_ptr<ExtraPou> transition)
{
    if (!parent || !item || !transition || index < 0)
        return;
    const ProjectTreeNodeInfo pou = nodeInfo(parent->parent());
    if (!m_nodeManager.insertSfcTranslate(index, pou.deviceName, pou.nodeName, transition))
        return;
    insertAt(parent, item, index);
    expandNode(parent, false);
}

int ZELProjectTreeViewer::deleteSfcTranslateCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                                    std::shared_ptr<ExtraPou> transition)
{
    if (!parent || !item || !transition)
        return -1;
    const ProjectTreeNodeInfo pou = nodeInfo(parent->parent());
    if (!m_nodeManager.deleteSfcTranslate(pou.deviceName, pou.nodeName, transition->name))
        return -1;
    const int index = takeOut(parent, item);
    closeNodeWidgetOther(item);
    return index;
}

void ZELProjectTreeViewer::addSfcActionCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                               std::shared_ptr<ExtraPou> action)
{
    if (!parent || !item || !action || index < 0)
        return;
    const ProjectTreeNodeInfo pou = nodeInfo(parent->parent());
    if (!m_nodeManager.insertSfcAction(index, pou.deviceName, pou.nodeName, action))
        return;
    insertAt(parent, item, index);
    expandNode(parent, false);
}

int ZELProjectTreeViewer::deleteSfcActionCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                                 std::shared_ptr<ExtraPou> action)
{
    if (!parent || !item || !action)
        return -1;
    const ProjectTreeNodeInfo pou = nodeInfo(parent->parent());
    if (!m_nodeManager.deleteSfcAction(pou.deviceName, pou.nodeName, action->name))
        return -1;
    const int index = takeOut(parent, item);
    closeNodeWidgetOther(item);
    return index;
}

// ---- slave stations ----------------------------------------------------------------

void ZELProjectTreeViewer::addSlaveStationCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                                  std::shared_ptr<HardwareConfiguration> station)
{
    if (!parent || !item || !station || index < 0)
        return;
    if (!m_nodeManager.insertNetWorkConfiguration(index, deviceOf(item), getTreeItemBindName(parent), station))
        return;
    insertAt(parent, item, index);
    expandNode(parent, false);
    expandNode(item, false);
}

int ZELProjectTreeViewer::deleteSlaveStationCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                                    std::shared_ptr<HardwareConfiguration> station)
{
    if (!parent || !item || !station)
        return -1;
    if (!m_nodeManager.deleteNetWorkSlaveStation(deviceOf(item), getTreeItemBindName(parent), station->name))
        return -1;
    const int index = takeOut(parent, item);
    ProjectTreeNodeInfo info = nodeInfo(item);
    if (info.bindWidget)
        emit projectTreeItemDelete(info);
    return index;
}

// ---- global variable lists and data types ------------------------------------------------

namespace {

// The global variable view keeps a table of the open lists; it is reached
// by its slots' names (its area owns the class).
void registerGlobalList(QWidget* editor, bool add)
{
    const char* slot = add ? "addToGlobalVarHash" : "removeFromGlobalVarHash";
    if (editor && editor->metaObject()->indexOfMethod(QByteArray(slot) + "()") >= 0)
        QMetaObject::invokeMethod(editor, slot);
}

} // namespace

void ZELProjectTreeViewer::addGlobalVarListCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                                   std::shared_ptr<GlobalVars> list,
                                                   const QVector<QString>& folderPath)
{
    if (!parent || !item || !list || index < 0)
        return;
    if (!m_nodeManager.insertGlobalVarList(index, deviceOf(item), list, folderPath))
        return;
    registerGlobalList(nodeInfo(item).bindWidget, true);
    insertAt(parent, item, index);
    expandNode(parent, false);
    setGlobalVarListShowState(getDeviceNode(parent));
}

int ZELProjectTreeViewer::deleteGlobalVarListCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                                     std::shared_ptr<GlobalVars> list,
                                                     const QVector<QString>& folderPath)
{
    if (!parent || !item || !list)
        return -1;
    if (!m_nodeManager.deleteGlobalVarList(deviceOf(item), list->name, folderPath))
        return -1;
    registerGlobalList(nodeInfo(item).bindWidget, false);
    const int index = takeOut(parent, item);
    closeNodeWidgetOther(item);
    setGlobalVarListShowState(getDeviceNode(parent));
    return index;
}

void ZELProjectTreeViewer::addDataTypeVarListCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                                     std::shared_ptr<CustomDataTypeList> type)
{
    if (!parent || !item || !type || index < 0)
        return;
    if (!m_nodeManager.insertDataTypeVarList(index, deviceOf(item), type))
        return;
    insertAt(parent, item, index);
    expandNode(parent, false);
}

int ZELProjectTreeViewer::deleteDataTypeVarListCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                                       std::shared_ptr<CustomDataTypeList> type)
{
    if (!parent || !item || !type)
        return -1;
    if (!m_nodeManager.deleteDataTypeVarList(deviceOf(item), type->name))
        return -1;
    const int index = takeOut(parent, item);
    closeNodeWidgetOther(item);
    return index;
}

// ---- user folders --------------------------------------------------------------------------

void ZELProjectTreeViewer::addFolderCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item, int index,
                                            std::shared_ptr<FolderInfo> folder, const QVector<QString>& folderPath,
                                            const std::vector<std::shared_ptr<Pou>>& pous,
                                            const std::vector<std::shared_ptr<GlobalVars>>& lists)
{
    if (!parent || !item || !folder || index < 0)
        return;
    const QString device = deviceOf(item);
    bool added = false;
    if (folder->folderType == PouFolder)
        added = store()->addFolderPou(device, folder, folderPath, pous);
    else if (folder->folderType == GlobalVarFolder)
        added = store()->addFolderGlobalVarList(device, folder, folderPath, lists);
    if (!added)
        return;
    insertAt(parent, item, index);
    expandNode(parent, false);
    expandNode(item, false);
    if (folder->folderType == PouFolder)
        emit updateUserDIYlibItemTreeSignal();
    else
        setGlobalVarListShowState(getDeviceNode(parent));
}

int ZELProjectTreeViewer::deleteFolderCommand(QTreeWidgetItem* parent, QTreeWidgetItem* item,
                                              std::shared_ptr<FolderInfo> folder, const QVector<QString>& folderPath,
                                              const std::vector<std::shared_ptr<Pou>>& pous,
                                              const std::vector<std::shared_ptr<GlobalVars>>& lists)
{
    if (!parent || !item || !folder)
        return -1;
    const QString device = deviceOf(item);
    bool deleted = false;
    if (folder->folderType == PouFolder)
        deleted = store()->deleteFolderPou(device, folder->name, folder->folderType, folderPath, pous);
    else if (folder->folderType == GlobalVarFolder)
        deleted = store()->deleteFolderGlobalVarList(device, folder->name, folder->folderType, folderPath, lists);
    if (!deleted)
        return -1;
    const int index = takeOut(parent, item);
    closeNodeWidgetOther(item);
    if (folder->folderType == PouFolder)
        emit updateUserDIYlibItemTreeSignal();
    else
        setGlobalVarListShowState(getDeviceNode(parent));
    return index;
}

} // namespace ZELStudio
