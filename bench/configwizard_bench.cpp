// Seconds from the link coming up until the last of N configuration wizard
// windows has read its pages and enabled them, and the longest stretch the
// GUI thread did not serve a 10 ms probe timer meanwhile, against the
// simulated drive over a pseudo-terminal at 115200 baud and over loopback
// TCP; beside the same register reads made directly through netvia32 on
// the same link in the same run.
//
//   configwizard_bench [windows, default 20]

#include "baseinstallwizardview.h"
#include "commcontroller.h"
#include "debugmanager.h"
#include "devicelistmanager.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "installwizardfunctionview.h"
#include "parser/xmlparser.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simstationregisters.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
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

const QString kData = QStringLiteral(VELMORA_WIZARD_DATA_DIR);
// The encoder page's two members, read one request each.
const uint16_t kEncoderRegisters[] = {0x4000, 0x4001};

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

void goOnline(bool online)
{
    StateMachine* machine = StateMachine::sm_pInstance;
    if (online) {
        if (machine->getCurrentState() == StateMachine::ProjectOpen)
            machine->runMachine(StateMachine::StartLogin);
        if (machine->getCurrentState() == StateMachine::Busy)
            machine->runMachine(StateMachine::LoginSucceeded);
    } else if (machine->getCurrentState() == StateMachine::Online) {
        machine->runMachine(StateMachine::LeaveOnline);
    }
}

void addServo(const QString& name)
{
    XmlParser parser;
    auto description = std::make_shared<HardwareConfiguration>();
    if (!parser.open(kData + "/servos/mq.xml") || !parser.parse(description))
        fail("cannot read the servo description");
    description->name = name;
    QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(description);
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(name.toStdString());
}

struct Result {
    double seconds = 0;
    double stallMs = 0;
};

Result windowsOnline(const QString& name, int windows)
{
    goOnline(false);
    std::vector<std::unique_ptr<InstallWizardFunctionView>> views;
    for (int i = 0; i < windows; ++i) {
        views.emplace_back(InstallWizardFunctionFactory::createInstallWizardFunctionView(name, "60017", "VT-WIZ", "1"));
        if (!views.back())
            fail("no wizard window");
        views.back()->loadData();
    }
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    clock.start();
    probe.start();
    goOnline(true);
    const double seconds = clock.nsecsElapsed() / 1e9;
    longest = std::max(longest, clock.nsecsElapsed() - lastTick);
    for (const auto& view : views) {
        BaseInstallWizardView* first = view->pages().value(0) ? view->pages().value(0)->view : nullptr;
        if (!first || !first->frame()->pushBtnUse->isEnabled())
            fail("a wizard page was not read on going online");
    }
    return {seconds, longest / 1e6};
}

double directSeconds(const QString& name, const DeviceBase::DeviceBaseInfo& info, int windows)
{
    DeviceManager::Ptr link = DeviceManager::getInstance(name);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < windows; ++i) {
        for (uint16_t address : kEncoderRegisters) {
            DeviceBase::CommandBaseFrame request;
            request.commandCode = 3;
            if (info.protocolType == DeviceBase::MODBUS_RTU) {
                request.rtuFunction = 3;
                request.rtuAddress = info.slaveAddress;
            } else {
                request.tcpFunction = 3;
            }
            request.data = QByteArray();
            request.data.append(char(address >> 8)).append(char(address & 0xFF)).append('\0').append('\1');
            request.dataLength = request.data.size();
            DeviceBase::CommandBaseFrame reply;
            if (link->commandWriteAndRead(request, reply) != 0)
                fail("a direct register read failed");
        }
    }
    return timer.nsecsElapsed() / 1e9;
}

void measure(const char* what, const QString& name, DeviceBase::DeviceBaseInfo info, int windows)
{
    addServo(name);
    info.deviceName = name.toStdString();
    DeviceManager::bindDevice(name, info);
    directSeconds(name, info, 1);   // open the line
    const Result wizard = windowsOnline(name, windows);
    const double direct = directSeconds(name, info, windows);
    std::printf("%s: %d windows online in %.3f s (longest GUI stall %.1f ms), netvia32 directly %.3f s, ratio %.2f\n",
                what, windows, wizard.seconds, wizard.stallMs, direct, wizard.seconds / direct);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    DeviceManager::unBindDevice(name);
}

void fillRegisters(DeviceSim::SimStationRegisters& registers)
{
    for (uint8_t unit : {uint8_t(0), uint8_t(1)})
        registers.setRegisters(unit, 0x4000, {5, 1});
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int windows = argc > 1 ? std::max(1, std::min(500, atoi(argv[1]))) : 20;
    if (!QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(kData
                                                                               + "/devices/Functions/VT-WIZ/1/device.xml"))
        fail("cannot install the wizard description");
    StateMachine::sm_pInstance->runMachine(StateMachine::OpenProject);

    {
        DeviceSim::DeviceSimulator sim;
        DeviceSim::SimStationRegisters registers(sim.device());
        fillRegisters(registers);
        sim.setSerialPacing(115200);
        const QString path = sim.openSerial();
        if (path.isEmpty())
            fail("no pseudo-terminal");
        TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
        TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM92"), path);
        DeviceBase::DeviceBaseInfo info;
        info.linkType = DeviceBase::LINK_UART;
        info.protocolType = DeviceBase::MODBUS_RTU;
        info.portName = "COM92";
        info.baudRate = 115200;
        info.slaveAddress = 1;
        measure("pseudo-terminal 115200 baud", QStringLiteral("bench-wizard-serial"), info, windows);
    }
    {
        DeviceSim::DeviceSimulator sim;
        DeviceSim::SimStationRegisters registers(sim.device());
        fillRegisters(registers);
        DeviceBase::DeviceBaseInfo info;
        info.linkType = DeviceBase::LINK_LAN;
        info.protocolType = DeviceBase::MODBUS_TCP;
        info.ipAddress = sim.host().toStdString();
        info.lanPort = sim.startLan();
        info.udapTcpPort = sim.startUdapTcp();
        measure("loopback TCP", QStringLiteral("bench-wizard-tcp"), info, windows);
    }
    return 0;
}
