#pragma once

// The short wire an element carries on its left or right side, with the
// pin marks of a block pin, its online colour and its drop handling.

#include "baseitem.h"

namespace ZELEditor {

class LineItem : public BaseItem
{
    Q_OBJECT

public:
    LineItem(ItemAttr attr, const QRectF& rect, BaseItem* parent);

    QRectF boundingRect() const override;
    BaseItem* getLeftLine() override { return this; }
    void setEdgeName(const QString& name) override { edgeName = name; }
    QString getEdgeName() const override { return edgeName; }
    void setType(bool value) override { type = value; }
    bool getType() const override { return type; }

    // Whether this is the line of the first pin of `item` on that side
    // (always for an item that is not a block).
    bool isFirstPin(BaseItem* item, bool input) const;
    // Whether this is the line of an LD input pin after the first of `item`
    // that carries its own network.
    bool isBoolPin(BaseItem* item, bool input) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    // The online colour of the line, or an invalid colour to keep the
    // offline one.
    QColor onlineColor(BaseGraphicsScene* scene) const;
    QColor flowColor(BaseGraphicsScene* scene, const QList<BaseItem*>& walk) const;

    QString edgeName;
    bool type = true;
};

} // namespace ZELEditor
