#pragma once

// Small builders of device descriptions, axes, cams and tasks for the tests
// of the store's I/O, axis, motion-code and grouping operations. Every test
// uses the store singleton with a fresh unsaved project.

#include "plcopenproject.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include "apppaths.h"
#include "qsingleton.h"

#include <QStandardPaths>
#include <QtTest>

namespace MotionStoreFixture {

using namespace ZELStudio;

using Values = QList<QPair<QString, QString>>;

inline ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

inline void initStoreTests()
{
    static auto sink = std::make_shared<HeadlessMessageSink>();
    ProjectMessages::setSink(sink);
    QStandardPaths::setTestModeEnabled(true);
    AppPaths::ensureAppdataPath();
}

// A parameter "<name>" of type "local:<typeName>" with value elements.
inline std::shared_ptr<Parameter> parameter(const QString& name, const QString& typeName, const Values& values = {})
{
    auto p = std::make_shared<Parameter>();
    p->name = name;
    p->type = typeName.isEmpty() ? QString() : QStringLiteral("local:") + typeName;
    for (const auto& value : values)
        p->addParameterValueElement(ParameterValueElement(value.first, value.first, value.second));
    return p;
}

// A description whose one connector holds the parameters directly.
inline std::shared_ptr<HardwareConfiguration> description(const QString& name, const QString& typeCode,
                                                          const std::vector<std::shared_ptr<Parameter>>& params = {})
{
    auto d = std::make_shared<HardwareConfiguration>();
    d->name = name;
    d->device.identification.type = typeCode;
    auto connector = std::make_shared<Connector>();
    for (const auto& p : params)
        connector->hostParameterSet.addParameter(p);
    d->device.addConnector(connector);
    return d;
}

// A project device made from the description; the store's project is new.
inline std::shared_ptr<Configuration> device(std::shared_ptr<HardwareConfiguration> main)
{
    const QString name = main->name;
    store()->addMainConfiguration(std::move(main));
    return store()->getDevice(name);
}

// An axis of the given device type code: its settings in the value
// elements of "AxisConfigParameter" of type "local:<configType>", its
// motion task in "BusCycleTaskConfigParameter".
inline std::shared_ptr<HardwareConfiguration> axis(const QString& name, const QString& typeCode,
                                                   const QString& configType, const Values& settings,
                                                   const QString& busCycleTask)
{
    return description(name, typeCode,
                       {parameter(QStringLiteral("AxisConfigParameter"), configType, settings),
                        parameter(QStringLiteral("BusCycleTaskConfigParameter"), QStringLiteral("BusCycleTaskConfig"),
                                  {{QStringLiteral("BusCycleTask"), busCycleTask}})});
}

// A motion-control axis (51402), bound to an axis of a drive on the bus.
inline std::shared_ptr<HardwareConfiguration> busAxis(const QString& name, const Values& settings,
                                                      const QString& busCycleTask = QString())
{
    return axis(name, QStringLiteral("51402"), QStringLiteral("AxisConfig"), settings, busCycleTask);
}

// A local pulse axis (51401), driven by the controller's own pulse
// outputs; its settings parameter has the type that the port and number
// lookups search for.
inline std::shared_ptr<HardwareConfiguration> pulseAxis(const QString& name, const Values& settings,
                                                        const QString& busCycleTask = QString())
{
    return axis(name, QStringLiteral("51401"), QStringLiteral("AxisConfigStruct"), settings, busCycleTask);
}

inline std::shared_ptr<Task> task(const QString& name, int kind, const QString& interval,
                                  const QString& priority = QStringLiteral("1"))
{
    auto t = std::make_shared<Task>();
    t->name = name;
    t->kind = kind;
    t->interval = interval;
    t->priority = priority;
    return t;
}

inline std::shared_ptr<NetWorkConfiguration> bus(const QString& name, const QString& role,
                                                 std::shared_ptr<HardwareConfiguration> own = nullptr)
{
    auto b = std::make_shared<NetWorkConfiguration>();
    b->protocolName = name;
    b->role = role;
    b->hardwareConfiguration = own ? own : std::make_shared<HardwareConfiguration>();
    return b;
}

inline std::shared_ptr<EnumExtendType> enumType(const QString& name, const Values& identifierAndValue)
{
    auto type = std::make_shared<EnumExtendType>();
    type->name = name;
    for (const auto& option : identifierAndValue) {
        auto value = std::make_shared<EnumValueDesc>();
        value->identifier = option.first;
        value->value = option.second;
        value->visibleName = option.first;
        type->addEnumValue(value);
    }
    return type;
}

} // namespace MotionStoreFixture
