// The commissioning wizard bases and windows against the simulated drive:
// the factories by function version, the asynchronous state read on each
// link kind, the start/stop item writes, refused addresses and sizes, and
// the wizard form with its navigation.

#include "commissioningbench.h"

#include "baseautotunesteppageview.h"
#include "commcontroller.h"
#include "commissioningfunctionfactories.h"
#include "connector.h"
#include "devicelistmanager.h"
#include "homefunctionview.h"
#include "loadestimationfunctionview.h"
#include "motorsettingsfunctionview.h"
#include "qsingleton.h"
#include "stepinfowidget.h"
#include "versioninfomanager.h"

#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>


#include "quietperiod.h"

using namespace ZELStudio;
using namespace CommissioningFixture;

class TestCommissioningBase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void factoryByVersion_data();
    void factoryByVersion();
    void treeOpensTheWizards();
    void stateReadOverRtu();
    void stateReadOverTcpUsesTheAxis();
    void stateReadOnTextDrive();
    void stateReadRefused_data();
    void stateReadRefused();
    void requestIdsStayWide();
    void enableLoadEstimationWritesTheRegister();
    void enableWithMalformedAddressSendsNothing();
    void enableHomeOnTextDrive();
    void enableHomeWithoutItem();
    void singlePageWindowsHideTheBars();
    void motorSettingsNavigation();
    void editionTwoShowsBarsOnlyOnTextDrives_data();
    void editionTwoShowsBarsOnlyOnTextDrives();
    void continueOutsideThePages();
    void renameReachesThePages();
    void motorMonitorRunsWhileShownAndOnline();
};

void TestCommissioningBase::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestCommissioningBase::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestCommissioningBase::factoryByVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("made");
    QTest::newRow("version 0") << "0" << "LE-FUNC" << true;
    QTest::newRow("version 1") << "1" << "LE-FUNC" << true;
    QTest::newRow("version 2") << "2" << "LE-FUNC" << false;
    QTest::newRow("not a number") << "beta" << "LE-FUNC" << true;
    QTest::newRow("empty version") << "" << "LE-FUNC" << false;
    QTest::newRow("unknown description") << "1" << "NO-SUCH" << false;
}

void TestCommissioningBase::factoryByVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, description);
    QFETCH(bool, made);
    Bench bench;
    auto* catalogue = QSingleton<DeviceListManager>::getInstance();
    for (const char* id : {"60023", "60025", "60027"}) {
        for (const QString v : {"0", "1", "2", "beta"}) {
            const QString path = bench.variant("LE-SERVO", {{"<Type>51201</Type>", QStringLiteral("<Type>%1</Type>").arg(QLatin1String(id))},
                                                            {"<Id>LE-SERVO</Id>", "<Id>LE-FUNC</Id>"},
                                                            {"<Version>1.0</Version>", "<Version>" + v + "</Version>"}});
            QVERIFY(catalogue->parseDeviceDescribeFile(path));
        }
    }
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    QWidget parent;
    using Factory = DeviceFunctionBaseView* (*)(const QString&, const QString&, const QString&, const QString&, QWidget*);
    const QList<QPair<QString, Factory>> factories{
        {"60023", &LoadEstimationFunctionFactory::createLoadEstimationFunctionView},
        {"60025", &HomeFunctionFactory::createHomeFunctionView},
        {"60027", &MotorSettingsFunctionFactory::createMotorSettingsFunctionView}};
    for (const auto& factory : factories) {
        std::unique_ptr<DeviceFunctionBaseView> view(factory.second(bench.device, factory.first, description, version, &parent));
        QCOMPARE(bool(view), made);
        if (view)
            QCOMPARE(view->parentWidget(), &parent);
    }
    if (made) {
        std::unique_ptr<DeviceFunctionBaseView> view(
            LoadEstimationFunctionFactory::createLoadEstimationFunctionView(bench.device, "60023", description, version, &parent));
        QVERIFY(qobject_cast<LoadEstimationFunctionView*>(view.get()));
    }
}

void TestCommissioningBase::treeOpensTheWizards()
{
    Bench bench;
    auto* catalogue = QSingleton<DeviceListManager>::getInstance();
    for (const char* id : {"60023", "60025", "60027"}) {
        const QString path = bench.variant("LE-SERVO", {{"<Type>51201</Type>", QStringLiteral("<Type>%1</Type>").arg(QLatin1String(id))},
                                                        {"<Id>LE-SERVO</Id>", "<Id>LE-TREE</Id>"},
                                                        {"<Version>1.0</Version>", "<Version>1</Version>"}});
        QVERIFY(catalogue->parseDeviceDescribeFile(path));
    }
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    DbgTest::goOffline();
    registerCommissioningFunctions();
    const QList<QPair<QString, QString>> functions{{"60023", ":/resource/images/loadEst.png"},
                                                   {"60025", ":/resource/images/home.png"},
                                                   {"60027", ":/resource/images/ProjectTree/module_configuration.png"}};
    QWidget parent;
    for (const auto& function : functions) {
        auto connector = std::make_shared<Connector>();
        connector->moduleType = function.first;
        connector->strexplicit = QStringLiteral("true");
        connector->slotData->type = function.first;
        connector->slotData->id = QStringLiteral("LE-TREE");
        connector->slotData->version = QStringLiteral("1");
        std::unique_ptr<DeviceFunctionBaseView> view(
            DeviceFunctionBaseView::createFunctionView(bench.device, bench.hw, connector, &parent));
        QVERIFY2(view, qPrintable(function.first));
        QCOMPARE(view->getTreeNodeIcon(), function.second);
        QVERIFY(view->isTreeNodeIsShow());
        connector->slotData->version = QStringLiteral("2");
        QVERIFY(!DeviceFunctionBaseView::createFunctionView(bench.device, bench.hw, connector, &parent));
    }
}

void TestCommissioningBase::stateReadOverRtu()
{
    Bench bench;
    QVERIFY(bench.overSerial(fixturePath("LE-SERVO"), 7));
    auto view = bench.window<LoadEstimationFunctionView>();
    bench.registers->clearRequests();
    const qint64 id = view->readDataAsyn(28, QStringLiteral("1A2B"), 3, ZELDebugger::AppendPrece);
    QVERIFY(id >= 0);
    QCOMPARE(view->getCommFunctionCode(id), 28);
    QTRY_COMPARE_WITH_TIMEOUT(bench.readsOf(0x1A2B).size(), 1, 10000);
    const auto read = bench.readsOf(0x1A2B).first();
    QCOMPARE(read.unit, uint8_t(7));
    QCOMPARE(read.data, QByteArray::fromHex("1a2b0002"));
}

void TestCommissioningBase::stateReadOverTcpUsesTheAxis()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO"), 3));
    auto view = bench.window<LoadEstimationFunctionView>();
    bench.registers->clearRequests();
    QVERIFY(view->readDataAsyn(28, QStringLiteral("3300"), 2, ZELDebugger::AppendPrece) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(bench.readsOf(kStateRegister).size(), 1, 10000);
    QCOMPARE(bench.readsOf(kStateRegister).first().unit, uint8_t(3));
}

void TestCommissioningBase::stateReadOnTextDrive()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII));
    bench.sim.device().setTextReply("1A2B", "4");
    auto view = bench.window<LoadEstimationFunctionView>();
    bench.registers->clearRequests();
    const qint64 id = view->readDataAsyn(28, QStringLiteral("1A2B"), 3, ZELDebugger::AppendPrece);
    QVERIFY(id >= 0);
    QCOMPARE(view->getCommFunctionCode(id), 28);
    QTRY_COMPARE_WITH_TIMEOUT(bench.sim.device().lastTextLine(), QByteArray("1A2B"), 10000);
}

void TestCommissioningBase::stateReadRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("online");
    QTest::newRow("offline") << "3300" << 2 << false;
    QTest::newRow("empty address") << "" << 2 << true;
    QTest::newRow("address is no hexadecimal number") << "33Z0" << 2 << true;
    QTest::newRow("empty byte size") << "3300" << 0 << true;
    QTest::newRow("more than 125 registers") << "3300" << 252 << true;
}

void TestCommissioningBase::stateReadRefused()
{
    QFETCH(QString, address);
    QFETCH(int, bytes);
    QFETCH(bool, online);
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = bench.window<LoadEstimationFunctionView>();
    if (!online)
        DbgTest::goOffline();
    bench.registers->clearRequests();
    QCOMPARE(view->readDataAsyn(28, address, bytes, ZELDebugger::AppendPrece), qint64(-1));
    quietPeriod(200);
    QVERIFY(bench.requests(3).isEmpty());
}

// Request ids run up to 2^32 - 1: an id above the int range is returned,
// recorded with its tag and matched to its reply without being cut.
void TestCommissioningBase::requestIdsStayWide()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = bench.window<LoadEstimationFunctionView>();
    bench.registers->clearRequests();
    const qint64 wide = 0xFFFFFFF0LL;
    ZELDebugger::CommController::sm_pInstance->setNextCommandId(wide);
    const qint64 id = view->readDataAsyn(28, QStringLiteral("3300"), 2, ZELDebugger::AppendPrece);
    QCOMPARE(id, wide);
    QCOMPARE(view->getCommFunctionCode(id), 28);
    QCOMPARE(view->getCommFunctionCode(qint64(qint32(id))), -1);
    QTRY_COMPARE_WITH_TIMEOUT(bench.readsOf(kStateRegister).size(), 1, 10000);
    // The reply came back under the same id: the window took its tag off.
    QTRY_COMPARE_WITH_TIMEOUT(view->getCommFunctionCode(id), -1, 10000);
}

void TestCommissioningBase::enableLoadEstimationWritesTheRegister()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = bench.window<LoadEstimationFunctionView>();
    bench.registers->clearRequests();
    QVERIFY(view->enableLoadEstimation(4));
    QCOMPARE(bench.writesTo(kStartRegister), (QList<uint16_t>{4}));
    QCOMPARE(bench.registers->registerValue(1, kStartRegister), uint16_t(4));
}

void TestCommissioningBase::enableWithMalformedAddressSendsNothing()
{
    Bench bench;
    const QString path = bench.variant("LE-SERVO", {{R"(Modbus="0x3100")", R"(Modbus="LEST")"}});
    QVERIFY(bench.overTcp(path));
    auto view = bench.window<LoadEstimationFunctionView>();
    bench.registers->clearRequests();
    QVERIFY(!view->enableLoadEstimation(1));
    QVERIFY(!view->enableLoadEstimation(0));
    quietPeriod(200);
    // Register 0 must never receive the start or stop modes.
    QVERIFY(bench.requests(6).isEmpty());
}

void TestCommissioningBase::enableHomeOnTextDrive()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO-LC"), 0, DeviceBase::MODBUS_ASCII));
    auto lines = std::make_shared<QList<QByteArray>>();
    bench.sim.device().setTextCommand("HOME", [lines](const QByteArray& line) {
        lines->append(line);
        return QByteArray();
    });
    auto view = bench.window<HomeFunctionView>();
    lines->clear();
    QString error;
    QVERIFY(view->enableHome(1, error));
    QVERIFY(view->enableHome(0, error));
    QCOMPARE(*lines, (QList<QByteArray>{"HOME", "HOME 0"}));
    QCOMPARE(bench.sim.device().lastTextLine(), QByteArray("HOME 0"));
}

void TestCommissioningBase::enableHomeWithoutItem()
{
    Bench bench;
    const QString path = bench.variant("LE-SERVO-LC", {{R"(<address Modbus="HOME"/>)", ""}});
    QVERIFY(bench.overTcp(path, 0, DeviceBase::MODBUS_ASCII));
    auto view = bench.window<HomeFunctionView>();
    QString error;
    QVERIFY(!view->enableHome(1, error));
    QCOMPARE(error, QStringLiteral("Address error"));
}

void TestCommissioningBase::singlePageWindowsHideTheBars()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    DbgTest::goOffline();
    auto load = bench.window<LoadEstimationFunctionView>();
    auto home = bench.window<HomeFunctionView>();
    for (BaseCommissioningFunctionView* view : {static_cast<BaseCommissioningFunctionView*>(load.get()),
                                                static_cast<BaseCommissioningFunctionView*>(home.get())}) {
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->stackedWidget()->count(), 1);
        QVERIFY(!view->stepBar()->isVisible());
        QVERIFY(!view->buttonBar()->isVisible());
        QVERIFY(view->stackedWidget()->isVisible());
    }
    QCOMPARE(load->pageViews().first()->getStepText(), QStringLiteral("Tuning"));
}

void TestCommissioningBase::motorSettingsNavigation()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    DbgTest::goOffline();
    auto view = bench.window<MotorSettingsFunctionView>();
    view->initLanguageText();
    view->loadData();
    const auto steps = view->stepInfoWidgets();
    QCOMPARE(steps.size(), 2);
    QCOMPARE(steps.at(0)->width(), steps.at(1)->width());
    const auto colourOf = [](StepInfoWidget* step) {
        return step->findChild<QPushButton*>(QStringLiteral("pushButtonStep"))->styleSheet();
    };
    QCOMPARE(view->stackedWidget()->currentIndex(), 0);
    QVERIFY(!view->previousButton()->isEnabled());
    QVERIFY(view->nextButton()->isEnabled());
    QVERIFY(colourOf(steps.at(0)).contains("#11826C"));
    QVERIFY(colourOf(steps.at(1)).contains("#B1B1B1"));
    QCOMPARE(view->previousButton()->text(), QStringLiteral("Previous step"));

    view->jumpPageView(-1);
    view->jumpPageView(2);
    QCOMPARE(view->stackedWidget()->currentIndex(), 0);
    QVERIFY(colourOf(steps.at(1)).contains("#B1B1B1"));

    QTest::mouseClick(view->nextButton(), Qt::LeftButton);
    QCOMPARE(view->stackedWidget()->currentIndex(), 1);
    QVERIFY(colourOf(steps.at(1)).contains("#11826C"));
    QVERIFY(view->previousButton()->isEnabled());
    QVERIFY(!view->nextButton()->isEnabled());

    QTest::mouseClick(view->previousButton(), Qt::LeftButton);
    QCOMPARE(view->stackedWidget()->currentIndex(), 0);
    QVERIFY(colourOf(steps.at(1)).contains("#B1B1B1"));
}

void TestCommissioningBase::editionTwoShowsBarsOnlyOnTextDrives_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("textDrive");
    QTest::newRow("register drive") << "LE-SERVO" << false;
    QTest::newRow("serial-command drive") << "LE-SERVO-LC" << true;
}

// In edition 2 the motor settings window shows its step and button bars
// only on serial-command drives; other editions always show them.
void TestCommissioningBase::editionTwoShowsBarsOnlyOnTextDrives()
{
    QFETCH(QString, model);
    QFETCH(bool, textDrive);
    Bench bench;
    QVERIFY(textDrive ? bench.overTcp(fixturePath(model), 0, DeviceBase::MODBUS_ASCII)
                      : bench.overTcp(fixturePath(model)));
    DbgTest::goOffline();
    VersionInfoManager* versions = QSingleton<VersionInfoManager>::getInstance();
    const int built = versions->getOEMInfo();
    for (int edition : {1, 2}) {
        versions->setOEMInfo(edition);
        auto view = bench.window<MotorSettingsFunctionView>();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        view->loadData();
        const bool shown = edition != 2 || textDrive;
        QCOMPARE(view->stepBar()->isVisible(), shown);
        QCOMPARE(view->buttonBar()->isVisible(), shown);
    }
    versions->setOEMInfo(built);
}

void TestCommissioningBase::continueOutsideThePages()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    DbgTest::goOffline();
    auto view = bench.window<MotorSettingsFunctionView>();
    QVERIFY(!view->isCanContinueExec(-1));
    QVERIFY(!view->isCanContinueExec(2));
    QVERIFY(view->isCanContinueExec(0));
    QVERIFY(view->isCanContinueExec(1));
}

void TestCommissioningBase::renameReachesThePages()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    DbgTest::goOffline();
    auto view = bench.window<MotorSettingsFunctionView>();
    view->setDeviceName(QStringLiteral("renamed"));
    QCOMPARE(view->DeviceName(), QStringLiteral("renamed"));
    for (BaseAutoTuneStepPageView* page : view->pageViews())
        QCOMPARE(page->DeviceName(), QStringLiteral("renamed"));
}

void TestCommissioningBase::motorMonitorRunsWhileShownAndOnline()
{
    Bench bench;
    QVERIFY(bench.overTcp(fixturePath("LE-SERVO")));
    auto view = bench.window<MotorSettingsFunctionView>();
    view->loadData();
    QVERIFY(!view->monitorTimer()->isActive());
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QVERIFY(view->monitorTimer()->isActive());
    view->hide();
    QVERIFY(!view->monitorTimer()->isActive());
    view->show();
    QVERIFY(view->monitorTimer()->isActive());
    view->offlineState();
    QVERIFY(!view->monitorTimer()->isActive());
    // A device scan stops the monitor; its end re-arms it only while online.
    view->onlineState();
    QVERIFY(view->monitorTimer()->isActive());
    view->disableTimer(true);
    QVERIFY(!view->monitorTimer()->isActive());
    view->disableTimer(false);
    QVERIFY(view->monitorTimer()->isActive());
}

QTEST_MAIN(TestCommissioningBase)
#include "tst_commissioningbase.moc"
