// The auto-tune entry and the first-generation wizard against the simulated
// servo: which wizard a function version gets, the wizard's buttons, a
// tuning run from start to its end state with the stop command, the stop
// paths (stop button, the device coming online again, the window closing)
// and the compare dialog with the download of the tuned values.

#include "autotunewizardbench.h"

#include "autotunefunctionfactory.h"
#include "autotunefunctionview.h"
#include "autotunefunctionview1.h"
#include "autotuneparametercomparedialog.h"
#include "baseautotunesteppageview.h"
#include "commcontroller.h"
#include "connector.h"
#include "devicefunctionbaseview.h"
#include "devicefunctionmoduleregistry.h"
#include "stepinfowidget.h"
#include "store/zelparsermanager.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "quietperiod.h"

using namespace ZELStudio;
using namespace AutoTuneWizard;

namespace {

const QString kStart = QStringLiteral("AutoTuneStartParameter");
const QString kShowList = QStringLiteral("ShowAutoTuneParameterList");

// The toasts the window asked for: (success, text).
QList<QPair<bool, QString>> toasts(const QSignalSpy& spy)
{
    QList<QPair<bool, QString>> out;
    for (const QList<QVariant>& args : spy)
        out << qMakePair(args.at(0).toBool(), args.at(1).toString());
    return out;
}

// Runs act on the compare dialog once it has listed its rows, from the
// event loop that runs it.
// After 30 s it acts on whatever shows, so that a test never hangs.
void whenDialogShown(std::function<void(AutoTuneParameterCompareDialog*)> act)
{
    auto* timer = new QTimer;
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, since]() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<AutoTuneParameterCompareDialog*>(widget);
            if (dialog && dialog->isVisible()
                && ((dialog->isIdle() && dialog->downloadButton()->isEnabled()) || since->elapsed() > 30000)) {
                timer->deleteLater();
                act(dialog);
                return;
            }
        }
    });
    timer->start(50);
}

// The dialog as its user gives it the device before showing it.
void onDevice(AutoTuneParameterCompareDialog& dialog, const Bench& bench)
{
    dialog.setDeviceName(bench.device);
    dialog.setHardwareConfiguration(bench.hw, true);
    dialog.setAxisIndex();
}

} // namespace

class TestAutoTuneWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void wizardByVersion_data();
    void wizardByVersion();
    void treeOpensTheWizardThroughTheRegistry();
    void wizardWorksOnTheProjectDevicesOwnDescription();
    void buttonsFollowThePage();
    void run_data();
    void run();
    void statePolledAfterEachReadEnds();
    void stopEndsTheRunAtOnce();
    void goingOnlineStopsARunAndReloads();
    void closingTheWindowStopsTheDrive();
    void compareDialogRows_data();
    void compareDialogRows();
    void compareDialogReadsAgainOnEachShow();
    void compareDialogOfflineLeavesDownload();
    void downloadAfterTheDialog_data();
    void downloadAfterTheDialog();
};

void TestAutoTuneWizard::initTestCase()
{
    QVERIFY(installTuneFunctions());
    registerAutoTuneFunction();
}

void TestAutoTuneWizard::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestAutoTuneWizard::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestAutoTuneWizard::wizardByVersion_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("wizard");
    QTest::newRow("empty") << "AT-TUNE" << "" << "";
    QTest::newRow("0") << "AT-TUNE" << "0" << "ZELStudio::AutoTuneFunctionView";
    QTest::newRow("abc") << "AT-TUNE" << "abc" << "ZELStudio::AutoTuneFunctionView";
    QTest::newRow("1") << "AT-TUNE" << "1" << "ZELStudio::AutoTuneFunctionView1";
    QTest::newRow("2") << "AT-TUNE" << "2" << "ZELStudio::AutoTuneFunctionView1";
    QTest::newRow("3") << "AT-TUNE" << "3" << "";
    QTest::newRow("-1") << "AT-TUNE" << "-1" << "";
    QTest::newRow("unknown to the catalogue") << "AT-NONE" << "0" << "";
}

void TestAutoTuneWizard::wizardByVersion()
{
    QFETCH(QString, id);
    QFETCH(QString, version);
    QFETCH(QString, wizard);
    QWidget parent;
    DeviceFunctionBaseView* view =
        AutoTuneFunctionFactory::createAutoTuneFunctionView(QStringLiteral("d"), "60022", id, version, &parent);
    if (wizard.isEmpty()) {
        QVERIFY(!view);
        return;
    }
    QVERIFY(view);
    QCOMPARE(QString::fromLatin1(view->metaObject()->className()), wizard);
    QCOMPARE(view->parentWidget(), &parent);
}

void TestAutoTuneWizard::treeOpensTheWizardThroughTheRegistry()
{
    // The way the project tree makes a function's view: by the connector.
    QVERIFY(DeviceFunctionModuleRegistry::instance().isRegistered(60022));
    auto servo = DriveTest::loadDescription(servoPath(QStringLiteral("AT-WIZARD")));
    QVERIFY(servo);
    auto connector = std::make_shared<Connector>();
    connector->moduleType = QStringLiteral("60022");
    connector->strexplicit = QStringLiteral("true");
    connector->slotData->type = QStringLiteral("60022");
    connector->slotData->id = QStringLiteral("AT-TUNE");
    connector->slotData->version = QStringLiteral("1");
    QWidget parent;
    DeviceFunctionBaseView* view =
        DeviceFunctionBaseView::createFunctionView(QStringLiteral("d"), servo, connector, &parent);
    QVERIFY(view);
    QVERIFY(qobject_cast<AutoTuneFunctionView1*>(view));
    QCOMPARE(view->getTreeNodeIcon(), QStringLiteral(":/resource/images/exchange.png"));
    QVERIFY(view->isTreeNodeIsShow());
}

void TestAutoTuneWizard::wizardWorksOnTheProjectDevicesOwnDescription()
{
    QString first;
    QString second;
    QVERIFY(DriveTest::addDescription(servoPath(QStringLiteral("AT-WIZARD")), first));
    QVERIFY(DriveTest::addDescription(servoPath(QStringLiteral("AT-WIZARD")), second));
    auto* store = QSingleton<ZELParserManager>::getInstance();
    QWidget parent;
    for (const QString version : {QStringLiteral("0"), QStringLiteral("1")}) {
        DeviceFunctionBaseView* a =
            AutoTuneFunctionFactory::createAutoTuneFunctionView(first, "60022", "AT-TUNE", version, &parent);
        DeviceFunctionBaseView* b =
            AutoTuneFunctionFactory::createAutoTuneFunctionView(second, "60022", "AT-TUNE", version, &parent);
        QVERIFY(a && b);
        QCOMPARE(a->getHardwareConfiguration(), store->getMainConfiguration(first));
        QCOMPARE(b->getHardwareConfiguration(), store->getMainConfiguration(second));
        // The pages share their window's description, so one cache.
        auto* wizard = static_cast<BaseAutoTuneFunctionView*>(a);
        for (BaseAutoTuneStepPageView* page : wizard->pageViews())
            QCOMPARE(page->getHardwareConfiguration(), a->getHardwareConfiguration());
    }
}

void TestAutoTuneWizard::buttonsFollowThePage()
{
    DbgTest::goOffline();
    Bench bench;
    QVERIFY(bench.overTcp());
    auto view = bench.window<AutoTuneFunctionView>();
    view->initLanguageText();
    QPushButton* previous = view->previousButton();
    QPushButton* next = view->nextButton();
    QPushButton* use = view->useButton();
    QCOMPARE(previous->text(), QStringLiteral("Previous step"));
    QCOMPARE(next->text(), QStringLiteral("Next step"));
    QCOMPARE(use->text(), QStringLiteral("Download"));
    QCOMPARE(view->pageStack()->count(), 2);

    const auto expectPage = [&](int index) {
        QCOMPARE(view->pageStack()->currentIndex(), index);
        QCOMPARE(previous->isEnabled(), index > 0);
        QCOMPARE(!next->isHidden(), index == 0);
        QCOMPARE(!use->isHidden(), index == 1);
        // Steps done and the current one highlighted, the rest grey.
        for (int i = 0; i < view->stepInfoWidgets().size(); ++i)
            QCOMPARE(view->stepInfoWidgets()
                         .at(i)
                         ->findChild<QPushButton*>("pushButtonStep")
                         ->styleSheet()
                         .contains(QStringLiteral("#11826C")),
                     i <= index);
    };
    expectPage(0);
    previous->click();   // nothing before the first page
    expectPage(0);
    next->click();
    expectPage(1);
    next->click();       // nothing after the last page
    expectPage(1);
    previous->click();
    expectPage(0);
}

void TestAutoTuneWizard::run_data()
{
    QTest::addColumn<QVector<uint16_t>>("states");
    QTest::addColumn<bool>("servoReady");
    QTest::addColumn<bool>("stateReadFails");
    QTest::addColumn<bool>("startRefused");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("listFlag");
    QTest::newRow("status 3 then 5") << QVector<uint16_t>{1, 2, 3, 5} << true << false << false << true << "" << "1";
    QTest::newRow("status 4") << QVector<uint16_t>{3, 4} << true << false << false << true << "" << "0";
    QTest::newRow("first state read fails")
        << QVector<uint16_t>{3} << true << true << false << true << "Auto tune status error" << "0";
    QTest::newRow("servo not ready")
        << QVector<uint16_t>{5} << false << false << false << false << "The servo is in an unprepared state" << "0";
    QTest::newRow("start refused")
        << QVector<uint16_t>{5} << true << false << true << false << "Operator failed" << "0";
}

void TestAutoTuneWizard::run()
{
    QFETCH(QVector<uint16_t>, states);
    QFETCH(bool, servoReady);
    QFETCH(bool, stateReadFails);
    QFETCH(bool, startRefused);
    QFETCH(bool, started);
    QFETCH(QString, toast);
    QFETCH(QString, listFlag);
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning(states);
    auto view = bench.window<AutoTuneFunctionView>();
    view->loadData();
    bench.registers->setRegister(bench.unit, kServoStatusRegister, servoReady ? 1 : 0);
    QVERIFY(view->modifyParameterValue(kStart, kShowList, QStringLiteral("0")));
    bench.registers->clearRequests();
    tuning->setStateReadFails(stateReadFails);
    if (startRefused)
        tuning->setRefusedStartValues({1});
    // Going online has stopped whatever the drive was doing.
    QCOMPARE(tuning->startWrites(), (QVector<uint16_t>{0}));

    QSignalSpy startedSpy(view.get(), &BaseAutoTuneFunctionView::startedAutoTune);
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    QSignalSpy toastSpy(view.get(), &DeviceFunctionBaseView::showTimerMessageTipsSignal);
    emit view->pageViews().first()->startAutoTune();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 20000);
    QCOMPARE(startedSpy.count(), started ? 1 : 0);
    QCOMPARE(view->isRunning(), false);
    if (started) {
        // Started with 1 and, at the end, stopped with 0 on the start item.
        QCOMPARE(tuning->startWrites(), (QVector<uint16_t>{0, 1, 0}));
        // The start settings went down before the start.
        QCOMPARE(bench.writesTo(kShowListRegister), (QList<uint16_t>{0}));
    } else if (startRefused) {
        // The drive refused the start: nothing polled.
        QCOMPARE(tuning->startWrites(), (QVector<uint16_t>{0, 1}));
        QCOMPARE(tuning->stateReads(), 0);
    } else {
        QCOMPARE(bench.writeCount(), 0);
    }
    if (toast.isEmpty())
        QVERIFY(toasts(toastSpy).isEmpty());
    else
        QCOMPARE(toasts(toastSpy), (QList<QPair<bool, QString>>{{false, toast}}));
    QCOMPARE(view->getParameterValue(kStart, kShowList), listFlag);
    // Nothing more after the end.
    const int reads = bench.readsOf(kStateRegister).size();
    quietPeriod(400);
    QCOMPARE(bench.readsOf(kStateRegister).size(), reads);
    QCOMPARE(stopped.count(), 1);
}

void TestAutoTuneWizard::statePolledAfterEachReadEnds()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1, 1, 1, 1, 5});
    tuning->setStateReplyDelay(150);
    auto view = bench.window<AutoTuneFunctionView>();
    view->loadData();
    bench.registers->clearRequests();
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    emit view->pageViews().first()->startAutoTune();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 20000);
    const auto reads = bench.readsOf(kStateRegister);
    QCOMPARE(reads.size(), 5);
    // Each read goes out 100 ms after the one before has been answered
    // (150 ms late): never two reads at once, never a pile-up.
    for (int i = 1; i < reads.size(); ++i)
        QVERIFY2(reads.at(i).atMs - reads.at(i - 1).atMs >= 240,
                 qPrintable(QStringLiteral("read %1 after %2 ms").arg(i).arg(reads.at(i).atMs - reads.at(i - 1).atMs)));
}

void TestAutoTuneWizard::stopEndsTheRunAtOnce()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1});
    auto view = bench.window<AutoTuneFunctionView>();
    view->loadData();
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    QSignalSpy toastSpy(view.get(), &DeviceFunctionBaseView::showTimerMessageTipsSignal);
    emit view->pageViews().first()->startAutoTune();
    QVERIFY(view->isRunning());
    // The stop comes before the first read was even sent: it holds.
    emit view->pageViews().first()->stopAutoTune();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(tuning->startWrites(), (QVector<uint16_t>{0, 1, 0}));
    quietPeriod(400);
    QCOMPARE(tuning->stateReads(), 0);
    QCOMPARE(stopped.count(), 1);
    QVERIFY(toasts(toastSpy).isEmpty());
}

void TestAutoTuneWizard::goingOnlineStopsARunAndReloads()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1});
    auto view = bench.window<AutoTuneFunctionView>();
    view->loadData();
    QSignalSpy stopped(view.get(), &BaseAutoTuneFunctionView::stopedAutoTune);
    emit view->pageViews().first()->startAutoTune();
    QTRY_VERIFY_WITH_TIMEOUT(tuning->stateReads() >= 2, 10000);
    bench.registers->clearRequests();
    const int before = stopped.count();
    view->onlineState();   // as the link's state machine calls it
    QCOMPARE(stopped.count(), before + 1);
    QVERIFY(!view->isRunning());
    QCOMPARE(tuning->startWrites().last(), uint16_t(0));
    QVERIFY(!bench.readsOf(kShowListRegister).isEmpty());
    QVERIFY(!bench.readsOf(kTestRegister).isEmpty());
    QVERIFY(!bench.readsOf(kStateRegister).isEmpty());
    const int reads = tuning->stateReads();
    quietPeriod(400);
    QCOMPARE(tuning->stateReads(), reads);
}

void TestAutoTuneWizard::closingTheWindowStopsTheDrive()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    auto tuning = bench.tuning({1});
    auto view = bench.window<AutoTuneFunctionView>();
    view->loadData();
    emit view->pageViews().first()->startAutoTune();
    QTRY_VERIFY_WITH_TIMEOUT(tuning->stateReads() >= 1, 10000);
    view.reset();
    QCOMPARE(tuning->startWrites(), (QVector<uint16_t>{0, 1, 0}));
}

void TestAutoTuneWizard::compareDialogRows_data()
{
    QTest::addColumn<bool>("withoutSecond");
    QTest::addColumn<int>("rows");
    QTest::newRow("parameters 1 to 3") << false << 3;
    QTest::newRow("parameter 2 missing") << true << 1;
}

void TestAutoTuneWizard::compareDialogRows()
{
    QFETCH(bool, withoutSecond);
    QFETCH(int, rows);
    Bench bench;
    const QString path = withoutSecond
                             ? bench.variant(QStringLiteral("AT-WIZARD"),
                                             {{"<Name>AutoTuneParameter2</Name>", "<Name>OtherParameter2</Name>"}})
                             : servoPath(QStringLiteral("AT-WIZARD"));
    QVERIFY(bench.overTcp(path));
    // Before and after values of the three tuned parameters on the drive.
    for (int n = 1; n <= 3; ++n) {
        bench.registers->setRegister(bench.unit, uint16_t(0x5000 + 0x10 * n), uint16_t(10 * n));
        bench.registers->setRegister(bench.unit, uint16_t(0x5001 + 0x10 * n), uint16_t(10 * n + 1));
    }
    AutoTuneParameterCompareDialog dialog;
    onDevice(dialog, bench);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Parameters changed by auto tuning"));
    QVERIFY(!dialog.downloadButton()->isEnabled());
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.model()->rowCount(), rows, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isIdle(), 10000);
    QCOMPARE(dialog.model()->rowCount(), rows);
    QStandardItemModel* model = dialog.model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Before change"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("After change"));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Description"));
    // The name's language text where the description has one.
    QCOMPARE(model->item(0, 0)->text(), QStringLiteral("First gain"));
    QCOMPARE(model->item(0, 1)->text(), QStringLiteral("10"));
    QCOMPARE(model->item(0, 2)->text(), QStringLiteral("11"));
    QCOMPARE(model->item(0, 3)->text(), QStringLiteral("Gain number 1"));
    if (rows == 3) {
        QCOMPARE(model->item(2, 0)->text(), QStringLiteral("Gain3"));
        QCOMPARE(model->item(2, 2)->text(), QStringLiteral("31"));
    }
    QVERIFY(dialog.downloadButton()->isEnabled());
    QCOMPARE(bench.writeCount(), 0);
}

void TestAutoTuneWizard::compareDialogReadsAgainOnEachShow()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    AutoTuneParameterCompareDialog dialog;
    onDevice(dialog, bench);
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.model()->rowCount(), 3, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isIdle(), 10000);
    const int reads = bench.readsOf(0x5010).size();
    QVERIFY(reads >= 1);
    bench.registers->setRegister(bench.unit, 0x5010, 99);
    dialog.hide();
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(bench.readsOf(0x5010).size(), 2 * reads, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isIdle() && dialog.model()->rowCount() == 3, 10000);
    QCOMPARE(dialog.model()->item(0, 1)->text(), QStringLiteral("99"));
}

void TestAutoTuneWizard::compareDialogOfflineLeavesDownload()
{
    Bench bench;
    QVERIFY(bench.overTcp());
    AutoTuneParameterCompareDialog dialog;
    onDevice(dialog, bench);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isIdle() && dialog.downloadButton()->isEnabled(), 10000);
    dialog.hide();
    DbgTest::goOffline();
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.model()->rowCount(), 0, 10000);
    QVERIFY(dialog.downloadButton()->isEnabled());
    // And "0" in the list flag lists nothing either.
    DbgTest::goOnline();
    QVERIFY(dialog.modifyParameterValue(kStart, kShowList, QStringLiteral("0")));
    dialog.hide();
    dialog.show();
    quietPeriod(300);
    QCOMPARE(dialog.model()->rowCount(), 0);
}

void TestAutoTuneWizard::downloadAfterTheDialog_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("Download") << true;
    QTest::newRow("Cancel") << false;
}

void TestAutoTuneWizard::downloadAfterTheDialog()
{
    QFETCH(bool, confirm);
    Bench bench;
    QVERIFY(bench.overTcp());
    // The last run succeeded: the drive lists its tuned values.
    bench.registers->setRegister(bench.unit, kShowListRegister, 1);
    auto view = bench.window<AutoTuneFunctionView>();
    view->loadData();
    view->nextButton()->click();
    QVERIFY(!view->useButton()->isHidden());
    QVERIFY(view->useButton()->isEnabled());
    bench.registers->clearRequests();
    QSignalSpy toastSpy(view.get(), &DeviceFunctionBaseView::showTimerMessageTipsSignal);
    bool shown = false;
    int rows = -1;
    whenDialogShown([&](AutoTuneParameterCompareDialog* dialog) {
        shown = true;
        rows = dialog->model()->rowCount();
        QPushButton* button = dialog->findChild<QPushButton*>(confirm ? "pushButtonDownload" : "pushButtonCancel");
        if (button && button->isEnabled())
            button->click();
        else
            dialog->reject();
    });
    view->useButton()->click();   // returns when the dialog has closed
    QVERIFY(shown);
    QCOMPARE(rows, 3);
    if (confirm) {
        // The whole section: both of its items.
        QCOMPARE(bench.writesTo(kDownloadRegister), (QList<uint16_t>{1}));
        QCOMPARE(bench.writesTo(kDownloadOtherRegister), (QList<uint16_t>{1}));
        QCOMPARE(toasts(toastSpy), (QList<QPair<bool, QString>>{{true, QStringLiteral("Operator successful")}}));
    } else {
        QCOMPARE(bench.writeCount(), 0);
        QVERIFY(toasts(toastSpy).isEmpty());
    }
}

QTEST_MAIN(TestAutoTuneWizard)
#include "tst_autotunewizard.moc"
