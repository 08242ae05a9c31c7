// The commissioning, diagnostics and application page nodes of the
// project tree: which nodes each device type gets, in which order, with
// which pages; the loop pages' requests and the wizard's close request
// once nodes are gone; opening a node of a kind on request.

#include "treefixture.h"

#include "base/globalsignalmanager.h"
#include "devicefunctionbase.h"
#include "devicepagefactories.h"
#include "hardwareconfiguration.h"
#include "qsingleton.h"
#include "zelprojecttreeviewer.h"

#include <QSignalSpy>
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
signals:
    void openPrePositionSig();
    void openTensionTaperSig();
    void openTensionPreConfSig();
    void closeWizard(QString deviceName);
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

} // namespace

class TestProjectTreePageNodes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;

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
            auto* page = new RequestPage(tree);
            page->setObjectName(device + QLatin1Char('/') + QString::number(kind));
            return page;
        };
        m_tree.reset(new ZELProjectTreeViewer);
    }

    void cleanup()
    {
        m_tree.reset();
        DevicePageFactories::reset();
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
};

QTEST_MAIN(TestProjectTreePageNodes)
#include "tst_projecttreepagenodes.moc"
