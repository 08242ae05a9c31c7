// The IEC side of a PLC or motion controller in the tree: data types,
// variable management with the global lists, POUs with their SFC actions
// and transitions, the task configuration with tasks and program calls,
// and the user folders they are filed in.

#include "zelprojecttreeviewer.h"

#include "base/zelconfig.h"
#include "configuration.h"
#include "pou.h"
#include "projecttreefactories.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"
#include "variablelists.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

QString languageIcon(int language)
{
    switch (language) {
    case StLanguage:
    case IlLanguage:
        return QStringLiteral(":/resource/images/Pou/ST.png");
    case LdLanguage:
        return QStringLiteral(":/resource/images/Pou/LD.png");
    case FbdLanguage:
        return QStringLiteral(":/resource/images/Pou/FBD.png");
    case SfcLanguage:
    case CfcLanguage:
        return QStringLiteral(":/resource/images/Pou/SFC.png");
    default:
        return QString();
    }
}

// The order the tree sorts its items in: by their text, letter case
// counting, equal texts keeping their order.
bool textBefore(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseSensitive) < 0;
}

// The objects in the order their items will be sorted in (by the text
// text(object) gives them): made in that order, a folder is mostly in
// order already and need not be sorted.
template <typename Object>
std::vector<std::shared_ptr<Object>> inItemOrder(const std::vector<std::shared_ptr<Object>>& objects,
                                                 const std::function<QString(const Object&)>& text)
{
    std::vector<std::pair<QString, std::shared_ptr<Object>>> keyed;
    keyed.reserve(objects.size());
    for (const auto& object : objects) {
        if (object)
            keyed.emplace_back(text(*object), object);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return textBefore(a.first, b.first); });
    std::vector<std::shared_ptr<Object>> ordered;
    ordered.reserve(keyed.size());
    for (auto& entry : keyed)
        ordered.push_back(std::move(entry.second));
    return ordered;
}

QSet<QString> lowerNames(const QStringList& names)
{
    QSet<QString> set;
    for (const QString& name : names)
        set.insert(name.toLower());
    return set;
}

} // namespace

void ZELProjectTreeViewer::sortChildren(QTreeWidgetItem* folder)
{
    if (!folder)
        return;
    // Sorting is stable: children already in order stay as they are, and
    // the build makes them in order mostly.
    bool ordered = true;
    for (int i = 1; ordered && i < folder->childCount(); ++i)
        ordered = !textBefore(folder->child(i)->text(0), folder->child(i - 1)->text(0));
    if (!ordered)
        folder->sortChildren(0, Qt::AscendingOrder);
    for (int i = 0; i < folder->childCount(); ++i) {
        QTreeWidgetItem* child = folder->child(i);
        if (nodeInfo(child).nodeType == FolderNode && child->childCount() > 0)
            sortChildren(child);
    }
}

// ---- data types -------------------------------------------------------------

void ZELProjectTreeViewer::initDataTypeNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration)
{
    if (!device || !configuration || configuration->pouManage.customDataTypeLists.empty())
        return;
    QTreeWidgetItem* folder =
        newItem(device, sectionTitle(DataTypeFolderNode), QStringLiteral(":/resource/images/ProjectTree/DataType/data_type.png"));
    setDataByTreeWidgetItem(folder, DataTypeFolderNode, sectionTitle(DataTypeFolderNode), nullptr);
    for (const auto& type : configuration->pouManage.customDataTypeLists)
        initDataTypeList(folder, type);
    folder->sortChildren(0, Qt::AscendingOrder);
}

QTreeWidgetItem* ZELProjectTreeViewer::initDataTypeList(QTreeWidgetItem* parent,
                                                        std::shared_ptr<CustomDataTypeList> type)
{
    if (!parent || !type)
        return nullptr;
    const bool isEnum = type->customDataType == CustomEnumType;
    const QString suffix = type->kindSuffix().isEmpty() ? QStringLiteral(" (STRUCT)") : type->kindSuffix();
    QTreeWidgetItem* item = newItem(parent, type->name + suffix,
                                    isEnum ? QStringLiteral(":/resource/images/ProjectTree/DataType/data_type_enum.png")
                                           : QStringLiteral(":/resource/images/ProjectTree/DataType/data_type_struct.png"));
    const QString device = nodeInfo(getDeviceNode(parent)).nodeName;
    QWidget* editor = ProjectTreeFactories::dataTypeEditor ? ProjectTreeFactories::dataTypeEditor(this, device, type)
                                                           : nullptr;
    setDataByTreeWidgetItem(item, DataTypeNode, type->name, editor);
    setItemEncrypt(item, type->encrypt);
    return item;
}

// ---- variable management ------------------------------------------------

void ZELProjectTreeViewer::initVarManageNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration)
{
    if (!device || !configuration)
        return;
    const QString deviceName = nodeInfo(device).nodeName;
    QTreeWidgetItem* manage = newItem(device, sectionTitle(VarManageNode),
                                      QStringLiteral(":/resource/images/ProjectTree/variable_management.png"));
    setDataByTreeWidgetItem(manage, VarManageNode, sectionTitle(VarManageNode), nullptr);
    QTreeWidgetItem* globals = newItem(manage, sectionTitle(GlobalVarFolderNode),
                                       QStringLiteral(":/resource/images/ProjectTree/global_variables.png"));
    setDataByTreeWidgetItem(globals, GlobalVarFolderNode, sectionTitle(GlobalVarFolderNode), nullptr);
    for (int kind : {HardwareVarNode, MappingAreaVarNode}) {
        QWidget* viewer = ProjectTreeFactories::varManageViewer
                              ? ProjectTreeFactories::varManageViewer(this, deviceName, kind == HardwareVarNode ? 0 : 1)
                              : nullptr;
        QTreeWidgetItem* item = newItem(manage, sectionTitle(kind), QString());
        setDataByTreeWidgetItem(item, kind, sectionTitle(kind), viewer);
    }
    QTreeWidgetItem* canopen = newItem(manage, sectionTitle(CanopenMappingVarNode), QString());
    setDataByTreeWidgetItem(canopen, CanopenMappingVarNode, sectionTitle(CanopenMappingVarNode), nullptr);
    canopen->setHidden(true);

    initFolderNodes(globals, GlobalVarFolder, configuration);
    const auto lists =
        inItemOrder<GlobalVars>(configuration->variableManage.globalVars, [](const GlobalVars& list) { return list.name; });
    for (const auto& list : lists)
        initGlobalVarList(initNodePos(globals, GlobalVarFolder, list->name, configuration), list);
    sortChildren(globals);
    globals->setHidden(globals->childCount() == 0);
}

QTreeWidgetItem* ZELProjectTreeViewer::initGlobalVarList(QTreeWidgetItem* parent, std::shared_ptr<GlobalVars> list)
{
    if (!parent || !list)
        return nullptr;
    QTreeWidgetItem* item = newItem(parent, list->name,
                                    QStringLiteral(":/resource/images/ProjectTree/global_variables_child.png"),
                                    list->encrypt);
    const QString device = nodeInfo(getDeviceNode(parent)).nodeName;
    QWidget* editor =
        ProjectTreeFactories::globalListEditor ? ProjectTreeFactories::globalListEditor(this, device, list) : nullptr;
    setDataByTreeWidgetItem(item, GlobalVarListNode, list->name, editor);
    hideIfInhibited(item);
    return item;
}

// ---- user folders -------------------------------------------------------

bool ZELProjectTreeViewer::initNodePos(std::shared_ptr<FolderInfo> folder, const QString& name, QVector<QString>& path)
{
    return folder && folder->pathTo(name, path);
}

QTreeWidgetItem* ZELProjectTreeViewer::initNodePos(QTreeWidgetItem* parent, int folderType, const QString& name,
                                                   std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return parent;
    const auto found = configuration->folders.find(folderType);
    QVector<QString> path;
    if (found == configuration->folders.end() || !objectFolderPath(found->second, name, path))
        return parent;
    QTreeWidgetItem* at = parent;
    for (const QString& folder : path) {
        at = getNodeByNodeRecursion(at, folder);
        if (!at)
            return parent;
    }
    return at;
}

void ZELProjectTreeViewer::initFolderNodes(QTreeWidgetItem* parent, int folderType,
                                           std::shared_ptr<Configuration> configuration)
{
    if (!parent || !configuration)
        return;
    const auto found = configuration->folders.find(folderType);
    if (found == configuration->folders.end())
        return;
    for (const auto& folder : found->second)
        initFolderNode(parent, folder);
}

QTreeWidgetItem* ZELProjectTreeViewer::initFolderNode(QTreeWidgetItem* parent, std::shared_ptr<FolderInfo> folder)
{
    if (!parent || !folder)
        return nullptr;
    QTreeWidgetItem* item = newItem(parent, folder->name, QStringLiteral(":/resource/images/open.png"));
    setDataByTreeWidgetItem(item, FolderNode, folder->name, nullptr);
    setItemEncrypt(item, folder->encrypt);
    for (const auto& child : folder->subFolders)
        initFolderNode(item, child);
    return item;
}

// ---- POUs -------------------------------------------------------------------

void ZELProjectTreeViewer::initPouManageNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration)
{
    if (!device || !configuration)
        return;
    QTreeWidgetItem* folder =
        newItem(device, sectionTitle(PouManageNode), QStringLiteral(":/resource/images/ProjectTree/pou.png"));
    setDataByTreeWidgetItem(folder, PouManageNode, sectionTitle(PouManageNode), nullptr);
    initFolderNodes(folder, PouFolder, configuration);
    const auto pous = inItemOrder<Pou>(configuration->pouManage.pous,
                                       [](const Pou& pou) { return pou.name + getPouSuffixName(pou.pouType); });
    // The POUs of one parent join the tree together (an SFC chart at once:
    // its elements are built below it), in the same order.
    QTreeWidgetItem* waitingParent = nullptr;
    QList<QTreeWidgetItem*> waiting;
    QList<std::shared_ptr<Pou>> waitingPous;
    const auto hideInhibited = [this](QTreeWidgetItem* item, const Pou& pou) {
        if (isInhibitedItem(item)) {
            m_hiddenPous.append(pou.name);
            item->setHidden(true);
        }
    };
    const auto flush = [&] {
        if (waitingParent)
            waitingParent->addChildren(waiting);
        for (int i = 0; i < waiting.size(); ++i)
            hideInhibited(waiting.at(i), *waitingPous.at(i));
        waiting.clear();
        waitingPous.clear();
    };
    for (const auto& pou : pous) {
        QTreeWidgetItem* parent = initNodePos(folder, PouFolder, pou->name, configuration);
        if (parent != waitingParent)
            flush();
        waitingParent = parent;
        if (pou->language == SfcLanguage) {
            flush();
            if (QTreeWidgetItem* item = initPouNode(parent, pou))
                hideInhibited(item, *pou);
            continue;
        }
        waiting.append(makePouItem(parent, pou));
        waitingPous.append(pou);
    }
    flush();
    sortChildren(folder);
}

QTreeWidgetItem* ZELProjectTreeViewer::makePouItem(QTreeWidgetItem* parent, const std::shared_ptr<Pou>& pou)
{
    QTreeWidgetItem* item =
        newItem(nullptr, pou->name + getPouSuffixName(pou->pouType), languageIcon(pou->language), pou->encrypt);
    const QString device = nodeInfo(getDeviceNode(parent)).nodeName;
    if (pou->language == SfcLanguage && !pou->sfcChart)
        pou->sfcChart = std::make_shared<SFCElementMap>();
    QWidget* editor = ProjectTreeFactories::pouEditor ? ProjectTreeFactories::pouEditor(this, device, pou) : nullptr;
    storeNewRecord(item, parent, PouNode, pou->name, editor);
    return item;
}

QTreeWidgetItem* ZELProjectTreeViewer::initPouNode(QTreeWidgetItem* parent, std::shared_ptr<Pou> pou)
{
    if (!parent || !pou)
        return nullptr;
    QTreeWidgetItem* item = makePouItem(parent, pou);
    parent->addChild(item);
    if (pou->language == SfcLanguage) {
        const QString transitions = tr("Transition");
        QTreeWidgetItem* folder = newItem(item, transitions, QStringLiteral(":/resource/images/ProjectTree/translation.png"));
        setDataByTreeWidgetItem(folder, TransitionFolderNode, transitions, nullptr);
        for (const auto& transition : pou->transitions.extraPous)
            initSfcChildNode(folder, transition, TransitionNode);
        const QString actions = tr("Action");
        folder = newItem(item, actions, QStringLiteral(":/resource/images/ProjectTree/action.png"));
        setDataByTreeWidgetItem(folder, ActionFolderNode, actions, nullptr);
        for (const auto& action : pou->actions.extraPous)
            initSfcChildNode(folder, action, ActionNode);
    }
    return item;
}

QTreeWidgetItem* ZELProjectTreeViewer::initSfcChildNode(QTreeWidgetItem* folder, std::shared_ptr<ExtraPou> extra,
                                                        int kind)
{
    if (!folder || !extra)
        return nullptr;
    auto* item = new QTreeWidgetItem(folder);
    item->setText(0, extra->name);
    if (extra->language != 0 && extra->language != 1)
        return item; // no editor for other bodies: the item reads as an unknown node
    QWidget* chart = nodeInfo(folder->parent()).bindWidget;
    const QString device = nodeInfo(getDeviceNode(folder)).nodeName;
    QWidget* editor = ProjectTreeFactories::sfcChildEditor
                          ? ProjectTreeFactories::sfcChildEditor(this, chart, device, extra)
                          : nullptr;
    setDataByTreeWidgetItem(item, kind, extra->name, editor);
    item->setIcon(0, treeIcon(kind == TransitionNode
                                            ? QStringLiteral(":/resource/images/ProjectTree/translation.png")
                                            : QStringLiteral(":/resource/images/ProjectTree/action.png")));
    return item;
}

// ---- tasks --------------------------------------------------------------------

void ZELProjectTreeViewer::initTaskManageNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration)
{
    if (!device || !configuration)
        return;
    QTreeWidgetItem* manage =
        newItem(device, sectionTitle(TaskManageNode), QStringLiteral(":/resource/images/ProjectTree/task_config.png"));
    setDataByTreeWidgetItem(manage, TaskManageNode, sectionTitle(TaskManageNode),
                            ProjectTreeFactories::resourceEditor ? ProjectTreeFactories::resourceEditor(this, configuration)
                                                                 : nullptr);
    // Calls name their programs in any letter case; the first POU of a
    // name wins, as in the store's own look-up. One table for all calls
    // instead of a search of the device's POUs per call.
    QHash<QString, std::shared_ptr<Pou>> pousByName;
    for (const auto& pou : configuration->pouManage.pous) {
        if (pou && !pousByName.contains(pou->name.toUpper()))
            pousByName.insert(pou->name.toUpper(), pou);
    }
    for (const auto& task : configuration->taskConfig.tasks) {
        if (!task)
            continue;
        QTreeWidgetItem* taskItem = initTaskNode(manage, task, -1);
        // The calls join the tree together.
        QList<QTreeWidgetItem*> calls;
        QList<bool> hidden;
        for (const auto& call : task->pouInstances) {
            if (!call)
                continue;
            calls.append(makePouInstanceItem(taskItem, call,
                                             pousByName.value(call->name.section(QLatin1Char('('), 0, 0).toUpper())));
            hidden.append(task->encrypt || m_hiddenPous.contains(call->name));
        }
        taskItem->addChildren(calls);
        for (int i = 0; i < calls.size(); ++i) {
            if (hidden.at(i))
                calls.at(i)->setHidden(true);
        }
        hideIfInhibited(taskItem);
    }
}

QTreeWidgetItem* ZELProjectTreeViewer::initTaskNode(QTreeWidgetItem* parent, std::shared_ptr<Task> task, int index)
{
    if (!parent || !task)
        return nullptr;
    const bool knownKind = task->kind >= FreeRunningTask && task->kind <= EventTask;
    QTreeWidgetItem* item = newItem(
        nullptr, task->name, knownKind ? QStringLiteral(":/resource/images/ProjectTree/task_config_child.png") : QString(),
        task->encrypt);
    if (index < 0 || index >= parent->childCount())
        parent->addChild(item);
    else
        parent->insertChild(index, item);
    const QString device = nodeInfo(getDeviceNode(parent)).nodeName;
    QWidget* editor =
        ProjectTreeFactories::taskEditor ? ProjectTreeFactories::taskEditor(this, device, task, item) : nullptr;
    setDataByTreeWidgetItem(item, TaskNode, task->name, editor);
    return item;
}

QTreeWidgetItem* ZELProjectTreeViewer::initPouInstanceNode(QTreeWidgetItem* task, std::shared_ptr<PouInstance> call)
{
    if (!task || !call)
        return nullptr;
    // The call names its POU before an optional parenthesised suffix.
    const QString pouName = call->name.section(QLatin1Char('('), 0, 0);
    return addPouInstanceNode(task, call, m_nodeManager.getPou(nodeInfo(task).deviceName, pouName));
}

QTreeWidgetItem* ZELProjectTreeViewer::addPouInstanceNode(QTreeWidgetItem* task, const std::shared_ptr<PouInstance>& call,
                                                          const std::shared_ptr<Pou>& pou)
{
    QTreeWidgetItem* item = makePouInstanceItem(task, call, pou);
    if (task)
        task->addChild(item);
    return item;
}

QTreeWidgetItem* ZELProjectTreeViewer::makePouInstanceItem(QTreeWidgetItem* task,
                                                           const std::shared_ptr<PouInstance>& call,
                                                           const std::shared_ptr<Pou>& pou)
{
    QTreeWidgetItem* item = newItem(nullptr, call->name,
                                    pou ? languageIcon(pou->language) : QStringLiteral(":/resource/images/new.png"),
                                    pou && pou->encrypt);
    storeNewRecord(item, task, PouInstanceNode, call->name, nullptr);
    return item;
}

void ZELProjectTreeViewer::initVarMonitorNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    if (!device || !ProjectTreeFactories::varMonitorViewer)
        return;
    QWidget* viewer = ProjectTreeFactories::varMonitorViewer(this, nodeInfo(device).nodeName);
    if (!viewer)
        return;
    const QString title = tr("Variable Monitor");
    QTreeWidgetItem* item = newItem(device, title, QStringLiteral(":/resource/images/ProjectTree/var_config.png"));
    setDataByTreeWidgetItem(item, VarMonitorNode, title, viewer);
}

// ---- names --------------------------------------------------------------------

QSet<QString> ZELProjectTreeViewer::getDataTypeNames(const QString& device)
{
    QSet<QString> names;
    for (const auto& type : store()->getAllDataTypeList(device)) {
        if (type)
            names.insert(type->name.toLower());
    }
    return names;
}

QSet<QString> ZELProjectTreeViewer::getCustomDataTypeNames(const QString& device)
{
    return lowerNames(store()->getDataTypeVarList(device));
}

QSet<QString> ZELProjectTreeViewer::getPouNames(const QString& device)
{
    QSet<QString> names;
    for (const auto& pou : m_nodeManager.getAllPous(device)) {
        if (pou)
            names.insert(pou->name.toLower());
    }
    return names;
}

QSet<QString> ZELProjectTreeViewer::getGlobalVarListNames(const QString& device)
{
    QSet<QString> names;
    for (const auto& list : store()->getAllGlobalList(device)) {
        if (list)
            names.insert(list->name.toLower());
    }
    return names;
}

void ZELProjectTreeViewer::getExistPouNames(const QString& device, QSet<QString>& names)
{
    names.unite(getPouNames(device));
    names.unite(getGlobalVarListNames(device));
    names.unite(getDataTypeNames(device));
}

QList<QTreeWidgetItem*> ZELProjectTreeViewer::getTaskPrograms(QTreeWidgetItem* item)
{
    QList<QTreeWidgetItem*> calls;
    getItemsByType(getTaskManageNode(getDeviceNode(item)), PouInstanceNode, calls);
    return calls;
}

void ZELProjectTreeViewer::updatePouItemIcon(const QString& device, const QString& pouName, QTreeWidgetItem* item)
{
    const auto pou = m_nodeManager.getPou(device, pouName);
    if (pou && item)
        item->setIcon(0, treeIcon(languageIcon(pou->language)));
}

int ZELProjectTreeViewer::pouLanguage(const QString& device, const QString& pouName) const
{
    const auto pou = store()->getPou(device, pouName);
    return pou ? pou->language : 1;
}

} // namespace ZELStudio
