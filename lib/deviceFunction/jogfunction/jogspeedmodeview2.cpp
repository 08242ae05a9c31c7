#include "jogspeedmodeview2.h"

#include "ui_jogspeedmodeview2.h"

namespace ZELStudio {

JogSpeedModeView2::JogSpeedModeView2(QWidget* parent)
    : BaseDeviceFunctionStepPageView(parent)
    , ui(new Ui::JogSpeedModeView2)
{
    ui->setupUi(this);
    m_motion.setReport([this](const QString& error) { emit showTimerMessageTipsSignal(false, error); });
}

JogSpeedModeView2::~JogSpeedModeView2()
{
    stopJogMotion();
    delete ui;
}

// The jog behaviour of these controls comes with the jog hosts.
void JogSpeedModeView2::on_radioButtonJog_clicked() {}
void JogSpeedModeView2::on_radioButtonContinuous_clicked() {}
void JogSpeedModeView2::on_radioButtonAlternating_clicked() {}
void JogSpeedModeView2::on_pushButtonRun_clicked() {}
void JogSpeedModeView2::on_pushButtonStop_clicked()
{
    stopJogMotion();
}
void JogSpeedModeView2::on_lineEditAcce_editingFinished() {}
void JogSpeedModeView2::on_lineEditDec_editingFinished() {}
void JogSpeedModeView2::on_checkBoxCopyAccToDec_clicked() {}
void JogSpeedModeView2::on_pushButtonPositive_pressed() {}
void JogSpeedModeView2::on_pushButtonPositive_released()
{
    stopJogMotion();
}
void JogSpeedModeView2::on_pushButtonNegative_pressed() {}
void JogSpeedModeView2::on_pushButtonNegative_released()
{
    stopJogMotion();
}

} // namespace ZELStudio
