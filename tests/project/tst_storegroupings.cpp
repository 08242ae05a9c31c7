// PDO records of slave descriptions, module buses by slot, and the
// groupings the build checks for station numbers, IP addresses, task
// priorities and axis numbers.

#include "motionstorefixture.h"

using namespace ZELStudio;
using namespace MotionStoreFixture;

namespace {

std::shared_ptr<Parameter> defaults(const QString& id, const QString& type, const Values& elements)
{
    auto p = std::make_shared<Parameter>();
    p->parameterId = id;
    p->type = type;
    for (const auto& e : elements)
        p->defaultValue.addElement(Element(e.first, e.second));
    return p;
}

std::shared_ptr<ParameterSection> section(const QString& name, const std::vector<std::shared_ptr<Parameter>>& params)
{
    auto s = std::make_shared<ParameterSection>();
    s->name = name;
    for (const auto& p : params)
        s->addParameter(p);
    return s;
}

std::shared_ptr<HardwareConfiguration> station(const QString& name, const Values& settings)
{
    return description(name, "51101", {parameter("SlaveStationConfigParameter", "SlaveStationConfig", settings)});
}

std::shared_ptr<OutwardExpansionConfiguration> module(const QString& name, const QString& slot, int buses)
{
    auto m = std::make_shared<OutwardExpansionConfiguration>();
    m->hardwareConfiguration = description(name, "50501", {parameter("BasicConfigParameter", "Basic", {{"SlotNum", slot}})});
    for (int i = 0; i < buses; ++i)
        m->netWorkConfigurations.push_back(bus("CANopen", "Master"));
    return m;
}

} // namespace

class TestStoreGroupings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initStoreTests(); }
    void cleanup() { store()->clearProject(); }

    void pdoRecord()
    {
        auto connector = std::make_shared<Connector>();
        auto rx = section("RxPDO_1", {defaults("P7", "local:Pdo", {{"Index", "#x1600"}, {"Name", "'Outputs'"},
                                                                   {"index", "#x9999"}})});
        connector->hostParameterSet.addParameterSection(rx);
        QCOMPARE(store()->getPdoNode(connector, "RxPDO_1"), rx);
        QVERIFY(!store()->getPdoNode(connector, "rxpdo_1"));
        const auto record = store()->loadRxTxPdo(rx);
        QCOMPARE(record, (QMap<QString, QString>{{"Index", "#X1600"}, {"Name", "Outputs"}, {"RxTxType", "RxPDO"},
                                                 {"paramId", "P7"}}));
        QVERIFY(!store()->loadRxTxPdo(section("rxpdo_1", {defaults("P1", "x", {})})).contains("RxTxType"));
        QCOMPARE(store()->loadRxTxPdo(section("TxPDO_2", {defaults("P2", "x", {{"Sm", "'3'"}})})).value("Sm"),
                 QStringLiteral("3"));
        QVERIFY(store()->loadRxTxPdo(section("RxPDO_3", {})).isEmpty());
        QVERIFY(store()->loadRxTxPdo(nullptr).isEmpty());
    }

    void entryAndInformationRecords()
    {
        auto entries = section("Entries", {defaults("E1", "local:Entry", {{"Index", "#x6040"}, {"SubIndex", "#x0"},
                                                                          {"Size", "16"}, {"Offset", "0"}}),
                                           defaults("X", "local:Other", {{"Index", "#x1"}}),
                                           defaults("E2", "localTypes:Entry", {{"Index", "#x607a"}, {"SubIndex", "#x0"},
                                                                               {"Size", "32"}})});
        QCOMPARE(store()->loadEntry(entries),
                 (QMap<QString, QString>{{"ParamId", "E2"}, {"Index", "#X607A"}, {"SubIndex", "#X0"}, {"Size", "32"},
                                         {"Offset", "0"}}));
        auto information = section("Info", {defaults("I1", "local:PDO_Information",
                                                     {{"Name", "'Speed'"}, {"DataType", "'INT'"},
                                                      {"Default", "'0'"}, {"Comment", "'it''s'"}})});
        QCOMPARE(store()->loadPdoInformation(information),
                 (QMap<QString, QString>{{"ParamId", "I1"}, {"Name", "Speed"}, {"DataType", "INT"},
                                         {"Default", "0"}, {"Comment", "its"}}));
        QVERIFY(store()->loadPdoInformation(entries).isEmpty());
    }

    void busesBySlot()
    {
        auto plc = device(description("PLC", "50001"));
        plc->childConfigurations.push_back(module("A", "2", 1));
        plc->childConfigurations.push_back(module("B", "1", 0));
        plc->childConfigurations.push_back(module("C", "2", 1));
        const auto bySlot = store()->getTabNetWorkConfiguration("plc");
        QCOMPARE(bySlot.keys(), QList<int>{2});
        QCOMPARE(bySlot.value(2).size(), size_t(2));
        QCOMPARE(bySlot.value(2)[0], plc->childConfigurations[0]->netWorkConfigurations[0]);
        QCOMPARE(bySlot.value(2)[1], plc->childConfigurations[2]->netWorkConfigurations[0]);
        QVERIFY(store()->getTabNetWorkConfiguration("none").isEmpty());
    }

    void stationGroups()
    {
        auto plc = device(description("PLC", "50001"));
        auto master = bus("EtherCAT", "Master");
        master->slaveStations = {station("S1", {{"StationNumber", "1"}}), station("S2", {{"StationNumber", "01"}}),
                                 station("S3", {{"StationNumber", "3"}}), station("S4", {})};
        auto slave = bus("EtherCAT", "Slave");
        slave->slaveStations = {station("S5", {{"StationNumber", "3"}})};
        plc->netWorkConfigurations = {master, slave, bus("CANopen", "Master")};
        plc->netWorkConfigurations.back()->slaveStations = {station("C1", {{"StationNumber", "1"}})};
        auto io = module("IO1", "1", 1);
        io->netWorkConfigurations.front()->slaveStations = {station("C2", {{"StationNumber", "1"}})};
        plc->childConfigurations.push_back(io);

        const auto groups = store()->getNetSlaveStationConflictByIdentifierName("PLC", "StationNumber");
        QCOMPARE(groups.keys(), (QStringList{"CANopen", "EtherCAT", "IO1:CANopen"}));
        const auto ethercat = groups.value("EtherCAT");
        QCOMPARE(ethercat.keys(), (QStringList{"01", "1", "3"}));
        QCOMPARE(ethercat.value("1"), QStringList{"S1"});
        QCOMPARE(ethercat.value("01"), QStringList{"S2"});
        QCOMPARE(ethercat.value("3"), (QStringList{"S3", "S5"}));
        QCOMPARE(groups.value("IO1:CANopen").value("1"), QStringList{"C2"});
        QVERIFY(store()->getNetSlaveStationConflictByIdentifierName("PLC", "IpAddr").isEmpty());
        QVERIFY(store()->getNetSlaveStationConflictByIdentifierName("None", "StationNumber").isEmpty());
    }

    void taskPriorities()
    {
        auto plc = device(description("PLC", "50001"));
        plc->addTask(task("T1", IntervalTask, "t#10ms", "1"));
        plc->addTask(task("T2", IntervalTask, "t#10ms", "1"));
        plc->addTask(task("T3", IntervalTask, "t#10ms", "2"));
        plc->addTask(task("E1", EventTask, "", "1"));
        const auto groups = store()->getTaskConflictByPriority("PLC");
        QCOMPARE(groups.keys(), (QStringList{"1", "2"}));
        QCOMPARE(groups.value("1"), (QStringList{"T1", "T2"}));
        QCOMPARE(groups.value("2"), QStringList{"T3"});
        QVERIFY(store()->getTaskConflictByPriority("None").isEmpty());
    }

    void axisNumbers()
    {
        auto plc = device(description("MC1", "51201"));
        plc->axes.push_back(busAxis("A", {{"AxisNumber", "2"}}));
        plc->axes.push_back(busAxis("B", {}));
        QVERIFY(store()->axisNumIsRepeated("MC1", 2));
        QVERIFY(!store()->axisNumIsRepeated("MC1", 0));
        plc->axes.push_back(busAxis("C", {{"AxisNumber", "abc"}}));
        QVERIFY(store()->axisNumIsRepeated("MC1", 0));
        QVERIFY(!store()->axisNumIsRepeated("None", 2));
    }
};

QTEST_GUILESS_MAIN(TestStoreGroupings)
#include "tst_storegroupings.moc"
