// The function nodes of a servo drive: one node per drive function the
// description shows, each bound to the function's page, sorted into the
// group folders the drive-function tree file names.

#include "zelprojecttreeviewer.h"

#include "devicefunctiontreemanager.h"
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
