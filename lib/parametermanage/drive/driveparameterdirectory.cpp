#include "driveparameterdirectory.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <cmath>
#include <limits>

namespace ZELStudio {

namespace {

// A drive that reports 38 as its last group holds 35 groups; the count
// registers still sit behind 38.
constexpr int kReportedQuirk = 38;
constexpr int kQuirkLast = 34;

quint16 word(const QByteArray& bytes, int at)
{
    return quint16((quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1)));
}

struct TypeInfo
{
    const char* name;
    int registers;
    bool isSigned;
};

const TypeInfo kTypes[] = {{"UINT8", 1, false},  {"UINT16", 1, false}, {"INT8", 1, true},
                           {"INT16", 1, true},   {"UINT32", 2, false}, {"INT32", 2, true},
                           {"UINT64", 4, false}, {"INT64", 4, true}};

const TypeInfo* typeOf(const QString& name)
{
    for (const TypeInfo& type : kTypes) {
        if (name.compare(QLatin1String(type.name), Qt::CaseInsensitive) == 0)
            return &type;
    }
    return nullptr;
}

QByteArray bigEndian(quint64 bits, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = bytes - 1; i >= 0; --i) {
        out[i] = char(bits & 0xFF);
        bits >>= 8;
    }
    return out;
}

// The ranges in their order, with their letters.
struct Range
{
    QChar letter;
    int first;
    int count;
};

QVector<Range> rangesOf(const DriveDirectoryCounts& c)
{
    return {{QLatin1Char('F'), 0, c.fCount},
            {QLatin1Char('U'), c.fCount, c.uCount},
            {QLatin1Char('H'), c.fCount + c.uCount, c.hCount},
            {QLatin1Char('L'), c.fCount + c.uCount + c.hCount, c.lCount},
            {QLatin1Char('R'), c.fCount + c.uCount + c.hCount + c.lCount, c.rCount}};
}

// The drive's 8-bit texts; a character cut off at the end shows as a
// replacement character rather than vanishing.
QString fromLocal8Bit(const QByteArray& bytes)
{
    static QTextCodec* codec = QTextCodec::codecForName("GB18030");
    if (!codec)
        return QString::fromLatin1(bytes);
    QTextCodec::ConverterState state;
    QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.remainingChars > 0)
        text.append(QChar(QChar::ReplacementCharacter));
    return text;
}

} // namespace

DriveDirectoryCounts DriveDirectoryCounts::fromRegisters(quint16 reg2111, quint16 reg2110, quint16 reg212B)
{
    DriveDirectoryCounts c;
    c.reportedLast = reg2111 & 0xFF;
    c.lastGroup = c.reportedLast == kReportedQuirk ? kQuirkLast : c.reportedLast;
    c.fCount = reg2111 >> 8;
    c.addressOffset = qint8(quint8(reg2110 >> 8));
    c.hCount = reg2110 & 0xFF;
    const int hl = reg212B >> 8;
    c.rCount = reg212B & 0xFF;
    c.lCount = hl - c.hCount;
    c.uCount = c.lastGroup + 1 - c.fCount - hl - c.rCount;
    return c;
}

bool DriveDirectoryCounts::isValid() const
{
    return lastGroup >= 0 && uCount >= 0 && lCount >= 0;
}

quint16 DriveParameterDirectory::lastIndexAddress(const DriveDirectoryCounts& counts, int group)
{
    const int last = counts.lastGroup == kQuirkLast ? kReportedQuirk : counts.lastGroup;
    return quint16(((last + 1) & 0xFF) << 8 | (group & 0xFF));
}

quint16 DriveParameterDirectory::descriptionAddress(int group, int index)
{
    const int high = group < 32 ? group : group + 16;
    return quint16((high & 0xFF) << 8 | (index & 0xFF));
}

quint16 DriveParameterDirectory::valueAddress(const DriveDirectoryCounts& counts, int group, int index)
{
    const int high = group <= 31 ? group : group + counts.addressOffset;
    return quint16((high & 0xFF) << 8 | (index & 0xFF));
}

std::optional<DriveParamEntry> DriveParameterDirectory::parseDescriptionBlock(const QByteArray& replyData)
{
    // A short or mis-counted block would be read past its end.
    if (replyData.size() < 31 || quint8(replyData.at(0)) != 30)
        return std::nullopt;
    const QByteArray block = replyData.mid(1, 30);
    DriveParamEntry entry;
    const quint16 attributes = word(block, 6);
    entry.runSet = (attributes >> 1) & 1;
    entry.readOnly = (attributes >> 3) & 1;
    entry.isSigned = (attributes >> 7) & 1;
    entry.decimals = (attributes >> 8) & 3;
    const double scale = std::pow(10.0, entry.decimals);
    const auto scaled = [&](int at) {
        const quint16 raw = word(block, at);
        const double number = entry.isSigned ? double(qint16(raw)) : double(raw);
        return float(number / scale);
    };
    entry.value = scaled(0);
    entry.maxValue = scaled(2);
    entry.minValue = scaled(4);
    entry.defaultValue = scaled(8);
    entry.description = decodeText(block.mid(10, 16));
    entry.unit = decodeText(block.mid(26, 4));
    return entry;
}

QString DriveParameterDirectory::decodeText(const QByteArray& bytes)
{
    // Zero padding ends the text as the spaces do.
    QString cut = fromLocal8Bit(bytes);
    const int zero = cut.indexOf(QChar(0));
    if (zero >= 0)
        cut.truncate(zero);
    return cut.trimmed();
}

QString DriveParameterDirectory::decodeGroupName(const QByteArray& bytes)
{
    QByteArray name = bytes;
    const int zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    QString text = fromLocal8Bit(name);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    text.replace(blanks, QStringLiteral(" "));
    return text;
}

QString DriveParameterDirectory::parameterNumber(const DriveDirectoryCounts& counts, int group, int index)
{
    QChar letter = QLatin1Char('F');
    int position = group;
    for (const Range& range : rangesOf(counts)) {
        if (group >= range.first && (group < range.first + range.count || range.letter == QLatin1Char('R'))) {
            letter = range.letter;
            position = group - range.first;
            break;
        }
    }
    const QString prefix = QString::number(position, 16).rightJustified(2, letter);
    return (prefix + QLatin1Char('-') + QString::number(index).rightJustified(2, QLatin1Char('0'))).toUpper();
}

std::optional<std::pair<int, int>> DriveParameterDirectory::groupOfParameterNumber(const DriveDirectoryCounts& counts,
                                                                                    const QString& number)
{
    static const QRegularExpression form(QStringLiteral("^\\s*([FUHLR]?)([0-9A-F]+)-([0-9]+)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(number);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int position = match.captured(2).toInt(&ok, 16);
    const int index = match.captured(3).toInt(&ok);
    if (!ok || index > MaxParameterIndex)
        return std::nullopt;
    const QString letter = match.captured(1).toUpper();
    // With a letter the position is one hex digit (the letter padded it);
    // without one it is the whole position of 16 or more.
    if (!letter.isEmpty() && match.captured(2).size() != 1)
        return std::nullopt;
    if (letter.isEmpty() && position < 16)
        return std::nullopt;
    std::optional<std::pair<int, int>> found;
    for (const Range& range : rangesOf(counts)) {
        if (!letter.isEmpty() && range.letter != letter.at(0))
            continue;
        if (position >= range.count)
            continue;
        if (found)
            return std::nullopt; // more than one range could hold it
        found = std::make_pair(range.first + position, index);
    }
    return found;
}

const QStringList& DriveParameterDirectory::rowColumns()
{
    static const QStringList columns{"RunSet", "Pr-No",        "Address", "Description", "Unit",
                                     "Sign",   "DecimalPoint", "MaxValue", "MinValue",  "DefaultValue",
                                     "Value",  "ReadOnly",     "ErrorFlag"};
    return columns;
}

QString DriveParameterDirectory::fixed(double value, int decimals)
{
    return QString::number(value, 'f', qMax(0, decimals));
}

QString DriveParameterDirectory::rowText(const DriveDirectoryCounts& counts, int group, int index,
                                         const DriveParamEntry& entry)
{
    const QString address = QString::number(valueAddress(counts, group, index), 16).rightJustified(4, '0').toUpper();
    const QStringList fields{QString::number(entry.runSet),
                             parameterNumber(counts, group, index),
                             address,
                             entry.description,
                             entry.unit,
                             QString(),
                             QString::number(entry.decimals),
                             fixed(entry.maxValue, entry.decimals),
                             fixed(entry.minValue, entry.decimals),
                             fixed(entry.defaultValue, entry.decimals),
                             fixed(entry.value, entry.decimals),
                             QString::number(entry.readOnly),
                             QStringLiteral("0")};
    return fields.join(QLatin1Char('\t'));
}

bool DriveParameterDirectory::isInconsistent(float value, float defaultValue)
{
    return !(value == defaultValue);
}

int DriveParameterDirectory::registerCount(const QString& dataType)
{
    if (dataType.trimmed().isEmpty())
        return 1;
    const TypeInfo* type = typeOf(dataType.trimmed());
    return type ? type->registers : 0;
}

std::optional<QByteArray> DriveParameterDirectory::valueBytes(const QString& dataType, const QString& text,
                                                              int decimals, const QString& minText,
                                                              const QString& maxText)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (dataType.trimmed().isEmpty()) {
        bool ok = false;
        const double number = trimmed.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return std::nullopt;
        bool boundOk = false;
        const double low = minText.trimmed().toDouble(&boundOk);
        if (boundOk && number < low)
            return std::nullopt;
        const double high = maxText.trimmed().toDouble(&boundOk);
        if (boundOk && number > high)
            return std::nullopt;
        const double raw = std::floor(number * std::pow(10.0, qMax(0, decimals)) + 0.5);
        const bool signedValue = minText.trimmed().toDouble() < 0 || raw < 0;
        if (signedValue ? (raw < -32768 || raw > 32767) : (raw < 0 || raw > 65535))
            return std::nullopt;
        return bigEndian(quint64(qint64(raw)) & 0xFFFF, 2);
    }
    const TypeInfo* type = typeOf(dataType.trimmed());
    if (!type)
        return std::nullopt;
    const int bytes = type->registers * 2;
    const bool narrow = dataType.trimmed().endsWith(QLatin1Char('8'));
    bool ok = false;
    if (type->isSigned) {
        const qint64 value = trimmed.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        const int bits = narrow ? 8 : bytes * 8;
        if (bits < 64) {
            const qint64 limit = qint64(1) << (bits - 1);
            if (value < -limit || value >= limit)
                return std::nullopt;
        }
        return bigEndian(quint64(value), bytes);
    }
    const quint64 value = trimmed.toULongLong(&ok);
    if (!ok || trimmed.startsWith(QLatin1Char('-')))
        return std::nullopt;
    const int bits = narrow ? 8 : bytes * 8;
    if (bits < 64 && value >= (quint64(1) << bits))
        return std::nullopt;
    return bigEndian(value, bytes);
}

QString DriveParameterDirectory::valueText(const QString& dataType, const QByteArray& bytes, bool signedValue,
                                           int decimals)
{
    const TypeInfo* type = typeOf(dataType.trimmed());
    const int size = type ? type->registers * 2 : 2;
    if (bytes.size() < size)
        return QString();
    quint64 bits = 0;
    for (int i = 0; i < size; ++i)
        bits = (bits << 8) | quint8(bytes.at(i));
    const bool isSigned = type ? type->isSigned : signedValue;
    QString integer;
    double number = 0;
    if (isSigned) {
        const int shift = 64 - size * 8;
        const qint64 value = shift > 0 ? qint64(bits << shift) >> shift : qint64(bits);
        integer = QString::number(value);
        number = double(value);
    } else {
        integer = QString::number(bits);
        number = double(bits);
    }
    if (decimals <= 0)
        return integer;
    return fixed(double(float(number / std::pow(10.0, decimals))), decimals);
}

quint16 DriveParameterDirectory::frequencyRaw(double hertz)
{
    const double raw = std::floor(hertz * 100.0 + 0.5);
    return quint16(qBound(0.0, raw, 65535.0));
}

} // namespace ZELStudio
