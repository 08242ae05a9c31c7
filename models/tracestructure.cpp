#include "tracestructure.h"

#include "modelstream.h"

#include <QByteArray>
#include <QColor>

namespace ZELStudio {

namespace {

// Device kinds of a channel: 0 frequency converter, 1 servo drive, 2 PLC,
// 3 motion controller, 4 other.
constexpr int kLastDeviceKind = 4;
// Trace task modes: 0 continuous, 1 triggered.
constexpr int kLastMode = 1;

// Channels of PLC-like devices carry their variable description.
bool carriesVariableTexts(int deviceKind)
{
    return deviceKind == 2 || deviceKind == 3;
}

// QColor's own stream form (colour model byte, alpha, red, green, blue,
// padding), with the model byte checked before Qt sees it: Qt takes it for
// its QColor::Spec enum unchecked, so a byte outside Invalid..ExtendedRgb
// would be an undefined colour. A sound record is then handed to Qt's own
// reader unchanged.
void readColor(QDataStream& s, QColor& color)
{
    qint8 model = 0;
    quint16 components[5] = {};
    s >> model;
    for (quint16& component : components)
        s >> component;
    if (!ModelStream::isOk(s) || !ModelStream::checkRange(s, model, QColor::Invalid, QColor::ExtendedRgb))
        return;
    QByteArray record;
    QDataStream writer(&record, QIODevice::WriteOnly);
    writer.setVersion(s.version());
    writer.setByteOrder(s.byteOrder());
    writer << model;
    for (quint16 component : components)
        writer << component;
    QDataStream reader(record);
    reader.setVersion(s.version());
    reader.setByteOrder(s.byteOrder());
    reader >> color;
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
    s >> id >> name;
    readColor(s, color);
    s >> dataType >> deviceKind;
    ChannalParamInfo param;
    if (!ModelStream::checkRange(s, deviceKind, 0, kLastDeviceKind))
        return {};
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
        if (!ModelStream::checkRange(s, mode, 0, kLastMode))
            break;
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
