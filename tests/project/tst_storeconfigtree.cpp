// The store's configuration tree: buses of a device and of its modules,
// slave stations, modules with their slot numbers, and connectors.

#include "storefixture.h"

#include <QtTest>

using namespace ZELStudio;
using namespace StoreFixture;

namespace {

QStringList namesOf(const std::vector<std::shared_ptr<HardwareConfiguration>>& list)
{
    QStringList names;
    for (const auto& item : list)
        names << (item ? item->name : QStringLiteral("<null>"));
    return names;
}

std::shared_ptr<HardwareConfiguration> slotted(const QString& name, const QString& slot)
{
    return descriptionWith(name, QStringLiteral("BasicConfigParameter"), {{QStringLiteral("SlotNum"), slot}});
}

std::shared_ptr<Connector> connector(const QString& interface, const QString& role, const QString& moduleType)
{
    auto c = std::make_shared<Connector>();
    c->connectorInterface = interface;
    c->role = role;
    c->moduleType = moduleType;
    return c;
}

} // namespace

class TestStoreConfigTree : public QObject
{
    Q_OBJECT

private slots:
    void init() { freshProject({QStringLiteral("PLC1"), QStringLiteral("PLC2")}); }

    // A bus is found by name and role; the one-name look-up wants the master.
    void busLookupByNameAndRole()
    {
        const auto slave = bus(QStringLiteral("EtherCAT"), QStringLiteral("Slave"));
        const auto master = bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        QVERIFY(store()->addBusProtocol(QStringLiteral("PLC1"), slave));
        QVERIFY(store()->addBusProtocol(QStringLiteral("plc1"), master));

        QCOMPARE(store()->getNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("ethercat")), master);
        QCOMPARE(store()->getBusProtocol(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("slave"),
                                         QString()),
                 slave);
        QVERIFY(!store()->getBusProtocol(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("Peer"),
                                         QString()));
        QCOMPARE(store()->getNetWorkConfiguration(QStringLiteral("PLC1")).size(), std::size_t(2));
        QVERIFY(store()->getNetWorkConfiguration(QStringLiteral("PLC2")).empty());
        QVERIFY(store()->getNetWorkConfiguration(QStringLiteral("none")).empty());
        QVERIFY(!store()->getNetWorkConfiguration(QStringLiteral("none"), QStringLiteral("EtherCAT")));
    }

    void addBusProtocolKeepsOnePerNameAndRole()
    {
        const auto first = bus(QStringLiteral("Modbus"), QStringLiteral("Master"));
        QVERIFY(store()->addBusProtocol(QStringLiteral("PLC1"), first));
        QVERIFY(store()->addBusProtocol(QStringLiteral("PLC1"), bus(QStringLiteral("MODBUS"), QStringLiteral("master"))));
        const auto buses = store()->getNetWorkConfiguration(QStringLiteral("PLC1"));
        QCOMPARE(buses.size(), std::size_t(1));
        QCOMPARE(buses.front(), first);

        QVERIFY(!store()->addBusProtocol(QStringLiteral("none"), bus(QStringLiteral("X"), QStringLiteral("Master"))));
        QVERIFY(!store()->addBusProtocol(QStringLiteral("PLC1"), nullptr));
        QCOMPARE(store()->getNetWorkConfiguration(QStringLiteral("PLC1")).size(), std::size_t(1));
    }

    void deleteAndTakeBus()
    {
        const auto master = bus(QStringLiteral("CANopen"), QStringLiteral("Master"));
        store()->addBusProtocol(QStringLiteral("PLC1"), master);
        QVERIFY(store()->deleteBusProtocol(QStringLiteral("PLC1"), QStringLiteral("Nothing"), QStringLiteral("Master"),
                                           QString()));
        QVERIFY(!store()->deleteBusProtocol(QStringLiteral("none"), QStringLiteral("CANopen"), QStringLiteral("Master"),
                                            QString()));
        QCOMPARE(store()->takeBusProtocol(QStringLiteral("PLC1"), QStringLiteral("canopen"), QStringLiteral("MASTER"),
                                          QString()),
                 master);
        QVERIFY(store()->getNetWorkConfiguration(QStringLiteral("PLC1")).empty());
        QVERIFY(!store()->takeBusProtocol(QStringLiteral("PLC1"), QStringLiteral("CANopen"), QStringLiteral("Master"),
                                          QString()));
    }

    // Only the first master bus of a name is searched for stations.
    void stationsOfTheFirstMasterOnly()
    {
        const auto first = bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        const auto second = bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        second->slaveStations.push_back(description(QStringLiteral("Drive2")));
        store()->addBusProtocol(QStringLiteral("PLC1"), first);
        QVERIFY(store()->addBusProtocol(QStringLiteral("PLC1"), second)); // same name and role: not added
        QCOMPARE(store()->getNetWorkConfiguration(QStringLiteral("PLC1")).size(), std::size_t(1));
        store()->getDevice(QStringLiteral("PLC1"))->netWorkConfigurations.push_back(second);

        QVERIFY(store()->addNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"),
                                                 description(QStringLiteral("Drive1"))));
        QVERIFY(store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"),
                                                QStringLiteral("drive1")));
        QVERIFY(!store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"),
                                                 QStringLiteral("Drive2")));
        QVERIFY(store()->deleteNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"),
                                                   QStringLiteral("Drive2")));
        QCOMPARE(second->slaveStations.size(), std::size_t(1));
        QVERIFY(!store()->deleteNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("Profinet"),
                                                    QStringLiteral("Drive1")));
        QVERIFY(!store()->addNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("Profinet"),
                                                  description(QStringLiteral("X"))));
    }

    void insertStation_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("front") << 0 << QStringList{"New", "A", "B"};
        QTest::newRow("middle") << 1 << QStringList{"A", "New", "B"};
        QTest::newRow("minus one appends") << -1 << QStringList{"A", "B", "New"};
        QTest::newRow("count appends") << 2 << QStringList{"A", "B", "New"};
        QTest::newRow("far past appends") << 99 << QStringList{"A", "B", "New"};
    }

    void insertStation()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        store()->addBusProtocol(QStringLiteral("PLC1"), bus(QStringLiteral("EtherCAT"), QStringLiteral("Master")));
        store()->addNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), description("A"));
        store()->addNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), description("B"));
        QVERIFY(store()->insertNetWorkConfiguration(index, QStringLiteral("PLC1"), QStringLiteral("EtherCAT"),
                                                    description("New")));
        QCOMPARE(namesOf(store()->getNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"))),
                 expected);
    }

    void wholeStationLists()
    {
        store()->addBusProtocol(QStringLiteral("PLC1"), bus(QStringLiteral("EtherCAT"), QStringLiteral("Master")));
        QVERIFY(store()->addNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"),
                                                   {description("A"), description("B")}));
        const auto taken = store()->takeNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"));
        QCOMPARE(namesOf(taken), (QStringList{"A", "B"}));
        QVERIFY(store()->getNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT")).empty());
        QVERIFY(!store()->addNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("Modbus"), taken));
        QVERIFY(store()->takeNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("Modbus")).empty());

        store()->addNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), taken);
        const auto b = store()->takeNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), "b");
        QCOMPARE(b, taken[1]);
        QVERIFY(store()->renameBusDevice(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), "a", "Axis1"));
        QVERIFY(!store()->renameBusDevice(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), "a", "Axis2"));
        QCOMPARE(namesOf(store()->getNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"))),
                 QStringList{"Axis1"});
        QVERIFY(store()->deleteNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT")));
        QVERIFY(!store()->deleteNetWorkAllSlaveStation(QStringLiteral("PLC1"), QStringLiteral("Modbus")));
    }

    // The model name is the description's "ModelName" string, else its model.
    void stationByNameAndModel()
    {
        auto slaveBus = bus(QStringLiteral("Modbus"), QStringLiteral("Slave"));
        auto plain = description(QStringLiteral("Node"));
        plain->device.info.name = QStringLiteral("VX-100");
        auto translated = description(QStringLiteral("Node"));
        translated->device.info.name = QStringLiteral("VX-200");
        translated->languageStrings.insertLanguageType(0, {{QStringLiteral("ModelName"), QStringLiteral("VX-300")}});
        translated->languageStrings.insertLanguageType(1, {{QStringLiteral("ModelName"), QStringLiteral("VX-300")}});
        slaveBus->slaveStations = {plain, translated};
        store()->addBusProtocol(QStringLiteral("PLC1"), slaveBus);

        QCOMPARE(store()->getSlaveStationByName(QStringLiteral("PLC1"), "node", "VX-100"), plain);
        QCOMPARE(store()->getSlaveStationByName(QStringLiteral("PLC1"), "Node", "VX-300"), translated);
        QVERIFY(!store()->getSlaveStationByName(QStringLiteral("PLC1"), "Node", "VX-200"));
        QVERIFY(!store()->getSlaveStationByName(QStringLiteral("PLC2"), "Node", "VX-100"));
    }

    void insertChild_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("front") << 0 << QStringList{"New", "A", "B"};
        QTest::newRow("minus one appends") << -1 << QStringList{"A", "B", "New"};
        QTest::newRow("count appends") << 2 << QStringList{"A", "B", "New"};
    }

    void insertChild()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        QVERIFY(store()->addChildConfiguration(QStringLiteral("PLC1"), description("A")));
        QVERIFY(store()->addChildConfiguration(QStringLiteral("PLC1"), description("B")));
        QVERIFY(store()->insertChildConfiguration(index, QStringLiteral("PLC1"), description("New")));
        QCOMPARE(namesOf(store()->getAllChildConfiguration(QStringLiteral("PLC1"))), expected);
    }

    // A taken module comes back whole (with its buses), and can be put back.
    void takeChildWithItsBuses()
    {
        auto first = slotted(QStringLiteral("Board"), QStringLiteral("1"));
        auto second = slotted(QStringLiteral("Board"), QStringLiteral("2"));
        store()->addChildConfiguration(QStringLiteral("PLC1"), first);
        store()->addChildConfiguration(QStringLiteral("PLC1"), second);
        QVERIFY(store()->addBusProtocol(QStringLiteral("PLC1"), QStringLiteral("board"),
                                        bus(QStringLiteral("Modbus"), QStringLiteral("Master"))));

        const auto module = store()->takeChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("BOARD"));
        QVERIFY(module);
        QCOMPARE(module->hardwareConfiguration, first);
        QCOMPARE(module->netWorkConfigurations.size(), std::size_t(1));
        QCOMPARE(store()->getChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("Board")), second);

        QVERIFY(store()->insertChildConfiguration(0, QStringLiteral("PLC1"), module));
        QVERIFY(store()->getBusProtocol(QStringLiteral("PLC1"), QStringLiteral("Board"), QStringLiteral("Modbus"),
                                        QStringLiteral("Master"), QString()));
        QVERIFY(store()->deleteChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("Nothing")));
        QCOMPARE(store()->getAllChildConfiguration(QStringLiteral("PLC1")).size(), std::size_t(2));
        QVERIFY(!store()->deleteChildConfiguration(QStringLiteral("none"), QStringLiteral("Board")));
        QVERIFY(!store()->takeChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("Nothing")));
        QVERIFY(store()->renameChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("board"),
                                                  QStringLiteral("Board1")));
        QVERIFY(!store()->renameChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("Other"),
                                                   QStringLiteral("X")));
        QCOMPARE(namesOf(store()->getAllChildConfiguration(QStringLiteral("PLC1"))), (QStringList{"Board1", "Board"}));
        QVERIFY(!store()->addChildConfiguration(QStringLiteral("PLC1"), nullptr));
    }

    // New nodes below a module take its slot number; a node without the
    // slot identifier is hung on all the same.
    void slotNumberFollowsTheModule()
    {
        store()->addChildConfiguration(QStringLiteral("PLC1"), slotted(QStringLiteral("Board"), QStringLiteral("3")));
        QCOMPARE(store()->getSlotNumByChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("board")),
                 QStringLiteral("3"));

        auto own = slotted(QStringLiteral("ModbusMaster"), QString());
        QVERIFY(store()->addBusProtocol(QStringLiteral("PLC1"), QStringLiteral("Board"),
                                        bus(QStringLiteral("Modbus"), QStringLiteral("Master"), own)));
        QCOMPARE(store()->getIdentifierValue(own, QString(), "BasicConfigParameter", "SlotNum"), QStringLiteral("3"));

        auto station = slotted(QStringLiteral("Remote"), QStringLiteral("9"));
        QVERIFY(store()->addNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("Board"),
                                                 QStringLiteral("modbus"), station));
        QCOMPARE(store()->getIdentifierValue(station, QString(), "BasicConfigParameter", "SlotNum"),
                 QStringLiteral("3"));
        QVERIFY(store()->addNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("Board"),
                                                 QStringLiteral("Modbus"), description(QStringLiteral("Bare"))));
        QCOMPARE(store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("Board"), "Modbus", "bare")
                     ->name,
                 QStringLiteral("Bare"));

        QVERIFY(store()->modifySlotNumByChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("Board"), "4"));
        QCOMPARE(store()->getSlotNumByChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("Board")),
                 QStringLiteral("4"));
        QVERIFY(!store()->modifySlotNumByChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("None"), "4"));
        QVERIFY(store()->getSlotNumByChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("None")).isEmpty());

        // No such module: true, nothing happens; no such device: false.
        QVERIFY(store()->addBusProtocol(QStringLiteral("PLC1"), QStringLiteral("None"),
                                        bus(QStringLiteral("CANopen"), QStringLiteral("Master"))));
        QVERIFY(!store()->addBusProtocol(QStringLiteral("none"), QStringLiteral("Board"),
                                         bus(QStringLiteral("CANopen"), QStringLiteral("Master"))));
        QVERIFY(!store()->addNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("Board"),
                                                  QStringLiteral("CANopen"), description("X")));
    }

    void busesBelowAModule()
    {
        store()->addChildConfiguration(QStringLiteral("PLC1"), description(QStringLiteral("Board")));
        const auto master = bus(QStringLiteral("CANopen"), QStringLiteral("Master"));
        store()->addBusProtocol(QStringLiteral("PLC1"), QStringLiteral("Board"), master);
        QVERIFY(store()->addBusProtocol(QStringLiteral("PLC1"), QStringLiteral("Board"),
                                        bus(QStringLiteral("canopen"), QStringLiteral("master"))));
        QCOMPARE(store()->getDevice("PLC1")->childConfigurations.front()->netWorkConfigurations.size(),
                 std::size_t(1));
        store()->addNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("Board"), QStringLiteral("CANopen"),
                                         description(QStringLiteral("Valve")));

        // An empty module name renames on the device's own master bus.
        store()->addBusProtocol(QStringLiteral("PLC1"), bus(QStringLiteral("CANopen"), QStringLiteral("Master")));
        store()->addNetWorkConfiguration(QStringLiteral("PLC1"), QStringLiteral("CANopen"),
                                         description(QStringLiteral("Valve")));
        QVERIFY(store()->renameBusSlave(QStringLiteral("PLC1"), QString(), "CANopen", "valve", "DeviceValve"));
        QVERIFY(store()->renameBusSlave(QStringLiteral("PLC1"), QStringLiteral("Board"), "CANopen", "valve",
                                        "BoardValve"));
        QVERIFY(!store()->renameBusSlave(QStringLiteral("PLC1"), QStringLiteral("Board"), "CANopen", "valve", "X"));
        QVERIFY(store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), "CANopen", "DeviceValve"));
        QVERIFY(store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), "Board", "CANopen", "BoardValve"));

        const auto valve = store()->takeNetWorkSlaveStation(QStringLiteral("PLC1"), "Board", "CANopen", "boardvalve");
        QVERIFY(valve);
        QVERIFY(master->slaveStations.empty());
        QVERIFY(store()->deleteBusProtocol(QStringLiteral("PLC1"), "Board", "CANopen", "Slave", QString()));
        QCOMPARE(store()->takeBusProtocol(QStringLiteral("PLC1"), "Board", "CANOPEN", "Master", QString()), master);
        QVERIFY(!store()->getBusProtocol(QStringLiteral("PLC1"), "Board", "CANopen", "Master", QString()));
        QVERIFY(!store()->deleteBusProtocol(QStringLiteral("none"), "Board", "CANopen", "Master", QString()));
    }

    void outwardExpansion_data()
    {
        QTest::addColumn<bool>("outward");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("outward") << true << QStringList{"Out"};
        QTest::newRow("local, also without the struct") << false << QStringList{"Local", "Bare", "Text"};
    }

    void outwardExpansion()
    {
        QFETCH(bool, outward);
        QFETCH(QStringList, expected);
        auto withKind = [](const QString& name, const QString& kind) {
            auto hardware = description(name);
            setModuleKind(hardware, kind);
            return hardware;
        };
        store()->addChildConfiguration("PLC1", withKind("Local", "0"));
        store()->addChildConfiguration("PLC1", withKind("Out", "1"));
        store()->addChildConfiguration("PLC1", description("Bare"));
        store()->addChildConfiguration("PLC1", withKind("Text", "x"));
        QCOMPARE(namesOf(store()->getOutwardExpansionByMasterDevice("PLC1", outward)), expected);
    }

    void connectorsOfADescription()
    {
        auto hardware = description(QStringLiteral("Device"));
        hardware->device.addConnector(connector("Common.PLC", "", "50001"));
        hardware->device.addConnector(connector("Bus.EtherCAT", "parent", "50302"));
        hardware->device.addConnector(connector("Bus.Modbus", "Parent", "50102"));
        hardware->device.addConnector(connector("Slot.A", "child", "50601"));
        hardware->device.addConnector(connector("Slot.B", "CHILD", "50701"));

        QCOMPARE(store()->getConnectorInterface(hardware, "PARENT"), QStringList{"Bus.EtherCAT"});
        QCOMPARE(store()->getConnectorInterface(hardware, "child"), (QStringList{"Slot.A", "Slot.B"}));
        QCOMPARE(store()->getConnectorInterfaceByRole(hardware, "parent").keys(),
                 (QStringList{"BUS.ETHERCAT", "BUS.MODBUS", "COMMON.PLC"}));
        QCOMPARE(store()->getConnector(hardware, "slot.b"), hardware->device.connectors[4]);
        QCOMPARE(store()->getConnectorByInterface(hardware, "Bus.Modbus"), hardware->device.connectors[2]);
        QCOMPARE(store()->getConnectorByModuleType(hardware, "50601"), hardware->device.connectors[3]);
        QVERIFY(!store()->getConnectorByModuleType(hardware, "1"));
        QVERIFY(!store()->getConnector(nullptr, "Slot.A"));
        QVERIFY(store()->getConnectorInterface(nullptr, "child").isEmpty());
    }
};

QTEST_MAIN(TestStoreConfigTree)
#include "tst_storeconfigtree.moc"
