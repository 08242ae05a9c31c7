#include "cammath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ZELStudio {

namespace {

constexpr double kZero = 1.1754943508222875e-38;  // smallest normal float
constexpr double kWindow = 1e-6;
constexpr double kCosineClamp = 1.000001;
constexpr double kThird = 0.3333333333333333;
constexpr double kSqrt3 = 1.7320508075688772;

double position(const double* c, double t)
{
    return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * (c[4] + t * c[5]))));
}

double velocity(const double* c, double t)
{
    return c[1] + t * (2 * c[2] + t * (3 * c[3] + t * (4 * c[4] + t * 5 * c[5])));
}

double acceleration(const double* c, double t)
{
    return 2 * c[2] + t * (6 * c[3] + t * (12 * c[4] + t * 20 * c[5]));
}

double jerk(const double* c, double t)
{
    return 6 * c[3] + t * (24 * c[4] + t * 60 * c[5]);
}

double realCubeRoot(double value)
{
    const double root = std::pow(std::fabs(value), kThird);
    return value < 0 ? -root : root;
}

// Coefficients of the segment from start to end, T = end x - start x >= -0.
void segmentCoeffs(const double* p0, const double* p1, double T, double* c)
{
    std::fill(c, c + 6, 0.0);
    c[0] = p0[1];
    c[1] = p0[2];
    if (std::fabs(T) < kZero)
        return;
    const double h = p1[1] - p0[1];
    const double v0 = p0[2], v1 = p1[2], a0 = p0[3], a1 = p1[3];
    const double T2 = T * T;
    c[2] = a0 / 2;
    c[3] = (10 * h - 6 * v0 * T - 4 * v1 * T - 1.5 * a0 * T2 + 0.5 * a1 * T2) / (T2 * T);
    c[4] = (-15 * h + 8 * v0 * T + 7 * v1 * T + 1.5 * a0 * T2 - a1 * T2) / (T2 * T2);
    c[5] = (6 * h - 3 * v0 * T - 3 * v1 * T - 0.5 * a0 * T2 + 0.5 * a1 * T2) / (T2 * T2 * T);
}

// Smallest and largest value of f over t = 0, T and the roots inside the
// segment.
template <typename F>
void extremes(F f, double T, const double* roots, int count, bool solved, double& minimum, double& maximum)
{
    minimum = maximum = f(0.0);
    auto take = [&](double t) {
        const double value = f(t);
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
    };
    take(T);
    if (!solved)
        return;
    for (int i = 0; i < count; ++i) {
        if (roots[i] > -kWindow && roots[i] < T + kWindow)
            take(roots[i]);
    }
}

} // namespace

int CalcCamSegmentCoeffs(const double* start, const double* end, double* coeffs)
{
    const double T = end[0] - start[0];
    if (T < -kZero)
        return 1;
    segmentCoeffs(start, end, T, coeffs);
    return 0;
}

int CalcCamSegmentLimits(const double* c, double T, double* limits)
{
    double roots[4] = {0, 0, 0, 0};
    int count = 0;
    double minimum = 0, maximum = 0;

    const double jerkCoeffs[3] = {6 * c[3], 24 * c[4], 60 * c[5]};
    bool solved = solve_quadratic_equation(jerkCoeffs, roots, count);
    extremes([c](double t) { return acceleration(c, t); }, T, roots, count, solved, minimum, maximum);
    const double maxAcceleration = std::max(std::fabs(maximum), std::fabs(minimum));

    const double accelerationCoeffs[4] = {2 * c[2], 6 * c[3], 12 * c[4], 20 * c[5]};
    solved = solve_cubic_equation(accelerationCoeffs, roots, count);
    extremes([c](double t) { return velocity(c, t); }, T, roots, count, solved, minimum, maximum);
    const double maxVelocity = std::max(std::fabs(maximum), std::fabs(minimum));

    const double velocityCoeffs[5] = {c[1], 2 * c[2], 3 * c[3], 4 * c[4], 5 * c[5]};
    solved = solve_quartic_equation(velocityCoeffs, roots, count);
    extremes([c](double t) { return position(c, t); }, T, roots, count, solved, minimum, maximum);

    limits[0] = minimum;
    limits[1] = maximum;
    limits[2] = maxVelocity;
    limits[3] = maxAcceleration;
    return 0;
}

int InterpolationPointsOfCamTable(const double* table, double masterStart, double masterEnd, int n, int N,
                                  double* samples, double* limits)
{
    if (!table)
        return 2;
    if (n < 2)
        return 3;
    if (!samples)
        return 4;
    if (N < 2)
        return 5;

    const int segments = n - 1;
    std::vector<double> coeffs(size_t(segments) * 6);
    for (int i = 0; i < segments; ++i) {
        const double* p0 = table + 4 * i;
        const double* p1 = p0 + 4;
        const double T = p1[0] - p0[0];
        if (T < -kZero)
            return 1;
        segmentCoeffs(p0, p1, T, &coeffs[size_t(i) * 6]);
        if (limits)
            CalcCamSegmentLimits(&coeffs[size_t(i) * 6], T, limits + 4 * i);
    }

    auto x = [table](int point) { return table[4 * point]; };
    const double lastX = x(n - 1);
    const double step = (masterEnd - masterStart) / (N - 1);
    int k = 0;
    for (int j = 0; j < N; ++j) {
        const double X = j * step + masterStart;
        if (X - x(k + 1) > kZero) {
            if (X - lastX > kWindow)
                break;
            int next = k + 1;
            while (next < segments && !(x(next + 1) - X > kZero))
                ++next;
            k = std::min(next, segments - 1);
        }
        const double* c = &coeffs[size_t(k) * 6];
        const double h = X - x(k);
        samples[j] = X;
        samples[N + j] = position(c, h);
        samples[2 * N + j] = velocity(c, h);
        samples[3 * N + j] = acceleration(c, h);
        samples[4 * N + j] = jerk(c, h);
        if (j == N - 1) {
            const double* last = table + 4 * (n - 1);
            samples[N + j] = last[1];
            samples[2 * N + j] = last[2];
            samples[3 * N + j] = last[3];
        }
    }
    return 0;
}

bool solve_quadratic_equation(const double* coeffs, double* roots, int& count)
{
    count = 0;
    const double c0 = coeffs[0], c1 = coeffs[1], c2 = coeffs[2];
    if (std::fabs(c2) < kZero) {
        if (std::fabs(c1) > kZero) {
            roots[0] = -c0 / c1;
            count = 1;
            return true;
        }
        return false;
    }
    const double p = c1 / c2;
    const double q = c0 / c2;
    const double D = p * p - 4 * q;
    if (D > kZero) {
        if (std::fabs(q) < kZero) {
            roots[0] = 0;
            roots[1] = -p;
        } else {
            const double s = std::sqrt(D);
            if (p > kZero) {
                roots[0] = -2 * q / (p + s);
                roots[1] = (-p - s) / 2;
            } else {
                roots[0] = (s - p) / 2;
                roots[1] = -2 * q / (p - s);
            }
        }
        count = 2;
        return true;
    }
    if (std::fabs(D) < kZero) {
        roots[0] = roots[1] = -p / 2;
        count = 2;
        return true;
    }
    return true;
}

bool solve_cubic_equation(const double* coeffs, double* roots, int& count)
{
    count = 0;
    if (std::fabs(coeffs[3]) < kZero)
        return solve_quadratic_equation(coeffs, roots, count);
    const double b = coeffs[2] / coeffs[3];
    const double c = coeffs[1] / coeffs[3];
    const double d = coeffs[0] / coeffs[3];
    const double A = b * b - 3 * c;
    const double B = b * c - 9 * d;
    const double E = c * c - 3 * b * d;
    const double delta = B * B - 4 * A * E;

    if (std::fabs(A) < kZero && std::fabs(B) < kZero) {
        roots[0] = roots[1] = roots[2] = -b / 3;
        count = 3;
        return true;
    }
    if (delta > kZero) {
        const double quadratic[3] = {A * E, B, 1};
        double u[2] = {0, 0};
        int found = 0;
        const bool result = solve_quadratic_equation(quadratic, u, found);
        const double Y1 = A * b + 3 * u[0];
        const double Y2 = A * b + 3 * u[1];
        roots[0] = (-b - realCubeRoot(Y1) - realCubeRoot(Y2)) / 3;
        count = 1;
        return result;
    }
    if (std::fabs(delta) < kZero) {
        if (!(std::fabs(A) > kZero))
            return false;
        const double K = B / A;
        roots[0] = K - b;
        roots[1] = roots[2] = -K / 2;
        count = 3;
        return true;
    }
    if (!(A > kZero))
        return true;
    double T = (2 * A * b - 3 * B) / (2 * std::pow(A, 1.5));
    if (T > 1) {
        if (T >= kCosineClamp)
            return false;
        T = 1;
    } else if (T < -1) {
        if (T <= -kCosineClamp)
            return false;
        T = -1;
    }
    const double theta = std::acos(T) / 3;
    const double r = std::sqrt(A);
    roots[0] = (-b - 2 * r * std::cos(theta)) / 3;
    roots[1] = (-b + r * (std::cos(theta) + kSqrt3 * std::sin(theta))) / 3;
    roots[2] = (-b + r * (std::cos(theta) - kSqrt3 * std::sin(theta))) / 3;
    count = 3;
    return true;
}

bool solve_quartic_equation(const double* coeffs, double* roots, int& count)
{
    count = 0;
    if (std::fabs(coeffs[4]) < kZero) {
        if (std::fabs(coeffs[3]) < kZero)
            return solve_quadratic_equation(coeffs, roots, count);
        return solve_cubic_equation(coeffs, roots, count);
    }
    const double a = coeffs[3] / coeffs[4];
    const double b = coeffs[2] / coeffs[4];
    const double c = coeffs[1] / coeffs[4];
    const double d = coeffs[0] / coeffs[4];

    const double resolvent[4] = {d * (4 * b - a * a) - c * c, a * c - 4 * d, -b, 1};
    double ys[3] = {0, 0, 0};
    int found = 0;
    const bool result = solve_cubic_equation(resolvent, ys, found);
    if (found == 0)
        return result;
    double y = ys[0];
    double F = a * a + 4 * (ys[0] - b);
    for (int i = 1; i < found; ++i) {
        const double candidate = a * a + 4 * (ys[i] - b);
        if (candidate > F) {
            F = candidate;
            y = ys[i];
        }
    }
    if (!(F > kZero))
        return result;

    double first[3], second[3];
    if (F > kWindow) {
        const double s = std::sqrt(F);
        const double e = (a * y - 2 * c) / s;
        first[0] = y + e, first[1] = a + s, first[2] = 2;
        second[0] = y - e, second[1] = a - s, second[2] = 2;
    } else {
        const double G = y * y - 4 * d;
        if (G < kZero)
            return result;
        const double g = std::sqrt(G);
        first[0] = y + g, first[1] = a, first[2] = 2;
        second[0] = y - g, second[1] = a, second[2] = 2;
    }
    double r1[2] = {0, 0}, r2[2] = {0, 0};
    int n1 = 0, n2 = 0;
    solve_quadratic_equation(first, r1, n1);
    const bool secondResult = solve_quadratic_equation(second, r2, n2);
    int at = 0;
    if (n1 == 2) {
        for (int i = 0; i < n1; ++i)
            roots[at++] = r1[i];
        for (int i = 0; i < n2; ++i)
            roots[at++] = r2[i];
    } else {
        for (int i = 0; i < n2; ++i)
            roots[at++] = r2[i];
        for (int i = 0; i < n1; ++i)
            roots[at++] = r1[i];
    }
    count = at;
    return secondResult;
}

} // namespace ZELStudio
