#pragma once

#include <QStyledItemDelegate>

namespace ZELStudio {

// Item delegate of a combo box that hides the items a page marks as not
// available: an item shows only when its data under Qt::UserRole + 1
// converts to true.
class ComboBoxHideItemDelegate : public QStyledItemDelegate
{
public:
    explicit ComboBoxHideItemDelegate(QObject* parent = nullptr);

    static constexpr int VisibleRole = Qt::UserRole + 1;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace ZELStudio
