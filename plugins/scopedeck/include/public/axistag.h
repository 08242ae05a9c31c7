#pragma once

// A value tag riding on the outer side of an axis: an arrow pointing at a
// value and a boxed label. Items belong to the plot; the tag skips items the
// plot has already freed.

#include <QObject>
#include <QPen>
#include <QPointer>

class QCPAxis;
class QCPItemTracer;
class QCPItemLine;
class QCPItemText;

class AxisTag : public QObject
{
    Q_OBJECT
public:
    explicit AxisTag(QCPAxis* parentAxis);
    ~AxisTag() override;

    void setPen(const QPen& pen);
    void setBrush(const QBrush& brush);
    void setText(const QString& text);
    void updatePosition(double value);

    QCPItemText* label() const { return m_label.data(); }
    QCPItemLine* arrow() const { return m_arrow.data(); }

private:
    QCPAxis* m_axis;
    QPointer<QCPItemTracer> m_dummyTracer;
    QPointer<QCPItemLine> m_arrow;
    QPointer<QCPItemText> m_label;
};
