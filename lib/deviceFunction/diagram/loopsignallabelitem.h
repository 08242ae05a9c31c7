#pragma once

// A signal name of a loop diagram, with its unit in brackets, in a small
// rounded box where a wire starts or ends.

#include <QGraphicsObject>

class LoopSignalLabelItem : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr double LABEL_HEIGHT = 28.0;
    static constexpr int H_MARGIN = 10;

    LoopSignalLabelItem(const QString& title, const QString& unit, QGraphicsItem* parent = nullptr);

    // "title[unit]", or the title alone without a unit.
    static QString displayText(const QString& title, const QString& unit);
    // The display text's advance in the default font at 9 points, plus 20.
    static double calcLabelWidth(const QString& title, const QString& unit);

    QString title() const { return m_title; }
    QString unit() const { return m_unit; }
    double width() const { return m_width; }
    QPointF leftCenter() const;
    QPointF rightCenter() const;
    QPointF topCenter() const;
    QPointF bottomCenter() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString m_title;
    QString m_unit;
    double m_width = 0;
};
