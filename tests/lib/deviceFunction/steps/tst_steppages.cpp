// The step page base, its range and sequence services and the diagram step
// page, against the simulated drive over loopback Modbus TCP.

#include "drivefunctiontestsupport.h"
#include "messageboxanswerer.h"
#include "recordingsteppage.h"

#include "basediagramsteppageview.h"
#include "commcontroller.h"
#include "devicefunctionrangeformat.h"
#include "devicesimulator.h"
#include "diagramparametercontroller.h"
#include "inputLineEdit.h"
#include "testdiagramview.h"
#include "steppagebench.h"

#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace ZELStudio;
using namespace DriveTest;
using DeviceSim::SimStationRegisters;

namespace {

const QString kSection = QStringLiteral("ServoParam");

class DiagramPage : public BaseDiagramStepPageView
{
public:
    using BaseDiagramStepPageView::BaseDiagramStepPageView;
};

} // namespace

class TestStepPages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void formatBound_data();
    void formatBound();
    void displayRangesAndNames();
    void sequentialOperations();
    void boundLineEditSendsOnlyChanges();
    void boundLineEditOnlineAndFailure();
    void boundLineEditRefusesOutOfRange();
    void boundValueAndComboBox();
    void sequentialTransfersOfAPage();
    void wheelNeverChangesGuardedEditors();
    void diagramPagePollsOnlyWhileCurrentAndOnline();
    void diagramPageTransfersNeedBindingAndLink();
    void diagramPageUploadsOnEveryOnline();
    void replacingTheDiagramController();
};

void TestStepPages::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestStepPages::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestStepPages::formatBound_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("shown");
    QTest::newRow("int max with blanks") << " 2147483647 " << "2^31-1";
    QTest::newRow("int min") << "-2147483648" << "-2^31";
    QTest::newRow("uint32 max") << "4294967295" << "2^32-1";
    QTest::newRow("above uint32") << "4294967296" << "4294967296";
    QTest::newRow("int64 min") << "-9223372036854775808" << "-2^63";
    QTest::newRow("int64 max") << "9223372036854775807" << "2^63-1";
    QTest::newRow("uint64 max") << "18446744073709551615" << "2^64-1";
    QTest::newRow("uint64 max - 1") << "18446744073709551614" << "18446744073709551614";
    QTest::newRow("no number") << " abc " << "abc";
    QTest::newRow("empty") << "  " << "";
}

void TestStepPages::formatBound()
{
    QFETCH(QString, bound);
    QTEST(DeviceFunctionRangeFormat::formatBound(bound), "shown");
}

void TestStepPages::displayRangesAndNames()
{
    using R = DeviceFunctionRangeFormat;
    QCOMPARE(R::getDisplayRange({"-2147483648", "2147483647"}, 0), std::make_pair(QString("-2^31"), QString("2^31-1")));
    QCOMPARE(R::getDisplayRange({"-2147483648", "2147483647"}, 2),
             std::make_pair(QString("-2147483648.00"), QString("2147483647.00")));
    QCOMPARE(R::getDisplayRange(nullptr, kSection, "Speed"), std::make_pair(QString(), QString()));
    QCOMPARE(R::buildRangeLabelText("0", "0"), QString());
    QCOMPARE(R::buildRangeLabelText("", ""), QString());
    QCOMPARE(R::buildRangeLabelText("0", "100"), QStringLiteral("(0~100)"));
    QCOMPARE(R::buildRangeLabelText("", "100"), QStringLiteral("(~100)"));

    QCOMPARE(deviceFunctionNormalizeParamDisplayName(QStringLiteral("Speed \uFF1A")), QStringLiteral("Speed"));
    QCOMPARE(deviceFunctionNormalizeParamDisplayName(QStringLiteral(" Speed: :")), QStringLiteral("Speed"));
    QCOMPARE(deviceFunctionFormatParamErrorMessage("Speed:", " timeout "), QStringLiteral("Speed\ntimeout"));
    QCOMPARE(deviceFunctionFormatParamErrorMessage("", ""), QStringLiteral("Operator failed"));
}

void TestStepPages::sequentialOperations()
{
    QStringList ran;
    auto op = [&ran](const QString& name, bool ok) {
        return DeviceFunctionSequentialParamOp{name,
                                               [&ran, name, ok](QString& error) {
                                                   ran << name;
                                                   if (!ok)
                                                       error = QStringLiteral("refused");
                                                   return ok;
                                               },
                                               {}};
    };
    QVERIFY(runDeviceFunctionSequentialParamOps(nullptr, {}, true));

    {
        MessageBoxAnswerer answers;
        answers.queue(QMessageBox::Yes);
        QVERIFY(!runDeviceFunctionSequentialParamOps(nullptr, {op("a", true), op("b", false), op("c", true)}, true));
        QCOMPARE(ran, (QStringList{"a", "b", "c"}));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.titles.value(0), QStringLiteral("Error"));
        QCOMPARE(answers.texts.value(0), QStringLiteral("b\nrefused\nContinue with remaining parameters?"));
    }
    ran.clear();
    {
        MessageBoxAnswerer answers;
        answers.queue(QMessageBox::No);
        QVERIFY(!runDeviceFunctionSequentialParamOps(nullptr, {op("a", false), op("b", true)}, true));
        QCOMPARE(ran, QStringList{"a"});
        QCOMPARE(answers.count(), 1);
    }
    ran.clear();
    {
        MessageBoxAnswerer answers;
        QVERIFY(!runDeviceFunctionSequentialParamOps(nullptr, {op("a", true), op("", false)}, true));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.texts.value(0), QStringLiteral("Parameter\nrefused"));
        QVERIFY(!runDeviceFunctionSequentialParamOps(nullptr, {op("a", false), op("b", true)}, false));
        QCOMPARE(answers.count(), 1);
    }
    int after = 0;
    DeviceFunctionSequentialParamOp counted = op("x", true);
    counted.afterSuccess = [&after]() { ++after; };
    QVERIFY(runDeviceFunctionSequentialParamOps(nullptr, {counted, DeviceFunctionSequentialParamOp{}}, true));
    QCOMPARE(after, 1);
}

void TestStepPages::boundLineEditSendsOnlyChanges()
{
    Bench<RecordingStepPage> bench;
    QVERIFY(bench.start());
    MessageBoxAnswerer answers;
    InputLineEdit edit;
    edit.setValueRange(0.0, 1000.0);
    edit.setDecimalPoint(2);
    edit.setValidValue(QStringLiteral("5.00"));
    edit.setText(QStringLiteral("5"));
    QVERIFY(bench.page->downloadBoundLineEdit(&edit, kSection, "Speed", "Speed"));
    QCOMPARE(edit.text(), QStringLiteral("5.00"));
    QCOMPARE(bench.writes(), 0);

    edit.setText(QStringLiteral("5.00"));
    QVERIFY(bench.page->downloadBoundLineEdit(&edit, kSection, "Speed", "Speed"));
    QCOMPARE(bench.writes(), 0);

    // Offline: cache and field only.
    DbgTest::goOffline();
    bool called = false;
    edit.setDecimalPoint(0);
    edit.setText(QStringLiteral("12"));
    QVERIFY(bench.page->downloadBoundLineEdit(&edit, kSection, "Speed", "Speed", [&called]() { called = true; }));
    QCOMPARE(bench.page->getParameterValue(kSection, "Speed"), QStringLiteral("12"));
    QCOMPARE(edit.getPreValue(), QStringLiteral("12"));
    QVERIFY(!called);
    QCOMPARE(bench.writes(), 0);
    QVERIFY(!bench.page->downloadBoundLineEdit(nullptr, kSection, "Speed", "Speed"));
    QVERIFY2(answers.count() == 0, qPrintable(answers.texts.join('|')));
}

void TestStepPages::boundLineEditOnlineAndFailure()
{
    Bench<RecordingStepPage> bench;
    QVERIFY(bench.start());
    InputLineEdit edit;
    edit.setValueRange(0, 1000);
    edit.setValidValue(QStringLiteral("100"));
    edit.setText(QStringLiteral("7"));
    bool called = false;
    QVERIFY(bench.page->downloadBoundLineEdit(&edit, kSection, "Speed", "Speed:", [&called]() { called = true; }));
    QVERIFY(called);
    QCOMPARE(bench.registers->registerValue(1, 0x2000), uint16_t(7));
    QCOMPARE(edit.getPreValue(), QStringLiteral("7"));

    bench.refuseWrites();
    MessageBoxAnswerer answers;
    edit.setText(QStringLiteral("9"));
    QVERIFY(!bench.page->downloadBoundLineEdit(&edit, kSection, "Speed", "Speed:"));
    QCOMPARE(edit.text(), QStringLiteral("7"));
    QCOMPARE(bench.page->getParameterValue(kSection, "Speed"), QStringLiteral("7"));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.titles.value(0), QStringLiteral("Error"));
    QVERIFY2(answers.texts.value(0).startsWith(QStringLiteral("Speed\n")), qPrintable(answers.texts.value(0)));
    QCOMPARE(bench.registers->registerValue(1, 0x2000), uint16_t(7));
}

void TestStepPages::boundLineEditRefusesOutOfRange()
{
    Bench<RecordingStepPage> bench;
    QVERIFY(bench.start());
    InputLineEdit edit;
    edit.setValueRange(0, 100);
    edit.setValidValue(QStringLiteral("50"));
    edit.setText(QStringLiteral("500"));
    MessageBoxAnswerer answers;
    QVERIFY(!bench.page->downloadBoundLineEdit(&edit, kSection, "Speed", "Speed"));
    QCOMPARE(answers.titles.value(0), QStringLiteral("Warning"));
    QCOMPARE(answers.texts.value(0), QStringLiteral("Value range:\nSpeed [0~100]"));
    QCOMPARE(edit.text(), QStringLiteral("50"));
    QCOMPARE(bench.writes(), 0);
}

void TestStepPages::boundValueAndComboBox()
{
    Bench<RecordingStepPage> bench;
    QVERIFY(bench.start());
    QVERIFY(bench.page->modifyParameterValue(kSection, "Speed", QStringLiteral(" 3 ")));
    QVERIFY(bench.page->downloadBoundParameterValue(kSection, "Speed", "3", "Speed", true));
    QCOMPARE(bench.writes(), 0);

    QVERIFY(bench.page->downloadBoundParameterValue(kSection, "Speed", "4", "Speed", true));
    QCOMPARE(bench.registers->registerValue(1, 0x2000), uint16_t(4));

    QComboBox box;
    box.addItem("Off", "0");
    box.addItem("Sixteen", "16");
    QVERIFY(!bench.page->downloadBoundComboBox(&box, kSection, "Mode", "Mode", -1));
    QVERIFY(!bench.page->downloadBoundComboBox(nullptr, kSection, "Mode", "Mode", 0));

    bench.refuseWrites();
    QVERIFY(bench.page->modifyParameterValue(kSection, "Speed", QStringLiteral("4")));
    int restored = 0;
    QVERIFY(!bench.page->downloadBoundParameterValue(kSection, "Speed", "8", "Speed", false,
                                                     [&restored]() { ++restored; }));
    QCOMPARE(restored, 1);
    QCOMPARE(bench.page->getParameterValue(kSection, "Speed"), QStringLiteral("4"));

    // Offline a new value only reaches the cache.
    DbgTest::goOffline();
    QVERIFY(bench.page->downloadBoundParameterValue(kSection, "Speed", "8", "Speed", true));
    QCOMPARE(bench.page->getParameterValue(kSection, "Speed"), QStringLiteral("8"));
}

void TestStepPages::sequentialTransfersOfAPage()
{
    Bench<RecordingStepPage> bench;
    QVERIFY(bench.start());
    bench.registers->setRegister(1, 0x2000, 321);
    QStringList after;
    const QVector<DeviceFunctionParamOpDesc> params{{"Speed", "Speed:"}, {"", "empty"}, {"Torque", "Torque", ""}};
    QVERIFY(bench.page->runSequentialParameterUpload(
        kSection, params, true, [&after](const QString& section, const QString& id) { after << section + "." + id; }));
    QCOMPARE(after, (QStringList{"ServoParam.Speed", "ServoParam.Torque"}));
    QCOMPARE(bench.page->getParameterValue(kSection, "Speed"), QStringLiteral("321"));
    QVERIFY(bench.page->runSequentialParameterUpload(QString(), {{"Speed", "x"}}, true));
    QCOMPARE(requestsOf(*bench.registers, 3).size(), 2);

    bench.refuseWrites();
    MessageBoxAnswerer answers;
    answers.queue(QMessageBox::Yes);
    QVERIFY(!bench.page->runSequentialParameterDownload(kSection, {{"Speed", "Speed:"}, {"Torque", "Torque"}}, true));
    QCOMPARE(answers.count(), 2); // the question, then the last failure
    QVERIFY(answers.texts.value(0).startsWith(QStringLiteral("Speed\n")));
}

void TestStepPages::wheelNeverChangesGuardedEditors()
{
    RecordingStepPage page;
    auto* layout = new QVBoxLayout(&page);
    auto* spin = new QSpinBox(&page);
    spin->setValue(5);
    layout->addWidget(spin);
    auto* view = new QGraphicsView(&page);
    auto* scene = new QGraphicsScene(view);
    view->setScene(scene);
    auto* inner = new QSpinBox;
    inner->setValue(5);
    scene->addWidget(inner);
    layout->addWidget(view);
    page.installCtrlEventFilter();
    page.installCtrlEventFilter();

    for (QSpinBox* box : {spin, inner}) {
        QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        QCOMPARE(box->value(), 5);
    }
    // A spin box without the filter does move, so the check above can fail.
    QSpinBox free;
    free.setValue(5);
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&free, &wheel);
    QVERIFY(free.value() != 5);
}

void TestStepPages::diagramPagePollsOnlyWhileCurrentAndOnline()
{
    Bench<DiagramPage> bench;
    QVERIFY(bench.start());
    TestDiagramView diagram;
    diagram.add("speed", "Speed");
    diagram.add("torque", "Torque", true);
    bench.page->initDiagramParameterBinding(&diagram, kSection);
    QVERIFY(bench.page->hasParameterBinding());
    DiagramParameterController* controller = bench.page->diagramParameterController();
    bench.page->show();

    DbgTest::goOffline();
    bench.page->onEnterStep();
    QVERIFY(!controller->isPolling());

    DbgTest::goOnline();
    bench.page->onEnterStep();
    QVERIFY(controller->isPolling());
    QCOMPARE(controller->pollingInterval(), 500);
    QTRY_VERIFY_WITH_TIMEOUT(!requestsOf(*bench.registers, 3).isEmpty(), 10000);
    bench.page->onLeaveStep();
    QVERIFY(!controller->isPolling());

    bench.page->onEnterStep();
    bench.page->offlineState();
    QVERIFY(!controller->isPolling());

    // A hidden page does not poll either.
    bench.page->hide();
    bench.page->onEnterStep();
    QVERIFY(!controller->isPolling());
}

void TestStepPages::diagramPageTransfersNeedBindingAndLink()
{
    Bench<DiagramPage> bench;
    QVERIFY(bench.start());
    MessageBoxAnswerer answers;
    QVERIFY(!bench.page->uploadStepData(false, false));
    QCOMPARE(answers.count(), 0);
    QVERIFY(!bench.page->downloadStepData());
    QCOMPARE(answers.texts.value(0),
             QStringLiteral("Diagram parameters are not bound. Please check the diagram configuration."));

    TestDiagramView diagram;
    diagram.add("speed", "Speed");
    bench.page->initDiagramParameterBinding(&diagram, kSection);
    DbgTest::goOffline();
    QVERIFY(!bench.page->uploadStepData(false, true));
    QCOMPARE(answers.count(), 1);
    QVERIFY(!bench.page->downloadStepData());
    QCOMPARE(answers.count(), 2);
    QCOMPARE(answers.texts.value(1), QStringLiteral("Device not connected"));
    QCOMPARE(answers.titles.value(1), QStringLiteral("Error"));

    DbgTest::goOnline();
    diagram.edit(0)->setValueRange(0, 1000); // the description gives Speed no range
    diagram.edit(0)->setText(QStringLiteral("77"));
    QVERIFY(bench.page->downloadStepData());
    QCOMPARE(bench.registers->registerValue(1, 0x2000), uint16_t(77));
    QCOMPARE(answers.count(), 2);
}

void TestStepPages::diagramPageUploadsOnEveryOnline()
{
    Bench<DiagramPage> bench;
    QVERIFY(bench.start());
    TestDiagramView diagram;
    diagram.add("speed", "Speed");
    diagram.add("torque", "Torque", true);
    bench.page->initDiagramParameterBinding(&diagram, kSection);
    bench.registers->setRegister(1, 0x2000, 55);
    bench.page->onlineState();
    QCOMPARE(diagram.edit(0)->text(), QStringLiteral("55"));
    QVERIFY(!bench.page->isRefreshPending());
    QVERIFY(!bench.page->diagramParameterController()->isPolling());
    const int reads = requestsOf(*bench.registers, 3).size();
    QCOMPARE(reads, 2); // the writable and the read-only value
    bench.page->onlineState();
    QCOMPARE(requestsOf(*bench.registers, 3).size(), 4);
    QCOMPARE(diagram.refreshes, 4); // after the upload and after filling from the cache, each time
}

void TestStepPages::replacingTheDiagramController()
{
    Bench<DiagramPage> bench;
    QVERIFY(bench.start());
    TestDiagramView diagram;
    diagram.add("torque", "Torque", true);
    bench.page->initDiagramParameterBinding(&diagram, kSection);
    bench.page->show();
    QPointer<DiagramParameterController> owned = bench.page->diagramParameterController();
    bench.page->onEnterStep();
    QVERIFY(owned->isPolling());

    QObject otherParent;
    auto* foreign = new DiagramParameterController(&otherParent);
    bench.page->setDiagramParameterController(foreign);
    QVERIFY(!owned.isNull() && !owned->isPolling());
    QTRY_VERIFY_WITH_TIMEOUT(owned.isNull(), 5000);
    bench.page->setDiagramParameterController(foreign);
    bench.page->setDiagramParameterController(nullptr);
    QPointer<DiagramParameterController> kept = foreign;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(kept);
    QVERIFY(!bench.page->hasParameterBinding());
}

QTEST_MAIN(TestStepPages)
#include "tst_steppages.moc"
