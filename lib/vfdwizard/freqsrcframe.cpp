#include "freqsrcframe.h"

#include "graghbgframe.h"

#include <QPainter>

FreqSrcFrame::FreqSrcFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GraghBgFrame"));
    setPictureCardShadow(this);
}

void FreqSrcFrame::setSrcCount(const int& count)
{
    m_srcCount = count;
    update();
}

void FreqSrcFrame::setSelectIndex(const int& index)
{
    if (index >= m_srcCount || index < 0)
        return;
    m_selectIndex = index;
    update();
}

void FreqSrcFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const QRect frame(10, 5, w - 20, h - 10);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    constexpr int Diameter = 10;
    const int outputX = m_drawToLeft ? frame.right() - Diameter : frame.left();
    const int sourceX = m_drawToLeft ? frame.left() : frame.right() - Diameter;
    const QRect output(outputX, (h - Diameter) / 2, Diameter, Diameter);
    painter.setBrush(Qt::black);
    painter.drawEllipse(output);
    if (m_srcCount <= 0)
        return;
    const int step = (h - 10) / m_srcCount;
    for (int i = 0; i < m_srcCount; ++i) {
        const QRect source(sourceX, step * i + step / 2, Diameter, Diameter);
        const bool selected = i == m_selectIndex;
        painter.setBrush(selected ? Qt::green : Qt::gray);
        painter.drawEllipse(source);
        if (selected)
            painter.drawLine(source.center(), output.center());
    }
}
