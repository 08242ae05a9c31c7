#include "wizardsteplistview.h"

#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>

void ListViewDelegate::addSelectedModelIndex(const QModelIndex& index)
{
    m_selectedIndexes.append({QPersistentModelIndex(index), true});
}

bool ListViewDelegate::isSelectedIndex(const QModelIndex& index) const
{
    for (const auto& entry : m_selectedIndexes) {
        if (entry.first == index && entry.second)
            return true;
    }
    return false;
}

void ListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (isSelectedIndex(index))
        painter->drawPixmap(option.rect.topLeft(), QPixmap(QStringLiteral(":/resource/images/success.png"))
                                                       .scaled(12, 12, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

WizardStepListView::WizardStepListView(QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
}

void WizardStepListView::setupGroupItems(const QString& group)
{
    if (auto* old = model())
        old->removeRows(0, old->rowCount());
    delete m_delegate;
    m_delegate = new ListViewDelegate(this);
    setItemDelegate(m_delegate);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!m_listItemMap.contains(group))
        return;
    auto* items = new QStandardItemModel(this);
    for (const auto& pair : m_listItemMap.value(group)) {
        auto* item = new QStandardItem(pair.second);
        item->setData(pair.first, Qt::UserRole);
        items->appendRow(item);
    }
    QAbstractItemModel* previous = model();
    setModel(items);
    if (previous && previous->parent() == this)
        previous->deleteLater();
}

void WizardStepListView::setItemChecked(const QString& text)
{
    auto* items = model();
    if (!items)
        return;
    for (int row = 0; row < items->rowCount(); ++row) {
        const QModelIndex index = items->index(row, 0);
        if (index.data(Qt::DisplayRole).toString() != text)
            continue;
        if (m_delegate)
            m_delegate->addSelectedModelIndex(index);
        update(index);
    }
}
