#pragma once

// Sends mouse events to a plot at positions given in pixels of its first
// axis rectangle ((0, 0) is the rectangle's top-left corner), with the
// buttons held that a real drag would hold.

#include <qcustomplot.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace AxisRectMouse {

inline QPoint toWidget(QCustomPlot& plot, QPoint p)
{
    return plot.axisRect(0)->topLeft() + p;
}

inline void send(QCustomPlot& plot, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPoint w = toWidget(plot, p);
    QMouseEvent event(type, QPointF(w), QPointF(plot.mapToGlobal(w)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&plot, &event);
}

inline void press(QCustomPlot& plot, QPoint p, Qt::MouseButton button)
{
    send(plot, QEvent::MouseButtonPress, p, button, button);
}

inline void move(QCustomPlot& plot, QPoint p, Qt::MouseButtons held = Qt::NoButton)
{
    send(plot, QEvent::MouseMove, p, Qt::NoButton, held);
}

inline void release(QCustomPlot& plot, QPoint p, Qt::MouseButton button)
{
    send(plot, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}

inline void doubleClick(QCustomPlot& plot, QPoint p, Qt::MouseButton button)
{
    press(plot, p, button);
    release(plot, p, button);
    send(plot, QEvent::MouseButtonDblClick, p, button, button);
    release(plot, p, button);
}

// A press, one move and a release: the band of a rubber-band drag spans
// from..to inclusive.
inline void drag(QCustomPlot& plot, QPoint from, QPoint to, Qt::MouseButton button)
{
    press(plot, from, button);
    move(plot, to, button);
    release(plot, to, button);
}

inline void wheel(QCustomPlot& plot, QPoint p, int angle)
{
    const QPoint w = toWidget(plot, p);
    QWheelEvent event(QPointF(w), QPointF(plot.mapToGlobal(w)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plot, &event);
}

} // namespace AxisRectMouse
