// The auto-tune step page base: write-back of edited controls with restore
// on refusal, range checks, revolutions between positions, the operation
// mode switch, the progress dialog and the wheel filter.

#include "autotunebench.h"

#include "commcontroller.h"
#include "inputLineEdit.h"
#include "quietperiod.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

using namespace ZELStudio;
using namespace AutoTuneFixture;
using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;

namespace {

const QString kSettings = QStringLiteral("AutoTuneParameterSettingParameter");
const QString kPosition = QStringLiteral("AutoTunePositionSettingParameter");

void refuseWrites(Bench& bench)
{
    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (request.function == 6 || request.function == 16)
            return SimStationRegisters::exceptionReply(request.function, 4);
        return std::nullopt;
    });
}

int writes(const Bench& bench)
{
    return bench.requests(6).size() + bench.requests(16).size();
}

} // namespace

class TestAutoTuneStepPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void doubleSpinBoxKeys_data();
    void doubleSpinBoxKeys();
    void doubleSpinBoxWritesTheDrive();
    void doubleSpinBoxRefusalRestores();
    void checkBoxComparesWithoutCase();
    void checkBoxRefusalRestoresTheOldText();
    void lineEditNeedsANumericEdit();
    void lineEditWritesAndRecordsTheValue();
    void lineEditRefusesNoNumber();
    void lineEditRefusalRestores();
    void valueIsValid_data();
    void valueIsValid();
    void encoderLaps_data();
    void encoderLaps();
    void encoderLapsOfflineSendsNothing();
    void encoderLapsOnTextDriveNeedsTheCount();
    void switchOPModeWritesOnlyAChange();
    void progressFromTheGuiThreadAndAWorker();
    void dialogReusedUntilAccepted();
    void wheelLeavesControlsAndScrollsThePage();
};

void TestAutoTuneStepPage::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestAutoTuneStepPage::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestAutoTuneStepPage::doubleSpinBoxKeys_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("cached");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("after");
    QTest::newRow("same at two decimals") << 2 << 1.01 << "1.009" << 0 << "1.009";
    QTest::newRow("differs at two decimals") << 2 << 1.01 << "1.004" << 1 << "1.01";
    QTest::newRow("negative half rounds up") << 0 << -2.0 << "-2.5" << 0 << "-2.5";
    QTest::newRow("negative below half") << 0 << -2.0 << "-2.6" << 1 << "-2";
    QTest::newRow("cache is no number") << 1 << 0.0 << "abc" << 0 << "abc";
}

void TestAutoTuneStepPage::doubleSpinBoxKeys()
{
    QFETCH(int, decimals);
    QFETCH(double, shown);
    QFETCH(QString, cached);
    QFETCH(int, result);
    QFETCH(QString, after);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO")));
    auto page = bench.page();
    QDoubleSpinBox box;
    box.setRange(-100, 100);
    box.setDecimals(decimals);
    box.setValue(shown);
    QVERIFY(page->modifyParameterValue(kSettings, "AutoTuneDistance", cached));
    QString error;
    QCOMPARE(page->modifyDoubleSpinBoxValue(&box, kSettings, "AutoTuneDistance", error, {"AUTOTUNEDISTANCE"}),
             result);
    QCOMPARE(page->getParameterValue(kSettings, "AutoTuneDistance"), after);
    if (result == 0)
        QVERIFY(bench.registers->requests().isEmpty());
}

void TestAutoTuneStepPage::doubleSpinBoxWritesTheDrive()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    auto page = bench.page();
    QDoubleSpinBox box;
    box.setDecimals(2);
    box.setValue(3.5);
    QString error;
    QCOMPARE(page->modifyDoubleSpinBoxValue(&box, kSettings, "AutoTuneDistance", error, {"AUTOTUNEDISTANCE"}), 1);
    QCOMPARE(page->getParameterValue(kSettings, "AutoTuneDistance"), QStringLiteral("3.50"));
    QCOMPARE(bench.registers->registerValue(1, 0x4200), uint16_t(350));
    QCOMPARE(page->modifyDoubleSpinBoxValue(nullptr, kSettings, "AutoTuneDistance", error, {}), -1);

    // With no identifiers only the cache changes, even offline.
    DbgTest::goOffline();
    box.setValue(4.25);
    QCOMPARE(page->modifyDoubleSpinBoxValue(&box, kSettings, "AutoTuneDistance", error, {}), 1);
    QCOMPARE(page->getParameterValue(kSettings, "AutoTuneDistance"), QStringLiteral("4.25"));
    QCOMPARE(writes(bench), 1);
}

void TestAutoTuneStepPage::doubleSpinBoxRefusalRestores()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    refuseWrites(bench);
    auto page = bench.page();
    QDoubleSpinBox box;
    box.setDecimals(2);
    box.setValue(3.5);
    QString error;
    QCOMPARE(page->modifyDoubleSpinBoxValue(&box, kSettings, "AutoTuneDistance", error, {"AUTOTUNEDISTANCE"}), -1);
    QCOMPARE(box.value(), 1.25);
    QCOMPARE(page->getParameterValue(kSettings, "AutoTuneDistance"), QStringLiteral("1.25"));
    QVERIFY(!error.isEmpty());
    QCOMPARE(writes(bench), 1);

    DbgTest::goOffline();
    box.setValue(2.0);
    QCOMPARE(page->modifyDoubleSpinBoxValue(&box, kSettings, "AutoTuneDistance", error, {"AUTOTUNEDISTANCE"}), -1);
    QCOMPARE(error, QStringLiteral("Device not connected"));
    QCOMPARE(box.value(), 1.25);
}

void TestAutoTuneStepPage::checkBoxComparesWithoutCase()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    auto page = bench.page();
    QCheckBox box;
    box.setChecked(true);
    QString error;
    const QString id = QStringLiteral("EnableLoadInertiaIdentification");
    QCOMPARE(page->getParameterValue(kSettings, id), QStringLiteral("True"));
    QCOMPARE(page->modifyCheckBoxValue(&box, kSettings, id, "TRUE", "FALSE", error, {id.toUpper()}), 0);
    QCOMPARE(page->getParameterValue(kSettings, id), QStringLiteral("True"));
    QVERIFY(bench.registers->requests().isEmpty());
    QCOMPARE(page->modifyCheckBoxValue(nullptr, kSettings, id, "TRUE", "FALSE", error, {}), -1);

    box.setChecked(false);
    QCOMPARE(page->modifyCheckBoxValue(&box, kSettings, id, "TRUE", "FALSE", error, {}), 1);
    QCOMPARE(page->getParameterValue(kSettings, id), QStringLiteral("FALSE"));
}

void TestAutoTuneStepPage::checkBoxRefusalRestoresTheOldText()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    refuseWrites(bench);
    auto page = bench.page();
    QCheckBox box;
    box.setChecked(false);
    QString error;
    const QString id = QStringLiteral("EnableLoadInertiaIdentification");
    QCOMPARE(page->modifyCheckBoxValue(&box, kSettings, id, "TRUE", "FALSE", error, {id.toUpper()}), -1);
    // The drive still holds "True": box checked, cache as before.
    QVERIFY(box.isChecked());
    QCOMPARE(page->getParameterValue(kSettings, id), QStringLiteral("True"));
    QCOMPARE(writes(bench), 1);
}

void TestAutoTuneStepPage::lineEditNeedsANumericEdit()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    auto page = bench.page();
    QLineEdit plain;
    plain.setText("9");
    QString error;
    QCOMPARE(page->modifyLineEditValue(&plain, kSettings, "AutoTuneAcce", error, {}), -1);
    QCOMPARE(plain.text(), QStringLiteral("9"));
    QCOMPARE(page->getParameterValue(kSettings, "AutoTuneAcce"), QStringLiteral("5"));
    QCOMPARE(page->modifyLineEditValue(nullptr, kSettings, "AutoTuneAcce", error, {}), -1);
}

void TestAutoTuneStepPage::lineEditWritesAndRecordsTheValue()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    auto page = bench.page();
    InputLineEdit edit;
    edit.setValueRange(qlonglong(0), qlonglong(100));
    edit.setText("42");
    QString error;
    QCOMPARE(page->modifyLineEditValue(&edit, kSettings, "AutoTuneAcce", error, {"AUTOTUNEACCE"}), 1);
    QCOMPARE(page->getParameterValue(kSettings, "AutoTuneAcce"), QStringLiteral("42"));
    QCOMPARE(edit.getPreValue(), QStringLiteral("42"));
    QCOMPARE(bench.registers->registerValues(1, 0x4220, 2), (QVector<uint16_t>{42, 0}));
}

void TestAutoTuneStepPage::lineEditRefusesNoNumber()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    auto page = bench.page();
    InputLineEdit edit;
    edit.setValueRange(qlonglong(0), qlonglong(100));
    edit.setText("12abc");
    QString error;
    QCOMPARE(page->modifyLineEditValue(&edit, kSettings, "AutoTuneAcce", error, {"AUTOTUNEACCE"}), -1);
    QCOMPARE(page->getParameterValue(kSettings, "AutoTuneAcce"), QStringLiteral("5"));
    QCOMPARE(edit.text(), QStringLiteral("5"));
    QCOMPARE(error, QStringLiteral("Value range [0~100]"));
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestAutoTuneStepPage::lineEditRefusalRestores()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    refuseWrites(bench);
    auto page = bench.page();
    InputLineEdit edit;
    edit.setText("77");
    QString error;
    QCOMPARE(page->modifyLineEditValue(&edit, kSettings, "AutoTuneAcce", error, {"AUTOTUNEACCE"}), -1);
    QCOMPARE(edit.text(), QStringLiteral("5"));
    QCOMPARE(page->getParameterValue(kSettings, "AutoTuneAcce"), QStringLiteral("5"));
    QVERIFY(!error.isEmpty());
}

void TestAutoTuneStepPage::valueIsValid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("hexadecimal") << "0x10" << "INT32" << "0" << "20" << true << QVariant(qlonglong(16));
    QTest::newRow("upper bound included") << "20" << "INT32" << "0" << "20" << true << QVariant(qlonglong(20));
    QTest::newRow("above") << "21" << "INT32" << "0" << "20" << false << QVariant();
    QTest::newRow("negative in range") << "-5" << "INT16" << "-10" << "0" << true << QVariant(qlonglong(-5));
    QTest::newRow("empty minimum") << "5" << "INT32" << "" << "20" << false << QVariant();
    QTest::newRow("empty maximum") << "5" << "INT32" << "0" << "" << false << QVariant();
    QTest::newRow("no number") << "abc" << "INT32" << "0" << "20" << false << QVariant();
    QTest::newRow("unsigned 64-bit") << "18446744073709551615" << "uint64" << "0" << "18446744073709551615" << true
                                     << QVariant(qulonglong(18446744073709551615ULL));
}

void TestAutoTuneStepPage::valueIsValid()
{
    QFETCH(QString, text);
    QFETCH(QString, type);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(bool, valid);
    QFETCH(QVariant, value);
    QVariant out(QStringLiteral("untouched"));
    QCOMPARE(BaseAutoTuneStepPageView::valueIsValid(text, type, {minimum, maximum}, out), valid);
    if (valid)
        QCOMPARE(out, value);
    else
        QCOMPARE(out, QVariant(QStringLiteral("untouched")));
}

void TestAutoTuneStepPage::encoderLaps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<double>("laps");
    QTest::addColumn<int>("reads");
    QTest::newRow("count per revolution") << 10000 << 0 << 0 << 0 << 0.2 << 1;
    QTest::newRow("through the gear") << 0 << 1 << 1 << 10000 << 0.2 << 2;
    QTest::newRow("gear two to one") << 0 << 2 << 1 << 10000 << 0.4 << 2;
    QTest::newRow("denominator 0") << 0 << 1 << 0 << 10000 << 0.0 << 2;
    QTest::newRow("resolution 0") << 0 << 1 << 1 << 0 << 0.0 << 2;
}

void TestAutoTuneStepPage::encoderLaps()
{
    QFETCH(int, count);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, resolution);
    QFETCH(double, laps);
    QFETCH(int, reads);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    bench.registers->setRegisters(1, 0x4000, {uint16_t(count), 0, uint16_t(numerator), 0, uint16_t(denominator), 0,
                                              uint16_t(resolution), 0});
    auto page = bench.page();
    page->onlineState();
    QCOMPARE(page->calcRunEncoderLaps(kPosition, "EncoderCountNumber", "1000", "-1000"), laps);
    QVERIFY(bench.requests(3).size() >= reads);
    QCOMPARE(writes(bench), 0);
}

void TestAutoTuneStepPage::encoderLapsOfflineSendsNothing()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    bench.registers->setRegisters(1, 0x4000, {10000, 0});
    auto page = bench.page();
    QCOMPARE(page->calcRunEncoderLaps(kPosition, "EncoderCountNumber", "1000", "-1000"), 0.0);
    page->onlineState();
    page->offlineState();
    QCOMPARE(page->calcRunEncoderLaps(kPosition, "EncoderCountNumber", "1000", "-1000"), 0.0);
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestAutoTuneStepPage::encoderLapsOnTextDriveNeedsTheCount()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII));
    bench.sim.device().setTextReply("ENC", "0");
    bench.sim.device().setTextReply("GEARN", "1");
    bench.sim.device().setTextReply("GEARD", "1");
    bench.sim.device().setTextReply("ERES", "10000");
    auto page = bench.page();
    page->onlineState();
    QCOMPARE(page->calcRunEncoderLaps(kPosition, "EncoderCountNumber", "1000", "-1000"), 0.0);
    QCOMPARE(bench.sim.device().lastTextLine(), QByteArray("ENC"));
    bench.sim.device().setTextReply("ENC", "4000");
    QCOMPARE(page->calcRunEncoderLaps(kPosition, "EncoderCountNumber", "1000", "-1000"), 0.5);
}

void TestAutoTuneStepPage::switchOPModeWritesOnlyAChange()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("AT-SERVO"), 1));
    bench.registers->setRegister(1, 0x4008, 8);
    auto page = bench.page();
    QString error;
    QVERIFY(page->switchOPMode(kPosition, "AutoTuneOPMode", 8, error));
    QCOMPARE(bench.requests(3).size(), 1);
    QCOMPARE(writes(bench), 0);

    QVERIFY(page->switchOPMode(kPosition, "AutoTuneOPMode", 0, error));
    QCOMPARE(bench.requests(3).size(), 2);
    QCOMPARE(writes(bench), 1);
    QCOMPARE(bench.registers->registerValue(1, 0x4008), uint16_t(0));

    refuseWrites(bench);
    QVERIFY(!page->switchOPMode(kPosition, "AutoTuneOPMode", 8, error));
    QVERIFY(!error.isEmpty());
}

void TestAutoTuneStepPage::progressFromTheGuiThreadAndAWorker()
{
    TestPage page;
    int fromGui = -1;
    int fromWorker = -1;
    QFuture<void> worker;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &page, [&]() {
        if (!worker.isFinished())
            return;
        poll.stop();
        // The worker's emit returned only after the bar showed its value.
        fromWorker = page.progressDialog()->findChild<QProgressBar*>()->value();
        emit page.updateProgressBarValueSignal(QStringLiteral("100"));
    });
    QTimer::singleShot(0, &page, [&]() {
        // On the GUI thread the value arrives at once, without a deadlock.
        emit page.updateProgressBarValueSignal(QStringLiteral("40"));
        fromGui = page.progressDialog()->findChild<QProgressBar*>()->value();
        worker = QtConcurrent::run([&page]() { emit page.updateProgressBarValueSignal(QStringLiteral("70")); });
        poll.start();
    });
    emit page.showProgressBarSignal(QStringLiteral("Load"), true);
    QCOMPARE(fromGui, 40);
    QCOMPARE(fromWorker, 70);
    QVERIFY(!page.progressDialog());
}

void TestAutoTuneStepPage::dialogReusedUntilAccepted()
{
    TestPage page;
    QTimer::singleShot(0, &page, [&page]() { page.progressDialog()->reject(); });
    emit page.showProgressBarSignal(QStringLiteral("First"), true);
    QPointer<CustomProgressDialog> kept = page.progressDialog();
    QVERIFY(kept);
    QTimer::singleShot(0, &page, [&page]() {
        page.onBreakProcessBar();
        emit page.showProgressBarSignal(QString(), false);
    });
    emit page.showProgressBarSignal(QStringLiteral("Second"), true);
    QVERIFY(page.isBreakRequested());
    QVERIFY(!page.progressDialog());
    QVERIFY(!kept);
}

void TestAutoTuneStepPage::wheelLeavesControlsAndScrollsThePage()
{
    QScrollArea area;
    auto* page = new TestPage;
    auto* layout = new QVBoxLayout(page);
    auto* combo = new QComboBox(page);
    combo->addItems({"a", "b", "c"});
    combo->setCurrentIndex(1);
    auto* spin = new QDoubleSpinBox(page);
    spin->setValue(5);
    auto* label = new QLabel(QStringLiteral("text"), page);
    layout->addWidget(combo);
    layout->addWidget(spin);
    layout->addWidget(label);
    layout->addStretch(1);
    page->setMinimumHeight(3000);
    page->installCtrlEventFilter();
    area.setWidgetResizable(true);
    area.setWidget(page);
    area.resize(300, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // A wheel turn as the application delivers one from the window system:
    // to the widget under the pointer, then to each parent until one
    // accepts it (a filter that only swallows it passes it on).
    const auto wheel = [](QWidget* target) {
        const QPoint center(target->width() / 2, target->height() / 2);
        const QPoint global = target->mapToGlobal(center);
        for (QWidget* w = target; w; w = w->parentWidget()) {
            const QPointF local(w->mapFromGlobal(global));
            QWheelEvent event(local, QPointF(global), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            event.ignore();
            const bool handled = QApplication::sendEvent(w, &event);
            if (handled && event.isAccepted())
                break;
        }
    };
    QVERIFY(area.verticalScrollBar()->maximum() > 0);
    wheel(combo);
    wheel(spin);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(spin->value(), 5.0);
    const int before = area.verticalScrollBar()->value();
    wheel(label);
    QVERIFY(area.verticalScrollBar()->value() > before);
}

QTEST_MAIN(TestAutoTuneStepPage)
#include "tst_autotunesteppage.moc"
