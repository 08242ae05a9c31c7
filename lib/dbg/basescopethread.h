#pragma once

#include "commandinfo.h"
#include "devicebase.h"

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

namespace ZELDebugger {

// The queued requests of a device link, as an acquisition thread that sends
// them into its stream sees them. Each call holds the link's list lock only
// for itself; the thread keeps copies, never references into the lists.
class ScopeCommandGate
{
public:
    virtual ~ScopeCommandGate() = default;
    // A copy of the first queued request (prece list first); false if none.
    virtual bool firstQueuedCommand(CommandInfo& request, bool& fromPrece) = 0;
    // Removes the request (by id) from its list once it was answered.
    virtual bool removeQueuedCommand(const CommandInfo& request, bool fromPrece) = 0;
};

} // namespace ZELDebugger

namespace TarselMonitor {

// Base of the oscilloscope acquisition threads and of the UDP scope thread.
// Its own run() does nothing; a derived acquisition loop reads the quit and
// stop flags once per pass.
class BaseScopeThread : public QThread
{
    Q_OBJECT
public:
    explicit BaseScopeThread(QObject* parent = nullptr);
    ~BaseScopeThread() override;

    // Sets or clears the quit request; a running loop ends once it is set.
    void quitThread(bool quit);
    bool isQuitRequested() const { return m_quit.load(); }

    void setStopState(bool stop);
    bool getStopState() const { return m_stop.load(); }

    void setDeviceName(const QString& deviceName);
    QString getDeviceName() const;

    void setHighBaud(const unsigned long& baud);
    void setLowBaud(const unsigned long& baud);
    unsigned long getHighBaud() const { return m_highBaud.load(); }
    unsigned long getLowBaud() const { return m_lowBaud.load(); }

    // A queued request was written into the stream and its reply is due.
    void setAwaitingReply(bool awaiting) { m_awaitingReply.store(awaiting); }
    bool isAwaitingReply() const { return m_awaitingReply.load(); }

    // The link's queued requests; null when the thread serves none.
    void setCommandGate(ZELDebugger::ScopeCommandGate* gate) { m_commandGate.store(gate); }
    ZELDebugger::ScopeCommandGate* commandGate() const { return m_commandGate.load(); }

signals:
    void onScopeDataBack(TarselMonitor::DeviceBase::sScopeBaseFrame scopeFrame, int len);
    void onCommandBack(ZELDebugger::SCommandInfo backCommand);
    // The acquisition of this device has ended on its own.
    void onStopScopeSignal(QString deviceName);
    // Emitted in a gap of the stream; returns once one queued request of the
    // link was sent and its reply posted.
    void insertEmptySendCommandSignal(const QString& deviceName);

protected:
    void run() override;

    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_awaitingReply{false};
    std::atomic<ZELDebugger::ScopeCommandGate*> m_commandGate{nullptr};
    std::atomic<unsigned long> m_highBaud{750000};
    std::atomic<unsigned long> m_lowBaud{115200};

private:
    mutable QMutex m_nameMutex;
    QString m_deviceName;
};

} // namespace TarselMonitor
