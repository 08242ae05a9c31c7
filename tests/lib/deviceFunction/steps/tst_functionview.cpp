// The drive function view base: content error overlay, progress dialog,
// background task, stop requests and link state changes.

#include "recordingsteppage.h"

#include "customProgressDialog.h"
#include "devicefunctionbaseview.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtConcurrent>

#include <atomic>

using namespace ZELStudio;

namespace {

class CountingView : public DeviceFunctionBaseView
{
public:
    CountingView()
        : DeviceFunctionBaseView(QStringLiteral("Drive1"), nullptr)
    {
    }
    void initLanguageText() override {}
    void onlineState() override { ++onlines; }
    void offlineState() override { ++offlines; }
    void stopCollect() override { ++stops; }
    void subThreadFinished() override { ++finished; }
    int onlines = 0, offlines = 0, stops = 0, finished = 0;
};

} // namespace

class TestFunctionView : public QObject
{
    Q_OBJECT
private slots:
    void contentErrorCoversTheView();
    void progressDialogShowsAndHides();
    void interruptedDialogIsKeptForTheNextRequest();
    void closingViewStopsItsWorker();
    void stopRequestsAndLinkStates();
};

void TestFunctionView::contentErrorCoversTheView()
{
    CountingView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(!view.hasContentError());
    view.showContentError(QString());
    auto* label = view.findChild<QLabel*>(QStringLiteral("labelDeviceFunctionContentError"));
    QVERIFY(label && label->isVisible());
    QVERIFY(!view.hasContentError());

    view.showContentError(QStringLiteral("No description"));
    QVERIFY(view.hasContentError());
    QCOMPARE(view.contentErrorMessage(), QStringLiteral("No description"));
    QCOMPARE(label->geometry(), view.rect());
    view.resize(400, 250);
    QCOMPARE(label->geometry(), view.rect());

    view.clearContentError();
    QVERIFY(!view.hasContentError());
    QVERIFY(label->isHidden());
    QVERIFY(label->text().isEmpty());
}

void TestFunctionView::progressDialogShowsAndHides()
{
    CountingView view;
    // Hiding without a dialog does nothing.
    emit view.showProgressBarSignal(QString(), false);
    QVERIFY(!view.progressDialog());

    bool sawDialog = false;
    QTimer::singleShot(0, &view, [&view, &sawDialog]() {
        sawDialog = view.progressDialog() && view.progressDialog()->isVisible();
        emit view.updateProgressBarValueSignal(QStringLiteral("40"));
        emit view.showProgressBarSignal(QString(), false);
    });
    emit view.showProgressBarSignal(QStringLiteral("Working"), true);
    QVERIFY(sawDialog);
    QVERIFY(!view.progressDialog());
}

void TestFunctionView::interruptedDialogIsKeptForTheNextRequest()
{
    CountingView view;
    QPointer<CustomProgressDialog> first;
    QTimer::singleShot(0, &view, [&view, &first]() {
        first = view.progressDialog();
        view.progressDialog()->reject();
    });
    emit view.showProgressBarSignal(QStringLiteral("Working"), true);
    QVERIFY(first);
    QCOMPARE(view.progressDialog(), first.data());

    // The close button interrupts the operation and ends the dialog.
    QTimer::singleShot(0, &view, [&view, &first]() {
        QCOMPARE(view.progressDialog(), first.data());
        view.progressDialog()->on_tbtClose_clicked();
    });
    emit view.showProgressBarSignal(QStringLiteral("Again"), true);
    QVERIFY(view.isBreakRequested());
    QVERIFY(!view.progressDialog());
}

void TestFunctionView::closingViewStopsItsWorker()
{
    std::atomic<bool> workerDone{false};
    std::atomic<int> reports{0};
    auto* view = new CountingView;
    QPointer<CountingView> guard(view);
    QTimer::singleShot(0, view, [view, &workerDone, &reports]() {
        QFuture<void> future = QtConcurrent::run([view, &workerDone, &reports]() {
            // Reports until told to stop, as a long drive operation does.
            while (!view->isBreakRequested()) {
                emit view->updateProgressBarValueSignal(QString::number(reports++ % 90));
                QThread::msleep(1);
            }
            workerDone = true;
        });
        view->futureWatcher().setFuture(future);
        QTRY_VERIFY_WITH_TIMEOUT(reports > 5, 10000);
        // The view goes while its dialog is up and its worker still runs.
        view->deleteLater();
    });
    emit view->showProgressBarSignal(QStringLiteral("Working"), true);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
    QVERIFY(workerDone);
}

void TestFunctionView::stopRequestsAndLinkStates()
{
    CountingView view;
    view.stopAutoTuneSlot(QStringLiteral("Drive2"));
    QCOMPARE(view.stops, 0);
    view.stopAutoTuneSlot(QStringLiteral("drive1"));
    QCOMPARE(view.stops, 1);

    // The view's device is not the debugger's: online still means offline.
    view.machineEventChangedSlot(ZELDebugger::StateMachine::Online);
    view.machineEventChangedSlot(ZELDebugger::StateMachine::ProjectOpen);
    QCOMPARE(view.onlines, 0);
    QCOMPARE(view.offlines, 2);
    QCOMPARE(view.getModuleType(), -1);

    QSignalSpy finished(&view.futureWatcher(), &QFutureWatcher<void>::finished);
    view.futureWatcher().setFuture(QtConcurrent::run([]() {}));
    QTRY_COMPARE_WITH_TIMEOUT(view.finished, 1, 10000);
}

QTEST_MAIN(TestFunctionView)
#include "tst_functionview.moc"
