#include "describedparameteraccess.h"

#include "commcontroller.h"
#include "wizardfixture.h"

#include <QtTest>

using ZELStudio::DescribedParameterAccess;
using ZELStudio::ParamEntry;
using ZELStudio::StructValueDesc;
using WizardTest::bytes;

namespace {

const QByteArray Probe = bytes({3, 0x00, 0x00, 0x00, 0x01});

StructValueDesc member(const QString& address, const QString& byteSize, const QString& value = QString())
{
    StructValueDesc desc;
    desc.identifier = QStringLiteral("member");
    desc.modbusAddress = address;
    desc.stringByteSize = byteSize;
    desc.decimalPoint = QStringLiteral("0");
    desc.defaultValue = value;
    return desc;
}

} // namespace

class TestDescribedParameterAccess : public QObject
{
    Q_OBJECT
private slots:
    void init() { DbgTest::goOnline(); }
    void cleanupTestCase() { ZELDebugger::CommController::sm_pInstance->clearAllThread(); }

    void requestShape_data();
    void requestShape();
    void unusableTextSendsNothing_data();
    void unusableTextSendsNothing();
    void descriptionBlock();
    void descriptionBlockProbesFirst();
    void splitAddress_data();
    void splitAddress();
    void networkLinkOnlyProbes_data();
    void networkLinkOnlyProbes();
    void unboundNameSendsNothing();
    void refusedWriteFails();
    void commandWordAndScriptedStatus();
};

void TestDescribedParameterAccess::requestShape_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("byteSize");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("hex address, one register") << "0x0502" << "2" << "" << false << bytes({3, 5, 2, 0, 1});
    QTest::newRow("hex address, two registers") << "0x0502" << "4" << "" << false << bytes({3, 5, 2, 0, 2});
    QTest::newRow("decimal address") << "1282" << "2" << "" << false << bytes({3, 5, 2, 0, 1});
    QTest::newRow("negative value") << "0x0502" << "2" << "-1" << true << bytes({6, 5, 2, 0xFF, 0xFF});
    QTest::newRow("hex value") << "0x0502" << "2" << "0x1F" << true << bytes({6, 5, 2, 0x00, 0x1F});
    QTest::newRow("largest value") << "0x0502" << "2" << "65535" << true << bytes({6, 5, 2, 0xFF, 0xFF});
}

void TestDescribedParameterAccess::requestShape()
{
    QFETCH(QString, address);
    QFETCH(QString, byteSize);
    QFETCH(QString, value);
    QFETCH(bool, write);
    QFETCH(QByteArray, request);

    WizardTest::Drive drive;
    QVERIFY(drive.start());
    DescribedParameterAccess access;
    access.setDeviceName(drive.name);
    DescribedParameterAccess::Frame reply;
    const StructValueDesc desc = member(address, byteSize, value);
    QVERIFY(write ? access.sendWriteCommand(desc, reply) : access.sendReadCommand(desc, reply));
    QCOMPARE(drive.requestData(), QList<QByteArray>({Probe, request}));
    for (const auto& sent : drive.model->requests())
        QCOMPARE(int(sent.unit), 1);
    if (!write)
        QCOMPARE(int(quint8(reply.data.at(0))), 2 * int(request.at(4)));
}

void TestDescribedParameterAccess::unusableTextSendsNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("byteSize");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("failure");

    // Cut to 16 bits, 70000 would go out as 11 70.
    QTest::newRow("value wider than a register")
        << "0x0502" << "2" << "70000" << true << int(DescribedParameterAccess::Failure::BadValue);
    QTest::newRow("value below a signed register")
        << "0x0502" << "2" << "-32769" << true << int(DescribedParameterAccess::Failure::BadValue);
    // Read as 0, a typo would write 0.
    QTest::newRow("value typo") << "0x0502" << "2" << "1O" << true << int(DescribedParameterAccess::Failure::BadValue);
    QTest::newRow("empty value") << "0x0502" << "2" << "" << true << int(DescribedParameterAccess::Failure::BadValue);
    // Read as 0, a typo would hit register 0000.
    QTest::newRow("address typo") << "0x05G2" << "2" << "1" << true << int(DescribedParameterAccess::Failure::BadAddress);
    QTest::newRow("read at address typo") << "x0502" << "2" << "" << false
                                          << int(DescribedParameterAccess::Failure::BadAddress);
    QTest::newRow("address beyond 16 bits") << "0x10502" << "2" << "" << false
                                            << int(DescribedParameterAccess::Failure::BadAddress);
    QTest::newRow("no byte size") << "0x0502" << "" << "" << false << int(DescribedParameterAccess::Failure::BadCount);
}

void TestDescribedParameterAccess::unusableTextSendsNothing()
{
    QFETCH(QString, address);
    QFETCH(QString, byteSize);
    QFETCH(QString, value);
    QFETCH(bool, write);
    QFETCH(int, failure);

    WizardTest::Drive drive;
    QVERIFY(drive.start());
    DescribedParameterAccess access;
    access.setDeviceName(drive.name);
    DescribedParameterAccess::Frame reply;
    reply.data = QByteArrayLiteral("untouched");
    const StructValueDesc desc = member(address, byteSize, value);
    QVERIFY(!(write ? access.sendWriteCommand(desc, reply) : access.sendReadCommand(desc, reply)));
    QCOMPARE(int(access.lastFailure()), failure);
    QCOMPARE(reply.data, QByteArrayLiteral("untouched"));
    QVERIFY(drive.model->requests().isEmpty());
}

void TestDescribedParameterAccess::descriptionBlock()
{
    WizardTest::Drive drive;
    QVERIFY(drive.start());
    DescribedParameterAccess access;
    access.setDeviceName(drive.name);
    QVERIFY(access.getDeviceLinkInfo());
    drive.model->clearRequests();

    ParamEntry entry;
    QVERIFY(access.readParamDesc(5, 2, entry));
    QCOMPARE(drive.requestData(), QList<QByteArray>({bytes({3, 0x05, 0x02, 0x00, 0x0F})}));
    // Attribute word 0288: two decimals, signed, read-only.
    QCOMPARE(entry.decimals, 2);
    QVERIFY(entry.isSigned);
    QCOMPARE(entry.readOnly, 1);
    QCOMPARE(entry.value, -1.0f);
    QCOMPARE(entry.minValue, -10.0f);
    QCOMPARE(entry.maxValue, 10.0f);
    QCOMPARE(entry.description, QStringLiteral("电机温度补偿"));
    QCOMPARE(entry.unit, QStringLiteral("%"));

    // Groups from 32 on lie 16 higher; this drive has none, so the read fails
    // and leaves the entry as it was.
    drive.model->clearRequests();
    QVERIFY(!access.readParamDesc(32, 1, entry));
    // The link may repeat a request the drive refused.
    const QList<QByteArray> sent = drive.requestData();
    QVERIFY(!sent.isEmpty());
    for (const QByteArray& request : sent)
        QCOMPARE(request, bytes({3, 0x30, 0x01, 0x00, 0x0F}));
    QCOMPARE(entry.value, -1.0f);
}

void TestDescribedParameterAccess::descriptionBlockProbesFirst()
{
    WizardTest::Drive drive;
    QVERIFY(drive.start());
    DescribedParameterAccess access;
    access.setDeviceName(drive.name);
    ParamEntry entry;
    // Without a probe the station would still be 0: a broadcast that never
    // answers.
    QVERIFY(access.readParamDesc(5, 2, entry));
    QCOMPARE(drive.requestData(), QList<QByteArray>({Probe, bytes({3, 0x05, 0x02, 0x00, 0x0F})}));
    for (const auto& sent : drive.model->requests())
        QCOMPARE(int(sent.unit), 1);
}

void TestDescribedParameterAccess::splitAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("index");
    QTest::newRow("group and index") << "0x1A0F" << true << 26 << 15;
    QTest::newRow("five characters") << "0x1A0" << false << -7 << -7;
    QTest::newRow("no prefix") << "1A0F00" << false << -7 << -7;
    QTest::newRow("not hexadecimal") << "0x1G0F" << false << -7 << -7;
}

void TestDescribedParameterAccess::splitAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, ok);
    QFETCH(int, group);
    QFETCH(int, index);
    int g = -7;
    int i = -7;
    QCOMPARE(DescribedParameterAccess::splitAddressForIndex(address, g, i), ok);
    QCOMPARE(g, group);
    QCOMPARE(i, index);
}

void TestDescribedParameterAccess::networkLinkOnlyProbes_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("probes");
    // The probe of the read and of the write; the description read
    // reuses the link settings.
    QTest::newRow("Modbus TCP") << int(TarselMonitor::DeviceBase::MODBUS_TCP) << 2;
    // A text-line link does not carry the Modbus probe to the drive at all.
    QTest::newRow("text command lines") << int(TarselMonitor::DeviceBase::MODBUS_ASCII) << 0;
}

void TestDescribedParameterAccess::networkLinkOnlyProbes()
{
    QFETCH(int, protocol);
    QFETCH(int, probes);
    WizardTest::Drive drive;
    QVERIFY(drive.start(false));
    DbgTest::bindLanDevice(drive.name, drive.sim.host(), drive.sim.startUdapTcp(), drive.sim.startLan(),
                           TarselMonitor::DeviceBase::PROTOCOLTYPE(protocol));
    DescribedParameterAccess access;
    access.setDeviceName(drive.name);
    DescribedParameterAccess::Frame reply;
    QVERIFY(!access.sendReadCommand(member(QStringLiteral("0x0502"), QStringLiteral("2")), reply));
    QVERIFY(!access.sendWriteCommand(member(QStringLiteral("0x0502"), QStringLiteral("2"), QStringLiteral("1")), reply));
    ParamEntry entry;
    QVERIFY(!access.readParamDesc(5, 2, entry));
    QList<QByteArray> expected;
    for (int i = 0; i < probes; ++i)
        expected << Probe;
    QCOMPARE(drive.requestData(), expected);
    QCOMPARE(drive.model->registerValue(0x0502), uint16_t(65436));
}

void TestDescribedParameterAccess::unboundNameSendsNothing()
{
    WizardTest::Drive drive;
    QVERIFY(drive.start());
    DescribedParameterAccess access;
    access.setDeviceName(QStringLiteral("no such drive"));
    DescribedParameterAccess::Frame reply;
    QVERIFY(!access.getDeviceLinkInfo());
    QVERIFY(!access.sendReadCommand(member(QStringLiteral("0x0502"), QStringLiteral("2")), reply));
    QVERIFY(!access.sendWriteCommand(member(QStringLiteral("0x0502"), QStringLiteral("2"), QStringLiteral("1")), reply));
    ParamEntry entry;
    QVERIFY(!access.readParamDesc(5, 2, entry));
    QCOMPARE(int(access.lastFailure()), int(DescribedParameterAccess::Failure::NoManager));
    QVERIFY(drive.model->requests().isEmpty());
}

void TestDescribedParameterAccess::refusedWriteFails()
{
    WizardTest::Drive drive;
    QVERIFY(drive.start());
    drive.model->setRefusedWrite(0x0502);
    DescribedParameterAccess access;
    access.setDeviceName(drive.name);
    DescribedParameterAccess::Frame reply;
    QVERIFY(!access.sendWriteCommand(member(QStringLiteral("0x0502"), QStringLiteral("2"), QStringLiteral("7")), reply));
    QCOMPARE(int(access.lastFailure()), int(DescribedParameterAccess::Failure::Request));
    QVERIFY(access.lastError() != TarselMonitor::DeviceBase::ERR_TIMEOUT);
    QCOMPARE(drive.model->registerValue(0x0502), uint16_t(65436));
    QVERIFY(access.sendReadCommand(member(QStringLiteral("0x0502"), QStringLiteral("2")), reply));
}

void TestDescribedParameterAccess::commandWordAndScriptedStatus()
{
    WizardTest::Drive drive;
    QVERIFY(drive.start());
    drive.model->setStatusScript({2, 1, 0});
    DescribedParameterAccess access;
    access.setDeviceName(drive.name);
    DescribedParameterAccess::Frame reply;
    QVERIFY(access.sendWriteCommand(member(QStringLiteral("0x2000"), QStringLiteral("2"), QStringLiteral("1")), reply));
    QCOMPARE(drive.model->registerValue(0x2000), uint16_t(1));
    QList<int> statuses;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(access.sendReadCommand(member(QStringLiteral("0x2100"), QStringLiteral("2")), reply));
        statuses << (quint8(reply.data.at(1)) << 8 | quint8(reply.data.at(2)));
    }
    QCOMPARE(statuses, QList<int>({2, 1, 0, 0}));
}

QTEST_MAIN(TestDescribedParameterAccess)
#include "tst_describedparameteraccess.moc"
