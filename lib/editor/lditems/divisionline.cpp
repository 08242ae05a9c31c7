#include "divisionline.h"

#include <QPainter>

namespace ZELEditor {

DivisionLine::DivisionLine(QGraphicsItem* parent)
    : QGraphicsObject(parent)
{
}

void DivisionLine::setRect(const QRectF& rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
    cachedBoundingRect = QRectF();
    update();
}

QRectF DivisionLine::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0)
        cachedBoundingRect = m_rect;
    return cachedBoundingRect;
}

void DivisionLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::gray);
    painter->drawRect(QRectF(m_rect.x(), m_rect.y(), m_rect.width(), height));
    painter->restore();
}

} // namespace ZELEditor
