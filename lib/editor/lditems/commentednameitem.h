#pragma once

// What a variable label and a pin's expression box share: a name drawn
// centred in the item's rectangle with an optional "(*comment*)" line
// above it, inside the bounds.

#include "baseitem.h"

namespace ZELEditor {

class CommentedNameItem : public BaseItem
{
    Q_OBJECT

public:
    QRectF boundingRect() const override;

    int getNameLeft() const { return nameLeft; }
    int getNameWidth() const { return nameWidth; }
    int getCommentHeight() const { return commentHeight; }

protected:
    CommentedNameItem(ItemType type, const QFont& font, int margin, BaseItem* parent);

    struct Measure
    {
        int fontHeight;
        int textWidth;   // the wider of the comment line and the name
        int nameAdvance; // the name alone
    };
    // Stores the texts and the comment height and measures them (an empty
    // name is measured as two blanks).
    Measure measureName(const QString& name, const QString& comment);
    // Stores the name trimmed and the item's new rectangle.
    void applyNameRect(const QRectF& rect);
    // Rename frame (when `frame`, yellow when accepted, else red), selection
    // frame, the name and the comment line.
    void paintNameAndComment(QPainter* painter, bool frame, bool accepted);

    int commentHeight = 0;
    int margin;
    int nameLeft = 0;
    int nameWidth = 0;
};

} // namespace ZELEditor
