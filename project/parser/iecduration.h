#pragma once

// Task intervals between the IEC 61131-3 time literal the project keeps
// ("T#100ms", "t#1s500ms") and the XML Schema duration ("PT0.1S") that a
// standard project file carries in a task's "interval".

#include <QString>

namespace ZELStudio {

class IecDuration
{
public:
    // Nanoseconds of an IEC time literal (prefix T#, TIME#, LT# or LTIME#,
    // any case; units d h m s ms us ns with optional fractions and "_");
    // false for anything else, negative durations included.
    static bool parseIec(const QString& text, qint64& nanoseconds);
    // Nanoseconds of an XML Schema duration without years or months
    // ("PT0.1S", "P1DT2H", "PT1M30S"); false for anything else.
    static bool parseXsd(const QString& text, qint64& nanoseconds);

    // "PT0.1S": whole and fractional seconds, no trailing zeros.
    static QString toXsd(qint64 nanoseconds);
    // "T#1s500ms": each non-zero unit from days down; "T#0ms" for zero.
    static QString toIec(qint64 nanoseconds);
};

} // namespace ZELStudio
