#include "scopestreambuffer.h"

#include <cstring>

namespace TarselMonitor {

namespace {
const QByteArray kFrameMark("\xA5\xA5", 2);
const QByteArray kPrompt("\r\n-->");

quint32 readLe32(const QByteArray& bytes, int at)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData() + at);
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}
} // namespace

ScopeStreamBuffer::ScopeStreamBuffer(DeviceBase::PROTOCOLTYPE protocol)
    : m_protocol(protocol)
{
    m_bytes.reserve(kCapacity);
}

bool ScopeStreamBuffer::append(const char* bytes, int count)
{
    if (count <= 0)
        return true;
    if (count > kCapacity) {
        m_dropped += m_bytes.size() + count;
        m_bytes.clear();
        return false;
    }
    if (m_bytes.size() + count > kCapacity) {
        // What is held never completed a frame in a whole buffer's worth of
        // bytes: it cannot be one. Start again from the new bytes.
        m_dropped += m_bytes.size();
        m_bytes.clear();
    }
    m_bytes.append(bytes, count);
    return true;
}

bool ScopeStreamBuffer::takeFrame(DeviceBase::ScopeBaseFrame& frame)
{
    switch (m_protocol) {
    case DeviceBase::UDAP_TCP:
    case DeviceBase::UDAP_UDP:
    case DeviceBase::MODBUS_TCP:
        return takeFramed(frame);
    case DeviceBase::MODBUS_ASCII:
        return takeText(frame);
    default:
        // No scope framing is known for this link: nothing is ever cut.
        return false;
    }
}

int ScopeStreamBuffer::completeFrameAt(int at) const
{
    if (m_bytes.size() - at < 11)
        return 0;
    const quint32 length = readLe32(m_bytes, at + 7);
    if (length > quint32(kCapacity - kFrameOverhead))
        return -1;
    const int total = int(length) + kFrameOverhead;
    if (m_bytes.size() - at < total)
        return 0;
    if (m_bytes.at(at + total - 2) != '\xA5' || m_bytes.at(at + total - 1) != '\xA5')
        return -1;
    return total;
}

bool ScopeStreamBuffer::takeFramed(DeviceBase::ScopeBaseFrame& frame)
{
    for (;;) {
        const int start = m_bytes.indexOf(kFrameMark);
        if (start < 0) {
            // Keep a trailing A5: it may be the first half of a mark.
            drop(m_bytes.endsWith('\xA5') ? m_bytes.size() - 1 : m_bytes.size());
            return false;
        }
        drop(start);
        int total = completeFrameAt(0);
        if (total < 0) {
            drop(1);  // not a frame start after all; its second A5 may be one
            continue;
        }
        if (total == 0) {
            // Still incomplete. A false start (the tail of a lost frame next
            // to a head, say) must not hold back a whole frame behind it.
            int later = m_bytes.indexOf(kFrameMark, 1);
            while (later > 0 && completeFrameAt(later) <= 0)
                later = m_bytes.indexOf(kFrameMark, later + 1);
            if (later <= 0)
                return false;
            drop(later);
            total = completeFrameAt(0);
        }
        if (total < kMinFrame) {
            drop(total);  // no head word: nothing to decode
            continue;
        }
        const QByteArray payload = m_bytes.mid(11, total - kFrameOverhead);
        m_bytes.remove(0, total);
        fill(frame, payload);
        return true;
    }
}

bool ScopeStreamBuffer::takeText(DeviceBase::ScopeBaseFrame& frame)
{
    for (;;) {
        const int end = m_bytes.indexOf(kPrompt);
        if (end < 0)
            return false;
        const int total = end + kPrompt.size();
        if (total < kPrompt.size() + 2) {
            drop(total);
            continue;
        }
        const QByteArray payload = m_bytes.left(total);
        m_bytes.remove(0, total);
        fill(frame, payload);
        return true;
    }
}

void ScopeStreamBuffer::fill(DeviceBase::ScopeBaseFrame& frame, const QByteArray& payload)
{
    frame.frameType = 1;
    frame.headWord = int16_t(quint16(uchar(payload.at(0)) | (uchar(payload.at(1)) << 8)));
    frame.data = payload.mid(2);
}

void ScopeStreamBuffer::drop(int count)
{
    if (count <= 0)
        return;
    m_dropped += count;
    m_bytes.remove(0, count);
}

} // namespace TarselMonitor
