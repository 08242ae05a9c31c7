#pragma once

// The arrowed connectors of a limit diagram; each link is a line path and
// a filled arrow head, both below the nodes.

#include <QGraphicsPathItem>
#include <QList>

class QGraphicsScene;

class ConnectorPathItem : public QGraphicsPathItem
{
public:
    static constexpr double CONNECTOR_Z = -1.0;

    using QGraphicsPathItem::QGraphicsPathItem;

    static QPen connectorPen(const QColor& color);
    // A triangle pointing down onto tip.
    static QPainterPath buildArrowHead(const QPointF& tip, double size);
    static void addPathToScene(QGraphicsScene* scene, const QPainterPath& line, const QPainterPath& arrow,
                               const QColor& color);
    static void addVerticalLink(QGraphicsScene* scene, const QPointF& from, const QPointF& to, double arrowSize,
                                const QColor& color);
    // Several sources joined by a horizontal bus below the lowest of them.
    static void addConvergingLink(QGraphicsScene* scene, const QList<QPointF>& starts, const QPointF& end,
                                  double stubLength, double arrowSize, const QColor& color);
};
