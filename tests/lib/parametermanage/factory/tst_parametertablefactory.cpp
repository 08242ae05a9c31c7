// The parameter-table entry: which table a device's parameter-table
// connector gets by the function's version, how the tree node and protocol
// information are taken, and how the base turns link states into its hooks.

#include "baseparametertableview.h"
#include "connector.h"
#include "devicelistmanager.h"
#include "drivefunctiontestsupport.h"
#include "driverparametermainviewer.h"
#include "hardwareconfiguration.h"
#include "log.h"
#include "logtext.h"
#include "parametertablefactory.h"
#include "qsingleton.h"
#include "servoparametermainviewer.h"
#include "statemachine.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace ZELStudio;

namespace {

// A parameter-table function of the catalogue at the given version text.
bool installTableFunction(const QTemporaryDir& dir, const QString& version)
{
    const QString path = dir.filePath(QStringLiteral("table_%1.xml").arg(version.isEmpty() ? "none" : version));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceDescription><Device>"
                              "<DeviceIdentification><Type>60002</Type><Id>VT-TABLE</Id><Version>%1</Version>"
                              "</DeviceIdentification><DeviceInfo><Name>VT-TABLE</Name></DeviceInfo>"
                              "</Device></DeviceDescription>\n")
                   .arg(version)
                   .toUtf8());
    file.close();
    return QSingleton<DeviceListManager>::getInstance()->parseDeviceDescribeFile(path);
}

std::shared_ptr<Connector> tableConnector(const QString& version, const QString& id = QStringLiteral("VT-TABLE"),
                                          const QString& strexplicit = QStringLiteral("true"))
{
    auto connector = std::make_shared<Connector>();
    connector->moduleType = QStringLiteral("60002");
    connector->strexplicit = strexplicit;
    connector->slotData->slotName = QStringLiteral("ParamNode");
    connector->slotData->type = QStringLiteral("60002");
    connector->slotData->id = id;
    connector->slotData->version = version;
    return connector;
}

std::shared_ptr<HardwareConfiguration> deviceWith(const QString& file,
                                                  std::vector<std::shared_ptr<Connector>> connectors)
{
    auto device = DriveTest::loadDescription(QStringLiteral(VELMORA_TEST_DATA_DIR "/") + file);
    if (device)
        device->device.connectors = std::move(connectors);
    return device;
}

class RecordingTable : public BaseParameterTableView
{
public:
    using BaseParameterTableView::BaseParameterTableView;
    void loadData() override {}
    void onlineState() override { ++online; }
    void offlineState() override { ++offline; }
    int online = 0;
    int offline = 0;
};

} // namespace

class TestParameterTableFactory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tableByVersion_data();
    void tableByVersion();
    void firstBuildableConnectorGivesThePage();
    void protocolInformation_data();
    void protocolInformation();
    void linkStates_data();
    void linkStates();
    void openQuestionKeepsTheFlag();
    void connectorWithoutSlotDataGivesNoPage();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
};

void TestParameterTableFactory::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_logDir.isValid());
    static char name[] = "tst_parametertablefactory";
    ZELLogger::initLogger(name, m_logDir.path());
    for (const QString& version : {"0", "1", "2", "3", "abc"})
        QVERIFY(installTableFunction(m_dir, version));
}

void TestParameterTableFactory::tableByVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("page"); // class name, empty: none
    QTest::newRow("0") << "0" << "ZELStudio::ServoParameterMainViewer";
    QTest::newRow("1") << "1" << "ZELStudio::DriverParameterMainViewer";
    QTest::newRow("2") << "2" << "ZELStudio::ServoParameterMainViewer";
    QTest::newRow("3") << "3" << "";
    QTest::newRow("not a number") << "abc" << "ZELStudio::ServoParameterMainViewer";
    QTest::newRow("empty") << "" << "";
}

void TestParameterTableFactory::tableByVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, page);
    auto device = deviceWith(QStringLiteral("type1.xml"), {tableConnector(version)});
    QVERIFY(device);
    device->connectInfo.connectMode = DeviceConnectInfo::Network;
    std::unique_ptr<BaseParameterTableView> made(
        BaseParameterTableView::getParameterTableView(QStringLiteral("Drive5"), device, nullptr));
    QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), page);
    if (!made)
        return;
    QCOMPARE(made->DeviceName(), QStringLiteral("Drive5"));
    QVERIFY(made->isTreeNodeIsShow());
    QCOMPARE(made->getTreeNodeShowText(), QStringLiteral("ParamNode")); // no text: the key
}

void TestParameterTableFactory::firstBuildableConnectorGivesThePage()
{
    auto device = deviceWith(QStringLiteral("type1.xml"),
                             {tableConnector("1", QStringLiteral("NOT-IN-CATALOGUE")),
                              tableConnector("1", QStringLiteral("VT-TABLE"), QStringLiteral("TRUE"))});
    QVERIFY(device);
    device->device.connectors.front()->strexplicit = QStringLiteral("false");
    std::unique_ptr<BaseParameterTableView> made(
        BaseParameterTableView::getParameterTableView(QStringLiteral("Drive6"), device, nullptr));
    QVERIFY(made);
    QVERIFY(qobject_cast<DriverParameterMainViewer*>(made.get()));
    QVERIFY(made->isTreeNodeIsShow()); // from the second connector

    auto none = deviceWith(QStringLiteral("type1.xml"), {tableConnector("1", QStringLiteral("NOT-IN-CATALOGUE"))});
    QVERIFY(!BaseParameterTableView::getParameterTableView(QStringLiteral("Drive6"), none, nullptr));
    QVERIFY(!BaseParameterTableView::getParameterTableView(QStringLiteral("Drive6"), nullptr, nullptr));
}

void TestParameterTableFactory::protocolInformation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("info");
    QTest::newRow("type 1") << "type1.xml" << 1 << "1";
    QTest::newRow("type 2 without version") << "type2.xml" << 2 << "";
    QTest::newRow("not a number") << "typex.xml" << -1 << "";
}

void TestParameterTableFactory::protocolInformation()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(QString, info);
    auto device = deviceWith(file, {tableConnector("1")});
    QVERIFY(device);
    std::unique_ptr<BaseParameterTableView> made(
        BaseParameterTableView::getParameterTableView(QStringLiteral("Drive7"), device, nullptr));
    QVERIFY(made);
    QCOMPARE(made->getProtocolType(), type);
    QCOMPARE(made->getProtocolInfo(), info);
}

void TestParameterTableFactory::linkStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("bootMode");
    QTest::addColumn<bool>("debugged");
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << 3 << false << true << true;
    QTest::newRow("boot mode") << 3 << true << true << false;
    QTest::newRow("another device") << 3 << false << false << false;
    QTest::newRow("busy") << 2 << false << true << false;
}

void TestParameterTableFactory::linkStates()
{
    QFETCH(int, state);
    QFETCH(bool, bootMode);
    QFETCH(bool, debugged);
    QFETCH(bool, online);
    QString name;
    auto servo = DriveTest::addServo(QStringLiteral("VT-SERVO"), name);
    QVERIFY(servo);
    RecordingTable page(servo);
    page.setDeviceName(name);
    page.machineEventChangedSlot(3); // armed first: every other path must clear it
    QCOMPARE(page.isReconnectionPending(), true);
    if (!debugged)
        page.setDeviceName(QStringLiteral("someone-else"));
    DeviceFunctionBase::setDeviceBootMode(bootMode);
    page.machineEventChangedSlot(state);
    DeviceFunctionBase::setDeviceBootMode(false);
    QCOMPARE(page.isReconnectionPending(), online);
    QCOMPARE(page.online, online ? 2 : 1);
    QCOMPARE(page.offline, online ? 0 : 1);
}

void TestParameterTableFactory::openQuestionKeepsTheFlag()
{
    QString name;
    auto servo = DriveTest::addServo(QStringLiteral("VT-SERVO"), name);
    QVERIFY(servo);
    RecordingTable page(servo);
    page.setDeviceName(name);
    page.show();
    page.reconnectionBox()->show();
    QVERIFY(page.reconnectionBox()->isVisible());
    page.machineEventChangedSlot(3);
    QCOMPARE(page.online, 1);
    QVERIFY(!page.isReconnectionPending());
    page.reconnectionBox()->hide();
}

QTEST_MAIN(TestParameterTableFactory)
// A description whose table connector carries no slot data names no table:
// no page, and the log says why once.
void TestParameterTableFactory::connectorWithoutSlotDataGivesNoPage()
{
    auto bare = tableConnector(QStringLiteral("0"));
    bare->slotData.reset();
    auto device = deviceWith(QStringLiteral("type1.xml"), {bare});
    QVERIFY(device);
    QVERIFY(!BaseParameterTableView::getParameterTableView(QStringLiteral("Drive9"), device, nullptr));
    const QString line = QStringLiteral("Device Drive9: parameter table connector without slot data, no page");
    QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(line), 5000);
    QCOMPARE(VelmoraTest::logText(m_logDir.path(), QStringLiteral("ERROR")).count(line), 1);
}

#include "tst_parametertablefactory.moc"
