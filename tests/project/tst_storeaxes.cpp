// Axes, cams and symbol configurations of a motion controller, the links of
// bus axes to drive connectors and the remembered object names of the build.

#include "motionstorefixture.h"

#include "builtinstructmanager.h"

using namespace ZELStudio;
using namespace MotionStoreFixture;

namespace {

std::shared_ptr<Connector> connector(const QString& moduleType, const QString& interface)
{
    auto c = std::make_shared<Connector>();
    c->moduleType = moduleType;
    c->connectorInterface = interface;
    return c;
}

QString linkOf(const std::shared_ptr<HardwareConfiguration>& axis)
{
    return store()->getIdentifierValue(axis, QString(), "AxisConfigParameter", "AxisLinkDevice");
}

} // namespace

class TestStoreAxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initStoreTests();
        BuiltInStructManager::setBuiltInStruct();
    }
    void cleanup() { store()->clearProject(); }

    void axisList()
    {
        device(description("MC1", "51201"));
        auto first = busAxis("Axis1", {{"AxisNumber", "1"}, {"AxisLinkDevice", "Drive(M)#1"}});
        auto second = busAxis("axis1", {});
        QVERIFY(store()->addAxis("mc1", first));
        QVERIFY(store()->addAxis("MC1", second));
        QVERIFY(!store()->addAxis("MC2", first));
        QCOMPARE(store()->getAxis("MC1", "AXIS1"), first);
        store()->getAxisObjectInfo("MC1", true);

        QVERIFY(store()->renameAxis("MC1", "AXIS1", "Axis2"));
        QCOMPARE(first->name, QStringLiteral("Axis2"));
        QCOMPARE(linkOf(first), QStringLiteral("Drive(M)#1"));
        QCOMPARE(store()->getCurrentCompileAxisObjVarName("MC1"), (QList<QString>{"Axis1", "axis1"}));

        first->name = "Axis1";
        QVERIFY(store()->deleteAxis("MC1", "AXIS1"));
        QCOMPARE(store()->getDevice("MC1")->axes.front(), second);
        QVERIFY(store()->deleteAxis("MC1", "AXIS1"));
        QVERIFY(!store()->deleteAxis("MC1", "AXIS1"));
        QVERIFY(!store()->renameAxis("MC1", "AXIS1", "X"));
    }

    void axisByNumber()
    {
        auto plc = device(description("MC1", "51201"));
        plc->axes.push_back(busAxis("Bus3", {{"AxisNumber", "3"}}));
        auto pulse = pulseAxis("Pulse3", {{"AxisNumber", "3"}});
        plc->axes.push_back(pulse);
        plc->axes.push_back(pulseAxis("PulseAbc", {{"AxisNumber", "abc"}}));
        QCOMPARE(store()->getAxis("MC1", 3), pulse);
        QCOMPARE(store()->getAxis("MC1", 0)->name, QStringLiteral("PulseAbc"));
        QVERIFY(!store()->getAxis("MC1", 4));
    }

    void camsAndSymbols()
    {
        device(description("MC1", "51201"));
        auto cam = std::make_shared<CamDataStructure>();
        cam->name = "Cam1";
        QVERIFY(store()->addCamData("MC1", cam));
        QCOMPARE(store()->getCamData("mc1", "CAM1"), cam);
        QVERIFY(store()->renameCamData("MC1", "cam1", "Cam2"));
        QCOMPARE(cam->name, QStringLiteral("Cam2"));
        QVERIFY(store()->getTappetObjectType("MC1", "Cam2").isEmpty());
        QVERIFY(store()->getTappetInitValue("MC1", "Cam2").isEmpty());
        QCOMPARE(store()->getCamTableObjectType("MC1", "Cam2"), QStringLiteral("ARRAY[0..-1] OF HaldenMC_CamXyva"));
        QVERIFY(store()->getCamTableObjectType("MC1", "Cam9").isEmpty());
        QVERIFY(store()->deleteCamData("MC1", "CAM2"));
        QVERIFY(!store()->deleteCamData("MC1", "CAM2"));

        auto symbols = std::make_shared<SymbolConfigStructure>();
        symbols->name = "Symbols";
        QVERIFY(store()->addSymbolConfiguration("MC1", symbols));
        QVERIFY(store()->deleteSymbolConfiguratio("MC1", "SYMBOLS"));
        QVERIFY(!store()->deleteSymbolConfiguratio("MC1", "SYMBOLS"));
    }

    void camObjectTexts()
    {
        device(description("MC1", "51201"));
        auto cam = std::make_shared<CamDataStructure>();
        cam->name = "Cam1";
        for (const auto& point : QList<QPair<QString, QString>>{{"0", "10"}, {"90", "0.5"}}) {
            auto row = std::make_shared<CamFormStructure>();
            row->valueX = point.first;
            row->valueY = point.second;
            row->valueV = "0.1";
            cam->addCamForm(row);
        }
        store()->addCamData("MC1", cam);
        QCOMPARE(store()->getCamTableObjectType("MC1", "Cam1"), QStringLiteral("ARRAY[0..1] OF HaldenMC_CamXyva"));
        QCOMPARE(store()->getCamTableObjectInitValue("MC1", "Cam1"),
                 QStringLiteral("[(x := 0,y := 10,v := 0.10000000000000001,a := 0),"
                                "(x := 90,y := 0.5,v := 0.10000000000000001,a := 0)]"));
        QCOMPARE(store()->getSegmentTypeObjectType("MC1", "Cam1"),
                 QStringLiteral("ARRAY[0..1] OF HaldenMC_Cam_Segment_Type"));
        QCOMPARE(store()->getSegmentTypeInitValue("MC1", "Cam1"), QStringLiteral("[POLY5,POLY5]"));
        cam->camConfig->compileType = "1";
        cam->camConfig->arrayElement = "3";
        QCOMPARE(store()->getCamTableObjectType("MC1", "Cam1"), QStringLiteral("ARRAY[0..2] OF LREAL"));
        QCOMPARE(store()->getSegmentTypeInitValue("MC1", "Cam1"), QStringLiteral("[POLY5,POLY5,POLY5]"));
        cam->camConfig->compileType = "3";
        QVERIFY(store()->getCamTableObjectType("MC1", "Cam1").isEmpty());
        QVERIFY(store()->getSegmentTypeObjectType("MC1", "Cam1").isEmpty());
    }

    void linkKeysOfDriveConnectors()
    {
        auto plc = device(description("MC1", "51201"));
        auto station = description("Station", "51101");
        station->device.info.name = "Model";
        station->device.connectors.clear();
        for (const auto& c : {connector("51501", "Axis"), connector("50001", "X"), connector("51502", "Axis"),
                              connector("51501", ""), connector("51501", "Axis")})
            station->device.addConnector(c);
        auto ethercat = bus("EtherCAT", "Master");
        ethercat->slaveStations.push_back(station);
        plc->netWorkConfigurations.push_back(ethercat);
        const auto keys = store()->getAxisLinkDeviceList("MC1", "51501", "0");
        QCOMPARE(keys.keys(), (QStringList{"Station(Model)#1", "Station(Model)#3"}));
        QCOMPARE(keys.value("Station(Model)#3"), QStringLiteral("51501"));
        QCOMPARE(store()->getAxisLinkDeviceList("MC1", "51502", "").keys(), QStringList{"Station(Model)#2"});
        QVERIFY(store()->getAxisLinkDeviceList("MC9", "51501", "").isEmpty());
    }

    void linkedAxes()
    {
        auto plc = device(description("MC1", "51201"));
        plc->axes.push_back(busAxis("A1", {{"AxisNumber", "1"}, {"AxisLinkDevice", "Drive1(M)#1"}}));
        plc->axes.push_back(busAxis("A2", {{"AxisNumber", ""}, {"AxisLinkDevice", "Drive2(M)#1"}}));
        plc->axes.push_back(busAxis("A3", {{"AxisNumber", "3"}, {"AxisLinkDevice", ""}}));
        QCOMPARE(store()->getAxisInfoByLinkDevice("MC1", "DRIVE1(m)#1"), plc->axes[0]);
        QVERIFY(!store()->getAxisInfoByLinkDevice("MC1", "Drive2(M)#1"));
        const auto used = store()->getAxisUseLinkDeviceList("MC1");
        QCOMPARE(used.keys(), (QStringList{"A1", "A2"}));
    }

    void renameLinkedStation_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("own station") << "Drive1(ModelX)#1" << "Drive1" << "Servo(ModelX)#1";
        QTest::newRow("letter case") << "drive(M)#1" << "Drive" << "Servo(M)#1";
        QTest::newRow("longer station name") << "Drive10(M)#1" << "Drive1" << "Drive10(M)#1";
        QTest::newRow("other station") << "MyDrive(M)#1" << "Drive" << "MyDrive(M)#1";
    }

    void renameLinkedStation()
    {
        QFETCH(QString, key);
        QFETCH(QString, oldName);
        QFETCH(QString, renamed);
        auto plc = device(description("MC1", "51201"));
        auto axis = busAxis("A1", {{"AxisNumber", "1"}, {"AxisLinkDevice", key}});
        plc->axes.push_back(axis);
        store()->updateAxisLinkDeviceInstName("MC1", oldName, "Servo");
        QCOMPARE(linkOf(axis), renamed);
    }

    void rememberedObjectNames()
    {
        auto plc = device(description("MC1", "51201"));
        plc->axes.push_back(busAxis("B", {}));
        plc->axes.push_back(busAxis("A", {}));
        const auto objects = store()->getAxisObjectInfo("MC1", true);
        QCOMPARE(objects.keys(), (QStringList{"A", "B"}));
        QCOMPARE(objects.value("A"), QStringLiteral("LogicAxis"));
        QVERIFY(!store()->isChangeAxisObjectInfo("MC1"));
        plc->axes.push_back(busAxis("C", {}));
        QVERIFY(store()->isChangeAxisObjectInfo("MC1"));
        store()->getAxisObjectInfo("MC1", true);
        plc->axes[1]->name = "A0"; // sorts to the same place
        QVERIFY(store()->isChangeAxisObjectInfo("MC1"));
        QVERIFY(!store()->isChangeAxisObjectInfo("MC9"));

        auto cam = std::make_shared<CamDataStructure>();
        cam->name = "Cam";
        plc->cams.push_back(cam);
        QCOMPARE(store()->getCamObjectInfo("MC1", true).value("Cam"), QStringLiteral("MC_Cam_Ref"));
        QCOMPARE(plc->compiledCamNames, QList<QString>{"Cam"});

        // Not a motion controller: no objects, remembered names kept.
        auto other = device(description("PLC", "50001"));
        other->axes.push_back(busAxis("A", {}));
        other->compiledAxisNames = {"Old"};
        QVERIFY(store()->getAxisObjectInfo("PLC", true).isEmpty());
        QCOMPARE(other->compiledAxisNames, QList<QString>{"Old"});
    }
};

QTEST_GUILESS_MAIN(TestStoreAxes)
#include "tst_storeaxes.moc"
