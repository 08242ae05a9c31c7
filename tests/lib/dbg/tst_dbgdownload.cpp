// Program and firmware file download and boot-loader entry through the
// mix-in, against the simulated device over loopback TCP.

#include "dbgtestsupport.h"

#include "commcontroller.h"
#include "commthread.h"
#include "devicemanager.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include "quietperiod.h"

using namespace DbgTest;
using namespace ZELDebugger;
using TarselMonitor::DeviceManager;
using TarselMonitor::DownloadInfoStruct;

namespace {

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

QByteArray fileHeader(quint8 type, quint32 length, quint32 version)
{
    QByteArray header(1, char(type));
    char word[4];
    qToLittleEndian<quint32>(length, word);
    header.append(word, 4);
    qToLittleEndian<quint32>(version, word);
    header.append(word, 4);
    header.append(QByteArray(16, '\x5A'));
    return header;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content,
                  const QDateTime& modified = QDateTime())
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    file.flush();
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    file.close();
    return path;
}

QList<CommandInfo> takenDownloads(const QSignalSpy& spy)
{
    QList<CommandInfo> records;
    for (const auto& args : spy) {
        const CommandInfo info = args.at(0).value<CommandInfo>();
        if (info.frame.udapCommand == 0x51)
            records << info;
    }
    return records;
}

} // namespace

class TestDbgDownload : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void userCodeDownloadCarriesItsHeader();
    void servoUserCodeStartsBehindTheBootArea();
    void compositeImageGoesOutAsArmThenFpga();
    void badFilesQueueNothing_data();
    void badFilesQueueNothing();

    void bootModeQuery_data();
    void bootModeQuery();
    void bootModeQueryNeedsTheLinkOnline();
    void bootLoaderEntry();
    void boardBootLoaderEntry();

private:
    QTemporaryDir dir;
};

void TestDbgDownload::init()
{
    goOffline();  // downloads and boot-loader requests pass while offline
}

void TestDbgDownload::cleanupTestCase()
{
    CommController::sm_pInstance->clearAllThread();
}

void TestDbgDownload::userCodeDownloadCarriesItsHeader()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("plc");
    addToProject(projectDevice(device, QStringLiteral("plc"), {{"CommunicationType", "1"}}));
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    QByteArray content;
    for (int i = 0; i < 3000; ++i)
        content.append(char(i * 7));
    const QDateTime modified(QDate(2024, 3, 5), QTime(14, 7, 9, 870));
    const QString path = writeFile(dir, QStringLiteral("program.app"), content, modified);
    QVERIFY(!path.isEmpty());

    RecordingCaller page;
    QSignalSpy taken(CommController::sm_pInstance, &CommController::commThreadSend);
    DownloadInfoStruct info;
    info.deviceName = device;
    info.filePath = path;
    info.programType = TarselMonitor::ProgramUserCode;
    info.resetMode = 2;
    QString why;
    QVERIFY(page.downloadFile(info, false, &why));
    QVERIFY(why.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(page.data.size(), 1, 20000);
    QCOMPARE(int(page.data.first().error), 0);

    const QList<CommandInfo> requests = takenDownloads(taken);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(int(requests.first().frame.commandCode), 0x51);
    QCOMPARE(requests.first().frame.data.size(), 81 + content.size());

    const DeviceSim::DownloadRecord record = sim.device().lastDownload();
    QVERIFY(record.finished);
    QCOMPARE(int(record.kind), 1);
    QCOMPARE(record.data, content);
    QCOMPARE(record.description.mid(0, 16), QCryptographicHash::hash(content, QCryptographicHash::Md5));
    QCOMPARE(record.description.mid(16, 8), QByteArray("\x18\x03\x05\x0E\x07\x09\x57\x02", 8));
    QCOMPARE(record.description.mid(24, 11), QByteArray("program.app"));
    QCOMPARE(quint8(record.description.at(78)), quint8(2));

    // Progress: one call per 512-byte block, counted from 1.
    QTRY_COMPARE(page.progress.size(), 6);
    QCOMPARE(page.progress.last().index, quint16(6));
    QCOMPARE(page.progress.last().total, quint16(6));
    QCOMPARE(int(page.progress.first().type), 1);
    QCOMPARE(page.progress.first().device, device);
}

void TestDbgDownload::servoUserCodeStartsBehindTheBootArea()
{
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("servo");
    addToProject(projectDevice(device, QStringLiteral("Servo"), {{"CommunicationType", "1"}}));
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    const QByteArray bootArea(131072, '\x01');
    const QByteArray code(1000, '\x02');
    DownloadInfoStruct info;
    info.deviceName = device;
    info.filePath = writeFile(dir, QStringLiteral("servo.bin"), bootArea + code);
    info.programType = TarselMonitor::ProgramUserCode;

    RecordingCaller page;
    QVERIFY(page.downloadFile(info, false));
    QTRY_COMPARE_WITH_TIMEOUT(page.data.size(), 1, 20000);
    QCOMPARE(int(page.data.first().error), 0);
    QCOMPARE(sim.device().lastDownload().data, code);
}

void TestDbgDownload::compositeImageGoesOutAsArmThenFpga()
{
    DeviceSim::DeviceSimulator sim;
    auto log = std::make_shared<EchoLog>();
    log->delayMs = 200;
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("cpu");
    addToProject(projectDevice(device, QStringLiteral("servo"), {{"CommunicationType", "1"}}));
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    const QByteArray arm(700, 'A');
    const QByteArray fpga(600, 'F');
    const QByteArray inner = fileHeader(0, arm.size(), 0x0101) + arm + fileHeader(5, fpga.size(), 0x0202) + fpga;
    DownloadInfoStruct info;
    info.deviceName = device;
    info.filePath = writeFile(dir, QStringLiteral("cpu.bin"), fileHeader(16, inner.size(), 9) + inner);
    info.programType = TarselMonitor::ProgramCpuFirmware;

    RecordingCaller page;
    QSignalSpy taken(CommController::sm_pInstance, &CommController::commThreadSend);
    // Keep the thread busy so that both parts wait in the queue together.
    goOnline();
    QVERIFY(page.groupAndSend(device, udapRequest(0x41, 1), AppendPrece, false, true) >= 0);
    QTRY_VERIFY(!log->snapshot().isEmpty());
    QVERIFY(page.downloadFile(info, false));
    QTRY_COMPARE_WITH_TIMEOUT(page.data.size(), 3, 20000);
    for (const DataCall& call : page.data)
        QCOMPARE(int(call.error), 0);

    const QList<CommandInfo> requests = takenDownloads(taken);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(int(requests.at(0).frame.data.at(0)), 0);
    QCOMPARE(int(requests.at(1).frame.data.at(0)), 5);
    QCOMPARE(qFromLittleEndian<quint32>(requests.at(0).frame.data.constData() + 75), 0x0101u);
    QCOMPARE(qFromLittleEndian<quint32>(requests.at(1).frame.data.constData() + 75), 0x0202u);
    QCOMPARE(requests.at(0).frame.data.mid(1, 16), QCryptographicHash::hash(arm, QCryptographicHash::Md5));
    QCOMPARE(requests.at(1).frame.data.mid(1, 16), QCryptographicHash::hash(fpga, QCryptographicHash::Md5));
    QCOMPARE(requests.at(1).frame.data.mid(81), fpga);
    QCOMPARE(sim.device().lastDownload().data, fpga);
    goOffline();
}

void TestDbgDownload::badFilesQueueNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << 1 << QByteArray() << false;
    QTest::newRow("firmware header longer than file") << 0 << fileHeader(0, 5000, 1) + QByteArray(100, 'x') << true;
    QTest::newRow("fpga shorter than its header") << 5 << QByteArray(20, 'x') << true;
    const QByteArray inner = fileHeader(0, 10, 1) + QByteArray(10, 'a') + fileHeader(5, 99, 2) + QByteArray(10, 'b');
    QTest::newRow("composite second part too long") << 16 << fileHeader(16, inner.size(), 1) + inner << true;
}

void TestDbgDownload::badFilesQueueNothing()
{
    QFETCH(int, type);
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    DeviceSim::DeviceSimulator sim;
    const QString device = uniqueName("badfile");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());

    DownloadInfoStruct info;
    info.deviceName = device;
    info.programType = TarselMonitor::ProgramType(type);
    info.filePath = exists ? writeFile(dir, QStringLiteral("bad-%1.bin").arg(type), content)
                           : dir.filePath(QStringLiteral("does-not-exist.bin"));
    RecordingCaller page;
    QSignalSpy taken(CommController::sm_pInstance, &CommController::commThreadSend);
    QString why;
    QVERIFY(!page.downloadFile(info, false, &why));
    QVERIFY(!why.isEmpty());
    quietPeriod(200);
    QVERIFY(takenDownloads(taken).isEmpty());
    QCOMPARE(sim.device().totalRequests(), 0);
}

void TestDbgDownload::bootModeQuery_data()
{
    QTest::addColumn<int>("bootState");
    QTest::addColumn<int>("replyBytes");
    QTest::addColumn<bool>("inBoot");
    QTest::newRow("running application") << 0 << 2 << false;
    QTest::newRow("in boot loader") << 1 << 2 << true;
    QTest::newRow("one-byte reply") << 1 << 1 << false;
}

void TestDbgDownload::bootModeQuery()
{
    QFETCH(int, bootState);
    QFETCH(int, replyBytes);
    QFETCH(bool, inBoot);
    DeviceSim::DeviceSimulator sim;
    auto boot = std::make_shared<BootBehaviour>();
    boot->bootState = bootState;
    boot->queryReplyBytes = replyBytes;
    installBootHandlers(sim.device(), boot);
    const QString device = uniqueName("bootquery");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    goOnline();

    RecordingCaller page;
    QSignalSpy taken(CommController::sm_pInstance, &CommController::commThreadSend);
    int error = -1;
    QCOMPARE(page.isBootMode(device, error), inBoot);
    QCOMPARE(error, 0);
    QCOMPARE(boot->queries.load(), 1);
    QTRY_VERIFY(!taken.isEmpty());
    const CommandInfo request = taken.last().at(0).value<CommandInfo>();
    QCOMPARE(int(request.frame.udapCommand), 0x40);
    QCOMPARE(int(request.frame.serviceCode), 0x44);
    QCOMPARE(request.frame.data, QByteArray(1, char(0x44)));
    QVERIFY(!request.closeLinkAfter);
    goOffline();
}

void TestDbgDownload::bootModeQueryNeedsTheLinkOnline()
{
    RecordingCaller page;
    int error = 0;
    QVERIFY(!page.isBootMode(uniqueName("offlineboot"), error));
    QCOMPARE(error, 255);
    QVERIFY(!page.entryBootloader(uniqueName("offlineboot"), error));
    QCOMPARE(error, 255);
}

void TestDbgDownload::bootLoaderEntry()
{
    DeviceSim::DeviceSimulator sim;
    auto boot = std::make_shared<BootBehaviour>();
    installBootHandlers(sim.device(), boot);
    auto log = std::make_shared<EchoLog>();
    installEchoHandler(sim.device(), log);
    const QString device = uniqueName("bootentry");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    goOnline();

    RecordingCaller page;
    RecordingCaller poller;
    int error = -1;
    QElapsedTimer timer;
    timer.start();
    // A poll queued behind the entry is withdrawn: the device restarts.
    QTimer::singleShot(0, this, [&] {
        poller.groupAndSend(device, udapRequest(0x41, 0x70), AppendBehind, false, true);
    });
    QVERIFY(page.entryBootloader(device, error));
    QCOMPARE(error, 0);
    QVERIFY2(timer.elapsed() >= 2900, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(boot->entries.load(), 1);
    QTRY_COMPARE(sim.udapTcpConnections(), 0);  // both link instances were closed

    // Already in the boot loader: nothing to wait for.
    timer.restart();
    QVERIFY(!page.entryBootloader(device, error));
    QCOMPARE(error, 0);
    QVERIFY(timer.elapsed() < 1500);
    int queryError = -1;
    QVERIFY(page.isBootMode(device, queryError));
    goOffline();
}

void TestDbgDownload::boardBootLoaderEntry()
{
    DeviceSim::DeviceSimulator sim;
    auto boot = std::make_shared<BootBehaviour>();
    boot->bootState = 1;
    installBootHandlers(sim.device(), boot);
    const QString device = uniqueName("boardboot");
    bindLanDevice(device, sim.host(), sim.startUdapTcp());
    goOnline();

    RecordingCaller page;
    QElapsedTimer timer;
    timer.start();
    // The board answers with two bytes, the second 1: it is in its boot loader.
    QVERIFY(!page.entryBootloader(device, char(3), char(4)));
    QVERIFY(timer.elapsed() < 1500);
    QCOMPARE(boot->lastParam1.load(), 4);  // extension index
    QCOMPARE(boot->lastParam2.load(), 3);  // bus index
    QTRY_COMPARE(sim.udapTcpConnections(), 0);

    boot->bootState = 0;
    timer.restart();
    QVERIFY(page.entryBootloader(device, char(1), char(2)));
    QVERIFY2(timer.elapsed() >= 4900, qPrintable(QString::number(timer.elapsed())));
    goOffline();
}

QTEST_MAIN(TestDbgDownload)
#include "tst_dbgdownload.moc"
