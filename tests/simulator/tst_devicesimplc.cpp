// The simulated PLC against the library over loopback TCP: program download,
// login and run control, memory areas, forces and the force table, and for
// the motion controller a downloaded program built by the stand-in compiler
// that really runs, stops at breakpoints and steps.

#include "dbgtestsupport.h"

#include "commcontroller.h"
#include "devicelinkerstatuswidget.h"
#include "globalsignalmanager.h"
#include "onlinedebugcommands.h"
#include "qsingleton.h"
#include "simplc.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csignal>

#include "missingtool.h"

using namespace DbgTest;
using DeviceSim::PlcFault;
using DeviceSim::PlcModel;
using DeviceSim::SimPlc;
using TarselMonitor::DeviceBase;
using ZELDebugger::StateMachine;

namespace {

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

quint32 le32At(const QByteArray& d, int offset)
{
    return qFromLittleEndian<quint32>(d.constData() + offset);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool run(const QString& program, const QStringList& args, QByteArray* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = p.readAll();
    return ok;
}

// The program of the tests, built as the build pipeline builds a motion
// controller's program: the stand-in compiler, then gcc against the kit.
struct BuiltProgram {
    QString path;                       // plc_app.so
    QMap<QString, quint32> offsets;     // "varoffset.txt"
    QList<QList<int>> rows;             // "iectoc.txt"
    QString error;

    quint32 offset(const char* name) const { return offsets.value(QLatin1String(name)); }
    // The "POUS.c" line (column 5) of the first row of a kind (column 1).
    int cLine(int kind) const
    {
        for (const auto& row : rows)
            if (row.size() == 6 && row.at(0) == kind)
                return row.at(4);
        return 0;
    }
    // The "POUS.c" line of the statement on an ST line (column 3).
    int cLineOfSource(int stLine) const
    {
        for (const auto& row : rows)
            if (row.size() == 6 && row.at(2) == stLine)
                return row.at(4);
        return 0;
    }
};

BuiltProgram buildProgram(const QString& folder,
                          const QString& project = QStringLiteral(VELMORA_TEST_DATA_DIR "/counter/project.st"))
{
    BuiltProgram b;
    const QString gcc = QStandardPaths::findExecutable(QStringLiteral("gcc"));
    if (gcc.isEmpty()) {
        b.error = QStringLiteral("gcc is not installed");
        return b;
    }
    const QString work = folder + "/build", lib = folder + "/lib";
    QDir().mkpath(work);
    const QString compiler = QStringLiteral(VELMORA_PROGRAM_DIR "/compiler/51202/OrbitCompiler.exe");
    QByteArray out;
    if (!run(compiler, {"-g", "-m", "-I", lib, "-T", work, project}, &out)) {
        b.error = QStringLiteral("compiler failed: ") + QString::fromUtf8(out);
        return b;
    }
    const QString inc = lib + "/HaldenStudio/libs";
    if (!run(gcc, {"-shared", "-fPIC", "-w", "-I", lib, "-I", inc, "-I", inc + "/common", "-I", inc + "/components",
                   "-o", work + "/plc_app.so", work + "/POUS.c", work + "/resource1.c", lib + "/ubuntu/libplcrt.a"},
             &out)) {
        b.error = QStringLiteral("gcc failed: ") + QString::fromUtf8(out);
        return b;
    }
    b.path = work + "/plc_app.so";
    for (const QByteArray& line : readAll(work + "/varoffset.txt").split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 2)
            b.offsets.insert(QString::fromLatin1(f.at(0)), f.at(1).toUInt());
    }
    for (const QByteArray& line : readAll(work + "/iectoc.txt").split('\n')) {
        QList<int> row;
        for (const QByteArray& f : line.split(' '))
            if (!f.isEmpty())
                row << f.toInt();
        if (!row.isEmpty())
            b.rows << row;
    }
    return b;
}

// A device bound to a simulator with a PLC model, and a caller to talk to it.
struct Bench {
    // serial: on a pseudo-terminal instead of loopback TCP.
    explicit Bench(PlcModel model, bool serial = false)
    {
        device = uniqueName(model == PlcModel::Plc ? "plc" : "motion");
        plc = SimPlc::install(sim.device(), model);
        addToProject(projectDevice(device, model == PlcModel::Plc ? QStringLiteral("PLC") : QStringLiteral("Motion Control"),
                                   {{"CommunicationType", serial ? "0" : "1"}}));
        if (serial)
            bindSerialDevice(device, uniqueName("COM"), sim.openSerial(), 115200, 1);
        else
            bindLanDevice(device, sim.host(), sim.startUdapTcp());
    }

    // One request of a debug command group: the error and the reply payload.
    DeviceBase::ErrorType send(uint8_t group, const QByteArray& payload, QByteArray* reply = nullptr)
    {
        DeviceBase::CommandBaseFrame frame = udapRequest(group, uint8_t(payload.at(0)), payload.mid(1));
        DeviceBase::CommandBaseFrame answer;
        DeviceBase::ErrorType error = DeviceBase::ERR_OK;
        page.groupAndSendSync(device, frame, error, answer, ZELDebugger::PrependPrece, false, true);
        if (reply)
            *reply = answer.data;
        return error;
    }
    QByteArray ask(uint8_t group, const QByteArray& payload)
    {
        QByteArray reply;
        const DeviceBase::ErrorType error = send(group, payload, &reply);
        return error == DeviceBase::ERR_OK ? reply : QByteArray("error ") + QByteArray::number(int(error));
    }
    int state()
    {
        const QByteArray r = ask(0x40, bytes({0x36}));
        return r.size() == 2 ? uint8_t(r.at(1)) : -1;
    }

    // 0x65/0x02 of one item with zone code 3 (plain memory).
    qint32 zoneValue(quint32 offset)
    {
        const QByteArray r = ask(0x65, bytes({0x02, 1, 3}) + le32(offset) + le32(4));
        return r.size() == 15 ? qint32(le32At(r, 11)) : INT32_MIN;
    }

    // Downloads a file through the library; the end reply's byte 17, or -1.
    int download(const QString& path, int startMode)
    {
        TarselMonitor::DownloadInfoStruct info;
        info.deviceName = device;
        info.filePath = path;
        info.programType = TarselMonitor::ProgramUserCode;
        info.resetMode = startMode;
        const int before = page.data.size();
        if (!page.downloadFile(info, false))
            return -1;
        if (!QTest::qWaitFor([&] { return page.data.size() > before; }, 30000))
            return -1;
        const DataCall call = page.data.last();
        if (call.error != DeviceBase::ERR_OK || call.reply.data.size() < 18)
            return -1;
        return uint8_t(call.reply.data.at(17));
    }

    DeviceSim::DeviceSimulator sim{QStringLiteral("127.0.0.1")};
    std::shared_ptr<SimPlc> plc;
    QString device;
    RecordingCaller page;
};

} // namespace

class TestDeviceSimPlc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void downloadKeepsOnlyMatchingImages();
    void loginAndRunStates();
    void stoppedPlcLogsTheLinkOut();
    void counterRisesStopsAndResets();
    void breakpointStopsTheCycleAndStepMovesOn();
    void forcedInputHoldsEveryCycle();
    void plcMemoryWritesAndForces();
    void plcInformation();
    void serialLineCarriesTheSameCommands();
    void endlessCycleIsKilled();
    void runnerIsFencedAndEndsWithTheSimulator();
    void runnerDiesWithAKilledSimulator();
    void imageThatCannotRunIsReported();
    void malformedRequestsAreRefused_data();
    void malformedRequestsAreRefused();
    void injectedFaults();
    void requestLogKeepsEveryRequest();
    void indexOutsideItsArrayStopsTheProgram();

private:
    bool needProgram();

    QTemporaryDir tmp;
    BuiltProgram program;
};

void TestDeviceSimPlc::initTestCase()
{
    QVERIFY(tmp.isValid());
    program = buildProgram(tmp.path());
}

void TestDeviceSimPlc::init()
{
    goOnline();   // the debug commands pass only while online
}

void TestDeviceSimPlc::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

bool TestDeviceSimPlc::needProgram()
{
    if (program.path.isEmpty()) {
        qWarning().noquote() << program.error;
        return false;
    }
    return true;
}

void TestDeviceSimPlc::downloadKeepsOnlyMatchingImages()
{
    if (!needProgram())
        VELMORA_SKIP_MISSING_TOOL("the program could not be built");
    Bench b(PlcModel::MotionControl);
    const QByteArray image = readAll(program.path);
    QCOMPARE(b.download(program.path, 2), 0);
    QCOMPARE(b.plc->program(), image);
    QCOMPARE(int(b.plc->startMode()), 2);
    QTRY_VERIFY_WITH_TIMEOUT(b.plc->cycles() > 2, 5000);   // hot reset: it runs

    // The same transfer with an MD5 that is not that of the data.
    QFile file(program.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    TarselMonitor::DownloadInfoStruct info;
    info.deviceName = b.device;
    info.filePath = program.path;
    info.programType = TarselMonitor::ProgramUserCode;
    TarselMonitor::FileHeaderInfo header;
    QByteArray damaged = image;
    damaged[100] = char(damaged.at(100) ^ 0x55);
    DeviceBase::CommandBaseFrame frame;
    frame.udapCommand = frame.commandCode = 0x51;
    frame.data = ZELDebugger::GroupUnpackBase::makeDownloadHeader(info, header, image, QDateTime::currentDateTime())
                 + damaged;
    const int before = b.page.data.size();
    b.page.groupAndSend(b.device, frame, ZELDebugger::PrependPrece, false, true);
    QTRY_COMPARE_WITH_TIMEOUT(b.page.data.size(), before + 1, 30000);
    QCOMPARE(int(b.page.data.last().error), 0);
    QCOMPARE(int(b.page.data.last().reply.data.at(17)), 1);
    QCOMPARE(b.plc->program(), image);                       // the earlier program stays
    const quint64 cycles = b.plc->cycles();
    QTRY_VERIFY_WITH_TIMEOUT(b.plc->cycles() > cycles, 5000); // and still runs
    QVERIFY(b.plc->events().last().contains(QLatin1String("checksum")));

    // The device may also judge a good image bad.
    b.plc->injectFault(PlcFault::ChecksumFailure);
    QCOMPARE(b.download(program.path, 0), 1);
    QCOMPARE(b.download(program.path, 0), 0);
    QCOMPARE(b.state(), 1);   // keep stop
}

void TestDeviceSimPlc::loginAndRunStates()
{
    if (!needProgram())
        VELMORA_SKIP_MISSING_TOOL("the program could not be built");
    Bench b(PlcModel::MotionControl);
    QCOMPARE(b.download(program.path, 0), 0);

    goOffline();
    ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance()->setAutoConnectDevice(true);
    ZELStudio::OnlineDebugCommands commands;
    commands.setDeviceName(b.device);
    QSignalSpy loggedIn(&commands, &ZELStudio::OnlineDebugCommands::loggedIn);
    QVERIFY(commands.enterDebugMode());
    QTRY_COMPARE_WITH_TIMEOUT(int(StateMachine::sm_pInstance->getCurrentState()), int(StateMachine::Online), 10000);
    QCOMPARE(int(StateMachine::Online), 3);
    QVERIFY(b.plc->loggedIn());
    QCOMPARE(b.ask(0x40, bytes({0x30}) + QByteArray(20, '\0')), bytes({0x30, 0}));

    QCOMPARE(b.state(), 1);
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 0, 0, 0, 0}));
    QCOMPARE(b.state(), 0);
    QCOMPARE(b.ask(0x40, bytes({0x35})), bytes({0x35, 0, 0, 0, 0}));
    QCOMPARE(b.state(), 1);
    QCOMPARE(b.ask(0x40, bytes({0x33, 2})), bytes({0x33, 0, 0, 0, 0}));
    QCOMPARE(b.ask(0x40, bytes({0x33, 7})), bytes({0x33, 1, 0, 0, 0}));   // no such reset

    const int line = program.cLine(1);
    QVERIFY(line > 0);
    QCOMPARE(b.ask(0x61, bytes({0x01, 1}) + le32(quint32(line))), bytes({0x01, 1}) + le32(quint32(line)));
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 0, 0, 0, 0}));
    QTRY_COMPARE_WITH_TIMEOUT(b.state(), 2, 3000);
}

void TestDeviceSimPlc::stoppedPlcLogsTheLinkOut()
{
    if (!needProgram())
        VELMORA_SKIP_MISSING_TOOL("the program could not be built");
    Bench b(PlcModel::MotionControl);
    QCOMPARE(b.download(program.path, 1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(b.state(), 0, 3000);
    // The boot-mode query of the online entry: not in boot mode.
    b.sim.device().setUdapHandler(0x40, 0x44, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        DeviceSim::UdapReply r;
        r.payload = bytes({0x44, 0});
        return r;
    });
    goOffline();
    ZELStudio::QSingleton<ZELStudio::GlobalSignalManager>::getInstance()->setAutoConnectDevice(true);
    ZELStudio::DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([&] { return b.device; });
    widget.setModelCheck([](const QString&, QString&) { return true; });
    widget.updateState();
    QTRY_COMPARE_WITH_TIMEOUT(widget.lastLinkFlag(), 0, 10000);
    QCOMPARE(int(StateMachine::sm_pInstance->getCurrentState()), int(StateMachine::Online));
    QCOMPARE(b.ask(0x40, bytes({0x35})), bytes({0x35, 0, 0, 0, 0}));
    QTRY_VERIFY_WITH_TIMEOUT(StateMachine::sm_pInstance->getCurrentState() != StateMachine::Online, 10000);
    widget.updateHeartState(true);
}

void TestDeviceSimPlc::counterRisesStopsAndResets()
{
    if (!needProgram())
        VELMORA_SKIP_MISSING_TOOL("the program could not be built");
    Bench b(PlcModel::MotionControl);
    QCOMPARE(b.download(program.path, 0), 0);
    const quint32 n = program.offset("CONFIG__GVL__N");
    QCOMPARE(b.zoneValue(n), 5);   // initial value, stopped
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 0, 0, 0, 0}));
    const qint32 first = b.zoneValue(n);
    QTRY_VERIFY_WITH_TIMEOUT(b.zoneValue(n) > first, 3000);
    QCOMPARE(b.ask(0x40, bytes({0x35})), bytes({0x35, 0, 0, 0, 0}));
    const qint32 frozen = b.zoneValue(n);
    QVERIFY(frozen > 5);
    QTest::qWait(100);
    QCOMPARE(b.zoneValue(n), frozen);
    QCOMPARE(b.ask(0x40, bytes({0x33, 3})), bytes({0x33, 0, 0, 0, 0}));
    QCOMPARE(b.zoneValue(n), 5);

    // A write through 0x06 with zone code 3 reaches the program.
    QCOMPARE(b.ask(0x65, bytes({0x06, 1, 3}) + le32(n) + le32(4) + le32(1000) + bytes({0xFF, 0xFF, 0xFF, 0xFF})),
             bytes({0x06, 0}));
    QCOMPARE(b.zoneValue(n), 1000);
    // Beyond the program's zone: an error status.
    QCOMPARE(b.send(0x65, bytes({0x02, 1, 3}) + le32(65530) + le32(4)), DeviceBase::ERR_DEVICE_STATUS_3);
}

void TestDeviceSimPlc::breakpointStopsTheCycleAndStepMovesOn()
{
    if (!needProgram())
        VELMORA_SKIP_MISSING_TOOL("the program could not be built");
    Bench b(PlcModel::MotionControl);
    QCOMPARE(b.download(program.path, 1), 0);
    const int ifLine = program.cLine(1);
    // The two branches of the IF: the rows right after it in "iectoc.txt".
    int thenLine = 0, elseLine = 0;
    for (int i = 0; i + 2 < program.rows.size(); ++i)
        if (program.rows.at(i).value(0) == 1) {
            thenLine = program.rows.at(i + 1).value(4);
            elseLine = program.rows.at(i + 2).value(4);
            break;
        }
    QVERIFY(ifLine > 0 && thenLine > ifLine && elseLine > thenLine);

    QCOMPARE(b.ask(0x61, bytes({0x01, 1}) + le32(quint32(ifLine))), bytes({0x01, 1}) + le32(quint32(ifLine)));
    QTRY_COMPARE_WITH_TIMEOUT(b.state(), 2, 1000);   // within a cycle or two
    QCOMPARE(b.ask(0x61, bytes({0x04})), bytes({0x04}) + le32(quint32(ifLine)));
    const quint64 cycles = b.plc->cycles();
    QTest::qWait(100);
    QCOMPARE(b.plc->cycles(), cycles);   // the cycle holds at the break

    // Step: 05 00 02 and the two lines that may run next.
    const QByteArray step = bytes({0x05, 0, 2}) + le32(quint32(thenLine)) + le32(quint32(elseLine));
    QByteArray reply = b.ask(0x61, step);
    QCOMPARE(reply.size(), 5);
    // The reply names the line when the program got there in time, else
    // the break position does; the input is FALSE: the ELSE branch.
    if (le32At(reply, 1) != 0)
        QCOMPARE(le32At(reply, 1), quint32(elseLine));
    else
        QTRY_COMPARE_WITH_TIMEOUT(le32At(b.ask(0x61, bytes({0x04})), 1), quint32(elseLine), 3000);
    QCOMPARE(b.state(), 2);

    // Out of range lines are refused, the others deleted.
    QCOMPARE(b.ask(0x61, bytes({0x01, 2}) + le32(0) + le32(1048576)), bytes({0x01, 0}));
    QCOMPARE(b.ask(0x61, bytes({0x02, 1}) + le32(quint32(ifLine))), bytes({0x02, 1}) + le32(quint32(ifLine)));
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 0, 0, 0, 0}));
    QTRY_COMPARE_WITH_TIMEOUT(b.state(), 0, 1000);
    QCOMPARE(b.ask(0x61, bytes({0x04})), bytes({0x04, 0, 0, 0, 0}));
}

void TestDeviceSimPlc::forcedInputHoldsEveryCycle()
{
    if (!needProgram())
        VELMORA_SKIP_MISSING_TOOL("the program could not be built");
    Bench b(PlcModel::MotionControl);
    QCOMPARE(b.download(program.path, 1), 0);
    const quint32 hits = program.offset("CONFIG__GVL__HITS"), misses = program.offset("CONFIG__GVL__MISSES");
    QVERIFY(b.plc->setInputs(0, bytes({0x00})));   // the I/O side keeps the input FALSE
    QTRY_VERIFY_WITH_TIMEOUT(b.zoneValue(misses) > 0, 3000);

    QByteArray reply = b.ask(0x65, bytes({0x10, 0}) + le32(1) + le32(0) + le32(1) + bytes({0x04, 0x04}));
    QCOMPARE(reply.size(), 6);
    QCOMPARE(le32At(reply, 2), 1u);
    const qint32 missesAtForce = b.zoneValue(misses);
    const qint32 hitsAtForce = b.zoneValue(hits);
    QTRY_VERIFY_WITH_TIMEOUT(b.zoneValue(hits) > hitsAtForce + 3, 3000);
    QVERIFY(b.plc->setInputs(0, bytes({0x00})));
    QTest::qWait(60);
    // Every cycle since the force read TRUE: not one more miss.
    QVERIFY(b.zoneValue(misses) <= missesAtForce + 1);
    QCOMPARE(b.ask(0x65, bytes({0x02, 1, 0}) + le32(0) + le32(1)), bytes({0x02, 1, 0}) + le32(0) + le32(1) + bytes({4}));

    QCOMPARE(b.ask(0x65, bytes({0x14})), bytes({0x14, 1}));
    QCOMPARE(b.ask(0x65, bytes({0x13, 0})), bytes({0x13, 0, 0, 1, 0}) + le32(0) + le32(1) + bytes({0x04, 0x04}));
    QCOMPARE(b.ask(0x65, bytes({0x11})), bytes({0x11, 0}));
    QCOMPARE(b.ask(0x65, bytes({0x14})), bytes({0x14, 0}));
    const qint32 missesAfter = b.zoneValue(misses);
    QTRY_VERIFY_WITH_TIMEOUT(b.zoneValue(misses) > missesAfter + 2, 3000);
}

void TestDeviceSimPlc::plcMemoryWritesAndForces()
{
    Bench b(PlcModel::Plc);
    const quint32 absolute = SimPlc::kPlcZoneBase + 0x800;
    QCOMPARE(b.ask(0x65, bytes({0x33}) + le32(1) + le32(absolute) + le32(4) + bytes({1, 2, 3, 4})), bytes({0x33, 0}));
    QCOMPARE(b.ask(0x65, bytes({0x32}) + le32(1) + le32(absolute) + le32(4)),
             bytes({0x32}) + le32(1) + le32(absolute) + le32(4) + bytes({1, 2, 3, 4}));

    QByteArray reply = b.ask(0x65, bytes({0x10, 3}) + le32(1) + le32(0x800) + le32(4) + bytes({9, 9, 9, 9})
                                       + bytes({0xFF, 0xFF, 0xFF, 0xFF}));
    QCOMPARE(le32At(reply, 2), 1u);
    // A write does not beat the force.
    QCOMPARE(b.ask(0x65, bytes({0x33}) + le32(1) + le32(absolute) + le32(4) + bytes({5, 5, 5, 5})), bytes({0x33, 0}));
    QCOMPARE(b.ask(0x65, bytes({0x32}) + le32(1) + le32(absolute) + le32(4)).right(4), bytes({9, 9, 9, 9}));
    QCOMPARE(b.ask(0x65, bytes({0x14})), bytes({0x14, 1}));
    QCOMPARE(b.ask(0x65, bytes({0x13, 0})),
             bytes({0x13, 0, 3, 1, 0}) + le32(0x800) + le32(4) + bytes({9, 9, 9, 9, 0xFF, 0xFF, 0xFF, 0xFF}));

    // Release of one variable, then nothing is forced.
    QCOMPARE(b.ask(0x65, bytes({0x16, 3}) + le32(0x800) + le32(4) + bytes({0xFF, 0xFF, 0xFF, 0xFF})), bytes({0x16, 0}));
    QCOMPARE(b.ask(0x65, bytes({0x16, 3}) + le32(0x800) + le32(4) + bytes({0xFF, 0xFF, 0xFF, 0xFF})), bytes({0x16, 1}));
    QCOMPARE(b.ask(0x65, bytes({0x14})), bytes({0x14, 0}));

    // Areas by zone code, and the test hook.
    QVERIFY(b.plc->write(1, 10, bytes({0xA5})));
    QCOMPARE(b.ask(0x65, bytes({0x02, 1, 1}) + le32(10) + le32(1)), bytes({0x02, 1, 1}) + le32(10) + le32(1) + bytes({0xA5}));
    QCOMPARE(b.ask(0x65, bytes({0x06, 1, 2}) + le32(4) + le32(1) + bytes({0x0F, 0x03})), bytes({0x06, 0}));
    QByteArray m;
    QVERIFY(b.plc->read(2, 4, 1, m));
    QCOMPARE(m, bytes({0x03}));

    // Accesses beyond an area or the zone get an error status.
    QCOMPARE(b.send(0x65, bytes({0x32}) + le32(1) + le32(SimPlc::kPlcZoneBase + 0xFFFE) + le32(4)),
             DeviceBase::ERR_DEVICE_STATUS_3);
    QCOMPARE(b.send(0x65, bytes({0x32}) + le32(1) + le32(0x1000) + le32(4)), DeviceBase::ERR_DEVICE_STATUS_3);
    QCOMPARE(b.send(0x65, bytes({0x02, 1, 4}) + le32(4095) + le32(2)), DeviceBase::ERR_DEVICE_STATUS_3);
    QCOMPARE(b.send(0x65, bytes({0x10, 3}) + le32(1) + le32(0x10000) + le32(1) + bytes({1, 1})),
             DeviceBase::ERR_DEVICE_STATUS_3);

    // Breakpoints are only echoed; the break position stays 0.
    QCOMPARE(b.ask(0x61, bytes({0x01, 1}) + le32(0x1234)), bytes({0x01, 1}) + le32(0x1234));
    QCOMPARE(b.ask(0x61, bytes({0x04})), bytes({0x04, 0, 0, 0, 0}));
}

void TestDeviceSimPlc::plcInformation()
{
    Bench b(PlcModel::Plc);
    DeviceSim::Identity id = b.sim.device().identity();
    id.modelName = "PLC-50001";
    id.serialNumber = "SER-42";
    b.sim.device().setIdentity(id);
    b.plc->setTimeZoneByte(20);
    b.plc->setTaskCycles({{1000, 20, 30, 4}, {2000, 40, 50, 6}});

    QCOMPARE(b.ask(0x40, bytes({0x52})), bytes({0x52, 20}));
    QByteArray cycles = b.ask(0x40, bytes({0x24}));
    QCOMPARE(cycles.size(), 3 + 2 * 14);
    QCOMPARE(cycles.left(3), bytes({0x24, 0, 2}));
    QCOMPARE(le32At(cycles, 3 + 14), 2000u);
    cycles = b.ask(0x40, bytes({0x24, 1, 5}));
    QCOMPARE(cycles.left(3), bytes({0x24, 1, 1}));
    QCOMPARE(cycles.mid(3, 14), le32(2000) + le32(40) + le32(50) + bytes({6, 0}));
    QCOMPARE(b.ask(0x40, bytes({0x25})), bytes({0x25, 0, 0, 0, 0}));

    const QByteArray identity = b.ask(0x40, bytes({0x01}));
    QCOMPARE(int(identity.at(1)), 2);   // device type PLC
    QCOMPARE(identity.mid(6, 9), QByteArray("PLC-50001"));
    QCOMPARE(identity.mid(26, 32), QByteArray("SER-42") + QByteArray(26, '\0'));

    // Run control on the bare image.
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 0, 0, 0, 0}));
    QCOMPARE(b.state(), 0);
    QCOMPARE(b.ask(0x40, bytes({0x35})), bytes({0x35, 0, 0, 0, 0}));
    QCOMPARE(b.state(), 1);
}

void TestDeviceSimPlc::serialLineCarriesTheSameCommands()
{
    Bench b(PlcModel::Plc, true);
    QCOMPARE(b.ask(0x40, bytes({0x30}) + QByteArray(20, '\0')), bytes({0x30, 0}));
    QCOMPARE(b.ask(0x65, bytes({0x06, 1, 1}) + le32(2) + le32(2) + bytes({0x34, 0x12, 0xFF, 0xFF})), bytes({0x06, 0}));
    QCOMPARE(b.ask(0x65, bytes({0x02, 1, 1}) + le32(2) + le32(2)), bytes({0x02, 1, 1}) + le32(2) + le32(2) + bytes({0x34, 0x12}));
    QCOMPARE(b.sim.device().requestCount(DeviceSim::Transport::Serial), 3);
    // Broken CRCs on the line fail the request, then requests go through again.
    b.sim.device().injectFault(DeviceSim::Fault::BadCrc, -1);
    QVERIFY(b.send(0x40, bytes({0x36})) != DeviceBase::ERR_OK);
    b.sim.device().clearFaults();
    QCOMPARE(b.ask(0x40, bytes({0x36})), bytes({0x36, 1}));
}

void TestDeviceSimPlc::endlessCycleIsKilled()
{
    if (!needProgram())
        VELMORA_SKIP_MISSING_TOOL("the program could not be built");
    Bench b(PlcModel::MotionControl);
    DeviceSim::RunnerLimits limits;
    limits.cycleLimitMs = 300;
    b.plc->setRunnerLimits(limits);
    QCOMPARE(b.download(program.path, 1), 0);
    QTRY_COMPARE_WITH_TIMEOUT(b.state(), 0, 3000);

    // A pause at a break longer than the limit does not count.
    const int ifLine = program.cLine(1);
    QCOMPARE(b.ask(0x61, bytes({0x01, 1}) + le32(quint32(ifLine))).size(), 6);
    QTRY_COMPARE_WITH_TIMEOUT(b.state(), 2, 1000);
    QTest::qWait(500);
    QCOMPARE(b.state(), 2);
    QCOMPARE(b.ask(0x61, bytes({0x02, 1}) + le32(quint32(ifLine))).size(), 6);
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 0, 0, 0, 0}));
    QTRY_COMPARE_WITH_TIMEOUT(b.state(), 0, 1000);

    // GVL.HANG makes the cycle loop for ever.
    const quint32 hang = program.offset("CONFIG__GVL__HANG");
    QCOMPARE(b.ask(0x65, bytes({0x06, 1, 3}) + le32(hang) + le32(1) + bytes({1, 0xFF})), bytes({0x06, 0}));
    QTRY_COMPARE_WITH_TIMEOUT(b.state(), 1, 5000);
    QVERIFY(b.plc->runnerProcessId() < 0);
    QVERIFY2(b.plc->runnerExitText().contains(QLatin1String("cycle time limit")), qPrintable(b.plc->runnerExitText()));
    QVERIFY(b.plc->events().join('\n').contains(QLatin1String("cycle time limit")));
    // Memory is gone with the program: reads fail visibly.
    QCOMPARE(b.send(0x65, bytes({0x02, 1, 3}) + le32(0) + le32(4)), DeviceBase::ERR_DEVICE_STATUS_3);
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 1, 0, 0, 0}));
}

void TestDeviceSimPlc::runnerIsFencedAndEndsWithTheSimulator()
{
    if (!needProgram())
        VELMORA_SKIP_MISSING_TOOL("the program could not be built");
    long pid = -1, second = -1;
    QString folder, secondFolder;
    {
        Bench b(PlcModel::MotionControl);
        QCOMPARE(b.download(program.path, 0), 0);
        pid = b.plc->runnerProcessId();
        folder = b.plc->runnerFolder();
        QVERIFY(pid > 0);
        // Its folder is gone once the program is loaded; the program runs on.
        QVERIFY(!folder.isEmpty());
        QVERIFY(!QFile::exists(folder));
        QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 0, 0, 0, 0}));
        QTRY_VERIFY_WITH_TIMEOUT(b.plc->cycles() > 2, 5000);

        // Only its channel and three descriptors of /dev/null.
        const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
        QStringList fds = QDir(fdDir).entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files | QDir::AllEntries);
        fds.sort();
        QCOMPARE(fds, (QStringList{"0", "1", "2", "3"}));
        for (const char* fd : {"0", "1", "2"})
            QCOMPARE(QFile::symLinkTarget(fdDir + "/" + fd), QStringLiteral("/dev/null"));
        QVERIFY(QFile::symLinkTarget(fdDir + "/3").contains(QLatin1String("socket")) || QFileInfo(fdDir + "/3").exists());
        const QByteArray limits = readAll(QStringLiteral("/proc/%1/limits").arg(pid));
        QVERIFY(limits.contains("Max cpu time              300"));
        QVERIFY(limits.contains(QByteArray("Max address space         ") + QByteArray::number(512LL * 1024 * 1024)));
        if (b.plc->runnerIsolated()) {
            // Its own network namespace: another one than ours.
            QVERIFY(QFile::symLinkTarget(QStringLiteral("/proc/%1/ns/net").arg(pid))
                    != QFile::symLinkTarget(QStringLiteral("/proc/self/ns/net")));
        }

        // A new image replaces the runner and its folder.
        QCOMPARE(b.download(program.path, 0), 0);
        second = b.plc->runnerProcessId();
        secondFolder = b.plc->runnerFolder();
        QVERIFY(second > 0 && second != pid);
        QVERIFY(secondFolder != folder);
        QVERIFY(::kill(pid_t(pid), 0) != 0);   // killed and reaped
    }
    // The simulator is gone: so is the runner, reaped.
    QVERIFY(::kill(pid_t(second), 0) != 0);
    QVERIFY(!QFile::exists(secondFolder));
}

namespace {

// Whether a process exists and is no zombie.
bool processLives(long pid)
{
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    return close > 0 && stat.size() > close + 2 && stat.at(close + 2) != 'Z';
}

// The children of a process, from /proc.
QList<long> childrenOf(long parent)
{
    QList<long> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const long pid = entry.toLong(&number);
        if (!number)
            continue;
        const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
        const int close = stat.lastIndexOf(')');
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (close > 0 && fields.size() > 1 && fields.at(1).toLong() == parent)
            children << pid;
    }
    return children;
}

} // namespace

void TestDeviceSimPlc::runnerDiesWithAKilledSimulator()
{
    if (!needProgram())
        VELMORA_SKIP_MISSING_TOOL("the program could not be built");
    // The simulator started by hand, killed without a chance to clean up.
    QProcess simulator;
    simulator.start(QCoreApplication::applicationDirPath() + "/velmora-devicesim",
                    {"--plc", "51202", "--udap-tcp", "0", "--lan", "0"});
    QVERIFY(simulator.waitForStarted(10000));
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += simulator.readAllStandardOutput()).contains("text port"), 10000);
    const int at = out.indexOf("UDAP TCP port: ");
    QVERIFY(at >= 0);
    const quint16 port = quint16(out.mid(at + 15, out.indexOf('\n', at) - at - 15).trimmed().toUInt());
    QVERIFY(port > 0);

    RecordingCaller page;
    const QString device = uniqueName("killed");
    addToProject(projectDevice(device, QStringLiteral("Motion Control"), {{"CommunicationType", "1"}}));
    bindLanDevice(device, QStringLiteral("127.0.0.1"), port);
    TarselMonitor::DownloadInfoStruct info;
    info.deviceName = device;
    info.filePath = program.path;
    info.programType = TarselMonitor::ProgramUserCode;
    info.resetMode = 1;
    QVERIFY(page.downloadFile(info, false));
    QTRY_COMPARE_WITH_TIMEOUT(page.data.size(), 1, 30000);
    QCOMPARE(int(page.data.first().error), 0);
    QList<long> runners;
    QTRY_VERIFY_WITH_TIMEOUT(!(runners = childrenOf(long(simulator.processId()))).isEmpty(), 5000);
    QCOMPARE(runners.size(), 1);
    QVERIFY(processLives(runners.first()));

    simulator.kill();
    QVERIFY(simulator.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!processLives(runners.first()), 5000);
}

void TestDeviceSimPlc::imageThatCannotRunIsReported()
{
    Bench b(PlcModel::MotionControl);
    const QString path = tmp.filePath(QStringLiteral("not_a_library.so"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'x'));
    file.close();
    QCOMPARE(b.download(path, 1), 0);   // received intact
    QVERIFY(b.plc->runnerProcessId() < 0);
    QVERIFY2(b.plc->events().last().contains(QLatin1String("program not started")),
             qPrintable(b.plc->events().join('\n')));
    QCOMPARE(b.state(), 1);
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 1, 0, 0, 0}));
    QCOMPARE(b.send(0x65, bytes({0x02, 1, 3}) + le32(0) + le32(4)), DeviceBase::ERR_DEVICE_STATUS_3);
}

void TestDeviceSimPlc::malformedRequestsAreRefused_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("login short") << 0x40 << bytes({0x30, 0, 0});
    QTest::newRow("reset without mode") << 0x40 << bytes({0x33});
    QTest::newRow("state with extra byte") << 0x40 << bytes({0x36, 1});
    QTest::newRow("break add count 2, one address") << 0x61 << bytes({0x01, 2}) + le32(10);
    QTest::newRow("step without zero byte") << 0x61 << bytes({0x05, 1, 1}) + le32(10);
    QTest::newRow("zone read count 2, one item") << 0x65 << bytes({0x02, 2, 0}) + le32(0) + le32(1);
    QTest::newRow("memory read count huge") << 0x65 << bytes({0x32}) + le32(0x40000000) + le32(0) + le32(4);
    QTest::newRow("zone write value cut") << 0x65 << bytes({0x06, 1, 2}) + le32(0) + le32(4) + bytes({1, 2});
    QTest::newRow("zone write bad zone") << 0x65 << bytes({0x06, 1, 9}) + le32(0) + le32(1) + bytes({1, 1});
    QTest::newRow("memory write trailing") << 0x65 << bytes({0x33}) + le32(1) + le32(SimPlc::kPlcZoneBase) + le32(1)
                                                      + bytes({1, 2});
    QTest::newRow("force size zero") << 0x65 << bytes({0x10, 2}) + le32(1) + le32(0) + le32(0);
    QTest::newRow("force size huge") << 0x65 << bytes({0x10, 2}) + le32(1) + le32(0) + le32(0xFFFFFFF0) + bytes({1, 1});
    QTest::newRow("release mask cut") << 0x65 << bytes({0x16, 2}) + le32(0) + le32(4) + bytes({0xFF});
    QTest::newRow("packet without index") << 0x65 << bytes({0x13});
    QTest::newRow("packet not prepared") << 0x65 << bytes({0x13, 5});
}

void TestDeviceSimPlc::malformedRequestsAreRefused()
{
    QFETCH(int, group);
    QFETCH(QByteArray, payload);
    Bench b(PlcModel::Plc);
    QCOMPARE(b.send(uint8_t(group), payload), DeviceBase::ERR_DEVICE_STATUS_3);
    // Nothing was written or forced on the way.
    QByteArray m;
    QVERIFY(b.plc->read(2, 0, 4, m));
    QCOMPARE(m, QByteArray(4, '\0'));
    QVERIFY(b.plc->forces().isEmpty());
}

void TestDeviceSimPlc::injectedFaults()
{
    Bench b(PlcModel::Plc);
    b.plc->injectFault(PlcFault::WrongCommand);
    QCOMPARE(b.ask(0x40, bytes({0x36})).at(0), char(0x36 ^ 0x80));
    QCOMPARE(b.ask(0x40, bytes({0x36})).at(0), char(0x36));

    b.plc->injectFault(PlcFault::PartialForce);
    const QByteArray two = bytes({0x10, 2}) + le32(2) + le32(0) + le32(1) + bytes({1, 0xFF}) + le32(1) + le32(1)
                           + bytes({2, 0xFF});
    QCOMPARE(le32At(b.ask(0x65, two), 2), 1u);
    QCOMPARE(b.plc->forces().size(), 1);

    b.plc->injectFault(PlcFault::ForcePacketsZero);
    QCOMPARE(b.ask(0x65, bytes({0x14})), bytes({0x14, 0}));
    b.plc->injectFault(PlcFault::ForcePackets200);
    QCOMPARE(b.ask(0x65, bytes({0x14})), bytes({0x14, char(200)}));
    QCOMPARE(b.ask(0x65, bytes({0x14})), bytes({0x14, 1}));

    // The transport faults of the device apply to the PLC's replies too.
    b.sim.device().injectFault(DeviceSim::Fault::Silence);
    QVERIFY(b.send(0x40, bytes({0x36})) != DeviceBase::ERR_OK);
    QCOMPARE(b.ask(0x40, bytes({0x36})), bytes({0x36, 1}));
}

void TestDeviceSimPlc::requestLogKeepsEveryRequest()
{
    Bench b(PlcModel::Plc);
    b.sim.device().clearRequestLog();
    QCOMPARE(b.send(0x65, bytes({0x13})), DeviceBase::ERR_DEVICE_STATUS_3);
    b.ask(0x40, bytes({0x52}));
    const QList<DeviceSim::RequestRecord> log = b.sim.device().requestLog();
    QCOMPARE(log.size(), 2);
    QCOMPARE(int(log.at(0).command), 0x65);
    QCOMPARE(log.at(0).payload, bytes({0x13}));
    QCOMPARE(int(log.at(0).status), 3);
    QCOMPARE(int(log.at(1).command), 0x40);
    QCOMPARE(int(log.at(1).status), 1);
}

// A program that indexes outside its array stops with the run time's
// fault: nothing outside the array is written, the controller reports the
// program stopped with the fault, and a reset starts it anew.
void TestDeviceSimPlc::indexOutsideItsArrayStopsTheProgram()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const BuiltProgram faulty = buildProgram(dir.path(), QStringLiteral(VELMORA_TEST_DATA_DIR "/indexfault/project.st"));
    if (faulty.error == QLatin1String("gcc is not installed"))
        VELMORA_SKIP_MISSING_TOOL("gcc is not installed");
    QVERIFY2(faulty.error.isEmpty(), qPrintable(faulty.error));
    Bench b(PlcModel::MotionControl);
    QCOMPARE(b.download(faulty.path, 0), 0);
    const quint32 n = faulty.offset("CONFIG__GVL__N");
    const quint32 index = faulty.offset("CONFIG__GVL__IDX");
    const quint32 first = faulty.offset("CONFIG__GVL__A");
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 0, 0, 0, 0}));
    QTRY_VERIFY_WITH_TIMEOUT(b.zoneValue(n) > 6, 5000);
    QCOMPARE(b.plc->programFault(), 0);

    QCOMPARE(b.ask(0x65, bytes({0x06, 1, 3}) + le32(index) + le32(4) + le32(7) + bytes({0xFF, 0xFF, 0xFF, 0xFF})),
             bytes({0x06, 0}));
    QTRY_COMPARE_WITH_TIMEOUT(b.plc->programFault(), 1, 5000);
    QVERIFY(b.plc->programFaultLine() > 0);
    QCOMPARE(b.plc->runState(), 1);
    // The controller keeps the fault in the fault area of its SM (area 4),
    // which the diagnostics read from byte 0: the fault flag, the code and
    // the line.
    const QByteArray area = b.ask(0x65, bytes({0x01, 4}) + le32(0) + le32(320));
    QCOMPARE(area.left(10), bytes({0x01, 4}) + le32(0) + le32(320));
    QCOMPARE(area.size(), 10 + 320);
    QCOMPARE(int(area.at(10 + 83)) & 1, 1);
    QCOMPARE(int(area.at(10 + 85)), 1);
    QCOMPARE(area.mid(10 + 86, 4), le32(quint32(b.plc->programFaultLine())));
    const qint32 stoppedAt = b.zoneValue(n);
    // The cycle ended at the bad index: the element before the array's end
    // and the array's first element hold what earlier cycles wrote.
    QCOMPARE(b.zoneValue(first), stoppedAt - 1);
    const quint64 cycles = b.plc->cycles();
    QCOMPARE(b.ask(0x40, bytes({0x34})), bytes({0x34, 0, 0, 0, 0}));
    QTRY_VERIFY_WITH_TIMEOUT(b.plc->runState() == 1, 5000);
    QCOMPARE(b.zoneValue(n), stoppedAt);
    QVERIFY(b.plc->cycles() - cycles <= 1);

    // An initial-value reset starts the program anew.
    QCOMPARE(b.ask(0x40, bytes({0x33, 3})), bytes({0x33, 0, 0, 0, 0}));
    QCOMPARE(b.plc->programFault(), 0);
    QCOMPARE(b.zoneValue(index), 1);
    QCOMPARE(b.ask(0x65, bytes({0x01, 4}) + le32(83) + le32(7)), bytes({0x01, 4}) + le32(83) + le32(7) + QByteArray(7, '\0'));
}

QTEST_MAIN(TestDeviceSimPlc)
#include "tst_devicesimplc.moc"
