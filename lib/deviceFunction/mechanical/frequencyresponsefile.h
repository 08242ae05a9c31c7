#pragma once

// The result files of mechanical analysis: a table of text cells written as
// comma-separated text (CR LF line ends, no quoting) or as the worksheet
// "sheet1" of an xlsx workbook, and a three-column numeric table with one
// header row read back from either. The first header cell carries the
// sampling frequency after "--", e.g. "frequency(Hz)--8000".

#include <QList>
#include <QString>
#include <QVector>

namespace ZELStudio {

class FrequencyResponseFile
{
public:
    using Rows = QList<QVector<QString>>;

    // True only when the whole file reached the disk.
    static bool writeCsv(const QString& fileName, const Rows& rows);
    // Replaces the workbook's "sheet1" (any case), keeping its other sheets.
    static bool writeXlsx(const QString& fileName, const Rows& rows);

    // x gets column 1, y exactly columns 2 and 3; samplingFrequency the
    // header's number or -1. False, samplingFrequency untouched, when the
    // table has no data rows, fewer than three columns or unequal columns.
    static bool readCsv(const QString& fileName, QVector<double>& x, QList<QVector<double>>& y,
                        int& samplingFrequency);
    static bool readXlsx(const QString& fileName, QVector<double>& x, QList<QVector<double>>& y,
                         int& samplingFrequency);

    // The number after "--" in a header cell, or -1.
    static int samplingFrequencyOf(const QString& headerCell);
};

} // namespace ZELStudio
