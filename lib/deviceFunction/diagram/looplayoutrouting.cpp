// The wires of a loop diagram. Most follow the generic rule (straight
// between neighbouring columns, else through a lane in the gap before the
// target column); the control-loop templates need particular shapes, chosen
// by the wire's type and route and by the ids of the blocks it joins.

#include "looplayoutengine.h"

#include "diagramtheme.h"
#include "loopconnectoritem.h"
#include "loopdiagrammodel.h"
#include "loopsumitem.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace {

bool is(const QString& text, const char* word)
{
    return text == QLatin1String(word);
}

bool joins(const LoopConnectionDef& connection, const char* from, const char* to)
{
    return is(connection.from, from) && is(connection.to, to);
}

} // namespace

QString LoopLayoutEngine::signalDisplayText(const LoopNodeDef* node)
{
    if (!node)
        return QString();
    if (node->unit.isEmpty())
        return node->title;
    return node->title + QLatin1Char('[') + node->unit + QLatin1Char(']');
}

QString LoopLayoutEngine::hiddenSignalWireLabel(const LoopNodeDef* node)
{
    return node && node->hidden ? signalDisplayText(node) : QString();
}

double LoopLayoutEngine::wireLabelTextWidth(const QString& text)
{
    if (text.isEmpty())
        return 0;
    return QFontMetricsF(titleFont()).horizontalAdvance(text);
}

double LoopLayoutEngine::horizontalStubLengthForLabel(const QString& text) const
{
    if (!text.isEmpty())
        return wireLabelTextWidth(text) + 20;
    return m_model ? m_model->layout.lineStubLength : 0;
}

double LoopLayoutEngine::horizontalLineEndX(double x, const QString& text) const
{
    return x + horizontalStubLengthForLabel(text);
}

double LoopLayoutEngine::horizontalLineStartX(double x, const QString& text) const
{
    return x - horizontalStubLengthForLabel(text);
}

void LoopLayoutEngine::addWireLabelBelowLine(const QPointF& point, const QString& text)
{
    if (text.isEmpty() || !m_scene)
        return;
    auto* label = new QGraphicsTextItem(text);
    label->setFont(titleFont());
    label->setDefaultTextColor(ZELStudio::diagramThemeColor(QStringLiteral("COMMON_FONT_COLOR_DISABLED"), Qt::gray));
    label->setPos(point.x() - label->boundingRect().width() / 2, point.y() + 4);
    label->setZValue(15);
    m_scene->addItem(label);
}

QPointF LoopLayoutEngine::posCmdSumErrorMidPoint() const
{
    const QPointF command = anchorRight(QStringLiteral("posCmd"));
    return QPointF((command.x() + anchorLeft(QStringLiteral("sumError")).x()) / 2, command.y());
}

double LoopLayoutEngine::currentLoopLeftStubX() const
{
    return m_columns.isEmpty() ? 0 : m_columns.first().right;
}

double LoopLayoutEngine::currentLoopRightStubX() const
{
    if (m_columns.size() > 4)
        return m_columns.at(4).left;
    return anchorLeft(QStringLiteral("pwmCmd")).x();
}

double LoopLayoutEngine::gapCenterBeforeColumn(int column, int index) const
{
    if (column < 1 || column >= m_columns.size())
        return 0;
    const double centre = (m_columns.at(column - 1).right + m_columns.at(column).left) / 2;
    const int sign = index % 2 == 0 ? 1 : -1;
    return centre + sign * (index / 2 + 1) * 4;
}

QPointF LoopLayoutEngine::resolveConnectionTarget(const LoopConnectionDef& connection) const
{
    const LoopNodeDef* target = node(connection.to);
    auto* sum = dynamic_cast<LoopSumItem*>(m_items.value(connection.to));
    if (target && is(target->type, "sum") && sum) {
        if (is(connection.entrySide, "top"))
            return sum->inputPortTop();
        if (is(connection.entrySide, "bottom"))
            return sum->inputPortBottom();
        return sum->inputPortAt(qMax(connection.toPort, 0));
    }
    return anchorLeft(connection.to);
}

void LoopLayoutEngine::computeAlignedRightOutputEndX()
{
    m_alignedEndXSet = false;
    m_alignedEndX = 0;
    if (!m_model)
        return;
    for (const LoopAlignedHiddenOutputDef& output : m_model->layoutHints.alignedHiddenOutputs) {
        const LoopNodeDef* target = node(output.to);
        if (!target || !target->hidden)
            continue;
        const double x = anchorRight(output.from).x() + horizontalStubLengthForLabel(signalDisplayText(target));
        m_alignedEndX = m_alignedEndXSet ? qMax(m_alignedEndX, x) : x;
        m_alignedEndXSet = true;
    }
}

void LoopLayoutEngine::horizontal(const QPointF& from, const QPointF& to)
{
    LoopConnectorItem::addHorizontalLink(m_scene, from, to, m_model->layout.arrowSize, m_wireColor);
}

void LoopLayoutEngine::vertical(const QPointF& from, const QPointF& to)
{
    LoopConnectorItem::addVerticalLink(m_scene, from, to, m_model->layout.arrowSize, m_wireColor);
}

void LoopLayoutEngine::polyline(const QVector<QPointF>& points)
{
    LoopConnectorItem::addPolylineLink(m_scene, points, m_model->layout.arrowSize, m_wireColor, true);
}

void LoopLayoutEngine::routeConnection(const LoopConnectionDef& connection, double busY, int index)
{
    if (!m_model || !m_scene)
        return;
    const QString& route = connection.route;
    const QString& to = connection.to;
    if (is(connection.type, "feedback")) {
        if (!connection.viaNode.isEmpty() || is(route, "feedbackViaNode"))
            routeFeedbackViaNode(connection, m_wireColor, m_model->layout.arrowSize);
        else
            routeFeedbackBus(connection, busY);
        return;
    }

    const int fromCol = columnIndexOfNode(connection.from);
    const int toCol = columnIndexOfNode(to);
    if (fromCol >= 0 && fromCol == toCol) {
        if (isNodeHidden(to) && (is(route, "skipIfToHidden") || joins(connection, "bemfConst", "ffGain")))
            return;
        vertical(anchorBottom(connection.from), anchorTop(to));
        return;
    }

    const QPointF a = anchorRight(connection.from);
    const QPointF t = resolveConnectionTarget(connection);
    const bool toSumOutput = is(to, "sumOutput");
    if (is(route, "leftInputStub") || joins(connection, "speed", "bemfConst")
        || joins(connection, "currentCmd", "sumError") || joins(connection, "speedCmd", "sumError")) {
        routeStraightInput(connection, t);
    } else if (is(route, "cmdMidBranch") || joins(connection, "speedCmd", "kvfr")) {
        routeMidBranch(connection);
    } else if (joins(connection, "posCmd", "sumError")) {
        horizontal(a, t);
    } else if (is(route, "posCmdBranch") || joins(connection, "posCmd", "velFf")
               || joins(connection, "posCmd", "accelFfSpeed")) {
        routePositionCmdBranch(connection, m_wireColor, m_model->layout.arrowSize);
    } else if (is(route, "lShapeLeftToBottom") || joins(connection, "posFb", "sumError")) {
        const QPointF l = anchorLeft(connection.from);
        polyline({l, QPointF(t.x(), l.y()), t});
    } else if (is(route, "sumTopElbow")
               || (toSumOutput && is(connection.entrySide, "top")
                   && (is(connection.from, "velFf") || is(connection.from, "accelFfSpeed")))) {
        routePositionFfToSumTop(connection, m_wireColor, m_model->layout.arrowSize);
    } else if (joins(connection, "sumError", "posError")) {
        horizontal(a, t);
    } else if (joins(connection, "posError", "propGain")) {
        horizontal(a, anchorLeft(to));
    } else if (joins(connection, "accelFfCurr", "toCurrentLoop")) {
        routeOutputStub(connection);
    } else if (joins(connection, "sumError", "integralGain") || joins(connection, "sumError", "kvi")) {
        horizontal(a, anchorLeft(to));
    } else if (joins(connection, "ffGain", "sumOutput") && is(connection.entrySide, "top")) {
        const LoopNodeDef* source = node(connection.from);
        QString sourceId = connection.from;
        if (source && source->hidden)
            sourceId = connection.altFromIfHidden.isEmpty() ? QStringLiteral("bemfConst") : connection.altFromIfHidden;
        const QPointF s = anchorRight(sourceId);
        polyline({s, QPointF(t.x(), s.y()), t});
    } else if (is(connection.from, "kvfr") && is(connection.entrySide, "top")) {
        polyline({a, QPointF(t.x(), a.y()), t});
    } else if (is(route, "rightOutputStub") || joins(connection, "sumOutput", "pwmCmd")
               || joins(connection, "notchFilter", "currentCmd") || joins(connection, "sumOutput", "speedCmd")) {
        routeOutputStub(connection);
    } else if (toSumOutput && (is(connection.entrySide, "top") || is(connection.entrySide, "bottom"))) {
        polyline({a, QPointF(t.x(), a.y()), t});
    } else if (joins(connection, "integralGain", "sumOutput") || joins(connection, "propGain", "sumOutput")) {
        horizontal(a, t);
    } else {
        const bool adjacent = fromCol >= 0 && toCol >= 0 && qAbs(fromCol - toCol) == 1;
        if (!adjacent || qAbs(a.y() - t.y()) >= 4) {
            const double x = gapCenterBeforeColumn(toCol, index);
            polyline({a, QPointF(x, a.y()), QPointF(x, t.y()), t});
        } else {
            horizontal(a, t);
        }
    }
}

void LoopLayoutEngine::routeStraightInput(const LoopConnectionDef& connection, const QPointF& target)
{
    const bool atTarget = is(connection.to, "sumError") || is(connection.route, "leftInputStub");
    const double y = atTarget ? target.y() : anchorRight(connection.from).y();
    const QPointF end = is(connection.to, "bemfConst") ? anchorLeft(connection.to) : target;
    const LoopNodeDef* source = node(connection.from);
    if (source && source->hidden) {
        const QString text = signalDisplayText(source);
        const double startX = qMin(horizontalLineStartX(end.x(), text), currentLoopLeftStubX());
        horizontal(QPointF(startX, y), end);
        addWireLabelBelowLine(QPointF((startX + end.x()) / 2, y), text);
        return;
    }
    horizontal(QPointF(anchorRight(connection.from).x(), y), end);
}

void LoopLayoutEngine::routeMidBranch(const LoopConnectionDef& connection)
{
    const QString ref = connection.branchRefId.isEmpty() ? QStringLiteral("sumError") : connection.branchRefId;
    const QPointF r = anchorLeft(ref);
    const QString text = hiddenSignalWireLabel(node(connection.from));
    const double midX = (qMin(horizontalLineStartX(r.x(), text), currentLoopLeftStubX()) + r.x()) / 2;
    const QPointF b = anchorLeft(connection.to);
    polyline({QPointF(midX, r.y()), QPointF(midX, b.y()), b});
}

void LoopLayoutEngine::routeOutputStub(const LoopConnectionDef& connection)
{
    const QPointF a = anchorRight(connection.from);
    const LoopNodeDef* target = node(connection.to);
    if (!target || !target->hidden) {
        horizontal(a, anchorLeft(connection.to));
        return;
    }
    const QString text = signalDisplayText(target);
    const double endX = m_alignedEndXSet ? m_alignedEndX : horizontalLineEndX(a.x(), text);
    horizontal(a, QPointF(endX, a.y()));
    addWireLabelBelowLine(QPointF((a.x() + endX) / 2, a.y()), text);
}

void LoopLayoutEngine::routeFeedbackBus(const LoopConnectionDef& connection, double busY)
{
    double x = m_alignedEndX;
    if (!m_alignedEndXSet) {
        x = anchorRight(feedbackOutputNodeId()).x();
        if (!m_columns.isEmpty())
            x = qMax(x, currentLoopRightStubX());
    }
    auto* sum = dynamic_cast<LoopSumItem*>(m_items.value(connection.to));
    const QPointF end = sum ? sum->inputPortBottom() : resolveConnectionTarget(connection);
    polyline({QPointF(x, busY), QPointF(end.x(), busY), end});
    if (isNodeHidden(connection.from))
        addWireLabelBelowLine(QPointF((x + end.x()) / 2, busY), signalDisplayText(node(connection.from)));
}

void LoopLayoutEngine::routePositionCmdBranch(const LoopConnectionDef& connection, const QColor& color,
                                              double arrowSize)
{
    const QPointF m = posCmdSumErrorMidPoint();
    const QPointF target = anchorLeft(connection.to);
    LoopConnectorItem::addPolylineLink(m_scene, {m, QPointF(m.x(), target.y()), target}, arrowSize, color, true);
    const double midX = (m.x() + target.x()) / 2;
    if (!connection.implicitToId.isEmpty()) {
        const QPointF b = anchorLeft(connection.implicitToId);
        LoopConnectorItem::addPolylineLink(m_scene, {QPointF(midX, target.y()), QPointF(midX, b.y()), b}, arrowSize,
                                           color, true);
    }
    addWireLabelBelowLine(QPointF(midX, target.y()), connection.wireLabel);
}

void LoopLayoutEngine::routePositionFfToSumTop(const LoopConnectionDef& connection, const QColor& color,
                                               double arrowSize)
{
    const QPointF a = anchorRight(connection.from);
    const QPointF t = resolveConnectionTarget(connection);
    LoopConnectorItem::addPolylineLink(m_scene, {a, QPointF(t.x(), a.y()), t}, arrowSize, color, true);
}

void LoopLayoutEngine::routeFeedbackViaNode(const LoopConnectionDef& connection, const QColor& color,
                                            double arrowSize)
{
    QString via = connection.viaNode;
    if (via.isEmpty() && m_model && !m_model->feedbackBusStacks.isEmpty()
        && !m_model->feedbackBusStacks.first().nodes.isEmpty())
        via = m_model->feedbackBusStacks.first().nodes.first();
    QGraphicsItem* viaItem = anchorItem(via);
    auto* sum = dynamic_cast<LoopSumItem*>(anchorItem(connection.to));
    if (!viaItem || !sum)
        return;
    const QRectF viaRect = viaItem->sceneBoundingRect();
    const double busY = viaRect.center().y();
    const QPointF bottom = sum->inputPortBottom();
    const QString text = hiddenSignalWireLabel(node(connection.from));
    double x0 = m_alignedEndXSet ? m_alignedEndX : anchorRight(feedbackOutputNodeId()).x();
    x0 = qMax(x0, viaRect.right() + horizontalStubLengthForLabel(text));

    LoopConnectorItem::addHorizontalLink(m_scene, QPointF(x0, busY), QPointF(viaRect.right(), busY), arrowSize, color);
    addWireLabelBelowLine(QPointF((x0 + viaRect.right()) / 2, busY), text);
    LoopConnectorItem::addPolylineLink(m_scene, {QPointF(viaRect.left(), busY), QPointF(bottom.x(), busY), bottom},
                                       arrowSize, color, true);
    for (const QString& id : connection.spurSumIds) {
        if (auto* spur = dynamic_cast<LoopSumItem*>(m_items.value(id))) {
            const QPointF port = spur->inputPortBottom();
            LoopConnectorItem::addPolylineLink(m_scene, {QPointF(port.x(), busY), port}, arrowSize, color, true);
        }
    }
}
