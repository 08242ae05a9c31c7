// The OPC UA NodeSet of a controller: the document frame (namespaces,
// model, aliases), the variable nodes of elementary and enumeration types,
// and the walk over the global variable lists and program instances whose
// variables the device's symbol configuration chooses.
//
// Variables of enumeration, structure, function block and array types get
// their type nodes (written once per export, before the object that first
// needs them) and the nodes of their members and elements. Types come from
// the device's data types and POUs, else from the built-in type table. A
// variable of an alias or array data type is written as if the type's
// declaration stood in its place; a variable whose type has no node form
// is left out and named in the export's result and in the log.

#include "parser/opcuavalue.h"
#include "parser/xmldom.h"
#include "parser/xmlparser.h"
#include "store/zelparsermanager.h"

#include "builtinstructmanager.h"
#include "log.h"
#include "opcuatables.h"
#include "qsingleton.h"
#include "typedeclaration.h"
#include "zelconfig.h"

#include <QDateTime>
#include <QFile>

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
// Prefix of the elements of the maker's model namespace.
const QString kOwnPrefix = QStringLiteral("vel:");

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
    // The schema allows one element per "Extension": our fields go into
    // one wrapper of our own namespace, which other tools skip.
    QDomElement extensions = append(doc, node, QStringLiteral("Extensions"));
    QDomElement extension = append(doc, extensions, QStringLiteral("Extension"));
    QDomElement fields = append(doc, extension, kOwnPrefix + QLatin1String("Variable"));
    appendText(doc, fields, kOwnPrefix + QLatin1String("NodeId"), fullPath);
    OpcUaVariableLocation location;
    if (!debugSolution || !debugSolution->getOneVarInfo(symbolName, location))
        return;
    appendText(doc, fields, kOwnPrefix + QLatin1String("Area"), areaText(location.area));
    if (withBit && isLocated(location.area))
        appendText(doc, fields, kOwnPrefix + QLatin1String("Bit"), hexText(location.bitOffset));
    appendText(doc, fields, kOwnPrefix + QLatin1String("Address"), hexText(location.address));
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

// How many type names a variable's type may pass through before its
// declaration is reached: a longer chain is a damaged project.
constexpr int kMaxTypeChain = 32;

// Fills variable's array fields from an "ARRAY[..] OF type" text; false
// when the text is no array type.
bool takeArrayType(Variable& variable, const QString& typeText)
{
    ArrayTypeText array;
    if (!ArrayTypeText::parse(typeText, array))
        return false;
    variable.isArray = true;
    variable.dimensions = array.dimensions;
    variable.arrayBaseType = array.elementType;
    return true;
}

// A variable of an alias or array data type as if its type's declaration
// were written in its place: an alias gives way to its base type (along
// a chain of aliases), an array type makes the variable an array of its
// element type, and the type's initial value holds where the variable has
// none. Empty when the result stands; else why the type cannot be
// written out.
QString declaredForm(const Configuration& configuration, const Variable& variable, Variable& result)
{
    result = variable;
    std::set<QString> passed;
    for (int step = 0;; ++step) {
        const QString name = (result.isArray ? result.arrayBaseType : result.type).trimmed();
        const auto type = findDataType(configuration, name);
        if (!type || !type->isDeclaredType())
            return QString();
        if (!passed.insert(name.toUpper()).second)
            return QStringLiteral("the type %1 names itself through its aliases").arg(type->name);
        if (step >= kMaxTypeChain)
            return QStringLiteral("more than %1 type names stand in a chain").arg(kMaxTypeChain);
        TypeDeclaration declaration;
        if (!TypeDeclaration::parse(type->content, declaration))
            return QStringLiteral("the declaration of %1 cannot be read").arg(type->name);
        if (result.isArray) {
            // An array of arrays has no node form of its own.
            ArrayTypeText inner;
            if (ArrayTypeText::parse(declaration.type, inner))
                return QStringLiteral("an array of the array type %1").arg(type->name);
            result.arrayBaseType = declaration.type;
            continue;
        }
        result.type = declaration.type;
        takeArrayType(result, declaration.type);
        if (result.initialValueText.trimmed().isEmpty())
            result.initialValueText = declaration.initialValue;
    }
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

// The members' numbers in declaration order: a member without a decimal
// number follows the one before it.
std::vector<std::pair<QString, qint64>> enumNumbers(const EnumType& type)
{
    std::vector<std::pair<QString, qint64>> numbers;
    qint64 next = 0;
    for (const auto& member : type.members) {
        bool ok = false;
        qint64 value = member.second.trimmed().toLongLong(&ok, 10);
        if (!ok)
            value = next;
        numbers.emplace_back(member.first, value);
        next = value + 1;
    }
    return numbers;
}

void enterEnumValues(const EnumType& type, XmlParser::EnumValueMap& enumValues)
{
    auto& values = enumValues[type.name.toUpper()];
    for (const auto& number : enumNumbers(type))
        values[number.first.toUpper()] = number.second;
}

std::shared_ptr<Pou> findPou(const Configuration& configuration, const QString& name)
{
    for (const auto& pou : configuration.pouManage.pous) {
        if (pou && pou->name.compare(name, Qt::CaseInsensitive) == 0)
            return pou;
    }
    return nullptr;
}

// A structure type by name, its members as variables in order.
struct StructType
{
    QString name;
    std::vector<std::shared_ptr<Variable>> members;
};

bool findStructType(const Configuration& configuration, const QString& typeName, StructType& result)
{
    if (const auto own = findDataType(configuration, typeName)) {
        if (own->customDataType != CustomStructType)
            return false;
        result.name = own->name;
        for (const auto& member : own->variables) {
            if (member)
                result.members.push_back(member);
        }
        return true;
    }
    const DUTContent* builtIn = BuiltInStructManager::find(typeName);
    if (!builtIn || builtIn->kind != DUTStruct)
        return false;
    result.name = QString::fromStdString(builtIn->name);
    for (const auto& member : builtIn->members) {
        auto variable = std::make_shared<Variable>();
        variable->name = QString::fromStdString(member.first);
        variable->type = QString::fromStdString(member.second);
        result.members.push_back(variable);
    }
    return true;
}

bool isElementary(const QString& typeName, DataType* type = nullptr)
{
    const auto it = STRINGTODATATYPE.find(typeName.trimmed().toUpper().toStdString());
    if (it == STRINGTODATATYPE.end())
        return false;
    if (type)
        *type = it->second;
    return true;
}

QString elementaryAlias(const QString& typeName)
{
    DataType type;
    std::pair<int, int> node;
    if (!isElementary(typeName, &type) || !XmlParser::getOPCUADataType(type, node))
        return QString();
    return XmlParser::getOPCUAAlias(node.first, node.second);
}

// A bound as a decimal number; anything else counts as 0.
qint64 boundValue(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? value : 0;
}

qint64 dimensionSize(const std::pair<QString, QString>& dimension)
{
    return std::max<qint64>(0, boundValue(dimension.second) - boundValue(dimension.first) + 1);
}

QString arrayDimensions(const Variable& variable)
{
    QStringList sizes;
    for (const auto& dimension : variable.dimensions)
        sizes << QString::number(dimensionSize(dimension));
    return sizes.join(QLatin1Char(','));
}

QString sectionLink(const Variable& variable)
{
    const auto section = VARTYPEMAP.find(variable.variableClass.trimmed().toUpper().toStdString());
    return section == VARTYPEMAP.end() ? QString()
                                       : XmlParser::getOPCUAAlias(section->second.first, section->second.second);
}

QString alias(const UAReference& row)
{
    return XmlParser::getOPCUAAlias(row.referenceNamespace, row.referenceId);
}

// The result of resolving a variable's type: its kind and the identifiers
// of its data type and instance type.
struct TypeRef
{
    enum Kind { None = 0, Enumeration = 1, Structure = 2, FunctionBlock = 3, Array = 4 };
    int kind = None;
    QString dataType;
    QString instanceType;
};

// One export's type and variable writers over the shared state: the
// document, the written-type set, the enumeration values and the counter
// of numeric identifiers.
class NodeSetWriter
{
public:
    NodeSetWriter(XmlParser& parser, QDomDocument& doc, QDomElement& nodeSet, std::shared_ptr<Configuration> configuration,
                  std::set<QString>& writtenTypes, XmlParser::EnumValueMap& enumValues, int& counter,
                  std::shared_ptr<OpcUaDebugSolution> debugSolution, QStringList& leftOut)
        : m_parser(parser)
        , m_doc(doc)
        , m_nodeSet(nodeSet)
        , m_configuration(std::move(configuration))
        , m_writtenTypes(writtenTypes)
        , m_enumValues(enumValues)
        , m_counter(counter)
        , m_debugSolution(std::move(debugSolution))
        , m_leftOut(leftOut)
    {
    }

    // Writes the type nodes a variable's type still needs before the anchor.
    TypeRef resolve(const Variable& variable, QDomElement& anchor)
    {
        TypeRef result;
        if (variable.isArray) {
            result.kind = TypeRef::Array;
            if (isElementary(variable.arrayBaseType))
                return result;
            Variable element = variable;
            element.type = variable.arrayBaseType;
            element.isArray = false;
            element.dimensions.clear();
            const TypeRef inner = resolve(element, anchor);
            if (inner.kind == TypeRef::None)
                return TypeRef(); // no node form for such elements
            result.dataType = inner.dataType;
            result.instanceType = inner.instanceType;
            return result;
        }
        EnumType enumType;
        if (findEnumType(*m_configuration, variable.type, enumType)) {
            writeEnumType(enumType, anchor, result);
            return result;
        }
        StructType structType;
        if (findStructType(*m_configuration, variable.type, structType)) {
            writeStructType(structType, anchor, result);
            return result;
        }
        if (findDataType(*m_configuration, variable.type))
            return result; // a data type of another kind
        if (const auto pou = findPou(*m_configuration, variable.type)) {
            // A program or function used as a type is no type; the library
            // is not asked in its place.
            if (pou->pouType == FunctionBlockPou)
                writeFBType(*pou, anchor, result);
            return result;
        }
        if (const auto pou = XmlParser::getLibPou(variable.type))
            writeFBType(*pou, anchor, result);
        return result;
    }

    // A chosen variable of a list or instance, or a member or element;
    // false when its type gave it no node, which is then listed among the
    // variables left out.
    bool writeVariable(const QString& parentId, const QString& access, const std::shared_ptr<Variable>& variable,
                       QDomElement& anchor, const QString& fullName, XmlParser::OPCUA_VARIABLE_POSITION position,
                       bool member)
    {
        const QString why = writeNode(parentId, access, variable, anchor, fullName, position, member);
        if (why.isEmpty())
            return true;
        QString path = parentId + QLatin1Char('.') + variable->name;
        for (const QString& prefix : {QStringLiteral("Application.GlobalVars."), QStringLiteral("Application.Programs.")}) {
            if (path.startsWith(prefix))
                path = path.mid(prefix.size());
        }
        QString declared = variable->type.trimmed();
        if (declared.isEmpty())
            declared = variable->arrayBaseType.trimmed();
        ZELLogger::writeLogInfo(
            1, QStringLiteral("OPC UA export leaves out %1 of type %2: %3").arg(path, declared, why), false);
        m_leftOut << QStringLiteral("%1 (%2)").arg(path, declared);
        return false;
    }

private:
    // Writes the variable's nodes; empty when it got them, else why not.
    QString writeNode(const QString& parentId, const QString& access, const std::shared_ptr<Variable>& declared,
                      QDomElement& anchor, const QString& fullName, XmlParser::OPCUA_VARIABLE_POSITION position,
                      bool member)
    {
        auto variable = declared;
        Variable resolved;
        const QString problem = declaredForm(*m_configuration, *declared, resolved);
        if (!problem.isEmpty())
            return problem;
        if (resolved.type != declared->type || resolved.arrayBaseType != declared->arrayBaseType
            || resolved.isArray != declared->isArray)
            variable = std::make_shared<Variable>(resolved);
        DataType type;
        if (!variable->isArray && isElementary(variable->type, &type)) {
            m_parser.saveOPCUABaseVar(m_doc, m_nodeSet, m_debugSolution, parentId, access, variable, type, fullName,
                                      member, position);
            return QString();
        }
        // A type that holds itself (possible in a loaded project) would
        // expand without end: its second appearance on the path is skipped.
        // An array is not its element type: its elements, side by side,
        // enter the path each in turn.
        const QString typeKey = (variable->isArray ? variable->arrayBaseType : variable->type).trimmed().toUpper();
        if (m_typePath.count(typeKey))
            return QStringLiteral("the type %1 contains itself").arg(typeKey);
        const TypeRef ref = resolve(*variable, anchor);
        if (ref.kind == TypeRef::None)
            return QStringLiteral("the type %1 has no node form here").arg(typeKey);
        if (!variable->isArray)
            m_typePath.insert(typeKey);
        bool written = true;
        switch (ref.kind) {
        case TypeRef::Enumeration:
            m_parser.saveOPCUAEnumVar(m_doc, m_nodeSet, m_configuration, m_enumValues, m_debugSolution, parentId,
                                      access, variable, fullName, ref.dataType, QString(), position);
            break;
        case TypeRef::Structure:
            writeStructVar(parentId, access, *variable, anchor, fullName, ref, position);
            break;
        case TypeRef::FunctionBlock:
            writeFBVar(parentId, access, *variable, anchor, fullName, ref, position);
            break;
        case TypeRef::Array:
            written = writeArrayVar(parentId, access, variable, anchor, fullName, ref, position);
            break;
        default:
            break;
        }
        m_typePath.erase(typeKey);
        return written ? QString() : QStringLiteral("the element type %1 has no node form").arg(typeKey);
    }

    QDomElement element(const QString& tag, const QString& nodeId, const QString& browseName)
    {
        QDomElement node = m_doc.createElement(tag);
        node.setAttribute(QStringLiteral("NodeId"), nodeId);
        node.setAttribute(QStringLiteral("BrowseName"), browseName);
        return node;
    }

    void reference(QDomElement& references, const QString& type, const QString& target, bool inverse = false)
    {
        appendReference(m_doc, references, type, target, inverse);
    }

    void insertAfter(QDomElement& node, QDomElement& previous) { m_nodeSet.insertAfter(node, previous); }

    bool markWritten(const QString& name) { return m_writtenTypes.insert(name.toUpper()).second; }

    void writeEnumType(const EnumType& type, QDomElement& anchor, TypeRef& result)
    {
        result.kind = TypeRef::Enumeration;
        result.dataType = QStringLiteral("|DT_EN|") + type.name;
        if (m_enumValues.find(type.name.toUpper()) == m_enumValues.end())
            enterEnumValues(type, m_enumValues);
        if (!markWritten(type.name))
            return;
        const QString typeId = stringNodeId(result.dataType);
        QDomElement dataType = element(QStringLiteral("UADataType"), typeId, QStringLiteral("3:") + type.name);
        appendText(m_doc, dataType, QStringLiteral("DisplayName"), type.name);
        QDomElement references = append(m_doc, dataType, QStringLiteral("References"));
        reference(references, alias(ENUMDATATYPEREFERENCE.front()),
                  numericNodeId(ENUMDATATYPEREFERENCE.front().targetNamespace, ENUMDATATYPEREFERENCE.front().targetId),
                  true);
        QDomElement definition = append(m_doc, dataType, QStringLiteral("Definition"));
        definition.setAttribute(QStringLiteral("Name"), QStringLiteral("3:") + type.name);
        const auto& values = m_enumValues[type.name.toUpper()];
        const auto fields = enumNumbers(type);
        for (const auto& entry : fields) {
            QDomElement field = append(m_doc, definition, QStringLiteral("Field"));
            field.setAttribute(QStringLiteral("Name"), entry.first);
            field.setAttribute(QStringLiteral("Value"), QString::number(entry.second));
        }
        m_nodeSet.insertBefore(dataType, anchor);

        QDomElement property = element(QStringLiteral("UAVariable"), stringNodeId(result.dataType + QStringLiteral(".EnumValues")),
                                       QStringLiteral("EnumValues"));
        property.setAttribute(QStringLiteral("DataType"),
                              numericNodeId(ENUMVALUESDATATYPE.first, ENUMVALUESDATATYPE.second));
        property.setAttribute(QStringLiteral("ValueRank"), QStringLiteral("1"));
        property.setAttribute(QStringLiteral("ArrayDimensions"), QString::number(values.size()));
        property.setAttribute(QStringLiteral("ParentNodeId"), typeId);
        property.setAttribute(QStringLiteral("UserAccessLevel"), QStringLiteral("1"));
        property.setAttribute(QStringLiteral("AccessLevel"), QStringLiteral("1"));
        appendText(m_doc, property, QStringLiteral("DisplayName"), QStringLiteral("EnumValues"));
        QDomElement propertyReferences = append(m_doc, property, QStringLiteral("References"));
        bool first = true;
        for (const UAReference& row : ENUMVALUESREFERENCE) {
            reference(propertyReferences, alias(row), first ? typeId : numericNodeId(row.targetNamespace, row.targetId),
                      first);
            first = false;
        }
        QDomElement value = append(m_doc, property, QStringLiteral("Value"));
        QDomElement list = append(m_doc, value, QStringLiteral("uax:ListOfExtensionObject"));
        for (const auto& field : fields) {
            QDomElement object = append(m_doc, list, QStringLiteral("uax:ExtensionObject"));
            QDomElement typeIdElement = append(m_doc, object, QStringLiteral("uax:TypeId"));
            appendText(m_doc, typeIdElement, QStringLiteral("uax:Identifier"),
                       numericNodeId(ENUMVALUESUAXIDENTIFIER.first, ENUMVALUESUAXIDENTIFIER.second));
            QDomElement body = append(m_doc, object, QStringLiteral("uax:Body"));
            QDomElement enumValue = append(m_doc, body, QStringLiteral("uax:EnumValueType"));
            const auto number = values.find(field.first.toUpper());
            appendText(m_doc, enumValue, QStringLiteral("uax:Value"),
                       QString::number(number == values.end() ? field.second : number->second));
            QDomElement display = append(m_doc, enumValue, QStringLiteral("uax:DisplayName"));
            appendText(m_doc, display, QStringLiteral("uax:Locale"), QStringLiteral("en-US"));
            appendText(m_doc, display, QStringLiteral("uax:Text"), field.first);
        }
        insertAfter(property, dataType);
    }

    QDomElement encoding(const char* symbolicName, const QString& browseName, int id, const QString& typeId)
    {
        QDomElement object = element(QStringLiteral("UAObject"), numericNodeId(kOwnNamespace, id), browseName);
        object.setAttribute(QStringLiteral("SymbolicName"), QLatin1String(symbolicName));
        appendText(m_doc, object, QStringLiteral("DisplayName"), browseName);
        QDomElement references = append(m_doc, object, QStringLiteral("References"));
        reference(references, alias(DEFAULTBINARYREFERENCE.at(0)), typeId, true);
        reference(references, alias(DEFAULTBINARYREFERENCE.at(1)),
                  numericNodeId(DEFAULTBINARYREFERENCE.at(1).targetNamespace, DEFAULTBINARYREFERENCE.at(1).targetId));
        return object;
    }

    void writeStructType(const StructType& type, QDomElement& anchor, TypeRef& result)
    {
        result.kind = TypeRef::Structure;
        result.dataType = QStringLiteral("|DT_ST|") + type.name;
        result.instanceType = QStringLiteral("|VT_ST|") + type.name;
        if (!markWritten(type.name))
            return;
        const QString typeId = stringNodeId(result.dataType);
        const QString variableTypeId = stringNodeId(result.instanceType);
        QDomElement dataType = element(QStringLiteral("UADataType"), typeId, QStringLiteral("3:") + type.name);
        appendText(m_doc, dataType, QStringLiteral("DisplayName"), type.name);
        const int binaryId = m_counter++;
        const int xmlId = m_counter++;
        QDomElement binary = encoding("DefaultBinary", QStringLiteral("Default Binary"), binaryId, typeId);
        QDomElement xml = encoding("DefaultXML", QStringLiteral("Default XML"), xmlId, typeId);
        QDomElement references = append(m_doc, dataType, QStringLiteral("References"));
        reference(references, alias(STRUCTDATATYPEREFERENCE.at(0)),
                  numericNodeId(STRUCTDATATYPEREFERENCE.at(0).targetNamespace, STRUCTDATATYPEREFERENCE.at(0).targetId),
                  true);
        reference(references, alias(STRUCTDATATYPEREFERENCE.at(1)), numericNodeId(kOwnNamespace, binaryId));
        reference(references, alias(STRUCTDATATYPEREFERENCE.at(2)), numericNodeId(kOwnNamespace, xmlId));
        QDomElement definition = append(m_doc, dataType, QStringLiteral("Definition"));
        definition.setAttribute(QStringLiteral("Name"), QStringLiteral("3:") + type.name);
        std::vector<TypeRef> memberTypes;
        std::vector<Variable> members;
        for (const auto& declared : type.members) {
            members.push_back(declaredMember(*declared));
            const Variable* member = &members.back();
            const TypeRef ref = memberType(*member, anchor);
            memberTypes.push_back(ref);
            const QString fieldType = fieldDataType(*member, ref);
            if (fieldType.isNull())
                continue;
            QDomElement field = append(m_doc, definition, QStringLiteral("Field"));
            field.setAttribute(QStringLiteral("DataType"), fieldType);
            field.setAttribute(QStringLiteral("Name"), member->name);
        }
        QDomElement variableType
            = element(QStringLiteral("UAVariableType"), variableTypeId, QStringLiteral("3:") + type.name);
        variableType.setAttribute(QStringLiteral("DataType"), typeId);
        appendText(m_doc, variableType, QStringLiteral("DisplayName"), type.name);
        QDomElement variableTypeReferences = append(m_doc, variableType, QStringLiteral("References"));
        reference(variableTypeReferences, alias(STRUCTVARIABLETYPEREFERENCE.front()),
                  numericNodeId(STRUCTVARIABLETYPEREFERENCE.front().targetNamespace,
                                STRUCTVARIABLETYPEREFERENCE.front().targetId),
                  true);

        m_nodeSet.insertBefore(dataType, anchor);
        insertAfter(binary, dataType);
        insertAfter(xml, binary);
        insertAfter(variableType, xml);
        QDomElement previous = variableType;
        for (std::size_t i = 0; i < type.members.size(); ++i) {
            QDomElement declaration = memberDeclaration(result.instanceType, alias(STRUCTTYPEELEMENTREFERENCE.front()),
                                                        members[i], memberTypes[i]);
            if (declaration.isNull())
                continue;
            insertAfter(declaration, previous);
            previous = declaration;
        }
    }

    void writeFBType(const Pou& pou, QDomElement& anchor, TypeRef& result)
    {
        result.kind = TypeRef::FunctionBlock;
        result.instanceType = QStringLiteral("|OT_FB|") + pou.name;
        if (!markWritten(pou.name))
            return;
        QDomElement objectType = element(QStringLiteral("UAObjectType"), stringNodeId(result.instanceType),
                                         QStringLiteral("3:") + pou.name);
        appendText(m_doc, objectType, QStringLiteral("DisplayName"), pou.name);
        QDomElement references = append(m_doc, objectType, QStringLiteral("References"));
        const UAReference& row = POUREFERENCE.at(FunctionBlockTypeReferences).front();
        reference(references, alias(row), numericNodeId(row.targetNamespace, row.targetId), true);
        m_nodeSet.insertBefore(objectType, anchor);
        QDomElement previous = objectType;
        for (const auto& declared : pou.variables.variables) {
            if (!declared || sectionLink(*declared).isEmpty())
                continue;
            const Variable variable = declaredMember(*declared);
            const TypeRef ref = memberType(variable, anchor);
            QDomElement declaration = memberDeclaration(result.instanceType, sectionLink(variable), variable, ref);
            if (declaration.isNull())
                continue;
            insertAfter(declaration, previous);
            previous = declaration;
        }
    }

    // A member of a type node as declared once its alias or array type is
    // written out; one whose type cannot be stays as it is and gets no node.
    Variable declaredMember(const Variable& member) const
    {
        Variable form;
        return declaredForm(*m_configuration, member, form).isEmpty() ? form : member;
    }

    // The device's POU of that name, else the library's function block.
    std::shared_ptr<Pou> functionBlock(const QString& name) const
    {
        const auto pou = findPou(*m_configuration, name);
        return pou ? pou : XmlParser::getLibPou(name);
    }

    TypeRef memberType(const Variable& member, QDomElement& anchor)
    {
        if (!member.isArray && isElementary(member.type))
            return TypeRef();
        return resolve(member, anchor);
    }

    // The DataType of a member's field; a null text when it gets no field.
    static QString fieldDataType(const Variable& member, const TypeRef& ref)
    {
        if (!member.isArray && isElementary(member.type))
            return elementaryAlias(member.type).isNull() ? QString(QLatin1String("")) : elementaryAlias(member.type);
        switch (ref.kind) {
        case TypeRef::Enumeration:
        case TypeRef::Structure:
            return stringNodeId(ref.dataType);
        case TypeRef::Array:
            if (!ref.dataType.isEmpty())
                return stringNodeId(ref.dataType);
            if (ref.instanceType.isEmpty() && isElementary(member.arrayBaseType)) {
                const QString text = elementaryAlias(member.arrayBaseType);
                return text.isNull() ? QString(QLatin1String("")) : text;
            }
            return QString();
        default:
            return QString();
        }
    }

    // The instance declaration of one member of a structure's variable type
    // or a function block's object type; null when the member is left out.
    QDomElement memberDeclaration(const QString& ownerId, const QString& parentLink, const Variable& member,
                                  const TypeRef& ref)
    {
        const QString fieldType = fieldDataType(member, ref);
        const bool isObject = ref.kind == TypeRef::FunctionBlock
            || (ref.kind == TypeRef::Array && ref.dataType.isEmpty() && !ref.instanceType.isEmpty());
        if (fieldType.isNull() && !isObject)
            return QDomElement();
        const QString id = ownerId + QLatin1Char('.') + member.name;
        QDomElement node = element(isObject ? QStringLiteral("UAObject") : QStringLiteral("UAVariable"),
                                   stringNodeId(id), QStringLiteral("3:") + member.name);
        node.setAttribute(QStringLiteral("ParentNodeId"), stringNodeId(ownerId));
        if (!isObject) {
            node.setAttribute(QStringLiteral("DataType"), fieldType);
            node.setAttribute(QStringLiteral("UserAccessLevel"), QStringLiteral("1"));
            node.setAttribute(QStringLiteral("AccessLevel"), QStringLiteral("1"));
            if (ref.kind == TypeRef::Array) {
                node.setAttribute(QStringLiteral("ValueRank"), QString::number(member.dimensions.size()));
                node.setAttribute(QStringLiteral("ArrayDimensions"), arrayDimensions(member));
            }
        }
        appendText(m_doc, node, QStringLiteral("DisplayName"), member.name);
        QDomElement references = append(m_doc, node, QStringLiteral("References"));
        reference(references, parentLink, stringNodeId(ownerId), true);
        reference(references, alias(FBTYPEVARIABLEREFERENCE.at(1)),
                  ref.instanceType.isEmpty() ? numericNodeId(0, FBTYPEVARIABLEREFERENCE.at(1).targetId)
                                             : stringNodeId(ref.instanceType));
        reference(references, alias(FBTYPEVARIABLEREFERENCE.at(2)),
                  numericNodeId(0, FBTYPEVARIABLEREFERENCE.at(2).targetId));
        if (ref.kind == TypeRef::Structure) {
            StructType type;
            if (findStructType(*m_configuration, member.type, type)) {
                for (const auto& inner : type.members)
                    reference(references, alias(STRUCTTYPEELEMENTREFERENCE.front()),
                              stringNodeId(ref.instanceType + QLatin1Char('.') + inner->name));
            }
        } else if (ref.kind == TypeRef::FunctionBlock) {
            if (const auto pou = functionBlock(member.type)) {
                for (const auto& inner : pou->variables.variables) {
                    if (inner && !sectionLink(*inner).isEmpty())
                        reference(references, sectionLink(*inner),
                                  stringNodeId(ref.instanceType + QLatin1Char('.') + inner->name));
                }
            }
        } else if (ref.kind == TypeRef::Array) {
            for (const UAReference& row : ARRAYINCOMPLEXREFERENCE)
                reference(references, alias(row), numericNodeId(row.targetNamespace, row.targetId));
        }
        return node;
    }

    // The parent link of an object or variable node by its position.
    static QString parentLink(const Variable& variable, XmlParser::OPCUA_VARIABLE_POSITION position,
                              const QString& positionDefault)
    {
        return position == XmlParser::FunctionBlockMemberPosition ? sectionLink(variable) : positionDefault;
    }

    QDomElement appendNode(const QString& tag, const QString& parentId, const Variable& variable,
                           const QString& firstLink, const QString& typeDefinition)
    {
        const QString id = parentId + QLatin1Char('.') + variable.name;
        QDomElement node = element(tag, stringNodeId(id), QStringLiteral("3:") + variable.name);
        node.setAttribute(QStringLiteral("ParentNodeId"), stringNodeId(parentId));
        appendText(m_doc, node, QStringLiteral("DisplayName"), variable.name);
        QDomElement references = append(m_doc, node, QStringLiteral("References"));
        reference(references, firstLink, stringNodeId(parentId), true);
        reference(references, alias(POUBASEVALUEREFERENCE.at(1)), typeDefinition);
        m_nodeSet.appendChild(node);
        return node;
    }

    void writeMembers(const QString& parentId, const QString& access,
                      const std::vector<std::shared_ptr<Variable>>& members, QDomElement& anchor,
                      const QString& fullName, XmlParser::OPCUA_VARIABLE_POSITION position)
    {
        for (const auto& member : members) {
            if (member)
                writeVariable(parentId, access, member, anchor, (fullName + QLatin1Char('.') + member->name).toUpper(),
                              position, true);
        }
    }

    void writeFBVar(const QString& parentId, const QString& access, const Variable& variable, QDomElement& anchor,
                    const QString& fullName, const TypeRef& ref, XmlParser::OPCUA_VARIABLE_POSITION position)
    {
        const auto pou = functionBlock(variable.type);
        if (!pou)
            return;
        const QString defaultLink = position == XmlParser::StructMemberPosition
            ? alias(POUBASEVALUEREFERENCE.front())
            : alias(POUREFERENCE.at(FunctionBlockInstanceReferences).front());
        appendNode(QStringLiteral("UAObject"), parentId, variable, parentLink(variable, position, defaultLink),
                   stringNodeId(ref.instanceType));
        writeMembers(parentId + QLatin1Char('.') + variable.name, access, pou->variables.variables, anchor, fullName,
                     XmlParser::FunctionBlockMemberPosition);
    }

    void writeStructVar(const QString& parentId, const QString& access, const Variable& variable,
                        QDomElement& anchor, const QString& fullName, const TypeRef& ref,
                        XmlParser::OPCUA_VARIABLE_POSITION position)
    {
        StructType type;
        if (!findStructType(*m_configuration, variable.type, type))
            return;
        QDomElement node = appendNode(QStringLiteral("UAVariable"), parentId, variable,
                                      parentLink(variable, position, alias(STRUCTVARIABLEREFERENCE.front())),
                                      stringNodeId(ref.instanceType));
        node.setAttribute(QStringLiteral("UserAccessLevel"), access);
        node.setAttribute(QStringLiteral("AccessLevel"), access);
        node.setAttribute(QStringLiteral("DataType"), stringNodeId(ref.dataType));
        writeMembers(parentId + QLatin1Char('.') + variable.name, access, type.members, anchor, fullName,
                     XmlParser::StructMemberPosition);
    }

    bool writeArrayVar(const QString& parentId, const QString& access, const std::shared_ptr<Variable>& variable,
                       QDomElement& anchor, const QString& fullName, const TypeRef& ref,
                       XmlParser::OPCUA_VARIABLE_POSITION position)
    {
        const bool elementary = ref.dataType.isEmpty() && ref.instanceType.isEmpty();
        if (elementary && !isElementary(variable->arrayBaseType))
            return false;
        const bool isObject = ref.dataType.isEmpty() && !ref.instanceType.isEmpty();
        const QString defaultLink = !isObject || position == XmlParser::StructMemberPosition
            ? alias(POUBASEVALUEREFERENCE.front())
            : alias(POUREFERENCE.at(FunctionBlockInstanceReferences).front());
        QDomElement node = appendNode(isObject ? QStringLiteral("UAObject") : QStringLiteral("UAVariable"), parentId,
                                      *variable, parentLink(*variable, position, defaultLink),
                                      ref.instanceType.isEmpty() ? numericNodeId(0, 63) : stringNodeId(ref.instanceType));
        if (!isObject) {
            node.setAttribute(QStringLiteral("UserAccessLevel"), access);
            node.setAttribute(QStringLiteral("AccessLevel"), access);
            node.setAttribute(QStringLiteral("DataType"), ref.dataType.isEmpty() ? elementaryAlias(variable->arrayBaseType)
                                                                                : stringNodeId(ref.dataType));
            node.setAttribute(QStringLiteral("ValueRank"), QString::number(variable->dimensions.size()));
            node.setAttribute(QStringLiteral("ArrayDimensions"), arrayDimensions(*variable));
        }
        const QString arrayId = parentId + QLatin1Char('.') + variable->name;
        writeArrayProperties(arrayId, *variable);

        const std::size_t rank = variable->dimensions.size();
        if (rank < 1 || rank > 3)
            return true;
        qint64 total = 1;
        for (const auto& dimension : variable->dimensions)
            total = std::min<qint64>(total * dimensionSize(dimension), XmlParser::MaxArrayElements + 1);
        if (total > XmlParser::MaxArrayElements)
            ZELLogger::writeLogInfo(1,
                                    QStringLiteral("OPC UA export writes only the first %1 elements of the array: %2")
                                        .arg(XmlParser::MaxArrayElements)
                                        .arg(fullName),
                                    false);
        std::vector<qint64> index(rank);
        for (std::size_t d = 0; d < rank; ++d)
            index[d] = boundValue(variable->dimensions[d].first);
        DataType elementType = BOOL;
        isElementary(variable->arrayBaseType, &elementType);
        for (qint64 written = 0; written < std::min<qint64>(total, XmlParser::MaxArrayElements); ++written) {
            QStringList indexes;
            for (qint64 i : index)
                indexes << QString::number(i);
            const QString suffix = QLatin1Char('[') + indexes.join(QLatin1Char(',')) + QLatin1Char(']');
            auto element = std::make_shared<Variable>(*variable);
            element->name = variable->name + suffix;
            element->type = variable->arrayBaseType;
            element->isArray = false;
            element->dimensions.clear();
            element->initialValueText.clear();
            const QString elementName = (fullName + suffix).toUpper();
            if (elementary)
                m_parser.saveOPCUABaseVar(m_doc, m_nodeSet, m_debugSolution, arrayId, access, element, elementType,
                                          elementName, true, XmlParser::ArrayElementPosition);
            else
                writeVariable(arrayId, access, element, anchor, elementName, XmlParser::ArrayElementPosition, true);
            // The last index runs fastest.
            for (std::size_t d = rank; d-- > 0;) {
                if (++index[d] <= boundValue(variable->dimensions[d].second))
                    break;
                index[d] = boundValue(variable->dimensions[d].first);
            }
        }
        return true;
    }

    void writeArrayProperties(const QString& arrayId, const Variable& variable)
    {
        const struct
        {
            const char* name;
            const char* dataType;
        } properties[] = {{"Dimensions", "UInt32"}, {"IndexMin", "Int32"}, {"IndexMax", "Int32"}};
        for (const auto& entry : properties) {
            const QString name = QLatin1String(entry.name);
            QDomElement node = element(QStringLiteral("UAVariable"), stringNodeId(arrayId + QLatin1Char('.') + name),
                                       QStringLiteral("3:") + name);
            node.setAttribute(QStringLiteral("ParentNodeId"), stringNodeId(arrayId));
            node.setAttribute(QStringLiteral("DataType"), QLatin1String(entry.dataType));
            node.setAttribute(QStringLiteral("UserAccessLevel"), QStringLiteral("1"));
            node.setAttribute(QStringLiteral("AccessLevel"), QStringLiteral("1"));
            appendText(m_doc, node, QStringLiteral("DisplayName"), name);
            QDomElement references = append(m_doc, node, QStringLiteral("References"));
            reference(references, alias(ARRAYDIMENSIONSREFERENCE.at(0)), stringNodeId(arrayId), true);
            reference(references, alias(ARRAYDIMENSIONSREFERENCE.at(1)),
                      numericNodeId(0, ARRAYDIMENSIONSREFERENCE.at(1).targetId));
            QDomElement value = append(m_doc, node, QStringLiteral("Value"));
            if (name == QLatin1String("Dimensions")) {
                appendText(m_doc, value, QStringLiteral("uax:UInt32"), QString::number(variable.dimensions.size()));
            } else {
                QDomElement list = append(m_doc, value, QStringLiteral("uax:ListOfInt32"));
                for (const auto& dimension : variable.dimensions)
                    appendText(m_doc, list, QStringLiteral("uax:Int32"),
                               name == QLatin1String("IndexMin") ? dimension.first : dimension.second);
            }
            m_nodeSet.appendChild(node);
        }
    }

    XmlParser& m_parser;
    QDomDocument& m_doc;
    QDomElement& m_nodeSet;
    std::shared_ptr<Configuration> m_configuration;
    std::set<QString>& m_writtenTypes;
    XmlParser::EnumValueMap& m_enumValues;
    int& m_counter;
    std::shared_ptr<OpcUaDebugSolution> m_debugSolution;
    QStringList& m_leftOut;
    std::set<QString> m_typePath;
};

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
    // The schema wants "Extensions" before "Value".
    appendExtensions(doc, node, parentName + QLatin1Char('.') + variable->name, debugSolution, symbolName,
                     dataType == BOOL && !noBit);
    QDomElement value = append(doc, node, QStringLiteral("Value"));
    const auto valueType = UAXMAP.find(dataType);
    QString valueText;
    if (valueType != UAXMAP.end() && OpcUaValue::fromIec(dataType, variable->initialValueText, valueText))
        appendText(doc, value, QStringLiteral("uax:") + QString::fromStdString(valueType->second), valueText);
}

std::shared_ptr<Pou> XmlParser::getLibPou(const QString& name)
{
    const LibraryBlock entry = QSingleton<ZELParserManager>::getInstance()->getLibFB(name);
    if (entry.kind != QLatin1String("functionblock"))
        return nullptr;
    auto pou = std::make_shared<Pou>();
    pou->name = entry.name;
    pou->pouType = FunctionBlockPou;
    for (const auto& parameter : entry.pins) {
        if (parameter.name.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0
            || parameter.name.compare(QLatin1String("ENO"), Qt::CaseInsensitive) == 0)
            continue;
        auto variable = std::make_shared<Variable>();
        variable->name = parameter.name;
        variable->type = parameter.type;
        const QString declare = parameter.declare.toLower();
        variable->variableClass = declare == QLatin1String("input")    ? QStringLiteral("VAR_INPUT")
            : declare == QLatin1String("output")                       ? QStringLiteral("VAR_OUTPUT")
            : declare == QLatin1String("inout")                        ? QStringLiteral("VAR_IN_OUT")
                                                                       : QStringLiteral("VAR");
        takeArrayType(*variable, parameter.type.trimmed());
        pou->variables.addVariable(variable, -1);
    }
    return pou;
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
    appendExtensions(doc, node, parentName + QLatin1Char('.') + variable->name, debugSolution, symbolName, false);
    QDomElement value = append(doc, node, QStringLiteral("Value"));
    appendText(doc, value, QStringLiteral("uax:Int32"), QString::number(number));
}

bool XmlParser::saveOPCUAVars(QDomDocument& doc, QDomElement& nodeSet, std::shared_ptr<Configuration> configuration,
                              std::shared_ptr<SymbolConfigStructure> symbols, std::set<QString>& writtenTypes,
                              EnumValueMap& enumValues, std::shared_ptr<OpcUaDebugSolution> debugSolution,
                              QDomElement& anchor, const std::vector<std::shared_ptr<Variable>>& variables,
                              const QString& keyPrefix, const QString& keySeparator, const QString& parentName,
                              OPCUA_VARIABLE_POSITION position)
{
    NodeSetWriter writer(*this, doc, nodeSet, configuration, writtenTypes, enumValues, m_exportCounter, debugSolution,
                         m_opcuaLeftOut);
    bool chosen = false;
    for (const auto& variable : variables) {
        if (!variable)
            continue;
        const QString key = (keyPrefix + keySeparator + variable->name).toUpper();
        const auto symbol = symbols->symbols.find(key);
        if (symbol == symbols->symbols.end() || !symbol.value())
            continue;
        chosen = true;
        QString access = symbol.value()->accessPermission;
        // Other bits of an access level mean history access: a damaged
        // permission must not grant them.
        if (access != QLatin1String("1") && access != QLatin1String("2") && access != QLatin1String("3")) {
            ZELLogger::writeLogInfo(
                1,
                QStringLiteral("OPC UA access permission \"%1\" is not valid, written as read only: %2").arg(access, key),
                false);
            access = QStringLiteral("1");
        }
        if (writer.writeVariable(parentName, access, variable, anchor, key, position, false))
            ++m_opcuaVariables;
    }
    return chosen;
}

bool XmlParser::saveOPCUAGlobalVar(QDomDocument& doc, QDomElement& nodeSet,
                                   std::shared_ptr<Configuration> configuration,
                                   std::shared_ptr<SymbolConfigStructure> symbols, std::set<QString>& writtenTypes,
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
        if (!saveOPCUAVars(doc, nodeSet, configuration, symbols, writtenTypes, enumValues, debugSolution, object,
                           list->variables,
                           QStringLiteral("CONFIG.CONFIG__") + list->name, QStringLiteral("__"), identifier,
                           GlobalVariablePosition))
            nodeSet.removeChild(object);
    }
    return true;
}

bool XmlParser::saveOPCUAPouInstances(QDomDocument& doc, QDomElement& nodeSet,
                                      std::shared_ptr<Configuration> configuration,
                                      std::shared_ptr<SymbolConfigStructure> symbols,
                                      std::set<QString>& writtenTypes, EnumValueMap& enumValues)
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
            const QString display = QStringLiteral("%1(%2)").arg(entry->programName(), instance);
            const QString identifier = QStringLiteral("Application.Programs.") + display;
            QDomElement object = appendObject(doc, nodeSet, identifier, display,
                                              getOPCUAAlias(rows.front().targetNamespace, rows.front().targetId), rows);
            const auto pou = findPou(*configuration, entry->programName());
            const bool chosen = pou
                && saveOPCUAVars(doc, nodeSet, configuration, symbols, writtenTypes, enumValues, debugSolution,
                                 object, pou->variables.variables, instance, QStringLiteral("."), identifier,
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
    m_opcuaVariables = 0;
    m_opcuaLeftOut.clear();
    if (!configuration)
        return false;
    m_exportCounter = 1000;

    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("UANodeSet"));
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    root.setAttribute(QStringLiteral("LastModified"), now);
    root.setAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    root.setAttribute(QStringLiteral("xmlns"), kUaBase + QLatin1String("2011/03/UANodeSet.xsd"));
    root.setAttribute(QStringLiteral("xmlns:uax"), kUaBase + QLatin1String("2008/02/Types.xsd"));
    root.setAttribute(QStringLiteral("xmlns:si"),
                      QStringLiteral("http://www.siemens.com/OPCUA/2017/SimaticNodeSetExtensions"));
    root.setAttribute(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));

    const QString ownNamespace = opcuaNamespaceUri();
    root.setAttribute(QStringLiteral("xmlns:") + kOwnPrefix.chopped(1), ownNamespace);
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
    // A node set that has not changed keeps its file, and with it its time
    // of change: the file is rewritten whenever a project opens or builds,
    // and the download compares its check value with the controller's.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray written = existing.readAll();
        QDomDocument previous;
        const QString stamp = previous.setContent(written)
                                  ? previous.documentElement().attribute(QStringLiteral("LastModified"))
                                  : QString();
        if (!stamp.isEmpty()) {
            root.setAttribute(QStringLiteral("LastModified"), stamp);
            if (documentBytes(doc) == written)
                return true;
            root.setAttribute(QStringLiteral("LastModified"), now);
        }
    }
    return saveDocument(path, doc);
}

} // namespace ZELStudio
