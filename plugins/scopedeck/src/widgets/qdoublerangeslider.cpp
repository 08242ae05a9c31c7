#include "qdoublerangeslider.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

float threeDecimals(double value)
{
    return QString::number(value, 'f', 3).toFloat();
}

} // namespace

QDoubleRangeSlider::QDoubleRangeSlider(AlignType alignment, QWidget* parent)
    : QWidget(parent), m_alignment(alignment)
{
    m_barColor = m_inactiveColor;
    if (alignment == Vertical) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setFixedWidth(20);
    } else {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        setFixedHeight(20);
    }
}

int QDoubleRangeSlider::handlesLength() const
{
    return ((m_headDisabled ? 0 : 1) + (m_tailDisabled ? 0 : 1)) * m_handleWidth;
}

int QDoubleRangeSlider::usableLength() const
{
    const int extent = m_alignment == Horizontal ? m_right - m_left : m_bottom - m_top;
    return extent - handlesLength() + 1;
}

void QDoubleRangeSlider::SetHeadRatio(float ratio)
{
    m_headRatio = ratio;
    m_headPos = int(std::floor(ratio * usableLength()));
    update();
}

void QDoubleRangeSlider::SetTailRatio(float ratio)
{
    m_tailRatio = ratio;
    m_tailPos = handlesLength() + int(std::floor(ratio * usableLength()));
    update();
}

void QDoubleRangeSlider::SetActiveColor(const QColor& color)
{
    m_activeColor = color;
    update();
}

void QDoubleRangeSlider::SetInactiveColor(const QColor& color)
{
    m_inactiveColor = color;
    m_barColor = color;
    update();
}

void QDoubleRangeSlider::SetBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

void QDoubleRangeSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_alignment != Horizontal && m_alignment != Vertical)
        return;
    m_left = m_top = m_margin;
    m_right = width() - 1 - m_margin;
    m_bottom = height() - 1 - m_margin;
    m_minPos = m_margin;
    m_maxPos = (m_alignment == Horizontal ? m_right : m_bottom) + 1;
    const int g = handlesLength();
    const int length = m_maxPos - m_minPos - g;
    m_headPos = m_minPos + int(std::floor(length * m_headRatio));
    m_tailPos = m_minPos + int(std::floor(length * m_tailRatio)) + g;
}

QRect QDoubleRangeSlider::handleRect(int start) const
{
    if (m_alignment == Horizontal)
        return QRect(QPoint(start, m_top), QPoint(start + m_handleWidth - 1, m_bottom));
    return QRect(QPoint(m_left, start), QPoint(m_right, start + m_handleWidth - 1));
}

void QDoubleRangeSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    const QPen pen(QBrush(m_borderColor), m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1)));
    const bool horizontal = m_alignment == Horizontal;
    const QRect bar = horizontal ? QRect(QPoint(m_headPos, m_top), QPoint(m_tailPos - 1, m_bottom))
                                 : QRect(QPoint(m_left, m_headPos), QPoint(m_right, m_tailPos - 1));
    painter.fillRect(bar, m_barColor);
    auto mark = [&](int at) {
        if (horizontal)
            painter.drawLine(at, m_top + 4, at, m_bottom - 3);
        else
            painter.drawLine(m_left + 4, at, m_right - 3, at);
    };
    if (!m_headDisabled)
        mark(m_headPos + 6);
    if (!m_tailDisabled)
        mark(m_tailPos - 6);
}

void QDoubleRangeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit BeforeRangeChange();
    const QPoint p = event->localPos().toPoint();
    if (!m_headDisabled && handleRect(m_headPos).contains(p))
        m_dragState = Head;
    else if (!m_tailDisabled && handleRect(m_tailPos - m_handleWidth).contains(p))
        m_dragState = Tail;
    else
        m_dragState = 0;
}

void QDoubleRangeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag ends with the button: a later move with another button held
    // must not carry a handle along.
    if (event->button() == Qt::LeftButton)
        m_dragState = 0;
    emit AfterRangeChange();
}

void QDoubleRangeSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragState == 0)
        return;
    const QPoint point = event->localPos().toPoint();
    const int p = m_alignment == Horizontal ? point.x() : point.y();
    const int g = handlesLength();
    if (m_dragState == Head) {
        m_headPos = qMax(p, m_minPos);
        if (m_headPos > m_tailPos - g)
            m_headPos = m_tailPos - g;
    } else {
        m_tailPos = qMin(p, m_maxPos);
        if (m_tailPos < m_headPos + g)
            m_tailPos = m_headPos + g;
    }
    update();
    const int length = usableLength();
    m_headRatio = threeDecimals(double(m_headPos) / length);
    m_tailRatio = threeDecimals(double(m_tailPos - g) / length);
    emit onRangeChanged(m_alignment, m_extraDataIndex, m_headRatio, m_tailRatio);
}

void QDoubleRangeSlider::enterEvent(QEvent* event)
{
    m_barColor = m_activeColor;
    update();
    QWidget::enterEvent(event);
}

void QDoubleRangeSlider::leaveEvent(QEvent* event)
{
    m_barColor = m_inactiveColor;
    update();
    QWidget::leaveEvent(event);
}
