#pragma once

#include "commandinfo.h"
#include "devicebase.h"
#include "basescopethread.h"
#include "scopethreadfactory.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

#include "devicemanager.h"

namespace TarselMonitor {
class BaseScopeThread;
}

namespace ZELDebugger {

class GroupUnpackBase;

// Worker thread of one link (a serial port or an IP address). It serves the
// prece run list before the behind run list, one request per pass, sends
// each through the communication library and reports the taken notice, the
// reply or a deletion through the command controller's signals. While the
// oscilloscope records (high-speed mode) it sends queued requests only in
// the gaps the acquisition thread offers.
class CommThread : public QThread, public ScopeCommandGate
{
    Q_OBJECT
public:
    using CommandList = QList<CommandInfo>;

    CommThread(const QString& commName, const QString& deviceName, QObject* parent = nullptr);
    ~CommThread() override;

    void quitThread();
    bool getIsRun() const { return m_isRun.load(); }
    // Starts the serving loop unless it runs. A thread that is just ending
    // is let finish first, or the start would be lost.
    void startServing();
    void wakeUpThread();
    void closeInst();
    void setEnumCType(const TarselMonitor::DeviceBase::COMMANDTYPE& type);

    QString getCommName() const;
    void setCommName(const QString& commName);
    QString getDeviceName() const;
    void setDeviceName(const QString& deviceName);

    // Nothing queued and no request in the thread's hands.
    bool isIdle() const;
    bool isPreceRunListEmpty() const;
    bool isBehindRunListEmpty() const;
    int preceRunListSize() const;
    int behindRunListSize() const;

    unsigned long getBaudrate() const { return m_baudrate.load(); }
    void setBaudrate(const unsigned long& baudrate) { m_baudrate.store(baudrate); }
    bool getIsHighSpeed() const { return m_isHighSpeed.load(); }

    bool prependToPreceRunList(const CommandInfo& info);
    bool appendToPreceRunList(const CommandInfo& info);
    bool appendToBehindRunList(const CommandInfo& info);

    // The duplicate rule: an asynchronous request equal to a queued one in
    // caller, device, flags, command type and frame.
    bool isExistCommandInfo(const std::shared_ptr<CommandList>& list, const CommandInfo& info) const;

    // One write-and-read transaction; emits the taken notice first.
    void handleCommand(CommandInfo& request, CommandInfo& reply);
    // The online gate; true when the request may be sent.
    bool driveOnlineState(const CommandInfo& request, CommandInfo& reply);

    void clearCommand();
    void clearCommand(int callType);
    void clearCommand(GroupUnpackBase* caller);
    void clearCommand(const QString& deviceName, TarselMonitor::DeviceBase::COMMANDTYPE commandType);
    void logoutClearCommand(const QString& deviceName);

    // High-speed (oscilloscope) mode.
    // Switches on or off; false when switching on found no acquisition thread
    // for the link (the link then stays in normal mode) or a running one
    // could not be stopped.
    bool scopeThreadRun(bool start, int kind, const QString& typeText);
    bool startScopeThread(int kind, const QString& typeText);
    void stopScopeThread();
    void getDefinedBaudrate(const QString& deviceName);
    bool createUdpThread(const QString& typeText);
    bool createUartThread(const QString& typeText);
    bool createTcpThread(const QString& typeText);
    TarselMonitor::BaseScopeThread* scopeThread() const { return m_pScopeThread; }
    unsigned long getLowBaud() const { return m_lowBaud.load(); }
    unsigned long getHighBaud() const { return m_highBaud.load(); }

    // Queued requests as a streaming acquisition thread serves them.
    bool firstQueuedCommand(CommandInfo& request, bool& fromPrece) override;
    bool removeQueuedCommand(const CommandInfo& request, bool fromPrece) override;

    // Longest wait for an acquisition thread to end when a recording stops.
    static constexpr int kScopeStopWaitMs = 500;

public slots:
    void handleRecvCommand(ZELDebugger::SCommandInfo record);
    void handleRecvScopeData(TarselMonitor::DeviceBase::sScopeBaseFrame frame, int len);
    // Sends one queued request in a gap of the stream. Called on the
    // acquisition thread; the request itself is sent by this command thread,
    // and the call returns once it was sent and its reply posted.
    void insertEmptySendCommandSlot(const QString& deviceName);

protected:
    void run() override;

private:
    bool enqueue(const std::shared_ptr<CommandList>& list, QMutex& mutex, const CommandInfo& info,
                 bool atFront);
    void wakeIfNormal();
    void serveRequest(const CommandInfo& request, bool fromPrece);
    bool takeNext(CommandInfo& request, bool& fromPrece);
    // Something queued, or a quit, close or mode switch asked for.
    bool hasWork() const;
    // How long the idle thread watches for work before it sleeps.
    static constexpr qint64 kIdleWatchNs = 200000;
    bool serveOneInGap();
    // Removes the matching queued requests. Synchronous callers are told
    // through commThreadDeleteCommand; asynchronous ones that wait for a
    // reply get a failure reply, unless tellAsyncCallers is false.
    void removeMatching(const std::function<bool(const CommandInfo&)>& match, bool tellAsyncCallers = true);
    TarselMonitor::DeviceManager::Ptr managerFor(const QString& deviceName) const;
    TarselMonitor::DeviceManager::Ptr currentManager() const;
    void stopAcquisitionForRestart();
    bool ensureAcquisitionThread(int kind, const QString& typeText);
    void releaseGapWaiters();
    bool createSingleTransportThread(AcquisitionKind kind);

    std::shared_ptr<CommandList> m_listPreceRun;
    std::shared_ptr<CommandList> m_listBehindRun;
    mutable QMutex m_nameMutex;  // guards the two names
    QString m_deviceName;
    QString m_commName;
    TarselMonitor::DeviceManager::Ptr m_pDeviceManager;  // guarded by m_nameMutex
    std::atomic<bool> m_isQuit{false};
    std::atomic<bool> m_isRun{false};
    std::atomic<bool> m_isFinishing{false};
    std::atomic<int> m_serving{0};
    std::atomic<bool> m_isHighSpeed{false};
    mutable QMutex m_preceMutex;
    mutable QMutex m_behindMutex;
    QMutex m_waitMutex;
    QWaitCondition m_waitCondition;
    std::atomic<unsigned long> m_baudrate{0};
    std::atomic<bool> m_isCloseInst{false};
    std::atomic<int> m_enumCType{TarselMonitor::DeviceBase::COMMAND_UDAP};
    TarselMonitor::BaseScopeThread* m_pScopeThread = nullptr;
    AcquisitionKind m_scopeKind = AcquisitionKind::None;
    std::atomic<unsigned long> m_lowBaud{0};
    std::atomic<unsigned long> m_highBaud{0};

    // Gap hand-over between an acquisition thread and this thread.
    QMutex m_gapMutex;
    QWaitCondition m_gapOffered;
    QWaitCondition m_gapServed;
    bool m_gapPending = false;  // an acquisition thread waits in a gap
    bool m_gapBusy = false;     // this thread is sending the gap's request
    bool m_gapDone = false;     // the gap's request was sent and its reply posted
};

} // namespace ZELDebugger
