// The EtherCAT master of a device: the task that runs its bus cycle, the
// master a motion controller's description asks for, and taking over the
// slaves a scan of the real bus found.

#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "deviceconfigurationviewer.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "pou.h"
#include "projecttreeshared.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"

#include <algorithm>

namespace ZELStudio {

using ProjectTreeShared::store;

namespace {

const QString kEtherCATTask = QStringLiteral("EtherCAT_Task");

} // namespace

void ZELProjectTreeViewer::addEtherCATTask(QTreeWidgetItem* busItem, std::shared_ptr<HardwareConfiguration> master)
{
    if (!busItem || !master || !qobject_cast<DeviceConfigurationViewer*>(nodeInfo(busItem).bindWidget))
        return;
    const QString deviceName = nodeInfo(busItem).deviceName;
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    QTreeWidgetItem* taskManager = getTaskManageNode(device);
    if (!taskManager)
        return;
    bool present = false;
    for (const auto& task : store()->getTasks(deviceName))
        present = present || (task && task->name.compare(kEtherCATTask, Qt::CaseInsensitive) == 0);
    if (!present) {
        auto task = std::make_shared<Task>();
        task->name = kEtherCATTask;
        task->kind = IntervalTask;
        task->interval = QStringLiteral("t#4ms");
        // A refused task leaves the master without its cycle task.
        if (!store()->insertTask(0, deviceName, task))
            return;
        initTaskNode(taskManager, task, 0);
        taskManager->setExpanded(true);
        refreshTaskTable(device);
    }
    store()->modifyIdentifierValue(master, QString(), QStringLiteral("BusCycleTaskConfigParameter"),
                                   QStringLiteral("BusCycleTask"), kEtherCATTask);
    updateEtherCATBusCycleTaskOption(deviceName);
}

void ZELProjectTreeViewer::checkMCDeviceEtherCATConfig(const QString& deviceName)
{
    if (DeviceListManager::getMainDeviceType(deviceName) != 3)
        return;
    const QString master = store()->getIdentifierValue(store()->getMainConfiguration(deviceName),
                                                       QStringLiteral("BusConfigInfo"), QStringLiteral("EtherCAT"),
                                                       QStringLiteral("Master"));
    if (master.isEmpty() || master == QLatin1String("-1"))
        return;
    if (getBusNode(deviceName, QStringLiteral("EtherCAT"), QStringLiteral("Master")))
        return;
    // The protocol switch acts on the device of the current item.
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return;
    if (getDeviceNode(currentItem()) != device)
        setCurrentItem(device);
    busProtocolConfigChangeSlots(QStringLiteral("EtherCAT"), QStringLiteral("Master"), true);
}

void ZELProjectTreeViewer::ecScanDevice()
{
    QTreeWidgetItem* busItem = currentItem();
    if (!busItem)
        return;
    const auto typeAndProtocol = busTypeAndProtocol(busItem);
    if (typeAndProtocol.first.isEmpty())
        return;
    const QString deviceName = nodeInfo(busItem).deviceName;
    const auto bus = store()->getBusProtocol(deviceName, typeAndProtocol.first, typeAndProtocol.second, QString());
    if (!bus)
        return;
    std::vector<std::shared_ptr<HardwareConfiguration>> found;
    if (!scanEtherCATDialog || !scanEtherCATDialog(nullptr, deviceName, bus->slaveStations, found))
        return;
    found.erase(std::remove(found.begin(), found.end(), nullptr), found.end());
    if (found.empty())
        return;
    for (const auto& slave : bus->slaveStations) {
        if (slave)
            emit deleteNetworkDeviceSignals(deviceName, typeAndProtocol.first, slave->name);
    }
    while (busItem->childCount() > 0)
        deleteNode(busItem->child(0));
    const auto old = bus->slaveStations;
    bus->slaveStations = found;
    for (const auto& slave : found) {
        emit addNetworkDeviceSignals(deviceName, QString(), typeAndProtocol.first, slave->name);
        initBusSlaveNode(busItem, slave, BusSlaveNode);
    }
    if (isHaveAxisForSlaveStation(found) || isHaveAxisForSlaveStation(old))
        updateAxisLinkDeviceInstName(deviceName, QString(), QString());
    calcuIoAddressSlots(deviceName, nullptr);
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

} // namespace ZELStudio
