#include "objdicsources.h"

#include "devicelistmanager.h"
#include "qsingleton.h"

namespace ZELStudio {

namespace {

std::shared_ptr<Parameter> findParameter(const std::vector<std::shared_ptr<ParameterSection>>& sections,
                                         const QString& name)
{
    for (const auto& section : sections) {
        if (!section)
            continue;
        for (const auto& parameter : section->parameters) {
            if (parameter && parameter->name.compare(name, Qt::CaseInsensitive) == 0)
                return parameter;
        }
        if (auto found = findParameter(section->sections, name))
            return found;
    }
    return nullptr;
}

} // namespace

bool ObjDicSources::esiDeviceOf(std::shared_ptr<HardwareConfiguration> description, ESIParser::Device& device)
{
    if (!description)
        return false;
    return QSingleton<DeviceListManager>::getInstance()->getESIDeviceInfoByHardwareConfiguration(description, device);
}

std::shared_ptr<DeviceDescription> ObjDicSources::edsOf(std::shared_ptr<HardwareConfiguration> description)
{
    if (!description)
        return nullptr;
    return QSingleton<DeviceListManager>::getInstance()->getCANopenSlaveEDS(description);
}

QString ObjDicSources::identifierValue(std::shared_ptr<HardwareConfiguration> description,
                                       const QString& parameterName, const QString& identifier)
{
    if (!description)
        return QString();
    for (const auto& connector : description->device.connectors) {
        if (!connector)
            continue;
        std::shared_ptr<Parameter> parameter;
        for (const auto& candidate : connector->hostParameterSet.parameters) {
            if (candidate && candidate->name.compare(parameterName, Qt::CaseInsensitive) == 0) {
                parameter = candidate;
                break;
            }
        }
        if (!parameter)
            parameter = findParameter(connector->hostParameterSet.sections, parameterName);
        if (!parameter)
            continue;
        for (const ParameterValueElement& element : parameter->valueElements) {
            if (element.identifier.compare(identifier, Qt::CaseInsensitive) == 0)
                return element.value;
        }
        return QString();
    }
    return QString();
}

} // namespace ZELStudio
