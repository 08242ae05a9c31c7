#pragma once

// The vertical link joining the right end of one element to the left end
// of an element on another rung.

#include "baseitem.h"

namespace ZELEditor {

class LinkItem : public BaseItem
{
    Q_OBJECT

public:
    LinkItem(BaseItem* leftItem, BaseItem* rightItem, ZELEditor::Section* section, BaseItem* parent = nullptr);

    BaseItem* getLeftItem() const { return leftItem; }
    void setLeftItem(BaseItem* item) { leftItem = item; }
    BaseItem* getRightItem() const { return rightItem; }
    void setRightItem(BaseItem* item) { rightItem = item; }

    // Refits the link between its ends; updatePos moves it without resizing.
    void updateRect();
    void updatePos();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void ends(QPointF& p, QPointF& q) const;

    BaseItem* leftItem;
    BaseItem* rightItem;
};

} // namespace ZELEditor
