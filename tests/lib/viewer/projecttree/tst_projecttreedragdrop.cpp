// Dragging inside the project tree: the drag rules, drops into folders
// and onto tasks, the export of POUs and data types, and the delete key.

#include "treefixture.h"

#include "statemachine.h"
#include "zelprojecttreeviewer.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace ZELStudio;
using TreeFixture::goOnline;
using TreeFixture::machine;
using TreeFixture::store;

namespace {

QStringList callNames(const QString& device, const QString& task)
{
    QStringList names;
    for (const auto& call : store()->getTask(device, task)->pouInstances)
        names.append(call->name);
    return names;
}

} // namespace

class TestProjectTreeDragDrop : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::shared_ptr<PLCOPENProject> m_project;
    std::unique_ptr<ZELProjectTreeViewer> m_tree;
    QStringList m_errors;

    // PLC1 gets a folder F with the programs Zeta and Alpha and the
    // function block FbX.
    void build()
    {
        m_tree.reset();
        m_project = TreeFixture::project(m_dir.path());
        auto folder = std::make_shared<FolderInfo>();
        folder->name = QStringLiteral("F");
        folder->folderType = PouFolder;
        std::vector<std::shared_ptr<Pou>> pous;
        for (const auto& entry : {qMakePair(QStringLiteral("Zeta"), ProgramPou),
                                 qMakePair(QStringLiteral("Alpha"), ProgramPou),
                                 qMakePair(QStringLiteral("FbX"), FunctionBlockPou)}) {
            pous.push_back(TreeFixture::pou(entry.first, entry.second, StLanguage));
            folder->contents[entry.first] = true;
        }
        QVERIFY(store()->addFolderPou(QStringLiteral("PLC1"), folder, {}, pous));
        m_tree.reset(new ZELProjectTreeViewer);
        m_tree->initProjectTree(m_project);
    }

    QTreeWidgetItem* node(const QString& deviceName, int kind, const QString& name) const
    {
        return m_tree->getTreeNodeByName(m_tree->getDeviceNode(deviceName), kind, name);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        m_errors.clear();
        ZELProjectTreeViewer::showCritical = [this](QWidget*, const QString& text) { m_errors.append(text); };
    }

    void cleanup()
    {
        m_tree.reset();
        ZELProjectTreeViewer::chooseSaveFile = nullptr;
        ZELProjectTreeViewer::askYesNo = nullptr;
        TreeFixture::leaveOnline();
    }

    // ---- drops onto tasks ----------------------------------------------------------

    void aPouFolderOnATaskAddsItsProgramsInNameOrderAsOneStep()
    {
        build();
        QTreeWidgetItem* folder = node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("F"));
        QTreeWidgetItem* task = node(QStringLiteral("PLC1"), TaskNode, QStringLiteral("TaskC"));
        m_tree->setDragItem(folder);
        QVERIFY(m_tree->acceptsDrag(task));
        QVERIFY(m_tree->dropOn(task));
        QCOMPARE(callNames(QStringLiteral("PLC1"), QStringLiteral("TaskC")),
                 (QStringList{"Main", "Alpha", "Zeta"}));
        QCOMPARE(task->childCount(), 3);
        QCOMPARE(m_tree->editStack()->count(), 1);
        m_tree->editStack()->undo();
        QCOMPARE(callNames(QStringLiteral("PLC1"), QStringLiteral("TaskC")), QStringList{"Main"});
        QCOMPARE(task->childCount(), 1);
    }

    void aProgramOnACallGoesInFrontOfIt()
    {
        build();
        QTreeWidgetItem* task = node(QStringLiteral("PLC1"), TaskNode, QStringLiteral("TaskC"));
        m_tree->setDragItem(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Il1")));
        QVERIFY(m_tree->dropOn(task->child(0)));
        QCOMPARE(callNames(QStringLiteral("PLC1"), QStringLiteral("TaskC")), (QStringList{"Il1", "Main"}));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(task->child(0)).nodeName, QStringLiteral("Il1"));
    }

    void refusedDrags_data()
    {
        QTest::addColumn<QString>("draggedDevice");
        QTest::addColumn<int>("draggedKind");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("targetDevice");
        QTest::addColumn<int>("targetKind");
        QTest::addColumn<QString>("target");
        QTest::newRow("other device") << "MC1" << int(PouNode) << "PouA" << "PLC1" << int(TaskNode) << "TaskC";
        QTest::newRow("function block") << "PLC1" << int(PouNode) << "FbX" << "PLC1" << int(TaskNode) << "TaskC";
        QTest::newRow("own parent") << "PLC1" << int(PouNode) << "Zeta" << "PLC1" << int(FolderNode) << "F";
        QTest::newRow("own subfolder") << "PLC1" << int(FolderNode) << "A" << "PLC1" << int(FolderNode) << "B";
        QTest::newRow("a task") << "PLC1" << int(TaskNode) << "TaskC" << "PLC1" << int(PouNode) << "Main";
    }

    void refusedDrags()
    {
        QFETCH(QString, draggedDevice);
        QFETCH(int, draggedKind);
        QFETCH(QString, dragged);
        QFETCH(QString, targetDevice);
        QFETCH(int, targetKind);
        QFETCH(QString, target);
        build();
        m_tree->setDragItem(node(draggedDevice, draggedKind, dragged));
        QTreeWidgetItem* at = node(targetDevice, targetKind, target);
        QVERIFY(at);
        QVERIFY(!m_tree->acceptsDrag(at));
        m_tree->dropOn(at);
        QCOMPARE(m_tree->editStack()->count(), 0);
    }

    void nothingDropsWhileOnline()
    {
        build();
        QTreeWidgetItem* task = node(QStringLiteral("PLC1"), TaskNode, QStringLiteral("TaskC"));
        m_tree->setDragItem(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Il1")));
        goOnline();
        QVERIFY(!m_tree->dropOn(task));
        QCOMPARE(callNames(QStringLiteral("PLC1"), QStringLiteral("TaskC")), QStringList{"Main"});
    }

    void aDragFromOutsideTheTreeIsNotTaken()
    {
        build();
        m_tree->show();
        m_tree->setCurrentItem(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Il1")));
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(m_dir.path() + QStringLiteral("/some.txt"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_tree->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        // Nothing was picked up, so nothing can be dropped.
        QVERIFY(!m_tree->acceptsDrag(node(QStringLiteral("PLC1"), TaskNode, QStringLiteral("TaskC"))));
    }

    // ---- drops into folders ----------------------------------------------------------

    void aPouDroppedIntoAFolderMovesAndUndoes()
    {
        build();
        QTreeWidgetItem* main = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main"));
        QTreeWidgetItem* folder = node(QStringLiteral("PLC1"), FolderNode, QStringLiteral("F"));
        m_tree->setDragItem(main);
        QVERIFY(m_tree->dropOn(folder));
        QTreeWidgetItem* moved = m_tree->getTreeNodeByName(folder, PouNode, QStringLiteral("Main"));
        QVERIFY(moved);
        QVERIFY(store()->getFolderInfo(QStringLiteral("PLC1"), PouFolder, {QStringLiteral("F")})->contents.count(
            QStringLiteral("Main")));
        QCOMPARE(m_tree->editStack()->count(), 1);
        m_tree->editStack()->undo();
        QVERIFY(!m_tree->getTreeNodeByName(folder, PouNode, QStringLiteral("Main")));
        QCOMPARE(ZELProjectTreeViewer::nodeInfo(main->parent()).nodeType, int(PouManageNode));
        QVERIFY(!store()->getFolderInfo(QStringLiteral("PLC1"), PouFolder, {QStringLiteral("F")})->contents.count(
            QStringLiteral("Main")));
        QVERIFY(store()->getPou(QStringLiteral("PLC1"), QStringLiteral("Main")));
    }

    // ---- export -------------------------------------------------------------------------

    void exportWritesTheSelectionNamedAfterTheFirstPou()
    {
        build();
        QTemporaryDir files;
        QString offered;
        ZELProjectTreeViewer::chooseSaveFile = [&](QWidget*, const QString&, const QString& start, const QString&) {
            offered = start;
            return files.path() + QStringLiteral("/out.export");
        };
        node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Il1"))->setSelected(true);
        node(QStringLiteral("PLC1"), DataTypeNode, QStringLiteral("MyStruct"))->setSelected(true);
        m_tree->exportSlots();
        QVERIFY(m_errors.isEmpty());
        QVERIFY(offered.endsWith(QStringLiteral("/Il1.export")));
        QFile file(files.path() + QStringLiteral("/out.export"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("Il1"));
        QVERIFY(text.contains("MyStruct"));
    }

    void aFailedExportSaysSo()
    {
        build();
        ZELProjectTreeViewer::chooseSaveFile = [this](QWidget*, const QString&, const QString&, const QString&) {
            return m_dir.path() + QStringLiteral("/no/such/folder/out.export");
        };
        node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main"))->setSelected(true);
        m_tree->exportSlots();
        QCOMPARE(m_errors, QStringList{"Export failed"});
    }

    // ---- layout windows ---------------------------------------------------------------

    void theOscilloscopeOfTheCurrentDeviceIsFound()
    {
        build();
        // The tree owns the pages of its nodes.
        auto addScope = [this](const QString& device) {
            auto* item = new QTreeWidgetItem(m_tree->getDeviceNode(device));
            m_tree->setDataByTreeWidgetItem(item, OscilloscopeNode, QStringLiteral("Scope"), new QWidget(m_tree.get()));
            return item;
        };
        // An oscilloscope node without its page never counts.
        auto* bare = new QTreeWidgetItem(m_tree->getDeviceNode(QStringLiteral("PLC1")));
        m_tree->setDataByTreeWidgetItem(bare, OscilloscopeNode, QStringLiteral("Scope0"), nullptr);
        QTreeWidgetItem* mcScope = addScope(QStringLiteral("MC1"));
        QTreeWidgetItem* plcScope = addScope(QStringLiteral("PLC1"));
        QCOMPARE(m_tree->getCurrentDeviceItem(), m_tree->getDeviceNode(QStringLiteral("PLC1")));
        QCOMPARE(m_tree->findLayoutWindowTreeItem(ZELProjectTreeViewer::Oscilloscope), plcScope);
        m_tree->setCurrentItem(m_tree->getDeviceNode(QStringLiteral("MC1")));
        m_tree->setCurrentDevice();
        QCOMPARE(m_tree->findLayoutWindowTreeItem(ZELProjectTreeViewer::Oscilloscope), mcScope);
        QVERIFY(!m_tree->findLayoutWindowTreeItem(ZELProjectTreeViewer::Jog));
    }

    // ---- the delete key -----------------------------------------------------------------

    void deleteKeyAsksAndHonoursProtectionAndTheOnlineDevice()
    {
        build();
        int asked = 0;
        ZELProjectTreeViewer::askYesNo = [&asked](QWidget*, const QString&, const QString& text) {
            ++asked;
            return text == QLatin1String("Are you sure you want to delete this object?");
        };
        QTreeWidgetItem* main = node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Main"));
        ZELProjectTreeViewer::setItemEncrypt(main, true);
        m_tree->setCurrentItem(main);
        QTest::keyClick(m_tree.get(), Qt::Key_Delete);
        QCOMPARE(asked, 0);
        QVERIFY(store()->getPou(QStringLiteral("PLC1"), QStringLiteral("Main")));

        goOnline(); // PLC1 is the debugged device
        m_tree->setCurrentItem(node(QStringLiteral("PLC1"), PouNode, QStringLiteral("Il1")));
        QTest::keyClick(m_tree.get(), Qt::Key_Delete);
        QCOMPARE(asked, 0);
        m_tree->setCurrentItem(node(QStringLiteral("MC1"), PouNode, QStringLiteral("PouA")));
        QTest::keyClick(m_tree.get(), Qt::Key_Delete);
        QCOMPARE(asked, 1);
        QVERIFY(!store()->getPou(QStringLiteral("MC1"), QStringLiteral("PouA")));
    }
};

QTEST_MAIN(TestProjectTreeDragDrop)
#include "tst_projecttreedragdrop.moc"
