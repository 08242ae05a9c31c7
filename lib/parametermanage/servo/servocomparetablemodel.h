#pragma once

// The rows of a servo parameter comparison: number, name, and for each side
// its description and value; filtered to the differing rows, the equal ones
// or all.

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>
#include <QVector>

namespace ZELStudio {

struct CompareRowData
{
    QString name;
    QString description1;
    QString value1;
    QString description2;
    QString value2;
    bool same = false;
    bool present1 = false;
    bool present2 = false;
};

class ServoCompareTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum FilterMode { ShowDifferent = 0, ShowSame = 1, ShowAll = 2 };

    // The light yellow of a value missing on one side.
    static QColor missingColor() { return QColor(255, 255, 153); }

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Takes the rows and the filter in one model reset.
    void setFullRows(QVector<CompareRowData> rows, FilterMode mode);
    FilterMode filterMode() const { return m_filterMode; }
    int fullRowCount() const { return m_rows.size(); }
    const CompareRowData& fullRow(int i) const { return m_rows.at(i); }

private:
    void rebuildVisibleIndices();

    QVector<CompareRowData> m_rows;
    QVector<int> m_visibleRows;
    FilterMode m_filterMode = ShowDifferent;
};

// Paints a cell's own background also on a selected row, and its own text
// colour in every state.
class ServoCompareTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace ZELStudio
