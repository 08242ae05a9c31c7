#include "base/crashhandler.h"
#include "base/uploadpackagemanager.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace ZELStudio;

// The crash report text, and real faults in a child process: the dump file,
// the report shown by the helper program, and the process ending.
class TestCrashHandler : public QObject
{
    Q_OBJECT

    struct ChildRun
    {
        QProcess::ExitStatus exitStatus = QProcess::NormalExit;
        QStringList reportArgs;
        QStringList dumpFiles;
        QString dataHome;
    };

    QList<QTemporaryDir*> m_dirs;

    ChildRun runChild(const QString& mode, bool blockDumpFolder)
    {
        ChildRun run;
        auto* home = new QTemporaryDir;
        m_dirs.append(home);
        run.dataHome = home->path();
        const QString appData = home->path() + QStringLiteral("/crash_child");
        if (blockDumpFolder) {
            // A file where the dump folder should be: the dump cannot be written.
            QDir().mkpath(appData + QStringLiteral("/PackageInfo/SoftwareInfo"));
            QFile blocker(appData + QStringLiteral("/PackageInfo/SoftwareInfo/DumpLog"));
            blocker.open(QIODevice::WriteOnly);
        }
        const QString reportFile = home->path() + QStringLiteral("/report.txt");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home->path());
        env.insert(QStringLiteral("VELMORA_TEST_REPORT_FILE"), reportFile);
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   QStringLiteral("detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:"
                                  "handle_sigill=0:handle_abort=0:allow_user_segv_handler=1"));
        env.insert(QStringLiteral("UBSAN_OPTIONS"),
                   QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                                  "handle_abort=0"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(CRASH_CHILD), {mode, QStringLiteral(REPORT_RECORDER)});
        if (!child.waitForFinished(60000))
            child.kill();
        run.exitStatus = child.exitStatus();
        QFile report(reportFile);
        if (report.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromUtf8(report.readAll());
            const int firstBreak = text.indexOf(QLatin1Char('\n'));
            run.reportArgs = text.mid(firstBreak + 1).split(QStringLiteral("\n--end--\n"), Qt::SkipEmptyParts);
        }
        QDirIterator it(home->path(), {QStringLiteral("*.dmp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            run.dumpFiles.append(it.next());
        return run;
    }

private slots:
    void cleanupTestCase()
    {
        qDeleteAll(m_dirs);
    }

    void formatsCodesAndAddresses_data()
    {
        QTest::addColumn<quint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("access violation") << quint64(0xC0000005) << "0xC0000005";
        QTest::newRow("small address") << quint64(0x10) << "0x00000010";
        QTest::newRow("zero") << quint64(0) << "0x00000000";
        QTest::newRow("wide address") << quint64(0x7ffde0001000ULL) << "0x7FFDE0001000";
    }

    void formatsCodesAndAddresses()
    {
        QFETCH(quint64, value);
        QFETCH(QString, text);
        QCOMPARE(formatExceptionCode(static_cast<unsigned long>(value)), text);
        QCOMPARE(formatExceptionAddress(reinterpret_cast<void*>(value)), text);
    }

    void messageForWriteViolation()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("2.4.1"));
        ExceptionRecord record;
        record.exceptionCode = kExceptionAccessViolation;
        record.exceptionAddress = reinterpret_cast<void*>(0x401000);
        record.numberParameters = 2;
        record.exceptionInformation[0] = 1;
        record.exceptionInformation[1] = 0x10;
        ExceptionPointers info;
        info.exceptionRecord = &record;
        const QString expected = QStringLiteral(
            "The application has encountered a serious error and will exit.\n\n"
            "Software version: 2.4.1\n"
            "Exception code: 0xC0000005\n"
            "Exception address: 0x00401000\n"
            "Access type: Write\n"
            "Access address: 0x00000010\n\n"
            "A crash dump has been saved automatically.\n"
            "Please restart the software, open any project, then select [Tool] -> [Support package] "
            "from the menu bar to generate a software support package.\n"
            "Please send it to technical support for analysis.");
        QCOMPARE(buildCrashMessage(&info), expected);

        record.exceptionInformation[0] = 0;
        QVERIFY(buildCrashMessage(&info).contains(QStringLiteral("\nAccess type: Read\n")));
        // Fewer than two parameters: no access lines.
        record.numberParameters = 1;
        QVERIFY(!buildCrashMessage(&info).contains(QStringLiteral("Access type")));
    }

    void messageWithoutInformation()
    {
        QCoreApplication::setApplicationVersion(QString());
        const QString text = buildCrashMessage(nullptr);
        QVERIFY(text.contains(QStringLiteral("Software version: N/A\nException code: N/A\nException address: N/A\n\n")));
        QVERIFY(!text.contains(QStringLiteral("Access")));
        QCoreApplication::setApplicationVersion(QStringLiteral("2.4.1"));
    }

    void messageNeverClaimsAMissingDump()
    {
        const QString text = buildCrashMessage(nullptr, false);
        QVERIFY(!text.contains(QStringLiteral("has been saved")));
        QVERIFY(text.contains(QStringLiteral("The crash dump could not be saved.")));
    }

    void messageIsTranslated()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(VELMORA_PROGRAM_DIR "/language/orbitDesk_zh.qm")));
        QCoreApplication::installTranslator(&translator);
        ExceptionRecord record;
        record.exceptionCode = kExceptionIntDivideByZero;
        ExceptionPointers info;
        info.exceptionRecord = &record;
        const QString text = buildCrashMessage(&info);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(text.contains(QStringLiteral("异常代码：0xC0000094")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("[工具] -> [支持包]")));
        QVERIFY(!text.contains(QStringLiteral("Exception")));
    }

    void dumpFileName()
    {
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        QCOMPARE(UploadPackageManager::dumpFileName(QStringLiteral("1.0.0"), when),
                 QStringLiteral("v1.0.0_2026-03-04-05-06-07.dmp"));
    }

    void faultInChildProcess_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("accessLines");
        QTest::newRow("write to 0x10") << "write" << "0xC0000005"
                                       << "Access type: Write\nAccess address: 0x00000010";
        QTest::newRow("read from 0x20") << "read" << "0xC0000005"
                                        << "Access type: Read\nAccess address: 0x00000020";
        QTest::newRow("integer division by zero") << "divide" << "0xC0000094" << "";
        QTest::newRow("abort") << "abort" << "0x40000015" << "";
        QTest::newRow("segmentation signal without a fault") << "raise" << "0xC0000005" << "";
    }

    void faultInChildProcess()
    {
        QFETCH(QString, mode);
        QFETCH(QString, code);
        QFETCH(QString, accessLines);
        const ChildRun run = runChild(mode, false);
        QCOMPARE(run.exitStatus, QProcess::CrashExit);

        QCOMPARE(run.dumpFiles.size(), 1);
        const QString dump = run.dumpFiles.first();
        QVERIFY2(dump.startsWith(run.dataHome + QStringLiteral("/crash_child/PackageInfo/SoftwareInfo/DumpLog/")),
                 qPrintable(dump));
        QVERIFY2(QRegularExpression(QStringLiteral("/v1\\.2\\.3_\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d\\.dmp$"))
                     .match(dump).hasMatch(), qPrintable(dump));
        QFile dumpFile(dump);
        QVERIFY(dumpFile.open(QIODevice::ReadOnly));
        const QString dumpText = QString::fromUtf8(dumpFile.readAll());
        QVERIFY(dumpText.contains(QStringLiteral("Exception code: ") + code));
        QVERIFY(dumpText.contains(QStringLiteral("Call stack:")));
        QVERIFY(dumpText.contains(QStringLiteral("Memory map:")));
#if defined(__x86_64__)
        QVERIFY(dumpText.contains(QStringLiteral("RIP=0x")));
#endif

        // The report is shown by the helper program, once.
        QCOMPARE(run.reportArgs.size(), 4);
        QCOMPARE(run.reportArgs.at(0), QStringLiteral("--title"));
        QCOMPARE(run.reportArgs.at(1), QStringLiteral("Application crash"));
        QCOMPARE(run.reportArgs.at(2), QStringLiteral("--text"));
        const QString text = run.reportArgs.at(3);
        QVERIFY2(text.contains(QStringLiteral("Software version: 1.2.3\nException code: ") + code + "\n"),
                 qPrintable(text));
        if (accessLines.isEmpty())
            QVERIFY(!text.contains(QStringLiteral("Access")));
        else
            QVERIFY2(text.contains(accessLines), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("A crash dump has been saved automatically.")));
    }

    void unwritableDumpIsNotClaimed()
    {
        const ChildRun run = runChild(QStringLiteral("write"), true);
        QCOMPARE(run.exitStatus, QProcess::CrashExit);
        QVERIFY(run.dumpFiles.isEmpty());
        QCOMPARE(run.reportArgs.size(), 4);
        QVERIFY(run.reportArgs.at(3).contains(QStringLiteral("The crash dump could not be saved.")));
        QVERIFY(!run.reportArgs.at(3).contains(QStringLiteral("has been saved")));
    }
};

QTEST_GUILESS_MAIN(TestCrashHandler)
#include "tst_crashhandler.moc"
