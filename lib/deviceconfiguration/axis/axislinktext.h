#pragma once

// The link text that binds a motion-control axis to one axis of a drive
// on the bus: "%1(%2)#%3" with the drive slave's name, its model name and
// the 1-based position of the axis among the drive's axis entries.

#include <QString>

#include <functional>

namespace ZELStudio {

struct AxisLinkText
{
    QString slaveName;
    QString modelName;
    int axisNumber = 0; // 0: the text names no drive axis

    static QString make(const QString& slaveName, const QString& modelName, int axisNumber);

    // Splits at the last "#": the rest after it is the axis number (0 when
    // not a decimal number, or without "#", and then no names). Model
    // names may hold "(" and ")" themselves ("Servo (X)"), so the "(" that
    // separates the names is the one for which `exists` knows a slave of
    // that name and model name; only the final ")" closes the model name.
    // When no split names a known slave, the split at the first "(" is
    // given (the only one when the names hold no "(").
    static AxisLinkText parse(const QString& link,
                              const std::function<bool(const QString& slave, const QString& model)>& exists);
};

} // namespace ZELStudio
