#include "textitem.h"

#include "basegraphicsscene.h"
#include "itemmenu.h"
#include "themecolor.h"

#include <QFontMetrics>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QPainter>

namespace ZELEditor {

TextItem::TextItem(const QFont& font, BaseItem* parent)
    : BaseItem(parent)
{
    itemType = Text;
    this->font = font;
    setFlags(ItemIsSelectable | ItemIsFocusable);
}

QRectF TextItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0) {
        const qreal p = penWidth;
        cachedBoundingRect = QRectF(m_rect.x() - p / 2, m_rect.y() - commentHeight - p / 2, m_rect.width() + p,
                                    m_rect.height() + commentHeight + p);
    }
    return cachedBoundingRect;
}

bool TextItem::setVarName(const QString& name, const QString& text)
{
    varName = name;
    comment = text;
    const QFontMetrics metrics(font);
    const int f = metrics.height();
    const QString commentText = comment.isEmpty() ? QString() : QStringLiteral("(*") + comment + QStringLiteral("*)");
    const int oldCommentHeight = commentHeight;
    commentHeight = comment.isEmpty() ? 0 : f;
    if (varName.isEmpty())
        varName = QStringLiteral("  ");
    const int w = qMax(metrics.horizontalAdvance(commentText), metrics.horizontalAdvance(varName));
    const int m = margin;
    nameWidth = metrics.horizontalAdvance(varName) + 2 * m;
    nameLeft = static_cast<int>(-nameWidth / 2.0);
    varName = varName.trimmed();
    if (oldCommentHeight != commentHeight) {
        prepareGeometryChange();
        cachedBoundingRect = QRectF();
    }
    setRect(QRectF(-w / 2.0 - m, -f - 2 * m, w + 2 * m, f + 2 * m));
    update();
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
    QPen pen;
    pen.setWidth(penWidth);
    if (preview && baseParent && baseParent->isRefactorItem() && baseParent->getRefactorObjType() == -1) {
        QPen framePen(baseParent->getRefactorState() ? themeColor(QStringLiteral("MAIN_YELLOW_COLOR"))
                                                     : QColor(Qt::red));
        framePen.setWidth(2);
        painter->setPen(framePen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_rect);
    }
    const QColor text = themeColor(QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL"));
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
    if (!type && scene && !preview) {
        pen.setColor(Qt::red);
        painter->setPen(pen);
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
    QGraphicsItem::contextMenuEvent(event);
    setSelected(true);
    BaseGraphicsScene* scene = baseScene();
    if (!scene || scene->getRefactorState() || (baseParent && baseParent->getItemType() == Output))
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
