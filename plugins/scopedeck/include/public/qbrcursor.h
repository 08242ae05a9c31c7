#pragma once

// The read-out label of a pair of measuring cursors: the time difference
// ("△t: ...") of the vertical pair or the value differences ("△: ...") of
// the horizontal pair. Lives on the "overlay" layer; hidden until placed.

#include <qcustomplot.h>

#include <QObject>
#include <QPointer>

class QbrCursor : public QObject
{
    Q_OBJECT
public:
    enum TracerType { XCursorLabel = 0, YCursorLabel = 1 };

    QbrCursor(QCustomPlot* plot, TracerType type, QObject* parent = nullptr);
    ~QbrCursor() override;

    void setText(const QString& text);
    QString text() const;
    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    void updatePosition(double x, double y);
    // Black outline, no fill and black text, whatever pen is passed.
    void setLabelPen(const QPen& pen);
    QCPItemText* label() const { return m_label; }

private:
    bool m_visible = false;
    TracerType m_type;
    QCustomPlot* m_plot = nullptr;
    QPointer<QCPItemText> m_label; // guarded against the plot clearing its items
};
