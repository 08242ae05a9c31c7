#pragma once

// A controller, VFD or servo page on a project device whose description
// is also the page's working copy, bound to a simulated device with its
// configuration memory and system settings.

#include "dbgtestsupport.h"
#include "devicecommmanage.h"
#include "deviceparsemanage.h"
#include "extendtypes.h"
#include "simconfigmemory.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace PageFixture {

using namespace ZELStudio;

inline QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

// A set of plain values added to the description's first connector.
inline std::shared_ptr<Parameter> addSet(const std::shared_ptr<HardwareConfiguration>& d, const QString& name,
                                         const QList<QPair<QString, QString>>& values, const QString& offset = {},
                                         const QString& type = {})
{
    auto parameter = std::make_shared<Parameter>();
    parameter->name = name;
    parameter->addressOffset = offset;
    for (const auto& value : values) {
        ParameterValueElement element(value.first, value.first, value.second);
        element.dataType = type;
        parameter->addParameterValueElement(element);
    }
    d->device.connectors.front()->hostParameterSet.addParameter(parameter);
    return parameter;
}

// A downloadable set of one structure type: every member of the given
// data type, packed from the set's offset in member order.
inline std::shared_ptr<Parameter> addDownloadSet(const std::shared_ptr<HardwareConfiguration>& d, const QString& name,
                                                 const QList<QPair<QString, QString>>& values, const QString& offset,
                                                 const QString& type)
{
    auto structure = std::make_shared<StructExtendType>();
    structure->name = name + QStringLiteral("Struct");
    for (const auto& value : values) {
        auto member = std::make_shared<StructValueDesc>();
        member->identifier = value.first;
        member->type = type;
        member->defaultValue = value.second;
        member->dataDownload = QStringLiteral("true");
        structure->structValues.append(member);
    }
    d->typeNode.addBaseExtendType(structure);
    auto parameter = addSet(d, name, values, offset, type);
    parameter->type = QStringLiteral("local:") + structure->name;
    return parameter;
}

// A range type of the description.
inline void addRange(const std::shared_ptr<HardwareConfiguration>& d, const QString& name, const QString& minimum,
                     const QString& maximum)
{
    auto range = std::make_shared<RangeExtendType>();
    range->name = name;
    range->minValue = minimum;
    range->maxValue = maximum;
    d->typeNode.addBaseExtendType(range);
}

// The configuration-memory writes the simulated device received, as
// "address:hex bytes".
inline QStringList writes(const DeviceSim::SimConfigMemory& memory)
{
    QStringList list;
    for (const auto& request : memory.requests())
        if (request.subCommand == DeviceSim::SimConfigMemory::kWrite)
            list << QStringLiteral("%1:%2").arg(request.address, 0, 16).arg(QString(request.data.toHex(' ')));
    return list;
}

// Declares an enumeration ("local:" + name) of (value, text) options and
// gives it to an identifier of a set.
inline void enumerate(const std::shared_ptr<HardwareConfiguration>& d, const QString& set, const QString& identifier,
                      const QString& name, const QList<QPair<QString, QString>>& options)
{
    auto enumeration = std::make_shared<EnumExtendType>();
    enumeration->name = name;
    for (const auto& option : options) {
        auto value = std::make_shared<EnumValueDesc>();
        value->identifier = option.second;
        value->value = option.first;
        value->visibleName = option.second;
        enumeration->addEnumValue(value);
    }
    d->typeNode.addBaseExtendType(enumeration);
    for (const auto& connector : d->device.connectors)
        for (const auto& parameter : connector->hostParameterSet.parameters)
            if (parameter->name == set)
                for (auto& element : parameter->valueElements)
                    if (element.identifier == identifier)
                        element.dataType = QStringLiteral("local:") + name;
}

// A device of the project (category "PLC", "VFD", "SERVO", …) with the
// given link settings, and its page bound to a simulator.
template <typename Page>
struct Fixture {
    Fixture(const char* stem, const QString& category, const QList<QPair<QString, QString>>& link)
        : name(uniqueName(stem)),
          description(DbgTest::projectDevice(name, category, link)),
          memory(DeviceSim::SimConfigMemory::install(sim.device()))
    {
        DbgTest::addToProject(description);
    }
    // Creates the page (after the test added its sets).
    Page& page()
    {
        if (!m_page) {
            parse = std::make_unique<DeviceParseManage>(description, QString());
            m_page = std::make_unique<Page>(QString::fromLatin1(Page::staticMetaObject.className()).section(':', -1));
            m_page->setDeviceParseManage(parse.get());
            m_page->setDeviceCommManage(&comm);
            m_page->setDeviceName(name);
            m_page->initText();
        }
        return *m_page;
    }
    // Binds the device to the simulator over loopback UDAP-over-TCP.
    void bindToSimulator() { DbgTest::bindLanDevice(name, sim.host(), sim.startUdapTcp()); }
    QString value(const QString& set, const QString& identifier) const
    {
        for (const auto& connector : description->device.connectors)
            for (const auto& parameter : connector->hostParameterSet.parameters)
                if (parameter->name == set)
                    for (const auto& element : parameter->valueElements)
                        if (element.identifier == identifier)
                            return element.value;
        return QStringLiteral("<none>");
    }

    QString name;
    std::shared_ptr<HardwareConfiguration> description;
    DeviceSim::DeviceSimulator sim;
    std::shared_ptr<DeviceSim::SimConfigMemory> memory;
    DeviceCommManage comm;
    std::unique_ptr<DeviceParseManage> parse;
    std::unique_ptr<Page> m_page;
};

} // namespace PageFixture
