#pragma once

// The in-memory description of one device: what it is, how it presents
// itself, its connectors with their parameters, the data types those use,
// its texts and the devices attached below it.
//
// Copy construction is deep (a catalogue description placed into a project
// shares nothing with the catalogue); assignment copies member by member,
// so connectors, libraries and attached devices are shared afterwards.
//
// The stream form keeps only a device's instance data: name, device (with
// connectors), folder, protection flag and attached devices. Data types,
// texts and category come again from the installed description when a
// project is opened; the model read from the connected device is not kept
// and is read again at the next login.

#include "connector.h"
#include "extendtypes.h"
#include "languagestrings.h"

#include <QDataStream>
#include <QString>

#include <memory>
#include <vector>

namespace ZELStudio {

// The built-in picture (Base64 text of a PNG) of a device whose
// description names none.
const QString& defaultDeviceImage();

class DeviceIdentification
{
public:
    QString type;    // device type code as decimal text
    QString id;      // identifier of the description within its type
    QString version;
};

class DeviceInfo
{
public:
    DeviceInfo();

    QString name; // the model name shown to the user
    QString description;
    QString vendor;
    QString orderNumber;
    QString image; // Base64 text of a PNG picture
    AdditionalFiles additionalFiles;
    QString serialNumber;
};

// Connection settings of a device; held in memory only, never streamed.
class DeviceConnectInfo
{
public:
    enum ConnectMode : qint32 {
        Serial = 0,
        Network = 1,
    };

    ConnectMode connectMode = Serial;
    QString portName = QStringLiteral("COM1");
    QString baudRate = QStringLiteral("115200");
    QString dataBits = QStringLiteral("8");
    QString stopBits = QStringLiteral("1");
    QString parity = QStringLiteral("0");
    QString stationNumber = QStringLiteral("1");
    qint32 protocolType = 0;
    QString ipAddress;
    QString networkPort;
};

// The connection mode a description asks for through its types: the
// default of the "CommunicationType" member of the structure type
// "CommunicationSettingStruct", when that is 0 or 1; serial otherwise.
DeviceConnectInfo::ConnectMode connectModeFromTypes(const TypeNode& types);

class Device
{
public:
    Device() = default;
    // Deep: new connectors and libraries.
    Device(const Device& other);
    Device& operator=(const Device& other) = default;

    // Empties the connectors; identification, information and libraries stay.
    void clearDevice();
    bool addConnector(std::shared_ptr<Connector> connector);

    DeviceIdentification identification;
    DeviceInfo info;
    std::vector<std::shared_ptr<Connector>> connectors;
    // Libraries the device requires; not streamed.
    std::vector<std::shared_ptr<LibraryInfo>> libraries;
};

class HardwareConfiguration
{
public:
    HardwareConfiguration() = default;
    // Deep copy of the description. The export flag, the protection flag,
    // the axis index and every connection setting but the mode start at
    // their defaults, whatever the source held.
    HardwareConfiguration(const HardwareConfiguration& other);
    HardwareConfiguration& operator=(const HardwareConfiguration& other) = default;

    // Empties the connectors and the data types; everything else stays.
    void clearHardwareConfiguration();
    void setEncrypt(bool encrypted);
    // Takes only the connection mode of the given settings.
    void setConnectInfo(DeviceConnectInfo info);

    QString name;
    TypeNode typeNode;
    Device device;
    QString devicePath;
    QString deviceCategory;
    // The model text the connected device reported; copies carry it, the
    // stream does not.
    QString deviceModel;
    bool exportFlag = true;
    DeviceConnectInfo connectInfo;
    LanguageStrings languageStrings;
    bool encrypt = false;
    quint8 axisIndex = 0;
    std::vector<std::shared_ptr<HardwareConfiguration>> childConfigurations;
};

QDataStream& operator<<(QDataStream& stream, const DeviceIdentification& identification);
QDataStream& operator>>(QDataStream& stream, DeviceIdentification& identification);
QDataStream& operator<<(QDataStream& stream, const DeviceInfo& info);
QDataStream& operator>>(QDataStream& stream, DeviceInfo& info);
QDataStream& operator<<(QDataStream& stream, const Device& device);
QDataStream& operator>>(QDataStream& stream, Device& device);
// The folder read from a stream is kept only when it lies inside the
// device library (DeviceLibraryRoots); otherwise it is left empty.
QDataStream& operator<<(QDataStream& stream, const HardwareConfiguration& configuration);
QDataStream& operator>>(QDataStream& stream, HardwareConfiguration& configuration);

} // namespace ZELStudio
