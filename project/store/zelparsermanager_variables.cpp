// The store's variable declarations of POUs, global variable lists and
// data types, their declaration texts, and the zero values of the
// elementary types.

#include "store/storelookup.h"
#include "store/zelparsermanager.h"

#include "configuration.h"

#include <functional>

namespace ZELStudio {

namespace {

// Walks the declarations rather than the name index: the first
// declaration of the name wins even where two share it.
std::shared_ptr<Variable> findVariable(const VariableList* list, const QString& name)
{
    return list ? StoreLookup::byName(list->variables, name) : nullptr;
}

std::shared_ptr<Variable> takeVariable(VariableList* list, const QString& name)
{
    auto variable = findVariable(list, name);
    if (variable)
        list->deleteVariable(variable);
    return variable;
}

bool swapVariables(VariableList* list, const QString& nameA, const QString& nameB)
{
    const auto a = findVariable(list, nameA);
    const auto b = findVariable(list, nameB);
    if (!a || !b)
        return false;
    if (a == b)
        return true;
    // The two objects keep their places; their contents change sides.
    const Variable copyOfA(*a);
    *a = *b;
    *b = copyOfA;
    // Each name's index entry moves to the object that now holds it.
    list->renameVariable(a->name, b->name);
    return true;
}

VariableNameMap nameMapOf(const VariableList* list)
{
    return list ? list->nameIndex : VariableNameMap();
}

VariableList* pouList(const std::shared_ptr<Pou>& pou)
{
    return pou ? &pou->variables : nullptr;
}

} // namespace

// The one attribute change the three families share. Data types take only
// name, type, initial value and comment, and never consult the catalogue.
static bool modifyVariable(VariableList* list, const QString& varName, VariableAttribute attribute,
                           const QString& text, const std::shared_ptr<Variable>& parsed, bool dataTypeMember,
                           const std::function<bool(const QString&)>& isLibraryType)
{
    const auto variable = findVariable(list, varName);
    if (!variable)
        return false;
    if (dataTypeMember && attribute != VariableNameAttribute && attribute != VariableTypeAttribute &&
        attribute != VariableInitialValueAttribute && attribute != VariableCommentAttribute)
        return true;

    switch (attribute) {
    case VariableClassAttribute:
        variable->variableClass = text;
        break;
    case VariableNameAttribute: {
        const QString oldName = variable->name;
        variable->name = text;
        list->renameVariable(oldName, text);
        break;
    }
    case VariableTypeAttribute:
        variable->type = text;
        if (!dataTypeMember && isLibraryType(text))
            variable->isLibraryType = true;
        if (parsed) {
            variable->arrayBaseType = parsed->arrayBaseType;
            variable->dimensions = parsed->dimensions;
            variable->isDerived = parsed->isDerived;
            variable->isArray = parsed->isArray;
        }
        break;
    case VariableAddressAttribute:
        variable->address = text;
        break;
    case VariableInitialValueAttribute:
        variable->initialValueText = text;
        if (parsed)
            variable->initialValue = parsed->initialValue;
        break;
    case VariableQualifierAttribute:
        variable->attributeText = text;
        break;
    case VariableCommentAttribute:
        variable->comment = text;
        break;
    }
    return true;
}

// ---------------------------------------------------------------- POU members

bool ZELParserManager::addPouVar(const QString& deviceName, const QString& pouName, std::shared_ptr<Variable> variable,
                                 int index)
{
    const auto pou = getPou(deviceName, pouName);
    if (!pou || !variable)
        return false;
    if (isLibraryType(variable->type))
        variable->isLibraryType = true;
    pou->variables.addVariable(std::move(variable), index);
    return true;
}

std::shared_ptr<Variable> ZELParserManager::takePouVar(const QString& deviceName, const QString& pouName,
                                                       const QString& varName)
{
    return takeVariable(pouList(getPou(deviceName, pouName)), varName);
}

bool ZELParserManager::deletePouVar(const QString& deviceName, const QString& pouName, const QString& varName)
{
    return takePouVar(deviceName, pouName, varName) != nullptr;
}

std::shared_ptr<Variable> ZELParserManager::getPouVariable(const QString& deviceName, const QString& pouName,
                                                           const QString& varName) const
{
    return getPouVariable(getPou(deviceName, pouName), varName);
}

std::shared_ptr<Variable> ZELParserManager::getPouVariable(std::shared_ptr<Pou> pou, const QString& varName) const
{
    return findVariable(pouList(pou), varName);
}

bool ZELParserManager::ModifyPouVar(const QString& deviceName, const QString& pouName, const QString& varName,
                                    VariableAttribute attribute, const QString& text, std::shared_ptr<Variable> parsed)
{
    return modifyVariable(pouList(getPou(deviceName, pouName)), varName, attribute, text, parsed, false,
                          [this](const QString& type) { return isLibraryType(type); });
}

bool ZELParserManager::swapTwoVarPou(const QString& deviceName, const QString& pouName, const QString& nameA,
                                     const QString& nameB)
{
    return swapVariables(pouList(getPou(deviceName, pouName)), nameA, nameB);
}

VariableNameMap ZELParserManager::getPouVariableMap(const QString& deviceName, const QString& pouName) const
{
    return nameMapOf(pouList(getPou(deviceName, pouName)));
}

bool ZELParserManager::getPouVariableContent(const QString& deviceName, const QString& pouName,
                                             QString& content) const
{
    const auto pou = getPou(deviceName, pouName);
    if (!pou)
        return false;
    content = pou->variables.content;
    return true;
}

bool ZELParserManager::updatePouVariableContent(const QString& deviceName, const QString& pouName,
                                                const QString& content)
{
    const auto pou = getPou(deviceName, pouName);
    if (!pou)
        return false;
    pou->variables.content = content;
    return true;
}

// ------------------------------------------------------- global list members

bool ZELParserManager::addGlobalVar(const QString& deviceName, const QString& listName,
                                    std::shared_ptr<Variable> variable, int index)
{
    const auto list = getGlobalVarList(deviceName, listName);
    if (!list || !variable)
        return false;
    if (isLibraryType(variable->type))
        variable->isLibraryType = true;
    list->addVariable(std::move(variable), index);
    return true;
}

std::shared_ptr<Variable> ZELParserManager::takeGlobalVar(const QString& deviceName, const QString& listName,
                                                          const QString& varName)
{
    return takeVariable(getGlobalVarList(deviceName, listName).get(), varName);
}

bool ZELParserManager::deleteGlobalVar(const QString& deviceName, const QString& listName, const QString& varName)
{
    return takeGlobalVar(deviceName, listName, varName) != nullptr;
}

std::shared_ptr<Variable> ZELParserManager::getGlobalVariable(const QString& deviceName, const QString& listName,
                                                              const QString& varName) const
{
    return findVariable(getGlobalVarList(deviceName, listName).get(), varName);
}

bool ZELParserManager::ModifyGlobalVar(const QString& deviceName, const QString& listName, const QString& varName,
                                       VariableAttribute attribute, const QString& text,
                                       std::shared_ptr<Variable> parsed)
{
    return modifyVariable(getGlobalVarList(deviceName, listName).get(), varName, attribute, text, parsed, false,
                          [this](const QString& type) { return isLibraryType(type); });
}

bool ZELParserManager::swapTwoVarGlobal(const QString& deviceName, const QString& listName, const QString& nameA,
                                        const QString& nameB)
{
    return swapVariables(getGlobalVarList(deviceName, listName).get(), nameA, nameB);
}

VariableNameMap ZELParserManager::getGlobalVariableMap(const QString& deviceName, const QString& listName) const
{
    return nameMapOf(getGlobalVarList(deviceName, listName).get());
}

bool ZELParserManager::getGlobalVariableContent(const QString& deviceName, const QString& listName,
                                                QString& content) const
{
    const auto list = getGlobalVarList(deviceName, listName);
    if (!list)
        return false;
    content = list->content;
    return true;
}

bool ZELParserManager::updateGlobalVariableContent(const QString& deviceName, const QString& listName,
                                                   const QString& content)
{
    const auto list = getGlobalVarList(deviceName, listName);
    if (!list)
        return false;
    list->content = content;
    return true;
}

// --------------------------------------------------------- data type members

bool ZELParserManager::addDataTypeVar(const QString& deviceName, const QString& typeName,
                                      std::shared_ptr<Variable> variable, int index)
{
    const auto type = getCustomDataType(deviceName, typeName);
    if (!type || !variable)
        return false;
    // -1 appends; any other index must be a position 0..count.
    if (index < -1 || index > int(type->variables.size()))
        return false;
    type->addVariable(std::move(variable), index);
    return true;
}

std::shared_ptr<Variable> ZELParserManager::takeDataTypeVar(const QString& deviceName, const QString& typeName,
                                                            const QString& varName)
{
    return takeVariable(getCustomDataType(deviceName, typeName).get(), varName);
}

bool ZELParserManager::deleteDataTypeVar(const QString& deviceName, const QString& typeName, const QString& varName)
{
    return takeDataTypeVar(deviceName, typeName, varName) != nullptr;
}

std::shared_ptr<Variable> ZELParserManager::getDataTypeVariable(const QString& deviceName, const QString& typeName,
                                                                const QString& varName) const
{
    return findVariable(getCustomDataType(deviceName, typeName).get(), varName);
}

bool ZELParserManager::ModifyDataTypeVar(const QString& deviceName, const QString& typeName, const QString& varName,
                                         VariableAttribute attribute, const QString& text,
                                         std::shared_ptr<Variable> parsed)
{
    return modifyVariable(getCustomDataType(deviceName, typeName).get(), varName, attribute, text, parsed, true,
                          [](const QString&) { return false; });
}

bool ZELParserManager::swapTwoVarStructDataType(const QString& deviceName, const QString& typeName,
                                                const QString& nameA, const QString& nameB)
{
    return swapVariables(getCustomDataType(deviceName, typeName).get(), nameA, nameB);
}

VariableNameMap ZELParserManager::getCustomDataTypeVariablesMap(const QString& deviceName,
                                                                const QString& typeName) const
{
    return nameMapOf(getCustomDataType(deviceName, typeName).get());
}

bool ZELParserManager::getCustomDataTypeVariableContent(const QString& deviceName, const QString& typeName,
                                                        QString& content) const
{
    const auto type = getCustomDataType(deviceName, typeName);
    if (!type)
        return false;
    content = type->content;
    return true;
}

bool ZELParserManager::updateCustomDataTypeVariableContent(const QString& deviceName, const QString& typeName,
                                                           const QString& content)
{
    const auto type = getCustomDataType(deviceName, typeName);
    if (!type)
        return false;
    type->content = content;
    return true;
}

// --------------------------------------------------------------- collections

QMap<QString, std::vector<std::shared_ptr<Variable>>> ZELParserManager::getPouVariables(const QString& deviceName) const
{
    QMap<QString, std::vector<std::shared_ptr<Variable>>> byPou;
    for (const auto& pou : getAllPous(deviceName)) {
        if (pou && !byPou.contains(pou->name))
            byPou.insert(pou->name, pou->variables.variables);
    }
    return byPou;
}

QMap<QString, std::vector<std::shared_ptr<Variable>>>
ZELParserManager::getAllPouVariables(const QString& deviceName) const
{
    QMap<QString, std::vector<std::shared_ptr<Variable>>> byProgram;
    for (const auto& pou : getAllPous(deviceName)) {
        if (pou && pou->pouType == ProgramPou && !byProgram.contains(pou->name))
            byProgram.insert(pou->name, pou->variables.variables);
    }
    return byProgram;
}

QMap<QString, std::vector<std::shared_ptr<Variable>>>
ZELParserManager::getGlobalVariables(const QString& deviceName) const
{
    QMap<QString, std::vector<std::shared_ptr<Variable>>> byList;
    for (const auto& list : getAllGlobalList(deviceName)) {
        if (list && !byList.contains(list->name))
            byList.insert(list->name, list->variables);
    }
    return byList;
}

std::vector<VariableNameMap> ZELParserManager::getAllGlobalVariablesVec(const QString& deviceName) const
{
    std::vector<VariableNameMap> maps;
    for (const auto& list : getAllGlobalList(deviceName)) {
        if (list)
            maps.push_back(list->nameIndex);
    }
    return maps;
}

QString ZELParserManager::getDefaultValueByVarType(const QString& typeName)
{
    const QString type = typeName.toUpper();
    if (type == QLatin1String("BOOL"))
        return QStringLiteral("FALSE");
    if (type == QLatin1String("REAL") || type == QLatin1String("LREAL"))
        return QStringLiteral("0.0");
    if (type == QLatin1String("DATE"))
        return QStringLiteral("DATE#1970-01-01");
    if (type == QLatin1String("DT") || type == QLatin1String("DATE_AND_TIME"))
        return QStringLiteral("DATE_AND_TIME#1970-01-01-00:00:00");
    if (type == QLatin1String("TIME"))
        return QStringLiteral("TIME#0ms");
    if (type == QLatin1String("LTIME"))
        return QStringLiteral("LTIME#0ns");
    if (type == QLatin1String("TOD") || type == QLatin1String("TIME_OF_DAY"))
        return QStringLiteral("TIME_OF_DAY#00:00:00");
    if (type == QLatin1String("STRING"))
        return QStringLiteral("''");
    if (type == QLatin1String("WSTRING"))
        return QStringLiteral("\"\"");
    return QStringLiteral("0");
}

} // namespace ZELStudio
