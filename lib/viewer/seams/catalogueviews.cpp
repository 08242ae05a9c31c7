#include "catalogueviews.h"

#include "devicefactory.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include "base/qsingleton.h"

namespace ZELStudio {

namespace {

using Getter = DeviceListManager::NameMap (DeviceListManager::*)(std::shared_ptr<HardwareConfiguration>) const;

// One bus a controller may declare: its port kind, its master and slave
// lists, the top-level text and the icon of its items.
struct BusKind
{
    const char* name;
    const char* portType;
    Getter masters;
    Getter slaves;
    const char* text;
    const char* icon;
};

const BusKind kBusKinds[] = {
    {"rs232", "local:comInfo", &DeviceListManager::getRS232MasterTypeDevices,
     &DeviceListManager::getRS232SlaveTypeDevices, nullptr, ":/resource/images/ProjectTree/com.png"},
    {"rs485", "local:comInfo", &DeviceListManager::getRS485MasterTypeDevices,
     &DeviceListManager::getRS485SlaveTypeDevices, nullptr, ":/resource/images/ProjectTree/com.png"},
    {"Ethernet", "local:EthernetInfo", &DeviceListManager::getModbusTcpMasterTypeDevices,
     &DeviceListManager::getModbusTcpSlaveTypeDevices, QT_TRANSLATE_NOOP("ZELStudio::ZELNetworkConfigurationTreeViewer",
                                                                         "Ethernet"),
     ":/resource/images/ProjectTree/internet.png"},
    {"CANopen", "local:CanInfo", &DeviceListManager::getCANopenMasterTypeDevices,
     &DeviceListManager::getCANopenSlaveTypeDevices, QT_TRANSLATE_NOOP("ZELStudio::ZELNetworkConfigurationTreeViewer",
                                                                       "CANopen"),
     ":/resource/images/MenuBar/CAN_config.png"},
    {"EtherCAT", "local:EtherCATInfo", &DeviceListManager::getEtherCATMasterTypeDevices,
     &DeviceListManager::getEtherCATSlaveTypeDevices,
     QT_TRANSLATE_NOOP("ZELStudio::ZELNetworkConfigurationTreeViewer", "EtherCAT"),
     ":/resource/images/ProjectTree/ethernet.png"},
};

const int kRecordRole = Qt::UserRole;

void setRecord(QTreeWidgetItem* item, const std::shared_ptr<HardwareConfiguration>& description, const QString& bus,
               const QString& deviceName)
{
    QStringList fields{QString(), QString(), QString(), bus, deviceName};
    if (description) {
        fields[0] = QString::number(DeviceListManager::typeCodeOf(*description));
        fields[1] = description->device.identification.id;
        fields[2] = description->device.identification.version;
    }
    item->setData(0, kRecordRole, fields);
}

// The first direct child with this text, ignoring case.
QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return parent->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* childOrNew(QTreeWidgetItem* parent, const QString& text)
{
    if (QTreeWidgetItem* found = childNamed(parent, text))
        return found;
    auto* item = new QTreeWidgetItem(parent, QStringList(text));
    item->setData(0, kRecordRole, QStringList{QString(), QString(), QString(), QString(), QString()});
    parent->sortChildren(0, Qt::AscendingOrder);
    return item;
}

} // namespace

ZELNetworkConfigurationTreeViewer::ZELNetworkConfigurationTreeViewer(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setExpandsOnDoubleClick(false);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &ZELNetworkConfigurationTreeViewer::treeItemDoubleClicked);
}

ZELNetworkConfigurationTreeViewer::ItemRecord ZELNetworkConfigurationTreeViewer::record(const QTreeWidgetItem* item)
{
    const QStringList fields = item ? item->data(0, kRecordRole).toStringList() : QStringList();
    if (fields.size() != 5)
        return {};
    return {fields.at(0), fields.at(1), fields.at(2), fields.at(3), fields.at(4)};
}

void ZELNetworkConfigurationTreeViewer::treeItemDoubleClicked(QTreeWidgetItem* item, int)
{
    const ItemRecord data = record(item);
    if (!data.busName.isEmpty() && !data.deviceName.isEmpty())
        emit addNetworkDeviceSignals(data.busName, data.deviceName);
}

QTreeWidgetItem* ZELNetworkConfigurationTreeViewer::etherCatSlaveParent(
    QTreeWidgetItem* master, const std::shared_ptr<HardwareConfiguration>& slave)
{
    QString vendor = QStringLiteral("other");
    QString group = QStringLiteral("other");
    QSingleton<DeviceListManager>::getInstance()->getEtherCATSlaveBaseInfo(slave, vendor, group);
    if (vendor.isEmpty())
        vendor = QStringLiteral("other");
    if (group.isEmpty())
        group = QStringLiteral("other");
    QTreeWidgetItem* vendorItem = childOrNew(master, vendor);
    QTreeWidgetItem* groupItem = childOrNew(vendorItem, group);
    master->setExpanded(true);
    vendorItem->setExpanded(true);
    return groupItem;
}

void ZELNetworkConfigurationTreeViewer::initNetworkConfigurationTree(const QString& deviceName)
{
    if (deviceName.isEmpty())
        return;
    clearTreeNode();
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    DeviceListManager* catalogue = QSingleton<DeviceListManager>::getInstance();
    const auto main = store->getMainConfiguration(deviceName);
    if (!main)
        return;
    const int typeCode = DeviceListManager::typeCodeOf(*main);
    if (!DeviceFactory::isPLCType(typeCode) && !DeviceFactory::isMotionControlType(typeCode))
        return;
    const auto section = store->getParameterSection(main, QStringLiteral("BusConfigInfo"));
    if (!section)
        return;
    QTreeWidgetItem* serialGroup = nullptr;
    for (const auto& parameter : section->parameters) {
        if (!parameter)
            continue;
        const BusKind* kind = nullptr;
        for (const BusKind& candidate : kBusKinds) {
            if (parameter->name.compare(QLatin1String(candidate.name), Qt::CaseInsensitive) == 0) {
                kind = &candidate;
                break;
            }
        }
        if (!kind || parameter->type.compare(QLatin1String(kind->portType), Qt::CaseInsensitive) != 0)
            continue;
        const DeviceListManager::NameMap masters = (catalogue->*kind->masters)(main);
        if (masters.isEmpty())
            continue;
        const auto master = masters.last();
        QTreeWidgetItem* masterItem = nullptr;
        if (!kind->text) {
            if (!serialGroup) {
                serialGroup = new QTreeWidgetItem(this, QStringList(tr("com")));
                serialGroup->setIcon(0, ZELConfig::getIcon(QLatin1String(kind->icon)));
                serialGroup->setData(0, kRecordRole,
                                     QStringList{QString(), QString(), QString(), QString(), QString()});
            }
            masterItem = new QTreeWidgetItem(serialGroup,
                                             QStringList(store->getLanguageString(main, parameter->name,
                                                                                  parameter->name)));
        } else {
            masterItem = new QTreeWidgetItem(this, QStringList(tr(kind->text)));
        }
        masterItem->setIcon(0, ZELConfig::getIcon(QLatin1String(kind->icon)));
        setRecord(masterItem, master, parameter->name, QString());
        const DeviceListManager::NameMap slaves = (catalogue->*kind->slaves)(master);
        const bool etherCat = QLatin1String(kind->name) == QLatin1String("EtherCAT");
        for (auto it = slaves.cbegin(); it != slaves.cend(); ++it) {
            QTreeWidgetItem* parent = etherCat ? etherCatSlaveParent(masterItem, it.value()) : masterItem;
            auto* slaveItem = new QTreeWidgetItem(
                parent, QStringList(store->getLanguageString(it.value(), QStringLiteral("ModelName"), it.key())));
            slaveItem->setIcon(0, ZELConfig::getIcon(QLatin1String(kind->icon)));
            setRecord(slaveItem, it.value(), parameter->name, it.key());
            parent->sortChildren(0, Qt::AscendingOrder);
        }
    }
    expandAll();
}

void ZELNetworkConfigurationTreeViewer::loadBusSlaveConfiguration()
{
    DeviceListManager* catalogue = QSingleton<DeviceListManager>::getInstance();
    m_slaves.clear();
    m_slaves.insert(QStringLiteral("EtherCAT"), catalogue->getEtherCATSlaveTypeDevices(nullptr));
    m_slaves.insert(QStringLiteral("CANopen"), catalogue->getCANopenSlaveTypeDevices(nullptr));
    m_slaves.insert(QStringLiteral("Modbus RTU"), catalogue->getRS485SlaveTypeDevices(nullptr));
    m_slaves.insert(QStringLiteral("Modbus TCP"), catalogue->getModbusTcpSlaveTypeDevices(nullptr));
}

void ZELNetworkConfigurationTreeViewer::loadBusMasterConfiguration()
{
    DeviceListManager* catalogue = QSingleton<DeviceListManager>::getInstance();
    m_masters.clear();
    m_masters.insert(QStringLiteral("EtherCAT"), catalogue->getEtherCATMasterTypeDevices(nullptr));
    m_masters.insert(QStringLiteral("CANopen"), catalogue->getCANopenMasterTypeDevices(nullptr));
    m_masters.insert(QStringLiteral("Modbus RTU"), catalogue->getRS485MasterTypeDevices(nullptr));
    m_masters.insert(QStringLiteral("Modbus TCP"), catalogue->getModbusTcpMasterTypeDevices(nullptr));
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
