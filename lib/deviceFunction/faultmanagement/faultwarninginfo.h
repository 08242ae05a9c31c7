#pragma once

#include <QString>

namespace ZELStudio {

// One current fault, warning or history entry as the pages hand it around.
// The code is decimal text; it keys the fault dictionary.
struct FaultWarningInfo {
    QString code;
    QString name;      // the drive's own text, shown when the dictionary has none
    QString time;      // history entries only
    QString category;  // "1"/"2" NO.1/NO.2, "3" warning, "4" fault
};

// The words of a category text: "NO.1", "NO.2", the translated "Warning"
// and "Fault", anything else the translated "unknown" (exact comparison).
QString faultCategoryText(const QString& category);

} // namespace ZELStudio
