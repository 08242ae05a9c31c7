#include "jogfunctionview1.h"

#include "jogpositionmodeview.h"
#include "jogspeedmodeview.h"
#include "ui_jogfunctionview1.h"

namespace ZELStudio {

JogFunctionView1::JogFunctionView1(const QString& deviceName, std::shared_ptr<HardwareConfiguration> device,
                                   QWidget* parent)
    : BaseJogFunctionView(device, parent)
    , ui(new Ui::JogFunctionView1)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TarselJogFunctionView"));
    m_speedPage = new JogSpeedModeView(device, ui->stackedWidget);
    m_positionPage = new JogPositionModeView(device, ui->stackedWidget);
    ui->stackedWidget->addWidget(m_speedPage);
    ui->stackedWidget->addWidget(m_positionPage);
    ui->btnSpeedMode->setCheckable(true);
    ui->btnPositionMode->setCheckable(true);
    ui->btnSpeedMode->setAutoExclusive(true);
    ui->btnPositionMode->setAutoExclusive(true);
    ui->btnSpeedMode->setChecked(true);
    connect(m_speedPage, &JogSpeedModeView::showTimerMessageTipsSignal, this,
            &BaseJogFunctionView::showTimerMessageTipsSlot);
    connect(m_positionPage, &JogPositionModeView::showTimerMessageTipsSignal, this,
            &BaseJogFunctionView::showTimerMessageTipsSlot);
    setDeviceName(deviceName);
}

JogFunctionView1::~JogFunctionView1()
{
    stopJogMotion();
    // The pages die after this part of the page; a stop they retry then
    // must not reach the tip slot of a page half destroyed.
    m_speedPage->disconnect(this);
    m_positionPage->disconnect(this);
    delete ui;
}

void JogFunctionView1::setDeviceName(const QString& name)
{
    BaseJogFunctionView::setDeviceName(name);
    m_speedPage->setDeviceName(name);
    m_positionPage->setDeviceName(name);
}

void JogFunctionView1::stopJogMotion()
{
    m_speedPage->stopJogMotion();
    m_positionPage->stopJogMotion();
}

void JogFunctionView1::on_btnSpeedMode_clicked(bool checked)
{
    if (!checked)
        return;
    m_positionPage->stopJogMotion();
    ui->stackedWidget->setCurrentWidget(m_speedPage);
    ui->labelSub->setText(ui->btnSpeedMode->text());
}

void JogFunctionView1::on_btnPositionMode_clicked(bool checked)
{
    if (!checked)
        return;
    m_speedPage->stopJogMotion();
    ui->stackedWidget->setCurrentWidget(m_positionPage);
    ui->labelSub->setText(ui->btnPositionMode->text());
}

} // namespace ZELStudio
