#include "homefunctionview.h"

#include "commissioningplaceholderpage.h"

#include <QFrame>

namespace ZELStudio {

HomeFunctionView::HomeFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                   QWidget* parent)
    : BaseHomeFunctionView(deviceName, hw, parent)
{
    setObjectName(QStringLiteral("HomeFunctionView"));
    connect(this, &BaseHomeFunctionView::completeHomeSignal, this, &HomeFunctionView::onCompleteHome,
            Qt::QueuedConnection);
    addStackWidget();
    stepBar()->hide();
    buttonBar()->hide();
}

HomeFunctionView::~HomeFunctionView()
{
    m_bStopAutoTune = true;
    startHomeTimer(false, kPollIntervalMs);
    withdrawRequests();
    waitCommandQuit();
}

QList<BaseAutoTuneStepPageView*> HomeFunctionView::createPages()
{
    return {new CommissioningPlaceholderPage(tr("Homing"), this)};
}

void HomeFunctionView::connectPage(BaseAutoTuneStepPageView* page)
{
    connect(page, &BaseAutoTuneStepPageView::startAutoTune, this, &HomeFunctionView::startHome);
    connect(page, &BaseAutoTuneStepPageView::stopAutoTune, this, &HomeFunctionView::stopHome);
    connect(this, &BaseHomeFunctionView::startedHome, page, &BaseAutoTuneStepPageView::startedAutoTune);
    connect(this, &BaseHomeFunctionView::stopedHome, page, &BaseAutoTuneStepPageView::stopedAutoTune);
    connect(this, &BaseHomeFunctionView::updateHomeStateSignal, page,
            &BaseAutoTuneStepPageView::updateAutoTuneStateSlot);
}

void HomeFunctionView::stopHome()
{
    m_bStopAutoTune = true;
    startHomeTimer(false, kPollIntervalMs);
    QString error;
    enableHome(0, error);
    emit stopedHome();
}

void HomeFunctionView::loadData()
{
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void HomeFunctionView::onlineState()
{
    if (!isRX7TLCDevice())
        stopHome();
    jumpPageView(0);
    updateBtnShow();
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->onlineState();
}

void HomeFunctionView::offlineState()
{
    startHomeTimer(false, kPollIntervalMs);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->offlineState();
    withdrawRequests();
}

} // namespace ZELStudio
