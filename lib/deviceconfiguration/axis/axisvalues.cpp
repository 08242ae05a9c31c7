#include "axisvalues.h"

#include <QCoreApplication>

#include <cmath>

namespace ZELStudio {
namespace AxisValues {

namespace {

const char* const kContext = "AxisValues";

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

QString decimalText(double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    // The stored texts are decimal: 2.675 is held as 2.67499999..., which
    // plain formatting prints 2.67. Round the scaled value half away from
    // zero, nudged by far less than the precision the texts carry.
    double scaled = value * 100.0;
    scaled += std::copysign(std::abs(scaled) * 1e-12 + 1e-9, scaled);
    QString text = QString::number(std::round(scaled) / 100.0, 'f', 2);
    // A tiny negative value must not be stored as "-0.00".
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

double readDecimal(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int readInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

QString unitText(int code, AxisFamily family)
{
    switch (code) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("AxisValues", "mm"));
    case 1:
        return translated(QT_TRANSLATE_NOOP("AxisValues", "cm"));
    case 2:
        return translated(QT_TRANSLATE_NOOP("AxisValues", "m"));
    case 3:
        if (family == AxisFamily::Pulse)
            return translated(QT_TRANSLATE_NOOP("AxisValues", "Pulse"));
        {
            const QString degree = translated(QT_TRANSLATE_NOOP("AxisValues", "Degree"));
            return degree == QLatin1String("Degree") ? QStringLiteral("\u00B0") : degree;
        }
    case 4:
        if (family == AxisFamily::MotionControl)
            return translated(QT_TRANSLATE_NOOP("AxisValues", "Pulse"));
        break;
    default:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("AxisValues", "Unit"));
}

QString rateUnitText(int code, AxisFamily family, int order)
{
    const QString unit = unitText(code, family);
    switch (order) {
    case 1:
        return unit + QStringLiteral("/s");
    case 2:
        return unit + QStringLiteral("/s^2");
    case 3:
        return unit + QStringLiteral("/s^3");
    default:
        return unit;
    }
}

} // namespace AxisValues
} // namespace ZELStudio
