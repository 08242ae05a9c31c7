#pragma once

// Login, logout and program control of the current debug device. The window
// owns one instance, connects its signals to the panes and the command
// registry, and calls its operations from the Debug commands.

#include "groupunpackbase.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace ZELStudio {

class OnlineDebugCommands : public QObject, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    // How long a menu logout waits for the device's acknowledgement before
    // it leaves online on its own.
    static constexpr int kLogoutWaitMs = 3000;

    explicit OnlineDebugCommands(QObject* parent = nullptr);
    ~OnlineDebugCommands() override;

    void setDeviceName(const QString& device) { m_device = device; }
    QString deviceName() const { return m_device; }
    // Whether the download dialog waits for this login (download logins are
    // sent up to four times in all).
    void setDownloadPending(std::function<bool()> isDownload) { m_isDownload = std::move(isDownload); }
    void setLogoutWaitMs(int ms) { m_logoutWaitMs = ms; }

    bool enterDebugMode();
    // fromMenu: wait for the device's logout acknowledgement (or the
    // timeout) before leaving online.
    void leaveDebugMode(bool fromMenu);
    void leaveDebugToChange();
    void errorToLeaveDebugMode();
    // "Run" or "Stop"; only while online.
    bool handleProgramControl(const QString& text);
    bool isLogoutPending() const { return m_logoutPending; }
    int loginRetries() const { return m_retries; }

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;
    void handleLoginAck(TarselMonitor::DeviceBase::ErrorType error,
                        const TarselMonitor::DeviceBase::CommandBaseFrame& reply);

    static QString loginErrorText(int error);

signals:
    // The window disables itself (wait cursor) while a login runs.
    void windowLocked(bool locked);
    void systemInfo(const QString& text);
    void errorMessage(const QString& title, const QString& text);
    void loggedIn();
    void leftOnline();
    // Text of the triggering action: tr("Run") or tr("Stop").
    void programControlRequested(const QString& text);
    // Stops of oscilloscope, analysis, tuning and point motion before a logout.
    void stopDeviceActivities(const QString& device);

private:
    void finishLogin();

    QString m_device;
    int m_retries = 0;
    qint64 m_loginId = -1;
    bool m_logoutPending = false;
    bool m_loginRunning = false;
    int m_logoutWaitMs = kLogoutWaitMs;
    QTimer m_logoutTimer;
    std::function<bool()> m_isDownload;
};

} // namespace ZELStudio
