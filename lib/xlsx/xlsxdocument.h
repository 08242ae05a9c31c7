#pragma once

#include "xlsxcell.h"
#include "xlsxcellrange.h"
#include "xlsxformat.h"
#include "xlsxworksheet.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace QXlsx {

namespace Internal {
struct DocumentData;
}

// An xlsx workbook. Document(path) reads the file when it exists; a missing
// file, and a file that cannot be read as a workbook (an old binary .xls, a
// zip of something else, a truncated file), give a Document with no sheet
// (errorString() says why for the latter). A new Document has no sheet.
//
// Sheet names are unique without regard to case, and every lookup by name
// ignores case too. Cell functions of the Document act on the current sheet;
// after loading that is the sheet the file marks active (or the first).
//
// Saving keeps what this library does not interpret (styles, drawings,
// formulas, column widths...) and writes sheets that were not changed
// exactly as they were read. The file is replaced only once the new one is
// complete. A Document is not shared between threads; use one per thread.
class Document
{
public:
    Document();
    explicit Document(const QString &path);
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // True when the constructor read a workbook from its file.
    bool isLoaded() const;
    // Why the last load or save failed; empty after success.
    QString errorString() const;

    QStringList sheetNames() const;
    Worksheet *sheet(const QString &name) const; // nullptr when there is none
    Worksheet *currentWorksheet() const;         // nullptr when there is no sheet
    Worksheet *currentSheet() const { return currentWorksheet(); }
    bool selectSheet(const QString &name);       // false when there is no such sheet
    bool selectSheet(int index);

    // Adds a worksheet (at the end, or before index) and makes it current.
    // An empty name picks "SheetN". False when the name is taken (in any
    // letter case) or is not a valid sheet name.
    bool addSheet(const QString &name = QString());
    bool insertSheet(int index, const QString &name = QString());
    bool renameSheet(const QString &oldName, const QString &newName);
    bool deleteSheet(const QString &name);

    // The current sheet's used range (empty without a sheet).
    CellRange dimension() const;
    Cell *cellAt(int row, int column) const;
    Cell *cellAt(const CellReference &reference) const;
    QVariant read(int row, int column) const;
    QVariant read(const CellReference &reference) const;
    bool write(int row, int column, const QVariant &value, const Format &format = Format());
    bool write(const CellReference &reference, const QVariant &value, const Format &format = Format());
    bool mergeCells(const CellRange &range, const Format &format = Format());
    bool setColumnWidth(int column, double width);
    bool setColumnWidth(int firstColumn, int lastColumn, double width);
    bool setColumnWidth(const CellRange &range, double width);

    bool save(); // to the path given to the constructor
    bool saveAs(const QString &path);

    static bool isValidSheetName(const QString &name);

private:
    int indexOfSheet(const QString &name) const;
    Worksheet *createSheet(const QString &name);
    void load();

    std::unique_ptr<Internal::DocumentData> d;
};

} // namespace QXlsx
