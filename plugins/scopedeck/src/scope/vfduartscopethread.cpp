#include "vfduartscopethread.h"

#include "devicemanager.h"
#include "log.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace TarselMonitor {

namespace {
void fillFrame(DeviceBase::CommandBaseFrame& frame, quint8 code, char station)
{
    frame = DeviceBase::CommandBaseFrame();
    frame.rtuFunction = code;
    frame.commandCode = code;
    frame.udapCommand = code;
    frame.rtuAddress = quint8(station);
    frame.data = QByteArray(4, '\0');
    frame.dataLength = 4;
    frame.protocolType = DeviceBase::PROTOCOL_AUTO;
}
} // namespace

VFDUartScopeThread::VFDUartScopeThread(QObject* parent)
    : BaseScopeThread(parent)
{
}

void VFDUartScopeThread::generateBaudChangeFrame(DeviceBase::CommandBaseFrame& frame, char station)
{
    fillFrame(frame, kBaudChange, station);
}

void VFDUartScopeThread::generateStartFrame(DeviceBase::CommandBaseFrame& frame, char station)
{
    fillFrame(frame, kStart, station);
}

void VFDUartScopeThread::generateStopFrame(DeviceBase::CommandBaseFrame& frame, char station)
{
    fillFrame(frame, kStop, station);
}

void VFDUartScopeThread::generateCommonHeartFrame(DeviceBase::CommandBaseFrame& frame, char station)
{
    fillFrame(frame, kHeartbeat, station);
}

void VFDUartScopeThread::resetStream()
{
    m_tailed = false;
    m_stopped = false;
    m_hasInFlight = false;
    m_inFlightTries = 0;
    setAwaitingReply(false);
}

void VFDUartScopeThread::writePreCommand(DeviceManager* manager, DeviceBase::CommandBaseFrame& startFrame, char station)
{
    DeviceBase::CommandBaseFrame baud;
    generateBaudChangeFrame(baud, station);
    for (int i = 0; i < 3; ++i) {
        if (manager->commandWrite(baud, true) == DeviceBase::ERR_OK)
            break;
        msleep(5);
    }
    msleep(20);
    manager->entryUartMode(getHighBaud(), true);
    msleep(500);
    generateStartFrame(startFrame, station);
    manager->commandWrite(startFrame, true);
}

int VFDUartScopeThread::writeHeartCommand(DeviceManager* manager, char station)
{
    ZELDebugger::ScopeCommandGate* gate = commandGate();
    if (m_hasInFlight && m_inFlightTries >= kQueuedTries) {
        // Asked three times without an answer: the caller gets a time-out.
        ZELDebugger::CommandInfo failed = m_inFlight.makeReply();
        failed.error = DeviceBase::ERR_TIMEOUT;
        failed.frame = DeviceBase::CommandBaseFrame();
        emit onCommandBack(failed);
        if (gate)
            gate->removeQueuedCommand(m_inFlight, m_inFlightFromPrece);
        m_hasInFlight = false;
        m_inFlightTries = 0;
    }
    ZELDebugger::CommandInfo next;
    bool fromPrece = false;
    if (gate && gate->firstQueuedCommand(next, fromPrece)) {
        if (!m_hasInFlight || next.id != m_inFlight.id)
            m_inFlightTries = 0;
        m_inFlight = next;
        m_inFlightFromPrece = fromPrece;
        m_hasInFlight = true;
        ++m_inFlightTries;
        if (!manager)
            return DeviceBase::ERR_OK;
        return manager->commandWrite(m_inFlight.frame, true);
    }
    DeviceBase::CommandBaseFrame heart;
    generateCommonHeartFrame(heart, station);
    return manager ? manager->commandWrite(heart, true) : DeviceBase::ERR_OK;
}

void VFDUartScopeThread::writeStopCommand(DeviceManager* manager, char station)
{
    DeviceBase::CommandBaseFrame stop;
    generateStopFrame(stop, station);
    if (manager)
        manager->commandWrite(stop, true);
    m_stopped = true;
}

void VFDUartScopeThread::explainBackCommand(const char* reply, int frameLength)
{
    if (!m_hasInFlight)
        return;
    const quint8 function = quint8(reply[1]);
    if (function != m_inFlight.frame.commandCode)
        return;
    ZELDebugger::CommandInfo record = m_inFlight.makeReply();
    record.frame = DeviceBase::CommandBaseFrame();
    record.frame.rtuFunction = function;
    record.frame.commandCode = function;
    record.frame.data = QByteArray(reply + 2, qMax(0, frameLength - 5));
    record.frame.dataLength = record.frame.data.size();
    record.error = DeviceBase::ERR_OK;
    if (function != kStart) {
        if (frameLength == 6)
            record.error = DeviceBase::ERR_LINK;
        emit onCommandBack(record);
    }
    if (ZELDebugger::ScopeCommandGate* gate = commandGate())
        gate->removeQueuedCommand(m_inFlight, m_inFlightFromPrece);
    m_hasInFlight = false;
    m_inFlightTries = 0;
}

void VFDUartScopeThread::emitPacket(const QByteArray& bytes)
{
    DeviceBase::ScopeBaseFrame frame;
    frame.frameType = 2;
    frame.headWord = 0;
    frame.data = bytes;
    frame.errorCode = 0;
    emit onScopeDataBack(frame, kPacketSize);
}

void VFDUartScopeThread::atBoundary(PassResult& result)
{
    result.boundary = true;
    if (m_stopped)
        return;  // only the stop reply is awaited now
    if (getStopState()) {
        writeStopCommand(m_manager, m_station);
        result.stopSent = true;
        return;
    }
    if (writeHeartCommand(m_manager, m_station) == DeviceBase::ERR_OK)
        setAwaitingReply(true);
}

VFDUartScopeThread::PassResult VFDUartScopeThread::processRing(RingBufferModel& ring)
{
    PassResult result;
    ring.setDropUnit(packetSize());
    for (;;) {
        int n = ring.getPackSize();
        if (n <= 8)
            return result;
        int frameLength = 0;
        bool stopReply = false;
        if (ring.checkVfdCommand(ring.head(), frameLength, stopReply)) {
            char reply[64];
            ring.readBuffer(ring.head() + 1, frameLength - 1, reply, true);
            if (quint8(reply[1]) == kStart && frameLength > 6)
                m_tailed = quint8(reply[5]) == 1;
            if (stopReply) {
                result.stopReply = true;
                return result;
            }
            if (isAwaitingReply())
                explainBackCommand(reply, frameLength);
            continue;  // another reply may follow
        }
        if (n < packetSize())
            return result;
        if (m_tailed) {
            if (n <= kTailedPacketSize - 1)
                return result;
            QList<QByteArray> pieces;
            bool whole = false;
            ring.readFrameBuffer(ring.head(), pieces, whole);
            if (pieces.isEmpty()) {
                // No separator in a packet's worth of bytes: lost sync. Let
                // one byte go and look again.
                ring.setHeadPos(1);
                continue;
            }
            if (whole) {
                atBoundary(result);
                if (result.stopSent)
                    return result;
            }
            const int separator = ring.packetSeparator().size();
            for (const QByteArray& piece : qAsConst(pieces)) {
                if (piece.size() < kTailedPacketSize) {
                    // A packet cut by lost bytes or by a start mid-stream.
                    ++result.droppedPieces;
                    continue;
                }
                emitPacket(piece.mid(piece.size() - separator - kPacketSize, kPacketSize));
                ++result.packets;
            }
            return result;
        }
        if (n % kPacketSize == 0) {
            atBoundary(result);
            if (result.stopSent)
                return result;
        }
        const int packets = n / kPacketSize;
        QByteArray bytes(kPacketSize, '\0');
        for (int i = 0; i < packets; ++i) {
            ring.readBuffer(ring.head(), kPacketSize, bytes.data(), false);
            emitPacket(bytes);
            ++result.packets;
        }
        return result;
    }
}

void VFDUartScopeThread::stopStream(RingBufferModel& ring)
{
    // RTU frames are told apart by a silence of 3.5 characters: a stop
    // written right behind a heartbeat would run into it and both be lost.
    msleep(2);
    writeStopCommand(m_manager, m_station);
    QElapsedTimer timer;
    timer.start();
    char buffer[kReadSize];
    while (timer.elapsed() < kStopReplyWaitMs) {
        ulong length = sizeof(buffer);
        if (m_manager->readBytes(buffer, length) && length > 0) {
            ring.writeToBuffer(buffer, int(length));
            if (processRing(ring).stopReply)
                return;
        } else {
            msleep(1);
        }
    }
}

void VFDUartScopeThread::endStream(DeviceManager* manager)
{
    msleep(kEndDelayMs);
    manager->entryUartMode(getLowBaud(), false);
}

void VFDUartScopeThread::run()
{
    const DeviceManager::Ptr manager = DeviceManager::getInstance(getDeviceName());
    if (!manager)
        return;
    m_manager = manager.data();
    m_station = char(manager->getDeviceInfo().slaveAddress);
    resetStream();
    RingBufferModel ring;
    ring.setBufferSize(kRingSize);

    DeviceBase::CommandBaseFrame startFrame;
    writePreCommand(m_manager, startFrame, m_station);
    const qint64 startTime = QDateTime::currentMSecsSinceEpoch();
    qint64 lastStart = startTime;
    bool waiting = true;
    char buffer[kReadSize];
    for (;;) {
        if (isQuitRequested()) {
            // The drive keeps streaming at the high rate unless told.
            if (!m_stopped)
                stopStream(ring);
            break;
        }
        ulong length = sizeof(buffer);
        const bool got = m_manager->readBytes(buffer, length) && length > 0;
        if (m_stopped)
            break;
        if (!got) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (waiting && now - lastStart >= kStartRepeatMs) {
                if (now - startTime > kStartTimeoutMs)
                    break;
                m_manager->commandWrite(startFrame, true);
                lastStart = now;
            }
            msleep(1);
            continue;
        }
        ring.writeToBuffer(buffer, int(length));
        waiting = false;
        const PassResult pass = processRing(ring);
        if (pass.stopReply || pass.stopSent)
            break;
    }
    endStream(m_manager);
    m_manager = nullptr;
}

} // namespace TarselMonitor
