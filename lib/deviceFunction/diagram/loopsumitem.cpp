#include "loopsumitem.h"

#include "diagramtheme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double kCentre = LoopSumItem::SUM_DIAMETER / 2;

QFont boldArial(int pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    font.setWeight(75);
    return font;
}

const QString& sigma()
{
    static const QString text(QChar(0x03A3));
    return text;
}

// The sigma's baseline position that centres its font box in the circle.
QPointF sigmaOrigin()
{
    const QRectF box = QFontMetricsF(boldArial(11)).boundingRect(sigma());
    return QPointF((LoopSumItem::SUM_DIAMETER - box.width()) / 2 - box.left(),
                   (LoopSumItem::SUM_DIAMETER - box.height()) / 2 - box.top());
}

// A sign's rectangle centred in x on the circle and in y in the zone.
QRectF signRectInZone(const QSizeF& sign, double zoneTop, double zoneBottom)
{
    const double width = qMax(sign.width(), 8.0);
    const double height = qMax(sign.height(), 8.0);
    const double x = sign.width() < 8 ? 17 : kCentre - width / 2;
    const double halfHeight = sign.height() < 8 ? 4 : height / 2;
    return QRectF(x, (zoneTop + zoneBottom) / 2 - halfHeight, width, height);
}

} // namespace

LoopSumItem::LoopSumItem(const QStringList& inputs, const QStringList& inputSides, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_inputs(inputs)
    , m_inputSides(inputSides)
{
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setZValue(10);
}

QPointF LoopSumItem::leftCenter() const
{
    return mapToScene(QPointF(0, kCentre));
}

QPointF LoopSumItem::rightCenter() const
{
    return mapToScene(QPointF(SUM_DIAMETER, kCentre));
}

QPointF LoopSumItem::topCenter() const
{
    return mapToScene(QPointF(kCentre, 0));
}

QPointF LoopSumItem::bottomCenter() const
{
    return mapToScene(QPointF(kCentre, SUM_DIAMETER));
}

QPointF LoopSumItem::inputPortTop() const
{
    return topCenter();
}

QPointF LoopSumItem::inputPortBottom() const
{
    return bottomCenter();
}

QString LoopSumItem::portSideAt(int i) const
{
    if (i >= 0 && i < m_inputSides.size())
        return m_inputSides.at(i);
    const int count = m_inputs.size();
    if (i < 0)
        return count >= 2 ? QStringLiteral("bottom") : QStringLiteral("left");
    if (count <= 1)
        return QStringLiteral("left");
    if (count == 2)
        return i == 0 ? QStringLiteral("left") : QStringLiteral("bottom");
    if (i == 0)
        return QStringLiteral("top");
    return i == 1 ? QStringLiteral("left") : QStringLiteral("bottom");
}

QPointF LoopSumItem::inputPortAt(int i) const
{
    const QString side = portSideAt(i);
    if (side == QLatin1String("top"))
        return inputPortTop();
    if (side == QLatin1String("bottom"))
        return inputPortBottom();
    return leftCenter();
}

QRectF LoopSumItem::signRectForSide(const QString& side)
{
    const QSizeF sign = QFontMetricsF(boldArial(7)).tightBoundingRect(QStringLiteral("+")).size();
    const QRectF sigmaBox = QFontMetricsF(boldArial(11)).tightBoundingRect(sigma());
    const double baseline = sigmaOrigin().y();
    if (side == QLatin1String("top"))
        return signRectInZone(sign, 1, baseline + sigmaBox.top());
    if (side == QLatin1String("bottom"))
        return signRectInZone(sign, baseline + sigmaBox.bottom(), SUM_DIAMETER - 1);
    const double width = qMax(sign.width(), 8.0);
    const double height = qMax(sign.height(), 8.0);
    const double y = sign.height() < 8 ? 17 : kCentre - height / 2;
    return QRectF(4, y, width, height);
}

QRectF LoopSumItem::boundingRect() const
{
    return QRectF(0, 0, SUM_DIAMETER, SUM_DIAMETER);
}

void LoopSumItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QColor frame = ZELStudio::diagramMainFrameColor();
    painter->setPen(QPen(frame, 1.8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::white);
    painter->drawEllipse(QRectF(1, 1, SUM_DIAMETER - 2, SUM_DIAMETER - 2));

    painter->setFont(boldArial(11));
    painter->setPen(frame.darker(120));
    painter->drawText(sigmaOrigin(), sigma());

    painter->setFont(boldArial(7));
    painter->setPen(QColor(0x3C, 0x3C, 0x3C));
    for (int i = 0; i < m_inputs.size(); ++i)
        painter->drawText(signRectForSide(portSideAt(i)), Qt::AlignCenter, m_inputs.at(i));
}
