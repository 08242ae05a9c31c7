// The drive settings frame through the electronic gear page: which
// connector gets a page, the online read, and the edit commit against the
// simulated drive.

#include "axisfunctionview.h"
#include "electroncogssettingview.h"
#include "settingstestsupport.h"

#include "commcontroller.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "quietperiod.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ZELStudio;
using namespace SettingsTest;

namespace {


std::unique_ptr<BaseElectroncogssettingview> gearPage(const QString& device, const QString& moduleType = "60011",
                                                      const QString& version = "0",
                                                      const QString& slotName = "GearNode")
{
    auto servo = DriveTest::loadServo(QStringLiteral("VT-SERVO"));
    return std::unique_ptr<BaseElectroncogssettingview>(BaseElectroncogssettingview::getElectroncogssettingview(
        device, servo, connector(moduleType, version, QStringLiteral("VT-SETTINGS"), slotName), nullptr));
}

QLineEdit* edit(QWidget* page, const char* name)
{
    return page->findChild<QLineEdit*>(QLatin1String(name));
}

// Types a text into a field and presses Return, as a user does.
void typeAndReturn(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The gear page of an online drive holding these pulses per turn and 33 as
// the first numerator, shown, with the requests of its first read cleared.
std::unique_ptr<BaseElectroncogssettingview> shownOnline(Bench& bench, uint16_t pulses)
{
    if (!bench.online())
        return nullptr;
    bench.registers->setRegister(0, 0x0201, pulses);
    bench.registers->setRegister(0, 0x0203, 33);
    auto page = gearPage(bench.device);
    if (!page)
        return nullptr;
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    bench.registers->clearRequests();
    return page;
}

int writeCount(const Bench& bench)
{
    return bench.requests(6).size() + bench.requests(16).size();
}

} // namespace

class TestGearPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pageByConnector_data();
    void pageByConnector();
    void treeText();
    void onlineReadOrderAndValue();
    void noReadUnlessOnline();
    void acceptedCommitWritesTheSectionOnce_data();
    void acceptedCommitWritesTheSectionOnce();
    void rejectedCommitRestoresAndWritesNothing_data();
    void rejectedCommitRestoresAndWritesNothing();
    void pulsesDecideTheRatioFields_data();
    void pulsesDecideTheRatioFields();
    void offlineCommitOnlyCaches();
    void switchSwapsThePictures();
    void refusedRegisterKeepsItsCacheAndTheReadGoesOn();
    void emptyPagesByConnector();
    void pageWorksOnTheProjectDevicesOwnDescription();
};

void TestGearPage::initTestCase()
{
    for (const QString& version : {"0", "1", "abc"})
        QVERIFY(installFunction(60011, version));
    QVERIFY(installFunction(60003, "0"));
    QVERIFY(installFunction(60006, "0"));
}

void TestGearPage::init()
{
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestGearPage::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestGearPage::pageByConnector_data()
{
    QTest::addColumn<QString>("moduleType");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("made");
    QTest::newRow("exact") << "60011" << "0" << true;
    QTest::newRow("leading blank") << " 60011" << "0" << false;
    QTest::newRow("leading zero") << "060011" << "0" << false;
    QTest::newRow("another function") << "60010" << "0" << false;
    QTest::newRow("version not a number") << "60011" << "abc" << true;
    QTest::newRow("version 1") << "60011" << "1" << false;
    QTest::newRow("no version") << "60011" << "" << false;
}

void TestGearPage::pageByConnector()
{
    QFETCH(QString, moduleType);
    QFETCH(QString, version);
    QFETCH(bool, made);
    auto page = gearPage(QStringLiteral("GearDevice"), moduleType, version);
    QCOMPARE(bool(page), made);
    if (page) {
        QVERIFY(qobject_cast<Electroncogssettingview*>(page.get()));
        QCOMPARE(page->DeviceName(), QStringLiteral("GearDevice"));
        QVERIFY(page->isTreeNodeIsShow());
    }
    QVERIFY(!BaseElectroncogssettingview::getElectroncogssettingview("GearDevice", nullptr,
                                                                     connector("60011", "0"), nullptr));
}

void TestGearPage::treeText()
{
    auto keyed = gearPage(QStringLiteral("GearDevice"), "60011", "0", "NoSuchKey");
    QVERIFY(keyed);
    QCOMPARE(keyed->getTreeNodeShowText(), QStringLiteral("NoSuchKey"));
    auto unnamed = gearPage(QStringLiteral("GearDevice"), "60011", "0", QString());
    QVERIFY(unnamed);
    std::unique_ptr<BaseElectroncogssettingview> plain(ElectroncogssettingFactory::createElectronicGearRatioFunctionView(
        QStringLiteral("GearDevice"), "60011", "VT-SETTINGS", "0", nullptr));
    QVERIFY(plain);
    QCOMPARE(unnamed->getTreeNodeShowText(), plain->getTreeNodeShowText()); // the mix-in's default
}

void TestGearPage::onlineReadOrderAndValue()
{
    Bench bench;
    QVERIFY(bench.online());
    bench.registers->setRegister(0, 0x0205, 0xFFFE);
    bench.registers->setRegister(0, 0x0201, 7);
    auto page = gearPage(bench.device);
    QVERIFY(page);
    const auto reads = bench.requests(3);
    QCOMPARE(reads.size(), 5);
    const QList<int> order = {0x0205, 0x0209, 0x0203, 0x0207, 0x0201};
    for (int i = 0; i < reads.size(); ++i) {
        QCOMPARE(Bench::addressOf(reads.at(i)), order.at(i));
        QCOMPARE(reads.at(i).data.mid(2, 2), QByteArray("\x00\x01", 2));
        QCOMPARE(int(reads.at(i).unit), 0);
    }
    QCOMPARE(page->getParameterValue("electroncogsparameter", "denominator205"), QStringLiteral("65534"));
    QCOMPARE(edit(page.get(), "lineEdit_3")->text(), QStringLiteral("65534"));
    QCOMPARE(edit(page.get(), "lineEdit")->text(), QStringLiteral("7"));
    QVERIFY(edit(page.get(), "lineEdit_2")->isEnabled());
    QCOMPARE(writeCount(bench), 0);
}

void TestGearPage::noReadUnlessOnline()
{
    Bench bench;
    QVERIFY(bench.online());
    auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    machine->runMachine(ZELDebugger::StateMachine::LeaveOnline);
    machine->runMachine(ZELDebugger::StateMachine::StartLogin);
    QCOMPARE(machine->getCurrentState(), ZELDebugger::StateMachine::Busy);
    auto page = gearPage(bench.device);
    QVERIFY(page);
    page->show();
    QCOMPARE(bench.registers->requests().size(), 0);
    DbgTest::goOnline();
    QCOMPARE(machine->getCurrentState(), ZELDebugger::StateMachine::Online);
    DeviceFunctionBase::setDeviceBootMode(true);
    page->loadData();
    DeviceFunctionBase::setDeviceBootMode(false);
    QCOMPARE(bench.registers->requests().size(), 0);
}

void TestGearPage::acceptedCommitWritesTheSectionOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("top of the range") << "65535";
    QTest::newRow("with a sign") << "+12";
}

void TestGearPage::acceptedCommitWritesTheSectionOnce()
{
    QFETCH(QString, typed);
    Bench bench;
    auto page = shownOnline(bench, 100);
    QVERIFY(page);
    QLineEdit* field = edit(page.get(), "lineEdit_3");
    typeAndReturn(field, typed);
    edit(page.get(), "lineEdit_4")->setFocus(); // the focus change after Return
    QCOMPARE(page->getParameterValue("electroncogsparameter", "denominator205"), typed);
    // The whole section went out once: every register holds its cached value.
    QCOMPARE(writeCount(bench), 5);
    QCOMPARE(int(bench.registers->registerValue(0, 0x0205)), typed.toInt());
    QCOMPARE(int(bench.registers->registerValue(0, 0x0201)), 100);
    QCOMPARE(int(bench.registers->registerValue(0, 0x0203)), 33);
}

void TestGearPage::rejectedCommitRestoresAndWritesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("above") << "65536";
    QTest::newRow("negative") << "-1";
}

void TestGearPage::rejectedCommitRestoresAndWritesNothing()
{
    QFETCH(QString, typed);
    Bench bench;
    auto page = shownOnline(bench, 100);
    QVERIFY(page);
    MessageCloser closer;
    QLineEdit* field = edit(page.get(), "lineEdit_2");
    typeAndReturn(field, typed);
    edit(page.get(), "lineEdit_4")->setFocus();
    QCOMPARE(closer.texts, QStringList{QStringLiteral("请输入合法参数(0-65535)")});
    QCOMPARE(field->text(), QStringLiteral("33"));
    QCOMPARE(page->getParameterValue("electroncogsparameter", "numerator203"), QStringLiteral("33"));
    quietPeriod(100);
    QCOMPARE(writeCount(bench), 0);
}

void TestGearPage::pulsesDecideTheRatioFields_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("zero zero") << "00" << true;
    QTest::newRow("ten thousand") << "10000" << true;
}

void TestGearPage::pulsesDecideTheRatioFields()
{
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    Bench bench;
    auto page = shownOnline(bench, 5);
    QVERIFY(page);
    typeAndReturn(edit(page.get(), "lineEdit"), typed);
    for (const char* name : {"lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5"})
        QCOMPARE(edit(page.get(), name)->isEnabled(), enabled);
    QCOMPARE(writeCount(bench), 5);
}

void TestGearPage::offlineCommitOnlyCaches()
{
    Bench bench;
    auto page = gearPage(bench.device); // never bound: not the online device
    QVERIFY(page);
    QVERIFY(!edit(page.get(), "lineEdit_2")->isEnabled()); // the fixture's pulses are 0
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    typeAndReturn(edit(page.get(), "lineEdit"), "2500");
    QCOMPARE(page->getParameterValue("electroncogsparameter", "singlepulsecmdnum"), QStringLiteral("2500"));
    QVERIFY(edit(page.get(), "lineEdit_2")->isEnabled());
    QCOMPARE(bench.registers->requests().size(), 0);
}

void TestGearPage::switchSwapsThePictures()
{
    Bench bench;
    auto page = gearPage(bench.device);
    auto* gear = qobject_cast<Electroncogssettingview*>(page.get());
    QVERIFY(gear);
    auto* button = gear->findChild<QPushButton*>(QStringLiteral("pushButton"));
    QVERIFY(gear->isFirstRatioShown());
    QVERIFY(button->styleSheet().contains(QLatin1String("switch_up.png")));
    button->click();
    QVERIFY(!gear->isFirstRatioShown());
    QVERIFY(button->styleSheet().contains(QLatin1String("switch_down.png")));
    gear->loadData();
    QVERIFY(!gear->isFirstRatioShown());
    button->click();
    QVERIFY(gear->isFirstRatioShown());
}

void TestGearPage::refusedRegisterKeepsItsCacheAndTheReadGoesOn()
{
    Bench bench;
    QVERIFY(bench.online());
    bench.registers->setRegister(0, 0x0201, 9);
    bench.registers->setRegister(0, 0x0203, 77);
    bench.registers->setInterceptor([](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
        if (request.function == 3 && request.data.startsWith(QByteArray("\x02\x03", 2)))
            return DeviceSim::SimStationRegisters::exceptionReply(3, 2);
        return std::nullopt;
    });
    auto page = gearPage(bench.device);
    QVERIFY(page);
    QCOMPARE(bench.requests(3).size(), 5);
    QCOMPARE(page->getParameterValue("electroncogsparameter", "numerator203"), QStringLiteral("1")); // the fixture's
    QCOMPARE(page->getParameterValue("electroncogsparameter", "singlepulsecmdnum"), QStringLiteral("9"));
}

void TestGearPage::emptyPagesByConnector()
{
    auto servo = DriveTest::loadServo(QStringLiteral("VT-SERVO"));
    std::unique_ptr<BaseAxisFunctionView> axis(
        BaseAxisFunctionView::getAxisFunctionView("AxisDevice", servo, connector("60003", "0"), nullptr));
    QVERIFY(axis);
    QCOMPARE(axis->objectName(), QStringLiteral("BaseAxisFunctionView"));
    QCOMPARE(axis->size(), QSize(400, 300));
    QVERIFY(!BaseAxisFunctionView::getAxisFunctionView("AxisDevice", servo, connector("60006", "0"), nullptr));
    std::unique_ptr<BaseRectificationFunctionView> rectification(BaseRectificationFunctionView::getRectificationFunctionView(
        "AxisDevice", servo, connector("60006", "0"), nullptr));
    QVERIFY(rectification);
    QCOMPARE(rectification->DeviceName(), QStringLiteral("AxisDevice"));
}

QTEST_MAIN(TestGearPage)
// What the gear page reads or writes is the project device's own value,
// the one its other pages show.
void TestGearPage::pageWorksOnTheProjectDevicesOwnDescription()
{
    Bench bench;
    auto page = gearPage(bench.device);
    QVERIFY(page);
    QCOMPARE(page->getHardwareConfiguration(),
             QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(bench.device));
    QVERIFY(page->modifyParameterValue(QStringLiteral("electroncogsparameter"), QStringLiteral("denominator205"),
                                       QStringLiteral("77")));
    QCOMPARE(QSingleton<ZELParserManager>::getInstance()->getIdentifierValue(
                 bench.servo, QString(), QStringLiteral("electroncogsparameter"), QStringLiteral("denominator205")),
             QStringLiteral("77"));
}

#include "tst_gearpage.moc"
