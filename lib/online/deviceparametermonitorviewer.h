#pragma once

// One live value of the online drive in the status bar: title, value and
// unit (e.g. "Motor speed: 1200 rpm"). Text-command drives are asked with a
// command word, all others with a Modbus holding-register read.
//
// One request is in flight at a time: the poll timer is re-armed when the
// reply (or its failure) arrives, so a dead device never makes the queue
// grow.

#include "groupunpackbase.h"
#include "statemachine.h"

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace ZELStudio {

class FuncCommManage;

class DeviceParameterMonitorViewer : public QWidget, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    static constexpr int kPollMs = 500;
    static constexpr int kStaleRequestMs = 10000;

    DeviceParameterMonitorViewer(int kind, QWidget* parent = nullptr);
    ~DeviceParameterMonitorViewer() override;

    int kind() const { return m_kind; }
    void initView();
    bool isOnline() const;
    void onlineState();
    void offlineState();
    int getAddress() const;
    qint64 readHoldRegistersAsyn(int address, int count);
    QString getASCIICommand(int kind) const;
    QString getASCIICommand() const { return getASCIICommand(m_kind); }

    // The debug device (the window passes the debugger's current device).
    void setDeviceNameProvider(std::function<QString()> provider) { m_deviceProvider = std::move(provider); }
    // Activates a Debug command by id (83 enable, 84 disable).
    void setActionTrigger(std::function<void(int)> trigger) { m_trigger = std::move(trigger); }
    // Error texts of the command-source change (default: a critical box).
    void setErrorPresenter(std::function<void(const QString&)> show) { m_showError = std::move(show); }
    // Switches a text-command drive's command source: 100 fieldbus, else the
    // serial operation mode (0 speed, 2 current, 8 position).
    void applyServoSourceMode(int mode);

    QString titleText() const { return m_labelTip->text(); }
    QString valueText() const { return m_labelInfo->text(); }
    QString unitText() const { return m_labelUnit->text(); }
    bool unitVisible() const { return !m_labelUnit->isHidden(); }
    bool isPolling() const { return m_timer.isActive() || m_inFlight >= 0; }

    // Register data (MSB first, least significant register first) to the
    // shown text of a kind; false when the bytes cannot be decoded.
    static bool decodeRegisters(int kind, const QByteArray& data, QString& text);
    static QString operationModeName(int number);
    static QString fieldbusModeName(int number);

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

public slots:
    void machineEventChangedSlot(ZELDebugger::StateMachine::MachineState state);
    void timerOut();
    void disableTimer(bool disable);
    void onServoStateActionSelected(bool enable);
    void onServoSourceModeSelected(int mode);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct KindInfo {
        const char* title;
        const char* unit;       // nullptr: unit hidden
        const char* registerOption;
        const char* command;
        int registers;
        const char* dataType;
        int decimals;
        int minWidth;
        bool clickThrough;
    };
    static KindInfo kindInfo(int kind);
    QString device() const;
    bool isTextDrive() const;
    void handleText(const QByteArray& payload);
    void queueText(const QByteArray& command);
    void showIfOnline();
    void setInfoBackground(const char* themeKey);
    void rearm();

    QLabel* m_labelTip = nullptr;
    QLabel* m_labelInfo = nullptr;
    QLabel* m_labelUnit = nullptr;
    QTimer m_timer;
    int m_kind;
    int m_registers = 1;
    QString m_dataType = QStringLiteral("std:WORD");
    int m_decimals = 0;
    QString m_device;
    qint64 m_inFlight = -1;
    qint64 m_inFlightSince = 0;
    std::function<QString()> m_deviceProvider;
    std::function<void(int)> m_trigger;
    std::function<void(const QString&)> m_showError;
    FuncCommManage* m_channel = nullptr;   // child: the synchronous text channel
};

} // namespace ZELStudio
