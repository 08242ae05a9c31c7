#include "camspline.h"

#include <cmath>
#include <limits>

namespace ZELStudio {

namespace {

constexpr double kCycle = 360.0;

// Truncation toward zero that stays defined for values beyond the type.
template <typename Int>
Int truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    if (value <= double(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    return Int(value);
}

bool validCount(int n)
{
    return n >= kCamSplineMinPoints && n <= kCamSplineMaxPoints;
}

int32_t evaluate(const STR_ECAM& r, double x)
{
    const int n = r.pointCount;
    int g = std::abs(int(truncated<int16_t>(std::trunc(x / r.h))));
    if (g >= n - 1)
        g = n - 2;
    const double t = x - g * (kCycle / (n - 1));
    return truncated<int32_t>(r.a[g] + t * (r.b[g] + t * (r.c[g] + t * r.d[g])));
}

void build(STR_ECAM* r)
{
    r->state3 = 0;
    r->h = kCycle / (r->pointCount - 1);
    bdma(r);
    tdma(r);
    calma(r);
}

} // namespace

STR_ECAM* ecam_Reset(STR_ECAM* r)
{
    r->producedSamples = 0;
    r->masterPosition = 0;
    r->state1 = 1;
    r->state2 = 0;
    r->state3 = 0;
    r->state4 = 1;
    r->state5 = 0;
    r->requestedSamples = 10000;
    r->lastMasterPosition = 0;
    r->lastValue = 0;
    return r;
}

bool ecam(STR_ECAM* r)
{
    if (!validCount(r->pointCount))
        return false;
    build(r);
    return true;
}

void bdma(STR_ECAM* r)
{
    const int n = r->pointCount;
    const double* y = r->values;
    for (int i = 0; i < n; ++i) {
        r->sub[i] = 1;
        r->diag[i] = 4;
        r->super[i] = 1;
    }
    r->rhs[0] = y[1] - y[0];
    for (int i = 1; i <= n - 2; ++i)
        r->rhs[i] = y[i - 1] - 2 * y[i] + y[i + 1];
    r->rhs[n - 1] = -(y[n - 1] - y[n - 2]);
}

void tdma(STR_ECAM* r)
{
    // The end rows carry the slope conditions: their diagonal is 2.
    const int n = r->pointCount;
    double* cp = r->super;
    double* dp = r->rhs;
    cp[0] = r->super[0] / 2;
    dp[0] = r->rhs[0] / 2;
    for (int i = 1; i <= n - 2; ++i) {
        const double e = 1 / (4 - cp[i - 1] * r->sub[i]);
        cp[i] = r->super[i] * e;
        dp[i] = (r->rhs[i] - r->sub[i] * dp[i - 1]) * e;
    }
    const double e = 1 / (2 - cp[n - 2] * r->sub[n - 1]);
    dp[n - 1] = (r->rhs[n - 1] - r->sub[n - 1] * dp[n - 2]) * e;
    for (int i = n - 2; i >= 0; --i)
        dp[i] = dp[i] - cp[i] * dp[i + 1];
}

void calma(STR_ECAM* r)
{
    const int n = r->pointCount;
    const double h = r->h;
    for (int i = 0; i < n; ++i)
        r->M[i] = 6 * r->rhs[i] / (h * h);
    for (int i = 0; i <= n - 2; ++i) {
        const double* y = r->values;
        r->a[i] = y[i];
        r->c[i] = r->M[i] / 2;
        r->d[i] = (r->M[i + 1] - r->M[i]) / (6 * h);
        r->b[i] = (y[i + 1] - y[i]) / h - h * r->M[i] / 2 - h * (r->M[i + 1] - r->M[i]) / 6;
    }
}

int32_t* ExeCurve3CamTable(STR_ECAM* r)
{
    r->lastValue = evaluate(*r, r->masterPosition);
    r->lastMasterPosition = r->masterPosition;
    return &r->lastValue;
}

int InterpolationPointsOfCam3Table(const double* values, double masterStart, double masterEnd, int n, int N,
                                   double* samples)
{
    if (!validCount(n))
        return 3;
    static STR_ECAM record;
    ecam_Reset(&record);
    record.requestedSamples = N;
    record.pointCount = n;
    for (int i = 0; i < n; ++i)
        record.values[i] = values[i];
    if (N <= 0)
        return 0;
    build(&record);
    for (int j = 0; j < N; ++j) {
        const double e = double(j) / N * masterEnd;
        record.masterPosition = e;
        ExeCurve3CamTable(&record);
        samples[j] = masterStart + j * (masterEnd - masterStart) / N;
        samples[N + j] = record.lastValue;
    }
    record.producedSamples = N;
    return 0;
}

} // namespace ZELStudio
