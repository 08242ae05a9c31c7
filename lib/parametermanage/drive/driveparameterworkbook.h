#pragma once

// The frequency converter's parameter workbooks: the default one installed
// for each drive model and the files the page exports and loads back. One
// sheet per list, titled like it; A1 the title, row 3 the column headers,
// one parameter a row from row 4 on. Headless: the page's worker reads and
// writes with it while the lists stay in the GUI thread.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace ZELStudio {

class DriveParameterWorkbook
{
public:
    struct Parsed
    {
        QVector<QString> sheetNames;  // sheets that gave rows, in workbook order
        QVector<QStringList> rows;    // their row lines (fields joined by tabs)
        QStringList differingRows;    // rows whose value differs from the default
    };

    struct ExportList
    {
        QString title;
        QVector<QStringList> rows; // cell texts in column order, error flag left out
    };

    // The installed (or per-user) default workbook "parameter/<kind>/<model>.xlsx";
    // empty when missing or when kind or model could leave that folder.
    static QString defaultWorkbookPath(const QString& kind, const QString& model);

    // The texts of row 3 of the first sheet, trimmed, as they stand; empty
    // when the workbook has no sheet or its used range is too small.
    static QStringList readRawHeader(const QString& path);
    // The column list of a header: known headers (in English or any shipped
    // language) as their current translation, others unchanged, then the
    // error-flag column.
    static QStringList columnsOf(const QStringList& rawHeader);
    static QString knownHeader(const QString& text);
    // Whether every column the page works with is there.
    static bool hasRequiredColumns(const QStringList& columns);
    // The first column of that name, letter case ignored, or -1.
    static int indexOf(const QStringList& columns, const QString& name);

    // Every sheet's rows cut to the columns, normalised ("Address" padded
    // upper-case hex, an empty "Pr-No" made from it, "ReadOnly" "0" or "1").
    static Parsed parse(const QString& path, const QStringList& columns);

    // Writes the lists into the workbook at path (an existing one is
    // extended: its sheets of those titles keep rows 1 to 3 and lose their
    // old rows). progress gets the count of rows written and returns false
    // to stop; what was written is saved then and interrupted is set.
    // False when the file cannot be read as a workbook or saved.
    static bool write(const QString& path, const QStringList& columns, const QVector<ExportList>& lists,
                      const std::function<bool(int written)>& progress, bool* interrupted);

    // "0x1a05" → "1A05", "7" → "0007".
    static QString normaliseAddress(const QString& text);

    static QString translated(const char* key);
};

} // namespace ZELStudio
