#include "parser/iecduration.h"

#include <QRegularExpression>
#include <QStringList>

namespace ZELStudio {

namespace {

constexpr qint64 kMicro = 1000;
constexpr qint64 kMilli = 1000 * kMicro;
constexpr qint64 kSecond = 1000 * kMilli;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
// Far beyond any task period, well inside 64 bits.
constexpr qint64 kLimit = 10000 * kDay;

// value (decimal text, possibly with a fraction) times unit, added to total.
bool addPart(const QString& value, qint64 unit, qint64& total)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || number < 0)
        return false;
    const double part = number * double(unit);
    if (part > double(kLimit))
        return false;
    total += qint64(part + 0.5);
    return total <= kLimit;
}

} // namespace

bool IecDuration::parseIec(const QString& text, qint64& nanoseconds)
{
    static const QRegularExpression prefix(QStringLiteral("^(?:L?T|L?TIME)#"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression part(QStringLiteral("^(\\d+(?:\\.\\d+)?)(ms|us|ns|d|h|m|s)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch head = prefix.match(text.trimmed());
    if (!head.hasMatch())
        return false;
    QString rest = text.trimmed().mid(head.capturedLength());
    rest.remove(QLatin1Char('_'));
    if (rest.isEmpty())
        return false;
    qint64 total = 0;
    while (!rest.isEmpty()) {
        const QRegularExpressionMatch match = part.match(rest);
        if (!match.hasMatch())
            return false;
        const QString unit = match.captured(2).toLower();
        const qint64 factor = unit == QLatin1String("d")    ? kDay
                            : unit == QLatin1String("h")    ? kHour
                            : unit == QLatin1String("m")    ? kMinute
                            : unit == QLatin1String("s")    ? kSecond
                            : unit == QLatin1String("ms")   ? kMilli
                            : unit == QLatin1String("us")   ? kMicro
                                                            : 1;
        if (!addPart(match.captured(1), factor, total))
            return false;
        rest = rest.mid(match.capturedLength());
    }
    nanoseconds = total;
    return true;
}

bool IecDuration::parseXsd(const QString& text, qint64& nanoseconds)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^P(?:(\\d+(?:\\.\\d+)?)D)?(?:T(?:(\\d+(?:\\.\\d+)?)H)?(?:(\\d+(?:\\.\\d+)?)M)?(?:(\\d+(?:\\.\\d+)?)S)?)?$"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = pattern.match(trimmed);
    // "P" and "PT" alone name no duration.
    if (!match.hasMatch() || trimmed == QLatin1String("P") || trimmed.endsWith(QLatin1Char('T')))
        return false;
    const qint64 factors[] = {kDay, kHour, kMinute, kSecond};
    qint64 total = 0;
    for (int i = 0; i < 4; ++i) {
        const QString value = match.captured(i + 1);
        if (!value.isEmpty() && !addPart(value, factors[i], total))
            return false;
    }
    nanoseconds = total;
    return true;
}

QString IecDuration::toXsd(qint64 nanoseconds)
{
    const qint64 seconds = nanoseconds / kSecond;
    const qint64 fraction = nanoseconds % kSecond;
    QString text = QStringLiteral("PT") + QString::number(seconds);
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 9, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text + QLatin1Char('S');
}

QString IecDuration::toIec(qint64 nanoseconds)
{
    if (nanoseconds == 0)
        return QStringLiteral("T#0ms");
    static const std::pair<qint64, const char*> units[] = {
        {kDay, "d"}, {kHour, "h"}, {kMinute, "m"}, {kSecond, "s"}, {kMilli, "ms"}, {kMicro, "us"}, {1, "ns"}};
    QString text = QStringLiteral("T#");
    qint64 rest = nanoseconds;
    for (const auto& unit : units) {
        const qint64 count = rest / unit.first;
        rest %= unit.first;
        if (count != 0)
            text += QString::number(count) + QLatin1String(unit.second);
    }
    return text;
}

} // namespace ZELStudio
