#include "baseitem.h"

#include "basegraphicsscene.h"
#include "droppayload.h"
#include "libmanagerviewer.h"
#include "onlinenames.h"

#include <QCoreApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace ZELEditor {

QPixmap& BaseItem::sm_iconForce()
{
    static QPixmap icon;
    return icon;
}

QPixmap& BaseItem::sm_iconConstant()
{
    static QPixmap icon;
    return icon;
}

namespace {


bool nearlyEqual(qreal a, qreal b)
{
    // QRectF compares each coordinate with a relative tolerance; zero has
    // no relative neighbourhood, so compare it exactly.
    if (a == 0 || b == 0)
        return a == b;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

BaseItem::BaseItem(BaseItem* parent)
    : QGraphicsObject(parent)
    , baseParent(parent)
{
    static bool releaseRegistered = false;
    if (!releaseRegistered && QCoreApplication::instance()) {
        releaseRegistered = true;
        qAddPostRoutine(&BaseItem::releaseStaticPixmaps);
    }
}

BaseItem::~BaseItem() = default;

void BaseItem::setRect(const QRectF& rect)
{
    if (nearlyEqual(rect.x(), m_rect.x()) && nearlyEqual(rect.y(), m_rect.y())
        && nearlyEqual(rect.width(), m_rect.width()) && nearlyEqual(rect.height(), m_rect.height()))
        return;
    prepareGeometryChange();
    m_rect = rect;
    cachedBoundingRect = QRectF();
    update();
}

void BaseItem::setAttr(ItemAttr value)
{
    attr = value;
    update();
}

void BaseItem::setPenWidth(int width)
{
    prepareGeometryChange();
    penWidth = width;
    cachedBoundingRect = QRectF();
    update();
}

QString BaseItem::getVarNameExplicitWithoutUnderline() const
{
    QString text = varNameExplicit;
    return text.replace(QLatin1String("__"), QLatin1String("."));
}

void BaseItem::insertOrdered(QList<BaseItem*>& list, BaseItem* item)
{
    if (list.isEmpty()) {
        list.append(item);
        return;
    }
    if (list.contains(item))
        return;
    const int y = static_cast<int>(item->pos().y());
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->pos().y() > y) {
            list.insert(i, item);
            return;
        }
    }
    list.append(item);
}

void BaseItem::insertLeftLink(LinkItem* link)
{
    if (!leftLink.contains(link))
        leftLink.append(link);
}

void BaseItem::insertRightLink(LinkItem* link)
{
    if (!rightLink.contains(link))
        rightLink.append(link);
}

QRectF BaseItem::boundingRect() const
{
    if (cachedBoundingRect.width() == 0 && cachedBoundingRect.height() == 0) {
        const qreal half = penWidth / 2.0;
        cachedBoundingRect = m_rect.adjusted(-half, -half, half, half);
    }
    return cachedBoundingRect;
}

bool BaseItem::setVarName(const QString& name, const QString& text)
{
    varName = name;
    comment = text;
    update();
    return false;
}

bool BaseItem::setVarExtra(const QString& explicitName, const QString& dutName, const QString& bindType, bool isGvl)
{
    varNameExplicit = explicitName;
    dutNameVarBind = dutName;
    bindVarDataType = bindType;
    bindGVLVar = isGvl;
    return true;
}

QString BaseItem::debugDoubleClick()
{
    if (boolItemDoubleClickNum >= 2) {
        resetDebugDouleClick();
        return QString();
    }
    BaseGraphicsScene* scene = baseScene();
    const QString value = scene ? scene->getItemValue(this, false) : QString();
    QString result;
    const bool first = boolItemDoubleClickNum == 0;
    if (value == QLatin1String("TRUE") || value == QLatin1String("FALSE")) {
        const bool current = value == QLatin1String("TRUE");
        const bool prepared = first ? !current : current;
        result = prepared ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        preparedValue = prepared ? 1 : 2;
    }
    ++boolItemDoubleClickNum;
    return result;
}

void BaseItem::resetDebugDouleClick()
{
    boolItemDoubleClickNum = 0;
    preparedValue = 0;
}

void BaseItem::handleCrossReference()
{
    if (BaseGraphicsScene* scene = baseScene())
        scene->searchCrossReference(varName);
}

void BaseItem::addBreakPoint()
{
    if (BaseGraphicsScene* scene = baseScene(); scene && acceptsBreakPoint)
        scene->handleBreakPoint(this, true);
}

void BaseItem::deleteBreakPoint()
{
    if (BaseGraphicsScene* scene = baseScene(); scene && acceptsBreakPoint)
        scene->handleBreakPoint(this, false);
}

BaseGraphicsScene* BaseItem::beginContextMenu(QGraphicsSceneContextMenuEvent* event)
{
    QGraphicsItem::contextMenuEvent(event);
    setSelected(true);
    BaseGraphicsScene* scene = baseScene();
    return scene && !scene->getRefactorState() ? scene : nullptr;
}

void BaseItem::forwardDrop(QGraphicsSceneDragDropEvent* event, bool onLine)
{
    BaseGraphicsScene* scene = baseScene();
    const DropPayload payload = DropPayload::read(event);
    if (scene && payload.valid && scene->isAcceptableDropText(payload.text)) {
        LibManager::LibTypeData entry;
        if (scene->getLibManagerViewer())
            entry = scene->getLibManagerViewer()->getFunctionDataByName(payload.name);
        const int kind = DropPayload::dropKind(payload.name, entry, onLine, pos().y() == 0);
        scene->dragDropAdd(kind, entry, payload.text, this, onLine);
    }
    QGraphicsItem::dropEvent(event);
}

void BaseItem::stretchRightLine(BaseItem* line, const QPointF& point)
{
    const int d = static_cast<int>(point.x() - line->scenePos().x());
    const QRectF r = line->rect();
    line->setRect(QRectF(r.x() - d, r.y(), r.width() + d, r.height()));
    line->setPos(point.x() - x(), line->pos().y());
}

void BaseItem::paintBreakMark(QPainter* painter, const QRectF& frame, QPen pen) const
{
    BaseGraphicsScene* scene = baseScene();
    const bool halted = scene && scene->getBreakItem() == this;
    if (isBreakPoint) {
        pen.setColor(Qt::red);
        painter->setPen(pen);
        painter->setBrush(halted ? QBrush(Qt::yellow) : QBrush(Qt::NoBrush));
        painter->drawRect(frame);
    } else if (halted) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::yellow);
        painter->drawRect(frame);
    }
}

BaseGraphicsScene* BaseItem::baseScene() const
{
    return qobject_cast<BaseGraphicsScene*>(scene());
}

QString BaseItem::onlineLookupName(const QString& name) const
{
    return bindGVLVar ? OnlineNames::globalPrefixed(name) : name;
}

void BaseItem::drawForceConstantIcons(QPainter* painter, QPointF& at, const QString& lookup) const
{
    BaseGraphicsScene* scene = baseScene();
    if (!scene)
        return;
    if (scene->isForceValue(lookup)) {
        initPixmapForce(font);
        painter->drawPixmap(static_cast<int>(at.x()), static_cast<int>(at.y()), sm_iconForce());
        at.rx() += sm_iconWidth + 1;
    }
    if (scene->isConstantValue(lookup)) {
        initPixmapConstant(font);
        painter->drawPixmap(static_cast<int>(at.x()), static_cast<int>(at.y()), sm_iconConstant());
        at.rx() += sm_iconWidth + 1;
    }
}

void BaseItem::notePreparedValue(const QString& prepared)
{
    if (prepared.isEmpty())
        preparedValue = 0;
    else if (prepared == QLatin1String("TRUE"))
        preparedValue = 1;
    else if (prepared == QLatin1String("FALSE"))
        preparedValue = 2;
}

QPixmap BaseItem::buildIcon(const QFont& font, const QColor& fill, const QString& letter)
{
    QImage image(sm_iconWidth, sm_iconHeight, QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(fill);
    painter.drawEllipse(image.rect());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, letter);
    painter.end();
    return QPixmap::fromImage(image);
}

void BaseItem::initPixmapForce(const QFont& font)
{
    if (sm_iconForce().isNull())
        sm_iconForce() = buildIcon(font, Qt::red, QStringLiteral("F"));
}

void BaseItem::initPixmapConstant(const QFont& font)
{
    if (sm_iconConstant().isNull())
        sm_iconConstant() = buildIcon(font, Qt::darkGreen, QStringLiteral("C"));
}

void BaseItem::releaseStaticPixmaps()
{
    sm_iconForce() = QPixmap();
    sm_iconConstant() = QPixmap();
}

} // namespace ZELEditor
