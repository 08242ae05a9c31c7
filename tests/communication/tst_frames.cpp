// Records, wire formats and reply checks of netvia32, without any link.

#include "devicebase.h"
#include "devicemanager.h"
#include "linkerbase.h"
#include "serialportmap.h"

#include <QtTest>

#include <cstring>

using namespace TarselMonitor;
using DB = DeviceBase;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

QByteArray encode(DB::CommandBaseFrame& f, DB::PROTOCOLTYPE p, DB::COMMANDTYPE t)
{
    char out[2048] = {};
    int len = -1;
    f.toStream(out, len, p, t);
    return len < 0 ? QByteArray() : QByteArray(out, len);
}

} // namespace

class FramesTest : public QObject
{
    Q_OBJECT
private slots:
    void recordDefaults();
    void deviceInfoCopiesMarks();
    void crc();
    void serialUdapEncoding();
    void networkUdapRoundTrip();
    void modbusTcpEncoding();
    void modbusRtuEncoding();
    void unsupportedPairWritesNothing();
    void decodeTooShortLeavesFrame();
    void lanCompleteness_data();
    void lanCompleteness();
    void udapReplyCheck_data();
    void udapReplyCheck();
    void modbusReplyCheck_data();
    void modbusReplyCheck();
    void cipherRestartsPerTransfer();
    void networkSegment_data();
    void networkSegment();
    void identityMark();
    void textIdentity();
    void scopeDatagram_data();
    void scopeDatagram();
    void portMapping();
};

void FramesTest::recordDefaults()
{
    const DB::DeviceBaseInfo info;
    QCOMPARE(int(info.linkType), 2);
    QCOMPARE(int(info.protocolType), 6);
    QCOMPARE(info.baudRate, 1000000u);
    QCOMPARE(info.dataBits, 8u);
    QCOMPARE(info.lanPort, 502u);
    QCOMPARE(info.udapTcpPort, 503u);
    QCOMPARE(info.uartMark.deviceType, 2);
    QCOMPARE(info.lanMark.deviceType, 2);
    QCOMPARE(int(sizeof(DB::DeviceMark)), 101);

    const DB::CommandBaseFrame f;
    QCOMPARE(f.udapAddress, uint8_t(1));
    QCOMPARE(f.tcpUnitId, uint8_t(1));
    QCOMPARE(QByteArray(f.lineEnd, 2), QByteArray("\r\n"));
    QCOMPARE(QByteArray(f.replyPrompt, 5), QByteArray("\r\n-->"));
    QCOMPARE(f.commandCode, uint8_t(0));
    QCOMPARE(int(f.protocolType), 6);
}

void FramesTest::deviceInfoCopiesMarks()
{
    DB::DeviceBaseInfo a;
    std::memset(a.uartMark.modelName, 'M', sizeof(a.uartMark.modelName));   // unterminated
    std::memset(a.lanMark.serialNumber, 'S', sizeof(a.lanMark.serialNumber));
    a.lanMark.identityByte = 0x7E;
    a.ipAddress = "10.1.2.3";
    DB::DeviceBaseInfo b(a);
    QCOMPARE(std::memcmp(&a.uartMark, &b.uartMark, 101), 0);
    QCOMPARE(std::memcmp(&a.lanMark, &b.lanMark, 101), 0);
    DB::DeviceBaseInfo c;
    c = a;
    QCOMPARE(std::memcmp(&a.lanMark, &c.lanMark, 101), 0);
    QCOMPARE(c.ipAddress, std::string("10.1.2.3"));
}

void FramesTest::crc()
{
    const QByteArray digits("123456789");
    const auto* d = reinterpret_cast<const uchar*>(digits.constData());
    QCOMPARE(DB::get_crc_rtu(d, 9), uint16_t(0x4B37));
    char out[2];
    DB::get_crc_rtu(d, 9, out);
    QCOMPARE(uint8_t(out[0]), uint8_t(0x37));
    QCOMPARE(uint8_t(out[1]), uint8_t(0x4B));
    QVERIFY(DB::check_crc_rtu(d, 9, 0x4B, 0x37));
    QVERIFY(!DB::check_crc_rtu(d, 9, 0x37, 0x4B));
    QVERIFY(!DB::check_crc_rtu(d, 0, 0xFF, 0xFF));
}

void FramesTest::serialUdapEncoding()
{
    DB::CommandBaseFrame f;
    f.udapAddress = 3;
    f.udapCommand = 0x41;
    f.serviceCode = 0x77;
    QByteArray empty = encode(f, DB::UDAP_UART, DB::COMMAND_UDAP);
    QCOMPARE(empty.size(), 11);
    QCOMPARE(f.serviceCode, uint8_t(0x77));   // an empty payload leaves it
    QCOMPARE(empty.left(9), hex("034100000000000000"));

    f.data = hex("1234");
    const QByteArray bytes = encode(f, DB::MODBUS_RTU, DB::COMMAND_UDAP);
    QCOMPARE(bytes.size(), 13);
    QCOMPARE(f.serviceCode, uint8_t(0x12));
    QCOMPARE(bytes.mid(5, 4), hex("02000000"));
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    QVERIFY(DB::check_crc_rtu(b, 11, b[12], b[11]));

    // A reply decodes back: header, service code, payload without the CRC.
    DB::CommandBaseFrame r;
    r.toStruct(bytes.constData(), bytes.size(), DB::UDAP_UART, DB::COMMAND_UDAP);
    QCOMPARE(r.udapAddress, uint8_t(3));
    QCOMPARE(r.commandCode, uint8_t(0x41));
    QCOMPARE(r.data, hex("1234"));
    QCOMPARE(r.dataLength, 2);
}

void FramesTest::networkUdapRoundTrip()
{
    DB::CommandBaseFrame f;
    f.udapAddress = 9;
    f.udapCommand = 0x40;
    f.udapParam1 = 5;
    f.data = hex("01A5A5");
    const QByteArray bytes = encode(f, DB::UDAP_TCP, DB::COMMAND_MODBUS);
    QCOMPARE(bytes, hex("A5A5094005000003000000" "01A5A5" "A5A5"));
    DB::CommandBaseFrame r;
    r.toStruct(bytes.constData(), bytes.size(), DB::UDAP_UDP, DB::COMMAND_UDAP);
    QCOMPARE(r.udapAddress, uint8_t(9));
    QCOMPARE(r.udapParam1, uint8_t(5));
    QCOMPARE(r.serviceCode, uint8_t(1));
    QCOMPARE(r.data, hex("01A5A5"));
}

void FramesTest::modbusTcpEncoding()
{
    DB::CommandBaseFrame f;
    const char tid[2] = {0x00, 0x05};
    std::memcpy(&f.tcpTransactionId, tid, 2);
    f.tcpUnitId = 1;
    f.tcpFunction = 3;
    f.data = hex("00120002");
    const QByteArray bytes = encode(f, DB::MODBUS_TCP, DB::COMMAND_MODBUS);
    QCOMPARE(bytes, hex("000500000006010300120002"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&f.tcpRegister), 2), hex("0012"));

    const QByteArray reply = hex("0005000000060103" "04000A");
    QVERIFY(!DB::check_lan_command(reply.constData(), uint(reply.size()), DB::MODBUS_TCP, DB::COMMAND_MODBUS));
    const QByteArray full = reply + hex("0B");
    QVERIFY(DB::check_lan_command(full.constData(), uint(full.size()), DB::MODBUS_TCP, DB::COMMAND_MODBUS));
    DB::CommandBaseFrame r;
    r.toStruct(full.constData(), full.size(), DB::MODBUS_TCP, DB::COMMAND_MODBUS);
    QCOMPARE(r.tcpLength, uint16_t(6));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&r.tcpTransactionId), 2), hex("0005"));
    QCOMPARE(r.data, hex("04000A0B"));
}

void FramesTest::modbusRtuEncoding()
{
    DB::CommandBaseFrame f;
    f.rtuAddress = 1;
    f.rtuFunction = 3;
    f.data = hex("00000001");
    // The well-known read of one register at 0 from slave 1.
    QCOMPARE(encode(f, DB::MODBUS_RTU, DB::COMMAND_MODBUS), hex("010300000001840A"));
}

void FramesTest::unsupportedPairWritesNothing()
{
    DB::CommandBaseFrame f;
    f.data = hex("01");
    char out[64];
    int len = 77;
    f.toStream(out, len, DB::PROTOCOL_AUTO, DB::COMMAND_UDAP);
    QCOMPARE(len, 77);
    f.toStream(out, len, DB::MODBUS_RTU, DB::COMMANDTYPE(5));
    QCOMPARE(len, 77);
}

void FramesTest::decodeTooShortLeavesFrame()
{
    DB::CommandBaseFrame r;
    r.data = "keep";
    const QByteArray four = hex("A5A5A5A5");
    QVERIFY(DB::check_lan_command(four.constData(), 4, DB::UDAP_TCP, DB::COMMAND_UDAP));
    r.toStruct(four.constData(), 4, DB::UDAP_TCP, DB::COMMAND_UDAP);
    QCOMPARE(r.data, QByteArray("keep"));
    r.toStruct("\x01\x02\x03", 3, DB::MODBUS_RTU, DB::COMMAND_MODBUS);
    QCOMPARE(r.rtuAddress, uint8_t(0));
}

void FramesTest::lanCompleteness_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("complete");
    QTest::newRow("udap three bytes") << hex("A5A5A5") << 1 << 0 << false;
    QTest::newRow("udap four") << hex("A5A5A5A5") << 2 << 1 << true;
    QTest::newRow("udap open end") << hex("A5A50140A5") << 4 << 0 << false;
    QTest::newRow("prompt") << QByteArray("1\r\n-->") << 5 << 1 << true;
    QTest::newRow("one dash") << QByteArray("1\r\n->") << 5 << 1 << false;
    QTest::newRow("text under 4") << QByteArray("-->") << 5 << 0 << false;
    QTest::newRow("auto never") << hex("A5A5A5A5") << 6 << 0 << false;
    QTest::newRow("modbus 7 bytes") << hex("00010000000601") << 4 << 1 << false;
}

void FramesTest::lanCompleteness()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, protocol);
    QFETCH(int, type);
    QFETCH(bool, complete);
    QCOMPARE(DB::check_lan_command(bytes.constData(), uint(bytes.size()), DB::PROTOCOLTYPE(protocol),
                                   DB::COMMANDTYPE(type)),
             complete);
}

void FramesTest::udapReplyCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("field");   // 0 none, 1 address, 2 param1, 3 param2, 4 length
    QTest::addColumn<int>("code");
    QTest::newRow("status 1") << 1 << 0 << 0;
    QTest::newRow("status 0") << 0 << 0 << 9;
    QTest::newRow("status 2") << 2 << 0 << 10;
    QTest::newRow("status 3") << 3 << 0 << 11;
    QTest::newRow("status 4") << 4 << 0 << 12;
    QTest::newRow("status 0x80") << 0x80 << 4 << 0;
    QTest::newRow("status 0x85") << 0x85 << 0 << 27;
    QTest::newRow("address") << 1 << 1 << 21;
    QTest::newRow("param1") << 1 << 2 << 23;
    QTest::newRow("param2") << 1 << 3 << 24;
    QTest::newRow("length") << 1 << 4 << 5;
}

void FramesTest::udapReplyCheck()
{
    QFETCH(int, status);
    QFETCH(int, field);
    QFETCH(int, code);
    DB::CommandBaseFrame req;
    req.commandCode = req.udapCommand = 0x41;
    req.udapAddress = 7;
    DB::CommandBaseFrame rep = req;
    rep.udapStatus = uint8_t(status);
    rep.data = "ab";
    rep.dataLength = 2;
    if (field == 1) rep.udapAddress = 8;
    if (field == 2) rep.udapParam1 = 1;
    if (field == 3) rep.udapParam2 = 1;
    if (field == 4) rep.dataLength = 3;
    QCOMPARE(DeviceManager::getFrameErrorCode(req, rep, DB::COMMAND_UDAP, DB::UDAP_TCP), code);
}

void FramesTest::modbusReplyCheck_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("code");
    QTest::newRow("read 2 ok") << 3 << hex("00120002") << hex("0400010002") << 0;
    QTest::newRow("read 2 count 2") << 3 << hex("00120002") << hex("020001") << 5;
    QTest::newRow("input read short") << 4 << hex("00000003") << hex("06000100020003") << 0;
    QTest::newRow("coils 9") << 1 << hex("00000009") << hex("02FF01") << 0;
    QTest::newRow("coils count") << 1 << hex("00000009") << hex("01FF") << 5;
    QTest::newRow("write echo") << 6 << hex("00100005") << hex("00100005") << 0;
    QTest::newRow("write other addr") << 6 << hex("00100005") << hex("00110005") << 25;
    QTest::newRow("multi echo") << 16 << hex("001000020400010002") << hex("00100002") << 0;
    QTest::newRow("multi other") << 16 << hex("001000020400010002") << hex("00200002") << 25;
    QTest::newRow("own code") << 0x44 << hex("0102") << hex("09") << 0;
}

void FramesTest::modbusReplyCheck()
{
    QFETCH(int, function);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(int, code);
    DB::CommandBaseFrame req;
    req.commandCode = req.rtuFunction = req.tcpFunction = uint8_t(function);
    req.data = request;
    DB::CommandBaseFrame rep = req;
    rep.data = reply;
    rep.dataLength = reply.size();
    QCOMPARE(DeviceManager::getFrameErrorCode(req, rep, DB::COMMAND_MODBUS, DB::MODBUS_RTU), code);
    rep.tcpLength = uint16_t(reply.size() + 2);
    QCOMPARE(DeviceManager::getFrameErrorCode(req, rep, DB::COMMAND_MODBUS, DB::MODBUS_TCP), code);
    rep.rtuAddress = 9;
    rep.tcpUnitId = 9;
    QCOMPARE(DeviceManager::getFrameErrorCode(req, rep, DB::COMMAND_MODBUS, DB::MODBUS_RTU), 21);
    QCOMPARE(DeviceManager::getFrameErrorCode(req, rep, DB::COMMAND_MODBUS, DB::MODBUS_TCP), 21);
}

void FramesTest::cipherRestartsPerTransfer()
{
    const QByteArray key = LinkerBase::linkKey();
    QCOMPARE(key.size(), 8);
    Rc4Encryption rc4(key.constData(), uint(key.size()));
    QByteArray a("same request"), b("same request");
    rc4.process(a.data(), uint(a.size()));
    rc4.reset();
    rc4.process(b.data(), uint(b.size()));
    QCOMPARE(a, b);
    QVERIFY(a != QByteArray("same request"));
    rc4.reset();
    rc4.process(a.data(), uint(a.size()));
    QCOMPARE(a, QByteArray("same request"));
    // The published test vector of the algorithm.
    Rc4Encryption vector("Key", 3);
    QByteArray plain("Plaintext");
    vector.process(plain.data(), uint(plain.size()));
    QCOMPARE(plain, hex("BBF316E8D940AF0AD3"));
}

void FramesTest::networkSegment_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("same /24") << "255.255.255.0" << "192.168.1.10" << "192.168.1.200" << true;
    QTest::newRow("other /24") << "255.255.255.0" << "192.168.1.10" << "192.168.2.1" << false;
    QTest::newRow("/16") << "255.255.0.0" << "10.1.2.3" << "10.1.9.9" << true;
    QTest::newRow("not ipv4") << "255.255.255.0" << "::1" << "192.168.1.1" << false;
}

void FramesTest::networkSegment()
{
    QFETCH(QString, mask);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(DeviceManager::sameNetworkSegment(QHostAddress(mask), QHostAddress(a), QHostAddress(b)), same);
}

void FramesTest::identityMark()
{
    DB::CommandBaseFrame reply;
    QByteArray p(1, '\0');
    p.append(char(3));                       // motion controller
    p.append(hex("01020304"));
    p.append(QByteArray("MODEL-X").leftJustified(20, '\0'));
    p.append(QByteArray("SERIAL-42").leftJustified(32, '\0'));
    reply.data = p;   // 58 bytes: too short for the further identity fields
    DB::DeviceMark mark;
    std::memset(mark.identityWord, 0xEE, 4);
    DeviceManager::buildDmark(mark, reply);
    QCOMPARE(mark.deviceType, 3);
    QCOMPARE(mark.modelText(), QStringLiteral("MODEL-X"));
    QCOMPARE(mark.serialText(), QStringLiteral("SERIAL-42"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(mark.identityWord), 4), QByteArray(4, '\0'));

    reply.data = p + hex("AABBCCDD" "EE");   // standard reply: word and byte at 58
    DeviceManager::buildDmark(mark, reply);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(mark.identityWord), 4), hex("AABBCCDD"));
    QCOMPARE(mark.identityByte, uint8_t(0xEE));

    reply.data = p + hex("01020304" "AABBCCDD" "EE");   // extended reply
    DeviceManager::buildDmark(mark, reply);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(mark.identityExtra), 4), hex("01020304"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(mark.identityWord), 4), hex("AABBCCDD"));
}

void FramesTest::textIdentity()
{
    DB::CommandBaseFrame reply;
    reply.data = QByteArray("INFO\r\n  product s/n :  AB-77  \r\nDrive model number: RX7T\r\n"
                            "Firmware Version: 3.1\r\nno colon\r\n-->\0junk", 93);
    DB::DeviceMark mark;
    mark.deviceType = 1;
    DeviceManager::buildDmarkOnModbusASCII(mark, reply);
    QCOMPARE(mark.serialText(), QStringLiteral("AB-77"));
    QCOMPARE(mark.modelText(), QStringLiteral("RX7T"));
    QCOMPARE(mark.firmwareText(), QStringLiteral("3.1"));
    QCOMPARE(mark.deviceType, 1);
}

void FramesTest::scopeDatagram_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("records");
    auto frame = [](uint16_t counter, char marker, char command) {
        QByteArray p;
        p.append(marker).append(char(counter & 0xFF)).append(char(counter >> 8)).append("\0\0", 2).append("SAMPLES");
        QByteArray f = hex("A5A5");
        f.append('\0').append(command).append("\0\0\x01", 3);
        const uint32_t n = uint32_t(p.size());
        f.append(reinterpret_cast<const char*>(&n), 4).append(p).append(hex("A5A5"));
        return f;
    };
    QTest::newRow("three frames") << frame(1, 0x23, 0x60) + frame(2, 0x23, 0x60) + frame(3, 0x23, 0x60) << 3;
    QTest::newRow("wrong marker dropped") << frame(1, 0x23, 0x60) + frame(2, 0x24, 0x60) << 1;
    QTest::newRow("other command dropped") << frame(1, 0x23, 0x41) << 0;
    QTest::newRow("rest ignored") << frame(1, 0x23, 0x60) + hex("A5A5") << 1;
    QByteArray lying = frame(1, 0x23, 0x60);
    lying[7] = char(0x7F);   // length beyond the datagram
    QTest::newRow("length too large") << lying << 0;
    QTest::newRow("short") << hex("A5A5000000") << 0;
    QByteArray noDelimiter = frame(1, 0x23, 0x60);
    noDelimiter[0] = 0;
    QTest::newRow("no delimiter") << noDelimiter << 0;
}

void FramesTest::scopeDatagram()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, records);
    QList<DB::ScopeBaseFrame> out;
    QCOMPARE(DeviceManager::parseUdpScopeDatagram(datagram, out), records);
    QCOMPARE(out.size(), records);
    for (int i = 0; i < out.size(); ++i) {
        QCOMPARE(out.at(i).frameType, 1u);
        QCOMPARE(out.at(i).data, QByteArray("SAMPLES"));
    }
    if (records == 3) {
        QCOMPARE(out.at(0).headWord, int16_t(1));
        QCOMPARE(out.at(2).headWord, int16_t(3));
    }
}

void FramesTest::portMapping()
{
    SerialPortMap::setSystemPortsEnabled(false);
    SerialPortMap::setPortPath(QStringLiteral("COM12"), QStringLiteral("/dev/pts/99"));
    SerialPortMap::setPortPath(QStringLiteral("com3"), QStringLiteral("/dev/pts/98"));
    QCOMPARE(SerialPortMap::devicePath(QStringLiteral("COM12")), QStringLiteral("/dev/pts/99"));
    QCOMPARE(SerialPortMap::devicePath(QStringLiteral("COM3")), QStringLiteral("/dev/pts/98"));
    QCOMPARE(SerialPortMap::devicePath(QStringLiteral("/dev/ttyX")), QStringLiteral("/dev/ttyX"));
    QCOMPARE(SerialPortMap::devicePath(QStringLiteral("COM4")), QString());
    QCOMPARE(SerialPortMap::portNames(), QStringList({"COM3", "COM12"}));
    QCOMPARE(DeviceManager::scanSerialPort(), QList<QByteArray>({"COM3", "COM12"}));
    SerialPortMap::clearPortPaths();
    QVERIFY(DeviceManager::scanSerialPort().isEmpty());
}

QTEST_GUILESS_MAIN(FramesTest)
#include "tst_frames.moc"
