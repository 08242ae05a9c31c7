#include "jogspeedmodeview.h"

#include "switchButton.h"
#include "ui_jogspeedmodeview.h"

namespace ZELStudio {

JogSpeedModeView::JogSpeedModeView(std::shared_ptr<HardwareConfiguration> device, QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(device)
    , ui(new Ui::JogSpeedModeView)
{
    ui->setupUi(this);
    m_motion.setReport([this](const QString& error) { emit showTimerMessageTipsSignal(false, error); });
    connect(ui->frameEnable, &SwitchButton::statusChanged, this, &JogSpeedModeView::onJogEnable);
}

JogSpeedModeView::~JogSpeedModeView()
{
    stopJogMotion();
    delete ui;
}

// The jog behaviour of these controls comes with the jog hosts.
void JogSpeedModeView::onJogEnable(bool) {}
void JogSpeedModeView::on_spinBoxRotateSpeed_editingFinished() {}
void JogSpeedModeView::on_horizontalSliderRotateSpeed_sliderMoved(int) {}
void JogSpeedModeView::on_spinBoxAcceAndDeceTime_editingFinished() {}
void JogSpeedModeView::on_horizontalSliderAcceAndDeceTime_sliderMoved(int) {}
void JogSpeedModeView::on_spinBoxDeceTime_editingFinished() {}
void JogSpeedModeView::on_horizontalSliderDeceTime_sliderMoved(int) {}
void JogSpeedModeView::on_pushButtonPositive_pressed() {}
void JogSpeedModeView::on_pushButtonPositive_released()
{
    stopJogMotion();
}
void JogSpeedModeView::on_pushButtonNegative_pressed() {}
void JogSpeedModeView::on_pushButtonNegative_released()
{
    stopJogMotion();
}

} // namespace ZELStudio
