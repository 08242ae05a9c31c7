#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <utility>

// Data-type names, value decoding, value comparison and byte order.
// Two vocabularies of type names are known: IEC names with the prefix
// "std:" (device descriptions) and fixed-width names of the parameter
// workbooks ("INT16", "FLOAT", ...). Names compare ignoring letter case only.
namespace ZELStudio {

int getDataTypeByteSize(const QString& type);
int getDataTypeBitCount(const QString& type);
std::pair<qint64, qint64> getValueRangeByteDataType(const QString& type);

// Size letters of direct addresses: B 1, W 2, D 4, L 8, anything else 1.
int getDataTypeByteSizeByStringDescribe(const QString& letter);
// 1 "X", 8 "B", 16 "W", 32 "D", 64 "L", anything else "".
QString getDataTypeStringDescribe(int bits);

// Decodes device bytes (first byte lowest) by type name. Unknown names and
// buffers longer than the type's byte size give qlonglong 0 with ok false.
QVariant byteArrayToValue(const QByteArray& bytes, const QString& type, bool& ok);
// Decodes into a signed value of size 8, 4, 2 or 1 bytes; a buffer longer
// than size is refused.
QVariant byteArrayToValue(const QByteArray& bytes, int size, bool& ok);

// "UINT64" parses unsigned (qulonglong), every other type signed (qlonglong);
// base 16 after a leading "0x"/"0X", else 10.
QVariant strValueToIntValue(const QString& text, const QString& type, bool& ok);

bool isValueInRange(const QVariant& value, const QVariant& minimum, const QVariant& maximum);
bool isValueEqual(const QVariant& a, const QVariant& b);
// -1, 0, 1; unsigned, fuzzy-double or signed comparison by the type a holds.
int isValueCompare(const QVariant& a, const QVariant& b);
// Compares the low 16 bits of two "16#..." texts.
int compareHexValue(QString a, QString b);

bool isLittleEndian1();
void EndianSwap(char* data, int length);
QString EndianSwap(const QString& hex);
QByteArray HexStringToByteArray(const QString& text);
QString HexString2Ascii(const QString& text);
// Reverses the order of the 16-bit registers of data (longer than 2 bytes).
QByteArray reverseModbusRegisterByteArray(const QByteArray& data);

// Copies exactly sizeof(T) bytes into value (first byte lowest), optionally
// reversing them first; any other byte count leaves value untouched.
template <typename T>
bool valueFromQByteArray(QByteArray bytes, T& value, bool reverse)
{
    if (bytes.size() != static_cast<int>(sizeof(T)))
        return false;
    if (reverse)
        std::reverse(bytes.begin(), bytes.end());
    std::memcpy(&value, bytes.constData(), sizeof(T));
    return true;
}

} // namespace ZELStudio
