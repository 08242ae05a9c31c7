// The interactive layer of the oscilloscope plot widget: the measuring
// cursors and their sliders, data tracking, zoom restore, axis lock and
// wheel zoom, the visible time range, the visibility actions, the context
// menu and the X and Y range dialogs.

#include "oscilloscopewidget.h"

#include "channelmanager.h"
#include "devresource.h"
#include "oscilloscopewidgetui.h"
#include "qdoublerangeslider.h"
#include "rangedialog.h"
#include "scopeaxisfit.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace TarselMonitor {

// ---- cursors ----

void OscilloscopeWidget::setupRangeSlider()
{
    yCursorSlider = new QDoubleRangeSlider(QDoubleRangeSlider::Vertical, this);
    yCursorSlider->setObjectName(QStringLiteral("v double_range_slider"));
    ui->vSliderLayout->addWidget(yCursorSlider);
    yCursorSlider->hide();
    connect(yCursorSlider, &QDoubleRangeSlider::onRangeChanged, this, &OscilloscopeWidget::onSliderRangeChanged);

    xCursorSlider = new QDoubleRangeSlider(QDoubleRangeSlider::Horizontal, this);
    xCursorSlider->setObjectName(QStringLiteral("v double_range_slider"));
    ui->hSliderLayout->addWidget(xCursorSlider);
    xCursorSlider->hide();
    connect(xCursorSlider, &QDoubleRangeSlider::onRangeChanged, this, &OscilloscopeWidget::onSliderRangeChanged);
}

void OscilloscopeWidget::setXCursor(bool show)
{
    xCursorShown = show;
    ui->widgetCurve->showXAxisCursor(show);
    placeCursorSlider(true);
    emit updateCursorInfoSignal(1);
}

void OscilloscopeWidget::setYCursor(bool show)
{
    yCursorShown = show;
    ui->widgetCurve->showYAxisCursor(show);
    placeCursorSlider(false);
    emit updateCursorInfoSignal(0);
}

bool OscilloscopeWidget::placeCursorSlider(bool vertical)
{
    // The sliders keep the cursor lines as ratios of the plot's size.
    QbrCustomPlot* plot = ui->widgetCurve;
    const double length = vertical ? plot->width() : plot->height();
    if (length <= 0)
        return false;
    QDoubleRangeSlider* slider = vertical ? xCursorSlider : yCursorSlider;
    slider->SetHeadRatio(float((vertical ? plot->vLine1Position() : plot->hLine1Position()) / length));
    slider->SetTailRatio(float((vertical ? plot->vLine2Position() : plot->hLine2Position()) / length));
    return true;
}

void OscilloscopeWidget::onSliderRangeChanged(int type, int index, float headRatio, float tailRatio)
{
    Q_UNUSED(index);
    QbrCustomPlot* plot = ui->widgetCurve;
    if (type == 1) {
        plot->updateXAxisCursor(double(headRatio) * plot->width(), double(tailRatio) * plot->width());
        emit updateCursorInfoSignal(1);
    } else if (type == 0) {
        plot->updateYAxisCursor(double(headRatio) * plot->height(), double(tailRatio) * plot->height());
        emit updateCursorInfoSignal(0);
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::syncSlidersToCursors(bool xShown, bool yShown)
{
    if (xShown && placeCursorSlider(true))
        emit updateCursorInfoSignal(1);
    if (yShown && placeCursorSlider(false))
        emit updateCursorInfoSignal(0);
}

void OscilloscopeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QbrCustomPlot* plot = ui->widgetCurve;
    const bool xShown = plot->getXCursor();
    const bool yShown = plot->getYCursor();
    if (!xShown && !yShown)
        return;
    // After the layout has given the plot its new size.
    const QPointer<OscilloscopeWidget> self(this);
    QTimer::singleShot(0, this, [self, xShown, yShown] {
        if (self)
            self->syncSlidersToCursors(xShown, yShown);
    });
}

// ---- tracking ----

void OscilloscopeWidget::setTracked(bool on)
{
    tracked = on;
    QbrCustomPlot* plot = ui->widgetCurve;
    plot->showTracer(on, !on);
    plot->setSpectAndPhaseFlag(false);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::onEnterLeaveWidget(bool in)
{
    QbrCustomPlot* plot = ui->widgetCurve;
    const bool before = plot->isShowDataTrace();
    const bool now = in && tracked;
    plot->showTracer(now, true);
    if (before != now)
        plot->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::updateXAxisTracker(QCPRange range)
{
    Q_UNUSED(range);
    QbrCustomPlot* plot = ui->widgetCurve;
    plot->updateTextXAxisTracer();
    plot->updateTriggerPosLine();
    plot->updateMultiChannelTracer();
    emit updateCursorInfoSignal(1);
}

void OscilloscopeWidget::updateYAxisTracker(QCPRange range)
{
    Q_UNUSED(range);
    QbrCustomPlot* plot = ui->widgetCurve;
    plot->updateTextYAxisTracer();
    plot->updateTriggerPosLine();
    emit updateCursorInfoSignal(0);
}

void OscilloscopeWidget::cursorRefresh()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (xCursorShown)
        plot->updateTextXAxisTracer();
    if (yCursorShown) {
        plot->updateTextYAxisTracer();
        plot->updatePosYAxisTracer();
    }
    emitCursorInfoIfCursorsShown();
}

// ---- zoom and lock ----

void OscilloscopeWidget::setSelectZoom(bool on)
{
    ui->widgetCurve->setSelectZoom(on);
}

void OscilloscopeWidget::onSelectZoomRestoreAxis()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (plot->graphCount() == 0 || plot->graph(0)->data()->isEmpty())
        return;
    const QSharedPointer<QCPGraphDataContainer> data = plot->graph(0)->data();
    const double first = data->constBegin()->key;
    const double last = (data->constEnd() - 1)->key;
    const QCPRange view = plot->xAxis->range();
    const QCPRange range = ScopeAxisFit::zoomRestoreRange(first, last, view.lower, view.upper);
    plot->xAxis->setRange(range.lower, range.size(), Qt::AlignLeft);
    refitByAdaptType();
}

void OscilloscopeWidget::setLockForY(bool lock)
{
    if (QCPAxisRect* rect = ui->widgetCurve->axisRect(0)) {
        const Qt::Orientations orientations = lock ? Qt::Orientations() : (Qt::Horizontal | Qt::Vertical);
        rect->setRangeDrag(orientations);
        rect->setRangeZoom(orientations);
    }
}

bool OscilloscopeWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->widgetCurve && event->type() == QEvent::Wheel && singleYAxisMode
        && ui->widgetCurve->interactions().testFlag(QCP::iRangeZoom)) {
        if (singleModeWheel(static_cast<QWheelEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool OscilloscopeWidget::singleModeWheel(QWheelEvent* event)
{
    QbrCustomPlot* plot = ui->widgetCurve;
    QCPAxisRect* rect = plot->axisRect(0);
    if (!rect)
        return false;
    const QPointF pos = event->position();
    const double steps = event->angleDelta().y() / 120.0;
    const double hFactor = std::pow(rect->rangeZoomFactor(Qt::Horizontal), steps);
    const double vFactor = std::pow(rect->rangeZoomFactor(Qt::Vertical), steps);
    auto zoomX = [&] {
        plot->xAxis->scaleRange(hFactor, plot->xAxis->pixelToCoord(pos.x()));
        plot->xAxis2->setRange(plot->xAxis->range());
        plot->replot(QCustomPlot::rpQueuedReplot);
    };
    if (plot->yAxis2 && plot->yAxis2->selectTest(pos, false) >= 0)
        return false;
    if (plot->xAxis->selectTest(pos, false) >= 0 || (plot->xAxis2 && plot->xAxis2->selectTest(pos, false) >= 0)) {
        zoomX();
        return true;
    }
    const QList<QCPAxis*> axes = leftAxes();
    for (QCPAxis* axis : axes) {
        if (axis->visible() && axis->selectTest(pos, false) >= 0) {
            axis->scaleRange(vFactor, axis->pixelToCoord(pos.y()));
            plot->replot(QCustomPlot::rpQueuedReplot);
            return true;
        }
    }
    if (rect->rect().contains(pos.toPoint())) {
        for (QCPAxis* axis : axes)
            axis->scaleRange(vFactor, axis->pixelToCoord(pos.y()));
        zoomX();
        return true;
    }
    return false;
}

// ---- visible time range ----

void OscilloscopeWidget::setVisualTimeRange(double span)
{
    dXNum = span;
    QbrCustomPlot* plot = ui->widgetCurve;
    double first = 0, last = span;
    if (plot->graphCount() > 0 && !plot->graph(0)->data()->isEmpty()) {
        const QSharedPointer<QCPGraphDataContainer> data = plot->graph(0)->data();
        first = data->constBegin()->key;
        last = (data->constEnd() - 1)->key;
    }
    plot->xAxis->setRange(ScopeAxisFit::visualTimeRange(span, first, last));
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::setShowRange(QCPRange range)
{
    const double span = range.upper - range.lower;
    if (channelManager) {
        if (channelManager->bFileResource())
            return;
        channelManager->setShowTime(span);
    }
    emit xNumChanged(span);
}

// ---- visibility actions ----

void OscilloscopeWidget::visibleGraph()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const bool visible = action->data().toBool();
    for (QCPGraph* graph : selectedGraphs()) {
        setGraphAndAxisVisible(graph, visible);
        const int id = channelIdOfGraph(graph);
        if (id != -1)
            emit showGraphSignal(id, visible);
    }
    cursorRefresh();
    if (xyAdaptType == 4)
        setFlatForY();
    if (singleYAxisMode) {
        enforceSingleGraphSelection();
        reselectFirstVisibleGraphForSingleYAxisMode();
    } else {
        ui->widgetCurve->replot(QCustomPlot::rpImmediateRefresh);
    }
}

void OscilloscopeWidget::showGraphSlot(int channel, bool visible)
{
    const QSharedPointer<Channel> entry = mapSelectChannels.value(channel);
    if (entry && entry->Graph() && entry->Graph()->visible() != visible) {
        setGraphAndAxisVisible(entry->Graph().data(), visible);
        cursorRefresh();
        if (xyAdaptType == 4)
            setFlatForY();
        ui->widgetCurve->replot(QCustomPlot::rpImmediateRefresh);
    }
    if (singleYAxisMode) {
        enforceSingleGraphSelection();
        reselectFirstVisibleGraphForSingleYAxisMode();
    }
}

void OscilloscopeWidget::visibleYAxis()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const bool visible = action->data().toBool();
    QbrCustomPlot* plot = ui->widgetCurve;
    for (QCPGraph* graph : selectedGraphs()) {
        QCPAxis* axis = graph->valueAxis();
        if (!axis)
            continue;
        axis->setVisible(visible);
        if (axis == plot->yAxis) {
            plot->yAxis2->grid()->setVisible(false);
            if (!visible)
                plot->yAxis2->grid()->setSubGridVisible(false);
        }
    }
    cursorRefresh();
    plot->replot(QCustomPlot::rpImmediateRefresh);
}

void OscilloscopeWidget::visibleLegend()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    ui->widgetCurve->legend->setVisible(action->data().toBool());
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::moveLegend()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    bool ok = false;
    const int alignment = action->data().toInt(&ok);
    if (!ok)
        return;
    if (QCPAxisRect* rect = ui->widgetCurve->axisRect(0))
        rect->insetLayout()->setInsetAlignment(0, Qt::Alignment(alignment));
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

// ---- context menu ----

QCPGraph* OscilloscopeWidget::firstDataSelectedGraph() const
{
    QbrCustomPlot* plot = ui->widgetCurve;
    for (int i = 0; i < plot->graphCount(); ++i) {
        if (!plot->graph(i)->selection().isEmpty())
            return plot->graph(i);
    }
    return nullptr;
}

QMenu* OscilloscopeWidget::buildContextMenu(const QPoint& pos)
{
    QbrCustomPlot* plot = ui->widgetCurve;
    auto* menu = new QMenu(this);
    QCPGraph* selected = hasGraphSelected ? firstDataSelectedGraph() : nullptr;
    auto addAction = [this, menu](const QString& text, const QVariant& data, void (OscilloscopeWidget::*slot)()) {
        QAction* action = menu->addAction(text, this, slot);
        action->setData(data);
        return action;
    };
    auto addYAxisEntry = [&] {
        if (selected && !singleYAxisMode) {
            const bool shown = selected->valueAxis() && selected->valueAxis()->visible();
            addAction(shown ? tr("Hide selected Y-Axis") : tr("Show selected Y-Axis"), !shown,
                      &OscilloscopeWidget::visibleYAxis);
        }
    };
    auto addGraphEntry = [&] {
        if (selected) {
            const bool shown = selected->visible();
            addAction(shown ? tr("Hide selected graph") : tr("Show selected graph"), !shown,
                      &OscilloscopeWidget::visibleGraph);
        }
    };

    if (plot->legend && plot->legend->selectTest(pos, false) >= 0) {
        addAction(tr("Move to top left"), int(Qt::AlignTop | Qt::AlignLeft), &OscilloscopeWidget::moveLegend);
        addAction(tr("Move to upper middle"), int(Qt::AlignTop | Qt::AlignHCenter), &OscilloscopeWidget::moveLegend);
        addAction(tr("Move to top right"), int(Qt::AlignTop | Qt::AlignRight), &OscilloscopeWidget::moveLegend);
        addAction(tr("Move to bottom right"), int(Qt::AlignBottom | Qt::AlignRight),
                  &OscilloscopeWidget::moveLegend);
        addAction(tr("Move to bottom left"), int(Qt::AlignBottom | Qt::AlignLeft), &OscilloscopeWidget::moveLegend);
        if (selected)
            menu->addSeparator();
        addYAxisEntry();
        addGraphEntry();
        return menu;
    }

    if (traceRunning && devResource && !devResource->isTriggerScope())
        addAction(paused ? tr("Continue") : tr("Pause"), paused, &OscilloscopeWidget::pauseStart);
    menu->addAction(tr("Delete all data"), this, &OscilloscopeWidget::removeGraphsData);
    if (!traceRunning)
        menu->addAction(tr("Delete all graphs"), this, &OscilloscopeWidget::removeAllGraphs);
    const bool legendShown = plot->legend && plot->legend->visible();
    addAction(legendShown ? tr("Hide legend") : tr("Show legend"), !legendShown, &OscilloscopeWidget::visibleLegend);
    addYAxisEntry();
    addGraphEntry();
    menu->addSeparator();
    QMenu* modes = menu->addMenu(tr("Y-Axis display mode"));
    auto* group = new QActionGroup(modes);
    group->setExclusive(true);
    QAction* multi = modes->addAction(tr("Multiple Y-Axis display"), this, &OscilloscopeWidget::onYAxisDisplayModeMulti);
    QAction* single = modes->addAction(tr("Single Y-Axis display"), this, &OscilloscopeWidget::onYAxisDisplayModeSingle);
    for (QAction* action : {multi, single}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    multi->setChecked(!singleYAxisMode);
    single->setChecked(singleYAxisMode);
    if (hasGraphSelected) {
        menu->addAction(tr("Y Adaptive"), this, &OscilloscopeWidget::setGraphYAxisAdapt);
        menu->addAction(tr("Y Range"), this, &OscilloscopeWidget::setGraphYRange);
    }
    menu->addAction(tr("X Range"), this, &OscilloscopeWidget::setGraphXRange);
    menu->addSeparator();
    menu->addAction(tr("Set graphic line width"), this, &OscilloscopeWidget::setLineWidth);
    menu->addAction(tr("Show lissajous Figure"), this, &OscilloscopeWidget::showLissajousDockWidgetSignal);
    return menu;
}

void OscilloscopeWidget::contextMenuRequest(QPoint pos)
{
    QMenu* menu = buildContextMenu(pos);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ui->widgetCurve->mapToGlobal(pos));
}

// ---- range dialogs ----

void OscilloscopeWidget::setGraphYRange()
{
    if (!qobject_cast<QAction*>(sender()))
        return;
    QbrCustomPlot* plot = ui->widgetCurve;
    const QList<QCPGraph*> graphs = graphsToSetRangeFor();
    if (!graphs.isEmpty() && graphs.first()->valueAxis()) {
        RangeDialog dialog(this);
        dialog.setWindowTitle(tr("Y Range"));
        const QCPRange current = graphs.first()->valueAxis()->range();
        dialog.setRangeDefault(current.lower, current.upper);
        if (m_prompts.runDialog(&dialog) != QDialog::Accepted)
            return;
        double min = 0, max = 0;
        dialog.getNewRanger(min, max);
        for (QCPGraph* graph : graphs) {
            if (graph->valueAxis())
                graph->valueAxis()->setRange(min, max);
        }
    }
    if (yCursorShown) {
        plot->updateTextYAxisTracer();
        plot->updatePosYAxisTracer();
    }
    plot->replot(QCustomPlot::rpImmediateRefresh);
}

void OscilloscopeWidget::setGraphXRange()
{
    if (!qobject_cast<QAction*>(sender()))
        return;
    QbrCustomPlot* plot = ui->widgetCurve;
    if (plot->graphCount() == 0 || !plot->graph(0)->keyAxis())
        return;
    QCPAxis* keyAxis = plot->graph(0)->keyAxis();
    RangeDialog dialog(this);
    dialog.setWindowTitle(tr("X Range"));
    dialog.setRangeDefault(keyAxis->range().lower, keyAxis->range().upper);
    if (m_prompts.runDialog(&dialog) != QDialog::Accepted)
        return;
    double min = 0, max = 0;
    dialog.getNewRanger(min, max);
    keyAxis->setRange(min, max);
    if (xCursorShown)
        plot->updateTextXAxisTracer();
    plot->replot(QCustomPlot::rpImmediateRefresh);
}

} // namespace TarselMonitor
