// The speed and position loop pages: the diagram file of each controller
// type, the type written to the simulated drive when the user picks one,
// and the old type and diagram kept when the drive refuses it; the speed
// loop's notch popup: its columns, transfers and place on the page.

#include "messageboxanswerer.h"
#include "steppagebench.h"

#include "commcontroller.h"
#include "diagramcombobox.h"
#include "diagramnodeitem.h"
#include "diagramparametercontroller.h"
#include "hardwareconfiguration.h"
#include "inputLineEdit.h"
#include "log.h"
#include "logtext.h"
#include "loopdiagramview.h"
#include "positionlooppageview.h"
#include "speedloopnotchpopup.h"
#include "speedlooppageview.h"

#include <QComboBox>
#include <QPushButton>
#include <QFrame>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace ZELStudio;
using namespace DriveTest;

namespace {

const QString kSpeed = QStringLiteral("SpeedLoopParameter");
const QString kPosition = QStringLiteral("PositionLoopParameter");
const uint16_t kVelModeRegister = 0x0500;
const uint16_t kSpeedKpRegister = 0x0501;
// The notch registers of the made-up servo: the count, the adaptive flags,
// then mode, width, centre and depth of each notch, then the adaptive notch.
const uint16_t kNotchModeRegister = 0x0513;
uint16_t notchRegister(int notch, int field)
{
    return uint16_t(kNotchModeRegister + 4 * notch + field);
}
const uint16_t kAnfEnRegister = 0x0523;
const uint16_t kAnfMethodRegister = 0x0524;

// A description folder of the made-up loop servo with every diagram file
// of both loops, each bound to its loop's gains.
// On request the servo is one of the serial-command family, and the
// diagrams edit the loop's filter in a combo node.
struct LoopFolder {
    QTemporaryDir dir;
    bool serialCommand = false;
    bool filterCombo = false;

    bool create()
    {
        if (!dir.isValid())
            return false;
        QList<QPair<QString, QString>> servo;
        if (serialCommand)
            servo.append({QStringLiteral("    </Types>"),
                          QStringLiteral("<StructType name=\"FunctionConfigStruct\"><Component "
                                         "identifier=\"DeviceCategory\" type=\"std:string\"><Default>RX7T-LC"
                                         "</Default></Component></StructType>\n    </Types>")});
        if (writeFixtureVariant(QStringLiteral(VELMORA_LOOP_SERVO), servo, description()).isEmpty())
            return false;
        QList<QPair<QString, QString>> speed = {{QStringLiteral("P01-10"), QStringLiteral("SpeedKp")},
                                                      // the integral time is read-only here
                                                      {QStringLiteral("\"P01-11\""),
                                                       QStringLiteral("\"SpeedKi\", \"readOnly\": true")},
                                                      {QStringLiteral("P01-12"), QStringLiteral("SpeedFilter")},
                                                      // the notch block opens the notch popup
                                                      {QStringLiteral("\"type\": \"operator\", \"title\": \"PI\""),
                                                       QStringLiteral("\"type\": \"param\", \"title\": \"Notch\", "
                                                                      "\"editorType\": \"button\", \"buttonText\": \"Notch\"")}};
        QList<QPair<QString, QString>> position = {{QStringLiteral("P01-10"), QStringLiteral("PosKp")},
                                                   {QStringLiteral("P01-11"), QStringLiteral("PosKi")},
                                                   {QStringLiteral("P01-12"), QStringLiteral("PosFilter")}};
        if (filterCombo) {
            const QPair<QString, QString> combo{QStringLiteral("\"editorType\": \"SpinBox\""),
                                                QStringLiteral("\"editorType\": \"ComboBox\", "
                                                               "\"options\": [\"0\", \"1\"]")};
            speed.append(combo);
            position.append(combo);
        }
        for (const char* name : {"speed_loop_pi.json", "speed_loop_pdff.json", "speed_loop_pole.json",
                                 "speed_loop_hd.json"}) {
            if (writeFixtureVariant(QStringLiteral(VELMORA_LOOP_TEMPLATE), speed, dir.filePath(QLatin1String(name)))
                    .isEmpty())
                return false;
        }
        for (const char* name : {"position_loop_linear.json", "position_loop_hd.json"}) {
            if (writeFixtureVariant(QStringLiteral(VELMORA_LOOP_TEMPLATE), position,
                                    dir.filePath(QLatin1String(name)))
                    .isEmpty())
                return false;
        }
        return true;
    }
    QString description() const { return dir.filePath(QStringLiteral("device.xml")); }
};

// Picks the entry of the value as a user does: the combo emits activated.
bool choose(QComboBox* combo, const QString& value)
{
    const int index = combo->findData(value);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

// Creates the folder, starts the bench on its description, online or not,
// and loads the page.
template <typename Page>
bool openPage(LoopFolder& folder, Bench<Page>& bench, bool online)
{
    if (!folder.create() || !bench.start(folder.description()))
        return false;
    if (online)
        DbgTest::goOnline();
    else
        DbgTest::goOffline();
    bench.page->initLanguageText();
    bench.page->loadData();
    return true;
}

} // namespace

class TestControlModeLoop : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("controlmodeloop");

    template <typename Page>
    void checkDiagramOfMode(const QString& section, const QString& identifier)
    {
        QFETCH(QString, mode);
        QFETCH(QString, file);
        QFETCH(QString, logLine);
        LoopFolder folder;
        QVERIFY(folder.create());
        Bench<Page> bench;
        QVERIFY(bench.start(folder.description()));
        QCOMPARE(bench.hw->devicePath, folder.dir.path());
        QVERIFY(bench.page->modifyParameterValue(section, identifier, mode));
        const int logged = VelmoraTest::logText(m_logDir.path(), QStringLiteral("INFO")).count(logLine);
        bench.page->initLanguageText();
        bench.page->loadData();
        if (!logLine.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path(), QStringLiteral("INFO")).count(logLine),
                                      logged + 1, 10000);
        QComboBox* combo = bench.page->controlModeCombo();
        QCOMPARE(combo->currentData().toString(), mode);
        if (file.isEmpty()) {
            QCOMPARE(bench.page->errorLabel()->text(),
                     QStringLiteral("Failed to load diagram configuration: Invalid path"));
            QVERIFY(!bench.page->errorLabel()->isHidden());
            QVERIFY(bench.page->diagramView()->isHidden());
            QVERIFY(bench.page->hasDiagramError());
            QVERIFY(bench.page->currentDiagramPath().isEmpty());
            // The bar stays usable: the type can still be changed.
            QVERIFY(!combo->isHidden() && combo->isEnabled());
            QVERIFY(combo->count() > 1);
        } else {
            QCOMPARE(bench.page->currentDiagramPath(), folder.dir.filePath(file));
            QVERIFY(bench.page->errorLabel()->isHidden());
            QVERIFY(!bench.page->hasDiagramError());
            QVERIFY(bench.page->hasParameterBinding());
            QCOMPARE(bench.page->diagramParameterController()->bindings().size(), 2);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    }
    void cleanupTestCase()
    {
        if (ZELDebugger::CommController::sm_pInstance)
            ZELDebugger::CommController::sm_pInstance->clearAllThread();
        ZELLogger::shutdownLogger();
    }

    void speedDiagramOfMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("PI") << "0" << "speed_loop_pi.json" << QString();
        QTest::newRow("PDFF") << "1" << "speed_loop_pdff.json" << QString();
        QTest::newRow("pole placement") << "2" << "speed_loop_pole.json" << QString();
        QTest::newRow("high dynamics") << "7" << "speed_loop_hd.json" << QString();
        QTest::newRow("no diagram") << "3" << QString() << QString();
    }
    void speedDiagramOfMode() { checkDiagramOfMode<SpeedLoopPageView>(kSpeed, QStringLiteral("VELCONTROLMODE")); }

    void positionDiagramOfMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("linear") << "0" << "position_loop_linear.json" << QString();
        QTest::newRow("high dynamics") << "5" << "position_loop_hd.json" << QString();
        QTest::newRow("no diagram") << "3" << QString()
                                    << QStringLiteral("PositionLoopPageView diagram config path is empty, mode=3");
    }
    void positionDiagramOfMode()
    {
        checkDiagramOfMode<PositionLoopPageView>(kPosition, QStringLiteral("POSCONTROLMODE"));
    }

    void addressTips_data()
    {
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("serialCommand");
        QTest::addColumn<QString>("modeTip");
        QTest::addColumn<QString>("editTip");
        QTest::addColumn<QString>("comboTip");
        QTest::newRow("speed, serial command") << true << true << "0x0500" << "0x0501" << "0x0503";
        QTest::newRow("position, serial command") << false << true << "0x0600" << "0x0601" << QString();
        QTest::newRow("speed, registers") << true << false << QString() << QString() << QString();
        QTest::newRow("position, registers") << false << false << QString() << QString() << QString();
    }
    void addressTips()
    {
        QFETCH(bool, speed);
        QFETCH(bool, serialCommand);
        QFETCH(QString, modeTip);
        QFETCH(QString, editTip);
        QFETCH(QString, comboTip);
        LoopFolder folder;
        folder.serialCommand = serialCommand;
        folder.filterCombo = true;
        QVERIFY(folder.create());
        Bench<SpeedLoopPageView> speedBench;
        Bench<PositionLoopPageView> positionBench;
        ControlModeLoopPageView* page = nullptr;
        if (speed) {
            QVERIFY(speedBench.start(folder.description()));
            page = speedBench.page.get();
        } else {
            QVERIFY(positionBench.start(folder.description()));
            page = positionBench.page.get();
        }
        page->initLanguageText();
        page->loadData();
        QVERIFY2(page->errorLabel()->isHidden(), qPrintable(page->errorLabel()->text()));
        QVERIFY(page->hasParameterBinding());
        const QString prefix = speed ? QStringLiteral("Speed") : QStringLiteral("Pos");
        QWidget* edit = nullptr;
        QWidget* combo = nullptr;
        for (DiagramNodeItem* item : page->diagramView()->paramNodeItems()) {
            if (item->nodeDef().valueBinding == prefix + QStringLiteral("Kp"))
                edit = item->lineEditWidget();
            else if (item->nodeDef().valueBinding == prefix + QStringLiteral("Filter"))
                combo = item->comboBoxWidget();
        }
        QVERIFY(edit);
        QVERIFY(combo);
        QCOMPARE(page->controlModeCombo()->toolTip(), modeTip);
        QCOMPARE(edit->toolTip(), editTip);
        QCOMPARE(combo->toolTip(), comboTip);
        QCOMPARE(combo->testAttribute(Qt::WA_AlwaysShowToolTips), !comboTip.isEmpty());
    }

    void pathsWithoutFolderAreEmpty()
    {
        auto description = std::make_shared<HardwareConfiguration>();
        QCOMPARE(speedLoopDiagramConfigPath(description, 0), QString());
        QCOMPARE(positionLoopDiagramConfigPath(nullptr, 0), QString());
        description->devicePath = QStringLiteral("/lib/RX/1.0");
        QCOMPARE(speedLoopDiagramConfigPath(description, 7), QStringLiteral("/lib/RX/1.0/speed_loop_hd.json"));
        QCOMPARE(positionLoopDiagramConfigPath(description, 5), QStringLiteral("/lib/RX/1.0/position_loop_hd.json"));
    }

    void emptyComboMeansTheDefaultType_data()
    {
        QTest::addColumn<bool>("speed");
        QTest::addColumn<QString>("file");
        QTest::newRow("speed") << true << "speed_loop_pdff.json";
        QTest::newRow("position") << false << "position_loop_linear.json";
    }
    void emptyComboMeansTheDefaultType()
    {
        QFETCH(bool, speed);
        QFETCH(QString, file);
        LoopFolder folder;
        QVERIFY(folder.create());
        auto hw = std::make_shared<HardwareConfiguration>();
        hw->devicePath = folder.dir.path();
        std::unique_ptr<ControlModeLoopPageView> page;
        if (speed)
            page = std::make_unique<SpeedLoopPageView>();
        else
            page = std::make_unique<PositionLoopPageView>();
        page->setHardwareConfiguration(hw, true);
        QCOMPARE(page->controlModeCombo()->count(), 0);
        QVERIFY(page->loadDiagramForMode(page->currentControlMode()));
        QCOMPARE(page->currentDiagramPath(), folder.dir.filePath(file));
    }

    void missingFileIsReloadedAfterItAppears()
    {
        LoopFolder folder;
        QVERIFY(folder.create());
        Bench<SpeedLoopPageView> bench;
        QVERIFY(bench.start(folder.description()));
        const QString pdff = folder.dir.filePath(QStringLiteral("speed_loop_pdff.json"));
        const QString kept = pdff + QStringLiteral(".kept");
        QVERIFY(QFile::rename(pdff, kept));
        bench.page->loadData();
        QCOMPARE(bench.page->errorLabel()->text(),
                 QStringLiteral("Failed to load diagram configuration: cannot open config file: ") + pdff);
        // Bound to the emptied view: nothing left that points into the old scene.
        QVERIFY(bench.page->diagramParameterController()->bindings().isEmpty());
        QVERIFY(bench.page->diagramView()->paramNodeItems().isEmpty());
        QVERIFY(QFile::rename(kept, pdff));
        bench.page->loadData();
        QVERIFY(bench.page->errorLabel()->isHidden());
        QCOMPARE(bench.page->currentDiagramPath(), pdff);
        QVERIFY(bench.page->hasParameterBinding());
    }

    void onlineModeChangeWritesOnceAndReadsBack()
    {
        LoopFolder folder;
        Bench<SpeedLoopPageView> bench;
        QVERIFY(openPage(folder, bench, true));
        bench.page->show();
        QCOMPARE(bench.page->currentControlMode(), 1);
        bench.registers->setRegister(1, kSpeedKpRegister, 345);
        QComboBox* combo = bench.page->controlModeCombo();
        QVERIFY(choose(combo, QStringLiteral("0")));
        QCOMPARE(writesTo(*bench.registers, kVelModeRegister), QList<uint16_t>{0});
        QCOMPARE(bench.page->getParameterValue(kSpeed, QStringLiteral("VELCONTROLMODE")), QStringLiteral("0"));
        QCOMPARE(bench.page->currentDiagramPath(), folder.dir.filePath(QStringLiteral("speed_loop_pi.json")));
        // The mode and the diagram's values come back from the drive.
        QVERIFY(!readsOf(*bench.registers, kVelModeRegister).isEmpty());
        QCOMPARE(bench.page->getParameterValue(kSpeed, QStringLiteral("SpeedKp")), QStringLiteral("345"));
        QVERIFY(bench.page->diagramParameterController()->isPolling());

        // The entry already cached: nothing is sent.
        const int writes = bench.writes();
        QVERIFY(choose(combo, QStringLiteral("0")));
        QCOMPARE(bench.writes(), writes);
        DbgTest::goOffline();
    }

    void refusedModeKeepsEntryAndDiagram()
    {
        LoopFolder folder;
        Bench<SpeedLoopPageView> bench;
        QVERIFY(openPage(folder, bench, true));
        const QString pdff = folder.dir.filePath(QStringLiteral("speed_loop_pdff.json"));
        QCOMPARE(bench.page->currentDiagramPath(), pdff);
        bench.refuseWrites();
        MessageBoxAnswerer answers;
        QComboBox* combo = bench.page->controlModeCombo();
        QVERIFY(choose(combo, QStringLiteral("7")));
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 10000);
        QCOMPARE(answers.titles.value(0), QStringLiteral("Error"));
        QVERIFY(answers.texts.value(0).startsWith(QStringLiteral("Velocity controller type\n")));
        QCOMPARE(combo->currentData().toString(), QStringLiteral("1"));
        QCOMPARE(bench.page->getParameterValue(kSpeed, QStringLiteral("VELCONTROLMODE")), QStringLiteral("1"));
        QCOMPARE(bench.page->currentDiagramPath(), pdff);
        QVERIFY(bench.page->errorLabel()->isHidden());
        DbgTest::goOffline();
    }

    void offlineModeChangeOnlySwitchesTheDiagram()
    {
        LoopFolder folder;
        Bench<PositionLoopPageView> bench;
        QVERIFY(openPage(folder, bench, false));
        QComboBox* combo = bench.page->controlModeCombo();
        QVERIFY(choose(combo, QStringLiteral("5")));
        QCOMPARE(bench.page->currentDiagramPath(), folder.dir.filePath(QStringLiteral("position_loop_hd.json")));
        QCOMPARE(bench.page->getParameterValue(kPosition, QStringLiteral("POSCONTROLMODE")), QStringLiteral("5"));
        QCOMPARE(bench.writes(), 0);

        MessageBoxAnswerer answers;
        QVERIFY(!bench.page->uploadStepData(true, true));
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 10000);
        QCOMPARE(answers.texts.value(0), QStringLiteral("Device not connected"));
    }

    void notchColumns_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("linked");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("linkedIndex");
        QTest::newRow("none means one") << 0 << 1 << 1 << 0;
        QTest::newRow("twelve means eight") << 12 << 1 << 8 << 1;
        QTest::newRow("linked beyond the notches") << 4 << 9 << 4 << 3;
        QTest::newRow("negative linked") << 4 << -2 << 4 << 0;
    }
    void notchColumns()
    {
        QFETCH(int, count);
        QFETCH(int, linked);
        QFETCH(int, columns);
        QFETCH(int, linkedIndex);
        QWidget page;
        SpeedLoopNotchPopup popup(&page);
        popup.applyUiConfig(count, true, linked);
        QCOMPARE(popup.columns().size(), columns);
        QCOMPARE(popup.linkedNotchIndex(), linkedIndex);
        QCOMPARE(popup.columns().value(0).modeIdentifier, QStringLiteral("NOTCHMODE"));
        QCOMPARE(popup.columns().value(0).depthIdentifier, QStringLiteral("NOTCHDEP"));
        if (columns > 1) {
            QCOMPARE(popup.columns().value(1).modeIdentifier, QStringLiteral("NOTCH2MODE"));
            QCOMPARE(popup.columns().value(1).bwIdentifier, QStringLiteral("NOTCH2BW"));
            QCOMPARE(popup.columns().value(1).centerIdentifier, QStringLiteral("NOTCH2CENTER"));
        }
        QVERIFY(popup.adaptiveColumn().enableCombo);

        // The same values again keep the very same columns.
        QPointer<QFrame> first = popup.columns().value(0).column;
        popup.applyUiConfig(count, true, linked);
        QVERIFY(first);
        QCOMPARE(popup.columns().value(0).column, first.data());
        popup.applyUiConfig(count, false, linked);
        QTRY_VERIFY(!first);
        QVERIFY(!popup.adaptiveColumn().column);
        QVERIFY(!popup.findChild<QFrame*>(QStringLiteral("speedLoopNotchZoneSeparator")));
    }

    void notchPopupFromTheCache_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("support");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("adaptive");
        QTest::newRow("four with adaptive") << "4" << "1" << true << true;
        QTest::newRow("leading zero is no support") << "4" << "01" << true << false;
        QTest::newRow("count not a number") << "x" << "1" << false << false;
        QTest::newRow("count zero") << "0" << "1" << false << false;
    }
    void notchPopupFromTheCache()
    {
        QFETCH(QString, count);
        QFETCH(QString, support);
        QFETCH(bool, popup);
        QFETCH(bool, adaptive);
        LoopFolder folder;
        QVERIFY(folder.create());
        Bench<SpeedLoopPageView> bench;
        QVERIFY(bench.start(folder.description()));
        QVERIFY(bench.page->modifyParameterValue(kSpeed, QStringLiteral("NOTCHCOUNT"), count));
        QVERIFY(bench.page->modifyParameterValue(kSpeed, QStringLiteral("ANFSUPPORT"), support));
        bench.page->loadData();
        QCOMPARE(bench.page->notchPopup() != nullptr, popup);
        if (!popup)
            return;
        QCOMPARE(bench.page->notchPopup()->adaptiveColumnShown(), adaptive);
        QCOMPARE(bench.page->notchPopup()->columns().size(), 4);
        // The page filled the mode combos from the description's options.
        QCOMPARE(bench.page->notchPopup()->columns().value(3).modeCombo->count(), 2);
    }

    void notchDownloadRules_data()
    {
        QTest::addColumn<QString>("linkedMode");
        QTest::addColumn<QString>("enable");
        QTest::addColumn<bool>("enableWritten");
        QTest::addColumn<bool>("methodWritten");
        QTest::addColumn<bool>("linkedCenterWritten");
        QTest::newRow("linked on, adaptive on") << "1" << "1" << true << true << false;
        QTest::newRow("linked on, adaptive off") << "1" << "0" << true << false << true;
        QTest::newRow("linked off, adaptive on") << "0" << "1" << false << true << false;
    }
    void notchDownloadRules()
    {
        QFETCH(QString, linkedMode);
        QFETCH(QString, enable);
        QFETCH(bool, enableWritten);
        QFETCH(bool, methodWritten);
        QFETCH(bool, linkedCenterWritten);
        LoopFolder folder;
        Bench<SpeedLoopPageView> bench;
        QVERIFY(folder.create());
        QVERIFY(bench.start(folder.description()));
        QVERIFY(bench.page->modifyParameterValue(kSpeed, QStringLiteral("NOTCH2MODE"), linkedMode));
        QVERIFY(bench.page->modifyParameterValue(kSpeed, QStringLiteral("ANFEN"), enable));
        DbgTest::goOnline();
        bench.page->loadData();
        SpeedLoopNotchPopup* popup = bench.page->notchPopup();
        QVERIFY(popup);
        QVERIFY(popup->downloadToDevice(false));
        QCOMPARE(!writesTo(*bench.registers, kAnfEnRegister).isEmpty(), enableWritten);
        QCOMPARE(!writesTo(*bench.registers, kAnfMethodRegister).isEmpty(), methodWritten);
        QCOMPARE(!writesTo(*bench.registers, notchRegister(1, 2)).isEmpty(), linkedCenterWritten && linkedMode == "1");
        // An adaptive notch that is on keeps the linked centre read-only.
        QCOMPARE(popup->columns().value(1).centerEdit->isEnabled(), enable != QLatin1String("1"));
        // Notches that are off send their mode only.
        QVERIFY(!writesTo(*bench.registers, notchRegister(0, 0)).isEmpty());
        QVERIFY(writesTo(*bench.registers, notchRegister(0, 1)).isEmpty());
        DbgTest::goOffline();
    }

    void notchUploadReadsEveryNotch()
    {
        LoopFolder folder;
        Bench<SpeedLoopPageView> bench;
        QVERIFY(openPage(folder, bench, true));
        SpeedLoopNotchPopup* popup = bench.page->notchPopup();
        QVERIFY(popup);
        bench.registers->setRegister(1, notchRegister(3, 3), 77);
        bench.registers->clearRequests();
        QVERIFY(popup->uploadFromDevice(false));
        for (int notch = 0; notch < 4; ++notch) {
            for (int field = 0; field < 4; ++field)
                QVERIFY2(!readsOf(*bench.registers, notchRegister(notch, field)).isEmpty(),
                         qPrintable(QStringLiteral("notch %1 field %2").arg(notch).arg(field)));
        }
        QCOMPARE(popup->columns().value(3).depthEdit->text(), QStringLiteral("77"));
        DbgTest::goOffline();
        MessageBoxAnswerer answers;
        QVERIFY(!popup->uploadFromDevice(true));
        QTRY_COMPARE_WITH_TIMEOUT(answers.texts, QStringList{QStringLiteral("Device not connected")}, 10000);
    }

    void notchPopupPlace()
    {
        QWidget page;
        page.resize(900, 700);
        auto* anchor = new QWidget(&page);
        anchor->setGeometry(100, 50, 80, 30);
        page.show();
        SpeedLoopNotchPopup popup(&page);
        popup.applyUiConfig(1, false, 0);
        popup.showNear(anchor);
        QVERIFY(popup.isVisible());
        QCOMPARE(popup.pos(), QPoint(100, 84));
        // No room below: above the anchor.
        anchor->move(100, 650);
        popup.hidePopup();
        popup.showNear(anchor);
        QCOMPARE(popup.y() + popup.height(), 646);
        // Larger than the page: shrunk to it, at its top-left corner.
        popup.applyUiConfig(8, true, 1);
        page.resize(300, 80);
        QTRY_COMPARE(popup.size(), QSize(300, 80));
        QCOMPARE(popup.pos(), QPoint(0, 0));
    }

    void notchButtonOpensThePopupAndTheLinkedCentreIsPolled()
    {
        LoopFolder folder;
        Bench<SpeedLoopPageView> bench;
        QVERIFY(folder.create());
        QVERIFY(bench.start(folder.description()));
        QVERIFY(bench.page->modifyParameterValue(kSpeed, QStringLiteral("ANFEN"), QStringLiteral("1")));
        DbgTest::goOnline();
        bench.page->resize(1000, 700);
        bench.page->show();
        bench.page->loadData();
        QVERIFY2(bench.page->errorLabel()->isHidden(), qPrintable(bench.page->errorLabel()->text()));
        QPushButton* button = nullptr;
        for (DiagramNodeItem* item : bench.page->diagramView()->paramNodeItems())
            if (item->nodeDef().id == QStringLiteral("notchFilter"))
                button = item->pushButtonWidget();
        QVERIFY(button);
        SpeedLoopNotchPopup* popup = bench.page->notchPopup();
        QVERIFY(popup && !popup->isVisible());
        button->click();
        QVERIFY(popup->isVisible());
        // The adaptive notch is on: the linked (second) centre is the drive's.
        InputLineEdit* center = popup->columns().value(1).centerEdit;
        QVERIFY(!center->isEnabled());
        QVERIFY(popup->isCenterPolling());
        bench.registers->setRegister(1, notchRegister(1, 2), 1234);
        QTRY_COMPARE_WITH_TIMEOUT(center->text(), QStringLiteral("1234"), 10000);

        // Hidden: no more polling, and a late value changes nothing.
        popup->hidePopup();
        QVERIFY(!popup->isCenterPolling());
        QVERIFY(bench.page->modifyParameterValue(kSpeed, QStringLiteral("NOTCH2CENTER"), QStringLiteral("99")));
        QVERIFY(QMetaObject::invokeMethod(popup, "onNotch2CenterIdentifierRead", Q_ARG(QString, kSpeed),
                                          Q_ARG(QString, QStringLiteral("NOTCH2CENTER"))));
        QCOMPARE(center->text(), QStringLiteral("1234"));
        DbgTest::goOffline();
    }
};

QTEST_MAIN(TestControlModeLoop)
#include "tst_controlmodeloop.moc"
