// Menu bar, recent projects, tool bars and status bar of the main window.

#include "zelstudiodockviewer.h"
#include "onlinedebugcommands.h"
#include "querytodownload.h"
#include "onlineinstallation.h"
#include "drivecommands.h"
#include "zelprojecttreeviewer.h"
#include "seams/bottompanes.h"

#include "widgets/menuactionmanager.h"
#include "registry/shortcutkeysmanager.h"
#include "seams/statusbarwidgets.h"

#include "devicelinkerstatuswidget.h"
#include "deviceparametermonitorviewer.h"
#include "shellprompts.h"

#include "configtoollauncher.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"

#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "base/zelconfig.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoGroup>

namespace ZELStudio {

namespace {

MenuActionManager* registry()
{
    return QSingleton<MenuActionManager>::getInstance();
}

QIcon menuIcon(const char* path)
{
    return ZelStudioDockViewer::themeIcon(QString::fromLatin1(path));
}

} // namespace

QIcon ZelStudioDockViewer::themeIcon(const QString& resource)
{
    return QFile::exists(ZELConfig::iconPathForStyle(resource, ZELConfig::getUIStyleType()))
               ? ZELConfig::getIcon(resource)
               : QIcon();
}

void ZelStudioDockViewer::createMenuBar()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainWindowsMenuBar"));
    bar->setFixedHeight(68);
    // The frameless title bar covers the upper 34 pixels; the menu titles
    // sit below it.
    bar->setStyleSheet(QStringLiteral("QMenuBar#MainWindowsMenuBar{padding-top:34px;}"));
    setMenuBar(bar);
    MenuActionManager* actions = registry();
    auto add = [&](QMenu* menu, const char* icon, const QString& text, int id, void (ZelStudioDockViewer::*slot)()) {
        QAction* a = icon ? menu->addAction(menuIcon(icon), text, this, slot)
                          : menu->addAction(text, this, slot);
        actions->insertAction(MenuActionManager::MenuAction(id), a);
        return a;
    };
    auto addToggle = [&](QMenu* menu, const QString& text, int id, void (ZelStudioDockViewer::*slot)(bool)) {
        auto* a = new QAction(text, this);
        actions->insertAction(MenuActionManager::MenuAction(id), a);
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::triggered, this, slot);
        menu->addAction(a);
        return a;
    };

    QMenu* project = bar->addMenu(tr("Project"));
    add(project, ":/resource/images/new.png", tr("New"), 0, &ZelStudioDockViewer::newProject);
    add(project, ":/resource/images/open.png", tr("Open"), 1, qOverload<>(&ZelStudioDockViewer::openProject));
    add(project, ":/resource/images/ProjectTree/Edit/close_project.png", tr("Close"), 2,
        &ZelStudioDockViewer::closeProject);
    QAction* save = add(project, ":/resource/images/save.png", tr("Save"), 3, &ZelStudioDockViewer::saveProject);
    add(project, ":/resource/images/ProjectTree/Edit/save_as.png", tr("Save as"), 4,
        &ZelStudioDockViewer::saveAsProject);
    m_studioManager.setSaveAction(save);
    m_recentMenu = new QMenu(tr("Recent projects"), this);
    project->addMenu(m_recentMenu);
    actions->insertMenu(MenuActionManager::RecentProjects, m_recentMenu);
    connect(m_recentMenu, &QMenu::triggered, m_recentMenu, [this](QAction* a) { openRecentItem(a->text()); },
            Qt::DirectConnection);
    initRecentListMenu();
    // Commands without a control elsewhere in this build stay reachable here.
    project->addSeparator();
    QMenu* exchange = project->addMenu(tr("Exchange"));
    exchange->addAction(tr("Import PLCopen XML..."), this, qOverload<>(&ZelStudioDockViewer::importPLCOpen));
    // These work on the open project: without one they are greyed out
    // rather than doing nothing when chosen.
    const QList<QAction*> needProject = {
        exchange->addAction(tr("Export PLCopen XML..."), this, qOverload<>(&ZelStudioDockViewer::exportPLCOpen)),
        exchange->addAction(tr("Export OPC UA..."), this, &ZelStudioDockViewer::exportOPCUA),
        exchange->addAction(tr("Import library..."), this, &ZelStudioDockViewer::importLib),
        exchange->addAction(tr("Export library..."), this, &ZelStudioDockViewer::exportLib),
        project->addAction(tr("Accounts..."), this, &ZelStudioDockViewer::manageAccount)};
    needProject.last()->setObjectName(QStringLiteral("actionAccounts"));
    const auto followProject = [this, needProject] {
        const bool open = m_projectTree && m_projectTree->getProjectItem();
        for (QAction* action : needProject)
            action->setEnabled(open);
    };
    connect(project, &QMenu::aboutToShow, this, followProject);
    connect(exchange, &QMenu::aboutToShow, this, followProject);
    followProject();

    QMenu* edit = bar->addMenu(tr("Edit"));
    // Undo and redo act on whichever view's stack the undo group holds as
    // active (the project tree's, an editor's); the group keeps them enabled
    // and named after that stack. Views find them through the undo manager.
    const std::shared_ptr<QUndoGroup> undoGroup = m_studioManager.getUndoGroup();
    QAction* undo = undoGroup->createUndoAction(this, tr("Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setIcon(menuIcon(":/resource/images/undo.png"));
    QAction* redo = undoGroup->createRedoAction(this, tr("Redo"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setIcon(menuIcon(":/resource/images/redo.png"));
    edit->addAction(undo);
    edit->addAction(redo);
    actions->insertAction(MenuActionManager::Undo, undo);
    actions->insertAction(MenuActionManager::Redo, redo);
    m_studioManager.setUndoRedoAction(undo, redo);
    edit->addSeparator();
    add(edit, ":/resource/images/back.png", tr("Previous step"), 19, &ZelStudioDockViewer::backWidget);
    add(edit, ":/resource/images/forward.png", tr("Next step"), 20, &ZelStudioDockViewer::forwardWidget);
    // The code editor registers its comment command under 76; when none
    // is registered yet the menu registers one under that id, which the
    // editor then takes over (it connects the focused editor to it).
    QAction* comment = actions->getAction(MenuActionManager::ToggleCommentSelection);
    if (!comment) {
        comment = new QAction(tr("Toggle Comment"), this);
        comment->setObjectName(QStringLiteral("toggleCommentSelection"));
        comment->setShortcutContext(Qt::WidgetShortcut);
        actions->insertAction(MenuActionManager::ToggleCommentSelection, comment);
    }
    edit->addSeparator();
    edit->addAction(comment);

    QMenu* view = bar->addMenu(tr("View"));
    addToggle(view, tr("Project window"), 21, &ZelStudioDockViewer::showProjectWnd);
    addToggle(view, tr("Tool bar"), 29, &ZelStudioDockViewer::showToolBarWnd);
    addToggle(view, tr("Status bar"), 30, &ZelStudioDockViewer::showStateBarWnd);

    m_debugMenu = bar->addMenu(tr("Debug"));
    QMenu* debug = m_debugMenu;
    add(debug, ":/resource/images/stopState.png", tr("Emergency stop"), 80, &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/stopState1.png", tr("Cancel emergency stop"), 81,
        &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/start.png", tr("Driver enabled"), 83, &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/stopState1.png", tr("Driver disabled"), 84,
        &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/Configuration.png", tr("Drive config"), 87,
        &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/reset.png", tr("Restore factory settings"), 85,
        &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/logout.png", tr("Save to drive"), 86, &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/upload.png", tr("Parameter export"), 88, &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/download.png", tr("Parameter import"), 89,
        &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/undo.png", tr("Software reset"), 82, &ZelStudioDockViewer::driveCommandUnavailable);
    add(debug, ":/resource/images/clearFault.png", tr("Fault clearing"), 90,
        &ZelStudioDockViewer::driveCommandUnavailable);
    debug->addSeparator();
    addToggle(debug, tr("Auto connect device"), 91, &ZelStudioDockViewer::autoConnectDeviceTriggeredAction);
    add(debug, ":/resource/images/MenuBar/FlatLayout.png", tr("Expert mode"), 92,
        &ZelStudioDockViewer::onExpertModeFixedWindowLayout);

    QMenu* tool = bar->addMenu(tr("Tool"));
    add(tool, ":/resource/images/MenuBar/option.png", tr("Option"), 64, &ZelStudioDockViewer::openOptionDialog);
    add(tool, ":/resource/images/downloadicon.png", tr("Firmware download"), 68, &ZelStudioDockViewer::downloadPackage);
    add(tool, nullptr, tr("Support package"), 70, &ZelStudioDockViewer::uploadPackage);
    // The device description tool (its own library provides the launcher).
    ZELCONFIG::registerConfigToolAction(
        *actions, this, [this] { return m_projectTree; }, [this] { return getStandardHConfiguration(); }, tool);
    // Build commands without a control of their own yet.
    tool->addSeparator();
    tool->addAction(tr("Build"), this, &ZelStudioDockViewer::compileProject)->setObjectName(QStringLiteral("actionBuild"));
    tool->addAction(tr("Build all"), this, &ZelStudioDockViewer::compileAllProject)
        ->setObjectName(QStringLiteral("actionBuildAll"));
    tool->addAction(tr("Download program"), this, &ZelStudioDockViewer::downloadProject);
    tool->addAction(tr("Export image..."), this, &ZelStudioDockViewer::exportBinFile);

    QMenu* help = bar->addMenu(tr("Help"));
    add(help, ":/resource/images/MenuBar/operating_manual.png", tr("Operation manual"), 71,
        &ZelStudioDockViewer::openHelpManual);
    add(help, ":/resource/images/MenuBar/online_website.png", tr("Official website link"), 73,
        &ZelStudioDockViewer::openWebSite);
    help->addSeparator();
    add(help, ":/resource/images/MenuBar/version_msg.png", tr("Version information"), 74,
        &ZelStudioDockViewer::versionInfo);

    // The drive commands (80-90) and the online entries of the Debug menu.
    OnlineInstallation::WindowSide side;
    side.window = this;
    side.debugMenu = m_debugMenu;
    side.action = [this](int id) { return action(id); };
    side.debugDevice = [this] { return currentDebugDevice(); };
    side.stopActivities = [this](const QString& device) {
        if (m_projectTree)
            m_projectTree->stopActivities(device);
    };
    side.systemInfo = [this](const QString& text) {
        if (m_systemInfoViewer)
            m_systemInfoViewer->printInfoSlots(text);
    };
    side.operationBehavior = [](int behaviour) {
        QSingleton<MenuActionManager>::getInstance()->setOperationBehavior(behaviour);
    };
    side.onlineChanged = [this](bool online) {
        if (m_downloadStatus)
            m_downloadStatus->setVisible(online);
        if (online) {
            // Online navigation writes no history.
            for (int id : {19, 20})
                if (QAction* a = action(id))
                    a->setEnabled(false);
            if (m_debugToolBar)
                m_debugToolBar->show();
            enterDebugToReplaceView();
        } else {
            leaveDebugToReplaceView();
            changeActionState();
            showStateLight(false);
        }
    };
    side.light = [this](int light, bool visible, int colour) {
        StatusLightWidget* lights[] = {m_statusLight, m_faultLight, m_forceValueLight};
        StatusLightWidget* target = light >= 0 && light < 3 ? lights[light] : nullptr;
        if (!target)
            return;
        target->setVisible(visible);
        if (colour >= 0)
            target->updateLightColor(uchar(colour));
    };
    side.cpuLoad = [this](unsigned char level, const QString& text) {
        if (!m_cpuUseRate)
            return;
        m_cpuUseRate->updateCpuUseRate(level, text);
        m_cpuUseRate->show();
    };
    m_online = new OnlineInstallation(side);
    // A failed login is sent again while the download dialog wants its
    // download (the dialog's flag starts set).
    m_online->debugCommands()->setDownloadPending([this] {
        const auto* dialog = findChild<QueryToDownload*>(QString(), Qt::FindDirectChildrenOnly);
        return !dialog || dialog->getIsDownload();
    });
    connect(m_online->driveCommands(), &DriveCommands::heartbeatPaused, this, [this](bool paused) {
        if (m_linkStatus)
            m_linkStatus->updateHeartState(paused);
    });
}

void ZelStudioDockViewer::updateShortcutKeys()
{
    static const struct
    {
        int id;
        const char* name;
    } bindings[] = {
        {0, "newProject"},      {1, "openProject"},   {2, "closeProject"},  {3, "saveProject"},
        {4, "saveAsProject"},   {9, "undo"},          {10, "redo"},
        {19, "Previous"},       {20, "next"},         {21, "projectView"},
        {76, "toggleCommentSelection"},
        {80, "Emergency stop"}, {81, "Cancel emergency stop"}, {82, "Software reset"}, {83, "Enabled"},
        {84, "Disabled"},       {85, "Restore factory"},       {86, "Save to drive"},  {87, "DriveConfig"},
    };
    shortcutKeysManager* keys = QSingleton<shortcutKeysManager>::getInstance();
    for (const auto& binding : bindings) {
        QAction* a = action(binding.id);
        if (!a)
            continue;
        const int key = keys->getShortcutKey(QString::fromLatin1(binding.name));
        a->setShortcut(key >= 0 ? QKeySequence(key) : QKeySequence());
    }
}

void ZelStudioDockViewer::rebuildRecentMenu()
{
    if (!m_recentMenu)
        return;
    m_recentMenu->clear();
    for (const QString& path : m_recentList.paths())
        m_recentMenu->addAction(path);
    m_recentMenu->setEnabled(!m_recentList.paths().isEmpty());
}

void ZelStudioDockViewer::initRecentListMenu()
{
    m_recentList.load();
    rebuildRecentMenu();
}

void ZelStudioDockViewer::insertRecentListMenu(const QString& path)
{
    m_recentList.insert(path);
    rebuildRecentMenu();
}

void ZelStudioDockViewer::deleteRecentListMenu(const QString& path)
{
    m_recentList.remove(path);
    rebuildRecentMenu();
}

void ZelStudioDockViewer::openRecentItem(const QString& path)
{
    if (!QFile::exists(path)) {
        deleteRecentListMenu(path);
        m_prompts->critical(QString(), tr("Project does not exist"));
        return;
    }
    if (showSaveTips() && openProject(path)) {
        if (ZELDebugger::StateMachine::sm_pInstance)
            ZELDebugger::StateMachine::sm_pInstance->runMachine(ZELDebugger::StateMachine::OpenProject);
        bool changed = false;
        if (QSingleton<ZELParserManager>::getInstance()->getChangedFlag(changed))
            m_projectChanged = changed;
    }
}

void ZelStudioDockViewer::createToolBar()
{
    auto makeBar = [this](const QString& name, const QString& title) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(name);
        bar->setWindowTitle(title);
        bar->setIconSize(QSize(26, 26));
        bar->setFixedHeight(40);
        addToolBar(Qt::TopToolBarArea, bar);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return bar;
    };
    auto addIds = [this](QToolBar* bar, std::initializer_list<int> ids) {
        for (int id : ids) {
            if (id < 0)
                bar->addSeparator();
            else if (QAction* a = action(id))
                bar->addAction(a);
        }
    };
    m_firstToolBar = makeBar(QStringLiteral("FirstToolBar"), tr("Tool bar"));
    addIds(m_firstToolBar, {19, 20, -1, 0, 1, 3});
    m_debugToolBar = makeBar(QStringLiteral("DebugToolBar"), QStringLiteral("Debug"));
    addIds(m_debugToolBar, {-1, 80, 81, 83, 84, 87, 85, 86, 88, 89, 82, 90});
    m_helpToolBar = makeBar(QStringLiteral("HelpToolBar"), tr("HelpToolBar"));
    auto* spacer = new QWidget(m_helpToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_helpToolBar->addWidget(spacer);
    m_onlineStateLabel = new QLabel(nullptr);
    m_onlineStateLabel->setFixedSize(26, 26);
    onLineStateChanged(false);
    m_helpToolBar->addWidget(m_onlineStateLabel);
    if (!m_controlButtons)
        m_controlButtons = new ControlButtonWidget(nullptr); // not placed and never shown
}

void ZelStudioDockViewer::createStatusBar()
{
    m_statusBar = statusBar();
    setStatusBar(m_statusBar);
    m_downloadStatus = new ProgramDownLoadStatus(this);
    m_downloadStatus->hide();
    m_statusBar->addPermanentWidget(m_downloadStatus, 0);
    m_compileQuestionWidget = new CompileQuestionTipsWidget(this);
    m_compileQuestionWidget->hide();
    m_statusBar->addPermanentWidget(m_compileQuestionWidget, 0);
    m_statusLight = new StatusLightWidget(tr("Status light"), this);
    m_statusLight->hide();
    m_faultLight = new StatusLightWidget(tr("Fault light"), this);
    m_faultLight->hide();
    m_cpuUseRate = new CpuUseRateWidget(this);
    m_cpuUseRate->hide();
    m_forceValueLight = new StatusLightWidget(QStringLiteral("Force value"), this);
    m_forceValueLight->hide();
    m_statusBar->addPermanentWidget(m_cpuUseRate, 0);
    m_statusBar->addPermanentWidget(m_forceValueLight, 0);
    m_statusBar->addPermanentWidget(m_statusLight, 0);
    m_statusBar->addPermanentWidget(m_faultLight, 0);
    // The link and live-value widgets talk to the debug device only; until
    // the debugger chooses one (currentDebugDevice()) they stay idle.
    auto debugDevice = [this] { return currentDebugDevice(); };
    m_linkStatus = new DeviceLinkerStatusWidget(this);
    m_linkStatus->setDeviceNameProvider(debugDevice);
    m_linkStatus->setNewProjectAction([this] { newProject(); });
    connect(m_linkStatus, &DeviceLinkerStatusWidget::onlineStateChanged, this, &ZelStudioDockViewer::onLineStateChanged);
    m_linkStatus->hide();
    for (int kind : {18, 11, 15, 12, 14, 13}) {
        auto* monitor = new DeviceParameterMonitorViewer(kind, this);
        monitor->setDeviceNameProvider(debugDevice);
        monitor->setActionTrigger([this](int id) {
            if (QAction* a = action(id))
                a->trigger();
        });
        m_monitorBars.append(monitor);
        m_statusBar->addPermanentWidget(monitor, 0);
    }
    m_statusBar->addPermanentWidget(m_linkStatus, 0);
    m_projectLoadProcess = new ProjectLoadProcessWidget(this);
    m_projectLoadProcess->hide();
    m_statusBar->insertWidget(0, m_projectLoadProcess, 0);

    m_progressWindow = new QProgressBar(this);
    m_progressWindow->setValue(0);
    m_progressWindow->setTextVisible(true);
    m_progressWindow->setFormat(QStringLiteral("%p%"));
    m_progressWindow->hide();
    m_progressWindow->setStyleSheet(QStringLiteral(
        "QProgressBar {    border: 2px solid grey;    border-radius: 5px;    text-align: center;    "
        "background-color: white;}QProgressBar::chunk {    background-color: #11826c;    border-radius: 3px;}"));
    m_progressWindow->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_progressWindow->setAttribute(Qt::WA_TranslucentBackground, false);
}

void ZelStudioDockViewer::showToolBarWnd(bool show)
{
    if (m_firstToolBar)
        m_firstToolBar->setVisible(show);
    if (m_helpToolBar)
        m_helpToolBar->setVisible(show);
    if (m_debugToolBar)
        switchDebugDeviceSlot(currentDebugDevice());
}

void ZelStudioDockViewer::showStateBarWnd(bool show)
{
    if (m_statusBar)
        m_statusBar->setVisible(show);
}

void ZelStudioDockViewer::onLineStateChanged(bool online)
{
    if (!m_onlineStateLabel)
        return;
    const QString image = online ? QStringLiteral(":/resource/images/onlineState.png")
                                 : QStringLiteral(":/resource/images/offlineState.png");
    m_onlineStateLabel->setStyleSheet(
        QStringLiteral("QLabel{border-image:url(%1) 2 2 2 2 stretch stretch;}").arg(image));
    m_onlineStateLabel->setToolTip(online ? tr("Device online") : tr("Device offline"));
    if (!online)
        showStateLight(false);
    if (m_online)
        m_online->onShowHideLoadingDialog(online);
}

void ZelStudioDockViewer::switchDebugDeviceSlot(const QString& deviceName)
{
    // The menus and bars change: the captured fixed layout no longer fits.
    m_fixedLayoutState.clear();
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    const QString category = deviceName.isEmpty() ? QString() : store->getDeviceCategoryInfo(deviceName);
    const bool family = !deviceName.isEmpty() && store->isRX7TLCDeviceCategory(deviceName);
    const bool shown = !deviceName.isEmpty() && !category.isEmpty();
    QAction* toolBarAction = action(29);
    const bool barsShown = !toolBarAction || !toolBarAction->isCheckable() || toolBarAction->isChecked();
    if (m_debugToolBar)
        m_debugToolBar->setVisible(shown && barsShown);
    if (m_debugMenu)
        m_debugMenu->menuAction()->setVisible(shown);
    auto apply = [this](std::initializer_list<int> ids, bool value) {
        for (int id : ids) {
            if (QAction* a = action(id)) {
                a->setEnabled(value);
                a->setVisible(value);
            }
        }
    };
    apply({80, 81}, shown && !family);
    apply({82, 90}, shown);
    apply({83, 84, 85, 86, 87, 88, 89, 92}, shown && family);
}

void ZelStudioDockViewer::showStateLight(bool show)
{
    // Only hiding: each light and live value shows itself when its first
    // report arrives.
    if (show)
        return;
    for (QWidget* w : {static_cast<QWidget*>(m_statusLight), static_cast<QWidget*>(m_faultLight),
                       static_cast<QWidget*>(m_forceValueLight), static_cast<QWidget*>(m_cpuUseRate)}) {
        if (w)
            w->hide();
    }
    for (DeviceParameterMonitorViewer* monitor : m_monitorBars)
        monitor->hide();
}

void ZelStudioDockViewer::releaseOnlineResource()
{
    if (m_online)
        m_online->releaseOnlineResource();
    showStateLight(false);
    onLineStateChanged(false);
}

void ZelStudioDockViewer::autoConnectDeviceTriggeredAction(bool checked)
{
    // From the menu the drive commands decide (a running device activity
    // refuses the switch-off); the window itself switches it on silently
    // when a project is installed.
    bool state = checked;
    if (m_online && qobject_cast<QAction*>(sender()))
        state = m_online->driveCommands()->autoConnectDeviceTriggeredAction(checked);
    else
        QSingleton<GlobalSignalManager>::getInstance()->setAutoConnectDevice(checked);
    if (QAction* a = action(MenuActionManager::AutoConnectDevice)) {
        const QSignalBlocker blocker(a);
        a->setChecked(state);
    }
}

void ZelStudioDockViewer::driveCommandUnavailable()
{
    const auto* a = qobject_cast<QAction*>(sender());
    const QString text = a ? a->text() : QString();
    statusBar()->showMessage(tr("%1: no drive is connected").arg(text), 5000);
}

} // namespace ZELStudio
