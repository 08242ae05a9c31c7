// Opening nodes, the build hand-off (IEC text per device and the debug
// information it registers), the current device, adding and changing
// devices, clearing build folders and opening the project folder.

#include "zelprojecttreeviewer.h"

#include "devicefactory.h"

#include "base/haldenuimanager.h"
#include "base/zelconfig.h"
#include "code/ieccodemanager.h"
#include "configuration.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "debugsolution.h"
#include "deviceconfigurationviewer.h"
#include "hardwareconfiguration.h"
#include "helpers/fileHelpers.h"
#include "libmanagerviewer.h"
#include "log/log.h"
#include "pou.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace ZELStudio {

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

DebugManager* debugManager()
{
    return QSingleton<DebugManager>::getInstance();
}

IECCodeManager* codeManager()
{
    return QSingleton<IECCodeManager>::getInstance();
}

bool isOnline()
{
    const auto* machine = ZELDebugger::StateMachine::sm_pInstance;
    return machine && machine->getCurrentState() == ZELDebugger::StateMachine::Online;
}

const QString kMotionControl = QStringLiteral("Motion Control");

} // namespace

// ---- opening ------------------------------------------------------------------

void ZELProjectTreeViewer::treeItemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!item || item->data(0, ProtectionRole).toBool())
        return;
    // What the user may not see is not opened for whoever asks either
    // (search, cross references, compiler messages): objects below an
    // inhibited path, and the hidden calls of protected tasks or of
    // inhibited POUs.
    for (QTreeWidgetItem* at = item; at; at = at->parent()) {
        if (isInhibitedItem(at))
            return;
    }
    ProjectTreeNodeInfo info = nodeInfo(item);
    if (info.nodeType == PouInstanceNode && item->isHidden())
        return;
    switch (info.nodeType) {
    case DeviceFunctionGroupNode:
        item->setExpanded(!item->isExpanded());
        return;
    case VarManageNode:
    case RectificationNode:
        return;
    case PouInstanceNode: {
        const QString pouName = info.nodeName.section(QLatin1Char('('), 0, 0);
        for (QTreeWidgetItem* pou : getPous(item)) {
            const ProjectTreeNodeInfo pouInfo = nodeInfo(pou);
            if (pouInfo.nodeName.compare(pouName, Qt::CaseInsensitive) == 0) {
                if (isInhibitedItem(pou))
                    return;
                info.bindWidget = pouInfo.bindWidget;
                break;
            }
        }
        break;
    }
    case BusProtocolNode:
    case ExpansionBusNode:
        info.nodeName = item->text(0).section(QLatin1Char('('), 0, 0);
        break;
    case PouNode:
        if (openOnlineFunctionBlock(item, info))
            return;
        break;
    default:
        break;
    }
    if (!info.bindWidget)
        return;

    emit projectTreeItemDoubleClicked(info);
    const bool fromWindow = sender() && sender() != this && sender()->inherits("ZELStudio::ZelStudioDockViewer");
    if (!fromWindow)
        emit projectTreeItemDoubleClicked(info, item);

    switch (info.nodeType) {
    case TaskNode:
        emit initCompleterModel();
        emit showLibManageItem(true, 1);
        break;
    case PouInstanceNode:
    case PouNode:
        emit initCompleterModel();
        emit showLibManageItem(true, pouLanguage(info.deviceName, info.nodeName.section(QLatin1Char('('), 0, 0)));
        break;
    case TransitionNode:
    case ActionNode: {
        const QString chart = getTreeItemBindName(item->parent() ? item->parent()->parent() : nullptr);
        const auto extra = store()->getExtraPou(info.deviceName, chart, info.nodeName);
        emit showLibManageItem(true, extra ? extra->language : 1);
        break;
    }
    case DeviceConfigNode:
        emit changeSelectDevice(info.deviceName, info.deviceName);
        break;
    default:
        break;
    }
    if (isTreeChildNode(m_projectItem, item)) {
        setCurrentItem(item);
        m_openedCurrent = item;
    }
    ZELLogger::writeLogInfo(0, QStringLiteral("ZELProjectTreeViewer::treeItemDoubleClicked, nodeName:%1").arg(info.nodeName),
                            false);
}

// While online on the current device, a function block opens on one of its
// instances: asked for when the tree itself was double-clicked.
bool ZELProjectTreeViewer::openOnlineFunctionBlock(QTreeWidgetItem* item, ProjectTreeNodeInfo& info)
{
    if (!isOnline()
        || info.deviceName.compare(QString::fromStdString(debugManager()->getCurDeviceName()), Qt::CaseInsensitive) != 0
        || !store()->isFunctionBlockTypeByPou(info.deviceName, info.nodeName))
        return false;
    const QSet<QString> uses =
        debugManager()->getDebugModule()->getFunctionBlockUseInfo(info.deviceName, info.nodeName.toUpper());
    if (uses.isEmpty())
        return false;
    const int language = pouLanguage(info.deviceName, info.nodeName);
    if (qobject_cast<ZELProjectTreeViewer*>(sender())) {
        QStringList instances = uses.values();
        instances.sort();
        QString chosen;
        if (chooseFunctionBlockInstance && chooseFunctionBlockInstance(window(), info.nodeName, instances, chosen)) {
            info.nodeName = chosen.toUpper();
            emit projectTreeItemDoubleClicked(info, item);
        }
    }
    emit projectTreeItemDoubleClicked(info);
    emit initCompleterModel();
    emit showLibManageItem(true, language);
    setCurrentItem(item);
    return true;
}

void ZELProjectTreeViewer::handleBreakShow(const QString& instPouName)
{
    QTreeWidgetItem* tasks = getTaskManageNode(m_currentDeviceItem);
    if (!tasks)
        return;
    for (int t = 0; t < tasks->childCount(); ++t) {
        QTreeWidgetItem* task = tasks->child(t);
        for (int c = 0; c < task->childCount(); ++c) {
            QTreeWidgetItem* call = task->child(c);
            if (call->text(0) == instPouName) {
                clearSelection();
                setCurrentItem(call);
                scrollToItem(call);
                treeItemDoubleClicked(call, 0);
                return;
            }
        }
    }
}

void ZELProjectTreeViewer::showErrors(const QString& errorText)
{
    QTreeWidgetItem* item = m_generationWarnings.value(errorText);
    if (!item)
        return;
    clearSelection();
    setCurrentItem(item);
    scrollToItem(item);
    treeItemDoubleClicked(item, 0);
}

void ZELProjectTreeViewer::selectCurrentDeviceNode(QString deviceName)
{
    QTreeWidgetItem* device = getDeviceNode(deviceName);
    if (device && currentItem() != device)
        setCurrentItem(device);
}

// ---- building -------------------------------------------------------------------

bool ZELProjectTreeViewer::ensureCurrentDevice()
{
    if (!m_projectItem)
        return false;
    if (m_currentDeviceItem && m_currentDeviceItem->parent() == m_projectItem)
        return true;
    if (m_projectItem->childCount() == 0)
        return false;
    m_currentDeviceItem = m_projectItem->child(0);
    debugManager()->setCurDeviceName(getTreeItemBindName(m_currentDeviceItem).toStdString());
    return true;
}

void ZELProjectTreeViewer::compileProject(bool allDevices, bool quiet)
{
    if (!m_projectItem)
        return;
    emit updateUserDIYlibItemTreeSignal();
    codeManager()->clearData();
    forgetLastBuild(allDevices);
    ProjectBuildMaps maps;
    if (allDevices)
        compileAllDevice(maps, quiet);
    else
        compileCurDevice(maps, quiet);
    registerDebugSolutions(maps);
}

void ZELProjectTreeViewer::forgetLastBuild(bool allDevices)
{
    // The build registers the instances it finds afresh: what the last one
    // registered may name editors deleted since, and its online views show
    // the program as it was.
    ZELDebugger::DebugModule* module = debugManager()->getDebugModule();
    if (!module || !ensureCurrentDevice())
        return;
    QList<QTreeWidgetItem*> devices;
    if (allDevices) {
        module->clearBaseViewMap();
        module->clearDebugViewMap();
        module->clearTaskIdAndNameInfo();
        module->clearTaskWatchDogInfo();
        for (int i = 0; i < m_projectItem->childCount(); ++i)
            devices.append(m_projectItem->child(i));
    } else {
        devices.append(m_currentDeviceItem);
    }
    for (QTreeWidgetItem* device : devices) {
        const QString name = nodeInfo(device).nodeName;
        if (!allDevices) {
            module->removeFromBaseViewMap(name);
            module->removeFromDebugViewMap(name);
            module->removeTaskIdAndNameInfo(name);
            module->removeTaskWatchDogInfo(name);
        }
        module->clearVarPreparedValue(name);
    }
}

void ZELProjectTreeViewer::compileCurDevice(ProjectBuildMaps& maps, bool quiet)
{
    buildDevices(false, maps, quiet);
}

void ZELProjectTreeViewer::compileAllDevice(ProjectBuildMaps& maps, bool quiet)
{
    buildDevices(true, maps, quiet);
}

void ZELProjectTreeViewer::buildDevices(bool allDevices, ProjectBuildMaps& maps, bool quiet)
{
    if (!ensureCurrentDevice())
        return;
    updateTaskInstanceName();
    if (!quiet)
        emit printInfoSignals(tr("Generate IEC61131-3 text code..."));
    QList<QTreeWidgetItem*> devices;
    if (allDevices) {
        for (int i = 0; i < m_projectItem->childCount(); ++i)
            devices.append(m_projectItem->child(i));
    } else {
        devices.append(m_currentDeviceItem);
    }
    for (QTreeWidgetItem* device : devices) {
        QString name = getTreeItemBindName(device);
        // Drives and other devices run no IEC program: nothing of theirs
        // goes to the IEC compiler.
        if (!runsIecProgram(name))
            continue;
        const std::string key = name.toStdString();
        GeneratedProgram program;
        generateIECCode(device, program, quiet);
        maps.lineMaps[key] = program.lineMap;
        maps.breakpoints[name] = program.breakpoints;
        if (!program.variables.empty())
            maps.variables[key] = program.variables;
        maps.iecToOrigin[key] = program.iecToOrigin;
        maps.iecToPouVar[key] = program.iecToPouVar;
        maps.iecToPouVarEditor[key] = program.iecToPouVarEditor;
        codeManager()->saveIECCode(name, program.code, QVector<QString>{QStringLiteral("resource1")});
        emit updateIECCodeItem(name);
        checkConfigurationIOAddress(name);
    }
}

bool ZELProjectTreeViewer::runsIecProgram(const QString& deviceName) const
{
    const auto description = store()->getMainConfiguration(deviceName);
    if (!description)
        return false;
    const int type = description->device.identification.type.toInt();
    return DeviceFactory::isPLCType(type) || DeviceFactory::isMotionControlType(type);
}

QString ZELProjectTreeViewer::programFileName(const QString& deviceClass, int tiSetting)
{
    if (tiSetting == 1)
        return QStringLiteral("/task.out");
    if (deviceClass.compare(QLatin1String("plc"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("/task.elf");
    if (deviceClass.compare(kMotionControl, Qt::CaseInsensitive) == 0)
        return QStringLiteral("/plc_app.so");
    return QString();
}

void ZELProjectTreeViewer::registerDebugSolutions(const ProjectBuildMaps& maps)
{
    // A device whose code could not be written this run has nothing the
    // debugger could match: it keeps no solution rather than an old one.
    QSet<QString> unsaved;
    for (const IecFile& file : codeManager()->getIecFile()) {
        if (!file.saveError.isEmpty())
            unsaved.insert(file.deviceName);
    }
    const int ti = ZELConfig::getConfigData(QStringLiteral("compileParameter/ti")).toInt();
    for (const auto& entry : maps.lineMaps) {
        const std::string& key = entry.first;
        const QString device = QString::fromStdString(key);
        if (unsaved.contains(device)) {
            debugManager()->removeDebugSolution(key);
            continue;
        }
        auto solution = std::make_shared<DebugSolution>();
        solution->setLineMap(entry.second);
        const auto vars = maps.variables.find(key);
        solution->setVarMap(vars == maps.variables.end() ? VarMap() : vars->second);
        const auto origin = maps.iecToOrigin.find(key);
        if (origin != maps.iecToOrigin.end())
            solution->setIecToOrigin(origin->second);
        const auto pouVar = maps.iecToPouVar.find(key);
        if (pouVar != maps.iecToPouVar.end())
            solution->setIecToPouVar(pouVar->second);
        const auto pouVarEditor = maps.iecToPouVarEditor.find(key);
        if (pouVarEditor != maps.iecToPouVarEditor.end())
            solution->setIecToPouVarEditor(pouVarEditor->second);

        const QString buildPath = codeManager()->getBuildPath(device);
        const auto description = store()->getMainConfiguration(device);
        const QString deviceClass = description ? description->deviceCategory : QString();
        const QString program = description ? programFileName(deviceClass, ti) : QString();
        if (!program.isEmpty())
            solution->setElfFile((buildPath + program).toStdString());
        solution->setIecToCFile((buildPath + QStringLiteral("/iectoc.txt")).toStdString());
        // Only the motion controller's compiler writes the offsets file.
        if (deviceClass.compare(kMotionControl, Qt::CaseInsensitive) == 0)
            solution->setVarOffsetFile((buildPath + QStringLiteral("/varoffset.txt")).toStdString());
        solution->setDeviceName(key);
        const auto breakpoints = maps.breakpoints.value(device);
        for (const auto& pou : breakpoints) {
            for (const auto& line : pou.second) {
                if (line.second != 1)
                    continue;
                BreakPointInfo none;
                solution->setBreakPoint(pou.first.toStdString(), static_cast<unsigned int>(line.first), none);
            }
        }
        debugManager()->addOneDebugSolution(key, solution);
    }
}

bool ZELProjectTreeViewer::deleteDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path))
        return true;
    // Only a build folder that really lies inside the project folder is
    // removed: a link must not lead the removal elsewhere.
    const QString project = QDir(store()->getProjectDirectoryPath()).canonicalPath();
    const QString target = QDir(path).canonicalPath();
    if (project.isEmpty() || target.isEmpty() || !target.startsWith(project + QLatin1Char('/'))) {
        ZELLogger::writeLogInfo(1, QStringLiteral("deleteDir refused outside the project: %1").arg(path), false);
        return false;
    }
    return DeleteDir(path);
}

void ZELProjectTreeViewer::clearCurrentCompileFile()
{
    if (!m_currentDeviceItem)
        return;
    const QString path = codeManager()->getBuildPath(getTreeItemBindName(m_currentDeviceItem));
    if (!path.isEmpty() && deleteDir(path)) {
        emit clearInfoSignals();
        emit printInfoSignals(tr("Emptying completed"));
    }
}

void ZELProjectTreeViewer::clearAllCompileFile()
{
    if (!m_projectItem)
        return;
    for (int i = 0; i < m_projectItem->childCount(); ++i) {
        const QString path = codeManager()->getBuildPath(getTreeItemBindName(m_projectItem->child(i)));
        if (!path.isEmpty() && deleteDir(path)) {
            emit clearInfoSignals();
            emit printInfoSignals(tr("Emptying completed"));
        }
    }
}

void ZELProjectTreeViewer::LookIecCode()
{
    if (!ensureCurrentDevice())
        return;
    QString name = getTreeItemBindName(m_currentDeviceItem);
    QString code = codeManager()->getIECCode(name);
    emit showIECCodeItem(name, code);
}

void ZELProjectTreeViewer::openProjectDirectory()
{
    const QString path = m_nodeManager.getProjectDirectoryPath();
    if (openUrl)
        openUrl(QUrl::fromLocalFile(path));
    ZELLogger::writeLogInfo(0, QStringLiteral("openProjectDirectory(%1)").arg(path), false);
}

DeviceConfigurationViewer* ZELProjectTreeViewer::getDeviceConfigurationViewer(const QString& deviceName) const
{
    if (deviceName.isEmpty())
        return nullptr;
    if (m_projectItem) {
        for (int i = 0; i < m_projectItem->childCount(); ++i) {
            const ProjectTreeNodeInfo info = nodeInfo(m_projectItem->child(i));
            if (info.nodeType != DeviceNode || info.nodeName.compare(deviceName, Qt::CaseInsensitive) != 0)
                continue;
            if (auto* viewer = qobject_cast<DeviceConfigurationViewer*>(info.bindWidget))
                return viewer;
        }
    }
    qWarning() << "DeviceConfigurationViewer not found for device:" << deviceName;
    return nullptr;
}

void ZELProjectTreeViewer::enterDebugMode()
{
    if (!m_currentDeviceItem)
        return;
    if (!m_deviceBackgroundSaved) {
        m_savedDeviceBackground = m_currentDeviceItem->background(0);
        m_deviceBackgroundSaved = true;
    }
    const QString colour =
        HaldenUIManager::instance()->getColorValue(QStringLiteral("PROJECT_TREE_DEVICE_DEBUG_BKGROUND"));
    m_currentDeviceItem->setBackground(0, QBrush(QColor(colour)));
}

// ---- the current device ---------------------------------------------------

void ZELProjectTreeViewer::setCurrentDevice()
{
    QTreeWidgetItem* target = getNodeByNodeRecursion(currentItem(), DeviceNode);
    if (!target || target == m_currentDeviceItem)
        return;
    const QString oldName = QString::fromStdString(debugManager()->getCurDeviceName());
    if (isOnline()
        && !(askYesNo && askYesNo(this, tr("Warning"),
                                  tr("[%1] is online debugging，do you want to continue switching debugging device?")
                                      .arg(oldName))))
        return;
    unlinkDevice(oldName);
    setDeviceBold(m_currentDeviceItem, false);
    setDeviceBold(target, true);
    m_currentDeviceItem = target;
    const std::string name = getTreeItemBindName(target).toStdString();
    debugManager()->setCurDeviceName(name);
    linkDevice(QString::fromStdString(name));
    auto solution = debugManager()->getDebugSolution(name);
    if (!solution || !solution->getIsInit()) {
        compileProject(false, true);
        // The build may have registered nothing (code not written).
        if (auto built = debugManager()->getDebugSolution(name))
            built->init();
        createFunctionBlockInstaceView();
        captureMonitorVarPos();
        compileOPCUA(false);
    }
    emit updateCompileQuestionNumInfoSignal();
    emit updateDeviceState();
    ZELLogger::writeLogInfo(0, QStringLiteral("setCurrentDevice(%1)").arg(QString::fromStdString(name)), false);
}

void ZELProjectTreeViewer::addDevice()
{
    if (!m_projectItem)
        return;
    QTreeWidgetItem* parent = m_projectItem;
    DeviceChoice choice;
    choice.usedNames = getNamesForSameLevelNodes(m_projectItem, DeviceNode);
    choice.candidates = m_validDevices;
    if (!addDeviceDialog || !addDeviceDialog(this, choice))
        return;
    const QString name = choice.deviceName;
    auto finish = [&] { ZELLogger::writeLogInfo(0, QStringLiteral("addDevice(%1)").arg(name), false); };
    if (choice.modelKey.isEmpty())
        return finish();
    auto configuration = std::make_shared<Configuration>();
    configuration->name = name;
    if (!m_nodeManager.addDevice(configuration))
        return finish();
    if (!m_validDevices.contains(choice.modelKey)) {
        m_nodeManager.deleteDevice(name);
        return finish();
    }
    configuration->hardwareConfiguration =
        std::make_shared<HardwareConfiguration>(*m_validDevices.value(choice.modelKey));
    store()->addLibraryInfos(name, configuration->hardwareConfiguration);
    if (m_libView)
        m_libView->addLibInfo();
    QTreeWidgetItem* item = initDeviceNode(parent, configuration);
    setCurrentItem(item);
    checkMCDeviceEtherCATConfig(name);
    setCurrentItem(item);
    expandNode(item, true);
    if (parent->childCount() == 1)
        setCurrentDevice();
    finish();
}

void ZELProjectTreeViewer::changeDevice()
{
    QTreeWidgetItem* device = getNodeByNodeRecursion(currentItem(), DeviceNode);
    if (!device)
        return;
    const QString name = getTreeItemBindName(device);
    const auto configuration = m_nodeManager.getDevice(name);
    if (!configuration)
        return;
    if (device->data(0, ProtectionRole).toBool()) {
        if (showCritical)
            showCritical(this, tr("Current device is encrypted, cannot be changed."));
        return;
    }
    DeviceChoice choice;
    choice.candidates = m_validDevices;
    choice.presetName = name;
    choice.nameEditable = false;
    choice.title = tr("Change device");
    if (!addDeviceDialog || !addDeviceDialog(this, choice))
        return;
    const auto chosen = m_validDevices.value(choice.modelKey);
    if (!chosen || !configuration->hardwareConfiguration)
        return;
    if (configuration->hardwareConfiguration->device.info.name.compare(chosen->device.info.name, Qt::CaseInsensitive)
        == 0)
        return;
    if (!(askYesNo
          && askYesNo(this, tr("Warning"),
                      tr("Changing the device will result in loss of configuration information. Do you want to "
                         "continue?"))))
        return;
    store()->deleteAllConfigurationInformation(name);
    const QString deviceClass = chosen->deviceCategory;
    if (deviceClass.compare(QLatin1String("plc"), Qt::CaseInsensitive) != 0
        && deviceClass.compare(kMotionControl, Qt::CaseInsensitive) != 0)
        store()->deleteAllProgramInformation(name);
    configuration->hardwareConfiguration = std::make_shared<HardwareConfiguration>(*chosen);
    store()->addLibraryInfos(name, configuration->hardwareConfiguration);
    store()->saveProject();
    initProjectTree(store()->getProjectNode());
    emit updateDeviceState();
    ZELLogger::writeLogInfo(0, QStringLiteral("changeDevice, deviceName:%1 , type:%2)").arg(name, choice.modelKey),
                            false);
}

} // namespace ZELStudio
