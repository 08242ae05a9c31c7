#include "outputitem.h"

#include "basegraphicsscene.h"
#include "itemmenu.h"
#include "lineitem.h"
#include "textitem.h"
#include "themecolor.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace ZELEditor {

OutputItem::OutputItem(ItemAttr attr, const QFont& font, ZELEditor::Section* section, BaseItem* parent)
    : VariableBoxItem(Output, Left, attr, font, section, parent)
{
    acceptsBreakPoint = true;
    setVarName(QStringLiteral("???"), QString());
}

QRectF OutputItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0)
        cachedBoundingRect = QRectF(m_rect.x() + lineLength, m_rect.y(), m_rect.width() - lineLength, m_rect.height());
    return cachedBoundingRect;
}

bool OutputItem::setVarName(const QString& name, const QString& text)
{
    return applyName(name, text, 20);
}

void OutputItem::relayout(qreal labelWidth, qreal labelHeight)
{
    setRect(QRectF(m_rect.x(), -labelHeight / 2, lineLength + labelWidth, labelHeight));
    varTextItem->setPos(m_rect.x() + lineLength + labelWidth / 2, m_rect.y() + labelHeight);
    line->setRect(QRectF(m_rect.x(), m_rect.y() + labelHeight / 2 - lineHeight / 2, lineLength, lineHeight));
    line->setPos(m_rect.x(), 0);
}

BaseItem* OutputItem::getLeftLine()
{
    return line;
}

void OutputItem::setHide()
{
    varTextItem->hide();
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, false);
    hide = true;
}

void OutputItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box(m_rect.x() + lineLength, m_rect.y(), m_rect.width() - lineLength, m_rect.height());
    painter->save();
    const QPen pen = beginBoxPaint(painter);
    paintBreakMark(painter, box, pen);
    paintSelection(painter, box, pen);
    const qreal y = m_rect.y();
    paintOnline(painter, box.right(),
                {y, y + 2 * textMargin, Qt::AlignHCenter, Qt::AlignHCenter | Qt::AlignBottom});
    painter->restore();
}

void OutputItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (BaseGraphicsScene* scene = beginContextMenu(event))
        ItemMenu::execOperandMenu(event, scene, this, true, "ZELEditor::OutputItem");
}

} // namespace ZELEditor
