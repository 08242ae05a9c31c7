#include "diagramlayoutengine.h"

#include "connectorpathitem.h"
#include "diagramnodeitem.h"
#include "diagramtheme.h"
#include "minimumbaritem.h"

#include <QCoreApplication>
#include <QGraphicsScene>

namespace {

bool fail(QString* error, const char* text, const QString& detail = QString())
{
    if (error) {
        *error = QCoreApplication::translate("DiagramConfig", text);
        if (!detail.isNull())
            *error += QStringLiteral(": ") + detail;
    }
    return false;
}

} // namespace

bool DiagramLayoutEngine::build(const DiagramModel& model, QGraphicsScene* scene, QString* error)
{
    if (!scene)
        return fail(error, QT_TRANSLATE_NOOP("DiagramConfig", "Scene is null"));
    scene->clear();
    m_model = &model;
    m_items.clear();
    m_positions.clear();
    m_layerMetrics.clear();
    if (!createItems(model, scene, error) || !layoutLayers(model, error))
        return false;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        const QPointF position = m_positions.value(it.key());
        it.value()->setPos(position.x() - itemWidth(it.key()) * 0.5, position.y());
    }
    createConnections(model, scene);

    const double margin = model.sideMargin > 0 ? model.sideMargin : 0;
    const QRectF bounds = scene->itemsBoundingRect();
    if (bounds.width() <= 0 || bounds.height() <= 0) {
        scene->setSceneRect(0, 0, model.sceneWidth, 2 * model.topMargin);
        return true;
    }
    const QPointF shift(margin - bounds.x(), margin - bounds.y());
    for (QGraphicsItem* item : scene->items()) {
        if (!item->parentItem())
            item->moveBy(shift.x(), shift.y());
    }
    scene->setSceneRect(0, 0, bounds.width() + 2 * margin, bounds.height() + 2 * margin);
    return true;
}

QGraphicsItem* DiagramLayoutEngine::createItem(const DiagramNodeDef& def, QGraphicsScene*) const
{
    if (def.type == QLatin1String("param"))
        return new DiagramNodeItem(def, DiagramNodeItem::DEFAULT_MIN_WIDTH);
    if (def.type == QLatin1String("min"))
        return new MinimumBarItem(def.label);
    return nullptr;
}

double DiagramLayoutEngine::itemWidth(const QString& id) const
{
    QGraphicsItem* item = m_items.value(id);
    if (auto* node = dynamic_cast<DiagramNodeItem*>(item))
        return node->nodeWidth();
    if (auto* bar = dynamic_cast<MinimumBarItem*>(item))
        return bar->barWidth();
    const DiagramNodeDef* def = m_model ? m_model->findNode(id) : nullptr;
    if (def && def->type == QLatin1String("min"))
        return MinimumBarItem::calcBarWidth(def->label);
    return 0;
}

double DiagramLayoutEngine::itemHeight(const QString& id) const
{
    const DiagramNodeDef* def = m_model ? m_model->findNode(id) : nullptr;
    if (!def)
        return 0;
    if (def->type == QLatin1String("param"))
        return DiagramNodeItem::NODE_HEIGHT;
    if (def->type == QLatin1String("min"))
        return MinimumBarItem::BAR_HEIGHT;
    return 0;
}

QPointF DiagramLayoutEngine::itemTopCenter(QGraphicsItem* item) const
{
    if (auto* node = dynamic_cast<DiagramNodeItem*>(item))
        return node->topCenter();
    if (auto* bar = dynamic_cast<MinimumBarItem*>(item))
        return bar->topCenter();
    if (!item)
        return QPointF();
    const QRectF rect = item->sceneBoundingRect();
    return QPointF(rect.center().x(), rect.top());
}

QPointF DiagramLayoutEngine::itemBottomCenter(QGraphicsItem* item) const
{
    if (auto* node = dynamic_cast<DiagramNodeItem*>(item))
        return node->bottomCenter();
    if (auto* bar = dynamic_cast<MinimumBarItem*>(item))
        return bar->bottomCenter();
    if (!item)
        return QPointF();
    const QRectF rect = item->sceneBoundingRect();
    return QPointF(rect.center().x(), rect.bottom());
}

bool DiagramLayoutEngine::hasConvergingEdgeToLayer(int index) const
{
    if (!m_model || index < 1 || index >= m_model->layers.size())
        return false;
    const QStringList& ids = m_model->layers.at(index).nodes;
    for (const DiagramEdgeDef& edge : m_model->edges) {
        if (edge.type == QLatin1String("converge") && ids.contains(edge.to))
            return true;
    }
    return false;
}

double DiagramLayoutEngine::gapBeforeLayer(int index) const
{
    if (index < 1 || !m_model)
        return 0;
    const double gap = m_model->verticalLineLength + m_model->arrowSize;
    return hasConvergingEdgeToLayer(index) ? m_model->verticalStubLength + gap : gap;
}

double DiagramLayoutEngine::spreadXContentX(const DiagramLayerDef& layer, int index) const
{
    const double sceneWidth = m_model ? m_model->sceneWidth : 0;
    const int count = layer.nodes.size();
    if (count < 2)
        return sceneWidth * 0.5;
    const double spacing = m_model->horizontalSpacing;
    double total = (count - 1) * spacing;
    for (const QString& id : layer.nodes)
        total += itemWidth(id);
    double x = (sceneWidth - total) * 0.5;
    for (int j = 0; j < index && j < count; ++j)
        x += itemWidth(layer.nodes.at(j)) + spacing;
    return x + itemWidth(layer.nodes.value(index)) * 0.5;
}

double DiagramLayoutEngine::resolveNodeX(const DiagramLayerDef& layer, const QString& id) const
{
    const double centre = (m_model ? m_model->sceneWidth : 0) * 0.5;
    for (const DiagramNodePlacement& rule : layer.placements) {
        if (rule.node != id)
            continue;
        if (rule.between.size() == 2) {
            const QPointF a = m_positions.value(rule.between.at(0));
            const QPointF b = m_positions.value(rule.between.at(1));
            if (!a.isNull() && !b.isNull())
                return (a.x() + b.x()) * 0.5;
        }
        if (rule.align == QLatin1String("center"))
            return centre;
    }
    if (layer.placement == QLatin1String("center") && layer.nodes.size() == 1)
        return centre;
    return spreadXContentX(layer, layer.nodes.indexOf(id));
}

bool DiagramLayoutEngine::createItems(const DiagramModel& model, QGraphicsScene* scene, QString* error)
{
    for (const DiagramNodeDef& def : model.nodes) {
        if (m_items.contains(def.id))
            return fail(error, QT_TRANSLATE_NOOP("DiagramConfig", "Duplicate node id"), def.id);
        QGraphicsItem* item = createItem(def, scene);
        if (!item)
            return fail(error, QT_TRANSLATE_NOOP("DiagramConfig", "Unsupported node type"), def.type);
        m_items.insert(def.id, item);
        scene->addItem(item);
    }
    return true;
}

bool DiagramLayoutEngine::layoutLayers(const DiagramModel& model, QString* error)
{
    double top = 0;
    for (int i = 0; i < model.layers.size(); ++i) {
        const DiagramLayerDef& layer = model.layers.at(i);
        double height = 0;
        for (const QString& id : layer.nodes) {
            if (!m_items.contains(id))
                return fail(error, QT_TRANSLATE_NOOP("DiagramConfig", "Unknown node in layer"), id);
            height = qMax(height, itemHeight(id));
        }
        for (const QString& id : layer.nodes)
            m_positions.insert(id, QPointF(resolveNodeX(layer, id), top));
        m_layerMetrics.append({top, top + height});
        top += height + gapBeforeLayer(i + 1);
    }
    return true;
}

void DiagramLayoutEngine::createConnections(const DiagramModel& model, QGraphicsScene* scene)
{
    const QColor color = ZELStudio::diagramMainFrameColor();
    for (const DiagramEdgeDef& edge : model.edges) {
        QGraphicsItem* target = m_items.value(edge.to);
        if (!target)
            continue;
        const QPointF end = itemTopCenter(target);
        QList<QPointF> starts;
        for (const QString& id : edge.from) {
            if (QGraphicsItem* source = m_items.value(id))
                starts.append(itemBottomCenter(source));
        }
        if (starts.isEmpty())
            continue;
        if (edge.type == QLatin1String("converge"))
            ConnectorPathItem::addConvergingLink(scene, starts, end, model.verticalStubLength, model.arrowSize, color);
        else
            ConnectorPathItem::addVerticalLink(scene, starts.first(), end, model.arrowSize, color);
    }
}
