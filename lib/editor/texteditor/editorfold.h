#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;

namespace ZELEditor {

// One foldable keyword region of a code editor. Its body is the lines
// startLine + 1 to endLine; the start line always stays visible.
struct EditorFold
{
    int startLine = 0;
    QString startKey;
    QStringList stopKeys;
    int endLine = 0;   // the line before the one holding the stop keyword
    bool folded = false;
};

// Everything a fold computation reads, copied on the GUI thread so that the
// computation never touches the live document or the shared keyword table.
struct FoldInput
{
    QStringList lines;                  // line i is block i
    QVector<bool> hidden;               // per block: currently hidden
    QStringList startKeys;              // in priority order
    QHash<QString, QStringList> stopKeys; // start keyword -> stop keywords
    bool customFold = false;            // keywords also match by prefix
};

struct FoldResult
{
    QMap<int, EditorFold> regions;      // keyed by startLine
    QHash<int, bool> lines;             // body lines: false; each endLine: true
};

// Finds the regions line by line: a region opens at a line that begins
// with a start keyword and closes before the next line that begins with one
// of its stop keywords. Unterminated regions are dropped.
FoldResult computeFoldRegions(const FoldInput& input);

// Reads a fold keyword file (<start name="IF"><stop>END_IF</stop>...) into
// table and order. A start without stop children is not stored. Returns
// false on an XML error; what was read before it stays.
bool readFoldKeyWords(QIODevice* device, QHash<QString, QStringList>& table, QStringList& order);

} // namespace ZELEditor
