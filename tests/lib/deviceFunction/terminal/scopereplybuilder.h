#pragma once

// Builds the replies a text-command drive gives to its scope read command
// "get": channel replies (with or without their sample packet) and sample
// replies, and the broken variants a decoder has to refuse.

#include <QByteArray>
#include <QtEndian>
#include <QVector>

namespace VelmoraTest {

class ScopeReplyBuilder
{
public:
    // Kind rows of the drive's channel table, by their code and descriptor.
    enum Kind { Int64, Int16Current, Int32Current, Int16Speed, Int32Position, UInt16, UInt32, Int16, Int32, Unknown };

    ScopeReplyBuilder& addChannel(Kind kind, const QByteArray& name)
    {
        QByteArray entry(28, '\0');
        qToLittleEndian<quint16>(code(kind), entry.data());
        const QByteArray padded = name.left(16);
        std::copy(padded.begin(), padded.end(), entry.begin() + 2);
        const QByteArray descriptor = QByteArray::fromHex(descriptorHex(kind));
        std::copy(descriptor.begin(), descriptor.end(), entry.begin() + 18);
        m_entries += entry;
        return *this;
    }
    ScopeReplyBuilder& addRawEntryBytes(const QByteArray& bytes)
    {
        m_entries += bytes;
        return *this;
    }
    ScopeReplyBuilder& setSamples(const QByteArray& rows)
    {
        m_samples = rows;
        return *this;
    }

    static QByteArray head() { return QByteArray("GET\r\n"); }
    static QByteArray tail() { return QByteArray("\r\n-->"); }

    // AA 80, 4 header bytes, the rows, 2 trailing bytes, the prompt.
    QByteArray samplePacket() const
    {
        return QByteArray::fromHex("AA8001020304") + m_samples + QByteArray::fromHex("0506") + tail();
    }
    QByteArray channelPacket() const
    {
        return QByteArray::fromHex("AA90") + QByteArray(12, '\x11') + m_entries + QByteArray::fromHex("0708");
    }
    QByteArray channelReply(bool withSamples = true) const
    {
        return head() + channelPacket() + (withSamples ? samplePacket() : tail());
    }
    QByteArray sampleReply() const { return samplePacket(); }

private:
    static quint16 code(Kind kind)
    {
        static const quint16 codes[] = {0x000B, 0x0069, 0x004A, 0x0069, 0x006A, 0x0001, 0x0002, 0x0009, 0x000A, 0x0009};
        return codes[kind];
    }
    static QByteArray descriptorHex(Kind kind)
    {
        switch (kind) {
        case Int16Current:
        case Int32Current:
            return "4C7C4C7C000000002000";
        case Int16Speed:
            return "021FEF41000000001700";
        case Int32Position:
            return "00E07072000000002200";
        case Unknown:
            return "02000000000000000000";
        default:
            return "01000000000000000000";
        }
    }

    QByteArray m_entries;
    QByteArray m_samples;
};

} // namespace VelmoraTest
