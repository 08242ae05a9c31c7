#pragma once

#include <QPair>
#include <QString>
#include <QVector>

namespace QXlsx {
namespace Internal {

using AttributeList = QVector<QPair<QString, QString>>; // qualified name, value

// A formula as the file gave it, kept so that saving a changed sheet writes
// it back unchanged (shared and array formulas carry their attributes).
struct FormulaData
{
    QString text;
    AttributeList attributes;
    QString sharedIndex; // "si" of a shared formula, empty otherwise
    bool isSharedMaster = false;
};

} // namespace Internal
} // namespace QXlsx
