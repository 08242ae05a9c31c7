// Requests per second and p50/p99 latency of a request through the whole
// device link (mix-in, controller, command thread, netvia32) to the
// simulated device over loopback TCP, asynchronous and synchronous, beside
// the same request made directly on the library in the same run.
//
//   dbg_dispatch_bench [requests per mode, default 2000] [payload bytes, default 16]

#include "commcontroller.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "groupunpackbase.h"
#include "statemachine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;
using namespace ZELDebugger;

namespace {

struct Result {
    explicit Result(const char* label) : name(label) {}
    const char* name;
    int requests = 0;
    int failures = 0;
    double seconds = 0;
    std::vector<double> latenciesUs;

    double perSecond() const { return seconds > 0 ? requests / seconds : 0; }
    double percentile(double p) const
    {
        if (latenciesUs.empty())
            return 0;
        std::vector<double> sorted = latenciesUs;
        std::sort(sorted.begin(), sorted.end());
        const size_t index = std::min(sorted.size() - 1, size_t(p * (sorted.size() - 1) + 0.5));
        return sorted[index];
    }
};

class BenchCaller : public GroupUnpackBase
{
public:
    ~BenchCaller() override { waitCommandQuit(); }
    void handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame&) override
    {
        lastError = error;
        lastId = id;
        if (loop)
            loop->quit();
    }
    QEventLoop* loop = nullptr;
    DeviceBase::ErrorType lastError = DeviceBase::ERR_OK;
    qint64 lastId = -1;
};

DeviceBase::CommandBaseFrame request(int payload)
{
    DeviceBase::CommandBaseFrame frame;
    frame.udapCommand = 0x41;
    frame.commandCode = 0x41;
    frame.serviceCode = 0x01;
    frame.data = QByteArray(payload, '\x01');
    return frame;
}

Result runDirect(const QString& device, int count, int payload)
{
    Result result("direct netvia32");
    DeviceManager::Ptr manager = DeviceManager::getInstance(device);
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < count; ++i) {
        DeviceBase::CommandBaseFrame frame = request(payload);
        DeviceBase::CommandBaseFrame reply;
        QElapsedTimer one;
        one.start();
        if (manager->commandWriteAndRead(frame, reply) != 0)
            ++result.failures;
        result.latenciesUs.push_back(one.nsecsElapsed() / 1000.0);
    }
    result.seconds = total.nsecsElapsed() / 1e9;
    result.requests = count;
    return result;
}

Result runAsync(const QString& device, int count, int payload)
{
    Result result("async groupAndSend");
    BenchCaller caller;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < count; ++i) {
        QEventLoop loop;
        caller.loop = &loop;
        QElapsedTimer one;
        one.start();
        const qint64 id = caller.groupAndSend(device, request(payload), AppendPrece, false, true);
        if (id < 0) {
            ++result.failures;
            continue;
        }
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        if (caller.lastId != id || caller.lastError != DeviceBase::ERR_OK)
            ++result.failures;
        result.latenciesUs.push_back(one.nsecsElapsed() / 1000.0);
    }
    caller.loop = nullptr;
    result.seconds = total.nsecsElapsed() / 1e9;
    result.requests = count;
    return result;
}

Result runSync(const QString& device, int count, int payload)
{
    Result result("sync groupAndSendSync");
    BenchCaller caller;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < count; ++i) {
        DeviceBase::ErrorType error = DeviceBase::ERR_OK;
        DeviceBase::CommandBaseFrame reply;
        QElapsedTimer one;
        one.start();
        if (caller.groupAndSendSync(device, request(payload), error, reply, AppendPrece, false, true) < 0
            || error != DeviceBase::ERR_OK)
            ++result.failures;
        result.latenciesUs.push_back(one.nsecsElapsed() / 1000.0);
    }
    result.seconds = total.nsecsElapsed() / 1e9;
    result.requests = count;
    return result;
}

// goal: the largest overhead allowed, 0 for none.
void print(const Result& r, const Result& direct, double goal)
{
    std::printf("%-24s %8.0f req/s   p50 %8.1f us   p99 %8.1f us   failures %d   overhead x%.2f (p50)", r.name,
                r.perSecond(), r.percentile(0.50), r.percentile(0.99), r.failures,
                direct.percentile(0.50) > 0 ? r.percentile(0.50) / direct.percentile(0.50) : 0.0);
    if (goal > 0)
        std::printf(" (goal <= x%.1f)", goal);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int payload = argc > 2 ? std::max(1, atoi(argv[2])) : 16;

    DeviceSim::DeviceSimulator sim;
    sim.device().setUdapHandler(0x41, -1, [](const DeviceSim::UdapFrame& frame, DeviceSim::Transport) {
        DeviceSim::UdapReply reply;
        reply.payload = frame.payload;
        return reply;
    });
    const quint16 port = sim.startUdapTcp();
    if (port == 0) {
        std::fprintf(stderr, "the simulated device could not listen on loopback\n");
        return 1;
    }

    const QString device = QStringLiteral("bench-device");
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_LAN;
    info.protocolType = DeviceBase::UDAP_TCP;
    info.deviceName = device.toStdString();
    info.ipAddress = sim.host().toStdString();
    info.udapTcpPort = port;
    DeviceManager::bindDevice(device, info);

    StateMachine* machine = StateMachine::sm_pInstance;
    machine->runMachine(StateMachine::OpenProject);
    machine->runMachine(StateMachine::StartLogin);
    machine->runMachine(StateMachine::LoginSucceeded);

    // Warm up the connection and the command thread.
    runDirect(device, 50, payload);
    runAsync(device, 50, payload);

    const Result direct = runDirect(device, count, payload);
    const Result async = runAsync(device, count, payload);
    const Result sync = runSync(device, count, payload);

    std::printf("%d requests per mode, %d payload bytes, UDAP over loopback TCP\n", count, payload);
    print(direct, direct, 0);
    print(async, direct, 1.3);
    print(sync, direct, 1.5);

    CommController::sm_pInstance->clearAllThread();
    return (direct.failures + async.failures + sync.failures) == 0 ? 0 : 2;
}
