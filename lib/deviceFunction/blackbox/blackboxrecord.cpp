#include "blackboxrecord.h"

#include "devicefunctionbase.h"

namespace ZELStudio {
namespace BlackboxRecord {

int fieldWidth(const ChannalItemStruct& channal)
{
    return channal.byteSize == 1 ? 2 : channal.byteSize;
}

int rowWidth(const QList<ChannalItemStruct>& channals)
{
    int width = 0;
    for (const ChannalItemStruct& channal : channals)
        width += fieldWidth(channal);
    return width;
}

Decoded decode(const QList<ChannalItemStruct>& channals, const QByteArray& bytes, int frequency)
{
    Decoded decoded;
    const int width = rowWidth(channals);
    if (channals.isEmpty() || width <= 0 || frequency <= 0)
        return decoded;
    for (int c = 0; c < channals.size(); ++c)
        decoded.values << QVector<double>();
    const int rows = bytes.size() / width;
    for (int k = 1; k <= rows; ++k) {
        decoded.times << k * (1.0 / frequency);
        int at = (k - 1) * width;
        for (int c = 0; c < channals.size(); ++c) {
            const int field = fieldWidth(channals.at(c));
            const QVariant value =
                DeviceFunctionBase::getValueFromBytes(channals.at(c).dataType, bytes.mid(at, field), false);
            decoded.values[c] << (value.isValid() ? value.toDouble() : 0.0);
            at += field;
        }
    }
    return decoded;
}

} // namespace BlackboxRecord
} // namespace ZELStudio
