#pragma once

// Small helpers shared by the model tests: every stream here uses the
// version the project store uses.

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>
#include <QtTest>

namespace ModelTest {

inline void prepare(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_5_15);
}

template <class T>
QByteArray bytesOf(const T& object)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    prepare(stream);
    stream << object;
    return bytes;
}

// Reads `bytes` into `object`; returns the stream's status and, through
// `consumed`, how many bytes were read.
template <class T>
QDataStream::Status readInto(const QByteArray& bytes, T& object, qint64* consumed = nullptr)
{
    QDataStream stream(bytes);
    prepare(stream);
    stream >> object;
    if (consumed)
        *consumed = stream.device()->pos();
    return stream.status();
}

inline QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Builds a stream by hand, field by field.
class StreamBuilder
{
public:
    StreamBuilder()
        : m_stream(&m_bytes, QIODevice::WriteOnly)
    {
        prepare(m_stream);
    }
    StreamBuilder& i32(qint32 v)
    {
        m_stream << v;
        return *this;
    }
    StreamBuilder& text(const QString& s)
    {
        m_stream << s;
        return *this;
    }
    StreamBuilder& raw(const QByteArray& b)
    {
        m_stream.writeRawData(b.constData(), b.size());
        return *this;
    }
    template <class T>
    StreamBuilder& object(const T& o)
    {
        m_stream << o;
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    QDataStream m_stream;
};

} // namespace ModelTest
