// The project store's look-ups on device descriptions and the link record
// it builds for binding a device.

#include "plcopenproject.h"
#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include "apppaths.h"
#include "qsingleton.h"
#include "zelconfig.h"

#include <QStandardPaths>
#include <QThread>

#include <thread>
#include <QtTest>

using namespace ZELStudio;

namespace {

std::shared_ptr<Parameter> parameterWith(const QString& name,
                                         const QList<QPair<QString, QString>>& values)
{
    auto parameter = std::make_shared<Parameter>();
    parameter->name = name;
    for (const auto& value : values)
        parameter->addParameterValueElement(ParameterValueElement(value.first, value.first, value.second));
    return parameter;
}

// A device whose first connector holds `direct` and whose nested section
// holds `nested`.
std::shared_ptr<HardwareConfiguration> deviceWith(const QString& name, std::shared_ptr<Parameter> direct,
                                                  std::shared_ptr<Parameter> nested = nullptr)
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->name = name;
    auto connector = std::make_shared<Connector>();
    if (direct)
        connector->hostParameterSet.addParameter(direct);
    if (nested) {
        auto outer = std::make_shared<ParameterSection>();
        auto inner = std::make_shared<ParameterSection>();
        inner->addParameter(nested);
        outer->addParameterSection(inner);
        connector->hostParameterSet.addParameterSection(outer);
    }
    description->device.addConnector(connector);
    return description;
}

std::shared_ptr<HardwareConfiguration> linkDevice(const QString& name,
                                                  const QList<QPair<QString, QString>>& settings)
{
    return deviceWith(name, parameterWith(QStringLiteral("CommunicationSettingParameter"), settings));
}

std::shared_ptr<EnumExtendType> enumType(const QString& name, const QList<QPair<QString, QString>>& options)
{
    auto type = std::make_shared<EnumExtendType>();
    type->name = name;
    for (const auto& option : options) {
        auto value = std::make_shared<EnumValueDesc>();
        value->identifier = option.first;
        value->value = option.second;
        value->visibleName = option.first.toLower();
        type->addEnumValue(value);
    }
    return type;
}

std::shared_ptr<StructExtendType> structType(const QString& name, const QList<QPair<QString, QString>>& items)
{
    auto type = std::make_shared<StructExtendType>();
    type->name = name;
    for (const auto& item : items) {
        auto value = std::make_shared<StructValueDesc>();
        value->identifier = item.first;
        value->defaultValue = item.second;
        value->modbusAddress = item.first + QStringLiteral("-addr");
        type->addStructValue(value);
    }
    return type;
}

std::shared_ptr<Connector> connectorWith(const QString& interface, std::shared_ptr<Parameter> direct,
                                         std::shared_ptr<ParameterSection> section = nullptr)
{
    auto connector = std::make_shared<Connector>();
    connector->connectorInterface = interface;
    if (direct)
        connector->hostParameterSet.addParameter(direct);
    if (section)
        connector->hostParameterSet.addParameterSection(section);
    return connector;
}

} // namespace

class TestZelParserManager : public QObject
{
    Q_OBJECT

    std::shared_ptr<HeadlessMessageSink> m_messages = std::make_shared<HeadlessMessageSink>();

private slots:
    void initTestCase()
    {
        ProjectMessages::setSink(m_messages);
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(AppPaths::ensureAppdataPath());
    }

    void cleanup()
    {
        QSingleton<ZELParserManager>::getInstance()->clearProject();
    }

    void singletonAndDeviceLookup()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        QCOMPARE(QSingleton<ZELParserManager>::getInstance(), store);
        QVERIFY(!store->getMainConfiguration(QStringLiteral("PLC1")));

        auto device = deviceWith(QStringLiteral("Plc1"), nullptr);
        store->addMainConfiguration(device);
        QCOMPARE(store->getMainConfiguration(QStringLiteral("PLC1")), device);
        QVERIFY(!store->getMainConfiguration(QStringLiteral("PLC2")));

        // A device of the same name replaces the earlier one.
        auto replacement = deviceWith(QStringLiteral("plc1"), nullptr);
        store->addMainConfiguration(replacement);
        QCOMPARE(store->getDevicesList().size(), 1);
        QCOMPARE(store->getMainConfiguration(QStringLiteral("Plc1")), replacement);
    }

    void identifierValues()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        auto device = deviceWith(QStringLiteral("D"),
                                 parameterWith(QStringLiteral("Direct"), {{QStringLiteral("Kp"), QStringLiteral("1")},
                                                                           {QStringLiteral("kp"), QStringLiteral("2")}}),
                                 parameterWith(QStringLiteral("Nested"), {{QStringLiteral("Ki"), QStringLiteral("3")}}));

        QCOMPARE(store->getParameters(device).size(), size_t(2));
        QVERIFY(store->getParameters(nullptr).empty());

        // Names and identifiers ignore letter case; the first element wins;
        // the section name takes no part.
        QCOMPARE(store->getIdentifierValue(device, QStringLiteral("whatever"), QStringLiteral("DIRECT"),
                                           QStringLiteral("KP")),
                 QStringLiteral("1"));
        QCOMPARE(store->getIdentifierValue(device, QString(), QStringLiteral("nested"), QStringLiteral("ki")),
                 QStringLiteral("3"));
        QCOMPARE(store->getIdentifierValue(device, QString(), QStringLiteral("Nested"), QStringLiteral("Kd")),
                 QString());
        QCOMPARE(store->getIdentifierValue(device, QString(), QStringLiteral("Missing"), QStringLiteral("Kp")),
                 QString());
        QCOMPARE(store->getIdentifierValue(nullptr, QString(), QStringLiteral("Direct"), QStringLiteral("Kp")),
                 QString());

        QVERIFY(store->modifyIdentifierValue(device, QString(), QStringLiteral("nested"), QStringLiteral("KI"),
                                             QStringLiteral("9")));
        QCOMPARE(store->getIdentifierValue(device, QString(), QStringLiteral("Nested"), QStringLiteral("Ki")),
                 QStringLiteral("9"));
        QVERIFY(!store->modifyIdentifierValue(device, QString(), QStringLiteral("Nested"), QStringLiteral("Kd"),
                                              QStringLiteral("1")));
        QVERIFY(!store->modifyIdentifierValue(nullptr, QString(), QStringLiteral("Nested"), QStringLiteral("Ki"),
                                              QStringLiteral("1")));
    }

    void connectorInterfacesByRole()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        auto device = std::make_shared<HardwareConfiguration>();
        auto add = [&](const QString& role, const QString& interface, const QString& module) {
            auto connector = std::make_shared<Connector>();
            connector->role = role;
            connector->connectorInterface = interface;
            connector->moduleType = module;
            device->device.addConnector(connector);
        };
        add(QString(), QStringLiteral("Common.Ethercat"), QStringLiteral("a"));
        add(QStringLiteral("PARENT"), QStringLiteral("common.ethercat"), QStringLiteral("b"));
        add(QStringLiteral("child"), QStringLiteral("Common.CANopen"), QStringLiteral("c"));

        const auto parents = store->getConnectorInterfaceByRole(device, QStringLiteral("parent"));
        QCOMPARE(parents.size(), 1);
        QCOMPARE(parents.value(QStringLiteral("COMMON.ETHERCAT")), QStringLiteral("b"));
        const auto children = store->getConnectorInterfaceByRole(device, QStringLiteral("Child"));
        QCOMPARE(children.keys(), QStringList{QStringLiteral("COMMON.CANOPEN")});
        QVERIFY(store->getConnectorInterfaceByRole(nullptr, QStringLiteral("parent")).isEmpty());
    }

    void languageStringsAndEnumerations()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        auto device = std::make_shared<HardwareConfiguration>();
        device->languageStrings.insertLanguageType(0, {{QStringLiteral("Fast"), QStringLiteral("快速")}});
        device->languageStrings.insertLanguageType(1, {{QStringLiteral("Fast"), QStringLiteral("Fast mode")}});
        auto options = std::make_shared<EnumExtendType>();
        options->name = QStringLiteral("ModeOption");
        options->kind = EnumKind;
        auto fast = std::make_shared<EnumValueDesc>();
        fast->identifier = QStringLiteral("Fast");
        fast->value = QStringLiteral("1");
        fast->visibleName = QStringLiteral("fast");
        auto slow = std::make_shared<EnumValueDesc>();
        slow->identifier = QStringLiteral("Slow");
        slow->value = QStringLiteral("0");
        slow->visibleName = QStringLiteral("slow");
        options->addEnumValue(fast);
        options->addEnumValue(slow);
        device->typeNode.addBaseExtendType(options);
        auto range = std::make_shared<RangeExtendType>();
        range->name = QStringLiteral("Limits");
        range->kind = RangeKind;
        device->typeNode.addBaseExtendType(range);

        QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("0")));
        QCOMPARE(store->getLanguageString(device, QStringLiteral("local:Fast"), QStringLiteral("x")),
                 QStringLiteral("Fast mode"));
        auto english = store->getEnumBaseProp(device, QStringLiteral("ModeOption"));
        QCOMPARE(english.size(), 2);
        QCOMPARE(english.at(0).visibleName, QStringLiteral("Fast mode"));
        QCOMPARE(english.at(0).value, QStringLiteral("1"));
        QCOMPARE(english.at(1).visibleName, QStringLiteral("slow"));
        // The catalogue's own options stay as they were.
        QCOMPARE(fast->visibleName, QStringLiteral("fast"));

        QVERIFY(ZELConfig::setConfigData(QStringLiteral("Language/ProgramLanguageId"), QStringLiteral("1")));
        QCOMPARE(store->getLanguageString(device, QStringLiteral("Fast"), QStringLiteral("x")),
                 QStringLiteral("快速"));
        QCOMPARE(store->getLanguageString(device, QStringLiteral("Missing"), QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(store->getLanguageString(device, QString(), QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(store->getLanguageString(nullptr, QStringLiteral("Fast"), QStringLiteral("x")), QStringLiteral("x"));

        QVERIFY(store->getEnumBaseProp(device, QStringLiteral("Limits")).isEmpty());
        QVERIFY(store->getEnumBaseProp(device, QStringLiteral("modeoption")).isEmpty());
        QVERIFY(store->getEnumBaseProp(nullptr, QStringLiteral("ModeOption")).isEmpty());
    }

    void linkInfoOfUnknownDevice()
    {
        using TarselMonitor::DeviceBase;
        const DeviceBase::DeviceBaseInfo info =
            QSingleton<ZELParserManager>::getInstance()->getDeviceLinkInfo(QStringLiteral("Gerät"));
        QCOMPARE(QByteArray::fromStdString(info.deviceName), QStringLiteral("Gerät").toUtf8());
        QCOMPARE(info.linkType, DeviceBase::LINK_NONE);
        QCOMPARE(info.protocolType, DeviceBase::PROTOCOL_AUTO);
        QCOMPARE(info.baudRate, 1000000u);
        QCOMPARE(info.dataBits, 8u);
        QCOMPARE(info.lanPort, 502u);
        QCOMPARE(info.udapTcpPort, 503u);
    }

    void linkInfo_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("station");
        QTest::addColumn<int>("linkType");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("uartKind");
        QTest::addColumn<int>("lanKind");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("stationText");

        QTest::newRow("serial") << "0" << "17" << 0 << 3 << 1 << 2 << 17 << "17";
        QTest::newRow("no type is serial") << QString() << "30" << 0 << 3 << 1 << 2 << 30 << "30";
        // A station one byte cannot hold is refused, never wrapped (300
        // would have become station 44): no link kind, the text kept.
        QTest::newRow("station out of range") << "0" << "300" << 2 << 6 << 2 << 2 << 0 << "300";
        QTest::newRow("station not a number") << "1" << "x1" << 2 << 6 << 2 << 2 << 0 << "x1";
        QTest::newRow("ethernet") << "1" << QString() << 1 << 5 << 2 << 1 << 1 << "1";
        // Another kind is kept as read; it sets up no mark and no protocol.
        QTest::newRow("other kind kept") << "7" << "2" << 7 << 6 << 2 << 2 << 2 << "2";
    }

    void linkInfo()
    {
        QFETCH(QString, type);
        QFETCH(QString, station);
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        QList<QPair<QString, QString>> settings = {{QStringLiteral("Baudrate"), QStringLiteral("57600")},
                                                   {QStringLiteral("Parity"), QStringLiteral("2")},
                                                   {QStringLiteral("DataBits"), QStringLiteral("7")},
                                                   {QStringLiteral("StopBits"), QStringLiteral("x")},
                                                   {QStringLiteral("ComPort"), QStringLiteral("3")},
                                                   {QStringLiteral("SlaveStationNumber"), station},
                                                   {QStringLiteral("IpAddr"), QStringLiteral("127.0.0.5")},
                                                   {QStringLiteral("Port"), QStringLiteral("1502")}};
        if (!type.isNull())
            settings.append({QStringLiteral("CommunicationType"), type});
        auto device = linkDevice(QStringLiteral("Drive"), settings);
        store->addMainConfiguration(device);

        const auto info = store->getDeviceLinkInfo(QStringLiteral("drive"));
        QTEST(int(info.linkType), "linkType");
        QTEST(int(info.protocolType), "protocol");
        QTEST(int(info.uartMark.deviceType), "uartKind");
        QTEST(int(info.lanMark.deviceType), "lanKind");
        QTEST(int(info.slaveAddress), "address");
        QTEST(device->connectInfo.stationNumber, "stationText");
        QCOMPARE(info.baudRate, 57600u);
        QCOMPARE(info.parity, 2u);
        QCOMPARE(info.dataBits, 7u);
        QCOMPARE(info.stopBits, 0u);
        QCOMPARE(QString::fromStdString(info.portName), QStringLiteral("COM3"));
        QCOMPARE(QString::fromStdString(info.ipAddress), QStringLiteral("127.0.0.5"));
        QCOMPARE(info.lanPort, 1502u);
        QCOMPARE(info.udapTcpPort, 1502u);
        const bool refused = info.linkType == TarselMonitor::DeviceBase::LINK_NONE;
        QCOMPARE(m_messages->texts().size(), refused ? 1 : 0);
        if (refused)
            QVERIFY(m_messages->texts().first().contains(station));
        m_messages->clear();
    }

    void linkInfoWithoutSettings()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        store->addMainConfiguration(deviceWith(QStringLiteral("Bare"), nullptr));
        const auto info = store->getDeviceLinkInfo(QStringLiteral("Bare"));
        // Missing values read as zeros, not as the record's defaults.
        QCOMPARE(info.baudRate, 0u);
        QCOMPARE(info.lanPort, 0u);
        QCOMPARE(QString::fromStdString(info.portName), QStringLiteral("COM"));
        QCOMPARE(int(info.slaveAddress), 1); // the description's station text "1"
        QCOMPARE(info.linkType, TarselMonitor::DeviceBase::LINK_UART);
    }

    void enumOptionNumbers_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("hex upper") << "0X1F" << 31;
        QTest::newRow("hex lower") << "0x10" << 16;
        QTest::newRow("leading zero is decimal") << "017" << 17;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("not a number") << "fast" << 0;
        QTest::newRow("bad hex") << "0xZZ" << 0;
    }

    void enumOptionNumbers()
    {
        QFETCH(QString, value);
        auto device = std::make_shared<HardwareConfiguration>();
        device->typeNode.addBaseExtendType(enumType(QStringLiteral("ModeOption"), {{QStringLiteral("A"), value}}));
        const auto options = QSingleton<ZELParserManager>::getInstance()->getEnumOptionByBaseExtendType(
            device, QStringLiteral("ModeOption"));
        QCOMPARE(options.size(), 1);
        QTEST(options.first().first, "number");
        QCOMPARE(options.first().second, QStringLiteral("a")); // no language string: the visible name
    }

    void extendTypes()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        auto device = std::make_shared<HardwareConfiguration>();
        device->typeNode.addBaseExtendType(enumType(QStringLiteral("ProtocolOption"),
                                                    {{QStringLiteral("Modbus"), QStringLiteral("3")},
                                                     {QStringLiteral("Text"), QStringLiteral("5")}}));
        device->typeNode.addBaseExtendType(structType(QStringLiteral("FunctionConfigStruct"),
                                                      {{QStringLiteral("DeviceCategory"), QStringLiteral("rx7t-lc")},
                                                       {QStringLiteral("OscMaxChannelNum"), QStringLiteral("8")}}));
        auto range = std::make_shared<RangeExtendType>();
        range->name = QStringLiteral("Speed");
        range->minValue = QStringLiteral("-10");
        range->maxValue = QStringLiteral("3000");
        device->typeNode.addBaseExtendType(range);
        auto bits = std::make_shared<BitfieldExtendType>();
        bits->name = QStringLiteral("Bits");
        device->typeNode.addBaseExtendType(bits);

        QVERIFY(store->getBaseExtendType(device, QStringLiteral("ProtocolOption")));
        QVERIFY(!store->getBaseExtendType(device, QStringLiteral("protocoloption")));
        QCOMPARE(store->getRangeValue(device, QStringLiteral("Speed")), qMakePair(-10, 3000));
        QCOMPARE(store->getRangeValue(device, QStringLiteral("FunctionConfigStruct")), qMakePair(0, 0));
        QCOMPARE(store->getValueByBaseExtendType(device, QStringLiteral("Bits"), QStringLiteral("x")), QString());
        QCOMPARE(store->getValueByBaseExtendType(device, QStringLiteral("ProtocolOption"), QStringLiteral("text")),
                 QStringLiteral("5"));
        QCOMPARE(store->getEnumOptionValueByBaseExtendType(device, QStringLiteral("FunctionConfigStruct"),
                                                           QStringLiteral("OscMaxChannelNum")),
                 QString());
        QCOMPARE(store->analyzeEnumProtocolOption(device),
                 (QMap<QString, int>{{QStringLiteral("Modbus"), 3}, {QStringLiteral("Text"), 5}}));
        QCOMPARE(store->getValueByStructExtendType(device, QStringLiteral("FunctionConfigStruct")).size(), 2);
        QCOMPARE(store->getStructItemCustomData(device, QStringLiteral("FunctionConfigStruct"),
                                                QStringLiteral("devicecategory"))
                     .modbusAddress,
                 QStringLiteral("DeviceCategory-addr"));
        QCOMPARE(store->getStructItemCustomData(device, QStringLiteral("Speed"), QStringLiteral("x")).modbusAddress,
                 QString());
        QCOMPARE(store->getDeviceBaseInfo(device->typeNode, QStringLiteral("FunctionConfigStruct"),
                                          QStringLiteral("OscMaxChannelNum")),
                 QStringLiteral("8"));

        device->name = QStringLiteral("Drive");
        store->addMainConfiguration(device);
        QCOMPARE(store->getDeviceCategoryInfo(QStringLiteral("drive")), QStringLiteral("rx7t-lc"));
        QVERIFY(store->isRX7TLCDeviceCategory(QStringLiteral("DRIVE")));
        QCOMPARE(store->getOscMaxChannelNumInfo(QStringLiteral("Drive")), QStringLiteral("8"));
        QCOMPARE(store->getOscGapCommandThresholdInfo(QStringLiteral("Drive")), QString());
        QVERIFY(!store->isRX7TLCDeviceCategory(QStringLiteral("nosuch")));
    }

    void parameterSearchOrder()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        auto inSection = parameterWith(QStringLiteral("X"), {{QStringLiteral("v"), QStringLiteral("section")}});
        inSection->type = QStringLiteral("local:HSINPUT");
        inSection->attributes.channel = QStringLiteral("input");
        auto outer = std::make_shared<ParameterSection>();
        outer->name = QStringLiteral("Outer");
        auto inner = std::make_shared<ParameterSection>();
        inner->name = QStringLiteral("Inner");
        inner->addParameter(inSection);
        outer->addParameterSection(inner);
        auto direct = parameterWith(QStringLiteral("x"), {{QStringLiteral("v"), QStringLiteral("direct")}});
        direct->type = QStringLiteral("std:hsinput");
        auto bare = parameterWith(QStringLiteral("Bare"), {});
        bare->type = QStringLiteral("HSINPUT");
        auto device = std::make_shared<HardwareConfiguration>();
        device->name = QStringLiteral("Plc");
        device->device.addConnector(connectorWith(QStringLiteral("Common.PLC"), bare, outer));
        device->device.addConnector(connectorWith(QStringLiteral("Common.Bus"), direct));
        store->addMainConfiguration(device);

        // An earlier connector's section comes before a later connector's
        // direct parameter.
        QCOMPARE(store->getParameterByName(device, QStringLiteral("x")), inSection);
        QCOMPARE(store->getIdentifierValue(device, QStringLiteral("BasicConfig"), QStringLiteral("X"),
                                           QStringLiteral("V")),
                 QStringLiteral("section"));
        QCOMPARE(store->getMainDeviceConfigParameter(QStringLiteral("plc"), QStringLiteral("X")), direct);
        QCOMPARE(store->getParametersByType(device, QStringLiteral("HSINPUT")).size(), size_t(2));
        QCOMPARE(store->getParameterCountByType(device, QStringLiteral("hsinput")), 2);
        QVERIFY(!store->isExistParametersByType(device, {QStringLiteral("local:HSINPUT")}));
        QVERIFY(store->isExistParametersByType(device, {QStringLiteral("LOCAL:HSINPUT")}));
        QCOMPARE(store->getParametersByChannel(device).size(), size_t(1));
        QCOMPARE(store->getParameterType(device, QString(), QStringLiteral("x")), QStringLiteral("HSINPUT"));
        QCOMPARE(store->getParameterType(device, QString(), QStringLiteral("Bare")), QString());
        QCOMPARE(store->getParametersByInterface(device, QStringLiteral("common.bus")).size(), size_t(1));

        QVERIFY(!store->getParamSection(QStringLiteral("Plc"), QStringLiteral("Common.PLC"), QStringLiteral("Inner")));
        QCOMPARE(store->getParamSection(QStringLiteral("Plc"), QStringLiteral("common.plc"), QStringLiteral("outer")),
                 outer);
        QCOMPARE(store->getParameterSection(device, QStringLiteral("Common.PLC"), QStringLiteral("inner")), inner);
        QVERIFY(!store->getParameterSection(device, QStringLiteral("Common.Bus"), QStringLiteral("Inner")));
    }

    void timeouts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("declared");
        QTest::addColumn<int>("timeout");
        QTest::newRow("serial plc") << 0 << "PLC" << QString() << 10;
        QTest::newRow("serial drive") << 0 << "servo" << QString() << 1;
        QTest::newRow("serial declared") << 0 << "servo" << "25" << 25;
        QTest::newRow("network") << 1 << "plc" << QString() << 50;
        QTest::newRow("network declared") << 1 << "plc" << "300" << 300;
    }

    void timeouts()
    {
        QFETCH(int, mode);
        QFETCH(QString, category);
        QFETCH(QString, declared);
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        auto device = std::make_shared<HardwareConfiguration>();
        device->name = QStringLiteral("T");
        device->deviceCategory = category;
        device->connectInfo.connectMode = DeviceConnectInfo::ConnectMode(mode);
        const QString structName = mode == 1 ? QStringLiteral("NetInfo") : QStringLiteral("SerialInfo");
        const QString identifier = mode == 1 ? QStringLiteral("NetTimeout") : QStringLiteral("SerialPortTimeout");
        if (!declared.isEmpty())
            device->typeNode.addBaseExtendType(structType(structName, {{identifier, declared}}));
        auto parameter = parameterWith(mode == 1 ? QStringLiteral("NetPortInfoStruct")
                                                 : QStringLiteral("SerialPortInfoStruct"),
                                       {});
        parameter->type = QStringLiteral("local:") + structName;
        device->device.addConnector(connectorWith(QStringLiteral("Common"), parameter));
        store->addMainConfiguration(device);
        QTEST(store->getTimeoutByConnectMode(QStringLiteral("t")), "timeout");
        QCOMPARE(store->getTimeoutByConnectMode(QStringLiteral("nosuch")), 1);
    }

    void opcUaServer_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("minus one") << "-1" << false;
        QTest::newRow("empty") << "" << false;
    }

    void opcUaServer()
    {
        QFETCH(QString, value);
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        store->addMainConfiguration(deviceWith(QStringLiteral("Ua"),
                                               parameterWith(QStringLiteral("OPC UA"), {{QStringLiteral("Master"), value}})));
        QTEST(store->isEnableForOPCUAServer(QStringLiteral("UA")), "enabled");
    }

    void serialPlcPortName()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        store->addMainConfiguration(linkDevice(QStringLiteral("PLC1"), {{QStringLiteral("CommunicationType"), QStringLiteral("0")},
                                                                        {QStringLiteral("ComPort"), QStringLiteral("3")}}));
        const auto info = store->getDeviceLinkInfo(QStringLiteral("plc1"));
        QCOMPARE(QString::fromStdString(info.portName), QStringLiteral("COM3"));
        QCOMPARE(info.linkType, TarselMonitor::DeviceBase::LINK_UART);
        QCOMPARE(info.protocolType, TarselMonitor::DeviceBase::MODBUS_RTU);
    }

    void linkThreadsGetTheGuiThreadsCopy()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        auto device = linkDevice(QStringLiteral("Remote"), {{QStringLiteral("CommunicationType"), QStringLiteral("1")},
                                                            {QStringLiteral("IpAddr"), QStringLiteral("127.0.0.9")},
                                                            {QStringLiteral("SlaveStationNumber"), QStringLiteral("5")},
                                                            {QStringLiteral("Port"), QStringLiteral("602")}});
        store->addMainConfiguration(device);
        auto offThread = [store](const QString& name) {
            TarselMonitor::DeviceBase::DeviceBaseInfo info;
            std::thread worker([&] { info = store->getDeviceLinkInfo(name); });
            worker.join();
            return info;
        };
        auto info = offThread(QStringLiteral("REMOTE"));
        QCOMPARE(info.linkType, TarselMonitor::DeviceBase::LINK_LAN);
        QCOMPARE(QString::fromStdString(info.ipAddress), QStringLiteral("127.0.0.9"));
        QCOMPARE(int(info.slaveAddress), 5);
        QCOMPARE(QString::fromStdString(info.deviceName), QStringLiteral("REMOTE"));
        QCOMPARE(offThread(QStringLiteral("nosuch")).linkType, TarselMonitor::DeviceBase::LINK_NONE);

        // A change through the store reaches the copy at once; a change made
        // behind its back reaches it when the edit marks the project changed.
        QVERIFY(store->modifyIdentifierValue(device, QString(), QStringLiteral("CommunicationSettingParameter"),
                                             QStringLiteral("Port"), QStringLiteral("700")));
        QCOMPARE(offThread(QStringLiteral("Remote")).lanPort, 700u);
        device->device.connectors.front()->hostParameterSet.parameters.front()->valueElements[1].value =
            QStringLiteral("127.0.0.10");
        QCOMPARE(QString::fromStdString(offThread(QStringLiteral("Remote")).ipAddress), QStringLiteral("127.0.0.9"));
        QVERIFY(store->setChangedFlag(true));
        QCOMPARE(QString::fromStdString(offThread(QStringLiteral("Remote")).ipAddress), QStringLiteral("127.0.0.10"));

        // A refused station is refused on the link thread as well.
        QVERIFY(store->modifyIdentifierValue(device, QString(), QStringLiteral("CommunicationSettingParameter"),
                                             QStringLiteral("SlaveStationNumber"), QStringLiteral("256")));
        m_messages->clear();
        QCOMPARE(offThread(QStringLiteral("Remote")).linkType, TarselMonitor::DeviceBase::LINK_NONE);
        QCOMPARE(m_messages->texts().size(), 1);
        m_messages->clear();
        QVERIFY(!store->checkDeviceLinkInfo(QStringLiteral("remote")).ok);
        QCOMPARE(m_messages->texts().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestZelParserManager)
#include "tst_zelparsermanager.moc"
