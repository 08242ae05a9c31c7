// The debug session's use of the line against the simulated PLC.
//
// Line rate: reply payload bytes per second of back-to-back plain memory
// reads of the largest size one request may ask for (one 490-byte item),
// measured on the same link in the same run. Against it:
// - the paced line itself: the pseudo-terminal's device side is paced at
//   the baud rate given (115200 unless --baud says otherwise; a pty has no
//   line of its own), so the largest reads are set against baud/10 bytes
//   per second, 8 data bits with a start and a stop bit;
// - a full refresh of 2000 watched DINT variables (loopRunVar until every
//   read came back) on that paced line: its reply payload rate, and its
//   data rate (the variables' own bytes);
// - a 1 MiB "plc_app.so" download over loopback TCP: file bytes per second;
// - the GUI thread's CPU time per polling tick of the 2000 variables over
//   TCP, as a share of the 200 ms period.
//
//   debugsession_bench [--baud RATE]

#include "dbgtestsupport.h"
#include "debugframes.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "devicesimulator.h"
#include "qsingleton.h"
#include "simplc.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <vector>

using TarselMonitor::DeviceBase;
using ZELStudio::VariableInfo;

namespace {

constexpr int kVariables = 2000;
constexpr uint32_t kBase = DeviceSim::SimPlc::kPlcZoneBase;

class SyncCaller : public ZELDebugger::GroupUnpackBase
{
public:
    ~SyncCaller() override { waitCommandQuit(); }
    void handleData(DeviceBase::ErrorType, qint64, const DeviceBase::CommandBaseFrame&) override { done = true; }
    bool done = false;
};

// Reply payload bytes per second of the largest plain reads.
double lineRate(const QString& device, int rounds)
{
    SyncCaller caller;
    VariableInfo block;
    block.address = int(kBase);
    block.byteLen = 490;
    const auto request = ZELDebugger::DebugFrames::readMemoryRequest({&block});
    qint64 bytes = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        DeviceBase::ErrorType error = DeviceBase::ERR_OK;
        DeviceBase::CommandBaseFrame reply;
        caller.groupAndSendSync(device, request, error, reply, ZELDebugger::AppendPrece, false, true);
        if (error != DeviceBase::ERR_OK)
            return 0;
        bytes += reply.data.size();
    }
    return bytes * 1000.0 / double(clock.elapsed());
}

class Watched : public QWidget
{
    Q_OBJECT
public:
    Watched(ZELDebugger::DebugModule& session, std::vector<VariableInfo>& records)
        : m_session(session), m_records(records)
    {
    }
public slots:
    void collectUsedVariables()
    {
        for (auto& record : m_records)
            m_session.addOneUsedVar(QString::fromStdString(record.name), &record);
    }

private:
    ZELDebugger::DebugModule& m_session;
    std::vector<VariableInfo>& m_records;
};

std::vector<VariableInfo> records()
{
    std::vector<VariableInfo> list(kVariables);
    for (int i = 0; i < kVariables; ++i) {
        list[size_t(i)].name = "V" + std::to_string(i);
        list[size_t(i)].address = int(kBase + 4 * uint32_t(i));
        list[size_t(i)].typeCode = 3;
        list[size_t(i)].byteLen = 4;
        list[size_t(i)].valueBytes.assign(4, 0);
    }
    return list;
}

// Milliseconds of one full refresh, and the reply payload bytes it moved.
double refresh(ZELDebugger::DebugModule& session, qint64& payload)
{
    QElapsedTimer clock;
    clock.start();
    session.loopRunVar();
    while (session.pendingReadCount() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    // Per batch: the echo and count bytes, then per item its header and data.
    const int batches = (kVariables + 40) / 41;
    payload = qint64(batches) * 5 + qint64(kVariables) * (8 + 4);
    return ms;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Downloader : ZELDebugger::GroupUnpackBase {
    ~Downloader() override { waitCommandQuit(); }
    void handleData(DeviceBase::ErrorType e, qint64, const DeviceBase::CommandBaseFrame& r) override
    {
        ok = e == DeviceBase::ERR_OK && r.data.size() > 17 && r.data.at(17) == 0;
        done = true;
    }
    bool ok = false;
    bool done = false;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The debug session against the simulated PLC: a paced serial line (the pseudo-terminal's device "
        "side is paced at the baud rate), loopback TCP polling and a download (loopback only)"));
    parser.addHelpOption();
    const QCommandLineOption baudOpt("baud", "Line rate of the paced pseudo-terminal (default 115200).", "RATE",
                                     "115200");
    parser.addOption(baudOpt);
    parser.process(app);
    const unsigned baud = parser.value(baudOpt).toUInt();
    if (baud == 0) {
        std::fprintf(stderr, "--baud takes a positive line rate\n");
        return 2;
    }
    DbgTest::goOnline();
    auto* manager = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance();

    // Serial: a line paced at the baud rate.
    DeviceSim::DeviceSimulator serialSim;
    serialSim.setSerialPacing(baud);
    auto serialPlc = DeviceSim::SimPlc::install(serialSim.device(), DeviceSim::PlcModel::Plc);
    serialSim.device().setStationAddress(1);
    DbgTest::addToProject(DbgTest::projectDevice(QStringLiteral("SERIALPLC"), QStringLiteral("PLC"), {}));
    DbgTest::bindSerialDevice(QStringLiteral("SERIALPLC"), QStringLiteral("COM9"), serialSim.openSerial(), baud, 1);
    // TCP.
    DeviceSim::DeviceSimulator tcpSim;
    auto tcpPlc = DeviceSim::SimPlc::install(tcpSim.device(), DeviceSim::PlcModel::Plc);
    DbgTest::addToProject(DbgTest::projectDevice(QStringLiteral("TCPPLC"), QStringLiteral("PLC"), {{"CommunicationType", "1"}}));
    DbgTest::bindLanDevice(QStringLiteral("TCPPLC"), tcpSim.host(), tcpSim.startUdapTcp());

    std::vector<VariableInfo> list = records();
    ZELDebugger::DebugModule session;
    Watched view(session, list);

    // Pseudo-terminal: refresh against the line.
    manager->setCurDeviceName("SERIALPLC");
    const double serialRate = lineRate(QStringLiteral("SERIALPLC"), 20);
    session.insertShowWidget(&view);
    qint64 payload = 0;
    refresh(session, payload); // warm-up
    const double serialMs = refresh(session, payload);
    const double refreshRate = payload * 1000.0 / serialMs;
    const double dataRate = kVariables * 4 * 1000.0 / serialMs;
    const double wireRate = baud / 10.0;
    std::printf("paced pty %u baud: largest reads %.0f B/s = %.2f of the line rate (%.0f B/s)\n", baud, serialRate,
                serialRate / wireRate, wireRate);
    std::printf("  full refresh of %d variables: %.0f ms, reply payload %.0f B/s = %.2f of the line rate, "
                "variable data %.0f B/s = %.2f\n",
                kVariables, serialMs, refreshRate, refreshRate / serialRate, dataRate, dataRate / serialRate);

    // TCP: CPU per tick and the download.
    manager->setCurDeviceName("TCPPLC");
    const double tcpRate = lineRate(QStringLiteral("TCPPLC"), 200);
    refresh(session, payload);
    const int ticks = 20;
    double cpu = 0, wall = 0;
    for (int i = 0; i < ticks; ++i) {
        const double before = threadCpuMs();
        wall += refresh(session, payload);
        cpu += threadCpuMs() - before;
    }
    std::printf("tcp loopback: line rate %.0f B/s (largest reads)\n", tcpRate);
    std::printf("  polling tick of %d variables: GUI thread CPU %.2f ms = %.3f of the 200 ms period (wall %.1f ms)\n",
                kVariables, cpu / ticks, cpu / ticks / 200.0, wall / ticks);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plc_app.so"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QByteArray image(1024 * 1024, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 131 + 7);
    file.write(image);
    file.close();
    Downloader downloader;
    TarselMonitor::DownloadInfoStruct info;
    info.deviceName = QStringLiteral("TCPPLC");
    info.filePath = path;
    info.programType = TarselMonitor::ProgramUserCode;
    QElapsedTimer clock;
    clock.start();
    if (!downloader.downloadFile(info, false))
        return 1;
    while (!downloader.done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double downloadMs = double(clock.nsecsElapsed()) / 1e6;
    const double downloadRate = image.size() * 1000.0 / downloadMs;
    std::printf("  1 MiB download: %.0f ms (%s), %.0f B/s = %.2f of the line rate\n", downloadMs,
                downloader.ok ? "accepted" : "refused", downloadRate, downloadRate / tcpRate);
    session.stopTimer();
    return 0;
}

#include "debugsession_bench.moc"
