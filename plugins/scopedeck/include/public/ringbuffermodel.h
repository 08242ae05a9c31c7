#pragma once

// The byte ring between the serial reads of a converter's scope stream and
// the cutting of its packets and command replies. It counts its unread bytes
// explicitly, so a full ring is full, not empty; when a write would overrun
// unread bytes the oldest whole packets are dropped (and logged) to make room.

#include <QByteArray>
#include <QList>
#include <QObject>

namespace TarselMonitor {

class RingBufferModel : public QObject
{
    Q_OBJECT
public:
    static constexpr unsigned long long kDefaultCapacity = 10240;
    // Length byte limits of a command reply.
    static constexpr int kMinReplyLength = 5;
    static constexpr int kMaxReplyLength = 34;

    explicit RingBufferModel(QObject* parent = nullptr);
    ~RingBufferModel() override;

    void setBufferSize(unsigned long long capacity);
    unsigned long long bufferSize() const { return m_capacity; }
    // The unit dropped when room must be made (a packet of the stream).
    void setDropUnit(int bytes) { m_dropUnit = qMax(1, bytes); }
    int droppedBytes() const { return m_dropped; }

    int head() const { return m_head; }
    void setHead(int head);
    int tail() const { return m_tail; }
    void setTail(int tail);

    // Appends count bytes behind the tail; false for count <= 0 or more than
    // the capacity (nothing changes then).
    bool writeToBuffer(const char* source, const int& count);
    // Copies count bytes from position (the head, or the head plus one when
    // skipOne), then consumes them (and the skipped one); false when fewer
    // bytes are unread.
    bool readBuffer(const int& position, const int& count, char* target, bool skipOne);
    int getPackSize() const { return m_count; }
    // Consumes count bytes (at most the unread ones).
    void setHeadPos(const int& count);
    // A whole command reply with a good checksum starts at position.
    bool checkVfdCommand(const int& position, int& frameLength, bool& isStopReply) const;
    // Cuts the unread bytes after each packet separator (separator kept at
    // the end of its piece); bytes after the last separator stay unread.
    bool readFrameBuffer(const int& position, QList<QByteArray>& pieces, bool& whole);

    QByteArray packetSeparator() const { return m_separator; }
    // The byte at offset from position (wrapping); position must hold data.
    uchar at(int position, int offset) const;

private:
    bool ensureStorage();
    void advance(int count);
    QByteArray copy(int position, int count) const;

    int m_head = 0;
    int m_tail = -1;
    unsigned char* m_buffer = nullptr;
    unsigned long long m_capacity = kDefaultCapacity;
    QByteArray m_separator{"\xFF\x77\xAA\x55", 4};
    int m_count = 0;
    int m_dropUnit = 1;
    int m_dropped = 0;
};

} // namespace TarselMonitor
