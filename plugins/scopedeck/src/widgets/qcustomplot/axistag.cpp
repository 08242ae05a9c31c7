#include "axistag.h"

#include <qcustomplot.h>

AxisTag::AxisTag(QCPAxis* parentAxis)
    : QObject(parentAxis)
    , m_axis(parentAxis)
{
    QCustomPlot* plot = m_axis->parentPlot();
    m_dummyTracer = new QCPItemTracer(plot);
    m_dummyTracer->setVisible(false);
    m_dummyTracer->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    m_dummyTracer->position->setTypeY(QCPItemPosition::ptPlotCoords);
    m_dummyTracer->position->setAxisRect(m_axis->axisRect());
    m_dummyTracer->position->setAxes(nullptr, m_axis);
    m_dummyTracer->position->setCoords(1, 0);

    m_arrow = new QCPItemLine(plot);
    m_arrow->setLayer(QStringLiteral("overlay"));
    m_arrow->setClipToAxisRect(false);
    m_arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    m_arrow->end->setParentAnchor(m_dummyTracer->position);
    m_arrow->start->setParentAnchor(m_arrow->end);
    m_arrow->start->setCoords(15, 0);

    m_label = new QCPItemText(plot);
    m_label->setLayer(QStringLiteral("overlay"));
    m_label->setClipToAxisRect(false);
    m_label->setPadding(QMargins(3, 0, 3, 0));
    m_label->setBrush(QBrush(Qt::black));
    m_label->setPen(QPen(QColor(Qt::blue)));
    m_label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->position->setParentAnchor(m_arrow->start);
}

AxisTag::~AxisTag()
{
    if (m_dummyTracer)
        m_dummyTracer->parentPlot()->removeItem(m_dummyTracer);
    if (m_arrow)
        m_arrow->parentPlot()->removeItem(m_arrow);
    if (m_label)
        m_label->parentPlot()->removeItem(m_label);
}

void AxisTag::setPen(const QPen& pen)
{
    if (m_arrow)
        m_arrow->setPen(pen);
    if (m_label)
        m_label->setPen(pen);
}

void AxisTag::setBrush(const QBrush& brush)
{
    if (m_label)
        m_label->setBrush(brush);
}

void AxisTag::setText(const QString& text)
{
    if (m_label)
        m_label->setText(text);
}

void AxisTag::updatePosition(double value)
{
    if (m_dummyTracer)
        m_dummyTracer->position->setCoords(1, value);
    if (m_arrow)
        m_arrow->end->setCoords(m_axis->offset(), 0);
}
