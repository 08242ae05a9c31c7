#include "registerpayload.h"

#include "helpers/dataTypeConversion.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ZELStudio {

namespace {

// Range of b bytes read signed or unsigned: [-2^(8b-1), 2^(8b)-1].
bool fitsBytes(long double x, int bytes)
{
    const long double low = -std::ldexp(1.0L, 8 * bytes - 1);
    const long double high = std::ldexp(1.0L, 8 * bytes) - 1.0L;
    return x >= low && x <= high;
}

} // namespace

bool packRegisterValue(const TarselMonitor::ParameterItemInfo& item, const QString& value, QByteArray& out,
                       QString* error)
{
    const int bytes = qBound(1, item.byteSize, 8);
    bool ok = false;
    int decimals = item.decimalPoint.toInt(&ok);
    if (!ok)
        decimals = 0;

    quint64 bits = 0;
    if (decimals > 0) {
        const double number = value.toDouble(&ok);
        const long double scaled = ok ? std::floor(static_cast<long double>(number) * std::pow(10.0L, decimals) + 0.5L)
                                      : 0.0L;
        if (!ok || !std::isfinite(static_cast<double>(scaled)) || !fitsBytes(scaled, bytes)) {
            if (error)
                *error = ok ? QStringLiteral("out of range") : QStringLiteral("not a number");
            return false;
        }
        // Checked above: the value lies within 64 bits either signed or unsigned.
        bits = scaled < 0 ? static_cast<quint64>(static_cast<qint64>(scaled)) : static_cast<quint64>(scaled);
    } else {
        const qint64 signedValue = value.toLongLong(&ok, 10);
        if (ok) {
            if (!fitsBytes(signedValue, bytes)) {
                if (error)
                    *error = QStringLiteral("out of range");
                return false;
            }
            bits = static_cast<quint64>(signedValue);
        } else {
            const quint64 unsignedValue = value.toULongLong(&ok, 10);
            if (!ok || !fitsBytes(static_cast<long double>(unsignedValue), bytes)) {
                if (error)
                    *error = ok ? QStringLiteral("out of range") : QStringLiteral("not a number");
                return false;
            }
            bits = unsignedValue;
        }
    }

    char raw[8];
    for (int i = 0; i < bytes; ++i)
        raw[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    EndianSwap(raw, bytes); // most significant byte first on the wire
    out.append(raw, bytes);
    return true;
}

bool registerAddressBytes(const QString& address, QByteArray& out)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:0[xX])?([0-9A-Fa-f]{1,4})$"));
    const auto match = pattern.match(address);
    if (!match.hasMatch())
        return false;
    const QString padded = match.captured(1).rightJustified(4, QLatin1Char('0')).toUpper();
    const QByteArray bytes = HexStringToByteArray(padded.left(2) + QLatin1Char(' ') + padded.right(2));
    if (bytes.size() != 2)
        return false;
    out.append(bytes);
    return true;
}

} // namespace ZELStudio
