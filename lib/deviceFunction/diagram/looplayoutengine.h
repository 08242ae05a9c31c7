#pragma once

// Turns a loop diagram model into a drawn scene: one item per block, placed
// in the file's columns, moved by the file's alignments, compact stacks and
// feedback-bus stacks, wired, and given a scene rectangle that fits what is
// visible. An engine serves one build; everything it creates belongs to the
// scene, and it holds model and scene only while build runs.

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

class QGraphicsItem;
class QGraphicsScene;
struct LoopConnectionDef;
struct LoopDiagramModel;
struct LoopNodeDef;

class LoopLayoutEngine
{
public:
    struct ColumnBounds {
        double left = 0;
        double right = 0;
    };

    // On failure stores one fixed English message in errorText (when not
    // null). Items made before a failure stay in the scene.
    bool build(const LoopDiagramModel& model, QGraphicsScene* scene, QString* errorText);

    double itemWidth(const LoopNodeDef& node) const;
    double itemHeight(const LoopNodeDef& node) const;
    // The block's item, or null for a type the diagram does not draw.
    QGraphicsItem* createItem(const LoopNodeDef& node) const;

    int columnIndexOfNode(const QString& id) const;
    bool isFeedbackBusStackNode(const QString& id) const;
    bool isDetachedSideParamNode(const QString& id) const;
    bool isNodeHidden(const QString& id) const;
    QString feedbackOutputNodeId() const;
    QString feedbackLabelId() const;

    // Scene points of a block's sides; (0, 0) for an id without an item.
    QPointF anchorLeft(const QString& id) const;
    QPointF anchorRight(const QString& id) const;
    QPointF anchorTop(const QString& id) const;
    QPointF anchorBottom(const QString& id) const;

    // Placement steps.
    void alignSumNode(const QString& target, const QStringList& refs);
    void alignNodeToNode(const QString& target, const QString& ref);
    void alignNodeBelowNode(const QString& target, const QString& ref, double gap);
    void applyConfiguredAlignments();
    void placeCompactStackBySlots(const QStringList& stack);
    void repackCompactStacks();
    void placeFeedbackBusStacks(double busY);
    void positionFeedbackLabel(double busY, double x1, double x2, const QString& labelId);
    void raiseBlockItems();
    QRectF visibleContentBoundingRect() const;

    // Routing of the wires.
    void routeConnection(const LoopConnectionDef& connection, double busY, int index);
    QPointF resolveConnectionTarget(const LoopConnectionDef& connection) const;
    void routeFeedbackViaNode(const LoopConnectionDef& connection, const QColor& color, double arrowSize);
    void routePositionCmdBranch(const LoopConnectionDef& connection, const QColor& color, double arrowSize);
    void routePositionFfToSumTop(const LoopConnectionDef& connection, const QColor& color, double arrowSize);
    void computeAlignedRightOutputEndX();
    double alignedHiddenOutputEndX() const { return m_alignedEndX; }
    bool hasAlignedHiddenOutputEndX() const { return m_alignedEndXSet; }

    // "title[unit]", or the title alone; empty for no node.
    static QString signalDisplayText(const LoopNodeDef* node);
    static QString hiddenSignalWireLabel(const LoopNodeDef* node);
    void addWireLabelBelowLine(const QPointF& point, const QString& text);
    static double wireLabelTextWidth(const QString& text);
    double horizontalStubLengthForLabel(const QString& text) const;
    double horizontalLineEndX(double x, const QString& text) const;
    double horizontalLineStartX(double x, const QString& text) const;
    QPointF posCmdSumErrorMidPoint() const;
    double currentLoopLeftStubX() const;
    double currentLoopRightStubX() const;
    double gapCenterBeforeColumn(int column, int index) const;

    // Nanoseconds the last build spent making and placing the items, and
    // routing the wires and fitting the scene.
    qint64 itemsNs() const { return m_itemsNs; }
    qint64 routingNs() const { return m_routingNs; }

    QGraphicsItem* itemOf(const QString& id) const { return m_items.value(id); }
    QList<ColumnBounds> columnBounds() const { return m_columns; }
    int detachedSideWidth() const { return m_detachedSideWidth; }

private:
    int minimumNodeWidth() const;
    const LoopNodeDef* node(const QString& id) const;
    // The item of id; a non-empty id without one is logged once per build.
    QGraphicsItem* anchorItem(const QString& id) const;
    void placeColumn(int index);
    void routeStraightInput(const LoopConnectionDef& connection, const QPointF& target);
    void routeMidBranch(const LoopConnectionDef& connection);
    void routeOutputStub(const LoopConnectionDef& connection);
    void routeFeedbackBus(const LoopConnectionDef& connection, double busY);
    void horizontal(const QPointF& from, const QPointF& to);
    void vertical(const QPointF& from, const QPointF& to);
    void polyline(const QVector<QPointF>& points);
    double stubEndXFrom(double x, const QString& text) const;

    const LoopDiagramModel* m_model = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QMap<QString, QGraphicsItem*> m_items;
    QList<ColumnBounds> m_columns;
    double m_alignedEndX = 0;
    bool m_alignedEndXSet = false;
    int m_detachedSideWidth = 0;
    QColor m_wireColor;
    mutable QSet<QString> m_warnedIds;
    qint64 m_itemsNs = 0;
    qint64 m_routingNs = 0;
};
