#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

namespace ZELStudio {

// One row of a parameter table: its cells, one difference flag per cell
// (set by comparisons) and the rows below it, which it owns.
class TreeItem
{
public:
    explicit TreeItem(const QVector<QVariant>& data, TreeItem* parent = nullptr);
    ~TreeItem();

    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    TreeItem* child(int number) const;
    int childCount() const;
    int columnCount() const;
    QVariant data(int column) const;
    // The difference flag of the column when flag is true, else the cell.
    QVariant data(int column, bool flag) const;
    bool setData(int column, const QVariant& value);
    bool setData(int column, const QVariant& value, bool flag);
    TreeItem* parent() const;
    QVector<QVariant> dataAll() const;
    int childNumber() const;
    bool insertChildren(int position, int count, int columns);
    bool removeChildren(int position, int count);

private:
    QList<TreeItem*> childItems;
    QVector<QVariant> itemData;
    TreeItem* parentItem;
    QVector<QVariant> diffFlags;
};

} // namespace ZELStudio
