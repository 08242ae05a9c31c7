#pragma once

// A parameter diagram view for the binding tests: parameter nodes in a
// scene of their own, with counters for the view services the controller
// calls and a visibility rule set by the test.

#include "diagramnodeitem.h"
#include "idiagramparamview.h"
#include "inputLineEdit.h"

#include <QGraphicsScene>
#include <QPointer>

class TestDiagramView : public IDiagramParamView
{
public:
    QList<DiagramNodeItem*> paramNodeItems() const override
    {
        QList<DiagramNodeItem*> items;
        for (const QPointer<DiagramNodeItem>& item : nodes) {
            if (item)
                items.append(item);
        }
        return items;
    }
    void releaseAllEmbeddedEditorsFocus() override { ++focusReleases; }
    void refreshVisibilityFromWatches(const std::function<QString(const QString&)>& watch) override
    {
        ++refreshes;
        lastWatch = watch;
    }

    DiagramNodeItem* add(const QString& id, const QString& binding, bool readOnly = false,
                         const QString& editorType = QStringLiteral("lineedit"),
                         const QStringList& options = QStringList())
    {
        DiagramNodeDef def;
        def.id = id;
        def.type = QStringLiteral("param");
        def.title = id;
        def.valueBinding = binding;
        def.readOnly = readOnly;
        def.editorType = editorType;
        def.options = options;
        auto* item = new DiagramNodeItem(def);
        scene.addItem(item);
        nodes.append(item);
        return item;
    }
    InputLineEdit* edit(int index) const { return nodes.value(index) ? nodes.value(index)->lineEditWidget() : nullptr; }

    QGraphicsScene scene;
    QList<QPointer<DiagramNodeItem>> nodes;
    std::function<QString(const QString&)> lastWatch;
    int focusReleases = 0;
    int refreshes = 0;
};
