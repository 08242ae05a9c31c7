#include "channel.h"

#include "base/checkopenglcontextsupportmanager.h"
#include "base/qsingleton.h"

#include <QtGlobal>

#include <cmath>
#include <cstdlib>

namespace TarselMonitor {

namespace {

constexpr double kEpsilon = 1e-6;
constexpr int kServo = 1;

QColor randomColor()
{
    const int r = std::rand() % 245 + 10;
    const int g = std::rand() % 245 + 10;
    const int b = std::rand() % 245 + 10;
    return QColor(r, g, b);
}

} // namespace

Channel::Channel()
{
    initChannel();
}

Channel::Channel(const ChannelRecord& record)
{
    initChannel();
    m_id = record.nId();
    m_paramName = record.szParamName();
    m_color = record.hColor();
    m_eDataType = record.eDataType();
    m_param = record.ChParam();
}

ChannelRecord Channel::record() const
{
    ChannelRecord r;
    r.setNId(m_id);
    r.setSzParamName(m_paramName);
    r.setHColor(m_color);
    r.setEDataType(m_eDataType);
    r.setChParam(m_param);
    return r;
}

void Channel::initChannel()
{
    m_id = 0;
    m_paramName = QLatin1String("");
    m_unit = QLatin1String("");
    m_color = randomColor();
    m_xRange = QCPRange(0, 100);
    m_yRange = QCPRange(-8000, 8000);
    m_lineStyle = QCPGraph::lsLine;
    m_scatterShape = QCPScatterStyle::ssNone;
    m_eDataType = DataTypeNone;
}

void Channel::clear()
{
    m_graph.clear();
}

void Channel::setSzParamName(const QString& name)
{
    m_paramName = name;
    if (m_graph)
        m_graph->setName(name);
}

void Channel::setHColor(const QColor& color)
{
    m_color = color;
    QPen pen(color);
    pen.setStyle(Qt::SolidLine);
    if (m_graph) {
        pen.setWidth(ZELStudio::QSingleton<ZELStudio::CheckOpenGLContextSupportManager>::getInstance()
                         ->getOscilloscopeLineWidth());
        m_graph->setPen(pen);
    }
    if (m_yAxis) {
        pen.setWidth(2);
        m_yAxis->setTickLabelColor(color);
        m_yAxis->setLabelColor(color);
        m_yAxis->setTickPen(pen);
        m_yAxis->setBasePen(pen);
        m_yAxis->setSubTickPen(pen);
    }
}

QCPRange Channel::yRange()
{
    if (m_yAxis)
        m_yRange = m_yAxis->range();
    return m_yRange;
}

void Channel::setYRange(const QCPRange& range)
{
    m_yRange = range;
    if (m_yAxis)
        m_yAxis->setRange(range);
}

int Channel::groupID() const
{
    return m_param.deviceType == kServo ? m_param.servo.groupId : -1;
}

void Channel::setGroupID(int id)
{
    if (m_param.deviceType == kServo)
        m_param.servo.groupId = id;
}

int Channel::getDecimalPoint() const
{
    return m_param.deviceType == kServo ? m_param.servo.decimalPoint : 0;
}

bool Channel::isCanFactorConvert() const
{
    return std::fabs(m_factor - 1.0) >= kEpsilon;
}

bool Channel::isCanOffsetConvert() const
{
    return std::fabs(m_offset) >= kEpsilon;
}

bool Channel::isCanConvert() const
{
    return isCanFactorConvert() || isCanOffsetConvert();
}

double& Channel::convertData(double& value) const
{
    if (isCanFactorConvert())
        value *= m_factor;
    if (isCanOffsetConvert())
        value += m_offset;
    return value;
}

double& Channel::restoreData(double& value) const
{
    if (isCanOffsetConvert())
        value -= m_offset;
    if (isCanFactorConvert())
        value /= m_factor;
    return value;
}

void Channel::convertData(QVector<double>& values) const
{
    if (!isCanConvert())
        return;
    for (double& v : values)
        convertData(v);
}

void Channel::restoreData(QVector<double>& keys, QVector<double>& values) const
{
    if (!m_graph)
        return;
    keys.clear();
    values.clear();
    const QSharedPointer<QCPGraphDataContainer> data = m_graph->data();
    keys.reserve(data->size());
    values.reserve(data->size());
    for (auto it = data->constBegin(); it != data->constEnd(); ++it) {
        double v = it->value;
        keys.append(it->key);
        values.append(restoreData(v));
    }
}

void Channel::addData(const QVector<double>& keys, const QVector<double>& values)
{
    if (!m_graph)
        return;
    if (!isCanConvert()) {
        m_graph->addData(keys, values, false);
        return;
    }
    QVector<double> scaled(values);
    convertData(scaled);
    m_graph->addData(keys, scaled, false);
}

void Channel::setData(const QVector<double>& keys, const QVector<double>& values)
{
    if (!m_graph)
        return;
    if (!isCanConvert()) {
        m_graph->setData(keys, values, false);
        return;
    }
    QVector<double> scaled(values);
    convertData(scaled);
    m_graph->setData(keys, scaled, false);
}

void Channel::setFactor(const double& factor)
{
    // A factor of (nearly) zero would store raw x 0 and make every later
    // restore divide by zero: keep the old factor instead.
    if (std::fabs(factor) < kEpsilon)
        return;
    rescale(&m_factor, factor);
}

void Channel::setOffset(const double& offset)
{
    rescale(&m_offset, offset);
}

void Channel::rescale(double* field, double value)
{
    if (std::fabs(value - *field) < kEpsilon)
        return;
    QVector<double> keys, values;
    if (m_graph)
        restoreData(keys, values);
    *field = value;
    if (isCanConvert())
        convertData(values);
    if (m_graph && !keys.isEmpty())
        m_graph->setData(keys, values, false);
}

} // namespace TarselMonitor
