#pragma once

// The undo steps' references to the tree's items. A step may outlive its
// item (the tree frees the whole tree when another project opens, a device
// goes with its subtree), and an item taken out of the tree belongs to no
// widget: it lives only in the steps that can bring it back. All steps that
// name one item therefore share one hold of it. The hold learns when the
// tree frees the item, and when the last step lets go of an item that is
// out of the tree then, it frees the item with its subtree; so each item has
// exactly one owner, the tree or its hold, and is freed once.

#include <QHash>

#include <functional>
#include <memory>

class QTreeWidgetItem;

namespace ZELStudio {

class TreeItemHolds;

class TreeItemHold
{
public:
    ~TreeItemHold();
    TreeItemHold(const TreeItemHold&) = delete;
    TreeItemHold& operator=(const TreeItemHold&) = delete;

    // The item, or null once the tree has freed it.
    QTreeWidgetItem* item() const { return m_item; }

private:
    friend class TreeItemHolds;
    TreeItemHold(QTreeWidgetItem* item, TreeItemHolds* holds);

    QTreeWidgetItem* m_item;
    TreeItemHolds* m_holds;
};

using TreeItemRef = std::shared_ptr<TreeItemHold>;

// The held item; null for no hold or an item the tree has freed.
inline QTreeWidgetItem* reach(const TreeItemRef& ref)
{
    return ref ? ref->item() : nullptr;
}

// The holds of one tree.
class TreeItemHolds
{
public:
    // freeItem destroys an item that is out of the tree, with its subtree
    // and their editors; it must tell forget() of every item it frees.
    explicit TreeItemHolds(std::function<void(QTreeWidgetItem*)> freeItem);
    // Holds still alive after this reach nothing and free nothing.
    ~TreeItemHolds();
    TreeItemHolds(const TreeItemHolds&) = delete;
    TreeItemHolds& operator=(const TreeItemHolds&) = delete;

    // The shared hold of item (null for a null item).
    TreeItemRef hold(QTreeWidgetItem* item);
    // The tree is about to free item: its hold, if any, no longer reaches it.
    void forget(const QTreeWidgetItem* item);
    int count() const { return m_holds.size(); }

private:
    friend class TreeItemHold;
    void release(TreeItemHold* hold);

    std::function<void(QTreeWidgetItem*)> m_freeItem;
    // Each hold removes itself when it goes.
    QHash<const QTreeWidgetItem*, std::weak_ptr<TreeItemHold>> m_holds;
};

} // namespace ZELStudio
