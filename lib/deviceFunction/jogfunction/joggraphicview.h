#pragma once

// A plot of the velocity profile of one point-to-point move: ramp up to the
// target velocity, cruise, ramp down, and an optional rest. When the
// distance is too short to reach the velocity the profile becomes a
// triangle with the same slopes. The plot takes no interaction: wheel
// turns go on to the enclosing page.

#include <qcustomplot.h>

namespace ZELStudio {

class JogGraphicView : public QCustomPlot
{
    Q_OBJECT
public:
    explicit JogGraphicView(QWidget* parent = nullptr);

    void init();
    // Times in ms, velocity in rpm, distance in revolutions. A zero
    // acceleration time, deceleration time, velocity or distance clears the
    // plot.
    void drawGraphic(double accTimeMs, double decTimeMs, double restTimeMs, double velocityRpm, double distanceRev);
    // Scales velocity and both times by one factor so the two ramps cover
    // exactly distance when they would overshoot it.
    static void adjustParams(double& accTime, double& decTime, double& velocity, double distance);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace ZELStudio
