#include "xlsxworksheet.h"

#include "internal/xlsxworksheetdata.h"

#include <cmath>

namespace QXlsx {

using Internal::WorksheetData;

Worksheet::Worksheet()
    : d(new WorksheetData)
{
}

Worksheet::~Worksheet() = default;

QString Worksheet::name() const
{
    return d->name;
}

bool Worksheet::isWorksheet() const
{
    return d->isWorksheet;
}

CellRange Worksheet::dimension() const
{
    if (d->cells.empty())
        return CellRange();
    int firstColumn = MaxColumnCount + 1;
    int lastColumn = 0;
    for (const auto &row : d->cells) {
        firstColumn = qMin(firstColumn, row.second.begin()->first);
        lastColumn = qMax(lastColumn, row.second.rbegin()->first);
    }
    return CellRange(d->cells.begin()->first, firstColumn, d->cells.rbegin()->first, lastColumn);
}

Cell *Worksheet::cellAt(int row, int column) const
{
    const auto rowIt = d->cells.find(row);
    if (rowIt == d->cells.end())
        return nullptr;
    const auto cellIt = rowIt->second.find(column);
    if (cellIt == rowIt->second.end() || cellIt->second.m_type == Cell::Type::Blank)
        return nullptr;
    return const_cast<Cell *>(&cellIt->second);
}

bool Worksheet::forEachCell(const std::function<bool(int, int, const Cell &)> &visitor) const
{
    for (const auto &row : d->cells) {
        for (const auto &cell : row.second) {
            if (cell.second.m_type == Cell::Type::Blank)
                continue;
            if (!visitor(row.first, cell.first, cell.second))
                return false;
        }
    }
    return true;
}

Cell *Worksheet::cellAt(const CellReference &reference) const
{
    return cellAt(reference.row(), reference.column());
}

QVariant Worksheet::read(int row, int column) const
{
    const Cell *cell = cellAt(row, column);
    return cell ? cell->value() : QVariant();
}

QVariant Worksheet::read(const CellReference &reference) const
{
    return read(reference.row(), reference.column());
}

int Worksheet::formatIndex(const Format &format)
{
    int index = d->formats.indexOf(format);
    if (index < 0) {
        index = d->formats.size();
        d->formats.append(format);
    }
    return index;
}

bool Worksheet::write(int row, int column, const QVariant &value, const Format &format)
{
    if (!d->isWorksheet || !CellReference(row, column).isValid())
        return false;

    Cell::Type type = Cell::Type::Blank;
    QVariant stored;
    switch (int(value.userType())) {
    case QMetaType::UnknownType:
        break;
    case QMetaType::Bool:
        type = Cell::Type::Boolean;
        stored = value.toBool();
        break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return false;
        type = Cell::Type::Number;
        stored = number;
        break;
    }
    case QMetaType::QByteArray:
        stored = QString::fromUtf8(value.toByteArray());
        type = Cell::Type::String;
        break;
    default:
        if (!value.canConvert<QString>())
            return false;
        stored = value.toString();
        type = Cell::Type::String;
        break;
    }
    if (type == Cell::Type::String && stored.toString().size() > MaxTextLength)
        return false;
    if (type == Cell::Type::String && stored.toString().isEmpty()) {
        stored = QVariant();
        type = Cell::Type::Blank;
    }

    Internal::RowCells &cells = d->cells[row];
    auto it = cells.find(column);
    if (type == Cell::Type::Blank && format.isEmpty()) {
        // Nothing to keep when the cell had no look either.
        if (it == cells.end() || (it->second.m_styleIndex == 0 && it->second.m_format < 0)) {
            if (it != cells.end())
                cells.erase(it);
            if (cells.empty())
                d->cells.erase(row);
            d->modified = true;
            return true;
        }
    }
    if (it == cells.end())
        it = cells.emplace(column, Cell()).first;
    Cell &cell = it->second;
    cell.m_value = stored;
    cell.m_type = type;
    cell.m_formula.reset();
    cell.m_sharedString = -1;
    if (!format.isEmpty())
        cell.m_format = formatIndex(format);
    d->modified = true;
    return true;
}

bool Worksheet::write(const CellReference &reference, const QVariant &value, const Format &format)
{
    return write(reference.row(), reference.column(), value, format);
}

bool Worksheet::mergeCells(const CellRange &range, const Format &format)
{
    if (!d->isWorksheet || !range.isValid() || (range.rowCount() == 1 && range.columnCount() == 1))
        return false;
    for (const CellRange &merged : qAsConst(d->merges)) {
        if (merged == range)
            return true;
        if (merged.intersects(range))
            return false;
    }
    d->merges.append(range);
    d->modified = true;
    if (!format.isEmpty()) {
        const int index = formatIndex(format);
        // A merged area shows its first cell; a huge area only gets the look there.
        const qint64 area = qint64(range.rowCount()) * range.columnCount();
        const int lastRow = area <= 65536 ? range.lastRow() : range.firstRow();
        const int lastColumn = area <= 65536 ? range.lastColumn() : range.firstColumn();
        for (int row = range.firstRow(); row <= lastRow; ++row) {
            for (int column = range.firstColumn(); column <= lastColumn; ++column)
                d->cells[row][column].m_format = index;
        }
    }
    return true;
}

QList<CellRange> Worksheet::mergedCells() const
{
    return d->merges;
}

bool Worksheet::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    if (!d->isWorksheet || firstColumn < 1 || lastColumn > MaxColumnCount || firstColumn > lastColumn
        || !(width >= 0 && width <= 255))
        return false;
    d->columns.update(firstColumn, lastColumn, [width](Internal::ColumnInfo &info) {
        info.width = width;
        bool hasCustom = false;
        for (auto &attribute : info.attributes) {
            if (attribute.first == QLatin1String("customWidth")) {
                attribute.second = QStringLiteral("1");
                hasCustom = true;
            }
        }
        if (!hasCustom)
            info.attributes.append(qMakePair(QStringLiteral("customWidth"), QStringLiteral("1")));
    });
    d->modified = true;
    return true;
}

bool Worksheet::setColumnWidth(int column, double width)
{
    return setColumnWidth(column, column, width);
}

bool Worksheet::setColumnWidth(const CellRange &range, double width)
{
    return range.isValid() && setColumnWidth(range.firstColumn(), range.lastColumn(), width);
}

double Worksheet::columnWidth(int column) const
{
    const Internal::ColumnInfo *info = d->columns.find(column);
    return info && info->width >= 0 ? info->width : 0.0;
}

} // namespace QXlsx
