#pragma once

// Where a line of a device's generated program comes from, by the origin
// maps of the device's debug information: a line of a POU body, a row of a
// variable table or a line of a textual declaration. The output pane and the
// problems list lead the user there alike.

#include <QString>
#include <QtGlobal>

namespace ZELStudio {

struct CompileSource
{
    enum Kind { None, PouLine, VarRow, VarText };
    Kind kind = None;
    QString objectName; // the POU, data type or list
    quint32 sectionNum = 0;
    quint64 line = 0;

    // The source of generated line stLine of deviceName; kind None when the
    // device has no debug information or the line no origin.
    static CompileSource find(const QString& deviceName, quint64 stLine);
};

} // namespace ZELStudio
