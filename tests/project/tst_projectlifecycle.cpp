// The main window's project commands (new, open with login, save, save as,
// close, accounts) and the project manager facade, with the user's answers
// given by a scripted set of dialogs.

#include "accountmanagedialog.h"
#include "logindialog.h"
#include "facade/zelprojectmanager.h"
#include "hardwareconfiguration.h"
#include "lifecycle/projectdialogs.h"
#include "lifecycle/zelstudiomanager.h"
#include "passwordverifier.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "store/messagesink.h"
#include "store/projectlock.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

bool isLocked(const QString& projectFile)
{
    ProjectLock probe;
    return !probe.acquire(projectFile);
}

class ScriptedDialogs : public ProjectDialogs
{
public:
    bool askNewProject(QString& name, QString& position,
                       QVector<std::shared_ptr<HardwareConfiguration>>& descriptions) override
    {
        name = newName;
        position = newPosition;
        descriptions = newDescriptions;
        return acceptNew;
    }
    bool askLogin(std::shared_ptr<PLCOPENProject> project) override
    {
        ++loginsShown;
        LoginDialog login;
        login.setAccounts(project);
        return login.tryLogin(loginUser, loginPassword);
    }
    QString askProjectFile() override { return projectFile; }
    QString askSaveAsDirectory(const QString& start) override
    {
        saveAsStart = start;
        return saveAsDirectory;
    }
    bool manageAccounts(std::shared_ptr<PLCOPENProject> project, QTreeWidgetItem*) override
    {
        return project && AccountManageDialog::administratorLoggedIn(*project);
    }

    bool acceptNew = true;
    QString newName;
    QString newPosition;
    QVector<std::shared_ptr<HardwareConfiguration>> newDescriptions;
    int loginsShown = 0;
    QString loginUser;
    QString loginPassword;
    QString projectFile;
    QString saveAsDirectory;
    QString saveAsStart;
};

} // namespace

class TestProjectLifeCycle : public QObject
{
    Q_OBJECT

    std::shared_ptr<HeadlessMessageSink> m_messages = std::make_shared<HeadlessMessageSink>();
    std::shared_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_root;

    // A project created by the command and released again.
    QString newProjectNamed(const QString& name, int extraUsers = 0)
    {
        ZELStudioManager manager(m_dialogs);
        m_dialogs->newName = name;
        m_dialogs->newPosition = m_root->path();
        std::shared_ptr<PLCOPENProject> project;
        if (!manager.newProject(project))
            return QString();
        for (int i = 0; i < extraUsers; ++i) {
            auto user = std::make_shared<User>();
            user->name = QStringLiteral("operator%1").arg(i);
            user->setPassword(QStringLiteral("pw"));
            user->active = QStringLiteral("false");
            project->users.addUser(user);
        }
        store()->saveProject();
        store()->closeOpenedFile();
        return store()->getProjectPath();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ProjectMessages::setSink(m_messages);
        PasswordVerifier::setIterations(1000);
    }

    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_dialogs = std::make_shared<ScriptedDialogs>();
        m_messages->clear();
    }

    void cleanup()
    {
        store()->closeOpenedFile();
        store()->setProjectInfo(nullptr, QString(), QString());
    }

    void newProjectCreatesItsFolder()
    {
        ZELStudioManager manager(m_dialogs);
        m_dialogs->newName = QStringLiteral("Line1");
        m_dialogs->newPosition = m_root->path();
        auto drive = std::make_shared<HardwareConfiguration>();
        drive->name = QStringLiteral("Drive");
        m_dialogs->newDescriptions = {drive};
        std::shared_ptr<PLCOPENProject> project;
        QVERIFY(manager.newProject(project));
        const QString directory = m_root->path() + QStringLiteral("/Line1");
        QCOMPARE(project, store()->getProjectNode());
        QCOMPARE(store()->getProjectPath(), directory + QStringLiteral("/project.prj"));
        QCOMPARE(store()->getDevicesList(), QStringList{QStringLiteral("Drive")});
        QCOMPARE(ZELConfig::getConfigData(QStringLiteral("openProject/path")), directory);
        QVERIFY(isLocked(store()->getProjectPath()));

        // The folder exists now: a second project of that name is refused.
        std::shared_ptr<PLCOPENProject> second;
        QVERIFY(!manager.newProject(second));
        QVERIFY(!second);
        QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("Project path creation failed")});

        m_dialogs->acceptNew = false;
        m_dialogs->newName = QStringLiteral("Other");
        QVERIFY(!manager.newProject(second));
        QVERIFY(!QFileInfo::exists(m_root->path() + QStringLiteral("/Other")));
    }

    void newProjectWithoutDevices()
    {
        const QString path = newProjectNamed(QStringLiteral("Empty"));
        QVERIFY(!path.isEmpty());
        QVERIFY(store()->getDevicesList().isEmpty());
        QCOMPARE(store()->getProjectNode()->users.users.size(), size_t(1));
        QVERIFY(!ZELStudioManager::needLogin(store()->getProjectNode()));
    }

    void loginIsAskedOnlyWithAccounts()
    {
        const QString plain = newProjectNamed(QStringLiteral("Plain"));
        ZELStudioManager manager(m_dialogs);
        std::shared_ptr<PLCOPENProject> project;
        QVERIFY(manager.openProject(project, plain));
        QCOMPARE(m_dialogs->loginsShown, 0);
    }

    void cancelledLoginRestoresThePreviousProject()
    {
        const QString guarded = newProjectNamed(QStringLiteral("Guarded"), 1);
        const QString previous = newProjectNamed(QStringLiteral("Previous"));
        ZELStudioManager manager(m_dialogs);
        std::shared_ptr<PLCOPENProject> project;
        QVERIFY(manager.openProject(project, previous));
        const auto previousModel = store()->getProjectNode();
        const QString previousDirectory = store()->getProjectDirectoryPath();

        m_dialogs->loginUser = QStringLiteral("operator0");
        m_dialogs->loginPassword = QStringLiteral("wrong");
        std::shared_ptr<PLCOPENProject> refused;
        QVERIFY(!manager.openProject(refused, guarded));
        QCOMPARE(m_dialogs->loginsShown, 1);
        QVERIFY(!refused);
        QCOMPARE(store()->getProjectNode(), previousModel);
        QCOMPARE(store()->getProjectPath(), previous);
        QCOMPARE(store()->getProjectDirectoryPath(), previousDirectory);
        // The previous project kept its lock; the refused one holds none.
        QVERIFY(isLocked(previous));
        QVERIFY(!isLocked(guarded));
        QCOMPARE(m_messages->texts(), QStringList());

        m_dialogs->loginPassword = QStringLiteral("pw");
        std::shared_ptr<PLCOPENProject> accepted;
        QVERIFY(manager.openProject(accepted, guarded));
        QCOMPARE(accepted, store()->getProjectNode());
        QVERIFY(isLocked(guarded));
        QVERIFY(!isLocked(previous));
        // The account that logged in is the active one.
        for (const auto& user : accepted->users.users)
            QCOMPARE(user->active == QLatin1String("true"), user->name == QLatin1String("operator0"));
        QVERIFY(!manager.manageAccount(nullptr));
    }

    void refusedLoginOfTheOpenProjectKeepsItsLock()
    {
        const QString guarded = newProjectNamed(QStringLiteral("Again"), 1);
        ZELStudioManager manager(m_dialogs);
        m_dialogs->loginUser = QStringLiteral("Administrator");
        m_dialogs->loginPassword = QStringLiteral("Quenchbrowsel");
        std::shared_ptr<PLCOPENProject> project;
        QVERIFY(manager.openProject(project, guarded));
        QVERIFY(manager.manageAccount(nullptr));
        m_dialogs->loginPassword = QStringLiteral("nope");
        std::shared_ptr<PLCOPENProject> again;
        QVERIFY(!manager.openProject(again, guarded));
        QCOMPARE(store()->getProjectNode(), project);
        QVERIFY(isLocked(guarded));
    }

    void openFromDialog()
    {
        ZELStudioManager manager(m_dialogs);
        std::shared_ptr<PLCOPENProject> project;
        QVERIFY(!manager.openProject(project)); // nothing chosen
        QCOMPARE(m_messages->texts(), QStringList());
        m_dialogs->projectFile = m_root->path() + QStringLiteral("/none/project.prj");
        QVERIFY(!manager.openProject(project));
        QCOMPARE(m_messages->texts().last(), QStringLiteral("Project open failed"));
    }

    void saveAs_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("new folder") << "Copy" << QString();
        QTest::newRow("a file of that name")
            << "file.txt"
            << "PLCOPEN export failed. The specified file and an existing file have the same name. "
               "Please specify another name";
        QTest::newRow("illegal") << "a#b" << "Project path contains illegal characters";
    }

    void saveAs()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        const QString path = newProjectNamed(QStringLiteral("Source"));
        QVERIFY(store()->openProject(path));
        QFile file(m_root->path() + QStringLiteral("/file.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        ZELStudioManager manager(m_dialogs);
        m_dialogs->saveAsDirectory = m_root->path() + QLatin1Char('/') + target;
        QCOMPARE(manager.saveAsProject(), message.isEmpty());
        QCOMPARE(m_dialogs->saveAsStart, m_root->path()); // parent of the last project folder
        if (message.isEmpty()) {
            QCOMPARE(store()->getProjectPath(), m_dialogs->saveAsDirectory + QStringLiteral("/project.prj"));
            QCOMPARE(m_messages->texts(), QStringList());
        } else {
            QCOMPARE(store()->getProjectPath(), path);
            QCOMPARE(m_messages->texts(), QStringList{message});
        }
    }

    void saveAndClose()
    {
        const QString path = newProjectNamed(QStringLiteral("Saving"));
        ZELStudioManager manager(m_dialogs);
        std::shared_ptr<PLCOPENProject> project;
        QVERIFY(manager.openProject(project, path));
        QVERIFY(manager.saveProject());
        QCOMPARE(manager.getProjectPath(), path);
        // A missing project folder is made again before the save.
        QVERIFY(QDir(QFileInfo(path).path()).removeRecursively());
        QVERIFY(manager.saveProject());
        QVERIFY(QFileInfo::exists(path));
        manager.closeProject();
        QVERIFY(!isLocked(path));
        QVERIFY(store()->getDevicesList().isEmpty());
    }

    void scannedConnectionSettingsAreCopied()
    {
        auto project = std::make_shared<PLCOPENProject>();
        auto addDevice = [&](const QString& name, const QString& infoName) {
            auto device = std::make_shared<Configuration>();
            device->name = name;
            device->hardwareConfiguration->device.info.name = infoName;
            project->addDevice(device);
            return device->hardwareConfiguration;
        };
        const auto a = addDevice(QStringLiteral("A"), QStringLiteral("RX7T-MQ"));
        const auto b = addDevice(QStringLiteral("B"), QStringLiteral("RX7T-MQ"));
        const auto c = addDevice(QStringLiteral("C"), QStringLiteral("rx7t-mq"));
        auto scanned = std::make_shared<HardwareConfiguration>();
        scanned->connectInfo.connectMode = DeviceConnectInfo::Network;
        ZELStudioManager manager(m_dialogs);
        QVERIFY(manager.setProjectDeviceConnecttype(project, {{QStringLiteral("RX7T-MQ"), scanned}}));
        QCOMPARE(a->connectInfo.connectMode, DeviceConnectInfo::Network);
        QCOMPARE(b->connectInfo.connectMode, DeviceConnectInfo::Network);
        QCOMPARE(c->connectInfo.connectMode, DeviceConnectInfo::Serial);
    }

    void facadeForwards()
    {
        ZELProjectManager* facade = QSingleton<ZELProjectManager>::getInstance();
        std::shared_ptr<PLCOPENProject> untouched = std::make_shared<PLCOPENProject>();
        auto keep = untouched;
        QVERIFY(!facade->openProject(m_root->path() + QStringLiteral("/missing.prj"), untouched));
        QCOMPARE(untouched, keep);
        QVERIFY(!facade->newProject(m_root->path() + QStringLiteral("/no/such"), QStringLiteral("x"), untouched));
        QCOMPARE(untouched, keep);

        const QString directory = m_root->path() + QStringLiteral("/F");
        QDir().mkpath(directory);
        QVERIFY(facade->newProject(directory, QStringLiteral("F"), untouched));
        QCOMPARE(untouched, store()->getProjectNode());
        QCOMPARE(facade->getProjectDirectoryPath(), directory);
        facade->closeProject();
        QVERIFY(!isLocked(directory + QStringLiteral("/project.prj")));
    }
};

QTEST_MAIN(TestProjectLifeCycle)
#include "tst_projectlifecycle.moc"
