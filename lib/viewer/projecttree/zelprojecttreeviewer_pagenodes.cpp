// The nodes of a device that open a commissioning, diagnostics or
// application page: the hidden hardware configuration, the converter's
// communication settings, quick-setup wizard, application setup and loop
// control, the drive's trace and parameter table, the second servo
// family's pages, a PLC's online diagnostics and its HMI designer; and the
// slots that open such a node on request of other views.

#include "zelprojecttreeviewer.h"

#include "base/globalsignalmanager.h"
#include "devicefunctionbase.h"
#include "devicepagefactories.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "projecttreeshared.h"
#include "store/zelparsermanager.h"

#include <QMetaMethod>

namespace ZELStudio {

using ProjectTreeShared::store;

namespace {

const char* const kInstructionIcon = ":/resource/images/MenuBar/instruction_manual.png";
const char* const kModuleIcon = ":/resource/images/ProjectTree/module_configuration.png";
const char* const kLoopIcon = ":/resource/images/Configuration.png";
const char* const kDiagnosticsIcon = ":/resource/images/ProjectTree/OnlineDiagnostics/cycletime_plot.png";

bool hasMethod(const QObject* object, const char* signature)
{
    return object && object->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature)) >= 0;
}

} // namespace

// The pages come from their areas, which may not offer every signal the
// tree listens to: a connection is made only where both ends exist.
void ZELProjectTreeViewer::connectPageByName(QObject* sender, const char* signal, QObject* receiver,
                                             const char* method)
{
    if (!sender || !receiver || !hasMethod(sender, signal + 1) || !hasMethod(receiver, method + 1))
        return;
    connect(sender, signal, receiver, method);
}

QString ZELProjectTreeViewer::pageDeviceName(QTreeWidgetItem* parent) const
{
    const ProjectTreeNodeInfo info = nodeInfo(parent);
    if (info.nodeType == DeviceNode)
        return info.nodeName;
    QTreeWidgetItem* device = getNodeByNodeRecursion(parent, int(DeviceNode));
    return device ? nodeInfo(device).nodeName : info.deviceName;
}

QTreeWidgetItem* ZELProjectTreeViewer::addPageNode(QTreeWidgetItem* parent, int kind, const QString& text,
                                                   const QString& recordName, const char* icon, QWidget* page)
{
    QTreeWidgetItem* item = newItem(parent, text, QString::fromLatin1(icon));
    setDataByTreeWidgetItem(item, kind, recordName, page);
    hideIfInhibited(item);
    return item;
}

QTreeWidgetItem* ZELProjectTreeViewer::addTreePageNode(QTreeWidgetItem* parent, int kind, const QString& text,
                                                       const char* icon)
{
    QWidget* page = DevicePageFactories::treePage ? DevicePageFactories::treePage(this, pageDeviceName(parent), kind)
                                                  : nullptr;
    return addPageNode(parent, kind, text, text, icon, page);
}

void ZELProjectTreeViewer::initDeviceManageNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    if (!device)
        return;
    QTreeWidgetItem* item = addTreePageNode(device, HardwareConfigNode, tr("Hardware configuration"),
                                            ":/resource/images/ProjectTree/pou.png");
    item->setHidden(true);
}

void ZELProjectTreeViewer::initCommunicationNode(QTreeWidgetItem* device, QWidget* container)
{
    if (!device)
        return;
    // The device node's own pages: opening either node shows the same.
    addPageNode(device, CommunicationSettingsNode, tr("Communication settings"), tr("Communication settings"),
                kInstructionIcon, container);
}

void ZELProjectTreeViewer::initWizardNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    if (!device)
        return;
    const QString deviceName = pageDeviceName(device);
    QTreeWidgetItem* item = addTreePageNode(device, ConfigurationWizardNode, tr("Configuration Wizard"),
                                            kInstructionIcon);
    QWidget* wizard = nodeInfo(item).bindWidget;
    if (!wizard)
        return;
    m_wizardDocks.insert(deviceName, wizard);
    connectPageByName(wizard, SIGNAL(closeWizard(QString)), this, SLOT(onCloseWizard(QString)));
    const auto main = store()->getMainConfiguration(deviceName);
    if (main && hasMethod(wizard, "setGroupsVect(QVector<ZELStudio::EnumValueDesc>)")) {
        const QVector<EnumValueDesc> groups = store()->getEnumBaseProp(main, QStringLiteral("WizardStep"));
        QMetaObject::invokeMethod(wizard, "setGroupsVect", Qt::DirectConnection,
                                  Q_ARG(QVector<ZELStudio::EnumValueDesc>, groups));
    }
}

QWidget* ZELProjectTreeViewer::initDriveFunctionPageNode(QTreeWidgetItem* parent, int kind,
                                                         std::shared_ptr<HardwareConfiguration> main,
                                                         const char* icon)
{
    if (!parent || !DevicePageFactories::drivePage)
        return nullptr;
    QWidget* page = DevicePageFactories::drivePage(this, pageDeviceName(parent), kind, main);
    if (!page)
        return nullptr;
    if (kind == OscilloscopeNode && hasMethod(page, "setLibManagerViewer(QWidget*)"))
        QMetaObject::invokeMethod(page, "setLibManagerViewer", Qt::DirectConnection,
                                  Q_ARG(QWidget*, reinterpret_cast<QWidget*>(m_libView)));
    auto* function = dynamic_cast<DeviceFunctionBase*>(page);
    // A page without the drive-function part has nothing that places it.
    if (!function || !function->isTreeNodeIsShow())
        return page;
    QTreeWidgetItem* item =
        addPageNode(parent, kind, function->getTreeNodeShowText(), function->getTreeNodeShowText(), icon, page);
    function->setProjectTreeItem(item);
    return page;
}

QWidget* ZELProjectTreeViewer::initDSONode(QTreeWidgetItem* device, std::shared_ptr<HardwareConfiguration> main)
{
    return initDriveFunctionPageNode(device, OscilloscopeNode, main, ":/resource/images/ProjectTree/oscillograph.png");
}

QWidget* ZELProjectTreeViewer::initParameterTableNode(QTreeWidgetItem* device,
                                                      std::shared_ptr<HardwareConfiguration> main)
{
    return initDriveFunctionPageNode(device, ParameterTableNode, main, ":/resource/images/ProjectTree/pou.png");
}

void ZELProjectTreeViewer::initApplicationSetup(QTreeWidgetItem* device)
{
    if (!device)
        return;
    QTreeWidgetItem* setup = addPageNode(device, ApplicationSetupNode, tr("Application setup"),
                                         tr("Application setup"), kInstructionIcon, nullptr);
    m_prePositionItem = addTreePageNode(setup, PositionPreConfigNode, tr("Position pre configuration"), kModuleIcon);
    m_tensionPreConfItem = addTreePageNode(setup, TensionPreConfigNode, tr("Tension pre configuration"), kModuleIcon);
    m_tensionTaperItem =
        addTreePageNode(setup, TensionTaperConfigNode, tr("Tension taper configuration"), kModuleIcon);
}

void ZELProjectTreeViewer::initLoopControlNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    if (!device)
        return;
    // A converter's loop pages open its application setup pages, which
    // come right before them.
    initApplicationSetup(device);
    QTreeWidgetItem* loops = addPageNode(device, LoopControlNode, tr("Loop Control"), tr("Loop Control"),
                                         ":/resource/images/add_divergence.png", nullptr);
    addTreePageNode(loops, SpeedLoopControlNode, tr("Speed Loop Control"), kLoopIcon);
    addTreePageNode(loops, CurrentLoopControlNode, tr("Current Loop Control"), kLoopIcon);
    QWidget* position =
        nodeInfo(addTreePageNode(loops, PositionLoopControlNode, tr("Position Loop Control"), kLoopIcon)).bindWidget;
    QWidget* tension =
        nodeInfo(addTreePageNode(loops, TensionLoopControlNode, tr("Tension Loop Control"), kLoopIcon)).bindWidget;
    connectPageByName(position, SIGNAL(openPrePositionSig()), this, SLOT(onOpenPrePositionItem()));
    connectPageByName(tension, SIGNAL(openTensionTaperSig()), this, SLOT(onOpenTensionTaperItem()));
    connectPageByName(tension, SIGNAL(openTensionPreConfSig()), this, SLOT(onOpenTensionPreConfSig()));
}

void ZELProjectTreeViewer::initServoFamilyPageNode(QTreeWidgetItem* device, int kind, const QString& text,
                                                   const char* icon)
{
    if (!device || !DevicePageFactories::drivePage)
        return;
    const QString deviceName = pageDeviceName(device);
    QWidget* page = DevicePageFactories::drivePage(this, deviceName, kind, store()->getMainConfiguration(deviceName));
    if (page)
        addPageNode(device, kind, text, text, icon, page);
}

void ZELProjectTreeViewer::initInstallationWizardNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    initServoFamilyPageNode(device, InstallationWizardNode, tr("Installation wizard"),
                            ":/resource/images/ProjectTree/installation_wizard.png");
}

void ZELProjectTreeViewer::initMechanicalCharacteristicsAnalysisNode(QTreeWidgetItem* device,
                                                                     std::shared_ptr<Configuration>)
{
    initServoFamilyPageNode(device, MechanicalAnalysisNode, tr("Mechanical characteristic analysis"),
                            ":/resource/images/ProjectTree/mechanical_characterization.png");
}

void ZELProjectTreeViewer::initSpeedLoopNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    initServoFamilyPageNode(device, VelocityLoopNode, tr("Velocity Loop"),
                            ":/resource/images/ProjectTree/speed_ring.png");
}

void ZELProjectTreeViewer::initPositionLoopNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    // "Postion" is how the node has always been named.
    initServoFamilyPageNode(device, PositionLoopNode, tr("Postion Loop"),
                            ":/resource/images/ProjectTree/position_ring.png");
}

void ZELProjectTreeViewer::initJogNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    initServoFamilyPageNode(device, JogNode, tr("JOG"), ":/resource/images/ProjectTree/pou.png");
}

void ZELProjectTreeViewer::initDiagnoseNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    if (!device)
        return;
    QTreeWidgetItem* folder =
        addPageNode(device, OnlineDiagnosticsNode, tr("Online & Diagnostics"), tr("Online & Diagnostics"),
                    ":/resource/images/ProjectTree/OnlineDiagnostics/online_diagnostic.png", nullptr);
    addTreePageNode(folder, FaultListNode, tr("Fault List"), kDiagnosticsIcon);
    addTreePageNode(folder, DiagnosisBufferNode, tr("Diagnosis Buffer"),
                    ":/resource/images/ProjectTree/OnlineDiagnostics/diagnostics_buffer.png");
    QWidget* memory = nodeInfo(addTreePageNode(folder, MemoryNode, tr("Memory"),
                                               ":/resource/images/ProjectTree/OnlineDiagnostics/memory.png"))
                          .bindWidget;
    if (memory)
        connect(this, &ZELProjectTreeViewer::updateDiagnoseInfo, memory, qOverload<>(&QWidget::update));
    QTreeWidgetItem* plot = addPageNode(folder, CycleTimePlotNode, tr("CycleTime Plot"), tr("CycleTime Plot"),
                                        kDiagnosticsIcon, nullptr);
    plot->setHidden(true);
    QWidget* monitor = DevicePageFactories::treePage
                           ? DevicePageFactories::treePage(this, pageDeviceName(device), TaskMonitorNode)
                           : nullptr;
    addPageNode(folder, TaskMonitorNode, tr("Task Run Cycle"), QStringLiteral("Task Monitor"), kDiagnosticsIcon,
                monitor);
}

void ZELProjectTreeViewer::initHMIViewNode(QTreeWidgetItem* device, std::shared_ptr<Configuration>)
{
    if (!device)
        return;
    QWidget* designer = nodeInfo(addTreePageNode(device, VisualizationNode, tr("Visualization"),
                                                 ":/resource/images/ProjectTree/visualization.png"))
                            .bindWidget;
    connectPageByName(this, SIGNAL(pouVariablesChangedSignal(QString, QString, QString, bool)), designer,
                      SLOT(pouVariablesChangedSlot(QString, QString, QString, bool)));
}

void ZELProjectTreeViewer::forgetPageNode(QTreeWidgetItem* item)
{
    // Requests of a loop page must never open a node that is gone.
    if (item == m_prePositionItem)
        m_prePositionItem = nullptr;
    if (item == m_tensionPreConfItem)
        m_tensionPreConfItem = nullptr;
    if (item == m_tensionTaperItem)
        m_tensionTaperItem = nullptr;
}

void ZELProjectTreeViewer::onCloseWizard(QString deviceName)
{
    // The map holds guarded pointers: a wizard deleted with its node is
    // not handed out.
    const QPointer<QWidget> wizard = m_wizardDocks.value(deviceName);
    if (wizard)
        emit closeWizardDock(wizard.data());
}

void ZELProjectTreeViewer::onOpenPrePositionItem()
{
    if (m_prePositionItem)
        treeItemDoubleClicked(m_prePositionItem, 0);
}

void ZELProjectTreeViewer::onOpenTensionTaperItem()
{
    if (m_tensionTaperItem)
        treeItemDoubleClicked(m_tensionTaperItem, 0);
}

void ZELProjectTreeViewer::onOpenTensionPreConfSig()
{
    if (m_tensionPreConfItem)
        treeItemDoubleClicked(m_tensionPreConfItem, 0);
}

void ZELProjectTreeViewer::openFirstOfKind(const QString& deviceName, int kind)
{
    QList<QTreeWidgetItem*> found;
    getItemsByType(getDeviceNode(deviceName), kind, found);
    if (found.isEmpty())
        return;
    QTreeWidgetItem* item = found.first();
    treeItemDoubleClicked(item, 0);
    setCurrentItem(item);
}

void ZELProjectTreeViewer::jumpToPageSlot(const QString& deviceName, int pageType)
{
    openFirstOfKind(deviceName, pageType);
}

void ZELProjectTreeViewer::jumpBlackBoxAnalyzeSlot(const QString& deviceName)
{
    openFirstOfKind(deviceName, BlackBoxNode);
}

} // namespace ZELStudio
