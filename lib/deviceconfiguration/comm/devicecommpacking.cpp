// Packing of item values into configuration-memory bytes and the reverse.

#include "devicecommmanage.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace ZELStudio {

namespace {

qint64 parseInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const qulonglong value = trimmed.mid(2).toULongLong(&ok, 16);
        return ok ? qint64(value) : 0;
    }
    const qint64 value = trimmed.toLongLong(&ok, 10);
    if (ok)
        return value;
    // The top half of an unsigned 64-bit item.
    const qulonglong unsignedValue = trimmed.toULongLong(&ok, 10);
    return ok ? qint64(unsignedValue) : 0;
}

// value * 10^decimals rounded half up; 0 when the text is no number or
// the result does not fit 64 bits.
qint64 scaled(const QString& text, int decimals)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return 0;
    const double x = std::floor(value * std::pow(10.0, decimals) + 0.5);
    if (!std::isfinite(x) || x >= 9.2233720368547758e18 || x < -9.2233720368547758e18)
        return 0;
    return qint64(x);
}

bool isIpName(const QString& name)
{
    return name.compare(QLatin1String("IpAddr"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("DefaultGateway"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("SubnetMask"), Qt::CaseInsensitive) == 0;
}

// The integer as a decimal text with `decimals` places, trailing zeros of
// the fraction dropped, so what was packed from "1.5" reads back as "1.5".
QString withDecimals(qint64 raw, int decimals)
{
    if (decimals <= 0)
        return QString::number(raw);
    if (decimals > 18)
        decimals = 18;
    qint64 divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    const bool negative = raw < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(raw) : quint64(raw);
    QString text = QString::number(magnitude / quint64(divisor));
    QString fraction = QStringLiteral("%1").arg(magnitude % quint64(divisor), decimals, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace

void DeviceCommManage::packParameterItemData(const TarselMonitor::ParameterItemInfo& item, const QString& value,
                                             QByteArray& data, int& count)
{
    const int decimals = item.decimalPoint.trimmed().toInt();
    const int size = item.byteSize;
    if (size <= 0)
        return;
    if (size > 8) {
        QByteArray text = value.toLatin1().left(size);
        text.append(QByteArray(size - text.size(), '\0'));
        data.append(text);
    } else {
        const quint64 v = quint64(decimals > 0 ? scaled(value, decimals) : parseInteger(value));
        for (int i = 0; i < size; ++i)
            data.append(char((v >> (8 * i)) & 0xFF));
    }
    count += size;
}

void DeviceCommManage::packSingleData(const CommItemTable& items, const QString& name, const QString& value,
                                      QByteArray& data, int& count)
{
    const auto found = items.constFind(name);
    if (found == items.constEnd())
        return;
    TarselMonitor::ParameterItemInfo octet;
    octet.byteSize = 1;
    octet.decimalPoint = QStringLiteral("0");
    const QStringList ipParts = value.split(QLatin1Char('.'));
    if (ipParts.size() == 4) {
        for (int i = 0; i < 4 && i < found->byteSize; ++i)
            packParameterItemData(octet, ipParts.at(i), data, count);
        return;
    }
    const QStringList macParts = value.split(QLatin1Char(':'));
    if (macParts.size() == 6) {
        for (const QString& part : macParts)
            packParameterItemData(octet, QLatin1String("0x") + part, data, count);
        return;
    }
    packParameterItemData(*found, value, data, count);
}

void DeviceCommManage::updateCacheData(std::shared_ptr<Parameter> parameter, const CommItemTable& items,
                                       const QByteArray& data, bool& changed, const QString& filter)
{
    if (!parameter || data.isEmpty())
        return;
    changed = true;
    int offset = 0;
    for (auto& element : parameter->valueElements) {
        if (!filter.isEmpty() && element.identifier.compare(filter, Qt::CaseInsensitive) != 0)
            continue;
        const auto found = items.constFind(element.identifier);
        if (found == items.constEnd())
            continue;
        const int size = found->byteSize;
        if (size <= 0 || offset + size > data.size())
            break;   // the rest of the items has no data
        const QByteArray bytes = data.mid(offset, size);
        QString text;
        if (size > 8) {
            const int end = bytes.indexOf('\0');
            text = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
        } else if (isIpName(element.identifier)) {
            QStringList parts;
            for (char byte : bytes)
                parts << QString::number(quint8(byte));
            text = parts.join(QLatin1Char('.'));
        } else if (element.identifier.compare(QLatin1String("MacAddress"), Qt::CaseInsensitive) == 0) {
            QStringList parts;
            for (char byte : bytes)
                parts << QStringLiteral("%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
            text = parts.join(QLatin1Char(':'));
        } else {
            quint64 raw = 0;
            for (int i = 0; i < size; ++i)
                raw |= quint64(quint8(bytes.at(i))) << (8 * i);
            text = withDecimals(qint64(raw), found->decimalPoint.trimmed().toInt());
        }
        element.value = text;
        offset += size;
        if (!filter.isEmpty())
            break;
    }
}

} // namespace ZELStudio
