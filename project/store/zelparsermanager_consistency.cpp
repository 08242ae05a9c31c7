// Groupings of settings that must be unique within a device: slave station
// identifiers per bus, cyclic task priorities, axis numbers. The store only
// groups; the build and the pages judge a group of two or more a conflict.

#include "store/devicetreewalk.h"
#include "store/zelparsermanager.h"

namespace ZELStudio {

QMap<QString, QMap<QString, QStringList>>
ZELParserManager::getNetSlaveStationConflictByIdentifierName(const QString& deviceName,
                                                             const QString& identifier) const
{
    QMap<QString, QMap<QString, QStringList>> groups;
    const auto device = getDevice(deviceName);
    if (!device)
        return groups;
    const auto addBus = [&](const QString& busKey, const NetWorkConfiguration& bus) {
        for (const auto& station : bus.slaveStations) {
            if (!station)
                continue;
            const QString value =
                getIdentifierValue(station, QString(), QStringLiteral("SlaveStationConfigParameter"), identifier);
            if (!value.isEmpty())
                groups[busKey][value] << station->name;
        }
    };
    for (const auto& bus : device->netWorkConfigurations) {
        if (bus)
            addBus(bus->protocolName, *bus);
    }
    for (const auto& child : device->childConfigurations) {
        if (!child)
            continue;
        const QString childName = child->hardwareConfiguration ? child->hardwareConfiguration->name : QString();
        for (const auto& bus : child->netWorkConfigurations) {
            if (bus)
                addBus(childName + QLatin1Char(':') + bus->protocolName, *bus);
        }
    }
    return groups;
}

QMap<QString, QStringList> ZELParserManager::getTaskConflictByPriority(const QString& deviceName) const
{
    QMap<QString, QStringList> groups;
    const auto device = getDevice(deviceName);
    if (!device)
        return groups;
    for (const auto& task : device->taskConfig.tasks) {
        if (task && task->taskType() == IntervalTask)
            groups[task->priority] << task->name;
    }
    return groups;
}

bool ZELParserManager::axisNumIsRepeated(const QString& deviceName, int axisNumber) const
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    for (const auto& axis : device->axes) {
        const QString number =
            getIdentifierValue(axis, QString(), QStringLiteral("AxisConfigParameter"), QStringLiteral("AxisNumber"));
        if (!number.isEmpty() && DeviceTreeWalk::decimalOrZero(number) == axisNumber)
            return true;
    }
    return false;
}

} // namespace ZELStudio
