// The communication settings page: loading (ports, frames, station),
// protocol choice and re-binding, scan presets and scan settings, the bus
// configuration and task watchdog download and the MAC read against the
// simulated controller.

#include "communicationsetting.h"

#include "boxwatcher.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "devicemanager.h"
#include "log.h"
#include "logtext.h"
#include "menuactionmanager.h"
#include "pagefixture.h"
#include "pou.h"
#include "qsingleton.h"
#include "serialportmap.h"
#include "zelconfig.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZELStudio;
using namespace PageFixture;
using DB = TarselMonitor::DeviceBase;
using CommFixture = Fixture<CommunicationSetting>;

namespace {

QList<QPair<QString, QString>> serialLink(const QString& comPort = QStringLiteral("7"),
                                          const QString& type = QStringLiteral("0"))
{
    return {{"CommunicationType", type}, {"ComPort", comPort},    {"Baudrate", "115200"},
            {"Parity", "0"},             {"DataBits", "8"},       {"StopBits", "1"},
            {"SlaveStationNumber", "1"}, {"IpAddr", "127.0.0.1"}, {"Port", "502"},
            {"SubnetMask", "255.255.255.0"}, {"DefaultGateway", "192.168.1.1"}};
}

template <typename W>
W* child(QWidget& page, const char* name)
{
    return page.findChild<W*>(QLatin1String(name));
}

std::shared_ptr<Task> task(const char* name, const char* enabled, const char* time, const char* sensitivity)
{
    auto t = std::make_shared<Task>();
    t->name = QLatin1String(name);
    t->watchDog.enabled = QLatin1String(enabled);
    t->watchDog.time = QLatin1String(time);
    t->watchDog.sensitivity = QLatin1String(sensitivity);
    return t;
}

ZELDebugger::DebugModule* module()
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule();
}

} // namespace

class TestCommunicationSetting : public QObject
{
    Q_OBJECT

    QTemporaryDir m_logDir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_logDir.isValid());
        static char name[] = "tst_communicationsetting";
        ZELLogger::initLogger(name, m_logDir.path());
        TarselMonitor::SerialPortMap::setSystemPortsEnabled(false);
    }
    void init() { DbgTest::goOnline(); }
    void cleanup()
    {
        DbgTest::goOffline();
        TarselMonitor::SerialPortMap::clearPortPaths();
    }

    void storedPortIsKept_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("present") << QStringList{"COM3", "COM7"} << QStringList{"COM3", "COM7"};
        // The stored port is missing on this PC: listed, selected, not replaced.
        QTest::newRow("absent") << QStringList{"COM3"} << QStringList{"COM3", "COM7"};
    }
    void storedPortIsKept()
    {
        QFETCH(QStringList, ports);
        QFETCH(QStringList, listed);
        for (const QString& port : ports)
            TarselMonitor::SerialPortMap::setPortPath(port, QStringLiteral("/dev/null"));
        CommFixture f("ports", QStringLiteral("PLC"), serialLink());
        QSignalSpy changed(&f.page(), &BaseDeviceViewer::modifyCacheSignals);
        f.page().loadData();
        auto* box = child<QComboBox>(f.page(), "cb_uartCom");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, listed);
        QCOMPARE(box->currentText(), QStringLiteral("COM7"));
        QCOMPARE(f.value("CommunicationSettingParameter", "ComPort"), QStringLiteral("7"));
        QCOMPARE(changed.count(), 0);
    }

    void frameFollowsLinkType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("ethernet");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("x") << "x" << false;
    }
    void frameFollowsLinkType()
    {
        QFETCH(QString, type);
        QFETCH(bool, ethernet);
        CommFixture f("frames", QStringLiteral("PLC"), serialLink(QStringLiteral("7"), type));
        f.page().loadData();
        QCOMPARE(!child<QFrame>(f.page(), "frameLan")->isHidden(), ethernet);
        QCOMPARE(!child<QFrame>(f.page(), "frameUart")->isHidden(), !ethernet);
    }

    void stationIsClampedAtLoading()
    {
        auto link = serialLink();
        link[6].second = QStringLiteral("300");
        CommFixture f("station", QStringLiteral("PLC"), link);
        f.page().loadData();
        QCOMPARE(child<QSpinBox>(f.page(), "spinBoxAddress")->value(), 255);
        QCOMPARE(f.value("CommunicationSettingParameter", "SlaveStationNumber"), QStringLiteral("255"));
        // The bind copied the station into the project's link settings.
        QCOMPARE(f.description->connectInfo.stationNumber, QStringLiteral("255"));
    }

    void protocolByLinkAndModel_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("protocol");
        QTest::newRow("serial PLC") << "PLC" << "0" << int(DB::UDAP_UART);
        QTest::newRow("serial VFD") << "VFD" << "0" << int(DB::MODBUS_RTU);
        QTest::newRow("Ethernet servo") << "SERVO" << "1" << int(DB::MODBUS_ASCII);
        QTest::newRow("Ethernet PLC") << "plc" << "1" << int(DB::UDAP_TCP);
        QTest::newRow("serial motor (model 4)") << "MOTOR" << "0" << int(DB::PROTOCOL_AUTO);
        QTest::newRow("Ethernet motion controller") << "Motion Control" << "1" << int(DB::UDAP_TCP);
    }
    void protocolByLinkAndModel()
    {
        QFETCH(QString, category);
        QFETCH(QString, type);
        QFETCH(int, protocol);
        CommFixture f("protocol", category, serialLink(QStringLiteral("7"), type));
        QCOMPARE(int(f.page().linkRecord().protocolType), protocol);
    }

    void setIpRebinds()
    {
        CommFixture f("setip", QStringLiteral("PLC"), serialLink(QStringLiteral("7"), QStringLiteral("1")));
        f.page().loadData();
        f.page().setIP(QStringLiteral("10.0.0.5::502"));
        QCOMPARE(f.value("CommunicationSettingParameter", "IpAddr"), QStringLiteral("10.0.0.5"));
        f.page().setIP(QStringLiteral("10.0.0.5::1502"));
        QCOMPARE(f.value("CommunicationSettingParameter", "Port"), QStringLiteral("1502"));
        auto bound = f.page().getDeviceInfo(f.name);
        QCOMPARE(QString::fromStdString(bound.ipAddress), QStringLiteral("10.0.0.5"));
        QCOMPARE(bound.udapTcpPort, 1502u);
        QCOMPARE(bound.lanPort, 1502u);

        f.page().setIP(QStringLiteral("10.0.0.6::x"));
        QCOMPARE(f.value("CommunicationSettingParameter", "IpAddr"), QStringLiteral("10.0.0.6"));
        QCOMPARE(f.value("CommunicationSettingParameter", "Port"), QStringLiteral("1502"));
        // A port beyond 16 bits is no port.
        f.page().setIP(QStringLiteral("10.0.0.6::70000"));
        QCOMPARE(f.value("CommunicationSettingParameter", "Port"), QStringLiteral("1502"));

        for (const QString& bad : {QStringLiteral("192.168.1.300"), QStringLiteral("192.168..5")}) {
            f.page().setIP(bad);
            QMetaObject::invokeMethod(&f.page(), "ipTextChangedSlots", Q_ARG(QString, bad));
            QCOMPARE(f.value("CommunicationSettingParameter", "IpAddr"), QStringLiteral("10.0.0.6"));
        }
    }

    void savesFoldWhileBinding()
    {
        CommFixture f("saves", QStringLiteral("PLC"), serialLink(QStringLiteral("7"), QStringLiteral("1")));
        f.page().loadData();
        QSignalSpy changed(&f.page(), &BaseDeviceViewer::modifyCacheSignals);
        // A save asked for from inside a running save's wait is folded in.
        bool nestedRan = false;
        QTimer::singleShot(0, &f.page(), [&] {
            nestedRan = true;
            f.page().saveData();
        });
        QVERIFY(f.page().saveData());
        QVERIFY(nestedRan);
        QCOMPARE(changed.count(), 1);
    }

    void scanPresets_data()
    {
        QTest::addColumn<QString>("parity");
        QTest::addColumn<int>("expected");
        QTest::newRow("even") << "2" << 2;
        QTest::newRow("unknown") << "7" << 0;
    }
    void scanPresets()
    {
        QFETCH(QString, parity);
        QFETCH(int, expected);
        auto link = serialLink();
        link[3].second = parity;
        CommFixture f("scan", QStringLiteral("PLC"), link);
        // The line enumerations a controller description declares.
        enumerate(f.description, QStringLiteral("CommunicationSettingParameter"), QStringLiteral("Baudrate"),
                  QStringLiteral("BaudrateEnum"), {{"9600", "9600"}, {"115200", "115200"}});
        enumerate(f.description, QStringLiteral("CommunicationSettingParameter"), QStringLiteral("Parity"),
                  QStringLiteral("ParityEnum"), {{"0", "None"}, {"1", "Odd"}, {"2", "Even"}});
        auto& page = f.page();
        page.loadData();
        auto* baud = child<QComboBox>(page, "cb_baudrate");
        QCOMPARE(baud->count(), 2);
        QCOMPARE(baud->currentText(), QStringLiteral("115200"));
        const auto presets = page.scanPresets();
        QVERIFY(presets.serial);
        QCOMPARE(presets.conf.tabIndex, 0);
        QCOMPARE(int(presets.uart.parity), expected);
        QCOMPARE(presets.uart.baudRates, (QList<int>{9600, 115200}));
        QCOMPARE(presets.uart.baudRate, 115200u);
    }

    void scanPresetsOnEthernet()
    {
        auto link = serialLink(QStringLiteral("7"), QStringLiteral("1"));
        link[8].second = QStringLiteral("1502");
        CommFixture f("scanlan", QStringLiteral("PLC"), link);
        f.page().loadData();
        const auto presets = f.page().scanPresets();
        QVERIFY(!presets.serial);
        QCOMPARE(presets.conf.tabIndex, 1);
        QCOMPARE(presets.conf.lanScanMode, 0);
        QCOMPARE(presets.conf.lanStartAddress, QStringLiteral("127.0.0.1"));
        QCOMPARE(presets.lan.broadcastPort, quint16(3333));
        QCOMPARE(presets.lan.localPort, quint16(1111));
        QCOMPARE(presets.lan.udapTcpPort, quint16(1502));
        QCOMPARE(presets.lan.lanPort, quint16(1502));
        QCOMPARE(presets.lan.startAddress, QStringLiteral("127.0.0.1"));
        QCOMPARE(presets.lan.endAddress, QStringLiteral("127.0.0.1"));
    }

    void scanSettingsWrittenAtClose()
    {
        const QStringList keys{"ScanDevConf/TabIndex", "ScanDevConf/UartStartAddress", "ScanDevConf/UartEndAddress",
                               "ScanDevConf/LanStartAddress", "ScanDevConf/LanEndAddress",
                               "ScanDevConf/LanScanMode"};
        {
            QSettings settings(ZELConfig::getConfigPath(), QSettings::IniFormat);
            settings.remove(QStringLiteral("ScanDevConf"));
        }
        {
            CommFixture f("noscan", QStringLiteral("PLC"), serialLink());
            f.page().loadData();
        }
        QCOMPARE(ZELConfig::getConfigData(keys.at(0)), QStringLiteral("2"));
        for (int i = 1; i < keys.size(); ++i)
            QCOMPARE(ZELConfig::getConfigData(keys.at(i)), QString());
        {
            CommFixture f("lanscan", QStringLiteral("PLC"), serialLink(QStringLiteral("7"), QStringLiteral("1")));
            f.page().loadData();
            f.page().scanPresets();
        }
        QCOMPARE(ZELConfig::getConfigData(keys.at(0)), QStringLiteral("1"));
        QCOMPARE(ZELConfig::getConfigData(keys.at(3)), QStringLiteral("127.0.0.1"));
        QCOMPARE(ZELConfig::getConfigData(keys.at(5)), QStringLiteral("TCP"));
        QCOMPARE(ZELConfig::getConfigData(keys.at(1)), QString());
    }

    void controllerPageLocksOnline()
    {
        CommFixture plc("lockplc", QStringLiteral("PLC"), serialLink());
        CommFixture vfd("lockvfd", QStringLiteral("VFD"), serialLink());
        plc.page().loadData();
        vfd.page().loadData();
        QVERIFY(!plc.page().isEnabled());
        QVERIFY(vfd.page().isEnabled());
        DbgTest::goOffline();
        QVERIFY(plc.page().isEnabled());
    }

    void downloadWritesBusAndWatchdogs()
    {
        CommFixture f("download", QStringLiteral("PLC"), serialLink());
        auto section = std::make_shared<ParameterSection>();
        section->name = QStringLiteral("BusConfigInfo");
        for (const auto& set : {qMakePair(QStringLiteral("0x5000"), QStringLiteral("1")),
                                qMakePair(QStringLiteral("0x5010"), QStringLiteral("513"))}) {
            auto bus = std::make_shared<Parameter>();
            bus->name = QStringLiteral("Bus") + set.first;
            bus->addressOffset = set.first;
            ParameterValueElement element(QStringLiteral("V"), QString(), set.second);
            element.dataType = QStringLiteral("std:WORD");
            bus->addParameterValueElement(element);
            section->addParameter(bus);
        }
        f.description->device.connectors.front()->hostParameterSet.addParameterSection(section);
        module()->setTaskWatchDogInfo(
            f.name, {{1, {{1, task("Fast", "false", "10", "1")}, {3, task("Slow", "TRUE", "50", "2")}}},
                     {2,
                      {{2, task("E1", "true", "100", "1")}, {4, task("E2", "True", "300", "3")},
                       {5, task("E3", "true", "7", "0")}, {6, task("E4", "1", "7", "0")}}}});
        f.bindToSimulator();
        f.page().loadData();
        f.bindToSimulator();
        QVERIFY(f.page().download());
        QCOMPARE(writes(*f.memory), (QStringList{"5000:01 00", "5010:01 02", "6001:01 03 32 00 02",
                                                 "6002:03 02 64 00 01 04 2c 01 03 05 07 00 00"}));
        const auto requests = f.memory->requests();
        QCOMPARE(requests.at(2).address, 0x6001u);
        QCOMPARE(requests.at(2).length, 5u);
    }

    void watchdogOutOfRangeFailsNamingTheTask_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("sensitivity");
        QTest::newRow("time too long") << "70000" << "1";
        QTest::newRow("sensitivity too high") << "50" << "256";
        QTest::newRow("time not a number") << "fast" << "1";
    }
    void watchdogOutOfRangeFailsNamingTheTask()
    {
        QFETCH(QString, time);
        QFETCH(QString, sensitivity);
        CommFixture f("wdbad", QStringLiteral("PLC"), serialLink());
        module()->setTaskWatchDogInfo(
            f.name, {{1, {{1, task("Slow", "true", time.toLatin1().constData(), sensitivity.toLatin1().constData())}}}});
        f.bindToSimulator();
        f.page();
        BoxWatcher boxes;
        QVERIFY(!f.page().downloadTaskWatchDog());
        QCOMPARE(writes(*f.memory), QStringList());
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("Slow")));
    }

    void scanResultIsTakenOver()
    {
        TarselMonitor::SerialPortMap::setPortPath(QStringLiteral("COM3"), QStringLiteral("/dev/null"));
        CommFixture f("scanned", QStringLiteral("VFD"), serialLink(QStringLiteral("3"), QStringLiteral("1")));
        auto& page = f.page();
        page.loadData();
        // The scan dialog stored a serial device found on COM9, station 12.
        f.description->connectInfo.connectMode = DeviceConnectInfo::Serial;
        f.description->connectInfo.portName = QStringLiteral("com9");
        f.description->connectInfo.baudRate = QStringLiteral("115200");
        f.description->connectInfo.stationNumber = QStringLiteral("12");
        QMetaObject::invokeMethod(&page, "updateDeviceConnInfoSlot", Q_ARG(QString, f.name));
        QCOMPARE(child<QComboBox>(page, "cb_uartCom")->currentText(), QStringLiteral("COM9"));
        QCOMPARE(f.value("CommunicationSettingParameter", "ComPort"), QStringLiteral("9"));
        QCOMPARE(f.value("CommunicationSettingParameter", "SlaveStationNumber"), QStringLiteral("12"));
        QCOMPARE(f.value("CommunicationSettingParameter", "CommunicationType"), QStringLiteral("0"));
        QVERIFY(!child<QFrame>(page, "frameUart")->isHidden());

        // Then one found on Ethernet.
        f.description->connectInfo.connectMode = DeviceConnectInfo::Network;
        f.description->connectInfo.ipAddress = QStringLiteral("10.1.1.1");
        QMetaObject::invokeMethod(&page, "updateDeviceConnInfoSlot", Q_ARG(QString, f.name));
        QCOMPARE(f.value("CommunicationSettingParameter", "IpAddr"), QStringLiteral("10.1.1.1"));
        QCOMPARE(f.value("CommunicationSettingParameter", "CommunicationType"), QStringLiteral("1"));
        QVERIFY(!child<QFrame>(page, "frameLan")->isHidden());
    }

    void baudRateChangedElsewhere()
    {
        CommFixture f("baud", QStringLiteral("VFD"), serialLink());
        f.page().loadData();
        QSignalSpy changed(&f.page(), &BaseDeviceViewer::modifyCacheSignals);
        emit module()->changeUartBaudrateSignals(QStringLiteral("another device"), 57600);
        QCOMPARE(f.value("CommunicationSettingParameter", "Baudrate"), QStringLiteral("115200"));
        emit module()->changeUartBaudrateSignals(f.name.toUpper(), 57600);
        QCOMPARE(f.value("CommunicationSettingParameter", "Baudrate"), QStringLiteral("57600"));
        QCOMPARE(child<QComboBox>(f.page(), "cb_baudrate")->currentText(), QStringLiteral("57600"));
        QCOMPARE(changed.count(), 1);
    }

    void macTextCheckedAtFocusOut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "" << "AA:BB:CC:DD:EE:FF";
        QTest::newRow("five parts") << "11:22:33:44:55" << "AA:BB:CC:DD:EE:FF";
        QTest::newRow("empty part") << "11::33:44:55:66" << "AA:BB:CC:DD:EE:FF";
        QTest::newRow("six parts") << "11:22:33:44:55:66" << "11:22:33:44:55:66";
    }
    void macTextCheckedAtFocusOut()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        CommFixture f("macedit", QStringLiteral("PLC"), serialLink());
        addSet(f.description, QStringLiteral("CommunicationSettingParameter1"), {{"MacAddress", "AA:BB:CC:DD:EE:FF"}});
        f.page().loadData();
        auto* edit = child<QLineEdit>(f.page(), "lineEditMAC");
        edit->setText(typed);
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(edit, &out);
        QCOMPARE(f.value("CommunicationSettingParameter1", "MacAddress"), stored);
        QCOMPARE(edit->text(), stored);
    }

    void wheelNeverChangesAChoice()
    {
        CommFixture f("wheel", QStringLiteral("VFD"), serialLink());
        f.page().loadData();
        auto* box = child<QComboBox>(f.page(), "cb_baudrate");
        box->addItem(QStringLiteral("9600"), QStringLiteral("9600"));
        const int before = box->currentIndex();
        QWheelEvent wheel(QPointF(5, 5), box->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &wheel);
        QCOMPARE(box->currentIndex(), before);
        QCOMPARE(f.value("CommunicationSettingParameter", "Baudrate"), QStringLiteral("115200"));
    }

    void acceptedScanConnectsOnlyTheDebugDevice_data()
    {
        QTest::addColumn<bool>("current");
        QTest::newRow("debugger's device") << true;
        QTest::newRow("another device") << false;
    }
    void acceptedScanConnectsOnlyTheDebugDevice()
    {
        QFETCH(bool, current);
        CommFixture f("scanaccept", QStringLiteral("PLC"), serialLink(QStringLiteral("7"), QStringLiteral("1")));
        f.page().loadData();
        QAction autoConnect(nullptr);
        QSingleton<MenuActionManager>::getInstance()->insertAction(MenuActionManager::AutoConnectDevice, &autoConnect);
        QSignalSpy triggered(&autoConnect, &QAction::triggered);
        QSignalSpy changed(&f.page(), &BaseDeviceViewer::modifyCacheSignals);
        QSingleton<DebugManager>::getInstance()->setCurDeviceName(
            (current ? f.name : QStringLiteral("someone else")).toStdString());
        // Stands in for the user binding a found device: the dialog accepts.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* dialog = f.page().findChild<QDialog*>(); dialog && dialog->isVisible())
                dialog->accept();
        });
        closer.start(20);
        QMetaObject::invokeMethod(&f.page(), "on_tbtDeviceScan_clicked");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(triggered.count(), current ? 1 : 0);
        if (current)
            QCOMPARE(triggered.first().first().toBool(), true);
        QSingleton<DebugManager>::getInstance()->setCurDeviceName(std::string());
    }

    void macRead()
    {
        CommFixture f("mac", QStringLiteral("PLC"), serialLink(QStringLiteral("7"), QStringLiteral("1")));
        f.bindToSimulator();
        f.page();
        f.memory->setMac(QByteArray::fromHex("001A2B3C4D5E"));
        BoxWatcher boxes;
        QMetaObject::invokeMethod(&f.page(), "on_pbtReadMac_clicked");
        QCOMPARE(child<QLineEdit>(f.page(), "lineEditMAC")->text(), QStringLiteral("00:1A:2B:3C:4D:5E"));
        QCOMPARE(boxes.boxes.size(), 0);

        // A reply cut short is a failure, never a read past the payload.
        child<QLineEdit>(f.page(), "lineEditMAC")->clear();
        f.memory->setSystemFault(0x40, 0x56, {DeviceSim::SystemFault::Short, 3, 4});
        QMetaObject::invokeMethod(&f.page(), "on_pbtReadMac_clicked");
        QCOMPARE(child<QLineEdit>(f.page(), "lineEditMAC")->text(), QString());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Read MAC failed."));

        DbgTest::goOffline();
        QMetaObject::invokeMethod(&f.page(), "on_pbtReadMac_clicked");
        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes.last().title, QStringLiteral("Information"));
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Read MAC failed."));
        QTRY_VERIFY_WITH_TIMEOUT(VelmoraTest::logText(m_logDir.path()).contains(QStringLiteral("设置MAC失败，错误码[255]")),
                                 5000);
    }
};

QTEST_MAIN(TestCommunicationSetting)
#include "tst_communicationsetting.moc"
