// The parameter channel and the drive function base against the simulated
// drive: Modbus RTU on a pseudo-terminal, Modbus TCP and text commands on
// loopback sockets.

#include "drivefunctiontestsupport.h"

#include "commcontroller.h"
#include "devicesimulator.h"

#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

using namespace ZELStudio;
using namespace DriveTest;
using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;
using TarselMonitor::DeviceBase;

namespace {

// A simulated drive bound to a new project device.
struct Bench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    QString device;
    std::shared_ptr<HardwareConfiguration> hw;
    std::unique_ptr<TestDriveFunction> function;

    Bench() { registers = std::make_unique<SimStationRegisters>(sim.device()); }

    bool overTcp(const QString& model, quint8 axis, DeviceBase::PROTOCOLTYPE protocol = DeviceBase::MODBUS_TCP)
    {
        hw = addServo(model, device, axis);
        if (!hw)
            return false;
        // The drive answers the unit of its axis, and the oscilloscope's
        // write form the next one.
        sim.device().addUnit(axis);
        sim.device().addUnit(uint8_t(axis + 1));
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), protocol);
        function = std::make_unique<TestDriveFunction>(hw, device);
        return true;
    }

    bool overSerial(const QString& model, uint8_t station, quint8 axis)
    {
        hw = addServo(model, device, axis);
        if (!hw)
            return false;
        sim.device().setStationAddress(station);
        const QString path = sim.openSerial();
        if (path.isEmpty())
            return false;
        DbgTest::bindSerialDevice(device, uniqueName("COM"), path, 115200, station);
        function = std::make_unique<TestDriveFunction>(hw, device);
        return true;
    }

    FuncCommManage& channel() { return *function->getFuncCommManage(); }
};

QSet<QString> allServoParams()
{
    return {"SPEED", "POSITION", "GAIN", "NAME", "LABEL", "TORQUE", "MODE", "RATIO", "IPADDRESS"};
}

} // namespace

class TestDriveFunctionChannel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void rtuWritesGoToTheSlaveStation();
    void rtuExceptionNamesTheAddressError();
    void tcpUsesTheAxisAsUnit();
    void replyLengthErrorNamesTheAddress();
    void sectionRoundTripOverTcp();
    void refusedValueIsNotSent();
    void transfersNeedTheDeviceOnline();
    void consecutiveBlockRoundTrip();
    void consecutiveBlockRefusesAMissingItem();
    void longBlockIsSplit();
    void loneByteIsWidenedToARegister();
    void textProtocolSection();
    void textCommandOverModbusTcp();
    void jogSwitches_data();
    void jogSwitches();
    void failedFirstJogWriteStops();
    void servoStatusAndCounters();
    void busInterfaceIsATextCommand();
    void textDriveServoEnable();
    void closingDropsQueuedRequests();
};

void TestDriveFunctionChannel::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestDriveFunctionChannel::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestDriveFunctionChannel::rtuWritesGoToTheSlaveStation()
{
    Bench bench;
    QVERIFY(bench.overSerial("VT-SERVO", 7, 3));
    FuncCommManage& channel = bench.channel();

    QVERIFY(channel.downloadParameter(bench.device, 0x2000, QByteArray("\x00\x05", 2), 3));
    auto writes = requestsOf(*bench.registers, 6);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(int(writes.at(0).unit), 7);   // the slave station, not the axis
    QCOMPARE(bench.registers->registerValue(7, 0x2000), uint16_t(5));

    // An IPv4 text into a 4-byte item: low register first.
    QMap<QString, TarselMonitor::ParameterItemInfo> items;
    items.insert("Ip", TarselMonitor::ParameterItemInfo{4, "0x2024", "0", "UINT32"});
    QByteArray bytes;
    int total = 0;
    QVERIFY(channel.packSingleData(items, "Ip", "192.168.0.1", bytes, total));
    QCOMPARE(bytes.toHex(), QByteArray("c0a80001"));
    QVERIFY(channel.downloadParameter(bench.device, 0x2024, bytes, 3));
    writes = requestsOf(*bench.registers, 16);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.at(0).count, 2);
    QCOMPARE(bench.registers->registerValues(7, 0x2024, 2), (QVector<uint16_t>{0x0001, 0xC0A8}));

    const int before = bench.registers->requests().size();
    QVERIFY(!channel.downloadParameter(bench.device, 0x2000, QByteArray("\x01\x02\x03", 3), 3));
    QCOMPARE(channel.getErrorMessage(), QStringLiteral("Address[0x2000] : Request length error"));
    QCOMPARE(bench.registers->requests().size(), before);
}

void TestDriveFunctionChannel::rtuExceptionNamesTheAddressError()
{
    Bench bench;
    QVERIFY(bench.overSerial("VT-SERVO", 5, 0));
    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (request.function == 3)
            return SimStationRegisters::exceptionReply(3, 2);
        return std::nullopt;
    });
    QByteArray data;
    QVERIFY(!bench.channel().uploadParameter(bench.device, 0x2000, QByteArray("\x00\x01", 2), data, 0));
    QCOMPARE(bench.channel().getErrorMessage(), QStringLiteral("Address[0x2000] : Address error"));
}

void TestDriveFunctionChannel::tcpUsesTheAxisAsUnit()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 3));
    FuncCommManage& channel = bench.channel();
    QString error;
    QVERIFY2(bench.function->uploadParameters("ServoParam", {"SPEED"}, error), qPrintable(error));
    QCOMPARE(int(requestsOf(*bench.registers, 3).value(0).unit), 3);

    // The oscilloscope's write form addresses axis + 1.
    QVERIFY(channel.downloadOscChannelParameter(bench.device, 0x2100, 9, 3));
    QCOMPARE(int(requestsOf(*bench.registers, 6).value(0).unit), 4);
    QCOMPARE(bench.registers->registerValue(4, 0x2100), uint16_t(9));

    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (request.function == 3)
            return SimStationRegisters::exceptionReply(3, 2);
        return std::nullopt;
    });
    QVERIFY(!bench.function->uploadParameters("ServoParam", {"SPEED"}, error));
    QCOMPARE(error, QStringLiteral("Address[0x2000] : Reply command error"));
}

void TestDriveFunctionChannel::replyLengthErrorNamesTheAddress()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        ModbusReply r;
        r.function = request.function;
        r.data = QByteArray("\x04\x00\x01", 3);   // announces 4 bytes, carries 2
        return r;
    });
    QByteArray data("keep");
    QCOMPARE(bench.channel().readHoldRegisters(bench.device, QByteArray("\x20\x00", 2), QByteArray("\x00\x02", 2),
                                                data, 0),
             5);
    QCOMPARE(bench.channel().getErrorMessage(), QStringLiteral("Address[0x2000] : Reply length error"));
    QCOMPARE(data, QByteArray("keep"));
}

void TestDriveFunctionChannel::sectionRoundTripOverTcp()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 2));
    TestDriveFunction& function = *bench.function;
    fillStationFromSection(*bench.registers, 2, function, "ServoParam");
    for (const char* id : {"Speed", "Position", "Gain", "Name", "Label", "Torque", "Mode", "Ratio"})
        QVERIFY(function.modifyParameterValue("ServoParam", id, "0"));

    QString error;
    QVERIFY2(function.uploadParameters("ServoParam", allServoParams(), error), qPrintable(error));
    QCOMPARE(function.getParameterValue("ServoParam", "Speed"), QStringLiteral("100"));
    QCOMPARE(function.getParameterValue("ServoParam", "Position"), QStringLiteral("-5"));
    QCOMPARE(function.getParameterValue("ServoParam", "Gain"), QStringLiteral("1.5"));
    QCOMPARE(function.getParameterValue("ServoParam", "Name"), QStringLiteral("abc"));
    QCOMPARE(function.getParameterValue("ServoParam", "Label"), QStringLiteral("servo-1"));
    QCOMPARE(function.getParameterValue("ServoParam", "Torque"), QStringLiteral("12.50"));
    QCOMPARE(function.getParameterValue("ServoParam", "Mode"), QStringLiteral("16"));
    QCOMPARE(function.getParameterValue("ServoParam", "Ratio"), QStringLiteral("1.5"));
    QCOMPARE(function.getParameterValue("ServoParam", "IpAddress"), QString::number(0xC0A80001u));

    bench.registers->clearRequests();
    QVERIFY(function.modifyParameterValue("ServoParam", "Speed", "250"));
    QVERIFY(function.modifyParameterValue("ServoParam", "Torque", "-3.25"));
    QVERIFY2(function.downloadParameters("ServoParam", {"SPEED", "TORQUE"}, error), qPrintable(error));
    QCOMPARE(bench.registers->registerValue(2, 0x2000), uint16_t(250));
    QCOMPARE(bench.registers->registerValue(2, 0x2020), uint16_t(0xFEBB));   // -325
    QCOMPARE(bench.registers->requests().size(), 2);

    // A lower-case identifier in the set names nothing.
    bench.registers->clearRequests();
    QVERIFY(function.downloadParameters("ServoParam", {"speed"}, error));
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestDriveFunctionChannel::refusedValueIsNotSent()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    QVERIFY(bench.function->modifyParameterValue("ServoParam", "Speed", "70000"));
    QString error;
    QVERIFY(!bench.function->downloadParameters("ServoParam", {"SPEED"}, error));
    QVERIFY(error.contains("70000"));
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestDriveFunctionChannel::transfersNeedTheDeviceOnline()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    QString error;
    DbgTest::goOffline();
    QVERIFY(!bench.function->uploadParameters("ServoParam", {"SPEED"}, error));
    QCOMPARE(error, QStringLiteral("Device not connected"));
    QVERIFY(!bench.function->downloadParameters("ServoParam", {"SPEED"}, error));
    QCOMPARE(error, QStringLiteral("Device not connected"));
    QCOMPARE(bench.function->getPositionCommandNumber(), qint64(-1));

    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(true);
    QVERIFY(!bench.function->uploadParameters("ServoParam", {"SPEED"}, error));
    QCOMPARE(error, QStringLiteral("Device not connected"));
    DeviceFunctionBase::setDeviceBootMode(false);
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestDriveFunctionChannel::consecutiveBlockRoundTrip()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 1));
    TestDriveFunction& function = *bench.function;
    function.insertCommParameterItems("BlockParam", true);
    QVERIFY(function.downloadData("BlockParam"));
    const auto writes = requestsOf(*bench.registers, 16);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.at(0).count, 4);
    QCOMPARE(int(writes.at(0).unit), 0);
    // The block goes with its register order reversed: last value first.
    QCOMPARE(bench.registers->registerValues(0, 0x3000, 4), (QVector<uint16_t>{3, 0xFFFE, 0xFFFF, 1}));

    for (const char* id : {"First", "Second", "Third"})
        QVERIFY(function.modifyParameterValue("BlockParam", id, "99"));
    bench.registers->setRegisters(0, 0x3000, {7, 0xFFF0, 0xFFFF, 5});   // Third 7, Second -16, First 5
    QVERIFY(function.uploadData("BlockParam"));
    QCOMPARE(function.getParameterValue("BlockParam", "First"), QStringLiteral("5"));
    QCOMPARE(function.getParameterValue("BlockParam", "Second"), QStringLiteral("-16"));
    QCOMPARE(function.getParameterValue("BlockParam", "Third"), QStringLiteral("7"));
    const auto reads = requestsOf(*bench.registers, 3);
    QCOMPARE(reads.size(), 1);
    QCOMPARE(reads.at(0).count, 4);
    QCOMPARE(int(reads.at(0).unit), 0);
}

void TestDriveFunctionChannel::consecutiveBlockRefusesAMissingItem()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    bench.function->insertCommParameterItems("BlockParam", {"FIRST", "THIRD"}, true);
    QVERIFY(!bench.function->downloadData("BlockParam"));
    QVERIFY(bench.function->getFuncCommManage()->getErrorMessage().contains("Second"));
    QVERIFY(!bench.function->uploadData("BlockParam"));
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestDriveFunctionChannel::longBlockIsSplit()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    auto block = std::make_shared<Parameter>();
    block->name = "Long";
    block->addressOffset = "0x4000";
    QMap<QString, TarselMonitor::ParameterItemInfo> items;
    for (int i = 0; i < 130; ++i) {
        const QString id = QStringLiteral("V%1").arg(i);
        block->addParameterValueElement(ParameterValueElement(id, id, QString::number(i)));
        items.insert(id, TarselMonitor::ParameterItemInfo{2, QString(), "0", "UINT16"});
    }
    FuncCommManage& channel = bench.channel();
    QVERIFY(channel.downloadData(block, items, bench.device, 0));
    const auto writes = requestsOf(*bench.registers, 16);
    QCOMPARE(writes.size(), 2);
    QCOMPARE(writes.at(0).count, 123);
    QCOMPARE(writes.at(1).count, 7);
    QCOMPARE(bench.registers->registerValue(0, 0x4000), uint16_t(129));
    QCOMPARE(bench.registers->registerValue(0, 0x4000 + 129), uint16_t(0));

    for (auto& element : block->valueElements)
        element.value = "x";
    QVERIFY(channel.uploadData(block, items, bench.device, 0));
    const auto reads = requestsOf(*bench.registers, 3);
    QCOMPARE(reads.size(), 2);
    QCOMPARE(reads.at(0).count, 125);
    QCOMPARE(reads.at(1).count, 5);
    for (int i = 0; i < 130; ++i)
        QCOMPARE(block->valueElements[size_t(i)].value, QString::number(i));
}

void TestDriveFunctionChannel::loneByteIsWidenedToARegister()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    auto section = std::make_shared<Parameter>();
    section->name = "Bytes";
    section->addParameterValueElement(ParameterValueElement("B", "B", "7"));
    QMap<QString, TarselMonitor::ParameterItemInfo> items;
    items.insert("B", TarselMonitor::ParameterItemInfo{1, "0x2100", "0", "std:BYTE"});
    FuncCommManage& channel = bench.channel();
    QVERIFY(channel.downloadData(section, items, bench.device, 0));
    const auto writes = requestsOf(*bench.registers, 6);
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.at(0).data.toHex(), QByteArray("21000007"));
    section->valueElements[0].value = "x";
    QVERIFY(channel.uploadData(section, items, bench.device, 0));
    QCOMPARE(section->valueElements[0].value, QStringLiteral("7"));
}

void TestDriveFunctionChannel::textProtocolSection()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO-LC", 0, DeviceBase::MODBUS_ASCII));
    TestDriveFunction& function = *bench.function;
    QVERIFY(function.isRX7TLCDevice());
    auto written = std::make_shared<QStringList>();
    auto reject = std::make_shared<bool>(false);
    bench.sim.device().setTextCommand("P1", [written, reject](const QByteArray& line) {
        if (line.contains(' ')) {
            *written << QString::fromLatin1(line);
            return *reject ? QByteArray("Value out of range") : QByteArray();
        }
        return QByteArray("1500 [rpm]");
    });
    bench.sim.device().setTextReply("P2", "-1.25");
    bench.sim.device().setTextReply("NM", "abc");

    QString error;
    QVERIFY2(function.uploadParameters("ServoParam", {"SPEED", "TORQUE", "NAME"}, error), qPrintable(error));
    QCOMPARE(function.getParameterValue("ServoParam", "Speed"), QStringLiteral("1500"));
    QCOMPARE(function.getParameterValue("ServoParam", "Torque"), QStringLiteral("-1.25"));
    QCOMPARE(function.getParameterValue("ServoParam", "Name"), QStringLiteral("abc"));

    QVERIFY(function.modifyParameterValue("ServoParam", "Speed", "20"));
    QVERIFY2(function.downloadParameters("ServoParam", {"SPEED"}, error), qPrintable(error));
    QCOMPARE(*written, QStringList{"P1 20"});

    *reject = true;
    QVERIFY(!function.downloadParameters("ServoParam", {"SPEED"}, error));
    QCOMPARE(error, QStringLiteral("Send failed: P1 20\r\nReason:  Value out of range"));

    // A value that would carry a second command line is never sent.
    QVERIFY(function.modifyParameterValue("ServoParam", "Speed", "1\r\nSAVE"));
    *reject = false;
    QVERIFY(!function.downloadParameters("ServoParam", {"SPEED"}, error));
    QCOMPARE(written->size(), 2);
    QVERIFY(bench.sim.device().lastTextLine() != QByteArray("SAVE"));
}

void TestDriveFunctionChannel::textCommandOverModbusTcp()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    bench.sim.device().setTextReply("P1", "1500 [rpm]");
    QString reply;
    QVERIFY2(bench.channel().sendModbusASCIIData(bench.device, QStringLiteral("P1\r\n"), reply),
             qPrintable(bench.channel().getErrorMessage()));
    QCOMPARE(reply, QStringLiteral("P1\r\n1500 [rpm]\r\n-->"));
    QCOMPARE(requestsOf(*bench.registers, 0x30).size(), 1);
    QString value, unit;
    QVERIFY(bench.channel().uploadModbusASCIIData(bench.device, "P1\r\n", value, unit, QString()));
    QCOMPARE(value, QStringLiteral("1500"));
    QCOMPARE(unit, QStringLiteral("rpm"));
}

void TestDriveFunctionChannel::jogSwitches_data()
{
    QTest::addColumn<bool>("position");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("position on") << true << true << 0x1001 << 1 << 2;
    QTest::newRow("position off") << true << false << 0x1001 << 3 << 0;
    QTest::newRow("speed on") << false << true << 0x1002 << 1 << 2;
    QTest::newRow("speed off") << false << false << 0x1002 << 3 << 0;
}

void TestDriveFunctionChannel::jogSwitches()
{
    QFETCH(bool, position);
    QFETCH(bool, enable);
    QFETCH(int, address);
    QFETCH(int, first);
    QFETCH(int, second);
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    TestDriveFunction& function = *bench.function;
    QVERIFY(position ? function.setPositionJogEnable(enable) : function.setSpeedJogEnable(enable));
    const auto writes = requestsOf(*bench.registers, 6);
    QCOMPARE(writes.size(), 2);
    for (const auto& write : writes)
        QCOMPARE(int(DeviceSim::be16(write.data, 0)), address);
    QCOMPARE(int(DeviceSim::be16(writes.at(0).data, 2)), first);
    QCOMPARE(int(DeviceSim::be16(writes.at(1).data, 2)), second);
    QVERIFY(writes.at(1).atMs - writes.at(0).atMs >= 100);
    QCOMPARE(position ? function.getPositionJogState() : function.getSpeedJogState(), qint64(second));
}

void TestDriveFunctionChannel::failedFirstJogWriteStops()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (request.function == 6)
            return SimStationRegisters::exceptionReply(6, 4);
        return std::nullopt;
    });
    QVERIFY(!bench.function->setPositionJogEnable(true));
    QCOMPARE(requestsOf(*bench.registers, 6).size(), 1);
}

void TestDriveFunctionChannel::servoStatusAndCounters()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    TestDriveFunction& function = *bench.function;
    bench.registers->setRegisters(0, 0x1004, {0x0001, 0x0002});
    QCOMPARE(function.getPositionCommandNumber(), qint64(131073));
    bench.registers->setRegister(0, 0x1003, 0xFFFF);
    QCOMPARE(function.getMinimumRegenerativeResistanceValue(), qint64(65535));

    int status = -5;
    QString error = "unchanged";
    bench.registers->setRegister(0, 0x1000, 1);
    QVERIFY(function.isReadyToCompleteStateForServo(status, error));
    QCOMPARE(status, 1);
    QCOMPARE(error, QStringLiteral("unchanged"));
    bench.registers->setRegister(0, 0x1000, 2);
    QVERIFY(!function.isReadyToCompleteStateForServo(status, error));
    QCOMPARE(status, 2);
    QCOMPARE(error, QStringLiteral("Already in servo running state"));
    bench.registers->setRegister(0, 0x1000, 3);
    QVERIFY(!function.isReadyToCompleteStateForServo(status, error));
    QCOMPARE(error, QStringLiteral("The servo is in a running error state"));

    // Register drives switch the servo elsewhere: nothing is sent.
    bench.registers->clearRequests();
    QVERIFY(function.setServoEnableState(true));
    QVERIFY(bench.registers->requests().isEmpty());
}

void TestDriveFunctionChannel::busInterfaceIsATextCommand()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    auto mode = std::make_shared<int>(1);
    bench.sim.device().setTextCommand("COMMODE", [mode](const QByteArray& line) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() > 1) {
            *mode = parts.at(1).toInt();
            return QByteArray();
        }
        return QByteArray::number(*mode);
    });
    QString error;
    QCOMPARE(bench.function->getServoBusCommInterface(error), 1);
    QVERIFY(bench.function->setServoBusCommInterface(0, error));
    QCOMPARE(bench.function->getServoBusCommInterface(error), 0);
    QCOMPARE(requestsOf(*bench.registers, 0x30).size(), 3);
}

void TestDriveFunctionChannel::textDriveServoEnable()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO-LC", 0, DeviceBase::MODBUS_ASCII));
    auto status = std::make_shared<int>(0);
    bench.sim.device().setTextCommand("EN", [status](const QByteArray&) {
        *status = 1;
        return QByteArray();
    });
    bench.sim.device().setTextCommand("DIS", [](const QByteArray&) { return QByteArray(); });
    bench.sim.device().setTextCommand("SS", [status](const QByteArray&) { return QByteArray::number(*status); });
    QVERIFY(bench.function->setServoEnableState(true));
    QCOMPARE(bench.function->getServoOnStatus(), 1);
    // The drive ignores the disable: the read-back tells.
    QVERIFY(!bench.function->setServoEnableState(false));
}

void TestDriveFunctionChannel::closingDropsQueuedRequests()
{
    Bench bench;
    QVERIFY(bench.overTcp("VT-SERVO", 0));
    bench.registers->setInterceptor([](const ModbusFrame& request) -> std::optional<ModbusReply> {
        if (DeviceSim::be16(request.data, 0) == 0x2000)
            QThread::msleep(300);
        return std::nullopt;
    });
    auto read = [](int address) {
        TarselMonitor::DeviceBase::CommandBaseFrame request;
        request.commandCode = 3;
        request.tcpFunction = 3;
        request.tcpUnitId = 0;
        request.data = QByteArray(1, char(address >> 8)) + QByteArray(1, char(address & 0xFF)) + QByteArray("\x00\x01", 2);
        request.dataLength = 4;
        return request;
    };
    TestDriveFunction* function = bench.function.release();
    FuncCommManage* channel = function->getFuncCommManage();
    // One request on its way to the drive, one still queued, when the view closes.
    QVERIFY(channel->groupAndSend(bench.device, read(0x2000), ZELDebugger::AppendPrece, false, true) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(bench.registers->requests().size(), 1, 5000);
    QVERIFY(channel->groupAndSend(bench.device, read(0x2001), ZELDebugger::AppendPrece, false, true) >= 0);
    delete function;

    // A later request of another caller is served next: the queued one is gone.
    DbgTest::RecordingCaller other;
    const qint64 probe = other.groupAndSend(bench.device, read(0x2002), ZELDebugger::AppendPrece, false, true);
    QVERIFY(probe >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(other.hasReply(probe), 5000);
    const auto reads = requestsOf(*bench.registers, 3);
    QCOMPARE(reads.size(), 2);
    QCOMPARE(int(DeviceSim::be16(reads.at(0).data, 0)), 0x2000);
    QCOMPARE(int(DeviceSim::be16(reads.at(1).data, 0)), 0x2002);
}

QTEST_MAIN(TestDriveFunctionChannel)
#include "tst_drivefunctionchannel.moc"
