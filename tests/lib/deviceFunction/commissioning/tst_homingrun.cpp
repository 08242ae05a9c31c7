// The homing window and page against the simulated drive: activation and
// its reply on a serial-command drive, polling to the drive's end state
// with the deactivation, a register drive that is only followed, failed
// and late state reads, a stop the drive does not confirm, closing the
// window and losing the link during homing, and the page's inputs, type,
// animation, help text and state display.

#include "commissioningbench.h"

#include "apppaths.h"
#include "commcontroller.h"
#include "csvreader.h"
#include "haldenuimanager.h"
#include "homefunctionview.h"
#include "homepageview.h"
#include "log.h"
#include "logtext.h"
#include "zelconfig.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "quietperiod.h"

using namespace ZELStudio;
using namespace CommissioningFixture;
using DeviceSim::SimRegisterProcedure;
using DeviceSim::SimTextProcedure;

namespace {

const QString kSettings = QStringLiteral("HomeSettingParameter");
const QString kStateSection = QStringLiteral("HomeStateParameter");
constexpr uint16_t kHomeStateRegister = 0x3500;
constexpr uint16_t kHomeTypeRegister = 0x3400;

// A register window made offline (so nothing is written yet), the drive's
// registers holding the description's values, then brought online as the
// framework does.
std::unique_ptr<HomeFunctionView> openWindow(Bench& bench, bool online = true)
{
    DbgTest::goOffline();
    auto view = bench.window<HomeFunctionView>();
    view->initLanguageText();
    DriveTest::fillStationFromSection(*bench.registers, bench.unit, *view, kSettings);
    if (online)
        DbgTest::goOnline();
    view->loadData();
    bench.registers->clearRequests();
    return view;
}

// The serial-command drive: its homing settings answer their reads, the
// interface is the serial command one, "HOME" activates homing with the
// reply given and "HOME 0" ends it with "Homing aborted".
struct TextDrive {
    Bench bench;
    std::unique_ptr<SimTextProcedure> homing;

    bool bind(const QByteArray& activationReply = " homing ACTIVATED ")
    {
        if (!bench.overTcp(fixturePath("LE-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII))
            return false;
        auto& device = bench.sim.device();
        device.setTextReply("HOMETYPE", "1");
        device.setTextReply("HOMEACC", "1000");
        device.setTextReply("HOMESPD1", "100.0");
        device.setTextReply("HOMESPD2", "10.0");
        device.setTextReply("HOMEOFS", "0");
        device.setTextReply("COMMODE", "0");
        homing = std::make_unique<SimTextProcedure>(device, "HOME", "HOMESTA");
        homing->setStartReply("", activationReply);
        homing->setStartReply("0", "Homing aborted");
        return true;
    }

    std::unique_ptr<HomeFunctionView> window()
    {
        DbgTest::goOffline();
        auto view = bench.window<HomeFunctionView>();
        DbgTest::goOnline();
        view->loadData();
        return view;
    }
};

// Copies an installed animation into the per-user data folder under name.
bool placeUserMovie(const QString& name, const QByteArray& bytes)
{
    const QString path = AppPaths::userDataFile(QStringLiteral("Movies/") + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void chooseType(HomePageView* page, const QString& value)
{
    const int index = page->typeCombo()->findData(value);
    QVERIFY2(index >= 0, qPrintable(value));
    page->typeCombo()->setCurrentIndex(index);
    emit page->typeCombo()->activated(index);
}

} // namespace

class TestHomingRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void activationReply_data();
    void activationReply();
    void textDriveAsksToSwitchInterface();
    void textRunSucceeds();
    void textRunFails();
    void progressByState_data();
    void progressByState();
    void registerDriveIsOnlyFollowed();
    void failedStateReadEndsTheRun();
    void statusErrorShownOnlyOnline();
    void lateFailedReadAfterStopIsOnlyLogged_data();
    void lateFailedReadAfterStopIsOnlyLogged();
    void oneStateReadInFlight();
    void unconfirmedStopIsShown_data();
    void unconfirmedStopIsShown();
    void completionAfterAStopIsDropped();
    void closingDuringHomingDeactivates();
    void linkBackAfterALossDeactivates();
    void stateLabel_data();
    void stateLabel();
    void animationOfTheType_data();
    void animationOfTheType();
    void driveTextNeverBecomesAPath_data();
    void driveTextNeverBecomesAPath();
    void offlineTypeChangeWritesNothing();
    void refusedTypeRestoresTheOldOne();
    void details_data();
    void details();
    void userEditIsWritten();
    void startRefusedWhenInputsCannotShowTheDrive();

private:
    QTemporaryDir m_logDir;
    // Answers a box a test did not expect, so that it fails instead of
    // waiting for a click.
    std::unique_ptr<PromptRecorder> m_unexpected;
};

void TestHomingRun::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    static char name[] = "tst_devicefunction_homingrun";
    ZELLogger::initLogger(name, m_logDir.path());
    // The installed animations, as the program finds them beside itself;
    // a per-user copy of a name takes precedence.
    for (const char* type : {"1", "2", "35"}) {
        QFile installed(QStringLiteral(VELMORA_PROGRAM_DIR "/Movies/Homing_%1.gif").arg(type));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QVERIFY(placeUserMovie(QStringLiteral("Homing_%1.gif").arg(type), installed.readAll()));
    }
    QFile help(QStringLiteral(VELMORA_PROGRAM_DIR "/GUI_Strings.csv"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString userHelp = AppPaths::userDataFile(QStringLiteral("GUI_Strings.csv"));
    QFile::remove(userHelp);
    QVERIFY(help.copy(userHelp));
}

void TestHomingRun::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
    ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0"));
    m_unexpected = std::make_unique<PromptRecorder>();
}

void TestHomingRun::cleanup()
{
    // Nothing of a test's windows may still be queued for the next.
    QCoreApplication::sendPostedEvents();
    m_unexpected.reset();
}

void TestHomingRun::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestHomingRun::activationReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("trimmed, any case") << QByteArray(" homing ACTIVATED ") << QString();
    QTest::newRow("exact") << QByteArray("Homing activated") << QString();
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Operator failed");
    QTest::newRow("busy") << QByteArray("Busy") << QStringLiteral("Busy");
}

void TestHomingRun::activationReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, refusal);
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind(reply));
    drive.homing->setSequence("", {"1"});
    auto view = drive.window();
    QSignalSpy started(view.get(), &HomeFunctionView::startedHome);
    QSignalSpy stopped(view.get(), &HomeFunctionView::stopedHome);
    view->startHome();
    QCOMPARE(drive.homing->startWrites(), QList<QByteArray>{""});
    if (refusal.isEmpty()) {
        QVERIFY(view->isRunActive());
        QCOMPARE(started.count(), 1);
        QCOMPARE(stopped.count(), 0);
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(view->getParameterValue(kSettings, "HomeComplete"), QStringLiteral("0"));
        QTRY_VERIFY_WITH_TIMEOUT(drive.homing->stateReads() >= 2, 10000);
        view->stopHome();
        return;
    }
    QVERIFY(!view->isRunActive());
    QCOMPARE(started.count(), 0);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(prompts.texts(), QStringList{refusal});
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Error"));
    quietPeriod(300);
    QCOMPARE(drive.homing->stateReads(), 0);
    QVERIFY(!view->isDeactivationDue());
}

void TestHomingRun::textDriveAsksToSwitchInterface()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind());
    auto modes = std::make_shared<QList<QByteArray>>();
    drive.bench.sim.device().setTextCommand("COMMODE", [modes](const QByteArray& line) {
        modes->append(line);
        return line.contains(' ') ? QByteArray() : QByteArray("1");
    });
    auto view = drive.window();
    QSignalSpy stopped(view.get(), &HomeFunctionView::stopedHome);
    prompts.answers << QMessageBox::No;
    view->startHome();
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Warning"));
    QCOMPARE(prompts.shown.first().text,
             QStringLiteral("Homing requires switching to serial command interface mode\uFF0Cdo you want to continue?"));
    QCOMPARE(stopped.count(), 1);
    QVERIFY(drive.homing->startWrites().isEmpty());
    QCOMPARE(*modes, QList<QByteArray>{"COMMODE"});

    prompts.answers << QMessageBox::Yes;
    view->startHome();
    QCOMPARE(modes->last(), QByteArray("COMMODE 0"));
    QCOMPARE(drive.homing->startWrites(), QList<QByteArray>{""});
    QVERIFY(view->isRunActive());
    view->stopHome();
    QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0"}));
}

void TestHomingRun::textRunSucceeds()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind());
    drive.homing->setSequence("", {"1", "1", "19"});
    auto view = drive.window();
    HomePageView* page = view->homePage();
    QSignalSpy stopped(view.get(), &HomeFunctionView::stopedHome);
    QTest::ignoreMessage(QtDebugMsg, "Home success");
    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    QVERIFY(view->isRunActive());
    QVERIFY(!page->startButton()->isEnabled());
    QVERIFY(page->stopButton()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 15000);
    QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0"}));
    QCOMPARE(drive.bench.sim.device().lastTextLine(), QByteArray("HOME 0"));
    QCOMPARE(drive.homing->stateReads(), 3);
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(view->getParameterValue(kSettings, "HomeComplete"), QStringLiteral("1"));
    QCOMPARE(page->stateLabel()->text(), QStringLiteral("19 [Homing complete]"));
    QCOMPARE(page->progressBar()->value(), 100);
    QVERIFY(page->startButton()->isEnabled());
    QVERIFY(!page->stopButton()->isEnabled());
    QVERIFY(!view->isRunActive());
    QVERIFY(!view->isDeactivationDue());
    // No further read once the drive reported the end.
    quietPeriod(500);
    QCOMPARE(drive.homing->stateReads(), 3);
}

void TestHomingRun::textRunFails()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind());
    drive.homing->setSequence("", {"1", "20"});
    auto view = drive.window();
    HomePageView* page = view->homePage();
    view->startHome();
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts(), QStringList{"Home failed"}, 15000);
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Error"));
    QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0"}));
    QCOMPARE(view->getParameterValue(kSettings, "HomeComplete"), QStringLiteral("0"));
    QCOMPARE(page->stateLabel()->text(), QStringLiteral("20 [Homing failed]"));
    QCOMPARE(page->progressBar()->value(), 100);
    const QString red = HaldenUIManager::instance()->getColorValue("MAIN_RED_COLOR");
    QVERIFY(!red.isEmpty());
    QVERIFY(page->progressBar()->styleSheet().contains(red));
}

void TestHomingRun::progressByState_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("progress");
    QTest::addColumn<bool>("red");
    QTest::newRow("one step") << "LE-SERVO-LC" << QList<int>{1} << 5 << false;
    QTest::newRow("three steps") << "LE-SERVO-LC" << QList<int>{1, 1, 1} << 15 << false;
    QTest::newRow("held at 95") << "LE-SERVO-LC" << QVector<int>(30, 1).toList() << 95 << false;
    QTest::newRow("success") << "LE-SERVO-LC" << QList<int>{1, 19} << 100 << false;
    QTest::newRow("failure") << "LE-SERVO-LC" << QList<int>{1, 20} << 100 << true;
    QTest::newRow("other states leave it") << "LE-SERVO-LC" << QList<int>{1, 7, 0, 21} << 5 << false;
    QTest::newRow("register drives show no progress") << "LE-SERVO" << QList<int>{1, 1, 19, 20} << 0 << false;
}

void TestHomingRun::progressByState()
{
    QFETCH(QString, model);
    QFETCH(QList<int>, states);
    QFETCH(int, progress);
    QFETCH(bool, red);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath(model)));
    DbgTest::goOffline();
    auto view = bench.window<HomeFunctionView>();
    HomePageView* page = view->homePage();
    emit view->startedHome();
    for (int state : states) {
        view->modifyParameterValue(kStateSection, "HomeState", QString::number(state));
        emit view->updateHomeStateSignal();
    }
    QCOMPARE(page->progressBar()->value(), progress);
    const QString colour = HaldenUIManager::instance()->getColorValue("MAIN_RED_COLOR");
    QCOMPARE(page->progressBar()->styleSheet().contains(colour), red);
    // The next start turns the bar back.
    emit view->startedHome();
    if (model.endsWith("-LC")) {
        QCOMPARE(page->progressBar()->value(), 0);
        QVERIFY(!page->progressBar()->styleSheet().contains(colour));
    }
}

void TestHomingRun::registerDriveIsOnlyFollowed()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    SimRegisterProcedure homing(*bench.registers, bench.unit, kHomeRegister, kHomeStateRegister);
    homing.setSequence(1, {1, 1, 19, 20, 7});
    auto view = openWindow(bench);
    HomePageView* page = view->homePage();
    QSignalSpy state(view.get(), &HomeFunctionView::updateHomeStateSignal);
    QSignalSpy stopped(view.get(), &HomeFunctionView::stopedHome);
    homing.startOnDrive();
    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    QVERIFY(view->isRunActive());
    QTRY_VERIFY_WITH_TIMEOUT(homing.stateReads() >= 7, 15000);
    // Every state is cached and shown; the end states end nothing.
    QVERIFY(state.count() >= 6);
    QTRY_COMPARE_WITH_TIMEOUT(page->stateLabel()->text(), QStringLiteral("7"), 5000);
    QVERIFY(view->isRunActive());
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(view->getParameterValue(kStateSection, "HomeState"), QStringLiteral("7"));
    QTest::mouseClick(page->stopButton(), Qt::LeftButton);
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!view->isRunActive());
    // Nothing was ever written to the drive, not by Start, not by Stop.
    QVERIFY(homing.startWrites().isEmpty());
    QVERIFY(bench.requests(6).isEmpty());
    QVERIFY(bench.requests(16).isEmpty());
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(page->progressBar()->value(), 0);
}

void TestHomingRun::failedStateReadEndsTheRun()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    SimRegisterProcedure homing(*bench.registers, bench.unit, kHomeRegister, kHomeStateRegister);
    homing.setStateReadFails(true);
    auto view = openWindow(bench);
    QSignalSpy stopped(view.get(), &HomeFunctionView::stopedHome);
    view->startHome();
    QTRY_COMPARE_WITH_TIMEOUT(prompts.texts(), QStringList{"Homing status error"}, 15000);
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!view->isRunActive());
    QTRY_VERIFY2_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("回零异步读取失败，错误码[")),
                              qPrintable(VelmoraTest::logText(m_logDir.path()).right(600)), 5000);
    QVERIFY(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("]，功能码[27]")));
    QVERIFY(bench.requests(6).isEmpty());
}

void TestHomingRun::statusErrorShownOnlyOnline()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind());
    auto view = drive.window();
    DbgTest::goOffline();
    view->onCompleteHome(QStringLiteral("Homing status error"));
    QVERIFY(prompts.shown.isEmpty());
    DbgTest::goOnline();
    view->onCompleteHome(QStringLiteral("Homing status error"));
    QCOMPARE(prompts.texts(), QStringList{"Homing status error"});
}

void TestHomingRun::lateFailedReadAfterStopIsOnlyLogged_data()
{
    QTest::addColumn<bool>("text");
    QTest::newRow("serial-command drive, unreadable state") << true;
    QTest::newRow("register drive, refused read") << false;
}

// The failed reply of a stopped run must not start a completion: no second
// deactivation, no "Homing status error".
void TestHomingRun::lateFailedReadAfterStopIsOnlyLogged()
{
    QFETCH(bool, text);
    PromptRecorder prompts;
    TextDrive drive;
    std::unique_ptr<SimRegisterProcedure> registerHoming;
    std::unique_ptr<HomeFunctionView> view;
    if (text) {
        QVERIFY(drive.bind());
        drive.homing->setSequence("", {"garbled"});
        drive.homing->setStateReplyDelay(250);
        view = drive.window();
    } else {
        QVERIFY(drive.bench.overTcp(fixturePath("LE-SERVO")));
        registerHoming = std::make_unique<SimRegisterProcedure>(*drive.bench.registers, drive.bench.unit, kHomeRegister,
                                                                kHomeStateRegister);
        registerHoming->setStateReadFails(true);
        registerHoming->setStateReplyDelay(400);
        view = openWindow(drive.bench);
    }
    QSignalSpy stopped(view.get(), &HomeFunctionView::stopedHome);
    const int lost = VelmoraTest::logText(m_logDir.path()).count(QStringLiteral("回零异步读取失败,功能码不存在"));
    view->startHome();
    QTRY_VERIFY_WITH_TIMEOUT(view->outstandingPoll() != -1, 10000);
    view->stopHome();
    QCOMPARE(stopped.count(), 1);
    // The stop forgot the read: its reply finds no tag.
    QTRY_VERIFY_WITH_TIMEOUT(
        VelmoraTest::logText(m_logDir.path()).count(QStringLiteral("回零异步读取失败,功能码不存在")) > lost, 10000);
    quietPeriod(300);
    QVERIFY(prompts.shown.isEmpty());
    QCOMPARE(stopped.count(), 1);
    if (text)
        QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0"}));
    else
        QVERIFY(drive.bench.requests(6).isEmpty());
}

// The drive answers each state read late (within the text link's
// time-out): while one is pending, a tick sends no other.
void TestHomingRun::oneStateReadInFlight()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind());
    drive.homing->setSequence("", {"1"});
    drive.homing->setStateReplyDelay(150);
    auto view = drive.window();
    view->startHome();
    QTRY_VERIFY_WITH_TIMEOUT(view->outstandingPoll() != -1, 10000);
    const qint64 first = view->outstandingPoll();
    for (int tick = 0; tick < 2; ++tick) {
        QVERIFY(QMetaObject::invokeMethod(view.get(), "onHomeTimeOut", Qt::DirectConnection));
        QCOMPARE(view->outstandingPoll(), first);
    }
    QVERIFY(view->homeTimer()->isActive());
    // Once answered, the next tick reads again.
    QTRY_VERIFY_WITH_TIMEOUT(view->outstandingPoll() != -1 && view->outstandingPoll() != first, 10000);
    view->stopHome();
    QVERIFY(drive.homing->stateReads() <= 3);
    QVERIFY(prompts.shown.isEmpty());
}

void TestHomingRun::unconfirmedStopIsShown_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("confirmed, any case") << QByteArray(" HOMING ABORTED ") << true;
    QTest::newRow("another answer") << QByteArray("Homing busy") << false;
    QTest::newRow("no answer") << QByteArray() << false;
}

void TestHomingRun::unconfirmedStopIsShown()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, confirmed);
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind());
    drive.homing->setSequence("", {"1"});
    drive.homing->setStartReply("0", reply);
    auto view = drive.window();
    QSignalSpy stopped(view.get(), &HomeFunctionView::stopedHome);
    view->startHome();
    QVERIFY(view->isDeactivationDue());
    view->stopHome();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0"}));
    QCOMPARE(view->isDeactivationDue(), !confirmed);
    if (confirmed) {
        QVERIFY(prompts.shown.isEmpty());
        return;
    }
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Error"));
    QVERIFY2(prompts.shown.first().text.startsWith("The drive did not confirm the end of homing"),
             qPrintable(prompts.shown.first().text));
    if (!reply.isEmpty())
        QVERIFY(prompts.shown.first().text.contains(QString::fromLatin1(reply)));
    // Closing the window tries once more.
    view.reset();
    QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0", "0"}));
}

// The drive reported its end and the completion is queued; the user's stop
// comes first. Homing is deactivated once, and nothing completes later.
void TestHomingRun::completionAfterAStopIsDropped()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind());
    auto view = drive.window();
    QSignalSpy stopped(view.get(), &HomeFunctionView::stopedHome);
    view->startHome();
    QVERIFY(view->isRunActive());
    view->updateMonitorData(HomeFunctionView::kRequestTag, QStringLiteral("20"));
    QVERIFY(!view->isRunActive());
    view->stopHome();
    quietPeriod(300);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0"}));
    QVERIFY(prompts.shown.isEmpty());
}

void TestHomingRun::closingDuringHomingDeactivates()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind());
    drive.homing->setSequence("", {"1"});
    auto view = drive.window();
    view->startHome();
    QTRY_VERIFY_WITH_TIMEOUT(drive.homing->stateReads() >= 1, 10000);
    view.reset();
    QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0"}));
    const int reads = drive.homing->stateReads();
    quietPeriod(500);
    QCOMPARE(drive.homing->stateReads(), reads);
}

void TestHomingRun::linkBackAfterALossDeactivates()
{
    PromptRecorder prompts;
    TextDrive drive;
    QVERIFY(drive.bind());
    drive.homing->setSequence("", {"1"});
    auto view = drive.window();
    HomePageView* page = view->homePage();
    view->startHome();
    QTRY_VERIFY_WITH_TIMEOUT(drive.homing->stateReads() >= 1, 10000);
    DbgTest::goOffline();
    view->offlineState();
    QVERIFY(!view->isRunActive());
    QVERIFY(!view->homeTimer()->isActive());
    QVERIFY(!page->startButton()->isEnabled());
    QVERIFY(!page->stopButton()->isEnabled());
    QCOMPARE(drive.homing->startWrites(), QList<QByteArray>{""});
    const int reads = drive.homing->stateReads();
    quietPeriod(500);
    QCOMPARE(drive.homing->stateReads(), reads);
    DbgTest::goOnline();
    view->onlineState();
    QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0"}));
    QVERIFY(!view->isDeactivationDue());
    QVERIFY(page->startButton()->isEnabled());
    QVERIFY(prompts.shown.isEmpty());
    // Once paid, the next link-up sends nothing.
    view->onlineState();
    QCOMPARE(drive.homing->startWrites(), (QList<QByteArray>{"", "0"}));
}

void TestHomingRun::stateLabel_data()
{
    QTest::addColumn<bool>("withDone");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("shown");
    QTest::newRow("matching option") << true << "19" << "19 [Homing complete]";
    QTest::newRow("no option for it") << false << "19" << "19";
    QTest::newRow("unknown state") << true << "21" << "21";
    QTest::newRow("empty is option 0") << true << "" << " [Idle]";
}

void TestHomingRun::stateLabel()
{
    QFETCH(bool, withDone);
    QFETCH(QString, state);
    QFETCH(QString, shown);
    Bench bench;
    const QString path =
        withDone ? fixturePath("LE-SERVO")
                 : bench.variant("LE-SERVO", {{R"(<Enum identifier="HomeDone"><Value>19</Value><VisibleName>Homing complete</VisibleName></Enum>)",
                                               ""}});
    QVERIFY(bench.overTcp(path));
    DbgTest::goOffline();
    auto view = bench.window<HomeFunctionView>();
    QCOMPARE(view->homePage()->stateLabel()->text(), QStringLiteral("--"));
    view->modifyParameterValue(kStateSection, "HomeState", state);
    emit view->updateHomeStateSignal();
    QCOMPARE(view->homePage()->stateLabel()->text(), shown);
}

void TestHomingRun::animationOfTheType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("userFile");
    QTest::addColumn<bool>("plays");
    QTest::newRow("installed animation") << "35" << QByteArray() << true;
    QTest::newRow("no animation for the type") << "17" << QByteArray() << false;
    QTest::newRow("corrupt animation") << "2" << QByteArray("GIF89a\x01\x00 not a picture") << false;
}

void TestHomingRun::animationOfTheType()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, userFile);
    QFETCH(bool, plays);
    PromptRecorder prompts;
    const QString name = QStringLiteral("Homing_%1.gif").arg(type);
    QByteArray installed;
    if (!userFile.isEmpty()) {
        QFile file(AppPaths::userDataFile(QStringLiteral("Movies/") + name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        installed = file.readAll();
        QVERIFY(placeUserMovie(name, userFile));
    }
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    DbgTest::goOffline();
    auto view = bench.window<HomeFunctionView>();
    HomePageView* page = view->homePage();
    QCOMPARE(page->movie()->state(), QMovie::Running);   // type 1 of the description
    chooseType(page, type);
    QCOMPARE(page->movie()->state() == QMovie::Running, plays);
    if (plays)
        QCOMPARE(page->movie()->fileName(), AppPaths::userDataFile(QStringLiteral("Movies/") + name));
    else
        QVERIFY(page->movieLabel()->movie() == nullptr || page->movie()->state() != QMovie::Running);
    QVERIFY(prompts.shown.isEmpty());
    if (!installed.isEmpty())
        QVERIFY(placeUserMovie(name, installed));
}

void TestHomingRun::driveTextNeverBecomesAPath_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("found");
    QTest::newRow("number") << "1" << true;
    QTest::newRow("number with blanks") << " 35 " << true;
    QTest::newRow("climbs out") << "../Movies/Homing_1" << false;
    QTest::newRow("number and more") << "1 x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestHomingRun::driveTextNeverBecomesAPath()
{
    QFETCH(QString, type);
    QFETCH(bool, found);
    const QString file = HomePageView::movieFile(type);
    QCOMPARE(!file.isEmpty(), found);
    if (found)
        QVERIFY(file.endsWith(QStringLiteral("/Movies/Homing_%1.gif").arg(type.trimmed())));
}

void TestHomingRun::offlineTypeChangeWritesNothing()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = openWindow(bench, false);
    HomePageView* page = view->homePage();
    QVERIFY(page->detailsBrowser()->toPlainText().startsWith("Negative limit switch\n\n"));
    chooseType(page, "2");
    QCOMPARE(view->getParameterValue(kSettings, "HomeType"), QStringLiteral("2"));
    QVERIFY(page->movie()->fileName().endsWith("/Movies/Homing_2.gif"));
    QCOMPARE(page->movie()->state(), QMovie::Running);
    QVERIFY(page->detailsBrowser()->toPlainText().startsWith("Positive limit switch\n\n"));
    quietPeriod(200);
    QVERIFY(bench.requests(6).isEmpty());
    QVERIFY(bench.requests(16).isEmpty());
    // Online, the drive's type replaces the offline choice.
    DbgTest::goOnline();
    view->loadData();
    QCOMPARE(view->getParameterValue(kSettings, "HomeType"), QStringLiteral("1"));
    QCOMPARE(page->typeCombo()->currentData().toString(), QStringLiteral("1"));
    QVERIFY(page->movie()->fileName().endsWith("/Movies/Homing_1.gif"));
}

void TestHomingRun::refusedTypeRestoresTheOldOne()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    bench.registers->setInterceptor([](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
        if ((request.function == 6 || request.function == 16) && request.data.size() >= 2
            && DeviceSim::be16(request.data, 0) == kHomeTypeRegister)
            return DeviceSim::SimStationRegisters::exceptionReply(request.function, 4);
        return std::nullopt;
    });
    auto view = openWindow(bench);
    HomePageView* page = view->homePage();
    chooseType(page, "35");
    QCOMPARE(prompts.shown.size(), 1);
    QCOMPARE(prompts.shown.first().title, QStringLiteral("Error"));
    QCOMPARE(view->getParameterValue(kSettings, "HomeType"), QStringLiteral("1"));
    QCOMPARE(page->typeCombo()->currentData().toString(), QStringLiteral("1"));
    QVERIFY(page->movie()->fileName().endsWith("/Movies/Homing_1.gif"));
    QVERIFY(page->detailsBrowser()->toPlainText().startsWith("Negative limit switch"));
}

void TestHomingRun::details_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::newRow("English") << "0" << "Negative limit switch"
                             << "until the negative limit switch is reached, then reverses";
    QTest::newRow("Chinese") << "1" << QStringLiteral("负限位开关") << QStringLiteral("第一个零位脉冲。\n找到的位置");
    QTest::newRow("another language") << "2" << "" << "";
}

void TestHomingRun::details()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, body);
    ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), language);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    DbgTest::goOffline();
    auto view = bench.window<HomeFunctionView>();
    HomePageView* page = view->homePage();
    QCOMPARE(page->detailsDialog()->windowTitle(), QStringLiteral("Details"));
    const QString shown = page->detailsBrowser()->toPlainText();
    QVERIFY2(shown.startsWith(title + QStringLiteral("\n\n")), qPrintable(shown));
    if (body.isEmpty())
        QCOMPARE(shown, QStringLiteral("\n\n"));
    else
        QVERIFY2(shown.contains(body), qPrintable(shown));
    QVERIFY(!shown.contains('$'));
    QVERIFY(!shown.contains('#'));
    // The title is bold, the body is not.
    const QTextBlock first = page->detailsBrowser()->document()->firstBlock();
    if (!title.isEmpty()) {
        QCOMPARE(first.begin().fragment().charFormat().fontWeight(), 75);
        const QTextBlock last = page->detailsBrowser()->document()->lastBlock();
        QVERIFY(last.begin().fragment().charFormat().fontWeight() != 75);
    }
}

void TestHomingRun::userEditIsWritten()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = openWindow(bench);
    HomePageView* page = view->homePage();
    QCOMPARE(page->rangeLabel(HomePageView::Speed1)->text(), QStringLiteral("(0.0~300.0)"));
    QDoubleSpinBox* speed = page->input(HomePageView::Speed1);
    speed->setValue(100.04);   // 100.0 at the input's one decimal
    emit speed->editingFinished();
    quietPeriod(100);
    QVERIFY(bench.requests(6).isEmpty());
    speed->setValue(55.5);
    emit speed->editingFinished();
    QCOMPARE(bench.registers->registerValue(bench.unit, 0x3402), uint16_t(555));
    QCOMPARE(view->getParameterValue(kSettings, "HomeSpeed1"), QStringLiteral("55.5"));
    chooseType(page, "35");
    QCOMPARE(bench.registers->registerValue(bench.unit, kHomeTypeRegister), uint16_t(35));
    QVERIFY(page->movie()->fileName().endsWith("/Movies/Homing_35.gif"));
    QVERIFY(prompts.shown.isEmpty());
}

void TestHomingRun::startRefusedWhenInputsCannotShowTheDrive()
{
    PromptRecorder prompts;
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = openWindow(bench);
    HomePageView* page = view->homePage();
    // Above the description's maximum of 300.0 rpm, and a type the
    // description does not offer.
    bench.registers->setRegister(bench.unit, 0x3402, 5000);
    bench.registers->setRegister(bench.unit, kHomeTypeRegister, 6);
    QTest::mouseClick(page->startButton(), Qt::LeftButton);
    QCOMPARE(prompts.shown.size(), 1);
    QVERIFY2(prompts.shown.first().text.contains("HomeSpeed1"), qPrintable(prompts.shown.first().text));
    QVERIFY(prompts.shown.first().text.contains("HomeType"));
    QVERIFY(bench.requests(6).isEmpty());
    QVERIFY(bench.requests(16).isEmpty());
    QVERIFY(page->startButton()->isEnabled());
    QVERIFY(!view->isRunActive());
}

QTEST_MAIN(TestHomingRun)
#include "tst_homingrun.moc"
