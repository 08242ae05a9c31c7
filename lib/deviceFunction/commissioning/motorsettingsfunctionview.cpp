#include "motorsettingsfunctionview.h"

#include "commissioningplaceholderpage.h"
#include "qsingleton.h"
#include "versioninfomanager.h"

#include <QFrame>

namespace ZELStudio {

namespace {

constexpr int kOemShowsBarsOnlyForTextDrives = 2;

} // namespace

MotorSettingsFunctionView::MotorSettingsFunctionView(const QString& deviceName,
                                                     std::shared_ptr<HardwareConfiguration> hw, QWidget* parent)
    : BaseMotorSettingsFunctionView(deviceName, hw, parent)
{
    setObjectName(QStringLiteral("MotorSettingsFunctionView"));
    addStackWidget();
}

MotorSettingsFunctionView::~MotorSettingsFunctionView()
{
    startMonitorTimer(false, kMonitorIntervalMs);
    m_bStopAutoTune = true;
    startPhaseIdentificationTimer(false, kPollIntervalMs);
    withdrawRequests();
    waitCommandQuit();
}

QList<BaseAutoTuneStepPageView*> MotorSettingsFunctionView::createPages()
{
    return {new CommissioningPlaceholderPage(tr("Motor parameter"), this),
            new CommissioningPlaceholderPage(tr("Motor feedback"), this)};
}

void MotorSettingsFunctionView::connectPage(BaseAutoTuneStepPageView* page)
{
    connect(page, &BaseAutoTuneStepPageView::startAutoTune, this,
            &MotorSettingsFunctionView::startPhaseIdentification);
    connect(page, &BaseAutoTuneStepPageView::stopAutoTune, this, &MotorSettingsFunctionView::stopPhaseIdentification);
    connect(this, &BaseMotorSettingsFunctionView::startedPhaseIdentification, page,
            &BaseAutoTuneStepPageView::startedAutoTune);
    connect(this, &BaseMotorSettingsFunctionView::stopedPhaseIdentification, page,
            &BaseAutoTuneStepPageView::stopedAutoTune);
    connect(this, &BaseMotorSettingsFunctionView::updatePhaseIdentificationStateSignal, page,
            &BaseAutoTuneStepPageView::updateAutoTuneStateSlot);
    connect(this, &BaseMotorSettingsFunctionView::updatePhaseIdentificationParameterSignal, page,
            &BaseAutoTuneStepPageView::updateAutoTuneParameterSlot);
}

void MotorSettingsFunctionView::loadData()
{
    if (QSingleton<VersionInfoManager>::getInstance()->getOEMInfo() == kOemShowsBarsOnlyForTextDrives) {
        const bool text = isRX7TLCDevice();
        stepBar()->setVisible(text);
        buttonBar()->setVisible(text);
    }
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void MotorSettingsFunctionView::onlineState()
{
    modifyParameterValue(QStringLiteral("PhaseIdentificationResultParameter"),
                         QStringLiteral("PhaseIdentificationComplete"), QStringLiteral("0"));
    startMonitorTimer(isVisible(), kMonitorIntervalMs);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->onlineState();
}

void MotorSettingsFunctionView::offlineState()
{
    startMonitorTimer(false, kMonitorIntervalMs);
    startPhaseIdentificationTimer(false, kPollIntervalMs);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->offlineState();
    withdrawRequests();
}

void MotorSettingsFunctionView::showEvent(QShowEvent* event)
{
    startMonitorTimer(isOnline(), kMonitorIntervalMs);
    BaseMotorSettingsFunctionView::showEvent(event);
}

void MotorSettingsFunctionView::hideEvent(QHideEvent* event)
{
    startMonitorTimer(false, kMonitorIntervalMs);
    BaseMotorSettingsFunctionView::hideEvent(event);
}

} // namespace ZELStudio
