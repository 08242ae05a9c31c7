#pragma once

// The left power rail of a network and the small rails at LD block pins.

#include "baseitem.h"

namespace ZELEditor {

class PowerRailItem : public BaseItem
{
    Q_OBJECT

public:
    PowerRailItem(ItemAttr attr, const QRectF& rect, ZELEditor::Section* section, BaseItem* parent = nullptr);

    QRectF boundingRect() const override;
    void setWidth(int value) override;
    int getWidth() const override { return width; }
    void setShow() override;
    void setHide() override;
    bool getHide() const override { return hide; }
    int getOriginHeight() const { return originHeight; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    int width;
    int horizontalMargin = 2;
    int originHeight;
    bool hide = false;
};

} // namespace ZELEditor
