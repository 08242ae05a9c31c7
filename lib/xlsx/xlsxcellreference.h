#pragma once

#include <QString>

namespace QXlsx {

// Largest sheet the xlsx format allows; every row and column taken from a
// file or a caller is checked against these before it is used.
constexpr int MaxRowCount = 1048576;
constexpr int MaxColumnCount = 16384;

// A cell address, rows and columns counted from 1 ("B3" is row 3, column 2).
class CellReference
{
public:
    CellReference() = default;
    CellReference(int row, int column);
    CellReference(const QString &text); // "B3", "$B$3"; invalid when malformed
    CellReference(const char *text);

    int row() const { return m_row; }
    int column() const { return m_column; }
    bool isValid() const;
    QString toString() const;

    static QString columnName(int column); // 1 -> "A", 27 -> "AA"

    bool operator==(const CellReference &other) const
    {
        return m_row == other.m_row && m_column == other.m_column;
    }
    bool operator!=(const CellReference &other) const { return !(*this == other); }

private:
    int m_row = -1;
    int m_column = -1;
};

} // namespace QXlsx
