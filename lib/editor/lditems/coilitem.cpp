#include "coilitem.h"

#include "basegraphicsscene.h"
#include "themecolor.h"

#include <QPainter>

namespace ZELEditor {

CoilItem::CoilItem(ItemAttr attr, const QFont& font, const QRectF& rect, ZELEditor::Section* section,
                   BaseItem* parent)
    : LadderSymbolItem(Coil, attr, font, rect, section, parent)
{
    acceptsBreakPoint = true;
    initLine(false);
    setVarName(QStringLiteral("???"), QString());
}

QRectF CoilItem::breakpointFrame() const
{
    const int m = textMargin, n = selectMargin;
    return QRectF(symbolLeft() - m - n, -sm_textHeight / 2 - m - n, sm_sizeLD + 2 * m + 2 * n,
                  sm_textHeight + 2 * m + 2 * n);
}

void CoilItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QString letter;
    if (attr == Set)
        letter = QStringLiteral("S");
    else if (attr == Reset)
        letter = QStringLiteral("R");
    else if (attr == Negated)
        letter = QStringLiteral("/");

    BaseGraphicsScene* scene = baseScene();
    const bool current = scene && scene->currentBaseItem() == this;
    const QColor coil = themeColor(QStringLiteral("EDITOR_COIL_ITEM_BKGROUND_NORMAL"));
    const QColor highlight = themeColor(QStringLiteral("CDOCK_CONTAINER_WIDGET_BKGROUND_NORMAL"));
    painter->save();
    QPen pen(coil);
    pen.setWidth(penWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setFont(font);
    paintBreakMark(painter, breakpointFrame(), pen);
    if (isSelected()) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(coil);
        painter->setPen(pen);
        painter->setBrush(themeColor(QStringLiteral("SFC_PINK_BLOCK_ITEM")));
        painter->drawRect(selectionFrame());
        pen.setColor(highlight);
    } else {
        pen.setColor(current ? highlight : coil);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawText(symbolRect(), Qt::AlignCenter, letter);

    pen.setWidth(width);
    if (isSelected() || current)
        pen.setColor(highlight);
    if (scene && !scene->getInstName().isEmpty()) {
        paintOnlineMarks(painter);
        pen.setColor(scene->getItemValue(this, false) == QLatin1String("TRUE") ? QColor(Qt::green)
                                                                                : QColor(Qt::red));
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const qreal d = sm_textHeight - width;
    const qreal lx = symbolLeft();
    painter->drawArc(QRectF(lx + width / 2, -sm_textHeight / 2 + width / 2, d, d), 120 * 16, 120 * 16);
    painter->drawArc(QRectF(lx + sm_sizeLD - sm_textHeight + width / 2, -sm_textHeight / 2 + width / 2, d, d),
                     -60 * 16, 120 * 16);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->restore();
}

void CoilItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    BaseGraphicsScene* scene = baseScene();
    QList<QAction*> actions;
    if (scene)
        actions << scene->getCoilReverseAction() << scene->getCoilFlipAction();
    showContextMenu(event, actions, true, "ZELEditor::CoilItem");
}

} // namespace ZELEditor
