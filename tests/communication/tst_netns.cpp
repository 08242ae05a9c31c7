// netvia32 on an Ethernet segment that counts as linked: the test runs
// itself inside a network namespace of its own with a veth pair
// (10.77.0.1/24 and 10.77.0.2/24), so retries and the stale-reply handling
// that depend on a local segment can be exercised. Without the rights to
// create a namespace the tests are skipped.

#include "devicemanager.h"
#include "devicesimulator.h"
#include "simsupport.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QProcess>
#include <QtTest>

#include <cstdlib>
#include <unistd.h>

using namespace TarselMonitor;
using namespace TestSupport;
using DeviceSim::DeviceSimulator;
using DeviceSim::Fault;
using DeviceSim::Transport;

namespace {

const char* kInsideFlag = "NETVIA32_TEST_IN_NETNS";
const char* kDevice = "10.77.0.2";

bool namespaceReady()
{
    return qgetenv(kInsideFlag) == "ready";
}

// Inside the fresh namespace: bring up loopback and the veth pair.
bool setUpSegment()
{
    const QList<QStringList> steps = {
        {"link", "set", "lo", "up"},
        {"link", "add", "nvt0", "type", "veth", "peer", "name", "nvt1"},
        {"addr", "add", "10.77.0.1/24", "dev", "nvt0"},
        {"addr", "add", "10.77.0.2/24", "dev", "nvt1"},
        {"link", "set", "nvt0", "up"},
        {"link", "set", "nvt1", "up"},
    };
    for (const QStringList& step : steps) {
        if (QProcess::execute(QStringLiteral("ip"), step) != 0)
            return false;
    }
    // Wait until the pair reports carrier.
    return QTest::qWaitFor([] {
        const QNetworkInterface iface = QNetworkInterface::interfaceFromName(QStringLiteral("nvt0"));
        return iface.isValid() && (iface.flags() & QNetworkInterface::IsRunning);
    }, 2000);
}

} // namespace

class NetnsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void segmentIsLinked();
    void staleSequence();
    void wrongSequenceOnceIsRetried();
    void silentDeviceIsRetried();
    void absentModbusUnitTimesOut();
    void unansweredConnect();
    void droppedConnectionMidTransfer();
    void closedConnectionRefusesOnce_data();
    void closedConnectionRefusesOnce();
    void silentDeviceOnAnOpenConnectionIsRetried_data();
    void silentDeviceOnAnOpenConnectionIsRetried();

private:
    DeviceManager::Ptr bind(const char* host = kDevice);

    std::unique_ptr<DeviceSimulator> sim;
    quint16 udapPort = 0;
    quint16 lanPort = 0;
};

void NetnsTest::initTestCase()
{
    if (!namespaceReady())
        QSKIP("no network namespace could be created here");
    DeviceBase::registerMetaTypes();
}

void NetnsTest::init()
{
    sim = std::make_unique<DeviceSimulator>(QString::fromLatin1(kDevice));
    udapPort = sim->startUdapTcp();
    lanPort = sim->startLan();
    QVERIFY(udapPort && lanPort);
    answerWithEcho(sim->device(), QByteArray());
}

void NetnsTest::cleanup()
{
    DeviceManager::unBindDevice("drive");
    sim.reset();
}

DeviceManager::Ptr NetnsTest::bind(const char* host)
{
    return bindAs("drive", lanLinkInfo(host, udapPort, lanPort));
}

void NetnsTest::segmentIsLinked()
{
    auto m = bind();
    QVERIFY(m->isLinked(m->getDeviceInfo()));
    DeviceBase::DeviceBaseInfo elsewhere = m->getDeviceInfo();
    elsewhere.ipAddress = "10.78.0.2";
    QVERIFY(!m->isLinked(elsewhere));
}

void NetnsTest::staleSequence()
{
    auto m = bind();
    sim->device().injectFault(Fault::WrongSequence, -1);
    auto request = udapRequest(0x41, "\x01");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 15);
    QCOMPARE(sim->device().requestCount(Transport::UdapTcp), m->sendRetryCount());
    // A retry sends the same sequence number again.
    QCOMPARE(int(sim->device().lastUdapAddress()), int(request.udapAddress));
    sim->device().clearFaults();
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
}

void NetnsTest::wrongSequenceOnceIsRetried()
{
    auto m = bind();
    sim->device().injectFault(Fault::WrongSequence, 1);
    auto request = udapRequest(0x41, "\x02");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    QCOMPARE(sim->device().requestCount(Transport::UdapTcp), 2);
}

void NetnsTest::silentDeviceIsRetried()
{
    auto m = bind();
    sim->device().injectFault(Fault::Silence, -1);
    auto request = udapRequest(0x41, "\x01");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 3);
    QCOMPARE(sim->device().requestCount(Transport::UdapTcp), 2);
    QVERIFY(DeviceManager::setSendCommandMaxRetryCount("drive", 3));
    QCOMPARE(m->commandWriteAndRead(request, reply), 3);
    QCOMPARE(sim->device().requestCount(Transport::UdapTcp), 5);
}

// A Modbus TCP request to a unit the device does not have gets no answer:
// the library's time-out, after its retries.
void NetnsTest::absentModbusUnitTimesOut()
{
    auto m = bind();
    auto request = modbusRequest(3, QByteArray::fromHex("00100001"), 7);
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), int(DeviceBase::ERR_TIMEOUT));
    QCOMPARE(sim->device().requestCount(Transport::ModbusTcp), m->sendRetryCount());
    auto present = modbusRequest(3, QByteArray::fromHex("00100001"), 1);
    QCOMPARE(m->commandWriteAndRead(present, reply), int(DeviceBase::ERR_OK));
}

void NetnsTest::unansweredConnect()
{
    // An address of the segment where nobody answers: each connect gives up
    // after 500 ms.
    auto m = bind("10.77.0.99");
    auto request = modbusRequest(3, QByteArray::fromHex("00000001"));
    DeviceBase::CommandBaseFrame reply;
    QElapsedTimer t;
    t.start();
    QCOMPARE(m->commandWriteAndRead(request, reply), 1);
    QVERIFY2(t.elapsed() >= 900 && t.elapsed() < 2500, qPrintable(QString::number(t.elapsed())));
}

void NetnsTest::droppedConnectionMidTransfer()
{
    auto m = bind();
    sim->device().injectFault(Fault::DropConnection, 1, 2);   // after the start and one block
    auto request = downloadRequest(pattern(4000));
    DeviceBase::CommandBaseFrame reply;
    const int code = m->commandWriteAndRead(request, reply);
    QVERIFY2(code != 0, qPrintable(QString::number(code)));
    QVERIFY(!sim->device().lastDownload().finished);
    // The next transfer connects again and completes.
    auto again = downloadRequest(pattern(4000));
    QCOMPARE(m->commandWriteAndRead(again, reply), 0);
    QCOMPARE(sim->device().lastDownload().data, pattern(4000));
}

void NetnsTest::closedConnectionRefusesOnce_data()
{
    QTest::addColumn<bool>("modbus");
    QTest::addColumn<bool>("whileIdle");
    QTest::newRow("UDAP over TCP, closed while idle") << false << true;
    QTest::newRow("UDAP over TCP, closed instead of a reply") << false << false;
    QTest::newRow("Modbus TCP, closed while idle") << true << true;
    QTest::newRow("Modbus TCP, closed instead of a reply") << true << false;
}

// The device closed the connection, while idle or on a fresh connection
// instead of replying: the request that meets it fails once, with the
// connection error, and is not delivered over a new connection behind the
// caller's back; the request after it connects again.
void NetnsTest::closedConnectionRefusesOnce()
{
    QFETCH(bool, modbus);
    QFETCH(bool, whileIdle);
    auto m = bind();
    QVERIFY(DeviceManager::setSendCommandMaxRetryCount("drive", 3));
    const Transport transport = modbus ? Transport::ModbusTcp : Transport::UdapTcp;
    auto make = [modbus] {
        return modbus ? modbusRequest(3, QByteArray::fromHex("00000001")) : udapRequest(0x41, "\x01");
    };
    DeviceBase::CommandBaseFrame reply;
    if (whileIdle) {
        auto first = make();
        QCOMPARE(m->commandWriteAndRead(first, reply), 0);
        QCOMPARE(sim->device().requestCount(transport), 1);
        QCOMPARE(sim->tcpConnections(), 1);
        sim->dropConnections();
        QTRY_COMPARE_WITH_TIMEOUT(sim->tcpConnections(), 0, 5000);
    } else {
        sim->device().injectFault(Fault::DropConnection, 1);
    }
    auto refused = make();
    const int code = m->commandWriteAndRead(refused, reply);
    QCOMPARE(sim->device().requestCount(transport), 1);
    QCOMPARE(code, int(DeviceBase::ERR_NOT_CONNECTED));
    QCOMPARE(sim->tcpConnections(), 0);

    auto next = make();
    QCOMPARE(m->commandWriteAndRead(next, reply), 0);
    QCOMPARE(sim->device().requestCount(transport), 2);
}

void NetnsTest::silentDeviceOnAnOpenConnectionIsRetried_data()
{
    QTest::addColumn<bool>("modbus");
    QTest::newRow("UDAP over TCP") << false;
    QTest::newRow("Modbus TCP") << true;
}

// A device that stays silent on a connection that served a request before
// is asked again: the link closed after the timeout on purpose, nothing
// closed under the request.
void NetnsTest::silentDeviceOnAnOpenConnectionIsRetried()
{
    QFETCH(bool, modbus);
    auto m = bind();
    const Transport transport = modbus ? Transport::ModbusTcp : Transport::UdapTcp;
    auto request = modbus ? modbusRequest(3, QByteArray::fromHex("00000001")) : udapRequest(0x41, "\x01");
    DeviceBase::CommandBaseFrame reply;
    QCOMPARE(m->commandWriteAndRead(request, reply), 0);
    sim->device().injectFault(Fault::Silence, -1);
    QCOMPARE(m->commandWriteAndRead(request, reply), int(DeviceBase::ERR_TIMEOUT));
    QCOMPARE(sim->device().requestCount(transport), 1 + m->sendRetryCount());
}

int main(int argc, char** argv)
{
    const QByteArray state = qgetenv(kInsideFlag);
    if (state.isEmpty()) {
        // Run again inside a network namespace of our own (as root directly,
        // otherwise inside a user namespace), if this system allows it.
        const char* mode = ::geteuid() == 0 ? "-n" : "-rn";
        const QString probe = QStringLiteral("unshare %1 true >/dev/null 2>&1").arg(QLatin1String(mode));
        if (std::system(probe.toLocal8Bit().constData()) == 0) {
            ::setenv(kInsideFlag, "entered", 1);
            std::vector<char*> args{const_cast<char*>("unshare"), const_cast<char*>(mode),
                                    const_cast<char*>("--")};
            for (int i = 0; i < argc; ++i)
                args.push_back(argv[i]);
            args.push_back(nullptr);
            ::execvp("unshare", args.data());
        }
        ::setenv(kInsideFlag, "unavailable", 1);
    } else if (state == "entered") {
        QCoreApplication setup(argc, argv);
        ::setenv(kInsideFlag, setUpSegment() ? "ready" : "unavailable", 1);
    }
    QCoreApplication app(argc, argv);
    NetnsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_netns.moc"
