// The binding of diagram nodes to drive parameters, against the simulated
// drive over loopback Modbus TCP: single edits, combo choices, polling of
// read-only values and the bulk transfers of a diagram page.

#include "messageboxanswerer.h"
#include "steppagebench.h"
#include "testdiagramview.h"

#include "basediagramsteppageview.h"
#include "commcontroller.h"
#include "diagramcombobox.h"
#include "diagramparametercontroller.h"
#include "limitdiagramview.h"
#include "loopconfigparser.h"
#include "loopdiagramview.h"
#include "log.h"
#include "logtext.h"
#include "quietperiod.h"

#include <QTemporaryDir>
#include <QTest>

using namespace ZELStudio;
using namespace DriveTest;

namespace {

const QString kSection = QStringLiteral("ServoParam");
constexpr uint16_t kTorqueRegister = 0x2020; // two decimals: 12.50 is 1250
constexpr uint16_t kSpeedRegister = 0x2000;
constexpr uint16_t kPositionRegister = 0x2001;

class DiagramPage : public BaseDiagramStepPageView
{
public:
    using BaseDiagramStepPageView::BaseDiagramStepPageView;
};

class RecordingController : public DiagramParameterController
{
public:
    using DiagramParameterController::DiagramParameterController;
    QStringList written;
    QList<double> writtenValues;
    QStringList updated;
    QList<QSet<QString>> downloaded;

protected:
    void onAfterIdentifierWriteSuccess(const QString& identifier, double value) override
    {
        written << identifier;
        writtenValues << value;
        DiagramParameterController::onAfterIdentifierWriteSuccess(identifier, value);
    }
    void onReadOnlyIdentifierUpdated(const QString& identifier) override { updated << identifier; }
    void onAfterDownloadWritableSuccess(const QSet<QString>& ids) override
    {
        downloaded << ids;
        DiagramParameterController::onAfterDownloadWritableSuccess(ids);
    }
};

// A bench with a page, a test view and a recording controller bound to them.
struct Binding {
    Bench<DiagramPage> bench;
    TestDiagramView view;
    RecordingController* controller = nullptr;

    bool start()
    {
        if (!bench.start())
            return false;
        controller = new RecordingController(bench.page.get());
        bench.page->setDiagramParameterController(controller);
        return true;
    }
    void bind() { controller->bind(&view, bench.page.get(), kSection); }
    QString cached(const QString& id) const { return bench.page->diagramPageGetParameterValue(kSection, id); }
    uint16_t reg(uint16_t address) const { return bench.registers->registerValue(1, address); }
};

// A node titled "Gain" bound to the two-decimal Torque parameter.
DiagramNodeItem* addGain(TestDiagramView& view)
{
    DiagramNodeItem* item = view.add(QStringLiteral("gain"), QStringLiteral("torque"));
    return item;
}

void finishEdit(InputLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

class TestDiagramController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("devicefunction_diagramcontroller");

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void bindingsFromNodes();
    void rangeTip_data();
    void rangeTip();
    void lineEditSendsOnlyRealChanges();
    void lineEditWriteAndRollback();
    void comboBoxChoices();
    void downloadWritableChecksVisibleFieldsFirst();
    void downloadWritableRestoresUnwrittenCache();
    void pollingReadOnlyValues();
    void rebuiltSceneLeavesNoDanglingEditors();
    void loopViewRebuiltWhilePollingStaysBound();
    void limitViewRebuiltWhilePollingStaysBound();
};

void TestDiagramController::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    ZELLogger::initLogger(m_programName.data(), m_logDir.path());
}

void TestDiagramController::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestDiagramController::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    ZELLogger::shutdownLogger();
}

void TestDiagramController::bindingsFromNodes()
{
    Binding b;
    QVERIFY(b.start());
    addGain(b.view);
    b.view.add("button", "Speed", false, "button");
    b.view.add("free", QString());
    b.view.add("mode", "Mode", false, "combobox", {"Off", "Sixteen"});
    b.bind();
    QVERIFY(b.controller->isBound());
    const auto& bindings = b.controller->bindings();
    QCOMPARE(bindings.size(), 2); // the button and the unbound node get none
    QCOMPARE(bindings.at(0).identifier, QStringLiteral("torque"));
    QCOMPARE(bindings.at(0).title, QStringLiteral("gain"));
    QVERIFY(bindings.at(0).lineEdit && !bindings.at(0).comboBox);
    QVERIFY(bindings.at(1).comboBox && !bindings.at(1).lineEdit);
    // Line edits show the cached value with the parameter's decimals.
    QCOMPARE(b.view.edit(0)->text(), QStringLiteral("12.50"));
    QCOMPARE(b.controller->findBindingByIdentifier("TORQUE"), &bindings.at(0));
    QCOMPARE(b.controller->findReadOnlyBindingByIdentifier("torque"), nullptr);

    DiagramParameterController unbound;
    unbound.bind(&b.view, nullptr, kSection);
    QVERIFY(!unbound.isBound());
    QVERIFY(unbound.bindings().isEmpty());
    QVERIFY(!unbound.uploadAll(false, true));
    QVERIFY(!unbound.downloadWritable(false));
}

void TestDiagramController::rangeTip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("tip");
    QTest::newRow("titled") << "Gain" << 2 << "Value range:\nGain [0.00~100.00]";
    QTest::newRow("untitled") << "" << 2 << "Value range [0.00~100.00]";
    QTest::newRow("integer") << "Gain" << 0 << "Value range:\nGain [0~100]";
}

void TestDiagramController::rangeTip()
{
    QFETCH(QString, title);
    QFETCH(int, decimals);
    InputLineEdit edit;
    edit.setDecimalPoint(decimals);
    if (decimals > 0)
        edit.setValueRange(0.0, 100.0);
    else
        edit.setValueRange(qlonglong(0), qlonglong(100));
    QTEST(DiagramParameterController::formatValueRangeTip(&edit, title), "tip");
    QCOMPARE(DiagramParameterController::formatValueRangeTip(nullptr, title), QStringLiteral("Value range"));
}

void TestDiagramController::lineEditSendsOnlyRealChanges()
{
    Binding b;
    QVERIFY(b.start());
    DiagramNodeItem* item = addGain(b.view);
    b.bind();
    InputLineEdit* edit = item->lineEditWidget();
    MessageBoxAnswerer answers;

    finishEdit(edit, QStringLiteral("12.50"));
    finishEdit(edit, QStringLiteral("12.5"));
    QCOMPARE(edit->text(), QStringLiteral("12.50"));
    QCOMPARE(b.bench.writes(), 0);

    finishEdit(edit, QStringLiteral("500"));
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 5000);
    QCOMPARE(answers.titles.value(0), QStringLiteral("Warning"));
    QCOMPARE(answers.texts.value(0), QStringLiteral("Value range:\ngain [-10.00~300.00]"));
    QCOMPARE(edit->text(), QStringLiteral("12.50"));
    QCOMPARE(b.cached("Torque"), QStringLiteral("12.50"));
    QCOMPARE(b.view.focusReleases, 1);

    // Offline: cache and field only, no hook.
    DbgTest::goOffline();
    finishEdit(edit, QStringLiteral("40"));
    QCOMPARE(edit->text(), QStringLiteral("40.00"));
    QCOMPARE(b.cached("Torque"), QStringLiteral("40.00"));
    QVERIFY(b.controller->written.isEmpty());
    QCOMPARE(b.bench.writes(), 0);
    QCOMPARE(answers.count(), 1);
}

void TestDiagramController::lineEditWriteAndRollback()
{
    Binding b;
    QVERIFY(b.start());
    DiagramNodeItem* item = addGain(b.view);
    b.bind();
    InputLineEdit* edit = item->lineEditWidget();

    finishEdit(edit, QStringLiteral("20"));
    QCOMPARE(b.reg(kTorqueRegister), uint16_t(2000));
    QCOMPARE(edit->text(), QStringLiteral("20.00"));
    QCOMPARE(b.controller->written, QStringList{"torque"});
    QCOMPARE(b.controller->writtenValues, QList<double>{20.0});
    QCOMPARE(b.view.refreshes, 1); // the write hook re-evaluates visibility

    b.bench.refuseWrites();
    MessageBoxAnswerer answers;
    finishEdit(edit, QStringLiteral("30"));
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 5000);
    QCOMPARE(answers.titles.value(0), QStringLiteral("Error"));
    QVERIFY2(answers.texts.value(0).startsWith(QStringLiteral("gain\n")), qPrintable(answers.texts.value(0)));
    QCOMPARE(edit->text(), QStringLiteral("20.00"));
    QCOMPARE(edit->getPreValue(), QStringLiteral("20.00"));
    QCOMPARE(b.cached("Torque"), QStringLiteral("20.00"));
    QCOMPARE(b.reg(kTorqueRegister), uint16_t(2000));
    QCOMPARE(b.controller->written.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(
        VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("download ServoParam.torque failed: ")), 5000);
}

void TestDiagramController::comboBoxChoices()
{
    Binding b;
    QVERIFY(b.start());
    DiagramNodeItem* item = b.view.add("mode", "Mode", false, "combobox");
    DiagramComboBox* box = item->comboBoxWidget();
    box->addItem("Off", "0");
    box->addItem("Sixteen", "0X10");
    b.bind();
    QVERIFY(b.bench.page->diagramPageModifyParameterValue(kSection, "Mode", "0x10"));

    // Equal to the cache ignoring case: nothing.
    box->setCurrentIndex(1);
    emit box->activated(1);
    QCOMPARE(b.bench.writes(), 0);
    QVERIFY(b.controller->written.isEmpty());

    // Offline a choice reaches the cache and the hook only.
    DbgTest::goOffline();
    box->setCurrentIndex(0);
    emit box->activated(0);
    QCOMPARE(b.cached("Mode"), QStringLiteral("0"));
    QCOMPARE(b.controller->written, QStringList{"Mode"});
    QCOMPARE(b.bench.writes(), 0);

    // Online a refused write brings back the old choice.
    DbgTest::goOnline();
    b.bench.refuseWrites();
    MessageBoxAnswerer answers;
    box->setCurrentIndex(1);
    emit box->activated(1);
    QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 5000);
    QCOMPARE(answers.titles.value(0), QStringLiteral("Error"));
    QCOMPARE(b.cached("Mode"), QStringLiteral("0"));
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(b.controller->written.size(), 1);
}

void TestDiagramController::downloadWritableChecksVisibleFieldsFirst()
{
    Binding b;
    QVERIFY(b.start());
    DiagramNodeItem* gain = addGain(b.view);
    DiagramNodeItem* hidden = b.view.add("hidden", "Ratio");
    DiagramNodeItem* bad = b.view.add("bad", "Torque");
    DiagramNodeItem* bad2 = b.view.add("bad2", "Torque");
    b.bind();
    hidden->setVisible(false);
    hidden->lineEditWidget()->setText(QStringLiteral("not a number"));
    gain->lineEditWidget()->setText(QStringLiteral("25"));
    bad->lineEditWidget()->setText(QStringLiteral("999"));
    bad2->lineEditWidget()->setText(QStringLiteral("-999"));
    MessageBoxAnswerer answers;
    QVERIFY(!b.controller->downloadWritable(true));
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.texts.value(0), QStringLiteral("Value range:\nbad [-10.00~300.00]"));
    QCOMPARE(bad->lineEditWidget()->text(), QStringLiteral("12.50"));
    QCOMPARE(b.bench.writes(), 0);

    // Fixed: the visible fields are written, the hidden one is skipped.
    bad->lineEditWidget()->setText(QStringLiteral("25"));
    bad2->lineEditWidget()->setText(QStringLiteral("25"));
    QVERIFY(b.controller->downloadWritable(true));
    QCOMPARE(b.reg(kTorqueRegister), uint16_t(2500));
    QCOMPARE(b.bench.writes(), 3);
    QCOMPARE(b.controller->downloaded.size(), 3);
    QCOMPARE(b.controller->downloaded.first(), QSet<QString>{"TORQUE"});
    QCOMPARE(answers.count(), 1);

    // Nothing to write: true, no run and no visibility refresh.
    TestDiagramView readOnly;
    readOnly.add("speed", "Speed", true);
    b.controller->bind(&readOnly, b.bench.page.get(), kSection);
    QVERIFY(b.controller->downloadWritable(true));
    QCOMPARE(readOnly.refreshes, 0);
}

void TestDiagramController::downloadWritableRestoresUnwrittenCache()
{
    Binding b;
    QVERIFY(b.start());
    DiagramNodeItem* gain = addGain(b.view);
    DiagramNodeItem* speed = b.view.add("speed", "Speed");
    b.bind();
    speed->lineEditWidget()->setValueRange(0, 1000); // the description gives Speed no range
    const QString speedBefore = b.cached("Speed");
    gain->lineEditWidget()->setText(QStringLiteral("50"));
    speed->lineEditWidget()->setText(QStringLiteral("300"));
    b.bench.refuseWrites();
    QVERIFY(!b.controller->downloadWritable(false));
    // The drive took neither value: the cache keeps the old ones, the
    // editors keep the typed text for a retry.
    QCOMPARE(b.cached("Torque"), QStringLiteral("12.50"));
    QCOMPARE(b.cached("Speed"), speedBefore);
    QCOMPARE(gain->lineEditWidget()->text(), QStringLiteral("50.00"));
    QCOMPARE(speed->lineEditWidget()->text(), QStringLiteral("300"));
    QVERIFY(b.controller->downloaded.isEmpty());
}

void TestDiagramController::pollingReadOnlyValues()
{
    Binding b;
    QVERIFY(b.start());
    DiagramNodeItem* speed = b.view.add("speed", "speed", true);
    DiagramNodeItem* mode = b.view.add("torque", "Torque", true, "combobox");
    mode->comboBoxWidget()->addItem("Off", "0");
    mode->comboBoxWidget()->addItem("Sixteen", "16.00");
    mode->comboBoxWidget()->setCurrentIndex(0);
    b.view.add("position", "Position"); // writable: never polled
    b.bind();
    b.bench.registers->setRegister(1, kSpeedRegister, 77);
    b.bench.registers->setRegister(1, kTorqueRegister, 1600);
    b.controller->startReadOnlyPolling(500);
    QVERIFY(b.controller->isPolling());
    QCOMPARE(b.controller->pollingInterval(), 500);
    quietPeriod(200); // the first round waits one interval
    QVERIFY(requestsOf(*b.bench.registers, 3).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(speed->lineEditWidget()->text(), QStringLiteral("77"), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(b.controller->updated.contains(QStringLiteral("TORQUE"), Qt::CaseInsensitive),
                              qPrintable(b.controller->updated.join(',')), 10000);
    QCOMPARE(b.cached("Torque"), QStringLiteral("16.00"));
    QCOMPARE(mode->comboBoxWidget()->currentIndex(), 0); // read-only combo boxes are left alone
    b.controller->stopReadOnlyPolling();
    QVERIFY(!b.controller->isPolling());
    // Only read-only identifiers were read.
    for (const auto& request : requestsOf(*b.bench.registers, 3)) {
        const int address = (uint8_t(request.data.at(0)) << 8) | uint8_t(request.data.at(1));
        QVERIFY(address != kPositionRegister);
    }

    // Nothing read-only: the reader stops instead of starting.
    TestDiagramView writable;
    addGain(writable);
    b.controller->bind(&writable, b.bench.page.get(), kSection);
    b.controller->startReadOnlyPolling(500);
    QVERIFY(!b.controller->isPolling());
}

void TestDiagramController::rebuiltSceneLeavesNoDanglingEditors()
{
    Binding b;
    QVERIFY(b.start());
    addGain(b.view);
    b.view.add("speed", "Speed", true);
    b.bind();
    b.controller->startReadOnlyPolling(500);
    b.view.scene.clear(); // the view rebuilds its scene
    QVERIFY(b.controller->bindings().at(0).lineEdit.isNull());
    b.controller->loadFromCache();
    QVERIFY(b.controller->downloadWritable(false));
    QVERIFY(b.controller->uploadAll(false, true));
    QTRY_VERIFY_WITH_TIMEOUT(requestsOf(*b.bench.registers, 3).size() >= 3, 10000);
    b.controller->stopReadOnlyPolling();
    b.controller->refreshBindings();
    QVERIFY(b.controller->bindings().isEmpty());

    // A page reloading its diagram stops polling, rebinds and polls again.
    b.view.add("speed", "Speed", true);
    b.bench.registers->setRegister(1, kSpeedRegister, 42);
    b.controller->refreshBindings();
    b.controller->startReadOnlyPolling(500);
    QVERIFY(b.controller->isPolling());
    bool pollingDuringRebuild = true;
    b.bench.page->reloadDiagram([&b, &pollingDuringRebuild]() {
        pollingDuringRebuild = b.controller->isPolling();
        b.view.scene.clear();
        b.view.add("speed", "Speed", true);
    });
    QVERIFY(!pollingDuringRebuild);
    QVERIFY(b.controller->isPolling());
    QCOMPARE(b.controller->bindings().size(), 1);
    InputLineEdit* fresh = b.controller->bindings().first().lineEdit;
    QVERIFY(fresh);
    QTRY_COMPARE_WITH_TIMEOUT(fresh->text(), QStringLiteral("42"), 10000);
    b.controller->stopReadOnlyPolling();
}

namespace {

// A loop diagram with a writable block on Torque and a polled one on Speed;
// columns is the list of the second column's ids.
LoopDiagramModel loopModel(const char* secondColumn)
{
    const QByteArray json =
        QByteArray("{\"nodes\":[{\"id\":\"gain\",\"type\":\"param\",\"title\":\"Gain\",\"valueBinding\":\"Torque\"},"
                   "{\"id\":\"speed\",\"type\":\"param\",\"title\":\"Speed\",\"valueBinding\":\"Speed\","
                   "\"readOnly\":true}],\"columns\":[{\"nodes\":[\"gain\"]},{\"nodes\":")
        + secondColumn + "}]}";
    LoopDiagramModel model;
    LoopConfigParser::loadFromJson(json, &model, nullptr);
    return model;
}

InputLineEdit* boundEdit(DiagramParameterController* controller, const QString& id)
{
    const DiagramParameterController::SParamBinding* binding = controller->findBindingByIdentifier(id);
    return binding ? binding->lineEdit.data() : nullptr;
}

} // namespace

// Every rebuild deletes the blocks the controller holds; the page rebuilds
// through reloadDiagram, so polling and later edits reach only live editors
// (the sanitizer build fails on any that does not).
void TestDiagramController::loopViewRebuiltWhilePollingStaysBound()
{
    Bench<DiagramPage> bench;
    QVERIFY(bench.start());
    auto* view = new LoopDiagramView(bench.page.get());
    QVERIFY(view->setModel(loopModel("[\"speed\"]"), nullptr));
    bench.page->initDiagramParameterBinding(view, kSection);
    DiagramParameterController* controller = bench.page->diagramParameterController();
    bench.registers->setRegister(1, kSpeedRegister, 11);
    controller->startReadOnlyPolling(100);
    QTRY_COMPARE_WITH_TIMEOUT(boundEdit(controller, "Speed")->text(), QStringLiteral("11"), 10000);

    // A successful rebuild, then one whose layout fails half way.
    QString error;
    bench.page->reloadDiagram([&]() { QVERIFY(view->reloadLocalizedTexts(&error)); });
    bench.page->reloadDiagram([&]() { QVERIFY(!view->setModel(loopModel("[\"speed\",\"ghost\"]"), &error)); });
    QCOMPARE(error, QStringLiteral("unknown loop node in column: ghost"));
    QVERIFY(controller->isPolling());

    // Polling lands on the editors of the last build, and so do edits.
    bench.registers->setRegister(1, kSpeedRegister, 22);
    InputLineEdit* speed = boundEdit(controller, "Speed");
    QVERIFY(speed);
    QTRY_COMPARE_WITH_TIMEOUT(speed->text(), QStringLiteral("22"), 10000);
    InputLineEdit* gain = boundEdit(controller, "Torque");
    QVERIFY(gain);
    finishEdit(gain, QStringLiteral("20"));
    QCOMPARE(bench.registers->registerValue(1, kTorqueRegister), uint16_t(2000));

    // Emptied through the page as well: nothing bound, nothing polled.
    bench.page->reloadDiagram([&]() { view->clearDiagram(); });
    QVERIFY(controller->bindings().isEmpty());
    QVERIFY(!controller->isPolling());
    view->releaseAllEmbeddedEditorsFocus();
}

void TestDiagramController::limitViewRebuiltWhilePollingStaysBound()
{
    Bench<DiagramPage> bench;
    QVERIFY(bench.start());
    auto* view = new LimitDiagramView(bench.page.get());
    DiagramModel model;
    DiagramNodeDef gain;
    gain.id = QStringLiteral("gain");
    gain.type = QStringLiteral("param");
    gain.title = QStringLiteral("Gain");
    gain.valueBinding = QStringLiteral("Torque");
    DiagramNodeDef speed = gain;
    speed.id = QStringLiteral("speed");
    speed.valueBinding = QStringLiteral("Speed");
    speed.readOnly = true;
    model.nodes = {gain, speed};
    DiagramLayerDef layer;
    layer.nodes = QStringList{"gain", "speed"};
    model.layers = {layer};
    QVERIFY(view->setModel(model, nullptr));
    bench.page->initDiagramParameterBinding(view, kSection);
    DiagramParameterController* controller = bench.page->diagramParameterController();
    bench.registers->setRegister(1, kSpeedRegister, 33);
    controller->startReadOnlyPolling(100);
    QTRY_COMPARE_WITH_TIMEOUT(boundEdit(controller, "Speed")->text(), QStringLiteral("33"), 10000);

    DiagramModel broken = model;
    broken.layers.first().nodes.append(QStringLiteral("ghost"));
    bench.page->reloadDiagram([&]() { QVERIFY(view->reloadLocalizedTexts(nullptr)); });
    bench.page->reloadDiagram([&]() { QVERIFY(!view->setModel(broken, nullptr)); });

    bench.registers->setRegister(1, kSpeedRegister, 44);
    QTRY_COMPARE_WITH_TIMEOUT(boundEdit(controller, "Speed")->text(), QStringLiteral("44"), 10000);
    finishEdit(boundEdit(controller, "Torque"), QStringLiteral("30"));
    QCOMPARE(bench.registers->registerValue(1, kTorqueRegister), uint16_t(3000));
    controller->stopReadOnlyPolling();
}

QTEST_MAIN(TestDiagramController)
#include "tst_diagramcontroller.moc"
