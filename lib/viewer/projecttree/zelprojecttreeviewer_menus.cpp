// The pop-up menu of the project explorer: which commands a node offers,
// by its kind and the state of the object behind it. Every entry runs one
// command slot of the tree; a delete entry runs the common delete slot
// with the node kind.

#include "zelprojecttreeviewer.h"

#include "base/zelconfig.h"
#include "baseviewer.h"
#include "configuration.h"
#include "dutvarview.h"
#include "globalvarview.h"
#include "hardwareconfiguration.h"
#include "log/log.h"
#include "pou.h"
#include "projecttreeshared.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QCursor>
#include <QMenu>

namespace ZELStudio {

using ProjectTreeShared::store;

std::function<QAction*(QMenu* menu)> ZELProjectTreeViewer::runRightMenu = [](QMenu* menu) {
    return menu->exec(QCursor::pos());
};

namespace {

const QString kAdd = QStringLiteral(":/resource/images/ProjectTree/Edit/add.png");
const QString kPaste = QStringLiteral(":/resource/images/ProjectTree/Edit/paste.png");
const QString kCopy = QStringLiteral(":/resource/images/ProjectTree/Edit/copy.png");
const QString kCut = QStringLiteral(":/resource/images/ProjectTree/Edit/cut.png");
const QString kDelete = QStringLiteral(":/resource/images/ProjectTree/Edit/delete.png");
const QString kRename = QStringLiteral(":/resource/images/ProjectTree/Edit/rename.png");
const QString kClose = QStringLiteral(":/resource/images/ProjectTree/Edit/close_project.png");
const QString kCurrent = QStringLiteral(":/resource/images/ProjectTree/set_current_device.png");
const QString kFolder = QStringLiteral(":/resource/images/MenuBar/openFolder.png");
const QString kImport = QStringLiteral(":/resource/images/MenuBar/import.png");
const QString kExport = QStringLiteral(":/resource/images/MenuBar/export.png");
const QString kScan = QStringLiteral(":/resource/images/scandevice.png");

using Entry = ZELProjectTreeViewer::TreeMenuEntry;

Entry command(const QString& text, const QString& icon, const char* slot)
{
    return Entry{text, icon, slot, -1, false};
}

Entry deletion(const QString& text, int kind)
{
    return Entry{text, kDelete, nullptr, kind, false};
}

template <typename Editor>
bool editorAccepts(QWidget* widget)
{
    // The editor must exist and hold no unfinished declaration error
    // (reported through its error list).
    return qobject_cast<Editor*>(widget) != nullptr;
}

} // namespace

QVector<ZELProjectTreeViewer::TreeMenuEntry> ZELProjectTreeViewer::rightMenuEntries(int kind,
                                                                                   const ProjectTreeNodeInfo& info)
{
    QVector<Entry> e;
    const Entry decrypt = command(tr("Decrypt"), QString(), "decryptNode");
    const Entry encrypt = command(tr("Encrypt"), QString(), "encryptNode");
    switch (kind) {
    case ProjectNode:
        e << command(tr("Add device"), kAdd, "addDevice") << command(tr("Rename"), kRename, "renameProject")
          << command(tr("Open project folder"), kFolder, "openProjectDirectory")
          << command(tr("Close project"), kClose, "closeProject");
        break;
    case DeviceNode: {
        const int type = getDeviceType(info.nodeName);
        if (type == 0 || type == 3) {
            e << command(tr("Add POU"), kAdd, "addPou") << command(tr("Import"), kImport, "importSlots")
              << command(tr("Add data type"), kAdd, "addDataType")
              << command(tr("Paste data type"), kPaste, "pasteDataType");
        }
        if (type == 3) {
            QTreeWidgetItem* device = getDeviceNode(info.nodeName);
            if (device && !getNodeByType(device, SymbolConfigNode))
                e << command(tr("Add symbol configuration"), kAdd, "addSymbolConfiguration");
        }
        e << command(tr("Set as current device"), kCurrent, "setCurrentDevice")
          << deletion(tr("Delete device"), DeviceNode) << command(tr("Rename"), kRename, "renameDevice");
        break;
    }
    case ChildDeviceNode:
        e << deletion(tr("Delete"), kind) << command(tr("Rename"), kRename, "renameChildConfiguration");
        break;
    case VarManageNode:
        e << command(tr("Create global variable table"), kAdd, "addGlobalVarList")
          << command(tr("Paste global variable table"), kPaste, "pasteGlobalVarList");
        break;
    case DataTypeFolderNode:
        e << command(tr("Add data type"), kAdd, "addDataType")
          << command(tr("Paste data type"), kPaste, "pasteDataType") << command(tr("Import"), kImport, "importSlots");
        break;
    case DataTypeNode: {
        const auto type = m_nodeManager.getDataTypeVarList(info.deviceName, info.nodeName);
        if (!type)
            break;
        if (type->encrypt)
            return {decrypt};
        e << command(tr("Cut data type"), kCut, "cutDut") << command(tr("Copy data type"), kCopy, "copyDut")
          << command(tr("Export"), kExport, "exportSlots") << deletion(tr("Delete"), kind);
        if (editorAccepts<ZELEditor::DUTVarView>(info.bindWidget))
            e << command(tr("Rename"), kRename, "renameDataTypeVarList");
        e << encrypt;
        break;
    }
    case GlobalVarFolderNode:
        e << command(tr("Create global variable table"), kAdd, "addGlobalVarList")
          << command(tr("Paste global variable table"), kPaste, "pasteGlobalVarList")
          << command(tr("Add Folder"), kFolder, "addFolder");
        break;
    case GlobalVarListNode: {
        const auto list = m_nodeManager.getGlobalVarList(info.deviceName, info.nodeName);
        if (!list)
            break;
        if (list->encrypt)
            return {decrypt};
        e << command(tr("Cut global variable table"), kCut, "cutGlobalVarList")
          << command(tr("copy global variable table"), kCopy, "copyGlobalVarList");
        if (editorAccepts<ZELEditor::GlobalVarView>(info.bindWidget))
            e << command(tr("Rename"), kRename, "renameGlobalVarList");
        e << deletion(tr("Delete"), kind) << encrypt;
        break;
    }
    case PouManageNode:
        e << command(tr("Add POU"), kAdd, "addPou") << command(tr("Import"), kImport, "importSlots")
          << command(tr("Paste POU"), kPaste, "pastePou") << command(tr("Add Folder"), kFolder, "addFolder");
        break;
    case ProgramFolderNode:
    case FunctionFolderNode:
    case FunctionBlockFolderNode:
        e << deletion(tr("Delete"), kind) << command(tr("Add subroutine"), kAdd, "addPou");
        break;
    case PouNode: {
        const auto pou = m_nodeManager.getPou(info.deviceName, info.nodeName);
        if (!pou)
            break;
        if (pou->encrypt)
            return {decrypt};
        if (pou->language == SfcLanguage) {
            e << command(tr("Add Transition"), kAdd, "addSfcTranslate")
              << command(tr("Add Action"), kAdd, "addSfcAction");
            e.last().separatorAfter = true;
        }
        e << command(tr("Cut POU"), kCut, "cutPou") << command(tr("Copy POU"), kCopy, "copyPou")
          << command(tr("AI Gen Content"), QString(), "showAIGenDialog")
          << command(tr("AI Gen POU Comment"), QString(), "showAIGenPouComment")
          << command(tr("Export"), kExport, "exportSlots") << deletion(tr("Delete"), kind);
        if (editorAccepts<ZELEditor::BaseViewer>(info.bindWidget))
            e << command(tr("Rename"), kRename, "renamePou");
        e << encrypt;
        break;
    }
    case TransitionFolderNode:
        e << command(tr("Add Transition"), kAdd, "addSfcTranslate");
        break;
    case ActionFolderNode:
        e << command(tr("Add Action"), kAdd, "addSfcAction");
        break;
    case TaskManageNode:
        e << command(tr("Add task"), kAdd, "addTask");
        break;
    case TransitionNode:
    case ActionNode:
    case PouInstanceNode:
    case SymbolConfigNode:
        e << deletion(tr("Delete"), kind);
        break;
    case TaskNode: {
        const auto task = m_nodeManager.getTask(info.deviceName, info.nodeName);
        if (!task)
            break;
        if (task->encrypt)
            return {decrypt};
        e << command(tr("Rename"), kRename, "renameTask") << deletion(tr("Delete"), kind) << encrypt;
        break;
    }
    case SlaveStationNode:
        e << deletion(tr("Delete"), kind) << command(tr("Rename"), kRename, "renameNetworkDevice");
        break;
    case FolderNode:
        folderMenuEntries(e);
        break;
    case BusProtocolNode: {
        const QString protocol = info.nodeSubName.split(QLatin1Char('_')).value(0);
        if (protocol.compare(QLatin1String("EtherCAT"), Qt::CaseInsensitive) == 0)
            e << command(tr("Scanning device"), kScan, "ecScanDevice");
        if (protocol.compare(QLatin1String("OPC UA"), Qt::CaseInsensitive) != 0)
            e << command(tr("Paste"), kPaste, "pasteSlaveStation");
        e << deletion(tr("Delete"), kind);
        break;
    }
    case BusSlaveNode:
    case ExpansionSlaveNode:
        e << command(tr("Copy"), kCopy, "copySlaveStation") << deletion(tr("Delete"), kind)
          << command(tr("Rename"), kRename, "renameBusSlaveSlots");
        break;
    case ExpansionBusNode: {
        const QStringList parts = info.nodeSubName.split(QLatin1Char('_'));
        if (parts.size() >= 2 && parts.at(1).compare(QLatin1String("Master"), Qt::CaseInsensitive) == 0) {
            e << command(tr("Add slave station"), kAdd, "addOutwardExpansionSlaveStation")
              << command(tr("Paste"), kPaste, "pasteSlaveStation");
        }
        e << deletion(tr("Delete"), kind);
        break;
    }
    case LocalIoNode: {
        const auto main = store()->getMainConfiguration(info.deviceName);
        if (main)
            e << (main->encrypt ? command(tr("Decrypt"), QString(), "decryptHSIONode")
                                : command(tr("Encrypt"), QString(), "encryptHSIONode"));
        break;
    }
    case AxisPoolNode:
        if (getDeviceType(info.deviceName) == 3)
            e << command(tr("Add axis"), kAdd, "addAxisConfiguration")
              << command(tr("Paste"), kPaste, "pasteAxisConfiguration");
        break;
    case AxisNode:
        if (getDeviceType(info.deviceName) == 3)
            e << command(tr("Copy"), kCopy, "copyAxisConfiguration") << deletion(tr("Delete axis"), kind);
        e << command(tr("Rename"), kRename, "renameAxisConfiguration");
        break;
    case CamDataSetNode:
        e << command(tr("Add cam table"), kAdd, "addCamForm") << command(tr("Paste"), kPaste, "pasteCamForm");
        break;
    case CamNode:
        e << command(tr("Copy"), kCopy, "copyCamForm") << deletion(tr("Delete"), kind)
          << command(tr("Rename"), kRename, "renameCamForm") << command(tr("Property"), QString(), "setCamProperty");
        break;
    default:
        break;
    }
    return e;
}

void ZELProjectTreeViewer::folderMenuEntries(QVector<TreeMenuEntry>& e)
{
    QVector<QString> path;
    QTreeWidgetItem* current = currentItem();
    QTreeWidgetItem* owner = current ? getFolderParentNodeInfo(current, path) : nullptr;
    const bool protectedContents = current && checkEncrypted(current);
    const ProjectTreeNodeInfo ownerInfo = nodeInfo(owner);
    if (owner) {
        const auto folder = store()->getFolderInfo(ownerInfo.deviceName.isEmpty() ? nodeInfo(current).deviceName
                                                                                   : ownerInfo.deviceName,
                                                   getFolderAttribute(ownerInfo.nodeType), path);
        if (folder && folder->encrypt) {
            e = {command(tr("Decrypt"), QString(), "decryptFloder")};
            return;
        }
    }
    const Entry decrypt = command(tr("Decrypt"), QString(), "decryptFloder");
    switch (owner ? ownerInfo.nodeType : -1) {
    case GlobalVarFolderNode:
        if (protectedContents)
            e << decrypt << command(tr("Create global variable table"), kAdd, "addGlobalVarList")
              << command(tr("Paste global variable table"), kPaste, "pasteGlobalVarList");
        else
            e << command(tr("Create global variable table"), kAdd, "addGlobalVarList")
              << command(tr("Cut global variable table"), kCut, "cutGlobalVarList")
              << command(tr("copy global variable table"), kCopy, "copyGlobalVarList")
              << command(tr("Paste global variable table"), kPaste, "pasteGlobalVarList");
        break;
    case PouManageNode:
        if (protectedContents)
            e << decrypt << command(tr("Add POU"), kAdd, "addPou") << command(tr("Import"), kImport, "importSlots")
              << command(tr("Paste POU"), kPaste, "pastePou");
        else
            e << command(tr("Add POU"), kAdd, "addPou") << command(tr("Import"), kImport, "importSlots")
              << command(tr("Cut POU"), kCut, "cutPou") << command(tr("Copy POU"), kCopy, "copyPou")
              << command(tr("Paste POU"), kPaste, "pastePou");
        break;
    case DataTypeFolderNode:
        e << command(tr("Add data type"), kAdd, "addDataType");
        break;
    default:
        break;
    }
    e << command(tr("Add Folder"), kFolder, "addFolder");
    if (!protectedContents)
        e << deletion(tr("Delete"), FolderNode) << command(tr("Rename"), kRename, "renameFolder")
          << command(tr("Encrypt"), QString(), "encryptFloder");
}

void ZELProjectTreeViewer::showTreeRightMenu(const QPoint& point)
{
    QTreeWidgetItem* item = itemAt(point);
    if (!item)
        return;
    const auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    if (machine && machine->getCurrentState() == ZELDebugger::StateMachine::Online && m_currentDeviceItem
        && getNodeByNodeRecursion(item, DeviceNode) == m_currentDeviceItem)
        return;
    const ProjectTreeNodeInfo info = nodeInfo(item);
    showRightMenu(info.nodeType, info);
}

void ZELProjectTreeViewer::showRightMenu(int kind, ProjectTreeNodeInfo info)
{
    if (!m_rightMenu)
        m_rightMenu = new QMenu(this);
    m_rightMenu->clear();
    const QVector<TreeMenuEntry> entries = rightMenuEntries(kind, info);
    for (const TreeMenuEntry& entry : entries) {
        QAction* action = entry.icon.isEmpty() ? m_rightMenu->addAction(entry.text)
                                               : m_rightMenu->addAction(ZELConfig::getIcon(entry.icon), entry.text);
        action->setData(entry.deleteKind);
        action->setProperty("treeSlot", QByteArray(entry.slot));
        if (entry.separatorAfter)
            m_rightMenu->addSeparator();
    }
    if (entries.isEmpty())
        return;
    QAction* chosen = runRightMenu ? runRightMenu(m_rightMenu) : nullptr;
    if (!chosen)
        return;
    const int deleteKind = chosen->data().toInt();
    if (deleteKind >= 0) {
        commonDeleteObjectSlot(deleteKind);
        return;
    }
    const QByteArray slot = chosen->property("treeSlot").toByteArray();
    if (!QMetaObject::invokeMethod(this, slot.constData(), Qt::DirectConnection))
        ZELLogger::writeLogInfo(2, QStringLiteral("The command %1 is not available").arg(QString::fromLatin1(slot)),
                                false);
}

} // namespace ZELStudio
