// The support package's view of the project: the device information text of
// a device with its expansion modules, buses and slaves, and the serial
// number and model texts its folder is named after.

#include "storefixture.h"

#include "store/packagedevicesource.h"

#include <QtTest>

using namespace ZELStudio;
using namespace StoreFixture;

namespace {

std::shared_ptr<HardwareConfiguration> described(const QString& name, const QString& model, const QString& version,
                                                  const QString& text)
{
    auto hardware = description(name);
    hardware->device.info.name = model;
    hardware->device.info.description = text;
    hardware->device.identification.version = version;
    return hardware;
}

} // namespace

class TestPackageDeviceSource : public QObject
{
    Q_OBJECT

private slots:
    void deviceInfoText()
    {
        freshProject({QStringLiteral("PLC1")});
        auto device = store()->getDevice(QStringLiteral("PLC1"));
        QVERIFY(device);
        device->hardwareConfiguration = described(QStringLiteral("PLC1"), QStringLiteral("M-100"), QStringLiteral("1.2"),
                                                  QStringLiteral("main"));

        auto module = std::make_shared<OutwardExpansionConfiguration>();
        module->hardwareConfiguration =
            descriptionWith(QStringLiteral("Board"), QStringLiteral("BasicConfigParameter"),
                            {{QStringLiteral("SlotNum"), QStringLiteral("3")}});
        module->hardwareConfiguration->device.info.name = QStringLiteral("EX-8");
        module->hardwareConfiguration->device.identification.version = QStringLiteral("2.0");
        auto moduleBus = bus(QStringLiteral("CANopen"), QStringLiteral("master"),
                             described(QStringLiteral("CAN"), QStringLiteral("CAN-M"), QStringLiteral("1.0"),
                                       QStringLiteral("can bus")));
        moduleBus->addSlaveStation(described(QStringLiteral("S1"), QStringLiteral("IO-16"), QStringLiteral("3.1"),
                                             QStringLiteral("io")));
        module->netWorkConfigurations.push_back(moduleBus);
        device->addChildConfiguration(module);

        auto ownBus = bus(QStringLiteral("EtherCAT"), QStringLiteral("master"),
                          described(QStringLiteral("ECAT"), QStringLiteral("EC-M"), QStringLiteral("4.0"),
                                    QStringLiteral("ethercat")));
        ownBus->addSlaveStation(described(QStringLiteral("Drive"), QStringLiteral("SV-1"), QStringLiteral("5.5"),
                                          QStringLiteral("servo")));
        device->netWorkConfigurations.push_back(ownBus);

        ProjectPackageDeviceSource source;
        QString text = QStringLiteral("stale");
        QVERIFY(source.deviceInfoText(QStringLiteral("plc1"), text));
        QCOMPARE(text, QStringLiteral("[Main device information]\nmodel=M-100\nversion=1.2\n\n"
                                      "[External device information_3]\nmodel=EX-8\nversion=2.0\nslot=3\n\n"
                                      "[External bus information]\nmodel=CAN-M\nversion=1.0\ndescription=can bus\n\n"
                                      "[External slave station information]\nmodel=IO-16\nversion=3.1\ndescription=io\n\n"
                                      "[bus information]\nmodel=EC-M\nversion=4.0\ndescription=ethercat\n\n"
                                      "[Network slave station information]\nmodel=SV-1\nversion=5.5\ndescription=servo\n\n"));
        QVERIFY(!source.deviceInfoText(QStringLiteral("Nobody"), text));
        QCOMPARE(ProjectPackageDeviceSource::getDeviceModel(QStringLiteral("PLC1")), QStringLiteral("M-100"));
        QCOMPARE(ProjectPackageDeviceSource::getDeviceModel(std::shared_ptr<HardwareConfiguration>()), QString());
        QCOMPARE(ProjectPackageDeviceSource::getDeviceDescribe(nullptr), QString());
        QCOMPARE(ProjectPackageDeviceSource::getDeviceVersion(nullptr), QString());
    }

    void folderTextsComeFromTheStore()
    {
        freshProject({QStringLiteral("PLC1"), QStringLiteral("PLC2")});
        QVERIFY(store()->modifyDeviceSerialNumber(QStringLiteral("PLC1"), QStringLiteral("1234")));
        QVERIFY(store()->modifyDeviceModel(QStringLiteral("PLC1"), QStringLiteral("AB 12/D")));
        ProjectPackageDeviceSource source;
        QCOMPARE(source.serialNumber(QStringLiteral("PLC1")), QStringLiteral("1234"));
        QCOMPARE(source.deviceModel(QStringLiteral("PLC1")), QStringLiteral("AB 12/D"));
        QCOMPARE(source.serialNumber(QStringLiteral("PLC2")), QString());
        QCOMPARE(source.deviceModel(QStringLiteral("Nobody")), QString());

        // Through the package manager: the device's folder and text.
        QStandardPaths::setTestModeEnabled(true);
        UploadPackageManager manager;
        QDir(manager.getRootPath()).removeRecursively();
        manager.setDeviceSource(std::make_shared<ProjectPackageDeviceSource>());
        QVERIFY(manager.generateDeviceInfo(QStringLiteral("PLC1")));
        const QString path = manager.getRootPath() + QStringLiteral("/1234_AB_12_D/DeviceInfo/")
            + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".txt");
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QVERIFY(file.readAll().startsWith("[Main device information]\n"));
        QVERIFY(!manager.generateDeviceInfo(QStringLiteral("Nobody")));
        QDir(manager.getRootPath()).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TestPackageDeviceSource)
#include "tst_packagedevicesource.moc"
