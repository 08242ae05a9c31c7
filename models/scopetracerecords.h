#pragma once

// Stand-ins for the oscilloscope's channel records, reduced to what the
// PLC trace settings store in a project: the channel's id, name, colour,
// data type and parameter description. The oscilloscope area replaces
// this header with its full records under the
// same names; the trace settings use nothing beyond what is declared here.

#include <QColor>
#include <QMap>
#include <QString>

namespace ZELStudio {

// A PLC variable as a trace channel describes it; the trace settings
// store its first six texts.
class ParamInfoPLC
{
public:
    QString varName = QLatin1String("");
    QString dataType = QLatin1String("");
    QString category = QLatin1String("");
    QString group = QLatin1String("");
    QString instance = QLatin1String("");
    QString taskName = QLatin1String("");
};

// A channel's parameter description; the device kind (0 frequency
// converter, 1 servo drive, 2 PLC, 3 motion controller, 4 other) says
// which part describes it.
class ChannalParamInfo
{
public:
    ParamInfoPLC plc;
    int deviceType = 0;
};

} // namespace ZELStudio

namespace TarselMonitor {

// The numeric data-type code of a channel.
enum DataTypeEnum : int {
};

class Channel
{
public:
    int nId() const { return m_id; }
    void setNId(int id) { m_id = id; }
    QString szParamName() const { return m_paramName; }
    void setSzParamName(const QString& name) { m_paramName = name; }
    QColor hColor() const { return m_color; }
    void setHColor(const QColor& color) { m_color = color; }
    DataTypeEnum eDataType() const { return m_dataType; }
    void setEDataType(DataTypeEnum type) { m_dataType = type; }
    ZELStudio::ChannalParamInfo ChParam() const { return m_param; }
    void setChParam(const ZELStudio::ChannalParamInfo& param) { m_param = param; }

private:
    int m_id = 0;
    QString m_paramName = QLatin1String("");
    QColor m_color;
    DataTypeEnum m_dataType = DataTypeEnum(0);
    ZELStudio::ChannalParamInfo m_param;
};

} // namespace TarselMonitor

namespace ZELStudio {

// One PLC trace task: the channels it samples in the cycle of a PLC task.
class TraceTask
{
public:
    QString name;
    QString plcTask;
    int sampleCycle = 1; // one sample every that many cycles, 1 to 9999
    int mode = 0;        // 0 continuous, 1 triggered
    QMap<int, TarselMonitor::Channel> channels;
};

} // namespace ZELStudio
