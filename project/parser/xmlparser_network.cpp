// The hardware below a controller in a PLCopen XML project: its own
// station, its buses with master and slave stations, its expansion modules
// and its axis pool, each station written as a "Device" of its own.

#include "parser/xmldom.h"
#include "parser/xmlparser.h"
#include "xmlbounds.h"

namespace ZELStudio {

using namespace XmlDom;

namespace {

const QString kAxisPool = QStringLiteral("SoftMotion General Axis Pool");

QDomElement appendPlainData(QDomDocument& doc, QDomElement& parent, const char* name, bool discard = true)
{
    QDomElement data = append(doc, parent, QStringLiteral("data"));
    data.setAttribute(QStringLiteral("name"), QLatin1String(name));
    if (discard)
        data.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("discard"));
    return data;
}

bool nameIs(const XmlElement& element, const char* name)
{
    return element.attribute(QStringLiteral("name")).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The key of a configuration name: the part after the first ":" up to its
// first "_", or the whole name when it has no ":".
QString keyOf(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return name;
    return parts.at(1).split(QLatin1Char('_')).first();
}

bool isNetworkName(const QString& name, const Configuration& configuration)
{
    return name.contains(QLatin1Char(':')) && configuration.busProtocolNames.count(keyOf(name).toLower()) > 0;
}

bool hasConfigurationBelow(const QDomElement& element)
{
    return !element.elementsByTagName(QStringLiteral("configuration")).isEmpty();
}

} // namespace

// ---------------------------------------------------------------- writers

bool XmlParser::saveNetWorkConfigurationParameter(QDomDocument& doc, QDomElement& parent,
                                                  std::shared_ptr<Parameter> parameter)
{
    if (!parameter)
        return true;
    QDomElement element = append(doc, parent, QStringLiteral("Parameter"));
    element.setAttribute(QStringLiteral("ParameterId"), parameter->parameterId);
    element.setAttribute(QStringLiteral("type"), parameter->type);
    appendText(doc, element, QStringLiteral("Name"), parameter->name);
    if (!parameter->description.isEmpty())
        appendText(doc, element, QStringLiteral("Description"), parameter->description);
    const Default& defaults = parameter->defaultValue;
    if (!defaults.value.isEmpty() || !defaults.elements.empty()) {
        QDomElement defaultElement = append(doc, element, QStringLiteral("Default"));
        for (const Element& entry : defaults.elements) {
            QDomElement entryElement = appendText(doc, defaultElement, QStringLiteral("Element"), entry.value);
            entryElement.setAttribute(QStringLiteral("name"), entry.name);
            entryElement.setAttribute(QStringLiteral("desc"), entry.description);
        }
        if (!defaults.value.isEmpty())
            defaultElement.appendChild(doc.createTextNode(defaults.value));
    }
    QDomElement attributes = append(doc, element, QStringLiteral("Attributes"));
    if (!parameter->attributes.channel.isEmpty())
        attributes.setAttribute(QStringLiteral("channel"), parameter->attributes.channel);
    if (!parameter->attributes.download.isEmpty())
        attributes.setAttribute(QStringLiteral("download"), parameter->attributes.download);
    if (!parameter->addressOffset.isEmpty()) {
        QDomElement custom = append(doc, element, QStringLiteral("Custom"));
        QDomElement address = append(doc, custom, QStringLiteral("Address"));
        address.setAttribute(QStringLiteral("offset"), parameter->addressOffset);
    }
    saveParameterElementValue(doc, element, parameter);
    return true;
}

bool XmlParser::saveNetWorkConfigurationParameterSection(QDomDocument& doc, QDomElement& parent,
                                                         std::shared_ptr<ParameterSection> section)
{
    if (!section)
        return true;
    QDomElement element = append(doc, parent, QStringLiteral("ParameterSection"));
    appendText(doc, element, QStringLiteral("Name"), section->name);
    for (const auto& parameter : section->parameters)
        saveNetWorkConfigurationParameter(doc, element, parameter);
    for (const auto& sub : section->sections)
        saveNetWorkConfigurationParameterSection(doc, element, sub);
    return true;
}

bool XmlParser::saveNetWorkStationInfo(QDomDocument& doc, QDomElement& parent,
                                       std::shared_ptr<HardwareConfiguration> station)
{
    if (!station)
        return true;
    const Device& device = station->device;
    QDomElement deviceElement = append(doc, parent, QStringLiteral("Device"));
    QDomElement deviceType = append(doc, deviceElement, QStringLiteral("DeviceType"));

    QDomElement identification = append(doc, deviceType, QStringLiteral("DeviceIdentification"));
    appendText(doc, identification, QStringLiteral("Type"), device.identification.type);
    appendText(doc, identification, QStringLiteral("Id"), device.identification.id);
    appendText(doc, identification, QStringLiteral("Version"), device.identification.version);

    const DeviceInfo& info = device.info;
    QDomElement infoElement = append(doc, deviceType, QStringLiteral("DeviceInfo"));
    appendText(doc, infoElement, QStringLiteral("Name"), info.name);
    appendText(doc, infoElement, QStringLiteral("Description"), info.description);
    appendText(doc, infoElement, QStringLiteral("Vendor"), info.vendor);
    if (!info.orderNumber.isEmpty())
        appendText(doc, infoElement, QStringLiteral("OrderNumber"), info.orderNumber);
    appendText(doc, infoElement, QStringLiteral("Image"), info.image);
    QDomElement files = append(doc, infoElement, QStringLiteral("AdditionalFiles"));
    for (const QString& file : info.additionalFiles.files)
        appendText(doc, files, QStringLiteral("File"), file);
    if (!info.serialNumber.isEmpty())
        appendText(doc, infoElement, QStringLiteral("SerialNumber"), info.serialNumber);

    for (const auto& connector : device.connectors) {
        if (!connector)
            continue;
        QDomElement element = append(doc, deviceType, QStringLiteral("Connector"));
        element.setAttribute(QStringLiteral("moduleType"), connector->moduleType);
        element.setAttribute(QStringLiteral("interface"), connector->connectorInterface);
        element.setAttribute(QStringLiteral("role"), connector->role);
        if (!connector->strexplicit.isEmpty())
            element.setAttribute(QStringLiteral("explicit"), connector->strexplicit);
        if (!connector->interfaceName.isEmpty())
            appendText(doc, element, QStringLiteral("InterfaceName"), connector->interfaceName);
        QDomElement host = doc.createElement(QStringLiteral("HostParameterSet"));
        for (const auto& parameter : connector->hostParameterSet.parameters)
            saveNetWorkConfigurationParameter(doc, host, parameter);
        for (const auto& section : connector->hostParameterSet.sections)
            saveNetWorkConfigurationParameterSection(doc, host, section);
        if (host.hasChildNodes())
            element.appendChild(host);
    }
    return true;
}

bool XmlParser::saveMasterStation(QDomDocument& doc, QDomElement& parent,
                                  std::shared_ptr<HardwareConfiguration> station)
{
    QDomElement data = appendPlainData(doc, parent, "Device");
    saveNetWorkStationInfo(doc, data, station);
    return true;
}

bool XmlParser::saveSlaveStation(QDomDocument& doc, QDomElement& parent,
                                 const std::vector<std::shared_ptr<HardwareConfiguration>>& stations)
{
    QDomElement data = appendPlainData(doc, parent, "configurations");
    QDomElement configurations = append(doc, data, QStringLiteral("configurations"));
    for (const auto& station : stations) {
        if (!station || !station->exportFlag)
            continue;
        QDomElement configuration = append(doc, configurations, QStringLiteral("configuration"));
        configuration.setAttribute(QStringLiteral("name"), station->name);
        QDomElement addData = append(doc, configuration, QStringLiteral("addData"));
        QDomElement device = appendPlainData(doc, addData, "Device", false);
        saveNetWorkStationInfo(doc, device, station);
        if (!station->childConfigurations.empty())
            saveSlaveStation(doc, addData, station->childConfigurations);
    }
    return true;
}

namespace {

void saveNetworks(XmlParser& parser, QDomDocument& doc, QDomElement& parent,
                  const std::vector<std::shared_ptr<NetWorkConfiguration>>& networks)
{
    for (const auto& network : networks) {
        if (!network || !network->exportFlag)
            continue;
        const QString master = network->hardwareConfiguration ? network->hardwareConfiguration->name : QString();
        QDomElement configuration = append(doc, parent, QStringLiteral("configuration"));
        configuration.setAttribute(QStringLiteral("name"),
                                   QStringLiteral("%1:%2_%3").arg(master, network->protocolName, network->role));
        QDomElement addData = append(doc, configuration, QStringLiteral("addData"));
        parser.saveMasterStation(doc, addData, network->hardwareConfiguration);
        parser.saveSlaveStation(doc, addData, network->slaveStations);
    }
}

} // namespace

bool XmlParser::saveNetConfiguration(QDomDocument& doc, QDomElement& parent,
                                     std::shared_ptr<Configuration> configuration)
{
    if (configuration)
        saveNetworks(*this, doc, parent, configuration->netWorkConfigurations);
    return true;
}

bool XmlParser::saveBusConfiguration(QDomDocument& doc, QDomElement& parent,
                                     std::shared_ptr<OutwardExpansionConfiguration> module)
{
    if (module)
        saveNetworks(*this, doc, parent, module->netWorkConfigurations);
    return true;
}

bool XmlParser::saveOutreachConfiguration(QDomDocument& doc, QDomElement& parent,
                                          std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return true;
    for (const auto& module : configuration->childConfigurations) {
        if (!module || !module->hardwareConfiguration || !module->hardwareConfiguration->exportFlag)
            continue;
        QDomElement element = append(doc, parent, QStringLiteral("configuration"));
        element.setAttribute(QStringLiteral("name"), module->hardwareConfiguration->name);
        QDomElement addData = append(doc, element, QStringLiteral("addData"));
        QDomElement device = appendPlainData(doc, addData, "Device");
        saveNetWorkStationInfo(doc, device, module->hardwareConfiguration);
        QDomElement data = doc.createElement(QStringLiteral("data"));
        data.setAttribute(QStringLiteral("name"), QStringLiteral("configurations"));
        data.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("discard"));
        QDomElement configurations = append(doc, data, QStringLiteral("configurations"));
        saveBusConfiguration(doc, configurations, module);
        if (configurations.hasChildNodes())
            addData.appendChild(data);
    }
    return true;
}

bool XmlParser::saveAxisPool(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return true;
    QDomElement pool = doc.createElement(QStringLiteral("configuration"));
    pool.setAttribute(QStringLiteral("name"), kAxisPool);
    QDomElement addData = append(doc, pool, QStringLiteral("addData"));
    saveSlaveStation(doc, addData, configuration->axes);
    if (hasConfigurationBelow(addData))
        parent.appendChild(pool);
    return true;
}

bool XmlParser::saveMasterConfiguration(QDomDocument& doc, QDomElement& parent,
                                        std::shared_ptr<Configuration> configuration)
{
    QDomElement data = appendPlainData(doc, parent, "Device");
    if (configuration)
        saveNetWorkStationInfo(doc, data, configuration->hardwareConfiguration);
    return true;
}

bool XmlParser::saveChildConfiguration(QDomDocument& doc, QDomElement& parent,
                                       std::shared_ptr<Configuration> configuration)
{
    QDomElement data = appendPlainData(doc, parent, "configurations");
    QDomElement configurations = append(doc, data, QStringLiteral("configurations"));
    saveNetConfiguration(doc, configurations, configuration);
    saveOutreachConfiguration(doc, configurations, configuration);
    saveAxisPool(doc, configurations, configuration);
    return true;
}

// ---------------------------------------------------------------- readers

std::shared_ptr<HardwareConfiguration> XmlParser::parseConfigurationNode(const XmlElement& configurationElement)
{
    const XmlElement addData = configurationElement.firstChildElement(QStringLiteral("addData"));
    if (addData.isNull())
        return nullptr;
    auto station = std::make_shared<HardwareConfiguration>();
    for (XmlElement data = addData.firstChildElement(); !data.isNull(); data = data.nextSiblingElement()) {
        if (!tagIs(data, "data"))
            continue;
        if (nameIs(data, "Device")) {
            if (data.firstChildElement(QStringLiteral("Device")).isNull())
                return nullptr;
            station->name = configurationElement.attribute(QStringLiteral("name"));
            parseDeviceDescription(data, station);
        } else if (nameIs(data, "configurations")) {
            const XmlElement list = data.firstChildElement(QStringLiteral("configurations"));
            for (XmlElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
                if (!tagIs(child, "configuration"))
                    continue;
                if (auto sub = parseConfigurationNode(child))
                    station->childConfigurations.push_back(sub);
            }
        }
    }
    return station->name.isEmpty() ? nullptr : station;
}

bool XmlParser::parseSlaveStation(const XmlElement& configurationElement,
                                  std::vector<std::shared_ptr<HardwareConfiguration>>& stations)
{
    const XmlElement addData = configurationElement.firstChildElement(QStringLiteral("addData"));
    for (XmlElement data = addData.firstChildElement(); !data.isNull(); data = data.nextSiblingElement()) {
        if (!tagIs(data, "data") || !nameIs(data, "configurations"))
            continue;
        const XmlElement list = data.firstChildElement(QStringLiteral("configurations"));
        for (XmlElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (!tagIs(child, "configuration"))
                continue;
            if (auto station = parseConfigurationNode(child))
                stations.push_back(station);
        }
        break;
    }
    return true;
}

bool XmlParser::parseMasterStation(const XmlElement& configurationElement,
                                   std::shared_ptr<NetWorkConfiguration> network)
{
    const QString name = configurationElement.attribute(QStringLiteral("name"));
    QString masterName = name;
    const QStringList parts = name.split(QLatin1Char(':'));
    if (parts.size() >= 2) {
        masterName = parts.at(0);
        const QStringList rest = parts.at(1).split(QLatin1Char('_'));
        if (rest.size() >= 2) {
            network->protocolName = rest.at(0);
            network->role = rest.at(1);
        }
    }
    auto master = std::make_shared<HardwareConfiguration>();
    master->name = masterName;
    const XmlElement device = firstDescendant(configurationElement, QStringLiteral("Device"));
    if (!device.isNull())
        parseDeviceDescription(device.parentNode(), master);
    network->hardwareConfiguration = master;
    return true;
}

bool XmlParser::parseBusConfiguration(const XmlElement& configurationElement,
                                      std::shared_ptr<Configuration> configuration,
                                      std::shared_ptr<OutwardExpansionConfiguration> module)
{
    const XmlElement addData = configurationElement.firstChildElement(QStringLiteral("addData"));
    for (XmlElement data = addData.firstChildElement(); !data.isNull(); data = data.nextSiblingElement()) {
        if (!tagIs(data, "data") || !nameIs(data, "configurations"))
            continue;
        const XmlElement list = data.firstChildElement(QStringLiteral("configurations"));
        for (XmlElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (!tagIs(child, "configuration")
                || !isNetworkName(child.attribute(QStringLiteral("name")), *configuration))
                continue;
            auto network = std::make_shared<NetWorkConfiguration>();
            parseMasterStation(child, network);
            parseSlaveStation(child, network->slaveStations);
            module->netWorkConfigurations.push_back(network);
        }
    }
    return true;
}

bool XmlParser::parseNetWorkConfiguration(const XmlElement& holder, std::shared_ptr<Configuration> configuration)
{
    const XmlElement addData = holder.firstChildElement(QStringLiteral("addData"));
    if (!configuration || addData.isNull() || !addData.hasChildNodes())
        return false;
    for (XmlElement data = addData.firstChildElement(); !data.isNull(); data = data.nextSiblingElement()) {
        if (!tagIs(data, "data"))
            continue;
        if (nameIs(data, "Device")) {
            if (!data.firstChildElement(QStringLiteral("Device")).isNull())
                parseDeviceDescription(data, configuration->hardwareConfiguration);
            continue;
        }
        if (!nameIs(data, "configurations"))
            continue;
        const XmlElement list = data.firstChildElement(QStringLiteral("configurations"));
        for (XmlElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (!tagIs(child, "configuration"))
                continue;
            const QString name = child.attribute(QStringLiteral("name"));
            const QString key = keyOf(name);
            if (configuration->busProtocolNames.count(key.toLower()) > 0) {
                if (!name.contains(QLatin1Char(':')))
                    continue;
                auto network = std::make_shared<NetWorkConfiguration>();
                parseMasterStation(child, network);
                parseSlaveStation(child, network->slaveStations);
                configuration->netWorkConfigurations.push_back(network);
            } else if (key.compare(kAxisPool, Qt::CaseInsensitive) == 0) {
                std::vector<std::shared_ptr<HardwareConfiguration>> axes;
                parseSlaveStation(child, axes);
                configuration->axes = axes;
            } else {
                auto module = std::make_shared<OutwardExpansionConfiguration>();
                module->hardwareConfiguration = std::make_shared<HardwareConfiguration>();
                module->hardwareConfiguration->name = name;
                const XmlElement device = firstDescendant(child, QStringLiteral("Device"));
                if (!device.isNull())
                    parseDeviceDescription(device.parentNode(), module->hardwareConfiguration);
                parseBusConfiguration(child, configuration, module);
                configuration->addChildConfiguration(module);
            }
        }
    }
    return true;
}

} // namespace ZELStudio
