// The configuration goes down with the program. A PLC project whose
// controller runs an EtherCAT master with one slave is built and downloaded
// to the simulated PLC, logged out as a user downloads: the controller's
// configuration memory receives the project's configuration blocks between
// the download's start and end requests, then the program follows. A
// controller that refuses a block gets no end request and no program, and
// the user is told that the configuration download failed.

#include "e2enetwork.h"
#include "e2eplcproject.h"
#include "e2eprogram.h"
#include "e2esteps.h"

#include "boxwatcher.h"
#include "code/ieccodemanager.h"
#include "deviceconfigurationviewer.h"
#include "devicemanager.h"
#include "deviceparameterdownloadmanage.h"
#include "devicesimulator.h"
#include "netproviewer.h"
#include "projecttree/zelprojecttreeviewer.h"
#include "qsingleton.h"
#include "simconfigmemory.h"
#include "simplc.h"
#include "statemachine.h"
#include "store/zelparsermanager.h"
#include "zelcompileinfoviewer.h"
#include "zelstudiodockviewer.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace ZELStudio;
using DeviceSim::SimConfigMemory;

namespace {

const int kWait = 20000;

ZELParserManager* store()
{
    return QSingleton<ZELParserManager>::getInstance();
}

QList<QPair<quint32, QByteArray>> writtenBlocks(const QList<DeviceSim::ConfigRequest>& requests)
{
    QList<QPair<quint32, QByteArray>> blocks;
    for (const auto& request : requests)
        if (request.subCommand == SimConfigMemory::kWrite)
            blocks.append({request.address, request.data});
    return blocks;
}

QList<int> subCommands(const QList<DeviceSim::ConfigRequest>& requests)
{
    QList<int> codes;
    for (const auto& request : requests)
        codes << request.subCommand;
    return codes;
}

} // namespace

class TestPlcDownload : public QObject
{
    Q_OBJECT

    DeviceSim::DeviceSimulator sim{QStringLiteral("127.0.0.1")};
    std::shared_ptr<SimConfigMemory> memory;
    std::shared_ptr<DeviceSim::SimPlc> plc;
    quint16 port = 0;
    QTemporaryDir folder;
    std::unique_ptr<BoxWatcher> boxes;
    QString device;

    ZELProjectTreeViewer* tree() const { return E2E::projectTree(); }
    QTreeWidgetItem* deviceNode() const { return tree() ? tree()->getDeviceNode(device) : nullptr; }

    // Tool > Download program, answered with Ok; the bar's values while it
    // ran. False when the dialog did not show or did not close.
    bool download(QList<int>* bar)
    {
        auto closed = std::make_shared<bool>(false);
        auto values = std::make_shared<QList<int>>();
        auto answered = E2E::whenShown("ZELStudio::QueryToDownload", [closed, values](QWidget* dialog) {
            auto* progress = dialog->findChild<QProgressBar*>(QStringLiteral("progressDownload"));
            QObject::connect(progress, &QProgressBar::valueChanged, dialog, [values](int value) { *values << value; });
            dialog->findChild<QPushButton*>(QStringLiteral("pushButtonSure"))->click();
            *closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 120000);
        }, 10000);
        if (!E2E::trigger(E2E::menuEntry(QStringLiteral("Tool"), QStringLiteral("Download program"))))
            return false;
        *bar = *values;
        return *answered && *closed;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        TarselMonitor::DeviceManager::setBroadcastAddress(QHostAddress(QStringLiteral("127.0.0.1")));
        memory = SimConfigMemory::install(sim.device());
        plc = DeviceSim::SimPlc::install(sim.device(), DeviceSim::PlcModel::Plc);
        port = sim.startUdapTcp();
        QVERIFY(port != 0);
        QVERIFY(E2E::window());
        QTRY_VERIFY_WITH_TIMEOUT(E2E::window()->isVisible(), kWait);
        boxes.reset(new BoxWatcher);
    }

    void projectWithAnEtherCatBus()
    {
        const QString path = E2E::writePlcProject(folder.filePath(QStringLiteral("plant")),
                                                  QStringLiteral("counter := counter + 1;\n"));
        QVERIFY(!path.isEmpty());
        QVERIFY(E2E::openProjectByMenu(path));
        device = store()->getDevicesList().value(0);
        QTRY_VERIFY_WITH_TIMEOUT(deviceNode(), kWait);

        NetProViewer* topology = E2E::openNetworkConfig(tree(), deviceNode());
        QVERIFY(topology);
        QString why;
        QVERIFY2(E2E::switchOnBusMaster(topology, QStringLiteral("EtherCAT"), &why), qPrintable(why));
        QVERIFY2(E2E::addSlaveFromCatalogue(topology, QStringLiteral("VE-AIO4"), &why), qPrintable(why));
        QTreeWidgetItem* bus = tree()->getBusNode(device, QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        QVERIFY(bus);
        QCOMPARE(bus->childCount(), 1);
    }

    void buildWritesTheProgram()
    {
        QVERIFY(E2E::trigger(E2E::actionNamed(QStringLiteral("actionBuild"))));
        QTRY_VERIFY_WITH_TIMEOUT(E2E::window()->isEnabled()
                                     && !E2E::window()->compileInfoViewer()->compileManager().isBuilding(),
                                 180000);
        const QString output = E2E::window()->compileInfoViewer()->toPlainText();
        QVERIFY2(output.contains(QStringLiteral("0 error(s)")), qPrintable(output));
        const QString image = QSingleton<IECCodeManager>::getInstance()->getBuildPath(device) + QStringLiteral("/task.bin");
        QVERIFY2(QFileInfo(image).size() > 0, qPrintable(image));
    }

    void bindThroughTheScanDialog()
    {
        QString why;
        QVERIFY2(E2E::bindThroughScanDialog(device, port, &why), qPrintable(why + boxes->texts()));
        const auto manager = TarselMonitor::DeviceManager::getInstance(device);
        QVERIFY2(manager, qPrintable(boxes->texts()));
        QCOMPARE(int(manager->getDeviceInfo().udapTcpPort), int(port));
    }

    void downloadSendsTheConfigurationThenTheProgram()
    {
        // Logged out, as the user downloads.
        auto* machine = ZELDebugger::StateMachine::sm_pInstance;
        QTRY_COMPARE_WITH_TIMEOUT(int(machine->getCurrentState()), int(ZELDebugger::StateMachine::ProjectOpen), 30000);
        memory->clearRequests();
        boxes->boxes.clear();
        QList<int> bar;
        QVERIFY2(download(&bar), qPrintable(boxes->texts()));
        QTest::qWaitFor([this] { return !plc->program().isEmpty() || !boxes->boxes.isEmpty(); }, 60000);
        QVERIFY2(!plc->program().isEmpty(), qPrintable(boxes->texts()));
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts()));

        // Start, the blocks, end: nothing read, nothing after the end.
        const auto requests = memory->requests();
        const QList<int> codes = subCommands(requests);
        QVERIFY(codes.size() > 2);
        QCOMPARE(codes.first(), int(SimConfigMemory::kStart));
        QCOMPARE(codes.last(), int(SimConfigMemory::kEnd));
        QCOMPARE(codes.count(SimConfigMemory::kStart) + codes.count(SimConfigMemory::kEnd), 2);
        QCOMPARE(codes.count(SimConfigMemory::kWrite), codes.size() - 2);
        for (const auto& request : requests)
            QVERIFY(!request.malformed);

        // The blocks are the project's configuration, all of it: the
        // controller's digest of what it holds equals the project's.
        const QList<QPair<quint32, QByteArray>> blocks = writtenBlocks(requests);
        const QByteArray project = tree()->calcDeviceParameterMD5(device);
        QVERIFY(!project.isEmpty());
        QCOMPARE(QCryptographicHash::hash(DeviceParameterDownloadManage::digestInput(blocks), QCryptographicHash::Md5),
                 project);
        // Among them the bus slave's (its station, process data and slot
        // blocks) and the controller's own.
        QTreeWidgetItem* bus = tree()->getBusNode(device, QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        QVERIFY(bus && bus->childCount() == 1);
        for (QTreeWidgetItem* node : {bus->child(0), deviceNode()}) {
            auto* pages = qobject_cast<DeviceConfigurationViewer*>(ZELProjectTreeViewer::nodeInfo(node).bindWidget);
            QVERIFY(pages);
            const auto own = pages->getDownloadInfo();
            QVERIFY2(!own.isEmpty(), qPrintable(node->text(0)));
            for (const auto& block : own)
                QVERIFY2(blocks.contains(block), qPrintable(QStringLiteral("%1: block at %2").arg(node->text(0)).arg(block.first)));
        }

        // The configuration moved the first half of the bar (up to its
        // end at 50) before the program moved the rest.
        QStringList shown;
        for (int value : bar)
            shown << QString::number(value);
        QVERIFY2(bar.indexOf(50) > 0 && bar.first() > 0 && bar.first() < 50, qPrintable(shown.join(',')));
    }

    void aRefusedBlockStopsTheDownload()
    {
        QTRY_COMPARE_WITH_TIMEOUT(int(ZELDebugger::StateMachine::sm_pInstance->getCurrentState()),
                                  int(ZELDebugger::StateMachine::ProjectOpen), 30000);
        const QStringList programEvents = plc->events();
        memory->clearRequests();
        boxes->boxes.clear();
        memory->failNext(3, 1, SimConfigMemory::kWrite);
        QList<int> bar;
        QVERIFY(download(&bar));
        QTRY_VERIFY_WITH_TIMEOUT(!boxes->boxes.isEmpty(), kWait);
        QCOMPARE(boxes->boxes.first().title, QStringLiteral("Error"));
        QCOMPARE(boxes->boxes.first().text, QStringLiteral("Configuration download failed!\nDownload failed!"));
        // The controller was told of no end, and no program followed (the
        // program is queued only after the whole configuration went).
        QCOMPARE(subCommands(memory->requests()), (QList<int>{SimConfigMemory::kStart, SimConfigMemory::kWrite}));
        QCOMPARE(plc->events(), programEvents);
    }
};

VELMORA_E2E_MAIN(TestPlcDownload)
#include "tst_plcdownload.moc"
