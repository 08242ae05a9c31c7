#include "toastWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

ToastWidget::ToastWidget(const QString& text, const QPixmap& pixmap, const QColor& background,
                         const QColor& border, const QColor& textColour, int durationMs, QWidget* parent)
    : QDialog(parent)
    , m_background(background)
    , m_border(border)
    , m_text(textColour)
    , m_closeTimer(new QTimer(this))
    , m_parent(parent)
{
    auto* container = new QWidget(this);
    auto* inner = new QHBoxLayout(container);
    inner->setContentsMargins(18, 0, 18, 0);
    inner->setSpacing(6);
    m_iconLabel = new QLabel(container);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setMaximumSize(20, 20);
    m_iconLabel->setPixmap(pixmap);
    inner->addWidget(m_iconLabel, 0, Qt::AlignCenter);
    m_textLabel = new QLabel(text, container);
    m_textLabel->setMinimumWidth(150);
    m_textLabel->setStyleSheet(QStringLiteral("font-size: 14px; color:%1;").arg(m_text.name()));
    m_textLabel->setWordWrap(true);
    inner->addWidget(m_textLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(container);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);

    m_closeTimer->setSingleShot(true);
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
    m_closeTimer->start(durationMs);

    int pictureWidth = 0;
    if (pixmap.isNull()) {
        m_iconLabel->hide();
        m_textLabel->setAlignment(Qt::AlignCenter);
    } else {
        m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pictureWidth = pixmap.width();
    }

    adjustSize();
    QRect area;
    if (m_parent) {
        area = m_parent->geometry();
    } else {
        QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            area = screen->availableGeometry();
    }
    m_textLabel->setMaximumWidth(qMax(0, area.width() - pictureWidth));
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

ToastWidget::~ToastWidget()
{
    m_closeTimer->stop();
    delete m_closeTimer;
    m_closeTimer = nullptr;
}

void ToastWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_closeTimer->stop();
        close();
    }
}

void ToastWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(rect(), 4, 4);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect(), 4, 4);
}
