// The pseudo-random excitation page against a simulated serial-command
// drive: the text lines of the excitation and recorder set-up, a whole
// measurement from the button to the plotted response, the drive's
// refusals, the stop sequence and the decoding of the uploaded channels.

#include "drivefunctiontestsupport.h"
#include "mechanicalanalysisparamconfig2.h"
#include "mechanicalcharacteristicsanalysisfunctionview2.h"
#include "mechanicalviewtestsupport.h"
#include "quietperiod.h"
#include "scopereplybuilder.h"

#include "base/globalsignalmanager.h"
#include "commcontroller.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "qsingleton.h"
#include "tracetoolbarview.h"

#include <QAction>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <memory>

using namespace ZELStudio;
using TarselMonitor::DeviceBase;
using VelmoraTest::ScopeReplyBuilder;

namespace {

using PrbView = MechanicalTest::AnsweredView<MechanicalCharacteristicsAnalysisFunctionView2>;
const QString S = QStringLiteral("MechanicalCaracteristicAnalysisConfigParameter");

// Frames of a 2-byte excitation and a 4-byte response twice as large.
QByteArray frames(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const qint16 in = qint16((i * 7919) % 2001 - 1000);
        char field[4];
        qToLittleEndian<qint16>(in, field);
        out.append(field, 2);
        qToLittleEndian<qint32>(2 * in, field);
        out.append(field, 4);
    }
    return out;
}

// The drive: lines it received, its servo state and its recorder.
struct Drive {
    QMutex mutex;
    QList<QByteArray> lines;
    int servo = 0;
    int polls = 0;
    bool finishes = true;
    // How many disables the drive ignores before it obeys.
    int refusedDisables = 0;
    // When set, the recorder's state reply instead of 0 or 1.
    QByteArray doneText;
    // When not negative, the record reply breaks off after this many bytes:
    // the drive falls silent mid-reply.
    int getCut = -1;
    QByteArray recordReply = "\r\n-->";

    void log(const QByteArray& line)
    {
        QMutexLocker lock(&mutex);
        lines << line;
    }
    QList<QByteArray> received()
    {
        QMutexLocker lock(&mutex);
        return lines;
    }
};

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::shared_ptr<Drive> drive = std::make_shared<Drive>();
    QString device;
    std::unique_ptr<PrbView> view;
    bool serial = false;

    ~Bench()
    {
        view.reset();
        // The next bench's terminal is another one: the link must open anew.
        if (serial)
            TarselMonitor::DeviceManager::unBindDevice(device);
    }

    // baud 0: the text endpoint on loopback TCP; otherwise a serial line.
    bool open(unsigned baud = 0)
    {
        auto d = drive;
        auto& dev = sim.device();
        for (const char* word : {"COMMODE", "ANMODE", "PRBMODE"})
            dev.setTextCommand(word, [d](const QByteArray& line) { d->log(line); return QByteArray(); });
        dev.setRawTextCommand("PRBPARAM", [d](const QByteArray& line) { d->log(line); return QByteArray("\r\n-->"); });
        dev.setRawTextCommand("RECORD", [d](const QByteArray& line) {
            d->log(line);
            QMutexLocker lock(&d->mutex);
            return d->recordReply;
        });
        dev.setRawTextCommand("RECTRIG", [d](const QByteArray& line) { d->log(line); return QByteArray("\r\n-->"); });
        dev.setRawTextCommand("RECOFF", [d](const QByteArray& line) { d->log(line); return QByteArray("RECOFF\r\n-->"); });
        dev.setTextCommand("EN", [d](const QByteArray& line) { d->log(line); QMutexLocker lock(&d->mutex); d->servo = 1; return QByteArray(); });
        dev.setTextCommand("DIS", [d](const QByteArray& line) {
            d->log(line);
            QMutexLocker lock(&d->mutex);
            if (d->refusedDisables > 0)
                --d->refusedDisables;
            else
                d->servo = 0;
            return QByteArray();
        });
        dev.setTextCommand("SS", [d](const QByteArray&) { QMutexLocker lock(&d->mutex); return QByteArray::number(d->servo); });
        dev.setTextCommand("recdone", [d](const QByteArray&) {
            QMutexLocker lock(&d->mutex);
            const bool done = d->polls++ > 0 && d->finishes;
            if (!d->doneText.isEmpty())
                return d->doneText;
            return QByteArray::number(done ? 1 : 0);
        });
        dev.setRawTextCommand("GET", [d](const QByteArray& line) {
            d->log(line);
            const QByteArray reply = ScopeReplyBuilder()
                                         .addChannel(ScopeReplyBuilder::Int16, "in")
                                         .addChannel(ScopeReplyBuilder::Int32, "out")
                                         .setSamples(frames(4096))
                                         .channelReply();
            QMutexLocker lock(&d->mutex);
            return d->getCut < 0 ? reply : reply.left(d->getCut);
        });
        auto hw = DriveTest::addDescription(MechanicalTest::fixture("MA-SCAN-LC"), device);
        if (!hw)
            return false;
        if (baud > 0) {
            // The drive's text console on a serial line paced at baud.
            sim.setSerialPacing(baud);
            sim.setSerialTextCommands(true);
            const QString path = sim.openSerial();
            if (path.isEmpty())
                return false;
            DbgTest::bindSerialDevice(device, QStringLiteral("COM93"), path, baud, 1, DeviceBase::MODBUS_ASCII);
            serial = true;
        } else {
            DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_ASCII);
        }
        view = std::make_unique<PrbView>(device, hw);
        return true;
    }
};

int polls(Drive& drive)
{
    QMutexLocker lock(&drive.mutex);
    return drive.polls;
}

OSCChannelInfo channel(const char* type, int width, double scale)
{
    OSCChannelInfo info;
    info.dataType = QLatin1String(type);
    info.byteLength = width;
    info.scale = scale;
    return info;
}

} // namespace

class TestMechanicalPrbView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void wholeMeasurement();
    void longRecordOnSlowLine_data();
    void longRecordOnSlowLine();
    void currentModeParameterLine();
    void recorderRefusalIsShown();
    void stopDuringTheWait();
    void runEndsWithTheDriveStopped_data();
    void runEndsWithTheDriveStopped();
    void runRefusedWithoutRate_data();
    void runRefusedWithoutRate();
    void onlineOnlyEnables();
    void closingWhileWaiting();
    void decoding();
};

void TestMechanicalPrbView::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestMechanicalPrbView::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestMechanicalPrbView::wholeMeasurement()
{
    Bench bench;
    QVERIFY(bench.open());
    PrbView& view = *bench.view;
    QVERIFY(view.isRX7TLCDevice());
    QSignalSpy stopped(&view, &BaseMechanicalCharacteristicsAnalysisView::stopScanFrequencySignal);
    view.startScanFrequency();
    QVERIFY2(view.asked.size() == 1, qPrintable(view.asked.join('|')));
    QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 30000);
    view.waitForWorker();

    const QList<QByteArray> expected = {
        "COMMODE 2", "ANMODE 0", "PRBMODE 3", "PRBPARAM 1 0 300 8", "EN", "RECOFF",
        "RECORD 4 4096 \"speedref \"speedfb", "RECTRIG \"prb 10 0 1", "GET", "RECOFF", "DIS", "PRBMODE 0"};
    QCOMPARE(bench.drive->received(), expected);

    QCOMPARE(view.channelTable().size(), 2);
    QCOMPARE(view.timeAxis().size(), 4096);
    QCOMPARE(view.timeAxis().at(1), 1.0 / 2000);
    QCOMPARE(view.samplingFrequency(), 2000);
    QCOMPARE(view.frequencyAxis().size(), 2048);
    QCOMPARE(view.frequencyAxis().at(0), 0.1);
    QVERIFY(std::abs(view.bodeSeries().at(0).at(900) - 6.0206) < 1e-3);
    QVERIFY(view.settingsPage()->isEnabled());
}

void TestMechanicalPrbView::longRecordOnSlowLine_data()
{
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("plotted");
    // 4096 frames of 6 bytes: about 26 s at 9600 baud, longer than a text
    // command's usual wait.
    QTest::newRow("whole record") << -1 << 4096;
    QTest::newRow("drive falls silent mid-reply") << 2048 << 0;
}

void TestMechanicalPrbView::longRecordOnSlowLine()
{
    QFETCH(int, cut);
    QFETCH(int, plotted);
    Bench bench;
    bench.drive->getCut = cut;
    QVERIFY(bench.open(9600));
    PrbView& view = *bench.view;
    QSignalSpy stopped(&view, &BaseMechanicalCharacteristicsAnalysisView::stopScanFrequencySignal);
    view.startScanFrequency();
    QVERIFY2(view.asked.size() == 1, qPrintable(view.asked.join('|')));
    QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 120000);
    view.waitForWorker();

    const QList<QByteArray> received = bench.drive->received();
    QVERIFY(received.contains("GET"));
    QCOMPARE(received.mid(received.size() - 3), (QList<QByteArray>{"RECOFF", "DIS", "PRBMODE 0"}));
    QVERIFY(!view.isMeasuring());
    QCOMPARE(view.timeAxis().size(), plotted);
    if (plotted > 0)
        QVERIFY(std::abs(view.bodeSeries().at(0).at(900) - 6.0206) < 1e-3);
}

void TestMechanicalPrbView::currentModeParameterLine()
{
    Bench bench;
    QVERIFY(bench.open());
    PrbView& view = *bench.view;
    view.modifyParameterValue(S, QStringLiteral("AnalyzeMode"), QStringLiteral("1"));
    view.modifyParameterValue(S, QStringLiteral("Current"), QStringLiteral("20"));
    view.modifyParameterValue(S, QStringLiteral("PRBOutputGap"), QStringLiteral("4"));
    QVERIFY(view.download());
    QCOMPARE(bench.drive->received(),
             (QList<QByteArray>{"COMMODE 2", "ANMODE 1", "PRBMODE 4", "PRBPARAM 1 20 0 4"}));
}

void TestMechanicalPrbView::recorderRefusalIsShown()
{
    Bench bench;
    QVERIFY(bench.open());
    bench.drive->recordReply = "ERR 5\r\n-->";
    QSignalSpy started(bench.view.get(), &BaseMechanicalCharacteristicsAnalysisView::startScanFrequencySignal);
    bench.view->startScanFrequency();
    QCOMPARE(started.size(), 0);
    QCOMPARE(bench.view->asked.size(), 2);
    QCOMPARE(bench.view->asked.at(1), QStringLiteral("ERR 5"));
    // Recorder off, drive disabled, excitation off again; no trigger armed.
    const QList<QByteArray> lines = bench.drive->received();
    QCOMPARE(lines.mid(lines.size() - 3), (QList<QByteArray>{"RECOFF", "DIS", "PRBMODE 0"}));
    QVERIFY(!lines.contains("RECTRIG \"prb 10 0 1"));
}

void TestMechanicalPrbView::stopDuringTheWait()
{
    Bench bench;
    QVERIFY(bench.open());
    bench.drive->finishes = false;
    bench.view->startScanFrequency();
    QVERIFY(bench.view->isWorkerRunning());
    QTRY_VERIFY_WITH_TIMEOUT(polls(*bench.drive) > 1, 30000);
    emit bench.view->toolBar()->stopCollect();
    bench.view->waitForWorker();
    QVERIFY(!bench.drive->received().contains("GET"));
    QCOMPARE(bench.drive->received().last(), QByteArray("PRBMODE 0"));
}

void TestMechanicalPrbView::runEndsWithTheDriveStopped_data()
{
    QTest::addColumn<bool>("finishes");
    QTest::addColumn<QByteArray>("doneText");
    QTest::addColumn<int>("refusedDisables");
    QTest::addColumn<bool>("dropLink");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("disables");
    QTest::addColumn<bool>("ended");
    QTest::newRow("recorder never completes") << false << QByteArray() << 0 << false << "The recording did not complete in time" << 1
                                              << true;
    // An unreadable state ends the run at once, as a failed query does.
    QTest::newRow("recorder state not a number")
        << false << QByteArray("busy") << 0 << false << "Sampling data status error" << 1 << true;
    QTest::newRow("link drops during the wait") << false << QByteArray() << 0 << true << "Sampling data status error" << 1 << true;
    QTest::newRow("disable refused once") << true << QByteArray() << 1 << false << "" << 2 << true;
    QTest::newRow("disable refused twice") << true << QByteArray() << 2 << false << "" << 2 << false;
}

// Whatever ends a run, the recorder is stopped, the drive disabled and the
// excitation switched off; a disable the drive refuses keeps the run shown
// as running until a second Stop gets through.
void TestMechanicalPrbView::runEndsWithTheDriveStopped()
{
    QFETCH(bool, finishes);
    QFETCH(QByteArray, doneText);
    QFETCH(int, refusedDisables);
    QFETCH(bool, dropLink);
    QFETCH(QString, tip);
    QFETCH(int, disables);
    QFETCH(bool, ended);
    Bench bench;
    bench.drive->finishes = finishes;
    bench.drive->refusedDisables = refusedDisables;
    bench.drive->doneText = doneText;
    QVERIFY(bench.open());
    PrbView& view = *bench.view;
    // A short recording keeps the deadline short: 3 × 50 ms + 5 s.
    view.modifyParameterValue(QStringLiteral("TraceParameter"), QStringLiteral("SamplingPoint"),
                              QStringLiteral("100"));
    QSignalSpy tips(&view, &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);
    QSignalSpy stopped(&view, &BaseMechanicalCharacteristicsAnalysisView::stopScanFrequencySignal);
    view.startScanFrequency();
    QVERIFY(view.isMeasuring());
    if (dropLink) {
        QTRY_VERIFY_WITH_TIMEOUT(polls(*bench.drive) > 1, 30000);
        bench.sim.device().injectFault(DeviceSim::Fault::DropConnection);
    }

    auto* bus = QSingleton<GlobalSignalManager>::getInstance();
    if (ended) {
        QTRY_COMPARE_WITH_TIMEOUT(stopped.size(), 1, 60000);
        QCOMPARE(view.asked.size(), 1);
        QVERIFY(!view.isMeasuring());
        QVERIFY(!bus->getMechanicalAnalysisStartState());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(view.asked.size(), 2, 60000);
        QCOMPARE(view.asked.last(), QStringLiteral("The drive did not confirm the stop: ServoEnable 0"));
        QCOMPARE(stopped.size(), 0);
        QVERIFY(view.isMeasuring());
        QVERIFY(bus->getMechanicalAnalysisStartState());
    }
    view.waitForWorker();
    const QList<QByteArray> lines = bench.drive->received();
    QCOMPARE(lines.contains("GET"), finishes);
    QCOMPARE(lines.count("DIS"), disables);
    QCOMPARE(lines.last(), QByteArray("PRBMODE 0"));
    QStringList texts;
    for (const auto& t : tips)
        texts << t.at(1).toString();
    QCOMPARE(texts.contains(tip), !tip.isEmpty());

    if (!ended) {
        emit view.toolBar()->stopCollect();
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(bench.drive->received().count("DIS"), disables + 1);
        QVERIFY(!view.isMeasuring());
        QVERIFY(!bus->getMechanicalAnalysisStartState());
    }
}

void TestMechanicalPrbView::runRefusedWithoutRate_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cycleTime");
    QTest::newRow("gap 1") << "PRBOutputGap" << "1" << "";
    QTest::newRow("gap 0") << "PRBOutputGap" << "0" << "";
    QTest::newRow("divisor 0") << "TriggerSamplingFrequency" << "0" << "";
    QTest::newRow("cycle time 0") << "" << "" << "0";
}

// Without an analysis or a recorder rate Run sends nothing; the values stay
// stored as given.
void TestMechanicalPrbView::runRefusedWithoutRate()
{
    QFETCH(QString, item);
    QFETCH(QString, value);
    QFETCH(QString, cycleTime);
    Bench bench;
    QVERIFY(bench.open());
    PrbView& view = *bench.view;
    const QString section = item == QLatin1String("TriggerSamplingFrequency") ? QStringLiteral("TraceParameter") : S;
    if (!item.isEmpty())
        view.modifyParameterValue(section, item, value);
    if (!cycleTime.isEmpty())
        view.settingsPage()->updateSampleMinCycleTimeSlot(bench.device, cycleTime);
    QCOMPARE(MechanicalTest::runRefusedWithoutRate(view), QString());
    QVERIFY(bench.drive->received().isEmpty());
    if (!item.isEmpty())
        QCOMPARE(view.getParameterValue(section, item), value);
}

// The page ends its worker before it goes; the worker sends nothing more.
void TestMechanicalPrbView::closingWhileWaiting()
{
    Bench bench;
    QVERIFY(bench.open());
    bench.drive->finishes = false;
    bench.view->startScanFrequency();
    QTRY_VERIFY_WITH_TIMEOUT(polls(*bench.drive) > 1, 30000);
    bench.view.reset();
    const int after = polls(*bench.drive);
    quietPeriod(300);
    QCOMPARE(polls(*bench.drive), after);
    QVERIFY(!bench.drive->received().contains("GET"));
    // Nor is the axis left excited: recorder off, drive disabled, PRB off.
    const QList<QByteArray> lines = bench.drive->received();
    QCOMPARE(lines.mid(lines.size() - 3), (QList<QByteArray>{"RECOFF", "DIS", "PRBMODE 0"}));
    QCOMPARE(bench.drive->servo, 0);
}

void TestMechanicalPrbView::onlineOnlyEnables()
{
    Bench bench;
    QVERIFY(bench.open());
    bench.view->loadData();
    QVERIFY(bench.view->toolBar()->runAction()->isEnabled());
    QVERIFY(bench.drive->received().isEmpty());
}

void TestMechanicalPrbView::decoding()
{
    Bench bench;
    QVERIFY(bench.open());
    PrbView& view = *bench.view;
    QSignalSpy tips(&view, &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);

    // Another device's table is not taken; one channel is not enough.
    view.sendOSCChannelInfoSlot(QStringLiteral("other"), {{1, channel("INT16", 2, 1)}, {2, channel("INT16", 2, 1)}});
    QVERIFY(view.channelTable().isEmpty());
    view.updateTriggerOscPlotSlot(QByteArray(400, '\1'));
    view.sendOSCChannelInfoSlot(bench.device.toUpper(), {{1, channel("INT16", 2, 1)}});
    view.updateTriggerOscPlotSlot(QByteArray(400, '\1'));
    QCOMPARE(tips.size(), 2);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Sampling data error"));
    QCOMPARE(tips.at(1).at(1).toString(), QStringLiteral("Sampling data error"));
    QVERIFY(view.timeAxis().isEmpty());

    // 1001 bytes of two 2-byte channels: 250 frames, the last byte left.
    view.sendOSCChannelInfoSlot(bench.device, {{2, channel("INT16", 2, 0)}, {1, channel("UINT16", 2, 10)}});
    QByteArray bytes;
    for (int i = 0; i < 250; ++i) {
        char field[2];
        qToLittleEndian<quint16>(12345, field);
        bytes.append(field, 2);
        qToLittleEndian<qint16>(qint16(i - 100), field);
        bytes.append(field, 2);
    }
    bytes.append('\7');
    view.updateTriggerOscPlotSlot(bytes);
    QCOMPARE(view.timeAxis().size(), 250);
    QCOMPARE(view.timeSeries().at(0).at(0), 1234.5);
    QCOMPARE(view.timeSeries().at(1).at(3), -97.0);
    QCOMPARE(view.scopeDataConversion(5, 7.0), 7.0);
    QCOMPARE(view.scopeDataConversion(0, 1.0 / 3.0 * 10), 0.333);
}

QTEST_MAIN(TestMechanicalPrbView)
#include "tst_mechanicalprbview.moc"
