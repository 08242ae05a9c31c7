// High-speed (oscilloscope) mode of the command thread: an acquisition
// thread streams over the link and offers gaps in which this thread sends
// one queued request at a time.

#include "commthread.h"

#include "basescopethread.h"
#include "commcontroller.h"
#include "dbglog.h"
#include "devicemanager.h"
#include "projectaccess.h"

#include <QElapsedTimer>
#include <QMutexLocker>

namespace ZELDebugger {

using TarselMonitor::BaseScopeThread;
using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;

namespace {
// How long a switch-on waits for a still running acquisition thread to end.
constexpr int kScopeRestartWaitMs = 3000;

// Asks the acquisition thread to end and waits at most waitMs. The request
// is repeated while waiting: an acquisition loop clears it once when its
// run() begins, and a stop that came before that must still hold.
bool stopAndWait(BaseScopeThread* thread, int waitMs)
{
    QElapsedTimer timer;
    timer.start();
    do {
        thread->quitThread(true);
        if (thread->wait(10))
            return true;
    } while (timer.elapsed() < waitMs);
    thread->quitThread(true);
    return !thread->isRunning();
}

unsigned long readRate(const QString& text)
{
    bool ok = false;
    const unsigned long value = text.trimmed().toULong(&ok, 10);
    return ok ? value : 0;
}
} // namespace

bool CommThread::scopeThreadRun(bool start, int kind, const QString& typeText)
{
    if (start) {
        m_isHighSpeed.store(true);
        if (!startScopeThread(kind, typeText)) {
            // Without an acquisition thread nobody offers gaps: stay in
            // normal mode so queued requests keep being served.
            m_isHighSpeed.store(false);
            wakeUpThread();
            return false;
        }
        return true;
    }

    if (m_pScopeThread) {
        m_pScopeThread->quitThread(true);
        m_isHighSpeed.store(false);
        m_pScopeThread->setStopState(true);
    } else {
        m_isHighSpeed.store(false);
    }
    releaseGapWaiters();
    if (m_pScopeThread && m_pScopeThread->isRunning()
        && !stopAndWait(m_pScopeThread, kScopeStopWaitMs))
        dbgLog(1, QStringLiteral("acquisition thread of %1 still running after stop request")
                      .arg(getCommName()));
    m_isHighSpeed.store(false);
    wakeUpThread();
    return true;
}

bool CommThread::ensureAcquisitionThread(int kind, const QString& typeText)
{
    DeviceManager::Ptr manager = currentManager();
    if (!manager)
        return false;
    const AcquisitionKind wanted =
        selectAcquisitionKind(manager->getDeviceInfo().linkType, kind, typeText);
    if (wanted == AcquisitionKind::None)
        return false;
    if (m_pScopeThread && m_scopeKind == wanted)
        return true;

    if (m_pScopeThread) {
        // Another trace kind needs another acquisition class.
        stopAcquisitionForRestart();
        if (m_pScopeThread->isRunning())
            return false;
        delete m_pScopeThread;
        m_pScopeThread = nullptr;
        m_scopeKind = AcquisitionKind::None;
    }

    BaseScopeThread* thread = createAcquisitionThread(wanted, this);
    if (!thread)
        return false;
    m_pScopeThread = thread;
    m_scopeKind = wanted;
    thread->setCommandGate(this);
    connect(thread, &BaseScopeThread::onScopeDataBack, this, &CommThread::handleRecvScopeData,
            Qt::QueuedConnection);
    connect(thread, &BaseScopeThread::onCommandBack, this, &CommThread::handleRecvCommand,
            Qt::QueuedConnection);
    // Direct: the slot hands the gap to this command thread and waits there,
    // so the GUI thread never carries the request's I/O.
    connect(thread, &BaseScopeThread::insertEmptySendCommandSignal, this,
            &CommThread::insertEmptySendCommandSlot, Qt::DirectConnection);
    return true;
}

void CommThread::stopAcquisitionForRestart()
{
    if (!m_pScopeThread || !m_pScopeThread->isRunning())
        return;
    m_pScopeThread->setStopState(true);
    releaseGapWaiters();
    m_pScopeThread->quit();
    if (!stopAndWait(m_pScopeThread, kScopeRestartWaitMs))
        dbgLog(2, QStringLiteral("acquisition thread of %1 did not stop").arg(getCommName()));
}

bool CommThread::startScopeThread(int kind, const QString& typeText)
{
    if (!ensureAcquisitionThread(kind, typeText))
        return false;

    m_isHighSpeed.store(true);
    // A thread idle on its condition must start looking for gaps.
    wakeUpThread();
    const QString deviceName = getDeviceName();
    m_pScopeThread->setDeviceName(deviceName);

    if (m_pScopeThread->isRunning()) {
        stopAcquisitionForRestart();
        if (m_pScopeThread->isRunning())
            return false;
        m_isHighSpeed.store(true);
    }

    getDefinedBaudrate(deviceName);
    m_pScopeThread->setHighBaud(m_highBaud.load());
    m_pScopeThread->setLowBaud(m_lowBaud.load());
    m_pScopeThread->quitThread(false);
    m_pScopeThread->setStopState(false);
    m_pScopeThread->start(QThread::InheritPriority);
    return true;
}

void CommThread::stopScopeThread()
{
    m_isHighSpeed.store(false);
    if (m_pScopeThread)
        m_pScopeThread->setStopState(true);
    releaseGapWaiters();
    wakeUpThread();
}

void CommThread::getDefinedBaudrate(const QString& deviceName)
{
    if (!ProjectAccess::hasMainConfiguration(deviceName))
        return;
    if (DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName))
        m_lowBaud.store(manager->getDeviceInfo().baudRate);
    else
        m_lowBaud.store(readRate(ProjectAccess::identifierValue(
            deviceName, QStringLiteral("CommunicationSettingBaudrate"), QStringLiteral("LowBaudrate"))));
    m_highBaud.store(readRate(ProjectAccess::identifierValue(
        deviceName, QStringLiteral("CommunicationSettingBaudrate"), QStringLiteral("HighBaudrate"))));
}

bool CommThread::createUdpThread(const QString& typeText)
{
    return createSingleTransportThread(selectUdpAcquisition(typeText));
}

bool CommThread::createUartThread(const QString& typeText)
{
    return createSingleTransportThread(selectUartAcquisition(typeText));
}

bool CommThread::createTcpThread(const QString& typeText)
{
    return createSingleTransportThread(selectTcpAcquisition(typeText));
}

bool CommThread::createSingleTransportThread(AcquisitionKind kind)
{
    if (kind == AcquisitionKind::None || (m_pScopeThread && m_pScopeThread->isRunning()))
        return false;
    BaseScopeThread* thread = createAcquisitionThread(kind, this);
    if (!thread)
        return false;
    delete m_pScopeThread;
    m_pScopeThread = thread;
    m_scopeKind = kind;
    return true;
}

void CommThread::handleRecvCommand(ZELDebugger::SCommandInfo record)
{
    emit CommController::sm_pInstance->commThreadBack(record);
}

void CommThread::handleRecvScopeData(TarselMonitor::DeviceBase::sScopeBaseFrame frame, int)
{
    emit CommController::sm_pInstance->scopeDataBack(frame);
}

void CommThread::insertEmptySendCommandSlot(const QString&)
{
    if (!m_isRun.load() || QThread::currentThread() == this) {
        // No serving loop to hand the gap to: send it here, on the
        // acquisition thread, which is waiting for it anyway.
        serveOneInGap();
        return;
    }
    QMutexLocker gap(&m_gapMutex);
    m_gapPending = true;
    m_gapDone = false;
    m_gapOffered.wakeAll();
    while (!m_gapDone
           && (m_gapBusy || (m_isRun.load() && m_isHighSpeed.load() && !m_isQuit.load())))
        m_gapServed.wait(&m_gapMutex, 20);
    m_gapPending = false;
    m_gapDone = false;
}

bool CommThread::serveOneInGap()
{
    if (!currentManager())
        return false;
    CommandInfo request;
    bool fromPrece = true;
    if (!takeNext(request, fromPrece))
        return false;
    CommandInfo reply = request.makeReply();
    if (request.needReply) {
        handleCommand(request, reply);
        emit CommController::sm_pInstance->commThreadBack(reply);
    } else if (DeviceManager::Ptr manager = managerFor(request.deviceName)) {
        manager->commandWrite(request.frame, true);
    }
    --m_serving;
    return true;
}

bool CommThread::firstQueuedCommand(CommandInfo& request, bool& fromPrece)
{
    {
        QMutexLocker lock(&m_preceMutex);
        if (m_listPreceRun && !m_listPreceRun->isEmpty()) {
            request = m_listPreceRun->first();
            fromPrece = true;
            return true;
        }
    }
    QMutexLocker lock(&m_behindMutex);
    if (m_listBehindRun && !m_listBehindRun->isEmpty()) {
        request = m_listBehindRun->first();
        fromPrece = false;
        return true;
    }
    return false;
}

bool CommThread::removeQueuedCommand(const CommandInfo& request, bool fromPrece)
{
    QMutex& mutex = fromPrece ? m_preceMutex : m_behindMutex;
    QMutexLocker lock(&mutex);
    const std::shared_ptr<CommandList>& list = fromPrece ? m_listPreceRun : m_listBehindRun;
    if (!list)
        return false;
    for (int i = 0; i < list->size(); ++i) {
        if (list->at(i).id == request.id) {
            list->removeAt(i);
            return true;
        }
    }
    return false;
}

void CommThread::releaseGapWaiters()
{
    QMutexLocker gap(&m_gapMutex);
    m_gapServed.wakeAll();
    m_gapOffered.wakeAll();
}

} // namespace ZELDebugger
