// The cross-reference dock over a hand-built project tree whose editors
// answer with canned records: the dock's form, the one-name search over a
// POU, a global list and the I/O mapping, the result rows, navigation and
// the jump (offline, online, to a node that has gone).

#include "crossreferencetreeviewer.h"
#include "crossreferenceviewer.h"

#include "debugmanager.h"
#include "debugmodule.h"
#include "dutvarview.h"
#include "extraviewer.h"
#include "globalvarview.h"
#include "lib/editor/declarationlookup/lookupfixture.h"
#include "projecttreenodeinfo.h"
#include "sfcviewer.h"
#include "statemachine.h"
#include "textviewer.h"
#include "zelprojecttreeviewer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

using namespace ZELStudio;

namespace {

CrossReferenceInfo record(const QString& container, int line, int access = 3, const QString& sub = QString())
{
    CrossReferenceInfo info;
    info.objectName = container;
    info.deviceName = QStringLiteral("PLC1");
    info.extraName = sub;
    info.line = line;
    info.kind = access;
    info.lineText = QStringLiteral("line %1").arg(line);
    return info;
}

// A POU window that answers the search with canned records and records
// what it was asked.
template <typename Base>
class FakePou : public Base
{
public:
    FakePou(const QString& name, int language)
        : Base(name)
        , language(language)
    {
    }
    int getLanType() const override { return language; }
    void searchForCrossReference(const QString& key, QList<CrossReferenceInfo>& found, const QString& third,
                                 REFACTOROBJECTTYPE kind) override
    {
        asked << QStringLiteral("%1|%2|%3").arg(key, third).arg(int(kind));
        found += canned.value(key);
    }
    bool searchForCrossReference(const QString& name, QList<VarAttribute>&, QList<CrossReferenceInfo>&,
                                 const QString&) override
    {
        return declared.contains(name.toUpper());
    }
    void locateOnCross(const CrossReferenceInfo& info) override { located << info; }

    int language;
    QMap<QString, QList<CrossReferenceInfo>> canned;
    QSet<QString> declared;
    QStringList asked;
    QList<CrossReferenceInfo> located;
};

class FakeBody : public ZELEditor::ExtraViewer
{
public:
    FakeBody()
        : ExtraViewer(0)
    {
    }
    void searchForCrossReference(const QString& key, QList<CrossReferenceInfo>& found, const QString&,
                                 REFACTOROBJECTTYPE kind, bool hasLocal) override
    {
        asked << QStringLiteral("%1|%2|%3").arg(key).arg(int(kind)).arg(hasLocal);
        found += canned.value(key);
    }
    void locateOnCross(const CrossReferenceInfo& info) override { located << info; }
    QMap<QString, QList<CrossReferenceInfo>> canned;
    QStringList asked;
    QList<CrossReferenceInfo> located;
};

class FakeList : public ZELEditor::GlobalVarView
{
public:
    explicit FakeList(const QString& name)
        : name(name)
    {
    }
    void searchForCrossReference(const QString& variable, QList<CrossReferenceInfo>& found, const QString&) override
    {
        if (variable.compare(QStringLiteral("v"), Qt::CaseInsensitive) != 0)
            return;
        CrossReferenceInfo info = record(name, 0, 2);
        info.positionText = QStringLiteral("Variable table: Row 1");
        info.dataType = QStringLiteral("INT");
        found << info;
    }
    void locateOnCross(const CrossReferenceInfo& info) override { located << info; }
    QString name;
    QList<CrossReferenceInfo> located;
};

class RaiseWatcher : public QObject
{
    Q_OBJECT
public slots:
    void setDockRaise(int type) { raised << type; }

public:
    QList<int> raised;
};

using StPou = FakePou<ZELEditor::TextViewer>;
using ChartPou = FakePou<ZELEditor::SFCViewer>;

} // namespace

class TestCrossReferenceViewer : public QObject
{
    Q_OBJECT

    QWidget* m_holder = nullptr;
    ZELProjectTreeViewer* m_projectTree = nullptr;
    CrossReferenceViewer* m_dock = nullptr;
    StPou* m_main = nullptr;
    StPou* m_a = nullptr;
    StPou* m_b = nullptr;
    StPou* m_twinMain = nullptr;
    ChartPou* m_chart = nullptr;
    FakeBody* m_act1 = nullptr;
    FakeList* m_g = nullptr;
    QTreeWidgetItem* m_mainNode = nullptr;
    QStringList m_opened;
    QList<QStringList> m_hardwareJumps;

    QTreeWidgetItem* add(QTreeWidgetItem* parent, int kind, const QString& name, QWidget* editor = nullptr)
    {
        auto* item = new QTreeWidgetItem(parent, {name});
        ProjectTreeNodeInfo info = ProjectTreeNodeInfo::make(kind, name, editor);
        info.deviceName = QStringLiteral("PLC1");
        item->setData(0, Qt::UserRole, QVariant::fromValue(info));
        return item;
    }

    QList<CrossReferenceInfo> rows() const
    {
        QList<CrossReferenceInfo> all;
        QTreeWidget* tree = m_dock->treeViewer();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* top = tree->topLevelItem(i);
            all << top->data(0, Qt::UserRole).value<CrossReferenceInfo>();
            for (int j = 0; j < top->childCount(); ++j)
                all << top->child(j)->data(0, Qt::UserRole).value<CrossReferenceInfo>();
        }
        return all;
    }

private slots:
    void init()
    {
        LookupFixture::plc1();
        m_holder = new QWidget;
        m_projectTree = new ZELProjectTreeViewer(m_holder);
        m_main = new StPou(QStringLiteral("MAIN"), 0);
        m_a = new StPou(QStringLiteral("A"), 0);
        m_b = new StPou(QStringLiteral("B"), 3);
        m_twinMain = new StPou(QStringLiteral("MAIN"), 0);
        m_chart = new ChartPou(QStringLiteral("S"), 4);
        m_act1 = new FakeBody;
        m_chart->insertInToActionAll(QStringLiteral("Act1"), m_act1);
        m_g = new FakeList(QStringLiteral("G"));
        for (QWidget* editor : QList<QWidget*>{m_main, m_a, m_b, m_twinMain, m_chart, m_act1, m_g})
            editor->setParent(m_holder);

        m_main->canned[QStringLiteral("x")] = {record(QStringLiteral("MAIN"), 0, 2), record(QStringLiteral("MAIN"), 4)};
        m_a->canned[QStringLiteral("x")] = {record(QStringLiteral("A"), 1)};
        m_twinMain->canned[QStringLiteral("x")] = {record(QStringLiteral("MAIN"), 9)};
        m_main->canned[QStringLiteral("G.v")] = {record(QStringLiteral("MAIN"), 7, 4)};
        m_a->canned[QStringLiteral("G.v")] = {record(QStringLiteral("A"), 2)};
        m_act1->canned[QStringLiteral("G.v")] = {record(QStringLiteral("S"), 3, 3, QStringLiteral("Act1"))};
        m_a->canned[QStringLiteral("di0")] = {record(QStringLiteral("A"), 6)};

        auto* project = new QTreeWidgetItem(m_projectTree, {QStringLiteral("P")});
        project->setData(0, Qt::UserRole, QVariant::fromValue(ProjectTreeNodeInfo::make(ProjectNode, QStringLiteral("P"))));
        QTreeWidgetItem* device = add(project, DeviceNode, QStringLiteral("PLC1"));
        QTreeWidgetItem* pous = add(device, PouManageNode, QStringLiteral("POU"));
        m_mainNode = add(pous, PouNode, QStringLiteral("MAIN"), m_main);
        add(pous, PouNode, QStringLiteral("A"), m_a);
        add(pous, PouNode, QStringLiteral("B"), m_b);
        QTreeWidgetItem* chart = add(pous, PouNode, QStringLiteral("S"), m_chart);
        QTreeWidgetItem* actions = add(chart, ActionFolderNode, QStringLiteral("Action"));
        add(actions, ActionNode, QStringLiteral("Act1"), m_act1);
        QTreeWidgetItem* vars = add(device, VarManageNode, QStringLiteral("Variables"));
        QTreeWidgetItem* lists = add(vars, GlobalVarFolderNode, QStringLiteral("Global"));
        add(lists, GlobalVarListNode, QStringLiteral("G"), m_g);
        add(device, DataTypeFolderNode, QStringLiteral("Types"));
        // A second device node of the same name is never searched.
        QTreeWidgetItem* twin = add(project, DeviceNode, QStringLiteral("PLC1"));
        add(add(twin, PouManageNode, QStringLiteral("POU")), PouNode, QStringLiteral("MAIN"), m_twinMain);

        m_dock = new CrossReferenceViewer(m_projectTree, m_holder);
        m_opened.clear();
        m_hardwareJumps.clear();
        connect(m_projectTree, qOverload<SProjectTreeNodeInfo&, QTreeWidgetItem*>(
                                   &ZELProjectTreeViewer::projectTreeItemDoubleClicked),
                this, [this](SProjectTreeNodeInfo& info, QTreeWidgetItem*) { m_opened << info.nodeName; });
        m_dock->setHardwareJump([this](const QString& d, const QString& c, const QString& v, const QString& a) {
            m_hardwareJumps << QStringList{d, c, v, a};
        });
    }

    void cleanup()
    {
        delete m_holder;
        m_holder = nullptr;
    }

    void dockForm()
    {
        QCOMPARE(m_dock->objectName(), QStringLiteral("CrossReferenceViewer"));
        auto* bar = m_dock->findChild<QToolBar*>(QStringLiteral("ReferenceViewerToolBar"));
        QVERIFY(bar);
        auto* label = bar->findChild<QLabel*>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Name:"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(m_dock->searchLine()->minimumWidth(), 200);
        QCOMPARE(m_dock->searchLine()->maximumWidth(), 200);
        QStringList texts;
        for (QAction* action : bar->actions()) {
            if (!action->isSeparator() && !action->text().isEmpty())
                texts << action->text();
        }
        QCOMPARE(texts, (QStringList{"Search", "Show", "Previous", "Next", "Clean"}));
        const QStringList headers = [&] {
            QStringList h;
            for (int i = 0; i < m_dock->treeViewer()->columnCount(); ++i)
                h << m_dock->treeViewer()->headerItem()->text(i);
            return h;
        }();
        QCOMPARE(headers, (QStringList{"Symbol", "POU", "Variable", "Access", "Context", "Type", "Address", "Position",
                                       "Application", "Comment"}));
    }

    void returnAndEnterAreTaken()
    {
        QLineEdit* line = m_dock->searchLine();
        QSignalSpy returned(line, &QLineEdit::returnPressed);
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(line, &press);
        }
        QCOMPARE(returned.count(), 0);
        QTest::keyClick(line, Qt::Key_A);
        QCOMPARE(line->text(), QStringLiteral("a"));
    }

    void localName()
    {
        RaiseWatcher watcher;
        m_dock->setDockParent(&watcher);
        m_dock->findCrossReferences(QStringLiteral("x"), QStringLiteral("MAIN"), QStringLiteral("PLC1"));
        QCOMPARE(m_dock->searchLine()->text(), QStringLiteral("MAIN.x"));
        QCOMPARE(watcher.raised, QList<int>{4});
        QCOMPARE(m_dock->treeViewer()->topLevelItemCount(), 1);
        const QList<CrossReferenceInfo> all = rows();
        QCOMPARE(all.size(), 2);
        for (const auto& info : all)
            QCOMPARE(info.objectName, QStringLiteral("MAIN"));
        QCOMPARE(m_main->asked, QStringList{"x|x|0"});
        QVERIFY(m_a->asked.isEmpty());
        QVERIFY(m_twinMain->asked.isEmpty());
        QVERIFY(m_dock->treeViewer()->topLevelItem(0)->isExpanded());
    }

    void nothingFound_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("device");
        QTest::newRow("device case counts") << "MAIN" << "plc1";
        QTest::newRow("POU case counts") << "main" << "PLC1";
        QTest::newRow("unknown device") << "MAIN" << "PLC9";
        QTest::newRow("empty container") << "" << "PLC1";
    }
    void nothingFound()
    {
        QFETCH(QString, container);
        QFETCH(QString, device);
        m_dock->findCrossReferences(QStringLiteral("x"), container, device);
        QCOMPARE(m_dock->treeViewer()->topLevelItemCount(), 0);
    }

    void globalVariable()
    {
        m_chart->declared.insert(QStringLiteral("V"));
        m_dock->findCrossReferences(QStringLiteral("v"), QStringLiteral("G"), QStringLiteral("PLC1"));
        QCOMPARE(m_dock->treeViewer()->topLevelItemCount(), 1);
        QTreeWidgetItem* top = m_dock->treeViewer()->topLevelItem(0);
        QCOMPARE(top->text(3), QStringLiteral("Declaration"));
        QCOMPARE(top->text(7), QStringLiteral("Variable table: Row 1"));
        QCOMPARE(top->childCount(), 3);
        QSet<QString> places;
        for (int i = 0; i < top->childCount(); ++i)
            places << top->child(i)->text(1);
        QCOMPARE(places, (QSet<QString>{"MAIN", "A", "S.Act1"}));
        // The uses inherit the declaration's type.
        QCOMPARE(top->child(0)->text(5), QStringLiteral("INT"));
        QCOMPARE(m_main->asked, QStringList{"G.v|G.v|4"});
        QCOMPARE(m_b->asked, QStringList{"G.v|G.v|4"});
        QCOMPARE(m_act1->asked, QStringList{"G.v|4|1"});
    }

    void ioVariable_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("context");
        QTest::newRow("with address") << "%IX0.0" << "di0 AT %IX0.0 : BOOL;";
        QTest::newRow("without address") << "" << "di0 : BOOL;";
    }
    void ioVariable()
    {
        QFETCH(QString, address);
        QFETCH(QString, context);
        LookupFixture::plc1(address);
        m_dock->findCrossReferences(QStringLiteral("di0"), QStringLiteral("_Default__"), QStringLiteral("PLC1"));
        QCOMPARE(m_dock->treeViewer()->topLevelItemCount(), 1);
        QTreeWidgetItem* top = m_dock->treeViewer()->topLevelItem(0);
        const CrossReferenceInfo declaration = top->data(0, Qt::UserRole).value<CrossReferenceInfo>();
        QCOMPARE(declaration.objectName, QStringLiteral("DI8"));
        QCOMPARE(declaration.kind, 7);
        QCOMPARE(declaration.pin, -1);
        QCOMPARE(declaration.lineText, context);
        QCOMPARE(top->text(3), QStringLiteral("Declaration"));
        QCOMPARE(top->childCount(), 1);
        QCOMPARE(m_a->asked, QStringList{"di0|di0|16"});
        m_dock->treeViewer()->handleItemDoubleClicked(top, 0);
        QCOMPARE(m_hardwareJumps, (QList<QStringList>{{"PLC1", "DI8", "di0", address}}));
        QVERIFY(m_main->located.isEmpty());
    }

    void rowCells_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("word");
        QTest::newRow("declaration row") << 2 << "Declaration";
        QTest::newRow("read") << 3 << "Read";
        QTest::newRow("write") << 4 << "Write";
        QTest::newRow("call") << 5 << "Call";
        QTest::newRow("unused code") << 6 << "";
        QTest::newRow("I/O declaration") << 7 << "Declaration";
        QTest::newRow("textual declaration") << 1 << "";
    }
    void rowCells()
    {
        QFETCH(int, access);
        QFETCH(QString, word);
        const QStringList cells = m_dock->treeViewer()->getTreeItemList(record(QStringLiteral("MAIN"), 1, access),
                                                                         QStringLiteral("x"), "INT", "%MW0");
        QCOMPARE(cells.at(3), word);
        QCOMPARE(cells.at(5), QStringLiteral("INT"));
        QCOMPARE(cells.at(6), QStringLiteral("%MW0"));
        QCOMPARE(cells.at(8), QStringLiteral("PLC1"));
        const QStringList action = m_dock->treeViewer()->getTreeItemList(
            record(QStringLiteral("S"), 1, access, QStringLiteral("Act1")), QStringLiteral("Act1"), "INT", "");
        QCOMPARE(action.at(1), QStringLiteral("S.Act1"));
        QCOMPARE(action.at(2), QString());
        QCOMPARE(action.at(5), QStringLiteral("Act1"));
    }

    void equalRecordsMakeOneRow()
    {
        CrossReferenceInfo first = record(QStringLiteral("MAIN"), 0, 2);
        CrossReferenceInfo later = record(QStringLiteral("MAIN"), 4);
        CrossReferenceInfo again = later;
        again.startColumn = 12; // a text-hit detail: still the same place
        m_dock->treeViewer()->addTreeViewer({first, later, again, first}, QStringLiteral("x"));
        QCOMPARE(m_dock->treeViewer()->topLevelItem(0)->childCount(), 2);
        m_dock->treeViewer()->addTreeViewer({}, QStringLiteral("x"));
        QCOMPARE(m_dock->treeViewer()->topLevelItemCount(), 1);
    }

    void navigation()
    {
        CrossReferenceTreeViewer* tree = m_dock->treeViewer();
        // Nothing to walk: nothing opens.
        tree->nextReference();
        tree->previousReference();
        tree->showCurrentReference();
        QVERIFY(m_main->located.isEmpty() && m_a->located.isEmpty());

        tree->addTreeViewer({record(QStringLiteral("MAIN"), 0, 2), record(QStringLiteral("MAIN"), 1),
                             record(QStringLiteral("MAIN"), 2)},
                            QStringLiteral("x"));
        tree->addTreeViewer({record(QStringLiteral("A"), 5)}, QStringLiteral("x"));
        QTreeWidgetItem* groupA = tree->topLevelItem(0);
        QTreeWidgetItem* groupB = tree->topLevelItem(1);
        const auto lineOf = [](QTreeWidgetItem* item) { return item->data(0, Qt::UserRole).value<CrossReferenceInfo>().line; };
        const int a1 = lineOf(groupA->child(0));
        const int a2 = lineOf(groupA->child(1));

        tree->nextReference(); // no current row: the first group
        QCOMPARE(tree->currentItem(), groupA);
        QCOMPARE(m_main->located.last().line, 0);
        tree->nextReference();
        QCOMPARE(m_main->located.last().line, a1);
        tree->nextReference();
        QCOMPARE(m_main->located.last().line, a2);
        tree->nextReference(); // after the last child: the next group
        QCOMPARE(tree->currentItem(), groupB);
        QCOMPARE(m_a->located.size(), 1);
        tree->nextReference(); // wraps
        QCOMPARE(tree->currentItem(), groupA);
        tree->previousReference(); // from the first group: the last group's last row (itself)
        QCOMPARE(tree->currentItem(), groupB);
        tree->previousReference(); // the preceding group's last child
        QCOMPARE(tree->currentItem(), groupA->child(1));
        tree->previousReference();
        QCOMPARE(tree->currentItem(), groupA->child(0));
        tree->previousReference(); // the first child goes to its group's row
        QCOMPARE(tree->currentItem(), groupA);
        const int before = m_main->located.size();
        tree->showCurrentReference();
        QCOMPARE(m_main->located.size(), before + 1);
        QCOMPARE(m_opened.count(QStringLiteral("MAIN")), m_main->located.size());
    }

    void jumpIntoAction()
    {
        m_dock->searchForPosition(record(QStringLiteral("s"), 3, 3, QStringLiteral("act1")));
        QCOMPARE(m_act1->located.size(), 1);
        QCOMPARE(m_chart->located.size(), 1);
        QCOMPARE(m_opened, QStringList{"Act1"});
    }

    void onlineCopyLocates()
    {
        auto* machine = ZELDebugger::StateMachine::sm_pInstance;
        machine->runMachine(ZELDebugger::StateMachine::OpenProject);
        machine->runMachine(ZELDebugger::StateMachine::StartLogin);
        machine->runMachine(ZELDebugger::StateMachine::LoginSucceeded);
        QCOMPARE(int(machine->getCurrentState()), 3);
        StPou online(QStringLiteral("MAIN"), 0);
        ZELDebugger::DebugModule* module = QSingleton<DebugManager>::getInstance()->getDebugModule();
        // The session's copy of MAIN, made the way a login makes it.
        QSingleton<DebugManager>::getInstance()->setCurDeviceName("PLC1");
        ZELDebugger::DebugModule::DebugViewHooks hooks;
        hooks.create = [&online](ZELEditor::BaseViewer*, const QString&) -> ZELEditor::BaseViewer* { return &online; };
        module->setDebugViewHooks(hooks);
        module->insertToBaseViewerMap(QStringLiteral("PLC1"), QStringLiteral("MAIN(MAIN)"), m_main);
        module->createDebugView();
        m_dock->searchForPosition(record(QStringLiteral("MAIN"), 4));
        module->clearDebugViewMap();
        module->removeFromBaseViewMap(QStringLiteral("PLC1"));
        module->setDebugViewHooks({});
        machine->runMachine(ZELDebugger::StateMachine::LeaveOnline);
        QCOMPARE(online.located.size(), 1);
        QVERIFY(m_main->located.isEmpty());
        // Offline again: the editor itself.
        m_dock->searchForPosition(record(QStringLiteral("MAIN"), 4));
        QCOMPARE(m_main->located.size(), 1);
    }

    void goneNodesAreNotReached()
    {
        m_dock->findCrossReferences(QStringLiteral("x"), QStringLiteral("MAIN"), QStringLiteral("PLC1"));
        QTreeWidgetItem* row = m_dock->treeViewer()->topLevelItem(0);
        delete m_mainNode;
        delete m_main;
        m_main = nullptr;
        m_dock->treeViewer()->handleItemDoubleClicked(row, 0);
        QVERIFY(m_opened.isEmpty());
        // A device that has gone: nothing either.
        CrossReferenceInfo elsewhere = record(QStringLiteral("A"), 1);
        elsewhere.deviceName = QStringLiteral("PLC9");
        m_dock->searchForPosition(elsewhere);
        QVERIFY(m_a->located.isEmpty());
    }

    void clearing()
    {
        m_dock->findCrossReferences(QStringLiteral("x"), QStringLiteral("MAIN"), QStringLiteral("PLC1"));
        m_dock->treeViewer()->cleanReference();
        QCOMPARE(m_dock->treeViewer()->topLevelItemCount(), 0);
        QVERIFY(m_dock->searchLine()->text().isEmpty());
        m_dock->findCrossReferences(QStringLiteral(" x "), QStringLiteral("MAIN "), QStringLiteral("PLC1"));
        QCOMPARE(m_dock->searchLine()->text(), QStringLiteral("MAIN.x"));
        QCOMPARE(m_dock->treeViewer()->topLevelItemCount(), 1);
        m_dock->resetLineEdit(QStringLiteral("  a.b  "));
        QCOMPARE(m_dock->searchLine()->text(), QStringLiteral("a.b"));
    }
};

QTEST_MAIN(TestCrossReferenceViewer)
#include "tst_crossreferenceviewer.moc"
