#pragma once

// The bytes a device pushes on its TCP scope connection, held across reads
// and cut into frames by their own length field. The buffer is bounded: a
// frame that cannot fit, or bytes that are no frame, are skipped up to the
// next frame start, and whatever follows a cut frame is kept for the next
// one, so neither a split nor a merged frame is lost.

#include "devicebase.h"

#include <QByteArray>

namespace TarselMonitor {

class ScopeStreamBuffer
{
public:
    // The frame buffer of one connection, also the longest accepted read.
    static constexpr int kCapacity = 14336;
    // A5 A5, four header bytes, one header byte, the 32-bit length, A5 A5.
    static constexpr int kFrameOverhead = 13;
    // A frame must carry at least the head word.
    static constexpr int kMinFrame = kFrameOverhead + 2;

    explicit ScopeStreamBuffer(DeviceBase::PROTOCOLTYPE protocol = DeviceBase::UDAP_TCP);

    void setProtocol(DeviceBase::PROTOCOLTYPE protocol) { m_protocol = protocol; }
    DeviceBase::PROTOCOLTYPE protocol() const { return m_protocol; }

    // Appends one read. A read longer than kCapacity is refused (false) and
    // the bytes held are discarded, as the stream has lost its place.
    bool append(const char* bytes, int count);
    // Cuts the oldest complete frame into frame (headWord from the first two
    // payload bytes, data the rest); false when none is complete yet.
    bool takeFrame(DeviceBase::ScopeBaseFrame& frame);

    int held() const { return m_bytes.size(); }
    int droppedBytes() const { return m_dropped; }
    void clear() { m_bytes.clear(); }

private:
    bool takeFramed(DeviceBase::ScopeBaseFrame& frame);
    // Length of the whole frame starting at at; 0 while incomplete, -1 when
    // the bytes there are no frame.
    int completeFrameAt(int at) const;
    bool takeText(DeviceBase::ScopeBaseFrame& frame);
    void drop(int count);
    static void fill(DeviceBase::ScopeBaseFrame& frame, const QByteArray& payload);

    DeviceBase::PROTOCOLTYPE m_protocol;
    QByteArray m_bytes;
    int m_dropped = 0;
};

} // namespace TarselMonitor
