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

// Column settings by ranges of columns, as <col min max> gives them: a
// setting for all 16,384 columns is one entry, however often it is given.
class ColumnMap
{
public:
    struct Span
    {
        int last = 0;
        ColumnInfo info;
    };

    // Columns first..last take info, whatever they had.
    void assign(int first, int last, const ColumnInfo &info)
    {
        splitAt(first);
        splitAt(last + 1);
        auto it = m_spans.lowerBound(first);
        while (it != m_spans.end() && it.key() <= last)
            it = m_spans.erase(it);
        m_spans.insert(first, Span{last, info});
    }

    // change(info) on the setting of each of columns first..last (one call
    // per run of columns set alike); columns without one start from none.
    template <typename Change>
    void update(int first, int last, Change change)
    {
        splitAt(first);
        splitAt(last + 1);
        auto it = m_spans.lowerBound(first);
        int column = first;
        while (column <= last) {
            if (it == m_spans.end() || it.key() > column) {
                const int gapEnd = it == m_spans.end() ? last : qMin(last, it.key() - 1);
                it = m_spans.insert(column, Span{gapEnd, ColumnInfo()});
            }
            change(it->info);
            column = it->last + 1;
            ++it;
        }
    }

    // The setting of column, or null.
    const ColumnInfo *find(int column) const
    {
        auto it = m_spans.upperBound(column);
        if (it == m_spans.constBegin())
            return nullptr;
        --it;
        return column <= it->last ? &it->info : nullptr;
    }

    // By first column, not overlapping.
    const QMap<int, Span> &spans() const { return m_spans; }

private:
    // A span running over column is cut in two before it.
    void splitAt(int column)
    {
        auto it = m_spans.upperBound(column);
        if (it == m_spans.begin())
            return;
        --it;
        if (it.key() < column && it->last >= column) {
            const Span tail{it->last, it->info};
            it->last = column - 1;
            m_spans.insert(column, tail);
        }
    }

    QMap<int, Span> m_spans;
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
    ColumnMap columns;
    QVector<Format> formats; // looks given through write(); Cell::m_format indexes this
};

} // namespace Internal
} // namespace QXlsx
