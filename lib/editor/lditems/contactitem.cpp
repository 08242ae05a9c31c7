#include "contactitem.h"

#include "basegraphicsscene.h"
#include "lineitem.h"
#include "textitem.h"
#include "themecolor.h"

#include <QPainter>

namespace ZELEditor {

ContactItem::ContactItem(ItemAttr attr, const QFont& font, const QRectF& rect, ZELEditor::Section* section,
                         BaseItem* parent)
    : LadderSymbolItem(Contact, attr, font, rect, section, parent)
{
    initLine(true);
    setVarName(QStringLiteral("???"), QString());
}

QString ContactItem::getItemCode() const
{
    switch (attr) {
    case Normal:
    case Negated: return oldName.isEmpty() ? varName : oldName;
    case RisingEdge:
    case FallingEdge: return edgeName + QStringLiteral(".Q");
    default: return QString();
    }
}

BaseItem* ContactItem::getRightLine() const
{
    return rightLine;
}

void ContactItem::updateRightLine(const QPointF& point)
{
    stretchRightLine(rightLine, point);
}

void ContactItem::setHide()
{
    rightLine->hide();
    varTextItem->hide();
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, false);
    hide = true;
}

void ContactItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (hide)
        return;
    QString letter;
    if (attr == RisingEdge)
        letter = QStringLiteral("P");
    else if (attr == FallingEdge)
        letter = QStringLiteral("N");
    else if (attr == Negated)
        letter = QStringLiteral("/");

    BaseGraphicsScene* scene = baseScene();
    const bool current = scene && scene->currentBaseItem() == this;
    painter->save();
    QPen pen(themeColor(QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL")));
    pen.setWidth(penWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setFont(font);
    if (isSelected()) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(Qt::black);
        painter->setPen(pen);
        painter->setBrush(themeColor(QStringLiteral("SFC_PINK_BLOCK_ITEM")));
        painter->drawRect(selectionFrame());
        pen.setColor(Qt::darkGray);
        painter->setPen(pen);
    } else if (current) {
        pen.setColor(Qt::darkGray);
        painter->setPen(pen);
    }
    painter->drawText(symbolRect(), Qt::AlignCenter, letter);
    painter->setPen(Qt::NoPen);
    QColor bars = themeColor(isSelected() || current ? QStringLiteral("CDOCK_CONTAINER_WIDGET_BKGROUND_NORMAL")
                                                     : QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL"));
    if (scene && !scene->getInstName().isEmpty()) {
        paintOnlineMarks(painter);
        painter->setPen(Qt::NoPen);
        bars = scene->getItemValue(this, false) == QLatin1String("TRUE") ? QColor(Qt::green) : QColor(Qt::red);
    }
    painter->setBrush(bars);
    const qreal lx = symbolLeft();
    painter->drawRect(QRectF(lx, -sm_textHeight / 2, width, sm_textHeight));
    painter->drawRect(QRectF(lx + sm_sizeLD - width, -sm_textHeight / 2, width, sm_textHeight));
    painter->restore();
}

void ContactItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    BaseGraphicsScene* scene = baseScene();
    QList<QAction*> actions;
    if (scene)
        actions << scene->getContactReverseAction() << scene->getContactEdgeAction();
    showContextMenu(event, actions, false, "ZELEditor::ContactItem");
}

} // namespace ZELEditor
