#include "lineitem.h"

#include "basegraphicsscene.h"
#include "functionblockpin.h"
#include "itemmenu.h"
#include "onlinenames.h"
#include "themecolor.h"
#include "variablemanager.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>

namespace ZELEditor {

LineItem::LineItem(ItemAttr attr, const QRectF& rect, BaseItem* parent)
    : BaseItem(parent)
{
    itemType = Line;
    this->attr = attr;
    setRect(rect);
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptDrops(true);
}

QRectF LineItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0)
        cachedBoundingRect = m_rect;
    return cachedBoundingRect;
}

bool LineItem::isFirstPin(BaseItem* item, bool input) const
{
    if (!item || item->getItemType() != FunctionBlock)
        return true;
    const auto pins = item->getPinByFunctionBlock(input);
    return !pins.isEmpty() && pins.first()->lineItem == this;
}

bool LineItem::isBoolPin(BaseItem* item, bool input) const
{
    if (!item || item->getItemType() != FunctionBlock)
        return false;
    const auto pins = item->getPinByFunctionBlock(input);
    for (int i = 1; i < pins.size(); ++i) {
        const auto& pin = pins.at(i);
        if (pin->expressionItem && !pin->expressionItem->isVisible() && pin->pinRail && pin->lineItem == this)
            return true;
    }
    return false;
}

QColor LineItem::flowColor(BaseGraphicsScene* scene, const QList<BaseItem*>& walk) const
{
    const bool negated = pinAttr == QLatin1String("true");
    if (pinAttr == QLatin1String("rising") || pinAttr == QLatin1String("falling")) {
        if (!scene->getVarManager())
            return QColor();
        const QString name = OnlineNames::memberPath(
            OnlineNames::blockInputEdgeName(pinAttr == QLatin1String("rising"), baseParent->getId(),
                                            pinNameByFunctionBlock),
            QStringLiteral("Q"));
        const QString value = scene->getVarManager()->getCurrentVarValue(scene->getInstName().toUpper(), name.toUpper());
        if (value == QLatin1String("TRUE"))
            return Qt::green;
        if (value == QLatin1String("FALSE"))
            return Qt::red;
        return QColor();
    }
    QString last;
    for (BaseItem* item : walk) {
        last = scene->getItemValue(item, true);
        if (last == QLatin1String("TRUE"))
            return negated ? Qt::red : Qt::green;
    }
    if (scene->getLanType() == BaseGraphicsScene::LD
        || (scene->getLanType() == BaseGraphicsScene::FBD && last == QLatin1String("FALSE")))
        return negated ? Qt::green : Qt::red;
    return QColor();
}

QColor LineItem::onlineColor(BaseGraphicsScene* scene) const
{
    if (attr == Left) {
        if (isFirstPin(baseParent, true))
            return flowColor(scene, baseParent ? baseParent->getItemIn() : QList<BaseItem*>());
        if (isBoolPin(baseParent, true))
            return flowColor(scene, itemIn);
        return QColor();
    }
    if (attr == Right && isFirstPin(baseParent, false)) {
        const QString value = scene->getItemValue(baseParent, true);
        if (value == QLatin1String("TRUE"))
            return Qt::green;
        if (value == QLatin1String("FALSE"))
            return Qt::red;
    }
    return QColor();
}

void LineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    BaseGraphicsScene* scene = baseScene();
    const bool current = scene && scene->currentBaseItem() == this;
    painter->save();
    QPen pen(themeColor(isSelected() || current ? QStringLiteral("MAIN_YELLOW_COLOR")
                                                : QStringLiteral("BASE_GRAPHICSSCENE_TEXT_BKGROUND_NORMAL")));
    pen.setWidth(penWidth);
    if (baseParent && baseParent->getItemType() == FunctionBlock && !type)
        pen.setColor(Qt::red);
    if (scene && !scene->getInstName().isEmpty()) {
        const QColor online = onlineColor(scene);
        if (online.isValid())
            pen.setColor(online);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);

    const qreal x = m_rect.x(), y = m_rect.y(), w = m_rect.width(), h = m_rect.height();
    const qreal mid = y + h / 2, right = x + w;
    painter->drawLine(QPointF(x, mid), QPointF(right, mid));

    if (pinAttr != QLatin1String("none")) {
        if (attr == Left) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            if (pinAttr == QLatin1String("true")) {
                painter->drawEllipse(QRectF(right - h / 2, y, h, h));
            } else if (pinAttr == QLatin1String("rising")) {
                painter->drawLine(QPointF(right - h / 2, y), QPointF(right, mid));
                painter->drawLine(QPointF(right, mid), QPointF(right - h / 2, y + h));
            } else if (pinAttr == QLatin1String("falling")) {
                painter->drawLine(QPointF(right, y), QPointF(right - h / 2, mid));
                painter->drawLine(QPointF(right - h / 2, mid), QPointF(right, y + h));
            }
            painter->setRenderHint(QPainter::Antialiasing, false);
        } else {
            const QRectF square(x, y, h, h);
            if (pinAttr == QLatin1String("true")) {
                painter->setRenderHint(QPainter::Antialiasing, true);
                painter->drawEllipse(square);
                painter->setRenderHint(QPainter::Antialiasing, false);
            } else if (pinAttr == QLatin1String("set")) {
                painter->drawText(square, Qt::AlignCenter, QStringLiteral("S"));
            } else if (pinAttr == QLatin1String("reset")) {
                painter->drawText(square, Qt::AlignCenter, QStringLiteral("R"));
            }
        }
    }

    if (scene && scene->getIsEnterDragMode() && acceptDrops()) {
        QPolygonF diamond;
        if (attr == Left)
            diamond << QPointF(right, 0) << QPointF(right - h / 2, y) << QPointF(right - h, 0)
                    << QPointF(right - h / 2, y + h);
        else
            diamond << QPointF(x, 0) << QPointF(x + h / 2, y) << QPointF(x + h, 0) << QPointF(x + h / 2, y + h);
        painter->drawPolygon(diamond, Qt::OddEvenFill);
    }

    if (isSelected()) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(Qt::black);
        painter->setPen(pen);
        painter->drawRect(m_rect);
    }
    painter->restore();
}

void LineItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    BaseGraphicsScene* scene = beginContextMenu(event);
    if (!scene || !scene->getInstName().isEmpty())
        return;
    QMenu menu;
    ItemMenu::addEditActions(menu, scene, true);
    if (scene->getLanType() != BaseGraphicsScene::FBD && acceptDrops())
        ItemMenu::addInsertActions(menu, scene);
    menu.exec(event->screenPos());
}

void LineItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    forwardDrop(event, true);
}

} // namespace ZELEditor
