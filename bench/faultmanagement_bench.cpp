// Seconds for the fault page to read a drive's whole fault history (count
// request, then one record request each, on the page's worker behind its
// progress dialog) from the simulated drive, over a pseudo-terminal at
// 115200 baud and over loopback TCP, beside the same UDAP round trips made
// directly through netvia32 on the same link in the same run.
//
//   faultmanagement_bench [records, default 1000]

#include "commcontroller.h"
#include "debugmanager.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "faultmanagementfunctionview.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "statemachine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>

#include <cstdio>
#include <cstdlib>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;

namespace {

QByteArray record(int i)
{
    QByteArray bytes(24, '\0');
    bytes[0] = char(i & 0xFF);
    bytes[1] = char((i >> 8) & 0xFF);
    bytes[12] = char(0x1C);   // 540 V
    bytes[13] = char(0x02);
    return bytes;
}

void installHistory(DeviceSim::SimDevice& device, int records)
{
    device.setUdapHandler(0x40, 0x2E, [records](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        DeviceSim::UdapReply reply;
        reply.payload = QByteArray(1, '\x2E');
        reply.payload.append(char(records & 0xFF)).append(char(records >> 8));
        return reply;
    });
    device.setUdapHandler(0x40, 0x2F, [](const DeviceSim::UdapFrame& request, DeviceSim::Transport) {
        const int first = uchar(request.payload.at(1)) | (uchar(request.payload.at(2)) << 8);
        DeviceSim::UdapReply reply;
        reply.payload = QByteArray(1, '\x2F');
        reply.payload.append(request.payload.mid(1, 2)).append('\x01').append('\0').append(record(first));
        return reply;
    });
}

DeviceBase::CommandBaseFrame request(const QByteArray& data)
{
    DeviceBase::CommandBaseFrame frame;
    frame.commandCode = 0x40;
    frame.udapCommand = 0x40;
    frame.serviceCode = uchar(data.at(0));
    frame.data = data;
    frame.dataLength = data.size();
    return frame;
}

// One count request, so that neither side pays for opening the line.
void warmUp(const QString& name)
{
    DeviceManager::Ptr link = DeviceManager::getInstance(name);
    DeviceBase::CommandBaseFrame count = request(QByteArray(1, '\x2E'));
    DeviceBase::CommandBaseFrame reply;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (link->commandWriteAndRead(count, reply) == 0)
            return;
    }
    std::fprintf(stderr, "%s: the simulated drive does not answer\n", qPrintable(name));
    std::exit(1);
}

double pageSeconds(const QString& name, int records)
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->name = name;
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(name.toStdString());
    FaultManagementFunctionView page(name, description, nullptr);
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(&page, "on_btnFaultHistoryUpdate_clicked");
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (page.historyModel()->rowCount() != records) {
        std::fprintf(stderr, "%s: the page read %d of %d records\n", qPrintable(name),
                     page.historyModel()->rowCount(), records);
        std::exit(1);
    }
    return seconds;
}

double directSeconds(const QString& name, int records)
{
    DeviceManager::Ptr link = DeviceManager::getInstance(name);
    QElapsedTimer timer;
    timer.start();
    DeviceBase::CommandBaseFrame reply;
    DeviceBase::CommandBaseFrame count = request(QByteArray(1, '\x2E'));
    if (link->commandWriteAndRead(count, reply) != 0) {
        std::fprintf(stderr, "%s: count request failed\n", qPrintable(name));
        std::exit(1);
    }
    for (int i = 0; i < records; ++i) {
        QByteArray data(1, '\x2F');
        data.append(char(i & 0xFF)).append(char(i >> 8)).append('\x01').append('\0');
        DeviceBase::CommandBaseFrame one = request(data);
        if (link->commandWriteAndRead(one, reply) != 0 || reply.data.size() < 29) {
            std::fprintf(stderr, "%s: record request %d failed\n", qPrintable(name), i);
            std::exit(1);
        }
    }
    return timer.nsecsElapsed() / 1e9;
}

// Binds the link, reads the history both ways and prints the ratio.
void measure(const char* what, const QString& name, DeviceBase::DeviceBaseInfo info, int records)
{
    info.deviceName = name.toStdString();
    DeviceManager::bindDevice(name, info);
    warmUp(name);
    const double page = pageSeconds(name, records);
    const double direct = directSeconds(name, records);
    std::printf("%s: page %.3f s, netvia32 directly %.3f s, ratio %.2f\n", what, page, direct, page / direct);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    DeviceManager::unBindDevice(name);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int records = argc > 1 ? std::max(1, std::min(65535, atoi(argv[1]))) : 1000;
    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    machine->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
    std::printf("Fault history of %d records\n", records);

    {
        DeviceSim::DeviceSimulator sim;
        installHistory(sim.device(), records);
        sim.setSerialPacing(115200);
        const QString path = sim.openSerial();
        if (path.isEmpty()) {
            std::fprintf(stderr, "no pseudo-terminal\n");
            return 1;
        }
        TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
        TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM91"), path);
        DeviceBase::DeviceBaseInfo info;
        info.linkType = DeviceBase::LINK_UART;
        info.protocolType = DeviceBase::MODBUS_RTU;
        info.portName = "COM91";
        info.baudRate = 115200;
        info.slaveAddress = 1;
        measure("pseudo-terminal 115200 baud", QStringLiteral("bench-fault-serial"), info, records);
    }
    {
        DeviceSim::DeviceSimulator sim;
        installHistory(sim.device(), records);
        DeviceBase::DeviceBaseInfo info;
        info.linkType = DeviceBase::LINK_LAN;
        info.protocolType = DeviceBase::MODBUS_TCP;
        info.ipAddress = sim.host().toStdString();
        info.lanPort = sim.startLan();
        info.udapTcpPort = sim.startUdapTcp();
        measure("loopback TCP", QStringLiteral("bench-fault-tcp"), info, records);
    }
    return 0;
}
