#include "qbrcursorline.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kFar = 1e10;
constexpr double kGrab = 2.0; // pixels beside a line that still grab it
const QString kOverlay = QStringLiteral("overlay");

QPen cursorPen(const QColor& color, double width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

template <typename Item>
void placeOnOverlay(QCustomPlot* plot, Item* item)
{
    item->setLayer(kOverlay);
    item->setClipToAxisRect(true);
    if (plot->axisRect(0))
        item->setClipAxisRect(plot->axisRect(0));
}

} // namespace

QbrCursorLine::QbrCursorLine(QCustomPlot* plot, LineType type, QObject* parent)
    : QObject(parent), m_type(type), m_plot(plot)
{
    initLine();
}

QbrCursorLine::~QbrCursorLine()
{
    if (!m_plot)
        return;
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(m_letter1), static_cast<QCPAbstractItem*>(m_letter2),
                                  static_cast<QCPAbstractItem*>(m_handle1), static_cast<QCPAbstractItem*>(m_handle2),
                                  static_cast<QCPAbstractItem*>(m_line1), static_cast<QCPAbstractItem*>(m_line2)}) {
        if (item && m_plot->hasItem(item))
            m_plot->removeItem(item);
    }
}

void QbrCursorLine::initLine()
{
    if (!m_plot || (m_type != VerticalLines && m_type != HorizontalLines))
        return;
    for (QPointer<QCPItemStraightLine>* slot : {&m_line1, &m_line2}) {
        auto* line = new QCPItemStraightLine(m_plot);
        placeOnOverlay(m_plot, line);
        line->setPen(cursorPen(m_color, 1.0));
        // Both points in pixels: plot coordinates across the line would be
        // invalid on a logarithmic axis at 0.
        line->point1->setType(QCPItemPosition::ptAbsolute);
        line->point2->setType(QCPItemPosition::ptAbsolute);
        line->point1->setCoords(0, 0);
        line->point2->setCoords(m_type == VerticalLines ? 0 : 1, m_type == VerticalLines ? 1 : 0);
        line->setVisible(false);
        *slot = line;
    }
    initHandles();
}

void QbrCursorLine::initHandles()
{
    if (!m_plot)
        return;
    for (QPointer<QCPItemRect>* slot : {&m_handle1, &m_handle2}) {
        auto* handle = new QCPItemRect(m_plot);
        placeOnOverlay(m_plot, handle);
        handle->setSelectable(false);
        handle->topLeft->setType(QCPItemPosition::ptAbsolute);
        handle->bottomRight->setType(QCPItemPosition::ptAbsolute);
        handle->setBrush(QBrush(QColor(255, 255, 255, 230)));
        handle->setPen(cursorPen(m_color, 1.0));
        handle->setVisible(false);
        *slot = handle;
    }
    for (QPointer<QCPItemText>* slot : {&m_letter1, &m_letter2}) {
        auto* letter = new QCPItemText(m_plot);
        placeOnOverlay(m_plot, letter);
        letter->setSelectable(false);
        letter->position->setType(QCPItemPosition::ptAbsolute);
        letter->setPadding(QMargins(0, 0, 0, 0));
        letter->setFont(QFont(QStringLiteral("Arial"), 10, 75));
        letter->setColor(m_color);
        letter->setPositionAlignment(Qt::AlignCenter);
        letter->setVisible(false);
        *slot = letter;
    }
}

void QbrCursorLine::setCursorVisible(bool visible)
{
    m_visible = visible;
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(m_line1), static_cast<QCPAbstractItem*>(m_line2),
                                  static_cast<QCPAbstractItem*>(m_handle1), static_cast<QCPAbstractItem*>(m_handle2),
                                  static_cast<QCPAbstractItem*>(m_letter1), static_cast<QCPAbstractItem*>(m_letter2)}) {
        if (item)
            item->setVisible(visible);
    }
}

void QbrCursorLine::setCursorColor(const QColor& color)
{
    m_color = color;
    // The "A" line takes the colour, the "B" line dark green.
    QColor first = Qt::darkGreen;
    QColor second = Qt::darkGreen;
    if (m_type == VerticalLines)
        first = color;
    else if (m_type == HorizontalLines)
        second = color;
    const QColor colours[2] = {first, second};
    QCPItemStraightLine* lines[2] = {m_line1, m_line2};
    QCPItemRect* handles[2] = {m_handle1, m_handle2};
    QCPItemText* letters[2] = {m_letter1, m_letter2};
    for (int i = 0; i < 2; ++i) {
        if (lines[i])
            lines[i]->setPen(cursorPen(colours[i], 2.0));
        if (handles[i])
            handles[i]->setPen(cursorPen(colours[i], 1.0));
        if (letters[i])
            letters[i]->setColor(colours[i]);
    }
}

QRect QbrCursorLine::boundsRect(const QCustomPlot* plot)
{
    if (!plot)
        return QRect();
    if (QCPAxisRect* rect = plot->axisRect(0)) {
        const QRect r = rect->rect();
        if (r.right() >= r.left() && r.bottom() >= r.top())
            return r;
    }
    return QRect(0, 0, qMax(1, plot->width()), qMax(1, plot->height()));
}

QRect QbrCursorLine::handleRectAt(double pixel) const
{
    const QRect bounds = boundsRect(m_plot);
    if (bounds.isEmpty())
        return QRect(0, 0, 0, 0);
    if (m_type == VerticalLines)
        return QRect(qBound(bounds.left(), qRound(pixel - 8), bounds.right() - 15), bounds.top(), 16, 26);
    return QRect(bounds.left(), qBound(bounds.top(), qRound(pixel - 13), bounds.bottom() - 25), 16, 26);
}

void QbrCursorLine::updateCursorLinePosition(double first, double second)
{
    if (!m_plot || !m_line1 || !m_line2)
        return;
    if (m_type == VerticalLines) {
        m_line1->point1->setCoords(first, 0);
        m_line1->point2->setCoords(first, m_plot->height());
        m_line2->point1->setCoords(second, 0);
        m_line2->point2->setCoords(second, m_plot->height());
    } else {
        m_line1->point1->setCoords(0, first);
        m_line1->point2->setCoords(m_plot->width(), first);
        m_line2->point1->setCoords(0, second);
        m_line2->point2->setCoords(m_plot->width(), second);
    }
    const bool vertical = m_type == VerticalLines;
    layoutHandleItems(handleRectAt(first), handleRectAt(second), vertical ? QStringLiteral("A") : QStringLiteral("B"),
                      vertical ? QStringLiteral("B") : QStringLiteral("A"));
}

void QbrCursorLine::layoutHandleItems(const QRectF& first, const QRectF& second, const QString& firstText,
                                      const QString& secondText)
{
    const QRectF rects[2] = {first, second};
    const QString texts[2] = {firstText, secondText};
    QCPItemRect* handles[2] = {m_handle1, m_handle2};
    QCPItemText* letters[2] = {m_letter1, m_letter2};
    for (int i = 0; i < 2; ++i) {
        if (!handles[i] || !letters[i])
            continue;
        handles[i]->topLeft->setCoords(rects[i].topLeft());
        handles[i]->bottomRight->setCoords(rects[i].bottomRight());
        letters[i]->position->setCoords(rects[i].center());
        letters[i]->setText(texts[i]);
    }
}

double QbrCursorLine::linePixel(const QCPItemStraightLine* line) const
{
    const QPointF p = line->point1->pixelPosition();
    return m_type == VerticalLines ? p.x() : p.y();
}

QRect QbrCursorLine::firstHandlePixelRect() const
{
    if (!m_plot || !m_line1)
        return QRect();
    return handleRectAt(linePixel(m_line1));
}

QRect QbrCursorLine::secondHandlePixelRect() const
{
    if (!m_plot || !m_line2)
        return QRect();
    return handleRectAt(linePixel(m_line2));
}

double QbrCursorLine::getLineCenterPosition() const
{
    if (!m_line1 || !m_line2 || (m_type != VerticalLines && m_type != HorizontalLines))
        return std::numeric_limits<double>::quiet_NaN();
    return (linePixel(m_line1) + linePixel(m_line2)) / 2.0;
}

double QbrCursorLine::getDeltaValue(QCPAxis* axis) const
{
    if (!axis || !m_line1 || !m_line2 || (m_type != VerticalLines && m_type != HorizontalLines))
        return std::numeric_limits<double>::quiet_NaN();
    const double c1 = axis->pixelToCoord(linePixel(m_line1));
    const double c2 = axis->pixelToCoord(linePixel(m_line2));
    return m_type == VerticalLines ? c2 - c1 : c1 - c2;
}

double QbrCursorLine::distanceToRect(const QPointF& pos, const QRect& rect)
{
    if (rect.contains(pos.toPoint()))
        return 0.0;
    double dx = 0;
    double dy = 0;
    if (pos.x() < rect.left())
        dx = rect.left() - pos.x();
    else if (pos.x() > rect.right())
        dx = pos.x() - rect.right();
    if (pos.y() < rect.top())
        dy = rect.top() - pos.y();
    else if (pos.y() > rect.bottom())
        dy = pos.y() - rect.bottom();
    return std::sqrt(dx * dx + dy * dy);
}

void QbrCursorLine::lineDistances(const QPointF& pos, double* d1, double* d2) const
{
    *d1 = kFar;
    *d2 = kFar;
    const QRect bounds = boundsRect(m_plot);
    const bool vertical = m_type == VerticalLines;
    const double across = vertical ? pos.y() : pos.x();
    if (across < (vertical ? bounds.top() : bounds.left()) || across > (vertical ? bounds.bottom() : bounds.right()))
        return;
    const double along = vertical ? pos.x() : pos.y();
    *d1 = std::fabs(along - linePixel(m_line1));
    *d2 = std::fabs(along - linePixel(m_line2));
}

int QbrCursorLine::hitTest(const QPointF& pos) const
{
    if (!m_line1 || !m_line2 || !m_line1->visible())
        return 0;
    const QPoint rounded = pos.toPoint();
    const QRect h1 = firstHandlePixelRect();
    const QRect h2 = secondHandlePixelRect();
    const bool in1 = !h1.isEmpty() && h1.contains(rounded);
    const bool in2 = !h2.isEmpty() && h2.contains(rounded);
    if (in1 && in2) {
        const double c1 = QLineF(pos, QRectF(h1).center()).length();
        const double c2 = QLineF(pos, QRectF(h2).center()).length();
        return c2 < c1 ? 2 : 1;
    }
    if (in1)
        return 1;
    if (in2)
        return 2;
    double d1 = kFar;
    double d2 = kFar;
    lineDistances(pos, &d1, &d2);
    const bool near1 = d1 <= kGrab;
    const bool near2 = d2 <= kGrab;
    if (near1 && near2)
        return d2 < d1 ? 2 : 1;
    if (near1)
        return 1;
    if (near2)
        return 2;
    return 0;
}

double QbrCursorLine::minDistanceToHandles(const QPointF& pos) const
{
    if (!m_line1 || !m_line2 || !m_line1->visible())
        return kFar;
    const QRect h1 = firstHandlePixelRect();
    const QRect h2 = secondHandlePixelRect();
    if (h1.isEmpty() || h2.isEmpty())
        return kFar;
    return qMin(distanceToRect(pos, h1), distanceToRect(pos, h2));
}

double QbrCursorLine::minDistanceToLines(const QPointF& pos) const
{
    if (!m_line1 || !m_line2)
        return kFar;
    double d1 = kFar;
    double d2 = kFar;
    lineDistances(pos, &d1, &d2);
    return qMin(d1, d2);
}

double QbrCursorLine::minHitDistance(const QPointF& pos) const
{
    if (!m_line1 || !m_line2 || !m_line1->visible())
        return kFar;
    if (minDistanceToHandles(pos) == 0.0)
        return 0.0;
    const double d = minDistanceToLines(pos);
    return d <= kGrab ? d : kFar;
}
