#include "directAddress.h"

#include "dataTypeConversion.h"
#include "iectables.h"

#include <QStringList>

#include <limits>

namespace ZELStudio {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool explainAddressIQM(const QString& address, const QString& typeName, VariableInfo& info)
{
    const QString s = address.mid(1).toUpper();
    const QString type = typeName.toUpper();
    const bool system = s.startsWith(QLatin1String("SM"));
    const int p = system ? 2 : 1;

    const bool hasSizeChar = s.size() > p && s.at(p).unicode() <= 255;
    const bool digitAtSize = hasSizeChar && isAsciiDigit(s.at(p));
    QChar sizeChar;
    if (hasSizeChar)
        sizeChar = digitAtSize ? QLatin1Char('X') : s.at(p);
    int byteSize = 0;
    if (hasSizeChar) {
        const auto size = CHARTOLEN.find(sizeChar.toLatin1());
        byteSize = size != CHARTOLEN.end() ? size->second : 0;
    }

    VariableInfo result = info;
    if (!s.isEmpty() && s.at(0).unicode() <= 255) {
        const auto area = CHARTOVARFLAG.find(s.at(0).toLatin1());
        if (area != CHARTOVARFLAG.end())
            result.areaCode = int(area->second);
    }

    const QString numberPart = digitAtSize ? s.mid(p) : s.mid(system ? 3 : 2);
    const QStringList pieces = numberPart.split(QLatin1Char('.'), Qt::KeepEmptyParts);

    bool ok = false;
    qint64 unit = pieces.value(0).toUInt(&ok);
    if (!ok)
        unit = 0;
    const qint64 offset = unit * byteSize;
    if (offset > std::numeric_limits<qint32>::max())
        return false;
    result.address = static_cast<qint32>(offset);

    if (type == QLatin1String("BOOL") && hasSizeChar && sizeChar == QLatin1Char('X')) {
        int bit = 0;
        if (pieces.size() > 1) {
            bit = pieces.at(1).toInt(&ok);
            if (!ok)
                bit = 0;
        }
        // A byte has bits 0 to 7 only; anything else names no bit of it.
        if (bit < 0 || bit > 7)
            return false;
        result.bitShift = static_cast<quint8>(bit);
        result.bitMask = static_cast<quint8>(1u << bit);
    }
    info = result;
    return true;
}

int getStartAddress(const QString& address)
{
    if (address.isEmpty())
        return 0;
    const bool system = address.startsWith(QLatin1String("%SM"), Qt::CaseInsensitive);
    if (!system && !address.startsWith(QLatin1String("%Q"), Qt::CaseInsensitive)
        && !address.startsWith(QLatin1String("%I"), Qt::CaseInsensitive)
        && !address.startsWith(QLatin1String("%M"), Qt::CaseInsensitive))
        return 0;
    const QString rest = system ? address.mid(3) : address.mid(2);
    bool ok = false;
    const qint64 number = rest.mid(1).toInt(&ok);
    if (!ok)
        return 0;
    const qint64 start = getDataTypeByteSizeByStringDescribe(rest.left(1)) * number;
    if (start > std::numeric_limits<int>::max() || start < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(start);
}

} // namespace ZELStudio
