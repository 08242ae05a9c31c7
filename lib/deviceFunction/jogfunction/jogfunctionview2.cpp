#include "jogfunctionview2.h"

#include "basedevicefunctionsteppageview.h"
#include "jogmotionguard.h"
#include "ui_jogfunctionview2.h"

namespace ZELStudio {

JogFunctionView2::JogFunctionView2(const QString& deviceName, std::shared_ptr<HardwareConfiguration> device,
                                   QWidget* parent)
    : BaseJogFunctionView(device, parent)
    , ui(new Ui::JogFunctionView2)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TarselJogFunctionView"));
    setDeviceName(deviceName);
    installCtrlEventFilter();
}

JogFunctionView2::~JogFunctionView2()
{
    stopJogMotion();
    // The pages die after this part of the page; a stop they retry then
    // must not reach the tip slot of a page half destroyed.
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages))
        page->disconnect(this);
    delete ui;
}

void JogFunctionView2::setDeviceName(const QString& name)
{
    BaseJogFunctionView::setDeviceName(name);
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages))
        page->setDeviceName(name);
}

void JogFunctionView2::stopJogMotion()
{
    for (BaseDeviceFunctionStepPageView* page : qAsConst(m_modePages)) {
        if (auto* motion = dynamic_cast<JogMotionPage*>(page))
            motion->stopJogMotion();
    }
}

// The mode selection and upload come with the step-page jog host.
void JogFunctionView2::on_comboBoxJogMode_activated(int) {}
void JogFunctionView2::on_pushBtnUpload_clicked() {}

} // namespace ZELStudio
