// Project commands of the main window: new, open, save, save as, close,
// the save question, PLCopen exchange, libraries, accounts, the
// command-line build, and the description check of an opened project.

#include "zelstudiodockviewer.h"

#include "commands/abandonedimport.h"
#include "commands/projectexchange.h"
#include "widgets/menuactionmanager.h"
#include "seams/bottompanes.h"
#include "seams/statusbarwidgets.h"

#include "devicelinkerstatuswidget.h"
#include "deviceparametermonitorviewer.h"
#include "zelprojecttreeviewer.h"
#include "shellprompts.h"

#include "configtoollauncher.h"
#include "configuration.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"
#include "statemachine.h"
#include "store/projectlock.h"
#include "store/zelparsermanager.h"
#include "validationExpressions.h"
#include "widgetTitleBar.h"
#include "parser/xmlparser.h"

#include "base/qsingleton.h"
#include "base/zelconfig.h"
#include "log/log.h"
#include "paths/apppaths.h"

#include <QAction>
#include <QDir>
#include "log/worktimer.h"
#include <QFileInfo>
#include <QRegularExpressionValidator>
#include <QStatusBar>

namespace ZELStudio {

namespace ProjectExchange {
void reportMissing(const char* operation)
{
    ZELLogger::writeLogInfo(2, QStringLiteral("%1 is not available in this build").arg(QLatin1String(operation)), false);
}
} // namespace ProjectExchange

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

void runMachine(ZELDebugger::StateMachine::MachineEvent event)
{
    if (ZELDebugger::StateMachine::sm_pInstance)
        ZELDebugger::StateMachine::sm_pInstance->runMachine(event);
}

bool canMachineRun(ZELDebugger::StateMachine::MachineEvent event)
{
    return !ZELDebugger::StateMachine::sm_pInstance || ZELDebugger::StateMachine::sm_pInstance->canMachineRun(event);
}

// Puts the previously open project back, with its lock, after an open or
// import that was abandoned half-way.
void restorePrevious(const std::shared_ptr<PLCOPENProject>& previous, const QString& path, const QString& folder)
{
    ProjectLock abandoned = store()->takeLock();
    abandoned.release();
    if (previous && !path.isEmpty()) {
        ProjectLock lock;
        if (lock.acquire(path))
            store()->adoptLock(std::move(lock));
    }
    store()->setProjectInfo(previous, path, folder);
}

// The library panel records the project's libraries once the libraries
// area provides that step.
void invokeIfPresent(QObject* object, const char* method)
{
    if (object && object->metaObject()->indexOfMethod(QByteArray(method).append("()").constData()) >= 0)
        QMetaObject::invokeMethod(object, method);
}

WorkTimer& sharedTimer()
{
    static WorkTimer timer;
    return timer;
}

} // namespace

bool ZelStudioDockViewer::showSaveTips()
{
    QAction* save = action(MenuActionManager::SaveProject);
    if (!save || !save->isEnabled())
        return true;
    switch (m_prompts->askSaveChanges()) {
    case ShellPrompts::Yes:
        saveProject();
        return true;
    case ShellPrompts::No:
        return true;
    default:
        return false;
    }
}

void ZelStudioDockViewer::newProject()
{
    WorkTimer timer;
    timer.start();
    if (!showSaveTips())
        return;
    std::shared_ptr<PLCOPENProject> project;
    if (!m_studioManager.newProject(project, m_validDevices))
        return;
    releaseOnlineResource();
    clearCompileMsg();
    if (m_projectDock)
        m_projectDock->toggleView(true);
    m_systemDockManager->setDockRaise(SystemDockManagerViewer::CompileOutput);
    store()->saveProject();
    m_searchViewer->closeProject();
    initProject(project);
    QSingleton<MenuActionManager>::getInstance()->setOperationBehavior(MenuActionManager::OpenProjectBehavior);
    insertRecentListMenu(store()->getProjectPath());
    connectHistory(true);
    m_focusedEditor = nullptr;
    runMachine(ZELDebugger::StateMachine::OpenProject);
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("newProject(%1)").arg(store()->getProjectPath()), 0);
}

QString ZelStudioDockViewer::checkProjectPathMessage(const QString& path)
{
    QString rest = path;
    rest.remove(QLatin1Char('/'));
    rest.remove(QLatin1Char(':'));
    QRegularExpressionValidator validator(reValidProjectPath);
    int position = 0;
    if (validator.validate(rest, position) == QValidator::Acceptable)
        return QString();
    QString text = tr("Invalid path");
    if (path.contains(QLatin1Char(' ')))
        text += QLatin1Char(':') + tr("Path contains space characters");
    return text;
}

void ZelStudioDockViewer::openProject()
{
    if (!showSaveTips())
        return;
    const QString path = m_prompts->askOpenFile(
        tr("Select project file"), ZELConfig::getConfigData(QStringLiteral("openProject/path")), QStringLiteral("*.prj"));
    if (path.isEmpty())
        return;
    const QString message = checkProjectPathMessage(path);
    if (!message.isEmpty()) {
        m_prompts->critical(QString(), message);
        return;
    }
    ZELConfig::setConfigData(QStringLiteral("openProject/path"), QFileInfo(path).absolutePath());
    if (openProject(path))
        runMachine(ZELDebugger::StateMachine::OpenProject);
}

bool ZelStudioDockViewer::describeProject(std::shared_ptr<PLCOPENProject> project, bool deleteFolderOnCancel,
                                          std::shared_ptr<PLCOPENProject> previous, const QString& previousPath,
                                          const QString& previousFolder)
{
    auto abandon = [&] {
        if (deleteFolderOnCancel) {
            const QString folder = store()->getProjectDirectoryPath();
            if (!folder.isEmpty() && folder != previousFolder) {
                ProjectLock imported = store()->takeLock();
                imported.release();
                removeAbandonedImport(folder);
            }
        }
        restorePrevious(previous, previousPath, previousFolder);
        return false;
    };
    DescriptionChanges changes;
    for (const auto& configuration : project->configurations.configurations) {
        if (!configuration)
            continue;
        if (m_commandLineMode.isEmpty()
            && !checkHardwareConfigurationValid(configuration->name, configuration->hardwareConfiguration))
            return abandon();
        m_currentDeviceName = configuration->name;
        m_deviceSync.syncConfiguration(configuration, changes);
    }
    if (changes.isEmpty()) {
        invokeIfPresent(m_libManager, "addLibInfo");
        return true;
    }
    if (!m_commandLineMode.isEmpty()) {
        CheckProjectConfigurationDialog dialog(changes, this);
        dialog.clickUpgradeButton();
    } else if (!runUpgradeDialog(changes)) {
        return abandon();
    } else {
        store()->addLibraryInfos();
        invokeIfPresent(m_libManager, "addLibInfo");
    }
    // The upgrade dropped what the new descriptions lack: the file is only
    // replaced once a copy of the previous one is kept.
    if (CheckProjectConfigurationDialog::backupProjectFile(store()->getProjectPath()))
        store()->saveProject();
    return true;
}

bool ZelStudioDockViewer::runUpgradeDialog(DescriptionChanges& changes)
{
    CheckProjectConfigurationDialog dialog(changes, this);
    return dialog.exec() == QDialog::Accepted;
}

bool ZelStudioDockViewer::openProject(const QString& path)
{
    WorkTimer timer;
    timer.start();
    const std::shared_ptr<PLCOPENProject> previous = store()->getProjectNode();
    const QString previousPath = store()->getProjectPath();
    const QString previousFolder = store()->getProjectDirectoryPath();

    std::shared_ptr<PLCOPENProject> project;
    if (!m_studioManager.openProject(project, path) || !project)
        return false;
    m_studioManager.setProjectDeviceConnecttype(project, m_validDevices);
    clearCompileMsg();
    if (m_projectDock)
        m_projectDock->toggleView(true);
    m_systemDockManager->setDockRaise(SystemDockManagerViewer::CompileOutput);

    if (!describeProject(project, false, previous, previousPath, previousFolder))
        return false;

    releaseOnlineResource();
    m_searchViewer->closeProject();
    m_loading = true;
    initProject(project);
    QSingleton<MenuActionManager>::getInstance()->setOperationBehavior(MenuActionManager::OpenProjectBehavior);
    insertRecentListMenu(store()->getProjectPath().isEmpty() ? path : store()->getProjectPath());

    m_projectTree->compileProject(true, true);
    m_projectTree->createFunctionBlockInstaceView();
    m_projectTree->captureMonitorVarPosAll();
    m_projectTree->compileOPCUA(true);

    connectHistory(true);
    m_focusedEditor = nullptr;
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("openProject(%1)").arg(path), 0);
    emit m_projectTree->showProcessInfo(false);
    m_loading = false;
    bool changed = false;
    if (store()->getChangedFlag(changed))
        m_projectChanged = changed;
    return true;
}

void ZelStudioDockViewer::openRecentProject()
{
    const QVector<QString> paths = RecentProjectList::readFile(m_recentList.filePath());
    for (const QString& path : paths) {
        if (QFile::exists(path)) {
            openProject(path);
            return;
        }
    }
}

void ZelStudioDockViewer::saveProject()
{
    WorkTimer timer;
    timer.start();
    setFocus(Qt::OtherFocusReason);
    if (m_studioManager.saveProject()) {
        MenuActionManager::setActionEnable(action(MenuActionManager::SaveProject), false);
        saveActionEnable(false);
    }
    writeConfigToIni();
    ZELLogger::writeLogInfo(quint64(timer.elapsed()), QStringLiteral("saveProject"), 0);
}

void ZelStudioDockViewer::saveAsProject()
{
    sharedTimer().restart();
    setFocus(Qt::OtherFocusReason);
    if (!m_studioManager.saveAsProject())
        return;
    MenuActionManager::setActionEnable(action(MenuActionManager::SaveProject), false);
    saveActionEnable(false);
    m_titleBar->addProjectNameToTitle(store()->getProjectPath());
    ZELLogger::writeLogInfo(quint64(sharedTimer().elapsed()),
                            QStringLiteral("saveAsProject(%1)").arg(store()->getProjectPath()), 0);
}

void ZelStudioDockViewer::setSaveMenuEnable()
{
    MenuActionManager::setActionEnable(action(MenuActionManager::SaveProject), true);
    saveActionEnable(true);
}

void ZelStudioDockViewer::saveActionEnable(bool changed)
{
    if (m_titleBar)
        m_titleBar->setHasChangedStatus(changed);
    if (m_linkStatus)
        m_linkStatus->updateState();
    if (changed && !m_loading) {
        m_projectChanged = true;
        store()->setChangedFlag(true);
    }
}

void ZelStudioDockViewer::closeProject()
{
    sharedTimer().restart();
    if (!showSaveTips())
        return;
    releaseOnlineResource();
    clearCompileMsg();
    m_projectTree->clearProjectTree();
    m_studioManager.closeProject();
    m_titleBar->resetWindowTitle();
    QSingleton<MenuActionManager>::getInstance()->setOperationBehavior(MenuActionManager::CloseProjectBehavior);
    runMachine(ZELDebugger::StateMachine::CloseProject);
    m_compileQuestionWidget->hide();
    m_systemDockManager->setDockRaise(SystemDockManagerViewer::CompileOutput);
    m_questionViewer->clearAllMsg();
    m_linkStatus->hide();
    showStateLight(false);
    ZELLogger::writeLogInfo(quint64(sharedTimer().elapsed()), QStringLiteral("closeProject"), 0);
}

void ZelStudioDockViewer::closeProjectClear()
{
    m_history.clear();
    m_lastCentralWidget = nullptr;
    changeActionState();
    connectHistory(false);
}

void ZelStudioDockViewer::importPLCOpen()
{
    if (!canMachineRun(ZELDebugger::StateMachine::OpenProject) || !showSaveTips())
        return;
    const std::shared_ptr<PLCOPENProject> previous = store()->getProjectNode();
    const QString previousPath = store()->getProjectPath();
    const QString previousFolder = store()->getProjectDirectoryPath();
    std::shared_ptr<PLCOPENProject> project;
    if (!ProjectExchange::importByDialog(m_studioManager, project) || !project)
        return;
    if (!describeProject(project, true, previous, previousPath, previousFolder))
        return;
    // The file's programs, kept at project level by PLCopen, become the
    // programs of its PLC, where the tree shows them and the build finds them.
    if (store()->adoptProjectPous() > 0)
        store()->saveProject();
    m_loading = true;
    clearCompileMsg();
    m_searchViewer->closeProject();
    initProject(project);
    QSingleton<MenuActionManager>::getInstance()->setOperationBehavior(MenuActionManager::OpenProjectBehavior);
    insertRecentListMenu(store()->getProjectPath());
    connectHistory(true);
    m_focusedEditor = nullptr;
    runMachine(ZELDebugger::StateMachine::OpenProject);
    bool changed = false;
    if (store()->getChangedFlag(changed))
        m_projectChanged = changed;
    m_loading = false;
}

bool ZelStudioDockViewer::importPLCOpen(const QString& xmlPath, const QString& prjPath)
{
    if (!showSaveTips())
        return false;
    std::shared_ptr<PLCOPENProject> project;
    if (!ProjectExchange::importByPath(m_studioManager, xmlPath, prjPath, project))
        return false;
    clearCompileMsg();
    m_systemDockManager->setDockRaise(SystemDockManagerViewer::CompileOutput);
    return true;
}

bool ZelStudioDockViewer::exportPLCOpen(const QString& path)
{
    return ProjectExchange::exportToFolder(m_studioManager, path);
}

void ZelStudioDockViewer::exportPLCOpen()
{
    if (!ProjectExchange::exportByDialog(m_studioManager))
        statusBar()->showMessage(tr("The PLCopen XML export did not complete."), 5000);
}

void ZelStudioDockViewer::exportOPCUA()
{
    if (!ProjectExchange::exportOpcUa(m_studioManager))
        statusBar()->showMessage(tr("The OPC UA export did not complete."), 5000);
}

void ZelStudioDockViewer::importLib()
{
    const QString path = m_prompts->askOpenFile(
        tr("Select import file"), ZELConfig::getConfigData(QStringLiteral("openProject/path")), QStringLiteral("*.zip"));
    if (path.isEmpty())
        return;
    // The library import and export belong to the libraries area.
    m_prompts->information(tr("Tips"), tr("Library packages cannot be imported in this version."));
}

void ZelStudioDockViewer::exportLib()
{
    m_prompts->information(tr("Tips"), tr("Library packages cannot be exported in this version."));
}

void ZelStudioDockViewer::manageAccount()
{
    if (!m_projectTree->getProjectItem())
        return;
    if (m_studioManager.manageAccount(m_projectTree->getProjectItem()))
        setSaveMenuEnable();
}

void ZelStudioDockViewer::showSaveTipsSlot(int languageIndex, int themeIndex)
{
    // Cancel keeps the project open and abandons the restart; Yes saves
    // first, No discards.
    if (!showSaveTips())
        return;
    MenuActionManager::setActionEnable(action(MenuActionManager::SaveProject), false);
    closeProject();
    emit endShowSaveTipsSignal(languageIndex, themeIndex);
}

void ZelStudioDockViewer::compileAllProjectInCmd()
{
    setFocus(Qt::OtherFocusReason);
    if (m_systemDockManager) {
        m_systemDockManager->setDockRaise(SystemDockManagerViewer::CompileOutput);
        showHideBottomDock();
    }
    if (!m_projectTree->getProjectItem()) {
        finishCommandLine(kCommandLineFailure, QStringLiteral("compileMode: no project is open"));
        return;
    }
    clearCompileMsg();
    m_projectTree->compileProject(true, false);
    const int started = m_compileInfoViewer->compileProject();
    saveProject();
    if (started == -1) {
        // Nothing will report the end of a build: fail now rather than
        // leave a hidden process running.
        finishCommandLine(kCommandLineFailure, QStringLiteral("compileMode: the build could not be started"));
        return;
    }
    // The project stays open until the build ends (finishCommandLineBuild).
}

void ZelStudioDockViewer::initProject(std::shared_ptr<PLCOPENProject> project)
{
    // The previous project's tree goes first: its pages are child widgets
    // of the tree, and the layout reset would otherwise carry every one of
    // them along when it moves the tree's dock.
    if (m_projectTree->getProjectItem())
        m_projectTree->clearProjectTree();
    resetDockLayoutForProjectSession();
    m_projectTree->initProjectTree(project);
    m_titleBar->addProjectNameToTitle(store()->getProjectPath());
    if (m_compileQuestionWidget)
        m_compileQuestionWidget->updateCompileQuestionNumInfo(QStringLiteral("0"), QStringLiteral("0"));
    if (m_linkStatus)
        m_linkStatus->setVisible(project && !project->configurations.configurations.empty());
    autoConnectDeviceTriggeredAction(true);
}

void ZelStudioDockViewer::readScanConfig()
{
    // Without a stored page the scan dialog keeps the page it shows (2).
    if (ZELConfig::getConfigData(QStringLiteral("ScanDevConf/TabIndex")).isEmpty()) {
        m_scanConfig.tabIndex = 2;
        return;
    }
    m_scanConfig = TarselMonitor::ScanDevConfigInfo::load();
}

void ZelStudioDockViewer::writeConfigToIni() const
{
    m_scanConfig.save();
}

// ---- description synchronisation ----

void ZelStudioDockViewer::syncDeviceByDevdescFile(std::shared_ptr<HardwareConfiguration> device, int kind,
                                                  DescriptionChanges& changes, const QString& parentName)
{
    m_deviceSync.syncDevice(device, kind, changes, parentName);
}

void ZelStudioDockViewer::syncDeviceByDevdescFiles(std::vector<std::shared_ptr<HardwareConfiguration>> devices,
                                                   int kind, DescriptionChanges& changes, const QString& parentName)
{
    m_deviceSync.syncDevices(devices, kind, changes, parentName);
}

void ZelStudioDockViewer::syncDeviceNodeByDevdescFile(std::shared_ptr<HardwareConfiguration> installed,
                                                      std::shared_ptr<HardwareConfiguration> device,
                                                      DescriptionChanges& changes)
{
    DeviceDescriptionSync::syncNode(installed, device, changes);
}

bool ZelStudioDockViewer::checkHardwareConfigurationValid(const QString& name,
                                                          std::shared_ptr<HardwareConfiguration> device)
{
    if (!device)
        return false;
    if (m_validDevices.contains(device->device.info.name))
        return true;
    if (!m_prompts->askYesNo(tr("Warning"), tr("Incompatible device, do you want to change the device?")))
        return false;
    const QString chosen = m_prompts->chooseDevice(m_validDevices.keys(), name, tr("Change device"));
    const std::shared_ptr<HardwareConfiguration> installed = m_validDevices.value(chosen);
    if (chosen.isEmpty() || !installed)
        return false;
    store()->deleteAllConfigurationInformation(name);
    const QString category = installed->deviceCategory;
    if (category.compare(QLatin1String("plc"), Qt::CaseInsensitive) != 0
        && category.compare(QLatin1String("Motion Control"), Qt::CaseInsensitive) != 0)
        store()->deleteAllProgramInformation(name);
    // The exchanged description starts without a model: the old device's
    // no longer applies, the new one's is read at the next login.
    *device = HardwareConfiguration(*installed);
    store()->addLibraryInfos(name, device);
    invokeIfPresent(m_libManager, "addLibInfo");
    store()->saveProject();
    return true;
}

void ZelStudioDockViewer::openConfigTool()
{
    ZELCONFIG::openConfigTool(m_projectTree, getStandardHConfiguration());
}

std::shared_ptr<HardwareConfiguration> ZelStudioDockViewer::getStandardHConfiguration() const
{
    return m_validDevices.value(QStringLiteral("mainDevice"));
}

bool ZelStudioDockViewer::checkupDeviceDescFile(const QString& folder, const QString& fileName)
{
    const QString target = folder + QLatin1Char('/') + fileName;
    if (QFile::exists(target))
        return true;
    if (!QDir().mkpath(folder))
        return false;
    QDir source(AppPaths::programDir() + QStringLiteral("/device/plc/"));
    if (!source.exists())
        return false;
    const auto files = source.entryList(QDir::Files, QDir::Unsorted);
    for (const QString& file : files) {
        if (file.endsWith(QLatin1String(".devdesc.xml")))
            return QFile::copy(source.filePath(file), target);
    }
    return false;
}

bool ZelStudioDockViewer::parseValidDevices(const QString& folder,
                                            QMap<QString, std::shared_ptr<HardwareConfiguration>>& devices,
                                            const QString& category)
{
    QDir dir(AppPaths::programDir() + QLatin1Char('/') + folder);
    const auto entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile() || entry.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) != 0)
            continue;
        const QString base = entry.fileName().section(QLatin1Char('.'), 0, 0);
        if (category.isEmpty() && base != QLatin1String("device"))
            continue;
        XmlParser parser;
        if (!parser.open(entry.filePath()))
            continue;
        auto description = std::make_shared<HardwareConfiguration>();
        if (!parser.parse(description))
            continue;
        if (!category.isEmpty())
            description->deviceCategory = category;
        else
            description->devicePath = folder;
        // A description without a name is filed under its model name.
        const QString key = description->name.isEmpty() ? description->device.info.name : description->name;
        devices.insert(key, description);
    }
    return true;
}

} // namespace ZELStudio
