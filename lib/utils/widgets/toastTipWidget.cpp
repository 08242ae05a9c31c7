#include "toastTipWidget.h"

#include "base/haldenuimanager.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {
constexpr int kMaxLabelWidth = 16777215;
} // namespace

void ToastTipWidget::showTip(QWidget* host, const QString& message, bool success, int durationMs)
{
    if (!host)
        return;
    QPointer<QWidget> guard(host);
    closeExistingTips(host->window());
    if (!guard)
        return;
    auto* tip = new ToastTipWidget(host->window());
    tip->applyTheme(success);
    tip->setTipContent(message, success);
    tip->popup(host, durationMs);
}

void ToastTipWidget::closeExistingTips(QWidget* root)
{
    if (!root)
        return;
    const QList<ToastTipWidget*> tips = root->findChildren<ToastTipWidget*>();
    for (const QPointer<ToastTipWidget>& tip : QList<QPointer<ToastTipWidget>>(tips.begin(), tips.end())) {
        if (!tip)
            continue;
        tip->m_closeTimer->stop();
        tip->close();
    }
}

ToastTipWidget::ToastTipWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    hide();

    m_closeTimer = new QTimer(this);
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 12, 18, 12);
    layout->setSpacing(10);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(20, 20);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    m_textLabel = new QLabel(this);
    m_textLabel->setWordWrap(true);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    layout->addWidget(m_textLabel, 1);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 40));
    setGraphicsEffect(shadow);

    applyTheme(true);
}

ToastTipWidget::~ToastTipWidget()
{
    if (m_closeTimer)
        m_closeTimer->stop();
}

void ToastTipWidget::applyTheme(bool success)
{
    if (!m_iconLabel || !m_textLabel)
        return;
    QColor text(HaldenUIManager::instance()->getColorValue(QStringLiteral("COMMON_FONT_COLOR_NORMAL")));
    if (!text.isValid())
        text = QColor(QStringLiteral("#212B36"));
    m_background = QColor(success ? "#F4F9EC" : "#FDF2F3");
    m_border = QColor(success ? "#D4E6B0" : "#F5C4C7");
    m_accent = QColor(success ? "#8CC440" : "#EC1824");
    const QPixmap icon(success ? QStringLiteral(":/resource/images/successIcon.png")
                               : QStringLiteral(":/resource/images/failIcon.png"));
    m_textLabel->setStyleSheet(
        QStringLiteral("font-size: 13px; color: %1; background: transparent;").arg(text.name()));
    if (icon.isNull()) {
        m_iconLabel->hide();
    } else {
        m_iconLabel->setPixmap(icon);
        m_iconLabel->show();
    }
    update();
}

QString ToastTipWidget::normalizeMessage(const QString& message) const
{
    return message.trimmed();
}

void ToastTipWidget::setTipContent(const QString& message, bool success)
{
    applyTheme(success);
    if (m_textLabel)
        m_textLabel->setText(normalizeMessage(message));
}

int ToastTipWidget::textWidthLimit(int basisWidth)
{
    return qMin(qMax(basisWidth * 70 / 100 - 68, 120), 452);
}

int ToastTipWidget::calcMaxTextWidth(QWidget* host)
{
    if (host && host->width() >= 1)
        return textWidthLimit(host->width());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 212;
    return textWidthLimit(screen->availableGeometry().width());
}

void ToastTipWidget::repositionToHost(QWidget* host)
{
    if (!m_textLabel)
        return;
    QWidget* parent = parentWidget();
    int limit = 212;
    if (host && host->width() >= 1) {
        limit = textWidthLimit(host->width());
    } else if (parent && parent->width() >= 1) {
        limit = textWidthLimit(parent->width());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        limit = textWidthLimit(screen->availableGeometry().width());
    }

    m_textLabel->ensurePolished();
    const int textWidth = m_textLabel->fontMetrics().horizontalAdvance(m_textLabel->text());
    const bool wrap = textWidth > limit;
    m_textLabel->setWordWrap(wrap);
    m_textLabel->setMinimumWidth(0);
    m_textLabel->setMaximumWidth(kMaxLabelWidth);
    m_textLabel->setFixedWidth(wrap ? limit : qMax(1, textWidth + 2));
    adjustSize();

    if (!parent || parent->width() < 1 || parent->height() < 1)
        return;
    QPoint target;
    if (host && host->width() >= 1 && host->height() >= 1) {
        const QPoint centre = host->mapTo(parent, host->rect().center());
        target = centre - QPoint(width() / 2, height() / 2);
    } else {
        target = QPoint((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    }
    const int maxX = qMax(0, parent->width() - width());
    const int maxY = qMax(0, parent->height() - height());
    target.setX(qBound(0, target.x(), maxX));
    target.setY(qBound(0, target.y(), maxY));
    move(target);
}

void ToastTipWidget::popup(QWidget* host, int durationMs)
{
    repositionToHost(host);
    show();
    raise();
    if (durationMs > 0)
        m_closeTimer->start(durationMs);
}

void ToastTipWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_closeTimer->stop();
        close();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ToastTipWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 10, 10);
    painter.fillPath(outline, m_accent);
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(QRectF(0.5 + 6, 0.5, width() - 1 - 6, height() - 1), m_background);
    painter.restore();
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}
