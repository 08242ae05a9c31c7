// The PLCopen XML project document: its frame (file and content header,
// project-level POUs, devices whole or in part), and reading a document
// back into an empty project, users included.

#include "parser/xmldom.h"
#include "parser/xmlparser.h"
#include "xmlbounds.h"

#include <QScopeGuard>
#include <QSet>

namespace ZELStudio {

using namespace XmlDom;

const QString& XmlParser::extensionHost()
{
    static const QString host = QStringLiteral("http://www.velmora-automation.com/");
    return host;
}

QString XmlParser::extensionUri(const QString& suffix)
{
    return extensionHost() + QLatin1String("plcopenxml/") + suffix;
}

// ---------------------------------------------------------------- writers

QDomElement XmlParser::saveResource(QDomDocument& doc, std::shared_ptr<Configuration> configuration)
{
    QDomElement resource = doc.createElement(QStringLiteral("resource"));
    resource.setAttribute(QStringLiteral("name"), QStringLiteral("Application"));
    saveTask(doc, resource, configuration);
    saveGlobalVarList(doc, resource, configuration);
    QDomElement addData = append(doc, resource, QStringLiteral("addData"));
    savePou(doc, addData, configuration);
    return resource;
}

bool XmlParser::saveGlobalPou(QDomDocument& doc, QDomElement& pous, std::shared_ptr<PLCOPENProject> project)
{
    if (!project)
        return false;
    for (const auto& pou : project->globalPous.pous) {
        if (!pou)
            continue;
        // A chart's actions and transitions go with it, as a device's do.
        QDomElement pouElement = append(doc, pous, QStringLiteral("pou"));
        savePou(doc, pouElement, pou);
    }
    return true;
}

bool XmlParser::saveDevice(QDomDocument& doc, QDomElement& configurations, QDomElement& projectAddData,
                           std::shared_ptr<PLCOPENProject> project)
{
    if (!project)
        return false;
    for (const auto& configuration : project->configurations.configurations) {
        if (!configuration || !configuration->hasExportContent)
            continue;
        if (configuration->exportFlag) {
            QDomElement element = append(doc, configurations, QStringLiteral("configuration"));
            element.setAttribute(QStringLiteral("name"), configuration->name);
            element.appendChild(saveResource(doc, configuration));
            QDomElement addData = append(doc, element, QStringLiteral("addData"));
            saveMasterConfiguration(doc, addData, configuration);
            saveChildConfiguration(doc, addData, configuration);
        } else {
            QDomElement data = append(doc, projectAddData, QStringLiteral("data"));
            data.setAttribute(QStringLiteral("name"), extensionUri(QStringLiteral("application")));
            data.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("implementation"));
            data.appendChild(saveResource(doc, configuration));
            saveNetConfiguration(doc, configurations, configuration);
            saveOutreachConfiguration(doc, configurations, configuration);
            saveAxisPool(doc, configurations, configuration);
        }
    }
    return true;
}

bool XmlParser::save(const QString& path, std::shared_ptr<PLCOPENProject> project)
{
    if (!project)
        return false;
    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("project"));
    root.setAttribute(QStringLiteral("xmlns"), tc6Namespace());
    doc.appendChild(root);

    QDomElement fileHeader = append(doc, root, QStringLiteral("fileHeader"));
    fileHeader.setAttribute(QStringLiteral("companyName"), project->fileHeader.companyName);
    fileHeader.setAttribute(QStringLiteral("productName"), project->fileHeader.productName);
    fileHeader.setAttribute(QStringLiteral("productVersion"), project->fileHeader.productVersion);
    fileHeader.setAttribute(QStringLiteral("creationDateTime"), project->fileHeader.creationDateTime);
    QDomElement contentHeader = append(doc, root, QStringLiteral("contentHeader"));
    contentHeader.setAttribute(QStringLiteral("name"), project->contentHeader.name);
    // Required by the schema; graphical positions are written unscaled.
    QDomElement coordinateInfo = append(doc, contentHeader, QStringLiteral("coordinateInfo"));
    for (const char* language : {"fbd", "ld", "sfc"}) {
        QDomElement element = append(doc, coordinateInfo, QLatin1String(language));
        QDomElement scaling = append(doc, element, QStringLiteral("scaling"));
        scaling.setAttribute(QStringLiteral("x"), QStringLiteral("1"));
        scaling.setAttribute(QStringLiteral("y"), QStringLiteral("1"));
    }

    m_documentIds.emplace(100000000ULL, 200000000ULL);
    QDomElement types = append(doc, root, QStringLiteral("types"));
    QDomElement dataTypes = append(doc, types, QStringLiteral("dataTypes"));
    saveProjectDataTypes(doc, dataTypes, project);
    QDomElement pous = append(doc, types, QStringLiteral("pous"));
    saveGlobalPou(doc, pous, project);

    QDomElement instances = append(doc, root, QStringLiteral("instances"));
    QDomElement configurations = append(doc, instances, QStringLiteral("configurations"));
    QDomElement addData = doc.createElement(QStringLiteral("addData"));
    saveDevice(doc, configurations, addData, project);
    root.appendChild(addData);
    m_documentIds.reset();

    return saveDocument(path, doc);
}

// ---------------------------------------------------------------- readers

bool XmlParser::parseContentHeader(const XmlElement& root, std::shared_ptr<PLCOPENProject> project)
{
    const XmlElement header = firstDescendant(root, QStringLiteral("contentHeader"));
    if (header.isNull() || !project)
        return false;
    const QString name = header.attribute(QStringLiteral("name"));
    const int dot = name.indexOf(QLatin1Char('.'));
    project->contentHeader.name = dot >= 0 ? name.left(dot) : name;
    return true;
}

bool XmlParser::parseGlobalPou(const XmlElement& projectElement, std::shared_ptr<PLCOPENProject> project)
{
    const XmlElement pous
        = projectElement.firstChildElement(QStringLiteral("types")).firstChildElement(QStringLiteral("pous"));
    if (project && !pous.isNull() && pous.hasChildNodes())
        parsePou(pous, project->globalPous);
    return true;
}

void XmlParser::readDeviceContent(const XmlElement& holder, std::shared_ptr<Configuration> configuration, bool whole)
{
    parseGlobalVar(holder, configuration);
    parseCustomDataType(holder, configuration);
    parsePou(holder, configuration->pouManage);
    if (whole)
        parseFolder(holder, configuration);
    parseTask(holder, configuration);
    reportResourcePrograms(holder);
    parseNetWorkConfiguration(holder, configuration);
    parseLibraryInfo(holder.firstChildElement(QStringLiteral("resource")), configuration);
}

bool XmlParser::parseDevice(const XmlElement& root, std::shared_ptr<PLCOPENProject> project)
{
    readDevices(XmlBounds::everyBelow(root, QStringLiteral("configuration")), project);
    return true;
}

void XmlParser::readDevices(const QList<XmlElement>& configurations, std::shared_ptr<PLCOPENProject> project)
{
    for (const XmlElement& element : configurations) {
        if (element.firstChildElement(QStringLiteral("resource")).isNull())
            continue;
        auto configuration = std::make_shared<Configuration>();
        configuration->name = element.attribute(QStringLiteral("name"));
        readDeviceContent(element, configuration, true);
        // Lists of a standard file outside the first resource: those of the
        // configuration itself and of any further resource.
        readGlobalVarLists(element, configuration);
        for (XmlElement resource = element.firstChildElement(QStringLiteral("resource")).nextSiblingElement(
                 QStringLiteral("resource"));
             !resource.isNull(); resource = resource.nextSiblingElement(QStringLiteral("resource")))
            readGlobalVarLists(resource, configuration);
        project->addDevice(configuration);
    }
}

bool XmlParser::parseProjectAdddata(const XmlElement& root, std::shared_ptr<PLCOPENProject> project)
{
    const XmlElement addData = root.firstChildElement(QStringLiteral("addData"));
    int counter = 0;
    for (XmlElement data = addData.firstChildElement(); !data.isNull(); data = data.nextSiblingElement()) {
        if (!tagIs(data, "data") || data.firstChildElement(QStringLiteral("resource")).isNull())
            continue;
        auto configuration = std::make_shared<Configuration>();
        configuration->name = QStringLiteral("device_%1").arg(counter++);
        readDeviceContent(data, configuration, false);
        project->addDevice(configuration);
    }
    return true;
}

namespace {
const char* const kDeviceTypeCopy = "devicedatatype";
} // namespace

void XmlParser::saveProjectDataTypes(QDomDocument& doc, QDomElement& dataTypes,
                                     std::shared_ptr<PLCOPENProject> project)
{
    // Other tools read data types from the standard list only; the devices
    // keep theirs in their own blocks, which say which device has which.
    QSet<QString> written;
    m_standardTypeNames = true;
    const auto restore = qScopeGuard([this] { m_standardTypeNames = false; });
    for (const auto& configuration : project->configurations.configurations) {
        if (!configuration)
            continue;
        for (const auto& type : configuration->pouManage.customDataTypeLists) {
            if (!type || !type->exportFlag || written.contains(type->name.toUpper()))
                continue;
            QDomElement dataType = doc.createElement(QStringLiteral("dataType"));
            dataType.setAttribute(QStringLiteral("name"), type->name);
            // A type without standard form stays in its device's block only.
            if (!saveDataType(doc, dataType, type))
                continue;
            written.insert(type->name.toUpper());
            dataTypes.appendChild(dataType);
            // One addData per type: an enumeration's already holds its value texts.
            QDomElement addData = dataType.firstChildElement(QStringLiteral("addData"));
            if (addData.isNull())
                addData = append(doc, dataType, QStringLiteral("addData"));
            QDomElement data = append(doc, addData, QStringLiteral("data"));
            data.setAttribute(QStringLiteral("name"), extensionUri(QLatin1String(kDeviceTypeCopy)));
            data.setAttribute(QStringLiteral("handleUnknown"), QStringLiteral("discard"));
            append(doc, data, QStringLiteral("Device")).setAttribute(QStringLiteral("name"), configuration->name);
        }
    }
}

void XmlParser::parseProjectDataTypes(const XmlElement& root, std::shared_ptr<PLCOPENProject> project)
{
    const XmlElement dataTypes
        = root.firstChildElement(QStringLiteral("types")).firstChildElement(QStringLiteral("dataTypes"));
    QStringList unplaced;
    for (XmlElement dataType = dataTypes.firstChildElement(QStringLiteral("dataType")); !dataType.isNull();
         dataType = dataType.nextSiblingElement(QStringLiteral("dataType"))) {
        const QString name = dataType.attribute(QStringLiteral("name"));
        // A copy of a device's own type: the device's block placed it.
        bool copy = false;
        for (XmlElement data = dataType.firstChildElement(QStringLiteral("addData")).firstChildElement(QStringLiteral("data"));
             !data.isNull() && !copy; data = data.nextSiblingElement(QStringLiteral("data")))
            copy = data.attribute(QStringLiteral("name")) == extensionUri(QLatin1String(kDeviceTypeCopy));
        if (copy)
            continue;
        auto probe = std::make_shared<CustomDataTypeList>();
        if (!parseDataType(dataType, probe)) {
            // Anonymous structures or enumerations inside other types,
            // generic types: no declaration of the model can hold them.
            reportDataType(dataType);
            continue;
        }
        // The model keeps data types per device: each device gets its own.
        bool placed = false;
        for (const auto& configuration : project->configurations.configurations) {
            if (!configuration)
                continue;
            auto type = std::make_shared<CustomDataTypeList>();
            type->name = name;
            if (parseDataType(dataType, type)) {
                configuration->pouManage.addCustomDataTypeList(type);
                placed = true;
            }
        }
        if (!placed)
            unplaced << name;
    }
    if (!unplaced.isEmpty())
        m_report.addNote(QStringLiteral("Data types not imported, the file defines no device to hold them: %1")
                             .arg(unplaced.join(QLatin1String(", "))));
}

bool XmlParser::parseAccessObject(const XmlElement& userElement, std::shared_ptr<User> user)
{
    // A user nested in a user is read on its own, with its own objects.
    for (const XmlElement& element :
         XmlBounds::everyBelow(userElement, QStringLiteral("Object"), QStringLiteral("User"))) {
        user->addAccessObject(std::make_shared<AccessObject>(element.attribute(QStringLiteral("Name")),
                                                             element.attribute(QStringLiteral("Access")),
                                                             element.attribute(QStringLiteral("Path"))));
    }
    return true;
}

bool XmlParser::parseUser(const XmlElement& root, std::shared_ptr<PLCOPENProject> project)
{
    readUsers(XmlBounds::everyBelow(root, QStringLiteral("User")), project);
    return true;
}

void XmlParser::readUsers(const QList<XmlElement>& users, std::shared_ptr<PLCOPENProject> project)
{
    for (const XmlElement& element : users) {
        auto user = std::make_shared<User>();
        user->name = element.firstChildElement(QStringLiteral("Name")).text();
        user->password = element.firstChildElement(QStringLiteral("PasswordHash")).text();
        user->accessAuthority = element.firstChildElement(QStringLiteral("AccessAuthority")).text();
        parseAccessObject(element, user);
        project->addUser(user);
    }
}

bool XmlParser::parse(std::shared_ptr<PLCOPENProject> project)
{
    // A file that is not well-formed XML is refused whole: importing the
    // part before the damage would pass a truncated project as complete.
    if (!project || !documentLoaded(QT_TRANSLATE_NOOP("ZELStudio::XmlParser", "PLCopen XML file")))
        return false;
    const XmlElement root = documentTree().root();
    if (root.isNull() || root.tagName().toLower() != QLatin1String("project"))
        return false;
    if (!parseContentHeader(root, project))
        return false;
    m_report.clear();
    m_bareImageNamesOnly = true;
    parseGlobalPou(root, project);
    // Devices and users may lie anywhere in the document: one walk finds both.
    const QVector<QList<XmlElement>> below
        = XmlBounds::everyBelowEach(root, {QStringLiteral("configuration"), QStringLiteral("User")});
    readDevices(below.at(0), project);
    readUsers(below.at(1), project);
    parseProjectAdddata(root, project);
    parseProjectDataTypes(root, project);
    m_bareImageNamesOnly = false;
    return true;
}

} // namespace ZELStudio
