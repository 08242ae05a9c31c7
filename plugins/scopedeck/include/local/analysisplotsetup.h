#pragma once

// The common set-up of the analysis plots (spectrum plot, Bode pages): full
// interaction set, measuring cursors, mouse tracking, a full axes box, no
// antialiasing, a bold title row and the axis labels with fine sub-grids.

#include <QString>

class QbrCustomPlot;

namespace TarselMonitor {

void setupAnalysisPlot(QbrCustomPlot* plot, const QString& title, const QString& xLabel, const QString& yLabel);

} // namespace TarselMonitor
