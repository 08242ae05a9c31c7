#pragma once

// A single read-out marker with label and arrow, in one of four placements.
// Its items live in the plot (layer "overlay" for label and arrow); the
// tracer keeps non-owning pointers and removes them in its destructor.

#include <QObject>
#include <QPen>

class QCustomPlot;
class QCPAxis;
class QCPItemTracer;
class QCPItemText;
class QCPItemLine;

class QbrTracer : public QObject
{
    Q_OBJECT
public:
    enum TracerType {
        XAxisTracer = 0,     // on the time axis
        YAxisTracer = 1,     // on the value axis
        DataTracer = 2,      // at a data point
        TimeValueTracer = 3  // at a time (plot x) and a pixel y
    };
    Q_ENUM(TracerType)

    QbrTracer(QCustomPlot* plot, TracerType type, QObject* parent = nullptr);
    ~QbrTracer() override;

    void setPen(const QPen& pen);
    void setBrush(const QBrush& brush);
    void setLabelPen(const QPen& pen);
    void setText(const QString& text);
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    TracerType type() const { return m_type; }

    void updatePosition(double x, double y);
    void updateDotPosition(double x, double, double y, QCPAxis*, QCPAxis* valueAxis);

private:
    void showOnUpdate();

    bool m_visible = true;
    TracerType m_type;
    QCustomPlot* m_plot;
    QCPItemTracer* m_tracer = nullptr;
    QCPItemText* m_label = nullptr;
    QCPItemLine* m_arrow = nullptr;
};
