// The command-line build, as a build server runs it: `Velmora 0 <project>
// compileMode` in a process of its own. A good PLC project ends with 0 and
// leaves the files the download sends; a program laid out without its IEC
// compiler ends within seconds with -1 and says why. Every mode leaves the
// project free for the next process.
#include "e2eplcproject.h"
#include "e2eprogram.h"

#include "store/projectlock.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace ZELStudio;

namespace {
// A program folder like the built one but without the compiler folder: the
// program itself is copied (it finds its folder through its own file), the
// rest is linked.
QString programWithoutCompiler(const QString& folder)
{
    const QDir built(QStringLiteral(VELMORA_PROGRAM_DIR));
    if (!QDir().mkpath(folder))
        return QString();
    for (const QFileInfo& entry : built.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = folder + QLatin1Char('/') + entry.fileName();
        if (entry.fileName() == QLatin1String("compiler"))
            continue;
        const bool made = entry.fileName() == QLatin1String("Velmora")
                              ? QFile::copy(entry.absoluteFilePath(), target)
                              : QFile::link(entry.absoluteFilePath(), target);
        if (!made)
            return QString();
    }
    return folder + QStringLiteral("/Velmora");
}

// Runs the program in a home of its own and without a screen; false (with
// what it printed) when it did not end normally within the time.
bool runProgram(const QString& program, const QStringList& arguments, const QString& home, int withinMs,
                QString& printed, int& exitCode)
{
    if (!QDir().mkpath(home))
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    run.start(program, arguments);
    if (!run.waitForStarted(10000)) {
        printed = run.errorString();
        return false;
    }
    const bool ended = run.waitForFinished(withinMs);
    printed = QString::fromLocal8Bit(run.readAll());
    if (!ended) {
        run.kill();
        run.waitForFinished(5000);
        printed.prepend(QStringLiteral("still running after %1 ms:\n").arg(clock.elapsed()));
        return false;
    }
    exitCode = run.exitCode();
    return run.exitStatus() == QProcess::NormalExit;
}

QStringList filesNamed(const QString& folder, const QString& name)
{
    QStringList found;
    QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

class TestCompileMode : public QObject
{
    Q_OBJECT
    QTemporaryDir m_work;

private slots:
    void compileModeEndsWithTheBuildsResult_data()
    {
        QTest::addColumn<bool>("withCompiler");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("withinMs");
        QTest::addColumn<QStringList>("output");
        QTest::newRow("compiler missing")
            << false << -1 << 10000
            << QStringList{"compileMode: the build failed", "C0501", "compiler/50001/OrbitCompiler.exe does not exist"};
        QTest::newRow("good project") << true << 0 << 180000 << QStringList{};
    }
    void compileModeEndsWithTheBuildsResult()
    {
        QFETCH(bool, withCompiler);
        QFETCH(int, exitCode);
        QFETCH(int, withinMs);
        QFETCH(QStringList, output);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString project = E2E::writePlcProject(m_work.filePath(tag + QStringLiteral("/project")),
                                                     QStringLiteral("counter := counter + 1;\n"));
        QVERIFY(!project.isEmpty());
        const QString program = withCompiler ? QStringLiteral(VELMORA_PROGRAM_DIR "/Velmora")
                                             : programWithoutCompiler(m_work.filePath(tag + QStringLiteral("/program")));
        QVERIFY(!program.isEmpty());

        QString printed;
        int code = 0;
        QVERIFY2(runProgram(program, {QStringLiteral("0"), project, QStringLiteral("compileMode")},
                            m_work.filePath(tag + QStringLiteral("/home")), withinMs, printed, code),
                 qPrintable(printed));
        // The process's exit code is the low byte of the program's.
        QVERIFY2(code == (exitCode & 0xff), qPrintable(printed));
        for (const QString& text : output)
            QVERIFY2(printed.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + printed));

        const QString projectFolder = QFileInfo(project).absolutePath();
        const QStringList images = filesNamed(projectFolder, QStringLiteral("task.bin"));
        if (exitCode == 0) {
            QCOMPARE(images.size(), 1);
            QVERIFY(QFileInfo(images.first()).size() > 0);
            QCOMPARE(filesNamed(projectFolder, QStringLiteral("task.elf")).size(), 1);
        } else {
            QVERIFY(images.isEmpty());
        }
    }

    // Each mode ends with the project free: no lock file is left beside it,
    // and another process takes it at once.
    void commandLineModesLeaveTheProjectFree()
    {
        const QString project = E2E::writePlcProject(m_work.filePath(QStringLiteral("free/project")),
                                                     QStringLiteral("counter := counter + 1;\n"));
        QVERIFY(!project.isEmpty());
        const QString program = programWithoutCompiler(m_work.filePath(QStringLiteral("free/program")));
        QVERIFY(!program.isEmpty());
        const QString home = m_work.filePath(QStringLiteral("free/home"));
        const QString exported = m_work.filePath(QStringLiteral("free/xml"));
        const QString imported = m_work.filePath(QStringLiteral("free/imported"));
        QVERIFY(QDir().mkpath(exported));
        QString printed;
        int code = -1;

        QVERIFY2(runProgram(program, {QStringLiteral("0"), project, QStringLiteral("exportXmlMode"), exported}, home,
                            60000, printed, code) && code == 0,
                 qPrintable(printed));
        const QStringList xml = QDir(exported).entryList({QStringLiteral("*.xml")}, QDir::Files);
        QCOMPARE(xml.size(), 1);
        QVERIFY2(runProgram(program,
                            {QStringLiteral("0"), exported + QLatin1Char('/') + xml.first(),
                             QStringLiteral("exportPriMode"), imported},
                            home, 60000, printed, code) && code == 0,
                 qPrintable(printed));
        const QStringList importedProject = filesNamed(imported, QStringLiteral("project.prj"));
        QCOMPARE(importedProject.size(), 1);
        // Fails quickly: the program has no compiler.
        QVERIFY2(runProgram(program, {QStringLiteral("0"), project, QStringLiteral("compileMode")}, home, 60000,
                            printed, code),
                 qPrintable(printed));

        for (const QString& folder : {QFileInfo(project).absolutePath(), imported})
            QCOMPARE(filesNamed(folder, QStringLiteral("*.lock")), QStringList());
        for (const QString& path : {project, importedProject.first()}) {
            ProjectLock lock;
            QString reason;
            QVERIFY2(lock.acquire(path, &reason), qPrintable(path + QStringLiteral(": ") + reason));
        }
    }
};

VELMORA_E2E_MAIN(TestCompileMode)
#include "tst_compilemode.moc"
