// The device catalogue: the scan of the device library, the version rule,
// the classification, the queries and the refresh of project devices.

#include "devicelistmanager.h"

#include "canopendevicemodel.h"
#include "devicelibraryroots.h"
#include "esirecords.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

struct Connector_
{
    QByteArray interface;
    QByteArray role;
};

QByteArray connectorsXml(const QList<Connector_>& connectors, const QByteArray& parameters = QByteArray())
{
    QByteArray xml;
    bool first = true;
    for (const auto& connector : connectors) {
        xml += "<Connector moduleType=\"1\" interface=\"" + connector.interface + "\" role=\"" + connector.role + "\">";
        if (first && !parameters.isEmpty())
            xml += "<HostParameterSet>" + parameters + "</HostParameterSet>";
        first = false;
        xml += "</Connector>";
    }
    return xml;
}

QByteArray descriptionXml(const QByteArray& type, const QByteArray& id, const QByteArray& version,
                          const QByteArray& name, const QByteArray& device = QByteArray(),
                          const QByteArray& types = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DeviceDescription><Strings namespace=\"local\">"
           "<Language lang=\"en\"><String identifier=\"ModelName\">"
        + name + "</String></Language></Strings><Types namespace=\"local\">" + types
        + "</Types><Device><DeviceIdentification><Type>" + type + "</Type><Id>" + id + "</Id><Version>" + version
        + "</Version></DeviceIdentification><DeviceInfo><Name>" + name + "</Name></DeviceInfo>" + device
        + "</Device></DeviceDescription>";
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray stationParameter(const QByteArray& vendor, const QByteArray& product, const QByteArray& revision)
{
    return "<Parameter ParameterId=\"1\" type=\"local:StationStruct\"><Default><Element name=\"VendorCode\">" + vendor
        + "</Element><Element name=\"ProductCode\">" + product + "</Element><Element name=\"RevisionNumber\">"
        + revision + "</Element></Default><Name>SlaveStationConfigParameter</Name></Parameter>";
}

const QByteArray kStationTypes =
    "<StructType name=\"StationStruct\"><Component identifier=\"VendorCode\" type=\"std:UDINT\"><Default>0</Default>"
    "</Component><Component identifier=\"ProductCode\" type=\"std:UDINT\"><Default>0</Default></Component>"
    "<Component identifier=\"RevisionNumber\" type=\"std:UDINT\"><Default>0</Default></Component></StructType>";

QByteArray supportedModels(const QList<QPair<QByteArray, QByteArray>>& options)
{
    QByteArray xml = "<EnumType name=\"SupportedModelsOption\" basetype=\"std:STRING\">";
    int i = 0;
    for (const auto& option : options)
        xml += "<Enum identifier=\"M" + QByteArray::number(i++) + "\"><Value>" + option.first + "</Value><VisibleName>"
            + option.second + "</VisibleName></Enum>";
    return xml + "</EnumType>";
}

QStringList namesOf(const DeviceListManager::NameMap& map)
{
    return map.keys();
}

// A slave description naming its bus files (the first one is its ESI or
// EDS file) with the given station or module parameter.
QByteArray slaveXml(const QByteArray& type, const QByteArray& name, const QList<QByteArray>& files,
                    const QByteArray& parameters = QByteArray(), const QByteArray& types = QByteArray())
{
    QByteArray additional;
    if (!files.isEmpty()) {
        additional = "<AdditionalFiles>";
        for (const QByteArray& file : files)
            additional += "<File name=\"local:XMLFile\">" + file + "</File>";
        additional += "</AdditionalFiles>";
    }
    QByteArray connectors;
    if (!parameters.isEmpty())
        connectors = "<Connector moduleType=\"" + type + "\" interface=\"Common.Ethercat.Slave\" role=\"child\">"
                     "<HostParameterSet>" + parameters + "</HostParameterSet></Connector>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DeviceDescription><Types namespace=\"local\">" + types
        + "</Types><Device><DeviceIdentification><Type>" + type + "</Type><Id>1</Id><Version>1.0</Version>"
          "</DeviceIdentification><DeviceInfo><Name>" + name + "</Name>" + additional + "</DeviceInfo>" + connectors
        + "</Device></DeviceDescription>";
}

QByteArray moduleParameter(const QByteArray& ident)
{
    return "<Parameter ParameterId=\"1\" type=\"local:ModuleStruct\"><Default><Element name=\"ModuleIdent\">" + ident
        + "</Element></Default><Name>ModuleConfigParameter</Name></Parameter>";
}

const QByteArray kModuleTypes = "<StructType name=\"ModuleStruct\"><Component identifier=\"ModuleIdent\" "
                                "type=\"std:UDINT\"><Default>0</Default></Component></StructType>";

QByteArray fixture(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kEsiFixture = QStringLiteral(ESI_FIXTURE_DIR "/velmora_drives.xml");
const QString kEdsFixture = QStringLiteral(EDS_FIXTURE_DIR "/velmora_drive.eds");

} // namespace

class TestDeviceListManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    QString root() const { return m_dir->filePath(QStringLiteral("devices")); }

    void add(const QString& relativePath, const QByteArray& content)
    {
        QVERIFY(writeFile(root() + QLatin1Char('/') + relativePath, content));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QDir().mkpath(root());
        DeviceLibraryRoots::setRoots({root()});
        QSingleton<ZELParserManager>::getInstance()->clearProject();
    }

    void cleanupTestCase() { DeviceLibraryRoots::resetRoots(); }

    // ------------------------------------------------------------ versions

    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("1.10 > 1.9") << "1.10" << "1.9" << 1;
        QTest::newRow("1.9 < 1.10") << "1.9" << "1.10" << -1;
        QTest::newRow("1.0 = 1.0.0.0") << "1.0" << "1.0.0.0" << 0;
        QTest::newRow("2 < 10") << "2" << "10" << -1;
        QTest::newRow("1.a = 1.0") << "1.a" << "1.0" << 0;
        QTest::newRow("V1.2 = 0.2") << "V1.2" << "0.2" << 0;
        QTest::newRow("suffix counts 0") << "1.2b" << "1.0" << 0;
        QTest::newRow("1.0.0.3 > 1.0.0.2") << "1.0.0.3" << "1.0.0.2" << 1;
        QTest::newRow("empty middle part") << "1..2" << "1.0.2" << 0;
        QTest::newRow("empty text") << "" << "0" << 0;
    }

    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QTEST(DeviceListManager::compareVersion(a, b), "result");
    }

    void maxVersion()
    {
        QCOMPARE(DeviceListManager::getMaxVersion({"1.2", "1.2.0"}), QStringLiteral("1.2"));
        QCOMPARE(DeviceListManager::getMaxVersion({"1.2.0", "1.2"}), QStringLiteral("1.2.0"));
        QCOMPARE(DeviceListManager::getMaxVersion({"1.10", "1.9", "1.10.0"}), QStringLiteral("1.10"));
        QVERIFY(DeviceListManager::getMaxVersion({}).isNull());
    }

    // ------------------------------------------------------------ scan

    void scanFindsDescriptionFiles()
    {
        add("A/device.xml", descriptionXml("51101", "1", "1.0", "Top"));
        add("A/B/Device.XML", descriptionXml("51101", "1", "1.0", "Nested"));
        add("C/device.xml.bak", descriptionXml("51101", "1", "1.0", "Backup"));
        add(".hidden/device.xml", descriptionXml("51101", "1", "1.0", "Hidden"));
        add("E/device.xml", "<deviceDescription/>");
        add("F/device.xml", "<DeviceDescription/>");
        add("G/device.xml", "<DeviceDescription><Device>");
        QVERIFY(writeFile(m_dir->filePath("outside/device.xml"), descriptionXml("51101", "1", "1.0", "Linked")));
        QDir().mkpath(root() + "/D");
        QVERIFY(QFile::link(m_dir->filePath("outside/device.xml"), root() + "/D/device.xml"));

        DeviceListManager catalogue;
        const auto& all = catalogue.deviceDescriptions();
        QCOMPARE(all.value(51101).keys(), (QStringList{"Nested", "Top"}));
        QCOMPARE(catalogue.getLastVersionDevice(51101, "Nested")->devicePath, root() + "/A/B");
        QCOMPARE(catalogue.getLastVersionDevice(51101, "Top")->devicePath, root() + "/A");
        // The empty description is filed under type 0 with empty name and version.
        QVERIFY(all.value(0).value(QString()).contains(QString()));
        QCOMPARE(all.size(), 2);
    }

    // Each file on its own: a root of another letter case and a truncated
    // file are refused, the empty description is filed (under type 0 with
    // empty name and version), so the scan above cannot mix them up.
    void descriptionFilesAcceptedOrRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("root of another letter case") << QByteArray("<deviceDescription/>") << false;
        QTest::newRow("truncated") << QByteArray("<DeviceDescription><Device>") << false;
        QTest::newRow("not XML") << QByteArray("device") << false;
        QTest::newRow("empty root") << QByteArray("<DeviceDescription/>") << true;
        QTest::newRow("description") << descriptionXml("51101", "1", "1.0", "Top") << true;
    }
    void descriptionFilesAcceptedOrRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        DeviceLibraryRoots::setRoots({m_dir->filePath("nowhere")});
        DeviceListManager catalogue;
        QVERIFY(catalogue.deviceDescriptions().isEmpty());
        const QString file = m_dir->filePath("single/device.xml");
        QVERIFY(writeFile(file, content));
        QCOMPARE(catalogue.parseDeviceDescribeFile(file), accepted);
        QCOMPARE(catalogue.deviceDescriptions().isEmpty(), !accepted);
    }

    void missingLibraryGivesEmptyCatalogue()
    {
        DeviceLibraryRoots::setRoots({m_dir->filePath("nowhere")});
        DeviceListManager catalogue;
        QVERIFY(catalogue.deviceDescriptions().isEmpty());
        QVERIFY(catalogue.getMainDevices().isEmpty());
    }

    void bothRootsAreRead()
    {
        const QString installed = m_dir->filePath("installed/devices");
        const QString perUser = m_dir->filePath("user/devices");
        QVERIFY(writeFile(installed + "/S/device.xml", descriptionXml("51101", "shipped", "1.0", "Servo")));
        QVERIFY(writeFile(perUser + "/S/device.xml", descriptionXml("51101", "imported", "1.0", "Servo")));
        QVERIFY(writeFile(perUser + "/P/device.xml", descriptionXml("50001", "1", "1.0", "Plc")));
        // The library names the installed root first and the per-user one last.
        DeviceLibraryRoots::setRoots({installed, perUser});
        QCOMPARE(DeviceListManager::deviceLibraryRoots(), (QStringList{perUser, installed}));

        DeviceListManager catalogue;
        QVERIFY(catalogue.getLastVersionDevice(50001, "Plc"));
        // The per-user copy replaces the installed one of the same version,
        // as it does right after an import.
        QCOMPARE(catalogue.getLastVersionDevice(51101, "Servo")->device.identification.id, QStringLiteral("imported"));
    }

    void classification_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("mainType");
        QTest::newRow("50001") << QByteArray("50001") << "PLC" << 0;
        QTest::newRow("51001") << QByteArray("51001") << "VFD" << 1;
        QTest::newRow("51004") << QByteArray("51004") << "VFD" << 1;
        QTest::newRow("51051") << QByteArray("51051") << "MOTOR" << 4;
        QTest::newRow("51101") << QByteArray("51101") << "SERVO" << 2;
        QTest::newRow("51103") << QByteArray("51103") << "SERVO" << 2;
        QTest::newRow("51201") << QByteArray("51201") << "Motion Control" << 3;
        QTest::newRow("51202") << QByteArray("51202") << "Motion Control" << 3;
        QTest::newRow("50002") << QByteArray("50002") << "" << 0;
        QTest::newRow("51005") << QByteArray("51005") << "" << 0;
        QTest::newRow("not a number") << QByteArray("5x") << "" << 0;
    }

    void classification()
    {
        QFETCH(QByteArray, type);
        QFETCH(QString, category);
        add("X/device.xml", descriptionXml(type, "1", "1.0", "Model"));
        DeviceListManager catalogue;
        const int code = type.toInt();
        const auto description = catalogue.getLastVersionDevice(code, "Model");
        QVERIFY(description);
        QCOMPARE(description->deviceCategory, category);
        QTEST(DeviceListManager::getMainDeviceType(description), "mainType");
    }

    void mainDeviceTypeOfProjectDevice()
    {
        QCOMPARE(DeviceListManager::getMainDeviceType(QStringLiteral("Nobody")), 0);
        QCOMPARE(DeviceListManager::getMainDeviceType(std::shared_ptr<HardwareConfiguration>()), 0);
        auto drive = std::make_shared<HardwareConfiguration>();
        drive->name = QStringLiteral("Drive1");
        drive->device.identification.type = QStringLiteral("51102");
        QSingleton<ZELParserManager>::getInstance()->addMainConfiguration(drive);
        QCOMPARE(DeviceListManager::getMainDeviceType(QStringLiteral("drive1")), 2);
    }

    // ------------------------------------------------------------ lists

    void mainDeviceLists()
    {
        add("s1/device.xml", descriptionXml("51101", "1", "1.9", "Servo"));
        add("s2/device.xml", descriptionXml("51101", "1", "1.10", "Servo"));
        add("s3/device.xml", descriptionXml("51101", "1", "1.0", "Shared"));
        add("s4/device.xml", descriptionXml("51102", "2", "1.0", "Shared"));
        add("s5/device.xml", descriptionXml("51101", "1", "", "NoVersion"));
        add("p1/device.xml", descriptionXml("50002", "1", "1.0", "OddPlc"));
        add("p2/device.xml", descriptionXml("50001", "1", "1.0", "Servo"));
        add("v1/device.xml", descriptionXml("51001", "1", "1.0", "Vfd"));
        add("m1/device.xml", descriptionXml("51051", "1", "1.0", "Motor"));
        add("c1/device.xml", descriptionXml("51201", "1", "1.0", "Motion"));

        DeviceListManager catalogue;
        QCOMPARE(catalogue.getLastVersionDevice(51101, "Servo")->device.identification.version, QStringLiteral("1.10"));
        QVERIFY(!catalogue.getLastVersionDevice(51101, "NoVersion"));
        QVERIFY(!catalogue.getLastVersionDevice(51101, "Missing"));
        QVERIFY(!catalogue.getLastVersionDevice(40000, "Servo"));

        const auto servos = catalogue.getServoDevices();
        QCOMPARE(namesOf(servos), (QStringList{"Servo", "Shared"})); // no null entry for NoVersion
        QCOMPARE(servos.value("Servo")->device.identification.version, QStringLiteral("1.10"));
        QCOMPARE(servos.value("Shared")->device.identification.type, QStringLiteral("51102"));
        QCOMPARE(namesOf(catalogue.getPLCDevices()), (QStringList{"OddPlc", "Servo"}));
        QCOMPARE(namesOf(catalogue.getVFDDevices()), QStringList{"Vfd"});
        QCOMPARE(namesOf(catalogue.getMotorDevices()), QStringList{"Motor"});
        QCOMPARE(namesOf(catalogue.getMotionControlDevices()), QStringList{"Motion"});

        const auto main = catalogue.getMainDevices();
        const auto both = main.values("Servo");
        QCOMPARE(both.size(), 2);
        QCOMPARE(both.at(0)->deviceCategory, QStringLiteral("SERVO"));
        QCOMPARE(both.at(1)->deviceCategory, QStringLiteral("PLC"));
        QCOMPARE(main.size(), 7);
    }

    // ------------------------------------------------------------ children

    void childrenFitByInterface()
    {
        add("plc/device.xml",
            descriptionXml("50001", "1", "1.0", "Plc",
                           connectorsXml({{"Common.Ethercat", "parent"}, {"Common.RS485", ""}})));
        add("slave/1/device.xml",
            descriptionXml("50302", "1", "1.0", "Slave", connectorsXml({{"common.ETHERCAT", "child"}})));
        add("slave/2/device.xml",
            descriptionXml("50302", "1", "2.0", "Slave", connectorsXml({{"common.ETHERCAT", "child"}})));
        add("rs485/device.xml", descriptionXml("50106", "1", "1.0", "Rtu", connectorsXml({{"Common.RS485", "Child"}})));
        add("lonely/device.xml",
            descriptionXml("50106", "1", "1.0", "Lonely", connectorsXml({{"Common.Other", "child"}})));
        add("parentonly/device.xml",
            descriptionXml("50302", "1", "1.0", "ParentOnly", connectorsXml({{"Common.Ethercat", "parent"}})));

        DeviceListManager catalogue;
        const auto children = catalogue.getChildDevices(50001, "Plc");
        QCOMPARE(children.keys(), (QList<int>{50106, 50302}));
        QCOMPARE(children.value(50302).keys(), QStringList{"Slave"});
        QCOMPARE(children.value(50302).value("Slave").size(), 2); // every version
        QCOMPARE(children.value(50106).keys(), QStringList{"Rtu"}); // empty role counts as parent

        const auto plc = catalogue.getLastVersionDevice(50001, "Plc");
        const auto slaves = catalogue.getEtherCATSlaveTypeDevices(plc);
        QCOMPARE(namesOf(slaves), QStringList{"Slave"});
        QCOMPARE(slaves.value("Slave")->device.identification.version, QStringLiteral("2.0"));
        QCOMPARE(namesOf(catalogue.getRS485SlaveTypeDevices(nullptr)), (QStringList{"Lonely", "Rtu"}));
        QCOMPARE(namesOf(catalogue.getRS485SlaveTypeDevices(plc)), QStringList{"Rtu"});
        QVERIFY(catalogue.getChildDevices(50001, "Missing").isEmpty());
        QVERIFY(!DeviceListManager::isParentChildConnection({}, {{"A", "1"}}));
        QVERIFY(DeviceListManager::isParentChildConnection({{"A", "1"}, {"B", "2"}}, {{"B", "9"}}));
    }

    // ------------------------------------------------------------ look-ups

    void appointTypeDevice()
    {
        add("new/device.xml", descriptionXml("51101", "ABC", "2.0", "Drive"));
        add("old/device.xml", descriptionXml("51101", "ABC", "1.0", "Drive"));
        add("older/device.xml", descriptionXml("51101", "OLD", "0.5", "Drive"));
        DeviceListManager catalogue;

        const auto newest = catalogue.getAppointTypeDevice("51101", "abc", "");
        QVERIFY(newest);
        QCOMPARE(newest->device.identification.version, QStringLiteral("2.0"));
        QCOMPARE(catalogue.getAppointTypeDevice("51101", "abc", "1.0")->device.identification.version,
                 QStringLiteral("1.0"));
        QVERIFY(!catalogue.getAppointTypeDevice("51101", "abc", "3.0"));
        QVERIFY(!catalogue.getAppointTypeDevice("51101", "OLD", "")); // only the newest version is asked
        QVERIFY(catalogue.getAppointTypeDevice("51101", "old", "0.5"));
        QVERIFY(!catalogue.getAppointTypeDevice("", "abc", ""));
        QVERIFY(!catalogue.getAppointTypeDevice("51102", "abc", ""));

        // A copy the caller may change freely.
        newest->device.info.name = QStringLiteral("Changed");
        QCOMPARE(catalogue.getLastVersionDevice(51101, "Drive")->device.info.name, QStringLiteral("Drive"));
        QVERIFY(newest != catalogue.getLastVersionDevice(51101, "Drive"));
    }

    void appointNameDevice()
    {
        add("a/device.xml", descriptionXml("51101", "1", "1.0", "Drive"));
        add("b/device.xml", descriptionXml("51101", "1", "1.5", "Drive"));
        add("c/device.xml", descriptionXml("51101", "1", "", "Empty"));
        DeviceListManager catalogue;
        const auto found = catalogue.getAppointNameDevice("DRIVE", "");
        QVERIFY(found);
        QCOMPARE(found->device.identification.version, QStringLiteral("1.5"));
        QCOMPARE(catalogue.getAppointNameDevice("drive", "1.0")->device.identification.version,
                 QStringLiteral("1.0"));
        QVERIFY(!catalogue.getAppointNameDevice("drive", "9"));
        QVERIFY(!catalogue.getAppointNameDevice("Empty", ""));
        QVERIFY(!catalogue.getAppointNameDevice("", ""));
        found->device.connectors.clear();
        found->device.info.name = QStringLiteral("x");
        QCOMPARE(catalogue.getLastVersionDevice(51101, "Drive")->device.info.name, QStringLiteral("Drive"));
    }

    void deviceNameByModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("option value, other case") << "rx7t-0400mq" << "" << "Listed";
        QTest::newRow("option visible name") << "Visible One" << "" << "Listed";
        QTest::newRow("option pattern") << "ZZ-1234" << "" << "Patterned";
        QTest::newRow("pattern is case-sensitive") << "zz-1234" << "" << "";
        QTest::newRow("boot") << "boot" << "" << "RX7T-MQ";
        QTest::newRow("RX7T MQ family") << "RX7T-9999MQ" << "" << "RX7T-MQ";
        QTest::newRow("RY5Q family") << "RY5Q-0100MQ" << "" << "RY5Q-MQ";
        QTest::newRow("RX7T LC family") << "RX7T-0400LC" << "" << "RX7T-LC";
        QTest::newRow("nothing") << "XY-1" << "" << "";
        QTest::newRow("only the asked version") << "OLD-1" << "1.0" << "Listed";
        QTest::newRow("newest version lacks it") << "OLD-1" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void deviceNameByModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, version);
        add("listed/2/device.xml",
            descriptionXml("51101", "1", "2.0", "Listed", QByteArray(),
                           supportedModels({{"RX7T-0400MQ", "x"}, {"y", "Visible One"}, {"([", "(["}})));
        add("listed/1/device.xml",
            descriptionXml("51101", "1", "1.0", "Listed", QByteArray(), supportedModels({{"OLD-1", "old"}})));
        add("pattern/device.xml",
            descriptionXml("51102", "1", "1.0", "Patterned", QByteArray(), supportedModels({{"^ZZ-[0-9]+$", "Zed"}})));
        DeviceListManager catalogue;
        const QString name = catalogue.getDeviceNameByAppointModel(model, "serial", version);
        QTEST(name, "expected");
        if (model.isEmpty())
            QVERIFY(name.isNull());
    }

    void etherCatSlaveByIdentity_data()
    {
        QTest::addColumn<qint64>("revision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hexadecimal texts") << qint64(16) << "Hex";
        QTest::newRow("other revision") << qint64(17) << "";
        QTest::newRow("decimal texts") << qint64(18) << "Decimal";
    }

    void etherCatSlaveByIdentity()
    {
        add("hex/device.xml", descriptionXml("50302", "1", "1.0", "Hex",
                                             connectorsXml({{"Common.Ethercat", "child"}},
                                                           stationParameter("0x2", "0x1a", "0x10")),
                                             kStationTypes));
        add("dec/device.xml", descriptionXml("50302", "1", "1.0", "Decimal",
                                             connectorsXml({{"Common.Ethercat", "child"}},
                                                           stationParameter("2", "26", "18")),
                                             kStationTypes));
        DeviceListManager catalogue;
        QFETCH(qint64, revision);
        QFETCH(QString, expected);
        const auto slave = catalogue.getECSlaveHardwareByDeviceInfo(2, 26, revision);
        if (expected.isEmpty()) {
            QVERIFY(!slave);
        } else {
            QVERIFY(slave);
            QCOMPARE(slave->device.info.name, expected);
            QCOMPARE(slave, catalogue.getLastVersionDevice(50302, expected)); // the catalogue's own
        }
    }

    void stringToDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("decimal") << "26" << qint64(26);
        QTest::newRow("0x") << "0x1A" << qint64(26);
        QTest::newRow("#x") << "#x00000002" << qint64(2);
        QTest::newRow("#X") << "#X10" << qint64(16);
        QTest::newRow("junk") << "abc" << qint64(0);
    }

    void stringToDecimal()
    {
        QFETCH(QString, text);
        QTEST(DeviceListManager::stringToDecimal(text), "value");
    }

    // ------------------------------------------------------------ refresh

    void updateKeepsProjectValues()
    {
        const QByteArray types =
            "<StructType name=\"SpeedStruct\"><Component identifier=\"KP\" type=\"std:INT\"><Default>5</Default>"
            "</Component><Component identifier=\"KI\" type=\"std:INT\"><Default>7</Default></Component></StructType>";
        const QByteArray parameters =
            "<Parameter ParameterId=\"1\" type=\"local:SpeedStruct\"><Name>speed</Name></Parameter>"
            "<Parameter ParameterId=\"2\" type=\"local:SpeedStruct\"><Name>NewInCatalogue</Name></Parameter>";
        add("drive/device.xml",
            descriptionXml("51101", "D1", "1.0", "Drive", connectorsXml({{"Common.Drive", "parent"}}, parameters),
                           types));
        DeviceListManager catalogue;

        auto project = std::make_shared<HardwareConfiguration>();
        project->name = QStringLiteral("MyDrive");
        project->setEncrypt(true);
        project->device.identification.type = QStringLiteral("51101");
        project->device.identification.id = QStringLiteral("d1");
        project->device.identification.version = QStringLiteral("1.0");
        auto connector = std::make_shared<Connector>();
        auto speed = std::make_shared<Parameter>();
        speed->name = QStringLiteral("Speed");
        speed->mapping = QStringLiteral("%MW10");
        speed->addParameterValueElement(ParameterValueElement("Kp", "Kp", "12"));
        speed->addParameterValueElement(ParameterValueElement("Extra", "Extra", "1"));
        auto gone = std::make_shared<Parameter>();
        gone->name = QStringLiteral("NoLongerThere");
        connector->hostParameterSet.addParameter(speed);
        connector->hostParameterSet.addParameter(gone);
        project->device.addConnector(connector);

        catalogue.updateHardwareConfiguration(project);

        QCOMPARE(project->name, QStringLiteral("MyDrive"));
        QVERIFY(project->encrypt);
        QCOMPARE(project->deviceCategory, QStringLiteral("SERVO"));
        QCOMPARE(project->devicePath, root() + "/drive");
        QVERIFY(project->typeNode.extendTypes.contains("SpeedStruct"));
        QCOMPARE(project->languageStrings.languages.at(1).at("ModelName"), QStringLiteral("Drive"));
        QCOMPARE(project->device.identification.id, QStringLiteral("D1"));

        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        const auto parameters_ = store->getParameters(project);
        QCOMPARE(parameters_.size(), size_t(2));
        const auto refreshed = parameters_.front();
        QCOMPARE(refreshed->name, QStringLiteral("speed"));
        QCOMPARE(refreshed->mapping, QStringLiteral("%MW10"));
        QCOMPARE(refreshed->valueElements.size(), size_t(2));
        QCOMPARE(store->getIdentifierValue(project, QString(), "speed", "KP"), QStringLiteral("12"));
        QCOMPARE(store->getIdentifierValue(project, QString(), "speed", "KI"), QStringLiteral("7"));
        QCOMPARE(store->getIdentifierValue(project, QString(), "speed", "Extra"), QString());
        QCOMPARE(store->getIdentifierValue(project, QString(), "NewInCatalogue", "KP"), QStringLiteral("5"));

        // The catalogue's own description is untouched.
        const auto installed = catalogue.getLastVersionDevice(51101, "Drive");
        QCOMPARE(store->getIdentifierValue(installed, QString(), "speed", "KP"), QStringLiteral("5"));
        QVERIFY(project->device.connectors.front() != installed->device.connectors.front());
    }

    void updateOfUninstalledDeviceChangesNothing()
    {
        DeviceListManager catalogue;
        auto project = std::make_shared<HardwareConfiguration>();
        project->device.identification.type = QStringLiteral("51101");
        project->device.identification.id = QStringLiteral("none");
        auto connector = std::make_shared<Connector>();
        project->device.addConnector(connector);
        catalogue.updateHardwareConfiguration(project);
        catalogue.updateHardwareConfiguration(nullptr);
        QCOMPARE(project->device.connectors.size(), size_t(1));
        QCOMPARE(project->device.connectors.front(), connector);
        QVERIFY(project->deviceCategory.isEmpty());
    }

    // ------------------------------------------------------------ bus files

    void busFilesAreFoundIgnoringCase()
    {
        const QString esi = m_dir->filePath("Bus/ESI");
        QVERIFY(writeFile(esi + "/Slave.XML", "<EtherCATInfo/>"));
        QVERIFY(writeFile(esi + "/exact.xml", "<EtherCATInfo/>"));
        QVERIFY(writeFile(m_dir->filePath("Bus/secret.xml"), "x"));
        QCOMPARE(DeviceListManager::busDescriptionFilePath("ESI", "slave.xml"), esi + "/Slave.XML");
        QCOMPARE(DeviceListManager::busDescriptionFilePath("ESI", "exact.xml"), esi + "/exact.xml");
        QVERIFY(DeviceListManager::busDescriptionFilePath("ESI", "missing.xml").isEmpty());
        QVERIFY(DeviceListManager::busDescriptionFilePath("ESI", "../secret.xml").isEmpty());
        QVERIFY(DeviceListManager::busDescriptionFilePath("EDS", "slave.xml").isEmpty());
        QVERIFY(DeviceListManager::busDescriptionFilePath("ESI", "").isEmpty());
    }

    void busFileOfADescription_data()
    {
        // Where the files lie: "folder" beside the description, "bus" in
        // Bus/ESI or Bus/EDS. The folder copy carries another vendor name.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QList<QByteArray>>("files");
        QTest::addColumn<QString>("folderFile");
        QTest::addColumn<QByteArray>("folderContent");
        QTest::addColumn<QString>("busFile");
        QTest::addColumn<QByteArray>("busContent");
        QTest::addColumn<QString>("esiVendor");
        QTest::addColumn<QString>("edsVendor");

        const QByteArray esi = fixture(kEsiFixture);
        QByteArray otherEsi = esi;
        otherEsi.replace("Velmora Test Vendor", "Copy Vendor");
        const QByteArray eds = fixture(kEdsFixture);
        QByteArray otherEds = eds;
        otherEds.replace("Velmora Test Vendor", "Copy Vendor");
        QByteArray noProduct = eds;
        noProduct.replace("ProductNumber=0x1A", "ProductNumber=");

        QTest::newRow("ESI in the bus folder, other letter case")
            << QByteArray("50302") << QList<QByteArray>{"slave.xml"} << "" << QByteArray() << "Slave.XML" << esi
            << "Velmora Test Vendor" << "";
        QTest::newRow("ESI not named .xml") << QByteArray("50302") << QList<QByteArray>{"slave.esi"} << ""
                                            << QByteArray() << "slave.esi" << esi << "" << "";
        QTest::newRow("ESI named second") << QByteArray("50302") << QList<QByteArray>{"picture.png", "slave.xml"}
                                          << "" << QByteArray() << "slave.xml" << esi << "" << "";
        QTest::newRow("copy beside the description first")
            << QByteArray("50302") << QList<QByteArray>{"slave.xml"} << "slave.xml" << otherEsi << "slave.xml" << esi
            << "Copy Vendor" << "";
        QTest::newRow("unreadable copy, bus folder next")
            << QByteArray("50302") << QList<QByteArray>{"slave.xml"} << "slave.xml" << QByteArray("<Foo/>")
            << "slave.xml" << esi << "Velmora Test Vendor" << "";
        QTest::newRow("any type gets ESI data") << QByteArray("50001") << QList<QByteArray>{"slave.xml"} << ""
                                                << QByteArray() << "slave.xml" << esi << "Velmora Test Vendor" << "";
        QTest::newRow("EDS in the bus folder") << QByteArray("50402") << QList<QByteArray>{"drive.EDS"} << ""
                                               << QByteArray() << "drive.eds" << eds << "" << "Velmora Test Vendor";
        QTest::newRow("EDS copy beside the description first")
            << QByteArray("50402") << QList<QByteArray>{"drive.eds"} << "drive.eds" << otherEds << "drive.eds" << eds
            << "" << "Copy Vendor";
        QTest::newRow("EDS without product number") << QByteArray("50402") << QList<QByteArray>{"drive.eds"} << ""
                                                    << QByteArray() << "drive.eds" << noProduct << "" << "";
        QTest::newRow("bus file name leading out") << QByteArray("50302") << QList<QByteArray>{"../slave.xml"}
                                                   << "../slave.xml" << esi << "slave.xml" << esi << "" << "";
    }

    void busFileOfADescription()
    {
        QFETCH(QByteArray, type);
        QFETCH(QList<QByteArray>, files);
        QFETCH(QString, folderFile);
        QFETCH(QByteArray, folderContent);
        QFETCH(QString, busFile);
        QFETCH(QByteArray, busContent);
        QFETCH(QString, esiVendor);
        QFETCH(QString, edsVendor);

        add("slave/device.xml", slaveXml(type, "Slave", files));
        if (!folderFile.isEmpty())
            add("slave/" + folderFile, folderContent);
        const QString kind = busFile.endsWith(".xml", Qt::CaseInsensitive) || busFile.endsWith(".esi") ? "ESI" : "EDS";
        QVERIFY(writeFile(m_dir->filePath("Bus/" + kind + "/" + busFile), busContent));

        DeviceListManager catalogue;
        const auto slave = catalogue.getLastVersionDevice(type.toInt(), "Slave");
        QVERIFY(slave);
        const auto esi = catalogue.getEtherCatSlaveESI(slave);
        QCOMPARE(bool(esi), !esiVendor.isEmpty());
        QString vendor = "unchanged";
        QString group = "unchanged";
        catalogue.getEtherCATSlaveBaseInfo(slave, vendor, group);
        if (esi) {
            QCOMPARE(esi->fileName, QString::fromUtf8(files.first()));
            QCOMPARE(vendor, esiVendor);
            QCOMPARE(group, QStringLiteral("Drives"));
        } else {
            QCOMPARE(vendor, QStringLiteral("unchanged"));
            QCOMPARE(group, QStringLiteral("unchanged"));
        }

        const auto eds = catalogue.getCANopenSlaveEDS(slave);
        QCOMPARE(bool(eds), !edsVendor.isEmpty());
        QString edsVendorName = "unchanged";
        catalogue.getCANopenSlaveBaseInfo(slave, edsVendorName);
        QCOMPARE(edsVendorName, edsVendor.isEmpty() ? QStringLiteral("unchanged") : edsVendor);
        if (eds)
            QCOMPARE(eds->productName(), QStringLiteral("DriveX"));
    }

    void esiDeviceOfADescription_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<QByteArray>("types");
        QTest::addColumn<QString>("expected"); // the Type text of the ESI record, empty for none

        QTest::newRow("slave by hexadecimal identity")
            << QByteArray("50302") << stationParameter("0x2", "0x10CC3052", "0x120000") << kStationTypes << "VM-Servo2";
        QTest::newRow("slave by decimal identity")
            << QByteArray("50302") << stationParameter("2", "4096", "1") << kStationTypes << "VM-Coupler";
        QTest::newRow("slave of another revision")
            << QByteArray("50302") << stationParameter("0x2", "0x10CC3052", "0x120001") << kStationTypes << "";
        QTest::newRow("slave of another vendor")
            << QByteArray("50302") << stationParameter("0x3", "0x10CC3052", "0x120000") << kStationTypes << "";
        QTest::newRow("module by ident") << QByteArray("51802") << moduleParameter("4660") << kModuleTypes << "VM-AI4";
        QTest::newRow("module of another ident") << QByteArray("51802") << moduleParameter("0x1235") << kModuleTypes
                                                 << "";
        QTest::newRow("EtherCAT servo takes the first device") << QByteArray("51103") << QByteArray() << QByteArray()
                                                               << "VM-Servo2";
        QTest::newRow("other type") << QByteArray("50001") << QByteArray() << QByteArray() << "";
    }

    void esiDeviceOfADescription()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, parameters);
        QFETCH(QByteArray, types);
        QFETCH(QString, expected);
        QVERIFY(writeFile(m_dir->filePath("Bus/ESI/drives.xml"), fixture(kEsiFixture)));
        add("slave/device.xml", slaveXml(type, "Slave", {"drives.xml"}, parameters, types));
        add("bare/device.xml", slaveXml(type, "Bare", {}));

        DeviceListManager catalogue;
        ESIParser::Device device;
        device.type = QStringLiteral("untouched");
        const bool found = catalogue.getESIDeviceInfoByHardwareConfiguration(
            catalogue.getLastVersionDevice(type.toInt(), "Slave"), device);
        QCOMPARE(found, !expected.isEmpty());
        QCOMPARE(device.type, expected.isEmpty() ? QStringLiteral("untouched") : expected);
        if (expected == QLatin1String("VM-AI4"))
            QCOMPARE(device.moduleIdent, QStringLiteral("#x00001234"));

        // Without ESI data nothing is found.
        QVERIFY(!catalogue.getESIDeviceInfoByHardwareConfiguration(catalogue.getLastVersionDevice(type.toInt(), "Bare"),
                                                                   device));
        QVERIFY(!catalogue.getESIDeviceInfoByHardwareConfiguration(nullptr, device));
    }

    // ------------------------------------------------------------ import

    void importedFilesAreOfferedAtOnceAndAfterARestart_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("same catalogue") << false;
        QTest::newRow("fresh catalogue") << true;
    }

    void importedFilesAreOfferedAtOnceAndAfterARestart()
    {
        QFETCH(bool, restart);
        const QString perUser = m_dir->filePath("user/devices");
        DeviceLibraryRoots::setRoots({root(), perUser});
        add("master/device.xml", descriptionXml("50301", "M", "1.0", "EtherCAT_Master",
                                                connectorsXml({{"Common.Ethercat", "parent"}})));

        auto catalogue = std::make_unique<DeviceListManager>();
        const auto master = catalogue->getLastVersionDevice(50301, "EtherCAT_Master");
        QVERIFY(catalogue->getEtherCATSlaveTypeDevices(master).isEmpty());

        QString errorText = "untouched";
        const auto slaves = catalogue->buildDeviceDescriptionFileByEsiFile(kEsiFixture, errorText);
        QCOMPARE(errorText, QStringLiteral("untouched"));
        QCOMPARE(slaves.size(), 2);
        const auto canopen = catalogue->buildDeviceDescriptionFileByEdsFile(kEdsFixture, errorText);
        QCOMPARE(errorText, QStringLiteral("untouched"));
        QCOMPARE(canopen.size(), 1);
        // Written to the per-user library only.
        QVERIFY(QFileInfo::exists(perUser + "/50302/00000002_10CC3052_00120000/1.1.0.1179648/device.xml"));
        QVERIFY(QFileInfo::exists(perUser + "/50405/2_1A_10000/1.1.0.65536/velmora_drive.eds"));
        QVERIFY(!QFileInfo::exists(root() + "/50302"));
        QVERIFY(!QFileInfo::exists(m_dir->filePath("Bus")));

        if (restart)
            catalogue = std::make_unique<DeviceListManager>();
        else
            QCOMPARE(catalogue->getLastVersionDevice(50302, "VM-Servo2"), slaves.first()); // filed as written

        // The slaves fit below the master, the module is offered.
        QCOMPARE(namesOf(catalogue->getEtherCATSlaveTypeDevices(catalogue->getLastVersionDevice(50301,
                                                                                                 "EtherCAT_Master"))),
                 (QStringList{"VM-Coupler", "VM-Servo2"}));
        QCOMPARE(namesOf(catalogue->getModuleTypeDevices(nullptr)), QStringList{"VM-AI4"});
        const auto servo = catalogue->getAppointTypeDevice("50302", "00000002_10CC3052_00120000", "1.1.0.1179648");
        QVERIFY(servo);
        QCOMPARE(servo->devicePath, perUser + "/50302/00000002_10CC3052_00120000/1.1.0.1179648");
        QCOMPARE(catalogue->getECSlaveHardwareByDeviceInfo(2, 0x10CC3052, 0x120000),
                 catalogue->getLastVersionDevice(50302, "VM-Servo2"));

        // Their ESI data: one read file shared by the models of that file.
        const auto servoEsi = catalogue->getEtherCatSlaveESI(catalogue->getLastVersionDevice(50302, "VM-Servo2"));
        const auto moduleEsi = catalogue->getEtherCatSlaveESI(catalogue->getLastVersionDevice(51802, "VM-AI4"));
        QVERIFY(servoEsi);
        QCOMPARE(moduleEsi, servoEsi);
        QCOMPARE(servoEsi->fileName, QStringLiteral("velmora_drives.xml"));
        QString vendor, group;
        catalogue->getEtherCATSlaveBaseInfo(servo, vendor, group);
        QCOMPARE(vendor, QStringLiteral("Velmora Test Vendor"));
        QCOMPARE(group, QStringLiteral("Drives"));
        ESIParser::Device device;
        QVERIFY(catalogue->getESIDeviceInfoByHardwareConfiguration(catalogue->getLastVersionDevice(50302, "VM-Coupler"),
                                                                   device));
        QCOMPARE(device.type, QStringLiteral("VM-Coupler"));
        QVERIFY(catalogue->getESIDeviceInfoByHardwareConfiguration(catalogue->getLastVersionDevice(51802, "VM-AI4"),
                                                                   device));
        QCOMPARE(device.type, QStringLiteral("VM-AI4"));

        // The CANopen slave and its EDS data.
        const auto drive = catalogue->getAppointTypeDevice("50405", "2_1A_10000", "1.1.0.65536");
        QVERIFY(drive);
        QCOMPARE(drive->device.info.name, QStringLiteral("DriveX"));
        const auto eds = catalogue->getCANopenSlaveEDS(catalogue->getLastVersionDevice(50405, "DriveX"));
        QVERIFY(eds);
        QCOMPARE(eds->productNumber(), QStringLiteral("0x1A"));
        QString edsVendor;
        catalogue->getCANopenSlaveBaseInfo(drive, edsVendor);
        QCOMPARE(edsVendor, QStringLiteral("Velmora Test Vendor"));
    }

    void importingAgainReplacesTheCataloguedObjects()
    {
        DeviceLibraryRoots::setRoots({root(), m_dir->filePath("user/devices")});
        DeviceListManager catalogue;
        QString errorText;
        const auto first = catalogue.buildDeviceDescriptionFileByEsiFile(kEsiFixture, errorText);
        const auto firstEsi = catalogue.getEtherCatSlaveESI(first.first());
        const auto second = catalogue.buildDeviceDescriptionFileByEsiFile(kEsiFixture, errorText);
        QCOMPARE(errorText, QString());
        QCOMPARE(second.size(), 2);
        QVERIFY(second.first() != first.first());
        QCOMPARE(catalogue.getLastVersionDevice(50302, "VM-Servo2"), second.first());
        QCOMPARE(catalogue.deviceDescriptions().value(50302).value("VM-Servo2").size(), 1);
        QVERIFY(catalogue.getEtherCatSlaveESI(second.first()) != firstEsi);
    }

    void refusedImports_data()
    {
        QTest::addColumn<bool>("eds");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("content"); // written to path when not empty
        QTest::addColumn<QString>("error");
        QTest::newRow("malformed ESI") << false << QStringLiteral(ESI_FIXTURE_DIR "/malformed.xml") << QByteArray()
                                       << "File parse failed";
        QTest::newRow("wrong root") << false << QStringLiteral(ESI_FIXTURE_DIR "/wrong_root.xml") << QByteArray()
                                    << "File parse failed";
        QTest::newRow("missing ESI") << false << "missing.xml" << QByteArray() << "File open failed";
        QTest::newRow("ESI without devices") << false << "modules.xml"
                                             << QByteArray("<EtherCATInfo><Descriptions><Modules><Module>"
                                                           "<Type ModuleIdent=\"#x1\">M</Type></Module></Modules>"
                                                           "</Descriptions></EtherCATInfo>")
                                             << "untouched";
        QTest::newRow("ESI id that names no folder")
            << false << "bad.xml"
            << QByteArray("<EtherCATInfo><Vendor><Id>#x2</Id></Vendor><Descriptions><Devices><Device>"
                          "<Type ProductCode=\"#x../../x\" RevisionNo=\"#x1\">T</Type></Device></Devices>"
                          "</Descriptions></EtherCATInfo>")
            << "File parse failed";
        QTest::newRow("missing EDS") << true << "missing.eds" << QByteArray() << "File open failed";
        QTest::newRow("EDS without identity") << true << "bad.eds" << QByteArray("[DeviceInfo]\nVendorName=V\n")
                                              << "File parse failed";
    }

    void refusedImports()
    {
        QFETCH(bool, eds);
        QFETCH(QString, path);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        const QString perUser = m_dir->filePath("user/devices");
        DeviceLibraryRoots::setRoots({root(), perUser});
        if (QFileInfo(path).isRelative())
            path = m_dir->filePath(path);
        if (!content.isEmpty())
            QVERIFY(writeFile(path, content));

        DeviceListManager catalogue;
        QString errorText = "untouched";
        const auto result = eds ? catalogue.buildDeviceDescriptionFileByEdsFile(path, errorText)
                                : catalogue.buildDeviceDescriptionFileByEsiFile(path, errorText);
        QVERIFY(result.isEmpty());
        QCOMPARE(errorText, error);
        QVERIFY(catalogue.deviceDescriptions().isEmpty());
        QVERIFY(!QFileInfo::exists(perUser));
    }

    void failedImportKeepsWhatWasWritten()
    {
        // The module's type folder is taken by a plain file: the slaves are
        // written before, stay written and are offered.
        const QString perUser = m_dir->filePath("user/devices");
        DeviceLibraryRoots::setRoots({root(), perUser});
        QVERIFY(writeFile(perUser + "/51802", "in the way"));
        DeviceListManager catalogue;
        QString errorText;
        QVERIFY(catalogue.buildDeviceDescriptionFileByEsiFile(kEsiFixture, errorText).isEmpty());
        QCOMPARE(errorText, QStringLiteral("File import failed"));
        QCOMPARE(namesOf(catalogue.getEtherCATSlaveTypeDevices(nullptr)), (QStringList{"VM-Coupler", "VM-Servo2"}));
        QVERIFY(catalogue.getEtherCatSlaveESI(catalogue.getLastVersionDevice(50302, "VM-Servo2")));
        QVERIFY(catalogue.getModuleTypeDevices(nullptr).isEmpty());
    }

    // ------------------------------------------------------------ shipped library

    void installedLibrary()
    {
        DeviceLibraryRoots::setRoots({QStringLiteral(VELMORA_PROGRAM_DIR "/devices")});
        DeviceListManager catalogue;

        const auto plc = catalogue.getLastVersionDevice(50001, "VP500");
        QVERIFY(plc);
        QCOMPARE(plc->deviceCategory, QStringLiteral("PLC"));
        QVERIFY(plc->device.info.image != defaultDeviceImage()); // its own picture, read from image.png
        QCOMPARE(plc->connectInfo.connectMode, DeviceConnectInfo::Network);
        QVERIFY(!plc->device.libraries.empty());
        QCOMPARE(namesOf(catalogue.getPLCDevices()), QStringList{"VP500"});
        QCOMPARE(namesOf(catalogue.getServoDevices()), (QStringList{"K720T", "RX7T-MQ", "RY5Q-MQ"}));
        QCOMPARE(namesOf(catalogue.getVFDDevices()), QStringList{"VF300"});
        QCOMPARE(namesOf(catalogue.getMotorDevices()), QStringList{"VMA-80"});
        QCOMPARE(namesOf(catalogue.getMotionControlDevices()), QStringList{"VM600"});

        const auto master = catalogue.getEtherCATMasterTypeDevices(plc);
        QCOMPARE(namesOf(master), QStringList{"EtherCAT_Master"});
        QCOMPARE(namesOf(catalogue.getEtherCATSlaveTypeDevices(master.first())), (QStringList{"VE-AIO4", "VE-CPL", "VE-IO16"}));
        const auto coupler = catalogue.getLastVersionDevice(50302, "VE-CPL");
        QCOMPARE(namesOf(catalogue.getModuleTypeDevices(coupler)), QStringList{"VE-DI8"});
        QCOMPARE(namesOf(catalogue.getLastDIDOTypeDevices(plc)), QStringList{"VP-DIO16"});
        QCOMPARE(namesOf(catalogue.getLastAIAOTypeDevices(plc)), QStringList{"VP-AIO4"});
        QCOMPARE(namesOf(catalogue.getRS485MasterTypeDevices(plc)), QStringList{"Modbus_RTU_Master"});
        QCOMPARE(namesOf(catalogue.getModbusTcpMasterTypeDevices(plc)), QStringList{"ModbusTCP_Master"});
        QCOMPARE(namesOf(catalogue.getCANopenMasterTypeDevices(plc)), QStringList{"CANopen_Manager"});
        QCOMPARE(namesOf(catalogue.getOPCUAServerTypeDevices(plc)), QStringList{"OPCUA_Server"});
        QVERIFY(catalogue.getLastAxisTypeDevices(plc).isEmpty());
        const auto motion = catalogue.getLastVersionDevice(51201, "VM600");
        QCOMPARE(namesOf(catalogue.getLastAxisTypeDevices(motion)), QStringList{"SoftMotion_Axis"});

        const auto slave = catalogue.getECSlaveHardwareByDeviceInfo(0x5A4C, 0x10016, 1);
        QVERIFY(slave);
        QCOMPARE(slave->device.info.name, QStringLiteral("VE-IO16"));

        QCOMPARE(catalogue.getDeviceNameByAppointModel("SIM-SERVO-100", "", ""), QStringLiteral("RX7T-MQ"));
        QCOMPARE(catalogue.getDeviceNameByAppointModel("RY5Q-0200MQ", "", ""), QStringLiteral("RY5Q-MQ"));
        QCOMPARE(catalogue.getDeviceNameByAppointModel("VF300-4R0G", "", ""), QStringLiteral("VF300"));

        // The drives carry the settings the device link reads.
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        const auto drive = catalogue.getAppointNameDevice("rx7t-mq", "");
        QCOMPARE(store->getIdentifierValue(drive, QString(), "CommunicationSettingBaudrate", "HighBaudrate"),
                 QStringLiteral("1000000"));
        QCOMPARE(store->getIdentifierValue(drive, QString(), "CommunicationSettingParameter", "SubnetMask"),
                 QStringLiteral("255.255.255.0"));
        QCOMPARE(drive->connectInfo.connectMode, DeviceConnectInfo::Serial);
        const auto inputs = store->getParameters(plc);
        bool bitsFound = false;
        for (const auto& parameter : inputs) {
            if (parameter->name == QLatin1String("LocalDigitalOutput")) {
                QCOMPARE(parameter->ioValueElements.size(), size_t(1));
                QCOMPARE(parameter->ioValueElements.front().elements.size(), size_t(16));
                bitsFound = true;
            }
        }
        QVERIFY(bitsFound);
    }
};

QTEST_GUILESS_MAIN(TestDeviceListManager)
#include "tst_devicelistmanager.moc"
