// The project tree: its node record and look-ups, building the tree of a
// project, the programming nodes, opening nodes and the build hand-off.

#include "treefixture.h"

#include "base/globalsignalmanager.h"
#include "base/zelconfig.h"
#include "code/ieccodemanager.h"
#include "debugmanager.h"
#include "debugmodule.h"
#include "debugsolution.h"
#include "projecttreefactories.h"
#include "resourceeditor.h"
#include "statemachine.h"
#include "zelprojecttreeviewer.h"

#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace ZELStudio;

// Stands for the main window as the sender of an open request: the tree
// tells such requests apart by the sender's class.
namespace ZELStudio {
class ZelStudioDockViewer : public QObject
{
    Q_OBJECT
signals:
    void treeItemDoubleClicked(QTreeWidgetItem* item, int column);
};
} // namespace ZELStudio

namespace {

DebugManager* debug()
{
    return QSingleton<DebugManager>::getInstance();
}

ZELDebugger::StateMachine* machine()
{
    return ZELDebugger::StateMachine::sm_pInstance;
}

void goOnline()
{
    machine()->runMachine(ZELDebugger::StateMachine::OpenProject);
    machine()->runMachine(ZELDebugger::StateMachine::StartLogin);
    machine()->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
}

void goOffline()
{
    machine()->runMachine(ZELDebugger::StateMachine::LeaveOnline);
}

// Counts the rows the view measures.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
};

QStringList childTexts(QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts.append(item->child(i)->text(0));
    return texts;
}

// Counts the tree's two open signals (their record travels by reference,
// which QSignalSpy cannot record).
struct OpenCounter
{
    int one = 0;
    int two = 0;
    explicit OpenCounter(ZELProjectTreeViewer* tree)
    {
        QObject::connect(tree, qOverload<SProjectTreeNodeInfo&>(&ZELProjectTreeViewer::projectTreeItemDoubleClicked),
                         [this](SProjectTreeNodeInfo&) { ++one; });
        QObject::connect(tree,
                         qOverload<SProjectTreeNodeInfo&, QTreeWidgetItem*>(
                             &ZELProjectTreeViewer::projectTreeItemDoubleClicked),
                         [this](SProjectTreeNodeInfo&, QTreeWidgetItem*) { ++two; });
    }
};

} // namespace

class TestProjectTree : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<PLCOPENProject> m_project;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;

    void build(bool accounts = false, const QString& loggedIn = QStringLiteral("true"))
    {
        m_tree.reset();
        m_project = TreeFixture::project(m_dir.path());
        if (accounts)
            TreeFixture::withAccounts(m_project, loggedIn);
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
    }

    QTreeWidgetItem* device(const QString& name) const { return m_tree->getDeviceNode(name); }
    QTreeWidgetItem* pou(const QString& deviceName, const QString& name) const
    {
        return m_tree->getTreeNodeByName(device(deviceName), PouNode, name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ZELConfig::setConfigData(QStringLiteral("compileParameter/ti"), QStringLiteral("0"));
    }

    void cleanup()
    {
        m_tree.reset();
        ProjectTreeFactories::reset();
        QSingleton<GlobalSignalManager>::getInstance()->setOscStartState(false);
        QSingleton<GlobalSignalManager>::getInstance()->setMechanicalAnalysisStartState(false);
        QSingleton<GlobalSignalManager>::getInstance()->setAutoTuneStartState(false);
        QSingleton<GlobalSignalManager>::getInstance()->setPointMotionStartState(false);
        ZELConfig::setConfigData(QStringLiteral("compileParameter/ti"), QStringLiteral("0"));
        if (machine()->getCurrentState() == ZELDebugger::StateMachine::Online)
            goOffline();
    }

    // ---- the record ----------------------------------------------------

    void recordSplitsOnlyItsKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nodeName");
        QTest::addColumn<QString>("subName");
        QTest::newRow("axis") << int(AxisNode) << "Axis1:M2" << "Axis1" << "M2";
        QTest::newRow("slave station") << int(SlaveStationNode) << "S:EtherCAT" << "S" << "EtherCAT";
        QTest::newRow("three parts") << int(BusProtocolNode) << "x:y:z" << "x" << "y";
        QTest::newRow("split kind without colon") << int(BusSlaveNode) << "Coupler" << "Coupler" << "";
        QTest::newRow("pou stays whole") << int(PouNode) << "a:b" << "a:b" << "";
    }

    void recordSplitsOnlyItsKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        ZELProjectTreeViewer tree;
        auto* item = new QTreeWidgetItem(&tree);
        tree.setDataByTreeWidgetItem(item, kind, name, nullptr);
        const ProjectTreeNodeInfo info = ZELProjectTreeViewer::nodeInfo(item);
        QCOMPARE(info.nodeType, kind);
        QTEST(info.nodeName, "nodeName");
        QTEST(info.nodeSubName, "subName");
        QCOMPARE(info.nodeFullName, name);
        QCOMPARE(QMetaType::type("ZELStudio::SProjectTreeNodeInfo"), qMetaTypeId<ProjectTreeNodeInfo>());
    }

    void folderAttributeTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("attribute");
        QTest::newRow("global lists") << 23 << 1;
        QTest::newRow("data types") << 21 << 2;
        QTest::newRow("pous") << 25 << 3;
        QTest::newRow("transitions") << 30 << 4;
        QTest::newRow("actions") << 32 << 5;
        QTest::newRow("pou") << 29 << -1;
        QTest::newRow("folder") << 42 << -1;
    }

    void folderAttributeTable()
    {
        QFETCH(int, kind);
        QTEST(ZELProjectTreeViewer::getFolderAttribute(kind), "attribute");
    }

    void pathsAndLookUps()
    {
        build();
        QTreeWidgetItem* main = pou(QStringLiteral("PLC1"), QStringLiteral("Main"));
        QVERIFY(main);
        QCOMPARE(m_tree->getTreePath(main), QStringLiteral("P/PLC1/POU/Main"));
        // Stored on the item's first store, before its own record was
        // there: the parent's path and "/".
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(main).treePath, QStringLiteral("P/PLC1/POU/"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(main->parent()).treePath, QStringLiteral("P/PLC1/"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(device(QStringLiteral("PLC1"))).treePath, QStringLiteral("P/"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(m_tree->topLevelItem(0)).treePath, QString());
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(main).deviceName, QStringLiteral("PLC1"));
        QCOMPARE(m_tree->getDeviceNode(QStringLiteral("plc1")), device(QStringLiteral("PLC1")));
        QCOMPARE(m_tree->getNodeByType(device(QStringLiteral("PLC1")), PouNode), nullptr);
        QList<QTreeWidgetItem*> own;
        m_tree->getItemsByType(main, PouNode, own);
        QCOMPARE(own, QList<QTreeWidgetItem*>{main});
    }

    // Every item of a new project's tree was stored once, as it was made:
    // its stored path is its parent's path followed by "/".
    void storedPathsOfANewProject()
    {
        build();
        int items = 0;
        for (QTreeWidgetItemIterator it(m_tree.get()); *it; ++it) {
            QTreeWidgetItem* item = *it;
            if (ZELProjectTreeViewer::nodeInfo(item).nodeType == -1)
                continue;
            const QString expected = item->parent() ? m_tree->getTreePath(item->parent()) + QLatin1Char('/') : QString();
            QVERIFY2(ZELProjectTreeViewer::nodeInfo(item).treePath == expected,
                     qPrintable(ZELProjectTreeViewer::nodeInfo(item).treePath + QStringLiteral(" for ")
                                + m_tree->getTreePath(item)));
            ++items;
        }
        QVERIFY(items > 10);
    }

    void deletingADeviceAnnouncesEveryPageChildrenFirst()
    {
        build();
        QTreeWidgetItem* plc = device(QStringLiteral("PLC1"));
        QList<QWidget*> pages;
        m_tree->getNodeBindWidget(plc, pages);
        QVERIFY(pages.size() > 10);
        QList<QWidget*> announced;
        connect(m_tree.get(), &ZELProjectTreeViewer::projectTreeItemDelete, this,
                [&announced](SProjectTreeNodeInfo& record) { announced.append(record.bindWidget); });
        QSignalSpy removed(m_tree.get(), &ZELProjectTreeViewer::onDeleteDevice);
        m_tree->deleteNode(plc);
        QCOMPARE(announced.size(), pages.size());
        QCOMPARE(announced.last(), pages.first()); // the device's own page comes last
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(0).toString(), QStringLiteral("PLC1"));
        QVERIFY(!m_tree->getDeviceNode(QStringLiteral("PLC1")));
        QVERIFY(!m_tree->getCurrentDeviceItem());
    }

    void rebuildingFreesTheWholePreviousTree()
    {
        build();
        QTreeWidgetItem* oldRoot = m_tree->getProjectItem();
        QList<QWidget*> pages;
        m_tree->getNodeBindWidget(oldRoot, pages);
        QVERIFY(pages.size() > 20);
        QList<QPointer<QWidget>> guarded;
        for (QWidget* page : qAsConst(pages))
            guarded.append(page);
        int announced = 0;
        connect(m_tree.get(), &ZELProjectTreeViewer::projectTreeItemDelete, this,
                [&announced](SProjectTreeNodeInfo&) { ++announced; });
        QSignalSpy devicesGone(m_tree.get(), &ZELProjectTreeViewer::onDeleteDevice);
        m_tree->initProjectTree(m_project);
        QCOMPARE(announced, pages.size());
        QCOMPARE(devicesGone.size(), int(m_project->configurations.configurations.size()));
        for (const QPointer<QWidget>& page : qAsConst(guarded))
            QVERIFY(page.isNull());
        // The new tree alone is left, whole, with its own pages.
        QCOMPARE(m_tree->topLevelItemCount(), 1);
        QList<QWidget*> rebuilt;
        m_tree->getNodeBindWidget(m_tree->getProjectItem(), rebuilt);
        QCOMPARE(rebuilt.size(), pages.size());
        QVERIFY(m_tree->getCurrentDeviceItem());
        QCOMPARE(m_tree->getCurrentDeviceItem()->treeWidget(), m_tree.get());
    }

    // The column fits the rows in view: a build measures those, not every
    // row of the project, and a row scrolled into view widens the column.
    void theColumnFitsTheRowsInView()
    {
        m_project = TreeFixture::project(m_dir.path());
        const QString longName = QStringLiteral("P350_a_name_much_longer_than_the_names_of_all_other_rows");
        auto plc = TreeFixture::store()->getDevice(QStringLiteral("PLC1"));
        QVERIFY(plc);
        for (int i = 0; i < 400; ++i) {
            const QString name = i == 350 ? longName : QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
            plc->pouManage.addPou(TreeFixture::pou(name, ProgramPou, StLanguage));
        }
        m_tree.reset(new ZELProjectTreeViewer);
        auto* delegate = new CountingDelegate(m_tree.get());
        m_tree->setItemDelegate(delegate);
        m_tree->resize(240, 300);
        m_tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_tree.get(), 10000));
        m_tree->initProjectTree(m_project);
        QCoreApplication::processEvents();
        QVERIFY(m_tree->getDeviceNode(QStringLiteral("PLC1")));
        QVERIFY(delegate->measured < 200);

        QTreeWidgetItem* item = pou(QStringLiteral("PLC1"), longName);
        QVERIFY(item);
        int depth = 0;
        for (QTreeWidgetItem* at = item; at->parent(); at = at->parent())
            ++depth;
        const int before = m_tree->columnWidth(0);
        m_tree->setCurrentItem(item);   // scrolls it into view
        QStyleOptionViewItem option;
        option.initFrom(m_tree.get());
        option.font = m_tree->font();
        const int needed = delegate->sizeHint(option, m_tree->currentIndex()).width()
                           + m_tree->indentation() * (depth + 1);
        QVERIFY(before < needed);
        QTRY_VERIFY_WITH_TIMEOUT(m_tree->columnWidth(0) >= needed, 10000);
    }

    void undoVisibilityFollowsTheSubtree()
    {
        build();
        QList<QPair<QWidget*, bool>> widgets;
        QStringList devices;
        connect(m_tree.get(), qOverload<QWidget*, bool>(&ZELProjectTreeViewer::updateHistory), this,
                [&widgets](QWidget* widget, bool add) { widgets.append(qMakePair(widget, add)); });
        connect(m_tree.get(), qOverload<const QString&, bool>(&ZELProjectTreeViewer::updateHistory), this,
                [&devices](const QString& name, bool) { devices.append(name); });
        // An SFC POU: its editor, then those of its actions and transitions.
        QTreeWidgetItem* s1 = pou(QStringLiteral("PLC1"), QStringLiteral("S1"));
        m_tree->operateTreeItemToUpdate(s1, false);
        QCOMPARE(widgets.size(), 4);
        QCOMPARE(widgets.first().first, ZELProjectTreeViewer::nodeInfo(s1).bindWidget);
        QVERIFY(!widgets.first().second);
        widgets.clear();
        m_tree->operateTreeItemToUpdate(
            m_tree->getTreeNodeByName(device(QStringLiteral("PLC1")), PouInstanceNode, QStringLiteral("Main")), true);
        QVERIFY(widgets.isEmpty());
        m_tree->operateTreeItemToUpdate(device(QStringLiteral("MC1")), true);
        QCOMPARE(devices, QStringList{"MC1"});
        QVERIFY(widgets.isEmpty());
    }

    void renamedDeviceReachesEveryRecord()
    {
        build();
        QTreeWidgetItem* mc = device(QStringLiteral("MC1"));
        ProjectTreeNodeInfo record = ZELProjectTreeViewer::nodeInfo(mc);
        record.nodeName = QStringLiteral("MC9");
        mc->setData(0, ZELProjectTreeViewer::RecordRole, QVariant::fromValue(record));
        QList<QWidget*> pages;
        m_tree->getNodeBindWidget(mc, pages);
        int renamed = 0;
        connect(m_tree.get(), &ZELProjectTreeViewer::renameProjectTreeItem, this,
                [&renamed](SProjectTreeNodeInfo&) { ++renamed; });
        m_tree->updateNodeData(mc, QStringLiteral("MC9"));
        QCOMPARE(renamed, pages.size());
        QTreeWidgetItem* taskA = m_tree->getTreeNodeByName(mc, TaskNode, QStringLiteral("TaskA"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(taskA).deviceName, QStringLiteral("MC9"));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(taskA).treePath, QStringLiteral("P/MC9/Task Config/TaskA"));
    }

    // ---- building the tree ---------------------------------------------------

    void loadingReportsTwentyTwoStepsPerDevice()
    {
        m_project = TreeFixture::project(m_dir.path());
        ZELProjectTreeViewer tree;
        QSignalSpy progress(&tree, &ZELProjectTreeViewer::projectLoadProcessInfo);
        QSignalSpy shown(&tree, &ZELProjectTreeViewer::showProcessInfo);
        tree.initProjectTree(m_project);
        QList<QList<QVariant>> plc;
        QList<QList<QVariant>> vfd;
        // Steps per device restart at 0; split the reports by device.
        QList<QList<QList<QVariant>>> devices;
        for (const auto& call : progress) {
            if (call.at(0).toInt() == 0)
                devices.append(QList<QList<QVariant>>());
            devices.last().append(call);
        }
        QCOMPARE(devices.size(), 4); // the servo drive builds its functions without steps
        plc = devices.at(0);
        vfd = devices.at(2);
        for (const auto& call : plc)
            QCOMPARE(call.at(1).toInt(), 22);
        QCOMPARE(plc.last().at(0).toInt(), 21);
        QCOMPARE(plc.last().at(2).toString(), QStringLiteral("Project loading completed"));
        QCOMPARE(vfd.last().at(0).toInt(), 21);
        auto texts = [](const QList<QList<QVariant>>& calls) {
            QStringList list;
            for (const auto& call : calls)
                list.append(call.at(2).toString());
            return list;
        };
        QVERIFY(texts(plc).contains(QStringLiteral("Initializing device view node")));
        QVERIFY(!texts(vfd).contains(QStringLiteral("Initializing device view node")));
        QVERIFY(!texts(vfd).contains(QStringLiteral("Initializing pou management node")));
        QVERIFY(!tree.getPouManageNode(tree.getDeviceNode(QStringLiteral("VFD1"))));
        QVERIFY(!tree.getTaskManageNode(tree.getDeviceNode(QStringLiteral("VFD1"))));
        QCOMPARE(shown.first().at(0).toBool(), true);
    }

    void onlyTheFirstDeviceIsBoldAndCurrent()
    {
        build();
        QCOMPARE(device(QStringLiteral("PLC1"))->font(0).weight(), 75);
        for (const char* other : {"MC1", "VFD1", "MOTOR1", "SERVO1"})
            QVERIFY(device(QString::fromLatin1(other))->font(0).weight() != 75);
        QCOMPARE(m_tree->getCurrentDeviceItem(), device(QStringLiteral("PLC1")));
        QCOMPARE(debug()->getCurDeviceName(), std::string("PLC1"));
        QCOMPARE(device(QStringLiteral("PLC1"))->text(0), QStringLiteral("PLC1(PLC-M)"));
    }

    // After a build the opened first device is the current item; a first
    // device the user may not see is not opened and the last device built
    // stays current, in a shown tree as in a hidden one.
    void currentItemAfterTheBuild_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("firstInhibited");
        QTest::addColumn<QString>("current");
        QTest::newRow("hidden tree") << false << false << "PLC1";
        QTest::newRow("shown tree") << true << false << "PLC1";
        QTest::newRow("first device inhibited") << false << true << "SERVO1";
        QTest::newRow("first device inhibited, shown") << true << true << "SERVO1";
    }

    void currentItemAfterTheBuild()
    {
        QFETCH(bool, shown);
        QFETCH(bool, firstInhibited);
        QFETCH(QString, current);
        m_project = TreeFixture::project(m_dir.path());
        if (firstInhibited) {
            TreeFixture::withAccounts(m_project);
            auto entry = std::make_shared<AccessObject>();
            entry->name = QStringLiteral("PLC1");
            entry->access = QStringLiteral("NONE");
            entry->path = QStringLiteral("P/PLC1");
            m_project->users.users.back()->accessObjects.push_back(entry);
        }
        m_tree.reset(new ZELProjectTreeViewer);
        if (shown) {
            m_tree->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_tree.get(), 10000));
        }
        OpenCounter opens(m_tree.get());
        m_tree->initProjectTree(m_project);
        QCOMPARE(m_tree->currentItem(), device(current));
        QCOMPARE(m_tree->selectedItems(), QList<QTreeWidgetItem*>{device(current)});
        QCOMPARE(opens.one, firstInhibited ? 0 : 1);
    }

    void projectWithoutDevicesShowsAndHidesProgress()
    {
        StoreFixture::freshProject({});
        auto empty = std::make_shared<PLCOPENProject>();
        empty->contentHeader.name = QStringLiteral("Empty");
        ZELProjectTreeViewer tree;
        QSignalSpy shown(&tree, &ZELProjectTreeViewer::showProcessInfo);
        OpenCounter opened(&tree);
        tree.initProjectTree(empty);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).at(0).toBool(), true);
        QCOMPARE(shown.at(1).at(0).toBool(), false);
        QCOMPARE(tree.getProjectItem()->childCount(), 0);
        QCOMPARE(opened.one + opened.two, 0);
    }

    // ---- access rights -------------------------------------------------------

    void noneRightHidesThePouAndItsCalls()
    {
        build(true);
        QTreeWidgetItem* main = pou(QStringLiteral("PLC1"), QStringLiteral("Main"));
        QVERIFY(main);
        QVERIFY(main->isHidden());
        QTreeWidgetItem* call = m_tree->getTreeNodeByName(device(QStringLiteral("PLC1")), PouInstanceNode,
                                                          QStringLiteral("Main"));
        QVERIFY(call);
        QVERIFY(call->isHidden());
        QVERIFY(!pou(QStringLiteral("PLC1"), QStringLiteral("Fb1"))->isHidden());
    }

    void withoutLoggedInAccountNothingIsHidden()
    {
        build(true, QStringLiteral("TRUE")); // the flag is compared exactly
        QVERIFY(!pou(QStringLiteral("PLC1"), QStringLiteral("Main"))->isHidden());
        QVERIFY(m_tree->inhibitedPaths().isEmpty());
    }

    void sectionTitleInAnotherLanguageStillHides()
    {
        m_project = TreeFixture::project(m_dir.path());
        TreeFixture::withAccounts(m_project);
        m_project->users.users.back()->accessObjects.front()->path = QStringLiteral("P/PLC1/程序组织单元/Main");
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
        QVERIFY(pou(QStringLiteral("PLC1"), QStringLiteral("Main"))->isHidden());
        // The title of another section names another object.
        m_project->users.users.back()->accessObjects.front()->path = QStringLiteral("P/PLC1/Task Config/Main");
        m_tree->initProjectTree(m_project);
        QVERIFY(!pou(QStringLiteral("PLC1"), QStringLiteral("Main"))->isHidden());
    }

    void encryptedTaskHidesItsCalls()
    {
        m_project = TreeFixture::project(m_dir.path());
        StoreFixture::store()->getTask(QStringLiteral("MC1"), QStringLiteral("TaskA"))->encrypt = true;
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
        QTreeWidgetItem* taskA = m_tree->getTreeNodeByName(device(QStringLiteral("MC1")), TaskNode, QStringLiteral("TaskA"));
        QVERIFY(taskA && !taskA->isHidden());
        QCOMPARE(taskA->childCount(), 2);
        QVERIFY(taskA->child(0)->isHidden() && taskA->child(1)->isHidden());
        OpenCounter opened(m_tree.get());
        m_tree->treeItemDoubleClicked(taskA->child(0), 0);
        QCOMPARE(opened.one, 0);
        QTreeWidgetItem* taskB = m_tree->getTreeNodeByName(device(QStringLiteral("MC1")), TaskNode, QStringLiteral("TaskB"));
        QVERIFY(!taskB->child(0)->isHidden());
    }

    void hiddenItemsAreNotOpenedForOtherPanes()
    {
        build(true);
        OpenCounter opened(m_tree.get());
        // The search and cross-reference panes open through the same slot.
        m_tree->treeItemDoubleClicked(pou(QStringLiteral("PLC1"), QStringLiteral("Main")), 0);
        m_tree->treeItemDoubleClicked(
            m_tree->getTreeNodeByName(device(QStringLiteral("PLC1")), PouInstanceNode, QStringLiteral("Main")), 0);
        QCOMPARE(opened.one, 0);
        m_tree->treeItemDoubleClicked(pou(QStringLiteral("PLC1"), QStringLiteral("Fb1")), 0);
        QCOMPARE(opened.one, 1);
        // Hidden for another reason (an empty section), a node still opens.
        QTreeWidgetItem* fb1 = pou(QStringLiteral("PLC1"), QStringLiteral("Fb1"));
        fb1->parent()->setHidden(true);
        m_tree->treeItemDoubleClicked(fb1, 0);
        QCOMPARE(opened.one, 2);
    }

    // ---- programming nodes ---------------------------------------------------

    void everyBuiltNodeHasItsIcon()
    {
        build();
        QList<QTreeWidgetItem*> all;
        for (int kind : {int(ProjectNode), int(DeviceNode), int(DataTypeFolderNode), int(DataTypeNode),
                         int(VarManageNode), int(GlobalVarFolderNode), int(GlobalVarListNode), int(PouManageNode),
                         int(PouNode), int(TransitionFolderNode), int(TransitionNode), int(ActionFolderNode),
                         int(ActionNode), int(TaskManageNode), int(TaskNode), int(PouInstanceNode), int(FolderNode)})
            m_tree->getItemsByType(m_tree->getProjectItem(), kind, all);
        QVERIFY(all.size() > 30);
        for (QTreeWidgetItem* item : all)
            QVERIFY2(!item->icon(0).isNull(), qPrintable(m_tree->getTreePath(item)));
    }

    void pouTextsAndSfcChildren()
    {
        build();
        QTreeWidgetItem* pous = m_tree->getPouManageNode(device(QStringLiteral("PLC1")));
        QVERIFY(pous);
        const QStringList texts = childTexts(pous);
        for (const char* text : {"Main (PRG)", "Fb1 (FB)", "F1 (FUN)", "S1 (PRG)", "Il1 (PRG)", "A"})
            QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
        QTreeWidgetItem* s1 = pou(QStringLiteral("PLC1"), QStringLiteral("S1"));
        QCOMPARE(s1->childCount(), 2);
        QCOMPARE(s1->child(0)->text(0), QStringLiteral("Transition"));
        QCOMPARE(childTexts(s1->child(0)), (QStringList{"T1", "T2"}));
        QCOMPARE(s1->child(1)->text(0), QStringLiteral("Action"));
        QCOMPARE(childTexts(s1->child(1)), QStringList{"A1"});
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(s1->child(0)->child(0)).nodeType, int(TransitionNode));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(s1->child(1)->child(0)).nodeType, int(ActionNode));
        // Filed in A/B.
        QTreeWidgetItem* inB = pou(QStringLiteral("PLC1"), QStringLiteral("InB"));
        QCOMPARE(m_tree->getTreePath(inB), QStringLiteral("P/PLC1/POU/A/B/InB"));
        // Every programming node has its editor.
        for (QTreeWidgetItem* item : m_tree->getPous(device(QStringLiteral("PLC1"))))
            QVERIFY(ZELProjectTreeViewer::nodeInfo(item).bindWidget);
    }

    void dataTypesAndListsByDevice()
    {
        build();
        QTreeWidgetItem* types = m_tree->getDataTypeNode(device(QStringLiteral("PLC1")));
        QVERIFY(types);
        QCOMPARE(childTexts(types), (QStringList{"MyEnum (ENUM)", "MyStruct (STRUCT)"}));
        QVERIFY(!m_tree->getDataTypeNode(device(QStringLiteral("MC1"))));
        QCOMPARE(m_tree->getGlobalVarLists(device(QStringLiteral("PLC1"))).size(), 1);
    }

    void existingNamesAreLowerCased()
    {
        StoreFixture::freshProject({});
        auto p = std::make_shared<PLCOPENProject>();
        StoreFixture::store()->setProjectInfo(p, QString(), m_dir.path());
        auto d = TreeFixture::device(QStringLiteral("D"), TreeFixture::model(QStringLiteral("M"), 50001, QStringLiteral("PLC")));
        d->pouManage.addPou(TreeFixture::pou(QStringLiteral("Main"), ProgramPou, StLanguage));
        auto gvl = std::make_shared<GlobalVars>();
        gvl->name = QStringLiteral("GVL");
        d->variableManage.addGlobalVar(gvl);
        auto type = std::make_shared<CustomDataTypeList>();
        type->name = QStringLiteral("MyStruct");
        d->pouManage.addCustomDataTypeList(type);
        StoreFixture::store()->addDevice(d);
        ZELProjectTreeViewer tree;
        QSet<QString> names;
        tree.getExistPouNames(QStringLiteral("D"), names);
        QCOMPARE(names, (QSet<QString>{"main", "gvl", "mystruct"}));
    }

    // ---- the resource editor text --------------------------------------------

    void configurationStatementOfTheMotionController()
    {
        build();
        QTreeWidgetItem* tasks = m_tree->getTaskManageNode(device(QStringLiteral("MC1")));
        auto* editor = qobject_cast<ResourceEditor*>(ZELProjectTreeViewer::nodeInfo(tasks).bindWidget);
        QVERIFY(editor);
        std::map<unsigned int, ZELEditor::PouVarInfo> pouVar, pouVarEditor;
        std::map<std::string, std::vector<VariableInfo>> variables;
        std::map<unsigned int, BreakPointInfo> lines;
        const QString text = editor->getStatement(QStringLiteral("MC1"), 0, pouVar, pouVarEditor, variables, lines);
        const QStringList expected{
            "CONFIGURATION config",
            "\tRESOURCE resource1 ON PLC",
            "\tTASK TaskA(INTERVAL := t#10ms,PRIORITY := 1);",
            "\tTASK TaskB(SINGLE := 2,PRIORITY := 0);",
            "\tPROGRAM TaskA_inst1 WITH TaskA : PouA;",
            "\tPROGRAM TaskA_inst2 WITH TaskA : PouB;",
            "\tPROGRAM TaskB_inst1 WITH TaskB : PouC;",
            "\tEND_RESOURCE",
            "END_CONFIGURATION"};
        QCOMPARE(text.split(QLatin1Char('\n')), expected);
        QVERIFY(!text.endsWith(QLatin1Char('\n')));
        QCOMPARE(lines.size(), size_t(6));
        QCOMPARE(lines.at(2).pouName, std::string("resource1"));
        QCOMPARE(lines.at(3).pouName, std::string("TaskA"));
        QCOMPARE(lines.at(4).pouName, std::string("TaskB"));
        const QList<QPair<std::string, unsigned long long>> programs{{"TaskA", 0}, {"TaskA", 1}, {"TaskB", 0}};
        for (int i = 0; i < programs.size(); ++i) {
            QCOMPARE(lines.at(unsigned(5 + i)).pouName, programs.at(i).first);
            QCOMPARE(lines.at(unsigned(5 + i)).position, programs.at(i).second);
        }
        QVERIFY(editor->getErrorStr().isEmpty());
        QCOMPARE(editor->model()->rowCount(), 2);
    }

    void resourceLineAfterGlobalsWithoutLineFeed_data()
    {
        QTest::addColumn<QString>("globals");
        QTest::addColumn<unsigned int>("resourceLine");
        QTest::newRow("none") << QString() << 12u;
        QTest::newRow("ending in a line feed") << QStringLiteral("VAR_GLOBAL\nEND_VAR\n") << 14u;
        QTest::newRow("without the final line feed") << QStringLiteral("VAR_GLOBAL\nEND_VAR") << 14u;
    }

    void resourceLineAfterGlobalsWithoutLineFeed()
    {
        QFETCH(QString, globals);
        QFETCH(unsigned int, resourceLine);
        const auto saved = ResourceEditor::globalDeclarations;
        ResourceEditor::globalDeclarations = [globals](const QString&, unsigned int, QStringList&) { return globals; };
        build();
        auto* editor = qobject_cast<ResourceEditor*>(
            ZELProjectTreeViewer::nodeInfo(m_tree->getTaskManageNode(device(QStringLiteral("MC1")))).bindWidget);
        std::map<unsigned int, ZELEditor::PouVarInfo> pouVar, pouVarEditor;
        std::map<std::string, std::vector<VariableInfo>> variables;
        std::map<unsigned int, BreakPointInfo> lines;
        const QString text = editor->getStatement(QStringLiteral("MC1"), 10, pouVar, pouVarEditor, variables, lines);
        ResourceEditor::globalDeclarations = saved;
        QVERIFY(text.contains(QStringLiteral("\n\tRESOURCE resource1 ON PLC\n")));
        QCOMPARE(lines.at(resourceLine).pouName, std::string("resource1"));
        // The generated file's line of the RESOURCE text is the mapped one.
        QCOMPARE(text.split(QLatin1Char('\n')).indexOf(QStringLiteral("\tRESOURCE resource1 ON PLC")) + 11,
                 int(resourceLine));
    }

    void unknownInterruptEventKeepsTheTextAndReportsIt()
    {
        m_project = TreeFixture::project(m_dir.path());
        StoreFixture::store()->getTask(QStringLiteral("MC1"), QStringLiteral("TaskB"))->event = QStringLiteral("Nope");
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
        auto* editor = qobject_cast<ResourceEditor*>(
            ZELProjectTreeViewer::nodeInfo(m_tree->getTaskManageNode(device(QStringLiteral("MC1")))).bindWidget);
        std::map<unsigned int, ZELEditor::PouVarInfo> pouVar, pouVarEditor;
        std::map<std::string, std::vector<VariableInfo>> variables;
        std::map<unsigned int, BreakPointInfo> lines;
        const QString text = editor->getStatement(QStringLiteral("MC1"), 0, pouVar, pouVarEditor, variables, lines);
        QVERIFY(text.contains(QStringLiteral("\tTASK TaskB(SINGLE := ,PRIORITY := 0);\n")));
        QCOMPARE(editor->getErrorStr().size(), 1);
        QVERIFY(editor->getErrorStr().first().contains(QStringLiteral("Nope")));
        editor->getStatement(QStringLiteral("PLC1"), 0, pouVar, pouVarEditor, variables, lines);
    }

    // ---- the build hand-off --------------------------------------------------

    void programFileByDeviceClass_data()
    {
        QTest::addColumn<QString>("ti");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("offsets");
        QTest::newRow("plc") << "0" << "PLC1" << "/task.elf" << false;
        QTest::newRow("motion controller") << "0" << "MC1" << "/plc_app.so" << true;
        // A drive runs no IEC program: it is not built and has no debug
        // information.
        QTest::newRow("drive") << "0" << "VFD1" << "" << false;
        QTest::newRow("ti plc") << "1" << "PLC1" << "/task.out" << false;
        QTest::newRow("ti motion controller") << "1" << "MC1" << "/task.out" << true;
        QTest::newRow("ti drive") << "1" << "VFD1" << "/task.out" << false;
    }

    void programFileByDeviceClass()
    {
        QFETCH(QString, ti);
        QFETCH(QString, device);
        QFETCH(QString, program);
        QFETCH(bool, offsets);
        ZELConfig::setConfigData(QStringLiteral("compileParameter/ti"), ti);
        build();
        m_tree->compileProject(true, true);
        const auto solution = debug()->getDebugSolution(device.toStdString());
        const QString build = QSingleton<IECCodeManager>::getInstance()->getBuildPath(device);
        if (device == QLatin1String("VFD1")) {
            QVERIFY(!solution);
            QVERIFY(!QFile::exists(build + "/project.st"));
            for (const IecFile& file : QSingleton<IECCodeManager>::getInstance()->getIecFile())
                QVERIFY(file.deviceName != device);
            return;
        }
        QVERIFY(solution);
        QCOMPARE(QString::fromStdString(solution->getElfFile()), program.isEmpty() ? QString() : build + program);
        QCOMPARE(QString::fromStdString(solution->getIecToCFile()), build + "/iectoc.txt");
        QCOMPARE(QString::fromStdString(solution->getVarOffsetFile()),
                 offsets ? build + "/varoffset.txt" : QString());
        QVERIFY(QFile::exists(build + "/project.st"));
        // The stored code is the device's configuration statement.
        if (device == QLatin1String("MC1"))
            QVERIFY(QSingleton<IECCodeManager>::getInstance()->getIECCode(device).contains("TASK TaskB(SINGLE := 2"));
    }

    void generatedCodeOfTheCurrentDeviceIsShown()
    {
        build();
        QDir(QSingleton<IECCodeManager>::getInstance()->getBuildPath(QStringLiteral("PLC1"))).removeRecursively();
        QStringList shown;
        connect(m_tree.get(), &ZELProjectTreeViewer::showIECCodeItem, this,
                [&shown](QString& deviceName, QString& code) { shown << deviceName << code; });
        m_tree->LookIecCode();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0), QStringLiteral("PLC1"));
        QCOMPARE(shown.at(1), IECCodeManager::noCodePlaceholder());
        m_tree->compileProject(false, true);
        shown.clear();
        m_tree->LookIecCode();
        // The called ST program from the store, then the configuration.
        QVERIFY(shown.at(1).contains(QStringLiteral("END_PROGRAM\nCONFIGURATION config\n")));
        QVERIFY(shown.at(1).contains(QStringLiteral("PROGRAM TaskC_inst1 WITH TaskC : Main;")));
    }

    void onlyEnabledBreakpointsAreRegistered()
    {
        build();
        ProjectBuildMaps maps;
        maps.lineMaps["PLC1"];
        maps.breakpoints[QStringLiteral("PLC1")][QStringLiteral("Main")] = {{3, 1}, {7, 0}};
        m_tree->registerDebugSolutions(maps);
        const auto solution = debug()->getDebugSolution("PLC1");
        QVERIFY(solution);
        const auto& points = solution->getBreakPoints();
        QCOMPARE(points.size(), size_t(1));
        QCOMPARE(points.at("Main").size(), size_t(1));
        QVERIFY(points.at("Main").count(3));
    }

    void unwrittenCodeRegistersNoSolution()
    {
        build();
        m_tree->compileProject(false, true);
        QVERIFY(debug()->getDebugSolution("PLC1"));
        // The build folder cannot be made: a file stands where it belongs.
        const QString buildPath = QSingleton<IECCodeManager>::getInstance()->getBuildPath(QStringLiteral("PLC1"));
        QDir(buildPath).removeRecursively();
        QFile blocker(buildPath);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_tree->compileProject(false, true);
        QVERIFY(!debug()->getDebugSolution("PLC1"));
        QFile::remove(buildPath);
    }

    void clearingRemovesOnlyBuildFoldersInsideTheProject()
    {
        build();
        m_tree->compileProject(true, true);
        const QString buildPath = QSingleton<IECCodeManager>::getInstance()->getBuildPath(QStringLiteral("PLC1"));
        QVERIFY(QFileInfo::exists(buildPath));
        QSignalSpy printed(m_tree.get(), qOverload<const QString&>(&ZELProjectTreeViewer::printInfoSignals));
        m_tree->clearCurrentCompileFile();
        QVERIFY(!QFileInfo::exists(buildPath));
        QVERIFY(QFileInfo::exists(m_dir.path() + "/PLC1"));
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed.first().at(0).toString(), QStringLiteral("Emptying completed"));
        QTemporaryDir outside;
        QVERIFY(!m_tree->deleteDir(outside.path()));
        QVERIFY(QFileInfo::exists(outside.path()));
        QVERIFY(!m_tree->deleteDir(QString()));
        QVERIFY(m_tree->deleteDir(m_dir.path() + "/missing"));
    }

    void projectFolderOpensThroughTheDesktop()
    {
        build();
        QUrl opened;
        const auto saved = ZELProjectTreeViewer::openUrl;
        ZELProjectTreeViewer::openUrl = [&opened](const QUrl& url) { opened = url; };
        m_tree->openProjectDirectory();
        ZELProjectTreeViewer::openUrl = saved;
        QCOMPARE(opened, QUrl::fromLocalFile(m_dir.path()));
    }

    // ---- opening ---------------------------------------------------------------

    // The tree builds the calls of its tasks from one name table; a call
    // node looks as the one-by-one creation makes it: its POU found in any
    // letter case and before a suffix, a protected POU's call protected, a
    // missing program's call with the plain icon.
    void builtCallsLookAsOneByOneCalls()
    {
        m_tree.reset();
        m_project = TreeFixture::project(m_dir.path());
        StoreFixture::store()->getPou(QStringLiteral("PLC1"), QStringLiteral("Fb1"))->encrypt = true;
        const QStringList names{"main", "MAIN(x)", "Fb1", "Gone", "Il1"};
        auto task = TreeFixture::task(QStringLiteral("Calls"), IntervalTask, QStringLiteral("3"),
                                      QStringLiteral("t#5ms"), names);
        QVERIFY(StoreFixture::store()->addTask(QStringLiteral("PLC1"), task));
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
        QTreeWidgetItem* built = m_tree->getTreeNodeByName(device(QStringLiteral("PLC1")), TaskNode, QStringLiteral("Calls"));
        QVERIFY(built);
        QCOMPARE(built->childCount(), names.size());
        QTreeWidgetItem* taskC = m_tree->getTreeNodeByName(device(QStringLiteral("PLC1")), TaskNode, QStringLiteral("TaskC"));
        for (int i = 0; i < names.size(); ++i) {
            QTreeWidgetItem* one = m_tree->initPouInstanceNode(taskC, task->pouInstances.at(size_t(i)));
            QTreeWidgetItem* node = built->child(i);
            QCOMPARE(node->text(0), names.at(i));
            QCOMPARE(node->icon(0).pixmap(16).toImage(), one->icon(0).pixmap(16).toImage());
            QCOMPARE(node->data(0, ZELProjectTreeViewer::ProtectionRole), one->data(0, ZELProjectTreeViewer::ProtectionRole));
            QCOMPARE(node->foreground(0), one->foreground(0));
        }
        QCOMPARE(built->child(2)->data(0, ZELProjectTreeViewer::ProtectionRole).toBool(), true);
        QVERIFY(built->child(0)->icon(0).pixmap(16).toImage() != built->child(3)->icon(0).pixmap(16).toImage());
    }

    void callOpensItsPouIgnoringCaseAndSuffix()
    {
        build();
        QTreeWidgetItem* taskC =
            m_tree->getTreeNodeByName(device(QStringLiteral("PLC1")), TaskNode, QStringLiteral("TaskC"));
        auto call = std::make_shared<PouInstance>();
        call->name = QStringLiteral("MAIN(x)");
        QTreeWidgetItem* item = m_tree->initPouInstanceNode(taskC, call);
        // The record travels by reference: take it in the receiver.
        QList<ProjectTreeNodeInfo> opened;
        connect(m_tree.get(),
                qOverload<SProjectTreeNodeInfo&, QTreeWidgetItem*>(&ZELProjectTreeViewer::projectTreeItemDoubleClicked),
                this, [&opened](SProjectTreeNodeInfo& record, QTreeWidgetItem*) { opened.append(record); });
        QSignalSpy completer(m_tree.get(), &ZELProjectTreeViewer::initCompleterModel);
        m_tree->treeItemDoubleClicked(item, 0);
        QCOMPARE(opened.size(), 1);
        const ProjectTreeNodeInfo info = opened.first();
        QCOMPARE(info.bindWidget,
                 ZELProjectTreeViewer::nodeInfo(pou(QStringLiteral("PLC1"), QStringLiteral("Main"))).bindWidget);
        QCOMPARE(info.nodeType, int(PouInstanceNode));
        QCOMPARE(completer.size(), 1);
    }

    void folderWithoutPageOpensNothing()
    {
        build();
        OpenCounter opened(m_tree.get());
        QTreeWidgetItem* folder = m_tree->getTreeNodeByName(device(QStringLiteral("PLC1")), FolderNode, QStringLiteral("A"));
        QVERIFY(folder);
        m_tree->treeItemDoubleClicked(folder, 0);
        QCOMPARE(opened.one + opened.two, 0);
    }

    void mainWindowRequestGetsOnlyTheOneArgumentSignal()
    {
        build();
        ZelStudioDockViewer window;
        connect(&window, &ZelStudioDockViewer::treeItemDoubleClicked, m_tree.get(),
                &ZELProjectTreeViewer::treeItemDoubleClicked);
        OpenCounter opened(m_tree.get());
        emit window.treeItemDoubleClicked(pou(QStringLiteral("PLC1"), QStringLiteral("Fb1")), 0);
        QCOMPARE(opened.one, 1);
        QCOMPARE(opened.two, 0);
        m_tree->treeItemDoubleClicked(pou(QStringLiteral("PLC1"), QStringLiteral("Fb1")), 0);
        QCOMPARE(opened.one, 2);
        QCOMPARE(opened.two, 1);
    }

    void onlineFunctionBlockOpensOnAnInstance_data()
    {
        QTest::addColumn<bool>("fromTree");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("one");
        QTest::addColumn<int>("two");
        QTest::newRow("chosen in the tree") << true << true << 1 << 1 << 1;
        QTest::newRow("cancelled in the tree") << true << false << 1 << 1 << 0;
        QTest::newRow("from another pane") << false << true << 0 << 1 << 0;
    }

    void onlineFunctionBlockOpensOnAnInstance()
    {
        QFETCH(bool, fromTree);
        QFETCH(bool, accept);
        build();
        debug()->getDebugModule()->setFunctionBlockUseInfo(
            QStringLiteral("PLC1"), {{QStringLiteral("FB1"), {QStringLiteral("Main.fbInst"), QStringLiteral("Main.other")}}});
        goOnline();
        int asked = 0;
        QStringList offered;
        const auto saved = ZELProjectTreeViewer::chooseFunctionBlockInstance;
        ZELProjectTreeViewer::chooseFunctionBlockInstance = [&](QWidget*, const QString&, const QStringList& instances,
                                                                QString& chosen) {
            ++asked;
            offered = instances;
            chosen = QStringLiteral("Main.fbInst");
            return accept;
        };
        QList<ProjectTreeNodeInfo> withItem;
        connect(m_tree.get(),
                qOverload<SProjectTreeNodeInfo&, QTreeWidgetItem*>(&ZELProjectTreeViewer::projectTreeItemDoubleClicked),
                this, [&withItem](SProjectTreeNodeInfo& record, QTreeWidgetItem*) { withItem.append(record); });
        OpenCounter opened(m_tree.get());
        QTreeWidgetItem* fb1 = pou(QStringLiteral("PLC1"), QStringLiteral("Fb1"));
        if (fromTree)
            emit m_tree->itemDoubleClicked(fb1, 0);
        else
            m_tree->treeItemDoubleClicked(fb1, 0);
        ZELProjectTreeViewer::chooseFunctionBlockInstance = saved;
        debug()->getDebugModule()->setFunctionBlockUseInfo(QStringLiteral("PLC1"), {});
        QTEST(asked, "asked");
        QTEST(opened.one, "one");
        QTEST(opened.two, "two");
        if (asked)
            QCOMPARE(offered, (QStringList{"Main.fbInst", "Main.other"}));
        if (!withItem.isEmpty())
            QCOMPARE(withItem.first().nodeName, QStringLiteral("MAIN.FBINST"));
    }

    // ---- the current device ------------------------------------------------------

    void switchingWhileOnlineAsksFirst()
    {
        build();
        m_tree->compileProject(true, true);
        goOnline();
        QString asked;
        bool answer = false;
        const auto saved = ZELProjectTreeViewer::askYesNo;
        ZELProjectTreeViewer::askYesNo = [&](QWidget*, const QString&, const QString& text) {
            asked = text;
            return answer;
        };
        QSignalSpy switched(debug()->getDebugModule(), &ZELDebugger::DebugModule::switchDebugDeviceSignal);
        m_tree->setCurrentItem(device(QStringLiteral("MC1")));
        m_tree->setCurrentDevice();
        QCOMPARE(asked, QStringLiteral("[PLC1] is online debugging，do you want to continue switching debugging device?"));
        QCOMPARE(m_tree->getCurrentDeviceItem(), device(QStringLiteral("PLC1")));
        QCOMPARE(debug()->getCurDeviceName(), std::string("PLC1"));
        QCOMPARE(device(QStringLiteral("PLC1"))->font(0).weight(), 75);
        QCOMPARE(switched.size(), 0);
        answer = true;
        m_tree->setCurrentDevice();
        ZELProjectTreeViewer::askYesNo = saved;
        QCOMPARE(m_tree->getCurrentDeviceItem(), device(QStringLiteral("MC1")));
        QCOMPARE(switched.size(), 1);
        QCOMPARE(switched.first().at(0).toString(), QStringLiteral("MC1"));
        QCOMPARE(device(QStringLiteral("MC1"))->font(0).weight(), 75);
        QVERIFY(device(QStringLiteral("PLC1"))->font(0).weight() != 75);
    }

    void addingADeviceOutsideTheValidModelsLeavesNothing()
    {
        build();
        m_tree->setValidDevices({{QStringLiteral("PLC-M"), TreeFixture::model("PLC-M", 50001, "PLC")}});
        const auto saved = ZELProjectTreeViewer::addDeviceDialog;
        ZELProjectTreeViewer::addDeviceDialog = [](QWidget*, ZELProjectTreeViewer::DeviceChoice& choice) {
            choice.deviceName = QStringLiteral("NEW1");
            choice.modelKey = QStringLiteral("NOT-A-MODEL");
            return true;
        };
        m_tree->addDevice();
        ZELProjectTreeViewer::addDeviceDialog = saved;
        QVERIFY(!StoreFixture::store()->getDevice(QStringLiteral("NEW1")));
        QVERIFY(!device(QStringLiteral("NEW1")));
        QCOMPARE(m_tree->editStack()->count(), 0);
    }

    void firstDeviceAddedBecomesCurrent()
    {
        auto p = std::make_shared<PLCOPENProject>();
        p->contentHeader.name = QStringLiteral("Q");
        StoreFixture::store()->setProjectInfo(p, QString(), m_dir.path());
        ZELProjectTreeViewer tree;
        tree.initProjectTree(p);
        tree.setValidDevices({{QStringLiteral("PLC-M"), TreeFixture::model("PLC-M", 50001, "PLC")}});
        const auto saved = ZELProjectTreeViewer::addDeviceDialog;
        ZELProjectTreeViewer::addDeviceDialog = [](QWidget*, ZELProjectTreeViewer::DeviceChoice& choice) {
            choice.deviceName = QStringLiteral("NEW1");
            choice.modelKey = QStringLiteral("PLC-M");
            return true;
        };
        tree.setCurrentItem(tree.getProjectItem());
        tree.addDevice();
        ZELProjectTreeViewer::addDeviceDialog = saved;
        QVERIFY(StoreFixture::store()->getDevice(QStringLiteral("NEW1")));
        QCOMPARE(tree.getCurrentDeviceItem(), tree.getDeviceNode(QStringLiteral("NEW1")));
        QCOMPARE(debug()->getCurDeviceName(), std::string("NEW1"));
        QVERIFY(debug()->getDebugSolution("NEW1"));
    }

    void changingTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("keepsPous");
        QTest::newRow("same model") << "PLC-M" << false << true;
        QTest::newRow("to a drive") << "VFD-X" << true << false;
        QTest::newRow("to another plc") << "PLC-X" << true << true;
    }

    void changingTheModel()
    {
        QFETCH(QString, model);
        build();
        m_tree->setValidDevices({{QStringLiteral("PLC-M"), TreeFixture::model("PLC-M", 50001, "PLC")},
                                 {QStringLiteral("PLC-X"), TreeFixture::model("PLC-X", 50001, "PLC")},
                                 {QStringLiteral("VFD-X"), TreeFixture::model("VFD-X", 51001, "VFD")}});
        bool asked = false;
        const auto savedAsk = ZELProjectTreeViewer::askYesNo;
        const auto savedDialog = ZELProjectTreeViewer::addDeviceDialog;
        ZELProjectTreeViewer::askYesNo = [&asked](QWidget*, const QString&, const QString&) {
            asked = true;
            return true;
        };
        ZELProjectTreeViewer::addDeviceDialog = [model](QWidget*, ZELProjectTreeViewer::DeviceChoice& choice) {
            choice.deviceName = choice.presetName;
            choice.modelKey = model;
            return !choice.nameEditable;
        };
        m_tree->setCurrentItem(device(QStringLiteral("PLC1")));
        m_tree->changeDevice();
        ZELProjectTreeViewer::askYesNo = savedAsk;
        ZELProjectTreeViewer::addDeviceDialog = savedDialog;
        QTEST(asked, "asked");
        QTEST(!StoreFixture::store()->getAllPous(QStringLiteral("PLC1")).empty(), "keepsPous");
        QCOMPARE(StoreFixture::store()->getMainConfiguration(QStringLiteral("PLC1"))->device.info.name, model);
    }

    // ---- stopping drive functions -------------------------------------------------

    void stopActivitiesFollowsTheRunFlags()
    {
        ZELProjectTreeViewer tree;
        QSignalSpy trace(&tree, &ZELProjectTreeViewer::stopTraceSig);
        QSignalSpy analysis(&tree, &ZELProjectTreeViewer::stopMechanicalCharacteristicsAnalysisSig);
        QSignalSpy tuning(&tree, &ZELProjectTreeViewer::stopAutoTuneSig);
        QSignalSpy motion(&tree, &ZELProjectTreeViewer::stopOscCollectSig);
        tree.stopActivities(QStringLiteral("SERVO1"));
        QCOMPARE(trace.size() + analysis.size() + tuning.size() + motion.size(), 0);
        QSingleton<GlobalSignalManager>::getInstance()->setAutoTuneStartState(true);
        tree.stopActivities(QStringLiteral("SERVO1"));
        QCOMPARE(tuning.size(), 1);
        QCOMPARE(tuning.first().at(0).toString(), QStringLiteral("SERVO1"));
        QCOMPARE(trace.size() + analysis.size() + motion.size(), 0);
    }
};

QTEST_MAIN(TestProjectTree)
#include "tst_projecttree.moc"
