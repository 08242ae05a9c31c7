// The hardware side of the project tree: drive-function nodes and their
// group folders, the layout windows found by function id, and the rules
// for bus names, station numbers, axis names, the configuration digest and
// pasted slaves; the pop-up menus of the nodes.

#include "treefixture.h"

#include "basedeviceviewer.h"
#include "connector.h"
#include "devicefunctionbaseview.h"
#include "devicefunctionmoduleregistry.h"
#include "devicefunctiontreemanager.h"
#include "deviceparameterdownload.h"
#include "deviceconfigurationviewer.h"
#include "base/globalsignalmanager.h"
#include "qsingleton.h"
#include "zelprojecttreeviewer.h"
#include "zelundomanager.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QMenu>
#include <QtTest>

using namespace ZELStudio;

namespace {

std::shared_ptr<HardwareConfiguration> functionDescription(int functionId)
{
    auto description = std::make_shared<HardwareConfiguration>();
    description->device.identification.type = QString::number(functionId);
    return description;
}

// A drive page of a given function id, named after its id.
class FunctionPage : public DeviceFunctionBaseView
{
public:
    FunctionPage(int functionId, QWidget* parent)
        : DeviceFunctionBaseView(QStringLiteral("SERVO1"), functionDescription(functionId), parent)
    {
        setTreeNodeShowText(QStringLiteral("F%1").arg(functionId));
    }
    void initLanguageText() override {}
    void onlineState() override {}
    void offlineState() override {}
};

std::shared_ptr<Connector> functionConnector(int functionId, const QString& shown)
{
    auto connector = std::make_shared<Connector>();
    connector->moduleType = QString::number(functionId);
    connector->strexplicit = shown;
    return connector;
}

QStringList entryTexts(const QVector<ZELProjectTreeViewer::TreeMenuEntry>& entries)
{
    QStringList texts;
    for (const auto& entry : entries)
        texts.append(entry.text);
    return texts;
}

QStringList childTexts(QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

// Test ids the function registry hands to FunctionPage.
const QList<int> kTestFunctions{60030, 60031, 60032, 60033};

} // namespace

class TestProjectTreeHardware : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    QStringList m_errors;
    std::shared_ptr<PLCOPENProject> m_project;

    QTreeWidgetItem* servoNode()
    {
        auto* device = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(device, DeviceNode, QStringLiteral("SERVO1"), nullptr);
        return device;
    }

    void loadGrouping(const QByteArray& enable)
    {
        const QByteArray text = "<Tree><EnableGroup>" + enable
            + "</EnableGroup><Strings/><Groups><Group id=\"motion\"><Group id=\"loops\"/></Group>"
              "<Group id=\"basic\"/></Groups><ModuleBindings><Module type=\"60031\" group=\"loops\"/>"
              "<Module type=\"60032\" group=\"loops\"/><Module type=\"60033\" group=\"basic\"/>"
              "</ModuleBindings></Tree>";
        const QString path = m_dir.filePath(QStringLiteral("device_function_tree.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), qint64(text.size()));
        file.close();
        auto* manager = QSingleton<DeviceFunctionTreeManager>::getInstance();
        manager->clear();
        QVERIFY(manager->loadFromFile(path));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (int id : kTestFunctions)
            DeviceFunctionModuleRegistry::instance().registerModule(
                id, QString(), [id](const SDeviceFunctionCreateContext& context) -> DeviceFunctionBaseView* {
                    return new FunctionPage(id, context.parent);
                });
    }

    void init()
    {
        m_errors.clear();
        ZELProjectTreeViewer::showCritical = [this](QWidget*, const QString& text) { m_errors.append(text); };
        m_tree.reset(new ZELProjectTreeViewer);
    }

    void cleanup()
    {
        m_tree.reset();
        TreeFixture::leaveOnline();
        ZELProjectTreeViewer::showCritical = nullptr;
        ZELProjectTreeViewer::askYesNo = nullptr;
        ZELProjectTreeViewer::runRightMenu = nullptr;
        ZELProjectTreeViewer::showInformation = nullptr;
    }

    QTreeWidgetItem* buildProject()
    {
        m_project = TreeFixture::project(m_dir.path());
        m_tree->initProjectTree(m_project);
        return m_tree->getDeviceNode(QStringLiteral("PLC1"));
    }

    QStringList menuOf(QTreeWidgetItem* item)
    {
        const ProjectTreeNodeInfo info = ZELProjectTreeViewer::nodeInfo(item);
        return entryTexts(m_tree->rightMenuEntries(info.nodeType, info));
    }

    QTreeWidgetItem* node(const QString& device, int kind, const QString& name)
    {
        return m_tree->getTreeNodeByName(m_tree->getDeviceNode(device), kind, name);
    }

    // ---- drive-function nodes --------------------------------------------------------------

    void shownFunctionsGetNodesWithTheirPages()
    {
        auto* manager = QSingleton<DeviceFunctionTreeManager>::getInstance();
        manager->clear();
        QVERIFY(!manager->loadFromFile(m_dir.filePath(QStringLiteral("missing.xml"))));
        QTreeWidgetItem* device = servoNode();
        auto main = std::make_shared<HardwareConfiguration>();
        main->device.connectors = {functionConnector(60033, QStringLiteral("true")),
                                   functionConnector(60030, QStringLiteral("false")),
                                   functionConnector(60032, QStringLiteral("TRUE")),
                                   functionConnector(60099, QStringLiteral("true"))};
        m_tree->initTreeFunctionNode(device, main);
        // Without grouping: description order; hidden and unknown
        // functions have no node.
        QCOMPARE(childTexts(device), (QStringList{"F60033", "F60032"}));
        const ProjectTreeNodeInfo info = ZELProjectTreeViewer::nodeInfo(device->child(0));
        QCOMPARE(info.nodeType, int(DeviceFunctionNode));
        QCOMPARE(info.deviceName, QStringLiteral("SERVO1"));
        auto* page = dynamic_cast<FunctionPage*>(info.bindWidget);
        QVERIFY(page);
        QCOMPARE(page->getProjectTreeItem(), device->child(0));
    }

    void groupFoldersComeFirstAndAreReused()
    {
        loadGrouping("true");
        QTreeWidgetItem* device = servoNode();
        auto main = std::make_shared<HardwareConfiguration>();
        main->device.connectors = {functionConnector(60030, QStringLiteral("true")),
                                   functionConnector(60033, QStringLiteral("true")),
                                   functionConnector(60031, QStringLiteral("true")),
                                   functionConnector(60032, QStringLiteral("true"))};
        m_tree->initTreeFunctionNode(device, main);
        // motion (order 0) before basic (order 2), the ungrouped function
        // after the folders.
        QCOMPARE(childTexts(device), (QStringList{"motion", "basic", "F60030"}));
        QTreeWidgetItem* motion = device->child(0);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(motion).nodeType, int(DeviceFunctionGroupNode));
        QVERIFY(motion->isExpanded());
        QCOMPARE(childTexts(motion), QStringList{"loops"});
        QCOMPARE(childTexts(motion->child(0)), (QStringList{"F60031", "F60032"}));
        QCOMPARE(childTexts(device->child(1)), QStringList{"F60033"});

        // An unknown group goes to the end; a known one is found
        // again ignoring case.
        QTreeWidgetItem* unknown = m_tree->ensureDeviceFunctionGroupItem(device, QStringLiteral("zzz"));
        QTreeWidgetItem* basic = m_tree->ensureDeviceFunctionGroupItem(device, QStringLiteral("BASIC"));
        QCOMPARE(basic, device->child(1));
        QCOMPARE(device->indexOfChild(unknown), device->childCount() - 1);
        QVERIFY(!m_tree->ensureDeviceFunctionGroupItem(device, QString()));
        QVERIFY(!m_tree->ensureDeviceFunctionAttachParent(nullptr, QStringLiteral("60031")));
        QCOMPARE(m_tree->ensureDeviceFunctionAttachParent(device, QStringLiteral("60099")), device);
        QSingleton<DeviceFunctionTreeManager>::getInstance()->clear();
    }

    void scriptAndTerminalWindowsAreFoundByFunctionId()
    {
        const auto project = TreeFixture::project(m_dir.path());
        m_tree->initProjectTree(project);
        QTreeWidgetItem* device = m_tree->getDeviceNode(QStringLiteral("SERVO1"));
        QVERIFY(device);
        m_tree->setCurrentItem(device);
        m_tree->setCurrentDevice();
        QCOMPARE(m_tree->getCurrentDeviceItem(), device);
        auto* folder = new QTreeWidgetItem(device);
        m_tree->setDataByTreeWidgetItem(folder, DeviceFunctionGroupNode, QStringLiteral("g"), nullptr);
        auto* terminal = new QTreeWidgetItem(folder);
        m_tree->setDataByTreeWidgetItem(terminal, DeviceFunctionNode, QStringLiteral("Terminal"),
                                        new FunctionPage(60021, m_tree.get()));
        auto* script = new QTreeWidgetItem(device);
        m_tree->setDataByTreeWidgetItem(script, DeviceFunctionNode, QStringLiteral("Script"),
                                        new FunctionPage(60024, m_tree.get()));
        QCOMPARE(m_tree->findLayoutWindowTreeItem(ZELProjectTreeViewer::DriveScript), script);
        QCOMPARE(m_tree->findLayoutWindowTreeItem(ZELProjectTreeViewer::Terminal), terminal);
        // A plain widget of the same kind never counts.
        delete terminal;
        auto* plain = new QTreeWidgetItem(device);
        m_tree->setDataByTreeWidgetItem(plain, DeviceFunctionNode, QStringLiteral("T"), new QWidget(m_tree.get()));
        QVERIFY(!m_tree->findLayoutWindowTreeItem(ZELProjectTreeViewer::Terminal));
    }

    // ---- pop-up menus ------------------------------------------------------------------------

    void sfcPouMenuStartsWithItsElements()
    {
        buildProject();
        QTreeWidgetItem* sfc = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("S1"));
        QVERIFY(sfc);
        const QStringList pouEntries{"Cut POU", "Copy POU", "AI Gen Content", "AI Gen POU Comment", "Export",
                                     "Delete"};
        const QStringList texts = menuOf(sfc);
        QCOMPARE(texts.mid(0, 8), QStringList({"Add Transition", "Add Action"}) + pouEntries);
        QCOMPARE(texts.last(), QStringLiteral("Encrypt"));
        // The menu as shown: a separator after "Add Action".
        QStringList shown;
        ZELProjectTreeViewer::runRightMenu = [&shown](QMenu* menu) -> QAction* {
            for (QAction* action : menu->actions())
                shown.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            return nullptr;
        };
        const ProjectTreeNodeInfo info = ZELProjectTreeViewer::nodeInfo(sfc);
        m_tree->showRightMenu(info.nodeType, info);
        QCOMPARE(shown.mid(0, 4), (QStringList{"Add Transition", "Add Action", "-", "Cut POU"}));
        QVERIFY(!menuOf(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main"))).contains("Add Action"));
    }

    void encryptedObjectsOfferOnlyDecrypt()
    {
        buildProject();
        const QString plc = QStringLiteral("PLC1");
        auto* store = TreeFixture::store();
        store->getPou(plc, QStringLiteral("Main"))->setEncrypt(true);
        store->getTask(plc, QStringLiteral("TaskC"))->setEncrypt(true);
        store->getGlobalVarList(plc, QStringLiteral("GVL"))->setEncrypt(true);
        store->getDataTypeVarList(plc, QStringLiteral("MyStruct"))->setEncrypt(true);
        const QList<QPair<int, QString>> nodes{{PouNode, "Main"}, {TaskNode, "TaskC"}, {GlobalVarListNode, "GVL"},
                                               {DataTypeNode, "MyStruct"}};
        for (const auto& at : nodes) {
            QTreeWidgetItem* item = node(plc, at.first, at.second);
            QVERIFY2(item, qPrintable(at.second));
            QCOMPARE(menuOf(item), QStringList{"Decrypt"});
        }
        // A node whose object the store no longer has offers nothing.
        QTreeWidgetItem* ghost = new QTreeWidgetItem(m_tree->getDeviceNode(plc));
        m_tree->setDataByTreeWidgetItem(ghost, PouNode, QStringLiteral("Gone"), nullptr);
        QVERIFY(menuOf(ghost).isEmpty());
    }

    void driveDevicesOfferOnlyDeviceCommands()
    {
        buildProject();
        for (const QString& name : {QStringLiteral("VFD1"), QStringLiteral("SERVO1"), QStringLiteral("MOTOR1")})
            QCOMPARE(menuOf(m_tree->getDeviceNode(name)),
                     (QStringList{"Set as current device", "Delete device", "Rename"}));
        QCOMPARE(menuOf(m_tree->getDeviceNode(QStringLiteral("PLC1"))).mid(0, 4),
                 (QStringList{"Add POU", "Import", "Add data type", "Paste data type"}));
    }

    void busMenusFollowTheProtocol_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("OPC UA") << "OPCUA:OPC UA_Server" << QStringList{"Delete"};
        QTest::newRow("EtherCAT") << "EtherCAT_1:ethercat_Master"
                                  << QStringList{"Scanning device", "Paste", "Delete"};
        QTest::newRow("CANopen") << "CANopen_1:CANopen_Master" << QStringList{"Paste", "Delete"};
    }

    void busMenusFollowTheProtocol()
    {
        QFETCH(QString, record);
        QFETCH(QStringList, entries);
        auto* bus = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(bus, BusProtocolNode, record, nullptr, QStringLiteral("PLC1"));
        QCOMPARE(menuOf(bus), entries);
    }

    void deleteEntriesCarryTheNodeKind()
    {
        QTreeWidgetItem* plc = buildProject();
        QTreeWidgetItem* transition = m_tree->getTreeNodeByName(plc, TransitionNode, QStringLiteral("T1"));
        QVERIFY(transition);
        const ProjectTreeNodeInfo info = ZELProjectTreeViewer::nodeInfo(transition);
        const auto entries = m_tree->rightMenuEntries(info.nodeType, info);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().deleteKind, int(TransitionNode));

        // Choosing Delete on a POU reaches the common delete slot, which
        // asks first.
        QTreeWidgetItem* main = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main"));
        m_tree->setCurrentItem(main);
        QStringList asked;
        ZELProjectTreeViewer::askYesNo = [&asked](QWidget*, const QString&, const QString& text) {
            asked.append(text);
            return false;
        };
        ZELProjectTreeViewer::runRightMenu = [](QMenu* menu) -> QAction* {
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String("Delete"))
                    return action;
            return nullptr;
        };
        const ProjectTreeNodeInfo mainInfo = ZELProjectTreeViewer::nodeInfo(main);
        m_tree->showRightMenu(mainInfo.nodeType, mainInfo);
        QCOMPARE(asked.size(), 1);
        QVERIFY(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main")));
    }

    void noMenuOnlineForTheCurrentDevice()
    {
        QTreeWidgetItem* plc = buildProject();
        m_tree->resize(400, 600);
        m_tree->show();
        m_tree->expandAll();
        QCOMPARE(m_tree->getCurrentDeviceItem(), plc);
        int shown = 0;
        ZELProjectTreeViewer::runRightMenu = [&shown](QMenu*) -> QAction* {
            ++shown;
            return nullptr;
        };
        const auto rightClick = [this](QTreeWidgetItem* item) {
            m_tree->scrollToItem(item);
            const QPoint point = m_tree->visualItemRect(item).center();
            emit m_tree->customContextMenuRequested(point);
        };
        QTreeWidgetItem* main = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main"));
        rightClick(main);
        QCOMPARE(shown, 1);
        TreeFixture::goOnline();
        rightClick(main);
        rightClick(plc);
        QCOMPARE(shown, 1);
        // Another device still has its menu.
        rightClick(m_tree->getDeviceNode(QStringLiteral("MC1")));
        QCOMPARE(shown, 2);
    }

    void etherCATTaskStaysWhileTheMasterIsThere()
    {
        QTreeWidgetItem* plc = buildProject();
        auto* taskManager = m_tree->getNodeByType(plc, TaskManageNode);
        QVERIFY(taskManager);
        auto* task = new QTreeWidgetItem(taskManager);
        m_tree->setDataByTreeWidgetItem(task, TaskNode, QStringLiteral("EtherCAT_TASK"), nullptr);
        QStringList infos;
        ZELProjectTreeViewer::showInformation = [&infos](QWidget*, const QString& title, const QString& text) {
            infos.append(title + QLatin1Char('|') + text);
        };
        int asked = 0;
        ZELProjectTreeViewer::askYesNo = [&asked](QWidget*, const QString&, const QString&) {
            ++asked;
            return false;
        };
        // Without a master the task may go.
        QVERIFY(m_tree->isCanDeleteEtherCATTaskNode(task));
        auto* bus = new QTreeWidgetItem(plc);
        m_tree->setDataByTreeWidgetItem(bus, BusProtocolNode, QStringLiteral("EtherCAT_1:EtherCAT_Master"), nullptr);
        QCOMPARE(m_tree->getBusNode(QStringLiteral("plc1"), QStringLiteral("ethercat"), QStringLiteral("MASTER")), bus);
        QVERIFY(!m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("Slave")));
        m_tree->setCurrentItem(task);
        m_tree->commonDeleteObjectSlot(TaskNode);
        QCOMPARE(infos,
                 QStringList{"Info|EtherCAT master station enabled, this task cannot be deleted"});
        QCOMPARE(asked, 0);
        QVERIFY(!m_tree->isCanDeleteEtherCATTaskNode(task));
        QVERIFY(m_tree->isCanDeleteEtherCATTaskNode(nullptr));
        ZELProjectTreeViewer::showInformation = nullptr;
    }

    void globalListFolderShowsOnlyWithLists()
    {
        QTreeWidgetItem* plc = buildProject();
        QTreeWidgetItem* folder = m_tree->getNodeByType(m_tree->getVarManageNode(plc), GlobalVarFolderNode);
        QVERIFY(folder && folder->childCount() > 0);
        m_tree->setGlobalVarListShowState(plc);
        QVERIFY(!folder->isHidden());
        qDeleteAll(folder->takeChildren());
        m_tree->setGlobalVarListShowState(plc);
        QVERIFY(folder->isHidden());
    }

    // ---- configuration digest, download and link -------------------------------------------

    void downloadStopsAtTheFailingNode()
    {
        QTreeWidgetItem* plc = buildProject();
        QList<QTreeWidgetItem*> modules;
        for (int i = 0; i < 4; ++i) {
            auto* module = new QTreeWidgetItem(plc);
            m_tree->setDataByTreeWidgetItem(module, AxisNode, QStringLiteral("M%1").arg(i),
                                            new QWidget(m_tree.get()));
            modules.append(module);
        }
        QList<QTreeWidgetItem*> items;
        m_tree->getDeviceConfigurationItems(plc, items);
        QCOMPARE(items, QList<QTreeWidgetItem*>{plc} + modules);

        struct Recording : DeviceParameterDownload {
            QStringList log;
            int failAt = 3;
            bool requestStartSetDeviceParameter(const QString& device, bool) override
            {
                log.append(QStringLiteral("start ") + device);
                return true;
            }
            bool requestSetDeviceParameter(QWidget*, int count, bool) override
            {
                log.append(QStringLiteral("node %1").arg(count));
                return count != failAt;
            }
            bool requestEndSetDeviceParameter(const QString&, bool) override
            {
                log.append(QStringLiteral("end"));
                return true;
            }
        };
        auto recording = std::make_shared<Recording>();
        m_tree->setParameterDownload(recording);
        QStringList infos;
        ZELProjectTreeViewer::showInformation = [&infos](QWidget*, const QString& title, const QString& text) {
            infos.append(title + QLatin1Char('|') + text);
        };
        m_tree->downloadDeviceParameterSlots(QStringLiteral("plc1"));
        QCOMPARE(recording->log, (QStringList{"start plc1", "node 1", "node 2", "node 3"}));
        QCOMPARE(infos, QStringList{"Error|Download failed"});

        recording->log.clear();
        recording->failAt = -1;
        infos.clear();
        m_tree->downloadDeviceParameterSlots(QStringLiteral("PLC1"));
        QCOMPARE(recording->log.size(), 7);
        QCOMPARE(recording->log.last(), QStringLiteral("end"));
        QVERIFY(infos.isEmpty());
        // Pages without download data digest to nothing; so does a device
        // without node.
        QCOMPARE(m_tree->calcDeviceParameterMD5(QStringLiteral("PLC1")), QByteArray());
        QCOMPARE(m_tree->calcDeviceParameterMD5(QStringLiteral("NOPE")), QByteArray());

        // A module the project does not know is named and nothing is sent.
        auto* ghost = new QTreeWidgetItem(plc);
        m_tree->setDataByTreeWidgetItem(ghost, ChildDeviceNode, QStringLiteral("Ghost:X"), new QWidget(m_tree.get()));
        recording->log.clear();
        infos.clear();
        m_tree->downloadDeviceParameterSlots(QStringLiteral("PLC1"));
        QVERIFY(recording->log.isEmpty());
        QCOMPARE(m_errors, QStringList{"The module Ghost is not in the project."});
        QCOMPARE(infos, QStringList{"Error|Download failed"});
    }

    void unlinkStopsTheTraceBeforeLeavingOnline()
    {
        buildProject();
        TreeFixture::goOnline();
        QStringList order;
        connect(m_tree.get(), &ZELProjectTreeViewer::stopTraceSig, this, [&order] { order.append("stop trace"); });
        connect(TreeFixture::machine(), &ZELDebugger::StateMachine::machineEventChanged, this,
                [&order](ZELDebugger::StateMachine::MachineState state) {
                    order.append(QStringLiteral("state %1").arg(int(state)));
                });
        auto* bus = QSingleton<GlobalSignalManager>::getInstance();
        bus->setOscStartState(true);
        m_tree->unlinkDevice(QStringLiteral("PLC1"));
        bus->setOscStartState(false);
        QVERIFY(order.size() >= 2);
        QCOMPARE(order.first(), QStringLiteral("stop trace"));
        QCOMPARE(TreeFixture::machine()->getCurrentState(), ZELDebugger::StateMachine::ProjectOpen);
        disconnect(TreeFixture::machine(), nullptr, this, nullptr);
    }

    // ---- axis nodes -------------------------------------------------------------------------

    void axisPoolSortsByAxisNumber_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("pool");
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("FALSE") << "FALSE" << false;
        QTest::newRow("empty") << "" << false;
    }

    void axisPoolSortsByAxisNumber()
    {
        QFETCH(QString, shown);
        QFETCH(bool, pool);
        buildProject();
        const QString mc = QStringLiteral("MC1");
        auto configuration = TreeFixture::store()->getDevice(mc);
        QVERIFY(configuration);
        auto softMotion = std::make_shared<Connector>();
        softMotion->interfaceName = QStringLiteral("common.softmotion.general");
        softMotion->strexplicit = shown;
        configuration->hardwareConfiguration->device.addConnector(softMotion);
        const auto axis = [](const QString& name, const QString& number, const QString& drive) {
            auto a = StoreFixture::descriptionWith(
                name, QStringLiteral("AxisConfigParameter"),
                {{QStringLiteral("AxisNumber"), number}, {QStringLiteral("AxisLinkDevice"), drive}});
            a->device.info.name = QStringLiteral("M");
            return a;
        };
        configuration->axes = {axis("A3", "3", ""), axis("A1", "1", "Drive_1"), axis("A2", "2", ""),
                               axis("B1", "1", "")};
        QTreeWidgetItem* device = m_tree->getDeviceNode(mc);
        const int before = device->childCount();
        m_tree->initAxisPoolNode(device, configuration);
        if (!pool) {
            QCOMPARE(device->childCount(), before);
            return;
        }
        QTreeWidgetItem* axes = m_tree->getNodeByType(device, AxisPoolNode);
        QVERIFY(axes);
        // 3, 1, 2 become 1, 2, 3; the second axis numbered 1 keeps its place.
        QCOMPARE(childTexts(axes), (QStringList{"A1(M_1: Drive_1)", "A2(M_2)", "A3(M_3)", "B1(M_1)"}));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(axes->child(0)).nodeName, QStringLiteral("A1"));
        QVERIFY(qobject_cast<DeviceConfigurationViewer*>(ZELProjectTreeViewer::nodeInfo(axes->child(0)).bindWidget));

        // A changed number moves the node and updates its text.
        TreeFixture::store()->modifyIdentifierValue(configuration->axes.at(2), QString(),
                                                    QStringLiteral("AxisConfigParameter"), QStringLiteral("AxisNumber"),
                                                    QStringLiteral("0"));
        m_tree->updateAxisNumToProjectViewSlot(mc, QStringLiteral("a2"));
        QCOMPARE(childTexts(axes).first(), QStringLiteral("A2(M_0)"));
    }

    // ---- bus and module nodes ----------------------------------------------------------------

    void busesAndModulesOfAPlc()
    {
        m_project = TreeFixture::project(m_dir.path());
        auto plc = TreeFixture::store()->getDevice(QStringLiteral("PLC1"));
        QVERIFY(plc);
        auto master = StoreFixture::description(QStringLiteral("EtherCAT_1"));
        master->device.info.name = QStringLiteral("EtherCAT Master");
        auto bus = StoreFixture::bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"), master);
        auto drive = StoreFixture::description(QStringLiteral("Drive"));
        drive->device.info.name = QStringLiteral("SV");
        bus->addSlaveStation(drive);
        plc->netWorkConfigurations.push_back(bus);

        // A module with mapped inputs: a variable on the element, one on a
        // bit below an unmapped element, and an unmapped element.
        auto module = StoreFixture::description(QStringLiteral("AB_12_1"));
        module->device.info.name = QStringLiteral("AB-12");
        auto parameter = std::make_shared<Parameter>();
        parameter->name = QStringLiteral("Inputs");
        parameter->attributes.channel = QStringLiteral("input");
        ParameterIoValueElement start(QStringLiteral("I0"), QStringLiteral("I0"), QString());
        start.extraText = QStringLiteral("Start");
        start.ioAddress = QStringLiteral("%IX0.0");
        ParameterIoValueElement word(QStringLiteral("W1"), QStringLiteral("W1"), QString());
        ParameterIoValueElement bit(QStringLiteral("B0"), QStringLiteral("B0"), QString());
        bit.extraText = QStringLiteral("Stop");
        bit.ioAddress = QStringLiteral("%IX2.0");
        word.elements.push_back(bit);
        parameter->ioValueElements = {start, word, ParameterIoValueElement()};
        auto connector = std::make_shared<Connector>();
        connector->hostParameterSet.addParameter(parameter);
        module->device.addConnector(connector);
        auto expansion = std::make_shared<OutwardExpansionConfiguration>();
        expansion->hardwareConfiguration = module;
        plc->addChildConfiguration(expansion);

        m_tree->initProjectTree(m_project);
        QTreeWidgetItem* device = m_tree->getDeviceNode(QStringLiteral("PLC1"));
        QTreeWidgetItem* busNode = m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"),
                                                      QStringLiteral("Master"));
        QVERIFY(busNode);
        QCOMPARE(busNode->text(0), QStringLiteral("EtherCAT_1(EtherCAT Master)"));
        QVERIFY(busNode->isExpanded());
        QCOMPARE(childTexts(busNode), QStringList{"Drive(SV)"});
        QVERIFY(qobject_cast<DeviceConfigurationViewer*>(ZELProjectTreeViewer::nodeInfo(busNode).bindWidget));
        // The bus menu offers scanning, pasting and deleting.
        QCOMPARE(menuOf(busNode), (QStringList{"Scanning device", "Paste", "Delete"}));

        QTreeWidgetItem* moduleNode = m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("AB_12_1"));
        QVERIFY(moduleNode);
        QCOMPARE(moduleNode->text(0), QStringLiteral("AB_12_1(AB-12)"));
        QCOMPARE(childTexts(moduleNode), (QStringList{"Start (%IX0.0)", "Stop (%IX2.0)"}));

        // The configuration order: device, module, bus, slave.
        QList<QTreeWidgetItem*> items;
        m_tree->getDeviceConfigurationItems(device, items);
        QCOMPARE(items, (QList<QTreeWidgetItem*>{device, moduleNode, busNode, busNode->child(0)}));

        // Refreshing the module's I/O rebuilds its variable nodes.
        qDeleteAll(moduleNode->takeChildren());
        m_tree->updateChildDeviceIOSlots(QStringLiteral("plc1"), QStringLiteral("ab_12_1"));
        QCOMPARE(childTexts(moduleNode), (QStringList{"Start (%IX0.0)", "Stop (%IX2.0)"}));
    }

    // A project opens without building its device pages, and looking at
    // every page of every configuration window afterwards writes the same
    // file again and offers no save: controller, EtherCAT master and
    // slave, and an analog module with its I/O mapping.
    void openingAndShowingDevicePagesKeepsTheSavedFileByteForByte()
    {
        QAction save;
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(&save);
        m_project = TreeFixture::project(m_dir.path());
        auto plc = TreeFixture::store()->getDevice(QStringLiteral("PLC1"));
        QVERIFY(plc);
        auto bus = StoreFixture::bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"),
                                     TreeFixture::model(QStringLiteral("EtherCAT_1"), 50301, QStringLiteral("Bus")));
        bus->addSlaveStation(TreeFixture::model(QStringLiteral("Drive"), 50302, QStringLiteral("Servo")));
        plc->netWorkConfigurations.push_back(bus);
        auto module = TreeFixture::model(QStringLiteral("AQ_1"), 50601, QStringLiteral("Module"));
        auto outputs = std::make_shared<Parameter>();
        outputs->name = QStringLiteral("AQ");
        outputs->type = QStringLiteral("std:WORD");
        outputs->attributes.channel = QStringLiteral("output");
        outputs->ioValueElements = {ParameterIoValueElement(QStringLiteral("Q0"), QStringLiteral("Q0"), QString())};
        auto connector = std::make_shared<Connector>();
        connector->moduleType = QStringLiteral("50601");
        connector->hostParameterSet.addParameter(outputs);
        module->device.addConnector(connector);
        auto expansion = std::make_shared<OutwardExpansionConfiguration>();
        expansion->hardwareConfiguration = module;
        plc->addChildConfiguration(expansion);
        // A build writes the section titles of the program language into
        // the model: the file is saved as a first build leaves it.
        m_tree->initProjectTree(m_project);
        m_tree.reset(new ZELProjectTreeViewer);
        QTemporaryDir saved;
        QVERIFY(saved.isValid());
        QVERIFY(TreeFixture::store()->saveAsProject(saved.path()));
        const QString path = TreeFixture::store()->getProjectPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();
        QVERIFY(!written.isEmpty());

        QVERIFY(TreeFixture::store()->openProject(path));
        save.setEnabled(false);
        m_tree->initProjectTree(TreeFixture::store()->getProjectNode());
        QTreeWidgetItem* device = m_tree->getDeviceNode(QStringLiteral("PLC1"));
        auto* own = qobject_cast<DeviceConfigurationViewer*>(ZELProjectTreeViewer::nodeInfo(device).bindWidget);
        QVERIFY(own);
        QVERIFY(!own->pagesBuilt());
        m_tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tree.get(), 10000));
        QList<QTreeWidgetItem*> items;
        m_tree->getDeviceConfigurationItems(device, items);
        QCOMPARE(items.size(), 4);
        int pages = 0;
        for (QTreeWidgetItem* item : items) {
            auto* window = qobject_cast<DeviceConfigurationViewer*>(ZELProjectTreeViewer::nodeInfo(item).bindWidget);
            QVERIFY(window);
            window->show();
            QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10000);
            for (const QString& key : window->rowKeys()) {
                window->clickItem(key);
                QVERIFY(window->currentPage() && window->currentPage()->isVisible());
                ++pages;
            }
            window->hide();
        }
        QVERIFY(pages >= 4 * 3);
        QVERIFY(!save.isEnabled());
        QVERIFY(TreeFixture::store()->saveProject());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), written);
        TreeFixture::store()->closeOpenedFile();
        QSingleton<ZELUndoManager>::getInstance()->setSaveAction(nullptr);
    }

    // ---- rules -----------------------------------------------------------------------------

    void freeStationNumber_data()
    {
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << QList<int>{} << 1;
        QTest::newRow("1 2 3") << QList<int>{3, 1, 2} << 4;
        QTest::newRow("gap after 1") << QList<int>{1, 3} << 2;
        QTest::newRow("minimum free") << QList<int>{2, 3} << 1;
        QTest::newRow("full") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 10;
        QTest::newRow("doubles") << QList<int>{1, 1, 2} << 3;
    }

    void freeStationNumber()
    {
        QFETCH(QList<int>, taken);
        QFETCH(int, expected);
        QCOMPARE(ZELProjectTreeViewer::freeStationNumber(taken, 10, 1), expected);
    }

    void busProtocolShowName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("RS485 slave") << "RS485" << "Slave" << "Modbus Local Slave Station";
        QTest::newRow("rs232 freedom") << "rs232" << "freedom" << "Modbus Free Protocol";
        QTest::newRow("CANopen master") << "CANopen" << "Master" << "CANopen Master Station";
        QTest::newRow("EtherCAT master") << "EtherCAT" << "Master" << " Master Station";
        QTest::newRow("unknown type") << "RS485" << "Other" << "Modbus";
    }

    void busProtocolShowName()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, expected);
        QCOMPARE(ZELProjectTreeViewer::getBusProtocolShowName(name, type), expected);
    }

    void dataTypeSizes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("letter");
        QTest::newRow("BIT is a byte") << "std:BIT" << 8 << "B";
        QTest::newRow("BOOL") << "std:BOOL" << 1 << "X";
        QTest::newRow("UINT") << "std:UINT" << 16 << "W";
        QTest::newRow("REAL") << "std:REAL" << 32 << "D";
        QTest::newRow("LREAL") << "std:LREAL" << 64 << "L";
        QTest::newRow("unknown") << "std:STRING" << 0 << "";
        QTest::newRow("no prefix") << "BOOL" << 0 << "";
    }

    void dataTypeSizes()
    {
        QFETCH(QString, type);
        QFETCH(int, bits);
        QFETCH(QString, letter);
        QCOMPARE(ZELProjectTreeViewer::getDataTypeSize(type), bits);
        QCOMPARE(ZELProjectTreeViewer::getDataTypeString(bits), letter);
        QCOMPARE(ZELProjectTreeViewer::calc_align(9, 8), 16u);
        QCOMPARE(ZELProjectTreeViewer::calc_align(16, 8), 16u);
    }

    void axisNamesIgnoreCase()
    {
        auto* pool = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(pool, AxisPoolNode, QStringLiteral("Axis"), nullptr);
        QCOMPARE(m_tree->getAxisName(pool, QStringLiteral("Axis_0"), QStringLiteral("Axis")), QStringLiteral("Axis_0"));
        for (const QString& name : {QStringLiteral("axis_0"), QStringLiteral("Axis_1")}) {
            auto* axis = new QTreeWidgetItem(pool);
            m_tree->setDataByTreeWidgetItem(axis, AxisNode, name, nullptr);
        }
        QCOMPARE(m_tree->getAxisName(pool, QStringLiteral("Axis_0"), QStringLiteral("Axis")), QStringLiteral("Axis_2"));
    }

    void digestMatchesTheHandBuiltBuffer()
    {
        QCOMPARE(ZELProjectTreeViewer::deviceParameterDigest({}), QByteArray());
        const QPair<quint32, QByteArray> a{0x1000, QByteArray("\x01\x02\x03", 3)};
        const QPair<quint32, QByteArray> b{0x20304050, QByteArray("xy")};
        QByteArray buffer;
        auto put16 = [&buffer](quint16 v) { buffer.append(char(v & 0xff)).append(char(v >> 8)); };
        auto put32 = [&buffer](quint32 v) {
            for (int i = 0; i < 4; ++i)
                buffer.append(char((v >> (8 * i)) & 0xff));
        };
        put16(2);
        put32(0x1000);
        put32(3 + 8);
        buffer.append("\x01\x02\x03", 3);
        put32(0x20304050);
        put32(2 + 8);
        buffer.append("xy");
        const QByteArray digest = ZELProjectTreeViewer::deviceParameterDigest({a, b});
        QCOMPARE(digest, QCryptographicHash::hash(buffer, QCryptographicHash::Md5));
        QCOMPARE(digest.size(), 16);
        QVERIFY(ZELProjectTreeViewer::deviceParameterDigest({b, a}) != digest);
    }

    void pastedSlaveValues()
    {
        QCOMPARE(ZELProjectTreeViewer::freeSlaveName(QStringLiteral("Drive"), {"Drive", "Drive_1"}),
                 QStringLiteral("Drive_2"));
        QCOMPARE(ZELProjectTreeViewer::freeSlaveName(QStringLiteral("Drive"), {"drive"}), QStringLiteral("Drive"));
        QCOMPARE(ZELProjectTreeViewer::freeEnableAddress(7, {7, 8}), 9);
        QCOMPARE(ZELProjectTreeViewer::freeEnableAddress(5, {7, 8}), 5);
        const QSet<QString> taken{"192.168.1.10", "192.168.1.11"};
        QCOMPARE(ZELProjectTreeViewer::freeIpAddress(QStringLiteral("192.168.1. 10"), taken),
                 QStringLiteral("192.168.1.12"));
        QCOMPARE(ZELProjectTreeViewer::freeIpAddress(QStringLiteral("192.168. 1.20"), taken),
                 QStringLiteral("192.168.1.20"));
        QCOMPARE(ZELProjectTreeViewer::freeIpAddress(QStringLiteral("192.168.1"), taken), QStringLiteral("192.168.1"));
        // No address past 255.
        QCOMPARE(ZELProjectTreeViewer::freeIpAddress(QStringLiteral("10.0.0.255"), {"10.0.0.255"}), QString());
    }
};

QTEST_MAIN(TestProjectTreeHardware)
#include "tst_projecttreehardware.moc"
