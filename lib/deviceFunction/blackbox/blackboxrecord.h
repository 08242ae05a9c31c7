#pragma once

#include "channalitemstruct.h"

#include <QByteArray>
#include <QList>
#include <QVector>

namespace ZELStudio {

// The layout of a black box record: rows of one field per channel, in
// channel order. An 8-bit channel takes a 16-bit field in the record (its
// value is the field's second byte), so both the read-out and the decoder
// measure rows with fieldWidth.
namespace BlackboxRecord {

constexpr int kRows = 1024;
// Longest memory read the drive answers in one request.
constexpr int kMaxChunk = 512;

int fieldWidth(const ChannalItemStruct& channal);
int rowWidth(const QList<ChannalItemStruct>& channals);

struct Decoded
{
    QVector<double> times;
    QList<QVector<double>> values; // one list per channel
};

// Decodes whole rows; bytes after the last whole row are ignored. Row k
// (from 1) lies at k / frequency seconds.
Decoded decode(const QList<ChannalItemStruct>& channals, const QByteArray& bytes, int frequency);

} // namespace BlackboxRecord

} // namespace ZELStudio
