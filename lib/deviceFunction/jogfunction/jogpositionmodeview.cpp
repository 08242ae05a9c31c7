#include "jogpositionmodeview.h"

#include "joggraphicview.h"
#include "switchButton.h"
#include "ui_jogpositionmodeview.h"

namespace ZELStudio {

JogPositionModeView::JogPositionModeView(std::shared_ptr<HardwareConfiguration> device, QWidget* parent)
    : QWidget(parent)
    , DeviceFunctionBase(device)
    , ui(new Ui::JogPositionModeView)
{
    ui->setupUi(this);
    m_motion.setReport([this](const QString& error) { emit showTimerMessageTipsSignal(false, error); });
    m_graphicView = new JogGraphicView(ui->groupBoxCurveShow);
    ui->verticalLayoutCurveShow->addWidget(m_graphicView);
    connect(ui->frameEnable, &SwitchButton::statusChanged, this, &JogPositionModeView::onJogEnable);
}

JogPositionModeView::~JogPositionModeView()
{
    stopJogMotion();
    delete ui;
}

void JogPositionModeView::handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                                     const TarselMonitor::DeviceBase::CommandBaseFrame&)
{
}

// The jog behaviour of these controls comes with the jog hosts.
void JogPositionModeView::onJogEnable(bool) {}
void JogPositionModeView::on_spinBoxRotateSpeed_editingFinished() {}
void JogPositionModeView::on_horizontalSliderRotateSpeed_sliderMoved(int) {}
void JogPositionModeView::on_spinBoxAcceAndDeceTime_editingFinished() {}
void JogPositionModeView::on_horizontalSliderAcceAndDeceTime_sliderMoved(int) {}
void JogPositionModeView::on_spinBoxDeceTime_editingFinished() {}
void JogPositionModeView::on_horizontalSliderDeceTime_sliderMoved(int) {}
void JogPositionModeView::on_pushButtonPositive_pressed() {}
void JogPositionModeView::on_pushButtonPositive_released()
{
    stopJogMotion();
}
void JogPositionModeView::on_pushButtonNegative_pressed() {}
void JogPositionModeView::on_pushButtonNegative_released()
{
    stopJogMotion();
}
void JogPositionModeView::on_pushButtonPositiveSet_clicked() {}
void JogPositionModeView::on_pushButtonNegativeSet_clicked() {}
void JogPositionModeView::on_lineEditPositivePos_editingFinished() {}
void JogPositionModeView::on_lineEditNegativePos_editingFinished() {}
void JogPositionModeView::on_comboBoxRunMode_activated(int) {}
void JogPositionModeView::on_comboBoxRunDirection_activated(int) {}
void JogPositionModeView::on_spinBoxRunCount_editingFinished() {}
void JogPositionModeView::on_spinBoxGapTime_editingFinished() {}
void JogPositionModeView::on_spinBoxRunInstance_editingFinished() {}
void JogPositionModeView::on_pushButtonCurve_clicked() {}
void JogPositionModeView::on_pushButtonRun_clicked() {}

} // namespace ZELStudio
