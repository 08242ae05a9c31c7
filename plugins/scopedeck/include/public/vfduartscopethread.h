#pragma once

// Acquisition thread of a frequency converter's scope stream: it switches
// the serial link to the high baud rate, starts the stream and cuts the
// 802-byte packets (806 with their separator in tailed mode) and the
// length-prefixed command replies out of a ring. At packet boundaries it
// sends one queued request of the link (or a heartbeat) and, when asked,
// the stop frame; every end puts the port back to the normal baud rate.

#include "basescopethread.h"
#include "commandinfo.h"
#include "devicebase.h"
#include "ringbuffermodel.h"

namespace TarselMonitor {

class DeviceManager;

class VFDUartScopeThread : public BaseScopeThread
{
    Q_OBJECT
public:
    static constexpr int kPacketSize = 802;
    static constexpr int kTailedPacketSize = 806;
    static constexpr int kReadSize = 1024;
    static constexpr int kRingSize = 10240;
    static constexpr int kStartRepeatMs = 100;
    static constexpr int kStartTimeoutMs = 1000;
    static constexpr int kEndDelayMs = 1000;
    static constexpr int kStopReplyWaitMs = 500;
    // Sends of one queued request before it is given up with a time-out.
    static constexpr int kQueuedTries = 3;
    static constexpr quint8 kBaudChange = 0x70;
    static constexpr quint8 kStart = 0x71;
    static constexpr quint8 kStop = 0x72;
    static constexpr quint8 kHeartbeat = 0x08;

    explicit VFDUartScopeThread(QObject* parent = nullptr);

    static void generateBaudChangeFrame(DeviceBase::CommandBaseFrame& frame, char station);
    static void generateStartFrame(DeviceBase::CommandBaseFrame& frame, char station);
    static void generateStopFrame(DeviceBase::CommandBaseFrame& frame, char station);
    static void generateCommonHeartFrame(DeviceBase::CommandBaseFrame& frame, char station);

    // What one pass over the ring did.
    struct PassResult {
        int packets = 0;         // frames emitted
        bool boundary = false;   // the unread bytes were whole packets
        bool stopReply = false;  // the drive confirmed the stop
        bool stopSent = false;   // the stop frame went out
        int droppedPieces = 0;   // tailed pieces too short to be a packet
    };
    // Consumes replies and whole packets of the ring (the stream's state
    // carries over between calls); at a boundary a queued request, the
    // heartbeat or, with the stop flag, the stop frame is sent.
    PassResult processRing(RingBufferModel& ring);
    bool isTailed() const { return m_tailed; }
    int packetSize() const { return m_tailed ? kTailedPacketSize : kPacketSize; }
    // Starts a fresh stream state (untailed, nothing in flight).
    void resetStream();

protected:
    void run() override;

private:
    void writePreCommand(DeviceManager* manager, DeviceBase::CommandBaseFrame& startFrame, char station);
    int writeHeartCommand(DeviceManager* manager, char station);
    void writeStopCommand(DeviceManager* manager, char station);
    void explainBackCommand(const char* reply, int frameLength);
    void emitPacket(const QByteArray& bytes);
    void atBoundary(PassResult& result);
    // Sends the stop frame and waits for its reply or a time-out.
    void stopStream(RingBufferModel& ring);
    void endStream(DeviceManager* manager);

    DeviceManager* m_manager = nullptr;
    char m_station = 0;
    bool m_tailed = false;
    bool m_stopped = false;
    ZELDebugger::CommandInfo m_inFlight;
    bool m_inFlightFromPrece = false;
    bool m_hasInFlight = false;
    int m_inFlightTries = 0;
};

} // namespace TarselMonitor
