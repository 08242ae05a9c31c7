// The commissioning, diagnostics and application page nodes of the
// project tree: which nodes each device type gets, in which order, with
// which pages; the loop pages' requests and the wizard's close request
// once nodes are gone; opening a node of a kind on request.

#include "treefixture.h"

#include "base/globalsignalmanager.h"
#include "configuration.h"
#include "connector.h"
#include "deviceconfigurationviewer.h"
#include "deviceparameterdownload.h"
#include "devicefunctionbase.h"
#include "extendtypes.h"
#include "devicepagefactories.h"
#include "hardwareconfiguration.h"
#include "parameterset.h"
#include "pdovariables_seam.h"
#include "qsingleton.h"
#include "wizardwidget.h"
#include "zelprojecttreeviewer.h"

#include <QPointer>

#include <memory>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using namespace ZELStudio;

namespace {

// A page that can ask for the application setup nodes and close itself,
// as the loop control and wizard pages do.
class RequestPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QString namedDevice;
    Q_INVOKABLE void setDeviceName(const QString& name) { namedDevice = name; }
signals:
    void openPrePositionSig();
    void openTensionTaperSig();
    void openTensionPreConfSig();
    void closeWizard(QString deviceName);
};

// The rack view's answer whether a module fits.
class RackPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    bool accept = true;
    Q_INVOKABLE bool isCanAddDevice(QString, std::shared_ptr<ZELStudio::HardwareConfiguration>) { return accept; }
};

// A drive page with the drive-function part, shown in the tree or not.
class DrivePage : public QWidget, public DeviceFunctionBase
{
public:
    DrivePage(const QString& text, bool shown, QWidget* parent)
        : QWidget(parent), DeviceFunctionBase(std::make_shared<HardwareConfiguration>())
    {
        setTreeNodeShowText(text);
        setTreeNodeIsShow(shown);
    }
};

QStringList childTexts(QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

// The records the tree asks the main window to open.
struct OpenRecorder
{
    QList<ProjectTreeNodeInfo> opened;
    explicit OpenRecorder(ZELProjectTreeViewer* tree)
    {
        QObject::connect(tree, qOverload<SProjectTreeNodeInfo&>(&ZELProjectTreeViewer::projectTreeItemDoubleClicked),
                         tree, [this](SProjectTreeNodeInfo& info) { opened.append(info); });
    }
    int count() const { return opened.size(); }
};

QWidget* pageOf(QTreeWidgetItem* item)
{
    return ZELProjectTreeViewer::nodeInfo(item).bindWidget;
}

std::shared_ptr<Connector> connector(const QString& interfaceName, const QString& shown)
{
    auto c = std::make_shared<Connector>();
    c->interfaceName = interfaceName;
    c->strexplicit = shown;
    return c;
}

// A module in slot, local (0) or outward expansion (1).
std::shared_ptr<HardwareConfiguration> module(const QString& name, const QString& slot, const QString& kind)
{
    auto hardware = StoreFixture::descriptionWith(name, QStringLiteral("BasicConfigParameter"),
                                                  {{QStringLiteral("SlotNum"), slot}});
    StoreFixture::setModuleKind(hardware, kind);
    return hardware;
}

std::shared_ptr<OutwardExpansionConfiguration> expansion(std::shared_ptr<HardwareConfiguration> description)
{
    auto e = std::make_shared<OutwardExpansionConfiguration>();
    e->hardwareConfiguration = description;
    return e;
}

// Communication boards Board3 and Board2 in slots 3 and 2, each with an
// RS485 master bus holding a slave S1.
void addBoardsWithSlaves(const std::shared_ptr<Configuration>& plc)
{
        for (const char* slot : {"3", "2"}) {
            auto board = expansion(module(QStringLiteral("Board%1").arg(QLatin1String(slot)),
                                          QString::fromLatin1(slot), QStringLiteral("1")));
            auto bus = StoreFixture::bus(QStringLiteral("RS485"), QStringLiteral("Master"),
                                         StoreFixture::description(QStringLiteral("RS485")));
            bus->addSlaveStation(StoreFixture::description(QStringLiteral("S1")));
            board->netWorkConfigurations.push_back(bus);
            plc->addChildConfiguration(board);
        }
}

// Sends nothing; counts the requests.
struct CountingDownload : DeviceParameterDownload
{
    int requests = 0;
    bool requestStartSetDeviceParameter(const QString&, bool) override { return ++requests, true; }
    bool requestSetDeviceParameter(QWidget*, int, bool) override { return ++requests, true; }
    bool requestEndSetDeviceParameter(const QString&, bool) override { return ++requests, true; }
};

// A parameter of type local:<type> whose default holds the elements.
std::shared_ptr<Parameter> typed(const QString& type, const QList<QPair<QString, QString>>& elements)
{
    auto parameter = std::make_shared<Parameter>();
    parameter->type = QStringLiteral("local:") + type;
    for (const auto& element : elements)
        parameter->defaultValue.addElement(Element(element.first, element.second));
    return parameter;
}

// A PDO with its sync manager and one entry per name.
ParameterSection pdo(const QString& sm, const QStringList& entries)
{
    ParameterSection section;
    section.addParameter(typed(QStringLiteral("PDO"), {{QStringLiteral("Sm"), sm}}));
    for (const QString& name : entries) {
        auto entry = std::make_shared<ParameterSection>();
        entry->addParameter(typed(QStringLiteral("PDO_Information"),
                                  {{QStringLiteral("Name"), name}, {QStringLiteral("DataType"), QStringLiteral("BOOL")}}));
        entry->addParameter(typed(QStringLiteral("Entry"), {{QStringLiteral("Size"), QStringLiteral("1")}}));
        section.addParameterSection(entry);
    }
    return section;
}

QStringList namesOf(const QList<QTreeWidgetItem*>& items)
{
    QStringList names;
    for (QTreeWidgetItem* item : items)
        names.append(ZELProjectTreeViewer::nodeInfo(item).nodeName);
    return names;
}

} // namespace

// Catalogues answering from the test's own functions.
struct FixedCatalogues : ZELProjectTreeViewer::HardwareCatalogues
{
    using Lookup = std::function<std::shared_ptr<HardwareConfiguration>(const QString&, const QString&)>;
    Lookup masters;
    Lookup modules;
    std::shared_ptr<HardwareConfiguration> busMaster(const QString& busType, const QString& protocol) const override
    {
        return masters ? masters(busType, protocol) : nullptr;
    }
    std::shared_ptr<HardwareConfiguration> networkDevice(const QString&, const QString&) const override
    {
        return nullptr;
    }
    std::shared_ptr<HardwareConfiguration> module(const QString& type, const QString& name) const override
    {
        return modules ? modules(type, name) : nullptr;
    }
};

class TestProjectTreePageNodes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    std::shared_ptr<PLCOPENProject> m_project;

    QTreeWidgetItem* build(const QString& deviceName)
    {
        m_tree->initProjectTree(TreeFixture::project(m_dir.path()));
        return m_tree->getDeviceNode(deviceName);
    }

    QTreeWidgetItem* child(QTreeWidgetItem* parent, int kind)
    {
        return m_tree->getNodeByType(parent, kind);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        DevicePageFactories::reset();
        DevicePageFactories::treePage = [](QWidget* tree, const QString& device, int kind) -> QWidget* {
            QWidget* page = kind == DeviceConfigNode ? static_cast<QWidget*>(new RackPage(tree)) : new RequestPage(tree);
            page->setObjectName(device + QLatin1Char('/') + QString::number(kind));
            return page;
        };
        m_tree.reset(new ZELProjectTreeViewer);
    }

    // Without an installed factory the wizard node of a device holds the
    // quick-setup wizard itself; other nodes keep their plain pages.
    void defaultWizardPageIsTheQuickSetupWizard()
    {
        DevicePageFactories::reset();
        QWidget parent;
        std::unique_ptr<QWidget> page(DevicePageFactories::treePage(&parent, QStringLiteral("VFD1"), ConfigurationWizardNode));
        auto* wizard = qobject_cast<WizardWidget*>(page.get());
        QVERIFY(wizard);
        QCOMPARE(wizard->deviceName(), QStringLiteral("VFD1"));
        std::unique_ptr<QWidget> other(DevicePageFactories::treePage(&parent, QStringLiteral("VFD1"), DeviceConfigNode));
        QVERIFY(!qobject_cast<WizardWidget*>(other.get()));
    }

    void cleanup()
    {
        m_tree.reset();
        DevicePageFactories::reset();
        ZELProjectTreeViewer::showCritical = nullptr;
        ZELProjectTreeViewer::showInformation = nullptr;
    }

    std::shared_ptr<Configuration> plcInStore()
    {
        m_project = TreeFixture::project(m_dir.path());
        return TreeFixture::store()->getDevice(QStringLiteral("PLC1"));
    }

    QTreeWidgetItem* show(const QString& deviceName)
    {
        m_tree->initProjectTree(m_project);
        return m_tree->getDeviceNode(deviceName);
    }

    void converterPagesInOrder()
    {
        QTreeWidgetItem* vfd = build(QStringLiteral("VFD1"));
        QVERIFY(vfd);
        QCOMPARE(childTexts(vfd), (QStringList{"Hardware configuration", "Communication settings",
                                               "Configuration Wizard", "Application setup", "Loop Control"}));
        QVERIFY(child(vfd, HardwareConfigNode)->isHidden());
        // The communication settings show the device node's own pages.
        QVERIFY(pageOf(vfd));
        QCOMPARE(pageOf(child(vfd, CommunicationSettingsNode)), pageOf(vfd));
        QCOMPARE(pageOf(child(vfd, ConfigurationWizardNode))->objectName(), QStringLiteral("VFD1/68"));

        QTreeWidgetItem* setup = child(vfd, ApplicationSetupNode);
        QCOMPARE(pageOf(setup), nullptr);
        QCOMPARE(childTexts(setup), (QStringList{"Position pre configuration", "Tension pre configuration",
                                                 "Tension taper configuration"}));
        QCOMPARE(m_tree->prePositionItem(), setup->child(0));
        QCOMPARE(m_tree->tensionPreConfItem(), setup->child(1));
        QCOMPARE(m_tree->tensionTaperItem(), setup->child(2));
        QTreeWidgetItem* loops = child(vfd, LoopControlNode);
        QCOMPARE(childTexts(loops), (QStringList{"Speed Loop Control", "Current Loop Control",
                                                 "Position Loop Control", "Tension Loop Control"}));
        const QList<int> kinds{SpeedLoopControlNode, CurrentLoopControlNode, PositionLoopControlNode,
                               TensionLoopControlNode};
        for (int i = 0; i < kinds.size(); ++i) {
            QCOMPARE(ZELProjectTreeViewer::nodeInfo(loops->child(i)).nodeType, kinds.at(i));
            QCOMPARE(pageOf(loops->child(i))->objectName(), QStringLiteral("VFD1/%1").arg(kinds.at(i)));
        }
    }

    void motorDriveHasNoWizardOrApplicationPages()
    {
        QTreeWidgetItem* motor = build(QStringLiteral("MOTOR1"));
        QVERIFY(motor);
        QCOMPARE(childTexts(motor), (QStringList{"Hardware configuration", "Communication settings"}));
    }

    void plcGetsDiagnosticsAndVisualization()
    {
        QTreeWidgetItem* plc = build(QStringLiteral("PLC1"));
        QTreeWidgetItem* diagnostics = child(plc, OnlineDiagnosticsNode);
        QVERIFY(diagnostics);
        QCOMPARE(childTexts(diagnostics), (QStringList{"Fault List", "Diagnosis Buffer", "Memory", "CycleTime Plot",
                                                       "Task Run Cycle"}));
        QVERIFY(diagnostics->child(3)->isHidden());
        QCOMPARE(pageOf(diagnostics->child(3)), nullptr);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(diagnostics->child(4)).nodeName, QStringLiteral("Task Monitor"));
        QCOMPARE(pageOf(diagnostics->child(4))->objectName(), QStringLiteral("PLC1/47"));
        QVERIFY(child(plc, VisualizationNode));
        QCOMPARE(pageOf(child(plc, VisualizationNode))->objectName(), QStringLiteral("PLC1/41"));
        QVERIFY(!child(plc, ConfigurationWizardNode));
        QVERIFY(!child(plc, CommunicationSettingsNode));
    }

    // Which drive pages a model has is the factory's answer: a page it
    // does not give leaves the node out; a page marked hidden in the tree
    // is still handed back.
    void drivePagesOnlyWhereTheModelHasThem()
    {
        QList<int> asked;
        QWidget* hiddenTable = nullptr;
        DevicePageFactories::drivePage = [&](QWidget* tree, const QString& device, int kind,
                                             std::shared_ptr<HardwareConfiguration>) -> QWidget* {
            if (device != QLatin1String("VFD1"))
                return nullptr;
            asked.append(kind);
            switch (kind) {
            case OscilloscopeNode:
                return new DrivePage(QStringLiteral("Scope"), true, tree);
            case ParameterTableNode:
                return hiddenTable = new DrivePage(QStringLiteral("Table"), false, tree);
            case JogNode:
                return new QWidget(tree);
            default:
                return nullptr;
            }
        };
        QTreeWidgetItem* vfd = build(QStringLiteral("VFD1"));
        QCOMPARE(asked, (QList<int>{OscilloscopeNode, ParameterTableNode, InstallationWizardNode,
                                    MechanicalAnalysisNode, VelocityLoopNode, PositionLoopNode, JogNode}));
        QCOMPARE(childTexts(vfd), (QStringList{"Hardware configuration", "Communication settings",
                                               "Configuration Wizard", "Scope", "Application setup", "Loop Control",
                                               "JOG"}));
        auto* scope = dynamic_cast<DrivePage*>(pageOf(child(vfd, OscilloscopeNode)));
        QVERIFY(scope);
        QCOMPARE(scope->getProjectTreeItem(), child(vfd, OscilloscopeNode));
        QVERIFY(!child(vfd, ParameterTableNode));
        QVERIFY(hiddenTable);
        const int before = vfd->childCount();
        QWidget* again = m_tree->initParameterTableNode(vfd, nullptr);
        QVERIFY(again);
        QCOMPARE(again, hiddenTable);
        QCOMPARE(vfd->childCount(), before);
    }

    void loopPagesOpenTheApplicationSetupNodes()
    {
        QTreeWidgetItem* vfd = build(QStringLiteral("VFD1"));
        QTreeWidgetItem* loops = child(vfd, LoopControlNode);
        auto* position = qobject_cast<RequestPage*>(pageOf(child(loops, PositionLoopControlNode)));
        auto* tension = qobject_cast<RequestPage*>(pageOf(child(loops, TensionLoopControlNode)));
        QVERIFY(position && tension);
        OpenRecorder opened(m_tree.get());
        emit position->openPrePositionSig();
        emit tension->openTensionTaperSig();
        emit tension->openTensionPreConfSig();
        QCOMPARE(opened.count(), 3);
        QStringList names;
        for (const auto& info : opened.opened)
            names.append(info.nodeName);
        QCOMPARE(names, (QStringList{"Position pre configuration", "Tension taper configuration",
                                     "Tension pre configuration"}));
    }

    // Deleting a converter takes its application setup nodes out of the
    // tree's reach and its wizard out of the close requests.
    void deletedNodesAreNotOpenedOrHandedOut()
    {
        QTreeWidgetItem* vfd = build(QStringLiteral("VFD1"));
        auto* wizard = qobject_cast<RequestPage*>(pageOf(child(vfd, ConfigurationWizardNode)));
        QVERIFY(wizard);
        QSignalSpy closing(m_tree.get(), &ZELProjectTreeViewer::closeWizardDock);
        emit wizard->closeWizard(QStringLiteral("VFD1"));
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.at(0).at(0).value<QWidget*>(), static_cast<QWidget*>(wizard));

        auto* position = pageOf(child(child(vfd, LoopControlNode), PositionLoopControlNode));
        QVERIFY(position);
        m_tree->deleteNode(vfd);
        QCOMPARE(m_tree->prePositionItem(), nullptr);
        QCOMPARE(m_tree->tensionPreConfItem(), nullptr);
        QCOMPARE(m_tree->tensionTaperItem(), nullptr);
        OpenRecorder opened(m_tree.get());
        m_tree->onOpenPrePositionItem();
        m_tree->onOpenTensionTaperItem();
        m_tree->onOpenTensionPreConfSig();
        m_tree->onCloseWizard(QStringLiteral("VFD1"));
        QCOMPARE(opened.count(), 0);
        QCOMPARE(closing.count(), 1);
    }

    void wizardCloseRequestOfAnotherDevice()
    {
        build(QStringLiteral("VFD1"));
        QSignalSpy closing(m_tree.get(), &ZELProjectTreeViewer::closeWizardDock);
        m_tree->onCloseWizard(QStringLiteral("vfd1"));
        m_tree->onCloseWizard(QStringLiteral("PLC1"));
        QCOMPARE(closing.count(), 0);
    }

    void jumpToPageOpensTheFirstNodeOfTheKind()
    {
        build(QStringLiteral("PLC1"));
        OpenRecorder opened(m_tree.get());
        emit QSingleton<GlobalSignalManager>::getInstance()->jumpToPageSignal(QStringLiteral("plc1"), MemoryNode);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.opened.at(0).nodeType, int(MemoryNode));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(m_tree->currentItem()).nodeType, int(MemoryNode));
        // A kind the device does not have, or an unknown device: nothing.
        m_tree->jumpToPageSlot(QStringLiteral("PLC1"), FaultManagementNode);
        m_tree->jumpToPageSlot(QStringLiteral("NOPE"), MemoryNode);
        m_tree->jumpBlackBoxAnalyzeSlot(QStringLiteral("PLC1"));
        QCOMPARE(opened.count(), 1);
    }
    // ---- network, rack and local I/O ---------------------------------------------------------

    void localIoFollowsTheHighSpeedConnectors_data()
    {
        QTest::addColumn<QStringList>("explicitTexts");
        QTest::addColumn<QString>("interfaceName");
        QTest::addColumn<int>("nodes");
        QTest::newRow("on") << QStringList{"true"} << "Common.HighSpeedIO" << 1;
        QTest::newRow("interface in any case") << QStringList{"True"} << "common.highspeedio" << 1;
        QTest::newRow("off in capitals") << QStringList{"FALSE"} << "Common.HighSpeedIO" << 0;
        QTest::newRow("empty") << QStringList{""} << "Common.HighSpeedIO" << 0;
        QTest::newRow("two connectors") << QStringList{"true", "1"} << "Common.HighSpeedIO" << 2;
        QTest::newRow("another interface") << QStringList{"true"} << "Common.Ethercat" << 0;
    }

    void localIoFollowsTheHighSpeedConnectors()
    {
        QFETCH(QStringList, explicitTexts);
        QFETCH(QString, interfaceName);
        QFETCH(int, nodes);
        auto plc = plcInStore();
        for (const QString& text : explicitTexts)
            plc->hardwareConfiguration->device.addConnector(connector(interfaceName, text));
        QTreeWidgetItem* device = show(QStringLiteral("PLC1"));
        QCOMPARE(childTexts(device).mid(0, 4),
                 (QStringList{"Hardware configuration", "Device Config", "Network Config", "Online & Diagnostics"}));
        QTreeWidgetItem* rack = child(device, DeviceConfigNode);
        QCOMPARE(pageOf(rack)->objectName(), QStringLiteral("PLC1/4"));
        QCOMPARE(pageOf(child(device, NetworkConfigNode))->objectName(), QStringLiteral("PLC1/3"));
        QCOMPARE(rack->childCount(), nodes);
        for (int i = 0; i < nodes; ++i) {
            QCOMPARE(rack->child(i)->text(0), QStringLiteral("Local IO"));
            auto* pages = qobject_cast<DeviceConfigurationViewer*>(pageOf(rack->child(i)));
            QVERIFY(pages);
            QCOMPARE(pages->deviceName(), QStringLiteral("PLC1"));
        }
        // The local I/O comes right after the device in the configuration.
        QList<QTreeWidgetItem*> items;
        m_tree->getDeviceConfigurationItems(device, items);
        QCOMPARE(items.size() > nodes, true);
        for (int i = 0; i < nodes; ++i)
            QCOMPARE(items.at(1 + i), rack->child(i));
    }

    // Local modules by slot, then outward expansion modules by slot; the
    // second module of a slot and a module the project does not know are
    // left out of the configuration, and the download refuses them.
    void modulesOrderBySlot()
    {
        auto plc = plcInStore();
        plc->addChildConfiguration(expansion(module(QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("0"))));
        plc->addChildConfiguration(expansion(module(QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("1"))));
        plc->addChildConfiguration(expansion(module(QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("0"))));
        plc->addChildConfiguration(expansion(module(QStringLiteral("D"), QStringLiteral("3"), QStringLiteral("0"))));
        QTreeWidgetItem* device = show(QStringLiteral("PLC1"));
        m_tree->initChildDeviceNode(device, module(QStringLiteral("X"), QStringLiteral("0"), QStringLiteral("0")), -1);
        QList<QTreeWidgetItem*> modules;
        m_tree->getItemsByType(device, ChildDeviceNode, modules);
        // Ordered at load already; put C last to see it move back.
        QCOMPARE(namesOf(modules), (QStringList{"C", "A", "B", "D", "X"}));
        const int first = device->indexOfChild(modules.first());
        device->insertChild(device->indexOfChild(modules.last()), device->takeChild(first));
        modules.clear();
        m_tree->getItemsByType(device, ChildDeviceNode, modules);
        QCOMPARE(namesOf(modules), (QStringList{"A", "B", "D", "C", "X"}));
        m_tree->setCurrentItem(m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("D")));

        QList<QTreeWidgetItem*> items;
        m_tree->getDeviceConfigurationItems(device, items);
        QList<QTreeWidgetItem*> listed;
        for (QTreeWidgetItem* item : items) {
            if (ZELProjectTreeViewer::nodeInfo(item).nodeType == ChildDeviceNode)
                listed.append(item);
        }
        QCOMPARE(namesOf(listed), (QStringList{"C", "A", "B"}));
        modules.clear();
        m_tree->getItemsByType(device, ChildDeviceNode, modules);
        QCOMPARE(namesOf(modules), (QStringList{"C", "A", "B", "D", "X"}));
        QCOMPARE(device->indexOfChild(modules.first()), first);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(m_tree->currentItem()).nodeName, QStringLiteral("D"));

        QStringList errors;
        ZELProjectTreeViewer::showCritical = [&](QWidget*, const QString& text) { errors.append(text); };
        ZELProjectTreeViewer::showInformation = [&](QWidget*, const QString& title, const QString& text) {
            errors.append(title + QLatin1Char(':') + text);
        };
        auto download = std::make_shared<CountingDownload>();
        m_tree->setParameterDownload(download);
        m_tree->downloadDeviceParameterSlots(QStringLiteral("PLC1"));
        QCOMPARE(download->requests, 0);
        QCOMPARE(errors.size(), 2);
        QVERIFY2(errors.first().contains(QLatin1String("D")), qPrintable(errors.first()));
        QCOMPARE(errors.last(), QStringLiteral("Error:Download failed"));
    }

    void couplerModulesOrderBySlotAndFollowTheSlavePages()
    {
        auto plc = plcInStore();
        auto master = StoreFixture::description(QStringLiteral("EtherCAT_1"));
        auto bus = StoreFixture::bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"), master);
        auto coupler = StoreFixture::description(QStringLiteral("Coupler"));
        auto slotted = [](const QString& name, const QString& slot) {
            auto m = StoreFixture::descriptionWith(name, QStringLiteral("ModuleConfigParameter"),
                                                   {{QStringLiteral("SlotNum"), slot}});
            m->device.info.name = QStringLiteral("IO-%1").arg(name);
            return m;
        };
        coupler->childConfigurations = {slotted(QStringLiteral("M3"), QStringLiteral("3")),
                                        slotted(QStringLiteral("M1"), QStringLiteral("1")),
                                        slotted(QStringLiteral("M0"), QString())};
        bus->addSlaveStation(coupler);
        plc->netWorkConfigurations.push_back(bus);
        show(QStringLiteral("PLC1"));
        QTreeWidgetItem* busNode =
            m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        QVERIFY(busNode);
        QTreeWidgetItem* slave = busNode->child(0);
        QCOMPARE(childTexts(slave), (QStringList{"M0(IO-M0#)", "M1(IO-M1#1)", "M3(IO-M3#3)"}));

        coupler->childConfigurations.push_back(slotted(QStringLiteral("M2"), QStringLiteral("2")));
        m_tree->addCouplerModuleSlot(QStringLiteral("plc1"), QStringLiteral("COUPLER"), QStringLiteral("m2"));
        QCOMPARE(childTexts(slave), (QStringList{"M0(IO-M0#)", "M1(IO-M1#1)", "M2(IO-M2#2)", "M3(IO-M3#3)"}));
        m_tree->deleteCouplerModuleSlot(QStringLiteral("PLC1"), QStringLiteral("Coupler"), QStringLiteral("M1"));
        QCOMPARE(childTexts(slave), (QStringList{"M0(IO-M0#)", "M2(IO-M2#2)", "M3(IO-M3#3)"}));
        // Another slave name, or a bus without that slave: nothing.
        m_tree->deleteCouplerModuleSlot(QStringLiteral("PLC1"), QStringLiteral("Other"), QStringLiteral("M2"));
        QCOMPARE(slave->childCount(), 3);
    }

    // "<bus>_EXTEND_<slot>" names the bus of the communication board in
    // that slot, in any letter case.
    void jumpToASlaveOfACommunicationBoard()
    {
        addBoardsWithSlaves(plcInStore());
        QTreeWidgetItem* device = show(QStringLiteral("PLC1"));
        OpenRecorder opened(m_tree.get());
        m_tree->jumpNetWorkDeviceDescribeView(QStringLiteral("PLC1"), QStringLiteral("rs485_extend_2"),
                                              QStringLiteral("s1"), false);
        QCOMPARE(opened.count(), 1);
        QTreeWidgetItem* current = m_tree->currentItem();
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(current).nodeType, int(ExpansionSlaveNode));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(current->parent()->parent()).nodeName, QStringLiteral("Board2"));
        // Slot 4 has no board, a master request opens the device.
        m_tree->jumpNetWorkDeviceDescribeView(QStringLiteral("PLC1"), QStringLiteral("RS485_EXTEND_4"),
                                              QStringLiteral("S1"), false);
        QCOMPARE(opened.count(), 1);
        m_tree->jumpNetWorkDeviceDescribeView(QStringLiteral("PLC1"), QString(), QString(), true);
        QCOMPARE(m_tree->currentItem(), device);
    }

    void jumpToTheModuleHoldingAMappedVariable()
    {
        auto plc = plcInStore();
        auto board = module(QStringLiteral("AB_12_1"), QStringLiteral("1"), QStringLiteral("0"));
        auto parameter = std::make_shared<Parameter>();
        parameter->name = QStringLiteral("Inputs");
        parameter->attributes.channel = QStringLiteral("input");
        ParameterIoValueElement start(QStringLiteral("I0"), QStringLiteral("I0"), QString());
        start.extraText = QStringLiteral("Start");
        start.ioAddress = QStringLiteral("%IX0.0");
        parameter->ioValueElements = {start};
        board->device.connectors.front()->hostParameterSet.addParameter(parameter);
        plc->addChildConfiguration(expansion(board));
        QTreeWidgetItem* device = show(QStringLiteral("PLC1"));
        QTreeWidgetItem* moduleNode = m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("AB_12_1"));
        QVERIFY(moduleNode);
        QCOMPARE(childTexts(moduleNode), QStringList{"Start (%IX0.0)"});
        OpenRecorder opened(m_tree.get());
        m_tree->jumpToHardwareConfigurationSlots(QStringLiteral("PLC1"), QStringLiteral("ab_12_1"),
                                                 QStringLiteral("START"), QStringLiteral("%ix0.0"));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(m_tree->currentItem(), moduleNode);
        m_tree->jumpToHardwareConfigurationSlots(QStringLiteral("PLC1"), QStringLiteral("AB_12_1"),
                                                 QStringLiteral("Start"), QStringLiteral("%IX0.1"));
        QCOMPARE(opened.count(), 1);
    }

    // The network view answers the tree's requests by its controller's
    // name: a renamed controller passes the new name on, to that view only.
    void renamedControllerNamesItsNetworkView()
    {
        QTreeWidgetItem* device = build(QStringLiteral("PLC1"));
        QVERIFY(device);
        auto* network = qobject_cast<RequestPage*>(pageOf(child(device, NetworkConfigNode)));
        auto* online = qobject_cast<RequestPage*>(pageOf(child(device, HardwareConfigNode)));
        QVERIFY(network);
        QVERIFY(online);
        m_tree->updateNodeData(device, QStringLiteral("PLC9"));
        QCOMPARE(network->namedDevice, QStringLiteral("PLC9"));
        QVERIFY(online->namedDevice.isEmpty());
    }

    void netAndDeviceViewRequests()
    {
        build(QStringLiteral("PLC1"));
        QList<int> kinds;
        connect(m_tree.get(),
                qOverload<SProjectTreeNodeInfo&, QTreeWidgetItem*>(&ZELProjectTreeViewer::projectTreeItemDoubleClicked),
                this, [&](SProjectTreeNodeInfo& info, QTreeWidgetItem* item) {
                    QVERIFY(!item);
                    QVERIFY(info.nodeName.isEmpty());
                    kinds.append(info.nodeType);
                });
        m_tree->showNetViewSlot();
        m_tree->showDeviceViewSlot();
        QCOMPARE(kinds, (QList<int>{NetworkConfigNode, DeviceConfigNode}));
        QSignalSpy masters(m_tree.get(), &ZELProjectTreeViewer::deleteBusMasterSignals);
        m_tree->resetExtendSlotNumToNetProViewerSlots(QStringLiteral("PLC1"));
        QCOMPARE(masters.count(), 1);
        QCOMPARE(masters.at(0).at(0).toString(), QStringLiteral("PLC1"));
        QCOMPARE(masters.at(0).at(1).toString(), QString());
    }
    // ---- following the configuration views ----------------------------------------------------

    void moduleFromTheCatalogueGetsTheFirstFreeNumber()
    {
        auto plc = plcInStore();
        plc->addChildConfiguration(expansion(module(QStringLiteral("AB_12_1"), QStringLiteral("1"), QStringLiteral("0"))));
        plc->addChildConfiguration(expansion(module(QStringLiteral("AB_12_3"), QStringLiteral("3"), QStringLiteral("0"))));
        plc->netWorkConfigurations.push_back(StoreFixture::bus(QStringLiteral("RS485"), QStringLiteral("Master")));
        QTreeWidgetItem* device = show(QStringLiteral("PLC1"));
        auto picked = module(QStringLiteral("catalogue"), QStringLiteral("2"), QStringLiteral("0"));
        auto catalogues = std::make_shared<FixedCatalogues>();
        catalogues->modules = [&](const QString& type, const QString& name) {
            return type == QLatin1String("IO") && name == QLatin1String("AB-12") ? picked : nullptr;
        };
        m_tree->setHardwareCatalogues(catalogues);
        auto* rack = qobject_cast<RackPage*>(pageOf(child(device, DeviceConfigNode)));
        QVERIFY(rack);
        QSignalSpy added(m_tree.get(), &ZELProjectTreeViewer::addDeviceViewSignals);

        // Refused by the rack, or no current device: nothing.
        rack->accept = false;
        m_tree->setCurrentItem(device);
        m_tree->addDeviceViewSlots(QStringLiteral("IO"), QStringLiteral("AB-12"));
        rack->accept = true;
        m_tree->setCurrentItem(m_tree->getProjectItem());
        m_tree->addDeviceViewSlots(QStringLiteral("IO"), QStringLiteral("AB-12"));
        QCOMPARE(added.count(), 0);

        m_tree->setCurrentItem(child(device, DeviceConfigNode));
        m_tree->addDeviceViewSlots(QStringLiteral("IO"), QStringLiteral("AB-12"));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("PLC1"));
        QCOMPARE(added.at(0).at(1).toString(), QStringLiteral("AB_12_2"));
        QVERIFY(TreeFixture::store()->getChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("AB_12_2")));
        QTreeWidgetItem* item = m_tree->currentItem();
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(item).nodeName, QStringLiteral("AB_12_2"));
        // Above the buses, in slot order among the modules.
        QVERIFY(device->indexOfChild(item) < device->indexOfChild(child(device, BusProtocolNode)));
        QList<QTreeWidgetItem*> modules;
        m_tree->getItemsByType(device, ChildDeviceNode, modules);
        QCOMPARE(namesOf(modules), (QStringList{"AB_12_1", "AB_12_2", "AB_12_3"}));
        QCOMPARE(picked->name, QStringLiteral("catalogue"));
    }

    void moduleDeletedInTheRack_data()
    {
        QTest::addColumn<QString>("outward");
        QTest::addColumn<int>("busMasters");
        QTest::newRow("communication board") << "1" << 1;
        QTest::newRow("local module") << "0" << 0;
    }

    void moduleDeletedInTheRack()
    {
        QFETCH(QString, outward);
        QFETCH(int, busMasters);
        auto plc = plcInStore();
        plc->addChildConfiguration(expansion(module(QStringLiteral("M1"), QStringLiteral("1"), outward)));
        QTreeWidgetItem* device = show(QStringLiteral("PLC1"));
        QTreeWidgetItem* node = m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("M1"));
        QVERIFY(node);
        QPointer<QWidget> pages = pageOf(node);
        QSignalSpy masters(m_tree.get(), &ZELProjectTreeViewer::deleteBusMasterSignals);
        m_tree->deleteDeviceViewSlots(QStringLiteral("plc1"), QStringLiteral("OTHER"));
        QVERIFY(m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("M1")));
        m_tree->deleteDeviceViewSlots(QStringLiteral("plc1"), QStringLiteral("m1"));
        QVERIFY(!m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("M1")));
        QVERIFY(!TreeFixture::store()->getChildConfiguration(QStringLiteral("PLC1"), QStringLiteral("M1")));
        // The module's pages go with it.
        QVERIFY(pages.isNull());
        QCOMPARE(masters.count(), busMasters);
        if (busMasters) {
            QCOMPARE(masters.at(0).at(0).toString(), QStringLiteral("PLC1"));
            QCOMPARE(masters.at(0).at(1).toString(), QString());
        }
    }

    void slaveDeletedOnACommunicationBoardBus()
    {
        addBoardsWithSlaves(plcInStore());
        QTreeWidgetItem* device = show(QStringLiteral("PLC1"));
        m_tree->deleteNetworkDeviceSlots(QStringLiteral("PLC1"), QStringLiteral("RS485_EXTEND_2"),
                                         QStringLiteral("s1"));
        QTreeWidgetItem* board2 = m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("Board2"));
        QTreeWidgetItem* board3 = m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("Board3"));
        QVERIFY(!m_tree->getTreeNodeByName(board2, ExpansionSlaveNode, QStringLiteral("S1")));
        QVERIFY(m_tree->getTreeNodeByName(board3, ExpansionSlaveNode, QStringLiteral("S1")));
        QVERIFY(!TreeFixture::store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("Board2"),
                                                               QStringLiteral("RS485"), QStringLiteral("S1")));
        QVERIFY(TreeFixture::store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("Board3"),
                                                              QStringLiteral("RS485"), QStringLiteral("S1")));
    }

    void slaveDeletedOnAMainBus()
    {
        auto plc = plcInStore();
        auto bus = StoreFixture::bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        bus->addSlaveStation(StoreFixture::description(QStringLiteral("Drive")));
        plc->netWorkConfigurations.push_back(bus);
        show(QStringLiteral("PLC1"));
        QTreeWidgetItem* busNode =
            m_tree->getBusNode(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        QCOMPARE(busNode->childCount(), 1);
        m_tree->deleteNetworkDeviceSlots(QStringLiteral("PLC1"), QStringLiteral("ethercat"), QStringLiteral("DRIVE"));
        QCOMPARE(busNode->childCount(), 0);
        QVERIFY(!TreeFixture::store()->getNetWorkSlaveStation(QStringLiteral("PLC1"), QStringLiteral("EtherCAT"),
                                                               QStringLiteral("Drive")));
    }

    void communicationBoardProtocols()
    {
        auto plc = plcInStore();
        plc->addChildConfiguration(expansion(module(QStringLiteral("Board"), QStringLiteral("1"), QStringLiteral("1"))));
        QTreeWidgetItem* device = show(QStringLiteral("PLC1"));
        QTreeWidgetItem* board = m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("Board"));
        auto catalogues = std::make_shared<FixedCatalogues>();
        catalogues->masters = [](const QString& name, const QString& type) {
            return StoreFixture::description(name + QLatin1Char('-') + type);
        };
        m_tree->setHardwareCatalogues(catalogues);
        QSignalSpy addedMasters(m_tree.get(), &ZELProjectTreeViewer::addBusMasterSignals);
        QSignalSpy deletedMasters(m_tree.get(), &ZELProjectTreeViewer::deleteBusMasterSignals);
        const QString plcName = QStringLiteral("PLC1");
        m_tree->communicationBoardProtocolConfigChangeSlots(plcName, QStringLiteral("Board"), QStringLiteral("RS485"),
                                                            QStringLiteral("Master"), true);
        m_tree->communicationBoardProtocolConfigChangeSlots(plcName, QStringLiteral("Board"), QStringLiteral("rs485"),
                                                            QStringLiteral("master"), true);
        m_tree->communicationBoardProtocolConfigChangeSlots(plcName, QStringLiteral("Board"), QStringLiteral("RS485"),
                                                            QStringLiteral("Slave"), true);
        QList<QTreeWidgetItem*> buses;
        m_tree->getItemsByType(board, ExpansionBusNode, buses);
        QCOMPARE(namesOf(buses), (QStringList{"RS485", "RS485_1"}));
        QCOMPARE(addedMasters.count(), 1);
        QCOMPARE(addedMasters.at(0).at(1).toString(), QStringLiteral("RS485"));

        m_tree->communicationBoardProtocolConfigChangeSlots(plcName, QStringLiteral("Board"), QStringLiteral("RS485"),
                                                            QStringLiteral("master"), false);
        buses.clear();
        m_tree->getItemsByType(board, ExpansionBusNode, buses);
        QCOMPARE(namesOf(buses), QStringList{"RS485_1"});
        QCOMPARE(deletedMasters.count(), 1);
        QVERIFY(!TreeFixture::store()->getBusProtocol(plcName, QStringLiteral("Board"), QStringLiteral("RS485"),
                                                      QStringLiteral("Master"), QString()));
    }
    // Removing a slave that can drive an axis refreshes the device's axis
    // nodes; renaming a drive rebinds the axes before the refresh.
    void axisNodesFollowTheDrivesOnTheBus()
    {
        m_project = TreeFixture::project(m_dir.path());
        auto mc = TreeFixture::store()->getDevice(QStringLiteral("MC1"));
        auto softMotion = connector(QStringLiteral("Common.SoftMotion.General"), QStringLiteral("true"));
        mc->hardwareConfiguration->device.addConnector(softMotion);
        auto axis = StoreFixture::descriptionWith(QStringLiteral("Axis_0"), QStringLiteral("AxisConfigParameter"),
                                                  {{QStringLiteral("AxisNumber"), QStringLiteral("1")},
                                                   {QStringLiteral("AxisLinkDevice"), QStringLiteral("Drive(SV)")}});
        axis->device.info.name = QStringLiteral("M");
        mc->axes = {axis};
        auto bus = StoreFixture::bus(QStringLiteral("EtherCAT"), QStringLiteral("Master"));
        auto io = StoreFixture::description(QStringLiteral("IO"));
        auto drive = StoreFixture::description(QStringLiteral("Drive"));
        auto axisPart = std::make_shared<Connector>();
        axisPart->moduleType = QStringLiteral("51501");
        axisPart->interfaceName = QStringLiteral("Common.Axis");
        drive->device.addConnector(axisPart);
        bus->addSlaveStation(io);
        bus->addSlaveStation(drive);
        mc->netWorkConfigurations.push_back(bus);
        QTreeWidgetItem* device = show(QStringLiteral("MC1"));
        QTreeWidgetItem* axisNode = m_tree->getTreeNodeByName(device, AxisNode, QStringLiteral("Axis_0"));
        QVERIFY(axisNode);
        QCOMPARE(axisNode->text(0), QStringLiteral("Axis_0(M_1: Drive(SV))"));
        QVERIFY(ZELProjectTreeViewer::isHaveAxisForSlaveStation({io, drive}));
        QVERIFY(!ZELProjectTreeViewer::isHaveAxisForSlaveStation({io}));

        auto unbind = [&] {
            TreeFixture::store()->modifyIdentifierValue(axis, QString(), QStringLiteral("AxisConfigParameter"),
                                                        QStringLiteral("AxisLinkDevice"), QString());
        };
        unbind();
        m_tree->deleteNetworkDeviceSlots(QStringLiteral("MC1"), QStringLiteral("EtherCAT"), QStringLiteral("IO"));
        QCOMPARE(axisNode->text(0), QStringLiteral("Axis_0(M_1: Drive(SV))"));
        m_tree->deleteNetworkDeviceSlots(QStringLiteral("MC1"), QStringLiteral("EtherCAT"), QStringLiteral("Drive"));
        QCOMPARE(axisNode->text(0), QStringLiteral("Axis_0(M_1)"));

        TreeFixture::store()->modifyIdentifierValue(axis, QString(), QStringLiteral("AxisConfigParameter"),
                                                    QStringLiteral("AxisLinkDevice"), QStringLiteral("Drive(SV)"));
        m_tree->updateAxisLinkDeviceInstName(QStringLiteral("MC1"), QStringLiteral("Drive"), QStringLiteral("Drive_2"));
        QCOMPARE(axisNode->text(0), QStringLiteral("Axis_0(M_1: Drive_2(SV))"));
    }
    // ---- process data of an EtherCAT slave -------------------------------------------------

    // A PDO without sync manager has no node and takes no connector
    // parameter; a connector one parameter short leaves the last entry
    // without address and link.
    void pdoNodesOfAnEtherCATSlave()
    {
        auto station = StoreFixture::description(QStringLiteral("Drive"));
        auto process = std::make_shared<Connector>();
        process->connectorInterface = QStringLiteral("Common.Ethercat");
        for (int i = 0; i < 3; ++i) {
            auto parameter = std::make_shared<Parameter>();
            parameter->ioAddress = QStringLiteral("%IX%1.0").arg(i);
            parameter->attributes.channel = QStringLiteral("input");
            parameter->mapping = i == 1 ? QString() : QStringLiteral("Var%1").arg(i);
            process->hostParameterSet.addParameter(parameter);
        }
        station->device.addConnector(process);
        QStandardItemModel list;
        const QList<QPair<QString, ParameterSection>> pdos{
            {QStringLiteral("0x1A00"), pdo(QStringLiteral("3"), {QStringLiteral("In0"), QStringLiteral("In1")})},
            {QStringLiteral("0x1A01"), pdo(QStringLiteral("-1"), {QStringLiteral("Unused")})},
            {QStringLiteral("0x1600"), pdo(QStringLiteral("2"), {QStringLiteral("Out0"), QStringLiteral("Out1")})}};
        for (const auto& entry : pdos) {
            auto* first = new QStandardItem;
            first->setData(QVariant::fromValue(entry.second), 256);
            list.appendRow({first, new QStandardItem, new QStandardItem(entry.first)});
        }
        auto* slave = new QTreeWidgetItem(m_tree.get());
        m_tree->setDataByTreeWidgetItem(slave, BusSlaveNode, QStringLiteral("Drive"), nullptr);
        QCOMPARE(m_tree->initPdoList(slave, station, &list), slave);
        QCOMPARE(childTexts(slave), (QStringList{"0x1A00", "0x1600"}));
        QCOMPARE(childTexts(slave->child(0)), (QStringList{"In0(Var0)", "In1"}));
        QCOMPARE(childTexts(slave->child(1)), (QStringList{"Out0(Var2)", "Out1"}));
        QVERIFY(slave->child(0)->isExpanded());
        auto* table = qobject_cast<PdoVariablesViewer*>(pageOf(slave->child(1)));
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("%IX2.0"));
        QCOMPARE(table->item(1, 3)->text(), QString());
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Out1"));

        // Linking an entry in its editor updates its node and its row.
        auto* editor = qobject_cast<SingleVariableEditor*>(pageOf(slave->child(1)->child(0)));
        QVERIFY(editor);
        QCOMPARE(editor->variable()->dataType, QStringLiteral("BOOL"));
        QCOMPARE(editor->variable()->size, QStringLiteral("1"));
        editor->linkVariable(QStringLiteral("Motor"));
        QCOMPARE(slave->child(1)->child(0)->text(0), QStringLiteral("Out0(Motor)"));
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("Motor"));
        // Row 0 of the other PDO stays as it was.
        auto* other = qobject_cast<PdoVariablesViewer*>(pageOf(slave->child(0)));
        QCOMPARE(other->item(0, 0)->text(), QStringLiteral("In0"));
        QCOMPARE(other->item(0, 6)->text(), QStringLiteral("Var0"));
    }
    // "Hardware variables" shows while a variable is mapped to I/O.
    void hardwareVariablesFollowTheMappedIo()
    {
        auto plc = plcInStore();
        auto board = module(QStringLiteral("AB_12_1"), QStringLiteral("1"), QStringLiteral("0"));
        auto parameter = std::make_shared<Parameter>();
        parameter->name = QStringLiteral("Inputs");
        parameter->attributes.channel = QStringLiteral("input");
        ParameterIoValueElement start(QStringLiteral("I0"), QStringLiteral("I0"), QString());
        start.ioAddress = QStringLiteral("%IX0.0");
        parameter->ioValueElements = {start};
        board->device.connectors.front()->hostParameterSet.addParameter(parameter);
        plc->addChildConfiguration(expansion(board));
        QTreeWidgetItem* device = show(QStringLiteral("PLC1"));
        QTreeWidgetItem* variables = child(m_tree->getVarManageNode(device), HardwareVarNode);
        QVERIFY(variables);
        QVERIFY(variables->isHidden());
        QSignalSpy refreshed(m_tree.get(), &ZELProjectTreeViewer::updateVarManageViewerSignal);

        parameter->ioValueElements.front().extraText = QStringLiteral("Start");
        m_tree->updateChildDeviceIOSlots(QStringLiteral("PLC1"), QStringLiteral("AB_12_1"));
        QVERIFY(!variables->isHidden());
        QCOMPARE(childTexts(m_tree->getTreeNodeByName(device, ChildDeviceNode, QStringLiteral("AB_12_1"))),
                 QStringList{"Start (%IX0.0)"});
        QCOMPARE(refreshed.count(), 1);

        parameter->ioValueElements.front().extraText.clear();
        m_tree->updateChildDeviceIoItem(QStringLiteral("plc1"));
        QVERIFY(variables->isHidden());
        // A module the device does not have still refreshes the views.
        m_tree->updateChildDeviceIOSlots(QStringLiteral("PLC1"), QStringLiteral("None"));
        QCOMPARE(refreshed.count(), 2);
    }
};

QTEST_MAIN(TestProjectTreePageNodes)
#include "tst_projecttreepagenodes.moc"
