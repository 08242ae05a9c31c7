#pragma once

// The payload of a dragged interface name: one QString written by a
// QDataStream in its default settings (big-endian 32-bit byte length, then
// the UTF-16 code units) under the MIME format "Data/name".

#include <QByteArray>
#include <QString>

class QMimeData;

namespace ZELCONFIG {

class NameDragFormat
{
public:
    static QString mimeFormat() { return QStringLiteral("Data/name"); }

    static QByteArray encode(const QString& name);
    // The name in the payload; a null text when the payload holds none.
    static QString decode(const QByteArray& payload);

    // New MIME data holding the name (the caller owns it).
    static QMimeData* createMimeData(const QString& name);
    static bool hasName(const QMimeData* data);
};

} // namespace ZELCONFIG
