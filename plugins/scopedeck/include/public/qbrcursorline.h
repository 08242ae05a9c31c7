#pragma once

// One pair of measuring cursors on a plot: two straight lines across the
// plot, vertical (time) or horizontal (value), each with a lettered handle
// on the top or left edge of the axis rectangle. Positions are widget
// pixels. The plot keeps line 1 left of or above line 2 and drives the
// pair; the pair only draws and answers hit tests. All items live on the
// "overlay" layer and are removed from the plot when the pair goes.

#include <qcustomplot.h>

#include <QObject>
#include <QPointer>

class QbrCursorLine : public QObject
{
public:
    enum LineType { VerticalLines = 0, HorizontalLines = 1 };

    QbrCursorLine(QCustomPlot* plot, LineType type, QObject* parent = nullptr);
    ~QbrCursorLine() override;

    void initLine();
    void initHandles();
    void setCursorVisible(bool visible);
    bool cursorVisible() const { return m_visible; }
    void setCursorColor(const QColor& color);
    QColor cursorColor() const { return m_color; }
    void updateCursorLinePosition(double first, double second);
    void layoutHandleItems(const QRectF& first, const QRectF& second, const QString& firstText,
                           const QString& secondText);
    QRect firstHandlePixelRect() const;
    QRect secondHandlePixelRect() const;
    double getLineCenterPosition() const;
    double getDeltaValue(QCPAxis* axis) const;
    // 0 no hit, 1 line 1, 2 line 2 (handles first, then the lines within 2 px).
    int hitTest(const QPointF& pos) const;
    double minHitDistance(const QPointF& pos) const;
    double minDistanceToHandles(const QPointF& pos) const;
    double minDistanceToLines(const QPointF& pos) const;

    LineType lineType() const { return m_type; }
    QCPItemStraightLine* line(int index) const { return index == 1 ? m_line1 : m_line2; }
    QCPItemRect* handle(int index) const { return index == 1 ? m_handle1 : m_handle2; }
    QCPItemText* letter(int index) const { return index == 1 ? m_letter1 : m_letter2; }

    // The axis rectangle the cursors live in: the plot's first axis
    // rectangle when valid, else the widget's.
    static QRect boundsRect(const QCustomPlot* plot);
    // Distance from a point to a rectangle, 0 when the rounded point is in it.
    static double distanceToRect(const QPointF& pos, const QRect& rect);

private:
    QRect handleRectAt(double pixel) const;
    double linePixel(const QCPItemStraightLine* line) const;
    void lineDistances(const QPointF& pos, double* d1, double* d2) const;

    bool m_visible = false;
    LineType m_type;
    QCustomPlot* m_plot = nullptr;
    // Guarded: an owner clearing the plot's items must not leave them dangling.
    QPointer<QCPItemStraightLine> m_line1;
    QPointer<QCPItemStraightLine> m_line2;
    QPointer<QCPItemRect> m_handle1;
    QPointer<QCPItemRect> m_handle2;
    QPointer<QCPItemText> m_letter1;
    QPointer<QCPItemText> m_letter2;
    QColor m_color{Qt::red};
};
