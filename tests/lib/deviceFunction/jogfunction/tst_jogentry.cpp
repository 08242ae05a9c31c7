// The jog entry and the base of the jog pages: which page a jog connector
// gets, how its tree node is shown and named, the link state hooks, the
// wheel filter, the stop hook and the style of the page frames.

#include "drivefunctiontestsupport.h"
#include "jogfunctionfactory.h"
#include "jogfunctionview1.h"
#include "jogfunctionview2.h"
#include "jogtestsupport.h"

#include "debugmanager.h"
#include "haldenuimanager.h"
#include "qsingleton.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "zelconfig.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

using namespace ZELStudio;
using namespace JogTest;

namespace {

class OwnSpinBox : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;
};

} // namespace

class TestJogEntry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void pageByConnector_data();
    void pageByConnector();
    void connectorWithoutSlotDataGivesNoPage();
    void nodeVisibility_data();
    void nodeVisibility();
    void nodeTextComesFromTheEntryDevice();
    void pageWorksOnTheProjectDevicesOwnDescription();
    void stateChanges_data();
    void stateChanges();
    void wheelOverEditors_data();
    void wheelOverEditors();
    void versionTwoPageFiltersItsOwnEditors();
    void heldMotionStopsWhenThePageLosesTheUser();
    void frameTitleHasTheThemeColour_data();
    void frameTitleHasTheThemeColour();

private:
    std::shared_ptr<HardwareConfiguration> m_servo;
};

void TestJogEntry::initTestCase()
{
    QVERIFY(installJogFunctions());
    m_servo = DriveTest::loadServo(QStringLiteral("VT-SERVO"));
    QVERIFY(m_servo);
}

void TestJogEntry::init()
{
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestJogEntry::pageByConnector_data()
{
    QTest::addColumn<QString>("moduleType");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("page");
    QTest::newRow("version 1") << "60004" << "VT-JOG" << "1" << "ZELStudio::JogFunctionView1";
    QTest::newRow("version 2") << "60004" << "VT-JOG" << "2" << "ZELStudio::JogFunctionView2";
    QTest::newRow("text commands, version 1") << "60004" << "VT-JOG-LC" << "1" << "ZELStudio::JogFunctionView1";
    QTest::newRow("text commands, version 2") << "60004" << "VT-JOG-LC" << "2" << "ZELStudio::JogFunctionView2";
    QTest::newRow("version 0") << "60004" << "VT-JOG" << "0" << "";
    QTest::newRow("version 3") << "60004" << "VT-JOG" << "3" << "";
    QTest::newRow("empty version") << "60004" << "VT-JOG" << "" << "";
    QTest::newRow("version abc") << "60004" << "VT-JOG" << "abc" << "";
    QTest::newRow("leading zero") << "060004" << "VT-JOG" << "1" << "";
    QTest::newRow("leading space") << " 60004" << "VT-JOG" << "1" << "";
    QTest::newRow("other function") << "60022" << "VT-JOG" << "1" << "";
    QTest::newRow("unknown catalogue device") << "60004" << "VT-NONE" << "1" << "";
}

void TestJogEntry::pageByConnector()
{
    QFETCH(QString, moduleType);
    QFETCH(QString, id);
    QFETCH(QString, version);
    QFETCH(QString, page);
    QWidget parent;
    BaseJogFunctionView* view = BaseJogFunctionView::getJogFunctionView(
        QStringLiteral("d"), m_servo, jogConnector(version, id, "true", QString(), moduleType), &parent);
    if (page.isEmpty()) {
        QVERIFY(!view);
        return;
    }
    QVERIFY(view);
    QCOMPARE(QString::fromLatin1(view->metaObject()->className()), page);
    QCOMPARE(view->parentWidget(), &parent);
    QCOMPARE(view->DeviceName(), QStringLiteral("d"));
}

void TestJogEntry::connectorWithoutSlotDataGivesNoPage()
{
    QWidget parent;
    auto connector = jogConnector(QStringLiteral("1"));
    connector->slotData = nullptr;
    QVERIFY(!BaseJogFunctionView::getJogFunctionView(QStringLiteral("d"), m_servo, connector, &parent));
    QVERIFY(!BaseJogFunctionView::getJogFunctionView(QStringLiteral("d"), nullptr, jogConnector("1"), &parent));
    QVERIFY(!BaseJogFunctionView::getJogFunctionView(QStringLiteral("d"), m_servo, nullptr, &parent));
}

void TestJogEntry::nodeVisibility_data()
{
    QTest::addColumn<QString>("strexplicit");
    QTest::addColumn<bool>("shown");
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("true") << "true" << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("empty") << "" << false;
}

void TestJogEntry::nodeVisibility()
{
    QFETCH(QString, strexplicit);
    QFETCH(bool, shown);
    QWidget parent;
    for (const QString version : {QStringLiteral("1"), QStringLiteral("2")}) {
        BaseJogFunctionView* view = BaseJogFunctionView::getJogFunctionView(
            QStringLiteral("d"), m_servo, jogConnector(version, "VT-JOG", strexplicit), &parent);
        QVERIFY(view);
        QCOMPARE(view->isTreeNodeIsShow(), shown);
    }
}

void TestJogEntry::nodeTextComesFromTheEntryDevice()
{
    QWidget parent;
    BaseJogFunctionView* plain = BaseJogFunctionView::getJogFunctionView(QStringLiteral("d"), m_servo,
                                                                         jogConnector("1"), &parent);
    QVERIFY(plain);
    QCOMPARE(plain->getTreeNodeShowText(), QString());

    // The catalogue's jog description names "ModelName" differently: the
    // node takes the entry device's text.
    BaseJogFunctionView* named = BaseJogFunctionView::getJogFunctionView(
        QStringLiteral("d"), m_servo, jogConnector("1", "VT-JOG", "true", "ModelName"), &parent);
    QVERIFY(named);
    QCOMPARE(named->getTreeNodeShowText(), QStringLiteral("VT Servo"));

    // A key the entry device has no text for is shown as it stands, even
    // when the catalogue's jog description has one.
    BaseJogFunctionView* keyed = BaseJogFunctionView::getJogFunctionView(
        QStringLiteral("d"), m_servo, jogConnector("2", "VT-JOG", "true", "JogNode"), &parent);
    QVERIFY(keyed);
    QCOMPARE(keyed->getTreeNodeShowText(), QStringLiteral("JogNode"));
}

void TestJogEntry::pageWorksOnTheProjectDevicesOwnDescription()
{
    QString first;
    QString second;
    QVERIFY(DriveTest::addServo(QStringLiteral("VT-SERVO"), first));
    QVERIFY(DriveTest::addServo(QStringLiteral("VT-SERVO"), second));
    auto* store = QSingleton<ZELParserManager>::getInstance();
    QWidget parent;
    BaseJogFunctionView* a =
        JogFunctionFactory::createJogFunctionView(first, "60004", "VT-JOG", "1", &parent);
    BaseJogFunctionView* b =
        JogFunctionFactory::createJogFunctionView(second, "60004", "VT-JOG", "1", &parent);
    BaseJogFunctionView* again =
        JogFunctionFactory::createJogFunctionView(first, "60004", "VT-JOG", "2", &parent);
    QVERIFY(a && b && again);
    QCOMPARE(a->getHardwareConfiguration(), store->getMainConfiguration(first));
    QCOMPARE(again->getHardwareConfiguration(), a->getHardwareConfiguration());
    QVERIFY(a->getHardwareConfiguration() != b->getHardwareConfiguration());

    // Outside the project each page gets its own copy, never the catalogue's
    // shared object.
    BaseJogFunctionView* loose1 = JogFunctionFactory::createJogFunctionView("x", "60004", "VT-JOG", "1", &parent);
    BaseJogFunctionView* loose2 = JogFunctionFactory::createJogFunctionView("x", "60004", "VT-JOG", "1", &parent);
    QVERIFY(loose1 && loose2);
    QVERIFY(loose1->getHardwareConfiguration() != loose2->getHardwareConfiguration());
}

void TestJogEntry::stateChanges_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("bootMode");
    QTest::addColumn<bool>("currentDevice");
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << 3 << false << true << true;
    QTest::newRow("online in boot mode") << 3 << true << true << false;
    QTest::newRow("online, other device") << 3 << false << false << false;
    QTest::newRow("busy") << 2 << false << true << false;
    QTest::newRow("project open") << 1 << false << true << false;
}

void TestJogEntry::stateChanges()
{
    QFETCH(int, state);
    QFETCH(bool, bootMode);
    QFETCH(bool, currentDevice);
    QFETCH(bool, online);
    RecordingJogView view(m_servo);
    view.setDeviceName(QStringLiteral("jog-drive"));
    QSingleton<DebugManager>::getInstance()->setCurDeviceName(currentDevice ? "jog-drive" : "another");
    DeviceFunctionBase::setDeviceBootMode(bootMode);
    emit ZELDebugger::StateMachine::sm_pInstance->machineEventChanged(
        static_cast<ZELDebugger::StateMachine::MachineState>(state));
    DeviceFunctionBase::setDeviceBootMode(false);
    QCOMPARE(view.online, online ? 1 : 0);
    QCOMPARE(view.offline, online ? 0 : 1);
    // Leaving the link stops a held motion before the page goes offline.
    QCOMPARE(view.stops, online ? 0 : 1);
}

void TestJogEntry::wheelOverEditors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("swallowed");
    QTest::newRow("spin box") << "spin" << true;
    QTest::newRow("spin box subclass") << "ownspin" << true;
    QTest::newRow("double spin box") << "double" << true;
    QTest::newRow("combo box") << "combo" << true;
    QTest::newRow("line edit") << "line" << false;
    QTest::newRow("slider") << "slider" << false;
}

void TestJogEntry::wheelOverEditors()
{
    QFETCH(QString, kind);
    QFETCH(bool, swallowed);
    RecordingJogView view(m_servo);
    QWidget* editor = nullptr;
    if (kind == "spin" || kind == "ownspin") {
        auto* box = kind == "spin" ? new QSpinBox(&view) : new OwnSpinBox(&view);
        box->setRange(0, 100);
        box->setValue(50);
        editor = box;
    } else if (kind == "double") {
        auto* box = new QDoubleSpinBox(&view);
        box->setValue(50);
        editor = box;
    } else if (kind == "combo") {
        auto* box = new QComboBox(&view);
        box->addItems({"a", "b", "c"});
        box->setCurrentIndex(1);
        editor = box;
    } else if (kind == "line") {
        editor = new QLineEdit(QStringLiteral("text"), &view);
    } else {
        auto* slider = new QSlider(Qt::Horizontal, &view);
        slider->setRange(0, 100);
        slider->setValue(50);
        editor = slider;
    }
    editor->resize(120, 30);
    view.installCtrlEventFilter();

    QWheelEvent event(QPointF(10, 10), editor->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCOMPARE(view.eventFilter(editor, &event), swallowed);
    QApplication::sendEvent(editor, &event);
    if (auto* box = qobject_cast<QSpinBox*>(editor))
        QCOMPARE(box->value(), 50);
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor))
        QCOMPARE(box->value(), 50.0);
    if (auto* box = qobject_cast<QComboBox*>(editor))
        QCOMPARE(box->currentIndex(), 1);
    if (auto* slider = qobject_cast<QSlider*>(editor))
        QVERIFY(slider->value() != 50);
}

void TestJogEntry::versionTwoPageFiltersItsOwnEditors()
{
    JogFunctionView2 page(QStringLiteral("d"), m_servo);
    auto* combo = page.findChild<QComboBox*>(QStringLiteral("comboBoxJogMode"));
    QVERIFY(combo);
    combo->addItems({"speed", "current"});
    combo->setCurrentIndex(1);
    combo->resize(120, 30);
    QWheelEvent event(QPointF(10, 10), combo->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &event);
    QCOMPARE(combo->currentIndex(), 1);

    // The version-1 page does not install the filter.
    JogFunctionView1 tabbed(QStringLiteral("d"), m_servo);
    auto* spin = tabbed.findChild<QSpinBox*>(QStringLiteral("spinBoxRotateSpeed"));
    QVERIFY(spin);
    spin->setRange(0, 100);
    spin->setValue(50);
    spin->resize(120, 30);
    QWheelEvent again(QPointF(10, 10), spin->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &again);
    QCOMPARE(spin->value(), 51);
}

void TestJogEntry::heldMotionStopsWhenThePageLosesTheUser()
{
    QWidget window;
    auto* view = new RecordingJogView(m_servo, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(view->stops, 0);
    view->hide();
    QCOMPARE(view->stops, 1);
    view->show();
    QCloseEvent close;
    QApplication::sendEvent(view, &close);
    QCOMPARE(view->stops, 2);
    // The window is not the active one when the activation changes.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!view->isActiveWindow(), 5000);
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(view, &change);
    QCOMPARE(view->stops, 3);
}

void TestJogEntry::frameTitleHasTheThemeColour_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 2") << 2;
}

void TestJogEntry::frameTitleHasTheThemeColour()
{
    QFETCH(int, version);
    std::unique_ptr<BaseJogFunctionView> page;
    if (version == 1)
        page = std::make_unique<JogFunctionView1>(QStringLiteral("d"), m_servo);
    else
        page = std::make_unique<JogFunctionView2>(QStringLiteral("d"), m_servo);
    QCOMPARE(page->objectName(), QStringLiteral("TarselJogFunctionView"));
    ZELConfig::setQSS(page.get());
    page->resize(985, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto* title = page->findChild<QWidget*>(QStringLiteral("frameTitle"));
    auto* sub = page->findChild<QLabel*>(QStringLiteral("labelSub"));
    QVERIFY(title && sub);
    title->show();
    const QImage image = title->grab().toImage();
    const QPoint probe(sub->geometry().right() + 20, title->height() / 2);
    QVERIFY(probe.x() < image.width());
    const QColor expected(HaldenUIManager::instance()->getColorValue(QStringLiteral("MAIN_FRAME_COLOR")));
    QCOMPARE(QColor(image.pixel(probe)).name(), expected.name());
}

QTEST_MAIN(TestJogEntry)
#include "tst_jogentry.moc"
