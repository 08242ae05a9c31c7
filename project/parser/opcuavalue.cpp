#include "parser/opcuavalue.h"

#include "parser/iecduration.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <cfloat>
#include <cmath>
#include <limits>

namespace ZELStudio {

namespace {

const QString kEpoch = QStringLiteral("1970-01-01T00:00:00Z");

// "INT#5", "WORD#16#FF", "BOOL#TRUE": the literal without its type name.
QString withoutTypeName(const QString& literal)
{
    static const QRegularExpression typed(QStringLiteral("^[A-Za-z_]+#"));
    QString text = literal.trimmed();
    const QRegularExpressionMatch match = typed.match(text);
    return match.hasMatch() ? text.mid(match.capturedLength()) : text;
}

bool integerRange(DataType type, qint64& low, quint64& high)
{
    switch (type) {
    case SINT: low = -128; high = 127; return true;
    case INT: low = -32768; high = 32767; return true;
    case DINT: low = std::numeric_limits<qint32>::min(); high = std::numeric_limits<qint32>::max(); return true;
    case LINT: low = std::numeric_limits<qint64>::min(); high = std::numeric_limits<qint64>::max(); return true;
    case USINT:
    case BYTE: low = 0; high = 0xFF; return true;
    case UINT:
    case WORD: low = 0; high = 0xFFFF; return true;
    case UDINT:
    case DWORD: low = 0; high = 0xFFFFFFFFu; return true;
    case ULINT:
    case LWORD: low = 0; high = std::numeric_limits<quint64>::max(); return true;
    default: return false;
    }
}

// Decimal text of an integer literal ("-5", "16#FF", "2#1010_0001",
// "1_000") when it lies in [low, high].
bool integerText(const QString& literal, qint64 low, quint64 high, QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)(?:(2|8|16)#)?([0-9A-Fa-f_]+)$"));
    const QRegularExpressionMatch match = form.match(withoutTypeName(literal));
    if (!match.hasMatch())
        return false;
    const int base = match.captured(2).isEmpty() ? 10 : match.captured(2).toInt();
    QString digits = match.captured(3);
    digits.remove(QLatin1Char('_'));
    bool ok = false;
    const quint64 magnitude = digits.toULongLong(&ok, base);
    if (!ok)
        return false;
    if (match.captured(1) == QLatin1String("-")) {
        if (magnitude == 0) {
            text = QStringLiteral("0");
            return true;
        }
        if (low >= 0 || magnitude - 1 > quint64(-(low + 1)))
            return false;
        text = QLatin1Char('-') + QString::number(magnitude);
        return true;
    }
    if (magnitude > high)
        return false;
    text = QString::number(magnitude);
    return true;
}

bool booleanText(const QString& literal, QString& text)
{
    const QString value = withoutTypeName(literal).toUpper();
    if (value == QLatin1String("TRUE") || value == QLatin1String("1"))
        text = QStringLiteral("true");
    else if (value == QLatin1String("FALSE") || value == QLatin1String("0"))
        text = QStringLiteral("false");
    else
        return false;
    return true;
}

bool realText(const QString& literal, bool single, QString& text)
{
    QString value = withoutTypeName(literal);
    value.remove(QLatin1Char('_'));
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || (single && std::fabs(number) > double(FLT_MAX)))
        return false;
    text = QString::number(number, 'g', QLocale::FloatingPointShortest);
    return true;
}

// OPC UA carries a duration as a number of milliseconds.
bool durationText(const QString& literal, QString& text)
{
    qint64 nanoseconds = 0;
    if (!IecDuration::parseIec(literal, nanoseconds))
        return false;
    text = QString::number(double(nanoseconds) / 1e6, 'g', QLocale::FloatingPointShortest);
    return true;
}

// "hh:mm:ss.fff" of a time of day, checked.
bool clockText(const QString& hours, const QString& minutes, const QString& seconds, const QString& fraction,
               QString& text)
{
    const int h = hours.toInt();
    const int m = minutes.toInt();
    const int s = seconds.isEmpty() ? 0 : seconds.toInt();
    if (h > 23 || m > 59 || s > 59)
        return false;
    text = QStringLiteral("%1:%2:%3%4")
               .arg(h, 2, 10, QLatin1Char('0'))
               .arg(m, 2, 10, QLatin1Char('0'))
               .arg(s, 2, 10, QLatin1Char('0'))
               .arg(fraction);
    return true;
}

bool dateTimeText(DataType type, const QString& literal, QString& text)
{
    static const QRegularExpression date(QStringLiteral("^(?:D|DATE)#(\\d{4})-(\\d{1,2})-(\\d{1,2})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression timeOfDay(
        QStringLiteral("^(?:TOD|TIME_OF_DAY)#(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(\\.\\d+)?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dateAndTime(
        QStringLiteral("^(?:DT|DATE_AND_TIME)#(\\d{4})-(\\d{1,2})-(\\d{1,2})-(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(\\.\\d+)?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString value = literal.trimmed();
    QString clock = QStringLiteral("00:00:00");
    QRegularExpressionMatch match;
    int dayGroup = 1;
    if (type == DATE) {
        match = date.match(value);
    } else if (type == TIME_OF_DAY) {
        match = timeOfDay.match(value);
        if (!match.hasMatch() || !clockText(match.captured(1), match.captured(2), match.captured(3),
                                            match.captured(4), clock))
            return false;
        // A time of day has no date; it is given on the first day of 1970.
        text = QStringLiteral("1970-01-01T") + clock + QLatin1Char('Z');
        return true;
    } else {
        match = dateAndTime.match(value);
        if (match.hasMatch()
            && !clockText(match.captured(4), match.captured(5), match.captured(6), match.captured(7), clock))
            return false;
    }
    if (!match.hasMatch())
        return false;
    const QDate day(match.captured(dayGroup).toInt(), match.captured(dayGroup + 1).toInt(),
                    match.captured(dayGroup + 2).toInt());
    if (!day.isValid())
        return false;
    text = day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + clock + QLatin1Char('Z');
    return true;
}

// The characters of an IEC string literal ('it$'s', '$N'); a text without
// quotes is taken as it stands.
bool stringText(const QString& literal, QString& text)
{
    const QString value = literal.trimmed();
    if (value.size() < 2 || !value.startsWith(QLatin1Char('\'')) || !value.endsWith(QLatin1Char('\''))) {
        text = literal;
        return true;
    }
    const QString body = value.mid(1, value.size() - 2);
    text.clear();
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (c != QLatin1Char('$') || i + 1 >= body.size()) {
            text += c;
            continue;
        }
        const QChar next = body.at(++i).toUpper();
        if (next == QLatin1Char('N') || next == QLatin1Char('L'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('R'))
            text += QLatin1Char('\r');
        else if (next == QLatin1Char('T'))
            text += QLatin1Char('\t');
        else if (next == QLatin1Char('P'))
            text += QLatin1Char('\f');
        else if (i + 1 < body.size() && isxdigit(next.toLatin1()) && isxdigit(body.at(i + 1).toLatin1())) {
            text += QChar(body.mid(i, 2).toUShort(nullptr, 16));
            ++i;
        } else
            text += body.at(i);
    }
    return true;
}

// The value of a variable declared without an initial value; null for a
// type without a value element.
QString defaultText(DataType type)
{
    qint64 low = 0;
    quint64 high = 0;
    if (integerRange(type, low, high))
        return QStringLiteral("0");
    switch (type) {
    case BOOL:
        return QStringLiteral("false");
    case REAL:
    case LREAL:
    case TIME:
        return QStringLiteral("0");
    case TIME_OF_DAY:
    case DATE:
    case DATE_AND_TIME:
        return kEpoch;
    case STRING:
        return QString(QLatin1String(""));
    default:
        return QString();
    }
}

} // namespace

bool OpcUaValue::fromIec(DataType type, const QString& literal, QString& text)
{
    if (literal.trimmed().isEmpty()) {
        text = defaultText(type);
        return !text.isNull();
    }
    qint64 low = 0;
    quint64 high = 0;
    if (integerRange(type, low, high))
        return integerText(literal, low, high, text);
    switch (type) {
    case BOOL:
        return booleanText(literal, text);
    case REAL:
    case LREAL:
        return realText(literal, type == REAL, text);
    case TIME:
        return durationText(literal, text);
    case TIME_OF_DAY:
    case DATE:
    case DATE_AND_TIME:
        return dateTimeText(type, literal, text);
    case STRING:
        return stringText(literal, text);
    default:
        return false;
    }
}

} // namespace ZELStudio
