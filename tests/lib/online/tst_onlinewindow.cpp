// The online commands in the real main window: Debug menu entries, drive
// command ids answered by the drive commands, and the options dialog.

#include "drivecommands.h"
#include "extendtypes.h"
#include "hardwareconfiguration.h"
#include "widgets/menuactionmanager.h"
#include "store/zelparsermanager.h"
#include "base/qsingleton.h"
#include "onlineinstallation.h"
#include "statemachine.h"
#include "systemsettingsdialog.h"
#include "zelstudiodockviewer.h"

#include "base/zelconfig.h"
#include "paths/apppaths.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace ZELStudio;

class TestOnlineWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dataHome;

private slots:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        QVERIFY(AppPaths::ensureAppdataPath());
    }

    void debugMenuCarriesTheOnlineCommands()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        OnlineInstallation* online = window.onlineCommands();
        QVERIFY(online);
        for (const char* name : {"actionLogin", "actionLogout", "actionRun", "actionStop"})
            QVERIFY2(online->entry(QLatin1String(name)), name);
        QStringList errors;
        DriveCommands::Prompts prompts;
        prompts.error = [&errors](const QString& text) { errors << text; };
        online->driveCommands()->setPrompts(prompts);
        // Offline, the drive command says so itself.
        const QList<QAction*> all = window.findChildren<QAction*>();
        QAction* emergency = nullptr;
        for (QAction* a : all)
            if (a->text() == QLatin1String("Emergency stop"))
                emergency = a;
        QVERIFY(emergency);
        emergency->trigger();
        QCOMPARE(errors, QStringList{"Device not connected"});
    }

    void debugMenuFollowsTheDriveFamily_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("emergency");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("reset");
        QTest::newRow("text-command family") << "RX7T-LC" << true << false << true << true;
        QTest::newRow("other drive") << "SV660" << true << true << false << true;
        QTest::newRow("no category") << "" << false << false << false << false;
    }

    void debugMenuFollowsTheDriveFamily()
    {
        QFETCH(QString, category);
        QFETCH(bool, menu);
        QFETCH(bool, emergency);
        QFETCH(bool, enable);
        QFETCH(bool, reset);
        static int counter = 0;
        const QString device = QStringLiteral("drive-%1").arg(++counter);
        auto description = std::make_shared<HardwareConfiguration>();
        description->name = device;
        auto config = std::make_shared<StructExtendType>();
        config->name = QStringLiteral("FunctionConfigStruct");
        auto item = std::make_shared<StructValueDesc>();
        item->identifier = QStringLiteral("DeviceCategory");
        item->defaultValue = category;
        config->structValues.append(item);
        description->typeNode.addBaseExtendType(config);
        QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(description);

        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        QMetaObject::invokeMethod(&window, "switchDebugDeviceSlot", Q_ARG(QString, device));
        auto* registry = QSingleton<MenuActionManager>::getInstance();
        auto visible = [registry](int id) {
            QAction* a = registry->getAction(MenuActionManager::MenuAction(id));
            return a && a->isVisible() && a->isEnabled();
        };
        QMenu* debugMenu = nullptr;
        for (QMenu* m : window.findChildren<QMenu*>())
            if (m->title() == QLatin1String("Debug"))
                debugMenu = m;
        QVERIFY(debugMenu);
        QCOMPARE(debugMenu->menuAction()->isVisible(), menu);
        QCOMPARE(visible(80), emergency);
        QCOMPARE(visible(81), emergency);
        QCOMPARE(visible(83), enable);
        QCOMPARE(visible(89), enable);
        QCOMPARE(visible(82), reset);
        QCOMPARE(visible(90), reset);
    }

    void optionsDialogOpensAndCancels()
    {
        ZelStudioDockViewer window(nullptr, QString(), QString(), QString());
        bool seen = false;
        QTimer::singleShot(0, this, [&seen] {
            auto* dialog = qobject_cast<SystemSettingsDialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        QMetaObject::invokeMethod(&window, "openOptionDialog");
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestOnlineWindow)
#include "tst_onlinewindow.moc"
