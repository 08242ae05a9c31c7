#pragma once

// The value forms every axis and bus page stores, the names of the
// sections and identifiers they share, and the user-unit tables of the two
// axis families.
//
// Values are texts: flags "1"/"0", enumerations their decimal value,
// integers in decimal, decimal quantities fixed-point with exactly two
// decimals. Reading back, an empty or non-numeric text counts as 0.

#include <QString>

namespace ZELStudio {
namespace AxisValues {

// Sections.
inline QString axisConfigParameter() { return QStringLiteral("AxisConfigParameter"); }
inline QString busCycleTaskConfigParameter() { return QStringLiteral("BusCycleTaskConfigParameter"); }
inline QString masterStationConfigParameter() { return QStringLiteral("MasterStationConfigParameter"); }

// Twelve and a half as "12.50", zero as "0.00"; 12.345 as "12.35".
QString decimalText(double value);
// "1" or "0".
QString flagText(bool on);
// The number of a stored text; empty or non-numeric texts read 0.
double readDecimal(const QString& text);
int readInteger(const QString& text);

// The families read the same Unit code with different tables: code 3 is
// the degree on a motion-control axis and "Pulse" on a pulse axis.
enum class AxisFamily { MotionControl, Pulse };
// The translated unit text; the degree shows as "°" where the translation
// is the English word.
QString unitText(int code, AxisFamily family);
// Unit labels of rates: unit + "/s" (order 1), "/s^2" (2), "/s^3" (3);
// order 0 gives the unit alone (positions and distances).
QString rateUnitText(int code, AxisFamily family, int order);

} // namespace AxisValues
} // namespace ZELStudio
