// The second-generation auto-tune wizard against the simulated servo, on
// registers and on text commands: a run from its preconditions to its end,
// the poll cycle (state, then seven monitor values, the next cycle 200 ms
// after the last answer), value decoding, faulty and late answers, the
// stop paths, the lost link and the download of the tuned values.

#include "autotunewizardbench.h"

#include "autotunefunctionview1.h"
#include "baseautotunesteppageview.h"
#include "boxwatcher.h"
#include "commcontroller.h"
#include "log.h"
#include "logtext.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "quietperiod.h"

using namespace ZELStudio;
using namespace AutoTuneWizard;

namespace {

const QString kStart = QStringLiteral("AutoTuneStartParameter");
const QString kState = QStringLiteral("AutoTuneStateParameter");
const QString kMonitor = QStringLiteral("AutoTuneParameterMonitorListParameter");
const QString kShowList = QStringLiteral("ShowAutoTuneParameterList");

// A page that refuses to be left forward.
class RefusingPage : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    using BaseAutoTuneStepPageView::BaseAutoTuneStepPageView;
    void loadData() override {}
    bool isCanContinueExec() override { return false; }
};

// The wizard with one of its steps answered by a refusing page.
class RefusingWizard : public AutoTuneFunctionView1
{
    Q_OBJECT
public:
    using AutoTuneFunctionView1::AutoTuneFunctionView1;
    void refuseAt(int index) { m_listPageView[index] = new RefusingPage(this); }
};

// The wizard as the framework brings it up on a live link.
std::unique_ptr<AutoTuneFunctionView1> openWizard(Bench& bench)
{
    auto view = bench.window<AutoTuneFunctionView1>();
    view->initLanguageText();
    view->loadData();
    bench.registers->clearRequests();
    return view;
}

QStringList boxTexts(const BoxWatcher& boxes)
{
    QStringList out;
    for (const ShownBox& box : boxes.boxes)
        out << box.title + QStringLiteral(": ") + box.text;
    return out;
}

// The text drive's answers to the monitor words and the tuned copies.
void answerTextMonitors(DeviceSim::SimDevice& device)
{
    for (const char* word : {"ATITER", "ATCUR", "ATJL", "ATKP", "ATKV", "ATKI", "ATLPF", "BC1", "BC2", "BC3", "AC1",
                             "AC2", "AC3"})
        device.setTextReply(word, "7");
}

} // namespace

class TestAutoTuneWizard1 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void registerRun_data();
    void registerRun();
    void textRun_data();
    void textRun();
    void tunedCopiesFollowTheMode_data();
    void tunedCopiesFollowTheMode();
    void servoNotReadyWritesNothing();
    void busInterfaceAsksFirst();
    void pollCycle();
    void pollStaysFlatWhenTheDriveIsSlow();
    void monitorValueDecoded();
    void malformedStatusReplyEndsTheRun();
    void silentDriveEndsTheRun();
    void statusWithoutAddressRefusesTheStart();
    void stateAfterStopIsDropped();
    void goingOnlineStopsARegisterRun();
    void textRunResumesAfterTheLinkReturns();
    void closingTheWindowStopsTheDrive();
    void downloadWritesOneIdentifier();
    void nextAndDownloadAskThePage();

private:
    QTemporaryDir m_logDir;
};

void TestAutoTuneWizard1::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    static char name[] = "tst_devicefunction_autotunewizard1";
    ZELLogger::initLogger(name, m_logDir.path());
}

void TestAutoTuneWizard1::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestAutoTuneWizard1::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestAutoTuneWizard1::registerRun_data()
{
    QTest::addColumn<QVector<uint16_t>>("states");
    QTest::addColumn<bool>("stateReadFails");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("listFlag");
    QTest::newRow("3 then 5") << QVector<uint16_t>{1, 2, 3, 5} << false << "" << "1";
    QTest::newRow("4") << QVector<uint16_t>{3, 4} << false << "Error: Auto tune failed" << "0";
    QTest::newRow("state read fails") << QVector<uint16_t>{3} << true << "Error: Auto tune status error" << "0";
}

void TestAutoTuneWizard1::registerRun()
{
    QFETCH(QVector<uint16_t>, states);
    QFETCH(bool, stateReadFails);
    QFETCH(QString, box);
    QFETCH(QString, listFlag);
    BoxWatcher boxes;
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning(states);
    tuning->setStateReadFails(stateReadFails);
    auto view = openWizard(bench);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    QSignalSpy tuned(view.get(), &BaseAutoTuneFunctionView::updateAutoTuneParameterSignal);
    emit view->pageViews().at(2)->startAutoTune();
    QVERIFY(view->isRunning() || stateReadFails);
    // The before-copy was read before the start.
    QVERIFY(!bench.readsOf(0x5010).isEmpty());
    QCOMPARE(tuned.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 20000);
    QVERIFY(!view->isRunning());
    QCOMPARE(tuning->startWrites(), (QVector<uint16_t>{0, 1, 0}));
    QCOMPARE(view->getParameterValue(kStart, kShowList), listFlag);
    if (box.isEmpty()) {
        // The after-copy is read and the pages told.
        QTRY_COMPARE_WITH_TIMEOUT(tuned.count(), 2, 10000);
        QVERIFY(!bench.readsOf(0x5011).isEmpty());
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts()));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(boxTexts(boxes), QStringList{box}, 10000);
        QVERIFY(bench.readsOf(0x5011).isEmpty());
        QCOMPARE(tuned.count(), 1);
    }
    if (stateReadFails)
        QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("功能码[19]")),
                                 5000);
    const int reads = bench.readsOf(kStateRegister).size();
    quietPeriod(500);
    QCOMPARE(bench.readsOf(kStateRegister).size(), reads);
}

void TestAutoTuneWizard1::textRun_data()
{
    QTest::addColumn<QList<QByteArray>>("states");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("box");
    QTest::newRow("tune done in lower case") << QList<QByteArray>{"TUNE PERFORMING", "tune done"} << true << "";
    QTest::newRow("tune abort with words")
        << QList<QByteArray>{"TUNE PERFORMING", "TUNE ABORT xyz"} << true << "Error: Auto tune failed";
    QTest::newRow("not active goes on") << QList<QByteArray>{"NOT ACTIVE", "TUNE PERFORMING"} << false << "";
    // Done means the whole text: one that only begins with it goes on.
    QTest::newRow("tune done and more goes on") << QList<QByteArray>{"TUNE DONE AGAIN"} << false << "";
}

void TestAutoTuneWizard1::textRun()
{
    QFETCH(QList<QByteArray>, states);
    QFETCH(bool, ends);
    QFETCH(QString, box);
    BoxWatcher boxes;
    Bench bench;
    QVERIFY(bench.overText());
    answerTextMonitors(bench.sim.device());
    auto modes = recordTextSetting(bench.sim.device(), "COMMODE", "0");
    auto pcmd = recordTextSetting(bench.sim.device(), "PCMD", "0");
    auto halts = recordTextSetting(bench.sim.device(), "ATHALT", "");
    auto tuning = bench.textTuning(states);
    auto view = openWizard(bench);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    emit view->pageViews().at(2)->startAutoTune();
    // Interface 0: no question; "PCMDType" 1 went down before the start.
    QCOMPARE(*pcmd, (QList<QByteArray>{"PCMD 1"}));
    QCOMPARE(tuning->startWrites(), (QList<QByteArray>{"1"}));
    QVERIFY(view->isRunning());
    if (ends) {
        QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 20000);
        QCOMPARE(*halts, (QList<QByteArray>{"ATHALT 1"}));
        if (box.isEmpty()) {
            QCOMPARE(view->getParameterValue(kStart, kShowList), QStringLiteral("1"));
            quietPeriod(300);
            QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts()));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(boxTexts(boxes), QStringList{box}, 10000);
        }
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(tuning->stateReads() >= 4, 20000);
        QVERIFY(view->isRunning());
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(view->getParameterValue(kState, QStringLiteral("AutoTuneStatus")),
                 QString::fromLatin1(states.last()));
        emit view->pageViews().at(2)->stopAutoTune();
        QCOMPARE(*halts, (QList<QByteArray>{"ATHALT 1"}));
    }
}

void TestAutoTuneWizard1::tunedCopiesFollowTheMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("fineTuning");
    QTest::newRow("mode 0") << "0" << false;
    QTest::newRow("mode 1") << "1" << true;
}

void TestAutoTuneWizard1::tunedCopiesFollowTheMode()
{
    QFETCH(QString, mode);
    QFETCH(bool, fineTuning);
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({5});
    auto view = openWizard(bench);
    QVERIFY(view->modifyParameterValue(QStringLiteral("AutoTuneParameterSettingParameter"),
                                       QStringLiteral("AutoTuneModeSelection"), mode));
    QSignalSpy tuned(view.get(), &BaseAutoTuneFunctionView::updateAutoTuneParameterSignal);
    emit view->pageViews().at(2)->startAutoTune();
    QTRY_COMPARE_WITH_TIMEOUT(tuned.count(), 2, 20000);
    QCOMPARE(tuned.at(0).at(0).toString(), mode);
    QCOMPARE(tuned.at(1).at(0).toString(), mode);
    // The fine-tuning list is copied before and after only in mode 1.
    QCOMPARE(bench.readsOf(0x5080).size(), fineTuning ? 1 : 0);
    QCOMPARE(bench.readsOf(0x5081).size(), fineTuning ? 1 : 0);
    QCOMPARE(bench.readsOf(0x5010).size(), 1);
    QCOMPARE(bench.readsOf(0x5011).size(), 1);
}

void TestAutoTuneWizard1::servoNotReadyWritesNothing()
{
    BoxWatcher boxes;
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({5});
    auto view = openWizard(bench);
    bench.registers->setRegister(bench.unit, kServoStatusRegister, 0);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    emit view->pageViews().at(2)->startAutoTune();
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!view->isRunning());
    QCOMPARE(bench.writeCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(boxTexts(boxes), QStringList{"Error: The servo is in an unprepared state"}, 10000);
}

void TestAutoTuneWizard1::busInterfaceAsksFirst()
{
    BoxWatcher boxes;
    Bench bench;
    QVERIFY(bench.overText());
    answerTextMonitors(bench.sim.device());
    auto modes = recordTextSetting(bench.sim.device(), "COMMODE", "1");
    auto pcmd = recordTextSetting(bench.sim.device(), "PCMD", "0");
    recordTextSetting(bench.sim.device(), "ATHALT", "");
    auto tuning = bench.textTuning({"TUNE PERFORMING"});
    auto view = openWizard(bench);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);

    boxes.answers << QMessageBox::No;
    emit view->pageViews().at(2)->startAutoTune();
    QCOMPARE(boxTexts(boxes),
             QStringList{QStringLiteral("Warning: Auto-tuning requires switching to serial command interface "
                                        "mode\uFF0Cdo you want to continue?")});
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(*modes, (QList<QByteArray>{"COMMODE"}));
    QVERIFY(pcmd->isEmpty());
    QVERIFY(tuning->startWrites().isEmpty());

    boxes.answers << QMessageBox::Yes;
    emit view->pageViews().at(2)->startAutoTune();
    QCOMPARE(modes->last(), QByteArray("COMMODE 0"));
    QCOMPARE(*pcmd, (QList<QByteArray>{"PCMD 1"}));
    QCOMPARE(tuning->startWrites(), (QList<QByteArray>{"1"}));
    QVERIFY(view->isRunning());
    emit view->pageViews().at(2)->stopAutoTune();
}

void TestAutoTuneWizard1::pollCycle()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1, 2, 3, 3, 5});
    auto view = openWizard(bench);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    emit view->pageViews().at(2)->startAutoTune();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 20000);
    quietPeriod(300);   // the last cycle's monitor answers

    const auto startWrite = bench.writesTo(kStartRegister);
    QCOMPARE(startWrite.first(), uint16_t(1));
    qint64 started = 0;
    for (const auto& r : bench.requests(6))
        if (DeviceSim::be16(r.data, 0) == kStartRegister && DeviceSim::be16(r.data, 2) == 1)
            started = r.atMs;
    const auto states = bench.readsOf(kStateRegister);
    QCOMPARE(states.size(), 5);
    // The first state read follows the start at once.
    QVERIFY2(states.first().atMs - started < 150, qPrintable(QString::number(states.first().atMs - started)));
    // Each answer brings the seven monitor reads, one after another.
    const QList<uint16_t> monitors{0x6001, 0x6002, 0x6010, 0x6011, 0x6012, 0x6013, 0x6014};
    for (uint16_t address : monitors)
        QCOMPARE(bench.readsOf(address).size(), 5);
    // The next state read comes 200 ms after the cycle's last answer.
    for (int i = 1; i < states.size(); ++i) {
        qint64 lastMonitor = 0;
        for (uint16_t address : monitors)
            lastMonitor = std::max(lastMonitor, bench.readsOf(address).at(i - 1).atMs);
        QVERIFY(lastMonitor > states.at(i - 1).atMs);
        QVERIFY2(states.at(i).atMs - lastMonitor >= 190,
                 qPrintable(QStringLiteral("cycle %1: %2 ms").arg(i).arg(states.at(i).atMs - lastMonitor)));
    }
}

void TestAutoTuneWizard1::pollStaysFlatWhenTheDriveIsSlow()
{
    // Every answer takes 60 ms: a cycle of eight reads takes about 480 ms,
    // far more than the 200 ms period. Nothing may pile up.
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1});
    auto view = openWizard(bench);
    bench.sim.device().setReplyDelay(60);
    emit view->pageViews().at(2)->startAutoTune();
    // The reads in flight, sampled every 5 ms over three seconds.
    int most = 0;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&most, &view] { most = std::max(most, view->cycleInFlight()); });
    sampler.start(5);
    quietPeriod(3000);
    sampler.stop();
    QVERIFY2(most <= 8, qPrintable(QString::number(most)));
    const auto states = bench.readsOf(kStateRegister);
    QVERIFY(states.size() >= 2);
    for (int i = 1; i < states.size(); ++i)
        QVERIFY(states.at(i).atMs - states.at(i - 1).atMs >= 200 + 7 * 50);
    emit view->pageViews().at(2)->stopAutoTune();
    bench.sim.device().setReplyDelay(0);
}

void TestAutoTuneWizard1::monitorValueDecoded()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1});
    // "std:INT" with two decimals: 0x04D2 is 12.34.
    bench.registers->setRegister(bench.unit, kInertiaRegister, 0x04D2);
    auto view = openWizard(bench);
    emit view->pageViews().at(2)->startAutoTune();
    QTRY_COMPARE_WITH_TIMEOUT(view->getParameterValue(kMonitor, QStringLiteral("MotorLoadInertiaRatio")),
                              QStringLiteral("12.34"), 10000);
    emit view->pageViews().at(2)->stopAutoTune();
}

void TestAutoTuneWizard1::malformedStatusReplyEndsTheRun()
{
    BoxWatcher boxes;
    Bench bench;
    QVERIFY(bench.overTcp());
    // The state read answers a byte count of 4 with two bytes.
    bench.registers->setInterceptor([](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
        if (request.function == 3 && request.data.size() >= 2 && DeviceSim::be16(request.data, 0) == kStateRegister) {
            DeviceSim::ModbusReply reply;
            reply.function = 3;
            reply.data = QByteArray::fromHex("040003");
            return reply;
        }
        return std::nullopt;
    });
    auto view = openWizard(bench);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    emit view->pageViews().at(2)->startAutoTune();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(boxTexts(boxes), QStringList{"Error: Auto tune status error"}, 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path())
                                  .contains(QStringLiteral("自调整异步读取失败，错误码[5]，功能码[19]")),
                              qPrintable(VelmoraTest::logText(m_logDir.path()).right(600)), 5000);
    QCOMPARE(bench.writesTo(kStartRegister).last(), uint16_t(0));
}

void TestAutoTuneWizard1::silentDriveEndsTheRun()
{
    BoxWatcher boxes;
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1});
    auto view = openWizard(bench);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    emit view->pageViews().at(2)->startAutoTune();
    // The first state read goes unanswered: the link's time-out ends the
    // run, and the drive is told to stop.
    bench.sim.device().injectFault(DeviceSim::Fault::Silence, 1);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(boxTexts(boxes), QStringList{"Error: Auto tune status error"}, 10000);
    QCOMPARE(tuning->startWrites(), (QVector<uint16_t>{0, 1, 0}));
    QVERIFY(!view->isRunning());
}

void TestAutoTuneWizard1::statusWithoutAddressRefusesTheStart()
{
    BoxWatcher boxes;
    Bench bench;
    QVERIFY(bench.overTcp(bench.variant(QStringLiteral("AT-WIZARD"), {{"<address Modbus=\"0x6000\"/>", ""}})));
    auto view = openWizard(bench);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    emit view->pageViews().at(2)->startAutoTune();
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!view->isRunning());
    QCOMPARE(bench.writeCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 10000);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Error"));
    QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("AutoTuneStatus")));
    QTRY_COMPARE_WITH_TIMEOUT(
        VelmoraTest::logText(m_logDir.path(), QStringLiteral("ERROR")).count(QStringLiteral("has no address")), 1,
        5000);
}

void TestAutoTuneWizard1::stateAfterStopIsDropped()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({5});
    bench.registers->setRegister(bench.unit, 0x6011, 77);
    auto view = openWizard(bench);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    QVERIFY(view->modifyParameterValue(kState, QStringLiteral("AutoTuneStatus"), QStringLiteral("9")));
    tuning->setStateReplyDelay(400);
    emit view->pageViews().at(2)->startAutoTune();
    // The state read is with the drive: stop now, its answer (5) comes later.
    QTRY_VERIFY_WITH_TIMEOUT(!bench.readsOf(kStateRegister).isEmpty(), 10000);
    emit view->pageViews().at(2)->stopAutoTune();
    QCOMPARE(stopped.count(), 1);
    quietPeriod(900);
    QCOMPARE(view->getParameterValue(kState, QStringLiteral("AutoTuneStatus")), QStringLiteral("9"));
    QCOMPARE(stopped.count(), 1);
    QVERIFY(bench.readsOf(0x6011).isEmpty());

    // A monitor answer that comes after the stop is still stored.
    tuning->setStateReplyDelay(0);
    tuning->setSequence(1, {1});
    bench.sim.device().setReplyDelay(100);
    emit view->pageViews().at(2)->startAutoTune();
    QTRY_VERIFY_WITH_TIMEOUT(!bench.readsOf(kFirstMonitorRegister).isEmpty(), 10000);
    emit view->pageViews().at(2)->stopAutoTune();
    QTRY_COMPARE_WITH_TIMEOUT(view->getParameterValue(kMonitor, QStringLiteral("PositionLoopProportional")),
                              QStringLiteral("77"), 10000);
    bench.sim.device().setReplyDelay(0);
}

void TestAutoTuneWizard1::goingOnlineStopsARegisterRun()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1});
    auto view = openWizard(bench);
    view->nextButton()->click();
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    emit view->pageViews().at(2)->startAutoTune();
    QTRY_VERIFY_WITH_TIMEOUT(tuning->stateReads() >= 1, 10000);
    // The link drops (the link's state machine tells the window): polling
    // ends, the drive tunes on until it is back.
    DbgTest::goOffline();
    const int reads = tuning->stateReads();
    quietPeriod(500);
    QCOMPARE(tuning->stateReads(), reads);
    QVERIFY(!view->useButton()->isEnabled());
    DbgTest::goOnline();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(tuning->startWrites().last(), uint16_t(0));
    QCOMPARE(view->pageStack()->currentIndex(), 0);
    QVERIFY(view->useButton()->isEnabled());
    quietPeriod(400);
    QCOMPARE(tuning->stateReads(), reads);
}

void TestAutoTuneWizard1::textRunResumesAfterTheLinkReturns()
{
    Bench bench;
    QVERIFY(bench.overText());
    answerTextMonitors(bench.sim.device());
    recordTextSetting(bench.sim.device(), "COMMODE", "0");
    recordTextSetting(bench.sim.device(), "PCMD", "0");
    auto halts = recordTextSetting(bench.sim.device(), "ATHALT", "");
    auto tuning = bench.textTuning({"TUNE PERFORMING"});
    auto view = openWizard(bench);
    emit view->pageViews().at(2)->startAutoTune();
    QTRY_VERIFY_WITH_TIMEOUT(tuning->stateReads() >= 1, 10000);
    DbgTest::goOffline();
    const int reads = tuning->stateReads();
    quietPeriod(500);
    QCOMPARE(tuning->stateReads(), reads);
    DbgTest::goOnline();
    // The run is still on: watching it resumes, nothing is stopped.
    QTRY_VERIFY_WITH_TIMEOUT(tuning->stateReads() >= reads + 2, 10000);
    QVERIFY(halts->isEmpty());
    emit view->pageViews().at(2)->stopAutoTune();
    QCOMPARE(*halts, (QList<QByteArray>{"ATHALT 1"}));
}

void TestAutoTuneWizard1::closingTheWindowStopsTheDrive()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1});
    auto view = openWizard(bench);
    emit view->pageViews().at(2)->startAutoTune();
    QTRY_VERIFY_WITH_TIMEOUT(tuning->stateReads() >= 1, 10000);
    view.reset();
    QCOMPARE(tuning->startWrites(), (QVector<uint16_t>{0, 1, 0}));
}

void TestAutoTuneWizard1::downloadWritesOneIdentifier()
{
    BoxWatcher boxes;
    Bench bench;
    QVERIFY(bench.overTcp());
    auto view = openWizard(bench);
    for (int i = 0; i < 4; ++i)
        view->nextButton()->click();
    QCOMPARE(view->pageStack()->currentIndex(), 4);
    QVERIFY(!view->useButton()->isHidden());
    view->useButton()->click();
    QCOMPARE(bench.writesTo(kDownloadRegister), (QList<uint16_t>{1}));
    QVERIFY(bench.writesTo(kDownloadOtherRegister).isEmpty());
    QCOMPARE(bench.writeCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(boxTexts(boxes), QStringList{"Tips: Operator successful"}, 10000);
}

void TestAutoTuneWizard1::nextAndDownloadAskThePage()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    RefusingWizard view(bench.device, bench.hw);
    view.setAxisIndex();
    view.loadData();
    view.refuseAt(1);
    view.nextButton()->click();
    QCOMPARE(view.pageStack()->currentIndex(), 1);
    view.nextButton()->click();   // page 1 refuses
    QCOMPARE(view.pageStack()->currentIndex(), 1);
    QVERIFY(!view.nextButton()->isHidden());
    QVERIFY(view.previousButton()->isEnabled());

    view.refuseAt(4);
    view.jumpPageView(4);
    view.updateBtnShow();
    bench.registers->clearRequests();
    view.useButton()->click();    // the last page refuses too
    QCOMPARE(bench.writeCount(), 0);
}

QTEST_MAIN(TestAutoTuneWizard1)
#include "tst_autotunewizard1.moc"
