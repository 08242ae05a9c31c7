#pragma once

#include <QString>

namespace ZELStudio {

class TreeModel;

// One comparison entry: a list as it stands (left) against its counterpart
// (right, null when the other side has none), with the right side's
// differing cells marked. Copies share the models; whoever built them owns
// them and keeps them alive while a dialog shows them.
struct ParameterCompareInfo
{
    TreeModel* leftModel = nullptr;
    TreeModel* rightModel = nullptr;
    QString tabName;
    bool hasDifference = false;
};

} // namespace ZELStudio
