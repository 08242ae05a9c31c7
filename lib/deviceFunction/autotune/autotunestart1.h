#pragma once

// The second-generation tuning step: positioning thresholds, the run with its
// progress and state, and the identified inertia and gains.
// The page builds its form and carries its step title; binding the
// controls to the drive's parameters is the page's own work on top.

#include "baseautotunesteppageview.h"

class Ui_AutoTuneStart1;

namespace ZELStudio {

class AutoTuneStart1 : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    explicit AutoTuneStart1(QWidget* parent = nullptr);
    ~AutoTuneStart1() override;

    void loadData() override {}

private:
    Ui_AutoTuneStart1* ui;
};

} // namespace ZELStudio
