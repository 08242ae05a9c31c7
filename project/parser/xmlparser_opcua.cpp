// The OPC UA NodeSet of a controller: the document frame (namespaces,
// model, aliases), the variable nodes of elementary and enumeration types,
// and the walk over the global variable lists and program instances whose
// variables the device's symbol configuration chooses.
//
// Structure, function block and array variables (with their type nodes)
// are not written yet: the walk passes over them. Enumeration types come
// from the device's data types, else from the built-in type table.

#include "parser/xmldom.h"
#include "parser/xmlparser.h"

#include "builtinstructmanager.h"
#include "log.h"
#include "opcuatables.h"
#include "zelconfig.h"

#include <algorithm>

namespace ZELStudio {

using namespace XmlDom;

namespace {

const QString kNamespaceSetting = QStringLiteral("OPCUA/NamespaceUri");
const QString kDefaultNamespace = QStringLiteral("http://www.velmora-automation.com/UA/");
const QString kUaBase = QStringLiteral("http://opcfoundation.org/UA/");
const QString kUaDi = QStringLiteral("http://opcfoundation.org/UA/DI/");
const QString kUaPlcOpen = QStringLiteral("http://PLCopen.org/OpcUa/IEC61131-3/");
constexpr int kOwnNamespace = 3;

QString stringNodeId(const QString& identifier)
{
    return QStringLiteral("ns=%1;s=%2").arg(kOwnNamespace).arg(identifier);
}

QString numericNodeId(int namespaceIndex, int id)
{
    return namespaceIndex == 0 ? QStringLiteral("i=%1").arg(id)
                               : QStringLiteral("ns=%1;i=%2").arg(namespaceIndex).arg(id);
}

QString hexText(quint32 value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

// The "Area" number of a memory area of the debug information.
QString areaText(VarFlag area)
{
    switch (area) {
    case NotLocated:
        return QStringLiteral("3");
    case InputArea:
        return QStringLiteral("0");
    case OutputArea:
        return QStringLiteral("1");
    case MemoryArea:
        return QStringLiteral("2");
    case SystemArea:
        return QStringLiteral("4");
    }
    return QString();
}

bool isLocated(VarFlag area)
{
    return area == InputArea || area == OutputArea || area == MemoryArea || area == SystemArea;
}

void appendReference(QDomDocument& doc, QDomElement& references, const QString& type, const QString& target,
                     bool inverse)
{
    QDomElement reference = appendText(doc, references, QStringLiteral("Reference"), target);
    reference.setAttribute(QStringLiteral("ReferenceType"), type);
    if (inverse)
        reference.setAttribute(QStringLiteral("IsForward"), QStringLiteral("false"));
}

// The attributes, "DisplayName" and "References" shared by both kinds of
// variable node.
QDomElement appendVariableHead(QDomDocument& doc, QDomElement& parent, const QString& parentName,
                               const QString& accessLevel, const Variable& variable, const QString& dataType,
                               XmlParser::OPCUA_VARIABLE_POSITION position)
{
    QDomElement node = append(doc, parent, QStringLiteral("UAVariable"));
    node.setAttribute(QStringLiteral("BrowseName"), QStringLiteral("3:") + variable.name);
    node.setAttribute(QStringLiteral("ParentNodeId"), stringNodeId(parentName));
    node.setAttribute(QStringLiteral("UserAccessLevel"), accessLevel);
    node.setAttribute(QStringLiteral("AccessLevel"), accessLevel);
    node.setAttribute(QStringLiteral("DataType"), dataType);
    node.setAttribute(QStringLiteral("NodeId"), stringNodeId(parentName + QLatin1Char('.') + variable.name));
    appendText(doc, node, QStringLiteral("DisplayName"), variable.name);

    QDomElement references = append(doc, node, QStringLiteral("References"));
    bool first = true;
    for (const UAReference& row : POUBASEVALUEREFERENCE) {
        if (first) {
            QString type = XmlParser::getOPCUAAlias(row.referenceNamespace, row.referenceId);
            if (position == XmlParser::FunctionBlockMemberPosition) {
                const auto section = VARTYPEMAP.find(variable.variableClass.toUpper().toStdString());
                type = section == VARTYPEMAP.end()
                    ? QString()
                    : XmlParser::getOPCUAAlias(section->second.first, section->second.second);
            }
            appendReference(doc, references, type, stringNodeId(parentName), true);
            first = false;
        } else {
            appendReference(doc, references, XmlParser::getOPCUAAlias(row.referenceNamespace, row.referenceId),
                            numericNodeId(row.targetNamespace, row.targetId), false);
        }
    }
    return node;
}

void appendExtensions(QDomDocument& doc, QDomElement& node, const QString& fullPath,
                      const std::shared_ptr<OpcUaDebugSolution>& debugSolution, const QString& symbolName, bool withBit)
{
    QDomElement extensions = append(doc, node, QStringLiteral("Extensions"));
    QDomElement extension = append(doc, extensions, QStringLiteral("Extension"));
    appendText(doc, extension, QStringLiteral("NodeId"), fullPath);
    OpcUaVariableLocation location;
    if (!debugSolution || !debugSolution->getOneVarInfo(symbolName, location))
        return;
    appendText(doc, extension, QStringLiteral("Area"), areaText(location.area));
    if (withBit && isLocated(location.area))
        appendText(doc, extension, QStringLiteral("Bit"), hexText(location.bitOffset));
    appendText(doc, extension, QStringLiteral("Address"), hexText(location.address));
}

QDomElement appendObject(QDomDocument& doc, QDomElement& nodeSet, const QString& identifier, const QString& browseName,
                         const QString& parentAlias, const UAReferenceList& rows)
{
    QDomElement object = append(doc, nodeSet, QStringLiteral("UAObject"));
    object.setAttribute(QStringLiteral("NodeId"), stringNodeId(identifier));
    object.setAttribute(QStringLiteral("BrowseName"), QStringLiteral("3:") + browseName);
    object.setAttribute(QStringLiteral("ParentNodeId"), parentAlias);
    appendText(doc, object, QStringLiteral("DisplayName"), browseName);
    QDomElement references = append(doc, object, QStringLiteral("References"));
    bool first = true;
    for (const UAReference& row : rows) {
        appendReference(doc, references, XmlParser::getOPCUAAlias(row.referenceNamespace, row.referenceId),
                        numericNodeId(row.targetNamespace, row.targetId), first);
        first = false;
    }
    return object;
}

std::shared_ptr<CustomDataTypeList> findDataType(const Configuration& configuration, const QString& name)
{
    for (const auto& type : configuration.pouManage.customDataTypeLists) {
        if (type && type->name.compare(name, Qt::CaseInsensitive) == 0)
            return type;
    }
    return nullptr;
}

// An enumeration type by name: the device's own, else a built-in or
// library one. Members are (name, value text) in declaration order.
struct EnumType
{
    QString name;
    std::vector<std::pair<QString, QString>> members;
};

bool findEnumType(const Configuration& configuration, const QString& typeName, EnumType& result)
{
    if (const auto own = findDataType(configuration, typeName)) {
        if (own->customDataType != CustomEnumType)
            return false;
        result.name = own->name;
        result.members.clear();
        for (const auto& member : own->variables) {
            if (member)
                result.members.emplace_back(member->name, member->initialValueText);
        }
        return true;
    }
    const DUTContent* builtIn = BuiltInStructManager::find(typeName);
    if (!builtIn || builtIn->kind != DUTEnum)
        return false;
    result.name = QString::fromStdString(builtIn->name);
    result.members.clear();
    for (const auto& member : builtIn->members)
        result.members.emplace_back(QString::fromStdString(member.first), QString::fromStdString(member.second));
    return true;
}

// Enters the type's members with their numbers: a member without a number
// follows the one before it.
void enterEnumValues(const EnumType& type, XmlParser::EnumValueMap& enumValues)
{
    auto& values = enumValues[type.name.toUpper()];
    qint64 next = 0;
    for (const auto& member : type.members) {
        bool ok = false;
        qint64 value = member.second.trimmed().toLongLong(&ok, 10);
        if (!ok)
            value = next;
        values[member.first.toUpper()] = value;
        next = value + 1;
    }
}

std::shared_ptr<Pou> findPou(const Configuration& configuration, const QString& name)
{
    for (const auto& pou : configuration.pouManage.pous) {
        if (pou && pou->name.compare(name, Qt::CaseInsensitive) == 0)
            return pou;
    }
    return nullptr;
}

} // namespace

QString XmlParser::opcuaNamespaceUri()
{
    const QString configured = ZELConfig::getConfigData(kNamespaceSetting).trimmed();
    return configured.isEmpty() ? kDefaultNamespace : configured;
}

QString XmlParser::getOPCUAAlias(int namespaceIndex, int id)
{
    const auto space = ALIAS.find(namespaceIndex);
    if (space == ALIAS.end())
        return QString();
    const auto alias = space->second.find(id);
    return alias == space->second.end() ? QString() : QString::fromStdString(alias->second);
}

bool XmlParser::getOPCUADataType(DataType dataType, std::pair<int, int>& node)
{
    const auto it = DATATYPEMAP.find(dataType);
    if (it == DATATYPEMAP.end())
        return false;
    node = it->second;
    return true;
}

bool XmlParser::saveOPCUAAliases(QDomDocument& doc, QDomElement& nodeSet)
{
    QDomElement aliases = append(doc, nodeSet, QStringLiteral("Aliases"));
    for (const auto& space : ALIAS) {
        for (const auto& entry : space.second) {
            QDomElement alias
                = appendText(doc, aliases, QStringLiteral("Alias"), numericNodeId(space.first, entry.first));
            alias.setAttribute(QStringLiteral("Alias"), QString::fromStdString(entry.second));
        }
    }
    return true;
}

void XmlParser::saveOPCUABaseVar(QDomDocument& doc, QDomElement& parent,
                                 std::shared_ptr<OpcUaDebugSolution> debugSolution, const QString& parentName,
                                 const QString& accessLevel, std::shared_ptr<Variable> variable, DataType dataType,
                                 const QString& symbolName, bool noBit, OPCUA_VARIABLE_POSITION position)
{
    if (!variable)
        return;
    std::pair<int, int> typeNode;
    const QString dataTypeAlias
        = getOPCUADataType(dataType, typeNode) ? getOPCUAAlias(typeNode.first, typeNode.second) : QString();
    QDomElement node = appendVariableHead(doc, parent, parentName, accessLevel, *variable, dataTypeAlias, position);
    QDomElement value = append(doc, node, QStringLiteral("Value"));
    const auto valueType = UAXMAP.find(dataType);
    if (valueType != UAXMAP.end())
        appendText(doc, value, QStringLiteral("uax:") + QString::fromStdString(valueType->second),
                   uaxValueText(dataType, variable->initialValueText));
    appendExtensions(doc, node, parentName + QLatin1Char('.') + variable->name, debugSolution, symbolName,
                     dataType == BOOL && !noBit);
}

bool XmlParser::saveOPCUAEnumType(std::shared_ptr<CustomDataTypeList> type, EnumValueMap& enumValues)
{
    if (!type || type->customDataType != CustomEnumType)
        return false;
    EnumType entry;
    entry.name = type->name;
    for (const auto& member : type->variables) {
        if (member)
            entry.members.emplace_back(member->name, member->initialValueText);
    }
    enterEnumValues(entry, enumValues);
    return true;
}

void XmlParser::saveOPCUAEnumVar(QDomDocument& doc, QDomElement& parent, std::shared_ptr<Configuration> configuration,
                                 const EnumValueMap& enumValues, std::shared_ptr<OpcUaDebugSolution> debugSolution,
                                 const QString& parentName, const QString& accessLevel,
                                 std::shared_ptr<Variable> variable, const QString& symbolName,
                                 const QString& dataTypeNodeId, const QString& /*unused*/,
                                 OPCUA_VARIABLE_POSITION position)
{
    EnumType type;
    if (!configuration || !variable || !findEnumType(*configuration, variable->type, type))
        return;

    QDomElement node
        = appendVariableHead(doc, parent, parentName, accessLevel, *variable, stringNodeId(dataTypeNodeId), position);

    const QString typeKey = variable->type.toUpper();
    QString enumerator;
    if (!variable->initialValueText.isEmpty()) {
        // "Type#Member" names the member; a bare member name is taken whole.
        enumerator = variable->initialValueText.trimmed().toUpper();
        const QString prefix = typeKey + QLatin1Char('#');
        if (enumerator.startsWith(prefix))
            enumerator = enumerator.mid(prefix.size());
    } else if (!type.members.empty()) {
        enumerator = type.members.front().first.toUpper();
    }
    qint64 number = 0;
    const auto values = enumValues.find(typeKey);
    if (values != enumValues.end()) {
        const auto entry = values->second.find(enumerator);
        if (entry != values->second.end())
            number = entry->second;
    }
    QDomElement value = append(doc, node, QStringLiteral("Value"));
    appendText(doc, value, QStringLiteral("uax:Int32"), QString::number(number));
    appendExtensions(doc, node, parentName + QLatin1Char('.') + variable->name, debugSolution, symbolName, false);
}

bool XmlParser::saveOPCUAVars(QDomDocument& doc, QDomElement& nodeSet, std::shared_ptr<Configuration> configuration,
                              std::shared_ptr<SymbolConfigStructure> symbols, EnumValueMap& enumValues,
                              std::shared_ptr<OpcUaDebugSolution> debugSolution,
                              const std::vector<std::shared_ptr<Variable>>& variables, const QString& keyPrefix,
                              const QString& keySeparator, const QString& parentName, OPCUA_VARIABLE_POSITION position)
{
    bool chosen = false;
    for (const auto& variable : variables) {
        if (!variable)
            continue;
        const QString key = (keyPrefix + keySeparator + variable->name).toUpper();
        const auto symbol = symbols->symbols.find(key);
        if (symbol == symbols->symbols.end() || !symbol.value())
            continue;
        chosen = true;
        const QString access = symbol.value()->accessPermission;
        const auto elementary = STRINGTODATATYPE.find(variable->type.toUpper().toStdString());
        if (elementary != STRINGTODATATYPE.end()) {
            saveOPCUABaseVar(doc, nodeSet, debugSolution, parentName, access, variable, elementary->second, key, false,
                             position);
            continue;
        }
        EnumType type;
        if (findEnumType(*configuration, variable->type, type)) {
            if (enumValues.find(type.name.toUpper()) == enumValues.end())
                enterEnumValues(type, enumValues);
            saveOPCUAEnumVar(doc, nodeSet, configuration, enumValues, debugSolution, parentName, access, variable, key,
                             QStringLiteral("|DT_EN|") + type.name, QString(), position);
        } else {
            ZELLogger::writeLogInfo(1, QStringLiteral("OPC UA导出暂不支持变量类型 %1: %2").arg(variable->type, key),
                                    false);
        }
    }
    return chosen;
}

bool XmlParser::saveOPCUAGlobalVar(QDomDocument& doc, QDomElement& nodeSet,
                                   std::shared_ptr<Configuration> configuration,
                                   std::shared_ptr<SymbolConfigStructure> symbols, std::set<QString>& /*writtenTypes*/,
                                   EnumValueMap& enumValues)
{
    if (!configuration || !symbols)
        return false;
    const auto source = OpcUaDebugSource::installed();
    const auto debugSolution = source ? source->getDebugSolution(configuration->name) : nullptr;
    std::vector<std::shared_ptr<GlobalVars>> lists;
    for (const auto& list : configuration->variableManage.globalVars) {
        if (list)
            lists.push_back(list);
    }
    std::stable_sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) { return a->name < b->name; });
    for (const auto& list : lists) {
        const QString identifier = QStringLiteral("Application.GlobalVars.%1").arg(list->name);
        const auto& rows = POUREFERENCE.at(GlobalVarListReferences);
        QDomElement object = appendObject(doc, nodeSet, identifier, list->name,
                                          getOPCUAAlias(rows.front().targetNamespace, rows.front().targetId), rows);
        if (!saveOPCUAVars(doc, nodeSet, configuration, symbols, enumValues, debugSolution, list->variables,
                           QStringLiteral("CONFIG.CONFIG__") + list->name, QStringLiteral("__"), identifier,
                           GlobalVariablePosition))
            nodeSet.removeChild(object);
    }
    return true;
}

bool XmlParser::saveOPCUAPouInstances(QDomDocument& doc, QDomElement& nodeSet,
                                      std::shared_ptr<Configuration> configuration,
                                      std::shared_ptr<SymbolConfigStructure> symbols,
                                      std::set<QString>& /*writtenTypes*/, EnumValueMap& enumValues)
{
    if (!configuration || !symbols)
        return false;
    const auto source = OpcUaDebugSource::installed();
    const auto debugSolution = source ? source->getDebugSolution(configuration->name) : nullptr;
    const auto& rows = POUREFERENCE.at(ProgramInstanceReferences);
    for (const auto& task : configuration->taskConfig.tasks) {
        if (!task)
            continue;
        int n = 0;
        for (const auto& entry : task->pouInstances) {
            ++n;
            if (!entry)
                continue;
            const QString instance = QStringLiteral("%1_inst%2").arg(task->name).arg(n);
            const QString display = QStringLiteral("%1(%2)").arg(entry->name, instance);
            const QString identifier = QStringLiteral("Application.Programs.") + display;
            QDomElement object = appendObject(doc, nodeSet, identifier, display,
                                              getOPCUAAlias(rows.front().targetNamespace, rows.front().targetId), rows);
            const auto pou = findPou(*configuration, entry->name);
            const bool chosen = pou
                && saveOPCUAVars(doc, nodeSet, configuration, symbols, enumValues, debugSolution,
                                 pou->variables.variables, instance, QStringLiteral("."), identifier,
                                 ProgramVariablePosition);
            if (!chosen)
                nodeSet.removeChild(object);
        }
    }
    return true;
}

bool XmlParser::saveOPCUA(const QString& path, std::shared_ptr<PLCOPENProject> project)
{
    if (!project)
        return false;
    const auto source = OpcUaDebugSource::installed();
    const QString deviceName = source ? source->getCurDeviceName() : QString();
    if (deviceName.isEmpty())
        return false;
    for (const auto& configuration : project->configurations.configurations) {
        if (!configuration || configuration->name.toUpper() != deviceName.toUpper())
            continue;
        if (configuration->symbolConfigurations.empty())
            return false;
        return saveOPCUA(path, configuration, configuration->symbolConfigurations.front());
    }
    return false;
}

bool XmlParser::saveOPCUA(const QString& path, std::shared_ptr<Configuration> configuration,
                          std::shared_ptr<SymbolConfigStructure> symbols)
{
    if (!configuration)
        return false;
    m_exportCounter = 1000;

    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("UANodeSet"));
    root.setAttribute(QStringLiteral("LastModified"), QStringLiteral("2024-02-28T07:56:16.530Z"));
    root.setAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    root.setAttribute(QStringLiteral("xmlns"), kUaBase + QLatin1String("2011/03/UANodeSet.xsd"));
    root.setAttribute(QStringLiteral("xmlns:uax"), kUaBase + QLatin1String("2008/02/Types.xsd"));
    root.setAttribute(QStringLiteral("xmlns:si"),
                      QStringLiteral("http://www.siemens.com/OPCUA/2017/SimaticNodeSetExtensions"));
    root.setAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));

    const QString ownNamespace = opcuaNamespaceUri();
    QDomElement uris = append(doc, root, QStringLiteral("NamespaceUris"));
    appendText(doc, uris, QStringLiteral("Uri"), kUaDi);
    appendText(doc, uris, QStringLiteral("Uri"), kUaPlcOpen);
    appendText(doc, uris, QStringLiteral("Uri"), ownNamespace);

    QDomElement models = append(doc, root, QStringLiteral("Models"));
    QDomElement model = append(doc, models, QStringLiteral("Model"));
    model.setAttribute(QStringLiteral("ModelUri"), ownNamespace);
    model.setAttribute(QStringLiteral("PublicationDate"), QStringLiteral("2024-01-08T16:16:50+08:00"));
    model.setAttribute(QStringLiteral("Version"), QStringLiteral("1.00"));
    const struct
    {
        QString uri;
        const char* date;
        const char* version;
    } required[] = {
        {kUaBase, "2021-09-15T00:00:00Z", "1.04.10"},
        {kUaDi, "2022-11-03T00:00:00Z", "1.04.0"},
        {kUaPlcOpen, "2020-11-25T00:00:00Z", "1.02"},
    };
    for (const auto& entry : required) {
        QDomElement requiredModel = append(doc, model, QStringLiteral("RequiredModel"));
        requiredModel.setAttribute(QStringLiteral("ModelUri"), entry.uri);
        requiredModel.setAttribute(QStringLiteral("PublicationDate"), QLatin1String(entry.date));
        requiredModel.setAttribute(QStringLiteral("Version"), QLatin1String(entry.version));
    }
    saveOPCUAAliases(doc, root);

    if (symbols) {
        const auto source = OpcUaDebugSource::installed();
        if (const auto debugSolution = source ? source->getDebugSolution(configuration->name) : nullptr)
            debugSolution->buildFindMap();
        std::set<QString> writtenTypes;
        EnumValueMap enumValues;
        saveOPCUAGlobalVar(doc, root, configuration, symbols, writtenTypes, enumValues);
        saveOPCUAPouInstances(doc, root, configuration, symbols, writtenTypes, enumValues);
    }
    doc.appendChild(root);
    return saveDocument(path, doc);
}

} // namespace ZELStudio
