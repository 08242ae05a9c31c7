#include "homefunctionview.h"

#include "commissioningprompt.h"
#include "funccommmanage.h"
#include "homepageview.h"
#include "log.h"

#include <QDebug>
#include <QFrame>

namespace ZELStudio {

namespace {

const QString kStateSection = QStringLiteral("HomeStateParameter");
const QString kState = QStringLiteral("HomeState");
const QString kSettings = QStringLiteral("HomeSettingParameter");
const QString kComplete = QStringLiteral("HomeComplete");

constexpr int kTextRunning = 1;
constexpr int kTextSucceeded = 19;

bool confirms(const QString& reply, const char* expected)
{
    return reply.trimmed().compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

} // namespace

HomeFunctionView::HomeFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                   QWidget* parent)
    : BaseHomeFunctionView(deviceName, hw, parent)
{
    setObjectName(QStringLiteral("HomeFunctionView"));
    // Emitted on this thread by the queued completion: the slot runs at once.
    connect(this, &BaseHomeFunctionView::completeHomeSignal, this, &HomeFunctionView::onCompleteHome);
    addStackWidget();
    stepBar()->hide();
    buttonBar()->hide();
}

HomeFunctionView::~HomeFunctionView()
{
    // Nothing may tick or complete while the wait below runs its loop, and
    // homing must not be left running on the drive.
    haltRun();
    if (m_deactivationDue && isOnline()) {
        QString reply;
        if (!deactivate(reply))
            ZELLogger::writeLogInfo(2, tr("回零窗口关闭时停止回零未被确认,返回[%1]").arg(withoutLineBreaks(reply)),
                                    false);
    }
    withdrawRequests();
    waitCommandQuit();
}

HomePageView* HomeFunctionView::homePage() const
{
    return m_listPageView.isEmpty() ? nullptr : qobject_cast<HomePageView*>(m_listPageView.first());
}

QList<BaseAutoTuneStepPageView*> HomeFunctionView::createPages()
{
    return {new HomePageView(this)};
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

void HomeFunctionView::loadData()
{
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void HomeFunctionView::onlineState()
{
    // A register drive is only followed; a serial-command drive whose
    // homing was active when the link was lost is deactivated now.
    if (!isRX7TLCDevice() || m_deactivationDue)
        stopHome();
    jumpPageView(0);
    updateBtnShow();
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->onlineState();
}

void HomeFunctionView::offlineState()
{
    haltRun();
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->offlineState();
    withdrawRequests();
}

void HomeFunctionView::haltRun()
{
    m_bStopAutoTune = true;
    startHomeTimer(false, kPollIntervalMs);
    nextRunGeneration();
}

void HomeFunctionView::refuseStart(const QString& text)
{
    emit stopedHome();
    CommissioningPrompt::showError(this, text);
}

bool HomeFunctionView::startTextDrive()
{
    QString error;
    if (getServoBusCommInterface(error) == 1) {
        if (!CommissioningPrompt::askYes(
                this, tr("Warning"),
                tr("Homing requires switching to serial command interface mode，do you want to continue?"))) {
            emit stopedHome();
            return false;
        }
        if (!setServoBusCommInterface(0, error)) {
            refuseStart(error);
            return false;
        }
    }
    QString reply;
    if (!enableHome(1, reply)) {
        refuseStart(reply);
        return false;
    }
    if (!confirms(reply, "Homing activated")) {
        refuseStart(reply.trimmed().isEmpty() ? tr("Operator failed") : reply);
        return false;
    }
    m_deactivationDue = true;
    return true;
}

void HomeFunctionView::startHome()
{
    if (isRunActive())
        return;
    // A register drive is homed from elsewhere: nothing is written.
    if (isRX7TLCDevice() && !startTextDrive())
        return;
    modifyParameterValue(kSettings, kComplete, QStringLiteral("0"));
    m_driveEnded = false;
    nextRunGeneration();
    emit startedHome();
    m_bStopAutoTune = false;
    startHomeTimer(true, 0);
}

bool HomeFunctionView::deactivate(QString& reply)
{
    reply.clear();
    enableHome(0, reply);
    if (!confirms(reply, "Homing aborted"))
        return false;
    m_deactivationDue = false;
    return true;
}

void HomeFunctionView::finishRun(bool driveEnded)
{
    haltRun();
    const bool activated = m_deactivationDue;
    QString reply;
    const bool confirmed = !isRX7TLCDevice() || deactivate(reply);
    emit stopedHome();
    if (confirmed || !activated)
        return;
    if (driveEnded) {
        qDebug() << reply;
        return;
    }
    // The drive may still be homing while the page shows the run stopped.
    CommissioningPrompt::showError(
        this, tr("The drive did not confirm the end of homing: %1")
                  .arg(reply.trimmed().isEmpty() ? tr("no answer") : reply.trimmed()));
}

void HomeFunctionView::stopHome()
{
    finishRun(false);
}

void HomeFunctionView::onHomeTimeOut()
{
    if (m_bStopAutoTune)
        return;
    pollState(kRequestTag, getParamterItemCustomData(kStateSection, kState));
    startHomeTimer(true, kPollIntervalMs);
}

bool HomeFunctionView::readItem(int functionCode, QString& section, QString& identifier) const
{
    if (functionCode != kRequestTag)
        return false;
    section = kStateSection;
    identifier = kState;
    return true;
}

QString HomeFunctionView::logSubject() const
{
    return tr("回零");
}

void HomeFunctionView::runReadFailed(int functionCode)
{
    if (functionCode == kRequestTag)
        endRun(tr("Homing status error"), false);
}

void HomeFunctionView::updateMonitorData(int functionCode, const QString& value)
{
    if (functionCode != kRequestTag || m_bStopAutoTune)
        return;
    modifyParameterValue(kStateSection, kState, value);
    emit updateHomeStateSignal();
    // A register drive's homing has no end the window would act on.
    if (!isRX7TLCDevice())
        return;
    const int state = value.toInt();
    if (state == kTextRunning)
        return;
    QString errorText;
    if (state == kTextSucceeded)
        modifyParameterValue(kSettings, kComplete, QStringLiteral("1"));
    else
        errorText = tr("Home failed");
    endRun(errorText, true);
}

void HomeFunctionView::endRun(const QString& errorMessage, bool driveEnded)
{
    haltRun();
    m_driveEnded = driveEnded;
    stopHomeThread(errorMessage);
}

void HomeFunctionView::stopHomeThread(const QString& errorMessage)
{
    // Queued on the window itself: the completion runs after the current
    // reply handling, never once the window is gone, and not for a run
    // that a stop or a new start has already ended.
    const quint64 generation = runGeneration();
    QMetaObject::invokeMethod(
        this,
        [this, generation, errorMessage]() {
            if (generation != runGeneration()) {
                ZELLogger::writeLogInfo(2, tr("回零结束处理已过期,已忽略"), false);
                return;
            }
            emit completeHomeSignal(errorMessage);
        },
        Qt::QueuedConnection);
}

void HomeFunctionView::onCompleteHome(const QString& errorMessage)
{
    finishRun(m_driveEnded);
    m_driveEnded = false;
    if (!errorMessage.isEmpty()) {
        if (isOnline())
            CommissioningPrompt::showError(this, errorMessage);
        return;
    }
    if (getParameterValue(kSettings, kComplete) == QLatin1String("1"))
        qDebug() << "Home success";
}

} // namespace ZELStudio
