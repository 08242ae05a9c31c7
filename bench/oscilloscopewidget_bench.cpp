// Two costs of the oscilloscope plot widget on the GUI thread:
//  1. one replot of 16 servo channels holding 60 s of samples at 2 kHz,
//     beside a bare QCustomPlot replot of the same graphs, and as a share
//     of the 30 ms refresh tick;
//  2. the justify, sync and flat fittings of 16 graphs x 1,000,000 points,
//     beside a plain min/max pass over the same data.
// The samples are synthetic: the live capture of a device is not part of
// this measurement. Runs on the offscreen platform unless another is chosen.

#include "hardwareconfiguration.h"
#include "oscilloscopewidget.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace TarselMonitor;

namespace {

constexpr int kChannels = 16;
constexpr double kTickMs = 30.0;

QVector<double> keysOf(int points, double rate)
{
    QVector<double> keys(points);
    for (int i = 0; i < points; ++i)
        keys[i] = i / rate;
    return keys;
}

QVector<double> valuesOf(int channel, int points)
{
    QVector<double> values(points);
    for (int i = 0; i < points; ++i)
        values[i] = 1000.0 * (channel + 1) * std::sin(i * 0.001 * (channel + 1)) + channel;
    return values;
}

std::unique_ptr<OscilloscopeWidget> makeWidget(int points, double rate)
{
    std::unique_ptr<OscilloscopeWidget> widget(
        new OscilloscopeWidget(std::make_shared<ZELStudio::HardwareConfiguration>()));
    widget->setDeviceName(QStringLiteral("bench"));
    widget->resize(1600, 900);
    const QVector<double> keys = keysOf(points, rate);
    for (int id = 1; id <= kChannels; ++id) {
        ZELStudio::ChannalParamInfo info;
        info.deviceType = 1;
        info.servo.dataType = QStringLiteral("INT16");
        info.servo.description = QStringLiteral("P%1").arg(id);
        info.servo.groupId = id % 4;
        widget->setupOneChannel(id, info);
        widget->getSelectChannels().value(id)->Graph()->setData(keys, valuesOf(id, points), true);
    }
    widget->getPlotInstance()->xAxis->setRange(keys.first(), keys.last());
    return widget;
}

template <typename F>
double msPerRun(F run, int repeats)
{
    run(); // warm-up
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i)
        run();
    return double(timer.nsecsElapsed()) / 1e6 / repeats;
}

void replotCost()
{
    const int points = 60 * 2000;
    std::unique_ptr<OscilloscopeWidget> widget = makeWidget(points, 2000.0);
    QCustomPlot* plot = widget->getPlotInstance();
    plot->resize(1600, 900);
    const double widgetMs = msPerRun([plot] { plot->replot(); }, 20);

    QCustomPlot bare;
    bare.resize(1600, 900);
    const QVector<double> keys = keysOf(points, 2000.0);
    for (int id = 1; id <= kChannels; ++id) {
        QCPAxis* axis = id == 1 ? bare.yAxis : bare.axisRect()->addAxis(QCPAxis::atLeft);
        QCPGraph* graph = bare.addGraph(bare.xAxis, axis);
        graph->setData(keys, valuesOf(id, points), true);
        axis->rescale();
    }
    bare.xAxis->setRange(keys.first(), keys.last());
    const double bareMs = msPerRun([&bare] { bare.replot(); }, 20);

    std::printf("replot, %d channels x %d points: widget %.2f ms, bare QCustomPlot %.2f ms, ratio %.2f, "
                "%.1f %% of the %.0f ms tick\n",
                kChannels, points, widgetMs, bareMs, widgetMs / bareMs, 100.0 * widgetMs / kTickMs, kTickMs);
}

void fittingCost()
{
    const int points = 1000000;
    std::unique_ptr<OscilloscopeWidget> widget = makeWidget(points, 1000.0);
    widget->getPlotInstance()->replot();
    QVector<QVector<double>> copies;
    for (int id = 1; id <= kChannels; ++id)
        copies << valuesOf(id, points);
    double sink = 0;
    const double plainMs = msPerRun(
        [&copies, &sink] {
            for (const QVector<double>& values : copies) {
                const auto range = std::minmax_element(values.constBegin(), values.constEnd());
                sink += *range.first + *range.second;
            }
        },
        5);
    const double justifyMs = msPerRun([&widget] { widget->setJustifyForY(); }, 5);
    const double syncMs = msPerRun([&widget] { widget->setSyncForY(); }, 5);
    const double flatMs = msPerRun([&widget] { widget->setFlatForY(); }, 5);
    std::printf("fitting, %d graphs x %d points: plain min/max %.2f ms; justify %.2f ms (ratio %.2f), "
                "sync %.2f ms (ratio %.2f), flat %.2f ms (ratio %.2f)%s\n",
                kChannels, points, plainMs, justifyMs, justifyMs / plainMs, syncMs, syncMs / plainMs, flatMs,
                flatMs / plainMs, sink == 42 ? " " : "");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The flat fitting reports its lane arithmetic on debug output.
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    replotCost();
    fittingCost();
    return 0;
}
