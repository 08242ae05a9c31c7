#pragma once

// STAND-IN: a step page that shows only its step title, for the motor
// parameter table and motor feedback steps until their own pages land
// under their own names.

#include "baseautotunesteppageview.h"

namespace ZELStudio {

class CommissioningPlaceholderPage : public BaseAutoTuneStepPageView
{
    Q_OBJECT
public:
    CommissioningPlaceholderPage(const QString& stepText, QWidget* parent = nullptr);
    void loadData() override {}
};

} // namespace ZELStudio
