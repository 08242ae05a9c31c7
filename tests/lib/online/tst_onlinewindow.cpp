// The online commands in the real main window: Debug menu entries, drive
// command ids answered by the drive commands, and the options dialog.

#include "drivecommands.h"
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
