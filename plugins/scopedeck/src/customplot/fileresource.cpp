#include "fileresource.h"

#include "linecolors.h"
#include "log/log.h"
#include "xlsxdocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>

#include <charconv>
#include <cmath>
#include <limits>

namespace TarselMonitor {

namespace {

constexpr int kLogError = 2;
// Cells with content an imported sheet may hold; a trace of a million rows
// by 40 channels stays well below it.
constexpr qint64 kMaxImportCells = 100000000;
const QString kSampleTime = QStringLiteral("sample time");
const QString kLineEnd = QStringLiteral("\r\n");

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A field as Qt reads a number in the C locale. A trace is millions of
// plain decimals ([-]digits[.digits][e[+|-]digits]), which are read here
// directly, to the same correctly rounded value; every other form, and a
// value out of range, goes to Qt's reader.
double fieldToDouble(const QStringRef& field, bool* ok)
{
    constexpr int kMaxPlain = 64;
    const int size = field.size();
    const QChar* c = field.unicode();
    if (size > 0 && size < kMaxPlain) {
        int at = 0;
        if (c[at] == QLatin1Char('-'))
            ++at;
        const int whole = at;
        while (at < size && isDigit(c[at]))
            ++at;
        bool plain = at > whole;
        if (plain && at < size && c[at] == QLatin1Char('.')) {
            const int fraction = ++at;
            while (at < size && isDigit(c[at]))
                ++at;
            plain = at > fraction;
        }
        if (plain && at < size && (c[at] == QLatin1Char('e') || c[at] == QLatin1Char('E'))) {
            ++at;
            if (at < size && (c[at] == QLatin1Char('+') || c[at] == QLatin1Char('-')))
                ++at;
            const int exponent = at;
            while (at < size && isDigit(c[at]))
                ++at;
            plain = at > exponent;
        }
        if (plain && at == size) {
            char ascii[kMaxPlain];
            for (int i = 0; i < size; ++i)
                ascii[i] = char(c[i].unicode());
            double value = 0;
            const std::from_chars_result read = std::from_chars(ascii, ascii + size, value);
            if (read.ec == std::errc() && read.ptr == ascii + size) {
                if (ok)
                    *ok = true;
                return value;
            }
        }
    }
    return field.toDouble(ok);
}

QString channelText(int number)
{
    return QCoreApplication::translate("TarselMonitor::FileResource", "Channel") + QString::number(number);
}

// A byte-order mark decides when there is one; otherwise UTF-8, unless the
// bytes are not valid UTF-8, which marks a file of the earlier platform
// written in GB18030.
QString decodeTraceText(const QByteArray& bytes)
{
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec* withBom = QTextCodec::codecForUtfText(bytes, nullptr);
    if (withBom)
        return withBom->toUnicode(bytes);
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    if (QTextCodec* gb = QTextCodec::codecForName("GB18030"))
        return gb->toUnicode(bytes);
    return text;
}

// The plotted data of the channels to export, in ascending key order, read
// back in raw values. Channels without a graph are left out.
struct ExportTable
{
    QStringList titles;
    QVector<double> times;
    QVector<QVector<double>> columns;
};

ExportTable collectExportTable(const ChannelMap& channels)
{
    ExportTable table;
    QList<QSharedPointer<Channel>> exported;
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        const QSharedPointer<Channel>& channel = it.value();
        if (!channel || !channel->Graph()) {
            ZELLogger::writeLogInfo(kLogError, FileResource::tr("Channel %1 has no curve, not exported").arg(it.key()),
                                    false);
            continue;
        }
        exported.append(channel);
        table.titles.append(FileResource::columnTitle(*channel));
    }
    if (exported.isEmpty())
        return table;
    const QSharedPointer<QCPGraphDataContainer> first = exported.first()->Graph()->data();
    const int rows = first->size();
    table.times.reserve(rows);
    for (int r = 0; r < rows; ++r)
        table.times.append((first->constBegin() + r)->key);
    for (const QSharedPointer<Channel>& channel : exported) {
        const QSharedPointer<QCPGraphDataContainer> data = channel->Graph()->data();
        QVector<double> column;
        column.reserve(rows);
        for (int r = 0; r < rows; ++r) {
            double value = r < data->size() ? (data->constBegin() + r)->value : 0.0;
            column.append(channel->restoreData(value));
        }
        table.columns.append(column);
    }
    return table;
}

// NaN stands for a missing sample and leaves the field empty.
QString formatNumber(double value, int decimals)
{
    if (std::isnan(value))
        return QString();
    return QString::number(value, 'f', decimals);
}

bool hasSuffix(const QString& path, const QString& suffix)
{
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

} // namespace

FileResource::FileResource() : Resource(nullptr) {}

FileResource::~FileResource() = default;

SampleBufferMap FileResource::getContainerValue()
{
    return m_containers;
}

void FileResource::setFrequency(int frequency)
{
    m_frequency = frequency;
}

int FileResource::getFrequency()
{
    return m_frequency;
}

int FileResource::getIntFromQString(QString text, bool& ok)
{
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    ok = !digits.isEmpty();
    if (!ok)
        return 0;
    bool fits = false;
    const int value = digits.toInt(&fits, 10);
    return fits ? value : 0;
}

int FileResource::frequencyFromSampleTime(const QString& text, bool& ok)
{
    ok = false;
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    const double micros = match.captured(0).toDouble();
    if (!(micros > 0.0))
        return 0;
    const double hertz = 1000000.0 / micros;
    if (!(hertz >= 1.0) || hertz > 100000000.0)
        return 0;
    ok = true;
    return static_cast<int>(hertz);
}

QString FileResource::columnTitle(const Channel& channel)
{
    const ZELStudio::ChannalParamInfo param = channel.ChParam();
    QString title;
    if (param.deviceType == 1 && param.servo.paramNo != 0) {
        title = QStringLiteral("%1:%2:%3")
                    .arg(static_cast<quint16>(param.servo.axisNo))
                    .arg(static_cast<quint16>(param.servo.paramNo))
                    .arg(param.servo.description);
    } else if (channel.Graph()) {
        title = channel.Graph()->name();
    }
    return title.trimmed();
}

void FileResource::applySampleTime(const QString& text)
{
    bool ok = false;
    const int frequency = frequencyFromSampleTime(text, ok);
    if (ok) {
        m_frequency = frequency;
        return;
    }
    ZELLogger::writeLogInfo(
        kLogError, tr("Sample time invalid [%1], the sample frequency %2Hz is kept").arg(text).arg(m_frequency), false);
}

QSharedPointer<Channel> FileResource::makeChannel(int id, const QString& name) const
{
    QSharedPointer<Channel> channel(new Channel);
    channel->setSzParamName(name);
    channel->setNId(id);
    channel->setHColor(lineColorForId(id));
    channel->setEDataType(DataTypeFile);
    return channel;
}

void FileResource::setDataFile(const QString& path)
{
    m_containers.clear();
    m_fileRangeMap.clear();
    for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
        if (it.value())
            m_fileRangeMap.insert(it.key(), it.value()->yRange());
    }
    m_channels.clear();
    m_importFilePath = path;
    if (path.isEmpty())
        return;
    emit readFinished(onReadDataFromFile());
}

bool FileResource::onReadDataFromFile()
{
    bool result = false;
    if (hasSuffix(m_importFilePath, QStringLiteral("xlsx")))
        result = readDataFromExcelFile(m_importFilePath);
    else if (hasSuffix(m_importFilePath, QStringLiteral("csv")))
        result = readDataFromCsvFile(m_importFilePath);
    if (!result) {
        m_channels.clear();
        m_containers.clear();
    }
    return result;
}

bool FileResource::readDataFromCsvFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ZELLogger::writeLogInfo(kLogError, tr("File cannot be opened [%1]").arg(path), false);
        return false;
    }
    const QString text = decodeTraceText(file.readAll());
    file.close();

    // One pass over the text: a trace has millions of lines, so each line
    // is cut into fields in place, and the per-line tables and the columns
    // are kept from line to line instead of being allocated for each.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QVector<double> times;
    QVector<QVector<double>> values; // by column
    QVector<QStringRef> fields;
    QVector<double> numbers;
    QVector<bool> isNumber;
    int timed = 0;
    int start = 0;
    for (int i = 0;; ++i) {
        const int found = text.indexOf(kLineEnd, start);
        const int end = found < 0 ? text.size() : found;
        const QStringRef line(&text, start, end - start);
        start = end + kLineEnd.size();
        if (line.contains(kSampleTime)) {
            applySampleTime(line.toString());
            if (found < 0)
                break;
            continue;
        }
        fields.clear();
        for (int from = 0;;) {
            const int comma = line.indexOf(QLatin1Char(','), from);
            if (comma < 0) {
                fields.append(line.mid(from));
                break;
            }
            fields.append(line.mid(from, comma - from));
            from = comma + 1;
        }
        if (fields.size() < 2)
            break;

        // A line with a word in it is a title line; only in a line of
        // numbers does an empty field stand for a missing sample, which
        // keeps the later samples of that column at their times.
        numbers.fill(nan, fields.size());
        isNumber.fill(false, fields.size());
        bool titleLine = false;
        for (int j = 1; j < fields.size(); ++j) {
            if (fields.at(j).isEmpty())
                continue;
            bool ok = false;
            numbers[j] = fieldToDouble(fields.at(j), &ok);
            isNumber[j] = ok;
            titleLine = titleLine || !ok;
        }

        const QStringRef first = fields.at(0);
        if (!first.isEmpty()) {
            bool ok = false;
            const double time = fieldToDouble(first, &ok);
            if (ok)
                times.append(time);
            ++timed;
        } else {
            times.append((1.0 / m_frequency) * (i - timed));
        }

        if (values.size() < fields.size())
            values.resize(fields.size());
        for (int j = 1; j < fields.size(); ++j) {
            if (isNumber.at(j)) {
                values[j].append(numbers.at(j));
            } else if (!fields.at(j).isEmpty()) {
                m_channels.insert(j, makeChannel(j, fields.at(j).toString()));
            } else if (!titleLine) {
                values[j].append(nan);
            }
        }
        if (found < 0)
            break;
    }

    for (auto it = m_channels.cbegin(); it != m_channels.cend(); ++it) {
        m_containers.insert(it.key(), SampleBuffer(new QPair<QVector<double>, QVector<double>>(
                                          times, values.value(it.key()))));
    }
    return true;
}

bool FileResource::readDataFromExcelFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ZELLogger::writeLogInfo(kLogError, tr("File does not exist [%1]").arg(path), false);
        return false;
    }
    QXlsx::Document document(path);
    if (!document.selectSheet(0) || !document.currentWorksheet()) {
        ZELLogger::writeLogInfo(kLogError, tr("Workbook cannot be read [%1]: %2").arg(path, document.errorString()),
                                false);
        return false;
    }
    const QXlsx::Worksheet* sheet = document.currentWorksheet();
    const QXlsx::CellRange used = sheet->dimension();
    if (!used.isValid() || used.lastColumn() - used.firstColumn() < 1)
        return false;

    if (const QXlsx::Cell* a1 = sheet->cellAt(1, 1)) {
        if (!a1->value().isNull() && a1->value().toString().contains(kSampleTime))
            applySampleTime(a1->value().toString());
    }

    // Cells are addressed from A1 with the used range's counts.
    const int columns = used.columnCount();
    const int rows = used.rowCount();
    QVector<QVector<double>> values(columns - 1);
    QVector<double> times;
    int timed = 0;

    for (int c = 2; c <= columns; ++c) {
        const QXlsx::Cell* title = sheet->cellAt(1, c);
        const QString name = title && !title->value().isNull() ? title->value().toString()
                                                               : channelText(c + 1);
        m_channels.insert(c - 1, makeChannel(c - 1, name));
    }

    // Only the cells present are visited; rows without a time cell get a
    // made-up stamp, as in the CSV format.
    int row = 1;
    bool rowHasTime = false;
    auto finishRowsUpTo = [&](int lastRow) {
        for (; row <= lastRow && row <= rows; ++row) {
            if (!rowHasTime)
                times.append((1.0 / m_frequency) * (row - timed));
            rowHasTime = false;
        }
    };
    qint64 visited = 0;
    const bool complete = sheet->forEachCell([&](int r, int c, const QXlsx::Cell& cell) {
        if (++visited > kMaxImportCells)
            return false;
        if (r > rows)
            return false;
        if (c > columns)
            return true;
        finishRowsUpTo(r - 1);
        if (c == 1) {
            rowHasTime = true;
            if (!cell.value().isNull()) {
                bool ok = false;
                const double time = cell.value().toDouble(&ok);
                if (ok)
                    times.append(time);
                ++timed;
            }
        } else if (r >= 2 && !cell.value().isNull()) {
            bool ok = false;
            const double value = cell.value().toDouble(&ok);
            values[c - 2].append(ok ? value : 0.0);
        }
        return true;
    });
    if (!complete && visited > kMaxImportCells) {
        ZELLogger::writeLogInfo(
            kLogError, tr("Worksheet [%1] has more than %2 cells, not imported").arg(path).arg(kMaxImportCells), false);
        return false;
    }
    finishRowsUpTo(rows);

    for (int i = 1; i <= columns - 1; ++i) {
        m_containers.insert(i, SampleBuffer(new QPair<QVector<double>, QVector<double>>(times, values.at(i - 1))));
    }
    return true;
}

void FileResource::saveData2File(QString path, const ChannelMap& channels)
{
    m_exportChannels = channels;
    m_exportFilePath = path;
    if (path.isEmpty())
        return;
    emit writeFinished(exportAllData());
}

bool FileResource::exportAllData()
{
    if (hasSuffix(m_exportFilePath, QStringLiteral("xlsx")))
        return writeData2ExcelFile();
    if (hasSuffix(m_exportFilePath, QStringLiteral("csv")))
        return writeData2CsvFile();
    return false;
}

bool FileResource::writeData2CsvFile()
{
    const ExportTable table = collectExportTable(m_exportChannels);
    QString text = QStringLiteral("time(s),") + table.titles.join(QLatin1Char(','));
    if (!table.titles.isEmpty())
        text += kLineEnd;
    for (int r = 0; r < table.times.size(); ++r) {
        text += formatNumber(table.times.at(r), 9);
        for (const QVector<double>& column : table.columns) {
            text += QLatin1Char(',');
            text += formatNumber(column.at(r), 3);
        }
        text += kLineEnd;
    }

    QSaveFile file(m_exportFilePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        ZELLogger::writeLogInfo(
            kLogError, tr("File could not be written [%1]: %2").arg(m_exportFilePath, file.errorString()), false);
        return false;
    }
    return true;
}

bool FileResource::writeData2ExcelFile()
{
    // A new workbook, never the old file's: no stale sheet can survive, and
    // the old file stays whole until the new one is saved over it.
    QXlsx::Document document;
    const QString sheetName = QStringLiteral("sheet1");
    if (!document.addSheet(sheetName) || !document.selectSheet(sheetName))
        return false;
    QXlsx::Format numberFormat;
    numberFormat.setNumberFormat(QStringLiteral("0"));

    const ExportTable table = collectExportTable(m_exportChannels);
    document.write(1, 1, QStringLiteral("time(s)"));
    for (int c = 0; c < table.titles.size(); ++c)
        document.write(1, c + 2, table.titles.at(c));
    for (int r = 0; r < table.times.size(); ++r) {
        document.write(r + 2, 1, formatNumber(table.times.at(r), 9), numberFormat);
        for (int c = 0; c < table.columns.size(); ++c) {
            const QString value = formatNumber(table.columns.at(c).at(r), 3);
            if (!value.isEmpty())
                document.write(r + 2, c + 2, value, numberFormat);
        }
    }
    if (!document.saveAs(m_exportFilePath)) {
        ZELLogger::writeLogInfo(
            kLogError, tr("Workbook could not be saved [%1]: %2").arg(m_exportFilePath, document.errorString()), false);
        return false;
    }
    return true;
}

} // namespace TarselMonitor
