// 200 described reads of the quick-setup wizard's request class (each the
// link probe and the read, waited on the GUI thread) from the simulated
// converter over Modbus RTU on a pseudo-terminal at 115200 baud, beside
// libmodbus reading the same registers from the same simulator in the same
// run; and the longest gap a 10 ms timer on the GUI thread saw meanwhile.
//
//   vfdwizard_bench [rounds, default 3]

#include "benchonline.h"
#include "commcontroller.h"
#include "describedparameteraccess.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simvfdmodel.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <modbus/modbus.h>

#include <QApplication>
#include <QElapsedTimer>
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

constexpr int kReads = 200;
constexpr int kGroups = 4;
constexpr int kPerGroup = 50;
constexpr unsigned kBaud = 115200;

QJsonObject converterMap()
{
    QJsonArray groups;
    for (int g = 0; g < kGroups; ++g)
        groups.append(QJsonObject{{"name", QStringLiteral("Group %1").arg(g)}, {"count", kPerGroup}});
    return QJsonObject{{"station", 1}, {"fGroups", kGroups}, {"hGroups", 0}, {"hlGroups", 0}, {"rGroups", 0},
                       {"setFrequency", 0}, {"groups", groups}};
}

int registerOf(int i)
{
    return (i / kPerGroup) << 8 | (i % kPerGroup);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void bind(const QString& name)
{
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_UART;
    info.protocolType = DeviceBase::MODBUS_RTU;
    info.deviceName = name.toStdString();
    info.portName = "COM92";
    info.baudRate = kBaud;
    info.slaveAddress = 1;
    TarselMonitor::DeviceManager::bindDevice(name, info);
}

// Seconds for the reads, and the longest gap between 10 ms ticks.
std::pair<double, double> ours(const QString& name)
{
    DescribedParameterAccess access;
    access.setDeviceName(name);
    QElapsedTimer sinceTick;
    double longestGapMs = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestGapMs = std::max(longestGapMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    probe.start();
    for (int i = 0; i < kReads; ++i) {
        StructValueDesc desc;
        desc.identifier = QStringLiteral("p%1").arg(i);
        desc.modbusAddress = QStringLiteral("0x%1").arg(registerOf(i), 4, 16, QLatin1Char('0'));
        desc.stringByteSize = QStringLiteral("2");
        desc.decimalPoint = QStringLiteral("0");
        DescribedParameterAccess::Frame reply;
        if (!access.sendReadCommand(desc, reply)) {
            std::fprintf(stderr, "read %d failed\n", i);
            std::exit(1);
        }
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    probe.stop();
    longestGapMs = std::max(longestGapMs, sinceTick.nsecsElapsed() / 1e6);
    return {seconds, longestGapMs};
}

double theirs(const QString& path)
{
    modbus_t* ctx = modbus_new_rtu(path.toLocal8Bit().constData(), int(kBaud), 'N', 8, 1);
    if (!ctx || modbus_set_slave(ctx, 1) != 0 || modbus_connect(ctx) != 0) {
        std::fprintf(stderr, "libmodbus: %s\n", modbus_strerror(errno));
        std::exit(1);
    }
    uint16_t value = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kReads; ++i) {
        if (modbus_read_registers(ctx, 0, 1, &value) != 1 || modbus_read_registers(ctx, registerOf(i), 1, &value) != 1) {
            std::fprintf(stderr, "libmodbus read %d failed: %s\n", i, modbus_strerror(errno));
            std::exit(1);
        }
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    modbus_close(ctx);
    modbus_free(ctx);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    BenchOnline::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int rounds = BenchOnline::roundsArgument(argc, argv, 3);
    BenchOnline::goOnline();

    DeviceSim::DeviceSimulator sim;
    auto model = DeviceSim::SimVfdModel::load(sim.device(), converterMap());
    sim.setSerialPacing(kBaud);
    const QString path = sim.openSerial();
    if (path.isEmpty()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    const QString name = QStringLiteral("bench-wizard-vfd");
    auto description = std::make_shared<HardwareConfiguration>();
    description->name = name;
    description->deviceCategory = QStringLiteral("vfd");
    QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(description);
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM92"), path);

    std::vector<double> mine, peer, gaps;
    for (int r = 0; r < rounds; ++r) {
        // One client on the line at a time: ours, then libmodbus.
        bind(name);
        const auto [seconds, gap] = ours(name);
        mine.push_back(seconds);
        gaps.push_back(gap);
        TarselMonitor::DeviceManager::unBindDevice(name);
        peer.push_back(theirs(path));
    }
    const double a = median(mine);
    const double b = median(peer);
    std::printf("%d described reads (probe and read each), Modbus RTU %u baud, median of %d rounds\n", kReads, kBaud,
                rounds);
    std::printf("request class %.3f s, libmodbus %.3f s, ratio %.2f\n", a, b, a / b);
    std::printf("longest GUI gap seen by a 10 ms timer: %.1f ms (worst round %.1f ms)\n", median(gaps),
                *std::max_element(gaps.begin(), gaps.end()));
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
