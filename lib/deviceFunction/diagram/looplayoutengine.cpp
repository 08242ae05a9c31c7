#include "looplayoutengine.h"

#include "diagramnodeitem.h"
#include "diagramtheme.h"
#include "log.h"
#include "loopdiagrammodel.h"
#include "loopoperatoritem.h"
#include "loopsignallabelitem.h"
#include "loopsumitem.h"

#include <QElapsedTimer>
#include <QGraphicsScene>

#include <limits>

namespace {

bool fail(QString* errorText, const QString& message)
{
    if (errorText)
        *errorText = message;
    return false;
}

const QString kDetachedSide = QStringLiteral("detachedSide");

} // namespace

int LoopLayoutEngine::minimumNodeWidth() const
{
    const int width = m_model ? m_model->style.nodeMinWidth : 0;
    return width > 0 ? width : DiagramNodeItem::DEFAULT_MIN_WIDTH;
}

const LoopNodeDef* LoopLayoutEngine::node(const QString& id) const
{
    return m_model ? m_model->findNode(id) : nullptr;
}

double LoopLayoutEngine::itemWidth(const LoopNodeDef& node) const
{
    if (node.type == QLatin1String("signal"))
        return LoopSignalLabelItem::calcLabelWidth(node.title, node.unit);
    if (node.type == QLatin1String("sum"))
        return LoopSumItem::SUM_DIAMETER;
    if (node.type == QLatin1String("operator"))
        return LoopOperatorItem::calcOperatorWidth(node.title);
    if (node.type == QLatin1String("param"))
        return DiagramNodeItem::calcNodeWidth(toDiagramNodeDef(node), minimumNodeWidth());
    return 0;
}

double LoopLayoutEngine::itemHeight(const LoopNodeDef& node) const
{
    if (node.type == QLatin1String("signal"))
        return LoopSignalLabelItem::LABEL_HEIGHT;
    if (node.type == QLatin1String("sum"))
        return LoopSumItem::SUM_DIAMETER;
    if (node.type == QLatin1String("operator"))
        return LoopOperatorItem::OP_HEIGHT;
    if (node.type == QLatin1String("param"))
        return DiagramNodeItem::NODE_HEIGHT;
    return 0;
}

QGraphicsItem* LoopLayoutEngine::createItem(const LoopNodeDef& node) const
{
    if (node.type == QLatin1String("signal"))
        return new LoopSignalLabelItem(node.title, node.unit);
    if (node.type == QLatin1String("sum"))
        return new LoopSumItem(node.inputs, node.inputSides);
    if (node.type == QLatin1String("operator"))
        return new LoopOperatorItem(node.title);
    if (node.type == QLatin1String("param")) {
        int width = minimumNodeWidth();
        if (node.layoutRole == kDetachedSide && m_detachedSideWidth > 0)
            width = m_detachedSideWidth;
        return new DiagramNodeItem(toDiagramNodeDef(node), width);
    }
    return nullptr;
}

bool LoopLayoutEngine::build(const LoopDiagramModel& model, QGraphicsScene* scene, QString* errorText)
{
    if (!scene)
        return fail(errorText, QStringLiteral("scene is null"));
    QElapsedTimer clock;
    clock.start();
    m_itemsNs = 0;
    m_routingNs = 0;
    scene->clear();
    m_model = &model;
    m_scene = scene;
    m_items.clear();
    m_columns.clear();
    m_alignedEndX = 0;
    m_alignedEndXSet = false;
    m_warnedIds.clear();
    m_wireColor = ZELStudio::diagramMainFrameColor();

    // Every visible side block takes the width of the widest one.
    m_detachedSideWidth = model.style.nodeMinWidth >= 1 ? model.style.nodeMinWidth : DiagramNodeItem::DEFAULT_MIN_WIDTH;
    for (const LoopNodeDef& node : model.nodes) {
        if (node.type == QLatin1String("param") && node.layoutRole == kDetachedSide && !node.hidden)
            m_detachedSideWidth =
                qMax(m_detachedSideWidth, DiagramNodeItem::calcNodeWidth(toDiagramNodeDef(node), m_detachedSideWidth));
    }

    for (const LoopNodeDef& node : model.nodes) {
        if (m_items.contains(node.id))
            return fail(errorText, QStringLiteral("duplicate loop node id: %1").arg(node.id));
        QGraphicsItem* item = createItem(node);
        if (!item)
            return fail(errorText, QStringLiteral("unsupported loop node type: %1").arg(node.type));
        m_items.insert(node.id, item);
        scene->addItem(item);
        if (node.hidden)
            item->setVisible(false);
    }

    double x = model.layout.leftMargin;
    for (const LoopColumnDef& column : model.columns) {
        double visibleWidth = 0;
        double hiddenWidth = 0;
        for (const QString& id : column.nodes) {
            const LoopNodeDef* def = node(id);
            if (!def)
                return fail(errorText, QStringLiteral("unknown loop node in column: %1").arg(id));
            if (def->hidden)
                hiddenWidth = qMax(hiddenWidth, itemWidth(*def));
            else if (def->layoutRole != kDetachedSide)
                visibleWidth = qMax(visibleWidth, itemWidth(*def));
        }
        const double width = visibleWidth > 0 ? visibleWidth : hiddenWidth;
        m_columns.append({x, x + width});
        x += width;
        if (width > 0)
            x += model.layout.columnSpacing;
    }
    for (int i = 0; i < m_columns.size(); ++i)
        placeColumn(i);

    applyConfiguredAlignments();
    computeAlignedRightOutputEndX();

    double busY = -1e9;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (isNodeHidden(it.key()) || isFeedbackBusStackNode(it.key()) || isDetachedSideParamNode(it.key()))
            continue;
        busY = qMax(busY, it.value()->sceneBoundingRect().bottom());
    }
    busY += model.layoutHints.feedbackBusGap;
    placeFeedbackBusStacks(busY);

    m_itemsNs = clock.nsecsElapsed();
    const double feedbackEndX = m_alignedEndXSet ? m_alignedEndX : anchorRight(feedbackOutputNodeId()).x();
    auto* errorSum = dynamic_cast<LoopSumItem*>(m_items.value(QStringLiteral("sumError")));
    const double sumBottomX = errorSum ? errorSum->inputPortBottom().x() : feedbackEndX;

    for (int i = 0; i < model.connections.size(); ++i)
        routeConnection(model.connections.at(i), busY, i);
    positionFeedbackLabel(busY, feedbackEndX, sumBottomX, feedbackLabelId());
    raiseBlockItems();

    const QRectF content = visibleContentBoundingRect();
    if (content.width() > 0 && content.height() > 0)
        scene->setSceneRect(content.adjusted(-15, -15, 15, 15));
    else
        scene->setSceneRect(0, 0, model.layout.sceneWidth, model.layout.sceneHeight);
    m_routingNs = clock.nsecsElapsed() - m_itemsNs;
    return true;
}

void LoopLayoutEngine::placeColumn(int index)
{
    const LoopColumnDef& column = m_model->columns.at(index);
    const double left = m_columns.at(index).left;
    QStringList visible;
    for (const QString& id : column.nodes) {
        const LoopNodeDef* def = node(id);
        if (def && !def->hidden && def->layoutRole != kDetachedSide)
            visible.append(id);
    }

    double y = m_model->layout.topMargin;
    int at = 0;
    while (at < visible.size()) {
        const QString& first = visible.at(at);
        const LoopCompactStack* stack = nullptr;
        for (const LoopCompactStack& candidate : m_model->compactStacks) {
            if (candidate.nodes.contains(first)) {
                stack = &candidate;
                break;
            }
        }
        QStringList group{first};
        QStringList slotList{first};
        if (stack) {
            slotList = stack->nodes;
            while (at + group.size() < visible.size() && stack->nodes.contains(visible.at(at + group.size())))
                group.append(visible.at(at + group.size()));
        }

        QMap<int, double> slotHeights;
        for (const QString& id : group) {
            const int slot = m_model->layoutSlotIndex(id, slotList);
            slotHeights[slot] = qMax(slotHeights.value(slot), itemHeight(*node(id)));
        }
        QMap<int, double> slotTops;
        double top = y;
        for (auto it = slotHeights.cbegin(); it != slotHeights.cend(); ++it) {
            if (it != slotHeights.cbegin())
                top += m_model->layout.compactStackLineGap;
            slotTops.insert(it.key(), top);
            top += it.value();
        }
        for (const QString& id : group)
            m_items.value(id)->setPos(left, slotTops.value(m_model->layoutSlotIndex(id, slotList)));

        y = top;
        at += group.size();
        if (at < visible.size()) {
            const double lastHeight = slotHeights.value(m_model->layoutSlotIndex(group.last(), slotList));
            y += qMax(m_model->layout.rowSpacing - lastHeight, 0.0);
        }
    }

    for (const QString& id : column.nodes) {
        if (!isNodeHidden(id) || columnIndexOfNode(id) != index)
            continue;
        m_items.value(id)->setPos(left, m_model->layout.topMargin);
    }
}

int LoopLayoutEngine::columnIndexOfNode(const QString& id) const
{
    if (!m_model)
        return -1;
    for (int i = 0; i < m_model->columns.size(); ++i) {
        if (m_model->columns.at(i).nodes.contains(id))
            return i;
    }
    return -1;
}

bool LoopLayoutEngine::isFeedbackBusStackNode(const QString& id) const
{
    if (!m_model)
        return false;
    const LoopNodeDef* def = node(id);
    if (def && def->layoutRole == QLatin1String("feedbackBusStack"))
        return true;
    for (const LoopFeedbackBusStackDef& stack : m_model->feedbackBusStacks) {
        if (stack.nodes.contains(id))
            return true;
    }
    return false;
}

bool LoopLayoutEngine::isDetachedSideParamNode(const QString& id) const
{
    const LoopNodeDef* def = node(id);
    return def && def->layoutRole == kDetachedSide;
}

bool LoopLayoutEngine::isNodeHidden(const QString& id) const
{
    const LoopNodeDef* def = node(id);
    return def && def->hidden;
}

QString LoopLayoutEngine::feedbackOutputNodeId() const
{
    if (!m_model)
        return QString();
    if (!m_model->layoutHints.feedbackOutputNode.isEmpty())
        return m_model->layoutHints.feedbackOutputNode;
    if (!m_model->layoutHints.alignedHiddenOutputs.isEmpty())
        return m_model->layoutHints.alignedHiddenOutputs.first().to;
    for (const LoopNodeDef& def : m_model->nodes) {
        if (def.type == QLatin1String("signal") && def.hidden)
            return def.id;
    }
    return QString();
}

QString LoopLayoutEngine::feedbackLabelId() const
{
    if (!m_model)
        return QString();
    for (const LoopConnectionDef& connection : m_model->connections) {
        if (connection.type == QLatin1String("feedback"))
            return connection.from;
    }
    return QString();
}

QGraphicsItem* LoopLayoutEngine::anchorItem(const QString& id) const
{
    QGraphicsItem* item = m_items.value(id);
    if (!item && !id.isEmpty() && !m_warnedIds.contains(id)) {
        // The wire ends at the scene origin; say so once, so that a broken
        // template is noticed.
        m_warnedIds.insert(id);
        ZELLogger::writeLogInfo(1, QStringLiteral("loop diagram names no block with id: %1").arg(id), false);
    }
    return item;
}

namespace {

enum class Side { Left, Right, Top, Bottom };

template <typename Item>
QPointF sidePoint(const Item* item, Side side)
{
    switch (side) {
    case Side::Left:
        return item->leftCenter();
    case Side::Right:
        return item->rightCenter();
    case Side::Top:
        return item->topCenter();
    case Side::Bottom:
        return item->bottomCenter();
    }
    return QPointF();
}

QPointF anchorOf(QGraphicsItem* item, Side side)
{
    if (auto* label = dynamic_cast<LoopSignalLabelItem*>(item))
        return sidePoint(label, side);
    if (auto* sum = dynamic_cast<LoopSumItem*>(item))
        return sidePoint(sum, side);
    if (auto* block = dynamic_cast<DiagramNodeItem*>(item))
        return sidePoint(block, side);
    if (auto* op = dynamic_cast<LoopOperatorItem*>(item)) {
        if (side == Side::Left)
            return op->leftCenter();
        if (side == Side::Right)
            return op->rightCenter();
    }
    return QPointF();
}

} // namespace

QPointF LoopLayoutEngine::anchorLeft(const QString& id) const
{
    return anchorOf(anchorItem(id), Side::Left);
}

QPointF LoopLayoutEngine::anchorRight(const QString& id) const
{
    return anchorOf(anchorItem(id), Side::Right);
}

QPointF LoopLayoutEngine::anchorTop(const QString& id) const
{
    return anchorOf(anchorItem(id), Side::Top);
}

QPointF LoopLayoutEngine::anchorBottom(const QString& id) const
{
    return anchorOf(anchorItem(id), Side::Bottom);
}

void LoopLayoutEngine::alignSumNode(const QString& target, const QStringList& refs)
{
    QGraphicsItem* item = m_items.value(target);
    if (!item)
        return;
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const QString& ref : refs) {
        if (QGraphicsItem* other = m_items.value(ref)) {
            low = qMin(low, other->sceneBoundingRect().center().y());
            high = qMax(high, other->sceneBoundingRect().center().y());
        }
    }
    if (low > high)
        return;
    item->moveBy(0, (low + high) / 2 - item->sceneBoundingRect().center().y());
}

void LoopLayoutEngine::alignNodeToNode(const QString& target, const QString& ref)
{
    QGraphicsItem* item = m_items.value(target);
    QGraphicsItem* other = m_items.value(ref);
    if (!item || !other)
        return;
    item->moveBy(0, other->sceneBoundingRect().center().y() - item->sceneBoundingRect().center().y());
}

void LoopLayoutEngine::alignNodeBelowNode(const QString& target, const QString& ref, double gap)
{
    QGraphicsItem* item = m_items.value(target);
    QGraphicsItem* other = m_items.value(ref);
    if (!item || !other)
        return;
    const QRectF below = other->sceneBoundingRect();
    item->setPos(below.center().x() - item->sceneBoundingRect().width() / 2, below.bottom() + gap);
}

void LoopLayoutEngine::applyConfiguredAlignments()
{
    if (!m_model)
        return;
    for (const LoopAlignmentDef& alignment : m_model->alignments) {
        if (alignment.op == QLatin1String("alignSum"))
            alignSumNode(alignment.target, alignment.refs);
        else if (alignment.op == QLatin1String("alignCenterY"))
            alignNodeToNode(alignment.target, alignment.ref);
        else if (alignment.op == QLatin1String("alignBelow"))
            alignNodeBelowNode(alignment.target, alignment.ref, alignment.gap);
        else if (alignment.op == QLatin1String("repackCompactStacks"))
            repackCompactStacks();
    }
}

void LoopLayoutEngine::placeCompactStackBySlots(const QStringList& stack)
{
    if (!m_model)
        return;
    QStringList members;
    for (const QString& id : stack) {
        if (!isNodeHidden(id) && !isDetachedSideParamNode(id) && m_items.value(id))
            members.append(id);
    }
    if (members.isEmpty())
        return;
    const QRectF reference = m_items.value(members.first())->sceneBoundingRect();
    const int referenceSlot = m_model->layoutSlotIndex(members.first(), stack);

    QMap<int, double> heights;
    for (const QString& id : members) {
        const int slot = m_model->layoutSlotIndex(id, stack);
        heights[slot] = qMax(heights.value(slot), m_items.value(id)->sceneBoundingRect().height());
    }
    const double gap = m_model->layout.compactStackLineGap;
    QMap<int, double> tops;
    tops.insert(referenceSlot, reference.top());
    for (auto it = heights.find(referenceSlot); it != heights.end() && std::next(it) != heights.end(); ++it) {
        const auto next = std::next(it);
        tops.insert(next.key(), tops.value(it.key()) + it.value() + gap);
    }
    for (auto it = heights.find(referenceSlot); it != heights.begin();) {
        const auto higher = it;
        --it;
        tops.insert(it.key(), tops.value(higher.key()) - gap - it.value());
    }

    for (const QString& id : members) {
        QGraphicsItem* item = m_items.value(id);
        const QRectF rect = item->sceneBoundingRect();
        const int slot = m_model->layoutSlotIndex(id, stack);
        const double top = tops.contains(slot) ? tops.value(slot) : reference.top();
        item->moveBy(reference.center().x() - rect.center().x(), top - rect.top());
    }
}

void LoopLayoutEngine::repackCompactStacks()
{
    if (!m_model)
        return;
    for (const LoopCompactStack& stack : m_model->compactStacks) {
        for (const QString& id : stack.nodes) {
            if (!isDetachedSideParamNode(id) && !isNodeHidden(id)) {
                placeCompactStackBySlots(stack.nodes);
                break;
            }
        }
    }
}

void LoopLayoutEngine::placeFeedbackBusStacks(double busY)
{
    if (!m_model)
        return;
    for (const LoopFeedbackBusStackDef& stack : m_model->feedbackBusStacks) {
        QGraphicsItem* first = nullptr;
        for (const QString& id : stack.nodes) {
            if (!isNodeHidden(id) && m_items.value(id)) {
                first = m_items.value(id);
                break;
            }
        }
        QGraphicsItem* anchor = m_items.value(stack.anchor);
        if (!first || !anchor)
            continue;
        const QRectF rect = first->sceneBoundingRect();
        first->moveBy(anchor->sceneBoundingRect().center().x() - rect.center().x(), busY - rect.center().y());
        placeCompactStackBySlots(stack.nodes);
    }
}

void LoopLayoutEngine::positionFeedbackLabel(double busY, double x1, double x2, const QString& labelId)
{
    if (labelId.isEmpty() || isNodeHidden(labelId) || !m_model || !m_model->layoutHints.placeFeedbackLabel)
        return;
    QGraphicsItem* item = m_items.value(labelId);
    if (!item)
        return;
    const QRectF rect = item->sceneBoundingRect();
    item->moveBy((x1 + x2) / 2 - rect.center().x(), busY + 4 - rect.top());
}

void LoopLayoutEngine::raiseBlockItems()
{
    for (QGraphicsItem* item : qAsConst(m_items))
        item->setZValue(10);
}

QRectF LoopLayoutEngine::visibleContentBoundingRect() const
{
    if (!m_scene)
        return QRectF();
    QSet<QGraphicsItem*> nodeItems;
    for (QGraphicsItem* item : m_items)
        nodeItems.insert(item);
    QRectF bounds;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (!isNodeHidden(it.key()) && !isDetachedSideParamNode(it.key()))
            bounds |= it.value()->sceneBoundingRect();
    }
    for (QGraphicsItem* item : m_scene->items()) {
        if (!item->parentItem() && !nodeItems.contains(item))
            bounds |= item->sceneBoundingRect();
    }
    return bounds;
}
