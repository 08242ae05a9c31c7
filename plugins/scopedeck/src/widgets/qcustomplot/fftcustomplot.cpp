#include "fftcustomplot.h"

#include "analysisplotsetup.h"

#include <QInputDialog>
#include <QMenu>

#include <cmath>

// The base sets up the rubber band (dashed blue, zoom mode) already.
FftCustomPlot::FftCustomPlot(QWidget* parent) : QbrCustomPlot(parent) {}

FftCustomPlot::~FftCustomPlot() = default;

QCPGraph* FftCustomPlot::ensureMainGraph()
{
    if (graphCount() == 0) {
        QCPGraph* graph = addGraph();
        QCPSelectionDecorator* decorator = graph->selectionDecorator();
        if (decorator)
            decorator->setPen(QPen(Qt::black, 2));
    }
    return graph(graphCount() - 1);
}

void FftCustomPlot::init(const _CustomPlotPro& pro)
{
    if (graphCount() == 0) {
        ensureMainGraph();
        colorChanged(Qt::black);
    }
    TarselMonitor::setupAnalysisPlot(this, pro.title, pro.xLabel, pro.yLabel);
}

void FftCustomPlot::initPlot()
{
    const bool light = mLightTheme != 0;
    const QColor background = light ? mLightBackground : mDarkBackground;
    const QColor foreground = light ? mLightForeground : mDarkForeground;
    const QColor subGrid = light ? mLightSubGrid : mDarkForeground;
    setBackground(QBrush(background));
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->grid()->setPen(QPen(foreground, 1, Qt::DotLine));
        axis->grid()->setSubGridPen(QPen(subGrid, 1, Qt::DotLine));
        axis->grid()->setSubGridVisible(true);
        axis->setBasePen(QPen(foreground));
        axis->setTickPen(QPen(foreground));
        axis->setSubTickPen(QPen(foreground));
        axis->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
        axis->setTickLabelColor(foreground);
        axis->setLabelColor(foreground);
    }
    legend->setBrush(light ? QColor(255, 255, 255, 100) : QColor(0, 0, 0, 100));
    legend->setTextColor(light ? Qt::black : Qt::white);
    legend->setBorderPen(QPen(foreground));
    setInteractions(QCP::Interactions(0x3B));
    if (QCPAxisRect* rect = axisRect(0)) {
        rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    }
    setNotAntialiasedElements(QCP::aeAll);
}

void FftCustomPlot::setTitle(const QString& title)
{
    if (auto* element = qobject_cast<QCPTextElement*>(plotLayout()->element(0, 0)))
        element->setText(title);
}

QString FftCustomPlot::title() const
{
    auto* element = qobject_cast<QCPTextElement*>(plotLayout()->element(0, 0));
    return element ? element->text() : QString();
}

void FftCustomPlot::colorChanged(QColor color)
{
    QCPGraph* graph = ensureMainGraph();
    graph->setPen(QPen(color, 1));
    replot(rpRefreshHint);
}

void FftCustomPlot::addCustomGraph(const QVector<double>& keys, const QVector<double>& values, bool, bool)
{
    ensureMainGraph()->setData(keys, values, false);
    replot(rpRefreshHint);
}

void FftCustomPlot::removeGraphsData()
{
    for (int i = 0; i < graphCount(); ++i)
        graph(i)->data()->clear();
    replot(rpQueuedReplot);
}

double FftCustomPlot::logUpperBound(double upper)
{
    double bound = 1.0;
    while (bound < upper && std::isfinite(bound))
        bound *= 10.0;
    return bound;
}

void FftCustomPlot::changeRange(QCPRange x, QCPRange y, bool logX)
{
    if (logX)
        x.upper = logUpperBound(x.upper);
    xAxis->setRange(x);
    yAxis->setRange(y.lower - 10, y.upper + 10);
    replot(rpRefreshHint);
}

void FftCustomPlot::channelChanged(_GraphPro pro)
{
    QCPGraph* graph = ensureMainGraph();
    xAxis->setRange(pro.xLower, pro.xUpper);
    yAxis->setRange(pro.yLower - 10, pro.yUpper + 10);
    replot();
    graph->setName(pro.name);
    graph->setLineStyle(static_cast<QCPGraph::LineStyle>(pro.lineStyle));
    colorChanged(pro.color);
    replot();
}

void FftCustomPlot::onXRangeChanged(QCPRange range)
{
    xAxis->setRange(range);
    replot(rpRefreshHint);
}

void FftCustomPlot::titleDoubleClick(QMouseEvent*)
{
    auto* element = qobject_cast<QCPTextElement*>(sender());
    if (!element)
        return;
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("Plot Name"), tr("New plot title") + QLatin1Char(':'),
                                               QLineEdit::Normal, element->text(), &ok);
    if (!ok)
        return;
    element->setText(text);
    replot(rpRefreshHint);
}

void FftCustomPlot::axisLabelDoubleClick(QCPAxis* axis, QCPAxis::SelectablePart part)
{
    if (!axis || part != QCPAxis::spAxisLabel)
        return;
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("Plot Name"), tr("New axis label") + QLatin1Char(':'),
                                               QLineEdit::Normal, axis->label(), &ok);
    if (!ok)
        return;
    axis->setLabel(text);
    replot();
}

void FftCustomPlot::legendDoubleClick(QCPLegend*, QCPAbstractLegendItem* item)
{
    auto* plItem = qobject_cast<QCPPlottableLegendItem*>(item);
    if (!plItem)
        return;
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("Plot Name"), tr("New graph name") + QLatin1Char(':'),
                                               QLineEdit::Normal, plItem->plottable()->name(), &ok);
    if (!ok)
        return;
    plItem->plottable()->setName(text);
    replot();
}

Qt::Orientations FftCustomPlot::selectedAxisOrientation() const
{
    if (xAxis->selectedParts().testFlag(QCPAxis::spAxis))
        return xAxis->orientation();
    if (yAxis->selectedParts().testFlag(QCPAxis::spAxis))
        return yAxis->orientation();
    return Qt::Horizontal | Qt::Vertical;
}

void FftCustomPlot::mousePress()
{
    if (QCPAxisRect* rect = axisRect(0))
        rect->setRangeDrag(selectedAxisOrientation());
}

void FftCustomPlot::mouseWheel()
{
    if (QCPAxisRect* rect = axisRect(0))
        rect->setRangeZoom(selectedAxisOrientation());
}

void FftCustomPlot::selectionChanged()
{
    const QCPAxis::SelectableParts both = QCPAxis::spAxis | QCPAxis::spTickLabels;
    const QPair<QCPAxis*, QCPAxis*> pairs[2] = {{xAxis, xAxis2}, {yAxis, yAxis2}};
    for (const auto& pair : pairs) {
        if (!pair.first || !pair.second)
            continue;
        const bool selected = pair.first->selectedParts().testFlag(QCPAxis::spAxis) ||
                              pair.first->selectedParts().testFlag(QCPAxis::spTickLabels) ||
                              pair.second->selectedParts().testFlag(QCPAxis::spAxis) ||
                              pair.second->selectedParts().testFlag(QCPAxis::spTickLabels);
        if (selected) {
            pair.first->setSelectedParts(both);
            pair.second->setSelectedParts(both);
        }
    }
    for (int i = 0; i < graphCount(); ++i) {
        QCPGraph* g = graph(i);
        QCPPlottableLegendItem* item = legend ? legend->itemWithPlottable(g) : nullptr;
        if ((item && item->selected()) || g->selected()) {
            if (item)
                item->setSelected(true);
            g->setSelection(QCPDataSelection(g->data()->dataRange()));
        }
    }
}

QMenu* FftCustomPlot::buildContextMenu(const QPoint& pos)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (legend && legend->visible() && legend->selectTest(pos, false) >= 0) {
        const QPair<QString, int> places[] = {
            {tr("Move to top left"), int(Qt::AlignTop | Qt::AlignLeft)},
            {tr("Move to top center"), int(Qt::AlignTop | Qt::AlignHCenter)},
            {tr("Move to top right"), int(Qt::AlignTop | Qt::AlignRight)},
            {tr("Move to bottom right"), int(Qt::AlignBottom | Qt::AlignRight)},
            {tr("Move to bottom left"), int(Qt::AlignBottom | Qt::AlignLeft)},
        };
        for (const auto& place : places)
            menu->addAction(place.first, this, &FftCustomPlot::moveLegend)->setData(place.second);
    } else {
        if (!selectedGraphs().isEmpty())
            menu->addAction(tr("Remove selected graph"), this, &FftCustomPlot::removeSelectedGraph);
        if (graphCount() > 0)
            menu->addAction(tr("Remove all graphs"), this, &FftCustomPlot::removeAllGraphs);
    }
    return menu;
}

void FftCustomPlot::contextMenuRequest(QPoint pos)
{
    buildContextMenu(pos)->popup(mapToGlobal(pos));
}

void FftCustomPlot::moveLegend()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !axisRect(0))
        return;
    bool ok = false;
    const int alignment = action->data().toInt(&ok);
    if (!ok)
        return;
    axisRect(0)->insetLayout()->setInsetAlignment(0, Qt::Alignment(alignment));
    replot();
}

void FftCustomPlot::removeSelectedGraph()
{
    const QList<QCPGraph*> selected = selectedGraphs();
    if (selected.isEmpty())
        return;
    removeGraph(selected.first());
    replot();
}

void FftCustomPlot::removeAllGraphs()
{
    clearGraphs();
    replot();
}
