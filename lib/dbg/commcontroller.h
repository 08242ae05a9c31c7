#pragma once

#include "commandinfo.h"
#include "devicebase.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

namespace ZELDebugger {

class CommThread;
class GroupUnpackBase;
class ScanThread;
class ScopeThread;

// The process-wide dispatcher between the objects that talk to devices and
// the per-link command threads. It numbers and queues requests, routes
// replies and notices back to their callers on the GUI thread, and routes
// scan results, scope frames and download progress to the one object that
// asked for them.
class CommController : public QObject
{
    Q_OBJECT
public:
    using ThreadsByType = QHash<TarselMonitor::DeviceBase::COMMANDTYPE, CommThread*>;

    explicit CommController(QObject* parent = nullptr);
    ~CommController() override;

    // The dispatcher; every queue, clear, scan, download, baud-rate and
    // scope-state operation goes through it.
    static CommController* sm_pInstance;
    // Serves the UDP oscilloscope thread only.
    static CommController* sm_pScopeInstance;

    // Queue operations, one per CommandPriority: the request id, or -1.
    qint64 prependCommandToPreceList(CommandInfo& info);
    qint64 appendCommandToPreceList(CommandInfo& info);
    qint64 appendCommandToBehindList(CommandInfo& info);

    bool clearAllCommand(const QString& deviceName);
    bool clearCommand(GroupUnpackBase* caller, const QString& deviceName);
    bool logoutClearCommand(const QString& deviceName);
    // Removes a caller's queued requests from every link (used when a caller
    // is destroyed).
    void clearCallerEverywhere(GroupUnpackBase* caller);

    void scanDevice(GroupUnpackBase* caller, const TarselMonitor::DeviceBase::ScanBaseStruct& conf,
                    const bool& extendedIdentity);
    void stopScanDevice();
    void detachScanCaller(GroupUnpackBase* caller);
    // Starts the UDP scope thread for caller; frames are accepted only from
    // the address of the streaming device when it has one.
    void startUdpScope(GroupUnpackBase* caller, const QString& deviceName = QString());
    void stopUdpScope(GroupUnpackBase* caller);
    void setScope(GroupUnpackBase* caller);
    void createDownload(GroupUnpackBase* caller, const QString& deviceName);
    bool setScopeThreadState(const QString& deviceName, bool start, int kind,
                             const QString& typeText);

    bool changeBaudrate(const QString& deviceName, const unsigned long& baud);
    bool changeCommunicationParameters(const QString& deviceName, const unsigned long& baud,
                                       char address);

    CommThread* getThread(const QString& linkName,
                          TarselMonitor::DeviceBase::COMMANDTYPE commandType) const;
    void addThread(TarselMonitor::DeviceBase::LINKTYPEDEF linkType, const QString& linkName,
                   TarselMonitor::DeviceBase::COMMANDTYPE commandType, CommThread* thread);
    bool startOneThread(const QString& linkName, TarselMonitor::DeviceBase::COMMANDTYPE commandType);
    bool quitThread(CommThread* thread, int seconds);
    bool quitOneThread(const QString& linkName, TarselMonitor::DeviceBase::COMMANDTYPE commandType,
                       int seconds);
    bool restartOneThread(const QString& linkName,
                          TarselMonitor::DeviceBase::COMMANDTYPE commandType, int seconds);
    void quitAllThread();
    void clearAllThread();
    void deleteDevice(const QString& deviceName);

    // Every distinct command thread registered (for tests and diagnostics).
    QList<CommThread*> allThreads() const;
    // The link a device is reached through; false when it has none.
    static bool getCommNameAndLink(const QString& deviceName, QString& linkName,
                                   TarselMonitor::DeviceBase::LINKTYPEDEF& linkType);

    ScanThread* scanThread() const { return m_pScanThread; }
    ScopeThread* scopeThread() const { return m_pScopeThread; }
    GroupUnpackBase* scanCaller() const { return m_pScanCaller; }
    GroupUnpackBase* scopeCaller() const { return m_pScopeCaller; }

    // Test hook: the next id to be given.
    void setNextCommandId(qint64 id);

signals:
    void commThreadBack(ZELDebugger::SCommandInfo command);
    void commThreadSend(ZELDebugger::SCommandInfo command);
    void commThreadDeleteCommand(ZELDebugger::SCommandInfo command);
    void scanDone();
    void scopeDataBack(TarselMonitor::DeviceBase::sScopeBaseFrame scopeData);
    void errorToLeaveDebug();
    void offlineToLock();
    void toUnlock();
    void isStartScanDevice(bool start);
    void changeUartBaudrateSignals(const QString& deviceName, quint32 baudrate);

public slots:
    void handleThreadBack(ZELDebugger::SCommandInfo command);
    void handleThreadSend(ZELDebugger::SCommandInfo command);
    void handleThreadDeleteCommand(ZELDebugger::SCommandInfo command);
    void handleDeviceDiscovery(QList<TarselMonitor::DeviceBase::sDeviceBaseInfo> deviceInfos);
    void handleScanProgressUart(TarselMonitor::DeviceBase::sScanProgressUart progress);
    void handleScanProgressLan(TarselMonitor::DeviceBase::sScanProgressLan progress);
    void handleScanDone();
    void handleScopeDataBack(TarselMonitor::DeviceBase::sScopeBaseFrame frame);
    void handleDownloadProgress(QString deviceName, char dataType, quint16 index, quint16 total);

private:
    enum class QueuePosition { Front, Back, Behind };
    qint64 queueCommand(CommandInfo& info, QueuePosition position);
    qint64 takeCommandId();
    // Runs on the emitting thread: hands taken notices of synchronous
    // requests to handleThreadSend on the GUI thread, drops the others.
    void routeTakenNotice(const SCommandInfo& command);
    QList<CommThread*> threadsOfLink(const QString& linkName) const;
    bool pollStopped(CommThread* thread, int polls) const;
    void connectScanManager();
    void insertThreadLocked(TarselMonitor::DeviceBase::LINKTYPEDEF linkType, const QString& linkName,
                            CommThread* thread);

    QHash<QString, ThreadsByType> m_threadMap;
    QHash<QString, GroupUnpackBase*> m_downloadCallers;
    ScanThread* m_pScanThread = nullptr;
    ScopeThread* m_pScopeThread = nullptr;
    GroupUnpackBase* m_pScopeCaller = nullptr;
    GroupUnpackBase* m_pScanCaller = nullptr;
    qint64 m_commandId = 0;
    mutable QMutex m_mutex;  // guards m_threadMap and m_commandId
};

} // namespace ZELDebugger
