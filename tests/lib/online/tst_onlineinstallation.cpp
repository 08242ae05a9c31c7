// The online commands put into a window: drive command ids reach the drive
// commands instead of the window's placeholder, the Debug menu gets the
// login and program entries, and a login that cannot be sent unlocks the
// window again.

#include "onlinetestsupport.h"
#include "widgets/menuactionmanager.h"

#include "commcontroller.h"
#include "devicefunctionbase.h"
#include "drivecommands.h"
#include "globalsignalmanager.h"
#include "qsingleton.h"
#include "onlinedebugcommands.h"
#include "onlineinstallation.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "simplc.h"

#include <QAction>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace DbgTest;
using namespace ZELStudio;

class Window : public QMainWindow
{
    Q_OBJECT
public:
    Window()
    {
        debug = menuBar()->addMenu(QStringLiteral("Debug"));
        for (int id = 80; id <= 90; ++id) {
            auto* a = debug->addAction(QString::number(id));
            connect(a, &QAction::triggered, this, &Window::placeholder);
            actions.insert(id, a);
        }
    }
    QMenu* debug = nullptr;
    QMap<int, QAction*> actions;
    int placeholders = 0;

public slots:
    void placeholder() { ++placeholders; }
};

class TestOnlineInstallation : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { ZELDebugger::CommController::sm_pInstance->clearAllThread(); }
    void driveIdsReachTheDriveCommands();
    void menuEntriesAndLoginLock();
    void resetsAskAndNeedOnline_data();
    void resetsAskAndNeedOnline();
    void deviceReportsDriveLightsAndRules_data();
    void deviceReportsDriveLightsAndRules();
    void reconnectionOverlay();
    void releasingLeavesOnlineAndAutoConnect();
    void sessionFollowsTheEntries();
    void leavingOnlineEndsTheSession_data();
    void leavingOnlineEndsTheSession();
};

namespace {
OnlineInstallation::WindowSide sideOf(Window& window, QStringList* info = nullptr)
{
    OnlineInstallation::WindowSide side;
    side.window = &window;
    side.debugMenu = window.debug;
    side.action = [&window](int id) { return window.actions.value(id); };
    side.debugDevice = [] { return QStringLiteral("no-such-device"); };
    side.systemInfo = [info](const QString& text) {
        if (info)
            *info << text;
    };
    return side;
}
} // namespace

void TestOnlineInstallation::driveIdsReachTheDriveCommands()
{
    goOffline();
    Window window;
    auto* online = new OnlineInstallation(sideOf(window));
    QStringList errors;
    DriveCommands::Prompts prompts;
    prompts.error = [&errors](const QString& text) { errors << text; };
    online->driveCommands()->setPrompts(prompts);
    window.actions.value(80)->trigger();
    window.actions.value(90)->trigger();
    QCOMPARE(window.placeholders, 0);
    QCOMPARE(errors, (QStringList{"Device not connected", "Device not connected"}));
}

void TestOnlineInstallation::menuEntriesAndLoginLock()
{
    goOffline();
    Window window;
    QStringList info;
    auto* online = new OnlineInstallation(sideOf(window, &info));
    QStringList shown;
    online->setErrorPresenter([&shown](const QString&, const QString& text) { shown << text; });
    for (const char* name : {"actionLogin", "actionLogout", "actionRun", "actionStop", "actionColdReset",
                             "actionHotReset", "actionInitValueReset"}) {
        QAction* entry = online->entry(QLatin1String(name));
        QVERIFY2(entry, name);
        QVERIFY(window.debug->actions().contains(entry));
    }
    // Nothing is bound to the device: the login fails at once and the
    // window does not stay locked.
    online->entry(QStringLiteral("actionLogin"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window.isEnabled(), 5000);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(info, QStringList{"Login failed!"});
}

void TestOnlineInstallation::resetsAskAndNeedOnline_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("requests");
    QTest::newRow("online yes") << true << true << 1;
    QTest::newRow("online no") << true << false << 0;
    QTest::newRow("offline yes") << false << true << 0;
}

void TestOnlineInstallation::resetsAskAndNeedOnline()
{
    QFETCH(bool, online);
    QFETCH(bool, answer);
    QFETCH(int, requests);
    online ? goOnline() : goOffline();
    Window window;
    OnlineInstallation::WindowSide side = sideOf(window);
    QStringList order;   // behaviours and reset requests as they happen
    side.operationBehavior = [&order](int b) { order << QStringLiteral("behaviour %1").arg(b); };
    auto* installation = new OnlineInstallation(side);
    QStringList questions;
    installation->setResetConfirm([&questions, answer](const QString& question) {
        questions << question;
        return answer;
    });
    connect(installation, &OnlineInstallation::deviceResetRequested, this,
            [&order](int mode) { order << QStringLiteral("reset %1").arg(mode); });
    installation->entry(QStringLiteral("actionHotReset"))->trigger();
    QCOMPARE(questions, QStringList{"Do you want to perform a hot reset"});
    // The program commands go off before the reset request goes out.
    const QStringList expected = requests ? QStringList{QStringLiteral("behaviour %1").arg(int(MenuActionManager::LogInDisable)),
                                                        QStringLiteral("reset 2")}
                                          : QStringList();
    QCOMPARE(order, expected);
    goOffline();
}

void TestOnlineInstallation::deviceReportsDriveLightsAndRules_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("behaviour");
    QTest::newRow("running") << 0 << 0 << 5;
    QTest::newRow("stopped") << 1 << 2 << 6;
    QTest::newRow("paused") << 2 << 2 << 7;
    QTest::newRow("other") << 9 << -1 << 8;
}

void TestOnlineInstallation::deviceReportsDriveLightsAndRules()
{
    QFETCH(int, state);
    QFETCH(int, colour);
    QFETCH(int, behaviour);
    Window window;
    OnlineInstallation::WindowSide side = sideOf(window);
    QList<QList<int>> lights;
    QList<int> behaviours;
    side.light = [&lights](int light, bool visible, int c) { lights << QList<int>{light, int(visible), c}; };
    side.operationBehavior = [&behaviours](int b) { behaviours << b; };
    auto* online = new OnlineInstallation(side);
    goOffline();
    online->handleDeviceState(uchar(state));
    QVERIFY(lights.isEmpty());
    goOnline();
    online->handleDeviceState(uchar(state));
    QCOMPARE(lights, (QList<QList<int>>{{0, 1, colour}}));
    QCOMPARE(behaviours, QList<int>{behaviour});
    lights.clear();
    online->handleFaultState(2);
    online->showForceValueTipSlot(true);
    QCOMPARE(lights, (QList<QList<int>>{{1, 1, 1}, {2, 1, -1}}));
    goOffline();
    lights.clear();
    online->showForceValueTipSlot(true);
    QCOMPARE(lights, (QList<QList<int>>{{2, 0, -1}}));
}

void TestOnlineInstallation::reconnectionOverlay()
{
    Window window;
    auto* online = new OnlineInstallation(sideOf(window));
    online->onShowHideLoadingDialog(true);
    QVERIFY(online->loadingDialog());
    QVERIFY(online->loadingDialog()->isVisible());
    online->onShowHideLoadingDialog(false);
    QVERIFY(!online->loadingDialog()->isVisible());
    // Never over a device in its boot loader.
    DeviceFunctionBase::setDeviceBootMode(true);
    online->onShowHideLoadingDialog(true);
    QVERIFY(!online->loadingDialog()->isVisible());
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestOnlineInstallation::releasingLeavesOnlineAndAutoConnect()
{
    GlobalSignalManager* bus = QSingleton<GlobalSignalManager>::getInstance();
    bus->init();
    bus->setOscStartState(true);
    goOnline();
    Window window;
    OnlineInstallation::WindowSide side = sideOf(window);
    QStringList stopped;
    side.stopActivities = [&stopped](const QString& device) { stopped << device; };
    auto* online = new OnlineInstallation(side);
    online->releaseOnlineResource();
    QCOMPARE(stopped, QStringList{"no-such-device"});
    QVERIFY(!bus->getAutoConnectDevice());
    QCOMPARE(int(ZELDebugger::StateMachine::sm_pInstance->getCurrentState()),
             int(ZELDebugger::StateMachine::ProjectOpen));
    bus->init();
    emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(false);
}

void TestOnlineInstallation::sessionFollowsTheEntries()
{
    DeviceSim::DeviceSimulator sim;
    auto plc = DeviceSim::SimPlc::install(sim.device(), DeviceSim::PlcModel::Plc);
    const QString device = QStringLiteral("session-plc");
    addToProject(projectDevice(device, QStringLiteral("PLC"), {{"CommunicationType", "1"}}));
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(device.toStdString());
    goOnline();
    Window window;
    QStringList info;
    OnlineInstallation::WindowSide side = sideOf(window, &info);
    QList<QList<int>> lights;
    side.light = [&lights](int light, bool visible, int c) { lights << QList<int>{light, int(visible), c}; };
    auto* online = new OnlineInstallation(side);
    for (const char* name : {"actionStep", "actionDeleteAllBreakpoints", "actionSimulator"})
        QVERIFY2(online->entry(QLatin1String(name)), name);
    online->entry(QStringLiteral("actionRun"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(info.contains(QStringLiteral("Run success")), 5000);
    QCOMPARE(plc->runState(), 0);
    // The session's state reports reach the program light.
    ZELDebugger::DebugModule* session = QSingleton<DebugManager>::getInstance()->getDebugModule();
    session->getDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(lights.contains(QList<int>{0, 1, 0}), 5000);
    // The simulator entry toggles the session's flag.
    const bool before = session->getIsEnterSimulater();
    online->entry(QStringLiteral("actionSimulator"))->trigger();
    QCOMPARE(session->getIsEnterSimulater(), !before);
    online->entry(QStringLiteral("actionSimulator"))->trigger();
    goOffline();
}

void TestOnlineInstallation::leavingOnlineEndsTheSession_data()
{
    QTest::addColumn<bool>("byLogout");
    QTest::newRow("logout") << true;
    // The link finds the device logged out, or lost: the state machine
    // leaves online with no logout.
    QTest::newRow("link leaves online") << false;
}

// However the link leaves online, the session stops polling, once, and the
// debug manager says disconnected (the tree's state icons stop following).
void TestOnlineInstallation::leavingOnlineEndsTheSession()
{
    QFETCH(bool, byLogout);
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimPlc::install(sim.device(), DeviceSim::PlcModel::Plc);
    const QString device = QStringLiteral("leaving-plc");
    addToProject(projectDevice(device, QStringLiteral("PLC"), {{"CommunicationType", "1"}}));
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    DebugManager* manager = QSingleton<DebugManager>::getInstance();
    manager->setCurDeviceName(device.toStdString());
    goOnline();
    Window window;
    auto* online = new OnlineInstallation(sideOf(window));
    ZELDebugger::DebugModule* session = manager->getDebugModule();
    emit online->debugCommands()->loggedIn();
    QVERIFY(manager->getConnect());
    QVERIFY(session->isPolling());

    QSignalSpy left(session, &ZELDebugger::DebugModule::leaveDebugMode);
    if (byLogout)
        emit online->debugCommands()->leftOnline();
    goOffline();
    QVERIFY(!session->isPolling());
    QVERIFY(!manager->getConnect());
    QCOMPARE(left.size(), 1);
}

QTEST_MAIN(TestOnlineInstallation)
#include "tst_onlineinstallation.moc"
