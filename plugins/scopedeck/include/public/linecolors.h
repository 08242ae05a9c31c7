#pragma once

// The trace colours: the channel with id k is drawn in entry (k - 1) mod 34,
// so channel 1 is "#fb4934" and the colours repeat after 34 channels. The
// file source, the parameter dock and the oscilloscope widget all colour
// their channel rows through lineColorForId so that a channel keeps its
// colour wherever it is shown.

#include <QColor>
#include <QVector>

namespace TarselMonitor {

extern const QVector<QColor> line_colors;

// Entry (id - 1) mod 34 of line_colors; ids below 1 wrap the same way.
QColor lineColorForId(int id);

} // namespace TarselMonitor
