// Bringing a project's device descriptions into line with the installed
// ones, and the upgrade offer when an open finds other versions.

#include "checkprojectconfigurationdialog.h"
#include "devicesync/devicedescriptionsync.h"
#include "seams/catalogueviews.h"
#include "zelprojecttreeviewer.h"
#include "shellprompts.h"
#include "zelstudiodockviewer.h"

#include "configuration.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"
#include "store/zelparsermanager.h"

#include "base/qsingleton.h"
#include "paths/apppaths.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;

namespace {

std::shared_ptr<HardwareConfiguration> description(const QString& model, const QString& version,
                                                   const QString& name = QString())
{
    auto d = std::make_shared<HardwareConfiguration>();
    d->name = name.isEmpty() ? model : name;
    d->device.info.name = model;
    d->device.identification.type = QStringLiteral("50302");
    d->device.identification.id = QStringLiteral("1");
    d->device.identification.version = version;
    return d;
}

// Installed descriptions of the tests: a bus group "Master1" with one slave
// model and one master model.
struct Installed
{
    std::shared_ptr<HardwareConfiguration> slave = description(QStringLiteral("SlaveX"), QStringLiteral("2.0.A"));
    std::shared_ptr<HardwareConfiguration> master = description(QStringLiteral("MasterM"), QStringLiteral("1.0"));

    Installed()
    {
        slave->devicePath = QStringLiteral("/lib/SlaveX");
        slave->typeNode.name = QStringLiteral("installed-types");
    }

    void install(ZELNetworkConfigurationTreeViewer* network) const
    {
        network->setBusSlaveConfiguration({{QStringLiteral("Master1"), {{QStringLiteral("SlaveX"), slave}}}});
        network->setBusMasterConfiguration({{QStringLiteral("Master1"), {{QStringLiteral("MasterM"), master}}}});
    }
};

std::shared_ptr<Configuration> plantDevice(const QString& slaveVersion1, const QString& slaveVersion2)
{
    auto configuration = std::make_shared<Configuration>();
    configuration->name = QStringLiteral("PLC_1");
    configuration->hardwareConfiguration = description(QStringLiteral("PLC-A"), QStringLiteral("0.1"));
    auto bus = std::make_shared<NetWorkConfiguration>();
    bus->hardwareConfiguration = description(QStringLiteral("mastERm"), QStringLiteral("1.0"), QStringLiteral("MASTER1"));
    bus->slaveStations.push_back(description(QStringLiteral("slavex"), slaveVersion1, QStringLiteral("S1")));
    bus->slaveStations.push_back(description(QStringLiteral("SlaveX"), slaveVersion2, QStringLiteral("S2")));
    bus->slaveStations.push_back(description(QStringLiteral("Unknown"), QStringLiteral("9"), QStringLiteral("S3")));
    configuration->netWorkConfigurations.push_back(bus);
    return configuration;
}

class CountingWindow : public ZelStudioDockViewer
{
public:
    CountingWindow()
        : ZelStudioDockViewer(nullptr, QString(), QString(), QString())
    {
    }
    int offers = 0;
    int offeredDevices = 0;
    bool accept = true;
    bool upgrade = false; // run the real upgrade on acceptance

protected:
    bool runUpgradeDialog(DescriptionChanges& changes) override
    {
        ++offers;
        for (const auto& list : changes)
            offeredDevices += list.size();
        if (accept && upgrade)
            CheckProjectConfigurationDialog(changes).clickUpgradeButton();
        return accept;
    }
};

} // namespace

class TestDeviceSync : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dataHome;
    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        QVERIFY(AppPaths::ensureAppdataPath());
    }

    void slavesOfAnotherVersionAreCollected_data()
    {
        QTest::addColumn<QString>("version1");
        QTest::addColumn<QString>("version2");
        QTest::addColumn<int>("collected");
        QTest::newRow("two older slaves under one entry") << "1.0" << "1.5" << 2;
        QTest::newRow("letter case of the version does not count") << "2.0.a" << "2.0.A" << 0;
        QTest::newRow("one differs") << "2.0.A" << "1.9" << 1;
    }

    void slavesOfAnotherVersionAreCollected()
    {
        QFETCH(QString, version1);
        QFETCH(QString, version2);
        QFETCH(int, collected);
        Installed installed;
        ZELNetworkConfigurationTreeViewer network;
        installed.install(&network);
        DeviceDescriptionSync sync(&network, nullptr);
        auto configuration = plantDevice(version1, version2);
        DescriptionChanges changes;
        sync.syncConfiguration(configuration, changes);

        QCOMPARE(changes.size(), collected > 0 ? 1 : 0);
        if (collected > 0) {
            QVERIFY(changes.contains(installed.slave));
            QCOMPARE(changes.value(installed.slave).size(), collected);
        }
        // Main device and master never enter the map.
        QVERIFY(!changes.contains(installed.master));
        const auto& slaves = configuration->netWorkConfigurations.front()->slaveStations;
        // Found slaves take the installed folder and types; the unknown one keeps its own.
        QCOMPARE(slaves.at(0)->devicePath, QStringLiteral("/lib/SlaveX"));
        QCOMPARE(slaves.at(0)->typeNode.name, QStringLiteral("installed-types"));
        QCOMPARE(slaves.at(0)->device.identification.version, version1);
        QCOMPARE(slaves.at(2)->devicePath, QString());
    }

    void upgradeIsOfferedOnceWhenOpening()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        const QString folder = m_work.filePath(QStringLiteral("plant"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(store->newProject(folder, QStringLiteral("plant")));
        store->getProjectNode()->configurations.clearConfiguration();
        QVERIFY(store->getProjectNode()->addDevice(plantDevice(QStringLiteral("1.0"), QStringLiteral("1.0"))));
        QVERIFY(store->saveProject());
        const QString path = store->getProjectPath();
        store->closeOpenedFile();
        store->clearProject();

        Installed installed;
        for (bool accept : {false, true}) {
            CountingWindow window;
            window.accept = accept;
            window.setPrompts(std::make_shared<HeadlessShellPrompts>());
            installed.install(window.networkTree());
            window.setValidDevices({{QStringLiteral("PLC-A"), description(QStringLiteral("PLC-A"), QStringLiteral("0.1"))}});
            QCOMPARE(window.openProject(path), accept);
            QCOMPARE(window.offers, 1);
            QCOMPARE(window.offeredDevices, 2);
            QCOMPARE(window.projectTree()->getProjectItem() != nullptr, accept);
        }
        store->closeOpenedFile();
        store->clearProject();
    }

    void upgradeTakesTheInstalledVersion()
    {
        Installed installed;
        auto device = description(QStringLiteral("SlaveX"), QStringLiteral("1.0"));
        device->device.info.serialNumber = QStringLiteral("SN-7");
        DescriptionChanges changes{{installed.slave, {device}}};
        CheckProjectConfigurationDialog dialog(changes);
        QCOMPARE(dialog.deviceCount(), 1);
        dialog.clickUpgradeButton();
        QCOMPARE(device->device.identification.version, QStringLiteral("2.0.A"));
        // The identity texts are the new description's until the device is read again.
        QCOMPARE(device->device.info.serialNumber, installed.slave->device.info.serialNumber);
        QCOMPARE(device->devicePath, QStringLiteral("/lib/SlaveX"));
    }

    void openingUpgradesWithTheProjectsOwnTables()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        const QString folder = m_work.filePath(QStringLiteral("tables"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(store->newProject(folder, QStringLiteral("tables")));
        store->getProjectNode()->configurations.clearConfiguration();
        auto device = plantDevice(QStringLiteral("1.0"), QStringLiteral("2.0.A"));
        auto own = std::make_shared<Connector>();
        own->moduleType = QStringLiteral("50302");
        auto speed = std::make_shared<Parameter>();
        speed->name = QStringLiteral("Speed");
        speed->addParameterValueElement(ParameterValueElement(QStringLiteral("V"), QString(), QStringLiteral("10")));
        auto pdo = std::make_shared<Parameter>();
        pdo->name = QStringLiteral("RxPDO");
        pdo->type = QStringLiteral("LOCAL:RXPDOSET");
        own->hostParameterSet.addParameter(speed);
        own->hostParameterSet.addParameter(pdo);
        device->netWorkConfigurations.front()->slaveStations.front()->device.addConnector(own);
        QVERIFY(store->getProjectNode()->addDevice(device));
        QVERIFY(store->saveProject());
        const QString path = store->getProjectPath();
        store->closeOpenedFile();
        store->clearProject();

        Installed installed;
        auto installedOwn = std::make_shared<Connector>();
        installedOwn->moduleType = QStringLiteral("50302");
        auto newSpeed = std::make_shared<Parameter>();
        newSpeed->name = QStringLiteral("Speed");
        newSpeed->addParameterValueElement(ParameterValueElement(QStringLiteral("V"), QString(), QStringLiteral("0")));
        installedOwn->hostParameterSet.addParameter(newSpeed);
        installed.slave->device.addConnector(installedOwn);

        CountingWindow window;
        window.upgrade = true;
        window.setPrompts(std::make_shared<HeadlessShellPrompts>());
        installed.install(window.networkTree());
        window.setValidDevices({{QStringLiteral("PLC-A"), description(QStringLiteral("PLC-A"), QStringLiteral("0.1"))}});
        QVERIFY(window.openProject(path));
        QCOMPARE(window.offeredDevices, 1);

        const auto slave = store->getDevice(QStringLiteral("PLC_1"))->netWorkConfigurations.front()->slaveStations.front();
        QCOMPARE(slave->device.identification.version, QStringLiteral("2.0.A"));
        QStringList names;
        for (const auto& parameter : store->getParameters(slave))
            names << parameter->name;
        // The user's PDO table survives the upgrade, the speed keeps its value.
        QCOMPARE(names, (QStringList{QStringLiteral("Speed"), QStringLiteral("RxPDO")}));
        QCOMPARE(store->getParameters(slave).front()->valueElements.front().value, QStringLiteral("10"));
        // The file as it was before the upgraded project was saved over it.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.bak")}, QDir::Files).size(), 1);
        store->closeOpenedFile();
        store->clearProject();
    }

    void incompatibleMainDeviceAbandonsTheOpen()
    {
        ZELParserManager* store = QSingleton<ZELParserManager>::getInstance();
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("other"))));
        QVERIFY(store->newProject(m_work.filePath(QStringLiteral("other")), QStringLiteral("other")));
        store->getProjectNode()->configurations.clearConfiguration();
        QVERIFY(store->getProjectNode()->addDevice(plantDevice(QStringLiteral("2.0.A"), QStringLiteral("2.0.A"))));
        QVERIFY(store->saveProject());
        const QString path = store->getProjectPath();
        store->closeOpenedFile();
        store->clearProject();

        CountingWindow window;
        window.setPrompts(std::make_shared<HeadlessShellPrompts>()); // answers No
        window.setValidDevices({});
        const auto before = store->getProjectNode();
        const QString beforePath = store->getProjectPath();
        QVERIFY(!window.openProject(path));
        QCOMPARE(window.offers, 0);
        QVERIFY(!window.projectTree()->getProjectItem());
        QCOMPARE(store->getProjectNode(), before);
        QCOMPARE(store->getProjectPath(), beforePath);
    }
};

QTEST_MAIN(TestDeviceSync)
#include "tst_devicesync.moc"
