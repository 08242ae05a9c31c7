#pragma once

// A K720T description built in code, the same content as the installed
// catalogue/devices/Servo/K720T description: the loop sections the pages
// read, the wizard root with its encoder section, and structure types with
// register data. Tests change single texts where a case needs it.

#include "connector.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace K720TFixture {

using namespace ZELStudio;

struct Member {
    const char* identifier;
    const char* type;
    const char* value;
    const char* address;
    const char* decimals;
};

inline std::shared_ptr<StructExtendType> structure(std::shared_ptr<HardwareConfiguration> description,
                                                   const QString& name, std::initializer_list<Member> members)
{
    auto type = std::make_shared<StructExtendType>();
    type->name = name;
    for (const Member& member : members) {
        auto desc = std::make_shared<StructValueDesc>();
        desc->identifier = QLatin1String(member.identifier);
        desc->type = QLatin1String(member.type);
        desc->defaultValue = QLatin1String(member.value);
        desc->modbusAddress = QLatin1String(member.address);
        desc->decimalPoint = QLatin1String(member.decimals);
        type->addStructValue(desc);
    }
    description->typeNode.addBaseExtendType(type);
    return type;
}

// A parameter of the structure type, one value element per member.
inline std::shared_ptr<Parameter> parameter(const QString& name, const std::shared_ptr<StructExtendType>& type,
                                            const QString& offset = QString())
{
    auto result = std::make_shared<Parameter>();
    result->name = name;
    result->type = QStringLiteral("local:") + type->name;
    result->addressOffset = offset;
    for (const auto& member : type->structValues) {
        ParameterValueElement element(member->identifier, member->identifier, member->defaultValue);
        element.dataType = member->type;
        result->addParameterValueElement(element);
    }
    return result;
}

inline std::shared_ptr<ParameterSection> section(const QString& name)
{
    auto result = std::make_shared<ParameterSection>();
    result->name = name;
    return result;
}

inline std::shared_ptr<EnumExtendType> enumeration(std::shared_ptr<HardwareConfiguration> description,
                                                   const QString& name,
                                                   std::initializer_list<std::pair<const char*, const char*>> values)
{
    auto type = std::make_shared<EnumExtendType>();
    type->name = name;
    type->baseType = QStringLiteral("std:UINT");
    for (const auto& value : values) {
        auto desc = std::make_shared<EnumValueDesc>();
        desc->identifier = QLatin1String(value.second);
        desc->value = QLatin1String(value.first);
        desc->visibleName = QLatin1String(value.second);
        type->addEnumValue(desc);
    }
    description->typeNode.addBaseExtendType(type);
    return type;
}

// The description of a project device named `deviceName`.
inline std::shared_ptr<HardwareConfiguration> build(const QString& deviceName = QStringLiteral("Servo1"))
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->name = deviceName;
    description->device.info.name = QStringLiteral("K720T");

    auto encoder = structure(description, QStringLiteral("EncodeTypeStruct"),
                             {{"EncodeType", "local:EncodeTypeOption", "0", "0x0010", ""},
                              {"EncoderResolution", "std:UDINT", "131072", "0x0011", ""},
                              {"GearRatio", "std:UINT", "1.0", "0x0013", "1"}});
    enumeration(description, QStringLiteral("EncodeTypeOption"), {{"0", "Incremental"}, {"0x1", "Absolute"}});
    auto position = structure(description, QStringLiteral("PostionLoopStruct"),
                              {{"MeanPosition", "std:UINT", "0", "0x0100", ""},
                               {"PositionLowPass", "std:UINT", "0", "0x0101", ""},
                               {"TorqueFeedforwardGain", "std:UINT", "0", "0x0102", ""},
                               {"TorqueFeedforwardTime", "std:UINT", "50", "0x0103", ""},
                               {"SpeedFeedforwardGain", "std:UINT", "0", "0x0104", ""},
                               {"SpeedFeedforwardTime", "std:UINT", "50", "0x0105", ""},
                               {"ProportionalGain", "std:UINT", "400", "0x0106", ""}});
    auto pdff = structure(description, QStringLiteral("PDFFControlStruct"),
                          {{"PDFFSpeedUpperLimit", "std:INT", "3000", "0x0120", ""},
                           {"PDFFSpeedLowerLimit", "std:INT", "-3000", "0x0121", ""},
                           {"FeedforwardGain", "std:UINT", "1000", "0x0122", ""},
                           {"PDFFIntegralGain", "std:UINT", "2000", "0x0123", ""},
                           {"PDFFProportionalGain", "std:UINT", "400", "0x0124", ""},
                           {"PDFFFilteringParameters", "std:UINT", "10", "0x0125", ""}});
    auto pi = structure(description, QStringLiteral("PIControlStruct"),
                        {{"PISpeedUpperLimit", "std:INT", "3000", "0x0130", ""},
                         {"PISpeedLowerLimit", "std:INT", "-3000", "0x0131", ""},
                         {"PIProportionalGain", "std:UINT", "400", "0x0132", ""},
                         {"PIIntegralGain", "std:UINT", "2000", "0x0133", ""},
                         {"PIFilteringParameters", "std:UINT", "10", "0x0134", ""}});
    enumeration(description, QStringLiteral("VelocityLoopTypeOption"), {{"0", "PDFF"}, {"1", "PI"}});
    auto info = structure(description, QStringLiteral("VelocityLoopInfoStruct"),
                          {{"VelocityLoopType", "local:VelocityLoopTypeOption", "0", "0x0110", ""}});

    auto wizard = section(QStringLiteral("InstallationWizard"));
    auto encodeSection = section(QStringLiteral("EncodeType"));
    encodeSection->addParameter(parameter(QStringLiteral("EncodeTypeInfo"), encoder));
    wizard->addParameterSection(encodeSection);

    auto positionSection = section(QStringLiteral("PostionLoop"));
    positionSection->addParameter(parameter(QStringLiteral("PostionLoopInfo"), position, QStringLiteral("0x0100")));

    auto velocitySection = section(QStringLiteral("VelocityLoop"));
    velocitySection->addParameter(parameter(QStringLiteral("VelocityLoopInfo"), info));
    auto controllers = section(QStringLiteral("VelocityLoopType"));
    controllers->addParameter(parameter(QStringLiteral("PDFFControl"), pdff));
    controllers->addParameter(parameter(QStringLiteral("PIControl"), pi, QStringLiteral("0x0130")));
    velocitySection->addParameterSection(controllers);

    auto connector = std::make_shared<Connector>();
    connector->hostParameterSet.addParameterSection(wizard);
    connector->hostParameterSet.addParameterSection(positionSection);
    connector->hostParameterSet.addParameterSection(velocitySection);
    description->device.addConnector(connector);
    return description;
}

// The value element `element` of a parameter anywhere in the description.
inline ParameterValueElement* element(const std::shared_ptr<HardwareConfiguration>& description,
                                      const QString& parameterName, const QString& elementName)
{
    std::vector<std::shared_ptr<ParameterSection>> pending;
    for (const auto& connector : description->device.connectors)
        pending.insert(pending.end(), connector->hostParameterSet.sections.begin(),
                       connector->hostParameterSet.sections.end());
    while (!pending.empty()) {
        auto current = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), current->sections.begin(), current->sections.end());
        for (const auto& parameter : current->parameters) {
            if (parameter->name != parameterName)
                continue;
            for (auto& value : parameter->valueElements) {
                if (value.identifier == elementName)
                    return &value;
            }
        }
    }
    return nullptr;
}

inline QString value(const std::shared_ptr<HardwareConfiguration>& description, const QString& parameterName,
                     const QString& elementName)
{
    const auto* found = element(description, parameterName, elementName);
    return found ? found->value : QStringLiteral("<missing>");
}

} // namespace K720TFixture
