#include "scopeaxisfit.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace TarselMonitor {
namespace ScopeAxisFit {

QCPRange justifyRange(double min, double max)
{
    const double margin = 0.2 * (max - min);
    if (margin > 0)
        return QCPRange(min - margin, max + margin);
    return QCPRange(min - 5, max + 5);
}

QCPRange syncRange(double min, double max)
{
    const double g = 1.2 * std::max(std::abs(max), std::abs(min));
    long long lo = static_cast<long long>(std::floor(-g));
    long long hi = static_cast<long long>(std::ceil(g));
    const long long d = hi - lo;
    long long k = 0;
    if (d < 1)
        k = 6 - d;
    else if (d % 6 != 0)
        k = 6 - d % 6;
    lo -= k / 2;
    hi += k - k / 2;
    return QCPRange(double(lo), double(hi));
}

TickTexts syncTickTexts(const QCPRange& range)
{
    static const QRegularExpression trailingZeros(QStringLiteral("\\.?0+$"));
    TickTexts texts;
    const double span = range.upper - range.lower;
    const int decimals = std::max(0, 3 - static_cast<int>(std::log10(span)));
    for (int i = 0; i <= 6; ++i) {
        double tick = range.lower + i * span / 6;
        if (tick > range.upper)
            tick = range.upper;
        texts.ticks.append(tick);
        if (i == 0) {
            texts.labels.append(QString());
            continue;
        }
        QString label = QString::number(tick, 'f', decimals);
        if (decimals > 0)
            label.remove(trailingZeros);
        // "-0" of a tick a rounding step below zero reads as 0.
        if (label == QLatin1String("-0"))
            label = QStringLiteral("0");
        texts.labels.append(label);
    }
    return texts;
}

QCPRange zoomRestoreRange(double first, double last, double lower, double upper)
{
    const double a = std::max(first, lower);
    const double b = std::min(last, upper);
    if (a > b) {
        if (last - first > 2)
            return QCPRange(last - 2, last);
        return QCPRange(first, last);
    }
    if (b - a >= 2)
        return QCPRange(a, b);
    if (last - first > 2) {
        const double s = a + 2 > last ? last - 2 : a;
        return QCPRange(s, s + 2);
    }
    return QCPRange(first, last);
}

QCPRange visualTimeRange(double span, double first, double last)
{
    if (span == 0)
        return QCPRange(first, last);
    if (span >= last - first)
        return QCPRange(first, first + span);
    return QCPRange(last - span, last);
}

} // namespace ScopeAxisFit
} // namespace TarselMonitor
