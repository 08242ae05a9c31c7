#pragma once

#include "xlsxcell.h"
#include "xlsxcellrange.h"
#include "xlsxformat.h"
#include "xlsxformuladata.h"
#include "xlsxxmloutline.h"

#include <QHash>
#include <QMap>

#include <map>

namespace QXlsx {
namespace Internal {

struct ColumnInfo
{
    double width = -1; // < 0: no width of its own
    AttributeList attributes; // everything of <col> but min, max and width

    bool operator==(const ColumnInfo &other) const
    {
        return width == other.width && attributes == other.attributes;
    }
};

using RowCells = std::map<int, Cell>;

struct WorksheetData
{
    // Place in the workbook.
    QString name;
    QString state;           // "hidden", "veryHidden" or empty
    int sheetId = 0;
    QString relationshipId;  // in the workbook's relationships, empty for new sheets
    QString relationshipType;
    QString partName;        // empty for new sheets
    bool isWorksheet = true;
    int loadedIndex = -1;    // position in the file it was read from, -1 for new sheets

    // The part as read, for saving it verbatim or changing only what this
    // library understands.
    QByteArray originalXml;
    XmlOutline outline;
    ElementSpan firstSheetView; // start tag only
    bool modified = false;
    bool hasFormulas = false;

    std::map<int, RowCells> cells;
    QHash<int, AttributeList> rowAttributes;
    QList<CellRange> merges;
    QMap<int, ColumnInfo> columns;
    QVector<Format> formats; // looks given through write(); Cell::m_format indexes this
};

} // namespace Internal
} // namespace QXlsx
