#include "minimumbaritem.h"

#include "diagramtheme.h"

#include <QFontMetricsF>
#include <QPainter>

MinimumBarItem::MinimumBarItem(const QString& label, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_label(label.isEmpty() ? QStringLiteral("Min") : label)
    , m_width(calcBarWidth(m_label))
{
    setFlag(QGraphicsItem::ItemIsSelectable, false);
}

QFont MinimumBarItem::labelFont()
{
    return titleFont();
}

double MinimumBarItem::calcBarWidth(const QString& label)
{
    const QString text = label.isEmpty() ? QStringLiteral("Min") : label;
    const double advance = QFontMetricsF(labelFont()).horizontalAdvance(text);
    return qMax(advance + 2 * TEXT_H_PADDING, MIN_BAR_WIDTH);
}

QPointF MinimumBarItem::topCenter() const
{
    return mapToScene(QPointF(m_width / 2, 0));
}

QPointF MinimumBarItem::bottomCenter() const
{
    return mapToScene(QPointF(m_width / 2, BAR_HEIGHT));
}

QRectF MinimumBarItem::boundingRect() const
{
    return QRectF(0, 0, m_width, BAR_HEIGHT);
}

void MinimumBarItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 0x23));
    painter->drawRect(QRectF(1.5, 1.5, m_width, BAR_HEIGHT));
    painter->setPen(QPen(ZELStudio::diagramThemeColor(QStringLiteral("QLINE_EDIT_BORDER_BKGROUND"), QColor()), 1,
                         Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::white);
    painter->drawRect(boundingRect());
    painter->setFont(labelFont());
    painter->setPen(ZELStudio::diagramThemeColor(QStringLiteral("COMMON_FONT_COLOR_NORMAL"), Qt::black));
    painter->drawText(QRectF(TEXT_H_PADDING, 0, m_width - 2 * TEXT_H_PADDING, BAR_HEIGHT), Qt::AlignCenter,
                      m_label);
}
