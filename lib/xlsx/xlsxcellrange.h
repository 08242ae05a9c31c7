#pragma once

#include "xlsxcellreference.h"

namespace QXlsx {

// A rectangle of cells. The default range is empty: rowCount() and
// columnCount() are 0 and isValid() is false.
class CellRange
{
public:
    CellRange() = default;
    CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn);
    CellRange(const CellReference &topLeft, const CellReference &bottomRight);
    CellRange(const QString &text); // "A1:C4" or a single cell "B2"
    CellRange(const char *text);

    int firstRow() const { return m_firstRow; }
    int firstColumn() const { return m_firstColumn; }
    int lastRow() const { return m_lastRow; }
    int lastColumn() const { return m_lastColumn; }
    int rowCount() const { return m_lastRow - m_firstRow + 1; }
    int columnCount() const { return m_lastColumn - m_firstColumn + 1; }
    CellReference topLeft() const { return CellReference(m_firstRow, m_firstColumn); }
    CellReference bottomRight() const { return CellReference(m_lastRow, m_lastColumn); }

    bool isValid() const;
    bool contains(int row, int column) const;
    bool intersects(const CellRange &other) const;
    QString toString() const;

    bool operator==(const CellRange &other) const;
    bool operator!=(const CellRange &other) const { return !(*this == other); }

private:
    int m_firstRow = -1;
    int m_firstColumn = -1;
    int m_lastRow = -2;
    int m_lastColumn = -2;
};

} // namespace QXlsx
