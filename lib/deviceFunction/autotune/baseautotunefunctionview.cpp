#include "baseautotunefunctionview.h"

#include "autotuneparameterconfigview1.h"
#include "autotuneparametersaveview.h"
#include "autotuneparameteruploadjob.h"
#include "autotunepositionsettingview.h"
#include "autotunereadrequest.h"
#include "autotunestart.h"
#include "autotunestart1.h"
#include "autotunetest.h"
#include "autotunetest1.h"
#include "baseautotunesteppageview.h"
#include "customdatadesc.h"
#include "funccommmanage.h"
#include "log.h"
#include "qsingleton.h"
#include "stepinfowidget.h"
#include "store/zelparsermanager.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace ZELStudio {

namespace {

// While the caller waits for the upload, its local loop is re-armed at
// this pace, so the window stays responsive and notices a lost link.
constexpr int kUploadWaitSliceMs = 50;

} // namespace

BaseAutoTuneFunctionView::BaseAutoTuneFunctionView(const QString& deviceName,
                                                   std::shared_ptr<HardwareConfiguration> hw, QWidget* parent)
    : DeviceFunctionBaseView(deviceName, hw, parent)
{
    m_pAutoTuneTimer = new QTimer(this);
    m_pAutoTuneTimer->setSingleShot(true);
    m_pAutoTuneTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pAutoTuneTimer, &QTimer::timeout, this, &BaseAutoTuneFunctionView::onAutoTuneTimeOut);
}

BaseAutoTuneFunctionView::~BaseAutoTuneFunctionView()
{
    // The upload worker polls the break flag; it must be gone before the
    // window it emits on.
    m_bBreakProcess = true;
    m_bStopAutoTune = true;
    m_pAutoTuneTimer->stop();
    m_uploadFuture.waitForFinished();
    waitCommandQuit();
}

void BaseAutoTuneFunctionView::handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                                          const TarselMonitor::DeviceBase::CommandBaseFrame&)
{
}

bool BaseAutoTuneFunctionView::enableAutoTune(bool enable)
{
    // Text-command drives have separate start and stop commands, both with
    // the argument 1; on the others one register starts (1) and stops (0).
    const bool text = isRX7TLCDevice();
    const QString name = text && !enable ? QStringLiteral("StopAutoTune") : QStringLiteral("StartAutoTune");
    const CustomDataDesc item = QSingleton<ZELParserManager>::getInstance()->getStructItemCustomData(
        getHardwareConfiguration(), QStringLiteral("ParameterFunctionStruct"), name);
    return writeStartItem(item, name, text || enable ? 1 : 0);
}

bool BaseAutoTuneFunctionView::writeStartItem(const CustomDataDesc& item, const QString& name, int value)
{
    const QString address = item.modbusAddress.trimmed();
    if (address.isEmpty())
        return false;
    if (isRX7TLCDevice()) {
        const QString command = QStringLiteral("%1 %2\r\n").arg(address).arg(value);
        qDebug() << command;
        return m_funcCommManage->downloadModbusASCIIData(m_deviceName, command);
    }
    uint start = 0;
    if (!parseAutoTuneRegister(address, start)) {
        // A register 0 taken from a malformed text would be written with
        // start and stop modes; nothing is sent instead.
        ZELLogger::writeLogInfo(2, QStringLiteral("%1 not written: address %2 is no register").arg(name, address),
                                false);
        return false;
    }
    return m_funcCommManage->downloadParameter(m_deviceName, start, FuncCommManage::registerBytes(uint(value) & 0xFFFF),
                                               getAxisIndex());
}

qint64 BaseAutoTuneFunctionView::readDataAsyn(int code, const QString& address, int byteLength,
                                              ZELDebugger::CommandPriority priority)
{
    if (address.isEmpty() || !isOnline())
        return -1;
    AutoTuneReadPayload payload;
    QString reason;
    if (!buildAutoTuneReadPayload(isRX7TLCDevice(), address, byteLength, payload, reason)) {
        ZELLogger::writeLogInfo(2, QStringLiteral("Auto tune read not queued: %1").arg(reason), false);
        return -1;
    }
    const qint64 id = readHoldRegistersAsyn(payload.first, payload.second, priority);
    if (id != -1)
        insertCommFunctionCode(id, code);
    return id;
}

qint64 BaseAutoTuneFunctionView::readHoldRegistersAsyn(const QByteArray& first, const QByteArray& second,
                                                       ZELDebugger::CommandPriority priority)
{
    const auto frame = buildAutoTuneReadFrame(getDeviceInfo(m_deviceName), getAxisIndex(), first, second);
    m_lastReadBudgetMs = kQueuedBudgetMs + takenBudgetMs(m_deviceName, frame);
    return groupAndSend(m_deviceName, frame, priority, false, true);
}

void BaseAutoTuneFunctionView::startAutoTuneTimer(bool start, int interval)
{
    if (!m_pAutoTuneTimer)
        return;
    if (m_pAutoTuneTimer->isActive())
        m_pAutoTuneTimer->stop();
    if (start)
        m_pAutoTuneTimer->start(interval);
}

bool BaseAutoTuneFunctionView::isCanContinueExec(int index)
{
    if (index < 0 || index >= m_listPageView.size())
        return false;
    return m_listPageView.at(index)->isCanContinueExec();
}

void BaseAutoTuneFunctionView::initPageWidget(const QString& version)
{
    // Pages of an earlier call stay children of the view.
    m_listPageView.clear();
    m_listStepInfoWidget.clear();
    if (version == QLatin1String("0")) {
        m_listPageView << new AutoTuneStart(this) << new AutoTuneTest(this);
    } else {
        m_listPageView << new AutoTunePositionSettingView(this) << new AutoTuneParameterConfigView1(this)
                       << new AutoTuneStart1(this) << new AutoTuneTest1(this) << new AutoTuneParameterSaveView(this);
    }
    buildStepIndicators();
}

void BaseAutoTuneFunctionView::hostPages(const QString& version, QStackedWidget* stack, QLayout* stepBar,
                                         QPushButton* previous, QPushButton* next, QPushButton* use, bool askPage)
{
    m_pageStack = stack;
    m_previousButton = previous;
    m_nextButton = next;
    m_useButton = use;
    connect(previous, &QPushButton::clicked, this, [this]() {
        jumpPageView(m_pageStack->currentIndex() - 1);
        updateBtnShow();
    });
    connect(next, &QPushButton::clicked, this, [this, askPage]() {
        const int current = m_pageStack->currentIndex();
        if (askPage && !isCanContinueExec(current))
            return;
        jumpPageView(current + 1);
        updateBtnShow();
    });
    initPageWidget(version);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView)) {
        page->setDeviceName(m_deviceName);
        page->setHardwareConfiguration(getHardwareConfiguration(), true);
        page->setAxisIndex();
        page->loadData();
        stack->addWidget(page);
        connect(this, &BaseAutoTuneFunctionView::stopedCollect, page, &BaseAutoTuneStepPageView::stopedCollect);
        connect(page, &BaseAutoTuneStepPageView::startAutoTune, this, &BaseAutoTuneFunctionView::startAutoTune);
        connect(page, &BaseAutoTuneStepPageView::stopAutoTune, this, &BaseAutoTuneFunctionView::stopAutoTune);
        connect(this, &BaseAutoTuneFunctionView::startedAutoTune, page, &BaseAutoTuneStepPageView::startedAutoTune);
        connect(this, &BaseAutoTuneFunctionView::stopedAutoTune, page, &BaseAutoTuneStepPageView::stopedAutoTune);
        connect(this, &BaseAutoTuneFunctionView::updateAutoTuneStateSignal, page,
                &BaseAutoTuneStepPageView::updateAutoTuneStateSlot);
        connect(this, &BaseAutoTuneFunctionView::updateAutoTuneParameterSignal, page,
                &BaseAutoTuneStepPageView::updateAutoTuneParameterSlot);
    }
    for (StepInfoWidget* step : qAsConst(m_listStepInfoWidget))
        stepBar->addWidget(step);
    if (!m_listPageView.isEmpty())
        jumpPageView(0);
    updateBtnShow();
}

void BaseAutoTuneFunctionView::jumpPageView(int index)
{
    if (!m_pageStack || index < 0 || index >= m_pageStack->count())
        return;
    m_pageStack->setCurrentIndex(index);
    for (int i = 0; i < m_listStepInfoWidget.size(); ++i)
        m_listStepInfoWidget.at(i)->setStepEnable(i <= index);
}

void BaseAutoTuneFunctionView::updateBtnShow()
{
    if (!m_pageStack)
        return;
    const int count = m_pageStack->count();
    const int index = m_pageStack->currentIndex();
    m_previousButton->setEnabled(index > 0);
    if (index < 0) {
        m_nextButton->hide();
        m_useButton->hide();
        return;
    }
    m_nextButton->setVisible(index < count - 1);
    m_useButton->setVisible(index == count - 1);
}

void BaseAutoTuneFunctionView::setDeviceName(const QString& name)
{
    DeviceFunctionBaseView::setDeviceName(name);
    for (BaseAutoTuneStepPageView* page : qAsConst(m_listPageView))
        page->setDeviceName(name);
}

bool BaseAutoTuneFunctionView::haltAutoTune()
{
    m_bStopAutoTune = true;
    startAutoTuneTimer(false, 0);
    return enableAutoTune(false);
}

void BaseAutoTuneFunctionView::followLinkState()
{
    if (isOnline())
        onlineState();
    else
        offlineState();
}

void BaseAutoTuneFunctionView::setWizardButtonTexts()
{
    if (!m_pageStack)
        return;
    m_previousButton->setText(tr("Previous step"));
    m_nextButton->setText(tr("Next step"));
    m_useButton->setText(tr("Download"));
}

void BaseAutoTuneFunctionView::closeWizard()
{
    if (!m_bStopAutoTune.load() && isOnline())
        haltAutoTune();
    m_bStopAutoTune = true;
    startAutoTuneTimer(false, 0);
    clearAllCommandByCaller(m_deviceName);
    waitCommandQuit();
}

void BaseAutoTuneFunctionView::buildStepIndicators()
{
    m_listStepInfoWidget.clear();
    int widest = 0;
    for (int i = 0; i < m_listPageView.size(); ++i) {
        auto* step = new StepInfoWidget(this);
        step->setStepText(m_listPageView.at(i)->getStepText());
        step->setStepIconVisible(i != 0);
        m_listStepInfoWidget.append(step);
        widest = std::max(widest, step->getStepWidth());
    }
    for (StepInfoWidget* step : qAsConst(m_listStepInfoWidget))
        step->setStepWidth(widest);
}

void BaseAutoTuneFunctionView::uploadAutoTuneParameter(const QSet<QString>& typeNames,
                                                       const QSet<QString>& identifiers)
{
    if (m_uploadRunning)
        return;
    const auto job = AutoTuneParameterUploadJob::prepare(*this, typeNames, identifiers);
    job->online = isOnline();
    QPointer<BaseAutoTuneFunctionView> guard(this);
    m_uploadRunning = true;
    m_uploadFuture = QtConcurrent::run([this, job]() { startUploadAutoTuneParameterThread(job); });
    const QFuture<void> future = m_uploadFuture;
    QFutureWatcher<void> watcher;
    watcher.setFuture(future);
    while (!future.isFinished()) {
        QEventLoop loop;
        connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(kUploadWaitSliceMs, &loop, &QEventLoop::quit);
        loop.exec();
        // The nested loops may have deleted the window; its destructor has
        // then waited for the worker, and nothing of it is touched here.
        if (!guard)
            return;
        job->online = isOnline();
    }
    m_uploadRunning = false;
    job->apply(*this);
}

void BaseAutoTuneFunctionView::startUploadAutoTuneParameterThread(std::shared_ptr<AutoTuneParameterUploadJob> job)
{
    const QString tips = tr("Load Parameter");
    emit showProgressBarSignal(tips, true);
    job->run([this]() { return m_bBreakProcess.load(); },
             [this](int done, int total) {
                 const QString text = QString::number(qRound(double(done) * 100.0 / double(total)));
                 // Re-emitted on the GUI thread, after the dialog that the
                 // queued show request above has opened.
                 QMetaObject::invokeMethod(
                     this, [this, text]() { emit updateProgressBarValueSignal(text); }, Qt::QueuedConnection);
             });
    emit showProgressBarSignal(tips, false);
}

void BaseAutoTuneFunctionView::closeEvent(QCloseEvent* event)
{
    if (m_uploadRunning) {
        event->ignore();
        return;
    }
    DeviceFunctionBaseView::closeEvent(event);
}

} // namespace ZELStudio
