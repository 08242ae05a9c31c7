#pragma once

// Descriptions of drives for the online tests: the family marker, the
// live-value register options and the drive function members.

#include "dbgtestsupport.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"

#include <QStringList>

namespace OnlineTest {

struct FunctionMember {
    QString identifier;
    QString address;
    QString defaultValue;
    QString byteSize;
    QString type = QStringLiteral("std:WORD");
};

// A project drive of the given family ("RX7T-LC" for text commands) with
// register options and function members; added to the project store.
inline std::shared_ptr<ZELStudio::HardwareConfiguration> addDrive(const QString& name, const QString& family,
                                                                  const QList<QPair<QString, QString>>& registerOptions,
                                                                  const QList<FunctionMember>& members = {})
{
    using namespace ZELStudio;
    auto description = DbgTest::projectDevice(name, QStringLiteral("servo"), {{"CommunicationType", "1"}});
    auto config = std::make_shared<StructExtendType>();
    config->name = QStringLiteral("FunctionConfigStruct");
    auto category = std::make_shared<StructValueDesc>();
    category->identifier = QStringLiteral("DeviceCategory");
    category->defaultValue = family;
    config->structValues.append(category);
    description->typeNode.addBaseExtendType(config);

    auto registers = std::make_shared<EnumExtendType>();
    registers->name = QStringLiteral("FunctionRegisterAddress");
    for (const auto& option : registerOptions) {
        auto value = std::make_shared<EnumValueDesc>();
        value->identifier = option.first;
        value->value = option.second;
        registers->enumValues.append(value);
    }
    description->typeNode.addBaseExtendType(registers);

    auto functions = std::make_shared<StructExtendType>();
    functions->name = QStringLiteral("ParameterFunctionStruct");
    for (const auto& member : members) {
        auto item = std::make_shared<StructValueDesc>();
        item->identifier = member.identifier;
        item->modbusAddress = member.address;
        item->defaultValue = member.defaultValue;
        item->stringByteSize = member.byteSize;
        item->type = member.type;
        functions->structValues.append(item);
    }
    description->typeNode.addBaseExtendType(functions);
    DbgTest::addToProject(description);
    return description;
}

} // namespace OnlineTest
