// The oscilloscope's acquisition threads: which thread the link layer makes,
// how the TCP stream is cut into frames, and the threads against the
// simulated device on loopback sockets.

#include "dbgtestsupport.h"

#include "acquisitionthreadfactory.h"
#include "devicemanager.h"
#include "scopereplybuilder.h"
#include "scopestreambuffer.h"
#include "tcpscopethread.h"
#include "tcpscopethread1.h"
#include "uartscopethread1.h"
#include "udpscopethread1.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QTest>

#include <atomic>

using namespace DbgTest;
using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;
using ZELDebugger::AcquisitionKind;

Q_DECLARE_METATYPE(TarselMonitor::DeviceBase::LINKTYPEDEF)

namespace {

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

// One network frame: A5 A5, four header bytes, a status byte, the 32-bit
// length, the payload, A5 A5.
QByteArray framed(const QByteArray& payload)
{
    QByteArray out("\xA5\xA5\x00\x60\x00\x00\x01", 7);
    const quint32 n = quint32(payload.size());
    out.append(char(n & 0xFF)).append(char((n >> 8) & 0xFF)).append(char((n >> 16) & 0xFF)).append(char(n >> 24));
    out.append(payload);
    out.append("\xA5\xA5", 2);
    return out;
}

QByteArray payloadOf(quint16 head, const QByteArray& samples)
{
    QByteArray out;
    out.append(char(head & 0xFF)).append(char(head >> 8));
    return out + samples;
}

QList<DeviceBase::ScopeBaseFrame> framesOf(const QSignalSpy& spy)
{
    QList<DeviceBase::ScopeBaseFrame> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).value<DeviceBase::ScopeBaseFrame>();
    return out;
}

// Ends a thread that may still run; a test failure must not leave it.
struct ThreadStopper {
    TarselMonitor::BaseScopeThread* thread;
    ~ThreadStopper()
    {
        thread->quitThread(true);
        thread->wait(5000);
    }
};

} // namespace

class TestScopeAcquisition : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void factoryMakesTheThreadOfTheLink_data();
    void factoryMakesTheThreadOfTheLink();
    void withoutFactoryNoThreadIsMade();

    void streamCutsFrames_data();
    void streamCutsFrames();
    void streamRefusesAnOversizedRead();
    void streamStaysBoundedOnEndlessJunk();

    void tcpReadOfFullBufferIsKeptOneMoreIsDropped();
    void tcpThreadStreamsPushedFrames();
    void tcpThreadStopAskedBeforeStartHolds();
    void tcpPollThreadOffersGapsOnlyAfterSmallBlocks_data();
    void tcpPollThreadOffersGapsOnlyAfterSmallBlocks();

    void datagramCutIntoFrames_data();
    void datagramCutIntoFrames();
    void udpThreadTakesOnlyTheStreamingDevice();

    void uartThreadPollsWithDollar();
    void uartThreadPassesDamagedReplyFlagged();
    void uartThreadQuitDuringStartDelayPollsNothing();
};

void TestScopeAcquisition::initTestCase()
{
    qRegisterMetaType<DeviceBase::ScopeBaseFrame>("TarselMonitor::DeviceBase::sScopeBaseFrame");
    TarselMonitor::AcquisitionThreadFactory::registerInstance();
}

void TestScopeAcquisition::cleanupTestCase()
{
    ZELDebugger::registerScopeThreadFactory(nullptr);
}

void TestScopeAcquisition::factoryMakesTheThreadOfTheLink_data()
{
    QTest::addColumn<DeviceBase::LINKTYPEDEF>("link");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("className");
    const auto lan = DeviceBase::LINK_LAN;
    QTest::newRow("network 1 v0") << lan << 1 << "0" << "TarselMonitor::TcpScopeThread";
    QTest::newRow("network 5 v0") << lan << 5 << "0" << "TarselMonitor::TcpScopeThread";
    QTest::newRow("network 1 v1") << lan << 1 << "1" << "TarselMonitor::TcpScopeThread1";
    QTest::newRow("network 5 v1") << lan << 5 << "1" << "TarselMonitor::TcpScopeThread1";
    QTest::newRow("network 1 no number") << lan << 1 << "" << "";
    QTest::newRow("network 1 letters") << lan << 1 << "v1" << "";
    QTest::newRow("network 3 v0") << lan << 3 << "0" << "";
    QTest::newRow("network 2 v1") << lan << 2 << "1" << "TarselMonitor::UdpScopeThread1";
    QTest::newRow("network 2 v0") << lan << 2 << "0" << "";
    const auto uart = DeviceBase::LINK_UART;
    QTest::newRow("serial 0 v1") << uart << 0 << "1" << "TarselMonitor::UartScopeThread1";
    QTest::newRow("serial 3 v1") << uart << 3 << "1" << "TarselMonitor::UartScopeThread1";
    QTest::newRow("serial 1 v1") << uart << 1 << "1" << "";
    QTest::newRow("serial -1, no version") << uart << -1 << "" << "TarselMonitor::VFDUartScopeThread";
    QTest::newRow("serial 0 v0") << uart << 0 << "0" << "TarselMonitor::VFDUartScopeThread";
    QTest::newRow("serial 3 v0") << uart << 3 << "0" << "TarselMonitor::VFDUartScopeThread";
}

void TestScopeAcquisition::factoryMakesTheThreadOfTheLink()
{
    QFETCH(DeviceBase::LINKTYPEDEF, link);
    QFETCH(int, kind);
    QFETCH(QString, version);
    QFETCH(QString, className);
    QObject owner;
    TarselMonitor::BaseScopeThread* thread = ZELDebugger::createAcquisitionThread(
        ZELDebugger::selectAcquisitionKind(link, kind, version), &owner);
    if (className.isEmpty()) {
        QVERIFY(!thread);
        return;
    }
    QVERIFY(thread);
    QCOMPARE(QString::fromLatin1(thread->metaObject()->className()), className);
    QCOMPARE(thread->parent(), &owner);
}

void TestScopeAcquisition::withoutFactoryNoThreadIsMade()
{
    ZELDebugger::registerScopeThreadFactory(nullptr);
    QObject owner;
    QVERIFY(!ZELDebugger::createAcquisitionThread(AcquisitionKind::TcpScope, &owner));
    TarselMonitor::AcquisitionThreadFactory::registerInstance();
    QVERIFY(ZELDebugger::createAcquisitionThread(AcquisitionKind::TcpScope, &owner));
}

void TestScopeAcquisition::streamCutsFrames_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<int>>("heads");
    QTest::addColumn<QList<QByteArray>>("datas");

    const QByteArray one = framed(QByteArray::fromHex("3412010203"));
    QTest::newRow("one frame") << int(DeviceBase::UDAP_TCP) << QList<QByteArray>{one} << QList<int>{0x1234}
                               << QList<QByteArray>{QByteArray::fromHex("010203")};
    const QByteArray a = framed(payloadOf(1, "aaaa"));
    const QByteArray b = framed(payloadOf(2, "bbbbbb"));
    QTest::newRow("two frames in one read, kept apart")
        << int(DeviceBase::UDAP_TCP) << QList<QByteArray>{a + b} << QList<int>{1, 2}
        << QList<QByteArray>{"aaaa", "bbbbbb"};
    QTest::newRow("frame split over three reads")
        << int(DeviceBase::UDAP_TCP) << QList<QByteArray>{a.left(3), a.mid(3, 9), a.mid(12) + b.left(5)}
        << QList<int>{1} << QList<QByteArray>{"aaaa"};
    QTest::newRow("rest of a read starts the next frame")
        << int(DeviceBase::UDAP_TCP) << QList<QByteArray>{a + b.left(14), b.mid(14)} << QList<int>{1, 2}
        << QList<QByteArray>{"aaaa", "bbbbbb"};
    QTest::newRow("junk before a frame is skipped")
        << int(DeviceBase::UDAP_TCP) << QList<QByteArray>{QByteArray("\x01\xA5\x02\xA5", 4) + a} << QList<int>{1}
        << QList<QByteArray>{"aaaa"};
    QTest::newRow("false start with a plausible length is left behind")
        << int(DeviceBase::UDAP_TCP) << QList<QByteArray>{QByteArray("\xA5\xA5\x00\x60\x00\x00\x01\x06\x00\x00\x00", 11) + a + b}
        << QList<int>{1, 2} << QList<QByteArray>{"aaaa", "bbbbbb"};
    QTest::newRow("frame without head word dropped")
        << int(DeviceBase::UDAP_TCP) << QList<QByteArray>{framed("\x07") + framed(QByteArray()) + b}
        << QList<int>{2} << QList<QByteArray>{"bbbbbb"};
    QTest::newRow("frame with a broken tail resyncs")
        << int(DeviceBase::UDAP_TCP) << QList<QByteArray>{a.left(a.size() - 1) + "X" + b} << QList<int>{2}
        << QList<QByteArray>{"bbbbbb"};
    QTest::newRow("modbus tcp link is framed alike")
        << int(DeviceBase::MODBUS_TCP) << QList<QByteArray>{a} << QList<int>{1} << QList<QByteArray>{"aaaa"};
    QTest::newRow("text link: whole reply up to the prompt")
        << int(DeviceBase::MODBUS_ASCII) << QList<QByteArray>{QByteArray("\x10\x00xyz\r\n-->\x11\x00q", 13), "\r\n-->"}
        << QList<int>{0x0010, 0x0011} << QList<QByteArray>{"xyz\r\n-->", "q\r\n-->"};
    QTest::newRow("serial protocol never completes")
        << int(DeviceBase::MODBUS_RTU) << QList<QByteArray>{a} << QList<int>{} << QList<QByteArray>{};
}

void TestScopeAcquisition::streamCutsFrames()
{
    QFETCH(int, protocol);
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<int>, heads);
    QFETCH(QList<QByteArray>, datas);
    TarselMonitor::ScopeStreamBuffer stream{DeviceBase::PROTOCOLTYPE(protocol)};
    QList<int> gotHeads;
    QList<QByteArray> gotData;
    for (const QByteArray& read : reads) {
        QVERIFY(stream.append(read.constData(), read.size()));
        DeviceBase::ScopeBaseFrame frame;
        while (stream.takeFrame(frame)) {
            QCOMPARE(frame.frameType, 1u);
            gotHeads << int(quint16(frame.headWord));
            gotData << frame.data;
        }
    }
    QCOMPARE(gotHeads, heads);
    QCOMPARE(gotData, datas);
}

void TestScopeAcquisition::streamRefusesAnOversizedRead()
{
    TarselMonitor::ScopeStreamBuffer stream;
    const QByteArray a = framed(payloadOf(7, "abc"));
    QVERIFY(stream.append(a.constData(), 5));
    const QByteArray big(TarselMonitor::ScopeStreamBuffer::kCapacity + 1, '\xA5');
    QVERIFY(!stream.append(big.constData(), big.size()));
    QCOMPARE(stream.held(), 0);
    // The stream finds its place again at the next whole frame.
    QVERIFY(stream.append(a.constData() + 5, a.size() - 5));
    QVERIFY(stream.append(a.constData(), a.size()));
    DeviceBase::ScopeBaseFrame frame;
    QVERIFY(stream.takeFrame(frame));
    QCOMPARE(quint16(frame.headWord), quint16(7));
    QCOMPARE(frame.data, QByteArray("abc"));
}

void TestScopeAcquisition::streamStaysBoundedOnEndlessJunk()
{
    // A length field that promises a frame bigger than the buffer, then
    // three full reads: nothing may grow past the capacity.
    TarselMonitor::ScopeStreamBuffer stream;
    const QByteArray liar = QByteArray("\xA5\xA5\x00\x60\x00\x00\x01\xF0\x37\x00\x00", 11);
    QVERIFY(stream.append(liar.constData(), liar.size()));
    DeviceBase::ScopeBaseFrame frame;
    QVERIFY(!stream.takeFrame(frame));
    const QByteArray fill(TarselMonitor::ScopeStreamBuffer::kCapacity, '\x00');
    for (int i = 0; i < 3; ++i) {
        QVERIFY(stream.append(fill.constData(), fill.size()));
        QVERIFY(!stream.takeFrame(frame));
        QVERIFY(stream.held() <= TarselMonitor::ScopeStreamBuffer::kCapacity);
    }
}

void TestScopeAcquisition::tcpReadOfFullBufferIsKeptOneMoreIsDropped()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    TarselMonitor::TcpScopeThread thread;
    QByteArray buffer(TarselMonitor::ScopeStreamBuffer::kCapacity, '\0');
    for (const int size : {TarselMonitor::ScopeStreamBuffer::kCapacity, TarselMonitor::ScopeStreamBuffer::kCapacity + 1}) {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(client.waitForConnected(3000));
        QTRY_VERIFY(server.hasPendingConnections());
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        peer->write(QByteArray(size, '\x5A'));
        QVERIFY(peer->waitForBytesWritten(3000));
        QTRY_COMPARE(int(client.bytesAvailable()), size);
        unsigned long count = 99;
        thread.readBytesInScope(client, buffer.data(), count, DeviceBase::UDAP_TCP);
        QCOMPARE(count, size == TarselMonitor::ScopeStreamBuffer::kCapacity ? (unsigned long)size : 0ul);
    }
}

void TestScopeAcquisition::tcpThreadStreamsPushedFrames()
{
    DeviceSim::DeviceSimulator sim;
    const quint16 scopePort = sim.startUdapTcp();
    QVERIFY(scopePort);
    const QString device = uniqueName("tcpscope");
    bindLanDevice(device, sim.host(), scopePort);

    TarselMonitor::TcpScopeThread thread;
    ThreadStopper stopper{&thread};
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    thread.setDeviceName(device);
    thread.start();
    QTRY_COMPARE(sim.udapTcpConnections(), 1);

    // Two frames in one segment, then one split over two writes.
    sim.sendTcpScopeBytes(framed(QByteArray::fromHex("3412010203")) + framed(payloadOf(2, "second")));
    const QByteArray split = framed(payloadOf(3, QByteArray(3000, 'x')));
    sim.sendTcpScopeBytes(split.left(1000));
    QTRY_COMPARE(spy.count(), 2);
    sim.sendTcpScopeBytes(split.mid(1000));
    QTRY_COMPARE(spy.count(), 3);

    const QList<DeviceBase::ScopeBaseFrame> frames = framesOf(spy);
    QCOMPARE(quint16(frames.at(0).headWord), quint16(0x1234));
    QCOMPARE(frames.at(0).data, QByteArray::fromHex("010203"));
    QCOMPARE(frames.at(0).frameType, 1u);
    QCOMPARE(frames.at(1).data, QByteArray("second"));
    QCOMPARE(quint16(frames.at(2).headWord), quint16(3));
    QCOMPARE(frames.at(2).data, QByteArray(3000, 'x'));
    for (const QList<QVariant>& args : spy)
        QCOMPARE(args.at(1).toInt(), 0);

    thread.quitThread(true);
    QVERIFY(thread.wait(3000));
    QTRY_COMPARE(sim.udapTcpConnections(), 0);
    DeviceManager::unBindDevice(device);
}

void TestScopeAcquisition::tcpThreadStopAskedBeforeStartHolds()
{
    DeviceSim::DeviceSimulator sim;
    const quint16 scopePort = sim.startUdapTcp();
    const QString device = uniqueName("tcpearly");
    bindLanDevice(device, sim.host(), scopePort);
    TarselMonitor::TcpScopeThread thread;
    ThreadStopper stopper{&thread};
    thread.setDeviceName(device);
    thread.quitThread(true);
    thread.start();
    // The loop sees the stop at once: it never waits a read.
    QVERIFY(thread.wait(3000));
    DeviceManager::unBindDevice(device);
}

void TestScopeAcquisition::tcpPollThreadOffersGapsOnlyAfterSmallBlocks_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("gap");
    // One 16-bit channel; without a threshold in the description 3072 holds.
    QTest::newRow("3070 sample bytes: gap") << 1535 << true;
    QTest::newRow("3072 sample bytes: no gap") << 1536 << false;
}

void TestScopeAcquisition::tcpPollThreadOffersGapsOnlyAfterSmallBlocks()
{
    QFETCH(int, rows);
    QFETCH(bool, gap);
    DeviceSim::DeviceSimulator sim;
    const quint16 textPort = sim.startLan();
    QVERIFY(textPort);
    const QString device = uniqueName("tcppoll");
    bindLanDevice(device, sim.host(), 1, textPort, DeviceBase::MODBUS_ASCII);

    VelmoraTest::ScopeReplyBuilder builder;
    builder.addChannel(VelmoraTest::ScopeReplyBuilder::Int16, "IQ");
    QByteArray samples;
    for (int i = 0; i < rows; ++i)
        samples.append(char(i & 0xFF)).append(char(0));
    builder.setSamples(samples);
    std::atomic<int> polls{0};
    sim.device().setRawTextCommand("get", [&](const QByteArray&) {
        // The first answer carries the channel table, the rest samples only.
        return polls++ == 0 ? builder.channelReply(true) : builder.sampleReply();
    });

    TarselMonitor::TcpScopeThread1 thread;
    ThreadStopper stopper{&thread};
    std::atomic<int> gaps{0};
    connect(&thread, &TarselMonitor::BaseScopeThread::insertEmptySendCommandSignal, &thread,
            [&] { ++gaps; }, Qt::DirectConnection);
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    thread.setDeviceName(device);
    thread.start();
    QTRY_VERIFY(spy.count() >= 3);
    thread.quitThread(true);
    QVERIFY(thread.wait(5000));

    const QList<DeviceBase::ScopeBaseFrame> frames = framesOf(spy);
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames.at(i).data, samples);
        QCOMPARE(frames.at(i).frameType, uint32_t(DeviceBase::LINK_LAN));
        QCOMPARE(frames.at(i).headWord, int16_t(0));
        QCOMPARE(spy.at(i).at(1).toInt(), samples.size());
    }
    // The poll that saw the stop offers no gap.
    if (gap)
        QVERIFY(gaps.load() >= frames.size() - 1);
    else
        QCOMPARE(gaps.load(), 0);
    DeviceManager::unBindDevice(device);
}

namespace {
// A pushed datagram frame: command, marker, head word, samples.
QByteArray pushed(quint8 command, char marker, quint16 head, const QByteArray& samples)
{
    QByteArray frame = framed(QByteArray(1, marker) + payloadOf(head, samples));
    frame[3] = char(command);
    return frame;
}
} // namespace

void TestScopeAcquisition::datagramCutIntoFrames_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QList<int>>("heads");
    QTest::addColumn<QList<QByteArray>>("datas");
    QTest::newRow("one frame") << pushed(0x60, '$', 7, "abc") << QList<int>{7} << QList<QByteArray>{"abc"};
    QTest::newRow("two frames back to back") << pushed(0x60, '$', 1, "aa") + pushed(0x60, '$', 2, "bbb")
                                             << QList<int>{1, 2} << QList<QByteArray>{"aa", "bbb"};
    QTest::newRow("command 0x61") << pushed(0x61, '$', 1, "aa") << QList<int>{} << QList<QByteArray>{};
    QTest::newRow("marker other than $") << pushed(0x60, '#', 1, "aa") << QList<int>{} << QList<QByteArray>{};
    QTest::newRow("head word only: empty data") << pushed(0x60, '$', 9, QByteArray()) << QList<int>{9}
                                               << QList<QByteArray>{QByteArray()};
    QTest::newRow("short frame is skipped, not read past")
        << QByteArray("\xA5\xA5\x00\x60\x00\x00\x01\x01\x00\x00\x00\x24\xA5\xA5", 14) + pushed(0x60, '$', 3, "c")
        << QList<int>{3} << QList<QByteArray>{"c"};
}

void TestScopeAcquisition::datagramCutIntoFrames()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QList<int>, heads);
    QFETCH(QList<QByteArray>, datas);
    TarselMonitor::UdpScopeThread1 thread;
    QCOMPARE(thread.expectedCommandWord(), quint16(0x6024));
    QList<DeviceBase::ScopeBaseFrame> frames;
    thread.splitRecvData(datagram, frames);
    QList<int> gotHeads;
    QList<QByteArray> gotData;
    for (const DeviceBase::ScopeBaseFrame& f : frames) {
        QCOMPARE(f.frameType, 1u);
        gotHeads << int(quint16(f.headWord));
        gotData << f.data;
    }
    QCOMPARE(gotHeads, heads);
    QCOMPARE(gotData, datas);
}

void TestScopeAcquisition::udpThreadTakesOnlyTheStreamingDevice()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("udpscope");
    bindLanDevice(device, sim.host(), 1);
    const quint16 port = freeUdpPort();
    DeviceManager::setScopeUdpPort(port);
    TarselMonitor::UdpScopeThread1 thread;
    ThreadStopper stopper{&thread};
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    thread.setDeviceName(device);
    thread.start();

    // Another host streaming to the same port.
    QUdpSocket stranger;
    QVERIFY(stranger.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    // The socket binds on the thread: send until the first frame is taken,
    // each round waiting for that frame (a datagram sent before the bind is
    // lost, so the sending repeats).
    QElapsedTimer timer;
    timer.start();
    while (spy.isEmpty() && timer.elapsed() < 5000) {
        stranger.writeDatagram(pushed(0x60, '$', 99, "zz"), QHostAddress::LocalHost, port);
        sim.sendScopeDatagram(QStringLiteral("127.0.0.1"), port, pushed(0x60, '$', 1, "aa") + pushed(0x60, '$', 2, "bb"));
        spy.wait(20);
    }
    QTRY_VERIFY(spy.count() >= 2);
    thread.quitThread(true);
    QVERIFY(thread.wait(3000));
    for (const DeviceBase::ScopeBaseFrame& f : framesOf(spy))
        QVERIFY(quint16(f.headWord) != 99);
    QCOMPARE(spy.at(0).at(1).toInt(), 2);
    DeviceManager::setScopeUdpPort(1111);
    DeviceManager::unBindDevice(device);
}

namespace {
struct SerialDrive {
    SerialDrive()
    {
        static int port = 70;
        name = uniqueName("uartscope");
        bindSerialDevice(name, QStringLiteral("COM%1").arg(++port), sim.openSerial(), 115200,
                         sim.device().stationAddress());
        sim.device().setUdapHandler(0x60, 0x24, [this](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
            ++polls;
            DeviceSim::UdapReply reply;
            reply.payload = QByteArray::fromHex("241000") + QByteArray("sixsix", 6);
            return reply;
        });
    }
    ~SerialDrive() { DeviceManager::unBindDevice(name); }
    DeviceSim::DeviceSimulator sim;
    QString name;
    std::atomic<int> polls{0};
};
} // namespace

void TestScopeAcquisition::uartThreadPollsWithDollar()
{
    SerialDrive drive;
    const int limit = DeviceManager::getInstance(drive.name)->sendMaxLength();
    TarselMonitor::UartScopeThread1 thread;
    ThreadStopper stopper{&thread};
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    QSignalSpy ended(&thread, &TarselMonitor::BaseScopeThread::onStopScopeSignal);
    std::atomic<int> gaps{0};
    connect(&thread, &TarselMonitor::BaseScopeThread::insertEmptySendCommandSignal, &thread, [&] { ++gaps; },
            Qt::DirectConnection);
    thread.setDeviceName(drive.name);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 2, 8000);
    thread.quitThread(true);
    QVERIFY(thread.wait(5000));
    const DeviceBase::ScopeBaseFrame frame = framesOf(spy).first();
    QCOMPARE(quint16(frame.headWord), quint16(0x0010));
    QCOMPARE(frame.data, QByteArray("sixsix"));
    QCOMPARE(frame.frameType, uint32_t(DeviceBase::LINK_UART));
    QCOMPARE(spy.first().at(1).toInt(), 6);
    // 6 + 14 is far below 1000: a gap after every poll that did not end the run.
    QVERIFY(gaps.load() >= spy.count() - 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(0).toString(), drive.name);
    QCOMPARE(DeviceManager::getInstance(drive.name)->sendMaxLength(), limit);
}

void TestScopeAcquisition::uartThreadPassesDamagedReplyFlagged()
{
    SerialDrive drive;
    drive.sim.device().setUdapHandler(0x60, 0x24, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        DeviceSim::UdapReply reply;
                reply.payload = QByteArray::fromHex("24020011223344556677");
        return reply;
    });
    // Every reply arrives with a broken checksum.
    drive.sim.device().injectFault(DeviceSim::Fault::BadCrc, -1);
    TarselMonitor::UartScopeThread1 thread;
    ThreadStopper stopper{&thread};
    QSignalSpy spy(&thread, &TarselMonitor::BaseScopeThread::onScopeDataBack);
    thread.setDeviceName(drive.name);
    thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 1, 10000);
    thread.quitThread(true);
    QVERIFY(thread.wait(10000));
    const DeviceBase::ScopeBaseFrame frame = framesOf(spy).first();
    QCOMPARE(int(frame.errorCode), 7);
    QCOMPARE(frame.data, QByteArray::fromHex("11223344556677"));
    QCOMPARE(quint16(frame.headWord), quint16(0x0002));
}

void TestScopeAcquisition::uartThreadQuitDuringStartDelayPollsNothing()
{
    SerialDrive drive;
    TarselMonitor::UartScopeThread1 thread;
    ThreadStopper stopper{&thread};
    QSignalSpy ended(&thread, &TarselMonitor::BaseScopeThread::onStopScopeSignal);
    thread.setDeviceName(drive.name);
    thread.start();
    thread.quitThread(true);
    QVERIFY(thread.wait(1000));
    QCOMPARE(drive.polls.load(), 0);
    QCOMPARE(ended.count(), 1);
}

QTEST_MAIN(TestScopeAcquisition)
#include "tst_scopeacquisition.moc"
