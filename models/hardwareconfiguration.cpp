#include "hardwareconfiguration.h"

#include "devicelibraryroots.h"
#include "modelcontainer.h"
#include "modelstream.h"

namespace ZELStudio {

DeviceInfo::DeviceInfo()
    : image(defaultDeviceImage())
{
}

DeviceConnectInfo::ConnectMode connectModeFromTypes(const TypeNode& types)
{
    const auto settings =
        extendTypeCast<StructExtendType>(types.extendTypes.value(QStringLiteral("CommunicationSettingStruct")));
    if (!settings)
        return DeviceConnectInfo::Serial;
    for (const auto& member : settings->structValues) {
        if (!member || member->identifier != QLatin1String("CommunicationType"))
            continue;
        bool ok = false;
        const int mode = member->defaultValue.trimmed().toInt(&ok, 10);
        if (ok && mode == DeviceConnectInfo::Network)
            return DeviceConnectInfo::Network;
        return DeviceConnectInfo::Serial;
    }
    return DeviceConnectInfo::Serial;
}

Device::Device(const Device& other)
    : identification(other.identification)
    , info(other.info)
{
    connectors.reserve(other.connectors.size());
    for (const auto& connector : other.connectors)
        connectors.push_back(std::make_shared<Connector>(*connector));
    libraries.reserve(other.libraries.size());
    for (const auto& library : other.libraries)
        libraries.push_back(std::make_shared<LibraryInfo>(*library));
}

void Device::clearDevice()
{
    connectors.clear();
}

bool Device::addConnector(std::shared_ptr<Connector> connector)
{
    return ModelContainer::append(connectors, std::move(connector));
}

HardwareConfiguration::HardwareConfiguration(const HardwareConfiguration& other)
    : name(other.name)
    , typeNode(other.typeNode)
    , device(other.device)
    , devicePath(other.devicePath)
    , deviceCategory(other.deviceCategory)
    , deviceModel(other.deviceModel)
    , languageStrings(other.languageStrings)
{
    connectInfo.connectMode = other.connectInfo.connectMode;
    childConfigurations.reserve(other.childConfigurations.size());
    for (const auto& child : other.childConfigurations)
        childConfigurations.push_back(std::make_shared<HardwareConfiguration>(*child));
}

void HardwareConfiguration::clearHardwareConfiguration()
{
    device.clearDevice();
    typeNode.clearTypeNode();
}

void HardwareConfiguration::setEncrypt(bool encrypted)
{
    encrypt = encrypted;
}

void HardwareConfiguration::setConnectInfo(DeviceConnectInfo info)
{
    connectInfo.connectMode = info.connectMode;
}

QDataStream& operator<<(QDataStream& stream, const DeviceIdentification& i)
{
    return stream << i.type << i.id << i.version;
}

QDataStream& operator>>(QDataStream& stream, DeviceIdentification& i)
{
    return stream >> i.type >> i.id >> i.version;
}

QDataStream& operator<<(QDataStream& stream, const DeviceInfo& i)
{
    return stream << i.name << i.description << i.vendor << i.orderNumber << i.image << i.additionalFiles
                  << i.serialNumber;
}

QDataStream& operator>>(QDataStream& stream, DeviceInfo& i)
{
    return stream >> i.name >> i.description >> i.vendor >> i.orderNumber >> i.image >> i.additionalFiles
        >> i.serialNumber;
}

QDataStream& operator<<(QDataStream& stream, const Device& d)
{
    stream << d.identification << d.info;
    ModelStream::writeSequence(stream, d.connectors);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, Device& d)
{
    stream >> d.identification >> d.info;
    ModelStream::readSequence<Connector>(stream, d.connectors);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const HardwareConfiguration& c)
{
    stream << c.name << c.device << c.devicePath << c.encrypt;
    ModelStream::writeSequence(stream, c.childConfigurations);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, HardwareConfiguration& c)
{
    ModelStream::NestingGuard guard(stream);
    if (!guard.ok())
        return stream;
    QString folder;
    stream >> c.name >> c.device >> folder >> c.encrypt;
    if (folder.isEmpty() || DeviceLibraryRoots::contains(folder))
        c.devicePath = folder;
    else
        c.devicePath.clear();
    ModelStream::readSequence<HardwareConfiguration>(stream, c.childConfigurations);
    return stream;
}

} // namespace ZELStudio
