#pragma once

// Device descriptions for the configuration page tests, built in code: a
// controller with its zone sizes ("ModuleBaseInfoStruct"), analog (50601)
// and digital (50702) modules with I/O channels, and structure types whose
// members carry a configuration-memory address, decimals, a string size
// and a download flag.

#include "connector.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QString>

#include <initializer_list>
#include <memory>

namespace ConfigFixture {

using namespace ZELStudio;

inline ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

// A description whose one connector (module type = type code) holds the
// parameters in a section "Page", or at the top when no section is given.
inline std::shared_ptr<HardwareConfiguration> description(const QString& name, const QString& typeCode)
{
    auto d = std::make_shared<HardwareConfiguration>();
    d->name = name;
    d->deviceCategory = name + QStringLiteral("Category");
    d->device.identification.type = typeCode;
    auto connector = std::make_shared<Connector>();
    connector->moduleType = typeCode;
    auto page = std::make_shared<ParameterSection>();
    page->name = QStringLiteral("Page");
    connector->hostParameterSet.addParameterSection(page);
    d->device.addConnector(connector);
    return d;
}

inline std::shared_ptr<ParameterSection> page(const std::shared_ptr<HardwareConfiguration>& d)
{
    return d->device.connectors.front()->hostParameterSet.sections.front();
}

struct Member {
    const char* identifier;
    const char* type;
    const char* value;
    const char* address;
    const char* decimals;
    const char* stringSize;
    const char* download;
};

// A structure type and a parameter of it in the section "Page".
inline std::shared_ptr<Parameter> structParameter(const std::shared_ptr<HardwareConfiguration>& d, const QString& name,
                                                  std::initializer_list<Member> members,
                                                  const QString& offset = QString())
{
    auto type = std::make_shared<StructExtendType>();
    type->name = name + QStringLiteral("Struct");
    auto p = std::make_shared<Parameter>();
    p->name = name;
    p->type = QStringLiteral("local:") + type->name;
    p->addressOffset = offset;
    for (const Member& member : members) {
        auto desc = std::make_shared<StructValueDesc>();
        desc->identifier = QLatin1String(member.identifier);
        desc->type = QLatin1String(member.type);
        desc->defaultValue = QLatin1String(member.value);
        desc->modbusAddress = QLatin1String(member.address);
        desc->decimalPoint = QLatin1String(member.decimals);
        desc->stringByteSize = QLatin1String(member.stringSize);
        desc->dataDownload = QLatin1String(member.download);
        type->structValues.append(desc);
        ParameterValueElement element(desc->identifier, desc->identifier, desc->defaultValue);
        element.dataType = desc->type;
        p->addParameterValueElement(element);
    }
    d->typeNode.addBaseExtendType(type);
    page(d)->addParameter(p);
    return p;
}

// The controller's zone sizes, as its description declares them.
inline void zoneSizes(const std::shared_ptr<HardwareConfiguration>& d, const QString& iBytes, const QString& qBytes,
                      const QString& mBytes)
{
    auto info = std::make_shared<StructExtendType>();
    info->name = QStringLiteral("ModuleBaseInfoStruct");
    const QList<QPair<QString, QString>> items{{QStringLiteral("IZoneMaxByteNum"), iBytes},
                                              {QStringLiteral("QZoneMaxByteNum"), qBytes},
                                              {QStringLiteral("MZoneMaxByteNum"), mBytes}};
    for (const auto& item : items) {
        auto value = std::make_shared<StructValueDesc>();
        value->identifier = item.first;
        value->defaultValue = item.second;
        info->structValues.append(value);
    }
    d->typeNode.extendTypes.insert(info->name, info);
}

inline ParameterIoValueElement ioElement(const QString& name, const QString& type,
                                         const QString& variable = QString(), int bits = 0)
{
    ParameterIoValueElement element(name, name, QString());
    element.dataType = type;
    element.extraText = variable;
    for (int i = 0; i < bits; ++i) {
        ParameterIoValueElement bit(QStringLiteral("%1_%2").arg(name).arg(i), QStringLiteral("%1_%2").arg(name).arg(i),
                                    QStringLiteral("FALSE"));
        bit.dataType = QStringLiteral("std:BOOL");
        element.elements.push_back(bit);
    }
    return element;
}

// An I/O channel parameter ("input" or "output") at the top of the connector.
inline std::shared_ptr<Parameter> channel(const std::shared_ptr<HardwareConfiguration>& d, const QString& name,
                                          const QString& direction, const QString& type,
                                          const std::vector<ParameterIoValueElement>& elements)
{
    auto p = std::make_shared<Parameter>();
    p->name = name;
    p->type = type;
    p->attributes.channel = direction;
    for (const auto& element : elements)
        p->addParameterIoValueElement(element);
    d->device.connectors.front()->hostParameterSet.addParameter(p);
    return p;
}

} // namespace ConfigFixture
