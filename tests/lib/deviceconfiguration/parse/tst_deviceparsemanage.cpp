// The parameter facade over a description: enumeration order, name rules,
// identifier types, enumerations, ranges, custom data, language texts, the
// ESI file of a description, and copies for worker threads.

#include "deviceparsemanage.h"
#include "parsefixtures.h"

#include "apppaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <atomic>

using namespace ZELStudio;


namespace {

QStringList namesOf(const std::vector<std::shared_ptr<Parameter>>& parameters)
{
    QStringList names;
    for (const auto& parameter : parameters)
        names << parameter->name;
    return names;
}

QStringList textsOf(const CustomDataDesc& custom)
{
    return {custom.modbusAddress, custom.decimalPoint, custom.byteSize, custom.download};
}

std::shared_ptr<HardwareConfiguration> fixture()
{
    return ParseFixtures::loadDescription(QStringLiteral("IO/VT-PARAM/1.0"));
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

const QByteArray kSmallEsi = "<?xml version=\"1.0\"?><EtherCATInfo><Vendor><Id>#x5A4C</Id><Name>Test</Name></Vendor>"
                             "<Descriptions><Devices><Device><Type ProductCode=\"#x1\" RevisionNo=\"#x2\">T</Type>"
                             "</Device></Devices></Descriptions></EtherCATInfo>";

} // namespace

class TestDeviceParseManage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(AppPaths::ensureAppdataPath());
        ParseFixtures::setLanguageSetting(QString());
        QVERIFY(fixture());
    }

    void cleanup() { ParseFixtures::setLanguageSetting(QString()); }

    void withoutDescriptionEverythingIsEmpty()
    {
        DeviceParseManage facade(nullptr, QString());
        auto parameter = std::make_shared<Parameter>();
        QVERIFY(!facade.getHardwareConfiguration());
        QVERIFY(!facade.getConnectorByModuleType("50701"));
        QVERIFY(!facade.getParameterSection("Basic"));
        QVERIFY(facade.getParameters().empty());
        QVERIFY(facade.getParametersByChannel("DeviceIOMapping").empty());
        QVERIFY(!facade.getParameterByName("Speed"));
        QVERIFY(!facade.addParameter(QString(), parameter));
        QVERIFY(!facade.deleteParameter(QString(), parameter));
        QCOMPARE(facade.calcParameterID(), QStringLiteral("1"));
        parameter->valueElements.push_back(ParameterValueElement("A", "A", "1"));
        QCOMPARE(facade.getIdentifierValue(parameter, "A"), QString());
        QVERIFY(!facade.modifyIdentifierValue(parameter, "A", "2"));
        QCOMPARE(parameter->valueElements.front().value, QStringLiteral("1"));
        QCOMPARE(facade.getDataBaseType("INT"), QString());
        QVERIFY(facade.getEnumOption("ModeEnum").empty());
        QCOMPARE(facade.getRangeValue("SpeedRange"), std::make_pair(0, 0));
        QCOMPARE(facade.getRangeValue1("SpeedRange"), std::make_pair(QStringLiteral("0"), QStringLiteral("0")));
        QCOMPARE(textsOf(facade.getParamterItemCustomData(parameter, "A")), QStringList({"", "", "", ""}));
        QCOMPARE(facade.getLanguageString("local:ModeA", "fallback"), QStringLiteral("fallback"));
        QVERIFY(!facade.getEtherCATInfo());
        QVERIFY(!facade.getRxTxObjDicModel(DeviceParseManage::RxObjDic));
        QCOMPARE(facade.getPDOAccess(0x1C12), 0);
    }

    void enumerationOrderAndNameRules()
    {
        DeviceParseManage facade(fixture(), QString());
        QCOMPARE(namesOf(facade.getParameters()),
                 QStringList({"ChannelConfig", "Speed", "Shared", "Torque", "Plain", "PulseIn", "shared", "PulseOut",
                              "Counter", "Deep", "deep"}));
        // The host set's parameter wins over the section's; names ignore case.
        QCOMPARE(facade.getParameterByName("SHARED")->parameterId, QStringLiteral("4"));
        QCOMPARE(facade.getParameter("Basic", "shared")->parameterId, QStringLiteral("4"));
        // Among sections the first depth-first match wins.
        QCOMPARE(facade.getParameterByName("DEEP")->parameterId, QStringLiteral("11"));
        QCOMPARE(facade.getParameterSection("advanced")->name, QStringLiteral("Advanced"));
        QCOMPARE(namesOf(facade.getParametersBySection("basic")), QStringList({"shared", "PulseOut"}));
        QVERIFY(facade.getParametersBySection("Missing").empty());
        // Results are the description's own objects, not copies.
        QCOMPARE(facade.getParameterByName("Speed").get(),
                 facade.getHardwareConfiguration()->device.connectors.front()->hostParameterSet.parameters.at(1).get());
    }

    void nameLookUpFollowsChangesOfTheDescription()
    {
        // Look-ups are indexed; whatever changes the description, through the
        // facade or behind it, the answer stays the first match of the walk.
        DeviceParseManage facade(fixture(), QString());
        auto& host = facade.getHardwareConfiguration()->device.connectors.front()->hostParameterSet;
        QCOMPARE(facade.getParameterByName("shared")->parameterId, QStringLiteral("4"));
        // Renamed in place: the old name finds the section's parameter, the
        // new name the renamed one.
        const auto speed = facade.getParameterByName("Speed");
        speed->name = QStringLiteral("Velocity");
        QVERIFY(!facade.getParameterByName("Speed"));
        QCOMPARE(facade.getParameterByName("VELOCITY"), speed);
        // A parameter put in front of the host set now comes first.
        auto front = std::make_shared<Parameter>();
        front->name = QStringLiteral("SHARED");
        front->parameterId = QStringLiteral("99");
        host.insertParameter(0, front);
        QCOMPARE(facade.getParameterByName("shared"), front);
        // Removed again: back to the earlier answer.
        QVERIFY(host.removeParameter(0, 1));
        QCOMPARE(facade.getParameterByName("shared")->parameterId, QStringLiteral("4"));
        QVERIFY(!facade.getParameterByName("no such name"));
    }

    void channelsWhateverTheArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("page key") << QStringLiteral("DeviceIOMapping");
        QTest::newRow("empty") << QString();
        QTest::newRow("unrelated") << QStringLiteral("Startup parameter");
    }

    void channelsWhateverTheArgument()
    {
        QFETCH(QString, argument);
        DeviceParseManage facade(fixture(), QString());
        QCOMPARE(namesOf(facade.getParametersByChannel(argument)), QStringList({"Speed", "Torque", "shared"}));
    }

    void typeQueries()
    {
        DeviceParseManage facade(fixture(), QString());
        // std:INT, the local type INT and std:int; never the colon-less "INT".
        QCOMPARE(namesOf(facade.getParametersByType("INT")), QStringList({"Speed", "Shared", "Torque"}));
        QCOMPARE(namesOf(facade.getParametersByType("ignored", "int")), QStringList({"Speed", "Shared", "Torque"}));
        QCOMPARE(namesOf(facade.getParametersByStartWidthType("Pulse")), QStringList({"PulseIn", "PulseOut", "Counter"}));

        QVERIFY(facade.getBaseExtendType("ModeEnum"));
        QVERIFY(!facade.getBaseExtendType("modeenum"));
        QVERIFY(!facade.getBaseExtendType("local:ModeEnum"));

        QCOMPARE(facade.getDataBaseType("INT"), QStringLiteral("INT"));
        QCOMPARE(facade.getDataBaseType("local:ModeEnum"), QStringLiteral("std:INT"));
        QCOMPARE(facade.getDataBaseType("std:BYTE"), QString());
        // A local type named INT answers for std:INT too.
        QCOMPARE(facade.getDataBaseType("std:INT"), QStringLiteral("std:DINT"));
        facade.getHardwareConfiguration()->typeNode.extendTypes.remove("INT");
        QCOMPARE(facade.getDataBaseType("std:INT"), QString());

        QCOMPARE(facade.getIdentifierByBaseExtendType("ModeEnum", "0x1f"), QStringLiteral("ModeA"));
        QCOMPARE(facade.getIdentifierByBaseExtendType("ChannelStruct", "17"), QStringLiteral("Mode"));
        QCOMPARE(facade.getIdentifierByBaseExtendType("SpeedRange", "-10"), QString());
        QCOMPARE(facade.getValueByBaseExtendType("ModeEnum", "modec"), QStringLiteral("17"));
        QCOMPARE(facade.getValueByBaseExtendType("ChannelStruct", "GAIN"), QStringLiteral("5"));
        QCOMPARE(facade.getValueByBaseExtendType("channelstruct", "Gain"), QString());

        QCOMPARE(facade.getDefaultType("baudrate"), QStringLiteral("local:BaudrateOption"));
        QCOMPARE(facade.getDefaultType("XN1FUNC"), QStringLiteral("local:InputModeOption"));
        QCOMPARE(facade.getDefaultType("ModbusCode"), QStringLiteral("local:AccessTypeOption"));
        QCOMPARE(facade.getDefaultType("Speed"), QString());
    }

    void nextParameterId()
    {
        // 3, "x" (0), ... 11 in the module's connector, 12 in the second one.
        auto description = fixture();
        DeviceParseManage facade(description, QString());
        QCOMPARE(facade.calcParameterID(), QStringLiteral("13"));
        // The interface name narrows queries, never the id.
        DeviceParseManage axisFacade(description, QStringLiteral("Axis.Port"));
        QCOMPARE(namesOf(axisFacade.getParameters()), QStringList({"AxisParameter"}));
        QCOMPARE(axisFacade.calcParameterID(), QStringLiteral("13"));

        auto empty = std::make_shared<HardwareConfiguration>();
        DeviceParseManage emptyFacade(empty, QString());
        QCOMPARE(emptyFacade.calcParameterID(), QStringLiteral("2"));
    }

    void addAndDelete()
    {
        auto description = fixture();
        // No connector has this interface: nothing listed, yet adding still
        // appends to the connector of the device's Type.
        DeviceParseManage facade(description, QStringLiteral("No.Such.Interface"));
        QVERIFY(facade.getParameters().empty());
        QVERIFY(!facade.getParameterSection("Basic"));
        auto added = std::make_shared<Parameter>();
        added->name = QStringLiteral("Added");
        QVERIFY(facade.addParameter("Basic", added));
        QCOMPARE(description->device.connectors.front()->hostParameterSet.parameters.back(), added);
        QVERIFY(!facade.addParameter("Basic", nullptr));

        DeviceParseManage moduleFacade(description, QString());
        const auto inSection = moduleFacade.getParameterSection("Basic")->parameters.front();
        QVERIFY(!moduleFacade.deleteParameter("Basic", inSection));
        QCOMPARE(moduleFacade.getParameterSection("Basic")->parameters.front(), inSection);
        // Removal is by identity: a copy with equal values stays.
        auto lookalike = std::make_shared<Parameter>(*added);
        QVERIFY(!moduleFacade.deleteParameter(QString(), lookalike));
        QVERIFY(moduleFacade.deleteParameter(QString(), added));
        QVERIFY(!moduleFacade.getParameterByName("Added"));
        QCOMPARE(namesOf(moduleFacade.getParameters()).first(), QStringLiteral("ChannelConfig"));
    }

    void identifierValuesAndTypes()
    {
        DeviceParseManage facade(fixture(), QString());
        const auto channel = facade.getParameterByName("channelconfig");
        QVERIFY(channel);
        QCOMPARE(facade.getIdentifierValue(channel, "gain"), QStringLiteral("5"));
        QCOMPARE(facade.getIdentifierValue("any", "ChannelConfig", "MODE"), QStringLiteral("17"));
        QVERIFY(facade.modifyIdentifierValue("any", "ChannelConfig", "Mode", "0x1F"));
        QCOMPARE(channel->valueElements.at(1).value, QStringLiteral("0x1F"));
        const size_t count = channel->valueElements.size();
        QVERIFY(!facade.modifyIdentifierValue(channel, "NoSuchMember", "1"));
        QCOMPARE(channel->valueElements.size(), count);

        QCOMPARE(facade.getIdentifierType(channel, "Mode"), QStringLiteral("local:ModeEnum"));
        // A member without a value element (the library's type gained it
        // after the project was saved): the parameter form falls back to the
        // structure, the by-name form does not.
        channel->valueElements.erase(channel->valueElements.begin() + 2); // Hidden
        QCOMPARE(facade.getIdentifierType(channel, "hidden"), QStringLiteral("std:UINT"));
        QCOMPARE(facade.getIdentifierType(QString(), "ChannelConfig", "hidden"), QString());
        QCOMPARE(facade.getIdentifierType("ChannelConfig", "hidden"), QString());
        // An element without a type text falls back in both forms.
        channel->valueElements.at(0).dataType.clear(); // Gain
        QCOMPARE(facade.getIdentifierType(channel, "Gain"), QStringLiteral("local:SpeedRange"));
        QCOMPARE(facade.getIdentifierType("ChannelConfig", "Gain"), QStringLiteral("local:SpeedRange"));
        QCOMPARE(facade.getIdentifierType(channel, "Nothing"), QString());
    }

    void enumerationValues()
    {
        DeviceParseManage facade(fixture(), QString());
        const auto options = facade.getEnumOption("ModeEnum");
        std::vector<int> values;
        for (const auto& option : options)
            values.push_back(option.first);
        QCOMPARE(values, std::vector<int>({31, 31, 17, 0, 0}));
        // Display texts: the language table (Chinese by default), else the
        // visible name.
        QCOMPARE(options.at(0).second, QStringLiteral("模式A"));
        QCOMPARE(options.at(1).second, QStringLiteral("visible B"));

        const auto texts = facade.getEnumOptionString("ModeEnum");
        QCOMPARE(texts.at(3).first, QStringLiteral("1F"));
        QCOMPARE(texts.at(4).first, QStringLiteral("16#1F"));

        // Through an identifier: its type names the enumeration.
        QCOMPARE(facade.getEnumOption(facade.getParameterByName("ChannelConfig"), "Mode").size(), size_t(5));
        QCOMPARE(facade.getEnumOptionString("", "ChannelConfig", "Mode").size(), size_t(5));
        QCOMPARE(facade.getEnumOption("", "ChannelConfig", "Mode").at(2).first, 17);
        QVERIFY(facade.getEnumOption("", "ChannelConfig", "Gain").empty()); // a range
        QVERIFY(facade.getEnumOption("SpeedRange").empty());
    }

    void rangesAndCustomData()
    {
        DeviceParseManage facade(fixture(), QString());
        QCOMPARE(facade.getRangeValue("SpeedRange"), std::make_pair(-10, 0));
        QCOMPARE(facade.getRangeValue1("SpeedRange"), std::make_pair(QStringLiteral("-10"), QStringLiteral("fast")));
        QCOMPARE(facade.getRangeValue("ModeEnum"), std::make_pair(0, 0));
        QCOMPARE(facade.getRangeValue1("speedrange"), std::make_pair(QStringLiteral("0"), QStringLiteral("0")));
        const auto channel = facade.getParameterByName("ChannelConfig");
        QCOMPARE(facade.getRangeValue(channel, "Gain"), std::make_pair(QStringLiteral("-10"), QStringLiteral("fast")));
        QCOMPARE(facade.getRangeValue("ChannelConfig", "gain"),
                 std::make_pair(QStringLiteral("-10"), QStringLiteral("fast")));
        QCOMPARE(facade.getRangeValue("ChannelConfig", "Hidden"), std::make_pair(QStringLiteral("0"), QStringLiteral("0")));

        const QStringList gain = {"0x1000", "2", "4", "true"};
        QCOMPARE(textsOf(facade.getParamterItemCustomData(channel, "GAIN")), gain);
        QCOMPARE(textsOf(facade.getParamterItemCustomData("", "ChannelConfig", "gain")), gain);
        const QStringList none = {"", "", "", ""};
        QCOMPARE(textsOf(facade.getParamterItemCustomData(channel, "Mode")), none);
        QCOMPARE(textsOf(facade.getParamterItemCustomData(channel, "Missing")), none);
        // The parameter's own type decides, not the identifier's.
        QCOMPARE(textsOf(facade.getParamterItemCustomData(facade.getParameterByName("Speed"), "Gain")), none);
    }

    void languageSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent: Chinese") << QString() << QStringLiteral("模式A");
        QTest::newRow("1: Chinese") << QStringLiteral("1") << QStringLiteral("模式A");
        QTest::newRow("0: English") << QStringLiteral("0") << QStringLiteral("Mode A");
        QTest::newRow("not a number: English") << QStringLiteral("zh") << QStringLiteral("Mode A");
        QTest::newRow("2: no table") << QStringLiteral("2") << QStringLiteral("fallback");
    }

    void languageSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        ParseFixtures::setLanguageSetting(setting);
        DeviceParseManage facade(fixture(), QString());
        QCOMPARE(facade.getLanguageString("ModeA", "fallback"), expected);
        QCOMPARE(facade.getLanguageString("local:ModeA", "fallback"), expected);
    }

    void languageKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("prefixed") << QStringLiteral("local:ModeC") << QStringLiteral("模式C");
        QTest::newRow("two colons") << QStringLiteral("p:name:x") << QStringLiteral("名称");
        QTest::newRow("exact key only") << QStringLiteral("modec") << QStringLiteral("fallback");
        QTest::newRow("missing") << QStringLiteral("local:ModeB") << QStringLiteral("fallback");
        QTest::newRow("empty") << QString() << QStringLiteral("fallback");
        QTest::newRow("colon only") << QStringLiteral(":") << QStringLiteral("fallback");
    }

    void languageKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        DeviceParseManage facade(fixture(), QString());
        QCOMPARE(facade.getLanguageString(key, "fallback"), expected);
    }

    void etherCatInfoFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("expectInfo");
        QTest::newRow("good") << QStringLiteral("slave.xml") << kSmallEsi << true;
        QTest::newRow("missing") << QStringLiteral("absent.xml") << QByteArray() << false;
        QTest::newRow("wrong root") << QStringLiteral("slave.xml") << QByteArray("<Other/>") << false;
        QTest::newRow("not xml") << QStringLiteral("slave.xml") << QByteArray("EtherCATInfo <") << false;
        QTest::newRow("outside the folder") << QStringLiteral("../outside.xml") << kSmallEsi << false;
        QTest::newRow("absolute path") << QStringLiteral("/outside.xml") << kSmallEsi << false;
    }

    void etherCatInfoFile()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, expectInfo);
        QTemporaryDir root;
        const QString folder = root.path() + QStringLiteral("/devices/EtherCAT/T/1.0");
        QVERIFY(QDir().mkpath(folder));
        if (!content.isEmpty()) {
            // Files outside the folder are written where the name points,
            // the absolute name below the temporary root.
            const QString target = fileName.startsWith('/') ? root.path() + fileName : folder + '/' + fileName;
            QVERIFY(writeFile(target, content));
        }
        auto description = std::make_shared<HardwareConfiguration>();
        description->devicePath = folder;
        description->device.info.additionalFiles.addFile(fileName);
        DeviceParseManage facade(description, QString());
        const auto info = facade.getEtherCATInfo();
        QCOMPARE(bool(info), expectInfo);
        if (info) {
            QCOMPARE(info->vendor.id, QStringLiteral("#x5A4C"));
            QCOMPARE(info->descriptions.devices.size(), 1);
            // Read afresh each time.
            QVERIFY(facade.getEtherCATInfo() != info);
        }
    }

    void etherCatInfoThroughLink()
    {
        QTemporaryDir root;
        const QString folder = root.path() + QStringLiteral("/lib");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(root.path() + QStringLiteral("/secret.xml"), kSmallEsi));
        QVERIFY(QFile::link(root.path() + QStringLiteral("/secret.xml"), folder + QStringLiteral("/slave.xml")));
        auto description = std::make_shared<HardwareConfiguration>();
        description->devicePath = folder;
        description->device.info.additionalFiles.addFile(QStringLiteral("slave.xml"));
        QVERIFY(!DeviceParseManage(description, QString()).getEtherCATInfo());
    }

    void detachedCopyForWorkers()
    {
        auto description = fixture();
        description->axisIndex = 3;
        description->exportFlag = false;
        DeviceParseManage facade(description, QString());
        DeviceParseManage copy = facade.detachedCopy();
        QVERIFY(copy.getHardwareConfiguration() != description);
        QCOMPARE(copy.getHardwareConfiguration()->axisIndex, quint8(3));
        QCOMPARE(copy.getHardwareConfiguration()->exportFlag, false);
        QVERIFY(copy.getParameterByName("Speed") != facade.getParameterByName("Speed"));
        QVERIFY(copy.modifyIdentifierValue("", "ChannelConfig", "Gain", "9"));
        QCOMPARE(facade.getIdentifierValue("", "ChannelConfig", "Gain"), QStringLiteral("5"));

        // A worker reads its copy while the GUI thread keeps changing the
        // live description (the sanitizers watch for shared state).
        std::atomic<bool> stop(false);
        auto worker = QtConcurrent::run([&copy, &stop] {
            int reads = 0;
            while (!stop.load()) {
                if (copy.getIdentifierValue("", "ChannelConfig", "Gain") != QLatin1String("9"))
                    return -1;
                ++reads;
            }
            return reads;
        });
        for (int i = 0; i < 2000; ++i) {
            QVERIFY(facade.modifyIdentifierValue("", "ChannelConfig", "Gain", QString::number(i)));
            auto parameter = std::make_shared<Parameter>();
            QVERIFY(facade.addParameter(QString(), parameter));
            QVERIFY(facade.deleteParameter(QString(), parameter));
        }
        stop = true;
        QVERIFY(worker.result() >= 0);
        QCOMPARE(facade.getIdentifierValue("", "ChannelConfig", "Gain"), QStringLiteral("1999"));
    }
};

QTEST_GUILESS_MAIN(TestDeviceParseManage)
#include "tst_deviceparsemanage.moc"
