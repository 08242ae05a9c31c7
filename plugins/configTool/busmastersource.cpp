#include "busmastersource.h"

#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"

namespace ZELCONFIG {

using ZELStudio::DeviceListManager;
using ZELStudio::HardwareConfiguration;

BusMasterSource::~BusMasterSource() = default;

void MapBusMasterSource::insert(const QString& busKey, const QString& name,
                                std::shared_ptr<HardwareConfiguration> configuration)
{
    if (configuration)
        m_map[busKey.toLower()][name.toLower()] = std::move(configuration);
}

std::shared_ptr<HardwareConfiguration> MapBusMasterSource::getBusMasterConfiguration(const QString& busKey,
                                                                                   const QString& name)
{
    const auto bus = m_map.constFind(busKey.toLower());
    if (bus == m_map.constEnd())
        return nullptr;
    return bus->value(name.toLower());
}

CatalogueBusMasterSource::CatalogueBusMasterSource(DeviceListManager* catalogue)
    : m_catalogue(catalogue)
{
}

std::shared_ptr<HardwareConfiguration> CatalogueBusMasterSource::getBusMasterConfiguration(const QString& busKey,
                                                                                         const QString& name)
{
    if (!m_loaded)
        load();
    return MapBusMasterSource::getBusMasterConfiguration(busKey, name);
}

void CatalogueBusMasterSource::load()
{
    m_loaded = true;
    DeviceListManager* catalogue =
        m_catalogue ? m_catalogue : ZELStudio::QSingleton<DeviceListManager>::getInstance();
    using Getter = DeviceListManager::NameMap (DeviceListManager::*)(std::shared_ptr<HardwareConfiguration>) const;
    struct Row {
        const char* bus;
        const char* role;
        Getter getter;
    };
    const Row rows[] = {
        {"rs232", "master", &DeviceListManager::getRS232MasterTypeDevices},
        {"rs232", "slave", &DeviceListManager::getRS232LocalSlaveTypeDevices},
        {"rs232", "freedom", &DeviceListManager::getRS232FreeTypeDevices},
        {"rs485", "master", &DeviceListManager::getRS485MasterTypeDevices},
        {"rs485", "slave", &DeviceListManager::getRS485LocalSlaveTypeDevices},
        {"rs485", "freedom", &DeviceListManager::getRS485FreeTypeDevices},
        {"ethernet", "master", &DeviceListManager::getModbusTcpMasterTypeDevices},
        {"ethernet", "slave", &DeviceListManager::getModbusTcpLocalTcpSlaveTypeDevices},
        {"canopen", "master", &DeviceListManager::getCANopenMasterTypeDevices},
        {"canopen", "slave", &DeviceListManager::getCANopenLocalSlaveTypeDevices},
        {"ethercat", "master", &DeviceListManager::getEtherCATMasterTypeDevices},
        {"opc ua", "master", &DeviceListManager::getOPCUAServerTypeDevices},
    };
    for (const Row& row : rows) {
        const DeviceListManager::NameMap found = (catalogue->*row.getter)(nullptr);
        if (!found.isEmpty())
            insert(QString::fromLatin1(row.bus), QString::fromLatin1(row.role), found.last());
    }
}

} // namespace ZELCONFIG
