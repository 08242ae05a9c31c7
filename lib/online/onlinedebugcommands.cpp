#include "onlinedebugcommands.h"

#include "commcontroller.h"

#include "onlineframes.h"
#include "statemachine.h"
#include "log.h"

namespace ZELStudio {

using TarselMonitor::DeviceBase;
using ZELDebugger::StateMachine;

namespace {
StateMachine* machine()
{
    return StateMachine::sm_pInstance;
}
} // namespace

OnlineDebugCommands::OnlineDebugCommands(QObject* parent) : QObject(parent)
{
    m_logoutTimer.setSingleShot(true);
    connect(&m_logoutTimer, &QTimer::timeout, this, [this] {
        // Nobody acknowledged the logout: leave online as the
        // acknowledgement would have.
        if (!m_logoutPending)
            return;
        m_logoutPending = false;
        if (machine()->canMachineRun(StateMachine::LeaveOnline))
            leaveDebugToChange();
    });
}

OnlineDebugCommands::~OnlineDebugCommands()
{
    waitCommandQuit();
}

QString OnlineDebugCommands::loginErrorText(int error)
{
    QString text;
    if (error == DeviceBase::ERR_NOT_CONNECTED)
        text = tr("Device disconnect");
    else if (error == DeviceBase::ERR_TIMEOUT)
        text = tr("Login timeout");
    else
        text = tr("Login communicate error");
    return text + QStringLiteral("!");
}

bool OnlineDebugCommands::enterDebugMode()
{
    if (!machine()->canMachineRun(StateMachine::StartLogin))
        return false;
    ZELLogger::writeLogInfo(0, QStringLiteral("Login start: %1").arg(m_device), false);
    m_retries = 0;
    emit windowLocked(true);
    machine()->runMachine(StateMachine::StartLogin);
    m_loginRunning = true;
    m_loginId = groupAndSend(m_device, OnlineFrames::loginRequest(), ZELDebugger::AppendPrece, false, true);
    if (m_loginId < 0) {
        // Nothing was queued, so no acknowledgement will unlock the window.
        handleLoginAck(DeviceBase::ERR_SEND_FAILED, DeviceBase::CommandBaseFrame());
        finishLogin();
        return false;
    }
    return true;
}

void OnlineDebugCommands::finishLogin()
{
    m_loginRunning = false;
    emit windowLocked(false);
}

void OnlineDebugCommands::handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame& reply)
{
    // A failed request comes back with an empty frame: it is recognised by
    // its request id.
    const bool loginReply = (id >= 0 && id == m_loginId)
                            || (error == DeviceBase::ERR_OK
                                && OnlineFrames::isReplyTo(reply, OnlineFrames::kDebugGroup, OnlineFrames::kLogin));
    if (loginReply) {
        m_loginId = -1;
        const int retriesBefore = m_retries;
        handleLoginAck(error, reply);
        if (m_retries == retriesBefore)
            finishLogin();
        return;
    }
    if (OnlineFrames::isReplyTo(reply, OnlineFrames::kDebugGroup, OnlineFrames::kLogoutAck)) {
        if (m_logoutPending && machine()->canMachineRun(StateMachine::LeaveOnline)) {
            m_logoutPending = false;
            m_logoutTimer.stop();
            leaveDebugToChange();
        }
    }
}

void OnlineDebugCommands::handleLoginAck(DeviceBase::ErrorType error, const DeviceBase::CommandBaseFrame& reply)
{
    if (error != DeviceBase::ERR_OK) {
        if (m_isDownload && m_isDownload() && m_retries <= 2) {
            m_loginId = groupAndSend(m_device, OnlineFrames::loginRequest(), ZELDebugger::AppendPrece, false, true);
            if (m_loginId >= 0) {
                ++m_retries;
                return;
            }
        }
        if (machine()->canMachineRun(StateMachine::LoginFailed)) {
            emit errorMessage(tr("Error"), loginErrorText(error));
            emit systemInfo(tr("Login failed!"));
            machine()->runMachine(StateMachine::LoginFailed);
            ZELLogger::writeLogInfo(2, tr("登入失败，错误码[%1]").arg(int(error)), false);
        }
        return;
    }
    // Byte 1 is the result; a reply without it is malformed and fails.
    const int result = OnlineFrames::payloadByte(reply, 1);
    if (result != 0) {
        if (machine()->canMachineRun(StateMachine::LoginFailed)) {
            emit systemInfo(tr("Login failed!"));
            machine()->runMachine(StateMachine::LoginFailed);
            ZELLogger::writeLogInfo(2, QStringLiteral("Login refused by the device: %1").arg(result), false);
        }
        return;
    }
    if (!machine()->canMachineRun(StateMachine::LoginSucceeded))
        return;
    emit systemInfo(tr("Login success!"));
    machine()->runMachine(StateMachine::LoginSucceeded);
    ZELLogger::writeLogInfo(0, QStringLiteral("Login success"), false);
    emit loggedIn();
}

void OnlineDebugCommands::leaveDebugMode(bool fromMenu)
{
    if (!machine()->canMachineRun(StateMachine::LeaveOnline)) {
        // Still pause the heartbeat and the live-value polls, as for any
        // logout, before the device's queue goes.
        if (auto* controller = ZELDebugger::CommController::sm_pInstance)
            emit controller->isStartScanDevice(true);
        clearAllCommandByDevice(m_device);
        return;
    }
    emit stopDeviceActivities(m_device);
    if (fromMenu) {
        m_logoutPending = true;
        m_logoutTimer.start(m_logoutWaitMs);
    } else {
        m_logoutPending = false;
        leaveDebugToChange();
    }
    clearAllCommandByDevice(m_device);
    ZELLogger::writeLogInfo(0, QStringLiteral("LogOut"), false);
}

void OnlineDebugCommands::leaveDebugToChange()
{
    ZELLogger::writeLogInfo(0, QStringLiteral("LOGOUT"), false);
    m_logoutPending = false;
    m_logoutTimer.stop();
    emit leftOnline();
    machine()->runMachine(StateMachine::LeaveOnline);
}

void OnlineDebugCommands::errorToLeaveDebugMode()
{
    if (!machine()->canMachineRun(StateMachine::LeaveOnline))
        return;
    logoutToClearCommand(m_device);
    leaveDebugToChange();
}

bool OnlineDebugCommands::handleProgramControl(const QString& text)
{
    if (machine()->getCurrentState() != StateMachine::Online)
        return false;
    ZELLogger::writeLogInfo(0, text, false);
    emit programControlRequested(text);
    return true;
}

} // namespace ZELStudio
