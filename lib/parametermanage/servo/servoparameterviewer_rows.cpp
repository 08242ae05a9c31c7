// Row-level interaction: the check box of every row, the counts of checked
// rows, the context menu of a page and the deletion of rows from the
// "Frequently used" page.

#include "servoparameterviewer.h"

#include "log/log.h"
#include "treemodel.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTreeView>

namespace ZELStudio {

namespace {

void setChecked(TreeModel* model, int row, bool checked)
{
    model->setData(model->index(row, model->checkBoxColumn()), checked ? Qt::Checked : Qt::Unchecked,
                   Qt::CheckStateRole);
}

bool isChecked(const TreeModel* model, int row)
{
    return model->isChecked(model->index(row, model->checkBoxColumn()));
}

} // namespace

bool ServoParameterViewer::eventFilter(QObject* watched, QEvent* event)
{
    // A Ctrl-click toggles the row's check box: the press tells the click.
    if (event->type() == QEvent::MouseButtonPress)
        m_bCtrlPressed = static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::ControlModifier);
    return QWidget::eventFilter(watched, event);
}

void ServoParameterViewer::selectCurrentPageParameters(bool checked)
{
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    for (int row = 0; model && row < model->rowCount(); ++row)
        if (!checked || isCanReadByUserRole(model, row))
            setChecked(model, row, checked);
}

void ServoParameterViewer::selectedCurrentPage()
{
    selectCurrentPageParameters(true);
}

void ServoParameterViewer::unSelectedCurrentPage()
{
    selectCurrentPageParameters(false);
}

void ServoParameterViewer::selectedAllPage()
{
    checkedAllPageSlots();
}

void ServoParameterViewer::unSelectedAllPage()
{
    uncheckedAllPageSlots();
}

void ServoParameterViewer::checkedAllPageSlots()
{
    for (auto it = m_mapTreeViewModel.cbegin(); it != m_mapTreeViewModel.cend(); ++it)
        for (int row = 0; it.value() && row < it.value()->rowCount(); ++row)
            if (isCanReadByUserRole(it.value(), row))
                setChecked(it.value(), row, true);
}

void ServoParameterViewer::uncheckedAllPageSlots()
{
    for (auto it = m_mapTreeViewModel.cbegin(); it != m_mapTreeViewModel.cend(); ++it)
        for (int row = 0; it.value() && row < it.value()->rowCount(); ++row)
            setChecked(it.value(), row, false);
}

void ServoParameterViewer::treeItemClicked(const QModelIndex& index)
{
    if (!m_bCtrlPressed)
        return;
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    if (model && index.row() >= 0 && index.row() < model->rowCount())
        setChecked(model, index.row(), !isChecked(model, index.row()));
}

int ServoParameterViewer::getCurrentPageSelectedItemCount(bool& hasUnreadable) const
{
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    int count = 0;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (!isChecked(model, row))
            continue;
        ++count;
        if (!isCanReadByUserRole(model, row))
            hasUnreadable = true;
    }
    return count;
}

int ServoParameterViewer::getAllPageSelectedItemCount(QMap<int, QVector<int>>& rows, bool& hasUnreadable) const
{
    rows.clear();
    QTabWidget* tabs = currentTabWidget();
    if (!tabs || !m_workbook.columnNames().contains(ParameterWorkbook::translatedName("Index")))
        return 0;
    int total = 0;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        TreeModel* model = m_mapTreeViewModel.value(qobject_cast<QTreeView*>(tabs->widget(tab)));
        QVector<int> checked;
        for (int row = 0; model && row < model->rowCount(); ++row) {
            if (!isChecked(model, row))
                continue;
            checked << row;
            if (!isCanReadByUserRole(model, row))
                hasUnreadable = true;
        }
        if (!checked.isEmpty()) {
            rows.insert(tab, checked);
            total += checked.size();
        }
    }
    return total;
}

QMenu* ServoParameterViewer::buildContextMenu(const QPoint& pos)
{
    QTabWidget* tabs = currentTabWidget();
    QTreeView* view = currentTreeView();
    if (!tabs || !view)
        return nullptr;
    const QString title = tabs->tabText(tabs->currentIndex());
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid())
        return nullptr;
    m_nCurrentRow = index.row();
    TreeModel* model = m_mapTreeViewModel.value(view);
    auto* menu = new QMenu(this);
    auto add = [this, menu](const QString& text, void (ServoParameterViewer::*slot)(), bool enabled) {
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool online = m_bIsOnline;
    add(tr("Select Current Page"), &ServoParameterViewer::selectedCurrentPage, true);
    add(tr("Unselect Current Page"), &ServoParameterViewer::unSelectedCurrentPage, true);
    add(tr("Select All Page"), &ServoParameterViewer::selectedAllPage, true);
    add(tr("Unselect All Page"), &ServoParameterViewer::unSelectedAllPage, true);
    menu->addSeparator();
    add(tr("Update Current Row"), &ServoParameterViewer::updateCurrentTreeItem, online);
    const int readOnly = model ? model->findIndexByName(ParameterWorkbook::translatedName("ReadOnly")) : -1;
    if (readOnly >= 0
        && model->data(model->index(m_nCurrentRow, readOnly), Qt::EditRole).toString() == QLatin1String("RW"))
        add(tr("Download Current Row"), &ServoParameterViewer::downloadCurrentTreeItem, online);
    add(tr("Update Selected Row"), &ServoParameterViewer::updateSelectTreeItem, online);
    add(tr("Download Selected Row"), &ServoParameterViewer::on_btnDownloadSel_clicked, online);
    const bool frequentlyUsed = title == frequentlyUsedTitle();
    if (frequentlyUsed)
        add(tr("Delete Current Row"), &ServoParameterViewer::deleteCurrentTreeItem, true);
    menu->addSeparator();
    if (frequentlyUsed) {
        menu->addSeparator();
        if (!m_pSelectAllRowAction) {
            m_pSelectAllRowAction = new QAction(tr("Select All Row"), this);
            connect(m_pSelectAllRowAction, &QAction::triggered, this, &ServoParameterViewer::selectPageAllParameters);
        }
        m_pSelectAllRowAction->setEnabled(model && model->rowCount() > 0);
        menu->addAction(m_pSelectAllRowAction);
        add(tr("Delete Selected Row"), &ServoParameterViewer::deletePageSelParameters, true);
        add(tr("Delete All Row"), &ServoParameterViewer::deletePageAllParameters, true);
    }
    return menu;
}

void ServoParameterViewer::slotCustomContextMenu(const QPoint& pos)
{
    QMenu* menu = buildContextMenu(pos);
    if (!menu)
        return;
    menu->exec(QCursor::pos());
    delete menu;
}

void ServoParameterViewer::selectPageAllParameters()
{
    if (!m_pSelectAllRowAction)
        return;
    const bool select = m_pSelectAllRowAction->text() == tr("Select All Row");
    m_pSelectAllRowAction->setText(select ? tr("Unselect All Row") : tr("Select All Row"));
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    for (int row = 0; model && row < model->rowCount(); ++row)
        setChecked(model, row, select);
}

void ServoParameterViewer::deleteCurrentTreeItem()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("ParameterViewer::deleteSelectTreeItem"), false);
    if (!isOnlineOrTell())
        return;
    // After the operations queued before it, on the GUI thread.
    QPointer<ServoParameterViewer> self(this);
    threadOperation([self] {
        if (self)
            QMetaObject::invokeMethod(self, "deleteCurrentSelectParamValueSlots", Qt::QueuedConnection);
    });
}

void ServoParameterViewer::deleteCurrentSelectParamValueSlots()
{
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    if (model && m_nCurrentRow >= 0 && m_nCurrentRow < model->rowCount())
        model->removeRows(m_nCurrentRow, 1);
}

void ServoParameterViewer::deletePageSelParameters()
{
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    for (int row = model ? model->rowCount() - 1 : -1; row >= 0; --row)
        if (isChecked(model, row))
            model->removeRows(row, 1);
    if (m_pSelectAllRowAction)
        m_pSelectAllRowAction->setText(tr("Select All Row"));
}

void ServoParameterViewer::deletePageAllParameters()
{
    TreeModel* model = m_mapTreeViewModel.value(currentTreeView());
    for (int count = model ? model->rowCount() : 0; count > 0; --count)
        model->removeRows(0, 1);
    if (m_pSelectAllRowAction)
        m_pSelectAllRowAction->setText(tr("Select All Row"));
}

} // namespace ZELStudio
