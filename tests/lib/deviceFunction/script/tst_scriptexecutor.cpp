// Running drive scripts on the executor's thread against a bridge that
// answers like a text-command drive.

#include "scriptexecutor.h"
#include "scripttestbridge.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QtTest>

#include <atomic>

#include "quietperiod.h"

#include <QSemaphore>

using namespace ZELStudio;
using VelmoraTest::ScriptTestBridge;

namespace {

// The executor's traces go to the debug channel; collect them.
QMutex g_traceMutex;
QStringList g_traces;
QtMessageHandler g_previousHandler = nullptr;

void collectTraces(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg) {
        QMutexLocker lock(&g_traceMutex);
        g_traces << message;
        return;
    }
    g_previousHandler(type, context, message);
}

QStringList traces()
{
    QMutexLocker lock(&g_traceMutex);
    return g_traces;
}

const QMap<QString, QString> kDrive{{"PFB", "1000 [cnt]"}, {"NEG", "-5 [cnt]"}};

} // namespace

class TestScriptExecutor : public QObject
{
    Q_OBJECT

private:
    // Loads and runs a script to its end.
    static void run(ScriptTestBridge& bridge, const QString& script)
    {
        bridge.executor->loadScript(script);
        QVERIFY(bridge.executor->compileErrors().isEmpty());
        bridge.executor->startExecution();
        QTRY_VERIFY_WITH_TIMEOUT(bridge.ended, 10000);
    }

private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(collectTraces); }
    void init()
    {
        QMutexLocker lock(&g_traceMutex);
        g_traces.clear();
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void commentsOnly()
    {
        ScriptTestBridge bridge;
        QSignalSpy progress(bridge.executor, &ScriptExecutor::progressChanged);
        run(bridge, QStringLiteral("; first\n\n   ; third"));
        QVERIFY(bridge.finished);
        QCOMPARE(bridge.lines, (QList<int>{1, 2, 3}));
        QCOMPARE(progress.count(), 3);
        QCOMPARE(progress.last().at(0).toInt(), 3);
    }

    void loopRunsThreeTimes()
    {
        ScriptTestBridge bridge;
        run(bridge, QStringLiteral("#var $i = 0\n#while $i < 3\n$i = $i + 1\n#end_while\n#print $i"));
        QCOMPARE(bridge.messages, QStringList{"3"});
        const QStringList trace = traces();
        QVERIFY(trace.contains("Loop 0 iteration 3, condition: $i < 3"));
        QVERIFY(trace.contains("Loop 0 ended, total iterations: 3"));
        QVERIFY(bridge.finished);
    }

    void nestedLoops()
    {
        ScriptTestBridge bridge;
        run(bridge, QStringLiteral("#var $i = 0\n#var $n = 0\n#while $i < 2\n#var $j = 0\n#while $j < 2\n"
                                   "$j = $j + 1\n$n = $n + 1\n#end_while\n$i = $i + 1\n#end_while\n#print $n"));
        QCOMPARE(bridge.messages, QStringList{"4"});
        QVERIFY(traces().contains("Loop 1 ended, total iterations: 2"));
        QVERIFY(traces().contains("Loop 0 ended, total iterations: 2"));
    }

    void falseLoopSkipsItsBody()
    {
        ScriptTestBridge bridge;
        run(bridge, QStringLiteral("#while 1 > 2\n#print inside\n#end_while\n#print after"));
        QCOMPARE(bridge.messages, QStringList{"after"});
    }

    void ifJumpsToItsLabel_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("true") << "7" << QStringList{"after"};
        QTest::newRow("false") << "3" << QStringList{"skipped", "after"};
    }

    void ifJumpsToItsLabel()
    {
        QFETCH(QString, a);
        ScriptTestBridge bridge;
        run(bridge, QStringLiteral("#var $a = %1\n#if $a > 5 done\n#print skipped\n:done\n#print after").arg(a));
        QTEST(bridge.messages, "messages");
    }

    void ifBlock()
    {
        ScriptTestBridge bridge;
        // A number after the condition makes the block form, whose condition
        // cannot be evaluated: it warns and skips to its '#end_if'.
        run(bridge, QStringLiteral("#if 1 > 2 100\n#print no\n#if 1 < 2 100\n#end_if\n#end_if\n#print yes\n"
                                   "#label 100"));
        QCOMPARE(bridge.warnings.size(), 1);
        QCOMPARE(bridge.messages, QStringList{"yes"});
    }

    void falseIfWithoutEndStops()
    {
        ScriptTestBridge bridge;
        QSignalSpy finished(bridge.executor, &ScriptExecutor::executionFinished);
        run(bridge, QStringLiteral("#if 1 > 2 100\n#print never\n#label 100"));
        QVERIFY(bridge.errors.contains("Matching #end_if not found"));
        QVERIFY(bridge.stopped);
        QCOMPARE(finished.count(), 0);
        QVERIFY(bridge.messages.isEmpty());
    }

    // A label is matched by its whole name: ':loop10' is not ':loop1'.
    void gotoFindsTheWholeLabel()
    {
        ScriptTestBridge bridge;
        run(bridge, QStringLiteral("#goto loop1\n:loop10\n#print wrong\n#goto end\n:loop1\n#print right\n:end"));
        QCOMPARE(bridge.messages, QStringList{"right"});
    }

    void endWhileWithoutWhileStops()
    {
        ScriptTestBridge bridge;
        run(bridge, QStringLiteral("#print a\n#end_while\n#while 1 > 2\n#print b"));
        QCOMPARE(bridge.messages, QStringList{"a"});
        QVERIFY(bridge.errors.contains("Line 2: #end_while has no corresponding #while"));
        QCOMPARE(bridge.executor->compileErrors().size(), 1);
    }

    void variables()
    {
        ScriptTestBridge bridge;
        run(bridge, QStringLiteral("#var $x = 1.50\n$y = 1.50\n#var $z\n$w = -$x\n$q = 10 / 4\n$r = 7 / 0\n"
                                   "$s = hello\n$m = -3 * 2\n#var $t = $x + 1"));
        ScriptExecutor* e = bridge.executor;
        QCOMPARE(e->getVariable("$x"), QStringLiteral("1.50"));
        QCOMPARE(e->getVariable("$y"), QStringLiteral("1.5"));
        QCOMPARE(e->getVariable("$z"), QStringLiteral("0"));
        QCOMPARE(e->getVariable("$w"), QStringLiteral("-1.5"));
        QCOMPARE(e->getVariable("$q"), QStringLiteral("2.5"));
        QCOMPARE(e->getVariable("$r"), QStringLiteral("0"));
        QCOMPARE(e->getVariable("$s"), QStringLiteral("hello"));
        QCOMPARE(e->getVariable("$m"), QStringLiteral("0"));
        QCOMPARE(e->getVariable("$t"), QStringLiteral("1.50 + 1"));
        QVERIFY(bridge.errors.contains("Expression calculation error: 7 / 0, error: Division by zero error"));
    }

    void driveWords()
    {
        ScriptTestBridge bridge(kDrive);
        run(bridge, QStringLiteral("MOVE PFB\nPFB\n#print -NEG\n#print PFB and -PFB\n$p = PFB\n$d = NEG * 2\n"
                                   "VLIM = 100\n#message $p"));
        QCOMPARE(bridge.commands,
                 (QStringList{"PFB", "MOVE 1000", "PFB", "NEG", "PFB", "PFB", "PFB", "NEG", "VLIM = 100"}));
        QCOMPARE(bridge.messages, (QStringList{"5", "1000 and -1000", "1000"}));
        QCOMPARE(bridge.executor->getVariable("$d"), QStringLiteral("-10"));
        QCOMPARE(bridge.executor->getVariable("VLIM"), QStringLiteral("100"));
    }

    void stopEndsADelay()
    {
        ScriptTestBridge bridge;
        bridge.executor->loadScript(QStringLiteral("#delay 5000\n#print late"));
        bridge.executor->startExecution();
        QTRY_VERIFY_WITH_TIMEOUT(traces().contains("Execute delay: 5000 ms"), 5000);
        QElapsedTimer clock;
        clock.start();
        bridge.executor->stopExecution();
        QVERIFY(bridge.executor->wait(2000));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY(bridge.ended);
        QVERIFY(bridge.messages.isEmpty());
        QVERIFY(!bridge.finished);
    }

    void pauseWaitsForTheDelay()
    {
        ScriptTestBridge bridge;
        bridge.executor->loadScript(QStringLiteral("#delay 300\n#print next"));
        bridge.executor->startExecution();
        QTRY_VERIFY_WITH_TIMEOUT(traces().contains("Execute delay: 300 ms"), 5000);
        bridge.executor->pauseExecution();
        QTRY_VERIFY_WITH_TIMEOUT(traces().filter("elapsed: ").size() == 1, 5000);
        const int elapsed = traces().filter("elapsed: ").first().mid(9).section(' ', 0, 0).toInt();
        QVERIFY2(elapsed >= 300, qPrintable(QString::number(elapsed)));
        quietPeriod(250);  // paused: the next line must not run
        QVERIFY(bridge.messages.isEmpty());
        bridge.executor->resumeExecution();
        QTRY_VERIFY_WITH_TIMEOUT(bridge.ended, 5000);
        QCOMPARE(bridge.messages, QStringList{"next"});
    }

    // '#plot' waits for the recording to end; without an end it waits until Stop.
    void plotWaitsForItsRecording()
    {
        ScriptTestBridge bridge;
        int requests = 0;
        connect(bridge.executor, &ScriptExecutor::plotRequested, &bridge,
                [&] {
                    ++requests;
                    if (requests == 1)
                        QTimer::singleShot(100, &bridge, [&] { bridge.executor->setPlotDoneFlag(true); });
                },
                Qt::BlockingQueuedConnection);
        bridge.executor->loadScript(QStringLiteral("#plot\n#print recorded\n#plotc\n#print never"));
        bridge.executor->startExecution();
        QTRY_COMPARE_WITH_TIMEOUT(bridge.messages, QStringList{"recorded"}, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(traces().contains("Execute #plotc command"), 5000);
        quietPeriod(100);  // no end of recording: the script must keep waiting
        QVERIFY(!bridge.ended);
        bridge.executor->stopExecution();
        QTRY_VERIFY_WITH_TIMEOUT(bridge.ended, 5000);
        QCOMPARE(bridge.messages, QStringList{"recorded"});
        QCOMPARE(requests, 1);
    }

    void startTwiceDoesNothing()
    {
        ScriptTestBridge bridge;
        QSignalSpy started(bridge.executor, &ScriptExecutor::executionStarted);
        bridge.executor->loadScript(QStringLiteral("#delay 200"));
        bridge.executor->startExecution();
        bridge.executor->startExecution();
        QTRY_VERIFY_WITH_TIMEOUT(bridge.ended, 5000);
        QCOMPARE(started.count(), 1);
    }

    // Destroying the executor while its thread waits for an answer from the
    // GUI thread (which is busy destroying it) must not deadlock.
    void destroyWhileWaiting_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("drive command") << "MOVE 5";
        QTest::newRow("plot") << "#plot";
    }

    void destroyWhileWaiting()
    {
        QFETCH(QString, script);
        ScriptTestBridge bridge;
        QSemaphore requested;
        // These run on the executor's thread just before the blocking calls.
        disconnect(bridge.executor, &ScriptExecutor::driveCommandReady, &bridge, &ScriptTestBridge::answer);
        connect(bridge.executor, &ScriptExecutor::driveCommandReady, bridge.executor,
                [&](const QString&, int, QStringList&) { requested.release(); }, Qt::DirectConnection);
        connect(bridge.executor, &ScriptExecutor::plotRequested, bridge.executor, [&] { requested.release(); },
                Qt::DirectConnection);
        connect(bridge.executor, &ScriptExecutor::driveCommandReady, &bridge, &ScriptTestBridge::answer,
                Qt::BlockingQueuedConnection);
        bool plotAnswered = false;
        connect(bridge.executor, &ScriptExecutor::plotRequested, &bridge, [&] { plotAnswered = true; },
                Qt::BlockingQueuedConnection);
        bridge.executor->loadScript(script);
        bridge.executor->startExecution();
        // Blocks without processing events, so the request stays unanswered.
        QVERIFY(requested.tryAcquire(1, 5000));
        // Not a wait on an outcome: the executor has signalled and is about to
        // post its blocking call; a little time lets the destruction below
        // find that call pending, the case under test (found earlier or later
        // it must end the same way).
        QThread::msleep(20);
        delete bridge.executor;
        bridge.executor = nullptr;
        QCoreApplication::processEvents();
        QVERIFY(bridge.commands.isEmpty());
        QVERIFY(!plotAnswered);
    }
};

QTEST_GUILESS_MAIN(TestScriptExecutor)
#include "tst_scriptexecutor.moc"
