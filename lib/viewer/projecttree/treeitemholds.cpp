#include "treeitemholds.h"

#include <QTreeWidgetItem>

namespace ZELStudio {

TreeItemHold::TreeItemHold(QTreeWidgetItem* item, TreeItemHolds* holds)
    : m_item(item)
    , m_holds(holds)
{
}

TreeItemHold::~TreeItemHold()
{
    if (m_holds)
        m_holds->release(this);
}

TreeItemHolds::TreeItemHolds(std::function<void(QTreeWidgetItem*)> freeItem)
    : m_freeItem(std::move(freeItem))
{
}

TreeItemHolds::~TreeItemHolds()
{
    for (const auto& weak : qAsConst(m_holds)) {
        if (const TreeItemRef hold = weak.lock()) {
            hold->m_item = nullptr;
            hold->m_holds = nullptr;
        }
    }
}

TreeItemRef TreeItemHolds::hold(QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    if (TreeItemRef existing = m_holds.value(item).lock())
        return existing;
    TreeItemRef made(new TreeItemHold(item, this));
    m_holds.insert(item, made);
    return made;
}

void TreeItemHolds::forget(const QTreeWidgetItem* item)
{
    const auto it = m_holds.find(item);
    if (it == m_holds.end())
        return;
    if (const TreeItemRef hold = it->lock()) {
        hold->m_item = nullptr;
        hold->m_holds = nullptr;
    }
    m_holds.erase(it);
}

void TreeItemHolds::release(TreeItemHold* hold)
{
    QTreeWidgetItem* item = hold->m_item;
    if (!item)
        return;
    m_holds.remove(item);
    hold->m_item = nullptr;
    // An item inside another item goes with that one's owner; only the top
    // of a subtree that is out of the tree is nobody else's.
    if (!item->parent() && !item->treeWidget() && m_freeItem)
        m_freeItem(item);
}

} // namespace ZELStudio
