// The mechanical analysis base against the simulated drive's recorder:
// the chunked read of a recording, the scan and trigger switches, the
// state queries and the servo check; and the series check of the Bode
// computation.

#include "basemechanicalcharacteristicsanalysisview.h"
#include "drivefunctiontestsupport.h"

#include "commcontroller.h"
#include "devicesimulator.h"
#include "simrecordermodel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ZELStudio;
using namespace DriveTest;
using DeviceSim::RequestRecord;
using DeviceSim::SimRecorderModel;
using DeviceSim::SimStationRegisters;
using TarselMonitor::DeviceBase;

namespace {

QString fixture(const char* model)
{
    return QStringLiteral(VELMORA_MECHANICAL_DATA_DIR "/devices/Servo/") + QLatin1String(model)
           + QStringLiteral("/1.0/device.xml");
}

class AnalysisView : public BaseMechanicalCharacteristicsAnalysisView
{
public:
    AnalysisView(std::shared_ptr<HardwareConfiguration> hw, const QString& device)
        : BaseMechanicalCharacteristicsAnalysisView(hw)
    {
        setDeviceName(device);
    }
    void loadData() override { m_bStopFlag = false; }
    bool download() override { return true; }
    bool upload() override { return true; }
    void initLanguageText() override {}
};

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    std::unique_ptr<SimRecorderModel> recorder;
    QString device;
    std::unique_ptr<AnalysisView> view;

    Bench()
    {
        registers = std::make_unique<SimStationRegisters>(sim.device());
        recorder = std::make_unique<SimRecorderModel>(sim.device(), *registers, 0);
    }

    bool open(const char* model, DeviceBase::PROTOCOLTYPE protocol = DeviceBase::MODBUS_TCP)
    {
        auto hw = addDescription(fixture(model), device);
        if (!hw)
            return false;
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), protocol);
        view = std::make_unique<AnalysisView>(hw, device);
        view->loadData();
        return true;
    }

    QList<RequestRecord> chunkRequests()
    {
        QList<RequestRecord> out;
        for (const auto& r : sim.device().requestLog())
            if (r.modbus && r.command == 0x65)
                out.append(r);
        return out;
    }

    QList<SimStationRegisters::Request> modbusRequests() const { return registers->requests(); }
};

quint32 le32(const QByteArray& d, int o)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uchar(d.at(o + i));
    return v;
}

} // namespace

class TestMechanicalBase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void chunkedRead_data();
    void chunkedRead();
    void zeroChunkLengthSendsNothing();
    void shortReplyKeepsEarlierChunks();
    void failedChunkEndsTheRead();
    void stopDuringAChunkSendsNoMore();
    void scanAndTriggerSwitches();
    void triggerStateRunsToComplete();
    void missingOrBadItemsSendNothing();
    void servoCheck_data();
    void servoCheck();
    void textDriveStopEcho_data();
    void textDriveStopEcho();
    void textDriveStateAndServo();
    void bodeSeriesCheck_data();
    void bodeSeriesCheck();
    void dataTypes();
};

void TestMechanicalBase::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestMechanicalBase::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestMechanicalBase::chunkedRead_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QList<int>>("lengths");
    QList<int> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen << 512;
    QTest::newRow("8192 by 512") << 8192 << 512 << sixteen;
    QTest::newRow("1000 by 300") << 1000 << 300 << QList<int>{300, 300, 300, 100};
    QTest::newRow("one short chunk") << 10 << 512 << QList<int>{10};
}

void TestMechanicalBase::chunkedRead()
{
    QFETCH(int, total);
    QFETCH(int, chunk);
    QFETCH(QList<int>, lengths);
    Bench bench;
    QVERIFY(bench.open("MA-SERVO"));
    const QByteArray recording = SimRecorderModel::synthesize(4096, 2, false);
    bench.recorder->setRecording(recording);

    QByteArray data("kept");
    QCOMPARE(bench.view->readTriggerScopeData(total, chunk, data), total);
    QCOMPARE(data, QByteArray("kept") + recording.left(total));

    const auto requests = bench.chunkRequests();
    QCOMPARE(requests.size(), lengths.size());
    for (int i = 0; i < requests.size(); ++i) {
        const QByteArray& p = requests.at(i).payload;
        QCOMPARE(p.size(), 9);
        QCOMPARE(p.at(0), '0');
        QCOMPARE(int(le32(p, 1)), i * chunk);
        QCOMPARE(int(le32(p, 5)), lengths.at(i));
    }
}

void TestMechanicalBase::zeroChunkLengthSendsNothing()
{
    Bench bench;
    QVERIFY(bench.open("MA-SERVO"));
    QByteArray data;
    QCOMPARE(bench.view->readTriggerScopeData(1024, 0, data), 0);
    QCOMPARE(bench.view->readTriggerScopeData(1024, -5, data), 0);
    QCOMPARE(bench.view->readTriggerScopeData(0, 512, data), 0);
    QVERIFY(data.isEmpty());
    QVERIFY(bench.chunkRequests().isEmpty());
}

void TestMechanicalBase::shortReplyKeepsEarlierChunks()
{
    Bench bench;
    QVERIFY(bench.open("MA-SERVO"));
    const QByteArray recording = SimRecorderModel::synthesize(1024, 2, false);
    bench.recorder->setRecording(recording);
    bench.recorder->shortenChunk(2);
    QByteArray data;
    QCOMPARE(bench.view->readTriggerScopeData(2048, 512, data), 1024);
    QCOMPARE(data, recording.left(1024));
    QCOMPARE(bench.chunkRequests().size(), 3);
}

void TestMechanicalBase::failedChunkEndsTheRead()
{
    Bench bench;
    QVERIFY(bench.open("MA-SERVO"));
    const QByteArray recording = SimRecorderModel::synthesize(1024, 2, false);
    bench.recorder->setRecording(recording);
    bench.recorder->failChunk(1);
    QByteArray data;
    QCOMPARE(bench.view->readTriggerScopeData(2048, 512, data), 512);
    QCOMPARE(data, recording.left(512));
    QCOMPARE(bench.chunkRequests().size(), 2);
}

void TestMechanicalBase::stopDuringAChunkSendsNoMore()
{
    Bench bench;
    QVERIFY(bench.open("MA-SERVO"));
    const QByteArray recording = SimRecorderModel::synthesize(1024, 2, false);
    bench.recorder->setRecording(recording);
    AnalysisView* view = bench.view.get();
    bench.recorder->setChunkHook([view](int chunk) {
        if (chunk == 2)
            view->requestStop(true);
    });
    QByteArray data;
    QCOMPARE(view->readTriggerScopeData(4096, 512, data), 1536);
    QCOMPARE(data, recording.left(1536));
    QCOMPARE(bench.recorder->chunksServed(), 3);
}

void TestMechanicalBase::scanAndTriggerSwitches()
{
    Bench bench;
    QVERIFY(bench.open("MA-SERVO"));
    QVERIFY(bench.view->startScan());
    QCOMPARE(bench.registers->registerValue(0, 0x1010), uint16_t(1));
    QVERIFY(bench.view->startTriggerScan());
    QVERIFY(bench.recorder->armed());
    QVERIFY(bench.view->stopTriggerScan());
    QCOMPARE(bench.registers->registerValue(0, 0x1012), uint16_t(2));
    QVERIFY(!bench.recorder->armed());
    QVERIFY(bench.view->stopScan());
    QCOMPARE(bench.registers->registerValue(0, 0x1010), uint16_t(0));
    for (const auto& r : bench.modbusRequests())
        QCOMPARE(int(r.function), 6);
    QCOMPARE(bench.modbusRequests().size(), 4);

    bench.registers->setRegister(0, 0x1011, 0xFFFE);
    QCOMPARE(bench.view->queryScanFreqState(), 0xFFFE);
}

void TestMechanicalBase::triggerStateRunsToComplete()
{
    Bench bench;
    QVERIFY(bench.open("MA-SERVO"));
    QVERIFY(bench.view->startTriggerScan());
    QCOMPARE(bench.view->queryOscState(), 0);
    QCOMPARE(bench.view->queryOscState(), 1);
    QCOMPARE(bench.view->queryOscState(), 2);
    QCOMPARE(bench.view->queryOscState(), 2);

    bench.recorder->setStuck(true);
    QVERIFY(bench.view->startTriggerScan());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(bench.view->queryOscState(), 1);
}

// No ScanFrequencySimpleEnable; a trigger enable address above 16 bits and
// a trigger state address that is not hexadecimal.
void TestMechanicalBase::missingOrBadItemsSendNothing()
{
    Bench bench;
    QVERIFY(bench.open("MA-SERVO-BARE"));
    QVERIFY(!bench.view->startScan());
    QVERIFY(!bench.view->stopScan());
    QVERIFY(!bench.view->startTriggerScan());
    QVERIFY(!bench.view->stopTriggerScan());
    QCOMPARE(bench.view->queryOscState(), -1);
    QVERIFY(bench.modbusRequests().isEmpty());
    QVERIFY(!bench.registers->registerValue(0, 0x0012));
}

void TestMechanicalBase::servoCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("not ready") << 0 << "The servo is in an unprepared state";
    QTest::newRow("error") << 3 << "The servo is in a running error state";
    QTest::newRow("running") << 2 << "Already in servo running state";
    QTest::newRow("ready") << 1 << QString();
    QTest::newRow("unreadable") << -1 << "Failed to obtain servo operation status";
}

void TestMechanicalBase::servoCheck()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    Bench bench;
    QVERIFY(bench.open("MA-SERVO"));
    if (status >= 0) {
        bench.registers->setRegister(0, 0x1000, uint16_t(status));
    } else {
        bench.registers->setInterceptor([](const DeviceSim::ModbusFrame& request) -> std::optional<DeviceSim::ModbusReply> {
            return SimStationRegisters::exceptionReply(request.function, 2);
        });
    }
    QSignalSpy tips(bench.view.get(), &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);
    QCOMPARE(bench.view->isCanScanFrequency(), message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(tips.isEmpty());
    } else {
        QCOMPARE(tips.size(), 1);
        QCOMPARE(tips.at(0).at(0).toBool(), false);
        QCOMPARE(tips.at(0).at(1).toString(), message);
    }
}

void TestMechanicalBase::textDriveStopEcho_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("echo") << QByteArray("RECOFF\r\n-->") << true;
    QTest::newRow("lower-case echo") << QByteArray("recoff\r\n-->") << true;
    QTest::newRow("more text") << QByteArray("RECOFF\r\nERR 3\r\n-->") << false;
}

void TestMechanicalBase::textDriveStopEcho()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    Bench bench;
    QVERIFY(bench.open("MA-SERVO-LC", DeviceBase::MODBUS_ASCII));
    QVERIFY(bench.view->isRX7TLCDevice());
    bench.sim.device().setRawTextCommand("RECOFF", [reply](const QByteArray&) { return reply; });
    QCOMPARE(bench.view->stopTriggerScan(), accepted);
}

void TestMechanicalBase::textDriveStateAndServo()
{
    Bench bench;
    QVERIFY(bench.open("MA-SERVO-LC", DeviceBase::MODBUS_ASCII));
    auto polls = std::make_shared<int>(0);
    bench.sim.device().setTextCommand("recdone", [polls](const QByteArray&) {
        return QByteArray::number((*polls)++ == 0 ? 0 : 1);
    });
    auto servo = std::make_shared<int>(0);
    bench.sim.device().setTextCommand("SS", [servo](const QByteArray&) { return QByteArray::number(*servo); });
    QCOMPARE(bench.view->queryOscState(), 0);
    QCOMPARE(bench.view->queryOscState(), 1);

    // A text drive's scan switches the servo on itself: it must be off.
    QSignalSpy tips(bench.view.get(), &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);
    QVERIFY(bench.view->isCanScanFrequency());
    *servo = 1;
    QVERIFY(!bench.view->isCanScanFrequency());
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Already in servo running state"));
}

void TestMechanicalBase::bodeSeriesCheck_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("references");
    QTest::addColumn<int>("responses");
    QTest::addColumn<int>("points");
    QTest::newRow("modbus 4096") << "MA-SERVO" << 4096 << 4096 << 2048;
    QTest::newRow("modbus 4095") << "MA-SERVO" << 4095 << 4095 << -1;
    QTest::newRow("modbus 4097") << "MA-SERVO" << 4097 << 4097 << -1;
    QTest::newRow("modbus unequal") << "MA-SERVO" << 4096 << 4095 << -1;
    QTest::newRow("text 3000") << "MA-SERVO-LC" << 3000 << 3000 << 1024;
    QTest::newRow("text empty") << "MA-SERVO-LC" << 0 << 0 << -1;
    QTest::newRow("text 4097") << "MA-SERVO-LC" << 4097 << 4097 << -1;
}

void TestMechanicalBase::bodeSeriesCheck()
{
    QFETCH(QString, model);
    QFETCH(int, references);
    QFETCH(int, responses);
    QFETCH(int, points);
    QString device;
    auto hw = addDescription(fixture(model.toLatin1().constData()), device);
    QVERIFY(hw);
    AnalysisView view(hw, device);
    QVector<double> reference(references), response(responses);
    for (int i = 0; i < references; ++i)
        reference[i] = (i * 7919) % 2001;
    for (int i = 0; i < responses; ++i)
        response[i] = 2.0 * ((i * 7919) % 2001);
    QVector<double> f{-1}, m{-1}, p{-1};
    QSignalSpy tips(&view, &BaseMechanicalCharacteristicsAnalysisView::showTimerMessageTipsSignal);
    QCOMPARE(view.calcBodeGraphData(reference, response, 8000, 0, f, m, p), points > 0);
    if (points < 0) {
        QCOMPARE(tips.size(), 1);
        QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Sampling data error"));
        QCOMPARE(f, QVector<double>{-1});
        return;
    }
    QCOMPARE(f.size(), points);
    QCOMPARE(m.size(), points);
    QCOMPARE(p.size(), points);
    QVERIFY(std::abs(m[points / 2] - 6.0206) < 1e-3);
    // A series that is not a power of two is analysed in part, with a tip.
    QCOMPARE(tips.size(), references == 2 * points ? 0 : 1);
}

void TestMechanicalBase::dataTypes()
{
    QCOMPARE(BaseMechanicalCharacteristicsAnalysisView::getDataType(4), QStringLiteral("INT32"));
    QCOMPARE(BaseMechanicalCharacteristicsAnalysisView::getDataType(8), QStringLiteral("INT64"));
    for (int width : {2, 3, 16, 0})
        QCOMPARE(BaseMechanicalCharacteristicsAnalysisView::getDataType(width), QStringLiteral("INT16"));
}

QTEST_MAIN(TestMechanicalBase)
#include "tst_mechanicalbase.moc"
