// The description builder base (number texts, look-ups, shared types) and
// the ESI builder: identity, connectors, structures and parameters of the
// slaves and modules of the hand-written ESI file and of small records.

#include "buildertesthelpers.h"
#include "ectfilebuildhardwareconfiguration.h"
#include "ethercatxmlparser.h"

#include <QImage>
#include <QtTest>

using namespace ZELStudio;
using namespace BuilderTest;

namespace {

// Opens the protected type builders of the base for direct tests.
class BaseProbe : public ECTFileBuildHardwareConfiguration
{
public:
    BaseProbe()
        : ECTFileBuildHardwareConfiguration(nullptr)
    {
        m_hardwareConfiguration = std::make_shared<HardwareConfiguration>();
    }
    using IBuildHardwareConfiguration::buildBitfieldExtendType;
    using IBuildHardwareConfiguration::buildEnumExtendTypeForDataType;
    std::shared_ptr<HardwareConfiguration> current() const { return m_hardwareConfiguration; }
    int options() const { return m_dataTypeOptions.size(); }
};

std::shared_ptr<ESIParser::EtherCATInfo> readFixture()
{
    ESIParser::EtherCatXmlParser parser;
    auto info = std::make_shared<ESIParser::EtherCATInfo>();
    if (!parser.open(QStringLiteral(ESI_FIXTURE_DIR "/velmora_drives.xml")) || !parser.parse(info))
        return nullptr;
    info->fileName = QStringLiteral("velmora_drives.xml");
    return info;
}

std::shared_ptr<ESIParser::EtherCATInfo> oneDevice(const ESIParser::Device& device, const QString& vendor = "#x2")
{
    auto info = std::make_shared<ESIParser::EtherCATInfo>();
    info->vendor.id = vendor;
    info->fileName = QStringLiteral("made.xml");
    info->descriptions.devices.append(device);
    return info;
}

std::shared_ptr<HardwareConfiguration> buildOne(const std::shared_ptr<ESIParser::EtherCATInfo>& info)
{
    ECTFileBuildHardwareConfiguration builder(info);
    if (!builder.buildHardwareConfiguration())
        return nullptr;
    return builder.getSlaveHardwareInfo().value(0);
}

ESIParser::DeviceMailboxCoEInitCmd initCmd(const QString& index, const QString& data, const QString& comment = "command")
{
    ESIParser::DeviceMailboxCoEInitCmd command;
    command.index = index;
    command.subIndex = QStringLiteral("0");
    command.data = data;
    command.comment = comment;
    return command;
}

} // namespace

class TestEsiBuilder : public QObject
{
    Q_OBJECT

private slots:
    // ---- base ----
    void stringToHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << "" << "0x0";
        QTest::newRow("#x1F") << "#x1F" << "0x1F";
        QTest::newRow("#X1f") << "#X1f" << "0x1f";
        QTest::newRow("0X1F") << "0X1F" << "0X1F";
        QTest::newRow("255") << "255" << "0xff";
        QTest::newRow("4660") << "4660" << "0x1234";
        QTest::newRow("-1") << "-1" << "0x-1";
        QTest::newRow("abc") << "abc" << "0x0";
        QTest::newRow("above int") << "4294967295" << "0x0";
    }
    void stringToHex()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(IBuildHardwareConfiguration::stringToHex(text, 8), hex);
        QCOMPARE(IBuildHardwareConfiguration::stringToHex(text, 2), hex);
    }

    void stringToDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("#x10") << "#x10" << qint64(16);
        QTest::newRow("#X10") << "#X10" << qint64(16);
        QTest::newRow("0X10") << "0X10" << qint64(16);
        QTest::newRow("10") << "10" << qint64(10);
        QTest::newRow("0x") << "0x" << qint64(0);
        QTest::newRow("12abc") << "12abc" << qint64(0);
        QTest::newRow("beyond 32 bits") << "4294967296" << qint64(4294967296LL);
    }
    void stringToDecimal()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(IBuildHardwareConfiguration::stringToDecimal(text), number);
    }

    void lookups()
    {
        BaseProbe probe;
        QCOMPARE(probe.getDataTypeBindValue("real"), QStringLiteral("-1")); // before the table exists
        QCOMPARE(probe.getDataTypeByBindValue("5"), QString());
        probe.buildEnumExtendTypeForDataType();
        probe.buildEnumExtendTypeForDataType();
        QCOMPARE(probe.options(), 16);
        QCOMPARE(probe.current()->typeNode.extendTypes.size(), 1);
        QCOMPARE(probe.getDataTypeBindValue("real"), QStringLiteral("14"));
        QCOMPARE(probe.getDataTypeBindValue("uint"), QStringLiteral("2"));
        QCOMPARE(probe.getDataTypeByBindValue("5"), QStringLiteral("DINT"));
        QCOMPARE(probe.getDataTypeByBindValue("16"), QString());
        QVERIFY(!probe.getBaseExtendType("local:DataTypeOption"));
        const auto options = extendTypeCast<EnumExtendType>(probe.getBaseExtendType("DataTypeOption"));
        QVERIFY(options);
        QCOMPARE(options->baseType, QStringLiteral("std:BYTE"));
        QCOMPARE(options->enumValues.size(), 16);
        QCOMPARE(options->enumValues[15]->identifier, QStringLiteral("DataTypeLREAL"));
        QCOMPARE(options->enumValues[15]->visibleName, QStringLiteral("LREAL"));

        QCOMPARE(IBuildHardwareConfiguration::getDefaultDataTypeBybitLen(16), QStringLiteral("INT"));
        QCOMPARE(IBuildHardwareConfiguration::getDefaultDataTypeBybitLen(24), QString());

        auto parameter = std::make_shared<Parameter>();
        parameter->valueElements.emplace_back("MainIndex", "MainIndex", "1");
        parameter->valueElements.emplace_back("mainindex", "mainindex", "2");
        QCOMPARE(IBuildHardwareConfiguration::getIdentifierValue(parameter, "MAININDEX"), QStringLiteral("1"));
        QVERIFY(IBuildHardwareConfiguration::getIdentifierValue(parameter, "Other").isNull());
        QVERIFY(IBuildHardwareConfiguration::getIdentifierValue(nullptr, "MainIndex").isNull());
    }

    void bitFields()
    {
        BaseProbe probe;
        probe.buildBitfieldExtendType("UINTType", "std:UINT");
        probe.buildBitfieldExtendType("NoneType", "UINT"); // no "std:" prefix: no bits
        const auto uintType = extendTypeCast<BitfieldExtendType>(probe.getBaseExtendType("UINTType"));
        QVERIFY(uintType);
        QCOMPARE(uintType->kind, qint32(BitfieldKind));
        QCOMPARE(uintType->bitfieldValues.size(), 16);
        QCOMPARE(uintType->bitfieldValues[15]->identifier, QStringLiteral("Bit15"));
        QCOMPARE(uintType->bitfieldValues[0]->type, QStringLiteral("std:BOOL"));
        QCOMPARE(uintType->bitfieldValues[0]->defaultValue, QStringLiteral("FALSE"));
        QCOMPARE(extendTypeCast<BitfieldExtendType>(probe.getBaseExtendType("NoneType"))->bitfieldValues.size(), 0);
    }

    void slavePictureIsAPng()
    {
        const QImage picture = QImage::fromData(QByteArray::fromBase64(IBuildHardwareConfiguration::slavePicture().toLatin1()), "PNG");
        QCOMPARE(picture.size(), QSize(50, 100));
    }

    // ---- ESI builder on the fixture ----
    void buildsTheFixture()
    {
        const auto info = readFixture();
        QVERIFY(info);
        ECTFileBuildHardwareConfiguration builder(info);
        QVERIFY(builder.buildHardwareConfiguration());
        const auto slaves = builder.getSlaveHardwareInfo();
        const auto modules = builder.getModuleHardwareInfo();
        QCOMPARE(slaves.size(), 2);
        QCOMPARE(modules.size(), 1);

        const HardwareConfiguration& servo = *slaves[0];
        QCOMPARE(servo.device.identification.type, QStringLiteral("50302"));
        QCOMPARE(servo.device.identification.id, QStringLiteral("00000002_10CC3052_00120000"));
        QCOMPARE(servo.device.identification.version, QStringLiteral("1.1.0.1179648"));
        QCOMPARE(servo.device.info.name, QStringLiteral("VM-Servo2"));
        QCOMPARE(servo.device.info.vendor, QStringLiteral("Velmora Test Vendor"));
        QCOMPARE(servo.device.info.description,
                 QStringLiteral("EtherCAT Slave imported from Slave XML: velmora_drives.xml Device: VM-Servo2"));
        QCOMPARE(servo.device.info.additionalFiles.files, std::vector<QString>{"velmora_drives.xml"});
        QCOMPARE(servo.device.info.image, IBuildHardwareConfiguration::slavePicture());
        for (int language : {0, 1}) {
            const auto& strings = servo.languageStrings.languages.at(language);
            QCOMPARE(strings.at("ModelName"), QStringLiteral("VM-Servo2"));
            QCOMPARE(strings.at("VendorName"), QStringLiteral("Velmora Test Vendor"));
            QCOMPARE(strings.at("DeviceDescription"), servo.device.info.description);
        }

        // master, slave, two axes (channel count 2), one coupler per module interface
        QStringList connectors;
        for (const auto& c : servo.device.connectors)
            connectors << QStringLiteral("%1 %2 %3").arg(c->moduleType, c->connectorInterface, c->role);
        QCOMPARE(connectors, QStringList({"50301 Common.Ethercat child", "50302 Common.Ethercat.Slave parent",
                                          "51501 Common.Ethercat.DSP402 parent", "51501 Common.Ethercat.DSP402 parent",
                                          "51801 Ethercat_00000002_Module_AI parent"}));

        const HardwareConfiguration& coupler = *slaves[1];
        QCOMPARE(coupler.device.identification.id, QStringLiteral("00000002_00001000_00000001"));
        QCOMPARE(coupler.device.identification.version, QStringLiteral("1.1.0.1"));
        QVERIFY(!connector(coupler, "51501")); // profile 5001: no axes

        const HardwareConfiguration& module = *modules[0];
        QCOMPARE(module.device.identification.type, QStringLiteral("51802"));
        QCOMPARE(module.device.identification.id, QStringLiteral("00000002_00001234_0"));
        QCOMPARE(module.device.identification.version, QStringLiteral("1.1.0.0"));
        QCOMPARE(module.device.info.description,
                 QStringLiteral("EtherCAT Module imported from Slave XML: velmora_drives.xml Device: VM-AI4"));
        QCOMPARE(module.device.connectors.size(), size_t(2));
        QCOMPARE(module.device.connectors[0]->connectorInterface, QStringLiteral("Ethercat_00000002_Module_AI"));
        QCOMPARE(module.device.connectors[0]->role, QStringLiteral("child"));
        QCOMPARE(module.device.connectors[1]->connectorInterface, QStringLiteral("Ethercat_Module"));
        const auto moduleConnector = connector(module, "51802");
        QCOMPARE(parameterNames(moduleConnector).first(), QStringLiteral("ModuleConfigParameter"));
        QCOMPARE(value(parameter(moduleConnector, "ModuleConfigParameter"), "ModuleIdent"), QStringLiteral("4660"));
        QVERIFY(parameter(moduleConnector, "SDOSETRange"));
        QVERIFY(!structure(module, "SlaveStationConfigStruct"));
        QCOMPARE(memberNames(module, "BasicConfigStruct"),
                 QStringList({"ProfileNo", "SlotNum", "ModuleType", "Describe", "ModuleIdent", "ModuleClass"}));

        // Parameter ids run on through the whole file.
        const auto lastOfServo = connector(servo, "50302")->hostParameterSet.parameters.back()->parameterId.toInt();
        const auto firstOfCoupler = connector(coupler, "50302")->hostParameterSet.parameters.front()->parameterId.toInt();
        QCOMPARE(firstOfCoupler, lastOfServo + 1);
    }

    void slaveParameters()
    {
        const auto info = readFixture();
        QVERIFY(info);
        const auto servo = buildOne(info);
        QVERIFY(servo);
        const auto slave = connector(*servo, "50302");
        const QStringList names = parameterNames(slave);
        QCOMPARE(names.mid(0, 4), QStringList({"SlaveStationConfigParameter", "RXPDOConfigParameter",
                                               "TXPDOConfigParameter", "SDOConfigParameter"}));
        QCOMPARE(names.last(), QStringLiteral("OnlineMonitorConfigParameter"));
        QCOMPARE(slave->hostParameterSet.parameters[0]->parameterId, QStringLiteral("1"));
        QCOMPARE(slave->hostParameterSet.parameters[0]->addressOffset, QStringLiteral("0x7001"));
        QCOMPARE(parameter(slave, "SDOConfigParameter")->addressOffset, QStringLiteral("0x7004"));
        QVERIFY(parameter(slave, "RXPDOConfigParameter")->valueElements.empty());

        const auto station = parameter(slave, "SlaveStationConfigParameter");
        QCOMPARE(value(station, "VendorCode"), QStringLiteral("0x00000002"));
        QCOMPARE(value(station, "ProductCode"), QStringLiteral("0x10CC3052"));
        QCOMPARE(value(station, "SynchronousMode"), QStringLiteral("0"));
        QCOMPARE(value(station, "SynchronousModeName"), QStringLiteral("DC-Synchron"));
        QCOMPARE(value(station, "AssignActivate"), QStringLiteral("768"));
        QVERIFY(station->defaultValue.elements.empty());
        QCOMPARE(station->valueElements.size(), size_t(27));

        // Two RX PDOs named Outputs, then a TX PDO named OUTPUTS: one name set.
        QVERIFY(names.contains("RXPDOSETOutputs"));
        QVERIFY(names.contains("RXPDOSETOutputs_1"));
        QVERIFY(names.contains("TXPDOSETOUTPUTS_2"));
        const auto outputs = parameter(slave, "RXPDOSETOutputs");
        QCOMPARE(value(outputs, "MainIndex"), QStringLiteral("5632"));
        QCOMPARE(value(outputs, "Fixed"), QStringLiteral("1"));
        QCOMPARE(value(outputs, "Mandatory"), QStringLiteral("1"));
        QCOMPARE(value(outputs, "Sm"), QStringLiteral("2"));
        QCOMPARE(value(outputs, "CBOID"), QStringLiteral("0"));
        QCOMPARE(outputs->defaultValue.elements.size(), size_t(8));
        QCOMPARE(value(parameter(slave, "RXPDOSETOutputs_1"), "Fixed"), QStringLiteral("0"));

        // A gap entry: a placeholder mapping and one BOOL output per bit.
        const auto gap = parameter(slave, "RXPDOMAPPINGSET----PlaceholderDictionary----");
        QVERIFY(gap);
        QCOMPARE(value(gap, "MainIndex"), QStringLiteral("0"));
        QCOMPARE(value(gap, "DictLength"), QStringLiteral("8"));
        QCOMPARE(value(gap, "DataType"), QStringLiteral("-1"));
        for (int bit = 0; bit < 8; ++bit) {
            const auto channel = parameter(slave, QStringLiteral("----PlaceholderDictionary----%1").arg(bit));
            QVERIFY(channel);
            QCOMPARE(channel->type, QStringLiteral("std:BOOL"));
            QCOMPARE(channel->attributes.channel, QStringLiteral("output"));
            QCOMPARE(channel->description, QStringLiteral("Receive PDO"));
        }
        QVERIFY(!parameter(slave, "----PlaceholderDictionary----8"));

        const auto controlword = parameter(slave, "RXPDOMAPPINGSETControlword");
        QCOMPARE(value(controlword, "MainIndex"), QStringLiteral("24640"));
        QCOMPARE(value(controlword, "PDOMainIndex"), QStringLiteral("5632"));
        QCOMPARE(value(controlword, "DataType"), QStringLiteral("2"));

        // A UINT and a BOOL entry on sync manager 3: inputs.
        const auto statusword = parameter(slave, "Statusword");
        QVERIFY(statusword);
        QCOMPARE(statusword->type, QStringLiteral("local:UINTType"));
        QCOMPARE(statusword->attributes.channel, QStringLiteral("input"));
        QCOMPARE(statusword->description, QStringLiteral("Send PDO"));
        QCOMPARE(statusword->defaultValue.value, QStringLiteral("0"));
        QCOMPARE(statusword->ioValueElements.size(), size_t(1));
        const ParameterIoValueElement& io = statusword->ioValueElements[0];
        QCOMPARE(io.dataType, QStringLiteral("std:UINT"));
        QCOMPARE(io.elements.size(), size_t(16));
        QCOMPARE(io.elements[0].identifier, QStringLiteral("Bit0"));
        QCOMPARE(io.elements[15].identifier, QStringLiteral("Bit15"));
        QCOMPARE(io.elements[15].dataType, QStringLiteral("std:BOOL"));
        QCOMPARE(io.elements[15].value, QStringLiteral("FALSE"));
        const auto bit = parameter(slave, "Input bit");
        QCOMPARE(bit->type, QStringLiteral("std:BOOL"));
        QCOMPARE(bit->defaultValue.value, QStringLiteral("FALSE"));
        QVERIFY(bit->ioValueElements[0].elements.empty());
        QVERIFY(!parameter(slave, "TXPDOMAPPINGSETStatusword without type"));

        // Sync manager 4: mappings without process data; an unknown data
        // type falls back to the type of its bit length.
        const auto diagnosis = parameter(slave, "TXPDOMAPPINGSETDiagnosis word");
        QVERIFY(diagnosis);
        QCOMPARE(value(diagnosis, "DataType"), QStringLiteral("1"));
        QVERIFY(!parameter(slave, "Diagnosis word"));
    }

    // A terminal whose only sync manager (0) carries its inputs: its PDOs
    // keep sync manager 0, assigned and declared, and are process data; a
    // PDO that declares none stays unassigned without process data.
    void singleSyncManagerTerminal()
    {
        ESIParser::EtherCatXmlParser parser;
        auto info = std::make_shared<ESIParser::EtherCATInfo>();
        QVERIFY(parser.open(QStringLiteral(ESI_FIXTURE_DIR "/single_sm_terminal.xml")));
        QVERIFY(parser.parse(info));
        info->fileName = QStringLiteral("single_sm_terminal.xml");
        const auto terminal = buildOne(info);
        QVERIFY(terminal);
        const auto slave = connector(*terminal, "50302");
        for (const char* name : {"TXPDOSETChannel 1", "TXPDOSETChannel 2"}) {
            const auto channel = parameter(slave, name);
            QVERIFY2(channel, name);
            QCOMPARE(value(channel, "Sm"), QStringLiteral("0"));
            QCOMPARE(value(channel, "DeclaredSm"), QStringLiteral("0"));
        }
        for (const char* name : {"Input 1", "Input 2"}) {
            const auto input = parameter(slave, name);
            QVERIFY2(input, name);
            QCOMPARE(input->attributes.channel, QStringLiteral("input"));
        }
        const auto counter = parameter(slave, "TXPDOSETCounter");
        QVERIFY(counter);
        QCOMPARE(value(counter, "Sm"), QString());
        QCOMPARE(value(counter, "DeclaredSm"), QString());
        QVERIFY(!parameter(slave, "Edge count"));
    }

    void startUpCommands()
    {
        const auto info = readFixture();
        QVERIFY(info);
        const auto slave = connector(*buildOne(info), "50302");
        // 1C12 is a complex object: its sub-index 0 member gives the type.
        const auto first = parameter(slave, "SDOSETcommand");
        QCOMPARE(value(first, "MainIndex"), QStringLiteral("7186"));
        QCOMPARE(value(first, "DictLength"), QStringLiteral("8"));
        QCOMPARE(value(first, "DataType"), QStringLiteral("3"));
        QCOMPARE(value(first, "SDOValue"), QStringLiteral("1"));
        QCOMPARE(value(first, "SDODeleteFlag"), QStringLiteral("1"));
        QVERIFY(parameter(slave, "SDOSETcommand_1"));
        const auto mode = parameter(slave, "SDOSETMode");
        QCOMPARE(value(mode, "DictLength"), QStringLiteral("8"));
        QCOMPARE(value(mode, "SDOValue"), QStringLiteral("8"));
        QCOMPARE(value(mode, "DataType"), QStringLiteral("4"));
        // Ten bytes of data: the value keeps the first eight.
        const auto longData = parameter(slave, "SDOSET");
        QVERIFY(longData);
        QCOMPARE(value(longData, "SDOValue"), QString::number(0x0807060504030201LL));
        QCOMPARE(value(longData, "DictLength"), QStringLiteral("64"));
        QCOMPARE(value(longData, "DataType"), QStringLiteral("10"));
    }

    void startUpCommandWithoutDictionary_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("objectType");
        QTest::addColumn<QString>("bitSize");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("sdoValue");
        QTest::addColumn<QString>("dataType");
        QTest::newRow("no object") << "#x1C12" << "0100" << "" << "" << "16" << "1" << "1";
        QTest::newRow("UDINT object") << "#x6061" << "0A000000" << "UDINT" << "32" << "32" << "10" << "6";
        QTest::newRow("prefixed data") << "#x6062" << "#x0a00" << "" << "" << "24" << "10" << "10";
        QTest::newRow("unknown type") << "#x6063" << "01" << "BITARR8" << "8" << "8" << "1" << "10";
    }
    void startUpCommandWithoutDictionary()
    {
        QFETCH(QString, index);
        QFETCH(QString, data);
        QFETCH(QString, objectType);
        QFETCH(QString, bitSize);
        QFETCH(QString, length);
        QFETCH(QString, sdoValue);
        QFETCH(QString, dataType);
        ESIParser::Device device;
        device.type = QStringLiteral("D");
        device.mailboxCoE.initCmds.append(initCmd(index, data));
        if (!objectType.isEmpty()) {
            ESIParser::Object object;
            object.index = index;
            object.index.replace("#x", "16#");
            object.type = objectType;
            object.bitSize = bitSize;
            device.profile.dictionary.objects.append(object);
        }
        const auto description = buildOne(oneDevice(device));
        QVERIFY(description);
        const auto command = parameter(connector(*description, "50302"), "SDOSETcommand");
        QCOMPARE(value(command, "DictLength"), length);
        QCOMPARE(value(command, "SDOValue"), sdoValue);
        QCOMPARE(value(command, "DataType"), dataType);
    }

    void identityTexts_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("version");
        QTest::newRow("hex") << "#x00000002" << "#x10CC3052" << "#x00120000" << "00000002_10CC3052_00120000"
                             << "1.1.0.1179648";
        QTest::newRow("decimal") << "2" << "4300" << "0" << "2_10CC_0" << "1.1.0.0";
        QTest::newRow("empty") << "" << "" << "" << "0_0_0" << "1.1.0.0";
        QTest::newRow("revision above 31 bits") << "#x2" << "#x1" << "#x80000000" << "2_1_80000000" << "1.1.0.0";
    }
    void identityTexts()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, product);
        QFETCH(QString, revision);
        QFETCH(QString, id);
        QFETCH(QString, version);
        ESIParser::Device device;
        device.productCode = product;
        device.revisionNo = revision;
        const auto description = buildOne(oneDevice(device, vendor));
        QVERIFY(description);
        QCOMPARE(description->device.identification.id, id);
        QCOMPARE(description->device.identification.version, version);
    }

    void axisConnectors_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<bool>("objects");
        QTest::addColumn<int>("axes");
        QTest::newRow("402, two channels") << "402" << "2" << false << 2;
        QTest::newRow("402, from objects") << "402" << "" << true << 2;
        QTest::newRow("402, zero channels") << "402" << "0" << true << 2;
        QTest::newRow("402, no objects") << "402" << "" << false << 0;
        QTest::newRow("402, negative") << "402" << "-3" << false << 0;
        QTest::newRow("402, huge count") << "402" << "2000000000" << false << 8;
        QTest::newRow("5001") << "5001" << "2" << true << 0;
    }
    void axisConnectors()
    {
        QFETCH(QString, profile);
        QFETCH(QString, channels);
        QFETCH(bool, objects);
        QFETCH(int, axes);
        ESIParser::Device device;
        device.profile.profileNo = profile;
        device.profile.channelCount = channels;
        if (objects) {
            for (const char* index : {"16#6040", "16#6041", "16#6840", "16#6841", "16#1000"}) {
                ESIParser::Object object;
                object.index = QString::fromLatin1(index);
                device.profile.dictionary.objects.append(object);
            }
        }
        const auto description = buildOne(oneDevice(device));
        int count = 0;
        while (connector(*description, "51501", count))
            ++count;
        QCOMPARE(count, axes);
    }

    void couplerInterfaces()
    {
        ESIParser::Device device;
        auto info = oneDevice(device, "#x00000002");
        ESIParser::Device analog;
        analog.moduleClass = QStringLiteral("AI");
        ESIParser::Device analogLower;
        analogLower.moduleClass = QStringLiteral("ai");
        ESIParser::Device byIdent;
        byIdent.moduleIdent = QStringLiteral("#x1234");
        info->descriptions.modules = {analog, analogLower, byIdent};
        ECTFileBuildHardwareConfiguration builder(info);
        QVERIFY(builder.buildHardwareConfiguration());
        const auto slave = builder.getSlaveHardwareInfo()[0];
        QStringList couplers;
        for (int i = 0; connector(*slave, "51801", i); ++i)
            couplers << connector(*slave, "51801", i)->connectorInterface;
        QCOMPARE(couplers, QStringList({"Ethercat_00000002_Module_AI", "Ethercat_00000002_Module_1234"}));
        QCOMPARE(builder.getModuleHardwareInfo()[2]->device.connectors[0]->connectorInterface,
                 QStringLiteral("Ethercat_00000002_Module_1234"));
    }

    void operationModesAndSlots()
    {
        ESIParser::Device first;
        ESIParser::OpMode dc;
        dc.name = "DC";
        dc.desc = "DC-Synchron";
        dc.assignActivate = "#x0300";
        ESIParser::OpMode synchron;
        synchron.name = "Synchron";
        synchron.desc = "SM-Synchron";
        ESIParser::OpMode freeRun;
        freeRun.name = "FreeRun";
        freeRun.desc = "FreeRun";
        freeRun.assignActivate = "#x0";
        first.opModes = {dc, synchron, freeRun};
        ESIParser::Device second;
        second.opModes = {freeRun};
        ESIParser::DeviceSlot slot1;
        slot1.minInstances = "1";
        slot1.moduleIdents = {{"#x10", "0"}, {"#x11", "TRUE"}};
        ESIParser::DeviceSlot slot2;
        slot2.moduleIdents = {{"#x20", ""}};
        ESIParser::DeviceSlot slot3;
        slot3.moduleIdents = {{"#x30", "1"}};
        second.deviceSlots.slotList = {slot1, slot2, slot3};
        second.deviceSlots.slotCount = "3";
        ESIParser::Device third;

        auto info = oneDevice(first);
        info->descriptions.devices << second << third;
        ECTFileBuildHardwareConfiguration builder(info);
        QVERIFY(builder.buildHardwareConfiguration());
        const auto slaves = builder.getSlaveHardwareInfo();

        const auto modes = extendTypeCast<EnumExtendType>(slaves[0]->typeNode.extendTypes.value("SynchronousModeOption"));
        QCOMPARE(modes->enumValues.size(), 3);
        QCOMPARE(modes->enumValues[0]->value, QStringLiteral("0"));
        QCOMPARE(modes->enumValues[1]->value, QStringLiteral("1"));
        QCOMPARE(modes->enumValues[2]->value, QStringLiteral("2"));
        QCOMPARE(modes->enumValues[2]->identifier, QStringLiteral("FreeRun"));
        QCOMPARE(memberDefault(*slaves[0], "SlaveStationConfigStruct", "AssignActivate"), QStringLiteral("768"));
        QCOMPARE(memberNames(*slaves[0], "BasicConfigStruct").mid(9),
                 QStringList({"DC-Synchron", "SM-Synchron", "FreeRun"}));

        QCOMPARE(memberDefault(*slaves[1], "SlaveStationConfigStruct", "SynchronousMode"), QStringLiteral("2"));
        QCOMPARE(memberDefault(*slaves[1], "SlaveStationConfigStruct", "SynchronousModeName"), QStringLiteral("FreeRun"));
        const QStringList slotMembers = memberNames(*slaves[1], "BasicConfigStruct");
        QVERIFY(slotMembers.contains("MinInstances"));
        QVERIFY(slotMembers.contains("DefaultInstances1"));
        QVERIFY(!slotMembers.contains("DefaultInstances2"));
        QVERIFY(slotMembers.contains("DefaultInstances3"));
        QCOMPARE(memberDefault(*slaves[1], "BasicConfigStruct", "DefaultInstances1"), QStringLiteral("17"));
        QCOMPARE(memberDefault(*slaves[1], "BasicConfigStruct", "MaxInstances"), QStringLiteral("3"));

        QCOMPARE(memberDefault(*slaves[2], "SlaveStationConfigStruct", "SynchronousMode"), QStringLiteral("0"));
        QCOMPARE(memberDefault(*slaves[2], "SlaveStationConfigStruct", "SynchronousModeName"), QString());
        QVERIFY(!memberNames(*slaves[2], "BasicConfigStruct").contains("MinInstances"));
        QCOMPARE(memberDefault(*slaves[2], "BasicConfigStruct", "MaxInstances"), QStringLiteral("0"));
        QVERIFY(extendTypeCast<EnumExtendType>(slaves[2]->typeNode.extendTypes.value("SynchronousModeOption"))
                    ->enumValues.isEmpty());
        for (const auto& type : slaves[2]->typeNode.extendTypes) {
            if (const auto s = extendTypeCast<StructExtendType>(type))
                for (const auto& m : s->structValues)
                    QCOMPARE(m->visibleName, m->identifier);
        }
    }

    void refusesFilesWithoutDevices()
    {
        ECTFileBuildHardwareConfiguration none(nullptr);
        QVERIFY(!none.buildHardwareConfiguration());
        auto info = std::make_shared<ESIParser::EtherCATInfo>();
        info->descriptions.modules.append(ESIParser::Device());
        ECTFileBuildHardwareConfiguration onlyModules(info);
        QVERIFY(!onlyModules.buildHardwareConfiguration());
        QVERIFY(onlyModules.getModuleHardwareInfo().isEmpty());
    }

    void skipsIncompleteEntries()
    {
        ESIParser::Device device;
        ESIParser::Pdo pdo;
        pdo.name = "P";
        pdo.sm = "2";
        pdo.entries.append({"#x7000", "", "16", "Out", "UINT"});
        pdo.entries.append({"", "0", "16", "NoIndex", "UINT"});
        pdo.entries.append({"#x7001", "1", "", "NoLength", "UINT"});
        device.rxPdos.append(pdo);
        const auto description = buildOne(oneDevice(device));
        const auto slave = connector(*description, "50302");
        const auto mapping = parameter(slave, "RXPDOMAPPINGSETOut");
        QCOMPARE(value(mapping, "SubIndex"), QStringLiteral("0"));
        QVERIFY(parameter(slave, "Out"));
        QVERIFY(!parameter(slave, "RXPDOMAPPINGSETNoIndex"));
        QVERIFY(!parameter(slave, "RXPDOMAPPINGSETNoLength"));
    }
};

QTEST_GUILESS_MAIN(TestEsiBuilder)
#include "tst_esibuilder.moc"
