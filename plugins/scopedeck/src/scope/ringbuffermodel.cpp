#include "ringbuffermodel.h"

#include "devicebase.h"
#include "log.h"

#include <cstdlib>
#include <cstring>

namespace TarselMonitor {

RingBufferModel::RingBufferModel(QObject* parent)
    : QObject(parent)
{
}

RingBufferModel::~RingBufferModel()
{
    std::free(m_buffer);
}

void RingBufferModel::setBufferSize(unsigned long long capacity)
{
    if (m_buffer || capacity == 0)
        return;
    m_capacity = capacity;
}

bool RingBufferModel::ensureStorage()
{
    if (!m_buffer)
        m_buffer = static_cast<unsigned char*>(std::malloc(size_t(m_capacity)));
    return m_buffer != nullptr;
}

void RingBufferModel::setHead(int head)
{
    m_head = head;
    const long long cap = (long long)m_capacity;
    const long long n = m_tail >= m_head ? m_tail - m_head + 1 : m_tail + cap + 1 - m_head;
    m_count = n == cap ? 0 : int(n);
}

void RingBufferModel::setTail(int tail)
{
    m_tail = tail;
    setHead(m_head);
}

uchar RingBufferModel::at(int position, int offset) const
{
    return m_buffer[(unsigned long long)(position + offset) % m_capacity];
}

QByteArray RingBufferModel::copy(int position, int count) const
{
    QByteArray out(count, '\0');
    const int cap = int(m_capacity);
    const int start = ((position % cap) + cap) % cap;
    const int first = qMin(count, cap - start);
    std::memcpy(out.data(), m_buffer + start, size_t(first));
    if (count > first)
        std::memcpy(out.data() + first, m_buffer, size_t(count - first));
    return out;
}

void RingBufferModel::advance(int count)
{
    count = qBound(0, count, m_count);
    m_head = int((unsigned long long)(m_head + count) % m_capacity);
    m_count -= count;
}

bool RingBufferModel::writeToBuffer(const char* source, const int& count)
{
    const int cap = int(m_capacity);
    if (count <= 0 || count > cap || !ensureStorage())
        return false;
    const int room = cap - m_count;
    if (count > room) {
        // Unread bytes are never overwritten in place: whole packets go,
        // so what stays still starts at a packet boundary.
        int drop = ((count - room + m_dropUnit - 1) / m_dropUnit) * m_dropUnit;
        drop = qMin(drop, m_count);
        advance(drop);
        m_dropped += drop;
        ZELLogger::writeLogInfo(2, tr("Scope data buffer overflow, %1 bytes dropped").arg(drop), false);
        if (count > cap - m_count) {
            advance(count - (cap - m_count));
        }
    }
    const int start = (m_tail + 1) % cap;
    const int first = qMin(count, cap - start);
    std::memcpy(m_buffer + start, source, size_t(first));
    if (count > first)
        std::memcpy(m_buffer, source + first, size_t(count - first));
    m_tail = (start + count - 1) % cap;
    m_count += count;
    return true;
}

bool RingBufferModel::readBuffer(const int& position, const int& count, char* target, bool skipOne)
{
    if (!m_buffer || count < 0 || count + (skipOne ? 1 : 0) > m_count)
        return false;
    const QByteArray bytes = copy(position, count);
    std::memcpy(target, bytes.constData(), size_t(count));
    advance(count + (skipOne ? 1 : 0));
    return true;
}

void RingBufferModel::setHeadPos(const int& count)
{
    advance(count);
}

bool RingBufferModel::checkVfdCommand(const int& position, int& frameLength, bool& isStopReply) const
{
    if (!m_buffer || m_count < 1)
        return false;
    const int length = at(position, 0);
    if (length < kMinReplyLength || length > kMaxReplyLength)
        return false;
    // The whole reply must be here before its checksum says anything.
    const int available = m_count - (position - m_head + int(m_capacity)) % int(m_capacity);
    if (available < length + 1)
        return false;
    const QByteArray reply = copy(position, length + 1);
    const auto* b = reinterpret_cast<const uchar*>(reply.constData());
    if (!DeviceBase::check_crc_rtu(b + 1, length - 2, b[length], b[length - 1]))
        return false;
    frameLength = length + 1;
    isStopReply = b[2] == 0x72;
    return true;
}

bool RingBufferModel::readFrameBuffer(const int& position, QList<QByteArray>& pieces, bool& whole)
{
    whole = false;
    if (!m_buffer)
        return false;
    const QByteArray unread = copy(position, m_count);
    int start = 0;
    int hit = unread.indexOf(m_separator);
    while (hit >= 0) {
        const int end = hit + m_separator.size();
        pieces.append(unread.mid(start, end - start));
        start = end;
        hit = unread.indexOf(m_separator, start);
    }
    advance(start);
    whole = start == unread.size();
    return true;
}

} // namespace TarselMonitor
