#pragma once

// The clamped cubic spline of the drive cam's third-degree mode: n slave
// positions at equally spaced master positions over one cycle of 360 units,
// zero slope at both ends. Evaluated values are whole numbers (truncated
// toward zero).

#include <cstdint>

namespace ZELStudio {

constexpr int kCamSplineMinPoints = 2;
constexpr int kCamSplineMaxPoints = 720;

struct STR_ECAM
{
    int32_t pointCount = 0;
    double values[kCamSplineMaxPoints + 1] = {};
    double h = 0;
    double a[kCamSplineMaxPoints] = {};
    double b[kCamSplineMaxPoints] = {};
    double c[kCamSplineMaxPoints] = {};
    double d[kCamSplineMaxPoints] = {};
    double sub[kCamSplineMaxPoints] = {};
    double diag[kCamSplineMaxPoints] = {};
    double super[kCamSplineMaxPoints] = {};
    double rhs[kCamSplineMaxPoints] = {};
    double M[kCamSplineMaxPoints] = {};
    double reserved = 0;
    int32_t producedSamples = 0;
    double masterPosition = 0;
    int16_t state1 = 0;
    int32_t state2 = 0;
    int16_t state3 = 0;
    int16_t state4 = 0;
    int16_t state5 = 0;
    int32_t requestedSamples = 0;
    double lastMasterPosition = 0;
    int32_t lastValue = 0;
};

// Run-time fields to their reset values.
STR_ECAM* ecam_Reset(STR_ECAM* record);
// Builds the spline of the record's points; false (record unchanged) when
// the point count is outside 2..720.
bool ecam(STR_ECAM* record);
void bdma(STR_ECAM* record);
void tdma(STR_ECAM* record);
void calma(STR_ECAM* record);
// Evaluates the built spline at the record's master position.
int32_t* ExeCurve3CamTable(STR_ECAM* record);

// Builds the spline of n values in the process-wide record and writes N
// samples (row 0 master positions, row 1 whole-number positions). 0 on
// success (nothing is written for N <= 0); 3 when n is outside 2..720.
// GUI thread only: the record is shared.
int InterpolationPointsOfCam3Table(const double* values, double masterStart, double masterEnd, int n, int N,
                                   double* samples);

} // namespace ZELStudio
