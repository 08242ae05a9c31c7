// A configuration of 20 containers (15 consecutive blocks of 8 items, 5
// parameters of 4 items with addresses of their own) written into the
// simulated device's configuration memory and read back through the
// transfer object, the device link and netvia32. Serial: UDAP on a
// pseudo-terminal paced at 115200 baud, beside the time its frames take on
// the line (bytes on the wire x 10 bits / rate). TCP: UDAP on loopback,
// beside a plain socket that exchanges frames of the same sizes with an
// echo thread in the same run.
//
//   deviceconfig_bench [rounds, default 10]

#include "benchlinks.h"

#include "commcontroller.h"
#include "devicecommmanage.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "serialportmap.h"
#include "simconfigmemory.h"
#include "statemachine.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;

namespace {

struct Container {
    std::shared_ptr<Parameter> parameter;
    CommItemTable items;
};

std::vector<Container> configuration()
{
    std::vector<Container> containers;
    for (int c = 0; c < 20; ++c) {
        Container container;
        container.parameter = std::make_shared<Parameter>();
        container.parameter->name = QStringLiteral("Container%1").arg(c);
        const bool consecutive = c < 15;
        if (consecutive)
            container.parameter->addressOffset = QStringLiteral("0x%1").arg(c * 0x40, 0, 16);
        const int count = consecutive ? 8 : 4;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("C%1I%2").arg(c).arg(i);
            TarselMonitor::ParameterItemInfo item;
            item.byteSize = (i % 3 == 0) ? 4 : 2;
            item.decimalPoint = QStringLiteral("0");
            if (!consecutive)
                item.address = QString::number(0x1000 + c * 0x40 + i * 4);
            container.items.insert(name, item);
            container.parameter->valueElements.emplace_back(name, name, QString::number(100 * c + i));
        }
        containers.push_back(container);
    }
    return containers;
}

struct Pass {
    double ms = 0;
    int requests = 0;
    std::vector<std::pair<int, int>> payloads;   // request and reply payload sizes
};

// One write-and-read-back of the whole configuration.
Pass runPass(DeviceCommManage& comm, const QString& device, std::vector<Container>& containers,
             DeviceSim::SimConfigMemory& memory)
{
    memory.clearRequests();
    QElapsedTimer timer;
    timer.start();
    for (auto& container : containers) {
        if (!comm.downloadData(container.parameter, container.items, device)) {
            std::fprintf(stderr, "write failed\n");
            std::exit(1);
        }
    }
    for (auto& container : containers) {
        bool changed = false;
        if (!comm.uploadData(container.parameter, container.items, device, changed)) {
            std::fprintf(stderr, "read failed\n");
            std::exit(1);
        }
    }
    Pass pass;
    pass.ms = timer.nsecsElapsed() / 1e6;
    for (const auto& request : memory.requests()) {
        const bool write = request.subCommand == DeviceSim::SimConfigMemory::kWrite;
        pass.payloads.emplace_back(9 + (write ? request.data.size() : 0), write ? 1 : 9 + int(request.length));
    }
    pass.requests = int(pass.payloads.size());
    return pass;
}

Pass measure(DeviceCommManage& comm, const QString& device, DeviceSim::SimConfigMemory& memory, int rounds)
{
    auto containers = configuration();
    runPass(comm, device, containers, memory);   // opens the link
    std::vector<double> times;
    Pass last;
    for (int r = 0; r < rounds; ++r) {
        last = runPass(comm, device, containers, memory);
        times.push_back(last.ms);
    }
    last.ms = BenchLinks::median(times);
    return last;
}

void serial(int rounds)
{
    const unsigned baud = 115200;
    DeviceSim::DeviceSimulator sim;
    auto memory = DeviceSim::SimConfigMemory::install(sim.device());
    const QString path = BenchLinks::openPacedSerial(sim, baud);
    const QString name = QStringLiteral("bench-cfg-serial");
    BenchLinks::bindRtuDevice(name, path, baud);
    DeviceCommManage comm;
    const Pass pass = measure(comm, name, *memory, rounds);
    // 9 header bytes and 2 CRC bytes a frame. The simulator paces the
    // device's replies only (a pseudo-terminal has no rate of its own), so
    // the limit of this run is the reply bytes; a real half-duplex line
    // would also carry the requests.
    long requestBytes = 0;
    long replyBytes = 0;
    for (const auto& p : pass.payloads) {
        requestBytes += 11 + p.first;
        replyBytes += 11 + p.second;
    }
    const double replyMs = replyBytes * 10.0 * 1000.0 / baud;
    const double lineMs = (requestBytes + replyBytes) * 10.0 * 1000.0 / baud;
    std::printf("serial %u baud: %d requests, %.1f ms; paced reply bytes %ld take %.1f ms: ratio %.2f; "
                "both directions (%ld bytes) would take %.1f ms on a real line\n",
                baud, pass.requests, pass.ms, replyBytes, replyMs, pass.ms / replyMs, requestBytes + replyBytes,
                lineMs);
}

void tcp(int rounds)
{
    DeviceSim::DeviceSimulator sim;
    auto memory = DeviceSim::SimConfigMemory::install(sim.device());
    const quint16 port = sim.startUdapTcp();
    const QString name = QStringLiteral("bench-cfg-tcp");
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_LAN;
    info.protocolType = DeviceBase::UDAP_TCP;
    info.deviceName = name.toStdString();
    info.ipAddress = sim.host().toStdString();
    info.udapTcpPort = port;
    info.lanMark.deviceType = DeviceBase::MODEL_PLC;
    TarselMonitor::DeviceManager::bindDevice(name, info);
    DeviceCommManage comm;
    const Pass pass = measure(comm, name, *memory, rounds);
    // UDAP TCP frames carry 13 header bytes around the payload.
    std::vector<std::pair<int, int>> frames;
    for (const auto& payload : pass.payloads)
        frames.emplace_back(13 + payload.first, 13 + payload.second);
    const double plain = BenchLinks::plainSocket(frames, rounds);
    std::printf("UDAP TCP loopback: %d requests, %.2f ms, plain socket %.2f ms, ratio %.2f\n", pass.requests, pass.ms,
                plain, pass.ms / plain);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    machine->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
    std::printf("20-container configuration written and read back, median of %d rounds\n", rounds);
    serial(rounds);
    tcp(rounds);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
