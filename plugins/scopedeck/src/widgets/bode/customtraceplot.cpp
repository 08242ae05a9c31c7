#include "customtraceplot.h"

#include "analysisplotsetup.h"

namespace ZELStudio {

CustomTracePlot::CustomTracePlot(QWidget* parent) : QbrCustomPlot(parent) {}

void CustomTracePlot::init(const _CustomTracePlot& record)
{
    TarselMonitor::setupAnalysisPlot(this, record.title, record.xLabel, record.yLabel);
    if (record.xScale == 1) {
        xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
        xAxis->setScaleType(QCPAxis::stLogarithmic);
    }
}

} // namespace ZELStudio
