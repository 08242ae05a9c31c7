// The eight jog forms as their page classes set them up: the slots bound
// by name, object names, sizes, texts and initial states.

#include "busmodeview2.h"
#include "drivefunctiontestsupport.h"
#include "jogcurrentmodeview2.h"
#include "jogfunctionview1.h"
#include "jogfunctionview2.h"
#include "joggraphicview.h"
#include "jogpositionmodeview.h"
#include "jogpositionmodeview2.h"
#include "jogspeedmodeview.h"
#include "jogspeedmodeview2.h"
#include "ui_busmodeview2.h"
#include "ui_jogfunctionview1.h"
#include "ui_jogfunctionview2.h"
#include "ui_jogspeedmodeview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTreeView>


using namespace ZELStudio;

namespace {

QStringList g_bindingWarnings;
QtMessageHandler g_previous = nullptr;

void recordBindingWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("connectSlotsByName")))
        g_bindingWarnings << text;
    if (g_previous)
        g_previous(type, context, text);
}

std::shared_ptr<HardwareConfiguration> servo()
{
    static auto description = DriveTest::loadServo(QStringLiteral("VT-SERVO"));
    return description;
}

QWidget* makePage(const QString& name)
{
    if (name == "JogFunctionView1")
        return new JogFunctionView1(QStringLiteral("d"), servo());
    if (name == "JogFunctionView2")
        return new JogFunctionView2(QStringLiteral("d"), servo());
    if (name == "JogSpeedModeView")
        return new JogSpeedModeView(servo());
    if (name == "JogPositionModeView")
        return new JogPositionModeView(servo());
    if (name == "JogSpeedModeView2")
        return new JogSpeedModeView2;
    if (name == "JogCurrentModeView2")
        return new JogCurrentModeView2;
    if (name == "JogPositionModeView2")
        return new JogPositionModeView2;
    return new BusModeView2;
}

template <typename T>
T* child(QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

} // namespace

class TestJogForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void slotsAreBoundByName_data();
    void slotsAreBoundByName();
    void versionOneForms();
    void versionTwoForms();
    void topWidgetNames_data();
    void topWidgetNames();
    void namedTopWidgetKeepsItsName();
    void pdoMappingAnswer_data();
    void pdoMappingAnswer();
};

void TestJogForms::initTestCase()
{
    QVERIFY(servo());
    g_previous = qInstallMessageHandler(recordBindingWarnings);
}

void TestJogForms::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

void TestJogForms::slotsAreBoundByName_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("bindings");   // "object|signal"
    const QStringList ramps{"spinBoxRotateSpeed|editingFinished()", "horizontalSliderRotateSpeed|sliderMoved(int)",
                            "spinBoxAcceAndDeceTime|editingFinished()",
                            "horizontalSliderAcceAndDeceTime|sliderMoved(int)", "spinBoxDeceTime|editingFinished()",
                            "horizontalSliderDeceTime|sliderMoved(int)"};
    const QStringList hold{"pushButtonPositive|pressed()", "pushButtonPositive|released()",
                           "pushButtonNegative|pressed()", "pushButtonNegative|released()"};
    QTest::newRow("JogFunctionView1") << "JogFunctionView1"
                                      << QStringList{"btnSpeedMode|clicked(bool)", "btnPositionMode|clicked(bool)"};
    QTest::newRow("JogSpeedModeView") << "JogSpeedModeView" << ramps + hold;
    QTest::newRow("JogPositionModeView")
        << "JogPositionModeView"
        << ramps + hold
               + QStringList{"pushButtonPositiveSet|clicked()", "pushButtonNegativeSet|clicked()",
                             "lineEditPositivePos|editingFinished()", "lineEditNegativePos|editingFinished()",
                             "comboBoxRunMode|activated(int)", "comboBoxRunDirection|activated(int)",
                             "spinBoxRunCount|editingFinished()", "spinBoxGapTime|editingFinished()",
                             "spinBoxRunInstance|editingFinished()", "pushButtonCurve|clicked()",
                             "pushButtonRun|clicked()"};
    QTest::newRow("JogFunctionView2") << "JogFunctionView2"
                                      << QStringList{"comboBoxJogMode|activated(int)", "pushBtnUpload|clicked()"};
    QTest::newRow("JogSpeedModeView2")
        << "JogSpeedModeView2"
        << QStringList{"radioButtonJog|clicked()", "radioButtonContinuous|clicked()",
                       "radioButtonAlternating|clicked()", "pushButtonRun|clicked()", "pushButtonStop|clicked()",
                       "lineEditAcce|editingFinished()", "lineEditDec|editingFinished()",
                       "checkBoxCopyAccToDec|clicked()"}
               + hold;
    QTest::newRow("JogCurrentModeView2")
        << "JogCurrentModeView2"
        << QStringList{"pushButtonRun|clicked()", "pushButtonStop|clicked()",
                       "lineEditCurrentCommand|editingFinished()"};
    QTest::newRow("JogPositionModeView2")
        << "JogPositionModeView2"
        << QStringList{"radioButtonAbsolute|clicked(bool)", "radioButtonInc|clicked(bool)",
                       "checkBoxAlternating|clicked()", "lineEditPosition1|editingFinished()",
                       "lineEditPosition2|editingFinished()", "lineEditVel|editingFinished()",
                       "lineEditAcce|editingFinished()", "lineEditDec|editingFinished()",
                       "checkBoxCopyAcceToDec|clicked()", "pushButtonRun|clicked()", "pushButtonStop|clicked()",
                       "pushButtonCure|clicked()"};
    QTest::newRow("BusModeView2") << "BusModeView2" << QStringList();
}

void TestJogForms::slotsAreBoundByName()
{
    QFETCH(QString, page);
    QFETCH(QStringList, bindings);
    g_bindingWarnings.clear();
    std::unique_ptr<QWidget> widget(makePage(page));
    QCOMPARE(g_bindingWarnings, QStringList());
    for (const QString& binding : bindings) {
        const QStringList parts = binding.split('|');
        QObject* object = widget->findChild<QObject*>(parts.at(0));
        QVERIFY2(object, qPrintable(binding));
        const QByteArray signal = parts.at(1).toLatin1();
        // The page declares the slot under the name the form binds by.
        QByteArray slot = "on_" + parts.at(0).toLatin1() + "_" + signal;
        QVERIFY2(widget->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot.constData())) >= 0,
                 slot.constData());
        // Undoing the connection succeeds only when the form made it.
        QVERIFY2(QObject::disconnect(object, ("2" + QMetaObject::normalizedSignature(signal.constData())).constData(),
                                     widget.get(),
                                     ("1" + QMetaObject::normalizedSignature(slot.constData())).constData()),
                 qPrintable(binding));
    }
}

void TestJogForms::versionOneForms()
{
    JogSpeedModeView speed(servo());
    QCOMPARE(speed.objectName(), QStringLiteral("JogSpeedModeView"));
    QCOMPARE(child<QPushButton>(&speed, "pushButtonPositive")->minimumSize(), QSize(50, 50));
    QCOMPARE(child<QPushButton>(&speed, "pushButtonPositive")->maximumSize(), QSize(50, 50));
    QCOMPARE(child<QPushButton>(&speed, "pushButtonNegative")->maximumSize(), QSize(50, 50));
    QCOMPARE(child<QPushButton>(&speed, "pushButtonPositive")->text(), QString());
    QCOMPARE(child<QLabel>(&speed, "labelRotateSpeedRange")->text(), QStringLiteral("(1\uFF5E3000)"));
    QCOMPARE(child<QLabel>(&speed, "labelAcceTimeRange")->text(), QStringLiteral("(1\uFF5E65535)"));
    QCOMPARE(child<QLabel>(&speed, "labelDeceTimeRange")->text(), QStringLiteral("(1\uFF5E65535)"));
    QCOMPARE(child<QGroupBox>(&speed, "groupBox4")->maximumSize(), QSize(416, 130));
    for (const char* box : {"groupBox1", "groupBox2", "groupBox", "groupBox3", "groupBox4"})
        QCOMPARE(child<QGroupBox>(&speed, box)->title(), QString());
    QCOMPARE(child<QWidget>(&speed, "frameEnable")->metaObject()->className(), "SwitchButton");
    QVERIFY(!child<QLabel>(&speed, "labelImage")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(child<QLabel>(&speed, "labelImage")->maximumSize(), QSize(517, 525));

    JogPositionModeView position(servo());
    QCOMPARE(child<QSpinBox>(&position, "spinBoxRunCount")->minimum(), 0);
    auto* current = child<QLineEdit>(&position, "lineEditCurrentPos");
    QCOMPARE(current->minimumWidth(), 130);
    position.resize(1068, 896);
    position.show();
    QVERIFY(QTest::qWaitForWindowExposed(&position));
    QVERIFY(current->width() >= 130);
    QCOMPARE(child<QPushButton>(&position, "pushButtonPositive")->maximumSize(), QSize(90, 50));
    QCOMPARE(child<QPushButton>(&position, "pushButtonNegative")->minimumSize(), QSize(90, 50));
    QCOMPARE(child<QLabel>(&position, "labelRunCountRange")->text(), QStringLiteral("(1,65535)"));
    QCOMPARE(child<QLabel>(&position, "labelGapTimeRange")->text(), QStringLiteral("(1,65535)"));
    QCOMPARE(child<QGroupBox>(&position, "groupBoxCurveShow")->title(), QStringLiteral("曲线显示"));
    QVERIFY(position.graphicView());
    QCOMPARE(position.graphicView()->parentWidget(), child<QWidget>(&position, "groupBoxCurveShow"));

    JogFunctionView1 frame(QStringLiteral("d"), servo());
    auto* stack = child<QStackedWidget>(&frame, "stackedWidget");
    QCOMPARE(stack->count(), 2);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(frame.speedPage()));
    child<QPushButton>(&frame, "btnPositionMode")->click();
    QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(frame.positionPage()));
    QCOMPARE(child<QLabel>(&frame, "labelSub")->text(), QStringLiteral("位置模式"));
}

void TestJogForms::versionTwoForms()
{
    JogFunctionView2 frame(QStringLiteral("d"), servo());
    QVERIFY(!child<QPushButton>(&frame, "pushBtnUpload")->isEnabled());
    QCOMPARE(child<QPushButton>(&frame, "pushBtnUpload")->text(), QStringLiteral("Upload"));
    QCOMPARE(child<QStackedWidget>(&frame, "stackedWidget")->count(), 0);

    JogSpeedModeView2 speed;
    QVERIFY(child<QRadioButton>(&speed, "radioButtonJog")->isChecked());
    QVERIFY(!child<QCheckBox>(&speed, "checkBoxCopyAccToDec")->isChecked());
    QCOMPARE(child<QPushButton>(&speed, "pushButtonPositive")->maximumSize(), QSize(90, 50));
    QCOMPARE(child<QLabel>(&speed, "labelTips")->text(), QStringLiteral("按住并保持以移动电机"));

    JogCurrentModeView2 current;
    QCOMPARE(child<QLineEdit>(&current, "lineEditCurrentCommand")->minimumSize(), QSize(130, 25));

    JogPositionModeView2 position;
    QVERIFY(child<QRadioButton>(&position, "radioButtonAbsolute")->isChecked());
    QVERIFY(child<QCheckBox>(&position, "checkBoxAlternating")->isChecked());
    QVERIFY(!child<QCheckBox>(&position, "checkBoxCopyAcceToDec")->isChecked());
    QCOMPARE(child<QLabel>(&position, "labelPos1Image")->styleSheet(),
             QStringLiteral("border-radius:10px;\nbackground-color:#11826c;"));
    QCOMPARE(child<QWidget>(&position, "frameGraphic")->maximumSize(), QSize(300, 300));
    QVERIFY(position.graphicView());

    BusModeView2 bus;
    QCOMPARE(child<QGroupBox>(&bus, "groupBoxReceivePDO")->title(), QStringLiteral("接收PDO"));
    QCOMPARE(child<QGroupBox>(&bus, "groupBoxSendPDO")->title(), QStringLiteral("Send PDO"));
    for (const char* edit : {"lineEditCommState", "lineEditUnits", "lineEditCycleTime", "lineEditCtrlTime",
                             "lineEditInterpolationMode"}) {
        QVERIFY(!child<QLineEdit>(&bus, edit)->isEnabled());
        QCOMPARE(child<QLineEdit>(&bus, edit)->metaObject()->className(), "InputLineEdit");
    }
    QVERIFY(!child<QTreeView>(&bus, "treeViewReceivePDO")->model());
}

void TestJogForms::topWidgetNames_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("version 1 frame") << "JogFunctionView1" << "TarselJogFunctionView";
    QTest::newRow("version 2 frame") << "JogFunctionView2" << "TarselJogFunctionView";
    QTest::newRow("speed") << "JogSpeedModeView" << "JogSpeedModeView";
    QTest::newRow("position") << "JogPositionModeView" << "JogPositionModeView";
    QTest::newRow("speed 2") << "JogSpeedModeView2" << "JogSpeedModeView2";
    QTest::newRow("current 2") << "JogCurrentModeView2" << "JogCurrentModeView2";
    QTest::newRow("position 2") << "JogPositionModeView2" << "JogPositionModeView2";
    QTest::newRow("bus 2") << "BusModeView2" << "BusModeView2";
}

void TestJogForms::topWidgetNames()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    std::unique_ptr<QWidget> widget(makePage(page));
    QCOMPARE(widget->objectName(), name);
}

void TestJogForms::namedTopWidgetKeepsItsName()
{
    QWidget first;
    first.setObjectName(QStringLiteral("Mine"));
    Ui::JogFunctionView1 one;
    one.setupUi(&first);
    QCOMPARE(first.objectName(), QStringLiteral("Mine"));
    QWidget second;
    Ui::JogFunctionView2 two;
    two.setupUi(&second);
    QCOMPARE(second.objectName(), QStringLiteral("JogFunctionView2"));
    QWidget third;
    third.setObjectName(QStringLiteral("Mine"));
    Ui::BusModeView2 bus;
    bus.setupUi(&third);
    QCOMPARE(third.objectName(), QStringLiteral("Mine"));
    QWidget fourth;
    Ui::JogSpeedModeView speed;
    speed.setupUi(&fourth);
    QCOMPARE(fourth.objectName(), QStringLiteral("JogSpeedModeView"));
}

void TestJogForms::pdoMappingAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("receive");   // objects per group
    QTest::addColumn<QList<int>>("transmit");
    const QString good = "RxPDO 1\r\nNumber of objects: 2\r\n"
                         "Index: H6040, Sub-Index: H00, Size (in Bytes): H02\r\n"
                         "Index: H607A, Sub-Index: H0, Size (in Bytes): H4\r\n"
                         "TxPDO 1\r\nNo objects mapped.\r\n"
                         "txpdo 2\r\nIndex: H6041, Sub-Index: H00, Size (in Bytes): H02\r\n";
    QTest::newRow("groups") << good << true << "" << QList<int>{2} << QList<int>{0, 1};
    QTest::newRow("empty") << "\r\n\r\n" << false << "Return value is null" << QList<int>() << QList<int>();
    QTest::newRow("error text") << "Error 12\r\nRxPDO 1" << false << "Error 12\r\nRxPDO 1" << QList<int>()
                                << QList<int>();
    QTest::newRow("no group line") << "RxPDO one\r\n" << false << "RxPDO one\r\n" << QList<int>() << QList<int>();
}

void TestJogForms::pdoMappingAnswer()
{
    QFETCH(QString, answer);
    QFETCH(bool, success);
    QFETCH(QString, message);
    QFETCH(QList<int>, receive);
    QFETCH(QList<int>, transmit);
    const BusModeView2::SEcPdoMappingResult result = BusModeView2::parseEcPdoMappingText(answer);
    QCOMPARE(result.success, success);
    QCOMPARE(result.message, message);
    QList<int> counts;
    for (const auto& group : result.receiveGroups)
        counts << group.objects.size();
    QCOMPARE(counts, receive);
    counts.clear();
    for (const auto& group : result.transmitGroups)
        counts << group.objects.size();
    QCOMPARE(counts, transmit);
    if (success) {
        const auto& first = result.receiveGroups.first().objects;
        QCOMPARE(int(first.at(1).index), 0x607A);
        QCOMPARE(int(first.at(1).subIndex), 0);
        QCOMPARE(int(first.at(1).size), 4);
    }
}

QTEST_MAIN(TestJogForms)
#include "tst_jogforms.moc"
