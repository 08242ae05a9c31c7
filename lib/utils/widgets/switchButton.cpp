#include "switchButton.h"

#include "base/haldenuimanager.h"
#include "base/zelconfig.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
QColor themeColor(const char* key)
{
    return QColor(HaldenUIManager::instance()->getColorValue(QLatin1String(key)));
}
} // namespace

SwitchButton::SwitchButton(QWidget* parent)
    : QWidget(parent)
    , m_bgColorOn(themeColor("MAIN_FRAME_COLOR"))
    , m_bgColorOff(themeColor("COMMON_DISABLED_DRAK_GRAY_BKGROUND"))
    , m_sliderColorOn(themeColor("QTABBAR_FONT_COLOR_NORMAL"))
    , m_sliderColorOff(themeColor("QTABBAR_FONT_COLOR_NORMAL"))
    , m_textColor(themeColor("QTABBAR_FONT_COLOR_NORMAL"))
    , m_textOn(tr("ON"))
    , m_textOff(tr("OFF"))
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, &SwitchButton::UpdateValue);
    setObjectName(QStringLiteral("TarselSwitchButton"));
    setFont(ZELConfig::getCurrentFont());
}

QRect SwitchButton::sliderRect() const
{
    const int w = width();
    const int h = height();
    const int m = qMin(w, h);
    const int d = m - 2 * m_space;
    if (!m_checked)
        return QRect(m_space, m_space, d, d);
    // The round slider stands one gap further left than the square one.
    const int left = m_ellipse ? w - h : w - h + m_space;
    return QRect(left, m_space, d, d);
}

void SwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const int w = width();
    const int h = height();
    const int m = qMin(w, h);

    painter.save();
    painter.setPen(Qt::NoPen);
    QColor track = m_checked ? m_bgColorOn : m_bgColorOff;
    if (isEnabled())
        track.setAlpha(255);
    painter.setBrush(track);
    QPainterPath path;
    if (m_ellipse) {
        path.addEllipse(0, 0, m, m);
        path.addEllipse(w - m, 0, m, m);
        path.addRect(m / 2, 0, w - m, h);
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
    } else {
        path.addRect(rect());
    }
    painter.drawPath(path);

    const int t = m - 2 * m_space - 5;
    painter.setPen(m_textColor);
    painter.setFont(font());
    if (m_checked)
        painter.drawText(QRect(QPoint(0, 0), QPoint(w - t - 1, h - 1)), Qt::AlignCenter, m_textOn);
    else
        painter.drawText(QRect(QPoint(t, 0), QPoint(w - 1, h - 1)), Qt::AlignCenter, m_textOff);
    painter.restore();

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_checked ? m_sliderColorOn : m_sliderColorOff);
    if (m_ellipse)
        painter.drawEllipse(sliderRect());
    else
        painter.drawRect(sliderRect());
    painter.restore();
}

void SwitchButton::mousePressEvent(QMouseEvent*)
{
    m_checked = !m_checked;
    emit statusChanged(m_checked);
    m_step = width() / 10;
    m_endX = m_checked ? width() - height() : 0;
    if (m_animation) {
        m_timer->start();
    } else {
        m_startX = m_endX;
        update();
    }
}

void SwitchButton::UpdateValue()
{
    if (m_checked && m_startX < m_endX) {
        m_startX += m_step;
    } else if (!m_checked && m_startX > m_endX) {
        m_startX -= m_step;
    } else {
        m_startX = m_endX;
        m_timer->stop();
    }
    update();
}

void SwitchButton::setSpace(int space) { storeAndRepaint(m_space, space); }
void SwitchButton::setRadius(int radius) { storeAndRepaint(m_radius, radius); }
void SwitchButton::setChecked(bool checked) { storeAndRepaint(m_checked, checked); }
void SwitchButton::setShowText(bool show) { storeAndRepaint(m_showText, show); }
void SwitchButton::setShowCircle(bool show) { storeAndRepaint(m_showCircle, show); }
void SwitchButton::setAnimation(bool ok) { storeAndRepaint(m_animation, ok); }
void SwitchButton::setBgColorOn(const QColor& color) { storeAndRepaint(m_bgColorOn, color); }
void SwitchButton::setBgColorOff(const QColor& color) { storeAndRepaint(m_bgColorOff, color); }
void SwitchButton::setSliderColorOn(const QColor& color) { storeAndRepaint(m_sliderColorOn, color); }
void SwitchButton::setSliderColorOff(const QColor& color) { storeAndRepaint(m_sliderColorOff, color); }
void SwitchButton::setTextColor(const QColor& color) { storeAndRepaint(m_textColor, color); }
void SwitchButton::setTextOn(const QString& text) { storeAndRepaint(m_textOn, text); }
void SwitchButton::setTextOff(const QString& text) { storeAndRepaint(m_textOff, text); }

void SwitchButton::setEllipseType(const bool& ellipse)
{
    m_ellipse = ellipse;
    update();
}
