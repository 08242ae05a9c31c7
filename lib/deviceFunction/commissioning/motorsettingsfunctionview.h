#pragma once

// The motor settings wizard window: the motor parameter table step and
// the phase identification step with the step bar and Previous/Next (in
// edition 2 only on serial-command drives). The monitor timer runs while
// the window is shown and online.

#include "basemotorsettingsfunctionview.h"

namespace ZELStudio {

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

public slots:
    // STAND-IN: the phase identification run lands with its pages.
    void startPhaseIdentification() {}
    void stopPhaseIdentification() {}

protected:
    QList<BaseAutoTuneStepPageView*> createPages() override;
    void connectPage(BaseAutoTuneStepPageView* page) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace ZELStudio
