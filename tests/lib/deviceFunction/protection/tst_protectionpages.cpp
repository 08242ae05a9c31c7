// The runaway and phase loss pages against a simulated drive on loopback
// Modbus TCP: which thresholds the detection mode enables, what a Download
// writes and in which order, refused writes, range checks, and the cache
// after a combo box without a value.

#include "messageboxanswerer.h"
#include "steppagebench.h"

#include "debugmanager.h"
#include "devicefunctionasyncparameterreader.h"
#include "inputLineEdit.h"
#include "maincircuitpageview.h"
#include "devicefunctionmoduleregistry.h"
#include "devicefunctionstepcontainer.h"
#include "protectionmodules.h"
#include "phaselosspageview.h"
#include "qsingleton.h"
#include "menuactionmanager.h"
#include "runawaylimitpageview.h"
#include "velocitylimitpageview.h"

#include <QAction>
#include <QSignalSpy>

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "quietperiod.h"

using namespace ZELStudio;
using DriveTest::requestsOf;

namespace {

const QString kRunaway = QStringLiteral("CommutationLimitValueParameter");
const QString kPhaseLoss = QStringLiteral("PhaseLossValueParameter");

// Like the step page bench, on the protection servo of our own.
template <typename Page>
struct ProtectionBench : DriveTest::Bench<Page> {
    bool startProtection(const char* model = "VT-PROTECT-SERVO",
                         TarselMonitor::DeviceBase::PROTOCOLTYPE protocol = TarselMonitor::DeviceBase::MODBUS_TCP)
    {
        this->hw = DriveTest::loadDescription(QStringLiteral(VELMORA_PROTECTION_DATA_DIR "/%1/device.xml")
                                                  .arg(QLatin1String(model)));
        if (!this->hw)
            return false;
        this->device = DriveTest::uniqueName("protect");
        this->hw->name = this->device;
        this->hw->axisIndex = 1;
        DbgTest::addToProject(this->hw);
        QSingleton<DebugManager>::getInstance()->setCurDeviceName(this->device.toStdString());
        DbgTest::bindLanDevice(this->device, this->sim.host(), this->sim.startUdapTcp(), this->sim.startLan(),
                               protocol);
        this->page = std::make_unique<Page>();
        this->page->setHardwareConfiguration(this->hw, true);
        this->page->setDeviceName(this->device);
        this->page->setAxisIndex();
        this->page->loadData();
        return true;
    }

    // Start addresses of the single and multiple register writes, in order.
    QList<int> writtenAddresses() const
    {
        QList<int> addresses;
        for (const auto& request : this->registers->requests()) {
            if ((request.function == 6 || request.function == 16) && request.data.size() >= 2)
                addresses << ((uint8_t(request.data.at(0)) << 8) | uint8_t(request.data.at(1)));
        }
        return addresses;
    }

    void refuseWritesTo(int address)
    {
        this->registers->setInterceptor([address](const DriveTest::ModbusFrame& request)
                                            -> std::optional<DriveTest::ModbusReply> {
            if ((request.function == 6 || request.function == 16) && request.data.size() >= 2
                && ((uint8_t(request.data.at(0)) << 8) | uint8_t(request.data.at(1))) == address)
                return DriveTest::SimStationRegisters::exceptionReply(request.function, 3);
            return std::nullopt;
        });
    }
};

void choose(QComboBox* box, const QString& data)
{
    const int index = box->findData(data);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

class TestProtectionPages : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { DbgTest::goOffline(); }

    void runawayModeEnablesItsThreshold();
    void runawayDownloadWritesTheThresholdsOfTheMode_data();
    void runawayDownloadWritesTheThresholdsOfTheMode();
    void runawayRefusedModeWriteRestoresTheMode();
    void runawayInvalidThresholdsWarnOnceAndWriteNothing();
    void runawayRefusedDownloadLeavesNoUnwrittenValueInTheCache();
    void phaseLossReadsSilentlyOnGoingOnline();
    void phaseLossSameChoiceWritesNothing();
    void phaseLossEmptyEnumerationIsSkipped();
    void velocityMotorSpeedBelowUserLimitReadsTheLimitBack_data();
    void velocityMotorSpeedBelowUserLimitReadsTheLimitBack();
    void velocityUserLimitWriteFiresDriveConfig();
    void velocityUploadReadsFourAndGoingOnlineFive();
    void velocityPollsMaxVelocityOnlyWhileShown();
    void velocityDownloadSendsTheLimitReadBack();
    void mainCircuitTemperatureText_data();
    void mainCircuitTemperatureText();
    void mainCircuitRecoveryRadios_data();
    void mainCircuitRecoveryRadios();
    void mainCircuitDownloadChecksBothRanges();
    void mainCircuitDownloadWritesTheSettings();
    void mainCircuitPollsTheLiveValuesWhileShown();
    void powerStageModuleFillsItsPagesAndUploadsTheShownOne();
    void mainCircuitOnATextDriveShowsThePowerBoardField();
};

namespace {

int readsOf(const DriveTest::SimStationRegisters& station, int address)
{
    int count = 0;
    for (const auto& request : requestsOf(station, 3)) {
        if (request.data.size() >= 2 && ((uint8_t(request.data.at(0)) << 8) | uint8_t(request.data.at(1))) == address)
            ++count;
    }
    return count;
}

void finishEdit(InputLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

void TestProtectionPages::runawayModeEnablesItsThreshold()
{
    ProtectionBench<RunawayLimitPageView> bench;
    QVERIFY(bench.startProtection());
    RunawayLimitPageView& page = *bench.page;
    QCOMPARE(page.comboBoxRunawayDetectMode->count(), 3);
    QCOMPARE(page.comboBoxRunawayDetectMode->currentData().toString(), QStringLiteral("0"));
    QVERIFY(page.lineEditRunawayTimeThreshold->isEnabled());
    QVERIFY(!page.lineEditRunawayPositionThreshold->isEnabled());

    // Offline: the choice only moves the enabled threshold.
    choose(page.comboBoxRunawayDetectMode, QStringLiteral("2"));
    QVERIFY(!page.lineEditRunawayTimeThreshold->isEnabled());
    QVERIFY(page.lineEditRunawayPositionThreshold->isEnabled());
    QCOMPARE(page.getParameterValue(kRunaway, QStringLiteral("COMMERRMODE")), QStringLiteral("0"));
    QCOMPARE(bench.writes(), 0);
}

void TestProtectionPages::runawayDownloadWritesTheThresholdsOfTheMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("addresses");
    QTest::newRow("time overrun") << "0" << QList<int>{0x4000, 0x4002, 0x4003, 0x4004};
    QTest::newRow("other mode") << "1" << QList<int>{0x4000, 0x4001, 0x4003, 0x4004};
}

void TestProtectionPages::runawayDownloadWritesTheThresholdsOfTheMode()
{
    QFETCH(QString, mode);
    ProtectionBench<RunawayLimitPageView> bench;
    QVERIFY(bench.startProtection());
    RunawayLimitPageView& page = *bench.page;
    choose(page.comboBoxRunawayDetectMode, mode); // offline: only the enabled threshold moves
    // The threshold not in use holds a text out of range: never checked.
    page.lineEditRunawayPositionThreshold->setText(mode == "0" ? QStringLiteral("999") : QStringLiteral("20"));
    page.lineEditRunawayTimeThreshold->setText(mode == "0" ? QStringLiteral("300") : QStringLiteral("0"));
    DbgTest::goOnline();
    QVERIFY(page.isOnline());
    bench.registers->clearRequests();
    MessageBoxAnswerer boxes;
    QVERIFY(page.downloadStepData());
    QCOMPARE(boxes.count(), 0);
    QTEST(bench.writtenAddresses(), "addresses");
    QCOMPARE(page.getParameterValue(kRunaway, QStringLiteral("COMMERRMODE")), mode);
}

void TestProtectionPages::runawayRefusedModeWriteRestoresTheMode()
{
    ProtectionBench<RunawayLimitPageView> bench;
    QVERIFY(bench.startProtection());
    RunawayLimitPageView& page = *bench.page;
    DbgTest::goOnline();
    QVERIFY(page.isOnline());

    // The cached mode chosen again: nothing written.
    bench.registers->clearRequests();
    choose(page.comboBoxRunawayDetectMode, QStringLiteral("0"));
    QCOMPARE(bench.writes(), 0);

    bench.refuseWritesTo(0x4000);
    MessageBoxAnswerer boxes;
    choose(page.comboBoxRunawayDetectMode, QStringLiteral("1"));
    QCOMPARE(bench.writtenAddresses(), QList<int>{0x4000});
    QCOMPARE(boxes.titles, QStringList{"Error"});
    QVERIFY2(boxes.texts.value(0).startsWith(QStringLiteral("Runaway fault detection mode\n")),
             qPrintable(boxes.texts.value(0)));
    QCOMPARE(page.getParameterValue(kRunaway, QStringLiteral("COMMERRMODE")), QStringLiteral("0"));
    QCOMPARE(page.comboBoxRunawayDetectMode->currentData().toString(), QStringLiteral("0"));
    QVERIFY(page.lineEditRunawayTimeThreshold->isEnabled());
}

void TestProtectionPages::runawayInvalidThresholdsWarnOnceAndWriteNothing()
{
    ProtectionBench<RunawayLimitPageView> bench;
    QVERIFY(bench.startProtection());
    RunawayLimitPageView& page = *bench.page;
    DbgTest::goOnline();
    bench.registers->clearRequests();
    page.lineEditRunawayCurrentFactor->setText(QStringLiteral("11"));
    page.lineEditRunawayVelocityDeviation->setText(QStringLiteral("7000"));
    MessageBoxAnswerer boxes;
    QVERIFY(!page.downloadStepData());
    QCOMPARE(boxes.titles, QStringList{"Warning"});
    QCOMPARE(boxes.texts.value(0), QStringLiteral("Value range:\nRunaway fault current factor: [0~10]\n"
                                                  "Runaway fault velocity deviation: [0~6000]"));
    QCOMPARE(bench.writes(), 0);
    QCOMPARE(page.lineEditRunawayCurrentFactor->text(), QStringLiteral("5"));
    QCOMPARE(page.getParameterValue(kRunaway, QStringLiteral("COMMERRITHRESH")), QStringLiteral("5"));
}

void TestProtectionPages::runawayRefusedDownloadLeavesNoUnwrittenValueInTheCache()
{
    ProtectionBench<RunawayLimitPageView> bench;
    QVERIFY(bench.startProtection());
    RunawayLimitPageView& page = *bench.page;
    DbgTest::goOnline();
    page.lineEditRunawayTimeThreshold->setText(QStringLiteral("400"));
    page.lineEditRunawayVelocityDeviation->setText(QStringLiteral("500"));
    bench.refuseWritesTo(0x4002);
    MessageBoxAnswerer boxes;
    boxes.queue(QMessageBox::No); // do not continue after the refused time threshold
    QVERIFY(!page.downloadStepData());
    QCOMPARE(bench.writtenAddresses(), (QList<int>{0x4000, 0x4002}));
    QCOMPARE(page.getParameterValue(kRunaway, QStringLiteral("COMMERRTTHRESH")), QStringLiteral("200"));
    QCOMPARE(page.getParameterValue(kRunaway, QStringLiteral("COMMERRVTHRESH")), QStringLiteral("300"));
    QCOMPARE(page.lineEditRunawayVelocityDeviation->text(), QStringLiteral("300"));
}

void TestProtectionPages::phaseLossReadsSilentlyOnGoingOnline()
{
    ProtectionBench<PhaseLossPageView> bench;
    QVERIFY(bench.startProtection());
    PhaseLossPageView& page = *bench.page;
    bench.registers->setRegister(1, 0x4100, 0);
    bench.registers->setRegister(1, 0x4101, 1);
    bench.registers->setRegister(1, 0x4102, 3);
    DbgTest::goOnline();
    MessageBoxAnswerer boxes;
    page.onlineState();
    QCOMPARE(requestsOf(*bench.registers, 3).size(), 3);
    QCOMPARE(page.comboBoxLineLossType->currentData().toString(), QStringLiteral("0"));
    QCOMPARE(page.comboBoxLineLossMode->currentData().toString(), QStringLiteral("1"));
    QVERIFY(!page.isRefreshPending());
    QCOMPARE(boxes.count(), 0);
}

void TestProtectionPages::phaseLossSameChoiceWritesNothing()
{
    ProtectionBench<PhaseLossPageView> bench;
    QVERIFY(bench.startProtection());
    PhaseLossPageView& page = *bench.page;
    DbgTest::goOnline();
    bench.registers->clearRequests();
    choose(page.comboBoxLineLossType, QStringLiteral("1"));
    QCOMPARE(bench.writes(), 0);
    choose(page.comboBoxLineLossType, QStringLiteral("0"));
    QCOMPARE(bench.writtenAddresses(), QList<int>{0x4100});
}

void TestProtectionPages::phaseLossEmptyEnumerationIsSkipped()
{
    ProtectionBench<PhaseLossPageView> bench;
    QVERIFY(bench.startProtection());
    PhaseLossPageView& page = *bench.page;
    QCOMPARE(page.comboBoxLineLossRecover->count(), 0);
    DbgTest::goOnline();
    bench.registers->clearRequests();
    MessageBoxAnswerer boxes;
    QVERIFY(!page.downloadStepData());
    QCOMPARE(bench.writtenAddresses(), (QList<int>{0x4100, 0x4101}));
    QCOMPARE(page.getParameterValue(kPhaseLoss, QStringLiteral("LINELOSSRECOVER")), QStringLiteral("3"));
    QCOMPARE(boxes.titles, QStringList{"Warning"});
    QVERIFY(boxes.texts.value(0).contains(QStringLiteral("Recovery mode")));
}

void TestProtectionPages::velocityMotorSpeedBelowUserLimitReadsTheLimitBack_data()
{
    QTest::addColumn<QString>("cachedLimit");
    QTest::addColumn<int>("reads");
    QTest::newRow("3000 below 3500") << "3500" << 1;
    QTest::newRow("3000 and 3000") << "3000" << 0;
    QTest::newRow("limit not a number") << "fast" << 0;
}

void TestProtectionPages::velocityMotorSpeedBelowUserLimitReadsTheLimitBack()
{
    QFETCH(QString, cachedLimit);
    QFETCH(int, reads);
    ProtectionBench<VelocityLimitPageView> bench;
    QVERIFY(bench.startProtection());
    VelocityLimitPageView& page = *bench.page;
    page.modifyParameterValue(QStringLiteral("SpeedLimitValueParameter"), QStringLiteral("MSPEED"),
                              QStringLiteral("4000"));
    page.modifyParameterValue(QStringLiteral("SpeedLimitValueParameter"), QStringLiteral("VLIM"), cachedLimit);
    bench.registers->setRegister(1, 0x4202, 2900);
    DbgTest::goOnline();
    page.loadData();
    bench.registers->clearRequests();
    finishEdit(page.lineEditMotorMaxVelocity, QStringLiteral("3000"));
    QCOMPARE(bench.writtenAddresses(), QList<int>{0x4200});
    QCOMPARE(readsOf(*bench.registers, 0x4202), reads);
    if (reads)
        QCOMPARE(page.lineEditUserVelocityLimit->text(), QStringLiteral("2900"));
}

void TestProtectionPages::velocityUserLimitWriteFiresDriveConfig()
{
    QAction driveConfig;
    QSingleton<MenuActionManager>::getInstance()->insertAction(MenuActionManager::DriveConfig, &driveConfig);
    QSignalSpy fired(&driveConfig, &QAction::triggered);
    ProtectionBench<VelocityLimitPageView> bench;
    QVERIFY(bench.startProtection());
    VelocityLimitPageView& page = *bench.page;

    finishEdit(page.lineEditUserVelocityLimit, QStringLiteral("2500")); // offline: cache only
    QCOMPARE(fired.count(), 0);
    QCOMPARE(page.getParameterValue(QStringLiteral("SpeedLimitValueParameter"), QStringLiteral("VLIM")),
             QStringLiteral("2500"));

    DbgTest::goOnline();
    bench.registers->clearRequests();
    finishEdit(page.lineEditUserVelocityLimit, QStringLiteral("2500")); // unchanged
    QCOMPARE(bench.writes(), 0);
    QCOMPARE(fired.count(), 0);
    finishEdit(page.lineEditUserVelocityLimit, QStringLiteral("2400"));
    QCOMPARE(bench.writtenAddresses(), QList<int>{0x4202});
    QCOMPARE(fired.count(), 1);
    QSingleton<MenuActionManager>::getInstance()->insertAction(MenuActionManager::DriveConfig, nullptr);
}

void TestProtectionPages::velocityUploadReadsFourAndGoingOnlineFive()
{
    ProtectionBench<VelocityLimitPageView> bench;
    QVERIFY(bench.startProtection());
    VelocityLimitPageView& page = *bench.page;
    DbgTest::goOnline();
    bench.registers->clearRequests();
    page.onlineState();
    QCOMPARE(requestsOf(*bench.registers, 3).size(), 5);
    bench.registers->clearRequests();
    QVERIFY(page.uploadStepData(true, false));
    QCOMPARE(requestsOf(*bench.registers, 3).size(), 4);
    QCOMPARE(readsOf(*bench.registers, 0x4201), 0);
}

void TestProtectionPages::velocityPollsMaxVelocityOnlyWhileShown()
{
    ProtectionBench<VelocityLimitPageView> bench;
    QVERIFY(bench.startProtection());
    VelocityLimitPageView& page = *bench.page;
    page.show();
    page.onEnterStep(); // offline: no polling
    QVERIFY(!page.maxVelocityReader()->isPolling());
    DbgTest::goOnline();
    bench.registers->setRegister(1, 0x4201, 4321);
    page.onEnterStep();
    QVERIFY(page.maxVelocityReader()->isPolling());
    quietPeriod(200); // the first round waits one interval
    QCOMPARE(readsOf(*bench.registers, 0x4201), 0);
    QTRY_COMPARE_WITH_TIMEOUT(page.lineEditMaxVelocity->text(), QStringLiteral("4321"), 10000);
    page.onLeaveStep();
    QVERIFY(!page.maxVelocityReader()->isPolling());
    page.onEnterStep();
    page.offlineState();
    QVERIFY(!page.maxVelocityReader()->isPolling());
}

void TestProtectionPages::velocityDownloadSendsTheLimitReadBack()
{
    ProtectionBench<VelocityLimitPageView> bench;
    QVERIFY(bench.startProtection());
    VelocityLimitPageView& page = *bench.page;
    bench.registers->setRegister(1, 0x4202, 2800);
    DbgTest::goOnline();
    bench.registers->clearRequests();
    page.lineEditMotorMaxVelocity->setText(QStringLiteral("3000"));
    page.lineEditUserVelocityLimit->setText(QStringLiteral("3500"));
    QVERIFY(page.downloadStepData());
    QCOMPARE(bench.writtenAddresses(), (QList<int>{0x4200, 0x4202, 0x4203, 0x4204}));
    QCOMPARE(readsOf(*bench.registers, 0x4202), 1);
    QCOMPARE(page.getParameterValue(QStringLiteral("SpeedLimitValueParameter"), QStringLiteral("VLIM")),
             QStringLiteral("2800"));
    QCOMPARE(page.lineEditUserVelocityLimit->text(), QStringLiteral("2800"));
}

void TestProtectionPages::mainCircuitTemperatureText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("three fields") << "Control: 35.1 Power: 42.0 IGBT: 40.2" << "42.0";
    QTest::newRow("lower case, unit bracket") << "power : 38.5[deg]" << "38.5";
    QTest::newRow("name inside another") << "MaxPower: 50 Power: 41" << "41";
    QTest::newRow("first of two") << "Power: 40 Power: 41" << "40";
    QTest::newRow("null") << "Power: null" << "";
    QTest::newRow("not a number") << "Power: abc" << "";
    QTest::newRow("plain number") << " 41.5 " << "41.5";
    QTest::newRow("empty") << "" << "";
}

void TestProtectionPages::mainCircuitTemperatureText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(MainCircuitPageView::parseDriveTempDisplay(text), shown);
    // The field name is taken literally, not as a pattern.
    QCOMPARE(MainCircuitPageView::parseDriveTempFieldValue(QStringLiteral("P.wer: 5"), QStringLiteral("P.wer")),
             QStringLiteral("5"));
    QCOMPARE(MainCircuitPageView::parseDriveTempFieldValue(QStringLiteral("Power: 5"), QStringLiteral("P.wer")),
             QString());
}

void TestProtectionPages::mainCircuitRecoveryRadios_data()
{
    QTest::addColumn<QString>("cached");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("1 with blanks") << " 1 " << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("empty") << "" << false;
}

void TestProtectionPages::mainCircuitRecoveryRadios()
{
    QFETCH(QString, cached);
    QFETCH(bool, automatic);
    ProtectionBench<MainCircuitPageView> bench;
    QVERIFY(bench.startProtection());
    MainCircuitPageView& page = *bench.page;
    page.modifyParameterValue(QStringLiteral("MainCircuitValueParameter"), QStringLiteral("UVRECOVER"), cached);
    page.modifyParameterValue(QStringLiteral("MainCircuitValueParameter"), QStringLiteral("DRIVETEMP"),
                              QStringLiteral("Control: 35.1 Power: 42.0 IGBT: 40.2"));
    page.loadData();
    QCOMPARE(page.radioButtonUvRecoverAuto->isChecked(), automatic);
    QCOMPARE(page.radioButtonUvRecoverReEnable->isChecked(), !automatic);
    QCOMPARE(page.lineEdit(QStringLiteral("DRIVETEMP"))->text(), QStringLiteral("42.0"));
}

void TestProtectionPages::mainCircuitDownloadChecksBothRanges()
{
    ProtectionBench<MainCircuitPageView> bench;
    QVERIFY(bench.startProtection());
    MainCircuitPageView& page = *bench.page;
    DbgTest::goOnline();
    bench.registers->clearRequests();
    page.lineEdit(QStringLiteral("UVTIME"))->setText(QStringLiteral("2000"));
    page.lineEdit(QStringLiteral("UVTHRESH"))->setText(QStringLiteral("50"));
    MessageBoxAnswerer boxes;
    QVERIFY(!page.downloadStepData());
    QCOMPARE(boxes.titles, QStringList{"Warning"});
    QCOMPARE(boxes.texts.value(0), QStringLiteral("Value range:\nUndervoltage alarm time: [0~1000]\n"
                                                  "Undervoltage detection value: [100~400]"));
    QCOMPARE(bench.writes(), 0);
    QCOMPARE(page.lineEdit(QStringLiteral("UVTIME"))->text(), QStringLiteral("100"));
}

void TestProtectionPages::mainCircuitDownloadWritesTheSettings()
{
    ProtectionBench<MainCircuitPageView> bench;
    QVERIFY(bench.startProtection());
    MainCircuitPageView& page = *bench.page;
    DbgTest::goOnline();
    bench.registers->clearRequests();
    page.lineEdit(QStringLiteral("UVTIME"))->setText(QStringLiteral("300"));
    page.comboBoxUvMode->setCurrentIndex(page.comboBoxUvMode->findData(QStringLiteral("1")));
    page.radioButtonUvRecoverAuto->setChecked(true);
    QVERIFY(page.downloadStepData());
    QCOMPARE(bench.writtenAddresses(), (QList<int>{0x4306, 0x4307, 0x4308, 0x4309}));
    QCOMPARE(bench.registers->registerValue(1, 0x4306), uint16_t(300));
    QCOMPARE(bench.registers->registerValue(1, 0x4307), uint16_t(1));
    QCOMPARE(bench.registers->registerValue(1, 0x4308), uint16_t(1));
}

void TestProtectionPages::mainCircuitPollsTheLiveValuesWhileShown()
{
    ProtectionBench<MainCircuitPageView> bench;
    QVERIFY(bench.startProtection());
    MainCircuitPageView& page = *bench.page;
    page.show();
    page.onEnterStep();
    QVERIFY(!page.realtimeReader()->isPolling());
    DbgTest::goOnline();
    bench.registers->setRegister(1, 0x4303, 320);
    bench.registers->setRegister(1, 0x4302, 45);
    page.onEnterStep();
    QVERIFY(page.realtimeReader()->isPolling());
    QTRY_COMPARE_WITH_TIMEOUT(page.lineEdit(QStringLiteral("VBUS"))->text(), QStringLiteral("320"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(page.lineEdit(QStringLiteral("DRIVETEMP"))->text(), QStringLiteral("45"), 10000);
    // Settings are never polled.
    for (int address : {0x4306, 0x4307, 0x4308, 0x4309})
        QCOMPARE(readsOf(*bench.registers, address), 0);
    page.onLeaveStep();
    QVERIFY(!page.realtimeReader()->isPolling());
}

void TestProtectionPages::powerStageModuleFillsItsPagesAndUploadsTheShownOne()
{
    ProtectionBench<PhaseLossPageView> bench; // the page is not used; the bench binds the drive
    QVERIFY(bench.startProtection());
    bench.registers->setRegister(1, 0x4303, 333);
    bench.registers->setRegister(1, 0x4100, 0);
    DeviceFunctionModuleRegistry::instance(); // registers the steps
    PowerStageFunctionView view(bench.device, bench.hw);
    view.loadData();
    const auto pages = view.stepContainer()->stepPages();
    QCOMPARE(pages.size(), 2);
    auto* main = dynamic_cast<MainCircuitPageView*>(pages.at(0));
    auto* phase = dynamic_cast<PhaseLossPageView*>(pages.at(1));
    QVERIFY(main && phase);

    // Going online: every page reads its values once, silently, from the
    // drive's own station.
    MessageBoxAnswerer boxes;
    DbgTest::goOnline();
    view.onlineState();
    for (const auto& request : bench.registers->requests())
        QCOMPARE(int(request.unit), 1);
    QCOMPARE(main->lineEdit(QStringLiteral("VBUS"))->text(), QStringLiteral("333"));
    QCOMPARE(phase->comboBoxLineLossType->currentData().toString(), QStringLiteral("0"));

    // Upload reads the four settings of the page shown, nothing else.
    bench.registers->clearRequests();
    QVERIFY(view.upload());
    QCOMPARE(requestsOf(*bench.registers, 3).size(), 4);
    for (int address : {0x4100, 0x4101, 0x4102, 0x4303})
        QCOMPARE(readsOf(*bench.registers, address), 0);
    QCOMPARE(boxes.count(), 0);
}

void TestProtectionPages::mainCircuitOnATextDriveShowsThePowerBoardField()
{
    ProtectionBench<MainCircuitPageView> bench;
    QVERIFY(bench.startProtection("VT-PROTECT-SERVO-LC", TarselMonitor::DeviceBase::MODBUS_ASCII));
    MainCircuitPageView& page = *bench.page;
    auto temperature = std::make_shared<QByteArray>("Control: 35.1 Power: 42.0 IGBT: 40.2");
    bench.sim.device().setTextCommand("DRIVETEMP", [temperature](const QByteArray&) { return *temperature; });
    auto bus = std::make_shared<std::atomic<int>>(320);
    bench.sim.device().setTextCommand("VBUS", [bus](const QByteArray&) {
        return QByteArray::number(bus->load()) + " [V]";
    });
    page.show();
    DbgTest::goOnline();
    page.onEnterStep();
    QVERIFY(page.realtimeReader()->isPolling());
    QTRY_COMPARE_WITH_TIMEOUT(page.lineEdit(QStringLiteral("DRIVETEMP"))->text(), QStringLiteral("42.0"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(page.lineEdit(QStringLiteral("VBUS"))->text(), QStringLiteral("320"), 10000);
    // Live values keep coming while the step is shown.
    *bus = 335;
    QTRY_COMPARE_WITH_TIMEOUT(page.lineEdit(QStringLiteral("VBUS"))->text(), QStringLiteral("335"), 10000);
    page.onLeaveStep();
}

QTEST_MAIN(TestProtectionPages)
#include "tst_protectionpages.moc"
