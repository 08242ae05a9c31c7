#pragma once

// Online values as text and back: the raw little-endian memory image of a
// PLC variable turned into its IEC literal, and a typed literal turned into
// the image a write or force request carries.

#include "helpers/variableInfo.h"
#include "showmode.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace ZELStudio {

// How the four IEC time types lie in the controller's memory.
struct TimeInfo
{
    quint32 seconds = 0;
    quint32 nanoseconds = 0;
};

} // namespace ZELStudio

namespace ZELDebugger {

class IecValueFormat
{
    Q_DECLARE_TR_FUNCTIONS(IecValueFormat)

public:
    // The display text of the record's value bytes (empty for what cannot
    // be shown).
    static QString getValue(const ZELStudio::VariableInfo& info, ZELStudio::ShowMode mode);
    // Converts text into the record's value bytes and value text; on
    // failure both stay as they were.
    static bool toWriteValue(ZELStudio::VariableInfo& info, const QString& text, ZELStudio::ShowMode mode);

    // An integer's bit pattern at a width of bits, in a show mode.
    static QString convValue(quint64 bits, int width, bool isSigned, ZELStudio::ShowMode mode);
    static QString calTime(const ZELStudio::TimeInfo& time);
    static QString calTod(const ZELStudio::TimeInfo& time);
    static QString calDate(const ZELStudio::TimeInfo& time);
    static QString calDt(const ZELStudio::TimeInfo& time);
    static QString fillZeroToKeepTwoBytesFormat(const QString& digits);

    // A TIME literal ("T#"/"TIME#" and unit runs); false for a text with
    // anything no unit covers or a value beyond 32-bit seconds.
    static bool parseTime(const QString& text, ZELStudio::TimeInfo& out);

    // Where the incompatibility message goes; by default a critical box.
    using Notice = std::function<void(const QString& text)>;
    static void setNotice(Notice notice);

private:
    static void notice(const QString& text);
};

} // namespace ZELDebugger
