#pragma once

// The load estimation wizard window and its run: Start checks and starts
// the drive's estimation, a 200 ms tick polls the drive's state (one read
// in flight at a time), the end disables the procedure and hands the
// estimated inertia ratio to the page. A stop, an end, going offline and
// closing the window each end the run's generation, so a late reply of
// the run is only logged.

#include "baseloadestimationfunctionview.h"

namespace ZELStudio {

class LoadEstimationTuningPageView;

class LoadEstimationFunctionView : public BaseLoadEstimationFunctionView
{
    Q_OBJECT
public:
    static constexpr int kRequestTag = 28;
    static constexpr int kStepPauseMs = 100;
    // Attempts of each stop write before the stop is reported as failed.
    static constexpr int kStopAttempts = 3;

    LoadEstimationFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                               QWidget* parent = nullptr);
    ~LoadEstimationFunctionView() override;

    void loadData() override;
    void onlineState() override;
    void offlineState() override;

    void updateMonitorData(int functionCode, const QString& value) override;

    LoadEstimationTuningPageView* tuningPage() const;
    bool isRunActive() const { return !m_bStopAutoTune.load(); }

public slots:
    void startLoadEstimation();
    void stopLoadEstimation();
    void onCompleteLoadEstimation(const QString& errorMessage);

protected slots:
    void onLoadEstimationTimeOut() override;

protected:
    QList<BaseAutoTuneStepPageView*> createPages() override;
    void connectPage(BaseAutoTuneStepPageView* page) override;
    bool readItem(int functionCode, QString& section, QString& identifier) const override;
    int stateTag() const override { return kRequestTag; }
    QString logSubject() const override;
    void runReadFailed(int functionCode) override;

private:
    bool startRegisterDrive();
    bool startTextDrive();
    // Ends the polling of the current run.
    void haltRun();
    // Disables the drive's procedure (3 then 0 on register drives, 0 on
    // serial-command drives), each write tried kStopAttempts times.
    bool sendStopWrites();
    void endRun(const QString& errorMessage);
    // Queues the completion behind the current event; dropped with the
    // window.
    void stopLoadEstimationThread(const QString& errorMessage);
    void showRefusal(const QString& text);
};

} // namespace ZELStudio
