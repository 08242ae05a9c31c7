#include "projecttreecommands.h"

#include "configuration.h"
#include "log/log.h"
#include "pou.h"
#include "variablelists.h"
#include "zelprojecttreeviewer.h"

#include <QTreeWidgetItem>

namespace ZELStudio {

namespace {

void log(const char* text)
{
    ZELLogger::writeLogInfo(0, QString::fromLatin1(text), false);
}

// The rename and move steps: log and change unless it is the first redo,
// then the variable lists re-read.
namespace TreeStep {

bool first(bool& flag)
{
    const bool was = flag;
    flag = false;
    return was;
}

// The tree's shared hold of item; none for a tree of another kind.
TreeItemRef hold(QTreeWidget* widget, QTreeWidgetItem* item)
{
    auto* tree = qobject_cast<ZELProjectTreeViewer*>(widget);
    return tree ? tree->holdItem(item) : nullptr;
}

template <typename Change>
void run(QTreeWidget* widget, const char* logText, bool skip, Change change)
{
    auto* tree = qobject_cast<ZELProjectTreeViewer*>(widget);
    if (!tree)
        return;
    if (!skip) {
        log(logText);
        change(tree);
    }
    emit tree->updateVarListToVarManage();
}

} // namespace TreeStep

} // namespace

Commands::Commands(QTreeWidget* tree, QTreeWidgetItem* item, QTreeWidgetItem* parent, CommandNode node,
                   QUndoCommand* parentCommand)
    : QUndoCommand(parentCommand)
    , m_tree(tree)
    , m_item(TreeStep::hold(tree, item))
    , m_parent(TreeStep::hold(tree, parent))
    , m_node(node)
{
    if (item && parent) {
        // indexOfChild carries out a pending sort first.
        m_index = parent->indexOfChild(item);
    }
}

// The holds let go of item and parent; the last one to go frees an item
// that is out of the tree.
Commands::~Commands() = default;

void Commands::saveFolder(std::shared_ptr<FolderInfo> folder, const std::vector<std::shared_ptr<GlobalVars>>& lists)
{
    m_folder = std::move(folder);
    m_folderLists = lists;
}

void Commands::saveFolder(std::shared_ptr<FolderInfo> folder, const std::vector<std::shared_ptr<Pou>>& pous)
{
    m_folder = std::move(folder);
    m_pous = pous;
}

ZELProjectTreeViewer* Commands::viewer() const
{
    return qobject_cast<ZELProjectTreeViewer*>(m_tree);
}

void Commands::announce(bool add)
{
    if (ZELProjectTreeViewer* tree = viewer())
        tree->operateTreeItemToUpdate(item(), add);
}

void Commands::commandOperate(CommandType type)
{
    ZELProjectTreeViewer* tree = viewer();
    if (!tree)
        return;
    const bool add = type == TypeAdd;
    QTreeWidgetItem* const target = item();
    QTreeWidgetItem* const parent = parentItem();
    int result = m_index;
    switch (m_node) {
    case NodeDevice:
        if (add)
            tree->addDeviceCommand(parent, target, m_index, m_device);
        else
            result = tree->deleteDeviceCommand(parent, target, m_device);
        break;
    case NodePou:
    case NodePouGroup:
        if (add)
            tree->addPouCommand(parent, target, m_index, m_pous, m_folderPath);
        else
            result = tree->deletePouCommand(parent, target, m_pous, m_folderPath);
        break;
    case NodeGlobalVarList:
        if (add)
            tree->addGlobalVarListCommand(parent, target, m_index, m_globalVarList, m_folderPath);
        else
            result = tree->deleteGlobalVarListCommand(parent, target, m_globalVarList, m_folderPath);
        break;
    case NodeTask:
        if (add)
            tree->addTaskCommand(parent, target, m_index, m_task);
        else
            result = tree->deleteTaskCommand(parent, target, m_task);
        break;
    case NodeTaskInstance:
        if (add)
            tree->addTaskInstanceCommand(parent, target, m_index, m_pouInstance);
        else
            result = tree->deleteTaskInstanceCommand(parent, target, m_pouInstance);
        break;
    case NodeSfcTransition:
    case NodeSfcAction:
        if (add)
            m_node == NodeSfcAction ? tree->addSfcActionCommand(parent, target, m_index, m_sfcElement)
                                    : tree->addSfcTranslateCommand(parent, target, m_index, m_sfcElement);
        else
            result = m_node == NodeSfcAction ? tree->deleteSfcActionCommand(parent, target, m_sfcElement)
                                             : tree->deleteSfcTranslateCommand(parent, target, m_sfcElement);
        break;
    case NodeSlaveStation:
        if (add)
            tree->addSlaveStationCommand(parent, target, m_index, m_slaveStation);
        else
            result = tree->deleteSlaveStationCommand(parent, target, m_slaveStation);
        break;
    case NodeDataTypeList:
        if (add)
            tree->addDataTypeVarListCommand(parent, target, m_index, m_dataType);
        else
            result = tree->deleteDataTypeVarListCommand(parent, target, m_dataType);
        break;
    case NodeFolder:
        if (add)
            tree->addFolderCommand(parent, target, m_index, m_folder, m_folderPath, m_pous, m_folderLists);
        else
            result = tree->deleteFolderCommand(parent, target, m_folder, m_folderPath, m_pous, m_folderLists);
        break;
    }
    m_index = result;
}

void Commands::step(const char* logText, CommandType type)
{
    log(logText);
    commandOperate(type);
}

void Commands::listsChanged()
{
    if (ZELProjectTreeViewer* tree = viewer())
        emit tree->updateVarListToVarManage();
}

bool Commands::firstRedo()
{
    return TreeStep::first(m_firstRedo);
}

void AddCommand::undo()
{
    step("undo(AddCommand)", TypeDelete);
    announce(false);
    listsChanged();
}

void AddCommand::redo()
{
    if (!firstRedo()) {
        step("redo(AddCommand)", TypeAdd);
        announce(true);
    }
    listsChanged();
}

void DeleteCommand::undo()
{
    step("undo(DeleteCommand)", TypeAdd);
    listsChanged();
    announce(true);
}

void DeleteCommand::redo()
{
    if (!firstRedo())
        step("redo(DeleteCommand)", TypeDelete);
    announce(false);
    listsChanged();
}

RenameCommand::RenameCommand(QTreeWidget* tree, QTreeWidgetItem* item, const QString& oldName,
                             const QString& newName, const QVector<QString>& folderPath, QUndoCommand* parentCommand)
    : QUndoCommand(parentCommand)
    , m_tree(tree)
    , m_item(TreeStep::hold(tree, item))
    , m_oldName(oldName)
    , m_newName(newName)
    , m_folderPath(folderPath)
{
}

void RenameCommand::undo()
{
    TreeStep::run(m_tree, "undo(RenameCommand)", false, [this](ZELProjectTreeViewer* tree) {
        tree->renameNodeCommand(item(), m_oldName, m_folderPath);
    });
    if (auto* tree = qobject_cast<ZELProjectTreeViewer*>(m_tree); tree && item())
        tree->renameToUpdate(item(), m_newName, m_oldName);
}

void RenameCommand::redo()
{
    TreeStep::run(m_tree, "redo(RenameCommand)", TreeStep::first(m_firstRedo), [this](ZELProjectTreeViewer* tree) {
        tree->renameNodeCommand(item(), m_newName, m_folderPath);
    });
    if (auto* tree = qobject_cast<ZELProjectTreeViewer*>(m_tree); tree && item())
        tree->renameToUpdate(item(), m_oldName, m_newName);
}

MoveCommand::MoveCommand(QTreeWidget* tree, QTreeWidgetItem* item, QTreeWidgetItem* parent, int from, int to,
                         QUndoCommand* parentCommand)
    : QUndoCommand(parentCommand)
    , m_tree(tree)
    , m_item(TreeStep::hold(tree, item))
    , m_parent(TreeStep::hold(tree, parent))
    , m_from(from)
    , m_to(to)
{
}

void MoveCommand::undo()
{
    TreeStep::run(m_tree, "undo(MoveCommand)", false, [this](ZELProjectTreeViewer* tree) {
        tree->moveNodeCommand(reach(m_parent), reach(m_item), m_to, m_from);
    });
}

void MoveCommand::redo()
{
    TreeStep::run(m_tree, "redo(MoveCommand)", TreeStep::first(m_firstRedo), [this](ZELProjectTreeViewer* tree) {
        tree->moveNodeCommand(reach(m_parent), reach(m_item), m_from, m_to);
    });
}

} // namespace ZELStudio
