#pragma once

// The scene item of a diagram parameter node: a proxy around its content
// widget, sized from the title and unit widths, with the anchors that
// connectors attach to and the editors that the parameter binding uses.

#include "diagrammodel.h"

#include <QGraphicsProxyWidget>

class DiagramComboBox;
class InputLineEdit;
class NodeContentWidget;
class QPushButton;

class DiagramNodeItem : public QGraphicsProxyWidget
{
    Q_OBJECT
public:
    static constexpr double NODE_HEIGHT = 60.0;
    static constexpr int TITLE_HEIGHT = 25;
    static constexpr int VALUE_EDIT_HEIGHT = 25;
    static constexpr int VALUE_ROW_H_MARGIN = 10;
    static constexpr int VALUE_ROW_SPACING = 4;
    static constexpr int TITLE_H_PADDING = 10;
    static constexpr int UNIT_EXTRA_PADDING = 2;
    static constexpr int DEFAULT_MIN_WIDTH = 200;
    static constexpr double NODE_Z = 1.0;

    DiagramNodeItem(const DiagramNodeDef& def, int minWidth, QGraphicsItem* parent = nullptr);
    explicit DiagramNodeItem(const DiagramNodeDef& def, QGraphicsItem* parent = nullptr);

    static int calcUnitWidth(const QString& unit);
    static int calcNodeWidth(const DiagramNodeDef& def, int minWidth);
    static int calcNodeWidth(const DiagramNodeDef& def);

    double nodeWidth() const { return m_nodeWidth; }
    const DiagramNodeDef& nodeDef() const { return m_def; }
    QPointF topCenter() const;
    QPointF bottomCenter() const;
    QPointF leftCenter() const;
    QPointF rightCenter() const;

    InputLineEdit* lineEditWidget() const;
    DiagramComboBox* comboBoxWidget() const;
    QPushButton* pushButtonWidget() const;
    QString valueText() const;

private:
    DiagramNodeDef m_def;
    NodeContentWidget* m_content = nullptr;
    double m_nodeWidth = 0;
};
