#include "qbrtraceline.h"

#include "tracerstyle.h"

#include <qcustomplot.h>

QbrTraceLine::QbrTraceLine(QCustomPlot* plot, LineType type, QObject* parent)
    : QObject(parent)
    , m_type(type)
    , m_plot(plot)
{
    if (!m_plot)
        return;
    m_tracer = new QCPItemTracer(m_plot);
    TracerStyle::styleMarker(m_tracer);
    m_arrow = new QCPItemLine(m_plot);
    TracerStyle::styleArrow(m_arrow);
    m_label = new QCPItemText(m_plot);
    TracerStyle::styleLabel(m_label);
    m_label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->position->setParentAnchor(m_tracer->position);
    m_arrow->end->setParentAnchor(m_tracer->position);
    m_arrow->start->setParentAnchor(m_arrow->end);
    m_arrow->start->setCoords(20, 0);
    initLine();
}

QbrTraceLine::~QbrTraceLine()
{
    if (!m_plot)
        return;
    if (m_lineV)
        m_plot->removeItem(m_lineV);
    if (m_lineH)
        m_plot->removeItem(m_lineH);
}

void QbrTraceLine::initLine()
{
    if (!m_plot)
        return;
    const QPen pen(QBrush(Qt::red), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    if (m_type == VerticalLine || m_type == CrossLine) {
        m_lineV = new QCPItemStraightLine(m_plot);
        m_lineV->setLayer(QStringLiteral("overlay"));
        m_lineV->setPen(pen);
        m_lineV->setClipToAxisRect(true);
        m_lineV->point1->setTypeX(QCPItemPosition::ptPlotCoords);
        m_lineV->point2->setTypeX(QCPItemPosition::ptPlotCoords);
        m_lineV->point1->setCoords(0, 0);
        m_lineV->point2->setCoords(0, 0);
    }
    if (m_type == HorizontalLine || m_type == CrossLine) {
        m_lineH = new QCPItemStraightLine(m_plot);
        m_lineH->setLayer(QStringLiteral("overlay"));
        m_lineH->setPen(pen);
        m_lineH->setClipToAxisRect(true);
        m_lineH->point1->setTypeY(QCPItemPosition::ptAbsolute);
        m_lineH->point2->setTypeY(QCPItemPosition::ptAbsolute);
        m_lineH->point1->setCoords(0, 0);
        m_lineH->point2->setCoords(0, 0);
    }
}

void QbrTraceLine::setPen(const QPen& pen)
{
    if (m_tracer)
        m_tracer->setPen(pen);
}

void QbrTraceLine::setBrush(const QBrush& brush)
{
    if (m_tracer)
        m_tracer->setBrush(brush);
}

void QbrTraceLine::setLabelPen(const QPen& pen)
{
    if (!m_label)
        return;
    QPen red(pen);
    red.setColor(Qt::red);
    m_label->setPen(red);
    m_label->setBrush(Qt::NoBrush);
    m_label->setColor(Qt::red);
}

void QbrTraceLine::setText(const QString& text)
{
    if (m_label)
        m_label->setText(text);
}

void QbrTraceLine::setVisible(bool visible)
{
    m_visible = visible;
    if (m_tracer)
        m_tracer->setVisible(visible);
    if (m_label)
        m_label->setVisible(visible);
    if (m_arrow)
        m_arrow->setVisible(visible);
    if (m_lineV)
        m_lineV->setVisible(visible);
    if (m_lineH)
        m_lineH->setVisible(visible);
}

void QbrTraceLine::showOnUpdate()
{
    if (!m_visible)
        setVisible(true);
}

void QbrTraceLine::updateDotLinePosition(double x, double, double y, QCPAxis* keyAxis, QCPAxis* valueAxis)
{
    showOnUpdate();
    if (!m_plot || !keyAxis || !valueAxis)
        return;
    if (m_lineV) {
        m_lineV->point1->setCoords(x, valueAxis->range().lower);
        m_lineV->point2->setCoords(x, valueAxis->range().upper);
    }
    if (m_lineH) {
        const double pixelY = valueAxis->coordToPixel(y);
        m_lineH->point1->setCoords(keyAxis->range().lower, pixelY);
        m_lineH->point2->setCoords(keyAxis->range().upper, pixelY);
    }
    if (m_tracer) {
        m_tracer->position->setAxes(keyAxis, valueAxis);
        m_tracer->position->setCoords(x, y);
    }
    if (m_label)
        m_label->position->setCoords(20, 0);
    setText(tr("X:") + QString::number(x, 'g', 6) + QLatin1Char('\n') + tr("Y:") + QString::number(y, 'g', 6));
}

void QbrTraceLine::updatePosition(double x, double yPixel)
{
    if (!m_plot)
        return;
    if (m_lineV) {
        m_lineV->point1->setCoords(x, m_plot->yAxis->range().lower);
        m_lineV->point2->setCoords(x, m_plot->yAxis->range().upper);
    }
    if (m_lineH) {
        m_lineH->point1->setCoords(m_plot->xAxis->range().lower, yPixel);
        m_lineH->point2->setCoords(m_plot->xAxis->range().upper, yPixel);
    }
}
