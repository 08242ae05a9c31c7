#include "loopoperatoritem.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

namespace {

QFont operatorFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSize(8);
    return font;
}

} // namespace

LoopOperatorItem::LoopOperatorItem(const QString& text, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_text(text)
    , m_width(calcOperatorWidth(text))
{
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setZValue(10);
}

double LoopOperatorItem::calcOperatorWidth(const QString& text)
{
    return QFontMetricsF(operatorFont()).horizontalAdvance(text) + 8;
}

QPointF LoopOperatorItem::leftCenter() const
{
    return mapToScene(QPointF(0, OP_HEIGHT / 2));
}

QPointF LoopOperatorItem::rightCenter() const
{
    return mapToScene(QPointF(m_width, OP_HEIGHT / 2));
}

QRectF LoopOperatorItem::boundingRect() const
{
    return QRectF(0, 0, m_width, OP_HEIGHT);
}

void LoopOperatorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter->font();
    font.setPointSize(8);
    painter->setFont(font);
    painter->setPen(QColor(0x3C, 0x3C, 0x3C));
    painter->drawText(boundingRect(), Qt::AlignCenter, m_text);
}
