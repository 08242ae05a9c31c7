// I/O addresses from the class-wide cursors, address parsing, section
// offsets and lengths, area checks and the renaming of pasted channels.

#include "basedeviceviewer.h"

#include "dataTypeConversion.h"
#include "directAddress.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <cmath>

namespace ZELStudio {

namespace {

// The prefix length of a direct address ("%SM" 3, "%I"/"%Q"/"%M" 2), or 0.
int prefixLength(const QString& address)
{
    if (address.startsWith(QLatin1String("%SM"), Qt::CaseInsensitive))
        return 3;
    if (address.startsWith(QLatin1String("%Q"), Qt::CaseInsensitive) ||
        address.startsWith(QLatin1String("%I"), Qt::CaseInsensitive) ||
        address.startsWith(QLatin1String("%M"), Qt::CaseInsensitive))
        return 2;
    return 0;
}

bool sameChannel(const Parameter& parameter, const QString& channel)
{
    return parameter.attributes.channel.compare(channel, Qt::CaseInsensitive) == 0;
}

} // namespace

void BaseDeviceViewer::resetInputOutputMappingAddress()
{
    m_iInputMapAddr = 2;
    m_iInputMapBitAddr = 7;
    m_iOutputMapAddr = 1;
    m_iOutputMapBitAddr = 7;
}

quint32 BaseDeviceViewer::calc_align(quint32 value, quint32 step)
{
    if (step == 0)
        return value;
    return (value + step - 1) / step * step;
}

QString BaseDeviceViewer::getIoAddress(bool input, const QString& type, int bitLength)
{
    const int bits = getDataTypeBitCount(type);
    if (bits == 0)
        return QString();
    const int times = int(std::ceil(double(bitLength) / double(bits)));
    if (times <= 0)
        return QString();
    int& byte = input ? m_iInputMapAddr : m_iOutputMapAddr;
    int& bit = input ? m_iInputMapBitAddr : m_iOutputMapBitAddr;
    const QString area = input ? QStringLiteral("%I") : QStringLiteral("%Q");
    QString first;
    for (int i = 0; i < times; ++i) {
        QString address;
        if (bits == 1) {
            if (bit == 7) {
                ++byte;
                bit = 0;
            } else {
                ++bit;
            }
            address = area + QStringLiteral("X%1.%2").arg(byte).arg(bit);
        } else {
            const int width = bits / 8;
            if (bit >= 0)
                ++byte;
            const int offset = int(calc_align(quint32(byte), quint32(width)));
            address = area + getDataTypeStringDescribe(bits) + QString::number(offset / width);
            byte = offset + width;
            bit = -1;
        }
        if (i == 0)
            first = address;
    }
    return first;
}

int BaseDeviceViewer::getByteSizeByDes(const QString& address)
{
    const int prefix = prefixLength(address);
    if (prefix == 0 || address.size() <= prefix)
        return 0;
    return getDataTypeByteSizeByStringDescribe(address.mid(prefix, 1).toUpper());
}

int BaseDeviceViewer::getAddressOffsetByteSize(const QString& address)
{
    return getStartAddress(address);
}

int BaseDeviceViewer::getAddressByteIndex(const QString& address)
{
    const int prefix = prefixLength(address);
    if (prefix == 0 || address.size() <= prefix)
        return 0;
    if (address.at(prefix).toUpper() == QLatin1Char('X'))
        return address.mid(prefix + 1).section(QLatin1Char('.'), 0, 0).toInt();
    return getAddressOffsetByteSize(address);
}

int BaseDeviceViewer::getAddressBitIndex(const QString& address)
{
    const int prefix = prefixLength(address);
    if (prefix == 0 || address.size() <= prefix || address.at(prefix).toUpper() != QLatin1Char('X'))
        return 0;
    return address.mid(prefix + 1).section(QLatin1Char('.'), 1, 1).toInt();
}

int BaseDeviceViewer::getSectionOffsetAddress(const QString& section, const QString& channel) const
{
    for (const auto& parameter : getParametersByChannel(section)) {
        if (parameter && sameChannel(*parameter, channel) && !parameter->ioValueElements.empty())
            return getAddressOffsetByteSize(parameter->ioValueElements.front().ioAddress);
    }
    return 0;
}

int BaseDeviceViewer::getSectionMappingLength(const QString& section, const QString& channel) const
{
    bool met = false;
    int first = 0;
    int last = 0;
    for (const auto& parameter : getParametersByChannel(section)) {
        if (!parameter || !sameChannel(*parameter, channel))
            continue;
        for (const auto& element : parameter->ioValueElements) {
            const int offset = getAddressOffsetByteSize(element.ioAddress);
            const int end = offset + getByteSizeByDes(element.ioAddress) - 1;
            if (!met) {
                first = offset;
                last = end;
                met = true;
            } else {
                last = qMax(last, end);
            }
        }
    }
    return met ? last - first + 1 : 0;
}

void BaseDeviceViewer::checkAddressExceed(const QString& area, const QString& address, const QString& variable)
{
    int* cached = nullptr;
    if (area.compare(QLatin1String("I"), Qt::CaseInsensitive) == 0)
        cached = &m_iIZoneMaxByteIndex;
    else if (area.compare(QLatin1String("Q"), Qt::CaseInsensitive) == 0)
        cached = &m_iQZoneMaxByteIndex;
    else if (area.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0)
        cached = &m_iMZoneMaxByteIndex;
    if (!cached)
        return;
    if (*cached == -1)
        *cached = QSingleton<ZELParserManager>::getInstance()->getMaxByteIndexByZone(m_strDeviceName, area);
    const int max = *cached;
    if (max == -1)
        return;
    // A bit address counts by its byte, so %QX20.0 beyond a 16-byte area is
    // found as well.
    const int offset = getAddressByteIndex(address);
    const int size = getByteSizeByDes(address);
    if (offset > max || offset + size - 1 > max)
        m_mapAddressExceedInfo[area].insert(offset, qMakePair(address, variable));
}

void BaseDeviceViewer::modifyIoParameterBindVar(QMap<QString, ParameterValueElement>& usedNames,
                                                std::vector<ParameterIoValueElement>& elements, bool& changed,
                                                const QString& from, const QString& to)
{
    for (auto& element : elements) {
        if (!from.isEmpty())
            element.identifier.replace(from, to, Qt::CaseInsensitive);
        element.visibleName = element.identifier;
        if (!element.extraText.isEmpty()) {
            changed = true;
            const QString base = element.extraText;
            QString candidate = base;
            for (int count = 1; usedNames.contains(candidate.toLower()); ++count)
                candidate = base + QLatin1Char('_') + QString::number(count);
            element.extraText = candidate;
            usedNames.insert(candidate.toLower(), element);
        }
        modifyIoParameterBindVar(usedNames, element.elements, changed, QString(), QString());
    }
}

} // namespace ZELStudio
