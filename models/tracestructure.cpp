#include "tracestructure.h"

#include "modelstream.h"

#include <QColor>

namespace ZELStudio {

namespace {

// Channels of PLC-like devices carry their variable description.
bool carriesVariableTexts(int deviceKind)
{
    return deviceKind == 2 || deviceKind == 3;
}

void writeChannel(QDataStream& s, const TarselMonitor::ChannelRecord& channel)
{
    const ChannalParamInfo param = channel.ChParam();
    s << qint32(channel.nId()) << channel.szParamName() << channel.hColor() << qint32(channel.eDataType())
      << qint32(param.deviceType);
    if (carriesVariableTexts(param.deviceType)) {
        const ParamInfoPLC& plc = param.plc;
        // The stored order of the six texts: 6, 1, 2, 4, 3, 5.
        s << plc.taskName << plc.varName << plc.dataType << plc.group << plc.category << plc.instance;
    }
}

TarselMonitor::ChannelRecord readChannel(QDataStream& s)
{
    qint32 id = 0, dataType = 0, deviceKind = 0;
    QString name;
    QColor color;
    s >> id >> name >> color >> dataType >> deviceKind;
    ChannalParamInfo param;
    param.deviceType = deviceKind;
    if (carriesVariableTexts(deviceKind)) {
        ParamInfoPLC& plc = param.plc;
        s >> plc.taskName >> plc.varName >> plc.dataType >> plc.group >> plc.category >> plc.instance;
    }
    TarselMonitor::ChannelRecord channel;
    channel.setNId(id);
    channel.setSzParamName(name);
    channel.setHColor(color);
    channel.setEDataType(TarselMonitor::DataTypeEnum(dataType));
    channel.setChParam(param);
    return channel;
}

} // namespace

QDataStream& operator<<(QDataStream& s, const TraceStructure& t)
{
    s << t.deviceName;
    ModelStream::writeCount(s, t.taskList.size());
    for (const TraceTask& task : t.taskList) {
        s << task.name << task.plcTask << qint32(task.sampleCycle) << qint32(task.mode);
        ModelStream::writeCount(s, task.channels.size());
        for (const auto& channel : task.channels)
            writeChannel(s, channel);
    }
    return s;
}

QDataStream& operator>>(QDataStream& s, TraceStructure& t)
{
    s >> t.deviceName;
    const int count = ModelStream::readCount(s, 5 * ModelStream::kMinElementBytes);
    t.taskCount = count;
    for (int i = 0; i < count && ModelStream::isOk(s); ++i) {
        TraceTask task;
        qint32 sampleCycle = 0, mode = 0;
        s >> task.name >> task.plcTask >> sampleCycle >> mode;
        task.sampleCycle = sampleCycle;
        task.mode = mode;
        // A channel holds at least id, name, colour, data type and kind.
        const int channels = ModelStream::readCount(s, 27);
        for (int c = 0; c < channels && ModelStream::isOk(s); ++c) {
            const TarselMonitor::ChannelRecord channel = readChannel(s);
            if (ModelStream::isOk(s))
                task.channels.insert(channel.nId(), channel);
        }
        if (!ModelStream::isOk(s))
            break;
        t.taskList.append(task);
    }
    return s;
}

} // namespace ZELStudio
