#pragma once

#include "commandinfo.h"
#include "devicebase.h"
#include "downloadtypes.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QList>
#include <QMap>
#include <QReadWriteLock>
#include <QSet>
#include <QString>

#include <atomic>

class QFile;
class QThread;

namespace ZELDebugger {

// The one way pages, dialogs and managers talk to a device. A class that
// inherits it queues request frames for a device by its project device name
// and gets the reply either later in handleData (asynchronous) or in place
// (synchronous); it also receives scan results, scope frames and download
// progress when it registered for them.
//
// Destructors of subclasses call waitCommandQuit() first, while their
// handleData still exists.
class GroupUnpackBase
{
public:
    GroupUnpackBase();
    virtual ~GroupUnpackBase();

    GroupUnpackBase(const GroupUnpackBase&) = delete;
    GroupUnpackBase& operator=(const GroupUnpackBase&) = delete;

    // While it lives, the requests this caller sends from the constructing
    // thread are motion stops (CommandInfo::motionStop): they pass the
    // offline gate as long as the connection to the device is open. Only the
    // code that stops a motion opens one, around the stop it sends.
    class MotionStop
    {
    public:
        explicit MotionStop(GroupUnpackBase& caller);
        ~MotionStop();
        MotionStop(const MotionStop&) = delete;
        MotionStop& operator=(const MotionStop&) = delete;

    private:
        GroupUnpackBase& m_caller;
        QThread* m_previous;
    };
    // Whether a MotionStop of this caller marks the current thread's requests.
    bool isSendingMotionStop() const;

    virtual void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                            const TarselMonitor::DeviceBase::CommandBaseFrame& reply) = 0;
    // An asynchronous request that the dispatch took off its queue unsent
    // (queue cleared, device unbound, logout). By default it comes to
    // handleData as failed (not connected) with the request's addressing and
    // command, so a poller that waits for its reply asks again; a caller
    // that reads a failure as a lost link overrides this.
    virtual void commandWithdrawn(qint64 id, const TarselMonitor::DeviceBase::CommandBaseFrame& request);
    virtual void deviceDiscovery(const QList<TarselMonitor::DeviceBase::DeviceBaseInfo>& deviceInfos);
    virtual void scanDeviceDone();
    virtual void scanProgressUart(const TarselMonitor::DeviceBase::ScanProgressUart& progress);
    virtual void scanProgressLan(const TarselMonitor::DeviceBase::ScanProgressLan& progress);
    virtual void scopeData(const TarselMonitor::DeviceBase::ScopeBaseFrame& scopeData);
    virtual void downloadProgress(const QString& deviceName, char dataType, quint16 index,
                                  quint16 total);

    // Request operations: the request id, or -1.
    qint64 groupAndSend(const QString& deviceName,
                        const TarselMonitor::DeviceBase::CommandBaseFrame& frame,
                        CommandPriority priority, bool closeLinkAfter, bool needReply);
    qint64 groupAndSendSync(const QString& deviceName,
                            const TarselMonitor::DeviceBase::CommandBaseFrame& request,
                            TarselMonitor::DeviceBase::ErrorType& error,
                            TarselMonitor::DeviceBase::CommandBaseFrame& reply,
                            CommandPriority priority, bool closeLinkAfter, bool needReply,
                            int expectedReplyBytes = 0);

    void registerDevice(const QString& deviceName);
    TarselMonitor::DeviceBase::DeviceBaseInfo getDeviceInfo(const QString& deviceName);
    bool isSyncWaiting() const;
    int syncWaitDepth() const;
    void waitCommandQuit();

    // Bookkeeping keyed by request id.
    bool insertSyncReplyInfo(qint64 id, const CommandInfo& info);
    bool isExistSyncReplyInfo(qint64 id);
    bool isExistSyncReplyInfo(qint64 id, CommandInfo& info);
    bool removeSyncReplyInfo(qint64 id);
    bool insertDeleteCommandInfo(qint64 id, const CommandInfo& info);
    bool isExistDeleteCommandInfo(qint64 id);
    bool removeDeleteCommandInfo(qint64 id);

    // Notices from the controller, on the GUI thread.
    void packToCallOther(const CommandInfo& info);
    void unpackToCallOther(const CommandInfo& info);
    void deleteCommandCallCallOther(const CommandInfo& info);

    // Pass-through operations of the command controller.
    void scanDevice(const TarselMonitor::DeviceBase::ScanBaseStruct& conf, const bool& option);
    void stopScanDevice();
    bool startUdpScopeThread(const QString& deviceName);
    bool stopUdpScopeThread(const QString& deviceName);
    bool startUartScopeThread(const QString& deviceName);
    bool stopUartScopeThread(const QString& deviceName);
    bool startTcpScopeThread(const QString& deviceName);
    bool stopTcpScopeThread(const QString& deviceName);
    bool startScopeThread(const QString& deviceName, int kind, const QString& text);
    bool stopScopeThread(const QString& deviceName, int kind, const QString& text);
    void setScope();
    bool changeBaudrate(const QString& deviceName, const unsigned long& baudRate);
    bool changeCommunicationParameters(const QString& deviceName, const unsigned long& baudRate,
                                       char address);
    bool clearAllCommandByCaller(const QString& deviceName);
    bool clearAllCommandByDevice(const QString& deviceName);
    bool logoutToClearCommand(const QString& deviceName);

    // Program file download and boot loader entry.
    // Queues the download of one file (two requests for a composite image).
    // False, with the reason in errorText when given, when the file cannot
    // be read or its headers do not fit its size; nothing is queued then.
    bool downloadFile(const TarselMonitor::DownloadInfoStruct& info, bool closeLinkAfter,
                      QString* errorText = nullptr);
    // Queues one download request, at the front of the prece run list
    // unless another position is given.
    void makeDownloadFrameAndSend(QFile* file, const TarselMonitor::DownloadInfoStruct& info,
                                  const TarselMonitor::FileHeaderInfo& header,
                                  const QByteArray& data, bool closeLinkAfter,
                                  CommandPriority priority = PrependPrece);
    static bool splitAPPBinFile(const QByteArray& image, TarselMonitor::FileHeaderInfo& outer,
                                TarselMonitor::FileHeaderInfo& first,
                                TarselMonitor::FileHeaderInfo& second, QByteArray& firstPart,
                                QByteArray& secondPart, QString* errorText = nullptr);
    // Fills header and strips the file header as the program type needs;
    // false (bytes untouched) when the bytes are shorter than the header
    // says.
    static bool getRawData(const TarselMonitor::ProgramType& type, QByteArray& bytes,
                           TarselMonitor::FileHeaderInfo& header, QString* errorText = nullptr);
    static QByteArray getCalibrationBytes(const QByteArray& data, const QString& deviceName);
    bool isBootMode(const QString& deviceName, int& error);
    bool entryBootloader(const QString& deviceName, int& error);
    bool entryBootloader(const QString& deviceName, const char& busIndex, const char& externIndex);
    static void addTimeInfoBase(QByteArray& bytes, const QDateTime& time);
    // The 81-byte download header.
    static QByteArray makeDownloadHeader(const TarselMonitor::DownloadInfoStruct& info,
                                         const TarselMonitor::FileHeaderInfo& header,
                                         const QByteArray& data, const QDateTime& modified);

    // Whether caller is a live object whose registration ticket is ticket
    // (ticket 0: any live registration).
    static bool isLiveCaller(const GroupUnpackBase* caller, quint64 ticket);
    // Wakes the synchronous waiters: a reply or a withdrawal notice was just
    // posted or delivered. Waiters sleep on this instead of polling.
    static void wakeSyncWaiters();
    quint64 callerTicket() const { return m_ticket; }

    // Budgets of the synchronous wait, in milliseconds.
    static constexpr int kQueuedBudgetMs = 10000;
    static constexpr int kTakenBudgetMs = 3000;
    // The taken budget of a request: longer for text commands read with more
    // retries and for bulk transfers, which can outlast the usual 3 s while
    // the device still works. expectedReplyBytes, when the caller knows
    // the reply is that large, stretches a text command's budget to the
    // time those bytes take on a serial line.
    static int takenBudgetMs(const QString& deviceName,
                             const TarselMonitor::DeviceBase::CommandBaseFrame& frame,
                             int expectedReplyBytes = 0);
    // Milliseconds bytes take on the device's serial line (10 bits a byte)
    // plus a margin for the device to start answering; 0 on other links.
    static int lineTimeMs(const QString& deviceName, qint64 bytes);

    // Stale-entry counts, for tests: placeholders and replies that nobody
    // waits for any more must not pile up.
    int syncReplyEntryCount() const;
    int deleteCommandEntryCount() const;

protected:
    qint64 lastReplyId = -1;
    qint64 lastTakenId = -1;
    TarselMonitor::DeviceBase::ErrorType lastError = TarselMonitor::DeviceBase::ERR_OK;
    TarselMonitor::DeviceBase::CommandBaseFrame lastReply;
    std::atomic<bool> quitting{false};

private:
    bool buildAndQueue(const QString& deviceName,
                       const TarselMonitor::DeviceBase::CommandBaseFrame& frame,
                       CommandPriority priority, bool closeLinkAfter, bool needReply, int callType,
                       qint64& id, int expectedReplyBytes = 0);
    void failSync(int code, const TarselMonitor::DeviceBase::CommandBaseFrame& request,
                  TarselMonitor::DeviceBase::ErrorType& error,
                  TarselMonitor::DeviceBase::CommandBaseFrame& reply) const;
    void abandon(qint64 id, bool wasTaken);
    bool takeAbandoned(qint64 id);
    void runShortEventLoops(bool waitForOtherThreads);
    int syncCallsOnOtherThreads() const;

    QMap<qint64, CommandInfo> syncReplyMap;
    QMap<qint64, CommandInfo> deleteCommandMap;
    std::atomic<int> pendingSyncCount{0};
    mutable QReadWriteLock syncReplyLock;
    mutable QReadWriteLock deleteCommandLock;
    std::atomic<int> syncDepth{0};
    // Synchronous calls in progress per thread: the destructor waits for
    // those of other threads, which still read this object while they poll.
    mutable QMutex syncThreadsMutex;
    QHash<QThread*, int> syncThreads;

    // Ids whose waiting request gave up: their late notices are dropped
    // instead of being stored for the life of the object.
    mutable QReadWriteLock abandonedLock;
    QSet<qint64> abandonedIds;
    QList<qint64> abandonedOrder;
    quint64 m_ticket = 0;
    // The thread whose requests are motion stops now, or null.
    std::atomic<QThread*> m_motionStopThread{nullptr};
};

} // namespace ZELDebugger
