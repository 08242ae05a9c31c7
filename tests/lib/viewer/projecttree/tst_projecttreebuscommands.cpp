// The bus commands of the project tree: switching bus protocols, catalogue
// devices becoming slaves, copying, pasting, deleting and renaming slaves,
// expansion modules and their buses, the EtherCAT master's task, automatic
// master and bus scan, and the I/O address overruns gathered for a build.
//
// PLC1 of project "P" gets, before its tree is built: an RS485 bus running
// "Slave", a CANopen master bus and the communication board "CB_1" (slot 3)
// with an RS485 master bus of its own.

#include "treefixture.h"

#include "../../deviceconfiguration/configfixture.h"
#include "code/ieccodemanager.h"
#include "connector.h"
#include "debugmanager.h"
#include "deviceconfigurationviewer.h"
#include "extendtypes.h"
#include "log/log.h"
#include "logtext.h"
#include "qsingleton.h"
#include "zelprojecttreeviewer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace ZELStudio;

namespace {

using Description = std::shared_ptr<HardwareConfiguration>;

// A description whose one connector holds these parameters, each with its
// identifier values.
Description describe(const QString& name, const QMap<QString, QList<QPair<QString, QString>>>& parameters = {})
{
    auto description = StoreFixture::description(name);
    description->device.info.name = name;
    auto connector = std::make_shared<Connector>();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        auto parameter = std::make_shared<Parameter>();
        parameter->name = it.key();
        for (const auto& value : it.value())
            parameter->addParameterValueElement(ParameterValueElement(value.first, value.first, value.second));
        connector->hostParameterSet.addParameter(parameter);
    }
    description->device.addConnector(connector);
    return description;
}

void withModuleInfo(const Description& description, const QString& outward)
{
    auto info = std::make_shared<StructExtendType>();
    info->name = QStringLiteral("ModuleBaseInfoStruct");
    auto value = std::make_shared<StructValueDesc>();
    value->identifier = QStringLiteral("OutwardExpansionType");
    value->defaultValue = outward;
    info->structValues.append(value);
    description->typeNode.extendTypes.insert(info->name, info);
}

Description module(const QString& name, const QString& slot, const QString& outward)
{
    auto description = describe(name, {{QStringLiteral("BasicConfigParameter"), {{QStringLiteral("SlotNum"), slot}}}});
    withModuleInfo(description, outward);
    return description;
}

class Catalogues : public ZELProjectTreeViewer::HardwareCatalogues
{
public:
    QMap<QString, Description> masters;  // "<bus type>/<protocol>", lower case
    QMap<QString, Description> devices;  // "<bus type lower>/<name>"
    QMap<QString, Description> modules;  // "<type lower>/<name>"

    Description busMaster(const QString& busType, const QString& protocol) const override
    {
        return masters.value((busType + QLatin1Char('/') + protocol).toLower());
    }
    Description networkDevice(const QString& busType, const QString& name) const override
    {
        return devices.value(busType.toLower() + QLatin1Char('/') + name);
    }
    Description module(const QString& moduleType, const QString& name) const override
    {
        return modules.value(moduleType.toLower() + QLatin1Char('/') + name);
    }
};

// The topology view as the tree asks it: the bus key selected there.
class TopologyView : public QWidget
{
    Q_OBJECT
public:
    QString key;
    Q_INVOKABLE QString selectedBusType() const { return key; }
};

// The page of a PDO entry as the tree tells it the linked variable.
class EntryEditor : public QWidget
{
    Q_OBJECT
public:
    QString linked = QStringLiteral("-");
    Q_INVOKABLE void updateLinked(const QString& text) { linked = text; }
};

QStringList childNames(QTreeWidgetItem* item)
{
    QStringList names;
    for (int i = 0; item && i < item->childCount(); ++i)
        names.append(ZELProjectTreeViewer::nodeInfo(item->child(i)).nodeName);
    return names;
}

QStringList spyRows(const QSignalSpy& spy)
{
    QStringList rows;
    for (const auto& call : spy) {
        QStringList parts;
        for (const QVariant& value : call)
            parts.append(value.toString());
        rows.append(parts.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace

class TestProjectTreeBusCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("tst_projecttreebuscommands");
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    std::shared_ptr<PLCOPENProject> m_project;
    std::shared_ptr<Catalogues> m_catalogues;
    QStringList m_questions;
    bool m_answer = false;
    QString m_newName;
    QSet<QString> m_namesInUse;

    std::shared_ptr<Configuration> plc() { return TreeFixture::store()->getDevice(QStringLiteral("PLC1")); }
    QTreeWidgetItem* plcNode() { return m_tree->getDeviceNode(QStringLiteral("PLC1")); }

    // Project "P" with PLC1's buses and board; `prepare` may change PLC1
    // before the tree is built.
    QTreeWidgetItem* build(const std::function<void(Configuration&)>& prepare = {})
    {
        m_project = TreeFixture::project(m_dir.path());
        auto device = plc();
        device->netWorkConfigurations.push_back(
            StoreFixture::bus(QStringLiteral("RS485"), QStringLiteral("Slave"), describe(QStringLiteral("RS485"))));
        device->netWorkConfigurations.push_back(StoreFixture::bus(QStringLiteral("CANopen"), QStringLiteral("Master"),
                                                                  describe(QStringLiteral("CANopen"))));
        auto board = std::make_shared<OutwardExpansionConfiguration>();
        board->hardwareConfiguration = module(QStringLiteral("CB_1"), QStringLiteral("3"), QStringLiteral("1"));
        board->netWorkConfigurations.push_back(
            StoreFixture::bus(QStringLiteral("RS485"), QStringLiteral("Master"), describe(QStringLiteral("RS485"))));
        device->addChildConfiguration(board);
        if (prepare)
            prepare(*device);
        m_tree->initProjectTree(m_project);
        m_tree->setCurrentItem(plcNode());
        return plcNode();
    }

    QTreeWidgetItem* boardBus()
    {
        QList<QTreeWidgetItem*> buses;
        m_tree->getItemsByType(plcNode(), ExpansionBusNode, buses);
        return buses.value(0);
    }

    static Description master(const QString& name, const QString& limit = QString())
    {
        return describe(name, {{QStringLiteral("BasicConfigParameter"), {{QStringLiteral("SlaveStationMaxNum"), limit}}},
                               {QStringLiteral("BusCycleTaskConfigParameter"), {{QStringLiteral("BusCycleTask"), QString()}}}});
    }

    void setLimit(const QString& busType, const QString& limit)
    {
        for (const QString& protocol : {QStringLiteral("master"), QStringLiteral("slave")})
            m_catalogues->masters[busType.toLower() + QLatin1Char('/') + protocol] = master(busType, limit);
    }

    QString log() { return VelmoraTest::logText(m_logDir.path()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    }

    void cleanupTestCase() { ZELLogger::shutdownLogger(); }

    void init()
    {
        m_questions.clear();
        m_answer = false;
        m_newName.clear();
        m_namesInUse.clear();
        ZELProjectTreeViewer::askYesNo = [this](QWidget* parent, const QString& title, const QString& text) {
            m_questions.append((parent ? QStringLiteral("parent|") : QString()) + title + QLatin1Char('|') + text);
            return m_answer;
        };
        ZELProjectTreeViewer::nameDialog = [this](QWidget*, ZELProjectTreeViewer::NameRequest& request) {
            m_namesInUse = request.names;
            request.name = m_newName;
            return !m_newName.isEmpty();
        };
        m_tree.reset(new ZELProjectTreeViewer);
        m_catalogues = std::make_shared<Catalogues>();
        for (const QString& bus : {QStringLiteral("RS485"), QStringLiteral("CANopen"), QStringLiteral("EtherCAT")})
            setLimit(bus, QString());
        m_catalogues->devices[QStringLiteral("rs485/Modbus Slave")] = describe(QStringLiteral("Modbus Slave"));
        m_catalogues->devices[QStringLiteral("ethercat/Drive")] = describe(QStringLiteral("Drive"));
        m_catalogues->modules[QStringLiteral("aiao/AI_4")] =
            module(QStringLiteral("AI_4"), QStringLiteral("3"), QStringLiteral("1"));
        m_catalogues->modules[QStringLiteral("dido/DI_8")] =
            module(QStringLiteral("DI_8"), QStringLiteral("4"), QStringLiteral("0"));
        m_tree->setHardwareCatalogues(m_catalogues);
    }

    void cleanup()
    {
        m_tree.reset();
        TreeFixture::leaveOnline();
        ZELProjectTreeViewer::askYesNo = nullptr;
        ZELProjectTreeViewer::nameDialog = nullptr;
        ZELProjectTreeViewer::scanEtherCATDialog = nullptr;
    }

    // ---- switching bus protocols ---------------------------------------------------------------

    void aSecondBusOfATypeTakesANumberOnce()
    {
        QTreeWidgetItem* device = build();
        QSignalSpy added(m_tree.get(), &ZELProjectTreeViewer::addBusMasterSignals);
        m_tree->busProtocolConfigChangeSlots(QStringLiteral("RS485"), QStringLiteral("Master"), true);
        QTreeWidgetItem* bus = m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Master"));
        QVERIFY(bus);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(bus).nodeName, QStringLiteral("RS485_1"));
        QCOMPARE(m_tree->currentItem(), bus);
        QCOMPARE(spyRows(added), QStringList{"PLC1|RS485"});
        const auto stored = TreeFixture::store()->getBusProtocol(QStringLiteral("PLC1"), QStringLiteral("rs485"),
                                                                 QStringLiteral("master"), QString());
        QVERIFY(stored);
        QCOMPARE(stored->hardwareConfiguration->name, QStringLiteral("RS485_1"));
        QVERIFY(stored->slaveStations.empty());

        // Once present, switching it on again changes nothing.
        const size_t buses = plc()->netWorkConfigurations.size();
        m_tree->setCurrentItem(device);
        m_tree->busProtocolConfigChangeSlots(QStringLiteral("rs485"), QStringLiteral("master"), true);
        QCOMPARE(plc()->netWorkConfigurations.size(), buses);
        QList<QTreeWidgetItem*> items;
        m_tree->getItemsByType(device, BusProtocolNode, items);
        QCOMPARE(items.size(), int(buses));
        QCOMPARE(added.count(), 1);

        // Switching off removes the bus of that type and protocol only.
        QSignalSpy removed(m_tree.get(), &ZELProjectTreeViewer::deleteBusMasterSignals);
        m_tree->setCurrentItem(device);
        m_tree->busProtocolConfigChangeSlots(QStringLiteral("RS485"), QStringLiteral("Master"), false);
        QVERIFY(!m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Master")));
        QVERIFY(m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Slave")));
        QCOMPARE(spyRows(removed), QStringList{"PLC1|RS485"});
    }

    void aProtocolWithoutCatalogueEntryIsNotSwitched()
    {
        QTreeWidgetItem* device = build();
        const size_t buses = plc()->netWorkConfigurations.size();
        m_tree->busProtocolConfigChangeSlots(QStringLiteral("Profibus"), QStringLiteral("Master"), true);
        QCOMPARE(plc()->netWorkConfigurations.size(), buses);
        QCOMPARE(m_tree->currentItem(), device);
    }

    // ---- catalogue devices becoming slaves ----------------------------------------------------

    void aPortRunningSlaveIsFreedOnlyWhenTheUserAgrees()
    {
        QTreeWidgetItem* device = build();
        const size_t buses = plc()->netWorkConfigurations.size();
        m_answer = false;
        m_tree->addNetworkDeviceSlots(QStringLiteral("RS485"), QStringLiteral("Modbus Slave"));
        QCOMPARE(m_questions,
                 QStringList{"Tips|RS485 has been configured with 'Modbus Local Slave Station'. Do you want to "
                             "remove it first?"});
        QCOMPARE(plc()->netWorkConfigurations.size(), buses);
        QVERIFY(m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Slave")));
        QVERIFY(!m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Master")));

        m_answer = true;
        QSignalSpy protocols(m_tree.get(), &ZELProjectTreeViewer::busMainProtocolConfigChangeSignals);
        QSignalSpy slaves(m_tree.get(), &ZELProjectTreeViewer::addNetworkDeviceSignals);
        m_tree->setCurrentItem(device);
        m_tree->addNetworkDeviceSlots(QStringLiteral("RS485"), QStringLiteral("Modbus Slave"));
        QVERIFY(!m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Slave")));
        QTreeWidgetItem* bus = m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Master"));
        QVERIFY(bus);
        // The freed port's name goes to the master.
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(bus).nodeName, QStringLiteral("RS485"));
        QCOMPARE(childNames(bus), QStringList{"ModbusSlave_1"});
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(bus->child(0)).nodeType, int(BusSlaveNode));
        QCOMPARE(m_tree->currentItem(), bus->child(0));
        QCOMPARE(spyRows(protocols), (QStringList{"RS485|Slave|false", "RS485|Master|true"}));
        QCOMPARE(spyRows(slaves), QStringList{"PLC1||RS485|ModbusSlave_1"});
        QVERIFY(TreeFixture::store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("RS485"),
                                                             QStringLiteral("ModbusSlave_1")));
    }

    void anEtherCATDeviceNeverAsks()
    {
        build([](Configuration& device) {
            device.netWorkConfigurations.push_back(StoreFixture::bus(
                QStringLiteral("EtherCAT"), QStringLiteral("Slave"), describe(QStringLiteral("EtherCAT"))));
        });
        m_tree->addNetworkDeviceSlots(QStringLiteral("EtherCAT"), QStringLiteral("Drive"));
        QVERIFY(m_questions.isEmpty());
        QVERIFY(m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("Slave")));
        QTreeWidgetItem* bus =
            m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        QVERIFY(bus);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(bus).nodeName, QStringLiteral("EtherCAT_1"));
        QCOMPARE(childNames(bus), QStringList{"Drive_1"});
    }

    void slavesAreNumberedFromTheFirstFreeNumber()
    {
        build();
        m_answer = true;
        m_tree->addNetworkDeviceSlots(QStringLiteral("RS485"), QStringLiteral("Modbus Slave"));
        m_tree->setCurrentItem(plcNode());
        m_tree->addNetworkDeviceSlots(QStringLiteral("RS485"), QStringLiteral("Modbus Slave"));
        QTreeWidgetItem* bus = m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Master"));
        QCOMPARE(childNames(bus), (QStringList{"ModbusSlave_1", "ModbusSlave_2"}));

        QSignalSpy deleted(m_tree.get(), &ZELProjectTreeViewer::deleteNetworkDeviceSignals);
        m_tree->setCurrentItem(bus->child(0));
        m_tree->deleteBusSlave();
        QCOMPARE(spyRows(deleted), QStringList{"PLC1|RS485|ModbusSlave_1"});
        QCOMPARE(childNames(bus), QStringList{"ModbusSlave_2"});
        QVERIFY(!TreeFixture::store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("RS485"),
                                                              QStringLiteral("ModbusSlave_1")));
        QTRY_VERIFY(log().contains(QStringLiteral("deleteBusSlave(RS485)")));

        m_tree->setCurrentItem(plcNode());
        m_tree->addNetworkDeviceSlots(QStringLiteral("RS485"), QStringLiteral("Modbus Slave"));
        QCOMPARE(childNames(bus), (QStringList{"ModbusSlave_2", "ModbusSlave_1"}));
    }

    void theSlaveLimitOfTheBus_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("slaves");
        QTest::newRow("two") << "2" << 2;
        QTest::newRow("none") << "" << 3;
        // A limit that is no number sets none (it would read 0 and refuse
        // all), and the log says so.
        QTest::newRow("not a number") << "two" << 3;
    }

    void theSlaveLimitOfTheBus()
    {
        QFETCH(QString, limit);
        QFETCH(int, slaves);
        setLimit(QStringLiteral("CANopen"), limit);
        build([&limit](Configuration& device) {
            device.netWorkConfigurations.at(1)->hardwareConfiguration = master(QStringLiteral("CANopen"), limit);
        });
        m_catalogues->devices[QStringLiteral("canopen/IO Node")] = describe(QStringLiteral("IO Node"));
        for (int i = 0; i < 3; ++i) {
            m_tree->setCurrentItem(plcNode());
            m_tree->addNetworkDeviceSlots(QStringLiteral("CANopen"), QStringLiteral("IO Node"));
        }
        QTreeWidgetItem* bus =
            m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("CANopen"), QStringLiteral("Master"));
        QCOMPARE(bus->childCount(), slaves);
        QCOMPARE(int(plc()->netWorkConfigurations.at(1)->slaveStations.size()), slaves);
        const QString complaint = QStringLiteral("SlaveStationMaxNum of CANopen is not a number (%1): no limit").arg(limit);
        ZELLogger::writeLogInfo(0, QStringLiteral("marker after limit %1").arg(limit), false);
        QTRY_VERIFY(log().contains(QStringLiteral("marker after limit %1").arg(limit)));
        QCOMPARE(log().contains(complaint), limit == QLatin1String("two"));
    }

    void theDeviceDebuggedOnlineIsNotChanged()
    {
        build();
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("PLC1");
        TreeFixture::goOnline();
        m_answer = true;
        m_tree->addNetworkDeviceSlots(QStringLiteral("CANopen"), QStringLiteral("Modbus Slave"));
        m_tree->addNetworkDeviceSlots(QStringLiteral("RS485"), QStringLiteral("Modbus Slave"));
        QVERIFY(m_questions.isEmpty());
        QVERIFY(m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Slave")));
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("");
    }

    // ---- copying, pasting, renaming slaves --------------------------------------------------------

    void aCopiedSlavePastesOnlyOntoABusOfItsType()
    {
        build();
        m_answer = true;
        m_tree->addNetworkDeviceSlots(QStringLiteral("RS485"), QStringLiteral("Modbus Slave"));
        QTreeWidgetItem* rs485 = m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Master"));
        m_tree->setCurrentItem(rs485->child(0));
        m_tree->copySlaveStation();
        QTRY_VERIFY(log().contains(QStringLiteral("copySlaveStation(RS485-ModbusSlave_1)")));

        QTreeWidgetItem* canopen =
            m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("CANopen"), QStringLiteral("Master"));
        m_tree->setCurrentItem(canopen);
        m_tree->pasteSlaveStation();
        QCOMPARE(canopen->childCount(), 0);
        QVERIFY(TreeFixture::store()
                    ->getBusProtocol(QStringLiteral("PLC1"), QStringLiteral("CANopen"), QStringLiteral("Master"), QString())
                    ->slaveStations.empty());

        // Not onto the port running "Slave" beside the master.
        m_tree->busProtocolConfigChangeSlots(QStringLiteral("RS485"), QStringLiteral("Slave"), true);
        QTreeWidgetItem* port = m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Slave"));
        QVERIFY(port);
        m_tree->setCurrentItem(port);
        m_tree->pasteSlaveStation();
        QCOMPARE(port->childCount(), 0);
        QCOMPARE(rs485->childCount(), 1);

        // Onto the same bus twice: each paste is made unique.
        m_tree->setCurrentItem(rs485);
        m_tree->pasteSlaveStation();
        m_tree->setCurrentItem(rs485);
        m_tree->pasteSlaveStation();
        QCOMPARE(childNames(rs485), (QStringList{"ModbusSlave_1", "ModbusSlave_1_1", "ModbusSlave_1_2"}));

        // Onto the board's bus: a kind-59 slave known by the extended key.
        QSignalSpy added(m_tree.get(), &ZELProjectTreeViewer::addNetworkDeviceSignals);
        QTreeWidgetItem* board = boardBus();
        m_tree->setCurrentItem(board);
        m_tree->pasteSlaveStation();
        QCOMPARE(childNames(board), QStringList{"ModbusSlave_1"});
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(board->child(0)).nodeType, int(ExpansionSlaveNode));
        QCOMPARE(spyRows(added), QStringList{"PLC1|CB_1|RS485_EXTEND_3|ModbusSlave_1"});
        QVERIFY(TreeFixture::store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("CB_1"),
                                                             QStringLiteral("RS485"), QStringLiteral("ModbusSlave_1")));

        // Deleting it takes it from the board's bus.
        QSignalSpy deleted(m_tree.get(), &ZELProjectTreeViewer::deleteNetworkDeviceSignals);
        m_tree->setCurrentItem(board->child(0));
        m_tree->commonDeleteObjectSlot(ExpansionSlaveNode);
        QCOMPARE(spyRows(deleted), QStringList{"PLC1|RS485_EXTEND_3|ModbusSlave_1"});
        QCOMPARE(board->childCount(), 0);
        QTRY_VERIFY(log().contains(QStringLiteral("deleteBusSlave(CB_1)")));
    }

    void aPastedSlaveBindsNoVariableNameTwice()
    {
        build([](Configuration& device) {
            auto valve = ConfigFixture::description(QStringLiteral("Valve"), QStringLiteral("50601"));
            ConfigFixture::channel(valve, QStringLiteral("DI"), QStringLiteral("input"), QStringLiteral("std:BOOL"),
                                   {ConfigFixture::ioElement(QStringLiteral("I0"), QStringLiteral("std:BOOL"),
                                                             QStringLiteral("Motor"))});
            device.netWorkConfigurations.at(1)->addSlaveStation(valve);
        });
        QTreeWidgetItem* canopen =
            m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("CANopen"), QStringLiteral("Master"));
        m_tree->setCurrentItem(canopen->child(0));
        m_tree->copySlaveStation();
        m_tree->setCurrentItem(canopen);
        m_tree->pasteSlaveStation();
        QCOMPARE(childNames(canopen), (QStringList{"Valve", "Valve_1"}));
        const auto pasted = TreeFixture::store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("CANopen"),
                                                                         QStringLiteral("Valve_1"));
        QVERIFY(pasted);
        const auto channels = TreeFixture::store()->getParametersByChannel(pasted);
        QCOMPARE(int(channels.size()), 1);
        QCOMPARE(channels.front()->ioValueElements.front().extraText, QStringLiteral("Motor_1"));
        // The copy in the clipboard and the original keep theirs.
        const auto original = TreeFixture::store()->getNetWorkSlaveStation(QStringLiteral("PLC1"),
                                                                           QStringLiteral("CANopen"), QStringLiteral("Valve"));
        QCOMPARE(TreeFixture::store()->getParametersByChannel(original).front()->ioValueElements.front().extraText,
                 QStringLiteral("Motor"));
        m_tree->setCurrentItem(canopen);
        m_tree->pasteSlaveStation();
        QCOMPARE(TreeFixture::store()
                     ->getParametersByChannel(TreeFixture::store()->getNetWorkSlaveStation(
                         QStringLiteral("PLC1"), QStringLiteral("CANopen"), QStringLiteral("Valve_2")))
                     .front()
                     ->ioValueElements.front()
                     .extraText,
                 QStringLiteral("Motor_2"));
    }

    void renamingASlaveIsLoggedOnlyWhenTheStoreAgrees()
    {
        build();
        QTreeWidgetItem* board = boardBus();
        m_tree->addExtendDeviceSlave(board);
        m_tree->addExtendDeviceSlave(board);
        QCOMPARE(childNames(board), (QStringList{"ModbusSlave_1", "ModbusSlave_2"}));

        QSignalSpy renamed(m_tree.get(), &ZELProjectTreeViewer::renameNetworkDeviceSignals);
        m_tree->setCurrentItem(board->child(0));
        m_newName = QStringLiteral("Pump");
        m_tree->renameBusSlaveSlots();
        QCOMPARE(m_namesInUse, (QSet<QString>{"modbusslave_1", "modbusslave_2"}));
        QCOMPARE(spyRows(renamed), QStringList{"PLC1|RS485_EXTEND_3|ModbusSlave_1|Pump"});
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(board->child(0)).nodeName, QStringLiteral("Pump"));
        QVERIFY(board->child(0)->text(0).startsWith(QStringLiteral("Pump(")));
        QTRY_VERIFY(log().contains(QStringLiteral("renameBusSlave(ModbusSlave_1->Pump)")));

        // The store no longer has the second slave: no rename, no log line.
        plc()->childConfigurations.front()->netWorkConfigurations.front()->slaveStations.pop_back();
        m_tree->setCurrentItem(board->child(1));
        m_newName = QStringLiteral("Valve");
        m_tree->renameBusSlaveSlots();
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(board->child(1)).nodeName, QStringLiteral("ModbusSlave_2"));
        ZELLogger::writeLogInfo(0, QStringLiteral("marker after refused rename"), false);
        QTRY_VERIFY(log().contains(QStringLiteral("marker after refused rename")));
        QVERIFY(!log().contains(QStringLiteral("renameBusSlave(ModbusSlave_2->Valve)")));
    }

    // ---- modules and their buses ------------------------------------------------------------------

    void modulesAreNamedAfterTheirModelAndPlacedBeforeTheBuses()
    {
        QTreeWidgetItem* device = build();
        QSignalSpy inserted(m_tree.get(), &ZELProjectTreeViewer::insertExtendDeviceSignals);
        m_tree->insertExtendDeviceSlots(QStringLiteral("aiao"), QStringLiteral("AI_4"), 3);
        m_tree->setCurrentItem(device);
        m_tree->insertExtendDeviceSlots(QStringLiteral("AIAO"), QStringLiteral("AI_4"), 5);
        QCOMPARE(spyRows(inserted), (QStringList{"PLC1|AI-4_1|3", "PLC1|AI-4_2|5"}));
        QVERIFY(TreeFixture::store()->getChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("AI-4_2")));
        int firstBus = -1;
        int lastModule = -1;
        for (int i = 0; i < device->childCount(); ++i) {
            const int kind = ZELProjectTreeViewer::nodeInfo(device->child(i)).nodeType;
            if (kind == BusProtocolNode && firstBus < 0)
                firstBus = i;
            if (kind == ChildDeviceNode)
                lastModule = i;
        }
        QVERIFY(firstBus >= 0);
        QCOMPARE(lastModule, firstBus - 1);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(device->child(lastModule)).nodeName, QStringLiteral("AI-4_2"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(m_tree->currentItem()).nodeName, QStringLiteral("AI-4_2"));
        QTRY_VERIFY(log().contains(
            QStringLiteral("insertExtendDeviceSlots, deviceType:AIAO, extendDeviceName:AI_4, slotNum:5")));

        // An unknown module changes nothing.
        m_tree->setCurrentItem(device);
        m_tree->insertExtendDeviceSlots(QStringLiteral("aiao"), QStringLiteral("AI_9"), 6);
        QCOMPARE(inserted.count(), 2);
    }

    void theSelectedModuleBusTakesTheDevice_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("toBoard");
        QTest::newRow("slot 3") << "RS485_EXTEND_3" << true;
        QTest::newRow("slot 3, lower case") << "rs485_extend_3" << true;
        QTest::newRow("no module in slot 5") << "RS485_EXTEND_5" << false;
        QTest::newRow("the device's bus") << "RS485" << false;
    }

    void theSelectedModuleBusTakesTheDevice()
    {
        QFETCH(QString, selected);
        QFETCH(bool, toBoard);
        QTreeWidgetItem* device = build();
        auto* view = new TopologyView;
        view->key = selected;
        // The device's own network node (when it has one) shows this view.
        QTreeWidgetItem* network = m_tree->getNodeByType(device, NetworkConfigNode);
        if (!network)
            network = new QTreeWidgetItem(device);
        m_tree->setDataByTreeWidgetItem(network, NetworkConfigNode, QStringLiteral("Network"), view);
        m_answer = true;
        m_tree->setCurrentItem(device);
        m_tree->addNetworkDeviceSlots(QStringLiteral("RS485"), QStringLiteral("Modbus Slave"));
        QCOMPARE(childNames(boardBus()), toBoard ? QStringList{"ModbusSlave_1"} : QStringList{});
        QTreeWidgetItem* own = m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Master"));
        QCOMPARE(own != nullptr, !toBoard);
        if (own)
            QCOMPARE(childNames(own), QStringList{"ModbusSlave_1"});
    }

    void aModuleBusRunningSlaveTakesNoSlave()
    {
        QTreeWidgetItem* device = build([](Configuration& plc) {
            plc.childConfigurations.front()->netWorkConfigurations.front()->role = QStringLiteral("Slave");
        });
        QTreeWidgetItem* board = boardBus();
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(board).nodeSubName, QStringLiteral("RS485_Slave"));
        m_tree->addExtendDeviceSlave(board);
        QCOMPARE(board->childCount(), 0);
        // Selected in the topology view, it leaves the device to the
        // device's own master bus.
        auto* view = new TopologyView;
        view->key = QStringLiteral("RS485_EXTEND_3");
        auto* network = new QTreeWidgetItem(device);
        m_tree->setDataByTreeWidgetItem(network, NetworkConfigNode, QStringLiteral("Network"), view);
        m_answer = true;
        m_tree->setCurrentItem(device);
        m_tree->addNetworkDeviceSlots(QStringLiteral("RS485"), QStringLiteral("Modbus Slave"));
        QCOMPARE(board->childCount(), 0);
        QTreeWidgetItem* own = m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Master"));
        QVERIFY(own);
        QCOMPARE(childNames(own), QStringList{"ModbusSlave_1"});
    }

    void aFullModuleBusTakesNoSlaveAndWritesNoLogLine()
    {
        setLimit(QStringLiteral("RS485"), QStringLiteral("1"));
        build([](Configuration& device) {
            device.childConfigurations.front()->netWorkConfigurations.front()->hardwareConfiguration =
                master(QStringLiteral("RS485"), QStringLiteral("1"));
        });
        QTreeWidgetItem* board = boardBus();
        m_tree->addExtendDeviceSlave(board);
        QTRY_VERIFY(log().contains(QStringLiteral("addExtendDeviceSlave(CB_1)")));
        const int lines = log().count(QStringLiteral("addExtendDeviceSlave(CB_1)"));
        m_tree->addExtendDeviceSlave(board);
        QCOMPARE(board->childCount(), 1);
        ZELLogger::writeLogInfo(0, QStringLiteral("marker after full bus"), false);
        QTRY_VERIFY(log().contains(QStringLiteral("marker after full bus")));
        QCOMPARE(log().count(QStringLiteral("addExtendDeviceSlave(CB_1)")), lines);
    }

    void deletingABoardTellsTheTopologyView_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("masters");
        QTest::newRow("outward") << "AI_4" << "aiao" << QStringList{"PLC1|"};
        QTest::newRow("local") << "DI_8" << "dido" << QStringList{};
    }

    void deletingABoardTellsTheTopologyView()
    {
        QFETCH(QString, model);
        QFETCH(QString, type);
        QFETCH(QStringList, masters);
        build();
        m_tree->insertExtendDeviceSlots(type, model, 1);
        QTreeWidgetItem* item = m_tree->currentItem();
        const QString name = ZELProjectTreeViewer::nodeInfo(item).nodeName;
        QSignalSpy views(m_tree.get(), &ZELProjectTreeViewer::deleteDeviceViewSignals);
        QSignalSpy buses(m_tree.get(), &ZELProjectTreeViewer::deleteBusMasterSignals);
        m_tree->deleteChildConfiguration();
        QCOMPARE(spyRows(views), QStringList{QStringLiteral("PLC1|") + name});
        QCOMPARE(spyRows(buses), masters);
        QVERIFY(!TreeFixture::store()->getChildConfiguration(QStringLiteral("PLC1"), name));
        QVERIFY(!m_tree->getTreeNodeByName(plcNode(), ChildDeviceNode, name));
    }

    void renamingAModuleKeepsItsSiblingsNames()
    {
        QTreeWidgetItem* device = build();
        m_tree->insertExtendDeviceSlots(QStringLiteral("aiao"), QStringLiteral("AI_4"), 1);
        m_tree->setCurrentItem(device);
        m_tree->insertExtendDeviceSlots(QStringLiteral("aiao"), QStringLiteral("AI_4"), 2);
        QTreeWidgetItem* first = m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("AI-4_1"));
        m_tree->setCurrentItem(first);
        // The dialog knows the other modules' names, so the store's
        // first-match look-up cannot confuse two modules afterwards.
        m_newName = QString();
        m_tree->renameChildConfiguration();
        QVERIFY(m_namesInUse.contains(QStringLiteral("ai-4_2")));
        QVERIFY(m_namesInUse.contains(QStringLiteral("cb_1")));

        QSignalSpy renamed(m_tree.get(), &ZELProjectTreeViewer::renameChildDeviceDeviceSignals);
        m_newName = QStringLiteral("Inputs");
        m_tree->renameChildConfiguration();
        QCOMPARE(spyRows(renamed), QStringList{"PLC1|AI-4_1|Inputs"});
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(first).nodeName, QStringLiteral("Inputs"));
        QVERIFY(TreeFixture::store()->getChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("Inputs")));
        QTRY_VERIFY(log().contains(QStringLiteral("renameChildConfiguration(AI-4_1->Inputs)")));
        // The rename is one undo step.
        m_tree->editStack()->undo();
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(first).nodeName, QStringLiteral("AI-4_1"));
        QVERIFY(TreeFixture::store()->getChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("AI-4_1")));
    }

    // ---- removing buses ----------------------------------------------------------------------------

    void removingABus()
    {
        build();
        QSignalSpy protocols(m_tree.get(), &ZELProjectTreeViewer::busMainProtocolConfigChangeSignals);
        QSignalSpy boards(m_tree.get(), &ZELProjectTreeViewer::communicationBoardProtocolConfigChangeSignals);
        QSignalSpy masters(m_tree.get(), &ZELProjectTreeViewer::deleteBusMasterSignals);
        m_tree->setCurrentItem(m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("RS485"), QStringLiteral("Slave")));
        m_tree->deleteBusMaster();
        QCOMPARE(spyRows(protocols), QStringList{"RS485|Slave|false"});
        QVERIFY(masters.isEmpty());
        QVERIFY(!TreeFixture::store()->getBusProtocol(QStringLiteral("PLC1"), QStringLiteral("RS485"),
                                                      QStringLiteral("Slave"), QString()));

        m_tree->setCurrentItem(boardBus());
        m_tree->deleteBusMaster();
        QCOMPARE(spyRows(boards), QStringList{"PLC1|CB_1|RS485|Master|false"});
        QCOMPARE(spyRows(masters), QStringList{"PLC1|RS485"});
        QVERIFY(!boardBus());
        QVERIFY(plc()->childConfigurations.front()->netWorkConfigurations.empty());
        QTRY_VERIFY(log().contains(QStringLiteral("deleteBusMaster(RS485)")));
    }

    // ---- the EtherCAT master ------------------------------------------------------------------------

    void anEtherCATMasterGetsItsTask_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::newRow("no task yet") << QString();
        QTest::newRow("task in another letter case") << "ETHERCAT_task";
    }

    void anEtherCATMasterGetsItsTask()
    {
        QFETCH(QString, existing);
        QTreeWidgetItem* device = build([&existing](Configuration& plc) {
            if (!existing.isEmpty())
                plc.taskConfig.addTask(TreeFixture::task(existing, IntervalTask, QStringLiteral("1"),
                                                         QStringLiteral("t#2ms"), {}));
        });
        const int tasks = int(TreeFixture::store()->getTasks(QStringLiteral("PLC1")).size());
        m_tree->busProtocolConfigChangeSlots(QStringLiteral("EtherCAT"), QStringLiteral("Master"), true);
        const auto bus = TreeFixture::store()->getBusProtocol(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"),
                                                              QStringLiteral("Master"), QString());
        QVERIFY(bus);
        QCOMPARE(TreeFixture::store()->getIdentifierValue(bus->hardwareConfiguration, QString(),
                                                          QStringLiteral("BusCycleTaskConfigParameter"),
                                                          QStringLiteral("BusCycleTask")),
                 QStringLiteral("EtherCAT_Task"));
        const auto all = TreeFixture::store()->getTasks(QStringLiteral("PLC1"));
        QTreeWidgetItem* taskManager = m_tree->getTaskManageNode(device);
        if (existing.isEmpty()) {
            QCOMPARE(int(all.size()), tasks + 1);
            QCOMPARE(all.front()->name, QStringLiteral("EtherCAT_Task"));
            QCOMPARE(all.front()->kind, qint32(IntervalTask));
            QCOMPARE(all.front()->interval, QStringLiteral("t#4ms"));
            QCOMPARE(ZELProjectTreeViewer::nodeInfo(taskManager->child(0)).nodeName, QStringLiteral("EtherCAT_Task"));
        } else {
            QCOMPARE(int(all.size()), tasks);
        }
        QList<QTreeWidgetItem*> taskItems;
        m_tree->getItemsByType(taskManager, TaskNode, taskItems);
        QCOMPARE(taskItems.size(), int(all.size()));
    }

    void aMotionControllerAsksForItsMaster_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("bus");
        QTest::newRow("asks") << "MC1" << "1" << true;
        QTest::newRow("minus one") << "MC1" << "-1" << false;
        QTest::newRow("empty") << "MC1" << "" << false;
        QTest::newRow("a PLC") << "PLC1" << "1" << false;
    }

    void aMotionControllerAsksForItsMaster()
    {
        QFETCH(QString, device);
        QFETCH(QString, master);
        QFETCH(bool, bus);
        build();
        auto parameter = std::make_shared<Parameter>();
        parameter->name = QStringLiteral("EtherCAT");
        parameter->addParameterValueElement(
            ParameterValueElement(QStringLiteral("Master"), QStringLiteral("Master"), master));
        auto connector = std::make_shared<Connector>();
        connector->hostParameterSet.addParameter(parameter);
        TreeFixture::store()->getMainConfiguration(device)->device.addConnector(connector);
        m_tree->setCurrentItem(plcNode());
        m_tree->checkMCDeviceEtherCATConfig(device);
        m_tree->checkMCDeviceEtherCATConfig(device);
        QList<QTreeWidgetItem*> buses;
        m_tree->getItemsByType(m_tree->getDeviceNode(device), BusProtocolNode, buses);
        int masters = 0;
        for (QTreeWidgetItem* item : buses)
            masters += ZELProjectTreeViewer::nodeInfo(item).nodeSubName == QLatin1String("EtherCAT_Master");
        QCOMPARE(masters, bus ? 1 : 0);
    }

    void aScanReplacesTheSlavesOfTheBus()
    {
        build([](Configuration& device) {
            auto bus = StoreFixture::bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"),
                                         master(QStringLiteral("EtherCAT")));
            bus->addSlaveStation(describe(QStringLiteral("Old1")));
            bus->addSlaveStation(describe(QStringLiteral("Old2")));
            device.netWorkConfigurations.push_back(bus);
        });
        QTreeWidgetItem* busItem =
            m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        QCOMPARE(childNames(busItem), (QStringList{"Old1", "Old2"}));
        QStringList offered;
        bool accept = false;
        ZELProjectTreeViewer::scanEtherCATDialog = [&](QWidget*, const QString& deviceName,
                                                       const std::vector<Description>& current,
                                                       std::vector<Description>& found) {
            offered.append(deviceName + QLatin1Char(':') + QString::number(current.size()));
            found = {describe(QStringLiteral("New1")), describe(QStringLiteral("New2")), describe(QStringLiteral("New3"))};
            return accept;
        };
        QSignalSpy deleted(m_tree.get(), &ZELProjectTreeViewer::deleteNetworkDeviceSignals);
        QSignalSpy added(m_tree.get(), &ZELProjectTreeViewer::addNetworkDeviceSignals);
        m_tree->setCurrentItem(busItem);
        // A cancelled scan leaves the bus as it was.
        m_tree->ecScanDevice();
        QCOMPARE(offered, QStringList{"PLC1:2"});
        QCOMPARE(childNames(busItem), (QStringList{"Old1", "Old2"}));
        QVERIFY(deleted.isEmpty());

        accept = true;
        QVector<QString> order;
        connect(m_tree.get(), &ZELProjectTreeViewer::deleteNetworkDeviceSignals, this,
                [&order](QString, QString, QString name) { order.append(QStringLiteral("-") + name); });
        connect(m_tree.get(), &ZELProjectTreeViewer::addNetworkDeviceSignals, this,
                [&order](QString, QString, QString, QString name) { order.append(QStringLiteral("+") + name); });
        m_tree->ecScanDevice();
        QCOMPARE(order, (QVector<QString>{"-Old1", "-Old2", "+New1", "+New2", "+New3"}));
        QCOMPARE(spyRows(added).first(), QStringLiteral("PLC1||EtherCAT|New1"));
        QCOMPARE(childNames(busItem), (QStringList{"New1", "New2", "New3"}));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(busItem->child(2)).nodeType, int(BusSlaveNode));
        QCOMPARE(plc()->netWorkConfigurations.back()->slaveStations.size(), size_t(3));
    }

    // ---- process data items ---------------------------------------------------------------------------

    void pdoChangesReachTheSlaveWhosePageHoldsThem()
    {
        auto plcDrive = describe(QStringLiteral("Drive"));
        auto mcDrive = describe(QStringLiteral("Drive"));
        build([&plcDrive](Configuration& device) {
            auto bus = StoreFixture::bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"),
                                         describe(QStringLiteral("EtherCAT")));
            bus->addSlaveStation(plcDrive);
            device.netWorkConfigurations.push_back(bus);
        });
        auto mc = TreeFixture::store()->getDevice(QStringLiteral("MC1"));
        auto bus = StoreFixture::bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"), describe(QStringLiteral("EtherCAT")));
        bus->addSlaveStation(mcDrive);
        mc->netWorkConfigurations.push_back(bus);
        QTreeWidgetItem* mcBus = m_tree->initBusProtocolNode(m_tree->getDeviceNode(QStringLiteral("MC1")), bus,
                                                            BusProtocolNode);
        m_tree->initBusSlaveNode(mcBus, mcDrive, BusSlaveNode);
        QTreeWidgetItem* plcSlave =
            m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("Master"))->child(0);
        QTreeWidgetItem* mcSlave = mcBus->child(0);

        // Two PDOs of two entries each below both slaves.
        QList<EntryEditor*> editors;
        for (QTreeWidgetItem* slave : {plcSlave, mcSlave}) {
            for (int p = 0; p < 2; ++p) {
                auto* pdo = new QTreeWidgetItem(slave);
                m_tree->setDataByTreeWidgetItem(pdo, PdoNode, QStringLiteral("Pdo%1").arg(p), nullptr);
                for (int e = 0; e < 2; ++e) {
                    auto* entry = new QTreeWidgetItem(pdo);
                    auto* editor = new EntryEditor;
                    editors.append(editor);
                    m_tree->setDataByTreeWidgetItem(entry, SingleVariableNode, QStringLiteral("E%1%2").arg(p).arg(e),
                                                    editor);
                    entry->setText(0, QStringLiteral("E%1%2").arg(p).arg(e));
                }
            }
        }
        // MC1 is current while PLC1's slave page reports the change.
        m_tree->setCurrentItem(m_tree->getDeviceNode(QStringLiteral("MC1")));
        m_tree->updatePdoMessage(plcDrive, 2, QStringLiteral("Speed"));
        QCOMPARE(plcSlave->child(1)->child(0)->text(0), QStringLiteral("E10(Speed)"));
        QCOMPARE(mcSlave->child(1)->child(0)->text(0), QStringLiteral("E10"));
        QCOMPARE(editors.at(2)->linked, QStringLiteral("Speed"));
        QCOMPARE(editors.at(6)->linked, QStringLiteral("-"));
        m_tree->updatePdoMessage(plcDrive, 2, QString());
        QCOMPARE(plcSlave->child(1)->child(0)->text(0), QStringLiteral("E10"));
        // Beyond the last entry nothing changes.
        m_tree->updatePdoMessage(plcDrive, 4, QStringLiteral("X"));
        for (int p = 0; p < 2; ++p)
            for (int e = 0; e < 2; ++e)
                QCOMPARE(plcSlave->child(p)->child(e)->text(0), QStringLiteral("E%1%2").arg(p).arg(e));

        m_tree->updatePdoList(plcDrive, nullptr);
        QCOMPARE(plcSlave->childCount(), 0);
        QCOMPARE(mcSlave->childCount(), 2);

        // A configuration no page holds goes by name to the current device.
        auto other = describe(QStringLiteral("drive"));
        m_tree->updatePdoList(other, nullptr);
        QCOMPARE(mcSlave->childCount(), 0);
    }

    void pdoChangesWithoutAnEtherCATBusChangeNothing()
    {
        build([](Configuration& device) {
            device.netWorkConfigurations.at(1)->addSlaveStation(describe(QStringLiteral("Drive")));
        });
        QTreeWidgetItem* slave =
            m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("CANopen"), QStringLiteral("Master"))->child(0);
        auto* pdo = new QTreeWidgetItem(slave);
        m_tree->setDataByTreeWidgetItem(pdo, PdoNode, QStringLiteral("Pdo"), nullptr);
        m_tree->setCurrentItem(plcNode());
        m_tree->updatePdoList(describe(QStringLiteral("Drive")), nullptr);
        QCOMPARE(slave->childCount(), 1);
    }

    // ---- I/O address overruns -----------------------------------------------------------------------

    void overrunsAreLabelledByWhereTheyLie()
    {
        using namespace ConfigFixture;
        auto outputs = [](const QString& name, const QString& code) {
            auto d = ConfigFixture::description(name, code);
            d->device.info.name = name;
            std::vector<ParameterIoValueElement> elements;
            for (int i = 0; i < 3; ++i)
                elements.push_back(ioElement(QStringLiteral("Q%1").arg(i), QStringLiteral("std:WORD")));
            channel(d, QStringLiteral("AQ"), QStringLiteral("output"), QStringLiteral("std:WORD"), elements);
            return d;
        };
        build([&](Configuration& device) {
            zoneSizes(device.hardwareConfiguration, QStringLiteral("64"), QStringLiteral("2"), QStringLiteral("64"));
            auto board = device.childConfigurations.front();
            board->netWorkConfigurations.front()->addSlaveStation(outputs(QStringLiteral("Far"), QStringLiteral("50601")));
            auto own = StoreFixture::bus(QStringLiteral("Ethernet"), QStringLiteral("Master"),
                                         describe(QStringLiteral("Ethernet")));
            own->addSlaveStation(outputs(QStringLiteral("Near"), QStringLiteral("50601")));
            device.netWorkConfigurations.push_back(own);
        });
        auto* code = QSingleton<IECCodeManager>::getInstance();
        code->insertConfigurationIOAddressCxceedInfo(QStringLiteral("PLC1"), {"0", "stale", "x", "1"});
        m_tree->calcuIoAddressSlots(QStringLiteral("PLC1"), nullptr);
        m_tree->checkConfigurationIOAddress(QStringLiteral("PLC1"));
        const QList<QStringList> first = code->getConfigurationIOAddressCxceedInfo(QStringLiteral("PLC1"));
        QStringList labels;
        for (const QStringList& record : first) {
            QCOMPARE(record.size(), 4);
            QCOMPARE(record.at(2), QStringLiteral("Q"));
            QVERIFY(!record.at(3).isEmpty());
            labels.append(record.at(0) + QLatin1Char('/') + record.at(1));
        }
        QCOMPARE(labels, (QStringList{"56/Ethernet:Near", "59/CB_1:RS485:Far"}));
        // The entries are the report's first texts in entry order.
        QList<QTreeWidgetItem*> far;
        m_tree->getItemsByType(plcNode(), ExpansionSlaveNode, far);
        auto* pages = qobject_cast<DeviceConfigurationViewer*>(ZELProjectTreeViewer::nodeInfo(far.value(0)).bindWidget);
        QVERIFY(pages);
        const auto report = pages->getAddressExceedInfo().value(QStringLiteral("Q"));
        QVERIFY(report.size() >= 2);
        QStringList entries;
        for (const auto& entry : report)
            entries.append(entry.first);
        QCOMPARE(first.at(1).at(3), entries.join(QLatin1Char(',')));
        QVERIFY(first.at(1).at(3).contains(QLatin1Char(',')));
        // A second gathering replaces the first.
        m_tree->checkConfigurationIOAddress(QStringLiteral("PLC1"));
        QCOMPARE(code->getConfigurationIOAddressCxceedInfo(QStringLiteral("PLC1")), first);
    }
};

QTEST_MAIN(TestProjectTreeBusCommands)
#include "tst_projecttreebuscommands.moc"
