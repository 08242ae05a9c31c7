#pragma once

// What one row of the I/O mapping tree stands for, kept in the row: its
// default value and where in the description it lives (the parameter, the
// I/O element and the bit element by name; empty names above that level).

#include <QMetaType>
#include <QString>

namespace ZELStudio {

struct IoChannelDataInfo
{
    QString defaultValue;
    QString parameterKey;
    QString ioElementName;
    QString bitElementName;
};

} // namespace ZELStudio

Q_DECLARE_METATYPE(ZELStudio::IoChannelDataInfo)
