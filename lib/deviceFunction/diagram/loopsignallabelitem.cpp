#include "loopsignallabelitem.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

LoopSignalLabelItem::LoopSignalLabelItem(const QString& title, const QString& unit, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_title(title)
    , m_unit(unit)
    , m_width(calcLabelWidth(title, unit))
{
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setZValue(10);
}

QString LoopSignalLabelItem::displayText(const QString& title, const QString& unit)
{
    return unit.isEmpty() ? title : title + QLatin1Char('[') + unit + QLatin1Char(']');
}

double LoopSignalLabelItem::calcLabelWidth(const QString& title, const QString& unit)
{
    QFont font = QGuiApplication::font();
    font.setPointSize(9);
    return QFontMetricsF(font).horizontalAdvance(displayText(title, unit)) + 2 * H_MARGIN;
}

QPointF LoopSignalLabelItem::leftCenter() const
{
    return mapToScene(QPointF(0, LABEL_HEIGHT / 2));
}

QPointF LoopSignalLabelItem::rightCenter() const
{
    return mapToScene(QPointF(m_width, LABEL_HEIGHT / 2));
}

QPointF LoopSignalLabelItem::topCenter() const
{
    return mapToScene(QPointF(m_width / 2, 0));
}

QPointF LoopSignalLabelItem::bottomCenter() const
{
    return mapToScene(QPointF(m_width / 2, LABEL_HEIGHT));
}

QRectF LoopSignalLabelItem::boundingRect() const
{
    return QRectF(0, 0, m_width, LABEL_HEIGHT);
}

void LoopSignalLabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QColor(0xB4, 0xB4, 0xB4), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QColor(0xF5, 0xF8, 0xF8));
    painter->drawRoundedRect(boundingRect(), 4, 4);
    QFont font = painter->font();
    font.setPointSize(9);
    painter->setFont(font);
    painter->setPen(QColor(0x1E, 0x1E, 0x1E));
    painter->drawText(QRectF(H_MARGIN, 0, m_width - 2 * H_MARGIN, LABEL_HEIGHT), Qt::AlignCenter,
                      displayText(m_title, m_unit));
}
