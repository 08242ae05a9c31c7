#pragma once

// The thin gray separator under every network.

#include <QGraphicsObject>

namespace ZELEditor {

class DivisionLine : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit DivisionLine(QGraphicsItem* parent = nullptr);

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF& rect);
    qreal width() const { return m_rect.width(); }
    qreal Height() const { return height; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_rect;
    mutable QRectF cachedBoundingRect;
    qreal height = 1.0;
};

} // namespace ZELEditor
