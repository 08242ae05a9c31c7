#include "connectorpathitem.h"

#include <QGraphicsScene>
#include <QPen>

QPen ConnectorPathItem::connectorPen(const QColor& color)
{
    QPen pen(QBrush(color), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

QPainterPath ConnectorPathItem::buildArrowHead(const QPointF& tip, double size)
{
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(tip.x() - 0.65 * size, tip.y() - size);
    path.lineTo(tip.x() + 0.65 * size, tip.y() - size);
    path.closeSubpath();
    return path;
}

void ConnectorPathItem::addPathToScene(QGraphicsScene* scene, const QPainterPath& line, const QPainterPath& arrow,
                                       const QColor& color)
{
    if (!scene)
        return;
    auto* lineItem = new ConnectorPathItem(line);
    lineItem->setPen(connectorPen(color));
    lineItem->setBrush(Qt::NoBrush);
    lineItem->setZValue(CONNECTOR_Z);
    scene->addItem(lineItem);
    auto* arrowItem = new ConnectorPathItem(arrow);
    arrowItem->setPen(Qt::NoPen);
    arrowItem->setBrush(QBrush(color));
    arrowItem->setZValue(CONNECTOR_Z);
    scene->addItem(arrowItem);
}

void ConnectorPathItem::addVerticalLink(QGraphicsScene* scene, const QPointF& from, const QPointF& to,
                                        double arrowSize, const QColor& color)
{
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to.x(), to.y() - arrowSize);
    addPathToScene(scene, line, buildArrowHead(to, arrowSize), color);
}

void ConnectorPathItem::addConvergingLink(QGraphicsScene* scene, const QList<QPointF>& starts, const QPointF& end,
                                          double stubLength, double arrowSize, const QColor& color)
{
    if (starts.isEmpty())
        return;
    if (starts.size() == 1) {
        addVerticalLink(scene, starts.first(), end, arrowSize, color);
        return;
    }
    double busY = starts.first().y();
    double minX = starts.first().x();
    double maxX = minX;
    for (const QPointF& start : starts) {
        busY = qMax(busY, start.y());
        minX = qMin(minX, start.x());
        maxX = qMax(maxX, start.x());
    }
    busY += stubLength;
    QPainterPath line;
    for (const QPointF& start : starts) {
        line.moveTo(start);
        line.lineTo(start.x(), busY);
    }
    line.moveTo(minX, busY);
    line.lineTo(maxX, busY);
    line.moveTo(end.x(), busY);
    line.lineTo(end.x(), end.y() - arrowSize);
    addPathToScene(scene, line, buildArrowHead(end, arrowSize), color);
}
