#include "columncontroldialog.h"

#include <QListWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

ColumnControlDialog::ColumnControlDialog(QTabWidget* tabWidget, const std::set<int>& columns, QWidget* parent)
    : QDialog(parent), m_tabWidget(tabWidget), m_list(new QListWidget(this))
{
    setFixedWidth(150);
    auto* firstView = tabWidget && tabWidget->count() > 0 ? qobject_cast<QTreeView*>(tabWidget->widget(0)) : nullptr;
    QAbstractItemModel* model = firstView ? firstView->model() : nullptr;
    if (model) {
        for (int column : columns) {
            if (column < 0 || column >= model->columnCount())
                continue;
            auto* item = new QListWidgetItem(model->headerData(column, Qt::Horizontal).toString(), m_list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(firstView->isColumnHidden(column) ? Qt::Unchecked : Qt::Checked);
            item->setData(Qt::UserRole, column);
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    connect(m_list, &QListWidget::itemChanged, this, &ColumnControlDialog::onItemChanged);
}

void ColumnControlDialog::onItemChanged(QListWidgetItem* item)
{
    if (!item || !m_tabWidget)
        return;
    const int column = item->data(Qt::UserRole).toInt();
    const bool hidden = item->checkState() != Qt::Checked;
    for (int page = 0; page < m_tabWidget->count(); ++page) {
        if (auto* view = qobject_cast<QTreeView*>(m_tabWidget->widget(page)))
            view->setColumnHidden(column, hidden);
    }
}
