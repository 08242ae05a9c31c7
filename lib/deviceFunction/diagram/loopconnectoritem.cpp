#include "loopconnectoritem.h"

#include "connectorpathitem.h"

#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QPen>
#include <QPolygonF>

#include <cmath>

namespace {

void addConnectorPath(QGraphicsScene* scene, const QPainterPath& path, const QColor& color)
{
    auto* item = new QGraphicsPathItem(path);
    item->setPen(ConnectorPathItem::connectorPen(color));
    item->setBrush(Qt::NoBrush);
    item->setZValue(LoopConnectorItem::WIRE_Z);
    scene->addItem(item);
}

double length(const QPointF& vector)
{
    return std::hypot(vector.x(), vector.y());
}

} // namespace

QPainterPath LoopConnectorItem::buildOrthogonalPath(const QVector<QPointF>& points, double radius)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    if (points.size() == 1)
        return path;
    if (points.size() == 2 || radius < 0.5) {
        for (int i = 1; i < points.size(); ++i)
            path.lineTo(points.at(i));
        return path;
    }
    for (int i = 1; i + 1 < points.size(); ++i) {
        const QPointF corner = points.at(i);
        const QPointF in = corner - points.at(i - 1);
        const QPointF out = points.at(i + 1) - corner;
        const double lenIn = length(in);
        const double lenOut = length(out);
        const double r = qMin(0.4 * qMin(lenIn, lenOut), radius);
        if (r < 1 || lenIn < 1 || lenOut < 1) {
            path.lineTo(corner);
            continue;
        }
        path.lineTo(corner - in * (r / lenIn));
        path.quadTo(corner, corner + out * (r / lenOut));
    }
    path.lineTo(points.last());
    return path;
}

void LoopConnectorItem::addPolylineLink(QGraphicsScene* scene, const QVector<QPointF>& points, double arrowSize,
                                        const QColor& color, bool arrow)
{
    if (!scene || points.size() < 2)
        return;
    QVector<QPointF> kept;
    for (const QPointF& point : points) {
        if (!kept.isEmpty() && std::abs(point.x() - kept.last().x()) <= 0.5
            && std::abs(point.y() - kept.last().y()) <= 0.5)
            continue;
        kept.append(point);
    }
    if (kept.size() < 2)
        return;
    const double radius = kept.size() > 2 ? 3 : 0;
    if (!arrow) {
        addConnectorPath(scene, buildOrthogonalPath(kept, radius), color);
        return;
    }
    const QPointF tip = kept.last();
    const QPointF prev = kept.at(kept.size() - 2);
    const double s = arrowSize;
    const double h = 0.45 * arrowSize;
    QPolygonF head;
    if (std::abs(tip.x() - prev.x()) >= std::abs(tip.y() - prev.y())) {
        const double dir = tip.x() >= prev.x() ? 1 : -1;
        kept.last() = QPointF(tip.x() - dir * s, tip.y());
        head << tip << QPointF(tip.x() - dir * s, tip.y() - h) << QPointF(tip.x() - dir * s, tip.y() + h);
    } else {
        const double dir = tip.y() >= prev.y() ? 1 : -1;
        kept.last() = QPointF(tip.x(), tip.y() - dir * s);
        head << tip << QPointF(tip.x() - h, tip.y() - dir * s) << QPointF(tip.x() + h, tip.y() - dir * s);
    }
    addConnectorPath(scene, buildOrthogonalPath(kept, radius), color);
    auto* arrowItem = new QGraphicsPolygonItem(head);
    arrowItem->setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    arrowItem->setBrush(color);
    arrowItem->setZValue(ARROW_Z);
    scene->addItem(arrowItem);
}

void LoopConnectorItem::addHorizontalLink(QGraphicsScene* scene, const QPointF& from, const QPointF& to,
                                          double arrowSize, const QColor& color)
{
    addPolylineLink(scene, {from, QPointF(to.x(), from.y())}, arrowSize, color, true);
}

void LoopConnectorItem::addVerticalLink(QGraphicsScene* scene, const QPointF& from, const QPointF& to,
                                        double arrowSize, const QColor& color)
{
    addPolylineLink(scene, {from, QPointF(from.x(), to.y())}, arrowSize, color, true);
}
