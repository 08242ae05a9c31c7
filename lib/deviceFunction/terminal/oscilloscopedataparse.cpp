#include "oscilloscopedataparse.h"

#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"

#include <QtEndian>

#include <cstring>

namespace ZELStudio {

namespace {

const QByteArray kFrameHead("GET\r\n", 5);
const QByteArray kFrameTail("\r\n-->", 5);
const QByteArray kChannelMarker("\xAA\x90", 2);
const QByteArray kSampleMarker("\xAA\x80", 2);

constexpr int kEntryLength = 28;
constexpr int kNameOffset = 2;
constexpr int kNameLength = 16;
constexpr int kDescriptorLength = 10;
constexpr int kChannelHeaderLength = 12;  // after the AA 90 marker
constexpr int kSampleHeaderLength = 4;    // after the AA 80 marker
constexpr int kBlockTrailerLength = 2;    // after entries and after samples

// One known channel kind: the entry bytes with the name zeroed.
struct ChannelKind
{
    quint16 code;
    unsigned char descriptor[kDescriptorLength];
    const char* dataType;
    int byteLength;
    bool isSigned;
    double scale;
};

// The drive states its scales in single precision; these are those values
// widened exactly to double (2059.585, 7.583333 and 8947.8 as the drive has them).
const ChannelKind kKinds[] = {
    {0x000B, {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "INT64", 8, true, 1.0},
    {0x0069, {0x4C, 0x7C, 0x4C, 0x7C, 0, 0, 0, 0, 0x20, 0}, "INT16", 2, true, 2059.5849609375},
    {0x004A, {0x4C, 0x7C, 0x4C, 0x7C, 0, 0, 0, 0, 0x20, 0}, "INT32", 4, true, 2059.5849609375},
    {0x0069, {0x02, 0x1F, 0xEF, 0x41, 0, 0, 0, 0, 0x17, 0}, "INT16", 2, true, 7.583333492279053},
    {0x006A, {0x00, 0xE0, 0x70, 0x72, 0, 0, 0, 0, 0x22, 0}, "INT32", 4, true, 8947.7998046875},
    {0x0001, {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "UINT16", 2, false, 1.0},
    {0x0002, {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "UINT32", 4, false, 1.0},
    {0x0009, {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "INT16", 2, true, 1.0},
    {0x000A, {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "INT32", 4, true, 1.0},
};

QByteArray kindBytes(const ChannelKind& kind)
{
    QByteArray bytes(kEntryLength, '\0');
    qToLittleEndian<quint16>(kind.code, bytes.data());
    std::memcpy(bytes.data() + kNameOffset + kNameLength, kind.descriptor, kDescriptorLength);
    return bytes;
}

OSCChannelInfo channelOf(const QByteArray& entry)
{
    OSCChannelInfo channel;
    channel.name = QString::fromLatin1(entry.constData() + kNameOffset, kNameLength);
    QByteArray unnamed = entry;
    std::memset(unnamed.data() + kNameOffset, 0, kNameLength);
    for (const ChannelKind& kind : kKinds) {
        if (unnamed != kindBytes(kind))
            continue;
        channel.dataType = QLatin1String(kind.dataType);
        channel.byteLength = kind.byteLength;
        channel.isSigned = kind.isSigned;
        channel.scale = kind.scale;
        break;
    }
    return channel;
}

// Where the channel entries start: after the head, the marker and the
// packet header. The sample marker is looked for only from here on, so that
// header bytes never pass for it.
int entriesOffset()
{
    return kFrameHead.size() + kChannelMarker.size() + kChannelHeaderLength;
}

} // namespace

OscilloscopeDataParse::OscilloscopeDataParse(const QString& deviceName, QObject* parent)
    : QObject(parent), m_deviceName(deviceName)
{
}

void OscilloscopeDataParse::getFrameHeadAndFrameTail(QByteArray& head, QByteArray& tail)
{
    head = kFrameHead;
    tail = kFrameTail;
}

bool OscilloscopeDataParse::analyzeChannelInfo(const QByteArray& reply, const QByteArray& head, const QByteArray& tail)
{
    m_channels.clear();
    const int marker = reply.indexOf(kChannelMarker);
    if (marker < 0 || marker != head.size())
        return false;
    const QByteArray rest = reply.mid(marker + kChannelMarker.size() + kChannelHeaderLength);
    const int sampleMarker = rest.indexOf(kSampleMarker);
    const int length = sampleMarker >= 0 ? sampleMarker - kBlockTrailerLength
                                         : rest.size() - tail.size() - kBlockTrailerLength;
    if (length <= 0 || length % kEntryLength != 0)
        return false;
    for (int offset = 0, number = 1; offset < length; offset += kEntryLength, ++number)
        m_channels.insert(number, channelOf(rest.mid(offset, kEntryLength)));
    return !m_channels.isEmpty();
}

QStringList OscilloscopeDataParse::getChannelNames() const
{
    QStringList names;
    for (const OSCChannelInfo& channel : m_channels)
        names << QStringLiteral("\"%1\"").arg(channel.name);
    return names;
}

int OscilloscopeDataParse::getChannelByteLength() const
{
    int length = 0;
    for (const OSCChannelInfo& channel : m_channels)
        length += channel.byteLength;
    return length;
}

bool OscilloscopeDataParse::analyzeScopeDataInfo(const QByteArray& packet, const QByteArray& tail,
                                                 QByteArray& samples) const
{
    samples.clear();
    const int rowLength = getChannelByteLength();
    if (rowLength <= 0)
        return false;
    const int count = packet.size() - tail.size() - kSampleMarker.size() - kSampleHeaderLength - kBlockTrailerLength;
    if (count <= 0)
        return false;
    if (count % rowLength != 0)
        return false;
    samples = packet.mid(kSampleMarker.size() + kSampleHeaderLength, count);
    return true;
}

bool OscilloscopeDataParse::analyzeScopeData(const QByteArray& reply, QByteArray& samples)
{
    m_channelInfoPack = false;
    samples.clear();
    if (!reply.endsWith(kFrameTail))
        return false;
    if (reply.startsWith(kFrameHead)) {
        if (!analyzeChannelInfo(reply, kFrameHead, kFrameTail))
            return false;
        emit QSingleton<GlobalSignalManager>::getInstance()->sendOSCChannelInfoSignal(m_deviceName, m_channels);
        m_channelInfoPack = true;
        const int marker = reply.indexOf(kSampleMarker, entriesOffset());
        if (marker < 0)
            return true;
        return analyzeScopeDataInfo(reply.mid(marker), kFrameTail, samples);
    }
    if (reply.startsWith(kSampleMarker))
        return analyzeScopeDataInfo(reply, kFrameTail, samples);
    return false;
}

QString OscilloscopeDataParse::sampleText(const OSCChannelInfo& channel, const char* bytes)
{
    qint64 value = 0;
    quint64 unsignedValue = 0;
    const bool isSigned = channel.isSigned;
    if (isSigned) {
        if (channel.byteLength == 2)
            value = qFromLittleEndian<qint16>(bytes);
        else if (channel.byteLength == 8)
            value = qFromLittleEndian<qint64>(bytes);
        else
            value = qFromLittleEndian<qint32>(bytes);
    } else {
        for (int i = channel.byteLength - 1; i >= 0; --i)
            unsignedValue = (unsignedValue << 8) | quint8(bytes[i]);
    }
    if (channel.scale != 1.0) {
        const double raw = isSigned ? double(value) : double(unsignedValue);
        return QString::number(raw / channel.scale, 'f', channel.decimals);
    }
    return isSigned ? QString::number(value) : QString::number(unsignedValue);
}

bool OscilloscopeDataParse::scopeDataToString(const QByteArray& samples, QString& text) const
{
    text.clear();
    const int rowLength = getChannelByteLength();
    if (rowLength <= 0)
        return false;
    const int rows = samples.size() / rowLength;
    QString body;
    for (int row = 0; row < rows; ++row) {
        const char* cursor = samples.constData() + row * rowLength;
        QStringList values;
        for (const OSCChannelInfo& channel : m_channels) {
            values << sampleText(channel, cursor);
            cursor += channel.byteLength;
        }
        if (!body.isEmpty())
            body += QLatin1String("\r\n");
        body += values.join(QLatin1Char(','));
    }
    if (body.isEmpty())
        return false;
    text = QString::number(rows) + QLatin1String("\r\n") + getChannelNames().join(QLatin1Char(','))
           + QLatin1String("\r\n") + body;
    return true;
}

bool OscilloscopeDataParse::failText(QString& text) const
{
    text = QString::fromLatin1(kFrameTail);
    return false;
}

bool OscilloscopeDataParse::analyzeScopeData(const QByteArray& reply, QString& text)
{
    m_channelInfoPack = false;
    text.clear();
    if (!reply.endsWith(kFrameTail))
        return failText(text);
    const bool channelReply = reply.startsWith(kFrameHead);
    QByteArray samples;
    QString body;
    if (channelReply) {
        if (!analyzeChannelInfo(reply, kFrameHead, kFrameTail))
            return failText(text);
        m_channelInfoPack = true;
        const int marker = reply.indexOf(kSampleMarker, entriesOffset());
        if (marker < 0)
            body = getChannelNames().join(QLatin1Char(','));
        else if (!analyzeScopeDataInfo(reply.mid(marker), kFrameTail, samples))
            return failText(text);
    } else if (reply.startsWith(kSampleMarker)) {
        if (!analyzeScopeDataInfo(reply, kFrameTail, samples))
            return failText(text);
    } else {
        return failText(text);
    }
    if (body.isEmpty() && !scopeDataToString(samples, body))
        return failText(text);
    text = QLatin1String("\r\n") + (channelReply ? QString::fromLatin1(kFrameHead) : QString()) + body
           + QString::fromLatin1(kFrameTail);
    return true;
}

} // namespace ZELStudio
