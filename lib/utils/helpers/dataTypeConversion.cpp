#include "dataTypeConversion.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace ZELStudio {

namespace {

enum class Decoding { None, Unsigned64, Signed8, Signed16, Signed32, Signed64 };

struct TypeInfo
{
    const char* name;
    int size;
    int bits;
    qint64 minimum;
    qint64 maximum;
    Decoding decoding;
};

constexpr qint64 kI64Min = std::numeric_limits<qint64>::min();
constexpr qint64 kI64Max = std::numeric_limits<qint64>::max();
constexpr qint64 kI32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kI32Max = std::numeric_limits<qint32>::max();
constexpr qint64 kU32Max = std::numeric_limits<quint32>::max();

// Ranges are signed 64-bit pairs: unsigned 64-bit names end at 2^63-1.
constexpr TypeInfo kTypes[] = {
    {"std:BIT", 1, 1, 0, 0, Decoding::Unsigned64},
    {"std:BOOL", 1, 1, 0, 0, Decoding::Unsigned64},
    {"BIT", 1, 0, 0, 1, Decoding::None},
    {"std:BYTE", 1, 8, 0, 255, Decoding::Signed8},
    {"std:SINT", 1, 8, -128, 127, Decoding::Signed8},
    {"std:USINT", 1, 8, 0, 255, Decoding::Unsigned64},
    {"UINT8", 1, 0, 0, 255, Decoding::None},
    {"INT8", 1, 0, -128, 127, Decoding::None},
    {"std:INT", 2, 16, -32768, 32767, Decoding::Signed16},
    {"std:UINT", 2, 16, 0, 65535, Decoding::Unsigned64},
    {"std:WORD", 2, 16, 0, 65535, Decoding::Unsigned64},
    {"INT16", 2, 0, -32768, 32767, Decoding::None},
    {"UINT16", 2, 0, 0, 65535, Decoding::None},
    {"std:DINT", 4, 32, kI32Min, kI32Max, Decoding::Signed32},
    {"std:UDINT", 4, 32, 0, kU32Max, Decoding::Unsigned64},
    {"std:DWORD", 4, 32, 0, kU32Max, Decoding::Unsigned64},
    {"std:REAL", 4, 32, 0, 0, Decoding::Signed32},
    {"INT32", 4, 0, kI32Min, kI32Max, Decoding::None},
    {"UINT32", 4, 0, 0, kU32Max, Decoding::None},
    {"FLOAT", 4, 0, 0, 0, Decoding::None},
    {"std:LINT", 8, 64, kI64Min, kI64Max, Decoding::Signed64},
    {"std:ULINT", 8, 64, 0, kI64Max, Decoding::Unsigned64},
    {"std:LWORD", 8, 64, 0, kI64Max, Decoding::Signed64},
    {"std:LREAL", 8, 64, 0, kI64Max, Decoding::Signed64},
    {"INT64", 8, 0, kI64Min, kI64Max, Decoding::None},
    {"UINT64", 8, 0, 0, kI64Max, Decoding::None},
    {"DOUBLE", 8, 0, 0, 0, Decoding::None},
};

constexpr TypeInfo kUnknownType = {"", 1, 0, 0, 0, Decoding::None};

const TypeInfo& lookup(const QString& type)
{
    for (const TypeInfo& info : kTypes)
        if (type.compare(QLatin1String(info.name), Qt::CaseInsensitive) == 0)
            return info;
    return kUnknownType;
}

int decodingWidth(Decoding decoding)
{
    switch (decoding) {
    case Decoding::Signed8:
        return 1;
    case Decoding::Signed16:
        return 2;
    case Decoding::Signed32:
        return 4;
    case Decoding::Unsigned64:
    case Decoding::Signed64:
        return 8;
    case Decoding::None:
        break;
    }
    return 0;
}

// Little-endian copy of up to width bytes into a zeroed 64-bit buffer.
quint64 lowBytes(const QByteArray& bytes, int width)
{
    quint64 value = 0;
    const int count = qMin(bytes.size(), width);
    for (int i = 0; i < count; ++i)
        value |= static_cast<quint64>(static_cast<quint8>(bytes[i])) << (8 * i);
    return value;
}

qlonglong signExtend(quint64 raw, int width)
{
    switch (width) {
    case 1:
        return static_cast<qint8>(static_cast<quint8>(raw));
    case 2:
        return static_cast<qint16>(static_cast<quint16>(raw));
    case 4:
        return static_cast<qint32>(static_cast<quint32>(raw));
    default:
        return static_cast<qint64>(raw);
    }
}

bool holdsUnsigned(const QVariant& value)
{
    return value.userType() == QMetaType::ULongLong;
}

// Floating values are truncated towards zero (QVariant would round them);
// values beyond the 64-bit range are clamped, NaN reads as 0.
qlonglong toSigned64(const QVariant& value)
{
    const int type = value.userType();
    if (type != QMetaType::Double && type != QMetaType::Float)
        return value.toLongLong();
    const double d = value.toDouble();
    if (std::isnan(d))
        return 0;
    if (d >= 9223372036854775807.0)
        return std::numeric_limits<qlonglong>::max();
    if (d <= -9223372036854775808.0)
        return std::numeric_limits<qlonglong>::min();
    return static_cast<qlonglong>(d);
}

} // namespace

int getDataTypeByteSize(const QString& type)
{
    return lookup(type).size;
}

int getDataTypeBitCount(const QString& type)
{
    return lookup(type).bits;
}

std::pair<qint64, qint64> getValueRangeByteDataType(const QString& type)
{
    const TypeInfo& info = lookup(type);
    return {info.minimum, info.maximum};
}

int getDataTypeByteSizeByStringDescribe(const QString& letter)
{
    const QString upper = letter.toUpper();
    if (upper == QLatin1String("B"))
        return 1;
    if (upper == QLatin1String("W"))
        return 2;
    if (upper == QLatin1String("D"))
        return 4;
    if (upper == QLatin1String("L"))
        return 8;
    return 1;
}

QString getDataTypeStringDescribe(int bits)
{
    switch (bits) {
    case 1:
        return QStringLiteral("X");
    case 8:
        return QStringLiteral("B");
    case 16:
        return QStringLiteral("W");
    case 32:
        return QStringLiteral("D");
    case 64:
        return QStringLiteral("L");
    default:
        return QString();
    }
}

QVariant byteArrayToValue(const QByteArray& bytes, const QString& type, bool& ok)
{
    ok = false;
    const TypeInfo& info = lookup(type);
    if (info.decoding == Decoding::None)
        return QVariant(qlonglong(0));
    // Callers pass exactly the type's bytes; more would be read as another value.
    if (bytes.size() > info.size)
        return QVariant(qlonglong(0));
    const int width = decodingWidth(info.decoding);
    const quint64 raw = lowBytes(bytes, width);
    ok = true;
    if (info.decoding == Decoding::Unsigned64)
        return QVariant(qulonglong(raw));
    return QVariant(signExtend(raw, width));
}

QVariant byteArrayToValue(const QByteArray& bytes, int size, bool& ok)
{
    ok = false;
    if (size != 8 && size != 4 && size != 2 && size != 1)
        return QVariant(qlonglong(0));
    if (bytes.size() > size)
        return QVariant(qlonglong(0));
    ok = true;
    return QVariant(signExtend(lowBytes(bytes, size), size));
}

QVariant strValueToIntValue(const QString& text, const QString& type, bool& ok)
{
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const int base = hex ? 16 : 10;
    const QString digits = hex ? text.mid(2) : text;
    ok = false;
    if (type.compare(QLatin1String("UINT64"), Qt::CaseInsensitive) == 0) {
        const qulonglong value = digits.toULongLong(&ok, base);
        return QVariant(ok ? value : qulonglong(0));
    }
    const qlonglong value = digits.toLongLong(&ok, base);
    return QVariant(ok ? value : qlonglong(0));
}

bool isValueInRange(const QVariant& value, const QVariant& minimum, const QVariant& maximum)
{
    if (holdsUnsigned(value)) {
        const qulonglong v = value.toULongLong();
        return minimum.toULongLong() <= v && v <= maximum.toULongLong();
    }
    const qlonglong v = toSigned64(value);
    return toSigned64(minimum) <= v && v <= toSigned64(maximum);
}

bool isValueEqual(const QVariant& a, const QVariant& b)
{
    if (holdsUnsigned(a))
        return a.toULongLong() == b.toULongLong();
    return toSigned64(a) == toSigned64(b);
}

int isValueCompare(const QVariant& a, const QVariant& b)
{
    if (holdsUnsigned(a)) {
        const qulonglong x = a.toULongLong();
        const qulonglong y = b.toULongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.userType() == QMetaType::Double) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        const double difference = std::fabs(x - y);
        const double magnitude = std::max(std::fabs(x), std::fabs(y));
        const double tolerance = magnitude > 1.0 ? 1e-15 * magnitude : 1e-15;
        if (difference <= tolerance)
            return 0;
        return x > y ? 1 : -1;
    }
    const qlonglong x = toSigned64(a);
    const qlonglong y = toSigned64(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int compareHexValue(QString a, QString b)
{
    bool ok = false;
    quint64 x = a.mid(3).toULongLong(&ok, 16);
    if (!ok)
        x = 0;
    quint64 y = b.mid(3).toULongLong(&ok, 16);
    if (!ok)
        y = 0;
    const quint16 low1 = static_cast<quint16>(x & 0xFFFF);
    const quint16 low2 = static_cast<quint16>(y & 0xFFFF);
    return low1 > low2 ? 1 : (low1 < low2 ? -1 : 0);
}

bool isLittleEndian1()
{
    return true;
}

void EndianSwap(char* data, int length)
{
    if (!data || length <= 0)
        return;
    std::reverse(data, data + length);
}

QString EndianSwap(const QString& hex)
{
    QByteArray bytes = HexStringToByteArray(hex);
    std::reverse(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex()).toUpper();
}

QByteArray HexStringToByteArray(const QString& text)
{
    QByteArray result;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() > 1) {
        for (const QString& part : parts) {
            if (part.isEmpty())
                continue;
            bool ok = false;
            const qulonglong value = part.toULongLong(&ok, 16);
            if (ok)
                result.append(static_cast<char>(value & 0xFF));
        }
        return result;
    }
    int end = text.size();
    while (end > 0) {
        const int start = qMax(0, end - 2);
        bool ok = false;
        uint value = text.mid(start, end - start).toUInt(&ok, 16);
        if (!ok)
            value = 0;
        result.prepend(static_cast<char>(value & 0xFF));
        end = start;
    }
    return result;
}

QString HexString2Ascii(const QString& text)
{
    const QByteArray bytes = HexStringToByteArray(text);
    QString result;
    result.reserve(bytes.size());
    for (char byte : bytes)
        result.append(QChar(static_cast<ushort>(static_cast<quint8>(byte))));
    return result;
}

QByteArray reverseModbusRegisterByteArray(const QByteArray& data)
{
    if (data.size() <= 2)
        return data;
    QByteArray result;
    result.reserve(data.size());
    int start = data.size() % 2 == 0 ? data.size() - 2 : data.size() - 1;
    while (start >= 0) {
        result.append(data.mid(start, 2));
        start -= 2;
    }
    return result;
}

} // namespace ZELStudio
