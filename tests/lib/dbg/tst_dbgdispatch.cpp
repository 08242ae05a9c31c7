// Request dispatch through the mix-in, the controller and the command
// threads, against the simulated device over loopback TCP and a
// pseudo-terminal.

#include "dbgtestsupport.h"

#include "commcontroller.h"
#include "commthread.h"
#include "devicemanager.h"
#include "simconfigmemory.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <thread>

#include "quietperiod.h"

using namespace DbgTest;
using namespace ZELDebugger;
using TarselMonitor::DeviceManager;

namespace {

CommController* controller()
{
    return CommController::sm_pInstance;
}

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

// A request record queued straight through the controller, the way the
// mix-in builds it, for scenarios that need a synchronous record without a
// waiting call.
CommandInfo recordFor(GroupUnpackBase* caller, const QString& device, int callType,
                      const DeviceBase::CommandBaseFrame& frame)
{
    CommandInfo info;
    info.callType = callType;
    info.caller = caller;
    info.callerTicket = caller ? caller->callerTicket() : 0;
    info.deviceName = device;
    info.frame = frame;
    info.frame.dataLength = frame.data.size();
    DeviceManager::Ptr manager = DeviceManager::getInstance(device);
    DeviceBase::PROTOCOLTYPE protocol = DeviceBase::PROTOCOL_AUTO;
    if (manager)
        manager->getCommandType(frame, info.commandType, protocol);
    return info;
}

bool waitIdle(int ms = 15000)
{
    return QTest::qWaitFor([] {
        for (CommThread* thread : controller()->allThreads()) {
            if (!thread->isIdle())
                return false;
        }
        return true;
    }, ms);
}

} // namespace

class TestDbgDispatch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void idsWrapAfter32Bits();
    void duplicateAsyncRefusedUntilTaken();
    void duplicateSyncRecordsBothQueued();
    void oneThreadPerLink();
    void unknownDeviceQueuesNothing();
    void frontRequestBeatsQueuedAndBehindWaits();
    void offlinePassListAndRefusals();
    void offlineDeletesQueuedSyncRequests();
    void clearByCallerRemovesOnlyItsEntries();
    void refusalWhileOfflineNamesTheRequest();
    void clearOperationsByDevice_data();
    void clearOperationsByDevice();
    void requestWithoutCallerIsServed();
    void quitAndRestartThreads();

    void syncRefusedWhenNotOnline();
    void configurationDownloadIsExchangedOffline();
    void motionStopIsExchangedOfflineOnAnOpenLink();
    void queuedMotionStopOutlivesTheOfflineClearing_data();
    void queuedMotionStopOutlivesTheOfflineClearing();
    void syncNestedOnGuiThreadRefused();
    void syncNestedOnWorkerThreadsAllowed();
    void syncBadPriorityAndWriteOnly();
    void syncRemovedFromQueueFailsAtOnce();
    void syncTakenButUnansweredTimesOutAndLateReplyIsPurged();

    void firstRequestBindsFromProject();
    void twoLanDevicesOnOneAddressUseTheirOwnManagers();
    void twoSerialDevicesOnOnePortUseTheirOwnStations();
    void replyForDestroyedCallerIsDropped();
    void destructionWaitsForSyncRequestOfAnotherThread();
    void textCommandRetryCounts_data();
    void textCommandRetryCounts();
    void syncBulkTransferOutlastingThreeSecondsSucceeds();
    void linkClosingRules();
    void baudRateChange();
};

void TestDbgDispatch::init()
{
    goOnline();
}

void TestDbgDispatch::cleanup()
{
    QVERIFY(waitIdle());
    goOffline();
}

void TestDbgDispatch::cleanupTestCase()
{
    controller()->clearAllThread();
}

void TestDbgDispatch::idsWrapAfter32Bits()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("wrap");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    controller()->setNextCommandId(4294967294LL);
    const qint64 a = caller.groupAndSend(device, udapRequest(0x41, 1), AppendPrece, false, true);
    const qint64 b = caller.groupAndSend(device, udapRequest(0x41, 2), AppendPrece, false, true);
    const qint64 c = caller.groupAndSend(device, udapRequest(0x41, 3), AppendPrece, false, true);
    QCOMPARE(a, 4294967294LL);
    QCOMPARE(b, 4294967295LL);
    QCOMPARE(c, 0LL);
    QTRY_COMPARE_WITH_TIMEOUT(caller.data.size(), 3, 10000);
    for (qint64 id : {a, b, c}) {
        QVERIFY(caller.hasReply(id));
        QCOMPARE(int(caller.replyOf(id).error), 0);
    }
    QCOMPARE(caller.replyOf(c).reply.data, QByteArray(1, '\x03'));
}

void TestDbgDispatch::duplicateAsyncRefusedUntilTaken()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 150;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("dup");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    RecordingCaller other;
    const qint64 busy = caller.groupAndSend(device, udapRequest(0x41, 0x10), AppendPrece, false, true);
    QVERIFY(busy >= 0);
    QTRY_VERIFY(log->snapshot().contains(0x10));

    const qint64 first = caller.groupAndSend(device, udapRequest(0x41, 0x11), AppendPrece, false, true);
    QVERIFY(first >= 0);
    QCOMPARE(caller.groupAndSend(device, udapRequest(0x41, 0x11), AppendPrece, false, true), qint64(-1));
    // Another caller, another payload or another queue is no duplicate.
    QVERIFY(other.groupAndSend(device, udapRequest(0x41, 0x11), AppendPrece, false, true) >= 0);
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x12), AppendPrece, false, true) >= 0);
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x11), AppendBehind, false, true) >= 0);

    QTRY_VERIFY_WITH_TIMEOUT(caller.hasReply(first), 10000);
    const qint64 again = caller.groupAndSend(device, udapRequest(0x41, 0x11), AppendPrece, false, true);
    QVERIFY(again > first);
    QTRY_VERIFY_WITH_TIMEOUT(caller.hasReply(again), 10000);
}

void TestDbgDispatch::duplicateSyncRecordsBothQueued()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 150;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("dupsync");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(log->snapshot().contains(0x10));
    CommandInfo one = recordFor(&caller, device, 0, udapRequest(0x41, 0x20));
    CommandInfo two = recordFor(&caller, device, 0, udapRequest(0x41, 0x20));
    const qint64 id1 = controller()->appendCommandToPreceList(one);
    const qint64 id2 = controller()->appendCommandToPreceList(two);
    QVERIFY(id1 >= 0);
    QCOMPARE(id2, id1 + 1);
    QTRY_COMPARE_WITH_TIMEOUT(log->snapshot().count(0x20), 2, 10000);
}

void TestDbgDispatch::oneThreadPerLink()
{
    goOffline();  // nothing below reaches a device: write-only requests are dropped offline
    const QString a = uniqueName("portA");
    const QString b = uniqueName("portB");
    bindSerialDevice(a, QStringLiteral("COM31"), QStringLiteral("/dev/null-velmora-none"), 115200, 1);
    bindSerialDevice(b, QStringLiteral("COM31"), QStringLiteral("/dev/null-velmora-none"), 115200, 2);
    const QString lan1 = uniqueName("lan1");
    const QString lan2 = uniqueName("lan2");
    bindLanDevice(lan1, QStringLiteral("127.0.0.61"), 1);
    bindLanDevice(lan2, QStringLiteral("127.0.0.62"), 1);

    RecordingCaller caller;
    QVERIFY(caller.groupAndSend(a, udapRequest(0x41, 1), AppendPrece, false, false) >= 0);
    CommThread* serial = controller()->getThread(QStringLiteral("COM31"), DeviceBase::COMMAND_UDAP);
    QVERIFY(serial);
    QCOMPARE(controller()->getThread(QStringLiteral("COM31"), DeviceBase::COMMAND_MODBUS), serial);

    DeviceBase::CommandBaseFrame modbus;
    modbus.commandCode = 3;
    modbus.rtuFunction = 3;
    modbus.data = QByteArray("\x00\x01\x00\x01", 4);
    QVERIFY(caller.groupAndSend(b, udapRequest(0x41, 2), AppendPrece, false, false) >= 0);
    QVERIFY(caller.groupAndSend(b, modbus, AppendPrece, false, false) >= 0);
    QVERIFY(caller.groupAndSend(a, modbus, AppendBehind, false, false) >= 0);
    QCOMPARE(controller()->getThread(QStringLiteral("COM31"), DeviceBase::COMMAND_UDAP), serial);

    QVERIFY(caller.groupAndSend(lan1, udapRequest(0x41, 1), AppendPrece, false, false) >= 0);
    QVERIFY(caller.groupAndSend(lan2, modbus, AppendPrece, false, false) >= 0);
    CommThread* t1 = controller()->getThread(QStringLiteral("127.0.0.61"), DeviceBase::COMMAND_UDAP);
    CommThread* t2 = controller()->getThread(QStringLiteral("127.0.0.62"), DeviceBase::COMMAND_MODBUS);
    QVERIFY(t1 && t2);
    QVERIFY(t1 != t2);
    QVERIFY(t1 != serial && t2 != serial);
    QCOMPARE(controller()->getThread(QStringLiteral("127.0.0.62"), DeviceBase::COMMAND_UDAP), t2);
}

void TestDbgDispatch::unknownDeviceQueuesNothing()
{
    RecordingCaller caller;
    const QString device = uniqueName("unbound");
    // Not in the project either: it binds with link kind "none" and has no link.
    QCOMPARE(caller.groupAndSend(device, udapRequest(0x41, 1), AppendPrece, false, true), qint64(-1));
    QVERIFY(!controller()->clearAllCommand(uniqueName("nomanager")));
    QVERIFY(!controller()->setScopeThreadState(uniqueName("nomanager"), true, -1, QString()));
    QVERIFY(caller.data.isEmpty());
}

void TestDbgDispatch::frontRequestBeatsQueuedAndBehindWaits()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 200;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("order");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(log->snapshot().contains(0x10));
    log->delayMs = 0;
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x20), AppendBehind, false, true) >= 0);
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x01), AppendPrece, false, true) >= 0);
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x02), AppendPrece, false, true) >= 0);
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x03), AppendPrece, false, true) >= 0);
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x09), PrependPrece, false, true) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(caller.data.size(), 6, 10000);
    QCOMPARE(log->snapshot(), (QList<int>{0x10, 0x09, 0x01, 0x02, 0x03, 0x20}));
}

void TestDbgDispatch::offlinePassListAndRefusals()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    auto boot = std::make_shared<BootBehaviour>();
    installBootHandlers(sim.device(), boot);
    const QString device = uniqueName("offline");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    goOffline();

    QSignalSpy taken(controller(), &CommController::commThreadSend);
    QSignalSpy back(controller(), &CommController::commThreadBack);
    RecordingCaller caller;
    const qint64 identity = caller.groupAndSend(device, udapRequest(0x40, 0x01), AppendPrece, false, true);
    const qint64 query = caller.groupAndSend(device, udapRequest(0x40, 0x44), AppendPrece, false, true);
    const qint64 refused = caller.groupAndSend(device, udapRequest(0x41, 0x05), AppendPrece, false, true);
    const qint64 silent = caller.groupAndSend(device, udapRequest(0x41, 0x06), AppendPrece, false, false);
    QVERIFY(identity >= 0 && query >= 0 && refused >= 0 && silent >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(caller.data.size(), 3, 10000);
    QVERIFY(waitIdle());

    QCOMPARE(int(caller.replyOf(identity).error), 0);
    QCOMPARE(int(caller.replyOf(query).error), 0);
    QCOMPARE(boot->queries.load(), 1);
    QCOMPARE(int(caller.replyOf(refused).error), int(DeviceBase::ERR_NOT_CONNECTED));
    QVERIFY(!caller.hasReply(silent));
    QVERIFY(log->snapshot().isEmpty());  // neither 0x41 request reached the device

    // The refused request was reported taken before its error came back.
    int takenAt = -1;
    int backAt = -1;
    QList<QPair<int, qint64>> events;
    for (int i = 0; i < taken.size(); ++i) {
        if (taken.at(i).at(0).value<CommandInfo>().id == refused)
            takenAt = i;
    }
    for (int i = 0; i < back.size(); ++i) {
        if (back.at(i).at(0).value<CommandInfo>().id == refused)
            backAt = i;
        QVERIFY(back.at(i).at(0).value<CommandInfo>().id != silent);
    }
    for (int i = 0; i < taken.size(); ++i)
        QVERIFY(taken.at(i).at(0).value<CommandInfo>().id != silent);
    QVERIFY(takenAt >= 0);
    QVERIFY(backAt >= 0);
}

void TestDbgDispatch::offlineDeletesQueuedSyncRequests()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 300;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("offdel");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(log->snapshot().contains(0x10));
    CommandInfo s1 = recordFor(&caller, device, 0, udapRequest(0x41, 0x21));
    CommandInfo s2 = recordFor(&caller, device, 0, udapRequest(0x41, 0x22));
    const qint64 id1 = controller()->appendCommandToPreceList(s1);
    const qint64 id2 = controller()->appendCommandToBehindList(s2);
    const qint64 async = caller.groupAndSend(device, udapRequest(0x41, 0x23), AppendBehind, false, true);
    QSignalSpy deleted(controller(), &CommController::commThreadDeleteCommand);
    goOffline();  // the link leaves the online state while they wait

    QTRY_VERIFY_WITH_TIMEOUT(caller.hasReply(async), 10000);
    QVERIFY(waitIdle());
    QList<qint64> deletedIds;
    for (const auto& args : deleted)
        deletedIds << args.at(0).value<CommandInfo>().id;
    // The first served after the change is refused itself; every other
    // synchronous request still queued is deleted with a notice.
    QVERIFY(deletedIds.contains(id2));
    QVERIFY(!deletedIds.contains(async));
    QCOMPARE(int(caller.replyOf(async).error), int(DeviceBase::ERR_NOT_CONNECTED));
    QCOMPARE(log->snapshot(), QList<int>{0x10});
    Q_UNUSED(id1);
}

void TestDbgDispatch::refusalWhileOfflineNamesTheRequest()
{
    // Callers that route replies by their frame must see whose refusal it is.
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("refused");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    goOffline();
    RecordingCaller caller;
    const qint64 udap = caller.groupAndSend(device, udapRequest(0x41, 0x23, QByteArray("\x07\x08", 2)), AppendPrece,
                                            false, true);
    DeviceBase::CommandBaseFrame modbus;
    modbus.commandCode = 3;
    modbus.rtuFunction = 3;
    modbus.tcpFunction = 3;
    modbus.rtuAddress = 5;
    modbus.tcpUnitId = 5;
    modbus.data = QByteArray("\x00\x10\x00\x02", 4);
    modbus.dataLength = modbus.data.size();
    const qint64 registers = caller.groupAndSend(device, modbus, AppendPrece, false, true);
    QTRY_VERIFY_WITH_TIMEOUT(caller.hasReply(udap) && caller.hasReply(registers), 10000);

    const auto& first = caller.replyOf(udap);
    QCOMPARE(int(first.error), int(DeviceBase::ERR_NOT_CONNECTED));
    QCOMPARE(int(first.reply.udapCommand), 0x41);
    QCOMPARE(first.reply.data, QByteArray(1, '\x23'));  // the command echo alone
    const auto& second = caller.replyOf(registers);
    QCOMPARE(int(second.error), int(DeviceBase::ERR_NOT_CONNECTED));
    QCOMPARE(int(second.reply.commandCode), 3);
    QCOMPARE(int(second.reply.rtuAddress), 5);
    QCOMPARE(int(second.reply.tcpUnitId), 5);
    QVERIFY(second.reply.data.isEmpty());
    QVERIFY(log->snapshot().isEmpty());
}

void TestDbgDispatch::clearByCallerRemovesOnlyItsEntries()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 300;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("clear");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller mine;
    RecordingCaller theirs;
    QVERIFY(theirs.groupAndSend(device, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(log->snapshot().contains(0x10));
    log->delayMs = 0;
    const qint64 myAsync = mine.groupAndSend(device, udapRequest(0x41, 0x31), AppendPrece, false, true);
    CommandInfo sync = recordFor(&mine, device, 0, udapRequest(0x41, 0x32));
    const qint64 mySync = controller()->appendCommandToBehindList(sync);
    const qint64 theirAsync = theirs.groupAndSend(device, udapRequest(0x41, 0x33), AppendBehind, false, true);
    QSignalSpy deleted(controller(), &CommController::commThreadDeleteCommand);
    QVERIFY(mine.clearAllCommandByCaller(device));
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(deleted.at(0).at(0).value<CommandInfo>().id, mySync);
    QTRY_VERIFY_WITH_TIMEOUT(theirs.hasReply(theirAsync), 10000);
    QVERIFY(waitIdle());
    QVERIFY(!mine.hasReply(myAsync));
    QCOMPARE(log->snapshot(), (QList<int>{0x10, 0x33}));
}

void TestDbgDispatch::clearOperationsByDevice_data()
{
    QTest::addColumn<bool>("logout");
    QTest::newRow("clear all of the link") << false;
    QTest::newRow("log out one device") << true;
}

void TestDbgDispatch::clearOperationsByDevice()
{
    QFETCH(bool, logout);
    DeviceSim::DeviceSimulator simA;
    DeviceSim::DeviceSimulator simB;
    auto logA = std::make_shared<EchoLog>();
    auto logB = std::make_shared<EchoLog>();
    logA->delayMs = 300;
    installEchoHandler(simA.device(), logA);
    installEchoHandler(simB.device(), logB);
    const QString a = uniqueName("clearA");
    const QString b = uniqueName("clearB");
    bindLanDevice(a, simA.host(), simA.startUdapTcp());
    bindLanDevice(b, simB.host(), simB.startUdapTcp());

    RecordingCaller caller;
    QVERIFY(caller.groupAndSend(a, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(logA->snapshot().contains(0x10));
    logA->delayMs = 0;
    const qint64 queuedFirst = caller.groupAndSend(a, udapRequest(0x41, 0x11), AppendPrece, false, true);
    const qint64 queuedBehind = caller.groupAndSend(a, udapRequest(0x41, 0x12), AppendBehind, false, true);
    const qint64 forB = caller.groupAndSend(b, udapRequest(0x41, 0x13), AppendBehind, false, true);
    if (logout)
        QVERIFY(caller.logoutToClearCommand(a));
    else
        QVERIFY(caller.clearAllCommandByDevice(a));
    QVERIFY(waitIdle());
    // Withdrawn requests never reach the device, and their caller hears of
    // it, so a poller can ask again.
    QTRY_VERIFY_WITH_TIMEOUT(caller.hasReply(queuedFirst) && caller.hasReply(queuedBehind) && caller.hasReply(forB),
                             10000);
    quietPeriod(50);  // a withdrawn request would reach the device now
    QCOMPARE(logA->snapshot(), QList<int>{0x10});
    QCOMPARE(int(caller.replyOf(queuedFirst).error), int(DeviceBase::ERR_NOT_CONNECTED));
    QCOMPARE(int(caller.replyOf(queuedBehind).error), int(DeviceBase::ERR_NOT_CONNECTED));
    // Logging out one device leaves the other device on the link alone;
    // clearing the link withdraws its request too.
    QCOMPARE(int(caller.replyOf(forB).error), logout ? 0 : int(DeviceBase::ERR_NOT_CONNECTED));
    QCOMPARE(logB->snapshot().isEmpty(), !logout);
}

void TestDbgDispatch::requestWithoutCallerIsServed()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("nocaller");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    CommandInfo info = recordFor(nullptr, device, 1, udapRequest(0x41, 0x66));
    QVERIFY(controller()->appendCommandToPreceList(info) >= 0);
    QTRY_VERIFY(log->snapshot().contains(0x66));
    QVERIFY(waitIdle());
}

void TestDbgDispatch::quitAndRestartThreads()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("restart");
    bindLanDevice(device, QStringLiteral("127.0.0.1"), sim.startUdapTcp());
    RecordingCaller caller;
    const qint64 first = caller.groupAndSend(device, udapRequest(0x41, 1), AppendPrece, false, true);
    QTRY_VERIFY(caller.hasReply(first));
    CommThread* thread = controller()->getThread(QStringLiteral("127.0.0.1"), DeviceBase::COMMAND_UDAP);
    QVERIFY(thread);
    QVERIFY(controller()->quitOneThread(QStringLiteral("127.0.0.1"), DeviceBase::COMMAND_MODBUS, 2));
    QVERIFY(!thread->getIsRun());
    thread->quitThread();  // not running: changes nothing
    QVERIFY(controller()->restartOneThread(QStringLiteral("127.0.0.1"), DeviceBase::COMMAND_UDAP, 2));
    QTRY_VERIFY(thread->getIsRun());
    // An ended thread is started again by the next request.
    QVERIFY(controller()->quitThread(thread, 2));
    const qint64 second = caller.groupAndSend(device, udapRequest(0x41, 2), AppendPrece, false, true);
    QTRY_VERIFY_WITH_TIMEOUT(caller.hasReply(second), 5000);
    QCOMPARE(controller()->getThread(QStringLiteral("127.0.0.1"), DeviceBase::COMMAND_UDAP), thread);
    QVERIFY(!controller()->startOneThread(QStringLiteral("127.0.0.1"), DeviceBase::COMMAND_UDAP));
}

void TestDbgDispatch::syncRefusedWhenNotOnline()
{
    goOffline();
    RecordingCaller caller;
    const DeviceBase::CommandBaseFrame request = udapRequest(0x41, 7, "payload");
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(caller.groupAndSendSync(uniqueName("any"), request, error, reply, AppendPrece, false, true),
             qint64(-1));
    QCOMPARE(int(error), 255);
    QCOMPARE(reply.data, request.data);
    QCOMPARE(reply.udapCommand, request.udapCommand);
    QCOMPARE(caller.syncWaitDepth(), 0);
}

namespace {

// A configuration-memory block request: address and length (u32 LE), then the data.
QByteArray configBlock(quint32 address, const QByteArray& data, quint32 length = 0)
{
    QByteArray bytes;
    for (quint32 value : {address, data.isEmpty() ? length : quint32(data.size())})
        for (int i = 0; i < 4; ++i)
            bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes + data;
}

} // namespace

void TestDbgDispatch::configurationDownloadIsExchangedOffline()
{
    DeviceSim::DeviceSimulator sim;
    auto memory = DeviceSim::SimConfigMemory::install(sim.device());
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("configoffline");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    goOffline();

    RecordingCaller caller;
    auto exchange = [&](const DeviceBase::CommandBaseFrame& request) {
        DeviceBase::ErrorType error = DeviceBase::ERR_OK;
        DeviceBase::CommandBaseFrame reply;
        caller.groupAndSendSync(device, request, error, reply, AppendPrece, false, true);
        return int(error);
    };
    // The download's start, a block and its end reach the controller.
    QCOMPARE(exchange(udapRequest(0x40, 0x11)), 0);
    QCOMPARE(exchange(udapRequest(0x40, 0x13, configBlock(0x20, QByteArray::fromHex("ABCD")))), 0);
    QCOMPARE(exchange(udapRequest(0x40, 0x12)), 0);
    QCOMPARE(memory->bytes(0x20, 2), QByteArray::fromHex("ABCD"));
    // Reading the configuration, and any other synchronous request, still
    // needs the link online.
    QCOMPARE(exchange(udapRequest(0x40, 0x14, configBlock(0x20, QByteArray(), 2))), 255);
    QCOMPARE(exchange(udapRequest(0x41, 0x05)), 255);
    QList<int> served;
    for (const auto& request : memory->requests())
        served << request.subCommand;
    QCOMPARE(served, (QList<int>{0x11, 0x13, 0x12}));
    QVERIFY(log->snapshot().isEmpty());

    // The link leaves the online state while a block waits behind a slow
    // request and another synchronous request: serving that one offline
    // deletes the synchronous requests still waiting, but not the block.
    goOnline();
    log->delayMs = 300;
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(log->snapshot().contains(0x10));
    CommandInfo blockRecord =
        recordFor(&caller, device, 0, udapRequest(0x40, 0x13, configBlock(0x30, QByteArray::fromHex("1234"))));
    CommandInfo otherRecord = recordFor(&caller, device, 0, udapRequest(0x41, 0x21));
    const qint64 other = controller()->appendCommandToPreceList(otherRecord);
    const qint64 block = controller()->appendCommandToPreceList(blockRecord);
    QSignalSpy deleted(controller(), &CommController::commThreadDeleteCommand);
    goOffline();
    QTRY_COMPARE_WITH_TIMEOUT(memory->bytes(0x30, 2), QByteArray::fromHex("1234"), 10000);
    QVERIFY(waitIdle());
    QList<qint64> deletedIds;
    for (const auto& args : deleted)
        deletedIds << args.at(0).value<CommandInfo>().id;
    QVERIFY(other >= 0);
    QVERIFY(!deletedIds.contains(block));
    QVERIFY(!log->snapshot().contains(0x21));
}

void TestDbgDispatch::motionStopIsExchangedOfflineOnAnOpenLink()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("stopoffline");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    auto exchange = [&](uint8_t service, bool stop) {
        DeviceBase::ErrorType error = DeviceBase::ERR_OK;
        DeviceBase::CommandBaseFrame reply;
        std::unique_ptr<GroupUnpackBase::MotionStop> marked;
        if (stop)
            marked = std::make_unique<GroupUnpackBase::MotionStop>(caller);
        caller.groupAndSendSync(device, udapRequest(0x41, service), error, reply, AppendPrece, false, true);
        return int(error);
    };
    // Online the link opens and stays open; then the program goes offline.
    QCOMPARE(exchange(0x01, false), 0);
    goOffline();
    DeviceManager::Ptr manager = DeviceManager::getInstance(device);
    QVERIFY(manager);
    QVERIFY(manager->isLinkOpen(udapRequest(0x41, 0x02)));

    // The same request is refused unmarked and exchanged as a stop.
    QCOMPARE(exchange(0x02, false), 255);
    QCOMPARE(exchange(0x03, true), 0);
    // The mark ends with its scope.
    QCOMPARE(exchange(0x04, false), 255);
    QCOMPARE(log->snapshot(), (QList<int>{0x01, 0x03}));

    // A closed connection is not opened again for a stop.
    QVERIFY(manager->closeInstanceLink(DeviceBase::COMMAND_UDAP));
    QCOMPARE(exchange(0x05, true), int(DeviceBase::ERR_NOT_CONNECTED));
    QVERIFY(!manager->isLinkOpen(udapRequest(0x41, 0x05)));
    QCOMPARE(log->snapshot(), (QList<int>{0x01, 0x03}));
}

// The program goes offline while a stop waits between two other synchronous
// requests behind a slow request, after the queue clearing each way of
// going offline does first: only the stop reaches the device, the request
// behind it is deleted unsent.
void TestDbgDispatch::queuedMotionStopOutlivesTheOfflineClearing_data()
{
    QTest::addColumn<QString>("clearing");
    QTest::newRow("leave online") << QString();
    QTest::newRow("logout") << QStringLiteral("device");
    QTest::newRow("link flag") << QStringLiteral("logout");
}

void TestDbgDispatch::queuedMotionStopOutlivesTheOfflineClearing()
{
    QFETCH(QString, clearing);
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("stopqueued");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    log->delayMs = 300;
    QVERIFY(caller.groupAndSend(device, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(log->snapshot().contains(0x10));
    CommandInfo stopRecord = recordFor(&caller, device, 0, udapRequest(0x41, 0x31));
    stopRecord.motionStop = true;
    CommandInfo firstRecord = recordFor(&caller, device, 0, udapRequest(0x41, 0x21));
    CommandInfo otherRecord = recordFor(&caller, device, 0, udapRequest(0x41, 0x22));
    const qint64 first = controller()->appendCommandToPreceList(firstRecord);
    const qint64 stop = controller()->appendCommandToPreceList(stopRecord);
    const qint64 other = controller()->appendCommandToPreceList(otherRecord);
    QVERIFY(first >= 0);
    QVERIFY(stop >= 0);
    QVERIFY(other >= 0);
    QSignalSpy deleted(controller(), &CommController::commThreadDeleteCommand);
    if (clearing == QLatin1String("device"))
        QVERIFY(caller.clearAllCommandByDevice(device));
    else if (clearing == QLatin1String("logout"))
        QVERIFY(caller.logoutToClearCommand(device));
    goOffline();
    QTRY_VERIFY_WITH_TIMEOUT(log->snapshot().contains(0x31), 10000);
    QVERIFY(waitIdle());
    QList<qint64> deletedIds;
    for (const auto& args : deleted)
        deletedIds << args.at(0).value<CommandInfo>().id;
    QVERIFY(deletedIds.contains(other));
    QVERIFY(!deletedIds.contains(stop));
    QCOMPARE(log->snapshot(), (QList<int>{0x10, 0x31}));
}

void TestDbgDispatch::syncNestedOnGuiThreadRefused()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 150;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("nested");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    int innerError = -1;
    qint64 innerId = 0;
    bool sawWaiting = false;
    QTimer::singleShot(0, this, [&] {
        sawWaiting = caller.isSyncWaiting();
        DeviceBase::ErrorType error = DeviceBase::ERR_OK;
        DeviceBase::CommandBaseFrame reply;
        innerId = caller.groupAndSendSync(device, udapRequest(0x41, 2), error, reply, AppendPrece, false, true);
        innerError = error;
    });
    DeviceBase::ErrorType error = DeviceBase::ERR_LINK;
    DeviceBase::CommandBaseFrame reply;
    const qint64 id = caller.groupAndSendSync(device, udapRequest(0x41, 1), error, reply, AppendPrece, false, true);
    QVERIFY(id >= 0);
    QCOMPARE(int(error), 0);
    QCOMPARE(reply.data, QByteArray(1, '\x01'));
    QVERIFY(sawWaiting);
    QCOMPARE(innerId, qint64(-1));
    QCOMPARE(innerError, 12);
    QCOMPARE(caller.syncReplyEntryCount(), 0);
}

void TestDbgDispatch::syncNestedOnWorkerThreadsAllowed()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 200;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("workers");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    std::atomic<int> errors[2] = {{-1}, {-1}};
    std::atomic<qint64> ids[2] = {{-2}, {-2}};
    std::thread workers[2];
    for (int i = 0; i < 2; ++i) {
        workers[i] = std::thread([&, i] {
            DeviceBase::ErrorType error = DeviceBase::ERR_LINK;
            DeviceBase::CommandBaseFrame reply;
            ids[i] = caller.groupAndSendSync(device, udapRequest(0x41, uint8_t(0x50 + i)), error, reply,
                                             AppendPrece, false, true);
            errors[i] = error;
        });
    }
    // While a worker waits, the GUI thread's own request of the object is refused.
    QTRY_VERIFY(caller.isSyncWaiting());
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(caller.groupAndSendSync(device, udapRequest(0x41, 0x59), error, reply, AppendPrece, false, true),
             qint64(-1));
    QCOMPARE(int(error), 12);

    QTRY_VERIFY_WITH_TIMEOUT(errors[0] != -1 && errors[1] != -1, 15000);
    for (auto& worker : workers)
        worker.join();
    QCOMPARE(errors[0].load(), 0);
    QCOMPARE(errors[1].load(), 0);
    QVERIFY(ids[0] >= 0 && ids[1] >= 0 && ids[0] != ids[1]);
}

void TestDbgDispatch::syncBadPriorityAndWriteOnly()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("prio");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller caller;
    QCOMPARE(caller.groupAndSend(device, udapRequest(0x41, 1), CommandPriority(3), false, true), qint64(-1));
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(caller.groupAndSendSync(device, udapRequest(0x41, 1), error, reply, CommandPriority(3), false, true),
             qint64(-1));
    QCOMPARE(int(error), 10);

    error = DeviceBase::ERR_REPLY_INDEX;
    reply = DeviceBase::CommandBaseFrame();
    reply.data = "untouched";
    QElapsedTimer timer;
    timer.start();
    const qint64 id = caller.groupAndSendSync(device, udapRequest(0x41, 0x42), error, reply, AppendPrece, false, false);
    QVERIFY(id >= 0);
    QVERIFY(timer.elapsed() < 1000);
    QCOMPARE(int(error), int(DeviceBase::ERR_REPLY_INDEX));
    QCOMPARE(reply.data, QByteArray("untouched"));
    QTRY_VERIFY(log->snapshot().contains(0x42));
    QVERIFY(caller.data.isEmpty());
}

void TestDbgDispatch::syncRemovedFromQueueFailsAtOnce()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 400;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("removed");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller busy;
    RecordingCaller caller;
    QVERIFY(busy.groupAndSend(device, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(log->snapshot().contains(0x10));
    std::atomic<int> result{-1};
    std::atomic<qint64> elapsed{0};
    std::thread worker([&] {
        QElapsedTimer timer;
        timer.start();
        DeviceBase::ErrorType error = DeviceBase::ERR_OK;
        DeviceBase::CommandBaseFrame reply;
        caller.groupAndSendSync(device, udapRequest(0x41, 0x11), error, reply, AppendBehind, false, true);
        elapsed = timer.elapsed();
        result = error;
    });
    QTRY_VERIFY(caller.isSyncWaiting());
    QVERIFY(caller.clearAllCommandByCaller(device));
    QTRY_VERIFY_WITH_TIMEOUT(result != -1, 5000);
    worker.join();
    QCOMPARE(result.load(), 3);
    QVERIFY(elapsed < 3000);
    QCOMPARE(caller.deleteCommandEntryCount(), 0);
}

void TestDbgDispatch::syncTakenButUnansweredTimesOutAndLateReplyIsPurged()
{
    // A silent device on a 9600-baud line: the library itself gives up only
    // after several seconds, so the waiting request reaches its 3 s budget.
    DeviceSim::DeviceSimulator sim;
    const QString path = sim.openSerial();
    QVERIFY(!path.isEmpty());
    sim.device().injectFault(DeviceSim::Fault::Silence, -1);
    const QString device = uniqueName("slowline");
    bindSerialDevice(device, QStringLiteral("COM51"), path, 9600, 1);

    auto* caller = new RecordingCaller;
    QSignalSpy taken(controller(), &CommController::commThreadSend);
    QSignalSpy back(controller(), &CommController::commThreadBack);
    QElapsedTimer timer;
    timer.start();
    qint64 takenAt = -1;
    connect(controller(), &CommController::commThreadSend, this, [&] {
        if (takenAt < 0)
            takenAt = timer.elapsed();
    });
    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    const DeviceBase::CommandBaseFrame request = udapRequest(0x41, 0x61);
    QCOMPARE(caller->groupAndSendSync(device, request, error, reply, AppendPrece, false, true), qint64(-1));
    const qint64 total = timer.elapsed();
    QCOMPARE(int(error), 3);
    QCOMPARE(reply.data, request.data);
    QVERIFY(takenAt >= 0);
    QVERIFY2(total - takenAt >= 2900 && total - takenAt < 4500, qPrintable(QString::number(total - takenAt)));
    QCOMPARE(caller->syncReplyEntryCount(), 0);

    // The library's own failure arrives later; it must not be kept.
    QTRY_VERIFY_WITH_TIMEOUT(back.size() >= 1, 15000);
    quietPeriod(50);
    QCOMPARE(caller->syncReplyEntryCount(), 0);
    QCOMPARE(caller->deleteCommandEntryCount(), 0);
    disconnect(controller(), &CommController::commThreadSend, this, nullptr);
    QElapsedTimer destroy;
    destroy.start();
    delete caller;
    QVERIFY(destroy.elapsed() < 1000);
}

void TestDbgDispatch::firstRequestBindsFromProject()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const quint16 port = sim.startUdapTcp();
    const QString device = uniqueName("fromproject");
    addToProject(projectDevice(device, QStringLiteral("plc"),
                               {{"CommunicationType", "1"}, {"IpAddr", "127.0.0.1"}, {"Port", QString::number(port)}}));
    QVERIFY(!DeviceManager::getInstance(device));

    RecordingCaller caller;
    const qint64 id = caller.groupAndSend(device, udapRequest(0x41, 0x44), AppendPrece, false, true);
    QVERIFY(id >= 0);
    QVERIFY(DeviceManager::getInstance(device));
    QCOMPARE(caller.getDeviceInfo(device).udapTcpPort, uint32_t(port));
    QTRY_VERIFY_WITH_TIMEOUT(caller.hasReply(id), 10000);
    QCOMPARE(int(caller.replyOf(id).error), 0);
}

void TestDbgDispatch::twoLanDevicesOnOneAddressUseTheirOwnManagers()
{
    DeviceSim::DeviceSimulator simA;
    DeviceSim::DeviceSimulator simB;
    auto logA = std::make_shared<EchoLog>();
    auto logB = std::make_shared<EchoLog>();
    logA->delayMs = 200;
    installEchoHandler(simA.device(), logA);
    installEchoHandler(simB.device(), logB);
    const QString a = uniqueName("shareA");
    const QString b = uniqueName("shareB");
    bindLanDevice(a, simA.host(), simA.startUdapTcp());
    bindLanDevice(b, simB.host(), simB.startUdapTcp());

    RecordingCaller caller;
    QVERIFY(caller.groupAndSend(a, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(logA->snapshot().contains(0x10));
    logA->delayMs = 0;
    // Queued back to back: the last queue operation names device B.
    const qint64 forA = caller.groupAndSend(a, udapRequest(0x41, 0xA1), AppendPrece, false, true);
    const qint64 forB = caller.groupAndSend(b, udapRequest(0x41, 0xB1), AppendPrece, false, true);
    QVERIFY(controller()->getThread(simA.host(), DeviceBase::COMMAND_UDAP));
    QTRY_VERIFY_WITH_TIMEOUT(caller.hasReply(forA) && caller.hasReply(forB), 10000);
    QCOMPARE(logA->snapshot(), (QList<int>{0x10, 0xA1}));
    QCOMPARE(logB->snapshot(), QList<int>{0xB1});
}

void TestDbgDispatch::twoSerialDevicesOnOnePortUseTheirOwnStations()
{
    // Two drives on one RS-485 line: both stay reachable while online, and
    // each request reaches its own station.
    DeviceSim::DeviceSimulator sim;
    auto logTwo = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), logTwo);
    sim.device().setStationAddress(2);
    DeviceSim::SimDevice stationOne;
    stationOne.setStationAddress(1);
    auto logOne = std::make_shared<EchoLog>();
    installEchoHandler(stationOne, logOne);
    const QString path = sim.openSerial();
    QVERIFY(!path.isEmpty());
    sim.addSerialStation(stationOne);
    const QString station1 = uniqueName("rs485-1");
    const QString station2 = uniqueName("rs485-2");
    bindSerialDevice(station1, QStringLiteral("COM52"), path, 115200, 1);
    bindSerialDevice(station2, QStringLiteral("COM52"), path, 115200, 2);

    RecordingCaller caller;
    logTwo->delayMs = 200;
    QVERIFY(caller.groupAndSend(station2, udapRequest(0x41, 0x10), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(logTwo->snapshot().contains(0x10));
    logTwo->delayMs = 0;
    const qint64 toOne = caller.groupAndSend(station1, udapRequest(0x41, 0x11), AppendPrece, false, true);
    const qint64 toTwo = caller.groupAndSend(station2, udapRequest(0x41, 0x12), AppendPrece, false, true);
    QTRY_VERIFY_WITH_TIMEOUT(caller.hasReply(toOne) && caller.hasReply(toTwo), 15000);
    QCOMPARE(int(caller.replyOf(toOne).error), 0);
    QCOMPARE(int(caller.replyOf(toTwo).error), 0);
    // Each station echoes its own request.
    QCOMPARE(caller.replyOf(toOne).reply.data, QByteArray(1, '\x11'));
    QCOMPARE(caller.replyOf(toTwo).reply.data, QByteArray(1, '\x12'));
    QCOMPARE(logOne->snapshot(), QList<int>{0x11});
    QCOMPARE(logTwo->snapshot(), (QList<int>{0x10, 0x12}));
}

void TestDbgDispatch::replyForDestroyedCallerIsDropped()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 300;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("gone");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    auto* first = new RecordingCaller;
    const qint64 takenId = first->groupAndSend(device, udapRequest(0x41, 0x10), AppendPrece, false, true);
    const qint64 queuedId = first->groupAndSend(device, udapRequest(0x41, 0x11), AppendPrece, false, true);
    QTRY_VERIFY(log->snapshot().contains(0x10));
    delete first;  // its first request is in the thread's hands, its second still queued

    // Objects made afterwards may sit at the same address; none may see
    // the old replies.
    QList<RecordingCaller*> later;
    for (int i = 0; i < 16; ++i)
        later << new RecordingCaller;
    QVERIFY(waitIdle());
    quietPeriod(100);  // time for a stale reply to be misdelivered
    for (RecordingCaller* caller : later) {
        QVERIFY(!caller->hasReply(takenId));
        QVERIFY(!caller->hasReply(queuedId));
        QVERIFY(caller->data.isEmpty());
    }
    qDeleteAll(later);
    QCOMPARE(log->snapshot(), QList<int>{0x10});  // the queued one was withdrawn
}

void TestDbgDispatch::destructionWaitsForSyncRequestOfAnotherThread()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    // Slow enough to delete the caller while the reply is on its way, yet
    // well inside the link's read window (three reads of 100 ms): at 300 ms
    // the read could run out and the request fail.
    log->delayMs = 150;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("dtor");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    auto* caller = new RecordingCaller;
    std::atomic<int> result{-1};
    std::thread worker([&] {
        DeviceBase::ErrorType error = DeviceBase::ERR_LINK;
        DeviceBase::CommandBaseFrame reply;
        caller->groupAndSendSync(device, udapRequest(0x41, 0x77), error, reply, AppendPrece, false, true);
        result = error;
    });
    QTRY_VERIFY(log->snapshot().contains(0x77));  // taken and on its way
    QElapsedTimer timer;
    timer.start();
    delete caller;  // must wait for the worker's reply, not pull the object away
    QVERIFY(result != -1);
    worker.join();
    QCOMPARE(result.load(), 0);
    QVERIFY(timer.elapsed() < 3000);
}

void TestDbgDispatch::textCommandRetryCounts_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("retries");
    QTest::newRow("save") << QByteArray("save") << 20;
    QTest::newRow("Save capitalised") << QByteArray("Save") << 20;
    QTest::newRow("get") << QByteArray("get") << 10;
    QTest::newRow("get with argument is an ordinary line") << QByteArray("get P0-01") << 3;
    QTest::newRow("other") << QByteArray("INFO") << 3;
}

void TestDbgDispatch::textCommandRetryCounts()
{
    QFETCH(QByteArray, line);
    QFETCH(int, retries);
    DeviceSim::DeviceSimulator sim;
    auto boot = std::make_shared<BootBehaviour>();
    installBootHandlers(sim.device(), boot);
    const QString device = uniqueName("text");
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_ASCII);
    std::atomic<int> seen{-1};
    const QByteArray word = line.split(' ').first().toLower();
    sim.device().setTextCommand(word == "info" ? QByteArray("INFO") : word, [&](const QByteArray&) {
        seen = DeviceManager::getInstance(device)->readRetryCount();
        return QByteArray("ok");
    });

    RecordingCaller caller;
    DeviceBase::ErrorType error = DeviceBase::ERR_LINK;
    DeviceBase::CommandBaseFrame reply;
    QVERIFY(caller.groupAndSendSync(device, textRequest(line), error, reply, AppendPrece, false, true) >= 0);
    QCOMPARE(int(error), 0);
    QCOMPARE(seen.load(), retries);
    QCOMPARE(DeviceManager::getInstance(device)->readRetryCount(), 3);

    // A count set on purpose for the device is back after the command.
    QVERIFY(DeviceManager::setReadCommandMaxRetryCount(device, 5));
    seen = -1;
    QVERIFY(caller.groupAndSendSync(device, textRequest(line), error, reply, AppendPrece, false, true) >= 0);
    QCOMPARE(seen.load(), retries == 3 ? 5 : retries);
    QCOMPARE(DeviceManager::getInstance(device)->readRetryCount(), 5);
}

void TestDbgDispatch::syncBulkTransferOutlastingThreeSecondsSucceeds()
{
    // Every device reply comes in two parts 30 ms apart: 120 blocks take
    // about four seconds while the device works normally.
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("bulk");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    sim.device().injectFault(DeviceSim::Fault::SplitReply, -1);

    DeviceBase::CommandBaseFrame request;
    request.udapCommand = 0x51;
    request.commandCode = 0x51;
    request.data = QByteArray(81, '\0') + QByteArray(120 * 512, 'q');
    request.data[0] = 1;
    QVERIFY(ZELDebugger::GroupUnpackBase::takenBudgetMs(device, request) > 4000);

    RecordingCaller caller;
    DeviceBase::ErrorType error = DeviceBase::ERR_LINK;
    DeviceBase::CommandBaseFrame reply;
    QElapsedTimer timer;
    timer.start();
    const qint64 id = caller.groupAndSendSync(device, request, error, reply, AppendPrece, false, true);
    const qint64 elapsed = timer.elapsed();
    sim.device().clearFaults();
    QVERIFY(id >= 0);
    QCOMPARE(int(error), 0);
    QVERIFY2(elapsed > 3000, qPrintable(QString::number(elapsed)));
    QCOMPARE(sim.device().lastDownload().data.size(), 120 * 512);
    QVERIFY(sim.device().lastDownload().finished);
}

void TestDbgDispatch::linkClosingRules()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    sim.device().setUdapHandler(0x40, 0x31, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        return DeviceSim::UdapReply();
    });
    sim.device().setUdapHandler(0x40, 0x41, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        DeviceSim::UdapReply reply;
        reply.status = 2;  // refused
        return reply;
    });
    const QString device = uniqueName("closing");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    RecordingCaller caller;

    auto sendAndWait = [&](const DeviceBase::CommandBaseFrame& frame, CommandPriority priority,
                           bool close) -> int {
        const qint64 id = caller.groupAndSend(device, frame, priority, close, true);
        (void)QTest::qWaitFor([&] { return caller.hasReply(id); }, 10000);
        quietPeriod(50);  // a link that should stay open would close now
        return caller.hasReply(id) ? int(caller.replyOf(id).error) : -1;
    };

    QCOMPARE(int(sendAndWait(udapRequest(0x41, 1), AppendPrece, true)), 0);
    QCOMPARE(sim.udapTcpConnections(), 1);  // online: kept open after a close-after request
    QCOMPARE(int(sendAndWait(udapRequest(0x40, 0x31), AppendPrece, true)), 0);
    QTRY_COMPARE(sim.udapTcpConnections(), 0);  // 0x40/0x31 closes even online

    QCOMPARE(int(sendAndWait(udapRequest(0x40, 0x41), AppendBehind, false)), 10);
    QCOMPARE(sim.udapTcpConnections(), 1);  // a failed behind request keeps the link
    QCOMPARE(int(sendAndWait(udapRequest(0x40, 0x41), AppendPrece, false)), 10);
    QTRY_COMPARE(sim.udapTcpConnections(), 0);  // the same from the prece list closes it
}

void TestDbgDispatch::baudRateChange()
{
    const QString device = uniqueName("baud");
    bindSerialDevice(device, QStringLiteral("COM53"), QStringLiteral("/dev/null-velmora-none"), 115200, 1);
    RecordingCaller caller;
    QSignalSpy changed(controller(), &CommController::changeUartBaudrateSignals);
    QVERIFY(caller.changeBaudrate(device, 115200));
    QVERIFY(caller.changeBaudrate(device, 57600));
    QCOMPARE(DeviceManager::getInstance(device)->getDeviceInfo().baudRate, 57600u);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(1).toUInt(), 57600u);
    QVERIFY(caller.changeCommunicationParameters(device, 57600, 7));
    QCOMPARE(int(DeviceManager::getInstance(device)->getDeviceInfo().slaveAddress), 7);
    QVERIFY(!caller.changeBaudrate(uniqueName("nobody"), 9600));
}

QTEST_MAIN(TestDbgDispatch)
#include "tst_dbgdispatch.moc"
