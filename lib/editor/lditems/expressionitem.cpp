#include "expressionitem.h"

#include "basegraphicsscene.h"
#include "itemmenu.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace ZELEditor {

ExpressionItem::ExpressionItem(const QString& pin, ItemAttr attr, const QFont& font, BaseItem* parent)
    : CommentedNameItem(Expression, font, 2, parent)
{
    pinNameByFunctionBlock = pin;
    this->attr = attr;
    setVarName(QString(), QString());
}

bool ExpressionItem::setVarName(const QString& name, const QString& text)
{
    const Measure measure = measureName(name, text);
    const int h = measure.fontHeight + margin;
    const int w = margin + measure.textWidth;
    nameWidth = measure.nameAdvance + margin;
    nameLeft = static_cast<int>(-w / 2.0 - nameWidth / 2.0);
    applyNameRect(QRectF(-w, -h / 2.0, w, h));
    return false;
}

void ExpressionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    BaseGraphicsScene* scene = baseScene();
    painter->save();
    const bool frame = scene && scene->getRefactorState() && isRefactorItem();
    paintNameAndComment(painter, frame, refactorState);
    if (varName.trimmed().isEmpty()) {
        painter->setPen(QPen(Qt::darkGray, penWidth));
        painter->drawRect(m_rect);
    }
    painter->restore();
}

void ExpressionItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (BaseGraphicsScene* scene = beginContextMenu(event))
        ItemMenu::execOperandMenu(event, scene, this, false, "ZELEditor::ExpressionItem");
}

} // namespace ZELEditor
