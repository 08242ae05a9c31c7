#include "descriptionaccess.h"

#include "hardwareconfiguration.h"
#include "parameterset.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {
namespace DescriptionAccess {

namespace {

std::shared_ptr<BaseExtendType> typeOfReference(const std::shared_ptr<HardwareConfiguration>& description,
                                                const QString& typeReference)
{
    const QString typeName = ZELParserManager::typeNameOfReference(typeReference);
    if (!description || typeName.isNull())
        return nullptr;
    return description->typeNode.extendTypes.value(typeName);
}

} // namespace

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::shared_ptr<ParameterSection> childSection(const std::shared_ptr<ParameterSection>& section,
                                               const QString& name)
{
    if (!section)
        return nullptr;
    for (const auto& child : section->sections) {
        if (child && sameName(child->name, name))
            return child;
    }
    return nullptr;
}

std::shared_ptr<Parameter> parameterByName(const std::shared_ptr<ParameterSection>& section, const QString& name)
{
    if (!section)
        return nullptr;
    for (const auto& parameter : section->parameters) {
        if (parameter && sameName(parameter->name, name))
            return parameter;
    }
    return nullptr;
}

ParameterValueElement* valueElement(const std::shared_ptr<ParameterSection>& section, const QString& name)
{
    if (!section)
        return nullptr;
    for (const auto& parameter : section->parameters) {
        if (!parameter)
            continue;
        for (auto& element : parameter->valueElements) {
            if (sameName(element.identifier, name))
                return &element;
        }
    }
    return nullptr;
}

QString baseType(const std::shared_ptr<HardwareConfiguration>& description, const QString& typeReference)
{
    const auto type = typeOfReference(description, typeReference);
    return type ? type->baseType : QString();
}

QMap<int, QString> enumOptions(const std::shared_ptr<HardwareConfiguration>& description,
                               const QString& typeReference)
{
    QMap<int, QString> options;
    const auto enumeration = extendTypeCast<EnumExtendType>(typeOfReference(description, typeReference));
    if (!enumeration)
        return options;
    for (const auto& value : enumeration->enumValues) {
        if (value)
            options.insert(ZELParserManager::optionNumber(value->value), value->visibleName);
    }
    return options;
}

CustomDataDesc memberCustomData(const std::shared_ptr<HardwareConfiguration>& description,
                                const std::shared_ptr<Parameter>& parameter, const QString& element)
{
    CustomDataDesc custom;
    if (!parameter)
        return custom;
    const auto structure = extendTypeCast<StructExtendType>(typeOfReference(description, parameter->type));
    if (!structure)
        return custom;
    for (const auto& member : structure->structValues) {
        if (member && sameName(member->identifier, element)) {
            custom.modbusAddress = member->modbusAddress;
            custom.decimalPoint = member->decimalPoint;
            custom.byteSize = member->stringByteSize;
            custom.download = member->dataDownload;
            break;
        }
    }
    return custom;
}

std::shared_ptr<ParameterSection> sectionBelow(const std::shared_ptr<ParameterSection>& start, const QString& name)
{
    return QSingleton<ZELParserManager>::getInstance()->getParameterSection(start, name);
}

std::shared_ptr<ParameterSection> findSection(const std::shared_ptr<HardwareConfiguration>& description,
                                              const QString& name)
{
    return QSingleton<ZELParserManager>::getInstance()->getParameterSection(description, name);
}

std::shared_ptr<HardwareConfiguration> deviceDescription(const QString& deviceName)
{
    return QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(deviceName);
}

} // namespace DescriptionAccess
} // namespace ZELStudio
