#include "customplotwidget.h"

#include "fftwworkspace.h"

#include <qcustomplot.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdlib>
#include <cstring>

namespace ZELStudio {

CustomPlotWidget::CustomPlotWidget(QWidget* parent)
    : QWidget(parent), ui(new Form)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomPlotWidget"));
    resize(557, 384);
    ui->horizontalLayout = new QHBoxLayout(this);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(0);
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    ui->verticalLayout = new QVBoxLayout();
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->horizontalLayout->addLayout(ui->verticalLayout);
    setWindowTitle(QCoreApplication::translate("CustomPlotWidget", "Form"));
    QMetaObject::connectSlotsByName(this);
    customPlot = new QCustomPlot(this);
    ui->verticalLayout->addWidget(customPlot);
}

CustomPlotWidget::~CustomPlotWidget()
{
    delete ui;
}

void CustomPlotWidget::init(const QString& title)
{
    std::srand(unsigned(QDateTime::currentSecsSinceEpoch()));
    customPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes | QCP::iSelectLegend
                                | QCP::iSelectPlottables);
    customPlot->axisRect(0)->setupFullAxesBox(false);
    customPlot->plotLayout()->insertRow(0);
    if (!titleElement) {
        titleElement = new QCPTextElement(customPlot, title, QFont(QStringLiteral("微软雅黑"), 17, QFont::Bold));
        customPlot->plotLayout()->addElement(0, 0, titleElement);
    }
    customPlot->legend->setVisible(true);
    QFont legendFont = font();
    legendFont.setPointSize(10);
    customPlot->legend->setFont(legendFont);
    customPlot->legend->setSelectedFont(legendFont);
    customPlot->legend->setSelectableParts(QCPLegend::spItems);
    customPlot->rescaleAxes();

    connect(customPlot, &QCustomPlot::mousePress, this, &CustomPlotWidget::mousePress);
    connect(customPlot, &QCustomPlot::mouseWheel, this, &CustomPlotWidget::mouseWheel);
    connect(customPlot->xAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), customPlot->xAxis2,
            QOverload<const QCPRange&>::of(&QCPAxis::setRange));
    connect(customPlot->yAxis, QOverload<const QCPRange&>::of(&QCPAxis::rangeChanged), customPlot->yAxis2,
            QOverload<const QCPRange&>::of(&QCPAxis::setRange));

    customPlot->xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    customPlot->xAxis->setScaleType(QCPAxis::stLogarithmic);
}

void CustomPlotWidget::addCustomGraph(const CustomPlot& plot, const QVector<double>& x, const QVector<double>& y,
                                      bool logX, bool logY)
{
    if (titleElement)
        titleElement->setText(plot.title);
    customPlot->xAxis->setLabel(plot.xAxisLabel);
    customPlot->yAxis->setLabel(plot.yAxisLabel);
    // The plot library keeps the old range for one it refuses.
    customPlot->xAxis->setRange(plot.xRangeLower, plot.xRangeUpper);
    customPlot->yAxis->setRange(plot.yRangeLower, plot.yRangeUpper);
    customPlot->clearGraphs();
    QCPGraph* graph = customPlot->addGraph(customPlot->xAxis, customPlot->yAxis);
    graph->setName(plot.title);
    graph->setData(x, y, false);
    graph->setLineStyle(QCPGraph::lsLine);
    if (logX) {
        customPlot->xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
        customPlot->xAxis->setScaleType(QCPAxis::stLogarithmic);
    }
    if (logY) {
        customPlot->yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
        customPlot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    }
    customPlot->replot();
}

void CustomPlotWidget::fftConvert(const QVector<double>& input, QVector<double>& real, QVector<double>& imag,
                                  const int& n)
{
    if (n < 1 || n > input.size())
        return;
    fftwlayer::FftwWorkspace workspace;
    if (!workspace.resize(std::size_t(n)))
        return;
    std::memcpy(workspace.input(), input.constData(), sizeof(double) * std::size_t(n));
    if (!workspace.forward())
        return;
    const double* bins = workspace.output();
    const int half = n / 2;
    for (int k = 0; k < n; ++k) {
        // The upper bins of a real signal's transform mirror the lower ones.
        const int source = k <= half ? k : n - k;
        const double sign = k <= half ? 1.0 : -1.0;
        real.append(bins[2 * source]);
        imag.append(sign * bins[2 * source + 1]);
    }
}

Qt::Orientations CustomPlotWidget::selectedOrientations() const
{
    if (customPlot->xAxis->selectedParts().testFlag(QCPAxis::spAxis))
        return customPlot->xAxis->orientation();
    if (customPlot->yAxis->selectedParts().testFlag(QCPAxis::spAxis))
        return customPlot->yAxis->orientation();
    return Qt::Horizontal | Qt::Vertical;
}

void CustomPlotWidget::mousePress()
{
    customPlot->axisRect(0)->setRangeDrag(selectedOrientations());
}

void CustomPlotWidget::mouseWheel()
{
    customPlot->axisRect(0)->setRangeZoom(selectedOrientations());
}

} // namespace ZELStudio
