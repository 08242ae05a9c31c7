// The polling parameter reader against the simulated drive over Modbus TCP
// and text commands.

#include "drivefunctiontestsupport.h"

#include "commcontroller.h"
#include "devicefunctionasyncparameterreader.h"
#include "devicesimulator.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>

using namespace ZELStudio;
using namespace DriveTest;
using DeviceSim::ModbusFrame;
using DeviceSim::ModbusReply;
using DeviceSim::SimStationRegisters;
using TarselMonitor::DeviceBase;
using Reader = DeviceFunctionAsyncParameterReader;

namespace {

struct ReaderBench {
    DeviceSim::DeviceSimulator sim;
    std::unique_ptr<SimStationRegisters> registers;
    QString device;
    std::unique_ptr<TestDriveFunction> function;

    bool start(const QString& model, DeviceBase::PROTOCOLTYPE protocol)
    {
        registers = std::make_unique<SimStationRegisters>(sim.device());
        auto hw = addServo(model, device, 0);
        if (!hw)
            return false;
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), protocol);
        function = std::make_unique<TestDriveFunction>(hw, device);
        return true;
    }
};

} // namespace

class TestDriveFunctionReader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void configuration();
    void roundReadsEveryIdentifierOneAtATime();
    void individualPriorityGoesFirst();
    void scanDropsTheRoundAndItsLateReply();
    void offlineOnlyPostpones();
    void textDriveValueMustBeANumber();
};

void TestDriveFunctionReader::init()
{
    DbgTest::goOnline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestDriveFunctionReader::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestDriveFunctionReader::configuration()
{
    Reader reader;
    QCOMPARE(reader.interval(), 500);
    reader.startPolling(0, ZELDebugger::AppendBehind, false);
    QCOMPARE(reader.interval(), 500);
    QVERIFY(reader.isPolling());
    reader.startPolling(-3, ZELDebugger::AppendBehind, false);
    QCOMPARE(reader.interval(), 500);
    reader.startPolling(120, ZELDebugger::AppendBehind, false);
    QCOMPARE(reader.interval(), 120);
    reader.clearConfiguration();
    QVERIFY(!reader.isPolling());
}

void TestDriveFunctionReader::roundReadsEveryIdentifierOneAtATime()
{
    ReaderBench bench;
    QVERIFY(bench.start("VT-SERVO", DeviceBase::MODBUS_TCP));
    bench.registers->setRegister(0, 0x2000, 321);
    bench.registers->setRegisters(0, 0x2001, {0xFFFD, 0xFFFF});   // -3
    bench.registers->setRegister(0, 0x2020, 1234);              // 12.34

    Reader reader;
    reader.setHost(bench.function.get());
    reader.configure("ServoParam", {"speed", "Position", "TORQUE"});
    QList<QPair<QString, int>> events;   // identifier, requests seen by the drive at that moment
    connect(&reader, &Reader::identifierRead, this, [&](const QString&, const QString& identifier) {
        events.append({identifier, bench.registers->requests().size()});
    });
    connect(&reader, &Reader::identifierReadFailed, this,
            [&](const QString&, const QString& identifier) { events.append({"failed " + identifier, -1}); });
    QSignalSpy rounds(&reader, &Reader::readRoundFinished);
    reader.startPolling(200, ZELDebugger::AppendBehind, true);
    QVERIFY(rounds.wait(5000));
    QCOMPARE(rounds.at(0).at(0).toString(), QStringLiteral("ServoParam"));
    QCOMPARE(events.size(), 3);
    QStringList identifiers;
    for (int i = 0; i < events.size(); ++i) {
        identifiers << events.at(i).first;
        // The next request leaves only after this reply: never two in flight.
        QCOMPARE(events.at(i).second, i + 1);
    }
    identifiers.sort();
    QCOMPARE(identifiers, (QStringList{"POSITION", "SPEED", "TORQUE"}));
    QCOMPARE(bench.function->getParameterValue("ServoParam", "Speed"), QStringLiteral("321"));
    QCOMPARE(bench.function->getParameterValue("ServoParam", "Position"), QStringLiteral("-3"));
    QCOMPARE(bench.function->getParameterValue("ServoParam", "Torque"), QStringLiteral("12.34"));

    // The next round follows one interval later.
    bench.registers->setRegister(0, 0x2000, 322);
    QVERIFY(rounds.wait(5000));
    QCOMPARE(bench.function->getParameterValue("ServoParam", "Speed"), QStringLiteral("322"));
    reader.stopPolling();
    QVERIFY(!reader.isPolling());
}

void TestDriveFunctionReader::individualPriorityGoesFirst()
{
    ReaderBench bench;
    QVERIFY(bench.start("VT-SERVO", DeviceBase::MODBUS_TCP));
    Reader reader;
    reader.setHost(bench.function.get());
    reader.configure("ServoParam", {"SPEED", "POSITION", "TORQUE"});
    reader.setIdentifierPriority("torque", ZELDebugger::PrependPrece);
    reader.setIdentifierPriority("SPEED", ZELDebugger::AppendBehind);   // same as the default: no effect
    QStringList order;
    connect(&reader, &Reader::identifierRead, this,
            [&](const QString&, const QString& identifier) { order << identifier; });
    QSignalSpy rounds(&reader, &Reader::readRoundFinished);
    reader.startPolling(100, ZELDebugger::AppendBehind, true);
    QVERIFY(rounds.wait(5000));
    QVERIFY(rounds.wait(5000));
    QCOMPARE(order.size(), 6);
    QCOMPARE(order.at(0), QStringLiteral("TORQUE"));
    QCOMPARE(order.at(3), QStringLiteral("TORQUE"));
}

void TestDriveFunctionReader::scanDropsTheRoundAndItsLateReply()
{
    ReaderBench bench;
    QVERIFY(bench.start("VT-SERVO", DeviceBase::MODBUS_TCP));
    auto slow = std::make_shared<std::atomic<bool>>(false);
    bench.registers->setInterceptor([slow](const ModbusFrame&) -> std::optional<ModbusReply> {
        if (slow->load())
            QThread::msleep(300);
        return std::nullopt;
    });
    Reader reader;
    reader.setHost(bench.function.get());
    reader.configure("ServoParam", {"SPEED", "POSITION", "TORQUE"});
    QSignalSpy reads(&reader, &Reader::identifierRead);
    QSignalSpy failures(&reader, &Reader::identifierReadFailed);
    QSignalSpy rounds(&reader, &Reader::readRoundFinished);
    *slow = true;
    reader.startPolling(100, ZELDebugger::AppendBehind, true);
    QTRY_COMPARE_WITH_TIMEOUT(bench.registers->requests().size(), 1, 5000);

    emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(true);
    *slow = false;
    // The reply of the request in flight arrives and finds nothing to fill.
    QTRY_COMPARE_WITH_TIMEOUT(reader.inFlightCount(), 0, 5000);
    // A quiet scan: the timer is stopped, so nothing is sent.
    QVERIFY(!rounds.wait(600));
    QCOMPARE(reads.size(), 0);
    QCOMPARE(failures.size(), 0);
    QCOMPARE(rounds.size(), 0);
    QCOMPARE(bench.registers->requests().size(), 1);
    QVERIFY(reader.isPolling());

    emit ZELDebugger::CommController::sm_pInstance->isStartScanDevice(false);
    QVERIFY(rounds.wait(5000));
    QCOMPARE(reads.size(), 3);
}

void TestDriveFunctionReader::offlineOnlyPostpones()
{
    ReaderBench bench;
    QVERIFY(bench.start("VT-SERVO", DeviceBase::MODBUS_TCP));
    Reader reader;
    reader.setHost(bench.function.get());
    reader.configure("ServoParam", {"SPEED"});
    QSignalSpy rounds(&reader, &Reader::readRoundFinished);
    DeviceFunctionBase::setDeviceBootMode(true);
    reader.startPolling(50, ZELDebugger::AppendBehind, true);
    QVERIFY(!rounds.wait(400));
    QVERIFY(bench.registers->requests().isEmpty());
    DeviceFunctionBase::setDeviceBootMode(false);
    QVERIFY(rounds.wait(5000));
    QCOMPARE(bench.registers->requests().size(), 1);
}

void TestDriveFunctionReader::textDriveValueMustBeANumber()
{
    ReaderBench bench;
    QVERIFY(bench.start("VT-SERVO-LC", DeviceBase::MODBUS_ASCII));
    auto busy = std::make_shared<std::atomic<bool>>(false);
    bench.sim.device().setTextCommand("P1", [busy](const QByteArray&) {
        return busy->load() ? QByteArray("Busy") : QByteArray("1500 [rpm]");
    });
    Reader reader;
    reader.setHost(bench.function.get());
    reader.configure("ServoParam", {"SPEED"});
    QSignalSpy reads(&reader, &Reader::identifierRead);
    QSignalSpy failures(&reader, &Reader::identifierReadFailed);
    reader.startPolling(100, ZELDebugger::AppendBehind, true);
    QVERIFY(reads.wait(5000));
    QCOMPARE(bench.function->getParameterValue("ServoParam", "Speed"), QStringLiteral("1500"));
    QCOMPARE(bench.sim.device().lastTextLine(), QByteArray("P1"));
    *busy = true;
    QVERIFY(failures.wait(5000));
    QCOMPARE(failures.at(0).at(1).toString(), QStringLiteral("SPEED"));
    QCOMPARE(bench.function->getParameterValue("ServoParam", "Speed"), QStringLiteral("1500"));
    reader.stopPolling();
}

QTEST_MAIN(TestDriveFunctionReader)
#include "tst_drivefunctionreader.moc"
