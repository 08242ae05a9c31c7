#pragma once

// The label showing the variable bound to an element: the name, the
// comment above it and a red stroke when the variable's type does not suit.

#include "baseitem.h"

namespace ZELEditor {

class TextItem : public BaseItem
{
    Q_OBJECT

public:
    TextItem(const QFont& font, BaseItem* parent);

    QRectF boundingRect() const override;
    bool setVarName(const QString& name, const QString& comment) override;
    void showVarEditor() override;
    void setType(bool value) override { type = value; }
    bool getType() const override { return type; }

    int getNameLeft() const { return nameLeft; }
    int getNameWidth() const { return nameWidth; }
    int getCommentHeight() const { return commentHeight; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    int commentHeight = 0;
    int margin = 1;
    int nameLeft = 0;
    int nameWidth = 0;
    bool type = true;
};

} // namespace ZELEditor
