#include "qbrmultichanneltracer.h"

#include "timeparts.h"

#include <qcustomplot.h>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

QFont tipsFont()
{
    return QFont(QStringLiteral("Arial"), 9);
}

// One metrics object for every measurement: the tips window measures on
// every mouse move.
const QFontMetrics& tipsMetrics()
{
    static const QFontMetrics metrics(tipsFont());
    return metrics;
}

} // namespace

QbrMultiChannelTracer::QbrMultiChannelTracer(QCustomPlot* plot, QObject* parent)
    : QObject(parent)
    , m_plot(plot)
{
    if (!m_plot)
        return;
    m_box = new QCPItemRect(m_plot);
    m_box->setSelectable(false);
    m_box->setLayer(QStringLiteral("overlay"));
    m_box->topLeft->setType(QCPItemPosition::ptAbsolute);
    m_box->bottomRight->setType(QCPItemPosition::ptAbsolute);
    m_box->setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_box->setBrush(QBrush(Qt::white));

    m_title = createItemText();
    m_title->setColor(Qt::black);

    m_timeLine = new QCPItemStraightLine(m_plot);
    m_timeLine->setSelectable(false);
    m_timeLine->setLayer(QStringLiteral("overlay"));
    m_timeLine->setPen(QPen(QBrush(QColor(0, 255, 255)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_timeLine->setClipToAxisRect(true);
    m_timeLine->point1->setTypeX(QCPItemPosition::ptPlotCoords);
    m_timeLine->point2->setTypeX(QCPItemPosition::ptPlotCoords);
    m_timeLine->point1->setCoords(0, 0);
    m_timeLine->point2->setCoords(0, 0);

    m_textHeight = getItemTextSize(QStringLiteral("测试A")).height();
    setVisible(false);
}

QbrMultiChannelTracer::~QbrMultiChannelTracer()
{
    m_texts.clear();
}

void QbrMultiChannelTracer::setVisible(bool visible)
{
    m_visible = visible;
    for (QCPItemText* text : qAsConst(m_texts))
        text->setVisible(visible);
    if (m_timeLine)
        m_timeLine->setVisible(visible);
    if (m_title)
        m_title->setVisible(visible);
    if (m_box)
        m_box->setVisible(visible);
}

QCPItemText* QbrMultiChannelTracer::createItemText()
{
    if (!m_plot)
        return nullptr;
    auto* text = new QCPItemText(m_plot);
    text->setSelectable(false);
    text->setLayer(QStringLiteral("overlay"));
    text->position->setType(QCPItemPosition::ptAbsolute);
    text->setPadding(QMargins(0, 2, 0, 2));
    text->setFont(tipsFont());
    text->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (m_box)
        text->position->setParentAnchor(m_box->topLeft);
    text->setVisible(m_visible);
    return text;
}

QSize QbrMultiChannelTracer::getItemTextSize(const QString& text) const
{
    const QFontMetrics& metrics = tipsMetrics();
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QString QbrMultiChannelTracer::formatTimeStr(double time) const
{
    return tr("Time") + QLatin1String(" : ") + TarselMonitor::scopeTimeParts(time);
}

QSize QbrMultiChannelTracer::calcTracerWindowSize() const
{
    int width = 0;
    if (m_title)
        width = std::max(width, getItemTextSize(m_title->text()).width());
    for (QCPItemText* text : m_texts)
        width = std::max(width, getItemTextSize(text->text()).width());
    const int rows = m_texts.size() + (m_title ? 1 : 0);
    return QSize(width + 2 * m_insetH, rowHeight() * rows);
}

void QbrMultiChannelTracer::setChannelTipsInfo(double time, const QVector<ChannelTracerTipsInfo>& infos)
{
    if (!m_plot)
        return;
    if (m_title)
        m_title->setText(formatTimeStr(time));
    while (m_texts.size() < infos.size())
        m_texts.append(createItemText());
    while (m_texts.size() > infos.size()) {
        m_plot->removeItem(m_texts.last());
        m_texts.removeLast();
    }
    for (int i = 0; i < infos.size(); ++i) {
        const ChannelTracerTipsInfo& info = infos.at(i);
        const QString value = info.decimals < 1 ? TarselMonitor::scopeTrimmedValue(info.value)
                                                : QString::number(info.value, 'f', info.decimals);
        m_texts[i]->setColor(info.color);
        m_texts[i]->setText(QStringLiteral("%1 : %2").arg(info.name, value));
    }
}

bool QbrMultiChannelTracer::updatePosition(double tracerX, double mouseX, double mouseY, QCPAxis* keyAxis,
                                           QCPAxis* valueAxis, const QVector<ChannelTracerTipsInfo>& infos)
{
    if (!m_plot || !keyAxis || !valueAxis || infos.isEmpty())
        return false;
    const double mx = keyAxis->coordToPixel(mouseX);
    const double left = keyAxis->coordToPixel(keyAxis->range().lower);
    const double right = keyAxis->coordToPixel(keyAxis->range().upper);
    const double my = valueAxis->coordToPixel(mouseY);
    const double bottom = valueAxis->coordToPixel(valueAxis->range().lower);
    const double top = valueAxis->coordToPixel(valueAxis->range().upper);
    if (mx < left || mx > right || my < top || my > bottom)
        return false;

    m_timeLine->point1->setCoords(tracerX, valueAxis->range().lower);
    m_timeLine->point2->setCoords(tracerX, valueAxis->range().upper);

    const double tx = keyAxis->coordToPixel(tracerX);
    setChannelTipsInfo(tracerX, infos);
    const QSize size = calcTracerWindowSize();
    const double boxLeft = tx + size.width() > right - 2 ? tx - (size.width() + 2) : tx + 2;
    const double boxTop = my - size.height() > top + 2 ? my - (size.height() + 2) : my + 2;
    m_box->topLeft->setCoords(boxLeft, boxTop);
    m_box->bottomRight->setCoords(boxLeft + size.width(), boxTop + size.height());
    updateItemPosition();
    return true;
}

void QbrMultiChannelTracer::updateItemPosition()
{
    if (m_title)
        m_title->position->setCoords(m_insetH, 0);
    for (int i = 0; i < m_texts.size(); ++i)
        m_texts[i]->position->setCoords(m_insetH, (i + 1) * rowHeight());
}

void QbrMultiChannelTracer::updateBackgroundRectPosition()
{
    if (!m_plot || !m_timeLine || !m_box || m_texts.isEmpty()) {
        setVisible(false);
        return;
    }
    const QPointF a = m_box->topLeft->coords();
    const QPointF b = m_box->bottomRight->coords();
    const double width = std::fabs(b.x() - a.x());
    const double height = std::fabs(b.y() - a.y());
    const double top = m_plot->yAxis->coordToPixel(m_plot->yAxis->range().upper) + 2;
    const double lx = m_plot->xAxis->coordToPixel(m_timeLine->point1->coords().x());
    const double xUpper = m_plot->xAxis->coordToPixel(m_plot->xAxis->range().upper);
    const double left = lx + width > xUpper ? lx - (width + 2) : lx + 2;
    m_box->topLeft->setCoords(left, top);
    m_box->bottomRight->setCoords(left + width, top + height);
}
