#pragma once

// The pieces of a controller's bus topology picture: the controller
// (master), one line per bus with its trunk and name, and the slave
// stations hanging from a bus with their drop lines and names. The
// controller and the stations show their diagnostic state icon over their
// image while the controller is online.

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QPixmap>

namespace ZELStudio {

class NetBaseItem : public QGraphicsObject
{
    Q_OBJECT
public:
    enum ItemKind { MasterKind = 0, SlaveKind = 1, BusKind = 2, LineKind = 3, TextKind = 4 };

    explicit NetBaseItem(NetBaseItem* parent = nullptr);

    QRectF boundingRect() const override;
    virtual QColor getColor() const { return QColor(); }
    virtual QString getBusType() const { return QString(); }

    QRectF getRect() const { return m_rect; }
    void setRect(const QRectF& rect);
    int getItemType() const { return m_itemType; }
    QString getVarName() const { return m_varName; }
    void setVarName(const QString& name) { m_varName = name; }
    int getState() const { return m_state; }
    // A code without icon (-1 included) removes the icon.
    void setState(int state);
    QRect stateIconRect() const { return m_stateIconRect; }

    // A device image as a description carries it: Base64 text of an image
    // file; a text that does not decode gives an empty picture.
    static QPixmap decodeImage(const QString& base64);

protected:
    // Device images of the controller and the stations carry the state icon
    // centred on the image.
    void paintStateIcon(QPainter* painter, const QRectF& target);
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

    QRectF m_rect;
    int m_itemType = MasterKind;
    QString m_varName;
    QFont m_font;
    NetBaseItem* m_baseParent = nullptr;
    int m_penWidth = 1;

private:
    int m_state = -1;
    QPixmap m_statePixmap;
    QRect m_stateIconRect;
};

class NetLineItem : public NetBaseItem
{
    Q_OBJECT
public:
    NetLineItem(const QColor& color, const QRectF& rect, int penWidth, NetBaseItem* parent);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QColor m_color;
};

class NetTextItem : public NetBaseItem
{
    Q_OBJECT
public:
    NetTextItem(const QFont& font, const QColor& color, const QRectF& rect, const QString& text, NetBaseItem* parent);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void setText(const QString& text);

private:
    QColor m_color;
};

class NetBusItem : public NetBaseItem
{
    Q_OBJECT
public:
    NetBusItem(int index, const QString& busType, const QString& showName, const QFont& font, int labelOffsetWidth);

    static int getItemHeight() { return 6; }
    static int getWidthInit() { return 500; }
    static int getPenWidthNormal() { return 2; }
    static int getPenWidthSelected() { return 4; }
    static int rowPitch() { return 150; }
    static int rowOffset() { return 40; }

    QColor getColor() const override { return m_color; }
    QString showName() const { return m_showName; }
    NetLineItem* trunk() const { return m_trunk; }
    NetTextItem* label() const { return m_label; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int m_index = 0;
    int m_textMargin = 3;
    int m_labelOffsetWidth = 0;
    QString m_busType;
    QColor m_color;
    NetLineItem* m_trunk = nullptr;
    NetTextItem* m_label = nullptr;
    QString m_showName;
};

class NetSlaveItem : public NetBaseItem
{
    Q_OBJECT
public:
    NetSlaveItem(const QString& image, const QString& busType, const QString& name, const QColor& color,
                 NetBaseItem* parent = nullptr);

    static int getTextWidth() { return 60; }
    static int dropLength() { return 20; }

    QString getBusType() const override { return m_busType; }
    // A new name shows at once in the label.
    void rename(const QString& name);
    NetTextItem* label() const { return m_label; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap m_image;
    QColor m_color;
    QString m_busType;
    NetLineItem* m_drop = nullptr;
    NetTextItem* m_label = nullptr;
    int m_margin = 3;
};

class NetMasterItem : public NetBaseItem
{
    Q_OBJECT
public:
    explicit NetMasterItem(const QString& image, NetBaseItem* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap m_image;
};

} // namespace ZELStudio
