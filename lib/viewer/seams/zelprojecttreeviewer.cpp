#include "zelprojecttreeviewer.h"

#include "configuration.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"

#include <QHeaderView>

namespace ZELStudio {

ZELProjectTreeViewer::ZELProjectTreeViewer(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &ZELProjectTreeViewer::treeItemDoubleClicked);
}

void ZELProjectTreeViewer::initProjectTree(std::shared_ptr<PLCOPENProject> project)
{
    clearProjectTree();
    if (!project)
        return;
    m_projectItem = new QTreeWidgetItem(this, QStringList(project->contentHeader.name));
    ProjectTreeNodeInfo root;
    root.name = project->contentHeader.name;
    m_projectItem->setData(0, Qt::UserRole, QVariant::fromValue(root));
    int index = 0;
    const int count = int(project->configurations.configurations.size());
    for (const auto& device : project->configurations.configurations) {
        if (!device)
            continue;
        QString text = device->name;
        if (device->hardwareConfiguration && !device->hardwareConfiguration->device.info.name.isEmpty())
            text += QStringLiteral(" (%1)").arg(device->hardwareConfiguration->device.info.name);
        auto* item = new QTreeWidgetItem(m_projectItem, QStringList(text));
        ProjectTreeNodeInfo info;
        info.kind = 1;
        info.name = device->name;
        info.deviceName = device->name;
        item->setData(0, Qt::UserRole, QVariant::fromValue(info));
        emit projectLoadProcessInfo(index++, count, device->name);
    }
    expandAll();
    emit updateDeviceState();
}

void ZELProjectTreeViewer::clearProjectTree()
{
    m_closing = true;
    emit closeProjectTreeToClear();
    clear();
    m_projectItem = nullptr;
    m_closing = false;
}

QTreeWidgetItem* ZELProjectTreeViewer::findLayoutWindowTreeItem(LayoutWindowType) const
{
    // No drive function pages exist yet.
    return nullptr;
}

std::string ZELProjectTreeViewer::getCurDeviceName() const
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return std::string();
    return item->data(0, Qt::UserRole).value<ProjectTreeNodeInfo>().deviceName.toStdString();
}

bool ZELProjectTreeViewer::compileProject(bool, bool)
{
    return false;
}

void ZELProjectTreeViewer::treeItemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    ProjectTreeNodeInfo info = item->data(0, Qt::UserRole).value<ProjectTreeNodeInfo>();
    if (!info.widget)
        return;
    emit projectTreeItemDoubleClicked(info, item);
    emit projectTreeItemDoubleClicked(info);
}

void ZELProjectTreeViewer::selectCurrentDeviceNode(QString deviceName)
{
    if (!m_projectItem)
        return;
    for (int i = 0; i < m_projectItem->childCount(); ++i) {
        QTreeWidgetItem* child = m_projectItem->child(i);
        if (child->data(0, Qt::UserRole).value<ProjectTreeNodeInfo>().deviceName == deviceName) {
            if (getCurDeviceName() != deviceName.toStdString())
                setCurrentItem(child);
            return;
        }
    }
}

} // namespace ZELStudio
