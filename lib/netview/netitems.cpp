#include "netitems.h"

#include "diagnosticmanager.h"
#include "haldenuimanager.h"
#include "qsingleton.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QPainter>
#include <QTextOption>

namespace ZELStudio {

namespace {

QColor themeColor(const char* key)
{
    return QColor(HaldenUIManager::instance()->getColorValue(QLatin1String(key)));
}

} // namespace

// ---- base ---------------------------------------------------------------------------------------

NetBaseItem::NetBaseItem(NetBaseItem* parent)
    : QGraphicsObject(parent)
    , m_baseParent(parent)
{
}

QRectF NetBaseItem::boundingRect() const
{
    const qreal half = m_penWidth / 2.0;
    return m_rect.adjusted(-half, -half, half, half);
}

void NetBaseItem::setRect(const QRectF& rect)
{
    prepareGeometryChange();
    m_rect = rect;
    update();
}

QPixmap NetBaseItem::decodeImage(const QString& base64)
{
    QPixmap pixmap;
    if (!pixmap.loadFromData(QByteArray::fromBase64(base64.toLocal8Bit())))
        return QPixmap();
    return pixmap;
}

void NetBaseItem::setState(int state)
{
    m_state = state;
    QIcon icon;
    QPixmap candidate;
    if (state != -1 && QSingleton<DiagnosticManager>::getInstance()->getStateIcon(state, icon))
        candidate = icon.pixmap(24, 24);
    if (candidate.toImage() == m_statePixmap.toImage())
        return;
    m_statePixmap = candidate;
    update();
}

void NetBaseItem::paintStateIcon(QPainter* painter, const QRectF& target)
{
    m_stateIconRect = QRect();
    if (m_state == -1 || m_statePixmap.isNull())
        return;
    const QSize size = m_statePixmap.size();
    const QPoint topLeft(int(target.x() + (target.width() - size.width()) * 0.5),
                         int(target.y() + (target.height() - size.height()) * 0.5));
    painter->drawPixmap(topLeft, m_statePixmap);
    m_stateIconRect = QRect(topLeft, size);
}

void NetBaseItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // The scene decides on the menu; the item under the cursor becomes the
    // selection it acts on.
    QGraphicsObject::contextMenuEvent(event);
    setSelected(true);
}

// ---- lines and labels ---------------------------------------------------------------------------

NetLineItem::NetLineItem(const QColor& color, const QRectF& rect, int penWidth, NetBaseItem* parent)
    : NetBaseItem(parent)
    , m_color(color)
{
    m_itemType = LineKind;
    m_penWidth = penWidth;
    m_rect = rect;
}

void NetLineItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(m_color, m_penWidth));
    painter->drawLine(QPointF(0, m_rect.y()), QPointF(0, m_rect.y() + m_rect.height()));
}

NetTextItem::NetTextItem(const QFont& font, const QColor& color, const QRectF& rect, const QString& text,
                         NetBaseItem* parent)
    : NetBaseItem(parent)
    , m_color(color)
{
    m_itemType = TextKind;
    m_font = font;
    m_rect = rect;
    m_varName = text;
}

void NetTextItem::setText(const QString& text)
{
    m_varName = text;
    update();
}

void NetTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(m_color);
    painter->setFont(m_font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter->drawText(m_rect, m_varName, option);
}

// ---- bus ----------------------------------------------------------------------------------------

NetBusItem::NetBusItem(int index, const QString& busType, const QString& showName, const QFont& font,
                       int labelOffsetWidth)
    : m_index(index)
    , m_labelOffsetWidth(labelOffsetWidth)
    , m_busType(busType)
    , m_showName(showName)
{
    m_itemType = BusKind;
    m_varName = busType;
    m_font = font;
    m_penWidth = getPenWidthSelected();
    const int level = rowPitch() * index + rowOffset();
    m_rect = QRectF(0, level - 3, getWidthInit(), getItemHeight());
    setFlags(ItemIsSelectable | ItemIsFocusable);
    // Ethernet buses stand out from the field buses.
    m_color = themeColor(busType.compare(QLatin1String("Ethernet"), Qt::CaseInsensitive) == 0 ? "MAIN_YELLOW_COLOR"
                                                                                               : "MAIN_FRAME_COLOR");
    m_trunk = new NetLineItem(m_color, QRectF(-3, -level, 6, level), getPenWidthNormal(), this);
    m_trunk->setPos(10 * index + 20, level);
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    const int advance = metrics.horizontalAdvance(showName);
    m_label = new NetTextItem(font, m_color, QRectF(0, -height - 2 * m_textMargin, advance + 2 * m_textMargin,
                                                    height + 2 * m_textMargin),
                              showName, this);
    m_label->setPos(labelOffsetWidth + 20, level - 3);
}

void NetBusItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(m_color, isSelected() ? getPenWidthSelected() : getPenWidthNormal()));
    painter->drawLine(QPointF(m_rect.x(), m_rect.y() + 3), QPointF(m_rect.x() + m_rect.width(), m_rect.y() + 3));
}

// ---- slave --------------------------------------------------------------------------------------

NetSlaveItem::NetSlaveItem(const QString& image, const QString& busType, const QString& name, const QColor& color,
                           NetBaseItem* parent)
    : NetBaseItem(parent)
    , m_image(decodeImage(image))
    , m_color(color)
    , m_busType(busType)
{
    m_itemType = SlaveKind;
    m_varName = name;
    const qreal width = m_image.width();
    const qreal height = m_image.height();
    m_rect = QRectF(-width * 0.5 - m_margin, dropLength(), width + 2 * m_margin, height + 2 * m_margin);
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
    m_drop = new NetLineItem(color, QRectF(-3, -dropLength(), 6, dropLength()), NetBusItem::getPenWidthNormal(), this);
    m_drop->setPos(0, dropLength());
    m_label = new NetTextItem(QFont(), color, QRectF(0, 0, getTextWidth(), height + 2 * m_margin), name, this);
    m_label->setPos(m_rect.x() + m_rect.width() + 3, dropLength());
}

void NetSlaveItem::rename(const QString& name)
{
    m_varName = name;
    m_label->setText(name);
}

void NetSlaveItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (isSelected()) {
        painter->setPen(Qt::NoPen);
        painter->fillRect(m_rect, themeColor("NET_SLAVE_ITEM_SELECTED_BRASH"));
    }
    const QRectF target(-m_image.width() * 0.5, dropLength() + m_margin, m_image.width(), m_image.height());
    painter->drawPixmap(target, m_image, QRectF(m_image.rect()));
    paintStateIcon(painter, target);
}

// ---- master -------------------------------------------------------------------------------------

NetMasterItem::NetMasterItem(const QString& image, NetBaseItem* parent)
    : NetBaseItem(parent)
    , m_image(decodeImage(image))
{
    m_itemType = MasterKind;
    m_rect = QRectF(0, 0, m_image.width(), m_image.height());
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
}

void NetMasterItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (isSelected()) {
        painter->setPen(Qt::NoPen);
        painter->fillRect(m_rect, themeColor("NET_MASTER_ITEM_SELECTED_BRASH"));
    }
    painter->drawPixmap(m_rect, m_image, QRectF(m_image.rect()));
    paintStateIcon(painter, m_rect);
}

} // namespace ZELStudio
