#include "qbrcustomplot.h"

#include "qbrcursor.h"
#include "qbrcursorline.h"

#include "qbrtraceline.h"
#include "qbrtracer.h"

#include <QDebug>
#include <QFontMetrics>

#include <cmath>
#include <cstdlib>

namespace {

// The time axis is listed once: the library zooms every listed axis by the
// wheel factor, so a repeated entry would zoom it once per channel.
void appendOnce(QList<QCPAxis*>& list, QCPAxis* axis)
{
    if (!list.contains(axis))
        list.append(axis);
}

bool axisLineSelected(const QCPAxis* axis)
{
    return axis && axis->selectedParts().testFlag(QCPAxis::spAxis);
}

} // namespace

QbrCustomPlot::QbrCustomPlot(QWidget* parent)
    : QCustomPlot(parent)
{
    setNoAntialiasingOnDrag(true);
    if (QCPSelectionRect* band = selectionRect()) {
        band->setPen(QPen(QBrush(Qt::blue), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        band->setBrush(QBrush(QColor(0, 0, 100, 50)));
    }
    setSelectionRectMode(QCP::srmZoom);
    if (axisRect(0))
        axisRect(0)->setMinimumMargins(QMargins(0, 0, 20, 0));
    setInteractions(QCP::Interactions(0x3F));

    connect(this, &QCustomPlot::mouseWheel, this, &QbrCustomPlot::onMouseWheel);
    connect(this, &QCustomPlot::mousePress, this, &QbrCustomPlot::onMousePress);
    connect(this, &QCustomPlot::afterReplot, this, &QbrCustomPlot::syncAxisCursorGraphicsAfterLayout);
    for (QCPAxis* axis : {xAxis, yAxis}) {
        connect(axis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this,
                &QbrCustomPlot::onChartAxisTransformChanged);
        connect(axis, &QCPAxis::scaleTypeChanged, this, &QbrCustomPlot::onChartAxisTransformChanged);
    }
}

QbrCustomPlot::~QbrCustomPlot()
{
    // The cross-hair marker removes its items itself; it must go before the
    // plot clears them.
    delete mTraceLine;
    mTraceLine = nullptr;
    delete mXCursorLine;
    delete mXCursorLabel;
    delete mYCursorLine;
    delete mYCursorLabel;
}

void QbrCustomPlot::addCustomGraph(const QVector<double>& keys, const QVector<double>& values, bool logX, bool logY)
{
    QCPGraph* graph = addGraph(xAxis, yAxis);
    graph->setData(keys, values, false);
    QPen pen(QColor(std::rand() % 245 + 10, std::rand() % 245 + 10, std::rand() % 245 + 10));
    pen.setWidth(1);
    graph->setPen(pen);
    for (auto pair : {qMakePair(xAxis, logX), qMakePair(yAxis, logY)}) {
        QCPAxis* axis = pair.first;
        if (pair.second) {
            axis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
            axis->setScaleType(QCPAxis::stLogarithmic);
            axis->setNumberFormat(QStringLiteral("gbc"));
            axis->setNumberPrecision(1);
        } else {
            axis->ticker()->setTickStepStrategy(QCPAxisTicker::tssReadability);
            axis->setScaleType(QCPAxis::stLinear);
            axis->setNumberFormat(QStringLiteral("g"));
            axis->setNumberPrecision(3);
        }
    }
    replot(rpRefreshHint);
}

void QbrCustomPlot::changeRange(QCPRange x, QCPRange y)
{
    xAxis->setRange(x);
    yAxis->setRange(y.lower - 10, y.upper + 10);
    replot(rpRefreshHint);
}

int QbrCustomPlot::getDataIndex(int graphIndex, double key) const
{
    if (graphIndex < 0 || graphIndex >= graphCount())
        return -1;
    const QSharedPointer<QCPGraphDataContainer> data = graph(graphIndex)->data();
    int index = 0;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it, ++index) {
        if (it->key == key)
            return index;
    }
    return -1;
}

int QbrCustomPlot::getFirstVisibleGraphIndex() const
{
    for (int i = 0; i < graphCount(); ++i) {
        if (graph(i)->visible() && !graph(i)->data()->isEmpty())
            return i;
    }
    return -1;
}

bool QbrCustomPlot::hasVisibleGraphWithData() const
{
    return getFirstVisibleGraphIndex() >= 0;
}

void QbrCustomPlot::showTracer(bool show, bool apply)
{
    mShowDataTrace = show;
    if (!apply)
        return;
    for (QbrTracer* tracer : {mXTracer, mYTracer}) {
        if (tracer)
            tracer->setVisible(show);
    }
    for (QbrTracer* tracer : qAsConst(mTracers)) {
        if (tracer)
            tracer->setVisible(show);
    }
    if (mTraceLine)
        mTraceLine->setVisible(show);
    if (mDataTracer)
        mDataTracer->setVisible(show);
}

// ---- zoom and drag axes ----

void QbrCustomPlot::onMousePress()
{
    QCPAxisRect* rect = axisRect(0);
    if (!rect)
        return;
    if (axisLineSelected(xAxis))
        rect->setRangeDrag(xAxis->orientation());
    else if (axisLineSelected(yAxis))
        rect->setRangeDrag(yAxis->orientation());
    else
        rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    rebuildZoomDragAxes();
}

void QbrCustomPlot::onMouseWheel()
{
    QCPAxisRect* rect = axisRect(0);
    if (!rect)
        return;
    if (axisLineSelected(xAxis))
        rect->setRangeZoom(xAxis->orientation());
    else if (axisLineSelected(yAxis))
        rect->setRangeZoom(yAxis->orientation());
    else
        rect->setRangeZoom(Qt::Vertical);
    rebuildZoomDragAxes();
}

void QbrCustomPlot::rebuildZoomDragAxes()
{
    QCPAxisRect* rect = axisRect(0);
    if (!rect)
        return;
    QList<QCPAxis*> h, v, hs, vs;
    for (int i = 0; i < graphCount(); ++i) {
        QCPGraph* g = graph(i);
        QCPAxis* valueAxis = g->valueAxis();
        appendOnce(h, xAxis);
        v.append(valueAxis);
        bool selected = false;
        if (mOnlyDragYAxis) {
            selected = axisLineSelected(valueAxis);
        } else {
            QCPPlottableLegendItem* item = legend ? legend->itemWithPlottable(g) : nullptr;
            const QCPAxis::SelectableParts parts = valueAxis ? valueAxis->selectedParts() : QCPAxis::spNone;
            selected = (item && item->selected()) || !g->selection().isEmpty()
                || (parts & (QCPAxis::spAxis | QCPAxis::spTickLabels | QCPAxis::spAxisLabel));
        }
        if (selected) {
            appendOnce(hs, xAxis);
            vs.append(valueAxis);
        }
    }
    rect->setRangeZoomAxes(QList<QCPAxis*>(), QList<QCPAxis*>());
    rect->setRangeDragAxes(QList<QCPAxis*>(), QList<QCPAxis*>());
    const bool anySelected = !vs.isEmpty();
    if (anySelected) {
        if (mSelectZoom)
            rect->setRangeZoomAxes(h, v);
        else
            rect->setRangeZoomAxes(hs, vs);
        rect->setRangeDragAxes(hs, vs);
        if (mOnlyDragYAxis && axisLineSelected(yAxis))
            rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        return;
    }
    if (!mOnlyDragYAxis) {
        rect->setRangeZoomAxes(h, v);
        rect->setRangeDragAxes(h, v);
        return;
    }
    if (mSelectZoom) {
        rect->setRangeZoomAxes(h, v);
    } else {
        rect->setRangeZoom(Qt::Horizontal);
        rect->setRangeZoomAxes({xAxis}, QList<QCPAxis*>());
    }
    rect->setRangeDragAxes({xAxis}, QList<QCPAxis*>());
}

// ---- mouse handling ----

void QbrCustomPlot::mousePressEvent(QMouseEvent* event)
{
    // The stock library starts a rubber band on every press while its
    // selection-rectangle mode is zoom. Here the middle button always draws
    // one and the left button only in select-zoom mode; every other press is
    // handled as an ordinary press (forwarded, dragging, selecting).
    if (startAxisCursorDrag(event))
        return;
    const bool band = event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && mSelectZoom);
    setSelectionRectMode(band ? QCP::srmZoom : QCP::srmNone);
    QCustomPlot::mousePressEvent(event);
}

void QbrCustomPlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (mAxisCursorDragMode != 0 && event->button() == Qt::LeftButton) {
        mAxisCursorDragMode = 0;
        updateAxisCursorHoverCursor(event);
        event->accept();
        return;
    }
    QCustomPlot::mouseReleaseEvent(event);
}

void QbrCustomPlot::mouseDoubleClickEvent(QMouseEvent* event)
{
    QCustomPlot::mouseDoubleClickEvent(event);
    if (mSelectZoom)
        emit selectZoomRestoreAxis();
}

void QbrCustomPlot::mouseMoveEvent(QMouseEvent* event)
{
    if (mAxisCursorDragMode != 0) {
        processAxisCursorDrag(event->localPos().toPoint());
        updateAxisCursorHoverCursor(event);
        event->accept();
        return;
    }
    QCustomPlot::mouseMoveEvent(event);
    mMouseX = qRound(event->localPos().x());
    mMouseY = qRound(event->localPos().y());
    trackMouse();
    updateAxisCursorHoverCursor(event);
}

void QbrCustomPlot::processRectZoom(QRect rect, QMouseEvent* event)
{
    const QRect band = rect.normalized();
    const QRect dataArea = QRect(QPoint(int(xAxis->coordToPixel(xAxis->range().lower)),
                                        int(yAxis->coordToPixel(yAxis->range().upper))),
                                 QPoint(int(xAxis->coordToPixel(xAxis->range().upper)),
                                        int(yAxis->coordToPixel(yAxis->range().lower))))
                               .normalized();
    const QRect common = band.intersected(dataArea);
    if (!common.isEmpty() && common.right() - common.left() > 28 && common.bottom() - common.top() > 28) {
        QCustomPlot::processRectZoom(band, event);
        return;
    }
    replot(rpQueuedReplot); // the band must disappear all the same
}

void QbrCustomPlot::enterEvent(QEvent* event)
{
    if (cursor().shape() != Qt::ArrowCursor)
        setCursor(Qt::ArrowCursor);
    QCustomPlot::enterEvent(event);
    emit enterLeaveWidget(true);
}

void QbrCustomPlot::leaveEvent(QEvent* event)
{
    restoreAxisCursorHoverCursor();
    if (mMultiChannelTracer && mMultiChannelTracer->isVisible())
        mMultiChannelTracer->setVisible(false);
    QCustomPlot::leaveEvent(event);
    emit enterLeaveWidget(false);
}

// ---- data tracking ----

QbrCustomPlot::Nearest QbrCustomPlot::findNearest(double mouseKey, QVector<ChannelTracerTipsInfo>& records) const
{
    Nearest best;
    double bestDistance = 0;
    for (int i = 0; i < graphCount(); ++i) {
        QCPGraph* g = graph(i);
        if (!g->visible() || g->data()->isEmpty())
            continue;
        const auto it = g->data()->findBegin(mouseKey, true);
        const double dx = g->keyAxis()->coordToPixel(it->key) - mMouseX;
        const double dy = g->valueAxis()->coordToPixel(it->value) - mMouseY;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (best.graph < 0 || distance < bestDistance) {
            best.graph = i;
            best.key = it->key;
            best.value = it->value;
            bestDistance = distance;
        }
        ChannelTracerTipsInfo record;
        record.name = g->name();
        record.value = it->value;
        record.valueAxis = g->valueAxis();
        record.color = g->pen().color();
        const auto tips = mChannelTipsInfo.constFind(g->name().toUpper());
        if (tips != mChannelTipsInfo.constEnd()) {
            record.unit = tips->unit;
            record.decimals = tips->decimals;
        }
        records.append(record);
    }
    return best;
}

void QbrCustomPlot::ensureTraceLine()
{
    if (!mTraceLine)
        mTraceLine = new QbrTraceLine(this, QbrTraceLine::CrossLine, nullptr);
}

void QbrCustomPlot::trackMouse()
{
    if (!mShowDataTrace || !hasVisibleGraphWithData()) {
        if (mMultiChannelTracer && mMultiChannelTracer->isVisible()) {
            mMultiChannelTracer->setVisible(false);
            replot(rpQueuedReplot);
        }
        return;
    }
    const double mouseKey = xAxis->pixelToCoord(mMouseX);
    const double mouseValue = yAxis->pixelToCoord(mMouseY);
    QVector<ChannelTracerTipsInfo> records;
    const Nearest best = findNearest(mouseKey, records);
    QCPGraph* bestGraph = graph(best.graph);
    const QPen pen = bestGraph->pen();
    if (mDataTracer) {
        mDataTracer->setPen(pen);
        mDataTracer->setBrush(Qt::NoBrush);
        mDataTracer->setLabelPen(pen);
    }
    if (mTraceLine) {
        mTraceLine->setPen(pen);
        mTraceLine->setBrush(Qt::NoBrush);
        mTraceLine->setLabelPen(pen);
    }
    if (mSpectAndPhase) {
        ensureTraceLine();
        mTraceLine->updateDotLinePosition(best.key, 0, best.value, bestGraph->keyAxis(), bestGraph->valueAxis());
        mTraceLine->setVisible(true);
        emit syncDataTraceSignal(best.graph, getDataIndex(best.graph, best.key));
    } else {
        if (!mMultiChannelTracer)
            mMultiChannelTracer = new QbrMultiChannelTracer(this, this);
        const bool shown =
            mMultiChannelTracer->updatePosition(best.key, mouseKey, mouseValue, bestGraph->keyAxis(), yAxis, records);
        mMultiChannelTracer->setVisible(shown);
    }
    replot(rpQueuedReplot);
}

void QbrCustomPlot::updateMultiChannelTracer()
{
    if (!mMultiChannelTracer || !mMultiChannelTracer->isVisible() || !hasVisibleGraphWithData())
        return;
    const double mouseKey = xAxis->pixelToCoord(mMouseX);
    const double mouseValue = yAxis->pixelToCoord(mMouseY);
    QVector<ChannelTracerTipsInfo> records;
    const Nearest best = findNearest(mouseKey, records);
    const bool shown = mMultiChannelTracer->updatePosition(best.key, mouseKey, mouseValue,
                                                           graph(best.graph)->keyAxis(), yAxis, records);
    mMultiChannelTracer->setVisible(shown);
    replot(rpQueuedReplot);
}

void QbrCustomPlot::syncDataTraceSlot(int targetIndex, int dataIndex)
{
    if (targetIndex < 0 || targetIndex >= graphCount())
        return;
    QCPGraph* g = graph(targetIndex);
    if (dataIndex < 0 || dataIndex >= g->dataCount())
        return;
    if (mSpectAndPhase) {
        ensureTraceLine();
        const auto it = g->data()->at(dataIndex);
        mTraceLine->updateDotLinePosition(it->key, 0, it->value, g->keyAxis(), g->valueAxis());
        mTraceLine->setVisible(true);
        mTraceLine->setPen(g->pen());
        mTraceLine->setBrush(Qt::NoBrush);
        mTraceLine->setLabelPen(g->pen());
    }
    replot(rpQueuedReplot);
}

void QbrCustomPlot::syncShowDataTraceSlot(bool show)
{
    if (show == mShowDataTrace)
        return;
    showTracer(show, true);
    replot(rpQueuedReplot);
}

// ---- trigger marker ----

void QbrCustomPlot::showTriggerPosLine(bool show, int index)
{
    if (!mTriggerLine) {
        mTriggerLine = new QCPItemLine(this);
        mTriggerLine->setLayer(QStringLiteral("overlay"));
        mTriggerLine->setPen(QPen(QBrush(Qt::blue), 2.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        const QCPLineEnding arrow(QCPLineEnding::esSpikeArrow, 8, 10, false);
        mTriggerLine->setHead(arrow);
        mTriggerLine->setTail(arrow);
        mTriggerLine->setVisible(false);
    }
    if (!mTriggerLabel) {
        mTriggerLabel = new QCPItemText(this);
        mTriggerLabel->setLayer(QStringLiteral("overlay"));
        mTriggerLabel->setColor(Qt::blue);
        mTriggerLabel->setPadding(QMargins(3, 3, 3, 3));
        mTriggerLabel->setText(tr("Trigger position"));
        const QFontMetrics metrics(mTriggerLabel->font());
        mTriggerLabelWidth = metrics.horizontalAdvance(mTriggerLabel->text());
        mTriggerLabelHeight = metrics.height();
        mTriggerLabel->setVisible(false);
    }
    const bool wasVisible = mTriggerLine->visible();
    if (show && graphCount() > 0 && index >= 0 && index < graph(0)->dataCount()) {
        const double x = graph(0)->data()->at(index)->key;
        qDebug() << "triggerPos x:" << x;
        mTriggerLine->start->setCoords(x, yAxis->range().lower);
        mTriggerLine->end->setCoords(x, yAxis->range().upper);
        placeTriggerLabel();
    }
    mTriggerLine->setVisible(show);
    mTriggerLabel->setVisible(show);
    if (wasVisible != show)
        replot(rpRefreshHint);
}

void QbrCustomPlot::placeTriggerLabel()
{
    if (!mTriggerLabel || !mTriggerLine)
        return;
    const QMargins pad = mTriggerLabel->padding();
    const double px = xAxis->coordToPixel(mTriggerLine->end->coords().x()) + mTriggerLabelWidth / 2.0 + pad.left()
        + pad.right() + 5;
    const double py = yAxis->coordToPixel(mTriggerLine->end->coords().y()) + mTriggerLabelHeight / 2.0 + pad.top()
        + pad.bottom() + 5;
    mTriggerLabel->position->setCoords(xAxis->pixelToCoord(px), yAxis->pixelToCoord(py));
}

void QbrCustomPlot::updateTriggerPosLine()
{
    if (!mTriggerLine || !mTriggerLine->visible())
        return;
    const double x = mTriggerLine->start->coords().x();
    mTriggerLine->start->setCoords(x, yAxis->range().lower);
    mTriggerLine->end->setCoords(x, yAxis->range().upper);
    placeTriggerLabel();
    replot(rpRefreshHint);
}
