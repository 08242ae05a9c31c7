// From a compiler message, a problem, a coded warning or a mapping view's
// variable to the tree item that holds the place: the item's page is opened
// as a double click would and told where to go.

#include "zelprojecttreeviewer.h"

#include "baseviewer.h"
#include "deviceconfigurationviewer.h"
#include "dutvarview.h"
#include "globalvarview.h"
#include "pou.h"
#include "varmanageviewer.h"

namespace ZELStudio {

namespace {

enum WarningCode { MappingWarning = 0, LibraryWarning = 1, BusSlaveWarning = 2, TaskWarning = 3 };

} // namespace

void ZELProjectTreeViewer::openItem(QTreeWidgetItem* item)
{
    setCurrentItem(item);
    treeItemDoubleClicked(item, 0);
}

QTreeWidgetItem* ZELProjectTreeViewer::projectDeviceExact(const QString& deviceName) const
{
    for (int i = 0; m_projectItem && i < m_projectItem->childCount(); ++i) {
        if (nodeInfo(m_projectItem->child(i)).nodeName == deviceName)
            return m_projectItem->child(i);
    }
    return nullptr;
}

void ZELProjectTreeViewer::showVarManageErrLine(const QString& deviceName, const QStringList& varInfo)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device || varInfo.isEmpty())
        return;
    const int code = varInfo.first().toInt(); // not a number: 0
    const QStringList arguments = varInfo.mid(2);
    switch (code) {
    case MappingWarning: {
        QTreeWidgetItem* mapping = getNodeByType(getVarManageNode(device), MappingAreaVarNode);
        if (!mapping)
            return;
        openItem(mapping);
        if (auto* view = qobject_cast<VarManageViewer*>(nodeInfo(mapping).bindWidget))
            view->showErrorLine(deviceName, arguments);
        return;
    }
    case LibraryWarning: {
        openItem(device);
        if (auto* page = qobject_cast<DeviceConfigurationViewer*>(nodeInfo(device).bindWidget))
            page->jumpToLibManager(deviceName, arguments);
        return;
    }
    case BusSlaveWarning: {
        if (varInfo.size() < 4)
            return;
        QString childDevice;
        QString protocol = varInfo.at(2);
        const QStringList parts = varInfo.at(2).split(QLatin1Char(':'));
        if (parts.size() == 2) {
            childDevice = parts.at(0);
            protocol = parts.at(1);
        }
        QList<QTreeWidgetItem*> candidates;
        if (childDevice.isEmpty()) {
            getItemsByType(device, BusProtocolNode, candidates);
        } else if (QTreeWidgetItem* child = getTreeNodeByName(device, ChildDeviceNode, childDevice)) {
            getItemsByType(child, ExpansionBusNode, candidates);
        }
        for (QTreeWidgetItem* bus : candidates) {
            const QStringList key = nodeInfo(bus).nodeSubName.split(QLatin1Char('_'));
            if (key.size() < 2 || key.at(0).compare(protocol, Qt::CaseInsensitive) != 0
                || key.at(1).compare(QLatin1String("Master"), Qt::CaseInsensitive) != 0)
                continue;
            QList<QTreeWidgetItem*> slaves;
            getItemsByType(bus, childDevice.isEmpty() ? BusSlaveNode : ExpansionSlaveNode, slaves);
            for (QTreeWidgetItem* slave : slaves) {
                const ProjectTreeNodeInfo info = nodeInfo(slave);
                auto* page = qobject_cast<DeviceConfigurationViewer*>(info.bindWidget);
                if (!page || info.nodeName.compare(varInfo.at(3), Qt::CaseInsensitive) != 0)
                    continue;
                openItem(slave);
                page->jumpToSlaveStationBaseConfig(deviceName);
                break;
            }
            return; // the first matching bus ends the search
        }
        return;
    }
    case TaskWarning: {
        if (varInfo.size() < 3)
            return;
        if (QTreeWidgetItem* task = getTreeNodeByName(device, TaskNode, varInfo.at(2)))
            openItem(task);
        return;
    }
    default:
        return;
    }
}

void ZELProjectTreeViewer::showErrorVar(const QString& deviceName, const QString& fileName, unsigned long long line,
                                        bool bInTable)
{
    QTreeWidgetItem* device = projectDeviceExact(deviceName);
    if (!device)
        return;
    if (QTreeWidgetItem* pou = getTreeNodeByName(getPouManageNode(device), PouNode, fileName)) {
        treeItemDoubleClicked(pou, 0);
        if (auto* editor = qobject_cast<ZELEditor::BaseViewer*>(nodeInfo(pou).bindWidget))
            editor->showErrorVar(line, bInTable);
        return;
    }
    QTreeWidgetItem* types = getDataTypeNode(device);
    for (int i = 0; types && i < types->childCount(); ++i) {
        QTreeWidgetItem* type = types->child(i);
        if (nodeInfo(type).nodeName.toUpper() != fileName.toUpper())
            continue;
        treeItemDoubleClicked(type, 0);
        if (auto* editor = qobject_cast<ZELEditor::DUTVarView*>(nodeInfo(type).bindWidget))
            editor->showErrorVar(line, bInTable);
        return;
    }
    for (QTreeWidgetItem* list : getGlobalVarLists(device)) {
        if (nodeInfo(list).nodeName.toUpper() != fileName.toUpper())
            continue;
        treeItemDoubleClicked(list, 0);
        if (auto* editor = qobject_cast<ZELEditor::GlobalVarView*>(nodeInfo(list).bindWidget))
            editor->showErrorVar(line, bInTable);
        return;
    }
}

void ZELProjectTreeViewer::showCode(const QString& deviceName, const QString& fileName, unsigned int sectionNum,
                                    unsigned long long line)
{
    QTreeWidgetItem* device = projectDeviceExact(deviceName);
    if (!device)
        return;
    QTreeWidgetItem* target = getTreeNodeByName(getPouManageNode(device), PouNode, fileName);
    if (!target) {
        QTreeWidgetItem* tasks = getTaskManageNode(device);
        if (!tasks)
            return;
        if (fileName == QLatin1String("resource1")) {
            target = tasks;
        } else {
            for (int i = 0; i < tasks->childCount() && !target; ++i) {
                if (nodeInfo(tasks->child(i)).nodeName.toUpper() == fileName.toUpper())
                    target = tasks->child(i);
            }
        }
    }
    if (!target)
        return;
    treeItemDoubleClicked(target, 0);
    if (auto* editor = qobject_cast<ZELEditor::BaseViewer*>(nodeInfo(target).bindWidget))
        editor->showCode(sectionNum, line);
}

void ZELProjectTreeViewer::jumpToPou(const QString& deviceName, const QString& pouName, const QString& varName,
                                     const QString& address, int varType)
{
    if (varType == 2) {
        jumpToHardwareConfigurationSlots(deviceName, pouName, varName, address);
        return;
    }
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (!device)
        return;
    if (varType == 1) {
        for (QTreeWidgetItem* list : getGlobalVarLists(device)) {
            if (nodeInfo(list).nodeName.compare(pouName, Qt::CaseInsensitive) != 0)
                continue;
            setCurrentItem(list);
            emit itemDoubleClicked(list, 0);
            if (auto* editor = qobject_cast<ZELEditor::GlobalVarView*>(nodeInfo(list).bindWidget))
                editor->selectVarListItemByAddress(varName, address);
            return;
        }
        return;
    }
    for (QTreeWidgetItem* item : getPous(device)) {
        if (nodeInfo(item).nodeName.compare(pouName, Qt::CaseInsensitive) != 0)
            continue;
        // As the user's double click: online, a function block offers its
        // instances.
        setCurrentItem(item);
        emit itemDoubleClicked(item, 0);
        const auto pou = m_nodeManager.getPou(deviceName, pouName);
        const bool selectable = pou
            && (pou->language == StLanguage || pou->language == LdLanguage || pou->language == FbdLanguage
                || pou->language == SfcLanguage);
        if (auto* editor = qobject_cast<ZELEditor::BaseViewer*>(nodeInfo(item).bindWidget); editor && selectable)
            editor->selectVarListItemByAddress(varName, address);
        return;
    }
}

void ZELProjectTreeViewer::gotoCustomFuncBlockSlot(const QString& deviceName, const QString& pouName)
{
    QTreeWidgetItem* device = projectDeviceExact(deviceName);
    if (!device)
        return;
    for (QTreeWidgetItem* item : getPous(device)) {
        if (nodeInfo(item).nodeName.toUpper() != pouName.toUpper())
            continue;
        clearSelection();
        setCurrentItem(item);
        scrollToItem(item);
        treeItemDoubleClicked(item, 0);
        return;
    }
}

} // namespace ZELStudio
