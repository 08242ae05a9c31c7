#pragma once

#include "xlsxcell.h"
#include "xlsxcellrange.h"
#include "xlsxformat.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace QXlsx {

class Document;
namespace Internal {
struct WorksheetData;
class WorksheetParser;
class WorksheetSerializer;
}

// One sheet of a Document, reached through Document::sheet(name) or
// Document::currentWorksheet(). Rows and columns count from 1.
class Worksheet
{
public:
    ~Worksheet();
    Worksheet(const Worksheet &) = delete;
    Worksheet &operator=(const Worksheet &) = delete;

    QString name() const;
    // False for chart and dialog sheets: they are kept as they are, have no
    // cells and cannot be written.
    bool isWorksheet() const;

    // The used range: the smallest rectangle holding every cell of the sheet
    // (cells that only carry a look count too). Empty for an empty sheet.
    CellRange dimension() const;

    // The cell, or nullptr when the sheet has no value there.
    Cell *cellAt(int row, int column) const;
    Cell *cellAt(const CellReference &reference) const;
    QVariant read(int row, int column) const; // invalid QVariant when empty
    QVariant read(const CellReference &reference) const;
    // Visits the cells that hold something (blank cells left out) row by row,
    // left to right within a row, without walking the empty grid between
    // them: a sheet with two far-apart cells costs two visits. The visitor
    // returns false to stop; the result is false when it stopped.
    bool forEachCell(const std::function<bool(int row, int column, const Cell &cell)> &visitor) const;

    // Numbers (any arithmetic type) become number cells, bool a boolean
    // cell, text a text cell (a text starting with "=" stays text). An
    // invalid QVariant or an empty text clears the value. A non-empty format
    // replaces the cell's look; an empty one keeps it. False for a row or
    // column out of range, a non-finite number, an unsupported type or a
    // text longer than MaxTextLength (what a cell can hold).
    static constexpr int MaxTextLength = 32767;
    bool write(int row, int column, const QVariant &value, const Format &format = Format());
    bool write(const CellReference &reference, const QVariant &value, const Format &format = Format());

    // False for a single cell, an invalid range or one that overlaps a
    // different merged range (spreadsheet programs reject overlaps).
    bool mergeCells(const CellRange &range, const Format &format = Format());
    QList<CellRange> mergedCells() const;

    // Width in characters, 0 to 255.
    bool setColumnWidth(int column, double width);
    bool setColumnWidth(int firstColumn, int lastColumn, double width);
    bool setColumnWidth(const CellRange &range, double width);
    double columnWidth(int column) const; // 0 when the column has no width of its own

private:
    friend class Document;
    friend class Internal::WorksheetParser;
    friend class Internal::WorksheetSerializer;

    Worksheet();
    int formatIndex(const Format &format);

    std::unique_ptr<Internal::WorksheetData> d;
};

} // namespace QXlsx
