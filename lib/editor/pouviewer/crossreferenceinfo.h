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
