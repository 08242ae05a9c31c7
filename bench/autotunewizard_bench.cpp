// The auto-tune wizards' state polling against the simulated drive over a
// pseudo-terminal. The drive's tuning stays in state 1 (running) for the
// given time.
//
// Second generation, at 9600, 38400 and 115200 baud: the period between
// the drive's state reads against 200 ms plus one cycle's line time (the
// state read and the seven monitor reads made directly through netvia32 on
// the same link in the same run), and the reads in flight (sampled every
// millisecond) in the first and the last fifth of the run: flat when the
// queue does not grow.
//
// First generation, at 115200 baud: the period between state section reads
// against the section's items times one transaction plus 100 ms.
//
//   autotunewizard_bench [seconds, default 60]

#include "autotunefunctionview.h"
#include "autotunefunctionview1.h"
#include "baseautotunesteppageview.h"
#include "commcontroller.h"
#include "debugmanager.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "parser/xmlparser.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simprocedure.h"
#include "simstationregisters.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;
using ZELDebugger::StateMachine;

namespace {

constexpr uint16_t kStart = 0x3010;
constexpr uint16_t kServoStatus = 0x1000;
constexpr uint16_t kState = 0x6000;
// The reads of one second-generation cycle: the state, then the monitors.
const uint16_t kCycle[] = {0x6000, 0x6001, 0x6002, 0x6010, 0x6011, 0x6012, 0x6013, 0x6014};
constexpr int kStateItems = 3;

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// One register read made directly through netvia32; its time in ms.
double directReadMs(const QString& name, uint8_t station, uint16_t address)
{
    DeviceBase::CommandBaseFrame request;
    request.commandCode = 3;
    request.rtuFunction = 3;
    request.rtuAddress = station;
    request.data.append(char(address >> 8)).append(char(address & 0xFF)).append('\0').append('\1');
    request.dataLength = request.data.size();
    DeviceBase::CommandBaseFrame reply;
    QElapsedTimer timer;
    timer.start();
    if (DeviceManager::getInstance(name)->commandWriteAndRead(request, reply) != 0)
        fail("a direct read failed");
    return timer.nsecsElapsed() / 1e6;
}

// Closes any message box (none is expected) so that the run goes on.
void closeBoxes()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            std::fprintf(stderr, "box: %s\n", qPrintable(box->text()));
            box->done(QMessageBox::Ok);
        }
    }
}

struct Link {
    std::unique_ptr<DeviceSim::DeviceSimulator> sim;
    std::unique_ptr<DeviceSim::SimStationRegisters> registers;
    std::unique_ptr<DeviceSim::SimRegisterProcedure> tuning;
    std::shared_ptr<HardwareConfiguration> description;
    QString name;
};

void open(Link& link, const QString& name, const QString& port, unsigned baud)
{
    link.sim = std::make_unique<DeviceSim::DeviceSimulator>();
    link.registers = std::make_unique<DeviceSim::SimStationRegisters>(link.sim->device());
    link.registers->setRegister(1, kServoStatus, 1);
    link.tuning = std::make_unique<DeviceSim::SimRegisterProcedure>(*link.registers, 1, kStart, kState);
    link.tuning->setSequence(1, {1});
    link.sim->setSerialPacing(baud);
    const QString tty = link.sim->openSerial();
    if (tty.isEmpty())
        fail("no pseudo-terminal");
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    TarselMonitor::SerialPortMap::setPortPath(port, tty);

    XmlParser parser;
    link.description = std::make_shared<HardwareConfiguration>();
    if (!parser.open(QStringLiteral(VELMORA_AUTOTUNE_SERVO)) || !parser.parse(link.description))
        fail("cannot read the bench description");
    link.name = name;
    link.description->name = name;
    QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(link.description);
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(name.toStdString());
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_UART;
    info.protocolType = DeviceBase::MODBUS_RTU;
    info.portName = port.toStdString();
    info.baudRate = int(baud);
    info.slaveAddress = 1;
    info.deviceName = name.toStdString();
    DeviceManager::bindDevice(name, info);
    directReadMs(name, 1, kServoStatus);   // open the line
}

void close(Link& link)
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    DeviceManager::unBindDevice(link.name);
}

// The times (ms) of the drive's reads of the state register.
std::vector<double> stateReadTimes(const DeviceSim::SimStationRegisters& registers)
{
    std::vector<double> out;
    for (const auto& request : registers.requests())
        if (request.function == 3 && request.data.size() >= 2
            && ((uint8_t(request.data.at(0)) << 8) | uint8_t(request.data.at(1))) == kState)
            out.push_back(double(request.atMs));
    return out;
}

double meanPeriod(const std::vector<double>& times)
{
    if (times.size() < 3)
        return 0;
    // The first period includes the start.
    return (times.back() - times[1]) / double(times.size() - 2);
}

void runFor(int seconds)
{
    QTimer end;
    end.setSingleShot(true);
    QObject::connect(&end, &QTimer::timeout, &QApplication::quit);
    end.start(seconds * 1000);
    QApplication::exec();
}

void secondGeneration(unsigned baud, int port, int seconds)
{
    Link link;
    open(link, QStringLiteral("bench-autotune1-%1").arg(baud), QStringLiteral("COM%1").arg(port), baud);
    double cycle = 0;
    for (uint16_t address : kCycle)
        cycle += directReadMs(link.name, 1, address);

    AutoTuneFunctionView1 view(link.name, link.description);
    view.setAxisIndex();
    if (!view.isOnline())
        fail("the bench device is not online");
    link.registers->clearRequests();
    emit view.pageViews().at(2)->startAutoTune();
    if (!view.isRunning())
        fail("the run did not start");
    QElapsedTimer clock;
    clock.start();
    const qint64 fifth = qint64(seconds) * 1000 / 5;
    int firstMost = 0;
    int lastMost = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 at = clock.elapsed();
        if (at < fifth)
            firstMost = std::max(firstMost, view.cycleInFlight());
        else if (at > 4 * fifth)
            lastMost = std::max(lastMost, view.cycleInFlight());
        closeBoxes();
    });
    probe.start();
    runFor(seconds);
    probe.stop();
    emit view.pageViews().at(2)->stopAutoTune();

    const std::vector<double> times = stateReadTimes(*link.registers);
    const double period = meanPeriod(times);
    const double peer = 200.0 + cycle;
    std::printf("second generation, %u baud: %d state reads in %d s, period %.1f ms, 200 ms + one cycle directly "
                "%.1f ms, ratio %.2f; reads in flight at most %d (first fifth) and %d (last fifth)\n",
                baud, int(times.size()), seconds, period, peer, peer > 0 ? period / peer : 0.0, firstMost, lastMost);
    close(link);
}

void firstGeneration(int seconds)
{
    const unsigned baud = 115200;
    Link link;
    open(link, QStringLiteral("bench-autotune0"), QStringLiteral("COM89"), baud);
    double transaction = 0;
    for (int i = 0; i < 5; ++i)
        transaction += directReadMs(link.name, 1, kState) / 5;

    AutoTuneFunctionView view(link.name, link.description);
    view.setAxisIndex();
    if (!view.isOnline())
        fail("the bench device is not online");
    link.registers->clearRequests();
    emit view.pageViews().at(0)->startAutoTune();
    if (!view.isRunning())
        fail("the run did not start");
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, &closeBoxes);
    boxes.start(100);
    runFor(seconds);
    emit view.pageViews().at(0)->stopAutoTune();

    const std::vector<double> times = stateReadTimes(*link.registers);
    const double period = meanPeriod(times);
    const double peer = kStateItems * transaction + 100.0;
    std::printf("first generation, %u baud: %d state section reads in %d s, period %.1f ms, %d items x %.2f ms + "
                "100 ms = %.1f ms, ratio %.2f\n",
                baud, int(times.size()), seconds, period, kStateItems, transaction, peer,
                peer > 0 ? period / peer : 0.0);
    close(link);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::min(600, atoi(argv[1]))) : 60;
    StateMachine::sm_pInstance->runMachine(StateMachine::OpenProject);
    StateMachine::sm_pInstance->runMachine(StateMachine::StartLogin);
    StateMachine::sm_pInstance->runMachine(StateMachine::LoginSucceeded);
    int port = 90;
    for (unsigned baud : {9600u, 38400u, 115200u})
        secondGeneration(baud, port++, seconds);
    firstGeneration(seconds);
    return 0;
}
