#pragma once

#include <qcustomplot.h>

// The look shared by the single tracer and the cross-hair marker: a red
// circle marker, a bold red label and a red spike arrow on "overlay".
namespace TracerStyle {

QPen redPen();
void styleMarker(QCPItemTracer* marker);
void styleLabel(QCPItemText* label);
void styleArrow(QCPItemLine* arrow);
QCPLineEnding spikeArrow();

} // namespace TracerStyle
