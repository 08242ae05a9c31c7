// Going online with the three protection functions open on a simulated
// servo: the time from the link state turning online (3) until every
// protection page has read its values.
//
// Serial: Modbus RTU on a pseudo-terminal whose replies the simulator paces
// at 115200 baud, beside the time the same frames take on the line (bytes x
// 10 bits / rate). TCP: Modbus TCP on loopback, beside a plain socket
// exchanging frames of the same sizes with an echo thread in the same run.
//
//   protection_bench [rounds, default 10]

#include "benchlinks.h"

#include "commcontroller.h"
#include "dbgtestsupport.h"
#include "devicefunctionmoduleregistry.h"
#include "basedevicefunctionsteppageview.h"
#include "devicefunctionstepcontainer.h"
#include "devicesimulator.h"
#include "drivefunctiontestsupport.h"
#include "protectionmodules.h"
#include "protectionsteppage.h"
#include "statemachine.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;

namespace {

struct Views {
    std::vector<std::unique_ptr<ProtectionModuleFunctionView>> views;

    Views(const QString& device, const std::shared_ptr<HardwareConfiguration>& hw)
    {
        DeviceFunctionModuleRegistry::instance();
        views.push_back(std::make_unique<LimitValueFunctionView>(device, hw));
        views.push_back(std::make_unique<CurrentFoldbackFunctionView>(device, hw));
        views.push_back(std::make_unique<PowerStageFunctionView>(device, hw));
        for (auto& view : views)
            view->loadData();
    }
    int pages() const
    {
        int n = 0;
        for (const auto& view : views)
            for (auto* page : const_cast<ProtectionModuleFunctionView&>(*view).stepContainer()->stepPages())
                n += dynamic_cast<ProtectionStepPage*>(page) ? 1 : 0;
        return n;
    }
    bool filled() const
    {
        for (const auto& view : views) {
            for (auto* page : const_cast<ProtectionModuleFunctionView&>(*view).stepContainer()->stepPages()) {
                // The stand-in pages of functions not built yet read nothing.
                auto* protection = dynamic_cast<ProtectionStepPage*>(page);
                if (protection && protection->isRefreshPending())
                    return false;
            }
        }
        return true;
    }
};

struct Pass {
    double ms = 0;
    std::vector<std::pair<int, int>> frames;   // Modbus PDU sizes: request and reply
};

// Offline, then online: the time until every page is filled.
Pass goOnline(Views& views, DeviceSim::SimStationRegisters& registers)
{
    DbgTest::goOffline();
    QCoreApplication::processEvents();
    registers.clearRequests();
    QElapsedTimer timer;
    timer.start();
    DbgTest::goOnline();
    while (!views.filled()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (timer.elapsed() > 60000) {
            std::fprintf(stderr, "pages not filled within 60 s\n");
            std::exit(1);
        }
    }
    Pass pass;
    pass.ms = timer.nsecsElapsed() / 1e6;
    for (const auto& request : registers.requests()) {
        const int requestPdu = 1 + request.data.size();
        const int replyPdu = request.function == 3 || request.function == 4 ? 2 + 2 * request.count : 5;
        pass.frames.emplace_back(requestPdu, replyPdu);
    }
    return pass;
}

Pass measure(Views& views, DeviceSim::SimStationRegisters& registers, int rounds)
{
    goOnline(views, registers);   // opens the link
    std::vector<double> times;
    Pass last;
    for (int r = 0; r < rounds; ++r) {
        last = goOnline(views, registers);
        times.push_back(last.ms);
    }
    last.ms = BenchLinks::median(times);
    DbgTest::goOffline();
    return last;
}

std::shared_ptr<HardwareConfiguration> servo(QString& device)
{
    auto hw = DriveTest::addDescription(QStringLiteral(VELMORA_PROTECTION_DATA_DIR "/VT-PROTECT-SERVO/device.xml"),
                                        device, 1);
    if (!hw) {
        std::fprintf(stderr, "no servo description\n");
        std::exit(1);
    }
    return hw;
}

void serial(int rounds)
{
    const unsigned baud = 115200;
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimStationRegisters registers(sim.device());
    const QString path = BenchLinks::openPacedSerial(sim, baud);
    QString device;
    auto hw = servo(device);
    DbgTest::bindSerialDevice(device, QStringLiteral("COM94"), path, baud, 1);
    Views views(device, hw);
    const Pass pass = measure(views, registers, rounds);
    // RTU: station byte and two check bytes around each PDU.
    long bytes = 0;
    long replyBytes = 0;
    for (const auto& frame : pass.frames) {
        bytes += 3 + frame.first + 3 + frame.second;
        replyBytes += 3 + frame.second;
    }
    const double lineMs = bytes * 10.0 * 1000.0 / baud;
    const double replyMs = replyBytes * 10.0 * 1000.0 / baud;
    std::printf("serial %u baud, %d pages: %zu requests, %.1f ms to all pages filled; frames both ways take %.1f ms "
                "on the line: ratio %.2f (paced replies alone %.1f ms: ratio %.2f)\n",
                baud, views.pages(), pass.frames.size(), pass.ms, lineMs, pass.ms / lineMs, replyMs,
                pass.ms / replyMs);
}

void tcp(int rounds)
{
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimStationRegisters registers(sim.device());
    QString device;
    auto hw = servo(device);
    DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_TCP);
    Views views(device, hw);
    const Pass pass = measure(views, registers, rounds);
    // Modbus TCP: a 7-byte header before each PDU.
    std::vector<std::pair<int, int>> frames;
    for (const auto& frame : pass.frames)
        frames.emplace_back(7 + frame.first, 7 + frame.second);
    const double plain = BenchLinks::plainSocket(frames, rounds);
    std::printf("Modbus TCP loopback, %d pages: %zu requests, %.2f ms to all pages filled; plain socket round trips "
                "%.2f ms: ratio %.1f\n",
                views.pages(), pass.frames.size(), pass.ms, plain, pass.ms / plain);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    std::printf("Going online with the three protection functions open, median of %d rounds\n", rounds);
    serial(rounds);
    tcp(rounds);
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    return 0;
}
