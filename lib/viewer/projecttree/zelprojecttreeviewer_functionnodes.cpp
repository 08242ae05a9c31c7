// The function nodes of a servo drive: one node per drive function the
// description shows, each bound to the function's page, sorted into the
// group folders the drive-function tree file names.

#include "zelprojecttreeviewer.h"

#include "connector.h"
#include "devicefunctionbaseview.h"
#include "devicefunctiontreemanager.h"
#include "hardwareconfiguration.h"
#include "projecttreeshared.h"
#include "qsingleton.h"

#include <algorithm>

namespace ZELStudio {

namespace {

DeviceFunctionTreeManager* functionTree()
{
    return QSingleton<DeviceFunctionTreeManager>::getInstance();
}

} // namespace

int ZELProjectTreeViewer::deviceFunctionNodeKind(int functionId)
{
    static const QMap<int, int> kinds{
        {60001, OscilloscopeNode},    {60002, ParameterTableNode},
        {60003, AxisFunctionNode},    {60004, JogNode},
        {60005, BlackBoxNode},        {60006, RectificationNode},
        {60007, DigitalIoNode},       {60008, StopModeNode},
        {60009, FrequencyDivisionOutputNode}, {60010, PulseCommandNode},
        {60011, ElectronicGearNode},  {60012, InstallationWizardNode},
        {60015, ExpertModeNode},      {60016, MechanicalAnalysisFunctionNode},
        {60018, FaultManagementNode}, {60019, ParameterMonitorNode},
        {60020, CamSettingsNode}};
    return kinds.value(functionId, DeviceFunctionNode);
}

void ZELProjectTreeViewer::initTreeFunctionNode(QTreeWidgetItem* device, std::shared_ptr<HardwareConfiguration> main)
{
    if (!device || !main)
        return;
    const bool underDevice = nodeInfo(device).nodeType == DeviceNode;
    QTreeWidgetItem* deviceItem = underDevice ? device : getDeviceNode(device);
    const QString deviceName = deviceItem ? nodeInfo(deviceItem).nodeName : nodeInfo(device).deviceName;
    std::vector<std::shared_ptr<Connector>> shown;
    for (const auto& connector : main->device.connectors) {
        if (connector && connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            shown.push_back(connector);
    }
    const int total = int(shown.size());
    int step = 0;
    for (const auto& connector : shown) {
        emit projectLoadProcessInfo(step++, total, tr("Initializing drive function %1").arg(connector->moduleType));
        QTreeWidgetItem* parent = underDevice ? ensureDeviceFunctionAttachParent(device, connector->moduleType)
                                              : device;
        if (!parent)
            parent = device;
        const int id = connector->moduleType.toInt(nullptr, 10);
        if (id == 60001) {
            initDSONode(parent, main);
            continue;
        }
        if (id == 60002) {
            initParameterTableNode(parent, main);
            continue;
        }
        DeviceFunctionBaseView* page = DeviceFunctionBaseView::createFunctionView(deviceName, main, connector, this);
        if (!page || !page->isTreeNodeIsShow())
            continue;
        auto* item = new QTreeWidgetItem(parent);
        item->setText(0, page->getTreeNodeShowText());
        if (!page->getTreeNodeIcon().isEmpty())
            item->setIcon(0, treeIcon(page->getTreeNodeIcon()));
        setDataByTreeWidgetItem(item, deviceFunctionNodeKind(id), page->getTreeNodeShowText(), page, deviceName);
        page->setProjectTreeItem(item);
        hideIfInhibited(item);
    }
    if (underDevice)
        finalizeDeviceFunctionGroupOrder(device);
}

QTreeWidgetItem* ZELProjectTreeViewer::ensureDeviceFunctionAttachParent(QTreeWidgetItem* device,
                                                                        const QString& functionType)
{
    if (!device)
        return nullptr;
    DeviceFunctionTreeManager* tree = functionTree();
    if (!tree->isGroupingEnabled())
        return device;
    const QStringList path = tree->groupPathOfModule(functionType);
    QTreeWidgetItem* parent = device;
    for (const QString& id : path) {
        parent = ensureDeviceFunctionGroupItem(parent, id);
        if (!parent)
            return device;
    }
    return parent;
}

QTreeWidgetItem* ZELProjectTreeViewer::ensureDeviceFunctionGroupItem(QTreeWidgetItem* parent, const QString& groupId)
{
    if (!parent || groupId.isEmpty())
        return nullptr;
    DeviceFunctionTreeManager* tree = functionTree();
    const int order = tree->groupOrderIndex(groupId);
    int position = parent->childCount();
    bool placed = false;
    for (int i = 0; i < parent->childCount(); ++i) {
        const ProjectTreeNodeInfo info = nodeInfo(parent->child(i));
        if (info.nodeType != DeviceFunctionGroupNode)
            continue;
        if (info.nodeName.compare(groupId, Qt::CaseInsensitive) == 0)
            return parent->child(i);
        if (!placed && tree->groupOrderIndex(info.nodeName) > order) {
            position = i;
            placed = true;
        }
    }
    const QString title = tree->groupTitle(groupId);
    auto* item = new QTreeWidgetItem;
    item->setText(0, title.isEmpty() ? groupId : title);
    parent->insertChild(position, item);
    setDataByTreeWidgetItem(item, DeviceFunctionGroupNode, groupId, nullptr);
    return item;
}

void ZELProjectTreeViewer::finalizeDeviceFunctionGroupOrder(QTreeWidgetItem* device)
{
    if (!device || !functionTree()->isGroupingEnabled())
        return;
    DeviceFunctionTreeManager* tree = functionTree();
    const QList<QTreeWidgetItem*> children = device->takeChildren();
    QList<QTreeWidgetItem*> groups;
    QList<QTreeWidgetItem*> others;
    for (QTreeWidgetItem* child : children)
        (nodeInfo(child).nodeType == DeviceFunctionGroupNode ? groups : others).append(child);
    std::stable_sort(groups.begin(), groups.end(), [tree](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return tree->groupOrderIndex(nodeInfo(a).nodeName) < tree->groupOrderIndex(nodeInfo(b).nodeName);
    });
    device->addChildren(groups);
    for (QTreeWidgetItem* group : groups)
        group->setExpanded(true);
    device->addChildren(others);
}

} // namespace ZELStudio
