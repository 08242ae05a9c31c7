// netvia32 over loopback TCP and UDP against the simulated device.
// Loopback counts as no local segment for the library, so a failed read is
// not retried here; retries are covered by the network-namespace test.

#include "devicemanager.h"
#include "devicesimulator.h"
#include "lanlinker.h"
#include "simsupport.h"
#include "socketlinks.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtConcurrent/QtConcurrent>
#include <QtTest>

#include <cstring>

#include "quietperiod.h"

using namespace TarselMonitor;
using namespace TestSupport;
using DeviceSim::DeviceSimulator;
using DeviceSim::Fault;
using DeviceSim::Transport;

namespace {

const char* kHost = "127.0.0.2";

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    return probe.localPort();
}

} // namespace

class LanTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void udapStatus_data();
    void udapStatus();
    void sequenceWrapsAndIsEchoed();
    void silentDeviceOffSegment();
    void refusedConnection();
    void modbusTcp();
    void modbusLinkComesBackAfterThePeerCloses_data();
    void modbusLinkComesBackAfterThePeerCloses();
    void socketReadWaitsThenTakesWhatArrived();
    void modbusLimits_data();
    void modbusLimits();
    void modbusUnits();
    void textCommands();
    void splitReplyIsCollected();
    void udapOverUdp();
    void changedUdapPortReconnects();
    void download_data();
    void download();
    void downloadWithoutData();
    void downloadEndNotConfirmed();
    void lookupsDoNotWaitForTransfers();
    void upload_data();
    void upload();
    void uploadRefusals_data();
    void uploadRefusals();
    void rangeScan();
    void rangeScanEdges();
    void textIdentityScan();
    void broadcastScan();
    void scopeOverTcp();
    void scopeOverUdp();
    void scopeStreamOverUdp();
    void scopeOnUnconfiguredDevice();

private:
    DeviceManager::Ptr bind(const QString& name, quint16 udapPort, quint16 lanPort, const char* host = kHost);

    std::unique_ptr<DeviceSimulator> sim;
    quint16 udapPort = 0;
    quint16 lanPort = 0;
};

void LanTest::initTestCase() { DeviceBase::registerMetaTypes(); }

void LanTest::init()
{
    sim = std::make_unique<DeviceSimulator>(QString::fromLatin1(kHost));
    udapPort = sim->startUdapTcp();
    lanPort = sim->startLan();
    QVERIFY(udapPort && lanPort);
    answerWithEcho(sim->device(), "-echo");
}

void LanTest::cleanup()
{
    for (const char* n : {"plc", "plc2", "udp"})
        DeviceManager::unBindDevice(n);
    sim.reset();
}

DeviceManager::Ptr LanTest::bind(const QString& name, quint16 udap, quint16 lan, const char* host)
{
    DeviceBase::DeviceBaseInfo info = lanLinkInfo(host, udap, lan);
    info.protocolType = DeviceBase::UDAP_TCP;
    info.lanMark.deviceType = DeviceBase::MODEL_PLC;
    return bindAs(name, info);
}

void LanTest::udapStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::newRow("1 ok") << 1 << 0;
    QTest::newRow("0") << 0 << 9;
    QTest::newRow("2") << 2 << 10;
    QTest::newRow("4") << 4 << 12;
    QTest::newRow("0x85") << 0x85 << 27;
}

void LanTest::udapStatus()
{
    QFETCH(int, status);
    QFETCH(int, code);
    auto m = bind("plc", udapPort, lanPort);
    sim->device().setUdapStatus(uint8_t(status));
    auto request = udapRequest(0x41, "\x02hello");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), code);
    if (code == 0)
        QCOMPARE(reply.data, QByteArray("\x02hello-echo"));
}

void LanTest::sequenceWrapsAndIsEchoed()
{
    auto m = bind("plc", udapPort, lanPort);
    DeviceBase::CommandBaseFrame reply;
    for (int i = 1; i <= 256; ++i) {
        auto request = udapRequest(0x41, "\x01");
        QCOMPARE(m->commandWriteAndRead(request, reply), 0);
        const int expected = i <= 255 ? i : 1;
        QCOMPARE(int(sim->device().lastUdapAddress()), expected);
        QCOMPARE(int(request.udapAddress), expected);
        QCOMPARE(m->lastSequence(), expected);
    }
}

void LanTest::silentDeviceOffSegment()
{
    auto m = bind("plc", udapPort, lanPort);
    QVERIFY(!m->isLinked(m->getDeviceInfo()));   // loopback is no local segment
    sim->device().injectFault(Fault::Silence, -1);
    auto request = udapRequest(0x41, "\x01");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 1);
    QCOMPARE(sim->device().requestCount(Transport::UdapTcp), 1);
}

void LanTest::refusedConnection()
{
    auto m = bind("plc", 1, 1);   // nothing listens on port 1
    auto request = udapRequest(0x41, "\x01");
    DeviceBase::CommandBaseFrame reply;
    QElapsedTimer t;
    t.start();
    QCOMPARE(m->commandWriteAndRead(request, reply), 1);
    auto modbus = modbusRequest(3, QByteArray::fromHex("00000001"));
    QCOMPARE(m->commandWriteAndRead(modbus, reply), 1);
    QVERIFY(t.elapsed() < 1500);
}

void LanTest::modbusTcp()
{
    auto m = bind("plc", udapPort, lanPort);
    sim->device().setRegisters(0x12, {0x0A0B, 0x0C0D});
    auto read = modbusRequest(3, QByteArray::fromHex("00120002"));
    const char tid[2] = {0x00, 0x05};
    std::memcpy(&read.tcpTransactionId, tid, 2);
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(read, reply), 0);
    QCOMPARE(reply.data, QByteArray::fromHex("040A0B0C0D"));
    QCOMPARE(reply.tcpLength, uint16_t(7));
    QCOMPARE(std::memcmp(&reply.tcpTransactionId, tid, 2), 0);

    auto write = modbusRequest(16, QByteArray::fromHex("002000020400010002"));
    QCOMPARE(m->commandWriteAndRead(write, reply), 0);
    QCOMPARE(sim->device().registerValue(0x21), uint16_t(2));

    auto otherUnit = modbusRequest(3, QByteArray::fromHex("00120001"), 1);
    sim->device().setModbusHandler(3, [](const DeviceSim::ModbusFrame& r) {
        DeviceSim::ModbusReply out;
        out.function = r.function;
        out.data = QByteArray::fromHex("0400010002");   // four bytes for one register
        return out;
    });
    QCOMPARE(m->commandWriteAndRead(otherUnit, reply), 5);
}

void LanTest::modbusLinkComesBackAfterThePeerCloses_data()
{
    QTest::addColumn<bool>("whileIdle");
    QTest::newRow("closed while idle") << true;
    QTest::newRow("closed instead of a reply") << false;
}

// The link's state comes from its own sends and reads: a connection the
// device closed is noticed by the request that meets it and opened again
// by the next one.
void LanTest::modbusLinkComesBackAfterThePeerCloses()
{
    QFETCH(bool, whileIdle);
    auto m = bind("plc", udapPort, lanPort);
    QCOMPARE(m->setSendCommandMaxRetryCount(1), 1);
    sim->device().setRegisters(0x12, {0x0A0B});
    auto read = modbusRequest(3, QByteArray::fromHex("00120001"));
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(read, reply), 0);
    const int before = sim->device().requestCount(Transport::ModbusTcp);
    if (whileIdle)
        sim->dropConnections();
    else
        sim->device().injectFault(Fault::DropConnection, 1);
    // This request meets the closed connection and fails without a retry.
    QVERIFY(m->commandWriteAndRead(read, reply) != 0);
    reply = DeviceBase::CommandBaseFrame();
    QCOMPARE(m->commandWriteAndRead(read, reply), 0);
    QCOMPARE(reply.data, QByteArray::fromHex("020A0B"));
    QVERIFY(sim->device().requestCount(Transport::ModbusTcp) > before);
}

// A read waits for its own limit and no longer, takes a whole reply into
// the caller's buffer in one go, and a connection the device closed ends
// the link.
void LanTest::socketReadWaitsThenTakesWhatArrived()
{
    sim->device().setRegisters(0x12, {0x0A0B});
    TcpClientLink link(QString::fromLatin1(kHost), lanPort);
    QVERIFY(link.linkServer(5000));
    char buffer[256];
    QElapsedTimer t;
    t.start();
    QCOMPARE(link.recvInto(buffer, int(sizeof(buffer)), 60), 0);
    QVERIFY2(t.elapsed() >= 50, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(link.recvInto(buffer, int(sizeof(buffer)), 0), 0);   // nothing there, no wait
    QVERIFY(link.isLinked());
    QVERIFY(!link.wasLost());

    const QByteArray request = QByteArray::fromHex("000700000006010300120001");
    QCOMPARE(link.sendData(request.constData(), ulong(request.size())), ulong(request.size()));
    const QByteArray expected = QByteArray::fromHex("0007000000050103020A0B");
    QByteArray got;
    while (got.size() < expected.size()) {   // a reply may come in parts on a loaded machine
        const int n = link.recvInto(buffer, int(sizeof(buffer)), 10000);
        QVERIFY(n > 0);
        got.append(buffer, n);
    }
    QCOMPARE(got, expected);
    // A second limit replaces the first one.
    t.restart();
    QCOMPARE(link.recvInto(buffer, int(sizeof(buffer)), 150), 0);
    QVERIFY2(t.elapsed() >= 140, qPrintable(QString::number(t.elapsed())));

    sim->dropConnections();
    QTRY_VERIFY_WITH_TIMEOUT((link.recvInto(buffer, int(sizeof(buffer)), 100), !link.isLinked()), 10000);
    QVERIFY(link.wasLost());
    QCOMPARE(link.recvInto(buffer, int(sizeof(buffer)), 100), 0);
}

// The simulated server keeps to the Modbus limits, so a client that asks
// for nothing, too much or past the last address is caught.
void LanTest::modbusLimits_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("replyFunction");
    QTest::addColumn<QByteArray>("replyData");

    const int refused = DeviceBase::ERR_REPLY_COMMAND;
    QTest::newRow("FC16 quantity 0") << 16 << QByteArray::fromHex("0020000000") << refused << 0x90
                                     << QByteArray::fromHex("03");
    QTest::newRow("FC16 quantity 124") << 16 << QByteArray::fromHex("0000007CF8") + QByteArray(248, '\0') << refused
                                       << 0x90 << QByteArray::fromHex("03");
    QTest::newRow("FC16 past 65535") << 16 << QByteArray::fromHex("FFFF00020400010002") << refused << 0x90
                                     << QByteArray::fromHex("02");
    QTest::newRow("FC3 quantity 0") << 3 << QByteArray::fromHex("00000000") << refused << 0x83
                                    << QByteArray::fromHex("03");
    QTest::newRow("FC3 quantity 126") << 3 << QByteArray::fromHex("0000007E") << refused << 0x83
                                      << QByteArray::fromHex("03");
    QTest::newRow("FC3 at 65535 count 2") << 3 << QByteArray::fromHex("FFFF0002") << refused << 0x83
                                          << QByteArray::fromHex("02");
    QTest::newRow("FC3 at 65535 count 1") << 3 << QByteArray::fromHex("FFFF0001") << int(DeviceBase::ERR_OK) << 3
                                          << QByteArray::fromHex("020007");
    QTest::newRow("FC16 quantity 123") << 16 << QByteArray::fromHex("0000007BF6") + QByteArray(246, '\0')
                                       << int(DeviceBase::ERR_OK) << 16 << QByteArray::fromHex("0000007B");
}

void LanTest::modbusLimits()
{
    QFETCH(int, function);
    QFETCH(QByteArray, payload);
    QFETCH(int, error);
    QFETCH(int, replyFunction);
    QFETCH(QByteArray, replyData);
    auto m = bind("plc", udapPort, lanPort);
    sim->device().setRegister(0xFFFF, 7);
    sim->device().setRegister(0x20, 0x1111);
    auto request = modbusRequest(uint8_t(function), payload);
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), error);
    QCOMPARE(int(reply.tcpFunction), replyFunction);
    QCOMPARE(reply.data, replyData);
    // A refused write changes nothing.
    if (error != DeviceBase::ERR_OK)
        QCOMPARE(sim->device().registerValue(0x20), uint16_t(0x1111));
}

// Each unit behind the address has registers of its own; a unit that is
// not there does not answer.
void LanTest::modbusUnits()
{
    auto m = bind("plc", udapPort, lanPort);
    sim->device().setRegisters(0x10, {0x5678});
    sim->device().setUnitRegisters(2, 0x10, {0x1234});
    DeviceBase::CommandBaseFrame reply;
    for (const auto& unit : {std::make_pair(1, "025678"), std::make_pair(255, "025678"), std::make_pair(2, "021234")}) {
        auto read = modbusRequest(3, QByteArray::fromHex("00100001"), uint8_t(unit.first));
        QCOMPARE(m->commandWriteAndRead(read, reply), 0);
        QCOMPARE(reply.data.toHex(), QByteArray(unit.second));
    }
    auto write = modbusRequest(6, QByteArray::fromHex("00100042"), 2);
    QCOMPARE(m->commandWriteAndRead(write, reply), 0);
    QCOMPARE(sim->device().unitRegisterValue(2, 0x10), uint16_t(0x42));
    QCOMPARE(sim->device().registerValue(0x10), uint16_t(0x5678));

    const int before = sim->device().requestCount(Transport::ModbusTcp);
    // Off a local segment the library reports the silence as no link; the
    // network-namespace test sees the time-out code on a segment.
    auto absent = modbusRequest(3, QByteArray::fromHex("00100001"), 7);
    QCOMPARE(m->commandWriteAndRead(absent, reply), int(DeviceBase::ERR_NOT_CONNECTED));
    QCOMPARE(sim->device().requestCount(Transport::ModbusTcp), before + 1);
    QVERIFY(sim->device().requestLog().constLast().silent);
}

void LanTest::textCommands()
{
    auto m = bind("plc", udapPort, lanPort);
    sim->device().setTextReply("VEL", "1500 [rpm]");
    auto request = textRequest("VEL\r\n");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    QCOMPARE(reply.data, QByteArray("VEL\r\n1500 [rpm]\r\n-->"));
    QCOMPARE(reply.commandCode, uint8_t(0x30));
    QCOMPARE(sim->device().lastTextLine(), QByteArray("VEL"));
}

void LanTest::splitReplyIsCollected()
{
    auto m = bind("plc", udapPort, lanPort);
    sim->device().injectFault(Fault::SplitReply, 1);
    auto text = textRequest("INFO\r\n");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(text, reply), 0);
    QVERIFY(reply.data.endsWith("\r\n-->"));
    sim->device().injectFault(Fault::SplitReply, 1);
    auto udap = udapRequest(0x41, QByteArray("\x01") + QByteArray(300, 'x'));
    QCOMPARE(m->commandWriteAndRead(udap, reply), 0);
    QCOMPARE(reply.data.size(), 306);
}

void LanTest::udapOverUdp()
{
    const quint16 port = freeUdpPort();
    QVERIFY(sim->startUdapUdp(port));
    auto m = bind("udp", udapPort, port);
    auto request = udapRequest(0x41, "\x03udp");
    request.protocolType = DeviceBase::UDAP_UDP;
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    QCOMPARE(reply.data, QByteArray("\x03udp-echo"));
    QCOMPARE(sim->device().requestCount(Transport::UdapUdp), 1);
}

void LanTest::changedUdapPortReconnects()
{
    auto m = bind("plc", udapPort, lanPort);
    auto request = udapRequest(0x41, "\x01");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    DeviceSimulator second(QString::fromLatin1(kHost));
    const quint16 other = second.startUdapTcp();
    second.device().setUdapHandler(0x41, -1, [](const DeviceSim::UdapFrame&, Transport) { return DeviceSim::UdapReply(); });
    QVERIFY(DeviceManager::setUDAPTcpPort("plc", other));
    QCOMPARE(m->getDeviceInfo().udapTcpPort, uint32_t(other));
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    QCOMPARE(second.device().requestCount(Transport::UdapTcp), 1);
    QCOMPARE(sim->device().requestCount(Transport::UdapTcp), 1);
    QTRY_COMPARE(sim->udapTcpConnections(), 0);   // the old connection was closed
    QVERIFY(!DeviceManager::setUDAPTcpPort("nobody", other));
}

void LanTest::download_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blocks");
    QTest::newRow("1024") << 1024 << 2;
    QTest::newRow("1025") << 1025 << 3;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("64 KiB") << 65536 << 128;
}

void LanTest::download()
{
    QFETCH(int, size);
    QFETCH(int, blocks);
    auto m = bind("plc", udapPort, lanPort);
    QSignalSpy progress(m.data(), &DeviceManager::onDataProgress);
    const QByteArray data = pattern(size);
    auto request = downloadRequest(data, 4);
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    const DeviceSim::DownloadRecord got = sim->device().lastDownload();
    QVERIFY(got.finished);
    QCOMPARE(int(got.announcedBlocks), blocks);
    QCOMPARE(int(got.announcedLength), size);
    QCOMPARE(got.blockFrames, blocks);
    QCOMPARE(got.endFrames, 1);
    QCOMPARE(got.data, data);
    QCOMPARE(got.description.left(13), QByteArray("program image"));
    QCOMPARE(progress.size(), blocks);
    QCOMPARE(progress.last().at(1).value<char>(), char(4));
    QCOMPARE(progress.last().at(2).value<ushort>(), ushort(blocks));
    QCOMPARE(progress.last().at(3).value<ushort>(), ushort(blocks));
}

void LanTest::downloadWithoutData()
{
    auto m = bind("plc", udapPort, lanPort);
    auto request = downloadRequest(QByteArray());
    QCOMPARE(request.data.size(), 81);
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 27);
    QCOMPARE(reply.commandCode, uint8_t(0x51));
    QCOMPARE(sim->device().totalRequests(), 0);
}

void LanTest::downloadEndNotConfirmed()
{
    auto m = bind("plc", udapPort, lanPort);
    sim->device().injectFault(Fault::EndNotConfirmed, -1);
    auto request = downloadRequest(pattern(600));
    DeviceBase::CommandBaseFrame reply;
    QElapsedTimer t;
    t.start();
    QCOMPARE(m->commandWriteAndRead(request, reply), 27);
    QCOMPARE(sim->device().lastDownload().endFrames, m->readRetryCount());
    QVERIFY(t.elapsed() >= 900);   // 500 ms between the repeated end frames
}

void LanTest::lookupsDoNotWaitForTransfers()
{
    auto m = bind("plc", udapPort, lanPort);
    sim->device().injectFault(Fault::EndNotConfirmed, -1);
    QFuture<int> transfer = QtConcurrent::run([m] {
        auto request = downloadRequest(pattern(600));
        DeviceBase::CommandBaseFrame reply;
        return m->commandWriteAndRead(request, reply);
    });
    QTRY_VERIFY(sim->device().lastDownload().endFrames >= 1);
    QElapsedTimer t;
    t.start();
    QVERIFY(DeviceManager::getInstance("plc"));
    QVERIFY(DeviceManager::lanRegister(m->getDeviceInfo()));
    QVERIFY(t.elapsed() < 100);
    // Unbinding waits for the transfer but the running caller keeps its manager.
    QVERIFY(DeviceManager::unBindDevice("plc"));
    QVERIFY(!DeviceManager::getInstance("plc"));
    QCOMPARE(transfer.result(), 27);
    QCOMPARE(m->getName(), QStringLiteral("plc"));
}

void LanTest::upload_data()
{
    QTest::addColumn<QString>("folder");       // below the temporary folder
    QTest::addColumn<QByteArray>("wireName");  // as the device announces it (device code page)
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << QString() << QByteArray("record.bin") << QStringLiteral("record.bin");
    QTest::newRow("accented folder") << QStringLiteral("Tëst") << QByteArray("record.bin") << QStringLiteral("record.bin");
    QTest::newRow("chinese folder") << QStringLiteral("数据") << QByteArray("record.bin") << QStringLiteral("record.bin");
    QTest::newRow("device-named file") << QStringLiteral("数据") << QByteArray("\xbc\xc7\xc2\xbc.bin")
                                       << QStringLiteral("记录.bin");
}

void LanTest::upload()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, wireName);
    QFETCH(QString, fileName);
    QTemporaryDir base;
    const QString target = folder.isEmpty() ? base.path() : base.filePath(folder);
    QVERIFY(QDir().mkpath(target));
    const QByteArray content = pattern(1500);
    DeviceSim::UploadFile file;
    file.name = wireName;
    file.content = content;
    file.notReadyReplies = 2;
    sim->device().setUploadFile(file);
    auto m = bind("plc", udapPort, lanPort);
    QSignalSpy progress(m.data(), &DeviceManager::onDataProgress);
    // The folder travels in the file system's encoding.
    auto request = uploadRequest(QFile::encodeName(target));
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    QFile written(QDir(target).filePath(fileName));
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(QDir(target).entryList().join(' ')));
    QCOMPARE(written.readAll(), content);
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.last().at(1).value<char>(), char(3));
}

void LanTest::uploadRefusals_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("digestFault");
    QTest::addColumn<int>("sizeOverride");   // -1: none
    QTest::addColumn<int>("pathLength");     // -1: the temporary folder
    QTest::addColumn<int>("code");
    QTest::newRow("digest mismatch") << QByteArray("a.bin") << 1 << -1 << -1 << 13;
    QTest::newRow("parent folder") << QByteArray("../evil.bin") << 0 << -1 << -1 << 5;
    QTest::newRow("separator") << QByteArray("sub/evil.bin") << 0 << -1 << -1 << 5;
    QTest::newRow("backslash") << QByteArray("..\\evil.bin") << 0 << -1 << -1 << 5;
    QTest::newRow("empty name") << QByteArray("") << 0 << -1 << -1 << 5;
    QTest::newRow("size beyond blocks") << QByteArray("a.bin") << 0 << 5000 << -1 << 5;
    QTest::newRow("zero size") << QByteArray("a.bin") << 0 << 0 << -1 << 21;
    QTest::newRow("path 261 bytes") << QByteArray("a.bin") << 0 << -1 << 261 << 5;
}

void LanTest::uploadRefusals()
{
    QFETCH(QByteArray, name);
    QFETCH(int, digestFault);
    QFETCH(int, sizeOverride);
    QFETCH(int, pathLength);
    QFETCH(int, code);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("inner"));
    const QString folder = dir.filePath("inner");
    DeviceSim::UploadFile file;
    file.name = name;
    file.content = pattern(1000);
    if (digestFault)
        file.digestOverride = QByteArray(16, '\x42');
    if (sizeOverride >= 0)
        file.sizeOverride = uint32_t(sizeOverride);
    sim->device().setUploadFile(file);
    auto m = bind("plc", udapPort, lanPort);
    QByteArray path = QFile::encodeName(folder);
    if (pathLength >= 0)
        path = QByteArray(pathLength, 'p');
    auto request = uploadRequest(path);
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), code);
    // Nothing was written, inside the folder or beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
}

void LanTest::rangeScan()
{
    // The device sits in the middle of a three-address range.
    DeviceSimulator middle(QStringLiteral("127.0.0.251"));
    const quint16 port = middle.startUdapTcp();
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy progress(scanner, &DeviceManager::onScanProgressLan);
    QSignalSpy found(scanner, &DeviceManager::onDeviceDiscovery);
    DeviceBase::ScanBaseStruct scan;
    scan.linkType = DeviceBase::LINK_LAN;
    scan.protocolType = DeviceBase::UDAP_TCP;
    scan.modelType = DeviceBase::MODEL_SERVO;
    scan.scanMode = DeviceBase::SCAN_IP_RANGE;
    scan.lanInfo.udapTcpPort = port;
    scan.lanInfo.lanPort = port;
    scan.lanInfo.startAddress = "127.0.0.250";
    scan.lanInfo.endAddress = "127.0.0.252";
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QVERIFY(!scanner->isScanning());
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.at(0).at(0).value<DeviceBase::ScanProgressLan>().ipAddress, QStringLiteral("127.0.0.250"));
    QCOMPARE(progress.at(2).at(0).value<DeviceBase::ScanProgressLan>().port, port);
    QCOMPARE(found.size(), 1);
    const auto device = found.at(0).at(0).value<QList<DeviceBase::DeviceBaseInfo>>().at(0);
    QCOMPARE(device.ipAddress, std::string("127.0.0.251"));
    QCOMPARE(device.lanMark.modelText(), QStringLiteral("SIM-SERVO-100"));
    QCOMPARE(middle.device().requestCount(Transport::UdapTcp), 1);
}

void LanTest::rangeScanEdges()
{
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy progress(scanner, &DeviceManager::onScanProgressLan);
    QSignalSpy found(scanner, &DeviceManager::onDeviceDiscovery);
    DeviceBase::ScanBaseStruct scan;
    scan.linkType = DeviceBase::LINK_LAN;
    scan.protocolType = DeviceBase::UDAP_TCP;
    scan.modelType = DeviceBase::MODEL_SERVO;
    scan.scanMode = DeviceBase::SCAN_IP_RANGE;
    scan.lanInfo.udapTcpPort = udapPort;
    scan.lanInfo.startAddress = "127.0.0.3";
    scan.lanInfo.endAddress = "127.0.0.1";
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QCOMPARE(progress.size(), 0);
    // Converters are never probed on Ethernet.
    scan.modelType = DeviceBase::MODEL_VFD;
    scan.lanInfo.startAddress = scan.lanInfo.endAddress = kHost;
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QCOMPARE(progress.size(), 1);
    QCOMPARE(found.size(), 0);
    QCOMPARE(sim->device().totalRequests(), 0);
    scan.lanInfo.startAddress = "127.0.1";
    QVERIFY(!scanner->scanOnlineDevices(scan, false));
    QVERIFY(!scanner->isScanning());
}

void LanTest::textIdentityScan()
{
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy found(scanner, &DeviceManager::onDeviceDiscovery);
    DeviceBase::ScanBaseStruct scan;
    scan.linkType = DeviceBase::LINK_LAN;
    scan.protocolType = DeviceBase::MODBUS_ASCII;
    scan.modelType = DeviceBase::MODEL_SERVO;
    scan.scanMode = DeviceBase::SCAN_IP_RANGE;
    scan.lanInfo.lanPort = lanPort;
    scan.lanInfo.startAddress = scan.lanInfo.endAddress = kHost;
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QCOMPARE(found.size(), 1);
    const auto mark = found.at(0).at(0).value<QList<DeviceBase::DeviceBaseInfo>>().at(0).lanMark;
    QCOMPARE(mark.modelText(), QStringLiteral("SIM-SERVO-100"));
    QCOMPARE(mark.firmwareText(), QStringLiteral("FW 2.10"));
    QCOMPARE(mark.deviceType, 1);
    QCOMPARE(sim->device().lastTextLine(), QByteArray("INFO"));
}

void LanTest::broadcastScan()
{
    const quint16 port = sim->startBroadcastResponder();
    sim->setBroadcastJunk(true);
    DeviceManager::setBroadcastAddress(QHostAddress(QString::fromLatin1(kHost)));
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy found(scanner, &DeviceManager::onDeviceDiscovery);
    DeviceBase::ScanBaseStruct scan;
    scan.linkType = DeviceBase::LINK_LAN;
    scan.scanMode = DeviceBase::SCAN_UDP_BROADCAST;
    scan.lanInfo.broadcastPort = port;
    scan.lanInfo.localPort = 0;
    scan.lanInfo.localAddress = "127.0.0.1";
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QVERIFY(scanner->isScanning());   // until stopped
    QTRY_COMPARE(found.size(), 1);
    quietPeriod(100);
    QCOMPARE(found.size(), 1);   // the junk datagrams were not reported
    const auto devices = found.at(0).at(0).value<QList<DeviceBase::DeviceBaseInfo>>();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.at(0).ipAddress, std::string(kHost));
    QCOMPARE(int(devices.at(0).linkType), int(DeviceBase::LINK_LAN));
    QCOMPARE(int(devices.at(0).protocolType), int(DeviceBase::MODBUS_TCP));
    QCOMPARE(devices.at(0).lanMark.serialText(), QStringLiteral("SN-0001"));

    scanner->stopScanDevice();
    QVERIFY(!scanner->isScanning());
    DeviceManager::setBroadcastAddress(QHostAddress::Broadcast);
}

void LanTest::scopeOverTcp()
{
    auto m = bind("plc", udapPort, lanPort);
    DeviceBase::ScopeBaseFrame frame;
    DeviceBase::CommandBaseFrame command;
    bool got = true, second = true, third = true;
    QCOMPARE(m->readScopeData(frame, command, got, second, third), 3);   // nothing streamed yet
    QVERIFY(!got && !second && !third);
    QTRY_COMPARE(sim->udapTcpConnections(), 0);   // a silent stream is closed
    // Streamed frames come on the UDAP connection of the device.
    auto request = udapRequest(0x41, "\x01");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    QTRY_COMPARE(sim->udapTcpConnections(), 1);
    QByteArray payload("\x2A\x00", 2);
    payload.append("SAMPLES-1");
    sim->sendTcpScopeFrames({payload});
    QCOMPARE(m->readScopeData(frame, command, got, second, third), 0);
    QVERIFY(got);
    QCOMPARE(frame.headWord, int16_t(42));
    QCOMPARE(frame.data, QByteArray("SAMPLES-1"));
}

void LanTest::scopeOverUdp()
{
    const quint16 port = freeUdpPort();
    DeviceManager::setScopeUdpPort(port);
    auto m = bind("plc", udapPort, lanPort);
    QVERIFY(m->initScopeUdpsocket());
    QByteArray datagram;
    for (uint16_t i = 1; i <= 3; ++i)
        datagram += DeviceSimulator::scopeFrame(i, "ABCD");
    QVERIFY(sim->sendScopeDatagram("127.0.0.1", port, datagram));
    // Another sender's data do not count.
    DeviceSimulator stranger(QStringLiteral("127.0.0.3"));
    QVERIFY(stranger.sendScopeDatagram("127.0.0.1", port, DeviceSimulator::scopeFrame(9, "ZZZZ")));
    QList<DeviceBase::ScopeBaseFrame> frames;
    QTRY_VERIFY(m->readUdpScopeData(frames) || frames.size() >= 3);
    quietPeriod(50);  // the stranger's datagram would be here by now
    m->readUdpScopeData(frames);
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames.at(0).headWord, int16_t(1));
    QCOMPARE(frames.at(2).headWord, int16_t(3));
    QCOMPARE(frames.at(1).data, QByteArray("ABCD"));
    m->closeUdpScopeSocket();
    QVERIFY(!m->readUdpScopeData(frames));
    DeviceManager::setScopeUdpPort(1111);
}

void LanTest::scopeStreamOverUdp()
{
    // Protocol 2 devices stream to the PC's UDAP port number.
    const quint16 port = freeUdpPort();
    DeviceBase::DeviceBaseInfo info = lanLinkInfo(kHost, port, lanPort);
    info.protocolType = DeviceBase::UDAP_UDP;
    auto m = bindAs("udp", info);
    DeviceBase::ScopeBaseFrame frame;
    DeviceBase::CommandBaseFrame command;
    bool got = true, second = true, third = true;
    m->readScopeData(frame, command, got, second, third);   // binds the port, nothing there yet
    QVERIFY(!got);
    QVERIFY(sim->sendScopeDatagram("127.0.0.1", port, DeviceSimulator::streamFrame(0x0102, "XYZ")));
    QCOMPARE(m->readScopeData(frame, command, got, second, third), 0);
    QVERIFY(got);
    QCOMPARE(frame.headWord, int16_t(0x0102));
    QCOMPARE(frame.data, QByteArray("XYZ"));
}

void LanTest::scopeOnUnconfiguredDevice()
{
    auto m = bindAs("plc2", DeviceBase::DeviceBaseInfo());
    DeviceBase::ScopeBaseFrame frame;
    DeviceBase::CommandBaseFrame command;
    bool got = true, second = true, third = true;
    m->readScopeData(frame, command, got, second, third);
    QVERIFY(!got && !second && !third);
    auto request = udapRequest(0x41);
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 22);
}

QTEST_GUILESS_MAIN(LanTest)
#include "tst_lan.moc"
