#pragma once

// The second-generation test step: the test move between the two limits beside
// the drive's embedded oscilloscope.
// The page builds its form and carries its step title; binding the
// controls to the drive's parameters is the page's own work on top.

#include "baseautotunesteppageview.h"

class Ui_AutoTuneTest1;

namespace ZELStudio {

class AutoTuneTest1 : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    explicit AutoTuneTest1(QWidget* parent = nullptr);
    ~AutoTuneTest1() override;

    void loadData() override {}

private:
    Ui_AutoTuneTest1* ui;
};

} // namespace ZELStudio
