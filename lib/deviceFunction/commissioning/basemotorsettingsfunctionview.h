#pragma once

// The base of the motor settings window (drive function 60027): the phase
// identification run signals, its state timer, the monitor timer that reads
// the encoder angle offset while the phase identification page is shown
// (stopped during a device scan) and the write of item
// "PhaseIdentification" of section "PhaseIdentificationParameter".
//
// Like the state poll, the monitor keeps one read in flight: a tick that
// finds the last read unanswered is skipped, and a read left unanswered
// beyond the link's own time-outs is forgotten.

#include "basecommissioningfunctionview.h"

#include <QElapsedTimer>

namespace ZELStudio {

class BaseMotorSettingsFunctionView : public BaseCommissioningFunctionView
{
    Q_OBJECT
public:
    static constexpr int kMonitorIntervalMs = 500;
    // Request tags of the state poll and of the monitor's angle read.
    static constexpr int kStateTag = 29;
    static constexpr int kAngleTag = 30;

    BaseMotorSettingsFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                  QWidget* parent = nullptr);

    bool enablePhaseIdentification(int value);
    void startPhaseIdentificationTimer(bool start, int msec) { startAutoTuneTimer(start, msec); }
    QTimer* phaseIdentificationTimer() const { return autoTuneTimer(); }
    void startMonitorTimer(bool start, int msec);
    QTimer* monitorTimer() const { return m_pMonitorTimer; }
    qint64 outstandingMonitorRead() const { return m_monitorId; }


signals:
    void startedPhaseIdentification();
    void stopedPhaseIdentification();
    void updatePhaseIdentificationStateSignal();
    void updatePhaseIdentificationParameterSignal(const QString& mode);

public slots:
    // Stops the monitor during a device scan and re-arms it afterwards.
    void disableTimer(bool disable);

protected slots:
    // One state poll of a run.
    void onPhaseIdentificationTimeOut();
    // One monitor tick: reads the angle offset while the phase
    // identification page is visible.
    void onMonitorTimeOut();
    void onAutoTuneTimeOut() override { onPhaseIdentificationTimeOut(); }

protected:
    // Whether the reply id is the monitor's pending read; cleared when it is.
    bool takeMonitorReply(qint64 id);
    void forgetMonitorRead();
    static bool isPolledTag(int functionCode) { return functionCode == kStateTag || functionCode == kAngleTag; }
    static QString sectionOf(int functionCode);
    static QString identifierOf(int functionCode);

private:
    QTimer* m_pMonitorTimer = nullptr;
    qint64 m_monitorId = -1;
    QElapsedTimer m_monitorSent;
    int m_monitorExpiryMs = 0;
};

} // namespace ZELStudio
