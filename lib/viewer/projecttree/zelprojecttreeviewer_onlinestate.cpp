// The online state of a device's items while a controller is debugged: the
// registry that maps the positions the controller reports to the items in
// the order they were downloaded, the state icons, the notifications for
// the rack and bus views, and the offline icons when debugging ends.

#include "zelprojecttreeviewer.h"

#include "debugmanager.h"
#include "debugmodule.h"
#include "diagnosticmanager.h"
#include "hardwareconfiguration.h"
#include "projecttreeshared.h"
#include "qsingleton.h"

#include <QImage>

namespace ZELStudio {

using ProjectTreeShared::store;

namespace {

constexpr int kDeviceCategory = 12;
constexpr int kEtherCatSlaveCategory = 13;
constexpr int kEtherCatMasterCategory = 14;

DebugManager* debugger()
{
    return QSingleton<DebugManager>::getInstance();
}

DiagnosticManager* diagnostics()
{
    return QSingleton<DiagnosticManager>::getInstance();
}

// The part of a bus sub-name before the first "_" (all of it without one).
QString protocolWord(const QString& subName)
{
    return subName.section(QLatin1Char('_'), 0, 0);
}

int busCategory(int kind, const QString& word)
{
    struct Row {
        int kind;
        const char* word;
        int category;
    };
    static const Row rows[] = {
        {BusSlaveNode, "RS232", 2},        {BusSlaveNode, "RS485", 3},         {BusSlaveNode, "Ethernet", 4},
        {BusSlaveNode, "EtherCAT", 13},    {ExpansionSlaveNode, "RS232", 5},   {ExpansionSlaveNode, "RS485", 6},
        {BusProtocolNode, "RS232", 7},     {BusProtocolNode, "RS485", 8},      {BusProtocolNode, "Ethernet", 9},
        {BusProtocolNode, "EtherCAT", 14}, {ExpansionBusNode, "RS232", 10},    {ExpansionBusNode, "RS485", 11},
    };
    if (word.isEmpty())
        return -1;
    for (const Row& row : rows) {
        if (row.kind == kind && word.compare(QLatin1String(row.word), Qt::CaseInsensitive) == 0)
            return row.category;
    }
    return -1;
}

QString offlineIconPath(int category)
{
    switch (category) {
    case 0:
    case 1:
        return QStringLiteral(":/resource/images/ProjectTree/device_config_child.png");
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
        return QStringLiteral(":/resource/images/ProjectTree/com.png");
    case 4:
    case 9:
        return QStringLiteral(":/resource/images/ProjectTree/internet.png");
    case 12:
        return QStringLiteral(":/resource/images/ProjectTree/device_name.png");
    case 13:
    case 14:
        return QStringLiteral(":/resource/images/ProjectTree/ethernet.png");
    default:
        return QString();
    }
}

const QString kTaskMonitorIcon = QStringLiteral(":/resource/images/ProjectTree/OnlineDiagnostics/cycletime_plot.png");

} // namespace

// ---- the registry -------------------------------------------------------------------------

int ZELProjectTreeViewer::deviceStateCategory(QTreeWidgetItem* item) const
{
    if (!item)
        return -1;
    const ProjectTreeNodeInfo info = nodeInfo(item);
    switch (info.nodeType) {
    case DeviceNode:
        return kDeviceCategory;
    case ChildDeviceNode: {
        const auto module = store()->getChildConfiguration(info.deviceName, info.nodeName);
        if (!module)
            return -1;
        const QString outward = store()->getDeviceBaseInfo(module->typeNode, QStringLiteral("ModuleBaseInfoStruct"),
                                                           QStringLiteral("OutwardExpansionType"));
        return outward.toInt(nullptr, 10) == 1 ? 1 : 0;
    }
    case BusProtocolNode:
    case ExpansionBusNode:
        return busCategory(info.nodeType, protocolWord(info.nodeSubName));
    case BusSlaveNode:
    case ExpansionSlaveNode:
        return busCategory(info.nodeType, protocolWord(nodeInfo(item->parent()).nodeSubName));
    default:
        return -1;
    }
}

void ZELProjectTreeViewer::updateDeviceDownloadOrderOnline(const QList<QTreeWidgetItem*>& items)
{
    deviceStateItems.clear();
    for (QTreeWidgetItem* item : items) {
        const int category = deviceStateCategory(item);
        if (category >= 0)
            deviceStateItems[category].append(item);
    }
}

void ZELProjectTreeViewer::updateDeviceDownloadOrderOnline(const QString& deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return;
    QList<QTreeWidgetItem*> items;
    getDeviceConfigurationItems(device, items);
    updateDeviceDownloadOrderOnline(items);
}

bool ZELProjectTreeViewer::downloadDeviceParameterOut(const QString& deviceName)
{
    QTreeWidgetItem* device = nullptr;
    for (int i = 0; m_projectItem && i < m_projectItem->childCount() && !device; ++i) {
        const ProjectTreeNodeInfo info = nodeInfo(m_projectItem->child(i));
        if (info.nodeType == DeviceNode && info.nodeName.compare(deviceName, Qt::CaseInsensitive) == 0)
            device = m_projectItem->child(i);
    }
    if (!device)
        return false;
    QList<QTreeWidgetItem*> items;
    getDeviceConfigurationItems(device, items);
    const bool done = downloadDeviceParameter(deviceName, items, false);
    if (done)
        updateDeviceDownloadOrderOnline(items);
    return done;
}

void ZELProjectTreeViewer::forgetStateItems(const QSet<const QTreeWidgetItem*>& gone)
{
    // A bus scan or a device deletion frees registered items before the
    // next rebuild; the next poll must not touch them.
    for (auto& items : deviceStateItems) {
        for (QTreeWidgetItem*& registered : items) {
            if (gone.contains(registered))
                registered = nullptr;
        }
    }
}

// ---- icons ------------------------------------------------------------------------------

bool ZELProjectTreeViewer::sameStateIcon(const QIcon& a, const QIcon& b)
{
    // The same icon object draws the same picture: no need to render it.
    if (a.cacheKey() == b.cacheKey())
        return true;
    const QImage left = a.pixmap(16, 16, QIcon::Normal, QIcon::Off).toImage();
    const QImage right = b.pixmap(16, 16, QIcon::Normal, QIcon::Off).toImage();
    return left == right;
}

bool ZELProjectTreeViewer::setStateIconIfChanged(QTreeWidgetItem* item, const QIcon& icon)
{
    if (!item || sameStateIcon(item->icon(0), icon))
        return false;
    item->setIcon(0, icon);
    return true;
}

void ZELProjectTreeViewer::emitDeviceState(const QString& deviceName, const QString& extension, int category,
                                           int state, int station)
{
    emit debugger()->getDebugModule()->updateDeviceFaultStateToConfigurationSignals(deviceName, extension, category,
                                                                                    state, station);
}

// ---- reported states ------------------------------------------------------------------------

void ZELProjectTreeViewer::updateDeviceFaultStateSlots(const QString& deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!debugger()->getConnect() || !device || deviceStateItems.isEmpty())
        return;
    const DiagnosticManager::DeviceState states = diagnostics()->getDeviceState(deviceName);
    int masterState = 3;
    for (auto category = states.cbegin(); category != states.cend(); ++category) {
        const auto registered = deviceStateItems.constFind(category.key());
        if (registered != deviceStateItems.cend()) {
            const QVector<QTreeWidgetItem*>& items = registered.value();
            for (int i = 0; i < items.size(); ++i) {
                const auto state = category.value().constFind(i + 1);
                QIcon icon;
                QTreeWidgetItem* item = items.at(i);
                if (state == category.value().cend() || !diagnostics()->getStateIcon(state.value(), icon) || !item
                    || !isTreeChildNode(device, item))
                    continue;
                if (category.key() == kEtherCatSlaveCategory && state.value() == 1)
                    masterState = 1;
                if (!setStateIconIfChanged(item, icon))
                    continue;
                const ProjectTreeNodeInfo info = nodeInfo(item);
                if (category.key() > 1)
                    emitDeviceState(info.deviceName, info.nodeName, category.key(), state.value(), -1);
                if (category.key() == kEtherCatSlaveCategory) {
                    for (int c = 0; c < item->childCount(); ++c)
                        item->child(c)->setIcon(0, icon);
                }
            }
        }
        if (category.key() == 0 || category.key() == 1) {
            for (auto slot = category.value().cbegin(); slot != category.value().cend(); ++slot)
                emitDeviceState(deviceName, QString(), category.key(), slot.value(), slot.key());
        }
    }
    const auto masters = deviceStateItems.constFind(kEtherCatMasterCategory);
    if (masters == deviceStateItems.cend())
        return;
    QIcon masterIcon;
    if (!diagnostics()->getStateIcon(masterState, masterIcon))
        return;
    for (QTreeWidgetItem* item : masters.value()) {
        if (item && isTreeChildNode(device, item))
            setStateIconIfChanged(item, masterIcon);
    }
}

void ZELProjectTreeViewer::handleDeviceState(unsigned char state)
{
    if (!debugger()->getConnect())
        return;
    QTreeWidgetItem* device = getDeviceNode(QString::fromStdString(debugger()->getCurDeviceName()));
    if (!device)
        return;
    lastDeviceState = state;
    QIcon icon;
    if (!diagnostics()->getStateIcon(state == 0 ? 1 : 2, icon))
        return;
    for (int category = 7; category <= 11; ++category) {
        for (QTreeWidgetItem* item : deviceStateItems.value(category)) {
            if (item && isTreeChildNode(device, item))
                setStateIconIfChanged(item, icon);
        }
    }
}

void ZELProjectTreeViewer::handleFaultState(unsigned char state)
{
    if (!debugger()->getConnect())
        return;
    QTreeWidgetItem* device = getDeviceNode(QString::fromStdString(debugger()->getCurDeviceName()));
    if (!device)
        return;
    int shown = -1;
    switch (state) {
    case 0:
        shown = lastDeviceState != 0 ? 2 : 1;
        break;
    case 1:
        shown = 3;
        break;
    case 2:
        shown = 6;
        break;
    default:
        break;
    }
    QIcon icon;
    if (!diagnostics()->getStateIcon(shown, icon))
        return;
    setStateIconIfChanged(device, icon);
    const QString deviceName = nodeInfo(device).nodeName;
    emitDeviceState(deviceName, QString(), kDeviceCategory, shown, 0);
    emitDeviceState(deviceName, deviceName, kDeviceCategory, shown, -1);
}

void ZELProjectTreeViewer::handleTaskRunCycle(unsigned char state)
{
    if (!debugger()->getConnect())
        return;
    QTreeWidgetItem* device = getDeviceNode(QString::fromStdString(debugger()->getCurDeviceName()));
    QTreeWidgetItem* monitor = getNodeByType(getNodeByType(device, OnlineDiagnosticsNode), TaskMonitorNode);
    if (!monitor)
        return;
    QIcon icon;
    if (state == 0)
        icon = treeIcon(kTaskMonitorIcon);
    else if (!diagnostics()->getStateIcon(state == 1 ? 3 : 6, icon))
        return;
    setStateIconIfChanged(monitor, icon);
}

// ---- back offline ---------------------------------------------------------------------------

void ZELProjectTreeViewer::restoreDeviceItemStateOffline(const QString& deviceName)
{
    lastDeviceState = 0;
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return;
    for (auto category = deviceStateItems.cbegin(); category != deviceStateItems.cend(); ++category) {
        const QString path = offlineIconPath(category.key());
        const QIcon icon = path.isEmpty() ? QIcon() : treeIcon(path);
        for (QTreeWidgetItem* item : category.value()) {
            if (!item || (item != device && !isTreeChildNode(device, item)))
                continue;
            item->setIcon(0, icon);
            const ProjectTreeNodeInfo info = nodeInfo(item);
            if (category.key() > 1)
                emitDeviceState(info.deviceName, info.nodeName, category.key(), -1, -1);
            if (category.key() == kEtherCatSlaveCategory) {
                for (int c = 0; c < item->childCount(); ++c)
                    item->child(c)->setIcon(0, icon);
            }
        }
    }
    const DiagnosticManager::DeviceState states = diagnostics()->getDeviceState(deviceName);
    for (int category = 0; category <= 1; ++category) {
        const QMap<int, int> stations = states.value(category);
        for (auto slot = stations.cbegin(); slot != stations.cend(); ++slot)
            emitDeviceState(deviceName, QString(), category, -1, slot.key());
    }
    emitDeviceState(deviceName, QString(), kDeviceCategory, -1, 0);
    emitDeviceState(deviceName, deviceName, kDeviceCategory, -1, -1);
    device->setIcon(0, treeIcon(offlineIconPath(kDeviceCategory)));
    if (QTreeWidgetItem* monitor = getNodeByType(getNodeByType(device, OnlineDiagnosticsNode), TaskMonitorNode))
        monitor->setIcon(0, treeIcon(kTaskMonitorIcon));
}

void ZELProjectTreeViewer::leaveDebugMode()
{
    restoreDeviceItemStateOffline(QString::fromStdString(debugger()->getCurDeviceName()));
    if (m_currentDeviceItem && m_deviceBackgroundSaved) {
        m_currentDeviceItem->setBackground(0, m_savedDeviceBackground);
        // The next session saves the background of its own device.
        m_deviceBackgroundSaved = false;
    }
}

} // namespace ZELStudio
