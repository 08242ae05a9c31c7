#include "servocomparetablemodel.h"

#include <QCoreApplication>
#include <QPainter>

namespace ZELStudio {

namespace {

QString shownDescription(const QString& description)
{
    return description.trimmed().isEmpty() ? QStringLiteral("--") : description;
}

} // namespace

int ServoCompareTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_visibleRows.size();
}

int ServoCompareTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 6;
}

Qt::ItemFlags ServoCompareTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant ServoCompareTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0: return QStringLiteral("#");
    case 1: return QCoreApplication::translate("QObject", "Name");
    case 2: return QCoreApplication::translate("QObject", "Description") + QStringLiteral("1");
    case 3: return QCoreApplication::translate("QObject", "Compare value") + QStringLiteral("1");
    case 4: return QCoreApplication::translate("QObject", "Description") + QStringLiteral("2");
    case 5: return QCoreApplication::translate("QObject", "Compare value") + QStringLiteral("2");
    default: return QVariant();
    }
}

QVariant ServoCompareTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_visibleRows.size())
        return QVariant();
    const CompareRowData& row = m_rows.at(m_visibleRows.at(index.row()));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case 0: return QString::number(index.row() + 1);
        case 1: return row.name;
        case 2: return shownDescription(row.description1);
        case 3: return row.value1;
        case 4: return shownDescription(row.description2);
        case 5: return row.value2;
        default: return QVariant();
        }
    case Qt::BackgroundRole:
        if ((index.column() == 3 && !row.present1) || (index.column() == 5 && !row.present2))
            return QBrush(missingColor());
        return QVariant();
    case Qt::ForegroundRole:
        if (index.column() == 5 && !row.same)
            return QBrush(Qt::red);
        return QVariant();
    default:
        return QVariant();
    }
}

void ServoCompareTableModel::setFullRows(QVector<CompareRowData> rows, FilterMode mode)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_filterMode = mode;
    rebuildVisibleIndices();
    endResetModel();
}

void ServoCompareTableModel::rebuildVisibleIndices()
{
    m_visibleRows.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        const bool same = m_rows.at(i).same;
        if (m_filterMode == ShowAll || (m_filterMode == ShowSame) == same)
            m_visibleRows << i;
    }
}

void ServoCompareTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QStyleOptionViewItem adjusted(option);
    initStyleOption(&adjusted, index);
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) {
        painter->save();
        painter->fillRect(adjusted.rect, background.value<QBrush>());
        painter->restore();
        adjusted.backgroundBrush = QBrush();
        adjusted.state &= ~QStyle::State_Selected;
    }
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>()) {
        const QColor colour = foreground.value<QBrush>().color();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            adjusted.palette.setColor(group, QPalette::Text, colour);
            adjusted.palette.setColor(group, QPalette::HighlightedText, colour);
        }
    }
    QStyledItemDelegate::paint(painter, adjusted, index);
}

} // namespace ZELStudio
