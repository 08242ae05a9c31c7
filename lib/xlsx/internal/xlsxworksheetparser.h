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
    // Reads a worksheet part into sheet (whose cells must be empty). False
    // with a reason for anything that is not a well-formed worksheet.
    static bool parse(const QByteArray &xml, const SharedStrings &strings, Worksheet *sheet, QString *error);
    // The part a new sheet starts from.
    static QByteArray newSheetXml();

private:
    class Impl;
};

} // namespace Internal
} // namespace QXlsx
