#include "jogcurrentmodeview2.h"

#include "ui_jogcurrentmodeview2.h"

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("CurrentJogParameter");
const QString kCommand = QStringLiteral("CurrentCommand");
const QString kStop = QStringLiteral("CurrentJogStop");

} // namespace

JogCurrentModeView2::JogCurrentModeView2(QWidget* parent)
    : JogStepPageBase(parent)
    , ui(new Ui::JogCurrentModeView2)
{
    ui->setupUi(this);
    installCtrlEventFilter();
}

JogCurrentModeView2::~JogCurrentModeView2()
{
    stopJogMotion();
    delete ui;
}

void JogCurrentModeView2::loadData()
{
    ui->lineEditCurrentCommand->setText(QStringLiteral("0.000"));
    applyAddressToolTips({{ui->lineEditCurrentCommand, kSection, kCommand}, {ui->pushButtonStop, kSection, kStop}});
}

void JogCurrentModeView2::initLanguageText()
{
    ui->groupBoxParameterSetting->setTitle(tr("Motion"));
    ui->labelCurrentCommand->setText(tr("Current command") + QStringLiteral("："));
    ui->labelCurrentCommandUnit->setText(QStringLiteral("A"));
    ui->pushButtonRun->setText(tr("Run"));
    ui->pushButtonStop->setText(tr("Stop"));
}

void JogCurrentModeView2::onlineState()
{
    JogStepPageBase::onlineState();
    ui->frameRunParameter->setEnabled(true);
    ui->frameOperationBtn->setEnabled(true);
}

void JogCurrentModeView2::offlineState()
{
    JogStepPageBase::offlineState();
    ui->frameRunParameter->setEnabled(false);
    ui->frameOperationBtn->setEnabled(false);
}

bool JogCurrentModeView2::uploadStepData(bool showErrors, bool)
{
    QString error;
    if (!uploadOne(kSection, kCommand, error)) {
        if (showErrors)
            showError(error);
        return false;
    }
    ui->lineEditCurrentCommand->setText(getParameterValue(kSection, kCommand));
    return true;
}

void JogCurrentModeView2::on_lineEditCurrentCommand_editingFinished()
{
    const QString text = ui->lineEditCurrentCommand->text().trimmed();
    ui->lineEditCurrentCommand->setText(text);
    if (!text.isEmpty()) {
        // Only a number reaches the cache: the cached text is what Run sends.
        QString canonical;
        if (canonicalNumber(text, false, canonical))
            modifyParameterValue(kSection, kCommand, canonical);
        return;
    }
    if (!sender()) {
        modifyParameterValue(kSection, kCommand, text);
        return;
    }
    QString error;
    if (uploadOne(kSection, kCommand, error))
        ui->lineEditCurrentCommand->setText(getParameterValue(kSection, kCommand));
    else
        showError(error);
}

void JogCurrentModeView2::on_pushButtonRun_clicked()
{
    if (!sender())
        return;
    blockClicks(ui->pushButtonRun);
    QString current;
    if (!checkNumberField(ui->lineEditCurrentCommand, tr("Current command"), false, tr("Current cannot be empty"),
                          current))
        return;
    bool asked = false;
    if (!askSerialInterface(
            tr("Serial current requires switching to serial command interface mode，do you want to continue?"),
            asked))
        return;
    JogMotionGuard::Busy busy(m_motion);
    if (!ensureJogMode(QStringLiteral("2")))
        return;
    // What the field shows is what the drive gets.
    QString error;
    if (!startMotion(kSection, kCommand, current, kStop, error))
        showError(error);
}

void JogCurrentModeView2::on_pushButtonStop_clicked()
{
    if (!sender())
        return;
    blockClicks(ui->pushButtonStop);
    sendStop(kSection, kStop);
}

} // namespace ZELStudio
