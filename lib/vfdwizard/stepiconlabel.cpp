#include "stepiconlabel.h"

#include <QMouseEvent>
#include <QPainter>

StepIconLabel::StepIconLabel(QWidget* parent) : QLabel(parent) {}

void StepIconLabel::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    update();
}

void StepIconLabel::setFontSize(int size)
{
    if (m_fontSize == size)
        return;
    m_fontSize = size;
    update();
}

void StepIconLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit keyPressed(text());
    QLabel::mousePressEvent(event);
}

void StepIconLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent(QStringLiteral("#2966A7"));
    painter.setPen(m_checked ? accent : QColor(QStringLiteral("#000000")));
    painter.setBrush(m_checked ? QBrush(accent) : Qt::NoBrush);
    painter.drawEllipse(rect().adjusted(2, 2, -2, -2));
    QFont font = painter.font();
    font.setPixelSize(m_fontSize);
    painter.setFont(font);
    painter.setPen(QColor(m_checked ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000")));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
