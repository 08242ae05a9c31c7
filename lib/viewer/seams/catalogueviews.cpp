#include "catalogueviews.h"

#include "devicelistmanager.h"

#include "base/qsingleton.h"

namespace ZELStudio {

ZELNetworkConfigurationTreeViewer::ZELNetworkConfigurationTreeViewer(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
}

void ZELNetworkConfigurationTreeViewer::loadBusSlaveConfiguration()
{
    DeviceListManager* catalogue = QSingleton<DeviceListManager>::getInstance();
    m_slaves.clear();
    m_slaves.insert(QStringLiteral("EtherCAT"), catalogue->getEtherCATSlaveTypeDevices(nullptr));
    m_slaves.insert(QStringLiteral("CANopen"), catalogue->getCANopenSlaveTypeDevices(nullptr));
    m_slaves.insert(QStringLiteral("Modbus RTU"), catalogue->getRS485SlaveTypeDevices(nullptr));
    m_slaves.insert(QStringLiteral("Modbus TCP"), catalogue->getModbusTcpSlaveTypeDevices(nullptr));
    rebuildTree();
}

void ZELNetworkConfigurationTreeViewer::loadBusMasterConfiguration()
{
    DeviceListManager* catalogue = QSingleton<DeviceListManager>::getInstance();
    m_masters.clear();
    m_masters.insert(QStringLiteral("EtherCAT"), catalogue->getEtherCATMasterTypeDevices(nullptr));
    m_masters.insert(QStringLiteral("CANopen"), catalogue->getCANopenMasterTypeDevices(nullptr));
    m_masters.insert(QStringLiteral("Modbus RTU"), catalogue->getRS485MasterTypeDevices(nullptr));
    m_masters.insert(QStringLiteral("Modbus TCP"), catalogue->getModbusTcpMasterTypeDevices(nullptr));
    rebuildTree();
}

void ZELNetworkConfigurationTreeViewer::rebuildTree()
{
    clear();
    for (auto group = m_slaves.cbegin(); group != m_slaves.cend(); ++group) {
        auto* top = new QTreeWidgetItem(this, QStringList(group.key()));
        for (auto it = group->cbegin(); it != group->cend(); ++it)
            new QTreeWidgetItem(top, QStringList(it.key()));
    }
}

ZELNetworkDeviceListViewer::ZELNetworkDeviceListViewer(QWidget* parent)
    : QTabWidget(parent)
{
}

void ZELNetworkDeviceListViewer::setDeviceListViewer(QWidget* widget)
{
    addTab(widget, tr("Device"));
}

void ZELNetworkDeviceListViewer::setNetWorkListViewer(QWidget* widget)
{
    addTab(widget, tr("Network"));
}

} // namespace ZELStudio
