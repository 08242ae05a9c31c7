#pragma once

// The box of the variable, constant or expression written at a block pin;
// it ends at its origin (the pin) and may show a comment line above.

#include "commentednameitem.h"

namespace ZELEditor {

class ExpressionItem : public CommentedNameItem
{
    Q_OBJECT

public:
    ExpressionItem(const QString& pin, ItemAttr attr, const QFont& font, BaseItem* parent);

    bool setVarName(const QString& name, const QString& comment) override;
    int getWidth() const override { return static_cast<int>(m_rect.width()); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
};

} // namespace ZELEditor
