// High-speed (oscilloscope) mode of the command threads, the UDP scope
// thread and device scans, against the simulated device on loopback.

#include "dbgtestsupport.h"

#include "commcontroller.h"
#include "commthread.h"
#include "devicemanager.h"
#include "qsingleton.h"
#include "scanthread.h"
#include "scopethread.h"
#include "serialportmap.h"
#include "store/zelparsermanager.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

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

CommThread* threadOf(const QString& device)
{
    QString link;
    DeviceBase::LINKTYPEDEF type = DeviceBase::LINK_NONE;
    if (!CommController::getCommNameAndLink(device, link, type))
        return nullptr;
    return controller()->getThread(link, DeviceBase::COMMAND_UDAP);
}

} // namespace

class TestDbgScope : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void switchOnSelectsAcquisitionThread_data();
    void switchOnSelectsAcquisitionThread();
    void gapRequestsGoOutOnTheCommandThreadBetweenBursts();
    void switchOffIsBoundedAndQueuedRequestsAreServed();
    void syncRequestNeverTakenTimesOutAfterTenSeconds();
    void secondStartReusesThreadAndRereadsRates();
    void stopLeavesEveryLinkInNormalMode();
    void clearingThreadsDuringRecordingIsSafe();

    void udpScopeFramesReachTheScopeCaller();
    void udpScopeDropsOtherHosts();
    void udpScopeSecondCallerTakesOver();

    void broadcastScanReturnsAfterItsWindow();
    void serialScanRunsOnItsThread();
    void scanDoneWithoutCallerStillReportsTheEnd();

private:
    FakeScopeFactory factory;
};

void TestDbgScope::initTestCase()
{
    registerScopeThreadFactory(&factory);
}

void TestDbgScope::init()
{
    goOnline();
    factory.offerGaps = true;
}

void TestDbgScope::cleanup()
{
    for (CommThread* thread : controller()->allThreads()) {
        if (thread->getIsHighSpeed())
            thread->scopeThreadRun(false, -1, QString());
    }
    goOffline();
}

void TestDbgScope::cleanupTestCase()
{
    controller()->clearAllThread();
    registerScopeThreadFactory(nullptr);
}

void TestDbgScope::switchOnSelectsAcquisitionThread_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("serial -1 whatever text") << true << -1 << "junk" << int(AcquisitionKind::VfdUartScope);
    QTest::newRow("serial 0 with 1") << true << 0 << "1" << int(AcquisitionKind::UartScope1);
    QTest::newRow("ethernet 2 with 1") << false << 2 << "1" << int(AcquisitionKind::UdpScope1);
    QTest::newRow("ethernet 5 with 0") << false << 5 << "0" << int(AcquisitionKind::TcpScope);
    QTest::newRow("ethernet 2 with 0 selects nothing") << false << 2 << "0" << int(AcquisitionKind::None);
}

void TestDbgScope::switchOnSelectsAcquisitionThread()
{
    QFETCH(bool, serial);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, expected);
    const QString device = uniqueName("select");
    static int port = 60;
    if (serial)
        bindSerialDevice(device, QStringLiteral("COM%1").arg(++port), QStringLiteral("/dev/null-velmora-none"), 115200, 1);
    else
        bindLanDevice(device, QStringLiteral("127.0.1.%1").arg(++port), 1);

    RecordingCaller page;
    const int before = factory.created.size();
    const bool started = page.startScopeThread(device, kind, text);
    CommThread* thread = threadOf(device);
    QVERIFY(thread);
    if (expected == int(AcquisitionKind::None)) {
        // Nobody would offer gaps: the link stays in normal mode.
        QVERIFY(!started);
        QCOMPARE(factory.created.size(), before);
        QVERIFY(!thread->getIsHighSpeed());
        return;
    }
    QVERIFY(started);
    QCOMPARE(factory.created.size(), before + 1);
    QCOMPARE(int(factory.created.last()->kind), expected);
    QCOMPARE(factory.created.last()->parent(), static_cast<QObject*>(thread));
    QVERIFY(thread->getIsHighSpeed());
    QCOMPARE(factory.created.last()->getDeviceName(), device);
    // Stopped at once, possibly before its loop began: it must still end.
    QVERIFY(page.stopScopeThread(device, kind, text));
    QVERIFY(!thread->getIsHighSpeed());
    QVERIFY(!factory.created.last()->isRunning());
}

void TestDbgScope::gapRequestsGoOutOnTheCommandThreadBetweenBursts()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("gaps");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    RecordingCaller page;
    page.setScope();
    QVERIFY(page.startScopeThread(device, 2, QStringLiteral("1")));
    auto* acquisition = factory.created.last();
    log->watch = acquisition;
    QTRY_VERIFY(acquisition->gapsOffered.load() > 2);

    QList<QThread*> sendingThreads;
    QMutex mutex;
    auto conn = connect(controller(), &CommController::commThreadSend, this, [&](ZELDebugger::SCommandInfo) {
        QMutexLocker locker(&mutex);
        sendingThreads << QThread::currentThread();
    }, Qt::DirectConnection);

    QList<qint64> ids;
    ids << page.groupAndSend(device, udapRequest(0x41, 0x20), AppendBehind, false, true);
    ids << page.groupAndSend(device, udapRequest(0x41, 0x01), AppendPrece, false, true);
    ids << page.groupAndSend(device, udapRequest(0x41, 0x02), AppendPrece, false, true);
    QTRY_VERIFY_WITH_TIMEOUT(page.data.size() == 3, 10000);
    disconnect(conn);
    for (qint64 id : ids)
        QCOMPARE(int(page.replyOf(id).error), 0);
    // The prece list first, one request per gap, never during a burst.
    const QList<int> order = log->snapshot();
    QCOMPARE(order.size(), 3);
    QCOMPARE(order.last(), 0x20);
    QCOMPARE(log->overlaps.load(), 0);
    {
        QMutexLocker locker(&mutex);
        QCOMPARE(sendingThreads.size(), 3);
        for (QThread* thread : sendingThreads)
            QVERIFY(thread != QCoreApplication::instance()->thread());
    }
    // Frames of the stream reach the scope caller.
    QTRY_VERIFY(page.frames.size() > 3);
    log->watch = nullptr;
    QVERIFY(page.stopScopeThread(device, 2, QStringLiteral("1")));
}

void TestDbgScope::switchOffIsBoundedAndQueuedRequestsAreServed()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("switchoff");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    factory.offerGaps = false;
    RecordingCaller page;
    QVERIFY(page.startScopeThread(device, 1, QStringLiteral("1")));
    const qint64 id = page.groupAndSend(device, udapRequest(0x41, 0x07), AppendPrece, false, true);
    quietPeriod(300);
    QVERIFY(!page.hasReply(id));  // no gap offered, nothing sent

    QElapsedTimer timer;
    timer.start();
    QVERIFY(page.stopScopeThread(device, 1, QStringLiteral("1")));
    QVERIFY(timer.elapsed() <= CommThread::kScopeStopWaitMs + 200);
    QVERIFY(!threadOf(device)->getIsHighSpeed());
    QTRY_VERIFY_WITH_TIMEOUT(page.hasReply(id), 5000);
    QCOMPARE(int(page.replyOf(id).error), 0);
}

void TestDbgScope::syncRequestNeverTakenTimesOutAfterTenSeconds()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("nevertaken");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    factory.offerGaps = false;
    RecordingCaller page;
    QVERIFY(page.startTcpScopeThread(device) == false);  // kind -1 on Ethernet selects nothing
    QVERIFY(page.startScopeThread(device, 5, QStringLiteral("0")));

    DeviceBase::ErrorType error = DeviceBase::ERR_OK;
    DeviceBase::CommandBaseFrame reply;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(page.groupAndSendSync(device, udapRequest(0x41, 0x33), error, reply, AppendPrece, false, true),
             qint64(-1));
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(int(error), 3);
    QVERIFY2(elapsed >= 9900 && elapsed < 12500, qPrintable(QString::number(elapsed)));
    QCOMPARE(page.syncReplyEntryCount(), 0);
    QVERIFY(page.stopScopeThread(device, 5, QStringLiteral("0")));
    // Taken after its caller gave up: the late reply is dropped, not kept.
    QTRY_VERIFY(log->snapshot().contains(0x33));
    quietPeriod(100);
    QCOMPARE(page.syncReplyEntryCount(), 0);
}

void TestDbgScope::secondStartReusesThreadAndRereadsRates()
{
    const QString device = uniqueName("rates");
    bindSerialDevice(device, QStringLiteral("COM81"), QStringLiteral("/dev/null-velmora-none"), 57600, 1);
    auto description = projectDevice(device, QStringLiteral("vfd"), {{"CommunicationType", "0"}},
                                     {{"LowBaudrate", "9600"}, {"HighBaudrate", "750000"}});
    addToProject(description);

    RecordingCaller page;
    QVERIFY(page.startUartScopeThread(device));
    auto* acquisition = factory.created.last();
    // The device has a manager: its current rate is the low one.
    QCOMPARE(acquisition->getLowBaud(), 57600ul);
    QCOMPARE(acquisition->getHighBaud(), 750000ul);
    QTRY_COMPARE(acquisition->starts.load(), 1);
    QVERIFY(page.stopUartScopeThread(device));

    auto* store = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
    QVERIFY(store->modifyIdentifierValue(description, QString(), QStringLiteral("CommunicationSettingBaudrate"),
                                         QStringLiteral("HighBaudrate"), QStringLiteral("x12")));
    const int made = factory.created.size();
    QVERIFY(page.startUartScopeThread(device));
    QCOMPARE(factory.created.size(), made);
    QCOMPARE(factory.created.last(), acquisition);
    QTRY_COMPARE(acquisition->starts.load(), 2);
    QCOMPARE(acquisition->getHighBaud(), 0ul);  // not a number

    // Switching on again while it runs restarts it within a bounded time.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(page.startUartScopeThread(device));
    QVERIFY(timer.elapsed() < 3000);
    QTRY_COMPARE(acquisition->starts.load(), 3);
    QVERIFY(page.stopUartScopeThread(device));
}

void TestDbgScope::stopLeavesEveryLinkInNormalMode()
{
    const QString one = uniqueName("linkone");
    const QString two = uniqueName("linktwo");
    bindSerialDevice(one, QStringLiteral("COM82"), QStringLiteral("/dev/null-velmora-none"), 115200, 1);
    bindSerialDevice(two, QStringLiteral("COM83"), QStringLiteral("/dev/null-velmora-none"), 115200, 1);
    RecordingCaller page;
    QVERIFY(page.startUartScopeThread(one));
    QVERIFY(page.startUartScopeThread(two));
    QVERIFY(threadOf(one)->getIsHighSpeed());
    QVERIFY(threadOf(two)->getIsHighSpeed());
    QVERIFY(page.stopScopeThread(one, -1, QString()));
    QVERIFY(!threadOf(one)->getIsHighSpeed());
    QVERIFY(!threadOf(two)->getIsHighSpeed());
}

void TestDbgScope::clearingThreadsDuringRecordingIsSafe()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("teardown");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    RecordingCaller page;
    QVERIFY(page.startScopeThread(device, 2, QStringLiteral("1")));
    auto* acquisition = factory.created.last();
    QTRY_VERIFY(acquisition->gapsOffered.load() > 5);
    page.groupAndSend(device, udapRequest(0x41, 0x01), AppendBehind, false, true);
    factory.created.removeAll(acquisition);  // destroyed with its command thread
    QElapsedTimer timer;
    timer.start();
    controller()->clearAllThread();
    QVERIFY(timer.elapsed() < 7000);
    QVERIFY(controller()->allThreads().isEmpty());
    QVERIFY(!threadOf(device));
}

void TestDbgScope::udpScopeFramesReachTheScopeCaller()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("udpscope");
    bindLanDevice(device, sim.host(), 1);
    const quint16 port = freeUdpPort();
    auto* scope = CommController::sm_pScopeInstance->scopeThread();
    scope->setLocalPort(port);

    RecordingCaller page;
    QVERIFY(page.startUdpScopeThread(device));
    QTRY_VERIFY(scope->isRunning());
    const QByteArray datagram = DeviceSim::DeviceSimulator::scopeFrame(1, "aaaa")
        + DeviceSim::DeviceSimulator::scopeFrame(2, "bbbb") + DeviceSim::DeviceSimulator::scopeFrame(3, "cccc");
    // The socket binds on the scope thread: repeat until it listens.
    QElapsedTimer timer;
    timer.start();
    while (page.frames.isEmpty() && timer.elapsed() < 5000) {
        sim.sendScopeDatagram(QStringLiteral("127.0.0.1"), port, datagram);
        QTest::qWait(50);
    }
    QTRY_VERIFY(page.frames.size() >= 3);
    quietPeriod(100);  // let repeated datagrams still on the way land
    const int count = page.frames.size();
    QCOMPARE(count % 3, 0);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(quint16(page.frames.at(i).headWord), quint16(i));
        QCOMPARE(page.frames.at(i).frameType, 1u);
    }
    // The samples are the payload without its marker byte.
    QCOMPARE(page.frames.at(0).data.right(4), QByteArray("aaaa"));
    QVERIFY(page.stopUdpScopeThread(device));
    QVERIFY(!scope->isRunning());
}

void TestDbgScope::udpScopeDropsOtherHosts()
{
    DeviceSim::DeviceSimulator device127("127.0.0.1");
    DeviceSim::DeviceSimulator stranger("127.0.0.2");
    const QString device = uniqueName("udpfilter");
    bindLanDevice(device, device127.host(), 1);
    const quint16 port = freeUdpPort();
    auto* scope = CommController::sm_pScopeInstance->scopeThread();
    scope->setLocalPort(port);

    RecordingCaller page;
    QVERIFY(page.startUdpScopeThread(device));
    const QByteArray datagram = DeviceSim::DeviceSimulator::scopeFrame(1, "xx");
    QElapsedTimer timer;
    timer.start();
    while (page.frames.isEmpty() && timer.elapsed() < 5000) {
        device127.sendScopeDatagram(QStringLiteral("127.0.0.1"), port, datagram);
        QTest::qWait(50);
    }
    QVERIFY(!page.frames.isEmpty());
    quietPeriod(100);  // let repeated datagrams still on the way land
    const int fromDevice = page.frames.size();
    for (int i = 0; i < 5; ++i)
        QVERIFY(stranger.sendScopeDatagram(QStringLiteral("127.0.0.1"), port, datagram));
    quietPeriod(300);
    QCOMPARE(page.frames.size(), fromDevice);
    QVERIFY(page.stopUdpScopeThread(device));
}

void TestDbgScope::udpScopeSecondCallerTakesOver()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("udpcallers");
    bindLanDevice(device, sim.host(), 1);
    const quint16 port = freeUdpPort();
    auto* scope = CommController::sm_pScopeInstance->scopeThread();
    scope->setLocalPort(port);

    RecordingCaller first;
    RecordingCaller second;
    QVERIFY(first.startUdpScopeThread(device));
    QVERIFY(second.startUdpScopeThread(device));
    QVERIFY(first.stopUdpScopeThread(device));  // not the scope caller: nothing happens
    QVERIFY(scope->isRunning());
    QElapsedTimer timer;
    timer.start();
    while (second.frames.isEmpty() && timer.elapsed() < 5000) {
        sim.sendScopeDatagram(QStringLiteral("127.0.0.1"), port, DeviceSim::DeviceSimulator::scopeFrame(1, "zz"));
        QTest::qWait(50);
    }
    QVERIFY(!second.frames.isEmpty());
    QVERIFY(first.frames.isEmpty());
    QVERIFY(second.stopUdpScopeThread(device));
    QVERIFY(!scope->isRunning());
}

void TestDbgScope::broadcastScanReturnsAfterItsWindow()
{
    DeviceSim::DeviceSimulator sim;
    const quint16 responder = sim.startBroadcastResponder();
    QVERIFY(responder != 0);
    // Loopback stands in for the segment's broadcast address.
    DeviceManager::setBroadcastAddress(QHostAddress(QStringLiteral("127.0.0.1")));

    DeviceBase::ScanBaseStruct conf;
    conf.linkType = DeviceBase::LINK_LAN;
    conf.scanMode = DeviceBase::SCAN_UDP_BROADCAST;
    conf.modelType = DeviceBase::MODEL_SERVO;
    conf.lanInfo.broadcastPort = responder;
    conf.lanInfo.localAddress = QStringLiteral("127.0.0.1");
    conf.lanInfo.localPort = freeUdpPort();

    RecordingCaller dialog;
    QSignalSpy starts(controller(), &CommController::isStartScanDevice);
    QSignalSpy done(controller(), &CommController::scanDone);
    QElapsedTimer timer;
    timer.start();
    dialog.scanDevice(conf, false);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed >= 1950 && elapsed < 3500, qPrintable(QString::number(elapsed)));
    QCOMPARE(done.size(), 1);
    QTRY_COMPARE(dialog.scanDoneCount, 1);
    QCOMPARE(starts.size(), 2);
    QCOMPARE(starts.at(0).at(0).toBool(), true);
    QCOMPARE(starts.at(1).at(0).toBool(), false);
    QVERIFY(!dialog.discovered.isEmpty());
    QCOMPARE(QString::fromStdString(dialog.discovered.first().ipAddress), QStringLiteral("127.0.0.1"));
    // The broadcast socket is still open: starting the UDP scope thread
    // closes it on its own thread, and the scope stream works.
    static QAtomicInt crossThreadWarnings;
    crossThreadWarnings = 0;
    auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (text.contains(QLatin1String("thread"), Qt::CaseInsensitive))
            crossThreadWarnings.ref();
    });
    const quint16 scopePort = freeUdpPort();
    CommController::sm_pScopeInstance->scopeThread()->setLocalPort(scopePort);
    const QString device = uniqueName("afterscan");
    bindLanDevice(device, sim.host(), 1);
    QVERIFY(dialog.startUdpScopeThread(device));
    timer.restart();
    while (dialog.frames.isEmpty() && timer.elapsed() < 5000) {
        sim.sendScopeDatagram(QStringLiteral("127.0.0.1"), scopePort, DeviceSim::DeviceSimulator::scopeFrame(1, "ok"));
        QTest::qWait(50);
    }
    QVERIFY(dialog.stopUdpScopeThread(device));
    qInstallMessageHandler(previous);
    QVERIFY(!dialog.frames.isEmpty());
    QCOMPARE(int(crossThreadWarnings), 0);

    dialog.stopScanDevice();
    controller()->detachScanCaller(&dialog);
    QVERIFY(controller()->scanCaller() == nullptr);
    DeviceManager::setBroadcastAddress(QHostAddress(QHostAddress::Broadcast));
}

void TestDbgScope::serialScanRunsOnItsThread()
{
    DeviceSim::DeviceSimulator sim;
    const QString path = sim.openSerial();
    QVERIFY(!path.isEmpty());
    TarselMonitor::SerialPortMap::clearPortPaths();
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM90"), path);

    DeviceBase::ScanBaseStruct conf;
    conf.linkType = DeviceBase::LINK_UART;
    conf.modelType = DeviceBase::MODEL_SERVO;
    conf.uartInfo.baudRate = 115200;
    conf.uartInfo.startAddress = 1;
    conf.uartInfo.endAddress = 2;

    RecordingCaller dialog;
    QElapsedTimer timer;
    timer.start();
    dialog.scanDevice(conf, false);
    QVERIFY(timer.elapsed() < 500);  // the scan itself runs on the scan thread
    QTRY_COMPARE_WITH_TIMEOUT(dialog.scanDoneCount, 1, 15000);
    QCOMPARE(dialog.uartProgress.size(), 2);
    QCOMPARE(dialog.discovered.size(), 1);
    QCOMPARE(int(dialog.discovered.first().slaveAddress), 1);
    QVERIFY(!controller()->scanThread()->isScanning());
    controller()->detachScanCaller(&dialog);
    TarselMonitor::SerialPortMap::clearPortPaths();
}

void TestDbgScope::scanDoneWithoutCallerStillReportsTheEnd()
{
    RecordingCaller dialog;
    controller()->detachScanCaller(nullptr);  // does nothing
    QSignalSpy starts(controller(), &CommController::isStartScanDevice);
    emit controller()->scanDone();
    QTRY_COMPARE(starts.size(), 1);
    QCOMPARE(starts.at(0).at(0).toBool(), false);
    QCOMPARE(dialog.scanDoneCount, 0);
}

QTEST_MAIN(TestDbgScope)
#include "tst_dbgscope.moc"
