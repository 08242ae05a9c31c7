#pragma once

// What a contact and a coil share: a fixed symbol centred in a rectangle
// whose width follows the variable label, the connection lines, the label
// above the symbol, the online marks and the context menu.

#include "baseitem.h"

class QAction;

namespace ZELEditor {

class LineItem;

class LadderSymbolItem : public BaseItem
{
    Q_OBJECT

public:
    QRectF boundingRect() const override;
    bool setVarName(const QString& name, const QString& comment) override;
    void setWidth(int value) override { width = value; }
    int getWidth() const override { return width; }
    BaseItem* getLeftLine() override;
    void setType(bool value) override;
    bool getType() const override;
    TextItem* getVarTextItem() override { return varTextItem; }

protected:
    LadderSymbolItem(ItemType type, ItemAttr attr, const QFont& font, const QRectF& rect, ZELEditor::Section* section,
                     BaseItem* parent);

    // The symbol's left edge.
    qreal symbolLeft() const;
    QRectF selectionFrame() const;
    QRectF symbolRect() const;
    QRectF valueArea() const;
    // Length of the lines between the element's edges and the symbol.
    int lineLength() const;
    // Creates the lines (the contact also a right line) and the label.
    void initLine(bool withRightLine);
    void widthChangeUpdate();
    // Force and constant icons and the prepared-value box in the value area.
    void paintOnlineMarks(QPainter* painter);
    // The menu of both; `variantActions` are the scene's actions of the
    // element kind, `online` adds the breakpoint actions first.
    void showContextMenu(QGraphicsSceneContextMenuEvent* event, const QList<QAction*>& variantActions,
                         bool breakpointsOnline, const char* context);

    int width = 3;
    int horizontalMargin = 0;
    int lineHeight = 8;
    int textMargin = 2;
    LineItem* leftLine = nullptr;
    LineItem* rightLine = nullptr;
    TextItem* varTextItem = nullptr;
};

} // namespace ZELEditor
