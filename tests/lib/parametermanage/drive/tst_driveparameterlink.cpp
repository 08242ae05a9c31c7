#include "driveparameterlink.h"

#include "commcontroller.h"
#include "converterfixture.h"

#include <QtTest>

#include <memory>

using TarselMonitor::DeviceBase;
using ZELStudio::DriveDirectoryCounts;
using ZELStudio::DriveParameterLink;

namespace {

// The link over a simulated converter.
struct Converter : ConverterTest::Converter {
    DriveParameterLink link;

    bool load(const char* map)
    {
        if (!ConverterTest::Converter::load(map))
            return false;
        link.setDeviceName(name);
        return true;
    }
    bool overSerial(const char* map) { return load(map) && bindSerial() && link.refreshLinkInfo(); }
    bool overTcp(const char* map)
    {
        if (!load(map))
            return false;
        bindTcp();
        return link.refreshLinkInfo();
    }
};

} // namespace

class TestDriveParameterLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void directoryOverRtu();
    void rtuFramesOnTheLine();
    void quirksOverTcp();
    void writeMustBeEchoed();
    void failuresAndSilence();
    void linkWithoutModbusSendsNothing();
};

void TestDriveParameterLink::init()
{
    DbgTest::goOnline();
}

void TestDriveParameterLink::cleanupTestCase()
{
    ZELDebugger::CommController::sm_pInstance->clearAllThread();
}

void TestDriveParameterLink::directoryOverRtu()
{
    Converter vfd;
    QVERIFY(vfd.overSerial("vfd1.json"));
    DriveDirectoryCounts counts;
    QVERIFY(vfd.link.readCounts(counts));
    QCOMPARE(counts.lastGroup, 5);
    QCOMPARE(counts.fCount, 2);
    QCOMPARE(counts.uCount, 1);
    QString name;
    QVERIFY(vfd.link.readGroupName(0, name));
    QCOMPARE(name, QStringLiteral("Basic function"));
    QVERIFY(vfd.link.readGroupName(1, name));
    QCOMPARE(name, QStringLiteral("Start stop"));
    int last = -1;
    QVERIFY(vfd.link.readLastIndex(counts, 3, last));
    QCOMPARE(last, 7);
    // An index beyond one address byte is capped.
    vfd.model->setRegister(ZELStudio::DriveParameterDirectory::lastIndexAddress(counts, 4), 300);
    QVERIFY(vfd.link.readLastIndex(counts, 4, last));
    QCOMPARE(last, 255);
    const auto entry = vfd.link.readDescription(0, 3);
    QVERIFY(entry);
    QCOMPARE(entry->description, QStringLiteral("频率源"));
    QCOMPARE(entry->readOnly, 1);
    const auto signedEntry = vfd.link.readDescription(0, 1);
    QVERIFY(signedEntry);
    QCOMPARE(ZELStudio::DriveParameterDirectory::fixed(signedEntry->value, signedEntry->decimals),
             QStringLiteral("-0.1"));
    QCOMPARE(ZELStudio::DriveParameterDirectory::parameterNumber(counts, 3, 7), QStringLiteral("H0-07"));
}

void TestDriveParameterLink::rtuFramesOnTheLine()
{
    Converter vfd;
    QVERIFY(vfd.overSerial("vfd1.json"));
    vfd.model->setRegister(0x0A10, 0);
    vfd.model->setRegister(0x0A11, 0);
    vfd.model->clearRequests();
    quint16 raw = 0;
    QVERIFY(vfd.link.readSetFrequency(raw));
    QCOMPARE(raw, quint16(5000));
    QVERIFY(vfd.link.writeSetFrequency(ZELStudio::DriveParameterDirectory::frequencyRaw(50.0)));
    QString name;
    QVERIFY(vfd.link.readGroupName(5, name));
    const auto int32 = ZELStudio::DriveParameterDirectory::valueBytes(QStringLiteral("INT32"), QStringLiteral("100000"), 0);
    QVERIFY(int32);
    QVERIFY(vfd.link.writeValue(0x0A10, *int32));
    const auto single = ZELStudio::DriveParameterDirectory::valueBytes(QString(), QStringLiteral("-1.5"), 1,
                                                                      QStringLiteral("-100"), QStringLiteral("100"));
    QVERIFY(single);
    QVERIFY(vfd.link.writeValue(0x0001, *single));
    const QList<QByteArray> frames = vfd.model->rawRequests();
    QCOMPARE(frames.size(), 5);
    QCOMPARE(frames.at(0).toHex(' '), QByteArray("01 03 20 01 00 01 de 0a"));
    QCOMPARE(frames.at(1).toHex(' '), QByteArray("01 06 20 01 13 88 de 9c"));
    QCOMPARE(frames.at(2).toHex(' '), QByteArray("01 03 7a 05 00 0a cc d4"));
    QCOMPARE(frames.at(3).toHex(' '), QByteArray("01 10 0a 10 00 02 04 00 01 86 a0 bf db"));
    // One register: function 6, the value, and the frame's own CRC.
    QCOMPARE(frames.at(4).toHex(' '), QByteArray("01 06 00 01 ff f1 58 7e"));
    QCOMPARE(vfd.model->registerValue(0x0001), quint16(0xFFF1));
}

void TestDriveParameterLink::quirksOverTcp()
{
    Converter vfd;
    QVERIFY(vfd.overTcp("vfd2.json"));
    DriveDirectoryCounts counts;
    QVERIFY(vfd.link.readCounts(counts));
    QCOMPARE(counts.lastGroup, 34);
    QCOMPARE(counts.addressOffset, 32);
    vfd.model->clearRequests();
    int last = -1;
    QVERIFY(vfd.link.readLastIndex(counts, 34, last));
    QCOMPARE(last, 1);
    // Above group 31 the description sits at g + 16 and the value at g + offset.
    const auto entry = vfd.link.readDescription(33, 1);
    QVERIFY(entry);
    QCOMPARE(entry->description, QStringLiteral("P33.1"));
    QByteArray value;
    QVERIFY(vfd.link.readRegisters(ZELStudio::DriveParameterDirectory::valueAddress(counts, 33, 1), 1, value));
    QCOMPARE(value.toHex(), QByteArray("0001"));
    const auto requests = vfd.model->requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(0).data.left(2).toHex(), QByteArray("2722"));
    QCOMPARE(requests.at(1).data.left(2).toHex(), QByteArray("3101"));
    QCOMPARE(requests.at(2).data.left(2).toHex(), QByteArray("4101"));
    for (const auto& request : requests)
        QCOMPARE(int(request.unit), 0);
    // "Set frequency" rounds to the nearest step.
    QVERIFY(vfd.link.writeSetFrequency(ZELStudio::DriveParameterDirectory::frequencyRaw(0.29)));
    QCOMPARE(vfd.model->registerValue(0x2001), quint16(29));
}

void TestDriveParameterLink::writeMustBeEchoed()
{
    Converter vfd;
    QVERIFY(vfd.overTcp("vfd1.json"));
    // A drive answering with another value confirms nothing.
    vfd.sim.device().setModbusHandler(6, [](const DeviceSim::ModbusFrame& request) {
        DeviceSim::ModbusReply reply;
        reply.function = 6;
        reply.data = request.data.left(2) + QByteArray("\x00\x00", 2);
        return reply;
    });
    QVERIFY(!vfd.link.writeSetFrequency(1234));
    vfd.sim.device().setModbusHandler(6, [](const DeviceSim::ModbusFrame&) {
        DeviceSim::ModbusReply reply;
        reply.function = 6;
        reply.data = QByteArray("\x20\x01", 2);
        return reply;
    });
    QVERIFY(!vfd.link.writeSetFrequency(1234));
}

void TestDriveParameterLink::failuresAndSilence()
{
    Converter vfd;
    QVERIFY(vfd.overTcp("vfd1.json"));
    vfd.model->setFailingAddress(0x0302);
    QVERIFY(!vfd.link.readDescription(3, 2));
    QVERIFY(vfd.link.readDescription(3, 3));
    vfd.model->setFailingAddress(0x2110);
    DriveDirectoryCounts counts;
    counts.lastGroup = 99;
    QVERIFY(!vfd.link.readCounts(counts));
    QCOMPARE(counts.lastGroup, 99);
}

void TestDriveParameterLink::linkWithoutModbusSendsNothing()
{
    Converter vfd;
    QVERIFY(vfd.load("vfd1.json"));
    DeviceBase::DeviceBaseInfo info;
    info.protocolType = DeviceBase::UDAP_TCP;
    vfd.link.setLinkInfo(info);
    quint16 raw = 0;
    QVERIFY(!vfd.link.readSetFrequency(raw));
    QVERIFY(vfd.model->requests().isEmpty());
}

QTEST_MAIN(TestDriveParameterLink)
#include "tst_driveparameterlink.moc"
