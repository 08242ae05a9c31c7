#pragma once

// The "min" bar of a limit diagram: a labelled bar that the converging
// limits flow into.

#include <QFont>
#include <QGraphicsObject>

class MinimumBarItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr double BAR_HEIGHT = 28.0;
    static constexpr double TEXT_H_PADDING = 10.0;
    static constexpr double MIN_BAR_WIDTH = 72.0;

    explicit MinimumBarItem(const QString& label, QGraphicsItem* parent = nullptr);

    static QFont labelFont();
    static double calcBarWidth(const QString& label);

    QString label() const { return m_label; }
    double barWidth() const { return m_width; }
    QPointF topCenter() const;
    QPointF bottomCenter() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString m_label;
    double m_width = MIN_BAR_WIDTH;
};
