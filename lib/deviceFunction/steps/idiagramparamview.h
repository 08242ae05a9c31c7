#pragma once

// STAND-IN (least form until the loop diagram area lands): a parameter
// diagram as the diagram parameter controller sees it, the editors of its
// nodes bound to parameter identifiers.

#include <QString>
#include <QVector>

class QWidget;

namespace ZELStudio {

struct SDiagramParamBinding {
    QString identifier;
    QWidget* editor = nullptr; // a line edit or a combo box
    bool readOnly = false;
};

class IDiagramParamView
{
public:
    virtual ~IDiagramParamView() = default;
    virtual QVector<SDiagramParamBinding> parameterBindings() const = 0;
    // Re-applies the diagram's visibility rules after new values.
    virtual void refreshVisibility() {}
};

} // namespace ZELStudio
