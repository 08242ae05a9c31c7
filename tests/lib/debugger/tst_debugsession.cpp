// The debug session against the simulated PLC over loopback TCP: login and
// timers, the request layouts, polling, run control, breakpoints, the view
// registry and the device identity.

#include "debugframes.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "debugsolution.h"
#include "extendtypes.h"
#include "pou.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "simplc.h"
#include "store/zelparsermanager.h"

#include "dbgtestsupport.h"
#include "missingtool.h"
#include "quietperiod.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

using namespace DbgTest;
using TarselMonitor::DeviceBase;
using ZELDebugger::DebugModule;
using ZELStudio::VariableInfo;
namespace Frames = ZELDebugger::DebugFrames;

namespace {

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

ZELStudio::DebugManager* manager()
{
    return ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance();
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

VariableInfo variable(const char* name, int zone, int address, int type, int size, int bit = 0)
{
    VariableInfo v;
    v.name = name;
    v.areaCode = zone;
    v.address = address;
    v.typeCode = type;
    v.byteLen = quint32(size);
    v.bitShift = quint8(bit);
    v.bitMask = type == 0 ? quint8(1 << bit) : 0;
    v.valueBytes.assign(size_t(size), 0);
    return v;
}

// A view that polls the records it is given.
class PolledView : public QWidget
{
    Q_OBJECT
public:
    PolledView(DebugModule& module, std::vector<VariableInfo>& records) : m_module(module), m_records(records) {}
public slots:
    void collectUsedVariables()
    {
        for (auto& record : m_records)
            m_module.addOneUsedVar(QString::fromStdString(record.name), &record);
    }

private:
    DebugModule& m_module;
    std::vector<VariableInfo>& m_records;
};

// A frame as the library hands replies over.
DeviceBase::CommandBaseFrame replyFrame(uint8_t group, const QByteArray& payload)
{
    return Frames::request(group, payload);
}

// The simulated PLC bound as a project device of a kind.
struct PlcFixture {
    DeviceSim::DeviceSimulator sim;
    std::shared_ptr<DeviceSim::SimPlc> plc;
    QString device = uniqueName("plc");
    explicit PlcFixture(const QString& kind = QStringLiteral("PLC"))
    {
        plc = DeviceSim::SimPlc::install(sim.device(), DeviceSim::PlcModel::Plc);
        addToProject(projectDevice(device, kind, {{"CommunicationType", "1"}}));
        bindLanDevice(device, sim.host(), sim.startUdapTcp());
        manager()->setCurDeviceName(device.toStdString());
        goOnline();
    }
    ~PlcFixture() { goOffline(); }
    // Requests of a group and command that reached the device.
    QList<QByteArray> requests(uint8_t group, uint8_t command)
    {
        QList<QByteArray> out;
        for (const auto& record : sim.device().requestLog()) {
            if (!record.modbus && record.command == group && !record.payload.isEmpty()
                && uint8_t(record.payload.at(0)) == command)
                out << record.payload;
        }
        return out;
    }
};

bool run(const QString& program, const QStringList& args, QByteArray* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *output = p.readAll();
    return ok;
}

// The counter program of the simulated PLC, built as the build pipeline
// builds a motion controller's program: the stand-in compiler, then gcc
// against the kit. Empty path and the reason on failure.
struct CounterProgram {
    QString path;
    QString iecToC;
    QString varOffsets;
    QList<QList<int>> rows; // "iectoc.txt": kind, ?, ST line, ?, C line, ?
    QMap<QString, quint32> offsets;
    QString error;
};

CounterProgram buildCounter(const QString& folder)
{
    CounterProgram b;
    const QString gcc = QStandardPaths::findExecutable(QStringLiteral("gcc"));
    if (gcc.isEmpty()) {
        b.error = QStringLiteral("gcc is not installed");
        return b;
    }
    const QString work = folder + "/build", lib = folder + "/lib";
    QDir().mkpath(work);
    QByteArray out;
    if (!run(QStringLiteral(VELMORA_PROGRAM_DIR "/compiler/51202/OrbitCompiler.exe"),
             {"-g", "-m", "-I", lib, "-T", work, QStringLiteral(VELMORA_COUNTER_PROJECT)}, &out)) {
        b.error = QStringLiteral("compiler failed: ") + QString::fromUtf8(out);
        return b;
    }
    const QString inc = lib + "/HaldenStudio/libs";
    if (!run(gcc, {"-shared", "-fPIC", "-g", "-w", "-I", lib, "-I", inc, "-I", inc + "/common", "-I", inc + "/components",
                   "-o", work + "/plc_app.so", work + "/POUS.c", work + "/resource1.c", lib + "/ubuntu/libplcrt.a"},
             &out)) {
        b.error = QStringLiteral("gcc failed: ") + QString::fromUtf8(out);
        return b;
    }
    b.path = work + "/plc_app.so";
    b.iecToC = work + "/iectoc.txt";
    b.varOffsets = work + "/varoffset.txt";
    QFile offsets(b.varOffsets), rows(b.iecToC);
    if (offsets.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : offsets.readAll().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 2)
                b.offsets.insert(QString::fromLatin1(f.at(0)), f.at(1).toUInt());
        }
    }
    if (rows.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : rows.readAll().split('\n')) {
            QList<int> row;
            for (const QByteArray& f : line.split(' '))
                if (!f.isEmpty())
                    row << f.toInt();
            if (row.size() == 6)
                b.rows << row;
        }
    }
    return b;
}

} // namespace

class TestDebugSession : public QObject
{
    Q_OBJECT
private slots:
    void requestLayouts();
    void loginStartsTimersOnce_data();
    void loginStartsTimersOnce();
    void timeZoneAtLogin();
    void runStopAndResetReportTheirCode();
    void breakpointsEchoAndSplit();
    void breakPositionReportsOnce();
    void stepNeedsACandidate();
    void batchesStayWithinTheReplySize();
    void pollingReadsMemoryAndBits();
    void noTickWhileAReadIsPending();
    void motionControllerSendsNoMemoryRead();
    void shortRepliesReleaseTheirRead();
    void debugViewerByCutKey();
    void tablesFollowARenamedDevice();
    void renamedDeviceKeepsItsDebugging();
    void identityOfATextDrive();
    void identityOfAPlc();
    void runningProgramEndToEnd();
};

void TestDebugSession::requestLayouts()
{
    const std::vector<uint32_t> three{0x1000, 0x1010, 0x1020};
    QCOMPARE(Frames::breakPointRequest(Frames::kAddBreak, three).data, hex("01030010000010100000201000 00"));
    QCOMPARE(Frames::breakPointRequest(Frames::kAddBreak, {}).data, hex("0100"));
    QCOMPARE(Frames::stepRequest({0x10, 0x20}).data, hex("050002100000002000 0000"));
    QCOMPARE(Frames::resetRequest(2).data, hex("3302"));
    VariableInfo m = variable("M", 3, 0x10, 3, 4);
    const auto read = Frames::readAreaRequest({&m});
    QCOMPARE(read.data, hex("0201021000000004000000"));
    QCOMPARE(int(read.udapCommand), 0x65);
    QCOMPARE(int(read.commandCode), 0x65);
    QCOMPARE(Frames::readMemoryRequest({&m}).data, hex("32010000001000000004000000"));
    QCOMPARE(int(Frames::wireZone(0)), 3);
    QCOMPARE(int(Frames::wireZone(4)), 4);
    const auto info = Frames::driveInfoRequest();
    QCOMPARE(int(info.udapCommand), 0x30);
    QCOMPARE(int(info.commandCode), 0x30);
    QCOMPARE(info.data, QByteArray("INFO\r\n"));
}

void TestDebugSession::loginStartsTimersOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("timers");
    QTest::newRow("PLC") << "PLC" << true;
    QTest::newRow("plc") << "plc" << true;
    QTest::newRow("Motion Control") << "Motion Control" << true;
    QTest::newRow("servo") << "servo" << false;
}

void TestDebugSession::loginStartsTimersOnce()
{
    QFETCH(QString, kind);
    QFETCH(bool, timers);
    PlcFixture fixture(kind);
    DebugModule session;
    QSignalSpy ticks(&session, &DebugModule::updateVarInfo);
    session.loginSuccess();
    QTimer* breakTimer = session.breakTimer();
    QTimer* varTimer = session.varTimer();
    QVERIFY(breakTimer && varTimer);
    QCOMPARE(breakTimer->isActive(), timers);
    QCOMPARE(varTimer->isActive(), timers);
    if (timers) {
        QCOMPARE(varTimer->interval(), 200);
        QCOMPARE(breakTimer->interval(), 500);
    }
    session.loginSuccess();
    QCOMPARE(session.breakTimer(), breakTimer);
    QCOMPARE(session.varTimer(), varTimer);
    if (timers) {
        // One connection per timer: one tick, one signal.
        ticks.clear();
        QVERIFY(ticks.wait(2000));
        quietPeriod(50);
        QCOMPARE(ticks.count(), 1);
    }
    session.stopTimer();
    QVERIFY(!breakTimer->isActive() && !varTimer->isActive());
    session.startTimer(breakTimer, true, 500);
    QVERIFY(!breakTimer->isActive());
}

void TestDebugSession::timeZoneAtLogin()
{
    PlcFixture fixture;
    fixture.plc->setTimeZoneByte(20);
    DebugModule session;
    session.loginSuccess();
    QTRY_COMPARE_WITH_TIMEOUT(int(session.getTimeZone()), 8, 5000);
    session.stopTimer();
    // A motion controller is not asked.
    PlcFixture motion(QStringLiteral("Motion Control"));
    DebugModule other;
    other.loginSuccess();
    other.stopTimer();
    QTRY_VERIFY_WITH_TIMEOUT(!motion.requests(0x40, 0x01).isEmpty(), 5000);
    QVERIFY(motion.requests(0x40, 0x52).isEmpty());
}

void TestDebugSession::runStopAndResetReportTheirCode()
{
    PlcFixture fixture;
    DebugModule session;
    QSignalSpy printed(&session, &DebugModule::printInfoSignals);
    QSignalSpy run(&session, &DebugModule::programRunAck);
    QSignalSpy reset(&session, &DebugModule::deviceResetAck);
    session.controlProgram(QStringLiteral("Run"));
    QTRY_COMPARE_WITH_TIMEOUT(run.count(), 1, 5000);
    QCOMPARE(run.at(0).at(0).toUInt(), 0u);
    QCOMPARE(printed.last().at(0).toString(), QStringLiteral("Run success"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.plc->runState(), 0, 5000);
    session.debugToDeviceReset(ZELStudio::HotReset);
    QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, 5000);
    QCOMPARE(fixture.requests(0x40, 0x33).last(), hex("3302"));
    // A refused reset (mode out of range) keeps the text and shows the code.
    session.debugToDeviceReset(ZELStudio::RESETMODE(7));
    QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 2, 5000);
    QCOMPARE(reset.last().at(0).toUInt(), 1u);
    QCOMPARE(printed.last().at(0).toString(), QStringLiteral("Reset success (code 1)"));
    session.controlProgram(QStringLiteral("Pause"));
    quietPeriod(300);
    QCOMPARE(fixture.requests(0x40, 0x34).size(), 1);
    QCOMPARE(fixture.requests(0x40, 0x35).size(), 0);
    // A failed reply prints the failure.
    session.handleData(DeviceBase::ERR_TIMEOUT, -5, replyFrame(0x40, hex("35")));
    QCOMPARE(printed.last().at(0).toString(), QStringLiteral("Stop failed"));
}

void TestDebugSession::breakpointsEchoAndSplit()
{
    PlcFixture fixture;
    DebugModule session;
    QSignalSpy managed(&session, &DebugModule::managePointSuccess);
    std::vector<ZELStudio::BreakPointInfo> points(3);
    points[0].address = 0x1000;
    points[1].address = 0x1010;
    points[2].address = 0x1020;
    session.addBreakPointTo(points, true);
    QTRY_COMPARE_WITH_TIMEOUT(managed.count(), 1, 5000);
    QCOMPARE(fixture.requests(0x61, 0x01).first(), hex("0103001000001010000020100000"));
    QVERIFY(managed.at(0).at(1).toBool());
    // 300 addresses go in requests of at most 127.
    std::vector<ZELStudio::BreakPointInfo> many(300);
    for (size_t i = 0; i < many.size(); ++i)
        many[i].address = uint32_t(0x2000 + 4 * i);
    session.deleteBreakPointFrom(many, true);
    QTRY_COMPARE_WITH_TIMEOUT(managed.count(), 4, 5000);
    QList<int> counts;
    for (const QByteArray& request : fixture.requests(0x61, 0x02))
        counts << uint8_t(request.at(1));
    QCOMPARE(counts, (QList<int>{127, 127, 46}));
    QVERIFY(!managed.last().at(1).toBool());
}

void TestDebugSession::breakPositionReportsOnce()
{
    DebugModule session;
    QSignalSpy at(&session, &DebugModule::breakAt);
    QSignalSpy addresses(&session, &DebugModule::breakAtAddress);
    QSignalSpy printed(&session, &DebugModule::printInfoSignals);
    auto solution = std::make_shared<ZELStudio::DebugSolution>();
    const QString device = uniqueName("plc");
    manager()->addOneDebugSolution(device.toStdString(), solution);
    manager()->setCurDeviceName(device.toStdString());
    const auto position = replyFrame(0x61, hex("044a230100"));
    session.handleData(DeviceBase::ERR_OK, -1, position);
    session.handleData(DeviceBase::ERR_OK, -1, position);
    QCOMPARE(addresses.count(), 2);
    QCOMPARE(at.count(), 1);
    QCOMPARE(at.at(0).at(0).toString(), device);
    QCOMPARE(at.at(0).at(1).toString(), QString()); // not a known position
    QCOMPARE(printed.last().at(0).toString(), QStringLiteral("Break at 0x1234a"));
    QCOMPARE(session.lastBreakAddress(), 0x1234Au);
    // Running again resets the marker once.
    session.handleData(DeviceBase::ERR_OK, -1, replyFrame(0x61, hex("0400000000")));
    QCOMPARE(at.count(), 2);
    // A short reply only logs.
    session.handleData(DeviceBase::ERR_OK, -1, replyFrame(0x61, hex("0401")));
    QCOMPARE(addresses.count(), 3);
    // A step reply at 0x1234A prints and re-enables the step command.
    QList<bool> stepStates;
    session.setStepActionHook([&stepStates](bool enabled) { stepStates << enabled; });
    session.handleData(DeviceBase::ERR_OK, -1, replyFrame(0x61, hex("054a230100")));
    QCOMPARE(printed.last().at(0).toString(), QStringLiteral("Break at 0x1234a"));
    QCOMPARE(stepStates, QList<bool>{true});
    session.handleData(DeviceBase::ERR_TIMEOUT, -1, replyFrame(0x61, hex("05")));
    QCOMPARE(stepStates, (QList<bool>{true, true}));
    manager()->removeDebugSolution(device.toStdString());
}

void TestDebugSession::stepNeedsACandidate()
{
    PlcFixture fixture;
    DebugModule session;
    QList<bool> stepStates;
    session.setStepActionHook([&stepStates](bool enabled) { stepStates << enabled; });
    // Not stopped: nothing.
    session.searchBreakPointToStepOver();
    // Stopped at a position the (empty) debug information has no successor for.
    manager()->addOneDebugSolution(fixture.device.toStdString(), std::make_shared<ZELStudio::DebugSolution>());
    session.handleBreakAt(0x1234);
    session.searchBreakPointToStepOver();
    quietPeriod(300);
    QVERIFY(fixture.requests(0x61, 0x05).isEmpty());
    QVERIFY(stepStates.isEmpty());
    manager()->removeDebugSolution(fixture.device.toStdString());
}

void TestDebugSession::batchesStayWithinTheReplySize()
{
    DebugModule session;
    std::vector<VariableInfo> records;
    for (int i = 0; i < 60; ++i)
        records.push_back(variable("V", 1, 4 * i, 3, 4));
    std::vector<VariableInfo*> list;
    for (auto& record : records)
        list.push_back(&record);
    auto batches = session.packBatches(list, 9);
    QCOMPARE(int(batches.size()), 2);
    QCOMPARE(int(batches[0].size()), 38);
    QCOMPARE(int(batches[1].size()), 22);
    // A variable that alone exceeds a reply is left out; the tick ends.
    VariableInfo big = variable("BIG", 1, 0, 20, 490);
    list.insert(list.begin() + 5, &big);
    batches = session.packBatches(list, 9);
    int total = 0;
    for (const auto& batch : batches) {
        total += int(batch.size());
        QVERIFY(std::find(batch.begin(), batch.end(), &big) == batch.end());
    }
    QCOMPARE(total, 60);
    // Ordered insertion: address, then length, after equal ones.
    std::vector<VariableInfo*> ordered;
    VariableInfo at8 = variable("A8", 1, 8, 2, 2), at4 = variable("A4", 1, 4, 2, 2), at4b = variable("A4B", 1, 4, 2, 2);
    DebugModule::addToVecVar(ordered, &at8);
    DebugModule::addToVecVar(ordered, &at4);
    DebugModule::addToVecVar(ordered, &at4b);
    QCOMPARE(ordered, (std::vector<VariableInfo*>{&at4, &at4b, &at8}));
}

void TestDebugSession::pollingReadsMemoryAndBits()
{
    PlcFixture fixture;
    DebugModule session;
    session.loginSuccess();
    session.stopTimer(); // ticks by hand
    std::vector<VariableInfo> records;
    records.push_back(variable("COUNTER", 0, int(DeviceSim::SimPlc::kPlcZoneBase + 0x10), 3, 4));
    records.push_back(variable("I0", 1, 0, 0, 1, 0));
    records.push_back(variable("I3", 1, 0, 0, 1, 3));
    records.push_back(variable("I7", 1, 0, 0, 1, 7));
    records.push_back(variable("I7", 1, 0, 0, 1, 7)); // a second view's copy of the name: read once
    PolledView view(session, records);
    session.insertShowWidget(&view);
    QVERIFY(fixture.plc->write(3, 0x10, hex("2a000000")));
    QVERIFY(fixture.plc->setInputs(0, hex("89")));
    session.loopRunVar();
    QTRY_COMPARE_WITH_TIMEOUT(session.pendingReadCount(), 0, 5000);
    QCOMPARE(session.getValue(records[0], ZELStudio::ShowDecimal), QStringLiteral("42"));
    QCOMPARE(int(records[1].valueBytes[0]), 1);
    QCOMPARE(int(records[2].valueBytes[0]), 1);
    QCOMPARE(int(records[3].valueBytes[0]), 1);
    // Three bits of one byte cost one item.
    QCOMPARE(fixture.requests(0x65, 0x02).last(), hex("02010000000000010000 00"));
    QVERIFY(fixture.plc->setInputs(0, hex("08")));
    QVERIFY(fixture.plc->write(3, 0x10, hex("2b000000")));
    session.loopRunVar();
    QTRY_COMPARE_WITH_TIMEOUT(session.getValue(records[0], ZELStudio::ShowDecimal), QStringLiteral("43"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(session.pendingReadCount(), 0, 5000);
    QCOMPARE(int(records[1].valueBytes[0]), 0);
    QCOMPARE(int(records[2].valueBytes[0]), 1);
    QCOMPARE(int(records[3].valueBytes[0]), 0);
    // A view deleted while shown is simply gone from polling.
    {
        std::vector<VariableInfo> more{variable("Q9", 2, 9, 5, 1)};
        auto* transient = new PolledView(session, more);
        session.insertShowWidget(transient);
        delete transient;
    }
    session.loopRunVar();
    QTRY_COMPARE_WITH_TIMEOUT(session.pendingReadCount(), 0, 5000);
    QCOMPARE(int(session.getAreaVars().size()), 1);
    // Hidden: nothing is read.
    session.removeShowWidget(&view);
    const int before = fixture.requests(0x65, 0x02).size() + fixture.requests(0x65, 0x32).size();
    session.loopRunVar();
    quietPeriod(300);
    QCOMPARE(fixture.requests(0x65, 0x02).size() + fixture.requests(0x65, 0x32).size(), before);
}

void TestDebugSession::noTickWhileAReadIsPending()
{
    PlcFixture fixture;
    DebugModule session;
    session.loginSuccess();
    session.stopTimer();
    std::vector<VariableInfo> records{variable("Q", 2, 0, 2, 2)};
    PolledView view(session, records);
    session.insertShowWidget(&view);
    auto reads = std::make_shared<std::atomic<int>>(0);
    auto silent = std::make_shared<std::atomic<bool>>(true);
    fixture.sim.device().setUdapHandler(0x65, 0x02, [reads, silent](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        ++*reads;
        DeviceSim::UdapReply reply;
        reply.silent = *silent;
        reply.payload = hex("02010100000000020000000500");
        return reply;
    });
    session.loopRunVar();
    QCOMPARE(session.pendingReadCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(reads->load(), 1, 5000);
    session.loopRunVar();
    session.loopRunVar();
    quietPeriod(300);
    QCOMPARE(reads->load(), 1);
    *silent = false;
    // The unanswered read comes back failed and frees the next tick.
    QTRY_COMPARE_WITH_TIMEOUT(session.pendingReadCount(), 0, 15000);
    const int before = reads->load();
    session.loopRunVar();
    QTRY_COMPARE_WITH_TIMEOUT(reads->load(), before + 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(session.getValue(records[0], ZELStudio::ShowDecimal), QStringLiteral("5"), 5000);
}

void TestDebugSession::motionControllerSendsNoMemoryRead()
{
    PlcFixture fixture(QStringLiteral("Motion Control"));
    DebugModule session;
    session.loginSuccess();
    session.stopTimer();
    std::vector<VariableInfo> records{variable("PLAIN", 0, 0x10, 3, 4), variable("M", 3, 0x20, 2, 2)};
    PolledView view(session, records);
    session.insertShowWidget(&view);
    session.loopRunVar();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.requests(0x65, 0x02).size(), 1, 5000);
    QVERIFY(fixture.requests(0x65, 0x32).isEmpty());
    // The plain variable travels last, with zone code 3.
    QCOMPARE(fixture.requests(0x65, 0x02).first(), hex("0202022000000002000000031000000004000000"));
}

void TestDebugSession::shortRepliesReleaseTheirRead()
{
    PlcFixture fixture;
    DebugModule session;
    session.loginSuccess();
    session.stopTimer();
    std::vector<VariableInfo> records{variable("Q", 2, 4, 2, 2)};
    records[0].valueBytes = {7, 0};
    PolledView view(session, records);
    session.insertShowWidget(&view);
    // The device answers with the item header but no data.
    fixture.sim.device().setUdapHandler(0x65, 0x02, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        DeviceSim::UdapReply reply;
        reply.payload = hex("020101040000000200000034");
        return reply;
    });
    session.loopRunVar();
    QTRY_COMPARE_WITH_TIMEOUT(session.pendingReadCount(), 0, 5000);
    QCOMPARE(int(records[0].valueBytes[0]), 7);
    // A data reply matching no listed variable copies nothing either.
    session.handleData(DeviceBase::ERR_OK, -1, replyFrame(0x65, hex("02010199000000020000003412")));
    QCOMPARE(int(records[0].valueBytes[0]), 7);
}

void TestDebugSession::debugViewerByCutKey()
{
    DebugModule session;
    const QString device = uniqueName("plc");
    manager()->setCurDeviceName(device.toStdString());
    auto* source = reinterpret_cast<ZELEditor::BaseViewer*>(quintptr(0x1000));
    int created = 0;
    QList<QString> instances;
    DebugModule::DebugViewHooks hooks;
    hooks.create = [&](ZELEditor::BaseViewer*, const QString& instance) {
        instances << instance;
        return reinterpret_cast<ZELEditor::BaseViewer*>(quintptr(0x2000 + 0x10 * ++created));
    };
    hooks.destroy = [](ZELEditor::BaseViewer*) {};
    session.setDebugViewHooks(hooks);
    session.insertToBaseViewerMap(device, QStringLiteral("FB1(MAIN.INST2)"), source);
    session.insertToBaseViewerMap(device, QStringLiteral("FB1(MAIN.INST1)"), source);
    session.insertToBaseViewerMap(device, QStringLiteral("NOINSTANCE"), source);
    session.createDebugView();
    QCOMPARE(instances, (QList<QString>{QStringLiteral("MAIN.INST1"), QStringLiteral("MAIN.INST2")}));
    QString key = QStringLiteral("FB1");
    QCOMPARE(session.getDebugViewer(key), reinterpret_cast<ZELEditor::BaseViewer*>(quintptr(0x2010)));
    QCOMPARE(key, QStringLiteral("FB1(MAIN.INST1)"));
    QString missing = QStringLiteral("FB2");
    QVERIFY(!session.getDebugViewer(missing));
    // A second login builds no second set.
    session.createDebugView();
    QCOMPARE(created, 2);
    session.removeFromDebugViewMap(device);
    QVERIFY(session.getInstToDebugView().isEmpty());
}

void TestDebugSession::tablesFollowARenamedDevice()
{
    DebugModule session;
    auto task = std::make_shared<ZELStudio::Task>();
    session.insertTaskWatchDogInfo(QStringLiteral("Plc1"), 0, 1, task);
    QCOMPARE(session.getTaskWatchDogInfo(QStringLiteral("PLC1")).value(0).value(1), task);
    session.insertFunctionBlockUseInfoMap(QStringLiteral("Plc1"), QStringLiteral("FB1"), QStringLiteral("MAIN.INST1"));
    session.insertFunctionBlockUseInfoMap(QStringLiteral("Plc1"), QStringLiteral("FB1"), QStringLiteral("MAIN.INST1"));
    QCOMPARE(session.getFunctionBlockUseInfo(QStringLiteral("Plc1"), QStringLiteral("FB1")).size(), 1);
    session.insertTaskIdAndNameInfo(QStringLiteral("Plc1"), 1, QStringLiteral("Main"));
    auto* view = reinterpret_cast<ZELEditor::BaseViewer*>(quintptr(0x1000));
    session.insertToBaseViewerMap(QStringLiteral("Plc1"), QStringLiteral("MAIN(MAIN_INST1)"), view);

    session.renameDevice(QStringLiteral("Plc1"), QStringLiteral("Plc2"));
    QCOMPARE(session.getTaskWatchDogInfo(QStringLiteral("PLC2")).value(0).value(1), task);
    QVERIFY(session.getTaskWatchDogInfo(QStringLiteral("PLC1")).isEmpty());
    QCOMPARE(session.getFunctionBlockUseInfo(QStringLiteral("Plc2"), QStringLiteral("FB1")).size(), 1);
    QCOMPARE(session.getTaskName(QStringLiteral("Plc2"), 1), QStringLiteral("Main"));
    QCOMPARE(session.getBaseViewer(QStringLiteral("Plc2"), QStringLiteral("MAIN(MAIN_INST1)")), view);
    QVERIFY(!session.getBaseViewer(QStringLiteral("Plc1"), QStringLiteral("MAIN(MAIN_INST1)")));
    // Lookups of an absent device create nothing.
    QVERIFY(session.getTaskIdAndNameInfo(QStringLiteral("NONE")).isEmpty());
    session.removeFromBaseViewMap(QStringLiteral("Plc2"));
    QVERIFY(session.getFunctionBlockUseInfo(QStringLiteral("Plc2"), QStringLiteral("FB1")).isEmpty());
}

// Renaming the device being debugged keeps its breakpoints, prepared and
// forced values, and a break is then reported under the new name.
void TestDebugSession::renamedDeviceKeepsItsDebugging()
{
    DebugModule session;
    manager()->setDebugModule(&session);
    const QString oldName = uniqueName("plc");
    const QString newName = oldName + QStringLiteral("_renamed");
    auto solution = std::make_shared<ZELStudio::DebugSolution>();
    solution->setDeviceName(oldName.toStdString());
    ZELStudio::BreakPointInfo point;
    point.address = 0x1234A;
    point.pouName = "MAIN";
    solution->setBreakPoint(point);
    manager()->addOneDebugSolution(oldName.toStdString(), solution);
    manager()->setCurDeviceName(oldName.toStdString());
    session.setPreparedValue(oldName, QStringLiteral("MAIN"), QStringLiteral("speed"), QStringLiteral("12"), 3, false,
                             ZELStudio::ShowMode());
    session.setForcedVariables(oldName, {QStringLiteral("MAIN.SPEED")});

    manager()->renameDevice(oldName.toStdString(), newName.toStdString());

    QCOMPARE(QString::fromStdString(manager()->getCurDeviceName()), newName);
    QCOMPARE(manager()->getCurDebugSolution(), solution);
    QVERIFY(!manager()->getDebugSolution(oldName.toStdString()));
    QCOMPARE(QString::fromStdString(solution->getDeviceName()), newName);
    std::map<uint32_t, ZELStudio::BreakPointInfo> points;
    manager()->getAllBreakPoint(points);
    QCOMPARE(points.count(0x1234A), size_t(1));
    QCOMPARE(session.getPreparedValue(newName, QStringLiteral("MAIN.SPEED")), std::make_pair(QStringLiteral("12"), 3));
    QCOMPARE(session.getPreparedValue(oldName, QStringLiteral("MAIN.SPEED")).first, QString());
    QVERIFY(session.isForceValue(newName, QStringLiteral("main"), QStringLiteral("speed")));
    QVERIFY(!session.isForceValue(oldName, QStringLiteral("main"), QStringLiteral("speed")));

    // A stop the device reports now belongs to the new name.
    QSignalSpy at(&session, &DebugModule::breakAt);
    session.handleData(DeviceBase::ERR_OK, -1, replyFrame(0x61, hex("044a230100")));
    QCOMPARE(at.count(), 1);
    QCOMPARE(at.at(0).at(0).toString(), newName);

    manager()->removeDebugSolution(newName.toStdString());
    manager()->setCurDeviceName(std::string());
    manager()->setDebugModule(nullptr);
}

void TestDebugSession::identityOfATextDrive()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("drive");
    auto description = projectDevice(device, QStringLiteral("servo"), {{"CommunicationType", "1"}});
    auto config = std::make_shared<ZELStudio::StructExtendType>();
    config->name = QStringLiteral("FunctionConfigStruct");
    auto category = std::make_shared<ZELStudio::StructValueDesc>();
    category->identifier = QStringLiteral("DeviceCategory");
    category->defaultValue = QStringLiteral("RX7T-LC");
    config->structValues.append(category);
    description->typeNode.addBaseExtendType(config);
    addToProject(description);
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_ASCII);
    sim.device().setTextReply("INFO", "Drive model number:X1\r\nproduct s/n:12345");
    manager()->setCurDeviceName(device.toStdString());
    goOnline();
    DebugModule session;
    QSignalSpy serials(&session, &DebugModule::updateDeviceSerialNumber);
    QVERIFY(session.readDeviceSerialNumber());
    auto* store = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
    QCOMPARE(store->getDeviceModel(device), QStringLiteral("X1"));
    QCOMPARE(store->getDeviceSerialNumber(device), QStringLiteral("12345"));
    QCOMPARE(serials.count(), 1);
    QCOMPARE(serials.at(0).at(1).toString(), QStringLiteral("12345"));
    goOffline();
}

void TestDebugSession::identityOfAPlc()
{
    PlcFixture fixture;
    // A 40-byte reply: no serial area.
    fixture.sim.device().setUdapHandler(0x40, 0x01, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        DeviceSim::UdapReply reply;
        reply.payload = QByteArray(1, '\x01') + QByteArray(39, 'A');
        return reply;
    });
    DebugModule session;
    QVERIFY(session.readDeviceSerialNumber());
    auto* store = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
    QCOMPARE(store->getDeviceSerialNumber(fixture.device), QString(24, QLatin1Char('0')));
    QCOMPARE(store->getDeviceModel(fixture.device), QString());
    // Offline the synchronous read fails and the project keeps its texts.
    goOffline();
    store->modifyDeviceModel(fixture.device, QStringLiteral("KEEP"));
    QVERIFY(!session.readDeviceSerialNumber());
    QCOMPARE(store->getDeviceModel(fixture.device), QStringLiteral("KEEP"));
}

void TestDebugSession::runningProgramEndToEnd()
{
    QTemporaryDir folder;
    const CounterProgram program = buildCounter(folder.path());
    if (program.path.isEmpty()) {
        qWarning().noquote() << program.error;
        VELMORA_SKIP_MISSING_TOOL("the counter program could not be built");
    }
    DeviceSim::DeviceSimulator sim;
    auto plc = DeviceSim::SimPlc::install(sim.device(), DeviceSim::PlcModel::MotionControl);
    const QString device = uniqueName("mc");
    addToProject(projectDevice(device, QStringLiteral("Motion Control"), {{"CommunicationType", "1"}}));
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    goOnline();

    // The debug information: every row's ST line is a breakable line of MAIN.
    auto solution = std::make_shared<ZELStudio::DebugSolution>();
    ZELStudio::LineMap lines;
    int ifLine = 0;
    for (const auto& row : program.rows) {
        lines["MAIN"][unsigned(row.at(2))] = ZELStudio::LineInfo{uint32_t(row.at(2)), uint32_t(row.at(3)), 0};
        if (row.at(0) == 1 && ifLine == 0)
            ifLine = row.at(2);
    }
    QVERIFY(ifLine > 0);
    solution->setLineMap(lines);
    solution->setElfFile(program.path.toStdString());
    solution->setIecToCFile(program.iecToC.toStdString());
    solution->setVarOffsetFile(program.varOffsets.toStdString());
    solution->setDeviceName(device.toStdString());
    QVERIFY(solution->init());
    manager()->addOneDebugSolution(device.toStdString(), solution);
    manager()->setCurDeviceName(device.toStdString());

    DebugModule session;
    // The program goes down and starts (cold reset, then run).
    ZELDebugger::GroupUnpackBase& transfer = session;
    TarselMonitor::DownloadInfoStruct info;
    info.deviceName = device;
    info.filePath = program.path;
    info.programType = TarselMonitor::ProgramUserCode;
    info.resetMode = 1;
    QVERIFY(transfer.downloadFile(info, false));
    QTRY_COMPARE_WITH_TIMEOUT(plc->runState(), 0, 20000);

    QSignalSpy states(&session, &DebugModule::getDeviceStateAck);
    QSignalSpy at(&session, &DebugModule::breakAt);
    session.loginSuccess();
    std::vector<VariableInfo> records{variable("CONFIG__GVL__N", 0, int(program.offsets.value("CONFIG__GVL__N")), 3, 4)};
    PolledView view(session, records);
    session.insertShowWidget(&view);
    // A counter of the running program rises between polls.
    QTRY_VERIFY_WITH_TIMEOUT(session.getValue(records[0], ZELStudio::ShowDecimal).toInt() > 5, 5000);
    const int first = session.getValue(records[0], ZELStudio::ShowDecimal).toInt();
    QTRY_VERIFY_WITH_TIMEOUT(session.getValue(records[0], ZELStudio::ShowDecimal).toInt() > first, 5000);

    // A breakpoint on the IF line holds the program there.
    ZELStudio::BreakPointInfo point;
    QVERIFY(solution->setBreakPoint("MAIN", unsigned(ifLine), point));
    session.addBreakPointTo({point}, true);
    QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty() && states.last().at(0).toInt() == 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!at.isEmpty(), 5000);
    QCOMPARE(at.last().at(0).toString(), device);
    QCOMPARE(at.last().at(1).toString(), QStringLiteral("MAIN"));
    QCOMPARE(at.last().at(2).toULongLong(), qulonglong(ifLine));
    QCOMPARE(at.last().at(3).toUInt(), 0u);
    QCOMPARE(session.lastBreakAddress(), point.address);

    // A step stops at one of its candidates.
    std::vector<ZELStudio::BreakPointInfo> next;
    solution->getNextBreakPoints(point.address, next);
    QVERIFY(!next.empty());
    QSignalSpy addresses(&session, &DebugModule::breakAtAddress);
    session.searchBreakPointToStepOver();
    QTRY_VERIFY_WITH_TIMEOUT(session.lastBreakAddress() != point.address && session.lastBreakAddress() != 0, 10000);
    bool candidate = false;
    for (const auto& n : next)
        candidate = candidate || n.address == session.lastBreakAddress();
    QVERIFY(candidate);

    session.deleteBreakPointFrom({point}, true);
    session.programRun();
    QTRY_COMPARE_WITH_TIMEOUT(plc->runState(), 0, 10000);
    session.stopTimer();
    goOffline();
    manager()->removeDebugSolution(device.toStdString());
}

QTEST_MAIN(TestDebugSession)
#include "tst_debugsession.moc"
