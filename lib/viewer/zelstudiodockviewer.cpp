#include "zelstudiodockviewer.h"

#include "docking/titlebaricons.h"
#include "log/worktimer.h"
#include "wizardprojectdialogs.h"

#include "widgets/menuactionmanager.h"
#include "seams/bottompanes.h"
#include "seams/catalogueviews.h"
#include "seams/statusbarwidgets.h"

#include "devicelinkerstatuswidget.h"
#include "deviceparametermonitorviewer.h"
#include "builtinstructmanager.h"
#include "exportplcopendialog.h"
#include "widgetexchangedialogs.h"
#include "zelprojecttreeviewer.h"
#include "headlessprojectdialogs.h"
#include "shellprompts.h"

#include "commcontroller.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "debugsolution.h"
#include "editormargin.h"
#include "devicelistmanager.h"
#if VELMORA_HAVE_LIBMANAGE
#include "libmanagerviewer.h"
#endif
#include "statemachine.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"
#include "widgetTitleBar.h"

#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "base/versioninfomanager.h"
#include "base/zelconfig.h"
#include "log/log.h"
#include "paths/apppaths.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>

namespace ZELStudio {

ZelStudioDockViewer::ZelStudioDockViewer(QWidget* parent, QString projectPath, QString mode, QString outputPath)
    : QMainWindow(parent)
    , m_deviceSync(nullptr, nullptr)
    , m_prompts(std::make_shared<WidgetShellPrompts>())
{
    // 1-2: the generated form gives the window a central widget and a menu bar.
    m_centralForm = new QWidget(this);
    m_centralForm->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(m_centralForm);
    menuBar()->setObjectName(QStringLiteral("menubar"));
    // The commands' timing lines leave out the time spent in questions
    // and file dialogs over this window.
    WorkTimer::watchWindow(this);

    // The project commands ask and keep their edit actions through the
    // widget forms of this window's layer.
    m_studioManager.setDialogs(std::make_shared<WizardProjectDialogs>());
    m_studioManager.setExchangeDialogs(std::make_shared<WidgetExchangeDialogs>());
    m_studioManager.setUndoManager(QSingleton<ZELUndoManager>::getInstance());
    // A command-line run is hidden: nothing in it may wait for an answer.
    if (!mode.isEmpty() && !projectPath.isEmpty())
        setPrompts(std::make_shared<HeadlessShellPrompts>());

    // Once per start: the built-in data types, and (for the shown window
    // only) the selection dialog of the PLCopen export.
    static bool builtInTypesLoaded = false;
    if (!builtInTypesLoaded) {
        BuiltInStructManager::setBuiltInStruct();
        builtInTypesLoaded = true;
    }
    if (mode.isEmpty())
        ExportPLCOpenDialog::install();

    // 3-4: dock manager.
    ads::CDockManager::setConfigFlag(ads::CDockManager::FocusHighlighting, true);
    ZELDockManager::setAutoHideConfigFlags(ZELDockManager::AutoHideFeatureEnabled
                                           | ZELDockManager::DockAreaHasAutoHideButton);
    TitleBarIcons::installForCurrentStyle();
    m_dockManager = new ZELDockManager(this);
    ads::CDockManager::setConfigFlag(ads::CDockManager::AllTabsHaveCloseButton, true);
    // A button the current dock cannot use is left off the title bar: drawn
    // disabled it is a grey box the user cannot read on the accent colour.
    ads::CDockManager::setConfigFlag(ads::CDockManager::DockAreaHideDisabledButtons, true);
    connect(m_dockManager, &ads::CDockManager::dockWidgetRemoved, this, &ZelStudioDockViewer::dockWidgetRemovedSlot);
    connect(m_dockManager, &ads::CDockManager::focusedDockWidgetChanged, this,
            &ZelStudioDockViewer::focusedDockWidgetChangedSlot);
    connect(m_dockManager, &ads::CDockManager::dockAreaCreated, this,
            &ZelStudioDockViewer::dockAreaCreatedSlot);

    // 5: 800 x 600, centred on the primary screen.
    resize(800, 600);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameSize(), screen->availableGeometry()));

    // 7: title.
    SoftwareInfo info;
    VersionInfoManager::getSoftwareInfo(info);
    const QString title = info.productName.isEmpty() ? QStringLiteral("Velmora") : info.productName;
    setWindowTitle(title);

    // 8: menus and bars.
    createMenuBar();
    createToolBar();
    createStatusBar();

    // 9: frameless window with its own title bar.
    m_titleBar = new WidgetTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("WidgetTitleBar"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    connect(m_titleBar, &WidgetTitleBar::send_close, this, &ZelStudioDockViewer::widgetTitleClickCloseSlots);
    m_titleBar->setMaximizeFlag();
    m_titleBar->setFixedHeight(34);
    m_titleBar->setMouseShapeFlag(true);
    m_titleBar->setWindowTitle(title);
    // The title bar lies over the upper half of the 68-pixel menu bar.
    m_titleBar->setGeometry(0, 0, width(), 34);
    m_titleBar->raise();

    // 10: shortcuts and the enable rules of a closed project.
    updateShortcutKeys();
    QSingleton<MenuActionManager>::getInstance()->setOperationBehavior(MenuActionManager::CloseProjectBehavior);
    setContextMenuPolicy(Qt::PreventContextMenu);

    // 11-24: panes.
    createPanes();

    // 25-26.
    createContent();
    QSingleton<ZELParserManager>::getInstance()->setCrossViewer(m_crossViewer);
    m_projectTree->setDeviceHardwareCatalogViewer(m_hardwareCatalog);
    m_projectTree->setNetworkConfigurationTreeViewer(m_networkTree);
    connect(m_networkTree, &ZELNetworkConfigurationTreeViewer::addNetworkDeviceSignals, m_projectTree,
            &ZELProjectTreeViewer::addNetworkDeviceSlots);
    // The catalogue offers what the controller whose network is opened can take.
    connect(m_projectTree, qOverload<SProjectTreeNodeInfo&, QTreeWidgetItem*>(
                               &ZELProjectTreeViewer::projectTreeItemDoubleClicked),
            m_networkTree, [this](SProjectTreeNodeInfo& info, QTreeWidgetItem* item) {
                if (item && info.nodeType == NetworkConfigNode)
                    showNetworkCatalogue(info.deviceName);
            });
    m_projectTree->setLibmanagerView(m_libManager);
#if VELMORA_HAVE_LIBMANAGE
    m_crossViewer->setLibmanagerView(qobject_cast<ZELLibManage::LibManagerViewer*>(m_libManager));
#endif

    // 27.
    makeConnectorManager();
    makeConnections();

    // 28.
    QSingleton<GlobalSignalManager>::getInstance()->init();
    m_networkTree->loadBusSlaveConfiguration();
    m_networkTree->loadBusMasterConfiguration();
    m_hardwareCatalog->loadOutwardExpansionConfiguration();
    m_deviceSync = DeviceDescriptionSync(m_networkTree, m_hardwareCatalog);
    setValidDevices(QSingleton<DeviceListManager>::getInstance()->getMainDevices());

    // The stored scan settings are the starting point of the record that
    // every save writes back.
    readScanConfig();

    // 29: command-line mode.
    m_commandLineMode = mode;
    m_projectPath = projectPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_outputPath = outputPath;
    runCommandLineMode(m_projectPath, m_outputPath);

    // 30-31.
    setFont(ZELConfig::getCurrentFont());
    ZELConfig::setDockQSS(m_dockManager);
    ZELConfig::setQSS(this);
    QSingleton<ZELUndoManager>::getInstance()->setMainDockViwer(this);
    storeEditorDefaults();

    // 33-35.
    m_systemDockManager->setToggleView(SystemDockManagerViewer::SystemMessages, false);
    trackScreens();
    switchDebugDeviceSlot(QString());
}

ZelStudioDockViewer::~ZelStudioDockViewer()
{
    disconnect(m_dockManager, nullptr, this, nullptr);
    // The store and the undo manager outlive the window.
    QSingleton<ZELUndoManager>::getInstance()->setMainDockViwer(nullptr);
    if (QSingleton<ZELParserManager>::getInstance()->getCrossViewer() == m_crossViewer)
        QSingleton<ZELParserManager>::getInstance()->setCrossViewer(nullptr);
    delete m_networkTree;
    delete m_hardwareCatalog;
    writeConfigToIni();
}

QString ZelStudioDockViewer::getAppdataPath()
{
    return AppPaths::appdataPath();
}

bool ZelStudioDockViewer::isCommandLineMode(const QString& mode)
{
    return mode == QLatin1String("compileMode") || mode == QLatin1String("exportXmlMode")
        || mode == QLatin1String("exportPriMode");
}

QString ZelStudioDockViewer::usageText()
{
    return QStringLiteral(
        "Usage: Velmora [language] [project] [mode] [output]\n"
        "  language  0 English, 1 Simplified Chinese\n"
        "  mode      compileMode    open <project> and build all devices\n"
        "            exportXmlMode  open <project> and write <output>/<name>.xml (PLCopen XML)\n"
        "            exportPriMode  import the PLCopen XML file <project> as a new project at <output>\n"
        "  Without a mode the window opens <project>.");
}

void ZelStudioDockViewer::setPrompts(std::shared_ptr<ShellPrompts> prompts)
{
    if (!prompts)
        prompts = std::make_shared<WidgetShellPrompts>();
    m_prompts = prompts;
    if (!m_prompts->interactive()) {
        // The store's own messages must not open boxes either.
        ProjectMessages::setSink(std::make_shared<HeadlessMessageSink>());
        m_studioManager.setDialogs(std::make_shared<HeadlessProjectDialogs>());
    }
}

void ZelStudioDockViewer::setValidDevices(const QMap<QString, std::shared_ptr<HardwareConfiguration>>& devices)
{
    m_validDevices = devices;
    if (m_projectTree)
        m_projectTree->setValidDevices(devices);
}

void ZelStudioDockViewer::clearForReboot()
{
    QSingleton<ZELParserManager>::getInstance()->closeOpenedFile();
}

void ZelStudioDockViewer::storeEditorDefaults()
{
    ZELConfig::setConfigData(QStringLiteral("default/arraywizard0"), QStringLiteral("1"));
    if (!ZELConfig::containsKey(QStringLiteral("default/monitorviewer")))
        ZELConfig::setConfigData(QStringLiteral("default/monitorviewer"), QStringLiteral("0"));
    if (!ZELConfig::containsKey(QStringLiteral("default/fbinstbound")))
        ZELConfig::setConfigData(QStringLiteral("default/fbinstbound"), QStringLiteral("1"));
}

void ZelStudioDockViewer::createPanes()
{
    m_systemDockManager = new SystemDockManagerViewer(this);
    m_systemDockManager->setObjectName(QStringLiteral("SystemDockManagerViewer"));

    m_projectTree = new ZELProjectTreeViewer(this);
    m_projectTree->setObjectName(QStringLiteral("ZELProjectTreeViewer"));

#if VELMORA_HAVE_LIBMANAGE
    auto* libPanel = new ZELLibManage::LibManagerViewer(this);
    ZELProjectTreeViewer* tree = m_projectTree;
    libPanel->setCurrentDeviceNameSource([tree] { return tree->getCurrentFocusDeviceName(); });
    connect(tree, &ZELProjectTreeViewer::showLibManageItem, libPanel, &ZELLibManage::LibManagerViewer::showLibItem);
    connect(tree, &ZELProjectTreeViewer::analyzeCustomLibSignal, libPanel,
            &ZELLibManage::LibManagerViewer::analyzeCustomLib);
    connect(tree, &ZELProjectTreeViewer::updateUserDIYlibItemTreeSignal, libPanel,
            &ZELLibManage::LibManagerViewer::updateUserDIYlibItemTree);
    // The tree reloads the devices' library lists once it has the slot.
    if (tree->metaObject()->indexOfSlot("updateLibInfoSlot()") >= 0)
        connect(libPanel, SIGNAL(updateLibInfoSignal()), tree, SLOT(updateLibInfoSlot()));
    m_libManager = libPanel;
#else
    m_libManager = new QWidget(this);
#endif
    m_libManager->setObjectName(QStringLiteral("LibManagerViewer"));

    m_compileInfoViewer = new ZELCompileInfoViewer(m_systemDockManager);
    m_compileInfoViewer->setObjectName(QStringLiteral("ZELCompileInfoViewer"));
    m_compileInfoViewer->setMinimumHeight(2);

    m_questionViewer = new QuestionViewer(m_systemDockManager);
    m_questionViewer->setObjectName(QStringLiteral("QuestionViewer"));
    m_questionViewer->setMinimumHeight(2);

    m_compileToolBar = new QToolBar(m_systemDockManager);
    m_compileToolBar->setWindowTitle(QStringLiteral("compileToolBar"));
    m_compileToolBar->setIconSize(QSize(20, 20));
    QAction* clear = m_compileToolBar->addAction(themeIcon(QStringLiteral(":/resource/images/MenuBar/clear.png")),
                                                 tr("Clear"), this, &ZelStudioDockViewer::clearCompileMsg);
    QSingleton<MenuActionManager>::getInstance()->insertAction(MenuActionManager::ClearCompileOutput, clear);
    m_compileContainer = new QWidget(m_systemDockManager);
    auto* compileLayout = new QVBoxLayout(m_compileContainer);
    compileLayout->setContentsMargins(0, 0, 0, 0);
    compileLayout->addWidget(m_compileToolBar);
    compileLayout->addWidget(m_compileInfoViewer);

    m_systemInfoViewer = new ZELSystemInfoViewer(m_systemDockManager);
    m_systemInfoViewer->setObjectName(QStringLiteral("ZELSystemInfoViewer"));
    m_systemInfoViewer->setMinimumHeight(2);

    m_networkTree = new ZELNetworkConfigurationTreeViewer(nullptr);
    m_networkTree->setObjectName(QStringLiteral("ZELNetworkConfigurationTreeViewer"));
    m_hardwareCatalog = new DeviceHardwareCatalogViewer(nullptr);
    m_hardwareCatalog->setObjectName(QStringLiteral("DeviceHardwareCatalogViewer"));
    m_deviceListViewer = new ZELNetworkDeviceListViewer(this);
    m_deviceListViewer->setObjectName(QStringLiteral("ZELNetworkDeviceListViewer"));
    m_deviceListViewer->setDeviceListViewer(m_hardwareCatalog);
    m_deviceListViewer->setNetWorkListViewer(m_networkTree);

    m_crossViewer = new CrossReferenceViewer(m_projectTree, m_systemDockManager);
    m_crossViewer->setMinimumHeight(2);
    m_crossViewer->setDockParent(m_systemDockManager);
    m_lastCentralWidget = nullptr;

    m_searchViewer = new SearchViewWidget(nullptr);
    m_searchViewer->setParent(m_systemDockManager);
    m_searchViewer->setObjectName(QStringLiteral("SearchViewer"));
    m_searchViewer->setMinimumHeight(50);
    m_searchViewer->setTreeManager(m_projectTree);
    m_searchViewer->setDeviceNameProvider([this] { return currentDebugDevice(); });

    m_systemDockManager->setPane(SystemDockManagerViewer::CompileOutput, m_compileContainer, tr("Compile output"));
    m_systemDockManager->setPane(SystemDockManagerViewer::ProblemList, m_questionViewer, tr("Problems"));
    m_systemDockManager->setPane(SystemDockManagerViewer::SystemMessages, m_systemInfoViewer, tr("System messages"));
    m_systemDockManager->setPane(SystemDockManagerViewer::Search, m_searchViewer, tr("Search"));
    m_systemDockManager->setPane(SystemDockManagerViewer::CrossReference, m_crossViewer, tr("Cross reference"));
}

QString ZelStudioDockViewer::currentDebugDevice() const
{
    return QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName());
}

void ZelStudioDockViewer::makeConnectorManager()
{
    ZELDebugger::DebugModule* module = QSingleton<DebugManager>::getInstance()->getDebugModule();
    connect(module, &ZELDebugger::DebugModule::switchDebugDeviceSignal, this,
            &ZelStudioDockViewer::switchDebugDeviceSlot);
    // The text editors' margins ask for the PLC state of their device.
    ZELEditor::EditorMargin::setPlcStateQuery([](const QString& device) {
        const auto solution = QSingleton<DebugManager>::getInstance()->getDebugSolution(device.toStdString());
        if (!solution || solution->getDeviceState() == kPlcStateNone)
            return -1;
        return int(solution->getDeviceState());
    });
    if (ZELDebugger::CommController::sm_pInstance) {
        connect(ZELDebugger::CommController::sm_pInstance, &ZELDebugger::CommController::isStartScanDevice,
                m_linkStatus, &DeviceLinkerStatusWidget::updateHeartState);
    }
}

void ZelStudioDockViewer::makeConnections()
{
    ZELProjectTreeViewer* tree = m_projectTree;
    connect(tree, &ZELProjectTreeViewer::updateDeviceState, m_linkStatus, &DeviceLinkerStatusWidget::updateState);
    // Cancel or Finish in a quick-setup wizard closes its dock.
    connect(tree, &ZELProjectTreeViewer::closeWizardDock, this, [this](QWidget* wizard) {
        if (ads::CDockWidget* dock = wizard && m_dockManager ? m_dockManager->findDockWidget(wizard) : nullptr)
            dock->closeDockWidget();
    });
    connect(tree, &ZELProjectTreeViewer::handleCaptureOptDown, this, &ZelStudioDockViewer::handleCaptureOptDownSlot,
            Qt::QueuedConnection);
    connect(tree, &ZELProjectTreeViewer::updateCompileQuestionNumInfoSignal, this,
            &ZelStudioDockViewer::updateCompileQuestionNumInfoSlots);
    connect(tree, &ZELProjectTreeViewer::closeProjectTree, this, &ZelStudioDockViewer::closeProject);
    connect(tree, SIGNAL(projectTreeItemDoubleClicked(SProjectTreeNodeInfo&, QTreeWidgetItem*)), this,
            SLOT(showProjectItem(SProjectTreeNodeInfo&, QTreeWidgetItem*)));
    connect(this, &ZelStudioDockViewer::treeItemDoubleClicked, tree, &ZELProjectTreeViewer::treeItemDoubleClicked);
    connect(tree, SIGNAL(projectTreeItemDelete(SProjectTreeNodeInfo&)), this,
            SLOT(projectTreeItemDelete(SProjectTreeNodeInfo&)));
    connect(tree, SIGNAL(renameProjectTreeItem(SProjectTreeNodeInfo&)), this,
            SLOT(renameProjectItem(SProjectTreeNodeInfo&)));
    connect(tree, qOverload<const QString&>(&ZELProjectTreeViewer::printInfoSignals), m_compileInfoViewer,
            qOverload<const QString&>(&ZELCompileInfoViewer::printInfoSlots));
    // Code generation messages wait until their device's build starts.
    connect(tree, qOverload<const QString&, const QStringList&>(&ZELProjectTreeViewer::printInfoSignals),
            m_compileInfoViewer, qOverload<const QString&, const QStringList&>(&ZELCompileInfoViewer::printInfoSlots));
    connect(tree, &ZELProjectTreeViewer::clearInfoSignals, m_compileInfoViewer, &ZELCompileInfoViewer::clearInfoSlots);
    connect(tree, SIGNAL(updateHistory(QWidget*, bool)), this, SLOT(handleUpdateHistory(QWidget*, bool)));
    connect(tree, SIGNAL(updateHistory(const QString&, bool)), this, SLOT(handleUpdateHistory(const QString&, bool)));
    connect(tree, SIGNAL(updateHistory(const QString&, const QString&)), this,
            SLOT(handleUpdateHistory(const QString&, const QString&)));
    connect(tree, SIGNAL(updateHistory(QWidget*, const QString&)), this,
            SLOT(handleUpdateHistory(QWidget*, const QString&)));
    connect(tree, SIGNAL(updateHistory(QWidget*, int, int, ZELStudio::BackType)), this,
            SLOT(handleUpdateHistory(QWidget*, int, int, ZELStudio::BackType)));
    connect(tree, SIGNAL(updateHistory(QWidget*, const QSet<int>&, bool, ZELStudio::BackType)), this,
            SLOT(handleUpdateHistory(QWidget*, const QSet<int>&, bool, ZELStudio::BackType)));
    connect(tree, &ZELProjectTreeViewer::addToHistoryVar, this, &ZelStudioDockViewer::handleAddToHistoryVar);
    connect(tree, &ZELProjectTreeViewer::addToHistoryCode, this, &ZelStudioDockViewer::handleAddToHistoryCode);
    connect(m_compileInfoViewer, &ZELCompileInfoViewer::compileFinishedSignals, this,
            &ZelStudioDockViewer::compileFinishedSlots);
    connect(m_compileInfoViewer, &ZELCompileInfoViewer::startCompile, this, &ZelStudioDockViewer::startCompile);
    connect(m_compileInfoViewer, &ZELCompileInfoViewer::handleCaptureOpt, this,
            &ZelStudioDockViewer::handleCaptureOptSlot);
    // The problems of a build, and the way from a message (in the output
    // pane or in the problems list) to its source.
    connect(m_compileInfoViewer, &ZELCompileInfoViewer::errorLines, m_questionViewer, &QuestionViewer::showErrorInfo);
    auto leadToSources = [this, tree](auto* pane) {
        using Pane = std::remove_pointer_t<decltype(pane)>;
        connect(pane, &Pane::errorLine, tree, &ZELProjectTreeViewer::showCode);
        connect(pane, &Pane::errorVarIndex, tree, &ZELProjectTreeViewer::showErrorVar);
        connect(pane, &Pane::errorVarLine, tree, &ZELProjectTreeViewer::showErrorVar);
        connect(pane, &Pane::warningString, tree, &ZELProjectTreeViewer::gotoMapSectionVarViewer);
    };
    leadToSources(m_compileInfoViewer);
    leadToSources(m_questionViewer);
    connect(this, &ZelStudioDockViewer::selectCurrentDeviceNode, tree, &ZELProjectTreeViewer::selectCurrentDeviceNode);
    connect(tree, SIGNAL(projectTreeItemDoubleClicked(SProjectTreeNodeInfo&)), this,
            SLOT(showDockViewer(SProjectTreeNodeInfo&)));
    connect(this, SIGNAL(showProjectWidget(SProjectTreeNodeInfo&)), m_searchViewer,
            SLOT(onShowProjectWidget(SProjectTreeNodeInfo&)));
    connect(this, SIGNAL(closeProjectWidget(SProjectTreeNodeInfo&)), m_searchViewer,
            SLOT(onCloseProjectWidget(SProjectTreeNodeInfo&)));
    connect(tree, &ZELProjectTreeViewer::closeProjectTree, m_searchViewer, &SearchViewWidget::closeProject);
    connect(this, &ZelStudioDockViewer::currentWidgetChanged, m_searchViewer, &SearchViewWidget::onCurrentWidgetChanged);
    connect(tree, &ZELProjectTreeViewer::closeProjectTreeToClear, this, &ZelStudioDockViewer::closeProjectClear);
    connect(tree, &ZELProjectTreeViewer::projectLoadProcessInfo, m_projectLoadProcess,
            &ProjectLoadProcessWidget::processInfo);
    connect(tree, &ZELProjectTreeViewer::showProcessInfo, this, &ZelStudioDockViewer::showProcessInfoWidget);
    connect(m_compileInfoViewer, &ZELCompileInfoViewer::compileProcessInfo, m_projectLoadProcess,
            &ProjectLoadProcessWidget::processInfo);
    connect(this, &ZelStudioDockViewer::compileProcessInfo, m_projectLoadProcess,
            &ProjectLoadProcessWidget::processInfo);
    if (ZELDebugger::StateMachine::sm_pInstance) {
        connect(ZELDebugger::StateMachine::sm_pInstance, &ZELDebugger::StateMachine::machineEventChanged, this,
                [this](ZELDebugger::StateMachine::MachineState state) {
                    m_linkStatus->updateState();
                    // However the link left online (logout, a lost link, the
                    // device reporting itself logged out), the editors take
                    // their docks back.
                    if (state != ZELDebugger::StateMachine::Online)
                        leaveDebugToReplaceView();
                });
    }
    // The online state of the debugged device shows on its tree items.
    ZELDebugger::DebugModule* module = QSingleton<DebugManager>::getInstance()->getDebugModule();
    connect(module, &ZELDebugger::DebugModule::getDeviceStateAck, tree, &ZELProjectTreeViewer::handleDeviceState);
    connect(module, &ZELDebugger::DebugModule::getFaultStateAck, tree, &ZELProjectTreeViewer::handleFaultState);
    connect(module, &ZELDebugger::DebugModule::getTaskRunCycleAck, tree, &ZELProjectTreeViewer::handleTaskRunCycle);
    connect(module, &ZELDebugger::DebugModule::updateDeviceFaultStateSignals, tree,
            &ZELProjectTreeViewer::updateDeviceFaultStateSlots);
    connect(module, &ZELDebugger::DebugModule::leaveDebugMode, tree, &ZELProjectTreeViewer::leaveDebugMode);
}

void ZelStudioDockViewer::finishCommandLine(int exitCode, const QString& message)
{
    // The first decision stands (a late end-of-build report cannot turn a
    // failure into a success).
    if (m_commandLineDone)
        return;
    m_commandLineDone = true;
    m_commandLineExitCode = exitCode;
    // The process ends with the mode: the project it opened or imported is
    // free for the next process at once, with no lock file left beside it.
    QSingleton<ZELParserManager>::getInstance()->closeOpenedFile();
    if (!message.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
        std::fflush(stderr);
        // Warning level: the log does not echo it to stderr a second time.
        ZELLogger::writeLogInfo(exitCode == 0 ? 0 : 1, message, false);
    }
    // The event loop is not running yet: end it as soon as it starts.
    QTimer::singleShot(0, this, [exitCode] { QCoreApplication::exit(exitCode); });
}

void ZelStudioDockViewer::runCommandLineMode(const QString& projectPath, const QString& outputPath)
{
    if (projectPath.isEmpty())
        return;
    const QString& mode = m_commandLineMode;
    if (mode.isEmpty()) {
        // A project without a mode is opened in the window.
        QTimer::singleShot(0, this, [this, projectPath] {
            if (openProject(projectPath) && ZELDebugger::StateMachine::sm_pInstance)
                ZELDebugger::StateMachine::sm_pInstance->runMachine(ZELDebugger::StateMachine::OpenProject);
        });
        return;
    }
    if (mode == QLatin1String("compileMode")) {
        if (!openProject(projectPath)) {
            finishCommandLine(kCommandLineFailure, QStringLiteral("compileMode: project %1 cannot be opened").arg(projectPath));
            return;
        }
        compileAllProjectInCmd();
        return;
    }
    if (mode == QLatin1String("exportXmlMode")) {
        if (!openProject(projectPath)) {
            finishCommandLine(kCommandLineFailure,
                              QStringLiteral("exportXmlMode: project %1 cannot be opened").arg(projectPath));
            return;
        }
        if (!exportPLCOpen(outputPath)) {
            finishCommandLine(kCommandLineFailure,
                              QStringLiteral("exportXmlMode: the PLCopen XML file could not be written to %1")
                                  .arg(outputPath));
            return;
        }
        finishCommandLine(0, QString());
        return;
    }
    if (mode == QLatin1String("exportPriMode")) {
        if (!importPLCOpen(projectPath, outputPath)) {
            finishCommandLine(kCommandLineFailure,
                              QStringLiteral("exportPriMode: %1 could not be imported into %2").arg(projectPath, outputPath));
            return;
        }
        finishCommandLine(0, QString());
        return;
    }
    finishCommandLine(kUsageFailure, QStringLiteral("Unknown mode \"%1\".\n%2").arg(mode, usageText()));
}

void ZelStudioDockViewer::trackScreens()
{
    // The native window exists only once the window is shown; showEvent
    // connects it then.
    if (QWindow* handle = windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, &ZelStudioDockViewer::onScreenChange, Qt::UniqueConnection);
        m_screenTracked = true;
    }
    if (QScreen* current = screen())
        m_devicePixelRatio = current->devicePixelRatio();
    const auto screens = QGuiApplication::screens();
    for (QScreen* s : screens)
        connect(s, &QScreen::logicalDotsPerInchChanged, this, &ZelStudioDockViewer::onDpiChange);
}

void ZelStudioDockViewer::handleData(TarselMonitor::DeviceBase::ErrorType, qint64,
                                     const TarselMonitor::DeviceBase::CommandBaseFrame&)
{
    // Online debug replies arrive here once the debug commands exist.
}

bool ZelStudioDockViewer::event(QEvent* e)
{
    if (e->type() == QEvent::Resize && m_titleBar) {
        m_titleBar->setGeometry(0, 0, width(), 34);
        m_titleBar->raise();
    }
    if (e->type() == QEvent::WindowStateChange && m_titleBar && (windowState() & Qt::WindowMaximized)) {
        // A frameless window is maximised by its title bar (a window
        // manager may not do it at all): take the available screen area.
        m_titleBar->setMax();
    }
    if (e->type() == QEvent::WindowActivate && m_titleBar && isVisible()) {
        // A maximised window takes the available area of its (possibly new)
        // screen again. A normal one stays as it is: the title bar's stored
        // normal geometry does not follow moves and resizes made by the
        // window's own borders, so re-applying it would undo them.
        if (!m_titleBar->isMaxStatus())
            m_titleBar->setMax();
    }
    return QMainWindow::event(e);
}

void ZelStudioDockViewer::closeEvent(QCloseEvent* e)
{
    if (showSaveTips()) {
        releaseOnlineResource();
        e->accept();
    } else {
        e->ignore();
    }
}

void ZelStudioDockViewer::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!m_screenTracked) {
        if (QWindow* handle = windowHandle()) {
            connect(handle, &QWindow::screenChanged, this, &ZelStudioDockViewer::onScreenChange,
                    Qt::UniqueConnection);
            m_screenTracked = true;
            if (handle->screen())
                m_devicePixelRatio = handle->screen()->devicePixelRatio();
        }
    }
    captureDefaultDockingStateIfNeeded();
}

void ZelStudioDockViewer::keyPressEvent(QKeyEvent* e)
{
    if (ZELConfig::DoKeyPressEvent(e))
        return;
    QMainWindow::keyPressEvent(e);
}

void ZelStudioDockViewer::onScreenChange(QScreen* s)
{
    if (!s)
        return;
    const double ratio = s->devicePixelRatio();
    if (qIsNaN(ratio) || qIsNaN(m_devicePixelRatio) || !qFuzzyCompare(ratio, m_devicePixelRatio)) {
        m_devicePixelRatio = ratio;
        onDpiChange(0);
    }
}

void ZelStudioDockViewer::onDpiChange(qreal)
{
    // Re-apply the style sheets so that sizes follow the new scale.
    ZELConfig::setDockQSS(m_dockManager);
    ZELConfig::setQSS(this);
    update();
}

QAction* ZelStudioDockViewer::action(int id) const
{
    return QSingleton<MenuActionManager>::getInstance()->getAction(MenuActionManager::MenuAction(id));
}

} // namespace ZELStudio
