// The project store's look-ups on device descriptions and the link record
// it builds for binding a device.

#include "store/messagesink.h"
#include "store/zelparsermanager.h"

#include "apppaths.h"
#include "qsingleton.h"
#include "zelconfig.h"

#include <QStandardPaths>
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
        QTest::newRow("unknown kind") << "7" << "2" << 2 << 6 << 2 << 2 << 2 << "2";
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
        const bool refused = info.linkType == TarselMonitor::DeviceBase::LINK_NONE && type != QLatin1String("7");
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
};

QTEST_GUILESS_MAIN(TestZelParserManager)
#include "tst_zelparsermanager.moc"
