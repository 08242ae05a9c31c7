#pragma once

// The speed page of the version-2 jog page: jog, continuous or back-and-forth
// speed commands and the hold-to-run buttons.

#include "basedevicefunctionsteppageview.h"
#include "jogmotionguard.h"

namespace Ui {
class JogSpeedModeView2;
}

namespace ZELStudio {

class JogSpeedModeView2 : public BaseDeviceFunctionStepPageView, public JogMotionPage
{
    Q_OBJECT
public:
    explicit JogSpeedModeView2(QWidget* parent = nullptr);
    ~JogSpeedModeView2() override;

    void loadData() override {}

private slots:
    void on_radioButtonJog_clicked();
    void on_radioButtonContinuous_clicked();
    void on_radioButtonAlternating_clicked();
    void on_pushButtonRun_clicked();
    void on_pushButtonStop_clicked();
    void on_lineEditAcce_editingFinished();
    void on_lineEditDec_editingFinished();
    void on_checkBoxCopyAccToDec_clicked();
    void on_pushButtonPositive_pressed();
    void on_pushButtonPositive_released();
    void on_pushButtonNegative_pressed();
    void on_pushButtonNegative_released();

private:
    Ui::JogSpeedModeView2* ui;
};

} // namespace ZELStudio
