#pragma once

#include <QByteArray>
#include <QString>

namespace QXlsx {
class Worksheet;
namespace Internal {

class SharedStrings;

class WorksheetParser
{
public:
    // Cells of one workbook read at most; beyond, the workbook is refused.
    static constexpr qint64 MaxWorkbookCells = 10000000;

    // Reads a worksheet part into sheet (whose cells must be empty). False
    // with a reason for anything that is not a well-formed worksheet, or
    // when the cells counted in workbookCells (the cells of the workbook's
    // sheets read so far, when given) pass MaxWorkbookCells.
    static bool parse(const QByteArray &xml, const SharedStrings &strings, Worksheet *sheet, QString *error,
                      qint64 *workbookCells = nullptr);
    // The part a new sheet starts from.
    static QByteArray newSheetXml();

private:
    class Impl;
};

} // namespace Internal
} // namespace QXlsx
