#pragma once

// What the gauge and connector tests share: a paint counter, an offscreen
// rendering of a widget alone, and a test whether a pixel is mostly one
// colour over white.

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>

namespace GaugeTest {

// Counts the paints of one widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The widget alone on white, without its window background.
inline QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// At least about a quarter covered by the colour over white.
inline bool isShadeOf(const QColor& pixel, const QColor& colour)
{
    const auto close = [](int p, int c) { return c == 255 ? p > 190 : p < 200; };
    return close(pixel.red(), colour.red()) && close(pixel.green(), colour.green())
        && close(pixel.blue(), colour.blue()) && pixel != QColor(Qt::white);
}

} // namespace GaugeTest
