// The hold-to-run rule against the simulated drive over loopback: a held
// jog ends with a stop command on release, hide, close, deactivation,
// going offline and destruction; a refused stop is sent once more and then
// reported.

#include "drivefunctiontestsupport.h"
#include "jogfunctionview1.h"
#include "jogmotionguard.h"
#include "jogcurrentmodeview2.h"
#include "jogpositionmodeview2.h"
#include "jogspeedmodeview.h"
#include "jogspeedmodeview2.h"

#include "commcontroller.h"
#include "devicesimulator.h"
#include "funccommmanage.h"
#include "statemachine.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>

using namespace ZELStudio;
using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;

namespace {

// The speed jog word of the fixture servo's function structure.
constexpr int kSpeedJogAddress = 0x1002;

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    QString device;
    std::shared_ptr<HardwareConfiguration> hw;
    std::atomic<int> refusals{0};

    Bench() { registers = std::make_unique<SimStationRegisters>(sim.device()); }

    bool start()
    {
        hw = DriveTest::addServo(QStringLiteral("VT-SERVO"), device, 0);
        if (!hw)
            return false;
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(),
                               TarselMonitor::DeviceBase::MODBUS_TCP);
        // The drive refuses as many register writes as refusals says.
        registers->setInterceptor([this](const ModbusFrame& request) -> std::optional<ModbusReply> {
            if (request.function == 6 && refusals.load() > 0) {
                --refusals;
                return SimStationRegisters::exceptionReply(6, 4);
            }
            return std::nullopt;
        });
        return true;
    }

    // Values written to the speed jog word, in order.
    QList<int> jogWrites() const
    {
        QList<int> values;
        for (const auto& write : DriveTest::requestsOf(*registers, 6)) {
            if (DeviceSim::be16(write.data, 0) == kSpeedJogAddress)
                values << DeviceSim::be16(write.data, 2);
        }
        return values;
    }
};

// Arms the speed page as a press of a jog button does: the motion ends by
// writing 0 to the speed jog word.
void holdJog(JogSpeedModeView* page)
{
    page->jogMotion().start([page](QString& error) {
        if (page->setSpeedJogState(0))
            return true;
        error = page->getFuncCommManage()->getErrorMessage();
        return false;
    });
}

} // namespace

class TestJogMotion : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void heldJogStops_data();
    void heldJogStops();
    void nothingIsSentWithoutAHeldJog();
    void refusedStopIsSentAgain();
    void twiceRefusedStopIsReportedAndTriedLater();
    void stepPagesStopOnReleaseAndStop_data();
    void stepPagesStopOnReleaseAndStop();
};

void TestJogMotion::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestJogMotion::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestJogMotion::heldJogStops_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("release") << "release";
    QTest::newRow("hide") << "hide";
    QTest::newRow("close") << "close";
    QTest::newRow("offline") << "offline";
    QTest::newRow("destruction") << "destroy";
}

void TestJogMotion::heldJogStops()
{
    QFETCH(QString, event);
    Bench bench;
    QVERIFY(bench.start());
    auto page = std::make_unique<JogFunctionView1>(bench.device, bench.hw);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    holdJog(page->speedPage());

    if (event == "release") {
        emit page->speedPage()->findChild<QPushButton*>(QStringLiteral("pushButtonPositive"))->released();
    } else if (event == "hide") {
        page->hide();
    } else if (event == "close") {
        page->close();
    } else if (event == "offline") {
        emit ZELDebugger::StateMachine::sm_pInstance->machineEventChanged(ZELDebugger::StateMachine::ProjectOpen);
    } else {
        page.reset();
    }
    QCOMPARE(bench.jogWrites(), QList<int>{0});
    if (page)
        QVERIFY(!page->speedPage()->jogMotion().isRunning());
}

void TestJogMotion::nothingIsSentWithoutAHeldJog()
{
    Bench bench;
    QVERIFY(bench.start());
    {
        JogFunctionView1 page(bench.device, bench.hw);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.hide();
        holdJog(page.speedPage());
        page.speedPage()->stopJogMotion();
        // A second stop finds no motion.
        page.speedPage()->stopJogMotion();
    }
    QCOMPARE(bench.jogWrites(), QList<int>{0});
}

void TestJogMotion::refusedStopIsSentAgain()
{
    Bench bench;
    QVERIFY(bench.start());
    JogFunctionView1 page(bench.device, bench.hw);
    QSignalSpy tips(page.speedPage(), &JogSpeedModeView::showTimerMessageTipsSignal);
    holdJog(page.speedPage());
    bench.refusals = 1;
    QVERIFY(page.speedPage()->jogMotion().stop());
    QCOMPARE(bench.jogWrites(), (QList<int>{0, 0}));
    QCOMPARE(bench.registers->registerValue(0, kSpeedJogAddress), uint16_t(0));
    QCOMPARE(tips.size(), 0);
}

void TestJogMotion::twiceRefusedStopIsReportedAndTriedLater()
{
    Bench bench;
    QVERIFY(bench.start());
    bench.registers->setRegister(0, kSpeedJogAddress, 4);
    JogFunctionView1 page(bench.device, bench.hw);
    QSignalSpy tips(page.speedPage(), &JogSpeedModeView::showTimerMessageTipsSignal);
    holdJog(page.speedPage());
    bench.refusals = 2;
    QVERIFY(!page.speedPage()->jogMotion().stop());
    QCOMPARE(bench.jogWrites(), (QList<int>{0, 0}));
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toBool(), false);
    QVERIFY(tips.at(0).at(1).toString().startsWith(QStringLiteral("Stop motion failed")));
    QVERIFY(page.speedPage()->jogMotion().isRunning());
    QCOMPARE(bench.registers->registerValue(0, kSpeedJogAddress), uint16_t(4));

    // The next event that ends a hold tries again.
    emit ZELDebugger::StateMachine::sm_pInstance->machineEventChanged(ZELDebugger::StateMachine::ProjectOpen);
    QCOMPARE(bench.jogWrites(), (QList<int>{0, 0, 0}));
    QCOMPARE(bench.registers->registerValue(0, kSpeedJogAddress), uint16_t(0));
    QVERIFY(!page.speedPage()->jogMotion().isRunning());
}

void TestJogMotion::stepPagesStopOnReleaseAndStop_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("release");
    QTest::newRow("speed, positive released") << "speed" << "pushButtonPositive" << true;
    QTest::newRow("speed, negative released") << "speed" << "pushButtonNegative" << true;
    QTest::newRow("speed, stop") << "speed" << "pushButtonStop" << false;
    QTest::newRow("current, stop") << "current" << "pushButtonStop" << false;
    QTest::newRow("position, stop") << "position" << "pushButtonStop" << false;
}

void TestJogMotion::stepPagesStopOnReleaseAndStop()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(bool, release);
    std::unique_ptr<BaseDeviceFunctionStepPageView> view;
    if (page == "speed")
        view = std::make_unique<JogSpeedModeView2>();
    else if (page == "current")
        view = std::make_unique<JogCurrentModeView2>();
    else
        view = std::make_unique<JogPositionModeView2>();
    auto* motion = dynamic_cast<JogMotionPage*>(view.get());
    QVERIFY(motion);
    int stops = 0;
    motion->jogMotion().start([&stops](QString&) {
        ++stops;
        return true;
    });
    auto* target = view->findChild<QPushButton*>(button);
    QVERIFY(target);
    if (release)
        emit target->released();
    else
        target->click();
    QCOMPARE(stops, 1);
    QVERIFY(!motion->jogMotion().isRunning());
    view.reset();
    QCOMPARE(stops, 1);
}

QTEST_MAIN(TestJogMotion)
#include "tst_jogmotion.moc"
