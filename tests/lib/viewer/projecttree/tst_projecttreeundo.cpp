// Who frees a tree item that undo steps refer to: an add step and a later
// delete step of the same item, the stack cleared on a project change, the
// undo limit dropping old steps and a new edit dropping undone ones. Each
// item must be freed exactly once (the address sanitizer of the test build
// reports a second free or a use after it), and an item out of the tree
// must not outlive the last step that can bring it back.

#include "treefixture.h"

#include "log/log.h"
#include "projecttreefactories.h"
#include "zelprojecttreeviewer.h"

#include <QMap>
#include <QMenu>
#include <algorithm>
#include <functional>
#include <QPointer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace ZELStudio;
using TreeFixture::store;

namespace {

// The object an edit adds and deletes again.
enum class Kind { Pou, DataType };

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestProjectTreeUndo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_logDir;
    QByteArray m_programName = QByteArrayLiteral("tst_projecttreeundo");
    std::shared_ptr<PLCOPENProject> m_project;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    // The editor each POU or data type node got, by object name.
    QMap<QString, QPointer<QWidget>> m_editors;

    void build()
    {
        m_tree.reset();
        m_project = TreeFixture::project(m_dir.path());
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
    }

    QUndoStack* stack() const { return m_tree->editStack(); }
    QTreeWidgetItem* device(const QString& name) const { return m_tree->getDeviceNode(name); }
    QTreeWidgetItem* node(int kind, const QString& name) const
    {
        return m_tree->getTreeNodeByName(device(QStringLiteral("MC1")), kind, name);
    }
    QTreeWidgetItem* pouManage() const { return m_tree->getPouManageNode(device(QStringLiteral("MC1"))); }

    void addPou(const QString& name)
    {
        ZELProjectTreeViewer::addPouDialog = [name](QWidget*, ZELProjectTreeViewer::PouRequest& request) {
            request.name = name;
            request.pouType = ProgramPou;
            return true;
        };
        m_tree->setCurrentItem(pouManage());
        m_tree->addPou();
    }

    void add(Kind kind, const QString& name)
    {
        if (kind == Kind::Pou)
            return addPou(name);
        ZELProjectTreeViewer::addDutDialog = [name](QWidget*, ZELProjectTreeViewer::DutRequest& request) {
            request.name = name;
            request.kind = 0;
            return true;
        };
        m_tree->setCurrentItem(device(QStringLiteral("MC1")));
        m_tree->addDataType();
    }

    // Deletes the object; for the only data type the step holds its folder.
    void remove(Kind kind, const QString& name)
    {
        m_tree->setCurrentItem(node(kind == Kind::Pou ? PouNode : DataTypeNode, name));
        if (kind == Kind::Pou)
            m_tree->deletePou();
        else
            m_tree->deleteDataTypeList();
    }

    bool inStore(Kind kind, const QString& name) const
    {
        if (kind == Kind::Pou)
            return store()->getPou(QStringLiteral("MC1"), name) != nullptr;
        return store()->getDataTypeVarList(QStringLiteral("MC1"), name) != nullptr;
    }

    static QStringList pouNames() { return TreeFixture::pouNames(QStringLiteral("MC1")); }

    // Every node of the tree as an indented line of its text; with
    // anyOrder, each node's children in the order of their texts.
    QStringList treePicture(bool anyOrder = false) const
    {
        std::function<QStringList(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            QList<QStringList> children;
            for (int i = 0; i < item->childCount(); ++i)
                children << walk(item->child(i), depth + 1);
            if (anyOrder)
                std::sort(children.begin(), children.end(),
                          [](const QStringList& a, const QStringList& b) { return a.first() < b.first(); });
            QStringList lines{QString(depth * 2, QLatin1Char(' ')) + item->text(0)};
            for (const QStringList& child : children)
                lines << child;
            return lines;
        };
        QStringList lines;
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
            lines << walk(m_tree->topLevelItem(i), 0);
        return lines;
    }

    // The project's devices with their POUs, lists and user folders.
    static QStringList storePicture()
    {
        QStringList lines;
        std::function<void(const std::shared_ptr<FolderInfo>&, int)> folder = [&](const std::shared_ptr<FolderInfo>& f,
                                                                                   int depth) {
            QStringList held;
            for (const auto& entry : f->contents)
                held << entry.first;
            lines << QString(depth * 2, QLatin1Char(' ')) + QStringLiteral("folder %1 [%2]").arg(f->name, held.join(','));
            for (const auto& sub : f->subFolders)
                folder(sub, depth + 1);
        };
        for (const auto& device : store()->getProjectNode()->configurations.configurations) {
            lines << QStringLiteral("device ") + device->name;
            for (const auto& pou : device->pouManage.pous)
                lines << QStringLiteral(" pou ") + pou->name;
            for (const auto& list : store()->getAllGlobalList(device->name))
                lines << QStringLiteral(" list ") + list->name;
            for (const auto& kind : device->folders)
                for (const auto& top : kind.second)
                    folder(top, 1);
        }
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_logDir.isValid());
        ZELLogger::initLogger(m_programName.data(), m_logDir.path());
    }

    void cleanupTestCase() { ZELLogger::shutdownLogger(); }

    void init()
    {
        m_editors.clear();
        ZELProjectTreeViewer::showCritical = [](QWidget*, const QString&) {};
        ProjectTreeFactories::pouEditor = [this](QWidget* tree, const QString&, std::shared_ptr<Pou> pou) {
            auto* widget = new QWidget(tree);
            m_editors.insert(pou->name, widget);
            return widget;
        };
        ProjectTreeFactories::dataTypeEditor = [this](QWidget* tree, const QString&,
                                                      std::shared_ptr<CustomDataTypeList> type) {
            auto* widget = new QWidget(tree);
            m_editors.insert(type->name, widget);
            return widget;
        };
    }

    void cleanup()
    {
        m_tree.reset();
        ProjectTreeFactories::reset();
        // Answers that capture a test's locals must not outlive it.
        ZELProjectTreeViewer::addPouDialog = nullptr;
        ZELProjectTreeViewer::addDutDialog = nullptr;
        ZELProjectTreeViewer::nameDialog = nullptr;
        ZELProjectTreeViewer::runRightMenu = nullptr;
    }

    // ---- steps of one item, then the steps go -----------------------------------

    void stepsOfOneItemFreeItOnce_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("undos");
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("kept");
        // "project": another project replaces this one (the stack is cleared
        // first, as opening or importing a project does); "limit": 21 more
        // edits push both steps out; "edit": one new edit drops the undone
        // steps.
        QTest::newRow("POU deleted, project changes") << Kind::Pou << 0 << "project" << false;
        QTest::newRow("POU deleted and back, project changes") << Kind::Pou << 1 << "project" << true;
        QTest::newRow("POU never added, project changes") << Kind::Pou << 2 << "project" << false;
        QTest::newRow("POU deleted, 21 more edits") << Kind::Pou << 0 << "limit" << false;
        QTest::newRow("POU deleted and back, 21 more edits") << Kind::Pou << 1 << "limit" << true;
        QTest::newRow("POU never added, a new edit") << Kind::Pou << 2 << "edit" << false;
        QTest::newRow("POU deleted and back, a new edit") << Kind::Pou << 1 << "edit" << true;
        QTest::newRow("only data type deleted, project changes") << Kind::DataType << 0 << "project" << false;
        QTest::newRow("only data type deleted and back, project changes") << Kind::DataType << 1 << "project" << true;
        QTest::newRow("only data type deleted, 21 more edits") << Kind::DataType << 0 << "limit" << false;
        QTest::newRow("only data type never added, a new edit") << Kind::DataType << 2 << "edit" << false;
    }

    void stepsOfOneItemFreeItOnce()
    {
        QFETCH(Kind, kind);
        QFETCH(int, undos);
        QFETCH(QString, then);
        QFETCH(bool, kept);
        build();
        const QString name = QStringLiteral("X");
        add(kind, name);
        QVERIFY(m_editors.value(name));
        remove(kind, name);
        QCOMPARE(stack()->count(), 2);
        QVERIFY(!inStore(kind, name));
        for (int i = 0; i < undos; ++i)
            stack()->undo();
        QCOMPARE(inStore(kind, name), kept);
        QCOMPARE(node(kind == Kind::Pou ? PouNode : DataTypeNode, name) != nullptr, kept);

        if (then == QLatin1String("project")) {
            // The same project read again: a second tree of it, as after an
            // import, built over the first.
            m_tree->initProjectTree(m_project);
            QCOMPARE(stack()->count(), 0);
            QVERIFY(!stack()->canRedo());
        } else if (then == QLatin1String("limit")) {
            for (int i = 0; i < 21; ++i)
                addPou(QStringLiteral("E%1").arg(i));
            QCOMPARE(stack()->count(), 20);
        } else {
            addPou(QStringLiteral("E"));
            QCOMPARE(stack()->count(), 3 - undos);
        }
        // Out of the tree with no step left to bring it back, the item and
        // its editor are gone; in the tree they stay.
        QCOMPARE(bool(m_editors.value(name)), kept);
        QCOMPARE(node(kind == Kind::Pou ? PouNode : DataTypeNode, name) != nullptr, kept);

        // Whatever steps are left still reach live items.
        while (stack()->canUndo())
            stack()->undo();
        while (stack()->canRedo())
            stack()->redo();
        QCOMPARE(m_tree->itemHolds().count() > 0, stack()->count() > 0);
        m_tree->clearProjectTree();
        QCOMPARE(m_tree->topLevelItemCount(), 0);
        // No step is left, and with them every hold went.
        QCOMPARE(m_tree->itemHolds().count(), 0);
    }

    // The limit drops the add step alone: the delete step behind it still
    // holds the item and must bring it back, name and all.
    void theDeleteStepOutlivesTheDroppedAddStep()
    {
        build();
        addPou(QStringLiteral("X"));
        ZELProjectTreeViewer::nameDialog = [](QWidget*, ZELProjectTreeViewer::NameRequest& request) {
            request.name = QStringLiteral("Y");
            return true;
        };
        m_tree->setCurrentItem(node(PouNode, QStringLiteral("X")));
        m_tree->renamePou();
        QVERIFY(node(PouNode, QStringLiteral("Y")));
        remove(Kind::Pou, QStringLiteral("Y"));
        // 3 + 18 = 21 steps: only the add step is dropped.
        for (int i = 0; i < 18; ++i)
            addPou(QStringLiteral("E%1").arg(i));
        QCOMPARE(stack()->count(), 20);
        // The editor made for X when it was added, renamed along with it.
        QVERIFY(m_editors.value(QStringLiteral("X")));

        while (stack()->canUndo())
            stack()->undo();
        QTreeWidgetItem* back = node(PouNode, QStringLiteral("X"));
        QVERIFY(back);
        QCOMPARE(back->text(0), QStringLiteral("X (PRG)"));
        QCOMPARE(pouNames(), (QStringList{"PouA", "PouB", "PouC", "X"}));

        while (stack()->canRedo())
            stack()->redo();
        QVERIFY(!node(PouNode, QStringLiteral("X")));
        QVERIFY(!node(PouNode, QStringLiteral("Y")));
        QCOMPARE(pouNames().size(), 3 + 18);
        QVERIFY(!pouNames().contains(QStringLiteral("Y")));

        // The next edit drops the rename and delete steps: the item goes.
        addPou(QStringLiteral("Z0"));
        addPou(QStringLiteral("Z1"));
        QVERIFY(!m_editors.value(QStringLiteral("X")));
    }

    // A device taken out with its POUs: the step of a POU inside it and the
    // device's own step hold the same subtree.
    void aPouStepInsideADeletedDeviceFreesNothingTwice_data()
    {
        QTest::addColumn<int>("undos");
        QTest::addColumn<bool>("kept");
        // kept: the POU is still in the project when it is read again.
        QTest::newRow("device deleted") << 0 << false;
        QTest::newRow("device back") << 1 << true;
        QTest::newRow("device back, POU undone") << 2 << false;
    }

    void aPouStepInsideADeletedDeviceFreesNothingTwice()
    {
        QFETCH(int, undos);
        QFETCH(bool, kept);
        build();
        addPou(QStringLiteral("X"));
        remove(Kind::Pou, QStringLiteral("X"));
        stack()->undo();
        m_tree->setCurrentItem(device(QStringLiteral("MC1")));
        m_tree->deleteDevice();
        QVERIFY(!device(QStringLiteral("MC1")));
        QCOMPARE(stack()->count(), 2);
        for (int i = 0; i < undos; ++i)
            stack()->undo();
        QCOMPARE(device(QStringLiteral("MC1")) != nullptr, undos > 0);
        QPointer<QWidget> first = m_editors.value(QStringLiteral("X"));
        QVERIFY(first);
        m_tree->initProjectTree(m_project);
        // The first tree's item and editor are gone either way; the new
        // tree shows the POU only when the project still has it.
        QVERIFY(!first);
        QCOMPARE(bool(m_editors.value(QStringLiteral("X"))), kept);
        QCOMPARE(node(PouNode, QStringLiteral("X")) != nullptr, kept);
    }
    // ---- each structural edit of folders and devices -------------------------------

    void foldersAndDevicesGoAndComeBack_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("add a POU folder") << "add folder";
        QTest::newRow("add a folder inside a folder") << "add inner folder";
        QTest::newRow("add a folder of lists") << "add list folder";
        QTest::newRow("rename a folder") << "rename folder";
        QTest::newRow("delete a folder with its POU") << "delete folder";
        QTest::newRow("rename a device") << "rename device";
        QTest::newRow("delete a device") << "delete device";
    }

    // Undo restores store and tree exactly; redo makes the edit again; the
    // steps then go with the project without freeing anything twice.
    void foldersAndDevicesGoAndComeBack()
    {
        QFETCH(QString, edit);
        build();
        QTreeWidgetItem* plc = device(QStringLiteral("PLC1"));
        QTreeWidgetItem* folderA = m_tree->getTreeNodeByName(plc, FolderNode, QStringLiteral("A"));
        QVERIFY(folderA);
        const QString name = QStringLiteral("Renamed");
        ZELProjectTreeViewer::nameDialog = [name](QWidget*, ZELProjectTreeViewer::NameRequest& request) {
            request.name = name;
            return true;
        };
        const QStringList treeBefore = treePicture();
        const QStringList sortedBefore = treePicture(true);
        const QStringList storeBefore = storePicture();
        if (edit == QLatin1String("add folder")) {
            m_tree->setCurrentItem(m_tree->getPouManageNode(plc));
            m_tree->addFolder();
        } else if (edit == QLatin1String("add inner folder")) {
            m_tree->setCurrentItem(folderA);
            m_tree->addFolder();
        } else if (edit == QLatin1String("add list folder")) {
            m_tree->setCurrentItem(m_tree->getNodeByType(m_tree->getVarManageNode(plc), GlobalVarFolderNode));
            m_tree->addFolder();
        } else if (edit == QLatin1String("rename folder")) {
            m_tree->setCurrentItem(folderA);
            m_tree->renameFolder();
        } else if (edit == QLatin1String("delete folder")) {
            m_tree->setCurrentItem(folderA);
            m_tree->deleteFolder();
        } else if (edit == QLatin1String("rename device")) {
            m_tree->setCurrentItem(device(QStringLiteral("MC1")));
            m_tree->renameDevice();
        } else {
            m_tree->setCurrentItem(device(QStringLiteral("MC1")));
            m_tree->deleteDevice();
        }
        QCOMPARE(stack()->count(), 1);
        const QStringList treeAfter = treePicture();
        const QStringList sortedAfter = treePicture(true);
        const QStringList storeAfter = storePicture();
        QVERIFY(treeAfter != treeBefore);
        QVERIFY(storeAfter != storeBefore);
        if (edit.startsWith(QLatin1String("add")) || edit.startsWith(QLatin1String("rename")))
            QVERIFY2(treeAfter.join('\n').contains(name), qPrintable(treeAfter.join('\n')));

        // A folder renamed back keeps its place among its siblings; the
        // rename itself sorted them by the new name.
        const bool anyOrder = edit == QLatin1String("rename folder");
        for (int round = 0; round < 2; ++round) {
            stack()->undo();
            QCOMPARE(treePicture(anyOrder), anyOrder ? sortedBefore : treeBefore);
            QCOMPARE(storePicture(), storeBefore);
            stack()->redo();
            QCOMPARE(treePicture(anyOrder), anyOrder ? sortedAfter : treeAfter);
            QCOMPARE(storePicture(), storeAfter);
        }
        m_tree->initProjectTree(store()->getProjectNode());
        QCOMPARE(stack()->count(), 0);
    }
    // The context menu's folder entries reach their commands (a command the
    // tree lacks would only be logged as not available).
    void folderMenuEntriesAddAndRename()
    {
        build();
        QTreeWidgetItem* plc = device(QStringLiteral("PLC1"));
        QString entry;
        ZELProjectTreeViewer::runRightMenu = [&entry](QMenu* menu) -> QAction* {
            for (QAction* action : menu->actions())
                if (action->text() == entry)
                    return action;
            return nullptr;
        };
        QString answer = QStringLiteral("Tools");
        ZELProjectTreeViewer::nameDialog = [&answer](QWidget*, ZELProjectTreeViewer::NameRequest& request) {
            // Folder names are checked by the folder rule, not as identifiers.
            if (!request.folder)
                return false;
            request.name = answer;
            return true;
        };
        auto choose = [this](QTreeWidgetItem* item) {
            m_tree->setCurrentItem(item);
            const ProjectTreeNodeInfo info = ZELProjectTreeViewer::nodeInfo(item);
            m_tree->showRightMenu(info.nodeType, info);
        };
        entry = QStringLiteral("Add Folder");
        choose(m_tree->getPouManageNode(plc));
        QTreeWidgetItem* tools = m_tree->getTreeNodeByName(plc, FolderNode, QStringLiteral("Tools"));
        QVERIFY(tools);
        entry = QStringLiteral("Rename");
        answer = QStringLiteral("Helpers");
        choose(tools);
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(tools).nodeName, QStringLiteral("Helpers"));
        QCOMPARE(stack()->count(), 2);
        stack()->undo();
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(tools).nodeName, QStringLiteral("Tools"));
        stack()->undo();
        QVERIFY(!m_tree->getTreeNodeByName(plc, FolderNode, QStringLiteral("Tools")));
    }
};

QTEST_MAIN(TestProjectTreeUndo)
#include "tst_projecttreeundo.moc"
