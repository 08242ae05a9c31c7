#include "xlsxcellrange.h"

#include <QStringList>

namespace QXlsx {

CellRange::CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
    : m_firstRow(firstRow), m_firstColumn(firstColumn), m_lastRow(lastRow), m_lastColumn(lastColumn)
{
}

CellRange::CellRange(const CellReference &topLeft, const CellReference &bottomRight)
    : CellRange(topLeft.row(), topLeft.column(), bottomRight.row(), bottomRight.column())
{
}

CellRange::CellRange(const char *text)
    : CellRange(QString::fromLatin1(text))
{
}

CellRange::CellRange(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() > 2)
        return;
    const CellReference first(parts.first());
    const CellReference last(parts.last());
    if (!first.isValid() || !last.isValid())
        return;
    // Producers may write the corners in any order; keep the rectangle.
    m_firstRow = qMin(first.row(), last.row());
    m_lastRow = qMax(first.row(), last.row());
    m_firstColumn = qMin(first.column(), last.column());
    m_lastColumn = qMax(first.column(), last.column());
}

bool CellRange::isValid() const
{
    return CellReference(m_firstRow, m_firstColumn).isValid()
        && CellReference(m_lastRow, m_lastColumn).isValid()
        && m_firstRow <= m_lastRow && m_firstColumn <= m_lastColumn;
}

bool CellRange::contains(int row, int column) const
{
    return row >= m_firstRow && row <= m_lastRow && column >= m_firstColumn && column <= m_lastColumn;
}

bool CellRange::intersects(const CellRange &other) const
{
    return m_firstRow <= other.m_lastRow && other.m_firstRow <= m_lastRow
        && m_firstColumn <= other.m_lastColumn && other.m_firstColumn <= m_lastColumn;
}

QString CellRange::toString() const
{
    if (!isValid())
        return QString();
    const QString first = topLeft().toString();
    if (m_firstRow == m_lastRow && m_firstColumn == m_lastColumn)
        return first;
    return first + QLatin1Char(':') + bottomRight().toString();
}

bool CellRange::operator==(const CellRange &other) const
{
    return m_firstRow == other.m_firstRow && m_firstColumn == other.m_firstColumn
        && m_lastRow == other.m_lastRow && m_lastColumn == other.m_lastColumn;
}

} // namespace QXlsx
