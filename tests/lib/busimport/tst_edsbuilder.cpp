// The EDS builder on the hand-written EDS file and on small dictionaries:
// identity, types, PDO and mapping parameters, process-data channels of
// valid PDOs, heartbeat members and axes.

#include "buildertesthelpers.h"
#include "edsfilebuildhardwareconfiguration.h"
#include "edsparser.h"

#include <QtTest>

using namespace ZELStudio;
using namespace BuilderTest;

namespace {

std::shared_ptr<DeviceDescription> readFixture()
{
    return std::shared_ptr<DeviceDescription>(EdsParser().parse(QStringLiteral(VELMORA_TEST_DATA_DIR "/velmora_drive.eds")));
}

const QByteArray kIdentity = "[FileInfo]\nFileName=t.eds\n[DeviceInfo]\nVendorNumber=2\nProductName=P\n"
                             "ProductNumber=26\nRevisionNumber=1\n";

std::shared_ptr<HardwareConfiguration> buildText(const QByteArray& text)
{
    std::shared_ptr<DeviceDescription> eds(EdsParser().parseContent(text));
    EDSFileBuildHardwareConfiguration builder(eds);
    if (!builder.buildHardwareConfiguration())
        return nullptr;
    return builder.getSlaveHardwareInfo().value(0);
}

} // namespace

class TestEdsBuilder : public QObject
{
    Q_OBJECT

private slots:
    void identityAndTexts()
    {
        const auto eds = readFixture();
        QVERIFY(eds);
        EDSFileBuildHardwareConfiguration builder(eds);
        QVERIFY(builder.buildHardwareConfiguration());
        QCOMPARE(builder.getSlaveHardwareInfo().size(), 1);
        QVERIFY(builder.getModuleHardwareInfo().isEmpty());
        const HardwareConfiguration& slave = *builder.getSlaveHardwareInfo()[0];

        QCOMPARE(slave.device.identification.type, QStringLiteral("50405"));
        QCOMPARE(slave.device.identification.id, QStringLiteral("2_1A_10000"));
        QCOMPARE(slave.device.identification.version, QStringLiteral("1.1.0.65536"));
        QCOMPARE(slave.device.info.name, QStringLiteral("DriveX"));
        QCOMPARE(slave.device.info.vendor, QStringLiteral("Velmora Test Vendor"));
        QCOMPARE(slave.device.info.description,
                 QStringLiteral("CANopen Slave imported from Slave EDS: velmora_drive.eds Device: DriveX"));
        QCOMPARE(slave.device.info.additionalFiles.files, std::vector<QString>{"velmora_drive.eds"});
        QCOMPARE(slave.device.info.image, IBuildHardwareConfiguration::slavePicture());

        const auto& chinese = slave.languageStrings.languages.at(0);
        const auto& english = slave.languageStrings.languages.at(1);
        QCOMPARE(chinese.at("RemoteSync"), QStringLiteral("远程-同步(Type 252)"));
        QCOMPARE(english.at("RemoteSync"), QStringLiteral("Remote-Sync(Type 252)"));
        QCOMPARE(english.at("ModelName"), QStringLiteral("DriveX"));
        QCOMPARE(chinese.at("DeviceDescription"), slave.device.info.description);

        QStringList connectors;
        for (const auto& c : slave.device.connectors)
            connectors << QStringLiteral("%1 %2 %3").arg(c->moduleType, c->connectorInterface, c->role);
        QCOMPARE(connectors, QStringList({"50404 Common.CANopen child", "50405 Common.CANopen.Slave parent",
                                          "51501 Common.CANopen.Axis parent", "51501 Common.CANopen.Axis parent"}));

        QCOMPARE(memberDefault(slave, "BasicConfigStruct", "MaxReceivePDOSetNum"), QStringLiteral("4"));
        QCOMPARE(memberDefault(slave, "SlaveStationConfigStruct", "VendorCode"), QStringLiteral("0x2"));
        QCOMPARE(memberDefault(slave, "SlaveStationConfigStruct", "ProductCode"), QStringLiteral("0x1A"));
        QCOMPARE(memberDefault(slave, "SlaveStationConfigStruct", "RevisionNumber"), QStringLiteral("0x10000"));
        QCOMPARE(memberDefault(slave, "SlaveStationConfigStruct", "SynchronousGeneratorCOBID"), QStringLiteral("128"));
        QCOMPARE(memberDefault(slave, "SlaveStationConfigStruct", "SynchronousGeneratorWindowLength"),
                 QStringLiteral("0"));
        QCOMPARE(memberDefault(slave, "SlaveStationConfigStruct", "EmergencyMessageCOBID"), QStringLiteral("128"));
        const QStringList station = memberNames(slave, "SlaveStationConfigStruct");
        QCOMPARE(station.size(), 27);
        QCOMPARE(station.last(), QStringLiteral("HeartbeatEnable1"));
        // The transmission types are the trigger types the PDO page lists.
        const auto triggers = extendTypeCast<EnumExtendType>(slave.typeNode.extendTypes.value("TriggerTypeOption"));
        QVERIFY(triggers);
        QVERIFY(!slave.typeNode.extendTypes.contains("TransmissionTypeOption"));
        const auto range = extendTypeCast<RangeExtendType>(slave.typeNode.extendTypes.value("StationNumberRange"));
        QCOMPARE(range->maxValue, QStringLiteral("62"));
        QVERIFY(structure(slave, "SDOSET"));
        QVERIFY(!structure(slave, "ModuleBaseInfoStruct"));
    }

    void pdoParameters()
    {
        const auto eds = readFixture();
        EDSFileBuildHardwareConfiguration builder(eds);
        QVERIFY(builder.buildHardwareConfiguration());
        const HardwareConfiguration& slave = *builder.getSlaveHardwareInfo()[0];
        const auto connectorOfSlave = connector(slave, "50405");
        const QStringList names = parameterNames(connectorOfSlave);
        QCOMPARE(names.mid(0, 4), QStringList({"SlaveStationConfigParameter", "RXPDOConfigParameter",
                                               "TXPDOConfigParameter", "SDOConfigParameter"}));
        QCOMPARE(parameter(connectorOfSlave, "SlaveStationConfigParameter")->addressOffset, QStringLiteral("0x7021"));
        QCOMPARE(parameter(connectorOfSlave, "SDOConfigParameter")->addressOffset, QStringLiteral("0x7024"));

        // 0x1400 and 0x1401 (both named Receive PDO); 0x1403 lies after a gap.
        const auto first = parameter(connectorOfSlave, "CANOPENRECEIVEPDOSETReceive PDO");
        const auto second = parameter(connectorOfSlave, "CANOPENRECEIVEPDOSETReceive PDO_1");
        QVERIFY(first);
        QVERIFY(second);
        QVERIFY(!names.contains("CANOPENRECEIVEPDOSETReceive PDO after a gap"));
        QCOMPARE(value(first, "CBOID"), QStringLiteral("512"));
        QCOMPARE(value(first, "TriggerType"), QStringLiteral("255"));
        QCOMPARE(value(first, "TransmissionType"), QStringLiteral("<no element>"));
        QCOMPARE(value(first, "PDOEnable"), QStringLiteral("1"));
        QCOMPARE(value(first, "SyncStartValue"), QStringLiteral("1"));
        QCOMPARE(value(second, "CBOID"), QStringLiteral("513"));
        QCOMPARE(value(second, "COBIDOffset"), QStringLiteral("513"));
        QCOMPARE(value(second, "PDOEnable"), QStringLiteral("0"));
        QCOMPARE(value(second, "InhibitTime"), QStringLiteral("100"));
        QCOMPARE(value(second, "EventTime"), QStringLiteral("50"));
        QCOMPARE(value(second, "MainIndex"), QStringLiteral("5121"));
        QCOMPARE(second->defaultValue.elements.size(), size_t(10));

        // The disabled PDO's mapping has no process-data channel.
        const auto velocity = parameter(connectorOfSlave, "CANOPENRECEIVEPDOMAPPINGSETTarget velocity");
        QCOMPARE(value(velocity, "PDOMainIndex"), QStringLiteral("5121"));
        QCOMPARE(value(velocity, "DataType"), QStringLiteral("5"));
        QVERIFY(!parameter(connectorOfSlave, "Target velocity"));
        const auto controlword = parameter(connectorOfSlave, "Controlword");
        QVERIFY(controlword);
        QCOMPARE(controlword->attributes.channel, QStringLiteral("output"));
        QCOMPARE(controlword->description, QStringLiteral("Receive PDO"));
        const auto mode = parameter(connectorOfSlave, "Modes of operation");
        QCOMPARE(mode->type, QStringLiteral("local:SINTType"));

        const auto statusMapping = parameter(connectorOfSlave, "CANOPENSENDPDOMAPPINGSETStatusword");
        QCOMPARE(value(statusMapping, "MainIndex"), QStringLiteral("24641"));
        QCOMPARE(value(statusMapping, "SubIndex"), QStringLiteral("0"));
        QCOMPARE(value(statusMapping, "DictLength"), QStringLiteral("16"));
        QCOMPARE(value(statusMapping, "PDOMainIndex"), QStringLiteral("6144"));
        QCOMPARE(value(statusMapping, "DataType"), QStringLiteral("2"));
        const auto statusword = parameter(connectorOfSlave, "Statusword");
        QCOMPARE(statusword->type, QStringLiteral("local:UINTType"));
        QCOMPARE(statusword->attributes.channel, QStringLiteral("input"));
        QCOMPARE(statusword->description, QStringLiteral("Send PDO"));
        QCOMPARE(statusword->defaultValue.value, QStringLiteral("0"));
        QCOMPARE(statusword->ioValueElements[0].elements.size(), size_t(16));
        QCOMPARE(statusword->ioValueElements[0].elements[15].identifier, QStringLiteral("Bit15"));

        const auto input = parameter(connectorOfSlave, "Input one");
        QCOMPARE(input->type, QStringLiteral("std:BOOL"));
        QCOMPARE(input->defaultValue.value, QStringLiteral("FALSE"));
        QVERIFY(input->ioValueElements[0].elements.empty());
        // A string object mapped with 32 bits takes the type of its length.
        QCOMPARE(value(parameter(connectorOfSlave, "CANOPENSENDPDOMAPPINGSETSerial text"), "DataType"),
                 QStringLiteral("5"));

        // Ids run on; a second build continues them.
        const int last = connectorOfSlave->hostParameterSet.parameters.back()->parameterId.toInt();
        QCOMPARE(last, int(connectorOfSlave->hostParameterSet.parameters.size()));
        QVERIFY(builder.buildHardwareConfiguration());
        QCOMPARE(builder.getSlaveHardwareInfo().size(), 1);
        QCOMPARE(connector(*builder.getSlaveHardwareInfo()[0], "50405")->hostParameterSet.parameters[0]->parameterId,
                 QString::number(last + 1));
    }

    void heartbeatEntries_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("members");
        QTest::newRow("none") << QByteArray() << 21;
        QTest::newRow("two") << QByteArray("[1016]\nObjectType=8\n[1016sub0]\nDataType=5\nDefaultValue=2\n") << 27;
        QTest::newRow("clamped") << QByteArray("[1016]\nObjectType=8\n[1016sub0]\nDataType=7\nDefaultValue=100000\n")
                                 << 21 + 3 * 255;
    }
    void heartbeatEntries()
    {
        QFETCH(QByteArray, object);
        QFETCH(int, members);
        const auto slave = buildText(kIdentity + object);
        QVERIFY(slave);
        QCOMPARE(memberNames(*slave, "SlaveStationConfigStruct").size(), members);
        QCOMPARE(slave->device.identification.id, QStringLiteral("2_1A_1"));
    }

    void axesFromTheDictionary_data()
    {
        QTest::addColumn<QByteArray>("objects");
        QTest::addColumn<int>("axes");
        QTest::newRow("none") << QByteArray("[1000]\nDataType=7\n") << 0;
        QTest::newRow("one") << QByteArray("[6040]\nDataType=6\n[6041]\nDataType=6\n") << 1;
        QTest::newRow("status only, second axis") << QByteArray("[6041]\nDataType=6\n[6841]\nDataType=6\n") << 2;
    }
    void axesFromTheDictionary()
    {
        QFETCH(QByteArray, objects);
        QFETCH(int, axes);
        const auto slave = buildText(kIdentity + objects);
        QVERIFY(slave);
        int count = 0;
        while (connector(*slave, "51501", count))
            ++count;
        QCOMPARE(count, axes);
    }

    void refusesFilesWithoutIdentity_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no vendor number") << QByteArray("[DeviceInfo]\nProductName=P\nProductNumber=1\nRevisionNumber=1\n");
        QTest::newRow("no product name") << QByteArray("[DeviceInfo]\nVendorNumber=1\nProductNumber=1\nRevisionNumber=1\n");
        QTest::newRow("no product number") << QByteArray("[DeviceInfo]\nVendorNumber=1\nProductName=P\nRevisionNumber=1\n");
        QTest::newRow("no revision") << QByteArray("[DeviceInfo]\nVendorNumber=1\nProductName=P\nProductNumber=1\n");
    }
    void refusesFilesWithoutIdentity()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!buildText(text));
        EDSFileBuildHardwareConfiguration none(nullptr);
        QVERIFY(!none.buildHardwareConfiguration());
    }

    void objectReaders()
    {
        std::shared_ptr<DeviceDescription> eds(EdsParser().parseContent(
            kIdentity + "[1800]\nObjectType=9\n[1800sub1]\nDataType=7\nDefaultValue=0x40000181\n"
                        "[1800sub6]\nDataType=5\nDefaultValue=3\n[1801]\nObjectType=9\n"));
        EDSFileBuildHardwareConfiguration builder(eds);
        QCOMPARE(builder.getCOBID(0x1800), quint16(0x181));
        QVERIFY(builder.pdoIsEnbale(0x1800));
        QVERIFY(!builder.pdoIsEnbale(0x1801)); // no COB-ID
        QVERIFY(!builder.pdoIsEnbale(0x1900)); // no object
        QCOMPARE(builder.getSyncStartValue(0x1800), quint8(3));
        QCOMPARE(builder.getTransmissionType(0x1800), quint8(0));
        QCOMPARE(builder.getObjValue(0x1900, 1), QVariant(0));
        QCOMPARE(EDSFileBuildHardwareConfiguration::getDataTypeString(0x1B), QStringLiteral("ULINT"));
        QCOMPARE(EDSFileBuildHardwareConfiguration::getDataTypeString(0x09), QString());
    }
};

QTEST_GUILESS_MAIN(TestEdsBuilder)
#include "tst_edsbuilder.moc"
