// The value channel and the monitor manager against the simulated drive:
// Modbus RTU on a pseudo-terminal, Modbus TCP and text commands on loopback
// sockets; and the monitor file.

#include "drivefunctiontestsupport.h"
#include "parametermonitormanager.h"
#include "parameterviewermanager.h"

#include "base/qsingleton.h"
#include "commcontroller.h"
#include "devicesimulator.h"
#include "log/log.h"
#include "store/zelparsermanager.h"

#include "logtext.h"

#include <QBuffer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace ZELStudio;
using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;
using TarselMonitor::DeviceBase;
using VelmoraTest::logText;

// Stands in for a table page: it is told every value the channel reads.
class ValueSink : public QObject
{
    Q_OBJECT
signals:
    void modifyParamValueSignal(QByteArray value, QByteArray address);
};

namespace {

struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    QString device;
    ValueSink sink;
    std::unique_ptr<ParameterViewerManager> channel;

    Bench() { registers = std::make_unique<SimStationRegisters>(sim.device()); }

    bool overTcp(const QString& model, DeviceBase::PROTOCOLTYPE protocol = DeviceBase::MODBUS_TCP)
    {
        if (!DriveTest::addServo(model, device, 0))
            return false;
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), protocol);
        return makeChannel();
    }

    bool overSerial(uint8_t station)
    {
        if (!DriveTest::addServo("VT-SERVO", device, 0))
            return false;
        sim.device().setStationAddress(station);
        const QString path = sim.openSerial();
        if (path.isEmpty())
            return false;
        DbgTest::bindSerialDevice(device, DriveTest::uniqueName("COM"), path, 115200, station);
        return makeChannel();
    }

    bool makeChannel()
    {
        channel = std::make_unique<ParameterViewerManager>(&sink);
        channel->setDeviceName(device);
        channel->setDeviceBaseInfo(channel->getDeviceInfo(device));
        return true;
    }

    // The request of one function as it went on the serial line.
    QByteArray rtuWire(uint8_t function, int nth = 0) const
    {
        return DriveTest::requestsOf(*registers, function).value(nth).raw.toHex(' ');
    }
};

} // namespace

class TestParameterTableChannel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void rtuReadAndWrite();
    void rtuExceptionNamesTheAddress();
    void shortWriteEchoFails();
    void tcpAddressesTheGivenStation();
    void secondRequestFromTheGuiThreadIsRefused();
    void textReadAndWrite();
    void textSplitting_data();
    void textSplitting();
    void refusedRequestsSendNothing_data();
    void refusedRequestsSendNothing();
    void byteOrderHelpers();

    void monitorFileFormat();
    void monitorFileLoading_data();
    void monitorFileLoading();
    void monitorFileInTheProject();
    void monitorReadsRegisters();
    void monitorKeysTheWholeRequestId();
    void monitorDropsABadReplyAndLateOnes();
    void monitorReadsTextCommands();
    void monitorEmptyMapOnlyFinishes();

private:
    QTemporaryDir logDir;
    QByteArray programName = "tst_parametertable_channel";
};

void TestParameterTableChannel::initTestCase()
{
    QVERIFY(logDir.isValid());
    ZELLogger::initLogger(programName.data(), logDir.path());
}

void TestParameterTableChannel::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestParameterTableChannel::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestParameterTableChannel::rtuReadAndWrite()
{
    Bench bench;
    QVERIFY(bench.overSerial(1));
    bench.registers->setRegisters(1, 0x2001, {0x01F4, 0x0000});
    QSignalSpy told(&bench.sink, &ValueSink::modifyParamValueSignal);
    QString error;
    QByteArray result;
    QVERIFY2(bench.channel->readParameterValue(3, QByteArray("\x20\x01", 2), QByteArray("\x00\x02", 2), 0, error,
                                               result, "INT32"),
             qPrintable(error));
    QCOMPARE(bench.rtuWire(3), QByteArray("01 03 20 01 00 02 9e 0b"));
    QCOMPARE(result.toHex(' '), QByteArray("00 00 01 f4"));
    QCOMPARE(told.count(), 0);

    bench.registers->setRegisters(1, 0x2001, {0, 0});
    QVERIFY2(bench.channel->updateParamerValue(16, QByteArray("\x20\x01", 2), QByteArray("\x00\x00\x01\xF4", 4), 0,
                                               error, "INT32"),
             qPrintable(error));
    QCOMPARE(bench.rtuWire(16), QByteArray("01 10 20 01 00 02 04 01 f4 00 00 eb ac"));
    QCOMPARE(bench.registers->registerValues(1, 0x2001, 2), (QVector<uint16_t>{0x01F4, 0x0000}));
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toByteArray().toHex(), QByteArray("000001f4"));
    QCOMPARE(told.at(0).at(1).toByteArray().toHex(), QByteArray("2001"));

    QVERIFY(bench.channel->updateParamerValue(6, QByteArray("\x20\x05", 2), QByteArray("\x00\x07", 2), 0, error,
                                              "INT16"));
    QCOMPARE(bench.registers->registerValue(1, 0x2005), uint16_t(7));
    QCOMPARE(told.at(1).at(0).toByteArray().toHex(), QByteArray("0007"));
}

void TestParameterTableChannel::rtuExceptionNamesTheAddress()
{
    Bench bench;
    QVERIFY(bench.overSerial(1));
    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (request.function == 3)
            return SimStationRegisters::exceptionReply(3, 2);
        return std::nullopt;
    });
    QString error;
    QByteArray result("stale");
    QVERIFY(!bench.channel->readParameterValue(3, QByteArray("\x20\x01", 2), QByteArray("\x00\x02", 2), 0, error,
                                               result, "INT32"));
    QCOMPARE(error, QStringLiteral("Address error"));
    QVERIFY(result.isEmpty());
    QTRY_VERIFY(logText(logDir.path()).contains(QStringLiteral("modbus读取失败，地址[0x2001]，原因[Address error]")));
}

void TestParameterTableChannel::shortWriteEchoFails()
{
    Bench bench;
    QVERIFY(bench.overSerial(1));
    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (request.function != 6)
            return std::nullopt;
        ModbusReply reply;
        reply.function = 6;
        reply.data = request.data.left(2);   // the address, no value
        return reply;
    });
    QSignalSpy told(&bench.sink, &ValueSink::modifyParamValueSignal);
    QString error;
    QVERIFY(!bench.channel->updateParamerValue(6, QByteArray("\x20\x05", 2), QByteArray("\x00\x07", 2), 0, error,
                                               "INT16"));
    QCOMPARE(error, QStringLiteral("Reply length error"));
    QCOMPARE(told.count(), 0);
}

void TestParameterTableChannel::tcpAddressesTheGivenStation()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO"));
    bench.registers->setRegisters(4, 0x2000, {0x1234});
    QString error;
    QByteArray result;
    QVERIFY2(bench.channel->readParameterValue(3, QByteArray("\x20\x00", 2), QByteArray("\x00\x01", 2), 4, error,
                                               result, "INT16"),
             qPrintable(error));
    QCOMPARE(result.toHex(), QByteArray("1234"));
    QCOMPARE(int(DriveTest::requestsOf(*bench.registers, 3).value(0).unit), 4);

    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        return SimStationRegisters::exceptionReply(request.function, 2);
    });
    QVERIFY(!bench.channel->readParameterValue(3, QByteArray("\x20\x00", 2), QByteArray("\x00\x01", 2), 4, error,
                                               result, "INT16"));
    // The exception texts are those of the serial link.
    QCOMPARE(error, QStringLiteral("Reply command error"));
}

void TestParameterTableChannel::secondRequestFromTheGuiThreadIsRefused()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO"));
    bench.registers->setRegisters(0, 0x2000, {0x0005});
    auto release = std::make_shared<QSemaphore>();
    bench.registers->setInterceptor([release](const ModbusFrame&) -> std::optional<ModbusReply> {
        release->tryAcquire(1, 10000);
        return std::nullopt;
    });
    // While the first read waits for its reply, an event of the GUI thread
    // asks the same channel again.
    bool nestedRan = false;
    bool nestedOk = true;
    QTimer::singleShot(0, [&] {
        QString error;
        QByteArray result;
        nestedOk = bench.channel->readParameterValue(3, QByteArray("\x20\x00", 2), QByteArray("\x00\x01", 2), 0,
                                                     error, result, "INT16");
        nestedRan = true;
        release->release();
    });
    QString error;
    QByteArray result;
    QVERIFY2(bench.channel->readParameterValue(3, QByteArray("\x20\x00", 2), QByteArray("\x00\x01", 2), 0, error,
                                               result, "INT16"),
             qPrintable(error));
    QVERIFY(nestedRan);
    QVERIFY(!nestedOk);
    QCOMPARE(result.toHex(), QByteArray("0005"));
}

void TestParameterTableChannel::textReadAndWrite()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO-LC", DeviceBase::MODBUS_ASCII));
    auto written = std::make_shared<QStringList>();
    bench.sim.device().setTextCommand("MN", [written](const QByteArray& line) {
        if (!line.contains(' '))
            return QByteArray("12.5[rpm]");
        *written << QString::fromLatin1(line);
        return line.endsWith("999") ? QByteArray("Out of range") : QByteArray();
    });
    QString error;
    QByteArray result;
    QVERIFY2(bench.channel->readParameterValue(3, "MN", QByteArray(), 0, error, result, "INT16"), qPrintable(error));
    QCOMPARE(result, QByteArray("12.5"));
    QCOMPARE(bench.sim.device().lastTextLine(), QByteArray("MN"));

    QVERIFY2(bench.channel->readParameterValue(6, "MN", "100", 0, error, result, "INT16"), qPrintable(error));
    QCOMPARE(*written, QStringList{"MN 100"});
    QCOMPARE(result, QByteArray("100"));   // the echo's last word

    QVERIFY(!bench.channel->readParameterValue(16, "MN", "999", 0, error, result, "INT16"));
    QCOMPARE(error, QStringLiteral(" Out of range"));
}

void TestParameterTableChannel::textSplitting_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("echo in other case") << false << "MN\r\n" << "mn\r\n12.5[rpm]\r\n-->" << true << true << "12.5" << "";
    QTest::newRow("letters before unit") << false << "MN\r\n" << "MN\r\nabc[rpm]\r\n-->" << true << false << ""
                                         << "abc[rpm]";
    QTest::newRow("empty value line") << false << "MN\r\n" << "MN\r\n\r\n-->" << true << false << ""
                                      << "Return value is null";
    QTest::newRow("wrong echo") << false << "MN\r\n" << "XY\r\n1\r\n-->" << true << false << ""
                                << "Reply command error";
    QTest::newRow("two lines") << false << "MN\r\n" << "MN\r\n-->" << true << false << "" << "Reply command error";
    QTest::newRow("text joins lines") << false << "NM\r\n" << "NM\r\nab[x]\r\ncd\r\n-->" << false << true << "ab cd"
                                      << "";
    QTest::newRow("good write") << true << "MN 100\r\n" << "MN 100\r\n-->" << false << true << "100" << "";
    QTest::newRow("write empty message line") << true << "MN 100\r\n" << "MN 100\r\n\r\n-->" << false << true << "100"
                                              << "";
    QTest::newRow("write bare echo") << true << "MN 100\r\n" << "mn\r\n-->" << false << true << "" << "";
    QTest::newRow("write refused") << true << "MN 100\r\n" << "MN 100\r\nOut of range\r\n-->" << false << false << ""
                                   << " Out of range";
    QTest::newRow("write no prompt") << true << "MN 100\r\n" << "MN 100\r\nok" << false << false << ""
                                     << "Reply command error";
    QTest::newRow("write one line") << true << "MN 100\r\n" << "MN 100" << false << false << ""
                                    << "Reply command error";
}

void TestParameterTableChannel::textSplitting()
{
    QFETCH(bool, write);
    QFETCH(QString, command);
    QFETCH(QString, reply);
    QFETCH(bool, numeric);
    ParameterViewerManager channel(nullptr);
    QByteArray value("stale");
    QByteArray unit;
    QString error;
    const bool ok = write ? channel.splitModbusASCIIWriteData(command, reply, value, error)
                          : channel.splitModbusASCIIReadData(command, reply, value, unit, error, numeric);
    QTEST(ok, "ok");
    QTEST(QString::fromLatin1(value), "value");
    QTEST(error, "error");
    if (ok && !write && numeric)
        QCOMPARE(unit, QByteArray("rpm"));
}

void TestParameterTableChannel::refusedRequestsSendNothing_data()
{
    QTest::addColumn<bool>("linkSet");
    QTest::addColumn<int>("function");
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("link never set") << false << 3 << QByteArray("MN") << QByteArray();
    QTest::newRow("unknown function") << true << 5 << QByteArray("MN") << QByteArray("1");
    QTest::newRow("line break in value") << true << 6 << QByteArray("MN") << QByteArray("1\r\nSAVE");
    QTest::newRow("line break in mnemonic") << true << 3 << QByteArray("MN\nSAVE") << QByteArray();
    QTest::newRow("control character") << true << 6 << QByteArray("MN") << QByteArray("1\x1b");
}

void TestParameterTableChannel::refusedRequestsSendNothing()
{
    QFETCH(bool, linkSet);
    QFETCH(int, function);
    QFETCH(QByteArray, address);
    QFETCH(QByteArray, data);
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO-LC", DeviceBase::MODBUS_ASCII));
    if (!linkSet)
        bench.channel->setDeviceBaseInfo(DeviceBase::DeviceBaseInfo());
    bench.sim.device().resetCounters();
    QString error;
    QByteArray result;
    QVERIFY(!bench.channel->readParameterValue(char(function), address, data, 0, error, result, "INT16"));
    QVERIFY(result.isEmpty());
    QCOMPARE(bench.sim.device().totalRequests(), 0);
}

void TestParameterTableChannel::byteOrderHelpers()
{
    QByteArray bytes("\x01\x02\x03\x04\x05", 5);
    ParameterViewerManager::reverseRegisterByteArray(bytes);
    QCOMPARE(bytes.toHex(' '), QByteArray("05 03 04 01 02"));
    QByteArray pair("\x01\x02", 2);
    ParameterViewerManager::reverseRegisterByteArray(pair);
    QCOMPARE(pair.toHex(), QByteArray("0102"));
    char buffer[] = {1, 2, 3};
    ParameterViewerManager::EndianSwap(buffer, 3);
    QCOMPARE(QByteArray(buffer, 3).toHex(), QByteArray("030201"));
    ParameterViewerManager::EndianSwap(nullptr, 3);
}

void TestParameterTableChannel::monitorFileFormat()
{
    ParameterMonitorManager manager;
    QVERIFY(manager.addMonitorData("x", 0, 0x2001));
    QVERIFY(manager.addMonitorData("x", 0, 0x2000));
    QVERIFY(!manager.addMonitorData("x", 0, 0x2000));
    QVERIFY(manager.addMonitorData("x", 1, 5));
    QVERIFY(manager.deleteMonitorData("x", 1, 5));
    QVERIFY(!manager.deleteMonitorData("x", 1, 5));
    QVERIFY(!manager.deleteMonitorData("x", 3, 5));
    ParameterMonitorManager::MonitorLists lists;
    manager.getParameterMonitorInfo(lists);
    QCOMPARE(lists.size(), 2);   // axis 1 stays, empty

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        ParameterMonitorManager::writeMonitorStream(out, lists);
    }
    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        out << qint32(2);
        for (const char* address : {"8192", "8193"}) {
            out << qint32(2) << QString("address") << QString("STRING") << QString(address);
            out << QString("axisNum") << QString("STRING") << QString("0");
        }
    }
    QCOMPARE(bytes.toHex(), expected.toHex());
    QCOMPARE(bytes.left(4).toHex(), QByteArray("00000002"));   // big-endian

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    const auto back = ParameterMonitorManager::readMonitorStream(in);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.value(0).keys(), (QList<int>{0x2000, 0x2001}));
    QCOMPARE(back.value(0).value(0x2001).address, QStringLiteral("8193"));
}

void TestParameterTableChannel::monitorFileLoading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("addresses");   // of axis 0
    auto record = [](QDataStream& out, const char* address, bool axisAsInt) {
        out << qint32(2) << QString("address") << QString("STRING") << QString(address);
        if (axisAsInt)
            out << QString("axisNum") << QString("INT") << qint32(1);
        else
            out << QString("axisNum") << QString("STRING") << QString("0");
    };
    QByteArray intAxis;
    {
        QDataStream out(&intAxis, QIODevice::WriteOnly);
        out << qint32(2);
        record(out, "10", true);
        record(out, "11", false);
    }
    QByteArray overCount;
    {
        QDataStream out(&overCount, QIODevice::WriteOnly);
        out << qint32(5);
        record(out, "20", false);
        record(out, "21", false);
    }
    QByteArray huge;
    {
        QDataStream out(&huge, QIODevice::WriteOnly);
        out << qint32(0x7FFFFFFF);
        record(out, "30", false);
    }
    QByteArray zero;
    {
        QDataStream out(&zero, QIODevice::WriteOnly);
        out << qint32(0);
    }
    QByteArray cut = overCount.left(overCount.size() - 3);
    QTest::newRow("INT axis skipped as 4 bytes") << intAxis << QList<int>{10, 11};
    QTest::newRow("count above records") << overCount << QList<int>{20, 21};
    QTest::newRow("huge count") << huge << QList<int>{30};
    QTest::newRow("count zero") << zero << QList<int>{};
    QTest::newRow("record cut short") << cut << QList<int>{20};
}

void TestParameterTableChannel::monitorFileLoading()
{
    QFETCH(QByteArray, file);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    const auto lists = ParameterMonitorManager::readMonitorStream(in);
    QTEST(lists.value(0).keys(), "addresses");
}

void TestParameterTableChannel::monitorFileInTheProject()
{
    QTemporaryDir project;
    QVERIFY(project.isValid());
    auto* store = QSingleton<ZELParserManager>::getInstance();
    const QString oldDirectory = store->getProjectDirectoryPath();
    store->setProjectInfo(store->getProjectNode(), project.filePath("p.project"), project.path());

    ParameterMonitorManager manager;
    manager.addMonitorData("Servo1", 0, 0x2000);
    manager.addMonitorData("Servo1", 2, 0x2001);
    manager.saveMonitorData("Servo1");
    QVERIFY(QFile::exists(project.filePath("Servo1/ParameterMonitorData.txt")));

    ParameterMonitorManager loaded;
    loaded.addMonitorData("Servo1", 9, 9);
    loaded.readMonitorData("Servo1");
    ParameterMonitorManager::MonitorLists a, b;
    manager.getParameterMonitorInfo(a);
    loaded.getParameterMonitorInfo(b);
    QCOMPARE(b.keys(), a.keys());
    QCOMPARE(b.value(2).keys(), QList<int>{0x2001});

    // No file: the lists stay.
    loaded.readMonitorData("Other");
    loaded.getParameterMonitorInfo(b);
    QCOMPARE(b.keys(), a.keys());

    // A folder that cannot be made: nothing written, a log line.
    QFile blocker(project.filePath("Blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    manager.saveMonitorData("Blocked");
    QTRY_VERIFY(logText(logDir.path()).contains(QStringLiteral("Parameter monitor not saved")));

    store->setProjectInfo(store->getProjectNode(), QString(), oldDirectory);
}

void TestParameterTableChannel::monitorReadsRegisters()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO"));
    bench.registers->setRegisters(0, 0x2000, {0x0001, 0x0002, 0x0003});
    ParameterMonitorManager manager;
    QSignalSpy values(&manager, &ParameterMonitorManager::sendParameterValueSignal);
    QSignalSpy finished(&manager, &ParameterMonitorManager::parameterReadFinish);
    QMap<QVariant, int> parameters;
    parameters.insert(QVariant(0x2000), 2);
    parameters.insert(QVariant(0x2001), 4);
    manager.readParameters(bench.device, parameters);
    QCOMPARE(finished.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(values.count(), 2, 5000);
    QMap<QVariant, QByteArray> all;
    for (const auto& call : values) {
        const auto map = call.at(0).value<QMap<QVariant, QByteArray>>();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            all.insert(it.key(), it.value());
    }
    QCOMPARE(all.value(QVariant(QStringLiteral("8192"))).toHex(), QByteArray("0001"));
    QCOMPARE(all.value(QVariant(QStringLiteral("8193"))).toHex(), QByteArray("00030002"));
    QCOMPARE(manager.pendingReadCount(), 0);
    const auto reads = DriveTest::requestsOf(*bench.registers, 3);
    QCOMPARE(reads.size(), 2);
    QCOMPARE(reads.at(1).data.toHex(), QByteArray("20010002"));
}

void TestParameterTableChannel::monitorKeysTheWholeRequestId()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO"));
    bench.registers->setRegisters(0, 0x2000, {0x0042});
    // The next id reads as -1 when cut to 32 bits.
    ZELDebugger::CommController::sm_pInstance->setNextCommandId(0xFFFFFFFFLL);
    ParameterMonitorManager manager;
    QSignalSpy values(&manager, &ParameterMonitorManager::sendParameterValueSignal);
    QVERIFY(manager.readSplitParameters(bench.device, {{0x2000, 2}}));
    QCOMPARE(manager.pendingRequestIds(), QList<qint64>{0xFFFFFFFFLL});
    QTRY_COMPARE_WITH_TIMEOUT(values.count(), 1, 5000);
    using ValueMap = QMap<QVariant, QByteArray>;
    QCOMPARE(values.at(0).at(0).value<ValueMap>().value(QVariant("8192")).toHex(),
             QByteArray("0042"));
}

void TestParameterTableChannel::monitorDropsABadReplyAndLateOnes()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO"));
    auto hold = std::make_shared<QSemaphore>();
    bench.registers->setInterceptor([hold](const ModbusFrame&) -> std::optional<ModbusReply> {
        hold->tryAcquire(1, 10000);
        return std::nullopt;
    });
    ParameterMonitorManager manager;
    QSignalSpy values(&manager, &ParameterMonitorManager::sendParameterValueSignal);
    QVERIFY(manager.readSplitParameters(bench.device, {{0x2000, 2}}));
    const QList<qint64> ids = manager.pendingRequestIds();
    QCOMPARE(ids.size(), 1);

    DeviceBase::CommandBaseFrame bad;
    bad.commandCode = 3;
    bad.tcpFunction = 3;
    bad.data = QByteArray("\x04\x00\x01", 3);
    manager.handleData(DeviceBase::ERR_OK, ids.first(), bad);
    QCOMPARE(values.count(), 0);
    QCOMPARE(manager.pendingReadCount(), 0);
    QTRY_VERIFY(logText(logDir.path()).contains(QStringLiteral("参数监控读取失败,返回数据有误")));

    // The real reply comes after its id was dropped.
    hold->release();
    QTRY_VERIFY_WITH_TIMEOUT(logText(logDir.path()).contains(QStringLiteral("参数监控查找索引失败")), 5000);
    QCOMPARE(values.count(), 0);

    // And so is one that clearInfo forgot: its good reply shows nothing.
    QVERIFY(manager.readSplitParameters(bench.device, {{0x2000, 2}}));
    manager.clearInfo();
    QCOMPARE(manager.pendingReadCount(), 0);
    hold->release();
    manager.waitCommandQuit();
    QCOMPARE(values.count(), 0);
}

void TestParameterTableChannel::monitorReadsTextCommands()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO-LC", DeviceBase::MODBUS_ASCII));
    bench.sim.device().setTextReply("MN", "12.5[rpm]");
    ParameterMonitorManager manager;
    QSignalSpy values(&manager, &ParameterMonitorManager::sendParameterValueSignal);
    QSignalSpy finished(&manager, &ParameterMonitorManager::parameterReadFinish);
    manager.readParameters(bench.device, QVariantList{QStringLiteral("MN\r\nSAVE"), QStringLiteral("MN")});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(manager.pendingReadCount() + values.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(values.count(), 1, 5000);
    const auto map = values.at(0).at(0).value<QMap<QVariant, QByteArray>>();
    QCOMPARE(map.size(), 1);
    QCOMPARE(map.firstKey().toString(), QStringLiteral("MN"));
    QCOMPARE(map.first(), QByteArray("12.5"));
    QCOMPARE(bench.sim.device().requestCount(DeviceSim::Transport::Text), 1);
}

void TestParameterTableChannel::monitorEmptyMapOnlyFinishes()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO"));
    bench.sim.device().resetCounters();
    ParameterMonitorManager manager;
    QSignalSpy finished(&manager, &ParameterMonitorManager::parameterReadFinish);
    manager.readParameters(bench.device, QMap<QVariant, int>());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(manager.pendingReadCount(), 0);
    QCOMPARE(bench.sim.device().totalRequests(), 0);
}

QTEST_MAIN(TestParameterTableChannel)
#include "tst_parametertablechannel.moc"
