#pragma once

// What an oscilloscope channel records, as plain values: the servo
// parameter, frequency-converter parameter or PLC variable behind it, the
// groups of a device's scope parameter catalogue, and the stored form of a
// channel in the project's PLC trace settings. The drawn channel
// (TarselMonitor::Channel, with its graph and value axis) lives with the
// oscilloscope and converts to and from ChannelRecord.

#include "varattribute.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

namespace ZELStudio {

// One parameter of a servo drive's scope list.
class ParamInfoServo
{
public:
    QString description = QLatin1String("");
    QString dataType = QLatin1String("");
    QString unit = QStringLiteral("-");
    QString displayName;      // null until named
    qint16 axisNo = 0;
    qint16 paramNo = 0;
    char axisRegister[2] = {0, 0};  // holding-register address, high byte first
    char paramRegister[2] = {0, 0};
    QString accessLevel;      // null until set
    int sortIndex = -1;
    int decimalPoint = 0;
    int groupId = -1;
};

// One parameter of a frequency converter's scope list.
class ParamInfoVFD
{
public:
    QString name = QLatin1String("");
    QString dataType = QLatin1String("");
    quint8 prefix = 0;
    quint8 flags = 0;         // 0x80 and above: not configured on the device
    char code[2] = {0, 0};
};

// One PLC variable.
class ParamInfoPLC
{
public:
    QString varName = QLatin1String("");
    QString dataType = QLatin1String("");
    QString category = QLatin1String("");
    QString group = QLatin1String("");
    QString instance = QLatin1String("");
    QString taskName = QLatin1String("");
    VarAttribute declaration;
    QString extraText1;       // filled by the PLC parameter selection
    int extraNumber = 0;
    QString extraText2;
};

// One channel: a record of each kind and the device family code
// (TarselMonitor::DeviceBase::DEVICEMODELTYPE: 0 frequency converter,
// 1 servo drive, 2 PLC, 3 motion controller, 4 other) that says which one
// applies. A new record selects none of them.
class ChannalParamInfo
{
public:
    ParamInfoServo servo;
    ParamInfoVFD vfd;
    ParamInfoPLC plc;
    int deviceType = 4;
};
typedef ChannalParamInfo sChannalParamInfo;

// One group of a device's scope parameter catalogue.
class ChannalParamSetInfo
{
public:
    QList<ParamInfoServo> servoParams;
    QList<ParamInfoVFD> vfdParams;
    QList<ParamInfoPLC> plcParams;
};

} // namespace ZELStudio

Q_DECLARE_METATYPE(ZELStudio::ChannalParamInfo)

namespace TarselMonitor {

// The numeric data-type code of a channel (imported file channels use 9).
enum DataTypeEnum : int {
    DataTypeNone = 0,
    DataTypeFile = 9
};

// A channel as the project stores it: id, name, colour, data-type code and
// parameter record.
class ChannelRecord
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
    DataTypeEnum m_dataType = DataTypeNone;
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
    QMap<int, TarselMonitor::ChannelRecord> channels;
};

} // namespace ZELStudio
