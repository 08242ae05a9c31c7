#include "store/zelparsermanager.h"

#include "hardwareconfiguration.h"
#include "extendtypes.h"
#include "zelconfig.h"

namespace ZELStudio {

namespace {

void collectSectionParameters(const std::shared_ptr<ParameterSection>& section,
                              std::vector<std::shared_ptr<Parameter>>& out)
{
    if (!section)
        return;
    for (const auto& parameter : section->parameters)
        out.push_back(parameter);
    for (const auto& child : section->sections)
        collectSectionParameters(child, out);
}

// The first value element of the first parameter so named, or null.
ParameterValueElement* findValueElement(const std::vector<std::shared_ptr<Parameter>>& parameters,
                                        const QString& parameterName, const QString& identifier)
{
    for (const auto& parameter : parameters) {
        if (!parameter || parameter->name.compare(parameterName, Qt::CaseInsensitive) != 0)
            continue;
        for (auto& element : parameter->valueElements) {
            if (element.identifier.compare(identifier, Qt::CaseInsensitive) == 0)
                return &element;
        }
        return nullptr;
    }
    return nullptr;
}

// A decimal text as the link record takes it: anything that does not read
// as a number gives 0.
uint32_t decimalOrZero(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

ZELParserManager::ZELParserManager() = default;
ZELParserManager::~ZELParserManager() = default;

void ZELParserManager::addMainConfiguration(std::shared_ptr<HardwareConfiguration> description)
{
    if (!description)
        return;
    for (auto& held : m_mainConfigurations) {
        if (held->name.compare(description->name, Qt::CaseInsensitive) == 0) {
            held = std::move(description);
            return;
        }
    }
    m_mainConfigurations.push_back(std::move(description));
}

void ZELParserManager::clearProject()
{
    m_mainConfigurations.clear();
}

QStringList ZELParserManager::getDevicesList() const
{
    QStringList names;
    for (const auto& held : m_mainConfigurations)
        names << held->name;
    return names;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::getMainConfiguration(const QString& deviceName) const
{
    for (const auto& held : m_mainConfigurations) {
        if (held->name.compare(deviceName, Qt::CaseInsensitive) == 0)
            return held;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Parameter>>
ZELParserManager::getParameters(std::shared_ptr<HardwareConfiguration> description) const
{
    std::vector<std::shared_ptr<Parameter>> parameters;
    if (!description)
        return parameters;
    for (const auto& connector : description->device.connectors) {
        if (!connector)
            continue;
        for (const auto& parameter : connector->hostParameterSet.parameters)
            parameters.push_back(parameter);
        for (const auto& section : connector->hostParameterSet.sections)
            collectSectionParameters(section, parameters);
    }
    return parameters;
}

QString ZELParserManager::getIdentifierValue(std::shared_ptr<HardwareConfiguration> description,
                                             const QString& /*section*/, const QString& parameterName,
                                             const QString& identifier) const
{
    const ParameterValueElement* element = findValueElement(getParameters(description), parameterName, identifier);
    return element ? element->value : QString();
}

bool ZELParserManager::modifyIdentifierValue(std::shared_ptr<HardwareConfiguration> description,
                                             const QString& /*section*/, const QString& parameterName,
                                             const QString& identifier, const QString& value)
{
    ParameterValueElement* element = findValueElement(getParameters(description), parameterName, identifier);
    if (!element)
        return false;
    element->value = value;
    return true;
}

QMap<QString, QString> ZELParserManager::getConnectorInterfaceByRole(std::shared_ptr<HardwareConfiguration> description,
                                                                     const QString& role) const
{
    QMap<QString, QString> interfaces;
    if (!description)
        return interfaces;
    for (const auto& connector : description->device.connectors) {
        if (!connector)
            continue;
        const QString connectorRole = connector->role.isEmpty() ? QStringLiteral("parent") : connector->role;
        if (connectorRole.compare(role, Qt::CaseInsensitive) == 0)
            interfaces.insert(connector->connectorInterface.toUpper(), connector->moduleType);
    }
    return interfaces;
}

QVector<EnumValueDesc> ZELParserManager::getEnumBaseProp(std::shared_ptr<HardwareConfiguration> description,
                                                         const QString& typeName) const
{
    QVector<EnumValueDesc> options;
    if (!description)
        return options;
    const auto enumType = extendTypeCast<EnumExtendType>(description->typeNode.extendTypes.value(typeName));
    if (!enumType)
        return options;
    for (const auto& value : enumType->enumValues) {
        if (!value)
            continue;
        EnumValueDesc option(*value);
        option.visibleName = getLanguageString(description, value->identifier, value->visibleName);
        options.append(option);
    }
    return options;
}

QString ZELParserManager::getLanguageString(std::shared_ptr<HardwareConfiguration> description, const QString& id,
                                            const QString& fallback) const
{
    if (!description || id.isEmpty())
        return fallback;
    const int colon = id.indexOf(QLatin1Char(':'));
    const QString identifier = colon >= 0 ? id.mid(colon + 1) : id;
    const int language = ZELConfig::getLanguageType() == 0 ? 1 : 0;
    const auto& languages = description->languageStrings.languages;
    const auto table = languages.find(language);
    if (table == languages.end())
        return fallback;
    const auto text = table->second.find(identifier);
    return text == table->second.end() ? fallback : text->second;
}

TarselMonitor::DeviceBase::DeviceBaseInfo ZELParserManager::getDeviceLinkInfo(const QString& deviceName)
{
    using TarselMonitor::DeviceBase;
    DeviceBase::DeviceBaseInfo info;
    info.deviceName = deviceName.toUtf8().toStdString();

    const std::shared_ptr<HardwareConfiguration> description = getMainConfiguration(deviceName);
    if (!description)
        return info;

    const QString set = QStringLiteral("CommunicationSettingParameter");
    auto valueOf = [&](const char* identifier) {
        return getIdentifierValue(description, QString(), set, QString::fromLatin1(identifier));
    };

    info.baudRate = decimalOrZero(valueOf("Baudrate"));
    info.parity = decimalOrZero(valueOf("Parity"));
    info.dataBits = decimalOrZero(valueOf("DataBits"));
    info.stopBits = decimalOrZero(valueOf("StopBits"));
    info.portName = (QStringLiteral("COM") + valueOf("ComPort")).toUtf8().toStdString();

    // The station text of the connection settings is the one the device
    // keeps; a value from the parameters replaces it first.
    const QString station = valueOf("SlaveStationNumber");
    if (!station.isEmpty())
        description->connectInfo.stationNumber = station;
    info.slaveAddress = static_cast<uint8_t>(decimalOrZero(description->connectInfo.stationNumber) & 0xFFu);

    switch (decimalOrZero(valueOf("CommunicationType"))) {
    case 0:
        info.linkType = DeviceBase::LINK_UART;
        info.uartMark.deviceType = DeviceBase::MODEL_SERVO;
        info.protocolType = DeviceBase::MODBUS_RTU;
        break;
    case 1:
        info.linkType = DeviceBase::LINK_LAN;
        info.lanMark.deviceType = DeviceBase::MODEL_SERVO;
        info.protocolType = DeviceBase::MODBUS_ASCII;
        break;
    default:
        // No link kind of the record fits any other value: the device
        // stays unconfigured rather than carrying a kind nobody handles.
        info.linkType = DeviceBase::LINK_NONE;
        break;
    }

    info.ipAddress = valueOf("IpAddr").toUtf8().toStdString();
    const uint32_t port = decimalOrZero(valueOf("Port"));
    info.lanPort = port;
    info.udapTcpPort = port;
    return info;
}

} // namespace ZELStudio
