// The device scan dialog against the simulated device: serial scans on a
// pseudo-terminal mapped to a COM name, network range scans on loopback
// addresses, the checks before a bind, the bind and the link settings it
// writes into the project device. Message boxes are closed by a watcher and
// their texts recorded.

#include "devicescandialog.h"
#include "devicescandialogui.h"
#include "scandevconfiginfo.h"
#include "simulatorquery.h"

#include "commcontroller.h"
#include "devicelibraryroots.h"
#include "devicelistmanager.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "qsingleton.h"
#include "scanthread.h"
#include "serialportmap.h"
#include "store/zelparsermanager.h"
#include "widgets/customLoadingDialog.h"
#include "widgets/ipAddress.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cstring>

#include "boxwatcher.h"
#include "quietperiod.h"

using namespace TarselMonitor;
using ZELStudio::DeviceConnectInfo;
using ZELStudio::HardwareConfiguration;

namespace {

ZELStudio::ZELParserManager* store()
{
    return ZELStudio::QSingleton<ZELStudio::ZELParserManager>::getInstance();
}

DeviceBase::DeviceBaseInfo serialRecord(int type, const QByteArray& model, const QByteArray& serial,
                                        const QByteArray& port, uint8_t address = 1)
{
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_UART;
    info.protocolType = DeviceBase::MODBUS_RTU;
    info.portName = port.toStdString();
    info.baudRate = 115200;
    info.dataBits = 8;
    info.stopBits = 1;
    info.parity = 2;
    info.slaveAddress = address;
    info.uartMark.deviceType = type;
    std::memcpy(info.uartMark.modelName, model.constData(), size_t(qMin(model.size(), 20)));
    std::memcpy(info.uartMark.serialNumber, serial.constData(), size_t(qMin(serial.size(), 32)));
    return info;
}

DeviceBase::DeviceBaseInfo lanRecord(int type, const QByteArray& model, const QByteArray& serial,
                                     const QByteArray& ip)
{
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_LAN;
    info.protocolType = DeviceBase::UDAP_TCP;
    info.ipAddress = ip.toStdString();
    info.udapTcpPort = 503;
    info.lanMark.deviceType = type;
    std::memcpy(info.lanMark.modelName, model.constData(), size_t(qMin(model.size(), 20)));
    std::memcpy(info.lanMark.serialNumber, serial.constData(), size_t(qMin(serial.size(), 32)));
    return info;
}

DeviceBase::DeviceBaseInfo rowRecord(QTreeWidgetItem* item)
{
    return item->data(0, Qt::UserRole).value<DeviceBase::DeviceBaseInfo>();
}

QString identifier(const QString& device, const QString& id)
{
    return store()->getIdentifierValue(store()->getMainConfiguration(device), QStringLiteral("CommunicationSetting"),
                                       QStringLiteral("CommunicationSettingParameter"), id);
}

void setIdentifier(const QString& device, const QString& id, const QString& value)
{
    QVERIFY(store()->modifyIdentifierValue(store()->getMainConfiguration(device),
                                           QStringLiteral("CommunicationSetting"),
                                           QStringLiteral("CommunicationSettingParameter"), id, value));
}

// A catalogue description made from the installed compact PLC, under
// another name and type code, that lists one supported model in place of
// the installed one's.
QByteArray derivedDescription(const QByteArray& name, const QByteArray& typeCode, const QByteArray& model)
{
    QFile installed(QStringLiteral(VELMORA_PROGRAM_DIR "/devices/PLC/VP500/1.0/device.xml"));
    if (!installed.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray xml = installed.readAll();
    const int models = xml.indexOf("<EnumType name=\"SupportedModelsOption\"");
    const int modelsEnd = xml.indexOf("</EnumType>", models);
    if (models < 0 || modelsEnd < 0)
        return QByteArray();
    xml.replace(models, modelsEnd + int(qstrlen("</EnumType>")) - models,
                "<EnumType name=\"SupportedModelsOption\" basetype=\"std:STRING\"><Enum identifier=\"Sim\"><Value>"
                    + model + "</Value><VisibleName>" + model + "</VisibleName></Enum></EnumType>");
    xml.replace("VP500", name);
    xml.replace("<Type>50001</Type>", "<Type>" + typeCode + "</Type>");
    return xml;
}

// Keeps every progress line the dialog showed, however fast they follow.
class RecordingDialog : public DeviceScanDialog
{
public:
    using DeviceScanDialog::DeviceScanDialog;
    void scanProgressUart(const DeviceBase::ScanProgressUart& progress) override
    {
        DeviceScanDialog::scanProgressUart(progress);
        progressLines << form()->labelScanConnectInfoUart->text();
    }
    void scanProgressLan(const DeviceBase::ScanProgressLan& progress) override
    {
        DeviceScanDialog::scanProgressLan(progress);
        progressLines << form()->labelScanConnectInfoLan->text();
    }
    void scanDeviceDone() override
    {
        DeviceScanDialog::scanDeviceDone();
        ++scansEnded;
    }
    QStringList progressLines;
    int scansEnded = 0;
};

} // namespace

class DeviceScanDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void proposedRange_data();
    void proposedRange();
    void networkSegment_data();
    void networkSegment();
    void progressLines();
    void serialRangeRefused();
    void serialAddressUsesLowByte();
    void networkRangeRefused_data();
    void networkRangeRefused();
    void defaultConfShowsOneNetworkRow_data();
    void defaultConfShowsOneNetworkRow();
    void loopbackInterfacesNeverListed();
    void savedChoicesRoundTrip();

    void rowsShowIdentity();
    void otherFamiliesAreDropped();
    void motionControllerPort_data();
    void motionControllerPort();

    void serialScanFindsAndBindsCom12();
    void failedBindKeepsEverything_data();
    void failedBindKeepsEverything();
    void rebindReleasesEarlierRow();
    void networkRangeScanBindsAddressAndMask();
    void broadcastScanInNamespace();

    void emptyScanWarnsUnlessStopped();
    void everyShowScansOnce();
    void closedWhileStartingStartsNothing();
    void closeDuringScanWaitsBehindBusyTip();
    void destroyedDuringScan();

private:
    std::shared_ptr<HardwareConfiguration> addProjectDevice(const QString& instance, const QString& catalogueName);
    std::unique_ptr<RecordingDialog> makeDialog(const QString& device, int tab);
    void waitIdle(DeviceScanDialog& dialog, int ms = 20000);

    QTemporaryDir libraryDir;
    std::unique_ptr<BoxWatcher> boxes;
};

void DeviceScanDialogTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    SerialPortMap::setSystemPortsEnabled(false);
    SerialPortMap::clearPortPaths();
    // Nothing may leave the machine: a broadcast scan would go to loopback.
    DeviceManager::setBroadcastAddress(QHostAddress(QStringLiteral("127.0.0.1")));

    QVERIFY(libraryDir.isValid());
    const QList<QList<QByteArray>> derived = {{"SIMPLC", "50001", "SIM-PLC-200"},
                                              {"SIMMC", "51201", "SIM-MC-300"}};
    for (const auto& d : derived) {
        const QByteArray xml = derivedDescription(d.at(0), d.at(1), d.at(2));
        QVERIFY(!xml.isEmpty());
        QDir().mkpath(libraryDir.filePath(QString::fromLatin1(d.at(0)) + QStringLiteral("/1.0")));
        QFile file(libraryDir.filePath(QString::fromLatin1(d.at(0)) + QStringLiteral("/1.0/device.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }
    ZELStudio::DeviceLibraryRoots::setRoots(
        {QStringLiteral(VELMORA_PROGRAM_DIR "/devices"), libraryDir.path()});
    auto* catalogue = ZELStudio::QSingleton<ZELStudio::DeviceListManager>::getInstance();
    QVERIFY(catalogue->getAppointNameDevice(QStringLiteral("RX7T-MQ"), QString()));
    QVERIFY(catalogue->getAppointNameDevice(QStringLiteral("SIMPLC"), QString()));
    QCOMPARE(catalogue->getDeviceNameByAppointModel(QStringLiteral("SIM-SERVO-100"), QString(), QString()),
             QStringLiteral("RX7T-MQ"));

    QVERIFY(addProjectDevice(QStringLiteral("Servo1"), QStringLiteral("RX7T-MQ")));
    QVERIFY(addProjectDevice(QStringLiteral("Plc1"), QStringLiteral("SIMPLC")));
    QVERIFY(addProjectDevice(QStringLiteral("Mc1"), QStringLiteral("SIMMC")));
    QCOMPARE(identifier(QStringLiteral("Servo1"), QStringLiteral("ComPort")), QStringLiteral("1"));
}

void DeviceScanDialogTest::init()
{
    boxes.reset(new BoxWatcher);
    DebuggerSimulatorQuery::set(nullptr);
}

void DeviceScanDialogTest::cleanup()
{
    boxes.reset();
    SerialPortMap::clearPortPaths();
    for (const char* name : {"Servo1", "Plc1", "Mc1"})
        DeviceManager::unBindDevice(QString::fromLatin1(name));
}

std::shared_ptr<HardwareConfiguration> DeviceScanDialogTest::addProjectDevice(const QString& instance,
                                                                              const QString& catalogueName)
{
    auto installed = ZELStudio::QSingleton<ZELStudio::DeviceListManager>::getInstance()->getAppointNameDevice(
        catalogueName, QString());
    if (!installed)
        return nullptr;
    auto copy = std::make_shared<HardwareConfiguration>(*installed);
    copy->name = instance;
    store()->addMainConfiguration(copy);
    return store()->getMainConfiguration(instance);
}

std::unique_ptr<RecordingDialog> DeviceScanDialogTest::makeDialog(const QString& device, int tab)
{
    auto dialog = std::make_unique<RecordingDialog>(device);
    ScanDevConfigInfo conf;
    conf.tabIndex = tab;
    conf.lanScanMode = 0;   // never the broadcast
    conf.lanStartAddress = QStringLiteral("127.0.0.1");
    conf.lanEndAddress = QStringLiteral("127.0.0.3");
    dialog->setDefaultConf(conf);
    dialog->setCurrentDeviceName(device);
    return dialog;
}

void DeviceScanDialogTest::waitIdle(DeviceScanDialog& dialog, int ms)
{
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isScanning(), ms);
    QTRY_VERIFY_WITH_TIMEOUT(!ZELDebugger::CommController::sm_pInstance->scanThread()->isRunning(), ms);
}

// ---- form and settings ---------------------------------------------------------------

void DeviceScanDialogTest::proposedRange_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("only address") << QStringList{QStringLiteral("10.0.3.7")} << "10.0.3.0" << "10.0.3.10";
    QTest::newRow("192.168 wins")
        << QStringList{QStringLiteral("10.0.3.7"), QStringLiteral("192.168.5.9"), QStringLiteral("172.16.0.1")}
        << "192.168.5.0" << "192.168.5.10";
    QTest::newRow("last IPv4 otherwise")
        << QStringList{QStringLiteral("10.0.3.7"), QStringLiteral("fe80::1"), QStringLiteral("172.16.4.2")}
        << "172.16.4.0" << "172.16.4.10";
    QTest::newRow("no IPv4") << QStringList{QStringLiteral("fe80::1")} << QString() << QString();
}

void DeviceScanDialogTest::proposedRange()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QString gotStart;
    QString gotEnd;
    const bool proposed = DeviceScanDialog::proposeIpRange(DeviceScanDialog::pickLocalIp(addresses), gotStart, gotEnd);
    QCOMPARE(proposed, !start.isEmpty());
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

void DeviceScanDialogTest::networkSegment_data()
{
    QTest::addColumn<QString>("ip1");
    QTest::addColumn<QString>("mask1");
    QTest::addColumn<QString>("ip2");
    QTest::addColumn<QString>("mask2");
    QTest::addColumn<bool>("same");
    QTest::newRow("same /24") << "192.168.1.5" << "255.255.255.0" << "192.168.1.200" << "255.255.255.0" << true;
    QTest::newRow("other /24") << "192.168.1.5" << "255.255.255.0" << "192.168.2.5" << "255.255.255.0" << false;
    QTest::newRow("zero mask part skipped") << "10.1.2.3" << "255.0.0.0" << "10.9.9.9" << "255.255.255.0" << true;
    QTest::newRow("three parts") << "10.1.2" << "255.0.0.0" << "10.1.2.3" << "255.0.0.0" << false;
    QTest::newRow("empty part kept") << "10..2.3" << "255.255.255.0" << "10.0.2.3" << "255.255.255.0" << true;
}

void DeviceScanDialogTest::networkSegment()
{
    QFETCH(QString, ip1);
    QFETCH(QString, mask1);
    QFETCH(QString, ip2);
    QFETCH(QString, mask2);
    QFETCH(bool, same);
    QCOMPARE(DeviceScanDialog::isSameNetworkSegment(ip1, mask1, ip2, mask2), same);
}

void DeviceScanDialogTest::progressLines()
{
    DeviceScanDialog dialog(QStringLiteral("Servo1"));
    DeviceBase::ScanProgressUart uart;
    uart.portName = QStringLiteral("com3");
    uart.baudRate = 115200;
    uart.address = 5;
    dialog.scanProgressUart(uart);
    QCOMPARE(dialog.form()->labelScanConnectInfoUart->text(),
             QStringLiteral("Scanning,please wait...[Port number:COM3,Baud rate:115200,Address:5]"));
    DeviceBase::ScanProgressLan lan;
    lan.ipAddress = QStringLiteral("127.0.0.2");
    lan.port = 503;
    dialog.scanProgressLan(lan);
    QCOMPARE(dialog.form()->labelScanConnectInfoLan->text(),
             QStringLiteral("Scanning,please wait...[IP Address:127.0.0.2,Port:503]"));
}

void DeviceScanDialogTest::serialRangeRefused()
{
    DeviceScanDialog dialog(QStringLiteral("Servo1"));
    dialog.form()->lineEditStartAddress->setText(QStringLiteral("5"));
    dialog.form()->lineEditEndAddress->setText(QStringLiteral("3"));
    dialog.form()->uartScanBtn->click();
    QTRY_COMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(boxes->boxes.first().text, QStringLiteral("Starting address must be less than the ending address"));
    QVERIFY(!dialog.isScanning());
    QVERIFY(!ZELDebugger::CommController::sm_pInstance->scanThread()->isRunning());
    QVERIFY(dialog.form()->groupBoxAddress->isEnabled());
}

void DeviceScanDialogTest::serialAddressUsesLowByte()
{
    // No ports are mapped, so the scan ends at once.
    DeviceScanDialog dialog(QStringLiteral("Servo1"));
    dialog.form()->lineEditStartAddress->setText(QStringLiteral("256"));
    dialog.form()->lineEditEndAddress->setText(QStringLiteral("257"));
    dialog.form()->uartScanBtn->click();
    const DeviceBase::ScanBaseStruct conf = ZELDebugger::CommController::sm_pInstance->scanThread()->deviceConf();
    QCOMPARE(int(conf.linkType), int(DeviceBase::LINK_UART));
    QCOMPARE(int(conf.uartInfo.startAddress), 0);
    QCOMPARE(int(conf.uartInfo.endAddress), 1);
    waitIdle(dialog);
    QVERIFY(boxes->boxes.isEmpty());   // not shown: no warning
}

void DeviceScanDialogTest::networkRangeRefused_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::newRow("end below start") << "192.168.1.20" << "192.168.1.10"
                                     << "The start address cannot be greater than the end address";
    QTest::newRow("other network") << "192.168.1.5" << "192.168.2.5"
                                   << "The start address and end address have different network ranges";
    QTest::newRow("empty start") << QString() << "192.168.1.5" << "IP address had wrong format";
    QTest::newRow("empty end") << "192.168.1.5" << QString() << "IP address had wrong format";
}

void DeviceScanDialogTest::networkRangeRefused()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, message);
    auto dialog = makeDialog(QStringLiteral("Plc1"), 1);
    dialog->form()->leIPStart->clear();
    dialog->form()->leIPEnd->clear();
    if (!start.isEmpty())
        dialog->form()->leIPStart->setIP(start);
    if (!end.isEmpty())
        dialog->form()->leIPEnd->setIP(end);
    dialog->form()->netScanBtn->click();
    QTRY_COMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(boxes->boxes.first().text, message);
    QVERIFY(!dialog->isScanning());
    QVERIFY(!ZELDebugger::CommController::sm_pInstance->scanThread()->isRunning());
}

void DeviceScanDialogTest::defaultConfShowsOneNetworkRow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rangeShown");
    QTest::newRow("TCP range") << 0 << true;
    QTest::newRow("UDP broadcast") << 1 << false;
}

void DeviceScanDialogTest::defaultConfShowsOneNetworkRow()
{
    QFETCH(int, mode);
    QFETCH(bool, rangeShown);
    DeviceScanDialog dialog(QStringLiteral("Plc1"));
    ScanDevConfigInfo conf;
    conf.tabIndex = 1;
    conf.lanScanMode = mode;
    conf.lanStartAddress = QStringLiteral("127.0.0.4");
    dialog.setDefaultConf(conf);
    Ui_DeviceScanDialog* ui = dialog.form();
    QCOMPARE(ui->stackedWidget->currentIndex(), 1);
    QCOMPARE(ui->FrameIP->isHidden(), !rangeShown);
    QCOMPARE(ui->leIPStart->isHidden(), !rangeShown);
    QCOMPARE(ui->FrameNetwork->isHidden(), rangeShown);
    QCOMPARE(ui->cbbNetInterface->isHidden(), rangeShown);
    QVERIFY(ui->cbbScanMode->isHidden());
    QVERIFY(ui->labelScanMode->isHidden());
    QCOMPARE(ui->leIPStart->getIP(), QStringLiteral("127.0.0.4"));

    ScanDevConfigInfo read;
    dialog.getDefaultConf(read);
    QCOMPARE(read.tabIndex, 1);
    QCOMPARE(read.lanScanMode, mode);
    QCOMPARE(read.lanStartAddress, QStringLiteral("127.0.0.4"));
    QCOMPARE(read.uartStartAddress, QStringLiteral("1"));
}

void DeviceScanDialogTest::loopbackInterfacesNeverListed()
{
    auto dialog = makeDialog(QStringLiteral("Servo1"), 0);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QComboBox* box = dialog->form()->cbbNetInterface;
    for (int i = 0; i < box->count(); ++i) {
        const QNetworkInterface networkInterface = QNetworkInterface::interfaceFromName(box->itemData(i).toString());
        QVERIFY(networkInterface.isValid());
        QVERIFY(!networkInterface.flags().testFlag(QNetworkInterface::IsLoopBack));
        QVERIFY(!box->itemText(i).contains(QLatin1String("loopback"), Qt::CaseInsensitive));
    }
    const int count = box->count();
    dialog->hide();
    dialog->show();   // a second show adds nothing twice
    QCOMPARE(box->count(), count);
    dialog->hide();
    waitIdle(*dialog);
}

void DeviceScanDialogTest::savedChoicesRoundTrip()
{
    ScanDevConfigInfo saved;
    saved.tabIndex = 1;
    saved.lanScanMode = 0;
    saved.uartStartAddress = QStringLiteral("3");
    saved.uartEndAddress = QStringLiteral("9");
    saved.lanStartAddress = QStringLiteral("127.0.0.1");
    saved.lanEndAddress = QStringLiteral("127.0.0.9");
    saved.save();
    const ScanDevConfigInfo read = ScanDevConfigInfo::load();
    QCOMPARE(read.tabIndex, 1);
    QCOMPARE(read.lanScanMode, 0);
    QCOMPARE(read.uartEndAddress, QStringLiteral("9"));
    QCOMPARE(read.lanEndAddress, QStringLiteral("127.0.0.9"));
}

// ---- rows ---------------------------------------------------------------------------------

void DeviceScanDialogTest::rowsShowIdentity()
{
    DeviceScanDialog dialog(QStringLiteral("Servo1"));
    QTreeWidget* uart = dialog.form()->treeWidgetUart;
    QTreeWidget* lan = dialog.form()->treeWidgetLan;

    DeviceBase::DeviceBaseInfo servo = serialRecord(1, "  RX7T-0400MQ ", "SRV-42", "COM3");
    const uint8_t servoVersion[4] = {0x04, 0x03, 0x02, 0x01};
    std::memcpy(servo.uartMark.version, servoVersion, 4);
    dialog.addUartDeviceNode(servo);
    DeviceBase::DeviceBaseInfo sameOtherCase = servo;
    sameOtherCase.portName = "com3";
    dialog.addUartDeviceNode(sameOtherCase);   // the same device: no row
    DeviceBase::DeviceBaseInfo otherPort = servo;
    otherPort.portName = "COM4";
    dialog.addUartDeviceNode(otherPort);       // same serial number on another port: a row
    DeviceBase::DeviceBaseInfo plc = serialRecord(2, "SIM-PLC-200", "\x01\xAB", "COM5", 0x1F);
    const uint8_t plcVersion[4] = {1, 2, 3, 200};
    std::memcpy(plc.uartMark.version, plcVersion, 4);
    dialog.addUartDeviceNode(plc);

    QCOMPARE(uart->topLevelItemCount(), 3);
    QTreeWidgetItem* row = uart->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("Servo Driver"));
    QCOMPARE(row->text(1), QStringLiteral("RX7T-0400MQ"));
    QCOMPARE(row->text(2), QStringLiteral("SRV-42"));
    QCOMPARE(row->text(3), QStringLiteral("0.1.02/03.04"));
    QCOMPARE(row->text(4), QStringLiteral("0x01 (COM3)"));
    row = uart->topLevelItem(2);
    QCOMPARE(row->text(0), QStringLiteral("PLC"));
    QCOMPARE(row->text(2), QStringLiteral("01AB000000000000000000000000000000").left(32));
    QCOMPARE(row->text(3), QStringLiteral("1.2.3.-56"));
    QCOMPARE(row->text(4), QStringLiteral("0x1F (COM5)"));
    QCOMPARE(rowRecord(row).slaveAddress, uint8_t(0x1F));

    DeviceBase::DeviceBaseInfo lanServo = lanRecord(1, "SIM-SERVO-100", "SN-7", "127.0.0.2");
    std::memcpy(lanServo.lanMark.firmwareVersion, "FW 2.10", 7);
    dialog.addLanDeviceNode(lanServo);
    dialog.addLanDeviceNode(lanServo);   // a duplicate
    DeviceBase::DeviceBaseInfo lanPlc = lanRecord(2, "SIM-PLC-200", "\x12\x34", "127.0.0.3");
    dialog.addLanDeviceNode(lanPlc);
    QCOMPARE(lan->topLevelItemCount(), 2);
    QCOMPARE(lan->topLevelItem(0)->text(2), QStringLiteral("SN-7"));
    QCOMPARE(lan->topLevelItem(0)->text(3), QStringLiteral("FW 2.10"));
    QCOMPARE(lan->topLevelItem(0)->text(4), QStringLiteral("127.0.0.2"));
    QCOMPARE(lan->topLevelItem(1)->text(2), QStringLiteral("12340000000000000000000000000000"));
    QCOMPARE(lan->topLevelItem(1)->text(0), QStringLiteral("PLC"));
}

void DeviceScanDialogTest::otherFamiliesAreDropped()
{
    // The family is the project device's, determined when the dialog shows.
    auto dialog = makeDialog(QStringLiteral("Servo1"), 0);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(int(dialog->deviceFamily()), int(DeviceBase::MODEL_SERVO));
    waitIdle(*dialog);
    boxes->boxes.clear();
    dialog->deviceDiscovery({serialRecord(2, "SIM-PLC-200", "P1", "COM3"),
                             serialRecord(1, "SIM-SERVO-100", "S1", "COM3"),
                             lanRecord(0, "VF300-2R2G", "V1", "127.0.0.5"),
                             lanRecord(1, "SIM-SERVO-100", "S2", "127.0.0.6")});
    QCOMPARE(dialog->form()->treeWidgetUart->topLevelItemCount(), 1);
    QCOMPARE(dialog->form()->treeWidgetUart->topLevelItem(0)->text(2), QStringLiteral("S1"));
    QCOMPARE(dialog->form()->treeWidgetLan->topLevelItemCount(), 1);
    QCOMPARE(dialog->form()->treeWidgetLan->topLevelItem(0)->text(4), QStringLiteral("127.0.0.6"));
}

void DeviceScanDialogTest::motionControllerPort_data()
{
    QTest::addColumn<QString>("typeCode");
    QTest::addColumn<bool>("simulator");
    QTest::addColumn<int>("port");
    QTest::newRow("51202") << "51202" << false << 2222;
    QTest::newRow("other type") << "51201" << false << 503;
    QTest::newRow("other type on the simulator") << "51201" << true << 2222;
}

void DeviceScanDialogTest::motionControllerPort()
{
    QFETCH(QString, typeCode);
    QFETCH(bool, simulator);
    QFETCH(int, port);
    store()->getMainConfiguration(QStringLiteral("Mc1"))->device.identification.type = typeCode;
    DebuggerSimulatorQuery::set([simulator] { return simulator; });
    DeviceScanDialog dialog(QStringLiteral("Mc1"));
    dialog.addLanDeviceNode(lanRecord(3, "SIM-MC-300", "M1", "127.0.0.7"));
    QCOMPARE(int(rowRecord(dialog.form()->treeWidgetLan->topLevelItem(0)).udapTcpPort), port);
}

// ---- scanning and binding against the simulator ----------------------------------------

void DeviceScanDialogTest::serialScanFindsAndBindsCom12()
{
    DeviceSim::DeviceSimulator sim;
    const QString tty = sim.openSerial();
    QVERIFY(!tty.isEmpty());
    SerialPortMap::setPortPath(QStringLiteral("COM12"), tty);

    auto dialog = makeDialog(QStringLiteral("Servo1"), 0);
    DeviceBase::ScanUartInfo line;
    line.baudRate = 115200;
    line.stopBits = 1;
    dialog->setUartDefaultConnnectInfo(line);
    dialog->form()->lineEditEndAddress->setText(QStringLiteral("12"));
    QSignalSpy updated(dialog.get(), &DeviceScanDialog::updateDeviceConnInfoSignals);

    // The GUI keeps running while the scan probes twelve addresses.
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { longestGap = qMax(longestGap, sinceTick.restart()); });
    ticker.start(5);

    QElapsedTimer shown;
    shown.start();
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isScanning(), 3000);
    QVERIFY(shown.elapsed() >= 450);   // the scan starts half a second after showing
    QElapsedTimer scanning;
    scanning.start();
    waitIdle(*dialog);
    ticker.stop();
    // The silent stations take far longer than any pause of the GUI may.
    QVERIFY2(scanning.elapsed() > 900, qPrintable(QStringLiteral("scan took %1 ms").arg(scanning.elapsed())));
    QVERIFY2(longestGap < 400, qPrintable(QStringLiteral("GUI stalled %1 ms").arg(longestGap)));
    QStringList expectedLines;
    for (int address = 1; address <= 12; ++address)
        expectedLines << QStringLiteral("Scanning,please wait...[Port number:COM12,Baud rate:115200,Address:%1]")
                             .arg(address);
    QCOMPARE(dialog->progressLines, expectedLines);
    QVERIFY(boxes->boxes.isEmpty());

    QTreeWidget* tree = dialog->form()->treeWidgetUart;
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* row = tree->topLevelItem(0);
    QCOMPARE(row->text(1), QStringLiteral("SIM-SERVO-100"));
    QCOMPARE(row->text(4), QStringLiteral("0x01 (COM12)"));
    QVERIFY(row->isSelected());

    dialog->form()->pButtonOK->click();
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().first().toString(), QStringLiteral("Servo1"));
    QCOMPARE(row->text(DeviceScanDialog::ColumnBound), QStringLiteral("Servo1"));
    QCOMPARE(identifier(QStringLiteral("Servo1"), QStringLiteral("ComPort")), QStringLiteral("12"));
    QCOMPARE(identifier(QStringLiteral("Servo1"), QStringLiteral("Baudrate")), QStringLiteral("115200"));
    QCOMPARE(identifier(QStringLiteral("Servo1"), QStringLiteral("StopBits")), QStringLiteral("1"));
    QCOMPARE(identifier(QStringLiteral("Servo1"), QStringLiteral("SlaveStationNumber")), QStringLiteral("1"));
    const DeviceConnectInfo& connect = store()->getMainConfiguration(QStringLiteral("Servo1"))->connectInfo;
    QCOMPARE(connect.connectMode, DeviceConnectInfo::Serial);
    QCOMPARE(connect.portName, QStringLiteral("COM12"));
    QCOMPARE(connect.baudRate, QStringLiteral("115200"));
    const DeviceManager::Ptr manager = DeviceManager::getInstance(QStringLiteral("Servo1"));
    QVERIFY(manager);
    QCOMPARE(QString::fromStdString(manager->getDeviceInfo().portName), QStringLiteral("COM12"));
}

void DeviceScanDialogTest::failedBindKeepsEverything_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("wrong family") << "family" << "Error" << "Device type mismatch";
    QTest::newRow("wrong model") << "model" << "Warning" << "The current online device model [";
    QTest::newRow("port gone") << "port" << "Warning" << "The serial port [COM99]";
    QTest::newRow("nothing selected") << "none" << "Warning" << "No online device selected!";
}

void DeviceScanDialogTest::failedBindKeepsEverything()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, textStart);
    DeviceSim::DeviceSimulator sim;
    SerialPortMap::setPortPath(QStringLiteral("COM12"), sim.openSerial());

    DeviceScanDialog dialog(QStringLiteral("Servo1"));
    QTreeWidget* tree = dialog.form()->treeWidgetUart;
    dialog.addUartDeviceNode(serialRecord(1, "SIM-SERVO-100", "A", "COM12"));
    QTreeWidgetItem* earlier = tree->topLevelItem(0);
    tree->setCurrentItem(earlier);
    QVERIFY(dialog.bindDevice());
    QCOMPARE(earlier->text(DeviceScanDialog::ColumnBound), QStringLiteral("Servo1"));

    // Marks that a write would overwrite.
    setIdentifier(QStringLiteral("Servo1"), QStringLiteral("ComPort"), QStringLiteral("77"));
    setIdentifier(QStringLiteral("Servo1"), QStringLiteral("Baudrate"), QStringLiteral("9600"));
    store()->getMainConfiguration(QStringLiteral("Servo1"))->connectInfo.portName = QStringLiteral("COM77");
    QSignalSpy updated(&dialog, &DeviceScanDialog::updateDeviceConnInfoSignals);

    DeviceBase::DeviceBaseInfo picked = serialRecord(1, "SIM-SERVO-100", "B", "COM12", 2);
    if (kind == QLatin1String("family"))
        picked.uartMark.deviceType = DeviceBase::MODEL_PLC;   // passes the model check only
    else if (kind == QLatin1String("model"))
        std::strcpy(picked.uartMark.modelName, "VF300-2R2G");
    else if (kind == QLatin1String("port"))
        picked.portName = "COM99";
    dialog.addUartDeviceNode(picked);
    QTreeWidgetItem* row = tree->topLevelItem(1);
    if (kind == QLatin1String("none"))
        tree->clearSelection();
    else
        tree->setCurrentItem(row);
    boxes->boxes.clear();

    QVERIFY(!dialog.bindDevice());
    QTRY_COMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes.first().title, title);
    QVERIFY2(boxes->boxes.first().text.startsWith(textStart), qPrintable(boxes->boxes.first().text));
    if (kind == QLatin1String("model"))
        QVERIFY(boxes->boxes.first().text.contains(QLatin1String("[Servo1]")));

    QCOMPARE(updated.count(), 0);
    QCOMPARE(identifier(QStringLiteral("Servo1"), QStringLiteral("ComPort")), QStringLiteral("77"));
    QCOMPARE(identifier(QStringLiteral("Servo1"), QStringLiteral("Baudrate")), QStringLiteral("9600"));
    QCOMPARE(store()->getMainConfiguration(QStringLiteral("Servo1"))->connectInfo.portName, QStringLiteral("COM77"));
    QCOMPARE(row->text(DeviceScanDialog::ColumnBound), QString());
    QCOMPARE(earlier->text(DeviceScanDialog::ColumnBound), QStringLiteral("Servo1"));
    const DeviceManager::Ptr manager = DeviceManager::getInstance(QStringLiteral("Servo1"));
    QVERIFY(manager);
    QCOMPARE(QByteArray(manager->getDeviceInfo().uartMark.serialNumber), QByteArray("A"));
}

void DeviceScanDialogTest::rebindReleasesEarlierRow()
{
    DeviceSim::DeviceSimulator sim;
    SerialPortMap::setPortPath(QStringLiteral("COM12"), sim.openSerial());
    DeviceScanDialog dialog(QStringLiteral("Servo1"));
    QTreeWidget* tree = dialog.form()->treeWidgetUart;
    dialog.addUartDeviceNode(serialRecord(1, "SIM-SERVO-100", "A", "COM12", 1));
    dialog.addUartDeviceNode(serialRecord(1, "SIM-SERVO-100", "B", "COM12", 9));
    tree->setCurrentItem(tree->topLevelItem(0));
    QVERIFY(dialog.bindDevice());
    tree->setCurrentItem(tree->topLevelItem(1));
    QVERIFY(dialog.bindDevice());
    QCOMPARE(tree->topLevelItem(0)->text(DeviceScanDialog::ColumnBound), QString());
    QCOMPARE(tree->topLevelItem(1)->text(DeviceScanDialog::ColumnBound), QStringLiteral("Servo1"));
    QCOMPARE(identifier(QStringLiteral("Servo1"), QStringLiteral("SlaveStationNumber")), QStringLiteral("9"));
    QCOMPARE(int(DeviceManager::getInstance(QStringLiteral("Servo1"))->getDeviceInfo().slaveAddress), 9);

    // Forgetting the name and deleting the bound row leave the library
    // binding alone.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "deleteAllDevice", Q_ARG(QString, QStringLiteral("Servo1"))));
    QCOMPARE(tree->topLevelItem(1)->text(DeviceScanDialog::ColumnBound), QString());
    QVERIFY(QMetaObject::invokeMethod(&dialog, "deleteUartItem"));
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY(DeviceManager::getInstance(QStringLiteral("Servo1")));
}

void DeviceScanDialogTest::networkRangeScanBindsAddressAndMask()
{
    DeviceSim::DeviceSimulator sim(QStringLiteral("127.0.0.2"));
    DeviceSim::Identity identity;
    identity.deviceType = DeviceBase::MODEL_PLC;
    identity.modelName = "SIM-PLC-200";
    identity.serialNumber = QByteArray("\xC0\xFF\xEE", 3);
    identity.identityExtra = QByteArray("\xFF\xFF\xFE\x00", 4);
    sim.device().setIdentity(identity);
    const quint16 udapPort = sim.startUdapTcp();
    QVERIFY(udapPort != 0);
    const QString portBefore = identifier(QStringLiteral("Plc1"), QStringLiteral("ComPort"));

    auto dialog = makeDialog(QStringLiteral("Plc1"), 1);
    DeviceBase::ScanLanInfo lan;
    lan.udapTcpPort = udapPort;
    dialog->setLanDefaultConnnectInfo(lan);
    QSignalSpy updated(dialog.get(), &DeviceScanDialog::updateDeviceConnInfoSignals);
    dialog->show();
    QTreeWidget* tree = dialog->form()->treeWidgetLan;
    QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 1, 10000);
    waitIdle(*dialog);
    QVERIFY(boxes->boxes.isEmpty());
    const DeviceBase::ScanBaseStruct conf = ZELDebugger::CommController::sm_pInstance->scanThread()->deviceConf();
    QCOMPARE(int(conf.linkType), int(DeviceBase::LINK_LAN));
    QCOMPARE(int(conf.scanMode), int(DeviceBase::SCAN_IP_RANGE));
    QCOMPARE(int(conf.modelType), int(DeviceBase::MODEL_PLC));
    QCOMPARE(int(conf.protocolType), int(DeviceBase::UDAP_TCP));
    QCOMPARE(conf.lanInfo.startAddress, QStringLiteral("127.0.0.1"));
    QCOMPARE(conf.lanInfo.endAddress, QStringLiteral("127.0.0.3"));
    QCOMPARE(int(conf.lanInfo.udapTcpPort), int(udapPort));

    QTreeWidgetItem* row = tree->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("PLC"));
    QCOMPARE(row->text(1), QStringLiteral("SIM-PLC-200"));
    QCOMPARE(row->text(2), QStringLiteral("C0FFEE00000000000000000000000000"));
    QCOMPARE(row->text(4), QStringLiteral("127.0.0.2"));

    emit tree->itemDoubleClicked(row, 0);
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(identifier(QStringLiteral("Plc1"), QStringLiteral("IpAddr")), QStringLiteral("127.0.0.2"));
    QCOMPARE(identifier(QStringLiteral("Plc1"), QStringLiteral("SubnetMask")), QStringLiteral("255.255.254.0"));
    QCOMPARE(identifier(QStringLiteral("Plc1"), QStringLiteral("ComPort")), portBefore);
    const DeviceConnectInfo& connect = store()->getMainConfiguration(QStringLiteral("Plc1"))->connectInfo;
    QCOMPARE(connect.connectMode, DeviceConnectInfo::Network);
    QCOMPARE(connect.ipAddress, QStringLiteral("127.0.0.2"));
    QCOMPARE(connect.protocolType, qint32(DeviceBase::UDAP_TCP));
    const DeviceManager::Ptr manager = DeviceManager::getInstance(QStringLiteral("Plc1"));
    QVERIFY(manager);
    QCOMPARE(int(manager->getDeviceInfo().udapTcpPort), int(udapPort));
    dialog->waitStopScanDevice(3000);
}

void DeviceScanDialogTest::broadcastScanInNamespace()
{
    // The broadcast goes out on a real interface; the test runs it in a
    // network namespace of its own with a veth pair, so nothing leaves the
    // machine. The parent process starts this test function again in there.
    if (qgetenv("VELMORA_SCANDLG_NETNS") != "1") {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        const QString ip = QStandardPaths::findExecutable(QStringLiteral("ip"));
        if (unshare.isEmpty() || ip.isEmpty())
            QSKIP("unshare or ip is missing");
        if (QProcess::execute(unshare, {QStringLiteral("-rn"), QStringLiteral("true")}) != 0)
            QSKIP("no user and network namespaces here");
        const QString setup = QStringLiteral(
            "%1 link set lo up && %1 link add vlm0 type veth peer name vlm1 && "
            "%1 addr add 10.231.0.1/24 brd 10.231.0.255 dev vlm0 && "
            "%1 addr add 10.231.0.2/24 brd 10.231.0.255 dev vlm1 && "
            "%1 link set vlm0 up && %1 link set vlm1 up || exit 77; exec \"$0\" broadcastScanInNamespace")
                                  .arg(ip);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELMORA_SCANDLG_NETNS"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(unshare, {QStringLiteral("-rn"), QStringLiteral("sh"), QStringLiteral("-c"), setup,
                              QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        if (child.exitCode() == 77)
            QSKIP("no veth pair can be made in the namespace");
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("PASS   : DeviceScanDialogTest::broadcastScanInNamespace()")),
                 qPrintable(output));
        return;
    }

    DeviceManager::setBroadcastAddress(QHostAddress(QStringLiteral("10.231.0.255")));
    DeviceSim::DeviceSimulator sim(QStringLiteral("0.0.0.0"));
    DeviceSim::Identity identity;
    identity.deviceType = DeviceBase::MODEL_PLC;
    identity.modelName = "SIM-PLC-200";
    identity.identityExtra = QByteArray("\xFF\xFF\xFF\x00", 4);
    sim.device().setIdentity(identity);
    QCOMPARE(int(sim.startBroadcastResponder(3333)), 3333);

    RecordingDialog dialog(QStringLiteral("Plc1"));
    ScanDevConfigInfo conf;
    conf.tabIndex = 1;
    conf.lanScanMode = 1;
    dialog.setDefaultConf(conf);
    QSignalSpy updated(&dialog, &DeviceScanDialog::updateDeviceConnInfoSignals);
    dialog.show();   // the interfaces are listed when the dialog shows
    QComboBox* interfaces = dialog.form()->cbbNetInterface;
    const int vlm0 = interfaces->findData(QStringLiteral("vlm0"));
    QVERIFY(vlm0 >= 0);
    QVERIFY(interfaces->findData(QStringLiteral("lo")) < 0);
    interfaces->setCurrentIndex(vlm0);

    QTreeWidget* tree = dialog.form()->treeWidgetLan;
    QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 1, 10000);
    waitIdle(dialog);
    QVERIFY(boxes->boxes.isEmpty());
    const DeviceBase::ScanBaseStruct used = ZELDebugger::CommController::sm_pInstance->scanThread()->deviceConf();
    QCOMPARE(int(used.scanMode), int(DeviceBase::SCAN_UDP_BROADCAST));
    QCOMPARE(used.lanInfo.localAddress, QStringLiteral("10.231.0.1"));
    QCOMPARE(used.lanInfo.extraAddress, QStringLiteral("10.231.0.255"));
    QTreeWidgetItem* row = tree->topLevelItem(0);
    QCOMPARE(row->text(1), QStringLiteral("SIM-PLC-200"));
    QVERIFY(row->text(4).startsWith(QLatin1String("10.231.0.")));

    emit tree->itemDoubleClicked(row, 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(identifier(QStringLiteral("Plc1"), QStringLiteral("IpAddr")), row->text(4));
    QCOMPARE(identifier(QStringLiteral("Plc1"), QStringLiteral("SubnetMask")), QStringLiteral("255.255.255.0"));
    dialog.waitStopScanDevice(3000);
}

// ---- ending scans ---------------------------------------------------------------------------

void DeviceScanDialogTest::emptyScanWarnsUnlessStopped()
{
    {
        // No port at all: the scan ends with an empty list while shown.
        auto dialog = makeDialog(QStringLiteral("Servo1"), 0);
        dialog->show();
        QTRY_COMPARE_WITH_TIMEOUT(boxes->boxes.size(), 1, 5000);
        QCOMPARE(boxes->boxes.first().title, QStringLiteral("Warning"));
        QVERIFY(boxes->boxes.first().text.startsWith(
            QStringLiteral("No device detected, please check:\n1. Whether the device power cable and serial cable "
                           "are properly connected.\n2. ")));
        QVERIFY(!dialog->isScanning());
        QVERIFY(dialog->form()->groupBoxAddress->isEnabled());
        QVERIFY(dialog->form()->progressBarUart->isHidden());
    }
    boxes->boxes.clear();
    {
        // A silent station range takes a while; stopping it warns of nothing.
        DeviceSim::DeviceSimulator sim;
        sim.device().setStationAddress(200);
        SerialPortMap::setPortPath(QStringLiteral("COM12"), sim.openSerial());
        auto dialog = makeDialog(QStringLiteral("Servo1"), 0);
        dialog->form()->lineEditEndAddress->setText(QStringLiteral("60"));
        dialog->show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isScanning(), 3000);
        QVERIFY(!dialog->form()->progressBarUart->isHidden());
        QVERIFY(!dialog->form()->groupBoxAddress->isEnabled());
        dialog->waitStopScanDevice(10000);
        QVERIFY(!dialog->isScanning());
        quietPeriod(100);
        QVERIFY(boxes->boxes.isEmpty());
        waitIdle(*dialog);
    }
}

void DeviceScanDialogTest::everyShowScansOnce()
{
    auto dialog = makeDialog(QStringLiteral("Servo1"), 0);
    dialog->show();
    QTRY_COMPARE_WITH_TIMEOUT(dialog->scansEnded, 1, 5000);
    dialog->hide();
    quietPeriod(700);
    QCOMPARE(dialog->scansEnded, 1);   // hidden: no further scan
    dialog->show();
    QTRY_COMPARE_WITH_TIMEOUT(dialog->scansEnded, 2, 5000);
    quietPeriod(700);
    QCOMPARE(dialog->scansEnded, 2);
    QCOMPARE(boxes->boxes.size(), 2);   // each empty scan warned once
}

void DeviceScanDialogTest::closedWhileStartingStartsNothing()
{
    // A press with rows listed pauses before the new scan; a close in that
    // pause must not leave a scan running behind the closed dialog.
    DeviceScanDialog dialog(QStringLiteral("Servo1"));
    dialog.addUartDeviceNode(serialRecord(1, "SIM-SERVO-100", "A", "COM12"));
    QTimer::singleShot(50, &dialog, [&dialog] { dialog.reject(); });
    dialog.form()->uartScanBtn->click();
    QCOMPARE(dialog.form()->treeWidgetUart->topLevelItemCount(), 0);
    QVERIFY(!dialog.isScanning());
    QVERIFY(!ZELDebugger::CommController::sm_pInstance->scanThread()->isRunning());
    QVERIFY(dialog.form()->progressBarUart->isHidden());
}

void DeviceScanDialogTest::closeDuringScanWaitsBehindBusyTip()
{
    DeviceSim::DeviceSimulator sim;
    sim.device().setStationAddress(200);
    SerialPortMap::setPortPath(QStringLiteral("COM12"), sim.openSerial());
    auto dialog = makeDialog(QStringLiteral("Servo1"), 0);
    dialog->form()->lineEditEndAddress->setText(QStringLiteral("60"));
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isScanning(), 3000);

    QString busyTip;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (auto* busy : dialog->findChildren<ZELStudio::CustomLoadingDialog*>()) {
            if (busy->isVisible())
                for (auto* label : busy->findChildren<QLabel*>())
                    if (!label->text().isEmpty())
                        busyTip = label->text();
        }
    });
    watch.start(5);
    dialog->form()->pButtonClose->click();
    watch.stop();
    QCOMPARE(busyTip, QStringLiteral("Stopping online scan\uFF0Cplease wait..."));
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!dialog->isScanning());
    QVERIFY(!ZELDebugger::CommController::sm_pInstance->scanThread()->isRunning());
    QVERIFY(boxes->boxes.isEmpty());
}

void DeviceScanDialogTest::destroyedDuringScan()
{
    DeviceSim::DeviceSimulator sim;
    sim.device().setStationAddress(200);
    SerialPortMap::setPortPath(QStringLiteral("COM12"), sim.openSerial());
    auto dialog = makeDialog(QStringLiteral("Servo1"), 0);
    dialog->form()->lineEditEndAddress->setText(QStringLiteral("60"));
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isScanning(), 3000);
    ZELDebugger::GroupUnpackBase* gone = dialog.get();
    dialog.reset();
    QVERIFY(ZELDebugger::CommController::sm_pInstance->scanCaller() != gone);
    QTRY_VERIFY_WITH_TIMEOUT(!ZELDebugger::CommController::sm_pInstance->scanThread()->isRunning(), 20000);
    quietPeriod(50);   // late notices reach nobody
}

QTEST_MAIN(DeviceScanDialogTest)
#include "tst_devicescandialog.moc"
