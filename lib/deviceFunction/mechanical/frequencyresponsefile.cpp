#include "frequencyresponsefile.h"

#include "xlsxcell.h"
#include "xlsxcellrange.h"
#include "xlsxdocument.h"

#include <QFile>
#include <QSaveFile>

namespace ZELStudio {

namespace {

const QString kSheet = QStringLiteral("sheet1");
const QString kOldSheet = QStringLiteral("sheet1_tmpNewName");

// Shared by both readers: the consistency test, then the result.
bool deliver(QVector<double>& x, QVector<double>& second, QVector<double>& third, QList<QVector<double>>& y,
             const QString& headerCell, int& samplingFrequency)
{
    if (x.isEmpty() || x.size() != second.size() || x.size() != third.size())
        return false;
    samplingFrequency = FrequencyResponseFile::samplingFrequencyOf(headerCell);
    y.append(second);
    y.append(third);
    return true;
}

} // namespace

bool FrequencyResponseFile::writeCsv(const QString& fileName, const Rows& rows)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const auto& row : rows) {
        QStringList cells;
        for (const auto& cell : row)
            cells << cell;
        // CR LF on every system, not only where text mode makes it.
        file.write(cells.join(QLatin1Char(',')).toLocal8Bit() + "\r\n");
    }
    return file.commit();
}

bool FrequencyResponseFile::writeXlsx(const QString& fileName, const Rows& rows)
{
    QXlsx::Document book(fileName);
    // Lookups ignore case, so "Sheet1" is the sheet replaced as well.
    const bool hadSheet = book.sheet(kSheet) != nullptr;
    if (hadSheet && !book.renameSheet(book.sheet(kSheet)->name(), kOldSheet))
        return false;
    if (!book.addSheet(kSheet) || !book.selectSheet(kSheet))
        return false;
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            book.write(r + 1, c + 1, rows.at(r).at(c));
    if (hadSheet)
        book.deleteSheet(kOldSheet);
    return book.saveAs(fileName);
}

bool FrequencyResponseFile::readCsv(const QString& fileName, QVector<double>& x, QList<QVector<double>>& y,
                                    int& samplingFrequency)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    x.clear();
    y.clear();
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QStringLiteral("\r\n"));
    QVector<double> second;
    QVector<double> third;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        if (fields.size() <= 2)
            continue;
        x.append(fields.at(0).toDouble());
        second.append(fields.at(1).toDouble());
        third.append(fields.at(2).toDouble());
    }
    return deliver(x, second, third, y, lines.value(0).split(QLatin1Char(',')).value(0), samplingFrequency);
}

bool FrequencyResponseFile::readXlsx(const QString& fileName, QVector<double>& x, QList<QVector<double>>& y,
                                     int& samplingFrequency)
{
    QXlsx::Document book(fileName);
    if (book.sheetNames().isEmpty() || !book.selectSheet(0))
        return false;
    const QXlsx::CellRange used = book.dimension();
    if (!used.isValid() || used.columnCount() < 3)
        return false;
    x.clear();
    y.clear();
    QVector<double> columns[3];
    for (int row = 2; row <= used.lastRow(); ++row) {
        for (int column = 1; column <= 3; ++column) {
            // A cell without a value is null even when styled: an empty cell.
            const QXlsx::Cell* cell = book.cellAt(row, column);
            if (!cell || cell->value().toString().isEmpty())
                continue;
            columns[column - 1].append(cell->value().toString().toDouble());
        }
    }
    x = columns[0];
    const QXlsx::Cell* header = book.cellAt(1, 1);
    return deliver(x, columns[1], columns[2], y, header ? header->value().toString() : QString(), samplingFrequency);
}

int FrequencyResponseFile::samplingFrequencyOf(const QString& headerCell)
{
    const QStringList pieces = headerCell.split(QStringLiteral("--"));
    bool ok = false;
    const int value = pieces.size() >= 2 ? pieces.at(1).toInt(&ok, 10) : 0;
    return ok ? value : -1;
}

} // namespace ZELStudio
