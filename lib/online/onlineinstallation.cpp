#include "onlineinstallation.h"

#include "widgets/menuactionmanager.h"

#include "commcontroller.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "customLoadingDialog.h"
#include "devicefunctionbase.h"
#include "devicemanager.h"
#include "drivecommands.h"
#include "globalsignalmanager.h"
#include "log.h"
#include "qsingleton.h"
#include "onlinedebugcommands.h"
#include "statemachine.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace ZELStudio {

using ZELDebugger::StateMachine;

OnlineInstallation::OnlineInstallation(const WindowSide& side) : QObject(side.window), m_side(side)
{
    m_drive = new DriveCommands(side.window, this);
    m_drive->setDeviceNameProvider(side.debugDevice);
    m_debug = new OnlineDebugCommands(this);

    const struct {
        int id;
        void (DriveCommands::*slot)();
    } commands[] = {
        {80, &DriveCommands::emergencyStopTriggerAction},  {81, &DriveCommands::cancelEmergencyStopTriggerAction},
        {82, &DriveCommands::softwareResetTriggerAction},  {83, &DriveCommands::enabledTriggerAction},
        {84, &DriveCommands::disbledTriggerAction},        {85, &DriveCommands::restoreFactoryTriggerAction},
        {86, &DriveCommands::saveToDriveTriggerAction},    {87, &DriveCommands::driveConfigTriggerAction},
        {88, &DriveCommands::saveToPCTriggerAction},       {89, &DriveCommands::restoreFileTriggerAction},
        {90, &DriveCommands::faultClearTriggerAction},
    };
    for (const auto& command : commands) {
        QAction* a = side.action ? side.action(command.id) : nullptr;
        if (!a)
            continue;
        // The window's placeholder ("no drive is connected") gives way.
        if (side.window)
            disconnect(a, &QAction::triggered, side.window, nullptr);
        connect(a, &QAction::triggered, m_drive, command.slot);
    }

    connect(m_debug, &OnlineDebugCommands::windowLocked, this, [this](bool locked) {
        if (m_side.window)
            m_side.window->setEnabled(!locked);
        if (locked)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });
    m_showError = [this](const QString& title, const QString& text) {
        QMessageBox::critical(m_side.window, title, text);
    };
    connect(m_debug, &OnlineDebugCommands::errorMessage, this, [this](const QString& title, const QString& text) {
        if (m_showError)
            m_showError(title, text);
    });
    connect(m_debug, &OnlineDebugCommands::systemInfo, this, [this](const QString& text) {
        if (m_side.systemInfo)
            m_side.systemInfo(text);
    });

    connect(m_debug, &OnlineDebugCommands::stopDeviceActivities, this, [this](const QString& device) {
        if (m_side.stopActivities)
            m_side.stopActivities(device);
    });
    auto behaviour = [this](int value) {
        if (m_side.operationBehavior)
            m_side.operationBehavior(value);
    };
    connect(m_debug, &OnlineDebugCommands::loggedIn, this, [this, behaviour] {
        // The session first: the window puts its online views into the
        // docks, and the session makes them at its login. The tree's state
        // icons follow the device only while the manager says connected.
        DebugManager* manager = QSingleton<DebugManager>::getInstance();
        manager->setConnect(true);
        manager->getDebugModule()->loginSuccess();
        behaviour(3);
        if (m_side.onlineChanged)
            m_side.onlineChanged(true);
    });
    connect(m_debug, &OnlineDebugCommands::leftOnline, this, [this, behaviour] {
        behaviour(4);
        if (m_side.onlineChanged)
            m_side.onlineChanged(false);
    });
    connect(m_debug, &OnlineDebugCommands::programControlRequested, this, [behaviour] { behaviour(8); });
    connectSession();

    m_confirm = [this](const QString& question) {
        const QString title = m_side.window ? m_side.window->windowTitle() : QString();
        return QMessageBox::information(nullptr, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::Yes;
    };

    if (side.debugMenu)
        side.debugMenu->addSeparator();
    auto device = [this] { return m_side.debugDevice ? m_side.debugDevice() : QString(); };
    addEntry("actionLogin", tr("Login"), [this, device] {
        m_debug->setDeviceName(device());
        m_debug->enterDebugMode();
    });
    addEntry("actionLogout", tr("Logout"), [this, device] {
        m_debug->setDeviceName(device());
        m_debug->leaveDebugMode(true);
    });
    addEntry("actionRun", tr("Run"), [this] { m_debug->handleProgramControl(tr("Run")); });
    addEntry("actionStop", tr("Stop"), [this] { m_debug->handleProgramControl(tr("Stop")); });
    addEntry("actionColdReset", tr("Cold reset"),
             [this] { reset("COLD_RESET", tr("Do you want to perform a cold reset"), 1); });
    addEntry("actionHotReset", tr("Hot reset"),
             [this] { reset("HOT_RESET", tr("Do you want to perform a hot reset"), 2); });
    addEntry("actionInitValueReset", tr("Initial value reset"),
             [this] { reset("INITVALUE_RESET", tr("Do you want to perform initial value reset"), 3); });
    addSessionEntries();
}

void OnlineInstallation::connectSession()
{
    ZELDebugger::DebugModule* session = QSingleton<DebugManager>::getInstance()->getDebugModule();
    connect(m_debug, &OnlineDebugCommands::programControlRequested, session, &ZELDebugger::DebugModule::controlProgram);
    connect(this, &OnlineInstallation::deviceResetRequested, session,
            [session](int mode) { session->debugToDeviceReset(ZELStudio::RESETMODE(mode)); });
    // Leaving online ends the polling, the device would refuse every further
    // request: orderly, by a lost link, or when the link finds the device
    // logged out (which leaves the online state without a logout).
    auto endSession = [session] {
        if (!session->isPolling() && !QSingleton<DebugManager>::getInstance()->getConnect())
            return;
        QSingleton<DebugManager>::getInstance()->setConnect(false);
        session->stopTimer();
        emit session->leaveDebugMode();
        session->clearBreakAt();
    };
    connect(m_debug, &OnlineDebugCommands::leftOnline, session, endSession);
    if (StateMachine::sm_pInstance) {
        connect(StateMachine::sm_pInstance, &StateMachine::machineEventChanged, session,
                [endSession](StateMachine::MachineState state) {
                    if (state != StateMachine::Online)
                        endSession();
                });
    }
    connect(session, &ZELDebugger::DebugModule::getDeviceStateAck, this, &OnlineInstallation::handleDeviceState);
    connect(session, &ZELDebugger::DebugModule::getFaultStateAck, this, &OnlineInstallation::handleFaultState);
    connect(session, &ZELDebugger::DebugModule::getCpuUseRateAck, this, &OnlineInstallation::handleCpuUseRate);
    connect(session, &ZELDebugger::DebugModule::showForceValueTipSignal, this,
            &OnlineInstallation::showForceValueTipSlot);
    connect(session, &ZELDebugger::DebugModule::printInfoSignals, this, [this](const QString& text) {
        if (m_side.systemInfo)
            m_side.systemInfo(text);
    });
}

void OnlineInstallation::addSessionEntries()
{
    ZELDebugger::DebugModule* session = QSingleton<DebugManager>::getInstance()->getDebugModule();
    addEntry("actionStep", tr("Step"), [session] { session->searchBreakPointToStepOver(); });
    QAction* step = entry(QStringLiteral("actionStep"));
    QPointer<QAction> guarded(step);
    session->setStepActionHook([guarded](bool enabled) {
        if (guarded)
            guarded->setEnabled(enabled);
    });
    addEntry("actionDeleteAllBreakpoints", tr("Delete all breakpoints"), [session] {
        std::map<uint32_t, BreakPointInfo> all;
        QSingleton<DebugManager>::getInstance()->getAllBreakPoint(all);
        std::vector<BreakPointInfo> points;
        for (const auto& point : all)
            points.push_back(point.second);
        if (!points.empty())
            session->deleteBreakPointFrom(points, true);
    });
    addEntry("actionSimulator", tr("Simulator"), [session, this] {
        session->setIsEnterSimulater(!session->getIsEnterSimulater());
        if (QAction* toggle = entry(QStringLiteral("actionSimulator")))
            toggle->setChecked(session->getIsEnterSimulater());
    });
    if (QAction* toggle = entry(QStringLiteral("actionSimulator")))
        toggle->setCheckable(true);
}

void OnlineInstallation::addEntry(const char* objectName, const QString& text, std::function<void()> run)
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(objectName));
    connect(a, &QAction::triggered, this, [run] { run(); });
    if (m_side.debugMenu)
        m_side.debugMenu->addAction(a);
}

QAction* OnlineInstallation::entry(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

void OnlineInstallation::reset(const char* logText, const QString& question, int mode)
{
    ZELLogger::writeLogInfo(0, QLatin1String(logText), false);
    if (!m_confirm || !m_confirm(question))
        return;
    if (StateMachine::sm_pInstance->getCurrentState() != StateMachine::Online)
        return;
    // The program commands stay off until the device reports its state again.
    if (m_side.operationBehavior)
        m_side.operationBehavior(MenuActionManager::LogInDisable);
    emit deviceResetRequested(mode);
}

namespace {
bool online()
{
    return StateMachine::sm_pInstance && StateMachine::sm_pInstance->getCurrentState() == StateMachine::Online;
}
constexpr int kGreen = 0;
constexpr int kYellow = 1;
constexpr int kRed = 2;
} // namespace

QWidget* OnlineInstallation::loadingDialog() const
{
    return m_loading;
}

void OnlineInstallation::onShowHideLoadingDialog(bool show)
{
    if (!show || DeviceFunctionBase::getDeviceBootMode()) {
        if (m_loading)
            m_loading->hide();
        return;
    }
    if (!m_loading) {
        auto* dialog = new CustomLoadingDialog(m_side.window);
        dialog->setTips(tr("Device reconnection detected，loading data，please wait") + QStringLiteral("..."));
        dialog->setTimeoutCloseTime(5000);
        dialog->setModal(false);
        m_loading = dialog;
    }
    if (m_side.window)
        m_loading->setGeometry(m_side.window->geometry());
    m_loading->show();
}

void OnlineInstallation::releaseOnlineResource()
{
    const QString device = m_side.debugDevice ? m_side.debugDevice() : QString();
    if (device.isEmpty())
        return;
    if (auto* controller = ZELDebugger::CommController::sm_pInstance)
        emit controller->isStartScanDevice(true);
    if (online()) {
        if (m_side.stopActivities)
            m_side.stopActivities(device);
        // The pages clear these when they have stopped; the project goes
        // now, so nothing may refuse the switch-off.
        QSingleton<GlobalSignalManager>::getInstance()->setOscStartState(false);
        QSingleton<GlobalSignalManager>::getInstance()->setMechanicalAnalysisStartState(false);
        QSingleton<GlobalSignalManager>::getInstance()->setAutoTuneStartState(false);
        QSingleton<GlobalSignalManager>::getInstance()->setPointMotionStartState(false);
        m_drive->autoConnectDeviceTriggeredAction(false);
        // Give the device time to let go, only where someone sees it.
        if (m_side.window && m_side.window->isVisible()) {
            CustomLoadingDialog dialog(m_side.window);
            dialog.setTips(tr("Device detected as connected，releasing resources，please wait") + QStringLiteral("..."));
            dialog.setTimeoutCloseTime(3000);
            dialog.setGeometry(m_side.window->geometry());
            dialog.exec();
        }
        return;
    }
    if (auto manager = TarselMonitor::DeviceManager::getInstance(device)) {
        manager->closeInstanceLink(TarselMonitor::DeviceBase::COMMAND_UDAP);
        manager->closeInstanceLink(TarselMonitor::DeviceBase::COMMAND_MODBUS);
    }
}

void OnlineInstallation::handleDeviceState(unsigned char state)
{
    if (!online())
        return;
    int colour = -1;
    int behaviour = 8;   // log-in with the program commands disabled
    switch (state) {
    case 0: colour = kGreen; behaviour = 5; break;
    case 1: colour = kRed; behaviour = 6; break;
    case 2: colour = kRed; behaviour = 7; break;
    default: break;
    }
    if (m_side.light)
        m_side.light(0, true, colour);
    if (m_side.operationBehavior)
        m_side.operationBehavior(behaviour);
}

void OnlineInstallation::handleFaultState(unsigned char state)
{
    if (!online())
        return;
    const int colour = state == 0 ? kGreen : state == 1 ? kRed : state == 2 ? kYellow : -1;
    if (m_side.light)
        m_side.light(1, true, colour);
}

void OnlineInstallation::handleCpuUseRate(unsigned char state, const QString& cpuUseRate)
{
    if (online() && m_side.cpuLoad)
        m_side.cpuLoad(state, cpuUseRate);
}

void OnlineInstallation::showForceValueTipSlot(bool show)
{
    if (m_side.light)
        m_side.light(2, show && online(), -1);
}

} // namespace ZELStudio
