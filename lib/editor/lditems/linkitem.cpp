#include "linkitem.h"

#include "basegraphicsscene.h"
#include "themecolor.h"

#include <QPainter>

#include <cmath>

namespace ZELEditor {

LinkItem::LinkItem(BaseItem* leftItem, BaseItem* rightItem, ZELEditor::Section* section, BaseItem* parent)
    : BaseItem(parent)
    , leftItem(leftItem)
    , rightItem(rightItem)
{
    itemType = Link;
    this->section = section;
    updateRect();
}

void LinkItem::ends(QPointF& p, QPointF& q) const
{
    const BaseItem* right = leftItem ? leftItem->getRightLine() : nullptr;
    BaseItem* left = rightItem ? rightItem->getLeftLine() : nullptr;
    p = right ? right->scenePos() : QPointF();
    q = left ? left->scenePos() : QPointF();
}

void LinkItem::updateRect()
{
    QPointF p, q;
    ends(p, q);
    setRect(QRectF(-2, 0, 4, std::abs(p.y() - q.y())));
    setPos(q.y() > p.y() ? p : q);
}

void LinkItem::updatePos()
{
    QPointF p, q;
    ends(p, q);
    setPos(q.y() > p.y() ? p : q);
}

void LinkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen(themeColor(QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL")));
    pen.setWidth(penWidth);
    BaseGraphicsScene* scene = baseScene();
    if (scene && !scene->getInstName().isEmpty()) {
        const bool flow = scene->getItemValue(leftItem, true) == QLatin1String("TRUE");
        pen.setColor(flow ? Qt::green : Qt::red);
        setZValue(flow ? 1 : 0);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QPointF(0, m_rect.y()), QPointF(0, m_rect.y() + m_rect.height()));
}

} // namespace ZELEditor
