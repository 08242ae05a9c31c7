#pragma once

// The LD coil: plain, negated, set or reset; it can carry a breakpoint.

#include "laddersymbolitem.h"

namespace ZELEditor {

class CoilItem : public LadderSymbolItem
{
    Q_OBJECT

public:
    CoilItem(ItemAttr attr, const QFont& font, const QRectF& rect, ZELEditor::Section* section,
             BaseItem* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    QRectF breakpointFrame() const;

    int selectMargin = 3;
};

} // namespace ZELEditor
