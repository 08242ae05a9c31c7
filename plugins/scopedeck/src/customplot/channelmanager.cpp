#include "channelmanager.h"

#include "memoryload.h"

#include <algorithm>
#include <cmath>

namespace TarselMonitor {

namespace {

constexpr int kMemoryLimitPercent = 90;
constexpr unsigned long long kPausedTrimSeconds = 3;

// Keys are seconds; negative or non-finite ones count as 0 (a direct
// conversion of those to an unsigned integer is undefined).
unsigned long long wholeSeconds(double key)
{
    if (!(key > 0) || !std::isfinite(key))
        return 0;
    return static_cast<unsigned long long>(key);
}

} // namespace

ChannelManager::ChannelManager(QSharedPointer<QbrCustomPlot> plot)
    : m_plot(plot)
    , m_memoryLoad(new ProcMemInfoLoad())
{
    if (m_plot && m_plot->yAxis)
        m_defaultAxisColor = m_plot->yAxis->basePen().color();
}

ChannelManager::~ChannelManager() = default;

void ChannelManager::setMemoryLoad(QSharedPointer<SystemMemoryLoad> load)
{
    if (load)
        m_memoryLoad = load;
}

void ChannelManager::setShowTime(double seconds)
{
    m_showTime = seconds;
    if (!m_fileResource || m_buffers.isEmpty() || !m_plot || m_plot->graphCount() == 0)
        return;
    const QSharedPointer<QCPGraphDataContainer> data = m_plot->graph(0)->data();
    if (data->isEmpty())
        return;
    m_plot->xAxis->setRange(data->constBegin()->key, (data->constEnd() - 1)->key, Qt::AlignLeft);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChannelManager::addLibChannel(const ChannelMap& channels, Resource* resource)
{
    if (!m_plot || !resource)
        return;
    m_fileResource = false;
    m_plot->showTriggerPosLine(false, 0);
    initSharedPointer(channels, resource);
    connect(resource, &Resource::dataArrived, this, &ChannelManager::addChannelData, Qt::UniqueConnection);
    m_lastKey = 0;
}

void ChannelManager::initSharedPointer(const ChannelMap& channels, Resource* resource)
{
    if (!resource)
        return;
    resource->setContainerValue(SampleBufferMap());
    resource->setChannelMap(channels);
    SampleBufferMap buffers;
    for (auto it = channels.constBegin(); it != channels.constEnd(); ++it)
        buffers.insert(it.key(), SampleBuffer(new QPair<QVector<double>, QVector<double>>()));
    resource->setContainerValue(buffers);
    m_channels = resource->getChannelMap();
    m_buffers = resource->getContainerValue();
}

QCPAxis* ChannelManager::newValueAxis()
{
    QCPAxis* axis = m_plot->axisRect(0)->addAxis(QCPAxis::atLeft);
    axis->grid()->setVisible(false);
    axis->grid()->setPen(m_plot->yAxis->grid()->pen());
    axis->grid()->setSubGridPen(m_plot->yAxis->grid()->subGridPen());
    axis->setUpperEnding(m_plot->yAxis->upperEnding());
    return axis;
}

void ChannelManager::placeChannel(const QSharedPointer<Channel>& channel, QCPAxis* axis, const QString& name)
{
    axis->grid()->setLayer(QStringLiteral("grid"));
    axis->setLabel(QString());
    axis->setRange(channel->yRange());
    channel->setYAxis(axis);
    axis->setTickLabelRotation(-90);

    QCPGraph* graph = m_plot->addGraph(m_plot->xAxis, axis);
    graph->setLineStyle(channel->eLineStyle());
    const QCPScatterStyle::ScatterShape shape = channel->eScatterShape();
    const double size = shape == QCPScatterStyle::ssCircle || shape == QCPScatterStyle::ssDisc ? 2 : 1;
    graph->setScatterStyle(QCPScatterStyle(shape, size));
    graph->rescaleKeyAxis(true);
    graph->rescaleValueAxis(true, true);
    graph->setName(name);
    channel->setGraph(graph);
    channel->setHColor(channel->hColor());
    if (m_plot->legend) {
        if (QCPPlottableLegendItem* item = m_plot->legend->itemWithPlottable(graph))
            item->setTextColor(channel->hColor());
    }
    emit updateYAxisTickSignal(axis);
}

void ChannelManager::addOneChannel(QSharedPointer<Channel> channel)
{
    if (!channel || !m_plot || !m_plot->axisRect(0))
        return;
    QString name;
    setChannelName(channel, name, true);
    QCPAxis* axis = nullptr;
    if (m_fileResource || !m_channels.isEmpty()) {
        axis = newValueAxis();
    } else {
        axis = m_plot->yAxis;
        axis->setVisible(true);
        m_gridAxis = axis;
    }
    placeChannel(channel, axis, name);
    m_channels.insert(channel->nId(), channel);
    bindDragZoom(m_channels);
}

void ChannelManager::addYAxis(const ChannelMap& channels)
{
    if (!m_plot || !m_plot->axisRect(0))
        return;
    bool first = true;
    for (auto it = channels.constBegin(); it != channels.constEnd(); ++it) {
        const QSharedPointer<Channel>& channel = it.value();
        if (!channel)
            continue;
        QCPAxis* axis = first ? m_plot->yAxis : newValueAxis();
        first = false;
        const ZELStudio::ChannalParamInfo param = channel->ChParam();
        QString name;
        switch (param.deviceType) {
        case 1:
            name = param.servo.displayName + QLatin1Char(' ') + channel->Unit();
            break;
        case 0:
        case 2:
        case 3:
            name = channel->szParamName();
            break;
        default:
            break;
        }
        placeChannel(channel, axis, name);
    }
    bindDragZoom(channels);
}

void ChannelManager::bindDragZoom(const ChannelMap& channels)
{
    QList<QCPAxis*> timeAxes, valueAxes;
    for (const QSharedPointer<Channel>& channel : channels) {
        if (!channel)
            continue;
        // The time axis once: the wheel zooms each listed axis by its factor.
        if (!timeAxes.contains(m_plot->xAxis))
            timeAxes.append(m_plot->xAxis);
        if (QCPAxis* axis = channel->yAxis().data())
            valueAxes.append(axis);
    }
    QCPAxisRect* rect = m_plot->axisRect(0);
    rect->setRangeDragAxes(timeAxes, valueAxes);
    rect->setRangeZoomAxes(timeAxes, valueAxes);
}

void ChannelManager::setChannelName(QSharedPointer<Channel> channel, QString& name, bool queryOnly)
{
    if (!channel)
        return;
    const ZELStudio::ChannalParamInfo param = channel->ChParam();
    QString text;
    switch (param.deviceType) {
    case 1:
        if (!queryOnly) {
            channel->setDataType(param.servo.dataType);
            channel->setUnit(param.servo.unit);
            channel->setAxisNo(param.servo.axisNo);
        }
        name = param.servo.displayName + QLatin1Char(' ') + channel->Unit();
        text = name;
        break;
    case 0:
        if (!queryOnly)
            channel->setDataType(param.vfd.dataType);
        name = param.vfd.name;
        text = name;
        break;
    case 2:
    case 3:
        if (!queryOnly)
            channel->setDataType(param.plc.dataType);
        name = channel->szParamName();
        text = ZELStudio::plcChannelPath(param.plc);
        break;
    default:
        text = QString();
        break;
    }
    if (queryOnly)
        return;
    const QPointer<QCPAxis> axis = channel->yAxis();
    if (axis && (!m_fileResource || axis.data() != m_plot->yAxis))
        axis->setLabel(QString());
    if (const QPointer<QCPGraph> graph = channel->Graph())
        graph->setName(text);
    channel->setSzParamName(text);
}

void ChannelManager::changeChannel(QSharedPointer<Channel> channel)
{
    QString scratch;
    setChannelName(channel, scratch, false);
}

void ChannelManager::channelColorChanged(int id, QColor color)
{
    const QSharedPointer<Channel> channel = m_channels.value(id);
    if (!channel)
        return;
    channel->setHColor(color);
    const QPointer<QCPGraph> graph = channel->Graph();
    if (graph && m_plot && m_plot->legend) {
        if (QCPPlottableLegendItem* item = m_plot->legend->itemWithPlottable(graph))
            item->setTextColor(color);
    }
}

void ChannelManager::restoreDefaultAxis()
{
    QCPAxis* axis = m_plot->yAxis;
    axis->setLabel(tr("Value"));
    const QPen pen(m_defaultAxisColor);
    axis->setBasePen(pen);
    axis->setTickPen(pen);
    axis->setSubTickPen(pen);
    axis->setTickLabelColor(m_defaultAxisColor);
    axis->setLabelColor(m_defaultAxisColor);
}

void ChannelManager::deleteOneChannel(const int& id)
{
    if (!m_plot)
        return;
    QCPAxis* defaultAxis = m_plot->yAxis;
    const auto found = m_channels.constFind(id);
    if (found != m_channels.constEnd()) {
        const QSharedPointer<Channel> channel = found.value();
        QCPAxis* axis = channel ? channel->yAxis().data() : nullptr;
        if (channel && channel->Graph())
            m_plot->removeGraph(channel->Graph().data());
        if (axis == defaultAxis) {
            if (!m_fileResource)
                defaultAxis->setVisible(false);
            for (auto it = m_channels.constBegin(); it != m_channels.constEnd(); ++it) {
                QCPAxis* other = it.value() ? it.value()->yAxis().data() : nullptr;
                if (it.key() != id && other && other != defaultAxis) {
                    m_gridAxis = other;
                    other->grid()->setVisible(true);
                    break;
                }
            }
        } else if (axis) {
            if (axis == m_gridAxis.data()) {
                for (auto it = m_channels.constBegin(); it != m_channels.constEnd(); ++it) {
                    QCPAxis* other = it.value() ? it.value()->yAxis().data() : nullptr;
                    if (it.key() != id && other && other != axis && other != defaultAxis) {
                        m_gridAxis = other;
                        other->grid()->setVisible(true);
                        break;
                    }
                }
            }
            if (axis->axisRect())
                axis->axisRect()->removeAxis(axis);
        }
        m_channels.remove(id);
    }
    if (m_channels.isEmpty()) {
        m_gridAxis = defaultAxis;
        if (m_fileResource) {
            m_plot->replot(QCustomPlot::rpQueuedReplot);
            return;
        }
        defaultAxis->setVisible(true);
        restoreDefaultAxis();
    }
    if (m_gridAxis && m_gridAxis.data() != defaultAxis && m_plot->yAxis2) {
        connect(m_gridAxis.data(), SIGNAL(rangeChanged(QCPRange)), m_plot->yAxis2, SLOT(setRange(QCPRange)),
                Qt::UniqueConnection);
    }
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChannelManager::clearYAxies()
{
    if (!m_plot || !m_plot->axisRect(0))
        return;
    // Graphs go first: none may be left pointing at a deleted axis.
    m_plot->clearGraphs();
    QCPAxisRect* rect = m_plot->axisRect(0);
    const QList<QCPAxis*> left = rect->axes(QCPAxis::atLeft);
    for (QCPAxis* axis : left) {
        if (axis == m_plot->yAxis)
            restoreDefaultAxis();
        else
            rect->removeAxis(axis);
    }
}

void ChannelManager::addChannelData()
{
    if (!m_plot || m_plot->graphCount() == 0)
        return;
    const QSharedPointer<QCPGraphDataContainer> data = m_plot->graph(0)->data();
    double first = 0, last = 0;
    if (!data->isEmpty()) {
        first = data->constBegin()->key;
        last = (data->constEnd() - 1)->key;
    }
    const unsigned long long lastKeyNow = wholeSeconds(last);
    if (!m_paused) {
        const double span = last - first;
        if (m_showTime == 0)
            m_plot->xAxis->setRange(first, span, Qt::AlignLeft);
        else if (m_showTime >= span)
            m_plot->xAxis->setRange(first, m_showTime, Qt::AlignLeft);
        else
            m_plot->xAxis->setRange(last - m_showTime, m_showTime, Qt::AlignLeft);
        m_plot->replot(QCustomPlot::rpQueuedReplot);
    }
    checkMemory(m_plot, lastKeyNow);
    m_lastKey = lastKeyNow;
}

void ChannelManager::checkMemory(QSharedPointer<QbrCustomPlot> plot, unsigned long long lastKey)
{
    const int load = m_memoryLoad ? m_memoryLoad->memoryLoadPercent() : 0;
    if (load < kMemoryLimitPercent) {
        emit showMemoryOverflowAlertInfoSignal(true, false);
        return;
    }
    if (!m_paused && lastKey == m_lastKey) {
        emit showMemoryOverflowAlertInfoSignal(false, false);
        return;
    }
    bool allEmptied = m_paused;
    if (plot) {
        // A key that went backwards (a new recording) brings nothing to cut.
        const unsigned long long arrived = lastKey > m_lastKey ? lastKey - m_lastKey : 0;
        for (int i = 0; i < plot->graphCount(); ++i) {
            const QSharedPointer<QCPGraphDataContainer> data = plot->graph(i)->data();
            if (data->isEmpty())
                continue;
            const unsigned long long f = wholeSeconds(data->constBegin()->key);
            if (!m_paused) {
                data->removeBefore(double(f + arrived));
                continue;
            }
            const unsigned long long l = wholeSeconds((data->constEnd() - 1)->key);
            if (l - f <= kPausedTrimSeconds)
                data->clear();
            else
                data->removeBefore(double(f + kPausedTrimSeconds));
            if (allEmptied)
                allEmptied = data->isEmpty();
        }
    }
    emit showMemoryOverflowAlertInfoSignal(false, allEmptied);
}

} // namespace TarselMonitor
