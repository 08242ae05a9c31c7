#include "graghbgframe.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>

void setPictureCardShadow(QWidget* widget)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(38, 78, 119, 127));
    shadow->setBlurRadius(22);
    widget->setGraphicsEffect(shadow);
}

GraghBgFrame::GraghBgFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GraghBgFrame"));
    setPictureCardShadow(this);
}

void GraghBgFrame::setBgImage(const QString& path)
{
    m_bgImage = path;
    update();
}

void GraghBgFrame::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit mouseClicked(m_id);
}

void GraghBgFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_bgImage.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(QRect(5, 5, width() - 5, height() - 5), QPixmap(m_bgImage));
}
