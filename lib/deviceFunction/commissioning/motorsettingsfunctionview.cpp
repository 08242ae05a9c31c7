#include "motorsettingsfunctionview.h"

#include "commissioningplaceholderpage.h"
#include "commissioningprompt.h"
#include "funccommmanage.h"
#include "log.h"
#include "motorfeedbackpageview.h"
#include "qsingleton.h"
#include "versioninfomanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QRegularExpression>

namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

constexpr int kOemShowsBarsOnlyForTextDrives = 2;
constexpr int kRegisterRunning = 4;

const QString kParamSection = QStringLiteral("PhaseIdentificationParameter");
const QString kStateSection = QStringLiteral("PhaseIdentificationStateParameter");
const QString kState = QStringLiteral("PhaseIdentificationState");
const QString kResultSection = QStringLiteral("PhaseIdentificationResultParameter");
const QString kComplete = QStringLiteral("PhaseIdentificationComplete");
const QString kPositionOffset = QStringLiteral("EncoderPositionOffset");
const QString kAngleOffset = QStringLiteral("EncoderAngleOffset");

QString withoutLineBreaks(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("###"));
}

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
    // A run must not leave the motor energised when its window goes: the
    // servo this window switched on is switched off again.
    const bool wasRunning = isRunActive();
    haltRun();
    if (wasRunning && isOnline() && isRX7TLCDevice())
        setServoEnableState(false);
    withdrawRequests();
    forgetMonitorRead();
    waitCommandQuit();
}

MotorFeedbackPageView* MotorSettingsFunctionView::feedbackPage() const
{
    for (BaseAutoTuneStepPageView* page : m_listPageView) {
        if (auto* feedback = qobject_cast<MotorFeedbackPageView*>(page))
            return feedback;
    }
    return nullptr;
}

QList<BaseAutoTuneStepPageView*> MotorSettingsFunctionView::createPages()
{
    return {new CommissioningPlaceholderPage(tr("Motor parameter"), this), new MotorFeedbackPageView(this)};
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
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->loadData();
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void MotorSettingsFunctionView::onlineState()
{
    modifyParameterValue(kResultSection, kComplete, QStringLiteral("0"));
    startMonitorTimer(isVisible(), kMonitorIntervalMs);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->onlineState();
}

void MotorSettingsFunctionView::offlineState()
{
    startMonitorTimer(false, kMonitorIntervalMs);
    // A run cannot be followed without the link: it ends here, and the page
    // gets its Start back for when the drive is reached again.
    const bool wasRunning = isRunActive();
    haltRun();
    if (wasRunning)
        emit stopedPhaseIdentification();
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->offlineState();
    withdrawRequests();
    forgetMonitorRead();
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

void MotorSettingsFunctionView::haltRun()
{
    m_bStopAutoTune = true;
    startPhaseIdentificationTimer(false, kPollIntervalMs);
    nextRunGeneration();
}

bool MotorSettingsFunctionView::startTextDrive()
{
    QString error;
    if (getServoBusCommInterface(error) == 1) {
        if (!CommissioningPrompt::askYes(
                this, tr("Warning"),
                tr("Phase identification requires switching to serial command interface mode，do you want to continue?"))) {
            emit stopedPhaseIdentification();
            return false;
        }
        if (!setServoBusCommInterface(0, error)) {
            emit stopedPhaseIdentification();
            CommissioningPrompt::showError(this, error);
            return false;
        }
    }
    if (!enablePhaseIdentification(1)) {
        emit stopedPhaseIdentification();
        CommissioningPrompt::showError(this, m_funcCommManage->getErrorMessage());
        return false;
    }
    if (!setServoEnableState(true)) {
        emit stopedPhaseIdentification();
        CommissioningPrompt::showError(this, tr("Driver enable failed"));
        return false;
    }
    return true;
}

bool MotorSettingsFunctionView::startRegisterDrive()
{
    int status = -1;
    QString error;
    if (!isReadyToCompleteStateForServo(status, error)) {
        emit stopedPhaseIdentification();
        CommissioningPrompt::showError(this, error);
        return false;
    }
    if (!enablePhaseIdentification(1)) {
        emit stopedPhaseIdentification();
        CommissioningPrompt::showError(this, m_funcCommManage->getErrorMessage());
        return false;
    }
    // The end is seen only on a change away from 4: a 4 left in the cache
    // by an earlier run must not count.
    modifyParameterValue(kStateSection, kState, QStringLiteral("1"));
    emit updatePhaseIdentificationStateSignal();
    return true;
}

void MotorSettingsFunctionView::startPhaseIdentification()
{
    if (!(isRX7TLCDevice() ? startTextDrive() : startRegisterDrive()))
        return;
    modifyParameterValue(kResultSection, kComplete, QStringLiteral("0"));
    nextRunGeneration();
    emit startedPhaseIdentification();
    m_bStopAutoTune = false;
    startPhaseIdentificationTimer(true, 0);
}

void MotorSettingsFunctionView::stopPhaseIdentification()
{
    const bool wasRunning = isRunActive();
    haltRun();
    emit stopedPhaseIdentification();
    // The drive's procedure is left to the drive, but the servo this
    // window switched on goes off, as at the end of a run.
    if (wasRunning && isRX7TLCDevice() && isOnline() && !setServoEnableState(false))
        CommissioningPrompt::showError(this, tr("Driver disable failed"));
}

bool MotorSettingsFunctionView::readItem(int functionCode, QString& section, QString& identifier) const
{
    if (!isPolledTag(functionCode))
        return false;
    section = sectionOf(functionCode);
    identifier = identifierOf(functionCode);
    return true;
}

bool MotorSettingsFunctionView::isCurrentReply(int functionCode, qint64 requestId)
{
    // A reply to a read of an ended run, or to a read already given up,
    // must not end or complete anything.
    if (functionCode == kStateTag)
        return takePollReply(requestId);
    return functionCode == kAngleTag && takeMonitorReply(requestId);
}

QString MotorSettingsFunctionView::logSubject() const
{
    return tr("寻相");
}

void MotorSettingsFunctionView::runReadFailed(int functionCode)
{
    if (functionCode == kStateTag)
        endRun(tr("Phase identification status error"), QString());
}

void MotorSettingsFunctionView::updateMonitorData(int functionCode, const QString& value)
{
    if (functionCode == kAngleTag) {
        modifyParameterValue(kResultSection, kAngleOffset, value);
        emit updatePhaseIdentificationParameterSignal(QString());
        return;
    }
    if (functionCode != kStateTag || m_bStopAutoTune)
        return;
    const QString previous = getParameterValue(kStateSection, kState);
    modifyParameterValue(kStateSection, kState, value);

    if (isRX7TLCDevice()) {
        if (value.compare(QLatin1String("Running"), Qt::CaseInsensitive) == 0) {
            emit updatePhaseIdentificationStateSignal();
            return;
        }
        QString errorText;
        if (value.startsWith(QLatin1String("Zero Ended"), Qt::CaseInsensitive)) {
            modifyParameterValue(kResultSection, kComplete, QStringLiteral("1"));
        } else if (value.startsWith(QLatin1String("Zero Fail"), Qt::CaseInsensitive)) {
            const QString translated = QCoreApplication::translate("QObject", value.toUtf8().constData());
            const QStringList parts = translated.split(QLatin1Char(':'));
            const QString reason = parts.size() == 2 ? parts.at(1).trimmed() : translated;
            errorText = QStringLiteral("%1\n%2").arg(tr("Phase identification failed"), reason);
            modifyParameterValue(kResultSection, kComplete, QStringLiteral("2"));
            emit updatePhaseIdentificationStateSignal();
        }
        endRun(errorText, value);
        return;
    }

    if (previous.toInt() == kRegisterRunning && value.toInt() != kRegisterRunning) {
        QString errorText;
        if (value.toInt() == 1) {
            modifyParameterValue(kResultSection, kComplete, QStringLiteral("1"));
        } else {
            errorText = tr("Phase identification failed");
            modifyParameterValue(kResultSection, kComplete, QStringLiteral("2"));
            emit updatePhaseIdentificationStateSignal();
        }
        endRun(errorText, QString());
        return;
    }
    emit updatePhaseIdentificationStateSignal();
}

void MotorSettingsFunctionView::endRun(const QString& errorMessage, const QString& resultInfo)
{
    haltRun();
    // Queued on the window itself: the completion runs after the current
    // reply handling, and never once the window is gone.
    QMetaObject::invokeMethod(
        this, [this, errorMessage, resultInfo]() { onCompletePhaseIdentification(errorMessage, resultInfo); },
        Qt::QueuedConnection);
}

void MotorSettingsFunctionView::onCompletePhaseIdentification(const QString& errorMessage, const QString& resultInfo)
{
    haltRun();
    emit stopedPhaseIdentification();
    if (!errorMessage.isEmpty()) {
        if (isOnline())
            setServoEnableState(false);
        CommissioningPrompt::showError(this, errorMessage);
        return;
    }
    if (!isOnline()) {
        emit updatePhaseIdentificationStateSignal();
        CommissioningPrompt::showError(this, QCoreApplication::translate("QObject", "Device not connected"));
        return;
    }
    setServoEnableState(false);
    if (getParameterValue(kResultSection, kComplete) != QLatin1String("1")) {
        emit updatePhaseIdentificationStateSignal();
        return;
    }
    qDebug() << "Phase identification success";
    if (isRX7TLCDevice())
        completeTextDrive(resultInfo);
    else
        completeRegisterDrive();
}

void MotorSettingsFunctionView::completeTextDrive(const QString& resultInfo)
{
    const QSet<QString> identifiers {kPositionOffset.toUpper()};
    QString error;
    if (!uploadParameters(kResultSection, identifiers, error)) {
        emit updatePhaseIdentificationStateSignal();
        CommissioningPrompt::showError(this, error);
        ZELLogger::writeLogInfo(2, tr("相角度获取数据有误,返回[%1]").arg(withoutLineBreaks(error)), false);
        return;
    }
    emit updatePhaseIdentificationStateSignal();
    emit updatePhaseIdentificationParameterSignal(QStringLiteral("0"));
    const QString defined = getParameterValue(kResultSection, kPositionOffset);
    static const QRegularExpression mphase(QStringLiteral("MPHASE\\s*=\\s*(\\d+)"));
    const QRegularExpressionMatch match = mphase.match(resultInfo);
    const QString detected = match.hasMatch() ? match.captured(1) : QString();

    // Without a detected angle there is nothing to offer: storing an empty
    // text would clear the drive's phase angle.
    if (detected.isEmpty()) {
        CommissioningPrompt::ask(this, QMessageBox::Information, tr("Tips"),
                                 QStringLiteral("%1\n%2\uFF1A%3")
                                     .arg(tr("Phase identification successful"), tr("Defined phase angle"), defined),
                                 QMessageBox::Ok);
        return;
    }
    if (detected == defined) {
        CommissioningPrompt::ask(this, QMessageBox::Information, tr("Tips"),
                                 QStringLiteral("%1\n%2\uFF1A%3")
                                     .arg(tr("Phase identification successful"),
                                          tr("Detected phase angle is same as defined phase angle"), detected),
                                 QMessageBox::Ok);
        return;
    }
    const QString question = QStringLiteral("%1\n%2\uFF1A%3\n%4\uFF1A%5\n%6?")
                                 .arg(tr("Phase identification successful"), tr("Detected phase angle"), detected,
                                      tr("Defined phase angle"), defined,
                                      tr("Whether to set detected value as new phase angle"));
    if (!CommissioningPrompt::askYes(this, tr("Tips"), question))
        return;
    modifyParameterValue(kResultSection, kPositionOffset, detected);
    if (downloadParameters(kResultSection, identifiers, error)) {
        emit updatePhaseIdentificationParameterSignal(QStringLiteral("0"));
        return;
    }
    modifyParameterValue(kResultSection, kPositionOffset, defined);
    CommissioningPrompt::showError(this, error);
    ZELLogger::writeLogInfo(2, tr("相角度更新数据有误,返回[%1]").arg(withoutLineBreaks(error)), false);
}

void MotorSettingsFunctionView::completeRegisterDrive()
{
    const QSet<QString> identifiers {kPositionOffset.toUpper(), kAngleOffset.toUpper()};
    QString error;
    if (!uploadParameters(kResultSection, identifiers, error)) {
        emit updatePhaseIdentificationStateSignal();
        emit updatePhaseIdentificationParameterSignal(QStringLiteral("0"));
        CommissioningPrompt::showError(this, error);
        ZELLogger::writeLogInfo(2, tr("寻相结果获取数据有误,返回[%1]").arg(withoutLineBreaks(error)), false);
        return;
    }
    emit updatePhaseIdentificationStateSignal();
    CommissioningPrompt::ask(this, QMessageBox::Information, tr("Tips"),
                             QStringLiteral("%1\n%2\uFF1A%3\n%4\uFF1A%5")
                                 .arg(tr("Phase identification successful"), tr("Encoder position offset"),
                                      getParameterValue(kResultSection, kPositionOffset), tr("Encoder angle offset"),
                                      getParameterValue(kResultSection, kAngleOffset)),
                             QMessageBox::Ok);
    emit updatePhaseIdentificationParameterSignal(QStringLiteral("0"));
}

} // namespace ZELStudio
