#include "autotunefunctionview.h"

#include "autotuneparametercomparedialog.h"
#include "baseautotunesteppageview.h"
#include "ui_autotunefunctionview.h"

#include <QPointer>
#include <QTimer>

namespace ZELStudio {

namespace {

const QString kStartSection = QStringLiteral("AutoTuneStartParameter");
const QString kTestSection = QStringLiteral("AutoTuneTestParameter");
const QString kStateSection = QStringLiteral("AutoTuneStateParameter");
const QString kDownloadSection = QStringLiteral("DownloadAutoTuneParameter");
const QString kStatus = QStringLiteral("AutoTuneStatus");
const QString kShowList = QStringLiteral("ShowAutoTuneParameterList");

constexpr int kStatusFailed = 4;
constexpr int kStatusSucceeded = 5;

} // namespace

AutoTuneFunctionView::AutoTuneFunctionView(const QString& deviceName, std::shared_ptr<HardwareConfiguration> hw,
                                           QWidget* parent)
    : BaseAutoTuneFunctionView(deviceName, hw, parent)
    , ui(new Ui_AutoTuneFunctionView)
{
    ui->setupUi(this);
    connect(ui->pushBtnUse, &QPushButton::clicked, this, &AutoTuneFunctionView::onPushButtonUseClicked);
    hostPages(QStringLiteral("0"), ui->stackedWidget, ui->horizontalLayout_3, ui->pushBtnPrevious, ui->pushBtnNext,
              ui->pushBtnUse, false);
}

AutoTuneFunctionView::~AutoTuneFunctionView()
{
    closeWizard();
    delete ui;
}

void AutoTuneFunctionView::loadData()
{
    followLinkState();
}

void AutoTuneFunctionView::initLanguageText()
{
    setWizardButtonTexts();
}

void AutoTuneFunctionView::onlineState()
{
    // Whatever run the drive may still be doing is stopped first.
    haltAutoTune();
    emit stopedAutoTune();
    stopCollect();
    upload();
    ui->pushBtnUse->setEnabled(true);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->onlineState();
}

void AutoTuneFunctionView::offlineState()
{
    ui->pushBtnUse->setEnabled(false);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->offlineState();
    clearAllCommandByCaller(m_deviceName);
}

void AutoTuneFunctionView::stopCollect()
{
    emit stopedCollect();
}

bool AutoTuneFunctionView::upload()
{
    bool ok = false;
    insertCommParameterItems(kStartSection, true);
    if (uploadData(kStartSection)) {
        insertCommParameterItems(kTestSection, true);
        if (uploadData(kTestSection))
            ok = uploadAutoTuneState();
    }
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->loadData();
    return ok;
}

bool AutoTuneFunctionView::uploadAutoTuneState()
{
    insertCommParameterItems(kStateSection, true);
    return uploadData(kStateSection);
}

bool AutoTuneFunctionView::downLoadStartInfo()
{
    insertCommParameterItems(kStartSection, true);
    return downloadData(kStartSection);
}

void AutoTuneFunctionView::startAutoTune()
{
    if (isRunning())
        return;
    int status = -1;
    QString error;
    if (!isReadyToCompleteStateForServo(status, error)) {
        emit stopedAutoTune();
        emit showTimerMessageTipsSignal(false, error);
        return;
    }
    if (!downLoadStartInfo() || !enableAutoTune(true)) {
        emit stopedAutoTune();
        emit showTimerMessageTipsSignal(false, tr("Operator failed"));
        return;
    }
    emit startedAutoTune();
    // Cleared before the first read is even armed: a stop asked for from
    // here on is never overwritten.
    m_bStopAutoTune = false;
    startAutoTuneTimer(true, 0);
}

void AutoTuneFunctionView::onAutoTuneTimeOut()
{
    if (!isRunning())
        return;
    QPointer<AutoTuneFunctionView> guard(this);
    const bool read = uploadAutoTuneState();
    // The read waits in a local event loop: the window may be gone, and a
    // stop asked for meanwhile ends the run without another word.
    if (!guard || !isRunning())
        return;
    if (!read) {
        emit showTimerMessageTipsSignal(false, tr("Auto tune status error"));
        emit updateAutoTuneStateSignal();
        finishRun();
        return;
    }
    emit updateAutoTuneStateSignal();
    const int status = getParameterValue(kStateSection, kStatus).toInt(nullptr, 10);
    if (status == kStatusFailed || status == kStatusSucceeded) {
        if (status == kStatusSucceeded)
            modifyParameterValue(kStartSection, kShowList, QStringLiteral("1"));
        finishRun();
        return;
    }
    startAutoTuneTimer(true, kPollIntervalMs);
}

void AutoTuneFunctionView::finishRun()
{
    haltAutoTune();
    emit stopedAutoTune();
}

void AutoTuneFunctionView::stopAutoTune()
{
    finishRun();
}

void AutoTuneFunctionView::onPushButtonUseClicked()
{
    AutoTuneParameterCompareDialog dialog(this);
    dialog.setDeviceName(m_deviceName);
    dialog.setHardwareConfiguration(getHardwareConfiguration(), true);
    dialog.setAxisIndex();
    if (dialog.exec() != QDialog::Accepted)
        return;
    insertCommParameterItems(kDownloadSection, true);
    const bool ok = downloadData(kDownloadSection);
    emit showTimerMessageTipsSignal(ok, ok ? tr("Operator successful") : tr("Operator failed"));
}

} // namespace ZELStudio
