#include "driveparameterworkbook.h"

#include "apppaths.h"
#include "parameterfiles.h"
#include "parametertableform.h"
#include "xlsxdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTranslator>

#include <memory>

namespace ZELStudio {

namespace {

// The column headers the page knows, shown in the user's language.
const char* const kKnown[] = {
    QT_TRANSLATE_NOOP("QObject", "RunSet"),       QT_TRANSLATE_NOOP("QObject", "Pr-No"),
    QT_TRANSLATE_NOOP("QObject", "Address"),      QT_TRANSLATE_NOOP("QObject", "Description"),
    QT_TRANSLATE_NOOP("QObject", "Unit"),         QT_TRANSLATE_NOOP("QObject", "Sign"),
    QT_TRANSLATE_NOOP("QObject", "DecimalPoint"), QT_TRANSLATE_NOOP("QObject", "MaxValue"),
    QT_TRANSLATE_NOOP("QObject", "MinValue"),     QT_TRANSLATE_NOOP("QObject", "DefaultValue"),
    QT_TRANSLATE_NOOP("QObject", "Value"),        QT_TRANSLATE_NOOP("QObject", "ReadOnly"),
    QT_TRANSLATE_NOOP("QObject", "DataType"),     QT_TRANSLATE_NOOP("QObject", "ErrorFlag")};

const char* const kRequired[] = {"Value", "DefaultValue", "Pr-No", "Address", "DecimalPoint", "MaxValue",
                                 "MinValue", "ReadOnly", "ErrorFlag", "Unit", "RunSet", "Description"};

QString cellText(const QXlsx::Worksheet* sheet, int row, int column)
{
    if (column < 1)
        return QString();
    const QVariant value = sheet->read(row, column);
    return value.isValid() ? value.toString().trimmed() : QString();
}

// Every spelling a known header has in the shipped languages, to its key.
// A workbook exported in one language loads in every other.
const QHash<QString, QString>& shippedSpellings()
{
    static const QHash<QString, QString> spellings = [] {
        QHash<QString, QString> map;
        QStringList files;
        for (const QString& folder : {AppPaths::programDir(), AppPaths::appdataPath()}) {
            const QDir languages(folder + QStringLiteral("/language"));
            for (const QString& file : languages.entryList({QStringLiteral("orbitDesk_*.qm")}, QDir::Files))
                files << languages.filePath(file);
        }
        for (const QString& file : files) {
            QTranslator translator;
            if (!translator.load(file))
                continue;
            for (const char* key : kKnown) {
                const QString text = translator.translate("QObject", key);
                if (!text.isEmpty())
                    map.insert(text, QString::fromLatin1(key));
            }
        }
        return map;
    }();
    return spellings;
}

bool isListedTitle(const QString& title)
{
    return title == ParameterTableForm::contrastTitle() || title == ParameterTableForm::searchResultsTitle();
}

} // namespace

QString DriveParameterWorkbook::translated(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

QString DriveParameterWorkbook::defaultWorkbookPath(const QString& kind, const QString& model)
{
    // Kind and model come from a project file: neither may lead elsewhere.
    for (const QString& part : {kind, model}) {
        if (part.isEmpty() || part.contains(QLatin1Char('/')) || part.contains(QLatin1Char('\\'))
            || part.contains(QLatin1String("..")) || part.contains(QChar(0)))
            return QString();
    }
    return ParameterFiles::find(kind, QString(), model + QStringLiteral(".xlsx"));
}

QStringList DriveParameterWorkbook::readRawHeader(const QString& path)
{
    QStringList header;
    QXlsx::Document document(path);
    const QStringList sheets = document.sheetNames();
    const QXlsx::Worksheet* sheet = sheets.isEmpty() ? nullptr : document.sheet(sheets.first());
    if (!sheet || !sheet->isWorksheet())
        return header;
    const QXlsx::CellRange range = sheet->dimension();
    if (!range.isValid() || range.lastRow() - range.firstRow() < 2 || range.lastColumn() < 1)
        return header;
    for (int column = 1; column <= range.lastColumn(); ++column) {
        const QString text = cellText(sheet, 3, column);
        if (text.isEmpty())
            break;
        header << text;
    }
    return header;
}

QString DriveParameterWorkbook::knownHeader(const QString& text)
{
    for (const char* key : kKnown) {
        if (text == QLatin1String(key) || text == translated(key))
            return translated(key);
    }
    const auto shipped = shippedSpellings().constFind(text);
    if (shipped != shippedSpellings().constEnd())
        return translated(shipped.value().toLatin1().constData());
    return text;
}

QStringList DriveParameterWorkbook::columnsOf(const QStringList& rawHeader)
{
    QStringList columns;
    for (const QString& text : rawHeader)
        columns << knownHeader(text);
    if (!columns.isEmpty())
        columns << translated("ErrorFlag");
    return columns;
}

bool DriveParameterWorkbook::hasRequiredColumns(const QStringList& columns)
{
    for (const char* name : kRequired) {
        if (indexOf(columns, translated(name)) < 0)
            return false;
    }
    return true;
}

int DriveParameterWorkbook::indexOf(const QStringList& columns, const QString& name)
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString DriveParameterWorkbook::normaliseAddress(const QString& text)
{
    QString address = text.trimmed();
    if (address.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        address = address.mid(2);
    return address.rightJustified(4, QLatin1Char('0')).toUpper();
}

DriveParameterWorkbook::Parsed DriveParameterWorkbook::parse(const QString& path, const QStringList& columns)
{
    Parsed parsed;
    if (columns.isEmpty())
        return parsed;
    QXlsx::Document document(path);
    const int n = columns.size();
    const int iAddress = indexOf(columns, translated("Address"));
    const int iNumber = indexOf(columns, translated("Pr-No"));
    const int iReadOnly = indexOf(columns, translated("ReadOnly"));
    const int iValue = indexOf(columns, translated("Value"));
    const int iDefault = indexOf(columns, translated("DefaultValue"));
    const int iDecimals = indexOf(columns, translated("DecimalPoint"));
    for (const QString& name : document.sheetNames()) {
        const QXlsx::Worksheet* sheet = document.sheet(name);
        if (!sheet || !sheet->isWorksheet())
            continue;
        const QXlsx::CellRange range = sheet->dimension();
        if (!range.isValid() || range.lastRow() < 4)
            continue;
        QStringList rows;
        for (int r = 4; r <= range.lastRow(); ++r) {
            if (iAddress < 0 || cellText(sheet, r, iAddress + 1).isEmpty())
                break;
            QStringList fields;
            fields.reserve(n);
            // The last column is the error flag, never read from the file.
            for (int c = 0; c < n - 1; ++c) {
                QString text = cellText(sheet, r, c + 1);
                if (c == iAddress) {
                    text = normaliseAddress(text);
                } else if (c == iNumber && text.isEmpty()) {
                    text = normaliseAddress(cellText(sheet, r, iAddress + 1)).insert(2, QLatin1Char('-'));
                } else if (c == iReadOnly) {
                    text = text.isEmpty() || text == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
                }
                fields << text;
            }
            fields << QStringLiteral("0");
            const QString line = fields.join(QLatin1Char('\t'));
            rows << line;
            const QString value = fields.value(iValue);
            if (iValue >= 0 && !value.isEmpty()) {
                const QString defaults = fields.value(iDefault);
                const bool differs = fields.value(iDecimals).toInt() != 0 ? value.toFloat() != defaults.toFloat()
                                                                          : value.toLongLong() != defaults.toLongLong();
                if (differs)
                    parsed.differingRows << line;
            }
        }
        if (!rows.isEmpty()) {
            parsed.sheetNames << sheet->name();
            parsed.rows << rows;
        }
    }
    return parsed;
}

bool DriveParameterWorkbook::write(const QString& path, const QStringList& columns, const QVector<ExportList>& lists,
                                   const std::function<bool(int written)>& progress, bool* interrupted)
{
    if (interrupted)
        *interrupted = false;
    QXlsx::Document document(path);
    // A file that is there but no workbook is not replaced by one.
    if (QFileInfo::exists(path) && !document.isLoaded())
        return false;
    QXlsx::Format format;
    format.setFontColor(Qt::black);
    format.setFontSize(11);
    format.setHorizontalAlignment(QXlsx::Format::AlignLeft);
    const int n = columns.size();
    int written = 0;
    bool stop = false;
    for (const ExportList& list : lists) {
        if (stop)
            break;
        if (document.selectSheet(list.title)) {
            // The sheet keeps its head; its old rows go, so none is left
            // below the new ones.
            QXlsx::Worksheet* sheet = document.currentWorksheet();
            QVector<QPair<int, int>> old;
            sheet->forEachCell([&old](int row, int column, const QXlsx::Cell&) {
                if (row >= 4)
                    old.push_back({row, column});
                return true;
            });
            for (const auto& cell : old)
                sheet->write(cell.first, cell.second, QVariant());
        } else {
            const bool added = isListedTitle(list.title) ? document.insertSheet(0, list.title)
                                                         : document.addSheet(list.title);
            if (!added)
                return false;
            document.write(1, 1, list.title, format);
            if (n - 1 > 1)
                document.mergeCells(QXlsx::CellRange(1, 1, 1, n - 1));
            for (int c = 0; c < n - 1; ++c)
                document.write(3, c + 1, columns.at(c), format);
        }
        for (int r = 0; r < list.rows.size() && !stop; ++r) {
            const QStringList& row = list.rows.at(r);
            for (int c = 0; c < row.size(); ++c)
                document.write(r + 4, c + 1, row.at(c), format);
            ++written;
            if (progress && !progress(written))
                stop = true;
        }
    }
    if (interrupted)
        *interrupted = stop;
    return document.saveAs(path);
}

} // namespace ZELStudio
