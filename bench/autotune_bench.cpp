// Seconds to upload N tuned-parameter lists (one 32-bit value each) through
// the auto-tune window base, with its worker, progress dialog and waiting
// GUI thread, and the longest stretch in which the GUI thread did not serve
// a 10 ms probe timer meanwhile; against the simulated drive over loopback
// TCP and over a pseudo-terminal at 115200 baud, beside the same register
// reads made directly through netvia32 on the same link in the same run.
//
//   autotune_bench [lists, default 50]

#include "baseautotunefunctionview.h"
#include "commcontroller.h"
#include "debugmanager.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "parser/xmlparser.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simstationregisters.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;
using ZELDebugger::StateMachine;

namespace {

constexpr uint16_t kFirst = 0x5000;

void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

uint16_t listRegister(int list)
{
    return uint16_t(kFirst + 2 * list);
}

// A servo description with the given number of tuned-parameter lists.
QString writeDescription(const QString& folder, int lists)
{
    QString types;
    QString parameters;
    for (int i = 0; i < lists; ++i) {
        types += QStringLiteral(
                     "<StructType name=\"AutoTuneParameterListStruct%1\">"
                     "<Component identifier=\"ParameterName\" type=\"std:string\"><Default>Gain%1</Default></Component>"
                     "<Component identifier=\"BeforeChange\" type=\"INT32\"><Default>0</Default>"
                     "<Custom><address Modbus=\"0x%2\"/></Custom></Component>"
                     "</StructType>\n")
                     .arg(i)
                     .arg(listRegister(i), 0, 16);
        parameters += QStringLiteral("<Parameter ParameterId=\"%1\" type=\"local:AutoTuneParameterListStruct%1\">"
                                     "<Name>AutoTuneParameterList%1</Name></Parameter>\n")
                          .arg(i);
    }
    const QString xml = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceDescription>"
                            "<Types namespace=\"local\">%1</Types><Device><DeviceIdentification><Type>51103</Type>"
                            "<Id>99</Id><Version>1.0</Version></DeviceIdentification><DeviceInfo><Name>AT-BENCH</Name>"
                            "</DeviceInfo><Connector moduleType=\"51103\" interface=\"Common.Local\" role=\"parent\">"
                            "<HostParameterSet>%2</HostParameterSet></Connector></Device></DeviceDescription>\n")
                            .arg(types, parameters);
    const QString path = folder + QStringLiteral("/device.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail("cannot write the bench description");
    file.write(xml.toUtf8());
    return path;
}

class BenchView : public BaseAutoTuneFunctionView
{
public:
    using BaseAutoTuneFunctionView::BaseAutoTuneFunctionView;
    void initLanguageText() override {}
    void onlineState() override {}
    void offlineState() override {}
};

struct Result {
    double seconds = 0;
    double stallMs = 0;
};

Result upload(BenchView& view, int lists)
{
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
    for (int i = 0; i < lists; ++i)
        view.modifyParameterValue(QStringLiteral("AutoTuneParameterList%1").arg(i), "BeforeChange", "0");
    clock.start();
    probe.start();
    view.uploadAutoTuneParameter({QStringLiteral("AutoTuneParameterListStruct")}, {QStringLiteral("BEFORECHANGE")});
    const double seconds = clock.nsecsElapsed() / 1e9;
    longest = std::max(longest, clock.nsecsElapsed() - lastTick);
    for (int i = 0; i < lists; ++i) {
        if (view.getParameterValue(QStringLiteral("AutoTuneParameterList%1").arg(i), "BeforeChange")
            != QString::number(1000 + i))
            fail("a tuned list was not read");
    }
    return {seconds, longest / 1e6};
}

double directSeconds(const QString& name, const DeviceBase::DeviceBaseInfo& info, int lists)
{
    DeviceManager::Ptr link = DeviceManager::getInstance(name);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < lists; ++i) {
        DeviceBase::CommandBaseFrame request;
        request.commandCode = 3;
        if (info.protocolType == DeviceBase::MODBUS_RTU) {
            request.rtuFunction = 3;
            request.rtuAddress = info.slaveAddress;
        } else {
            request.tcpFunction = 3;
        }
        const uint16_t address = listRegister(i);
        request.data.append(char(address >> 8)).append(char(address & 0xFF)).append('\0').append('\2');
        request.dataLength = request.data.size();
        DeviceBase::CommandBaseFrame reply;
        if (link->commandWriteAndRead(request, reply) != 0)
            fail("a direct register read failed");
    }
    return timer.nsecsElapsed() / 1e9;
}

void measure(const char* what, const QString& name, DeviceBase::DeviceBaseInfo info, const QString& path, int lists)
{
    XmlParser parser;
    auto description = std::make_shared<HardwareConfiguration>();
    if (!parser.open(path) || !parser.parse(description))
        fail("cannot read the bench description");
    description->name = name;
    QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(description);
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(name.toStdString());
    info.deviceName = name.toStdString();
    DeviceManager::bindDevice(name, info);
    directSeconds(name, info, 1);   // open the line
    BenchView view(name, description);
    view.setAxisIndex();
    upload(view, 1 < lists ? 1 : lists);   // warm up the worker pool
    const Result ours = upload(view, lists);
    const double direct = directSeconds(name, info, lists);
    std::printf("%s: %d lists in %.3f s (longest GUI stall %.1f ms), netvia32 directly %.3f s, ratio %.2f\n", what,
                lists, ours.seconds, ours.stallMs, direct, ours.seconds / direct);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    DeviceManager::unBindDevice(name);
}

void fillRegisters(DeviceSim::SimStationRegisters& registers, int lists)
{
    for (uint8_t unit : {uint8_t(0), uint8_t(1)})
        for (int i = 0; i < lists; ++i)
            registers.setRegisters(unit, listRegister(i), {uint16_t(1000 + i), 0});
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lists = argc > 1 ? std::max(1, std::min(2000, atoi(argv[1]))) : 50;
    QTemporaryDir folder;
    const QString path = writeDescription(folder.path(), lists);
    StateMachine::sm_pInstance->runMachine(StateMachine::OpenProject);
    StateMachine::sm_pInstance->runMachine(StateMachine::StartLogin);
    StateMachine::sm_pInstance->runMachine(StateMachine::LoginSucceeded);
    {
        DeviceSim::DeviceSimulator sim;
        DeviceSim::SimStationRegisters registers(sim.device());
        fillRegisters(registers, lists);
        DeviceBase::DeviceBaseInfo info;
        info.linkType = DeviceBase::LINK_LAN;
        info.protocolType = DeviceBase::MODBUS_TCP;
        info.ipAddress = sim.host().toStdString();
        info.lanPort = sim.startLan();
        info.udapTcpPort = sim.startUdapTcp();
        measure("loopback TCP", QStringLiteral("bench-autotune-tcp"), info, path, lists);
    }
    {
        DeviceSim::DeviceSimulator sim;
        DeviceSim::SimStationRegisters registers(sim.device());
        fillRegisters(registers, lists);
        sim.setSerialPacing(115200);
        const QString tty = sim.openSerial();
        if (tty.isEmpty())
            fail("no pseudo-terminal");
        TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
        TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM93"), tty);
        DeviceBase::DeviceBaseInfo info;
        info.linkType = DeviceBase::LINK_UART;
        info.protocolType = DeviceBase::MODBUS_RTU;
        info.portName = "COM93";
        info.baudRate = 115200;
        info.slaveAddress = 1;
        measure("pseudo-terminal 115200 baud", QStringLiteral("bench-autotune-serial"), info, path, lists);
    }
    return 0;
}
