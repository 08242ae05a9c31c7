// The exchange commands of the project commands object: PLCopen XML import
// as a new project (with dialogs and from the command line), PLCopen XML
// export of the project, and the OPC UA export, with the user's answers
// given by scripted dialogs.

#include "configuration.h"
#include "missingtool.h"
#include "exchange/exchangedialogs.h"
#include "messageboxsink.h"
#include "lifecycle/projectdialogs.h"
#include "lifecycle/zelstudiomanager.h"
#include "passwordverifier.h"
#include "plcopenproject.h"
#include "pou.h"
#include "symbolconfig.h"
#include "variablelists.h"
#include "qsingleton.h"
#include "store/messagesink.h"
#include "store/projectlock.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include "parser/opcuadebugsource.h"

#include <QtTest>

#include <functional>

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

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ScriptedExchange : public ExchangeDialogs
{
public:
    QString importFile;
    QString importTarget;
    bool acceptSelection = true;
    QString exportFile;
    QString opcUaFile;
    QStringList asked;
    QString proposedExport;
    QString importStart;

    QString askImportFile(const QString& start) override
    {
        asked << "importFile";
        importStart = start;
        return importFile;
    }
    QString askImportTarget(const QString&) override
    {
        asked << "importTarget";
        return importTarget;
    }
    bool askExportSelection(std::shared_ptr<PLCOPENProject>) override
    {
        asked << "selection";
        return acceptSelection;
    }
    QString askExportFile(const QString& proposed) override
    {
        asked << "exportFile";
        proposedExport = proposed;
        return exportFile;
    }
    QString askOpcUaFile(const QString&) override
    {
        asked << "opcUaFile";
        return opcUaFile;
    }
};

class SaveAsProbe : public ProjectDialogs
{
public:
    QString startDirectory;
    bool askNewProject(QString&, QString&, QVector<std::shared_ptr<HardwareConfiguration>>&) override { return false; }
    bool askLogin(std::shared_ptr<PLCOPENProject>) override { return false; }
    QString askProjectFile() override { return QString(); }
    QString askSaveAsDirectory(const QString& start) override
    {
        startDirectory = start;
        return QString();
    }
    bool manageAccounts(std::shared_ptr<PLCOPENProject>, QTreeWidgetItem*) override { return false; }
};

} // namespace

class TestProjectExchange : public QObject
{
    Q_OBJECT

    std::shared_ptr<HeadlessMessageSink> m_messages = std::make_shared<HeadlessMessageSink>();
    std::shared_ptr<ScriptedExchange> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_root;

    // A locked project "Line" with one device holding one POU.
    QString openProject(const QString& folder = QStringLiteral("Line"))
    {
        const QString directory = m_root->filePath(folder);
        QDir().mkpath(directory);
        if (!store()->newProject(directory, QStringLiteral("Line")))
            return QString();
        auto device = std::make_shared<Configuration>();
        device->name = QStringLiteral("PLC1");
        auto pou = std::make_shared<Pou>();
        pou->name = QStringLiteral("Main");
        device->addPou(pou);
        store()->addDevice(device);
        store()->saveProject();
        return store()->getProjectPath();
    }

    // Writes the open project as PLCopen XML and returns the file.
    QString exportedXml()
    {
        ZELStudioManager manager;
        const QString folder = m_root->filePath("xml");
        QDir().mkpath(folder);
        return manager.exportPLCOpen(folder) ? folder + QStringLiteral("/Line.xml") : QString();
    }

    // Whether a modal box opened while work ran; a box is closed again so
    // that the work can go on (a box on the GUI thread blocks it until then).
    bool opensABoxDuring(const std::function<void()>& work)
    {
        bool boxSeen = false;
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, this, [&boxSeen] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                boxSeen = true;
                box->close();
            }
        });
        watchdog.start(20);
        work();
        return boxSeen;
    }

    std::unique_ptr<ZELStudioManager> manager()
    {
        auto result = std::make_unique<ZELStudioManager>();
        result->setExchangeDialogs(m_dialogs);
        return result;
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
        m_dialogs = std::make_shared<ScriptedExchange>();
        m_messages->clear();
        ZELConfig::setConfigData(QStringLiteral("openProject/path"), m_root->path());
    }

    void cleanup()
    {
        ProjectMessages::setSink(m_messages);
        store()->closeOpenedFile();
        store()->setProjectInfo(nullptr, QString(), QString());
    }

    void exportOfPasswordProjectIsRefused()
    {
        QVERIFY(!openProject().isEmpty());
        QVERIFY(store()->createPassword(QStringLiteral("secret")));
        auto commands = manager();
        QVERIFY(!commands->exportPLCOpen());
        QCOMPARE(m_messages->messages(), QStringList({"|Exporting of encrypted projects is not allowed."}));
        QVERIFY(m_dialogs->asked.isEmpty());

        m_messages->clear();
        const QString folder = m_root->filePath("out");
        QDir().mkpath(folder);
        QVERIFY(!commands->exportPLCOpen(folder));
        QVERIFY(m_messages->messages().isEmpty());
        QVERIFY(QDir(folder).isEmpty());
    }

    void commandLineExport_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("written");
        QTest::newRow("writes <name>.xml") << true << "out" << true;
        QTest::newRow("empty folder") << true << "" << false;
        QTest::newRow("no project") << false << "out" << false;
    }
    void commandLineExport()
    {
        QFETCH(bool, withProject);
        QFETCH(QString, folder);
        QFETCH(bool, written);
        if (withProject)
            QVERIFY(!openProject().isEmpty());
        const QString path = folder.isEmpty() ? QString() : m_root->filePath(folder);
        if (!path.isEmpty())
            QDir().mkpath(path);
        QCOMPARE(manager()->exportPLCOpen(path), written);
        QCOMPARE(QFile::exists(m_root->filePath("out/Line.xml")), written);
        QVERIFY(m_messages->messages().isEmpty());
        QVERIFY(m_dialogs->asked.isEmpty());
    }

    void commandLineImportWithEmptyPathLeavesStore_data()
    {
        QTest::addColumn<bool>("emptyXml");
        QTest::newRow("empty xml path") << true;
        QTest::newRow("empty target") << false;
    }
    void commandLineImportWithEmptyPathLeavesStore()
    {
        QFETCH(bool, emptyXml);
        const QString path = openProject();
        const auto before = store()->getProjectNode();
        const QString xml = exportedXml();
        QVERIFY(!xml.isEmpty());
        std::shared_ptr<PLCOPENProject> project;
        const QString target = m_root->filePath("imported");
        QVERIFY(!manager()->importPLCOpen(emptyXml ? QString() : xml, emptyXml ? target : QString(), project));
        QVERIFY(!project);
        QCOMPARE(store()->getProjectNode(), before);
        QCOMPARE(store()->getProjectPath(), path);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(m_messages->messages().isEmpty());
    }

    void commandLineImportMakesANewLockedProject()
    {
        const QString oldPath = openProject();
        const QString xml = exportedXml();
        QVERIFY(!xml.isEmpty());
        std::shared_ptr<PLCOPENProject> project;
        const QString target = m_root->filePath("deep/imported");
        QVERIFY(manager()->importPLCOpen(xml, target, project));
        QVERIFY(project);
        QCOMPARE(store()->getProjectNode(), project);
        QCOMPARE(store()->getProjectPath(), target + QStringLiteral("/project.prj"));
        QVERIFY(QFile::exists(store()->getProjectPath()));
        QCOMPARE(store()->getDevicesList(), QStringList({"PLC1"}));
        QVERIFY(store()->getPou(QStringLiteral("PLC1"), QStringLiteral("Main")));
        QVERIFY(store()->heldLockPath().startsWith(target));
        QVERIFY(!isLocked(oldPath));
        QVERIFY(m_messages->messages().isEmpty());
    }

    // A standard file with elements the project cannot hold is imported;
    // what was left out is told once.
    void importReportsWhatWasLeftOut()
    {
        openProject();
        std::shared_ptr<PLCOPENProject> project;
        const QString xml = QStringLiteral(VELMORA_TEST_DATA_DIR "/plcopen/connectors.xml");
        QVERIFY(manager()->importPLCOpen(xml, m_root->filePath("standard"), project));
        QVERIFY(project);
        QCOMPARE(project->globalPous.pous.size(), size_t(2));
        QCOMPARE(m_messages->texts().size(), 1);
        QVERIFY2(m_messages->texts().at(0).contains(QStringLiteral("connector: 2, continuation: 2")),
                 qPrintable(m_messages->texts().at(0)));

        // A file without such elements gives no message.
        m_messages->clear();
        const QString clean = QStringLiteral(VELMORA_TEST_DATA_DIR "/plcopen/formatted_text.xml");
        QVERIFY(manager()->importPLCOpen(clean, m_root->filePath("clean"), project));
        QVERIFY(m_messages->messages().isEmpty());
    }

    // A file that does not read, or a project that cannot be saved, leaves
    // the open project in the store, under its own path and lock.
    void failedImportKeepsTheOpenProject_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("not PLCopen XML") << "badXml" << "|PLCOPEN import failed";
        QTest::newRow("missing file") << "missing" << "|PLCOPEN import failed";
        const QString heldElsewhere = "|PLCOPEN import failed\nThe project is open in another instance.";
        QTest::newRow("target held by another instance") << "locked" << heldElsewhere;
        QTest::newRow("target held by another process") << "lockedByProcess" << heldElsewhere;
        QTest::newRow("target not creatable") << "file" << "|Project path creation failed";
    }
    void failedImportKeepsTheOpenProject()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        const QString oldPath = openProject();
        const auto before = store()->getProjectNode();
        QString xml = exportedXml();
        QVERIFY(!xml.isEmpty());
        const QString target = m_root->filePath("imported");
        ProjectLock other;
        QProcess holder;
        auto stopHolder = qScopeGuard([&holder] {
            if (holder.state() != QProcess::NotRunning) {
                holder.closeWriteChannel();
                holder.waitForFinished(5000);
            }
        });
        if (failure == "badXml") {
            xml = m_root->filePath("bad.xml");
            QFile bad(xml);
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("<project><broken");
        } else if (failure == "missing") {
            xml = m_root->filePath("none.xml");
        } else if (failure == "locked") {
            QDir().mkpath(target);
            QFile::copy(oldPath, target + "/project.prj");
            QVERIFY(other.acquire(target + "/project.prj"));
        } else if (failure == "lockedByProcess") {
            if (QStandardPaths::findExecutable("flock").isEmpty())
                VELMORA_SKIP_MISSING_TOOL("flock is not installed");
            QDir().mkpath(target);
            QFile::copy(oldPath, target + "/project.prj");
            // flock holds the lock for as long as cat waits on its input.
            holder.start("flock", {ProjectLock::lockPathFor(target + "/project.prj"), "cat"});
            QVERIFY(holder.waitForStarted(5000));
            QTRY_VERIFY_WITH_TIMEOUT(isLocked(target + "/project.prj"), 10000);
        } else if (failure == "file") {
            QFile blocker(target);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QByteArray heldBefore = contents(target + "/project.prj");
        std::shared_ptr<PLCOPENProject> project;
        QVERIFY(!manager()->importPLCOpen(xml, target, project));
        QVERIFY(!project);
        QCOMPARE(m_messages->messages(), QStringList({message}));
        QCOMPARE(store()->getProjectNode(), before);
        QCOMPARE(store()->getProjectPath(), oldPath);
        QCOMPARE(store()->getProjectDirectoryPath(), QFileInfo(oldPath).path());
        QVERIFY(store()->heldLockPath().startsWith(QFileInfo(oldPath).path()));
        QVERIFY(isLocked(oldPath));
        if (failure.startsWith("locked")) // nothing was written over the held project
            QCOMPARE(contents(target + "/project.prj"), heldBefore);
        // The next save writes the open project where it belongs.
        QVERIFY(store()->saveProject());
        QCOMPARE(store()->getProjectNode(), before);
    }

    void commandLineImportNeverOpensABox()
    {
        ProjectMessages::setSink(std::make_shared<MessageBoxSink>()); // the program's sink
        const QString xml = m_root->filePath("none.xml");
        std::shared_ptr<PLCOPENProject> project;
        QVERIFY(!opensABoxDuring([&] {
            QVERIFY(!manager()->importPLCOpen(xml, m_root->filePath("imported"), project));
        }));
        QVERIFY(std::dynamic_pointer_cast<MessageBoxSink>(ProjectMessages::sink()));
    }

    // The store by itself opens no window: until the program puts its sink
    // in place (and after a reset) a message is only logged.
    void defaultSinkOpensNoWindow()
    {
        ProjectMessages::setSink(nullptr);
        QVERIFY(!ProjectMessages::sink()->opensWindows());
        QVERIFY(!opensABoxDuring([] {
            ProjectMessages::critical(QStringLiteral("Title"), QStringLiteral("Nobody reads this"));
            ProjectMessages::information(QStringLiteral("Title"), QStringLiteral("Nor this"));
        }));
    }

    void interactiveImport()
    {
        const QString oldPath = openProject();
        const QString xml = exportedXml();
        auto commands = manager();
        std::shared_ptr<PLCOPENProject> project;

        QVERIFY(!commands->importPLCOpen(project)); // no file chosen
        QCOMPARE(m_dialogs->asked, QStringList({"importFile"}));
        QCOMPARE(m_dialogs->importStart, m_root->path());

        m_dialogs->importFile = xml;
        QVERIFY(!commands->importPLCOpen(project)); // no target chosen
        m_dialogs->importTarget = m_root->filePath("bad#name");
        QVERIFY(!commands->importPLCOpen(project));
        QCOMPARE(m_messages->texts(), QStringList({"Project path contains illegal characters"}));
        QVERIFY(!QFileInfo::exists(m_root->filePath("bad#name")));
        QCOMPARE(store()->getProjectPath(), oldPath);

        m_messages->clear();
        m_dialogs->importTarget = m_root->filePath("Imported");
        QVERIFY(commands->importPLCOpen(project));
        QCOMPARE(store()->getProjectNode(), project);
        QCOMPARE(ZELConfig::getConfigData("openProject/path"), m_root->filePath("Imported"));
        QVERIFY(m_messages->messages().isEmpty());
    }

    void interactiveExport()
    {
        openProject();
        auto commands = manager();
        m_dialogs->acceptSelection = false;
        QVERIFY(!commands->exportPLCOpen());
        QCOMPARE(m_dialogs->asked, QStringList({"selection"}));

        m_dialogs->acceptSelection = true;
        QVERIFY(!commands->exportPLCOpen()); // no file chosen
        QCOMPARE(m_dialogs->proposedExport, m_root->path() + "/Line.xml");

        const QString folder = m_root->filePath("exports");
        QDir().mkpath(folder);
        m_dialogs->exportFile = folder + "/chosen.xml";
        QVERIFY(commands->exportPLCOpen());
        QVERIFY(QFile::exists(m_dialogs->exportFile));
        QCOMPARE(ZELConfig::getConfigData("openProject/path"), folder);

        // The next save-as starts in the parent of the export folder.
        auto probe = std::make_shared<SaveAsProbe>();
        ZELStudioManager lifeCycle(probe);
        QVERIFY(!lifeCycle.saveAsProject());
        QCOMPARE(QDir(probe->startDirectory), QDir(m_root->path()));

        // A writer failure is reported.
        m_dialogs->exportFile = m_root->filePath("missing/folder/x.xml");
        QVERIFY(!commands->exportPLCOpen());
        QCOMPARE(m_messages->messages(), QStringList({"|PLCOPEN export failed"}));
    }

    // The export checks what it needs before it asks for a file, and says
    // how many variables it wrote.
    void opcUaExport()
    {
        auto commands = manager();
        QVERIFY(!commands->exportOPCUA()); // no project
        QVERIFY(m_dialogs->asked.isEmpty());
        QVERIFY(m_messages->messages().isEmpty());
        openProject();
        // Without a device chosen for debugging there is nothing to describe,
        // and the message says which export failed and why.
        QVERIFY(!commands->exportOPCUA());
        QCOMPARE(m_messages->messages(),
                 QStringList({"|OPC UA export failed: no device is chosen for debugging."}));

        // A debug device without symbols, and one the project lacks.
        struct ChosenDevice : OpcUaDebugSource
        {
            QString name;
            QString getCurDeviceName() const override { return name; }
            std::shared_ptr<OpcUaDebugSolution> getDebugSolution(const QString&) const override { return nullptr; }
        };
        auto chosen = std::make_shared<ChosenDevice>();
        const auto previous = OpcUaDebugSource::installed();
        const auto restore = qScopeGuard([previous] { OpcUaDebugSource::install(previous); });
        OpcUaDebugSource::install(chosen);
        chosen->name = QStringLiteral("plc1");
        m_messages->clear();
        QVERIFY(!commands->exportOPCUA());
        chosen->name = QStringLiteral("PLC9");
        QVERIFY(!commands->exportOPCUA());
        QCOMPARE(m_messages->messages(),
                 QStringList({"|OPC UA export failed: the device \"plc1\" has no symbol configuration.",
                              "|OPC UA export failed: the device \"PLC9\" is not in the project."}));
        QVERIFY(m_dialogs->asked.isEmpty());

        // With a symbol configuration the file is asked for; no answer, no file.
        chosen->name = QStringLiteral("plc1");
        const auto device = store()->getDevice(QStringLiteral("PLC1"));
        QVERIFY(device);
        auto variable = std::make_shared<Variable>();
        variable->name = QStringLiteral("speed");
        variable->type = QStringLiteral("INT");
        variable->variableClass = QStringLiteral("VAR_GLOBAL");
        auto list = std::make_shared<GlobalVars>();
        list->name = QStringLiteral("GVL");
        list->addVariable(variable, -1);
        device->addGlobalVar(list);
        auto symbols = std::make_shared<SymbolConfigStructure>();
        symbols->name = QStringLiteral("Symbols");
        device->symbolConfigurations.push_back(symbols);
        m_messages->clear();
        QVERIFY(!commands->exportOPCUA());
        QCOMPARE(m_dialogs->asked, QStringList({"opcUaFile"}));
        QVERIFY(m_messages->messages().isEmpty());

        // Nothing chosen: a valid but empty node set, and the user is told.
        m_dialogs->opcUaFile = m_root->filePath("out/nodes.xml");
        QDir().mkpath(m_root->filePath("out"));
        QVERIFY(commands->exportOPCUA());
        QCOMPARE(ZELConfig::getConfigData("openProject/path"), m_root->filePath("out"));
        const QString nativeFile = QDir::toNativeSeparators(m_dialogs->opcUaFile);
        QCOMPARE(m_messages->messages(),
                 QStringList({"OPC UA export|No variable was written to " + nativeFile
                              + ": the symbol configuration chooses none that the device declares."}));

        auto symbol = std::make_shared<SymbolStructure>();
        symbol->name = QStringLiteral("CONFIG.CONFIG__GVL__speed");
        symbol->accessPermission = QStringLiteral("3");
        symbols->addSymbol(symbol);
        m_messages->clear();
        QVERIFY(commands->exportOPCUA());
        QCOMPARE(m_messages->messages(), QStringList({"OPC UA export|Variables written to " + nativeFile + ": 1."}));
        QVERIFY(contents(m_dialogs->opcUaFile).contains("ns=3;s=Application.GlobalVars.GVL.speed"));

        // A chosen variable whose type has no node form is named, not lost
        // in silence: here two aliases that name each other.
        for (const auto& [name, base] : {std::make_pair(QStringLiteral("LoopA"), QStringLiteral("LoopB")),
                                         std::make_pair(QStringLiteral("LoopB"), QStringLiteral("LoopA"))}) {
            auto type = std::make_shared<CustomDataTypeList>();
            type->name = name;
            type->customDataType = CustomAliasType;
            type->content = QStringLiteral("TYPE %1 : %2;\nEND_TYPE\n").arg(name, base);
            device->pouManage.addCustomDataTypeList(type);
        }
        auto looped = std::make_shared<Variable>(*variable);
        looped->name = QStringLiteral("loop");
        looped->type = QStringLiteral("LoopA");
        list->addVariable(looped, -1);
        auto loopSymbol = std::make_shared<SymbolStructure>(*symbol);
        loopSymbol->name = QStringLiteral("CONFIG.CONFIG__GVL__loop");
        symbols->addSymbol(loopSymbol);
        m_messages->clear();
        QVERIFY(commands->exportOPCUA());
        QCOMPARE(m_messages->messages(),
                 QStringList({"OPC UA export|Variables written to " + nativeFile
                              + ": 1.\nLeft out, their type cannot be written as OPC UA nodes: GVL.loop (LoopA)."}));
        QVERIFY(!contents(m_dialogs->opcUaFile).contains("GVL.loop"));

        // A file that cannot be written is a failure, said as such.
        m_dialogs->opcUaFile = m_root->filePath("missing/folder/nodes.xml");
        m_messages->clear();
        QVERIFY(!commands->exportOPCUA());
        QCOMPARE(m_messages->messages(),
                 QStringList({"|OPC UA export failed: the file cannot be written."}));
    }
};

QTEST_MAIN(TestProjectExchange)
#include "tst_projectexchange.moc"
