#include "commthread.h"

#include "basescopethread.h"
#include "briefwatch.h"
#include "commcontroller.h"
#include "devicemanager.h"
#include "dbglog.h"
#include "groupunpackbase.h"
#include "statemachine.h"

#include <QMutexLocker>

namespace ZELDebugger {

using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;

namespace {

// The answer to a request that never went out: the request's addressing and
// command, so callers that route replies by their frame (group and command
// echo, station, function) see whose refusal it is, and no payload beyond a
// UDAP request's command echo.
DeviceBase::CommandBaseFrame refusalFrame(const CommandInfo& request)
{
    DeviceBase::CommandBaseFrame frame = request.frame;
    frame.data = request.commandType == DeviceBase::COMMAND_UDAP ? request.frame.data.left(1) : QByteArray();
    frame.dataLength = frame.data.size();
    return frame;
}

// Prece requests whose failure means the link itself is in doubt.
bool closesLinkOnPreceFailure(const DeviceBase::CommandBaseFrame& frame)
{
    if (frame.udapCommand == DeviceBase::UDAP_DOWNLOAD)
        return true;
    switch (requestCode(frame)) {
    case 0x4011:
    case 0x4012:
    case 0x4013:
    case 0x4030:
    case 0x4041:
    case 0x4042:
        return true;
    default:
        return false;
    }
}

bool sameFrameUdap(const DeviceBase::CommandBaseFrame& a, const DeviceBase::CommandBaseFrame& b)
{
    return a.udapAddress == b.udapAddress && a.udapCommand == b.udapCommand
        && a.udapParam1 == b.udapParam1 && a.udapParam2 == b.udapParam2
        && a.udapStatus == b.udapStatus && a.serviceCode == b.serviceCode && a.data == b.data;
}

bool sameFrameRtu(const DeviceBase::CommandBaseFrame& a, const DeviceBase::CommandBaseFrame& b)
{
    return a.rtuAddress == b.rtuAddress && a.rtuFunction == b.rtuFunction
        && a.rtuRegister == b.rtuRegister && a.data == b.data;
}

bool sameFrameTcp(const DeviceBase::CommandBaseFrame& a, const DeviceBase::CommandBaseFrame& b)
{
    return a.tcpLength == b.tcpLength && a.tcpUnitId == b.tcpUnitId
        && a.tcpFunction == b.tcpFunction && a.tcpRegister == b.tcpRegister && a.data == b.data;
}

bool sameFrameText(const DeviceBase::CommandBaseFrame& a, const DeviceBase::CommandBaseFrame& b)
{
    return QString::fromLatin1(a.data).compare(QString::fromLatin1(b.data), Qt::CaseInsensitive) == 0;
}

bool sameFrame(int protocol, DeviceBase::COMMANDTYPE type, const DeviceBase::CommandBaseFrame& a,
               const DeviceBase::CommandBaseFrame& b)
{
    switch (protocol) {
    case DeviceBase::UDAP_UART:
    case DeviceBase::UDAP_TCP:
    case DeviceBase::UDAP_UDP:
        return sameFrameUdap(a, b);
    case DeviceBase::MODBUS_RTU:
        return type == DeviceBase::COMMAND_MODBUS ? sameFrameRtu(a, b) : sameFrameUdap(a, b);
    case DeviceBase::MODBUS_TCP:
        return type == DeviceBase::COMMAND_MODBUS ? sameFrameTcp(a, b) : sameFrameUdap(a, b);
    case DeviceBase::MODBUS_ASCII:
        return sameFrameText(a, b);
    default:
        return false;
    }
}

CommController* dispatcher()
{
    return CommController::sm_pInstance;
}

} // namespace

CommThread::CommThread(const QString& commName, const QString& deviceName, QObject* parent)
    : QThread(parent)
    , m_listPreceRun(std::make_shared<CommandList>())
    , m_listBehindRun(std::make_shared<CommandList>())
    , m_deviceName(deviceName)
    , m_commName(commName)
{
    m_pDeviceManager = DeviceManager::getInstance(deviceName);
}

CommThread::~CommThread()
{
    // The acquisition thread may wait in a gap on this object's mutex: end
    // it while the mutex still exists, not later as a child object.
    m_isHighSpeed.store(false);
    m_isQuit.store(true);
    if (m_pScopeThread) {
        m_pScopeThread->setStopState(true);
        while (m_pScopeThread->isRunning()) {
            m_pScopeThread->quitThread(true);
            releaseGapWaiters();
            m_pScopeThread->wait(10);
        }
        delete m_pScopeThread;
        m_pScopeThread = nullptr;
    }
    releaseGapWaiters();
    wakeUpThread();
    wait();
}

void CommThread::quitThread()
{
    if (!m_isRun.load())
        return;
    m_isQuit.store(true);
    releaseGapWaiters();
    if (!m_isHighSpeed.load())
        wakeUpThread();
}

void CommThread::startServing()
{
    if (m_isFinishing.load())
        wait();
    if (!isRunning()) {
        m_isFinishing.store(false);
        start();
    }
}

void CommThread::wakeUpThread()
{
    QMutexLocker locker(&m_waitMutex);
    m_waitCondition.wakeAll();
}

void CommThread::wakeIfNormal()
{
    if (!m_isHighSpeed.load())
        wakeUpThread();
}

void CommThread::closeInst()
{
    m_isCloseInst.store(true);
    wakeIfNormal();
}

void CommThread::setEnumCType(const DeviceBase::COMMANDTYPE& type)
{
    m_enumCType.store(type);
}

QString CommThread::getCommName() const
{
    QMutexLocker locker(&m_nameMutex);
    return m_commName;
}

void CommThread::setCommName(const QString& commName)
{
    QMutexLocker locker(&m_nameMutex);
    m_commName = commName;
}

QString CommThread::getDeviceName() const
{
    QMutexLocker locker(&m_nameMutex);
    return m_deviceName;
}

void CommThread::setDeviceName(const QString& deviceName)
{
    DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName);
    QMutexLocker locker(&m_nameMutex);
    m_deviceName = deviceName;
    m_pDeviceManager = manager;
}

bool CommThread::isIdle() const
{
    return m_serving.load() == 0 && isPreceRunListEmpty() && isBehindRunListEmpty();
}

bool CommThread::isPreceRunListEmpty() const
{
    QMutexLocker locker(&m_preceMutex);
    return m_listPreceRun->isEmpty();
}

bool CommThread::isBehindRunListEmpty() const
{
    QMutexLocker locker(&m_behindMutex);
    return m_listBehindRun->isEmpty();
}

int CommThread::preceRunListSize() const
{
    QMutexLocker locker(&m_preceMutex);
    return m_listPreceRun->size();
}

int CommThread::behindRunListSize() const
{
    QMutexLocker locker(&m_behindMutex);
    return m_listBehindRun->size();
}

DeviceManager::Ptr CommThread::managerFor(const QString& deviceName) const
{
    // Each request goes out through its own device's manager, so that two
    // devices sharing one link each get their own station address.
    if (!deviceName.isEmpty()) {
        if (DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName))
            return manager;
    }
    return currentManager();
}

DeviceManager::Ptr CommThread::currentManager() const
{
    return DeviceManager::getInstance(getDeviceName());
}

bool CommThread::enqueue(const std::shared_ptr<CommandList>& list, QMutex& mutex,
                         const CommandInfo& info, bool atFront)
{
    bool inserted = false;
    {
        QMutexLocker locker(&mutex);
        if (!isExistCommandInfo(list, info)) {
            if (atFront)
                list->prepend(info);
            else
                list->append(info);
            inserted = true;
        }
    }
    wakeIfNormal();
    return inserted;
}

bool CommThread::prependToPreceRunList(const CommandInfo& info)
{
    return enqueue(m_listPreceRun, m_preceMutex, info, true);
}

bool CommThread::appendToPreceRunList(const CommandInfo& info)
{
    return enqueue(m_listPreceRun, m_preceMutex, info, false);
}

bool CommThread::appendToBehindRunList(const CommandInfo& info)
{
    return enqueue(m_listBehindRun, m_behindMutex, info, false);
}

bool CommThread::isExistCommandInfo(const std::shared_ptr<CommandList>& list,
                                    const CommandInfo& info) const
{
    if (!list || info.callType == 0)
        return false;
    DeviceManager::Ptr manager = managerFor(info.deviceName);
    if (!manager)
        return false;
    for (const CommandInfo& queued : *list) {
        if (queued.callType != info.callType || queued.caller != info.caller
            || queued.deviceName != info.deviceName || queued.closeLinkAfter != info.closeLinkAfter
            || queued.needReply != info.needReply || queued.commandType != info.commandType)
            continue;
        const int protocol = manager->getDeviceInfo().protocolType;
        if (protocol > DeviceBase::MODBUS_ASCII)
            continue;
        if (sameFrame(protocol, info.commandType, queued.frame, info.frame))
            return true;
    }
    return false;
}

void CommThread::handleCommand(CommandInfo& request, CommandInfo& reply)
{
    DeviceManager::Ptr manager = managerFor(request.deviceName);
    const int retries = textCommandReadRetries(request.frame);
    // The count in force before, normally 3; a count the device was given on
    // purpose survives the long text command.
    const int previousRetries = manager ? manager->readRetryCount() : 3;
    if (manager && retries > 0) {
        dbgLog(0, retries == 20 ? QStringLiteral("set save command RetryCount")
                                : QStringLiteral("set get command RetryCount"));
        manager->setReadCommandMaxRetryCount(retries);
    }

    emit dispatcher()->commThreadSend(request);

    if (!manager) {
        reply.error = DeviceBase::ERR_NOT_CONNECTED;
        return;
    }
    // A reply the caller announced as large is read while it keeps coming.
    if (request.expectedReplyBytes > 0)
        manager->setExpectedReplyLength(request.expectedReplyBytes);
    reply.error = static_cast<DeviceBase::ErrorType>(
        manager->commandWriteAndRead(request.frame, reply.frame));
    if (request.expectedReplyBytes > 0)
        manager->setExpectedReplyLength(0);

    if (retries > 0) {
        dbgLog(0, QStringLiteral("restore RetryCount"));
        manager->setReadCommandMaxRetryCount(previousRetries);
    }
}

bool CommThread::driveOnlineState(const CommandInfo& request, CommandInfo& reply)
{
    if (StateMachine::sm_pInstance->getCurrentState() == StateMachine::Online)
        return true;

    // Waiting synchronous requests cannot be answered while offline: tell
    // their callers now rather than let them time out. The configuration
    // download and motion stops are the exceptions: they are sent offline.
    removeMatching([](const CommandInfo& info) {
        return info.callType == 0 && !isConfigurationDownload(info.frame) && !info.motionStop;
    });
    if (isPassedWhileOffline(request.frame))
        return true;
    // A motion stop goes out on a connection that is still open; it never
    // opens one the program has closed.
    if (request.motionStop) {
        DeviceManager::Ptr manager = managerFor(request.deviceName);
        if (manager && manager->isLinkOpen(request.frame))
            return true;
    }

    if (request.needReply) {
        emit dispatcher()->commThreadSend(request);
        reply.error = DeviceBase::ERR_NOT_CONNECTED;
        reply.frame = refusalFrame(request);
        emit dispatcher()->commThreadBack(reply);
        GroupUnpackBase::wakeSyncWaiters();
    }
    return false;
}

bool CommThread::takeNext(CommandInfo& request, bool& fromPrece)
{
    {
        QMutexLocker locker(&m_preceMutex);
        if (!m_listPreceRun->isEmpty()) {
            ++m_serving;
            request = m_listPreceRun->takeFirst();
            fromPrece = true;
            return true;
        }
    }
    QMutexLocker locker(&m_behindMutex);
    if (!m_listBehindRun->isEmpty()) {
        ++m_serving;
        request = m_listBehindRun->takeFirst();
        fromPrece = false;
        return true;
    }
    return false;
}

void CommThread::serveRequest(const CommandInfo& queued, bool fromPrece)
{
    CommandInfo request(queued);
    CommandInfo reply = request.makeReply();
    if (!driveOnlineState(request, reply))
        return;

    DeviceManager::Ptr manager = managerFor(request.deviceName);
    if (request.needReply) {
        handleCommand(request, reply);
        emit dispatcher()->commThreadBack(reply);
        GroupUnpackBase::wakeSyncWaiters();
    } else if (manager) {
        manager->commandWrite(request.frame, true);
    }
    if (!manager)
        return;

    const quint16 code = requestCode(request.frame);
    if (request.needReply && reply.error != DeviceBase::ERR_OK) {
        const bool close = fromPrece ? closesLinkOnPreceFailure(request.frame) : code == 0x4030;
        if (close)
            manager->closeInstanceLink(request.commandType);
    }
    if (request.closeLinkAfter
        && (code == 0x4031
            || StateMachine::sm_pInstance->getCurrentState() != StateMachine::Online))
        manager->closeInstanceLink(request.commandType);
}

bool CommThread::hasWork() const
{
    return !isPreceRunListEmpty() || !isBehindRunListEmpty() || m_isQuit.load()
        || m_isHighSpeed.load() || m_isCloseInst.load();
}

void CommThread::run()
{
    m_isFinishing.store(false);
    m_isRun.store(true);
    {
        DeviceManager::Ptr manager = currentManager();
        QMutexLocker locker(&m_nameMutex);
        m_pDeviceManager = manager;
    }

    while (!m_isQuit.load() && currentManager()) {
        if (m_isHighSpeed.load()) {
            QMutexLocker gap(&m_gapMutex);
            if (!m_gapPending || m_gapBusy || m_gapDone)
                m_gapOffered.wait(&m_gapMutex, 1);
            if (m_gapPending && !m_gapBusy && !m_gapDone && !m_isQuit.load()) {
                m_gapBusy = true;
                gap.unlock();
                serveOneInGap();
                gap.relock();
                m_gapBusy = false;
                m_gapDone = true;
                m_gapServed.wakeAll();
            }
            continue;
        }

        CommandInfo request;
        bool fromPrece = true;
        {
            QMutexLocker wait(&m_waitMutex);
            if (!takeNext(request, fromPrece)) {
                if (m_isCloseInst.load()) {
                    // Close outside the idle lock: the library may be busy
                    // with another link, and enqueuing must not wait for it.
                    wait.unlock();
                    m_isCloseInst.store(false);
                    if (DeviceManager::Ptr manager = currentManager())
                        manager->closeInstanceLink(
                            static_cast<DeviceBase::COMMANDTYPE>(m_enumCType.load()));
                    emit dispatcher()->toUnlock();
                    continue;
                }
                if (m_isQuit.load() || m_isHighSpeed.load())
                    continue;
                // A caller that waits for a reply or polls sends its next
                // request soon after the last reply.
                wait.unlock();
                if (watchBriefly([this] { return hasWork(); }, kIdleWatchNs))
                    continue;
                // Looked at again under the lock the enqueuers wake through,
                // so a request queued just now is not slept over.
                wait.relock();
                if (!hasWork())
                    m_waitCondition.wait(&m_waitMutex);
                continue;
            }
        }
        serveRequest(request, fromPrece);
        --m_serving;
    }

    m_isFinishing.store(true);
    {
        QMutexLocker locker(&m_preceMutex);
        m_listPreceRun->clear();
    }
    {
        QMutexLocker locker(&m_behindMutex);
        m_listBehindRun->clear();
    }
    m_isQuit.store(false);
    m_isHighSpeed.store(false);
    releaseGapWaiters();
    m_isRun.store(false);
}

void CommThread::removeMatching(const std::function<bool(const CommandInfo&)>& match, bool tellAsyncCallers)
{
    QList<CommandInfo> withdrawn;
    auto walk = [&](const std::shared_ptr<CommandList>& list, QMutex& mutex) {
        QMutexLocker locker(&mutex);
        for (auto it = list->begin(); it != list->end();) {
            if (!match(*it)) {
                ++it;
                continue;
            }
            if (it->callType == 0) {
                emit dispatcher()->commThreadDeleteCommand(*it);
                GroupUnpackBase::wakeSyncWaiters();
            }
            else if (tellAsyncCallers && it->needReply)
                withdrawn << *it;
            it = list->erase(it);
        }
    };
    walk(m_listPreceRun, m_preceMutex);
    walk(m_listBehindRun, m_behindMutex);
    // A poller waits for its reply before it asks again: a request taken
    // away unanswered must come back as failed, or the poller stops for
    // good. Delivered later, never from inside the clear, so a caller that
    // asks again at once does not re-enter the lists it was taken from.
    for (const CommandInfo& request : withdrawn) {
        CommandInfo notice = request;
        notice.error = DeviceBase::ERR_NOT_CONNECTED;
        notice.frame = refusalFrame(request);
        QMetaObject::invokeMethod(dispatcher(), [notice] { emit dispatcher()->commThreadDeleteCommand(notice); },
                                  Qt::QueuedConnection);
    }
}

void CommThread::clearCommand()
{
    // The device's queue goes on logout or loss of the link; a motion stop
    // still has to reach the drive.
    removeMatching([](const CommandInfo& info) { return !info.motionStop; });
}

void CommThread::clearCommand(int callType)
{
    removeMatching([callType](const CommandInfo& info) { return info.callType == callType; });
}

void CommThread::clearCommand(GroupUnpackBase* caller)
{
    // The caller withdraws its own requests: it knows they will not come.
    removeMatching([caller](const CommandInfo& info) { return info.caller == caller; }, false);
}

void CommThread::clearCommand(const QString& deviceName, DeviceBase::COMMANDTYPE commandType)
{
    removeMatching([&](const CommandInfo& info) {
        return info.deviceName == deviceName && info.commandType == commandType;
    });
}

void CommThread::logoutClearCommand(const QString& deviceName)
{
    removeMatching([&](const CommandInfo& info) { return info.deviceName == deviceName && !info.motionStop; });
}

} // namespace ZELDebugger
