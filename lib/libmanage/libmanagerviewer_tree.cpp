// The library panel's static tree helpers.

#include "libmanagerviewer.h"

#include "libnodebinddata.h"

#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

namespace ZELLibManage {

void LibManagerViewer::setDataByTreeWidgetItem(QTreeWidgetItem* item, int nodeType, const QString& companyName,
                                               const QString& libName, const QString& version)
{
    libNodeBindData::set(item, nodeType, companyName, libName, version);
}

void LibManagerViewer::getChildItems(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& items)
{
    if (!item)
        return;
    if (item->childCount() == 0) {
        if (item->parent())
            items.append(item);
        return;
    }
    for (int i = 0; i < item->childCount(); ++i)
        getChildItems(item->child(i), items);
}

void LibManagerViewer::deleteNode(QTreeWidgetItem* item)
{
    // QTreeWidgetItem deletes its children itself, depth first.
    delete item;
}

QTreeWidgetItem* LibManagerViewer::createLibTree(QTreeWidgetItem* parentTree, const QString& treeName)
{
    if (!parentTree || treeName.isEmpty())
        return nullptr;
    auto* item = new QTreeWidgetItem(parentTree, {treeName});
    setDataByTreeWidgetItem(item, LibNodeGroup, {}, {}, {});
    return item;
}

QTreeWidgetItem* LibManagerViewer::findLibTree(QTreeWidgetItem* bootTree, const QString& treeName)
{
    if (!bootTree || treeName.isEmpty())
        return nullptr;
    // The iterator walks on past the root's own subtree to the end of the
    // tree; the first match wherever it is counts.
    for (QTreeWidgetItemIterator it(bootTree); *it; ++it) {
        if ((*it)->text(0) == treeName)
            return *it;
    }
    return nullptr;
}

} // namespace ZELLibManage
