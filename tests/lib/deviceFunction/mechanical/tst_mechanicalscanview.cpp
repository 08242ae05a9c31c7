// The frequency-scan page against the simulated drive's recorder: the
// settings download, a whole scan from the button to the plotted response,
// the failures on the way, the stop sequence, and export and import.

#include "drivefunctiontestsupport.h"
#include "mechanicalanalysisparamconfig.h"
#include "mechanicalcharacteristicsanalysisfunctionview1.h"
#include "mechanicalviewtestsupport.h"

#include "base/globalsignalmanager.h"
#include "commcontroller.h"
#include "devicesimulator.h"
#include "qsingleton.h"
#include "simrecordermodel.h"
#include "tracetoolbarview.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <memory>

using namespace ZELStudio;
using DeviceSim::SimRecorderModel;
using DeviceSim::SimStationRegisters;
using TarselMonitor::DeviceBase;

namespace {

using ScanView = MechanicalTest::AnsweredView<MechanicalCharacteristicsAnalysisFunctionView1>;
const QString S = QStringLiteral("MechanicalCaracteristicAnalysisConfigParameter");

qint16 excitation(int i)
{
    return i < 0 ? 0 : qint16((i * 7919) % 2001 - 1000);
}

// 4096 samples of a 2-byte input and a 4-byte output: twice the input, or
// twice the input one sample late.
QByteArray recording(bool delayed = false)
{
    QByteArray out;
    for (int i = 0; i < 4096; ++i) {
        char field[4];
        qToLittleEndian<qint16>(excitation(i), field);
        out.append(field, 2);
        qToLittleEndian<qint32>(2 * excitation(delayed ? i - 1 : i), field);
        out.append(field, 4);
    }
    return out;
}

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    std::unique_ptr<SimRecorderModel> recorder;
    QString device;
    std::unique_ptr<ScanView> view;

    Bench()
    {
        registers = std::make_unique<SimStationRegisters>(sim.device());
        recorder = std::make_unique<SimRecorderModel>(sim.device(), *registers, 0);
        // Ready to run.
        registers->setRegister(0, 0x1000, 1);
    }
    bool open()
    {
        auto hw = DriveTest::addDescription(MechanicalTest::fixture("MA-SCAN"), device);
        if (!hw)
            return false;
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_TCP);
        view = std::make_unique<ScanView>(device, hw);
        return true;
    }
    QList<int> chunkLengths()
    {
        QList<int> out;
        for (const auto& r : sim.device().requestLog())
            if (r.modbus && r.command == 0x65)
                out << int(qFromLittleEndian<quint32>(r.payload.constData() + 5));
        return out;
    }
    uint16_t reg(uint16_t address) const { return registers->registerValue(0, address); }
};

} // namespace

class TestMechanicalScanView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void wholeScan();
    void amplitudeByMode_data();
    void amplitudeByMode();
    void guardsSendNothing_data();
    void guardsSendNothing();
    void recorderErrorStops();
    void runEndsWithTheDriveStopped_data();
    void runEndsWithTheDriveStopped();
    void runRefusedWithoutRate_data();
    void runRefusedWithoutRate();
    void failedChunkShowsNoPlot();
    void closingWhileWaitingStopsTheDrive();
    void goingOnlineStopsTheDrive();
    void exportAndImport();
};

void TestMechanicalScanView::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
    auto* bus = QSingleton<GlobalSignalManager>::getInstance();
    bus->setOscStartState(false);
    bus->setAutoTuneStartState(false);
    bus->setPointMotionStartState(false);
}

void TestMechanicalScanView::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestMechanicalScanView::wholeScan()
{
    Bench bench;
    QVERIFY(bench.open());
    bench.recorder->setRecording(recording(true));
    ScanView& view = *bench.view;
    QCOMPARE(view.getInputSourceLen(), 2);
    QCOMPARE(view.getOutputSourceLen(), 4);
    QSignalSpy stopped(&view, &BaseMechanicalCharacteristicsAnalysisView::stopScanFrequencySignal);
    QSignalSpy started(&view, &BaseMechanicalCharacteristicsAnalysisView::startScanFrequencySignal);

    view.startScanFrequency();
    QCOMPARE(started.size(), 1);
    QCOMPARE(view.asked.size(), 1);
    QVERIFY(!view.settingsPage()->isEnabled());
    QVERIFY(QSingleton<GlobalSignalManager>::getInstance()->getMechanicalAnalysisStartState());
    // The speed text went to the drive as the amplitude with the sections.
    QCOMPARE(bench.reg(0x4008), uint16_t(300));
    QCOMPARE(bench.reg(0x4101), uint16_t(18));
    QCOMPARE(bench.reg(0x4200), uint16_t(4));

    QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 30000);
    view.waitForWorker();
    QVERIFY(view.settingsPage()->isEnabled());
    QVERIFY(!QSingleton<GlobalSignalManager>::getInstance()->getMechanicalAnalysisStartState());
    // 24576 bytes in chunks of 85 six-byte samples.
    const QList<int> lengths = bench.chunkLengths();
    QCOMPARE(lengths.size(), 49);
    QCOMPARE(lengths.first(), 510);
    QCOMPARE(lengths.last(), 24576 - 48 * 510);
    // Stopped with 2 on the trigger and 0 on the scan.
    QCOMPARE(bench.reg(0x1012), uint16_t(2));
    QCOMPARE(bench.reg(0x1010), uint16_t(0));

    QCOMPARE(view.timeAxis().size(), 4096);
    QCOMPARE(view.timeAxis().at(1), 1.0 / 4000);
    QCOMPARE(view.samplingFrequency(), 4000);
    QCOMPARE(view.timeSeries().at(1).at(5), 2 * view.timeSeries().at(0).at(4));
    QCOMPARE(view.frequencyAxis().size(), 2048);
    QCOMPARE(view.frequencyAxis().at(0), 0.1);
    QCOMPARE(view.frequencyAxis().at(2), 2 * 4000.0 / 4096);

    // A new smoothing level redraws from the same recording at its own rate,
    // whatever the sampling settings say now.
    view.settingsPage()->modifyParameterValue(QStringLiteral("TraceParameter"),
                                              QStringLiteral("TriggerSamplingFrequency"), QStringLiteral("8"));
    view.settingsPage()->modifyParameterValue(S, QStringLiteral("SmoothLevel"), QStringLiteral("10"));
    const QVector<double> before = view.bodeSeries().at(1);
    emit view.settingsPage()->changeSmoothLevelSignal(10);
    QCOMPARE(view.frequencyAxis().at(2), 2 * 4000.0 / 4096);
    QCOMPARE(view.samplingFrequency(), 4000);
    QVector<double> input = view.timeSeries().at(0), output = view.timeSeries().at(1);
    QVector<double> f, m, p;
    QVERIFY(view.calcBodeGraphData(input, output, 4000, 10, f, m, p));
    QCOMPARE(view.bodeSeries().at(1), p);
    QVERIFY(p != before);
}

void TestMechanicalScanView::amplitudeByMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("amplitude");
    QTest::newRow("speed mode") << "0" << "1.25" << 300;
    QTest::newRow("current mode") << "1" << "1.25" << 125;
    QTest::newRow("current 0.29 is not cut to 28") << "1" << "0.29" << 29;
}

void TestMechanicalScanView::amplitudeByMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, current);
    QFETCH(int, amplitude);
    Bench bench;
    QVERIFY(bench.open());
    bench.view->modifyParameterValue(S, QStringLiteral("AnalyzeMode"), mode);
    bench.view->modifyParameterValue(S, QStringLiteral("Current"), current);
    QVERIFY(bench.view->download());
    QCOMPARE(bench.view->getParameterValue(S, QStringLiteral("Amplitude")), QString::number(amplitude));
    QCOMPARE(int(bench.reg(0x4008)), amplitude);
    // The current mode's section gives no widths: both are 2 bytes.
    QCOMPARE(bench.view->getOutputSourceLen(), mode == QLatin1String("1") ? 2 : 4);
    if (mode == QLatin1String("1"))
        QCOMPARE(bench.reg(0x4111), uint16_t(20));
}

void TestMechanicalScanView::guardsSendNothing_data()
{
    QTest::addColumn<int>("busy");
    QTest::addColumn<QString>("message");
    QTest::newRow("oscilloscope") << 0 << "The oscilloscope is running and cannot be used";
    QTest::newRow("auto tune") << 1 << "The auto tune is running and cannot be used";
    QTest::newRow("point motion") << 2 << "The point motion is running and cannot be used";
    QTest::newRow("answered no") << 3 << "";
}

void TestMechanicalScanView::guardsSendNothing()
{
    QFETCH(int, busy);
    QFETCH(QString, message);
    Bench bench;
    QVERIFY(bench.open());
    auto* bus = QSingleton<GlobalSignalManager>::getInstance();
    if (busy == 0)
        bus->setOscStartState(true);
    else if (busy == 1)
        bus->setAutoTuneStartState(true);
    else if (busy == 2)
        bus->setPointMotionStartState(true);
    else
        bench.view->answer = QMessageBox::No;
    QSignalSpy started(bench.view.get(), &BaseMechanicalCharacteristicsAnalysisView::startScanFrequencySignal);
    bench.view->startScanFrequency();
    QCOMPARE(started.size(), 0);
    QCOMPARE(bench.view->asked.size(), 1);
    if (!message.isEmpty())
        QCOMPARE(bench.view->asked.first(), message);
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestMechanicalScanView::recorderErrorStops()
{
    Bench bench;
    QVERIFY(bench.open());
    // The trigger state cannot be read.
    bench.registers->setInterceptor([](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
        if (request.function == 3 && request.data.size() >= 2 && quint8(request.data.at(0)) == 0x10
            && quint8(request.data.at(1)) == 0x13)
            return SimStationRegisters::exceptionReply(3, 2);
        return std::nullopt;
    });
    QSignalSpy tips(bench.view.get(), &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);
    QSignalSpy stopped(bench.view.get(), &BaseMechanicalCharacteristicsAnalysisView::stopScanFrequencySignal);
    bench.view->startScanFrequency();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 30000);
    bench.view->waitForWorker();
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Sampling data status error"));
    QVERIFY(bench.chunkLengths().isEmpty());
    QCOMPARE(bench.reg(0x1012), uint16_t(2));
}

void TestMechanicalScanView::runEndsWithTheDriveStopped_data()
{
    QTest::addColumn<bool>("completes");
    QTest::addColumn<int>("refusedScanStops");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("scanStopWrites");
    QTest::addColumn<bool>("ended");
    QTest::newRow("trigger never completes") << false << 0 << "The recording did not complete in time" << 1 << true;
    QTest::newRow("scan stop refused once") << true << 1 << "" << 2 << true;
    QTest::newRow("scan stop refused twice") << true << 2 << "" << 2 << false;
}

// Whatever ends a run, the trigger scope and the scan are stopped on the
// drive; a stop the drive refuses keeps the run shown as running.
void TestMechanicalScanView::runEndsWithTheDriveStopped()
{
    QFETCH(bool, completes);
    QFETCH(int, refusedScanStops);
    QFETCH(QString, tip);
    QFETCH(int, scanStopWrites);
    QFETCH(bool, ended);
    Bench bench;
    QVERIFY(bench.open());
    bench.recorder->setRecording(recording());
    bench.recorder->setStuck(!completes);
    ScanView& view = *bench.view;
    QSignalSpy tips(&view, &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);
    QSignalSpy stopped(&view, &BaseMechanicalCharacteristicsAnalysisView::stopScanFrequencySignal);
    view.startScanFrequency();
    QVERIFY(view.isMeasuring());

    auto refusals = std::make_shared<std::atomic<int>>(refusedScanStops);
    auto writes = std::make_shared<std::atomic<int>>(0);
    bench.registers->setInterceptor(
        [refusals, writes](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
            const bool write = request.function == 6 || request.function == 16;
            if (!write || request.data.size() < 2 || quint8(request.data.at(0)) != 0x10
                || quint8(request.data.at(1)) != 0x10)
                return std::nullopt;
            ++*writes;
            if (refusals->load() > 0) {
                --*refusals;
                return SimStationRegisters::exceptionReply(request.function, 4);
            }
            return std::nullopt;
        });

    auto* bus = QSingleton<GlobalSignalManager>::getInstance();
    if (ended) {
        QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 60000);
        QVERIFY(!view.isMeasuring());
        QVERIFY(!bus->getMechanicalAnalysisStartState());
        QCOMPARE(view.asked.size(), 1);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(view.asked.size(), 2, 60000);
        QCOMPARE(view.asked.last(),
                 QStringLiteral("The drive did not confirm the stop: ScanFrequencySimpleEnable 0"));
        QCOMPARE(stopped.size(), 0);
        QVERIFY(view.isMeasuring());
        QVERIFY(bus->getMechanicalAnalysisStartState());
        QVERIFY(!view.settingsPage()->isEnabled());
    }
    QCOMPARE(writes->load(), scanStopWrites);
    QCOMPARE(bench.reg(0x1012), uint16_t(2));
    QCOMPARE(bench.reg(0x1010), uint16_t(ended ? 0 : 1));
    QStringList texts;
    for (const auto& t : tips)
        texts << t.at(1).toString();
    QCOMPARE(texts.contains(tip), !tip.isEmpty());
    if (!completes)
        QVERIFY(bench.chunkLengths().isEmpty());

    if (!ended) {
        // A second Stop tries again, and the drive now obeys.
        emit view.toolBar()->stopCollect();
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(bench.reg(0x1010), uint16_t(0));
        QVERIFY(!view.isMeasuring());
        QVERIFY(!bus->getMechanicalAnalysisStartState());
    }
}

void TestMechanicalScanView::runRefusedWithoutRate_data()
{
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("cycleTime");
    QTest::newRow("divisor 0") << "0" << "";
    QTest::newRow("cycle time 0") << "" << "0";
    QTest::newRow("negative cycle time") << "" << "-62.5";
}

// Without a recorder rate nothing could be decoded or timed: Run sends nothing.
void TestMechanicalScanView::runRefusedWithoutRate()
{
    QFETCH(QString, divisor);
    QFETCH(QString, cycleTime);
    Bench bench;
    QVERIFY(bench.open());
    ScanView& view = *bench.view;
    if (!divisor.isEmpty())
        view.settingsPage()->modifyParameterValue(QStringLiteral("TraceParameter"),
                                                  QStringLiteral("TriggerSamplingFrequency"), divisor);
    if (!cycleTime.isEmpty())
        view.settingsPage()->updateSampleMinCycleTimeSlot(bench.device, cycleTime);
    QCOMPARE(view.settingsPage()->getFrequency(), 0);
    QCOMPARE(MechanicalTest::runRefusedWithoutRate(view), QString());
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestMechanicalScanView::failedChunkShowsNoPlot()
{
    Bench bench;
    QVERIFY(bench.open());
    bench.recorder->setRecording(recording());
    bench.recorder->failChunk(3);
    QSignalSpy tips(bench.view.get(), &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);
    QSignalSpy stopped(bench.view.get(), &BaseMechanicalCharacteristicsAnalysisView::stopScanFrequencySignal);
    bench.view->startScanFrequency();
    QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 30000);
    bench.view->waitForWorker();
    QCOMPARE(bench.chunkLengths().size(), 4);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Sampling data error"));
    QVERIFY(bench.view->frequencyAxis().isEmpty());
}

// Closing the page during a scan neither hangs nor leaves the axis excited.
void TestMechanicalScanView::closingWhileWaitingStopsTheDrive()
{
    Bench bench;
    QVERIFY(bench.open());
    bench.recorder->setStuck(true);
    bench.view->startScanFrequency();
    QVERIFY(bench.view->isWorkerRunning());
    QCOMPARE(bench.reg(0x1010), uint16_t(1));
    QTRY_VERIFY_WITH_TIMEOUT(bench.registers->requests().size() > 8, 30000);
    bench.view.reset();
    QCOMPARE(bench.reg(0x1012), uint16_t(2));
    QCOMPARE(bench.reg(0x1010), uint16_t(0));
    QVERIFY(bench.chunkLengths().isEmpty());
}

void TestMechanicalScanView::goingOnlineStopsTheDrive()
{
    Bench bench;
    QVERIFY(bench.open());
    bench.registers->setRegister(0, 0x1010, 1);
    QSignalSpy stopped(bench.view.get(), &BaseMechanicalCharacteristicsAnalysisView::stopScanFrequencySignal);
    bench.view->loadData();
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(bench.reg(0x1012), uint16_t(2));
    QCOMPARE(bench.reg(0x1010), uint16_t(0));
    QVERIFY(bench.view->toolBar()->runAction()->isEnabled());
    bench.view->offlineState();
    QVERIFY(!bench.view->toolBar()->runAction()->isEnabled());
}

void TestMechanicalScanView::exportAndImport()
{
    Bench bench;
    QVERIFY(bench.open());
    ScanView& view = *bench.view;
    QTemporaryDir dir;
    QSignalSpy tips(&view, &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);

    // Nothing to export yet: no dialog, no tip.
    view.file = dir.filePath(QStringLiteral("none.csv"));
    view.exportGraphicData();
    view.exportBodeGraphicData();
    QVERIFY(!QFile::exists(view.file));
    QCOMPARE(tips.size(), 0);

    view.updateTriggerOscPlotSlot(recording());
    QCOMPARE(view.frequencyAxis().size(), 2048);
    tips.clear();

    view.file = dir.filePath(QStringLiteral("time.CSV"));
    view.exportGraphicData();
    QFile time(view.file);
    QVERIFY(time.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = time.readAll().split('\n');
    QCOMPARE(lines.size(), 4098); // 4097 lines, each ending in CR LF
    QCOMPARE(lines.first(), QByteArray("time(s)--4000,in,out\r"));
    QCOMPARE(tips.last().at(1).toString(), QStringLiteral("Export file successed"));

    view.file = dir.filePath(QStringLiteral("bode.txt"));
    view.exportBodeGraphicData();
    QCOMPARE(tips.last().at(1).toString(), QStringLiteral("Export file failed"));
    QVERIFY(!QFile::exists(view.file));

    view.file = dir.filePath(QStringLiteral("bode.xlsx"));
    view.exportBodeGraphicData();
    QCOMPARE(tips.last().at(1).toString(), QStringLiteral("Export file successed"));
    const QVector<double> magnitude = view.bodeSeries().at(0);

    view.importBodeGraphicData();
    QCOMPARE(tips.last().at(1).toString(), QStringLiteral("Import successful"));
    QVERIFY(view.timeAxis().isEmpty());
    QVERIFY(view.timeSeries().isEmpty());
    QCOMPARE(view.frequencyAxis().size(), 2048);
    QCOMPARE(view.frequencyAxis().at(0), 0.1);
    QVERIFY(std::abs(view.bodeSeries().at(0).at(700) - magnitude.at(700)) < 1e-6);
    QCOMPARE(view.samplingFrequency(), 4000);

    // No recording behind an import: a new smoothing level changes nothing.
    const QList<QVector<double>> imported = view.bodeSeries();
    emit view.settingsPage()->changeSmoothLevelSignal(20);
    QCOMPARE(view.bodeSeries(), imported);
    // Nor is there a time series to export.
    view.file = dir.filePath(QStringLiteral("after.csv"));
    view.exportGraphicData();
    QVERIFY(!QFile::exists(view.file));

    view.file = dir.filePath(QStringLiteral("missing.csv"));
    view.importBodeGraphicData();
    QCOMPARE(tips.last().at(1).toString(), QStringLiteral("Import failed"));
    QCOMPARE(view.bodeSeries(), imported);
}

QTEST_MAIN(TestMechanicalScanView)
#include "tst_mechanicalscanview.moc"
