// The project store's project file and life cycle: what a new project holds
// and writes, what an open refuses and keeps, path rules, passwords, saves
// that never lose the old file, and the device list.

#include "projectfilefixture.h"

#include "configuration.h"
#include "connector.h"
#include "plcopenproject.h"
#include "store/projectpathrules.h"
#include "zelconfig.h"

#include <csignal>
#include <sys/resource.h>

using namespace ZELStudio;
using namespace ProjectFileFixture;

namespace {

std::shared_ptr<HardwareConfiguration> description(const QString& name)
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->name = name;
    description->device.identification.type = QStringLiteral("50001");
    return description;
}

// Writes beyond `bytes` fail with EFBIG while it lives, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class TestProjectStore : public QObject
{
    Q_OBJECT

    Scratch m_scratch;

    QString folder(const QString& name) { return m_scratch.folder(name); }

    // A project created in its own folder and released again.
    QString makeProject(const QString& name, const QVector<std::shared_ptr<HardwareConfiguration>>& devices = {})
    {
        const QString directory = folder(name);
        if (!store()->newProject(directory, name, devices, 0))
            return QString();
        store()->closeOpenedFile();
        return directory + QStringLiteral("/project.prj");
    }

private slots:
    void initTestCase() { m_scratch.prepareOnce(); }
    void init() { m_scratch.prepare(); }
    void cleanup() { m_scratch.release(); }

    void newProjectWritesFrameDevicesAndLock()
    {
        const QString directory = folder(QStringLiteral("P"));
        auto unnamed = description(QString());
        auto named = description(QStringLiteral("Drive7"));
        auto library = std::make_shared<LibraryInfo>();
        library->vendor = QStringLiteral("velmora");
        library->name = QStringLiteral("Motion");
        library->version = QStringLiteral("1.2");
        named->device.libraries.push_back(library);
        named->device.addConnector(std::make_shared<Connector>());
        QVERIFY(store()->newProject(directory, QStringLiteral("P"), {unnamed, named}, 0));

        const QString path = directory + QStringLiteral("/project.prj");
        QCOMPARE(store()->getProjectPath(), path);
        QCOMPARE(store()->getProjectDirectoryPath(), directory);
        QVERIFY(fileBytes(path).startsWith(QByteArray::fromHex("A0B0C0D100000001")));
        QVERIFY(isLocked(path));

        QCOMPARE(store()->getDevicesList(), (QStringList{QStringLiteral("device"), QStringLiteral("Drive7")}));
        for (const QString& name : store()->getDevicesList()) {
            const auto device = store()->getDevice(name);
            QCOMPARE(device->pouManage.pous.size(), size_t(1));
            QCOMPARE(device->pouManage.pous.front()->name, QStringLiteral("pou"));
            QCOMPARE(int(device->pouManage.pous.front()->pouType), int(ProgramPou));
            QCOMPARE(int(device->pouManage.pous.front()->language), int(StLanguage));
            QCOMPARE(device->taskConfig.tasks.size(), size_t(1));
            QCOMPARE(device->taskConfig.tasks.front()->name, QStringLiteral("MainTask"));
            QCOMPARE(device->taskConfig.tasks.front()->pouInstances.size(), size_t(1));
            QCOMPARE(device->taskConfig.tasks.front()->pouInstances.front()->name, QStringLiteral("pou"));
        }
        // The project holds its own copy of the description it was made from.
        const auto main = store()->getMainConfiguration(QStringLiteral("DRIVE7"));
        QVERIFY(main);
        QVERIFY(main != named);
        QCOMPARE(main->name, named->name);
        QCOMPARE(main->device.libraries.size(), named->device.libraries.size());
        const auto& libraries = store()->getDevice(QStringLiteral("drive7"))->libraries;
        QCOMPARE(libraries.size(), size_t(1));
        QCOMPARE(libraries.front()->systemLibrary, QStringLiteral("true"));
        QCOMPARE(libraries.front()->version, QStringLiteral("1.2"));
        QCOMPARE(store()->getProjectNode()->users.users.size(), size_t(1));
        store()->closeOpenedFile();
        store()->clearProject();
        QCOMPARE(named->device.connectors.size(), size_t(1));

        // The file holds exactly what a fresh read gives back.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_15);
        qint32 magic = 0, version = 0;
        PLCOPENProject reread;
        stream >> magic >> version >> reread;
        QCOMPARE(stream.status(), QDataStream::Ok);
        QCOMPARE(reread.contentHeader.name, QStringLiteral("P"));
        QCOMPARE(reread.configurations.configurations.size(), size_t(2));
        QCOMPARE(m_scratch.messages->texts(), QStringList());
    }

    void oneDeviceFormNamesItDevice()
    {
        QVERIFY(store()->newProject(folder(QStringLiteral("One")), QStringLiteral("One"),
                                    description(QStringLiteral("Named")), 1));
        QCOMPARE(store()->getDevicesList(), QStringList{QStringLiteral("device")});
        QCOMPARE(int(store()->getDevice(QStringLiteral("device"))->pouManage.pous.front()->language),
                 int(LdLanguage));
    }

    void newProjectThatCannotBeWrittenKeepsTheOpenOne()
    {
        const QString first = makeProject(QStringLiteral("First"));
        QVERIFY(store()->openProject(first));
        const auto open = store()->getProjectNode();
        // A folder that does not exist cannot take a project file.
        QVERIFY(!store()->newProject(m_scratch.root() + QStringLiteral("/missing/deeper"), QStringLiteral("X")));
        QCOMPARE(store()->getProjectNode(), open);
        QCOMPARE(store()->getProjectPath(), first);
        QVERIFY(isLocked(first));
        QCOMPARE(m_scratch.messages->texts(), QStringList());
    }

    void refusedOpensKeepThePreviousProject_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong magic") << QByteArray::fromHex("A0B0C0D2000000010000")
                                     << QStringLiteral("File open failed: \"%1\". The file is not a project file.");
        QTest::newRow("empty file") << QByteArray()
                                    << QStringLiteral("File open failed: \"%1\". The file is not a project file.");
        QTest::newRow("frame only") << QByteArray::fromHex("A0B0C0D100000001")
                                    << QStringLiteral("The project file is damaged: \"%1\".");
    }

    void refusedOpensKeepThePreviousProject()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString good = makeProject(QStringLiteral("Good"));
        QVERIFY(store()->openProject(good));
        const auto open = store()->getProjectNode();

        const QString bad = folder(QStringLiteral("Bad")) + QStringLiteral("/project.prj");
        writeBytes(bad, content);
        QVERIFY(!store()->openProject(bad));
        QCOMPARE(store()->getProjectNode(), open);
        QCOMPARE(store()->getProjectPath(), good);
        QVERIFY(isLocked(good));
        // The refused file is not left locked.
        QVERIFY(!isLocked(bad));
        // One message, naming the file and why it was refused.
        QCOMPARE(m_scratch.messages->messages(), QStringList{QStringLiteral("error|") + reason.arg(bad)});
    }

    void everyTruncationIsRefused()
    {
        const QString good = makeProject(QStringLiteral("Whole"), {description(QStringLiteral("PLC1"))});
        const QByteArray whole = fileBytes(good);
        const QString cut = folder(QStringLiteral("Cut")) + QStringLiteral("/project.prj");
        // Every cut inside the body, in steps (the model's own test covers
        // every byte).
        for (int size = 8; size < whole.size(); size += qMax(1, whole.size() / 97)) {
            writeBytes(cut, whole.left(size));
            QVERIFY2(!store()->openProject(cut), qPrintable(QString::number(size)));
        }
        writeBytes(cut, whole);
        QVERIFY(store()->openProject(cut));
        QCOMPARE(store()->getDevicesList(), QStringList{QStringLiteral("PLC1")});
    }

    void anyVersionIsRead()
    {
        const QString path = makeProject(QStringLiteral("Versioned"));
        QByteArray bytes = fileBytes(path);
        bytes.replace(4, 4, QByteArray::fromHex("00000007"));
        writeBytes(path, bytes);
        QVERIFY(store()->openProject(path));
        QCOMPARE(store()->getProjectNode()->contentHeader.name, QStringLiteral("Versioned"));
    }

    void pathRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("hash") << "/tmp/a#b/project.prj" << "Project path contains illegal characters";
        QTest::newRow("comma") << "/tmp/a,b/project.prj" << "Project path contains illegal characters";
        QTest::newRow("space and parenthesis")
            << "/tmp/my dir (1)/project.prj" << "Invalid path:Path contains space characters";
        QTest::newRow("parenthesis") << "/tmp/dir(1)/project.prj" << "Invalid path";
        QTest::newRow("backslash") << "C:\\work\\p\\project.prj" << "Invalid path";
        QTest::newRow("space and letters") << "/tmp/my dir/project.prj" << QString();
        QTest::newRow("drive letter") << "C:/work/p/project.prj" << QString();
        QTest::newRow("ideographs") << QString::fromUtf8("/tmp/工程_1/project.prj") << QString();
        QTest::newRow("empty") << "" << "Invalid path";
    }

    void pathRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        QString said;
        QCOMPARE(ProjectPathRules::check(path, &said), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(said, message);
    }

    void openChecksThePath()
    {
        const QString directory = m_scratch.root() + QStringLiteral("/my dir (1)");
        QVERIFY(QDir().mkpath(directory));
        QVERIFY(store()->newProject(directory, QStringLiteral("Spaced")));
        store()->closeOpenedFile();
        store()->setProjectInfo(nullptr, QString(), QString());
        QVERIFY(!store()->openProject(directory + QStringLiteral("/project.prj")));
        QCOMPARE(m_scratch.messages->texts(), QStringList{QStringLiteral("Invalid path:Path contains space characters")});
        QVERIFY(!store()->getProjectNode());
        QVERIFY(!isLocked(directory + QStringLiteral("/project.prj")));

        m_scratch.messages->clear();
        const QString missing = m_scratch.root() + QStringLiteral("/nothing/project.prj");
        QVERIFY(!store()->openProject(missing));
        QCOMPARE(m_scratch.messages->messages(),
                 QStringList{QStringLiteral("error|File open failed: \"%1\".").arg(missing)});
    }

    void passwordIsStoredAsVerifierOnly()
    {
        QVERIFY(!store()->createPassword(QStringLiteral("secret")));
        const QString path = makeProject(QStringLiteral("Locked"));
        QVERIFY(store()->openProject(path));
        QVERIFY(store()->createPassword(QStringLiteral("secret")));
        QString key;
        QVERIFY(store()->getPassword(key));
        QVERIFY(PasswordVerifier::isVerifier(key));
        QVERIFY(store()->checkPassword(QStringLiteral("secret")));
        QVERIFY(!store()->checkPassword(QStringLiteral("Secret")));
        QVERIFY(store()->saveProject());

        const QByteArray bytes = fileBytes(path);
        QVERIFY(!bytes.isEmpty());
        for (const QString& clear : {QStringLiteral("secret"), QStringLiteral("Quenchbrowsel")}) {
            QVERIFY(!bytes.contains(clear.toUtf8()));
            QByteArray utf16;
            for (const QChar c : clear)
                utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xff);
            QVERIFY(!bytes.contains(utf16));
        }
        QVERIFY(store()->openProject(path));
        QVERIFY(store()->checkPassword(QStringLiteral("secret")));
        QVERIFY(store()->clearPassword());
        QVERIFY(!store()->getPassword(key));
    }

    // The model read from the device lives on the description in memory:
    // copies carry it, the project file never holds it.
    void deviceModelIsNotSaved()
    {
        const QString path = makeProject(QStringLiteral("Model"), {description(QStringLiteral("PLC1"))});
        QVERIFY(store()->openProject(path));
        QVERIFY(store()->saveProject());
        const QByteArray without = fileBytes(path);

        QVERIFY(store()->modifyDeviceModel(QStringLiteral("PLC1"), QStringLiteral("X1")));
        QCOMPARE(store()->getDeviceModel(QStringLiteral("plc1")), QStringLiteral("X1"));
        const HardwareConfiguration copy(*store()->getMainConfiguration(QStringLiteral("PLC1")));
        QCOMPARE(copy.deviceModel, QStringLiteral("X1"));
        QVERIFY(store()->saveProject());
        QCOMPARE(fileBytes(path), without);

        QVERIFY(store()->openProject(path));
        QCOMPARE(store()->getDeviceModel(QStringLiteral("PLC1")), QString());
        QVERIFY(!store()->modifyDeviceModel(QStringLiteral("Nobody"), QStringLiteral("X1")));
        QCOMPARE(store()->getDeviceModel(QStringLiteral("Nobody")), QString());
    }

    void changedFlag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("zero") << "0" << true << false;
        QTest::newRow("one") << "1" << false << true;
        QTest::newRow("other keeps") << "2" << true << true;
        QTest::newRow("other keeps false") << "yes" << false << false;
    }

    void changedFlag()
    {
        QFETCH(QString, text);
        QFETCH(bool, before);
        bool flag = before;
        QVERIFY(!store()->getChangedFlag(flag));
        store()->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(), QString());
        store()->getProjectNode()->changedFlag = text;
        QVERIFY(store()->getChangedFlag(flag));
        QTEST(flag, "after");
        QVERIFY(store()->setChangedFlag(true));
        QCOMPARE(store()->getProjectNode()->changedFlag, QStringLiteral("1"));
    }

    void saveNeverLosesTheOldFile()
    {
        const QString path = makeProject(QStringLiteral("Big"), {description(QStringLiteral("PLC1"))});
        QVERIFY(store()->openProject(path));
        const QByteArray before = fileBytes(path);
        // A body far beyond the limit below.
        auto pou = std::make_shared<Pou>();
        pou->name = QStringLiteral("big");
        pou->stBody = QString(400000, QLatin1Char('x'));
        store()->getDevice(QStringLiteral("PLC1"))->addPou(pou);
        {
            FileSizeLimit limit(rlim_t(before.size() + 4096));
            QVERIFY(!store()->saveProject());
        }
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(m_scratch.messages->messages(), QStringList{QStringLiteral("error|File write failed: \"%1\".").arg(path)});
        const QStringList leftovers = QDir(QFileInfo(path).path()).entryList(QDir::Files);
        QCOMPARE(leftovers, (QStringList{QStringLiteral("project.prj"), QStringLiteral("project.prj.lock")}));
        // With room again the save goes through and the lock stayed.
        QVERIFY(isLocked(path));
        QVERIFY(store()->saveProject());
        QVERIFY(fileBytes(path).size() > 400000);
    }

    void saveAsMovesTheLockOnTheNextSave()
    {
        const QString oldPath = makeProject(QStringLiteral("Old"));
        QVERIFY(store()->openProject(oldPath));
        const QString target = folder(QStringLiteral("New"));
        QVERIFY(store()->saveAsProject(target));
        const QString newPath = target + QStringLiteral("/project.prj");
        QCOMPARE(store()->getProjectPath(), newPath);
        QCOMPARE(store()->getProjectDirectoryPath(), target);
        QVERIFY(isLocked(oldPath));
        QVERIFY(!isLocked(newPath));
        QVERIFY(store()->saveProject());
        QVERIFY(!isLocked(oldPath));
        QVERIFY(isLocked(newPath));
        QVERIFY(fileBytes(newPath).startsWith(QByteArray::fromHex("A0B0C0D1")));
    }

    void saveAsRefusesAProjectOpenElsewhere()
    {
        const QString other = makeProject(QStringLiteral("Theirs"));
        const QString path = makeProject(QStringLiteral("Mine"));
        QVERIFY(store()->openProject(path));
        const QByteArray theirs = fileBytes(other);
        ProjectLock holder;
        QVERIFY(holder.acquire(other));
        QVERIFY(!store()->saveAsProject(QFileInfo(other).path()));
        QCOMPARE(fileBytes(other), theirs);
        QCOMPARE(store()->getProjectPath(), path);
    }

    void closeAndClear()
    {
        const QString path = makeProject(QStringLiteral("Closing"), {description(QStringLiteral("PLC1"))});
        QVERIFY(store()->openProject(path));
        store()->closeOpenedFile();
        QVERIFY(!isLocked(path));
        store()->closeOpenedFile(); // nothing held, nothing closed twice
        QVERIFY(store()->saveProject());
        QVERIFY(isLocked(path));
        store()->clearProject();
        QVERIFY(!isLocked(path));
        QVERIFY(store()->getDevicesList().isEmpty());
        QCOMPARE(store()->getProjectPath(), path);
        QVERIFY(store()->getProjectNode());
    }

    void reopeningTheOpenProjectReusesItsLock()
    {
        const QString path = makeProject(QStringLiteral("Again"));
        QVERIFY(store()->openProject(path));
        QVERIFY(store()->openProject(path));
        QVERIFY(isLocked(path));
        QCOMPARE(m_scratch.messages->texts(), QStringList());
    }

    void deviceList()
    {
        QVERIFY(!store()->addDevice(std::make_shared<Configuration>()));
        store()->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(), QString());
        auto make = [](const QString& name) {
            auto device = std::make_shared<Configuration>();
            device->name = name;
            return device;
        };
        QVERIFY(store()->addDevice(make(QStringLiteral("B"))));
        QVERIFY(store()->insertDevice(0, make(QStringLiteral("A"))));
        QVERIFY(store()->insertDevice(9, make(QStringLiteral("C"))));
        QVERIFY(store()->insertDevice(-1, make(QStringLiteral("D"))));
        QCOMPARE(store()->getDevicesList(), (QStringList{"A", "B", "C", "D"}));
        QVERIFY(store()->getDevice(QStringLiteral("c")));

        // Renaming onto another device's name is accepted; the earlier one
        // answers by that name.
        QVERIFY(store()->renameDevice(QStringLiteral("d"), QStringLiteral("b")));
        QCOMPARE(store()->getDevice(QStringLiteral("B"))->name, QStringLiteral("B"));
        QVERIFY(!store()->renameDevice(QStringLiteral("zz"), QStringLiteral("y")));

        const auto taken = store()->takeDevice(QStringLiteral("a"));
        QVERIFY(taken);
        QCOMPARE(taken.use_count(), 1L);
        QVERIFY(store()->deleteDevice(QStringLiteral("C")));
        QVERIFY(!store()->deleteDevice(QStringLiteral("C")));
        QCOMPARE(store()->getDevicesList(), (QStringList{"B", "b"}));

        auto device = store()->getDevice(QStringLiteral("B"));
        device->addPou(std::make_shared<Pou>());
        device->folders[3].push_back(std::make_shared<FolderInfo>());
        device->axes.push_back(std::make_shared<HardwareConfiguration>());
        store()->deleteAllProgramInformation(QStringLiteral("b"));
        store()->deleteAllConfigurationInformation(QStringLiteral("b"));
        QVERIFY(device->pouManage.pous.empty());
        QVERIFY(device->folders.empty());
        QVERIFY(device->axes.empty());
    }

    // The programs of a PLCopen file lie at project level: each PLC and
    // motion controller takes a copy of those it has no POU of that name
    // for; a drive takes none. With a device to hold them the project-level
    // list is emptied.
    void projectPousGoToTheProgrammableDevices()
    {
        auto project = std::make_shared<PLCOPENProject>();
        store()->setProjectInfo(project, QString(), QString());
        auto make = [](const QString& name, const QString& type) {
            auto device = std::make_shared<Configuration>();
            device->name = name;
            device->hardwareConfiguration = std::make_shared<HardwareConfiguration>();
            device->hardwareConfiguration->device.identification.type = type;
            return device;
        };
        auto pou = [](const QString& name, const QString& body) {
            auto p = std::make_shared<Pou>();
            p->name = name;
            p->stBody = body;
            return p;
        };
        QVERIFY(store()->addDevice(make(QStringLiteral("PLC"), QStringLiteral("50001"))));
        QVERIFY(store()->addDevice(make(QStringLiteral("MC"), QStringLiteral("51202"))));
        QVERIFY(store()->addDevice(make(QStringLiteral("Drive"), QStringLiteral("51101"))));
        store()->getDevice(QStringLiteral("MC"))->addPou(pou(QStringLiteral("main"), QStringLiteral("own;")));
        project->globalPous.addPou(pou(QStringLiteral("Main"), QStringLiteral("x := 1;")));
        project->globalPous.addPou(pou(QStringLiteral("Helper"), QStringLiteral("y := 2;")));

        QCOMPARE(store()->adoptProjectPous(), 3);
        QVERIFY(project->globalPous.pous.empty());
        QCOMPARE(store()->getPous(QStringLiteral("PLC")), (QStringList{"Main", "Helper"}));
        QCOMPARE(store()->getPou(QStringLiteral("PLC"), QStringLiteral("Main"))->stBody, QStringLiteral("x := 1;"));
        // The device's own POU of that name stays as it is.
        QCOMPARE(store()->getPous(QStringLiteral("MC")), (QStringList{"main", "Helper"}));
        QCOMPARE(store()->getPou(QStringLiteral("MC"), QStringLiteral("main"))->stBody, QStringLiteral("own;"));
        QVERIFY(store()->getPous(QStringLiteral("Drive")).isEmpty());
        // Each device has a copy of its own.
        QVERIFY(store()->getPou(QStringLiteral("PLC"), QStringLiteral("Helper"))
                != store()->getPou(QStringLiteral("MC"), QStringLiteral("Helper")));
        QCOMPARE(store()->adoptProjectPous(), 0);

        // No device to hold them: they stay at project level.
        QVERIFY(store()->deleteDevice(QStringLiteral("PLC")));
        QVERIFY(store()->deleteDevice(QStringLiteral("MC")));
        project->globalPous.addPou(pou(QStringLiteral("Lone"), QString()));
        QCOMPARE(store()->adoptProjectPous(), 0);
        QCOMPARE(project->globalPous.pous.size(), size_t(1));
    }

    void languageStrings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset reads Chinese") << "" << "Mode" << QString::fromUtf8("模式");
        QTest::newRow("English") << "0" << "Mode" << "Mode text";
        QTest::newRow("Chinese") << "1" << "Mode" << QString::fromUtf8("模式");
        QTest::newRow("middle of three parts") << "0" << "local:Mode:x" << "Mode text";
        QTest::newRow("case counts") << "0" << "mode" << "fallback";
        QTest::newRow("unknown language") << "5" << "Mode" << "fallback";
    }

    void languageStrings()
    {
        QFETCH(QString, setting);
        QFETCH(QString, id);
        auto device = description(QStringLiteral("D"));
        device->languageStrings.insertLanguageType(0, {{QStringLiteral("Mode"), QString::fromUtf8("模式")}});
        device->languageStrings.insertLanguageType(1, {{QStringLiteral("Mode"), QStringLiteral("Mode text")}});
        QSettings settings(ZELConfig::getConfigPath(), QSettings::IniFormat);
        if (setting.isEmpty())
            settings.remove(QStringLiteral("Language/ProgramLanguageId"));
        else
            settings.setValue(QStringLiteral("Language/ProgramLanguageId"), setting);
        settings.sync();
        QTEST(store()->getLanguageString(device, id, QStringLiteral("fallback")), "expected");
    }

    void requiredLibrariesReplaceTheirReference()
    {
        store()->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(), QString());
        auto device = std::make_shared<Configuration>();
        device->name = QStringLiteral("PLC");
        auto old = std::make_shared<LibraryInfo>();
        old->vendor = QStringLiteral("VELMORA");
        old->name = QStringLiteral("motion");
        old->version = QStringLiteral("0.9");
        old->systemLibrary = QStringLiteral("false");
        device->libraries.push_back(old);
        QVERIFY(store()->addDevice(device));
        auto desc = description(QStringLiteral("x"));
        auto required = std::make_shared<LibraryInfo>();
        required->vendor = QStringLiteral("velmora");
        required->name = QStringLiteral("Motion");
        required->version = QStringLiteral("2.0");
        desc->device.libraries.push_back(required);
        QVERIFY(!store()->addLibraryInfos(QStringLiteral("PLC"), nullptr));
        QVERIFY(!store()->addLibraryInfos(QStringLiteral("none"), desc));
        QVERIFY(store()->addLibraryInfos(QStringLiteral("plc"), desc));
        QCOMPARE(device->libraries.size(), size_t(1));
        QCOMPARE(device->libraries.front()->version, QStringLiteral("2.0"));
        QCOMPARE(device->libraries.front()->systemLibrary, QStringLiteral("true"));
    }

    void deviceDescriptionFolderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "PLC1" << true;
        QTest::newRow("dots inside") << "a.b" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("slash") << "../x" << false;
        QTest::newRow("backslash") << "a\\b" << false;
    }

    void deviceDescriptionFolderNames()
    {
        QFETCH(QString, name);
        QTEST(isSafeDeviceFolderName(name), "safe");
        auto device = std::make_shared<Configuration>();
        device->name = name;
        if (!isSafeDeviceFolderName(name))
            QVERIFY(!store()->openDeviceDescription(device));
    }
};

QTEST_GUILESS_MAIN(TestProjectStore)
#include "tst_projectstore.moc"
