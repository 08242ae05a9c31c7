#include "comboBoxHideItemDelegate.h"

namespace ZELStudio {

ComboBoxHideItemDelegate::ComboBoxHideItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void ComboBoxHideItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    if (index.data(VisibleRole).toBool())
        QStyledItemDelegate::paint(painter, option, index);
}

QSize ComboBoxHideItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(VisibleRole).toBool())
        return QStyledItemDelegate::sizeHint(option, index);
    return QSize(0, 0);
}

} // namespace ZELStudio
