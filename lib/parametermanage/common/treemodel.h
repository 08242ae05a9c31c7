#pragma once

#include "treeitem.h"

#include <QAbstractItemModel>
#include <QMap>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QVector>

#include <utility>

namespace ZELStudio {

// Option texts of enumerated parameters: upper-case parameter name to its
// (value code, option text) pairs, in order.
using ParameterComboItems = QMap<QString, QVector<std::pair<QString, QString>>>;

// The item model of every parameter table: rows of text cells under column
// titles, found by title. It shows an enumerated value as "code[text]",
// colours the value cell (red against the default, marked rows and
// compared cells), keeps first-column check boxes, and reports a value
// change only when the value really changed.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The model's own role: the difference flag of a cell.
    static constexpr int DiffFlagRole = Qt::UserRole + 1;

    TreeModel(const QStringList& headers, const QStringList& data, const ParameterComboItems& comboItems,
              QObject* parent = nullptr);
    TreeModel(const QStringList& headers, const QString& data, const ParameterComboItems& comboItems,
              QObject* parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    TreeItem* getItem(const QModelIndex& index) const;
    // Rows from tab-separated lines; leading blanks give the depth.
    void setupModelData(const QStringList& lines, TreeItem* parent);
    // The first column with exactly this title, or -1.
    int findIndexByName(const QString& name) const;
    int findIndexBySourceName(const QString& name) const;
    // A value with its option text appended when the row's parameter has one.
    QVariant getShowValueText(TreeItem* item, int column, const QVariant& value) const;
    // A value cell's text up to its option text.
    QVariant getShowValueBindText(TreeItem* item, int column, const QVariant& value) const;
    void setDataDiffFlag(const QModelIndex& index, bool flag);
    // Every top-level row as its cells joined by tabs; empty rows left out.
    QStringList getData() const;
    QStringList getHeader() const;
    void showCheckBox(bool show);
    // The column that holds the row's check box (0 unless set); a change
    // clears the checks.
    void setCheckColumn(int column);
    int checkBoxColumn() const { return checkColumn; }
    bool isChecked(const QModelIndex& index) const;
    void setMapComboItems(const ParameterComboItems& comboItems);
    ParameterComboItems comboItems() const { return mapComboItems; }

    // The part of a value text before its first "[".
    static QString valueCode(const QString& text);
    // The name under which a row's options are listed: its "AsciiName"
    // when the table has that column, else its "DisplayName".
    static QString optionName(const TreeModel& model, const QModelIndex& rowIndex);

private:
    QString cellText(const TreeItem* item, const QString& title) const;
    bool valueDiffersFromDefault(const TreeItem* item) const;
    bool valueChanged(const TreeItem* item, const QVariant& newValue) const;
    QString optionNameOf(const TreeItem* item) const;

    TreeItem* rootItem;
    QList<QPersistentModelIndex> checkedIndexes;
    bool checkBoxShown;
    int checkColumn = 0;
    ParameterComboItems mapComboItems;
};

} // namespace ZELStudio
