#include "zelprojecttreeviewer.h"

#include "base/globalsignalmanager.h"
#include "base/zelconfig.h"
#include "code/ieccodemanager.h"
#include "debugmanager.h"
#include "devicefactory.h"
#include "deviceconfigurationviewer.h"
#include "devicefunctionbaseview.h"
#include "deviceparameterdownload.h"
#include "hardwareconfiguration.h"
#include "libmanagerviewer.h"
#include "log/log.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "zelundomanager.h"
#include "widgets/classictreestyle.h"

#include <QDesktopServices>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardPaths>
#include <QUndoStack>

namespace ZELStudio {

namespace {

DebugManager* debugManager()
{
    return QSingleton<DebugManager>::getInstance();
}

// The record an item's value holds, read in place, or null.
const ProjectTreeNodeInfo* storedRecord(const QVariant& value)
{
    return value.userType() == qMetaTypeId<ProjectTreeNodeInfo>()
               ? static_cast<const ProjectTreeNodeInfo*>(value.constData())
               : nullptr;
}

} // namespace

std::function<bool(QWidget*, ZELProjectTreeViewer::DeviceChoice&)> ZELProjectTreeViewer::addDeviceDialog =
    [](QWidget*, DeviceChoice&) { return false; };
std::function<bool(QWidget*, const QString&, const QString&)> ZELProjectTreeViewer::askYesNo =
    [](QWidget* parent, const QString& title, const QString& text) {
        return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               == QMessageBox::Yes;
    };
std::function<void(QWidget*, const QString&)> ZELProjectTreeViewer::showCritical =
    [](QWidget* parent, const QString& text) { QMessageBox::critical(parent, QString(), text, QMessageBox::Ok); };
std::function<void(QWidget*, const QString&, const QString&)> ZELProjectTreeViewer::showInformation =
    [](QWidget* parent, const QString& title, const QString& text) {
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
    };
std::function<bool(QWidget*, const QString&, const QStringList&, QString&)>
    ZELProjectTreeViewer::chooseFunctionBlockInstance =
        [](QWidget* parent, const QString& fbName, const QStringList& instances, QString& chosen) {
            bool accepted = false;
            chosen = QInputDialog::getItem(parent, fbName, QObject::tr("Instance"), instances, 0, false, &accepted);
            return accepted;
        };
std::function<void(const QUrl&)> ZELProjectTreeViewer::openUrl = [](const QUrl& url) {
    QDesktopServices::openUrl(url);
};

ZELProjectTreeViewer::ZELProjectTreeViewer(QWidget* parent)
    : QTreeWidget(parent)
{
    setParameterDownload(nullptr);
    qRegisterMetaType<ProjectTreeNodeInfo>("ZELStudio::SProjectTreeNodeInfo");
    m_editStack = new QUndoStack(this);
    m_editStack->setUndoLimit(20);
    m_idleStack = new QUndoStack(this);
    m_idleStack->setUndoLimit(20);
    ZELUndoManager* undo = QSingleton<ZELUndoManager>::getInstance();
    undo->addStack(m_editStack);
    undo->addStack(m_idleStack);
    connect(m_editStack, &QUndoStack::canUndoChanged, this, &ZELProjectTreeViewer::canUndoChanged);

    setHeaderHidden(true);
    setColumnCount(1);
    setExpandsOnDoubleClick(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // The column fits the rows in view. Measuring up to a thousand rows at
    // every layout change made each build of a large project pay for rows
    // nobody sees; rows scrolled into view widen the column as they come.
    header()->setResizeContentsPrecision(0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { header()->resizeSections(QHeaderView::ResizeToContents); });
    ClassicTreeStyle::apply(this);
    setFrameStyle(0);
    // The tree moves its own items; what a drop does is decided by its
    // drop handlers, never by the item view.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &ZELProjectTreeViewer::treeItemDoubleClicked);
    connect(this, &QWidget::customContextMenuRequested, this, &ZELProjectTreeViewer::showTreeRightMenu);
    connect(this, &ZELProjectTreeViewer::gotoMapSectionVarViewer, this, &ZELProjectTreeViewer::showVarManageErrLine);
    connect(QSingleton<GlobalSignalManager>::getInstance(), &GlobalSignalManager::jumpToPageSignal, this,
            &ZELProjectTreeViewer::jumpToPageSlot);
}

ZELProjectTreeViewer::~ZELProjectTreeViewer()
{
    disconnect(m_editStack, &QUndoStack::canUndoChanged, this, &ZELProjectTreeViewer::canUndoChanged);
    m_editStack->clear();
    // Page containers show their next page while their pages go; the tree
    // must still be whole then, so they go before the widget teardown.
    qDeleteAll(findChildren<DeviceConfigurationViewer*>(QString(), Qt::FindDirectChildrenOnly));
}

void ZELProjectTreeViewer::setLibmanagerView(QWidget* view)
{
    m_libView = qobject_cast<ZELLibManage::LibManagerViewer*>(view);
    m_nodeManager.setLibManagerViewe(m_libView);
}

// ---- the node record --------------------------------------------------

ProjectTreeNodeInfo ZELProjectTreeViewer::nodeInfo(const QTreeWidgetItem* item)
{
    if (!item)
        return ProjectTreeNodeInfo();
    return item->data(0, RecordRole).value<ProjectTreeNodeInfo>();
}

int ZELProjectTreeViewer::nodeKind(const QTreeWidgetItem* item)
{
    if (!item)
        return UnknownNode;
    const QVariant value = item->data(0, RecordRole);
    const ProjectTreeNodeInfo* record = storedRecord(value);
    return record ? record->nodeType : UnknownNode;
}

void ZELProjectTreeViewer::setDataByTreeWidgetItem(QTreeWidgetItem* item, int kind, QString name, QWidget* widget,
                                                   QString)
{
    if (!item)
        return;
    // The path as the records stand before this one is stored: a new item
    // has no name part yet (its parent's path and "/"); renames and
    // updateNodeData store the full path.
    storeRecord(item, item->parent(), kind, name, widget, getTreePath(item));
}

void ZELProjectTreeViewer::storeNewRecord(QTreeWidgetItem* item, QTreeWidgetItem* parent, int kind,
                                          const QString& name, QWidget* widget)
{
    // What getTreePath gives for the item once it is below parent, before
    // its record is stored.
    storeRecord(item, parent, kind, name, widget, parent ? getTreePath(parent) + QLatin1Char('/') : QString());
}

void ZELProjectTreeViewer::storeRecord(QTreeWidgetItem* item, QTreeWidgetItem* parent, int kind, const QString& name,
                                       QWidget* widget, const QString& path)
{
    // A page lives with the tree until the main window docks it; it must
    // not show itself over the tree meanwhile.
    if (widget && widget->parentWidget() == this)
        widget->hide();
    ProjectTreeNodeInfo info = ProjectTreeNodeInfo::make(kind, name, widget);
    info.treePath = path;
    // The owning device: the item itself when it is one, else the nearest
    // device above it. The record is stored once, complete.
    if (kind == DeviceNode)
        info.deviceName = info.nodeName;
    else if (QTreeWidgetItem* device = getNodeByNodeRecursion(parent, DeviceNode))
        info.deviceName = nodeInfo(device).nodeName;
    item->setData(0, RecordRole, QVariant::fromValue(info));
}

QString ZELProjectTreeViewer::getTreeItemBindName(QTreeWidgetItem* item) const
{
    return nodeInfo(item).nodeName;
}

QString ZELProjectTreeViewer::getTreePath(QTreeWidgetItem* item) const
{
    QStringList parts;
    for (QTreeWidgetItem* at = item; at; at = at->parent()) {
        const QVariant value = at->data(0, RecordRole);
        const ProjectTreeNodeInfo* record = storedRecord(value);
        parts.prepend(record ? record->nodeName : QString());
    }
    return parts.join(QLatin1Char('/'));
}

QTreeWidgetItem* ZELProjectTreeViewer::getNodeByNodeRecursion(QTreeWidgetItem* item, int kind) const
{
    for (QTreeWidgetItem* at = item; at; at = at->parent()) {
        if (nodeKind(at) == kind)
            return at;
    }
    return nullptr;
}

QTreeWidgetItem* ZELProjectTreeViewer::getNodeByNodeRecursion(QTreeWidgetItem* parent, const QString& name) const
{
    if (!parent)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        const ProjectTreeNodeInfo info = nodeInfo(parent->child(i));
        if (info.nodeType == FolderNode && info.nodeName.compare(name, Qt::CaseInsensitive) == 0)
            return parent->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* ZELProjectTreeViewer::getDeviceNode(QTreeWidgetItem* item) const
{
    return getNodeByNodeRecursion(item, DeviceNode);
}

QTreeWidgetItem* ZELProjectTreeViewer::getDeviceNode(const QString& deviceName) const
{
    if (!m_projectItem)
        return nullptr;
    for (int i = 0; i < m_projectItem->childCount(); ++i) {
        const ProjectTreeNodeInfo info = nodeInfo(m_projectItem->child(i));
        if (info.nodeType == DeviceNode && info.nodeName.compare(deviceName, Qt::CaseInsensitive) == 0)
            return m_projectItem->child(i);
    }
    return nullptr;
}

QTreeWidgetItem* ZELProjectTreeViewer::getNodeByType(QTreeWidgetItem* parent, int kind) const
{
    // An item without a record reads as kind -1: no look-up finds it.
    if (!parent || kind == UnknownNode)
        return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (nodeInfo(parent->child(i)).nodeType == kind)
            return parent->child(i);
    }
    return nullptr;
}

void ZELProjectTreeViewer::getItemsByType(QTreeWidgetItem* item, int kind, QList<QTreeWidgetItem*>& out) const
{
    if (!item || kind == UnknownNode)
        return;
    if (nodeKind(item) == kind)
        out.append(item);
    for (int i = 0; i < item->childCount(); ++i)
        getItemsByType(item->child(i), kind, out);
}

QTreeWidgetItem* ZELProjectTreeViewer::getTreeNodeByName(QTreeWidgetItem* item, int kind, const QString& name) const
{
    QList<QTreeWidgetItem*> items;
    getItemsByType(item, kind, items);
    for (QTreeWidgetItem* found : items) {
        if (nodeInfo(found).nodeName.compare(name, Qt::CaseInsensitive) == 0)
            return found;
    }
    return nullptr;
}

QSet<QString> ZELProjectTreeViewer::getNamesForSameLevelNodes(QTreeWidgetItem* parent, int kind) const
{
    QSet<QString> names;
    if (!parent)
        return names;
    for (int i = 0; i < parent->childCount(); ++i) {
        const ProjectTreeNodeInfo info = nodeInfo(parent->child(i));
        if (info.nodeType == kind)
            names.insert(info.nodeName.toLower());
    }
    return names;
}

void ZELProjectTreeViewer::getSameLevelFolderNames(QTreeWidgetItem* parent, QSet<QString>& out) const
{
    out.unite(getNamesForSameLevelNodes(parent, FolderNode));
}

void ZELProjectTreeViewer::getNodeBindWidget(QTreeWidgetItem* item, QList<QWidget*>& out) const
{
    if (!item)
        return;
    if (QWidget* widget = nodeInfo(item).bindWidget)
        out.append(widget);
    for (int i = 0; i < item->childCount(); ++i)
        getNodeBindWidget(item->child(i), out);
}

QTreeWidgetItem* ZELProjectTreeViewer::getDataTypeNode(QTreeWidgetItem* device) const
{
    return getNodeByType(device, DataTypeFolderNode);
}

QList<QTreeWidgetItem*> ZELProjectTreeViewer::getPous(QTreeWidgetItem* item) const
{
    QList<QTreeWidgetItem*> pous;
    getItemsByType(getPouManageNode(getDeviceNode(item)), PouNode, pous);
    return pous;
}

QList<QTreeWidgetItem*> ZELProjectTreeViewer::getGlobalVarLists(QTreeWidgetItem* item) const
{
    QList<QTreeWidgetItem*> lists;
    QTreeWidgetItem* folder = getNodeByType(getVarManageNode(getDeviceNode(item)), GlobalVarFolderNode);
    getItemsByType(folder, GlobalVarListNode, lists);
    return lists;
}

QTreeWidgetItem* ZELProjectTreeViewer::getVarManageNode(QTreeWidgetItem* device) const
{
    return nodeInfo(device).nodeType == DeviceNode ? getNodeByType(device, VarManageNode) : nullptr;
}

QTreeWidgetItem* ZELProjectTreeViewer::getPouManageNode(QTreeWidgetItem* device) const
{
    return nodeInfo(device).nodeType == DeviceNode ? getNodeByType(device, PouManageNode) : nullptr;
}

QTreeWidgetItem* ZELProjectTreeViewer::getTaskManageNode(QTreeWidgetItem* device) const
{
    return nodeInfo(device).nodeType == DeviceNode ? getNodeByType(device, TaskManageNode) : nullptr;
}

QString ZELProjectTreeViewer::getCurrentFocusDeviceName() const
{
    if (QTreeWidgetItem* item = currentItem())
        return nodeInfo(item).deviceName;
    return QString::fromStdString(debugManager()->getCurDeviceName());
}

std::string ZELProjectTreeViewer::getCurDeviceName() const
{
    return nodeInfo(m_currentDeviceItem).nodeName.toStdString();
}

int ZELProjectTreeViewer::getDeviceType(const QString& deviceName) const
{
    const auto description = QSingleton<ZELParserManager>::getInstance()->getMainConfiguration(deviceName);
    if (!description)
        return 0;
    const int code = description->device.identification.type.toInt();
    if (DeviceFactory::isVFDType(code))
        return 1;
    if (DeviceFactory::isServoType(code))
        return 2;
    if (DeviceFactory::isMotionControlType(code))
        return 3;
    if (DeviceFactory::isMotorType(code))
        return 4;
    return 0;
}

bool ZELProjectTreeViewer::isTreeChildNode(QTreeWidgetItem* ancestor, QTreeWidgetItem* item) const
{
    if (!ancestor || !item)
        return false;
    for (QTreeWidgetItem* at = item->parent(); at; at = at->parent()) {
        if (at == ancestor)
            return true;
    }
    return false;
}

QStringList ZELProjectTreeViewer::getPouNames(QTreeWidgetItem* item)
{
    QStringList names;
    const QString device = nodeInfo(getDeviceNode(item)).nodeName;
    for (const auto& pou : m_nodeManager.getAllPous(device)) {
        if (pou && pou->pouType == ProgramPou)
            names.append(pou->name);
    }
    return names;
}

std::map<QString, QWidget*> ZELProjectTreeViewer::getPouTreeItemByPouType(QTreeWidgetItem* device, int pouType)
{
    std::map<QString, QWidget*> editors;
    const QString deviceName = nodeInfo(device).nodeName;
    // A function and a function block may differ only in letter case:
    // each item is typed by the POU of its exact name.
    QHash<QString, std::shared_ptr<Pou>> byName;
    for (const auto& pou : m_nodeManager.getAllPous(deviceName)) {
        if (pou && !byName.contains(pou->name))
            byName.insert(pou->name, pou);
    }
    for (QTreeWidgetItem* item : getPous(device)) {
        const ProjectTreeNodeInfo info = nodeInfo(item);
        auto pou = byName.value(info.nodeName);
        if (!pou)
            pou = m_nodeManager.getPou(deviceName, info.nodeName);
        if (pou && pou->pouType == pouType)
            editors[info.nodeName.toUpper()] = info.bindWidget;
    }
    return editors;
}

int ZELProjectTreeViewer::getFolderAttribute(int kind)
{
    switch (kind) {
    case GlobalVarFolderNode:
        return GlobalVarFolder;
    case DataTypeFolderNode:
        return DataTypeFolder;
    case PouManageNode:
        return PouFolder;
    case TransitionFolderNode:
        return TransitionFolder;
    case ActionFolderNode:
        return ActionFolder;
    default:
        return -1;
    }
}

QString ZELProjectTreeViewer::getPouSuffixName(int pouType)
{
    if (pouType == FunctionBlockPou)
        return QStringLiteral(" (FB)");
    if (pouType == FunctionPou)
        return QStringLiteral(" (FUN)");
    return QStringLiteral(" (PRG)");
}

bool ZELProjectTreeViewer::RecursionParseItems(QTreeWidgetItem* item) const
{
    if (!item)
        return false;
    if (item->data(0, ProtectionRole).toBool())
        return true;
    for (int i = 0; i < item->childCount(); ++i) {
        if (RecursionParseItems(item->child(i)))
            return true;
    }
    return false;
}

QList<QWidget*> ZELProjectTreeViewer::getCustomDataType(QTreeWidgetItem* device, QList<QTreeWidgetItem*>& items) const
{
    QList<QWidget*> editors;
    QTreeWidgetItem* folder = getDataTypeNode(device);
    for (int i = 0; folder && i < folder->childCount(); ++i) {
        const ProjectTreeNodeInfo info = nodeInfo(folder->child(i));
        if (info.nodeType == DataTypeNode && info.bindWidget) {
            editors.append(info.bindWidget);
            items.append(folder->child(i));
        }
    }
    return editors;
}

void ZELProjectTreeViewer::operateTreeItemToUpdate(QTreeWidgetItem* item, bool add)
{
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (!item || info.nodeType == PouInstanceNode)
        return;
    if (info.nodeType == TaskNode || item->childCount() == 0) {
        if (info.bindWidget)
            emit updateHistory(info.bindWidget, add);
        return;
    }
    if (info.nodeType == DeviceNode) {
        emit updateHistory(info.nodeName, add);
        return;
    }
    if (info.bindWidget)
        emit updateHistory(info.bindWidget, add);
    handleChildItem(item, add);
}

void ZELProjectTreeViewer::handleChildItem(QTreeWidgetItem* item, bool add)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (QWidget* widget = nodeInfo(child).bindWidget)
            emit updateHistory(widget, add);
        handleChildItem(child, add);
    }
}

void ZELProjectTreeViewer::expandNode(QTreeWidgetItem* item, bool recursive)
{
    if (!item || item->childCount() == 0)
        return;
    if (recursive) {
        for (int i = 0; i < item->childCount(); ++i)
            expandNode(item->child(i), true);
    }
    item->setExpanded(true);
}

QTreeWidgetItem* ZELProjectTreeViewer::findLayoutWindowTreeItem(LayoutWindowType type) const
{
    // The script and terminal windows are drive-function pages told apart
    // by their function id; the others by the node kind.
    static const QMap<int, int> kinds{{Oscilloscope, OscilloscopeNode}, {Jog, JogNode},
                                      {ParameterMonitor, ParameterMonitorNode}};
    static const QMap<int, int> functions{{DriveScript, 60024}, {Terminal, 60021}};
    QTreeWidgetItem* start = m_currentDeviceItem;
    if (!start && m_projectItem)
        start = m_projectItem->child(0);
    if (!start || !(kinds.contains(type) || functions.contains(type)))
        return nullptr;
    const auto matches = [type](const ProjectTreeNodeInfo& info) {
        if (kinds.contains(type))
            return info.nodeType == kinds.value(type);
        const auto* page = qobject_cast<DeviceFunctionBaseView*>(info.bindWidget);
        return page && page->getModuleType() == functions.value(type);
    };
    // Breadth first: an item before its children, children in order.
    QList<QTreeWidgetItem*> queue{start};
    while (!queue.isEmpty()) {
        QTreeWidgetItem* item = queue.takeFirst();
        const ProjectTreeNodeInfo info = nodeInfo(item);
        if (info.bindWidget && matches(info))
            return item;
        for (int i = 0; i < item->childCount(); ++i)
            queue.append(item->child(i));
    }
    return nullptr;
}

// ---- small slots --------------------------------------------------------

void ZELProjectTreeViewer::focusInEvent(QFocusEvent* event)
{
    const auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    const bool open = machine && machine->getCurrentState() == ZELDebugger::StateMachine::ProjectOpen;
    (open ? m_editStack : m_idleStack)->setActive(true);
    QTreeWidget::focusInEvent(event);
}

void ZELProjectTreeViewer::canUndoChanged(bool)
{
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
}

void ZELProjectTreeViewer::viewVarPositionChange(int pos)
{
    emit addToHistoryVar(qobject_cast<QWidget*>(sender()), pos);
}

void ZELProjectTreeViewer::viewCodePositionChange(int pos)
{
    emit addToHistoryCode(qobject_cast<QWidget*>(sender()), pos);
}

void ZELProjectTreeViewer::viewVarContentsChange(int pos, int add)
{
    emit updateHistory(qobject_cast<QWidget*>(sender()), pos, add, BackVar);
}

void ZELProjectTreeViewer::viewCodeContentsChange(int pos, int add)
{
    emit updateHistory(qobject_cast<QWidget*>(sender()), pos, add, BackCode);
}

void ZELProjectTreeViewer::viewCodeContentsChange(const QSet<int>& ids, bool add)
{
    emit updateHistory(qobject_cast<QWidget*>(sender()), ids, add, BackCode);
}

void ZELProjectTreeViewer::updateProjectTreeItem(const QString& deviceName, int kind, const QString& name)
{
    QTreeWidgetItem* node = getTreeNodeByName(getDeviceNode(deviceName), kind, name);
    if (node)
        treeItemDoubleClicked(node, 0);
}

void ZELProjectTreeViewer::closeProject()
{
    emit closeProjectTree();
}

bool ZELProjectTreeViewer::stopTrace()
{
    emit stopTraceSig();
    return true;
}

void ZELProjectTreeViewer::stopActivities(const QString& deviceName)
{
    const GlobalSignalManager* bus = QSingleton<GlobalSignalManager>::getInstance();
    if (bus->getOscStartState())
        emit stopTraceSig();
    if (bus->getMechanicalAnalysisStartState())
        emit stopMechanicalCharacteristicsAnalysisSig(deviceName);
    if (bus->getAutoTuneStartState())
        emit stopAutoTuneSig(deviceName);
    if (bus->getPointMotionStartState())
        emit stopOscCollectSig(deviceName);
}

// ---- clearing -------------------------------------------------------------

void ZELProjectTreeViewer::clearProjectTree()
{
    emit closeProjectTreeToClear();
    m_editStack->clear();
    if (m_projectItem) {
        QTreeWidgetItem* root = m_projectItem;
        m_projectItem = nullptr;
        m_currentDeviceItem = nullptr;
        deleteNode(root);
    }
    m_currentDeviceItem = nullptr;
    m_hiddenPous.clear();
    m_generationWarnings.clear();
    debugManager()->setCurDeviceName(std::string());
    emit showLibManageItem(false, 0);
}

void ZELProjectTreeViewer::deleteNode(QTreeWidgetItem* item)
{
    removeSubtree(item, true);
}

void ZELProjectTreeViewer::clearNode(QTreeWidgetItem* item)
{
    removeSubtree(item, false);
}

void ZELProjectTreeViewer::removeSubtree(QTreeWidgetItem* item, bool announce)
{
    if (!item)
        return;
    // Children before their parent, as the editors of a device go before
    // the device.
    QVector<QTreeWidgetItem*> items;
    collectSubtree(item, items);
    const QSet<const QTreeWidgetItem*> gone(items.cbegin(), items.cend());
    for (QTreeWidgetItem* at : qAsConst(items)) {
        ProjectTreeNodeInfo info = nodeInfo(at);
        forgetPageNode(at);
        // The communication settings show the device node's own pages, which
        // go with the device node.
        if (info.nodeType == CommunicationSettingsNode)
            info.bindWidget = nullptr;
        if (info.bindWidget) {
            if (announce)
                emit projectTreeItemDelete(info);
            delete info.bindWidget;
        }
        // The device's links belong to the online area, which closes them on
        // onDeleteDevice.
        if (announce && info.nodeType == DeviceNode) {
            emit onDeleteDevice(info.nodeName);
            emit closeIECCodeItem(info.nodeName);
        }
        m_itemHolds.forget(at);
    }
    if (gone.contains(m_currentDeviceItem))
        m_currentDeviceItem = nullptr;
    if (gone.contains(m_dragItem))
        m_dragItem = nullptr;
    forgetStateItems(gone);
    // A message of an earlier generation must not lead to a deleted item.
    for (auto it = m_generationWarnings.begin(); it != m_generationWarnings.end();) {
        if (gone.contains(it.value()))
            it = m_generationWarnings.erase(it);
        else
            ++it;
    }
    // One removal from the model: the item takes its subtree with it
    // without announcing each descendant, so a large tree goes in the time
    // it took to build rather than in one model update per item.
    delete item;
}

void ZELProjectTreeViewer::collectSubtree(QTreeWidgetItem* item, QVector<QTreeWidgetItem*>& items)
{
    for (int i = 0; i < item->childCount(); ++i)
        collectSubtree(item->child(i), items);
    items.append(item);
}

void ZELProjectTreeViewer::closeNodeWidget(QTreeWidgetItem* item)
{
    closeWidgets(item, true);
}

void ZELProjectTreeViewer::closeNodeWidgetOther(QTreeWidgetItem* item)
{
    m_closing = true;
    closeNodeWidget(item);
    m_closing = false;
}

void ZELProjectTreeViewer::closeTreeItemBindDockWidget(QTreeWidgetItem* item)
{
    closeWidgets(item, false);
}

void ZELProjectTreeViewer::closeWidgets(QTreeWidgetItem* item, bool forgetCode)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        closeWidgets(item->child(i), forgetCode);
    ProjectTreeNodeInfo info = nodeInfo(item);
    if (info.bindWidget)
        emit projectTreeItemDelete(info);
    if (info.nodeType == DeviceNode) {
        if (forgetCode)
            QSingleton<IECCodeManager>::getInstance()->deleteIecFile(info.nodeName);
        emit closeIECCodeItem(info.nodeName);
    }
}

} // namespace ZELStudio
