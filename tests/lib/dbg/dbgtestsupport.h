#pragma once

// Shared pieces of the device-link tests: a recording caller, a fake
// acquisition thread with its factory, the simulator handlers the link
// needs, and helpers that bind devices and drive the link state.

#include "basescopethread.h"
#include "groupunpackbase.h"
#include "scopethreadfactory.h"
#include "statemachine.h"

#include "devicesimulator.h"
#include "hardwareconfiguration.h"

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace DbgTest {

using TarselMonitor::DeviceBase;

struct DataCall {
    DeviceBase::ErrorType error;
    qint64 id;
    DeviceBase::CommandBaseFrame reply;
};

// A page-like caller that records everything the link hands it.
class RecordingCaller : public ZELDebugger::GroupUnpackBase
{
public:
    ~RecordingCaller() override { waitCommandQuit(); }

    void handleData(DeviceBase::ErrorType error, qint64 id, const DeviceBase::CommandBaseFrame& reply) override;
    void deviceDiscovery(const QList<DeviceBase::DeviceBaseInfo>& infos) override { discovered += infos; }
    void scanDeviceDone() override { ++scanDoneCount; }
    void scanProgressUart(const DeviceBase::ScanProgressUart& progress) override { uartProgress << progress; }
    void scanProgressLan(const DeviceBase::ScanProgressLan& progress) override { lanProgress << progress; }
    void scopeData(const DeviceBase::ScopeBaseFrame& frame) override { frames << frame; }
    void downloadProgress(const QString& deviceName, char dataType, quint16 index, quint16 total) override;

    QList<DataCall> data;
    std::function<void(const DataCall&)> onData;
    QList<DeviceBase::DeviceBaseInfo> discovered;
    int scanDoneCount = 0;
    QList<DeviceBase::ScanProgressUart> uartProgress;
    QList<DeviceBase::ScanProgressLan> lanProgress;
    QList<DeviceBase::ScopeBaseFrame> frames;
    struct Progress {
        QString device;
        char type;
        quint16 index;
        quint16 total;
    };
    QList<Progress> progress;

    bool hasReply(qint64 id) const;
    DataCall replyOf(qint64 id) const;
};

// Stands in for the oscilloscope's acquisition threads: it "streams" in
// short bursts and offers a gap between them.
class FakeAcquisitionThread : public TarselMonitor::BaseScopeThread
{
    Q_OBJECT
public:
    explicit FakeAcquisitionThread(ZELDebugger::AcquisitionKind kind, QObject* parent);
    ~FakeAcquisitionThread() override;

    ZELDebugger::AcquisitionKind kind;
    std::atomic<bool> offerGaps{true};
    std::atomic<bool> streaming{false};
    std::atomic<int> gapsOffered{0};
    std::atomic<int> framesSent{0};
    std::atomic<int> starts{0};

protected:
    void run() override;
};

class FakeScopeFactory : public ZELDebugger::ScopeThreadFactory
{
public:
    TarselMonitor::BaseScopeThread* createScopeThread(ZELDebugger::AcquisitionKind kind, QObject* parent) override;
    QList<FakeAcquisitionThread*> created;
    std::atomic<bool> offerGaps{true};
};

// Drives the process-wide link state machine.
void goOnline();
void goOffline();

// Binds a device to the simulator's UDAP-over-TCP endpoint (and its Modbus
// TCP / text endpoint when lanPort is given).
void bindLanDevice(const QString& name, const QString& host, quint16 udapPort, quint16 lanPort = 502,
                   DeviceBase::PROTOCOLTYPE protocol = DeviceBase::UDAP_TCP);
// Binds a serial device on a port name mapped to the simulator's terminal.
void bindSerialDevice(const QString& name, const QString& portName, const QString& path, unsigned baud,
                      uint8_t station, DeviceBase::PROTOCOLTYPE protocol = DeviceBase::MODBUS_RTU);

// A UDAP request with a command and a service code (the first payload byte).
DeviceBase::CommandBaseFrame udapRequest(uint8_t command, uint8_t service, const QByteArray& more = QByteArray());
// A text-command request line.
DeviceBase::CommandBaseFrame textRequest(const QByteArray& line);

// The boot-loader entry and query and the text commands "save" and "get".
// bootState: 0 normal, 1 in boot mode; queryReplyBytes: length of the
// boot-query reply (1 or 2).
struct BootBehaviour {
    std::atomic<int> bootState{0};
    std::atomic<int> queryReplyBytes{2};
    std::atomic<int> entries{0};
    std::atomic<int> queries{0};
    std::atomic<int> lastParam1{-1};
    std::atomic<int> lastParam2{-1};
};
void installBootHandlers(DeviceSim::SimDevice& device, std::shared_ptr<BootBehaviour> behaviour);

// Command group 0x41 answers with its payload; every request is logged by
// service code. delayMs delays each reply (on the simulator's thread).
struct EchoLog {
    QMutex mutex;
    QList<int> services;
    std::atomic<int> delayMs{0};
    std::atomic<int> overlaps{0};          // requests that arrived while a fake stream ran
    FakeAcquisitionThread* watch = nullptr;
    QList<int> snapshot()
    {
        QMutexLocker locker(&mutex);
        return services;
    }
};
void installEchoHandler(DeviceSim::SimDevice& device, std::shared_ptr<EchoLog> log);

// A project description with communication settings for the project store.
std::shared_ptr<ZELStudio::HardwareConfiguration> projectDevice(
    const QString& name, const QString& category, const QList<QPair<QString, QString>>& communication,
    const QList<QPair<QString, QString>>& baudrates = {});
void addToProject(std::shared_ptr<ZELStudio::HardwareConfiguration> description);

// A free UDP port on the loopback address.
quint16 freeUdpPort();

} // namespace DbgTest
