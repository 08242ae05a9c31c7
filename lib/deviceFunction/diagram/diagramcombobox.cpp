#include "diagramcombobox.h"

#include "diagramtheme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QHoverEvent>
#include <QListView>
#include <QStyledItemDelegate>

DiagramComboBox::DiagramComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setMaxVisibleItems(20);
    setInsertPolicy(QComboBox::NoInsert);
    setEditable(false);
    auto* list = new QListView(this);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new QStyledItemDelegate(list));
    setView(list);
}

QWidget* DiagramComboBox::popupWindow() const
{
    return view() ? view()->window() : nullptr;
}

void DiagramComboBox::elevateHostProxy()
{
    if (!m_hostProxy || m_elevated)
        return;
    m_savedZ = m_hostProxy->zValue();
    m_hostProxy->setZValue(kElevatedZ);
    m_hostProxy->update();
    m_elevated = true;
}

void DiagramComboBox::restoreHostProxy()
{
    if (!m_hostProxy || !m_elevated)
        return;
    m_hostProxy->setZValue(m_savedZ);
    m_hostProxy->update();
    m_elevated = false;
}

void DiagramComboBox::ensurePopupViewStyled()
{
    if (!view())
        return;
    view()->setStyleSheet(diagramComboPopupViewStyleSheet());
    view()->setAttribute(Qt::WA_StyledBackground, true);
}

void DiagramComboBox::removeTrailingEmptyItems()
{
    while (count() > 0) {
        const int last = count() - 1;
        const QVariant data = itemData(last, Qt::UserRole);
        if (!itemText(last).isEmpty() || (data.isValid() && !data.toString().isEmpty()))
            break;
        removeItem(last);
    }
}

void DiagramComboBox::adjustPopupSizeToItems()
{
    QAbstractItemView* list = view();
    QWidget* window = popupWindow();
    if (!list || !window || count() == 0)
        return;
    const int rows = qMin(count(), maxVisibleItems());
    int rowHeight = list->sizeHintForRow(0);
    if (rowHeight <= 0)
        rowHeight = 24;
    int frame = 0;
    if (auto* framed = qobject_cast<QFrame*>(list))
        frame = framed->frameWidth();
    const int height = rows * rowHeight + 2 * frame;
    list->setFixedHeight(height);
    window->resize(qMax(width(), window->minimumSizeHint().width()), height);
}

void DiagramComboBox::clearPopupHoverState()
{
    if (!view() || !view()->viewport())
        return;
    QWidget* viewport = view()->viewport();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewport, &leave);
    QHoverEvent hoverLeave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1));
    QApplication::sendEvent(viewport, &hoverLeave);
    viewport->update();
}

void DiagramComboBox::showPopup()
{
    elevateHostProxy();
    removeTrailingEmptyItems();
    ensurePopupViewStyled();
    QComboBox::showPopup();
    QWidget* window = popupWindow();
    if (!window)
        return;
    ensurePopupViewStyled();
    window->setStyleSheet(diagramComboPopupViewStyleSheet());
    window->setAttribute(Qt::WA_StyledBackground, true);
    removeTrailingEmptyItems();
    adjustPopupSizeToItems();
    window->move(mapToGlobal(QPoint(0, height())));
    window->raise();
    window->installEventFilter(this);
}

void DiagramComboBox::hidePopup()
{
    if (QWidget* window = popupWindow())
        window->removeEventFilter(this);
    QComboBox::hidePopup();
    clearPopupHoverState();
    restoreHostProxy();
}

bool DiagramComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == popupWindow() && event->type() == QEvent::Hide) {
        clearPopupHoverState();
        restoreHostProxy();
    }
    return QComboBox::eventFilter(watched, event);
}
