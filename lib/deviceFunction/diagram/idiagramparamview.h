#pragma once

// What a parameter diagram view offers the parameter controller: its
// parameter nodes, a way to take the focus from their editors, and the
// re-evaluation of which nodes are shown from current parameter values.

#include <QList>
#include <QString>

#include <functional>

class DiagramNodeItem;

class IDiagramParamView
{
public:
    virtual ~IDiagramParamView() = default;
    // The view's "param" nodes, each once.
    virtual QList<DiagramNodeItem*> paramNodeItems() const = 0;
    virtual void releaseAllEmbeddedEditorsFocus() = 0;
    virtual void refreshVisibilityFromWatches(const std::function<QString(const QString&)>& watch)
    {
        Q_UNUSED(watch);
    }
};
