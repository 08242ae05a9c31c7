#pragma once

// The wires of a loop diagram: orthogonal polylines with slightly rounded
// corners, ending in a filled arrowhead. Only static operations; the wires
// are plain path items and the arrowheads plain polygon items, owned by
// the scene they are added to.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QVector>

class QGraphicsScene;

class LoopConnectorItem
{
public:
    LoopConnectorItem() = delete;

    static constexpr double WIRE_Z = 1.0;
    static constexpr double ARROW_Z = 20.0;

    static void addPolylineLink(QGraphicsScene* scene, const QVector<QPointF>& points, double arrowSize,
                                const QColor& color, bool arrow);
    static void addHorizontalLink(QGraphicsScene* scene, const QPointF& from, const QPointF& to, double arrowSize,
                                  const QColor& color);
    static void addVerticalLink(QGraphicsScene* scene, const QPointF& from, const QPointF& to, double arrowSize,
                                const QColor& color);
    // Straight through the points, the inner corners rounded by up to radius.
    static QPainterPath buildOrthogonalPath(const QVector<QPointF>& points, double radius);
};
