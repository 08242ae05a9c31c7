#pragma once

// The first-generation tuning step: the motion settings of the tuning move, the
// run buttons with progress and state, and the default loop values.
// The page builds its form and carries its step title; binding the
// controls to the drive's parameters is the page's own work on top.

#include "baseautotunesteppageview.h"

class Ui_AutoTuneStart;

namespace ZELStudio {

class AutoTuneStart : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    explicit AutoTuneStart(QWidget* parent = nullptr);
    ~AutoTuneStart() override;

    void loadData() override {}

private:
    Ui_AutoTuneStart* ui;
};

} // namespace ZELStudio
