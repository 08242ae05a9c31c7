#include "log/worktimer.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QWidget>
#include <QtTest>

// Timing lines must not count the minutes a user spends reading a question:
// time the main window is blocked by a modal dialog is left out.
class TestWorkTimer : public QObject
{
    Q_OBJECT

    // Busy work (no sleep, no event loop) of at least ms milliseconds.
    static void work(qint64 ms)
    {
        QElapsedTimer clock;
        clock.start();
        volatile quint64 sink = 0;
        while (clock.elapsed() < ms)
            sink = sink + 1;
    }

private slots:
    void plainWorkIsCounted()
    {
        WorkTimer timer;
        timer.start();
        work(60);
        QVERIFY2(timer.elapsed() >= 59, qPrintable(QString::number(timer.elapsed())));
    }

    void modalDialogTimeIsLeftOut()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        WorkTimer::watchWindow(&window);

        WorkTimer timer;
        timer.start();
        QElapsedTimer wall;
        wall.start();
        work(40);

        QDialog dialog(&window);
        dialog.setWindowModality(Qt::ApplicationModal);
        const qint64 blockedBefore = WorkTimer::blockedMs();
        dialog.show();
        // The user "reads" the dialog for at least 400 ms.
        QTRY_VERIFY_WITH_TIMEOUT(WorkTimer::blockedMs() - blockedBefore >= 400, 5000);
        dialog.close();
        QTRY_VERIFY_WITH_TIMEOUT(!window.testAttribute(Qt::WA_WState_Hidden) && !QApplication::activeModalWidget(),
                                 5000);
        work(40);

        const qint64 counted = timer.elapsed();
        QVERIFY2(wall.elapsed() >= 480, qPrintable(QString::number(wall.elapsed())));
        // 80 ms of work; the two clocks are read to the millisecond, so a
        // few milliseconds of rounding either way.
        QVERIFY2(counted >= 75, qPrintable(QString::number(counted)));
        QVERIFY2(counted <= wall.elapsed() - 400, qPrintable(QStringLiteral("%1 of %2").arg(counted).arg(wall.elapsed())));

        // Once unblocked the clock stands still while no dialog is open.
        const qint64 afterClose = WorkTimer::blockedMs();
        work(30);
        QCOMPARE(WorkTimer::blockedMs(), afterClose);
    }
};

QTEST_MAIN(TestWorkTimer)
#include "tst_worktimer.moc"
