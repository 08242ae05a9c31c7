#include "powerrailitem.h"

#include "basegraphicsscene.h"
#include "functionblockpin.h"
#include "itemmenu.h"
#include "themecolor.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace ZELEditor {

PowerRailItem::PowerRailItem(ItemAttr attr, const QRectF& rect, ZELEditor::Section* section, BaseItem* parent)
    : BaseItem(parent)
    , width(2 * BaseGraphicsScene::getGap())
    , originHeight(static_cast<int>(rect.height()))
{
    this->attr = attr;
    itemType = PowerRail;
    this->section = section;
    setRect(QRectF(rect.x(), rect.y(), width, rect.height()));
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptDrops(true);
}

QRectF PowerRailItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0) {
        const qreal half = penWidth / 2.0;
        cachedBoundingRect = QRectF(m_rect.x() - half - horizontalMargin, m_rect.y() - half,
                                    penWidth + m_rect.width() + 2 * horizontalMargin, penWidth + m_rect.height());
    }
    return cachedBoundingRect;
}

void PowerRailItem::setWidth(int value)
{
    width = value;
    setRect(QRectF(m_rect.x(), m_rect.y(), width, m_rect.height()));
    update();
}

void PowerRailItem::setShow()
{
    hide = false;
    setFlags(ItemIsSelectable | ItemIsFocusable);
}

void PowerRailItem::setHide()
{
    hide = true;
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, false);
}

void PowerRailItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    BaseGraphicsScene* scene = baseScene();
    if (functionPin && scene) {
        if (scene->getLanType() == BaseGraphicsScene::LD) {
            if (functionPin->mapItem.isEmpty())
                setHide();
            else
                setShow();
        } else if (scene->getLanType() == BaseGraphicsScene::FBD) {
            setHide();
        }
    }
    if (hide)
        return;
    painter->save();
    painter->setPen(Qt::NoPen);
    QBrush brush(themeColor(QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL")));
    if (isSelected()) {
        QPen pen(themeColor(QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL")));
        pen.setStyle(Qt::DashLine);
        painter->setPen(pen);
        brush = QBrush(themeColor(QStringLiteral("MAIN_YELLOW_COLOR")));
    } else if (scene && scene->currentBaseItem() == this) {
        brush = QBrush(themeColor(QStringLiteral("MAIN_YELLOW_COLOR")));
    }
    if (scene && scene->getIsEnterDragMode() && acceptDrops())
        brush = QBrush(Qt::darkBlue);
    painter->setBrush(brush);
    painter->drawRect(m_rect);
    painter->restore();
}

void PowerRailItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    BaseGraphicsScene* scene = beginContextMenu(event);
    if (!scene || !scene->getInstName().isEmpty())
        return;
    QMenu menu;
    ItemMenu::addEditActions(menu, scene, false);
    if (scene->getLanType() != BaseGraphicsScene::FBD)
        ItemMenu::addInsertActions(menu, scene);
    menu.exec(event->screenPos());
}

void PowerRailItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    forwardDrop(event, false);
}

} // namespace ZELEditor
