#include "parametervaluecodec.h"

#include <QDebug>
#include <QRegularExpression>
#include <QtMath>

namespace ZELStudio {

namespace {

bool hasHexPrefix(const QString& text)
{
    return text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
}

qint64 readInteger(const QString& text, bool* ok)
{
    return text.toLongLong(ok, hasHexPrefix(text) ? 16 : 10);
}

double powerOfTen(int decimals)
{
    return std::pow(10.0, decimals);
}

} // namespace

QString ParameterValueCodec::dataTypeFromRange(const QString& maxText, const QString& minText)
{
    bool maxOk = false;
    bool minOk = false;
    const qint64 maxValue = readInteger(maxText, &maxOk);
    const qint64 minValue = readInteger(minText, &minOk);
    if (!maxOk || !minOk)
        return QStringLiteral("STRING");
    if (minValue < 0) {
        if (maxValue <= 0x7FFF)
            return QStringLiteral("INT16");
        if (maxValue <= 0x7FFFFFFFLL)
            return QStringLiteral("INT32");
        return QStringLiteral("INT64");
    }
    if (maxValue <= 0xFFFF)
        return QStringLiteral("UINT16");
    if (maxValue <= 0xFFFFFFFFLL)
        return QStringLiteral("UINT32");
    return QStringLiteral("UINT64");
}

QByteArray ParameterValueCodec::registerCountBytes(int byteLength)
{
    const quint16 count = static_cast<quint16>(byteLength / 2);
    QByteArray bytes;
    bytes.append(static_cast<char>(count & 0xFF));
    bytes.append(static_cast<char>((count >> 8) & 0xFF));
    return bytes;
}

QByteArray ParameterValueCodec::bytesFromValue(const QString& text, int byteLength, int decimals,
                                               bool textCommandDrive)
{
    if (text.isEmpty() || byteLength <= 0)
        return QByteArray();
    if (textCommandDrive)
        return text.toLatin1();
    if (byteLength > 8)
        return QByteArray();
    qint64 value = 0;
    bool ok = false;
    if (decimals <= 0) {
        value = readInteger(text, &ok);
    } else {
        const double shown = text.toDouble(&ok);
        if (ok)
            value = qRound64(shown * powerOfTen(decimals));
    }
    if (!ok)
        value = 0;
    const quint64 bits = static_cast<quint64>(value);
    QByteArray bytes(byteLength, '\0');
    for (int i = 0; i < byteLength; ++i)
        bytes[byteLength - 1 - i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

QString ParameterValueCodec::valueFromBytes(const QByteArray& bytes, int decimals, bool isSigned)
{
    const int n = bytes.size();
    if (n == 0 || n > 8)
        return QString();
    quint64 bits = 0;
    for (int i = 0; i < n; ++i)
        bits |= static_cast<quint64>(static_cast<quint8>(bytes.at(i))) << (8 * i);
    if (n == 8 && !isSigned) {
        if (decimals <= 0)
            return QString::number(bits);
        return QString::number(static_cast<double>(bits) / powerOfTen(decimals), 'f', decimals);
    }
    qint64 value = static_cast<qint64>(bits);
    if (isSigned) {
        switch (n) {
        case 1: value = static_cast<qint8>(bits); break;
        case 2: value = static_cast<qint16>(bits); break;
        case 4: value = static_cast<qint32>(bits); break;
        default: break; // 8 bytes are already signed; odd lengths stay as read
        }
    }
    if (decimals <= 0)
        return QString::number(value);
    return QString::number(static_cast<double>(value) / powerOfTen(decimals), 'f', decimals);
}

QString ParameterValueCodec::scaleDown(const QString& text, const QString& decimalsText)
{
    bool ok = false;
    const int decimals = decimalsText.toInt(&ok);
    if (!ok || decimals <= 0)
        return text;
    return QString::number(text.toDouble() / powerOfTen(decimals), 'f', decimals);
}

QString ParameterValueCodec::scaleUp(const QString& text, const QString& decimalsText)
{
    bool ok = false;
    const int decimals = decimalsText.toInt(&ok);
    if (!ok || decimals <= 0)
        return text;
    return QString::number(text.toDouble() * powerOfTen(decimals), 'f', 0);
}

QString ByteArrayToHexString(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() * 3);
    for (char byte : bytes)
        text += QStringLiteral("%1 ").arg(static_cast<quint8>(byte), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QByteArray HexStringToByteArrayUtils(const QString& text)
{
    QByteArray bytes;
    const QStringList tokens = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        bool ok = false;
        const qint64 value = token.toLongLong(&ok, 16);
        if (!ok) {
            qDebug() << "Invalid hexadecimal character:" << token;
            continue;
        }
        bytes.append(static_cast<char>(value & 0xFF));
    }
    return bytes;
}

} // namespace ZELStudio
