// Copy, cut and paste of POUs, global lists, data types and their folders
// under unique names, and the ".data" export and import of one POU.

#include "zelprojecttreeviewer.h"

#include "projecttreeshared.h"

#include "base/zelconfig.h"
#include "configuration.h"
#include "log/log.h"
#include "namerules.h"
#include "pou.h"
#include "projecttreecommands.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"
#include "variablelists.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

namespace ZELStudio {

using ProjectTreeShared::store;
using ProjectTreeShared::log;

namespace {

// The stream form of the ".data" files, pinned so that a file stays
// readable whatever Qt writes by default later.
constexpr QDataStream::Version kDataVersion = QDataStream::Qt_5_15;

} // namespace

std::function<QString(QWidget*, const QString&)> ZELProjectTreeViewer::chooseDirectory =
    [](QWidget* parent, const QString& title) {
        return QFileDialog::getExistingDirectory(parent, title, QStringLiteral("./"), QFileDialog::ShowDirsOnly);
    };
std::function<QString(QWidget*, const QString&, const QString&)> ZELProjectTreeViewer::chooseOpenFile =
    [](QWidget* parent, const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, title, QStringLiteral("./"), filter);
    };

QString ZELProjectTreeViewer::uniqueName(const QString& base, const QSet<QString>& names)
{
    if (!names.contains(base.toLower()))
        return base;
    for (int n = 1;; ++n) {
        const QString candidate = base + QLatin1Char('_') + QString::number(n);
        if (!names.contains(candidate.toLower()))
            return candidate;
    }
}

std::shared_ptr<Pou> ZELProjectTreeViewer::copyPou(std::shared_ptr<Pou> source, const QSet<QString>& names)
{
    if (!source)
        return nullptr;
    auto copy = std::make_shared<Pou>(*source);
    copy->name = uniqueName(source->name, names);
    return copy;
}

std::shared_ptr<GlobalVars> ZELProjectTreeViewer::copyGlobalVarList(std::shared_ptr<GlobalVars> source,
                                                                    const QSet<QString>& names)
{
    if (!source)
        return nullptr;
    auto copy = std::make_shared<GlobalVars>(*source);
    copy->name = uniqueName(source->name, names);
    log(QStringLiteral("copyGlobalVarList(%1)").arg(source->name));
    return copy;
}

std::shared_ptr<CustomDataTypeList> ZELProjectTreeViewer::copyDut(std::shared_ptr<CustomDataTypeList> source,
                                                                  const QSet<QString>& names)
{
    if (!source)
        return nullptr;
    auto copy = std::make_shared<CustomDataTypeList>(*source);
    copy->rename(uniqueName(source->name, names));
    return copy;
}

QSet<QString> ZELProjectTreeViewer::namesInUse(const QString& device)
{
    return getTaskNames(device) + getPouNames(device) + getGlobalVarListNames(device)
           + getCustomDataTypeNames(device);
}

// ---- copying ------------------------------------------------------------------------

bool ZELProjectTreeViewer::copyFolder(QTreeWidgetItem* item)
{
    QVector<QString> path;
    QTreeWidgetItem* owner = getFolderParentNodeInfo(item, path);
    if (!owner || owner == item)
        return false;
    m_copied = Clipboard{nullptr, nullptr, nullptr, {}, {}, m_copied.dataType};
    const auto folder = store()->getFolderInfo(nodeInfo(owner).deviceName,
                                               getFolderAttribute(nodeInfo(owner).nodeType), path);
    if (!folder)
        return false;
    m_copied.folder = std::make_shared<FolderInfo>(*folder);
    return true;
}

void ZELProjectTreeViewer::copyPou()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (info.nodeType == PouNode) {
        m_copied = Clipboard{nullptr, nullptr, nullptr, {}, {}, m_copied.dataType};
        if (const auto pou = store()->getPou(info.deviceName, info.nodeName)) {
            m_copied.pou = std::make_shared<Pou>(*pou);
            log(QStringLiteral("copyPou(%1)").arg(pou->name));
        }
    } else if (info.nodeType == FolderNode && copyFolder(item)) {
        m_copied.folderPous = store()->getPouByFolder(info.deviceName, m_copied.folder);
        log(QStringLiteral("copyFolder(%1)").arg(m_copied.folder->name));
    }
}

void ZELProjectTreeViewer::cutObject(void (ZELProjectTreeViewer::*copy)(), int kind,
                                     void (ZELProjectTreeViewer::*remove)(), bool folders, const char* logName)
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const ProjectTreeNodeInfo info = nodeInfo(item);
    (this->*copy)();
    // The ordinary delete: undoable, and the copy stays whatever happens.
    if (info.nodeType == kind)
        (this->*remove)();
    else if (folders && info.nodeType == FolderNode)
        deleteFolder();
    log(QStringLiteral("%1(%2)").arg(QLatin1String(logName), info.nodeName));
}

void ZELProjectTreeViewer::cutPou()
{
    cutObject(&ZELProjectTreeViewer::copyPou, PouNode, &ZELProjectTreeViewer::deletePou, true, "cutPou");
}

void ZELProjectTreeViewer::copyGlobalVarList()
{
    QTreeWidgetItem* item = currentItem();
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (info.nodeType == GlobalVarListNode) {
        m_copied = Clipboard{nullptr, nullptr, nullptr, {}, {}, m_copied.dataType};
        if (const auto list = store()->getGlobalVarList(info.deviceName, info.nodeName))
            m_copied.list = std::make_shared<GlobalVars>(*list);
    } else if (info.nodeType == FolderNode && copyFolder(item)) {
        m_copied.folderLists = store()->getGlobalVarlistByFolder(info.deviceName, m_copied.folder);
    }
}

void ZELProjectTreeViewer::copyDut()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const ProjectTreeNodeInfo info = nodeInfo(item);
    if (info.nodeType == DataTypeNode) {
        m_copied = Clipboard{};
        if (const auto type = store()->getDataTypeVarList(info.deviceName, info.nodeName))
            m_copied.dataType = std::make_shared<CustomDataTypeList>(*type);
    }
    log(QStringLiteral("copyDut(%1)").arg(info.nodeName));
}

void ZELProjectTreeViewer::cutDut()
{
    cutObject(&ZELProjectTreeViewer::copyDut, DataTypeNode, &ZELProjectTreeViewer::deleteDataTypeList, false,
              "cutDut");
}

// ---- pasting ------------------------------------------------------------------------

QTreeWidgetItem* ZELProjectTreeViewer::pasteTarget(QTreeWidgetItem* category, int ownKind)
{
    QTreeWidgetItem* target = currentItem();
    const int kind = nodeInfo(target).nodeType;
    if (kind == ownKind)
        return category;
    // An object node takes the paste into the folder that holds it.
    while (target && nodeInfo(target).nodeType != FolderNode && target != category)
        target = target->parent();
    return isTreeChildNode(category, target) || target == category ? target : nullptr;
}

void ZELProjectTreeViewer::finishPaste(QTreeWidgetItem* target, QTreeWidgetItem* item)
{
    item->parent()->sortChildren(0, Qt::AscendingOrder);
    expandNode(target, false);
    treeItemDoubleClicked(item, 0);
    setCurrentItem(item);
}

bool ZELProjectTreeViewer::findPasteSpot(QTreeWidgetItem* category, int ownKind, PasteSpot& spot)
{
    spot.target = category ? pasteTarget(category, ownKind) : nullptr;
    spot.owner = getFolderParentNodeInfo(spot.target, spot.path);
    if (!spot.owner)
        return false;
    spot.device = nodeInfo(spot.owner).deviceName;
    spot.names = namesInUse(spot.device);
    return true;
}

void ZELProjectTreeViewer::pastePou()
{
    QTreeWidgetItem* category = getNodeByType(getDeviceNode(currentItem()), PouManageNode);
    PasteSpot spot;
    if (!findPasteSpot(category, DeviceNode, spot))
        return;
    if (m_copied.folder && m_copied.folder->folderType == PouFolder) {
        pasteFolder(spot.target, category, spot.path, spot.names);
        return;
    }
    if (!m_copied.pou)
        return;
    const auto pou = copyPou(m_copied.pou, spot.names);
    if (!m_nodeManager.addPou(spot.device, pou, spot.path))
        return;
    QTreeWidgetItem* item = initPouNode(spot.target, pou);
    finishPaste(spot.target, item);
    auto* command = new AddCommand(this, item, spot.target, Commands::NodePou);
    command->insertPou(pou);
    command->saveFolderNames(spot.path);
    pushCommand(command);
    log(QStringLiteral("pastePou(%1)").arg(pou->name));
}

void ZELProjectTreeViewer::pasteGlobalVarList()
{
    QTreeWidgetItem* category = getNodeByType(getVarManageNode(getDeviceNode(currentItem())), GlobalVarFolderNode);
    PasteSpot spot;
    if (!findPasteSpot(category, VarManageNode, spot))
        return;
    if (m_copied.folder && m_copied.folder->folderType == GlobalVarFolder) {
        pasteFolder(spot.target, category, spot.path, spot.names);
        return;
    }
    if (!m_copied.list)
        return;
    const auto list = copyGlobalVarList(m_copied.list, spot.names);
    if (m_nodeManager.addGlobalVarList(spot.device, list, spot.path)) {
        category->setHidden(false);
        QTreeWidgetItem* item = initGlobalVarList(spot.target, list);
        finishPaste(spot.target, item);
        auto* command = new AddCommand(this, item, spot.target, Commands::NodeGlobalVarList);
        command->saveGlobalVarList(list);
        command->saveFolderNames(spot.path);
        pushCommand(command);
        setGlobalVarListShowState(getDeviceNode(spot.owner));
    }
    log(QStringLiteral("pasteGlobalVarList(%1)").arg(list->name));
}

void ZELProjectTreeViewer::pasteDataType()
{
    QTreeWidgetItem* deviceNode = getDeviceNode(currentItem());
    if (!deviceNode || !m_copied.dataType)
        return;
    const bool made = !getDataTypeNode(deviceNode);
    QTreeWidgetItem* category = ensureDataTypeFolder(deviceNode);
    PasteSpot spot;
    const auto type = findPasteSpot(category, DeviceNode, spot) ? copyDut(m_copied.dataType, spot.names) : nullptr;
    if (!type || !m_nodeManager.addDataType(spot.device, type)) {
        // A folder made for this paste only must not stay empty.
        if (made)
            clearNode(category);
        return;
    }
    QTreeWidgetItem* item = initDataTypeList(spot.target, type);
    finishPaste(spot.target, item);
    auto* command = category->childCount() == 1 && spot.path.isEmpty()
                        ? new AddCommand(this, category, deviceNode, Commands::NodeDataTypeList)
                        : new AddCommand(this, item, spot.target, Commands::NodeDataTypeList);
    command->saveDataTypeVarList(type);
    command->saveFolderNames(spot.path);
    pushCommand(command);
    log(QStringLiteral("pasteDataType(%1)").arg(type->name));
}

void ZELProjectTreeViewer::pasteFolder(QTreeWidgetItem* target, QTreeWidgetItem* category,
                                       const QVector<QString>& path, QSet<QString>& names)
{
    const QString device = nodeInfo(category).deviceName;
    const bool pous = m_copied.folder->folderType == PouFolder;
    QSet<QString> folderNames;
    getSameLevelFolderNames(target, folderNames);
    auto folder = std::make_shared<FolderInfo>(*m_copied.folder);
    folder->name = uniqueName(m_copied.folder->name, folderNames);

    // Each new name counts as taken for the objects after it.
    auto rename = [&](const QString& oldName, const QString& newName) {
        names.insert(newName.toLower());
        if (const auto holder = store()->getFolderInfo(folder, oldName))
            store()->renameFolderContent(holder, oldName, newName);
    };
    std::vector<std::shared_ptr<Pou>> newPous;
    std::vector<std::shared_ptr<GlobalVars>> newLists;
    if (pous) {
        for (const auto& pou : m_copied.folderPous) {
            newPous.push_back(copyPou(pou, names));
            rename(pou->name, newPous.back()->name);
        }
    } else {
        for (const auto& list : m_copied.folderLists) {
            newLists.push_back(copyGlobalVarList(list, names));
            rename(list->name, newLists.back()->name);
        }
    }
    const bool added = pous ? store()->addFolderPou(device, folder, path, newPous)
                            : store()->addFolderGlobalVarList(device, folder, path, newLists);
    if (!added)
        return;
    QTreeWidgetItem* folderItem = initFolderNode(target, folder);
    const auto configuration = store()->getDevice(device);
    for (const auto& pou : newPous)
        initPouNode(initNodePos(category, PouFolder, pou->name, configuration), pou);
    for (const auto& list : newLists)
        initGlobalVarList(initNodePos(category, GlobalVarFolder, list->name, configuration), list);
    if (!pous)
        category->setHidden(false);
    sortChildren(target);
    expandNode(target, false);
    setCurrentItem(folderItem);
    auto* command = new AddCommand(this, folderItem, target, Commands::NodeFolder);
    if (pous)
        command->saveFolder(folder, newPous);
    else
        command->saveFolder(folder, newLists);
    command->saveFolderNames(path);
    pushCommand(command);
    if (pous) {
        emit updateUserDIYlibItemTreeSignal();
        log(QStringLiteral("pasteFolder(%1)").arg(folder->name));
    } else {
        setGlobalVarListShowState(getDeviceNode(category));
        log(QStringLiteral("pasteGlobalVarList(%1)").arg(folder->name));
    }
}

// ---- folders --------------------------------------------------------------------------

void ZELProjectTreeViewer::addFolder()
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    NameRequest request;
    request.title = tr("Add Folder");
    request.folder = true;
    getSameLevelFolderNames(item, request.names);
    if (!nameDialog || !nameDialog(this, request))
        return;
    QVector<QString> path;
    QTreeWidgetItem* owner = getFolderParentNodeInfo(item, path);
    if (!owner)
        return;
    const ProjectTreeNodeInfo root = nodeInfo(owner);
    auto folder = std::make_shared<FolderInfo>();
    folder->name = request.name;
    folder->folderType = getFolderAttribute(root.nodeType);
    bool added = false;
    if (folder->folderType == PouFolder)
        added = store()->addFolderPou(root.deviceName, folder, path, {});
    else if (folder->folderType == GlobalVarFolder)
        added = store()->addFolderGlobalVarList(root.deviceName, folder, path, {});
    else
        return;
    if (added) {
        QTreeWidgetItem* folderItem = initFolderNode(item, folder);
        item->sortChildren(0, Qt::AscendingOrder);
        expandNode(item, false);
        setCurrentItem(folderItem);
        auto* command = new AddCommand(this, folderItem, item, Commands::NodeFolder);
        command->saveFolder(folder);
        command->saveFolderNames(path);
        pushCommand(command);
    }
    log(QStringLiteral("addFolder, folderName:%1, parentNode:%2").arg(folder->name, root.nodeName));
}

void ZELProjectTreeViewer::deleteFolder()
{
    QTreeWidgetItem* item = currentItem();
    QVector<QString> path;
    QTreeWidgetItem* owner = getFolderParentNodeInfo(item, path);
    if (!owner || owner == item)
        return;
    const QString name = path.takeLast();
    const ProjectTreeNodeInfo root = nodeInfo(owner);
    const int kind = getFolderAttribute(root.nodeType);
    std::vector<std::shared_ptr<Pou>> pous;
    std::vector<std::shared_ptr<GlobalVars>> lists;
    std::shared_ptr<FolderInfo> folder;
    if (kind == GlobalVarFolder)
        folder = store()->takeFolderGlobalVarList(root.deviceName, name, kind, path, lists);
    else if (kind == PouFolder)
        folder = store()->takeFolderPou(root.deviceName, name, kind, path, pous);
    if (!folder)
        return;
    QTreeWidgetItem* parent = item->parent();
    auto* command = new DeleteCommand(this, item, parent, Commands::NodeFolder);
    if (kind == PouFolder)
        command->saveFolder(folder, pous);
    else
        command->saveFolder(folder, lists);
    command->saveFolderNames(path);
    pushCommand(command);
    parent->takeChild(parent->indexOfChild(item));
    closeNodeWidgetOther(item);
    if (kind == GlobalVarFolder)
        setGlobalVarListShowState(getDeviceNode(owner));
    else
        emit updateUserDIYlibItemTreeSignal();
    log(QStringLiteral("deleteFolder(%1)").arg(root.nodeName));
}

// ---- export and import of one POU ----------------------------------------------------------

void ZELProjectTreeViewer::exportPouType()
{
    const ProjectTreeNodeInfo info = nodeInfo(currentItem());
    const auto pou = info.nodeType == PouNode ? m_nodeManager.getPou(info.deviceName, info.nodeName) : nullptr;
    if (!pou) {
        if (showCritical)
            showCritical(this, tr("No POU is selected to export."));
        return;
    }
    const QString directory = chooseDirectory ? chooseDirectory(this, tr("Select the path to export the POU")) : QString();
    if (directory.isEmpty())
        return;
    QSaveFile file(QDir(directory).filePath(info.nodeName + QStringLiteral(".data")));
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        QDataStream stream(&file);
        stream.setVersion(kDataVersion);
        stream << *pou;
        written = stream.status() == QDataStream::Ok && file.commit();
    }
    if (!written && showCritical)
        showCritical(this, tr("The POU could not be exported to %1: %2").arg(file.fileName(), file.errorString()));
}

void ZELProjectTreeViewer::importPouType()
{
    const QString fileName =
        chooseOpenFile ? chooseOpenFile(this, tr("Select the imported POU file"), tr("POU files (*.data)")) : QString();
    if (fileName.isEmpty())
        return;
    QTreeWidgetItem* deviceNode = getDeviceNode(currentItem());
    if (!deviceNode)
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (showCritical)
            showCritical(this, tr("The POU file %1 could not be read: %2").arg(fileName, file.errorString()));
        return;
    }
    QDataStream stream(&file);
    stream.setVersion(kDataVersion);
    // Several POUs in one file: the last one read wins. Each is read into a
    // fresh object so that a damaged one leaves nothing half-read behind.
    std::shared_ptr<Pou> pou;
    while (!stream.atEnd()) {
        auto read = std::make_shared<Pou>();
        stream >> *read;
        if (stream.status() != QDataStream::Ok)
            break;
        pou = read;
    }
    if (!pou || stream.status() != QDataStream::Ok) {
        if (showCritical)
            showCritical(this, tr("The file %1 holds no readable POU.").arg(fileName));
        return;
    }
    if (!NameRules::isIdentifier(pou->name) || NameRules::isKeyword(pou->name, defaultLibNames())) {
        if (showCritical)
            showCritical(this, tr("The POU name \"%1\" in %2 is not a valid name.").arg(pou->name, fileName));
        return;
    }
    const QString device = nodeInfo(deviceNode).nodeName;
    const QSet<QString> names = getTaskNames(device) + getPouNames(device) + getGlobalVarListNames(device);
    while (names.contains(pou->name.toLower()))
        pou->name += QStringLiteral("_1");
    QTreeWidgetItem* parent = getPouManageNode(deviceNode);
    if (!parent || !m_nodeManager.addPou(device, pou, QVector<QString>())) {
        if (showCritical)
            showCritical(this, tr("The POU %1 could not be added to %2.").arg(pou->name, device));
        return;
    }
    QTreeWidgetItem* item = initPouNode(parent, pou);
    finishPaste(parent, item);
    auto* command = new AddCommand(this, item, parent, Commands::NodePou);
    command->insertPou(pou);
    pushCommand(command);
    QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
    log(QStringLiteral("importPouType(%1)").arg(pou->name));
}

} // namespace ZELStudio
