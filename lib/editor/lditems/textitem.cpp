#include "textitem.h"

#include "basegraphicsscene.h"
#include "itemmenu.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>

namespace ZELEditor {

TextItem::TextItem(const QFont& font, BaseItem* parent)
    : CommentedNameItem(Text, font, 1, parent)
{
}

bool TextItem::setVarName(const QString& name, const QString& text)
{
    const Measure measure = measureName(name, text);
    const int m = margin;
    nameWidth = measure.nameAdvance + 2 * m;
    nameLeft = static_cast<int>(-nameWidth / 2.0);
    applyNameRect(QRectF(-measure.textWidth / 2.0 - m, -measure.fontHeight - 2 * m, measure.textWidth + 2 * m,
                         measure.fontHeight + 2 * m));
    return false;
}

void TextItem::showVarEditor()
{
    // The in-place editor belongs to the graphic view, which the windows
    // issue builds; until then there is no editor to open.
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    BaseGraphicsScene* scene = baseScene();
    const bool preview = scene && scene->getRefactorState();
    painter->save();
    const bool frame = preview && baseParent && baseParent->isRefactorItem() && baseParent->getRefactorObjType() == -1;
    paintNameAndComment(painter, frame, frame && baseParent->getRefactorState());
    if (!type && scene && !preview) {
        painter->setPen(QPen(Qt::red, penWidth));
        const qreal y = m_rect.y() + m_rect.height() - 2 * margin;
        painter->drawLine(QPointF(-nameWidth / 2.0, y), QPointF(nameWidth / 2.0, y));
    }
    painter->restore();
}

void TextItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    BaseGraphicsScene* scene = baseScene();
    const QPointF at = event->pos();
    if (event->button() == Qt::LeftButton && at.y() > m_rect.y() && at.x() > nameLeft
        && at.x() < nameLeft + nameWidth && scene && scene->getInstName().isEmpty() && !scene->getRefactorState())
        showVarEditor();
    event->accept();
    QGraphicsItem::mousePressEvent(event);
}

void TextItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    BaseGraphicsScene* scene = beginContextMenu(event);
    if (!scene || (baseParent && baseParent->getItemType() == Output))
        return;
    QMenu menu;
    if (scene->getInstName().isEmpty()) {
        ItemMenu::addEditActions(menu, scene, true);
        if (scene->getLanType() != BaseGraphicsScene::FBD)
            ItemMenu::addInsertActions(menu, scene);
        menu.addSeparator();
    }
    ItemMenu::addCrossReference(menu, this, "ZELEditor::TextItem");
    menu.exec(event->screenPos());
}

} // namespace ZELEditor
