#pragma once

// Reader of CANopen electronic data sheets (EDS) and device configuration
// files (DCF) as CiA 306 defines them: INI sections for the file and
// device information and one section per object ("1018") and sub-index
// ("1018sub2"), compact array descriptions (CompactSubObj with the
// "<index>Name" and "<index>Value" sections), and numbers written in
// decimal, "0x" hexadecimal or octal, optionally added to "$NODEID".
//
// Sizes come from the file, so they are bounded: files above MaxFileSize
// are not read, a compact array never gets more than 254 elements, and a
// file asking for more than MaxSubObjects sub-objects in all is refused.

#include "canopendevicemodel.h"

#include <QByteArray>
#include <QString>

class EdsParser
{
public:
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;
    // The whole address space of one object dictionary's sub-objects.
    static constexpr int MaxSubObjects = 65536;

    // A new description that the caller owns, or null when the file cannot
    // be read (missing, unreadable, too large, holding no section at all,
    // or asking for more than MaxSubObjects sub-objects).
    DeviceDescription* parse(const QString& filePath) const;
    // The same for content already in memory.
    DeviceDescription* parseContent(const QByteArray& content) const;

    // A CiA 306 integer text: decimal, "0x" hexadecimal, or octal with a
    // leading 0, optionally negative, with terms joined by "+" of which one
    // may be "$NODEID" (any letter case). ok is false for anything else.
    static qint64 parseInteger(const QString& text, quint8 nodeId, bool* ok);
    static quint64 parseUnsigned(const QString& text, quint8 nodeId, bool* ok);
    // The value of a text for a data type, as SubIndex::value() gives it.
    static QVariant convertValue(const QString& text, quint16 dataType, quint8 nodeId);
};
