// The device manager registry: binding, renaming, unbinding, per-device
// settings, and look-ups racing with registry changes.

#include "devicemanager.h"
#include "testsupport.h"

#include <QThread>
#include <QElapsedTimer>
#include <QtTest>

#include <atomic>

using namespace TarselMonitor;
using namespace TestSupport;

namespace {

DeviceBase::DeviceBaseInfo lanInfo(const char* ip, uint32_t port = 502)
{
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_LAN;
    info.ipAddress = ip;
    info.lanPort = port;
    return info;
}

} // namespace

class RegistryTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void bindAndLookUp();
    void rename();
    void unbindKeepsHeldManager();
    void settersNeedARegisteredName();
    void limitsPerLinkKind();
    void lanRegisterFindsSameEndpoint();
    void unclassifiableRequests();
    void concurrentBindAndLookUp();
};

void RegistryTest::cleanup()
{
    for (const char* n : {"A", "B", "C", "serial", "none"})
        DeviceManager::unBindDevice(n);
}

void RegistryTest::bindAndLookUp()
{
    QVERIFY(!DeviceManager::getInstance("A"));
    QVERIFY(DeviceManager::bindDevice("A", lanInfo("10.0.0.5")));
    const auto first = DeviceManager::getInstance("A");
    QVERIFY(first);
    QCOMPARE(first->getName(), QStringLiteral("A"));
    QVERIFY(DeviceManager::bindDevice("A", lanInfo("10.0.0.6", 1502)));
    QCOMPARE(DeviceManager::getInstance("A"), first);   // one manager, new settings
    QCOMPARE(first->getDeviceInfo().ipAddress, std::string("10.0.0.6"));
    QCOMPARE(first->getDeviceInfo().lanPort, 1502u);
    // Settings of another link kind than serial or Ethernet change nothing.
    QVERIFY(DeviceManager::bindDevice("A", DeviceBase::DeviceBaseInfo()));
    QCOMPARE(first->getDeviceInfo().ipAddress, std::string("10.0.0.6"));
}

void RegistryTest::rename()
{
    DeviceManager::bindDevice("A", lanInfo("10.0.0.5"));
    const auto a = DeviceManager::getInstance("A");
    QVERIFY(DeviceManager::changeDeviceName("A", "A"));
    QCOMPARE(DeviceManager::getInstance("A"), a);
    QVERIFY(DeviceManager::changeDeviceName("A", "B"));
    QVERIFY(!DeviceManager::getInstance("A"));
    QCOMPARE(DeviceManager::getInstance("B"), a);
    QCOMPARE(a->getDeviceInfo().deviceName, std::string("B"));
    QCOMPARE(a->getName(), QStringLiteral("A"));   // the creation name stays
    QVERIFY(!DeviceManager::changeDeviceName("nobody", "C"));
    QVERIFY(!DeviceManager::getInstance("C"));
    // Renaming onto a registered name replaces that registration.
    DeviceManager::bindDevice("C", lanInfo("10.0.0.9"));
    QVERIFY(DeviceManager::changeDeviceName("B", "C"));
    QCOMPARE(DeviceManager::getInstance("C"), a);
    QVERIFY(!DeviceManager::getInstance("B"));
    // A non-ASCII name travels as UTF-8.
    QVERIFY(DeviceManager::changeDeviceName("C", QStringLiteral("驱动器")));
    QCOMPARE(QString::fromStdString(a->getDeviceInfo().deviceName), QStringLiteral("驱动器"));
    QVERIFY(DeviceManager::unBindDevice(QStringLiteral("驱动器")));
}

void RegistryTest::unbindKeepsHeldManager()
{
    QVERIFY(DeviceManager::unBindDevice("never bound"));
    DeviceManager::bindDevice("A", lanInfo("10.0.0.5"));
    QPointer<DeviceManager> watch;
    {
        const auto held = DeviceManager::getInstance("A");
        watch = held.data();
        QVERIFY(DeviceManager::unBindDevice("A"));
        QVERIFY(!DeviceManager::getInstance("A"));
        QVERIFY(watch);   // the holder still uses it
        QCOMPARE(held->getDeviceInfo().ipAddress, std::string("10.0.0.5"));
    }
    QVERIFY(!watch);   // released with the last holder
}

void RegistryTest::settersNeedARegisteredName()
{
    QVERIFY(!DeviceManager::setSendCommandMaxlength("nobody", 100));
    QVERIFY(!DeviceManager::setReadCommandMaxlength("nobody", 100));
    QVERIFY(!DeviceManager::setSendCommandMaxRetryCount("nobody", 1));
    QVERIFY(!DeviceManager::setReadCommandMaxRetryCount("nobody", 1));
    QVERIFY(!DeviceManager::enableEncryption("nobody", true));
    DeviceManager::bindDevice("A", lanInfo("10.0.0.5"));
    const auto a = DeviceManager::getInstance("A");
    QVERIFY(DeviceManager::setReadCommandMaxRetryCount("A", 0));
    QCOMPARE(a->readRetryCount(), 1);
    QVERIFY(DeviceManager::setSendCommandMaxRetryCount("A", -4));
    QCOMPARE(a->sendRetryCount(), 1);
    QVERIFY(DeviceManager::setSendCommandMaxlength("A", 300));
    QCOMPARE(a->sendMaxLength(), 300);
    QCOMPARE(a->setReadCommandMaxRetryCount(5), 5);
}

void RegistryTest::limitsPerLinkKind()
{
    DeviceBase::DeviceBaseInfo serial;
    serial.linkType = DeviceBase::LINK_UART;
    serial.portName = "COM250";
    DeviceManager::bindDevice("serial", serial);
    DeviceManager::bindDevice("A", lanInfo("10.0.0.5"));
    DeviceManager::bindDevice("none", DeviceBase::DeviceBaseInfo());
    QCOMPARE(DeviceManager::getInstance("serial")->sendMaxLength(), 512);
    QCOMPARE(DeviceManager::getInstance("serial")->readMaxLength(), 10240);
    QCOMPARE(DeviceManager::getInstance("A")->sendMaxLength(), 1024);
    QCOMPARE(DeviceManager::getInstance("A")->readMaxLength(), 51200);
    // Link kind 2: accepted, nothing changes.
    QVERIFY(DeviceManager::setSendCommandMaxlength("none", 10));
    QCOMPARE(DeviceManager::getInstance("none")->sendMaxLength(), 512);
    QCOMPARE(DeviceManager::getInstance("none")->setSendCommandMaxRetryCount(7), 7);
    QCOMPARE(DeviceManager::getInstance("none")->sendRetryCount(), 2);
}

void RegistryTest::lanRegisterFindsSameEndpoint()
{
    DeviceManager::bindDevice("B", lanInfo("10.0.0.5"));
    DeviceManager::bindDevice("A", lanInfo("10.0.0.5"));
    DeviceManager::bindDevice("C", lanInfo("10.0.0.7"));
    QCOMPARE(DeviceManager::lanRegister(lanInfo("10.0.0.5")), DeviceManager::getInstance("A"));
    QVERIFY(!DeviceManager::lanRegister(lanInfo("10.0.0.5", 1502)));
    QVERIFY(!DeviceManager::lanRegister(lanInfo("10.0.0.8")));
}

void RegistryTest::unclassifiableRequests()
{
    DeviceManager::bindDevice("none", DeviceBase::DeviceBaseInfo());
    const auto none = DeviceManager::getInstance("none");
    DeviceBase::CommandBaseFrame reply;
    auto request = udapRequest(0x41);
    QCOMPARE(none->commandWriteAndRead(request, reply), 22);
    DeviceManager::bindDevice("A", lanInfo("10.0.0.5"));
    auto empty = udapRequest(0);
    QCOMPARE(DeviceManager::getInstance("A")->commandWriteAndRead(empty, reply), 22);
    // The unnamed scan manager sends only while scanning.
    auto probe = udapRequest(0x40, QByteArray(1, '\0'));
    QCOMPARE(DeviceManager::getScanInstance()->commandWrite(probe, true), 20);
}

void RegistryTest::concurrentBindAndLookUp()
{
    std::atomic<bool> stop{false};
    std::atomic<int> lookups{0};
    QThread* reader = QThread::create([&] {
        while (!stop) {
            for (const char* n : {"A", "B", "C"}) {
                if (const auto m = DeviceManager::getInstance(n))
                    (void)m->getDeviceInfo();
                (void)DeviceManager::lanRegister(lanInfo("10.0.0.5"));
                ++lookups;
            }
        }
    });
    reader->start();
    // The writes must overlap the look-ups: start them once the reader runs,
    // and go on until it has looked up a good number of times.
    QVERIFY(QTest::qWaitFor([&] { return lookups.load() > 0; }, 10000));
    const int before = lookups.load();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 300 || (lookups.load() - before < 300 && clock.elapsed() < 10000); ++i) {
        DeviceManager::bindDevice("A", lanInfo("10.0.0.5"));
        DeviceManager::changeDeviceName("A", "B");
        DeviceManager::bindDevice("C", lanInfo("10.0.0.6"));
        DeviceManager::unBindDevice("B");
        DeviceManager::unBindDevice("C");
    }
    stop = true;
    reader->wait();
    delete reader;
    QVERIFY(lookups.load() - before >= 300);
    QVERIFY(!DeviceManager::getInstance("B"));
}

QTEST_GUILESS_MAIN(RegistryTest)
#include "tst_registry.moc"
