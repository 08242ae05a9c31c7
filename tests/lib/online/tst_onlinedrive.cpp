// Drive commands of the Debug menu against the simulated drive: function
// member payloads, text and Modbus transfers, the drive's answers, and the
// parameter file export and import.

#include "onlinetestsupport.h"

#include "commcontroller.h"
#include "devicemanager.h"
#include "drivecommands.h"
#include "extendtypes.h"
#include "globalsignalmanager.h"
#include "qsingleton.h"

#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <atomic>

using namespace DbgTest;
using namespace ZELStudio;
using OnlineTest::FunctionMember;

namespace {

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

// Records what the commands show and answers their questions.
struct PromptLog {
    QStringList errors;
    QStringList warnings;
    QStringList questions;
    DriveCommands::Answer answer = DriveCommands::Yes;
    QString fileName;

    DriveCommands::Prompts prompts()
    {
        DriveCommands::Prompts p;
        p.error = [this](const QString& text) { errors << text; };
        p.warning = [this](const QString& text) { warnings << text; };
        p.question = [this](const QString&, const QString& text, bool) {
            questions << text;
            return answer;
        };
        p.saveFileName = [this] { return fileName; };
        p.openFileName = [this] { return fileName; };
        return p;
    }
};

// A text-command drive on the simulator, online.
struct TextDrive {
    DeviceSim::DeviceSimulator sim;
    QString name = uniqueName("lc");
    PromptLog log;
    std::unique_ptr<DriveCommands> commands;
    explicit TextDrive(const QList<FunctionMember>& members)
    {
        OnlineTest::addDrive(name, QStringLiteral("RX7T-LC"), {}, members);
        bindLanDevice(name, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_ASCII);
        goOnline();
        commands = std::make_unique<DriveCommands>(nullptr);
        commands->setPrompts(log.prompts());
        commands->setStepIntervalMs(1);
        const QString device = name;
        commands->setDeviceNameProvider([device] { return device; });
    }
};

} // namespace

class TestOnlineDrive : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void functionPayloads_data();
    void functionPayloads();
    void parameterFileLines_data();
    void parameterFileLines();

    void modbusWriteReachesTheRegisters();
    void modbusTcpUsesTheStationAsUnit();
    void textWriteSendsTheDefault();
    void transfersNeedOnlineAndAMember_data();
    void transfersNeedOnlineAndAMember();
    void stopsGoOutOfflineOnAnOpenLink_data();
    void stopsGoOutOfflineOnAnOpenLink();
    void driverDisabledAnswers_data();
    void driverDisabledAnswers();
    void driverEnabledChecksTheStatus();
    void factoryRestoreStopsOnActivePassword();
    void softwareResetOfARunningServoSendsNothing();
    void parameterExportFileFormat();
    void importOfCommentsOnlyIsRefused();
    void importAsksOnceWithYesToAll();
    void autoConnectSwitchOff_data();
    void autoConnectSwitchOff();
};

void TestOnlineDrive::init()
{
    goOffline();
}

void TestOnlineDrive::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestOnlineDrive::functionPayloads_data()
{
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("byteSize");
    QTest::addColumn<bool>("textDrive");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("modbus 4 bytes") << "258" << "4" << false << QByteArray("\x00\x00\x01\x02", 4);
    QTest::newRow("modbus default size") << "1" << "" << false << QByteArray("\x00\x01", 2);
    QTest::newRow("modbus negative") << "-1" << "2" << false << QByteArray("\xFF\xFF", 2);
    QTest::newRow("text") << "258" << "4" << true << QByteArray("258");
    QTest::newRow("text empty") << "" << "2" << true << QByteArray();
}

void TestOnlineDrive::functionPayloads()
{
    QFETCH(QString, defaultValue);
    QFETCH(QString, byteSize);
    QFETCH(bool, textDrive);
    QFETCH(QByteArray, payload);
    StructValueDesc member;
    member.defaultValue = defaultValue;
    member.stringByteSize = byteSize;
    QCOMPARE(DriveCommands::functionPayload(member, textDrive), payload);
}

void TestOnlineDrive::parameterFileLines_data()
{
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("comments only") << QStringList{";header", "  ; firmware", "", "   "} << QStringList{};
    QTest::newRow("mixed") << QStringList{";header", " MOTORTYPE 3 ", "", "KP 100"}
                           << QStringList{"MOTORTYPE 3", "KP 100"};
}

void TestOnlineDrive::parameterFileLines()
{
    QFETCH(QStringList, file);
    QFETCH(QStringList, commands);
    QStringList lines;
    QString error;
    QCOMPARE(DriveCommands::parameterFileLines(file, lines, error), !commands.isEmpty());
    QCOMPARE(lines, commands);
    QCOMPARE(error, commands.isEmpty() ? QStringLiteral("File content error") : QString());
}

void TestOnlineDrive::modbusWriteReachesTheRegisters()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("servo");
    OnlineTest::addDrive(device, QStringLiteral("servo"), {},
                         {{"DriveConfig", "0x2000", "258", "4"}, {"SaveToDrive", "100", "7", ""}});
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_TCP);
    goOnline();
    DriveCommands commands(nullptr);
    QString error;
    QVERIFY2(commands.sendCommWriteCommand(device, QStringLiteral("driveconfig"), error), qPrintable(error));
    QCOMPARE(sim.device().registerValue(0x2000), uint16_t(0x0000));
    QCOMPARE(sim.device().registerValue(0x2001), uint16_t(0x0102));
    QVERIFY2(commands.sendCommWriteCommand(device, QStringLiteral("SaveToDrive"), error), qPrintable(error));
    QCOMPARE(sim.device().registerValue(100), uint16_t(7));
}

void TestOnlineDrive::modbusTcpUsesTheStationAsUnit()
{
    // Behind a gateway each unit id is another drive: reads and writes of
    // one drive must both carry its station number.
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("servo");
    OnlineTest::addDrive(device, QStringLiteral("servo"), {},
                         {{"DriveConfig", "0x2000", "258", "4"}, {"ServoOnStatus", "0x10", "", ""}});
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_TCP);
    DeviceBase::DeviceBaseInfo info = TarselMonitor::DeviceManager::getInstance(device)->getDeviceInfo();
    info.slaveAddress = 7;
    QVERIFY(TarselMonitor::DeviceManager::bindDevice(device, info));
    sim.device().addUnit(7);
    QList<QPair<int, int>> seen;   // function, unit
    QMutex seenMutex;
    sim.device().setModbusHandler(3, [&](const DeviceSim::ModbusFrame& request) {
        QMutexLocker lock(&seenMutex);
        seen << qMakePair(int(request.function), int(request.unit));
        DeviceSim::ModbusReply reply;
        const int count = (uint8_t(request.data.at(2)) << 8) | uint8_t(request.data.at(3));
        reply.data = QByteArray(1, char(count * 2)) + QByteArray(count * 2, '\0');
        return reply;
    });
    sim.device().setModbusHandler(16, [&](const DeviceSim::ModbusFrame& request) {
        QMutexLocker lock(&seenMutex);
        seen << qMakePair(int(request.function), int(request.unit));
        DeviceSim::ModbusReply reply;
        reply.data = request.data.left(4);
        return reply;
    });
    goOnline();
    DriveCommands commands(nullptr);
    QString error;
    QVERIFY2(commands.sendCommWriteCommand(device, QStringLiteral("DriveConfig"), error), qPrintable(error));
    QString value;
    QVERIFY2(commands.sendCommReadCommand(device, QStringLiteral("ServoOnStatus"), value, error), qPrintable(error));
    QMutexLocker lock(&seenMutex);
    QCOMPARE(seen, (QList<QPair<int, int>>{{16, 7}, {3, 7}}));
}

void TestOnlineDrive::textWriteSendsTheDefault()
{
    TextDrive drive({{"DriveConfig", "CONFIG", "258", "4"}, {"SaveToDrive", "SAVE", "", ""}});
    QString error;
    QVERIFY2(drive.commands->sendCommWriteCommand(drive.name, QStringLiteral("DriveConfig"), error), qPrintable(error));
    QCOMPARE(drive.sim.device().lastTextLine(), QByteArray("CONFIG 258"));
    QVERIFY(drive.commands->sendCommWriteCommand(drive.name, QStringLiteral("SaveToDrive"), error));
    QCOMPARE(drive.sim.device().lastTextLine(), QByteArray("SAVE"));
}

void TestOnlineDrive::transfersNeedOnlineAndAMember_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("error");
    QTest::newRow("offline") << false << "DriveConfig" << "Device not connected";
    QTest::newRow("no member") << true << "Nothing" << "Operator failed";
    QTest::newRow("no address") << true << "NoAddress" << "Address error";
}

void TestOnlineDrive::transfersNeedOnlineAndAMember()
{
    QFETCH(bool, online);
    QFETCH(QString, identifier);
    QFETCH(QString, error);
    const QString device = uniqueName("servo");
    OnlineTest::addDrive(device, QStringLiteral("servo"), {}, {{"DriveConfig", "1", "1", ""}, {"NoAddress", "", "1", ""}});
    if (online)
        goOnline();
    DriveCommands commands(nullptr);
    QString text;
    QVERIFY(!commands.sendCommWriteCommand(device, identifier, text));
    QCOMPARE(text, error);
}

// The emergency stop and the servo off reach the drive after the program
// went offline while the connection is still open; other commands do not,
// and a closed connection is not opened for a stop.
void TestOnlineDrive::stopsGoOutOfflineOnAnOpenLink_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("emergency stop") << "emergency" << QByteArray("ESTOP 1");
    QTest::newRow("servo off") << "disable" << QByteArray("DISABLE");
}

void TestOnlineDrive::stopsGoOutOfflineOnAnOpenLink()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, line);
    TextDrive drive({{"EmergencyStop", "ESTOP", "1", ""}, {"ServoDisable", "DISABLE", "", ""},
                     {"DriveConfig", "CONFIG", "", ""}});
    drive.sim.device().setTextReply("DISABLE", "Driver is disabled");
    auto run = [&] {
        if (command == QLatin1String("emergency"))
            drive.commands->emergencyStopTriggerAction();
        else
            drive.commands->disbledTriggerAction();
    };
    QString error;
    QVERIFY2(drive.commands->sendCommWriteCommand(drive.name, QStringLiteral("DriveConfig"), error), qPrintable(error));
    goOffline();
    run();
    QCOMPARE(drive.log.errors, QStringList());
    QCOMPARE(drive.sim.device().lastTextLine(), line);

    const int received = drive.sim.device().totalRequests();
    QVERIFY(!drive.commands->sendCommWriteCommand(drive.name, QStringLiteral("DriveConfig"), error));
    QCOMPARE(error, QStringLiteral("Device not connected"));

    TarselMonitor::DeviceManager::Ptr manager = TarselMonitor::DeviceManager::getInstance(drive.name);
    QVERIFY(manager);
    manager->closeInstanceLink(DeviceBase::COMMAND_UDAP);
    manager->closeInstanceLink(DeviceBase::COMMAND_MODBUS);
    run();
    QCOMPARE(drive.log.errors, QStringList{"Device not connected"});
    QCOMPARE(drive.sim.device().totalRequests(), received);
}

void TestOnlineDrive::driverDisabledAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("other letter case") << QByteArray("driver is disabled") << "";
    QTest::newRow("empty") << QByteArray("") << "Driver disabled failed";
    QTest::newRow("refused") << QByteArray("Fault active") << "DISABLE\r\nFault active\r\n-->";
}

void TestOnlineDrive::driverDisabledAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, shown);
    TextDrive drive({{"ServoDisable", "DISABLE", "", ""}});
    drive.sim.device().setTextReply("DISABLE", answer);
    drive.commands->disbledTriggerAction();
    QCOMPARE(drive.log.errors, shown.isEmpty() ? QStringList() : QStringList{shown});
}

void TestOnlineDrive::driverEnabledChecksTheStatus()
{
    TextDrive drive({{"ServoEnable", "EN", "", ""}, {"ServoOnStatus", "ACTIVE", "", ""}});
    drive.sim.device().setTextReply("ACTIVE", "0");
    drive.commands->enabledTriggerAction();
    QCOMPARE(drive.log.errors, QStringList{"Driver enable failed"});
    drive.log.errors.clear();
    drive.sim.device().setTextReply("ACTIVE", "1");
    drive.commands->enabledTriggerAction();
    QVERIFY(drive.log.errors.isEmpty());
}

void TestOnlineDrive::factoryRestoreStopsOnActivePassword()
{
    TextDrive drive({{"PasswordProtect", "PASSWORD", "", ""}, {"FactoryRestoreSet", "RESTORE", "", ""}});
    std::atomic<int> restores{0};
    drive.sim.device().setTextReply("PASSWORD", "Password Protection Active");
    drive.sim.device().setTextCommand("RESTORE", [&restores](const QByteArray&) {
        ++restores;
        return QByteArray("JQX Parameter recover success");
    });
    drive.commands->restoreFactoryTriggerAction();
    QCOMPARE(drive.log.errors.size(), 1);
    QVERIFY(drive.log.errors.first().contains(QLatin1String("Password Protection Active")));
    QCOMPARE(restores.load(), 0);

    drive.log.errors.clear();
    drive.sim.device().setTextReply("PASSWORD", "password protection inactive");
    drive.commands->restoreFactoryTriggerAction();
    QVERIFY(drive.log.errors.isEmpty());
    QCOMPARE(restores.load(), 1);
}

void TestOnlineDrive::softwareResetOfARunningServoSendsNothing()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("servo");
    OnlineTest::addDrive(device, QStringLiteral("servo"), {},
                         {{"ServoOnStatus", "0x10", "", ""}, {"SoftwareReset", "0x20", "1", ""}});
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_TCP);
    sim.device().setRegister(0x10, 2);
    goOnline();
    PromptLog log;
    DriveCommands commands(nullptr);
    commands.setPrompts(log.prompts());
    commands.setDeviceNameProvider([device] { return device; });
    commands.softwareResetTriggerAction();
    QCOMPARE(log.warnings, QStringList{"The servo is in a running and cannot be operated"});
    QVERIFY(log.questions.isEmpty());
    QCOMPARE(sim.device().registerValue(0x20), uint16_t(0));

    sim.device().setRegister(0x10, 1);
    QSignalSpy restarting(&commands, &DriveCommands::driveRestarting);
    commands.softwareResetTriggerAction();
    QCOMPARE(sim.device().registerValue(0x20), uint16_t(1));
    QCOMPARE(restarting.size(), 1);
    QCOMPARE(int(ZELDebugger::StateMachine::sm_pInstance->getCurrentState()),
             int(ZELDebugger::StateMachine::ProjectOpen));
}

void TestOnlineDrive::parameterExportFileFormat()
{
    TextDrive drive({{"SaveToPC", "SAVETOPC", "", ""}, {"FirmwareVersionInfo", "VER", "", ""}});
    drive.sim.device().setTextReply("SAVETOPC", "KP 100\r\nKI 20");
    drive.sim.device().setTextReply("VER", "FW 1.2\r\nFPGA 3");
    QTemporaryDir dir;
    drive.log.fileName = dir.path() + QStringLiteral("/params.ssv");
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.7"));
    drive.commands->saveToPCTriggerAction();
    QVERIFY(drive.log.errors.isEmpty());
    QFile file(drive.log.fileName);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{"; version : 1.0.7", ";FW 1.2", ";FPGA 3", "KP 100", "KI 20"}));
}

void TestOnlineDrive::importOfCommentsOnlyIsRefused()
{
    TextDrive drive({});
    QTemporaryDir dir;
    drive.log.fileName = dir.path() + QStringLiteral("/only-comments.ssv");
    QFile file(drive.log.fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(";header\n\n   ;firmware\n");
    file.close();
    drive.commands->restoreFileTriggerAction();
    QCOMPARE(drive.log.errors, QStringList{"File content error"});
    QVERIFY(drive.log.questions.isEmpty());
}

void TestOnlineDrive::importAsksOnceWithYesToAll()
{
    TextDrive drive({});
    for (int i = 0; i < 10; ++i)
        drive.sim.device().setTextReply(QByteArray("P") + QByteArray::number(i), "ok");
    // The fourth line gets no answer at all.
    drive.sim.device().injectFault(DeviceSim::Fault::Silence, 1, 3);
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("P%1 %2").arg(i).arg(i * 10);
    drive.log.answer = DriveCommands::YesToAll;
    drive.commands->startSendingComm(lines);
    QTRY_VERIFY_WITH_TIMEOUT(!drive.commands->isSending(), 60000);
    QCOMPARE(drive.log.questions.size(), 1);
    QCOMPARE(drive.commands->sentLineCount(), 9);
    QCOMPARE(drive.sim.device().lastTextLine(), QByteArray("P9 90"));
}

void TestOnlineDrive::autoConnectSwitchOff_data()
{
    QTest::addColumn<int>("running");
    QTest::addColumn<QString>("warning");
    QTest::newRow("oscilloscope") << 0 << "The oscilloscope is running and cannot be used";
    QTest::newRow("analysis") << 1 << "The mechanical analysis is running and cannot be used";
    QTest::newRow("auto tune") << 2 << "The auto tune is running and cannot be used";
    QTest::newRow("point motion") << 3 << "The point motion is running and cannot be used";
    QTest::newRow("nothing runs") << -1 << "";
}

void TestOnlineDrive::autoConnectSwitchOff()
{
    QFETCH(int, running);
    QFETCH(QString, warning);
    GlobalSignalManager* bus = QSingleton<GlobalSignalManager>::getInstance();
    bus->init();
    bus->setAutoConnectDevice(true);
    bus->setOscStartState(running == 0);
    bus->setMechanicalAnalysisStartState(running == 1);
    bus->setAutoTuneStartState(running == 2);
    bus->setPointMotionStartState(running == 3);
    goOnline();
    PromptLog log;
    DriveCommands commands(nullptr);
    commands.setPrompts(log.prompts());
    commands.setDeviceNameProvider([] { return QStringLiteral("servo-x"); });
    const bool state = commands.autoConnectDeviceTriggeredAction(false);
    QCOMPARE(state, !warning.isEmpty());
    QCOMPARE(log.warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(bus->getAutoConnectDevice(), !warning.isEmpty());
    // Switching off leaves online; a refusal keeps it.
    QCOMPARE(ZELDebugger::StateMachine::sm_pInstance->getCurrentState() == ZELDebugger::StateMachine::Online,
             !warning.isEmpty());
    bus->init();
    if (ZELDebugger::CommController::sm_pInstance)
        emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(false);
}

QTEST_MAIN(TestOnlineDrive)
#include "tst_onlinedrive.moc"
