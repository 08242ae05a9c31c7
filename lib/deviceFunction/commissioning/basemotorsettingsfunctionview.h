#pragma once

// The base of the motor settings window (drive function 60027): the phase
// identification run signals, its state timer, the monitor timer that runs
// while the window is shown and online (stopped during a device scan) and
// the write of item "PhaseIdentification" of section
// "PhaseIdentificationParameter".

#include "basecommissioningfunctionview.h"

namespace ZELStudio {

class BaseMotorSettingsFunctionView : public BaseCommissioningFunctionView
{
    Q_OBJECT
public:
    static constexpr int kMonitorIntervalMs = 500;

    BaseMotorSettingsFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                  QWidget* parent = nullptr);

    bool enablePhaseIdentification(int value);
    void startPhaseIdentificationTimer(bool start, int msec) { startAutoTuneTimer(start, msec); }
    void startMonitorTimer(bool start, int msec);
    QTimer* monitorTimer() const { return m_pMonitorTimer; }

signals:
    void startedPhaseIdentification();
    void stopedPhaseIdentification();
    void updatePhaseIdentificationStateSignal();
    void updatePhaseIdentificationParameterSignal(const QString& mode);

public slots:
    // Stops the monitor during a device scan and re-arms it afterwards.
    void disableTimer(bool disable);

protected slots:
    void onPhaseIdentificationTimeOut() {}
    void onMonitorTimeOut() {}
    void onAutoTuneTimeOut() override { onPhaseIdentificationTimeOut(); }

private:
    QTimer* m_pMonitorTimer = nullptr;
};

} // namespace ZELStudio
