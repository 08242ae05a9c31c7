#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// One POU in the two-column POU table: its name and a note.
struct POUINFO
{
    QString name;
    QString note;
};

// Read-mostly table of POU names (column 0) and notes (column 1).
class CustomTableModel : public QAbstractTableModel
{
public:
    explicit CustomTableModel(QAbstractTableModel* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void updateData(QList<POUINFO> rows);

private:
    QList<POUINFO> rows_;
};
