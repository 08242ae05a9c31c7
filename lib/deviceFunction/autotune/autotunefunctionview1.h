#pragma once

// The second-generation auto-tune wizard (function versions 1 and 2): five
// step pages, each of which must allow Next. A run checks its
// preconditions (on text-command drives the serial command interface and
// "PCMDType", on the others the servo's readiness), copies the tuned
// values before it, starts the drive's tuning and follows it: one cycle is
// a read of the state (code 19) and, after its answer, reads of seven
// monitor values (codes 20 to 26); the next cycle starts 200 ms after the
// cycle's last answer or failure, so at most one cycle is in flight
// however slow the link. The end of a run (state 4 or 5, "TUNE ABORT..."
// or "TUNE DONE", or a failed state read) stops the drive's tuning, copies
// the tuned values after a success and reports a failure. Download makes
// the drive take over the tuned values.

#include "baseautotunefunctionview.h"

#include <QSet>

class Ui_AutoTuneFunctionView1;

namespace ZELStudio {

class AutoTuneFunctionView1 : public BaseAutoTuneFunctionView
{
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 200;
    static constexpr int kStatusCode = 19;
    static constexpr int kFirstMonitorCode = 20;
    static constexpr int kLastMonitorCode = 26;

    AutoTuneFunctionView1(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                          QWidget* parent = nullptr);
    ~AutoTuneFunctionView1() override;

    void loadData() override;
    bool upload() override { return true; }
    void initLanguageText() override;
    void onlineState() override;
    void offlineState() override;
    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

    // The text command that reads a code's item; empty outside 19..26.
    QString getVarComSendData(int code) const;
    // The data type (its base type where it has one), byte size text and
    // decimals of a code's item; other codes leave the outputs alone.
    void getModbusSendData(int code, QString& dataType, QString& byteSize, int& decimals) const;
    bool isRunning() const { return !m_bStopAutoTune.load(); }
    // Reads of the current cycle not answered or failed yet.
    int cycleInFlight() const { return m_cycle.size(); }

protected slots:
    void stopCollect() override;
    void onAutoTuneTimeOut() override;
    void startAutoTune() override;
    void stopAutoTune() override;

private slots:
    void onPushButtonUseClicked();
    void onCompleteAutoTune(const QString& errorMessage);

private:
    bool checkTextDrive();
    bool checkRegisterDrive();
    QSet<QString> tunedTypes(const QString& mode) const;
    void updateMonitorData(int code, const QString& value);
    void uploadAutoTuneMonitorParameterAsyn();
    // Stops polling and hands the end of the run to the GUI thread's queue,
    // behind the answer being handled.
    void stopAutoTuneThread(const QString& message);
    // One read of the cycle has come back (answered or failed); with the
    // cycle complete and the run going on, the next one is armed.
    void cycleReadDone(qint64 id);
    void refuse(const QString& text);

    Ui_AutoTuneFunctionView1* ui;
    QSet<qint64> m_cycle;
};

} // namespace ZELStudio
