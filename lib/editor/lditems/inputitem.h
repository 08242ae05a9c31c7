#pragma once

// The FBD input variable box: a name with a short wire on its right.

#include "variableboxitem.h"

namespace ZELEditor {

class InputItem : public VariableBoxItem
{
    Q_OBJECT

public:
    InputItem(ItemAttr attr, const QFont& font, ZELEditor::Section* section, BaseItem* parent = nullptr);

    QRectF boundingRect() const override;
    QString getItemCode() const override;
    bool setVarName(const QString& name, const QString& comment) override;
    BaseItem* getRightLine() const override;
    void setEdgeName(const QString& name) override { edgeName = name; }
    QString getEdgeName() const override { return edgeName; }
    void updateRightLine(const QPointF& point) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void relayout(qreal labelWidth, qreal labelHeight) override;

    QString edgeName;
};

} // namespace ZELEditor
