#include "laddersymbolitem.h"

#include "basegraphicsscene.h"
#include "itemmenu.h"
#include "lineitem.h"
#include "textitem.h"
#include "variablemanager.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace ZELEditor {

LadderSymbolItem::LadderSymbolItem(ItemType type, ItemAttr attr, const QFont& font, const QRectF& rect,
                                   ZELEditor::Section* section, BaseItem* parent)
    : BaseItem(parent)
{
    itemType = type;
    this->attr = attr;
    this->font = font;
    this->section = section;
    aboveHeight = belowHeight = static_cast<int>(rect.height() * 0.5);
    originWidth = static_cast<int>(rect.width());
    setRect(rect);
    setFlags(ItemIsSelectable | ItemIsFocusable);
}

qreal LadderSymbolItem::symbolLeft() const
{
    return m_rect.x() + (m_rect.width() - sm_sizeLD) / 2;
}

QRectF LadderSymbolItem::selectionFrame() const
{
    const int m = textMargin;
    return QRectF(symbolLeft() - m, -sm_textHeight / 2 - m, sm_sizeLD + 2 * m, sm_textHeight + 2 * m);
}

QRectF LadderSymbolItem::symbolRect() const
{
    return QRectF(symbolLeft(), -sm_textHeight / 2, sm_sizeLD, sm_textHeight);
}

QRectF LadderSymbolItem::valueArea() const
{
    return QRectF(symbolLeft() + sm_sizeLD + 2 * textMargin, -sm_textHeight / 2 - sm_textHeight / 2, 2 * sm_sizeLD,
                  sm_textHeight);
}

int LadderSymbolItem::lineLength() const
{
    return static_cast<int>((m_rect.width() - sm_sizeLD) * 0.5 - horizontalMargin);
}

QRectF LadderSymbolItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0) {
        const int x = static_cast<int>(symbolLeft() - horizontalMargin - penWidth * 0.5);
        const int y = static_cast<int>(-sm_textHeight * 0.5 - textMargin - penWidth * 0.5);
        cachedBoundingRect = QRectF(x, y, penWidth + sm_sizeLD + 2 * horizontalMargin,
                                    penWidth + sm_textHeight + 2 * textMargin);
    }
    return cachedBoundingRect;
}

void LadderSymbolItem::initLine(bool withRightLine)
{
    const int w = lineLength();
    leftLine = new LineItem(Left, QRectF(0, -lineHeight / 2, w, lineHeight), this);
    leftLine->setPos(m_rect.x(), 0);
    if (withRightLine) {
        rightLine = new LineItem(Right, QRectF(-w, -lineHeight / 2, w, lineHeight), this);
        rightLine->setPos(m_rect.x() + m_rect.width(), 0);
    }
    varTextItem = new TextItem(font, this);
    varTextItem->setPos(m_rect.x() + m_rect.width() * 0.5, -sm_textHeight * 0.5 - 2);
}

void LadderSymbolItem::widthChangeUpdate()
{
    const int w = lineLength();
    const QRectF left = leftLine->rect();
    leftLine->setRect(QRectF(0, left.y(), w, left.height()));
    leftLine->setPos(m_rect.x(), 0);
    if (rightLine) {
        const QRectF right = rightLine->rect();
        rightLine->setRect(QRectF(-w, right.y(), w, right.height()));
        rightLine->setPos(m_rect.x() + m_rect.width(), 0);
    }
    varTextItem->setPos(m_rect.x() + m_rect.width() * 0.5, -sm_textHeight * 0.5 - 2);
}

bool LadderSymbolItem::setVarName(const QString& name, const QString& text)
{
    varName = name;
    comment = text;
    varTextItem->setVarName(name, text);
    const int t = static_cast<int>(varTextItem->rect().width());
    const int current = static_cast<int>(m_rect.width());
    int newWidth;
    if (t < originWidth - 6 * textMargin) {
        if (current <= originWidth)
            return false;
        newWidth = originWidth;
    } else {
        newWidth = t + (t % 2) + 6 * textMargin;
        if (newWidth == current)
            return false;
    }
    setRect(QRectF(m_rect.x(), m_rect.y(), newWidth, m_rect.height()));
    widthChangeUpdate();
    return true;
}

BaseItem* LadderSymbolItem::getLeftLine()
{
    return leftLine;
}

void LadderSymbolItem::setType(bool value)
{
    varTextItem->setType(value);
}

bool LadderSymbolItem::getType() const
{
    return varTextItem->getType();
}

void LadderSymbolItem::paintOnlineMarks(QPainter* painter)
{
    BaseGraphicsScene* scene = baseScene();
    if (!scene)
        return;
    const QString name = onlineLookupName(varNameExplicit);
    QPointF at = valueArea().topLeft();
    drawForceConstantIcons(painter, at, name);
    const QString prepared =
        scene->getVarManager() ? scene->getVarManager()->getVarPreparedValue(scene->getInstName(), name).first : QString();
    if (prepared == QLatin1String("TRUE") || prepared == QLatin1String("FALSE")) {
        const QRectF box(at, valueArea().size());
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(prepared == QLatin1String("TRUE") ? QColor(Qt::blue) : QColor(Qt::red));
        painter->drawRect(box);
        QPen pen(Qt::white);
        pen.setStyle(Qt::DashLine);
        painter->setPen(pen);
        painter->drawText(box, Qt::AlignCenter, prepared);
        painter->restore();
    }
    notePreparedValue(prepared);
}

void LadderSymbolItem::showContextMenu(QGraphicsSceneContextMenuEvent* event, const QList<QAction*>& variantActions,
                                       bool breakpointsOnline, const char* context)
{
    BaseGraphicsScene* scene = beginContextMenu(event);
    if (!scene)
        return;
    QMenu menu;
    if (!scene->getInstName().isEmpty()) {
        if (breakpointsOnline)
            ItemMenu::addBreakpointActions(menu, scene);
    } else {
        ItemMenu::addEditActions(menu, scene, true);
        if (scene->getLanType() != BaseGraphicsScene::FBD)
            ItemMenu::addInsertActions(menu, scene);
        menu.addSeparator();
        for (QAction* action : variantActions)
            menu.addAction(action);
        menu.addSeparator();
    }
    ItemMenu::addCrossReference(menu, this, context);
    menu.exec(event->screenPos());
}

} // namespace ZELEditor
