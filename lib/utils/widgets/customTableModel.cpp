#include "customTableModel.h"

#include <QColor>

CustomTableModel::CustomTableModel(QAbstractTableModel* parent)
    : QAbstractTableModel(parent)
{
}

QModelIndex CustomTableModel::index(int row, int column, const QModelIndex& parent) const
{
    // Cells that exist get a real index so that views can show them.
    if (parent.isValid() || row < 0 || column < 0 || row >= rows_.size() || column >= 2)
        return QModelIndex();
    return createIndex(row, column);
}

int CustomTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.size();
}

int CustomTableModel::columnCount(const QModelIndex&) const
{
    return 2;
}

QVariant CustomTableModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return QVariant();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return QColor(Qt::white);
    case Qt::DisplayRole:
        if (index.row() >= rows_.size())
            return QVariant();
        if (index.column() == 0)
            return rows_.at(index.row()).name;
        if (index.column() == 1)
            return rows_.at(index.row()).note;
        return QString();
    default:
        return QVariant();
    }
}

bool CustomTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= rows_.size())
        return false;
    if (index.column() == 0)
        rows_[index.row()].name = value.toString();
    else if (index.column() == 1)
        rows_[index.row()].note = value.toString();
    else
        return false;
    emit dataChanged(index, index);
    return true;
}

QVariant CustomTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        if (section == 0)
            return QStringLiteral("POU");
        if (section == 1)
            return QAbstractTableModel::tr("Notes");
    }
    return QVariant();
}

bool CustomTableModel::insertRows(int, int, const QModelIndex&)
{
    return false;
}

bool CustomTableModel::removeRows(int, int, const QModelIndex&)
{
    return false;
}

Qt::ItemFlags CustomTableModel::flags(const QModelIndex&) const
{
    return Qt::NoItemFlags;
}

void CustomTableModel::updateData(QList<POUINFO> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}
