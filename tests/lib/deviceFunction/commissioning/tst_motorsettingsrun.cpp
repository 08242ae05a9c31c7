// The motor settings window's phase identification against the simulated
// drive: the register and serial-command runs from start to outcome, the
// interface question and refusals, the user's stop, closing the window and
// losing the link mid-run, the angle monitor, and the feedback page's
// state texts, gauge and edits.

#include "commissioningbench.h"

#include "baseautotunesteppageview.h"
#include "commcontroller.h"
#include "dashboardwidget.h"
#include "inputLineEdit.h"
#include "log.h"
#include "motorfeedbackpageview.h"
#include "motorsettingsfunctionview.h"
#include "quietperiod.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

using namespace ZELStudio;
using namespace CommissioningFixture;
using DeviceSim::SimRegisterProcedure;
using DeviceSim::SimTextProcedure;

namespace {

const QString kParamSection = QStringLiteral("PhaseIdentificationParameter");
const QString kStateSection = QStringLiteral("PhaseIdentificationStateParameter");
const QString kResultSection = QStringLiteral("PhaseIdentificationResultParameter");

constexpr uint16_t kCurrentRegister = 0x3400;
constexpr uint16_t kLimitRegister = 0x3401;
constexpr uint16_t kPhaseStartRegister = 0x3402;
constexpr uint16_t kPhaseStateRegister = 0x3500;
constexpr uint16_t kPositionOffsetRegister = 0x3600;
constexpr uint16_t kAngleOffsetRegister = 0x3601;
constexpr uint16_t kPrivilegedRegister = 0x3700;

// The serial-command drive's servo: "EN" and "DIS" switch it (unless it
// refuses), "SS" reports it; every switching line is recorded.
struct TextServo {
    std::shared_ptr<int> on = std::make_shared<int>(0);
    std::shared_ptr<QList<QByteArray>> lines = std::make_shared<QList<QByteArray>>();

    TextServo(DeviceSim::SimDevice& device, bool enables = true)
    {
        auto state = on;
        auto log = lines;
        device.setTextCommand("EN", [state, log, enables](const QByteArray& line) {
            log->append(line);
            if (enables)
                *state = 1;
            return QByteArray();
        });
        device.setTextCommand("DIS", [state, log](const QByteArray& line) {
            log->append(line);
            *state = 0;
            return QByteArray();
        });
        device.setTextCommand("SS", [state](const QByteArray&) { return QByteArray::number(*state); });
    }
};

std::unique_ptr<MotorSettingsFunctionView> openWindow(Bench& bench, bool online = true)
{
    DbgTest::goOffline();
    auto view = bench.window<MotorSettingsFunctionView>();
    view->initLanguageText();
    if (bench.registers) {
        for (const char* section : {"PhaseIdentificationParameter", "PhaseIdentificationResultParameter",
                                    "PrivilegedModeParameter"})
            DriveTest::fillStationFromSection(*bench.registers, bench.unit, *view, QLatin1String(section));
        bench.registers->setRegister(bench.unit, kServoStatusRegister, 1);
    }
    if (online)
        DbgTest::goOnline();
    view->loadData();
    if (bench.registers)
        bench.registers->clearRequests();
    return view;
}

// The register drive with its phase identification procedure.
struct RegisterDrive {
    Bench bench;
    std::unique_ptr<SimRegisterProcedure> procedure;

    bool open(const QVector<uint16_t>& states)
    {
        if (!bench.overTcp(fixturePath("PI-SERVO")))
            return false;
        procedure = std::make_unique<SimRegisterProcedure>(*bench.registers, bench.unit, kPhaseStartRegister,
                                                           kPhaseStateRegister);
        procedure->setSequence(1, states);
        return true;
    }
};

// The serial-command drive with its phase identification and its servo;
// its interface is already the serial-command one.
struct TextDrive {
    Bench bench;
    std::unique_ptr<SimTextProcedure> procedure;
    std::unique_ptr<TextServo> servo;

    bool open(const QList<QByteArray>& states, bool servoEnables = true)
    {
        if (!bench.overTcp(fixturePath("PI-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII))
            return false;
        procedure = std::make_unique<SimTextProcedure>(bench.sim.device(), "ZERO", "ZEROST");
        procedure->setSequence("1", states);
        bench.sim.device().setTextReply("COMMODE", "0");
        servo = std::make_unique<TextServo>(bench.sim.device(), servoEnables);
        return true;
    }
};

QStringList titles(const PromptRecorder& prompts)
{
    QStringList out;
    for (const Prompt& p : prompts.shown)
        out << p.title;
    return out;
}

} // namespace

class TestMotorSettingsRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void registerRun_data();
    void registerRun();
    void registerRunThatNeverStartsIsStoppedByTheUser();
    void registerStartRefusedByServoStatus();
    void failedCurrentWriteStartsNothing();
    void textRun_data();
    void textRun();
    void textDriveAsksToSwitchInterface();
    void textDriveServoThatCannotBeEnabled();
    void textStopSwitchesTheServoOff();
    void closingMidRunSwitchesTheServoOff();
    void losingTheLinkEndsTheRun();
    void lateStateReplyAfterTheEndIsOnlyLogged();
    void monitorReadsTheAngleWhileThePageIsShown();
    void registerStateTexts_data();
    void registerStateTexts();
    void textStateTexts_data();
    void textStateTexts();
    void gaugeFollowsTheAngleOffset_data();
    void gaugeFollowsTheAngleOffset();
    void currentAboveTheDriveLimitIsRefused();
    void emptyCurrentIsReadBack();
    void positionOffsetNeedsPrivilegedMode();

private:
    QTemporaryDir m_logDir;
};

void TestMotorSettingsRun::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    static char name[] = "tst_devicefunction_motorsettingsrun";
    ZELLogger::initLogger(name, m_logDir.path());
}

void TestMotorSettingsRun::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestMotorSettingsRun::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestMotorSettingsRun::registerRun_data()
{
    QTest::addColumn<QVector<uint16_t>>("states");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("complete");
    QTest::addColumn<QString>("shownState");

    QTest::newRow("4, 4, 1 succeeds") << QVector<uint16_t> {4, 4, 1} << "Tips"
                                      << QString("Phase identification successful\nEncoder position offset\uFF1A1234\n"
                                                 "Encoder angle offset\uFF1A16384")
                                      << "1" << "Phase identification successful";
    QTest::newRow("4, 4, 3 fails") << QVector<uint16_t> {4, 4, 3} << "Error" << "Phase identification failed" << "2"
                                   << "Phase identification failed";
}

void TestMotorSettingsRun::registerRun()
{
    QFETCH(QVector<uint16_t>, states);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, complete);
    QFETCH(QString, shownState);

    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open(states));
    auto view = openWindow(drive.bench);
    drive.bench.registers->setRegister(drive.bench.unit, kPositionOffsetRegister, 1234);
    drive.bench.registers->setRegister(drive.bench.unit, kAngleOffsetRegister, 16384);
    MotorFeedbackPageView* page = view->feedbackPage();
    QVERIFY(page);
    QSignalSpy stopped(view.get(), &MotorSettingsFunctionView::stopedPhaseIdentification);

    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    QVERIFY(!page->startButton()->isEnabled());
    QVERIFY(page->stopButton()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.shown.size(), 1, 10000);

    QCOMPARE(prompts.shown.first().title, title);
    QCOMPARE(prompts.shown.first().text, text);
    // The current is written before the start item; the item is never reset.
    QCOMPARE(drive.bench.writesTo(kCurrentRegister), (QList<uint16_t> {50}));
    QCOMPARE(drive.procedure->startWrites(), (QVector<uint16_t> {1}));
    QCOMPARE(drive.procedure->stateReads(), states.size());
    QCOMPARE(view->getParameterValue(kResultSection, "PhaseIdentificationComplete"), complete);
    QCOMPARE(page->stateEdit()->text(), shownState);
    QVERIFY(page->startButton()->isEnabled());
    QVERIFY(!page->stopButton()->isEnabled());
    QVERIFY(!view->isRunActive());
    QVERIFY(!view->phaseIdentificationTimer()->isActive());
    if (complete == "1") {
        QCOMPARE(page->positionOffsetEdit()->text(), QStringLiteral("1234"));
        QCOMPARE(page->angleOffsetEdit()->text(), QStringLiteral("16384"));
    }
}

void TestMotorSettingsRun::registerRunThatNeverStartsIsStoppedByTheUser()
{
    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open({1}));
    auto view = openWindow(drive.bench);
    MotorFeedbackPageView* page = view->feedbackPage();
    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    // Never 4: the run keeps polling.
    QTRY_VERIFY_WITH_TIMEOUT(drive.procedure->stateReads() >= 4, 15000);
    QVERIFY(view->isRunActive());
    QCOMPARE(page->stateEdit()->text(), QStringLiteral("Not running yet"));

    QTest::mouseClick(page->stopButton(), Qt::LeftButton);
    QVERIFY(!view->isRunActive());
    QVERIFY(page->startButton()->isEnabled());
    const int reads = drive.procedure->stateReads();
    quietPeriod(600);
    QVERIFY(drive.procedure->stateReads() <= reads + 1);
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(drive.procedure->startWrites(), (QVector<uint16_t> {1}));
}

void TestMotorSettingsRun::registerStartRefusedByServoStatus()
{
    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open({4, 1}));
    auto view = openWindow(drive.bench);
    drive.bench.registers->setRegister(drive.bench.unit, kServoStatusRegister, 0);
    QSignalSpy stopped(view.get(), &MotorSettingsFunctionView::stopedPhaseIdentification);
    view->startPhaseIdentification();
    QCOMPARE(prompts.texts(), QStringList {"The servo is in an unprepared state"});
    QCOMPARE(stopped.count(), 1);
    QVERIFY(drive.procedure->startWrites().isEmpty());
    QVERIFY(!view->isRunActive());
}

void TestMotorSettingsRun::failedCurrentWriteStartsNothing()
{
    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open({4, 1}));
    auto view = openWindow(drive.bench);
    MotorFeedbackPageView* page = view->feedbackPage();
    QSignalSpy started(page, &BaseAutoTuneStepPageView::startAutoTune);
    // The drive refuses the current.
    drive.bench.registers->setInterceptor(
        [](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
            if (request.function == 6 && request.data.size() >= 2 && DeviceSim::be16(request.data, 0) == kCurrentRegister)
                return DeviceSim::SimStationRegisters::exceptionReply(request.function, 4);
            return std::nullopt;
        });
    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    QCOMPARE(titles(prompts), QStringList {"Error"});
    QCOMPARE(started.count(), 0);
    QVERIFY(page->startButton()->isEnabled());
    QVERIFY(drive.procedure->startWrites().isEmpty());
}

void TestMotorSettingsRun::textRun_data()
{
    QTest::addColumn<QList<QByteArray>>("states");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QByteArray>>("angleWrites");

    const QByteArray ended = "Zero Ended MPHASE = 1234";
    QTest::newRow("same angle") << QList<QByteArray> {"Running", ended} << QByteArray("1234")
                                << QStringList {"Phase identification successful\nDetected phase angle is same as "
                                                "defined phase angle\uFF1A1234"}
                                << QList<QByteArray> {};
    QTest::newRow("new angle taken") << QList<QByteArray> {"Running", ended} << QByteArray("1000")
                                     << QStringList {"Phase identification successful\nDetected phase angle\uFF1A1234\n"
                                                     "Defined phase angle\uFF1A1000\nWhether to set detected value as "
                                                     "new phase angle?"}
                                     << QList<QByteArray> {"MPHASE 1234"};
    QTest::newRow("no detected angle") << QList<QByteArray> {"Running", "Zero Ended"} << QByteArray("1000")
                                       << QStringList {"Phase identification successful\nDefined phase angle\uFF1A1000"}
                                       << QList<QByteArray> {};
    QTest::newRow("drive failure") << QList<QByteArray> {"Running",
                                                          "Zero Fail: Insufficient movement. Check sufficient ILIM and "
                                                          "IZERO, then re-try"}
                                   << QByteArray("1000")
                                   << QStringList {"Phase identification failed\nInsufficient movement. Check "
                                                   "sufficient ILIM and IZERO, then re-try"}
                                   << QList<QByteArray> {};
    QTest::newRow("failure with two colons shown whole")
        << QList<QByteArray> {"Zero Fail: stage 2: no motion"} << QByteArray("1000")
        << QStringList {"Phase identification failed\nZero Fail: stage 2: no motion"} << QList<QByteArray> {};
    QTest::newRow("not run") << QList<QByteArray> {"Zero did not run yet"} << QByteArray("1000") << QStringList {}
                             << QList<QByteArray> {};
    QTest::newRow("markup stays text") << QList<QByteArray> {"Zero Ended MPHASE = 77 <b>x</b>"} << QByteArray("1000")
                                       << QStringList {"Phase identification successful\nDetected phase angle\uFF1A77\n"
                                                       "Defined phase angle\uFF1A1000\nWhether to set detected value "
                                                       "as new phase angle?"}
                                       << QList<QByteArray> {"MPHASE 77"};
}

void TestMotorSettingsRun::textRun()
{
    QFETCH(QList<QByteArray>, states);
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, texts);
    QFETCH(QList<QByteArray>, angleWrites);

    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.open(states));
    Bench& bench = drive.bench;
    SimTextProcedure& procedure = *drive.procedure;
    TextServo& servo = *drive.servo;
    auto angle = recordTextSetting(bench.sim.device(), "MPHASE", stored);
    auto view = openWindow(bench);
    QSignalSpy stopped(view.get(), &MotorSettingsFunctionView::stopedPhaseIdentification);
    angle->clear();

    view->startPhaseIdentification();
    QCOMPARE(*servo.on, 1);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts(), texts, 10000);
    quietPeriod(300);
    QCOMPARE(prompts.texts(), texts);
    // Whatever the outcome, the servo the run switched on is off again.
    QCOMPARE(*servo.on, 0);
    QCOMPARE(servo.lines->first(), QByteArray("EN"));
    QCOMPARE(servo.lines->last(), QByteArray("DIS"));
    QCOMPARE(procedure.startWrites(), (QList<QByteArray> {"1"}));
    QList<QByteArray> writes;
    for (const QByteArray& line : *angle) {
        if (line.contains(' '))
            writes << line;
    }
    QCOMPARE(writes, angleWrites);
    QVERIFY(!view->isRunActive());
}

void TestMotorSettingsRun::textDriveAsksToSwitchInterface()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.open({"Running"}));
    Bench& bench = drive.bench;
    SimTextProcedure& procedure = *drive.procedure;
    TextServo& servo = *drive.servo;
    auto modes = recordTextSetting(bench.sim.device(), "COMMODE", "1");
    auto view = openWindow(bench);
    modes->clear();
    QSignalSpy stopped(view.get(), &MotorSettingsFunctionView::stopedPhaseIdentification);

    prompts.answers << QMessageBox::No;
    view->startPhaseIdentification();
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Warning"));
    QCOMPARE(prompts.shown.first().text,
             QStringLiteral("Phase identification requires switching to serial command interface mode\uFF0Cdo you want "
                            "to continue?"));
    QCOMPARE(stopped.count(), 1);
    QVERIFY(procedure.startWrites().isEmpty());
    QVERIFY(servo.lines->isEmpty());
    QCOMPARE(*modes, (QList<QByteArray> {"COMMODE"}));

    prompts.answers << QMessageBox::Yes;
    view->startPhaseIdentification();
    QCOMPARE(modes->last(), QByteArray("COMMODE 0"));
    QCOMPARE(procedure.startWrites(), (QList<QByteArray> {"1"}));
    QVERIFY(view->isRunActive());
    view->stopPhaseIdentification();
}

void TestMotorSettingsRun::textDriveServoThatCannotBeEnabled()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.open({"Running"}, false));
    Bench& bench = drive.bench;
    SimTextProcedure& procedure = *drive.procedure;
    auto view = openWindow(bench);
    QSignalSpy stopped(view.get(), &MotorSettingsFunctionView::stopedPhaseIdentification);
    view->startPhaseIdentification();
    QCOMPARE(prompts.texts(), QStringList {"Driver enable failed"});
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(procedure.startWrites(), (QList<QByteArray> {"1"}));
    QVERIFY(!view->isRunActive());
}

void TestMotorSettingsRun::textStopSwitchesTheServoOff()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.open({"Running"}));
    Bench& bench = drive.bench;
    SimTextProcedure& procedure = *drive.procedure;
    TextServo& servo = *drive.servo;
    auto current = recordTextSetting(bench.sim.device(), "IZERO", "50");
    bench.sim.device().setTextReply("EANG", "100");
    auto view = openWindow(bench);
    MotorFeedbackPageView* page = view->feedbackPage();
    view->show();
    view->jumpPageView(1);
    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(procedure.stateReads() >= 2, 15000);
    QCOMPARE(current->last(), QByteArray("IZERO 50"));
    QCOMPARE(*servo.on, 1);
    QCOMPARE(page->stateEdit()->text(), QStringLiteral("Running"));
    // The monitor reads the angle meanwhile; 100 counts of 65535 per turn.
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(page->dashboard()->value() - 100 * 360.0 / 65535) < 1e-9, 10000);

    QTest::mouseClick(page->stopButton(), Qt::LeftButton);
    QCOMPARE(*servo.on, 0);
    QCOMPARE(servo.lines->last(), QByteArray("DIS"));
    QVERIFY(!view->isRunActive());
    QVERIFY(page->startButton()->isEnabled());
    QVERIFY(prompts.shown.isEmpty());
    const int reads = procedure.stateReads();
    quietPeriod(600);
    QVERIFY(procedure.stateReads() <= reads + 1);
}

void TestMotorSettingsRun::closingMidRunSwitchesTheServoOff()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.open({"Running"}));
    Bench& bench = drive.bench;
    SimTextProcedure& procedure = *drive.procedure;
    TextServo& servo = *drive.servo;
    auto view = openWindow(bench);
    view->startPhaseIdentification();
    QTRY_VERIFY_WITH_TIMEOUT(procedure.stateReads() >= 1, 15000);
    QCOMPARE(*servo.on, 1);
    view.reset();
    QCOMPARE(*servo.on, 0);
    QCOMPARE(servo.lines->last(), QByteArray("DIS"));
    QVERIFY(prompts.shown.isEmpty());
}

void TestMotorSettingsRun::losingTheLinkEndsTheRun()
{
    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open({4}));
    auto view = openWindow(drive.bench);
    MotorFeedbackPageView* page = view->feedbackPage();
    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(drive.procedure->stateReads() >= 2, 15000);
    DbgTest::goOffline();
    view->offlineState();
    QVERIFY(!view->isRunActive());
    QVERIFY(!view->phaseIdentificationTimer()->isActive());
    DbgTest::goOnline();
    view->onlineState();
    // Start comes back with the link.
    QVERIFY(page->startButton()->isEnabled());
    const int reads = drive.procedure->stateReads();
    quietPeriod(600);
    QCOMPARE(drive.procedure->stateReads(), reads);
    QVERIFY(prompts.shown.isEmpty());
}

void TestMotorSettingsRun::lateStateReplyAfterTheEndIsOnlyLogged()
{
    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open({4}));
    auto view = openWindow(drive.bench);
    view->startPhaseIdentification();
    QTRY_VERIFY_WITH_TIMEOUT(drive.procedure->stateReads() >= 1, 15000);
    // The next read fails slowly; the user stops before it comes back.
    drive.procedure->setStateReplyDelay(400);
    drive.procedure->setStateReadFails(true);
    QTRY_VERIFY_WITH_TIMEOUT(view->outstandingPoll() != -1, 10000);
    view->stopPhaseIdentification();
    quietPeriod(800);
    QVERIFY2(prompts.shown.isEmpty(), qPrintable(prompts.texts().join('|')));
    QVERIFY(!view->isRunActive());
}

void TestMotorSettingsRun::monitorReadsTheAngleWhileThePageIsShown()
{
    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open({}));
    auto view = openWindow(drive.bench);
    drive.bench.registers->setRegister(drive.bench.unit, kAngleOffsetRegister, 90);
    MotorFeedbackPageView* page = view->feedbackPage();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QVERIFY(view->monitorTimer()->isActive());
    // The first page is shown: nothing is read.
    quietPeriod(700);
    QVERIFY(drive.bench.readsOf(kAngleOffsetRegister).isEmpty());

    view->jumpPageView(1);
    QTRY_VERIFY_WITH_TIMEOUT(drive.bench.readsOf(kAngleOffsetRegister).size() >= 3, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(page->dashboard()->value(), 90.0, 5000);
    QCOMPARE(page->angleOffsetEdit()->text(), QStringLiteral("90"));
    const auto reads = drive.bench.readsOf(kAngleOffsetRegister);
    for (int i = 1; i < reads.size(); ++i)
        QVERIFY2(reads.at(i).atMs - reads.at(i - 1).atMs >= 400,
                 qPrintable(QString::number(reads.at(i).atMs - reads.at(i - 1).atMs)));

    // A device scan pauses the monitor; its end re-arms it at 500 ms.
    view->disableTimer(true);
    QVERIFY(!view->monitorTimer()->isActive());
    view->disableTimer(false);
    QVERIFY(view->monitorTimer()->isActive());
    QCOMPARE(view->monitorTimer()->interval(), 500);
    QVERIFY(prompts.shown.isEmpty());
}

void TestMotorSettingsRun::registerStateTexts_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("complete");
    QTest::addColumn<QString>("text");
    QTest::newRow("running whatever the result") << "4" << "1" << "Running";
    QTest::newRow("running, failed before") << "4" << "2" << "Running";
    QTest::newRow("succeeded") << "1" << "1" << "Phase identification successful";
    QTest::newRow("failed") << "3" << "2" << "Phase identification failed";
    QTest::newRow("not run") << "1" << "0" << "Not running yet";
    QTest::newRow("no result") << "0" << "" << "Not running yet";
}

void TestMotorSettingsRun::registerStateTexts()
{
    QFETCH(QString, state);
    QFETCH(QString, complete);
    QFETCH(QString, text);
    RegisterDrive drive;
    QVERIFY(drive.open({}));
    auto view = openWindow(drive.bench, false);
    view->modifyParameterValue(kStateSection, "PhaseIdentificationState", state);
    view->modifyParameterValue(kResultSection, "PhaseIdentificationComplete", complete);
    emit view->updatePhaseIdentificationStateSignal();
    QCOMPARE(view->feedbackPage()->stateEdit()->text(), text);
}

void TestMotorSettingsRun::textStateTexts_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("ended, lower case") << "zero ended mphase = 12"
                                       << "Phase identification successful Phase angle = 12";
    QTest::newRow("unknown line unchanged") << "Homing" << "Homing";
    QTest::newRow("markup shown as typed") << "<b>Zero</b>" << "<b>Zero</b>";
}

void TestMotorSettingsRun::textStateTexts()
{
    QFETCH(QString, state);
    QFETCH(QString, text);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("PI-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII));
    auto view = openWindow(bench, false);
    view->modifyParameterValue(kStateSection, "PhaseIdentificationState", state);
    emit view->updatePhaseIdentificationStateSignal();
    QCOMPARE(view->feedbackPage()->stateEdit()->text(), text);
    QCOMPARE(view->feedbackPage()->stateEdit()->cursorPosition(), 0);
}

void TestMotorSettingsRun::gaugeFollowsTheAngleOffset_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("gauge");
    QTest::newRow("text drive counts per turn") << "PI-SERVO-LC" << "16384" << 16384 * 360.0 / 65535;
    QTest::newRow("register drive degrees") << "PI-SERVO" << "90" << 90.0;
    QTest::newRow("register drive 16384") << "PI-SERVO" << "16384" << 360.0;
    QTest::newRow("not a number") << "PI-SERVO" << "abc" << 0.0;
}

void TestMotorSettingsRun::gaugeFollowsTheAngleOffset()
{
    QFETCH(QString, model);
    QFETCH(QString, angle);
    QFETCH(double, gauge);
    QCOMPARE(MotorFeedbackPageView::gaugeAngle("16384", true), 16384 * 360.0 / 65535);
    QVERIFY(std::abs(MotorFeedbackPageView::gaugeAngle("16384", true) - 90.0) < 0.01);
    QCOMPARE(MotorFeedbackPageView::gaugeAngle("16384", false), 16384.0);

    Bench bench;
    const bool text = model.endsWith("LC");
    QVERIFY(text ? bench.overTcp(fixturePath(model), 0, DeviceBase::MODBUS_ASCII) : bench.overTcp(fixturePath(model)));
    auto view = openWindow(bench, false);
    MotorFeedbackPageView* page = view->feedbackPage();
    page->dashboard()->setValue(45);
    view->modifyParameterValue(kResultSection, "EncoderPositionOffset", "777");
    view->modifyParameterValue(kResultSection, "EncoderAngleOffset", angle);
    const QString positionBefore = page->positionOffsetEdit()->text();
    // The monitor's refresh changes the angle only.
    emit view->updatePhaseIdentificationParameterSignal(QString());
    QCOMPARE(page->angleOffsetEdit()->text(), angle);
    QCOMPARE(page->dashboard()->value(), gauge);
    QCOMPARE(page->positionOffsetEdit()->text(), positionBefore);
    // A completion's refresh changes both.
    emit view->updatePhaseIdentificationParameterSignal(QStringLiteral("0"));
    QCOMPARE(page->positionOffsetEdit()->text(), QStringLiteral("777"));
}

void TestMotorSettingsRun::currentAboveTheDriveLimitIsRefused()
{
    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open({}));
    auto view = openWindow(drive.bench);
    drive.bench.registers->setRegister(drive.bench.unit, kLimitRegister, 200);
    drive.bench.registers->clearRequests();
    InputLineEdit* edit = view->feedbackPage()->currentEdit();
    QCOMPARE(edit->text(), QStringLiteral("50"));
    edit->setText("250"); // within the description's 300, above the drive's 200
    emit edit->editingFinished();
    QCOMPARE(titles(prompts), QStringList {"Warning"});
    QCOMPARE(prompts.shown.first().text, QStringLiteral("Value range [0~200]"));
    QCOMPARE(edit->text(), QStringLiteral("50"));
    QVERIFY(drive.bench.writesTo(kCurrentRegister).isEmpty());

    edit->setText("120");
    emit edit->editingFinished();
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(drive.bench.writesTo(kCurrentRegister), (QList<uint16_t> {120}));
}

void TestMotorSettingsRun::emptyCurrentIsReadBack()
{
    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open({}));
    auto view = openWindow(drive.bench);
    drive.bench.registers->setRegister(drive.bench.unit, kCurrentRegister, 77);
    drive.bench.registers->clearRequests();
    InputLineEdit* edit = view->feedbackPage()->currentEdit();
    edit->setText("  ");
    emit edit->editingFinished();
    QCOMPARE(edit->text(), QStringLiteral("77"));
    QVERIFY(drive.bench.writesTo(kCurrentRegister).isEmpty());
    QCOMPARE(drive.bench.readsOf(kCurrentRegister).size(), 1);
    QVERIFY(prompts.shown.isEmpty());
}

void TestMotorSettingsRun::positionOffsetNeedsPrivilegedMode()
{
    PromptRecorder prompts;
    RegisterDrive drive;
    QVERIFY(drive.open({}));
    auto view = openWindow(drive.bench);
    InputLineEdit* edit = view->feedbackPage()->positionOffsetEdit();

    edit->setText("2000");
    emit edit->editingFinished();
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(drive.bench.writesTo(kPrivilegedRegister), (QList<uint16_t> {1}));
    QCOMPARE(drive.bench.writesTo(kPositionOffsetRegister), (QList<uint16_t> {2000}));

    // The drive refuses privileged mode: no offset is written.
    drive.bench.registers->clearRequests();
    drive.bench.registers->setInterceptor(
        [](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
            if (request.data.size() >= 2 && DeviceSim::be16(request.data, 0) == kPrivilegedRegister)
                return DeviceSim::SimStationRegisters::exceptionReply(request.function, 4);
            return std::nullopt;
        });
    edit->setText("3000");
    emit edit->editingFinished();
    QCOMPARE(prompts.texts(), QStringList {"Failed to enter privileged mode"});
    QVERIFY(drive.bench.writesTo(kPositionOffsetRegister).isEmpty());
}

QTEST_MAIN(TestMotorSettingsRun)
#include "tst_motorsettingsrun.moc"
