#pragma once

// Small look-ups into built descriptions shared by the builder tests.

#include "hardwareconfiguration.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace BuilderTest {

using namespace ZELStudio;

inline std::shared_ptr<Parameter> parameter(const std::shared_ptr<Connector>& connector, const QString& name)
{
    if (!connector)
        return nullptr;
    for (const auto& p : connector->hostParameterSet.parameters)
        if (p->name == name)
            return p;
    return nullptr;
}

inline QString value(const std::shared_ptr<Parameter>& parameter, const QString& identifier)
{
    if (!parameter)
        return QStringLiteral("<no parameter>");
    for (const auto& element : parameter->valueElements)
        if (element.identifier == identifier)
            return element.value;
    return QStringLiteral("<no element>");
}

inline QStringList parameterNames(const std::shared_ptr<Connector>& connector)
{
    QStringList names;
    for (const auto& p : connector->hostParameterSet.parameters)
        names << p->name;
    return names;
}

inline std::shared_ptr<Connector> connector(const HardwareConfiguration& description, const QString& moduleType,
                                            int occurrence = 0)
{
    for (const auto& c : description.device.connectors)
        if (c->moduleType == moduleType && occurrence-- == 0)
            return c;
    return nullptr;
}

inline std::shared_ptr<StructExtendType> structure(const HardwareConfiguration& description, const QString& name)
{
    return extendTypeCast<StructExtendType>(description.typeNode.extendTypes.value(name));
}

inline QString memberDefault(const HardwareConfiguration& description, const QString& structName,
                             const QString& identifier)
{
    const auto type = structure(description, structName);
    if (!type)
        return QStringLiteral("<no structure>");
    for (const auto& member : type->structValues)
        if (member->identifier == identifier)
            return member->defaultValue;
    return QStringLiteral("<no member>");
}

inline QStringList memberNames(const HardwareConfiguration& description, const QString& structName)
{
    QStringList names;
    if (const auto type = structure(description, structName))
        for (const auto& member : type->structValues)
            names << member->identifier;
    return names;
}

} // namespace BuilderTest
