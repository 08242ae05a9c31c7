// The system settings page: PLC clock and time zone, LAN settings and the
// retain range, against the simulated controller over loopback.

#include "devicertcviewer.h"

#include "boxwatcher.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "globalsignalmanager.h"
#include "ipAddress.h"
#include "onlinedebugcommands.h"
#include "simplc.h"
#include "menuactionmanager.h"
#include "pagefixture.h"
#include "plcsystemcodec.h"
#include "qsingleton.h"
#include "store/zelparsermanager.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QtTest>

#include <ctime>

using namespace ZELStudio;
using namespace PageFixture;
namespace Codec = PlcSystemCodec;
using RtcFixture = Fixture<DeviceRTCViewer>;

namespace {

template <typename W>
W* child(QWidget& page, const char* name)
{
    return page.findChild<W*>(QLatin1String(name));
}

QList<QPair<QString, QString>> lanLink()
{
    return {{"CommunicationType", "1"}, {"IpAddr", "127.0.0.1"}, {"Port", "502"},
            {"SubnetMask", "255.255.255.0"}, {"DefaultGateway", "127.0.0.254"}};
}

ZELDebugger::DebugModule* module()
{
    return QSingleton<DebugManager>::getInstance()->getDebugModule();
}

void click(QWidget& page, const char* button)
{
    QMetaObject::invokeMethod(&page, (QByteArray("on_") + button + "_clicked").constData());
}

// Pins the PC's zone for one scope (fixed offsets: no daylight saving).
struct PcZone {
    explicit PcZone(const char* tz) : old(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~PcZone()
    {
        if (old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", old);
        tzset();
    }
    QByteArray old;
};

// A controller page bound to the simulator, with a retain set.
struct Online : RtcFixture {
    explicit Online(const char* stem, const QString& locate = "0", const QString& length = "0")
        : RtcFixture(stem, QStringLiteral("PLC"), lanLink())
    {
        addDownloadSet(description, QStringLiteral("PreserveDataParameter"),
               {{"PreserveLocate", locate}, {"PreserveOffset", length}}, QStringLiteral("0x7000"),
               QStringLiteral("std:WORD"));
        bindToSimulator();
        page().loadData();
    }
};

} // namespace

class TestDeviceRTCViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { DbgTest::goOnline(); }
    void cleanup() { DbgTest::goOffline(); }

    // ---- conversions ----

    void clockRecordFromZoneWallTime_data()
    {
        QTest::addColumn<QDateTime>("wall");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("UTC+8") << QDateTime(QDate(2024, 3, 5), QTime(9, 2, 3)) << 20
                               << QByteArray::fromHex("18030501020302");
        QTest::newRow("UTC-3 over midnight") << QDateTime(QDate(2024, 3, 5), QTime(22, 0, 0)) << 9
                                             << QByteArray::fromHex("18030601000003");
        QTest::newRow("year 1999 in UTC refused") << QDateTime(QDate(2000, 1, 1), QTime(5, 0, 0)) << 20 << QByteArray();
        QTest::newRow("last year the byte holds") << QDateTime(QDate(2255, 12, 31), QTime(23, 0, 0)) << 12
                                                  << QByteArray::fromHex("FF0C1F17000001");
    }
    void clockRecordFromZoneWallTime()
    {
        QFETCH(QDateTime, wall);
        QFETCH(int, zone);
        QFETCH(QByteArray, record);
        QByteArray out;
        const bool ok = Codec::clockRecord(Codec::zoneWallToUtc(wall.date(), wall.time(), zone), out);
        QCOMPARE(ok, !record.isEmpty());
        if (ok)
            QCOMPARE(out.toHex(), record.toHex());
    }

    void zonePreselectFromPc_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<int>("index");
        QTest::newRow("+5:30") << QByteArray("<+0530>-5:30") << 17;
        QTest::newRow("-3:30") << QByteArray("<-0330>3:30") << 9;
        QTest::newRow("UTC") << QByteArray("UTC0") << 12;
    }
    void zonePreselectFromPc()
    {
        QFETCH(QByteArray, tz);
        QFETCH(int, index);
        PcZone pc(tz.constData());
        DeviceRTCViewer page(QStringLiteral("RTC"));
        QCOMPARE(child<QComboBox>(page, "comboBoxZone")->currentIndex(), index);
        QCOMPARE(child<QComboBox>(page, "comboBoxZone")->count(), 27);
    }

    void currentTimeLabelIsTheSelectedZone()
    {
        PcZone pc("<+01>-1");
        DeviceRTCViewer page(QStringLiteral("RTC"));
        child<QComboBox>(page, "comboBoxZone")->setCurrentIndex(13);
        const QDateTime utc(QDate(2024, 3, 5), QTime(1, 2, 3), Qt::UTC);
        QCOMPARE(page.currentTimeText(utc), QStringLiteral("   2024/03/05 Tues. 02:02:03"));
        child<QComboBox>(page, "comboBoxZone")->setCurrentIndex(20);
        QCOMPARE(page.currentTimeText(utc), QStringLiteral("   2024/03/05 Tues. 09:02:03"));
    }

    // ---- clock and zone on the device ----

    void writeClockFromEditors()
    {
        Online f("clockw");
        f.memory->setZoneByte(20);
        auto& page = f.page();
        BoxWatcher boxes;
        child<QDateEdit>(page, "dateEdit")->setDate(QDate(2024, 3, 5));
        child<QTimeEdit>(page, "timeEdit")->setTime(QTime(9, 2, 3));
        QMetaObject::invokeMethod(&page, "stopUpdateDateTimeControl", Q_ARG(QDate, QDate(2024, 3, 5)));
        click(page, "pushButtonTimeW");
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 5000);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("Write PLC time successed."));
        QCOMPARE(f.memory->lastClockWrite().toHex(), QByteArray("18030501020302"));
    }

    void untouchedEditorsSendTheCurrentUtc()
    {
        PcZone pc("<+0530>-5:30");
        Online f("clocknow");
        f.memory->setZoneByte(2);
        BoxWatcher boxes;
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        click(f.page(), "pushButtonTimeW");
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 5000);
        const QDateTime written = f.memory->clockUtc();
        QVERIFY2(written >= before.addMSecs(-before.time().msec())
                     && written <= QDateTime::currentDateTimeUtc().addSecs(1),
                 qPrintable(written.toString(Qt::ISODate)));
    }

    void readClockShowsZoneWallTime()
    {
        Online f("clockr");
        f.memory->setZoneByte(20);
        f.memory->setClockUtc(QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3), Qt::UTC));
        BoxWatcher boxes;
        click(f.page(), "pushButtonTimeR");
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 5000);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("Read PLC time successed."));
        QCOMPARE(child<QLineEdit>(f.page(), "lineEditPLCTime")->text(), QStringLiteral("2024/3/5 Tues. 9:02:03"));
    }

    void shortOrOddRepliesFail_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zoneShown");
        QTest::newRow("clock reply of 6 bytes") << 0x50 << 6 << 20 << "pushButtonTimeR" << "Read PLC time failed." << true;
        QTest::newRow("zone reply of 1 byte") << 0x52 << 1 << 20 << "pushButtonZoneR" << "Read time zone failed." << false;
        QTest::newRow("zone byte 30") << 0 << 0 << 30 << "pushButtonZoneR" << "Read time zone failed." << false;
        QTest::newRow("zone byte 30 before a clock read") << 0 << 0 << 30 << "pushButtonTimeR"
                                                          << "Read PLC time failed." << false;
    }
    void shortOrOddRepliesFail()
    {
        QFETCH(int, command);
        QFETCH(int, keep);
        QFETCH(int, zone);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(bool, zoneShown);
        Online f("short");
        f.memory->setZoneByte(uint8_t(zone));
        if (command)
            f.memory->setSystemFault(0x40, uint8_t(command), {DeviceSim::SystemFault::Short, 3, keep});
        BoxWatcher boxes;
        click(f.page(), button.toLatin1().constData());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 5000);
        QCOMPARE(boxes.boxes.first().text, text);
        QCOMPARE(child<QLineEdit>(f.page(), "lineEditPLCTime")->text(), QString());
        QCOMPARE(child<QLineEdit>(f.page(), "lineEditPLCZone")->text().isEmpty(), !zoneShown);
        // A clock read after a refused zone is never sent.
        if (!zoneShown && button == QLatin1String("pushButtonTimeR"))
            QVERIFY(!f.memory->systemRequests().contains(0x4050));
    }

    void clockFailuresArriveAsReplies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("write refused") << int(DeviceSim::SystemFault::Status) << "pushButtonTimeW"
                                       << "Write PLC time failed.";
        QTest::newRow("sync refused") << int(DeviceSim::SystemFault::Status) << "pushButtonSync"
                                      << "Sync local date and time failed.";
        QTest::newRow("write unanswered") << int(DeviceSim::SystemFault::Silent) << "pushButtonTimeW"
                                          << "Write PLC time failed.";
    }
    void clockFailuresArriveAsReplies()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(QString, text);
        Online f("clockfail");
        f.memory->setSystemFault(0x40, 0x51, {DeviceSim::SystemFault::Kind(kind), 3, 1});
        BoxWatcher boxes;
        click(f.page(), button.toLatin1().constData());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 30000);
        QCOMPARE(boxes.boxes.first().text, text);
        // The sync flag ended with that reply: a plain write reports as such.
        f.memory->setSystemFault(0x40, 0x51, {});
        click(f.page(), "pushButtonTimeW");
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 2, 5000);
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Write PLC time successed."));
    }

    void zoneButtonsTellTheDebugSession()
    {
        Online f("zone");
        auto& page = f.page();
        QSignalSpy announced(module(), &ZELDebugger::DebugModule::updateDateTimeByTimeZone);
        BoxWatcher boxes;
        child<QComboBox>(page, "comboBoxZone")->setCurrentIndex(17);
        click(page, "pushButtonZoneW");
        QCOMPARE(f.memory->zoneByte(), uint8_t(17));
        QCOMPARE(int(module()->getTimeZone()), 5);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Write time zone successed."));

        f.memory->setZoneByte(3);
        click(page, "pushButtonZoneR");
        QCOMPARE(int(module()->getTimeZone()), -9);
        QCOMPARE(announced.count(), 2);
        QVERIFY(child<QLineEdit>(page, "lineEditPLCZone")->text().startsWith(QStringLiteral("(UTC-9:00)")));

        // Sync writes the zone and the clock but leaves the session's zone.
        PcZone pc("<+0530>-5:30");
        click(page, "pushButtonSync");
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.last().text, QStringLiteral("Sync local date and time successed."), 5000);
        QCOMPARE(f.memory->zoneByte(), uint8_t(17));
        QCOMPARE(int(module()->getTimeZone()), -9);
        QCOMPARE(announced.count(), 2);
    }

    void offlineEveryButtonFails_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("read time") << "pushButtonTimeR" << "Read PLC time failed.";
        QTest::newRow("write time") << "pushButtonTimeW" << "Write PLC time failed.";
        QTest::newRow("sync") << "pushButtonSync" << "Sync local date and time failed.";
        QTest::newRow("write zone") << "pushButtonZoneW" << "Write time zone failed.";
        QTest::newRow("read zone") << "pushButtonZoneR" << "Read time zone failed.";
        QTest::newRow("read net") << "pbtIPRead" << "Read net config failed";
        QTest::newRow("write net") << "pbtIPWrite" << "Write net config failed";
    }
    void offlineEveryButtonFails()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        Online f("offline");
        f.page().show();
        DbgTest::goOffline();
        QSignalSpy announced(module(), &ZELDebugger::DebugModule::updateDateTimeByTimeZone);
        BoxWatcher boxes;
        click(f.page(), button.toLatin1().constData());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 5000);
        QCOMPARE(boxes.boxes.first().title, QStringLiteral("Information"));
        QCOMPARE(boxes.boxes.first().text, text);
        QCOMPARE(announced.count(), 0);
        QCOMPARE(f.memory->systemRequests(), QList<int>());
    }

    void loggedInLeavesReadButtons()
    {
        DeviceRTCViewer page(QStringLiteral("RTC"));
        page.setEnableModify(false);
        for (const char* name : {"pushButtonTimeR", "pushButtonZoneR", "pbtIPRead"})
            QVERIFY2(child<QPushButton>(page, name)->isEnabled(), name);
        for (const char* name : {"pbtIPWrite", "pushButtonTimeW", "pushButtonSync", "pushButtonZoneW"})
            QVERIFY2(!child<QPushButton>(page, name)->isEnabled(), name);
        QVERIFY(!child<QGroupBox>(page, "gpbPreservation")->isEnabled());
        QVERIFY(!child<QComboBox>(page, "comboBoxZone")->isEnabled());
        page.setEnableModify(true);
        QVERIFY(child<QPushButton>(page, "pbtIPWrite")->isEnabled());
    }

    void worksAfterALoginByTheOnlineCommands()
    {
        DbgTest::goOffline();
        RtcFixture f("login", QStringLiteral("PLC"), lanLink());
        // The PLC answers the login; the system settings sit beside it.
        auto plc = DeviceSim::SimPlc::install(f.sim.device(), DeviceSim::PlcModel::Plc);
        f.memory = DeviceSim::SimConfigMemory::install(f.sim.device());
        f.memory->setZoneByte(21);
        f.bindToSimulator();
        f.page().loadData();
        QSingleton<GlobalSignalManager>::getInstance()->setAutoConnectDevice(true);
        OnlineDebugCommands commands;
        commands.setDeviceName(f.name);
        QVERIFY(commands.enterDebugMode());
        QTRY_COMPARE_WITH_TIMEOUT(int(ZELDebugger::StateMachine::sm_pInstance->getCurrentState()), 3, 10000);
        QVERIFY(plc->loggedIn());
        BoxWatcher boxes;
        click(f.page(), "pushButtonZoneR");
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Read time zone successed."));
        QCOMPARE(int(module()->getTimeZone()), 9);
    }

    // ---- network ----

    void readNetwork()
    {
        Online f("netr");
        f.memory->setNetwork(QByteArray::fromHex("C0A8010AFFFFFF00C0A80101"));
        BoxWatcher boxes;
        click(f.page(), "pbtIPRead");
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Read net config successed"));
        QCOMPARE(child<IPAddress>(f.page(), "widgetIPAddress")->getIP(), QStringLiteral("192.168.1.10"));
        QCOMPARE(child<IPAddress>(f.page(), "widgetSubmask")->getIP(), QStringLiteral("255.255.255.0"));
        QCOMPARE(child<IPAddress>(f.page(), "widgetGateway")->getIP(), QStringLiteral("192.168.1.1"));
        // The project is not changed by a read.
        QCOMPARE(f.value("CommunicationSettingParameter", "IpAddr"), QStringLiteral("127.0.0.1"));

        f.memory->setSystemFault(0x41, 0x03, {DeviceSim::SystemFault::Short, 3, 12});
        click(f.page(), "pbtIPRead");
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Read net config failed"));
    }

    void writeNetworkStoresTheEcho()
    {
        Online f("netw");
        auto& page = f.page();
        page.show();
        QCOMPARE(child<IPAddress>(page, "widgetIPAddress")->getIP(), QStringLiteral("127.0.0.1"));
        child<IPAddress>(page, "widgetIPAddress")->setIP(QStringLiteral("192.168.1.20"));
        f.memory->setNetworkEcho(QByteArray::fromHex("C0A80115FFFF0000C0A801FE"));
        QSignalSpy changed(&page, &BaseDeviceViewer::modifyCacheSignals);
        BoxWatcher boxes;
        click(page, "pbtIPWrite");
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Write net config successed"));
        QCOMPARE(f.sim.device().requestLog().isEmpty(), false);
        QCOMPARE(f.value("CommunicationSettingParameter", "IpAddr"), QStringLiteral("192.168.1.21"));
        QCOMPARE(f.value("CommunicationSettingParameter", "SubnetMask"), QStringLiteral("255.255.0.0"));
        QCOMPARE(f.value("CommunicationSettingParameter", "DefaultGateway"), QStringLiteral("192.168.1.254"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(child<IPAddress>(page, "widgetIPAddress")->getIP(), QStringLiteral("192.168.1.21"));
    }

    void writeNetworkPayload()
    {
        Online f("netpayload");
        auto& page = f.page();
        page.show();
        child<IPAddress>(page, "widgetIPAddress")->setIP(QStringLiteral("10.1.2.3"));
        BoxWatcher boxes;
        click(page, "pbtIPWrite");
        QCOMPARE(boxes.boxes.last().text, QStringLiteral("Write net config successed"));
        // The simulator stores what it was sent.
        QCOMPARE(f.memory->network().toHex(' '), QByteArray("0a 01 02 03 ff ff ff 00 7f 00 00 fe"));
    }

    void writeNetworkRefusesPartialAddresses()
    {
        Online f("netbad");
        auto& page = f.page();
        page.show();
        // One field of the address left empty: "192.168..5".
        auto* ip = child<IPAddress>(page, "widgetIPAddress");
        ip->setIP(QStringLiteral("192.168.7.5"));
        ip->numberEdit(2)->clear();
        QCOMPARE(ip->getIP(), QStringLiteral("192.168..5"));
        BoxWatcher boxes;
        click(page, "pbtIPWrite");
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("Write net config failed"));
        QCOMPARE(f.memory->systemRequests(), QList<int>());
        QCOMPARE(f.value("CommunicationSettingParameter", "IpAddr"), QStringLiteral("127.0.0.1"));
    }

    // ---- retain range ----

    void retainLimits_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("range");
        QTest::newRow("last byte") << 65535 << 1 << 1 << "65535..65535 bytes";
        QTest::newRow("20000") << 20000 << 45536 << 45536 << "20000..65535 bytes";
        QTest::newRow("from 0") << 0 << 49152 << 49152 << "0..49151 bytes";
        QTest::newRow("unused") << 100 << 49152 << 0 << "Unused";
    }
    void retainLimits()
    {
        QFETCH(int, start);
        QFETCH(int, maxLength);
        QFETCH(int, length);
        QFETCH(QString, range);
        Online f("retain");
        auto& page = f.page();
        QCOMPARE(child<QLabel>(page, "labelPreserveLocate")->text(), QStringLiteral("Start Offset[0..65535]:"));
        auto* startBox = child<QSpinBox>(page, "spinBoxLocate");
        auto* lengthBox = child<QSpinBox>(page, "spinBoxOffset");
        startBox->setValue(start);
        QCOMPARE(lengthBox->maximum(), maxLength);
        lengthBox->setValue(length == 0 ? 0 : 99999);
        QCOMPARE(lengthBox->value(), length);
        QCOMPARE(child<QLabel>(page, "labelAddressRange")->text(), range);
    }

    void storedRetainIsClampedAndSavedAndDownloaded()
    {
        Online f("retainsave", QStringLiteral("0"), QStringLiteral("60000"));
        auto& page = f.page();
        QCOMPARE(child<QSpinBox>(page, "spinBoxOffset")->value(), 49152);
        QCOMPARE(child<QLabel>(page, "labelAddressRange")->text(), QStringLiteral("0..49151 bytes"));
        QVERIFY(page.saveData());
        QCOMPARE(f.value("PreserveDataParameter", "PreserveOffset"), QStringLiteral("49152"));
        QVERIFY(page.download());
        const auto requests = f.memory->requests();
        QVERIFY(!requests.isEmpty());
        QCOMPARE(f.memory->bytes(0x7000, 4).toHex(' '), QByteArray("00 00 00 c0"));
    }
};

QTEST_MAIN(TestDeviceRTCViewer)
#include "tst_devicertcviewer.moc"
