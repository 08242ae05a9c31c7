#pragma once

#include "checkprojectconfigurationdialog.h"

#include <QString>

#include <memory>
#include <vector>

namespace ZELStudio {

class Configuration;
class DeviceHardwareCatalogViewer;
class HardwareConfiguration;
class ZELNetworkConfigurationTreeViewer;

// Brings the description copies of a project's devices into line with the
// installed descriptions: a device takes the installed data types and
// parameter structure (its own values kept) and folder, and every device
// whose installed description has another version is collected in the
// change map for the upgrade dialog.
class DeviceDescriptionSync
{
public:
    enum Kind { MainDevice = 0, BusMaster = 1, BusSlave = 2, ExpansionModule = 3, Axis = 4, SlaveChild = 5 };

    DeviceDescriptionSync(ZELNetworkConfigurationTreeViewer* network, DeviceHardwareCatalogViewer* modules);

    // The installed description of a project device of that kind, or null.
    std::shared_ptr<HardwareConfiguration> findInstalled(const std::shared_ptr<HardwareConfiguration>& device,
                                                         int kind, const QString& parentName) const;
    void syncDevice(const std::shared_ptr<HardwareConfiguration>& device, int kind, DescriptionChanges& changes,
                    const QString& parentName) const;
    void syncDevices(const std::vector<std::shared_ptr<HardwareConfiguration>>& devices, int kind,
                     DescriptionChanges& changes, const QString& parentName) const;
    static void syncNode(const std::shared_ptr<HardwareConfiguration>& installed,
                         const std::shared_ptr<HardwareConfiguration>& device, DescriptionChanges& changes);
    // Every device of one project device, in the order: main device,
    // expansion modules with their buses, the device's buses, the axes.
    void syncConfiguration(const std::shared_ptr<Configuration>& configuration, DescriptionChanges& changes);

    // Takes the installed types and parameter structure, keeping the
    // project's parameter values, identification and information.
    static void refreshFromInstalled(const std::shared_ptr<HardwareConfiguration>& installed,
                                     const std::shared_ptr<HardwareConfiguration>& device);

private:
    ZELNetworkConfigurationTreeViewer* m_network;
    DeviceHardwareCatalogViewer* m_modules;
    std::shared_ptr<HardwareConfiguration> m_currentMain;
};

} // namespace ZELStudio
