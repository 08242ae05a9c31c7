#pragma once

// Fifth-degree cam segments. A point is four doubles (x master position,
// y slave position, v velocity dy/dx, a acceleration d2y/dx2); a point table
// is n points back to back. Every segment is the quintic that meets y, v and
// a at both of its ends; coefficients are six doubles in ascending powers of
// the distance t from the segment's start. Limits are four doubles per
// segment: minimum position, maximum position, largest |velocity|, largest
// |acceleration|. A sample block is five rows of N doubles: master
// positions, positions, velocities, accelerations, jerks.
//
// Plain functions without state; they never log and never throw.

namespace ZELStudio {

// 1 when the segment runs backwards (coefficients untouched), otherwise 0.
int CalcCamSegmentCoeffs(const double* start, const double* end, double* coeffs);
// Limits of one segment of length T; always 0.
int CalcCamSegmentLimits(const double* coeffs, double T, double* limits);

// Samples the cam at N equally spaced master positions from masterStart to
// masterEnd. Codes: 2 no table, 3 n < 2, 4 no sample block, 5 N < 2,
// 1 a segment runs backwards, 0 success. Samples more than 1e-6 past the
// last point are left as the caller put them.
int InterpolationPointsOfCamTable(const double* table, double masterStart, double masterEnd, int n, int N,
                                  double* samples, double* limits);

// Real roots of polynomials given in ascending powers. The count of roots
// found goes to count, the roots to the first count places of roots. False
// when nothing is left to solve for.
bool solve_quadratic_equation(const double* coeffs, double* roots, int& count);
bool solve_cubic_equation(const double* coeffs, double* roots, int& count);
bool solve_quartic_equation(const double* coeffs, double* roots, int& count);

} // namespace ZELStudio
