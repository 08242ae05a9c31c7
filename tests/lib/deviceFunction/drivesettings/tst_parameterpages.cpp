// The pulse command, frequency-divided output and stop mode pages against
// the simulated drive: what a show reads, what a choice or Apply writes,
// and what is logged.

#include "frequencyoutsettingview.h"
#include "pulsecmdsettingview.h"
#include "settingstestsupport.h"
#include "stoppagemodeview.h"

#include "commcontroller.h"
#include "log.h"
#include "logtext.h"
#include "quietperiod.h"
#include "toastTipWidget.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ZELStudio;
using namespace SettingsTest;

namespace {


template <class Page, class Getter>
std::unique_ptr<Page> open(const Bench& bench, const QString& moduleType, Getter getter)
{
    return std::unique_ptr<Page>(getter(bench.device, bench.servo, connector(moduleType, "0"), nullptr));
}

int writeCount(const Bench& bench)
{
    return bench.requests(6).size() + bench.requests(16).size();
}

const QStringList kStopOrder = {"DelayHold2Engage", "DelayHold2offele", "DelayRelease2run", "QuickStopTorque",
                                "Slop1Time",        "Slop2Time",        "StoppageSpeed",    "ThresoldHoldSpeed"};
// The fixture's register of each stop mode identifier.
const QMap<QString, int> kStopAddress = {{"DelayRelease2run", 0x030B}, {"DelayHold2offele", 0x030C},
                                         {"DelayHold2Engage", 0x030D}, {"ThresoldHoldSpeed", 0x030E},
                                         {"StoppageSpeed", 0x0306},    {"QuickStopTorque", 0x0307},
                                         {"Slop1Time", 0x0308},        {"Slop2Time", 0x0309}};

} // namespace

class TestParameterPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pulseOfflineChoiceOnlyCaches();
    void pulseShowChecksTheDrivesForm_data();
    void pulseShowChecksTheDrivesForm();
    void pulseOnlineChoiceWritesOnce();
    void pulseFailedWriteShowsTheFailure();

    void frequencyReadAndLabels();
    void frequencyCommitWritesOnline();

    void stopReadsInIdentifierOrder();
    void stopItemWithoutAddressIsSkipped();
    void stopApplyRefusesOneField();
    void stopApplyWritesTheSection();

private:
    QTemporaryDir m_logDir;
};

void TestParameterPages::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_logDir.isValid());
    static char name[] = "tst_drivesettings_pages";
    ZELLogger::initLogger(name, m_logDir.path());
    for (int type : {60008, 60009, 60010})
        QVERIFY(installFunction(type, "0"));
    QVERIFY(installFunction(60008, "0", QStringLiteral("VT-NOADDRESS"), QStringLiteral("settings-noaddress.xml")));
}

void TestParameterPages::init()
{
    DeviceFunctionBase::setDeviceBootMode(false);
    DbgTest::goOnline();
}

void TestParameterPages::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestParameterPages::pulseOfflineChoiceOnlyCaches()
{
    Bench bench; // never bound: offline for the page
    auto page = open<BasePulsecmdSettingView>(bench, "60010", &BasePulsecmdSettingView::getPulsecmdSettingView);
    QVERIFY(page);
    page->show();
    page->findChild<QRadioButton*>("radioButton_3")->click();
    QCOMPARE(page->getParameterValue("pulsecmdselectparameter", "PulseCmd4009"), QStringLiteral("2"));
    QVERIFY(!page->findChild<QRadioButton*>("radioButton")->isChecked());
    QCOMPARE(bench.registers->requests().size(), 0);
}

void TestParameterPages::pulseShowChecksTheDrivesForm_data()
{
    QTest::addColumn<int>("driveValue");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("cached");
    QTest::newRow("3") << 3 << "radioButton_4" << "3";
    QTest::newRow("7 changes nothing") << 7 << "radioButton" << "7";
}

void TestParameterPages::pulseShowChecksTheDrivesForm()
{
    QFETCH(int, driveValue);
    QFETCH(QString, checked);
    QFETCH(QString, cached);
    Bench bench;
    QVERIFY(bench.online());
    bench.registers->setRegister(0, 0x4009, uint16_t(driveValue));
    auto page = open<BasePulsecmdSettingView>(bench, "60010", &BasePulsecmdSettingView::getPulsecmdSettingView);
    QVERIFY(page);
    const auto reads = bench.requests(3);
    QCOMPARE(reads.size(), 1);
    QCOMPARE(Bench::addressOf(reads.first()), 0x4009);
    QCOMPARE(reads.first().count, 1);
    QVERIFY(page->findChild<QRadioButton*>(checked)->isChecked());
    QCOMPARE(page->getParameterValue("pulsecmdselectparameter", "PulseCmd4009"), cached);
    // Showing what the drive holds writes nothing back.
    QCOMPARE(writeCount(bench), 0);
}

void TestParameterPages::pulseOnlineChoiceWritesOnce()
{
    Bench bench;
    QVERIFY(bench.online());
    auto page = open<BasePulsecmdSettingView>(bench, "60010", &BasePulsecmdSettingView::getPulsecmdSettingView);
    QVERIFY(page);
    QCOMPARE(writeCount(bench), 0);
    page->findChild<QRadioButton*>("radioButton_3")->click();
    QCOMPARE(writeCount(bench), 1);
    QCOMPARE(int(bench.registers->registerValue(0, 0x4009)), 2);
    QTRY_VERIFY_WITH_TIMEOUT(
        VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("PulsecmdSettingView参数下发成功 2 ")), 5000);
}

void TestParameterPages::pulseFailedWriteShowsTheFailure()
{
    Bench bench;
    QVERIFY(bench.online());
    auto page = open<BasePulsecmdSettingView>(bench, "60010", &BasePulsecmdSettingView::getPulsecmdSettingView);
    QVERIFY(page);
    page->show();
    bench.registers->setInterceptor([](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
        if (request.function == 6 || request.function == 16)
            return DeviceSim::SimStationRegisters::exceptionReply(request.function, 2);
        return std::nullopt;
    });
    page->findChild<QRadioButton*>("radioButton_5")->click();
    QCOMPARE(page->getParameterValue("pulsecmdselectparameter", "PulseCmd4009"), QStringLiteral("4"));
    const auto tips = page->window()->findChildren<ToastTipWidget*>();
    QVERIFY(!tips.isEmpty());
    QCOMPARE(tips.last()->textLabel()->text(), QStringLiteral("Operator failed"));
    QTRY_VERIFY_WITH_TIMEOUT(
        VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("PulsecmdSettingView参数下发失败 4")), 5000);
}

void TestParameterPages::frequencyReadAndLabels()
{
    Bench bench;
    QVERIFY(bench.online());
    bench.registers->setRegister(0, 0x0701, 0x0100);
    auto page = open<BaseFrequencyOutSettingView>(bench, "60009",
                                                  &BaseFrequencyOutSettingView::getFrequencyOutSettingView);
    QVERIFY(page);
    QCOMPARE(page->getParameterValue("Frequencyoutparameter", "FreOutSinCirclePulseNum"), QStringLiteral("256"));
    QCOMPARE(page->findChild<QLineEdit*>("edit_sinpn")->text(), QStringLiteral("256"));
    QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path())
                                 .contains(QStringLiteral("FrequencyOutSettingView 参数read成功 [0x0701] value [256] [1]")),
                             5000);
    QCOMPARE(page->findChild<QLabel*>("label_sinpn")->text(), QStringLiteral("FreOutSinCirclePulse(P0701)"));
    QCOMPARE(page->findChild<QLabel*>("label_codepfd")->text(), QStringLiteral("Encoder feedback"));
}

void TestParameterPages::frequencyCommitWritesOnline()
{
    Bench bench;
    QVERIFY(bench.online());
    auto page = open<BaseFrequencyOutSettingView>(bench, "60009",
                                                  &BaseFrequencyOutSettingView::getFrequencyOutSettingView);
    QVERIFY(page);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* edit = page->findChild<QLineEdit*>("edit_sinpn");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "2500");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(writeCount(bench), 1);
    QCOMPARE(int(bench.registers->registerValue(0, 0x0701)), 2500);
    MessageCloser closer;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "65536");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(edit->text(), QStringLiteral("2500"));
    QCOMPARE(writeCount(bench), 1);
    QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path())
                                 .contains(QStringLiteral("FrequencyOutSettingView slot_editfinish 控件参数 [65536]")),
                             5000);
}

void TestParameterPages::stopReadsInIdentifierOrder()
{
    Bench bench;
    QVERIFY(bench.online());
    auto page = open<BaseStoppagemodeView>(bench, "60008", &BaseStoppagemodeView::getStoppagemodeView);
    QVERIFY(page);
    const auto reads = bench.requests(3);
    QCOMPARE(reads.size(), 8);
    for (int i = 0; i < reads.size(); ++i)
        QCOMPARE(Bench::addressOf(reads.at(i)), kStopAddress.value(kStopOrder.at(i)));
    QCOMPARE(page->findChild<QPushButton*>("btn_apply")->text(), QStringLiteral("Stoppage_Apply"));
}

void TestParameterPages::stopItemWithoutAddressIsSkipped()
{
    Bench bench(QStringLiteral("settings-noaddress.xml"));
    QVERIFY(bench.online());
    std::unique_ptr<BaseStoppagemodeView> page(BaseStoppagemodeView::getStoppagemodeView(
        bench.device, bench.servo, connector("60008", "0", QStringLiteral("VT-NOADDRESS")), nullptr));
    QVERIFY(page);
    const auto reads = bench.requests(3);
    QCOMPARE(reads.size(), 7);
    for (const auto& read : reads)
        QVERIFY(Bench::addressOf(read) != 0);
    QCOMPARE(page->findChild<QLineEdit*>("edit_p0307")->text(), QStringLiteral("60")); // the cached default
}

void TestParameterPages::stopApplyRefusesOneField()
{
    Bench bench;
    QVERIFY(bench.online());
    bench.registers->setRegister(0, 0x0306, 500);
    auto page = open<BaseStoppagemodeView>(bench, "60008", &BaseStoppagemodeView::getStoppagemodeView);
    QVERIFY(page);
    page->show();
    bench.registers->clearRequests();
    page->findChild<QLineEdit*>("edit_p0306")->setText("65536");
    page->findChild<QLineEdit*>("edit_p0308")->setText("1234");
    MessageCloser closer;
    page->findChild<QPushButton*>("btn_apply")->click();
    QCOMPARE(closer.texts, QStringList{QStringLiteral("请输入合法参数(0-65535)")});
    QCOMPARE(page->findChild<QLineEdit*>("edit_p0306")->text(), QStringLiteral("500"));
    QCOMPARE(page->findChild<QLineEdit*>("edit_p0308")->text(), QStringLiteral("1234"));
    QCOMPARE(page->getParameterValue("StoppagemodeParameter", "Slop1Time"), QStringLiteral("0"));
    quietPeriod(100);
    QCOMPARE(writeCount(bench), 0);
}

void TestParameterPages::stopApplyWritesTheSection()
{
    Bench bench;
    QVERIFY(bench.online());
    auto page = open<BaseStoppagemodeView>(bench, "60008", &BaseStoppagemodeView::getStoppagemodeView);
    QVERIFY(page);
    page->findChild<QLineEdit*>("edit_p0308")->setText("65535");
    page->findChild<QPushButton*>("btn_apply")->click();
    QCOMPARE(page->getParameterValue("StoppagemodeParameter", "Slop1Time"), QStringLiteral("65535"));
    QCOMPARE(writeCount(bench), 8);
    QCOMPARE(int(bench.registers->registerValue(0, 0x0308)), 65535);
}

QTEST_MAIN(TestParameterPages)
#include "tst_parameterpages.moc"
