// The frequency converter page's directory upload (counts, 35 group names
// and parameter counts, 1,000 description blocks, the lists built) from the
// simulated converter, in one run: over Modbus RTU on a pseudo-terminal at
// 115200 baud beside the time its request and reply frames take on the
// line, and over Modbus TCP on loopback beside libmodbus making the same
// reads one by one.
//
//   driveparameter_bench [rounds, default 3]

#include "benchlinks.h"
#include "benchonline.h"
#include "commcontroller.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "driveparameterdirectory.h"
#include "driverparameterviewer.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simvfdmodel.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <modbus/modbus.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;

namespace {

constexpr int kGroups = 35;
constexpr int kParameters = 1000;

int groupSize(int group)
{
    return kParameters / kGroups + (group < kParameters % kGroups ? 1 : 0);
}

QJsonObject converterMap()
{
    QJsonArray groups;
    for (int g = 0; g < kGroups; ++g)
        groups.append(QJsonObject{{"name", QStringLiteral("Group %1").arg(g)}, {"count", groupSize(g)}});
    return QJsonObject{{"station", 1}, {"fGroups", 20}, {"hGroups", 5}, {"hlGroups", 8}, {"rGroups", 3},
                       {"addressOffset", 32}, {"setFrequency", 5000}, {"groups", groups}};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void addConverter(const QString& name)
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->name = name;
    description->deviceCategory = QStringLiteral("vfd");
    QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(description);
}

// One upload through the page; seconds, or -1 when it did not deliver
// every group.
double uploadOnce(DriverParameterViewer& viewer)
{
    QEventLoop loop;
    QObject::connect(&viewer, &DriverParameterViewer::operationsFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    viewer.on_btnLoadAll_clicked();
    loop.exec();
    QCoreApplication::processEvents();
    const double seconds = clock.nsecsElapsed() / 1e9;
    return viewer.totalParameterCount() == kParameters ? seconds : -1;
}

std::vector<double> uploads(DriverParameterViewer& viewer, int rounds)
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        const double t = uploadOnce(viewer);
        if (t < 0) {
            std::fprintf(stderr, "upload incomplete\n");
            std::exit(1);
        }
        times.push_back(t);
    }
    return times;
}

// Bytes on the line of the upload's reads: request 8, reply 5 + data.
double lineSeconds(unsigned baud)
{
    double bytes = 3 * (8 + 7) + 8 + 7;      // counts, and the connection check's "Set frequency"
    bytes += kGroups * ((8 + 25) + (8 + 7)); // group names and parameter counts
    bytes += kParameters * (8 + 35);         // description blocks
    return bytes * 10.0 / baud;
}

void rtu(unsigned baud, int rounds)
{
    DeviceSim::DeviceSimulator sim;
    auto model = DeviceSim::SimVfdModel::load(sim.device(), converterMap());
    sim.setSerialPacing(baud);
    const QString path = sim.openSerial();
    if (path.isEmpty()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        std::exit(1);
    }
    const QString name = QStringLiteral("bench-vfd-rtu");
    addConverter(name);
    BenchLinks::bindRtuDevice(name, path, baud);
    DriverParameterViewer viewer;
    viewer.setDeviceName(name);
    const double ours = median(uploads(viewer, rounds));
    const double line = lineSeconds(baud);
    std::printf("Modbus RTU %u baud: upload %.3f s, frames' line time %.3f s, ratio %.2f\n", baud, ours, line,
                ours / line);
}

void tcp(int rounds)
{
    DeviceSim::DeviceSimulator sim;
    auto model = DeviceSim::SimVfdModel::load(sim.device(), converterMap());
    const quint16 lanPort = sim.startLan();
    const QString name = QStringLiteral("bench-vfd-tcp");
    addConverter(name);
    BenchOnline::bindModbusTcpDevice(name, sim.host(), lanPort);
    DriverParameterViewer viewer;
    viewer.setDeviceName(name);
    const double ours = median(uploads(viewer, rounds));

    modbus_t* ctx = modbus_new_tcp(sim.host().toLatin1().constData(), lanPort);
    if (!ctx || modbus_connect(ctx) != 0) {
        std::fprintf(stderr, "libmodbus: %s\n", modbus_strerror(errno));
        std::exit(1);
    }
    modbus_set_slave(ctx, 0);
    const auto read = [ctx](int address, int count) {
        uint16_t values[16];
        if (modbus_read_registers(ctx, address, count, values) != count) {
            std::fprintf(stderr, "libmodbus read failed: %s\n", modbus_strerror(errno));
            std::exit(1);
        }
    };
    DriveDirectoryCounts counts = DriveDirectoryCounts::fromRegisters(20 << 8 | (kGroups - 1), 32 << 8 | 5, 8 << 8 | 3);
    std::vector<double> peer;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        clock.start();
        read(DriveParameterDirectory::SetFrequencyRegister, 1);
        read(DriveParameterDirectory::GroupCountRegister, 1);
        read(DriveParameterDirectory::GroupOffsetRegister, 1);
        read(DriveParameterDirectory::RangeCountRegister, 1);
        for (int g = 0; g < kGroups; ++g) {
            read(DriveParameterDirectory::groupNameAddress(g), DriveParameterDirectory::GroupNameRegisters);
            read(DriveParameterDirectory::lastIndexAddress(counts, g), 1);
            for (int p = 0; p < groupSize(g); ++p)
                read(DriveParameterDirectory::descriptionAddress(g, p), DriveParameterDirectory::DescriptionRegisters);
        }
        peer.push_back(clock.nsecsElapsed() / 1e9);
    }
    modbus_close(ctx);
    modbus_free(ctx);
    const double theirs = median(peer);
    std::printf("Modbus TCP loopback: upload %.3f s, libmodbus reads %.3f s, ratio %.2f\n", ours, theirs,
                ours / theirs);
}

} // namespace

int main(int argc, char** argv)
{
    BenchOnline::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int rounds = BenchOnline::roundsArgument(argc, argv, 3);
    DriverParameterViewer::setTipSeam([](QWidget*, bool, const QString& text) {
        std::fprintf(stderr, "tip: %s\n", qPrintable(text));
    });
    BenchOnline::goOnline();
    std::printf("Directory upload of %d parameters in %d groups, median of %d rounds\n", kParameters, kGroups,
                rounds);
    rtu(115200, rounds);
    tcp(rounds);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
