#pragma once

// The parameter-table page of a servo drive: the parameter-group tree on
// the left, the servo parameter viewer on the right, kept in step, and the
// question after a reconnection whether to read the whole table again.

#include "baseparametertableview.h"

class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace ZELStudio {

class ServoParameterViewer;

class ServoParameterMainViewer : public BaseParameterTableView
{
    Q_OBJECT
public:
    ServoParameterMainViewer(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hardwareConfiguration,
                             QWidget* parent = nullptr);
    ~ServoParameterMainViewer() override;

    void setDeviceName(const QString& name) override;
    // The project's description of the device gives the link's connect mode.
    void setDeviceConnectType(std::shared_ptr<HardwareConfiguration> projectDescription);
    void loadData() override;
    void onlineState() override;
    void offlineState() override;

    ServoParameterViewer* viewer() const { return m_viewer; }
    QTreeWidget* treeWidget() const { return m_treeWidget; }
    QTreeWidgetItem* frequentlyUsedItem() const { return m_frequentlyUsedItem; }
    QTreeWidgetItem* nonDefaultItem() const { return m_nonDefaultItem; }
    QTreeWidgetItem* groupRootItem() const { return m_groupRootItem; }

    static void getAllChildItems(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& list);

public slots:
    void treeItemClicked(QTreeWidgetItem* currentItem, int column);
    void onGroupAdd(int index, const QString& groupName);
    void onGroupClear();
    void onCurrentTreeItemChanged(const QString& itemText);
    void updateTreeItemShowHideSlot();
    void onMessageBoxFinished(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initTreeWidget();
    void setupConnect();
    void postReconnectionPrompt();
    void showReconnectionPrompt();

    QSplitter* m_splitter = nullptr;
    QTreeWidget* m_treeWidget = nullptr;
    ServoParameterViewer* m_viewer = nullptr;
    QTreeWidgetItem* m_frequentlyUsedItem = nullptr;
    QTreeWidgetItem* m_nonDefaultItem = nullptr;
    QTreeWidgetItem* m_groupRootItem = nullptr;
};

} // namespace ZELStudio
