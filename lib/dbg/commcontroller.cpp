#include "commcontroller.h"

#include "commthread.h"
#include "dbglog.h"
#include "devicemanager.h"
#include "groupunpackbase.h"
#include "scanthread.h"
#include "scopethread.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

namespace ZELDebugger {

using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;

namespace {
// Command threads must not outlive the application object: quit them when
// it goes away, so no request runs into a half-destroyed process.
void quitThreadsAtExit()
{
    if (CommController::sm_pInstance)
        CommController::sm_pInstance->clearAllThread();
    if (CommController::sm_pScopeInstance)
        CommController::sm_pScopeInstance->clearAllThread();
    for (CommController* controller : {CommController::sm_pInstance, CommController::sm_pScopeInstance}) {
        if (controller && controller->scopeThread()) {
            controller->scopeThread()->quitThread(true);
            controller->scopeThread()->wait(2000);
        }
    }
}
} // namespace

CommController* CommController::sm_pInstance = new CommController();
CommController* CommController::sm_pScopeInstance = new CommController();

CommController::CommController(QObject* parent)
    : QObject(parent)
{
    registerCommandInfoMetaType();
    DeviceBase::registerMetaTypes();
    qRegisterMetaType<DeviceBase::DeviceBaseInfo>("TarselMonitor::DeviceBase::DeviceBaseInfo");
    qRegisterMetaType<DeviceBase::DeviceBaseInfo>("TarselMonitor::DeviceBase::sDeviceBaseInfo");
    qRegisterMetaType<QList<DeviceBase::DeviceBaseInfo>>("QList<TarselMonitor::DeviceBase::sDeviceBaseInfo>");
    qRegisterMetaType<DeviceBase::ScopeBaseFrame>("TarselMonitor::DeviceBase::sScopeBaseFrame");
    qRegisterMetaType<DeviceBase::ScanProgressUart>("TarselMonitor::DeviceBase::sScanProgressUart");
    qRegisterMetaType<DeviceBase::ScanProgressLan>("TarselMonitor::DeviceBase::sScanProgressLan");

    m_pScanThread = new ScanThread(nullptr);
    m_pScopeThread = new ScopeThread(nullptr);

    connect(this, &CommController::commThreadBack, this, &CommController::handleThreadBack);
    // A taken notice matters only to a synchronous caller, whose wait it
    // moves from the queued to the taken budget; one for an asynchronous
    // request would wake the GUI thread for nothing while the request is on
    // the wire. Observers of the signal still see every notice.
    connect(this, &CommController::commThreadSend, this, &CommController::routeTakenNotice,
            Qt::DirectConnection);
    connect(this, &CommController::commThreadDeleteCommand, this,
            &CommController::handleThreadDeleteCommand);
    connectScanManager();
    connect(this, &CommController::scanDone, this, &CommController::handleScanDone,
            Qt::QueuedConnection);
    connect(this, &CommController::scopeDataBack, this, &CommController::handleScopeDataBack);

    static bool exitHookAdded = false;
    if (!exitHookAdded) {
        exitHookAdded = true;
        qAddPostRoutine(quitThreadsAtExit);
    }
}

CommController::~CommController()
{
    clearAllThread();
    delete m_pScanThread;
    delete m_pScopeThread;
}

void CommController::connectScanManager()
{
    DeviceManager* scanManager = DeviceManager::getScanInstance();
    connect(scanManager, &DeviceManager::onDeviceDiscovery, this,
            &CommController::handleDeviceDiscovery, Qt::QueuedConnection);
    connect(scanManager, &DeviceManager::onScanProgressUart, this,
            &CommController::handleScanProgressUart, Qt::QueuedConnection);
    connect(scanManager, &DeviceManager::onScanProgressLan, this,
            &CommController::handleScanProgressLan, Qt::QueuedConnection);
}

bool CommController::getCommNameAndLink(const QString& deviceName, QString& linkName,
                                        DeviceBase::LINKTYPEDEF& linkType)
{
    DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName);
    if (!manager)
        return false;
    const DeviceBase::DeviceBaseInfo info = manager->getDeviceInfo();
    linkType = info.linkType;
    if (info.linkType == DeviceBase::LINK_UART)
        linkName = QString::fromStdString(info.portName);
    else if (info.linkType == DeviceBase::LINK_LAN)
        linkName = QString::fromStdString(info.ipAddress);
    return !linkName.isEmpty();
}

qint64 CommController::takeCommandId()
{
    const qint64 id = m_commandId;
    ++m_commandId;
    if (m_commandId > 0xFFFFFFFFLL)
        m_commandId = 0;
    return id;
}

void CommController::setNextCommandId(qint64 id)
{
    QMutexLocker locker(&m_mutex);
    m_commandId = (id < 0 || id > 0xFFFFFFFFLL) ? 0 : id;
}

qint64 CommController::queueCommand(CommandInfo& info, QueuePosition position)
{
    QString linkName;
    DeviceBase::LINKTYPEDEF linkType = DeviceBase::LINK_NONE;
    if (!getCommNameAndLink(info.deviceName, linkName, linkType))
        return -1;

    QMutexLocker locker(&m_mutex);
    info.id = takeCommandId();
    CommThread* thread = m_threadMap.value(linkName).value(info.commandType, nullptr);
    const bool created = thread == nullptr;
    if (created) {
        thread = new CommThread(linkName, info.deviceName, nullptr);
    } else {
        thread->setDeviceName(info.deviceName);
    }
    thread->startServing();

    bool inserted = false;
    switch (position) {
    case QueuePosition::Front:
        inserted = thread->prependToPreceRunList(info);
        break;
    case QueuePosition::Back:
        inserted = thread->appendToPreceRunList(info);
        break;
    case QueuePosition::Behind:
        inserted = thread->appendToBehindRunList(info);
        break;
    }
    if (created)
        insertThreadLocked(linkType, linkName, thread);
    return inserted ? info.id : -1;
}

qint64 CommController::prependCommandToPreceList(CommandInfo& info)
{
    return queueCommand(info, QueuePosition::Front);
}

qint64 CommController::appendCommandToPreceList(CommandInfo& info)
{
    return queueCommand(info, QueuePosition::Back);
}

qint64 CommController::appendCommandToBehindList(CommandInfo& info)
{
    return queueCommand(info, QueuePosition::Behind);
}

QList<CommThread*> CommController::threadsOfLink(const QString& linkName) const
{
    QMutexLocker locker(&m_mutex);
    QList<CommThread*> threads;
    for (CommThread* thread : m_threadMap.value(linkName)) {
        if (thread && !threads.contains(thread))
            threads.append(thread);
    }
    return threads;
}

QList<CommThread*> CommController::allThreads() const
{
    QMutexLocker locker(&m_mutex);
    QList<CommThread*> threads;
    for (const ThreadsByType& byType : m_threadMap) {
        for (CommThread* thread : byType) {
            if (thread && !threads.contains(thread))
                threads.append(thread);
        }
    }
    return threads;
}

bool CommController::clearAllCommand(const QString& deviceName)
{
    QString linkName;
    DeviceBase::LINKTYPEDEF linkType = DeviceBase::LINK_NONE;
    if (!getCommNameAndLink(deviceName, linkName, linkType))
        return false;
    for (CommThread* thread : threadsOfLink(linkName))
        thread->clearCommand();
    return true;
}

bool CommController::clearCommand(GroupUnpackBase* caller, const QString& deviceName)
{
    QString linkName;
    DeviceBase::LINKTYPEDEF linkType = DeviceBase::LINK_NONE;
    if (!getCommNameAndLink(deviceName, linkName, linkType))
        return false;
    for (CommThread* thread : threadsOfLink(linkName))
        thread->clearCommand(caller);
    return true;
}

bool CommController::logoutClearCommand(const QString& deviceName)
{
    QString linkName;
    DeviceBase::LINKTYPEDEF linkType = DeviceBase::LINK_NONE;
    if (!getCommNameAndLink(deviceName, linkName, linkType))
        return false;
    for (CommThread* thread : threadsOfLink(linkName))
        thread->logoutClearCommand(deviceName);
    return true;
}

void CommController::clearCallerEverywhere(GroupUnpackBase* caller)
{
    if (!caller)
        return;
    for (CommThread* thread : allThreads())
        thread->clearCommand(caller);
    if (m_pScanCaller == caller)
        m_pScanCaller = nullptr;
    if (m_pScopeCaller == caller)
        m_pScopeCaller = nullptr;
    for (auto it = m_downloadCallers.begin(); it != m_downloadCallers.end(); ++it) {
        if (it.value() == caller)
            it.value() = nullptr;
    }
}

void CommController::scanDevice(GroupUnpackBase* caller, const DeviceBase::ScanBaseStruct& conf,
                                const bool& extendedIdentity)
{
    m_pScanCaller = caller;
    m_pScanThread->setDeviceConf(conf, extendedIdentity);
    // Armed here, on the caller's thread, so a stop right after this call
    // reaches the scan even before its thread runs.
    if (conf.linkType == DeviceBase::LINK_UART) {
        DeviceManager::getScanInstance()->armScan();
        m_pScanThread->start();
    } else if (conf.linkType == DeviceBase::LINK_LAN) {
        if (conf.scanMode == DeviceBase::SCAN_IP_RANGE) {
            DeviceManager::getScanInstance()->armScan();
            m_pScanThread->start();
        }
        else if (conf.scanMode == DeviceBase::SCAN_UDP_BROADCAST)
            m_pScanThread->scanLanUdp();
    }
}

void CommController::stopScanDevice()
{
    DeviceManager::getScanInstance()->stopScanDevice();
}

void CommController::detachScanCaller(GroupUnpackBase* caller)
{
    if (caller && caller == m_pScanCaller)
        m_pScanCaller = nullptr;
}

void CommController::startUdpScope(GroupUnpackBase* caller, const QString& deviceName)
{
    m_pScopeCaller = caller;
    m_pScopeThread->setDeviceName(deviceName);
    // Free the scope port from a broadcast scan's socket before the scope
    // thread binds it.
    DeviceManager::getScanInstance()->closeScanUdpSocket();
    m_pScopeThread->quitThread(false);
    if (!m_pScopeThread->isRunning())
        m_pScopeThread->start();
}

void CommController::stopUdpScope(GroupUnpackBase* caller)
{
    if (caller != m_pScopeCaller)
        return;
    m_pScopeThread->quitThread(true);
    if (m_pScopeThread->isRunning()) {
        m_pScopeThread->quit();
        m_pScopeThread->wait();
    }
}

void CommController::setScope(GroupUnpackBase* caller)
{
    m_pScopeCaller = caller;
}

void CommController::createDownload(GroupUnpackBase* caller, const QString& deviceName)
{
    m_downloadCallers.insert(deviceName, caller);
    if (DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName)) {
        connect(manager.data(), &DeviceManager::onDataProgress, this,
                &CommController::handleDownloadProgress,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    }
}

bool CommController::setScopeThreadState(const QString& deviceName, bool start, int kind,
                                         const QString& typeText)
{
    QString linkName;
    DeviceBase::LINKTYPEDEF linkType = DeviceBase::LINK_NONE;
    if (!getCommNameAndLink(deviceName, linkName, linkType))
        return false;

    CommThread* thread = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        thread = m_threadMap.value(linkName).value(DeviceBase::COMMAND_UDAP, nullptr);
        if (thread) {
            thread->setDeviceName(deviceName);
        } else {
            thread = new CommThread(linkName, deviceName, this);
            insertThreadLocked(linkType, linkName, thread);
        }
        thread->startServing();
    }
    const bool result = thread->scopeThreadRun(start, kind, typeText);

    if (!start) {
        for (CommThread* other : allThreads()) {
            if (other != thread && other->getIsHighSpeed())
                other->scopeThreadRun(false, kind, typeText);
        }
    }
    return result;
}

bool CommController::changeBaudrate(const QString& deviceName, const unsigned long& baud)
{
    DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName);
    if (!manager)
        return false;
    DeviceBase::DeviceBaseInfo info = manager->getDeviceInfo();
    if (info.baudRate == baud)
        return true;
    info.baudRate = static_cast<uint32_t>(baud);
    return DeviceManager::bindDevice(deviceName, info);
}

bool CommController::changeCommunicationParameters(const QString& deviceName,
                                                   const unsigned long& baud, char address)
{
    DeviceManager::Ptr manager = DeviceManager::getInstance(deviceName);
    if (!manager)
        return false;
    DeviceBase::DeviceBaseInfo info = manager->getDeviceInfo();
    const uint8_t station = static_cast<uint8_t>(address);
    if (info.baudRate == baud && info.slaveAddress == station)
        return true;
    info.baudRate = static_cast<uint32_t>(baud);
    info.slaveAddress = station;
    return DeviceManager::bindDevice(deviceName, info);
}

CommThread* CommController::getThread(const QString& linkName,
                                      DeviceBase::COMMANDTYPE commandType) const
{
    QMutexLocker locker(&m_mutex);
    return m_threadMap.value(linkName).value(commandType, nullptr);
}

void CommController::addThread(DeviceBase::LINKTYPEDEF linkType, const QString& linkName,
                               DeviceBase::COMMANDTYPE, CommThread* thread)
{
    QMutexLocker locker(&m_mutex);
    insertThreadLocked(linkType, linkName, thread);
}

void CommController::insertThreadLocked(DeviceBase::LINKTYPEDEF linkType, const QString& linkName,
                                        CommThread* thread)
{
    // Both command types of a link share its one thread.
    if (linkType != DeviceBase::LINK_UART && linkType != DeviceBase::LINK_LAN)
        return;
    ThreadsByType& byType = m_threadMap[linkName];
    byType.insert(DeviceBase::COMMAND_UDAP, thread);
    byType.insert(DeviceBase::COMMAND_MODBUS, thread);
}

bool CommController::startOneThread(const QString& linkName, DeviceBase::COMMANDTYPE commandType)
{
    CommThread* thread = getThread(linkName, commandType);
    if (!thread || thread->isRunning())
        return false;
    thread->start();
    return true;
}

bool CommController::pollStopped(CommThread* thread, int polls) const
{
    for (int i = 0; i < polls; ++i) {
        if (!thread->getIsRun())
            return true;
        QThread::msleep(1);
    }
    return !thread->getIsRun();
}

bool CommController::quitThread(CommThread* thread, int seconds)
{
    if (!thread)
        return false;
    thread->quitThread();
    return pollStopped(thread, seconds * 1000 + 1);
}

bool CommController::quitOneThread(const QString& linkName, DeviceBase::COMMANDTYPE commandType,
                                   int seconds)
{
    return quitThread(getThread(linkName, commandType), seconds);
}

bool CommController::restartOneThread(const QString& linkName,
                                      DeviceBase::COMMANDTYPE commandType, int seconds)
{
    if (!quitOneThread(linkName, commandType, seconds))
        return false;
    CommThread* thread = getThread(linkName, commandType);
    if (!thread)
        return false;
    thread->wait(1000);
    if (!thread->isRunning())
        thread->start();
    return true;
}

void CommController::quitAllThread()
{
    const QList<CommThread*> threads = allThreads();
    for (CommThread* thread : threads) {
        if (thread->getIsHighSpeed())
            thread->scopeThreadRun(false, -1, QString());
        thread->quitThread();
        pollStopped(thread, 5001);
    }
}

void CommController::clearAllThread()
{
    quitAllThread();
    QList<CommThread*> threads = allThreads();
    {
        QMutexLocker locker(&m_mutex);
        m_threadMap.clear();
    }
    // Threads that ended are released; one still inside a transaction is
    // left alone rather than destroyed under its own feet.
    for (CommThread* thread : threads) {
        if (thread->wait(1000))
            delete thread;
        else
            dbgLog(2, QStringLiteral("command thread of %1 did not stop").arg(thread->getCommName()));
    }
}

void CommController::deleteDevice(const QString&)
{
}

void CommController::handleThreadBack(ZELDebugger::SCommandInfo command)
{
    if (GroupUnpackBase::isLiveCaller(command.caller, command.callerTicket))
        command.caller->unpackToCallOther(command);
}

void CommController::handleThreadSend(ZELDebugger::SCommandInfo command)
{
    if (GroupUnpackBase::isLiveCaller(command.caller, command.callerTicket))
        command.caller->packToCallOther(command);
}

void CommController::routeTakenNotice(const SCommandInfo& command)
{
    if (command.callType != 0 || !command.needReply)
        return;
    if (QThread::currentThread() == thread()) {
        handleThreadSend(command);
        return;
    }
    // Queued behind nothing but earlier notices of the same thread, so it
    // still reaches the caller before the reply.
    QMetaObject::invokeMethod(this, [this, command] { handleThreadSend(command); },
                              Qt::QueuedConnection);
}

void CommController::handleThreadDeleteCommand(ZELDebugger::SCommandInfo command)
{
    if (GroupUnpackBase::isLiveCaller(command.caller, command.callerTicket))
        command.caller->deleteCommandCallCallOther(command);
}

void CommController::handleDeviceDiscovery(QList<DeviceBase::sDeviceBaseInfo> deviceInfos)
{
    if (m_pScanCaller)
        m_pScanCaller->deviceDiscovery(deviceInfos);
}

void CommController::handleScanProgressUart(DeviceBase::sScanProgressUart progress)
{
    if (m_pScanCaller)
        m_pScanCaller->scanProgressUart(progress);
}

void CommController::handleScanProgressLan(DeviceBase::sScanProgressLan progress)
{
    if (m_pScanCaller)
        m_pScanCaller->scanProgressLan(progress);
}

void CommController::handleScanDone()
{
    emit sm_pInstance->isStartScanDevice(false);
    if (m_pScanCaller)
        m_pScanCaller->scanDeviceDone();
}

void CommController::handleScopeDataBack(DeviceBase::sScopeBaseFrame frame)
{
    if (m_pScopeCaller)
        m_pScopeCaller->scopeData(frame);
}

void CommController::handleDownloadProgress(QString deviceName, char dataType, quint16 index,
                                            quint16 total)
{
    GroupUnpackBase* caller = m_downloadCallers.value(deviceName, nullptr);
    if (caller)
        caller->downloadProgress(deviceName, dataType, index, total);
}

} // namespace ZELDebugger
