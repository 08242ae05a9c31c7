#include "plcvalue.h"

#include <QtEndian>

#include <cstring>

namespace TarselMonitor {

int plcTypeWidth(int typeCode)
{
    static const int widths[15] = {1, 1, 2, 4, 8, 1, 2, 4, 8, 1, 2, 4, 8, 4, 8};
    return typeCode >= 0 && typeCode < 15 ? widths[typeCode] : 0;
}

namespace {

template <typename T>
T readLE(const quint8* bytes)
{
    return qFromLittleEndian<T>(bytes);
}

} // namespace

double readPlcValue(const ZELStudio::VariableInfo& info, bool& ok, bool boolAsByte)
{
    ok = false;
    const int width = plcTypeWidth(info.typeCode);
    if (width == 0 || info.valueBytes.size() < size_t(width))
        return 0.0;
    const quint8* b = info.valueBytes.data();
    ok = true;
    switch (info.typeCode) {
    case 0:
        if (boolAsByte)
            return double(b[0]);
        if (info.bitMask != 0)
            return double(qint8((b[0] & info.bitMask) >> info.bitShift));
        return double(qint8(b[0]));
    case 1:
        return double(qint8(b[0]));
    case 2:
        return double(readLE<qint16>(b));
    case 3:
        return double(readLE<qint32>(b));
    case 4:
        return double(readLE<qint64>(b));
    case 5:
    case 9:
        return double(b[0]);
    case 6:
    case 10:
        return double(readLE<quint16>(b));
    case 7:
    case 11:
        return double(readLE<quint32>(b));
    case 8:
    case 12:
        return double(readLE<quint64>(b));
    case 13: {
        const quint32 raw = readLE<quint32>(b);
        float f;
        std::memcpy(&f, &raw, sizeof f);
        return double(f);
    }
    case 14: {
        const quint64 raw = readLE<quint64>(b);
        double d;
        std::memcpy(&d, &raw, sizeof d);
        return d;
    }
    default:
        ok = false;
        return 0.0;
    }
}

} // namespace TarselMonitor
