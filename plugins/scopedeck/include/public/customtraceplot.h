#pragma once

// The plot of a Bode page: a scope plot with a bold title row, axis labels,
// fine grids and an optional logarithmic frequency axis.

#include "customtraceplotrecord.h"
#include "qbrcustomplot.h"

namespace ZELStudio {

class CustomTracePlot : public QbrCustomPlot
{
    Q_OBJECT
public:
    explicit CustomTracePlot(QWidget* parent = nullptr);
    void init(const _CustomTracePlot& record);
};

} // namespace ZELStudio
