#pragma once

// The status-bar link widget: shows the debug device and its link, and —
// while auto-connect is on — keeps the link alive with a 500 ms link-state
// request that takes the link state machine online (from an idle link with
// the project open) and offline.
//
// One heartbeat request is in flight at a time: the timer is re-armed when
// the reply (or its failure) arrives, so a dead device never makes the
// queues grow.

#include "groupunpackbase.h"
#include "statemachine.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace ZELStudio {

class DeviceLinkerStatusWidget : public QWidget, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    static constexpr int kHeartbeatMs = 500;
    // A heartbeat whose reply never came is given up after this long.
    static constexpr int kStaleRequestMs = 10000;

    explicit DeviceLinkerStatusWidget(QWidget* parent = nullptr);
    ~DeviceLinkerStatusWidget() override;

    // The debug device (the window passes the debugger's current device).
    void setDeviceNameProvider(std::function<QString()> provider) { m_deviceProvider = std::move(provider); }
    // The model check run at every online entry; the default compares the
    // device's recorded model with the project's catalogue entry.
    // On false it fills the mismatch text.
    void setModelCheck(std::function<bool(const QString& device, QString& message)> check)
    {
        m_modelCheck = std::move(check);
    }
    // Action that starts a new project (the box's Yes button).
    void setNewProjectAction(std::function<void()> action) { m_newProject = std::move(action); }

    QString getDeviceConnInfoString(const QString& deviceName) const;
    // Reads the online device's model and serial number into the project
    // device (INFO on a text-command drive, the identity request
    // otherwise); nothing is recorded when the device does not answer.
    bool readDeviceSerialNumber(const QString& device);
    bool checkLinkDevice();
    void sendDeviceModeCommand();
    bool sendLinkStateCommand();
    void setLinkerEnabledState();
    void setLinkerDisenabledState();

    bool isHeartbeatRunning() const { return m_timer.isActive(); }
    bool isRequestInFlight() const { return m_inFlight >= 0; }
    int lastLinkFlag() const { return m_lastLinkFlag; }
    QString deviceText() const { return m_labelDevice->text(); }
    QString statusText() const { return m_labelStatus->text(); }
    bool statusPainted() const { return m_labelStatus->autoFillBackground(); }
    QMessageBox* mismatchBox() const { return m_box; }

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;
    // A heartbeat taken off the queue unsent says nothing about the link:
    // the next beat goes out as usual.
    void commandWithdrawn(qint64 id, const TarselMonitor::DeviceBase::CommandBaseFrame& request) override;

public slots:
    void updateState();
    void setCurrentDeviceLinkerText();
    void updateHeartState(bool enable);
    void checkLogState(ZELDebugger::StateMachine::MachineState state);
    void onLinkTimeout();
    void onMsgBoxButtonClicked(QAbstractButton* button);

signals:
    void onlineStateChanged(bool online);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString currentDevice() const;
    void setStatusColour(const char* themeKey);
    void hideBox();
    void rearm();
    // Events StartLogin and LoginSucceeded for an answering device.
    void logInByLink();
    bool defaultModelCheck(const QString& device, QString& message);

    QLabel* m_labelDevice = nullptr;
    QLabel* m_labelStatus = nullptr;
    QPointer<QMessageBox> m_box;
    QTimer m_timer;
    QString m_device;
    int m_lastLinkFlag = 1;
    qint64 m_inFlight = -1;
    qint64 m_inFlightSince = 0;
    std::function<QString()> m_deviceProvider;
    std::function<bool(const QString&, QString&)> m_modelCheck;
    std::function<void()> m_newProject;
};

} // namespace ZELStudio
