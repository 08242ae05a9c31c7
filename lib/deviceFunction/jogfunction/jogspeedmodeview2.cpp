#include "jogspeedmodeview2.h"

#include "ui_jogspeedmodeview2.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>

namespace ZELStudio {

namespace {

const QString kSection = QStringLiteral("SpeedJogParameter");
const QString kRampSection = QStringLiteral("JogParameter");
const QString kJogStart = QStringLiteral("JogStart");
const QString kAlternatingStart = QStringLiteral("AlternatingStart");
const QString kStop = QStringLiteral("SpeedJogStop");
const QString kSpeedJogMode = QStringLiteral("0");
const QString kColon = QStringLiteral("：");

} // namespace

JogSpeedModeView2::JogSpeedModeView2(QWidget* parent)
    : JogStepPageBase(parent)
    , ui(new Ui::JogSpeedModeView2)
{
    ui->setupUi(this);
    installCtrlEventFilter();
    ui->pushButtonPositive->setIcon(QIcon(QStringLiteral(":/resource/images/Jog/leftPolygon.png")));
    ui->pushButtonPositive->setIconSize(QSize(90, 50));
    ui->pushButtonNegative->setIcon(QIcon(QStringLiteral(":/resource/images/Jog/rightPolygon.png")));
    ui->pushButtonNegative->setIconSize(QSize(90, 50));
    ui->labelTips->hide();
}

JogSpeedModeView2::~JogSpeedModeView2()
{
    stopJogMotion();
    delete ui;
}

void JogSpeedModeView2::loadData()
{
    ui->lineEditSpeed1->setText(getParameterValue(kSection, QStringLiteral("SpeedJogSpeed1")));
    applyAddressToolTips({{ui->lineEditAcce, kRampSection, QStringLiteral("JogACC")},
                          {ui->lineEditDec, kRampSection, QStringLiteral("JogDEC")},
                          {ui->pushButtonPositive, kSection, kJogStart},
                          {ui->pushButtonNegative, kSection, kJogStart},
                          {ui->pushButtonStop, kSection, kStop}});
    updateCtrlShow();
}

void JogSpeedModeView2::initLanguageText()
{
    ui->groupBoxParameterSetting->setTitle(tr("Motion"));
    ui->labelSpeedCommand->setText(tr("Velocity Command") + kColon);
    ui->radioButtonJog->setText(tr("Jog"));
    ui->radioButtonContinuous->setText(tr("Continuous"));
    ui->radioButtonAlternating->setText(tr("Alternating"));
    ui->labelSpeed2->setText(tr("Velocity2") + kColon);
    ui->labelTime2->setText(tr("Time2") + kColon);
    ui->labelAcce->setText(tr("Acceleration") + kColon);
    ui->labelDec->setText(tr("Deceleration") + kColon);
    ui->checkBoxCopyAccToDec->setText(tr("Copy acc to dec"));
    ui->pushButtonRun->setText(tr("Run"));
    ui->pushButtonStop->setText(tr("Stop"));
    ui->labelTips->setText(tr("Press and hold to move the motor"));
    updateCtrlShow();
}

void JogSpeedModeView2::setFramesEnabled(bool enabled)
{
    ui->frameRunParameter->setEnabled(enabled);
    ui->frameOperationBtn->setEnabled(enabled);
    ui->frameOperationBtn1->setEnabled(enabled);
}

void JogSpeedModeView2::onlineState()
{
    JogStepPageBase::onlineState();
    uploadStepData(false, false);
    setFramesEnabled(true);
}

void JogSpeedModeView2::offlineState()
{
    JogStepPageBase::offlineState();
    setFramesEnabled(false);
}

bool JogSpeedModeView2::uploadStepData(bool showErrors, bool)
{
    if (!uploadRamp({QStringLiteral("JogACC"), QStringLiteral("JogDEC")}, showErrors))
        return false;
    syncParameter();
    return true;
}

void JogSpeedModeView2::showEvent(QShowEvent* event)
{
    syncParameter();
    QWidget::showEvent(event);
}

void JogSpeedModeView2::syncParameter()
{
    ui->lineEditAcce->setText(getParameterValue(kRampSection, QStringLiteral("JogACC")));
    ui->lineEditDec->setText(getParameterValue(kRampSection, QStringLiteral("JogDEC")));
}

void JogSpeedModeView2::updateCtrlShow()
{
    const QList<QWidget*> second{ui->labelSpeed2, ui->lineEditSpeed2, ui->labelSpeed2Unit,
                                 ui->labelTime2,  ui->lineEditTime2,  ui->labelTime2Unit};
    const QList<QWidget*> time1{ui->labelTime1, ui->lineEditTime1, ui->labelTime1Unit};
    const bool continuous = ui->radioButtonContinuous->isChecked();
    const bool alternating = !continuous && ui->radioButtonAlternating->isChecked();
    for (QWidget* widget : second)
        widget->setVisible(alternating);
    for (QWidget* widget : time1)
        widget->setVisible(continuous || alternating);
    ui->frameOperationBtn->setVisible(continuous || alternating);
    ui->frameOperationBtn1->setVisible(!continuous && !alternating);
    if (continuous || alternating)
        ui->labelTips->hide();
    if (continuous) {
        ui->labelSpeed1->setText(tr("Velocity") + kColon);
        ui->labelTime1->setText(QStringLiteral("%1(%2)").arg(tr("Time"), tr("Optional")) + kColon);
    } else if (alternating) {
        ui->labelSpeed1->setText(tr("Velocity1") + kColon);
        ui->labelTime1->setText(tr("Time1") + kColon);
    } else {
        ui->labelSpeed1->setText(tr("Velocity") + kColon);
    }
    applyAddressToolTip(ui->pushButtonRun, kSection, alternating ? kAlternatingStart : kJogStart);
}

void JogSpeedModeView2::on_radioButtonJog_clicked()
{
    updateCtrlShow();
}

void JogSpeedModeView2::on_radioButtonContinuous_clicked()
{
    updateCtrlShow();
}

void JogSpeedModeView2::on_radioButtonAlternating_clicked()
{
    updateCtrlShow();
}

void JogSpeedModeView2::on_checkBoxCopyAccToDec_clicked()
{
    if (!ui->checkBoxCopyAccToDec->isChecked())
        return;
    ui->lineEditDec->setText(ui->lineEditAcce->text().trimmed());
    emit ui->lineEditDec->editingFinished();
}

void JogSpeedModeView2::on_lineEditAcce_editingFinished()
{
    editRampField(ui->lineEditAcce, QStringLiteral("JogACC"), tr("Acceleration"), {},
                  [this](const QString& text) {
                      if (!ui->checkBoxCopyAccToDec->isChecked())
                          return;
                      ui->lineEditDec->setText(text);
                      emit ui->lineEditDec->editingFinished();
                  },
                  {});
}

void JogSpeedModeView2::on_lineEditDec_editingFinished()
{
    editRampField(ui->lineEditDec, QStringLiteral("JogDEC"), tr("Deceleration"), {}, {}, {});
}

bool JogSpeedModeView2::checkRunEnv(bool& asked)
{
    if (!askSerialInterface(
            tr("Serial speed requires switching to serial command interface mode，do you want to continue?"), asked))
        return false;
    return true;
}

void JogSpeedModeView2::pressJog(bool positive)
{
    jogStarted = false;
    QString velocity;
    if (!checkNumberField(ui->lineEditSpeed1, tr("Velocity"), false, tr("Velocity cannot be empty"), velocity))
        return;
    const double magnitude = qAbs(velocity.toDouble());
    const QString value = QString::number(positive ? magnitude : -magnitude, 'g', 6);
    bool asked = false;
    if (!checkRunEnv(asked))
        return;
    // The question box took the mouse: a release then never reached the
    // button, so the jog starts only while the mouse button is still held.
    if (asked && !(QApplication::mouseButtons() & Qt::LeftButton))
        return;
    JogMotionGuard::Busy busy(m_motion);
    if (!ensureJogMode(kSpeedJogMode))
        return;
    QString error;
    if (!startMotion(kSection, kJogStart, value, kStop, error)) {
        showError(error);
        return;
    }
    jogStarted = true;
    // The button lost its pressed state to the question box and would not
    // report the release: any release of the mouse button ends the hold.
    qApp->installEventFilter(this);
}

bool JogSpeedModeView2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && jogStarted)
        releaseJog();
    return JogStepPageBase::eventFilter(watched, event);
}

void JogSpeedModeView2::releaseJog()
{
    jogStarted = false;
    qApp->removeEventFilter(this);
    stopJogMotion();
}

void JogSpeedModeView2::on_pushButtonPositive_pressed()
{
    if (sender())
        pressJog(true);
}

void JogSpeedModeView2::on_pushButtonNegative_pressed()
{
    if (sender())
        pressJog(false);
}

void JogSpeedModeView2::on_pushButtonPositive_released()
{
    if (sender())
        releaseJog();
}

void JogSpeedModeView2::on_pushButtonNegative_released()
{
    if (sender())
        releaseJog();
}

void JogSpeedModeView2::on_pushButtonRun_clicked()
{
    if (!sender())
        return;
    blockClicks(ui->pushButtonRun);
    QString identifier;
    QString value;
    if (ui->radioButtonContinuous->isChecked()) {
        QString velocity;
        if (!checkNumberField(ui->lineEditSpeed1, tr("Velocity"), false, tr("Velocity cannot be empty"), velocity))
            return;
        value = velocity;
        if (!ui->lineEditTime1->text().trimmed().isEmpty()) {
            QString time;
            if (!checkNumberField(ui->lineEditTime1, tr("Time"), false, time))
                return;
            value += QLatin1Char(' ') + time;
        }
        identifier = kJogStart;
    } else {
        struct Field {
            QLineEdit* edit;
            QString name;
            QString text;
        };
        Field fields[] = {{ui->lineEditSpeed1, tr("Velocity1"), {}},
                          {ui->lineEditTime1, tr("Time1"), {}},
                          {ui->lineEditSpeed2, tr("Velocity2"), {}},
                          {ui->lineEditTime2, tr("Time2"), {}}};
        for (Field& field : fields)
            field.text = field.edit->text().trimmed();
        if (!fields[0].text.isEmpty() && fields[1].text.isEmpty())
            return showError(tr("Time1 cannot be empty"));
        if (fields[0].text.isEmpty() && !fields[1].text.isEmpty())
            return showError(tr("Velocity1 cannot be empty"));
        if (!fields[2].text.isEmpty() && fields[3].text.isEmpty())
            return showError(tr("Time2 cannot be empty"));
        if (fields[2].text.isEmpty() && !fields[3].text.isEmpty())
            return showError(tr("Velocity2 cannot be empty"));
        for (Field& field : fields) {
            if (!field.text.isEmpty() && !checkNumberField(field.edit, field.name, false, field.text))
                return;
        }
        // Time before velocity in each pair; empty fields keep their place.
        value = QStringLiteral("%1 %2 %3 %4").arg(fields[1].text, fields[0].text, fields[3].text, fields[2].text);
        if (value.trimmed().isEmpty())
            return showError(tr("Invalid value"));
        identifier = kAlternatingStart;
    }
    bool asked = false;
    if (!checkRunEnv(asked))
        return;
    JogMotionGuard::Busy busy(m_motion);
    if (!ensureJogMode(kSpeedJogMode))
        return;
    QString error;
    if (!startMotion(kSection, identifier, value, kStop, error))
        showError(error);
}

void JogSpeedModeView2::on_pushButtonStop_clicked()
{
    if (!sender())
        return;
    blockClicks(ui->pushButtonStop);
    sendStop(kSection, kStop);
}

} // namespace ZELStudio
