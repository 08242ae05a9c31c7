#include "devicedescriptionsync.h"

#include "seams/catalogueviews.h"

#include "configuration.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"

#include "base/qsingleton.h"

namespace ZELStudio {

namespace {

std::shared_ptr<HardwareConfiguration> findInGroups(const DescriptionGroups& groups, const QString& groupName,
                                                    const QString& model)
{
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (group.key().compare(groupName, Qt::CaseInsensitive) != 0)
            continue;
        for (auto it = group->cbegin(); it != group->cend(); ++it) {
            if (it.value() && it.value()->device.info.name.compare(model, Qt::CaseInsensitive) == 0)
                return it.value();
        }
        return nullptr;
    }
    return nullptr;
}

bool sameVersion(const std::shared_ptr<HardwareConfiguration>& installed,
                 const std::shared_ptr<HardwareConfiguration>& device)
{
    return installed->device.identification.version.compare(device->device.identification.version,
                                                             Qt::CaseInsensitive)
        == 0;
}

} // namespace

DeviceDescriptionSync::DeviceDescriptionSync(ZELNetworkConfigurationTreeViewer* network,
                                             DeviceHardwareCatalogViewer* modules)
    : m_network(network)
    , m_modules(modules)
{
}

std::shared_ptr<HardwareConfiguration> DeviceDescriptionSync::findInstalled(
    const std::shared_ptr<HardwareConfiguration>& device, int kind, const QString& parentName) const
{
    if (!device)
        return nullptr;
    const QString model = device->device.info.name;
    DeviceListManager* catalogue = QSingleton<DeviceListManager>::getInstance();
    switch (kind) {
    case BusMaster:
        return m_network ? findInGroups(m_network->getBusMarterConfiguration(), parentName, model) : nullptr;
    case BusSlave:
        return m_network ? findInGroups(m_network->getBusSlaveConfiguration(), parentName, model) : nullptr;
    case ExpansionModule:
        if (m_modules) {
            DescriptionGroups lists;
            m_modules->getOutwardExpansionConfiguration(lists);
            for (const DescriptionMap& modules : lists) {
                if (modules.contains(model))
                    return modules.value(model);
            }
        }
        return nullptr;
    case Axis:
        return catalogue->getLastAxisTypeDevices(m_currentMain).value(model);
    case SlaveChild:
        return catalogue->getAppointTypeDevice(device->device.identification.type, device->device.identification.id,
                                               QString());
    default:
        return nullptr;
    }
}

void DeviceDescriptionSync::refreshFromInstalled(const std::shared_ptr<HardwareConfiguration>& installed,
                                                 const std::shared_ptr<HardwareConfiguration>& device)
{
    device->typeNode = TypeNode(installed->typeNode);
    // The parameter structure comes from the installed description; the
    // values the project set are carried over, so nothing the user entered
    // is lost by opening the project.
    auto refreshed = std::make_shared<HardwareConfiguration>();
    refreshed->device = Device(installed->device);
    DeviceListManager::syncHardwareConfigurationInfo(device, refreshed);
    device->device.connectors = refreshed->device.connectors;
}

void DeviceDescriptionSync::syncDevice(const std::shared_ptr<HardwareConfiguration>& device, int kind,
                                       DescriptionChanges& changes, const QString& parentName) const
{
    if (!device)
        return;
    if (kind == MainDevice) {
        QSingleton<DeviceListManager>::getInstance()->updateHardwareConfiguration(device);
        return;
    }
    if (kind < BusMaster || kind > SlaveChild)
        return;
    const std::shared_ptr<HardwareConfiguration> installed = findInstalled(device, kind, parentName);
    if (!installed)
        return;
    // A device of another version keeps its own parameters for the upgrade,
    // which carries them over; refreshing them here would lose the user's
    // own tables before the upgrade is even offered.
    if (sameVersion(installed, device))
        refreshFromInstalled(installed, device);
    else
        device->typeNode = TypeNode(installed->typeNode);
    syncNode(installed, device, changes);
}

void DeviceDescriptionSync::syncDevices(const std::vector<std::shared_ptr<HardwareConfiguration>>& devices, int kind,
                                        DescriptionChanges& changes, const QString& parentName) const
{
    for (const auto& device : devices) {
        syncDevice(device, kind, changes, parentName);
        if (kind == BusSlave && device)
            syncDevices(device->childConfigurations, SlaveChild, changes, parentName);
    }
}

void DeviceDescriptionSync::syncNode(const std::shared_ptr<HardwareConfiguration>& installed,
                                     const std::shared_ptr<HardwareConfiguration>& device, DescriptionChanges& changes)
{
    if (!installed || !device)
        return;
    device->devicePath = installed->devicePath;
    if (!sameVersion(installed, device))
        changes[installed].append(device);
}

void DeviceDescriptionSync::syncConfiguration(const std::shared_ptr<Configuration>& configuration,
                                              DescriptionChanges& changes)
{
    if (!configuration)
        return;
    m_currentMain = configuration->hardwareConfiguration;
    syncDevice(configuration->hardwareConfiguration, MainDevice, changes, QString());
    auto syncBus = [&](const std::shared_ptr<NetWorkConfiguration>& bus) {
        if (!bus || !bus->hardwareConfiguration)
            return;
        const QString masterName = bus->hardwareConfiguration->name;
        syncDevice(bus->hardwareConfiguration, BusMaster, changes, masterName);
        syncDevices(bus->slaveStations, BusSlave, changes, masterName);
    };
    for (const auto& module : configuration->childConfigurations) {
        if (!module)
            continue;
        syncDevice(module->hardwareConfiguration, ExpansionModule, changes, QString());
        for (const auto& bus : module->netWorkConfigurations)
            syncBus(bus);
    }
    for (const auto& bus : configuration->netWorkConfigurations)
        syncBus(bus);
    syncDevices(configuration->axes, Axis, changes, QString());
}

} // namespace ZELStudio
