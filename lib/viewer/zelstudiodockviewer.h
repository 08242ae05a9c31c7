#pragma once

#include "commands/recentprojectlist.h"
#include "devicesync/devicedescriptionsync.h"
#include "docking/zeldockmanager.h"
#include "docking/zeldockwidget.h"
#include "history/backforwardhistory.h"
#include "base/projecttreenodeinfo.h"

#include "groupunpackbase.h"
#include "lifecycle/zelstudiomanager.h"
#include "scandevconfiginfo.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include <qtadvanceddocking/DockAreaWidget.h>
#include <QString>

#include <memory>

class QLabel;
class QProgressBar;
class QScreen;
class QStatusBar;
class QTreeWidgetItem;
class WidgetTitleBar;

namespace ads {
class CDockAreaWidget;
class CDockWidget;
}

namespace ZELStudio {

class CompileQuestionTipsWidget;
class ControlButtonWidget;
class CpuUseRateWidget;
class CrossReferenceViewer;
class DeviceHardwareCatalogViewer;
class DeviceLinkerStatusWidget;
class DeviceParameterMonitorViewer;
class OnlineInstallation;
class HardwareConfiguration;
class PLCOPENProject;
class ProgramDownLoadStatus;
class ProjectLoadProcessWidget;
class QuestionViewer;
class SearchViewWidget;
class ShellPrompts;
class StatusLightWidget;
class SystemDockManagerViewer;
class ZELCompileInfoViewer;
class ZELNetworkConfigurationTreeViewer;
class ZELNetworkDeviceListViewer;
class ZELProjectTreeViewer;
class ZELSystemInfoViewer;

// The program's one main window: a frameless window whose client area is a
// dock manager. It builds the panes, menus, bars and status bar, wires them
// together, runs the project and build commands, shows editors as central
// docks with a back/forward history, and carries out the command-line
// modes ("compileMode", "exportXmlMode", "exportPriMode") without showing
// itself.
class ZelStudioDockViewer : public QMainWindow, public ZELDebugger::GroupUnpackBase
{
    Q_OBJECT

public:
    // The exit status of a command-line run whose project could not be
    // opened or whose job failed.
    static constexpr int kCommandLineFailure = -1;
    // The exit status of an unknown mode (after the usage text).
    static constexpr int kUsageFailure = 2;

    ZelStudioDockViewer(QWidget* parent, QString projectPath, QString mode, QString outputPath);
    ~ZelStudioDockViewer() override;

    // The per-user data directory (see AppPaths::appdataPath).
    static QString getAppdataPath();
    // Whether mode names one of the three command-line modes.
    static bool isCommandLineMode(const QString& mode);
    // The usage text printed for an unknown mode.
    static QString usageText();

    // Releases the open project file before a restart.
    void clearForReboot();

    QString projectPath() const { return m_projectPath; }
    QString mode() const { return m_commandLineMode; }
    OnlineInstallation* onlineCommands() const { return m_online; }
    QString outputPath() const { return m_outputPath; }
    // Set when a command-line run has decided how the process ends; the
    // start-up then neither shows the window nor waits for anything else.
    bool hasCommandLineResult() const { return m_commandLineDone; }
    // A device of the running build failed (or the build could not go on);
    // a command-line run then ends with failure when the build does.
    bool m_commandLineBuildFailed = false;
    int commandLineExitCode() const { return m_commandLineExitCode; }

    // Questions and messages; the command-line modes use the headless form.
    void setPrompts(std::shared_ptr<ShellPrompts> prompts);
    ShellPrompts* prompts() const { return m_prompts.get(); }

    // Parts for tests and neighbours.
    ZELDockManager* dockManager() const { return m_dockManager; }
    ZELProjectTreeViewer* projectTree() const { return m_projectTree; }
    ZELNetworkConfigurationTreeViewer* networkTree() const { return m_networkTree; }
    DeviceHardwareCatalogViewer* hardwareCatalog() const { return m_hardwareCatalog; }
    ZELCompileInfoViewer* compileInfoViewer() const { return m_compileInfoViewer; }
    SystemDockManagerViewer* systemDockManager() const { return m_systemDockManager; }
    SearchViewWidget* searchViewer() const { return m_searchViewer; }
    WidgetTitleBar* titleBar() const { return m_titleBar; }
    ZELDockWidget* projectDock() const { return m_projectDock; }
    ads::CDockAreaWidget* centralArea() const { return m_centralArea; }
    const BackForwardHistory& history() const { return m_history; }
    const RecentProjectList& recentProjects() const { return m_recentList; }
    QMenu* recentProjectsMenu() const { return m_recentMenu; }
    QMenu* debugMenu() const { return m_debugMenu; }
    QToolBar* debugToolBar() const { return m_debugToolBar; }
    QLabel* onlineStateLabel() const { return m_onlineStateLabel; }
    QProgressBar* progressWindow() const { return m_progressWindow; }
    CompileQuestionTipsWidget* compileQuestionWidget() const { return m_compileQuestionWidget; }
    QByteArray defaultDockingState() const { return m_defaultDockingState; }
    bool isProjectChanged() const { return m_projectChanged; }
    DeviceDescriptionSync& deviceSync() { return m_deviceSync; }
    QMap<QString, std::shared_ptr<HardwareConfiguration>> validDevices() const { return m_validDevices; }
    // The project commands (their dialogs can be answered in place).
    ZELStudioManager& studioManager() { return m_studioManager; }
    void setValidDevices(const QMap<QString, std::shared_ptr<HardwareConfiguration>>& devices);

    // Frame (frameless move and resize).
    QRectF boundingRect() const;
    QRectF leftBorder() const;
    QRectF rightBorder() const;
    QRectF topBorder() const;
    QRectF bottomBorder() const;
    int resizeRegion() const { return m_resizeRegion; }
    // The region of a point (8 = none) and its cursor; stored when record.
    int setMousePressCursorShape(const QPointF& point, bool record);

    // Central docks (editors and pages).
    ZELDockWidget* insertCentralDockWidget(const QString& objectName, QWidget* widget,
                                           QTreeWidgetItem* item = nullptr);
    QWidget* insertCentralDock(const QString& deviceName, const QString& widgetName, QWidget* widget,
                               QTreeWidgetItem* item = nullptr, const QString& showName = QString());
    void setDockRaise(ads::CDockWidget* dock);
    static QString deviceNameOfDock(const QString& objectName);

    // Project commands.
    bool showSaveTips();
    bool openProject(const QString& path);
    bool importPLCOpen(const QString& xmlPath, const QString& prjPath);
    bool exportPLCOpen(const QString& path);
    void initProject(std::shared_ptr<PLCOPENProject> project);
    void openRecentProject();
    // The path check of the open dialog: empty when the path passes, else
    // the message to show.
    static QString checkProjectPathMessage(const QString& path);

    // Recent projects.
    void initRecentListMenu();
    void insertRecentListMenu(const QString& path);
    void deleteRecentListMenu(const QString& path);
    void openRecentItem(const QString& path);

    // Description synchronisation of an opened or imported project.
    void syncDeviceByDevdescFile(std::shared_ptr<HardwareConfiguration> device, int kind, DescriptionChanges& changes,
                                 const QString& parentName);
    void syncDeviceByDevdescFiles(std::vector<std::shared_ptr<HardwareConfiguration>> devices, int kind,
                                  DescriptionChanges& changes, const QString& parentName);
    void syncDeviceNodeByDevdescFile(std::shared_ptr<HardwareConfiguration> installed,
                                     std::shared_ptr<HardwareConfiguration> device, DescriptionChanges& changes);
    bool checkHardwareConfigurationValid(const QString& name, std::shared_ptr<HardwareConfiguration> device);
    std::shared_ptr<HardwareConfiguration> getStandardHConfiguration() const;
    static bool checkupDeviceDescFile(const QString& folder, const QString& fileName);
    static bool parseValidDevices(const QString& folder, QMap<QString, std::shared_ptr<HardwareConfiguration>>& devices,
                                  const QString& category);

    // The theme's icon; none when the picture is not installed, so that
    // tool bar buttons show their text instead of an empty face.
    static QIcon themeIcon(const QString& resource);

    // Support package name for a moment.
    static QString defaultSupportPackageName(const QDateTime& when);

    void handleData(TarselMonitor::DeviceBase::ErrorType error, qint64 id,
                    const TarselMonitor::DeviceBase::CommandBaseFrame& reply) override;

signals:
    void selectCurrentDeviceNode(QString deviceName);
    void currentChanged(QWidget* widget);
    void showProjectWidget(SProjectTreeNodeInfo& info);
    void closeProjectWidget(SProjectTreeNodeInfo& info);
    void currentWidgetChanged(QWidget* widget);
    void treeItemDoubleClicked(QTreeWidgetItem* item, int column);
    void endShowSaveTipsSignal(int languageIndex, int themeIndex);
    void compileProcessInfo(const int& index, const int& count, const QString& text);

public slots:
    // Project commands.
    void newProject();
    void openProject();
    void saveProject();
    void saveAsProject();
    void closeProject();
    void closeProjectClear();
    void setSaveMenuEnable();
    void saveActionEnable(bool changed);
    void importPLCOpen();
    void exportPLCOpen();
    void exportOPCUA();
    void importLib();
    void exportLib();
    void manageAccount();
    void showSaveTipsSlot(int languageIndex, int themeIndex);
    void compileAllProjectInCmd();
    void projectTreeItemDelete(SProjectTreeNodeInfo& info);
    void renameProjectItem(SProjectTreeNodeInfo& info);

    // Build and download.
    void compileProject();
    void againCompileProject();
    void compileAllProject();
    void startCompile(bool isStart);
    void compileFinishedSlots(bool result);
    void handleCaptureOptSlot(int deviceNum);
    void handleCaptureOptDownSlot();
    void updateCompileQuestionNumInfoSlots();
    void clearCompileMsg();
    void clearCurrentCompileFile();
    void clearAllCompileFile();
    void showProcessInfoWidget(bool visible);
    void downloadProject();
    void downloadPackage();
    void exportBinFile();
    void uploadPackage();

    // Central docks and history.
    void showProjectItem(SProjectTreeNodeInfo& info, QTreeWidgetItem* item);
    void showProjectItem(SProjectTreeNodeInfo& info);
    // Online, an item of the debugged device shows its instance's online
    // view in place of its editor; false when it has none.
    bool showOnlineProjectItem(SProjectTreeNodeInfo& info, QTreeWidgetItem* item);
    // At login the open editors of the debugged device give their docks to
    // their instances' online views; at logout they take them back.
    void enterDebugToReplaceView();
    void leaveDebugToReplaceView();
    void showDockViewer(SProjectTreeNodeInfo&) {}
    void handleShowCentralWidget(QWidget* widget, const QString& deviceName, const QString& nodeName);
    void focusedDockWidgetChangedSlot(ads::CDockWidget* old, ads::CDockWidget* now);
    void currentDockChangedSlot(int index);
    void currentDockChanged(ads::CDockWidget* dock);
    void centralWidgetChange(QWidget* widget);
    void backWidget();
    void forwardWidget();
    void handleAddToHistoryCode(QWidget* widget, int position);
    void handleAddToHistoryVar(QWidget* widget, int position);
    void handleUpdateHistory(QWidget* widget, bool available);
    void handleUpdateHistory(const QString& deviceName, bool available);
    void handleUpdateHistory(const QString& oldName, const QString& newName);
    void handleUpdateHistory(QWidget* widget, const QString& newName);
    void handleUpdateHistory(QWidget* widget, int position, int added, ZELStudio::BackType type);
    void handleUpdateHistory(QWidget* widget, const QSet<int>& positions, bool available, ZELStudio::BackType type);
    void changeActionState();
    void dockKeyPressEvent(QKeyEvent* event);
    void dockCloseSlot() {}

    // Dock layout.
    void onExpertModeFixedWindowLayout();
    void projectDockChanged(bool visible);
    void libAndDeviceListDockClose();
    void dockWidgetRemovedSlot(ads::CDockWidget* dock);
    void dockAreaCreatedSlot(ads::CDockAreaWidget* area);
    void showProjectWnd(bool show);
    void showHideBottomDock();
    void resetDockLayoutForProjectSession();
    void captureDefaultDockingStateIfNeeded();

    // Bars.
    void showToolBarWnd(bool show);
    void showStateBarWnd(bool show);
    void onLineStateChanged(bool online);
    void switchDebugDeviceSlot(const QString& deviceName);

    // Frame and screens.
    void widgetTitleClickCloseSlots();
    void onScreenChange(QScreen* screen);
    void onDpiChange(qreal dpi);

    // Help and tools; drive commands not built yet report so.
    void openOptionDialog();
    void openHelpManual();
    void openWebSite();
    void versionInfo();
    // The device description tool, a top-level window that lives by itself.
    void openConfigTool();
    void driveCommandUnavailable();
    void autoConnectDeviceTriggeredAction(bool checked);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Called with the filled change map when the upgrade dialog would be
    // shown; true when the upgrade was accepted.
    virtual bool runUpgradeDialog(DescriptionChanges& changes);

private:
    void createMenuBar();
    void updateShortcutKeys();
    void createToolBar();
    void createStatusBar();
    void createContent();
    void createPanes();
    void makeConnectorManager();
    void makeConnections();
    void runCommandLineMode(const QString& projectPath, const QString& outputPath);
    void finishCommandLine(int exitCode, const QString& message);
    void finishCommandLineBuild();
    // The last line of a build in the output pane, after its result.
    QString buildSummary() const;
    void storeEditorDefaults();
    void trackScreens();
    void rebuildRecentMenu();

    // Project installation helpers.
    bool describeProject(std::shared_ptr<PLCOPENProject> project, bool deleteFolderOnCancel,
                         std::shared_ptr<PLCOPENProject> previous, const QString& previousPath,
                         const QString& previousFolder);
    void connectHistory(bool connectIt);
    void readScanConfig();
    void writeConfigToIni() const;
    void releaseOnlineResource();
    void showStateLight(bool show);
    QAction* action(int id) const;

    // Dock layout helpers.
    void setDefaultDockPosition();
    // The device list beside the editors, at its network catalogue page,
    // filled for the controller whose network is being configured.
    void showNetworkCatalogue(const QString& deviceName);
    void applyProjectTreeDefaultDockWidth();
    void ensureProjectTreeNormalDock();
    void ensureProjectTreeAutoHideDock();
    void restoreFixedWindowLayout();
    // The expert-mode grid: script and terminal at the left, the
    // oscilloscope in the centre, monitor and jog below it. Docks in the
    // order script, oscilloscope, terminal, monitor, jog (null where the
    // window does not exist).
    void closeNonLayoutDockedWindows();
    ads::CDockWidget* ensureLayoutBusinessDock(int type);
    void prepareLayoutDockWidget(ads::CDockWidget* dock);
    void applyCenterGridLayout(const QList<ads::CDockWidget*>& docks);
    bool isCenterGridLayoutValid(const QList<ads::CDockWidget*>& docks) const;
    void buildCenterGridLayoutDirect(const QList<ads::CDockWidget*>& docks);
    void syncGridAreaPointersFromLayoutDocks(const QList<ads::CDockWidget*>& docks);
    void scheduleCenterGridRatioApply();
    void finishLayoutRestoreSession();
    void showLayoutRestoringOverlay();
    void refreshCentralArea();
    void applyCenterGridSplitterRatios();

    // History helpers.
    BackForwardInfo entryFor(QWidget* widget) const;
    void showWidget(const BackForwardInfo& entry);
    void showHistoryPosition(const BackForwardInfo& entry);
    static void initPos(BackForwardInfo& entry);
    static void setFocusMark(QWidget* editor, bool focused);
    // Puts content into the dock in place of what it shows, which waits
    // hidden for its owner; the dock keeps its place in the layout.
    void exchangeDockContent(ads::CDockWidget* dock, QWidget* content, const QString& title);
    void releaseDockContent(ads::CDockWidget* dock);

    // Frame helpers.
    bool startSystemFrameGesture(int region);

    QWidget* m_centralForm = nullptr;
    ZELDockManager* m_dockManager = nullptr;
    int m_deviceCheckWord = 4;
    WidgetTitleBar* m_titleBar = nullptr;
    QPointer<QMenu> m_recentMenu;
    ZELStudioManager m_studioManager;
    ZELProjectTreeViewer* m_projectTree = nullptr;
    QWidget* m_libManager = nullptr; // the library panel
    QPointer<QToolBar> m_debugToolBar;
    QToolBar* m_compileToolBar = nullptr;
    QWidget* m_compileContainer = nullptr;
    ZELCompileInfoViewer* m_compileInfoViewer = nullptr;
    QuestionViewer* m_questionViewer = nullptr;
    ZELSystemInfoViewer* m_systemInfoViewer = nullptr;
    QMap<QString, std::shared_ptr<HardwareConfiguration>> m_validDevices;
    RecentProjectList m_recentList;
    ZELNetworkConfigurationTreeViewer* m_networkTree = nullptr;
    QPointer<ZELDockWidget> m_deviceListDock;
    QPointer<ZELDockWidget> m_libDock;
    DeviceHardwareCatalogViewer* m_hardwareCatalog = nullptr;
    ZELNetworkDeviceListViewer* m_deviceListViewer = nullptr;
    CrossReferenceViewer* m_crossViewer = nullptr;
    QPointer<ZELDockWidget> m_projectDock;
    SystemDockManagerViewer* m_systemDockManager = nullptr;
    QPointer<ZELDockWidget> m_bottomDock;
    SearchViewWidget* m_searchViewer = nullptr;
    QPointer<QToolBar> m_firstToolBar;
    QPointer<QToolBar> m_helpToolBar;
    QStatusBar* m_statusBar = nullptr;
    BackForwardHistory m_history;
    QPointer<QWidget> m_lastCentralWidget;
    QString m_commandLineMode;
    QString m_projectPath;
    QString m_outputPath;
    TarselMonitor::ScanDevConfigInfo m_scanConfig;
    QPointer<ads::CDockAreaWidget> m_centralArea;
    StatusLightWidget* m_statusLight = nullptr;
    StatusLightWidget* m_faultLight = nullptr;
    StatusLightWidget* m_forceValueLight = nullptr;
    CompileQuestionTipsWidget* m_compileQuestionWidget = nullptr;
    ProjectLoadProcessWidget* m_projectLoadProcess = nullptr;
    int m_resizeRegion = 8;
    bool m_mousePressed = false;
    QPoint m_dragOffset;
    CpuUseRateWidget* m_cpuUseRate = nullptr;
    ProgramDownLoadStatus* m_downloadStatus = nullptr;
    DeviceLinkerStatusWidget* m_linkStatus = nullptr;
    bool m_sideDocksClosedByUser = false;
    QPointer<ads::CDockWidget> m_lastFocusPrevious;
    QPointer<ads::CDockWidget> m_lastFocusCurrent;
    bool m_projectChanged = false;
    bool m_loading = false;
    QString m_currentDeviceName;
    // The device chosen for online debugging: the debug manager holds it.
    QString currentDebugDevice() const;
    // Login, program control, resets and the drive commands of the Debug menu.
    OnlineInstallation* m_online = nullptr;
    double m_devicePixelRatio = 0.0;
    bool m_screenTracked = false;
    ControlButtonWidget* m_controlButtons = nullptr;
    QLabel* m_onlineStateLabel = nullptr;
    QList<DeviceParameterMonitorViewer*> m_monitorBars;
    QPointer<QMenu> m_debugMenu;
    QProgressBar* m_progressWindow = nullptr;
    bool m_restoringLayout = false;
    QByteArray m_defaultDockingState;
    QByteArray m_fixedLayoutState;
    bool m_dockManagerFiltered = false;
    bool m_gridBuilt = false;
    QPointer<ads::CDockAreaWidget> m_gridLeft;
    QPointer<ads::CDockAreaWidget> m_gridCentral;
    QPointer<ads::CDockAreaWidget> m_gridLeftBottom;
    QPointer<ads::CDockAreaWidget> m_gridBottom;
    QPointer<QWidget> m_restoringOverlay;
    DeviceDescriptionSync m_deviceSync;
    std::shared_ptr<ShellPrompts> m_prompts;
    bool m_commandLineDone = false;
    // A build started and has not reported its end yet.
    bool m_buildRunning = false;
    int m_commandLineExitCode = 0;
    bool m_historyConnected = false;
    QPointer<QWidget> m_focusedEditor; // the editor view with the debug focus mark
};

} // namespace ZELStudio
