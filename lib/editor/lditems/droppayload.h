#pragma once

// What the palette, the library tree and the variable table put into a
// drag, read the one way every drop target reads it.

#include "libmanager.h"

#include <QString>

class QGraphicsSceneDragDropEvent;

namespace ZELEditor {

class DropPayload
{
public:
    static const char* const mimeType; // "application/x-qabstractitemmodeldatalist"

    // Reads a drop. Only drags started in this program count (any other
    // application may offer the same format); `valid` is false otherwise
    // and for a drop without the format.
    static DropPayload read(const QGraphicsSceneDragDropEvent* event);
    // The name in the format's bytes: up to the first NUL byte, UTF-8.
    static QString decodeName(const QByteArray& bytes);

    // The drop kind of a dropped name: 5 for a name the library knows (the
    // entry looked up for it, any letter case), then the palette keywords (case-sensitive). On a
    // line an unknown name gives 6 and "parallelcontact" 14 at the rung
    // (lineAtRung) or 6 elsewhere; on a rail an unknown name gives 0.
    static int dropKind(const QString& name, const LibManager::LibTypeData& entry, bool onLine, bool lineAtRung);

    bool valid = false;
    QString name; // the dropped name (entry or data type)
    QString text; // the drag's plain text, trimmed
};

} // namespace ZELEditor
