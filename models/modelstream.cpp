#include "modelstream.h"

#include "keytaggedcodec.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace ZELStudio {
namespace ModelStream {

void markCorrupt(QDataStream& stream)
{
    // QDataStream keeps the first error it was given.
    stream.setStatus(QDataStream::ReadCorruptData);
}

bool checkRange(QDataStream& stream, qint64 value, qint64 first, qint64 last)
{
    if (value >= first && value <= last)
        return true;
    markCorrupt(stream);
    return false;
}

void readStrings(QDataStream& stream, std::initializer_list<QString*> strings)
{
    auto next = strings.begin();
    auto* buffer = qobject_cast<QBuffer*>(stream.device());
    if (buffer && isOk(stream) && stream.version() >= QDataStream::Qt_4_0
        && stream.byteOrder() == QDataStream::BigEndian && !buffer->isTransactionStarted()
        && buffer->openMode().testFlag(QIODevice::ReadOnly)) {
        const QByteArray& data = buffer->data();
        const qint64 start = buffer->pos();
        qint64 at = start;
        const qint64 end = data.size();
        const uchar* bytes = reinterpret_cast<const uchar*>(data.constData());
        for (; next != strings.end(); ++next) {
            if (end - at < 4)
                break;
            const quint32 length = qFromBigEndian<quint32>(bytes + at);
            if (length == 0xffffffffu) {
                (*next)->clear();
                at += 4;
                continue;
            }
            if ((length & 1u) != 0 || qint64(length) > end - at - 4)
                break;
            if (length == 0) {
                **next = QString(QLatin1String(""));
            } else {
                const int units = int(length / 2);
                QString& text = **next;
                text.resize(units);
                qFromBigEndian<ushort>(bytes + at + 4, units, text.data());
            }
            at += 4 + qint64(length);
        }
        if (at != start)
            buffer->seek(at);
    }
    for (; next != strings.end(); ++next)
        stream >> **next;
}

void writeStrings(QDataStream& stream, std::initializer_list<const QString*> strings)
{
    auto* buffer = qobject_cast<QBuffer*>(stream.device());
    if (!buffer || stream.status() != QDataStream::Ok || stream.version() < QDataStream::Qt_4_0
        || stream.byteOrder() != QDataStream::BigEndian || buffer->isTransactionStarted()
        || !buffer->openMode().testFlag(QIODevice::WriteOnly) || buffer->pos() != buffer->size()) {
        for (const QString* text : strings)
            stream << *text;
        return;
    }
    qint64 added = 0;
    for (const QString* text : strings)
        added += 4 + 2 * qint64(text->size());
    QByteArray& data = buffer->buffer();
    const qint64 start = data.size();
    if (start + added > std::numeric_limits<int>::max()) {
        for (const QString* text : strings)
            stream << *text;
        return;
    }
    data.resize(int(start + added));
    uchar* at = reinterpret_cast<uchar*>(data.data()) + start;
    for (const QString* text : strings) {
        if (text->isNull()) {
            qToBigEndian<quint32>(0xffffffffu, at);
            at += 4;
            continue;
        }
        const int units = text->size();
        qToBigEndian<quint32>(quint32(2 * units), at);
        qToBigEndian<ushort>(text->utf16(), units, at + 4);
        at += 4 + 2 * units;
    }
    buffer->seek(start + added);
}

qint64 bytesLeft(const QDataStream& stream)
{
    const QIODevice* device = stream.device();
    if (!device || device->isSequential())
        return -1;
    return device->bytesAvailable();
}

bool countFits(QDataStream& stream, qint64 count, qint64 minElementBytes)
{
    if (count <= 0)
        return true;
    const qint64 left = bytesLeft(stream);
    if (left >= 0 && count * minElementBytes > left) {
        markCorrupt(stream);
        return false;
    }
    return true;
}

int readCount(QDataStream& stream, qint64 minElementBytes)
{
    qint32 count = 0;
    stream >> count;
    if (!isOk(stream) || count <= 0 || !countFits(stream, count, minElementBytes))
        return 0;
    return count;
}

namespace {
thread_local int nestingDepth = 0;
}

NestingGuard::NestingGuard(QDataStream& stream)
    : m_ok(++nestingDepth <= kMaxNesting)
{
    if (!m_ok)
        markCorrupt(stream);
}

NestingGuard::~NestingGuard()
{
    --nestingDepth;
}

} // namespace ModelStream

namespace KeyTagged {

QString stringTypeName()
{
    return QStringLiteral("STRING");
}

bool typeNamesMatch(const QString& own, const QString& read)
{
    return own.compare(read, Qt::CaseInsensitive) == 0;
}

void skipUnknownEntry(QDataStream& stream, const QString& typeNameRead)
{
    if (typeNamesMatch(stringTypeName(), typeNameRead)) {
        QString dropped;
        stream >> dropped;
    }
}

} // namespace KeyTagged
} // namespace ZELStudio
