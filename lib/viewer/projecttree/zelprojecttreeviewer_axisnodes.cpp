// The axes of a motion controller: the pool node and one node per axis
// bound to the axis's pages, kept ordered by axis number and labelled with
// the axis number and the drive it is bound to.

#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "connector.h"
#include "deviceconfigurationviewer.h"
#include "hardwareconfiguration.h"
#include "projecttreeshared.h"
#include "store/zelparsermanager.h"

#include <map>

namespace ZELStudio {

using ProjectTreeShared::store;

namespace {

QString axisSetting(const std::shared_ptr<HardwareConfiguration>& axis, const QString& identifier)
{
    return axis ? store()->getIdentifierValue(axis, QString(), QStringLiteral("AxisConfigParameter"), identifier)
                : QString();
}

} // namespace

QString ZELProjectTreeViewer::axisNodeText(std::shared_ptr<HardwareConfiguration> axis)
{
    if (!axis)
        return QString();
    const QString model = store()->getLanguageString(axis, QStringLiteral("ModelName"), axis->device.info.name);
    const QString number = axisSetting(axis, QStringLiteral("AxisNumber"));
    const QString drive = axisSetting(axis, QStringLiteral("AxisLinkDevice"));
    if (drive.isEmpty())
        return QStringLiteral("%1(%2_%3)").arg(axis->name, model, number);
    return QStringLiteral("%1(%2_%3: %4)").arg(axis->name, model, number, drive);
}

QTreeWidgetItem* ZELProjectTreeViewer::initAxisNode(QTreeWidgetItem* parent, std::shared_ptr<HardwareConfiguration> axis)
{
    if (!parent || !axis)
        return nullptr;
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, axisNodeText(axis));
    item->setIcon(0, treeIcon(QStringLiteral(":/resource/images/ProjectTree/device_config_child.png")));
    const ProjectTreeNodeInfo parentInfo = nodeInfo(parent);
    const QString deviceName = parentInfo.nodeType == DeviceNode ? parentInfo.nodeName : parentInfo.deviceName;
    auto* pages = new DeviceConfigurationViewer(axis, m_libView, deviceName, this);
    connect(pages, &DeviceConfigurationViewer::calcuIoAddressSignals, this,
            &ZELProjectTreeViewer::calcuIoAddressSlots);
    connect(pages, &DeviceConfigurationViewer::refactorVarNameSignal, this,
            &ZELProjectTreeViewer::refactorRelatedStringSlot);
    connect(pages, &DeviceConfigurationViewer::updateAxisNumToProjectViewSignal, this,
            &ZELProjectTreeViewer::updateAxisNumToProjectViewSlot);
    connect(pages, &DeviceConfigurationViewer::homeChangeSignal, this, &ZELProjectTreeViewer::homeChangeSlots);
    connect(pages, &DeviceConfigurationViewer::updateAxisLinkDeviceInstNameSignal, this,
            &ZELProjectTreeViewer::updateAxisLinkDeviceInstNameSlot);
    setDataByTreeWidgetItem(item, AxisNode, axis->name + QLatin1Char(':') + axis->device.info.name, pages);
    return item;
}

void ZELProjectTreeViewer::initAxisPoolNode(QTreeWidgetItem* parent, std::shared_ptr<Configuration> configuration)
{
    if (!parent || !configuration || !configuration->hardwareConfiguration)
        return;
    for (const auto& connector : configuration->hardwareConfiguration->device.connectors) {
        if (!connector || connector->strexplicit.isEmpty()
            || connector->strexplicit.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
            || connector->interfaceName.compare(QLatin1String("Common.SoftMotion.General"), Qt::CaseInsensitive)
                != 0)
            continue;
        auto* pool = new QTreeWidgetItem(parent);
        pool->setText(0, tr("Motion control axis"));
        pool->setIcon(0, treeIcon(QStringLiteral(":/resource/images/ProjectTree/device_config_child.png")));
        setDataByTreeWidgetItem(pool, AxisPoolNode, tr("Motion control axis"), nullptr);
        for (const auto& axis : configuration->axes)
            initAxisNode(pool, axis);
        sortAxisNodeByAxisNum(pool);
        return;
    }
}

void ZELProjectTreeViewer::sortAxisNodeByAxisNum(QTreeWidgetItem* parent)
{
    if (!parent)
        return;
    QList<QTreeWidgetItem*> present;
    getItemsByType(parent, AxisNode, present);
    std::map<int, QTreeWidgetItem*> byNumber;
    for (QTreeWidgetItem* item : present) {
        const ProjectTreeNodeInfo info = nodeInfo(item);
        const int number = axisSetting(store()->getAxis(info.deviceName, info.nodeName), QStringLiteral("AxisNumber"))
                               .toInt(nullptr, 10);
        byNumber.emplace(number, item); // the first node of a number wins
    }
    QList<QTreeWidgetItem*> sorted;
    for (const auto& entry : byNumber) {
        // Axis nodes are direct children of their pool.
        if (parent->indexOfChild(entry.second) >= 0)
            sorted.append(entry.second);
    }
    placeNodesInOrder(parent, present, sorted, false);
}

void ZELProjectTreeViewer::updateAxisNumToProjectViewSlot(const QString& deviceName, const QString& axisName)
{
    QTreeWidgetItem* item = getTreeNodeByName(getDeviceNode(deviceName), AxisNode, axisName);
    const auto axis = store()->getAxis(deviceName, axisName);
    if (!item || !axis)
        return;
    item->setText(0, axisNodeText(axis));
    sortAxisNodeByAxisNum(item->parent());
}

} // namespace ZELStudio
