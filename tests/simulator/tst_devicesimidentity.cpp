// The simulated device identifies as the model it was started as, on every
// road a scan takes: the identity reply on a serial line and over UDAP TCP,
// and the text identity (INFO) on the text command port. The installed
// device library then files each model under a description of its family,
// which is how the program binds it.

#include "devicelibraryroots.h"
#include "devicelistmanager.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "simplc.h"

#include <QSignalSpy>
#include <QtTest>

using TarselMonitor::DeviceBase;
using TarselMonitor::DeviceManager;
using TarselMonitor::SerialPortMap;

Q_DECLARE_METATYPE(DeviceSim::DeviceKind)

namespace {

// How the test starts the simulator for a family.
enum class Start { Identity, PlcModel, MotionModel };

DeviceBase::DeviceMark scanOne(const DeviceBase::ScanBaseStruct& scan)
{
    DeviceManager* scanner = DeviceManager::getScanInstance();
    QSignalSpy found(scanner, &DeviceManager::onDeviceDiscovery);
    if (!scanner->scanOnlineDevices(scan, false) || found.size() != 1)
        return DeviceBase::DeviceMark();
    const auto devices = found.at(0).at(0).value<QList<DeviceBase::DeviceBaseInfo>>();
    return devices.size() == 1 ? devices.first().linkMark() : DeviceBase::DeviceMark();
}

} // namespace

class TestDeviceSimIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void identifiesAsItsModel_data();
    void identifiesAsItsModel();
};

void TestDeviceSimIdentity::initTestCase()
{
    DeviceBase::registerMetaTypes();
    SerialPortMap::setSystemPortsEnabled(false);
    ZELStudio::DeviceLibraryRoots::setRoots({QStringLiteral(VELMORA_PROGRAM_DIR "/devices")});
}

void TestDeviceSimIdentity::cleanup()
{
    SerialPortMap::clearPortPaths();
}

void TestDeviceSimIdentity::identifiesAsItsModel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<DeviceSim::DeviceKind>("kind");
    QTest::addColumn<QString>("catalogueName");
    QTest::addColumn<QString>("family");
    QTest::newRow("converter") << int(Start::Identity) << DeviceSim::DeviceKind::Converter << "VF300" << "VFD";
    QTest::newRow("servo") << int(Start::Identity) << DeviceSim::DeviceKind::Servo << "RX7T-MQ" << "SERVO";
    QTest::newRow("PLC") << int(Start::PlcModel) << DeviceSim::DeviceKind::Plc << "VP500" << "PLC";
    QTest::newRow("motion controller")
        << int(Start::MotionModel) << DeviceSim::DeviceKind::MotionControl << "VM600" << "Motion Control";
}

void TestDeviceSimIdentity::identifiesAsItsModel()
{
    QFETCH(int, start);
    QFETCH(DeviceSim::DeviceKind, kind);
    QFETCH(QString, catalogueName);
    QFETCH(QString, family);

    DeviceSim::DeviceSimulator sim(QStringLiteral("127.0.0.1"));
    // A PLC model sets the identity itself, over whatever the device had.
    if (start == int(Start::Identity))
        sim.device().setIdentity(DeviceSim::identityOf(kind));
    else
        DeviceSim::SimPlc::install(sim.device(), start == int(Start::PlcModel) ? DeviceSim::PlcModel::Plc
                                                                               : DeviceSim::PlcModel::MotionControl);
    const QString tty = sim.openSerial();
    QVERIFY(!tty.isEmpty());
    SerialPortMap::setPortPath(QStringLiteral("COM9"), tty);
    const quint16 udapPort = sim.startUdapTcp();
    const quint16 textPort = sim.startLan();
    QVERIFY(udapPort != 0 && textPort != 0);

    DeviceBase::ScanBaseStruct serial;
    serial.linkType = DeviceBase::LINK_UART;
    serial.protocolType = DeviceBase::MODBUS_RTU;
    serial.modelType = DeviceBase::MODEL_SERVO;   // as the new-project wizard asks
    serial.uartInfo.baudRate = 115200;
    serial.uartInfo.startAddress = 1;
    serial.uartInfo.endAddress = 1;
    const DeviceBase::DeviceMark serialMark = scanOne(serial);

    DeviceBase::ScanBaseStruct udap;
    udap.linkType = DeviceBase::LINK_LAN;
    udap.protocolType = DeviceBase::UDAP_TCP;
    udap.modelType = DeviceBase::MODEL_PLC;       // as the scan dialog of a PLC asks
    udap.scanMode = DeviceBase::SCAN_IP_RANGE;
    udap.lanInfo.udapTcpPort = udapPort;
    udap.lanInfo.startAddress = udap.lanInfo.endAddress = QStringLiteral("127.0.0.1");
    const DeviceBase::DeviceMark udapMark = scanOne(udap);

    DeviceBase::ScanBaseStruct text = udap;
    text.protocolType = DeviceBase::MODBUS_ASCII;
    text.modelType = DeviceBase::MODEL_SERVO;
    text.lanInfo.lanPort = textPort;
    const DeviceBase::DeviceMark textMark = scanOne(text);

    const QString model = QString::fromLatin1(DeviceSim::identityOf(kind).modelName);
    QCOMPARE(serialMark.deviceType, int(kind));
    QCOMPARE(serialMark.modelText(), model);
    QCOMPARE(udapMark.deviceType, int(kind));
    QCOMPARE(udapMark.modelText(), model);
    QCOMPARE(textMark.modelText(), model);

    auto* catalogue = ZELStudio::QSingleton<ZELStudio::DeviceListManager>::getInstance();
    QCOMPARE(catalogue->getDeviceNameByAppointModel(model, QString(), QString()), catalogueName);
    const auto description = catalogue->getAppointNameDevice(catalogueName, QString());
    QVERIFY(description);
    QCOMPARE(description->deviceCategory, family);
}

QTEST_GUILESS_MAIN(TestDeviceSimIdentity)
#include "tst_devicesimidentity.moc"
