#pragma once

// A fresh in-memory project in the store for the store's object tests:
// devices by name, descriptions with parameters, no files.

#include "configuration.h"
#include "extendtypes.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace StoreFixture {

using namespace ZELStudio;

inline ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

// Replaces the store's project by an empty one holding devices of these
// names (each with an empty description).
inline void freshProject(const QStringList& deviceNames)
{
    store()->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(), QString());
    for (const QString& name : deviceNames) {
        auto device = std::make_shared<Configuration>();
        device->name = name;
        store()->addDevice(device);
    }
}

inline std::shared_ptr<HardwareConfiguration> description(const QString& name)
{
    auto hardware = std::make_shared<HardwareConfiguration>();
    hardware->name = name;
    return hardware;
}

// A description whose connector holds the parameter `parameterName` with
// these identifier values.
inline std::shared_ptr<HardwareConfiguration> descriptionWith(const QString& name, const QString& parameterName,
                                                              const QList<QPair<QString, QString>>& values)
{
    auto hardware = description(name);
    auto parameter = std::make_shared<Parameter>();
    parameter->name = parameterName;
    for (const auto& value : values)
        parameter->addParameterValueElement(ParameterValueElement(value.first, value.first, value.second));
    auto connector = std::make_shared<Connector>();
    connector->hostParameterSet.addParameter(parameter);
    hardware->device.addConnector(connector);
    return hardware;
}

// Gives a module description the "OutwardExpansionType" of its base
// information structure ("1" outward expansion, else local).
inline void setModuleKind(const std::shared_ptr<HardwareConfiguration>& hardware, const QString& kind)
{
    auto type = std::make_shared<StructExtendType>();
    type->name = QStringLiteral("ModuleBaseInfoStruct");
    auto item = std::make_shared<StructValueDesc>();
    item->identifier = QStringLiteral("OutwardExpansionType");
    item->defaultValue = kind;
    type->addStructValue(item);
    hardware->typeNode.addBaseExtendType(type);
}

inline std::shared_ptr<NetWorkConfiguration> bus(const QString& protocol, const QString& role,
                                                 std::shared_ptr<HardwareConfiguration> own = nullptr)
{
    auto network = std::make_shared<NetWorkConfiguration>();
    network->protocolName = protocol;
    network->role = role;
    network->hardwareConfiguration = own ? own : description(protocol);
    return network;
}

template <class T>
std::shared_ptr<T> named(const QString& name)
{
    auto object = std::make_shared<T>();
    object->name = name;
    return object;
}

} // namespace StoreFixture
