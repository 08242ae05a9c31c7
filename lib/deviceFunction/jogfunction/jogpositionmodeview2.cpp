#include "jogpositionmodeview2.h"

#include "joggraphicview.h"
#include "ui_jogpositionmodeview2.h"

#include <cmath>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("PositionJogParameter");
const QString kRampSection = QStringLiteral("JogParameter");
const QString kStop = QStringLiteral("PositionJogStop");
const QString kPositionJogMode = QStringLiteral("8");
const QString kColon = QStringLiteral("：");

// The profile reads what it can: an empty or foreign text counts as 0.
qint64 fieldInteger(const QString& text)
{
    return text.trimmed().toLongLong();
}

} // namespace

JogPositionModeView2::JogPositionModeView2(QWidget* parent)
    : JogStepPageBase(parent)
    , ui(new Ui::JogPositionModeView2)
{
    ui->setupUi(this);
    m_graphicView = new JogGraphicView(ui->frameGraphic);
    ui->verticalLayout_5->addWidget(m_graphicView);
    installCtrlEventFilter();
}

JogPositionModeView2::~JogPositionModeView2()
{
    stopJogMotion();
    delete ui;
}

void JogPositionModeView2::loadData()
{
    ui->lineEditVel->setText(getParameterValue(kSection, QStringLiteral("PositionJogSpeed")));
    ui->lineEditPosition1->setText(getParameterValue(kSection, QStringLiteral("PositionJogPos1")));
    ui->lineEditPosition2->setText(getParameterValue(kSection, QStringLiteral("PositionJogPos2")));
    applyAddressToolTips({{ui->lineEditAcce, kRampSection, QStringLiteral("JogACC")},
                          {ui->lineEditDec, kRampSection, QStringLiteral("JogDEC")},
                          {ui->pushButtonStop, kSection, kStop}});
    updateCtrlShow();
}

void JogPositionModeView2::initLanguageText()
{
    ui->groupBoxTitle->setTitle(tr("Motion"));
    ui->labelPositionCommand->setText(tr("Position command") + kColon);
    ui->radioButtonAbsolute->setText(tr("Absolute"));
    ui->radioButtonInc->setText(tr("Incremental"));
    ui->labelRunMode->setText(tr("Run mode") + kColon);
    ui->checkBoxAlternating->setText(tr("Alternating"));
    ui->labelPosition2->setText(tr("Position2") + kColon);
    ui->labelVel->setText(tr("Velocity") + kColon);
    ui->labelAcce->setText(tr("Acceleration") + kColon);
    ui->labelDec->setText(tr("Deceleration") + kColon);
    ui->checkBoxCopyAcceToDec->setText(tr("Copy acc to dec"));
    ui->pushButtonRun->setText(tr("Run"));
    ui->pushButtonStop->setText(tr("Stop"));
    ui->pushButtonCure->setText(tr("Generate curve"));
    updateCtrlShow();
}

void JogPositionModeView2::onlineState()
{
    JogStepPageBase::onlineState();
    uploadStepData(false, false);
    ui->frameRunParameter->setEnabled(true);
    ui->frameOperationBtn->setEnabled(true);
}

void JogPositionModeView2::offlineState()
{
    JogStepPageBase::offlineState();
    ui->frameRunParameter->setEnabled(false);
    ui->frameOperationBtn->setEnabled(false);
}

bool JogPositionModeView2::uploadStepData(bool showErrors, bool)
{
    if (!uploadRamp({QStringLiteral("JogACC"), QStringLiteral("JogDEC"), QStringLiteral("EncoderCountNumber")},
                    showErrors))
        return false;
    syncParameter();
    return true;
}

void JogPositionModeView2::showEvent(QShowEvent* event)
{
    syncParameter();
    QWidget::showEvent(event);
}

void JogPositionModeView2::syncParameter()
{
    ui->lineEditAcce->setText(getParameterValue(kRampSection, QStringLiteral("JogACC")));
    ui->lineEditDec->setText(getParameterValue(kRampSection, QStringLiteral("JogDEC")));
    updateGraphics();
}

void JogPositionModeView2::updateCtrlShow()
{
    const bool twoTargets = ui->checkBoxAlternating->isChecked() && ui->radioButtonAbsolute->isChecked();
    ui->labelPosition2->setVisible(twoTargets);
    ui->labelPosition2Unit->setVisible(twoTargets);
    ui->lineEditPosition2->setVisible(twoTargets);
    ui->labelPosition1->setText((twoTargets ? tr("Position1") : tr("Position")) + kColon);
    ui->labelPos1Image->setVisible(twoTargets);
    ui->labelPos2Image->setVisible(false);
    applyAddressToolTip(ui->pushButtonRun, kSection,
                        ui->radioButtonAbsolute->isChecked() ? QStringLiteral("AbsoluteStart")
                                                             : QStringLiteral("IncStart"));
}

void JogPositionModeView2::updateGraphics()
{
    const qint64 position1 = fieldInteger(ui->lineEditPosition1->text());
    double travel = 0;
    if (ui->radioButtonInc->isChecked()) {
        travel = std::fabs(double(position1));
    } else if (ui->checkBoxAlternating->isChecked()) {
        travel = std::fabs(double(position1 - fieldInteger(ui->lineEditPosition2->text())));
    } else {
        qint64 present = 0;
        QString error;
        if (m_online && uploadOne(kRampSection, QStringLiteral("CurrentPosition"), error))
            present = fieldInteger(getParameterValue(kRampSection, QStringLiteral("CurrentPosition")));
        travel = std::fabs(double(position1 - present));
    }
    const qint64 counts = fieldInteger(getParameterValue(kRampSection, QStringLiteral("EncoderCountNumber")));
    const double revolutions = counts != 0 ? travel / double(counts) : 0.0;
    const double velocity = double(fieldInteger(ui->lineEditVel->text()));
    const double acceleration = double(fieldInteger(ui->lineEditAcce->text()));
    const double deceleration = double(fieldInteger(ui->lineEditDec->text()));
    const double accTime = acceleration > 0 ? velocity / acceleration * 1000.0 : 0.0;
    const double decTime = deceleration > 0 ? velocity / deceleration * 1000.0 : 0.0;
    m_graphicView->drawGraphic(accTime, decTime, 0, velocity, QString::number(revolutions, 'f', 3).toDouble());
}

void JogPositionModeView2::on_radioButtonAbsolute_clicked(bool checked)
{
    if (!checked)
        return;
    updateCtrlShow();
    updateGraphics();
}

void JogPositionModeView2::on_radioButtonInc_clicked(bool checked)
{
    if (!checked)
        return;
    updateCtrlShow();
    updateGraphics();
}

void JogPositionModeView2::on_checkBoxAlternating_clicked()
{
    updateCtrlShow();
    updateGraphics();
}

void JogPositionModeView2::on_lineEditPosition1_editingFinished()
{
    updateGraphics();
}

void JogPositionModeView2::on_lineEditPosition2_editingFinished()
{
    updateGraphics();
}

void JogPositionModeView2::on_lineEditVel_editingFinished()
{
    updateGraphics();
}

void JogPositionModeView2::on_pushButtonCure_clicked()
{
    updateGraphics();
}

void JogPositionModeView2::on_checkBoxCopyAcceToDec_clicked()
{
    if (!ui->checkBoxCopyAcceToDec->isChecked())
        return;
    ui->lineEditDec->setText(ui->lineEditAcce->text().trimmed());
    emit ui->lineEditDec->editingFinished();
}

void JogPositionModeView2::on_lineEditAcce_editingFinished()
{
    editRampField(
        ui->lineEditAcce, QStringLiteral("JogACC"), tr("Acceleration"),
        [this] {
            if (!ui->checkBoxCopyAcceToDec->isChecked())
                updateGraphics();
        },
        [this](const QString& text) {
            if (!ui->checkBoxCopyAcceToDec->isChecked())
                return updateGraphics();
            ui->lineEditDec->setText(text);
            emit ui->lineEditDec->editingFinished();
        },
        [this] { updateGraphics(); });
}

void JogPositionModeView2::on_lineEditDec_editingFinished()
{
    editRampField(
        ui->lineEditDec, QStringLiteral("JogDEC"), tr("Deceleration"), [this] { updateGraphics(); },
        [this](const QString&) { updateGraphics(); }, [this] { updateGraphics(); });
}

void JogPositionModeView2::on_pushButtonRun_clicked()
{
    if (!sender())
        return;
    blockClicks(ui->pushButtonRun);
    QString velocity;
    if (!checkNumberField(ui->lineEditVel, tr("Velocity"), false, tr("Velocity cannot be empty"), velocity))
        return;
    const bool absolute = ui->radioButtonAbsolute->isChecked();
    const bool alternating = ui->checkBoxAlternating->isChecked();
    QLineEdit* target = ui->lineEditPosition1;
    QString targetName = tr("Position1");
    if (alternating && absolute && ui->labelPos1Image->isHidden()) {
        target = ui->lineEditPosition2;
        targetName = tr("Position2");
    }
    QString position;
    if (!checkNumberField(target, targetName, true, tr("Position cannot be empty"), position))
        return;
    bool asked = false;
    if (!askSerialInterface(
            tr("Serial position requires switching to serial command interface mode，do you want to continue?"),
            asked))
        return;
    {
        JogMotionGuard::Busy busy(m_motion);
        if (!ensureJogMode(kPositionJogMode))
            return;
        QString error;
        const QString identifier = absolute ? QStringLiteral("AbsoluteStart") : QStringLiteral("IncStart");
        if (!startMotion(kSection, identifier, QStringLiteral("%1 %2").arg(position, velocity), kStop, error)) {
            showError(error);
            return;
        }
    }
    if (!alternating)
        return;
    if (absolute) {
        const bool atFirst = !ui->labelPos1Image->isHidden();
        ui->labelPos1Image->setVisible(!atFirst);
        ui->labelPos2Image->setVisible(atFirst);
    } else {
        ui->lineEditPosition1->setText(QString::number(-position.toLongLong()));
    }
}

void JogPositionModeView2::on_pushButtonStop_clicked()
{
    if (!sender())
        return;
    blockClicks(ui->pushButtonStop);
    sendStop(kSection, kStop);
}

} // namespace ZELStudio
