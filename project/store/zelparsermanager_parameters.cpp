// Parameters, identifiers and the extend types of device descriptions.
//
// Names compare without letter case, except type names in a type node;
// lists are searched from the front and the first match wins. Parameters
// are visited connector by connector: the direct parameters of a
// connector's host parameter set, then its sections, each section's own
// parameters before those of its nested sections.

#include "store/zelparsermanager.h"

namespace ZELStudio {

namespace {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void collectSection(const std::shared_ptr<ParameterSection>& section, std::vector<std::shared_ptr<Parameter>>& out)
{
    if (!section)
        return;
    for (const auto& parameter : section->parameters) {
        if (parameter)
            out.push_back(parameter);
    }
    for (const auto& child : section->sections)
        collectSection(child, out);
}

void collectConnector(const std::shared_ptr<Connector>& connector, std::vector<std::shared_ptr<Parameter>>& out)
{
    if (!connector)
        return;
    for (const auto& parameter : connector->hostParameterSet.parameters) {
        if (parameter)
            out.push_back(parameter);
    }
    for (const auto& section : connector->hostParameterSet.sections)
        collectSection(section, out);
}

ParameterValueElement* findElement(const std::shared_ptr<Parameter>& parameter, const QString& identifier)
{
    if (!parameter)
        return nullptr;
    for (auto& element : parameter->valueElements) {
        if (sameName(element.identifier, identifier))
            return &element;
    }
    return nullptr;
}

// The Value of an enumeration option or the Default of a struct item.
QString extendTypeValue(const std::shared_ptr<BaseExtendType>& type, const QString& identifier, bool enumsOnly)
{
    if (const auto enumeration = extendTypeCast<EnumExtendType>(type)) {
        for (const auto& option : enumeration->enumValues) {
            if (option && sameName(option->identifier, identifier))
                return option->value;
        }
        return QString();
    }
    if (enumsOnly)
        return QString();
    if (const auto structure = extendTypeCast<StructExtendType>(type)) {
        for (const auto& item : structure->structValues) {
            if (item && sameName(item->identifier, identifier))
                return item->defaultValue;
        }
    }
    return QString();
}

std::shared_ptr<BaseExtendType> typeOf(const std::shared_ptr<HardwareConfiguration>& description,
                                       const QString& typeName)
{
    return description ? description->typeNode.extendTypes.value(typeName) : nullptr;
}

} // namespace

int ZELParserManager::optionNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    int value = 0;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = trimmed.mid(2).toInt(&ok, 16);
    else
        value = trimmed.toInt(&ok, 10);
    return ok ? value : 0;
}

QString ZELParserManager::typeNameOfReference(const QString& reference)
{
    const QStringList parts = reference.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    return parts.size() >= 2 ? parts.at(1) : QString();
}

// ------------------------------------------------------------------ sections

std::shared_ptr<ParameterSection> ZELParserManager::getParameterSection(std::shared_ptr<ParameterSection> section,
                                                                        const QString& name) const
{
    if (!section)
        return nullptr;
    if (sameName(section->name, name))
        return section;
    for (const auto& child : section->sections) {
        if (auto found = getParameterSection(child, name))
            return found;
    }
    return nullptr;
}

std::shared_ptr<ParameterSection>
ZELParserManager::getParameterSection(std::shared_ptr<HardwareConfiguration> description, const QString& name) const
{
    if (!description)
        return nullptr;
    for (const auto& connector : description->device.connectors) {
        if (!connector)
            continue;
        for (const auto& section : connector->hostParameterSet.sections) {
            if (auto found = getParameterSection(section, name))
                return found;
        }
    }
    return nullptr;
}

std::shared_ptr<ParameterSection>
ZELParserManager::getParameterSection(std::shared_ptr<HardwareConfiguration> description,
                                      const QString& connectorInterface, const QString& name) const
{
    if (!description)
        return nullptr;
    for (const auto& connector : description->device.connectors) {
        if (!connector || !sameName(connector->connectorInterface, connectorInterface))
            continue;
        for (const auto& section : connector->hostParameterSet.sections) {
            if (auto found = getParameterSection(section, name))
                return found;
        }
    }
    return nullptr;
}

std::shared_ptr<ParameterSection> ZELParserManager::getParamSection(const QString& deviceName,
                                                                    const QString& connectorInterface,
                                                                    const QString& name) const
{
    const auto description = getMainConfiguration(deviceName);
    if (!description)
        return nullptr;
    for (const auto& connector : description->device.connectors) {
        if (!connector || !sameName(connector->connectorInterface, connectorInterface))
            continue;
        for (const auto& section : connector->hostParameterSet.sections) {
            if (section && sameName(section->name, name))
                return section;
        }
    }
    return nullptr;
}

// --------------------------------------------------------------- parameters

void ZELParserManager::getParameters(const std::vector<std::shared_ptr<ParameterSection>>& sections,
                                     std::vector<std::shared_ptr<Parameter>>& out) const
{
    for (const auto& section : sections)
        collectSection(section, out);
}

std::vector<std::shared_ptr<Parameter>>
ZELParserManager::getParameters(std::shared_ptr<HardwareConfiguration> description) const
{
    std::vector<std::shared_ptr<Parameter>> parameters;
    if (!description)
        return parameters;
    for (const auto& connector : description->device.connectors)
        collectConnector(connector, parameters);
    return parameters;
}

std::vector<std::shared_ptr<Parameter>>
ZELParserManager::getParametersByModuleType(std::shared_ptr<HardwareConfiguration> description,
                                            const QString& moduleType) const
{
    std::vector<std::shared_ptr<Parameter>> parameters;
    if (!description)
        return parameters;
    for (const auto& connector : description->device.connectors) {
        if (connector && sameName(connector->moduleType, moduleType)) {
            collectConnector(connector, parameters);
            break;
        }
    }
    return parameters;
}

std::vector<std::shared_ptr<Parameter>>
ZELParserManager::getParametersByInterface(std::shared_ptr<HardwareConfiguration> description,
                                           const QString& connectorInterface) const
{
    std::vector<std::shared_ptr<Parameter>> parameters;
    if (!description)
        return parameters;
    for (const auto& connector : description->device.connectors) {
        if (connector && sameName(connector->connectorInterface, connectorInterface)) {
            collectConnector(connector, parameters);
            break;
        }
    }
    return parameters;
}

std::vector<std::shared_ptr<Parameter>>
ZELParserManager::getParametersByChannel(std::shared_ptr<HardwareConfiguration> description) const
{
    std::vector<std::shared_ptr<Parameter>> parameters;
    for (const auto& parameter : getParameters(description)) {
        const QString& channel = parameter->attributes.channel;
        if (sameName(channel, QStringLiteral("output")) || sameName(channel, QStringLiteral("input")))
            parameters.push_back(parameter);
    }
    return parameters;
}

std::vector<std::shared_ptr<Parameter>>
ZELParserManager::getParametersByType(std::shared_ptr<HardwareConfiguration> description,
                                      const QString& typeName) const
{
    std::vector<std::shared_ptr<Parameter>> parameters;
    for (const auto& parameter : getParameters(description)) {
        const QStringList parts = parameter->type.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() >= 2 && sameName(parts.at(1), typeName))
            parameters.push_back(parameter);
    }
    return parameters;
}

std::vector<std::shared_ptr<Parameter>>
ZELParserManager::getParametersByType(std::shared_ptr<HardwareConfiguration> description,
                                      const QString& /*moduleType*/, const QString& typeName) const
{
    return getParametersByType(std::move(description), typeName);
}

int ZELParserManager::getParameterCountByType(std::shared_ptr<HardwareConfiguration> description,
                                              const QString& typeName) const
{
    return int(getParametersByType(std::move(description), typeName).size());
}

bool ZELParserManager::isExistParametersByType(std::shared_ptr<HardwareConfiguration> description,
                                               const std::set<QString>& upperCaseTypes) const
{
    for (const auto& parameter : getParameters(std::move(description))) {
        if (upperCaseTypes.count(parameter->type.toUpper()))
            return true;
    }
    return false;
}

std::shared_ptr<Parameter> ZELParserManager::getParameterByName(std::shared_ptr<HardwareConfiguration> description,
                                                                const QString& name) const
{
    for (const auto& parameter : getParameters(std::move(description))) {
        if (sameName(parameter->name, name))
            return parameter;
    }
    return nullptr;
}

std::shared_ptr<Parameter> ZELParserManager::getMainDeviceConfigParameter(const QString& deviceName,
                                                                          const QString& name) const
{
    const auto description = getMainConfiguration(deviceName);
    if (!description)
        return nullptr;
    for (const auto& connector : description->device.connectors) {
        if (!connector)
            continue;
        for (const auto& parameter : connector->hostParameterSet.parameters) {
            if (parameter && sameName(parameter->name, name))
                return parameter;
        }
    }
    return nullptr;
}

QString ZELParserManager::getParameterType(std::shared_ptr<HardwareConfiguration> description,
                                           const QString& /*connector*/, const QString& parameterName) const
{
    const auto parameter = getParameterByName(std::move(description), parameterName);
    return parameter ? typeNameOfReference(parameter->type) : QString();
}

// -------------------------------------------------------------- identifiers

QString ZELParserManager::getParameterValue(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    const ParameterValueElement* element = findElement(parameter, identifier);
    return element ? element->value : QString();
}

QString ZELParserManager::getIdentifierValue(std::shared_ptr<HardwareConfiguration> description,
                                             const QString& /*connector*/, const QString& parameterName,
                                             const QString& identifier) const
{
    return getParameterValue(getParameterByName(std::move(description), parameterName), identifier);
}

bool ZELParserManager::modifyIdentifierValue(std::shared_ptr<HardwareConfiguration> description,
                                             const QString& /*connector*/, const QString& parameterName,
                                             const QString& identifier, const QString& value)
{
    ParameterValueElement* element = findElement(getParameterByName(description, parameterName), identifier);
    if (!element)
        return false;
    element->value = value;
    if (sameName(parameterName, communicationSettingParameter()))
        refreshDeviceLinkInfoOf(description);
    return true;
}

QString ZELParserManager::getIdentifierDataType(std::shared_ptr<HardwareConfiguration> description,
                                                const QString& /*connector*/, const QString& parameterName,
                                                const QString& identifier) const
{
    const ParameterValueElement* element =
        findElement(getParameterByName(std::move(description), parameterName), identifier);
    return element ? typeNameOfReference(element->dataType) : QString();
}

// ------------------------------------------------------------- extend types

std::shared_ptr<BaseExtendType> ZELParserManager::getBaseExtendType(std::shared_ptr<HardwareConfiguration> description,
                                                                    const QString& typeName) const
{
    return typeOf(description, typeName);
}

QPair<int, int> ZELParserManager::getRangeValue(std::shared_ptr<HardwareConfiguration> description,
                                                const QString& typeName) const
{
    const auto range = extendTypeCast<RangeExtendType>(typeOf(description, typeName));
    if (!range)
        return {0, 0};
    return {range->minValue.trimmed().toInt(), range->maxValue.trimmed().toInt()};
}

QString ZELParserManager::getValueByBaseExtendType(std::shared_ptr<HardwareConfiguration> description,
                                                   const QString& typeName, const QString& identifier) const
{
    return extendTypeValue(typeOf(description, typeName), identifier, false);
}

QString ZELParserManager::getEnumOptionValueByBaseExtendType(std::shared_ptr<HardwareConfiguration> description,
                                                             const QString& typeName,
                                                             const QString& identifier) const
{
    return extendTypeValue(typeOf(description, typeName), identifier, true);
}

QVector<QPair<int, QString>>
ZELParserManager::getEnumOptionByBaseExtendType(std::shared_ptr<HardwareConfiguration> description,
                                                const QString& typeName) const
{
    QVector<QPair<int, QString>> options;
    const auto enumeration = extendTypeCast<EnumExtendType>(typeOf(description, typeName));
    if (!enumeration)
        return options;
    for (const auto& option : enumeration->enumValues) {
        if (!option)
            continue;
        options.append({optionNumber(option->value),
                        languageStringOf(description, option->identifier, option->visibleName)});
    }
    return options;
}

QVector<QPair<int, QString>> ZELParserManager::getEnumBaseOption(std::shared_ptr<HardwareConfiguration> description,
                                                                 const QString& typeName) const
{
    return getEnumOptionByBaseExtendType(std::move(description), typeName);
}

QVector<EnumValueDesc> ZELParserManager::getEnumBaseProp(std::shared_ptr<HardwareConfiguration> description,
                                                         const QString& typeName) const
{
    QVector<EnumValueDesc> options;
    const auto enumeration = extendTypeCast<EnumExtendType>(typeOf(description, typeName));
    if (!enumeration)
        return options;
    for (const auto& value : enumeration->enumValues) {
        if (!value)
            continue;
        EnumValueDesc option(*value);
        option.visibleName = languageStringOf(description, value->identifier, value->visibleName);
        options.append(option);
    }
    return options;
}

QMap<QString, int> ZELParserManager::analyzeEnumProtocolOption(std::shared_ptr<HardwareConfiguration> description) const
{
    QMap<QString, int> protocols;
    const auto enumeration = extendTypeCast<EnumExtendType>(typeOf(description, QStringLiteral("ProtocolOption")));
    if (!enumeration)
        return protocols;
    for (const auto& option : enumeration->enumValues) {
        if (option)
            protocols.insert(option->identifier, option->value.trimmed().toInt());
    }
    return protocols;
}

QVector<StructValueDesc> ZELParserManager::getValueByStructExtendType(std::shared_ptr<HardwareConfiguration> description,
                                                                      const QString& typeName) const
{
    QVector<StructValueDesc> items;
    const auto structure = extendTypeCast<StructExtendType>(typeOf(description, typeName));
    if (!structure)
        return items;
    for (const auto& item : structure->structValues) {
        if (item)
            items.append(*item);
    }
    return items;
}

std::shared_ptr<StructValueDesc> ZELParserManager::getStructValueDesc(std::shared_ptr<HardwareConfiguration> description,
                                                                      const QString& typeName,
                                                                      const QString& identifier) const
{
    const auto structure = extendTypeCast<StructExtendType>(typeOf(description, typeName));
    if (!structure)
        return nullptr;
    for (const auto& item : structure->structValues) {
        if (item && sameName(item->identifier, identifier))
            return item;
    }
    return nullptr;
}

CustomDataDesc ZELParserManager::getStructItemCustomData(std::shared_ptr<HardwareConfiguration> description,
                                                         const QString& typeName, const QString& identifier) const
{
    CustomDataDesc custom;
    if (const auto item = getStructValueDesc(std::move(description), typeName, identifier)) {
        custom.modbusAddress = item->modbusAddress;
        custom.decimalPoint = item->decimalPoint;
        custom.byteSize = item->stringByteSize;
        custom.download = item->dataDownload;
    }
    return custom;
}

CustomDataDesc ZELParserManager::getParamterItemCustomData(std::shared_ptr<HardwareConfiguration> description,
                                                           const QString& parameterName,
                                                           const QString& identifier) const
{
    const auto parameter = getParameterByName(description, parameterName);
    if (!parameter)
        return CustomDataDesc();
    return getStructItemCustomData(description, typeNameOfReference(parameter->type), identifier);
}

QString ZELParserManager::getDeviceBaseInfo(const TypeNode& typeNode, const QString& typeName,
                                            const QString& identifier) const
{
    const auto structure = extendTypeCast<StructExtendType>(typeNode.extendTypes.value(typeName));
    if (!structure)
        return QString();
    for (const auto& item : structure->structValues) {
        if (item && sameName(item->identifier, identifier))
            return item->defaultValue;
    }
    return QString();
}

QString ZELParserManager::getDefaultParameterValue(const TypeNode& typeNode, std::shared_ptr<Parameter> parameter,
                                                   const QString& identifier) const
{
    if (!parameter)
        return QString();
    const QString typeName = typeNameOfReference(parameter->type);
    if (typeName.isEmpty())
        return QString();
    return extendTypeValue(typeNode.extendTypes.value(typeName), identifier, false);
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
        if (sameName(connectorRole, role))
            interfaces.insert(connector->connectorInterface.toUpper(), connector->moduleType);
    }
    return interfaces;
}

} // namespace ZELStudio
