#pragma once

#include "xlsxsharedstrings.h"

#include <QByteArray>
#include <QVector>

namespace QXlsx {
class Worksheet;
namespace Internal {

class WorksheetSerializer
{
public:
    // The sheet's part: verbatim when it was not changed (only its selection
    // mark follows `active`), else its own part with the dimension, columns,
    // cells and merged ranges written anew and everything else kept.
    // xfForFormat maps the sheet's formats to style indexes.
    static bool serialize(const Worksheet &sheet, bool active, SharedStrings::Builder *strings,
                          const QVector<int> &xfForFormat, QByteArray *out, QString *error);

private:
    class Writer;
};

} // namespace Internal
} // namespace QXlsx
