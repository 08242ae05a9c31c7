#include "dashboardwidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ZELStudio {

namespace {

constexpr double kFullSweep = 359.999999;
constexpr double kTickRangeSlack = 1e-9;
constexpr int kMaxFittingPasses = 6;
// A caller's minor step far below the range would otherwise keep a paint
// busy for ever; no dial can show more ticks than this anyway.
constexpr int kMaxTickMarks = 100000;

// Qt angles are counter-clockwise; the ring grows clockwise from startAngle.
void drawRingSegment(QPainter& painter, const QPointF& center, double radius, double width, double startAngle,
                     double sweep, const QColor& color)
{
    const double outer = radius + width / 2.0;
    double inner = radius - width / 2.0;
    if (inner <= 0.1)
        inner = 0.1;
    QPainterPath path;
    if (sweep >= kFullSweep) {
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(center, outer, outer);
        path.addEllipse(center, inner, inner);
    } else {
        const QRectF outerRect(center.x() - outer, center.y() - outer, 2 * outer, 2 * outer);
        const QRectF innerRect(center.x() - inner, center.y() - inner, 2 * inner, 2 * inner);
        path.arcMoveTo(outerRect, startAngle);
        path.arcTo(outerRect, startAngle, -sweep);
        path.arcTo(innerRect, startAngle - sweep, sweep);
        path.closeSubpath();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
}

bool outside(const QRectF& rect, double width, double bottomLimit)
{
    return rect.left() < 0 || rect.top() < 0 || rect.right() > width || rect.bottom() > bottomLimit;
}

} // namespace

DashboardWidget::DashboardWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(m_dashboardSize);
}

DashboardWidget::~DashboardWidget() = default;

QSize DashboardWidget::sizeHint() const
{
    return m_dashboardSize;
}

void DashboardWidget::setDashboardSize(const QSize& size)
{
    setDashboardSize(size.width(), size.height());
}

void DashboardWidget::setDashboardSize(int width, int height)
{
    const QSize size(std::max(width, 1), std::max(height, 1));
    if (size == m_dashboardSize)
        return;
    m_dashboardSize = size;
    setFixedSize(m_dashboardSize);
    updateGeometry();
    update();
}

void DashboardWidget::updateWidgetSize()
{
    setFixedSize(m_dashboardSize);
    updateGeometry();
    update();
}

void DashboardWidget::setValueRange(double minimum, double maximum)
{
    if (!(maximum > minimum))
        return;
    if (qFuzzyCompare(minimum, m_minimum) && qFuzzyCompare(maximum, m_maximum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_value = clampValue(m_value);
    if (m_useCustomMajorTicks) {
        QVector<double> kept;
        for (double tick : qAsConst(m_customMajorTickValues)) {
            if (tick >= m_minimum - kTickRangeSlack && tick <= m_maximum + kTickRangeSlack)
                kept.append(tick);
        }
        m_customMajorTickValues = kept;
        m_useCustomMajorTicks = !kept.isEmpty();
    }
    update();
}

void DashboardWidget::setMajorTickCount(int count)
{
    count = std::max(count, 1);
    if (count == m_majorTickCount && !m_useCustomMajorTicks)
        return;
    m_majorTickCount = count;
    m_useCustomMajorTicks = false;
    m_customMajorTickValues.clear();
    update();
}

double DashboardWidget::majorTickInterval() const
{
    return (m_maximum - m_minimum) / m_majorTickCount;
}

void DashboardWidget::setMinorTickCount(int count)
{
    count = std::max(count, 1);
    if (count == m_minorTickCount && !m_useCustomMinorStep)
        return;
    m_minorTickCount = count;
    m_minorStepValue = 0;
    m_useCustomMinorStep = false;
    update();
}

void DashboardWidget::setMinorTickStep(double step)
{
    if (!(step > 0))
        step = 0;
    if (m_useCustomMinorStep && qFuzzyCompare(step, m_minorStepValue))
        return;
    m_minorStepValue = step;
    m_useCustomMinorStep = step > 0;
    update();
}

void DashboardWidget::setMajorTickValues(const QVector<double>& values)
{
    QVector<double> kept;
    for (double tick : values) {
        if (tick >= m_minimum - kTickRangeSlack && tick <= m_maximum + kTickRangeSlack)
            kept.append(tick);
    }
    std::sort(kept.begin(), kept.end());
    const bool custom = !kept.isEmpty();
    if (custom == m_useCustomMajorTicks && kept == m_customMajorTickValues)
        return;
    m_useCustomMajorTicks = custom;
    m_customMajorTickValues = kept;
    update();
}

void DashboardWidget::setArcSweepDegrees(double degrees)
{
    if (std::isnan(degrees))
        return;
    degrees = std::clamp(degrees, 1.0, 360.0);
    if (qFuzzyCompare(degrees, m_sweep))
        return;
    m_sweep = degrees;
    update();
}

void DashboardWidget::setShowDegreeSymbol(bool show)
{
    if (show == m_showDegreeSymbol)
        return;
    m_showDegreeSymbol = show;
    update();
}

void DashboardWidget::setValueDecimalPlaces(int places)
{
    places = std::clamp(places, 0, 6);
    if (places == m_decimalPlaces)
        return;
    m_decimalPlaces = places;
    update();
}

void DashboardWidget::setShowAngleValue(bool show)
{
    if (show == m_showAngleValue)
        return;
    m_showAngleValue = show;
    update();
}

void DashboardWidget::setAngleTextPrefix(const QString& prefix)
{
    if (prefix == m_anglePrefix)
        return;
    m_anglePrefix = prefix;
    update();
}

namespace {
bool storeColor(QColor& member, const QColor& color)
{
    if (!color.isValid() || color == member)
        return false;
    member = color;
    return true;
}
} // namespace

void DashboardWidget::setActiveColor(const QColor& color)
{
    if (storeColor(m_activeColor, color))
        update();
}

void DashboardWidget::setInactiveColor(const QColor& color)
{
    if (storeColor(m_inactiveColor, color))
        update();
}

void DashboardWidget::setLabelColor(const QColor& color)
{
    if (storeColor(m_labelColor, color))
        update();
}

void DashboardWidget::setValueColor(const QColor& color)
{
    if (storeColor(m_valueColor, color))
        update();
}

void DashboardWidget::setValue(double value)
{
    // A float register may hold NaN or infinity; clamping NaN would leave
    // the needle and the rings undefined, so the shown value stays.
    if (!std::isfinite(value))
        return;
    const double clamped = clampValue(value);
    if (std::abs(clamped - m_value) < valueEpsilon())
        return;
    m_value = clamped;
    update();
}

double DashboardWidget::scale() const
{
    return std::min(width(), height()) / 200.0;
}

double DashboardWidget::valueEpsilon() const
{
    return std::max((m_maximum - m_minimum) * 1e-9, 1e-6);
}

double DashboardWidget::clampValue(double value) const
{
    return std::clamp(value, m_minimum, m_maximum);
}

double DashboardWidget::normalizedValue(double value) const
{
    return (clampValue(value) - m_minimum) / (m_maximum - m_minimum);
}

double DashboardWidget::valueToWidgetAngle(double value) const
{
    return m_sweep * normalizedValue(value);
}

QPointF DashboardWidget::pointAt(const QPointF& center, double radius, double value) const
{
    const double theta = qDegreesToRadians(valueToWidgetAngle(value) - 90.0);
    return center + QPointF(radius * std::cos(theta), radius * std::sin(theta));
}

double DashboardWidget::effectiveMajorTickInterval() const
{
    return majorTickInterval();
}

QVector<double> DashboardWidget::effectiveMajorTicks() const
{
    if (m_useCustomMajorTicks && !m_customMajorTickValues.isEmpty())
        return m_customMajorTickValues;
    QVector<double> ticks;
    ticks.reserve(m_majorTickCount + 1);
    const double interval = effectiveMajorTickInterval();
    for (int i = 0; i < m_majorTickCount; ++i)
        ticks.append(m_minimum + i * interval);
    ticks.append(m_maximum);
    return ticks;
}

double DashboardWidget::effectiveMinorTickStep() const
{
    if (m_useCustomMinorStep && m_minorStepValue > 0)
        return m_minorStepValue;
    return (m_maximum - m_minimum) / m_majorTickCount / (m_minorTickCount + 1);
}

bool DashboardWidget::isMajorTickValue(double value, double minorStep) const
{
    const double tolerance = std::max((m_maximum - m_minimum) * 1e-6, 0.1 * minorStep);
    const QVector<double> ticks = effectiveMajorTicks();
    return std::any_of(ticks.cbegin(), ticks.cend(),
                       [&](double tick) { return std::abs(tick - value) <= tolerance; });
}

bool DashboardWidget::shouldMergeMinMaxTickLabels() const
{
    return m_sweep >= kFullSweep && m_maximum - m_minimum > 1e-9;
}

QVector<double> DashboardWidget::majorTickLabels() const
{
    const QVector<double> ticks = effectiveMajorTicks();
    if (!shouldMergeMinMaxTickLabels())
        return ticks;
    const double eps = valueEpsilon();
    const bool hasMaximum = std::any_of(ticks.cbegin(), ticks.cend(),
                                        [&](double tick) { return std::abs(tick - m_maximum) <= eps; });
    if (!hasMaximum)
        return ticks;
    QVector<double> labels;
    for (double tick : ticks) {
        if (std::abs(tick - m_minimum) > eps)
            labels.append(tick);
    }
    return labels;
}

QString DashboardWidget::formatNumber(double value) const
{
    return QString::number(value, 'f', m_decimalPlaces);
}

QString DashboardWidget::formatTickLabel(double value) const
{
    QString text = formatNumber(value);
    if (m_showDegreeSymbol)
        text += QChar(0x00B0);
    return text;
}

QString DashboardWidget::formatMergedMinMaxTickLabel() const
{
    return QStringLiteral("%1(%2)").arg(formatTickLabel(m_minimum), formatTickLabel(m_maximum));
}

QString DashboardWidget::formatTickLabelForDisplay(double value) const
{
    if (shouldMergeMinMaxTickLabels() && std::abs(value - m_maximum) <= valueEpsilon())
        return formatMergedMinMaxTickLabel();
    return formatTickLabel(value);
}

QString DashboardWidget::valueDisplayText() const
{
    if (m_anglePrefix.isEmpty())
        return formatTickLabel(m_value);
    return QStringLiteral("%1%2").arg(m_anglePrefix, formatTickLabel(m_value));
}

QRectF DashboardWidget::labelRectForTick(const QFontMetrics& metrics, const QPointF& center,
                                         double labelBaseRadius, double value, const QString& text) const
{
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    const double theta = qDegreesToRadians(valueToWidgetAngle(value) - 90.0);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // The near edge keeps 3 pixels from the ring whatever the direction.
    const double d = labelBaseRadius + 3.0 + (w * std::abs(c) + h * std::abs(s)) / 2.0;
    return QRectF(center.x() + d * c - w / 2.0, center.y() + d * s - h / 2.0, w, h);
}

double DashboardWidget::maxLabelRadialOutset(const QFontMetrics& metrics) const
{
    double outset = 3.0;
    const int h = metrics.height();
    for (double tick : majorTickLabels()) {
        const int w = metrics.horizontalAdvance(formatTickLabelForDisplay(tick));
        const double theta = qDegreesToRadians(valueToWidgetAngle(tick) - 90.0);
        outset = std::max(outset, w * std::abs(std::cos(theta)) + h * std::abs(std::sin(theta)) + 3.0);
    }
    return outset;
}

QFont DashboardWidget::labelFont() const
{
    QFont labelFont = font();
    labelFont.setPointSizeF(std::max(8.0 * scale(), 7.0));
    return labelFont;
}

QFont DashboardWidget::valueFont() const
{
    QFont valueFont = font();
    valueFont.setPointSizeF(std::max(14.0 * scale(), 12.0));
    valueFont.setWeight(QFont::Bold);
    return valueFont;
}

DashboardGeometry DashboardWidget::buildGeometry(const QFont& labelFont, const QFont& valueFont) const
{
    DashboardGeometry g;
    const double W = width();
    const double H = height();
    const double s = scale();
    g.widgetRect = QRectF(0, 0, W, H);
    g.ringWidth = std::max(1.5 * s, 1.0);
    g.hubRadius = std::max(5.0 * s, 3.0);
    g.needleHalfWidth = std::max(4.5 * s, 2.5);

    const double t = m_showAngleValue ? QFontMetrics(valueFont).height() : 0.0;
    g.valueTextRect = QRectF(0, H - t, W, t);
    const double bottomLimit = H - t;

    const QFontMetrics metrics(labelFont);
    const double outset = maxLabelRadialOutset(metrics);
    const double minimumRadius = 20.0 * s;
    g.ringRadius = std::max(minimumRadius, std::min(W / 2.0 - (outset + g.ringWidth / 2.0),
                                                    (H - t) / 2.0 - (outset + g.ringWidth / 2.0)));
    const QPointF startCenter(W / 2.0, (H - t) / 2.0);

    const QVector<double> ticks = majorTickLabels();
    QVector<QString> texts;
    texts.reserve(ticks.size());
    for (double tick : ticks)
        texts.append(formatTickLabelForDisplay(tick));
    auto rectsAt = [&](const QPointF& center) {
        QVector<QRectF> rects;
        rects.reserve(ticks.size());
        for (int i = 0; i < ticks.size(); ++i)
            rects.append(labelRectForTick(metrics, center, g.labelBaseRadius, ticks.at(i), texts.at(i)));
        return rects;
    };

    for (;;) {
        g.labelBaseRadius = g.ringRadius + g.ringWidth / 2.0;
        g.center = startCenter;
        for (int pass = 0; pass < kMaxFittingPasses && !ticks.isEmpty(); ++pass) {
            ++g.fittingPasses;
            QRectF box;
            for (const QRectF& rect : rectsAt(g.center))
                box = box.isNull() ? rect : box.united(rect);
            double dx = 0;
            double dy = 0;
            if (box.top() < 0)
                dy += -box.top();
            if (box.bottom() > bottomLimit)
                dy -= box.bottom() - bottomLimit;
            if (box.left() < 0)
                dx += -box.left();
            if (box.right() > W)
                dx -= box.right() - W;
            if (dx == 0 && dy == 0)
                break;
            g.center += QPointF(dx, dy);
        }
        const QVector<QRectF> rects = rectsAt(g.center);
        const bool sticksOut = std::any_of(rects.cbegin(), rects.cend(),
                                           [&](const QRectF& rect) { return outside(rect, W, bottomLimit); });
        if (!sticksOut || g.ringRadius <= minimumRadius) {
            g.labelRects = rects;
            g.labelTexts = texts;
            return g;
        }
        g.ringRadius = std::max(g.ringRadius - 1.0, minimumRadius);
        ++g.radiusReductions;
    }
}

QVector<DashboardTick> DashboardWidget::tickMarks() const
{
    QVector<DashboardTick> marks;
    const double s = scale();
    const double step = effectiveMinorTickStep();
    const double e = std::max(0.05 * step, (m_maximum - m_minimum) * 1e-9);
    for (int i = 0; i < kMaxTickMarks; ++i) {
        // Multiplying rather than adding keeps long rows of ticks on their
        // values instead of drifting by the rounding of every step.
        const double t = m_minimum + i * step;
        if (t > m_maximum + e)
            break;
        DashboardTick tick;
        tick.value = t;
        tick.major = isMajorTickValue(t, step);
        if (tick.major) {
            tick.length = 8.0 * s;
            tick.penWidth = 1.5 * s;
        } else {
            tick.length = std::fmod(t - m_minimum + e, 3.0 * step) < 2.0 * e ? 6.0 * s : 4.0 * s;
            tick.penWidth = s;
        }
        tick.active = t <= m_value + e;
        marks.append(tick);
    }
    return marks;
}

QPointF DashboardWidget::needleTip(const DashboardGeometry& g) const
{
    const double s = scale();
    double length = g.ringRadius - 11.0 * s;
    const QPointF tip = pointAt(g.center, length, m_value);
    if (m_showAngleValue) {
        // Keep the needle off the value text: stop it 2 s before the line
        // 2 s above the text, but never shorter than the hub.
        const double lineY = g.valueTextRect.top() - 2.0 * s;
        const double dy = tip.y() - g.center.y();
        if (tip.y() > lineY && std::abs(tip.x() - g.center.x()) < 0.45 * g.widgetRect.width() && dy > 0) {
            const double u = (lineY - g.center.y()) / dy;
            const double x = g.center.x() + u * (tip.x() - g.center.x());
            if (u >= 0 && u <= 1 && x >= 0 && x <= g.widgetRect.width())
                length = std::max(u * length - 2.0 * s, g.hubRadius + 2.0);
        }
    }
    return pointAt(g.center, length, m_value);
}

void DashboardWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QFont labels = labelFont();
    const QFont valueText = valueFont();
    const DashboardGeometry g = buildGeometry(labels, valueText);

    drawRingSegment(painter, g.center, g.ringRadius, g.ringWidth, 90.0, m_sweep, m_inactiveColor);
    const double activeSweep = normalizedValue(m_value) * m_sweep;
    if (activeSweep > 0)
        drawRingSegment(painter, g.center, g.ringRadius, g.ringWidth, 90.0, activeSweep, m_activeColor);

    const double innerEdge = g.ringRadius - g.ringWidth / 2.0;
    for (const DashboardTick& tick : tickMarks()) {
        painter.setPen(QPen(tick.active ? m_activeColor : m_inactiveColor, tick.penWidth, Qt::SolidLine,
                            Qt::RoundCap));
        painter.drawLine(pointAt(g.center, innerEdge, tick.value),
                         pointAt(g.center, innerEdge - tick.length, tick.value));
    }

    painter.setFont(labels);
    painter.setPen(m_labelColor);
    for (int i = 0; i < g.labelRects.size(); ++i)
        painter.drawText(g.labelRects.at(i), Qt::AlignCenter, g.labelTexts.at(i));

    const QPointF tip = needleTip(g);
    const double theta = qDegreesToRadians(valueToWidgetAngle(m_value) - 90.0);
    const QPointF across(-std::sin(theta) * g.needleHalfWidth, std::cos(theta) * g.needleHalfWidth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_activeColor);
    painter.drawPolygon(QPolygonF({tip, g.center + across, g.center - across}));
    painter.drawEllipse(g.center, g.hubRadius, g.hubRadius);

    if (m_showAngleValue) {
        painter.setFont(valueText);
        painter.setPen(m_valueColor);
        painter.drawText(g.valueTextRect, Qt::AlignHCenter | Qt::AlignBottom, valueDisplayText());
    }
}

} // namespace ZELStudio
