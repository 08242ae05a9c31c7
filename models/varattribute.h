#pragma once

// The editors' value form of one variable declaration. Only its value
// semantics are used so far: the oscilloscope's PLC channel record carries
// one and copies it; the declaration editors fill it.

#include "variable.h"

#include <QList>
#include <QPair>
#include <QString>

namespace ZELStudio {

class VarAttribute
{
public:
    VarAttribute() = default;

    QString scope;            // "VAR_GLOBAL", "VAR_INPUT", ...
    QString name;
    QString type;
    QString address;
    QString initialValueText;
    QString attributes;       // "CONSTANT ", "RETAIN ", "PERSISTENT "
    QString documentation;
    QString text8;
    QString text9;
    QString arrayElementType;
    QList<QPair<QString, QString>> dimensions; // lower, upper bound texts
    InitialValue initialValue;
    QString extraText1;
    int extraNumber = 0;
    QString extraText2;
};

} // namespace ZELStudio
