#pragma once

// Lays a limit diagram out in a scene: one item per node, layer by layer
// from the top, each layer spread and centred on the scene width or placed
// by its rules, arrows from sources down to targets, then the drawing moved
// to the side margin and the scene rectangle fitted to it. One build per
// engine; messages are translated in the "DiagramConfig" context.

#include "diagrammodel.h"

#include <QList>
#include <QMap>
#include <QPointF>

class QGraphicsItem;
class QGraphicsScene;

class DiagramLayoutEngine
{
public:
    struct LayerMetrics {
        double top = 0;
        double bottom = 0;
    };

    bool build(const DiagramModel& model, QGraphicsScene* scene, QString* error);

    QGraphicsItem* createItem(const DiagramNodeDef& def, QGraphicsScene* scene) const;
    double itemWidth(const QString& id) const;
    double itemHeight(const QString& id) const;
    QPointF itemTopCenter(QGraphicsItem* item) const;
    QPointF itemBottomCenter(QGraphicsItem* item) const;
    bool hasConvergingEdgeToLayer(int index) const;
    double gapBeforeLayer(int index) const;
    double spreadXContentX(const DiagramLayerDef& layer, int index) const;
    double resolveNodeX(const DiagramLayerDef& layer, const QString& id) const;

    bool createItems(const DiagramModel& model, QGraphicsScene* scene, QString* error);
    bool layoutLayers(const DiagramModel& model, QString* error);
    void createConnections(const DiagramModel& model, QGraphicsScene* scene);

    QGraphicsItem* itemOf(const QString& id) const { return m_items.value(id); }
    QPointF positionOf(const QString& id) const { return m_positions.value(id); }
    QList<LayerMetrics> layerMetrics() const { return m_layerMetrics; }

private:
    const DiagramModel* m_model = nullptr;
    QMap<QString, QGraphicsItem*> m_items;
    QMap<QString, QPointF> m_positions;
    QList<LayerMetrics> m_layerMetrics;
};
