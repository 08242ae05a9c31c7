// The configuration memory transfer: packing, block writes and reads of
// parameters against the simulated device's configuration memory over
// loopback TCP and a pseudo-terminal, the collecting mode and the refusals.

#include "devicecommmanage.h"

#include "apppaths.h"
#include "dbgtestsupport.h"
#include "log.h"
#include "simconfigmemory.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "logtext.h"

using namespace ZELStudio;
using DeviceSim::SimConfigMemory;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

TarselMonitor::ParameterItemInfo item(int size, const QString& address = QString(), const QString& decimals = "0")
{
    TarselMonitor::ParameterItemInfo info;
    info.byteSize = size;
    info.address = address;
    info.decimalPoint = decimals;
    return info;
}

std::shared_ptr<Parameter> parameter(const QString& offset, const QList<QPair<QString, QString>>& values)
{
    auto p = std::make_shared<Parameter>();
    p->name = QStringLiteral("Settings");
    p->addressOffset = offset;
    for (const auto& value : values)
        p->valueElements.emplace_back(value.first, value.first, value.second);
    return p;
}

QString uniqueName()
{
    static int counter = 0;
    return QStringLiteral("cfgmem-%1").arg(++counter);
}

} // namespace

class TestDeviceCommManage : public QObject
{
    Q_OBJECT

    QString m_logFolder;
    std::unique_ptr<DeviceSim::DeviceSimulator> m_sim;
    std::shared_ptr<SimConfigMemory> m_memory;
    QString m_device;

private slots:
    void initTestCase()
    {
        m_logFolder = AppPaths::appdataPath() + QStringLiteral("/PackageInfo/SoftwareInfo/SoftwareLog");
        QVERIFY(QDir().mkpath(m_logFolder));
        static char name[] = "tst_devicecommmanage";
        ZELLogger::initLogger(name, m_logFolder);
    }

    void init()
    {
        DbgTest::goOnline();
        m_sim = std::make_unique<DeviceSim::DeviceSimulator>();
        m_memory = SimConfigMemory::install(m_sim->device());
        m_device = uniqueName();
        DbgTest::bindLanDevice(m_device, m_sim->host(), m_sim->startUdapTcp());
    }

    void cleanup()
    {
        DbgTest::goOffline();
        m_memory.reset();
        m_sim.reset();
    }

    void packing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("packed");
        QTest::addColumn<int>("count");
        QTest::newRow("scaled") << "1.5" << "1" << 2 << hex("0F 00") << 2;
        QTest::newRow("negative half rounds up") << "-0.25" << "1" << 2 << hex("FE FF") << 2;
        QTest::newRow("no integer text") << "-2.5" << "0" << 2 << hex("00 00") << 2;
        QTest::newRow("hex any case") << "0X1f" << "0" << 1 << hex("1F") << 1;
        QTest::newRow("ipv4 four bytes") << "192.168.1.10" << "" << 4 << hex("C0 A8 01 0A") << 4;
        QTest::newRow("ipv4 two bytes") << "192.168.1.10" << "" << 2 << hex("C0 A8") << 2;
        QTest::newRow("mac whatever the size") << "00:1a:2B:3c:4d:5e" << "" << 2 << hex("00 1A 2B 3C 4D 5E") << 6;
        QTest::newRow("text padded") << "ABC" << "" << 12 << hex("41 42 43 00 00 00 00 00 00 00 00 00") << 12;
        QTest::newRow("text cut") << "ABCDEFGHIJKLMN" << "" << 12 << QByteArray("ABCDEFGHIJKL") << 12;
        QTest::newRow("eight bytes") << "-1" << "0" << 8 << hex("FF FF FF FF FF FF FF FF") << 8;
    }

    void packing()
    {
        QFETCH(QString, value);
        QFETCH(QString, decimals);
        QFETCH(int, size);
        QFETCH(QByteArray, packed);
        QFETCH(int, count);
        CommItemTable items;
        items.insert(QStringLiteral("X"), item(size, QString(), decimals));
        QByteArray out("Z");
        int running = 3;
        DeviceCommManage::packSingleData(items, QStringLiteral("X"), value, out, running);
        QCOMPARE(out, QByteArray("Z") + packed);
        QCOMPARE(running, 3 + count);

        QByteArray none;
        int unchanged = 0;
        DeviceCommManage::packSingleData(items, QStringLiteral("Y"), value, none, unchanged);
        QVERIFY(none.isEmpty());
        QCOMPARE(unchanged, 0);
    }

    void readBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("mac any case") << "macaddress" << 6 << "0" << hex("00 1A 2B 3C 4D 5E") << "00:1A:2B:3C:4D:5E";
        QTest::newRow("ip") << "IpAddr" << 4 << "0" << hex("C0 A8 01 0A") << "192.168.1.10";
        QTest::newRow("gateway") << "defaultgateway" << 4 << "0" << hex("C0 A8 01 01") << "192.168.1.1";
        QTest::newRow("unsigned word") << "Speed" << 2 << "0" << hex("FF FF") << "65535";
        QTest::newRow("decimals applied") << "Speed" << 2 << "1" << hex("0F 00") << "1.5";
        QTest::newRow("decimals whole") << "Speed" << 2 << "2" << hex("64 00") << "1";
        QTest::newRow("text to first zero") << "Name" << 12 << "0" << QByteArray("AB\0CD\0\0\0\0\0\0\0", 12) << "AB";
    }

    void readBack()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, decimals);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        auto p = parameter(QStringLiteral("0x100"), {{name, QStringLiteral("old")}});
        CommItemTable items;
        items.insert(name, item(size, QString(), decimals));
        bool changed = false;
        DeviceCommManage::updateCacheData(p, items, bytes, changed, QString());
        QVERIFY(changed);
        QCOMPARE(p->valueElements.front().value, text);
    }

    // What was written with decimals reads back as the same text.
    void roundTripThroughTheDevice()
    {
        auto p = parameter(QStringLiteral("0x20"), {{"Speed", "1.5"}, {"IpAddr", "192.168.1.10"}, {"Count", "300"}});
        CommItemTable items;
        items.insert(QStringLiteral("Speed"), item(2, QString(), QStringLiteral("1")));
        items.insert(QStringLiteral("IpAddr"), item(4));
        items.insert(QStringLiteral("Count"), item(2));
        DeviceCommManage comm;
        QVERIFY(comm.downloadData(p, items, m_device));
        QCOMPARE(m_memory->bytes(0x20, 8), hex("0F 00 C0 A8 01 0A 2C 01"));
        for (auto& element : p->valueElements)
            element.value = QStringLiteral("0");
        bool changed = false;
        QVERIFY(comm.uploadData(p, items, m_device, changed));
        QVERIFY(changed);
        QCOMPARE(p->valueElements.at(0).value, QStringLiteral("1.5"));
        QCOMPARE(p->valueElements.at(1).value, QStringLiteral("192.168.1.10"));
        QCOMPARE(p->valueElements.at(2).value, QStringLiteral("300"));
    }

    void consecutiveIsOneWriteAndReadIsNineBytes()
    {
        // "Skipped" is not an item: the next element packs right after.
        auto p = parameter(QStringLiteral("64"), {{"A", "1"}, {"Skipped", "9"}, {"B", "258"}});
        CommItemTable items;
        items.insert(QStringLiteral("A"), item(1, QStringLiteral("0x500")));
        items.insert(QStringLiteral("B"), item(2, QStringLiteral("0x600")));
        DeviceCommManage comm;
        QVERIFY(comm.downloadData(p, items, m_device));
        auto requests = m_memory->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(int(requests.at(0).subCommand), 0x13);
        QCOMPARE(requests.at(0).address, 64u);
        QCOMPARE(requests.at(0).data, hex("01 02 01"));

        m_memory->clearRequests();
        m_sim->device().clearRequestLog();
        bool changed = false;
        QVERIFY(comm.uploadData(p, items, m_device, changed));
        requests = m_memory->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(int(requests.at(0).subCommand), 0x14);
        QCOMPARE(requests.at(0).length, 3u);
        const auto wire = m_sim->device().requestLog();
        QCOMPARE(wire.size(), 1);
        QCOMPARE(wire.at(0).payload.size(), 9);
    }

    void discontinuousIsOneWritePerItem()
    {
        auto p = parameter(QString(), {{"A", "7"}, {"NoAddress", "1"}, {"B", "0x0102"}, {"NotAnItem", "1"}});
        CommItemTable items;
        items.insert(QStringLiteral("A"), item(1, QStringLiteral("0x10")));
        items.insert(QStringLiteral("NoAddress"), item(1));
        items.insert(QStringLiteral("B"), item(2, QStringLiteral("32")));
        DeviceCommManage comm;
        QVERIFY(comm.downloadData(p, items, m_device));
        const auto requests = m_memory->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).address, 0x10u);
        QCOMPARE(requests.at(0).data, hex("07"));
        QCOMPARE(requests.at(1).address, 32u);
        QCOMPARE(requests.at(1).data, hex("02 01"));

        m_memory->setBytes(0x10, hex("2A"));
        bool changed = false;
        QVERIFY(comm.uploadData(p, items, m_device, changed));
        QCOMPARE(p->valueElements.at(0).value, QStringLiteral("42"));
        QCOMPARE(p->valueElements.at(2).value, QStringLiteral("258"));
        QCOMPARE(p->valueElements.at(1).value, QStringLiteral("1"));
    }

    void firstFailedWriteStopsAndIsLogged()
    {
        auto p = parameter(QString(), {{"A", "1"}, {"B", "2"}});
        CommItemTable items;
        items.insert(QStringLiteral("A"), item(1, QStringLiteral("4660")));
        items.insert(QStringLiteral("B"), item(1, QStringLiteral("5000")));
        m_memory->failNext(3, 1, 0x13);
        DeviceCommManage comm;
        QVERIFY(!comm.downloadData(p, items, m_device));
        QCOMPARE(m_memory->requests().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            VelmoraTest::logText(m_logFolder).contains(QStringLiteral("组态下载失败，错误码[11]，地址[4660]")), 5000);
    }

    void wrongEchoIsIgnoredAndShortDataFails()
    {
        auto p = parameter(QStringLiteral("0"), {{"A", "5"}, {"B", "6"}});
        CommItemTable items;
        items.insert(QStringLiteral("A"), item(2));
        items.insert(QStringLiteral("B"), item(2));
        m_memory->setBytes(0, hex("01 00 02 00"));
        DeviceCommManage comm;

        m_memory->setReplyAddressDelta(1);
        bool changed = false;
        QVERIFY(comm.uploadData(p, items, m_device, changed));
        QVERIFY(!changed);
        QCOMPARE(p->valueElements.at(0).value, QStringLiteral("5"));

        m_memory->setReplyAddressDelta(0);
        m_memory->setReplyLengthDelta(-1);
        QVERIFY(comm.uploadData(p, items, m_device, changed));
        QVERIFY(!changed);

        m_memory->setReplyLengthDelta(0);
        m_memory->setMissingDataBytes(1);
        QByteArray data("x");
        QVERIFY(!comm.uploadDeviceParameter(m_device, 0, 4, data));
        QCOMPARE(data, QByteArray("x"));
        QVERIFY(!comm.uploadData(p, items, m_device, changed));
        QVERIFY(!changed);
        QCOMPARE(p->valueElements.at(1).value, QStringLiteral("6"));
    }

    void timeOutAndCutReplyFail()
    {
        DeviceCommManage comm;
        QByteArray data;
        m_sim->device().injectFault(DeviceSim::Fault::ShortReply);
        QVERIFY(!comm.uploadDeviceParameter(m_device, 0, 4, data));
        QVERIFY(data.isEmpty());
        m_sim->device().injectFault(DeviceSim::Fault::Silence);
        QVERIFY(!comm.downloadDeviceParameter(m_device, 0, hex("01")));
    }

    void collectingSendsNothing()
    {
        auto p = parameter(QString(), {{"A", "1"}, {"B", "2"}});
        CommItemTable items;
        items.insert(QStringLiteral("A"), item(1, QStringLiteral("0x10")));
        items.insert(QStringLiteral("B"), item(2, QStringLiteral("0x20")));
        DeviceCommManage comm;
        comm.setDownloadFlag(false);
        QVERIFY(comm.downloadData(p, items, m_device));
        QVERIFY(comm.downloadData(p, items, m_device));
        QCOMPARE(m_memory->requests().size(), 0);
        const auto blocks = comm.getDownloadInfo();
        QCOMPARE(blocks.size(), 4);
        QCOMPARE(blocks.at(0).first, 0x10u);
        QCOMPARE(blocks.at(1).second, hex("02 00"));
        comm.setDownloadFlag(true);
        QVERIFY(comm.getDownloadInfo().isEmpty());
        comm.setDownloadFlag(false);
        QVERIFY(comm.downloadDeviceParameter(m_device, 1, hex("AA")));
        comm.setDownloadFlag(false);
        QVERIFY(comm.getDownloadInfo().isEmpty());
    }

    void ownValueWithoutElements()
    {
        auto p = parameter(QStringLiteral("0x30"), {});
        p->defaultValue.value = QStringLiteral("513");
        CommItemTable items;
        items.insert(QStringLiteral("Settings"), item(2));
        DeviceCommManage comm;
        QVERIFY(comm.downloadData(p, items, m_device));
        QCOMPARE(m_memory->bytes(0x30, 2), hex("01 02"));
    }

    // A block that does not fit one request, and an address text that does
    // not parse, are refused before anything is sent.
    void refusals()
    {
        DeviceCommManage comm;
        QVERIFY(comm.downloadDeviceParameter(m_device, 0, QByteArray(503, '\x01')));
        QVERIFY(!comm.downloadDeviceParameter(m_device, 0, QByteArray(504, '\x01')));
        QCOMPARE(m_memory->requests().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            VelmoraTest::logText(m_logFolder)
                .contains(QStringLiteral("Configuration download failed, data too long [504], address [0]")),
            5000);

        auto consecutive = parameter(QStringLiteral("0xZZ"), {{"A", "1"}});
        auto discontinuous = parameter(QString(), {{"A", "1"}});
        CommItemTable items;
        items.insert(QStringLiteral("A"), item(1, QStringLiteral("twelve")));
        bool changed = false;
        QVERIFY(!comm.downloadData(consecutive, items, m_device));
        QVERIFY(!comm.uploadData(consecutive, items, m_device, changed));
        QVERIFY(!comm.downloadData(discontinuous, items, m_device));
        QVERIFY(!comm.uploadData(discontinuous, items, m_device, changed));
        QCOMPARE(m_memory->requests().size(), 1);
        QVERIFY(comm.downloadData(nullptr, items, m_device));
    }

    // On a serial line the library's 512-byte frame, with its 11 bytes of
    // framing and the write's 9 header bytes, holds 492 data bytes: one more
    // is refused here, before the library would refuse it, and nothing is
    // sent.
    void serialWriteLimit()
    {
        const QString device = uniqueName();
        DbgTest::bindSerialDevice(device, QStringLiteral("COM62"), m_sim->openSerial(), 115200, 1);
        QCOMPARE(DeviceCommManage::maxWriteData(device), 492);
        QCOMPARE(DeviceCommManage::maxWriteData(m_device), DeviceCommManage::kMaxWriteData);
        DeviceCommManage comm;
        QVERIFY(!comm.downloadDeviceParameter(device, 0, QByteArray(493, '\x01')));
        QVERIFY(m_memory->requests().isEmpty());
        QVERIFY(comm.downloadDeviceParameter(device, 0, QByteArray(492, '\x02')));
        QCOMPARE(m_memory->requests().size(), 1);
        QCOMPARE(m_memory->bytes(0, 492), QByteArray(492, '\x02'));
    }

    // Read data shorter than the items that consume them fill only the
    // items they cover.
    void cacheNeverReadsPastTheData()
    {
        auto p = parameter(QStringLiteral("0"), {{"A", "a"}, {"B", "b"}});
        CommItemTable items;
        items.insert(QStringLiteral("A"), item(2));
        items.insert(QStringLiteral("B"), item(4));
        bool changed = false;
        DeviceCommManage::updateCacheData(p, items, hex("01 00 02"), changed, QString());
        QCOMPARE(p->valueElements.at(0).value, QStringLiteral("1"));
        QCOMPARE(p->valueElements.at(1).value, QStringLiteral("b"));
        changed = false;
        DeviceCommManage::updateCacheData(p, items, QByteArray(), changed, QString());
        QVERIFY(!changed);
    }

    void serialLine()
    {
        const QString port = QStringLiteral("COM61");
        const QString tty = m_sim->openSerial();
        const QString device = uniqueName();
        DbgTest::bindSerialDevice(device, port, tty, 115200, 1);
        auto p = parameter(QStringLiteral("0x40"), {{"A", "4660"}});
        CommItemTable items;
        items.insert(QStringLiteral("A"), item(2));
        DeviceCommManage comm;
        QVERIFY(comm.downloadData(p, items, device));
        QCOMPARE(m_memory->bytes(0x40, 2), hex("34 12"));
        p->valueElements.front().value.clear();
        bool changed = false;
        QVERIFY(comm.uploadData(p, items, device, changed));
        QCOMPARE(p->valueElements.front().value, QStringLiteral("4660"));
    }
};

QTEST_MAIN(TestDeviceCommManage)
#include "tst_devicecommmanage.moc"
