// The EtherCAT slave station settings page on a slave built from a slave
// information file: synchronisation modes and their flags, SYNC cycles as
// factors of the master's DC cycle, the master's cycle reaching only its
// own slaves, the process-image offsets, and the station download.

#include "ethercatslavestationconfigviewer.h"

#include "configfixture.h"
#include "dbgtestsupport.h"
#include "devicecommmanage.h"
#include "deviceconfigurationviewer.h"
#include "deviceparsemanage.h"
#include "ectfilebuildhardwareconfiguration.h"
#include "esirecords.h"
#include "plcopenproject.h"
#include "simconfigmemory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace ZELStudio;

namespace {

ZELParserManager* store()
{
    return ConfigFixture::store();
}

ESIParser::OpMode opMode(const char* name, const char* desc, const char* assign)
{
    ESIParser::OpMode mode;
    mode.name = QLatin1String(name);
    mode.desc = QLatin1String(desc);
    mode.assignActivate = QLatin1String(assign);
    return mode;
}

// A slave of our own vendor id with four synchronisation modes.
std::shared_ptr<HardwareConfiguration> esiSlave(const QString& name)
{
    ESIParser::Device device;
    device.type = QStringLiteral("VT-ECS");
    device.productCode = QStringLiteral("#x1234");
    device.revisionNo = QStringLiteral("#x1");
    device.opModes = {opMode("DC", "DC Sync0", "#x300"), opMode("DC1", "DC SYNC1 mode", "#x700"),
                      opMode("Synchron", "Synchron", "#x0"), opMode("FreeRUN", "FreeRUN", "#x0")};
    auto info = std::make_shared<ESIParser::EtherCATInfo>();
    info->vendor.id = QStringLiteral("#x5E1A");
    info->fileName = QStringLiteral("vt_ecs.xml");
    info->descriptions.devices.append(device);
    ECTFileBuildHardwareConfiguration builder(info);
    if (!builder.buildHardwareConfiguration())
        return nullptr;
    auto slave = builder.getSlaveHardwareInfo().value(0);
    if (slave)
        slave->name = name;
    return slave;
}

// A project of controllers, each with an EtherCAT master of the given DC cycle.
void project(const QList<QPair<QString, QString>>& controllers)
{
    store()->setProjectInfo(std::make_shared<PLCOPENProject>(), QString(), QString());
    for (const auto& controller : controllers) {
        auto device = std::make_shared<Configuration>();
        device->name = controller.first;
        store()->addDevice(device);
        auto master = std::make_shared<HardwareConfiguration>();
        master->name = controller.first + QStringLiteral("_EtherCAT");
        auto parameter = std::make_shared<Parameter>();
        parameter->name = QStringLiteral("MasterStationConfigParameter");
        parameter->addParameterValueElement(
            ParameterValueElement(QStringLiteral("DcCycleTime"), QStringLiteral("DcCycleTime"), controller.second));
        auto connector = std::make_shared<Connector>();
        connector->hostParameterSet.addParameter(parameter);
        master->device.addConnector(connector);
        auto bus = std::make_shared<NetWorkConfiguration>();
        bus->protocolName = QStringLiteral("EtherCAT");
        bus->role = QStringLiteral("Master");
        bus->hardwareConfiguration = master;
        store()->addBusProtocol(controller.first, bus);
    }
}

void setMasterCycle(const QString& controller, const QString& cycle)
{
    const auto bus = store()->getBusProtocol(controller, "EtherCAT", "Master", QString());
    store()->modifyIdentifierValue(bus->hardwareConfiguration, QString(), "MasterStationConfigParameter",
                                   "DcCycleTime", cycle);
}

struct Page {
    explicit Page(std::shared_ptr<HardwareConfiguration> d, const QString& controller = QStringLiteral("PLCA"))
        : description(std::move(d)), parse(description, QString()), page(QStringLiteral("SlaveStationConfig"))
    {
        page.setDeviceParseManage(&parse);
        page.setDeviceCommManage(&comm);
        page.setDeviceName(controller);
    }
    QString value(const char* identifier) const
    {
        return page.getParameterValue(QStringLiteral("SlaveStationConfigParameter"), QLatin1String(identifier));
    }
    void set(const char* identifier, const QString& text)
    {
        page.modifyParameterValue(QStringLiteral("SlaveStationConfigParameter"), QLatin1String(identifier), text);
    }
    // Chooses the factor option of SYNC0 as a user would.
    void chooseFactor(const QString& option)
    {
        QComboBox* factor = page.syncWidgets(0).factor;
        const int index = factor->findData(option);
        QVERIFY(index >= 0);
        factor->setCurrentIndex(index);
        page.on_comboBoxSync0Cycle_activated(index);
    }
    std::shared_ptr<HardwareConfiguration> description;
    DeviceParseManage parse;
    DeviceCommManage comm;
    EtherCatSlaveStationConfigViewer page;
};

} // namespace

class TestEtherCatSlaveStationConfig : public QObject
{
    Q_OBJECT

private slots:
    void init() { project({{"PLCA", "1000"}, {"PLCB", "1000"}}); }

    void loadingAppliesTheStoredMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expert");
        QTest::addColumn<QString>("sync0");
        QTest::addColumn<QString>("sync1");
        QTest::addColumn<QString>("dc");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("assign");
        QTest::addColumn<bool>("dcBoxEnabled");
        QTest::newRow("sync1 in upper case") << "DC SYNC1 mode" << "1" << "0" << "1" << "1" << "0" << "1792" << true;
        QTest::newRow("sync0") << "DC Sync0" << "1" << "1" << "0" << "1" << "0" << "768" << true;
        QTest::newRow("synchron") << "Synchron" << "1" << "0" << "0" << "0" << "1" << "0" << false;
        QTest::newRow("free run") << "FreeRUN" << "1" << "0" << "0" << "0" << "2" << "0" << false;
        QTest::newRow("unknown name takes the first mode") << "Gone" << "0" << "1" << "0" << "1" << "0" << "768"
                                                           << false;
    }

    // Whatever the flags were, loading resets them from the mode.
    void loadingAppliesTheStoredMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, expert);
        QFETCH(QString, sync0);
        QFETCH(QString, sync1);
        QFETCH(QString, dc);
        QFETCH(QString, value);
        QFETCH(QString, assign);
        QFETCH(bool, dcBoxEnabled);
        Page p(esiSlave("Slave1"));
        p.set("SynchronousModeName", mode);
        p.set("ExpertEnable", expert);
        p.set("Sync0Enable", sync0 == "1" ? "0" : "1");
        p.set("Sync1Enable", sync1 == "1" ? "0" : "1");
        p.set("DCSynEnable", dc == "1" ? "0" : "1");
        QVERIFY(p.page.loadData());
        QCOMPARE(p.value("Sync0Enable"), sync0);
        QCOMPARE(p.value("Sync1Enable"), sync1);
        QCOMPARE(p.value("DCSynEnable"), dc);
        QCOMPARE(p.value("SynchronousMode"), value);
        QCOMPARE(p.value("AssignActivate"), assign);
        QCOMPARE(p.page.checkBoxEnableDCSync()->isEnabled(), dcBoxEnabled);
        QCOMPARE(p.page.checkBoxEnableDCSync()->isChecked(), dc == "1");
        QCOMPARE(p.page.comboBoxSyncMode()->count(), 4);
        QVERIFY(!p.page.spinBoxSynOffset()->isEnabled());
    }

    void choosingModes()
    {
        Page p(esiSlave("Slave1"));
        p.set("ExpertEnable", "1");
        QVERIFY(p.page.loadData());
        QSignalSpy modified(&p.page, &BaseDeviceViewer::modifyCacheSignals);
        QComboBox* modes = p.page.comboBoxSyncMode();
        // The stored mode in another letter case: nothing happens.
        p.set("SynchronousModeName", modes->currentText().toUpper());
        p.set("Sync0Enable", "0");
        p.page.on_comboBoxSyncMode_activated(modes->currentIndex());
        QCOMPARE(modified.count(), 0);
        QCOMPARE(p.value("Sync0Enable"), QStringLiteral("0"));

        const int freeRun = modes->findText("FreeRUN");
        modes->setCurrentIndex(freeRun);
        p.page.on_comboBoxSyncMode_activated(freeRun);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(p.value("SynchronousModeName"), QStringLiteral("FreeRUN"));
        QCOMPARE(p.value("DCSynEnable"), QStringLiteral("0"));
        QVERIFY(!p.page.checkBoxEnableDCSync()->isChecked());
        QVERIFY(!p.page.checkBoxEnableDCSync()->isEnabled());

        const int sync1 = modes->findText("DC SYNC1 mode");
        modes->setCurrentIndex(sync1);
        p.page.on_comboBoxSyncMode_activated(sync1);
        QCOMPARE(modified.count(), 2);
        QCOMPARE(p.value("AssignActivate"), QStringLiteral("1792"));
        QVERIFY(p.page.checkBoxEnableDCSync()->isChecked());
        QVERIFY(p.page.syncWidgets(1).enable->isChecked());
        QVERIFY(!p.page.syncWidgets(0).enable->isChecked());
        QVERIFY(p.page.syncWidgets(1).cycle->isEnabled());
        QVERIFY(!p.page.syncWidgets(0).cycle->isEnabled());
    }

    void dcOffClearsBothSyncs()
    {
        Page p(esiSlave("Slave1"));
        p.set("ExpertEnable", "1");
        QVERIFY(p.page.loadData());
        QCOMPARE(p.value("Sync0Enable"), QStringLiteral("1"));
        p.page.on_checkBoxEnableDCSync_clicked(false);
        QCOMPARE(p.value("Sync0Enable"), QStringLiteral("0"));
        QCOMPARE(p.value("Sync1Enable"), QStringLiteral("0"));
        QVERIFY(!p.page.syncWidgets(0).enable->isEnabled());
        p.page.on_checkBoxEnableDCSync_clicked(true);
        QCOMPARE(p.value("Sync0Enable"), QStringLiteral("0"));
        QCOMPARE(p.value("Sync1Enable"), QStringLiteral("0"));
        QVERIFY(p.page.syncWidgets(0).enable->isEnabled());
    }

    void factorsOfTheMasterCycle_data()
    {
        QTest::addColumn<QString>("master");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("cycle");
        QTest::newRow("x1") << "1000" << "0" << "1000";
        QTest::newRow("/3") << "1000" << "5" << "333";
        QTest::newRow("x4") << "1000" << "3" << "4000";
        // A 16-bit item: stored as the spin box shows it, never wrapped.
        QTest::newRow("x2 beyond the word") << "40000" << "1" << "65535";
    }

    void factorsOfTheMasterCycle()
    {
        QFETCH(QString, master);
        QFETCH(QString, option);
        QFETCH(QString, cycle);
        setMasterCycle("PLCA", master);
        Page p(esiSlave("Slave1"));
        p.set("Syn0CycleOption", option == "0" ? "2" : "0");
        QVERIFY(p.page.loadData());
        QCOMPARE(p.value("DcCycleTime"), master);
        QCOMPARE(p.page.spinBoxSynOffset()->value(), master.toInt());
        QSignalSpy modified(&p.page, &BaseDeviceViewer::modifyCacheSignals);
        p.chooseFactor(option);
        QCOMPARE(p.value("Syn0CycleOption"), option);
        QCOMPARE(p.value("Sync0CycleTime"), cycle);
        QCOMPARE(p.page.syncWidgets(0).cycleTime->text(), cycle);
        // The new cycle must be saved: the factor change enables Save.
        QVERIFY(modified.count() >= 1);
    }

    // Also when the spin box already shows its maximum and reports no change.
    void cycleBeyondWordStaysClamped()
    {
        setMasterCycle("PLCA", "40000");
        Page p(esiSlave("Slave1"));
        QVERIFY(p.page.loadData());
        p.chooseFactor("1");
        QCOMPARE(p.value("Sync0CycleTime"), QStringLiteral("65535"));
        setMasterCycle("PLCA", "40001");
        p.page.synUpdateECSlaveCycleTime();
        QCOMPARE(p.value("DcCycleTime"), QStringLiteral("40001"));
        QCOMPARE(p.value("Sync0CycleTime"), QStringLiteral("65535"));
    }

    void userDefinedCycleIsKept()
    {
        Page p(esiSlave("Slave1"));
        p.set("Syn0Mode", "1");
        p.set("Sync0CycleTime", "777");
        QVERIFY(p.page.loadData());
        QVERIFY(p.page.syncWidgets(0).userDefine->isChecked());
        QCOMPARE(p.value("Sync0CycleTime"), QStringLiteral("777"));
        p.chooseFactor("5");
        QCOMPARE(p.value("Sync0CycleTime"), QStringLiteral("777"));
        // Back to the factor: recomputed from the master's 1000.
        p.page.syncWidgets(0).cycle->setChecked(true);
        p.page.on_radioButtonSync0Cycle_clicked();
        QCOMPARE(p.value("Syn0Mode"), QStringLiteral("0"));
        QCOMPARE(p.value("Sync0CycleTime"), QStringLiteral("333"));
    }

    // Without a master the stored cycle stays and still drives the factors.
    void noMasterKeepsStoredCycle()
    {
        Page p(esiSlave("Slave1"), QStringLiteral("Nowhere"));
        p.set("DcCycleTime", "900");
        QVERIFY(p.page.loadData());
        QCOMPARE(p.value("DcCycleTime"), QStringLiteral("900"));
        p.chooseFactor("4");
        QCOMPARE(p.value("Sync0CycleTime"), QStringLiteral("450"));
    }

    // The master page's signal reaches the slave containers; only the
    // named controller's slaves adopt the new cycle.
    void masterCycleReachesOnlyItsSlaves()
    {
        auto slaveA = esiSlave("SlaveA");
        auto slaveB = esiSlave("SlaveB");
        DeviceConfigurationViewer containerA(slaveA, nullptr, QStringLiteral("PLCA"), nullptr);
        DeviceConfigurationViewer containerB(slaveB, nullptr, QStringLiteral("PLCB"), nullptr);
        auto* pageA = qobject_cast<EtherCatSlaveStationConfigViewer*>(containerA.pageOf("SlaveStationConfig"));
        auto* pageB = qobject_cast<EtherCatSlaveStationConfigViewer*>(containerB.pageOf("SlaveStationConfig"));
        QVERIFY(pageA && pageB);
        auto cycleOf = [](BaseDeviceViewer* page, const char* identifier) {
            return page->getParameterValue(QStringLiteral("SlaveStationConfigParameter"), QLatin1String(identifier));
        };
        QCOMPARE(cycleOf(pageA, "DcCycleTime"), QStringLiteral("1000"));
        // The master's page: any page emitting the base signal, in its own container.
        Page master(esiSlave("MasterProbe"));
        for (DeviceConfigurationViewer* container : {&containerA, &containerB})
            QObject::connect(&master.page, &BaseDeviceViewer::ecMasterChangeCycleTimeSignal, container,
                             &DeviceConfigurationViewer::updateECSlaveCycleTime);
        setMasterCycle("PLCA", "2000");
        setMasterCycle("PLCB", "3000");
        emit master.page.ecMasterChangeCycleTimeSignal(QStringLiteral("plca"));
        QCOMPARE(cycleOf(pageA, "DcCycleTime"), QStringLiteral("2000"));
        QCOMPARE(cycleOf(pageA, "Sync0CycleTime"), QStringLiteral("2000"));
        QCOMPARE(pageA->spinBoxSynOffset()->value(), 2000);
        QCOMPARE(cycleOf(pageB, "DcCycleTime"), QStringLiteral("1000"));
    }

    void processImageOffsets_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("length");
        QTest::newRow("byte and word") << QStringList{"%IB4", "%IW3"} << "4" << "4";
        QTest::newRow("none") << QStringList{} << "0" << "0";
    }

    void processImageOffsets()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, offset);
        QFETCH(QString, length);
        auto d = esiSlave("Slave1");
        // The slave connector holds the parameters.
        std::shared_ptr<Connector> slaveConnector;
        for (const auto& connector : d->device.connectors) {
            if (connector->moduleType == QLatin1String("50302"))
                slaveConnector = connector;
        }
        QVERIFY(slaveConnector);
        int n = 0;
        for (const QString& address : inputs) {
            auto io = std::make_shared<Parameter>();
            io->name = QStringLiteral("In%1").arg(++n);
            io->attributes.channel = QStringLiteral("input");
            ParameterIoValueElement element(io->name, io->name, QStringLiteral("0"));
            element.ioAddress = address;
            io->addParameterIoValueElement(element);
            slaveConnector->hostParameterSet.addParameter(io);
        }
        Page p(d);
        QVERIFY(p.page.loadData());
        p.page.calByteOffset();
        QCOMPARE(p.value("ISectionOffsetAddr"), offset);
        QCOMPARE(p.value("ISectionDataLength"), length);
        QCOMPARE(p.value("QSectionOffsetAddr"), QStringLiteral("0"));
        QCOMPARE(p.value("QSectionDataLength"), QStringLiteral("0"));
    }

    void downloadWritesTheStationSection()
    {
        DbgTest::goOnline();
        DeviceSim::DeviceSimulator sim;
        auto memory = DeviceSim::SimConfigMemory::install(sim.device());
        const QString controller = QStringLiteral("PLCA");
        DbgTest::bindLanDevice(controller, sim.host(), sim.startUdapTcp());
        Page p(esiSlave("Slave1"), controller);
        QVERIFY(p.page.loadData());
        p.page.spinBoxConfAddress()->setValue(1001);
        QCOMPARE(p.value("StationNumber"), QStringLiteral("1001"));
        QVERIFY(p.page.download());
        QList<DeviceSim::ConfigRequest> writes;
        for (const auto& request : memory->requests()) {
            if (request.subCommand == DeviceSim::SimConfigMemory::kWrite)
                writes.append(request);
        }
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.front().address, 0x7001u);
        // MasterStationIndex (byte), then the station number as a little-endian word.
        QCOMPARE(writes.front().data.mid(1, 2), QByteArray::fromHex("E903"));
        DbgTest::goOffline();
    }

    void withoutFacadeNothingHappens()
    {
        EtherCatSlaveStationConfigViewer page(QStringLiteral("SlaveStationConfig"));
        QVERIFY(page.loadData());
        QVERIFY(!page.download());
    }
};

QTEST_MAIN(TestEtherCatSlaveStationConfig)
#include "tst_ethercatslavestationconfig.moc"
