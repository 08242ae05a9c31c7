// Jog latency of the version-2 jog page against the simulated drive: a held
// speed jog of the installed RX7T-MQ servo, pressed and released `presses`
// times, on a pseudo-terminal at 115200 baud (Modbus RTU) and on loopback
// TCP (Modbus TCP). Measured at the drive's clock (the receive time of its
// request log): press to the start frame and release to the stop frame,
// each as a ratio to one round trip of a one-register read on the same link
// in the same run (goal: press within 4, release within 1).
//
//   jog_bench [presses, default 100]

#include "benchlinks.h"
#include "commcontroller.h"
#include "dbgtestsupport.h"
#include "debugmanager.h"
#include "drivefunctiontestsupport.h"
#include "jogfunctionview2.h"
#include "jogspeedmodeview2.h"
#include "qsingleton.h"
#include "simdevice.h"
#include "simstationregisters.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace ZELStudio;

namespace {

struct Figures {
    double roundTripMs = 0;
    double pressMs = 0;
    double releaseMs = 0;
};

int registerOf(const QString& device, const char* identifier)
{
    auto* store = QSingleton<ZELParserManager>::getInstance();
    const auto member = store->getStructValueDesc(store->getMainConfiguration(device),
                                                  QStringLiteral("SpeedJogStruct"), QLatin1String(identifier));
    return member ? member->modbusAddress.toInt(nullptr, 16) : -1;
}

// The receive time of the first write of the register after `from`.
qint64 writeAt(const DeviceSim::SimDevice& device, int address, qint64 from)
{
    for (const auto& record : device.requestLog()) {
        if (record.modbus && record.command == 6 && record.payload.size() >= 4 && record.receivedNs >= from
            && DeviceSim::be16(record.payload, 0) == address)
            return record.receivedNs;
    }
    return -1;
}

Figures run(DeviceSim::DeviceSimulator& sim, const QString& device, std::shared_ptr<HardwareConfiguration> hw,
            int presses)
{
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(device.toStdString());
    DbgTest::goOnline();
    JogFunctionView2 page(device, hw);
    page.initLanguageText();
    page.loadData();
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        std::fprintf(stderr, "the jog page does not show\n");
        std::exit(1);
    }
    auto* speed = qobject_cast<JogSpeedModeView2*>(page.modePages().value(0));
    if (!speed) {
        std::fprintf(stderr, "the drive offers no speed jog\n");
        std::exit(1);
    }
    speed->findChild<QLineEdit*>(QStringLiteral("lineEditSpeed1"))->setText(QStringLiteral("300"));
    QPushButton* positive = speed->findChild<QPushButton*>(QStringLiteral("pushButtonPositive"));
    const int start = registerOf(device, "JogStart");
    const int stop = registerOf(device, "SpeedJogStop");

    // The peer: one synchronous one-register read on the same link.
    DriveTest::TestDriveFunction probe(hw, device);
    std::vector<double> trips;
    for (int i = 0; i <= presses; ++i) {
        QString error;
        const qint64 before = DeviceSim::steadyNowNs();
        if (!probe.uploadParameters(QStringLiteral("JogParameter"), {QStringLiteral("JOGACC")}, error)) {
            std::fprintf(stderr, "read failed: %s\n", qPrintable(error));
            std::exit(1);
        }
        if (i > 0)
            trips.push_back((DeviceSim::steadyNowNs() - before) / 1e6);
    }

    std::vector<double> pressTimes;
    std::vector<double> releaseTimes;
    for (int i = 0; i <= presses; ++i) {
        sim.device().clearRequestLog();
        const qint64 pressed = DeviceSim::steadyNowNs();
        QTest::mousePress(positive, Qt::LeftButton, Qt::NoModifier, QPoint(), 0);
        const qint64 started = writeAt(sim.device(), start, pressed);
        const qint64 released = DeviceSim::steadyNowNs();
        QTest::mouseRelease(positive, Qt::LeftButton, Qt::NoModifier, QPoint(), 0);
        const qint64 stopped = writeAt(sim.device(), stop, released);
        if (started < 0 || stopped < 0) {
            std::fprintf(stderr, "press %d: no start or no stop frame\n", i);
            std::exit(1);
        }
        if (i > 0) {
            pressTimes.push_back((started - pressed) / 1e6);
            releaseTimes.push_back((stopped - released) / 1e6);
        }
    }
    page.hide();
    return {BenchLinks::median(trips), BenchLinks::median(pressTimes), BenchLinks::median(releaseTimes)};
}

void report(const char* link, const Figures& f)
{
    std::printf("%-22s round trip %7.3f ms  press %7.3f ms (%.2f round trips)  release %7.3f ms (%.2f round trips)\n",
                link, f.roundTripMs, f.pressMs, f.pressMs / f.roundTripMs, f.releaseMs,
                f.releaseMs / f.roundTripMs);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    DeviceFunctionBase::setDeviceBootMode(false);

    DeviceSim::DeviceSimulator serialSim;
    DeviceSim::SimStationRegisters serialRegisters(serialSim.device());
    QString serialDevice;
    auto serialHw = DriveTest::addDescription(QStringLiteral(VELMORA_SERVO_DESCRIPTION), serialDevice, 0);
    serialSim.device().setStationAddress(1);
    const QString tty = BenchLinks::openPacedSerial(serialSim, 115200);
    DbgTest::bindSerialDevice(serialDevice, QStringLiteral("COM93"), tty, 115200, 1);
    const Figures serial = run(serialSim, serialDevice, serialHw, presses);

    DeviceSim::DeviceSimulator tcpSim;
    DeviceSim::SimStationRegisters tcpRegisters(tcpSim.device());
    QString tcpDevice;
    auto tcpHw = DriveTest::bindOverTcp(tcpSim, QStringLiteral(VELMORA_SERVO_DESCRIPTION), tcpDevice, 0,
                                        TarselMonitor::DeviceBase::MODBUS_TCP);
    if (!serialHw || !tcpHw) {
        std::fprintf(stderr, "the servo description cannot be read\n");
        return 1;
    }
    const Figures tcp = run(tcpSim, tcpDevice, tcpHw, presses);

    std::printf("jog latency over %d presses (medians, at the drive's clock)\n", presses);
    report("serial 115200 baud", serial);
    report("loopback TCP", tcp);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
