#pragma once

#include <QHash>
#include <QString>

namespace ZELStudio {

// One current parameter of the servo table as handed to the comparison
// dialog, in a hash keyed by the parameter's name (trimmed, upper case).
struct ServoCompareBaselineEntry
{
    QString value;       // the shown value, cut before an appended "[option]"
    QString address;     // hexadecimal, with or without "0x"
    QString asciiName;   // upper case on drives keyed by ASCII name, else empty
    QString description; // trimmed
};

using ServoCompareBaseline = QHash<QString, ServoCompareBaselineEntry>;

} // namespace ZELStudio
