#pragma once

// One pin of a function or function block box, shared between the block's
// pin lists, its EN and ENO slots and the scene.

#include <QMap>
#include <QString>

namespace ZELEditor {

class BaseItem;
class LineItem;
class PowerRailItem;

class FunctionBlockPin
{
public:
    QString name;
    QString type = QStringLiteral("BOOL");
    QString pinAttribute;
    LineItem* lineItem = nullptr;
    BaseItem* expressionItem = nullptr;
    PowerRailItem* pinRail = nullptr;
    QMap<quint64, BaseItem*> mapItem;
    int aboveHeight = 0;
    int belowHeight = 0;
    int networkWidth = 0;
};

} // namespace ZELEditor
