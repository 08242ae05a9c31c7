#include "iecvalueformat.h"

#include "helpers/validationExpressions.h"
#include "iectime.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>

#include <cstring>
#include <limits>

namespace ZELDebugger {

namespace {

using ZELStudio::ShowMode;
using ZELStudio::TimeInfo;
using ZELStudio::VariableInfo;

enum : int { kBool = 0, kReal = 13, kLReal = 14, kTime = 15, kLTime = 16, kTod = 17, kDate = 18, kDt = 19,
             kString = 20, kWString = 21, kEnum = 22 };
constexpr int kStringImage = 127;

struct IntegerKind
{
    int width; // bits
    bool isSigned;
    const char* name;
};

// Type codes 1 to 12.
const IntegerKind kIntegers[] = {{8, true, "SINT"},   {16, true, "INT"},    {32, true, "DINT"},
                                 {64, true, "LINT"},  {8, false, "USINT"},  {16, false, "UINT"},
                                 {32, false, "UDINT"}, {64, false, "ULINT"}, {8, false, "BYTE"},
                                 {16, false, "WORD"}, {32, false, "DWORD"}, {64, false, "LWORD"}};

bool isInteger(int type)
{
    return type >= 1 && type <= 12;
}

int imageSize(const VariableInfo& info)
{
    return int(info.byteLen ? qMin<size_t>(info.byteLen, info.valueBytes.size()) : info.valueBytes.size());
}

// The first bytes of the image as a little-endian number; missing bytes are 0.
quint64 littleEndian(const VariableInfo& info, int bytes)
{
    quint64 value = 0;
    const int count = qMin(bytes, imageSize(info));
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | info.valueBytes[size_t(i)];
    return value;
}

TimeInfo timeOf(const VariableInfo& info)
{
    const quint64 raw = littleEndian(info, 8);
    return TimeInfo{quint32(raw), quint32(raw >> 32)};
}

// Writes the first size bytes of image into the record.
void store(VariableInfo& info, const QByteArray& image)
{
    const int count = qMin(imageSize(info), image.size());
    for (int i = 0; i < count; ++i)
        info.valueBytes[size_t(i)] = quint8(image.at(i));
}

QByteArray littleEndianImage(quint64 value, int bytes)
{
    QByteArray image(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        image[i] = char((value >> (8 * i)) & 0xFF);
    return image;
}

QByteArray timeImage(const TimeInfo& time)
{
    return littleEndianImage(quint64(time.seconds) | (quint64(time.nanoseconds) << 32), 8);
}

bool parseInteger(const QString& text, const IntegerKind& kind, quint64& bits)
{
    int base = 10;
    QString digits = text;
    if (text.startsWith(QLatin1String("2#"))) {
        base = 2;
        digits = text.mid(2);
    } else if (text.startsWith(QLatin1String("16#"))) {
        base = 16;
        digits = text.mid(3);
    }
    if (digits.isEmpty())
        return false;
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative && (!kind.isSigned || base != 10))
        return false;
    if (digits.startsWith(QLatin1Char('+')))
        return false;
    bool ok = false;
    if (kind.isSigned) {
        const qint64 value = digits.toLongLong(&ok, base);
        if (!ok)
            return false;
        const qint64 low = kind.width == 64 ? std::numeric_limits<qint64>::min() : -(qint64(1) << (kind.width - 1));
        const qint64 high = kind.width == 64 ? std::numeric_limits<qint64>::max() : (qint64(1) << (kind.width - 1)) - 1;
        if (value < low || value > high)
            return false;
        bits = quint64(value);
    } else {
        const quint64 value = digits.toULongLong(&ok, base);
        if (!ok)
            return false;
        if (kind.width < 64 && value > (quint64(1) << kind.width) - 1)
            return false;
        bits = value;
    }
    if (kind.width < 64)
        bits &= (quint64(1) << kind.width) - 1;
    return true;
}

// Calendar fields after the prefix of a matched DATE or DT text.
QList<int> numbersAfterPrefix(const QString& text)
{
    QList<int> numbers;
    const QString body = text.mid(text.indexOf(QLatin1Char('#')) + 1);
    static const QRegularExpression separators(QStringLiteral("[-:]"));
    for (const QString& part : body.split(separators))
        numbers << part.toInt();
    return numbers;
}

IecValueFormat::Notice& noticeSink()
{
    static IecValueFormat::Notice sink;
    return sink;
}

} // namespace

void IecValueFormat::setNotice(Notice notice)
{
    noticeSink() = std::move(notice);
}

void IecValueFormat::notice(const QString& text)
{
    if (noticeSink()) {
        noticeSink()(text);
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("Halden Studio"), text, QMessageBox::Ok);
}

QString IecValueFormat::convValue(quint64 bits, int width, bool isSigned, ShowMode mode)
{
    if (width < 64)
        bits &= (quint64(1) << width) - 1;
    switch (mode) {
    case ZELStudio::ShowDecimal:
        if (isSigned) {
            const int shift = 64 - width;
            return QString::number(qint64(bits << shift) >> shift);
        }
        return QString::number(bits);
    case ZELStudio::ShowHexadecimal:
        return QStringLiteral("16#") + QString::number(bits, 16).toUpper().rightJustified(width / 4, QLatin1Char('0'));
    case ZELStudio::ShowBinary:
        return QStringLiteral("2#") + QString::number(bits, 2).rightJustified(width, QLatin1Char('0'));
    }
    return QString();
}

QString IecValueFormat::fillZeroToKeepTwoBytesFormat(const QString& digits)
{
    if (digits.isEmpty())
        return QStringLiteral("00");
    if (digits.size() == 1)
        return QLatin1Char('0') + digits;
    return digits;
}

QString IecValueFormat::calTime(const TimeInfo& time)
{
    const quint64 s = time.seconds;
    if (s == 0 && time.nanoseconds == 0)
        return QStringLiteral("T#0s");
    QString text = QStringLiteral("T#");
    const auto part = [&text](quint64 number, const char* unit) {
        if (number)
            text += QString::number(number) + QLatin1String(unit);
    };
    part(s / 86400, "d");
    part((s % 86400) / 3600, "h");
    part((s % 3600) / 60, "m");
    part(s % 60, "s");
    if (time.nanoseconds > 0)
        text += QString::number(time.nanoseconds / 1000000.0, 'g', 6) + QLatin1String("ms");
    return text;
}

QString IecValueFormat::calTod(const TimeInfo& time)
{
    const quint64 s = time.seconds;
    return QStringLiteral("TOD#") + fillZeroToKeepTwoBytesFormat(QString::number(s / 3600)) + QLatin1Char(':')
           + fillZeroToKeepTwoBytesFormat(QString::number((s % 3600) / 60)) + QLatin1Char(':')
           + fillZeroToKeepTwoBytesFormat(QString::number(s % 60 + time.nanoseconds / 1000000000));
}

QString IecValueFormat::calDate(const TimeInfo& time)
{
    const ZELStudio::DateAndTime d = ZELStudio::convert_seconds_to_date_and_time(time.seconds);
    return QStringLiteral("D#%1-%2-%3")
        .arg(d.year)
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

QString IecValueFormat::calDt(const TimeInfo& time)
{
    const ZELStudio::DateAndTime d = ZELStudio::convert_seconds_to_date_and_time(time.seconds);
    return QStringLiteral("DT#%1-%2-%3-%4:%5:%6")
        .arg(d.year)
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'))
        .arg(d.hour, 2, 10, QLatin1Char('0'))
        .arg(d.minute, 2, 10, QLatin1Char('0'))
        .arg(d.second, 2, 10, QLatin1Char('0'));
}

QString IecValueFormat::getValue(const VariableInfo& info, ShowMode mode)
{
    if (imageSize(info) == 0)
        return QString();
    const int type = info.typeCode;
    if (type == kBool)
        return info.valueBytes.front() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (isInteger(type)) {
        const IntegerKind& kind = kIntegers[type - 1];
        return convValue(littleEndian(info, kind.width / 8), kind.width, kind.isSigned, mode);
    }
    switch (type) {
    case kReal: {
        const quint32 bits = quint32(littleEndian(info, 4));
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return QString::number(double(value), 'g', 7);
    }
    case kLReal: {
        const quint64 bits = littleEndian(info, 8);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return QString::number(value, 'g', 16);
    }
    case kTime:
        return calTime(timeOf(info));
    case kTod:
        return calTod(timeOf(info));
    case kDate:
        return calDate(timeOf(info));
    case kDt:
        return calDt(timeOf(info));
    case kString: {
        const int length = info.valueBytes.front();
        if (length < 1 || length > kStringImage - 1)
            return QStringLiteral("''");
        QByteArray characters;
        for (int i = 1; i <= length && i < imageSize(info); ++i)
            characters.append(char(info.valueBytes[size_t(i)]));
        const int zero = characters.indexOf('\0');
        if (zero >= 0)
            characters.truncate(zero);
        return QLatin1Char('\'') + QString::fromUtf8(characters) + QLatin1Char('\'');
    }
    case kEnum: {
        const quint32 value = quint32(littleEndian(info, 4));
        for (const ZELStudio::EnumItem& item : info.enumItems) {
            if (item.value == value)
                return QString::fromStdString(item.label);
        }
        return QString();
    }
    default:
        return QString();
    }
}

bool IecValueFormat::parseTime(const QString& text, TimeInfo& out)
{
    const QString upper = text.toUpper();
    QString body;
    if (upper.startsWith(QLatin1String("T#")))
        body = upper.mid(2);
    else if (upper.startsWith(QLatin1String("TIME#")))
        body = upper.mid(5);
    else
        return false;
    // Units in the order they may follow each other: MS before M so that
    // "5MS" never reads as minutes.
    static const QRegularExpression unit(QStringLiteral("^(\\d+)(D|H|MS|M|S|US|NS)"));
    static const QStringList names{QStringLiteral("D"), QStringLiteral("H"), QStringLiteral("M"),
                                   QStringLiteral("S"), QStringLiteral("MS"), QStringLiteral("US"),
                                   QStringLiteral("NS")};
    static const quint64 nanos[] = {86400000000000ull, 3600000000000ull, 60000000000ull, 1000000000ull,
                                    1000000ull, 1000ull, 1ull};
    QSet<QString> seen;
    quint64 totalNanos = 0;
    int position = 0;
    while (position < body.size()) {
        if (position > 0 && body.at(position) == QLatin1Char('_') && position + 1 < body.size())
            ++position;
        const auto match = unit.match(body.midRef(position));
        if (!match.hasMatch())
            return false;
        const QString name = match.captured(2);
        if (seen.contains(name))
            return false;
        seen.insert(name);
        bool ok = false;
        const quint64 number = match.captured(1).toULongLong(&ok);
        if (!ok || number > std::numeric_limits<quint32>::max())
            return false;
        totalNanos += number * nanos[names.indexOf(name)];
        if (totalNanos / 1000000000ull > std::numeric_limits<quint32>::max())
            return false;
        position += match.capturedLength(0);
    }
    out.seconds = quint32(totalNanos / 1000000000ull);
    out.nanoseconds = quint32(totalNanos % 1000000000ull);
    return true;
}

bool IecValueFormat::toWriteValue(VariableInfo& info, const QString& text, ShowMode mode)
{
    if (info.valueBytes.empty())
        return false;
    if (info.areaCode == 5)
        return true;
    const int type = info.typeCode;
    if (type < 0 || type > kEnum)
        return false;
    QByteArray image;
    QString valueText = text;
    if (type == kBool) {
        const QString upper = text.toUpper();
        if (upper == QLatin1String("TRUE") || text == QLatin1String("1")) {
            const bool located = info.areaCode >= 1 && info.areaCode <= 4;
            image = QByteArray(1, char(located ? (1 << (info.bitShift & 7)) : 1));
            valueText = QStringLiteral("TRUE");
        } else if (upper == QLatin1String("FALSE") || text == QLatin1String("0")) {
            image = QByteArray(1, '\0');
            valueText = QStringLiteral("FALSE");
        } else {
            return false;
        }
    } else if (isInteger(type)) {
        const IntegerKind& kind = kIntegers[type - 1];
        quint64 bits = 0;
        if (!parseInteger(text, kind, bits)) {
            notice(tr("PreparedValue '%1' is not compatible with type '%2'.")
                       .arg(text, QLatin1String(kind.name)));
            return false;
        }
        image = littleEndianImage(bits, kind.width / 8);
        valueText = convValue(bits, kind.width, kind.isSigned, mode);
    } else if (type == kReal || type == kLReal) {
        bool ok = false;
        if (type == kReal) {
            const float value = text.toFloat(&ok);
            quint32 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            image = littleEndianImage(bits, 4);
        } else {
            const double value = text.toDouble(&ok);
            quint64 bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            image = littleEndianImage(bits, 8);
        }
        if (!ok) {
            notice(tr("PreparedValue '%1' is not compatible with type '%2'.")
                       .arg(text, type == kReal ? QStringLiteral("REAL") : QStringLiteral("LREAL")));
            return false;
        }
    } else if (type == kTime) {
        TimeInfo time;
        if (!parseTime(text, time))
            return false;
        image = timeImage(time);
    } else if (type == kTod) {
        const auto match = ZELStudio::reTOD.match(text.toUpper());
        if (!match.hasMatch())
            return false;
        TimeInfo time;
        time.seconds = quint32(match.captured(3).toInt() * 3600 + match.captured(4).toInt() * 60
                               + match.captured(5).toInt());
        const QString fraction = match.captured(7);
        time.nanoseconds = fraction.isEmpty() ? 0 : fraction.leftJustified(9, QLatin1Char('0')).toUInt();
        image = timeImage(time);
    } else if (type == kDate || type == kDt) {
        const QString upper = text.toUpper();
        const bool matched = type == kDate ? ZELStudio::reDate.match(upper).hasMatch()
                                           : ZELStudio::reDateTime.match(upper).hasMatch();
        if (!matched)
            return false;
        const QList<int> n = numbersAfterPrefix(upper);
        ZELStudio::IecTimespec moment;
        if (type == kDate && n.size() == 3)
            moment = ZELStudio::__date_to_timespec(n[2], n[1], n[0]);
        else if (type == kDt && n.size() == 6)
            moment = ZELStudio::__dt_to_timespec(n[5], n[4], n[3], n[2], n[1], n[0]);
        else
            return false;
        image = timeImage(TimeInfo{moment.seconds, moment.nanoseconds});
    } else if (type == kString) {
        if (text.size() < 2 || !text.startsWith(QLatin1Char('\'')) || !text.endsWith(QLatin1Char('\'')))
            return false;
        // UTF-8 both ways, so a text reads back as it was written.
        const QByteArray encoded = text.mid(1, text.size() - 2).toUtf8();
        if (encoded.size() > kStringImage - 1)
            return false;
        image = QByteArray(1, char(encoded.size())) + encoded;
        image.append(QByteArray(kStringImage - image.size(), '\0'));
    } else if (type == kEnum) {
        const ZELStudio::EnumItem* found = nullptr;
        for (const ZELStudio::EnumItem& item : info.enumItems) {
            if (QString::fromStdString(item.label).compare(text, Qt::CaseInsensitive) == 0) {
                found = &item;
                break;
            }
        }
        if (!found)
            return false;
        image = littleEndianImage(found->value, 4);
    } else {
        return false; // LTIME, WSTRING
    }
    store(info, image);
    info.valueText = valueText.toStdString();
    return true;
}

} // namespace ZELDebugger
