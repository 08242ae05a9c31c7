#pragma once

// Records that travel through queued signals of the signal bus and the
// start-up, whose owning areas (parameter tables, text-command oscilloscope,
// oscilloscope library, drive scripts) build on them. They are declared here,
// under their final names, so that the bus can register them.

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace ZELStudio {

// One row of a drive's parameter table: 22 text fields, then extra fields.
struct ParameterTableInfo
{
    QString displayName;   // 0, row key on register drives
    QString description;   // 1
    QString value;         // 2, value text
    QString unit;          // 3
    QString address;       // 4, register address, decimal
    QString sign;          // 5, "UN_SIGN" marks an unsigned value
    QString decimalPoint;  // 6, number of decimals
    QString maxValue;      // 7
    QString minValue;      // 8
    QString defaultValue;  // 9
    QString access;        // 10, "RW" marks a writable parameter
    QString runSet;        // 11
    QString dataLength;    // 12, bytes
    QString accessLevel;   // 13
    QString activeType;    // 14
    QString dataType;      // 15
    QString axisNumber;    // 16
    QString asciiName;     // 17, row key on serial-command drives
    QString busObject;     // 18, CANopen/EtherCAT object
    QString failReason;    // 19, reason of a failed transfer
    QString reserved;      // 20
    QString failUnitId;    // 21, unit id of a failed transfer, decimal
    QMap<QString, QString> extraFields;
};
typedef ParameterTableInfo SParameterTableInfo;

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
