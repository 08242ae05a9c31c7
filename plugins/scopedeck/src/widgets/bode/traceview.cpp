#include "traceview.h"

#include <QVBoxLayout>

#include <cmath>

namespace ZELStudio {

TraceView::TraceView(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TraceView"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(inner);
    m_plot = new CustomTracePlot(this);
    inner->addWidget(m_plot);

    connectRange();
    connect(m_plot, &QbrCustomPlot::selectZoomRestoreAxis, this, &TraceView::onSelectZoomRestoreAxis);
    connect(m_plot, &QbrCustomPlot::enterLeaveWidget, this, &TraceView::onEnterLeaveWidget);
    connect(m_plot, &QCustomPlot::selectionChangedByUser, this, &TraceView::selectionChanged);
}

TraceView::~TraceView() = default;

void TraceView::connectRange()
{
    m_rangeConnection = connect(m_plot->xAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), this,
                                &TraceView::onRangeChanged);
}

void TraceView::disconnectRange()
{
    disconnect(m_rangeConnection);
}

void TraceView::init(const _CustomTracePlot& record)
{
    m_record = record;
    m_plot->init(record);
}

void TraceView::removeGraphsData()
{
    for (int i = 0; i < m_plot->graphCount(); ++i)
        m_plot->graph(i)->data()->clear();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TraceView::addDataToPlot(const QVector<double>& keys, const QList<QVector<double>>& values)
{
    if (values.isEmpty())
        return;
    if (m_plot->graphCount() == 0) {
        QCPGraph* graph = m_plot->addGraph();
        graph->setPen(QPen(m_record.color, 1));
        if (QCPSelectionDecorator* decorator = graph->selectionDecorator())
            decorator->setPen(QPen(Qt::black, 2));
    }
    m_plot->graph(m_plot->graphCount() - 1)->setData(keys, values.first(), false);
    changeGraphicLineType(m_lineType);
    fitX();
    fitY(false);
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

void TraceView::changeGraphicLineType(int lineType)
{
    QCPGraph::LineStyle line;
    QCPScatterStyle scatter;
    switch (lineType) {
    case 0:
        line = QCPGraph::lsLine;
        scatter = QCPScatterStyle(QCPScatterStyle::ssNone, 6);
        break;
    case 1:
        line = QCPGraph::lsNone;
        scatter = QCPScatterStyle(QCPScatterStyle::ssDisc, 4);
        break;
    case 2:
        line = QCPGraph::lsLine;
        scatter = QCPScatterStyle(QCPScatterStyle::ssDisc, 4);
        break;
    case 3:
        line = QCPGraph::lsStepRight;
        scatter = QCPScatterStyle(QCPScatterStyle::ssNone, 6);
        break;
    default:
        return;
    }
    m_lineType = lineType;
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        m_plot->graph(i)->setLineStyle(line);
        m_plot->graph(i)->setScatterStyle(scatter);
    }
    if (m_plot->graphCount() > 0)
        m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TraceView::fitX()
{
    if (m_plot->graphCount() == 0)
        return;
    const QSharedPointer<QCPGraphDataContainer> data = m_plot->graph(0)->data();
    double first = NAN;
    double last = NAN;
    for (auto it = data->constBegin(); it != data->constEnd(); ++it) {
        if (std::isnan(it->value))
            continue;
        if (std::isnan(first))
            first = it->key;
        last = it->key;
    }
    if (!std::isnan(first))
        m_plot->xAxis->setRange(first, last);
}

void TraceView::fitY(bool symmetric)
{
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QCPGraph* graph = m_plot->graph(i);
        bool found = false;
        const QCPRange range = graph->getValueRange(found, QCP::sdBoth, m_plot->xAxis->range());
        if (!found || !graph->valueAxis())
            continue;
        if (symmetric) {
            const double m = 1.2 * qMax(std::fabs(range.lower), std::fabs(range.upper));
            graph->valueAxis()->setRange(m == 0 ? QCPRange(-5, 5) : QCPRange(-m, m));
        } else {
            double margin = 0.2 * (range.upper - range.lower);
            if (!(margin > 0))
                margin = 5;
            graph->valueAxis()->setRange(range.lower - margin, range.upper + margin);
        }
    }
}

void TraceView::changeXYAdaptType(int adaptType)
{
    switch (adaptType) {
    case 0:
        fitX();
        break;
    case 1:
        fitY(false);
        break;
    case 2:
        fitY(true);
        break;
    case 3:
        fitX();
        fitY(false);
        break;
    default:
        return;
    }
    if (m_plot->graphCount() > 0)
        m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TraceView::changeTrack(bool enabled)
{
    m_track = enabled;
    m_plot->showTracer(enabled, false);
    if (!enabled)
        m_plot->showTracer(false, true);
    m_plot->setSpectAndPhaseFlag(true);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TraceView::changeSelectZoom(bool enabled)
{
    m_plot->setSelectZoom(enabled);
}

void TraceView::showXGrid(bool show)
{
    m_plot->xAxis->grid()->setVisible(show);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TraceView::showYGrid(bool show)
{
    m_plot->yAxis->grid()->setVisible(show);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TraceView::onRangeChanged(QCPRange range)
{
    emit xAxisRangeChangedSignal(range);
}

void TraceView::xAxisRangeChanged(QCPRange range)
{
    // Not echoed back to the page it came from.
    disconnectRange();
    m_plot->xAxis->setRange(range);
    m_plot->replot(QCustomPlot::rpRefreshHint);
    connectRange();
}

void TraceView::onSelectZoomRestoreAxis()
{
    if (m_plot->graphCount() == 0 || m_plot->graph(0)->data()->isEmpty())
        return;
    const QSharedPointer<QCPGraphDataContainer> data = m_plot->graph(0)->data();
    const double first = data->constBegin()->key;
    const double last = (data->constEnd() - 1)->key;
    const QCPRange view = m_plot->xAxis->range();
    const double l = qMax(view.lower, first);
    const double m = qMin(view.upper, last);
    if (l > m)
        m_plot->xAxis->setRange(qMax(first, 0.0), last);
    else if (m - l >= 2)
        m_plot->xAxis->setRange(l, m);
    else if (last - first <= 2)
        m_plot->xAxis->setRange(first, last);
    else if (l + 2 <= last)
        m_plot->xAxis->setRange(l, l + 2);
    else
        m_plot->xAxis->setRange(last - 2, last);
    fitY(false);
}

void TraceView::onEnterLeaveWidget(bool entered)
{
    const bool flag = entered && m_track;
    const bool changed = flag != m_plot->isShowDataTrace();
    m_plot->showTracer(flag, true);
    emit m_plot->syncShowDataTraceSignal(flag);
    if (changed)
        m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TraceView::selectionChanged()
{
    const QCPAxis::SelectableParts both = QCPAxis::spAxis | QCPAxis::spTickLabels;
    for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis}) {
        if (axis->selectedParts() & both)
            axis->setSelectedParts(both);
    }
}

} // namespace ZELStudio
