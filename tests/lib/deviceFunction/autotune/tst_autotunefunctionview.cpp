// The auto-tune window base against the simulated drive: step pages and
// indicators, switching the tuning on and off, asynchronous reads with
// their codes, the poll timer and the upload of the tuned-parameter lists.

#include "autotunebench.h"

#include "commcontroller.h"
#include "stepinfowidget.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <type_traits>

#include "quietperiod.h"

using namespace ZELStudio;
using namespace AutoTuneFixture;
using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;

namespace {

uint16_t be16(const QByteArray& data, int at)
{
    return uint16_t((uint8_t(data.at(at)) << 8) | uint8_t(data.at(at + 1)));
}

// The register address a read or write request names.
uint16_t requestAddress(const SimStationRegisters::Request& request)
{
    return be16(request.data, 0);
}

// The register of BeforeChange of tuned list n (1..4) in the fixture.
uint16_t beforeChangeRegister(int list)
{
    return uint16_t(0x5000 + 0x10 * list);
}

// Reads of a register at address fail with an exception.
std::optional<ModbusReply> failReadAt(const ModbusFrame& request, uint16_t address)
{
    if (request.function == 3 && request.data.size() >= 2 && be16(request.data, 0) == address)
        return SimStationRegisters::exceptionReply(3, 2);
    return std::nullopt;
}

} // namespace

class TestAutoTuneFunctionView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void pagesForTheVersion_data();
    void pagesForTheVersion();
    void continueAsksThePage();
    void timerIsSingleShot();
    void enableOnModbusWritesTheStartRegister_data();
    void enableOnModbusWritesTheStartRegister();
    void enableOnTextDriveSendsTheCommand();
    void enableWithoutAddressSendsNothing_data();
    void enableWithoutAddressSendsNothing();
    void readRegisterCounts_data();
    void readRegisterCounts();
    void readOverRtuUsesTheSlaveAddress();
    void readOnTextDrive();
    void readRefusedWithoutQueuing_data();
    void readRefusedWithoutQueuing();
    void requestIdsStayWide();
    void uploadReportsEachList();
    void uploadBreakStopsAfterTheList();
    void uploadOfflineStopsAtOnce();
    void closeIsRefusedWhileUploading();
    void windowDeletedWhileUploading();
};

void TestAutoTuneFunctionView::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestAutoTuneFunctionView::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestAutoTuneFunctionView::pagesForTheVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("titles");
    const QStringList second{"Position setting", "Parameter configuration", "Tuning", "Test", "Recipe preservation"};
    QTest::newRow("first generation") << "0" << QStringList{"Tuning", "Test"};
    QTest::newRow("version 1") << "1" << second;
    QTest::newRow("version 2") << "2" << second;
    QTest::newRow("empty") << "" << second;
}

void TestAutoTuneFunctionView::pagesForTheVersion()
{
    QFETCH(QString, version);
    QFETCH(QStringList, titles);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO")));
    auto view = bench.view();
    view->initPageWidget(QStringLiteral("1"));   // a second call replaces the lists
    view->initPageWidget(version);
    QCOMPARE(view->pageViews().size(), titles.size());
    QCOMPARE(view->stepInfoWidgets().size(), titles.size());
    int widest = 0;
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(view->pageViews().at(i)->getStepText(), titles.at(i));
        QCOMPARE(view->pageViews().at(i)->parentWidget(), view.get());
        StepInfoWidget* step = view->stepInfoWidgets().at(i);
        QCOMPARE(step->findChild<QPushButton*>("pushButtonStep")->text(), titles.at(i));
        QCOMPARE(!step->findChild<QLabel*>("labelStep")->isHidden(), i != 0);
        widest = std::max(widest, step->getStepWidth());
    }
    for (StepInfoWidget* step : view->stepInfoWidgets())
        QCOMPARE(step->findChild<QPushButton*>("pushButtonStep")->width(), widest);
    // "Test" and "Tuning" are narrower than 60 pixels: their steps are 80 wide.
    if (version == "0")
        QCOMPARE(widest, 80);
}

void TestAutoTuneFunctionView::continueAsksThePage()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO")));
    auto view = bench.view();
    view->initPageWidget(QStringLiteral("0"));
    QVERIFY(view->isCanContinueExec(0));
    QVERIFY(view->isCanContinueExec(1));
    QVERIFY(!view->isCanContinueExec(-1));
    QVERIFY(!view->isCanContinueExec(2));
}

void TestAutoTuneFunctionView::timerIsSingleShot()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO")));
    auto view = bench.view();
    QVERIFY(view->autoTuneTimer()->isSingleShot());
    QCOMPARE(view->autoTuneTimer()->timerType(), Qt::PreciseTimer);
    QVERIFY(view->isAutoTuneStopped());
    view->armTimer(true, 0);
    QTRY_COMPARE_WITH_TIMEOUT(view->timeouts, 1, 5000);
    view->armTimer(true, 30);
    view->armTimer(false, 30);
    QVERIFY(!view->autoTuneTimer()->isActive());
    quietPeriod(100);
    QCOMPARE(view->timeouts, 1);
}

void TestAutoTuneFunctionView::enableOnModbusWritesTheStartRegister_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<int>("value");
    QTest::newRow("on") << true << 1;
    QTest::newRow("off") << false << 0;
}

void TestAutoTuneFunctionView::enableOnModbusWritesTheStartRegister()
{
    QFETCH(bool, enable);
    QFETCH(int, value);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    auto view = bench.view();
    bench.registers->setRegister(1, 0x3010, 7);
    QVERIFY(view->enableAutoTune(enable));
    const auto writes = bench.requests(6);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(requestAddress(writes.first()), uint16_t(0x3010));
    QCOMPARE(writes.first().data.mid(2), QByteArray::fromHex(value ? "0001" : "0000"));
    QCOMPARE(writes.first().unit, uint8_t(1));
    QCOMPARE(int(bench.registers->registerValue(1, 0x3010)), value);
}

void TestAutoTuneFunctionView::enableOnTextDriveSendsTheCommand()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII));
    auto lines = std::make_shared<QList<QByteArray>>();
    for (const QByteArray& word : {QByteArray("ATGO"), QByteArray("ATHALT")})
        bench.sim.device().setTextCommand(word, [lines](const QByteArray& line) {
            lines->append(line);
            return QByteArray();
        });
    auto view = bench.view();
    QVERIFY(view->enableAutoTune(false));
    QVERIFY(view->enableAutoTune(true));
    QCOMPARE(*lines, (QList<QByteArray>{"ATHALT 1", "ATGO 1"}));
}

void TestAutoTuneFunctionView::enableWithoutAddressSendsNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("textDrive");
    QTest::newRow("no custom data") << R"(<Custom><address Modbus="3010"/></Custom>)" << "" << false;
    QTest::newRow("address is no number") << R"(Modbus="3010")" << R"(Modbus="30G0")" << false;
    QTest::newRow("negative address") << R"(Modbus="3010")" << R"(Modbus="-10")" << false;
    QTest::newRow("text drive without command") << R"(<Custom><address Modbus="ATHALT"/></Custom>)" << "" << true;
}

void TestAutoTuneFunctionView::enableWithoutAddressSendsNothing()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, textDrive);
    Bench bench;
    const QString model = textDrive ? "AT-SERVO-LC" : "AT-SERVO";
    const QString path = bench.variant(model, from, to);
    QVERIFY(!path.isEmpty());
    QVERIFY(bench.overTcp(path, 1, textDrive ? DeviceBase::MODBUS_ASCII : DeviceBase::MODBUS_TCP));
    auto view = bench.view();
    QVERIFY(!view->enableAutoTune(false));
    if (!textDrive)
        QVERIFY(!view->enableAutoTune(true));
    QVERIFY(bench.sim.device().lastTextLine().isEmpty());
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestAutoTuneFunctionView::readRegisterCounts_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("registers");
    QTest::newRow("4 bytes") << 4 << 2;
    QTest::newRow("3 bytes") << 3 << 2;
    QTest::newRow("2 bytes") << 2 << 1;
    QTest::newRow("250 bytes") << 250 << 125;
}

void TestAutoTuneFunctionView::readRegisterCounts()
{
    QFETCH(int, bytes);
    QFETCH(int, registers);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 3));
    bench.registers->setRegisters(3, 0x4101, QVector<uint16_t>(125, 9));
    auto view = bench.view();
    const qint64 id = view->readDataAsyn(19, QStringLiteral("4101"), bytes, ZELDebugger::CommandPriority(1));
    QVERIFY(id >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(view->replies.size(), 1, 10000);
    const Reply reply = view->replies.first();
    QCOMPARE(reply.id, id);
    QCOMPARE(reply.code, 19);
    QCOMPARE(reply.error, DeviceBase::ERR_OK);
    QCOMPARE(view->getCommFunctionCode(id), -1);
    const auto reads = bench.requests(3);
    QCOMPARE(reads.size(), 1);
    QCOMPARE(reads.first().unit, uint8_t(3));   // the station number on Modbus TCP
    QCOMPARE(requestAddress(reads.first()), uint16_t(0x4101));
    QCOMPARE(int(be16(reads.first().data, 2)), registers);
}

void TestAutoTuneFunctionView::readOverRtuUsesTheSlaveAddress()
{
    Bench bench;
    QVERIFY(bench.overSerial(fixturePath("AT-SERVO"), 7));
    bench.registers->setRegister(7, 0x4101, 42);
    auto view = bench.view();
    const qint64 id = view->readDataAsyn(5, QStringLiteral("0x4101"), 2, ZELDebugger::CommandPriority(1));
    QVERIFY(id >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(view->replies.size(), 1, 10000);
    QCOMPARE(view->replies.first().error, DeviceBase::ERR_OK);
    QCOMPARE(view->replies.first().code, 5);
    const auto reads = bench.requests(3);
    QCOMPARE(reads.size(), 1);
    QCOMPARE(reads.first().unit, uint8_t(7));
    QVERIFY(view->replies.first().frame.data.endsWith(QByteArray::fromHex("002a")));
}

void TestAutoTuneFunctionView::readOnTextDrive()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII));
    bench.sim.device().setTextReply("ENC", "10000");
    auto view = bench.view();
    const qint64 id = view->readDataAsyn(21, QStringLiteral("ENC"), 4, ZELDebugger::CommandPriority(1));
    QVERIFY(id >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(view->replies.size(), 1, 10000);
    // Without the request's command the dispatch would answer 9 (wrong reply).
    QCOMPARE(view->replies.first().error, DeviceBase::ERR_OK);
    QCOMPARE(view->replies.first().code, 21);
    QCOMPARE(bench.sim.device().lastTextLine(), QByteArray("ENC"));
    QVERIFY(QString::fromLatin1(view->replies.first().frame.data).contains("10000"));
}

void TestAutoTuneFunctionView::readRefusedWithoutQueuing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("online");
    QTest::newRow("offline") << "4101" << 2 << false;
    QTest::newRow("empty address") << "" << 2 << true;
    QTest::newRow("address is no number") << "41G1" << 2 << true;
    QTest::newRow("no bytes") << "4101" << 0 << true;
    QTest::newRow("negative length") << "4101" << -4 << true;
    QTest::newRow("more than 125 registers") << "4101" << 251 << true;
}

void TestAutoTuneFunctionView::readRefusedWithoutQueuing()
{
    QFETCH(QString, address);
    QFETCH(int, bytes);
    QFETCH(bool, online);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    auto view = bench.view();
    if (!online)
        DbgTest::goOffline();
    QCOMPARE(view->readDataAsyn(3, address, bytes, ZELDebugger::CommandPriority(1)), qint64(-1));
    DbgTest::goOnline();
    quietPeriod(100);
    QVERIFY(view->replies.isEmpty());
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestAutoTuneFunctionView::requestIdsStayWide()
{
    // An id from 2^31 on must reach the code table unchanged.
    static_assert(std::is_same<decltype(std::declval<BaseAutoTuneFunctionView&>().readDataAsyn(
                                   0, QString(), 0, ZELDebugger::CommandPriority(1))),
                               qint64>::value,
                  "request ids are 64-bit");
    static_assert(std::is_same<decltype(std::declval<BaseAutoTuneFunctionView&>().readHoldRegistersAsyn(
                                   QByteArray(), QByteArray(), ZELDebugger::CommandPriority(1))),
                               qint64>::value,
                  "request ids are 64-bit");
    static_assert(std::is_same<decltype(std::declval<BaseAutoTuneStepPageView&>().readHoldRegistersAsyn(
                                   QByteArray(), QByteArray())),
                               qint64>::value,
                  "request ids are 64-bit");
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO")));
    auto view = bench.view();
    const qint64 wide = 4294967295LL;
    QVERIFY(view->insertCommFunctionCode(wide, 19));
    QCOMPARE(view->getCommFunctionCode(wide), 19);
    QCOMPARE(view->getCommFunctionCode(-1), -1);
}

void TestAutoTuneFunctionView::uploadReportsEachList()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    for (int list = 1; list <= 4; ++list)
        bench.registers->setRegisters(1, beforeChangeRegister(list), {uint16_t(100 + list), 0});
    bench.registers->setInterceptor(
        [](const ModbusFrame& request) { return failReadAt(request, beforeChangeRegister(2)); });
    bench.sim.device().setReplyDelay(20);
    auto view = bench.view();
    // Stale values must not survive a failed read.
    for (int list = 1; list <= 4; ++list)
        QVERIFY(view->modifyParameterValue(QStringLiteral("AutoTuneParameterList%1").arg(list), "BeforeChange", "-1"));

    QStringList progress;
    connect(view.get(), &DeviceFunctionBaseView::updateProgressBarValueSignal, this,
            [&progress](const QString& text) { progress << text; });
    int ticks = 0;
    QTimer probe;
    probe.setInterval(10);
    connect(&probe, &QTimer::timeout, this, [&ticks]() { ++ticks; });
    probe.start();
    QElapsedTimer clock;
    clock.start();
    view->uploadAutoTuneParameter({QStringLiteral("AutoTuneParameterListStruct")}, {QStringLiteral("BEFORECHANGE")});
    const qint64 took = clock.elapsed();
    probe.stop();

    QCOMPARE(progress, (QStringList{"25", "50", "75", "100"}));
    QVERIFY(!view->progressDialog());
    QVERIFY(!view->isUploadRunning());
    QCOMPARE(view->getParameterValue("AutoTuneParameterList1", "BeforeChange"), QStringLiteral("101"));
    QCOMPARE(view->getParameterValue("AutoTuneParameterList2", "BeforeChange"), QString());
    QCOMPARE(view->getParameterValue("AutoTuneParameterList3", "BeforeChange"), QStringLiteral("103"));
    QCOMPARE(view->getParameterValue("AutoTuneParameterList4", "BeforeChange"), QStringLiteral("104"));
    // Only the asked column is read.
    QCOMPARE(view->getParameterValue("AutoTuneParameterList1", "AfterChange"), QStringLiteral("0"));
    QCOMPARE(bench.requests(3).size(), 4);
    // The GUI thread kept running its timers while it waited.
    QVERIFY2(ticks >= int(took / 10) / 3, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(took)));
    QVERIFY(ticks >= 3);
}

void TestAutoTuneFunctionView::uploadBreakStopsAfterTheList()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    // The third list's read tells the test it has reached the drive and
    // waits until the test has interrupted, so the interruption lands while
    // the worker is inside that read.
    auto reached = std::make_shared<QSemaphore>();
    auto interrupted = std::make_shared<QSemaphore>();
    bench.registers->setInterceptor([reached, interrupted](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (request.function == 3 && be16(request.data, 0) == beforeChangeRegister(3)) {
            reached->release();
            interrupted->tryAcquire(1, 10000);
        }
        return std::nullopt;
    });
    auto view = bench.view();
    QStringList progress;
    connect(view.get(), &DeviceFunctionBaseView::updateProgressBarValueSignal, this,
            [&progress, &view, reached, interrupted](const QString& text) {
                progress << text;
                if (text == QLatin1String("50")) {
                    // "50" is posted before the worker asks for the third
                    // list: interrupt only once that read has reached the
                    // drive (bounded wait).
                    reached->tryAcquire(1, 10000);
                    view->onBreakProcessBar();
                    interrupted->release();
                }
            });
    view->uploadAutoTuneParameter({QStringLiteral("AutoTuneParameterListStruct")}, {QStringLiteral("BEFORECHANGE")});
    QCOMPARE(progress, (QStringList{"25", "50"}));
    QVERIFY(!view->progressDialog());
    QCOMPARE(bench.requests(3).size(), 3);   // the fourth list was never asked for
    QCOMPARE(view->getParameterValue("AutoTuneParameterList4", "BeforeChange"), QString());
}

void TestAutoTuneFunctionView::uploadOfflineStopsAtOnce()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    auto view = bench.view();
    DbgTest::goOffline();
    QStringList progress;
    connect(view.get(), &DeviceFunctionBaseView::updateProgressBarValueSignal, this,
            [&progress](const QString& text) { progress << text; });
    view->uploadAutoTuneParameter({QStringLiteral("AutoTuneParameterListStruct")}, {QStringLiteral("BEFORECHANGE")});
    QVERIFY(progress.isEmpty());
    QVERIFY(!view->progressDialog());
    QVERIFY(bench.registers->requests().isEmpty());
    QCOMPARE(view->getParameterValue("AutoTuneParameterList1", "BeforeChange"), QString());
}

void TestAutoTuneFunctionView::closeIsRefusedWhileUploading()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    bench.sim.device().setReplyDelay(40);
    auto view = bench.view();
    view->show();
    bool refused = false;
    bool sawRunning = false;
    connect(view.get(), &DeviceFunctionBaseView::updateProgressBarValueSignal, this,
            [&](const QString& text) {
                if (text != QLatin1String("25"))
                    return;
                sawRunning = view->isUploadRunning();
                QCloseEvent event;
                QApplication::sendEvent(view.get(), &event);
                refused = !event.isAccepted();
            });
    view->uploadAutoTuneParameter({QStringLiteral("AutoTuneParameterListStruct")}, {QStringLiteral("BEFORECHANGE")});
    QVERIFY(sawRunning);
    QVERIFY(refused);
    QCloseEvent after;
    QApplication::sendEvent(view.get(), &after);
    QVERIFY(after.isAccepted());
}

void TestAutoTuneFunctionView::windowDeletedWhileUploading()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    bench.sim.device().setReplyDelay(20);
    QPointer<RecordingView> view = bench.view().release();
    // Something the nested loops run deletes the window mid-upload: its
    // destructor waits for the worker, and the waiting caller returns
    // without touching the window again.
    connect(view.data(), &DeviceFunctionBaseView::updateProgressBarValueSignal, this, [&view](const QString& text) {
        if (text == QLatin1String("50"))
            QTimer::singleShot(0, view.data(), [&view]() { delete view.data(); });
    });
    view->uploadAutoTuneParameter({QStringLiteral("AutoTuneParameterListStruct")}, {QStringLiteral("BEFORECHANGE")});
    QVERIFY(!view);
    const int reads = bench.requests(3).size();
    QVERIFY(reads >= 2 && reads <= 4);
    quietPeriod(100);
    QCOMPARE(bench.requests(3).size(), reads);
}

QTEST_MAIN(TestAutoTuneFunctionView)
#include "tst_autotunefunctionview.moc"
