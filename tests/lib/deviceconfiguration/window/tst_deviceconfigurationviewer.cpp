// The device configuration window (rows, hidden rows, selection, saving,
// downloading and collecting, the online lock) and the configuration
// download session against the simulated configuration memory.

#include "deviceconfigurationviewer.h"

#include "configfixture.h"
#include "dbgtestsupport.h"
#include "debugmanager.h"
#include "deviceiomappingviewer.h"
#include "deviceparameterdownloadmanage.h"
#include "ibasedevice.h"
#include "log.h"
#include "apppaths.h"
#include "probepages.h"
#include "simconfigmemory.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

#include "logtext.h"
#include "missingtool.h"

using namespace ZELStudio;
using namespace ConfigFixture;
using DeviceSim::SimConfigMemory;

namespace {

QString uniqueName(const char* stem)
{
    static int counter = 0;
    return QStringLiteral("%1-%2").arg(QLatin1String(stem)).arg(++counter);
}

std::unique_ptr<DeviceConfigurationViewer> window(const QString& code, const QString& deviceName,
                                                  std::shared_ptr<HardwareConfiguration> d = nullptr)
{
    if (!d)
        d = description(deviceName, code);
    return std::make_unique<DeviceConfigurationViewer>(d, nullptr, deviceName, nullptr);
}

// The sub-commands the simulated memory saw, "11", "13@100", "12".
QStringList wire(const SimConfigMemory& memory)
{
    QStringList order;
    for (const auto& request : memory.requests())
        order << (request.subCommand == SimConfigMemory::kWrite
                      ? QStringLiteral("13@%1").arg(request.address, 0, 16)
                      : QString::number(request.subCommand, 16));
    return order;
}

QStringList values(const QSignalSpy& spy)
{
    QStringList list;
    for (const auto& call : spy)
        list << call.first().toString();
    return list;
}

// A simulated device with its configuration memory, bound under a fresh
// project device name.
struct LinkedMemory {
    explicit LinkedMemory(const char* stem)
        : memory(SimConfigMemory::install(sim.device())), device(uniqueName(stem))
    {
        DbgTest::bindLanDevice(device, sim.host(), sim.startUdapTcp());
    }
    DeviceSim::DeviceSimulator sim;
    std::shared_ptr<SimConfigMemory> memory;
    QString device;
};

} // namespace

class TestDeviceConfigurationViewer : public QObject
{
    Q_OBJECT

    QString m_logFolder;

private slots:
    void initTestCase()
    {
        m_logFolder = AppPaths::appdataPath() + QStringLiteral("/PackageInfo/SoftwareInfo/SoftwareLog");
        QVERIFY(QDir().mkpath(m_logFolder));
        static char name[] = "tst_deviceconfigurationviewer";
        ZELLogger::initLogger(name, m_logFolder);
    }
    void init() { DbgTest::goOnline(); }
    void cleanup() { DbgTest::goOffline(); }

    void rowsAndSelection()
    {
        auto slave = window(QStringLiteral("50102"), QStringLiteral("Plc"));
        QCOMPARE(slave->rowKeys(), (QStringList{"SlaveStationConfig", "BroadcastCommConfig", "DeviceDiagnose",
                                                "DeviceIOMapping", "DeviceStatus", "DeviceInfo"}));
        QVERIFY(slave->isRowHidden(QStringLiteral("DeviceDiagnose")));
        QCOMPARE(slave->currentRowKey(), QStringLiteral("SlaveStationConfig"));
        QCOMPARE(slave->currentPage(), slave->pageOf(QStringLiteral("slavestationconfig")));
        QVERIFY(slave->pageOf(QStringLiteral("DeviceDiagnose")));

        QSignalSpy picked(slave.get(), &DeviceConfigurationViewer::clickItemString);
        slave->clickItem(QStringLiteral("nothing"));
        QCOMPARE(picked.count(), 0);
        slave->clickItem(QStringLiteral("deviceinfo"));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toString(), QStringLiteral("DeviceInfo"));
        QCOMPARE(slave->currentPage(), slave->pageOf(QStringLiteral("DeviceInfo")));

        auto plain = window(QStringLiteral("50302"), QStringLiteral("Plc"));
        QVERIFY(plain->isRowHidden(QStringLiteral("Slot Configuration")));
        QMetaObject::invokeMethod(plain.get(), "setEnableItemSlots", Q_ARG(QString, QStringLiteral("slot configuration")),
                                  Q_ARG(bool, true));
        QVERIFY(!plain->isRowHidden(QStringLiteral("Slot Configuration")));
        auto d = description(QStringLiteral("Coupler"), QStringLiteral("50302"));
        auto coupler = std::make_shared<Connector>();
        coupler->moduleType = QStringLiteral("51801");
        d->device.addConnector(coupler);
        auto withModules = window(QString(), QStringLiteral("Plc"), d);
        QVERIFY(!withModules->isRowHidden(QStringLiteral("Slot Configuration")));

        auto none = window(QStringLiteral("12345"), QStringLiteral("Plc"));
        QVERIFY(none->rowKeys().isEmpty());
        QVERIFY(none->getDownloadInfo().isEmpty());
        QVERIFY(none->download());
        DeviceConfigurationViewer empty(nullptr, nullptr, QStringLiteral("Plc"), nullptr);
        QVERIFY(empty.rowKeys().isEmpty());
        DeviceConfigurationViewer hsio(description(QStringLiteral("Plc"), QStringLiteral("50001")), nullptr,
                                       QStringLiteral("Plc"), nullptr, QStringLiteral("highspeedio"));
        QCOMPARE(hsio.rowKeys().size(), 4);
        DeviceConfigurationViewer other(description(QStringLiteral("Plc"), QStringLiteral("50001")), nullptr,
                                        QStringLiteral("Plc"), nullptr, QStringLiteral("Other"));
        QVERIFY(other.rowKeys().isEmpty());
    }

    // A window makes no page until it is shown or asked for one; whoever
    // asks first gets all pages built, loaded and the first row chosen,
    // and they are built once.
    void pagesWaitForTheirFirstUse_data()
    {
        QTest::addColumn<QString>("use");
        QTest::newRow("shown") << "show";
        QTest::newRow("its rows") << "rows";
        QTest::newRow("a page by key") << "page";
        QTest::newRow("the current page") << "current";
        QTest::newRow("a jump to a page") << "jump";
        QTest::newRow("collecting its blocks") << "collect";
        QTest::newRow("a notification for the pages") << "refresh";
        QTest::newRow("asked for its size") << "size";
    }

    void pagesWaitForTheirFirstUse()
    {
        QFETCH(QString, use);
        ProbeScope probes;
        auto w = window(QStringLiteral("50102"), QStringLiteral("Plc"));   // six pages
        QCOMPARE(probes.log->created, 0);
        QVERIFY(!w->pagesBuilt());
        if (use == QLatin1String("show")) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get(), 10000));
            QVERIFY(w->currentPage() && w->currentPage()->isVisible());
        } else if (use == QLatin1String("rows")) {
            QCOMPARE(w->rowKeys().size(), 6);
        } else if (use == QLatin1String("page")) {
            QVERIFY(w->pageOf(QStringLiteral("deviceinfo")));
        } else if (use == QLatin1String("current")) {
            QVERIFY(w->currentPage());
        } else if (use == QLatin1String("jump")) {
            w->jumpToIoMapping(QStringLiteral("plc"), QStringLiteral("plc"), QStringLiteral("x"), QString());
        } else if (use == QLatin1String("collect")) {
            w->getDownloadInfo();
        } else if (use == QLatin1String("size")) {
            QVERIFY(w->sizeHint().width() > 0);
        } else {
            w->refreshData();
        }
        QVERIFY(w->pagesBuilt());
        QCOMPARE(probes.log->created, 6);
        QCOMPARE(w->pageViews().size(), 6);
        QCOMPARE(w->currentRowKey(),
                 use == QLatin1String("jump") ? QStringLiteral("DeviceIOMapping") : QStringLiteral("SlaveStationConfig"));
        QCOMPARE(probes.log->created, 6);
    }

    // A rename and the online lock reach pages built later; asking for a
    // key the device has no page for, or an address pass over pages that
    // take no part in it, builds nothing.
    void whatWaitsForTheBuild()
    {
        ProbeScope probes;
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("PLC1");
        auto w = window(QStringLiteral("50001"), QStringLiteral("plc1"));
        w->handleConnect(true);
        w->setDeviceName(QStringLiteral("Renamed"));
        QVERIFY(!w->pageOf(QStringLiteral("DeviceIOMapping")));
        QVERIFY(w->getAddressExceedInfo().isEmpty());
        QList<CrossReferenceInfo> found;
        QVERIFY(!w->searchForCrossReference(QStringLiteral("x"), found, QString()));
        BaseDeviceViewer::resetInputOutputMappingAddress();
        w->calcuIoAddress(nullptr);
        QVERIFY(!w->pagesBuilt());
        QCOMPARE(probes.log->created, 0);

        QCOMPARE(w->pageViews().size(), 6);
        for (const auto& view : w->pageViews()) {
            QCOMPARE(view->page->deviceName(), QStringLiteral("Renamed"));
            QVERIFY(!view->page->enableModify());
        }
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("Renamed");
        w->handleConnect(false);
        for (const auto& view : w->pageViews())
            QVERIFY(view->page->enableModify());
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("");
    }

    // An address pass builds the pages of a window only when one of them
    // hands out or records addresses (an I/O mapping, a slave's station
    // page); with real pages, as the pass runs them.
    void addressPassBuildsOnlyWhereItCounts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("built");
        QTest::newRow("controller") << "50001" << false;
        QTest::newRow("modbus master") << "50101" << false;
        QTest::newRow("modbus master with I/O mapping") << "50105" << true;
        QTest::newRow("ethercat master (bus cycle page)") << "50301" << false;
        QTest::newRow("ethercat slave") << "50302" << true;
        QTest::newRow("canopen slave") << "50402" << true;
        QTest::newRow("analog module") << "50601" << true;
        QTest::newRow("motion control axis") << "51402" << false;
    }

    void addressPassBuildsOnlyWhereItCounts()
    {
        QFETCH(QString, code);
        QFETCH(bool, built);
        auto w = window(code, QStringLiteral("Plc"));
        BaseDeviceViewer::resetInputOutputMappingAddress();
        w->calcuIoAddress(nullptr);
        QCOMPARE(w->pagesBuilt(), built);
        QVERIFY(!w->rowKeys().isEmpty());
    }

    void refactorWindow()
    {
        DeviceConfigurationViewer io(description(QStringLiteral("Io"), QStringLiteral("50701")), nullptr,
                                     QStringLiteral("Plc"), nullptr, QString(), QString(), true);
        QVERIFY(io.findChild<QWidget*>(QStringLiteral("listWidget"))->isHidden());
        QVERIFY(qobject_cast<DeviceIoMappingViewer*>(io.currentPage()));
        QList<CrossReferenceInfo> found;
        QVERIFY(io.searchForCrossReference(QStringLiteral("nothing"), found, QString()));
        DeviceConfigurationViewer plc(description(QStringLiteral("Plc"), QStringLiteral("50001")), nullptr,
                                      QStringLiteral("Plc"), nullptr, QString(), QString(), true);
        QVERIFY(plc.findChild<QWidget*>(QStringLiteral("tabWidget"))->isHidden());
        QVERIFY(!plc.searchForCrossReference(QStringLiteral("nothing"), found, QString()));
    }

    void downloadStopsAtTheFirstFailure()
    {
        LinkedMemory linked("win");
        auto& memory = linked.memory;
        const QString device = linked.device;
        ProbeScope probes;
        auto w = window(QStringLiteral("50702"), device);   // four pages
        QCOMPARE(w->rowKeys().size(), 4);
        probes.log->failing << QStringLiteral("OutputAfterStoppingConfig");
        probes.log->calls.clear();
        QVERIFY(!w->download());
        QCOMPARE(probes.log->calls,
                 (QStringList{"save:BasicConfig", "save:OutputAfterStoppingConfig", "save:DeviceIOMapping",
                              "save:DeviceInfo", "download:BasicConfig", "download:OutputAfterStoppingConfig"}));
        QCOMPARE(wire(*memory), QStringList{"13@100"});

        // Hidden rows are saved and downloaded all the same.
        ProbeScope more;
        auto master = window(QStringLiteral("50101"), device);
        QVERIFY(master->isRowHidden(QStringLiteral("DeviceDiagnose")));
        QVERIFY(master->download());
        QVERIFY(more.log->calls.contains(QStringLiteral("save:DeviceDiagnose")));
        QVERIFY(more.log->calls.contains(QStringLiteral("download:DeviceDiagnose")));
    }

    // Collecting during a download would leave the rest of it unsent.
    void collectingWaitsForTheDownload()
    {
        LinkedMemory linked("win");
        auto& memory = linked.memory;
        const QString device = linked.device;
        ProbeScope probes;
        auto w = window(QStringLiteral("50702"), device);
        QList<QPair<quint32, QByteArray>> collectedMeanwhile{{1, QByteArray("x")}};
        probes.log->duringDownload = [&](const QString& key) {
            if (key == QLatin1String("OutputAfterStoppingConfig"))
                collectedMeanwhile = w->getDownloadInfo();
        };
        QVERIFY(w->download());
        QVERIFY(collectedMeanwhile.isEmpty());
        QCOMPARE(memory->requests().size(), 4);
        probes.log->duringDownload = nullptr;

        const auto blocks = w->getDownloadInfo();
        QCOMPARE(blocks.size(), 4);
        QCOMPARE(blocks.at(1).first, 0x200u);
        QCOMPARE(memory->requests().size(), 4);   // nothing sent
        QVERIFY(!w->deviceCommManage()->downloadFlag());
    }

    void onlineLock()
    {
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("PLC1");
        auto mine = window(QStringLiteral("50001"), QStringLiteral("plc1"));
        auto theirs = window(QStringLiteral("50001"), QStringLiteral("plc2"));
        mine->handleConnect(true);
        theirs->handleConnect(true);
        for (const auto& view : mine->pageViews())
            QVERIFY(!view->page->enableModify());
        for (const auto& view : theirs->pageViews())
            QVERIFY(view->page->enableModify());
        mine->handleConnect(false);
        for (const auto& view : mine->pageViews())
            QVERIFY(view->page->enableModify());
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("");
    }

    void gatedNotifications()
    {
        auto w = window(QStringLiteral("50102"), QStringLiteral("Plc"));
        w->clickItem(QStringLiteral("DeviceInfo"));
        w->jumpToSlaveStationBaseConfig(QStringLiteral("other"));
        QCOMPARE(w->currentRowKey(), QStringLiteral("DeviceInfo"));
        w->jumpToSlaveStationBaseConfig(QStringLiteral("PLC"));
        QCOMPARE(w->currentRowKey(), QStringLiteral("SlaveStationConfig"));
        w->jumpToIoMapping(QStringLiteral("plc"), QStringLiteral("plc"), QStringLiteral("x"), QString());
        QCOMPARE(w->currentRowKey(), QStringLiteral("DeviceIOMapping"));
        QVERIFY(w->getAddressExceedInfo().isEmpty());
    }

    // An address pass over a module's window records the addresses beyond
    // its controller's areas; a hidden I/O mapping row only clears them.
    void addressPass()
    {
        auto plc = description(QStringLiteral("PlcZ"), QStringLiteral("50001"));
        zoneSizes(plc, QStringLiteral("64"), QStringLiteral("4"), QStringLiteral("64"));
        store()->addMainConfiguration(plc);
        auto module = description(QStringLiteral("AQ4"), QStringLiteral("50601"));
        std::vector<ParameterIoValueElement> outputs;
        for (int i = 0; i < 3; ++i)
            outputs.push_back(ioElement(QStringLiteral("Q%1").arg(i), QStringLiteral("std:WORD")));
        channel(module, QStringLiteral("AQ"), QStringLiteral("output"), QStringLiteral("std:WORD"), outputs);
        DeviceConfigurationViewer w(module, nullptr, QStringLiteral("plcz"), nullptr);
        BaseDeviceViewer::resetInputOutputMappingAddress();
        w.calcuIoAddress(nullptr);
        // Outputs from byte 2: %QW1 fits 4 bytes, %QW2 and %QW3 do not.
        const auto exceeded = w.getAddressExceedInfo();
        QCOMPARE(exceeded.value(QStringLiteral("Q")).keys(), (QList<int>{4, 6}));
        QCOMPARE(w.getParametersByChannel().size(), size_t(1));
        QMetaObject::invokeMethod(&w, "setEnableItemSlots", Q_ARG(QString, QStringLiteral("DeviceIOMapping")),
                                  Q_ARG(bool, false));
        BaseDeviceViewer::resetInputOutputMappingAddress();
        w.calcuIoAddress(nullptr);
        QVERIFY(w.getAddressExceedInfo().isEmpty());
        store()->deleteDevice(QStringLiteral("PlcZ"));
    }

    void session_data()
    {
        QTest::addColumn<int>("containers");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("progress");
        QTest::addColumn<QStringList>("onWire");
        QTest::newRow("three") << 3 << QString() << true << QStringList{"20", "40", "60", "80", "100"}
                               << QStringList{"11", "13@100", "13@200", "13@300", "12"};
        QTest::newRow("one") << 1 << QString() << true << QStringList{"33", "67", "100"}
                             << QStringList{"11", "13@100", "12"};
        QTest::newRow("none") << 0 << QString() << true << QStringList{"50", "100"} << QStringList{"11", "12"};
        QTest::newRow("second of three fails") << 3 << "2" << false << QStringList{"20", "40"}
                                               << QStringList{"11", "13@100"};
    }

    void session()
    {
        QFETCH(int, containers);
        QFETCH(QString, failing);
        QFETCH(bool, ok);
        QFETCH(QStringList, progress);
        QFETCH(QStringList, onWire);
        LinkedMemory linked("plc");
        auto& memory = linked.memory;
        const QString device = linked.device;
        ProbeScope probes;
        std::vector<std::unique_ptr<DeviceConfigurationViewer>> windows;
        for (int i = 0; i < containers; ++i)
            windows.push_back(window(QStringLiteral("50501"), device));   // one page each
        if (!failing.isEmpty())
            probes.log->failing << QStringLiteral("DeviceInfo");
        // Only the window whose number is failing gets the failing page.
        DeviceParameterDownloadManage session(0, nullptr);
        QSignalSpy percent(&session, &DeviceParameterDownloadManage::updateProgressValueSignal);
        QSignalSpy shown(&session, &DeviceParameterDownloadManage::showProgressSignal);
        session.setDeviceCount(containers);
        bool result = session.requestStartSetDeviceParameter(device, true);
        QVERIFY(QApplication::overrideCursor());
        QVERIFY(session.progressDialog());
        for (int k = 1; result && k <= containers; ++k) {
            const bool fails = failing == QString::number(k);
            if (!fails)
                probes.log->failing.clear();
            else
                probes.log->failing << QStringLiteral("DeviceInfo");
            result = session.requestSetDeviceParameter(windows[size_t(k - 1)].get(), k, true);
        }
        if (result)
            result = session.requestEndSetDeviceParameter(device, true);
        QCOMPARE(result, ok);
        QCOMPARE(values(percent), progress);
        QCOMPARE(wire(*memory), onWire);
        QCOMPARE(shown.last().first().toBool(), false);
        QVERIFY(!QApplication::overrideCursor());
        QTRY_VERIFY_WITH_TIMEOUT(!session.progressDialog(), 5000);
        // The sequence is over either way: a new one may start.
        QVERIFY(session.requestStartSetDeviceParameter(device, false));
        QVERIFY(session.requestEndSetDeviceParameter(device, false));
    }

    void sessionRefusals()
    {
        LinkedMemory linked("plc");
        auto& memory = linked.memory;
        const QString device = linked.device;
        DeviceParameterDownloadManage session(1, nullptr);
        QSignalSpy percent(&session, &DeviceParameterDownloadManage::updateProgressValueSignal);
        QSignalSpy shown(&session, &DeviceParameterDownloadManage::showProgressSignal);

        memory->failNext(3, 1, SimConfigMemory::kStart);
        QVERIFY(!session.requestStartSetDeviceParameter(device, false));
        QTRY_VERIFY_WITH_TIMEOUT(
            VelmoraTest::logText(m_logFolder).contains(QStringLiteral("开始下载组态失败，错误码[11]")), 5000);
        QCOMPARE(wire(*memory), QStringList{"11"});
        QCOMPARE(percent.count() + shown.count(), 0);
        QVERIFY(!QApplication::overrideCursor());

        // A second start before the first sequence ended is refused.
        QVERIFY(session.requestStartSetDeviceParameter(device, false));
        QVERIFY(!session.requestStartSetDeviceParameter(device, false));
        QCOMPARE(wire(*memory), (QStringList{"11", "11"}));
        memory->failNext(2, 1, SimConfigMemory::kEnd);
        QVERIFY(!session.requestEndSetDeviceParameter(device, false));
        QTRY_VERIFY_WITH_TIMEOUT(
            VelmoraTest::logText(m_logFolder).contains(QStringLiteral("结束下载组态失败，错误码[10]")), 5000);
        QVERIFY(session.requestSetDeviceParameter(nullptr, 1, false));
        // Without the dialog (and its cursor) the good start still reports
        // its step, for a caller with a bar of its own; failures report none.
        QCOMPARE(values(percent), QStringList{"33"});
        QCOMPARE(shown.count(), 0);
        QVERIFY(!QApplication::overrideCursor());
    }

    void digest()
    {
        const QList<QPair<quint32, QByteArray>> blocks{{0x100, QByteArray::fromHex("DEADBEEF")}};
        const QByteArray input = DeviceParameterDownloadManage::digestInput(blocks);
        QCOMPARE(input, QByteArray::fromHex("0100" "00010000" "0C000000" "DEADBEEF"));
        QVERIFY(DeviceParameterDownloadManage::digestInput({}).isEmpty());

        const QString md5sum = QStandardPaths::findExecutable(QStringLiteral("md5sum"));
        if (md5sum.isEmpty())
            VELMORA_SKIP_MISSING_TOOL("md5sum is not installed");
        QProcess process;
        process.start(md5sum, QStringList());
        QVERIFY(process.waitForStarted(10000));
        process.write(input);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(10000));
        const QByteArray expected = QByteArray::fromHex(process.readAllStandardOutput().left(32));

        LinkedMemory linked("plc");
        auto& memory = linked.memory;
        const QString device = linked.device;
        ProbeScope probes;
        auto w = window(QStringLiteral("50501"), device);   // one page writing 01 01 at 0x100
        DeviceParameterDownloadManage session(0, nullptr);
        QVERIFY(session.calcDeviceParameterMD5().isEmpty());
        session.clearDownloadInfo();
        session.getDownloadInfo(w.get());
        session.getDownloadInfo(nullptr);
        QCOMPARE(session.downloadInfo().size(), 1);
        // What the window writes (01 01 at 0x100), laid out by hand as the
        // controller hashes it: block count, address, length with its 8
        // header bytes, data.
        const QByteArray written = QByteArray::fromHex("0100" "00010000" "0A000000" "0101");
        QCOMPARE(session.calcDeviceParameterMD5(), QCryptographicHash::hash(written, QCryptographicHash::Md5));
        QCOMPARE(memory->requests().size(), 0);
        QCOMPARE(QCryptographicHash::hash(input, QCryptographicHash::Md5), expected);
    }
};

QTEST_MAIN(TestDeviceConfigurationViewer)
#include "tst_deviceconfigurationviewer.moc"
