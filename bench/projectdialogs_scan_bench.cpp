// The online device picker's serial scan of a station range at its four
// baud rates against the simulated device on a pseudo-terminal, where one
// station answers (at 921600 only). Printed per rate: the mean time of a
// silent probe beside the library's first-byte wait at that rate (the peer
// every silent probe must sit out), and the time from Stop to the end of
// the scan beside one probe at the rate then probed.
//
//   projectdialogs_scan_bench [stations, default 255]

#include "commcontroller.h"
#include "devicesimulator.h"
#include "onlinedeviceview.h"
#include "scanthread.h"
#include "serialportmap.h"
#include "uartlinker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

using TarselMonitor::DeviceBase;

namespace {

// Notes when each probe began and when the scan ended.
class TimedView : public ZELStudio::OnlineDeviceView
{
public:
    struct Probe {
        qint64 atNs;
        unsigned rate;
        int address;
    };
    TimedView() { clock.start(); }
    void scanProgressUart(const DeviceBase::ScanProgressUart& progress) override
    {
        OnlineDeviceView::scanProgressUart(progress);
        probes.push_back({clock.nsecsElapsed(), progress.baudRate, int(progress.address)});
        if (onProbe)
            onProbe();
    }
    void scanDeviceDone() override
    {
        OnlineDeviceView::scanDeviceDone();
        endNs = clock.nsecsElapsed();
        if (loop)
            loop->quit();
    }
    QElapsedTimer clock;
    std::vector<Probe> probes;
    qint64 endNs = -1;
    QEventLoop* loop = nullptr;
    std::function<void()> onProbe;
};

void runScan(TimedView& view, int maxMs)
{
    QEventLoop loop;
    view.loop = &loop;
    QTimer::singleShot(maxMs, &loop, &QEventLoop::quit);
    view.startSerialButton()->click();
    if (view.isScanning())
        loop.exec();
    view.loop = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int stations = argc > 1 ? qBound(2, atoi(argv[1]), 255) : 255;

    DeviceSim::DeviceSimulator sim;
    sim.device().setStationAddress(1);
    sim.device().setRequiredBaudRate(921600);
    const QString tty = sim.openSerial();
    if (tty.isEmpty()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM3"), tty);

    // 1. The whole range at every rate.
    TimedView view;
    view.startBox()->setValue(1);
    view.endBox()->setValue(stations);
    runScan(view, 3600 * 1000);
    if (view.endNs < 0 || view.probes.empty()) {
        std::fprintf(stderr, "the scan did not end\n");
        return 1;
    }
    // A probe lasts until the next one begins; the last one until the end.
    QMap<unsigned, QPair<double, int>> silent;   // rate -> (sum ms, count)
    for (size_t index = 0; index < view.probes.size(); ++index) {
        const auto& probe = view.probes[index];
        const qint64 until = index + 1 < view.probes.size() ? view.probes[index + 1].atNs : view.endNs;
        if (probe.rate == 921600 && probe.address == 1)
            continue;   // the answering station
        auto& sum = silent[probe.rate];
        sum.first += (until - probe.atNs) / 1e6;
        ++sum.second;
    }
    std::printf("serial scan: %d stations x %d rates, %zu probes, %.1f s, found %d\n", stations, silent.size(),
                view.probes.size(), view.endNs / 1e9, view.serialList()->topLevelItemCount());
    std::printf("%-10s %8s %12s %14s %8s\n", "rate", "probes", "mean ms", "first-byte ms", "ratio");
    for (auto it = silent.cbegin(); it != silent.cend(); ++it) {
        const double mean = it.value().first / it.value().second;
        const unsigned wait = TarselMonitor::UartLinker::readConstantForRate(it.key());
        std::printf("%-10u %8d %12.1f %14u %8.2f\n", it.key(), it.value().second, mean, wait, mean / wait);
    }

    // 2. Stop in the middle of the first rate's silent stations.
    TimedView stopped;
    stopped.startBox()->setValue(2);
    stopped.endBox()->setValue(stations);
    qint64 stopAt = -1;
    unsigned stopRate = 0;
    stopped.onProbe = [&] {
        if (stopAt < 0 && stopped.probes.size() == 3) {
            stopAt = stopped.clock.nsecsElapsed();
            stopRate = stopped.probes.back().rate;
            stopped.findChild<QPushButton*>(QStringLiteral("pushButtonStopScan"))->click();
        }
    };
    runScan(stopped, 60 * 1000);
    if (stopAt < 0 || stopped.endNs < 0) {
        std::fprintf(stderr, "the stop was not measured\n");
        return 1;
    }
    const double latency = (stopped.endNs - stopAt) / 1e6;
    const double probe = silent.value(stopRate).second ? silent.value(stopRate).first / silent.value(stopRate).second
                                                       : TarselMonitor::UartLinker::readConstantForRate(stopRate);
    std::printf("stop latency at %u: %.1f ms, one probe %.1f ms, ratio %.2f\n", stopRate, latency, probe,
                latency / probe);
    return 0;
}
