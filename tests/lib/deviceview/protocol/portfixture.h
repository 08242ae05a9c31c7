#pragma once

// Descriptions with a "BusConfigInfo" section of communication ports and a
// "ProtocolOption" enumeration, built in memory and registered with the
// project store (a controller and its communication boards).

#include "connector.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

namespace PortFixture {

using namespace ZELStudio;

// Port kind, port name and element name -> value text.
struct Port
{
    QString name;
    QString type;
    QVector<QPair<QString, QString>> elements;
};

inline std::shared_ptr<Parameter> port(const Port& given)
{
    auto parameter = std::make_shared<Parameter>();
    parameter->name = given.name;
    parameter->type = given.type;
    for (const auto& element : given.elements)
        parameter->addParameterValueElement(ParameterValueElement(element.first, element.first + QStringLiteral(" visible"),
                                                                  element.second));
    return parameter;
}

inline QMap<QString, int> options()
{
    return {{QStringLiteral("ModbusMaster"), 1}, {QStringLiteral("ModbusSlave"), 2}, {QStringLiteral("Freedom"), 0},
            {QStringLiteral("CAN1Master"), 5},  {QStringLiteral("ModbusTcpServer"), 7}};
}

// A description whose "BusConfigInfo" sits one level below a connector
// section; `withOptions` adds the enumeration.
inline std::shared_ptr<HardwareConfiguration> description(const QString& name, const QString& typeCode,
                                                           const QVector<Port>& ports, bool withOptions)
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->name = name;
    description->device.identification.type = typeCode;
    description->device.info.name = name;
    auto connector = std::make_shared<Connector>();
    auto outer = std::make_shared<ParameterSection>();
    outer->name = QStringLiteral("Communication");
    auto section = std::make_shared<ParameterSection>();
    section->name = QStringLiteral("busconfiginfo");
    for (const Port& given : ports)
        section->addParameter(port(given));
    outer->addParameterSection(section);
    connector->hostParameterSet.sections.push_back(outer);
    description->device.connectors.push_back(connector);
    if (withOptions) {
        auto enumeration = std::make_shared<EnumExtendType>();
        const auto map = options();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            auto value = std::make_shared<EnumValueDesc>();
            value->identifier = it.key();
            value->value = QString::number(it.value());
            enumeration->addEnumValue(value);
        }
        description->typeNode.extendTypes.insert(QStringLiteral("ProtocolOption"), enumeration);
    }
    return description;
}

inline QString value(const std::shared_ptr<Parameter>& parameter, const QString& element)
{
    for (const auto& item : parameter->valueElements) {
        if (item.identifier == element)
            return item.value;
    }
    return QStringLiteral("<none>");
}

inline QStringList values(const std::shared_ptr<Parameter>& parameter)
{
    QStringList result;
    for (const auto& item : parameter->valueElements)
        result << item.value;
    return result;
}

} // namespace PortFixture
