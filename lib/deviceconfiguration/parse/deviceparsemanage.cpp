// The parameter half of the facade: construction, connectors, sections,
// parameters and identifier values.

#include "deviceparsemanage.h"

#include "parsetext.h"
#include "zelconfig.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace ZELStudio {

using ParseText::sameName;

namespace {

// The language table a facade reads: the program language setting with
// its two values swapped (1 Chinese -> table 0 "zh-chs", 0 English ->
// table 1); a missing setting counts as Chinese; other numbers stay, so a
// language without a table always falls back.
int languageKeyFromSetting()
{
    int language = 1;
    const QString text = ZELConfig::getConfigData(QStringLiteral("Language/ProgramLanguageId"));
    if (!text.isEmpty()) {
        bool ok = false;
        language = text.toInt(&ok, 10);
        if (!ok)
            language = 0;
    }
    if (language == 1)
        return 0;
    if (language == 0)
        return 1;
    return language;
}

void appendHostSetParameters(const HostParameterSet& set, std::vector<std::shared_ptr<Parameter>>& out,
                             const DeviceParseManage& facade)
{
    out.insert(out.end(), set.parameters.begin(), set.parameters.end());
    facade.getParameters(set.sections, out);
}

std::shared_ptr<ParameterSection> findSection(const std::shared_ptr<ParameterSection>& section, const QString& name)
{
    if (!section)
        return nullptr;
    if (sameName(section->name, name))
        return section;
    for (const auto& child : section->sections) {
        if (auto found = findSection(child, name))
            return found;
    }
    return nullptr;
}

// The first parameter, in enumeration order, for which `match` holds:
// the host set's own, then each section depth first. Walks the description
// without collecting it, so a name look-up copies no pointers.
template <class Match>
std::shared_ptr<Parameter> firstInSections(const std::vector<std::shared_ptr<ParameterSection>>& sections,
                                           const Match& match)
{
    for (const auto& section : sections) {
        if (!section)
            continue;
        for (const auto& parameter : section->parameters) {
            if (parameter && match(*parameter))
                return parameter;
        }
        if (auto found = firstInSections(section->sections, match))
            return found;
    }
    return nullptr;
}

template <class Match>
std::shared_ptr<Parameter> firstInHostSet(const HostParameterSet& set, const Match& match)
{
    for (const auto& parameter : set.parameters) {
        if (parameter && match(*parameter))
            return parameter;
    }
    return firstInSections(set.sections, match);
}

ParameterValueElement* findElement(Parameter& parameter, const QString& identifier)
{
    for (ParameterValueElement& element : parameter.valueElements) {
        if (sameName(element.identifier, identifier))
            return &element;
    }
    return nullptr;
}

} // namespace

DeviceParseManage::DeviceParseManage(std::shared_ptr<HardwareConfiguration> configuration,
                                     const QString& interfaceName)
    : DeviceParseManage(std::move(configuration), interfaceName, NoModels{})
{
    initRxTxObjDicModel();
}

DeviceParseManage::DeviceParseManage(std::shared_ptr<HardwareConfiguration> configuration,
                                     const QString& interfaceName, NoModels)
    : m_hardwareConfiguration(std::move(configuration))
    , m_interfaceName(interfaceName)
    , m_languageKey(languageKeyFromSetting())
{
}

std::shared_ptr<HardwareConfiguration> DeviceParseManage::getHardwareConfiguration() const
{
    return m_hardwareConfiguration;
}

void DeviceParseManage::setHardwareConfiguration(std::shared_ptr<HardwareConfiguration> configuration)
{
    m_hardwareConfiguration = std::move(configuration);
}

DeviceParseManage DeviceParseManage::detachedCopy() const
{
    std::shared_ptr<HardwareConfiguration> copy;
    if (m_hardwareConfiguration) {
        // The copy constructor starts the instance data afresh; a worker
        // needs what the project device holds.
        copy = std::make_shared<HardwareConfiguration>(*m_hardwareConfiguration);
        copy->exportFlag = m_hardwareConfiguration->exportFlag;
        copy->connectInfo = m_hardwareConfiguration->connectInfo;
        copy->encrypt = m_hardwareConfiguration->encrypt;
        copy->axisIndex = m_hardwareConfiguration->axisIndex;
    }
    DeviceParseManage facade(copy, m_interfaceName, NoModels{});
    facade.m_languageKey = m_languageKey;
    return facade;
}

// ---- connectors and sections ----

std::shared_ptr<Connector> DeviceParseManage::getConnectorByModuleType(const QString& type) const
{
    if (!m_hardwareConfiguration)
        return nullptr;
    for (const auto& connector : m_hardwareConfiguration->device.connectors) {
        if (connector && sameName(connector->moduleType, type))
            return connector;
    }
    return nullptr;
}

std::shared_ptr<Connector> DeviceParseManage::getConnectorByInterface(const QString& interface) const
{
    if (!m_hardwareConfiguration)
        return nullptr;
    for (const auto& connector : m_hardwareConfiguration->device.connectors) {
        if (connector && sameName(connector->connectorInterface, interface))
            return connector;
    }
    return nullptr;
}

std::shared_ptr<Connector> DeviceParseManage::typeConnector() const
{
    if (!m_hardwareConfiguration)
        return nullptr;
    return getConnectorByModuleType(m_hardwareConfiguration->device.identification.type);
}

std::shared_ptr<Connector> DeviceParseManage::mainConnector() const
{
    if (!m_interfaceName.isEmpty())
        return getConnectorByInterface(m_interfaceName);
    return typeConnector();
}

std::shared_ptr<ParameterSection> DeviceParseManage::getParameterSection(const QString& name) const
{
    const auto connector = mainConnector();
    if (!connector)
        return nullptr;
    for (const auto& section : connector->hostParameterSet.sections) {
        if (auto found = findSection(section, name))
            return found;
    }
    return nullptr;
}

std::shared_ptr<ParameterSection> DeviceParseManage::getParameterSection(std::shared_ptr<ParameterSection> section,
                                                                         const QString& name) const
{
    return findSection(section, name);
}

// ---- parameter lists ----

std::vector<std::shared_ptr<Parameter>> DeviceParseManage::getParametersBySection(const QString& name) const
{
    const auto section = getParameterSection(name);
    if (!section)
        return {};
    return section->parameters;
}

std::vector<std::shared_ptr<Parameter>> DeviceParseManage::getParameters() const
{
    std::vector<std::shared_ptr<Parameter>> parameters;
    const auto connector = mainConnector();
    if (connector)
        appendHostSetParameters(connector->hostParameterSet, parameters, *this);
    return parameters;
}

void DeviceParseManage::getParameters(const std::vector<std::shared_ptr<ParameterSection>>& sections,
                                      std::vector<std::shared_ptr<Parameter>>& out) const
{
    for (const auto& section : sections) {
        if (!section)
            continue;
        out.insert(out.end(), section->parameters.begin(), section->parameters.end());
        getParameters(section->sections, out);
    }
}

std::vector<std::shared_ptr<Parameter>> DeviceParseManage::getParametersByChannel(const QString&) const
{
    std::vector<std::shared_ptr<Parameter>> result;
    for (const auto& parameter : getParameters()) {
        if (parameter
            && (sameName(parameter->attributes.channel, QStringLiteral("output"))
                || sameName(parameter->attributes.channel, QStringLiteral("input"))))
            result.push_back(parameter);
    }
    return result;
}

std::vector<std::shared_ptr<Parameter>> DeviceParseManage::getParametersByType(const QString& typeName) const
{
    std::vector<std::shared_ptr<Parameter>> result;
    for (const auto& parameter : getParameters()) {
        if (parameter && ParseText::hasTypeName(parameter->type)
            && sameName(ParseText::typeNameOf(parameter->type), typeName))
            result.push_back(parameter);
    }
    return result;
}

std::vector<std::shared_ptr<Parameter>> DeviceParseManage::getParametersByType(const QString&,
                                                                               const QString& typeName) const
{
    return getParametersByType(typeName);
}

std::vector<std::shared_ptr<Parameter>> DeviceParseManage::getParametersByStartWidthType(const QString& prefix) const
{
    std::vector<std::shared_ptr<Parameter>> result;
    for (const auto& parameter : getParameters()) {
        if (parameter && ParseText::hasTypeName(parameter->type)
            && ParseText::typeNameOf(parameter->type).startsWith(prefix, Qt::CaseInsensitive))
            result.push_back(parameter);
    }
    return result;
}

void DeviceParseManage::refreshNameIndex(const HostParameterSet& set) const
{
    NameIndex& index = m_nameIndex;
    if (index.set == &set && index.parameterData == set.parameters.data() && index.parameterCount == set.parameters.size()
        && index.sectionData == set.sections.data() && index.sectionCount == set.sections.size())
        return;
    index.set = &set;
    index.parameterData = set.parameters.data();
    index.parameterCount = set.parameters.size();
    index.sectionData = set.sections.data();
    index.sectionCount = set.sections.size();
    index.byName.clear();
    // The walk's own order (host set, then each section depth first), so the
    // index keeps the first of equal names, as the walk finds it.
    auto keep = [&index](const std::shared_ptr<Parameter>& parameter) {
        if (!parameter)
            return;
        const QString key = parameter->name.toCaseFolded();
        if (!index.byName.contains(key))
            index.byName.insert(key, parameter);
    };
    for (const auto& parameter : set.parameters)
        keep(parameter);
    std::function<void(const std::vector<std::shared_ptr<ParameterSection>>&)> sections;
    sections = [&](const std::vector<std::shared_ptr<ParameterSection>>& list) {
        for (const auto& section : list) {
            if (!section)
                continue;
            for (const auto& parameter : section->parameters)
                keep(parameter);
            sections(section->sections);
        }
    };
    sections(set.sections);
}

std::shared_ptr<Parameter> DeviceParseManage::getParameterByName(const QString& name) const
{
    const auto connector = mainConnector();
    if (!connector)
        return nullptr;
    const HostParameterSet& set = connector->hostParameterSet;
    refreshNameIndex(set);
    if (const std::shared_ptr<Parameter> hit = m_nameIndex.byName.value(name.toCaseFolded()).lock()) {
        if (sameName(hit->name, name))
            return hit;
    }
    return firstInHostSet(set, [&name](const Parameter& parameter) { return sameName(parameter.name, name); });
}

std::shared_ptr<Parameter> DeviceParseManage::getParameter(const QString&, const QString& name) const
{
    return getParameterByName(name);
}

bool DeviceParseManage::addParameter(const QString&, std::shared_ptr<Parameter> parameter)
{
    const auto connector = typeConnector();
    if (!connector || !parameter)
        return false;
    connector->hostParameterSet.addParameter(parameter);
    return true;
}

bool DeviceParseManage::deleteParameter(const QString&, std::shared_ptr<Parameter> parameter)
{
    const auto connector = typeConnector();
    if (!connector || !parameter)
        return false;
    auto& parameters = connector->hostParameterSet.parameters;
    const auto it = std::find(parameters.begin(), parameters.end(), parameter);
    if (it == parameters.end())
        return false;
    parameters.erase(it);
    return true;
}

QString DeviceParseManage::calcParameterID() const
{
    if (!m_hardwareConfiguration)
        return QStringLiteral("1");
    qint64 candidate = 1;
    for (const auto& connector : m_hardwareConfiguration->device.connectors) {
        if (!connector)
            continue;
        std::vector<std::shared_ptr<Parameter>> parameters;
        appendHostSetParameters(connector->hostParameterSet, parameters, *this);
        for (const auto& parameter : parameters) {
            if (!parameter)
                continue;
            const qint64 id = ParseText::readDecimal(parameter->parameterId);
            if (id > candidate)
                candidate = id;
        }
    }
    // An id at the top of the range has no successor; wrapping would hand
    // out a negative id that clashes with nothing yet means nothing.
    if (candidate == std::numeric_limits<qint64>::max())
        return QString::number(candidate);
    return QString::number(candidate + 1);
}

// ---- identifiers ----

QString DeviceParseManage::getIdentifierValue(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    if (!m_hardwareConfiguration || !parameter)
        return QString();
    const ParameterValueElement* element = findElement(*parameter, identifier);
    return element ? element->value : QString();
}

QString DeviceParseManage::getIdentifierValue(const QString&, const QString& name, const QString& identifier) const
{
    return getIdentifierValue(getParameterByName(name), identifier);
}

bool DeviceParseManage::modifyIdentifierValue(std::shared_ptr<Parameter> parameter, const QString& identifier,
                                              const QString& value)
{
    if (!m_hardwareConfiguration || !parameter)
        return false;
    ParameterValueElement* element = findElement(*parameter, identifier);
    if (!element)
        return false;
    element->value = value;
    return true;
}

bool DeviceParseManage::modifyIdentifierValue(const QString&, const QString& name, const QString& identifier,
                                              const QString& value)
{
    return modifyIdentifierValue(getParameterByName(name), identifier, value);
}

QString DeviceParseManage::identifierTypeFromStructure(std::shared_ptr<Parameter> parameter,
                                                       const QString& identifier) const
{
    if (!ParseText::hasTypeName(parameter->type))
        return QString();
    const auto structure = extendTypeCast<StructExtendType>(getBaseExtendType(ParseText::typeNameOf(parameter->type)));
    if (!structure)
        return QString();
    for (const auto& member : structure->structValues) {
        if (member && sameName(member->identifier, identifier))
            return member->type;
    }
    return QString();
}

QString DeviceParseManage::getIdentifierType(std::shared_ptr<Parameter> parameter, const QString& identifier) const
{
    if (!m_hardwareConfiguration || !parameter)
        return QString();
    const ParameterValueElement* element = findElement(*parameter, identifier);
    if (element && !element->dataType.isEmpty())
        return element->dataType;
    return identifierTypeFromStructure(parameter, identifier);
}

QString DeviceParseManage::getIdentifierType(const QString&, const QString& name, const QString& identifier) const
{
    const auto parameter = getParameterByName(name);
    if (!parameter)
        return QString();
    const ParameterValueElement* element = findElement(*parameter, identifier);
    if (!element)
        return QString();
    if (!element->dataType.isEmpty())
        return element->dataType;
    return identifierTypeFromStructure(parameter, identifier);
}

QString DeviceParseManage::getIdentifierType(const QString& name, const QString& identifier) const
{
    return getIdentifierType(QString(), name, identifier);
}

} // namespace ZELStudio
