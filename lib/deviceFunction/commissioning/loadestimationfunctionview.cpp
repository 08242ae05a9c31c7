#include "loadestimationfunctionview.h"

#include "commissioningprompt.h"
#include "funccommmanage.h"
#include "loadestimationtuningpageview.h"
#include "log.h"

#include <QDebug>
#include <QFrame>
#include <QThread>


namespace ZELStudio {

using TarselMonitor::DeviceBase;

namespace {

const QString kStateSection = QStringLiteral("LoadEstimationStateParameter");
const QString kState = QStringLiteral("LoadEstimationState");
const QString kParam = QStringLiteral("LoadEstimationParam");
const QString kSettings = QStringLiteral("LoadEstimationTuningSettingParameter");
const QString kComplete = QStringLiteral("LoadEstimationComplete");

constexpr int kRegisterSucceeded = 16;
constexpr int kRegisterFailed = 17;
constexpr int kTextRunning = 1;
constexpr int kTextSucceeded = 6;

QString withoutLineBreaks(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("###"));
}

} // namespace

LoadEstimationFunctionView::LoadEstimationFunctionView(const QString& deviceName,
                                                       std::shared_ptr<HardwareConfiguration> hw, QWidget* parent)
    : BaseLoadEstimationFunctionView(deviceName, hw, parent)
{
    setObjectName(QStringLiteral("LoadEstimationFunctionView"));
    connect(this, &BaseLoadEstimationFunctionView::completeLoadEstimationSignal, this,
            &LoadEstimationFunctionView::onCompleteLoadEstimation, Qt::QueuedConnection);
    addStackWidget();
    stepBar()->hide();
    buttonBar()->hide();
}

LoadEstimationFunctionView::~LoadEstimationFunctionView()
{
    // Nothing may tick or complete while the wait below runs its loop, and
    // a run must not be left going on the drive.
    const bool wasRunning = isRunActive();
    haltRun();
    if (wasRunning && isOnline())
        sendStopWrites();
    withdrawRequests();
    waitCommandQuit();
}

LoadEstimationTuningPageView* LoadEstimationFunctionView::tuningPage() const
{
    return m_listPageView.isEmpty() ? nullptr : qobject_cast<LoadEstimationTuningPageView*>(m_listPageView.first());
}

QList<BaseAutoTuneStepPageView*> LoadEstimationFunctionView::createPages()
{
    return {new LoadEstimationTuningPageView(this)};
}

void LoadEstimationFunctionView::connectPage(BaseAutoTuneStepPageView* page)
{
    connect(page, &BaseAutoTuneStepPageView::startAutoTune, this, &LoadEstimationFunctionView::startLoadEstimation);
    connect(page, &BaseAutoTuneStepPageView::stopAutoTune, this, &LoadEstimationFunctionView::stopLoadEstimation);
    connect(this, &BaseLoadEstimationFunctionView::startedLoadEstimation, page,
            &BaseAutoTuneStepPageView::startedAutoTune);
    connect(this, &BaseLoadEstimationFunctionView::stopedLoadEstimation, page,
            &BaseAutoTuneStepPageView::stopedAutoTune);
    connect(this, &BaseLoadEstimationFunctionView::updateLoadEstimationStateSignal, page,
            &BaseAutoTuneStepPageView::updateAutoTuneStateSlot);
    connect(this, &BaseLoadEstimationFunctionView::updateLoadEstimationParameterSignal, page,
            &BaseAutoTuneStepPageView::updateAutoTuneParameterSlot);
}

void LoadEstimationFunctionView::loadData()
{
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void LoadEstimationFunctionView::onlineState()
{
    if (!isRX7TLCDevice()) {
        // A run left over on the drive (the program closed while it ran)
        // is switched off before anything else.
        haltRun();
        enableLoadEstimation(3);
        QThread::msleep(kStepPauseMs);
        enableLoadEstimation(0);
        emit stopedLoadEstimation();
    }
    jumpPageView(0);
    updateBtnShow();
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->onlineState();
}

void LoadEstimationFunctionView::offlineState()
{
    haltRun();
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->offlineState();
    withdrawRequests();
}

void LoadEstimationFunctionView::haltRun()
{
    m_bStopAutoTune = true;
    startLoadEstimationTimer(false, kPollIntervalMs);
    nextRunGeneration();
}

void LoadEstimationFunctionView::showRefusal(const QString& text)
{
    emit stopedLoadEstimation();
    CommissioningPrompt::showError(this, text);
}

bool LoadEstimationFunctionView::startTextDrive()
{
    QString error;
    if (getServoBusCommInterface(error) == 1) {
        if (!CommissioningPrompt::askYes(
                this, tr("Warning"),
                tr("Load estimation requires switching to serial command interface mode，do you want to continue?"))) {
            emit stopedLoadEstimation();
            return false;
        }
        if (!setServoBusCommInterface(0, error)) {
            showRefusal(error);
            return false;
        }
    }
    if (!enableLoadEstimation(1)) {
        showRefusal(m_funcCommManage->getErrorMessage());
        return false;
    }
    return true;
}

bool LoadEstimationFunctionView::startRegisterDrive()
{
    int status = -1;
    QString error;
    if (!isReadyToCompleteStateForServo(status, error)) {
        showRefusal(error);
        return false;
    }
    if (!enableLoadEstimation(1)) {
        showRefusal(m_funcCommManage->getErrorMessage());
        return false;
    }
    const int steps[] = {2, 4};
    int cached = 1;
    for (int next : steps) {
        modifyParameterValue(kStateSection, kState, QString::number(cached));
        emit updateLoadEstimationParameterSignal(QString());
        QThread::msleep(kStepPauseMs);
        if (!enableLoadEstimation(next)) {
            const QString reason = m_funcCommManage->getErrorMessage();
            stopLoadEstimation();
            showRefusal(reason);
            return false;
        }
        cached = next;
    }
    modifyParameterValue(kStateSection, kState, QString::number(cached));
    emit updateLoadEstimationParameterSignal(QString());
    return true;
}

void LoadEstimationFunctionView::startLoadEstimation()
{
    if (isRunActive())
        return;
    if (!(isRX7TLCDevice() ? startTextDrive() : startRegisterDrive()))
        return;
    modifyParameterValue(kSettings, kComplete, QStringLiteral("0"));
    nextRunGeneration();
    emit startedLoadEstimation();
    m_bStopAutoTune = false;
    startLoadEstimationTimer(true, 0);
}

bool LoadEstimationFunctionView::sendStopWrites()
{
    const auto write = [this](int value) {
        for (int attempt = 0; attempt < kStopAttempts; ++attempt) {
            if (enableLoadEstimation(value))
                return true;
        }
        return false;
    };
    bool ok = true;
    if (!isRX7TLCDevice()) {
        ok = write(3);
        QThread::msleep(kStepPauseMs);
    }
    return write(0) && ok;
}

void LoadEstimationFunctionView::stopLoadEstimation()
{
    haltRun();
    const bool stopped = sendStopWrites();
    emit stopedLoadEstimation();
    if (!stopped)
        CommissioningPrompt::showError(
            this, tr("The drive did not accept the stop of the load estimation: %1").arg(m_funcCommManage->getErrorMessage()));
}

void LoadEstimationFunctionView::onLoadEstimationTimeOut()
{
    if (m_bStopAutoTune)
        return;
    pollState(kRequestTag, getParamterItemCustomData(kStateSection, kState));
    startLoadEstimationTimer(true, kPollIntervalMs);
}

void LoadEstimationFunctionView::handleData(DeviceBase::ErrorType error, qint64 requestId,
                                            const DeviceBase::CommandBaseFrame& reply)
{
    const int code = getCommFunctionCode(requestId);
    if (code == -1) {
        ZELLogger::writeLogInfo(2, tr("负载估测异步读取失败,功能码不存在"), false);
        return;
    }
    // A reply to a read of an earlier run, or one that came after the run
    // ended, must not end or complete anything.
    if (code == kRequestTag && !takePollReply(requestId)) {
        deleteCommFunctionCode(requestId);
        ZELLogger::writeLogInfo(
            2, tr("Load estimation stale reply ignored, error code [%1], function code [%2]").arg(int(error)).arg(code),
            false);
        return;
    }
    if (error != 0) {
        deleteCommFunctionCode(requestId);
        ZELLogger::writeLogInfo(2, tr("负载估测异步读取失败，错误码[%1]，功能码[%2]").arg(int(error)).arg(code), false);
        if (code == kRequestTag)
            endRun(tr("Load estimation status error"));
        return;
    }
    const auto fail = [this, code](const QString& log) {
        ZELLogger::writeLogInfo(2, log, false);
        if (code == kRequestTag)
            endRun(tr("Load estimation status error"));
    };
    QString value;
    QString detail;
    switch (decodeItemReply(reply, kStateSection, kState, value, detail)) {
    case ReplyValue::Decoded:
        updateMonitorData(code, value);
        break;
    case ReplyValue::Empty:
        fail(tr("负载估测异步读取失败,返回数据长度为0,功能码[%1]").arg(code));
        break;
    case ReplyValue::Malformed:
        fail(reply.commandCode == DeviceBase::TEXT_COMMAND
                 ? tr("负载估测异步读取失败,返回数据有误,功能码[%1],返回[%2]").arg(code).arg(withoutLineBreaks(detail))
                 : tr("负载估测异步读取失败,返回数据有误,功能码[%1]").arg(code));
        break;
    case ReplyValue::NotARead:
        break;
    }
    deleteCommFunctionCode(requestId);
}

void LoadEstimationFunctionView::updateMonitorData(int functionCode, const QString& value)
{
    if (functionCode != kRequestTag || m_bStopAutoTune)
        return;
    modifyParameterValue(kStateSection, kState, value);
    const int state = value.toInt();
    const bool text = isRX7TLCDevice();
    const bool running = text ? state == kTextRunning : (state != kRegisterSucceeded && state != kRegisterFailed);
    if (running) {
        emit updateLoadEstimationStateSignal();
        return;
    }
    QString errorText;
    if (state == (text ? kTextSucceeded : kRegisterSucceeded)) {
        modifyParameterValue(kSettings, kComplete, QStringLiteral("1"));
    } else {
        errorText = tr("Load estimation failed");
        emit updateLoadEstimationStateSignal();
    }
    endRun(errorText);
}

void LoadEstimationFunctionView::endRun(const QString& errorMessage)
{
    haltRun();
    stopLoadEstimationThread(errorMessage);
}

void LoadEstimationFunctionView::stopLoadEstimationThread(const QString& errorMessage)
{
    // Queued on the window itself: the completion runs after the current
    // reply handling, and never once the window is gone.
    QMetaObject::invokeMethod(
        this, [this, errorMessage]() { emit completeLoadEstimationSignal(errorMessage); }, Qt::QueuedConnection);
}

QString LoadEstimationFunctionView::getVarComSendData(int functionCode) const
{
    if (functionCode != kRequestTag)
        return QString();
    return getParamterItemCustomData(kStateSection, kState).modbusAddress + QStringLiteral("\r\n");
}

void LoadEstimationFunctionView::getModbusSendData(int functionCode, QString& type, QString& byteSize,
                                                   int& decimals) const
{
    if (functionCode != kRequestTag)
        return;
    const CustomDataDesc item = getParamterItemCustomData(kStateSection, kState);
    decimals = item.decimalPoint.toInt();
    byteSize = item.byteSize;
    type = itemDataType(kStateSection, kState);
}

void LoadEstimationFunctionView::onCompleteLoadEstimation(const QString& errorMessage)
{
    haltRun();
    const bool stopped = sendStopWrites();
    emit stopedLoadEstimation();
    if (!errorMessage.isEmpty()) {
        if (isOnline())
            CommissioningPrompt::showError(this, errorMessage);
        return;
    }
    if (!stopped)
        ZELLogger::writeLogInfo(2,
                                tr("Load estimation could not be closed after its end, reason [%1]")
                                    .arg(withoutLineBreaks(m_funcCommManage->getErrorMessage())),
                                false);
    if (getParameterValue(kSettings, kComplete) != QLatin1String("1"))
        return;
    qDebug() << "Load estimation success";
    QString error;
    if (!uploadParameters(kStateSection, {kParam.toUpper()}, error)) {
        modifyParameterValue(kStateSection, kParam, QStringLiteral("--"));
        emit updateLoadEstimationStateSignal();
        CommissioningPrompt::showError(this, error);
        ZELLogger::writeLogInfo(2, tr("负载估测获取结果数据有误,返回[%1]").arg(withoutLineBreaks(error)), false);
        return;
    }
    emit updateLoadEstimationStateSignal();
    const QString result = getParameterValue(kStateSection, kParam);
    if (isRX7TLCDevice()
        && !CommissioningPrompt::askYes(this, tr("Tips"),
                                        QStringLiteral("%1\n%2\uFF1A%3\n%4?")
                                            .arg(tr("Load estimation successful"), tr("Load estimation result"), result,
                                                 tr("Whether to update the load inertia to the drive"))))
        return;
    emit updateLoadEstimationParameterSignal(QStringLiteral("0"));
}

} // namespace ZELStudio
