// The converter's scope stream: the byte ring and the cutting of packets and
// command replies, with the requests served at packet boundaries.

#include "dbgtestsupport.h"
#include "quietperiod.h"
#include "devicemanager.h"
#include "ringbuffermodel.h"
#include "vfduartscopethread.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using TarselMonitor::DeviceBase;
using TarselMonitor::RingBufferModel;
using TarselMonitor::VFDUartScopeThread;

namespace {

quint16 crc16(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

// A length-prefixed reply: L, station, function, data, CRC low, CRC high.
QByteArray reply(quint8 function, const QByteArray& data, quint8 station = 1)
{
    QByteArray body = QByteArray(1, char(station)) + QByteArray(1, char(function)) + data;
    const quint16 crc = crc16(body);
    body.append(char(crc & 0xFF)).append(char(crc >> 8));
    return QByteArray(1, char(body.size())) + body;
}

QByteArray packet(char fill)
{
    // Never starts with a byte that could pass for a reply length.
    QByteArray p(VFDUartScopeThread::kPacketSize, fill);
    p[0] = '\x40';
    return p;
}

const QByteArray kSeparator("\xFF\x77\xAA\x55", 4);

void write(RingBufferModel& ring, const QByteArray& bytes)
{
    QVERIFY(ring.writeToBuffer(bytes.constData(), bytes.size()));
}

QList<QByteArray> packetsOf(const QSignalSpy& spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).value<DeviceBase::ScopeBaseFrame>().data;
    return out;
}

// The link's queued requests as the stream thread sees them.
class FakeGate : public ZELDebugger::ScopeCommandGate
{
public:
    bool firstQueuedCommand(ZELDebugger::CommandInfo& request, bool& fromPrece) override
    {
        if (queue.isEmpty())
            return false;
        request = queue.first();
        fromPrece = true;
        ++taken;
        return true;
    }
    bool removeQueuedCommand(const ZELDebugger::CommandInfo& request, bool) override
    {
        for (int i = 0; i < queue.size(); ++i) {
            if (queue.at(i).id == request.id) {
                queue.removeAt(i);
                return true;
            }
        }
        return false;
    }
    QList<ZELDebugger::CommandInfo> queue;
    int taken = 0;
};

ZELDebugger::CommandInfo queued(qint64 id, quint8 function)
{
    ZELDebugger::CommandInfo info;
    info.id = id;
    info.frame.commandCode = function;
    info.frame.rtuFunction = function;
    return info;
}

} // namespace

class TestDriveStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void writeRefusesBadCounts_data();
    void writeRefusesBadCounts();
    void writeWrapsAtTheEnd();
    void readWrapsAndMovesTheHead();
    void fullRingIsFullNotEmpty();
    void overflowDropsWholeOldestPackets();
    void replyNeedsAllItsBytesAndItsChecksum_data();
    void replyNeedsAllItsBytesAndItsChecksum();

    void untailedEmitsWholePacketsOnly_data();
    void untailedEmitsWholePacketsOnly();
    void tailedCutsAtSeparators();
    void tailedDropsShortPieces();
    void stopAtBoundarySendsStopNotData();
    void queuedReplyWithOneDataByteIsReported();
    void unansweredQueuedRequestGivesUpAfterThreeTries();

    void streamFromSimulatedConverter_data();
    void streamFromSimulatedConverter();
    void quitAtAnyMomentSendsOneStop();
};

void TestDriveStream::initTestCase()
{
    qRegisterMetaType<DeviceBase::ScopeBaseFrame>("TarselMonitor::DeviceBase::sScopeBaseFrame");
    qRegisterMetaType<ZELDebugger::CommandInfo>("ZELDebugger::SCommandInfo");
}

void TestDriveStream::writeRefusesBadCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
    QTest::newRow("one over the capacity") << 10241;
}

void TestDriveStream::writeRefusesBadCounts()
{
    QFETCH(int, count);
    RingBufferModel ring;
    write(ring, "abc");
    const QByteArray big(10241, 'x');
    QVERIFY(!ring.writeToBuffer(big.constData(), count));
    QCOMPARE(ring.getPackSize(), 3);
    QCOMPARE(ring.tail(), 2);
}

void TestDriveStream::writeWrapsAtTheEnd()
{
    RingBufferModel ring;
    write(ring, "x");  // storage exists
    ring.setTail(10235);
    ring.setHead(10230);
    QCOMPARE(ring.getPackSize(), 6);
    write(ring, "0123456789");
    QCOMPARE(ring.tail(), 5);
    QCOMPARE(ring.getPackSize(), 16);
    QByteArray out(16, '\0');
    QVERIFY(ring.readBuffer(ring.head(), 16, out.data(), false));
    QCOMPARE(out.right(10), QByteArray("0123456789"));
    QCOMPARE(ring.head(), 6);
}

void TestDriveStream::readWrapsAndMovesTheHead()
{
    RingBufferModel ring;
    write(ring, "x");
    ring.setHead(10000);
    ring.setTail(10000 + 802 - 1 - 10240);
    QCOMPARE(ring.getPackSize(), 802);
    QByteArray out(802, '\0');
    QVERIFY(ring.readBuffer(ring.head(), 802, out.data(), false));
    QCOMPARE(ring.head(), 562);
    QCOMPARE(ring.getPackSize(), 0);
    QVERIFY(!ring.readBuffer(ring.head(), 1, out.data(), false));
}

void TestDriveStream::fullRingIsFullNotEmpty()
{
    RingBufferModel ring;
    const QByteArray all(10240, 'f');
    write(ring, all);
    QCOMPARE(ring.getPackSize(), 10240);
    QByteArray out(10240, '\0');
    QVERIFY(ring.readBuffer(ring.head(), 10240, out.data(), false));
    QCOMPARE(out, all);
}

void TestDriveStream::overflowDropsWholeOldestPackets()
{
    RingBufferModel ring;
    ring.setDropUnit(802);
    QByteArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve += QByteArray(802, char('a' + i));
    write(ring, twelve);  // 9624 of 10240
    write(ring, QByteArray(802, 'z'));  // 186 bytes short: one packet goes
    QCOMPARE(ring.droppedBytes(), 802);
    QCOMPARE(ring.getPackSize(), 12 * 802);
    QByteArray first(802, '\0');
    QVERIFY(ring.readBuffer(ring.head(), 802, first.data(), false));
    QCOMPARE(first, QByteArray(802, 'b'));
}

void TestDriveStream::replyNeedsAllItsBytesAndItsChecksum_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("length");
    const QByteArray good = reply(0x08, QByteArray(4, '\0'));
    QTest::newRow("heartbeat reply") << good << true << 9;
    QTest::newRow("half of it") << good.left(5) + QByteArray(3, '\0') << false << 0;
    QByteArray bad = good;
    bad[8] = char(bad.at(8) ^ 0x01);
    QTest::newRow("bad checksum") << bad << false << 0;
    QTest::newRow("length byte 4") << QByteArray("\x04\x01\x08\x00\x00\x00\x00\x00\x00", 9) << false << 0;
    QTest::newRow("length byte 35") << QByteArray(1, '\x23') + QByteArray(40, '\0') << false << 0;
}

void TestDriveStream::replyNeedsAllItsBytesAndItsChecksum()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);
    QFETCH(int, length);
    RingBufferModel ring;
    write(ring, bytes);
    int frameLength = 0;
    bool stop = true;
    QCOMPARE(ring.checkVfdCommand(ring.head(), frameLength, stop), found);
    if (found) {
        QCOMPARE(frameLength, length);
        QVERIFY(!stop);
    }
}

void TestDriveStream::untailedEmitsWholePacketsOnly_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("boundary");
    QTest::newRow("1700 bytes") << 1700 << 2 << 96 << false;
    QTest::newRow("exactly two packets") << 1604 << 2 << 0 << true;
    QTest::newRow("less than a packet") << 801 << 0 << 801 << false;
}

void TestDriveStream::untailedEmitsWholePacketsOnly()
{
    QFETCH(int, bytes);
    QFETCH(int, packets);
    QFETCH(int, kept);
    QFETCH(bool, boundary);
    VFDUartScopeThread thread;
    FakeGate gate;
    thread.setCommandGate(&gate);
    RingBufferModel ring;
    QByteArray stream = packet('p') + packet('q') + packet('r');
    write(ring, stream.left(bytes));
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    const VFDUartScopeThread::PassResult pass = thread.processRing(ring);
    QCOMPARE(pass.packets, packets);
    QCOMPARE(spy.count(), packets);
    QCOMPARE(ring.getPackSize(), kept);
    QCOMPARE(pass.boundary, boundary);
    if (packets > 0) {
        QCOMPARE(packetsOf(spy).first(), packet('p'));
        QCOMPARE(spy.first().at(1).toInt(), 802);
        QCOMPARE(spy.first().at(0).value<DeviceBase::ScopeBaseFrame>().frameType, 2u);
    }
}

void TestDriveStream::tailedCutsAtSeparators()
{
    VFDUartScopeThread thread;
    FakeGate gate;
    thread.setCommandGate(&gate);
    RingBufferModel ring;
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    // The start reply's fourth data byte 1 selects the tailed stream.
    write(ring, reply(0x71, QByteArray::fromHex("00000001")));
    write(ring, packet('a') + kSeparator + packet('b') + kSeparator);
    const VFDUartScopeThread::PassResult pass = thread.processRing(ring);
    QVERIFY(thread.isTailed());
    QCOMPARE(pass.packets, 2);
    QVERIFY(pass.boundary);
    QCOMPARE(packetsOf(spy), (QList<QByteArray>{packet('a'), packet('b')}));
    QCOMPARE(ring.getPackSize(), 0);
}

void TestDriveStream::tailedDropsShortPieces()
{
    VFDUartScopeThread thread;
    RingBufferModel ring;
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    write(ring, reply(0x71, QByteArray::fromHex("00000001")));
    // The stream joined in the middle of a packet.
    write(ring, packet('a').mid(500) + kSeparator + packet('b') + kSeparator);
    const VFDUartScopeThread::PassResult pass = thread.processRing(ring);
    QCOMPARE(pass.droppedPieces, 1);
    QCOMPARE(packetsOf(spy), QList<QByteArray>{packet('b')});
}

void TestDriveStream::stopAtBoundarySendsStopNotData()
{
    VFDUartScopeThread thread;
    RingBufferModel ring;
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    thread.setStopState(true);
    write(ring, packet('s'));
    const VFDUartScopeThread::PassResult pass = thread.processRing(ring);
    QVERIFY(pass.stopSent);
    QCOMPARE(spy.count(), 0);
}

void TestDriveStream::queuedReplyWithOneDataByteIsReported()
{
    VFDUartScopeThread thread;
    FakeGate gate;
    gate.queue << queued(41, 0x06);
    thread.setCommandGate(&gate);
    RingBufferModel ring;
    QSignalSpy back(&thread, &TarselMonitor::BaseScopeThread::onCommandBack);
    // A packet boundary sends the queued request into the stream...
    write(ring, packet('a'));
    QVERIFY(thread.processRing(ring).boundary);
    QCOMPARE(gate.taken, 1);
    QVERIFY(thread.isAwaitingReply());
    // ...and its reply, one data byte, comes between packets.
    write(ring, reply(0x06, QByteArray(1, '\x09')) + packet('b'));
    thread.processRing(ring);
    QCOMPARE(back.count(), 1);
    const auto record = back.first().at(0).value<ZELDebugger::CommandInfo>();
    QCOMPARE(record.id, qint64(41));
    QCOMPARE(int(record.error), 255);
    QCOMPARE(record.frame.data, QByteArray(1, '\x09'));
    QVERIFY(gate.queue.isEmpty());
}

void TestDriveStream::unansweredQueuedRequestGivesUpAfterThreeTries()
{
    VFDUartScopeThread thread;
    FakeGate gate;
    gate.queue << queued(7, 0x03) << queued(8, 0x06);
    thread.setCommandGate(&gate);
    RingBufferModel ring;
    QSignalSpy back(&thread, &TarselMonitor::BaseScopeThread::onCommandBack);
    for (int i = 0; i < 4; ++i) {
        write(ring, packet('a'));
        QVERIFY(thread.processRing(ring).boundary);
    }
    // Three sends of request 7, then it is answered with a time-out and
    // the next request goes out.
    QCOMPARE(back.count(), 1);
    const auto record = back.first().at(0).value<ZELDebugger::CommandInfo>();
    QCOMPARE(record.id, qint64(7));
    QCOMPARE(int(record.error), int(DeviceBase::ERR_TIMEOUT));
    QCOMPARE(gate.queue.size(), 1);
    QCOMPARE(gate.queue.first().id, qint64(8));
}

namespace {
// A converter on the simulator's serial line: the start reply and two
// packets, two more packets after every heartbeat, and the stop reply.
struct StreamingConverter {
    StreamingConverter()
    {
        static int port = 90;
        name = QStringLiteral("converter-%1").arg(port);
        DbgTest::bindSerialDevice(name, QStringLiteral("COM%1").arg(++port), sim.openSerial(), 115200,
                                  sim.device().stationAddress());
        auto& device = sim.device();
        // The baud change is not answered.
        device.setUdapHandler(0x70, -1, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
            DeviceSim::UdapReply reply;
            reply.silent = true;
            return reply;
        });
        auto stream = [this](quint8 function, const QByteArray& data, int packets) {
            return [this, function, data, packets](const DeviceSim::ModbusFrame&) {
                DeviceSim::ModbusReply reply;
                reply.function = function;
                reply.raw = ::reply(function, data, 1);
                for (int i = 0; i < packets; ++i)
                    reply.raw += packet(char('A' + (sent++ % 20)));
                return reply;
            };
        };
        device.setModbusHandler(0x71, stream(0x71, QByteArray::fromHex("00000000"), 2));
        device.setModbusHandler(0x08, stream(0x08, QByteArray::fromHex("00000000"), 2));
        device.setModbusHandler(0x72, stream(0x72, QByteArray::fromHex("00000000"), 0));
    }
    ~StreamingConverter() { TarselMonitor::DeviceManager::unBindDevice(name); }
    mutable DeviceSim::DeviceSimulator sim;
    QString name;
    // The converter requests in arrival order.
    QList<quint8> requests() const
    {
        QList<quint8> out;
        for (const DeviceSim::RequestRecord& r : sim.device().requestLog())
            if (r.modbus)
                out << r.command;
        return out;
    }
    int sent = 0;  // only on the simulator's thread
};
} // namespace

void TestDriveStream::streamFromSimulatedConverter_data()
{
    QTest::addColumn<bool>("byStopFlag");
    QTest::newRow("stop flag: stop frame at a boundary") << true;
    QTest::newRow("quit: the stop frame is still sent") << false;
}

void TestDriveStream::streamFromSimulatedConverter()
{
    QFETCH(bool, byStopFlag);
    StreamingConverter converter;
    VFDUartScopeThread thread;
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    thread.setDeviceName(converter.name);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 6, 8000);
    if (byStopFlag)
        thread.setStopState(true);
    else
        thread.quitThread(true);
    QVERIFY(thread.wait(8000));
    for (const QByteArray& data : packetsOf(spy)) {
        QCOMPARE(data.size(), 802);
        QCOMPARE(data.at(0), '\x40');
    }
    // The simulator logs a request once it has read it off the line, which
    // may be after the thread has ended.
    QTRY_COMPARE_WITH_TIMEOUT(converter.requests().count(0x72), 1, 5000);
    // The stop frame went out once (a heartbeat sent just before it may be
    // taken apart after it on the simulator's line).
    quietPeriod(200);
    const QList<quint8> requests = converter.requests();
    QCOMPARE(requests.first(), quint8(0x71));
    QVERIFY(requests.contains(0x08));
    QCOMPARE(requests.count(0x72), 1);
}

// Quitting is what closing the scope or the program does: wherever the
// stream is at that moment (still starting, between packets, at a
// boundary), the drive is told to stop exactly once, or it keeps streaming
// at the high rate.
void TestDriveStream::quitAtAnyMomentSendsOneStop()
{
    QRandomGenerator random(20261218);
    for (int round = 0; round < 20; ++round) {
        const int packetsFirst = random.bounded(0, 9);   // 0: while the stream is being started
        StreamingConverter converter;
        VFDUartScopeThread thread;
        QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
        thread.setDeviceName(converter.name);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= packetsFirst, 10000);
        thread.quitThread(true);
        QVERIFY(thread.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(converter.requests().count(0x72), 1, 10000);
        quietPeriod(200);
        QVERIFY2(converter.requests().count(0x72) == 1,
                 qPrintable(QStringLiteral("round %1 after %2 packets: %3 stop frames")
                                .arg(round)
                                .arg(packetsFirst)
                                .arg(converter.requests().count(0x72))));
    }
}

QTEST_MAIN(TestDriveStream)
#include "tst_drivestream.moc"
