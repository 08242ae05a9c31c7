// The axis commands of a motion controller: add, copy, paste, rename and
// delete axes, their numbering, and the local pulse axis that follows a
// pulse output being switched on or off.

#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "deviceconfigurationviewer.h"
#include "devicelistmanager.h"
#include "hardwareconfiguration.h"
#include "projecttreeshared.h"
#include "qsingleton.h"

#include <algorithm>

namespace ZELStudio {

using ProjectTreeShared::log;
using ProjectTreeShared::store;
using ProjectTreeShared::enableSave;

namespace {

const QString kAxisParameter = QStringLiteral("AxisConfigParameter");
const QString kAxisNumber = QStringLiteral("AxisNumber");
constexpr int kHighestAxisNumber = 65535;
constexpr int kMotionController = 3;

QString axisValue(const std::shared_ptr<HardwareConfiguration>& axis, const QString& identifier)
{
    return store()->getIdentifierValue(axis, QString(), kAxisParameter, identifier);
}

void setAxisValue(const std::shared_ptr<HardwareConfiguration>& axis, const QString& identifier, const QString& value)
{
    store()->modifyIdentifierValue(axis, QString(), kAxisParameter, identifier, value);
}

int pulseChannels(const QString& deviceName)
{
    return store()->getParameterCountByType(store()->getMainConfiguration(deviceName), QStringLiteral("PLCHANNEL"));
}

// A new axis is a copy of the catalogue's axis type "Axis" of the device.
std::shared_ptr<HardwareConfiguration> newAxis(const QString& deviceName)
{
    const auto templ = QSingleton<DeviceListManager>::getInstance()
                           ->getLastAxisTypeDevices(store()->getMainConfiguration(deviceName))
                           .value(QStringLiteral("Axis"));
    return templ ? std::make_shared<HardwareConfiguration>(*templ) : nullptr;
}

QString axisDebugList(const QString& axisName)
{
    return QStringLiteral("%1__%2").arg(QStringLiteral("_AXISOBJECT"), axisName);
}

ZELDebugger::DebugModule* debugModule()
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule();
}

} // namespace

int ZELProjectTreeViewer::calcAxisNum(const std::vector<std::shared_ptr<HardwareConfiguration>>& axes, int maximum,
                                      int start, int wanted)
{
    QList<int> used;
    for (const auto& axis : axes) {
        const QString number = axisValue(axis, kAxisNumber);
        if (!number.isEmpty())
            used.append(number.toInt(nullptr, 10));
    }
    if (!used.contains(wanted))
        return wanted;
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return calcIncreaseNumber(used, maximum, start);
}

int ZELProjectTreeViewer::getAxisNum(const QString& deviceName, int wanted)
{
    const auto device = store()->getDevice(deviceName);
    if (!device)
        return -1;
    return calcAxisNum(device->axes, kHighestAxisNumber, pulseChannels(deviceName), wanted);
}

bool ZELProjectTreeViewer::addAxisToDevice(QTreeWidgetItem* pool, std::shared_ptr<HardwareConfiguration> axis,
                                           bool open)
{
    const QString deviceName = nodeInfo(pool).deviceName;
    if (!store()->addAxis(deviceName, axis))
        return false;
    QTreeWidgetItem* item = initAxisNode(pool, axis);
    pool->setExpanded(true);
    sortAxisNodeByAxisNum(pool);
    if (!open)
        return true;
    treeItemDoubleClicked(item, 0);
    setCurrentItem(item);
    onGlobalVarListChanged(deviceName, nullptr);
    enableSave();
    return true;
}

void ZELProjectTreeViewer::addAxisConfiguration()
{
    QTreeWidgetItem* pool = currentItem();
    const QString deviceName = nodeInfo(pool).deviceName;
    if (!pool || getDeviceType(deviceName) != kMotionController)
        return;
    const int number = getAxisNum(deviceName, pulseChannels(deviceName));
    if (number < 0)
        return;
    const QString name = getAxisName(pool, QStringLiteral("Axis_0"), QStringLiteral("Axis"));
    const auto axis = newAxis(deviceName);
    if (!axis)
        return;
    axis->name = name;
    setAxisValue(axis, kAxisNumber, QString::number(number));
    addAxisToDevice(pool, axis, true);
}

void ZELProjectTreeViewer::copyAxisConfiguration()
{
    const ProjectTreeNodeInfo info = nodeInfo(currentItem());
    if (info.nodeType != AxisNode || getDeviceType(info.deviceName) != kMotionController)
        return;
    const auto axis = store()->getAxis(info.deviceName, info.nodeName);
    if (!axis)
        return;
    m_copiedAxis = std::make_shared<HardwareConfiguration>(*axis);
    m_copiedAxis->name = axis->name;
    log(QStringLiteral("copyAxisConfiguration(%1)").arg(info.nodeName));
}

void ZELProjectTreeViewer::pasteAxisConfiguration()
{
    QTreeWidgetItem* pool = currentItem();
    if (!m_copiedAxis || !pool)
        return;
    const ProjectTreeNodeInfo info = nodeInfo(pool);
    if (getDeviceType(info.deviceName) != kMotionController || info.nodeType != AxisPoolNode)
        return;
    auto axis = std::make_shared<HardwareConfiguration>(*m_copiedAxis);
    axis->name = m_copiedAxis->name;
    const QString copied = axisValue(axis, kAxisNumber);
    const int wanted = copied.isEmpty() ? pulseChannels(info.deviceName) : copied.toInt(nullptr, 10);
    const int number = getAxisNum(info.deviceName, wanted);
    if (number < 0)
        return;
    axis->name = getAxisName(pool, axis->name, axis->name);
    setAxisValue(axis, kAxisNumber, QString::number(number));
    // A pasted axis is bound to no drive.
    setAxisValue(axis, QStringLiteral("AxisLinkDevice"), QString());
    addAxisToDevice(pool, axis, true);
}

bool ZELProjectTreeViewer::askSiblingName(QTreeWidgetItem* item, const QString& title, QString& newName)
{
    const ProjectTreeNodeInfo info = nodeInfo(item);
    NameRequest request;
    request.title = title;
    request.names = getNamesForSameLevelNodes(item->parent(), info.nodeType);
    request.defaultText = info.nodeName;
    request.libNames = defaultLibNames();
    if (!nameDialog || !nameDialog(this, request))
        return false;
    newName = request.name;
    return true;
}

void ZELProjectTreeViewer::renameAxisConfiguration()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const ProjectTreeNodeInfo info = nodeInfo(item);
    QString newName;
    if (!askSiblingName(item, tr("Axis rename"), newName))
        return;
    if (!store()->renameAxis(info.deviceName, info.nodeName, newName))
        return;
    renameNode(item, newName);
    onGlobalVarListChanged(info.deviceName, nullptr);
    debugModule()->renameGVLDebugViewer(info.deviceName, axisDebugList(info.nodeName), axisDebugList(newName));
    if (auto* page = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(item).bindWidget))
        page->refreshData();
    enableSave();
    log(QStringLiteral("renameAxisConfiguration(%1->%2)").arg(info.nodeName, newName));
}

void ZELProjectTreeViewer::deleteAxisConfiguration()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (!item || getDeviceType(info.deviceName) != kMotionController)
        return;
    if (!store()->deleteAxis(info.deviceName, info.nodeName))
        return;
    closeNodeWidgetOther(item);
    deleteNode(item);
    onGlobalVarListChanged(info.deviceName, nullptr);
    debugModule()->deleteGVLDebugViewer(info.deviceName, axisDebugList(info.nodeName));
    enableSave();
}

void ZELProjectTreeViewer::pulseOutputEnableSlot(const QString& deviceName, int channel, bool enabled)
{
    QTreeWidgetItem* pool = getNodeByType(getDeviceNode(deviceName), AxisPoolNode);
    if (!pool)
        return;
    const auto numbered = store()->getAxis(deviceName, channel);
    const QString name = numbered ? numbered->name
                                  : getAxisName(pool, QStringLiteral("Axis_%1").arg(channel), QStringLiteral("Axis"));
    QTreeWidgetItem* item = getTreeNodeByName(pool, AxisNode, name);
    if (enabled) {
        if (!item) {
            const auto axis = newAxis(deviceName);
            if (!axis)
                return;
            axis->name = name;
            setAxisValue(axis, kAxisNumber, QString::number(channel));
            if (addAxisToDevice(pool, axis, false))
                item = getTreeNodeByName(pool, AxisNode, name);
        }
        if (auto* page = item ? qobject_cast<DeviceConfigurationViewer*>(nodeInfo(item).bindWidget) : nullptr)
            page->updateLocalPluseAxisEnableState();
        return;
    }
    if (!item || !store()->deleteAxis(deviceName, name))
        return;
    closeNodeWidgetOther(item);
    deleteNode(item);
    // The axis's home and limit inputs leave the high-speed ports.
    if (numbered && !store()->getHomeReturnUseInputPort(numbered, false).empty())
        homeChangeSlots(deviceName);
}

} // namespace ZELStudio
