#include "groupunpackbase.h"

#include <QWaitCondition>

#include "briefwatch.h"
#include "commcontroller.h"
#include "devicemanager.h"
#include "projectaccess.h"
#include "statemachine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace ZELDebugger {

using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;

namespace {

// Live callers and their tickets. The controller checks it before every
// delivery, so a reply for an object destroyed after its request was taken
// is dropped instead of reaching freed memory. Both outlive every caller:
// process-wide singletons that are callers end in static destruction, after
// function-local statics made later would be gone.
QMutex& registryMutex()
{
    static QMutex* mutex = new QMutex;
    return *mutex;
}

QHash<const GroupUnpackBase*, quint64>& registry()
{
    static auto* callers = new QHash<const GroupUnpackBase*, quint64>;
    return *callers;
}

std::atomic<quint64> g_nextTicket{1};

// Synchronous waiters sleep until something that may be their reply moves:
// the generation counts the posts and deliveries of replies and notices.
struct SyncWake {
    QMutex mutex;
    QWaitCondition condition;
    quint64 generation = 0;
};

SyncWake& syncWake()
{
    static SyncWake* wake = new SyncWake;   // outlives every thread
    return *wake;
}

quint64 syncGeneration()
{
    SyncWake& wake = syncWake();
    QMutexLocker locker(&wake.mutex);
    return wake.generation;
}

// Returns at once when the generation moved since `seen`, else after the
// next wake or `ms` at the most; for the first `watchNs` it only watches.
void waitForSyncWake(quint64 seen, unsigned long ms, qint64 watchNs)
{
    if (watchNs > 0 && watchBriefly([seen] { return syncGeneration() != seen; }, watchNs))
        return;
    SyncWake& wake = syncWake();
    QMutexLocker locker(&wake.mutex);
    if (wake.generation == seen)
        wake.condition.wait(&wake.mutex, ms);
}

// How long a synchronous call watches for its reply before it sleeps.
constexpr qint64 kSyncWatchNs = 200000;

// Abandoned ids kept at most, oldest forgotten first.
constexpr int kMaxAbandonedIds = 4096;

bool onGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

int perReadWaitMs(const QString& deviceName)
{
    DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName);
    if (!manager)
        return 1000;
    const DeviceBase::DeviceBaseInfo info = manager->getDeviceInfo();
    int wait = 100;
    if (info.linkType == DeviceBase::LINK_UART) {
        if (info.baudRate <= 9600)
            wait = 1000;
        else if (info.baudRate <= 19200)
            wait = 800;
    }
    return wait + 5;  // plus the quiet interval that ends a read
}

} // namespace

GroupUnpackBase::GroupUnpackBase()
{
    m_ticket = g_nextTicket.fetch_add(1);
    QMutexLocker locker(&registryMutex());
    registry().insert(this, m_ticket);
}

GroupUnpackBase::~GroupUnpackBase()
{
    quitting.store(true);
    runShortEventLoops(true);
    {
        QMutexLocker locker(&registryMutex());
        registry().remove(this);
    }
    // Requests still queued for this object can no longer be answered, and
    // the controller must not keep it as scan, scope or download receiver.
    if (CommController::sm_pInstance)
        CommController::sm_pInstance->clearCallerEverywhere(this);
    if (CommController::sm_pScopeInstance)
        CommController::sm_pScopeInstance->clearCallerEverywhere(this);
}

void GroupUnpackBase::wakeSyncWaiters()
{
    SyncWake& wake = syncWake();
    QMutexLocker locker(&wake.mutex);
    ++wake.generation;
    wake.condition.wakeAll();
}

bool GroupUnpackBase::isLiveCaller(const GroupUnpackBase* caller, quint64 ticket)
{
    if (!caller)
        return false;
    QMutexLocker locker(&registryMutex());
    auto it = registry().constFind(caller);
    if (it == registry().constEnd())
        return false;
    return ticket == 0 || it.value() == ticket;
}

int GroupUnpackBase::syncCallsOnOtherThreads() const
{
    QMutexLocker locker(&syncThreadsMutex);
    int calls = 0;
    for (auto it = syncThreads.constBegin(); it != syncThreads.constEnd(); ++it) {
        if (it.key() != QThread::currentThread())
            calls += it.value();
    }
    return calls;
}

void GroupUnpackBase::runShortEventLoops(bool waitForOtherThreads)
{
    while (pendingSyncCount.load() > 0 || (waitForOtherThreads && syncCallsOnOtherThreads() > 0)) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void GroupUnpackBase::waitCommandQuit()
{
    runShortEventLoops(false);
}

void GroupUnpackBase::deviceDiscovery(const QList<DeviceBase::DeviceBaseInfo>&) {}
void GroupUnpackBase::scanDeviceDone() {}
void GroupUnpackBase::scanProgressUart(const DeviceBase::ScanProgressUart&) {}
void GroupUnpackBase::scanProgressLan(const DeviceBase::ScanProgressLan&) {}
void GroupUnpackBase::scopeData(const DeviceBase::ScopeBaseFrame&) {}
void GroupUnpackBase::downloadProgress(const QString&, char, quint16, quint16) {}

void GroupUnpackBase::registerDevice(const QString& deviceName)
{
    const DeviceBase::DeviceBaseInfo info = ProjectAccess::deviceLinkInfo(deviceName);
    DeviceManager::bindDevice(deviceName, info);
}

DeviceBase::DeviceBaseInfo GroupUnpackBase::getDeviceInfo(const QString& deviceName)
{
    if (!DeviceManager::getInstance(deviceName))
        registerDevice(deviceName);
    DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName);
    return manager ? manager->getDeviceInfo() : DeviceBase::DeviceBaseInfo();
}

bool GroupUnpackBase::isSyncWaiting() const
{
    return syncDepth.load() > 0;
}

int GroupUnpackBase::syncWaitDepth() const
{
    return syncDepth.load();
}

bool GroupUnpackBase::buildAndQueue(const QString& deviceName,
                                    const DeviceBase::CommandBaseFrame& frame,
                                    CommandPriority priority, bool closeLinkAfter, bool needReply,
                                    int callType, qint64& id, int expectedReplyBytes)
{
    id = -1;
    if (priority != PrependPrece && priority != AppendPrece && priority != AppendBehind)
        return false;

    DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName);
    if (!manager) {
        registerDevice(deviceName);
        manager = DeviceManager::getInstance(deviceName);
    }
    DeviceBase::COMMANDTYPE commandType = DeviceBase::COMMAND_UDAP;
    if (manager) {
        DeviceBase::PROTOCOLTYPE protocolType = DeviceBase::PROTOCOL_AUTO;
        manager->getCommandType(frame, commandType, protocolType);
    }

    CommandInfo info;
    info.callType = callType;
    info.id = -1;
    info.caller = this;
    info.callerTicket = m_ticket;
    info.deviceName = deviceName;
    info.closeLinkAfter = closeLinkAfter;
    info.needReply = needReply;
    info.error = DeviceBase::ERR_OK;
    info.frame = frame;
    info.expectedReplyBytes = std::max(0, expectedReplyBytes);
    info.frame.dataLength = info.frame.data.size();
    info.commandType = commandType;
    info.motionStop = isSendingMotionStop();

    CommController* controller = CommController::sm_pInstance;
    switch (priority) {
    case PrependPrece:
        id = controller->prependCommandToPreceList(info);
        break;
    case AppendPrece:
        id = controller->appendCommandToPreceList(info);
        break;
    case AppendBehind:
        id = controller->appendCommandToBehindList(info);
        break;
    }
    return true;
}

qint64 GroupUnpackBase::groupAndSend(const QString& deviceName,
                                     const DeviceBase::CommandBaseFrame& frame,
                                     CommandPriority priority, bool closeLinkAfter, bool needReply)
{
    if (quitting.load())
        return -1;
    qint64 id = -1;
    if (!buildAndQueue(deviceName, frame, priority, closeLinkAfter, needReply, 1, id))
        return -1;
    return id;
}

GroupUnpackBase::MotionStop::MotionStop(GroupUnpackBase& caller)
    : m_caller(caller)
    , m_previous(caller.m_motionStopThread.exchange(QThread::currentThread()))
{
}

GroupUnpackBase::MotionStop::~MotionStop()
{
    m_caller.m_motionStopThread.store(m_previous);
}

bool GroupUnpackBase::isSendingMotionStop() const
{
    return m_motionStopThread.load() == QThread::currentThread();
}

void GroupUnpackBase::failSync(int code, const DeviceBase::CommandBaseFrame& request,
                               DeviceBase::ErrorType& error,
                               DeviceBase::CommandBaseFrame& reply) const
{
    error = static_cast<DeviceBase::ErrorType>(code);
    reply = request;
}

int GroupUnpackBase::lineTimeMs(const QString& deviceName, qint64 bytes)
{
    constexpr qint64 kAnswerMarginMs = 2000;
    DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName);
    if (!manager || bytes <= 0)
        return 0;
    const DeviceBase::DeviceBaseInfo info = manager->getDeviceInfo();
    if (info.linkType != DeviceBase::LINK_UART || info.baudRate <= 0)
        return 0;
    const qint64 ms = bytes * 10 * 1000 / qint64(info.baudRate) + kAnswerMarginMs;
    return static_cast<int>(std::min<qint64>(ms, 3600LL * 1000));
}

int GroupUnpackBase::takenBudgetMs(const QString& deviceName,
                                   const DeviceBase::CommandBaseFrame& frame, int expectedReplyBytes)
{
    constexpr int kSendAttempts = 2;
    constexpr int kReadRounds = 3;
    const int retries = textCommandReadRetries(frame);
    if (retries > 0) {
        const int perRead = perReadWaitMs(deviceName);
        // Each attempt waits for the retries' quiet rounds, or for a reply
        // the caller announced as large as long as it takes on the line.
        const int perAttempt = std::max(retries * perRead, lineTimeMs(deviceName, expectedReplyBytes));
        return std::max(kTakenBudgetMs, kSendAttempts * perAttempt + kTakenBudgetMs);
    }
    if (frame.udapCommand == DeviceBase::UDAP_DOWNLOAD) {
        const int perRead = perReadWaitMs(deviceName);
        const qint64 dataBytes = std::max(0, frame.data.size() - TarselMonitor::kDownloadHeaderSize);
        const qint64 blocks = (dataBytes + 511) / 512;
        // First reply (frequency converters may take up to 10 s), every
        // block, and the repeated end frames with their pauses.
        const qint64 budget = kTakenBudgetMs + 10000 + blocks * kReadRounds * perRead
            + kReadRounds * (500 + kReadRounds * perRead);
        return static_cast<int>(std::min<qint64>(budget, 24LL * 3600 * 1000));
    }
    if (frame.udapCommand == DeviceBase::UDAP_UPLOAD)
        return 10 * 60 * 1000;  // the size is known only to the device
    return kTakenBudgetMs;
}

qint64 GroupUnpackBase::groupAndSendSync(const QString& deviceName,
                                         const DeviceBase::CommandBaseFrame& request,
                                         DeviceBase::ErrorType& error,
                                         DeviceBase::CommandBaseFrame& reply,
                                         CommandPriority priority, bool closeLinkAfter,
                                         bool needReply, int expectedReplyBytes)
{
    // Offline only the configuration download (it is part of the program
    // download, which needs no debug session) and motion stops are
    // exchanged; the command thread sends a stop only on an open connection.
    if (quitting.load()
        || (StateMachine::sm_pInstance->getCurrentState() != StateMachine::Online
            && !isConfigurationDownload(request) && !isSendingMotionStop())) {
        failSync(DeviceBase::ERR_LINK, request, error, reply);
        return -1;
    }
    const bool gui = onGuiThread();
    if (gui && syncDepth.load() > 0) {
        failSync(DeviceBase::ERR_DEVICE_STATUS_4, request, error, reply);
        return -1;
    }

    struct DepthGuard {
        GroupUnpackBase& self;
        QThread* thread = QThread::currentThread();
        explicit DepthGuard(GroupUnpackBase& owner) : self(owner)
        {
            ++self.syncDepth;
            QMutexLocker locker(&self.syncThreadsMutex);
            ++self.syncThreads[thread];
        }
        ~DepthGuard()
        {
            --self.syncDepth;
            // Last touch of the object: a destructor waiting on another
            // thread may go ahead as soon as this count drops.
            QMutexLocker locker(&self.syncThreadsMutex);
            if (--self.syncThreads[thread] <= 0)
                self.syncThreads.remove(thread);
        }
    } guard(*this);

    qint64 id = -1;
    if (!buildAndQueue(deviceName, request, priority, closeLinkAfter, needReply, 0, id, expectedReplyBytes)
        || id == -1) {
        failSync(DeviceBase::ERR_DEVICE_STATUS_2, request, error, reply);
        return -1;
    }
    if (!needReply)
        return id;

    const int takenBudget = takenBudgetMs(deviceName, request, expectedReplyBytes);
    QElapsedTimer queuedTimer;
    queuedTimer.start();
    QElapsedTimer takenTimer;
    bool taken = false;
    bool deleted = false;

    for (;;) {
        // Taken before looking, so a reply that lands between the look and
        // the wait still ends the wait.
        const quint64 seen = syncGeneration();
        CommandInfo entry;
        if (isExistSyncReplyInfo(id, entry)) {
            if (entry.id == id) {
                error = entry.error;
                reply = entry.frame;
                removeSyncReplyInfo(id);
                return id;
            }
            if (!taken) {
                taken = true;
                takenTimer.start();
            }
            if (takenTimer.elapsed() > takenBudget)
                break;
        } else {
            if (isExistDeleteCommandInfo(id)) {
                removeDeleteCommandInfo(id);
                deleted = true;
                break;
            }
            if (!taken && queuedTimer.elapsed() > kQueuedBudgetMs)
                break;
            if (taken && takenTimer.elapsed() > takenBudget)
                break;
        }
        if (quitting.load() && pendingSyncCount.load() <= 0)
            break;
        if (gui)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Wait only when the events just processed did not bring the reply;
        // a GUI waiter wakes at least every 10 ms to keep the window painted.
        // Only the start of the call is watched, so a long wait costs no
        // processor time.
        CommandInfo arrived;
        if (!(isExistSyncReplyInfo(id, arrived) && arrived.id == id))
            waitForSyncWake(seen, gui ? 10 : 50, kSyncWatchNs - queuedTimer.nsecsElapsed());
    }

    if (!deleted) {
        // A reply may have slipped in with the last poll.
        CommandInfo entry;
        if (isExistSyncReplyInfo(id, entry) && entry.id == id) {
            error = entry.error;
            reply = entry.frame;
            removeSyncReplyInfo(id);
            return id;
        }
        abandon(id, taken);
    }
    failSync(DeviceBase::ERR_TIMEOUT, request, error, reply);
    return -1;
}

void GroupUnpackBase::abandon(qint64 id, bool)
{
    QWriteLocker locker(&syncReplyLock);
    auto it = syncReplyMap.find(id);
    if (it != syncReplyMap.end()) {
        if (it.value().id != id)
            --pendingSyncCount;  // its reply will not be counted down any more
        syncReplyMap.erase(it);
    }
    if (!abandonedIds.contains(id)) {
        abandonedIds.insert(id);
        abandonedOrder.append(id);
        while (abandonedOrder.size() > kMaxAbandonedIds)
            abandonedIds.remove(abandonedOrder.takeFirst());
    }
    QWriteLocker deleteLocker(&deleteCommandLock);
    deleteCommandMap.remove(id);
}

bool GroupUnpackBase::takeAbandoned(qint64 id)
{
    // Called with syncReplyLock held for writing.
    if (!abandonedIds.remove(id))
        return false;
    abandonedOrder.removeOne(id);
    return true;
}

bool GroupUnpackBase::insertSyncReplyInfo(qint64 id, const CommandInfo& info)
{
    QWriteLocker locker(&syncReplyLock);
    syncReplyMap.insert(id, info);
    return true;
}

bool GroupUnpackBase::isExistSyncReplyInfo(qint64 id)
{
    QReadLocker locker(&syncReplyLock);
    return syncReplyMap.contains(id);
}

bool GroupUnpackBase::isExistSyncReplyInfo(qint64 id, CommandInfo& info)
{
    QReadLocker locker(&syncReplyLock);
    auto it = syncReplyMap.constFind(id);
    if (it == syncReplyMap.constEnd())
        return false;
    info = it.value();
    return true;
}

bool GroupUnpackBase::removeSyncReplyInfo(qint64 id)
{
    QWriteLocker locker(&syncReplyLock);
    syncReplyMap.remove(id);
    return true;
}

bool GroupUnpackBase::insertDeleteCommandInfo(qint64 id, const CommandInfo& info)
{
    QWriteLocker locker(&deleteCommandLock);
    deleteCommandMap.insert(id, info);
    return true;
}

bool GroupUnpackBase::isExistDeleteCommandInfo(qint64 id)
{
    QReadLocker locker(&deleteCommandLock);
    return deleteCommandMap.contains(id);
}

bool GroupUnpackBase::removeDeleteCommandInfo(qint64 id)
{
    QWriteLocker locker(&deleteCommandLock);
    deleteCommandMap.remove(id);
    return true;
}

int GroupUnpackBase::syncReplyEntryCount() const
{
    QReadLocker locker(&syncReplyLock);
    return syncReplyMap.size();
}

int GroupUnpackBase::deleteCommandEntryCount() const
{
    QReadLocker locker(&deleteCommandLock);
    return deleteCommandMap.size();
}

void GroupUnpackBase::packToCallOther(const CommandInfo& info)
{
    if (quitting.load() || info.callType != 0 || !info.needReply)
        return;
    QWriteLocker locker(&syncReplyLock);
    if (abandonedIds.contains(info.id))
        return;  // nobody waits for it any more
    if (!syncReplyMap.contains(info.id))
        ++pendingSyncCount;
    lastTakenId = info.id;
    syncReplyMap.insert(info.id, CommandInfo());
}

void GroupUnpackBase::unpackToCallOther(const CommandInfo& info)
{
    const bool waitingSync = info.callType == 0 && info.needReply;
    if (quitting.load() && !waitingSync)
        return;
    if (!waitingSync) {
        if (info.callType == 1)
            handleData(info.error, info.id, info.frame);
        return;
    }
    QWriteLocker locker(&syncReplyLock);
    if (takeAbandoned(info.id))
        return;  // a late reply: its request already failed with a time-out
    if (!quitting.load()) {
        lastError = info.error;
        lastReply = info.frame;
        lastReplyId = info.id;
    }
    if (syncReplyMap.contains(info.id))
        --pendingSyncCount;
    syncReplyMap.insert(info.id, info);
    locker.unlock();
    wakeSyncWaiters();
}

void GroupUnpackBase::commandWithdrawn(qint64 id, const DeviceBase::CommandBaseFrame& request)
{
    handleData(DeviceBase::ERR_NOT_CONNECTED, id, request);
}

void GroupUnpackBase::deleteCommandCallCallOther(const CommandInfo& info)
{
    if (info.callType == 1) {
        if (info.needReply && !quitting.load())
            commandWithdrawn(info.id, info.frame);
        return;
    }
    QWriteLocker locker(&syncReplyLock);
    if (syncReplyMap.contains(info.id))
        return;
    if (takeAbandoned(info.id))
        return;
    if (info.callType == 0 && info.needReply) {
        QWriteLocker deleteLocker(&deleteCommandLock);
        deleteCommandMap.insert(info.id, info);
    }
    locker.unlock();
    wakeSyncWaiters();
}

void GroupUnpackBase::scanDevice(const DeviceBase::ScanBaseStruct& conf, const bool& option)
{
    emit CommController::sm_pInstance->isStartScanDevice(true);
    CommController::sm_pInstance->scanDevice(this, conf, option);
}

void GroupUnpackBase::stopScanDevice()
{
    CommController::sm_pInstance->stopScanDevice();
}

bool GroupUnpackBase::startUdpScopeThread(const QString& deviceName)
{
    CommController::sm_pScopeInstance->startUdpScope(this, deviceName);
    return true;
}

bool GroupUnpackBase::stopUdpScopeThread(const QString&)
{
    CommController::sm_pScopeInstance->stopUdpScope(this);
    return true;
}

bool GroupUnpackBase::startUartScopeThread(const QString& deviceName)
{
    return CommController::sm_pInstance->setScopeThreadState(deviceName, true, -1, QString());
}

bool GroupUnpackBase::stopUartScopeThread(const QString& deviceName)
{
    const bool result =
        CommController::sm_pInstance->setScopeThreadState(deviceName, false, -1, QString());
    CommController::sm_pInstance->clearCommand(this, deviceName);
    return result;
}

bool GroupUnpackBase::startTcpScopeThread(const QString& deviceName)
{
    return CommController::sm_pInstance->setScopeThreadState(deviceName, true, -1, QString());
}

bool GroupUnpackBase::stopTcpScopeThread(const QString& deviceName)
{
    return CommController::sm_pInstance->setScopeThreadState(deviceName, false, -1, QString());
}

bool GroupUnpackBase::startScopeThread(const QString& deviceName, int kind, const QString& text)
{
    return CommController::sm_pInstance->setScopeThreadState(deviceName, true, kind, text);
}

bool GroupUnpackBase::stopScopeThread(const QString& deviceName, int kind, const QString& text)
{
    return CommController::sm_pInstance->setScopeThreadState(deviceName, false, kind, text);
}

void GroupUnpackBase::setScope()
{
    CommController::sm_pInstance->setScope(this);
}

bool GroupUnpackBase::changeBaudrate(const QString& deviceName, const unsigned long& baudRate)
{
    const bool changed = CommController::sm_pInstance->changeBaudrate(deviceName, baudRate);
    if (changed)
        emit CommController::sm_pInstance->changeUartBaudrateSignals(deviceName,
                                                                     static_cast<quint32>(baudRate));
    return changed;
}

bool GroupUnpackBase::changeCommunicationParameters(const QString& deviceName,
                                                    const unsigned long& baudRate, char address)
{
    return CommController::sm_pInstance->changeCommunicationParameters(deviceName, baudRate, address);
}

bool GroupUnpackBase::clearAllCommandByCaller(const QString& deviceName)
{
    return CommController::sm_pInstance->clearCommand(this, deviceName);
}

bool GroupUnpackBase::clearAllCommandByDevice(const QString& deviceName)
{
    return CommController::sm_pInstance->clearAllCommand(deviceName);
}

bool GroupUnpackBase::logoutToClearCommand(const QString& deviceName)
{
    return CommController::sm_pInstance->logoutClearCommand(deviceName);
}

} // namespace ZELDebugger
