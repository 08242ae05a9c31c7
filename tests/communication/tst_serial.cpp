// netvia32 on a serial line: the simulated device answers on a
// pseudo-terminal that the library opens through its COM-name mapping.

#include "devicemanager.h"
#include "devicesimulator.h"
#include "serialportmap.h"
#include "simsupport.h"
#include "testsupport.h"
#include "uartlinker.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "quietperiod.h"

using namespace TarselMonitor;
using namespace TestSupport;
using DeviceSim::DeviceSimulator;
using DeviceSim::Fault;

class SerialTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void udapStatus_data();
    void udapStatus();
    void replyFaults_data();
    void replyFaults();
    void modbusRegisters();
    void requestTooLongSendsNothing();
    void firstByteWait_data();
    void firstByteWait();
    void cipherOnBothEnds();
    void downloadOverSerial();
    void portHeldElsewhere();
    void stationsShareOnePort();
    void scopeModeRates_data();
    void scopeModeRates();
    void scanAddresses();
    void scanEmptyRange();
    void scanAllBaudRates();
    void stopBeforeTheScanBegins();
    void scanConverterByModbus();

private:
    DeviceManager::Ptr bind(const QString& name, uint32_t baud = 115200, int type = 1);

    std::unique_ptr<DeviceSimulator> sim;
    int serial = 0;
};

void SerialTest::initTestCase()
{
    DeviceBase::registerMetaTypes();
    SerialPortMap::setSystemPortsEnabled(false);
}

void SerialTest::init()
{
    sim = std::make_unique<DeviceSimulator>();
    const QString path = sim->openSerial();
    QVERIFY(!path.isEmpty());
    SerialPortMap::clearPortPaths();
    SerialPortMap::setPortPath(QStringLiteral("COM7"), path);
    answerWithEcho(sim->device(), "-echo");
}

void SerialTest::cleanup()
{
    for (const char* n : {"drive", "drive2", "scan-owner"})
        DeviceManager::unBindDevice(n);
    sim.reset();
}

DeviceManager::Ptr SerialTest::bind(const QString& name, uint32_t baud, int type)
{
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_UART;
    info.portName = "COM7";
    info.baudRate = baud;
    info.slaveAddress = 1;
    info.uartMark.deviceType = type;
    return bindAs(name, info);
}

void SerialTest::udapStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::newRow("1 ok") << 1 << 0;
    QTest::newRow("0") << 0 << 9;
    QTest::newRow("2") << 2 << 10;
    QTest::newRow("3") << 3 << 11;
    QTest::newRow("0x80") << 0x80 << 0;
    QTest::newRow("0x85") << 0x85 << 27;
}

void SerialTest::udapStatus()
{
    QFETCH(int, status);
    QFETCH(int, code);
    auto m = bind("drive");
    sim->device().setUdapStatus(uint8_t(status));
    auto request = udapRequest(0x41, "\x05ping");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), code);
    if (code == 0) {
        QCOMPARE(reply.data, QByteArray("\x05ping-echo"));
        QCOMPARE(reply.serviceCode, uint8_t(5));
    }
    QCOMPARE(sim->device().requestCount(DeviceSim::Transport::Serial), 1);   // checks are not retried
}

void SerialTest::replyFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("requests");
    QTest::newRow("5-byte reply") << int(Fault::ShortReply) << -1 << 9 << 2;
    QTest::newRow("bad crc") << int(Fault::BadCrc) << -1 << 7 << 2;
    QTest::newRow("bad crc once, retried") << int(Fault::BadCrc) << 1 << 0 << 2;
    QTest::newRow("stray byte") << int(Fault::StrayByte) << 1 << 0 << 1;
    QTest::newRow("silence") << int(Fault::Silence) << -1 << 3 << 2;
}

void SerialTest::replyFaults()
{
    QFETCH(int, fault);
    QFETCH(int, count);
    QFETCH(int, code);
    QFETCH(int, requests);
    auto m = bind("drive");
    sim->device().injectFault(Fault(fault), count);
    auto request = udapRequest(0x41, "\x01");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), code);
    QCOMPARE(sim->device().requestCount(DeviceSim::Transport::Serial), requests);
}

void SerialTest::modbusRegisters()
{
    auto m = bind("drive");
    sim->device().setRegisters(0x12, {0x1234, 0x5678});
    auto read = modbusRequest(3, QByteArray::fromHex("00120002"));
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(read, reply), 0);
    QCOMPARE(reply.data, QByteArray::fromHex("0412345678"));
    QCOMPARE(reply.rtuAddress, uint8_t(1));

    auto write = modbusRequest(6, QByteArray::fromHex("0013BEEF"));
    QCOMPARE(m->commandWriteAndRead(write, reply), 0);
    QCOMPARE(sim->device().registerValue(0x13), uint16_t(0xBEEF));

    // An exception reply carries another function code.
    auto bad = modbusRequest(3, QByteArray::fromHex("00120000"));
    QCOMPARE(m->commandWriteAndRead(bad, reply), 9);

    // A device answering a read with the wrong byte count is caught.
    sim->device().setModbusHandler(3, [](const DeviceSim::ModbusFrame& r) {
        DeviceSim::ModbusReply out;
        out.function = r.function;
        out.data = QByteArray::fromHex("021234");
        return out;
    });
    QCOMPARE(m->commandWriteAndRead(read, reply), 5);
}

void SerialTest::requestTooLongSendsNothing()
{
    auto m = bind("drive");
    auto big = modbusRequest(0x44, QByteArray(509, '\x01'));   // 509 + 4 > 512
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(big, reply), 17);
    quietPeriod(100);
    QCOMPARE(sim->device().totalRequests(), 0);
    auto fits = modbusRequest(0x44, QByteArray(508, '\x01'));
    QCOMPARE(m->commandWrite(fits, true), 0);
    QTRY_COMPARE(sim->device().requestCount(DeviceSim::Transport::Serial), 1);
    // The bulk commands have no length limit.
    auto bulk = udapRequest(0x51, QByteArray(600, '\x02'));
    QCOMPARE(m->commandWrite(bulk, true), 0);
    QTRY_COMPARE(sim->device().requestCount(DeviceSim::Transport::Serial), 2);
}

void SerialTest::firstByteWait_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");
    QTest::newRow("9600") << 9600 << 950 << 1400;
    QTest::newRow("19200") << 19200 << 750 << 1200;
    QTest::newRow("115200") << 115200 << 90 << 400;
    QTest::newRow("250000 (arbitrary rate)") << 250000 << 90 << 400;
}

void SerialTest::firstByteWait()
{
    QFETCH(int, baud);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    UartLinker link;
    DeviceBase::DeviceBaseInfo info;
    info.portName = "COM7";
    info.baudRate = uint32_t(baud);
    QVERIFY(link.open(info, DeviceBase::UDAP_UART));
    char buffer[64];
    ulong length = sizeof(buffer);
    QElapsedTimer t;
    t.start();
    link.read(buffer, length);
    const qint64 elapsed = t.elapsed();
    QCOMPARE(length, 0ul);
    QVERIFY2(elapsed >= minMs && elapsed <= maxMs, qPrintable(QString::number(elapsed)));
    link.closeAll();
}

void SerialTest::cipherOnBothEnds()
{
    auto m = bind("drive");
    QVERIFY(DeviceManager::enableEncryption("drive", true));
    auto request = udapRequest(0x41, "\x07secret");
    DeviceBase::CommandBaseFrame reply;
    // The device does not decipher: the request is noise to it.
    QCOMPARE(m->commandWriteAndRead(request, reply), 3);
    sim->device().setEncryption(true);
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    QCOMPARE(reply.data, QByteArray("\x07secret-echo"));
    QVERIFY(DeviceManager::enableEncryption("drive", false));
    QVERIFY(!DeviceManager::enableEncryption("nobody", true));
}

void SerialTest::downloadOverSerial()
{
    auto m = bind("drive");
    const QByteArray data = pattern(1300);
    QSignalSpy progress(m.data(), &DeviceManager::onDataProgress);
    auto request = downloadRequest(data, 9, true);
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    const DeviceSim::DownloadRecord got = sim->device().lastDownload();
    QVERIFY(got.finished);
    QCOMPARE(got.startCode, uint8_t(0xB0));
    QCOMPARE(got.kind, uint8_t(9));
    QCOMPARE(got.announcedBlocks, uint16_t(3));
    QCOMPARE(got.data, data);
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.last().at(0).toString(), QStringLiteral("drive"));
}

void SerialTest::portHeldElsewhere()
{
    UartLinker other;
    DeviceBase::DeviceBaseInfo info;
    info.portName = "COM7";
    info.baudRate = 115200;
    QVERIFY(other.open(info, DeviceBase::UDAP_UART));
    auto m = bind("drive");
    auto request = udapRequest(0x41, "\x01");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 2);
    other.closeAll();
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);

    // A port name that maps to nothing cannot be opened.
    DeviceBase::DeviceBaseInfo missing = info;
    missing.linkType = DeviceBase::LINK_UART;
    missing.portName = "COM9";
    QCOMPARE(bindAs("drive2", missing)->commandWriteAndRead(request, reply), 1);
}

void SerialTest::stationsShareOnePort()
{
    // An RS-485 line with drives at stations 1 and 2: one link serves both,
    // each request carries its own device's address.
    DeviceSim::SimDevice second;
    second.setStationAddress(2);
    answerWithEcho(second, "-two");
    sim->addSerialStation(second);
    auto a = bind("drive");
    DeviceBase::DeviceBaseInfo infoB = a->getDeviceInfo();
    infoB.slaveAddress = 2;
    auto b = bindAs("drive2", infoB);
    for (int i = 0; i < 100; ++i) {
        const bool toA = i % 2 == 0;
        const QByteArray payload(1, char(i));
        auto request = udapRequest(kEchoCommand, payload);
        DeviceBase::CommandBaseFrame reply;
        QCOMPARE((toA ? a : b)->commandWriteAndRead(request, reply), 0);
        QCOMPARE(reply.data, payload + (toA ? QByteArray("-echo") : QByteArray("-two")));
    }
    QList<uint8_t> expected;
    for (int i = 0; i < 100; ++i)
        expected << uint8_t(i % 2 == 0 ? 1 : 2);
    QCOMPARE(sim->serialAddressLog(), expected);

    // The second device leaving keeps the line open for the first.
    QVERIFY(DeviceManager::unBindDevice("drive2"));
    auto request = udapRequest(kEchoCommand, "x");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(a->commandWriteAndRead(request, reply), 0);
    // The last one leaving closes the port: another program can have it.
    QVERIFY(DeviceManager::unBindDevice("drive"));
    UartLinker other;
    DeviceBase::DeviceBaseInfo info;
    info.portName = "COM7";
    info.baudRate = 115200;
    QVERIFY(other.open(info, DeviceBase::UDAP_UART));
}

void SerialTest::scopeModeRates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("onRate");
    QTest::addColumn<int>("offRate");
    QTest::newRow("servo keeps its rate") << 1 << 57600 << 57600;
    QTest::newRow("converter") << 0 << 750000 << 115200;
}

void SerialTest::scopeModeRates()
{
    QFETCH(int, type);
    QFETCH(int, onRate);
    QFETCH(int, offRate);
    auto m = bind("drive", 57600, type);
    QVERIFY(m->entryScopeMode(true));
    QCOMPARE(int(m->getUartLinkInstance()->getBaudRate()), onRate);
    QVERIFY(m->entryScopeMode(false));
    QCOMPARE(int(m->getUartLinkInstance()->getBaudRate()), offRate);
    // Streaming reads return at once.
    QVERIFY(m->entryUartMode(115200, true));
    char buffer[64];
    ulong length = sizeof(buffer);
    QElapsedTimer t;
    t.start();
    m->readBytes(buffer, length);
    QVERIFY(t.elapsed() < 50);
    QVERIFY(m->entryUartMode(115200, false));
}

void SerialTest::scanAddresses()
{
    sim->device().setStationAddress(2);
    bind("scan-owner");   // a bound device on the same port is closed for the scan
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy progress(scanner, &DeviceManager::onScanProgressUart);
    QSignalSpy found(scanner, &DeviceManager::onDeviceDiscovery);
    DeviceBase::ScanBaseStruct scan;
    scan.linkType = DeviceBase::LINK_UART;
    scan.protocolType = DeviceBase::UDAP_UART;
    scan.modelType = DeviceBase::MODEL_SERVO;
    scan.uartInfo.baudRate = 115200;
    scan.uartInfo.startAddress = 1;
    scan.uartInfo.endAddress = 3;
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QVERIFY(!scanner->isScanning());
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.at(1).at(0).value<DeviceBase::ScanProgressUart>().address, uint8_t(2));
    QCOMPARE(progress.at(1).at(0).value<DeviceBase::ScanProgressUart>().portName, QStringLiteral("COM7"));
    QCOMPARE(found.size(), 1);
    const auto devices = found.at(0).at(0).value<QList<DeviceBase::DeviceBaseInfo>>();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.at(0).slaveAddress, uint8_t(2));
    QCOMPARE(devices.at(0).uartMark.modelText(), QStringLiteral("SIM-SERVO-100"));
    QCOMPARE(devices.at(0).uartMark.serialText(), QStringLiteral("SN-0001"));
    // Every probe costs one request: a single attempt while scanning.
    QCOMPARE(sim->device().requestCount(DeviceSim::Transport::Serial), 1);
}

void SerialTest::scanEmptyRange()
{
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy progress(scanner, &DeviceManager::onScanProgressUart);
    DeviceBase::ScanBaseStruct scan;
    scan.linkType = DeviceBase::LINK_UART;
    scan.modelType = DeviceBase::MODEL_SERVO;
    scan.uartInfo.startAddress = 5;
    scan.uartInfo.endAddress = 3;
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QCOMPARE(progress.size(), 0);
    // No ports at all: the scan ends at once.
    SerialPortMap::clearPortPaths();
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QVERIFY(!scanner->isScanning());
}

void SerialTest::stopBeforeTheScanBegins()
{
    // The dispatch arms the scan, then starts its thread; a stop that comes
    // before the thread reaches the scan ends it without a single probe.
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy progress(scanner, &DeviceManager::onScanProgressUart);
    DeviceBase::ScanBaseStruct scan;
    scan.linkType = DeviceBase::LINK_UART;
    scan.modelType = DeviceBase::MODEL_SERVO;
    scan.uartInfo.baudRate = 115200;
    scan.uartInfo.startAddress = 1;
    scan.uartInfo.endAddress = 247;
    scanner->armScan();
    scanner->stopScanDevice();
    QVERIFY(!scanner->scanOnlineDevices(scan, false));
    QCOMPARE(progress.size(), 0);
    QCOMPARE(sim->device().totalRequests(), 0);
    QVERIFY(!scanner->isScanning());
    // Armed and not stopped, the scan runs.
    scan.uartInfo.endAddress = 1;
    scanner->armScan();
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QCOMPARE(progress.size(), 1);
}

void SerialTest::scanAllBaudRates()
{
    sim->device().setRequiredBaudRate(115200);
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy progress(scanner, &DeviceManager::onScanProgressUart);
    QSignalSpy found(scanner, &DeviceManager::onDeviceDiscovery);
    DeviceBase::ScanBaseStruct scan;
    scan.linkType = DeviceBase::LINK_UART;
    scan.modelType = DeviceBase::MODEL_PLC;
    scan.uartInfo.startAddress = 1;
    scan.uartInfo.endAddress = 1;
    scan.uartInfo.scanAllBaudRates = true;
    scan.uartInfo.baudRates = {9600, 115200};
    QVERIFY(scanner->scanOnlineDevices(scan, true));
    QCOMPARE(progress.size(), 2);
    QCOMPARE(progress.at(0).at(0).value<DeviceBase::ScanProgressUart>().baudRate, 9600u);
    QCOMPARE(progress.at(1).at(0).value<DeviceBase::ScanProgressUart>().baudRate, 115200u);
    QCOMPARE(found.size(), 1);
    const auto device = found.at(0).at(0).value<QList<DeviceBase::DeviceBaseInfo>>().at(0);
    QCOMPARE(device.baudRate, 115200u);
    // Extended identity: the extra identity bytes are filled.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(device.uartMark.identityExtra), 4),
             QByteArray("\x0A\x0B\x0C\x0D"));
}

void SerialTest::scanConverterByModbus()
{
    sim->device().setUdapHandler(0x40, 0, [](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
        DeviceSim::UdapReply r;
        r.silent = true;
        return r;
    });
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy found(scanner, &DeviceManager::onDeviceDiscovery);
    DeviceBase::ScanBaseStruct scan;
    scan.linkType = DeviceBase::LINK_UART;
    scan.modelType = DeviceBase::MODEL_VFD;
    scan.uartInfo.baudRate = 115200;
    scan.uartInfo.startAddress = 1;
    scan.uartInfo.endAddress = 1;
    QVERIFY(scanner->scanOnlineDevices(scan, false));
    QCOMPARE(found.size(), 1);
    const auto mark = found.at(0).at(0).value<QList<DeviceBase::DeviceBaseInfo>>().at(0).uartMark;
    QCOMPARE(mark.deviceType, 0);
    QCOMPARE(mark.modelText(), QStringLiteral("VFD"));
    QCOMPARE(mark.serialText(), QStringLiteral("10001"));
}

QTEST_GUILESS_MAIN(SerialTest)
#include "tst_serial.moc"
