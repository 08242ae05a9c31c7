#include "blackboxblocks.h"

#include <cmath>

namespace ZELStudio {
namespace BlackboxBlocks {

QByteArray getByteArrayFromInt(quint16 value)
{
    QByteArray bytes;
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
    return bytes;
}

QByteArray levelBytes(qint64 level)
{
    const quint64 bits = static_cast<quint64>(level);
    QByteArray bytes;
    for (int word = 0; word < 4; ++word)
        bytes.append(getByteArrayFromInt(static_cast<quint16>(bits >> (16 * word))));
    return bytes;
}

QList<QByteArray> getIntListFromByteArray(const QByteArray& block)
{
    QList<QByteArray> fields;
    int at = 0;
    while (block.size() - at > 1) {
        const int width = fields.size() == kLevelField ? 8 : 2;
        QByteArray field = block.mid(at, width);
        for (int i = 0; i + 1 < field.size(); i += 2) {
            const char high = field.at(i);
            field[i] = field.at(i + 1);
            field[i + 1] = high;
        }
        fields << field;
        at += width;
    }
    return fields;
}

QList<quint16> getInt16ListFromByteArray(const QByteArray& block)
{
    QList<quint16> words;
    for (int at = 0; block.size() - at >= 2; at += 2)
        words << quint16((quint8(block.at(at)) << 8) | quint8(block.at(at + 1)));
    return words;
}

quint16 positionToDrive(int percent)
{
    return static_cast<quint16>(std::lround(percent * 1023.0 / 100.0));
}

int positionFromDrive(quint16 value)
{
    return static_cast<int>(std::lround(value * 100.0 / 1023.0));
}

int frequency(float minCycleTimeUs, int multiple)
{
    const float period = minCycleTimeUs * float(multiple);
    if (!(period > 0.0f))
        return 0;
    return static_cast<int>(std::lround(1000000.0f / period));
}

} // namespace BlackboxBlocks
} // namespace ZELStudio
