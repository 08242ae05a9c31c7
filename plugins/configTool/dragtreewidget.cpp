#include "dragtreewidget.h"

#include "cubedrag.h"
#include "namedragformat.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace ZELCONFIG {

DragTreeWidget::DragTreeWidget(ZELStudio::ZELProjectTreeViewer* projectTree, QWidget* parent)
    : QTreeWidget(parent)
    , m_projectTree(projectTree)
{
    setHeaderLabels({tr("可选功能")});
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
}

void DragTreeWidget::init()
{
    if (topLevelItemCount() > 0)
        return;
    auto* com = new QTreeWidgetItem(this, {QStringLiteral("Com")});
    new QTreeWidgetItem(com, {QStringLiteral("RS232")});
    new QTreeWidgetItem(com, {QStringLiteral("RS485")});
    auto* ethernet = new QTreeWidgetItem(this, {QStringLiteral("Ethernet")});
    new QTreeWidgetItem(ethernet, {QStringLiteral("Ethernet")});
    // Categories are not dragged themselves.
    com->setFlags(com->flags() & ~Qt::ItemIsDragEnabled);
    ethernet->setFlags(ethernet->flags() & ~Qt::ItemIsDragEnabled);
    com->setExpanded(true);
    ethernet->setExpanded(true);
}

void DragTreeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    m_pressedItem = itemAt(event->pos());
    // A press on empty space keeps the current item and the selection.
    if (!m_pressedItem)
        return;
    if (m_pressedItem->parent()) {
        const QString name = m_pressedItem->text(0);
        CubeDrag label;
        label.setShowText(name);
        const QPixmap pixmap = label.grab();
        runDrag(NameDragFormat::createMimeData(name), pixmap, QPoint(pixmap.width() / 2, pixmap.height() / 2));
    }
    QTreeWidget::mousePressEvent(event);
}

void DragTreeWidget::runDrag(QMimeData* data, const QPixmap& pixmap, const QPoint& hotSpot)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(pixmap);
    drag->setHotSpot(hotSpot);
    drag->exec(Qt::MoveAction);
}

void DragTreeWidget::dropEvent(QDropEvent* /*event*/)
{
    // Nothing is dropped onto the palette.
}

} // namespace ZELCONFIG
