// Building the project tree from the project model: the root, the access
// filter of the logged-in user and one device node per device with the
// children its device type calls for.

#include "zelprojecttreeviewer.h"

#include "base/zelconfig.h"
#include "configuration.h"
#include "debugmanager.h"
#include "deviceconfigurationviewer.h"
#include "hardwareconfiguration.h"
#include "libmanagerviewer.h"
#include "log/log.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QElapsedTimer>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

// The section kinds whose node text is a translated title, not a name.
const QList<int>& titleKinds()
{
    static const QList<int> kinds{VarManageNode,     GlobalVarFolderNode, HardwareVarNode, MappingAreaVarNode,
                                  CanopenMappingVarNode, TaskManageNode,  PouManageNode,   DataTypeFolderNode};
    return kinds;
}

// The untranslated titles, for comparison across languages.
const char* titleSource(int kind)
{
    switch (kind) {
    case VarManageNode:
        return QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Variable management");
    case GlobalVarFolderNode:
        return QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Global variables table");
    case HardwareVarNode:
        return QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Hardware variables");
    case MappingAreaVarNode:
        return QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Mapping area variables");
    case CanopenMappingVarNode:
        return QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "CANOpen mapping variable");
    case TaskManageNode:
        return QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Task Config");
    case PouManageNode:
        return QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "POU");
    case DataTypeFolderNode:
        return QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Data type");
    default:
        return "";
    }
}

} // namespace

QString ZELProjectTreeViewer::sectionTitle(int kind) const
{
    return tr(titleSource(kind));
}

QIcon ZELProjectTreeViewer::treeIcon(const QString& path)
{
    // A project has thousands of nodes but a few dozen icons: each is
    // loaded once per build of the tree.
    auto found = m_icons.find(path);
    if (found == m_icons.end())
        found = m_icons.insert(path, ZELConfig::getIcon(path));
    return found.value();
}

QTreeWidgetItem* ZELProjectTreeViewer::newItem(QTreeWidgetItem* parent, const QString& text, const QString& icon)
{
    // Text and icon go in before the item joins the tree: an item outside
    // the tree tells no model about each of them.
    auto* item = new QTreeWidgetItem();
    item->setText(0, text);
    if (!icon.isEmpty())
        item->setIcon(0, treeIcon(icon));
    if (parent)
        parent->addChild(item);
    return item;
}

QTreeWidgetItem* ZELProjectTreeViewer::newItem(QTreeWidgetItem* parent, const QString& text, const QString& icon,
                                               bool protectedObject)
{
    QTreeWidgetItem* item = newItem(nullptr, text, icon);
    setItemEncrypt(item, protectedObject);
    if (parent)
        parent->addChild(item);
    return item;
}

// ---- access rights ------------------------------------------------------

void ZELProjectTreeViewer::initAccountInfo(std::shared_ptr<PLCOPENProject> project)
{
    m_inhibited.clear();
    if (!project)
        return;
    for (const auto& user : project->users.users) {
        if (!user || user->active != QLatin1String("true"))
            continue;
        for (const auto& access : user->accessObjects) {
            if (access && access->access == QLatin1String("NONE"))
                m_inhibited.append(access->path);
        }
    }
}

bool ZELProjectTreeViewer::isInhibitedPath(const QString& path) const
{
    return m_inhibited.contains(path);
}

// An item is inhibited when an access entry names its path. The section
// titles in a path are translated texts: an entry written in another
// language still names the same item, so a title segment of the entry
// matches whatever the item's title reads, unless it is the title of
// another section.
bool ZELProjectTreeViewer::isInhibitedItem(QTreeWidgetItem* item) const
{
    if (!item || m_inhibited.isEmpty())
        return false;
    QList<QTreeWidgetItem*> chain;
    for (QTreeWidgetItem* at = item; at; at = at->parent())
        chain.prepend(at);
    for (const QString& entry : m_inhibited) {
        const QStringList parts = entry.split(QLatin1Char('/'));
        if (parts.size() != chain.size())
            continue;
        bool same = true;
        for (int i = 0; i < parts.size() && same; ++i) {
            const ProjectTreeNodeInfo info = nodeInfo(chain.at(i));
            if (info.nodeName == parts.at(i))
                continue;
            if (!titleKinds().contains(info.nodeType)) {
                same = false;
                continue;
            }
            for (int other : titleKinds()) {
                if (other == info.nodeType)
                    continue;
                if (parts.at(i).compare(sectionTitle(other), Qt::CaseInsensitive) == 0
                    || parts.at(i).compare(QLatin1String(titleSource(other)), Qt::CaseInsensitive) == 0)
                    same = false;
            }
        }
        if (same)
            return true;
    }
    return false;
}

void ZELProjectTreeViewer::hideIfInhibited(QTreeWidgetItem* item)
{
    if (isInhibitedItem(item))
        item->setHidden(true);
}

// ---- the whole tree ---------------------------------------------------

void ZELProjectTreeViewer::initProjectTree(std::shared_ptr<PLCOPENProject> project)
{
    emit showProcessInfo(true);
    if (m_projectItem)
        clearProjectTree();
    m_icons.clear(); // the visual style may have changed
    if (!project) {
        emit showProcessInfo(false);
        return;
    }
    const QString name = project->contentHeader.name;
    m_projectItem = new QTreeWidgetItem(this);
    m_projectItem->setText(0, name);
    m_projectItem->setIcon(0, treeIcon(QStringLiteral(":/resource/images/ProjectTree/project_node.png")));
    setDataByTreeWidgetItem(m_projectItem, ProjectNode, name, nullptr);
    initAccountInfo(project);

    bool first = true;
    for (const auto& configuration : project->configurations.configurations) {
        if (!configuration)
            continue;
        emit analyzeCustomLibSignal(configuration->name);
        QTreeWidgetItem* device = initDeviceNode(m_projectItem, configuration);
        setCurrentItem(device);
        checkMCDeviceEtherCATConfig(configuration->name);
        setCurrentItem(device);
        if (first) {
            first = false;
            setDeviceBold(device, true);
            m_currentDeviceItem = device;
            QSingleton<DebugManager>::getInstance()->setCurDeviceName(configuration->name.toStdString());
        }
    }
    // The first device is made current before the tree opens, where the
    // open below makes it current: once the tree is open, taking the
    // selection off the last device would have the view walk every row
    // above it. An open that does not happen leaves the last device current.
    QTreeWidgetItem* last = currentItem();
    if (m_currentDeviceItem)
        setCurrentItem(m_currentDeviceItem);
    expandAll();
    if (first)
        emit showProcessInfo(false);
    m_openedCurrent = nullptr;
    treeItemDoubleClicked(m_currentDeviceItem, 0);
    if (m_currentDeviceItem && m_openedCurrent != m_currentDeviceItem && last)
        setCurrentItem(last);
}

void ZELProjectTreeViewer::setDeviceBold(QTreeWidgetItem* item, bool bold)
{
    if (!item)
        return;
    QFont font = ZELConfig::getCurrentFont();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    item->setFont(0, font);
}

QTreeWidgetItem* ZELProjectTreeViewer::initDeviceNode(QTreeWidgetItem* parent,
                                                      std::shared_ptr<Configuration> configuration)
{
    if (!configuration)
        return nullptr;
    const QString deviceName = configuration->name;
    auto* item = new QTreeWidgetItem(parent);
    // The model carries the section titles in the current language.
    configuration->taskConfig.name = sectionTitle(TaskManageNode);
    configuration->pouManage.name = sectionTitle(PouManageNode);

    const auto description = configuration->hardwareConfiguration;
    const QString model = description ? store()->getLanguageString(description, QStringLiteral("ModelName"),
                                                                    description->device.info.name)
                                      : QString();
    item->setText(0, deviceName + QLatin1Char('(') + model + QLatin1Char(')'));
    item->setIcon(0, treeIcon(QStringLiteral(":/resource/images/ProjectTree/device_name.png")));
    auto* container = new DeviceConfigurationViewer(description, m_libView, deviceName, this);
    setDataByTreeWidgetItem(item, DeviceNode, deviceName, container);
    hideIfInhibited(item);

    const int type = getDeviceType(deviceName);
    if (type == 2) {
        initTreeFunctionNode(item, store()->getMainConfiguration(deviceName));
        emit showLinkStatusWidget(true);
        return item;
    }

    const bool programmable = type == 0 || type == 3;
    struct Step {
        const char* text;
        bool run;
        std::function<void()> build;
    };
    const QList<Step> steps{
        {QT_TR_NOOP("Initializing device management node"), true, [&] { initDeviceManageNode(item, configuration); }},
        {QT_TR_NOOP("Initializing device view node"), type == 0, [&] { initDeviceViewNode(item, configuration); }},
        {QT_TR_NOOP("Initializing net node"), programmable, [&] { initNetProNode(item, configuration); }},
        {QT_TR_NOOP("Initializing diagnose node"), programmable, [&] { initDiagnoseNode(item, configuration); }},
        {QT_TR_NOOP("Initializing variable monitor node"),
         programmable && ZELConfig::getConfigData(QStringLiteral("default/monitorviewer")).toInt() == 1,
         [&] { initVarMonitorNode(item, configuration); }},
        {nullptr, type == 1 || type == 4,
         [&] {
             initCommunicationNode(item, container);
             if (type == 1)
                 initWizardNode(item, configuration);
         }},
        {QT_TR_NOOP("Initializing DSO node"), true, [&] { initDSONode(item, description); }},
        {QT_TR_NOOP("Initializing parameters node"), true, [&] { initParameterTableNode(item, description); }},
        {QT_TR_NOOP("Initializing loop control node"), type == 1, [&] { initLoopControlNode(item, configuration); }},
        {QT_TR_NOOP("Initializing installation wizard node"), true,
         [&] { initInstallationWizardNode(item, configuration); }},
        {QT_TR_NOOP("Initializing mechanical characteristics Analysis node"), true,
         [&] { initMechanicalCharacteristicsAnalysisNode(item, configuration); }},
        {QT_TR_NOOP("Initializing speed loop node"), true, [&] { initSpeedLoopNode(item, configuration); }},
        {QT_TR_NOOP("Initializing position loop node"), true, [&] { initPositionLoopNode(item, configuration); }},
        {QT_TR_NOOP("Initializing jog node"), true, [&] { initJogNode(item, configuration); }},
        {QT_TR_NOOP("Initializing data type node"), programmable, [&] { initDataTypeNode(item, configuration); }},
        {QT_TR_NOOP("Initializing variable management node"), programmable,
         [&] { initVarManageNode(item, configuration); }},
        {QT_TR_NOOP("Initializing pou management node"), programmable,
         [&] { initPouManageNode(item, configuration); }},
        {QT_TR_NOOP("Initializing symbol configuration node"), programmable,
         [&] { initSymbolConfigurationNode(item, configuration); }},
        {QT_TR_NOOP("Initializing task management node"), programmable,
         [&] { initTaskManageNode(item, configuration); }},
        {QT_TR_NOOP("Initializing axis"), programmable, [&] { initAxisPoolNode(item, configuration); }},
        {QT_TR_NOOP("Initializing cam table"), type == 3, [&] { initCamDataSetNode(item, configuration); }},
        {QT_TR_NOOP("Initializing HMI viewer node"), programmable, [&] { initHMIViewNode(item, configuration); }},
        {QT_TR_NOOP("Initializing outward expansion node"), type == 0,
         [&] { initOutwardExpansionNode(item, configuration); }},
        {QT_TR_NOOP("Initializing connector node"), programmable, [&] { initConnectorNode(item, configuration); }},
        {QT_TR_NOOP("Calculating IO address"), programmable, [&] { calcuIoAddressSlots(deviceName, nullptr); }},
    };
    constexpr int kTotal = 22;
    int step = 0;
    for (const Step& s : steps) {
        if (!s.run)
            continue;
        if (s.text)
            emit projectLoadProcessInfo(step, kTotal, tr(s.text));
        s.build();
        if (s.text)
            ++step;
    }
    emit projectLoadProcessInfo(kTotal - 1, kTotal, tr("Project loading completed"));
    emit showLinkStatusWidget(true);
    return item;
}

void ZELProjectTreeViewer::initConnectorNode(QTreeWidgetItem* device, std::shared_ptr<Configuration> configuration)
{
    if (!device || !configuration)
        return;
    QElapsedTimer timer;
    timer.start();
    for (const auto& network : configuration->netWorkConfigurations) {
        QTreeWidgetItem* bus = initBusProtocolNode(device, network, BusProtocolNode);
        if (!bus)
            continue;
        for (const auto& slave : network->slaveStations)
            initBusSlaveNode(bus, slave, BusSlaveNode);
        bus->setExpanded(true);
    }
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("initConnectorNode"), 1);
}

void ZELProjectTreeViewer::updateNodeData(QTreeWidgetItem* item, const QString& deviceName)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        updateNodeData(item->child(i), deviceName);
    ProjectTreeNodeInfo info = nodeInfo(item);
    info.deviceName = deviceName;
    info.treePath = getTreePath(item);
    item->setData(0, RecordRole, QVariant::fromValue(info));
    if (info.bindWidget) {
        emit renameProjectTreeItem(info);
        ayncNodeNameToWidget(info);
    }
}

void ZELProjectTreeViewer::ayncNodeNameToWidget(const ProjectTreeNodeInfo& info)
{
    // The topology and the fault list answer only requests that carry their
    // controller's name.
    if ((info.nodeType == NetworkConfigNode || info.nodeType == FaultListNode) && info.bindWidget
        && info.bindWidget->metaObject()->indexOfMethod("setDeviceName(QString)") >= 0)
        QMetaObject::invokeMethod(info.bindWidget, "setDeviceName", Qt::DirectConnection,
                                  Q_ARG(QString, info.deviceName));
    if (info.nodeType != DeviceNode)
        return;
    if (nodeInfo(m_currentDeviceItem).nodeName.compare(info.nodeName, Qt::CaseInsensitive) == 0)
        QSingleton<DebugManager>::getInstance()->setCurDeviceName(info.nodeName.toStdString());
    QString name = info.nodeName;
    emit updateDeviceNameToVarManage(name);
}

} // namespace ZELStudio
