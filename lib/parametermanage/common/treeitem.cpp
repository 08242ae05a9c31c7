#include "treeitem.h"

namespace ZELStudio {

TreeItem::TreeItem(const QVector<QVariant>& data, TreeItem* parent)
    : itemData(data), parentItem(parent), diffFlags(data.size())
{
}

TreeItem::~TreeItem()
{
    qDeleteAll(childItems);
}

TreeItem* TreeItem::child(int number) const
{
    return childItems.value(number, nullptr);
}

int TreeItem::childCount() const
{
    return childItems.size();
}

int TreeItem::columnCount() const
{
    return itemData.size();
}

QVariant TreeItem::data(int column) const
{
    return itemData.value(column);
}

QVariant TreeItem::data(int column, bool flag) const
{
    return flag ? diffFlags.value(column) : itemData.value(column);
}

bool TreeItem::setData(int column, const QVariant& value)
{
    if (column < 0 || column >= itemData.size())
        return false;
    itemData[column] = value;
    return true;
}

bool TreeItem::setData(int column, const QVariant& value, bool flag)
{
    if (!flag)
        return setData(column, value);
    if (column < 0 || column >= diffFlags.size())
        return false;
    diffFlags[column] = value;
    return true;
}

TreeItem* TreeItem::parent() const
{
    return parentItem;
}

QVector<QVariant> TreeItem::dataAll() const
{
    return itemData;
}

int TreeItem::childNumber() const
{
    if (!parentItem)
        return 0;
    return parentItem->childItems.indexOf(const_cast<TreeItem*>(this));
}

bool TreeItem::insertChildren(int position, int count, int columns)
{
    if (position < 0 || position > childItems.size())
        return false;
    for (int row = 0; row < count; ++row)
        childItems.insert(position, new TreeItem(QVector<QVariant>(columns), this));
    return true;
}

bool TreeItem::removeChildren(int position, int count)
{
    if (position < 0 || position + count > childItems.size())
        return false;
    for (int row = 0; row < count; ++row)
        delete childItems.takeAt(position);
    return true;
}

} // namespace ZELStudio
