#include "inputitem.h"

#include "lineitem.h"
#include "textitem.h"
#include "themecolor.h"

#include <QPainter>

namespace ZELEditor {

InputItem::InputItem(ItemAttr attr, const QFont& font, ZELEditor::Section* section, BaseItem* parent)
    : VariableBoxItem(Input, Right, attr, font, section, parent)
{
    setVarName(QStringLiteral("???"), QString());
}

QRectF InputItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0)
        cachedBoundingRect = m_rect;
    return cachedBoundingRect;
}

QString InputItem::getItemCode() const
{
    switch (attr) {
    case Normal:
    case Negated: return varName;
    case RisingEdge:
    case FallingEdge: return edgeName + QStringLiteral(".Q");
    default: return QString();
    }
}

bool InputItem::setVarName(const QString& name, const QString& text)
{
    return applyName(name, text, 0);
}

void InputItem::relayout(qreal labelWidth, qreal labelHeight)
{
    setRect(QRectF(m_rect.x(), m_rect.y(), lineLength + labelWidth, labelHeight));
    varTextItem->setPos(m_rect.x() + labelWidth / 2, m_rect.y() + labelHeight / 2);
    line->setRect(QRectF(-lineLength, -lineHeight / 2, lineLength, lineHeight));
    line->setPos(m_rect.x() + m_rect.width(), 0);
}

BaseItem* InputItem::getRightLine() const
{
    return line;
}

void InputItem::updateRightLine(const QPointF& point)
{
    stretchRightLine(line, point);
}

void InputItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box(m_rect.x(), m_rect.y() - m_rect.height() / 2, m_rect.width() - lineLength, m_rect.height());
    painter->save();
    paintSelection(painter, box, beginBoxPaint(painter));
    const qreal y = m_rect.y();
    paintOnline(painter, box.right(),
                {y + textMargin - sm_textHeight, y, Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignHCenter});
    painter->restore();
}

} // namespace ZELEditor
