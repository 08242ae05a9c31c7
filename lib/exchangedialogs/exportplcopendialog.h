#pragma once

// The choice of what a PLCopen XML export writes: every device of the
// project with its objects as a tree of check boxes. OK writes the choice
// into the export flags of the model objects (the writers then skip what
// is not flagged); Cancel changes no flag.

#include "base/projecttreenodeinfo.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class Ui_ExportPLCOpenDialog;

namespace ZELStudio {

class Configuration;
class FolderInfo;
class HardwareConfiguration;
class NetWorkConfiguration;
class PLCOPENProject;

class ExportPLCOpenDialog : public QDialog
{
    Q_OBJECT
public:
    // Node kinds: the project tree's one table.
    using NodeKind = ProjectTreeNodeKind;

    ExportPLCOpenDialog(std::shared_ptr<PLCOPENProject> project, QWidget* parent = nullptr);
    ~ExportPLCOpenDialog() override;

    QTreeWidget* tree() const;
    static ProjectTreeNodeInfo nodeInfo(const QTreeWidgetItem* item);

    // Shows the dialog for the project, modal, without a parent; true when
    // it was accepted. The form ExportSelection::setChooser takes.
    static bool choose(std::shared_ptr<PLCOPENProject> project);
    // Makes choose() the export selection of the project exchange commands.
    static void install();

public slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();
    void treeItemChanged(QTreeWidgetItem* item, int column);

private:
    void initTree(const std::shared_ptr<PLCOPENProject>& project);
    void initDataTypeNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device);
    void initDataTypeList(QTreeWidgetItem* parent, const std::shared_ptr<Configuration>& device);
    void initVarManageNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device);
    void initGlobalVarList(QTreeWidgetItem* listsItem, const std::shared_ptr<Configuration>& device);
    void initPouManageNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device);
    void initPouNode(QTreeWidgetItem* pousItem, const std::shared_ptr<Configuration>& device);
    void initFolderNodes(QTreeWidgetItem* managementItem, const std::shared_ptr<Configuration>& device,
                         int folderKind);
    void initFolderNode(QTreeWidgetItem* parent, const std::shared_ptr<FolderInfo>& folder);
    QTreeWidgetItem* initNodePos(QTreeWidgetItem* managementItem, const std::shared_ptr<Configuration>& device,
                                 int folderKind, const QString& objectName);
    void initTaskManageNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device);
    void initTaskNode(QTreeWidgetItem* tasksItem, const std::shared_ptr<Configuration>& device);
    void initAxisPoolNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device);
    void initAxisNode(QTreeWidgetItem* axesItem, const std::shared_ptr<Configuration>& device);
    void initOutwardExpansionNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device);
    void initChildDeviceNode(QTreeWidgetItem* childItem, const std::shared_ptr<NetWorkConfiguration>& bus);
    void initConnectorNode(QTreeWidgetItem* deviceItem, const std::shared_ptr<Configuration>& device);
    void initBusProtocolNode(QTreeWidgetItem* busItem, const std::shared_ptr<NetWorkConfiguration>& bus,
                             int slaveKind);
    void initBusSlaveNode(QTreeWidgetItem* slaveItem, const std::shared_ptr<HardwareConfiguration>& slave);
    void initCouplerModuleNode(QTreeWidgetItem* slaveItem, const std::shared_ptr<HardwareConfiguration>& slave);

    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, int kind, const QString& text, const QString& name,
                             const QString& icon);
    void setDataByTreeWidgetItem(QTreeWidgetItem* item, int kind, const QString& name);
    static void getItemsByType(QTreeWidgetItem* item, int kind, QList<QTreeWidgetItem*>& list);
    static QTreeWidgetItem* getNodeByNodeRecursion(QTreeWidgetItem* item, const QString& name);
    // Walks up from item through folder nodes, putting each folder's name
    // in front of path; returns the first node that is not a folder.
    static QTreeWidgetItem* getFolderParentNodeInfo(QTreeWidgetItem* item, QVector<QString>& path);
    void sortTreeNode(QTreeWidgetItem* parent, const std::vector<std::shared_ptr<HardwareConfiguration>>& descriptions,
                      int kind, const QString& parameter, const QString& identifier);
    static void sortChildrenOfFolders(QTreeWidgetItem* managementItem);
    void updateNodeState(QTreeWidgetItem* item, Qt::CheckState state);
    void SyncCacheExportFlag(QTreeWidgetItem* item, bool& any);
    void ergodicNode(QTreeWidgetItem* item, bool& any);

    std::unique_ptr<Ui_ExportPLCOpenDialog> m_ui;
    QString m_deviceName;
};

} // namespace ZELStudio
