#pragma once

// The form inside a diagram parameter node: the title row above the editor
// (line edit, combo box, spin box or button) with an optional unit, on a
// white ground in a one-pixel frame of the main frame colour.

#include "diagrammodel.h"

#include <QWidget>

class NodeContentWidget : public QWidget
{
public:
    NodeContentWidget(const DiagramNodeDef& def, int width, QWidget* parent = nullptr);

    const DiagramNodeDef& nodeDef() const { return m_def; }
    QWidget* editorWidget() const { return m_editor; }

    static QWidget* createEditorWidget(const DiagramNodeDef& def, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DiagramNodeDef m_def;
    QWidget* m_editor = nullptr;
};
