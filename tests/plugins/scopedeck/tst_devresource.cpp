// The live device source against the simulated drive: recorder
// configuration by registers and by text commands, the sampling frequency,
// the trigger record read-back and the watchdog of a silent stream.

#include "dbgtestsupport.h"

#include "acquisitionthreadfactory.h"
#include "base/qsingleton.h"
#include "commcontroller.h"
#include "devicemanager.h"
#include "deviceparsemanage.h"
#include "debugmanager.h"
#include "debugsolution.h"
#include "devresource.h"
#include "channelmanager.h"
#include "memoryload.h"
#include "parser/xmlparser.h"
#include "quietperiod.h"
#include "store/zelparsermanager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace DbgTest;
using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;
using TarselMonitor::DevResource;

namespace {

const QString kTrace = QStringLiteral("TraceParameter");
const QString kTrigger = QStringLiteral("TriggerSettingsParameter");

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A servo channel on axis 'axis' whose parameter 'param' is selected
// through the registers 0x3000 + axis and 0x3100 + axis.
QSharedPointer<TarselMonitor::Channel> servoChannel(qint16 axis, qint16 param, const QString& name = QStringLiteral("IQ"),
                                                    const QString& type = QStringLiteral("INT16"))
{
    ZELStudio::ChannalParamInfo info;
    info.deviceType = 1;
    info.servo.axisNo = axis;
    info.servo.paramNo = param;
    info.servo.description = name;
    info.servo.dataType = type;
    info.servo.axisRegister[0] = 0x30;
    info.servo.axisRegister[1] = char(axis);
    info.servo.paramRegister[0] = 0x31;
    info.servo.paramRegister[1] = char(axis);
    auto channel = QSharedPointer<TarselMonitor::Channel>::create();
    channel->setDataType(type);
    channel->setChParam(info);
    return channel;
}

struct Written {
    uint8_t function;
    uint8_t station;
    QByteArray payload;
};

QList<Written> modbusWrites(DeviceSim::SimDevice& device)
{
    QList<Written> out;
    for (const DeviceSim::RequestRecord& r : device.requestLog()) {
        if (r.modbus)
            out << Written{r.command, r.station, r.payload};
    }
    return out;
}

// A drive of the fixture description on the simulator's Modbus TCP (or
// text) endpoint, with its live source.
struct LiveDrive {
    explicit LiveDrive(const QString& category = QStringLiteral("servo"),
                       DeviceBase::PROTOCOLTYPE protocol = DeviceBase::MODBUS_TCP, bool serial = false)
    {
        name = uniqueName("live");
        QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/scope-live.xml"));
        file.open(QIODevice::ReadOnly);
        QByteArray xml = file.readAll();
        xml.replace("<Default>servo</Default>", "<Default>" + category.toLatin1() + "</Default>");
        const QString path = dir.filePath(QStringLiteral("live.xml"));
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(xml);
        out.close();
        ZELStudio::XmlParser parser;
        description = std::make_shared<ZELStudio::HardwareConfiguration>();
        parsed = parser.open(path) && parser.parse(description);
        description->name = name;
        description->deviceCategory = QStringLiteral("SERVO");
        ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance()->addMainConfiguration(description);
        manage = std::make_unique<ZELStudio::DeviceParseManage>(description, QString());
        if (serial) {
            static int port = 40;
            bindSerialDevice(name, QStringLiteral("COM%1").arg(++port), sim.openSerial(), 115200,
                             sim.device().stationAddress());
        } else {
            lanPort = sim.startLan();
            bindLanDevice(name, sim.host(), sim.startUdapTcp(), lanPort, protocol);
        }
        source = std::make_unique<DevResource>(name, QSharedPointer<QbrCustomPlot>());
        source->setDeviceParseManage(manage.get());
        source->setPrompts(prompts());
        sim.device().clearRequestLog();
    }
    ~LiveDrive()
    {
        source.reset();
        DeviceManager::unBindDevice(name);
    }
    void set(const QString& parameter, const QString& member, const QString& value)
    {
        manage->modifyIdentifierValue(QString(), parameter, member, value);
    }
    TarselMonitor::ScopePrompts prompts()
    {
        TarselMonitor::ScopePrompts p;
        p.critical = [this](const QString& t, const QString& x) { boxes << QStringLiteral("critical|") + t + '|' + x; };
        p.warning = [this](const QString& t, const QString& x) { boxes << QStringLiteral("warning|") + t + '|' + x; };
        return p;
    }

    QTemporaryDir dir;
    DeviceSim::DeviceSimulator sim;
    QString name;
    bool parsed = false;
    quint16 lanPort = 0;
    std::shared_ptr<ZELStudio::HardwareConfiguration> description;
    std::unique_ptr<ZELStudio::DeviceParseManage> manage;
    std::unique_ptr<DevResource> source;
    QStringList boxes;
};

} // namespace

class TestDevResource : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void servoChannelsThenModeAndFrequency();
    void firstFailedWriteEndsTheConfiguration();
    void missingFrequencyRegisterFailsSilently();
    void memberThatIsNoNumberFailsNamingIt();
    void triggerObjectsWriteTheirRegisters();
    void preTriggerPoints_data();
    void preTriggerPoints();
    void servoFrequency_data();
    void servoFrequency();

    void textDriveRecorderCommands();
    void textDriveTriggerCommandWithBareObject();
    void textDriveRefusedRecoffIsShown();
    void textDriveRefusesNamesThatBreakTheCommand_data();
    void textDriveRefusesNamesThatBreakTheCommand();

    void triggerRecordIsReadBackInBlocks();
    void triggerRecordWithWholeBlocksOnly();
    void triggerRecordBlockWithBadChecksumIsZeroed();
    void triggerScopeStopDuringWaitEndsQuietly();
    void triggerScopeFailedStateQueryEndsCapture();

    void plcVariableLookupNames_data();
    void plcVariableLookupNames();
    void plcTraceBytesAreLimitedToEighty_data();
    void plcTraceBytesAreLimitedToEighty();
    void plcVariableListReplyNamesRefusedTask_data();
    void plcVariableListReplyNamesRefusedTask();

    void converterChannelsTakeSlots();
    void converterFrequency_data();
    void converterFrequency();

    void watchdogReportsSilentStream_data();
    void watchdogReportsSilentStream();
    void continuousCaptureStreamsThroughTheLink();
    void streamedSamplesReachThePlotThroughTheChannelManager();
    void triggerMarkerOfTheRecord_data();
    void triggerMarkerOfTheRecord();

private:
    QByteArray lastRecordLine;
};

void TestDevResource::initTestCase()
{
    TarselMonitor::AcquisitionThreadFactory::registerInstance();
}

void TestDevResource::init()
{
    goOnline();
}

void TestDevResource::cleanup()
{
    goOffline();
}

void TestDevResource::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
    ZELDebugger::registerScopeThreadFactory(nullptr);
}

void TestDevResource::servoChannelsThenModeAndFrequency()
{
    LiveDrive drive;
    QVERIFY(drive.parsed);
    // The drive's third axis answers as unit 3.
    drive.sim.device().addUnit(3);
    drive.source->setParamList({{1, servoChannel(0, 0x0105)}, {2, servoChannel(2, 0x0207)}});
    QVERIFY(drive.source->configChannalParams());
    const QList<Written> writes = modbusWrites(drive.sim.device());
    QCOMPARE(writes.size(), 6);
    // Per channel: the axis, then the parameter, both to station axis + 1.
    QCOMPARE(writes.at(0).station, uint8_t(1));
    QCOMPARE(writes.at(0).payload, hex("30000000"));
    QCOMPARE(writes.at(1).station, uint8_t(1));
    QCOMPARE(writes.at(1).payload, hex("31000105"));
    QCOMPARE(writes.at(2).station, uint8_t(3));
    QCOMPARE(writes.at(2).payload, hex("30020002"));
    QCOMPARE(writes.at(3).payload, hex("31020207"));
    // Continuous scope: its mode and its frequency divider.
    QCOMPARE(writes.at(4).payload, hex("20010003"));
    QCOMPARE(writes.at(5).payload, hex("20030002"));
    for (const Written& w : writes)
        QCOMPARE(w.function, uint8_t(6));
}

void TestDevResource::firstFailedWriteEndsTheConfiguration()
{
    LiveDrive drive;
    // The drive refuses the parameter register of the first channel.
    drive.sim.device().setModbusHandler(6, [](const DeviceSim::ModbusFrame& request) {
        DeviceSim::ModbusReply reply;
        if (uint8_t(request.data.at(0)) == 0x31) {
            reply.function = 0x86;
            reply.data = QByteArray(1, '\x02');
        } else {
            reply.function = 6;
            reply.data = request.data;
        }
        return reply;
    });
    drive.source->setParamList({{1, servoChannel(0, 5)}, {2, servoChannel(1, 6)}});
    QVERIFY(!drive.source->configChannalParams());
    QCOMPARE(modbusWrites(drive.sim.device()).size(), 2);
}

void TestDevResource::missingFrequencyRegisterFailsSilently()
{
    LiveDrive drive;
    auto* parser = ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
    Q_UNUSED(parser);
    // Without a register for the divider the recorder cannot be set up.
    QString xmlPath = drive.dir.filePath(QStringLiteral("nofreq.xml"));
    QFile in(QStringLiteral(VELMORA_TEST_DATA_DIR "/devices/scope-live.xml"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray xml = in.readAll();
    xml.replace("<address Modbus=\"0x2003\"/>", "");
    QFile out(xmlPath);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(xml);
    out.close();
    ZELStudio::XmlParser xmlParser;
    auto description = std::make_shared<ZELStudio::HardwareConfiguration>();
    QVERIFY(xmlParser.open(xmlPath) && xmlParser.parse(description));
    ZELStudio::DeviceParseManage manage(description, QString());
    drive.source->setDeviceParseManage(&manage);
    drive.source->setParamList({{1, servoChannel(0, 5)}});
    QVERIFY(!drive.source->configChannalParams());
    QCOMPARE(modbusWrites(drive.sim.device()).size(), 3);
    QVERIFY(drive.boxes.isEmpty());
}

void TestDevResource::memberThatIsNoNumberFailsNamingIt()
{
    LiveDrive drive;
    drive.set(kTrace, QStringLiteral("ConOSCSamplingMode"), QStringLiteral("fast"));
    drive.source->setParamList({{1, servoChannel(0, 5)}});
    QVERIFY(!drive.source->configChannalParams());
    // The channel went out; the mode was not written as 0.
    QCOMPARE(modbusWrites(drive.sim.device()).size(), 2);
}

void TestDevResource::triggerObjectsWriteTheirRegisters()
{
    LiveDrive drive;
    drive.set(kTrace, QStringLiteral("OSCType"), QStringLiteral("1"));
    drive.set(kTrigger, QStringLiteral("TriggerObjA"), QStringLiteral("7"));
    drive.source->setParamList({{1, servoChannel(0, 5)}});
    QVERIFY(drive.source->configChannalParams());
    const QList<Written> writes = modbusWrites(drive.sim.device());
    // Channel (2), trigger mode and divider (2), object A: object, axis,
    // condition, value. Object B is empty: nothing of B, no relation, no
    // pre-trigger.
    QCOMPARE(writes.size(), 8);
    QCOMPARE(writes.at(2).payload, hex("20020002"));
    QCOMPARE(writes.at(3).payload, hex("20040004"));
    QCOMPARE(writes.at(4).payload, hex("20100007"));
    QCOMPARE(writes.at(5).payload, hex("20110000"));
    QCOMPARE(writes.at(6).payload, hex("20120001"));
    // -5 over two registers, least significant first.
    QCOMPARE(writes.at(7).function, uint8_t(16));
    QCOMPARE(writes.at(7).payload, hex("2013000204FFFBFFFF"));
}

void TestDevResource::preTriggerPoints_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("50 % of 1024") << "2" << "50" << hex("203101FF");
    QTest::newRow("0 % is 0, not -1") << "2" << "0" << hex("20310000");
    QTest::newRow("25 % of 512") << "1" << "25" << hex("2031007F");
    QTest::newRow("unknown mode: the value itself") << "5" << "50" << hex("20310032");
}

void TestDevResource::preTriggerPoints()
{
    QFETCH(QString, mode);
    QFETCH(QString, percent);
    QFETCH(QByteArray, written);
    LiveDrive drive;
    drive.set(kTrace, QStringLiteral("TriggerOSCSamplingMode"), mode);
    drive.set(kTrigger, QStringLiteral("TriggerObjB"), QStringLiteral("3"));
    drive.set(kTrigger, QStringLiteral("PreTriggerSetting"), percent);
    QVERIFY(drive.source->configTriggerOSCParams(QStringLiteral("b")));
    const QList<Written> writes = modbusWrites(drive.sim.device());
    QCOMPARE(writes.size(), 6);
    QCOMPARE(writes.at(3).payload, hex("20230000"));
    QCOMPARE(writes.at(4).payload, hex("20300000"));
    QCOMPARE(writes.at(5).payload, written);
}

void TestDevResource::servoFrequency_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("divider");
    QTest::addColumn<int>("frequency");
    QTest::newRow("41.66 us, divider 2") << "41.66" << "2" << 12002;
    QTest::newRow("62.5 us, divider 1") << "62.5" << "1" << 16000;
    QTest::newRow("divider 0 keeps it") << "41.66" << "0" << 777;
    QTest::newRow("no divider keeps it") << "41.66" << "" << 777;
    QTest::newRow("cycle 0 keeps it") << "0" << "2" << 777;
    QTest::newRow("cycle no number keeps it") << "abc" << "2" << 777;
}

void TestDevResource::servoFrequency()
{
    QFETCH(QString, cycle);
    QFETCH(QString, divider);
    QFETCH(int, frequency);
    LiveDrive drive;
    drive.set(kTrace, QStringLiteral("ConSamplingFrequency"), divider);
    drive.source->setSampleMinCycleTime(cycle);
    int result = 777;
    drive.source->servoFrequency(result);
    QCOMPARE(result, frequency);
}

void TestDevResource::textDriveRecorderCommands()
{
    LiveDrive drive(QStringLiteral("RX7T-LC"), DeviceBase::MODBUS_ASCII);
    QVERIFY(drive.source->isRX7TLCDevice());
    QList<QByteArray> lines;
    auto answer = [&lines](const QByteArray& reply) {
        return [&lines, reply](const QByteArray& line) {
            lines << line;
            return reply;
        };
    };
    drive.sim.device().setRawTextCommand("RECOFF", answer("recoff\r\n-->"));
    drive.sim.device().setRawTextCommand("RECORD", answer("\r\n-->"));
    drive.sim.device().setRawTextCommand("RECTRIG", answer("\r\n-->"));
    drive.set(kTrace, QStringLiteral("ConSamplingFrequency"), QStringLiteral("4"));
    drive.source->setParamList({{1, servoChannel(0, 0, QStringLiteral("IQ"))}, {2, servoChannel(0, 0, QStringLiteral("VEL"))}});
    QVERIFY(drive.source->configChannalParams());
    QCOMPARE(lines, (QList<QByteArray>{"RECOFF", "RECORD 4 0 \"IQ \"VEL", "RECTRIG \"IMM"}));
    QVERIFY(drive.boxes.isEmpty());
}

void TestDevResource::textDriveTriggerCommandWithBareObject()
{
    LiveDrive drive(QStringLiteral("RX7T-LC"), DeviceBase::MODBUS_ASCII);
    QList<QByteArray> lines;
    drive.sim.device().setRawTextCommand("RECOFF", [](const QByteArray&) { return QByteArray("RECOFF\r\n-->"); });
    for (const QByteArray word : {QByteArray("RECORD"), QByteArray("RECTRIG")})
        drive.sim.device().setRawTextCommand(word, [&lines](const QByteArray& line) {
            lines << line;
            return QByteArray("\r\n-->");
        });
    drive.set(kTrace, QStringLiteral("OSCType"), QStringLiteral("1"));
    drive.set(kTrigger, QStringLiteral("TriggerObj"), QStringLiteral(" cmd "));
    drive.set(kTrigger, QStringLiteral("TriggerValue"), QString());
    drive.source->setParamList({{1, servoChannel(0, 0, QStringLiteral("IQ"))}});
    QVERIFY(drive.source->configChannalParams());
    QCOMPARE(lines, (QList<QByteArray>{"RECORD 4 1000 \"IQ", "RECTRIG \"cmd"}));
}

void TestDevResource::textDriveRefusedRecoffIsShown()
{
    LiveDrive drive(QStringLiteral("RX7T-LC"), DeviceBase::MODBUS_ASCII);
    int records = 0;
    drive.sim.device().setRawTextCommand("RECOFF", [](const QByteArray&) { return QByteArray("busy\r\nlater\r\n-->"); });
    drive.sim.device().setRawTextCommand("RECORD", [&records](const QByteArray&) {
        ++records;
        return QByteArray("\r\n-->");
    });
    drive.source->setParamList({{1, servoChannel(0, 0, QStringLiteral("IQ"))}});
    QVERIFY(!drive.source->configChannalParams());
    QCOMPARE(drive.boxes, QStringList{QStringLiteral("critical|Error|busy - later")});
    QCOMPARE(records, 0);
}

void TestDevResource::textDriveRefusesNamesThatBreakTheCommand_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("line break") << QStringLiteral("IQ\r\nRECOFF");
    QTest::newRow("quote") << QStringLiteral("I\"Q");
    QTest::newRow("inner blank") << QStringLiteral("I Q");
    QTest::newRow("empty") << QString();
}

void TestDevResource::textDriveRefusesNamesThatBreakTheCommand()
{
    QFETCH(QString, name);
    LiveDrive drive(QStringLiteral("RX7T-LC"), DeviceBase::MODBUS_ASCII);
    drive.source->setParamList({{1, servoChannel(0, 0, name)}});
    QVERIFY(!drive.source->configChannalParams());
    QCOMPARE(drive.boxes.size(), 1);
    QVERIFY(drive.boxes.first().startsWith(QLatin1String("critical|Error|")));
    QCOMPARE(drive.sim.device().requestCount(DeviceSim::Transport::Text), 0);
}

namespace {
// Answers block reads from a record of 'size' bytes whose byte i is i & 0xFF;
// the reply repeats the 9 request bytes ahead of the block.
void serveRecord(DeviceSim::SimDevice& device, int size, QList<QPair<quint32, quint32>>* asked)
{
    device.setUdapHandler(0x65, 0x30, [size, asked](const DeviceSim::UdapFrame& request, DeviceSim::Transport) {
        const quint32 offset = qFromLittleEndian<quint32>(request.payload.constData() + 1);
        const quint32 length = qFromLittleEndian<quint32>(request.payload.constData() + 5);
        asked->append({offset, length});
        DeviceSim::UdapReply reply;
        reply.payload = request.payload.left(9);
        for (quint32 i = 0; i < length && int(offset + i) < size; ++i)
            reply.payload.append(char((offset + i) & 0xFF));
        return reply;
    });
}

QList<DeviceBase::ScopeBaseFrame> framesOf(const QSignalSpy& spy)
{
    QList<DeviceBase::ScopeBaseFrame> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).value<DeviceBase::ScopeBaseFrame>();
    return out;
}
} // namespace

void TestDevResource::triggerRecordIsReadBackInBlocks()
{
    LiveDrive drive;
    QList<QPair<quint32, quint32>> asked;
    serveRecord(drive.sim.device(), 6144, &asked);
    QSignalSpy spy(drive.source.get(), &DevResource::updateTriggerscopeDataSignal);
    // Three 16-bit channels, 1024 points: 6144 bytes in blocks of 510.
    QCOMPARE(drive.source->readTriggerScopeData(6144, 510), 6144);
    QCOMPARE(asked.size(), 13);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(asked.at(i), qMakePair(quint32(i * 510), quint32(510)));
    QCOMPARE(asked.at(12), qMakePair(quint32(6120), quint32(24)));
    const QList<DeviceBase::ScopeBaseFrame> frames = framesOf(spy);
    QCOMPARE(frames.size(), 13);
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(int(frames.at(i).headWord), i);
        QCOMPARE(frames.at(i).frameType, 0u);
        QCOMPARE(int(frames.at(i).errorCode), 0);
        QCOMPARE(frames.at(i).data.size(), i == 12 ? 24 : 510);
        QCOMPARE(uchar(frames.at(i).data.at(0)), uchar((i * 510) & 0xFF));
    }
}

void TestDevResource::triggerRecordWithWholeBlocksOnly()
{
    LiveDrive drive;
    QList<QPair<quint32, quint32>> asked;
    serveRecord(drive.sim.device(), 2048, &asked);
    QCOMPARE(drive.source->readTriggerScopeData(2048, 512), 2048);
    QCOMPARE(asked.size(), 4);
    QCOMPARE(asked.last(), qMakePair(quint32(1536), quint32(512)));
}

void TestDevResource::triggerRecordBlockWithBadChecksumIsZeroed()
{
    LiveDrive drive(QStringLiteral("servo"), DeviceBase::MODBUS_RTU, true);
    QList<QPair<quint32, quint32>> asked;
    serveRecord(drive.sim.device(), 2048, &asked);
    // Every send of the second block gets a broken checksum.
    const int sends = DeviceManager::getInstance(drive.name)->sendRetryCount();
    drive.sim.device().injectFault(DeviceSim::Fault::BadCrc, sends, 1);
    QSignalSpy spy(drive.source.get(), &DevResource::updateTriggerscopeDataSignal);
    QCOMPARE(drive.source->readTriggerScopeData(2048, 512), 2048);
    const QList<DeviceBase::ScopeBaseFrame> frames = framesOf(spy);
    QCOMPARE(frames.size(), 4);
    int flagged = 0;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(frames.at(i).headWord), i);
        if (frames.at(i).errorCode == 7) {
            ++flagged;
            QCOMPARE(frames.at(i).data, QByteArray(512, '\0'));
        } else {
            QCOMPARE(int(frames.at(i).errorCode), 0);
            QCOMPARE(uchar(frames.at(i).data.at(1)), uchar(1));
        }
    }
    // One damaged block; the reading went on past it.
    QCOMPARE(flagged, 1);
    QCOMPARE(asked.last(), qMakePair(quint32(1536), quint32(512)));
}

void TestDevResource::triggerScopeStopDuringWaitEndsQuietly()
{
    LiveDrive drive;
    drive.set(kTrace, QStringLiteral("OSCType"), QStringLiteral("1"));
    drive.source->setParamList({{1, servoChannel(0, 5)}});
    QSignalSpy over(drive.source.get(), &TarselMonitor::Resource::scopeAbnormalStoped);
    // State register 0x2041 reads 0: waiting for the trigger.
    QVERIFY(drive.source->start());
    QTRY_VERIFY(drive.sim.device().requestLog().size() > 0
                && drive.sim.device().requestLog().last().command == 3);
    QVERIFY(drive.source->isTriggerWorkerRunning());
    QVERIFY(drive.source->stop());
    QTRY_VERIFY_WITH_TIMEOUT(!drive.source->isTriggerWorkerRunning(), 1000);
    quietPeriod(300);
    QCOMPARE(over.count(), 0);
    // The recorder was enabled with 1 and disabled with 2.
    QByteArrayList enables;
    for (const Written& w : modbusWrites(drive.sim.device()))
        if (w.function == 6 && w.payload.startsWith(hex("2040")))
            enables << w.payload.mid(2);
    QCOMPARE(enables, (QByteArrayList{hex("0001"), hex("0002")}));
}

void TestDevResource::triggerScopeFailedStateQueryEndsCapture()
{
    LiveDrive drive;
    drive.set(kTrace, QStringLiteral("OSCType"), QStringLiteral("1"));
    drive.source->setParamList({{1, servoChannel(0, 5)}});
    drive.sim.device().setModbusHandler(3, [](const DeviceSim::ModbusFrame&) {
        DeviceSim::ModbusReply reply;
        reply.function = 0x83;
        reply.data = QByteArray(1, '\x02');
        return reply;
    });
    QSignalSpy over(drive.source.get(), &TarselMonitor::Resource::scopeAbnormalStoped);
    QSignalSpy plotted(drive.source.get(), &DevResource::updateTriggerOscPlotSignal);
    QVERIFY(drive.source->start());
    QTRY_COMPARE(over.count(), 1);
    QCOMPARE(plotted.count(), 0);
}

namespace {
QSharedPointer<TarselMonitor::Channel> plcChannel(int id, const QString& name, const QString& type)
{
    ZELStudio::ChannalParamInfo info;
    info.deviceType = 2;
    info.plc.varName = name;
    info.plc.group = QStringLiteral("GVL");
    info.plc.dataType = type;
    info.plc.taskName = QStringLiteral("MainTask");
    auto channel = QSharedPointer<TarselMonitor::Channel>::create();
    channel->setNId(id);
    channel->setDataType(type);
    channel->setChParam(info);
    return channel;
}

// Makes the drive a PLC whose loaded program holds the given globals.
void becomePlc(LiveDrive& drive, const std::vector<ZELStudio::VariableInfo>& globals)
{
    drive.description->deviceCategory = QStringLiteral("PLC");
    drive.source = std::make_unique<DevResource>(drive.name, QSharedPointer<QbrCustomPlot>());
    drive.source->setDeviceParseManage(drive.manage.get());
    drive.source->setPrompts(drive.prompts());
    auto solution = std::make_shared<ZELStudio::DebugSolution>();
    ZELStudio::VarMap map;
    map["CONFIG"] = globals;
    solution->setVarMap(map);
    auto* debug = ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance();
    debug->addOneDebugSolution(drive.name.toStdString(), solution);
    debug->setCurDeviceName(drive.name.toStdString());
}

ZELStudio::VariableInfo global(const char* name, qint32 type, quint32 bytes, qint32 address)
{
    ZELStudio::VariableInfo v;
    v.name = name;
    v.typeCode = type;
    v.byteLen = bytes;
    v.address = address;
    v.areaCode = 3;
    return v;
}
} // namespace

void TestDevResource::plcVariableLookupNames_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("pou");
    QTest::addColumn<QString>("name");
    QTest::newRow("global") << QString() << "CONFIG" << "CONFIG__GVL__SPEED";
    QTest::newRow("config written in small letters") << "config" << "CONFIG" << "CONFIG__GVL__SPEED";
    QTest::newRow("program variable") << "Main" << "MAIN" << "SPEED";
}

void TestDevResource::plcVariableLookupNames()
{
    QFETCH(QString, instance);
    QFETCH(QString, pou);
    QFETCH(QString, name);
    ZELStudio::ParamInfoPLC plc;
    plc.varName = QStringLiteral("Speed");
    plc.group = QStringLiteral("GVL");
    plc.instance = instance;
    QString pouName;
    QCOMPARE(DevResource::plcLookupName(plc, pouName), name);
    QCOMPARE(pouName, pou);
}

void TestDevResource::plcTraceBytesAreLimitedToEighty_data()
{
    QTest::addColumn<quint32>("second");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exactly 80") << 40u << true;
    QTest::newRow("81") << 41u << false;
}

void TestDevResource::plcTraceBytesAreLimitedToEighty()
{
    QFETCH(quint32, second);
    QFETCH(bool, accepted);
    LiveDrive drive;
    // Two LREAL-sized globals of 40 and 40 or 41 bytes (sizes made up).
    becomePlc(drive, {global("CONFIG__GVL__A", ZELStudio::LREAL, 40, 0x10),
                      global("CONFIG__GVL__B", ZELStudio::LREAL, second, 0x40)});
    drive.source->setParamList({{1, plcChannel(1, QStringLiteral("A"), QStringLiteral("LREAL"))},
                                {2, plcChannel(2, QStringLiteral("B"), QStringLiteral("LREAL"))}});
    drive.sim.device().setUdapHandler(0x60, 0x20, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        DeviceSim::UdapReply reply;
        reply.payload = QByteArray::fromHex("20000001");
        return reply;
    });
    QCOMPARE(drive.source->sendPLCChannelCommand(), accepted);
    if (accepted) {
        QVERIFY(drive.boxes.isEmpty());
    } else {
        QCOMPARE(drive.boxes, QStringList{QStringLiteral(
                                  "warning|Warning|Channel parameter total size exceeds maximum bytes:80!")});
        QCOMPARE(drive.sim.device().requestCount(DeviceSim::Transport::UdapTcp), 0);
    }
}

void TestDevResource::plcVariableListReplyNamesRefusedTask_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("task 2 refused") << hex("200001010200") << false;
    QTest::newRow("both accepted") << hex("200001010201") << true;
    QTest::newRow("nothing after the header") << hex("2000") << false;
    QTest::newRow("another command") << hex("21000101") << false;
}

void TestDevResource::plcVariableListReplyNamesRefusedTask()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);
    LiveDrive drive;
    becomePlc(drive, {global("CONFIG__GVL__SPEED", ZELStudio::INT, 2, 0x20)});
    drive.source->setParamList({{1, plcChannel(1, QStringLiteral("Speed"), QStringLiteral("INT"))}});
    QByteArray sent;
    drive.sim.device().setUdapHandler(0x60, 0x20, [&sent, answer](const DeviceSim::UdapFrame& request, DeviceSim::Transport) {
        sent = request.payload;
        DeviceSim::UdapReply reply;
        reply.payload = answer;
        return reply;
    });
    QCOMPARE(drive.source->sendPLCChannelCommand(), accepted);
    // One task set (no project task: number 0) with one variable: memory
    // area 2, 2 bytes, position 0, address 0x20.
    QCOMPARE(sent, hex("2000") + hex("0001") + hex("0202") + hex("00000000") + hex("20000000"));
    QCOMPARE(drive.source->plcTaskSets().value(QStringLiteral("MainTask")).vars.size(), 1);
}

namespace {
QSharedPointer<TarselMonitor::Channel> converterChannel(const QString& type, quint8 high, quint8 low, quint8 prefix = 0x10)
{
    ZELStudio::ChannalParamInfo info;
    info.deviceType = 0;
    info.vfd.dataType = type;
    info.vfd.prefix = prefix;
    info.vfd.code[0] = char(high);
    info.vfd.code[1] = char(low);
    auto channel = QSharedPointer<TarselMonitor::Channel>::create();
    channel->setDataType(type);
    channel->setChParam(info);
    return channel;
}

void becomeConverter(LiveDrive& drive)
{
    drive.description->deviceCategory = QStringLiteral("VFD");
    drive.source = std::make_unique<DevResource>(drive.name, QSharedPointer<QbrCustomPlot>());
    drive.source->setDeviceParseManage(drive.manage.get());
    drive.source->setPrompts(drive.prompts());
}
} // namespace

void TestDevResource::converterChannelsTakeSlots()
{
    LiveDrive drive(QStringLiteral("servo"), DeviceBase::MODBUS_RTU, true);
    becomeConverter(drive);
    QCOMPARE(drive.source->deviceType(), DeviceBase::MODEL_VFD);
    QList<QByteArray> slotFrames;
    drive.sim.device().setModbusHandler(0x75, [&slotFrames](const DeviceSim::ModbusFrame& request) {
        slotFrames << request.data;
        DeviceSim::ModbusReply reply;
        reply.function = 0x75;
        reply.data = request.data;
        return reply;
    });
    drive.source->setParamList({{1, converterChannel(QStringLiteral("UINT16"), 0x00, 0x10)},
                                {2, converterChannel(QStringLiteral("INT8"), 0x00, 0x20)},
                                {3, converterChannel(QStringLiteral("FLOAT"), 0x01, 0x02)},
                                {4, converterChannel(QStringLiteral("INT16"), 0x00, 0x30)}});
    QVERIFY(drive.source->configChannalParams());
    // The FLOAT takes slots 3 and 4, its second register's code two higher.
    QCOMPARE(slotFrames, (QList<QByteArray>{hex("01100010"), hex("02100020"), hex("03100102"), hex("04100104"),
                                       hex("05100030")}));
}

void TestDevResource::converterFrequency_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<int>("frequency");
    const QString u16 = QStringLiteral("UINT16");
    const QString f = QStringLiteral("FLOAT");
    const QString i64 = QStringLiteral("INT64");
    QTest::newRow("no channels") << QStringList() << 5000;
    QTest::newRow("4 registers") << QStringList{f, f} << 5000;
    QTest::newRow("5 registers") << QStringList{f, f, u16} << 2500;
    QTest::newRow("19 registers") << QStringList{i64, i64, i64, i64, u16, u16, u16} << 1000;
    QTest::newRow("20 registers: unchanged") << QStringList{i64, i64, i64, i64, i64} << 777;
}

void TestDevResource::converterFrequency()
{
    QFETCH(QStringList, types);
    QFETCH(int, frequency);
    LiveDrive drive;
    becomeConverter(drive);
    TarselMonitor::ChannelMap channels;
    for (int i = 0; i < types.size(); ++i) {
        auto channel = converterChannel(types.at(i), 0, 0);
        channels.insert(i + 1, channel);
    }
    int result = 777;
    drive.source->VFDFrequency(channels, result);
    QCOMPARE(result, frequency);
}

void TestDevResource::watchdogReportsSilentStream_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online: warning") << true;
    QTest::newRow("offline: no warning") << false;
}

void TestDevResource::watchdogReportsSilentStream()
{
    QFETCH(bool, online);
    LiveDrive drive;
    drive.set(kTrace, QStringLiteral("OSCType"), QStringLiteral("0"));
    drive.source->setParamList({{1, servoChannel(0, 5)}});
    // Network drive, trace type 1 version 0: the pushed TCP stream.
    drive.source->setProtocolInfo(1, QStringLiteral("0"));
    QSignalSpy over(drive.source.get(), &TarselMonitor::Resource::scopeAbnormalStoped);
    QVERIFY(drive.source->start());
    if (!online)
        goOffline();
    quietPeriod(2500);
    QCOMPARE(over.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(over.count(), 1, 2500);
    if (online)
        QCOMPARE(drive.boxes, QStringList{QStringLiteral(
                                  "warning|Warning|Continuous oscilloscope timeout occurs and stops displaying waves")});
    else
        QVERIFY(drive.boxes.isEmpty());
    goOnline();
    drive.source->stop();
}

void TestDevResource::continuousCaptureStreamsThroughTheLink()
{
    LiveDrive drive;
    drive.source->setParamList({{1, servoChannel(0, 5)}});
    drive.source->setProtocolInfo(1, QStringLiteral("0"));
    drive.source->setSampleMinCycleTime(QStringLiteral("62.5"));
    QVERIFY(drive.source->start());
    // The link's TCP scope thread connects to the drive's scope port.
    QTRY_COMPARE(drive.sim.udapTcpConnections(), 1);
    QByteArray samples;
    for (int i = 0; i < 16; ++i)
        samples.append(char(i)).append('\0');
    drive.sim.sendTcpScopeFrames({QByteArray("\x01\x00", 2) + samples, QByteArray("\x02\x00", 2) + samples});
    QTRY_COMPARE(drive.source->receivedFrameCount(), 2);
    // ConSamplingFrequency 2 over 62.5 us.
    QCOMPARE(drive.source->getFrequency(), 8000);
    QVERIFY(drive.source->stop());
    QCOMPARE(drive.source->getFrequency(), 0);
    QTRY_COMPARE(drive.sim.udapTcpConnections(), 0);
}

void TestDevResource::streamedSamplesReachThePlotThroughTheChannelManager()
{
    LiveDrive drive;
    QSharedPointer<QbrCustomPlot> plot(new QbrCustomPlot);
    plot->resize(640, 480);
    drive.source = std::make_unique<DevResource>(drive.name, plot);
    drive.source->setDeviceParseManage(drive.manage.get());
    drive.source->setPrompts(drive.prompts());
    TarselMonitor::ChannelManager manager(plot);
    // The machine's real memory load must not trim the plot here.
    struct NoLoad : TarselMonitor::SystemMemoryLoad {
        int memoryLoadPercent() override { return 10; }
    };
    manager.setMemoryLoad(QSharedPointer<NoLoad>::create());
    TarselMonitor::ChannelMap channels{{1, servoChannel(0, 5)}};
    channels.value(1)->setNId(1);
    manager.initSharedPointer(channels, drive.source.get());
    manager.addOneChannel(channels.value(1));
    manager.addLibChannel(channels, drive.source.get());
    manager.setShowTime(0.01);
    drive.source->setParamList(channels);
    drive.source->setProtocolInfo(1, QStringLiteral("0"));
    drive.source->setSampleMinCycleTime(QStringLiteral("62.5"));
    QVERIFY(drive.source->start());
    QTRY_COMPARE(drive.sim.udapTcpConnections(), 1);
    // Twenty frames of 100 samples at 8 kHz: a quarter of a second.
    QList<QByteArray> payloads;
    for (int f = 0; f < 20; ++f) {
        QByteArray p(2, char(f));
        for (int i = 0; i < 100; ++i)
            p.append(char(i)).append('\0');
        payloads << p;
    }
    drive.sim.sendTcpScopeFrames(payloads);
    QTRY_COMPARE(drive.source->receivedFrameCount(), 20);
    QTRY_VERIFY(plot->graph(0)->dataCount() > 0);
    // The display tick slid the 10 ms window to the newest samples.
    QTRY_VERIFY(plot->xAxis->range().upper > 0.2 && plot->xAxis->range().size() < 0.05);
    drive.source->stop();
}

void TestDevResource::triggerMarkerOfTheRecord_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("upper");
    // Keys are sample numbers / 1000 s; mode 2 records 1024 points.
    QTest::newRow("25 % of 1024") << "servo" << "25" << "" << 1024 << true << 0.255 << -1.0;
    QTest::newRow("0 %: no marker") << "servo" << "0" << "" << 1024 << false << 0.0 << -1.0;
    // 1000 points asked, 900 drawn, 300 reserved at 1 kHz: keys move by
    // 0.1 s, the axis spans 1 s, the marker is at sample 199.
    QTest::newRow("text drive, short record") << "RX7T-LC" << "" << "CH1" << 900 << true << 0.299 << 1.0;
    QTest::newRow("text drive, immediate") << "RX7T-LC" << "" << "IMM" << 900 << false << 0.0 << -1.0;
}

void TestDevResource::triggerMarkerOfTheRecord()
{
    QFETCH(QString, category);
    QFETCH(QString, percent);
    QFETCH(QString, object);
    QFETCH(int, points);
    QFETCH(bool, shown);
    QFETCH(double, x);
    QFETCH(double, upper);
    LiveDrive drive(category);
    QSharedPointer<QbrCustomPlot> plot(new QbrCustomPlot);
    QCPGraph* graph = plot->addGraph();
    for (int i = 0; i < points; ++i)
        graph->addData(i / 1000.0, 1.0);
    plot->xAxis->setRange(0, 0.5);
    drive.source = std::make_unique<DevResource>(drive.name, plot);
    drive.source->setDeviceParseManage(drive.manage.get());
    drive.source->setFrequency(1000);
    drive.set(kTrace, QStringLiteral("TriggerOSCSamplingMode"), QStringLiteral("2"));
    drive.set(kTrigger, QStringLiteral("PreTriggerSetting"), percent);
    drive.set(kTrigger, QStringLiteral("TriggerObj"), object);
    drive.set(kTrigger, QStringLiteral("SamplingPoint"), QStringLiteral("1000"));
    drive.set(kTrigger, QStringLiteral("ReservedPoint"), QStringLiteral("300"));
    QSignalSpy fitted(drive.source.get(), &DevResource::adaptiveCoordinatesSignal);
    QVERIFY(QMetaObject::invokeMethod(drive.source.get(), "updateTriggerOscPlotSlot"));
    QCOMPARE(fitted.count(), 1);
    const bool visible = plot->triggerLine() && plot->triggerLine()->visible();
    QCOMPARE(visible, shown);
    if (shown)
        QVERIFY(qAbs(plot->triggerLine()->start->coords().x() - x) < 1e-9);
    if (upper > 0)
        QCOMPARE(plot->xAxis->range().upper, upper);
}

QTEST_MAIN(TestDevResource)
#include "tst_devresource.moc"
