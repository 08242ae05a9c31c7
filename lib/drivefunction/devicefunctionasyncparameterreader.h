#pragma once

// Keeps a set of drive parameters fresh while a page is shown: every
// configured identifier is read once a round, one request in flight at a
// time, its value stored in the drive function's cache and signalled; the
// next round starts one interval after the last reply. A device scan drops
// the round and its late reply; polling resumes when the scan ends.

#include "groupunpackbase.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QTimer>

namespace ZELStudio {

class DeviceFunctionBase;

class DeviceFunctionAsyncParameterReader : public QObject, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    struct SParameterGroup {
        QString parameterName;
        QSet<QString> identifiers;   // upper case
    };
    struct SPendingReadItem {
        QString parameterName;
        QString identifier;
    };
    struct SReadRequestContext {
        QString parameterName;
        QString identifier;
        QString command;             // text-protocol requests only
        QString dataType;
    };

    static constexpr int kDefaultIntervalMs = 500;

    explicit DeviceFunctionAsyncParameterReader(QObject* parent = nullptr);
    ~DeviceFunctionAsyncParameterReader() override;

    void setHost(DeviceFunctionBase* host);
    DeviceFunctionBase* host() const { return m_host; }
    void configure(const QString& parameterName, const QSet<QString>& identifiers);
    void addGroup(const QString& parameterName, const QSet<QString>& identifiers);
    void clearConfiguration();
    void setIdentifierPriority(const QString& identifier, ZELDebugger::CommandPriority priority);
    void clearIdentifierPriorities();
    void startPolling(int intervalMs, ZELDebugger::CommandPriority priority, bool readNow);
    void stopPolling();
    bool isPolling() const { return m_polling; }
    int interval() const { return m_interval; }
    // Requests sent and not answered yet (at most one).
    int inFlightCount() const;

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 requestId,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

signals:
    void readRoundFinished(QString parameterName);
    void identifierRead(QString parameterName, QString identifier);
    void identifierReadFailed(QString parameterName, QString identifier);

private slots:
    void onPollTimeout();
    void onScanStateChanged(bool scanning);

private:
    void scheduleNextPoll();
    void beginRound();
    void dispatch();
    void finishRound();
    bool sendItem(const SPendingReadItem& item);
    bool buildRequest(const SPendingReadItem& item, TarselMonitor::DeviceBase::CommandBaseFrame& request,
                      SReadRequestContext& context);
    bool parseReadResponse(const SReadRequestContext& context, const TarselMonitor::DeviceBase::CommandBaseFrame& reply,
                           QString& value);
    void dropQueued();

    DeviceFunctionBase* m_host = nullptr;
    QList<SParameterGroup> m_groups;
    QList<SPendingReadItem> m_pending;
    int m_interval = kDefaultIntervalMs;
    ZELDebugger::CommandPriority m_defaultPriority;
    QMap<QString, ZELDebugger::CommandPriority> m_priorities;
    QTimer* m_pollTimer = nullptr;
    bool m_polling = false;
    bool m_roundActive = false;
    QMap<qint64, SReadRequestContext> m_inFlight;
    mutable QReadWriteLock m_inFlightLock;
};

} // namespace ZELStudio
