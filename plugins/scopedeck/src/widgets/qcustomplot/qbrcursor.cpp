#include "qbrcursor.h"

QbrCursor::QbrCursor(QCustomPlot* plot, TracerType type, QObject* parent)
    : QObject(parent), m_type(type), m_plot(plot)
{
    if (!m_plot)
        return;
    m_label = new QCPItemText(m_plot);
    m_label->setLayer(QStringLiteral("overlay"));
    m_label->setClipToAxisRect(true);
    if (m_plot->axisRect(0))
        m_label->setClipAxisRect(m_plot->axisRect(0));
    m_label->setPadding(QMargins(5, 5, 5, 5));
    m_label->setBrush(Qt::NoBrush);
    m_label->setPen(QPen(Qt::red, 2));
    m_label->position->setType(QCPItemPosition::ptAbsolute);
    m_label->setFont(QFont(QStringLiteral("Arial"), 10, 75));
    m_label->setColor(Qt::red);
    m_label->setText(QString());
    m_label->setPositionAlignment(m_type == XCursorLabel ? (Qt::AlignTop | Qt::AlignHCenter)
                                                         : (Qt::AlignLeft | Qt::AlignVCenter));
    m_label->setVisible(false);
}

QbrCursor::~QbrCursor()
{
    if (m_plot && m_label && m_plot->hasItem(m_label))
        m_plot->removeItem(m_label);
}

void QbrCursor::setText(const QString& text)
{
    if (m_label)
        m_label->setText(text);
}

QString QbrCursor::text() const
{
    return m_label ? m_label->text() : QString();
}

void QbrCursor::setVisible(bool visible)
{
    m_visible = visible;
    if (m_label)
        m_label->setVisible(visible);
}

void QbrCursor::updatePosition(double x, double y)
{
    if (!m_label)
        return;
    setVisible(true);
    m_label->position->setCoords(x, y);
}

void QbrCursor::setLabelPen(const QPen&)
{
    if (!m_label)
        return;
    m_label->setPen(QPen(Qt::black));
    m_label->setBrush(Qt::NoBrush);
    m_label->setColor(Qt::black);
}
