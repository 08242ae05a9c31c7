#pragma once

// The undo steps of the project tree. The operation that creates a step
// has already made its change (store and tree), so the first redo, run on
// push, changes nothing; undo and redo then call the tree's add and delete
// handlers of the step's object kind with the snapshots kept here. The
// snapshots share ownership of the model objects taken out of the store;
// the tree items are reached through the tree's shared holds, which free
// an item taken out of the tree once no step can bring it back.

#include "treeitemholds.h"

#include <QUndoCommand>
#include <QVector>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace ZELStudio {

class Configuration;
class CustomDataTypeList;
class ExtraPou;
class FolderInfo;
class GlobalVars;
class HardwareConfiguration;
class Pou;
class PouInstance;
class Task;
class ZELProjectTreeViewer;

class Commands : public QUndoCommand
{
public:
    enum CommandType { TypeAdd = 0, TypeDelete = 1 };
    enum CommandNode {
        NodeDevice = 0,
        NodePou = 1,
        NodePouGroup = 2,
        NodeGlobalVarList = 3,
        NodeTask = 4,
        NodeTaskInstance = 5,
        NodeSfcTransition = 6,
        NodeSfcAction = 7,
        NodeSlaveStation = 8,
        NodeDataTypeList = 9,
        NodeFolder = 10,
    };

    Commands(QTreeWidget* tree, QTreeWidgetItem* item, QTreeWidgetItem* parent, CommandNode node,
             QUndoCommand* parentCommand = nullptr);
    ~Commands() override;

    void undo() override {}
    void redo() override {}

    void saveDevice(std::shared_ptr<Configuration> device) { m_device = std::move(device); }
    void saveGlobalVarList(std::shared_ptr<GlobalVars> list) { m_globalVarList = std::move(list); }
    void saveDataTypeVarList(std::shared_ptr<CustomDataTypeList> type) { m_dataType = std::move(type); }
    void saveTask(std::shared_ptr<Task> task) { m_task = std::move(task); }
    void saveSfcExtraPou(std::shared_ptr<ExtraPou> extra) { m_sfcElement = std::move(extra); }
    void saveSlaveStation(std::shared_ptr<HardwareConfiguration> station) { m_slaveStation = std::move(station); }
    void savePouInstance(std::shared_ptr<PouInstance> call) { m_pouInstance = std::move(call); }
    void saveFolderNames(const QVector<QString>& path) { m_folderPath = path; }
    void saveFolder(std::shared_ptr<FolderInfo> folder) { m_folder = std::move(folder); }
    void saveFolder(std::shared_ptr<FolderInfo> folder, const std::vector<std::shared_ptr<GlobalVars>>& lists);
    void saveFolder(std::shared_ptr<FolderInfo> folder, const std::vector<std::shared_ptr<Pou>>& pous);
    void savePou(const std::vector<std::shared_ptr<Pou>>& pous) { m_pous = pous; }
    void insertPou(std::shared_ptr<Pou> pou) { m_pous.push_back(std::move(pou)); }

    void commandOperate(CommandType type);

    int index() const { return m_index; }
    // Null once the tree has freed the item.
    QTreeWidgetItem* item() const { return reach(m_item); }

protected:
    ZELProjectTreeViewer* viewer() const;
    void announce(bool add);
    // Logs and runs the handler of type.
    void step(const char* logText, CommandType type);
    void listsChanged();
    // True once: the push's redo, whose change is already made.
    bool firstRedo();

    QTreeWidgetItem* parentItem() const { return reach(m_parent); }

    QTreeWidget* m_tree = nullptr;
    TreeItemRef m_item;
    TreeItemRef m_parent;
    int m_index = -1;
    bool m_firstRedo = true;
    CommandNode m_node;
    std::shared_ptr<Configuration> m_device;
    std::shared_ptr<GlobalVars> m_globalVarList;
    std::shared_ptr<Task> m_task;
    std::shared_ptr<PouInstance> m_pouInstance;
    std::vector<std::shared_ptr<Pou>> m_pous;
    std::shared_ptr<ExtraPou> m_sfcElement;
    std::shared_ptr<HardwareConfiguration> m_slaveStation;
    std::shared_ptr<CustomDataTypeList> m_dataType;
    QVector<QString> m_folderPath;
    std::shared_ptr<FolderInfo> m_folder;
    std::vector<std::shared_ptr<GlobalVars>> m_folderLists;
};

class AddCommand : public Commands
{
public:
    using Commands::Commands;
    void undo() override;
    void redo() override;
};

class DeleteCommand : public Commands
{
public:
    using Commands::Commands;
    void undo() override;
    void redo() override;
};

class RenameCommand : public QUndoCommand
{
public:
    RenameCommand(QTreeWidget* tree, QTreeWidgetItem* item, const QString& oldName, const QString& newName,
                  const QVector<QString>& folderPath, QUndoCommand* parentCommand = nullptr);
    void undo() override;
    void redo() override;

private:
    QTreeWidgetItem* item() const { return reach(m_item); }

    QTreeWidget* m_tree;
    TreeItemRef m_item;
    QString m_oldName;
    QString m_newName;
    bool m_firstRedo = true;
    QVector<QString> m_folderPath;
};

class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(QTreeWidget* tree, QTreeWidgetItem* item, QTreeWidgetItem* parent, int from, int to,
                QUndoCommand* parentCommand = nullptr);
    void undo() override;
    void redo() override;

private:
    QTreeWidget* m_tree;
    TreeItemRef m_item;
    TreeItemRef m_parent;
    int m_from;
    int m_to;
    bool m_firstRedo = true;
};

} // namespace ZELStudio
