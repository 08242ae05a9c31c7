#pragma once

// An operator block of a loop diagram (such as "PI" or "1/s"): its text
// alone, without a frame, on the wire that runs through it.

#include <QGraphicsObject>

class LoopOperatorItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr double OP_HEIGHT = 20.0;

    explicit LoopOperatorItem(const QString& text, QGraphicsItem* parent = nullptr);

    // The text's advance in the default font at 8 points, plus 8.
    static double calcOperatorWidth(const QString& text);

    QString text() const { return m_text; }
    double width() const { return m_width; }
    QPointF leftCenter() const;
    QPointF rightCenter() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString m_text;
    double m_width = 0;
};
