#pragma once

// Records that travel through queued signals of the signal bus and the
// start-up, whose owning areas (parameter tables, text-command oscilloscope,
// oscilloscope library, drive scripts) build on them. They are declared here,
// under their final names, so that the bus can register them.

#include <QDataStream>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace ZELStudio {

// One row of a drive's parameter table: 22 cell texts, then the members
// that the stream form carries, by key, with the name of their value type.
// Numbers are text as the table shows them (decimal, or "0x" hexadecimal).
struct ParameterTableInfo
{
    QString displayName;     // 0, row key on register drives
    QString description;     // 1
    QString value;           // 2, value text; may carry "[option text]"
    QString unit;            // 3
    QString address;         // 4, register address, decimal
    QString sign;            // 5, "UN_SIGN" marks an unsigned value
    QString decimalPoint;    // 6, number of decimals
    QString maxValue;        // 7
    QString minValue;        // 8
    QString defaultValue;    // 9
    QString readOnly;        // 10, "RW" editable, empty: a command row
    QString runSet;          // 11
    QString dataLength;      // 12, bytes on the drive
    QString accessLevel;     // 13
    QString activeType;      // 14
    QString dataType;        // 15
    QString axisNum;         // 16, zero-based axis
    QString asciiName;       // 17, row key on text-command drives
    QString canopenEthercat; // 18, CANopen/EtherCAT object
    QString errorMessage;    // 19, why the last transfer failed
    QString pageName;        // 20, caption of the page showing the row
    QString unitId;          // 21, station of the row's requests, decimal
    QMap<QString, QString> fieldTypes{{QStringLiteral("address"), QStringLiteral("STRING")},
                                      {QStringLiteral("axisNum"), QStringLiteral("STRING")}};
};
typedef ParameterTableInfo SParameterTableInfo;

// The stream form of a row: the number of carried members, then per member
// in key order its key, its type name ("STRING" or "INT") and its value.
// Only "address" and "axisNum" are carried; a stored member of another
// type, or an unknown key, is skipped by its type.
QDataStream& operator<<(QDataStream& stream, const ParameterTableInfo& info);
QDataStream& operator>>(QDataStream& stream, ParameterTableInfo& info);

// One recorder channel of the text-command oscilloscope.
struct OSCChannelInfo
{
    QString name;
    QString dataType = QStringLiteral("INT16");
    int byteLength = 2;    // bytes of one sample: 2, 4 or 8
    bool isSigned = true;
    double scale = 1.0;    // raw value / scale = shown value
    int decimals = 3;      // digits after the point of a scaled value
};

// The oscilloscope set-up a drive script hands to the trace view.
struct OscParameterConfig
{
    QString samplingFrequency;
    QString samplingPoints;     // non-zero: triggered sampling; zero: continuous
    QStringList channels;       // parameter names, one channel each
    QString triggerObject;
    QString triggerValue;
    QString reservedPoints;
    QString triggerCondition;
    bool configured = false;    // the script has set a configuration
};

} // namespace ZELStudio

namespace TarselMonitor {

// A device as the oscilloscope library describes it to its windows.
struct DeviceProperty
{
    QString deviceName;
    QString deviceModel;
    QVariantMap properties;
};
typedef DeviceProperty SDeviceProperty;

} // namespace TarselMonitor

Q_DECLARE_METATYPE(ZELStudio::ParameterTableInfo)
Q_DECLARE_METATYPE(ZELStudio::OSCChannelInfo)
Q_DECLARE_METATYPE(ZELStudio::OscParameterConfig)
Q_DECLARE_METATYPE(TarselMonitor::DeviceProperty)
