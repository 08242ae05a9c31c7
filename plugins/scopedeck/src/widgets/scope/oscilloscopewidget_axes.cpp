// The value axes of the oscilloscope plot widget: the one-axis-per-channel
// and the single-axis display modes with their selection discipline, the
// justify, sync and flat fittings, the text ticks of synced axes, the range
// coupling of grouped axes and the grid switches.

#include "oscilloscopewidget.h"

#include "base/checkopenglcontextsupportmanager.h"
#include "base/qsingleton.h"
#include "channelmanager.h"
#include "oscilloscopewidgetui.h"
#include "scopeaxisfit.h"

#include <QAction>
#include <QDebug>

#include <cmath>

namespace TarselMonitor {

namespace {

bool isSelectedAxis(const QCPAxis* axis)
{
    return axis && (axis->selectedParts() & (QCPAxis::spAxis | QCPAxis::spTickLabels));
}

bool hasTextTicker(const QCPAxis* axis)
{
    return axis && !qSharedPointerDynamicCast<QCPAxisTickerText>(axis->ticker()).isNull();
}

void giveTextTicker(QCPAxis* axis)
{
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    ticker->setSubTickCount(4);
    ticker->setTickStepStrategy(QCPAxisTicker::tssMeetTickCount);
    axis->setTicker(ticker);
}

} // namespace

QList<QCPAxis*> OscilloscopeWidget::leftAxes() const
{
    QCPAxisRect* rect = ui->widgetCurve->axisRect(0);
    return rect ? rect->axes(QCPAxis::atLeft) : QList<QCPAxis*>();
}

// ---- lookups ----

int OscilloscopeWidget::getGraphGroupID(QPointer<QCPGraph> graph) const
{
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel && channel->Graph().data() == graph.data())
            return channel->groupID();
    }
    return -1;
}

int OscilloscopeWidget::getYAxisGroupID(QPointer<QCPAxis> axis) const
{
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel && channel->yAxis().data() == axis.data())
            return channel->groupID();
    }
    return -1;
}

QList<QPointer<QCPAxis>> OscilloscopeWidget::getYAxisByGroupID(int group) const
{
    QList<QPointer<QCPAxis>> axes;
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel && channel->groupID() == group)
            axes.append(channel->yAxis());
    }
    return axes;
}

int OscilloscopeWidget::channelIdOfGraph(QCPGraph* graph) const
{
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel && graph && channel->Graph().data() == graph)
            return channel->nId();
    }
    return -1;
}

bool OscilloscopeWidget::isGraphSelected(QCPGraph* graph) const
{
    QCPLegend* legend = ui->widgetCurve->legend;
    QCPPlottableLegendItem* item = legend ? legend->itemWithPlottable(graph) : nullptr;
    if (!item)
        return false;
    return item->selected() || !graph->selection().isEmpty();
}

QList<QCPGraph*> OscilloscopeWidget::selectedGraphs() const
{
    QList<QCPGraph*> graphs;
    QbrCustomPlot* plot = ui->widgetCurve;
    for (int i = 0; i < plot->graphCount(); ++i) {
        if (isGraphSelected(plot->graph(i)))
            graphs.append(plot->graph(i));
    }
    return graphs;
}

// ---- display modes ----

void OscilloscopeWidget::updateGraphSelectionInteractions()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (singleYAxisMode) {
        plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectLegend);
        plot->setMultiSelectModifier(Qt::NoModifier);
    } else {
        plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iMultiSelect | QCP::iSelectPlottables
                              | QCP::iSelectAxes | QCP::iSelectLegend);
        plot->setMultiSelectModifier(Qt::ControlModifier);
    }
}

void OscilloscopeWidget::setGraphAndAxisVisible(QCPGraph* graph, bool visible)
{
    if (QCPAxis* axis = graph->valueAxis())
        axis->setVisible(visible);
    graph->setVisible(visible);
}

void OscilloscopeWidget::showAllGraphs()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        setGraphAndAxisVisible(graph, true);
        const int id = channelIdOfGraph(graph);
        if (id != -1)
            emit showGraphSignal(id, true);
    }
}

void OscilloscopeWidget::onYAxisDisplayModeSingle()
{
    if (singleYAxisMode)
        return;
    singleYAxisMode = true;
    updateGraphSelectionInteractions();
    QbrCustomPlot* plot = ui->widgetCurve;
    showAllGraphs();
    refitByAdaptType();
    clearAxisSelectionState();
    if (plotTitle) {
        plotTitle->setSelectable(false);
        plotTitle->setSelected(false);
    }
    enforceSingleGraphSelection();
    if (plot->legend)
        applySingleYAxisPinnedGraphFallback();
}

void OscilloscopeWidget::onYAxisDisplayModeMulti()
{
    if (!singleYAxisMode)
        return;
    singleYAxisMode = false;
    pinnedGraph = nullptr;
    updateGraphSelectionInteractions();
    showAllGraphs();
    refitByAdaptType();
    applyYAxisDisplayMode();
    if (plotTitle) {
        plotTitle->setSelectable(true);
        plotTitle->setSelected(false);
    }
    replotAfterYAxisVisibilityChange(true);
}

void OscilloscopeWidget::refitByAdaptType()
{
    if (xyAdaptType == 2)
        setSyncForY();
    else if (xyAdaptType == 4)
        setFlatForY();
    else
        setJustifyForY();
}

void OscilloscopeWidget::applyYAxisDisplayMode()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (!plot->axisRect(0))
        return;
    QCPAxis* mirror = plot->yAxis2;
    const QList<QCPAxis*> axes = leftAxes();
    if (singleYAxisMode) {
        QCPAxis* target = valueAxisForSingleYAxisDisplay();
        if (!target)
            target = plot->yAxis;
        for (QCPAxis* axis : axes) {
            const bool isTarget = axis == target;
            axis->setVisible(isTarget);
            axis->grid()->setVisible(isTarget && yGridEnabled);
            disconnect(axis, SIGNAL(rangeChanged(QCPRange)), mirror, SLOT(setRange(QCPRange)));
            if (isTarget) {
                mirror->setRange(axis->range());
                connect(axis, SIGNAL(rangeChanged(QCPRange)), mirror, SLOT(setRange(QCPRange)),
                        Qt::UniqueConnection);
            }
        }
        return;
    }
    for (QCPAxis* axis : axes) {
        axis->grid()->setVisible(axis == plot->yAxis && yGridEnabled);
        disconnect(axis, SIGNAL(rangeChanged(QCPRange)), mirror, SLOT(setRange(QCPRange)));
    }
    connect(plot->yAxis, SIGNAL(rangeChanged(QCPRange)), mirror, SLOT(setRange(QCPRange)), Qt::UniqueConnection);
    mirror->setRange(plot->yAxis->range());
}

QCPAxis* OscilloscopeWidget::valueAxisForSingleYAxisDisplay() const
{
    QbrCustomPlot* plot = ui->widgetCurve;
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        if (graph->visible() && isGraphSelected(graph))
            return graph->valueAxis();
    }
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel && isSelectedAxis(channel->yAxis().data()))
            return channel->yAxis().data();
    }
    for (int i = 0; i < plot->graphCount(); ++i) {
        if (plot->graph(i)->visible())
            return plot->graph(i)->valueAxis();
    }
    if (plot->graphCount() > 0)
        return plot->graph(0)->valueAxis();
    return plot->yAxis;
}

void OscilloscopeWidget::selectWholeGraph(QCPGraph* graph)
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (QCPPlottableLegendItem* item = plot->legend ? plot->legend->itemWithPlottable(graph) : nullptr)
        item->setSelected(true);
    const int width =
        ZELStudio::QSingleton<ZELStudio::CheckOpenGLContextSupportManager>::getInstance()->getOscilloscopeLineWidth();
    graph->selectionDecorator()->setPen(QPen(QBrush(Qt::black), width));
    graph->setSelection(QCPDataSelection(QCPDataRange(0, graph->dataCount())));
    hasGraphSelected = true;
}

void OscilloscopeWidget::selectSingleYAxisGraphExclusive(QCPGraph* graph, bool updatePinned)
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (!singleYAxisMode || !plot->legend)
        return;
    const bool wasBlocked = plot->blockSignals(true);
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* each = plot->graph(i);
        if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(each))
            item->setSelected(false);
        each->setSelection(QCPDataSelection());
    }
    if (graph && graph->visible()) {
        selectWholeGraph(graph);
        if (updatePinned)
            pinnedGraph = graph;
    } else {
        hasGraphSelected = false;
        if (updatePinned)
            pinnedGraph = nullptr;
    }
    plot->blockSignals(wasBlocked);
}

void OscilloscopeWidget::enforceSingleGraphSelection()
{
    if (!singleYAxisMode)
        return;
    QbrCustomPlot* plot = ui->widgetCurve;
    const QList<QCPGraph*> selected = selectedGraphs();
    if (selected.size() > 1) {
        QCPGraph* keeper = nullptr;
        for (QCPGraph* graph : selected) {
            if (graph->visible())
                keeper = graph;
        }
        const bool keeperVisible = keeper != nullptr;
        if (!keeper)
            keeper = selected.last();
        const bool wasBlocked = plot->blockSignals(true);
        for (QCPGraph* graph : selected) {
            if (graph == keeper)
                continue;
            graph->setSelection(QCPDataSelection());
            if (QCPPlottableLegendItem* item = plot->legend ? plot->legend->itemWithPlottable(graph) : nullptr)
                item->setSelected(false);
        }
        plot->blockSignals(wasBlocked);
        if (keeperVisible)
            pinnedGraph = keeper;
    } else if (selected.size() == 1 && selected.first()->visible()) {
        pinnedGraph = selected.first();
    }
}

void OscilloscopeWidget::applySingleYAxisPinnedGraphFallback()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (!singleYAxisMode || !plot->legend)
        return;
    QCPGraph* choice = nullptr;
    if (pinnedGraph && pinnedGraph->visible()) {
        choice = pinnedGraph.data();
    } else {
        for (int i = 0; i < plot->graphCount() && !choice; ++i) {
            if (plot->graph(i)->visible())
                choice = plot->graph(i);
        }
    }
    selectSingleYAxisGraphExclusive(choice, true);
    applyYAxisDisplayMode();
    replotAfterYAxisVisibilityChange(false);
}

void OscilloscopeWidget::reselectFirstVisibleGraphForSingleYAxisMode()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (!singleYAxisMode || !plot->legend)
        return;
    QCPGraph* chosen = nullptr;
    for (QCPGraph* graph : selectedGraphs()) {
        if (graph->visible()) {
            chosen = graph;
            break;
        }
    }
    if (chosen) {
        pinnedGraph = chosen;
    } else {
        QCPGraph* first = nullptr;
        for (int i = 0; i < plot->graphCount() && !first; ++i) {
            if (plot->graph(i)->visible())
                first = plot->graph(i);
        }
        selectSingleYAxisGraphExclusive(first, true);
    }
    applyYAxisDisplayMode();
    replotAfterYAxisVisibilityChange(false);
}

void OscilloscopeWidget::selectionChanged()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (!singleYAxisMode) {
        if (isSelectedAxis(plot->xAxis) || isSelectedAxis(plot->xAxis2)) {
            plot->xAxis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
            plot->xAxis2->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
        }
        if (isSelectedAxis(plot->yAxis))
            plot->yAxis->setSelectedParts(QCPAxis::spAxis | QCPAxis::spTickLabels);
    }
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel && channel->yAxis() && isSelectedAxis(channel->yAxis().data())) {
            hasGraphSelected = true;
            if (singleYAxisMode) {
                applyYAxisDisplayMode();
                replotAfterYAxisVisibilityChange(false);
            }
            return;
        }
    }
    if (singleYAxisMode)
        enforceSingleGraphSelection();
    const QList<QCPGraph*> selected = selectedGraphs();
    if (!selected.isEmpty()) {
        QCPGraph* graph = selected.first();
        selectWholeGraph(graph);
        pinnedGraph = graph;
        if (singleYAxisMode) {
            applyYAxisDisplayMode();
            replotAfterYAxisVisibilityChange(false);
        }
        return;
    }
    if (!singleYAxisMode)
        hasGraphSelected = false;
    else if (plot->legend)
        applySingleYAxisPinnedGraphFallback();
}

void OscilloscopeWidget::clearAxisSelectionState()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    QCPAxisRect* rect = plot->axisRect(0);
    if (!rect)
        return;
    for (QCPAxis* axis : {plot->xAxis, plot->xAxis2, plot->yAxis, plot->yAxis2})
        axis->setSelectedParts(QCPAxis::spNone);
    for (QCPAxis* axis : rect->axes())
        axis->setSelectedParts(QCPAxis::spNone);
}

void OscilloscopeWidget::replotAfterYAxisVisibilityChange(bool immediate)
{
    emitCursorInfoIfCursorsShown();
    ui->widgetCurve->replot(immediate ? QCustomPlot::rpImmediateRefresh : QCustomPlot::rpQueuedReplot);
}

// ---- fitting ----

QMap<int, QList<QCPGraph*>> OscilloscopeWidget::groupBuckets(const GroupSet& groups) const
{
    QMap<int, QList<QCPGraph*>> buckets;
    QbrCustomPlot* plot = ui->widgetCurve;
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph* graph = plot->graph(i);
        const int g = getGraphGroupID(graph);
        if (!groups.empty() && groups.find(QVariant(g)) == groups.end())
            continue;
        buckets[g].append(graph);
    }
    return buckets;
}

bool OscilloscopeWidget::dataExtent(const QList<QCPGraph*>& graphs, double& min, double& max) const
{
    const QCPRange keys = ui->widgetCurve->xAxis->range();
    bool any = false;
    min = max = 0;
    for (QCPGraph* graph : graphs) {
        if (!graph->visible())
            continue;
        bool found = false;
        const QCPRange range = graph->data()->valueRange(found, QCP::sdBoth, keys);
        if (!found)
            continue;
        if (!any) {
            min = range.lower;
            max = range.upper;
            any = true;
        } else {
            min = std::min(min, range.lower);
            max = std::max(max, range.upper);
        }
    }
    return any;
}

void OscilloscopeWidget::fitBuckets(const GroupSet& groups, bool sync)
{
    const QMap<int, QList<QCPGraph*>> buckets = groupBuckets(groups);
    for (auto it = buckets.constBegin(); it != buckets.constEnd(); ++it) {
        for (QCPGraph* graph : it.value()) {
            QCPAxis* axis = graph->valueAxis();
            if (!axis)
                continue;
            if (sync) {
                if (!hasTextTicker(axis))
                    giveTextTicker(axis);
                connect(axis, SIGNAL(rangeChanged(QCPRange)), this, SLOT(updateYAxisTickText(QCPRange)),
                        Qt::UniqueConnection);
            } else if (hasTextTicker(axis)) {
                axis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
            }
        }
        double min = 0, max = 0;
        dataExtent(it.value(), min, max);
        const QCPRange range = sync ? ScopeAxisFit::syncRange(min, max) : ScopeAxisFit::justifyRange(min, max);
        for (QCPGraph* graph : it.value()) {
            if (QCPAxis* axis = graph->valueAxis()) {
                axis->setRange(range);
                // An axis already at the range emits no change: label it here.
                if (sync)
                    updateYAxisTickText(axis, axis->range());
            }
        }
    }
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::setJustifyForY(const GroupSet& groups)
{
    fitBuckets(groups, false);
}

void OscilloscopeWidget::setSyncForY(const GroupSet& groups)
{
    fitBuckets(groups, true);
}

void OscilloscopeWidget::setFlatForY(const GroupSet& groups)
{
    setJustifyForY(groups);
    struct Lane
    {
        QList<QCPGraph*> graphs;
        QList<QCPRange> extents;
    };
    QMap<int, Lane> lanes;
    const QCPRange keys = ui->widgetCurve->xAxis->range();
    const QMap<int, QList<QCPGraph*>> buckets = groupBuckets(groups);
    for (auto it = buckets.constBegin(); it != buckets.constEnd(); ++it) {
        for (QCPGraph* graph : it.value()) {
            if (!graph->visible() || !graph->valueAxis())
                continue;
            bool found = false;
            const QCPRange extent = graph->data()->valueRange(found, QCP::sdBoth, keys);
            if (!found)
                continue;
            lanes[it.key()].graphs.append(graph);
            lanes[it.key()].extents.append(extent);
        }
    }
    const int laneCount = lanes.size();
    if (laneCount < 2)
        return;
    int k = laneCount - 1;
    for (auto it = lanes.constBegin(); it != lanes.constEnd(); ++it, --k) {
        const Lane& lane = it.value();
        for (QCPGraph* graph : lane.graphs)
            disconnect(graph->valueAxis(), SIGNAL(rangeChanged(QCPRange)), this,
                       SLOT(syncYAxisRangeChangedSlot(QCPRange)));
        double bottom = 0, top = 0, e = 0, f = 0;
        for (int i = 0; i < lane.graphs.size(); ++i) {
            QCPAxis* axis = lane.graphs.at(i)->valueAxis();
            const QCPRange extent = lane.extents.at(i);
            const double lowerPixel = axis->coordToPixel(extent.lower);
            const double upperPixel = axis->coordToPixel(extent.upper);
            bottom = i == 0 ? lowerPixel : std::max(bottom, lowerPixel);
            top = i == 0 ? upperPixel : std::min(top, upperPixel);
            e = i == 0 ? extent.lower : std::min(e, extent.lower);
            f = i == 0 ? extent.upper : std::max(f, extent.upper);
        }
        const double graphPixelHeight = std::abs(bottom - top);
        QCPRange united;
        for (int i = 0; i < lane.graphs.size(); ++i) {
            QCPAxis* axis = lane.graphs.at(i)->valueAxis();
            const double totalPixelHeight =
                std::abs(axis->coordToPixel(axis->range().lower) - axis->coordToPixel(axis->range().upper));
            const double regionPixelHeight = totalPixelHeight / laneCount;
            const double scale = regionPixelHeight > 0 ? graphPixelHeight / regionPixelHeight : 0;
            qDebug() << "flat fitting: graphPixelHeight" << graphPixelHeight << "totalPixelHeight"
                     << totalPixelHeight << "regionPixelHeight" << regionPixelHeight << "scale" << scale;
            if (scale > 1)
                axis->scaleRange(scale, axis->range().center());
            united = i == 0 ? axis->range()
                            : QCPRange(std::min(united.lower, axis->range().lower),
                                       std::max(united.upper, axis->range().upper));
        }
        for (QCPGraph* graph : lane.graphs) {
            QCPAxis* axis = graph->valueAxis();
            axis->setRange(united);
            const double pixels =
                std::abs(axis->coordToPixel(axis->range().lower) - axis->coordToPixel(axis->range().upper));
            if (pixels <= 0)
                continue;
            const double s = axis->range().size() / pixels * 3 * 2 * laneCount;
            axis->setRange(axis->range().lower - s, axis->range().upper + s);
            const double v = axis->range().size() / pixels * 3;
            axis->moveRange((axis->range().size() - (f - e + 2 * v)) / 2);
            const double y = axis->range().size() / laneCount;
            axis->moveRange(-k * y);
            if (e == f)
                axis->moveRange(-y / 2);
        }
        for (QCPGraph* graph : lane.graphs)
            connect(graph->valueAxis(), SIGNAL(rangeChanged(QCPRange)), this,
                    SLOT(syncYAxisRangeChangedSlot(QCPRange)), Qt::UniqueConnection);
    }
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::setJustifyForX()
{
    QbrCustomPlot* plot = ui->widgetCurve;
    if (plot->graphCount() == 0)
        return;
    const QSharedPointer<QCPGraphDataContainer> data = plot->graph(0)->data();
    bool haveLower = false, haveUpper = false;
    double lower = 0, upper = 0;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it) {
        if (!std::isnan(it->value)) {
            lower = it->key;
            haveLower = true;
            break;
        }
    }
    for (auto it = data->constEnd(); it != data->constBegin();) {
        --it;
        if (!std::isnan(it->value)) {
            upper = it->key;
            haveUpper = true;
            break;
        }
    }
    if (haveLower && haveUpper)
        plot->xAxis->setRange(lower, upper);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::setDefaultForXY()
{
    setJustifyForX();
    setJustifyForY();
}

void OscilloscopeWidget::onAdaptiveCoordinates()
{
    setDefaultForXY();
}

QList<QCPGraph*> OscilloscopeWidget::graphsToSetRangeFor() const
{
    QList<QCPGraph*> graphs = selectedGraphs();
    for (const QSharedPointer<Channel>& channel : mapSelectChannels) {
        if (channel && channel->Graph() && isSelectedAxis(channel->yAxis().data()))
            graphs.append(channel->Graph().data());
    }
    return graphs;
}

void OscilloscopeWidget::setGraphYAxisAdapt()
{
    if (!qobject_cast<QAction*>(sender()))
        return;
    const QList<QCPGraph*> graphs = graphsToSetRangeFor();
    if (graphs.isEmpty())
        return;
    GroupSet groups;
    for (QCPGraph* graph : graphs)
        groups.insert(QVariant(getGraphGroupID(graph)));
    setJustifyForY(groups);
}

// ---- text ticks and group coupling ----

void OscilloscopeWidget::updateYAxisTickText(QCPAxis* axis, const QCPRange& range)
{
    if (!axis)
        return;
    const QSharedPointer<QCPAxisTickerText> ticker = qSharedPointerDynamicCast<QCPAxisTickerText>(axis->ticker());
    if (!ticker)
        return;
    const ScopeAxisFit::TickTexts texts = ScopeAxisFit::syncTickTexts(range);
    ticker->setTicks(texts.ticks, texts.labels);
    qDebug() << "text ticks of" << axis->label() << range.lower << range.upper;
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::updateYAxisTickText(const QCPRange& range)
{
    if (auto* axis = qobject_cast<QCPAxis*>(sender()))
        updateYAxisTickText(axis, range);
}

void OscilloscopeWidget::updateYAxisTickSlot(QCPAxis* axis)
{
    if (!axis)
        return;
    if (xyAdaptType != 2) {
        if (hasTextTicker(axis))
            axis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
        return;
    }
    if (hasTextTicker(axis))
        return;
    connect(axis, SIGNAL(rangeChanged(QCPRange)), this, SLOT(updateYAxisTickText(QCPRange)), Qt::UniqueConnection);
    giveTextTicker(axis);
    const QCPRange wanted(-8000, 8000);
    if (axis->range() != wanted)
        axis->setRange(wanted);
    else
        updateYAxisTickText(axis, wanted);
}

void OscilloscopeWidget::syncYAxisRangeChangedSlot(const QCPRange& range)
{
    auto* sender = qobject_cast<QCPAxis*>(this->sender());
    if (!sender)
        return;
    const int group = getYAxisGroupID(sender);
    if (group == -1)
        return;
    for (const QPointer<QCPAxis>& axis : getYAxisByGroupID(group)) {
        if (axis && axis.data() != sender)
            axis->setRange(range);
    }
}

// ---- grids ----

void OscilloscopeWidget::onXGridEnabled(bool on)
{
    ui->widgetCurve->xAxis->grid()->setVisible(on);
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

void OscilloscopeWidget::onYGridEnabled(bool on)
{
    yGridEnabled = on;
    if (singleYAxisMode) {
        applyYAxisDisplayMode();
    } else {
        QCPAxis* axis = channelManager ? channelManager->nGridAxis() : nullptr;
        if (!axis)
            axis = ui->widgetCurve->yAxis;
        axis->grid()->setVisible(on);
    }
    ui->widgetCurve->replot(QCustomPlot::rpQueuedReplot);
}

} // namespace TarselMonitor
