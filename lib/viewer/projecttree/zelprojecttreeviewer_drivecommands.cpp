// The function items of a drive: one item per function its description
// shows, built through the function's own view getter, numbered by axis on
// multi-axis drives, with the load progress of the device and the stop
// signals that end running motion when the drive goes offline.

#include "zelprojecttreeviewer.h"

#include "axisfunctionview.h"
#include "baseblackboxfunctionview.h"
#include "basefaultmanagementfunctionview.h"
#include "baseiofunctionview.h"
#include "basejogfunctionview.h"
#include "basemechanicalcharacteristicsanalysisview.h"
#include "connector.h"
#include "devicefunctionbaseview.h"
#include "electroncogssettingview.h"
#include "expertmodefunctionview.h"
#include "frequencyoutsettingview.h"
#include "hardwareconfiguration.h"
#include "installwizardfunctionview.h"
#include "log/log.h"
#include "pulsecmdsettingview.h"
#include "stoppagemodeview.h"

namespace ZELStudio {

namespace {

// A function's view as the tree needs it: the page to bind and its
// function part.
struct FunctionView {
    QWidget* widget = nullptr;
    DeviceFunctionBase* function = nullptr;
};

using Getter = FunctionView (*)(const QString&, std::shared_ptr<HardwareConfiguration>, std::shared_ptr<Connector>,
                                QWidget*);

template <class View>
FunctionView viewOf(View* view)
{
    return FunctionView{view, view};
}

template <class View, View* (*Get)(const QString&, std::shared_ptr<HardwareConfiguration>, std::shared_ptr<Connector>,
                                   QWidget*)>
FunctionView get(const QString& device, std::shared_ptr<HardwareConfiguration> hw, std::shared_ptr<Connector> c,
                 QWidget* parent)
{
    return viewOf(Get(device, std::move(hw), std::move(c), parent));
}

// The functions whose view family is not built yet are made by the
// framework, under the row's kind, text and icon all the same.
FunctionView framework(const QString& device, std::shared_ptr<HardwareConfiguration> hw, std::shared_ptr<Connector> c,
                       QWidget* parent)
{
    return viewOf(DeviceFunctionBaseView::createFunctionView(device, std::move(hw), std::move(c), parent));
}

struct FunctionRow {
    int id;
    const char* text;
    int kind;
    const char* icon;
    Getter getter; // null: the tree builds the item itself
    bool passesAxisIndex;
};

// clang-format off
const FunctionRow kFunctionRows[] = {
    {60001, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing DSO node"), OscilloscopeNode, nullptr, nullptr, false},
    {60002, "Initializing parameters node", ParameterTableNode, nullptr, nullptr, false},
    {60003, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing Axis node"), AxisFunctionNode,
     ":/resource/images/ProjectTree/oscillograph.png",
     &get<BaseAxisFunctionView, &BaseAxisFunctionView::getAxisFunctionView>, true},
    {60004, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing Jog node"), JogNode,
     ":/resource/images/ProjectTree/visualization.png",
     &get<BaseJogFunctionView, &BaseJogFunctionView::getJogFunctionView>, true},
    {60005, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing BlackBox node"), BlackBoxNode,
     ":/resource/images/ProjectTree/set_current_device.png",
     &get<BaseBlackBoxFunctionView, &BaseBlackBoxFunctionView::getBlackBoxFunctionView>, true},
    {60006, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing rectification node"), RectificationNode,
     ":/resource/images/ProjectTree/oscillograph.png",
     &get<BaseRectificationFunctionView, &BaseRectificationFunctionView::getRectificationFunctionView>, true},
    {60007, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing I/O node"), DigitalIoNode,
     ":/resource/images/ProjectTree/OnlineDiagnostics/memory.png",
     &get<BaseIOFunctionView, &BaseIOFunctionView::getIOFunctionView>, true},
    {60008, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing Shutdown mode setting node"), StopModeNode,
     ":/resource/images/ProjectTree/method.png",
     &get<BaseStoppagemodeView, &BaseStoppagemodeView::getStoppagemodeView>, false},
    {60009, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing Frequency division output setting node"),
     FrequencyDivisionOutputNode, ":/resource/images/MenuBar/emulation.png",
     &get<BaseFrequencyOutSettingView, &BaseFrequencyOutSettingView::getFrequencyOutSettingView>, false},
    {60010, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing Pulse command node"), PulseCommandNode,
     ":/resource/images/MenuBar/device_list.png",
     &get<BasePulsecmdSettingView, &BasePulsecmdSettingView::getPulsecmdSettingView>, false},
    {60011, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing Electronic gear ratio node"),
     ElectronicGearNode, ":/resource/images/ProjectTree/DataType/data_type.png",
     &get<BaseElectroncogssettingview, &BaseElectroncogssettingview::getElectroncogssettingview>, false},
    {60015, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing expert mode node"), ExpertModeNode,
     ":/resource/images/ProjectTree/internet.png",
     &get<BaseExpertModeView, &BaseExpertModeView::getExpertModeFunctionView>, false},
    {60016, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing mechanical characteristic analysis"),
     MechanicalAnalysisFunctionNode, ":/resource/images/ProjectTree/mechanical_characterization.png",
     &get<BaseMechanicalCharacteristicsAnalysisView,
          &BaseMechanicalCharacteristicsAnalysisView::getMechanicalCharacteristicsAnalysisFunctionView>, false},
    {60017, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing configuration wizard"),
     InstallationWizardNode, ":/resource/images/ProjectTree/installation_wizard.png",
     &get<BaseInstallWizardFunctionView, &BaseInstallWizardFunctionView::getInstallWizardFunctionView>, false},
    {60018, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing fault management"), FaultManagementNode,
     ":/resource/images/ProjectTree/OnlineDiagnostics/diagnostics_buffer.png",
     &get<BaseFaultManagementFunctionView, &BaseFaultManagementFunctionView::getFaultManagementFunctionView>, false},
    {60019, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing parameter monitor"),
     ParameterMonitorNode, ":/resource/images/ProjectTree/var_config.png", &framework, false},
    {60020, QT_TRANSLATE_NOOP("ZELStudio::ZELProjectTreeViewer", "Initializing CAM"), CamSettingsNode,
     ":/resource/images/MenuBar/electronic_cam.png", &framework, false},
};
// clang-format on

const FunctionRow* functionRow(const QString& moduleType)
{
    bool ok = false;
    const int id = moduleType.toInt(&ok, 10);
    for (const FunctionRow& row : kFunctionRows) {
        if (ok && row.id == id)
            return &row;
    }
    return nullptr;
}

bool shown(const std::shared_ptr<Connector>& connector)
{
    return connector && connector->strexplicit.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

int ZELProjectTreeViewer::deviceFunctionNodeKind(int functionId)
{
    const FunctionRow* row = functionRow(QString::number(functionId));
    return row ? row->kind : DeviceFunctionNode;
}

void ZELProjectTreeViewer::sendLoadProgress(const QString& text)
{
    emit projectLoadProcessInfo(loadCurrentCount, loadTotalCount, m_loadPrefix + text);
    ++loadCurrentCount;
}

void ZELProjectTreeViewer::initTreeFunctionNode(QTreeWidgetItem* device, std::shared_ptr<HardwareConfiguration> main)
{
    QStringList path;
    buildFunctionNodes(device, std::move(main), path);
}

void ZELProjectTreeViewer::buildFunctionNodes(QTreeWidgetItem* parentItem,
                                              std::shared_ptr<HardwareConfiguration> configuration,
                                              QStringList& path)
{
    if (!parentItem || !configuration)
        return;
    const bool atDevice = nodeInfo(parentItem).nodeType == DeviceNode;
    QTreeWidgetItem* deviceItem = getNodeByNodeRecursion(parentItem, DeviceNode);
    const QString deviceName = getTreeItemBindName(deviceItem);
    if (atDevice) {
        loadTotalCount = 0;
        loadCurrentCount = 0;
        axisNodeCounter = 0;
        m_loadPrefix = QStringLiteral("[%1] ").arg(nodeInfo(parentItem).nodeName);
        for (const auto& connector : configuration->device.connectors)
            loadTotalCount += shown(connector) ? 1 : 0;
    }
    // A view may work on the configuration that is being walked (a jog
    // page works on its device's own description): its functions are the
    // ones being built, and walking them again would never end.
    const QString walking = QStringLiteral("@%1").arg(quintptr(configuration.get()));
    if (path.contains(walking))
        return;
    path.append(walking);
    const bool progress = atDevice && loadTotalCount > 0;
    for (const auto& connector : configuration->device.connectors) {
        if (!shown(connector))
            continue;
        // A function that lists itself, at any depth, would recurse without
        // end: it is left out.
        if (!atDevice && path.contains(connector->moduleType)) {
            ZELLogger::writeLogInfo(2,
                                    QStringLiteral("[%1] drive function %2 lists itself; left out")
                                        .arg(deviceName, connector->moduleType),
                                    false);
            continue;
        }
        QTreeWidgetItem* parent = atDevice ? ensureDeviceFunctionAttachParent(parentItem, connector->moduleType)
                                           : parentItem;
        if (!parent)
            parent = parentItem;
        const FunctionRow* row = functionRow(connector->moduleType);
        if (row && progress)
            sendLoadProgress(row->id == 60002 ? QString::fromLatin1(row->text) : tr(row->text));
        if (row && row->id == 60003)
            configuration->axisIndex = ++axisNodeCounter;
        else if (row && row->id == 60006)
            configuration->axisIndex = 0;

        FunctionView view;
        QTreeWidgetItem* item = nullptr;
        if (row && !row->getter) {
            QWidget* page = row->id == 60001 ? initDSONode(parent, configuration)
                                             : initParameterTableNode(parent, configuration);
            view = FunctionView{page, dynamic_cast<DeviceFunctionBase*>(page)};
        } else {
            view = row ? row->getter(deviceName, configuration, connector, this)
                       : framework(deviceName, configuration, connector, this);
            if (!view.function || !view.function->isTreeNodeIsShow()) {
                delete view.widget;
                continue;
            }
            const QString text = view.function->getTreeNodeShowText();
            if (!row) {
                if (progress)
                    sendLoadProgress(tr("Initialize") + QLatin1Char(' ') + text);
                auto* base = static_cast<DeviceFunctionBaseView*>(view.widget);
                if (connector->moduleType == QLatin1String("60022"))
                    connect(this, &ZELProjectTreeViewer::stopAutoTuneSig, base,
                            &DeviceFunctionBaseView::stopAutoTuneSlot);
                else if (connector->moduleType == QLatin1String("60035"))
                    connect(this, &ZELProjectTreeViewer::stopOscCollectSig, base,
                            &DeviceFunctionBaseView::stopAutoTuneSlot);
            } else if (row->id == 60016) {
                // The page keeps its stop slot to itself; it is reached by name.
                connect(this, SIGNAL(stopMechanicalCharacteristicsAnalysisSig(QString)), view.widget,
                        SLOT(stopMechanicalCharacteristicsAnalysisSlot(QString)));
            } else if (row->id == 60018) {
                connect(static_cast<BaseFaultManagementFunctionView*>(view.widget),
                        &BaseFaultManagementFunctionView::jumpBlackBoxAnalyzeSignal, this,
                        &ZELProjectTreeViewer::jumpBlackBoxAnalyzeSlot);
            }
            item = new QTreeWidgetItem(parent);
            item->setText(0, text);
            const QString icon = row ? QString::fromLatin1(row->icon) : view.function->getTreeNodeIcon();
            if (!icon.isEmpty())
                item->setIcon(0, treeIcon(icon));
            const bool axis = row && row->id == 60003;
            setDataByTreeWidgetItem(item, row ? row->kind : DeviceFunctionNode, text, axis ? nullptr : view.widget,
                                    deviceName);
            view.function->setProjectTreeItem(item);
            hideIfInhibited(item);
            if (row && row->passesAxisIndex) {
                if (const auto own = view.function->getHardwareConfiguration())
                    own->axisIndex = configuration->axisIndex;
            }
        }
        if (view.function && view.function->getProjectTreeItem()) {
            path.append(connector->moduleType);
            buildFunctionNodes(view.function->getProjectTreeItem(), view.function->getHardwareConfiguration(), path);
            path.removeLast();
        }
    }
    path.removeLast();
    if (!atDevice)
        return;
    finalizeDeviceFunctionGroupOrder(parentItem);
    if (loadTotalCount > 0)
        emit projectLoadProcessInfo(loadCurrentCount, loadTotalCount, m_loadPrefix + tr("Project loading completed"));
}

} // namespace ZELStudio
