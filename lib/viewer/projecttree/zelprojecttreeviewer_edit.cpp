// Adding POUs, tasks, global lists and data types under the selected node,
// and deleting devices and programming objects; each change is one undo
// step on the tree's edit stack.

#include "zelprojecttreeviewer.h"

#include "projecttreeshared.h"

#include "adddialog.h"
#include "adddutdialog.h"
#include "addpoudialog.h"
#include "base/zelconfig.h"
#include "configuration.h"
#include "debugmanager.h"
#include "devicemanager.h"
#include "hardwareconfiguration.h"
#include "libmanagerviewer.h"
#include "log/log.h"
#include "pou.h"
#include "projecttreecommands.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QMessageBox>
#include <QUndoStack>

#include <algorithm>

namespace ZELStudio {

using ProjectTreeShared::store;
using ProjectTreeShared::log;

std::function<bool(QWidget*, ZELProjectTreeViewer::NameRequest&)> ZELProjectTreeViewer::nameDialog =
    [](QWidget* parent, NameRequest& request) {
        AddDialog dialog(parent, request.projectName);
        dialog.setWindowTitle(request.title);
        dialog.setNames(request.names);
        dialog.setLibNames(request.libNames);
        dialog.setIsFolder(request.folder);
        if (!request.defaultText.isEmpty())
            dialog.setEditDefaultText(request.defaultText);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        request.name = dialog.getName();
        return true;
    };

std::function<bool(QWidget*, ZELProjectTreeViewer::PouRequest&)> ZELProjectTreeViewer::addPouDialog =
    [](QWidget* parent, PouRequest& request) {
        AddPouDialog dialog(parent);
        dialog.setPousName(request.names);
        dialog.setPouType(ProgramPou);
        dialog.setLibNames(request.libNames);
        dialog.setLibCategoryList(request.libCategories);
        dialog.setDataTypeList(request.dataTypes);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        request.name = dialog.getPouName();
        request.pouType = dialog.getPouType();
        request.language = dialog.getPouLanguage();
        request.returnType = dialog.getFunctionReturnValue();
        return true;
    };

std::function<bool(QWidget*, ZELProjectTreeViewer::DutRequest&)> ZELProjectTreeViewer::addDutDialog =
    [](QWidget* parent, DutRequest& request) {
        AddDUTDialog dialog(parent);
        dialog.setWindowTitle(request.title);
        dialog.setNames(request.names);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        request.name = dialog.getName();
        request.kind = dialog.getDataType();
        return true;
    };

bool ZELProjectTreeViewer::isContinueDeleteObject()
{
    return askYesNo && askYesNo(nullptr, tr("Tips"), tr("Are you sure you want to delete this object?"));
}

int ZELProjectTreeViewer::calcIncreaseNumber(const QList<int>& list, int max, int min)
{
    if (list.isEmpty() || list.first() > min)
        return min;
    for (int i = 0; i + 1 < list.size(); ++i) {
        if (list.at(i + 1) - list.at(i) > 1)
            return list.at(i) + 1;
    }
    return std::min(list.last() + 1, max);
}

QSet<QString> ZELProjectTreeViewer::getTaskNames(const QString& device)
{
    QSet<QString> names;
    for (const auto& task : m_nodeManager.getTasks(device)) {
        if (task)
            names.insert(task->name.toLower());
    }
    return names;
}

QStringList ZELProjectTreeViewer::defaultLibNames() const
{
    return m_libView ? m_libView->getDefaultLibNameList() : QStringList();
}

void ZELProjectTreeViewer::pushCommand(QUndoCommand* command)
{
    m_editStack->push(command);
}

void ZELProjectTreeViewer::finishAdd(QTreeWidgetItem* parent, QTreeWidgetItem* item, bool sort)
{
    if (sort)
        parent->sortChildren(0, Qt::AscendingOrder);
    expandNode(parent, false);
    treeItemDoubleClicked(item, 0);
    setCurrentItem(item);
}

QTreeWidgetItem* ZELProjectTreeViewer::ensureDataTypeFolder(QTreeWidgetItem* device)
{
    if (QTreeWidgetItem* folder = getDataTypeNode(device))
        return folder;
    auto* folder = new QTreeWidgetItem();
    const int at = device->indexOfChild(getVarManageNode(device));
    device->insertChild(at < 0 ? device->childCount() : at, folder);
    folder->setText(0, tr("Data type"));
    folder->setIcon(0, ZELConfig::getIcon(QStringLiteral(":/resource/images/ProjectTree/DataType/data_type.png")));
    setDataByTreeWidgetItem(folder, DataTypeFolderNode, tr("Data type"), nullptr, QString());
    return folder;
}

// ---- adding -------------------------------------------------------------------

void ZELProjectTreeViewer::addPou()
{
    QTreeWidgetItem* node = currentItem();
    if (nodeInfo(node).nodeType == DeviceNode)
        node = getNodeByType(node, PouManageNode);
    QVector<QString> path;
    QTreeWidgetItem* owner = getFolderParentNodeInfo(node, path);
    if (!owner)
        return;
    const QString device = nodeInfo(owner).deviceName;
    PouRequest request;
    request.names = getTaskNames(device) + getPouNames(device) + getGlobalVarListNames(device);
    request.libNames = defaultLibNames();
    request.dataTypes = store()->getDataTypeVarList(getCurrentFocusDeviceName());
    if (m_libView && m_libView->getManager())
        request.libCategories = m_libView->getManager()->getDefaultLibCategoryList();
    if (!addPouDialog || !addPouDialog(this, request))
        return;
    auto pou = std::make_shared<Pou>();
    pou->name = request.name;
    pou->pouType = request.pouType;
    pou->language = request.language;
    pou->returnType = request.returnType;
    if (m_nodeManager.addPou(device, pou, path)) {
        QTreeWidgetItem* item = initPouNode(node, pou);
        finishAdd(node, item, true);
        auto* command = new AddCommand(this, item, node, Commands::NodePou);
        command->insertPou(pou);
        command->saveFolderNames(path);
        pushCommand(command);
    }
    log(QStringLiteral("addPou, pouName:%1, pouType:%2, pouLanguage: %3")
            .arg(pou->name)
            .arg(pou->pouType)
            .arg(pou->language));
}

void ZELProjectTreeViewer::addTask()
{
    QTreeWidgetItem* node = currentItem();
    QTreeWidgetItem* deviceNode = getDeviceNode(node);
    if (!node || !deviceNode)
        return;
    const QString device = nodeInfo(deviceNode).nodeName;
    NameRequest request;
    request.title = tr("Add task");
    request.names = getTaskNames(device) + getPouNames(device) + getGlobalVarListNames(device);
    request.libNames = defaultLibNames();
    if (!nameDialog || !nameDialog(this, request))
        return;
    auto task = std::make_shared<Task>();
    const auto description = store()->getMainConfiguration(device);
    if (task->kind == IntervalTask && description && description->device.identification.type == QLatin1String("50001")) {
        QList<int> priorities;
        const auto used = store()->getTaskConflictByPriority(device);
        for (auto it = used.cbegin(); it != used.cend(); ++it)
            priorities.append(it.key().toInt());
        std::sort(priorities.begin(), priorities.end());
        task->priority = QString::number(calcIncreaseNumber(priorities, 31, 0));
    }
    task->name = request.name;
    if (m_nodeManager.addTask(device, task)) {
        QTreeWidgetItem* item = initTaskNode(node, task, -1);
        finishAdd(node, item, false);
        auto* command = new AddCommand(this, item, node, Commands::NodeTask);
        command->saveTask(task);
        pushCommand(command);
        refreshTaskTable(deviceNode);
        updateEtherCATBusCycleTaskOption(device);
    }
    log(QStringLiteral("addTask(%1)").arg(task->name));
}

void ZELProjectTreeViewer::addGlobalVarList()
{
    QTreeWidgetItem* node = currentItem();
    if (nodeInfo(node).nodeType == VarManageNode)
        node = getNodeByType(node, GlobalVarFolderNode);
    QVector<QString> path;
    QTreeWidgetItem* owner = getFolderParentNodeInfo(node, path);
    if (!owner)
        return;
    const QString device = nodeInfo(owner).deviceName;
    NameRequest request;
    request.title = tr("Create global variable table");
    request.names = getPouNames(device) + getGlobalVarListNames(device) + getCustomDataTypeNames(device);
    request.libNames = defaultLibNames();
    if (!nameDialog || !nameDialog(this, request))
        return;
    auto list = std::make_shared<GlobalVars>();
    list->name = request.name;
    if (m_nodeManager.addGlobalVarList(device, list, path)) {
        // The folder is hidden while it holds no list.
        node->setHidden(false);
        QTreeWidgetItem* item = initGlobalVarList(node, list);
        finishAdd(node, item, true);
        auto* command = new AddCommand(this, item, node, Commands::NodeGlobalVarList);
        command->saveGlobalVarList(list);
        command->saveFolderNames(path);
        pushCommand(command);
        setGlobalVarListShowState(getDeviceNode(owner));
    }
    log(QStringLiteral("addGlobalVarList(%1)").arg(list->name));
}

void ZELProjectTreeViewer::addDataType()
{
    QTreeWidgetItem* deviceNode = getDeviceNode(currentItem());
    if (!deviceNode)
        return;
    const QString device = nodeInfo(deviceNode).nodeName;
    DutRequest request;
    request.title = tr("Add DUT");
    request.names = getTaskNames(device) + getPouNames(device) + getGlobalVarListNames(device)
                    + getCustomDataTypeNames(device);
    if (!addDutDialog || !addDutDialog(this, request))
        return;
    auto type = std::make_shared<CustomDataTypeList>();
    type->name = request.name;
    type->customDataType = request.kind == 1 ? CustomEnumType : CustomStructType;
    if (m_nodeManager.addDataType(device, type)) {
        QTreeWidgetItem* folder = ensureDataTypeFolder(deviceNode);
        QTreeWidgetItem* item = initDataTypeList(folder, type);
        finishAdd(folder, item, true);
        // The first type brought its folder: undo takes both away.
        auto* command = folder->childCount() == 1
                            ? new AddCommand(this, folder, deviceNode, Commands::NodeDataTypeList)
                            : new AddCommand(this, item, folder, Commands::NodeDataTypeList);
        command->saveDataTypeVarList(type);
        pushCommand(command);
    }
    log(QStringLiteral("addDataType(%1)").arg(type->name));
}

// ---- deleting -----------------------------------------------------------------

void ZELProjectTreeViewer::deleteDevice()
{
    QTreeWidgetItem* node = currentItem();
    if (nodeInfo(node).nodeType != DeviceNode || !node->parent())
        return;
    if (checkEncrypted(node)) {
        if (showCritical)
            showCritical(this, tr("Current device is encrypted, cannot be deleted."));
        return;
    }
    const QString name = nodeInfo(node).nodeName;
    const auto device = m_nodeManager.takeDevice(name);
    if (!device)
        return;
    const bool wasCurrent = node == m_currentDeviceItem;
    QTreeWidgetItem* parent = node->parent();
    auto* command = new DeleteCommand(this, node, parent, Commands::NodeDevice);
    command->saveDevice(device);
    pushCommand(command);
    parent->takeChild(parent->indexOfChild(node));
    if (wasCurrent)
        m_currentDeviceItem = nullptr;
    closeNodeWidgetOther(node);
    if (TarselMonitor::DeviceManager::getInstance(name))
        TarselMonitor::DeviceManager::unBindDevice(name);
    if (wasCurrent) {
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; m_projectItem && i < m_projectItem->childCount() && !next; ++i) {
            if (nodeInfo(m_projectItem->child(i)).nodeType == DeviceNode)
                next = m_projectItem->child(i);
        }
        if (next) {
            setCurrentItem(next);
            m_currentDeviceItem = next;
            setDeviceBold(next, true);
            QSingleton<DebugManager>::getInstance()->setCurDeviceName(getTreeItemBindName(next).toStdString());
            linkDevice(QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName()));
        } else {
            QSingleton<DebugManager>::getInstance()->setCurDeviceName(std::string());
            emit showLinkStatusWidget(false);
        }
    }
    emit onDeleteDevice(name);
    emit updateDeviceState();
    log(QStringLiteral("deleteDevice(%1)").arg(name));
}

void ZELProjectTreeViewer::deletePou()
{
    QTreeWidgetItem* node = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(node);
    if (info.nodeType != PouNode)
        return;
    QVector<QString> path;
    if (!getFolderParentNodeInfo(node->parent(), path))
        return;
    const auto pou = m_nodeManager.takePou(info.deviceName, info.nodeName, path);
    if (!pou)
        return;
    emit pouVariablesChangedSignal(info.deviceName, info.nodeName, QString(), true);
    QTreeWidgetItem* parent = node->parent();
    auto* command = new DeleteCommand(this, node, parent, Commands::NodePou);
    command->insertPou(pou);
    command->saveFolderNames(path);
    pushCommand(command);
    parent->takeChild(parent->indexOfChild(node));
    closeNodeWidgetOther(node);
    emit updateUserDIYlibItemTreeSignal();
    log(QStringLiteral("deletePou(%1)").arg(pou->name));
}

void ZELProjectTreeViewer::deleteGlobalVarList()
{
    QTreeWidgetItem* node = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(node);
    if (info.nodeType != GlobalVarListNode)
        return;
    QVector<QString> path;
    QTreeWidgetItem* owner = getFolderParentNodeInfo(node->parent(), path);
    if (!owner)
        return;
    const auto list = m_nodeManager.takeGlobalVarList(info.deviceName, info.nodeName, path);
    if (!list)
        return;
    if (info.bindWidget && info.bindWidget->metaObject()->indexOfMethod("removeFromGlobalVarHash()") >= 0)
        QMetaObject::invokeMethod(info.bindWidget, "removeFromGlobalVarHash");
    QTreeWidgetItem* parent = node->parent();
    auto* command = new DeleteCommand(this, node, parent, Commands::NodeGlobalVarList);
    command->saveGlobalVarList(list);
    command->saveFolderNames(path);
    pushCommand(command);
    parent->takeChild(parent->indexOfChild(node));
    closeNodeWidgetOther(node);
    setGlobalVarListShowState(getDeviceNode(owner));
    log(QStringLiteral("deleteGlobalVarList(%1)").arg(list->name));
}

void ZELProjectTreeViewer::deleteDataTypeList()
{
    QTreeWidgetItem* node = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(node);
    if (info.nodeType != DataTypeNode || !node->parent())
        return;
    const auto type = m_nodeManager.takeDataTypeVarList(info.deviceName, info.nodeName);
    if (!type)
        return;
    // The last type takes its folder with it.
    QTreeWidgetItem* removed = node->parent()->childCount() <= 1 ? node->parent() : node;
    QTreeWidgetItem* parent = removed->parent();
    auto* command = new DeleteCommand(this, removed, parent, Commands::NodeDataTypeList);
    command->saveDataTypeVarList(type);
    pushCommand(command);
    parent->takeChild(parent->indexOfChild(removed));
    closeNodeWidgetOther(node);
    log(QStringLiteral("deleteDataTypeList(%1)").arg(type->name));
}

void ZELProjectTreeViewer::deleteTask()
{
    QTreeWidgetItem* node = currentItem();
    ProjectTreeNodeInfo info = nodeInfo(node);
    QTreeWidgetItem* deviceNode = getDeviceNode(node);
    if (info.nodeType != TaskNode || !deviceNode)
        return;
    const QString device = nodeInfo(deviceNode).nodeName;
    const auto task = m_nodeManager.takeTask(device, info.nodeName);
    if (!task)
        return;
    QTreeWidgetItem* parent = node->parent();
    auto* command = new DeleteCommand(this, node, parent, Commands::NodeTask);
    command->saveTask(task);
    pushCommand(command);
    if (info.bindWidget)
        emit projectTreeItemDelete(info);
    refreshTaskTable(deviceNode);
    parent->takeChild(parent->indexOfChild(node));
    if (task->kind == EventTask)
        homeChangeSlots(device);
    updateEtherCATBusCycleTaskOption(device);
    log(QStringLiteral("deleteTask(%1)").arg(task->name));
}

void ZELProjectTreeViewer::deleteTaskProgram()
{
    QTreeWidgetItem* node = currentItem();
    QTreeWidgetItem* deviceNode = getDeviceNode(node);
    if (nodeInfo(node).nodeType != PouInstanceNode || !deviceNode || !node->parent())
        return;
    QTreeWidgetItem* taskItem = node->parent();
    const QString taskName = getTreeItemBindName(taskItem);
    takeCall(taskItem, node, taskItem->indexOfChild(node));
    refreshPouTable(taskItem);
    log(QStringLiteral("deleteTaskProgram(%1)").arg(taskName));
}

} // namespace ZELStudio
