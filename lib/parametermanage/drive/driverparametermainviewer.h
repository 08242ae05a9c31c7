#pragma once

// The parameter-table page of a frequency converter: the parameter-group
// tree on the left ("Frequently used", "Inconsistent", the groups) and the
// converter's parameter page on the right.

#include "baseparametertableview.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace ZELStudio {

class DriverParameterViewer;

class DriverParameterMainViewer : public BaseParameterTableView
{
    Q_OBJECT
public:
    DriverParameterMainViewer(const QString& deviceName, std::shared_ptr<HardwareConfiguration> description,
                              QWidget* parent = nullptr);
    ~DriverParameterMainViewer() override;

    void setDeviceName(const QString& name) override;
    // The page builds itself when it gets its device name.
    void loadData() override {}

    DriverParameterViewer* viewer() const { return m_viewer; }
    QTreeWidget* treeWidget() const { return m_treeWidget; }
    QTreeWidgetItem* frequentlyUsedItem() const { return m_frequentlyUsedItem; }
    QTreeWidgetItem* inconsistentItem() const { return m_inconsistentItem; }
    QTreeWidgetItem* groupRootItem() const { return m_groupRootItem; }

public slots:
    void revScopeState(bool enabled) override;
    void treeItemClicked(QTreeWidgetItem* currentItem, int column);
    void onGroupAdd(const QString& groupName);
    void onGroupClear();
    void onCurrentTreeItemChanged(const QString& itemText);

private:
    QTreeWidget* m_treeWidget = nullptr;
    DriverParameterViewer* m_viewer = nullptr;
    QTreeWidgetItem* m_frequentlyUsedItem = nullptr;
    QTreeWidgetItem* m_inconsistentItem = nullptr;
    QTreeWidgetItem* m_groupRootItem = nullptr;
};

} // namespace ZELStudio
