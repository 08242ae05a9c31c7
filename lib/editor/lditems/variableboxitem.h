#pragma once

// What the FBD input and output boxes share: a name label, a short wire
// and the online value with its prepared value, force and constant marks.

#include "baseitem.h"

namespace ZELEditor {

class LineItem;

class VariableBoxItem : public BaseItem
{
    Q_OBJECT

public:
    TextItem* getVarTextItem() override { return varTextItem; }

protected:
    // Makes the wire (a line of `lineSide`) and the label.
    VariableBoxItem(ItemType type, ItemAttr lineSide, ItemAttr attr, const QFont& font, ZELEditor::Section* section,
                    BaseItem* parent);

    // Stores the texts and, when the label's width changed, calls
    // `relayout` with the label's size; returns whether it changed.
    bool applyName(const QString& name, const QString& comment, int extraBelow);
    // The online marks: value rectangle above or below the prepared one as
    // the subclass gives them, both anchored at `right`.
    struct OnlineLayout
    {
        qreal valueY;
        qreal preparedY;
        Qt::Alignment valueAlign;
        Qt::Alignment preparedAlign;
    };
    void paintOnline(QPainter* painter, qreal right, const OnlineLayout& layout);
    virtual void relayout(qreal labelWidth, qreal labelHeight) = 0;
    // The box's pen (theme text colour) and font set on the painter.
    QPen beginBoxPaint(QPainter* painter) const;
    // The dashed, pink-filled frame of a selected box.
    void paintSelection(QPainter* painter, const QRectF& box, QPen pen) const;

    LineItem* line = nullptr;
    TextItem* varTextItem = nullptr;
    int lineLength = 10;
    int lineHeight = 8;
    int textMargin = 2;
};

} // namespace ZELEditor
