#include "bodecalc.h"

#include <cmath>

namespace {

// The constants the drive vendor's tools use; the results are compared
// against theirs, so they stay as they are rather than full-precision pi.
constexpr double kFullTurn = 6.2831852;
constexpr double kHalfTurn = 3.1415926;

thread_local STR_COMPLEX t_refer[kBodeMaxSamples];
thread_local STR_COMPLEX t_input[kBodeMaxSamples];

// A first-order low-pass discretised by the bilinear transform.
struct SmoothFilter {
    double alpha = 0.0;
    double previousInput = 0.0;
    double previousOutput = 0.0;

    double step(double x)
    {
        if (alpha <= 0.0 || !std::isfinite(x))
            return x;
        if (alpha >= 1.0)
            return previousOutput;
        const double y = (x + previousInput) * (1.0 - alpha) * 0.5 + alpha * previousOutput;
        previousOutput = y;
        previousInput = x;
        return y;
    }
};

double magnitudeOf(const STR_COMPLEX& c)
{
    return std::sqrt(c.real * c.real + c.imag * c.imag);
}

double degreesOf(const STR_COMPLEX& c)
{
    return std::atan2(c.imag, c.real) * 180.0 / kHalfTurn;
}

void removeMean(const double* samples, int count, STR_COMPLEX* out)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += samples[i];
    const double mean = sum / count;
    for (int i = 0; i < count; ++i)
        out[i] = STR_COMPLEX{samples[i] - mean, 0.0};
}

} // namespace

int bodeUsableCount(int count)
{
    if (count < 1)
        return 0;
    int n = 1;
    while (n * 2 <= count && n * 2 <= kBodeMaxSamples)
        n *= 2;
    return n;
}

void FFT(int count, STR_COMPLEX* data)
{
    const int n = count;
    if (n < 2)
        return;
    const int half = n / 2;
    int stages = 1;
    for (int h = half; h > 1; h /= 2)
        ++stages;

    // Bit reversal by Rader's counter.
    int j = half;
    for (int i = 1; i <= n - 2; ++i) {
        if (i < j) {
            const STR_COMPLEX t = data[i];
            data[i] = data[j];
            data[j] = t;
        }
        if (j < half) {
            j += half;
        } else {
            j -= half;
            int k = n / 4;
            while (k <= j && k != 0) {
                j -= k;
                k /= 2;
            }
            j += k;
        }
    }

    for (int level = 1; level <= stages; ++level) {
        const int le = 1 << level;
        const int lh = le / 2;
        for (int jj = 0; jj < lh; ++jj) {
            const int kk = jj * (1 << (stages - level));
            const double theta = kk * kFullTurn / n;
            const double wr = std::cos(theta);
            const double wi = -std::sin(theta);
            for (int i = jj; i < n - 1; i += le) {
                STR_COMPLEX& lo = data[i];
                STR_COMPLEX& hi = data[i + lh];
                const STR_COMPLEX t{hi.real * wr - hi.imag * wi, hi.real * wi + hi.imag * wr};
                hi = STR_COMPLEX{lo.real - t.real, lo.imag - t.imag};
                lo = STR_COMPLEX{lo.real + t.real, lo.imag + t.imag};
            }
        }
    }
}

void BodeCalc_Process(const double* reference, const double* response, int count, int smoothLevel,
                      double samplingFrequency, double* frequency, double* magnitude, double* phase,
                      int* pointCount)
{
    const int n = bodeUsableCount(count);
    const int points = n / 2;
    if (pointCount)
        *pointCount = points;
    if (points < 1)
        return;

    const double halfPeriodUs = 0.5 * (1000000.0 / samplingFrequency);
    const double tau = smoothLevel * 1000.0;
    const double alpha = (tau - halfPeriodUs) / (tau + halfPeriodUs);

    removeMean(reference, n, t_refer);
    removeMean(response, n, t_input);
    FFT(n, t_refer);
    FFT(n, t_input);

    const double binWidth = samplingFrequency / n;
    SmoothFilter magnitudeFilter{alpha};
    SmoothFilter phaseFilter{alpha};
    bool magnitudePrimed = false;
    for (int i = 0; i < points; ++i) {
        // Bin 0 is mean-free, so the first point takes its magnitude from bin 1.
        const int bin = i == 0 ? 1 : i;
        const double m = 20.0 * std::log10(magnitudeOf(t_input[bin]) / magnitudeOf(t_refer[bin]));
        if (!magnitudePrimed && std::isfinite(m)) {
            magnitudeFilter.previousInput = m;
            magnitudeFilter.previousOutput = m;
            magnitudePrimed = true;
        }
        magnitude[i] = magnitudeFilter.step(m);

        double d = degreesOf(t_input[i]) - degreesOf(t_refer[i]);
        if (d > 180.0)
            d -= 360.0;
        else if (d < -180.0)
            d += 360.0;
        phase[i] = phaseFilter.step(d);
        frequency[i] = i * binWidth;
    }
}
