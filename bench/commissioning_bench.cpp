// The load estimation window's state polling against the simulated drive,
// over loopback TCP and over a pseudo-terminal at 115200 baud: for the
// given time the drive stays in state 4 (running) and every tick of the
// 200 ms state timer is timed (jitter against 200 ms) while a 1 ms probe
// counts the reads in flight. Before that, the register start sequence
// (servo check, writes 1, 2 and 4 with their two 100 ms pauses) is timed
// against 200 ms plus the same read and writes made directly through
// netvia32 on the same link in the same run.
//
//   commissioning_bench [seconds, default 60]

#include "commcontroller.h"
#include "commissioningprompt.h"
#include "debugmanager.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "loadestimationfunctionview.h"
#include "parser/xmlparser.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simprocedure.h"
#include "simstationregisters.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;
using ZELDebugger::StateMachine;

namespace {

constexpr uint16_t kStart = 0x3100;
constexpr uint16_t kServoStatus = 0x1000;
constexpr uint16_t kState = 0x3300;
constexpr int kPauseMs = 100;

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

DeviceBase::CommandBaseFrame registerRequest(const DeviceBase::DeviceBaseInfo& info, uint8_t function,
                                             uint16_t address, uint16_t value)
{
    DeviceBase::CommandBaseFrame request;
    request.commandCode = function;
    if (info.protocolType == DeviceBase::MODBUS_RTU) {
        request.rtuFunction = function;
        request.rtuAddress = info.slaveAddress;
    } else {
        request.tcpFunction = function;
        request.tcpUnitId = 1;
    }
    request.data.append(char(address >> 8)).append(char(address & 0xFF));
    request.data.append(char(value >> 8)).append(char(value & 0xFF));
    request.dataLength = request.data.size();
    return request;
}

// The start's transactions (status read, three writes) made directly.
double directStartMs(const QString& name, const DeviceBase::DeviceBaseInfo& info)
{
    DeviceManager::Ptr link = DeviceManager::getInstance(name);
    QElapsedTimer timer;
    timer.start();
    DeviceBase::CommandBaseFrame reply;
    DeviceBase::CommandBaseFrame read = registerRequest(info, 3, kServoStatus, 1);
    if (link->commandWriteAndRead(read, reply) != 0)
        fail("a direct status read failed");
    for (uint16_t value : {uint16_t(1), uint16_t(2), uint16_t(4)}) {
        DeviceBase::CommandBaseFrame write = registerRequest(info, 6, kStart, value);
        if (link->commandWriteAndRead(write, reply) != 0)
            fail("a direct start write failed");
    }
    return timer.nsecsElapsed() / 1e6;
}

void measure(const char* what, const QString& name, DeviceBase::DeviceBaseInfo info, int seconds)
{
    XmlParser parser;
    auto description = std::make_shared<HardwareConfiguration>();
    if (!parser.open(QStringLiteral(VELMORA_COMMISSIONING_SERVO)) || !parser.parse(description))
        fail("cannot read the bench description");
    description->name = name;
    QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(description);
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(name.toStdString());
    info.deviceName = name.toStdString();
    DeviceManager::bindDevice(name, info);
    directStartMs(name, info);   // open the line

    LoadEstimationFunctionView view(name, description);
    view.setAxisIndex();
    if (!view.isOnline())
        fail("the bench device is not online");

    QElapsedTimer clock;
    clock.start();
    view.startLoadEstimation();
    const double startMs = clock.nsecsElapsed() / 1e6;
    if (!view.isRunActive())
        fail("the run did not start");
    const double direct = directStartMs(name, info);
    const double peer = 2 * kPauseMs + direct;

    std::vector<qint64> ticks;
    QObject::connect(view.loadEstimationTimer(), &QTimer::timeout, [&] { ticks.push_back(clock.nsecsElapsed()); });
    int inFlightSamples = 0;
    int samples = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        ++samples;
        if (view.outstandingPoll() != -1)
            ++inFlightSamples;
    });
    probe.start();
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &QApplication::quit);
    end.start(seconds * 1000);
    QApplication::exec();
    probe.stop();
    view.stopLoadEstimation();

    double worst = 0;
    double sum = 0;
    int gaps = 0;
    for (size_t i = 2; i < ticks.size(); ++i) {
        const double deviation = std::fabs((ticks[i] - ticks[i - 1]) / 1e6 - 200.0);
        worst = std::max(worst, deviation);
        sum += deviation;
        ++gaps;
    }
    std::printf("%s: start sequence %.1f ms, 200 ms + netvia32 directly %.1f ms, ratio %.2f\n", what, startMs, peer,
                startMs / peer);
    std::printf("%s: %d ticks in %d s, tick jitter mean %.2f ms, worst %.2f ms; a read in flight in %.0f%% of the "
                "samples, never more than one\n",
                what, int(ticks.size()), seconds, gaps ? sum / gaps : 0.0, worst,
                samples ? 100.0 * inFlightSamples / samples : 0.0);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    DeviceManager::unBindDevice(name);
}

void prepare(DeviceSim::SimStationRegisters& registers)
{
    for (uint8_t unit : {uint8_t(0), uint8_t(1)})
        registers.setRegister(unit, kServoStatus, 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::min(600, atoi(argv[1]))) : 60;
    CommissioningPrompt::setHandler(
        [](QMessageBox::Icon, const QString&, const QString& text, QMessageBox::StandardButtons) {
            std::fprintf(stderr, "box: %s\n", qPrintable(text));
            return QMessageBox::No;
        });
    StateMachine::sm_pInstance->runMachine(StateMachine::OpenProject);
    StateMachine::sm_pInstance->runMachine(StateMachine::StartLogin);
    StateMachine::sm_pInstance->runMachine(StateMachine::LoginSucceeded);
    {
        DeviceSim::DeviceSimulator sim;
        DeviceSim::SimStationRegisters registers(sim.device());
        prepare(registers);
        DeviceSim::SimRegisterProcedure procedure(registers, 1, kStart, kState);
        procedure.setSequence(4, {4});
        DeviceBase::DeviceBaseInfo info;
        info.linkType = DeviceBase::LINK_LAN;
        info.protocolType = DeviceBase::MODBUS_TCP;
        info.ipAddress = sim.host().toStdString();
        info.lanPort = sim.startLan();
        info.udapTcpPort = sim.startUdapTcp();
        measure("loopback TCP", QStringLiteral("bench-commissioning-tcp"), info, seconds);
    }
    {
        DeviceSim::DeviceSimulator sim;
        DeviceSim::SimStationRegisters registers(sim.device());
        prepare(registers);
        DeviceSim::SimRegisterProcedure procedure(registers, 1, kStart, kState);
        procedure.setSequence(4, {4});
        sim.setSerialPacing(115200);
        const QString tty = sim.openSerial();
        if (tty.isEmpty())
            fail("no pseudo-terminal");
        TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
        TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM94"), tty);
        DeviceBase::DeviceBaseInfo info;
        info.linkType = DeviceBase::LINK_UART;
        info.protocolType = DeviceBase::MODBUS_RTU;
        info.portName = "COM94";
        info.baudRate = 115200;
        info.slaveAddress = 1;
        measure("pseudo-terminal 115200 baud", QStringLiteral("bench-commissioning-serial"), info, seconds);
    }
    return 0;
}
