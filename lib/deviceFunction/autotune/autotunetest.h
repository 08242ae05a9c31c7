#pragma once

// The first-generation test step: the test move settings beside the drive's
// embedded oscilloscope.
// The page builds its form and carries its step title; binding the
// controls to the drive's parameters is the page's own work on top.

#include "baseautotunesteppageview.h"

class Ui_AutoTuneTest;

namespace ZELStudio {

class AutoTuneTest : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    explicit AutoTuneTest(QWidget* parent = nullptr);
    ~AutoTuneTest() override;

    void loadData() override {}

private:
    Ui_AutoTuneTest* ui;
};

} // namespace ZELStudio
