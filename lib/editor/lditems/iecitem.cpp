#include "iecitem.h"

#include <QPainter>

namespace ZELEditor {

IecItem::IecItem(const QFont& font, BaseItem* parent)
    : BaseItem(parent)
{
    itemType = Iec;
    this->font = font;
    setRect(QRectF(0, 0, 200, 100));
}

void IecItem::setSTCodeRegionSize(int width, int height)
{
    if (width > 0 && height > 0)
        setRect(QRectF(0, 0, width, height));
}

void IecItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setPen(QPen(Qt::darkGray, penWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_rect);
    painter->setFont(font);
    painter->drawText(m_rect.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, stCode);
    painter->restore();
}

ExpandItem::ExpandItem(BaseItem* parent)
    : BaseItem(parent)
{
    itemType = Expand;
    setRect(QRectF(0, 0, 12, 12));
}

void ExpandItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setPen(QPen(Qt::black, penWidth));
    painter->drawRect(m_rect);
    const QPointF c = m_rect.center();
    painter->drawLine(QPointF(m_rect.left() + 3, c.y()), QPointF(m_rect.right() - 3, c.y()));
    if (!expanded)
        painter->drawLine(QPointF(c.x(), m_rect.top() + 3), QPointF(c.x(), m_rect.bottom() - 3));
    painter->restore();
}

} // namespace ZELEditor
