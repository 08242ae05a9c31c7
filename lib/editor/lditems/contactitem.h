#pragma once

// The LD contact: normally open, closed, rising or falling edge.

#include "laddersymbolitem.h"

namespace ZELEditor {

class ContactItem : public LadderSymbolItem
{
    Q_OBJECT

public:
    ContactItem(ItemAttr attr, const QFont& font, const QRectF& rect, ZELEditor::Section* section,
                BaseItem* parent = nullptr);

    QString getItemCode() const override;
    BaseItem* getRightLine() const override;
    void setEdgeName(const QString& name) override { edgeName = name; }
    QString getEdgeName() const override { return edgeName; }
    void updateRightLine(const QPointF& point) override;
    // An invisible junction at the start of a parallel branch: only the left
    // line shows.
    void setHide() override;
    bool getHide() const override { return hide; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    QString edgeName;
    bool hide = false;
};

} // namespace ZELEditor
