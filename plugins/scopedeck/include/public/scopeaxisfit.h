#pragma once

// The arithmetic of the oscilloscope's axis fittings, apart from any plot:
// the value range a justify or sync fitting gives for a group's data
// extent, the seven text ticks of a synced axis, the X window a rectangle
// zoom is restored to and the window a visible time range selects.

#include <qcustomplot.h>

#include <QString>
#include <QVector>

namespace TarselMonitor {
namespace ScopeAxisFit {

// 20 % margin on both sides; data without extent get +-5 around them.
QCPRange justifyRange(double min, double max);
// A symmetric integer range about 0, 1.2 times the larger magnitude, whose
// length is a positive multiple of 6.
QCPRange syncRange(double min, double max);

// Seven ticks from lower to upper in steps of a sixth; the first label is
// empty, the others in fixed point with max(0, 3 - int(log10(span)))
// decimals and trailing zeros removed.
struct TickTexts
{
    QVector<double> ticks;
    QVector<QString> labels;
};
TickTexts syncTickTexts(const QCPRange& range);

// The X window after a rectangle zoom, for data keys first..last and the
// zoomed view lower..upper: never shorter than 2 key units while the data
// span more than 2.
QCPRange zoomRestoreRange(double first, double last, double lower, double upper);

// The X window showing span key units of data first..last: the whole data
// for 0, from the start when the data are shorter, else the newest span.
QCPRange visualTimeRange(double span, double first, double last);

} // namespace ScopeAxisFit
} // namespace TarselMonitor
