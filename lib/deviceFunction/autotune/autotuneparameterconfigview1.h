#pragma once

// The second-generation parameter step: tuning mode, move profile, inertia
// ratio handling and default loop values.
// The page builds its form and carries its step title; binding the
// controls to the drive's parameters is the page's own work on top.

#include "baseautotunesteppageview.h"

class Ui_AutoTuneParameterConfigView1;

namespace ZELStudio {

class AutoTuneParameterConfigView1 : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    explicit AutoTuneParameterConfigView1(QWidget* parent = nullptr);
    ~AutoTuneParameterConfigView1() override;

    void loadData() override {}

private:
    Ui_AutoTuneParameterConfigView1* ui;
};

} // namespace ZELStudio
