// The store's device configuration tree: the buses of a device and of its
// modules, their slave stations, the modules themselves, and the
// connectors of one description.

#include "store/storelookup.h"
#include "store/zelparsermanager.h"

#include "configuration.h"
#include "modelcontainer.h"

namespace ZELStudio {

using StoreLookup::sameName;

namespace {

const QString kMasterRole = QStringLiteral("Master");
const QString kBasicConfig = QStringLiteral("BasicConfig");
const QString kBasicConfigParameter = QStringLiteral("BasicConfigParameter");
const QString kSlotNum = QStringLiteral("SlotNum");

using Buses = std::vector<std::shared_ptr<NetWorkConfiguration>>;
using Stations = std::vector<std::shared_ptr<HardwareConfiguration>>;

std::shared_ptr<NetWorkConfiguration> busOf(const Buses& buses, const QString& name, const QString& role)
{
    for (const auto& bus : buses) {
        if (bus && sameName(bus->protocolName, name) && sameName(bus->role, role))
            return bus;
    }
    return nullptr;
}

bool eraseBus(Buses& buses, const QString& name, const QString& role)
{
    for (auto it = buses.begin(); it != buses.end(); ++it) {
        if (*it && sameName((*it)->protocolName, name) && sameName((*it)->role, role)) {
            buses.erase(it);
            return true;
        }
    }
    return false;
}

std::shared_ptr<HardwareConfiguration> stationOf(const NetWorkConfiguration& bus, const QString& name)
{
    return StoreLookup::byName(bus.slaveStations, name);
}

std::shared_ptr<OutwardExpansionConfiguration> moduleOf(const Configuration& device, const QString& childName)
{
    for (const auto& module : device.childConfigurations) {
        if (module && module->hardwareConfiguration && sameName(module->hardwareConfiguration->name, childName))
            return module;
    }
    return nullptr;
}

std::shared_ptr<OutwardExpansionConfiguration> wrap(std::shared_ptr<HardwareConfiguration> description)
{
    auto module = std::make_shared<OutwardExpansionConfiguration>();
    module->hardwareConfiguration = std::move(description);
    return module;
}

} // namespace

// ---------------------------------------------------------- buses of a device

std::vector<std::shared_ptr<NetWorkConfiguration>>
ZELParserManager::getNetWorkConfiguration(const QString& deviceName) const
{
    const auto device = getDevice(deviceName);
    return device ? device->netWorkConfigurations : Buses();
}

std::shared_ptr<NetWorkConfiguration> ZELParserManager::getNetWorkConfiguration(const QString& deviceName,
                                                                                const QString& protocolName) const
{
    const auto device = getDevice(deviceName);
    return device ? busOf(device->netWorkConfigurations, protocolName, kMasterRole) : nullptr;
}

std::shared_ptr<NetWorkConfiguration> ZELParserManager::getBusProtocol(const QString& deviceName,
                                                                       const QString& protocolName,
                                                                       const QString& role, const QString&) const
{
    const auto device = getDevice(deviceName);
    return device ? busOf(device->netWorkConfigurations, protocolName, role) : nullptr;
}

bool ZELParserManager::addBusProtocol(const QString& deviceName, std::shared_ptr<NetWorkConfiguration> bus)
{
    const auto device = getDevice(deviceName);
    if (!device || !bus)
        return false;
    if (!busOf(device->netWorkConfigurations, bus->protocolName, bus->role))
        device->netWorkConfigurations.push_back(std::move(bus));
    return true;
}

bool ZELParserManager::deleteBusProtocol(const QString& deviceName, const QString& protocolName,
                                         const QString& role, const QString&)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    eraseBus(device->netWorkConfigurations, protocolName, role);
    return true;
}

std::shared_ptr<NetWorkConfiguration> ZELParserManager::takeBusProtocol(const QString& deviceName,
                                                                        const QString& protocolName,
                                                                        const QString& role, const QString& extra)
{
    auto bus = getBusProtocol(deviceName, protocolName, role, extra);
    if (bus)
        deleteBusProtocol(deviceName, protocolName, role, extra);
    return bus;
}

// ------------------------------------------------ stations of the master bus

std::vector<std::shared_ptr<HardwareConfiguration>>
ZELParserManager::getNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName) const
{
    const auto bus = getNetWorkConfiguration(deviceName, protocolName);
    return bus ? bus->slaveStations : Stations();
}

bool ZELParserManager::addNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName,
                                                 std::vector<std::shared_ptr<HardwareConfiguration>> stations)
{
    const auto bus = getNetWorkConfiguration(deviceName, protocolName);
    if (!bus)
        return false;
    bus->slaveStations = std::move(stations);
    return true;
}

bool ZELParserManager::deleteNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName)
{
    const auto bus = getNetWorkConfiguration(deviceName, protocolName);
    if (!bus)
        return false;
    bus->slaveStations.clear();
    return true;
}

std::vector<std::shared_ptr<HardwareConfiguration>>
ZELParserManager::takeNetWorkAllSlaveStation(const QString& deviceName, const QString& protocolName)
{
    const auto bus = getNetWorkConfiguration(deviceName, protocolName);
    if (!bus)
        return {};
    Stations taken;
    taken.swap(bus->slaveStations);
    return taken;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::getNetWorkSlaveStation(const QString& deviceName,
                                                                                const QString& protocolName,
                                                                                const QString& slaveName) const
{
    const auto bus = getNetWorkConfiguration(deviceName, protocolName);
    return bus ? stationOf(*bus, slaveName) : nullptr;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::takeNetWorkSlaveStation(const QString& deviceName,
                                                                                 const QString& protocolName,
                                                                                 const QString& slaveName)
{
    const auto bus = getNetWorkConfiguration(deviceName, protocolName);
    if (!bus)
        return nullptr;
    auto station = stationOf(*bus, slaveName);
    StoreLookup::removeObject(bus->slaveStations, station);
    return station;
}

bool ZELParserManager::deleteNetWorkSlaveStation(const QString& deviceName, const QString& protocolName,
                                                 const QString& slaveName)
{
    const auto bus = getNetWorkConfiguration(deviceName, protocolName);
    if (!bus)
        return false;
    StoreLookup::removeObject(bus->slaveStations, stationOf(*bus, slaveName));
    return true;
}

bool ZELParserManager::addNetWorkConfiguration(const QString& deviceName, const QString& protocolName,
                                               std::shared_ptr<HardwareConfiguration> station)
{
    const auto bus = getNetWorkConfiguration(deviceName, protocolName);
    if (!bus || !station)
        return false;
    bus->slaveStations.push_back(std::move(station));
    return true;
}

bool ZELParserManager::insertNetWorkConfiguration(int index, const QString& deviceName, const QString& protocolName,
                                                  std::shared_ptr<HardwareConfiguration> station)
{
    const auto bus = getNetWorkConfiguration(deviceName, protocolName);
    if (!bus || !station)
        return false;
    ModelContainer::insertAt(bus->slaveStations, index, std::move(station));
    return true;
}

bool ZELParserManager::renameBusDevice(const QString& deviceName, const QString& protocolName,
                                       const QString& oldSlaveName, const QString& newName)
{
    const auto station = getNetWorkSlaveStation(deviceName, protocolName, oldSlaveName);
    if (!station)
        return false;
    station->name = newName;
    return true;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::getSlaveStationByName(const QString& deviceName,
                                                                               const QString& slaveName,
                                                                               const QString& modelName) const
{
    const auto device = getDevice(deviceName);
    if (!device)
        return nullptr;
    for (const auto& bus : device->netWorkConfigurations) {
        if (!bus)
            continue;
        for (const auto& station : bus->slaveStations) {
            if (!station || !sameName(station->name, slaveName))
                continue;
            const QString shown =
                languageStringOf(station, QStringLiteral("ModelName"), station->device.info.name);
            if (sameName(shown, modelName))
                return station;
        }
    }
    return nullptr;
}

// ------------------------------------------------------------------ modules

std::vector<std::shared_ptr<HardwareConfiguration>>
ZELParserManager::getAllChildConfiguration(const QString& deviceName) const
{
    Stations children;
    const auto device = getDevice(deviceName);
    if (!device)
        return children;
    for (const auto& module : device->childConfigurations) {
        if (module)
            children.push_back(module->hardwareConfiguration);
    }
    return children;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::getChildConfiguration(const QString& deviceName,
                                                                               const QString& childName) const
{
    const auto device = getDevice(deviceName);
    const auto module = device ? moduleOf(*device, childName) : nullptr;
    return module ? module->hardwareConfiguration : nullptr;
}

bool ZELParserManager::addChildConfiguration(const QString& deviceName,
                                             std::shared_ptr<HardwareConfiguration> description)
{
    const auto device = getDevice(deviceName);
    if (!device || !description)
        return false;
    device->addChildConfiguration(wrap(std::move(description)));
    return true;
}

bool ZELParserManager::insertChildConfiguration(int index, const QString& deviceName,
                                                std::shared_ptr<HardwareConfiguration> description)
{
    if (!description)
        return false;
    return insertChildConfiguration(index, deviceName, wrap(std::move(description)));
}

bool ZELParserManager::insertChildConfiguration(int index, const QString& deviceName,
                                                std::shared_ptr<OutwardExpansionConfiguration> module)
{
    const auto device = getDevice(deviceName);
    if (!device || !module || !module->hardwareConfiguration)
        return false;
    ModelContainer::insertAt(device->childConfigurations, index, std::move(module));
    return true;
}

bool ZELParserManager::deleteChildConfiguration(const QString& deviceName, const QString& childName)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    StoreLookup::removeObject(device->childConfigurations, moduleOf(*device, childName));
    return true;
}

std::shared_ptr<OutwardExpansionConfiguration> ZELParserManager::takeChildConfiguration(const QString& deviceName,
                                                                                        const QString& childName)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return nullptr;
    auto module = moduleOf(*device, childName);
    StoreLookup::removeObject(device->childConfigurations, module);
    return module;
}

bool ZELParserManager::renameChildConfiguration(const QString& deviceName, const QString& oldName,
                                                const QString& newName)
{
    const auto child = getChildConfiguration(deviceName, oldName);
    if (!child)
        return false;
    child->name = newName;
    return true;
}

QString ZELParserManager::getSlotNumByChildConfiguration(const QString& deviceName, const QString& childName) const
{
    const auto child = getChildConfiguration(deviceName, childName);
    return child ? getIdentifierValue(child, kBasicConfig, kBasicConfigParameter, kSlotNum) : QString();
}

bool ZELParserManager::modifySlotNumByChildConfiguration(const QString& deviceName, const QString& childName,
                                                         const QString& slotNumber)
{
    const auto child = getChildConfiguration(deviceName, childName);
    return child && modifyIdentifierValue(child, kBasicConfig, kBasicConfigParameter, kSlotNum, slotNumber);
}

std::vector<std::shared_ptr<HardwareConfiguration>>
ZELParserManager::getOutwardExpansionByMasterDevice(const QString& deviceName, bool outward) const
{
    Stations found;
    const int wanted = outward ? 1 : 0;
    for (const auto& child : getAllChildConfiguration(deviceName)) {
        if (!child)
            continue;
        const QString kind = getDeviceBaseInfo(child->typeNode, QStringLiteral("ModuleBaseInfoStruct"),
                                               QStringLiteral("OutwardExpansionType"));
        bool ok = false;
        int value = kind.trimmed().toInt(&ok, 10);
        if (!ok)
            value = 0;
        if (value == wanted)
            found.push_back(child);
    }
    return found;
}

// ------------------------------------------------------ buses below a module

std::shared_ptr<NetWorkConfiguration> ZELParserManager::getBusProtocol(const QString& deviceName,
                                                                       const QString& childName,
                                                                       const QString& protocolName,
                                                                       const QString& role, const QString&) const
{
    const auto device = getDevice(deviceName);
    const auto module = device ? moduleOf(*device, childName) : nullptr;
    return module ? busOf(module->netWorkConfigurations, protocolName, role) : nullptr;
}

bool ZELParserManager::addBusProtocol(const QString& deviceName, const QString& childName,
                                      std::shared_ptr<NetWorkConfiguration> bus)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    const auto module = moduleOf(*device, childName);
    if (!module || !bus || busOf(module->netWorkConfigurations, bus->protocolName, bus->role))
        return true;
    // The bus takes the slot of the module it hangs on.
    const QString slot = getSlotNumByChildConfiguration(deviceName, childName);
    if (bus->hardwareConfiguration)
        modifyIdentifierValue(bus->hardwareConfiguration, kBasicConfig, kBasicConfigParameter, kSlotNum, slot);
    module->netWorkConfigurations.push_back(std::move(bus));
    return true;
}

bool ZELParserManager::deleteBusProtocol(const QString& deviceName, const QString& childName,
                                         const QString& protocolName, const QString& role, const QString&)
{
    const auto device = getDevice(deviceName);
    if (!device)
        return false;
    if (const auto module = moduleOf(*device, childName))
        eraseBus(module->netWorkConfigurations, protocolName, role);
    return true;
}

std::shared_ptr<NetWorkConfiguration> ZELParserManager::takeBusProtocol(const QString& deviceName,
                                                                        const QString& childName,
                                                                        const QString& protocolName,
                                                                        const QString& role, const QString& extra)
{
    auto bus = getBusProtocol(deviceName, childName, protocolName, role, extra);
    if (bus)
        deleteBusProtocol(deviceName, childName, protocolName, role, extra);
    return bus;
}

bool ZELParserManager::addNetWorkConfiguration(const QString& deviceName, const QString& childName,
                                               const QString& protocolName,
                                               std::shared_ptr<HardwareConfiguration> station)
{
    const auto bus = getBusProtocol(deviceName, childName, protocolName, kMasterRole, QString());
    if (!bus || !station)
        return false;
    const QString slot = getSlotNumByChildConfiguration(deviceName, childName);
    modifyIdentifierValue(station, kBasicConfig, kBasicConfigParameter, kSlotNum, slot);
    bus->slaveStations.push_back(std::move(station));
    return true;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::getNetWorkSlaveStation(const QString& deviceName,
                                                                                const QString& childName,
                                                                                const QString& protocolName,
                                                                                const QString& slaveName) const
{
    const auto bus = getBusProtocol(deviceName, childName, protocolName, kMasterRole, QString());
    return bus ? stationOf(*bus, slaveName) : nullptr;
}

std::shared_ptr<HardwareConfiguration> ZELParserManager::takeNetWorkSlaveStation(const QString& deviceName,
                                                                                 const QString& childName,
                                                                                 const QString& protocolName,
                                                                                 const QString& slaveName)
{
    const auto bus = getBusProtocol(deviceName, childName, protocolName, kMasterRole, QString());
    if (!bus)
        return nullptr;
    auto station = stationOf(*bus, slaveName);
    StoreLookup::removeObject(bus->slaveStations, station);
    return station;
}

bool ZELParserManager::renameBusSlave(const QString& deviceName, const QString& childName,
                                      const QString& protocolName, const QString& slaveName, const QString& newName)
{
    const auto station = childName.isEmpty() ? getNetWorkSlaveStation(deviceName, protocolName, slaveName)
                                             : getNetWorkSlaveStation(deviceName, childName, protocolName, slaveName);
    if (!station)
        return false;
    station->name = newName;
    return true;
}

// -------------------------------------------------------------- connectors

std::shared_ptr<Connector> ZELParserManager::getConnector(std::shared_ptr<HardwareConfiguration> description,
                                                          const QString& connectorInterface) const
{
    if (!description)
        return nullptr;
    for (const auto& connector : description->device.connectors) {
        if (connector && sameName(connector->connectorInterface, connectorInterface))
            return connector;
    }
    return nullptr;
}

std::shared_ptr<Connector> ZELParserManager::getConnectorByInterface(
    std::shared_ptr<HardwareConfiguration> description, const QString& connectorInterface) const
{
    return getConnector(std::move(description), connectorInterface);
}

std::shared_ptr<Connector> ZELParserManager::getConnectorByModuleType(
    std::shared_ptr<HardwareConfiguration> description, const QString& moduleType) const
{
    if (!description)
        return nullptr;
    for (const auto& connector : description->device.connectors) {
        if (connector && sameName(connector->moduleType, moduleType))
            return connector;
    }
    return nullptr;
}

QStringList ZELParserManager::getConnectorInterface(std::shared_ptr<HardwareConfiguration> description,
                                                    const QString& role) const
{
    QStringList interfaces;
    if (!description)
        return interfaces;
    const bool parentOnly = sameName(role, QStringLiteral("parent"));
    for (const auto& connector : description->device.connectors) {
        if (!connector || !sameName(connector->role, role))
            continue;
        interfaces << connector->connectorInterface;
        if (parentOnly)
            break;
    }
    return interfaces;
}

} // namespace ZELStudio
