#pragma once

// The label showing the variable bound to an element: the name, the
// comment above it and a red stroke when the variable's type does not suit.

#include "commentednameitem.h"

namespace ZELEditor {

class TextItem : public CommentedNameItem
{
    Q_OBJECT

public:
    TextItem(const QFont& font, BaseItem* parent);

    bool setVarName(const QString& name, const QString& comment) override;
    void showVarEditor() override;
    void setType(bool value) override { type = value; }
    bool getType() const override { return type; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    bool type = true;
};

} // namespace ZELEditor
