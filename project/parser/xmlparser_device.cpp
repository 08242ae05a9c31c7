// Device description files: strings, identification, information, required
// libraries and connectors, read and written.

#include "parser/xmldom.h"
#include "parser/xmlparser.h"

#include "log.h"
#include "xmlbounds.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <QCoreApplication>

namespace ZELStudio {

using XmlDom::firstDescendant;

namespace {

bool tagIs(const XmlElement& element, const char* tag)
{
    return element.tagName().compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

// Replaces target with the text of the named first child, when there is one.
void takeChildText(const XmlElement& parent, const char* tag, QString& target)
{
    const XmlElement child = parent.firstChildElement(QLatin1String(tag));
    if (!child.isNull())
        target = child.fullText();
}

QDomElement appendTextElement(QDomDocument& doc, QDomElement& parent, const QString& tag, const QString& text)
{
    QDomElement element = doc.createElement(tag);
    element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
    return element;
}

} // namespace

// ---------------------------------------------------------------- readers

bool XmlParser::parseLanguageStrings(const XmlElement& root, std::shared_ptr<HardwareConfiguration> description)
{
    const XmlElement strings = root.firstChildElement(QStringLiteral("Strings"));
    if (strings.isNull() || !description)
        return false;
    for (XmlElement language = strings.firstChildElement(); !language.isNull();
         language = language.nextSiblingElement()) {
        if (!tagIs(language, "Language"))
            continue;
        const int key =
            language.attribute(QStringLiteral("lang")).compare(QLatin1String("zh-chs"), Qt::CaseInsensitive) == 0 ? 0
                                                                                                                   : 1;
        std::map<QString, QString> texts;
        for (XmlElement text = language.firstChildElement(); !text.isNull(); text = text.nextSiblingElement()) {
            const QString identifier = text.attribute(QStringLiteral("identifier"));
            if (!tagIs(text, "String") || identifier.isEmpty())
                continue;
            texts[identifier] = text.fullText();
        }
        description->languageStrings.insertLanguageType(key, texts);
    }
    return true;
}

bool XmlParser::parseDeviceDescription(const XmlElement& container,
                                       std::shared_ptr<HardwareConfiguration> description)
{
    const XmlElement deviceElement = firstDescendant(container, QStringLiteral("Device"));
    if (deviceElement.isNull() || !description)
        return false;

    Device device;
    parseDeviceIdentification(deviceElement, device);
    parseDeviceInfo(deviceElement, device);
    parseRequiredLibraries(deviceElement, device);

    for (const XmlElement& connectorElement : XmlBounds::everyBelow(deviceElement, QStringLiteral("Connector"))) {
        auto connector = std::make_shared<Connector>();
        parseConnector(connectorElement, connector, description->typeNode);
        device.addConnector(connector);
    }

    description->device = device;
    return true;
}

bool XmlParser::parseDeviceIdentification(const XmlElement& deviceElement, Device& device)
{
    const XmlElement identification = firstDescendant(deviceElement, QStringLiteral("DeviceIdentification"));
    if (identification.isNull())
        return false;
    takeChildText(identification, "Type", device.identification.type);
    takeChildText(identification, "Id", device.identification.id);
    takeChildText(identification, "Version", device.identification.version);
    return true;
}

bool XmlParser::parseDeviceInfo(const XmlElement& deviceElement, Device& device)
{
    const XmlElement info = firstDescendant(deviceElement, QStringLiteral("DeviceInfo"));
    if (info.isNull())
        return false;
    takeChildText(info, "Name", device.info.name);
    takeChildText(info, "Description", device.info.description);
    takeChildText(info, "Vendor", device.info.vendor);
    takeChildText(info, "OrderNumber", device.info.orderNumber);
    takeChildText(info, "SerialNumber", device.info.serialNumber);

    const XmlElement image = info.firstChildElement(QStringLiteral("Image"));
    if (!image.isNull())
        device.info.image = resolveImage(image.text(), device.info.image);

    if (!info.firstChildElement(QStringLiteral("AdditionalFiles")).isNull()) {
        device.info.additionalFiles.clearTypeNode();
        for (const XmlElement& file : XmlBounds::everyBelow(deviceElement, QStringLiteral("File")))
            device.info.additionalFiles.addFile(file.text());
    }
    return true;
}

// An image text names a picture file beside the description, or is the
// picture itself in Base64. Only a relative name that stays inside the
// description's folder is read as a file: a description must not make the
// program read files elsewhere.
QString XmlParser::resolveImage(const QString& imageText, const QString& currentImage) const
{
    if (imageText.isEmpty())
        return QString();
    if (m_directory.isEmpty() || QDir::isAbsolutePath(imageText))
        return imageText;
    // In an imported project document only a bare file name is looked up:
    // no folders, no drive letters. (A Base64 picture holds "/" and so is
    // never taken for a name there.)
    if (m_bareImageNamesOnly
        && (imageText.contains(QLatin1Char('/')) || imageText.contains(QLatin1Char('\\'))
            || imageText.contains(QLatin1Char(':')) || imageText == QLatin1String(".")
            || imageText == QLatin1String("..")))
        return imageText;

    const QFileInfo candidate(m_directory + QLatin1Char('/') + imageText);
    if (!candidate.exists() || !candidate.isFile())
        return imageText;
    if (candidate.size() > MaxImageFileBytes) {
        ZELLogger::writeLogInfo(
            2,
            QCoreApplication::translate("ZELStudio::XmlParser", "Picture file too large, not read: %1")
                .arg(candidate.filePath()),
            false);
        return currentImage;
    }
    const QString folder = QFileInfo(m_directory).canonicalFilePath();
    const QString file = candidate.canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty() || !file.startsWith(folder + QLatin1Char('/')))
        return imageText;

    const QString encoded = png2Base64(file);
    return encoded.isEmpty() ? currentImage : encoded;
}

bool XmlParser::parseRequiredLibraries(const XmlElement& deviceElement, Device& device)
{
    const XmlElement driverInfo = deviceElement.firstChildElement(QStringLiteral("DriverInfo"));
    if (driverInfo.isNull())
        return false;
    for (XmlElement lib = driverInfo.firstChildElement(); !lib.isNull(); lib = lib.nextSiblingElement()) {
        if (!tagIs(lib, "RequiredLib"))
            continue;
        auto library = std::make_shared<LibraryInfo>();
        library->vendor = lib.attribute(QStringLiteral("vendor"));
        library->name = lib.attribute(QStringLiteral("libname"));
        library->version = lib.attribute(QStringLiteral("version"));
        library->namespaceName = lib.attribute(QStringLiteral("placeholderlib"));
        if (library->vendor.isEmpty() || library->name.isEmpty() || library->version.isEmpty())
            continue;
        device.libraries.push_back(library);
    }
    return true;
}

bool XmlParser::parseConnector(const XmlElement& connectorElement, std::shared_ptr<Connector> connector,
                               const TypeNode& typeNode)
{
    connector->moduleType = connectorElement.attribute(QStringLiteral("moduleType"));
    connector->connectorInterface = connectorElement.attribute(QStringLiteral("interface"));
    connector->role = connectorElement.attribute(QStringLiteral("role"));
    connector->strexplicit = connectorElement.attribute(QStringLiteral("explicit"));

    const XmlElement host = connectorElement.firstChildElement(QStringLiteral("HostParameterSet"));
    if (!host.isNull())
        parseHostParameterSet(host, connector, typeNode);

    takeChildText(connectorElement, "InterfaceName", connector->interfaceName);

    const XmlElement slot = connectorElement.firstChildElement(QStringLiteral("Slot"));
    if (!slot.isNull()) {
        takeChildText(slot, "SlotName", connector->slotData->slotName);
        const XmlElement identification = slot.firstChildElement(QStringLiteral("DefaultModule"))
                                               .firstChildElement(QStringLiteral("DeviceIdentification"));
        if (!identification.isNull()) {
            connector->slotData->type = identification.attribute(QStringLiteral("deviceType"));
            connector->slotData->id = identification.attribute(QStringLiteral("deviceId"));
            connector->slotData->version = identification.attribute(QStringLiteral("version"));
        }
    }
    return true;
}

// ---------------------------------------------------------------- writers

bool XmlParser::saveLanguageStrings(QDomDocument& doc, QDomElement& parent, const LanguageStrings& strings)
{
    QDomElement stringsElement = doc.createElement(QStringLiteral("Strings"));
    stringsElement.setAttribute(QStringLiteral("namespace"), QStringLiteral("local"));
    for (const auto& language : strings.languages) {
        QDomElement languageElement = doc.createElement(QStringLiteral("Language"));
        languageElement.setAttribute(QStringLiteral("lang"),
                                     language.first == 0 ? QStringLiteral("zh-chs") : QStringLiteral("en"));
        for (const auto& text : language.second) {
            QDomElement stringElement = appendTextElement(doc, languageElement, QStringLiteral("String"), text.second);
            stringElement.setAttribute(QStringLiteral("identifier"), text.first);
        }
        stringsElement.appendChild(languageElement);
    }
    parent.appendChild(stringsElement);
    return true;
}

bool XmlParser::saveDeviceIdentification(QDomDocument& doc, QDomElement& deviceElement, const Device& device)
{
    QDomElement identification = doc.createElement(QStringLiteral("DeviceIdentification"));
    appendTextElement(doc, identification, QStringLiteral("Type"), device.identification.type);
    appendTextElement(doc, identification, QStringLiteral("Id"), device.identification.id);
    appendTextElement(doc, identification, QStringLiteral("Version"), device.identification.version);
    deviceElement.appendChild(identification);
    return true;
}

bool XmlParser::saveDeviceInfo(QDomDocument& doc, QDomElement& deviceElement, const Device& device)
{
    const DeviceInfo& info = device.info;
    QDomElement infoElement = doc.createElement(QStringLiteral("DeviceInfo"));
    auto namedText = [&](const char* tag, const char* stringName, const QString& text) {
        if (text.isEmpty())
            return;
        QDomElement element = appendTextElement(doc, infoElement, QLatin1String(tag), text);
        element.setAttribute(QStringLiteral("name"), QLatin1String(stringName));
    };
    namedText("Name", "local:ModelName", info.name);
    namedText("Description", "local:DeviceDescription", info.description);
    namedText("VendorName", "local:VendorName", info.vendor);
    if (!info.orderNumber.isEmpty())
        appendTextElement(doc, infoElement, QStringLiteral("OrderNumber"), info.orderNumber);
    if (!info.image.isEmpty())
        appendTextElement(doc, infoElement, QStringLiteral("Image"), info.image);
    if (!info.additionalFiles.files.empty()) {
        QDomElement files = doc.createElement(QStringLiteral("AdditionalFiles"));
        for (const QString& name : info.additionalFiles.files) {
            QDomElement file = appendTextElement(doc, files, QStringLiteral("File"), name);
            file.setAttribute(QStringLiteral("name"), QStringLiteral("local:XMLFile"));
        }
        infoElement.appendChild(files);
    }
    deviceElement.appendChild(infoElement);
    return true;
}

bool XmlParser::saveConnector(QDomDocument& doc, QDomElement& deviceElement, const Device& device)
{
    for (const auto& connector : device.connectors) {
        if (!connector)
            continue;
        QDomElement element = doc.createElement(QStringLiteral("Connector"));
        element.setAttribute(QStringLiteral("moduleType"), connector->moduleType);
        element.setAttribute(QStringLiteral("interface"), connector->connectorInterface);
        element.setAttribute(QStringLiteral("role"), connector->role);
        if (!connector->strexplicit.isEmpty())
            element.setAttribute(QStringLiteral("explicit"), connector->strexplicit);

        const HostParameterSet& set = connector->hostParameterSet;
        if (!set.sections.empty() || !set.parameters.empty()) {
            QDomElement host = doc.createElement(QStringLiteral("HostParameterSet"));
            saveHostParameterSet(doc, host, connector);
            element.appendChild(host);
        }

        const SlotStructure& slot = *connector->slotData;
        if (!slot.slotName.isEmpty() || !slot.type.isEmpty()) {
            QDomElement slotElement = doc.createElement(QStringLiteral("Slot"));
            if (!slot.slotName.isEmpty())
                appendTextElement(doc, slotElement, QStringLiteral("SlotName"), slot.slotName);
            if (!slot.type.isEmpty() && !slot.id.isEmpty() && !slot.version.isEmpty()) {
                QDomElement module = doc.createElement(QStringLiteral("DefaultModule"));
                QDomElement identification = doc.createElement(QStringLiteral("DeviceIdentification"));
                identification.setAttribute(QStringLiteral("deviceType"), slot.type);
                identification.setAttribute(QStringLiteral("deviceId"), slot.id);
                identification.setAttribute(QStringLiteral("version"), slot.version);
                module.appendChild(identification);
                slotElement.appendChild(module);
            }
            if (slotElement.hasChildNodes())
                element.appendChild(slotElement);
        }
        deviceElement.appendChild(element);
    }
    return true;
}

} // namespace ZELStudio
