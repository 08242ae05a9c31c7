#pragma once

// The motor settings wizard window: the motor parameter table step and
// the phase identification step with the step bar and Previous/Next (in
// edition 2 only on serial-command drives), and the phase identification
// run. The monitor timer runs while the window is shown and online.
//
// The run energises the motor: a user stop, closing the window and losing
// the link each end it at once, and on serial-command drives (where the
// window switched the servo on) the stop and the close switch it off
// again. Every end opens a new run generation, so a late state reply of an
// ended run is only logged.

#include "basemotorsettingsfunctionview.h"

namespace ZELStudio {

class MotorFeedbackPageView;

class MotorSettingsFunctionView : public BaseMotorSettingsFunctionView
{
    Q_OBJECT
public:
    MotorSettingsFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                              QWidget* parent = nullptr);
    ~MotorSettingsFunctionView() override;

    void loadData() override;
    void onlineState() override;
    void offlineState() override;

    void updateMonitorData(int functionCode, const QString& value) override;

    MotorFeedbackPageView* feedbackPage() const;
    bool isRunActive() const { return !m_bStopAutoTune.load(); }

public slots:
    void startPhaseIdentification();
    void stopPhaseIdentification();
    void onCompletePhaseIdentification(const QString& errorMessage, const QString& resultInfo);

protected:
    QList<BaseAutoTuneStepPageView*> createPages() override;
    void connectPage(BaseAutoTuneStepPageView* page) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The run's state poll and the page's angle monitor are the reads;
    // each reply counts only while its read is the pending one.
    bool readItem(int functionCode, QString& section, QString& identifier) const override;
    int stateTag() const override { return kStateTag; }
    bool isCurrentReply(int functionCode, qint64 requestId) override;
    QString logSubject() const override;
    void runReadFailed(int functionCode) override;

private:
    bool startTextDrive();
    bool startRegisterDrive();
    void haltRun();
    void endRun(const QString& errorMessage, const QString& resultInfo);
    void completeTextDrive(const QString& resultInfo);
    void completeRegisterDrive();
};

} // namespace ZELStudio
