// The version-2 jog page against the simulated serial-command drive over
// loopback: its mode pages, the interface and jog mode it sets before a page
// is used, the values the speed, position and current pages write, and the
// hold-to-run rule with questions, late replies and stops asked while a
// transfer waits.

#include "jogdrivebench.h"

#include "busmodeview2.h"
#include "commcontroller.h"
#include "funccommmanage.h"
#include "dbgtestsupport.h"
#include "joggraphicview.h"
#include "jogcurrentmodeview2.h"
#include "jogpositionmodeview2.h"
#include "jogspeedmodeview2.h"
#include "statemachine.h"
#include "debugmanager.h"
#include "qsingleton.h"
#include "toastTipWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace ZELStudio;
using JogTest::BoxCatcher;
using JogTest::JogDrive;

namespace {

QComboBox* modeBox(JogFunctionView2& page)
{
    return page.findChild<QComboBox*>(QStringLiteral("comboBoxJogMode"));
}

QStackedWidget* stack(JogFunctionView2& page)
{
    return page.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
}

// Chooses a mode as the user does: through the combo box's signal.
void choose(JogFunctionView2& page, int mode)
{
    QComboBox* box = modeBox(page);
    const int index = box->findData(QString::number(mode));
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

template <typename T>
T* pageOf(JogFunctionView2& page)
{
    for (BaseDeviceFunctionStepPageView* candidate : page.modePages())
        if (auto* typed = qobject_cast<T*>(candidate))
            return typed;
    return nullptr;
}

QLineEdit* edit(QWidget* page, const char* name)
{
    return page->findChild<QLineEdit*>(QLatin1String(name));
}

QPushButton* button(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(QLatin1String(name));
}

// The page of the drive on a jog mode, shown when asked (a held jog needs
// its window); null when it cannot be opened.
std::unique_ptr<JogFunctionView2> openOn(JogDrive& drive, int mode, bool shown = false)
{
    if (!drive.start())
        return nullptr;
    auto host = drive.openPage();
    if (!host)
        return nullptr;
    choose(*host, mode);
    if (shown) {
        host->show();
        if (!QTest::qWaitForWindowExposed(host.get()))
            return nullptr;
    }
    return host;
}

QString toastText(QWidget* host)
{
    for (ToastTipWidget* tip : host->window()->findChildren<ToastTipWidget*>())
        if (tip->isVisible())
            return tip->textLabel()->text();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* tip = qobject_cast<ToastTipWidget*>(top); tip && tip->isVisible())
            return tip->textLabel()->text();
    return QString();
}

} // namespace

class TestJogStepPages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void pagesFollowTheOptions_data();
    void pagesFollowTheOptions();
    void modeWithoutPageChangesOnlyTheMode();
    void interfaceIsSwitchedBeforeTheMode_data();
    void interfaceIsSwitchedBeforeTheMode();
    void driveOnFieldbusSelectsFieldbusMode();
    void failedSwitchRestoresTheInterface();
    void uploadReadsModeThenPage();
    void uploadOfflineSendsNothing();

    void startValues_data();
    void startValues();
    void interfaceQuestion_data();
    void interfaceQuestion();
    void absoluteAlternatingVisitsBothTargets();
    void incrementalAlternatingTurnsBack();
    void offlineEditsRedrawWithPositionZero();
    void currentPage();
    void missingCommandWordSendsNothing();

    void questionWhileHeld_data();
    void questionWhileHeld();
    void releaseDuringLateStartStops();
    void stopAskedDuringTransferIsSentAfterIt();
    void refusedStopIsReported();
    void otherModeStopsTheRunningMotion();
    void goingOfflineStopsTheMotion_data();
    void goingOfflineStopsTheMotion();
};

void TestJogStepPages::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestJogStepPages::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestJogStepPages::pagesFollowTheOptions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("items");
    const QStringList four{"ZELStudio::JogSpeedModeView2", "ZELStudio::JogCurrentModeView2",
                           "ZELStudio::JogPositionModeView2", "ZELStudio::BusModeView2"};
    QTest::newRow("speed, current, position, fieldbus") << QString() << QString() << four << 4;
    QTest::newRow("with mode 1") << "<Enum identifier=\"Current\">"
                                 << "<Enum identifier=\"Other\"><Value>1</Value><VisibleName>Other</VisibleName>"
                                    "</Enum><Enum identifier=\"Current\">"
                                 << four << 5;
    QTest::newRow("no options") << "name=\"JogModeOption\"" << "name=\"OtherOption\"" << QStringList() << 0;
}

void TestJogStepPages::pagesFollowTheOptions()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, pages);
    QFETCH(int, items);
    JogDrive drive;
    QList<QPair<QString, QString>> replacements;
    if (!from.isEmpty())
        replacements << qMakePair(from, to);
    QVERIFY(drive.start(replacements));
    auto page = drive.openPage();
    QVERIFY(page);
    QStringList built;
    for (int i = 0; i < stack(*page)->count(); ++i)
        built << QString::fromLatin1(stack(*page)->widget(i)->metaObject()->className());
    QCOMPARE(built, pages);
    QCOMPARE(modeBox(*page)->count(), items);
}

void TestJogStepPages::modeWithoutPageChangesOnlyTheMode()
{
    JogDrive drive;
    QVERIFY(drive.start({{"<Enum identifier=\"Current\">",
                          "<Enum identifier=\"Other\"><Value>1</Value><VisibleName>Other</VisibleName></Enum>"
                          "<Enum identifier=\"Current\">"}}));
    auto page = drive.openPage();
    QVERIFY(page);
    QWidget* shown = stack(*page)->currentWidget();
    QVERIFY(qobject_cast<JogSpeedModeView2*>(shown));
    drive.clear();
    BoxCatcher boxes;
    choose(*page, 1);
    QVERIFY2(boxes.texts.isEmpty(),
             qPrintable(boxes.texts.join(QLatin1Char('|')) + QStringLiteral(" state %1 device %2 page %3")
                            .arg(int(ZELDebugger::StateMachine::sm_pInstance->getCurrentState()))
                            .arg(QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName()))
                            .arg(drive.device)));
    QCOMPARE(page->getParameterValue("JogModeParameter", "JogMode"), QStringLiteral("1"));
    QCOMPARE(drive.jog->value("JOGMODE"), QByteArray("1"));
    QCOMPARE(stack(*page)->currentWidget(), shown);

    // The mode already cached: nothing goes out.
    drive.clear();
    choose(*page, 1);
    QCOMPARE(drive.lines(), QByteArrayList());
}

void TestJogStepPages::interfaceIsSwitchedBeforeTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("interfaceBefore");
    QTest::addColumn<QByteArray>("jogModeOnDrive");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::newRow("speed from fieldbus interface")
        << 0 << QByteArray("1") << QByteArray("8") << QByteArrayList{"IFMODE", "IFMODE 0", "JOGMODE", "JOGMODE 0"};
    QTest::newRow("speed, drive already in speed jog")
        << 0 << QByteArray("1") << QByteArray("0") << QByteArrayList{"IFMODE", "IFMODE 0", "JOGMODE"};
    QTest::newRow("position on serial interface")
        << 8 << QByteArray("0") << QByteArray("2") << QByteArrayList{"IFMODE", "JOGMODE", "JOGMODE 8"};
    QTest::newRow("fieldbus from serial interface") << 100 << QByteArray("0") << QByteArray("8")
                                                    << QByteArrayList{"IFMODE", "IFMODE 1"};
}

void TestJogStepPages::interfaceIsSwitchedBeforeTheMode()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, interfaceBefore);
    QFETCH(QByteArray, jogModeOnDrive);
    QFETCH(QByteArrayList, sent);
    JogDrive drive;
    QVERIFY(drive.start());
    // The page opens on current jog.
    drive.jog->setValue("JOGMODE", "2");
    auto page = drive.openPage();
    QVERIFY(page);
    QVERIFY(qobject_cast<JogCurrentModeView2*>(stack(*page)->currentWidget()));
    drive.jog->setValue("IFMODE", interfaceBefore);
    drive.jog->setValue("JOGMODE", jogModeOnDrive);
    drive.clear();
    choose(*page, mode);
    QByteArrayList hostLines;
    for (const QByteArray& line : drive.lines())
        if (line.startsWith("IFMODE") || line.startsWith("JOGMODE"))
            hostLines << line;
    QVERIFY2(hostLines == sent, drive.lines().join('|').constData());
    QCOMPARE(stack(*page)->currentWidget(), page->modePages().value(mode));
}

void TestJogStepPages::driveOnFieldbusSelectsFieldbusMode()
{
    JogDrive drive;
    QVERIFY(drive.start());
    drive.jog->setValue("IFMODE", "1");
    drive.jog->setValue("JOGMODE", "8");
    auto page = drive.openPage();
    QVERIFY(page);
    QCOMPARE(page->getParameterValue("JogModeParameter", "JogMode"), QStringLiteral("100"));
    QCOMPARE(modeBox(*page)->currentData().toString(), QStringLiteral("100"));
    QVERIFY(qobject_cast<BusModeView2*>(stack(*page)->currentWidget()));
    QVERIFY(drive.linesOf("JOGMODE").isEmpty());
}

void TestJogStepPages::failedSwitchRestoresTheInterface()
{
    JogDrive drive;
    QVERIFY(drive.start());
    drive.jog->setValue("JOGMODE", "2");
    auto page = drive.openPage();
    QVERIFY(page);
    drive.jog->setValue("IFMODE", "1");
    drive.jog->refuseWrite(1);
    BoxCatcher boxes;
    choose(*page, 0);
    QCOMPARE(page->getParameterValue("InterfaceModeParameter", "InterfaceMode"), QStringLiteral("1"));
    QCOMPARE(boxes.titles, QStringList{"Error"});
    QVERIFY2(boxes.texts.value(0).contains(QStringLiteral("Refused")), qPrintable(boxes.texts.value(0)));
    QCOMPARE(drive.jog->value("IFMODE"), QByteArray("1"));
}

void TestJogStepPages::uploadReadsModeThenPage()
{
    JogDrive drive;
    QVERIFY(drive.start());
    auto page = drive.openPage();
    QVERIFY(page);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    drive.jog->setValue("JOGACC", "1234");
    drive.clear();
    QTest::mouseClick(button(page.get(), "pushBtnUpload"), Qt::LeftButton);
    QCOMPARE(drive.lines(), (QByteArrayList{"IFMODE", "JOGMODE", "JOGACC", "JOGDEC"}));
    QCOMPARE(edit(pageOf<JogSpeedModeView2>(*page), "lineEditAcce")->text(), QStringLiteral("1234"));
    QTRY_COMPARE_WITH_TIMEOUT(toastText(page.get()), QStringLiteral("Operator successful"), 5000);
}

void TestJogStepPages::uploadOfflineSendsNothing()
{
    JogDrive drive;
    QVERIFY(drive.start());
    auto page = drive.openPage();
    QVERIFY(page);
    DbgTest::goOffline();
    drive.clear();
    BoxCatcher boxes;
    emit button(page.get(), "pushBtnUpload")->clicked();
    QCOMPARE(boxes.texts, QStringList{"Device not connected"});
    QCOMPARE(drive.lines(), QByteArrayList());
}

// One start per row: the page, the controls set, the button pressed, and
// the line the drive gets or the message shown instead.
void TestJogStepPages::startValues_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("message");
    using L = QStringList;
    QTest::newRow("jog positive of -300") << "speed" << "radioButtonJog" << L{"lineEditSpeed1", "-300"}
                                          << "pushButtonPositive" << QByteArray("JOGSTART 300") << QString();
    QTest::newRow("jog negative of -300") << "speed" << "radioButtonJog" << L{"lineEditSpeed1", "-300"}
                                          << "pushButtonNegative" << QByteArray("JOGSTART -300") << QString();
    QTest::newRow("jog of 1e3") << "speed" << "radioButtonJog" << L{"lineEditSpeed1", "1e3"} << "pushButtonPositive"
                                << QByteArray("JOGSTART 1000") << QString();
    QTest::newRow("jog of abc") << "speed" << "radioButtonJog" << L{"lineEditSpeed1", "abc"} << "pushButtonPositive"
                                << QByteArray() << "Velocity must be a number";
    QTest::newRow("jog without velocity") << "speed" << "radioButtonJog" << L{"lineEditSpeed1", "  "}
                                          << "pushButtonPositive" << QByteArray() << "Velocity cannot be empty";
    QTest::newRow("continuous with time")
        << "speed" << "radioButtonContinuous" << L{"lineEditSpeed1", "500", "lineEditTime1", "2000"}
        << "pushButtonRun" << QByteArray("JOGSTART 500 2000") << QString();
    QTest::newRow("continuous without time") << "speed" << "radioButtonContinuous"
                                             << L{"lineEditSpeed1", "500", "lineEditTime1", ""} << "pushButtonRun"
                                             << QByteArray("JOGSTART 500") << QString();
    QTest::newRow("continuous with a second number")
        << "speed" << "radioButtonContinuous" << L{"lineEditSpeed1", "1 2", "lineEditTime1", ""} << "pushButtonRun"
        << QByteArray() << "Velocity must be a number";
    QTest::newRow("alternating") << "speed" << "radioButtonAlternating"
                                 << L{"lineEditSpeed1", "500", "lineEditTime1", "1000", "lineEditSpeed2", "-500",
                                      "lineEditTime2", "1000"}
                                 << "pushButtonRun" << QByteArray("ALTSTART 1000 500 1000 -500") << QString();
    QTest::newRow("alternating, first pair only")
        << "speed" << "radioButtonAlternating"
        << L{"lineEditSpeed1", "500", "lineEditTime1", "1000", "lineEditSpeed2", "", "lineEditTime2", ""}
        << "pushButtonRun" << QByteArray("ALTSTART 1000 500  ") << QString();
    QTest::newRow("alternating, time missing")
        << "speed" << "radioButtonAlternating"
        << L{"lineEditSpeed1", "500", "lineEditTime1", "", "lineEditSpeed2", "", "lineEditTime2", ""}
        << "pushButtonRun" << QByteArray() << "Time1 cannot be empty";
    QTest::newRow("absolute") << "position" << "radioButtonAbsolute"
                              << L{"lineEditPosition1", "5000", "lineEditVel", "200"} << "pushButtonRun"
                              << QByteArray("ABSSTART 5000 200") << QString();
    QTest::newRow("incremental") << "position" << "radioButtonInc"
                                 << L{"lineEditPosition1", "-700", "lineEditVel", "50"} << "pushButtonRun"
                                 << QByteArray("INCSTART -700 50") << QString();
    QTest::newRow("position without velocity") << "position" << "radioButtonAbsolute"
                                               << L{"lineEditPosition1", "5000", "lineEditVel", ""}
                                               << "pushButtonRun" << QByteArray() << "Velocity cannot be empty";
    QTest::newRow("position with decimals") << "position" << "radioButtonAbsolute"
                                            << L{"lineEditPosition1", "1.5", "lineEditVel", "100"}
                                            << "pushButtonRun" << QByteArray() << "Position1 must be an integer";
    QTest::newRow("current") << "current" << QString() << L{"lineEditCurrentCommand", "1.5"} << "pushButtonRun"
                             << QByteArray("CURCMD 1.5") << QString();
    QTest::newRow("current empty") << "current" << QString() << L{"lineEditCurrentCommand", " "} << "pushButtonRun"
                                   << QByteArray() << "Current cannot be empty";
    QTest::newRow("current of two words") << "current" << QString() << L{"lineEditCurrentCommand", "1 2"}
                                          << "pushButtonRun" << QByteArray() << "Current command must be a number";
}

void TestJogStepPages::startValues()
{
    QFETCH(QString, page);
    QFETCH(QString, mode);
    QFETCH(QStringList, fields);
    QFETCH(QString, press);
    QFETCH(QByteArray, sent);
    QFETCH(QString, message);
    JogDrive drive;
    QVERIFY(drive.start());
    auto host = drive.openPage();
    QVERIFY(host);
    const int jogMode = page == "speed" ? 0 : page == "current" ? 2 : 8;
    choose(*host, jogMode);
    QWidget* view = host->modePages().value(jogMode);
    QVERIFY(view);
    if (!mode.isEmpty()) {
        auto* radio = view->findChild<QRadioButton*>(mode);
        QVERIFY(radio);
        radio->click();
    }
    for (int i = 0; i + 1 < fields.size(); i += 2)
        edit(view, qPrintable(fields.at(i)))->setText(fields.at(i + 1));
    drive.clear();
    BoxCatcher boxes;
    QPushButton* target = button(view, qPrintable(press));
    if (press == "pushButtonRun")
        emit target->clicked();
    else
        emit target->pressed();
    QByteArrayList starts;
    for (const QByteArray& line : drive.lines())
        if (line.contains("START") || line.startsWith("CURCMD "))
            starts << line;
    if (message.isEmpty()) {
        QCOMPARE(starts, QByteArrayList{sent});
        QCOMPARE(boxes.texts, QStringList());
        QVERIFY(dynamic_cast<JogMotionPage*>(view)->jogMotion().isRunning());
    } else {
        QCOMPARE(starts, QByteArrayList());
        QCOMPARE(boxes.texts, QStringList{message});
        QCOMPARE(drive.lines(), QByteArrayList());
    }
}

void TestJogStepPages::interfaceQuestion_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("jogModeOnDrive");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::addColumn<QString>("question");
    const QString speed =
        QStringLiteral("Serial speed requires switching to serial command interface mode，do you want to continue?");
    const QString position =
        QStringLiteral("Serial position requires switching to serial command interface mode，do you want to continue?");
    const QString current =
        QStringLiteral("Serial current requires switching to serial command interface mode，do you want to continue?");
    QTest::newRow("speed, no") << "speed" << false << QByteArray("0") << QByteArrayList{"COMMODE"} << speed;
    QTest::newRow("speed, yes") << "speed" << true << QByteArray("00")
                                << QByteArrayList{"COMMODE", "COMMODE 0", "JOGMODE", "JOGMODE 0", "JOGSTART 100"}
                                << speed;
    QTest::newRow("position, no") << "position" << false << QByteArray("8") << QByteArrayList{"COMMODE"} << position;
    QTest::newRow("position, yes, mode already set")
        << "position" << true << QByteArray("8")
        << QByteArrayList{"COMMODE", "COMMODE 0", "JOGMODE", "ABSSTART 1000 100"} << position;
    QTest::newRow("current, no") << "current" << false << QByteArray("2") << QByteArrayList{"COMMODE"} << current;
    QTest::newRow("current, yes, mode read fails")
        << "current" << true << QByteArray("")
        << QByteArrayList{"COMMODE", "COMMODE 0", "JOGMODE", "CURCMD 0"} << current;
}

void TestJogStepPages::interfaceQuestion()
{
    QFETCH(QString, page);
    QFETCH(bool, yes);
    QFETCH(QByteArray, jogModeOnDrive);
    QFETCH(QByteArrayList, sent);
    QFETCH(QString, question);
    JogDrive drive;
    QVERIFY(drive.start());
    auto host = drive.openPage();
    QVERIFY(host);
    const int jogMode = page == "speed" ? 0 : page == "current" ? 2 : 8;
    choose(*host, jogMode);
    QWidget* view = host->modePages().value(jogMode);
    if (page == "speed") {
        view->findChild<QRadioButton*>("radioButtonContinuous")->click();
        edit(view, "lineEditSpeed1")->setText("100");
    }
    drive.jog->setValue("COMMODE", "1");
    drive.jog->setValue("JOGMODE", jogModeOnDrive);
    drive.clear();
    BoxCatcher boxes(yes ? QMessageBox::Yes : QMessageBox::No);
    emit button(view, "pushButtonRun")->clicked();
    QCOMPARE(boxes.texts, QStringList{question});
    QCOMPARE(boxes.titles, QStringList{"Warning"});
    QCOMPARE(drive.lines(), sent);
}

void TestJogStepPages::absoluteAlternatingVisitsBothTargets()
{
    JogDrive drive;
    auto host = openOn(drive, 8);
    QVERIFY(host);
    auto* view = pageOf<JogPositionModeView2>(*host);
    QVERIFY(view->findChild<QCheckBox*>("checkBoxAlternating")->isChecked());
    edit(view, "lineEditPosition1")->setText("1000");
    edit(view, "lineEditPosition2")->setText("-2000");
    drive.clear();
    for (int run = 0; run < 3; ++run) {
        emit button(view, "pushButtonRun")->clicked();
        // The next click comes after the 500 ms block of the button.
        QTRY_VERIFY_WITH_TIMEOUT(!button(view, "pushButtonRun")->signalsBlocked(), 5000);
    }
    QCOMPARE(drive.linesOf("ABSSTART"),
             (QByteArrayList{"ABSSTART 1000 100", "ABSSTART -2000 100", "ABSSTART 1000 100"}));
}

void TestJogStepPages::incrementalAlternatingTurnsBack()
{
    JogDrive drive;
    auto host = openOn(drive, 8);
    QVERIFY(host);
    auto* view = pageOf<JogPositionModeView2>(*host);
    view->findChild<QRadioButton*>("radioButtonInc")->click();
    edit(view, "lineEditPosition1")->setText("500");
    emit button(view, "pushButtonRun")->clicked();
    QCOMPARE(edit(view, "lineEditPosition1")->text(), QStringLiteral("-500"));
    QTRY_VERIFY_WITH_TIMEOUT(!button(view, "pushButtonRun")->signalsBlocked(), 5000);
    emit button(view, "pushButtonRun")->clicked();
    QCOMPARE(edit(view, "lineEditPosition1")->text(), QStringLiteral("500"));
    QCOMPARE(drive.linesOf("INCSTART"), (QByteArrayList{"INCSTART 500 100", "INCSTART -500 100"}));
}

void TestJogStepPages::offlineEditsRedrawWithPositionZero()
{
    JogDrive drive;
    auto host = openOn(drive, 8);
    QVERIFY(host);
    DbgTest::goOffline();
    auto* view = pageOf<JogPositionModeView2>(*host);
    auto* alternating = view->findChild<QCheckBox*>("checkBoxAlternating");
    alternating->setChecked(false);
    emit alternating->clicked(false);
    drive.jog->setValue("CURPOS", "5000");
    drive.clear();
    // One revolution from position 0 (10000 counts a revolution), at 600 rpm.
    edit(view, "lineEditVel")->setText("600");
    edit(view, "lineEditPosition1")->setText("10000");
    emit edit(view, "lineEditPosition1")->editingFinished();
    JogGraphicView* plot = view->graphicView();
    QVERIFY(plot->graphCount() > 0);
    double highest = 0;
    for (int g = 0; g < plot->graphCount(); ++g)
        for (auto it = plot->graph(g)->data()->constBegin(); it != plot->graph(g)->data()->constEnd(); ++it)
            highest = qMax(highest, it->value);
    QVERIFY2(highest > 0, "the profile is drawn");
    QCOMPARE(drive.lines(), QByteArrayList());
}

void TestJogStepPages::currentPage()
{
    JogDrive drive;
    auto host = openOn(drive, 2);
    QVERIFY(host);
    auto* view = pageOf<JogCurrentModeView2>(*host);
    QCOMPARE(edit(view, "lineEditCurrentCommand")->text(), QStringLiteral("0.000"));
    edit(view, "lineEditCurrentCommand")->setText("2.5");
    drive.clear();
    // Two clicks within 500 ms make one run.
    QTest::mouseClick(button(view, "pushButtonRun"), Qt::LeftButton);
    QTest::mouseClick(button(view, "pushButtonRun"), Qt::LeftButton);
    QCOMPARE(drive.linesOf("CURCMD"), QByteArrayList{"CURCMD 2.5"});
    // Stop writes the cached stop value as it stands.
    emit button(view, "pushButtonStop")->clicked();
    QCOMPARE(drive.linesOf("CJSTOP"), QByteArrayList{"CJSTOP 0 stop"});
    QVERIFY(!view->jogMotion().isRunning());
}

void TestJogStepPages::missingCommandWordSendsNothing()
{
    JogDrive drive;
    QVERIFY(drive.start({{"<address Modbus=\"JOGSTART\"/>", "<address Modbus=\"\"/>"},
                         {"<address Modbus=\"COMMODE\"/>", ""}}));
    auto host = drive.openPage();
    QVERIFY(host);
    choose(*host, 0);
    auto* view = pageOf<JogSpeedModeView2>(*host);
    drive.jog->setValue("COMMODE", "1");
    drive.clear();
    BoxCatcher boxes;
    emit button(view, "pushButtonPositive")->pressed();
    emit button(view, "pushButtonPositive")->released();
    // No question without the interface word, no start without its word,
    // so no stop either; and no box.
    QCOMPARE(drive.lines(), QByteArrayList{"JOGMODE"});
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(!view->isJogStarted());
}

void TestJogStepPages::questionWhileHeld_data()
{
    QTest::addColumn<bool>("releasedDuringQuestion");
    QTest::addColumn<QByteArrayList>("sent");
    QTest::newRow("still held") << false << QByteArrayList{"JOGSTART -300", "SJSTOP 0"};
    QTest::newRow("released while asked") << true << QByteArrayList();
}

void TestJogStepPages::questionWhileHeld()
{
    QFETCH(bool, releasedDuringQuestion);
    QFETCH(QByteArrayList, sent);
    JogDrive drive;
    auto host = openOn(drive, 0);
    QVERIFY(host);
    host->show();
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    auto* view = pageOf<JogSpeedModeView2>(*host);
    QPushButton* negative = button(view, "pushButtonNegative");
    QWindow* window = host->windowHandle();
    const QPoint at = negative->mapTo(host.get(), negative->rect().center());
    drive.jog->setValue("COMMODE", "1");
    drive.clear();
    BoxCatcher boxes(QMessageBox::Yes);
    if (releasedDuringQuestion)
        boxes.beforeAnswer = [window, at] { QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at); };
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(boxes.texts.size(), 1);
    if (!releasedDuringQuestion)
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    QByteArrayList motion;
    for (const QByteArray& line : drive.lines())
        if (line.startsWith("JOGSTART") || line.startsWith("SJSTOP"))
            motion << line;
    QCOMPARE(motion, sent);
    QVERIFY(!view->jogMotion().isRunning());
}

void TestJogStepPages::releaseDuringLateStartStops()
{
    JogDrive drive;
    auto host = openOn(drive, 0, true);
    QVERIFY(host);
    auto* view = pageOf<JogSpeedModeView2>(*host);
    QPushButton* positive = button(view, "pushButtonPositive");
    drive.jog->setLate("JOGSTART", 50);
    drive.clear();
    BoxCatcher boxes;
    QTest::mousePress(positive, Qt::LeftButton);
    QTest::mouseRelease(positive, Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList());
    const auto log = drive.sim.device().requestLog();
    qint64 startAt = 0;
    qint64 stopAt = 0;
    for (const auto& record : log) {
        const QByteArray line = DeviceSim::SimJogDrive::lineOf(record);
        if (line.startsWith("JOGSTART "))
            startAt = record.receivedNs;
        if (line.startsWith("SJSTOP "))
            stopAt = record.receivedNs;
    }
    QVERIFY(startAt > 0);
    QVERIFY2(stopAt > startAt, "the stop follows the late start");
    QVERIFY(!view->jogMotion().isRunning());
}

void TestJogStepPages::stopAskedDuringTransferIsSentAfterIt()
{
    JogDrive drive;
    auto host = openOn(drive, 0, true);
    QVERIFY(host);
    auto* view = pageOf<JogSpeedModeView2>(*host);
    view->findChild<QRadioButton*>("radioButtonContinuous")->click();
    edit(view, "lineEditSpeed1")->setText("100");
    // Well within the link's read time-out, also on a loaded machine.
    drive.jog->setLate("JOGSTART", 150);
    drive.clear();
    // The page is closed while the start waits for its reply: as soon as
    // the drive has the start.
    QTimer watch;
    connect(&watch, &QTimer::timeout, host.get(), [&] {
        if (host->isVisible() && !drive.linesOf("JOGSTART").isEmpty())
            host->hide();
    });
    watch.start(5);
    BoxCatcher boxes;
    emit button(view, "pushButtonRun")->clicked();
    QVERIFY2(boxes.texts.isEmpty(),
             qPrintable(boxes.texts.join(QLatin1Char('|')) + QStringLiteral(" state %1 device %2 page %3")
                            .arg(int(ZELDebugger::StateMachine::sm_pInstance->getCurrentState()))
                            .arg(QString::fromStdString(QSingleton<DebugManager>::getInstance()->getCurDeviceName()))
                            .arg(drive.device)));
    QCOMPARE(drive.linesOf("JOGSTART").size(), 1);
    QCOMPARE(drive.linesOf("SJSTOP"), QByteArrayList{"SJSTOP 0"});
    QVERIFY(!view->jogMotion().isRunning());
}

void TestJogStepPages::refusedStopIsReported()
{
    JogDrive drive;
    auto host = openOn(drive, 2);
    QVERIFY(host);
    auto* view = pageOf<JogCurrentModeView2>(*host);
    QSignalSpy tips(view, &BaseDeviceFunctionStepPageView::showTimerMessageTipsSignal);
    emit button(view, "pushButtonRun")->clicked();
    QVERIFY(view->jogMotion().isRunning());
    drive.jog->refuseWrite(1);
    view->stopJogMotion();
    // Refused once, sent again at once.
    QCOMPARE(drive.linesOf("CJSTOP").size(), 2);
    QVERIFY(!view->jogMotion().isRunning());
    QCOMPARE(tips.size(), 0);
}

void TestJogStepPages::otherModeStopsTheRunningMotion()
{
    JogDrive drive;
    auto host = openOn(drive, 0);
    QVERIFY(host);
    auto* view = pageOf<JogSpeedModeView2>(*host);
    view->findChild<QRadioButton*>("radioButtonContinuous")->click();
    emit button(view, "pushButtonRun")->clicked();
    QVERIFY(view->jogMotion().isRunning());
    drive.clear();
    choose(*host, 8);
    // The stop goes out before the drive is put on the other mode.
    const QByteArrayList lines = drive.lines();
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), QByteArray("SJSTOP 0"));
    QVERIFY(!view->jogMotion().isRunning());
}

// The program leaves the online state while a motion runs and the
// connection to the drive stays open: the page's stop reaches the drive,
// while any other request in that state is still refused.
void TestJogStepPages::goingOfflineStopsTheMotion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("continuous");
    QTest::addColumn<QByteArray>("stopWord");
    QTest::addColumn<QString>("clearing");
    QTest::newRow("speed, leave online") << 0 << "radioButtonContinuous" << QByteArray("SJSTOP") << QString();
    QTest::newRow("position, leave online") << 8 << QString() << QByteArray("PJSTOP") << QString();
    QTest::newRow("current, leave online") << 2 << QString() << QByteArray("CJSTOP") << QString();
    // The user's logout drops the device's queue first, as does the link
    // reporting that the device left the debug session.
    QTest::newRow("speed, logout") << 0 << "radioButtonContinuous" << QByteArray("SJSTOP") << "device";
    QTest::newRow("current, link flag") << 2 << QString() << QByteArray("CJSTOP") << "logout";
}

void TestJogStepPages::goingOfflineStopsTheMotion()
{
    QFETCH(int, mode);
    QFETCH(QString, continuous);
    QFETCH(QByteArray, stopWord);
    QFETCH(QString, clearing);
    JogDrive drive;
    auto host = openOn(drive, mode);
    QVERIFY(host);
    BaseDeviceFunctionStepPageView* view = host->modePages().value(mode);
    QVERIFY(view);
    auto* motion = dynamic_cast<JogMotionPage*>(view);
    QVERIFY(motion);
    if (!continuous.isEmpty())
        view->findChild<QRadioButton*>(continuous)->click();
    QSignalSpy tips(view, &BaseDeviceFunctionStepPageView::showTimerMessageTipsSignal);
    BoxCatcher boxes;
    emit button(view, "pushButtonRun")->clicked();
    QVERIFY(motion->jogMotion().isRunning());
    drive.clear();

    DbgTest::RecordingCaller other;
    if (clearing == QLatin1String("device"))
        QVERIFY(other.clearAllCommandByDevice(drive.device));
    else if (clearing == QLatin1String("logout"))
        QVERIFY(other.logoutToClearCommand(drive.device));
    DbgTest::goOffline();

    QCOMPARE(drive.lines().size(), 1);
    QCOMPARE(drive.linesOf(stopWord).size(), 1);
    QVERIFY(!motion->jogMotion().isRunning());
    QCOMPARE(tips.size(), 0);
    QCOMPARE(boxes.texts, QStringList());

    // Nothing else passes: neither a page transfer nor a request on the
    // page's channel itself.
    QString error;
    QVERIFY(!view->downloadParameters(QStringLiteral("SpeedJogParameter"), {QStringLiteral("SPEEDJOGSPEED1")}, error));
    QCOMPARE(error, QStringLiteral("Device not connected"));
    QString reply;
    QVERIFY(!view->getFuncCommManage()->sendModbusASCIIData(drive.device, QStringLiteral("SJSPD1"), reply));
    QCOMPARE(drive.lines().size(), 1);
}

QTEST_MAIN(TestJogStepPages)
#include "tst_jogsteppages.moc"
