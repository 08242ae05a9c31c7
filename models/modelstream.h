#pragma once

// Stream helpers shared by every model type.
//
// Model objects write themselves to a QDataStream with Qt's own primitive
// forms and qint32 counts; no object carries a version of its own. The
// owner of a stream (the project store, the tests) chooses the stream
// version; the model never sets one.
//
// Readers never trust the stream: a count that cannot fit into the bytes
// that are left marks the stream as corrupt before anything is allocated,
// and every loop stops as soon as the stream's status is no longer Ok.
// A caller therefore learns of a truncated or damaged stream from
// QDataStream::status() and must drop the object it read into.

#include <QDataStream>
#include <QString>

#include <initializer_list>
#include <memory>

namespace ZELStudio {
namespace ModelStream {

inline bool isOk(const QDataStream& stream)
{
    return stream.status() == QDataStream::Ok;
}

// Marks the stream as holding damaged data; the first error stays.
void markCorrupt(QDataStream& stream);

// Checks an enumerated value read from the stream (a kind, a mode, a
// flag): a value outside [first, last] is damage, not a new kind, and marks
// the stream corrupt. Returns whether the value is in range.
bool checkRange(QDataStream& stream, qint64 value, qint64 first, qint64 last);

// Bytes that are still to be read, or -1 when the device cannot tell
// (a sequential device, or a stream without a device).
qint64 bytesLeft(const QDataStream& stream);

// Reads consecutive QStrings exactly as `stream >> *string` does, one
// after the other. From a stream over a byte array the texts are taken
// straight from its memory and the device moves once; from any other
// device, and from the first text that would fail (past the end, an odd
// length), Qt's own reader takes over, with its status and results.
void readStrings(QDataStream& stream, std::initializer_list<QString*> strings);

// Writes consecutive QStrings exactly as `stream << *string` does. Into a
// byte array that the stream appends to, the texts go straight into its
// memory in one step; into any other device through Qt's own writer.
void writeStrings(QDataStream& stream, std::initializer_list<const QString*> strings);

// The least number of bytes of one stream element: every element form
// starts with at least a qint32 or a QString length.
constexpr qint64 kMinElementBytes = 4;

// Reads a qint32 count. A count of zero or less gives 0 (nothing more is
// read). A count whose elements, each at least minElementBytes long,
// cannot fit into the bytes left marks the stream corrupt and gives 0.
int readCount(QDataStream& stream, qint64 minElementBytes = kMinElementBytes);

// Checks a count already read: false, with the stream marked corrupt, when
// its elements cannot fit into the bytes left. Counts of zero or less fit.
bool countFits(QDataStream& stream, qint64 count, qint64 minElementBytes = kMinElementBytes);

inline void writeCount(QDataStream& stream, qsizetype count)
{
    stream << static_cast<qint32>(count);
}

// A sequence of held objects: count, then each element's own form.
template <class Container>
void writeSequence(QDataStream& stream, const Container& container)
{
    writeCount(stream, static_cast<qsizetype>(container.size()));
    for (const auto& element : container)
        stream << *element;
}

// Reads a sequence of held objects, appending each new element after the
// ones already held. An element whose reading fails is not appended.
template <class T, class Container>
void readSequence(QDataStream& stream, Container& container,
                  qint64 minElementBytes = kMinElementBytes)
{
    const int count = readCount(stream, minElementBytes);
    for (int i = 0; i < count && isOk(stream); ++i) {
        auto element = std::make_shared<T>();
        stream >> *element;
        if (!isOk(stream))
            break;
        container.push_back(element);
    }
}

// A sequence of values held by value (value elements, file names).
template <class Container>
void writeValues(QDataStream& stream, const Container& container)
{
    writeCount(stream, static_cast<qsizetype>(container.size()));
    for (const auto& value : container)
        stream << value;
}

template <class T, class Container>
void readValues(QDataStream& stream, Container& container,
                qint64 minElementBytes = kMinElementBytes)
{
    const int count = readCount(stream, minElementBytes);
    for (int i = 0; i < count && isOk(stream); ++i) {
        T value;
        stream >> value;
        if (!isOk(stream))
            break;
        container.push_back(value);
    }
}

// Guards the readers of types that nest into themselves (sections,
// process-data values, attached devices, folders): a damaged stream could
// otherwise nest deep enough to exhaust the stack. Past kMaxNesting levels
// the stream is marked corrupt and the reader must stop.
class NestingGuard
{
public:
    explicit NestingGuard(QDataStream& stream);
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

    // False when the nesting is too deep; the stream is then corrupt.
    bool ok() const { return m_ok; }

    static constexpr int kMaxNesting = 256;

private:
    bool m_ok;
};

// A single held object that must exist when written.
template <class T>
void writeHeld(QDataStream& stream, const std::shared_ptr<T>& held)
{
    Q_ASSERT(held);
    if (held)
        stream << *held;
    else
        stream << T();
}

// Reads into the held object, making a default one first when the
// pointer is empty.
template <class T>
void readIntoHeld(QDataStream& stream, std::shared_ptr<T>& held)
{
    if (!held)
        held = std::make_shared<T>();
    stream >> *held;
}

} // namespace ModelStream
} // namespace ZELStudio
