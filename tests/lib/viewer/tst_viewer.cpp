#include "menuactionmanager.h"
#include "zelstudiodockviewer.h"

#include "paths/apppaths.h"
#include "base/globalsignalmanager.h"
#include "base/qsingleton.h"
#include "base/zelconfig.h"

#include <QAction>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ZELStudio;

// The main window as the start-up builds it, and the dispatch of key presses
// to menu actions.
class TestViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dataHome;

    static int runEventLoop()
    {
        // Safety net: a window that does not end the loop itself.
        QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(77); });
        return QCoreApplication::exec();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid());
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        QVERIFY(ZelStudioDockViewer::getAppdataPath() == AppPaths::appdataPath());
        QVERIFY(AppPaths::ensureAppdataPath());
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
        QVERIFY(!window.styleSheet().contains(QRegularExpression(QStringLiteral("\\b[A-Z]+_[A-Z0-9_]+\\b"))));
        QCOMPARE(window.font().family(), ZELConfig::getCurrentFont().family());
        QVERIFY(!window.windowTitle().isEmpty());
    }

    void commandLineModeEndsLoopWithFailure()
    {
        ZelStudioDockViewer window(nullptr, QStringLiteral("C:\\work\\plant.proj"), QStringLiteral("compileMode"),
                                   QString());
        QCOMPARE(window.projectPath(), QStringLiteral("C:/work/plant.proj"));
        QCOMPARE(runEventLoop(), -1);
    }

    void projectWithoutModeKeepsRunning()
    {
        ZelStudioDockViewer window(nullptr, QStringLiteral("/work/plant.proj"), QStringLiteral("openMode"), QString());
        QVERIFY(!ZelStudioDockViewer::isCommandLineMode(window.mode()));
        QCOMPARE(runEventLoop(), 77);
        QVERIFY(window.statusBar()->currentMessage().contains(QStringLiteral("/work/plant.proj")));
    }

    void keyPressTriggersBoundAction_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("triggered");
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("ctrl+shift+s") << QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S) << true << ctrlShift << true;
        QTest::newRow("disabled action") << QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S) << false << ctrlShift
                                         << false;
        QTest::newRow("three modifiers look up the plain key")
            << QKeySequence(Qt::Key_S) << true << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)
            << true;
        QTest::newRow("other combination") << QKeySequence(Qt::CTRL + Qt::Key_S) << true << ctrlShift << false;
    }

    void keyPressTriggersBoundAction()
    {
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        QFETCH(int, modifiers);
        QFETCH(bool, triggered);
        auto* action = new QAction(QStringLiteral("Save all"));
        action->setShortcut(shortcut);
        action->setEnabled(enabled);
        QSingleton<MenuActionManager>::getInstance()->registerAction(5000, action);
        QSignalSpy spy(action, &QAction::triggered);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_S, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ZELConfig::DoKeyPressEvent(&event), triggered);
        QCOMPARE(spy.count(), triggered ? 1 : 0);
        delete action;
        // A deleted action drops out of the look-up.
        QCOMPARE(QSingleton<MenuActionManager>::getInstance()->getAction(shortcut[0]), nullptr);
    }
};

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
