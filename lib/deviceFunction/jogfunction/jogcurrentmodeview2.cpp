#include "jogcurrentmodeview2.h"

#include "ui_jogcurrentmodeview2.h"

namespace ZELStudio {

JogCurrentModeView2::JogCurrentModeView2(QWidget* parent)
    : BaseDeviceFunctionStepPageView(parent)
    , ui(new Ui::JogCurrentModeView2)
{
    ui->setupUi(this);
    m_motion.setReport([this](const QString& error) { emit showTimerMessageTipsSignal(false, error); });
}

JogCurrentModeView2::~JogCurrentModeView2()
{
    stopJogMotion();
    delete ui;
}

// The jog behaviour of these controls comes with the jog hosts.
void JogCurrentModeView2::on_pushButtonRun_clicked() {}
void JogCurrentModeView2::on_pushButtonStop_clicked()
{
    stopJogMotion();
}
void JogCurrentModeView2::on_lineEditCurrentCommand_editingFinished() {}

} // namespace ZELStudio
