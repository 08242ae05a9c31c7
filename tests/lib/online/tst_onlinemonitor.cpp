// Live values of the status bar: decoding of register and text replies, and
// polls of the simulated drive over Modbus TCP and text commands.

#include "onlinetestsupport.h"

#include "commcontroller.h"
#include "devicefunctionbase.h"
#include "deviceparametermonitorviewer.h"
#include "onlineframes.h"

#include <QSignalSpy>
#include <QMutex>
#include <QTest>

#include <memory>

using namespace DbgTest;
using namespace ZELStudio;
using ZELDebugger::StateMachine;

namespace {

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

QByteArray registers(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        out.append(char((v >> 8) & 0xFF));
        out.append(char(v & 0xFF));
    }
    return out;
}

TarselMonitor::DeviceBase::CommandBaseFrame modbusReply(const QByteArray& data)
{
    TarselMonitor::DeviceBase::CommandBaseFrame reply;
    reply.commandCode = 3;
    reply.tcpFunction = 3;
    reply.data = QByteArray(1, char(data.size())) + data;
    return reply;
}

} // namespace

class TestOnlineMonitor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void registerDecoding_data();
    void registerDecoding();
    void malformedRegisterRepliesKeepTheText_data();
    void malformedRegisterRepliesKeepTheText();
    void textReplies_data();
    void textReplies();
    void operationModeFollowUp();
    void modbusPollOfTheDrive();
    void textPollOfTheDrive();
    void hiddenAndQuietWhenOffline();
    void commandSourceChange_data();
    void commandSourceChange();
    void refusedCommandSourceChangeIsReported();
};

void TestOnlineMonitor::init()
{
    goOffline();
    DeviceFunctionBase::setDeviceBootMode(false);
}

void TestOnlineMonitor::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestOnlineMonitor::registerDecoding_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    QTest::newRow("position 1") << 14 << registers({1, 0, 0, 0}) << "1";
    QTest::newRow("position -1") << 14 << registers({0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}) << "-1";
    QTest::newRow("position high register") << 14 << registers({0, 1, 0, 0}) << "65536";
    QTest::newRow("torque -10.0") << 13 << registers({0xFF9C}) << "-10.0";
    QTest::newRow("torque 12.3") << 13 << registers({123}) << "12.3";
    QTest::newRow("current 2.50") << 15 << registers({250}) << "2.50";
    QTest::newRow("speed -1") << 12 << registers({0xFFFF}) << "-1";
    QTest::newRow("word") << 15 << registers({0xFFFF}) << "655.35";
}

void TestOnlineMonitor::registerDecoding()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QString decoded;
    QVERIFY(DeviceParameterMonitorViewer::decodeRegisters(kind, data, decoded));
    QCOMPARE(decoded, text);

    // The same through a reply while online.
    goOnline();
    DeviceParameterMonitorViewer viewer(kind);
    viewer.handleData(TarselMonitor::DeviceBase::ERR_OK, 1, modbusReply(data));
    QCOMPARE(viewer.valueText(), text);
    QVERIFY(viewer.isVisibleTo(nullptr) || !viewer.isHidden());
}

void TestOnlineMonitor::malformedRegisterRepliesKeepTheText_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("count larger than data") << QByteArray("\x04\x00\x01", 3);
    QTest::newRow("count smaller than data") << QByteArray("\x01\x00\x01", 3);
}

void TestOnlineMonitor::malformedRegisterRepliesKeepTheText()
{
    QFETCH(QByteArray, payload);
    goOnline();
    DeviceParameterMonitorViewer viewer(12);
    viewer.handleData(TarselMonitor::DeviceBase::ERR_OK, 1, modbusReply(registers({42})));
    QCOMPARE(viewer.valueText(), QStringLiteral("42"));
    TarselMonitor::DeviceBase::CommandBaseFrame reply = modbusReply(QByteArray());
    reply.data = payload;
    viewer.handleData(TarselMonitor::DeviceBase::ERR_OK, 2, reply);
    QCOMPARE(viewer.valueText(), QStringLiteral("42"));
}

void TestOnlineMonitor::textReplies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::newRow("speed with unit") << 12 << QByteArray("V\r\n1200 [rpm]\r\n-->") << "1200" << "rpm";
    QTest::newRow("position") << 14 << QByteArray("PFB\r\n-35 [counts]\r\n-->") << "-35" << "counts";
    QTest::newRow("enabled") << 11 << QByteArray("ACTIVE\r\n1\r\n-->") << "Enabled" << "";
    QTest::newRow("disabled") << 11 << QByteArray("ACTIVE\r\n0\r\n-->") << "Disabled" << "";
    QTest::newRow("other echo ignored") << 12 << QByteArray("I\r\n3 [A]\r\n-->") << "" << "rpm";
    QTest::newRow("one line ignored") << 12 << QByteArray("V") << "" << "rpm";
    QTest::newRow("cut at NUL") << 12 << QByteArray("V\r\n77\0 [x]\r\n-->", 16) << "77" << "rpm";
}

void TestOnlineMonitor::textReplies()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, reply);
    const QString device = uniqueName("lc");
    OnlineTest::addDrive(device, QStringLiteral("RX7T-LC"), {});
    goOnline();
    DeviceParameterMonitorViewer viewer(kind);
    viewer.setDeviceNameProvider([device] { return device; });
    viewer.onlineState();
    TarselMonitor::DeviceBase::CommandBaseFrame frame = OnlineFrames::textRequest("X");
    frame.data = reply;
    viewer.handleData(TarselMonitor::DeviceBase::ERR_OK, 1, frame);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QCOMPARE(viewer.valueText(), value);
    QCOMPARE(viewer.unitText(), unit);
    QCOMPARE(!viewer.isHidden(), !value.isEmpty());
}

void TestOnlineMonitor::operationModeFollowUp()
{
    // Kind 18 asks the communication mode, then the operation mode (serial)
    // or the fieldbus mode (fieldbus) of the simulated drive.
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("lc");
    OnlineTest::addDrive(device, QStringLiteral("RX7T-LC"), {});
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_ASCII);
    std::atomic<int> commode{1};
    sim.device().setTextCommand("COMMODE", [&commode](const QByteArray&) {
        return QByteArray::number(commode.load());
    });
    sim.device().setTextReply("OPMODE", "8");
    sim.device().setTextCommand("ECSENDSDO", [](const QByteArray&) { return QByteArray("9"); });
    goOnline();
    DeviceParameterMonitorViewer viewer(18);
    viewer.setDeviceNameProvider([device] { return device; });
    viewer.onlineState();
    QTRY_COMPARE_WITH_TIMEOUT(viewer.valueText(), QStringLiteral("EtherCAT CSV"), 10000);
    QCOMPARE(sim.device().lastTextLine().trimmed(), QByteArray("ECSENDSDO 24672 0"));
    commode = 0;
    QTRY_COMPARE_WITH_TIMEOUT(viewer.valueText(), QStringLiteral("Serial position"), 10000);
    viewer.offlineState();
}

void TestOnlineMonitor::modbusPollOfTheDrive()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("servo");
    OnlineTest::addDrive(device, QStringLiteral("servo"), {{"AbsolutePositionCounter", "0x1000"}});
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_TCP);
    sim.device().setRegisters(0x1000, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF});
    goOnline();
    DeviceParameterMonitorViewer viewer(14);
    viewer.setDeviceNameProvider([device] { return device; });
    viewer.onlineState();
    QCOMPARE(viewer.getAddress(), 0x1000);
    QTRY_COMPARE_WITH_TIMEOUT(viewer.valueText(), QStringLiteral("-1"), 10000);
    QVERIFY(!viewer.isHidden());
    sim.device().setRegisters(0x1000, {1, 0, 0, 0});
    QTRY_COMPARE_WITH_TIMEOUT(viewer.valueText(), QStringLiteral("1"), 10000);
    QCOMPARE(viewer.unitText(), QStringLiteral("p"));
    viewer.offlineState();
}

void TestOnlineMonitor::textPollOfTheDrive()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("lc");
    OnlineTest::addDrive(device, QStringLiteral("RX7T-LC"), {});
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_ASCII);
    sim.device().setTextReply("V", "1200 [rpm]");
    goOnline();
    DeviceParameterMonitorViewer viewer(12);
    viewer.setDeviceNameProvider([device] { return device; });
    viewer.onlineState();
    QTRY_COMPARE_WITH_TIMEOUT(viewer.valueText(), QStringLiteral("1200"), 10000);
    QCOMPARE(viewer.unitText(), QStringLiteral("rpm"));
    QCOMPARE(sim.device().lastTextLine().trimmed(), QByteArray("V"));
    viewer.offlineState();
}

void TestOnlineMonitor::hiddenAndQuietWhenOffline()
{
    DeviceParameterMonitorViewer viewer(12);
    QVERIFY(viewer.isHidden());
    goOnline();
    viewer.handleData(TarselMonitor::DeviceBase::ERR_OK, 1, modbusReply(registers({5})));
    QVERIFY(!viewer.isHidden());
    goOffline();
    QVERIFY(viewer.isHidden());
    QVERIFY(!viewer.isPolling());
}

void TestOnlineMonitor::commandSourceChange_data()
{
    QTest::addColumn<int>("commode");
    QTest::addColumn<int>("opmode");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("to fieldbus") << 0 << 0 << 100 << QStringList{"COMMODE 1"};
    QTest::newRow("already fieldbus") << 1 << 0 << 100 << QStringList{};
    QTest::newRow("fieldbus to serial position") << 1 << 0 << 8 << QStringList{"COMMODE 0", "OPMODE 8"};
    QTest::newRow("already serial speed") << 0 << 0 << 0 << QStringList{};
}

void TestOnlineMonitor::commandSourceChange()
{
    QFETCH(int, commode);
    QFETCH(int, opmode);
    QFETCH(int, mode);
    QFETCH(QStringList, writes);
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("lc");
    OnlineTest::addDrive(device, QStringLiteral("RX7T-LC"), {});
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_ASCII);
    struct State {
        QMutex mutex;
        QStringList written;
        int commode = 0;
        int opmode = 0;
    };
    auto state = std::make_shared<State>();
    state->commode = commode;
    state->opmode = opmode;
    auto handler = [state](int State::*field) {
        return [state, field](const QByteArray& line) {
            QMutexLocker lock(&state->mutex);
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() > 1) {
                state->written << QString::fromLatin1(line);
                (*state).*field = parts.at(1).toInt();
                return QByteArray();   // acknowledged: nothing between echo and prompt
            }
            return QByteArray::number((*state).*field);
        };
    };
    sim.device().setTextCommand("COMMODE", handler(&State::commode));
    sim.device().setTextCommand("OPMODE", handler(&State::opmode));
    goOnline();
    DeviceParameterMonitorViewer viewer(18);
    viewer.setDeviceNameProvider([device] { return device; });
    viewer.onlineState();
    viewer.disableTimer(true);
    QStringList errors;
    viewer.setErrorPresenter([&errors](const QString& text) { errors << text; });
    viewer.applyServoSourceMode(mode);
    QVERIFY(errors.isEmpty());
    QMutexLocker lock(&state->mutex);
    QCOMPARE(state->written, writes);
}

void TestOnlineMonitor::refusedCommandSourceChangeIsReported()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("lc");
    OnlineTest::addDrive(device, QStringLiteral("RX7T-LC"), {});
    bindLanDevice(device, sim.host(), sim.startUdapTcp(), sim.startLan(), DeviceBase::MODBUS_ASCII);
    // The drive answers the write with a message line: it did not switch.
    sim.device().setTextCommand("COMMODE", [](const QByteArray& line) {
        return line.contains(' ') ? QByteArray("Not allowed while enabled") : QByteArray("0");
    });
    goOnline();
    DeviceParameterMonitorViewer viewer(18);
    viewer.setDeviceNameProvider([device] { return device; });
    viewer.onlineState();
    viewer.disableTimer(true);
    QStringList errors;
    viewer.setErrorPresenter([&errors](const QString& text) { errors << text; });
    viewer.applyServoSourceMode(100);
    QCOMPARE(errors, QStringList{"Send failed: COMMODE 1\r\nReason:  Not allowed while enabled"});
}

QTEST_MAIN(TestOnlineMonitor)
#include "tst_onlinemonitor.moc"
