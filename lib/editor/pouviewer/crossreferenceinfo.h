#pragma once

// One place where a renamed name is used, as the rename dialog lists it,
// and the kinds of objects a rename can concern.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

struct CrossReferenceInfo
{
    QString objectName; // the POU, list or type holding the reference
    QString location;   // where inside it (section, row or line, as shown)
    QString extraName;  // the SFC action or transition the reference lies in
    int line = 0;
    int column = 0;
    // What a declaration search fills besides.
    QString deviceName;
    QString varName;      // the declared variable (empty for a header hit)
    qint64 elementId = 0;
    int sectionIndex = -1;
    int kind = 0;         // 1 header line, 2 declaration, 3 read, 4 write, 5 call
    QString lineText;     // the raw text of the line
    QString dataType;
    QString address;
    QString positionText;
    QString comment;
    QString oldText;      // the text found, as written
    QString newText;      // what replaces it
    int startColumn = 0;  // where the old text stands in the raw line
    int endColumn = 0;
};

// Upper-case POU name -> its references, each with the "selected" flag.
using RefactorInfoMap = QMap<QString, QList<QPair<CrossReferenceInfo, bool>>>;

enum REFACTOROBJECTTYPE : int {
    RefactorVariable = 1,
    RefactorPou = 2,
    RefactorPouVariable = 8,
    RefactorGlobalName = 16,
    RefactorDataType = 64,
    RefactorGlobalVarList = 128,
};
