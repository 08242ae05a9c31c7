#pragma once

// The second-generation position step: jog the motor and fix the positive and
// negative limit positions of the tuning move.
// The page builds its form and carries its step title; binding the
// controls to the drive's parameters is the page's own work on top.

#include "baseautotunesteppageview.h"

class Ui_AutoTunePositionSettingView;

namespace ZELStudio {

class AutoTunePositionSettingView : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    explicit AutoTunePositionSettingView(QWidget* parent = nullptr);
    ~AutoTunePositionSettingView() override;

    void loadData() override {}

private:
    Ui_AutoTunePositionSettingView* ui;
};

} // namespace ZELStudio
