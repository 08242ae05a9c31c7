// Login, link heartbeat and program consistency checks against the
// simulated device over loopback TCP.

#include "onlinetestsupport.h"

#include "store/zelparsermanager.h"

#include "commandinfo.h"
#include "commcontroller.h"
#include "devicefunctionbase.h"
#include "devicelinkerstatuswidget.h"
#include "globalsignalmanager.h"
#include "onlinedebugcommands.h"
#include "onlineframes.h"
#include "programconsistencychecker.h"
#include "qsingleton.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

#include "quietperiod.h"

using namespace DbgTest;
using namespace ZELStudio;
using ZELDebugger::StateMachine;
using DeviceSim::Transport;
using DeviceSim::UdapFrame;
using DeviceSim::UdapReply;

namespace {

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

StateMachine* machine()
{
    return StateMachine::sm_pInstance;
}

void toProjectOpen()
{
    goOffline();
}

// Counts and answers one sub-command of group 0x40.
struct GroupLog {
    std::atomic<int> count{0};
    QByteArray lastPayload;
    QMutex mutex;
};

void answer(DeviceSim::SimDevice& device, uint8_t sub, std::shared_ptr<GroupLog> log,
            std::function<QByteArray()> payload, bool silent = false)
{
    device.setUdapHandler(0x40, sub, [=](const UdapFrame& request, Transport) {
        ++log->count;
        {
            QMutexLocker lock(&log->mutex);
            log->lastPayload = request.payload;
        }
        UdapReply reply;
        reply.silent = silent;
        reply.payload = payload();
        return reply;
    });
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// A drive bound to the simulator that answers the link-state request
// (flag 0) and the boot-mode request (not in boot mode); the logs count
// the requests. Returns the drive's name.
QString answeringDrive(DeviceSim::DeviceSimulator& sim, std::shared_ptr<GroupLog> link,
                       std::shared_ptr<GroupLog> boot)
{
    const QString device = uniqueName("drive");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    answer(sim.device(), 0x36, link, [] { return bytes({0x36, 0}); });
    answer(sim.device(), 0x44, boot, [] { return bytes({0x44, 0}); });
    return device;
}

} // namespace

class TestOnlineLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void loginRequestAndAcknowledgement_data();
    void loginRequestAndAcknowledgement();
    void loginFailureMessages_data();
    void loginFailureMessages();
    void downloadLoginIsRepeated();
    void unsendableLoginUnlocksTheWindow();
    void menuLogoutWithoutAcknowledgementEndsLocally();
    void refusedLogoutStillPausesThePolls();
    void logoutAcknowledgementLeavesOnline();

    void noDebugDeviceShowsNoBareStatus();
    void heartbeatBringsTheLinkOnline();
    void busyMachineIsNotTakenOnline_data();
    void busyMachineIsNotTakenOnline();
    void errorWhileOnlineLeavesOnline();
    void linkFlagChangeLogsOutOnce_data();
    void linkFlagChangeLogsOutOnce();
    void shortHeartbeatReplyIsIgnored();
    void deadDeviceKeepsOneRequestInFlight();
    void autoConnectOffStopsTheHeartbeat();
    void bootModeAndModelCheckAtOnlineEntry();
    void controllerWithoutModelTextStaysOnline_data();
    void controllerWithoutModelTextStaysOnline();
    void identityIsRecordedInTheProject_data();
    void identityIsRecordedInTheProject();

    void checkRequestsAndComparison();
    void configurationMismatchSkipsTheProgramCheck();
    void programCheckOfADeviceWithoutProgramFile();
    void opcuaValueComparedAsSixteenBytes_data();
    void opcuaValueComparedAsSixteenBytes();
    void opcuaDisabledIsNeverAsked();
};

void TestOnlineLink::init()
{
    toProjectOpen();
    DeviceFunctionBase::setDeviceBootMode(false);
    QSingleton<GlobalSignalManager>::getInstance()->setAutoConnectDevice(true);
}

void TestOnlineLink::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestOnlineLink::loginRequestAndAcknowledgement_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("info");
    QTest::newRow("accepted") << 0 << int(StateMachine::Online) << "Login success!";
    QTest::newRow("refused") << 5 << int(StateMachine::ProjectOpen) << "Login failed!";
}

void TestOnlineLink::loginRequestAndAcknowledgement()
{
    QFETCH(int, result);
    QFETCH(int, state);
    QFETCH(QString, info);
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("plc");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    auto log = std::make_shared<GroupLog>();
    answer(sim.device(), 0x30, log, [result] { return bytes({0x30, result}); });

    OnlineDebugCommands commands;
    commands.setDeviceName(device);
    QSignalSpy locks(&commands, &OnlineDebugCommands::windowLocked);
    QSignalSpy infos(&commands, &OnlineDebugCommands::systemInfo);
    QSignalSpy boxes(&commands, &OnlineDebugCommands::errorMessage);
    QSignalSpy taken(ZELDebugger::CommController::sm_pInstance, &ZELDebugger::CommController::commThreadSend);
    QVERIFY(commands.enterDebugMode());
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::Busy));
    QCOMPARE(locks.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!taken.isEmpty(), 10000);
    const auto request = taken.first().first().value<ZELDebugger::CommandInfo>();
    QCOMPARE(int(request.frame.udapCommand), 0x40);
    QCOMPARE(int(request.frame.commandCode), 0x40);
    QCOMPARE(request.frame.data, QByteArray(1, '\x30') + QByteArray(20, '\0'));

    // The login passes the offline gate: the real round trip runs.
    QVERIFY(ZELDebugger::isPassedWhileOffline(OnlineFrames::loginRequest()));
    QTRY_COMPARE_WITH_TIMEOUT(locks.size(), 2, 10000);
    QCOMPARE(log->count.load(), 1);
    {
        QMutexLocker lock(&log->mutex);
        QCOMPARE(log->lastPayload, QByteArray(1, '\x30') + QByteArray(20, '\0'));
    }
    QCOMPARE(locks.last().at(0).toBool(), false);
    QCOMPARE(int(machine()->getCurrentState()), state);
    QCOMPARE(infos.size(), 1);
    QCOMPARE(infos.first().first().toString(), info);
    QCOMPARE(boxes.size(), 0);
}

void TestOnlineLink::loginFailureMessages_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("not connected") << 1 << "Device disconnect!";
    QTest::newRow("timeout") << 3 << "Login timeout!";
    QTest::newRow("other") << 9 << "Login communicate error!";
}

void TestOnlineLink::loginFailureMessages()
{
    QFETCH(int, error);
    machine()->runMachine(StateMachine::StartLogin);
    OnlineDebugCommands commands;
    QSignalSpy boxes(&commands, &OnlineDebugCommands::errorMessage);
    QSignalSpy infos(&commands, &OnlineDebugCommands::systemInfo);
    commands.handleLoginAck(TarselMonitor::DeviceBase::ErrorType(error), OnlineFrames::loginRequest());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().at(0).toString(), QStringLiteral("Error"));
    QFETCH(QString, text);
    QCOMPARE(boxes.first().at(1).toString(), text);
    QCOMPARE(infos.first().first().toString(), QStringLiteral("Login failed!"));
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
}

void TestOnlineLink::downloadLoginIsRepeated()
{
    // The device never answers; a login for a download goes out four times
    // before the error box.
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("plc");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    auto log = std::make_shared<GroupLog>();
    answer(sim.device(), 0x30, log, [] { return QByteArray(); }, true);

    OnlineDebugCommands commands;
    commands.setDeviceName(device);
    commands.setDownloadPending([] { return true; });
    QSignalSpy boxes(&commands, &OnlineDebugCommands::errorMessage);
    QSignalSpy locks(&commands, &OnlineDebugCommands::windowLocked);
    QSignalSpy taken(ZELDebugger::CommController::sm_pInstance, &ZELDebugger::CommController::commThreadSend);
    QVERIFY(commands.enterDebugMode());
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 60000);
    QCOMPARE(taken.size(), 4);
    QCOMPARE(commands.loginRetries(), 3);
    // After an unanswered request the library asks whether the device's
    // address is on a linked network; a loopback address is not, so the
    // silent device reads as disconnected rather than as a time-out.
    QCOMPARE(boxes.first().at(1).toString(), QStringLiteral("Device disconnect!"));
    QCOMPARE(locks.size(), 2);
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
}

void TestOnlineLink::unsendableLoginUnlocksTheWindow()
{
    OnlineDebugCommands commands;
    commands.setDeviceName(QString());   // nothing is bound to an empty name
    QSignalSpy locks(&commands, &OnlineDebugCommands::windowLocked);
    QVERIFY(!commands.enterDebugMode());
    QCOMPARE(locks.size(), 2);
    QCOMPARE(locks.last().at(0).toBool(), false);
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
}

void TestOnlineLink::menuLogoutWithoutAcknowledgementEndsLocally()
{
    goOnline();
    OnlineDebugCommands commands;
    commands.setLogoutWaitMs(200);
    QSignalSpy left(&commands, &OnlineDebugCommands::leftOnline);
    commands.leaveDebugMode(true);
    QVERIFY(commands.isLogoutPending());
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::Online));
    QTRY_COMPARE_WITH_TIMEOUT(left.size(), 1, 3000);
    QVERIFY(!commands.isLogoutPending());
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
}

void TestOnlineLink::refusedLogoutStillPausesThePolls()
{
    // Offline, the state machine refuses to leave online: the polls are
    // paused all the same and the device's queue goes.
    goOffline();
    OnlineDebugCommands commands;
    QSignalSpy paused(ZELDebugger::CommController::sm_pInstance, &ZELDebugger::CommController::isStartScanDevice);
    QSignalSpy left(&commands, &OnlineDebugCommands::leftOnline);
    commands.leaveDebugMode(true);
    QCOMPARE(paused.size(), 1);
    QCOMPARE(paused.first().at(0).toBool(), true);
    QCOMPARE(left.size(), 0);
    QVERIFY(!commands.isLogoutPending());
    emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(false);
}

void TestOnlineLink::logoutAcknowledgementLeavesOnline()
{
    goOnline();
    OnlineDebugCommands commands;
    QSignalSpy left(&commands, &OnlineDebugCommands::leftOnline);
    // Without a menu logout the acknowledgement is ignored.
    commands.handleData(TarselMonitor::DeviceBase::ERR_OK, 1, OnlineFrames::debugGroupRequest(bytes({0x31})));
    QCOMPARE(left.size(), 0);
    commands.leaveDebugMode(true);
    commands.handleData(TarselMonitor::DeviceBase::ERR_OK, 2, OnlineFrames::debugGroupRequest(bytes({0x31})));
    QCOMPARE(left.size(), 1);
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
}

void TestOnlineLink::heartbeatBringsTheLinkOnline()
{
    DeviceSim::DeviceSimulator sim;
    auto link = std::make_shared<GroupLog>();
    auto boot = std::make_shared<GroupLog>();
    const QString device = answeringDrive(sim, link, boot);

    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([device] { return device; });
    widget.setModelCheck([](const QString&, QString&) { return true; });
    QSignalSpy events(machine(), &StateMachine::machineEventChanged);
    QSignalSpy online(&widget, &DeviceLinkerStatusWidget::onlineStateChanged);
    widget.updateState();
    QTRY_COMPARE_WITH_TIMEOUT(int(machine()->getCurrentState()), int(StateMachine::Online), 10000);
    // Events 4 and 10: through the busy state into online.
    QVERIFY(events.size() >= 2);
    QCOMPARE(events.at(0).at(0).value<StateMachine::MachineState>(), StateMachine::Busy);
    QCOMPARE(events.at(1).at(0).value<StateMachine::MachineState>(), StateMachine::Online);
    QTRY_VERIFY(!online.isEmpty());
    QCOMPARE(online.last().at(0).toBool(), true);
    QCOMPARE(boot->count.load(), 1);
    QVERIFY(!DeviceFunctionBase::getDeviceBootMode());
    widget.updateHeartState(true);
}

void TestOnlineLink::busyMachineIsNotTakenOnline_data()
{
    QTest::addColumn<int>("work");
    QTest::newRow("compile") << int(StateMachine::StartCompile);
    QTest::newRow("download") << int(StateMachine::StartDownload);
    QTest::newRow("log-in of the debugger") << int(StateMachine::StartLogin);
}

// A device that keeps answering the heartbeat while a compile, a download
// or another log-in holds the machine busy must not end that work as a
// successful log-in: the machine would be online with nobody logged in and
// the work's own end would be ignored.
void TestOnlineLink::busyMachineIsNotTakenOnline()
{
    QFETCH(int, work);
    DeviceSim::DeviceSimulator sim;
    auto link = std::make_shared<GroupLog>();
    auto boot = std::make_shared<GroupLog>();
    const QString device = answeringDrive(sim, link, boot);

    machine()->runMachine(StateMachine::MachineEvent(work));
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::Busy));
    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([device] { return device; });
    widget.setModelCheck([](const QString&, QString&) { return true; });
    QSignalSpy events(machine(), &StateMachine::machineEventChanged);
    widget.updateState();
    // One request is in flight at a time: the third one is sent only after
    // the replies to the first two have been handled.
    QTRY_VERIFY_WITH_TIMEOUT(link->count.load() >= 3, 20000);
    // The "ACTIVE" poll of a text-command drive answers the same way.
    widget.handleData(TarselMonitor::DeviceBase::ERR_OK, -1, OnlineFrames::textRequest("ACTIVE", 1));
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::Busy));
    QCOMPARE(events.size(), 0);

    // Once the work is over, the next answer logs the link in.
    goOffline();
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
    QTRY_COMPARE_WITH_TIMEOUT(int(machine()->getCurrentState()), int(StateMachine::Online), 20000);
    widget.updateHeartState(true);
}

void TestOnlineLink::noDebugDeviceShowsNoBareStatus()
{
    QString chosen;
    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([&chosen] { return chosen; });
    widget.updateState();
    QCOMPARE(widget.deviceText(), QString());
    QCOMPARE(widget.statusText(), QString());
    QVERIFY(!widget.statusPainted());

    chosen = uniqueName("drive");
    widget.updateState();
    QCOMPARE(widget.deviceText(), QStringLiteral("[%1]").arg(chosen));
    QCOMPARE(widget.statusText(), QStringLiteral("Device not connected"));
    QVERIFY(widget.statusPainted());

    // The device is given up again (project closed): the texts go with it.
    chosen.clear();
    widget.updateState();
    QCOMPARE(widget.statusText(), QString());
    QVERIFY(!widget.statusPainted());
    widget.updateHeartState(true);
}

void TestOnlineLink::errorWhileOnlineLeavesOnline()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("drive");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    goOnline();
    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([device] { return device; });
    TarselMonitor::DeviceBase::CommandBaseFrame failed = OnlineFrames::linkStateRequest();
    widget.handleData(TarselMonitor::DeviceBase::ERR_TIMEOUT, 1, failed);
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
    QCOMPARE(widget.lastLinkFlag(), 1);
    // The same error while offline changes nothing.
    widget.handleData(TarselMonitor::DeviceBase::ERR_TIMEOUT, 2, failed);
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
    widget.updateHeartState(true);
}

void TestOnlineLink::linkFlagChangeLogsOutOnce_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<int>("logoutAt");
    QTest::newRow("0 0 1") << bytes({0, 0, 1}) << 2;
    QTest::newRow("1 1 1") << bytes({1, 1, 1}) << -1;
}

void TestOnlineLink::linkFlagChangeLogsOutOnce()
{
    QFETCH(QByteArray, flags);
    QFETCH(int, logoutAt);
    goOnline();
    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([] { return QStringLiteral("nobody"); });
    widget.setModelCheck([](const QString&, QString&) { return true; });
    for (int i = 0; i < flags.size(); ++i) {
        widget.handleData(TarselMonitor::DeviceBase::ERR_OK, i,
                          OnlineFrames::debugGroupRequest(bytes({0x36, flags.at(i)})));
        const bool online = machine()->getCurrentState() == StateMachine::Online;
        QCOMPARE(online, logoutAt < 0 || i < logoutAt);
    }
    widget.updateHeartState(true);
}

void TestOnlineLink::shortHeartbeatReplyIsIgnored()
{
    goOnline();
    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([] { return QStringLiteral("nobody"); });
    widget.handleData(TarselMonitor::DeviceBase::ERR_OK, 1, OnlineFrames::debugGroupRequest(bytes({0x36, 0})));
    QCOMPARE(widget.lastLinkFlag(), 0);
    // The state byte is missing: neither a logout nor a new flag.
    widget.handleData(TarselMonitor::DeviceBase::ERR_OK, 2, OnlineFrames::debugGroupRequest(bytes({0x36})));
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::Online));
    QCOMPARE(widget.lastLinkFlag(), 0);
    widget.updateHeartState(true);
}

void TestOnlineLink::deadDeviceKeepsOneRequestInFlight()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("drive");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    auto link = std::make_shared<GroupLog>();
    answer(sim.device(), 0x36, link, [] { return QByteArray(); }, true);

    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([device] { return device; });
    int outstanding = 0;
    int most = 0;
    int sent = 0;
    QElapsedTimer clock;
    clock.start();
    QList<qint64> sendTimes;
    auto* controller = ZELDebugger::CommController::sm_pInstance;
    QMetaObject::Connection a = connect(controller, &ZELDebugger::CommController::commThreadSend, this,
                                        [&](const ZELDebugger::CommandInfo& info) {
                                            if (info.deviceName != device)
                                                return;
                                            ++sent;
                                            sendTimes << clock.elapsed();
                                            most = qMax(most, ++outstanding);
                                        });
    QMetaObject::Connection b = connect(controller, &ZELDebugger::CommController::commThreadBack, this,
                                        [&](const ZELDebugger::CommandInfo& info) {
                                            if (info.deviceName == device)
                                                --outstanding;
                                        });
    widget.updateState();
    // Several heartbeats while the device stays silent: each request waits
    // for its time-out before the next one is queued, so they never pile up
    // and never come faster than the heartbeat.
    QTRY_VERIFY_WITH_TIMEOUT(sent >= 3, 30000);
    disconnect(a);
    disconnect(b);
    widget.updateHeartState(true);
    QCOMPARE(most, 1);
    for (int i = 1; i < sendTimes.size(); ++i) {
        const qint64 gap = sendTimes.at(i) - sendTimes.at(i - 1);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(gap >= DeviceLinkerStatusWidget::kHeartbeatMs * 95 / 100, qPrintable(QString::number(gap)));
    }
}

void TestOnlineLink::autoConnectOffStopsTheHeartbeat()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("drive");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    auto link = std::make_shared<GroupLog>();
    answer(sim.device(), 0x36, link, [] { return bytes({0x36, 0}); });
    QSingleton<GlobalSignalManager>::getInstance()->setAutoConnectDevice(false);
    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([device] { return device; });
    widget.updateState();
    QTRY_VERIFY_WITH_TIMEOUT(!widget.isHeartbeatRunning(), 2000);
    quietPeriod(700);  // longer than a heartbeat
    QCOMPARE(link->count.load(), 0);
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
}

void TestOnlineLink::bootModeAndModelCheckAtOnlineEntry()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("drive");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    auto boot = std::make_shared<GroupLog>();
    answer(sim.device(), 0x44, boot, [] { return bytes({0x44, 1}); });
    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([device] { return device; });
    widget.setModelCheck([](const QString&, QString& message) {
        message = QStringLiteral("mismatch");
        return false;
    });
    QSignalSpy online(&widget, &DeviceLinkerStatusWidget::onlineStateChanged);
    goOnline();
    // A failed model check leaves online at once with the box shown.
    QCOMPARE(int(machine()->getCurrentState()), int(StateMachine::ProjectOpen));
    QVERIFY(DeviceFunctionBase::getDeviceBootMode());
    QCOMPARE(boot->count.load(), 1);
    QVERIFY(widget.mismatchBox()->isVisible());
    QCOMPARE(widget.mismatchBox()->text(), QStringLiteral("mismatch"));
    QVERIFY(!online.isEmpty());
    QCOMPARE(online.last().at(0).toBool(), false);
    widget.mismatchBox()->hide();
}

void TestOnlineLink::controllerWithoutModelTextStaysOnline_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("stays");
    QTest::newRow("PLC") << "PLC" << true;
    QTest::newRow("motion controller") << "Motion Control" << true;
    // A drive's model is read and must map to the project's model.
    QTest::newRow("servo") << "servo" << false;
}

void TestOnlineLink::controllerWithoutModelTextStaysOnline()
{
    QFETCH(QString, family);
    QFETCH(bool, stays);
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("controller");
    auto description = DbgTest::projectDevice(device, family, {{"CommunicationType", "1"}});
    description->device.info.name = QStringLiteral("MODEL-A");
    DbgTest::addToProject(description);
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    DeviceSim::Identity identity;
    identity.modelName = "MODEL-B";
    sim.device().setIdentity(identity);
    DeviceLinkerStatusWidget widget;
    widget.setDeviceNameProvider([device] { return device; });
    goOnline();
    QCOMPARE(machine()->getCurrentState() == StateMachine::Online, stays);
    QCOMPARE(widget.mismatchBox()->isVisible(), !stays);
    widget.mismatchBox()->hide();
    goOffline();
}

void TestOnlineLink::identityIsRecordedInTheProject_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("protocol");
    QTest::newRow("text-command drive") << "RX7T-LC" << int(DeviceBase::MODBUS_ASCII);
    QTest::newRow("servo identity") << "servo" << int(DeviceBase::UDAP_TCP);
}

void TestOnlineLink::identityIsRecordedInTheProject()
{
    QFETCH(QString, family);
    QFETCH(int, protocol);
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("drive");
    OnlineTest::addDrive(device, family, {});
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::PROTOCOLTYPE(protocol));
    DeviceSim::Identity identity;
    // The model in the device code page (GBK): read as the scan dialog reads it.
    identity.modelName = "\xcb\xc5\xb7\xfe-200";
    identity.serialNumber = "SN-77";
    sim.device().setIdentity(identity);
    goOnline();
    DeviceLinkerStatusWidget widget;
    QVERIFY(widget.readDeviceSerialNumber(device));
    auto* projectStore = QSingleton<ZELParserManager>::getInstance();
    QCOMPARE(projectStore->getDeviceModel(device), QStringLiteral("伺服-200"));
    QCOMPARE(projectStore->getDeviceSerialNumber(device), QStringLiteral("SN-77"));
    // A silent device records nothing.
    sim.device().injectFault(DeviceSim::Fault::Silence, -1);
    identity.modelName = "OTHER";
    sim.device().setIdentity(identity);
    QVERIFY(!widget.readDeviceSerialNumber(device));
    QCOMPARE(projectStore->getDeviceModel(device), QStringLiteral("伺服-200"));
    sim.device().clearFaults();
    goOffline();
}

namespace {

QByteArray md5(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

struct CheckDevice {
    DeviceSim::DeviceSimulator sim;
    QString device = uniqueName("plc");
    std::shared_ptr<GroupLog> config = std::make_shared<GroupLog>();
    std::shared_ptr<GroupLog> program = std::make_shared<GroupLog>();
    std::shared_ptr<GroupLog> opcua = std::make_shared<GroupLog>();
    CheckDevice(QByteArray configValue, QByteArray programValue, QByteArray opcuaReply)
    {
        bindLanDevice(device, sim.host(), sim.startUdapTcp());
        answer(sim.device(), 0x41, config, [configValue] { return QByteArray(1, '\x41') + configValue; });
        answer(sim.device(), 0x42, program, [programValue] { return QByteArray(1, '\x42') + programValue; });
        answer(sim.device(), 0x43, opcua, [opcuaReply] { return opcuaReply; });
        goOnline();
    }
};

ProgramConsistencyChecker::ProjectSide projectSide(const QByteArray& configValue, const QString& buildDir,
                                                   const QString& deviceClass, bool opcua, int* orderUpdates)
{
    ProgramConsistencyChecker::ProjectSide side;
    side.configurationMd5 = [configValue](const QString&) { return configValue; };
    side.buildPath = [buildDir](const QString&) { return buildDir; };
    side.deviceClass = [deviceClass](const QString&) { return deviceClass; };
    side.opcuaServerEnabled = [opcua](const QString&) { return opcua; };
    side.generateOpcuaFile = [](const QString&) {};
    side.updateDownloadOrderOnline = [orderUpdates](const QString&) {
        if (orderUpdates)
            ++*orderUpdates;
    };
    return side;
}

} // namespace

void TestOnlineLink::checkRequestsAndComparison()
{
    QTemporaryDir dir;
    const QByteArray program("compiled program bytes");
    QFile file(dir.path() + QStringLiteral("/task.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(program);
    file.close();
    QByteArray local = ProgramConsistencyChecker::getCalibrationBytes(program, QStringLiteral("x"));
    QCOMPARE(local.size(), 16);

    const QByteArray configValue = md5("configuration");
    CheckDevice plc(configValue, local, QByteArray());
    int orderUpdates = 0;
    ProgramConsistencyChecker checker(projectSide(configValue, dir.path(), QStringLiteral("plc"), false, &orderUpdates));
    bool config = false, programMatch = false, success = false, opcua = false;
    checker.checkSlavePLCMd5(plc.device, config, programMatch, success, opcua);
    QVERIFY(success);
    QVERIFY(opcua);
    QVERIFY(config);
    QVERIFY(programMatch);
    QCOMPARE(orderUpdates, 2);
    QCOMPARE(plc.config->count.load(), 1);
    QCOMPARE(plc.program->count.load(), 1);
    QCOMPARE(plc.opcua->count.load(), 0);
    QMutexLocker lock(&plc.config->mutex);
    QCOMPARE(plc.config->lastPayload, bytes({0x41}));
}

void TestOnlineLink::configurationMismatchSkipsTheProgramCheck()
{
    CheckDevice plc(md5("device side"), md5("p"), QByteArray());
    ProgramConsistencyChecker checker(projectSide(md5("project side"), QString(), QStringLiteral("PLC"), false, nullptr));
    bool config = true, programMatch = true, success = false, opcua = false;
    checker.checkSlavePLCMd5(plc.device, config, programMatch, success, opcua);
    QVERIFY(success);
    QVERIFY(!config);
    QVERIFY(programMatch);   // not reached: the caller's value stays
    QCOMPARE(plc.program->count.load(), 0);
}

void TestOnlineLink::programCheckOfADeviceWithoutProgramFile()
{
    QTemporaryDir dir;
    CheckDevice vfd(md5("c"), md5("p"), QByteArray());
    ProgramConsistencyChecker checker(projectSide(md5("c"), dir.path(), QStringLiteral("VFD"), false, nullptr));
    bool match = true, success = false;
    checker.getAndCheckPLCMd5(vfd.device, short(ProgramConsistencyChecker::kProgramCheck), match, success);
    QVERIFY(!match);
    QVERIFY(!success);   // untouched: no request went out
    QCOMPARE(vfd.program->count.load(), 0);
}

void TestOnlineLink::opcuaValueComparedAsSixteenBytes_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("match");
    QTest::newRow("equal") << QByteArray() << true;
    QTest::newRow("one byte more") << QByteArray("\x01", 1) << false;
}

void TestOnlineLink::opcuaValueComparedAsSixteenBytes()
{
    QFETCH(QByteArray, tail);
    QTemporaryDir dir;
    // A value with a zero byte in the middle: compared as bytes, not as a
    // C string.
    QByteArray nodes("<nodes/>");
    QByteArray value;
    int attempt = 0;
    do {
        nodes = QByteArray("<nodes n=\"") + QByteArray::number(attempt++) + "\"/>";
        value = ProgramConsistencyChecker::getCalibrationBytes(nodes, QStringLiteral("x"));
    } while (value.indexOf('\0') < 0 && attempt < 5000);
    QVERIFY(value.indexOf('\0') >= 0);
    QFile file(dir.path() + QStringLiteral("/PLCopen-Nodes.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(nodes);
    file.close();

    CheckDevice plc(md5("c"), md5("p"), bytes({0x43, 0x09}) + value + tail);
    ProgramConsistencyChecker checker(projectSide(md5("c"), dir.path(), QStringLiteral("PLC"), true, nullptr));
    QFETCH(bool, match);
    bool matched = !match, success = false;
    checker.getAndCheckOPCUACMd5(plc.device, matched, success);
    QVERIFY(success);
    QCOMPARE(matched, match);
    QMutexLocker lock(&plc.opcua->mutex);
    QCOMPARE(plc.opcua->lastPayload, bytes({0x43, 0x09}));
}

void TestOnlineLink::opcuaDisabledIsNeverAsked()
{
    CheckDevice plc(md5("c"), md5("p"), bytes({0x43, 0x09}) + md5("x"));
    ProgramConsistencyChecker checker(projectSide(md5("c"), QString(), QStringLiteral("PLC"), false, nullptr));
    bool config = false, programMatch = true, success = false, opcua = false;
    checker.checkSlavePLCMd5(plc.device, config, programMatch, success, opcua);
    QVERIFY(opcua);
    QCOMPARE(plc.opcua->count.load(), 0);
}

QTEST_MAIN(TestOnlineLink)
#include "tst_onlinelink.moc"
