// The load estimation window and page against the simulated drive: the
// stop of a left-over run on going online, the register and
// serial-command start sequences, polling with one read in flight, the
// end states with the progress bar and the result take-over, faulty
// replies, stale replies after a stop, stop retries and the page's inputs.

#include "commissioningbench.h"

#include "autotunereadrequest.h"
#include "baseautotunesteppageview.h"
#include "commcontroller.h"
#include "haldenuimanager.h"
#include "joggraphicview.h"
#include "loadestimationfunctionview.h"
#include "loadestimationtuningpageview.h"
#include "log.h"
#include "logtext.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "quietperiod.h"

using namespace ZELStudio;
using namespace CommissioningFixture;
using DeviceSim::SimRegisterProcedure;
using DeviceSim::SimTextProcedure;

namespace {

const QString kSettings = QStringLiteral("LoadEstimationTuningSettingParameter");
const QString kStateSection = QStringLiteral("LoadEstimationStateParameter");

// A window made offline (so nothing is written yet), the drive's registers
// holding the description's values, then brought online as the framework
// does.
std::unique_ptr<LoadEstimationFunctionView> openWindow(Bench& bench, bool online = true)
{
    DbgTest::goOffline();
    auto view = bench.window<LoadEstimationFunctionView>();
    view->initLanguageText();
    DriveTest::fillStationFromSection(*bench.registers, bench.unit, *view, kSettings);
    bench.registers->setRegister(bench.unit, kServoStatusRegister, 1);
    if (online)
        DbgTest::goOnline();
    view->loadData();
    bench.registers->clearRequests();
    return view;
}

QList<qint64> timesOf(const QList<DeviceSim::SimStationRegisters::Request>& requests)
{
    QList<qint64> out;
    for (const auto& r : requests)
        out << r.atMs;
    return out;
}

QList<qint64> startWriteTimes(const Bench& bench)
{
    QList<qint64> out;
    for (const auto& r : bench.requests(6)) {
        if (DeviceSim::be16(r.data, 0) == kStartRegister)
            out << r.atMs;
    }
    return out;
}

// A window on the serial-command drive, made while the link is down so
// that nothing is read before the test's own steps.
std::unique_ptr<LoadEstimationFunctionView> openTextWindow(Bench& bench)
{
    DbgTest::goOffline();
    auto view = bench.window<LoadEstimationFunctionView>();
    DbgTest::goOnline();
    return view;
}

} // namespace

class TestLoadEstimationRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void onlineStopsALeftoverRun();
    void onlineOnTextDriveWritesNothing();
    void startRefusedByServoStatus();
    void registerRunSucceeds();
    void registerRunFails();
    void progressByState_data();
    void progressByState();
    void faultyReplyEndsTheRun();
    void statusErrorShownOnlyOnline();
    void stateDecimals();
    void pollSkipsWhileAReadIsPending();
    void slowStateReadIsAwaited();
    void failedReadAfterStopIsOnlyLogged();
    void stopRetriesFailedWrites();
    void closingDuringARunStopsTheDrive();
    void completionQueuedForAClosedWindowIsDropped();
    void textDriveAsksToSwitchInterface();
    void textDriveRunOffersTheResult();
    void profileTime_data();
    void profileTime();
    void editEqualToCacheSendsNothing();
    void userEditIsWritten();
    void wheelChangesNothing();
    void startRefusedWhenInputsCannotShowTheDrive();

private:
    QTemporaryDir m_logDir;
};

void TestLoadEstimationRun::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    static char name[] = "tst_devicefunction_loadestimationrun";
    ZELLogger::initLogger(name, m_logDir.path());
}

void TestLoadEstimationRun::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestLoadEstimationRun::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestLoadEstimationRun::onlineStopsALeftoverRun()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    DbgTest::goOffline();
    auto view = bench.window<LoadEstimationFunctionView>();
    DbgTest::goOnline();
    bench.registers->clearRequests();
    QSignalSpy stopped(view.get(), &LoadEstimationFunctionView::stopedLoadEstimation);
    view->loadData();
    QCOMPARE(bench.writesTo(kStartRegister), (QList<uint16_t>{3, 0}));
    const QList<qint64> at = startWriteTimes(bench);
    QVERIFY2(at.at(1) - at.at(0) >= 95, qPrintable(QString::number(at.at(1) - at.at(0))));
    QCOMPARE(stopped.count(), 1);
    auto* page = view->tuningPage();
    QVERIFY(page->startButton()->isEnabled());
    QVERIFY(!page->stopButton()->isEnabled());
}

void TestLoadEstimationRun::onlineOnTextDriveWritesNothing()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII));
    SimTextProcedure procedure(bench.sim.device(), "LEST", "LESTA");
    auto view = bench.window<LoadEstimationFunctionView>();
    QSignalSpy stopped(view.get(), &LoadEstimationFunctionView::stopedLoadEstimation);
    view->loadData();
    quietPeriod(200);
    QVERIFY(procedure.startWrites().isEmpty());
    QCOMPARE(stopped.count(), 0);
}

void TestLoadEstimationRun::startRefusedByServoStatus()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = openWindow(bench);
    bench.registers->setRegister(bench.unit, kServoStatusRegister, 0);
    QSignalSpy stopped(view.get(), &LoadEstimationFunctionView::stopedLoadEstimation);
    QSignalSpy started(view.get(), &LoadEstimationFunctionView::startedLoadEstimation);
    view->startLoadEstimation();
    QCOMPARE(prompts.texts(), QStringList{"The servo is in an unprepared state"});
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Error"));
    QVERIFY(bench.writesTo(kStartRegister).isEmpty());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(started.count(), 0);
    QVERIFY(!view->isRunActive());
}

void TestLoadEstimationRun::registerRunSucceeds()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({4, 4, 16});
    bench.registers->setRegister(bench.unit, kResultRegister, 1234);
    auto view = openWindow(bench);
    auto* page = view->tuningPage();
    QSignalSpy parameter(view.get(), &LoadEstimationFunctionView::updateLoadEstimationParameterSignal);
    QSignalSpy stopped(view.get(), &LoadEstimationFunctionView::stopedLoadEstimation);

    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!parameter.isEmpty() && parameter.last().first().toString() == "0", 10000);

    QCOMPARE(bench.writesTo(kStartRegister), (QList<uint16_t>{1, 2, 4, 3, 0}));
    const QList<qint64> writes = startWriteTimes(bench);
    QVERIFY(writes.at(1) - writes.at(0) >= 95);
    QVERIFY(writes.at(2) - writes.at(1) >= 95);
    QVERIFY(writes.at(4) - writes.at(3) >= 95);
    const QList<qint64> reads = timesOf(bench.readsOf(kStateRegister));
    QCOMPARE(reads.size(), 3);
    // The first poll follows the last start write at once, then every 200 ms.
    QVERIFY2(reads.at(0) - writes.at(2) < 190, qPrintable(QString::number(reads.at(0) - writes.at(2))));
    QVERIFY(reads.at(1) - reads.at(0) >= 150);
    QVERIFY(reads.at(2) - reads.at(1) >= 150);
    QVERIFY(bench.readsOf(kStateRegister).first().data.endsWith(QByteArray::fromHex("0001")));

    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(view->getParameterValue(kSettings, "LoadEstimationComplete"), QStringLiteral("1"));
    QCOMPARE(view->getParameterValue(kStateSection, "LoadEstimationParam"), QStringLiteral("12.34"));
    QCOMPARE(page->input(LoadEstimationTuningPageView::Ratio)->value(), 12.34);
    QCOMPARE(view->getParameterValue(kSettings, "MotorLoadInertiaRatio"), QStringLiteral("12.34"));
    // Register drives take the ratio into the cache only.
    QVERIFY(bench.writesTo(0x3206).isEmpty());
    QCOMPARE(page->progressBar()->value(), 100);
    QCOMPARE(page->resultLabel()->text(), QStringLiteral("12.34"));
    QCOMPARE(page->stateLabel()->text(), QStringLiteral("16 [Done]"));
    QVERIFY(page->startButton()->isEnabled());
    QVERIFY(!view->isRunActive());
    QVERIFY(!view->loadEstimationTimer()->isActive());
}

void TestLoadEstimationRun::registerRunFails()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({4, 17});
    auto view = openWindow(bench);
    auto* page = view->tuningPage();
    view->startLoadEstimation();
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts(), QStringList{"Load estimation failed"}, 15000);
    QCOMPARE(bench.writesTo(kStartRegister), (QList<uint16_t>{1, 2, 4, 3, 0}));
    QCOMPARE(page->progressBar()->value(), 100);
    const QString red = HaldenUIManager::instance()->getColorValue("MAIN_RED_COLOR");
    QVERIFY(!red.isEmpty());
    QVERIFY(page->progressBar()->styleSheet().contains(red));
    QCOMPARE(page->resultLabel()->text(), QStringLiteral("--"));
    QVERIFY(bench.readsOf(kResultRegister).isEmpty());
}

void TestLoadEstimationRun::progressByState_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("progress");
    QTest::newRow("register start") << "LE-SERVO" << QList<int>{1} << 5;
    QTest::newRow("register second step") << "LE-SERVO" << QList<int>{1, 2} << 10;
    QTest::newRow("register running") << "LE-SERVO" << QList<int>{1, 2, 4, 4} << 20;
    QTest::newRow("register running stops at 95") << "LE-SERVO" << QVector<int>(30, 4).toList() << 95;
    QTest::newRow("register others change nothing") << "LE-SERVO" << QList<int>{1, 2, 3, 5, 15, 0, -1} << 10;
    QTest::newRow("register done") << "LE-SERVO" << QList<int>{1, 16} << 100;
    QTest::newRow("register failed") << "LE-SERVO" << QList<int>{1, 17} << 100;
    QTest::newRow("text running") << "LE-SERVO-LC" << QList<int>{1, 1, 1} << 15;
    QTest::newRow("text failed") << "LE-SERVO-LC" << QList<int>{1, 3} << 100;
    QTest::newRow("text others change nothing") << "LE-SERVO-LC" << QList<int>{1, 0, 7} << 5;
}

void TestLoadEstimationRun::progressByState()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, states);
    QFETCH(int, progress);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath(model)));
    DbgTest::goOffline();
    auto view = bench.window<LoadEstimationFunctionView>();
    auto* page = view->tuningPage();
    for (int state : states) {
        view->modifyParameterValue(kStateSection, "LoadEstimationState", QString::number(state));
        emit view->updateLoadEstimationStateSignal();
    }
    QCOMPARE(page->progressBar()->value(), progress);
}

void TestLoadEstimationRun::faultyReplyEndsTheRun()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({4});
    procedure->setStateReplyDelay(250);
    auto view = openWindow(bench);
    view->startLoadEstimation();
    QTRY_VERIFY_WITH_TIMEOUT(view->outstandingPoll() != -1, 10000);
    // The link checks byte counts itself; the reply is handed in as the
    // dispatch would hand a frame whose count announces 4 bytes before 3.
    DeviceBase::CommandBaseFrame reply;
    reply.commandCode = 3;
    reply.tcpFunction = 3;
    reply.data = QByteArray::fromHex("04000102");
    view->handleData(DeviceBase::ERR_OK, view->outstandingPoll(), reply);
    QVERIFY(!view->isRunActive());
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts(), QStringList{"Load estimation status error"}, 15000);
    QTRY_VERIFY2_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path())
                                  .contains(QStringLiteral("负载估测异步读取失败,返回数据有误,功能码[28]")),
                              qPrintable(VelmoraTest::logText(m_logDir.path()).right(600)), 5000);
    QCOMPARE(bench.writesTo(kStartRegister), (QList<uint16_t>{1, 2, 4, 3, 0}));
}

void TestLoadEstimationRun::statusErrorShownOnlyOnline()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = openWindow(bench);
    DbgTest::goOffline();
    view->onCompleteLoadEstimation(QStringLiteral("Load estimation status error"));
    QVERIFY(prompts.shown.isEmpty());
    DbgTest::goOnline();
    view->onCompleteLoadEstimation(QStringLiteral("Load estimation status error"));
    QCOMPARE(prompts.texts(), QStringList{"Load estimation status error"});
}

void TestLoadEstimationRun::stateDecimals()
{
    Bench bench;
    const QString path = bench.variant(
        "LE-SERVO", {{R"(<address Modbus="0x3300"/><StringByteSize ByteSize="2"/>)",
                      R"(<address Modbus="0x3300"/><StringByteSize ByteSize="2"/><DataConvertor DecimalPoint="2"/>)"}});
    QVERIFY(bench.overTcp(path));
    auto procedure = bench.loadEstimation({1234});
    auto view = openWindow(bench);
    view->startLoadEstimation();
    QTRY_COMPARE_WITH_TIMEOUT(view->getParameterValue(kStateSection, "LoadEstimationState"), QStringLiteral("12.34"),
                              10000);
    // Not an end state: polling goes on.
    QVERIFY(view->isRunActive());
    view->stopLoadEstimation();
}

void TestLoadEstimationRun::pollSkipsWhileAReadIsPending()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({4});
    procedure->setStateReplyDelay(250);
    auto view = openWindow(bench);
    view->startLoadEstimation();
    QTRY_VERIFY_WITH_TIMEOUT(view->outstandingPoll() != -1, 10000);
    const qint64 first = view->outstandingPoll();
    // Two more ticks before the reply can be handled (it comes through
    // the event loop): neither queues a read.
    for (int tick = 0; tick < 2; ++tick) {
        QVERIFY(QMetaObject::invokeMethod(view.get(), "onLoadEstimationTimeOut", Qt::DirectConnection));
        QCOMPARE(view->outstandingPoll(), first);
    }
    QVERIFY(view->loadEstimationTimer()->isActive());
    // Once answered, the next tick reads again.
    QTRY_COMPARE_WITH_TIMEOUT(view->outstandingPoll(), qint64(-1), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(view->outstandingPoll() != -1 && view->outstandingPoll() != first, 10000);
    view->stopLoadEstimation();
    QCOMPARE(procedure->stateReads(), bench.readsOf(kStateRegister).size());
    QVERIFY(bench.readsOf(kStateRegister).size() <= 3);
    QVERIFY(prompts.shown.isEmpty());
}

// Reads of another register queued on the drive's link by a second caller
// (as another page of the device would), each answered by the busy drive
// after its reply delay.
class OtherReads : public ZELDebugger::GroupUnpackBase
{
public:
    ~OtherReads() override { waitCommandQuit(); }
    void handleData(DeviceBase::ErrorType error, qint64, const DeviceBase::CommandBaseFrame&) override
    {
        ++(error == DeviceBase::ERR_OK ? answered : failed);
    }
    void queue(const QString& device, quint8 station, int count)
    {
        for (int i = 0; i < count; ++i)
            groupAndSend(device,
                         buildAutoTuneReadFrame(getDeviceInfo(device), station,
                                                QByteArray::fromHex("01") + char(i), QByteArray::fromHex("0001")),
                         ZELDebugger::AppendPrece, false, true);
    }
    int answered = 0;
    int failed = 0;
};

// The state read waits about 5 s behind other reads on the link, well
// within the link's own time-outs: the window waits for its answer instead
// of asking again, and the run ends with the drive's result.
void TestLoadEstimationRun::slowStateReadIsAwaited()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({16});
    bench.registers->setRegister(bench.unit, kResultRegister, 1234);
    auto view = openWindow(bench);
    auto* page = view->tuningPage();
    QSignalSpy stopped(view.get(), &LoadEstimationFunctionView::stopedLoadEstimation);
    view->startLoadEstimation();
    // Queued before the first tick of the state poll, which comes from the
    // event loop: 34 reads of 150 ms each stand in front of the state read.
    OtherReads others;
    bench.sim.device().setReplyDelay(150);
    QElapsedTimer waited;
    waited.start();
    others.queue(bench.device, bench.unit, 34);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 40000);
    QVERIFY2(waited.elapsed() >= 4500, qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(others.answered, 34);
    QCOMPARE(bench.readsOf(kStateRegister).size(), 1);
    QCOMPARE(procedure->stateReads(), 1);
    QCOMPARE(page->resultLabel()->text(), QStringLiteral("12.34"));
    QCOMPARE(page->progressBar()->value(), 100);
    QVERIFY(prompts.shown.isEmpty());
}

void TestLoadEstimationRun::failedReadAfterStopIsOnlyLogged()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({4});
    procedure->setStateReadFails(true);
    procedure->setStateReplyDelay(400);
    auto view = openWindow(bench);
    QSignalSpy stopped(view.get(), &LoadEstimationFunctionView::stopedLoadEstimation);
    view->startLoadEstimation();
    QTRY_VERIFY_WITH_TIMEOUT(view->outstandingPoll() != -1, 10000);
    view->stopLoadEstimation();
    QCOMPARE(stopped.count(), 1);
    // The failed reply of the stopped run arrives now.
    quietPeriod(900);
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(bench.writesTo(kStartRegister), (QList<uint16_t>{1, 2, 4, 3, 0}));
}

void TestLoadEstimationRun::stopRetriesFailedWrites()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({4});
    auto view = openWindow(bench);
    view->startLoadEstimation();
    QVERIFY(view->isRunActive());
    procedure->setRefusedStartValues({3, 0});
    view->stopLoadEstimation();
    QCOMPARE(bench.writesTo(kStartRegister), (QList<uint16_t>{1, 2, 4, 3, 3, 3, 0, 0, 0}));
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Error"));
    QVERIFY(prompts.shown.first().text.startsWith("The drive did not accept the stop of the load estimation"));
}

void TestLoadEstimationRun::closingDuringARunStopsTheDrive()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({4});
    auto view = openWindow(bench);
    view->startLoadEstimation();
    QTRY_VERIFY_WITH_TIMEOUT(procedure->stateReads() >= 1, 10000);
    view.reset();
    QCOMPARE(bench.writesTo(kStartRegister), (QList<uint16_t>{1, 2, 4, 3, 0}));
    const int reads = bench.readsOf(kStateRegister).size();
    quietPeriod(500);
    QCOMPARE(bench.readsOf(kStateRegister).size(), reads);
}

void TestLoadEstimationRun::completionQueuedForAClosedWindowIsDropped()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({4});
    auto view = openWindow(bench);
    view->startLoadEstimation();
    QVERIFY(view->isRunActive());
    // The drive reports the end; the completion is queued behind this call.
    view->updateMonitorData(LoadEstimationFunctionView::kRequestTag, QStringLiteral("17"));
    QVERIFY(!view->isRunActive());
    view.reset();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(prompts.shown.isEmpty());
    // The end disabled nothing yet; closing after the end sends no stop.
    QCOMPARE(bench.writesTo(kStartRegister), (QList<uint16_t>{1, 2, 4}));
}

void TestLoadEstimationRun::textDriveAsksToSwitchInterface()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII));
    SimTextProcedure procedure(bench.sim.device(), "LEST", "LESTA");
    auto modes = recordTextSetting(bench.sim.device(), "COMMODE", "1");
    auto view = openTextWindow(bench);
    QSignalSpy stopped(view.get(), &LoadEstimationFunctionView::stopedLoadEstimation);
    prompts.answers << QMessageBox::No;
    view->startLoadEstimation();
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Warning"));
    QCOMPARE(prompts.shown.first().text,
             QStringLiteral("Load estimation requires switching to serial command interface mode\uFF0Cdo you want to "
                            "continue?"));
    QCOMPARE(stopped.count(), 1);
    QVERIFY(procedure.startWrites().isEmpty());
    QCOMPARE(*modes, (QList<QByteArray>{"COMMODE"}));

    prompts.answers << QMessageBox::Yes;
    view->startLoadEstimation();
    QCOMPARE(modes->last(), QByteArray("COMMODE 0"));
    QCOMPARE(procedure.startWrites(), (QList<QByteArray>{"1"}));
    QVERIFY(view->isRunActive());
    view->stopLoadEstimation();
    QCOMPARE(procedure.startWrites(), (QList<QByteArray>{"1", "0"}));
}

void TestLoadEstimationRun::textDriveRunOffersTheResult()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII));
    SimTextProcedure procedure(bench.sim.device(), "LEST", "LESTA");
    procedure.setSequence("1", {"1", "1", "6"});
    bench.sim.device().setTextReply("COMMODE", "0");
    bench.sim.device().setTextReply("LERES", "3.5");
    auto ratioWrites = recordTextSetting(bench.sim.device(), "INER", "1.00");
    auto view = openTextWindow(bench);
    QSignalSpy stopped(view.get(), &LoadEstimationFunctionView::stopedLoadEstimation);
    prompts.answers << QMessageBox::Yes;
    ratioWrites->clear();
    view->startLoadEstimation();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.shown.size(), 1, 10000);
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Tips"));
    QVERIFY2(prompts.shown.first().text.contains("3.5"), qPrintable(prompts.shown.first().text));
    QVERIFY(prompts.shown.first().text.startsWith("Load estimation successful\n"));
    QCOMPARE(procedure.startWrites(), (QList<QByteArray>{"1", "0"}));
    QTRY_VERIFY_WITH_TIMEOUT(!ratioWrites->isEmpty(), 5000);
    QVERIFY2(ratioWrites->last().startsWith("INER 3.5"), ratioWrites->last().constData());
    QCOMPARE(view->tuningPage()->progressBar()->value(), 100);
}

void TestLoadEstimationRun::profileTime_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("acceleration");
    QTest::addColumn<double>("time");
    QTest::newRow("register: A times V") << "LE-SERVO" << 200.0 << 200.0;
    QTest::newRow("register: zero acceleration time") << "LE-SERVO" << 0.0 << 0.0;
    QTest::newRow("serial-command: V over A") << "LE-SERVO-LC" << 200.0 << 5000.0;
    QTest::newRow("serial-command: zero acceleration") << "LE-SERVO-LC" << 0.0 << -1.0;
}

void TestLoadEstimationRun::profileTime()
{
    PromptRecorder prompts;
    QFETCH(QString, model);
    QFETCH(double, acceleration);
    QFETCH(double, time);
    Bench bench;
    const bool text = model.endsWith("-LC");
    QVERIFY(bench.overTcp(fixturePath(model), text ? 0 : 1, text ? DeviceBase::MODBUS_ASCII : DeviceBase::MODBUS_TCP));
    // The drive takes every write of the two inputs.
    for (const QByteArray word : {QByteArray("LEVEL"), QByteArray("LEACC")})
        recordTextSetting(bench.sim.device(), word, "0");
    auto view = openWindow(bench);
    auto* page = view->tuningPage();
    page->input(LoadEstimationTuningPageView::MaxVel)->setValue(1000);
    emit page->input(LoadEstimationTuningPageView::MaxVel)->editingFinished();
    page->input(LoadEstimationTuningPageView::AcceTime)->setValue(acceleration + 1);
    emit page->input(LoadEstimationTuningPageView::AcceTime)->editingFinished();
    page->input(LoadEstimationTuningPageView::AcceTime)->setValue(acceleration);
    emit page->input(LoadEstimationTuningPageView::AcceTime)->editingFinished();
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(page->profileAccelerationTime(), time);
    // No profile without an acceleration; no division by zero either.
    JogGraphicView* plot = page->graphicView();
    const bool drawn = plot->graphCount() > 0 && !plot->graph(0)->data()->isEmpty();
    QCOMPARE(drawn, time > 0);
}

void TestLoadEstimationRun::editEqualToCacheSendsNothing()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = openWindow(bench);
    auto* ratio = view->tuningPage()->input(LoadEstimationTuningPageView::Ratio);
    ratio->setValue(1.001);   // 1.00 at the input's two decimals
    emit ratio->editingFinished();
    quietPeriod(200);
    QVERIFY(bench.requests(6).isEmpty());
    QVERIFY(bench.requests(16).isEmpty());
    QVERIFY(prompts.shown.isEmpty());
}

void TestLoadEstimationRun::userEditIsWritten()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = openWindow(bench);
    auto* page = view->tuningPage();
    auto* ratio = page->input(LoadEstimationTuningPageView::Ratio);
    ratio->setValue(2.5);
    emit ratio->editingFinished();
    QCOMPARE(bench.registers->registerValue(bench.unit, 0x3206), uint16_t(250));
    QCOMPARE(view->getParameterValue(kSettings, "MotorLoadInertiaRatio"), QStringLiteral("2.50"));
    page->modeCombo()->setCurrentIndex(2);
    emit page->modeCombo()->activated(2);
    QCOMPARE(bench.registers->registerValue(bench.unit, 0x3200), uint16_t(2));
}

void TestLoadEstimationRun::wheelChangesNothing()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = openWindow(bench);
    auto* page = view->tuningPage();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const int index = page->modeCombo()->currentIndex();
    const double ratio = page->input(LoadEstimationTuningPageView::Ratio)->value();
    for (QWidget* target : {static_cast<QWidget*>(page->modeCombo()),
                            static_cast<QWidget*>(page->input(LoadEstimationTuningPageView::Ratio))}) {
        const QPoint centre(target->width() / 2, target->height() / 2);
        QWheelEvent wheel(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }
    QCOMPARE(page->modeCombo()->currentIndex(), index);
    QCOMPARE(page->input(LoadEstimationTuningPageView::Ratio)->value(), ratio);
    quietPeriod(100);
    QVERIFY(bench.requests(6).isEmpty());
}

void TestLoadEstimationRun::startRefusedWhenInputsCannotShowTheDrive()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto procedure = bench.loadEstimation({4});
    auto view = openWindow(bench);
    // Above the description's maximum of 3000 rpm.
    bench.registers->setRegister(bench.unit, 0x3202, 5000);
    QTest::mouseClick(view->tuningPage()->startButton(), Qt::LeftButton);
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY(prompts.shown.first().text.contains("LoadEstimationMaxSpeed"));
    QVERIFY(bench.requests(6).isEmpty());
    QVERIFY(view->tuningPage()->startButton()->isEnabled());
    QVERIFY(!view->isRunActive());
}

QTEST_MAIN(TestLoadEstimationRun)
#include "tst_loadestimationrun.moc"
