#pragma once

// The parameters a user watches, per axis: read without blocking in the
// low-priority queue, values handed back by signal, and kept in the
// device's monitor file "ParameterMonitorData.txt" in the project folder.

#include "groupunpackbase.h"

#include "base/sharedmetatypes.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QVariant>
#include <QVariantList>

namespace ZELStudio {

class ParameterMonitorManager : public QObject, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT
public:
    using MonitorLists = QMap<int, QMap<int, ParameterTableInfo>>;

    explicit ParameterMonitorManager(QObject* parent = nullptr);
    ~ParameterMonitorManager() override;

    bool addMonitorData(const QString& deviceName, int axis, int address);
    bool deleteMonitorData(const QString& deviceName, int axis, int address);
    void getParameterMonitorInfo(MonitorLists& lists) const;

    // The monitor file of a device: the project folder, the device's
    // folder, "ParameterMonitorData.txt". Empty without an open project.
    static QString monitorFilePath(const QString& deviceName);
    // Writes the file whole or not at all; a failure is logged.
    void saveMonitorData(const QString& deviceName);
    // Replaces the lists from the file; a file that cannot be opened keeps
    // them.
    void readMonitorData(const QString& deviceName);
    // The same from any stream: count, then the records.
    static MonitorLists readMonitorStream(QDataStream& in);
    static void writeMonitorStream(QDataStream& out, const MonitorLists& lists);

    // Text-command drives: one read per mnemonic.
    void readParameters(const QString& deviceName, const QVariantList& mnemonics);
    // Register drives: one read per address (value length in bytes).
    void readParameters(const QString& deviceName, const QMap<QVariant, int>& parameters);
    bool readSplitParameters(const QString& deviceName, const QMap<int, int>& block);
    // Queues one read; its request id, or -1.
    qint64 readHoldRegistersAsyn(const QString& deviceName, const QByteArray& address, const QByteArray& count);
    // Forgets the reads in flight; their replies are dropped when they come.
    void clearInfo();
    int pendingReadCount() const;
    QList<qint64> pendingRequestIds() const;

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

signals:
    void sendParameterValueSignal(QMap<QVariant, QByteArray> mapValue);
    void parameterReadFinish();

private:
    void removePending(qint64 id);

    // Keyed by the whole 64-bit request id.
    QMap<qint64, QMap<int, int>> pendingReads;
    mutable QReadWriteLock pendingLock;
    MonitorLists monitorLists;
};

} // namespace ZELStudio
