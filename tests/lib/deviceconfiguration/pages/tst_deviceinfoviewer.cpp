// The "Information" page: the identification of a description, and a servo
// drive's sheet read from the simulated drive over loopback.

#include "deviceinfoviewer.h"

#include "debugmanager.h"
#include "pagefixture.h"
#include "qsingleton.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

using namespace ZELStudio;
using namespace PageFixture;
using InfoFixture = Fixture<DeviceInfoViewer>;

namespace {

QList<QPair<QString, QString>> lanLink()
{
    return {{"CommunicationType", "1"}, {"IpAddr", "127.0.0.1"}, {"Port", "502"}};
}

QByteArray text(const char* value, int width)
{
    QByteArray bytes(value);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return bytes;
}

// The drive's answer to 0x40/0x02: version bytes, drive model and serial
// number, motor model and serial number, encoder turn type and resolution.
QByteArray driveInfoReply(int length)
{
    QByteArray reply(1, char(0x02));
    reply += QByteArray::fromHex("78563412");
    reply += text("RX7T-0400MQ", 20);
    reply += text("SN-DRIVE-1", 32);
    reply += text("VMA-80@@", 20);
    reply += text("SN@MOTOR", 32);
    reply += char(1);                            // multi turn
    reply += QByteArray::fromHex("00008000");    // 8388608, little-endian
    return reply.left(length);
}

} // namespace

class TestDeviceInfoViewer : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DbgTest::goOffline(); }

    void versionText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("version");
        QTest::newRow("four bytes") << QByteArray::fromHex("78563412") << QStringLiteral("1.2.34/56.78");
        QTest::newRow("leading zeros") << QByteArray::fromHex("01000000") << QStringLiteral("0.0.00/00.01");
        QTest::newRow("none") << QByteArray() << QString();
    }
    void versionText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, version);
        QCOMPARE(DeviceInfoViewer::getServoVersion(bytes.constData(), bytes.size()), version);
    }

    void encoderText_data()
    {
        QTest::addColumn<int>("turnType");
        QTest::addColumn<qint64>("resolution");
        QTest::addColumn<QString>("text");
        QTest::newRow("23 single") << 0 << qint64(8388608) << QStringLiteral("23 bit single turn");
        QTest::newRow("20 multi") << 1 << qint64(1048576) << QStringLiteral("20 bit Multi turn");
        QTest::newRow("17 single") << 0 << qint64(131072) << QStringLiteral("17 bit single turn");
        QTest::newRow("other resolution") << 1 << qint64(4096) << QString();
        QTest::newRow("other turn type") << 2 << qint64(131072) << QString();
        QTest::newRow("none") << -1 << qint64(0) << QString();
    }
    void encoderText()
    {
        QFETCH(int, turnType);
        QFETCH(qint64, resolution);
        QFETCH(QString, text);
        QCOMPARE(DeviceInfoViewer::getEncoderType(turnType, resolution), text);
    }

    void aControllerShowsItsIdentification()
    {
        InfoFixture f("plc", QStringLiteral("PLC"), lanLink());
        f.description->device.identification.type = QStringLiteral("50001");
        f.description->device.identification.id = QStringLiteral("7");
        f.description->device.identification.version = QStringLiteral("1.2");
        f.description->device.info.name = QStringLiteral("VP500");
        f.description->device.info.vendor = QStringLiteral("Velmora");
        DeviceInfoViewer& page = f.page();
        QVERIFY(page.loadData());
        QCOMPARE(page.stackedWidgetMain->currentIndex(), 0);
        QCOMPARE(page.labelName1->text(), QStringLiteral("VP500"));
        QCOMPARE(page.labelSupplier1->text(), QStringLiteral("Velmora"));
        QCOMPARE(page.labelType1->text(), QStringLiteral("50001"));
        QCOMPARE(page.labelID1->text(), QStringLiteral("7"));
        QCOMPARE(page.labelVersion1->text(), QStringLiteral("1.2"));
        QCOMPARE(page.labelName->text(), QStringLiteral("Name："));
    }

    void aServoShowsWhatTheDriveReports_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("motorSerial");
        QTest::addColumn<QString>("encoder");
        QTest::newRow("whole reply") << 114 << "1.2.34/56.78" << "RX7T-0400MQ" << "VMA-80" << "SNMOTOR"
                                     << "23 bit Multi turn";
        QTest::newRow("cut after the drive model")
            << 30 << "1.2.34/56.78" << "RX7T-0400MQ" << QString() << QString() << QString();
    }
    void aServoShowsWhatTheDriveReports()
    {
        QFETCH(int, length);
        QFETCH(QString, version);
        QFETCH(QString, model);
        QFETCH(QString, motor);
        QFETCH(QString, motorSerial);
        QFETCH(QString, encoder);
        InfoFixture f("servo", QStringLiteral("SERVO"), lanLink());
        f.description->device.identification.type = QStringLiteral("51101");
        std::atomic<int> asked{0};
        f.sim.device().setUdapHandler(0x40, 0x02, [&asked, length](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
            ++asked;
            DeviceSim::UdapReply reply;
            reply.payload = driveInfoReply(length);
            return reply;
        });
        f.bindToSimulator();
        QSingleton<DebugManager>::getInstance()->setCurDeviceName(f.name.toStdString());
        DbgTest::goOnline();
        DeviceInfoViewer& page = f.page();
        QVERIFY(page.loadData());
        QCOMPARE(page.stackedWidgetMain->currentIndex(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(page.labelDriverVersionValue->text(), version, 10000);
        QCOMPARE(asked.load(), 1);
        QCOMPARE(page.labelDriverModelValue->text(), model);
        QCOMPARE(page.labelMotorModelValue->text(), motor);
        QCOMPARE(page.labelMotorSNValue->text(), motorSerial);
        QCOMPARE(page.labelMotorEncoderTypeValue->text(), encoder);
        QVERIFY(page.labelMotorResolution->isHidden());
    }

    void offlineTheServoSheetAsksNothing()
    {
        InfoFixture f("offline", QStringLiteral("SERVO"), lanLink());
        f.description->device.identification.type = QStringLiteral("51101");
        std::atomic<int> asked{0};
        f.sim.device().setUdapHandler(0x40, 0x02, [&asked](const DeviceSim::UdapFrame&, DeviceSim::Transport) {
            ++asked;
            return DeviceSim::UdapReply{};
        });
        f.bindToSimulator();
        QSingleton<DebugManager>::getInstance()->setCurDeviceName(f.name.toStdString());
        DeviceInfoViewer& page = f.page();
        QVERIFY(page.loadData());
        QVERIFY(!page.isOnline());
        QCOMPARE(page.stackedWidgetMain->currentIndex(), 1);
        // Going online reads the sheet.
        DbgTest::goOnline();
        QTRY_COMPARE_WITH_TIMEOUT(asked.load(), 1, 10000);
    }
};

QTEST_MAIN(TestDeviceInfoViewer)
#include "tst_deviceinfoviewer.moc"
