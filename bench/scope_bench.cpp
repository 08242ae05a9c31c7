// Two costs of the live oscilloscope on the GUI thread:
//  1. decoding servo frames of 8 INT32 channels sampled at 24 kHz
//     (768 kB/s) and appending them to the graphs, as a multiple of the
//     fastest serial stream (2,000,000 baud, about 200 kB/s);
//  2. one 30 ms refresh (ChannelManager::addChannelData and a replot) of
//     8 channels x 100k points, beside a bare QCustomPlot replot of the same
//     graphs, and as a share of the 30 ms tick.
// Runs on the offscreen platform unless another one is chosen.

#include "channelmanager.h"
#include "qbrcustomplot.h"
#include "scopedataprocess.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace TarselMonitor;

namespace {

constexpr int kChannels = 8;
constexpr int kRate = 24000;
constexpr int kSlot = kChannels * 4;
constexpr double kSerialBytesPerSecond = 200000.0;
constexpr int kRefreshPoints = 100000;

ChannelMap makeChannels(QCustomPlot* plot, SampleBufferMap* buffers)
{
    ChannelMap channels;
    for (int id = 1; id <= kChannels; ++id) {
        QSharedPointer<Channel> channel(new Channel);
        channel->setNId(id);
        channel->setDataType(QStringLiteral("INT32"));
        if (plot)
            channel->setGraph(plot->addGraph());
        channels.insert(id, channel);
        if (buffers)
            buffers->insert(id, SampleBuffer(new QPair<QVector<double>, QVector<double>>()));
    }
    return channels;
}

double decodingMultiple(double seconds)
{
    QSharedPointer<QbrCustomPlot> plot(new QbrCustomPlot);
    SampleBufferMap buffers;
    const ChannelMap channels = makeChannels(plot.data(), &buffers);
    ScopeDataProcess decoder(DeviceBase::MODEL_SERVO, plot);
    QMap<int, ZELStudio::OSCChannelInfo> info;
    for (int id = 1; id <= kChannels; ++id) {
        ZELStudio::OSCChannelInfo one;
        one.dataType = QStringLiteral("INT32");
        one.scale = 1000;
        info.insert(id, one);
    }
    decoder.setLCChannelInfo(info);
    decoder.setChannalInfo(channels, buffers, nullptr);

    // One frame per 10 ms of samples, as a streaming link delivers them.
    const int samplesPerFrame = kRate / 100;
    QByteArray frame(samplesPerFrame * kSlot, '\0');
    for (int s = 0; s < samplesPerFrame; ++s) {
        for (int c = 0; c < kChannels; ++c) {
            const qint32 v = s * 37 + c * 1000;
            std::memcpy(frame.data() + s * kSlot + c * 4, &v, 4);
        }
    }
    decoder.setFrequency(kRate);
    const int frames = int(seconds * 100);
    QElapsedTimer timer;
    timer.start();
    for (int f = 0; f < frames; ++f)
        decoder.setData(frame, true, false);
    const double elapsed = timer.nsecsElapsed() / 1e9;
    const double bytes = double(frames) * frame.size();
    std::printf("decoding: %d frames, %.1f MB of samples in %.3f s: %.1f MB/s (%.1f x real time)\n", frames,
                bytes / 1e6, elapsed, bytes / elapsed / 1e6, seconds / elapsed);
    return bytes / elapsed / kSerialBytesPerSecond;
}

void fill(QCustomPlot& plot)
{
    QVector<double> keys(kRefreshPoints), values(kRefreshPoints);
    for (int g = 0; g < plot.graphCount(); ++g) {
        for (int i = 0; i < kRefreshPoints; ++i) {
            keys[i] = i / double(kRate);
            values[i] = (i * (g + 3)) % 2000 - 1000;
        }
        plot.graph(g)->setData(keys, values, true);
    }
}

template <typename F>
double medianMs(int rounds, F&& step)
{
    QVector<double> times;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        step();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 10.0;

    const double multiple = decodingMultiple(seconds);
    std::printf("decoding + addData of 8 INT32 channels at 24 kHz: %.1f x the 2,000,000 baud stream (aim 10 x)\n",
                multiple);

    // The managed plot: channels put on by the channel manager.
    QSharedPointer<QbrCustomPlot> plot(new QbrCustomPlot);
    plot->resize(1280, 720);
    plot->show();
    ChannelManager manager(plot);
    for (const QSharedPointer<Channel>& channel : makeChannels(nullptr, nullptr))
        manager.addOneChannel(channel);
    fill(*plot);
    manager.setShowTime(1.0);

    QCustomPlot bare;
    bare.resize(1280, 720);
    bare.show();
    // The same graphs as the channels draw them: one value axis each, pens
    // of the program's line width.
    for (int g = 0; g < kChannels; ++g) {
        QCPAxis* axis = g == 0 ? bare.yAxis : bare.axisRect()->addAxis(QCPAxis::atLeft);
        axis->setRange(-8000, 8000);
        QCPGraph* graph = bare.addGraph(bare.xAxis, axis);
        graph->setPen(plot->graph(g)->pen());
    }
    fill(bare);
    bare.xAxis->setRange(kRefreshPoints / double(kRate) - 1.0, 1.0);
    app.processEvents();

    const int rounds = 15;
    const double managed = medianMs(rounds, [&] {
        manager.addChannelData();
        plot->replot(QCustomPlot::rpImmediateRefresh);
    });
    const double plain = medianMs(rounds, [&] { bare.replot(QCustomPlot::rpImmediateRefresh); });
    std::printf("refresh of 8 x 100k points: %.2f ms (bare QCustomPlot replot %.2f ms, ratio %.2f), "
                "%.0f %% of the 30 ms tick\n",
                managed, plain, managed / plain, managed / 30.0 * 100.0);
    return 0;
}
