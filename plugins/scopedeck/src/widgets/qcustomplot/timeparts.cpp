#include "timeparts.h"

#include <QRegularExpression>
#include <QStringList>

namespace TarselMonitor {

QString scopeTimeParts(double seconds, int decimals)
{
    const QStringList parts = QString::number(seconds, 'f', decimals).split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return QString();
    QString text;
    const qlonglong whole = parts.at(0).toLongLong();
    if (whole >= 1) {
        const qlonglong hours = whole / 3600;
        if (hours > 0)
            text += QString::number(hours) + QLatin1String("h");
        const qlonglong minutes = (whole - hours * 3600) / 60;
        if (minutes > 0)
            text += QString::number(minutes) + QLatin1String("m");
        const qlonglong rest = whole - hours * 3600 - minutes * 60;
        if (rest > 0)
            text += QString::number(rest) + QLatin1String("s");
    }
    const QString fraction = parts.at(1);
    if (fraction.size() < 4)
        return text;
    const int millis = fraction.left(3).toInt();
    if (millis > 0)
        text += QString::number(millis) + QLatin1String("ms");
    const int nanos = fraction.mid(3).toInt();
    if (decimals <= 6) {
        if (nanos > 0)
            text += QString::number(nanos) + QLatin1String("us");
    } else if (nanos >= 1) {
        const int q = nanos / 1000;
        const int r = nanos % 1000;
        if (r != 0)
            text += QStringLiteral("%1.%2us").arg(q).arg(r, 3, 10, QLatin1Char('0'));
        else
            text += QString::number(q) + QLatin1String("us");
    }
    return text;
}

QString scopeTrimmedValue(double value)
{
    static const QRegularExpression trailingZeros(QStringLiteral("\\.?0+$"));
    QString text = QString::number(value, 'f', 3);
    text.remove(trailingZeros);
    return text;
}

} // namespace TarselMonitor
