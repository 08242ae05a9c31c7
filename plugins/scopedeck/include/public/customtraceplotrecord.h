#pragma once

// What a mechanical analysis page hands to a Bode trace page: title, axis
// labels, curve colour and whether the frequency axis is logarithmic.

#include <QColor>
#include <QString>

namespace ZELStudio {

struct _CustomTracePlot
{
    QString title;
    QString xLabel;
    QString yLabel;
    QColor color;
    int reserved = 0;  // carried along, not used by the trace view
    int xScale = 0;    // 1: logarithmic frequency axis
};

} // namespace ZELStudio
