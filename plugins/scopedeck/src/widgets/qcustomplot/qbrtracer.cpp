#include "qbrtracer.h"

#include "timeparts.h"
#include "tracerstyle.h"

#include <qcustomplot.h>

#include <algorithm>

QbrTracer::QbrTracer(QCustomPlot* plot, TracerType type, QObject* parent)
    : QObject(parent)
    , m_type(type)
    , m_plot(plot)
{
    if (!m_plot)
        return;
    m_tracer = new QCPItemTracer(m_plot);
    TracerStyle::styleMarker(m_tracer);
    m_label = new QCPItemText(m_plot);
    TracerStyle::styleLabel(m_label);
    m_arrow = new QCPItemLine(m_plot);
    TracerStyle::styleArrow(m_arrow);
    m_label->position->setParentAnchor(m_tracer->position);
    m_arrow->end->setParentAnchor(m_tracer->position);

    switch (m_type) {
    case XAxisTracer:
        m_tracer->position->setTypeX(QCPItemPosition::ptPlotCoords);
        m_tracer->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
        m_tracer->setSize(7);
        m_label->setPositionAlignment(Qt::AlignTop | Qt::AlignHCenter);
        m_arrow->start->setParentAnchor(m_arrow->end);
        m_arrow->start->setCoords(0, 20);
        break;
    case YAxisTracer:
        m_tracer->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
        m_tracer->position->setTypeY(QCPItemPosition::ptPlotCoords);
        m_tracer->setSize(7);
        m_label->setPositionAlignment(Qt::AlignRight | Qt::AlignHCenter);
        m_arrow->start->setParentAnchor(m_label->position);
        m_arrow->start->setCoords(-20, 0);
        break;
    case DataTracer:
        m_tracer->position->setTypeX(QCPItemPosition::ptPlotCoords);
        m_tracer->position->setTypeY(QCPItemPosition::ptPlotCoords);
        m_tracer->setSize(5);
        m_label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_arrow->start->setParentAnchor(m_arrow->end);
        m_arrow->start->setCoords(20, 0);
        break;
    case TimeValueTracer:
        m_tracer->position->setTypeX(QCPItemPosition::ptPlotCoords);
        m_tracer->position->setTypeY(QCPItemPosition::ptAbsolute);
        m_tracer->setSize(5);
        m_label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_arrow->start->setParentAnchor(m_arrow->end);
        m_arrow->start->setCoords(20, 0);
        break;
    }
    setVisible(false);
}

QbrTracer::~QbrTracer()
{
    if (!m_plot)
        return;
    if (m_tracer)
        m_plot->removeItem(m_tracer);
    if (m_label)
        m_plot->removeItem(m_label);
    if (m_arrow)
        m_plot->removeItem(m_arrow);
}

void QbrTracer::setPen(const QPen& pen)
{
    if (m_tracer)
        m_tracer->setPen(pen);
    if (m_arrow)
        m_arrow->setPen(pen);
}

void QbrTracer::setBrush(const QBrush& brush)
{
    if (m_tracer)
        m_tracer->setBrush(brush);
}

void QbrTracer::setLabelPen(const QPen& pen)
{
    if (!m_label)
        return;
    m_label->setPen(pen);
    m_label->setBrush(Qt::NoBrush);
    m_label->setColor(pen.color());
}

void QbrTracer::setText(const QString& text)
{
    if (m_label)
        m_label->setText(text);
}

void QbrTracer::setVisible(bool visible)
{
    m_visible = visible;
    if (m_tracer)
        m_tracer->setVisible(visible);
    if (m_label)
        m_label->setVisible(visible);
    if (m_arrow)
        m_arrow->setVisible(visible);
}

void QbrTracer::showOnUpdate()
{
    if (!m_visible)
        setVisible(true);
}

void QbrTracer::updatePosition(double x, double y)
{
    showOnUpdate();
    if (!m_plot || !m_tracer)
        return;
    y = std::min(y, m_plot->yAxis->range().upper);
    switch (m_type) {
    case XAxisTracer:
        m_tracer->position->setCoords(x, 1);
        m_label->position->setCoords(0, 15);
        m_arrow->start->setCoords(0, 15);
        m_arrow->end->setCoords(0, 0);
        setText(QString::number(x, 'g', 6));
        break;
    case YAxisTracer:
        m_tracer->position->setCoords(0, y);
        m_label->position->setCoords(-20, 0);
        setText(QString::number(y, 'g', 6));
        break;
    case DataTracer:
    case TimeValueTracer:
        m_tracer->position->setCoords(x, y);
        m_label->position->setCoords(20, 0);
        setText(QStringLiteral("x:%1,y:%2").arg(QString::number(x, 'g', 6), QString::number(y, 'g', 6)));
        break;
    }
}

void QbrTracer::updateDotPosition(double x, double, double y, QCPAxis*, QCPAxis* valueAxis)
{
    showOnUpdate();
    if (!m_tracer || !valueAxis)
        return;
    y = std::min(y, valueAxis->range().upper);
    m_tracer->position->setCoords(x, valueAxis->coordToPixel(y));
    m_label->position->setCoords(20, 0);
    setText(tr("Time") + QLatin1String(":") + TarselMonitor::scopeTimeParts(x) + QLatin1Char('\n') + tr("Value")
            + QLatin1String(":") + TarselMonitor::scopeTrimmedValue(y));
}
