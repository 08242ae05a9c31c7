#pragma once

// The cross-hair marker of spectrum and phase plots: a red marker with label
// and arrow and dashed lines through it. Items belong to the plot.

#include <QObject>
#include <QPen>

class QCustomPlot;
class QCPAxis;
class QCPItemTracer;
class QCPItemText;
class QCPItemLine;
class QCPItemStraightLine;

class QbrTraceLine : public QObject
{
    Q_OBJECT
public:
    enum LineType {
        VerticalLine = 0,
        HorizontalLine = 1,
        CrossLine = 2
    };
    Q_ENUM(LineType)

    QbrTraceLine(QCustomPlot* plot, LineType type, QObject* parent = nullptr);
    ~QbrTraceLine() override;

    void initLine();
    void setPen(const QPen& pen);
    void setBrush(const QBrush& brush);
    // The label is always red, whatever the pen's colour.
    void setLabelPen(const QPen& pen);
    void setText(const QString& text);
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    void updateDotLinePosition(double x, double, double y, QCPAxis* keyAxis, QCPAxis* valueAxis);
    void updatePosition(double x, double yPixel);

    // For inspection by owners and tests.
    QCPItemTracer* marker() const { return m_tracer; }
    QCPItemText* label() const { return m_label; }
    QCPItemStraightLine* verticalLine() const { return m_lineV; }
    QCPItemStraightLine* horizontalLine() const { return m_lineH; }

private:
    void showOnUpdate();

    bool m_visible = false;
    LineType m_type;
    QCPItemTracer* m_tracer = nullptr;
    QCPItemText* m_label = nullptr;
    QCustomPlot* m_plot;
    QCPItemStraightLine* m_lineV = nullptr;
    QCPItemStraightLine* m_lineH = nullptr;
    QCPItemLine* m_arrow = nullptr;
};
