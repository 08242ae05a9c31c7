// The first-generation fault page and its base against the simulated
// drive: the fault code poll over Modbus TCP and RTU, the current-fault
// table with its diagnostic package blocks, fault state and tips window,
// the reset, the fault history, and the page's entry from the project tree.

#include "baseparametertableview.h"
#include "faulttestsupport.h"

#include "basefaultmanagementfunctionview.h"
#include "boxwatcher.h"
#include "commcontroller.h"
#include "connector.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "devicelistmanager.h"
#include "faultdictionarymanager.h"
#include "faultinfotipsdialog.h"
#include "faultmanagementfunctionviewform.h"
#include "globalsignalmanager.h"
#include "log/log.h"
#include "logtext.h"
#include "qsingleton.h"
#include "quietperiod.h"
#include "slotstructure.h"
#include "uploadpackagemanager.h"
#include "zelconfig.h"

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMutex>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace ZELStudio;
using namespace FaultTest;
using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;
using DeviceSim::Transport;
using DeviceSim::UdapFrame;
using DeviceSim::UdapReply;

namespace {

constexpr int kWait = 5000;

QSignalSpy* stateSpy()
{
    return new QSignalSpy(QSingleton<DebugManager>::getInstance()->getDebugModule(),
                          &ZELDebugger::DebugModule::getFaultStateAck);
}

int lastState(const QSignalSpy& spy)
{
    return spy.isEmpty() ? -1 : int(spy.last().at(0).value<uchar>());
}

int blocks(const QString& text)
{
    return text.count(QRegularExpression(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]$"),
                                         QRegularExpression::MultilineOption));
}

// The drive's history: records answered one per request.
struct History {
    QList<QByteArray> records;
    int shortAt = -1;                        // the record whose reply is cut
    int breakAt = -1;                        // the record during which the user interrupts
    ZELStudio::BaseFaultManagementFunctionView* page = nullptr;
    QList<QByteArray> requests;
};

// n plain records numbered 0x100 on, stopped at 1 s.
std::shared_ptr<History> plainHistory(int n)
{
    auto history = std::make_shared<History>();
    for (int i = 0; i < n; ++i)
        history->records << faultRecord(quint16(0x100 + i), 10, 0, 0, 0, 0, 0, 0, 0, 0.0f);
    return history;
}

void installHistory(DeviceSim::SimDevice& device, std::shared_ptr<History> history)
{
    device.setUdapHandler(0x40, 0x2E, [history](const UdapFrame& request, Transport) {
        history->requests << request.payload;
        UdapReply reply;
        reply.payload = QByteArray(1, '\x2E');
        const int n = history->records.size();
        reply.payload.append(char(n & 0xFF)).append(char(n >> 8));
        return reply;
    });
    device.setUdapHandler(0x40, 0x2F, [history](const UdapFrame& request, Transport) {
        history->requests << request.payload;
        const int first = uchar(request.payload.at(1)) | (uchar(request.payload.at(2)) << 8);
        UdapReply reply;
        reply.payload = QByteArray(1, '\x2F');
        reply.payload.append(request.payload.mid(1, 2)).append('\x01').append('\0');
        if (first < history->records.size())
            reply.payload.append(history->records.at(first));
        if (first == history->shortAt)
            reply.payload.chop(3);
        if (first == history->breakAt && history->page)
            QMetaObject::invokeMethod(history->page, "onBreakProcess", Qt::BlockingQueuedConnection);
        return reply;
    });
}

} // namespace

class TestFaultManagementPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("faultmanagementpage");

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pollAddressesTheDrive_data();
    void pollAddressesTheDrive();
    void pollWithoutCodeMembers_data();
    void pollWithoutCodeMembers();
    void nonHexAddressIsNotPolled();
    void textDriveGetsTextLines();
    void newSameAndClearedFaults();
    void warningOnlyGivesStateTwo();
    void malformedRepliesAreRefused_data();
    void malformedRepliesAreRefused();
    void tickSkipsWhileReadsArePending();
    void pageDeletedDuringHistoryRead();
    void resetRefusalsAndWrite();
    void tipsWindowDetailsAndClearCommand();
    void offlineAndDeviceScan();
    void pageGoneTakesItsTipsWindow();
    void reasonPaging();

    void historyReadsAndFormats();
    void historyShortReplyKeepsEarlierRows();
    void historyInterruptKeepsWhatWasRead();
    void historyClearAndExport();
    void exportProposesTheModelsFile();
    void historyIsReadOnComingOnline();

    void entryPicksThePage_data();
    void entryPicksThePage();
    void pagesOfOneDeviceShareItsValues();
};

void TestFaultManagementPage::initTestCase()
{
    QVERIFY(m_logDir.isValid());
    ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0")));
    FaultDictionaryManager::setDictionaryRoot(QStringLiteral(VELMORA_TEST_DATA_DIR "/parameter"));
    installPackageSource();
    // Device names repeat from run to run: start from an empty package.
    QDir(QSingleton<UploadPackageManager>::getInstance()->getRootPath()).removeRecursively();
}

void TestFaultManagementPage::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestFaultManagementPage::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    ZELLogger::shutdownLogger();
}

void TestFaultManagementPage::pollAddressesTheDrive_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("unit");
    QTest::newRow("Modbus TCP, axis 3") << false << 3;
    QTest::newRow("Modbus RTU, station 7") << true << 7;
}

void TestFaultManagementPage::pollAddressesTheDrive()
{
    QFETCH(bool, serial);
    QFETCH(int, unit);
    Bench bench;
    QVERIFY(serial ? bench.overSerial(loadM1(), uint8_t(unit)) : bench.overTcp(loadM1(), quint8(unit)));
    // Going online polls at once; the warning is read before the fault.
    QTRY_VERIFY_WITH_TIMEOUT(bench.reads().size() >= 4, kWait);
    const auto reads = bench.reads();
    QCOMPARE(reads.at(0).data, Bench::readOf(0x1F01));
    QCOMPARE(reads.at(1).data, Bench::readOf(0x1F00));
    QCOMPARE(reads.at(2).data, Bench::readOf(0x1F01));
    QCOMPARE(reads.at(3).data, Bench::readOf(0x1F00));
    for (const auto& read : reads)
        QCOMPARE(int(read.unit), unit);
    // The ticks come 500 ms apart.
    QVERIFY(reads.at(2).atMs - reads.at(0).atMs >= 400);
}

void TestFaultManagementPage::pollWithoutCodeMembers_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<int>("perTick");
    QTest::newRow("only the warning") << QStringList{"\"FaultCode\""} << 1;
    QTest::newRow("neither") << QStringList{"\"FaultCode\"", "\"WarningCode\""} << 0;
}

void TestFaultManagementPage::pollWithoutCodeMembers()
{
    QFETCH(QStringList, dropped);
    QFETCH(int, perTick);
    QList<QPair<QString, QString>> renames;
    for (const QString& member : dropped)
        renames.append({member, QStringLiteral("\"Other") + member.mid(1)});
    Bench bench;
    QVERIFY(bench.overTcp(loadM1(QStringLiteral("M1"), renames)));
    if (perTick == 0) {
        QTRY_VERIFY_WITH_TIMEOUT(!bench.page->isQueryRunning(), kWait);
        quietPeriod(700);
        QCOMPARE(bench.reads().size(), 0);
        QVERIFY(!bench.page->isQueryRunning());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(bench.reads().size() >= 2, kWait);
    for (const auto& read : bench.reads())
        QCOMPARE(read.data, Bench::readOf(0x1F01));
}

void TestFaultManagementPage::nonHexAddressIsNotPolled()
{
    Bench bench;
    QVERIFY(bench.overTcp(loadM1(QStringLiteral("M1"), {{"Modbus=\"1F00\"", "Modbus=\"XYZ\""}})));
    QTRY_VERIFY_WITH_TIMEOUT(bench.reads().size() >= 2, kWait);
    for (const auto& read : bench.reads())
        QCOMPARE(read.data, Bench::readOf(0x1F01));
    QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("XYZ")), kWait);
}

void TestFaultManagementPage::textDriveGetsTextLines()
{
    // A text drive on a Modbus TCP link: text command lines, never a
    // register read carrying ASCII.
    Bench bench;
    auto lines = std::make_shared<QList<QByteArray>>();
    auto mutex = std::make_shared<QMutex>();
    for (const QByteArray& word : {QByteArray("WRN"), QByteArray("FLT")}) {
        bench.sim.device().setTextCommand(word, [lines, mutex](const QByteArray& line) {
            QMutexLocker locker(mutex.get());
            lines->append(line);
            return QByteArray("0");
        });
    }
    const auto snapshot = [lines, mutex]() {
        QMutexLocker locker(mutex.get());
        return *lines;
    };
    QVERIFY(bench.overTcp(loadM1(QStringLiteral("M1-LC"))));
    QTRY_VERIFY_WITH_TIMEOUT(snapshot().size() >= 2, kWait);
    QVERIFY(snapshot().at(0).startsWith("WRN"));
    QVERIFY(snapshot().at(1).startsWith("FLT"));
    QCOMPARE(bench.reads().size(), 0);
}

void TestFaultManagementPage::newSameAndClearedFaults()
{
    Bench bench;
    std::unique_ptr<QSignalSpy> states(stateSpy());
    QVERIFY(bench.overTcp(loadM1()));
    auto* ui = bench.page->form();
    // No fault: the table stays empty, state 0, nothing written, no tips.
    QTRY_VERIFY_WITH_TIMEOUT(states->size() >= 1, kWait);
    QCOMPARE(lastState(*states), 0);
    QCOMPARE(bench.page->faultModel()->rowCount(), 0);
    QVERIFY(!bench.page->faultTipsDialog() || bench.page->faultTipsDialog()->isHidden());
    QCOMPARE(blocks(packageText(bench.device, UploadPackageManager::FaultList)), 0);

    // A new fault while the warning register reads 0.
    bench.registers->setRegister(0, 0x1F00, 7936);
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->faultModel()->rowCount(), 1, kWait);
    QCOMPARE(bench.page->faultModel()->item(0, 0)->text(), QStringLiteral("0x1F00"));
    QCOMPARE(bench.page->faultModel()->item(0, 1)->text(), QStringLiteral("Overcurrent"));
    QCOMPARE(bench.page->faultModel()->item(0, 3)->text(), QStringLiteral("Fault"));
    QVERIFY(ui->tableViewFaultDiag->currentIndex().isValid());
    QCOMPARE(ui->labelPage->text(), QStringLiteral("1/3"));
    QCOMPARE(lastState(*states), 1);
    QVERIFY(bench.page->faultTipsDialog() && bench.page->faultTipsDialog()->isVisible());
    const QString text = packageText(bench.device, UploadPackageManager::FaultList);
    QCOMPARE(blocks(text), 1);
    QVERIFY(text.contains(QStringLiteral("\n[0x1F00] [Overcurrent] \n \n")));

    // The same fault over many ticks: the user's page stays, nothing more
    // written, the state stays 1 (no flipping through 0).
    ui->pushButtonNextPage->click();
    QCOMPARE(ui->labelPage->text(), QStringLiteral("2/3"));
    const int before = states->size();
    QTRY_VERIFY_WITH_TIMEOUT(states->size() >= before + 4, kWait);
    for (int i = before; i < states->size(); ++i)
        QCOMPARE(int(states->at(i).at(0).value<uchar>()), 1);
    QCOMPARE(ui->labelPage->text(), QStringLiteral("2/3"));
    QCOMPARE(blocks(packageText(bench.device, UploadPackageManager::FaultList)), 1);

    // Cleared: empty table, state 0, tips hidden, nothing written.
    bench.registers->setRegister(0, 0x1F00, 0);
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->faultModel()->rowCount(), 0, kWait);
    QCOMPARE(lastState(*states), 0);
    QVERIFY(bench.page->faultTipsDialog()->isHidden());
    QCOMPARE(blocks(packageText(bench.device, UploadPackageManager::FaultList)), 1);
}

void TestFaultManagementPage::warningOnlyGivesStateTwo()
{
    Bench bench;
    std::unique_ptr<QSignalSpy> states(stateSpy());
    bench.registers->setRegister(0, 0x1F01, 0x1F01);
    QVERIFY(bench.overTcp(loadM1()));
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->faultModel()->rowCount(), 1, kWait);
    QCOMPARE(bench.page->faultModel()->item(0, 3)->text(), QStringLiteral("Warning"));
    QCOMPARE(lastState(*states), 2);
    // A fault beside the warning wins.
    bench.registers->setRegister(0, 0x1F00, 0x2000);
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->faultModel()->item(0, 0)->text(), QStringLiteral("0x2000"), kWait);
    QCOMPARE(lastState(*states), 1);
}

void TestFaultManagementPage::malformedRepliesAreRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("log");
    // The link itself refuses a reply longer than the one register asked
    // for; the page sees the failure and keeps its table.
    QTest::newRow("ten register bytes") << QByteArray("\x0A\x00\x00\x00\x00\x00\x00\x00\x00\x1F\x00", 11)
                                        << QStringLiteral("modbus异步读取失败，错误码[5]，功能码[0]");
    QTest::newRow("count mismatch") << QByteArray("\x04\x1F\x00", 3)
                                    << QStringLiteral("modbus异步读取失败，错误码[5]，功能码[0]");
}

void TestFaultManagementPage::malformedRepliesAreRefused()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, log);
    Bench bench;
    bench.registers->setInterceptor([data](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (request.function == 3 && request.data.startsWith(QByteArray("\x1F\x00", 2))) {
            ModbusReply reply;
            reply.function = 3;
            reply.data = data;
            return reply;
        }
        return std::nullopt;
    });
    std::unique_ptr<QSignalSpy> states(stateSpy());
    QVERIFY(bench.overTcp(loadM1()));
    QTRY_VERIFY_WITH_TIMEOUT(bench.reads().size() >= 6, kWait);
    QVERIFY(VelmoraTest::logText(m_logDir.path()).contains(log));
    QCOMPARE(bench.page->faultModel()->rowCount(), 0);
    QVERIFY(states->isEmpty());   // a cycle that could not be read is not judged
}

void TestFaultManagementPage::tickSkipsWhileReadsArePending()
{
    Bench bench;
    QVERIFY(bench.overTcp(loadM1()));
    QTRY_VERIFY_WITH_TIMEOUT(bench.reads().size() >= 2, kWait);
    // Hold the timer (a device scan) and let the last cycle's two replies in.
    emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(true);
    QTRY_VERIFY_WITH_TIMEOUT(bench.reads().size() % 2 == 0, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!bench.page->pollPending(), kWait);
    const int before = bench.reads().size();
    // Five ticks before any reply can come back (replies reach the page
    // through the event loop): only the first one queues its two reads.
    for (int i = 0; i < 5; ++i)
        QVERIFY(QMetaObject::invokeMethod(bench.page.get(), "timerQueryLastFaultInfo"));
    emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(true);
    // Every read sent has had its reply: the count is final.
    QTRY_VERIFY_WITH_TIMEOUT(!bench.page->pollPending(), kWait);
    QCOMPARE(bench.reads().size(), before + 2);
    // Answered, the next tick reads again.
    QVERIFY(QMetaObject::invokeMethod(bench.page.get(), "timerQueryLastFaultInfo"));
    emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(true);
    QTRY_COMPARE_WITH_TIMEOUT(bench.reads().size(), before + 4, kWait);
}

void TestFaultManagementPage::pageDeletedDuringHistoryRead()
{
    Bench bench;
    auto history = plainHistory(8);
    installHistory(bench.sim.device(), history);
    QVERIFY(bench.overTcp(loadM1()));
    bench.sim.device().setReplyDelay(150);
    QPointer<FaultManagementFunctionView> page(bench.page.get());
    QTimer::singleShot(0, page, [page]() { page->form()->btnFaultHistoryUpdate->click(); });
    QTimer::singleShot(500, [&bench]() { bench.page.reset(); });
    QTRY_VERIFY_WITH_TIMEOUT(page.isNull(), kWait);
    const int requests = history->requests.size();
    QVERIFY(requests < 9);
    quietPeriod(400);
    QCOMPARE(history->requests.size(), requests);
}

void TestFaultManagementPage::resetRefusalsAndWrite()
{
    Bench bench;
    BoxWatcher boxes;
    QVERIFY(bench.overTcp(loadM1()));
    // Servo running.
    bench.registers->setRegister(0, 0x1000, 2);
    bench.page->form()->btnFaultDiagReset->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kWait);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("The servo is in a running and cannot be operated"));
    QVERIFY(DriveTest::requestsOf(*bench.registers, 6).isEmpty());

    // A fault that cannot be reset.
    bench.registers->setRegister(0, 0x1000, 1);
    bench.registers->setRegister(0, 0x1F00, 0x2000);
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->faultModel()->rowCount(), 1, kWait);
    QCOMPARE(bench.page->faultModel()->item(0, 2)->text(), QStringLiteral("No"));
    bench.page->form()->btnFaultDiagReset->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, kWait);
    QCOMPARE(boxes.boxes.at(1).text, QStringLiteral("There is a non resettable fault present"));
    QVERIFY(DriveTest::requestsOf(*bench.registers, 6).isEmpty());

    // A resettable one: the reset command is written.
    bench.registers->setRegister(0, 0x1F00, 0x1F00);
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->faultModel()->item(0, 2)->text(), QStringLiteral("Yes"), kWait);
    bench.page->form()->btnFaultDiagReset->click();
    QTRY_COMPARE_WITH_TIMEOUT(bench.registers->registerValue(0, 0x2100), uint16_t(1), kWait);
    QVERIFY(!bench.page->form()->btnFaultDiagReset->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(bench.page->form()->btnFaultDiagReset->isEnabled(), kWait);
    QCOMPARE(boxes.boxes.size(), 2);
}

void TestFaultManagementPage::tipsWindowDetailsAndClearCommand()
{
    Bench bench;
    bench.registers->setRegister(0, 0x1F00, 0x1F00);
    QVERIFY(bench.overTcp(loadM1()));
    QTRY_VERIFY_WITH_TIMEOUT(bench.page->faultTipsDialog() && bench.page->faultTipsDialog()->isVisible(), kWait);
    QCOMPARE(bench.page->faultTipsDialog()->model()->item(0, 1)->text(), QStringLiteral("Overcurrent"));

    QSignalSpy jumps(QSingleton<GlobalSignalManager>::getInstance(), &GlobalSignalManager::jumpToPageSignal);
    QMetaObject::invokeMethod(bench.page->faultTipsDialog(), "on_pushButton_2_clicked");
    QCOMPARE(jumps.size(), 1);
    QCOMPARE(jumps.at(0).at(0).toString(), bench.device);
    QCOMPARE(jumps.at(0).at(1).toInt(), 89);
    QVERIFY(bench.page->faultTipsDialog()->isHidden());

    // The main window's fault-clear command: another device's name does
    // nothing, this one's in other letter case resets.
    emit QSingleton<GlobalSignalManager>::getInstance()->clearFaultSignal(QStringLiteral("another"));
    quietPeriod(300);
    QVERIFY(DriveTest::requestsOf(*bench.registers, 6).isEmpty());
    emit QSingleton<GlobalSignalManager>::getInstance()->clearFaultSignal(bench.device.toUpper());
    QTRY_COMPARE_WITH_TIMEOUT(bench.registers->registerValue(0, 0x2100), uint16_t(1), kWait);
}

void TestFaultManagementPage::offlineAndDeviceScan()
{
    Bench bench;
    bench.registers->setRegister(0, 0x1F00, 0x1F00);
    QVERIFY(bench.overTcp(loadM1()));
    QTRY_VERIFY_WITH_TIMEOUT(bench.page->faultTipsDialog() && bench.page->faultTipsDialog()->isVisible(), kWait);

    // A device scan pauses the poll and its end resumes it.
    emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(true);
    QVERIFY(!bench.page->isQueryRunning());
    emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(false);
    QVERIFY(bench.page->isQueryRunning());

    DbgTest::goOffline();
    QVERIFY(!bench.page->isQueryRunning());
    QVERIFY(bench.page->faultTipsDialog()->isHidden());
    QVERIFY(!bench.page->form()->btnFaultDiagReset->isEnabled());
    QVERIFY(!bench.page->form()->btnFaultHistoryUpdate->isEnabled());
    QVERIFY(!bench.page->form()->btnFaultHistoryClear->isEnabled());
    QCOMPARE(bench.page->faultModel()->rowCount(), 1);   // the table keeps its content
    QVERIFY(!bench.page->refreshPending());

    DbgTest::goOnline();
    QVERIFY(bench.page->refreshPending());
    QVERIFY(bench.page->form()->btnFaultDiagReset->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(bench.page->faultTipsDialog()->isVisible(), kWait);
}

void TestFaultManagementPage::pageGoneTakesItsTipsWindow()
{
    Bench bench;
    bench.registers->setRegister(0, 0x1F00, 0x1F00);
    QVERIFY(bench.overTcp(loadM1()));
    QTRY_VERIFY_WITH_TIMEOUT(bench.page->faultTipsDialog() && bench.page->faultTipsDialog()->isVisible(), kWait);
    QPointer<FaultInfoTipsDialog> tips = bench.page->faultTipsDialog();
    bench.page.reset();
    QVERIFY(tips.isNull());
}

void TestFaultManagementPage::reasonPaging()
{
    Bench bench;
    bench.registers->setRegister(0, 0x1F00, 0x4321);   // not in the dictionary
    QVERIFY(bench.overTcp(loadM1()));
    auto* ui = bench.page->form();
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->faultModel()->rowCount(), 1, kWait);
    QCOMPARE(bench.page->faultModel()->item(0, 0)->text(), QStringLiteral("0x4321"));
    QCOMPARE(bench.page->faultModel()->item(0, 3)->text(), QStringLiteral("unknown"));
    QCOMPARE(ui->labelPage->text(), QStringLiteral("0/0"));
    ui->pushButtonNextPage->click();
    QCOMPARE(ui->labelPage->text(), QStringLiteral("0/0"));

    bench.registers->setRegister(0, 0x1F00, 0x1F00);
    QTRY_COMPARE_WITH_TIMEOUT(ui->labelPage->text(), QStringLiteral("1/3"), kWait);
    ui->pushButtonPrePage->click();
    QCOMPARE(ui->labelPage->text(), QStringLiteral("1/3"));
    for (int i = 0; i < 3; ++i)
        ui->pushButtonNextPage->click();
    QCOMPARE(ui->labelPage->text(), QStringLiteral("3/3"));
    QCOMPARE(ui->plainTextEditConfirmMethod->toPlainText(), QStringLiteral("Swap the drive"));
}

void TestFaultManagementPage::historyReadsAndFormats()
{
    Bench bench;
    auto history = std::make_shared<History>();
    history->records << faultRecord(0x1F00, 125, 35, -12, 7, 540, 0xA1, 0x3, 0xBEEF, 1500.0f)
                     << faultRecord(0x4321, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f);
    installHistory(bench.sim.device(), history);
    QVERIFY(bench.overTcp(loadM1()));
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->faultModel()->rowCount(), 0, kWait);

    bench.page->form()->btnFaultHistoryUpdate->click();
    auto* model = bench.page->historyModel();
    QCOMPARE(model->rowCount(), 2);
    const QStringList expected = {"1",     "0x1F00", "Overcurrent", "12.5s",  "1500.0rpm", "0.35A",
                                  "-0.12A", "0.07A", "540V",        "0x00A1", "0x0003",    "0xBEEF"};
    for (int column = 0; column < expected.size(); ++column)
        QCOMPARE(model->item(0, column)->text(), expected.at(column));
    QCOMPARE(model->item(1, 1)->text(), QStringLiteral("0x4321"));
    QCOMPARE(history->requests.at(0), QByteArray("\x2E", 1));
    QCOMPARE(history->requests.at(1), QByteArray("\x2F\x00\x00\x01\x00", 5));
    QCOMPARE(history->requests.at(2), QByteArray("\x2F\x01\x00\x01\x00", 5));
    const QString diagnosis = packageText(bench.device, UploadPackageManager::DiagnosisInfo);
    QVERIFY(diagnosis.contains(QStringLiteral(
        "[0x1F00] [Overcurrent] [12.5s] [1500.0rpm] [0.35A] [-0.12A] [0.07A] [540V] [0x00A1] [0x0003] [0xBEEF] \n")));

    // A drive with no history empties the table and writes nothing more.
    history->records.clear();
    bench.page->form()->btnFaultHistoryUpdate->setEnabled(true);
    bench.page->form()->btnFaultHistoryUpdate->click();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(blocks(packageText(bench.device, UploadPackageManager::DiagnosisInfo)), 1);
}

void TestFaultManagementPage::historyShortReplyKeepsEarlierRows()
{
    Bench bench;
    auto history = plainHistory(4);
    history->shortAt = 2;
    installHistory(bench.sim.device(), history);
    QVERIFY(bench.overTcp(loadM1()));
    QSignalSpy tips(bench.page.get(), &BaseFaultManagementFunctionView::showTimerMessageTipsSignal);
    bench.page->form()->btnFaultHistoryUpdate->click();
    QCOMPARE(bench.page->historyModel()->rowCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(tips.size(), 1, kWait);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Operator failed"));
    QTRY_VERIFY_WITH_TIMEOUT(
        VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("返回故障信息大小错误，编号[2]")), kWait);
}

void TestFaultManagementPage::historyInterruptKeepsWhatWasRead()
{
    Bench bench;
    auto history = plainHistory(6);
    history->breakAt = 2;
    installHistory(bench.sim.device(), history);
    QVERIFY(bench.overTcp(loadM1()));
    history->page = bench.page.get();
    QSignalSpy tips(bench.page.get(), &BaseFaultManagementFunctionView::showTimerMessageTipsSignal);
    bench.page->form()->btnFaultHistoryUpdate->click();
    // The record being read when the user interrupted is the last one.
    QCOMPARE(bench.page->historyModel()->rowCount(), 3);
    QCOMPARE(bench.page->historyModel()->item(2, 0)->text(), QStringLiteral("3"));
    const QString diagnosis = packageText(bench.device, UploadPackageManager::DiagnosisInfo);
    QCOMPARE(diagnosis.count(QRegularExpression(QStringLiteral("^\\[0x"), QRegularExpression::MultilineOption)), 3);
    quietPeriod(200);
    QVERIFY(tips.isEmpty());
}

void TestFaultManagementPage::historyClearAndExport()
{
    Bench bench;
    BoxWatcher boxes;
    auto history = std::make_shared<History>();
    history->records << faultRecord(0x1F00, 125, 35, 0, 0, 540, 0xA1, 0, 0, 1500.0f);
    installHistory(bench.sim.device(), history);
    QVERIFY(bench.overTcp(loadM1()));
    QSignalSpy tips(bench.page.get(), &BaseFaultManagementFunctionView::showTimerMessageTipsSignal);

    // Empty table: nothing to export.
    QMetaObject::invokeMethod(bench.page.get(), "on_btnFaultHistoryExport_clicked");
    QTRY_COMPARE_WITH_TIMEOUT(tips.size(), 1, kWait);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("No record"));

    bench.page->form()->btnFaultHistoryUpdate->click();
    QCOMPARE(bench.page->historyModel()->rowCount(), 1);
    bench.page->historyModel()->item(0, 2)->setText(QStringLiteral("Over, \"current\""));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("M1_Fault.csv"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content that must go\n");
    }
    QVERIFY(bench.page->writeData2CsvFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("Fault code,Fault name,Time stamp,Velocity,Current U,Current V,Current Q,"
                                         "DC voltage,Digital inputs,Digital outputs,Encoder status"));
    QCOMPARE(lines.at(1), QStringLiteral("0x1F00,\"Over, \"\"current\"\"\",12.5s,1500.0rpm,0.35A,0.00A,0.00A,540V,"
                                         "0x00A1,0x0000,0x0000"));
    QVERIFY(!bench.page->writeData2CsvFile(dir.filePath(QStringLiteral("missing/folder/x.csv"))));

    // Clear while the servo runs writes nothing.
    bench.registers->setRegister(0, 0x1000, 2);
    bench.page->form()->btnFaultHistoryClear->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kWait);
    QCOMPARE(boxes.boxes.at(0).text, QStringLiteral("The servo is in a running and cannot be operated"));
    QCOMPARE(bench.registers->registerValue(0, 0x2101), uint16_t(0));

    // A good clear writes the command and refreshes half a second later.
    bench.registers->setRegister(0, 0x1000, 1);
    const int requestsBefore = history->requests.size();
    history->records.clear();
    bench.page->form()->btnFaultHistoryClear->click();
    QCOMPARE(bench.registers->registerValue(0, 0x2101), uint16_t(1));
    QCOMPARE(history->requests.size(), requestsBefore);
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->historyModel()->rowCount(), 0, kWait);
    QVERIFY(history->requests.size() > requestsBefore);
    QTRY_VERIFY_WITH_TIMEOUT(bench.page->form()->btnFaultHistoryClear->isEnabled(), kWait);
}

void TestFaultManagementPage::exportProposesTheModelsFile()
{
    Bench bench;
    auto history = plainHistory(1);
    installHistory(bench.sim.device(), history);
    QVERIFY(bench.overTcp(loadM1()));
    bench.page->form()->btnFaultHistoryUpdate->click();
    QCOMPARE(bench.page->historyModel()->rowCount(), 1);
    // Read the save dialog's proposal and cancel it: nothing is exported.
    QString proposed;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&proposed]() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            proposed = dialog->selectedFiles().value(0);
            dialog->reject();
        }
    });
    poll.start(20);
    QSignalSpy tips(bench.page.get(), &BaseFaultManagementFunctionView::showTimerMessageTipsSignal);
    QMetaObject::invokeMethod(bench.page.get(), "on_btnFaultHistoryExport_clicked");
    QVERIFY2(proposed.endsWith(QStringLiteral("/M1_Fault.csv")), qPrintable(proposed));
    quietPeriod(100);
    QVERIFY(tips.isEmpty());
}

void TestFaultManagementPage::historyIsReadOnComingOnline()
{
    Bench bench;
    auto history = plainHistory(2);
    installHistory(bench.sim.device(), history);
    QVERIFY(bench.overTcp(loadM1()));
    DbgTest::goOffline();
    // Hidden: the read waits for the page to be shown.
    DbgTest::goOnline();
    quietPeriod(300);
    QVERIFY(history->requests.isEmpty());
    bench.page->show();
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->historyModel()->rowCount(), 2, kWait);
    QVERIFY(!bench.page->refreshPending());
    // Visible: at once.
    DbgTest::goOffline();
    history->records << faultRecord(0x1F00, 0, 0, 0, 0, 0, 0, 0, 0, 0.0f);
    DbgTest::goOnline();
    QTRY_COMPARE_WITH_TIMEOUT(bench.page->historyModel()->rowCount(), 3, kWait);
    bench.page->hide();
}

void TestFaultManagementPage::entryPicksThePage_data()
{
    QTest::addColumn<QString>("moduleType");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("explicitText");
    QTest::addColumn<bool>("page");
    QTest::addColumn<bool>("shown");
    QTest::newRow("version 0, TRUE") << "60018" << "0" << "TRUE" << true << true;
    QTest::newRow("version 0, false") << "60018" << "0" << "false" << true << false;
    QTest::newRow("leading zero") << "060018" << "0" << "true" << false << false;
    QTest::newRow("trailing blank") << "60018 " << "0" << "true" << false << false;
    QTest::newRow("version 2") << "60018" << "2" << "true" << false << false;
    QTest::newRow("no version") << "60018" << "" << "true" << false << false;
    QTest::newRow("other function") << "60007" << "0" << "true" << false << false;
}

void TestFaultManagementPage::entryPicksThePage()
{
    QFETCH(QString, moduleType);
    QFETCH(QString, version);
    QFETCH(QString, explicitText);
    QFETCH(bool, page);
    QFETCH(bool, shown);
    QVERIFY(QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(
        QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/M1/device.xml")));
    Bench bench;
    QVERIFY(bench.overTcp(loadM1()));
    auto connector = std::make_shared<Connector>();
    connector->moduleType = moduleType;
    connector->strexplicit = explicitText;
    connector->slotData->type = QStringLiteral("60001");
    connector->slotData->id = QStringLiteral("50");
    connector->slotData->version = version;
    connector->slotData->slotName = QStringLiteral("FaultNode");
    std::unique_ptr<BaseFaultManagementFunctionView> view(
        BaseFaultManagementFunctionView::getFaultManagementFunctionView(bench.device, bench.hw, connector, nullptr));
    QCOMPARE(bool(view), page);
    if (!view)
        return;
    QCOMPARE(view->isTreeNodeIsShow(), shown);
    QCOMPARE(view->getTreeNodeShowText(), QStringLiteral("Fault management"));
    QCOMPARE(view->objectName(), QStringLiteral("TarselFaultManagementView"));
    QVERIFY(view->isQueryRunning());   // loaded: online, polling
    QVERIFY(!BaseFaultManagementFunctionView::getFaultManagementFunctionView(bench.device, nullptr, connector,
                                                                            nullptr));
}

// The fault page and the parameter table of one project device work on the
// device's one description: what either writes, the other reads.
void TestFaultManagementPage::pagesOfOneDeviceShareItsValues()
{
    QVERIFY(QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(
        QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/M1/device.xml")));
    Bench bench;
    QVERIFY(bench.overTcp(loadM1()));
    const auto function = [](const char* moduleType) {
        auto connector = std::make_shared<Connector>();
        connector->moduleType = QLatin1String(moduleType);
        connector->strexplicit = QStringLiteral("true");
        connector->slotData->type = QStringLiteral("60001");
        connector->slotData->id = QStringLiteral("50");
        connector->slotData->version = QStringLiteral("0");
        return connector;
    };
    const auto faultConnector = function("60018");
    bench.hw->device.connectors.push_back(function("60002"));
    std::unique_ptr<BaseFaultManagementFunctionView> fault(
        BaseFaultManagementFunctionView::getFaultManagementFunctionView(bench.device, bench.hw, faultConnector, nullptr));
    std::unique_ptr<BaseParameterTableView> table(
        BaseParameterTableView::getParameterTableView(bench.device, bench.hw, nullptr));
    QVERIFY(fault);
    QVERIFY(table);
    const QString section = QStringLiteral("FaultResetParameter");
    const QString item = QStringLiteral("FaultReset");
    QVERIFY(fault->modifyParameterValue(section, item, QStringLiteral("7")));
    QCOMPARE(table->getParameterValue(section, item), QStringLiteral("7"));
    QVERIFY(table->modifyParameterValue(section, item, QStringLiteral("9")));
    QCOMPARE(fault->getParameterValue(section, item), QStringLiteral("9"));
    QCOMPARE(bench.page->getParameterValue(section, item), QStringLiteral("9"));
}

QTEST_MAIN(TestFaultManagementPage)
#include "tst_faultmanagementpage.moc"
