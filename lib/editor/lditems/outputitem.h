#pragma once

// The output variable box: a wire on its left followed by the name. A
// hidden output box is the branch point of an FBD branch.

#include "variableboxitem.h"

namespace ZELEditor {

class OutputItem : public VariableBoxItem
{
    Q_OBJECT

public:
    OutputItem(ItemAttr attr, const QFont& font, ZELEditor::Section* section, BaseItem* parent = nullptr);

    QRectF boundingRect() const override;
    bool setVarName(const QString& name, const QString& comment) override;
    BaseItem* getLeftLine() override;
    void setHide() override;
    bool getHide() const override { return hide; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    void relayout(qreal labelWidth, qreal labelHeight) override;

    bool hide = false;
};

} // namespace ZELEditor
