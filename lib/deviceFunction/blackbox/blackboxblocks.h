#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace ZELStudio {

// The byte blocks the drive's black box exchanges: 16-bit words
// most significant byte first, the trigger level as four such words least
// significant word first.
namespace BlackboxBlocks {

constexpr int kConfigFieldCount = 13;
constexpr int kLevelField = 6;

QByteArray getByteArrayFromInt(quint16 value);
// Eight bytes of the trigger level in the drive's word order.
QByteArray levelBytes(qint64 level);
// Splits a configuration block into its fields, each turned into
// little-endian order (the level's words swapped one by one).
QList<QByteArray> getIntListFromByteArray(const QByteArray& block);
QList<quint16> getInt16ListFromByteArray(const QByteArray& block);
// Trigger position between the panel's percent and the drive's 0..1023.
quint16 positionToDrive(int percent);
int positionFromDrive(quint16 value);
// Hz for a multiple of the minimum cycle time in microseconds.
int frequency(float minCycleTimeUs, int multiple);

} // namespace BlackboxBlocks

} // namespace ZELStudio
