// The new-project wizard with its pickers: the offline picker over an
// authored catalogue, the online picker's checks, and serial scans against
// the simulated device on a pseudo-terminal (two stations on one line),
// with the found drives turned into bound device descriptions. Also the
// add-device dialog and the support-package chooser over the same
// catalogue. Message boxes are closed by a watcher and their texts kept.

#include "adddevicedialog.h"
#include "offlinedeviceview.h"
#include "onlinedeviceview.h"
#include "projectwizarddialog.h"
#include "supportpackagedialog.h"

#include "commcontroller.h"
#include "configuration.h"
#include "devicelibraryroots.h"
#include "devicelistmanager.h"
#include "devicemanager.h"
#include "devicesimulator.h"
#include "hardwareconfiguration.h"
#include "plcopenproject.h"
#include "qsingleton.h"
#include "scanthread.h"
#include "serialportmap.h"
#include "simplc.h"
#include "store/zelparsermanager.h"
#include "widgets/ipAddress.h"
#include "versioninfomanager.h"
#include "zelconfig.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cstring>

#include "boxwatcher.h"
#include "quietperiod.h"

using namespace ZELStudio;
using TarselMonitor::DeviceBase;

namespace {

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

DeviceListManager* catalogue()
{
    return QSingleton<DeviceListManager>::getInstance();
}

QByteArray pictureBase64(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

// A servo description made from the installed RX7T-MQ under another name,
// identity, supported model and picture.
QByteArray servoDescription(const QByteArray& name, const QByteArray& type, const QByteArray& id,
                            const QByteArray& version, const QByteArray& model, const QByteArray& image)
{
    QFile installed(QStringLiteral(VELMORA_PROGRAM_DIR "/devices/Servo/RX7T-MQ/1.0/device.xml"));
    if (!installed.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray xml = installed.readAll();
    xml.replace("SIM-SERVO-100", model);
    xml.replace("RX7T-MQ", name);
    xml.replace("<Type>51101</Type>", "<Type>" + type + "</Type>");
    xml.replace("<Id>1</Id>", "<Id>" + id + "</Id>");
    xml.replace("<Version>1.0</Version>", "<Version>" + version + "</Version>");
    xml.replace("<OrderNumber>RX7T-0400MQ</OrderNumber>",
                "<OrderNumber>RX7T-0400MQ</OrderNumber><Image>" + image + "</Image>");
    return xml;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return !content.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString identifier(const std::shared_ptr<HardwareConfiguration>& description, const char* id)
{
    return store()->getIdentifierValue(description, QStringLiteral("CommunicationSetting"),
                                       QStringLiteral("CommunicationSettingParameter"), QString::fromLatin1(id));
}

DeviceBase::DeviceBaseInfo serialRecord(int kind, const QByteArray& model, const QByteArray& serial,
                                        const QByteArray& port, uint8_t address)
{
    DeviceBase::DeviceBaseInfo info;
    info.linkType = DeviceBase::LINK_UART;
    info.portName = port.toStdString();
    info.baudRate = 921600;
    info.dataBits = 8;
    info.stopBits = 1;
    info.slaveAddress = address;
    info.uartMark.deviceType = kind;
    std::memcpy(info.uartMark.modelName, model.constData(), size_t(qMin(model.size(), 20)));
    std::memcpy(info.uartMark.serialNumber, serial.constData(), size_t(qMin(serial.size(), 32)));
    return info;
}

// Keeps every progress line the picker showed.
class RecordingView : public OnlineDeviceView
{
public:
    using OnlineDeviceView::OnlineDeviceView;
    void scanProgressUart(const DeviceBase::ScanProgressUart& progress) override
    {
        OnlineDeviceView::scanProgressUart(progress);
        lines << progressLabel()->text();
    }
    QStringList lines;
};

} // namespace

class ProjectWizardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wizardOpens();
    void wizardRefusals_data();
    void wizardRefusals();
    void cancelStopsScan();
    void offlineTiles();
    void offlinePictures();
    void offlineReturnsCopies();
    void offlineBrokenKey();

    void onlineDefaults_data();
    void onlineDefaults();
    void serialRequest();
    void serialRangeChecks();
    void networkRangeChecks_data();
    void networkRangeChecks();
    void progressAndVersionTexts();

    void serialScanTwoStations();
    void stopGivesNoHint();
    void ethernetDuringSerialScan();
    void destroyedWhileScanning();
    void everyFamilyStartsAProject_data();
    void everyFamilyStartsAProject();

    void addDeviceList();
    void addDeviceNames_data();
    void addDeviceNames();
    void supportPackageChooser();

private:
    void waitIdle(OnlineDeviceView& view, int ms = 60000);

    QTemporaryDir dir;
    std::unique_ptr<BoxWatcher> boxes;
};

void ProjectWizardTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    TarselMonitor::SerialPortMap::clearPortPaths();
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("library"));
    QVERIFY(writeFile(root + "/SRVA/1.0/device.xml",
                      servoDescription("SRVA", "51100", "1", "1.0", "SIM-OLD-050", pictureBase64(40, 300))));
    QVERIFY(writeFile(root + "/SRVA/2.0/device.xml",
                      servoDescription("SRVA", "51100", "1", "2.0", "SIM-SERVO-100", pictureBase64(40, 300))));
    QVERIFY(writeFile(root + "/SRVB/1.0/device.xml",
                      servoDescription("SRVB", "51101", "2", "1.0", "SIM-SERVO-200", pictureBase64(400, 100))));
    QVERIFY(writeFile(root + "/SRVC/1.0/device.xml",
                      servoDescription("SRVC", "51104", "7&amp;###&amp;8", "1.0", "SIM-SERVO-300", "!!broken")));
    for (const char* other : {"VFD/VF300", "PLC/VP500", "MotionControl/VM600"}) {
        QFile installed(QStringLiteral(VELMORA_PROGRAM_DIR "/devices/%1/1.0/device.xml").arg(QLatin1String(other)));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(root + "/" + QLatin1String(other) + "/1.0/device.xml", installed.readAll()));
    }
    DeviceLibraryRoots::setRoots({root});
    QVERIFY(catalogue()->getAppointNameDevice(QStringLiteral("SRVA"), QString()));
    QCOMPARE(catalogue()->getDeviceNameByAppointModel(QStringLiteral("SIM-SERVO-100"), QString(), QString()),
             QStringLiteral("SRVA"));
    OnlineDeviceView::setConfigPath(dir.filePath(QStringLiteral("missing/config.ini")));
}

void ProjectWizardTest::init()
{
    boxes.reset(new BoxWatcher);
}

void ProjectWizardTest::cleanup()
{
    boxes.reset();
    TarselMonitor::SerialPortMap::clearPortPaths();
    for (const char* name : {"device", "device_1", "device_2"})
        TarselMonitor::DeviceManager::unBindDevice(QString::fromLatin1(name));
}

void ProjectWizardTest::waitIdle(OnlineDeviceView& view, int ms)
{
    QTRY_VERIFY_WITH_TIMEOUT(!view.isScanning(), ms);
    QTRY_VERIFY_WITH_TIMEOUT(!ZELDebugger::CommController::sm_pInstance->scanThread()->isRunning(), ms);
}

// ---- the wizard -------------------------------------------------------------------------

void ProjectWizardTest::wizardOpens()
{
    const QString remembered = dir.filePath(QStringLiteral("remembered"));
    QVERIFY(QDir().mkpath(remembered));
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("newProject/path"), remembered));
    {
        ProjectWizardDialog wizard;
        QVERIFY(QRegularExpression(QStringLiteral("^NewProject\\d{8}_\\d{6}$"))
                    .match(wizard.getProjectName())
                    .hasMatch());
        QCOMPARE(wizard.getProjectPosition(), remembered);
        QVERIFY(qobject_cast<OnlineDeviceView*>(wizard.pageStack()->currentWidget()));
        QCOMPARE(wizard.pageChooser()->currentItem()->text(), QStringLiteral("Online"));
        QVERIFY(wizard.pageStack()->tabBar()->isHidden());
        QVERIFY(wizard.positionEdit()->isReadOnly());
    }
    // A remembered folder that is gone gives the default location.
    QVERIFY(ZELConfig::setConfigData(QStringLiteral("newProject/path"), dir.filePath(QStringLiteral("gone"))));
    ProjectWizardDialog wizard;
    QCOMPARE(wizard.getProjectPosition(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Velmora/ProjectFolder"));
    QVERIFY(ProjectWizardDialog::defaultLocation().endsWith(QStringLiteral("/Velmora/ProjectFolder")));
}

void ProjectWizardTest::wizardRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral(
        "Invalid path : The path can only contain Chinese and English, numbers, underscores, periods, exclamation "
        "marks, commas, @, and ￥ characters");
    QTest::newRow("empty name") << "" << "/tmp/a'b" << true << "Name cannot be empty";
    QTest::newRow("at sign") << "a@b" << "/tmp/projects" << true
                             << "Project path contains illegal characters [!@#$%^&*+\\=,?]";
    QTest::newRow("apostrophe") << "p1" << "/tmp/a'b" << true << invalid;
    QTest::newRow("dot name") << "." << "/tmp/projects" << true << invalid;
    QTest::newRow("dotdot name") << ".." << "/tmp/projects" << true << invalid;
    QTest::newRow("full-width passes") << QStringLiteral("项目！1，x￥") << "/tmp/projects" << true << "";
    QTest::newRow("blanks pass") << "   " << "/tmp/projects" << true << "";
    QTest::newRow("no device online") << "p1" << "/tmp/projects" << false
                                      << "No device selected or device model mismatch";
}

void ProjectWizardTest::wizardRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, location);
    QFETCH(bool, offline);
    QFETCH(QString, message);
    ProjectWizardDialog wizard;
    wizard.nameEdit()->setText(name);
    wizard.positionEdit()->setText(location);
    if (offline) {
        QListWidgetItem* item = wizard.pageChooser()->item(1);
        QCOMPARE(item->text(), QStringLiteral("Offline"));
        QMetaObject::invokeMethod(&wizard, "on_listWidgetClassification_itemClicked", Q_ARG(QListWidgetItem*, item));
        QVERIFY(qobject_cast<OfflineDeviceView*>(wizard.pageStack()->currentWidget()));
    }
    QCOMPARE(wizard.refusal(), message);
    wizard.findChild<QPushButton*>(QStringLiteral("pushButtonOk"))->click();
    if (message.isEmpty()) {
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QCOMPARE(wizard.getHardwareConfigurations().size(), 1);
        QCOMPARE(wizard.getProjectName(), name);
    } else {
        QTRY_COMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().title, QStringLiteral("Error"));
        QCOMPARE(boxes->boxes.first().text, message);
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        QCOMPARE(wizard.getProjectName(), name);
    }
}

void ProjectWizardTest::cancelStopsScan()
{
    DeviceSim::DeviceSimulator sim;
    sim.device().setStationAddress(200);
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM8"), sim.openSerial());
    ProjectWizardDialog wizard;
    auto* online = qobject_cast<OnlineDeviceView*>(wizard.pageStack()->widget(0));
    QVERIFY(online);
    online->startBox()->setValue(1);
    online->endBox()->setValue(255);
    online->startSerialButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!online->progressLabel()->text().isEmpty(), 10000);
    wizard.findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->click();
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QVERIFY(!online->isScanning());
    QVERIFY(!wizard.findChild<QWidget*>(QStringLiteral("stopScanBusyDialog")));
    QTRY_VERIFY_WITH_TIMEOUT(!ZELDebugger::CommController::sm_pInstance->scanThread()->isRunning(), 10000);
    QVERIFY(boxes->boxes.isEmpty());
}

// ---- the offline picker -------------------------------------------------------------------

void ProjectWizardTest::offlineTiles()
{
    OfflineDeviceView view;
    QListWidget* list = view.tileList();
    QStringList keys;
    for (int row = 0; row < list->count(); ++row)
        keys << list->item(row)->data(Qt::UserRole).toString();
    QCOMPARE(keys, (QStringList{QStringLiteral("51100&###&1&###&2.0"), QStringLiteral("51101&###&2&###&1.0"),
                                QStringLiteral("51104&###&7&###&8&###&1.0")}));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->item(0)->text(),
             store()->getLanguageString(catalogue()->getAppointNameDevice(QStringLiteral("SRVA"), QString()),
                                        QStringLiteral("ModelName"), QStringLiteral("SRVA")));
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("SRVA")));
    QCOMPARE(list->item(0)->sizeHint(), QSize(120, 200));
    QSignalSpy doubled(&view, &OfflineDeviceView::doubleClickItemSignals);
    QMetaObject::invokeMethod(&view, "on_listWidget_itemDoubleClicked", Q_ARG(QListWidgetItem*, list->item(1)));
    QCOMPARE(doubled.count(), 1);
}

void ProjectWizardTest::offlinePictures()
{
    OfflineDeviceView view;
    QListWidget* list = view.tileList();
    const QList<QSize> narrow = list->item(0)->icon().availableSizes();
    QCOMPARE(narrow.size(), 1);
    QCOMPARE(narrow.first(), QSize(40, 150));
    QCOMPARE(list->item(1)->icon().availableSizes().value(0), QSize(100, 150));
    QVERIFY(list->item(2)->icon().isNull());
}

void ProjectWizardTest::offlineReturnsCopies()
{
    OfflineDeviceView view;
    const auto first = view.getHardwareConfiguration();
    QVERIFY(first);
    QCOMPARE(first->name, QStringLiteral("device"));
    QCOMPARE(first->device.identification.version, QStringLiteral("2.0"));
    first->name = QStringLiteral("changed by the store");
    const auto second = view.getHardwareConfiguration();
    QVERIFY(second.get() != first.get());
    QCOMPARE(second->name, QStringLiteral("device"));
    // The catalogue's own description keeps its name.
    for (const auto& servo : catalogue()->getServoDevices())
        QVERIFY(servo->name != QLatin1String("device") && servo->name != QLatin1String("changed by the store"));
    QCOMPARE(view.getHardwareConfigurations().size(), 1);
}

void ProjectWizardTest::offlineBrokenKey()
{
    OfflineDeviceView view;
    view.tileList()->setCurrentRow(2);
    QVERIFY(!view.getHardwareConfiguration());
    QVERIFY(view.getHardwareConfigurations().isEmpty());
    view.tileList()->setCurrentRow(1);
    QVERIFY(view.getHardwareConfiguration());
}

// ---- the online picker's inputs ---------------------------------------------------------------

void ProjectWizardTest::onlineDefaults_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("port");
    QTest::newRow("no file") << QByteArray() << "192.168.57.10" << 9006;
    QTest::newRow("port abc") << QByteArray("[NetworkInfo]\nIP=10.1.2.3\nport=abc\n") << "10.1.2.3" << 1;
    QTest::newRow("port too large") << QByteArray("[NetworkInfo]\nport=70000\n") << "192.168.57.10" << 65535;
}

void ProjectWizardTest::onlineDefaults()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, ip);
    QFETCH(int, port);
    const QString path = dir.filePath(QStringLiteral("ini/config.ini"));
    QFile::remove(path);
    if (!ini.isEmpty())
        QVERIFY(writeFile(path, ini));
    OnlineDeviceView::setConfigPath(path);
    OnlineDeviceView view;
    OnlineDeviceView::setConfigPath(dir.filePath(QStringLiteral("missing/config.ini")));
    QCOMPARE(view.ipStart()->getIP(), ip);
    QCOMPARE(view.ipEnd()->getIP(), ip);
    QCOMPARE(view.portBox()->value(), port);
    QCOMPARE(view.portBox()->maximum(), 65535);
    QCOMPARE(view.portBox()->minimum(), 1);
    QVERIFY(view.serialButton()->isChecked());
    QCOMPARE(view.pages()->currentIndex(), 0);
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("labelSlaveAddressRange"))->text(),
             QStringLiteral("Slave address range[0,255]："));
}

void ProjectWizardTest::serialRequest()
{
    OnlineDeviceView view;
    view.startBox()->setValue(3);
    view.endBox()->setValue(3);
    const DeviceBase::ScanUartInfo uart = view.getUartInfo();
    const bool oem = QSingleton<VersionInfoManager>::getInstance()->getOEMInfo() == 1;
    QCOMPARE(uart.baudRates, oem ? (QList<int>{115200, 921600, 2000000, 9600, 19200})
                                 : (QList<int>{115200, 921600, 2000000, 19200}));
    QVERIFY(uart.scanAllBaudRates);
    QCOMPARE(int(uart.dataBits), 8);
    QCOMPARE(int(uart.stopBits), 1);
    QCOMPARE(int(uart.parity), 0);
    // Equal addresses are accepted: one station is scanned (no port is
    // mapped, so the scan ends at once).
    view.startSerialButton()->click();
    const DeviceBase::ScanBaseStruct conf = ZELDebugger::CommController::sm_pInstance->scanThread()->deviceConf();
    QCOMPARE(int(conf.linkType), 0);
    QCOMPARE(int(conf.protocolType), 3);
    QCOMPARE(int(conf.modelType), 1);
    QCOMPARE(int(conf.uartInfo.startAddress), 3);
    QCOMPARE(int(conf.uartInfo.endAddress), 3);
    waitIdle(view);
    QVERIFY(boxes->boxes.isEmpty());   // hidden picker: no hint

    view.portBox()->setValue(9006);
    const DeviceBase::ScanLanInfo lan = view.getLanInfo();
    QCOMPARE(int(lan.udapTcpPort), 9006);
    QCOMPARE(int(lan.lanPort), 9006);
    QCOMPARE(lan.startAddress, QStringLiteral("192.168.57.10"));
}

void ProjectWizardTest::serialRangeChecks()
{
    OnlineDeviceView view;
    view.startBox()->setValue(5);
    view.endBox()->setValue(3);
    view.startSerialButton()->click();
    QTRY_COMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(boxes->boxes.first().text, QStringLiteral("Starting address must be less than the ending address"));
    QVERIFY(!view.isScanning());
    QVERIFY(view.startBox()->isEnabled());
}

void ProjectWizardTest::networkRangeChecks_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::newRow("300") << "192.168.1.300" << "192.168.1.5" << "IP address had wrong format";
    QTest::newRow("leading zero") << "192.168.01.5" << "192.168.1.5" << "IP address had wrong format";
    QTest::newRow("other range") << "192.168.1.10" << "192.168.2.20"
                                 << "The start address and end address have different network ranges";
    QTest::newRow("reversed") << "192.168.1.20" << "192.168.1.10"
                              << "The start address cannot be greater than the end address";
}

void ProjectWizardTest::networkRangeChecks()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, message);
    OnlineDeviceView view;
    view.pages()->setCurrentIndex(1);
    view.ipStart()->setIP(start);
    view.ipEnd()->setIP(end);
    if (view.ipStart()->getIP() != start) {
        // The editor itself refuses what it cannot hold; put the text in
        // its number fields as a user would have typed it.
        const QStringList parts = start.split(QLatin1Char('.'));
        for (int index = 0; index < 4; ++index)
            view.ipStart()->numberEdit(index)->setText(parts.at(index));
    }
    view.startNetworkButton()->click();
    QTRY_COMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(boxes->boxes.first().text, message);
    QVERIFY(!view.isScanning());
}

void ProjectWizardTest::progressAndVersionTexts()
{
    OnlineDeviceView view;
    DeviceBase::ScanProgressUart uart;
    uart.portName = QStringLiteral("com3");
    uart.baudRate = 921600;
    uart.address = 1;
    view.scanProgressUart(uart);
    QCOMPARE(view.progressLabel()->text(),
             QStringLiteral("Scanning,please wait...[Port number:COM3,Baud rate:921600,Address:1]"));
    DeviceBase::ScanProgressLan lan;
    lan.ipAddress = QStringLiteral("127.0.0.1");
    lan.port = 9006;
    view.scanProgressLan(lan);
    QCOMPARE(view.progressLabel()->text(), QStringLiteral("Scanning,please wait...[IP Address:127.0.0.1,Port:9006]"));
    const uint8_t version[4] = {1, 2, 3, 4};
    QCOMPARE(OnlineDeviceView::getServoVersion(version), QStringLiteral("0.4.03/02.01"));

    // One drive reported twice, the second time naming the port in lower
    // case, is one entry; the same serial on another port is another.
    view.deviceDiscovery({serialRecord(1, "SIM-SERVO-100", "SN-7", "COM3", 10)});
    view.deviceDiscovery({serialRecord(1, "SIM-SERVO-100", "SN-7", "com3", 10),
                          serialRecord(1, "SIM-SERVO-100", "SN-7", "COM4", 10)});
    QCOMPARE(view.serialList()->topLevelItemCount(), 2);
    QCOMPARE(view.serialList()->topLevelItem(0)->text(4), QStringLiteral("0x0A (COM3)"));
    QCOMPARE(view.serialList()->topLevelItem(0)->checkState(0), Qt::Checked);
    QSignalSpy doubled(&view, &OnlineDeviceView::doubleClickItemSignals);
    QMetaObject::invokeMethod(&view, "on_treeWidget_itemDoubleClicked",
                              Q_ARG(QTreeWidgetItem*, view.serialList()->topLevelItem(1)), Q_ARG(int, 0));
    QCOMPARE(doubled.count(), 1);
}

// ---- scans against the simulator ---------------------------------------------------------------

void ProjectWizardTest::serialScanTwoStations()
{
    DeviceSim::DeviceSimulator sim;
    DeviceSim::SimDevice second;
    DeviceSim::Identity identity = second.identity();
    identity.serialNumber = "SN-0010";
    second.setIdentity(identity);
    second.setStationAddress(10);
    sim.device().setStationAddress(1);
    sim.device().setRequiredBaudRate(921600);
    second.setRequiredBaudRate(921600);
    const QString tty = sim.openSerial();
    QVERIFY(!tty.isEmpty());
    sim.addSerialStation(second);
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM12"), tty);

    RecordingView view;
    view.startBox()->setValue(1);
    view.endBox()->setValue(10);
    view.startSerialButton()->click();
    QVERIFY(view.isScanning());
    waitIdle(view);
    QVERIFY(view.lines.contains(
        QStringLiteral("Scanning,please wait...[Port number:COM12,Baud rate:921600,Address:1]")));
    QTreeWidget* tree = view.serialList();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Servo Driver"));
    QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("SIM-SERVO-100"));
    QCOMPARE(tree->topLevelItem(0)->text(3), QStringLiteral("0.4.03/02.01"));
    QCOMPARE(tree->topLevelItem(0)->text(4), QStringLiteral("0x01 (COM12)"));
    QCOMPARE(tree->topLevelItem(1)->text(4), QStringLiteral("0x0A (COM12)"));

    // A second report naming the port in lower case adds nothing.
    DeviceBase::DeviceBaseInfo again = tree->topLevelItem(0)->data(0, Qt::UserRole).value<DeviceBase::DeviceBaseInfo>();
    again.portName = "com12";
    view.deviceDiscovery({again});
    QCOMPARE(tree->topLevelItem(0 + 2 - 2)->text(4), QStringLiteral("0x01 (COM12)"));
    QCOMPARE(tree->topLevelItemCount(), 2);

    // A find whose model the library does not know, listed first, is passed
    // over and takes no number.
    view.deviceDiscovery({serialRecord(2, "SIM-PLC-200", "P-1", "COM12", 5)});
    QTreeWidgetItem* other = tree->takeTopLevelItem(2);
    tree->insertTopLevelItem(0, other);

    const auto devices = view.getHardwareConfigurations();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0)->name, QStringLiteral("device"));
    QCOMPARE(devices.at(1)->name, QStringLiteral("device_1"));
    QVERIFY(devices.at(0).get() != devices.at(1).get());
    QCOMPARE(devices.at(0)->device.info.name, QStringLiteral("SRVA"));
    QCOMPARE(identifier(devices.at(0), "ComPort"), QStringLiteral("12"));
    QCOMPARE(identifier(devices.at(0), "Baudrate"), QStringLiteral("921600"));
    QCOMPARE(identifier(devices.at(0), "SlaveStationNumber"), QStringLiteral("1"));
    QCOMPARE(identifier(devices.at(0), "CommunicationType"), QStringLiteral("0"));
    QCOMPARE(identifier(devices.at(1), "SlaveStationNumber"), QStringLiteral("10"));
    QCOMPARE(devices.at(1)->connectInfo.portName, QStringLiteral("COM12"));
    for (int index = 0; index < 2; ++index) {
        const auto manager = TarselMonitor::DeviceManager::getInstance(devices.at(index)->name);
        QVERIFY(manager);
        QCOMPARE(int(manager->getDeviceInfo().slaveAddress), index == 0 ? 1 : 10);
    }
    // The catalogue's own description is untouched.
    QCOMPARE(catalogue()->getAppointNameDevice(QStringLiteral("SRVA"), QString())->connectInfo.portName,
             QStringLiteral("COM1"));

    // An unticked find is left out.
    tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    const auto ticked = view.getHardwareConfigurations();
    QCOMPARE(ticked.size(), 1);
    QCOMPARE(identifier(ticked.first(), "SlaveStationNumber"), QStringLiteral("10"));
    QVERIFY(boxes->boxes.isEmpty());
}

void ProjectWizardTest::stopGivesNoHint()
{
    DeviceSim::DeviceSimulator sim;
    sim.device().setStationAddress(200);   // nobody answers in the range
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM5"), sim.openSerial());
    OnlineDeviceView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY_WITH_TIMEOUT(view.isScanning(), 3000);   // the scan after the first show
    QVERIFY(!view.stopSerialButton()->isHidden());
    view.stopSerialButton()->click();
    waitIdle(view);
    quietPeriod(300);
    QVERIFY(boxes->boxes.isEmpty());

    // Without a stop, a visible picker that found nothing says so.
    view.startBox()->setValue(1);
    view.endBox()->setValue(1);
    view.startSerialButton()->click();
    waitIdle(view);
    QTRY_COMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes.first().title, QStringLiteral("Warning"));
    QVERIFY(boxes->boxes.first().text.startsWith(QStringLiteral("No device detected, please check:\n1. ")));
}

void ProjectWizardTest::ethernetDuringSerialScan()
{
    DeviceSim::DeviceSimulator sim;
    sim.device().setStationAddress(200);   // silent on the serial range
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM7"), sim.openSerial());
    // The network scan asks the text-command endpoint for its identity.
    const quint16 port = sim.startLan();
    QVERIFY(port != 0);
    const QString ini = dir.filePath(QStringLiteral("lan/config.ini"));
    QVERIFY(writeFile(ini, QStringLiteral("[NetworkInfo]\nIP=127.0.0.1\nport=%1\n").arg(port).toLatin1()));
    OnlineDeviceView::setConfigPath(ini);
    RecordingView view;
    OnlineDeviceView::setConfigPath(dir.filePath(QStringLiteral("missing/config.ini")));
    view.startBox()->setValue(1);
    view.endBox()->setValue(255);
    view.startSerialButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!view.lines.isEmpty(), 10000);

    // The page switch waits for the serial scan to stop, then the first
    // network scan probes the configured address at the configured port.
    view.networkButton()->click();
    QCOMPARE(view.pages()->currentIndex(), 1);
    const DeviceBase::ScanBaseStruct conf = ZELDebugger::CommController::sm_pInstance->scanThread()->deviceConf();
    QCOMPARE(int(conf.linkType), 1);
    QCOMPARE(int(conf.protocolType), 5);
    QCOMPARE(int(conf.scanMode), 1);
    QCOMPARE(conf.lanInfo.startAddress, QStringLiteral("127.0.0.1"));
    waitIdle(view);
    QCOMPARE(view.networkList()->topLevelItemCount(), 1);
    QCOMPARE(view.networkList()->topLevelItem(0)->text(4), QStringLiteral("127.0.0.1"));
    QCOMPARE(view.networkList()->topLevelItem(0)->text(1), QStringLiteral("SIM-SERVO-100"));
    QCOMPARE(view.networkList()->topLevelItem(0)->text(3), QStringLiteral("FW 2.10"));
    QVERIFY(boxes->boxes.isEmpty());

    const auto devices = view.getHardwareConfigurations();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first()->name, QStringLiteral("device"));
    QCOMPARE(identifier(devices.first(), "IpAddr"), QStringLiteral("127.0.0.1"));
    QCOMPARE(identifier(devices.first(), "CommunicationType"), QStringLiteral("1"));
    QCOMPARE(identifier(devices.first(), "Port"), QString::number(port));
    QCOMPARE(devices.first()->connectInfo.connectMode, DeviceConnectInfo::Network);

    // Back on the serial page no new serial scan starts: one was tried.
    view.serialButton()->click();
    QCOMPARE(view.pages()->currentIndex(), 0);
    QVERIFY(!view.isScanning());
}

void ProjectWizardTest::destroyedWhileScanning()
{
    DeviceSim::DeviceSimulator sim;
    sim.device().setStationAddress(200);
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM6"), sim.openSerial());
    auto view = std::make_unique<RecordingView>();
    view->startBox()->setValue(1);
    view->endBox()->setValue(255);
    view->startSerialButton()->click();
    QVERIFY(view->isScanning());
    QTRY_VERIFY_WITH_TIMEOUT(!view->lines.isEmpty(), 10000);
    OnlineDeviceView* gone = view.get();
    view.reset();
    QVERIFY(ZELDebugger::CommController::sm_pInstance->scanCaller() != gone);
    QTRY_VERIFY_WITH_TIMEOUT(!ZELDebugger::CommController::sm_pInstance->scanThread()->isRunning(), 10000);
}

void ProjectWizardTest::everyFamilyStartsAProject_data()
{
    QTest::addColumn<int>("family");   // as the device reports it
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("catalogueName");
    QTest::addColumn<QString>("category");
    QTest::newRow("converter") << int(DeviceSim::DeviceKind::Converter) << "VFD" << "VF300" << "VFD";
    // SRVB: of the library's servo drives the one filed as "SERVO".
    QTest::newRow("servo") << int(DeviceSim::DeviceKind::Servo) << "Servo Driver" << "SRVB" << "SERVO";
    QTest::newRow("PLC") << int(DeviceSim::DeviceKind::Plc) << "PLC" << "VP500" << "PLC";
    QTest::newRow("motion controller")
        << int(DeviceSim::DeviceKind::MotionControl) << "MOTION" << "VM600" << "Motion Control";
}

void ProjectWizardTest::everyFamilyStartsAProject()
{
    QFETCH(int, family);
    QFETCH(QString, label);
    QFETCH(QString, catalogueName);
    QFETCH(QString, category);

    DeviceSim::DeviceSimulator sim(QStringLiteral("127.0.0.1"));
    const auto kind = DeviceSim::DeviceKind(family);
    if (kind == DeviceSim::DeviceKind::Plc || kind == DeviceSim::DeviceKind::MotionControl)
        DeviceSim::SimPlc::install(sim.device(), kind == DeviceSim::DeviceKind::Plc
                                                     ? DeviceSim::PlcModel::Plc
                                                     : DeviceSim::PlcModel::MotionControl);
    else
        sim.device().setIdentity(DeviceSim::identityOf(kind));
    if (kind == DeviceSim::DeviceKind::Servo) {
        DeviceSim::Identity servo = sim.device().identity();
        servo.modelName = "SIM-SERVO-200";
        sim.device().setIdentity(servo);
    }
    TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM4"), sim.openSerial());
    const quint16 textPort = sim.startLan();
    QVERIFY(textPort != 0);
    // The first network scan probes the configured address: the simulator's.
    const QString ini = dir.filePath(QStringLiteral("family/config.ini"));
    QVERIFY(writeFile(ini, QStringLiteral("[NetworkInfo]\nIP=127.0.0.1\nport=%1\n").arg(textPort).toLatin1()));
    OnlineDeviceView::setConfigPath(ini);
    ProjectWizardDialog wizard;
    OnlineDeviceView::setConfigPath(dir.filePath(QStringLiteral("missing/config.ini")));
    auto* view = wizard.findChild<OnlineDeviceView*>();
    QVERIFY(view);

    // Serial line: the identity reply names the family and the model.
    view->startBox()->setValue(1);
    view->endBox()->setValue(1);
    view->startSerialButton()->click();
    waitIdle(*view);
    QCOMPARE(view->serialList()->topLevelItemCount(), 1);
    QCOMPARE(view->serialList()->topLevelItem(0)->text(0), label);
    auto devices = wizard.getHardwareConfigurations();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first()->name, QStringLiteral("device"));
    QCOMPARE(devices.first()->device.info.name, catalogueName);
    QCOMPARE(devices.first()->deviceCategory, category);
    QCOMPARE(identifier(devices.first(), "ComPort"), QStringLiteral("4"));
    QCOMPARE(identifier(devices.first(), "CommunicationType"), QStringLiteral("0"));
    QVERIFY(TarselMonitor::DeviceManager::getInstance(QStringLiteral("device")));

    // Ethernet: the text identity names only the model; the library gives
    // the family.
    view->networkButton()->click();
    waitIdle(*view);
    QCOMPARE(view->networkList()->topLevelItemCount(), 1);
    QCOMPARE(view->networkList()->topLevelItem(0)->text(0), label);
    devices = wizard.getHardwareConfigurations();
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices.first()->deviceCategory, category);
    QCOMPARE(identifier(devices.first(), "IpAddr"), QStringLiteral("127.0.0.1"));
    QCOMPARE(identifier(devices.first(), "Port"), QString::number(textPort));
    QCOMPARE(identifier(devices.first(), "CommunicationType"), QStringLiteral("1"));
    QVERIFY(boxes->boxes.isEmpty());
    wizard.stopOnlineScanDevice();
}

// ---- add-device and support package -----------------------------------------------------------

void ProjectWizardTest::addDeviceList()
{
    auto servo = catalogue()->getAppointNameDevice(QStringLiteral("SRVB"), QString());
    QVERIFY(servo);
    QCOMPARE(servo->deviceCategory, QStringLiteral("SERVO"));
    auto make = [&](const QString& group) {
        auto copy = std::make_shared<HardwareConfiguration>(*servo);
        copy->deviceCategory = group;
        return copy;
    };
    QMap<QString, std::shared_ptr<HardwareConfiguration>> candidates;
    candidates.insert(QStringLiteral("b"), make(QStringLiteral("SERVO")));
    candidates.insert(QStringLiteral("A"), make(QStringLiteral("servo")));
    candidates.insert(QStringLiteral("C"), make(QStringLiteral("VFD")));
    candidates.insert(QStringLiteral("D"), make(QStringLiteral("PLC")));
    candidates.insert(QStringLiteral("MAINDEVICE"), make(QStringLiteral("SERVO")));
    candidates.insert(QStringLiteral("vt412"), make(QStringLiteral("SERVO")));
    candidates.insert(QStringLiteral("Servo Drive K720T"), make(QStringLiteral("SERVO")));
    addDeviceDialog dialog;
    QCOMPARE(dialog.getDeviceType(), QString());
    QCOMPARE(dialog.getDeviceGroup(), QString());
    dialog.setCandidateDevicesInfo(candidates);
    QTreeWidget* list = dialog.candidateList();
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("A"));
    QCOMPARE(list->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("b"));
    QCOMPARE(dialog.getDeviceType(), QStringLiteral("A"));
    QCOMPARE(dialog.getDeviceGroup(), QStringLiteral("servo"));
    QVERIFY(list->topLevelItem(0)->text(0).startsWith(QStringLiteral("SRVB")));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelName"))->text(), list->topLevelItem(0)->text(0));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelGroup"))->text(), QStringLiteral("servo"));
    QVERIFY(dialog.pictureLabel()->pixmap() && !dialog.pictureLabel()->pixmap()->isNull());
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("pushButtonOk"))->isEnabled());
}

void ProjectWizardTest::addDeviceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("Name is not a valid identifier");
    QTest::newRow("taken other case") << "Servo1"
                                      << "An object with the specified name already exists, please choose another name";
    QTest::newRow("empty") << "" << "Please specify a name for the new object";
    QTest::newRow("slash") << "A/B" << invalid;
    QTest::newRow("colon") << "x:y" << invalid;
    QTest::newRow("dot") << "." << invalid;
    QTest::newRow("dotdot") << ".." << invalid;
    QTest::newRow("blank inside") << "Drive 1" << "";
    QTest::newRow("cjk") << QStringLiteral("驱动_1") << "";
    QTest::newRow("punctuation") << "a.b!c" << "";
    QTest::newRow("blanks") << "   " << "";
}

void ProjectWizardTest::addDeviceNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    addDeviceDialog dialog;
    QSet<QString> taken{QStringLiteral("servo1")};
    dialog.setDevicesName(taken);
    dialog.setDeviceName(name);
    QCOMPARE(dialog.refusal(), message);
    // Without candidates the Ok button is disabled; the change-device use
    // presses it with a candidate chosen, which makes no difference here.
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("pushButtonOk"))->isEnabled());
    QMetaObject::invokeMethod(&dialog, "on_pushButtonOk_clicked");
    if (message.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    } else {
        QTRY_COMPARE(boxes->boxes.size(), 1);
        QCOMPARE(boxes->boxes.first().title, QString());
        QCOMPARE(boxes->boxes.first().text, message);
    }
}

void ProjectWizardTest::supportPackageChooser()
{
    {
        SupportPackageDialog dialog;
        QCOMPARE(dialog.deviceList()->topLevelItemCount(), 0);
        dialog.findChild<QPushButton*>(QStringLiteral("pushButtonOK"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.getSelectDevice().isEmpty());
    }
    auto project = std::make_shared<PLCOPENProject>();
    for (const char* name : {"Servo1", "Servo2", "Plc1"}) {
        auto device = std::make_shared<Configuration>();
        device->name = QString::fromLatin1(name);
        project->configurations.configurations.push_back(device);
    }
    store()->setProjectInfo(project, dir.filePath(QStringLiteral("p/p.prj")), dir.filePath(QStringLiteral("p")));
    SupportPackageDialog dialog;
    QTreeWidget* list = dialog.deviceList();
    QCOMPARE(list->topLevelItemCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(list->topLevelItem(row)->checkState(0), Qt::Unchecked);
    QCOMPARE(list->topLevelItem(2)->text(0), QStringLiteral("Plc1"));
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    list->topLevelItem(2)->setCheckState(0, Qt::Checked);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonOK"))->click();
    QCOMPARE(dialog.getSelectDevice(), (QSet<QString>{QStringLiteral("Servo1"), QStringLiteral("Plc1")}));
    store()->setProjectInfo(nullptr, QString(), QString());
}

QTEST_MAIN(ProjectWizardTest)
#include "tst_projectwizard.moc"
