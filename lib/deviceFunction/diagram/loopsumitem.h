#pragma once

// The summing junction of a loop diagram: a circle with a sigma and the
// sign of each input drawn beside the side where that input enters.

#include <QGraphicsObject>
#include <QStringList>

class LoopSumItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr double SUM_DIAMETER = 42.0;

    LoopSumItem(const QStringList& inputs, const QStringList& inputSides, QGraphicsItem* parent = nullptr);

    QStringList inputs() const { return m_inputs; }
    QStringList inputSides() const { return m_inputSides; }

    QPointF leftCenter() const;
    QPointF rightCenter() const;
    QPointF topCenter() const;
    QPointF bottomCenter() const;
    QPointF inputPortTop() const;
    QPointF inputPortBottom() const;
    // The scene point where input i enters, after its side.
    QPointF inputPortAt(int i) const;
    // "left", "top" or "bottom": the file's side for input i, else the
    // default for the number of inputs.
    QString portSideAt(int i) const;
    // Local rectangle in which the sign of an input on that side is drawn.
    static QRectF signRectForSide(const QString& side);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QStringList m_inputs;
    QStringList m_inputSides;
};
