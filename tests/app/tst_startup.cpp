#include "startup/programstartup.h"
#include "startup/translationloader.h"

#include "paths/apppaths.h"
#include "base/zelconfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include "quietperiod.h"

using namespace ZELStudio;

// The start-up: language argument, translators, command line, window
// visibility, and the restart on exit code 9999, first piece by piece, then
// the whole program start in a child process.
class TestStartup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dataHome;
    QTemporaryDir m_program;

    static int storeArguments(const QStringList& args)
    {
        std::vector<QByteArray> bytes;
        std::vector<char*> argv;
        bytes.emplace_back("Velmora");
        for (const QString& a : args)
            bytes.push_back(a.toLocal8Bit());
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        return ProgramStartup::storeLanguageArgument(int(argv.size()), argv.data()) ? 1 : 0;
    }

    static constexpr int kWindowEndsLoop = -12345;

    static QStringList readLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    struct ProbeRun
    {
        int exitCode = -100;
        QStringList starts;
    };

    ProbeRun runProbe(const QStringList& args, int eventLoopExit, int expectedStarts,
                      const QString& dataHome = QString())
    {
        ProbeRun run;
        const QString log = m_program.path() + QStringLiteral("/probe-%1.log").arg(QDateTime::currentMSecsSinceEpoch());
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.isEmpty() ? m_dataHome.path() : dataHome);
        env.insert(QStringLiteral("VELMORA_PROBE_LOG"), log);
        env.remove(QStringLiteral("VELMORA_PROBE_EXIT"));
        if (eventLoopExit != kWindowEndsLoop)
            env.insert(QStringLiteral("VELMORA_PROBE_EXIT"), QString::number(eventLoopExit));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::ForwardedChannels);
        probe.start(m_program.path() + QStringLiteral("/Velmora"), args);
        if (!probe.waitForFinished(60000))
            probe.kill();
        run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -200;
        // A restarted copy runs detached; wait for its line.
        (void)QTest::qWaitFor([&] { return readLines(log).size() >= expectedStarts; }, 30000);
        if (expectedStarts > 1)
            quietPeriod(1000);  // would a second restart follow?
        run.starts = readLines(log);
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataHome.isValid() && m_program.isValid());
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        QVERIFY(AppPaths::ensureAppdataPath());
        // A program directory of our own: the probe under the program's name,
        // with the installed data beside it.
        QVERIFY(QFile::copy(QStringLiteral(STARTUP_PROBE), m_program.path() + QStringLiteral("/Velmora")));
        QVERIFY(QFile::link(QStringLiteral(VELMORA_PROGRAM_DIR "/language"), m_program.path() + QStringLiteral("/language")));
        QVERIFY(QFile::link(QStringLiteral(VELMORA_PROGRAM_DIR "/versionInfo"),
                            m_program.path() + QStringLiteral("/versionInfo")));
    }

    void languageArgumentIsStored()
    {
        const QString key = QStringLiteral("Language/ProgramLanguageId");
        QCOMPARE(storeArguments({}), 0);
        QCOMPARE(ZELConfig::getConfigData(key), QString());
        QCOMPARE(storeArguments({"0"}), 1);
        QCOMPARE(ZELConfig::getConfigData(key), QStringLiteral("0"));
        QCOMPARE(storeArguments({"en", "/p"}), 0);
        QCOMPARE(ZELConfig::getConfigData(key), QStringLiteral("0"));
        QCOMPARE(storeArguments({"7"}), 1);
        QCOMPARE(ZELConfig::getConfigData(key), QStringLiteral("7"));
        QCOMPARE(storeArguments({"1"}), 1);
        QCOMPARE(ZELConfig::getConfigData(key), QStringLiteral("1"));
    }

    void translatorsForLanguage_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("installed");
        QTest::addColumn<QString>("title");
        QTest::newRow("english") << "0" << 3 << "Application crash";
        QTest::newRow("non-number means english") << "abc" << 3 << "Application crash";
        QTest::newRow("chinese") << "1" << 4 << "应用程序崩溃";
        QTest::newRow("other id is chinese") << "7" << 4 << "应用程序崩溃";
        QTest::newRow("no setting is chinese") << "" << 4 << "应用程序崩溃";
    }

    void translatorsForLanguage()
    {
        QFETCH(QString, setting);
        QFETCH(int, installed);
        {
            TranslationLoader loader(QStringLiteral(VELMORA_PROGRAM_DIR "/language"));
            QCOMPARE(loader.install(setting), installed);
            QCOMPARE(loader.loadedFiles().size(), installed);
            QVERIFY(loader.missingFiles().isEmpty());
            QTEST(QCoreApplication::translate("CrashHandler", "Application crash"), "title");
        }
        QCOMPARE(QCoreApplication::translate("CrashHandler", "Application crash"), QStringLiteral("Application crash"));
    }

    void missingTranslationsLeaveSourceLanguage()
    {
        TranslationLoader loader(m_dataHome.path() + QStringLiteral("/no-language"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("orbitDesk_zh.qm is missing")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("qtbase_zh_CN.qm is missing")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("dockManager_zh.qm is missing")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("KelDFU_zh_CN.qm is missing")));
        QCOMPARE(loader.install(QStringLiteral("1")), 3);
        QCOMPARE(loader.missingFiles().size(), 4);
        QCOMPARE(QCoreApplication::translate("CrashHandler", "Application crash"), QStringLiteral("Application crash"));
    }

    void commandLineAndWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << QStringList() << "" << "" << "" << true;
        QTest::newRow("language only") << QStringList{"0"} << "" << "" << "" << true;
        QTest::newRow("project without mode") << QStringList{"0", "/p/a.proj"} << "/p/a.proj" << "" << "" << true;
        QTest::newRow("compile") << QStringList{"0", "/p/a.proj", "compileMode"} << "/p/a.proj" << "compileMode" << ""
                                 << false;
        QTest::newRow("export") << QStringList{"1", "/p/a.proj", "exportXmlMode", "/o.xml", "extra"} << "/p/a.proj"
                                << "exportXmlMode" << "/o.xml" << false;
        QTest::newRow("unknown mode") << QStringList{"1", "/p/a.proj", "viewMode"} << "/p/a.proj" << "viewMode" << ""
                                      << true;
        QTest::newRow("utf-8 path") << QStringList{"1", "/p/工程.proj", "exportPriMode", "/o"} << "/p/工程.proj"
                                    << "exportPriMode" << "/o" << false;
    }

    void commandLineAndWindow()
    {
        QFETCH(QStringList, args);
        std::vector<QByteArray> bytes{QByteArray("Velmora")};
        for (const QString& a : args)
            bytes.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& b : bytes)
            argv.push_back(b.data());
        const CommandLine commandLine = ProgramStartup::readCommandLine(int(argv.size()), argv.data());
        QTEST(commandLine.projectPath, "project");
        QTEST(commandLine.mode, "mode");
        QTEST(commandLine.outputPath, "output");
        QTEST(ProgramStartup::shouldShowWindow(commandLine), "shown");
    }

    void exitCodes_data()
    {
        QTest::addColumn<int>("loopExit");
        QTest::addColumn<int>("processExit");
        QTest::addColumn<int>("restarts");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("-1") << -1 << -1 << 0;
        QTest::newRow("1") << 1 << 1 << 0;
        QTest::newRow("9999 restarts") << 9999 << 0 << 1;
    }

    void exitCodes()
    {
        QFETCH(int, loopExit);
        QFETCH(int, restarts);
        const QString argsFile = m_dataHome.path() + QStringLiteral("/restart-%1.txt").arg(QTest::currentDataTag());
        qputenv("VELMORA_TEST_ARGS_FILE", argsFile.toLocal8Bit());
        QTEST(ProgramStartup::finish(loopExit, nullptr, QStringLiteral(ARGS_RECORDER)), "processExit");
        QTRY_COMPARE_WITH_TIMEOUT(readLines(argsFile).size(), restarts, 10000);
        quietPeriod(200);  // and no further restart
        const QStringList lines = readLines(argsFile);
        QCOMPARE(lines.size(), restarts);
        for (const QString& line : lines)
            QCOMPARE(line, QStringLiteral("0"));  // no arguments
    }

    void programStartsInEnglish()
    {
        const ProbeRun run = runProbe({QStringLiteral("0")}, 0, 1);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.starts.size(), 1);
        QVERIFY2(run.starts.first().startsWith(QStringLiteral("args=0;language=0;translators=3;"
                                                              "loaded=orbitDesk_en.qm,qtbase_en.qm,dockManager_en.qm;"
                                                              "visible=1")),
                 qPrintable(run.starts.first()));
        QSettings config(m_dataHome.path() + QStringLiteral("/Velmora/Config/Config.ini"), QSettings::IniFormat);
        QCOMPARE(config.value(QStringLiteral("Language/ProgramLanguageId")).toString(), QStringLiteral("0"));
        const QStringList logs = QDir(m_dataHome.path() + QStringLiteral("/Velmora/PackageInfo/SoftwareInfo/SoftwareLog"))
                                     .entryList({QStringLiteral("*.log")}, QDir::Files);
        QVERIFY(!logs.isEmpty());
    }

    // What a new user's first start writes to the log: no error line.
    void firstStartOnAnEmptyDataFolderLogsNoError()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        const ProbeRun run = runProbe({QStringLiteral("0")}, 0, 1, empty.path());
        QCOMPARE(run.exitCode, 0);
        const QDir folder(empty.path() + QStringLiteral("/Velmora/PackageInfo/SoftwareInfo/SoftwareLog"));
        const QStringList logs = folder.entryList({QStringLiteral("*.log")}, QDir::Files);
        QVERIFY(!logs.isEmpty());
        for (const QString& name : logs) {
            QVERIFY2(!name.contains(QLatin1String(".ERROR.")), qPrintable(name));
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QByteArray& line : file.readAll().split('\n'))
                QVERIFY2(!line.startsWith('E') && !line.startsWith('F'), line.constData());
        }
    }

    void restartStartsOneCopyWithoutArguments()
    {
        const ProbeRun run = runProbe({QStringLiteral("1"), QStringLiteral("/p/a.proj")}, 9999, 2);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.starts.size(), 2);
        QVERIFY2(run.starts.at(0).startsWith(QStringLiteral("args=1,/p/a.proj;language=1;translators=4;")),
                 qPrintable(run.starts.at(0)));
        // The copy: no arguments, the stored language, window shown.
        QVERIFY2(run.starts.at(1).startsWith(QStringLiteral("args=;language=1;translators=4;")),
                 qPrintable(run.starts.at(1)));
        QVERIFY(run.starts.at(1).endsWith(QStringLiteral("visible=1")));
    }

    void commandLineModeRunsHiddenAndFails()
    {
        const ProbeRun run = runProbe({QStringLiteral("0"), QStringLiteral("/p/a.proj"), QStringLiteral("compileMode")},
                                      kWindowEndsLoop, 1);
        QCOMPARE(run.exitCode, 255);  // -1 as a process exit status
        QCOMPARE(run.starts.size(), 1);
        QVERIFY(run.starts.first().endsWith(QStringLiteral("visible=0")));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
