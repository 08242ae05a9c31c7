#include "analysisplotsetup.h"

#include "qbrcustomplot.h"

namespace TarselMonitor {

void setupAnalysisPlot(QbrCustomPlot* plot, const QString& title, const QString& xLabel, const QString& yLabel)
{
    plot->setInteractions(QCP::Interactions(0x3F));
    if (QCPAxisRect* rect = plot->axisRect(0)) {
        rect->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        rect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    }
    plot->setAxisCursorSupport(true, Qt::black, Qt::black);
    plot->setAttribute(Qt::WA_MouseTracking, true);
    if (QCPAxisRect* rect = plot->axisRect(0))
        rect->setupFullAxesBox(false);
    plot->setNotAntialiasedElements(QCP::aeAll);

    // The CJK family is substituted where it is missing; the row follows
    // the font's real height.
    auto* titleElement = new QCPTextElement(plot, title, QFont(QStringLiteral("微软雅黑"), 12, 75));
    plot->plotLayout()->insertRow(0);
    plot->plotLayout()->addElement(0, 0, titleElement);

    QFont tickFont;
    tickFont.setPointSize(10);
    tickFont.setStyleStrategy(QFont::NoAntialias);
    plot->yAxis->setTickLabelFont(tickFont);
    plot->yAxis->setLabel(yLabel);
    plot->yAxis->grid()->setSubGridVisible(true);
    plot->xAxis->setTickLabelFont(tickFont);
    plot->xAxis->setLabel(xLabel);
    plot->xAxis->grid()->setSubGridVisible(true);
}

} // namespace TarselMonitor
