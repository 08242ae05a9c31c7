#pragma once

// The box of the variable, constant or expression written at a block pin;
// it ends at its origin (the pin) and may show a comment line above.

#include "baseitem.h"

namespace ZELEditor {

class ExpressionItem : public BaseItem
{
    Q_OBJECT

public:
    ExpressionItem(const QString& pin, ItemAttr attr, const QFont& font, BaseItem* parent);

    QRectF boundingRect() const override;
    bool setVarName(const QString& name, const QString& comment) override;
    int getWidth() const override { return static_cast<int>(m_rect.width()); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    int commentHeight = 0;
    int margin = 2;
    int nameLeft = 0;
    int nameWidth = 0;
};

} // namespace ZELEditor
