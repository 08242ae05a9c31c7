#include "debugmanager.h"
#include "debugmodule.h"
#include "missingtool.h"
#include "quietperiod.h"
#include "pipelinefixture.h"
#include "qsingleton.h"
#include "simulatorquery.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtTest>

using namespace ZELStudio;
using namespace buildtest;

class TestCompileManager : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetSettings(); }

    void arguments_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("debug");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<QStringList>("head"); // the arguments before "-I"
        QTest::newRow("PLC, language unset") << "50001" << QString() << QString() << QString() << QStringList{"-C", "-W"};
        QTest::newRow("PLC, English") << "50001" << "0" << QString() << QString() << QStringList{"-W"};
        QTest::newRow("PLC, Chinese, debug 01") << "50001" << "1" << "01" << QString() << QStringList{"-C", "-D", "-W"};
        QTest::newRow("motion x86") << "51202" << "" << QString() << QString() << QStringList{"-C", "-g", "-m", "-W"};
        QTest::newRow("motion arm") << "51201" << "" << QString() << QString() << QStringList{"-C", "-m", "-W"};
        QTest::newRow("custom settings") << "51202" << "" << "1" << "1" << QStringList{"-C", "-D", "-W"};
        QTest::newRow("debug 1, modify 0") << "51202" << "" << "1" << "0" << QStringList{"-C", "-g", "-m", "-D", "-W"};
    }
    void arguments()
    {
        QFETCH(QString, type);
        QFETCH(QString, language);
        QFETCH(QString, debug);
        QFETCH(QString, modify);
        QFETCH(QStringList, head);
        setSetting("Language/ProgramLanguageId", language);
        setSetting("compileParameter/debug", debug);
        setSetting("compileParameter/modify", modify);
        ZELCompileManager m;
        IecFile f;
        f.deviceName = "PLC1";
        f.deviceType = type;
        f.buildPath = "/p/PLC1/build";
        const QStringList args = m.compilerArguments(f, m.temporaryDir() + "/project.st");
        const QStringList tail{"-I", m.libraryDir(), "-T", f.buildPath, m.temporaryDir() + "/project.st"};
        QCOMPARE(args, head + tail);
        QVERIFY(m.temporaryDir().endsWith("/projectTmpDir" + QString::number(QCoreApplication::applicationPid())));
        QCOMPARE(m.libraryDir(), m.temporaryDir() + "/compiler/lib");
        QCOMPARE(m.compilerProgram(f), m.applicationDir() + "/compiler/" + type + "/OrbitCompiler.exe");
    }

    void simulatorGivesDebugOption()
    {
        auto* module = QSingleton<DebugManager>::getInstance()->getDebugModule();
        module->setIsEnterSimulater(true);
        ZELCompileManager m;
        IecFile f;
        f.deviceType = "51201";
        const QStringList args = m.compilerArguments(f, "s.st");
        QVERIFY(TarselMonitor::DebuggerSimulatorQuery::isEnterSimulator()); // the scan dialog asks the same
        module->setIsEnterSimulater(false);
        QVERIFY(!TarselMonitor::DebuggerSimulatorQuery::isEnterSimulator());
        QCOMPARE(args.mid(0, 3), (QStringList{"-C", "-g", "-m"}));
    }

    void emptyListStartsNothing()
    {
        ZELCompileManager m;
        Recorder r(m);
        QVector<IecFile> none;
        QVERIFY(!m.compile(none));
        QVERIFY(r.log.isEmpty());
    }

    void buildsOnePlc()
    {
        Project p;
        QVector<IecFile> files{p.device("PLC1", "50001", sampleText("plc"))};
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QVERIFY(!m.compile(files)); // one build at a time
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 120000);
        const QString building = "state:Building compilation environment";
        const QString generating = "state:Generating executable files";
        QCOMPARE(r.without("print:"),
                 (QStringList{"start:1", building, "device:PLC1", generating, building, generating, "capture:1"}));
        const QString build = files[0].buildPath;
        QVERIFY(QFileInfo(build + "/task.elf").size() > 0);
        QVERIFY(QFileInfo::exists(build + "/task.bin"));
        QVERIFY(!QFileInfo::exists(build + "/out.map"));
        QVERIFY(QFileInfo::exists(build + "/del.bat"));
        QVERIFY(!QFileInfo::exists(m.temporaryDir()));
        QVERIFY(!m.isBuilding());
        for (const QString& line : r.log)
            QVERIFY2(!line.contains("Internal compiler make error!"), qPrintable(line));
    }

    void failedCompilerGoesOnWithTheNextDevice()
    {
        Project p;
        QVector<IecFile> files{p.device("BAD", "50001", badText()), p.device("GOOD", "50001", sampleText("plc"))};
        QVERIFY(QFile(files[0].buildPath + "/task.elf").open(QIODevice::WriteOnly));
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 120000);
        QVERIFY(r.has("finished:0"));
        QVERIFY(r.has("capture:2"));
        QVERIFY(r.log.indexOf("finished:0") < r.log.indexOf("device:GOOD"));
        QVERIFY(r.log.filter("C0046").size() == 1);
        QVERIFY(!QFileInfo::exists(files[0].buildPath + "/task.elf"));
        QVERIFY(QFileInfo::exists(files[1].buildPath + "/task.bin"));
    }

    // A compiler that cannot be started ends the build at once with the
    // coded message and a line naming the cause; the build is over before
    // anyone hears of it, so a listener sees no build running.
    void compilerThatCannotStartStopsTheBuild_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("compiler"); // null: no file
        QTest::addColumn<bool>("executable");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no compiler for the type") << "59999" << QByteArray() << false << "does not exist";
        QTest::newRow("compiler not executable") << "50001" << QByteArray("#!/bin/sh\n") << false << "cannot be run";
        QTest::newRow("compiler does not start") << "50001" << QByteArray("\x01\x02 not a program") << true
                                                 << "could not be started";
    }
    void compilerThatCannotStartStopsTheBuild()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, compiler);
        QFETCH(bool, executable);
        QFETCH(QString, cause);
        Project p;
        QVector<IecFile> files{p.device("X", type, sampleText("plc"))};
        ZELCompileManager m;
        QTemporaryDir program;
        const QString path = program.path() + "/compiler/" + type + "/OrbitCompiler.exe";
        m.setApplicationDir(program.path());
        if (!compiler.isNull()) {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(compiler);
            file.close();
            QVERIFY(file.setPermissions(executable ? file.permissions() | QFile::ExeOwner
                                                   : file.permissions() & ~(QFile::ExeOwner | QFile::ExeUser)));
        }
        Recorder r(m);
        QList<bool> buildingAtEnd;
        connect(&m, &ZELCompileManager::startCompile, this, [&](bool start) {
            if (!start)
                buildingAtEnd << m.isBuilding();
        });
        QVERIFY(m.compile(files));
        QTRY_VERIFY_WITH_TIMEOUT(r.has("start:0"), 30000);
        QCOMPARE(buildingAtEnd, QList<bool>{false});
        QCOMPARE(r.log.last(), QStringLiteral("start:0"));
        const int coded = r.log.indexOf("print:error: C0501: Program startup failed.");
        QVERIFY2(coded >= 0, qPrintable(r.log.join('\n')));
        const QString named = r.log.value(coded + 1);
        QVERIFY2(named.contains(cause) && named.contains(QDir::toNativeSeparators(path)), qPrintable(named));
        QVERIFY(!m.isBuilding());
        QVERIFY(!QFileInfo::exists(m.temporaryDir()));
        quietPeriodCheck(r);
    }

    void ioOverrunsSkipTheCompiler()
    {
        Project p;
        QVector<IecFile> files{p.device("OVR", "50001", sampleText("plc"))};
        QSingleton<IECCodeManager>::getInstance()->insertConfigurationIOAddressCxceedInfo("OVR", {"a", "b", "c", "d", "e"});
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 30000);
        QSingleton<IECCodeManager>::getInstance()->clearConfigurationIOAddressCxceedInfo("OVR");
        QVERIFY(r.has("software:OVR:4:1"));
        QVERIFY(r.has("finished:0"));
        QVERIFY(!r.log.contains("state:Generating executable files"));
        QVERIFY(!QFileInfo::exists(files[0].buildPath + "/iectoc.txt"));
    }

    void refusedDevices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saveError");
        QTest::newRow("code not stored") << "PLC1" << "disk full";
        QTest::newRow("blank in name") << "PLC 1" << QString();
        QTest::newRow("dollar in name") << "P$1" << QString();
    }
    void refusedDevices()
    {
        QFETCH(QString, name);
        QFETCH(QString, saveError);
        Project p;
        QVector<IecFile> files{p.device(name, "50001", sampleText("plc"))};
        files[0].saveError = saveError;
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 30000);
        QCOMPARE(r.log.filter(QRegularExpression("^print:error: ")).size(), 1);
        QVERIFY(r.has("finished:0"));
        QVERIFY(!r.log.contains("state:Generating executable files"));
    }

    // A work directory that is, or lies below, a link to a folder outside
    // the project is refused with the build's message; the files out there
    // are left alone.
    void linkedWorkDirectoryIsRefused_data()
    {
        QTest::addColumn<bool>("parentLinked");
        QTest::newRow("build folder is a link") << false;
        QTest::newRow("device folder is a link") << true;
    }
    void linkedWorkDirectoryIsRefused()
    {
        QFETCH(bool, parentLinked);
        Project p;
        QTemporaryDir outside;
        QVector<IecFile> files{p.device("PLC1", "50001", sampleText("plc"))};
        const QString target = outside.filePath("build");
        QVERIFY(QDir().rename(files[0].buildPath, target));
        if (parentLinked) {
            QVERIFY(QDir(p.dir.path()).rmdir("PLC1"));
            QVERIFY(QFile::link(outside.path(), p.dir.filePath("PLC1")));
        } else {
            QVERIFY(QFile::link(target, files[0].buildPath));
        }
        QVERIFY(QFile(target + "/keep.c").open(QIODevice::WriteOnly));
        QVERIFY(QFile(target + "/Makefile").open(QIODevice::WriteOnly));
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 30000);
        const QStringList errors = r.log.filter(QRegularExpression("^print:error: "));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().startsWith("print:error: The build folder of device 'PLC1' cannot be used: "),
                 qPrintable(errors.front()));
        QVERIFY(r.has("finished:0"));
        QVERIFY(!r.log.contains("state:Generating executable files"));
        QVERIFY(QFileInfo::exists(target + "/keep.c"));
        QVERIFY(QFileInfo::exists(target + "/Makefile"));
        QVERIFY(!QFileInfo::exists(target + "/del.bat"));
    }

    void unreadableSourceFailsTheDevice()
    {
        Project p;
        QVector<IecFile> files{p.device("PLC1", "50001", sampleText("plc"))};
        QVERIFY(QFile::remove(files[0].stFilePath));
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 30000);
        QCOMPARE(r.log.filter(QRegularExpression("^print:error: ")).size(), 1);
        QVERIFY(!r.log.contains("state:Generating executable files"));
    }

    void motionControllerBuildsSharedObject()
    {
        Project p;
        QVector<IecFile> files{p.device("MC1", "51202", sampleText("plc"))};
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 120000);
        QVERIFY2(!r.has("finished:0"), qPrintable(r.log.join('\n')));
        QVERIFY(QFileInfo(files[0].buildPath + "/plc_app.so").size() > 0);
        QVERIFY(QFileInfo::exists(files[0].buildPath + "/make.sh"));
    }

    void customSettingsUseTheMicrocontrollerChain()
    {
        setSetting("compileParameter/debug", "1");
        setSetting("compileParameter/modify", "1");
        Project p;
        // The motion controller's code is made for x86-64 and does not build
        // for the microcontroller; what counts is that it is tried there.
        QVector<IecFile> files{p.device("PLC2", "50001", sampleText("plc")), p.device("MC2", "51202", sampleText("plc"))};
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 120000);
        const QString build = files[0].buildPath;
        QVERIFY2(QFileInfo::exists(build + "/task.bin"), qPrintable(r.log.join('\n')));
        QVERIFY(QFileInfo::exists(build + "/out.map"));
        QVERIFY(QFileInfo::exists(build + "/taskdump.txt"));
        QVERIFY(orbittestRead(build + "/del.bat").contains("del /q *.c *.h *.o *.bin *.elf *.txt *.map Makefile \n"));
        const QString motion = files[1].buildPath;
        QVERIFY(!QFileInfo::exists(motion + "/make.sh"));
        QVERIFY(orbittestRead(motion + "/Makefile").contains("CC=arm-none-eabi-gcc\n"));
        QVERIFY(orbittestRead(motion + "/Makefile").contains("HDIR=" + motion.toUtf8() + "/lib\n"));
        QVERIFY(QFileInfo(motion + "/lib").isDir());
    }

    void extraTaskSourceBuilds()
    {
        setSetting("compileParameter/ti", "1");
        Project p;
        QVector<IecFile> files{p.device("TI1", "50001", sampleText("plc"))};
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 120000);
        QVERIFY(QFileInfo::exists(files[0].buildPath + "/task.c"));
        QVERIFY2(!r.has("finished:0"), qPrintable(r.log.join('\n')));
        QVERIFY(QFileInfo::exists(files[0].buildPath + "/task.bin"));
    }

    // Make fails (no tool chain beside this program folder): the failure is
    // named, make's own output follows, and the build still ends.
    void failedMakeIsNamed()
    {
        QTemporaryDir app;
        QVERIFY(QFile::link(QCoreApplication::applicationDirPath() + "/compiler", app.filePath("compiler")));
        Project p;
        QVector<IecFile> files{p.device("NOTOOLS", "50001", sampleText("plc"))};
        ZELCompileManager m;
        m.setApplicationDir(app.path());
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 120000);
        const int named = r.log.indexOf("print:Internal compiler make error!");
        QVERIFY2(named >= 0, qPrintable(r.log.join('\n')));
        QVERIFY(r.log.value(named + 1).startsWith("print:"));
        QVERIFY(r.log.indexOf("finished:0") > named);
        QVERIFY(!QFileInfo::exists(files[0].buildPath + "/task.elf"));
    }

    // A scripted compiler in a program folder of its own.
    void scriptedCompiler_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected"); // texts the build must show, in order
        QTest::addColumn<bool>("failed");
        QTest::newRow("coded output, exit 1")
            << "echo \"%s-%s..%s-%s: error: C0046: Identifier '%s' not defined.[1#&#2#&#1#&#4#&#q]\"; exit 1"
            << QStringList{"print:%s-%s..%s-%s: error: C0046: Identifier '%s' not defined.[1#&#2#&#1#&#4#&#q]\n",
                           "finished:0"}
            << true;
        QTest::newRow("crash") << "kill -SEGV $$"
                               << QStringList{"print:error: C0502: Program run crashed.", "start:0", "finished:0"} << true;
    }
    void scriptedCompiler()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        QFETCH(bool, failed);
        QTemporaryDir app;
        QVERIFY(QDir().mkpath(app.filePath("compiler/50001")));
        const QString compiler = app.filePath("compiler/50001/OrbitCompiler.exe");
        QFile f(compiler);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/bash\n" + script + "\n").toUtf8());
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Project p;
        QVector<IecFile> files{p.device("PLC1", "50001", sampleText("plc"))};
        ZELCompileManager m;
        m.setApplicationDir(app.path());
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 30000);
        int from = 0;
        for (const QString& line : expected) {
            const int at = r.log.indexOf(line, from);
            QVERIFY2(at >= 0, qPrintable(line + " not in\n" + r.log.join('\n')));
            from = at + 1;
        }
        QCOMPARE(r.has("finished:0"), failed);
        QVERIFY(!QFileInfo::exists(m.temporaryDir()));
    }

    void twoBuildsReuseTheWorkers()
    {
        Project p;
        QVector<IecFile> files{p.device("A", "59999", QString()), p.device("B", "59999", QString())};
        files[0].saveError = files[1].saveError = "no code";
        ZELCompileManager m;
        Recorder r(m);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 1, 30000);
        const int threads = m.findChildren<QThread*>().size();
        QVERIFY(threads >= 1 && threads <= 2);
        QVERIFY(m.compile(files));
        QTRY_COMPARE_WITH_TIMEOUT(r.captures, 2, 30000);
        // Whether a device's worker is still finishing when the next device
        // needs one depends on timing; without reuse the second build would
        // add two more, with reuse the pool never outgrows the devices.
        QVERIFY2(m.findChildren<QThread*>().size() <= files.size(),
                 qPrintable(QString::number(m.findChildren<QThread*>().size())));
    }

private:
    static QByteArray orbittestRead(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static void quietPeriodCheck(const Recorder& r)
    {
        quietPeriod(300);
        QCOMPARE(r.captures, 0);
    }
};

QTEST_GUILESS_MAIN(TestCompileManager)
#include "tst_compilemanager.moc"
