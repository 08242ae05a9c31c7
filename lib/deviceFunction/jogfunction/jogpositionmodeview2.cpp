#include "jogpositionmodeview2.h"

#include "joggraphicview.h"
#include "ui_jogpositionmodeview2.h"

namespace ZELStudio {

JogPositionModeView2::JogPositionModeView2(QWidget* parent)
    : BaseDeviceFunctionStepPageView(parent)
    , ui(new Ui::JogPositionModeView2)
{
    ui->setupUi(this);
    m_motion.setReport([this](const QString& error) { emit showTimerMessageTipsSignal(false, error); });
    m_graphicView = new JogGraphicView(ui->frameGraphic);
    ui->verticalLayout_5->addWidget(m_graphicView);
}

JogPositionModeView2::~JogPositionModeView2()
{
    stopJogMotion();
    delete ui;
}

// The jog behaviour of these controls comes with the jog hosts.
void JogPositionModeView2::on_radioButtonAbsolute_clicked(bool) {}
void JogPositionModeView2::on_radioButtonInc_clicked(bool) {}
void JogPositionModeView2::on_checkBoxAlternating_clicked() {}
void JogPositionModeView2::on_lineEditPosition1_editingFinished() {}
void JogPositionModeView2::on_lineEditPosition2_editingFinished() {}
void JogPositionModeView2::on_lineEditVel_editingFinished() {}
void JogPositionModeView2::on_lineEditAcce_editingFinished() {}
void JogPositionModeView2::on_lineEditDec_editingFinished() {}
void JogPositionModeView2::on_checkBoxCopyAcceToDec_clicked() {}
void JogPositionModeView2::on_pushButtonRun_clicked() {}
void JogPositionModeView2::on_pushButtonStop_clicked()
{
    stopJogMotion();
}
void JogPositionModeView2::on_pushButtonCure_clicked() {}

} // namespace ZELStudio
