// The main window as the start-up builds it: frame, menus and bars, key
// dispatch, command-line modes, central docks and history, project
// commands with their questions, and the dock layout additions.

#include "baseviewer.h"
#include "commands/projectexchange.h"
#include "exchange/exchangedialogs.h"
#include "debugmanager.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "docking/autohidesidebar.h"
#include "widgets/menuactionmanager.h"
#include "seams/bottompanes.h"
#include "zelprojecttreeviewer.h"
#include "shellprompts.h"
#include "zelstudiodockviewer.h"
#include "pou.h"
#include "variable.h"
#include "libmanagerviewer.h"

#include "statemachine.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"
#include "zelundomanager.h"
#include "widgetTitleBar.h"

#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "base/zelconfig.h"
#include "paths/apppaths.h"

#include <qtadvanceddocking/DockAreaTitleBar.h>
#include <QAbstractButton>
#include "base/haldenuimanager.h"
#include <cmath>
#include "devicefunctionbaseview.h"
#include "docking/docklayouthelpers.h"
#include <qtadvanceddocking/DockSplitter.h>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QtTest>

// An editor view as the POU editors present themselves to the window.
namespace ZELEditor {
class FocusEditor : public BaseViewer
{
    Q_OBJECT
public:
    bool focusMark = false;
    int line = -1;
    int located = -1;
public slots:
    void setFocusFlag(bool focused) { focusMark = focused; }
    int getCodeCurrentPos() { return line; }
    void locateOnHistoryPosCode(int position) { located = position; }
};
} // namespace ZELEditor

using namespace ZELStudio;

namespace {

// Answers the window's questions from a script and records its messages.
class ScriptedPrompts : public ShellPrompts
{
public:
    Answer saveAnswer = Cancel;
    int saveQuestions = 0;
    QStringList criticals;
    QString openFile;

    Answer askSaveChanges() override
    {
        ++saveQuestions;
        return saveAnswer;
    }
    void critical(const QString& title, const QString& text) override { criticals << title + '|' + text; }
    void information(const QString&, const QString&) override {}
    bool askYesNo(const QString&, const QString&) override { return false; }
    QString askOpenFile(const QString&, const QString&, const QString&) override { return openFile; }
    QString askSaveFile(const QString&, const QString&, const QString&) override { return QString(); }
    QString chooseDevice(const QStringList&, const QString&, const QString&) override { return QString(); }
    bool chooseDevices(const QStringList&, QSet<QString>&) override { return false; }
    bool interactive() const override { return true; }
};

QAction* registered(int id)
{
    return QSingleton<MenuActionManager>::getInstance()->getAction(MenuActionManager::MenuAction(id));
}

// A project file made by the store, closed again so the window opens it.
QString makeProject(const QString& folder, const QString& name)
{
    ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
    if (!QDir().mkpath(folder) || !store->newProject(folder, name))
        return QString();
    const QString path = store->getProjectPath();
    store->closeOpenedFile();
    store->clearProject();
    return path;
}


// A drive-function page of a given function id (the script and terminal
// windows are found by it).
class FunctionPage : public DeviceFunctionBaseView
{
public:
    explicit FunctionPage(int id)
        : DeviceFunctionBaseView(QStringLiteral("device"), description(id))
    {
    }
    void initLanguageText() override {}
    void onlineState() override {}
    void offlineState() override {}

private:
    static std::shared_ptr<HardwareConfiguration> description(int id)
    {
        auto hw = std::make_shared<HardwareConfiguration>();
        hw->device.identification.type = QString::number(id);
        return hw;
    }
};

// The expert-mode windows hung into the tree of an open project: script,
// oscilloscope, terminal, parameter monitor and jog, each only when asked.
struct ExpertWindows
{
    QPointer<QWidget> widgets[5];
    QTreeWidgetItem* items[5] = {};

    void add(ZelStudioDockViewer& window, int type)
    {
        // The project made by the store has no device: the windows hang
        // below a device node of their own, where the search starts.
        QTreeWidgetItem* project = window.projectTree()->getProjectItem();
        QTreeWidgetItem* device = project->child(0);
        if (!device)
            device = new QTreeWidgetItem(project, {QStringLiteral("device")});
        static const int kinds[5] = {UnknownNode, OscilloscopeNode, UnknownNode, ParameterMonitorNode, JogNode};
        static const char* names[5] = {"Script", "Oscilloscope", "Terminal", "Parameter monitor", "Jog"};
        QWidget* widget = nullptr;
        if (type == 0)
            widget = new FunctionPage(60024);
        else if (type == 2)
            widget = new FunctionPage(60021);
        else
            widget = new QLabel(QString::fromLatin1(names[type]));
        widget->setObjectName(QString::fromLatin1(names[type]));
        ProjectTreeNodeInfo info;
        info.nodeType = kinds[type];
        info.nodeName = QString::fromLatin1(names[type]) + QStringLiteral("(device)");
        info.deviceName = QStringLiteral("device");
        info.bindWidget = widget;
        items[type] = new QTreeWidgetItem(device, {QString::fromLatin1(names[type])});
        items[type]->setData(0, Qt::UserRole, QVariant::fromValue(info));
        widgets[type] = widget;
    }

    ads::CDockWidget* dock(ZelStudioDockViewer& window, int type) const
    {
        return widgets[type] ? window.dockManager()->findDockWidget(widgets[type].data()) : nullptr;
    }
};

// Runs expert mode and waits until its restore has finished (the second
// ratio pass).
bool pressExpertMode(ZelStudioDockViewer& window)
{
    window.onExpertModeFixedWindowLayout();
    auto* overlay = window.findChild<QWidget*>(QStringLiteral("LayoutRestoringOverlay"));
    QElapsedTimer deadline;
    deadline.start();
    while (!(overlay && overlay->isHidden()) && deadline.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        overlay = window.findChild<QWidget*>(QStringLiteral("LayoutRestoringOverlay"));
    }
    return overlay && overlay->isHidden();
}

// A shown window with a new project of its own, made in folder, open;
// null on failure.
std::unique_ptr<ZelStudioDockViewer> windowWithProject(const QString& folder)
{
    const QString path = makeProject(folder, QStringLiteral("plant"));
    if (path.isEmpty())
        return nullptr;
    auto window = std::make_unique<ZelStudioDockViewer>(nullptr, QString(), QString(), QString());
    window->setPrompts(std::make_shared<HeadlessShellPrompts>());
    window->resize(1600, 1200);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()) || !window->openProject(path))
        return nullptr;
    return window;
}

// The offscreen screen is small: the lower panes give up most of their
// height so that the grid's areas have room above their minimum sizes.
void shrinkLowerPanes(ZelStudioDockViewer& window)
{
    ads::CDockWidget* lower = window.dockManager()->findDockWidget(window.systemDockManager());
    auto* splitter = lower && lower->dockAreaWidget()
                         ? qobject_cast<ads::CDockSplitter*>(lower->dockAreaWidget()->parentWidget())
                         : nullptr;
    if (!splitter)
        return;
    QList<int> sizes = splitter->sizes();
    const int index = splitter->indexOf(lower->dockAreaWidget());
    int total = 0;
    for (int size : sizes)
        total += size;
    sizes[index] = 60;
    for (int i = 0; i < sizes.size(); ++i)
        if (i != index)
            sizes[i] = (total - 60) / (sizes.size() - 1);
    splitter->setSizes(sizes);
}

// The centre and the area below it stand at first : second of their joint
// span in the splitter that holds both.
bool pairAt(QWidget* upper, QWidget* lower, int first, int second)
{
    auto* splitter = qobject_cast<ads::CDockSplitter*>(lower ? lower->parentWidget() : nullptr);
    if (!splitter || !upper)
        return false;
    const int index = splitter->indexOf(lower);
    if (index < 1 || !(splitter->widget(index - 1) == upper || splitter->widget(index - 1)->isAncestorOf(upper)))
        return false;
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.at(index - 1) + sizes.at(index);
    return total > 0 && qAbs(sizes.at(index - 1) - qRound(total * first / double(first + second))) <= 1;
}

// first : second of a two-child splitter, as the first child's share.
bool splitAt(ads::CDockSplitter* splitter, int first, int second)
{
    if (!splitter || splitter->count() != 2)
        return false;
    const QList<int> sizes = splitter->sizes();

    const int total = sizes.at(0) + sizes.at(1);
    return total > 0 && qAbs(sizes.at(0) - qRound(total * first / double(first + second))) <= 1;
}

} // namespace

// The import's file choices, answered.
struct ImportAnswers : ExchangeDialogs
{
    QString file;
    QString target;
    QString askImportFile(const QString&) override { return file; }
    QString askImportTarget(const QString&) override { return target; }
    bool askExportSelection(std::shared_ptr<PLCOPENProject>) override { return false; }
    QString askExportFile(const QString&) override { return QString(); }
    QString askOpcUaFile(const QString&) override { return QString(); }
};

class TestViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dataHome;
    QTemporaryDir m_work;

private slots:
    void debugDeviceOfTheDebugManagerDrivesTheDebugMenu()
    {
        // A device of a drive family: its Debug menu is shown once the
        // debug manager names it.
        auto description = std::make_shared<HardwareConfiguration>();
        description->name = QStringLiteral("debug-device");
        auto config = std::make_shared<StructExtendType>();
        config->name = QStringLiteral("FunctionConfigStruct");
        auto item = std::make_shared<StructValueDesc>();
        item->identifier = QStringLiteral("DeviceCategory");
        item->defaultValue = QStringLiteral("SV660");
        config->structValues.append(item);
        description->typeNode.addBaseExtendType(config);
        QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(description);
        DebugManager* debug = QSingleton<DebugManager>::getInstance();
        debug->setCurDeviceName(std::string());
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        QVERIFY(!window.debugMenu()->menuAction()->isVisible());
        debug->setCurDeviceName("debug-device");
        QVERIFY(window.debugMenu()->menuAction()->isVisible());
        debug->setCurDeviceName(std::string());
        QVERIFY(!window.debugMenu()->menuAction()->isVisible());
    }

    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid());
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        QVERIFY(ZelStudioDockViewer::getAppdataPath() == AppPaths::appdataPath());
        QVERIFY(AppPaths::ensureAppdataPath());
    }

    // The library dock follows the project tree: an opened LD body shows
    // the LD palette; a cleared tree empties the dock.
    void libraryPanelFollowsTheProjectTree()
    {
        // Panels of earlier windows may still wait for their deletion: the
        // one this window made is the one that was not there before.
        QSet<QWidget*> before;
        for (QWidget* widget : QApplication::allWidgets())
            before.insert(widget);
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        ZELLibManage::LibManagerViewer* panel = nullptr;
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* found = qobject_cast<ZELLibManage::LibManagerViewer*>(widget);
            if (found && !before.contains(widget)) {
                QVERIFY2(!panel, "the window made two library panels");
                panel = found;
            }
        }
        QVERIFY(panel);
        QCOMPARE(panel->objectName(), QStringLiteral("LibManagerViewer"));
        // The store knows the panel as the look-ups of the catalogue.
        QCOMPARE(QSingleton<ZELParserManager>::getInstance()->getLibManagerViewer(),
                 static_cast<ZELStudio::LibraryBlockLookup*>(static_cast<ZELLibManage::LibLookups*>(panel)));
        emit window.projectTree()->showLibManageItem(true, 1);
        QVERIFY(panel->toolsNode());
        QCOMPARE(panel->toolsNode()->childCount(), 11);
        emit window.projectTree()->showLibManageItem(false, 0);
        QVERIFY(!panel->toolsNode());
    }

    void constructionSetsUpWindowAndDefaults()
    {
        ZELConfig::setConfigData(QStringLiteral("default/arraywizard0"), QStringLiteral("0"));
        ZELConfig::setConfigData(QStringLiteral("default/monitorviewer"), QStringLiteral("1"));
        QSingleton<GlobalSignalManager>::getInstance()->setOscStartState(true);

        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("default/arraywizard0")), QStringLiteral("1"));
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("default/monitorviewer")), QStringLiteral("1"));
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("default/fbinstbound")), QStringLiteral("1"));
        QVERIFY(!QSingleton<GlobalSignalManager>::getInstance()->getOscStartState());
        QVERIFY(window.styleSheet().contains(QStringLiteral("QMenuBar")));
        QCOMPARE(window.font().family(), ZELConfig::getCurrentFont().family());

        QCOMPARE(int(window.windowFlags()), 0xE801);
        QCOMPARE(window.titleBar()->height(), 34);
        QCOMPARE(window.menuBar()->objectName(), QStringLiteral("MainWindowsMenuBar"));
        QCOMPARE(window.menuBar()->height(), 68);
        QCOMPARE(window.windowTitle(), QStringLiteral("Velmora"));
        QVERIFY(!window.hasCommandLineResult());
    }

    void actionsFollowTheEnableRules()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        for (int id : {2, 3, 4, 19, 20, 70})
            QVERIFY2(!registered(id)->isEnabled(), qPrintable(QString::number(id)));
        for (int id : {71, 73})
            QVERIFY(registered(id)->isEnabled());
        QSingleton<MenuActionManager>::getInstance()->setOperationBehavior(MenuActionManager::OpenProjectBehavior);
        for (int id : {0, 1, 2, 4, 70})
            QVERIFY2(registered(id)->isEnabled(), qPrintable(QString::number(id)));
        QVERIFY(!registered(3)->isEnabled());
        QCOMPARE(registered(3)->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_S));
        QCOMPARE(registered(19)->shortcut(), QKeySequence(Qt::ALT + Qt::Key_Left));
        QCOMPARE(registered(77)->text(), QStringLiteral("Clear"));
        // The code editor's comment command sits in the Edit menu under 76.
        QAction* comment = registered(76);
        QVERIFY(comment);
        QCOMPARE(comment->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_Slash));
        const auto menus = window.menuBar()->findChildren<QMenu*>();
        bool inEdit = false;
        for (QMenu* menu : menus)
            inEdit = inEdit || (menu->title() == QStringLiteral("Edit") && menu->actions().contains(comment));
        QVERIFY(inEdit);
    }

    // Commands on the open project are greyed out without one, and usable
    // once a project is open.
    void projectCommandsFollowTheOpenProject()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        auto prompts = std::make_shared<ScriptedPrompts>();
        prompts->saveAnswer = ShellPrompts::No;
        window.setPrompts(prompts);
        QAction* accounts = window.findChild<QAction*>(QStringLiteral("actionAccounts"));
        QVERIFY(accounts);
        QVERIFY(!accounts->isEnabled());
        const QString path = makeProject(m_work.filePath(QStringLiteral("accounts")), QStringLiteral("plant"));
        QVERIFY(!path.isEmpty());
        QVERIFY(window.openProject(path));
        QMenu* menu = nullptr;
        for (QMenu* candidate : window.menuBar()->findChildren<QMenu*>())
            if (candidate->actions().contains(accounts))
                menu = candidate;
        QVERIFY(menu);
        emit menu->aboutToShow();
        QVERIFY(accounts->isEnabled());
        window.closeProject();
        emit menu->aboutToShow();
        QVERIFY(!accounts->isEnabled());
        // The open went into the recent list; later tests start without one.
        QFile::remove(AppPaths::userDataFile(QStringLiteral("recentlist.txt")));
    }

    // A device the installation no longer knows is exchanged when the
    // user agrees; the exchange is written, and the next open finds the
    // new device without asking again.
    void exchangedDeviceIsKeptAfterReopening()
    {
        struct ExchangePrompts : ScriptedPrompts
        {
            int questions = 0;
            bool askYesNo(const QString&, const QString&) override { return ++questions, true; }
            QString chooseDevice(const QStringList& devices, const QString&, const QString&) override
            {
                return devices.value(0);
            }
        };
        const QString folder = m_work.filePath(QStringLiteral("exchange"));
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        QVERIFY(QDir().mkpath(folder) && store->newProject(folder, QStringLiteral("plant")));
        auto device = std::make_shared<Configuration>();
        device->name = QStringLiteral("PLC1");
        device->hardwareConfiguration->device.info.name = QStringLiteral("OldCPU");
        QVERIFY(store->addDevice(device));
        QVERIFY(store->saveProject());
        const QString path = store->getProjectPath();
        store->closeOpenedFile();
        store->clearProject();

        auto installed = std::make_shared<HardwareConfiguration>();
        installed->device.info.name = QStringLiteral("NewCPU");
        installed->deviceCategory = QStringLiteral("plc");
        const QMap<QString, std::shared_ptr<HardwareConfiguration>> valid{{QStringLiteral("NewCPU"), installed}};
        auto prompts = std::make_shared<ExchangePrompts>();
        prompts->saveAnswer = ShellPrompts::No;
        {
            ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
            window.setPrompts(prompts);
            window.setValidDevices(valid);
            QVERIFY(window.openProject(path));
            QCOMPARE(prompts->questions, 1);
            QCOMPARE(store->getDevice(QStringLiteral("PLC1"))->hardwareConfiguration->device.info.name,
                     QStringLiteral("NewCPU"));
            window.closeProject();
        }
        {
            ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
            window.setPrompts(prompts);
            window.setValidDevices(valid);
            QVERIFY(window.openProject(path));
            QCOMPARE(prompts->questions, 1);
            QCOMPARE(store->getDevice(QStringLiteral("PLC1"))->hardwareConfiguration->device.info.name,
                     QStringLiteral("NewCPU"));
            window.closeProject();
        }
        QFile::remove(AppPaths::userDataFile(QStringLiteral("recentlist.txt")));
    }

    void descriptionToolOpensFromTheToolMenu()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        QAction* tool = registered(40);
        QVERIFY(tool);
        tool->trigger();
        QWidget* opened = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->inherits("ZELCONFIG::ConfigToolMainWindow"))
                opened = w;
        }
        QVERIFY(opened && opened->isVisible());
        QPointer<QWidget> guard(opened);
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    void barsAndViewSwitches()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        window.show();
        auto* first = window.findChild<QToolBar*>(QStringLiteral("FirstToolBar"));
        auto* help = window.findChild<QToolBar*>(QStringLiteral("HelpToolBar"));
        QVERIFY(first && help && window.debugToolBar());
        QCOMPARE(first->actions().size(), 6);
        QCOMPARE(first->actions().at(0), registered(19));
        QCOMPARE(window.onlineStateLabel()->toolTip(), QStringLiteral("Device offline"));
        // No debug device: Debug menu and its bar stay hidden.
        QVERIFY(!window.debugMenu()->menuAction()->isVisible());
        QVERIFY(!window.debugToolBar()->isVisible());
        registered(29)->trigger();
        QVERIFY(!first->isVisible() && !help->isVisible());
        QVERIFY(!window.debugToolBar()->isVisible());
        registered(29)->trigger();
        QVERIFY(first->isVisible() && help->isVisible());
        registered(30)->trigger();
        QVERIFY(!window.statusBar()->isVisible());
        // The progress window is a window of its own.
        QVERIFY(window.progressWindow()->isWindow());
        QVERIFY(window.progressWindow()->isHidden());
        // Recent projects of an empty list: disabled.
        QVERIFY(!window.recentProjectsMenu()->isEnabled());
    }

    void keyPressTriggersBoundAction_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("triggered");
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("ctrl+shift+q") << QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Q) << true << ctrlShift << true;
        QTest::newRow("disabled action") << QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Q) << false << ctrlShift
                                         << false;
        QTest::newRow("three modifiers look up the plain key")
            << QKeySequence(Qt::Key_Q) << true << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)
            << true;
        QTest::newRow("other combination") << QKeySequence(Qt::CTRL + Qt::Key_Q) << true << ctrlShift << false;
    }

    void keyPressTriggersBoundAction()
    {
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        QFETCH(int, modifiers);
        QFETCH(bool, triggered);
        auto* action = new QAction(QStringLiteral("Quit all"));
        action->setShortcut(shortcut);
        action->setEnabled(enabled);
        QSingleton<MenuActionManager>::getInstance()->insertAction(MenuActionManager::MenuAction(44), action);
        QSignalSpy spy(action, &QAction::triggered);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Q, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ZELConfig::DoKeyPressEvent(&event), triggered);
        QCOMPARE(spy.count(), triggered ? 1 : 0);
        delete action;
        QCOMPARE(QSingleton<MenuActionManager>::getInstance()->getActionByKey(shortcut[0]), nullptr);
    }

    void keyInAnEditorDockTriggersOnce()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* editor = new QWidget;
        editor->setFocusPolicy(Qt::StrongFocus);
        window.setDockRaise(qobject_cast<ads::CDockWidget*>(window.insertCentralDock("dev", "Keys", editor)));
        QAction action(QStringLiteral("Jump"));
        action.setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_F12));
        QSingleton<MenuActionManager>::getInstance()->insertAction(MenuActionManager::MenuAction(44), &action);
        QSignalSpy spy(&action, &QAction::triggered);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F12, Qt::ShiftModifier);
        QCoreApplication::sendEvent(editor, &press);
        QCOMPARE(spy.count(), 1);
        QKeyEvent other(QEvent::KeyPress, Qt::Key_F11, Qt::ShiftModifier);
        QCoreApplication::sendEvent(editor, &other);
        QCOMPARE(spy.count(), 1);
    }

    void commandLineModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("project");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("compile, project missing") << "compileMode" << "C:\\nowhere\\plant\\project.prj" << -1;
        QTest::newRow("export, project missing") << "exportXmlMode" << "/nowhere/project.prj" << -1;
        QTest::newRow("unknown mode") << "compilemode" << "/nowhere/project.prj" << 2;
    }

    void commandLineModes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, project);
        QFETCH(int, exitCode);
        ZelStudioDockViewer window(nullptr, project, mode, m_work.path());
        QVERIFY(!project.contains(QLatin1Char('\\')) || !window.projectPath().contains(QLatin1Char('\\')));
        QVERIFY(window.hasCommandLineResult());
        QCOMPARE(window.commandLineExitCode(), exitCode);
        QVERIFY(!window.prompts()->interactive());
        QVERIFY(!window.isVisible());
        // The loop the start-up runs ends at once with that code; the
        // deadline is a timer of this row only, so it cannot end a later
        // row's loop.
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, qApp, [] { QCoreApplication::exit(77); });
        deadline.start(10000);
        QCOMPARE(QCoreApplication::exec(), exitCode);
        QVERIFY(ZelStudioDockViewer::usageText().contains(QStringLiteral("exportPriMode")));
    }

    void exportModesOnARealProject()
    {
        const QString path = makeProject(m_work.filePath(QStringLiteral("exp")), QStringLiteral("plant"));
        QVERIFY(!path.isEmpty());
        const QString out = m_work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        {
            ZelStudioDockViewer window(nullptr, path, QStringLiteral("exportXmlMode"), out);
            QVERIFY(window.hasCommandLineResult());
            // The project commands export: the mode succeeds and writes the file.
            static_assert(ProjectExchange::HasExportToFolder<ZELStudioManager>::value,
                          "the project commands export PLCopen XML to a folder");
            QCOMPARE(window.commandLineExitCode(), 0);
            QFile written(out + QStringLiteral("/plant.xml"));
            QVERIFY(written.open(QIODevice::ReadOnly));
            const QByteArray text = written.readAll();
            QVERIFY(text.contains("<project"));
            QVERIFY(text.contains("plant"));
        }
        QSingleton<ZELParserManager>::getInstance()->closeOpenedFile();
        QSingleton<ZELParserManager>::getInstance()->clearProject();
        {
            ZelStudioDockViewer window(nullptr, out + QStringLiteral("/missing.xml"), QStringLiteral("exportPriMode"),
                                       m_work.filePath(QStringLiteral("imported")));
            QVERIFY(window.hasCommandLineResult());
            QCOMPARE(window.commandLineExitCode(), -1);
        }
        // compileMode on a project that opens: no compiler, so it fails
        // instead of waiting for a build end that never comes.
        {
            ZelStudioDockViewer window(nullptr, path, QStringLiteral("compileMode"), QString());
            QVERIFY(window.hasCommandLineResult());
            QCOMPARE(window.commandLineExitCode(), -1);
            // A late end-of-build report does not turn the failure into success.
            window.compileFinishedSlots(true);
            QCOMPARE(window.commandLineExitCode(), -1);
        }
        QSingleton<ZELParserManager>::getInstance()->closeOpenedFile();
        QSingleton<ZELParserManager>::getInstance()->clearProject();
    }

    // A project with one PLC builds from the command line: the code is
    // generated (a program's from the ST the project stores for it),
    // compiled by the stand-in compiler and made with the tool chain, and
    // the run ends with 0 once the build has; an error in the ST ends it
    // with -1 and the compiler's message in the output.
    void compileModeBuildsAProject_data()
    {
        QTest::addColumn<QString>("body"); // null: the task calls no program
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no program called") << QString() << 0 << QString();
        QTest::newRow("program with ST") << "counter := counter + 1;" << 0 << QString();
        QTest::newRow("ST error") << "counter := missing + 1;" << -1 << "C0046";
    }
    void compileModeBuildsAProject()
    {
        QFETCH(QString, body);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        auto description = std::make_shared<HardwareConfiguration>();
        description->name = QStringLiteral("PLC-M");
        description->device.identification.type = QStringLiteral("50001");
        description->deviceCategory = QStringLiteral("PLC");
        const QString folder = m_work.filePath(QStringLiteral("buildable-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(store->newProject(folder, QStringLiteral("plant"), description, 0));
        const auto tasks = store->getTasks(QStringLiteral("device"));
        QVERIFY(!tasks.empty() && !tasks.front()->pouInstances.empty());
        if (body.isNull()) {
            for (const auto& task : tasks)
                task->clearPouInstance();
        } else {
            const QString program = tasks.front()->pouInstances.front()->name.section(QLatin1Char('('), 0, 0);
            auto counter = std::make_shared<Variable>();
            counter->name = QStringLiteral("counter");
            counter->type = QStringLiteral("INT");
            counter->variableClass = QStringLiteral("VAR");
            QVERIFY(store->addPouVar(QStringLiteral("device"), program, counter, -1));
            store->getPou(QStringLiteral("device"), program)->stBody = body;
        }
        QVERIFY(store->saveProject());
        const QString path = store->getProjectPath();
        store->closeOpenedFile();
        store->clearProject();
        {
            ZelStudioDockViewer window(nullptr, path, QStringLiteral("compileMode"), QString());
            QString shown; // the project is closed, and the pane cleared, when the build ends
            connect(window.compileInfoViewer(), &ZELCompileInfoViewer::compileFinishedSignals, this,
                    [&] { shown = window.compileInfoViewer()->toPlainText(); });
            QTRY_VERIFY_WITH_TIMEOUT(window.hasCommandLineResult(), 120000);
            QVERIFY2(window.commandLineExitCode() == exitCode, qPrintable(shown));
            if (!message.isEmpty())
                QVERIFY2(shown.contains(message), qPrintable(shown));
        }
        QCOMPARE(QFileInfo(folder + QStringLiteral("/device/build/task.bin")).exists(), exitCode == 0);
        QSingleton<ZELParserManager>::getInstance()->closeOpenedFile();
        QSingleton<ZELParserManager>::getInstance()->clearProject();
    }

    // The GUI import opens the imported project with the file's programs
    // in the tree, as the command-line export of the same project has them.
    void guiImportShowsTheFilesPrograms()
    {
        auto description = std::make_shared<HardwareConfiguration>();
        description->name = QStringLiteral("PLC-M");
        description->device.identification.type = QStringLiteral("50001");
        description->deviceCategory = QStringLiteral("PLC");
        description->device.info.name = description->name;
        const QString folder = m_work.filePath(QStringLiteral("importsource"));
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(store->newProject(folder, QStringLiteral("plant"), description, 0));
        const QStringList pous = store->getPous(QStringLiteral("device"));
        QVERIFY(!pous.isEmpty());
        QVERIFY(store->saveProject());
        const QString path = store->getProjectPath();
        store->closeOpenedFile();
        store->clearProject();
        const QString out = m_work.filePath(QStringLiteral("importxml"));
        QVERIFY(QDir().mkpath(out));
        {
            ZelStudioDockViewer exporter(nullptr, path, QStringLiteral("exportXmlMode"), out);
            QCOMPARE(exporter.commandLineExitCode(), 0);
        }
        store->closeOpenedFile();
        store->clearProject();

        auto answers = std::make_shared<ImportAnswers>();
        answers->file = out + QStringLiteral("/plant.xml");
        answers->target = m_work.filePath(QStringLiteral("imported/plant"));
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        window.setPrompts(std::make_shared<HeadlessShellPrompts>());
        window.studioManager().setExchangeDialogs(answers);
        window.setValidDevices({{description->name, description}});
        struct Recorder : IMessageSink
        {
            QStringList shown;
            void critical(const QString& title, const QString& text) override { shown << title + '|' + text; }
        };
        auto recorder = std::make_shared<Recorder>();
        ProjectMessages::setSink(recorder);
        window.importPLCOpen();
        ProjectMessages::setSink(nullptr);
        QVERIFY2(recorder->shown.isEmpty(), qPrintable(recorder->shown.join(QLatin1Char('\n'))));
        QCOMPARE(QFileInfo(store->getProjectPath()).absolutePath(), QFileInfo(answers->target).absoluteFilePath());
        QStringList shown;
        for (QTreeWidgetItemIterator it(window.projectTree()); *it; ++it)
            shown << (*it)->text(0);
        for (const QString& pou : pous)
            QVERIFY2(shown.filter(QRegularExpression(QStringLiteral("^%1(\\(|$)").arg(QRegularExpression::escape(pou)))).size() == 1,
                     qPrintable(pou + QStringLiteral(" not in ") + shown.join(QLatin1Char(','))));
        window.closeProject();
        store->closeOpenedFile();
        store->clearProject();
    }

    // A PLCopen file from another tool keeps its program at project level
    // and names no installed device: after the device is exchanged for the
    // installed PLC, the program shows under the PLC and builds.
    void importedStProgramShowsAndBuilds()
    {
        auto description = std::make_shared<HardwareConfiguration>();
        description->name = QStringLiteral("PLC-M");
        description->device.identification.type = QStringLiteral("50001");
        description->deviceCategory = QStringLiteral("PLC");
        description->device.info.name = description->name;
        // Written by another tool: the program at project level, a
        // configuration that names no device.
        const QString xml = QStringLiteral(VELMORA_TEST_DATA_DIR "/foreign_counter.xml");

        // "Incompatible device, do you want to change the device?" Yes, to
        // the installed PLC.
        struct ChangeToThePlc : HeadlessShellPrompts
        {
            bool askYesNo(const QString&, const QString&) override { return true; }
            QString chooseDevice(const QStringList& candidates, const QString&, const QString&) override
            {
                return candidates.contains(QStringLiteral("PLC-M")) ? QStringLiteral("PLC-M") : QString();
            }
            bool interactive() const override { return true; }
        };
        auto answers = std::make_shared<ImportAnswers>();
        answers->file = xml;
        answers->target = m_work.filePath(QStringLiteral("foreign-imported/plant"));
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        QString projectPath;
        {
            ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
            window.setPrompts(std::make_shared<ChangeToThePlc>());
            window.studioManager().setExchangeDialogs(answers);
            window.setValidDevices({{description->name, description}});
            window.importPLCOpen();
            projectPath = store->getProjectPath();
            QVERIFY(!projectPath.isEmpty());
            // A POU node of the PLC, not only the task's call of it.
            QStringList pous;
            for (QTreeWidgetItem* item : window.projectTree()->getPous(window.projectTree()->getProjectItem()->child(0)))
                pous << ZELProjectTreeViewer::nodeInfo(item).nodeName;
            QVERIFY2(pous.contains(QStringLiteral("Counting")), qPrintable(pous.join(QLatin1Char(','))));
            window.closeProject();
        }
        store->closeOpenedFile();
        store->clearProject();
        {
            ZelStudioDockViewer window(nullptr, projectPath, QStringLiteral("compileMode"), QString());
            QString shown;
            connect(window.compileInfoViewer(), &ZELCompileInfoViewer::compileFinishedSignals, this,
                    [&] { shown = window.compileInfoViewer()->toPlainText(); });
            QTRY_VERIFY_WITH_TIMEOUT(window.hasCommandLineResult(), 120000);
            QVERIFY2(window.commandLineExitCode() == 0, qPrintable(shown));
        }
        QStringList images;
        QDirIterator it(QFileInfo(projectPath).absolutePath(), {QStringLiteral("task.bin")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            images << it.next();
        QCOMPARE(images.size(), 1);
        store->closeOpenedFile();
        store->clearProject();
    }

    void exchangeCallsReachTheManager()
    {
        struct Manager
        {
            QString folder;
            bool exportPLCOpen(const QString& f)
            {
                folder = f;
                return true;
            }
        } manager;
        struct Without
        {
        } without;
        QVERIFY(ProjectExchange::exportToFolder(manager, QStringLiteral("/out")));
        QCOMPARE(manager.folder, QStringLiteral("/out"));
        QVERIFY(!ProjectExchange::exportToFolder(without, QStringLiteral("/out")));
    }

    void centralDocksAreNamedAndReused()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        auto* editor = new QWidget;
        SProjectTreeNodeInfo info;
        info.nodeName = QStringLiteral("Widget(PRG)");
        info.deviceName = QStringLiteral("dev");
        info.bindWidget = editor;
        QSignalSpy shown(&window, SIGNAL(showProjectWidget(SProjectTreeNodeInfo&)));
        window.showProjectItem(info);
        ZELDockWidget* dock = window.dockManager()->findDockWidget(editor);
        QVERIFY(dock);
        QVERIFY(QRegularExpression(QStringLiteral("^\\[dev\\]Widget_\\{[0-9a-f-]{36}\\}$"))
                    .match(dock->objectName())
                    .hasMatch());
        QCOMPARE(dock->windowTitle(), QStringLiteral("[dev]Widget"));
        QCOMPARE(ZelStudioDockViewer::deviceNameOfDock(dock->objectName()), QStringLiteral("dev"));
        const int docks = window.dockManager()->dockWidgetsMap().size();
        window.showProjectItem(info);
        QCOMPARE(window.dockManager()->findDockWidget(editor), dock);
        QCOMPARE(window.dockManager()->dockWidgetsMap().size(), docks);
        QCOMPARE(shown.count(), 1);
        // Two docks of the same names never share an object name.
        auto* second = qobject_cast<ads::CDockWidget*>(
            window.insertCentralDock(QStringLiteral("dev"), QStringLiteral("Widget"), new QWidget));
        QVERIFY(second && second->objectName() != dock->objectName());
        QCOMPARE(window.insertCentralDock(QStringLiteral("dev"), QString(), new QWidget(&window)), nullptr);
        // Deleting the item removes its dock; the editor survives.
        QPointer<QWidget> guard(editor);
        window.projectTreeItemDelete(info);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window.dockManager()->findDockWidget(editor));
        QVERIFY(guard);
    }

    void historyKeepsSixtyOneEntries()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        QList<QWidget*> editors;
        for (int i = 0; i < 62; ++i) {
            auto* w = new QWidget;
            editors << w;
            window.setDockRaise(qobject_cast<ads::CDockWidget*>(
                window.insertCentralDock(QStringLiteral("dev"), QStringLiteral("E%1").arg(i), w)));
            window.centralWidgetChange(w);
        }
        QCOMPARE(window.history().backList().size(), 61);
        QCOMPARE(window.history().backList().first().widget.data(), editors.at(1));
        QCOMPARE(window.history().backList().last().nodeName.left(2), QStringLiteral("61"));
        QVERIFY(registered(19)->isEnabled());
        QVERIFY(!registered(20)->isEnabled());
        // Revisiting the current place adds nothing.
        window.centralWidgetChange(editors.last());
        QCOMPARE(window.history().backList().size(), 61);
        // Back over a closed editor skips it.
        window.handleUpdateHistory(editors.at(60), false);
        window.backWidget();
        QCOMPARE(window.history().backList().last().widget.data(), editors.at(59));
        QCOMPARE(window.history().forwardList().size(), 2);
        QVERIFY(registered(20)->isEnabled());
        window.forwardWidget();
        QCOMPARE(window.history().backList().last().widget.data(), editors.at(61));
    }

    void editorFocusMarkAndHistoryPositions()
    {
        ZELDebugger::StateMachine* machine = ZELDebugger::StateMachine::sm_pInstance;
        QVERIFY(machine);
        machine->runMachine(ZELDebugger::StateMachine::OpenProject);
        QCOMPARE(int(machine->getCurrentState()), int(ZELDebugger::StateMachine::ProjectOpen));
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        auto* first = new ZELEditor::FocusEditor;
        auto* second = new ZELEditor::FocusEditor;
        first->line = 12;
        auto* dockA = qobject_cast<ads::CDockWidget*>(window.insertCentralDock("dev", "A", first));
        auto* dockB = qobject_cast<ads::CDockWidget*>(window.insertCentralDock("dev", "B", second));
        window.focusedDockWidgetChangedSlot(nullptr, dockA);
        QVERIFY(first->focusMark);
        window.focusedDockWidgetChangedSlot(dockA, dockB);
        QVERIFY(!first->focusMark);
        QVERIFY(second->focusMark);

        window.setDockRaise(dockA);
        window.centralWidgetChange(first);
        window.setDockRaise(dockB);
        window.centralWidgetChange(second);
        QCOMPARE(int(window.history().backList().first().type), int(BackCode));
        QCOMPARE(window.history().backList().first().position, 12);
        QCOMPARE(int(window.history().backList().last().type), int(BackNone));
        window.backWidget();
        QCOMPARE(first->located, 12);
        machine->runMachine(ZELDebugger::StateMachine::CloseProject);
    }

    void historyLineShifts()
    {
        BackForwardHistory history;
        QWidget editor, other;
        for (int line : {10, 11, 12, 20, 5}) {
            BackForwardInfo entry;
            entry.widget = &editor;
            entry.type = BackCode;
            entry.position = line;
            history.append(entry);
        }
        BackForwardInfo elsewhere;
        elsewhere.widget = &other;
        elsewhere.type = BackCode;
        elsewhere.position = 20;
        history.append(elsewhere);
        history.shiftPositions({&editor}, 9, -3, BackCode);
        const auto& list = history.backList();
        QVERIFY(!list.at(0).available && !list.at(1).available && !list.at(2).available);
        QCOMPARE(list.at(3).position, 17);
        QCOMPARE(list.at(4).position, 5);
        QCOMPARE(list.at(5).position, 20);
        history.shiftPositions({&editor}, 4, 2, BackCode);
        QCOMPARE(list.at(3).position, 19);
        QCOMPARE(list.at(4).position, 7);
    }

    void projectPathCheck_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters digits blank hyphen") << "/home/u/my proj-1/project.prj" << "";
        QTest::newRow("drive letter") << "C:/my proj-1/project.prj" << "";
        QTest::newRow("hash") << "/home/u/a#b/project.prj" << "Invalid path";
        QTest::newRow("parenthesis and blank") << "/home/u/a (b)/project.prj" << "Invalid path:Path contains space characters";
    }

    void projectPathCheck()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        QCOMPARE(ZelStudioDockViewer::checkProjectPathMessage(path), message);
    }

    void openDialogRefusesBadPath()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        auto prompts = std::make_shared<ScriptedPrompts>();
        prompts->openFile = QStringLiteral("/x/a#b/project.prj");
        window.setPrompts(prompts);
        window.openProject();
        QCOMPARE(prompts->criticals, QStringList{QStringLiteral("|Invalid path")});
    }

    void saveQuestionGuardsTheProject()
    {
        const QString path = makeProject(m_work.filePath(QStringLiteral("guard")), QStringLiteral("guarded"));
        QVERIFY(!path.isEmpty());
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        auto prompts = std::make_shared<ScriptedPrompts>();
        window.setPrompts(prompts);
        QVERIFY(window.openProject(path));
        QVERIFY(window.projectTree()->getProjectItem());
        QCOMPARE(window.recentProjects().paths().first(), path);
        QCOMPARE(window.recentProjectsMenu()->actions().first()->text(), path);
        QVERIFY(window.recentProjectsMenu()->isEnabled());
        QVERIFY(window.titleBar()->titleText().contains(QFileInfo(path).absolutePath()));
        // Nothing unsaved: no question.
        QVERIFY(window.showSaveTips());
        QCOMPARE(prompts->saveQuestions, 0);

        // An edit reaches the window through the undo manager.
        QSingleton<ZELUndoManager>::getInstance()->setOnSaveActionEnable(true);
        QVERIFY(registered(3)->isEnabled());
        QVERIFY(window.isProjectChanged());
        QVERIFY(window.titleBar()->titleText().startsWith(QStringLiteral("project.prj*")));
        bool storedChange = false;
        QVERIFY(QSingleton<ZELParserManager>::getInstance()->getChangedFlag(storedChange) && storedChange);
        prompts->saveAnswer = ShellPrompts::Cancel;
        window.closeProject();
        QCOMPARE(prompts->saveQuestions, 1);
        QVERIFY(window.projectTree()->getProjectItem());
        QCOMPARE(QSingleton<ZELParserManager>::getInstance()->getProjectPath(), path);
        // Closing the window with Cancel keeps it open.
        window.show();
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(prompts->saveQuestions, 2);
        // The restart question: Cancel abandons the restart too.
        QSignalSpy restart(&window, &ZelStudioDockViewer::endShowSaveTipsSignal);
        window.showSaveTipsSlot(1, 0);
        QCOMPARE(restart.count(), 0);
        QVERIFY(window.projectTree()->getProjectItem());

        prompts->saveAnswer = ShellPrompts::No;
        window.showSaveTipsSlot(1, 0);
        QCOMPARE(restart.count(), 1);
        QVERIFY(!window.projectTree()->getProjectItem());
        QVERIFY(!registered(2)->isEnabled());
    }

    void windowWithProjectShowsTreeEditorAreaAndStatusBar()
    {
        // VELMORA_SHOT_DIR keeps the project and the picture for a look.
        const QString keep = qEnvironmentVariable("VELMORA_SHOT_DIR");
        const QString base = keep.isEmpty() ? m_work.filePath(QStringLiteral("shot")) : keep;
        const QString path = makeProject(base + QStringLiteral("/plant"), QStringLiteral("plant"));
        QVERIFY(!path.isEmpty());
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        window.setPrompts(std::make_shared<ScriptedPrompts>());
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.openProject(path));
        auto* editor = new QLabel(QStringLiteral("PLC_PRG"));
        editor->setAlignment(Qt::AlignCenter);
        SProjectTreeNodeInfo info;
        info.nodeName = QStringLiteral("PLC_PRG(PRG)");
        info.deviceName = QStringLiteral("device");
        info.bindWidget = editor;
        window.showProjectItem(info);
        QTRY_VERIFY_WITH_TIMEOUT(editor->isVisible(), 5000);
        const QImage shot = window.grab().toImage();
        if (!keep.isEmpty())
            shot.save(keep + QStringLiteral("/mainwindow.png"));
        const QRect all = window.rect();
        for (QWidget* part : {static_cast<QWidget*>(window.projectTree()), static_cast<QWidget*>(editor),
                              static_cast<QWidget*>(window.statusBar())}) {
            QVERIFY(part->isVisible());
            const QRect inWindow(part->mapTo(&window, QPoint(0, 0)), part->size());
            QVERIFY2(all.contains(inWindow) && inWindow.width() > 50 && inWindow.height() > 10,
                     qPrintable(part->metaObject()->className()));
        }
        QCOMPARE(window.projectTree()->topLevelItemCount(), 1);
        QCOMPARE(window.projectTree()->topLevelItem(0)->text(0), QStringLiteral("plant"));
        // The editor lies beside the tree, the status bar below both.
        const int treeRight = window.projectTree()->mapTo(&window, QPoint(window.projectTree()->width(), 0)).x();
        QVERIFY(editor->mapTo(&window, QPoint(0, 0)).x() >= treeRight);
        QVERIFY(window.statusBar()->mapTo(&window, QPoint(0, 0)).y() >= editor->mapTo(&window, QPoint(0, editor->height())).y());
        window.setPrompts(std::make_shared<HeadlessShellPrompts>());
        window.closeProject();
    }

    // Expert mode arranges the oscilloscope in the centre, monitor and jog
    // below it (monitor in front, 55 : 45) and script over terminal at the
    // left (30 : 70); a second press on the unchanged grid touches nothing.
    void expertModeGridAndSecondPress()
    {
        std::unique_ptr<ZelStudioDockViewer> shown = windowWithProject(m_work.filePath(QStringLiteral("expert1")));
        QVERIFY(shown);
        ZelStudioDockViewer& window = *shown;
        ExpertWindows windows;
        for (int type = 0; type < 5; ++type)
            windows.add(window, type);
        shrinkLowerPanes(window);
        QVERIFY(pressExpertMode(window));
        ads::CDockWidget* scope = windows.dock(window, 1);
        ads::CDockWidget* monitor = windows.dock(window, 3);
        ads::CDockWidget* jog = windows.dock(window, 4);
        ads::CDockWidget* script = windows.dock(window, 0);
        ads::CDockWidget* terminal = windows.dock(window, 2);
        QVERIFY(scope && monitor && jog && script && terminal);
        ads::CDockAreaWidget* central = window.dockManager()->centralWidget()->dockAreaWidget();
        QCOMPARE(scope->dockAreaWidget(), central);
        QCOMPARE(central->currentDockWidget(), scope);
        QCOMPARE(monitor->dockAreaWidget(), jog->dockAreaWidget());
        QCOMPARE(monitor->dockAreaWidget()->currentDockWidget(), monitor);
        QVERIFY(DockLayout::areAreasSplitBy(central, monitor->dockAreaWidget(), Qt::Vertical, 0));
        QVERIFY(DockLayout::areAreasSplitBy(script->dockAreaWidget(), central, Qt::Horizontal, 0));
        QVERIFY(DockLayout::areAreasSplitBy(script->dockAreaWidget(), terminal->dockAreaWidget(), Qt::Vertical, 0));
        QVERIFY(splitAt(DockLayout::findSplitterByOrientation(monitor->dockAreaWidget(), Qt::Vertical), 55, 45));
        QVERIFY(splitAt(DockLayout::findSplitterByOrientation(terminal->dockAreaWidget(), Qt::Vertical), 55, 45));
        QVERIFY(splitAt(DockLayout::findSplitterByOrientation(monitor->dockAreaWidget(), Qt::Horizontal), 30, 70));

        // Unchanged grid: no restore, no new area.
        QSignalSpy restoring(window.dockManager(), &ads::CDockManager::restoringState);
        const int areas = window.dockManager()->dockAreaCount();
        QVERIFY(pressExpertMode(window));
        QCOMPARE(restoring.count(), 0);
        QCOMPARE(window.dockManager()->dockAreaCount(), areas);
        QCOMPARE(windows.dock(window, 4)->dockAreaWidget(), monitor->dockAreaWidget());

        // The jog moved into an area of its own: the saved grid comes back once.
        window.dockManager()->addDockWidget(ads::RightDockWidgetArea, jog, central);
        QVERIFY(jog->dockAreaWidget() != monitor->dockAreaWidget());
        QVERIFY(pressExpertMode(window));
        QCOMPARE(restoring.count(), 1);
        jog = windows.dock(window, 4);
        monitor = windows.dock(window, 3);
        QVERIFY(jog && monitor && !jog->isClosed() && !jog->isFloating());
        QCOMPARE(jog->dockAreaWidget(), monitor->dockAreaWidget());
        QCOMPARE(windows.dock(window, 1)->dockAreaWidget(), window.dockManager()->centralWidget()->dockAreaWidget());

        // After a project session's reset the grid is built directly.
        window.resetDockLayoutForProjectSession();
        restoring.clear();
        QVERIFY(pressExpertMode(window));
        QCOMPARE(restoring.count(), 0);
        QCOMPARE(windows.dock(window, 4)->dockAreaWidget(), windows.dock(window, 3)->dockAreaWidget());
        window.closeProject();
    }

    // A jog opened after the grid was saved joins the monitor, neither
    // closed nor floating, although the saved state does not name it.
    void expertModeTakesInAWindowOpenedLater()
    {
        std::unique_ptr<ZelStudioDockViewer> shown = windowWithProject(m_work.filePath(QStringLiteral("expert2")));
        QVERIFY(shown);
        ZelStudioDockViewer& window = *shown;
        ExpertWindows windows;
        windows.add(window, 1);
        windows.add(window, 3);
        shrinkLowerPanes(window);
        QVERIFY(pressExpertMode(window));
        windows.add(window, 4);
        QVERIFY(pressExpertMode(window));
        ads::CDockWidget* jog = windows.dock(window, 4);
        ads::CDockWidget* monitor = windows.dock(window, 3);
        QVERIFY(jog && monitor);
        // Without a left column the monitor area shares the lower panes'
        // splitter; the centre and it still take 55 : 45.
        QVERIFY(pairAt(window.dockManager()->centralWidget()->dockAreaWidget(), monitor->dockAreaWidget(), 55, 45));
        QVERIFY(!jog->isClosed());
        QVERIFY(!jog->isInFloatingContainer());
        QCOMPARE(jog->dockAreaWidget(), monitor->dockAreaWidget());
        QCOMPARE(monitor->dockAreaWidget()->currentDockWidget(), monitor);
        window.closeProject();
    }

    // A floating oscilloscope comes back into the centre, an auto-hidden
    // jog leaves the side bar; a lone oscilloscope opens no other area and
    // a jog without monitor gets its own area below the centre.
    void expertModeRepairsMovedWindows()
    {
        std::unique_ptr<ZelStudioDockViewer> shown = windowWithProject(m_work.filePath(QStringLiteral("expert3")));
        QVERIFY(shown);
        ZelStudioDockViewer& window = *shown;
        ExpertWindows windows;
        windows.add(window, 1);
        const QList<ads::CDockAreaWidget*> areasBefore = window.dockManager()->openedDockAreas();
        QVERIFY(pressExpertMode(window));
        ads::CDockWidget* scope = windows.dock(window, 1);
        QVERIFY(scope);
        ads::CDockAreaWidget* central = window.dockManager()->centralWidget()->dockAreaWidget();
        QCOMPARE(scope->dockAreaWidget(), central);
        // No left or bottom area was made for it.
        for (ads::CDockAreaWidget* area : window.dockManager()->openedDockAreas())
            QVERIFY(areasBefore.contains(area));

        windows.add(window, 4);
        QVERIFY(pressExpertMode(window));
        ads::CDockWidget* jog = windows.dock(window, 4);
        QVERIFY(jog && jog->dockAreaWidget() && jog->dockAreaWidget() != central);
        QVERIFY(DockLayout::areAreasSplitBy(central, jog->dockAreaWidget(), Qt::Vertical, 0));

        scope->setFloating();
        QVERIFY(scope->isInFloatingContainer());
        auto* ownJog = qobject_cast<ZELDockWidget*>(jog);
        QVERIFY(ownJog);
        ownJog->setAutoHide(true, SideBarLeft);
        QVERIFY(ownJog->isAutoHide());
        QVERIFY(pressExpertMode(window));
        scope = windows.dock(window, 1);
        jog = windows.dock(window, 4);
        central = window.dockManager()->centralWidget()->dockAreaWidget();
        QVERIFY(!scope->isInFloatingContainer());
        QCOMPARE(scope->dockAreaWidget(), central);
        QVERIFY(!qobject_cast<ZELDockWidget*>(jog)->isAutoHide());
        QVERIFY(jog->dockAreaWidget() && DockLayout::areAreasSplitBy(central, jog->dockAreaWidget(), Qt::Vertical, 0));
        window.closeProject();
    }

    // The dock title-bar buttons stay readable once a project is open: each
    // visible one draws its glyph in a colour that stands out from the
    // title bar (3 : 1, the contrast asked of controls).
    void dockTitleBarButtonsAreReadable()
    {
        std::unique_ptr<ZelStudioDockViewer> shown = windowWithProject(m_work.filePath(QStringLiteral("titlebars")));
        QVERIFY(shown);
        ZelStudioDockViewer& window = *shown;
        const auto luminance = [](const QColor& c) {
            const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const QColor bar(HaldenUIManager::instance()->getColorValue(QStringLiteral("QDOCK_WIDGET_TITLE_BKGROUND")));
        QVERIFY(bar.isValid());
        int checked = 0;
        for (auto* titleBar : window.findChildren<ads::CDockAreaTitleBar*>()) {
            if (!titleBar->isVisible())
                continue;
            for (auto* button : titleBar->findChildren<QAbstractButton*>()) {
                if (!button->isVisible())
                    continue;
                const QImage glyph =
                    button->icon().pixmap(16, button->isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
                QVERIFY2(!glyph.isNull(), qPrintable(button->objectName()));
                qreal best = 1;
                for (int y = 0; y < glyph.height(); ++y) {
                    for (int x = 0; x < glyph.width(); ++x) {
                        const QColor pixel = glyph.pixelColor(x, y);
                        if (pixel.alphaF() < 0.9)
                            continue;
                        const qreal a = luminance(pixel);
                        const qreal b = luminance(bar);
                        best = qMax(best, (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05));
                    }
                }
                QVERIFY2(best >= 3, qPrintable(QStringLiteral("%1: %2 : 1").arg(button->objectName()).arg(best)));
                ++checked;
            }
        }
        QVERIFY(checked >= 2);
        window.closeProject();
    }

    void recentItems()
    {
        // A list file with a count of 0 gives a disabled menu.
        QByteArray empty;
        QDataStream(&empty, QIODevice::WriteOnly) << qint32(0);
        QFile file(AppPaths::userDataFile(QStringLiteral("recentlist.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(empty) == 4);
        file.close();
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        QVERIFY(!window.recentProjectsMenu()->isEnabled());
        auto prompts = std::make_shared<ScriptedPrompts>();
        window.setPrompts(prompts);
        const QString gone = m_work.filePath(QStringLiteral("gone/project.prj"));
        window.insertRecentListMenu(gone);
        QVERIFY(window.recentProjectsMenu()->isEnabled());
        window.recentProjectsMenu()->actions().first()->trigger();
        QCOMPARE(prompts->criticals, QStringList{QStringLiteral("|Project does not exist")});
        QVERIFY(window.recentProjects().paths().isEmpty());
        QVERIFY(!window.recentProjectsMenu()->isEnabled());
        QCOMPARE(RecentProjectList::readFile(AppPaths::userDataFile(QStringLiteral("recentlist.txt"))).size(), 0);
    }

    void scanSettingsSurviveASave()
    {
        ZELConfig::setConfigData(QStringLiteral("ScanDevConf/TabIndex"), QStringLiteral("0"));
        ZELConfig::setConfigData(QStringLiteral("ScanDevConf/LanScanMode"), QStringLiteral(" tcp "));
        ZELConfig::setConfigData(QStringLiteral("ScanDevConf/LanStartAddress"), QStringLiteral("192.168.1.2"));
        {
            ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
            window.saveProject();
        }
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("ScanDevConf/TabIndex")), QStringLiteral("0"));
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("ScanDevConf/LanScanMode")), QStringLiteral("TCP"));
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("ScanDevConf/LanStartAddress")),
                 QStringLiteral("192.168.1.2"));
    }

    void supportPackageName()
    {
        const QDateTime when(QDate(2026, 3, 5), QTime(14, 7, 9));
        QCOMPARE(ZelStudioDockViewer::defaultSupportPackageName(when),
                 QStringLiteral("Support package_2026-03-05-14-07-09"));
    }

    void frameRegions_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("cursor");
        QTest::newRow("top-right corner pixel") << QPointF(799, 0) << 4 << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-left") << QPointF(0, 0) << 3 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPointF(2, 598) << 7 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << QPointF(797, 597) << 6 << int(Qt::SizeFDiagCursor);
        QTest::newRow("right") << QPointF(796, 300) << 2 << int(Qt::SizeHorCursor);
        QTest::newRow("left") << QPointF(4, 300) << 1 << int(Qt::SizeHorCursor);
        QTest::newRow("top") << QPointF(400, 4) << 0 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPointF(400, 599) << 5 << int(Qt::SizeVerCursor);
        QTest::newRow("inside") << QPointF(400, 300) << 8 << int(Qt::ArrowCursor);
    }

    void frameRegions()
    {
        QFETCH(QPointF, point);
        QFETCH(int, region);
        QFETCH(int, cursor);
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        window.resize(800, 600);
        QCOMPARE(window.setMousePressCursorShape(point, false), region);
        QCOMPARE(window.resizeRegion(), 8);
        QCOMPARE(int(window.cursor().shape()), cursor);
        window.setMousePressCursorShape(point, true);
        QCOMPARE(window.resizeRegion(), region);
    }

    void frameMovesAndResizes()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        window.setMinimumSize(300, 200);
        window.setGeometry(100, 100, 800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        // Left border dragged far to the right stops at the minimum width.
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(2, 300));
        QCOMPARE(window.resizeRegion(), 1);
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 300), QPointF(before.right() - 100, before.top() + 300),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        QCOMPARE(window.geometry().right(), before.right());
        QVERIFY(window.width() > 300);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(2, 300));
        QCOMPARE(window.resizeRegion(), 8);
        // Activation keeps the size the borders gave.
        const QRect resized = window.geometry();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
        QCOMPARE(window.geometry(), resized);
        // A right-button press does nothing.
        QTest::mousePress(&window, Qt::RightButton, Qt::NoModifier, QPoint(2, 300));
        QCOMPARE(window.resizeRegion(), 8);
        QTest::mouseRelease(&window, Qt::RightButton, Qt::NoModifier, QPoint(2, 300));
    }

    void titleBarCloseDropsFloatingDocksFirst()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        window.setPrompts(std::make_shared<ScriptedPrompts>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* editor = new QWidget;
        auto* dock = qobject_cast<ads::CDockWidget*>(window.insertCentralDock("dev", "Floating", editor));
        QVERIFY(dock);
        dock->setFloating();
        QVERIFY(dock->isFloating());
        emit window.titleBar()->send_close();
        QVERIFY(!window.dockManager()->findDockWidget(editor));
        QVERIFY(!window.isVisible());
    }

    void projectDockAutoHides()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZELDockWidget* dock = window.projectDock();
        QVERIFY(dock && !dock->isClosed());
        QVERIFY(!window.defaultDockingState().isEmpty());
        dock->setAutoHide(true, SideBarLeft);
        QVERIFY(dock->isAutoHide());
        QCOMPARE(window.dockManager()->sideBar()->count(), 1);
        QCOMPARE(window.dockManager()->findDockWidget(window.projectTree()), dock);
        QVERIFY(registered(21)->isChecked());
        QVERIFY(dock->autoHideDockContainer()->isCollapsed());
        window.dockManager()->sideBar()->buttonOf(dock)->click();
        QVERIFY(!dock->autoHideDockContainer()->isCollapsed());
        QCOMPARE(window.projectTree()->parentWidget(), dock->autoHideDockContainer());
        // A project session returns to the default layout, tree docked.
        window.resetDockLayoutForProjectSession();
        QVERIFY(!dock->isAutoHide());
        QVERIFY(!dock->isClosed());
        QCOMPARE(window.dockManager()->sideBar()->count(), 0);
        QCOMPARE(dock->widget(), window.projectTree());
        // Expert mode without drive windows ends at once.
        window.onExpertModeFixedWindowLayout();
        auto overlayHidden = [&window] {
            auto* overlay = window.findChild<QWidget*>(QStringLiteral("LayoutRestoringOverlay"));
            return overlay && overlay->isHidden();
        };
        QTRY_VERIFY_WITH_TIMEOUT(overlayHidden(), 5000);
        QVERIFY(dock->isAutoHide());
        QVERIFY(!window.dockManager()->findDockWidget(window.systemDockManager())->isClosed());
    }
};

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
