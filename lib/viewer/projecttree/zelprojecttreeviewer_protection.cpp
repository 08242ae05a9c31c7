// The protection mark of the tree's nodes: read, set with its colour,
// searched in a subtree or the whole tree, applied to a node or a folder
// with all it holds, and recomputed for the folders around a node.

#include "zelprojecttreeviewer.h"

#include "projecttreeshared.h"

#include "base/haldenuimanager.h"
#include "pou.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QTreeWidgetItemIterator>

namespace ZELStudio {

using ProjectTreeShared::store;

bool ZELProjectTreeViewer::isEncrypted(QTreeWidgetItem* item)
{
    if (!item)
        return false;
    const QVariant mark = item->data(0, ProtectionRole);
    return mark.isValid() && mark.toBool();
}

void ZELProjectTreeViewer::setItemEncrypt(QTreeWidgetItem* item, bool on)
{
    if (!item)
        return;
    item->setData(0, ProtectionRole, on);
    const QString key = on ? QStringLiteral("QTREE_WIDGET_ITEM_FONT_BKGROUND_ENCRYPT")
                           : QStringLiteral("QTREE_WIDGET_ITEM_FONT_BKGROUND_NORMAL");
    // Every item gets one of two colours of the current style: each colour
    // text is parsed into a brush once, not once per item.
    static QHash<QString, QBrush> brushes;
    const QString colour = HaldenUIManager::instance()->getColorValue(key);
    auto found = brushes.find(colour);
    if (found == brushes.end())
        found = brushes.insert(colour, QBrush(QColor(colour)));
    item->setForeground(0, found.value());
}

bool ZELProjectTreeViewer::checkEncrypted(QTreeWidgetItem* item) const
{
    if (item)
        return RecursionParseItems(item);
    for (QTreeWidgetItemIterator it(const_cast<ZELProjectTreeViewer*>(this)); *it; ++it) {
        if (isEncrypted(*it))
            return true;
    }
    return false;
}

QTreeWidgetItem* ZELProjectTreeViewer::getFolderParentNodeInfo(QTreeWidgetItem* item, QVector<QString>& folders)
{
    while (item && nodeInfo(item).nodeType == FolderNode) {
        folders.prepend(nodeInfo(item).nodeName);
        item = item->parent();
    }
    return item;
}

void ZELProjectTreeViewer::encryptSubNode(QTreeWidgetItem* item, ProjectTreeNodeInfo info)
{
    if (!item)
        return;
    switch (info.nodeType) {
    case DataTypeNode:
        if (const auto type = m_nodeManager.getDataTypeVarList(info.deviceName, info.nodeName))
            store()->encryptPou(info.deviceName, type, true);
        break;
    case GlobalVarListNode:
        if (const auto list = m_nodeManager.getGlobalVarList(info.deviceName, info.nodeName))
            store()->encryptPou(info.deviceName, list, true);
        break;
    case PouNode:
        if (const auto pou = m_nodeManager.getPou(info.deviceName, info.nodeName)) {
            store()->encryptPou(info.deviceName, pou, true);
            if (pou->pouType == ProgramPou)
                markCalls(pou->name, true);
        }
        break;
    case TaskNode:
        if (const auto task = m_nodeManager.getTask(info.deviceName, info.nodeName))
            store()->encryptPou(info.deviceName, task, true);
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setHidden(true);
        break;
    default:
        break;
    }
    closeNodeWidgetOther(item);
    setItemEncrypt(item, true);
}

void ZELProjectTreeViewer::markCalls(const QString& pouName, bool on)
{
    QList<QTreeWidgetItem*> calls;
    getItemsByType(getTaskManageNode(m_currentDeviceItem), PouInstanceNode, calls);
    for (QTreeWidgetItem* call : calls) {
        if (nodeInfo(call).nodeName.section(QLatin1Char('('), 0, 0).compare(pouName, Qt::CaseInsensitive) == 0)
            setItemEncrypt(call, on);
    }
}

void ZELProjectTreeViewer::encryptSubFolder(QTreeWidgetItem* folder)
{
    QVector<QString> path;
    QTreeWidgetItem* owner = getFolderParentNodeInfo(folder, path);
    if (!owner || owner == folder)
        return;
    store()->encryptFolder(nodeInfo(owner).deviceName, getFolderAttribute(nodeInfo(owner).nodeType), path, true);
    for (int i = 0; i < folder->childCount(); ++i) {
        QTreeWidgetItem* child = folder->child(i);
        const ProjectTreeNodeInfo info = nodeInfo(child);
        if (info.nodeType == FolderNode)
            encryptSubFolder(child);
        else if (!isEncrypted(child))
            encryptSubNode(child, info);
    }
    setItemEncrypt(folder, true);
}

bool ZELProjectTreeViewer::isStoredProtected(QTreeWidgetItem* child, int folderType, bool& stop) const
{
    const ProjectTreeNodeInfo info = nodeInfo(child);
    switch (info.nodeType) {
    case DataTypeNode: {
        const auto type = store()->getDataTypeVarList(info.deviceName, info.nodeName);
        return !type || type->encrypt;
    }
    case GlobalVarListNode: {
        const auto list = store()->getGlobalVarList(info.deviceName, info.nodeName);
        return !list || list->encrypt;
    }
    case PouNode: {
        const auto pou = store()->getPou(info.deviceName, info.nodeName);
        return !pou || pou->encrypt;
    }
    case FolderNode: {
        QVector<QString> path;
        if (!getFolderParentNodeInfo(child, path)) {
            stop = true;
            return false;
        }
        const auto folder = store()->getFolderInfo(info.deviceName, folderType, path);
        return !folder || folder->encrypt;
    }
    default:
        return true; // other kinds do not decide
    }
}

void ZELProjectTreeViewer::setFolderParentNodeEncrypt(QTreeWidgetItem* folder, QVector<QString>& folders,
                                                      int folderType)
{
    for (; folder && nodeInfo(folder).nodeType == FolderNode; folder = folder->parent()) {
        bool stop = false;
        bool protectedFolder = folder->childCount() > 0;
        for (int i = 0; protectedFolder && i < folder->childCount(); ++i) {
            protectedFolder = isStoredProtected(folder->child(i), folderType, stop);
            if (stop)
                return;
        }
        store()->encryptFolder(nodeInfo(folder).deviceName, folderType, folders, protectedFolder);
        setItemEncrypt(folder, protectedFolder);
        if (!folders.isEmpty())
            folders.removeLast();
    }
}

} // namespace ZELStudio
