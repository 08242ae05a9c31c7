// The PLC variable source: the simulator's sawtooth, the debugger follower
// gated by the link state, trigger scopes that start nothing, and the base's
// byte count and trigger-scope question.

#include "plcresource.h"

#include "debugger/debugmanager.h"
#include "debugger/debugmodule.h"
#include "base/qsingleton.h"
#include "connector.h"
#include "deviceparsemanage.h"
#include "hardwareconfiguration.h"
#include "statemachine.h"

#include <QSignalSpy>
#include <QtTest>

#include "quietperiod.h"

using namespace TarselMonitor;

namespace {

std::shared_ptr<ZELStudio::HardwareConfiguration> descriptionWithOscType(const QString& oscType)
{
    auto description = std::make_shared<ZELStudio::HardwareConfiguration>();
    description->device.identification.type = QStringLiteral("50001");
    auto connector = std::make_shared<ZELStudio::Connector>();
    connector->moduleType = QStringLiteral("50001");
    auto parameter = std::make_shared<ZELStudio::Parameter>();
    parameter->name = QStringLiteral("TraceParameter");
    parameter->valueElements.push_back(ZELStudio::ParameterValueElement(QStringLiteral("OSCType"), QString(), oscType));
    connector->hostParameterSet.parameters.push_back(parameter);
    description->device.connectors.push_back(connector);
    return description;
}

ChannelMap channelsOfTypes(const QStringList& types)
{
    ChannelMap channels;
    int id = 1;
    for (const QString& type : types) {
        QSharedPointer<Channel> channel(new Channel);
        channel->setNId(id);
        channel->setDataType(type);
        channels.insert(id++, channel);
    }
    return channels;
}

void giveBuffers(Resource& source)
{
    SampleBufferMap buffers;
    for (int id : source.getChannelMap().keys())
        buffers.insert(id, SampleBuffer(new QPair<QVector<double>, QVector<double>>()));
    source.setContainerValue(buffers);
}

} // namespace

class TestPlcResource : public QObject
{
    Q_OBJECT
private slots:
    void byteCount_data();
    void byteCount();
    void triggerScope_data();
    void triggerScope();
    void simulatorSawtooth();
    void followsDebuggerOnlyOnline();
    void triggerScopeStartsNothing();
    void stopIsHarmless();
    void boolReadAsByte();
};

void TestPlcResource::byteCount_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<int>("bytes");
    QTest::newRow("UINT8, INT32, FLOAT") << QStringList{"UINT8", "INT32", "FLOAT"} << 10;
    QTest::newRow("unknown counts 2") << QStringList{"WHATEVER", "std:LREAL"} << 10;
    QTest::newRow("none") << QStringList() << 0;
}

void TestPlcResource::byteCount()
{
    QFETCH(QStringList, types);
    QFETCH(int, bytes);
    PLCResource source;
    source.setChannelMap(channelsOfTypes(types));
    QCOMPARE(source.calcAllChannelByteCount(), bytes);
}

void TestPlcResource::triggerScope_data()
{
    QTest::addColumn<QString>("oscType");
    QTest::addColumn<bool>("trigger");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPlcResource::triggerScope()
{
    QFETCH(QString, oscType);
    QFETCH(bool, trigger);
    PLCResource source;
    QVERIFY(!source.isTriggerScope());
    ZELStudio::DeviceParseManage facade(descriptionWithOscType(oscType), QString());
    source.setDeviceParseManage(&facade);
    QCOMPARE(source.isTriggerScope(), trigger);
}

void TestPlcResource::simulatorSawtooth()
{
    PLCResource source;
    source.setChannelMap(channelsOfTypes({"INT", "INT"}));
    giveBuffers(source);
    // A channel without a container is skipped.
    ChannelMap withExtra = source.getChannelMap();
    withExtra.insert(9, QSharedPointer<Channel>(new Channel));
    source.setChannelMap(withExtra);
    source.setSimulator(true);
    QSignalSpy arrived(&source, &Resource::dataArrived);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(source.start());
    QTRY_VERIFY_WITH_TIMEOUT(arrived.count() >= 10, 5000);
    QVERIFY(source.stop());
    const qint64 ranMs = clock.elapsed();
    const int ticks = arrived.count();
    // A 10 ms timer: never more ticks than its periods in the time it ran.
    QVERIFY2(ticks <= ranMs / 10 + 1, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(ranMs)));
    const SampleBufferMap buffers = source.getContainerValue();
    QCOMPARE(buffers.size(), 2);
    const QVector<double> values = buffers.value(1)->second;
    const QVector<double> times = buffers.value(1)->first;
    QCOMPARE(values.size(), ticks);
    QCOMPARE(buffers.value(2)->second, values);
    for (int i = 1; i < values.size(); ++i) {
        QCOMPARE(values.at(i), values.at(i - 1) >= 20 ? 0.0 : values.at(i - 1) + 1);
        QVERIFY(times.at(i) >= times.at(i - 1));
    }
    for (double v : values)
        QVERIFY(v >= 0 && v <= 20);
    QVERIFY(times.last() <= ranMs / 1000.0 + 0.01);
    QVERIFY(times.first() >= 0);
    // Stopped: no more ticks.
    quietPeriod(50);
    QCOMPARE(arrived.count(), ticks);
    // A second start does not double the ticks.
    clock.restart();
    QVERIFY(source.start());
    QVERIFY(source.start());
    QTRY_VERIFY_WITH_TIMEOUT(arrived.count() - ticks >= 5, 5000);
    source.stop();
    const qint64 againMs = clock.elapsed();
    QVERIFY2(arrived.count() - ticks <= againMs / 10 + 1,
             qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(arrived.count() - ticks).arg(againMs)));
}

void TestPlcResource::followsDebuggerOnlyOnline()
{
    ZELDebugger::StateMachine* machine = ZELDebugger::StateMachine::sm_pInstance;
    QVERIFY(machine);
    ZELDebugger::DebugModule* module =
        ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule();
    PLCResource source;
    QSignalSpy arrived(&source, &Resource::dataArrived);
    QVERIFY(source.start());
    emit module->updateVarInfo();
    QCOMPARE(arrived.count(), 0); // not online
    machine->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
    QCOMPARE(machine->getCurrentState(), ZELDebugger::StateMachine::Online);
    emit module->updateVarInfo();
    QCOMPARE(arrived.count(), 1);
    QVERIFY(source.start()); // a second start adds no second connection
    emit module->updateVarInfo();
    QCOMPARE(arrived.count(), 2);
    QVERIFY(source.stop());
    emit module->updateVarInfo();
    QCOMPARE(arrived.count(), 2);
    QVERIFY(source.getContainerValue().isEmpty()); // this mode adds no samples
    machine->runMachine(ZELDebugger::StateMachine::LeaveOnline);
}

void TestPlcResource::triggerScopeStartsNothing()
{
    ZELDebugger::StateMachine* machine = ZELDebugger::StateMachine::sm_pInstance;
    machine->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
    ZELStudio::DeviceParseManage facade(descriptionWithOscType("1"), QString());
    for (bool simulator : {true, false}) {
        PLCResource source;
        source.setChannelMap(channelsOfTypes({"INT"}));
        giveBuffers(source);
        source.setDeviceParseManage(&facade);
        source.setSimulator(simulator);
        QSignalSpy arrived(&source, &Resource::dataArrived);
        QVERIFY(source.start());
        emit ZELStudio::QSingleton<ZELStudio::DebugManager>::getInstance()->getDebugModule()->updateVarInfo();
        quietPeriod(40);
        QCOMPARE(arrived.count(), 0);
        QVERIFY(source.stop());
    }
    machine->runMachine(ZELDebugger::StateMachine::LeaveOnline);
}

void TestPlcResource::stopIsHarmless()
{
    PLCResource source;
    QVERIFY(source.stop());
    QVERIFY(source.stop());
    QCOMPARE(source.getFrequency(), 2);
    source.setFrequency(7);
    QCOMPARE(source.getFrequency(), 7);
}

void TestPlcResource::boolReadAsByte()
{
    PLCResource source;
    ZELStudio::VariableInfo info;
    info.typeCode = 0;
    info.byteLen = 1;
    info.bitMask = 0x08;
    info.bitShift = 3;
    info.valueBytes = {0xFF};
    bool ok = false;
    QCOMPARE(source.getValue(info, ok), 255.0);
    QVERIFY(ok);
    info.typeCode = 20;
    QCOMPARE(source.getValue(info, ok), 0.0);
    QVERIFY(!ok);
}

QTEST_MAIN(TestPlcResource)
#include "tst_plcresource.moc"

#include <QElapsedTimer>
