#include "expressionitem.h"

#include "basegraphicsscene.h"
#include "itemmenu.h"
#include "themecolor.h"

#include <QFontMetrics>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace ZELEditor {

ExpressionItem::ExpressionItem(const QString& pin, ItemAttr attr, const QFont& font, BaseItem* parent)
    : BaseItem(parent)
{
    itemType = Expression;
    this->font = font;
    pinNameByFunctionBlock = pin;
    this->attr = attr;
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setVarName(QString(), QString());
}

QRectF ExpressionItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0) {
        const qreal p = penWidth;
        cachedBoundingRect = QRectF(m_rect.x() - p / 2, m_rect.y() - commentHeight - p / 2, m_rect.width() + p,
                                    m_rect.height() + commentHeight + p);
    }
    return cachedBoundingRect;
}

bool ExpressionItem::setVarName(const QString& name, const QString& text)
{
    varName = name;
    comment = text;
    const QFontMetrics metrics(font);
    const int f = metrics.height();
    const QString commentText = comment.isEmpty() ? QString() : QStringLiteral("(*") + comment + QStringLiteral("*)");
    const int oldCommentHeight = commentHeight;
    commentHeight = comment.isEmpty() ? 0 : f;
    const int h = f + margin;
    if (varName.isEmpty())
        varName = QStringLiteral("  ");
    const int w = margin + qMax(metrics.horizontalAdvance(commentText), metrics.horizontalAdvance(varName));
    nameWidth = metrics.horizontalAdvance(varName) + margin;
    nameLeft = static_cast<int>(-w / 2.0 - nameWidth / 2.0);
    varName = varName.trimmed();
    if (oldCommentHeight != commentHeight) {
        prepareGeometryChange();
        cachedBoundingRect = QRectF();
    }
    setRect(QRectF(-w, -h / 2.0, w, h));
    update();
    return false;
}

void ExpressionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    BaseGraphicsScene* scene = baseScene();
    const QColor text = themeColor(QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL"));
    painter->save();
    QPen pen;
    pen.setWidth(penWidth);
    if (scene && scene->getRefactorState() && isRefactorItem()) {
        QPen frame(refactorState ? themeColor(QStringLiteral("MAIN_YELLOW_COLOR")) : QColor(Qt::red));
        frame.setWidth(2);
        painter->setPen(frame);
        painter->drawRect(m_rect);
    }
    if (isSelected()) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(text);
        painter->setPen(pen);
        painter->setBrush(themeColor(QStringLiteral("SFC_PINK_BLOCK_ITEM")));
        painter->drawRect(m_rect);
    }
    pen.setStyle(Qt::SolidLine);
    pen.setColor(text);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setFont(font);
    painter->drawText(m_rect, Qt::AlignCenter, varName);
    if (!comment.isEmpty()) {
        pen.setColor(Qt::darkGray);
        painter->setPen(pen);
        painter->drawText(QRectF(m_rect.x(), m_rect.y() - commentHeight, m_rect.width(), commentHeight),
                          Qt::AlignCenter, QStringLiteral("(*") + comment + QStringLiteral("*)"));
    }
    if (varName.trimmed().isEmpty()) {
        painter->setPen(QPen(Qt::darkGray, penWidth));
        painter->drawRect(m_rect);
    }
    painter->restore();
}

void ExpressionItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    QGraphicsItem::contextMenuEvent(event);
    setSelected(true);
    BaseGraphicsScene* scene = baseScene();
    if (!scene || scene->getRefactorState())
        return;
    QMenu menu;
    if (scene->getInstName().isEmpty()) {
        ItemMenu::addEditActions(menu, scene, true);
        menu.addSeparator();
    }
    ItemMenu::addCrossReference(menu, this, "ZELEditor::ExpressionItem");
    menu.exec(event->screenPos());
}

} // namespace ZELEditor
