#pragma once

// The homing wizard window and its run. On a serial-command drive Start
// activates homing on the drive, a 200 ms tick polls the drive's homing
// state (one read in flight at a time) until the drive reports the end,
// and homing is deactivated again. On a register drive the window only
// follows the drive's homing state until the user stops following it.
//
// Homing moves the axis: once a serial-command drive has confirmed the
// activation, the window owes it a deactivation that the drive confirms
// with "Homing aborted". A stop, closing the window and the link coming
// back after a loss each pay that debt; a stop the drive did not confirm
// is shown, never passed over. A stop, an end and going offline each end
// the run's generation, so a late reply of the run is only logged.

#include "basehomefunctionview.h"

namespace ZELStudio {

class HomePageView;

class HomeFunctionView : public BaseHomeFunctionView
{
    Q_OBJECT
public:
    static constexpr int kRequestTag = 27;

    HomeFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw, QWidget* parent = nullptr);
    ~HomeFunctionView() override;

    void loadData() override;
    void onlineState() override;
    void offlineState() override;

    void updateMonitorData(int functionCode, const QString& value) override;

    HomePageView* homePage() const;
    bool isRunActive() const { return !m_bStopAutoTune.load(); }
    // Whether homing was activated on the drive and its end not yet
    // confirmed.
    bool isDeactivationDue() const { return m_deactivationDue; }

public slots:
    void startHome();
    void stopHome();
    void onCompleteHome(const QString& errorMessage);

protected slots:
    void onHomeTimeOut() override;

protected:
    QList<BaseAutoTuneStepPageView*> createPages() override;
    void connectPage(BaseAutoTuneStepPageView* page) override;
    bool readItem(int functionCode, QString& section, QString& identifier) const override;
    int stateTag() const override { return kRequestTag; }
    QString logSubject() const override;
    void runReadFailed(int functionCode) override;

private:
    bool startTextDrive();
    void refuseStart(const QString& text);
    // Ends the polling of the current run.
    void haltRun();
    // Deactivates homing on a serial-command drive; false with the drive's
    // answer when the drive did not confirm it.
    bool deactivate(QString& reply);
    // The stop sequence. After an end the drive reported itself, an
    // unconfirmed deactivation is only logged: the axis has stopped.
    void finishRun(bool driveEnded);
    void endRun(const QString& errorMessage, bool driveEnded);
    // Queues the completion behind the current event; dropped with the
    // window, and when a stop or a new start came first.
    void stopHomeThread(const QString& errorMessage);

    bool m_deactivationDue = false;
    bool m_driveEnded = false;
};

} // namespace ZELStudio
